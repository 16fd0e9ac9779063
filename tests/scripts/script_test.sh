# What the tests of the scripts (tests/scripts/*_test.sh) share, sourced by
# each: a work folder $work, removed at the end; fail MESSAGE, which prints
# the message and counts it; finish, which ends the test with the count
# ("NAME: passed", or "NAME: N failed" and exit status 1; NAME the test
# file's name); failed_with, for a check that must fail naming a place.
#
#   source "$(dirname "$0")/script_test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# failed_with NAME STATUS OUTPUT WHERE PATTERN...: the script under test
# ($check) failed (exit STATUS not 0) and its OUTPUT has a line holding
# WHERE ("FILE:LINE:") with every PATTERN on it; else counts a failure of
# the case NAME and returns 1.
failed_with() {
  local name=$1 status=$2 out=$3 where=$4 hit
  shift 4
  if ((status == 0)); then
    fail "$name: $(basename "$check") passed"
    return 1
  fi
  hit=$(grep -F -- "$where" <<<"$out")
  if [ -z "$hit" ]; then
    fail "$name: no message for $where in:"$'\n'"$out"
    return 1
  fi
  for pattern in "$@"; do
    grep -qF -- "$pattern" <<<"$hit" || fail "$name: \"$pattern\" missing from: $hit"
  done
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
