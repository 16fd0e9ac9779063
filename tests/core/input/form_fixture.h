// A fixture for the tests of an input window's engine: a started model (the
// shipped settings: recommended values "EU", S355, E = 210000 MPa, rule
// 6.10, class 2, psi 0.7 for both, limits L/300; the new project's member
// and loads) on a recording Ui. calcError is set before each step so that a
// recalculation, which clears it first, shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/input_field.h"
#include "model/model.h"
#include "support/input_test.h"

namespace membrix::test {

class FormTest : public InputTest {
 protected:
  explicit FormTest(const InputForm& form) : form_(form) {}
  // Leaves a field of the form with the typed text.
  FieldResult leave(const std::string& control, const std::string& text) {
    const InputField* field = form_.find(control);
    EXPECT_NE(field, nullptr) << control;
    return field ? leaveField(*m_, form_, *field, text) : FieldResult{};
  }
  // The last text or number written to a control of the form's window.
  std::string text(const std::string& control) const { return ui_.text(form_.window, control); }
  double number(const std::string& control, Prop prop) const {
    return number(form_.window, control, prop);
  }
  double number(const std::string& window, const std::string& control, Prop prop) const {
    auto u = ui_.last(window, control, prop);
    return u ? u->number : -999;
  }

  const InputForm& form_;
};

}  // namespace membrix::test
