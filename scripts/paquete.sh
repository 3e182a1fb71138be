#!/usr/bin/env bash
# Installs what is missing, builds in Release (the build/ folder of
# compilar.sh) and writes the Debian package dist/quelvaro_<version>_<arch>.deb.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/scripts/instalar.sh"
bash "$raiz/scripts/compilar.sh"
rm -rf "$raiz/build/paquete-deb"
(cd "$raiz/build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
mkdir -p "$raiz/dist"
rm -f "$raiz"/dist/quelvaro_*.deb  # only the package just built
paquetes=("$raiz"/build/paquete-deb/quelvaro_*.deb)
[ ${#paquetes[@]} -eq 1 ] && [ -f "${paquetes[0]}" ] || { echo "CPack no escribió un paquete" >&2; exit 1; }
cp "${paquetes[0]}" "$raiz/dist/"
echo "dist/$(basename "${paquetes[0]}")"
