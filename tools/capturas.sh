#!/usr/bin/env bash
# Screenshots of the simulator for the README, taken under Xvfb.
#   tools/capturas.sh [path/to/autoclave]
# Starts the built program in share/ in its screenshot mode: it gets past the
# start window, runs one simulation with the initial inputs and saves each
# stage, the start window, the help windows, the options window and the
# parametric study as PNG files in docs/capturas/.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
programa="${1:-}"
if [[ -z "$programa" ]]; then
  for candidato in "$raiz"/build/ui/autoclave "$raiz"/build-*/ui/autoclave; do
    if [[ -x "$candidato" ]]; then programa="$candidato"; break; fi
  done
fi
if [[ -z "$programa" || ! -x "$programa" ]]; then
  echo "No encuentro el programa autoclave; constrúyalo o páselo como argumento." >&2
  exit 1
fi
programa="$(cd "$(dirname "$programa")" && pwd)/$(basename "$programa")"
command -v xvfb-run >/dev/null || { echo "Falta xvfb-run (paquete xvfb)." >&2; exit 1; }

temporal="$(mktemp -d)"
trap 'rm -rf "$temporal"' EXIT

cd "$raiz/share"
AUTOCLAVE_CAPTURAS="$temporal" QT_QPA_PLATFORM=xcb \
  timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" "$programa"

destino="$raiz/docs/capturas"
mkdir -p "$destino"
for nombre in inicio venteo coccion enfriamiento ayuda_autoclave ayuda_programa opciones estudio; do
  if [[ ! -s "$temporal/$nombre.png" ]]; then
    echo "Falta la captura $nombre.png" >&2
    exit 1
  fi
  cp "$temporal/$nombre.png" "$destino/$nombre.png"
done
echo "Capturas en $destino"
