#!/usr/bin/env bash
# A const Model gives a const Ui and const results set aside
# (model/const_carrying_ptr.h): a routine that holds a const Model and calls
# a window, or writes or swaps the results set aside, does not compile; nor
# does one that copies the constness away (the Ui pointer taken out of a
# const Model, or the Model itself copied into a writable one).
# Small sources of its own, each checked by one compiler run
# (-fsyntax-only) with the engine's include folders and flags: in the two
# that must fail, every line marked "must not compile" has an error of its
# own, reported at that line (not one error anywhere, which a broken
# include would give as well); the control, the same calls through a
# writable Model and the queries a const Model may make, compiles, so that
# the check cannot pass on a setup where nothing compiles.
#
#   bash tests/scripts/const_model_compile_test.sh <C++ compiler> [compiler options ...]
set -uo pipefail

cxx=${1:?usage: const_model_compile_test.sh <C++ compiler> [compiler options ...]}
shift
flags=("$@")
source "$(dirname "$0")/script_test.sh"

# put NAME BODY: a source that includes the model, BODY inside the
# program's namespace.
put() {
  printf '#include "model/model.h"\n\nnamespace membrix {\n%s\n}  // namespace membrix\n' "$2" \
    >"$work/$1.cpp"
}

compile() {
  out=$("$cxx" "${flags[@]}" -fsyntax-only "$work/$1.cpp" 2>&1)
  status=$?
}

# expect_errors NAME: the source fails, with an error at each marked line.
expect_errors() {
  compile "$1"
  if [ "$status" -eq 0 ]; then
    fail "$1 compiled"
    return
  fi
  local lines line
  lines=$(grep -n 'must not compile' "$work/$1.cpp" | cut -d: -f1)
  [ -n "$lines" ] || fail "$1: no line marked"
  for line in $lines; do
    grep -qE "$1\.cpp:$line:[0-9]+: error" <<<"$out" ||
      fail "$1: no error at line $line ($(sed -n "${line}p" "$work/$1.cpp" | sed 's/^ *//')) in:"$'\n'"$out"
  done
}

expect_compiles() {
  compile "$1"
  [ "$status" -eq 0 ] || fail "$1 does not compile:"$'\n'"$out"
}

# A point or a sense of a check holds a const Model: it shows nothing.
put window_from_const_model '
void showFromConstModel(const Model& m) {
  m.ui->resultsChanged();  // must not compile
  (*m.ui).showWindow("p04");  // must not compile
  m.ui->apply({setNumber(kMainWindow, kMainWindow, Prop::Visible, 1)});  // must not compile
  Ui* ui = m.ui.get();  // must not compile
  (void)ui;
}'
expect_errors window_from_const_model

# Nor does it write or swap the results a run has set aside.
put set_aside_from_const_model '
void writeSetAsideFromConstModel(const Model& m) {
  m.setAside.results->sectionIRMax = 0;  // must not compile
  *m.setAside.trial = RunResults{};  // must not compile
  m.setAside.firstTrial.pointer().reset();  // must not compile
  RunResults* kept = m.setAside.results.get();  // must not compile
  (void)kept;
}'
expect_errors set_aside_from_const_model

# Nor can it copy the constness away and call a window through the copy:
# each way a source of its own, so that a way that compiles is named.
# The Ui pointer copied out of a const Model:
put ui_copied_from_const_model '
void callThroughCopiedUi(const Model& m) {
  auto ui = m.ui;  // must not compile
  ui->resultsChanged();
}'
expect_errors ui_copied_from_const_model

# The Ui pointer taken into a pointer of its own:
put ui_taken_from_const_model '
void callThroughTakenUi(const Model& m) {
  ConstCarryingPtr<Ui*> ui(m.ui);  // must not compile
  ui->resultsChanged();
}'
expect_errors ui_taken_from_const_model

# The Model copied, or moved, into a writable one:
put const_model_copied '
void callThroughCopiedModel(const Model& m) {
  Model copy = m;  // must not compile
  copy.ui->resultsChanged();
}'
expect_errors const_model_copied

put const_model_moved '
void callThroughMovedModel(const Model& m) {
  Model moved = std::move(m);  // must not compile
  moved.ui->resultsChanged();
}'
expect_errors const_model_moved

# The control: the same through a writable Model, and what a const Model
# may do (ask a window, read what was set aside).
put control '
void showFromModel(Model& m) {
  m.ui->resultsChanged();
  (*m.ui).showWindow("p04");
  m.ui->apply({setNumber(kMainWindow, kMainWindow, Prop::Visible, 1)});
  Ui* ui = m.ui.get();
  (void)ui;
}
void writeSetAsideFromModel(Model& m) {
  m.setAside.results.pointer() = std::make_unique<RunResults>();
  m.setAside.results->sectionIRMax = 0;
  m.setAside.trial = std::make_unique<RunResults>();
  *m.setAside.trial = RunResults{};
  m.setAside.firstTrial.pointer().reset();
}
void copyFromModel(Model& m) {
  auto ui = m.ui;
  ui->resultsChanged();
  ConstCarryingPtr<Ui*> taken(m.ui);
  taken->resultsChanged();
  Model copy = m;
  copy.ui->resultsChanged();
  Model moved = std::move(copy);
  moved.ui->resultsChanged();
}
bool askFromConstModel(const Model& m) {
  const Ui* ui = m.ui.get();
  return ui->loaded("p04") || m.ui->minimised(kMainWindow) ||
         (m.setAside.results && m.setAside.results->sectionIRMax > 1);
}'
expect_compiles control

finish
