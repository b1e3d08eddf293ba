# Every test CTest runs has a time limit: past it the run is killed and its
# output ends with the stacks of all its threads (scripts/timelimit.sh), so
# a hang fails in minutes and says where it hung. A test takes seconds; the
# limit leaves room for a loaded machine of two cores, and stays inside the
# timeout of the test command, which kills without a word.
set(VEX_TIME_LIMIT ${PROJECT_SOURCE_DIR}/scripts/timelimit.sh 300)

# The limit for the tests of these programs: CTest and the discovery of
# their tests run them through it.
function(vex_time_limit)
  set_target_properties(${ARGN} PROPERTIES CROSSCOMPILING_EMULATOR "${VEX_TIME_LIMIT}")
endfunction()
