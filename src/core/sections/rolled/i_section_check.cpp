// Cross-section checks of I and channel sections at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5, shear
// 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 (exponents
// of 6.2.9.1(6)) and the linear sum of 6.2.1(7). Forces kN, moments kNm.
//
// Three rows of the section control, each with the largest IR of its group:
//   row 1  axial force alone; bending about y; bending about z
//   row 2  biaxial bending; axial force with My, with Mz, with My and Mz
//   row 3  shear in z; shear in y
// A check raises its row only when its IR, stored as a 32-bit float, is
// strictly greater than the row's IR so far: on a tie the earlier point,
// and at one point the earlier check, keeps the row.
//
// Where this departs from the plain formulas:
// - An axial force at or above Npl,Rd leaves no reduced moment resistance
//   (MN,y,Rd or MN,z,Rd = 0). The check of axial force with bending then
//   takes the linear sum of 6.2.1(7), which stays finite and above 1,
//   instead of dividing by 0.
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "checks/section_rows.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/rolled/i_design.h"

namespace membrix {
namespace {

// The rows of the section control and the rule that raises them
// (checks/section_rows.h), under short names.
constexpr auto row1 = sectionRow1;
constexpr auto row2 = sectionRow2;
constexpr auto raise = raiseSectionRow;

// Bending about one axis: its actions, resistances, routines and the
// formulas of its rows. The shear that reduces the moment acts across it
// (Vz for My, Vy for Mz).
struct Axis {
  double Model::*MEd;
  double Model::*MVRd;
  double Model::*sectionClassM;
  double Model::*VEd;
  double Model::*VRd;
  int16_t (*classify)(Model&, float N, float M);
  void (*calcMV)(Model&);
  void (*calcMN)(Model&);
  double (*MNRd)(const Model&);
  const char* bending;         // bending alone, low and high shear
  const char* bendingShear;
  const char* reduced;         // with axial force: MN,Rd
  const char* reducedShear;
  const char* linear;          // with axial force: the linear sum
  const char* linearShear;
};

const Axis kAxisY{&Model::MyEd, &Model::MVyRd, &Model::sectionClassMy, &Model::VzEd,
                  &Model::VzRd, classifyINMy, calcMVyRdI, calcMNyRdI,
                  [](const Model& m) { return m.MNyRd; },
                  "IR = My,Ed/My,Rd = ", "IR = My,Ed/MV,y,Rd = ",
                  "IR = My,Ed/MN,y,Rd = ", "IR = My,Ed/MVN,y,Rd = ",
                  "IR = NEd/NRd+My,Ed/My,Rd = ", "IR = NEd/NRd+My,Ed/MV,y,Rd = "};
const Axis kAxisZ{&Model::MzEd, &Model::MVzRd, &Model::sectionClassMz, &Model::VyEd,
                  &Model::VyRd, classifyINMz, calcMVzRdI, calcMNzRdI,
                  [](const Model& m) { return double(m.MNzRd); },
                  "IR = Mz,Ed/Mz,Rd = ", "IR = Mz,Ed/MV,z,Rd = ",
                  "IR = Mz,Ed/MN,z,Rd = ", "IR = Mz,Ed/MVN,z,Rd = ",
                  "IR = NEd/NRd+Mz,Ed/Mz,Rd = ", "IR = NEd/NRd+Mz,Ed/MV,z,Rd = "};

// The checks at one calculation point, with the texts they write.
class PointChecks {
 public:
  PointChecks(Model& m, double x) : m_(m), x_(x) {}

  void run() {
    Model& m = m_;
    const bool N = m.NEd != 0, My = m.MyEd != 0, Mz = m.MzEd != 0;
    if (My) bending(kAxisY);
    if (Mz) bending(kAxisZ);
    if (My && Mz && !N) biaxialBending();
    if (N && My) axialWithBending(kAxisY);
    if (N && Mz) axialWithBending(kAxisZ);
    if (N && My && Mz) axialWithBiaxialBending();
    calcShearBucklingI(m);
    raiseShearRows(m, x_);
  }

 private:
  // A force or moment as the rows show it.
  std::string f(double v) const { return fmt(m_, v, "0.0"); }
  std::string exponent(double v) const { return fmt(m_, v, "0.00"); }
  // The end of element 4: the position x/L and the clause.
  std::string where(const std::string& ending) const {
    return " (" + fmt(m_, x_, "0.00") + ending;
  }

  // Shear is high at half the resistance or more without axial force, and
  // only above half of it with axial force.
  bool highShearWithoutN(const Axis& a) const { return m_.*a.VEd >= 0.5 * (m_.*a.VRd); }
  bool highShearWithN(const Axis& a) const { return m_.*a.VEd > 0.5 * (m_.*a.VRd); }
  bool highVzWithoutN() const { return highShearWithoutN(kAxisY); }
  bool highVyWithoutN() const { return highShearWithoutN(kAxisZ); }
  bool highVzWithN() const { return highShearWithN(kAxisY); }
  bool highVyWithN() const { return highShearWithN(kAxisZ); }

  void withClass(double cls, void (*resistance)(Model&)) {
    m_.sectionClassCurrent = static_cast<int16_t>(cls);
    resistance(m_);
  }

  // EN 1993-1-1 6.2.5 / 6.2.8
  void bending(const Axis& a) {
    Model& m = m_;
    withClass(m.*a.sectionClassM, a.calcMV);
    const double M = m.*a.MEd, MV = m.*a.MVRd;
    const bool high = highShearWithoutN(a);
    raise(m, row1(m), M / MV, high ? a.bendingShear : a.bending, f(M) + "/" + f(MV) + " = ",
          where(high ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)"));
  }

  // EN 1993-1-1 6.2.9.1(5) (6.31) in classes 1 and 2, else the linear sum
  // of 6.2.1(7).
  void axialWithBending(const Axis& a) {
    Model& m = m_;
    const double M = m.*a.MEd;
    withClass(a.classify(m, float(m.NEd), float(M)), a.calcMV);
    const bool high = highShearWithN(a);
    if (m.sectionClassCurrent <= 2 && m.conservativeControl == 0) {
      a.calcMN(m);
      const double MN = a.MNRd(m);
      if (MN > 0) {
        raise(m, row2(m), M / MN, high ? a.reducedShear : a.reduced, f(M) + "/" + f(MN) + " = ",
              where("L; Ch 6.2.9)"));
        return;
      }
    }
    withClass(m.*a.sectionClassM, a.calcMV);
    const double MV = m.*a.MVRd;
    raise(m, row2(m), std::abs(m.NEd / m.NRd) + M / MV, high ? a.linearShear : a.linear,
          f(m.NEd) + "/" + f(m.NRd) + "+" + f(M) + "/" + f(MV) + " = ",
          where("L; Ch 6.2.1/6.2.9)"));
  }

  // EN 1993-1-1 (6.41) with alpha = 2 and beta = 5 n >= 1, or the linear sum.
  void biaxialBending() {
    Model& m = m_;
    withClass(m.sectionClassMy, calcMVyRdI);
    withClass(m.sectionClassMz, calcMVzRdI);
    const double ry = m.MyEd / m.MVyRd, rz = m.MzEd / m.MVzRd;
    if (m.sectionClassMy <= 2 && m.sectionClassMz <= 2 && m.conservativeControl == 0) {
      const std::string formula =
          std::string(highVzWithoutN() ? "IR = [My,Ed/MV,y,Rd]^alfa" : "IR = [My,Ed/My,Rd]^alfa") +
          (highVyWithoutN() ? " + [Mz,Ed/MV,z,Rd]^beta = " : " + [Mz,Ed/Mz,Rd]^beta = ");
      raise(m, row2(m), std::pow(ry, m.alfaBiaxial) + std::pow(rz, double(m.betaBiaxial)),
            formula,
            "[" + f(m.MyEd) + "/" + f(m.MVyRd) + "]^" + exponent(m.alfaBiaxial) + "+(" +
                f(m.MzEd) + "/" + f(m.MVzRd) + ")^" + exponent(m.betaBiaxial) + " = ",
            where("L; Ch 6.2.5/6.2.9)"));
    } else {
      const std::string formula =
          std::string(highVzWithoutN() ? "IR = My,Ed/MV,y,Rd" : "IR = My,Ed/My,Rd") +
          (highVyWithoutN() ? " + Mz,Ed/MV,z,Rd = " : " + Mz,Ed/Mz,Rd = ");
      raise(m, row2(m), ry + rz, formula,
            f(m.MyEd) + "/" + f(m.MVyRd) + "+" + f(m.MzEd) + "/" + f(m.MVzRd) + " = ",
            where("L; Ch 6.2.1)"));
    }
    // The colour follows the row's IR after every evaluation.
    m.sectionRow2Color = resultColor(m, m.sectionRow2IR);
  }

  // EN 1993-1-1 (6.41) with the reduced resistances, or the linear sum.
  void axialWithBiaxialBending() {
    Model& m = m_;
    m.sectionClassNMy = classifyINMy(m, float(m.NEd), float(m.MyEd));
    withClass(m.sectionClassNMy, calcMVyRdI);
    m.sectionClassNMz = classifyINMz(m, float(m.NEd), float(m.MzEd));
    withClass(m.sectionClassNMz, calcMVzRdI);
    bool reduced = m.sectionClassNMy <= 2 && m.sectionClassNMz <= 2 && m.conservativeControl == 0;
    if (reduced) {
      calcMNyRdI(m);
      calcMNzRdI(m);
      reduced = m.MNyRd > 0 && m.MNzRd > 0;
    }
    if (reduced) {
      const std::string formula =
          std::string(highVzWithN() ? "IR = (My,Ed/MVN,y,Rd)^alfa " : "IR = (My,Ed/MN,y,Rd)^alfa ") +
          (highVyWithN() ? " + (Mz,Ed/MVN,z,Rd)^beta = " : " + (Mz,Ed/MN,z,Rd)^beta = ");
      raise(m, row2(m),
            std::pow(m.MyEd / m.MNyRd, m.alfaBiaxial) +
                std::pow(std::abs(m.MzEd / m.MNzRd), double(m.betaBiaxial)),
            formula,
            "(" + f(m.MyEd) + "/" + f(m.MNyRd) + ")^" + exponent(m.alfaBiaxial) + "+(" +
                f(m.MzEd) + "/" + f(m.MNzRd) + ")^" + exponent(m.betaBiaxial) + " = ",
            where("L; Ch 6.2.9)"));
      return;
    }
    withClass(m.sectionClassMy, calcMVyRdI);
    withClass(m.sectionClassMz, calcMVzRdI);
    const std::string formula =
        std::string(highVzWithN() ? "IR = NEd/NRd+My,Ed/MV,y,Rd" : "IR = NEd/NRd+My,Ed/My,Rd") +
        (highVyWithN() ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = ");
    raise(m, row2(m), std::abs(m.NEd / m.NRd) + m.MyEd / m.MVyRd + m.MzEd / m.MVzRd, formula,
          f(m.NEd) + "/" + f(m.NRd) + "+" + f(m.MyEd) + "/" + f(m.MVyRd) + "+" + f(m.MzEd) +
              "/" + f(m.MVzRd) + " = ",
          where("L; Ch 6.2.1/6.2.9)"));
  }

  Model& m_;
  double x_;  // x/L of the point
};

}  // namespace

void checkSectionI(Model& m) {
  startSectionChecks(m);

  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    m.MyEd = std::abs(at(m.MyEdAtPoints, i));
    m.MzEd = std::abs(at(m.MzEdAtPoints, i));
    m.VyEd = std::abs(at(m.VyEdAtPoints, i));
    m.VzEd = std::abs(at(m.VzEdAtPoints, i));
    PointChecks(m, at(m.calcPointX, i)).run();
  }

  finishSectionChecks(m);
}

}  // namespace membrix
