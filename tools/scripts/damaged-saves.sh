#!/usr/bin/env bash
# Launches the game on a late save damaged in CASES ways (default 10,000), shared among JOBS processes
# (default 2), each case in a process of its own: none may crash or hang, and where the game cannot
# go on it must show the boot error with the save left as it was. Prints each share's outcomes; fails
# if any case failed. A failing case is replayed alone with VANTREL_SAVE_DAMAGE_FIRST=N and
# VANTREL_SAVE_DAMAGE_CASES=1.
#   tools/scripts/damaged-saves.sh [CASES] [JOBS] [SEED]
source "$(dirname "$0")/common.sh"
cases=${1:-10000}
jobs=${2:-2}
seed=${3:-1}
build_preset release -j 2 --target tests_robustness
export VANTREL_CONTENT_DIR="$repo_root/content" VANTREL_SAVE_DAMAGE_SEED="$seed"
logs=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-damage-XXXXXX")
trap 'rm -rf "$logs"' EXIT
share=$(((cases + jobs - 1) / jobs))
started=$SECONDS
for ((job = 0; job < jobs; ++job)); do
    first=$((job * share))
    count=$((first + share > cases ? cases - first : share))
    VANTREL_SAVE_DAMAGE_FIRST=$first VANTREL_SAVE_DAMAGE_CASES=$count \
        "$repo_root/build/release/bin/tests_robustness" --gtest_filter='DamagedSave.*' >"$logs/$job.log" 2>&1 &
done
failed=0
for ((job = 0; job < jobs; ++job)); do
    wait -n || failed=1
done
for ((job = 0; job < jobs; ++job)); do
    grep -E 'damaged saves|^case |Failure' "$logs/$job.log" | head -40 || true
done
echo "$cases cases in $((SECONDS - started)) s, $jobs at a time: $([ $failed = 0 ] && echo pass || echo FAIL)"
exit $failed
