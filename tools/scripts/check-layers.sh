#!/usr/bin/env bash
# Each layer of src/ may include only itself and the layers listed before it.
# A wrong include is a build error, reported with file and line.
set -euo pipefail
cd "$(dirname "$0")/../../src"

# Layer ranks, in order; idle and game share one.
ranks="engine=0 platform=1 core=2 data=3 ui/widgets=4 ui/binding=5 services=6 template=7 idle=8 game=8 app=9"

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include "' . | awk -v ranks="$ranks" '
    BEGIN {
        n = split(ranks, pairs, " ")
        for (i = 1; i <= n; ++i) { split(pairs[i], kv, "="); rank[kv[1]] = kv[2] }
    }
    function layerOf(path,    parts) {
        split(path, parts, "/")
        return parts[1] == "ui" ? parts[1] "/" parts[2] : parts[1]
    }
    {
        file = substr($0, 3); sub(/:.*/, "", file)
        rest = substr($0, 3 + length(file) + 1); line = rest; sub(/:.*/, "", line)
        target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
        from = layerOf(file); to = layerOf(target)
        if ((from in rank) && (to in rank) && rank[to] > rank[from]) {
            printf "src/%s:%s: layer '\''%s'\'' may not include '\''%s'\''\n", file, line, from, target > "/dev/stderr"
            bad = 1
        }
    }
    END { exit bad }'
