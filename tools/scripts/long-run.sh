#!/usr/bin/env bash
# Plays a full base for HOURS hours of game time in vantrel-drive: every frame a sixtieth of a second
# on the virtual clocks, as fast as the processor allows, with no time skipped and no frame drawn but
# the last. Every area is unlocked and raised, the constructions are played out for 15 minutes and
# the base raised again; then the live objects, the memory and the people are printed every hour,
# and from the second hour on the objects may grow by at most STEADY percent (default 3) an hour.
# Ends with every area paying and nobody stuck.
#   tools/scripts/long-run.sh [HOURS] [SEED] [STEADY]
source "$(dirname "$0")/common.sh"
hours=${1:-8}
seed=${2:-1}
steady=${3:-3}
build_preset release -j 2 --target vantrel-drive
{
    printf 'wait 6\ncheat "Skip Tutorial"\ncheat UnlockAllAreas\ncheat UpgradeAllAreas 1\n'
    printf 'wait 900\ncheat UpgradeAllAreas 1\n'
    for hour in $(seq 1 "$hours"); do
        # The first check sets the level that later hours are held to.
        printf 'wait 3600\nnote objects\nnote memory\nnote heap\nworld\ncheck steady %s\n' "$steady"
    done
    printf 'check paying\ncheck unstuck\nstats\n'
} | "$repo_root/build/release/bin/vantrel-drive" --seed "$seed" -
