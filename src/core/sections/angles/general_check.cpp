// Cross-section checks of the general profile at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, bending 6.2.5, shear
// 6.2.6, bending and shear 6.2.8, bending and axial force 6.2.9 ((6.41)
// with alpha = 2 and beta = 5 n >= 1 of 6.2.9.1(6)) or the linear sum of
// 6.2.1(7). Forces kN, moments kNm. A high shear reduces the point's
// moment resistances and, with axial force, the section the reductions and
// the linear sum take (calcMVRdGeneral, calcMNRdGeneral, 6.2.10(3)).
//
// Rows of the section control, each with the largest IR of its group:
//   row 1  axial force alone; bending about y; bending about z
//   row 2  biaxial bending; axial force with My, with Mz, with My and Mz
//   row 3  shear in z; shear in y
//
// Where this departs from the profile's earlier check:
// - The plastic forms are used for classes 1 and 2 without the elastic-
//   design setting and without the conservative control, as in every
//   other family; otherwise the linear sum.
// - MN,y,Rd and MN,z,Rd follow the axial force of this check and the
//   profile's own web ratio Az / A (calcMNRdGeneral). Where the axial force
//   leaves no reduced resistance (n >= 1), the combined rows take the
//   linear sum, finite and above 1, instead of dividing by 0.
// - Axial force with bending takes the class of the profile under both
//   (classifyGeneralNMy, classifyGeneralNMz: the less favourable of the
//   typed classes, EN 1993-1-1 5.5.2(6)), never the class typed for the
//   moment alone: the plastic MN,Rd only where that class is 1 or 2,
//   otherwise the linear sum with Mel,Rd (6.2.9.2). With both moments a
//   class 3 about either axis makes the whole section elastic, with and
//   without axial force (classesOfBothMoments). The rows of axial force
//   with bending name the class they used ("; class 3" in the clause).
// - The axial term of a linear sum takes NRd less rho fy of every shear
//   area whose shear is high (6.2.10(3)), also Ay in a sum of N with My
//   alone: the whole section carries the axial force.
// - The member checks take the same classes for the member's combination
//   (checkBucklingGeneral): My,Rk and Mz,Rk of Table 6.7, the forms of the
//   interaction factors and the Wy of chi_LT in (6.61) and (6.62) follow
//   them, not the classes typed for the moments.
// - The earlier check reduced no moment for shear; EN 1993-1-1
//   6.2.8 does, so the rows name MV,Rd (Ch 6.2.8) and MVN,Rd where the
//   shear is high, and a resistance that shear has used up shows as 0.0
//   with kNoResistanceRatio. The linear sums take the resistance of the
//   class under N and M reduced by the same (1 - rho).
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_format.h"
#include "checks/member_class.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/general_profile.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/i_design.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// The profile's one description: its classes under N with each moment,
// which the checks at the points and the member check both take. Its
// resistances are its own (PointChecks).
constexpr SectionDesignSet kGeneralDescription{.classifyNMy = classifyGeneralNMy,
                                               .classifyNMz = classifyGeneralNMz};

class PointChecks {
 public:
  PointChecks(Model& m, double x) : m_(m), x_(x), at_(" (" + fmt(m, x, "0.00")) {}

  void run() {
    Model& m = m_;
    const bool N = m.NEd != 0, My = m.MyEd != 0, Mz = m.MzEd != 0;
    // The resistances of the point's shear (6.2.8) and axial force.
    calcMVRdGeneral(m);
    calcMNRdGeneral(m);
    m.sectionClassCurrent = static_cast<int16_t>(m.sectionClassMy);
    const bool highVz = m.VzEd >= 0.5 * m.VzRd, highVy = m.VyEd >= 0.5 * m.VyRd;
    if (My)
      raise(1, over(m.MyEd, m.MVyRd), highVz ? "IR = My,Ed/MV,y,Rd = " : "IR = My,Ed/My,Rd = ",
            ratio(m.MyEd, m.MVyRd), highVz ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)");
    if (Mz) {
      m.sectionClassCurrent = static_cast<int16_t>(m.sectionClassMz);
      raise(1, over(m.MzEd, m.MVzRd), highVy ? "IR = Mz,Ed/MV,z,Rd = " : "IR = Mz,Ed/Mz,Rd = ",
            ratio(m.MzEd, m.MVzRd), highVy ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)");
    }
    if (My && Mz && !N) biaxialBending();
    if (N && My) axialWithBending(m.MyEd, m.MNyRd, 'y');
    if (N && Mz) axialWithBending(m.MzEd, m.MNzRd, 'z');
    if (N && My && Mz) axialWithBiaxialBending();
    raiseShearRows(m, x_);
  }

 private:
  std::string f(double v) const { return rowNumber(m_, v); }
  std::string exponent(double v) const { return rowNumber(m_, v, "0.00"); }
  std::string ratio(double a, double b) const {
    return f(a) + "/" + f(b > 0 ? b : 0.0) + " = ";
  }
  // |M| / R, or kNoResistanceRatio where shear has used R up.
  static double over(double M, double R) { return R > 0 ? std::fabs(M) / R : kNoResistanceRatio; }

  // NRd of the section whose shear areas carry (1 - rho) fy (6.2.10(3)):
  // Az and Ay wherever their shear is high, whichever moments the sum
  // takes (the whole section carries the axial force).
  double axialResistance() const {
    return shearReducedAxialResistance(m_, m_.NRd,
                                       {shearAreaVzGeneral(m_), shearAreaVyGeneral(m_)});
  }
  // |NEd|: a tension adds to the bending at the other fibre.
  std::string axial() const { return f(std::fabs(m_.NEd)) + "/" + f(axialResistance()) + "+"; }
  double axialRatio() const {
    const double NRd = axialResistance();
    return NRd > 0 ? std::abs(m_.NEd / NRd) : kNoResistanceRatio;
  }

  bool plastic(double cls) const {
    return plasticResistance(m_, cls) && m_.conservativeControl == 0;
  }
  void raise(int row, double IR, const std::string& formula, const std::string& numbers,
             const std::string& clause) {
    const SectionRow rows[] = {sectionRow1(m_), sectionRow2(m_), sectionRow3(m_)};
    raiseRow(m_, rows[row - 1], IR, formula, numbers, at_ + clause);
  }

  // EN 1993-1-1 (6.41) without axial force (alpha 2, beta 1), or the sum.
  // Under both moments the profile takes the less favourable of the classes
  // typed for them where that is 3 (classesOfBothMoments): both moments
  // then take Mel,Rd, reduced for shear as the typed class's resistance.
  void biaxialBending() {
    Model& m = m_;
    const MomentClasses classes = classesOfBothMoments(m.sectionClassMy, m.sectionClassMz);
    const double MVy = classResistance(classes.y, 'y'), MVz = classResistance(classes.z, 'z');
    const double ry = over(m.MyEd, MVy), rz = over(m.MzEd, MVz);
    const bool usedUp = !(MVy > 0 && MVz > 0);
    const bool highVz = m.VzEd >= 0.5 * m.VzRd, highVy = m.VyEd >= 0.5 * m.VyRd;
    if (plastic(classes.y) && plastic(classes.z)) {
      raise(2,
            usedUp ? kNoResistanceRatio
                   : std::pow(ry, m.alfaBiaxial) + std::pow(rz, double(m.betaBiaxial)),
            std::string(highVz ? "IR = [My,Ed/MV,y,Rd]^alfa" : "IR = [My,Ed/My,Rd]^alfa") +
                (highVy ? " + [Mz,Ed/MV,z,Rd]^beta = " : " + [Mz,Ed/Mz,Rd]^beta = "),
            "[" + f(m.MyEd) + "/" + f(std::max(0.0, MVy)) + "]^" + exponent(m.alfaBiaxial) +
                "+(" + f(m.MzEd) + "/" + f(std::max(0.0, MVz)) + ")^" +
                exponent(m.betaBiaxial) + " = ",
            "L; Ch 6.2.5/6.2.9)");
    } else {
      raise(2, usedUp ? kNoResistanceRatio : ry + rz,
            std::string(highVz ? "IR = My,Ed/MV,y,Rd" : "IR = My,Ed/My,Rd") +
                (highVy ? " + Mz,Ed/MV,z,Rd = " : " + Mz,Ed/Mz,Rd = "),
            f(m.MyEd) + "/" + f(std::max(0.0, MVy)) + "+" + ratio(m.MzEd, MVz),
            "L; Ch 6.2.1)");
    }
    // The colour follows the row's IR after every evaluation.
    m.sectionRow2Color = resultColor(m, m.sectionRow2IR);
  }

  // The moment resistance of class cls about y or z: plastic in classes 1
  // and 2 without the elastic-design setting, else elastic; reduced for
  // the point's shear as calcMVRdGeneral reduces that of the typed class,
  // (1 - rho) of it (6.2.8(3)).
  double classResistance(double cls, char axis) const {
    const Model& m = m_;
    if (axis == 'y')
      return (1 - shearAreaVzGeneral(m).rho) * (plasticResistance(m, cls) ? m.MplyRd : m.MelyRd);
    return (1 - shearAreaVyGeneral(m).rho) *
           (plasticResistance(m, cls) ? double(m.MplzRd) : double(m.MelzRd));
  }
  // The end of a clause that names the class of the check.
  std::string withClass(const char* clause, int16_t cls) const {
    std::string c = clause;
    c.insert(c.size() - 1, "; class " + std::to_string(cls));
    return c;
  }

  // EN 1993-1-1 6.2.9.1(5) (6.36), (6.38) where the profile under the
  // axial force and the moment is class 1 or 2, else the linear sum of
  // 6.2.1(7) with the resistance of that class.
  void axialWithBending(double M, double MN, char axis) {
    Model& m = m_;
    const float N = static_cast<float>(m.NEd);
    const int16_t cls = axis == 'y' ? kGeneralDescription.classifyNMy(m, N, static_cast<float>(M))
                                    : kGeneralDescription.classifyNMz(m, N, static_cast<float>(M));
    m.sectionClassCurrent = cls;
    const std::string Myz = axis == 'y' ? "My" : "Mz";
    const bool y = axis == 'y';
    const bool high = y ? m.VzEd > 0.5 * m.VzRd : m.VyEd > 0.5 * m.VyRd;
    if (plastic(cls) && MN > 0) {
      raise(2, M / MN, "IR = " + Myz + (high ? ",Ed/MVN," : ",Ed/MN,") + axis + ",Rd = ",
            ratio(M, MN), withClass("L; Ch 6.2.9)", cls));
      return;
    }
    const double MV = classResistance(cls, axis);
    const double axialTerm = axialRatio();
    raise(2,
          MV > 0 && axialTerm < kNoResistanceRatio ? axialTerm + M / MV : kNoResistanceRatio,
          "IR = NEd/NRd+" + Myz + ",Ed/" + (high ? std::string("MV,") + axis : Myz) + ",Rd = ",
          axial() + ratio(M, MV), withClass("L; Ch 6.2.1/6.2.9)", cls));
  }

  // EN 1993-1-1 (6.41) with the reduced resistances, or the linear sum.
  // The section takes the less favourable class of the two (5.5.2(6)):
  // in class 3 both moments take Mel,Rd; in classes 1 and 2 each keeps
  // the resistance of its own class.
  void axialWithBiaxialBending() {
    Model& m = m_;
    const float N = static_cast<float>(m.NEd);
    const int16_t clsY = kGeneralDescription.classifyNMy(m, N, static_cast<float>(m.MyEd));
    const int16_t clsZ = kGeneralDescription.classifyNMz(m, N, static_cast<float>(m.MzEd));
    const MomentClasses classes = classesOfBothMoments(clsY, clsZ);
    const int16_t cls = static_cast<int16_t>(std::max(classes.y, classes.z));
    m.sectionClassCurrent = cls;
    const bool highVz = m.VzEd > 0.5 * m.VzRd, highVy = m.VyEd > 0.5 * m.VyRd;
    if (plastic(clsY) && plastic(clsZ) && m.MNyRd > 0 && m.MNzRd > 0) {
      raise(2,
            std::pow(m.MyEd / m.MNyRd, m.alfaBiaxial) +
                std::pow(std::abs(m.MzEd / m.MNzRd), double(m.betaBiaxial)),
            std::string(highVz ? "IR = (My,Ed/MVN,y,Rd)^alfa " : "IR = (My,Ed/MN,y,Rd)^alfa ") +
                (highVy ? " + (Mz,Ed/MVN,z,Rd)^beta = " : " + (Mz,Ed/MN,z,Rd)^beta = "),
            "(" + f(m.MyEd) + "/" + f(m.MNyRd) + ")^" + exponent(m.alfaBiaxial) + "+(" +
                f(m.MzEd) + "/" + f(m.MNzRd) + ")^" + exponent(m.betaBiaxial) + " = ",
            withClass("L; Ch 6.2.9)", cls));
    } else {
      const double MyRd = classResistance(classes.y, 'y');
      const double MzRd = classResistance(classes.z, 'z');
      const double axialTerm = axialRatio();
      const bool usedUp = !(MyRd > 0 && MzRd > 0 && axialTerm < kNoResistanceRatio);
      raise(2, usedUp ? kNoResistanceRatio : axialTerm + m.MyEd / MyRd + m.MzEd / MzRd,
            std::string(highVz ? "IR = NEd/NRd+My,Ed/MV,y,Rd" : "IR = NEd/NRd+My,Ed/My,Rd") +
                (highVy ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = "),
            axial() + f(m.MyEd) + "/" + f(std::max(0.0, MyRd)) + "+" +
                ratio(m.MzEd, MzRd),
            withClass("L; Ch 6.2.1/6.2.9)", cls));
    }
    m.sectionRow2Color = resultColor(m, m.sectionRow2IR);
  }

  Model& m_;
  double x_;        // x/L of the point
  std::string at_;  // " (" and x/L
};

}  // namespace

void checkSectionGeneral(Model& m) {
  startSectionChecks(m);
  setBiaxialExponentsI(m);
  // Axial force alone, once.
  checkAxialForce(m, " (");
  forEachPoint(m, [](Model& mm, double x) { PointChecks(mm, x).run(); });
  finishSectionChecks(m);
}

void checkBucklingGeneral(Model& m) {
  checkBucklingI(m, kGeneralDescription);
}

}  // namespace membrix
