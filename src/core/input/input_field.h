// The one rule every numeric input field of every window follows:
// parse the typed text, check its range, store it, show it again in its
// display pattern, run the field's own follow-up and recalculate.
//
// A window describes its fields once, as a table of InputField rows; the
// windows of the desktop program only route focus and key events here.
// A refused value is never stored: the field shows the stored value again
// and the focus returns to it, so that no other window's recalculation or a
// save can pick up a value the program has just refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ui.h"

namespace membrix {

struct Model;

struct InputField {
  std::string control;  // objectName of the field
  // The stored value, and how a new value is stored.
  std::function<double(const Model&)> get;
  std::function<void(Model&, double)> set;
  std::string pattern;  // display pattern, e.g. "#0.000"
  // The range test on the value as it would be stored (single precision
  // where the model holds a float). Empty: every number is accepted.
  std::function<bool(const Model&, float)> accepts;
  std::string message;  // message of a refused value, e.g. " L >= 0.050 "
  // Runs after an accepted value is stored, before the recalculation.
  std::function<void(Model&)> onAccept;
  // Runs after the recalculation (settings that depend on results).
  std::function<void(Model&)> afterRecalculate;
  bool recalculates = true;
  // Rounds the typed value to a whole 16-bit number (halves to even).
  bool wholeNumber = false;
  // Enter moves the focus to this control (a function of the model when
  // the next field depends on the state). Empty: Enter does nothing.
  std::function<std::string(const Model&)> next;
  // A rule that relates the value to other stored values (a flange thinner
  // than half the height ...): the message of the rule the value breaks, or
  // an empty text. Tested after `accepts`; a value it refuses is treated as
  // one out of range. Empty: no such rule.
  std::function<std::string(const Model&, float)> relation;
  // Further updates when the field is entered (e.g. the picture of a button
  // that shows what is being typed).
  ControlUpdates onEnter;
  // A text field (a name, not a number) has these in place of get and set:
  // the stored text, how a new text is stored, and why a text cannot be
  // stored ("" when it can). The text is taken as typed; a refused text is
  // not stored and the field shows the stored one again.
  std::function<std::string(const Model&)> text = {};
  std::function<void(Model&, std::string_view)> storeText = {};
  std::function<std::string(std::string_view)> textProblem = {};
};

// A window's fields: the name of the window and its rows.
struct InputForm {
  std::string window;
  std::vector<InputField> fields;
  const InputField* find(std::string_view control) const;
};

// Background colours of a field: green while it has the focus, white after
// an accepted value.
inline constexpr uint32_t kFieldFocusColor = 0x00FF00;  // RGB(0, 255, 0)
inline constexpr uint32_t kFieldNormalColor = 0xFFFFFF;

enum class FieldOutcome { Accepted, Refused, Mismatch, Unchanged };

// What leaving a field did: the outcome and the updates the window applies
// (the field's new text and colour, the focus back on a refusal). The message
// box has already been shown through m.ui when the value was refused.
struct FieldResult {
  FieldOutcome outcome = FieldOutcome::Unchanged;
  ControlUpdates updates;
};

// A numeric field of a 32-bit value of the model with a lower limit (a
// value equal to it is accepted, compared in single precision), the
// message of a value below it, and the field that Enter moves to.
InputField minimumField(std::string control, float Model::*value, std::string pattern,
                        float minimum, std::string message, std::string next);
// The same for a 64-bit field that holds a 32-bit value (a new value is
// stored rounded to single precision, as the project file reads it).
InputField minimumField(std::string control, double Model::*value, std::string pattern,
                        float minimum, std::string message, std::string next);

// The field's text shown again from the model.
ControlUpdate showField(const Model& m, const InputForm& form,
                        const InputField& field);
// All fields of a form shown from the model.
ControlUpdates showFields(const Model& m, const InputForm& form);

// Entering a field: the field's own entry updates, then green and the whole
// text selected.
ControlUpdates enterField(const InputForm& form, const InputField& field);

// Leaving a field with its typed text.
FieldResult leaveField(Model& m, const InputForm& form,
                       const InputField& field, std::string_view text);

// Enter in a field: the control that takes the focus ("" for none).
std::string nextField(const Model& m, const InputField& field);

// Rounds to the nearest whole number, a half to the nearest even number
// (50.5 -> 50, 51.5 -> 52), as the 16-bit fields store them.
double roundHalfEven(double v);

}  // namespace membrix
