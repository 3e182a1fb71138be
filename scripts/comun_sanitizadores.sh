# Sourced by the sanitizer scripts: the repository root in `raiz`, ccache
# shared between clones, and `configura_sanitizado`.
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/comun_ccache.sh"

# configura_sanitizado CARPETA SANITIZADORES [OPCIÓN...]
# Configures in CARPETA a Debug build of the core, autoclave-cli and their
# tests (not the windows, not the benchmarks) compiled and linked with
# -fsanitize=SANITIZADORES, the compile options given after it added.
configura_sanitizado() {
  local dir="$1" sanitizadores="$2"
  shift 2
  local flags="-O1 -g -fsanitize=$sanitizadores"
  local opcion
  for opcion in "$@"; do flags+=" $opcion"; done
  flags+=" -fno-omit-frame-pointer $mapa_depuracion"
  local lanzador=()
  command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Debug "${lanzador[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$sanitizadores" \
    -DAUTOCLAVE_UI=OFF -DAUTOCLAVE_TESTS=ON -DAUTOCLAVE_BENCH=OFF
}
