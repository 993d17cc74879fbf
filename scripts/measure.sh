#!/usr/bin/env bash
# Measures the built game on a virtual display with software GL: the time to its first frame beside a bare
# window's, its memory over a session of about three minutes, and playtest's memory. Levels given as arguments
# (cave:7) are measured in place of all that, each along its route.
set -euo pipefail
export LC_ALL=C LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
self=$(readlink -f "$0")
[[ ${MEASURING:-} ]] || MEASURING=1 exec xvfb-run -a -s '-screen 0 1280x720x24 -noreset' "$self" "$@"
cd "$(dirname "$self")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if (($#)); then
    for level; do build/windowbench --level "$level"; done
    exit
fi

# Adds a line of milliseconds passed, milliseconds worked and MiB to the program's file.
start() {
    local began=${EPOCHREALTIME/./} shown worked kib
    read -r shown worked kib < <(LD_PRELOAD=build/libfirst_frame.so "build/$1" --data "$scratch/data" 2>/dev/null)
    echo "$(((shown - began) / 1000)) $worked $((kib / 1024))" >>"$scratch/$1"
}
median() { cut -d " " -f "$1" "$scratch/$program" | sort -n | sed -n 6p; }
echo "First frame, medians of 11 starts (on a busy machine only the work means much)"
for _ in {1..11}; do start bare_window && start bramblehop; done
for program in bare_window bramblehop; do
    printf '%-20safter %d ms, %d ms of work, %d MiB\n' $program "$(median 1)" "$(median 2)" "$(median 3)"
done

echo "A session in the window"
build/windowbench 2>"$scratch/log" || { tail -n 1 "$scratch/log" && exit 1; }

echo "playtest, with a shot after every fortieth step of the route"
for level in forest:01 snow:05 cave:07 house:08 desert:10; do
    coproc exec build/playtest --level "${level/:0/:}" 2>/dev/null
    while read -r command; do
        echo "$command" >&"${COPROC[1]}"
        read -r _ <&"${COPROC[0]}"
    done < <(awk -v file="$scratch/shot.png" 'NF && !/^#/ { print } /^step/ && steps++ % 40 == 0 { print "shot " file }' \
        "tests/routes/${level/://}.route")
    awk -v name=$level '/VmHWM/ { printf "%-20sat most %.1f MiB\n", name, $2 / 1024 }' "/proc/$COPROC_PID/status"
    kill "$COPROC_PID"
    wait
done
