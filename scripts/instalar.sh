#!/usr/bin/env bash
# Installs, from Debian's archive, whatever the simulator needs to build,
# run and be tested and is not yet on this machine.
set -euo pipefail

paquetes=(
  g++ cmake make ccache
  qt6-base-dev qt6-translations-l10n qt6-charts-dev qt6-svg-dev
  libqt6opengl6-dev
  nlohmann-json3-dev
  libxlsxwriter-dev
  libgtest-dev libbenchmark-dev
  python3 python3-iapws
  fonts-liberation
  xvfb xauth
  poppler-utils
  libreoffice-calc-nogui
  locales
  librsvg2-bin
  at-spi2-core libglib2.0-bin dbus-daemon xdotool
  clang libclang-rt-14-dev
  dpkg-dev lintian desktop-file-utils appstream help2man
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

# The tests run the program under a Spanish locale too: its output must not change.
if ! locale -a 2>/dev/null | grep -qix 'es_ES.utf8'; then
  echo "Generando la configuración regional es_ES.UTF-8"
  "${sudo[@]}" localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
