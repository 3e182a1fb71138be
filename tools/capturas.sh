#!/usr/bin/env bash
# Screenshots of the simulator for the README, taken under Xvfb.
#   tools/capturas.sh [path/to/autoclave]
# Starts the built program in share/ in its screenshot mode: it gets past the
# start window, runs one simulation with the initial inputs and saves each
# stage, the start window, the help windows, the options window and the
# cycle chart (alone and with a product), the parametric study and the
# example log over the run (docs/registro_ejemplo.csv) as PNG files in
# docs/capturas/, then
# the main and small windows again at 200 % and on a dark desktop.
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
AUTOCLAVE_CAPTURAS="$temporal" AUTOCLAVE_CAPTURAS_REGISTRO="$raiz/docs/registro_ejemplo.csv" QT_QPA_PLATFORM=xcb \
  timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$programa"

destino="$raiz/docs/capturas"
mkdir -p "$destino"
for nombre in inicio venteo coccion enfriamiento ayuda_autoclave ayuda_programa opciones ciclo ciclo_celsius producto \
              estudio ebullicion_150F registro registro_penetracion; do
  if [[ ! -s "$temporal/$nombre.png" ]]; then
    echo "Falta la captura $nombre.png" >&2
    exit 1
  fi
  cp "$temporal/$nombre.png" "$destino/$nombre.png"
done

# The same program at 200 % (QT_SCALE_FACTOR=2, as on a high-density screen)
# and on a desktop with dark colours (AUTOCLAVE_CAPTURAS_PALETA=oscura).
# name of the copy <- screenshot of that run
otra_vez() {
  local dir="$temporal/$1"; shift
  mkdir -p "$dir"
  env AUTOCLAVE_CAPTURAS="$dir" QT_QPA_PLATFORM=xcb "$@" \
    timeout 120 xvfb-run -a -s "-screen 0 2048x1600x24" "$programa"
}
otra_vez escala QT_SCALE_FACTOR=2
otra_vez oscura AUTOCLAVE_CAPTURAS_PALETA=oscura
for par in escala200:escala/coccion escala200_inicio:escala/inicio \
           oscuro:oscura/coccion oscuro_inicio:oscura/inicio \
           oscuro_ayuda:oscura/ayuda_autoclave oscuro_opciones:oscura/opciones; do
  nombre="${par%%:*}"; origen="$temporal/${par#*:}.png"
  if [[ ! -s "$origen" ]]; then
    echo "Falta la captura $nombre.png" >&2
    exit 1
  fi
  cp "$origen" "$destino/$nombre.png"
done
echo "Capturas en $destino"
