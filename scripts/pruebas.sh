#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the computation core,
# the command line, the data tables and the windows (without a display).
# Ends with how long each step took.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tiempos=()
paso() {
  local nombre=$1 inicio=$SECONDS
  shift
  "$@"
  tiempos+=("$(printf '%-34s %5d s' "$nombre" $((SECONDS - inicio)))")
}
paso "instalación" bash "$raiz/scripts/instalar.sh"
paso "compilación" bash "$raiz/scripts/compilar.sh"
export QT_QPA_PLATFORM=offscreen
paso "ctest" ctest --test-dir "$raiz/build" --output-on-failure --timeout 300 -j"$(nproc)"
# The Debian package: builds, passes lintian and the menu and AppStream
# validators, and runs unpacked from an empty folder.
paso "paquete" bash "$raiz/scripts/comprobar_paquete.sh"
# The core and the command line again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
paso "ASan y UBSan" bash "$raiz/scripts/sanitizadores.sh"
# The core under ThreadSanitizer: studies on threads of their own.
paso "ThreadSanitizer" bash "$raiz/scripts/hilos.sh"
# Each fuzz target for a minute.
paso "fuzzing" bash "$raiz/scripts/fuzz.sh"
echo "Tiempo de cada paso:"
printf '  %s\n' "${tiempos[@]}"
echo "  total                              $(printf '%5d' "$SECONDS") s"
