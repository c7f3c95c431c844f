# Sourced by the tests that wait for a window: waits on a condition, never
# for a fixed time, as the program's pace under Wine varies with the load.

# Runs COMMAND every fifth of a second until it succeeds, at most TRIES
# times; fails when it never did.
poll() { # TRIES COMMAND...
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
