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
//
// High shear, EN 1993-1-1 6.2.8(3) and 6.2.10(3) (sections/shared/high_shear.h):
// each leg is the shear area of the shear along it, the h-leg's strip
// (h - t) t of Vz and the b-leg's (b - t) t of Vy (legShearArea). rho
// follows the strip's Vpl,Rd of 6.2.6(2), 1.5 times the elastic resistance
// that the shear row shows (6.2.6(4)); 6.2.6(3) gives no Av for angles, and
// the strip, shorter than the leg, gives the smaller Vpl,Rd and so the
// larger rho. A shear above half of Vpl,Rd leaves its leg (1 - rho) fy. The sums stay elastic checks of the stresses at the
// corners (6.2.1(5) and (7)), so the reduced yield strength is the limit of
// the stress at the leg's own corners, while the stresses stay those of
// the whole (or effective) section, whose stiffness the shear does not
// change:
// - at the two corners of the leg's tip, and at the heel, where its outer
//   face begins (under a moment about the leg's own axis that face carries
//   the heel's stress), the moments' stresses count against (1 - rho) fy:
//   their resistances there are (1 - rho) times those at fy, MV,y,Rd and so
//   on in the row. The heel takes the smaller strength of its two legs. The
//   reduction belongs to the corner, not to an axis: the principal u/v sums
//   take it as the y/z sums do, although the shear areas lie along y and z.
// - the axial term is NEd over NV,Rd, the axial resistance of the section
//   whose legs carry (1 - rho) fy (6.2.10(3); 6.2.1(7) takes the
//   resistances with the reductions of 6.2.8), at a corner where the axial
//   stress adds to the moments'; where it opposes them it relieves the
//   corner, and takes NRd unreduced, so that a high shear never enlarges
//   the relief (as the fibre sums of the other families).
// - the clause names 6.2.8 (without axial force) or 6.2.10 (with it) where
//   a term of the sum shown is reduced for shear; below half of Vpl,Rd
//   nothing changes.
//
// Where this departs from the angles' earlier check: it checked shear
// alone (6.2.6) and never reduced the sums for it; EN 1993-1-1 6.2.8 and
// 6.2.10 do, as above.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/high_shear.h"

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

// The legs at one calculation point as the shear areas of EN 1993-1-1
// 6.2.8(3): the h-leg's of Vz, the b-leg's of Vy, rho from the Vpl,Rd of
// each strip; and the yield strength left at each corner over fy.
struct LegShear {
  ReducedShearArea h, b;
  std::array<double, kAngleCorners> strength{};
};

LegShear legShear(const Model& m) {
  auto leg = [&](double VEd, double s) {
    const double area = legShearArea(m, s);
    return reducedShearArea(VEd, plasticShearResistance(m, area), area);
  };
  LegShear l{leg(m.VzEd, m.h), leg(m.VyEd, m.b), {}};
  const double h = l.h.strength(), b = l.b.strength();
  l.strength = {h, h, std::min(h, b), b, b};
  return l;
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
  std::string f(double v) const { return rowNumber(m_, v); }
  std::string position(double x) const { return " (" + fmt(m_, x, "0.00"); }

  // EN 1993-1-1 6.2.3 / 6.2.4, written once: the axial force is constant
  // along the member, the position shown is that of calculation point 5.
  void axialForce() {
    Model& m = m_;
    if (m.NEd == 0) return;
    const bool tension = m.NEd < 0;
    const double NRd = tension ? m.NtRd : m.NcRd;
    raise(m, row1_, std::fabs(m.NEd / NRd), "IR = NEd/NRd = ",
          f(std::fabs(m.NEd)) + "/" + f(NRd) + " = ",
          position(at(m.calcPointX, 5)) + (tension ? "L; Ch 6.2.3)" : "L; Ch 6.2.4)"));
  }

  // The moments M1 about axis1 and M2 about axis2 of a sum, each with its
  // shift moment.
  struct Sum {
    int axis1;
    double M1, dM1;
    int axis2;
    double M2, dM2;
  };
  // A sum at one corner: the axial ratio (tension positive) with the
  // resistance it takes, the moments' stress ratios over the yield
  // strength left there, and |their sum|; kNoResistanceRatio where shear
  // has used up a resistance that the sum needs.
  struct CornerSum {
    double rN, NRd;
    double s1, s2;
    double IR;
  };
  CornerSum cornerSum(const Sum& s, int k) const {
    const Model& m = m_;
    const double strength = shear_.strength[k];
    const double stress1 = ratios_.of(s.axis1, s.M1 + s.dM1, k);
    const double stress2 = ratios_.of(s.axis2, s.M2 + s.dM2, k);
    // NV,Rd where the axial stress adds to the moments', NRd where it
    // relieves them.
    const bool adds = m.NEd != 0 && -m.NEd * (stress1 + stress2) >= 0;
    CornerSum c{};
    c.NRd = adds ? axialResistance_ : m.NRd;
    c.rN = c.NRd > 0 ? -m.NEd / c.NRd : 0;
    if (strength > 0) {
      c.s1 = stress1 / strength;
      c.s2 = stress2 / strength;
    }
    const bool usedUp = (m.NEd != 0 && !(c.NRd > 0)) ||
                        (!(strength > 0) && (stress1 != 0 || stress2 != 0));
    c.IR = usedUp ? kNoResistanceRatio : std::fabs(c.rN + c.s1 + c.s2);
    return c;
  }
  Governing governingCorner(const Sum& s) const {
    std::array<double, kAngleCorners> ir{};
    for (int k = 0; k < kAngleCorners; ++k) ir[k] = cornerSum(s, k).IR;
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
  // Whether a term of the sum at the corner is reduced for shear.
  bool reducedForShear(const CornerSum& c, int corner) const {
    return shear_.strength[corner] < 1 || c.NRd < m_.NRd;
  }
  // The end of element 4: position, section point and clause, with 6.2.8
  // (6.2.10 with axial force) where the sum takes a term reduced for shear.
  std::string pointClause(double x, int point, bool shear) const {
    std::string clause = shift_.any() ? "6.2.9.3" : "6.2.1";
    if (shear) clause += m_.NEd != 0 ? "/6.2.10" : "/6.2.8";
    return position(x) + "L, point: " + fmt(m_, point, "0") + ", Ch " + clause + ")";
  }
  // Formula and numbers of a sum at its governing corner:
  // "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = " (with the shift moments
  // "+(My,Ed+dMy,Ed)/My,Rd", at a corner of a leg at (1 - rho) fy
  // "+My,Ed/MV,y,Rd") and each term as it is added, the magnitudes of NEd
  // and of the moments over the resistances that the sum takes there, with
  // the signs of their ratios relative to the sum's, so that the printed
  // sum is its ratio. A moment about an axis through the corner adds
  // nothing there and is left out of both.
  RowTexts texts(const Sum& s, int corner, char axis1, char axis2) const {
    const CornerSum c = cornerSum(s, corner);
    const double strength = std::max(0.0, shear_.strength[corner]);
    const double sign = c.rN + c.s1 + c.s2 < 0 ? -1 : 1;
    RowTexts t;
    t.formula = "IR = NEd/NRd";
    t.numbers = (sign * c.rN < 0 ? "-" : "") + f(std::fabs(m_.NEd)) + "/" + f(c.NRd);
    auto add = [&](char axis, int index, double M, double dM, double ratio) {
      if (onAxis(index, M + dM, corner)) return;
      const std::string Ed = std::string("M") + axis + ",Ed";
      const std::string Rd = strength < 1 ? std::string("MV,") + axis + ",Rd"
                                          : std::string("M") + axis + ",Rd";
      t.formula += shift_.any() ? "+(" + Ed + "+d" + Ed + ")/" + Rd : "+" + Ed + "/" + Rd;
      const std::string magnitude = shift_.any() ? magnitudeSum(m_, M, dM) : f(std::fabs(M));
      // (A relieving moment keeps its "-" also where it prints as 0.0: it
      // may print with the further decimals the row needs.)
      const bool relieves = sign * ratio < 0;
      t.numbers += (relieves ? "-" : "+") + magnitude + "/" +
                   f(strength * shownResistance(index, M + dM, corner));
    };
    add(axis1, s.axis1, s.M1, s.dM1, c.s1);
    add(axis2, s.axis2, s.M2, s.dM2, c.s2);
    t.formula += " = ";
    t.numbers += " = ";
    return t;
  }

  // The sum at the section points: its governing corner raises the row.
  Governing sumAtPoint(SectionRow row, const Sum& s, double x, char axis1, char axis2) {
    const Governing g = governingCorner(s);
    const RowTexts t = texts(s, g.corner, axis1, axis2);
    raise(m_, row, g.IR, t.formula, t.numbers,
          pointClause(x, g.point, reducedForShear(cornerSum(s, g.corner), g.corner)));
    return g;
  }

  void atPoint(int i) {
    Model& m = m_;
    const double x = at(m.calcPointX, i);
    m.MyEd = at(m.MyEdAtPoints, i);
    m.MzEd = at(m.MzEdAtPoints, i);
    m.VyEd = std::fabs(at(m.VyEdAtPoints, i));
    m.VzEd = std::fabs(at(m.VzEdAtPoints, i));
    const double My = m.MyEd, Mz = m.MzEd;
    // The legs under the point's shears (6.2.8(3)) and NV,Rd (6.2.10(3)).
    shear_ = legShear(m);
    axialResistance_ = shearReducedAxialResistance(m, m.NRd, {shear_.h, shear_.b});

    // N + My + Mz (6.2.1(7), 6.2.9.3). The governing corner's resistances
    // stay those at fy: the member checks read them.
    const Sum yz{kAngleAxisY, My, shift_.My, kAngleAxisZ, Mz, shift_.Mz};
    const Governing gYz = sumAtPoint(row1_, yz, x, 'y', 'z');
    m.MyRdGammaM1 = shownResistance(kAngleAxisY, My + shift_.My, gYz.corner);
    m.MzRdGammaM1 = shownResistance(kAngleAxisZ, Mz + shift_.Mz, gYz.corner);

    // N + Mu + Mv about the principal axes.
    m.MuEd = static_cast<float>(My * cosA_ + Mz * sinA_);
    m.MvEd = -My * sinA_ + Mz * cosA_;
    const Sum uv{kAngleAxisU, m.MuEd, shift_.Mu, kAngleAxisV, m.MvEd, shift_.Mv};
    sumAtPoint(row2_, uv, x, 'u', 'v');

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
  LegShear shear_{};                // the legs at the point
  double axialResistance_ = 0;      // NV,Rd at the point
};

}  // namespace

void checkSectionAngle(Model& m) { AngleSectionCheck(m).run(); }

}  // namespace membrix
