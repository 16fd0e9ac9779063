#include "main/main_buttons.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "analysis/load_consistency.h"
#include "base/number_format.h"
#include "base/number_input.h"
#include "base/sequential_file.h"
#include "dynamics/modal.h"
#include "graphics/canvas.h"
#include "graphics/diagram_panes.h"
#include "graphics/member_elevation.h"
#include "main/main_form.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {

constexpr const char* W = kMainWindow;

// The buckling-length factor field, its button and the window whose
// buttons carry the pictures of the cases, for one axis.
struct Axis {
  int16_t Model::*bucklingCase;
  float Model::*factor;
  const char* field;
  const char* button;
  const char* pictures;  // "bucklingy" or "bucklingz"
};

constexpr Axis kAxes[] = {
    {&Model::bucklingCaseY, &Model::bucklingLengthFactorY, "ibly", "cbuttbucklingy",
     "bucklingy"},
    {&Model::bucklingCaseZ, &Model::bucklingLengthFactorZ, "iblz", "cbuttbucklingz",
     "bucklingz"},
};

// A pictured buckling case (1 to 4) follows the support; case 5 (no
// flexural buckling about the axis) and 6 (a typed factor) stay.
void followSupport(Model& m, const Axis& a, DefaultBuckling d, ControlUpdates& u) {
  if (m.*a.bucklingCase >= 5) return;
  m.*a.bucklingCase = d.bucklingCase;
  m.*a.factor = d.factor;
  u.push_back(setText(W, a.field, fmt(m, m.*a.factor, "#0.00")));
  u.push_back({W, a.button, Prop::Picture,
               a.pictures + std::to_string(d.bucklingCase), 0, {}});
}

// The whole number a spring text stands for (halves to even), if it is a
// number that fits the 16-bit field.
std::optional<int16_t> wholeNumber(std::string_view text, bool& mismatch) {
  mismatch = false;
  float v = 0;
  try {
    v = parseNumber(text);
  } catch (const InputMismatch&) {
    mismatch = true;
    return std::nullopt;
  }
  return seq::toInt16(v);
}

}  // namespace

std::optional<DefaultBuckling> defaultBuckling(int16_t supportCase) {
  switch (supportCase) {
    case support::PinnedPinned: return DefaultBuckling{2, 1.0f};
    case support::PinnedFixed: return DefaultBuckling{3, 0.7f};
    case support::FixedFixed: return DefaultBuckling{4, 0.5f};
    case support::SpringSpring: return DefaultBuckling{2, 1.0f};
    case support::Cantilever: return DefaultBuckling{1, 2.0f};
    case support::PinnedSpring: return DefaultBuckling{2, 1.0f};
    default: return std::nullopt;
  }
}

void chooseSupportCase(Model& m, int16_t supportCase) {
  const auto buckling = defaultBuckling(supportCase);
  if (!buckling) return;
  m.supportCase = supportCase;
  const bool spring = isSpringSupport(supportCase);
  if (!spring) m.ui->apply({setNumber(W, "ispring", Prop::Visible, 0)});
  drawMemberPane(m);
  if (spring) {
    // The text first, so that the field enters with it selected.
    m.ui->apply({setNumber(W, "ispring", Prop::Visible, 1),
                 setText(W, "ispring", fmt(m, m.springRestraint, "#0")),
                 setNumber(W, "ispring", Prop::Focus, 1)});
  }
  ControlUpdates u;
  for (const Axis& a : kAxes) followSupport(m, a, *buckling, u);
  m.ui->apply(u);
  if (supportCase != support::Cantilever) checkLoads(m);
  recalculate(m);
  // No modal analysis for the spring supports.
  if (spring) m.ui->closeWindow("Modal_ns");
}

void springEnterOnSupportButton(Model& m, std::string_view springText) {
  bool mismatch = false;
  const std::optional<int16_t> v = wholeNumber(springText, mismatch);
  // A value outside 1 to 99 is refused and not stored, as every refused
  // input of the program.
  // A number beyond the 16-bit field is out of that range too.
  const bool inRange = v && *v >= 1 && *v <= 99;
  if (inRange) m.springRestraint = *v;
  m.ui->apply({setText(W, "ispring", fmt(m, m.springRestraint, "#0"))});
  if (!mismatch && !inRange) {
    m.ui->message(kSpringEnterMessage, MessageIcon::Exclamation, MessageButtons::Ok);
    m.ui->apply({setNumber(W, "ispring", Prop::Focus, 1)});
  } else if (mismatch) {
    const InputForm& form = mainInputForm();
    m.ui->message(mismatchMessage(form, *form.find("ispring"), springText),
                  MessageIcon::Exclamation, MessageButtons::Ok);
    m.ui->apply({setNumber(W, "ispring", Prop::Focus, 1)});
  }
}

void setModalAnalysis(Model& m, bool checked) {
  if (checked && !isSpringSupport(m.supportCase)) {
    m.useModal = 1;
    m.ui->apply({setNumber(W, "cmd_modresult", Prop::Visible, 1)});
    return;
  }
  if (checked)
    m.ui->message(kModalSpringMessage, MessageIcon::Exclamation, MessageButtons::Ok);
  m.useModal = 0;
  m.ui->apply({setNumber(W, "cmd_modresult", Prop::Visible, 0),
               setNumber(W, "ch_modal", Prop::Checked, 0)});
  // Its frequencies would no longer follow the member.
  followModalAnalysisInWindow(m);
}

void setLateralTorsionalCheck(Model& m, bool checked) {
  if (!checked) {
    // A typed k has no option to come back from: it is kept for the tick.
    if (m.vippingLengthCase == 5 && m.kLT > kLTOff) m.kLTTyped = m.kLT;
    m.useVipping = 0;
    m.lateralRestraints = 0;
    m.kLT = kLTOff;
  } else {
    m.useVipping = 1;
    switch (m.vippingLengthCase) {
      case 1: m.kLT = 2.0f; break;
      case 2: m.kLT = 1.0f; break;
      case 3: m.kLT = 0.7f; break;
      case 4: m.kLT = 0.5f; break;
      case 5:
        // The typed k stays; after the check was off, the one typed before,
        // or 1.0 where there is none.
        if (!(m.kLT > kLTOff)) m.kLT = m.kLTTyped > 0 ? m.kLTTyped : 1.0f;
        break;
      default: break;  // kLT stays
    }
  }
  recalculate(m);
}

void setDeflectionCheck(Model& m, bool checked) {
  m.deflectionControl = checked ? kTrue : kFalse;
  recalculate(m);
}

const char* buttonWindow(std::string_view control) {
  static constexpr std::pair<const char*, const char*> kButtons[] = {
      {"cbuttbucklingy", "bucklingy"}, {"cbuttbucklingz", "bucklingz"},
      {"cbuttsupport", "endstiff"},    {"cbuttlateral", "vipping"},
      {"cp", "chpoints"},              {"CmdResult", "detailedresult"},
      {"Picture", "InfoMEMBRIX"},
  };
  for (const auto& [button, window] : kButtons)
    if (control == button) return window;
  return nullptr;
}

void clickWindowButton(Model& m, std::string_view control) {
  if (const char* window = buttonWindow(control)) m.ui->showWindow(window);
}

void showModalResults(Model& m) {
  recalculate(m);
  m.ui->showWindow("Modal_ns");
}

bool isOtherFamily(int16_t t) { return t >= 1 && t <= 200 && !isVortexFamily(t); }

void showVortexWindow(Model& m) {
  if (isVortexFamily(m.sectionType))
    m.ui->showWindow("frmVortex");
  else if (isOtherFamily(m.sectionType))
    m.ui->message(kVortexOnlyMessage, MessageIcon::Information, MessageButtons::Ok);
}

bool isDiagramPane(std::string_view pane) {
  return std::ranges::find(kDiagramPanes, pane) != std::end(kDiagramPanes);
}

void diagramPaneClick(Model& m, std::string_view pane) {
  if (!isDiagramPane(pane)) return;
  m.ui->showWindow(m.loadMode == kLoadModeMemberLoads ? "Loading" : "endforce");
}

void scaleDiagramPanes(Model& m) {
  for (const char* pane : kDiagramPanes)
    if (Surface* s = m.ui->pane(W, pane)) s->canvas().Scale(0, 200, 100, 0);
}

bool hasReadout(std::string_view pane) { return pane == "PicMy" || pane == "PicMz"; }

std::optional<std::string> diagramReadout(const Model& m, std::string_view pane,
                                          double X) {
  // After a failed recalculation the panes are empty and the values in the
  // model belong to the member before.
  if (!hasReadout(pane) || lastRunFailed(m)) return std::nullopt;
  const bool aboutY = pane == "PicMy";
  // Where the diagrams of the current load mode drew the member: the value
  // read must be the one drawn under the mouse.
  const DiagramSpan span = resultDiagramSpan(m);
  if (!(X > span.start && X < span.end)) return std::nullopt;
  const double share = (X - span.start) / (span.end - span.start);
  // The station nearest to the mouse, halves to the even one (the default
  // rounding mode); 0 < share < 1 keeps it within 0 to 50.
  const auto j = static_cast<std::size_t>(std::nearbyint(share * 50));
  const double x = share * m.L;
  const double moment = aboutY ? m.resultMy[j] : m.resultMz[j];
  const double shear = aboutY ? m.resultVz[j] : m.resultVy[j];
  return " x = " + fmt(m, x, "0.000 m") + (aboutY ? "  My = " : "  Mz = ") +
         fmt(m, moment, "0.0 kNm") + (aboutY ? "  Vz = " : "  Vy = ") +
         fmt(m, shear, "0.0 kN") + " ";
}

}  // namespace membrix
