#include "input/calc_points_input.h"

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kCalcPointsWindow;

ControlUpdate flag(const std::string& control, Prop prop, bool on) {
  return setNumber(W, control, prop, on ? 1 : 0);
}

bool relative(const Model& m) { return m.cpRelative != 0; }

// The count the window works with: 1, 2, or any other value as 3.
int shownCount(const Model& m) {
  return m.charPointCount == 1 || m.charPointCount == 2 ? m.charPointCount : 3;
}

InputField pointField(int i) {
  InputField f;
  f.control = calcPointField(i);
  f.get = [i](const Model& m) {
    const double x = at(m.charPointX, i);
    return relative(m) ? x / m.L : x;
  };
  f.set = [i](Model& m, double v) {
    const float typed = static_cast<float>(v);
    at(m.charPointX, i) = relative(m) ? m.L * typed : typed;
  };
  f.pattern = "#0.000";
  f.caption = "CP" + std::to_string(i);  // as the window captions the row
  // The range and its message depend on the coordinate mode.
  f.relation = [](const Model& m, float v) -> std::string {
    if (relative(m)) return v >= 0.0f && v <= 1.0f ? "" : kPointRelativeMessage;
    return v >= 0.0f && v <= m.L ? "" : positionInMetresMessage(m, "x");
  };
  f.next = [i](const Model& m) {
    if (i == 3) return calcPointField(1);
    return i < shownCount(m) ? calcPointField(i + 1) : std::string("ok");
  };
  return f;
}

InputForm buildForm() {
  InputForm f{W, {}, kCalcPointsCaption};
  for (int i = 1; i <= 3; ++i) f.fields.push_back(pointField(i));
  return f;
}

}  // namespace

std::string calcPointField(int i) { return "icp(" + std::to_string(i) + ")"; }

const InputForm& calcPointsForm() {
  static const InputForm form = buildForm();
  return form;
}

ControlUpdates calcPointsUpdates(const Model& m) {
  ControlUpdates u;
  if (m.calcPointMode == 0 || m.calcPointMode == 1) {
    const bool characteristic = m.calcPointMode == 1;
    u.push_back(flag("fr_cp", Prop::Visible, characteristic));
    u.push_back(flag(characteristic ? "cp_1" : "cp_0", Prop::Checked, true));
  }
  u.push_back(flag(relative(m) ? "cprelative" : "cpabsolute", Prop::Checked, true));
  const InputForm& form = calcPointsForm();
  for (const auto& field : form.fields) u.push_back(showField(m, form, field));
  const int count = shownCount(m);
  u.push_back(flag("no_cp" + std::to_string(count), Prop::Checked, true));
  u.push_back(flag(calcPointField(1), Prop::Visible, true));
  u.push_back(flag(calcPointField(2), Prop::Visible, count >= 2));
  u.push_back(flag(calcPointField(3), Prop::Visible, count >= 3));
  return u;
}

void showCalcPoints(Model& m) { m.ui->apply(calcPointsUpdates(m)); }

void chooseCalcPointMode(Model& m, int16_t mode) {
  if (mode != 0 && mode != 1) return;
  m.calcPointMode = mode;
  showCalcPoints(m);
  m.steps.recalculate(m);
}

void chooseCharPointCount(Model& m, int16_t count) {
  if (count < 1 || count > 3) return;
  m.charPointCount = count;
  showCalcPoints(m);
  m.steps.recalculate(m);
}

void chooseCoordinateMode(Model& m, int16_t relativeMode) {
  if (relativeMode != 0 && relativeMode != 1) return;
  m.cpRelative = relativeMode;
  showCalcPoints(m);
}

}  // namespace membrix
