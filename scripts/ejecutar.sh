#!/usr/bin/env bash
# Installs what is missing, builds and starts the simulator in share/, the
# folder of its data and help files.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/instalar.sh"
bash "$raiz/scripts/compilar.sh"
cd "$raiz/share"
exec "$raiz/build/ui/autoclave" "$@"
