#!/usr/bin/env bash
# Builds the Debian package, unpacks it into an empty folder away from the source tree, and plays the
# installed game for a few seconds in a virtual display: it must find its content, start, write its
# save and end cleanly when asked to close.
#   tools/scripts/package.sh [--preset release]
source "$(dirname "$0")/common.sh"
preset=release
[ "${1:-}" = "--preset" ] && preset=$2
install_missing_packages
build_preset "$preset" --target vantrel
(cd "$repo_root/build/$preset" && cpack -G DEB >/dev/null)
package=$(ls -t "$repo_root/build/$preset"/vantrel_*.deb | head -n 1)
echo "package: $(basename "$package")"

scratch=$(mktemp -d)
trap 'kill "${display_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
dpkg -x "$package" "$scratch/root"
for wanted in usr/bin/vantrel usr/share/applications/vantrel.desktop \
              usr/share/icons/hicolor/scalable/apps/vantrel.svg usr/share/vantrel/content/scenes/Game.yaml; do
    [ -e "$scratch/root/$wanted" ] || { echo "the package lacks $wanted" >&2; exit 1; }
done
grep -q '^MimeType=x-scheme-handler/vantrelbase;' "$scratch/root/usr/share/applications/vantrel.desktop"

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 600x1000x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
sleep 1
# The installed game runs from a copy of itself, with no source tree or build folder in reach.
cd "$scratch"
HOME="$scratch/home" DISPLAY="$display" VANTREL_CONTENT_DIR= "$scratch/root/usr/bin/vantrel" \
    --size 540x960 --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
game_pid=$!
sleep 8
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
grep '^vantrel:' "$scratch/log" >&2 || true
[ "$status" -eq 0 ] || { echo "the installed game ended with status $status" >&2; exit 1; }
grep -q 'SessionEndTime' "$scratch/data/preferences.txt" 2>/dev/null \
    || { echo "the installed game did not save as it closed" >&2; exit 1; }
echo "the installed game started, saved and closed"
