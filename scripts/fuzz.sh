#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer with AddressSanitizer
# and UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for
# FUZZ_SEGUNDOS seconds (60 by default), as many at once as there are cores,
# starting from the kept corpus. New inputs stay in build-fuzz/corpus/; an
# input that fails is left in build-fuzz/fallos/<target>/ and the script
# fails: copy it into fuzz/corpus/<target>/ with the fix, so it stays fixed.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$raiz/scripts/comun_ccache.sh"
dir="$raiz/build-fuzz"
segundos="${FUZZ_SEGUNDOS:-60}"
objetivos=(numeros tablas argumentos cp1252 registro)
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "${lanzador[@]}" \
  -DCMAKE_CXX_FLAGS="$mapa_depuracion" \
  -DAUTOCLAVE_FUZZ=ON -DAUTOCLAVE_UI=OFF -DAUTOCLAVE_TESTS=OFF -DAUTOCLAVE_BENCH=OFF
cmake --build "$dir" -j"$(nproc)" --target "${objetivos[@]/#/fuzz_}"

corre() {
  local o="$1"
  mkdir -p "$dir/corpus/$o" "$dir/fallos/$o"
  "$dir/fuzz/fuzz_$o" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/fallos/$o/" "$dir/corpus/$o" "$raiz/fuzz/corpus/$o" >"$dir/fuzz_$o.log" 2>&1
}

pids=()
fallidos=()
lote=$(nproc)
for ((i = 0; i < ${#objetivos[@]}; i += lote)); do
  pids=()
  for o in "${objetivos[@]:i:lote}"; do
    corre "$o" &
    pids+=("$!:$o")
  done
  for p in "${pids[@]}"; do
    wait "${p%%:*}" || fallidos+=("${p#*:}")
  done
done

for o in "${objetivos[@]}"; do
  ejecuciones=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/fuzz_$o.log" | grep -o '[0-9]*$' || echo "?")
  printf 'fuzz_%-11s %10s entradas en %s s, %s fallos guardados\n' "$o" "$ejecuciones" "$segundos" \
    "$(find "$dir/fallos/$o" -type f | wc -l)"
done
if [ ${#fallidos[@]} -gt 0 ]; then
  for o in "${fallidos[@]}"; do
    echo "FALLO en fuzz_$o (build-fuzz/fuzz_$o.log):"
    tail -n 40 "$dir/fuzz_$o.log"
  done
  exit 1
fi
