#!/usr/bin/env bash
# Builds the computation core, autoclave-cli and their tests (not the windows)
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ and runs
# them: any memory error or undefined behaviour ends the run as a failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/comun_sanitizadores.sh"
dir="$raiz/build-san"
configura_sanitizado "$dir" address,undefined -fno-sanitize-recover=all
cmake --build "$dir" -j"$(nproc)"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The data-table tests are Python: nothing of ours to instrument there.
ctest --test-dir "$dir" --output-on-failure --timeout 300 -j"$(nproc)" -E '^datos\.'
