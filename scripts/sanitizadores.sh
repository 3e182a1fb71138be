#!/usr/bin/env bash
# Builds the computation core, autoclave-cli and their tests (not the windows)
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ and runs
# them: any memory error or undefined behaviour ends the run as a failure.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Lets other clones of the project share ccache's compilations.
export CCACHE_BASEDIR="$raiz"
dir="$raiz/build-san"
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Debug "${lanzador[@]}" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DAUTOCLAVE_UI=OFF -DAUTOCLAVE_TESTS=ON -DAUTOCLAVE_BENCH=OFF
cmake --build "$dir" -j"$(nproc)"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The data-table tests are Python: nothing of ours to instrument there.
ctest --test-dir "$dir" --output-on-failure --timeout 300 -j"$(nproc)" -E '^datos\.'
