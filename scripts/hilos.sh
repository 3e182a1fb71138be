#!/usr/bin/env bash
# Builds the computation core and its tests with ThreadSanitizer in
# build-tsan/ and runs them: studies on threads of their own, concurrent
# with each other and with single runs, each on its own table snapshot. Any
# data race ends the run as a failure.
#
# The study window is not run here: Debian's Qt is not built with
# ThreadSanitizer, so the queued call that hands a finished study back to the
# window thread looks like a race to it, and no suppression could hide that
# without hiding races in our own code as well.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Lets other clones of the project share ccache's compilations.
export CCACHE_BASEDIR="$raiz"
dir="$raiz/build-tsan"
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Debug "${lanzador[@]}" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
  -DAUTOCLAVE_UI=OFF -DAUTOCLAVE_TESTS=ON -DAUTOCLAVE_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target pruebas_nucleo
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
cd "$raiz/share"
"$dir/tests/core/pruebas_nucleo" --gtest_brief=1
