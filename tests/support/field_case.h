// One text typed into one input field and what must come of it, for the
// tables of cases of the input windows: the outcome, the value stored
// afterwards (the old one after a refusal), the field's text afterwards and
// the message shown ("" for none).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "input/input_field.h"
#include "model/model.h"
#include "support/recording_ui.h"

namespace membrix::test {

struct FieldCase {
  const char* control;
  const char* typed;
  FieldOutcome outcome;
  double stored;        // the field's value afterwards, in its own unit
  const char* shown;    // the field's text afterwards; "" leaves it unchecked
  const char* message;  // "" for none
};

inline std::ostream& operator<<(std::ostream& os, const FieldCase& c) {
  return os << c.control << " <- \"" << c.typed << "\"";
}

// A test name of the field and the typed text: il_0p049, ispring_m1,
// icp2_empty.
inline std::string fieldCaseName(const std::string& control, const std::string& typed) {
  std::string name;
  for (char c : control)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  name += "_";
  if (typed.empty()) return name + "empty";
  for (char c : typed)
    name += c == '.' ? 'p' : c == '-' ? 'm' : std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

inline std::string fieldCaseTestName(const ::testing::TestParamInfo<FieldCase>& info) {
  return fieldCaseName(info.param.control, info.param.typed);
}

// Leaves the field of `form` with the typed text (calcError set before, so
// that a recalculation shows) and checks every part of the case: an
// accepted value is stored, shown and recalculated; a refused one shows its
// message (an exclamation with OK) and runs no recalculation.
inline void checkTypedField(Model& m, const RecordingUi& ui, const InputForm& form,
                            const FieldCase& c) {
  const InputField* field = form.find(c.control);
  ASSERT_NE(field, nullptr) << c.control;
  m.calcError = kTrue;
  const std::size_t messagesBefore = ui.messages.size();
  const FieldResult r = leaveField(m, form, *field, c.typed);
  EXPECT_EQ(r.outcome, c.outcome);
  // Stored values compare in single precision, as the model keeps them.
  EXPECT_FLOAT_EQ(static_cast<float>(field->get(m)), static_cast<float>(c.stored));
  if (*c.shown) {
    // A refusal returns the text for the window to apply; an accepted value
    // has been applied already.
    std::string shown = ui.text(form.window, c.control);
    for (const auto& u : r.updates)
      if (u.control == c.control && u.prop == Prop::Text) shown = u.text;
    EXPECT_EQ(shown, c.shown);
  }
  if (*c.message) {
    ASSERT_EQ(ui.messages.size(), messagesBefore + 1);
    EXPECT_EQ(ui.messages.back().text, c.message);
    EXPECT_EQ(ui.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.messages.back().buttons, MessageButtons::Ok);
    EXPECT_EQ(m.calcError, kTrue) << "a refused value never recalculates";
  } else {
    EXPECT_EQ(ui.messages.size(), messagesBefore);
    EXPECT_EQ(m.calcError, 0) << "recalculated";
  }
}

}  // namespace membrix::test
