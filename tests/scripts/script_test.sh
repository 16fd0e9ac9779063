# What the tests of the scripts (tests/scripts/*_test.sh) share, sourced by
# each: a work folder $work, removed at the end; fail MESSAGE, which prints
# the message and counts it; finish, which ends the test with the count
# ("NAME: passed", or "NAME: N failed" and exit status 1; NAME the test
# file's name).
#
#   source "$(dirname "$0")/script_test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  local name
  name=$(basename "$0" .sh)
  if ((failures)); then
    echo "$name: $failures failed"
    exit 1
  fi
  echo "$name: passed"
}
