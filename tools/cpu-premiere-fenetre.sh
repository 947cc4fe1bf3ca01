#!/usr/bin/env bash
# cpu-premiere-fenetre.sh PROGRAM_A PROGRAM_B [PAIRS]: CPU time (every thread) from exec to the
# first visible window, A and B in interleaved pairs on the display $DISPLAY (start one with
# `Xvfb :79 -screen 0 1280x1024x24 &` and DISPLAY=:79); prints both medians and the median
# of the pairs' ratios. CPU time moves far less than wall time on a busy machine. A run whose
# program could not reach the display is run again. Needs xdotool (installed only where one
# measures).
set -u
a=$1; b=$2; paires=${3:-15}

cpu_jusqua_fenetre() {
    local essai p i s t a_ b_ c_
    for essai in 1 2 3 4 5; do
        HOME=$(mktemp -d) "$1" >/dev/null 2>&1 & p=$!
        for i in $(seq 1 1000); do
            if xdotool search --onlyvisible --pid "$p" >/dev/null 2>&1; then
                s=0
                for t in /proc/$p/task/*/schedstat; do read -r a_ b_ c_ < "$t"; s=$((s + a_)); done
                kill "$p"; wait "$p" 2>/dev/null
                echo $((s / 1000000)); return 0
            fi
            kill -0 "$p" 2>/dev/null || break
            sleep 0.005
        done
        wait "$p" 2>/dev/null
    done
    return 1
}

as=(); bs=(); rs=()
for i in $(seq 1 "$paires"); do
    x=$(cpu_jusqua_fenetre "$a") && y=$(cpu_jusqua_fenetre "$b") || { echo "no window"; exit 1; }
    as+=("$x"); bs+=("$y"); rs+=("$(python3 -c "print(round($x/$y,3))")")
done
m=$(( (paires + 1) / 2 ))
echo "A $(printf '%s\n' "${as[@]}" | sort -g | sed -n ${m}p) ms  B $(printf '%s\n' "${bs[@]}" | sort -g | sed -n ${m}p) ms  median ratio $(printf '%s\n' "${rs[@]}" | sort -g | sed -n ${m}p)"
