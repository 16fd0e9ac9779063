#include "input/end_support.h"

#include "base/number_format.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kEndSupportWindow;

ControlUpdate flag(const char* control, Prop prop, bool on) {
  return setNumber(W, control, prop, on ? 1 : 0);
}

// The spacing field and its two labels.
void showSpacing(ControlUpdates& u, bool shown) {
  for (const char* c : {"iweba", "web_a", "webamm"})
    u.push_back(flag(c, Prop::Visible, shown));
}

InputForm buildForm() {
  InputForm f{W, {}, kEndSupportCaption};
  InputField a;
  a.control = "iweba";
  a.get = [](const Model& m) { return m.aStiffener; };
  a.set = [](Model& m, double v) { m.aStiffener = static_cast<float>(v); };
  a.pattern = "#0";
  a.accepts = [](const Model& m, float v) {
    const float length = m.L * 1000.0f;
    return v >= 100.0f && v <= length;
  };
  a.message = kStiffenerSpacingMessage;
  a.next = [](const Model&) { return std::string("cwebstiff1"); };
  f.fields.push_back(std::move(a));
  return f;
}

}  // namespace

const InputForm& endSupportForm() {
  static const InputForm form = buildForm();
  return form;
}

ControlUpdates endSupportUpdates(const Model& m) {
  ControlUpdates u;
  u.push_back(flag(m.endPost == 0 ? "oendstiff0" : "oendstiff1", Prop::Checked, true));
  const bool stiffened = m.webStiffeners != 0;
  u.push_back(flag(stiffened ? "cwebstiff1" : "cwebstiff0", Prop::Checked, true));
  showSpacing(u, stiffened);
  u.push_back(setText(W, "iweba", fmt(m, m.aStiffener, "#00")));
  return u;
}

void chooseEndPost(Model& m, int16_t endPost) {
  m.endPost = endPost == 0 ? 0 : 1;
  m.steps.recalculate(m);
}

void chooseWebStiffeners(Model& m, int16_t stiffeners) {
  ControlUpdates u;
  if (stiffeners == 0) {
    m.webStiffeners = 0;
    m.aStiffener = m.L * 1000.0f;
    showSpacing(u, false);
    u.push_back(setText(W, "iweba", fmt(m, m.aStiffener, "#0")));
    m.ui->apply(u);
    m.steps.recalculate(m);
    return;
  }
  m.endPost = 1;
  m.webStiffeners = 1;
  // The rigid end post shows at once, not only after a calculation that
  // completes.
  u.push_back(flag("oendstiff1", Prop::Checked, true));
  showSpacing(u, true);
  m.ui->apply(u);
  m.steps.recalculate(m);
  m.ui->apply({flag("iweba", Prop::Focus, true)});
}

void showEndSupportInfo(Model& m) { m.ui->showWindow("infoendsupport"); }

}  // namespace membrix
