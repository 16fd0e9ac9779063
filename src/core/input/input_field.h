// The one rule every numeric input field of every window follows:
// parse the typed text, check its range, store it, show it again in its
// display pattern, run the field's own follow-up and recalculate.
//
// A window describes its fields once, as a table of InputField rows; the
// windows of the desktop program only route focus and key events here.
// A refused value is never stored: the field shows the stored value again
// and the focus returns to it, so that no other window's recalculation or a
// save can pick up a value the program has just refused.
//
// Where this departs from the plain rule:
// - A field the plain rule left open above (a dimension from its minimum
//   on, a load or end force of any size, the member length, Za) ends at a
//   physical range (physical::): a flat bar 1E+09 mm high or a moment of
//   1E+12 kNm was calculated, and its pages printed the artefacts of single
//   precision ("10000006144", "-4096" at a zero end). Beyond it the field
//   refuses the value with a message in the style of its own (" h <= 10000
//   "), and a project file holding one is refused as incompatible.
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
  // an empty text. Tested after `accepts` and `largest`; a value it refuses
  // is treated as one out of range. Empty: no such rule.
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
  // The end of the field's physical range: a value of a larger magnitude
  // is refused with `largestMessage` (tested after `accepts`). A member
  // calculated with a flat bar 1E+09 mm high or a moment of 1E+12 kNm means
  // nothing, and its numbers print the artefacts of single precision. No
  // message: the field has no such end (its own range, or a text).
  float largest = 0;
  std::string largestMessage = {};
  // How a message names the field beside its window, as a refused project
  // file names a value ("Endforce: My1", "Member data: L"): the caption
  // the window shows beside it (empty: the name its own messages give it,
  // " L >= 0.050 " names L) and, for a field of a frame of the main window,
  // the frame (empty: the form's caption).
  std::string caption = {};
  std::string where = {};
};

// The physical ranges of the fields (magnitudes): generous for any member
// that EN 1993-1-1 designs, far below where single precision shows.
namespace physical {
inline constexpr float kDimension = 10000;   // mm: a dimension of a section or plate
inline constexpr float kLength = 1000;       // m: the member
inline constexpr float kLoad = 1.0e6f;       // kN, kN/m, kNm: a load, an end force or moment
inline constexpr float kLengthFactor = 20;   // a buckling length factor
inline constexpr float kArea = 1.0e8f;       // mm2: 10 m by 10 m
inline constexpr float kSecondMoment = 1.0e15f;  // mm4 (Iy, Iz, It)
inline constexpr float kModulus = 1.0e12f;   // mm3 (Wel, Wpl)
inline constexpr float kWarping = 1.0e22f;   // mm6 (Iw)
inline constexpr float kElasticModulus = 1.0e6f;  // MPa
inline constexpr float kWindSpeed = 100;     // m/s
inline constexpr float kHeight = 1000;       // m: above the ground
}  // namespace physical

// The field with the end of its physical range, named in the message as its
// window captions the field, with the unit the field is typed in after the
// number, as the program's own range messages write one (" vb >= 5 m/s "):
// " h <= 10000 mm ", " L <= 1000 m "; no unit for a plain number (a
// buckling length factor). The message of its lower bound (`message`)
// takes the unit after its number too: " tw >= 0.1 mm ", " Iy >= 1000
// mm4 ", " 1000 MPa <= E-modulus ".
InputField upTo(InputField field, float largest, std::string_view symbol,
                std::string_view unit = {});
// The same, the field named as its own message names it (its first word
// that begins with a letter: " h >= 20 " gives h, " 0 <= c <= b1/2 " c).
struct Unit {
  std::string_view text;
};
InputField upTo(InputField field, float largest, Unit unit);
// The same for a field of either sign (a load):
// " -1000000 <= N <= 1000000 kN ".
InputField eitherSignUpTo(InputField field, float largest, std::string_view symbol,
                          std::string_view unit);

// The message of a position along the member typed in metres, its upper
// bound the member length as the length field shows it: " 0 < x <= 5.000
// m " for the symbol "x" and L = 5 (the fields take 0 as well).
std::string positionInMetresMessage(const Model& m, std::string_view symbol);

// A window's fields: the name of the window and its rows, and the window's
// caption, by which a message names it.
struct InputForm {
  std::string window;
  std::vector<InputField> fields;
  std::string caption = {};
  const InputField* find(std::string_view control) const;
};

// The field as a message names it: "<window or frame>: <field>",
// "Endforce: My1", "Member data: L", "HEA: h", as a refused project file
// names the value the field sets.
std::string shownFieldName(const InputForm& form, const InputField& field);

// The message of a text that is no number: the program's own text "Input
// string mismatch " and, on a line of its own, the field with the text
// typed in printable form: "Input string mismatch \nEndforce: My1 =
// \"5 kNm\" is not a number."
std::string mismatchMessage(const InputForm& form, const InputField& field,
                            std::string_view typed);

// A form built once: a form's fields, bounds and messages do not change
// while the program runs, and a run shows its section window's fields at
// every recalculation. `Make` takes nothing, so it reads nothing that could.
template <InputForm (*Make)()>
const InputForm& formOnce() {
  static const InputForm form = Make();
  return form;
}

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

}  // namespace membrix
