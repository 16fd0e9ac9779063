#!/usr/bin/env bash
# scripts/check-test-batches on small files of its own: a file that keeps
# its code in namespace MEMBRIX_UNITY_ID passes, braces, "namespace" and
# "#define" in comments, strings, raw strings and character literals
# notwithstanding; a helper in the unnamed namespace beside it (the helper
# a later file of the batch would call in place of its own), a declaration
# outside every namespace, a macro, a using-directive, a namespace alias,
# the file's namespace outside an unnamed one and a namespace left open
# each fail, the message naming the file and the line.
#
#   bash tests/scripts/check_test_batches_test.sh [path of scripts/check-test-batches]
set -uo pipefail

check=${1:-$(dirname "$0")/../../scripts/check-test-batches}
check=$(cd "$(dirname "$check")" && pwd)/$(basename "$check")
source "$(dirname "$0")/script_test.sh"

# A test file that keeps the rule, with what a plain reading of the text
# would take for code outside its namespace.
clean_file() {
  cat >"$1" <<'EOF'
#include "base/number_format.h"

#include <gtest/gtest.h>

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A comment with a } and namespace x { and #define X
/* and one over
   two lines } */
double scaled(double v) { return 2 * v; }

struct Case {
  const char* text;
  char c;
};

const Case kCases[] = {{"}", '{'}, {"\"}", '}'}, {R"(namespace { } #define)", '\''}};

TEST(Scaled, DoublesItsValue) {
  EXPECT_EQ(scaled(1'000.5), 2'001.0);
#ifdef MEMBRIX_SANITIZED_TESTS
  EXPECT_EQ(1e-3, 0.001);
#endif
  std::string s = R"x(a )" } { )x";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(Other, Runs) { EXPECT_TRUE(true); }

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
EOF
}

# expect_fail NAME LINE PATTERN...: the check fails on $work/a_test.cpp
# (given with a clean file beside it) and its output names that file and
# LINE and holds every PATTERN, and names no other file.
expect_fail() {
  local name=$1 line=$2 out status=0
  shift 2
  out=$(cd "$work" && bash "$check" clean_test.cpp a_test.cpp 2>&1) || status=$?
  failed_with "$name" "$status" "$out" "a_test.cpp:$line:" "$@" || return
  if grep -q "clean_test.cpp" <<<"$out"; then
    fail "$name: the clean file was named too:"$'\n'"$out"
  fi
}

clean_file "$work/clean_test.cpp"
if ! out=$(cd "$work" && bash "$check" clean_test.cpp 2>&1); then
  fail "a clean file failed:"$'\n'"$out"
fi

# The helper of a test file in the unnamed namespace, outside its own: a
# file after it in the batch with an int scaled(int) of its own would take
# this one for scaled(3.0).
clean_file "$work/a_test.cpp"
sed -i 's|^namespace MEMBRIX_UNITY_ID {$|double scaled(double v) { return 2 * v; }\n&|' "$work/a_test.cpp"
expect_fail "a helper in the unnamed namespace" 7 '"double" in the unnamed namespace outside namespace MEMBRIX_UNITY_ID'

clean_file "$work/a_test.cpp"
printf 'int helper(int i) { return i; }\n' >>"$work/a_test.cpp"
expect_fail "a function outside every namespace" 45 '"int" outside namespace MEMBRIX_UNITY_ID'

clean_file "$work/a_test.cpp"
sed -i 's|^namespace membrix {$|&\nconstexpr double kTol = 1e-9;|' "$work/a_test.cpp"
expect_fail "a constant in a named namespace" 6 '"constexpr" outside namespace MEMBRIX_UNITY_ID'

clean_file "$work/a_test.cpp"
sed -i 's|^#include <gtest/gtest.h>$|&\n#define SQUARE(x) ((x) * (x))|' "$work/a_test.cpp"
expect_fail "a macro" 4 "#define of a macro" "ALONE"

clean_file "$work/a_test.cpp"
sed -i 's|^  EXPECT_EQ(1e-3, 0.001);$|#undef EXPECT_EQ\n&|' "$work/a_test.cpp"
expect_fail "a macro undefined inside the file's namespace" 27 "#undef of a macro"

clean_file "$work/a_test.cpp"
sed -i 's|^#include <gtest/gtest.h>$|&\n#pragma GCC diagnostic ignored "-Wunused"|' "$work/a_test.cpp"
expect_fail "a pragma" 4 "#pragma"

clean_file "$work/a_test.cpp"
sed -i 's|^namespace membrix {$|using namespace std;\n&|' "$work/a_test.cpp"
expect_fail "a using-directive" 5 '"using" outside namespace MEMBRIX_UNITY_ID'

clean_file "$work/a_test.cpp"
sed -i '0,/^namespace {$/s||&\nnamespace fs = std::filesystem;|' "$work/a_test.cpp"
expect_fail "a namespace alias" 7 "the namespace alias fs outside namespace MEMBRIX_UNITY_ID"

# Without the unnamed namespace around it the file's code has external
# linkage: with no unique name defined (a file compiled alone) it would
# meet another's at link time.
clean_file "$work/a_test.cpp"
sed -i '0,/^namespace {$/{//d}' "$work/a_test.cpp"
sed -i '0,/^}  \/\/ namespace$/{//d}' "$work/a_test.cpp"
expect_fail "the file's namespace outside an unnamed one" 6 \
  "namespace MEMBRIX_UNITY_ID outside an unnamed namespace"

clean_file "$work/a_test.cpp"
sed -i '$d' "$work/a_test.cpp"
if out=$(cd "$work" && bash "$check" a_test.cpp 2>&1); then
  fail "a namespace left open: check-test-batches passed"
elif ! grep -qF "a_test.cpp: a namespace is not closed" <<<"$out"; then
  fail "a namespace left open: no message naming the file in:"$'\n'"$out"
fi

finish
