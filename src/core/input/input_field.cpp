#include "input/input_field.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/number_format.h"
#include "base/number_input.h"
#include "base/sequential_file.h"
#include "model/model.h"

namespace membrix {

const InputField* InputForm::find(std::string_view control) const {
  for (const auto& f : fields)
    if (f.control == control) return &f;
  return nullptr;
}

namespace {

// A field of a 32-bit value, held in a float or a double of the model.
template <class T>
InputField minimumFieldOf(std::string control, T Model::*value, std::string pattern,
                          float minimum, std::string message, std::string next) {
  InputField f;
  f.control = std::move(control);
  f.get = [value](const Model& m) -> double { return m.*value; };
  f.set = [value](Model& m, double v) { m.*value = static_cast<float>(v); };
  f.pattern = std::move(pattern);
  f.accepts = [minimum](const Model&, float v) { return v >= minimum; };
  f.message = std::move(message);
  f.next = [next = std::move(next)](const Model&) { return next; };
  return f;
}

}  // namespace

InputField minimumField(std::string control, float Model::*value, std::string pattern,
                        float minimum, std::string message, std::string next) {
  return minimumFieldOf(std::move(control), value, std::move(pattern), minimum,
                        std::move(message), std::move(next));
}

InputField minimumField(std::string control, double Model::*value, std::string pattern,
                        float minimum, std::string message, std::string next) {
  return minimumFieldOf(std::move(control), value, std::move(pattern), minimum,
                        std::move(message), std::move(next));
}

namespace {

// The end of a range in a message: a whole number (1E+06 as 1000000), a
// larger one in the scientific form the property fields show (1E+15).
std::string rangeEnd(float v) {
  char text[32];
  std::snprintf(text, sizeof text, v < 1e9f ? "%.0f" : "%.0E", static_cast<double>(v));
  return text;
}

bool isNumber(std::string_view word) {
  if (word.empty()) return false;
  const std::string w(word);
  char* end = nullptr;
  std::strtod(w.c_str(), &end);
  return end == w.c_str() + w.size() && std::isdigit(static_cast<unsigned char>(w.back()));
}

// The lower bound's message with the unit its field is typed in after its
// number, as the message of the range's end writes it (the plain messages
// gave a lower bound without one: " tw >= 0.1 ", " Iy >= 1000 "): " h >=
// 20 " becomes " h >= 20 mm ", " 1000 < Wply " " 1000 mm3 < Wply ". The
// number is the message's last word where that is one (the bound after
// the symbol), else its first (the bound before it). A message that names
// the unit already, or whose bound is no plain number (a share in %, a
// bound of another dimension, " c <= b1/2 "), stays as it is.
std::string boundWithUnit(const std::string& message, std::string_view unit) {
  struct Word {
    std::size_t at, size;
  };
  std::vector<Word> words;
  for (std::size_t i = 0; i < message.size();) {
    const std::size_t start = message.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(message.find(' ', start), message.size());
    words.push_back({start, end - start});
    i = end;
  }
  auto text = [&](const Word& w) { return std::string_view(message).substr(w.at, w.size); };
  if (words.size() < 3) return message;
  for (const Word& w : words)
    if (text(w) == unit) return message;
  const Word* bound = isNumber(text(words.back()))    ? &words.back()
                      : isNumber(text(words.front())) ? &words.front()
                                                      : nullptr;
  if (!bound) return message;
  std::string out = message;
  out.insert(bound->at + bound->size, " " + std::string(unit));
  return out;
}

// The name a field's own message gives it: its first word that begins with
// a letter and is no unit after a number (" h >= 20 " h, " 0 <= c <= b1/2 "
// c, " 100 mm < a < L " a); "" for none.
std::string symbolOf(const std::string& message) {
  std::size_t i = 0;
  bool afterNumber = false;
  while (i < message.size()) {
    const std::size_t end = std::min(message.find(' ', i), message.size());
    if (end > i) {
      const std::string_view word = std::string_view(message).substr(i, end - i);
      if (std::isalpha(static_cast<unsigned char>(word.front())) && !afterNumber)
        return std::string(word);
      afterNumber = isNumber(word);
    }
    i = end + 1;
  }
  return {};
}

}  // namespace

std::string shownFieldName(const InputForm& form, const InputField& field) {
  std::string name = field.caption;
  if (name.empty()) name = symbolOf(field.message);
  if (name.empty()) name = symbolOf(field.largestMessage);
  if (name.empty()) name = field.control;
  const std::string& where = field.where.empty() ? form.caption : field.where;
  return where.empty() ? name : where + ": " + name;
}

std::string mismatchMessage(const InputForm& form, const InputField& field,
                            std::string_view typed) {
  return std::string(kInputMismatch) + "\n" + shownFieldName(form, field) + " = \"" +
         seq::printableExcerpt(typed) + "\" is not a number.";
}

std::string positionInMetresMessage(const Model& m, std::string_view symbol) {
  return " 0 < " + std::string(symbol) + " <= " + fmt(m, m.L, "#0.000") + " m ";
}

InputField upTo(InputField field, float largest, std::string_view symbol,
                std::string_view unit) {
  if (!unit.empty()) field.message = boundWithUnit(field.message, unit);
  field.largest = largest;
  field.largestMessage = " " + std::string(symbol) + " <= " + rangeEnd(largest) +
                         (unit.empty() ? "" : " " + std::string(unit)) + " ";
  return field;
}

InputField upTo(InputField field, float largest, Unit unit) {
  const std::string symbol = symbolOf(field.message);
  return upTo(std::move(field), largest, symbol, unit.text);
}

InputField eitherSignUpTo(InputField field, float largest, std::string_view symbol,
                          std::string_view unit) {
  field.largest = largest;
  field.largestMessage = " -" + rangeEnd(largest) + " <= " + std::string(symbol) +
                         " <= " + rangeEnd(largest) +
                         (unit.empty() ? "" : " " + std::string(unit)) + " ";
  return field;
}

ControlUpdate showField(const Model& m, const InputForm& form,
                        const InputField& field) {
  if (field.text) return setText(form.window, field.control, field.text(m));
  return setText(form.window, field.control,
                 fmt(m, field.get(m), field.pattern));
}

ControlUpdates showFields(const Model& m, const InputForm& form) {
  ControlUpdates u;
  for (const auto& f : form.fields) u.push_back(showField(m, form, f));
  return u;
}

ControlUpdates enterField(const InputForm& form, const InputField& field) {
  ControlUpdates u = field.onEnter;
  u.push_back(setNumber(form.window, field.control, Prop::BackColor, kFieldFocusColor));
  u.push_back(setNumber(form.window, field.control, Prop::Focus, 1));
  return u;
}

namespace {

// The field's text shown again, white, and what the window applies.
FieldResult accepted(Model& m, const InputForm& form, const InputField& field) {
  FieldResult r;
  r.outcome = FieldOutcome::Accepted;
  r.updates.push_back(showField(m, form, field));
  r.updates.push_back(
      setNumber(form.window, field.control, Prop::BackColor, kFieldNormalColor));
  return r;
}

// The stored value shown again, the message, the focus back to the field.
FieldResult refused(Model& m, const InputForm& form, const InputField& field,
                    FieldOutcome outcome, const std::string& message) {
  FieldResult r;
  r.outcome = outcome;
  r.updates.push_back(showField(m, form, field));
  m.ui->message(message, MessageIcon::Exclamation, MessageButtons::Ok);
  r.updates.push_back(setNumber(form.window, field.control, Prop::Focus, 1));
  return r;
}

FieldResult leaveTextField(Model& m, const InputForm& form, const InputField& field,
                           std::string_view text) {
  const std::string problem = field.textProblem ? field.textProblem(text) : std::string();
  if (!problem.empty()) return refused(m, form, field, FieldOutcome::Refused, problem);
  field.storeText(m, text);
  if (field.onAccept) field.onAccept(m);
  FieldResult r = accepted(m, form, field);
  if (field.recalculates) {
    m.ui->apply(r.updates);
    r.updates.clear();
    m.steps.recalculate(m);
  }
  return r;
}

}  // namespace

FieldResult leaveField(Model& m, const InputForm& form,
                       const InputField& field, std::string_view text) {
  if (field.storeText) return leaveTextField(m, form, field, text);
  // A number too large for single precision comes as infinity of its sign:
  // a number out of the field's range, which the field's range rule below
  // refuses with its message (" L <= 1000 m "), as it refuses 1E+09.
  float value = 0;
  try {
    value = parseNumber(text);
  } catch (const InputMismatch&) {
    return refused(m, form, field, FieldOutcome::Mismatch, mismatchMessage(form, field, text));
  }
  // A whole-number field takes the nearest 16-bit number; a number beyond
  // 16 bits is out of the field's range, and its range rule refuses it.
  bool beyond16Bits = false;
  if (field.wholeNumber) {
    const std::optional<int16_t> w = seq::toInt16(value);
    beyond16Bits = !w;
    if (w) value = static_cast<float>(*w);
  }

  if (field.accepts && !field.accepts(m, value))
    return refused(m, form, field, FieldOutcome::Refused, field.message);
  if (beyond16Bits)
    return refused(m, form, field, FieldOutcome::Refused,
                   " -32768 <= " + shownFieldName({}, field) + " <= 32767 ");
  if (!field.largestMessage.empty() && !(std::fabs(value) <= field.largest))
    return refused(m, form, field, FieldOutcome::Refused, field.largestMessage);
  if (field.relation) {
    const std::string broken = field.relation(m, value);
    if (!broken.empty()) return refused(m, form, field, FieldOutcome::Refused, broken);
  }

  field.set(m, value);
  if (field.onAccept) field.onAccept(m);
  FieldResult r = accepted(m, form, field);
  // The field's text and colour reach the window before the recalculation
  // writes its results.
  m.ui->apply(r.updates);
  r.updates.clear();
  if (field.recalculates) m.steps.recalculate(m);
  if (field.afterRecalculate) field.afterRecalculate(m);
  return r;
}

std::string nextField(const Model& m, const InputField& field) {
  return field.next ? field.next(m) : std::string();
}

}  // namespace membrix
