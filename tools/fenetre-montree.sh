#!/usr/bin/env bash
# fenetre-montree.sh PROGRAM_A PROGRAM_B [PAIRS]: wall time from exec to the moment each program
# asks the X server to show its first window (its first xcb_map_window), A and B in
# interleaved pairs on the display $DISPLAY (start one with `Xvfb :79 -screen 0 1280x1024x24 &`
# and DISPLAY=:79); prints both medians and the median of the pairs' ratios. Unlike a poll
# with xdotool, whose own runs make the X server reset and keep it busy, this times the
# program alone. Each run is stopped after 1.5 s. Needs perf with uprobes (root), installed
# only where one measures.
set -u
a=$1; b=$2; paires=${3:-15}
xcb=$(ldconfig -p | awk '/libxcb\.so\.1 /{print $NF; exit}')
perf probe -q -x "$xcb" xcb_map_window 2>/dev/null || perf probe -l 2>/dev/null | grep -q xcb_map_window \
    || { echo "no uprobe on xcb_map_window"; exit 1; }
donnees=$(mktemp)

jusqua_fenetre() {
    local essai t
    for essai in 1 2 3 4 5; do
        HOME=$(mktemp -d) timeout 1.5 perf record -q -o "$donnees" \
            -e sched:sched_process_exec -e probe_libxcb:xcb_map_window "$1" >/dev/null 2>&1
        t=$(perf script -i "$donnees" -F event,time 2>/dev/null | awk '
            /sched_process_exec/ && !d { d = $1 + 0 }
            /xcb_map_window/ && d && !m { m = $1 + 0 }
            END { if (m) printf "%.1f", (m - d) * 1000 }')
        [ -n "$t" ] && { echo "$t"; return 0; }
    done
    return 1
}

as=(); bs=(); rs=()
for i in $(seq 1 "$paires"); do
    x=$(jusqua_fenetre "$a") && y=$(jusqua_fenetre "$b") || { echo "no window"; rm -f "$donnees"; exit 1; }
    as+=("$x"); bs+=("$y"); rs+=("$(python3 -c "print(round($x/$y,3))")")
done
rm -f "$donnees"
m=$(( (paires + 1) / 2 ))
echo "A $(printf '%s\n' "${as[@]}" | sort -g | sed -n ${m}p) ms  B $(printf '%s\n' "${bs[@]}" | sort -g | sed -n ${m}p) ms  median ratio $(printf '%s\n' "${rs[@]}" | sort -g | sed -n ${m}p)"
