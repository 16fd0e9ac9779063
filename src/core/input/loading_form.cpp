/*
 * Connects the controls of the load entry window with the load tables of the Model, in both
 * directions. A control name such as "iq(2)" is split into a group and a row counted from 1, and
 * the row then indexes the table arrays directly. Typed values pass through the fields of the
 * InputForm, while the button, check box and option handlers write to the model themselves. The
 * way back is loadingDisplay, which reads the model and returns a list of control updates. The
 * window keeps no load state of its own, so a handler that changes the model has to bring the
 * affected captions, lists and results up to date.
 */
#include "input/loading_form.h"

#include <charconv>

#include "analysis/load_consistency.h"
#include "analysis/load_tables.h"
#include "base/number_format.h"
#include "input/combination_choice.h"
#include "input/design_settings.h"
#include "input/endforce_form.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kLoadingWindow;

std::string element(std::string_view base, int row) {
  return std::string(base) + "(" + std::to_string(row) + ")";
}

// "iqt1(2)" -> {"iqt1", 2}; a name without an index has row -1.
struct Element {
  // A view into the string that was split, so an Element must not outlive that string.
  std::string_view base;
  int row = -1;
};

// Takes the name apart without copying it. Anything that is not exactly a base, "(", a whole
// number and ")" comes back whole with row -1, which validElement then rejects.
Element splitElement(std::string_view name) {
  const auto open = name.find('(');
  // An empty name leaves here through the failed search for "(", before back() is evaluated, which
  // needs at least one character.
  if (open == std::string_view::npos || name.back() != ')') return {name, -1};
  int row = -1;
  const char* first = name.data() + open + 1;
  const char* last = name.data() + name.size() - 1;
  auto [end, ec] = std::from_chars(first, last, row);
  // from_chars stops at the first character that is not part of the number, so "iq(2x)" parses 2
  // but ends before the bracket and is rejected; "iq()" fails with an error code.
  if (ec != std::errc() || end != last) return {name, -1};
  return {name.substr(0, open), row};
}

// The rows of each group of fields and buttons.
constexpr int kAxialRows = 3, kUniformRows = 4, kTrapezoidalRows = 3, kPointRows = 8;

// Covers text fields, buttons and check boxes alike. An unknown base has 0 rows, so no row number
// is valid for it. A new row control must be entered here, or the handlers ignore it.
int rowsOf(std::string_view base) {
  if (base == "inn" || base == "inn_gq" || base == "ch_nn") return kAxialRows;
  if (base == "iq" || base == "iq_gq" || base == "iq_yz" || base == "ch_q") return kUniformRows;
  if (base == "iqt1" || base == "iqt2" || base == "iqtx1" || base == "iqtx2" ||
      base == "iqt_gq" || base == "iqt_yz" || base == "ch_qt")
    return kTrapezoidalRows;
  if (base == "ipm" || base == "ipmx" || base == "ipm_pm" || base == "ipm_gq" ||
      base == "ipm_yz" || base == "ch_pm")
    return kPointRows;
  return 0;
}

// The bounds check for the table arrays: the handlers index with the row as it stands, and only
// after this test. "iq(4)" passes; "iq(5)", "iq(0)" and a name without an index do not.
bool validElement(const Element& e) { return e.row >= 1 && e.row <= rowsOf(e.base); }

// --- fields --------------------------------------------------------------------

// How a message names a field of the table: its group's caption and the
// row, as a refused project file names the value ("q-load q, row 2").
std::string rowCaption(std::string_view base, int row) {
  // The last branch serves as the default, so any base not listed would be captioned as a point
  // load position.
  const char* group = base == "inn"     ? "Axial Force N"
                      : base == "iq"    ? "q-load q"
                      : base == "iqt1"  ? "Trapezoidal load q1"
                      : base == "iqt2"  ? "Trapezoidal load q2"
                      : base == "iqtx1" ? "Trapezoidal load x of q1"
                      : base == "iqtx2" ? "Trapezoidal load x of q2"
                      : base == "ipm"   ? "P/M-load"
                                        : "P/M-load x";
  return std::string(group) + ", row " + std::to_string(row);
}

// `Table` is one of the float arrays of the load tables.
template <class Table>
InputField valueField(const char* base, int row, Table Loads::*table) {
  // The member pointer and the row are captured by value, so the getter and setter work on
  // whichever Model is passed in and hold no reference to one.
  InputField f;
  f.control = element(base, row);
  f.get = [table, row](const Model& m) { return static_cast<double>((m.*table)[row]); };
  f.set = [table, row](Model& m, double v) { (m.*table)[row] = static_cast<float>(v); };
  f.pattern = "#0.0";
  // Named as the window's headers name the column, in its unit.
  const std::string_view b = base;
  // The last branch is the default here too; a further value group would be named "P/M" unless it
  // gets its own case.
  const std::string_view name = b == "inn"    ? "N"
                                : b == "iq"   ? "q"
                                : b == "iqt1" ? "q1"
                                : b == "iqt2" ? "q2"
                                              : "P/M";
  const std::string_view unit = b == "inn" ? "kN" : b == "ipm" ? "kN/kNm" : "kN/m";
  f.caption = rowCaption(b, row);
  return eitherSignUpTo(std::move(f), physical::kLoad, name, unit);
}

// A position in metres, typed and shown in metres or as x/L.
template <class Table>
InputField positionField(const char* base, int row, Table Loads::*table,
                         int16_t CalcPoints::*relative, const char* symbol,
                         const char* relativeMessage) {
  InputField f;
  f.control = element(base, row);
  // The coordinate mode and the length are read when the closure runs, not when the form is built.
  // One form therefore serves both modes and follows a changed member length.
  f.get = [=](const Model& m) {
    return static_cast<double>(shownPosition((m.*table)[row], m.*relative, m.L));
  };
  f.set = [=](Model& m, double v) {
    (m.*table)[row] = storedPosition(static_cast<float>(v), m.*relative, m.L);
  };
  f.pattern = "#0.000";
  f.caption = rowCaption(base, row);
  // Both bounds are included, although the messages write "0 <".
  f.relation = [=](const Model& m, float v) -> std::string {
    // The relation judges the number as typed, before it is converted for storing, so its upper
    // end depends on the mode.
    const bool rel = m.*relative == 1;
    // With L = 5, metres mode accepts 0 and 5 and refuses 5.001; relative mode accepts up to 1. A
    // NaN fails both comparisons and is refused as well.
    if (v >= 0 && v <= (rel ? 1.0f : m.L)) return {};
    return rel ? std::string(relativeMessage) : positionInMetresMessage(m, symbol);
  };
  return f;
}

// Compares with exactly 0, so a negative force counts as typed just like a positive one.
bool axialLoadsTyped(const Model& m) {
  for (int i = 1; i <= kAxialRows; ++i)
    if (m.loadNValue[i] != 0) return true;
  return false;
}

// The note under axial loads that the family's checks leave out.
bool axialNoteCalledFor(const Model& m) {
  // Differs from axialGroupShown, which is also true for a family that carries axial loads. With
  // 50 in row 2, a family without them shows group and note, a family with them only the group;
  // with all rows 0, the first shows neither.
  return !carriesAxialLoads(m.sectionType) && axialLoadsTyped(m);
}
// Passes the condition on in both cases, so a full redraw can also withdraw the note; the hook in
// buildLoadingForm applies it only when the note is called for.
ControlUpdates axialNote(const Model& m) { return notUsedNote(W, "lblNNote", axialNoteCalledFor(m)); }

InputForm buildLoadingForm() {
  using namespace loading_text;
  InputForm f{W, {}, kLoadingCaption};
  for (int i = 1; i <= kAxialRows; ++i) {
    f.fields.push_back(valueField("inn", i, &Model::loadNValue));
    // The note comes with an axial load the family leaves out. Cleared
    // again, the rows and the note stay in sight (the focus may be in
    // them) until the window is shown again: the note hidden at once took
    // its line away, and the groups below moved up under the cursor.
    f.fields.back().afterRecalculate = [](Model& m) {
      if (axialNoteCalledFor(m)) m.ui->apply(axialNote(m));
    };
  }
  for (int i = 1; i <= kUniformRows; ++i) f.fields.push_back(valueField("iq", i, &Model::loadQValue));
  for (int i = 1; i <= kTrapezoidalRows; ++i) {
    f.fields.push_back(valueField("iqt1", i, &Model::loadQt1));
    f.fields.push_back(valueField("iqt2", i, &Model::loadQt2));
    f.fields.push_back(positionField("iqtx1", i, &Model::loadQtX1, &Model::qtxRelative,
                                     "x1", kX1Relative));
    f.fields.push_back(positionField("iqtx2", i, &Model::loadQtX2, &Model::qtxRelative,
                                     "x2", kX2Relative));
  }
  for (int i = 1; i <= kPointRows; ++i) {
    f.fields.push_back(valueField("ipm", i, &Model::loadPMValue));
    f.fields.push_back(positionField("ipmx", i, &Model::loadPMX, &Model::pmxRelative,
                                     "x", kXRelative));
  }
  // Set in one pass after all fields exist, so that no group can be left without its Enter move.
  for (auto& field : f.fields) {
    // A copy for the closure to own: a reference to the field would dangle once the vector or the
    // form is moved.
    const std::string control = field.control;
    field.next = [control](const Model& m) {
      // Asks for visibility at the time of the key press, since the axial rows can come and go
      // with the section family and the typed loads.
      return loadingMove(control, FieldMove::Enter,
                         [&m](const std::string& c) { return loadingFieldShown(m, c); });
    };
  }
  return f;
}

// One step of the keyboard table, without passing over hidden fields.
std::string moveOnce(const Element& e, FieldMove move) {
  // Knows the layout only. An empty result means that the base is not a text field; loadingMove
  // does the skipping of hidden targets.
  const int i = e.row;
  const std::string_view b = e.base;
  // Next row of the same column, or the given field after the last row: iq(2) goes to iq(3), iq(4)
  // to the field named in `after`.
  auto down = [&](std::string_view after) {
    return i < rowsOf(b) ? element(b, i + 1) : std::string(after);
  };
  auto up = [&](std::string_view before) {
    return i > 1 ? element(b, i - 1) : std::string(before);
  };
  const bool trapezoidal = b == "iqt1" || b == "iqt2" || b == "iqtx1" || b == "iqtx2";
  switch (move) {
    case FieldMove::Enter:
      // Enter runs through the two-column point rows and the four-column trapezoidal rows line by
      // line: ipm(2), ipmx(2), ipm(3). After iqtx2(3) it starts again at inn(1).
      if (b == "inn") return down("iq(1)");
      if (b == "iq") return down("ipm(1)");
      if (b == "ipm") return element("ipmx", i);
      if (b == "ipmx") return i < kPointRows ? element("ipm", i + 1) : "iqt1(1)";
      if (b == "iqt1") return element("iqt2", i);
      if (b == "iqt2") return element("iqtx1", i);
      if (b == "iqtx1") return element("iqtx2", i);
      if (b == "iqtx2") return i < kTrapezoidalRows ? element("iqt1", i + 1) : "inn(1)";
      break;
    case FieldMove::Down:
      if (b == "inn" || b == "iq") return moveOnce(e, FieldMove::Enter);
      // Down stays in its column, where Enter would cross to the next one. From the last row both
      // point columns lead to iqt1(1).
      if (b == "ipm" || b == "ipmx") return down("iqt1(1)");
      if (trapezoidal) return down("inn(1)");
      break;
    case FieldMove::Up:
      if (b == "inn") return up("iqt1(3)");
      if (b == "iq") return up("inn(3)");
      if (b == "ipm" || b == "ipmx") return up("iq(4)");
      if (trapezoidal) return up("ipm(8)");
      break;
    case FieldMove::Left:
      // Axial and uniform rows have a single column, so Left and Right leave the group from
      // whichever row the focus is in.
      if (b == "inn") return "iqt1(3)";
      if (b == "iq") return "inn(3)";
      // Left is the reverse of Enter within a group: from ipm(3) it goes to ipmx(2), the end of
      // the row above.
      if (b == "ipm") return i > 1 ? element("ipmx", i - 1) : "iq(4)";
      if (b == "ipmx") return element("ipm", i);
      if (b == "iqt1") return i > 1 ? element("iqtx2", i - 1) : "ipmx(8)";
      if (b == "iqt2") return element("iqt1", i);
      if (b == "iqtx1") return element("iqt2", i);
      if (b == "iqtx2") return element("iqtx1", i);
      break;
    case FieldMove::Right:
      if (b == "inn") return "iq(1)";
      if (b == "iq") return "ipm(1)";
      if (b == "ipm") return element("ipmx", i);
      if (b == "ipmx") return moveOnce(e, FieldMove::Enter);
      if (b == "iqt1") return element("iqt2", i);
      if (b == "iqt2") return element("iqtx1", i);
      if (b == "iqtx1") return element("iqtx2", i);
      // The last row goes to the last axial row, not the first.
      if (b == "iqtx2") return i < kTrapezoidalRows ? element("iqt1", i + 1) : "inn(3)";
      break;
  }
  return {};
}

bool isTextField(const Element& e) {
  // validElement alone is not enough, because it accepts buttons and check boxes such as
  // "iq_gq(1)" as well.
  return validElement(e) && (e.base == "inn" || e.base == "iq" || e.base == "iqt1" ||
                             e.base == "iqt2" || e.base == "iqtx1" || e.base == "iqtx2" ||
                             e.base == "ipm" || e.base == "ipmx");
}

// --- display -----------------------------------------------------------------

std::string pointDirectionCaption(const Model& m, int row) {
  // The same stored direction code reads differently for a force and for a moment, so this caption
  // has to be renewed when either the kind or the direction changes.
  return m.loadPMKind[row] == 0 ? directionCaption(m.loadPMDirection[row])
                                : momentDirectionCaption(m.loadPMDirection[row]);
}

ControlUpdates ruleVisibility(const Model& m) {
  const bool basic = m.combinationRule == rule::BasicLoads;
  // A range test on the rule codes: any code placed between Eq610 and Eq610ab would show the psi
  // frame too. A rule outside the range that is not BasicLoads hides both sets of controls.
  const bool eurocode = m.combinationRule >= rule::Eq610 && m.combinationRule <= rule::Eq610ab;
  ControlUpdates u = {setNumber(W, "frPsi", Prop::Visible, eurocode ? 1 : 0)};
  // "frN" here is a different control from "fr_n", whose visibility loadingDisplay sets from
  // axialGroupShown.
  for (const char* frame : {"frN", "frq", "frqt", "frPM", "CmdRemove"})
    u.push_back(setNumber(W, frame, Prop::Visible, basic ? 1 : 0));
  return u;
}

ControlUpdate checked(const std::string& control, bool on) {
  return setNumber(W, control, Prop::Checked, on ? 1 : 0);
}

// The next category code: G (0) -> Q1 (1) -> Q2 (2) -> G; any other code
// goes to G.
double nextCategory(double code) {
  // Takes and returns double because the category tables differ in type: float for axial and
  // trapezoidal rows, int16_t for uniform and point rows. The caller casts back.
  if (code == 0) return 1;
  if (code == 1) return 2;
  return 0;
}

double nextDirection(double code) { return code == 0 ? 1 : 0; }

}  // namespace

const InputForm& loadingInputForm() {
  // Built on the first call and kept for the life of the program, so callers may hold on to the
  // reference.
  static const InputForm form = buildLoadingForm();
  return form;
}

std::string loadingMove(std::string_view control, FieldMove move,
                        const std::function<bool(const std::string&)>& shown) {
  // Buttons, check boxes and names with a row out of range take no part in the moves.
  if (!isTextField(splitElement(control))) return {};
  // The chain visits every field at most once before it comes back.
  std::string current(control);
  // The limit is needed besides the test for the starting field: Down from ipmx(8) runs through
  // iqt1, inn and iq into the ipm column and never meets ipmx again, so with everything hidden the
  // loop would not end.
  for (int step = 0; step < 64; ++step) {
    std::string target = moveOnce(splitElement(current), move);
    // An empty `shown` function counts every field as visible. With the axial group hidden, Enter
    // in iqtx2(3) tries inn(1), inn(2) and inn(3) and settles on iq(1).
    if (target.empty() || !shown || shown(target)) return target;
    if (target == control) return {};
    // A hidden target passes the key on in the same direction.
    current = std::move(target);
  }
  return {};
}

bool axialGroupShown(const Model& m) {
  return carriesAxialLoads(m.sectionType) || axialLoadsTyped(m);
}

bool loadingFieldShown(const Model& m, const std::string& control) {
  const Element e = splitElement(control);
  // Only the axial group can be hidden here; the other text fields count as shown, and any name
  // that is not a text field gives false.
  if (e.base == "inn") return axialGroupShown(m);
  return isTextField(e);
}

ControlUpdates loadingDisplay(const Model& m) {
  auto f1 = [&m](double v) { return fmt(m, v, "#0.0"); };
  auto f3 = [&m](double v) { return fmt(m, v, "#0.000"); };
  ControlUpdates u;
  for (int i = 1; i <= kAxialRows; ++i) {
    u.push_back(setText(W, element("inn", i), f1(m.loadNValue[i])));
    u.push_back(setText(W, element("inn_gq", i), categoryCaption(m.loadNCategory[i])));
  }
  u.push_back(checked("check_selfweight", m.includeSelfweight != 0));
  for (int i = 1; i <= kUniformRows; ++i) {
    u.push_back(setText(W, element("iq", i), f1(m.loadQValue[i])));
    u.push_back(setText(W, element("iq_yz", i), directionCaption(m.loadQDirection[i])));
    u.push_back(setText(W, element("iq_gq", i), categoryCaption(m.loadQCategory[i])));
  }
  const char* qtHeader = m.qtxRelative == 0 ? "x(m)" : "x/L";
  // Updates only the option that is in force and sends nothing for the other one.
  u.push_back(checked(m.qtxRelative == 0 ? "qtxabsolute" : "qtxrelative", true));
  u.push_back(setText(W, "q1x", qtHeader));
  u.push_back(setText(W, "q2x", qtHeader));
  for (int i = 1; i <= kTrapezoidalRows; ++i) {
    u.push_back(setText(W, element("iqtx1", i),
                        f3(shownPosition(m.loadQtX1[i], m.qtxRelative, m.L))));
    u.push_back(setText(W, element("iqtx2", i),
                        f3(shownPosition(m.loadQtX2[i], m.qtxRelative, m.L))));
    u.push_back(setText(W, element("iqt1", i), f1(m.loadQt1[i])));
    u.push_back(setText(W, element("iqt2", i), f1(m.loadQt2[i])));
    u.push_back(setText(W, element("iqt_yz", i), directionCaption(m.loadQtDirection[i])));
    u.push_back(setText(W, element("iqt_gq", i), categoryCaption(m.loadQtCategory[i])));
  }
  u.push_back(checked(m.pmxRelative == 0 ? "pmxabsolute" : "pmxrelative", true));
  u.push_back(setText(W, "px", m.pmxRelative == 0 ? "x(m)" : "x/L"));
  for (int i = 1; i <= kPointRows; ++i) {
    u.push_back(setText(W, element("ipmx", i), f3(shownPosition(m.loadPMX[i], m.pmxRelative, m.L))));
    u.push_back(setText(W, element("ipm_pm", i), pointKindCaption(m.loadPMKind[i])));
    u.push_back(setText(W, element("ipm_yz", i), pointDirectionCaption(m, i)));
    u.push_back(setText(W, element("ipm", i), f1(m.loadPMValue[i])));
    u.push_back(setText(W, element("ipm_gq", i), categoryCaption(m.loadPMCategory[i])));
  }
  // A family without axial force still shows the axial loads the member
  // holds, noted as not used, so that they can be cleared where the main
  // window says they are not checked (the plain rule hides the group, and
  // such a load could be cleared only from a family that takes it).
  u.push_back(setNumber(W, "fr_n", Prop::Visible, axialGroupShown(m) ? 1 : 0));
  for (auto& c : axialNote(m)) u.push_back(std::move(c));
  // Row marks are stored as kTrue or kFalse and compared with kTrue exactly, unlike self weight
  // above, which is 1 or 0 and tested against 0.
  for (int i = 1; i <= kAxialRows; ++i) u.push_back(checked(element("ch_nn", i), m.loadNChecked[i] == kTrue));
  for (int i = 1; i <= kUniformRows; ++i) u.push_back(checked(element("ch_q", i), m.loadQChecked[i] == kTrue));
  for (int i = 1; i <= kTrapezoidalRows; ++i)
    u.push_back(checked(element("ch_qt", i), m.loadQtChecked[i] == kTrue));
  for (int i = 1; i <= kPointRows; ++i) u.push_back(checked(element("ch_pm", i), m.loadPMChecked[i] == kTrue));
  // Families loaded in the z plane only keep every row in Z.
  const double directions = carriesLoadsInY(m.sectionType) ? 1 : 0;
  for (int i = 1; i <= kUniformRows; ++i)
    u.push_back(setNumber(W, element("iq_yz", i), Prop::Enabled, directions));
  for (int i = 1; i <= kTrapezoidalRows; ++i)
    u.push_back(setNumber(W, element("iqt_yz", i), Prop::Enabled, directions));
  for (int i = 1; i <= kPointRows; ++i)
    u.push_back(setNumber(W, element("ipm_yz", i), Prop::Enabled, directions));
  for (auto& c : psiListUpdates(m, W)) u.push_back(std::move(c));
  for (auto& c : combinationListUpdates(m, W)) u.push_back(std::move(c));
  for (auto& c : ruleVisibility(m)) u.push_back(std::move(c));
  u.push_back(setItems(W, "lstCombination", combinationTexts(m)));
  return u;
}

void showLoading(Model& m) { m.ui->apply(loadingDisplay(m)); }

void fillCombinationList(Model& m) {
  m.ui->apply({setItems(W, "lstCombination", combinationTexts(m))});
}

void activateLoading(Model& m) {
  // The mode and the psi factors must be in the model before the recalculation, and the display is
  // built after it, so that the controls show the recalculated state.
  m.loadMode = kLoadModeMemberLoads;
  applyPsiChoices(m);
  m.steps.recalculate(m);
  showLoading(m);
  showRuleInMainWindow(m);
}

void pressLoadingButton(Model& m, std::string_view control) {
  if (control == "Command3") {
    m.ui->showWindow("InfoPsi");
    return;
  }
  if (control == "CmdRemove") {
    clearFlaggedLoads(m);
    m.steps.recalculate(m);
    // A full redraw, since the removal can touch rows in all groups; the row buttons below rewrite
    // only their own captions.
    showLoading(m);
    return;
  }
  const Element e = splitElement(control);
  // Must come before any table access, because the row is used as an index in each branch.
  if (!validElement(e)) return;
  const int i = e.row;
  std::string caption;
  if (e.base == "inn_gq") {
    m.loadNCategory[i] = static_cast<float>(nextCategory(m.loadNCategory[i]));
    caption = categoryCaption(m.loadNCategory[i]);
  } else if (e.base == "iq_gq") {
    m.loadQCategory[i] = static_cast<int16_t>(nextCategory(m.loadQCategory[i]));
    caption = categoryCaption(m.loadQCategory[i]);
  } else if (e.base == "iqt_gq") {
    m.loadQtCategory[i] = static_cast<float>(nextCategory(m.loadQtCategory[i]));
    caption = categoryCaption(m.loadQtCategory[i]);
  } else if (e.base == "ipm_gq") {
    m.loadPMCategory[i] = static_cast<int16_t>(nextCategory(m.loadPMCategory[i]));
    caption = categoryCaption(m.loadPMCategory[i]);
  } else if (e.base == "iq_yz") {
    m.loadQDirection[i] = static_cast<int16_t>(nextDirection(m.loadQDirection[i]));
    caption = directionCaption(m.loadQDirection[i]);
  } else if (e.base == "iqt_yz") {
    m.loadQtDirection[i] = static_cast<float>(nextDirection(m.loadQtDirection[i]));
    caption = directionCaption(m.loadQtDirection[i]);
  } else if (e.base == "ipm_yz") {
    m.loadPMDirection[i] = static_cast<int16_t>(nextDirection(m.loadPMDirection[i]));
    caption = pointDirectionCaption(m, i);
  } else if (e.base == "ipm_pm") {
    // The direction code stays; its button is captioned for the new kind.
    m.loadPMKind[i] = m.loadPMKind[i] == 0 ? int16_t{1} : int16_t{0};
    m.ui->apply({setText(W, element("ipm_yz", i), pointDirectionCaption(m, i))});
    caption = pointKindCaption(m.loadPMKind[i]);
  } else {
    // Valid names of other controls, such as "iq(1)" or "ch_q(1)", end here without a
    // recalculation.
    return;
  }
  // Shared end of the row buttons: each branch above has stored the new code and left the caption
  // that belongs to it.
  m.ui->apply({setText(W, std::string(control), caption)});
  m.steps.recalculate(m);
}

void checkLoadingBox(Model& m, std::string_view control, bool on) {
  if (control == "check_selfweight") {
    m.includeSelfweight = on ? 1 : 0;
    m.steps.recalculate(m);
    // Self weight redraws the whole window, while a row mark further down is followed by the
    // recalculation alone.
    showLoading(m);
    return;
  }
  const Element e = splitElement(control);
  if (!validElement(e)) return;
  const int16_t mark = on ? kTrue : kFalse;
  if (e.base == "ch_nn")
    m.loadNChecked[e.row] = mark;
  else if (e.base == "ch_q")
    m.loadQChecked[e.row] = mark;
  else if (e.base == "ch_qt")
    m.loadQtChecked[e.row] = mark;
  else if (e.base == "ch_pm")
    m.loadPMChecked[e.row] = mark;
  else
    return;
  m.steps.recalculate(m);
}

void chooseLoadingCoordinates(Model& m, std::string_view option) {
  if (option == "qtxabsolute" || option == "qtxrelative")
    m.qtxRelative = option == "qtxrelative" ? 1 : 0;
  else if (option == "pmxabsolute" || option == "pmxrelative")
    m.pmxRelative = option == "pmxrelative" ? 1 : 0;
  else
    return;
  // No recalculation is needed: the stored positions are in metres and do not change. For L = 5 a
  // load at 2.5 m merely changes from "x(m)" 2.500 to "x/L" 0.500. Skipping the redraw would leave
  // old numbers to be read in the new mode.
  showLoading(m);
}

void chooseLoadingCombinationRule(Model& m, int position) {
  // When the rule is not stored, the window and the results stay as they are.
  if (!storeCombinationRule(m, position)) return;
  m.ui->apply(ruleVisibility(m));
  m.steps.recalculate(m);
  // Filled after the recalculation, so that the list does not show texts from before the new rule.
  fillCombinationList(m);
  showRuleInMainWindow(m);
}

void chooseLoadingPsi(Model& m, int which, int position) {
  // Follows the same order as a change of rule, but leaves the frames and the main window alone
  // because the rule itself stays.
  if (!storePsiChoice(m, which, position)) return;
  m.steps.recalculate(m);
  fillCombinationList(m);
}

bool confirmLoading(Model& m) {
  // The verdict is kept before the recalculation, which has to run whether or not the loads were
  // accepted.
  const bool refused = checkLoads(m) != 0;
  // The check may have moved or removed loads.
  m.steps.recalculate(m);
  if (!refused) return true;
  // Redraws the fields first, as the check may have altered their values, and sets the focus last.
  showLoading(m);
  const TrapezoidalRefusal r = firstTrapezoidalRefusal(m);
  // A refusal can come without a trapezoidal fault; the window then stays open and the focus is
  // not moved.
  if (r.fault != TrapezoidalFault::None) m.ui->apply({setNumber(W, r.field(), Prop::Focus, 1)});
  return false;
}

}  // namespace membrix
