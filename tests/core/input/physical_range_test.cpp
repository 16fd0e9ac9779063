// Every numeric field of every window ends at a physical range: a value far
// beyond what a member can have (a flat bar 1E+09 mm high, a moment of
// 1E+12 kNm) is refused with the field's message and never stored, so that
// no run calculates it and no page prints its single-precision artefacts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number_input.h"
#include "input/calc_points_input.h"
#include "input/end_support.h"
#include "input/endforce_form.h"
#include "input/input_field.h"
#include "input/loading_form.h"
#include "input/setup_form.h"
#include "input/vipping_input.h"
#include "input/vortex_window.h"
#include "main/main_form.h"
#include "model/model.h"
#include "run/section_dispatch.h"
#include "sections/shared/section_windows.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A window's form and the family it belongs to (0: any).
struct WindowForm {
  InputForm form;
  int16_t sectionType;
};

std::vector<WindowForm> everyForm() {
  std::vector<WindowForm> forms = {
      {mainInputForm(), 0},  {loadingInputForm(), 0}, {endforceInputForm(), 0},
      {setupInputForm(), 0}, {vippingForm(), 0},      {endSupportForm(), 0},
      {calcPointsForm(), 0}, {vortexForm(), section::Tube}};
  for (const SectionWindowDescription* d : sectionWindowDescriptions())
    if (d->inputs) forms.push_back({sectionInputForm(*d), d->sectionType});
  return forms;
}

// 1E+30 and -1E+30 in every numeric field: refused (out of range, also
// beyond a whole-number field's 16 bits), with a message, and the stored
// value unchanged. So are the numbers too large for single precision
// (1e308) and for double (1e400): numbers out of the field's range, refused
// with a range message, not as text that is no number.
TEST(PhysicalRange, EveryNumericFieldRefusesAnAbsurdValue) {
  int fields = 0;
  for (const WindowForm& w : everyForm()) {
    for (const InputField& field : w.form.fields) {
      if (field.storeText) continue;
      for (const char* typed : {"1E+30", "-1E+30", "1e308", "-1e308", "1e400", "-1e400"}) {
        SCOPED_TRACE(w.form.window + "." + field.control + " " + typed);
        test::RecordingUi ui;
        auto m = test::startedModel(&ui);
        if (w.sectionType != 0) m->sectionType = w.sectionType;
        const double before = field.get(*m);
        const FieldResult r = leaveField(*m, w.form, field, typed);
        EXPECT_EQ(r.outcome, FieldOutcome::Refused);
        EXPECT_EQ(field.get(*m), before);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text.find(kInputMismatch), std::string::npos)
            << ui.messages[0].text;
      }
      ++fields;
    }
  }
  EXPECT_GT(fields, 100) << "every window's fields were tried";
}

// The end of the range is accepted, the next value beyond it refused, and
// the message names the field as its window does.
struct RangeCase {
  const char* window;
  const char* control;
  int16_t sectionType;
  const char* atTheEnd;
  const char* beyond;
  const char* message;
};

const InputForm* formOf(const std::vector<WindowForm>& forms, const std::string& window) {
  for (const WindowForm& w : forms)
    if (w.form.window == window) return &w.form;
  return nullptr;
}

TEST(PhysicalRange, TheEndIsAcceptedAndTheFieldNamedBeyondIt) {
  const std::vector<WindowForm> forms = everyForm();
  for (const RangeCase& c : {
           RangeCase{"p28", "isth", section::Flatbar, "10000", "1E+09", " h <= 10000 mm "},
           RangeCase{"p26", "isttf1", section::Tee, "100", "10001", " tf1 <= 10000 mm "},
           RangeCase{"p41", "istiw", section::General, "1E+22", "1.1E+22", " Iw <= 1E+22 mm6 "},
           // The general profile names its area as its row does: Ax, not A.
           RangeCase{"p41", "istax", section::General, "1E+08", "1.1E+08",
                     " Ax <= 100000000 mm2 "},
           RangeCase{"endforce", "imy1", section::HEA, "-1000000", "1E+12",
                     " -1000000 <= My1 <= 1000000 kNm "},
           RangeCase{"Loading", "iq(1)", section::HEA, "1000000", "-1000001",
                     " -1000000 <= q <= 1000000 kN/m "},
           RangeCase{"membrix", "il", section::HEA, "1000", "1000.1", " L <= 1000 m "},
           RangeCase{"membrix", "ibly", section::HEA, "20", "21",
                     " Buckling length factor Y-axis <= 20 "},
           RangeCase{"vipping", "iza", section::HEA, "-10000", "10001",
                     " -10000 <= Za <= 10000 mm "},
           RangeCase{"frmVortex", "ivb", section::Tube, "100", "101", " vb <= 100 m/s "},
       }) {
    SCOPED_TRACE(std::string(c.window) + "." + c.control);
    const InputForm* form = formOf(forms, c.window);
    ASSERT_NE(form, nullptr);
    const InputField* field = form->find(c.control);
    ASSERT_NE(field, nullptr);
    test::RecordingUi ui;
    auto m = test::startedModel(&ui);
    m->sectionType = c.sectionType;
    EXPECT_EQ(leaveField(*m, *form, *field, c.atTheEnd).outcome, FieldOutcome::Accepted);
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    const double stored = field->get(*m);
    EXPECT_EQ(leaveField(*m, *form, *field, c.beyond).outcome, FieldOutcome::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(field->get(*m), stored);
  }
}

// A number too large for the field's single precision is out of its range:
// the message says the range, as it does for 1E+09, whatever the sign and
// however far beyond double the number is. "inf" and "nan" are no numbers.
TEST(PhysicalRange, ANumberBeyondSinglePrecisionGetsTheFieldsRange) {
  struct Case {
    const char* window;
    const char* control;
    const char* typed;
    const char* message;
  };
  const std::vector<WindowForm> forms = everyForm();
  for (const Case& c : {
           Case{"membrix", "il", "1e9", " L <= 1000 m "},
           Case{"membrix", "il", "1e308", " L <= 1000 m "},
           Case{"membrix", "il", "1e400", " L <= 1000 m "},
           // Below the field's least value: its lower bound.
           Case{"membrix", "il", "-1e308", " L >= 0.050 m "},
           Case{"endforce", "ine", "1e308", " -1000000 <= N <= 1000000 kN "},
           Case{"endforce", "ine", "-1e308", " -1000000 <= N <= 1000000 kN "},
           Case{"Loading", "inn(1)", "1e308", " -1000000 <= N <= 1000000 kN "},
           // L = 5 m: a point lies on the member.
           Case{"chpoints", "icp(1)", "1e308", " 0 < x <= 5.000 m "},
           Case{"chpoints", "icp(2)", "-1e400", " 0 < x <= 5.000 m "},
           Case{"membrix", "il", "inf", "Input string mismatch \nMember data: L = \"inf\" is not a number."},
           Case{"membrix", "il", "nan", "Input string mismatch \nMember data: L = \"nan\" is not a number."},
       }) {
    SCOPED_TRACE(std::string(c.window) + "." + c.control + " " + c.typed);
    const InputForm* form = formOf(forms, c.window);
    ASSERT_NE(form, nullptr);
    const InputField* field = form->find(c.control);
    ASSERT_NE(field, nullptr);
    test::RecordingUi ui;
    auto m = test::startedModel(&ui);
    m->sectionType = section::HEA;
    m->L = 5;
    m->cpRelative = 0;  // the points typed in metres
    const double before = field->get(*m);
    leaveField(*m, *form, *field, c.typed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(field->get(*m), before);
  }
}

// Text that is no number, in every numeric field of every window: refused
// with the program's own text "Input string mismatch " and, on a line of
// its own, the field named as a refused project file names the value it
// sets: the window (the frame of the main window) and the field's caption
// there, then the text typed. Nothing is stored.
TEST(FieldNames, AMismatchNamesTheWindowAndTheField) {
  const std::string prefix = "Input string mismatch \n";
  const std::string suffix = " = \"2 m\" is not a number.";
  std::map<std::string, std::string> named;  // "window.control" -> its name
  for (const WindowForm& w : everyForm()) {
    for (const InputField& field : w.form.fields) {
      if (field.storeText) continue;
      SCOPED_TRACE(w.form.window + "." + field.control);
      test::RecordingUi ui;
      auto m = test::startedModel(&ui);
      if (w.sectionType != 0) m->sectionType = w.sectionType;
      const double before = field.get(*m);
      EXPECT_EQ(leaveField(*m, w.form, field, "2 m").outcome, FieldOutcome::Mismatch);
      EXPECT_EQ(field.get(*m), before);
      ASSERT_EQ(ui.messages.size(), 1u);
      const std::string& text = ui.messages[0].text;
      ASSERT_TRUE(text.starts_with(prefix) && text.ends_with(suffix)) << text;
      const std::string name = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
      const std::size_t colon = name.find(": ");
      ASSERT_NE(colon, std::string::npos) << name;
      EXPECT_GT(colon, 0u) << name;
      EXPECT_GT(name.size(), colon + 2) << name;
      EXPECT_EQ(name.find(field.control), std::string::npos)
          << name << ": the program's own name of the control";
      named[w.form.window + "." + field.control] = name;
    }
  }
  // As the windows caption them, and as a refused project file names them.
  for (const auto& [field, name] : std::map<std::string, std::string>{
           {"membrix.il", "Member data: L"},
           {"membrix.ibly", "Column data: Buckling length factor Y-axis"},
           {"endforce.imy1", "Endforce: My1"},
           {"endforce.ine", "Endforce: N"},
           {"Loading.iq(2)", "Loading: q-load q, row 2"},
           {"Loading.iqtx1(3)", "Loading: Trapezoidal load x of q1, row 3"},
           {"Loading.ipmx(8)", "Loading: P/M-load x, row 8"},
           {"chpoints.icp(2)", "Section Control - calculation points: CP2"},
           {"vipping.ic1", "Lateral Torsional Buckling parameters: C1"},
           {"vipping.iza", "Lateral Torsional Buckling parameters: Za"},
           {"endstiff.iweba", "End Supports/Web stiffener: a"},
           {"frmVortex.ivb", "Vortex shedding: vb"},
           {"setup.ifyk", "Setup: fyk"},
           {"p21.isth", "I - double symetric: h"},  // the window's own caption
           {"p28.isth", "Flatbar: h"},
           {"p41.istax", "General profile (welded): Ax"},
           {"p31.istd", "Tube: d"},
       }) {
    ASSERT_TRUE(named.contains(field)) << field;
    EXPECT_EQ(named.at(field), name) << field;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
