#!/usr/bin/env bash
# Fuzzes the game's outside inputs with clang's fuzzing engine: links that open the game, the remote
# configuration and a cloud save, MINUTES each, one after the other.
#
# Each target is the release build's program with its replaying main swapped for the engine, linked
# by clang. The code that reads the target's input (the folders below) is compiled again by clang
# with the engine's coverage and AddressSanitizer and UBSan; the rest of the game is the release
# build's as it is. Each corpus grows in build/fuzz/corpus/, starting from the seeds in tests/fuzz/;
# an input that crashes, hangs or trips a sanitizer is kept in build/fuzz/findings/ (copy it into
# tests/fuzz/ once mended, so that the tests replay it).
#   tools/scripts/fuzz.sh [MINUTES] [TARGET...]     (targets: deep-link remote-configuration cloud-save)
source "$(dirname "$0")/common.sh"
minutes=${1:-5}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(deep-link remote-configuration cloud-save)

# What reads each input, as folders of src/.
declare -A readers=(
    [deep-link]="template/initialiser template/analytics idle/social core/util platform/analytics data/json"
    [remote-configuration]="platform/analytics services/experiments template/experiments idle/experiments idle/initialiser game/world/manager data/json"
    [cloud-save]="platform/cloud platform/store template/save data/save data/json idle/hud"
)

install_missing_packages
build_args=()
for target in "${targets[@]}"; do
    build_args+=(--target "vantrel-fuzz-$target")
done
build_preset release -j 2 "${build_args[@]}"

release="$repo_root/build/release"
fuzz="$repo_root/build/fuzz"
mkdir -p "$fuzz/bin" "$fuzz/obj"
instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer"

# Prints the clang command that compiles the release build's object OBJECT, instrumented, into
# build/fuzz/obj/.
clang_compile() {
    python3 - "$release" "$1" "$fuzz/obj" "$instrument" <<'PY'
import json, shlex, sys
release, obj, out, flags = sys.argv[1:]
for entry in json.load(open(f"{release}/compile_commands.json")):
    words = shlex.split(entry["command"])
    if words[words.index("-o") + 1] != obj:
        continue
    words = [w for w in words if w not in ("/usr/bin/ccache", "-Werror")]
    words[0:1] = ["ccache", "clang++"]
    words[words.index("-o") + 1] = f"{out}/{obj.replace('/', '_')}"
    print(shlex.join(words + flags.split()))
PY
}

for target in "${targets[@]}"; do
    link=$(cd "$release" && ninja -t commands "bin/vantrel-fuzz-$target" | tail -1)
    link=${link#: && }
    link=${link%% && :*}
    swapped=()
    for word in $link; do
        case $word in
        *ReplayMain.cpp.o) continue ;;
        *.cpp.o)
            instrumented=0
            for folder in ${readers[$target]} fuzz; do
                [[ $word == */"$folder"/* ]] && instrumented=1
            done
            # A file that clang cannot compile keeps the release build's object, uninstrumented.
            if [ $instrumented = 1 ] && (cd "$release" && eval "$(clang_compile "$word")"); then
                word="$fuzz/obj/${word//\//_}"
            elif [ $instrumented = 1 ]; then
                echo "(left uninstrumented: $word)"
            fi
            ;;
        */c++) word=clang++ ;;
        bin/vantrel-fuzz-*) word="$fuzz/bin/vantrel-fuzz-$target" ;;
        esac
        swapped+=("$word")
    done
    echo "== linking vantrel-fuzz-$target"
    (cd "$release" && "${swapped[@]}" -fsanitize=fuzzer,address,undefined)
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for target in "${targets[@]}"; do
    corpus="$fuzz/corpus/$target"
    findings="$fuzz/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== $target, $minutes minutes"
    if ! taskset -c 0-11 "$fuzz/bin/vantrel-fuzz-$target" -max_total_time=$((minutes * 60)) -timeout=60 \
        -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" "$repo_root/tests/fuzz/$target"; then
        failed=1
    fi
done
exit $failed
