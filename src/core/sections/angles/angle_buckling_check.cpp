// Member stability check of the rolled angles, EN 1993-1-1: flexural
// buckling 6.3.1 (with the effective slendernesses of Annex BB.1.2 for an
// angle held by two bolts, in calcFlexuralBuckling), the rule of 6.3.1.2(4)
// and members in bending and axial compression 6.3.3 with the interaction
// factors of Annex A or Annex B. No lateral-torsional buckling: chi_LT = 1.
// Member values: NEd (> 0, compression), MyEdMember, MzEdMember. Forces kN,
// moments kNm.
//
// Rows of the buckling control:
//   row 1  flexural buckling about y, or (6.61) with kyy and kyz
//   row 2  flexural buckling about z, or (6.62) with kzy and kzz
//   row 3  flexural buckling about v, or the principal-axis form of (6.62):
//          NEd/Nb,v,Rd + kvv Mv,Ed/Mv,Rd + kvu Mu,Ed/Mu,Rd
// The y and z rows use the tip moduli (MyRdMin, MzRdMin).
//
// Where this departs from the plain check:
// - An axis given as not buckling (length factor 0.001) takes chi = 1. With
//   a moment, rows 1 to 3 are written whatever the factors, so the axial
//   force with bending is never left to the section check; without a
//   moment such an axis has no row, and both axes so given read
//   "No Buckling".
// - The signs of the moments are not kept at member level, so the
//   principal-axis moments add their magnitudes: Mv = Mz cos a + |My| sin a,
//   as Mu = |My| cos a + Mz sin a.
// - The deflections along u and v that Table A.2 reads are those of bending
//   about the principal axes: the deflections of the design combination,
//   found with Iy and Iz, are brought to Iv and Iu through their moment
//   areas (E I delta), and added by magnitude like the moments.
// - A principal axis whose own plane carries no moment takes the moment
//   shape (Cm) of the other plane: Mv = My sin a of a member loaded in z
//   has the shape of My.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/buckling_curve.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/result_row.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"

namespace membrix {
namespace {

constexpr double kPi = 3.1415927f;

double largestMagnitude(const Arr<float, 50>& values) {
  return std::fabs(std::ranges::max(values, {}, [](float v) { return std::fabs(v); }));
}

class AngleBucklingCheck {
 public:
  explicit AngleBucklingCheck(Model& m) : m_(m) {}

  void run() {
    Model& m = m_;
    for (ResultRow* row : {&m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text})
      clearRow(*row);
    const double a = m.alfa * kPi / 180;
    cosA_ = std::cos(a);
    sinA_ = std::sin(a);
    principalMemberValues();

    selectBucklingCurve(m);
    calcFlexuralBuckling(m);

    const bool bending = m.MyEdMember != 0 || m.MzEdMember != 0;
    if (!bending && !yOn() && !zOn()) {
      m.bucklingRow1Text[1] = "No Buckling";
      m.bucklingIRMax = 0;
      return;
    }
    flexuralRows(bending);
    if (!bending) {
      pureCompressionNote();
    } else if (!yzInteraction() || !principalInteraction()) {
      return;
    }
    m.bucklingIRMax = irY_ > irZ_ ? irY_ : irZ_;
    if (irV_ > m.bucklingIRMax) m.bucklingIRMax = irV_;
  }

 private:
  bool yOn() const { return m_.bucklingLengthFactorY > 0.002f; }
  bool zOn() const { return m_.bucklingLengthFactorZ > 0.002f; }
  std::string f1(double v) const { return fmt(m_, v, "0.0"); }
  std::string f2(double v) const { return fmt(m_, v, "0.00"); }

  // The member's moments and deflections about the principal axes, by
  // magnitude.
  void principalMemberValues() {
    Model& m = m_;
    const double My = std::fabs(m.MyEdMember), Mz = m.MzEdMember;
    m.MuEdMember = static_cast<float>(std::fabs(My * cosA_ + Mz * sinA_));
    m.MvEdMember = Mz * cosA_ + My * sinA_;
    m.MuAbsMax = static_cast<float>(std::fabs(m.MyAbsMax * cosA_ + m.MzAbsMax * sinA_));
    m.MvAbsMax = static_cast<float>(m.MzAbsMax * cosA_ + m.MyAbsMax * sinA_);
    // Moment areas E I delta / E of the two planes (N mm3 / MPa = mm5).
    const double areaZ = double(m.IzDeflection) * largestMagnitude(m.resultDyULS);
    const double areaY = double(m.Iy) * largestMagnitude(m.resultDzULS);
    m.DuAbsMax = static_cast<float>((areaZ * cosA_ + areaY * sinA_) / m.Iv);
    m.DvAbsMax = static_cast<float>((areaY * cosA_ + areaZ * sinA_) / m.Iu);
  }

  // Row text of flexural buckling: NEd / Nb,Rd.
  void axialRow(ResultRow& row, double& color, double& IR, const char* name, double NbRd) {
    IR = std::fabs(m_.NEd / NbRd);
    row[1] = std::string("IR = NEd/") + name + " ";
    row[2] = f1(m_.NEd) + "/" + f1(NbRd);
    setRowRatio(m_, row, IR, " (Ch 6.3.1)", " = ");
    color = resultColor(m_, IR);
  }

  // EN 1993-1-1 (6.46) about y, z and v.
  void flexuralRows(bool bending) {
    Model& m = m_;
    if (yOn() || bending) axialRow(m.bucklingRow1Text, m.bucklingRow1Color, irY_, "Nb,y,Rd", m.NbyRd);
    if (zOn() || bending) axialRow(m.bucklingRow2Text, m.bucklingRow2Color, irZ_, "Nb,z,Rd", m.NbzRd);
    double color3 = 0;
    axialRow(m.bucklingRow3Text, color3, irV_, "Nb,v,Rd", m.NbvRd);
    m.bucklingRow3Color = static_cast<int16_t>(color3);
  }

  // EN 1993-1-1 6.3.1.2(4): no buckling check when the slendernesses about
  // y and z, or their ratios NEd/Ncr, are small, and so is that about v.
  void pureCompressionNote() {
    Model& m = m_;
    const double N = m.NEd;
    const bool yz = (m.lamday <= 0.2 && m.lamdaz <= 0.2) ||
                    (std::fabs(N / m.Ncry) <= 0.04 && std::fabs(N / m.Ncrz) <= 0.04);
    const bool v = m.lamdav <= 0.2 || std::fabs(N / m.Ncrv) <= 0.04;
    if (!yz || !v) return;
    for (ResultRow* row : {&m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text})
      clearRow(*row);
    m.bucklingRow1Text[1] =
        "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
    irY_ = irZ_ = irV_ = 0;
  }

  // (6.61) and (6.62) about y and z; false when Annex A found the axial
  // force at a critical force.
  bool yzInteraction() {
    Model& m = m_;
    const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
    m.XLtmod = 1;
    m.computed.mark({StabilityValue::XLtmod});
    if (m.interactionMethod == 1) {
      memberLoads ? calcCm0Diagram(m) : calcCm0Linear(m);
      calcKijMethod1(m);
      if (m.calcError == kTrue) return false;
    } else {
      memberLoads ? calcCmFactors(m) : calcCmLinear(m);
      m.XLtmod = 1;
      calcKijMethod2(m);
    }
    ResultRow& r1 = m.bucklingRow1Text;
    ResultRow& r2 = m.bucklingRow2Text;
    if (m.MyEdMember != 0) {
      const double My = std::fabs(m.MyEdMember);
      const double term = My / (m.XLtmod * m.MyRdMin);
      const std::string numbers =
          "*" + f1(My) + "/(" + f2(m.XLtmod) + "*" + f1(m.MyRdMin) + ")";
      irY_ += m.kyy * term;
      r1[1] += " + kyy*My,Ed/(xLT*My,Rd) ";
      r1[2] += "+" + f2(m.kyy) + numbers;
      irZ_ += m.kzy * term;
      r2[1] += " + kzy*My,Ed/(xLT*My,Rd) ";
      r2[2] += "+" + f2(m.kzy) + numbers;
    }
    if (m.MzEdMember != 0) {
      const double Mz = m.MzEdMember;
      const double term = Mz / m.MzRdMin;
      const std::string numbers = "*" + f1(Mz) + "/" + f1(m.MzRdMin);
      irY_ += m.kyz * term;
      r1[1] += " + kyz*Mz,Ed/Mz,Rd) ";
      r1[2] += "+" + f2(m.kyz) + numbers;
      irZ_ += m.kzz * term;
      r2[1] += " + kzz*Mz,Ed/Mz,Rd ";
      r2[2] += "+" + f2(m.kzz) + numbers + ")";
    }
    setRowRatio(m, r1, irY_, " (Ch 6.3.3)", " = ");
    m.bucklingRow1Color = resultColor(m, irY_);
    setRowRatio(m, r2, irZ_, " (Ch 6.3.3)", " = ");
    m.bucklingRow2Color = resultColor(m, irZ_);
    return true;
  }

  // The principal-axis form of (6.62), buckling about v; false when
  // Annex A found the axial force at a critical force.
  bool principalInteraction() {
    Model& m = m_;
    m.XLtmod = 1;
    m.CmLt = 1.0f;
    m.computed.mark({StabilityValue::XLtmod, StabilityValue::CmLt});
    if (m.interactionMethod == 1) {
      m.loadMode == kLoadModeMemberLoads ? calcCm0DiagramAngle(m) : calcCm0LinearAngle(m);
      calcKijAngleMethod1(m);
      if (m.calcError == kTrue) return false;
    } else {
      // Table B.3 of the plane each principal moment comes from.
      const bool onlyY = m.MzAbsMax == 0 && m.MyAbsMax != 0;
      const bool onlyZ = m.MyAbsMax == 0 && m.MzAbsMax != 0;
      m.Cmu = onlyZ ? m.Cmz : m.Cmy;
      m.Cmv = onlyY ? m.Cmy : m.Cmz;
      calcKijAngleMethod2(m);
    }
    ResultRow& r3 = m.bucklingRow3Text;
    irV_ = std::fabs(m.NEd / m.NbvRd);
    r3[1] = "IR = NEd/Nb,v,Rd ";
    r3[2] = f1(m.NEd) + "/" + f1(m.NbvRd);
    if (m.MvEdMember != 0) {
      irV_ += m.kvv * m.MvEdMember / m.MvRd;
      r3[1] += " + kvv*Mv,Ed/Mv,Rd ";
      r3[2] += "+" + f2(m.kvv) + "*" + f1(m.MvEdMember) + "/" + f1(m.MvRd);
    }
    if (m.MuEdMember != 0) {
      irV_ += m.kvu * m.MuEdMember / m.MuRd;
      r3[1] += " + kvu*Mu,Ed/Mu,Rd ";
      r3[2] += "+" + f2(m.kvu) + "*" + f1(m.MuEdMember) + "/" + f1(m.MuRd);
    }
    r3[1] += " = ";
    setRowRatio(m, r3, irV_, " (Ch 6.3.3)", " = ");
    m.bucklingRow3Color = resultColor(m, irV_);
    return true;
  }

  Model& m_;
  double cosA_ = 1, sinA_ = 0;
  double irY_ = 0, irZ_ = 0, irV_ = 0;
};

}  // namespace

void checkBucklingAngle(Model& m) { AngleBucklingCheck(m).run(); }

}  // namespace membrix
