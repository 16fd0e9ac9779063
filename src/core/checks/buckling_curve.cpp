// Flexural buckling curves, EN 1993-1-1 Table 6.1 (imperfection factors)
// and Table 6.2 (choice of curve by section family).
//
// Points to note:
// - "High strength" is a yield strength above 440 MPa, so the S460 rows of
//   Table 6.2 apply to the yield strength chosen for the governing
//   thickness: a grade whose fy drops to 440 for thick material takes the
//   rows of the lower grades.
// - Rolled I sections are "slender" when h > 1.2 b; the rows for flanges of
//   40 < tf <= 100 mm with h/b > 1.2 are extended to every tf above 40 mm.
// - Welded I sections and the general profile choose by the governing
//   thickness tmax (the general profile always has tmax = 40 mm).
#include "checks/buckling_curve.h"

#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {

double imperfectionFactor(int curveCode) {
  switch (curveCode) {
    case curve::a0: return 0.13;
    case curve::a: return 0.21;
    case curve::b: return 0.34;
    case curve::c: return 0.49;
    default: return 0.76;
  }
}

const char* curveName(int curveCode) {
  switch (curveCode) {
    case curve::a0: return "a0";
    case curve::a: return "a";
    case curve::b: return "b";
    case curve::c: return "c";
    default: return "d";
  }
}

std::optional<std::pair<int16_t, int16_t>> automaticBucklingCurves(
    const Model& m) {
  using P = std::pair<int16_t, int16_t>;
  const bool highStrength = m.fy > 440;
  switch (sectionTraits(m.sectionType).flexuralCurves) {
    case FlexuralCurves::RolledI: {
      const bool slender = m.h > static_cast<float>(1.2 * m.b);
      if (highStrength) {
        if (slender) return m.tf <= 40 ? P{curve::a0, curve::a0}
                                       : P{curve::a, curve::a};
        return m.tf <= 100 ? P{curve::a, curve::a} : P{curve::c, curve::c};
      }
      if (slender) return m.tf <= 40 ? P{curve::a, curve::b}
                                     : P{curve::b, curve::c};
      return m.tf <= 100 ? P{curve::b, curve::c} : P{curve::d, curve::d};
    }
    case FlexuralCurves::WeldedI:
      return m.tmax <= 40 ? P{curve::b, curve::c} : P{curve::c, curve::d};
    case FlexuralCurves::HotFinishedHollow:
      return highStrength ? P{curve::a0, curve::a0} : P{curve::a, curve::a};
    case FlexuralCurves::ColdFormedHollow:
      return P{curve::c, curve::c};
    case FlexuralCurves::WeldedBox: {
      // Thick welds (a > 0.5 tf) with b/tf < 30 and h/tw < 30: curve c.
      const bool stocky = static_cast<float>(m.b / m.tf) < 30 &&
                          static_cast<float>(m.h / m.tw) < 30;
      return stocky && m.boxWeldOption == 0 ? P{curve::c, curve::c}
                                            : P{curve::b, curve::b};
    }
    case FlexuralCurves::Tube:
      if (m.tubeForming == 0) return P{curve::c, curve::c};
      return highStrength ? P{curve::a0, curve::a0} : P{curve::a, curve::a};
    case FlexuralCurves::Angle:
      return P{curve::b, curve::b};
    case FlexuralCurves::CurveC:
      return P{curve::c, curve::c};
    default:
      return std::nullopt;
  }
}

BucklingCurves bucklingCurves(const Model& m) {
  const auto automatic = automaticBucklingCurves(m);
  // The user's fixed curve, or the automatic one; 0 when neither applies.
  auto chosen = [&](int16_t choice, bool yAxis) -> int {
    if (choice != 0) return choice;
    if (!automatic) return 0;
    return yAxis ? automatic->first : automatic->second;
  };
  BucklingCurves c{m.bucklingCurveY, m.bucklingCurveZ, m.alphaY, m.alphaZ};
  if (int code = chosen(m.bucklingCurveChoiceY, true)) {
    c.curveY = curveName(code);
    c.alphaY = imperfectionFactor(code);
  }
  if (int code = chosen(m.bucklingCurveChoiceZ, false)) {
    c.curveZ = curveName(code);
    c.alphaZ = static_cast<float>(imperfectionFactor(code));
  }
  return c;
}

void putBucklingCurves(Model& m, const BucklingCurves& c) {
  m.bucklingCurveY = c.curveY;
  m.bucklingCurveZ = c.curveZ;
  m.alphaY = c.alphaY;
  m.alphaZ = c.alphaZ;
}

}  // namespace membrix
