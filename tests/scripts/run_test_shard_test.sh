#!/usr/bin/env bash
# scripts/run-test-shard on stand-ins for a GoogleTest binary (scripts that
# print what GoogleTest prints): a shard whose tests pass gives one line;
# a failed test is named with its output; a process killed by SIGSEGV or
# ended by abort() inside a test names that test and the signal, with what
# the test printed; one that dies before any test says so; and a process
# that exits non-zero with no test failed fails too.
#
#   bash tests/scripts/run_test_shard_test.sh [path of scripts/run-test-shard]
set -uo pipefail

check=${1:-$(dirname "$0")/../../scripts/run-test-shard}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
source "$(dirname "$0")/script_test.sh"

# binary NAME BODY: a stand-in binary $work/NAME that runs BODY (bash).
binary() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/$1"
  chmod +x "$work/$1"
}

# Two tests; the second ends with the given lines.
two_tests() {
  cat <<EOT
echo '[==========] Running 2 tests from 1 test suite.'
echo '[ RUN      ] Beam.Passes'
echo '[       OK ] Beam.Passes (0 ms)'
echo '[ RUN      ] Beam.Second'
echo 'the output of Beam.Second'
$1
EOT
}

# run NAME: runs the stand-in as shard 3 of 8; $out its output, $status
# the runner's exit status.
run() {
  out=$(GTEST_TOTAL_SHARDS=8 GTEST_SHARD_INDEX=3 bash "$check" "$work/$1" 2>&1)
  status=$?
}

binary passing "$(two_tests "echo '[       OK ] Beam.Second (0 ms)'
echo '[==========] 2 tests from 1 test suite ran. (0 ms total)'
echo '[  PASSED  ] 2 tests.'")"
run passing
if ((status != 0)) || [ "$out" != "[  PASSED  ] 2 tests." ]; then
  fail "a passing shard: status $status, output:"$'\n'"$out"
fi

binary failing "$(two_tests "echo '[  FAILED  ] Beam.Second (0 ms)'
echo '[==========] 2 tests from 1 test suite ran. (0 ms total)'
echo '[  PASSED  ] 1 test.'
echo '[  FAILED  ] 1 test, listed below:'
echo '[  FAILED  ] Beam.Second'
exit 1")"
run failing
failed_with "a failed test" "$status" "$out" "failed: Beam.Second (failing shard 3)"
grep -qF "the output of Beam.Second" <<<"$out" || fail "a failed test: its output missing from:"$'\n'"$out"
grep -qF "Beam.Passes" <<<"$out" && fail "a failed test: the passing test named too:"$'\n'"$out"

binary segv "$(two_tests 'kill -SEGV $$')"
run segv
failed_with "a SIGSEGV" "$status" "$out" "crashed: Beam.Second (segv shard 3: killed by SIGSEGV)"
grep -qF "the output of Beam.Second" <<<"$out" || fail "a SIGSEGV: the test's output missing from:"$'\n'"$out"

binary abort "$(two_tests 'kill -ABRT $$')"
run abort
failed_with "an abort" "$status" "$out" "crashed: Beam.Second (abort shard 3: killed by SIGABRT)"

binary early "echo 'cannot read the data folder'; exit 3"
run early
failed_with "a process that dies before its tests" "$status" "$out" \
  "crashed: outside any test (early shard 3: exit status 3)"
grep -qF "cannot read the data folder" <<<"$out" || fail "a process that dies early: its output missing from:"$'\n'"$out"

binary nonzero "$(two_tests "echo '[       OK ] Beam.Second (0 ms)'
echo '[==========] 2 tests from 1 test suite ran. (0 ms total)'
echo '[  PASSED  ] 2 tests.'
exit 2")"
run nonzero
failed_with "a non-zero exit with every test passed" "$status" "$out" \
  "failed: nonzero shard 3 ended with exit status 2 though no test failed"

finish
