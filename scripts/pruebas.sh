#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the computation core,
# the command line, the data tables and the windows (without a display).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/instalar.sh"
bash "$raiz/scripts/compilar.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$raiz/build" --output-on-failure --timeout 300 -j"$(nproc)"
# The Debian package: builds, passes lintian and the menu and AppStream
# validators, and runs unpacked from an empty folder.
bash "$raiz/scripts/comprobar_paquete.sh"
# The core and the command line again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core under ThreadSanitizer, then each fuzz
# target for a minute.
bash "$raiz/scripts/sanitizadores.sh"
# The core under ThreadSanitizer: studies on threads of their own.
bash "$raiz/scripts/hilos.sh"
bash "$raiz/scripts/fuzz.sh"
