# The phases of a run and their times, sourced by the scripts CI runs.
# `phase <name>` starts a phase (ending the one before); each phase ends
# with a line "ci: <name> <seconds> s", also when the run fails in it. With
# VEX_PHASES naming a file (.ci/run sets it), the lines go there too, for
# the summary at the end of the whole run.
phase() {
  phase_end
  phase_name=$1
  phase_start=$SECONDS
}
phase_end() {
  [ -n "${phase_name:-}" ] || return 0
  local line="ci: $phase_name $((SECONDS - phase_start)) s"
  echo "$line"
  [ -z "${VEX_PHASES:-}" ] || echo "$line" >>"$VEX_PHASES"
  phase_name=
}
trap phase_end EXIT
