# Sourced by every script that builds (scripts/run, scripts/test, scripts/fuzz, scripts/content),
# so one setting limits them all: JOBS=N compile jobs at a time, every core unless set.
# QUILLORA_JOBS, the name scripts/fuzz read before, is still taken when JOBS is not set.

# Prints the number of compile jobs; fails with a message for a value that is not a whole number above 0.
build_jobs() {
  local jobs="${JOBS:-${QUILLORA_JOBS:-}}"
  if [ -z "$jobs" ]; then
    nproc
    return
  fi
  if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number above 0 (the compile jobs at a time), not '$jobs'" >&2
    return 1
  fi
  echo "$jobs"
}
