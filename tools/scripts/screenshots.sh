#!/usr/bin/env bash
# Renders the pictures in docs/screenshots/ from the game itself, headless, at 540 x 960:
# a new base, a base with every area open and raised, and a building's upgrade menu.
set -euo pipefail
cd "$(dirname "$0")/../.."
drive=build/release/bin/vantrel-drive
out=docs/screenshots
mkdir -p "$out"

# A new player's first view: the tutorial's opening bubble over the base, with the buttons it hides.
printf 'wait 30\nscreenshot %s/base-new.png\n' "$out" | "$drive" --seed 1 -
# Every area opened and built while the player is away, then raised to the top. The camera is pulled
# out as far as a player can pinch and dragged up the avenue, so that most of the areas are in view;
# the picture is taken as a full bus has just let its recruits off at the gates.
printf 'wait 6\ncheat "Skip Tutorial"\ncheat UnlockAllAreas\naway 900\nwait 2\ntap "Collect"\ncheat UpgradeAllAreas 1\nwait 20\npinch 0.2\nwait 1\npinch 0.2\nwait 1\ndrag 220 330 380 570\nwait 104\nscreenshot %s/base-full.png\n' "$out" |
    "$drive" --seed 1 -
# The flight simulator's upgrade menu past the tutorial, after a few levels of its pay bought.
printf 'wait 6\ncheat "Skip Tutorial"\ncheat Money 5000\nwait 2\ndrag 150 400 330 480\nwait 2\ntap Area_Simulator\nwait 2\nhold "$10" 1.5\nwait 1\nscreenshot %s/menu-building.png\n' "$out" |
    "$drive" --seed 1 -
echo "pictures in $out"
