#!/usr/bin/env bash
# Usage: timelimit.sh <seconds> <command> [<argument>...]
# Runs a test's command with a time limit. Past it, the stacks of every
# thread of the command and of each process it started are printed, they
# are all killed, and the exit code is 124 (as timeout(1) gives); a hang
# then fails in minutes and says where it hung. Otherwise the command's own
# exit code. The command keeps the foreground: its signals, input and
# output are the caller's.
set -uo pipefail
limit=$1
shift
script=$$

# The process and all it started, parents first.
tree() {
  local pid
  for pid in "$@"; do
    echo "$pid"
    tree $(pgrep -P "$pid")
  done
}

printStacks() {
  local pid
  command -v gdb >/dev/null || {
    echo "timelimit: gdb is missing, so no stacks"
    return
  }
  for pid in "$@"; do
    echo "timelimit: the threads of process $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    # Bounded too: gdb itself must not become the hang.
    timeout 120 gdb -nx -batch -iex 'set debuginfod enabled off' -p "$pid" \
      -ex 'thread apply all bt' </dev/null 2>&1
  done
}

# The watch runs beside the command; its own sleep holds none of the
# command's output open, so a caller waiting for the end of the output (as
# CTest does) never waits for it. Stopped, it stops the sleep ($! as soon
# as the sleep starts) and ends; only a sleep run to its end goes on.
watch() {
  trap 'kill ${!:-} 2>/dev/null; exit 0' TERM
  sleep "$limit" </dev/null >/dev/null 2>&1 &
  wait $! || exit 0
  # From here on the watch ends by itself, whatever the command does.
  trap '' TERM
  local self=$BASHPID processes
  processes=$(tree $(pgrep -P "$script" | grep -vx "$self"))
  echo "timelimit: still running after $limit s: $*"
  printStacks $processes
  echo "timelimit: killed after $limit s: $*"
  kill -KILL $processes 2>/dev/null
  exit 124
}

watch "$@" >&2 &
watcher=$!
# Stopped by hand or by its caller, the watch goes too.
trap 'kill "$watcher" 2>/dev/null' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
"$@"
status=$?
trap - EXIT
kill "$watcher" 2>/dev/null
wait "$watcher"
[ $? -ne 124 ] || status=124
exit "$status"
