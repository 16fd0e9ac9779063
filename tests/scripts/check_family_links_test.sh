#!/usr/bin/env bash
# scripts/check-family-links on small trees of its own, whose object files
# it compiles here: a tree whose families need only their own folder and
# sections/shared/ passes; a family whose object needs a function defined
# in another family's folder, and sections/shared/ needing a family, each
# fail, the message naming both files and the function; the object of a
# source that no longer exists is not read; a build without objects fails.
#
#   bash tests/scripts/check_family_links_test.sh [path of scripts/check-family-links] [C++ compiler]
set -uo pipefail

check=${1:-$(dirname "$0")/../../scripts/check-family-links}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
cxx=${2:-${CXX:-c++}}
source "$(dirname "$0")/script_test.sh"

tree=$work/tree
objects=$tree/build/CMakeFiles/core.dir/src/core/sections

# put FILE TEXT: the source src/core/sections/FILE and its object, as a
# build leaves it.
put() {
  mkdir -p "$(dirname "$tree/src/core/sections/$1")" "$(dirname "$objects/$1")"
  printf '%s\n' "$2" >"$tree/src/core/sections/$1"
  "$cxx" -x c++ -c "$tree/src/core/sections/$1" -o "$objects/$1.o" || fail "could not compile $1"
}

# A clean tree: a rule of shared/, and two families each calling it.
clean_tree() {
  rm -rf "$tree"
  put shared/limits.cpp 'double plainLimit(double e) { return 9 * e; }'
  put rolled/i_class.cpp 'double plainLimit(double);
double classifyI(double e) { return 2 * plainLimit(e); }'
  put welded/tee.cpp 'double plainLimit(double);
double classifyT(double e) { return plainLimit(e) + 1; }'
}

# run_check: the output of the check on the tree, its status in status.
run_check() {
  out=$(bash "$check" "$tree" "$tree/build" 2>&1)
  status=$?
}

# expect_fail NAME PATTERN...: the check fails and its output holds every
# PATTERN on one line.
expect_fail() {
  local name=$1
  shift
  run_check
  if [ "$status" -eq 0 ]; then
    fail "$name: check-family-links passed:"$'\n'"$out"
    return
  fi
  local line=$out
  for pattern in "$@"; do
    line=$(grep -F -- "$pattern" <<<"$line") || {
      fail "$name: no line with all of \"$*\" in:"$'\n'"$out"
      return
    }
  done
}

expect_pass() {
  run_check
  [ "$status" -eq 0 ] || fail "$1 failed:"$'\n'"$out"
}

clean_tree
expect_pass "a clean tree"

# welded/ calls a routine whose code lies in rolled/.
clean_tree
put welded/tee_check.cpp 'double classifyI(double);
double checkT(double e) { return classifyI(e); }'
expect_fail "a family needing another family" \
  "src/core/sections/welded/tee_check.cpp needs classifyI(double)" \
  "defined in src/core/sections/rolled/i_class.cpp" "a family needs only its own folder"

# sections/shared/ calls a family.
clean_tree
put shared/check.cpp 'double classifyT(double);
double sharedCheck(double e) { return classifyT(e); }'
expect_fail "sections/shared/ needing a family" \
  "src/core/sections/shared/check.cpp needs classifyT(double)" \
  "defined in src/core/sections/welded/tee.cpp" "sections/shared/ lies below every family"

# The routine moved to shared/: the object its old source left in the
# build is not read, and the family's call passes.
clean_tree
put rolled/member.cpp 'double member(double e) { return e; }'
put shared/member.cpp 'double member2(double e) { return e; }'
put welded/tee_member.cpp 'double member(double);
double checkMember(double e) { return member(e); }'
rm "$tree/src/core/sections/rolled/member.cpp"
expect_pass "an object left by a moved source"

# A build without the objects of sections/ fails instead of passing.
clean_tree
rm -rf "$tree/build/CMakeFiles"
mkdir -p "$tree/build"
run_check
[ "$status" -ne 0 ] || fail "a build without objects passed: $out"
grep -qF "no object file of src/core/sections/" <<<"$out" ||
  fail "a build without objects: no message in: $out"

finish
