#!/usr/bin/env bash
# The fault-finding half of the test command: builds everything with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer in build-check/, runs
# every test there, then runs each fuzz target of tests/fuzz/ for a minute
# over its seeds. Any crash, hang, sanitizer report or running out of memory
# fails it; the input that did it stays in build-check/fuzz/<target>/. A
# program still running past its time limit is killed and reported with the
# stacks of all its threads.
# VEX_JOBS caps the compile jobs and the programs run at once (all cores
# unless set), for a machine shared with others.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phases.sh
phase check-deps
bash scripts/deps.sh
pasta=build-check
raiz=$PWD
segundos=${VEX_FUZZ_SECONDS:-60}
nucleos=${VEX_JOBS:-$(nproc)}
# A test program takes from half a minute to a few under the sanitizers; a
# fuzz target its minute and the load of its seeds. Both limits leave room
# for a loaded machine of two cores and stay well inside CI's.
limiteDoPrograma=900
limiteDoAlvo=$((segundos + 600))

# Set before the build too: the build lists each test program's tests by
# running it. The runtime's interceptor of __tls_get_addr, which only tells
# the leak checker where each thread's dynamic thread-local blocks lie,
# misreads the bounds of a block that starts just past a page (libraries
# with thread-local storage load such blocks: GStreamer's plugins, Mesa's
# Vulkan drivers), and the checker's tracer then crashes at exit. Without
# it the checker starts its search from fewer places, never more, so it can
# only report more; and the blocks, which the C library allocates with
# malloc and points to, are still reached through the heap.
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$raiz/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
# The same run from any terminal: with a display the offscreen platform
# draws through the display's GL, whose libraries keep memory of their own,
# and a developer's setting of the dialogs would change what the tests see.
unset DISPLAY WAYLAND_DISPLAY VEX_DIALOGS
# The web engine refuses to start as root with its sandbox on.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1

# -O1 without full debug information keeps the build cheap; line tables
# still name the line of every report.
phase check-build
[ -f $pasta/build.ninja ] ||
  CXX=clang++ cmake -S . -B $pasta -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
    -DVEX_SANITIZE=address,undefined -DVEX_FUZZ=ON -DVEX_BUILD_BENCH=OFF
cmake --build $pasta --parallel "$nucleos"

# rodar <name> <seconds> <command...>: runs the command in the background
# with that time limit, one per core at a time, keeping its output and exit
# code in $pasta/logs/<name>.
mkdir -p $pasta/logs
rodar() {
  local nome=$1 limite=$2
  shift 2
  while [ "$(jobs -rp | wc -l)" -ge "$nucleos" ]; do sleep 1; done
  (
    set +e
    scripts/timelimit.sh "$limite" "$@" >"$pasta/logs/$nome.log" 2>&1
    echo $? >"$pasta/logs/$nome.rc"
  ) &
}
# Waits for them all; prints one line for each and, for each that failed,
# the log's end, or all its threads' stacks when it ran past its limit.
# Returns how many failed.
relatar() {
  wait
  local falhas=0 nome rc log
  for nome in "$@"; do
    rc=$(cat "$pasta/logs/$nome.rc" 2>/dev/null)
    log=$pasta/logs/$nome.log
    if [ "$rc" = 0 ]; then
      echo "$nome: passed"
    elif [ "$rc" = 124 ]; then
      falhas=$((falhas + 1))
      echo "$nome FAILED (hung):"
      sed -n '/^timelimit: still running/,$p' "$log"
    else
      falhas=$((falhas + 1))
      echo "$nome FAILED:"
      tail -n 40 "$log"
    fi
  done
  return "$falhas"
}

# Each test program runs whole, in one process: under the sanitizers a
# process's start and its leak check at exit cost more than most tests.
phase check-test
programas=()
for programa in $(ls -dS $pasta/tests/tests_*); do
  [ -f "$programa" ] && [ -x "$programa" ] || continue
  programas+=("$(basename "$programa")")
  # Full stacks: the system's libraries have no frame pointers, so the
  # quick walk stops in the first of them, and what it leaves of a leak's
  # stack depends on the debugging symbols the machine has; the entries of
  # tests/lsan.supp name frames further up.
  opcoes=$ASAN_OPTIONS:fast_unwind_on_malloc=0
  # The web engine's own code frees some objects through a base of another
  # size; only its test programs skip that one check, which the engine's
  # uninstrumented frames alone trigger.
  case $programa in
    *_web) opcoes="$opcoes:new_delete_type_mismatch=0" ;;
  esac
  rodar "$(basename "$programa")" "$limiteDoPrograma" env ASAN_OPTIONS="$opcoes" "$programa" \
    --gtest_brief=1
done
falhasDosTestes=0
relatar "${programas[@]}" || falhasDosTestes=$?

# A target works inside a sandbox folder of its own, so every path it is
# given is absolute.
phase check-fuzz
# Every target the build made, so a new reader's target needs no list here.
alvos=()
for programa in $pasta/tests/fuzz/fuzz_*; do
  [ -f "$programa" ] && [ -x "$programa" ] || continue
  alvos+=("$(basename "$programa")")
done
for alvo in "${alvos[@]}"; do
  saida=$raiz/$pasta/fuzz/$alvo
  mkdir -p "$saida/corpus"
  rodar "$alvo" "$limiteDoAlvo" "$pasta/tests/fuzz/$alvo" -max_total_time="$segundos" -timeout=10 \
    -rss_limit_mb=2048 -dict="$raiz/tests/fuzz/$alvo.dict" -artifact_prefix="$saida/" \
    "$saida/corpus" "$raiz/tests/fuzz/corpus/$alvo"
done
falhasDoFuzz=0
relatar "${alvos[@]}" || falhasDoFuzz=$?
phase_end

total=$((${#programas[@]} + ${#alvos[@]}))
falhas=$((falhasDosTestes + falhasDoFuzz))
echo "check: $((total - falhas)) passed, $falhas failed"
[ "$falhas" -eq 0 ]
