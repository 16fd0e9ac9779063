// Cross-section checks of the welded single-symmetric I at the calculation
// points, EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5,
// shear 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9
// (exponents of 6.2.9.1(6)) and the linear sum of 6.2.1(7). Forces kN,
// moments kNm.
//
// The sign of My,Ed picks the bending case: positive compresses the top
// flange (case 2, sectionClass2), negative the bottom flange (case 1,
// sectionClass1); the resistances are those of the case.
//
// Rows of the section control, each with the largest IR of its group, a
// check raising its row only with an IR (as a 32-bit float) strictly
// greater than the row's so far:
//   row 1  axial force alone; bending about y; bending about z
//   row 2  biaxial bending; axial force with My, with Mz, with My and Mz
//   row 3  shear in z; shear in y
//
// Where this departs from the plain formulas:
// - With axial force every resistance follows the class under the axial
//   force and the moment (also in the linear sum of N, My and Mz): a web
//   that the axial force makes class 3 takes elastic resistances.
// - The plastic forms (6.36) to (6.41) are taken where the resistances are
//   plastic: class 1 or 2 and elasticDesign not set.
// - An axial force at or above Npl,Rd leaves no reduced resistance
//   (MN,y,Rd or MN,z,Rd = 0): the check then takes the linear sum, which
//   stays above 1, instead of dividing by 0.
// - A resistance that shear reduces to 0 or below gives an infinite ratio
//   (a red row), not a division by zero or a row that vanishes.
#include <cmath>
#include <limits>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/section_rows.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/rolled/i_design.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// The rows of the section control and the rule that raises them
// (checks/section_rows.h), under short names.
constexpr auto row1 = sectionRow1;
constexpr auto row2 = sectionRow2;
constexpr auto raise = raiseSectionRow;

// |action| / resistance; infinite where the resistance is gone.
double ratio(double action, double resistance) {
  if (resistance > 0) return std::fabs(action) / resistance;
  return action == 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

class PointChecks {
 public:
  PointChecks(Model& m, double x) : m_(m), x_(x) {}

  void run() {
    Model& m = m_;
    const bool N = m.NEd != 0, My = m.MyEd != 0, Mz = m.MzEd != 0;
    if (My) bendingY();
    if (Mz) bendingZ();
    if (My && Mz && !N) biaxialBending();
    if (N && My) axialWithMy();
    if (N && Mz) axialWithMz();
    if (N && My && Mz) axialWithBiaxialBending();
    calcShearBucklingISingleSym(m);
    raiseShearRows(m, x_);
  }

 private:
  std::string f(double v) const { return fmt(m_, v, "0.0"); }
  std::string exponent(double v) const { return fmt(m_, v, "0.00"); }
  // |My,Ed| as the rows show it.
  std::string my() const { return f(std::fabs(m_.MyEd)); }
  // The end of element 4: the position x/L and the clause.
  std::string where(const std::string& ending) const {
    return " (" + fmt(m_, x_, "0.00") + ending;
  }

  // The shear is named in the texts from half the shear resistance on
  // without axial force, above it with axial force.
  bool vzAtHalf() const { return m_.VzEd >= 0.5 * m_.VzRd; }
  bool vyAtHalf() const { return m_.VyEd >= 0.5 * m_.VyRd; }
  bool vzAbove() const { return m_.VzEd > 0.5 * m_.VzRd; }
  bool vyAbove() const { return m_.VyEd > 0.5 * m_.VyRd; }

  // The class of bending about y alone for the sign of My,Ed.
  int16_t bendingClass() const {
    return m_.MyEd > 0 ? m_.sectionClass2 : static_cast<int16_t>(m_.sectionClass1);
  }
  double mvy(int16_t cls) {
    m_.MVyRd = calcMVyRdISingleSym(m_, cls, static_cast<float>(m_.MyEd));
    return m_.MVyRd;
  }
  double mvz(int16_t cls) {
    m_.sectionClassCurrent = cls;
    calcMVzRdISingleSym(m_);
    return m_.MVzRd;
  }
  // The plastic forms with axial force apply.
  bool plastic(int16_t cls) const {
    return m_.conservativeControl == 0 && plasticResistance(m_, cls);
  }
  std::string axialNumbers() const { return f(m_.NEd) + "/" + f(m_.NRd); }
  double axialRatio() const { return std::fabs(m_.NEd / m_.NRd); }

  // EN 1993-1-1 6.2.5 / 6.2.8
  void bendingY() {
    Model& m = m_;
    const double MV = mvy(bendingClass());
    const bool high = vzAtHalf();
    raise(m, row1(m), ratio(m.MyEd, MV), high ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ",
          my() + "/" + f(MV) + " = ", where(high ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)"));
  }

  void bendingZ() {
    Model& m = m_;
    const double MV = mvz(static_cast<int16_t>(m.sectionClassMz));
    const bool high = vyAtHalf();
    raise(m, row1(m), ratio(m.MzEd, MV), high ? "IR = Mz,Ed/MV,z,Rd = " : "IR = Mz,Ed/Mz,Rd = ",
          f(m.MzEd) + "/" + f(MV) + " = ", where(high ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)"));
  }

  // EN 1993-1-1 (6.41) with alpha = 2 and beta = 5 n >= 1, or the linear sum.
  void biaxialBending() {
    Model& m = m_;
    m.sectionClassMy = bendingClass();
    const int16_t clsY = bendingClass(), clsZ = static_cast<int16_t>(m.sectionClassMz);
    const double MVy = mvy(clsY), MVz = mvz(clsZ);
    const double ry = ratio(m.MyEd, MVy), rz = ratio(m.MzEd, MVz);
    const std::string yName = vzAtHalf() ? "My,Ed/MV,y,Rd" : "My,Ed/My,Rd";
    const std::string zName = vyAtHalf() ? "Mz,Ed/MV,z,Rd" : "Mz,Ed/Mz,Rd";
    if (m.conservativeControl == 0 && plasticResistance(m, clsY) && plasticResistance(m, clsZ)) {
      raise(m, row2(m), std::pow(ry, m.alfaBiaxial) + std::pow(rz, double(m.betaBiaxial)),
            "IR = [" + yName + "]^alfa + [" + zName + "]^beta = ",
            "[" + my() + "/" + f(MVy) + "]^" + exponent(m.alfaBiaxial) + "+(" + f(m.MzEd) +
                "/" + f(MVz) + ")^" + exponent(m.betaBiaxial) + " = ",
            where("L; Ch 6.2.5/6.2.9)"));
    } else {
      raise(m, row2(m), ry + rz, "IR = " + yName + " + " + zName + " = ",
            my() + "/" + f(MVy) + "+" + f(m.MzEd) + "/" + f(MVz) + " = ",
            where("L; Ch 6.2.1)"));
    }
  }

  // EN 1993-1-1 6.2.9.1(5) (6.31) with (6.36), or the linear sum of
  // 6.2.1(7), with the class under NEd and My,Ed.
  void axialWithMy() {
    Model& m = m_;
    const int16_t cls = classifyISingleSymNMy(m, float(m.NEd), float(m.MyEd));
    m.sectionClassCurrent = cls;
    const double MV = mvy(cls);
    const bool high = vzAbove();
    if (plastic(cls)) {
      calcMNyRdISingleSym(m);
      if (m.MNyRd > 0) {
        raise(m, row2(m), ratio(m.MyEd, m.MNyRd),
              high ? "IR = My,Ed/MVN,y,Rd = " : "IR = My,Ed/MN,y,Rd = ",
              my() + "/" + f(m.MNyRd) + " = ", where("L; Ch 6.2.9)"));
        return;
      }
    }
    raise(m, row2(m), axialRatio() + ratio(m.MyEd, MV),
          high ? "IR = NEd/NRd+My,Ed/MV,y,Rd = " : "IR = NEd/NRd+My,Ed/My,Rd = ",
          axialNumbers() + "+" + my() + "/" + f(MV) + " = ", where("L; Ch 6.2.1/6.2.9)"));
  }

  // (6.31) with (6.37) and (6.38), or the linear sum, with the class under
  // NEd and Mz,Ed.
  void axialWithMz() {
    Model& m = m_;
    const int16_t cls = classifyISingleSymNMz(m, float(m.NEd), float(m.MzEd));
    const double MV = mvz(cls);
    const bool high = vyAbove();
    if (plastic(cls)) {
      calcMNzRdISingleSym(m);
      if (m.MNzRd > 0) {
        raise(m, row2(m), ratio(m.MzEd, m.MNzRd),
              high ? "IR = Mz,Ed/MVN,z,Rd = " : "IR = Mz,Ed/MN,z,Rd = ",
              f(m.MzEd) + "/" + f(m.MNzRd) + " = ", where("L; Ch 6.2.9)"));
        return;
      }
    }
    raise(m, row2(m), axialRatio() + ratio(m.MzEd, MV),
          high ? "IR = NEd/NRd+Mz,Ed/MV,z,Rd = " : "IR = NEd/NRd+Mz,Ed/Mz,Rd = ",
          axialNumbers() + "+" + f(m.MzEd) + "/" + f(MV) + " = ", where("L; Ch 6.2.1/6.2.9)"));
  }

  // EN 1993-1-1 (6.41) with the reduced resistances, or the linear sum.
  void axialWithBiaxialBending() {
    Model& m = m_;
    const int16_t clsY = classifyISingleSymNMy(m, float(m.NEd), float(m.MyEd));
    m.sectionClassNMy = clsY;
    const double MVy = mvy(clsY);
    const int16_t clsZ = classifyISingleSymNMz(m, float(m.NEd), float(m.MzEd));
    m.sectionClassNMz = clsZ;
    const double MVz = mvz(clsZ);
    m.sectionClassMy = bendingClass();
    bool reduced = plastic(clsY) && plastic(clsZ);
    if (reduced) {
      calcMNyRdISingleSym(m);
      calcMNzRdISingleSym(m);
      reduced = m.MNyRd > 0 && m.MNzRd > 0;
    }
    if (reduced) {
      raise(m, row2(m),
            std::pow(ratio(m.MyEd, m.MNyRd), m.alfaBiaxial) +
                std::pow(ratio(m.MzEd, m.MNzRd), double(m.betaBiaxial)),
            std::string(vzAbove() ? "IR = (My,Ed/MVN,y,Rd)^alfa " : "IR = (My,Ed/MN,y,Rd)^alfa ") +
                (vyAbove() ? " + (Mz,Ed/MVN,z,Rd)^beta = " : " + (Mz,Ed/MN,z,Rd)^beta = "),
            "(" + my() + "/" + f(m.MNyRd) + ")^" + exponent(m.alfaBiaxial) + "+(" + f(m.MzEd) +
                "/" + f(m.MNzRd) + ")^" + exponent(m.betaBiaxial) + " = ",
            where("L; Ch 6.2.9)"));
      return;
    }
    raise(m, row2(m), axialRatio() + ratio(m.MyEd, MVy) + ratio(m.MzEd, MVz),
          std::string(vzAbove() ? "IR = NEd/NRd+My,Ed/MV,y,Rd" : "IR = NEd/NRd+My,Ed/My,Rd") +
              (vyAbove() ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = "),
          axialNumbers() + "+" + my() + "/" + f(MVy) + "+" + f(m.MzEd) + "/" + f(MVz) + " = ",
          where("L; Ch 6.2.1/6.2.9)"));
  }

  Model& m_;
  double x_;  // x/L of the point
};

}  // namespace

void checkSectionISingleSym(Model& m) {
  startSectionChecks(m);

  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    m.MyEd = at(m.MyEdAtPoints, i);
    m.MzEd = std::fabs(at(m.MzEdAtPoints, i));
    m.VyEd = std::fabs(at(m.VyEdAtPoints, i));
    m.VzEd = std::fabs(at(m.VzEdAtPoints, i));
    PointChecks(m, at(m.calcPointX, i)).run();
  }

  finishSectionChecks(m);
}

}  // namespace membrix
