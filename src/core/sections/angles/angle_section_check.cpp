// Cross-section check of the rolled angles at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, the elastic criterion of
// 6.2.1(7) (linear sum of the stress ratios at a point) for axial force with
// bending, 6.2.9.3 for a class 4 angle in compression, shear 6.2.6. Forces
// kN, moments kNm.
//
// Rows of the section control, each with the largest IR of its group:
//   row 1  axial force alone (once); N + My + Mz at the three section points
//   row 2  N + Mu + Mv at the three section points
//   row 3  shear in z, then shear in y
// A check raises its row only with an IR strictly greater than the row's so
// far: the first calculation point keeps the row on a tie. At one point,
// point 2 wins a tie with point 1, point 3 only when strictly larger.
//
// The sums are taken at the corners of the outline (angle_effective.cpp):
// a leg's end face at its outer and its inner corner, the heel, each
// section point with its more stressed corner. Each moment takes the
// elastic stresses of its own effective section (class 4 legs with the tip
// in compression) and the resistance shown is that of the corner. A class
// 4 angle in compression adds the moments NEd eN of its effective centroid
// to the point's moments (EN 1993-1-1 (6.44), clause 6.2.9.3 in the row),
// over the effective area.
//
// Signs: axial ratios are positive in tension (rN = -NEd/NRd). Positive My
// compresses the tip of the h-leg (point 1), as it compresses the top
// flange of every other family, and stretches the heel side (points 2 and
// 3); positive Mz stretches the tip of the b-leg (point 3) and compresses
// the heel side. The principal moments are Mu = My cos a + Mz sin a and
// Mv = -My sin a + Mz cos a. The y/z sums at the points take the sign of My
// that the principal-axis sums take, so that both rows see the same side in
// tension.
//
// The numbers of a sum show each term as it adds at the governing corner:
// the magnitudes of NEd and of the moments, each with the sign of its
// stress relative to the sum's, so that they add up to the ratio shown; a
// moment about an axis through that corner (u through the heel of an
// equal angle) adds nothing there and is left out of the row.
#include <array>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"

namespace membrix {
namespace {

struct SectionRow {
  ResultRow& text;
  double& IR;
  double& color;
};

// Raises the row with the check's texts when IR beats the row's IR so far.
void raise(const Model& m, SectionRow row, double IR, const std::string& formula,
           const std::string& numbers, const std::string& clause) {
  if (!(IR > row.IR)) return;
  row.IR = IR;
  row.text = resultRow(m, IR, formula, numbers, clause);
  row.color = resultColor(m, IR);
}

// The governing of the three section points: point 2 unless point 1 is
// strictly larger, then point 3 when strictly larger than that; with the
// corner of the point that gave its ratio.
struct Governing {
  int point;
  double IR;
  int corner;
};

Governing governing(const std::array<double, kAngleCorners>& ir) {
  const Governing p1 = ir[kCornerTipHInner] > ir[kCornerTipHOuter]
                           ? Governing{1, ir[kCornerTipHInner], kCornerTipHInner}
                           : Governing{1, ir[kCornerTipHOuter], kCornerTipHOuter};
  const Governing p3 = ir[kCornerTipBInner] > ir[kCornerTipBOuter]
                           ? Governing{3, ir[kCornerTipBInner], kCornerTipBInner}
                           : Governing{3, ir[kCornerTipBOuter], kCornerTipBOuter};
  Governing g = p1.IR > ir[kCornerHeel] ? p1 : Governing{2, ir[kCornerHeel], kCornerHeel};
  if (p3.IR > g.IR) g = p3;
  return g;
}

class AngleSectionCheck {
 public:
  explicit AngleSectionCheck(Model& m)
      : m_(m),
        row1_{m.sectionRow1Text, m.sectionRow1IR, m.sectionRow1Color},
        row2_{m.sectionRow2Text, m.sectionRow2IR, m.sectionRow2Color},
        row3_{m.sectionRow3Text, m.sectionRow3IR, m.sectionRow3Color},
        ratios_(angleStressRatios(m)),
        shift_(angleShiftMoments(m)) {}

  void run() {
    Model& m = m_;
    for (SectionRow row : {row1_, row2_, row3_}) {
      clearRow(row.text);
      row.IR = 0;
    }
    m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
    const AngleDirection d = principalDirection(m);
    cosA_ = d.cos;
    sinA_ = d.sin;

    axialForce();
    for (int i = 0; i <= m.lastCalcPoint; ++i) atPoint(i);

    m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
    if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
  }

 private:
  std::string f(double v) const { return fmt(m_, v, "0.0"); }
  std::string position(double x) const { return " (" + fmt(m_, x, "0.00"); }
  std::string pointClause(double x, int point) const {
    return position(x) + "L, point: " + fmt(m_, point, "0") +
           (shift_.any() ? ", Ch 6.2.9.3)" : ", Ch 6.2.1)");
  }

  // EN 1993-1-1 6.2.3 / 6.2.4, written once: the axial force is constant
  // along the member, the position shown is that of calculation point 5.
  void axialForce() {
    Model& m = m_;
    if (m.NEd == 0) return;
    const bool tension = m.NEd < 0;
    const double NRd = tension ? m.NtRd : m.NcRd;
    raise(m, row1_, std::fabs(m.NEd / NRd), "IR = NEd/NRd = ", f(m.NEd) + "/" + f(NRd) + " = ",
          position(at(m.calcPointX, 5)) + (tension ? "L; Ch 6.2.3)" : "L; Ch 6.2.4)"));
  }

  // The ratios |rN + M1 stress + M2 stress| at the corners for the moments
  // M1 about axis1 and M2 about axis2, each with its shift moment.
  struct Sum {
    int axis1;
    double M1, dM1;
    int axis2;
    double M2, dM2;
  };
  Governing governingCorner(double rN, const Sum& s) const {
    std::array<double, kAngleCorners> ir{};
    for (int k = 0; k < kAngleCorners; ++k)
      ir[k] = std::fabs(rN + ratios_.of(s.axis1, s.M1 + s.dM1, k) +
                        ratios_.of(s.axis2, s.M2 + s.dM2, k));
    return governing(ir);
  }
  // Whether the corner lies on the axis (the heel of an equal angle about
  // u): a moment about it puts no stress there.
  bool onAxis(int axis, double M, int corner) const {
    return ratios_.resistance(axis, M, corner) > 1e6 * ratios_.resistance(axis);
  }
  // The resistance the row shows for the moment M about the axis at the
  // corner; where the corner lies on the axis, the axis' smallest.
  double shownResistance(int axis, double M, int corner) const {
    return onAxis(axis, M, corner) ? ratios_.resistance(axis)
                                   : ratios_.resistance(axis, M, corner);
  }
  // Formula and numbers of a sum at its governing corner:
  // "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = " (with the shift moments
  // "+(My,Ed+dMy,Ed)/My,Rd") and each term as it is added, the magnitudes
  // of NEd and of the moments with the sign of their stress ratios
  // relative to the sum's, so that the printed sum is the ratio |rN + s1 +
  // s2|. A moment about an axis through the corner adds nothing there and
  // is left out of both.
  RowTexts texts(double rN, const Sum& s, int corner, const char* M1, const char* M2) const {
    const double s1 = ratios_.of(s.axis1, s.M1 + s.dM1, corner);
    const double s2 = ratios_.of(s.axis2, s.M2 + s.dM2, corner);
    const double sign = rN + s1 + s2 < 0 ? -1 : 1;
    RowTexts t;
    t.formula = "IR = NEd/NRd";
    t.numbers = (sign * rN < 0 ? "-" : "") + f(std::fabs(m_.NEd)) + "/" + f(m_.NRd);
    auto add = [&](const char* name, int axis, double M, double dM, double stress) {
      if (onAxis(axis, M + dM, corner)) return;
      const std::string Ed = std::string(name) + ",Ed", Rd = std::string(name) + ",Rd";
      t.formula += shift_.any() ? "+(" + Ed + "+d" + Ed + ")/" + Rd : "+" + Ed + "/" + Rd;
      const std::string magnitude = shift_.any() ? magnitudeSum(m_, M, dM) : f(std::fabs(M));
      // A moment that prints as 0.0 adds nothing a reader could see: "+".
      const bool relieves = sign * stress < 0 && f(std::fabs(M + dM)) != "0.0";
      t.numbers += (relieves ? "-" : "+") + magnitude + "/" +
                   f(shownResistance(axis, M + dM, corner));
    };
    add(M1, s.axis1, s.M1, s.dM1, s1);
    add(M2, s.axis2, s.M2, s.dM2, s2);
    t.formula += " = ";
    t.numbers += " = ";
    return t;
  }

  void atPoint(int i) {
    Model& m = m_;
    const double x = at(m.calcPointX, i);
    m.MyEd = at(m.MyEdAtPoints, i);
    m.MzEd = at(m.MzEdAtPoints, i);
    m.VyEd = std::fabs(at(m.VyEdAtPoints, i));
    m.VzEd = std::fabs(at(m.VzEdAtPoints, i));
    const double rN = -m.NEd / m.NRd;
    const double My = m.MyEd, Mz = m.MzEd;

    // N + My + Mz (6.2.1(7), 6.2.9.3).
    const Sum yz{kAngleAxisY, My, shift_.My, kAngleAxisZ, Mz, shift_.Mz};
    const Governing gYz = governingCorner(rN, yz);
    m.MyRdGammaM1 = shownResistance(kAngleAxisY, My + shift_.My, gYz.corner);
    m.MzRdGammaM1 = shownResistance(kAngleAxisZ, Mz + shift_.Mz, gYz.corner);
    const RowTexts tYz = texts(rN, yz, gYz.corner, "My", "Mz");
    raise(m, row1_, gYz.IR, tYz.formula, tYz.numbers, pointClause(x, gYz.point));

    // N + Mu + Mv about the principal axes.
    m.MuEd = static_cast<float>(My * cosA_ + Mz * sinA_);
    m.MvEd = -My * sinA_ + Mz * cosA_;
    const Sum uv{kAngleAxisU, m.MuEd, shift_.Mu, kAngleAxisV, m.MvEd, shift_.Mv};
    const Governing gUv = governingCorner(rN, uv);
    const RowTexts tUv = texts(rN, uv, gUv.corner, "Mu", "Mv");
    raise(m, row2_, gUv.IR, tUv.formula, tUv.numbers, pointClause(x, gUv.point));

    // EN 1993-1-1 6.2.6, z before y.
    if (m.VzEd != 0)
      raise(m, row3_, m.VzEd / m.VzRd, "IR = Vz,Ed/Vz,Rd = ",
            f(m.VzEd) + "/" + f(m.VzRd) + " = ", position(x) + "L; Ch 6.2.6)");
    if (m.VyEd != 0)
      raise(m, row3_, m.VyEd / m.VyRd, "IR = Vy,Ed/Vy,Rd = ",
            f(m.VyEd) + "/" + f(m.VyRd) + " = ", position(x) + "L; Ch 6.2.6)");
  }

  Model& m_;
  SectionRow row1_, row2_, row3_;
  const AngleStressRatios ratios_;
  const AngleShiftMoments shift_;
  double cosA_ = 1, sinA_ = 0;
};

}  // namespace

void checkSectionAngle(Model& m) { AngleSectionCheck(m).run(); }

}  // namespace membrix
