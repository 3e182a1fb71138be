#!/usr/bin/env bash
# Configures and builds everything in build/ (Release).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Lets other clones of the project share ccache's compilations.
export CCACHE_BASEDIR="$raiz"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release \
  -DAUTOCLAVE_UI=ON -DAUTOCLAVE_TESTS=ON -DAUTOCLAVE_BENCH=ON
cmake --build "$raiz/build" -j"$(nproc)"
