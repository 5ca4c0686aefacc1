#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments of play in a virtual display, on one data folder
# that lives on from kill to kill. After each kill a copy of the folder is started in vantrel-drive,
# which fails on any recorded error, and the save on disk must hold all but the last 30 seconds of play.
#   tools/scripts/kill-test.sh [KILLS] [SEED]
source "$(dirname "$0")/common.sh"
kills=${1:-200}
RANDOM=${2:-1}
install_missing_packages
build_preset release --target vantrel --target vantrel-drive
bin="$repo_root/build/release/bin"

scratch=$(mktemp -d)
trap 'kill "${display_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 600x1000x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
sleep 1
printf 'wait 3\nstats\n' >"$scratch/check.drive"

# Mostly short runs, some past the half-minute autosave, a few long ones.
play_seconds() {
    case $((RANDOM % 10)) in
        9) echo "$((35 + RANDOM % 30)).$((RANDOM % 10))" ;;
        7 | 8) echo "$((8 + RANDOM % 20)).$((RANDOM % 10))" ;;
        *) echo "$((RANDOM % 6)).$((RANDOM % 10))" ;;
    esac
}

worst_loss=0
for kill_number in $(seq 1 "$kills"); do
    launched=$(date +%s.%N)
    DISPLAY="$display" "$bin/vantrel" --size 270x480 --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
    game_pid=$!
    sleep "$(play_seconds)"
    kill -KILL "$game_pid" 2>/dev/null || { echo "kill $kill_number: the game had already ended" >&2; cat "$scratch/log" >&2; exit 1; }
    killed=$(date +%s.%N)
    wait "$game_pid" 2>/dev/null || true

    if [ -f "$scratch/data/preferences.txt" ]; then
        saved=$(stat -c %.3Y "$scratch/data/preferences.txt")
        loss=$(awk -v k="$killed" -v s="$saved" -v l="$launched" 'BEGIN { from = s > l ? s : l; printf "%.1f", k - from }')
        if awk -v a="$loss" -v b="$worst_loss" 'BEGIN { exit !(a > b) }'; then worst_loss=$loss; fi
        if awk -v a="$loss" 'BEGIN { exit !(a > 31) }'; then
            echo "kill $kill_number: the save was $loss s of play old" >&2
            exit 1
        fi
    fi
    rm -rf "$scratch/copy" && cp -r "$scratch/data" "$scratch/copy" 2>/dev/null || mkdir -p "$scratch/copy"
    if ! "$bin/vantrel-drive" --data-dir "$scratch/copy" "$scratch/check.drive" >"$scratch/check.log" 2>&1; then
        echo "kill $kill_number: the next launch failed" >&2
        cat "$scratch/check.log" >&2
        cp -r "$scratch/data" "$repo_root/build/kill-test-failed-save" 2>/dev/null || true
        exit 1
    fi
done
echo "$kills kills: every next launch loaded its save; the most play a kill lost was $worst_loss s"
