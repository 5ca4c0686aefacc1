#!/usr/bin/env bash
# Random play on many seeds from a new, a middle and a late save.
#   tools/scripts/monkey-seeds.sh [SECONDS] [SEEDS] [JOBS]
# SAVES="middle late" plays only those saves.
# Each run copies its save to a fresh folder, plays `monkey SECONDS SEED` and must end with the HUD
# answering and no recorded error. Prints one line per run and a summary; fails if any run failed.
set -euo pipefail
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
drive=${DRIVE:-$repo_root/build/release/bin/vantrel-drive}
seconds=${1:-600}
seeds=${2:-20}
jobs=${3:-2}
saves=${SAVES:-new middle late}
work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-monkey-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The saves: a new player has none; a middle one has every area open and some money; a late one has
# a fortune and a long absence behind it.
mkdir -p "$work/new" "$work/middle" "$work/late"
printf 'wait 3\ncheat "Skip Tutorial"\ncheat UnlockAllAreas\ncheat "Idle/Money" 1000000\nwait 60\n' |
    "$drive" --data-dir "$work/middle" -
printf 'wait 3\ncheat "Skip Tutorial"\ncheat UnlockAllAreas\ncheat "Idle/Money" 1000000000000000\nwait 120\naway 7200\nwait 60\n' |
    "$drive" --data-dir "$work/late" -

run() {
    local save=$1 seed=$2 folder="$work/run-$1-$2"
    cp -r "$work/$save" "$folder"
    local started=$SECONDS
    if output=$(printf 'wait 1\nmonkey %s %s\n' "$seconds" "$seed" | "$drive" --seed "$seed" --data-dir "$folder" - 2>&1); then
        echo "pass $save seed $seed $((SECONDS - started))s $(echo "$output" | grep monkey_seed)"
    else
        echo "FAIL $save seed $seed: $(echo "$output" | tail -3 | tr '\n' ' ')"
    fi
    rm -rf "$folder"
}
export -f run
export work drive seconds

for save in $saves; do
    for seed in $(seq 1 "$seeds"); do echo "$save $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'run "$0" "$1"' | tee "$work/results"
passed=$(grep -c '^pass' "$work/results" || true)
total=$(wc -l < "$work/results")
echo "monkey: $passed of $total runs passed, $seconds game seconds each"
[ "$passed" -eq "$total" ]
