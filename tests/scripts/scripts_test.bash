#!/usr/bin/env bash
# The build and run scripts' own behaviour, on a copy of them in a scratch repository where
# cmake, ctest, clang++ and nproc are stand-ins that record how they were called, and the app,
# the development backend and a fuzz target are stand-ins that say what they were given.
#   tests/scripts/scripts_test.bash CASE REPOSITORY
set -euo pipefail
case_name="$1"
repository="$2"

fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
calls="$fake/calls"
: > "$calls"

mkdir -p "$fake/scripts" "$fake/.ci" "$fake/bin" "$fake/content" "$fake/tests/fuzz/corpus/sample" \
  "$fake/tests/fuzz/dictionaries" "$fake/build/test/app" "$fake/build/test/tools" "$fake/build/release/app" "$fake/build/release/tools" "$fake/build/fuzz/tests/fuzz"
cp "$repository/scripts/run" "$repository/scripts/test" "$repository/scripts/fuzz" "$repository/scripts/bench-smoke" \
  "$repository/scripts/jobs.bash" "$fake/scripts/"
cp "$repository/.ci/run" "$fake/.ci/run"
touch "$fake/tests/fuzz/sample.cpp" "$fake/tests/fuzz/dictionaries/json.dict"

stand_in() {  # stand_in PATH BODY
  printf '#!/usr/bin/env bash\n%s\n' "$2" > "$1"
  chmod +x "$1"
}
stand_in "$fake/scripts/setup" 'exit 0'
for tool in cmake ctest; do stand_in "$fake/bin/$tool" "echo \"$tool \$*\" >> '$calls'"; done
stand_in "$fake/bin/clang++" 'exit 0'
stand_in "$fake/bin/nproc" 'echo 7'
stand_in "$fake/build/release/app/quillora" '
if [ "${1:-}" = "--help" ]; then echo "the app help: --stepped-clock"; exit 0; fi
echo "app ran: $*"'
stand_in "$fake/build/release/tools/devbackend" '
while [ $# -gt 0 ]; do [ "$1" = "--port-file" ] && echo 4242 > "$2"; shift; done
exec sleep 30'
stand_in "$fake/build/test/app/quillora" 'echo "content checked: $*"'
cp "$fake/build/release/tools/devbackend" "$fake/build/test/tools/devbackend"
stand_in "$fake/build/fuzz/tests/fuzz/fuzz_sample" 'echo "stat::number_of_executed_units: 1"'
export PATH="$fake/bin:$PATH"
unset JOBS QUILLORA_JOBS DISPLAY WAYLAND_DISPLAY

fail() {
  echo "FAIL: $*" >&2
  echo "--- calls:" >&2
  cat "$calls" >&2
  exit 1
}
# expect_call PATTERN: a recorded call matches the extended regular expression.
expect_call() { grep -Eq -- "$1" "$calls" || fail "no call matches '$1'"; }
builds_of() { grep -E "^cmake --build $fake/build/$1( |$)" "$calls" || true; }

case "$case_name" in
  EveryScriptBuildsWithJobs)
    JOBS=3 "$fake/scripts/run" -- --frames 1 > "$fake/out" 2>&1 || fail "scripts/run: $(cat "$fake/out")"
    JOBS=3 "$fake/scripts/test" > /dev/null
    JOBS=3 "$fake/scripts/fuzz" all 1 > /dev/null
    expect_call "^cmake --build $fake/build/release --parallel 3$"
    expect_call "^cmake --build $fake/build/test --parallel 3$"
    expect_call "^cmake --build $fake/build/fuzz --parallel 3 --target fuzz_sample$"
    : > "$calls"
    JOBS=2 "$fake/.ci/run" > /dev/null 2>&1 || fail ".ci/run failed"
    expect_call "^cmake --build $fake/build/test --parallel 2$"
    expect_call "^cmake --build $fake/build/test --parallel 2 --target quillora devbackend$"
    # The benchmarks build in the tests' tree; the fuzz targets in their clang tree, which replays
    # their saved inputs; no Release tree.
    expect_call "^cmake --build $fake/build/test --parallel 2 --target benchmarks$"
    expect_call "^cmake --build $fake/build/fuzz --parallel 2 --target fuzz_sample$"
    [ -z "$(builds_of release)" ] || fail "no Release tree in CI: $(builds_of release)"
    ;;
  JobsDefaultsToEveryCoreAndRefusesANonNumber)
    "$fake/scripts/test" > /dev/null
    expect_call "^cmake --build $fake/build/test --parallel 7$"
    QUILLORA_JOBS=4 "$fake/scripts/fuzz" all 1 > /dev/null
    expect_call "^cmake --build $fake/build/fuzz --parallel 4 --target fuzz_sample$"
    : > "$calls"
    for script in run test fuzz bench-smoke; do
      if JOBS=many "$fake/scripts/$script" > "$fake/out" 2>&1; then fail "scripts/$script took JOBS=many"; fi
      grep -q "JOBS must be a whole number above 0 (the compile jobs at a time), not 'many'" "$fake/out" ||
        fail "scripts/$script: $(cat "$fake/out")"
    done
    [ ! -s "$calls" ] || fail "nothing is built with a bad JOBS"
    ;;
  RunBuildsTheBenchmarksWithTheApp)
    "$fake/scripts/run" -- --frames 1 > "$fake/out" 2>&1 || fail "scripts/run: $(cat "$fake/out")"
    expect_call "^cmake -S $fake -B $fake/build/release .*-DQUILLORA_BUILD_BENCH=ON"
    [ "$(builds_of release)" = "cmake --build $fake/build/release --parallel 7" ] ||
      fail "one build of the whole Release tree, benchmarks included: $(builds_of release)"
    grep -q "^app ran: --content $fake/content .*--frames 1" "$fake/out" || fail "the app did not run: $(cat "$fake/out")"
    ;;
  RunDebugRunsTheTestsTreesAppAgainstTheBackend)
    "$fake/scripts/run" --debug -- --frames 1 > "$fake/out" 2>&1 || fail "scripts/run --debug: $(cat "$fake/out")"
    expect_call "^cmake -S $fake -B $fake/build/test .*-DQUILLORA_SANITIZE=ON .*-DQUILLORA_BUILD_TESTS=ON"
    [ "$(builds_of test)" = "cmake --build $fake/build/test --parallel 7 --target quillora devbackend" ] ||
      fail "only the app and the backend of the tests' tree: $(builds_of test)"
    [ -z "$(builds_of release)" ] || fail "no Release build: $(builds_of release)"
    grep -q "^content checked: --content $fake/content .*--remote-content http://127.0.0.1:4242/content .*--frames 1" "$fake/out" ||
      fail "the Debug app did not run against the backend: $(cat "$fake/out")"
    ;;
  RunHelpShowsItsOwnOptionsAndTheApps)
    for args in "--help" "-- --help" "--offline -h"; do
      # shellcheck disable=SC2086
      "$fake/scripts/run" $args > "$fake/out" 2> "$fake/err" || fail "scripts/run $args: $(cat "$fake/err")"
      for text in "Usage: scripts/run" "--offline" "--privacy-region Global|China" "JOBS=N" "the app help: --stepped-clock"; do
        grep -qF -- "$text" "$fake/out" || fail "scripts/run $args does not show '$text': $(cat "$fake/out")"
      done
      if grep -q "app ran" "$fake/out"; then fail "scripts/run $args ran the app"; fi
    done
    ;;
  FuzzRetriesATimedOutTargetAloneBeforeItFails)
    # A target whose fuzzing run times out: how its replay alone answers decides the run. The
    # stand-in's replay of one file (any argument that is a file) answers with $replay.
    stand_in "$fake/build/fuzz/tests/fuzz/fuzz_sample" "
for arg in \"\$@\"; do
  if [ -f \"\$arg\" ]; then echo replay >> '$fake/runs'; exit \$(cat '$fake/replay'); fi
done
echo fuzz >> '$fake/runs'
if [ \$(grep -c fuzz '$fake/runs') -eq 1 ]; then
  prefix=\$(printf '%s\\n' \"\$@\" | sed -n 's/^-artifact_prefix=//p')
  touch \"\${prefix}timeout-0ab1\"
  printf '==1== ERROR: libFuzzer: %s\\n' \"\$(cat '$fake/kind')\"
  echo \"artifact_prefix='\$prefix'; Test unit written to \${prefix}timeout-0ab1\"
  exit 1
fi
echo 'stat::number_of_executed_units: 9'"
    for outcome in "timeout after 31 seconds:0:0" "timeout after 31 seconds:1:1" "deadly signal:0:1"; do
      IFS=: read -r kind replay status <<< "$outcome"
      echo "$kind" > "$fake/kind"; echo "$replay" > "$fake/replay"; : > "$fake/runs"
      rm -rf "$fake/build/fuzz/crashes"
      code=0; "$fake/scripts/fuzz" all 1 > "$fake/out" 2>&1 || code=$?
      [ "$code" -eq "$status" ] || fail "$kind, replay $replay: exit $code, not $status: $(cat "$fake/out")"
      case "$kind:$replay" in
        timeout*:0)
          [ "$(tr '\n' ' ' < "$fake/runs")" = "fuzz replay fuzz " ] || fail "runs: $(cat "$fake/runs")"
          grep -q "fuzz: sample: the input that timed out under load (.*timeout-0ab1) runs in time alone" "$fake/out" || fail "$(cat "$fake/out")"
          [ -f "$fake/build/fuzz/crashes/slow/sample-timeout-0ab1" ] || fail "the slow input is not kept aside" ;;
        timeout*:1)
          [ "$(tr '\n' ' ' < "$fake/runs")" = "fuzz replay " ] || fail "runs: $(cat "$fake/runs")"
          grep -q "times out alone too" "$fake/out" || fail "$(cat "$fake/out")" ;;
        *)
          [ "$(tr '\n' ' ' < "$fake/runs")" = "fuzz " ] || fail "a crash is retried: $(cat "$fake/runs")" ;;
      esac
    done
    ;;
  RunSaysWhatItBuildsBeforeItBuilds)
    for mode in "" --debug; do
      # shellcheck disable=SC2086
      "$fake/scripts/run" $mode -- --frames 1 > "$fake/out" 2>&1 || fail "scripts/run $mode: $(cat "$fake/out")"
      line="$(grep '^run: building ' "$fake/out" || true)"
      [ "$(printf '%s\n' "$line" | grep -c .)" = 1 ] || fail "scripts/run $mode says once what it builds: $(cat "$fake/out")"
      for text in "about 20 minutes on four cores" "later runs rebuild only what changed"; do
        grep -qF -- "$text" <<< "$line" || fail "scripts/run $mode: '$line' does not say '$text'"
      done
    done
    grep -qF "build/test (Debug" <<< "$line" || fail "the Debug run names its tree: $line"
    ;;
  RunNamesTheStartTapOnlyWhenThePersonAskedForIt)
    # The app: a log line, the start button's step when asked, the runner's report, and an exit code.
    stand_in "$fake/build/release/app/quillora" '
echo "quillora: a log line" >&2
[ -n "${SHOW_START:-}" ] && echo "quillora: start scene: StartButton" >&2
for a in "$@"; do [ "$a" = StartButton ] && echo "quillora: --ui-click StartButton was never tapped: gone" >&2; done
echo "app ran"
exit 3'
    status=0
    "$fake/scripts/run" -- --frames 1 > "$fake/out" 2> "$fake/err" || status=$?
    [ "$status" = 3 ] || fail "the app's exit code comes through: $status"
    grep -q "^app ran" "$fake/out" || fail "the app's output: $(cat "$fake/out")"
    grep -q "^quillora: a log line" "$fake/err" || fail "the app's log comes through: $(cat "$fake/err")"
    if grep -q "never tapped" "$fake/err"; then fail "a run that never showed the button names the tap nobody asked for"; fi
    SHOW_START=1 "$fake/scripts/run" -- --frames 1 > "$fake/out" 2> "$fake/err" || true
    grep -q "start scene: StartButton" "$fake/err" || fail "the app's log comes through: $(cat "$fake/err")"
    if grep -q "never tapped" "$fake/err"; then fail "nobody asked for the tap scripts/run added"; fi
    "$fake/scripts/run" -- --frames 1 --ui-click StartButton > "$fake/out" 2> "$fake/err" || true
    grep -q "StartButton was never tapped" "$fake/err" || fail "the person asked for the tap: $(cat "$fake/err")"
    ;;
  *)
    echo "no case '$case_name'" >&2
    exit 2
    ;;
esac
echo "$case_name passed"
