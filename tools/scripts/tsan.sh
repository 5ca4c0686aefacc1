#!/usr/bin/env bash
# The framework's core, data and platform tests under ThreadSanitizer. Their threaded parts are the
# main-thread queue, the file manager, the download cache and the asset bundles, whose work crosses
# between pool threads and the main thread, and the preference store's writer; the rest runs too, as
# it takes only a second.
#   tools/scripts/tsan.sh [-j N]
source "$(dirname "$0")/common.sh"
jobs=2
if [ "${1:-}" = "-j" ]; then
    jobs=$2
fi
build_preset tsan -j "$jobs"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
export VANTREL_CONTENT_DIR="$repo_root/content"
bin="$repo_root/build/tsan/bin"
"$bin/tests_core"
"$bin/tests_data"
"$bin/tests_platform"
