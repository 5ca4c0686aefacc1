#!/usr/bin/env bash
# Renders the pictures in docs/screenshots/ from the game itself, headless, at 540 x 960:
# a new base, a base with every area open and raised, the settings menu, and the engine's showcase.
set -euo pipefail
cd "$(dirname "$0")/../.."
drive=build/release/bin/vantrel-drive
out=docs/screenshots
mkdir -p "$out"

# A new player's first view: the tutorial's opening bubble over the base, with the buttons it hides.
printf 'wait 30\nscreenshot %s/base-new.png\n' "$out" | "$drive" --seed 1 -
# Every area opened and built while the player is away, then raised to the top; the picture is taken
# as a full bus has just let its recruits off at the gates.
printf 'wait 6\ncheat "Skip Tutorial"\ncheat UnlockAllAreas\naway 900\nwait 2\ntap "Collect"\ncheat UpgradeAllAreas 1\nwait 128\nscreenshot %s/base-full.png\n' "$out" |
    "$drive" --seed 1 -
# The settings button is the round one at the top right; past the tutorial, which hides it at first.
printf 'wait 6\ncheat "Skip Tutorial"\nwait 2\ntap 495 48\nwait 1\nscreenshot %s/menu-settings.png\n' "$out" |
    "$drive" --seed 1 -
printf 'wait 3\nscreenshot %s/showcase.png\n' "$out" | "$drive" --scene Showcase -
echo "pictures in $out"
