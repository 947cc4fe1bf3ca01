#!/usr/bin/env bash
# memoire-au-plateau.sh PROGRAM [BARE_WINDOW]: peak memory (VmHWM, kB) of the game once a pupil
# has walked from the welcome window to the board, against a bare Qt window, both under a
# private Xvfb. The walk is the one a pupil makes with the mouse: JOUER, a first name, Suite,
# Paramétrages, Suite, JOUER. Needs xvfb and xdotool (installed only where one measures).
set -u
app=$1
bare=${2:-/tmp/tempolino-bare-window/bare-window}
disp=:$(( 600 + RANDOM % 300 ))
Xvfb "$disp" -screen 0 1280x1024x24 >/dev/null 2>&1 & xpid=$!
export DISPLAY=$disp
for i in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# The program's last visible window.
fenetre() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -1; }
# Clicks at x y in the last visible window until another window takes its place.
cliquer() {
    local pid=$1 x=$2 y=$3 w
    w=$(fenetre "$pid")
    for essai in 1 2 3 4 5; do
        xdotool mousemove --window "$w" "$x" "$y"; sleep 0.3
        xdotool mousedown 1; sleep 0.2; xdotool mouseup 1
        for i in $(seq 1 40); do [ "$(fenetre "$pid")" != "$w" ] && { sleep 0.5; return 0; }; sleep 0.1; done
    done
    echo "stuck in window $(xdotool getwindowname "$w")" >&2; return 1
}

HOME=$(mktemp -d) "$app" >/dev/null 2>&1 & pid=$!
for i in $(seq 1 200); do [ -n "$(fenetre $pid)" ] && break; sleep 0.05; done
sleep 1
accueil=$(grep VmHWM /proc/$pid/status | awk '{print $2}')
cliquer $pid 268 170 &&
    { xdotool mousemove --window "$(fenetre $pid)" 145 190 click 1;
      sleep 0.3; xdotool type --delay 50 "zoe"; sleep 0.3; } &&
    cliquer $pid 170 287 && cliquer $pid 150 392 && cliquer $pid 318 620 &&
    cliquer $pid 150 195 || { kill $pid $xpid; exit 1; }
sleep 3
plateau=$(grep VmHWM /proc/$pid/status | awk '{print $2}')
kill $pid; wait $pid 2>/dev/null

"$bare" >/dev/null 2>&1 & bpid=$!
sleep 2
nu=$(grep VmHWM /proc/$bpid/status | awk '{print $2}')
kill $bpid $xpid
echo "peak memory: welcome ${accueil} kB, board ${plateau} kB, bare Qt window ${nu} kB, board ratio $(python3 -c "print(round($plateau/$nu,2))")"
