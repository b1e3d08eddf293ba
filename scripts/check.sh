#!/usr/bin/env bash
# The fault-finding half of the test command: builds everything with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer in build-check/, runs
# every test there, then runs each fuzz target of tests/fuzz/ for a minute
# over its seeds. Any crash, hang, sanitizer report or running out of memory
# fails it; the input that did it stays in build-check/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
pasta=build-check
segundos=${VEX_FUZZ_SECONDS:-60}
nucleos=$(nproc)

# -O1 without full debug information keeps the build cheap; line tables
# still name the line of every report.
[ -f $pasta/build.ninja ] ||
  CXX=clang++ cmake -S . -B $pasta -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
    -DVEX_SANITIZE=address,undefined -DVEX_FUZZ=ON -DVEX_BUILD_BENCH=OFF
cmake --build $pasta --parallel "$nucleos"

export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd $pasta && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$nucleos" --timeout 600)

# One target per core at a time; each keeps what it finds, its log and its
# exit code in a folder of its own.
# A target works inside a sandbox folder of its own, so every path it is
# given is absolute.
fuzz() {
  local alvo=$1 saida=$PWD/$pasta/fuzz/$1
  rm -f "$saida/rc"
  mkdir -p "$saida/corpus"
  set +e
  "$pasta/tests/fuzz/$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
    -dict="$PWD/tests/fuzz/$alvo.dict" -artifact_prefix="$saida/" -print_final_stats=1 \
    "$saida/corpus" "$PWD/tests/fuzz/corpus/$alvo" >"$saida/log" 2>&1
  echo $? >"$saida/rc"
}
alvos=(fuzz_projeto fuzz_pacote fuzz_expressao fuzz_script fuzz_ini)
for alvo in "${alvos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$nucleos" ]; do sleep 1; done
  fuzz "$alvo" &
done
wait
falhas=0
for alvo in "${alvos[@]}"; do
  saida=$pasta/fuzz/$alvo
  if [ "$(cat "$saida/rc" 2>/dev/null)" = 0 ]; then
    echo "$alvo: $(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$saida/log" || true)"
  else
    falhas=$((falhas + 1))
    echo "$alvo FAILED; the input is in $saida/:"
    tail -n 40 "$saida/log"
  fi
done
echo "fuzz: $((${#alvos[@]} - falhas)) passed, $falhas failed"
[ "$falhas" -eq 0 ]
