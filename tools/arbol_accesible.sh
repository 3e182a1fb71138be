#!/usr/bin/env bash
# What a screen reader gets from the simulator: starts the program under
# Xvfb with its own session and accessibility bus, presses Enter on the
# start window (xdotool, as a user would), and prints the main window's
# AT-SPI tree, one object a line: role | name | states | description.
#   tools/arbol_accesible.sh [path/to/autoclave]
# Needs xvfb, dbus-daemon, at-spi2-core, libglib2.0-bin (gdbus) and xdotool.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ "${1:-}" != "--dentro" ]]; then
  programa="${1:-$raiz/build/ui/autoclave}"
  [[ -x "$programa" ]] || { echo "No encuentro el programa $programa" >&2; exit 1; }
  programa="$(cd "$(dirname "$programa")" && pwd)/$(basename "$programa")"
  exec timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- bash "${BASH_SOURCE[0]}" --dentro "$programa"
fi
programa="$2"
lanzador=""
for c in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$c" ]] && lanzador="$c" && break
done
[[ -n "$lanzador" ]] || { echo "Falta at-spi-bus-launcher (paquete at-spi2-core)." >&2; exit 1; }

"$lanzador" --launch-immediately &
bus=$!
sleep 2
direccion=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress | sed "s/^('\(.*\)',)$/\1/")
cd "$raiz/share"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$programa" >/dev/null 2>&1 &
app=$!
sleep 3
xdotool key Return   # "Entrar" has the focus
sleep 2

python3 - "$direccion" <<'PY'
import re, subprocess, sys
direccion = sys.argv[1]

def llama(destino, ruta, metodo, *args):
    r = subprocess.run(["gdbus", "call", "--address", direccion, "--dest", destino, "--object-path", ruta,
                        "--method", metodo, *args], capture_output=True, text=True, timeout=10)
    return r.stdout.strip()

def texto(salida):
    m = re.search(r"'(.*)'", salida)
    return m.group(1) if m else ""

def propiedad(destino, ruta, nombre):
    return texto(llama(destino, ruta, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", nombre))

# Bits of AT-SPI's state set worth reading here.
ESTADOS = {4: "checked", 7: "editable", 8: "enabled", 11: "focusable", 12: "focused", 24: "sensitive",
           25: "showing", 30: "visible", 43: "read-only"}

def estados(destino, ruta):
    salida = llama(destino, ruta, "org.a11y.atspi.Accessible.GetState").replace("uint32", "")
    palabras = [int(x) for x in re.findall(r"\d+", salida)][:2] + [0, 0]
    bits = palabras[0] | (palabras[1] << 32)
    return ",".join(n for b, n in ESTADOS.items() if bits >> b & 1)

def hijos(destino, ruta):
    salida = llama(destino, ruta, "org.a11y.atspi.Accessible.GetChildren")
    return re.findall(r"\('([^']*)', (?:objectpath )?'([^']*)'\)", salida)

def recorre(destino, ruta, nivel):
    rol = texto(llama(destino, ruta, "org.a11y.atspi.Accessible.GetRoleName"))
    print("  " * nivel + " | ".join([rol, propiedad(destino, ruta, "Name"), estados(destino, ruta),
                                      propiedad(destino, ruta, "Description")]))
    if rol != "list":  # the entries of the unit lists add nothing
        for _, h in hijos(destino, ruta):
            recorre(destino, h, nivel + 1)

for destino, ruta in hijos("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
    if propiedad(destino, ruta, "Name") == "Quelvaro":
        recorre(destino, ruta, 0)
PY
kill "$app" "$bus" 2>/dev/null || true
