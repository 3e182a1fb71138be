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
source "$(dirname "${BASH_SOURCE[0]}")/comun_sanitizadores.sh"
dir="$raiz/build-tsan"
configura_sanitizado "$dir" thread >/dev/null
cmake --build "$dir" -j"$(nproc)" --target pruebas_nucleo
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
cd "$raiz/share"
"$dir/tests/core/pruebas_nucleo" --gtest_brief=1
