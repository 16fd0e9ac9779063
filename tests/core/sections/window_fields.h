// A fixture for the tests that type into the fields of the section
// windows: a started model on a recording Ui, a field left with a typed
// text, and the check of a refused or accepted value.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "input/input_field.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix::test {

class WindowFieldTest : public ::testing::Test {
 protected:
  // Leaves a field of `form` with the typed text.
  FieldResult leave(const InputForm& form, const char* control, const char* text) {
    const InputField* f = form.find(control);
    EXPECT_NE(f, nullptr) << control;
    return f ? leaveField(*m, form, *f, text) : FieldResult{};
  }

  // Types `text` into `control` of `form` on the model as it stands. A
  // refused value (a `message`) shows that message alone, as an
  // exclamation, and leaves every typed value (`typed`) as it was; an
  // accepted one (message "") shows nothing, is stored, and the section
  // `sectionType` calculates with it.
  template <class Typed>
  void expectTyped(const InputForm& form, const char* control, const char* text,
                   const char* message, int16_t sectionType, Typed typed) {
    const auto before = typed(*m);
    ui.clear();
    const FieldResult r = leave(form, control, text);
    if (*message) {
      EXPECT_EQ(r.outcome, FieldOutcome::Refused);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, message);
      EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
      EXPECT_EQ(typed(*m), before);
    } else {
      EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
      EXPECT_TRUE(ui.messages.empty());
      const InputField* f = form.find(control);
      ASSERT_NE(f, nullptr) << control;
      EXPECT_FLOAT_EQ(static_cast<float>(f->get(*m)), std::stof(text));
      m->sectionType = sectionType;
      recalculate(*m);
      EXPECT_EQ(m->calcErrorText, "") << "an accepted set calculates";
    }
  }

  // A user who types into a section window has it open.
  RecordingUi ui = everyWindow();
  std::unique_ptr<Model> m = startedModel(&ui);

 private:
  static RecordingUi everyWindow() {
    RecordingUi u;
    u.everyWindowLoaded = true;
    return u;
  }
};

}  // namespace membrix::test
