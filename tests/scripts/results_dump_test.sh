#!/usr/bin/env bash
# results_dump on a few members per family: every one of the 34 families
# has its blocks, every block says what its member shows (the member, the
# outcome, the eight result rows; a run that finished its section
# window's values, the texts of the panes and of both reports; most
# members their section rows), the same seed gives
# the same bytes again (else two builds could not be compared) and another
# seed other members.
#
#   bash tests/scripts/results_dump_test.sh <path of results_dump>
set -uo pipefail

dump=${1:?usage: results_dump_test.sh <results_dump>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
per_family=2
families=34

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$dump" --seed 7 --per-family $per_family > "$work/a.txt" || fail "results_dump exited with $?"
"$dump" --seed 7 --per-family $per_family > "$work/b.txt" || fail "results_dump exited with $?"
"$dump" --seed 8 --per-family $per_family > "$work/c.txt" || fail "results_dump exited with $?"
"$dump" --seed 7 --per-family 1 --session > "$work/s.txt" || fail "results_dump --session exited with $?"
"$dump" --per-family 0 > /dev/null 2>&1 && fail "a count of 0 members is refused"

cmp -s "$work/a.txt" "$work/b.txt" || fail "the same seed gave two different dumps"
cmp -s "$work/a.txt" "$work/c.txt" && fail "seeds 7 and 8 gave the same dump"

total=$((per_family * families))
last=$(tail -n 1 "$work/a.txt")
[[ $last == "== end $total members" ]] || fail "the dump ends with '$last', not '== end $total members'"

# Blocks per family, from the headers "== member N family NAME k of n".
awk -v want=$per_family -v families=$families '
  /^== member / {
    name = $0
    sub(/^== member [0-9]+ family /, "", name)
    sub(/ [0-9]+ of [0-9]+$/, "", name)
    count[name]++
  }
  END {
    n = 0
    for (f in count) {
      n++
      if (count[f] != want) { print "family " f " has " count[f] " blocks, not " want; bad = 1 }
    }
    if (n != families) { print n " families in the dump, not " families; bad = 1 }
    exit bad
  }' "$work/a.txt" || fail "not every family has its blocks"

# What each block holds.
awk '
  function check() {
    if (header == "") return
    if (spec != 1) { print header ": no spec line"; bad = 1 }
    if (outcome == "") { print header ": no outcome"; bad = 1 }
    if (rows != 8) { print header ": " rows " result rows, not 8"; bad = 1 }
    if (outcome == "ok") {
      if (window == 0) { print header ": a run that finished without its section window values"; bad = 1 }
      if (section1 != "") withRows++
      if (panes == 0) { print header ": a run that finished without texts on its panes"; bad = 1 }
      if (property == 0 || stability == 0) { print header ": a report without texts"; bad = 1 }
      if (ui == 0) { print header ": no control update"; bad = 1 }
      ok++
    }
    if (outcome == "failed" && errtext == "\"\"") { print header ": a failed run without its error text"; bad = 1 }
  }
  /^== member / { check(); header = $0; spec = 0; outcome = ""; rows = 0; section1 = "";
                  panes = 0; property = 0; stability = 0; ui = 0; window = 0; errtext = ""; next }
  /^== end /    { check(); header = "" }
  /^spec MemberSpec\{/ { spec++ }
  /^run ok$/     { outcome = "ok" }
  /^run failed$/ { outcome = "failed" }
  /^calcErrorText / { errtext = substr($0, 15) }
  /^row / { rows++ }
  /^row section1 "[^"]/ { section1 = $0 }
  /^pane .* text / { panes++ }
  /^report property text / { property++ }
  /^report stability text / { stability++ }
  /^ui / { ui++ }
  /^ui p[0-9]+\.[a-z0-9]+ Text "[^"]/ { window++ }
  END {
    if (ok == 0) { print "no member calculated"; bad = 1 }
    # A member without loads has no rows; most have some.
    if (withRows * 2 < ok) { print withRows " of " ok " members that calculated show section rows"; bad = 1 }
    exit bad
  }' "$work/a.txt" || fail "a block lacks what its member shows"

grep -q '^after a failed run: " Calculation Error' "$work/s.txt" ||
  fail "--session runs no member after a failed run"

if ((failures > 0)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "results_dump: $total members over $families families, every block whole, the same seed the same bytes"
