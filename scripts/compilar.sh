#!/usr/bin/env bash
# Configures and builds everything in build/ (Release).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/comun_ccache.sh"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release \
  -DAUTOCLAVE_UI=ON -DAUTOCLAVE_TESTS=ON -DAUTOCLAVE_BENCH=ON
cmake --build "$raiz/build" -j"$(nproc)"
