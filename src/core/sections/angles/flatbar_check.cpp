// Checks of the flat bar, EN 1993-1-1: the cross-section at every
// calculation point (tension 6.2.3, compression 6.2.4, bending 6.2.5,
// shear 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 or
// the linear sum of 6.2.1(7)) and the member (flexural buckling 6.3.1 with
// curve c, lateral-torsional buckling 6.3.2, (6.61) and (6.62) of 6.3.3).
// Forces kN, moments kNm. The flat bar is bent about y only: the analysis
// leaves out every load in y.
//
// Where this departs from the plain formulas:
// - Where the shear leaves no moment resistance (VzEd >= VzRd, rho = 1, so
//   MV,y,Rd = 0), the bending and combined rows take the sum Vz,Ed/Vz,Rd +
//   My,Ed/My,Rd (with |NEd/NRd| for the combined row), finite and above 1,
//   instead of dividing by 0. An axial force at or above NRd (n >= 1,
//   MN,y,Rd <= 0) takes the linear sum of 6.2.1(7) in the combined row.
// - With high shear the whole rectangle carries (1 - rho) fy (6.2.10(3)):
//   MN,y,Rd takes n = |NEd| / ((1 - rho) NRd), and the linear sum divides
//   NEd by (1 - rho) NRd, as MV,y,Rd = (1 - rho) Mpl,y,Rd.
// - The axial row names the position of calculation point 5 only where
//   that point exists; with fewer points it names none.
// - Lateral-torsional buckling is checked whenever a moment My acts, with
//   or without axial force: a slender flat bar in bending is the section
//   most prone to it. Flexural buckling and (6.61)/(6.62) need compression.
// - With a moment, (6.61) and (6.62) are written whatever the buckling
//   length factors: an axis held against flexural buckling takes chi = 1,
//   and chi_LT still acts.
// - The ratio of (6.61) or (6.62) is never below NEd / Nb,Rd of its axis:
//   a negative interaction factor (Annex B beyond Nb,Rd) cannot turn a
//   member that fails in buckling into a pass.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/buckling_curve.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_reduction.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/flatbar_section.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// A value of a row's numbers.
std::string f1(const Model& m, double v) { return rowNumber(m, v); }
std::string f2(const Model& m, double v) { return rowNumber(m, v, "0.00"); }

// Shear is high above half the shear resistance (EN 1993-1-1 6.2.8(2)).
bool highShear(const Model& m) { return m.VzEd > 0.5 * m.VzRd; }

// The whole rectangle is the shear area (hw = h, tw = t): a high shear
// leaves it (1 - rho) fy (6.2.8(3)).
ReducedShearArea shearArea(const Model& m) {
  return reducedShearArea(m.VzEd, m.VzRd, static_cast<double>(m.hw) * m.tw);
}

// NRd of the section whose shear area carries (1 - rho) fy (6.2.10(3)),
// (1 - rho) NRd.
double axialResistance(const Model& m) {
  return shearReducedAxialResistance(m, m.NRd, {shearArea(m)});
}

// The bending row at one point, row 1.
void bending(Model& m, const std::string& at) {
  const std::string M = f1(m, m.MyEd);
  if (m.MVyRd > 0) {
    const bool reduced = !(m.VzEd < 0.5 * m.VzRd);
    raiseRow(m, sectionRow1(m), m.MyEd / m.MVyRd,
                    reduced ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ",
                    M + "/" + f1(m, m.MVyRd) + " = ",
                    at + (reduced ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)"));
    return;
  }
  // No moment resistance left beside the shear.
  raiseRow(m, sectionRow1(m), m.VzEd / m.VzRd + m.MyEd / m.MplyRd,
                  "IR = Vz,Ed/Vz,Rd+My,Ed/My,Rd = ",
                  f1(m, m.VzEd) + "/" + f1(m, m.VzRd) + "+" + M + "/" + f1(m, m.MplyRd) + " = ",
                  at + "L; Ch 6.2.8)");
}

// Axial force with bending at one point, row 2.
void axialWithBending(Model& m, const std::string& at) {
  // |NEd|: a tension adds to the bending at the other edge.
  const std::string N = f1(m, std::abs(m.NEd)) + "/" + f1(m, axialResistance(m)) + "+";
  const std::string M = f1(m, m.MyEd);
  const bool high = highShear(m);
  if (m.conservativeControl == 0 && m.MNyRd > 0) {
    raiseRow(m, sectionRow2(m), m.MyEd / m.MNyRd,
                    high ? "IR = My,Ed/MVN,y,Rd = " : "IR = My,Ed/MN,y,Rd = ",
                    M + "/" + f1(m, m.MNyRd) + " = ", at + "L; Ch 6.2.9)");
    return;
  }
  // EN 1993-1-1 6.2.1(7): the linear sum, MV,y,Rd and NV,Rd both (1 -
  // rho) of the gross ones (rho < 1 here).
  if (m.MVyRd > 0) {
    raiseRow(m, sectionRow2(m), std::abs(m.NEd / axialResistance(m)) + m.MyEd / m.MVyRd,
                    high ? "IR = NEd/NRd+My,Ed/MV,y,Rd = " : "IR = NEd/NRd+My,Ed/My,Rd = ",
                    N + M + "/" + f1(m, m.MVyRd) + " = ", at + "L; Ch 6.2.1/6.2.9)");
    return;
  }
  const std::string gross = f1(m, std::abs(m.NEd)) + "/" + f1(m, m.NRd) + "+";
  raiseRow(m, sectionRow2(m),
                  std::abs(m.NEd / m.NRd) + m.VzEd / m.VzRd + m.MyEd / m.MplyRd,
                  "IR = NEd/NRd+Vz,Ed/Vz,Rd+My,Ed/My,Rd = ",
                  gross + f1(m, m.VzEd) + "/" + f1(m, m.VzRd) + "+" + M + "/" +
                      f1(m, m.MplyRd) + " = ",
                  at + "L; Ch 6.2.1/6.2.9)");
}

// Buckling is checked about the axis: its length factor above 0.002.
bool yOn(const Model& m) { return m.bucklingLengthFactorY > 0.002f; }
bool zOn(const Model& m) { return m.bucklingLengthFactorZ > 0.002f; }

// Rows 1 and 2 of a compressed member: pure compression, or (6.61) and
// (6.62) with My and chi_LT,mod = XLtmod of the member. False when the
// interaction factors ended the check.
bool compression(Model& m, double XLtmod, double& irY, double& irZ) {
  ResultRow& r1 = m.bucklingRow1Text;
  ResultRow& r2 = m.bucklingRow2Text;
  const bool My = m.MyEdMember != 0;
  if (!My) {
    if (!yOn(m) && !zOn(m)) {
      r1[1] = "No Buckling";
      return true;
    }
    // EN 1993-1-1 6.3.1.2(4).
    if ((m.lamday <= 0.2 && m.lamdaz <= 0.2) ||
        (std::abs(m.NEd / m.Ncry) <= 0.04 && std::abs(m.NEd / m.Ncrz) <= 0.04)) {
      r1[1] =
          "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
      return true;
    }
    if (yOn(m)) {
      irY = std::abs(m.NEd / m.NbyRd);
      r1 = resultRow(m, irY, "IR = NEd/Nb,y,Rd ", f1(m, m.NEd) + "/" + f1(m, m.NbyRd),
                     " (Ch 6.3.1)");
      m.bucklingRow1Color = resultColor(m, irY);
    }
    if (zOn(m)) {
      irZ = std::abs(m.NEd / m.NbzRd);
      r2 = resultRow(m, irZ, "IR = NEd/Nb,z,Rd ", f1(m, m.NEd) + "/" + f1(m, m.NbzRd),
                     " (Ch 6.3.1)");
      m.bucklingRow2Color = resultColor(m, irZ);
    }
    return true;
  }

  // (6.61) and (6.62); a held axis has chi = 1 (Nb,Rd = Nc,Rd / gamma M1).
  MemberLtbTerms ltb = memberLtbTerms(m);
  ltb.chiLT = XLtmod;
  if (!calcInteractionFactors(m, true, ltb)) return false;
  const double M = std::abs(m.MyEdMember);
  const double term = M / (m.MyRdGammaM1 * XLtmod);
  const std::string moment =
      "*" + f1(m, M) + "/(" + f2(m, XLtmod) + "*" + f1(m, m.MyRdGammaM1) + ")";
  // Under Annex B a kzy (or kyy) below 0 where NEd exceeds Nb,Rd would
  // lower the ratio below that of the axial force alone, even below 0: each
  // row is at least its axial term.
  const double axialY = std::abs(m.NEd / m.NbyRd), axialZ = std::abs(m.NEd / m.NbzRd);
  irY = std::max(axialY, axialY + m.kyy * term);
  r1 = resultRow(m, irY, std::string("IR = NEd/Nb,y,Rd ") + " + kyy*My,Ed/(xLT*My,Rd) ",
                 f1(m, m.NEd) + "/" + f1(m, m.NbyRd) + "+" + f2(m, m.kyy) + moment,
                 " (Eq 6.61)");
  m.bucklingRow1Color = resultColor(m, irY);
  irZ = std::max(axialZ, axialZ + m.kzy * term);
  r2 = resultRow(m, irZ, std::string("IR = NEd/Nb,z,Rd ") + " + kzy*My,Ed/(xLT*My,Rd) ",
                 f1(m, m.NEd) + "/" + f1(m, m.NbzRd) + "+" + f2(m, m.kzy) + moment,
                 " (Eq 6.62)");
  m.bucklingRow2Color = resultColor(m, irZ);
  return true;
}

}  // namespace

void calcMVNRdFlatbar(Model& m) {
  // EN 1993-1-1 6.2.8(3): rho = (2 VEd / Vpl,Rd - 1)^2 above half Vpl,Rd.
  // The shear area is the whole rectangle (hw = h, tw = t): MV = (1 - rho)
  // Mpl.
  const ReducedShearArea shear = shearArea(m);
  const double tw = m.tw, hw = m.hw;
  m.MVyRd = m.MplyRd - shear.rho * tw * hw * hw / 4 / 1e6 * m.fy / m.gammaM0;
  // rho = 1 (VEd at or above Vz,Rd) leaves the rectangle no moment: 0, not
  // the rounding residue of the difference above, which took the rows past
  // the sum they take without a moment resistance and divided N by the
  // (1 - rho) NRd of 0.
  if (shear.rho >= 1) m.MVyRd = 0;
  // Plastic interaction of a rectangle: M = Mpl (1 - n^2), for the
  // rectangle at (1 - rho) fy (6.2.10(3)): n = |NEd| / ((1 - rho) NRd).
  const double N = shearReducedAxialResistance(m, m.NEd > 0 ? m.NcRd : m.NtRd, {shear});
  if (!(N > 0)) {
    m.MNyRd = 0;
    return;
  }
  const float n = static_cast<float>(std::abs(m.NEd / N));
  m.MNyRd = (1 - double(n) * n) * m.MVyRd;
}

void checkSectionFlatbar(Model& m) {
  clearSectionRows(m);
  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;

  // Axial force alone, once: EN 1993-1-1 6.2.3 (tension), 6.2.4
  // (compression); the force is the same all along the member.
  const std::string where =
      m.lastCalcPoint >= 5 ? " (" + fmt(m, m.calcPointX[5], "0.00") + "L; " : std::string(" (");
  if (m.NEd < 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NtRd), "IR = NEd/NRd = ",
                    f1(m, -m.NEd) + "/" + f1(m, m.NtRd) + " = ", where + "Ch 6.2.3)");
  else if (m.NEd > 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NcRd), "IR = NEd/NRd = ",
                    f1(m, m.NEd) + "/" + f1(m, m.NcRd) + " = ", where + "Ch 6.2.4)");

  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    m.MyEd = std::abs(at(m.MyEdAtPoints, i));
    m.VzEd = std::abs(at(m.VzEdAtPoints, i));
    calcMVNRdFlatbar(m);
    const std::string x = " (" + fmt(m, at(m.calcPointX, i), "0.00");
    if (m.MyEd != 0) bending(m, x);
    if (m.MyEd != 0 && m.NEd != 0) axialWithBending(m, x);
    if (m.VzEd != 0)
      raiseRow(m, sectionRow3(m), m.VzEd / m.VzRd, "IR = Vz,Ed/Vz,Rd = ",
                      f1(m, m.VzEd) + "/" + f1(m, m.VzRd) + " = ", x + "L; Ch 6.2.6)");
  }
  finishSectionChecks(m);
}

void checkBucklingFlatbar(Model& m) {
  for (ResultRow* row : {&m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text})
    clearRow(*row);
  // Neither compression nor bending: nothing can buckle.
  if (!(m.NEd > 0) && m.MyEdMember == 0) {
    m.bucklingIRMax = 0;
    return;
  }
  const double irLT = lateralTorsionalRow(m);
  selectBucklingCurve(m);
  calcFlexuralBuckling(m);
  double irY = 0, irZ = 0;
  // The bar is class 1 for every action: chi_LT of (6.61) and (6.62)
  // takes the same Wpl,y as the lateral-torsional row.
  const LtbFactors member = memberLtbReduction(m, m.sectionClassMy, m.MyEdMember);
  if (m.NEd > 0 && !compression(m, member.XLtmod, irY, irZ)) return;
  m.bucklingIRMax = irY > irZ ? irY : irZ;
  if (irLT > m.bucklingIRMax) m.bucklingIRMax = irLT;
}

}  // namespace membrix
