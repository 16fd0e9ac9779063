// Cross-section check of the rolled angles at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, the elastic criterion of
// 6.2.1(7) (linear sum of the stress ratios at a point) for axial force with
// bending, shear 6.2.6. Forces kN, moments kNm.
//
// Rows of the section control, each with the largest IR of its group:
//   row 1  axial force alone (once); N + My + Mz at the three section points
//   row 2  N + Mu + Mv at the three section points
//   row 3  shear in z, then shear in y
// A check raises its row only with an IR strictly greater than the row's so
// far: the first calculation point keeps the row on a tie. At one point,
// point 2 wins a tie with point 1, point 3 only when strictly larger.
//
// Signs: axial ratios are positive in tension (rN = -NEd/NRd). Positive My
// compresses the tip of the h-leg (point 1), as it compresses the top
// flange of every other family, and stretches the heel side (points 2 and
// 3); positive Mz stretches the tip of the b-leg (point 3) and compresses
// the heel side. The principal moments are Mu = My cos a + Mz sin a and
// Mv = -My sin a + Mz cos a. The y/z sums at the points take the sign of My
// that the principal-axis sums take, so that both rows see the same side in
// tension.
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"

namespace membrix {
namespace {

constexpr double kPi = 3.1415927f;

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
// strictly larger, then point 3 when strictly larger than that.
struct Governing {
  int point;
  double IR;
};

Governing governing(double ir1, double ir2, double ir3) {
  Governing g = ir1 > ir2 ? Governing{1, ir1} : Governing{2, ir2};
  if (ir3 > g.IR) g = {3, ir3};
  return g;
}

class AngleSectionCheck {
 public:
  explicit AngleSectionCheck(Model& m)
      : m_(m),
        row1_{m.sectionRow1Text, m.sectionRow1IR, m.sectionRow1Color},
        row2_{m.sectionRow2Text, m.sectionRow2IR, m.sectionRow2Color},
        row3_{m.sectionRow3Text, m.sectionRow3IR, m.sectionRow3Color} {}

  void run() {
    Model& m = m_;
    for (SectionRow row : {row1_, row2_, row3_}) {
      clearRow(row.text);
      row.IR = 0;
    }
    m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
    const double a = m.alfa * kPi / 180;
    cosA_ = std::cos(a);
    sinA_ = std::sin(a);

    axialForce();
    for (int i = 0; i <= m.lastCalcPoint; ++i) atPoint(i);

    m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
    if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
  }

 private:
  std::string f(double v) const { return fmt(m_, v, "0.0"); }
  std::string position(double x) const { return " (" + fmt(m_, x, "0.00"); }
  std::string pointClause(double x, int point) const {
    return position(x) + "L, point: " + fmt(m_, point, "0") + ", Ch 6.2.1)";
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

  void atPoint(int i) {
    Model& m = m_;
    const double x = at(m.calcPointX, i);
    m.MyEd = at(m.MyEdAtPoints, i);
    m.MzEd = at(m.MzEdAtPoints, i);
    m.VyEd = std::fabs(at(m.VyEdAtPoints, i));
    m.VzEd = std::fabs(at(m.VzEdAtPoints, i));
    const double rN = -m.NEd / m.NRd;
    const double My = m.MyEd, Mz = m.MzEd;

    // N + My + Mz with the tip and heel moduli (6.2.1(7)).
    const Governing yz =
        governing(std::fabs(rN - My / m.MyRd1GammaM1 - Mz / m.MzRd2),
                  std::fabs(rN + My / m.MyRd2GammaM1 - Mz / m.MzRd2),
                  std::fabs(rN + My / m.MyRd2GammaM1 + Mz / m.MzRd1));
    m.MyRdGammaM1 = yz.point == 1 ? m.MyRd1GammaM1 : m.MyRd2GammaM1;
    m.MzRdGammaM1 = yz.point == 3 ? double(m.MzRd1) : m.MzRd2;
    raise(m, row1_, yz.IR, "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
          f(m.NEd) + "/" + f(m.NRd) + plusTerm(f(My)) + "/" + f(m.MyRdGammaM1) +
              plusTerm(f(Mz)) + "/" + f(m.MzRdGammaM1) + " = ",
          pointClause(x, yz.point));

    // N + Mu + Mv with the point moduli about the principal axes.
    m.MuEd = static_cast<float>(My * cosA_ + Mz * sinA_);
    m.MvEd = -My * sinA_ + Mz * cosA_;
    const double Mu = m.MuEd, Mv = m.MvEd;
    const auto& mu = m.muRdPoint;
    const auto& mv = m.mvRdPoint;
    // The heel of an equal angle lies on the u axis.
    const double heel = m.sectionType == section::AngleUnequal
                            ? std::fabs(rN + Mu / mu[2] - Mv / mv[2])
                            : std::fabs(rN - Mv / mv[2]);
    const Governing uv = governing(std::fabs(rN - Mu / mu[1] + Mv / mv[1]), heel,
                                   std::fabs(rN + Mu / mu[3] + Mv / mv[3]));
    raise(m, row2_, uv.IR, "IR = NEd/NRd+Mu,Ed/Mu,Rd+Mv,Ed/Mv,Rd = ",
          f(m.NEd) + "/" + f(m.NRd) + plusTerm(f(Mu)) + "/" + f(mu[uv.point]) +
              plusTerm(f(Mv)) + "/" + f(mv[uv.point]) + " = ",
          pointClause(x, uv.point));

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
  double cosA_ = 1, sinA_ = 0;
};

}  // namespace

void checkSectionAngle(Model& m) { AngleSectionCheck(m).run(); }

}  // namespace membrix
