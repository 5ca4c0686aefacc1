#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh                 release build
#   ./test.sh --preset asan   AddressSanitizer and UBSan build
#   ./test.sh -R Regex        only the tests whose names match
source "$(dirname "$0")/tools/scripts/common.sh"
preset=release
ctest_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --preset) preset=$2; shift 2 ;;
        *) ctest_args+=("$1"); shift ;;
    esac
done
install_missing_packages
build_preset "$preset"
jobs=$(nproc)
ctest --preset "$preset" -j "$jobs" "${ctest_args[@]}"
