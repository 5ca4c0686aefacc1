#!/usr/bin/env bash
# Each layer of src/ may include only itself and the layers listed before it.
# A wrong include is a build error, reported with file and line.
set -euo pipefail
cd "$(dirname "$0")/../../src"

layers=(engine platform core data ui/widgets ui/binding services template "idle game" app)

rank_of() {
    local i
    for i in "${!layers[@]}"; do
        for name in ${layers[$i]}; do
            [ "$name" = "$1" ] && { echo "$i"; return; }
        done
    done
    echo -1
}

status=0
for i in "${!layers[@]}"; do
    for layer in ${layers[$i]}; do
        [ -d "$layer" ] || continue
        while IFS=: read -r file line text; do
            target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$text")
            top=${target%%/*}
            [ "$top" = ui ] && top=$(cut -d/ -f1-2 <<<"$target")
            rank=$(rank_of "$top")
            [ "$rank" -ge 0 ] || continue
            if [ "$rank" -gt "$i" ]; then
                echo "src/$file:$line: layer '$layer' may not include '$target'" >&2
                status=1
            fi
        done < <(grep -rnE '^\s*#\s*include "' "$layer" --include='*.h' --include='*.cpp' || true)
    done
done
exit $status
