// Checks of the flat bar, EN 1993-1-1: the cross-section at every
// calculation point (tension 6.2.3, compression 6.2.4, bending 6.2.5,
// shear 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 or
// the linear sum of 6.2.1(7)) and the member (flexural buckling 6.3.1 with
// curve c, lateral-torsional buckling 6.3.2, (6.61) and (6.62) of 6.3.3).
// Forces kN, moments kNm. The flat bar is bent about y only: the analysis
// leaves out every load in y.
//
// Where this departs from the plain formulas:
// - Where the shear leaves no moment resistance (VzEd >= Vpl,Rd, rho = 1, so
//   MV,y,Rd = 0), the bending and combined rows take the sum Vz,Ed/Vz,Rd +
//   My,Ed/My,Rd (with |NEd/NRd| for the combined row), finite and above 1,
//   instead of dividing by 0. An axial force at or above NRd (n >= 1,
//   MN,y,Rd <= 0) takes the linear sum of 6.2.1(7) in the combined row.
// - rho of 6.2.8(3) follows the plastic shear resistance Vpl,Rd = A fy /
//   (sqrt 3 gamma M0) of 6.2.6(2), as in every other family; the shear
//   row keeps the elastic Vz,Rd of 6.2.6(4) (1.5 V / A at the mid-plane),
//   two thirds of it. High shear begins at half of Vpl,Rd.
// - With high shear the whole rectangle carries (1 - rho) fy (6.2.10(3)):
//   MN,y,Rd takes n = |NEd| / ((1 - rho) NRd), and the linear sum divides
//   NEd by (1 - rho) NRd, as MV,y,Rd = (1 - rho) Mpl,y,Rd. An axial force
//   beside a high shear is checked against NV,Rd = (1 - rho) NRd at every
//   point, with or without a moment there (row 1, Ch 6.2.10): a section that
//   cannot carry N and V together does not pass where the moment is 0,
//   and the row moves smoothly as the moment goes to 0. Where rho is 1
//   that check is |NEd|/NRd + Vz,Ed/Vz,Rd, as the rows with a moment take
//   it (the shared check of the other families shows no resistance left).
// - The axial row names the position of calculation point 5 only where
//   that point exists; with fewer points it names none.
// - Lateral-torsional buckling is checked whenever a moment My acts, with
//   or without axial force: a slender flat bar in bending is the section
//   most prone to it. Flexural buckling and (6.61)/(6.62) need compression.
// - With a moment, (6.61) and (6.62) are written whatever the buckling
//   length factors: an axis held against flexural buckling takes chi = 1,
//   and chi_LT still acts.
// - Torsional buckling (EN 1993-1-1 6.3.1.4; the bar is doubly symmetric,
//   Iw = 0, so that Ncr,T = G It / i0^2 whatever its length): row 2 and
//   the axial term of (6.62) take Nb,T,Rd in place of Nb,z,Rd where Ncr,T
//   lies below Ncr,z (a bar shorter than about 0.7 h) and wherever z is
//   held, which holds flexure, not twist; 6.3.1.2(4) takes it as the mode
//   about z. Row 1 reads "No Buckling" where y is held too. (Where this
//   departs from the earlier routine: the bar showed no torsional row, and
//   none at all without a moment where both axes were held.)
// - The ratio of (6.61) or (6.62) is never below NEd / Nb,Rd of its axis:
//   a negative interaction factor (Annex B beyond Nb,Rd) cannot turn a
//   member that fails in buckling into a pass.
//
// The member check holds the model const and gives its rows, the
// lateral-torsional values, the buckling values and the interaction
// factors as a value, which it writes into the model once (commit).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/number_format.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_reduction.h"
#include "checks/ltb_values.h"
#include "checks/member_actions.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/flatbar_section.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/member_check_commit.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// A value of a row's numbers.
RowText f1(double v) { return rowNumber(v); }
RowText f2(double v) { return rowNumber(v, "0.00"); }

// The whole rectangle is the shear area (hw = h, tw = t).
double shearAreaOf(const Model& m) { return static_cast<double>(m.hw) * m.tw; }

// Vpl,Rd of EN 1993-1-1 6.2.6(2), which rho of 6.2.8(3) takes: 1.5 times
// the elastic Vz,Rd of the shear row.
double plasticShear(const Model& m) { return plasticShearResistance(m, shearAreaOf(m)); }

// A calculation point of the bar: its actions |My,Ed| (kNm) and |Vz,Ed|
// (kN) and the moment resistances they leave (flatbarMomentResistances).
struct BarPoint {
  double MyEd, VzEd;
  FlatbarMoments R;
};

// Shear is high above half the plastic shear resistance (6.2.8(2)).
bool highShear(const Model& m, double VzEd) { return VzEd > 0.5 * plasticShear(m); }

// A high shear VzEd (kN) leaves the rectangle (1 - rho) fy (6.2.8(3)).
ReducedShearArea shearArea(const Model& m, double VzEd) {
  return reducedShearArea(VzEd, plasticShear(m), shearAreaOf(m));
}

// NRd of the section whose shear area carries (1 - rho) fy for the shear
// VzEd (6.2.10(3)), (1 - rho) NRd.
double axialResistance(const Model& m, double VzEd) {
  return shearReducedAxialResistance(m, m.NRd, {shearArea(m, VzEd)});
}

// The bending row at the point p, row 1.
void bending(Model& m, const BarPoint& p, const RowText& at) {
  const RowText M = f1(p.MyEd);
  if (p.R.MVyRd > 0) {
    const bool reduced = !(p.VzEd < 0.5 * plasticShear(m));
    raiseRow(m, sectionRow1(m), p.MyEd / p.R.MVyRd,
                    reduced ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ",
                    M + "/" + f1(p.R.MVyRd) + " = ",
                    at + (reduced ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)"));
    return;
  }
  // No moment resistance left beside the shear.
  raiseRow(m, sectionRow1(m), p.VzEd / m.VzRd + p.MyEd / m.MplyRd,
                  "IR = Vz,Ed/Vz,Rd+My,Ed/My,Rd = ",
                  f1(p.VzEd) + "/" + f1(m.VzRd) + "+" + M + "/" + f1(m.MplyRd) + " = ",
                  at + "L; Ch 6.2.8)");
}

// Axial force with bending at the point p, row 2.
void axialWithBending(Model& m, const BarPoint& p, const RowText& at) {
  // |NEd|: a tension adds to the bending at the other edge.
  const RowText N = f1(std::abs(m.NEd)) + "/" + f1(axialResistance(m, p.VzEd)) + "+";
  const RowText M = f1(p.MyEd);
  const bool high = highShear(m, p.VzEd);
  if (m.conservativeControl == 0 && p.R.MNyRd > 0) {
    raiseRow(m, sectionRow2(m), p.MyEd / p.R.MNyRd,
                    high ? "IR = My,Ed/MVN,y,Rd = " : "IR = My,Ed/MN,y,Rd = ",
                    M + "/" + f1(p.R.MNyRd) + " = ", at + "L; Ch 6.2.9)");
    return;
  }
  // EN 1993-1-1 6.2.1(7): the linear sum, MV,y,Rd and NV,Rd both (1 -
  // rho) of the gross ones (rho < 1 here).
  if (p.R.MVyRd > 0) {
    raiseRow(m, sectionRow2(m),
             std::abs(m.NEd / axialResistance(m, p.VzEd)) + p.MyEd / p.R.MVyRd,
                    high ? "IR = NEd/NRd+My,Ed/MV,y,Rd = " : "IR = NEd/NRd+My,Ed/My,Rd = ",
                    N + M + "/" + f1(p.R.MVyRd) + " = ", at + "L; Ch 6.2.1/6.2.9)");
    return;
  }
  const RowText gross = f1(std::abs(m.NEd)) + "/" + f1(m.NRd) + "+";
  raiseRow(m, sectionRow2(m),
                  std::abs(m.NEd / m.NRd) + p.VzEd / m.VzRd + p.MyEd / m.MplyRd,
                  "IR = NEd/NRd+Vz,Ed/Vz,Rd+My,Ed/My,Rd = ",
                  gross + f1(p.VzEd) + "/" + f1(m.VzRd) + "+" + M + "/" +
                      f1(m.MplyRd) + " = ",
                  at + "L; Ch 6.2.1/6.2.9)");
}

// The axial force beside a high shear at one point, row 1: |NEd| over
// NV,Rd, the axial resistance of the rectangle at (1 - rho) fy
// (6.2.10(3)) that the rows with a moment take, by the shared section
// check of the other families (checkAxialForceWithShear, at x/L).
// Where rho is 1 the bar keeps its own finite form of the rows without a
// resistance left: |NEd|/NRd + Vz,Ed/Vz,Rd, the rows with a moment less
// their moment term.
void axialBesideHighShear(Model& m, const BarPoint& p, double x, const RowText& at) {
  const ReducedShearArea shear = shearArea(m, p.VzEd);
  if (m.NEd == 0 || !(shear.rho > 0)) return;
  const double N = std::abs(m.NEd);
  if (shear.rho < 1) {
    checkAxialForceWithShear(m, sectionRow1(m), x, axialResistance(m, p.VzEd));
    return;
  }
  raiseRow(m, sectionRow1(m), N / m.NRd + p.VzEd / m.VzRd, "IR = NEd/NRd+Vz,Ed/Vz,Rd = ",
           f1(N) + "/" + f1(m.NRd) + "+" + f1(p.VzEd) + "/" + f1(m.VzRd) + " = ",
           at + "L; Ch 6.2.10)");
}

// Buckling is checked about the axis: its length factor above 0.002.
bool yOn(const Model& m) { return m.bucklingLengthFactorY > 0.002f; }
bool zOn(const Model& m) { return m.bucklingLengthFactorZ > 0.002f; }

// What the member check of the bar gives, as a value: its rows and,
// where it checks anything (compression or a moment), the lateral-torsional
// check's values, the member's buckling values and, where (6.61) and
// (6.62) ran, their interaction factors.
struct BarMemberResult {
  BucklingRows rows;
  std::optional<LtbCheck> lt;
  std::optional<FlexuralBuckling> buckling;
  std::optional<InteractionValues> factors;
};

// The member check's one write: r into the model (trial and commit).
void commit(Model& m, BarMemberResult&& r) {
  if (r.buckling) {
    putFlexuralBuckling(m, *r.buckling);
    if (m.NEd > 0 && torsionalBucklingGoverns(*r.buckling)) markTorsionalModeTaken(m);
  }
  if (r.factors) putInteractionValues(m, *r.factors);
  // After the factors: lengthLT is among both (r.lt holds the one shown).
  if (r.lt) {
    putLtbValues(m, r.lt->values);
    m.ltbShown = r.lt->shown;
  }
  putBucklingRows(m, std::move(r.rows));
}

// Rows 1 and 2 of a compressed member into r: pure compression, or (6.61)
// and (6.62) with My and chi_LT,mod = XLtmod of the member, the factors
// into r. False when the interaction factors ended the check.
bool compression(const Model& m, const FlexuralBuckling& b, const LtbValues& lt, double XLtmod,
                 double& irY, double& irZ, BarMemberResult& r) {
  CheckRow& r1 = r.rows.rows[0];
  CheckRow& r2 = r.rows.rows[1];
  const bool My = m.MyEdMember != 0;
  // Buckling about z, or the torsional mode where it lies lower or z is
  // held (EN 1993-1-1 6.3.1.4).
  const bool torsional = torsionalBucklingGoverns(b);
  const double NbzRd = torsional ? b.NbTRd : b.NbzRd;
  const std::string axialZ = torsional ? "IR = NEd/Nb,T,Rd " : "IR = NEd/Nb,z,Rd ";
  if (!My) {
    // EN 1993-1-1 6.3.1.2(4), the torsional mode as the one about z.
    const double lamdaZ = torsional ? b.lamdaT : b.lamdaz;
    const double NcrZ = torsional ? torsionalCriticalForce(b) : b.Ncrz;
    if ((b.lamday <= 0.2 && lamdaZ <= 0.2) ||
        (std::abs(m.NEd / b.Ncry) <= 0.04 && std::abs(m.NEd / NcrZ) <= 0.04)) {
      r1.formula = !yOn(m) && !zOn(m) ? kNoBuckling : kNoBucklingCheck;
      return true;
    }
    if (yOn(m)) {
      irY = std::abs(m.NEd / b.NbyRd);
      r1 = resultRow(irY, "IR = NEd/Nb,y,Rd ", f1(m.NEd) + "/" + f1(b.NbyRd),
                     " (Ch 6.3.1)");
      r.rows.colour1 = resultColor(m, irY);
    } else if (!zOn(m)) {
      r1.formula = kNoBuckling;
    }
    irZ = std::abs(m.NEd / NbzRd);
    r2 = resultRow(irZ, axialZ, f1(m.NEd) + "/" + f1(NbzRd), " (Ch 6.3.1)");
    r.rows.colour2 = resultColor(m, irZ);
    return true;
  }

  // (6.61) and (6.62); a held axis has chi = 1 (Nb,Rd = Nc,Rd / gamma M1).
  const InteractionFactors f =
      interactionFactors(m, b, true, memberActions(m), memberLtbTerms(m.MyEdMember, XLtmod, lt));
  if (f.atCriticalForce) return false;
  const InteractionValues& k = f.values;
  const double M = std::abs(m.MyEdMember);
  const double term = M / (m.MyRdGammaM1 * XLtmod);
  const RowText moment =
      "*" + f1(M) + "/(" + f2(XLtmod) + "*" + f1(m.MyRdGammaM1) + ")";
  // Under Annex B a kzy (or kyy) below 0 where NEd exceeds Nb,Rd would
  // lower the ratio below that of the axial force alone, even below 0: each
  // row is at least its axial term.
  const double axialY = std::abs(m.NEd / b.NbyRd), axialTermZ = std::abs(m.NEd / NbzRd);
  irY = std::max(axialY, axialY + k.kyy * term);
  r1 = resultRow(irY, std::string("IR = NEd/Nb,y,Rd ") + " + kyy*My,Ed/(xLT*My,Rd) ",
                 f1(m.NEd) + "/" + f1(b.NbyRd) + "+" + f2(k.kyy) + moment,
                 " (Eq 6.61)");
  r.rows.colour1 = resultColor(m, irY);
  irZ = std::max(axialTermZ, axialTermZ + k.kzy * term);
  r2 = resultRow(irZ, axialZ + " + kzy*My,Ed/(xLT*My,Rd) ",
                 f1(m.NEd) + "/" + f1(NbzRd) + "+" + f2(k.kzy) + moment, " (Eq 6.62)");
  r.rows.colour2 = resultColor(m, irZ);
  r.factors = k;
  return true;
}

// The member check of the bar, into r; false where the interaction
// factors ended it (Annex A at a critical force). It writes nothing into
// the model.
bool checkBarMember(const Model& m, BarMemberResult& r) {
  r.rows = emptyBucklingRows(m);
  // Neither compression nor bending: nothing can buckle.
  if (!(m.NEd > 0) && m.MyEdMember == 0) return true;
  LtbCheck& lt = r.lt.emplace(lateralTorsionalCheck(m, 0, m.MyEdLT, ltbValues(m)));
  const double irLT = lt.IR;
  if (lt.IR != 0) {
    r.rows.rows[2] = std::move(lt.row);
    r.rows.colour3 = lt.colour;
  }
  const FlexuralBuckling& b = r.buckling.emplace(flexuralBuckling(m));
  double irY = 0, irZ = 0;
  // The bar is class 1 for every action: chi_LT of (6.61) and (6.62)
  // takes the same Wpl,y as the lateral-torsional row.
  const LtbFactors member = memberLtbReduction(m, lt.values, m.sectionClassMy, m.MyEdMember);
  if (m.NEd > 0 && !compression(m, b, lt.values, member.XLtmod, irY, irZ, r)) return false;
  // lengthLT shown: that of Annex A's Mcr,0 where its factors ran, else
  // that of the lateral-torsional check.
  if (r.factors && m.interactionMethod == 1) lt.values.lengthLT = r.factors->lengthLT;
  r.rows.irMax = irY > irZ ? irY : irZ;
  if (irLT > r.rows.irMax) r.rows.irMax = irLT;
  return true;
}

}  // namespace

FlatbarMoments flatbarMomentResistances(const Model& m, double VzEd) {
  // EN 1993-1-1 6.2.8(3): rho = (2 VEd / Vpl,Rd - 1)^2 above half Vpl,Rd
  // (Vpl,Rd of 6.2.6(2), not the elastic Vz,Rd of the shear row). The
  // shear area is the whole rectangle (hw = h, tw = t): MV = (1 - rho)
  // Mpl.
  const ReducedShearArea shear = shearArea(m, VzEd);
  const double tw = m.tw, hw = m.hw;
  FlatbarMoments R;
  R.MVyRd = m.MplyRd - shear.rho * tw * hw * hw / 4 / 1e6 * m.fy / m.gammaM0;
  // rho = 1 (VEd at or above Vpl,Rd) leaves the rectangle no moment: 0, not
  // the rounding residue of the difference above, which took the rows past
  // the sum they take without a moment resistance and divided N by the
  // (1 - rho) NRd of 0.
  if (shear.rho >= 1) R.MVyRd = 0;
  // Plastic interaction of a rectangle: M = Mpl (1 - n^2), for the
  // rectangle at (1 - rho) fy (6.2.10(3)): n = |NEd| / ((1 - rho) NRd).
  const double N = shearReducedAxialResistance(m, m.NEd > 0 ? m.NcRd : m.NtRd, {shear});
  if (!(N > 0)) return R;
  const float n = static_cast<float>(std::abs(m.NEd / N));
  R.MNyRd = (1 - double(n) * n) * R.MVyRd;
  return R;
}

void checkSectionFlatbar(Model& m) {
  clearSectionRows(m);
  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;

  // Axial force alone, once: EN 1993-1-1 6.2.3 (tension), 6.2.4
  // (compression); the force is the same all along the member.
  const RowText where =
      m.lastCalcPoint >= 5 ? " (" + rowNumber(m.calcPointX[5], "0.00") + "L; " : RowText(" (");
  if (m.NEd < 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NtRd), "IR = NEd/NRd = ",
                    f1(-m.NEd) + "/" + f1(m.NtRd) + " = ", where + "Ch 6.2.3)");
  else if (m.NEd > 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NcRd), "IR = NEd/NRd = ",
                    f1(m.NEd) + "/" + f1(m.NcRd) + " = ", where + "Ch 6.2.4)");

  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    // The point's actions and resistances, as values of its checks.
    BarPoint p;
    p.MyEd = std::abs(at(m.MyEdAtPoints, i));
    p.VzEd = std::abs(at(m.VzEdAtPoints, i));
    p.R = flatbarMomentResistances(m, p.VzEd);
    const RowText x = " (" + rowNumber(at(m.calcPointX, i), "0.00");
    if (p.MyEd != 0) bending(m, p, x);
    axialBesideHighShear(m, p, at(m.calcPointX, i), x);
    if (p.MyEd != 0 && m.NEd != 0) axialWithBending(m, p, x);
    if (p.VzEd != 0)
      raiseRow(m, sectionRow3(m), p.VzEd / m.VzRd, "IR = Vz,Ed/Vz,Rd = ",
                      f1(p.VzEd) + "/" + f1(m.VzRd) + " = ", x + "L; Ch 6.2.6)");
  }
  finishSectionChecks(m);
}

void checkBucklingFlatbar(Model& m) {
  commitFinishedCheck<BarMemberResult>(m, checkBarMember, commit);
}

}  // namespace membrix
