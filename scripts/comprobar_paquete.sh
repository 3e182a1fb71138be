#!/usr/bin/env bash
# Checks the Debian package: it builds; lintian finds no error; the menu entry
# and the AppStream metadata validate; the control fields carry the version of
# CMakeLists.txt and the dependencies; and, unpacked into a temporary folder,
# its autoclave-cli and its window run from an empty folder on the data files
# unpacked with them (an installed copy looks for them at ../share/quelvaro
# next to its binary, wherever the tree sits).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

falla() { echo "comprobar_paquete: $*" >&2; exit 1; }

deb="$raiz/$(bash "$raiz/scripts/paquete.sh" | tail -n 1)"
[ -f "$deb" ] || falla "no se escribió el paquete"
echo "== Paquete: $deb ($(stat -c %s "$deb") bytes)"

echo "== lintian"
lintian --fail-on error --display-info "$deb" || falla "lintian encontró errores"

version="$(sed -n 's/^project(autoclave VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")"
[ -n "$version" ] || falla "no encuentro la versión en CMakeLists.txt"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version"-* ]] || falla "la versión del paquete no es $version"
[[ "$(basename "$deb")" == quelvaro_"$version"-*_"$(dpkg --print-architecture)".deb ]] ||
  falla "nombre de paquete inesperado: $(basename "$deb")"
depende="$(dpkg-deb -f "$deb" Depends)"
for d in fonts-liberation libqt6widgets6 libc6; do
  [[ "$depende" == *"$d"* ]] || falla "falta $d en Depends: $depende"
done

temporal="$(mktemp -d)"
trap 'rm -rf "$temporal"' EXIT
arbol="$temporal/arbol"
dpkg-deb -x "$deb" "$arbol"

echo "== desktop-file-validate"
escritorio=("$arbol"/usr/share/applications/*.desktop)
desktop-file-validate "${escritorio[@]}" || falla "entrada de menú no válida"
grep -q '^Exec=quelvaro$' "${escritorio[0]}" || falla "la entrada de menú no abre quelvaro"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$arbol"/usr/share/metainfo/*.metainfo.xml || falla "metadatos AppStream no válidos"

echo "== autoclave-cli desde una carpeta vacía"
vacia="$temporal/vacia"
mkdir "$vacia"
esperado="$(cd "$raiz/share" && "$raiz/build/cli/autoclave-cli" --json)"
obtenido="$(cd "$vacia" && "$arbol/usr/bin/autoclave-cli" --json)" || falla "autoclave-cli falló desde una carpeta vacía"
[ "$obtenido" = "$esperado" ] || falla "autoclave-cli instalado no da el resultado de share/"
(cd "$vacia" && "$arbol/usr/bin/autoclave-cli" | grep -F "Tiempo de Estabilizacion:")

echo "== quelvaro desde una carpeta vacía (sin pantalla)"
(cd "$vacia" && AUTOCLAVE_CAPTURAS="$temporal/capturas" QT_QPA_PLATFORM=offscreen \
  timeout 120 "$arbol/usr/bin/quelvaro") || falla "la ventana no arrancó desde una carpeta vacía"
for etapa in venteo coccion enfriamiento; do
  [ -s "$temporal/capturas/$etapa.png" ] || falla "la ventana no mostró la etapa $etapa"
done
[ -z "$(ls -A "$vacia")" ] || falla "se escribió en la carpeta de trabajo: $(ls -A "$vacia")"
echo "Paquete comprobado: $(basename "$deb")"
