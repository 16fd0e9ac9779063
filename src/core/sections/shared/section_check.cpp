// Where this departs from the plain formulas:
// - A reduced moment resistance MN,y,Rd or MN,z,Rd of 0 (an axial force at
//   or above Npl,Rd, or a shear-reduced MV,Rd of 0 or less, which the
//   reduction for axial force clamps to 0) leaves the reduced-moment form
//   nothing to divide by: the check of axial force with bending takes the
//   linear sum of 6.2.1(7) instead.
// - Shear can use up the moment resistance about an axis: with Vy,Ed near
//   Vpl,y,Rd, rho = 1 takes the plastic modulus of both flanges off Mpl,z,Rd,
//   which leaves MV,z,Rd below 0 for sections with narrow tapered flanges
//   (likewise MV,y,Rd). Every row that divides by such an MV,Rd (bending,
//   biaxial bending, the linear sums with axial force) shows it as 0.0 and
//   takes kNoResistanceRatio as its IR: red, above any limit, and neither
//   a division by 0 nor a negative ratio that would leave the row out.
// - The plastic interactions (6.31) to (6.41) serve only a section designed
//   plastically: with elasticDesign on, a class 1 or 2 section takes the
//   linear sum with its elastic resistances, as a class 3 section does.
// - The linear sum of axial force with bending takes the resistances of
//   the class under the axial force and the point's moment (EN 1993-1-1
//   5.5.2(2)), never those of bending alone: a point of class 3 divides
//   the moment by Wel fy (6.2.9.2), one of class 4 by Weff fy (6.2.9.3).
//   Its axial term divides by A fy / gamma M0 up to class 3, also for a
//   section of class 4 in uniform compression (the point stays elastic
//   over the gross area), and by Aeff fy / gamma M0 in class 4. Where a
//   shear is high the axial term is that of the section whose shear area
//   carries (1 - rho) fy (6.2.10(3)): every shear area whose shear is high
//   at the point, whichever moments the sum takes (the whole section
//   carries the axial force: a sum of N + My under a high Vy loses the
//   flanges' share as the sum with Mz does); in class 4 the whole shear
//   area comes off Aeff.
// - Where the set gives the resistances at the two extreme fibres about y
//   (elasticFibresY: a section whose fibres lie at different distances)
//   and they are elastic, the linear sum is taken at each fibre with the
//   modulus of that fibre (6.2.9.2(1), (6.42)), not with the smaller
//   modulus for both terms; under high shear each fibre's MV,y,Rd and, at
//   the fibre where the axial stress adds to the bending, the axial term
//   are those of the section whose shear area carries (1 - rho) fy. At the
//   other fibre the axial stress relieves the bending: its term takes the
//   resistance without the shear reduction, so that a high shear never
//   enlarges the relief (the smaller relief, on the safe side). Where that
//   fibre governs, the row shows it as "IR = My,Ed/My,Rd-NEd/NRd = " with
//   |NEd|.
// - The moments NEd eN of a shifted effective centroid (6.2.9.3) act at
//   the points that are class 4 under their own actions; a point whose
//   moment leaves the section class 1 to 3 takes the checks of its class.
// - Where the walls that carry a shear buckle in it (the family's
//   webShearY / webShearZ), the moment resistances are reduced for that
//   shear by 6.2.8(3) with rho from Vpl,Rd of 6.2.6(2) (not from the
//   buckling resistance Vb,Rd), and EN 1993-1-5 (7.1) is checked beside
//   them (row 1, with an axial force row 2), with the moment about the
//   other axis where one acts (sections/shared/web_shear_bending.h).
// - A design set with resultantShear (the tube: one round section) takes
//   the resultant of Vy,Ed and Vz,Ed as its one shear: both moment
//   resistances and the axial term reduced for it once, and the shear row
//   "IR = (Vy,Ed^2+Vz,Ed^2)^0.5/V,Rd = " where both act. Vy and Vz are
//   components of one shear flow in the same wall, not loads on different
//   walls.
// - A point with both moments has one class where the design set can
//   classify under both (5.5.2(6)): every check of the point with axial
//   force, and biaxial bending without it, takes that class, not the class
//   of N with one moment (for an I, N + Mz alone compresses the whole web).
// - A design set with signedMz keeps the sign of Mz,Ed at the points (the
//   channels, whose class and MN,z,Rd differ with the sense of Mz): the
//   check of bending about z alone takes the class of the point's sense,
//   as the member checks do, not the less favourable of the two.
// - A design set with its own plastic interaction of both moments
//   (biaxialPlastic: the single-symmetric I, whose unequal flanges the
//   exponents of 6.2.9.1(6) do not cover) takes it in classes 1 and 2 in
//   place of (6.41): the load's moments over the point of the plastic
//   surface at NEd in their ratio, "My,Ed/MN,y,Rd = Mz,Ed/MN,z,Rd" (both
//   ratios are the one IR; also without NEd, where the surface is that of
//   NEd = 0). (6.41) with
//   alpha 2 and beta 5 n passed such a section where no plastic stress
//   field carries the load.
#include "sections/shared/section_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/number_format.h"
#include "checks/member_class.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/set_aside.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// Bending about one axis: its actions, resistances, routines and the
// formulas of its rows. The shear that reduces the moment acts across it
// (Vz for My, Vy for Mz).
struct Axis {
  bool aboutY;
  double Model::*MEd;
  double Model::*MVRd;
  double Model::*sectionClassM;
  double Model::*VEd;
  double Model::*VRd;
  int16_t (*SectionDesignSet::*classify)(Model&, float N, float M);
  void (*SectionDesignSet::*calcMV)(Model&);
  void (*SectionDesignSet::*calcMN)(Model&);
  double (*MNRd)(const Model&);
  const char* bending;         // bending alone, low and high shear
  const char* bendingShear;
  const char* reduced;         // with axial force: MN,Rd
  const char* reducedShear;
  const char* linear;          // with axial force: the linear sum
  const char* linearShear;
};

const Axis kAxisY{true, &Model::MyEd, &Model::MVyRd, &Model::sectionClassMy, &Model::VzEd,
                  &Model::VzRd, &SectionDesignSet::classifyNMy,
                  &SectionDesignSet::calcMVyRd, &SectionDesignSet::calcMNyRd,
                  [](const Model& m) { return m.MNyRd; },
                  "IR = My,Ed/My,Rd = ", "IR = My,Ed/MV,y,Rd = ",
                  "IR = My,Ed/MN,y,Rd = ", "IR = My,Ed/MVN,y,Rd = ",
                  "IR = NEd/NRd+My,Ed/My,Rd = ", "IR = NEd/NRd+My,Ed/MV,y,Rd = "};
const Axis kAxisZ{false, &Model::MzEd, &Model::MVzRd, &Model::sectionClassMz, &Model::VyEd,
                  &Model::VyRd, &SectionDesignSet::classifyNMz,
                  &SectionDesignSet::calcMVzRd, &SectionDesignSet::calcMNzRd,
                  [](const Model& m) { return double(m.MNzRd); },
                  "IR = Mz,Ed/Mz,Rd = ", "IR = Mz,Ed/MV,z,Rd = ",
                  "IR = Mz,Ed/MN,z,Rd = ", "IR = Mz,Ed/MVN,z,Rd = ",
                  "IR = NEd/NRd+Mz,Ed/Mz,Rd = ", "IR = NEd/NRd+Mz,Ed/MV,z,Rd = "};

// The checks at one calculation point, with the texts they write.
class PointChecks {
 public:
  PointChecks(Model& m, const SectionDesignSet& set, double x) : m_(m), set_(set), x_(x) {}

  void run() {
    Model& m = m_;
    // A round section has one shear: the resultant of Vy and Vz acts on
    // its whole section, for both moments and for the axial force.
    const double Vy = m.VyEd, Vz = m.VzEd;
    if (set_.resultantShear) m.VyEd = m.VzEd = std::hypot(Vy, Vz);
    const WebShearBending webY = webShear(set_.webShearY, m.VzEd);
    const WebShearBending webZ = webShear(set_.webShearZ, m.VyEd);
    {
      // EN 1993-1-1 6.2.8(3) with rho of Vpl,Rd also where the walls that
      // carry a shear buckle in it; EN 1993-1-5 (7.1) is checked beside it.
      const PlasticShearResistance vz(m, &Model::VzRd, webY);
      const PlasticShearResistance vy(m, &Model::VyRd, webZ);
      momentChecks();
      if (webY.buckles) webShearBending(kAxisY, webY);
      if (webZ.buckles) webShearBending(kAxisZ, webZ);
    }
    m.VyEd = Vy;
    m.VzEd = Vz;
    set_.calcShearBuckling(m);
    if (set_.resultantShear && Vy != 0 && Vz != 0) raiseResultantShearRow(m, x_);
    else raiseShearRows(m, x_);
  }

 private:
  void momentChecks() {
    const Model& m = m_;
    const bool N = m.NEd != 0, My = m.MyEd != 0, Mz = m.MzEd != 0;
    if (My) bending(kAxisY);
    if (Mz) bending(kAxisZ);
    if (My && Mz && !N) biaxialBending();
    if (N && shiftActs()) {
      axialWithShiftMoments();
    } else {
      if (N && My) axialWithBending(kAxisY);
      if (N && Mz) axialWithBending(kAxisZ);
      if (N && My && Mz) axialWithBiaxialBending();
    }
  }

  // What EN 1993-1-5 7.1 takes from the family at this point, where the
  // shear VEd acts; nothing for a family without it.
  WebShearBending webShear(WebShearBending (*inputs)(Model&), double VEd) const {
    if (!inputs || VEd == 0) return {};
    return inputs(m_);
  }

  // EN 1993-1-5 (7.1) about the axis, with the moment about the other
  // axis where one acts (sections/shared/web_shear_bending.h): row 1, with an
  // axial force row 2. Checked also without a moment about the axis: an
  // axial force that compresses the whole web takes (7.1(5)) with eta1 of
  // 4.6(1) alone, and a negligible moment must not make the check appear.
  void webShearBending(const Axis& a, const WebShearBending& w) {
    Model& m = m_;
    const Axis& o = a.aboutY ? kAxisZ : kAxisY;
    const double M = std::fabs(m.*a.MEd);  // the rows show magnitudes
    const SectionRow row = m.NEd != 0 ? sectionRow2(m) : sectionRow1(m);
    if (!w.webCompressed) {
      raiseWebShearRow(m, row, a.aboutY, x_, M, m.*a.VEd, w, nullptr, otherMoment(a, o));
      return;
    }
    OtherMoment other;
    const CompressedWeb c = compressedWeb(a, o, other);
    raiseWebShearRow(m, row, a.aboutY, x_, c.MEd, m.*a.VEd, w, &c, other);
  }

  // The moment about the other axis o for (7.1) about a: the point's
  // resistance about o as its checks take it (its class, its own shear,
  // MN,Rd with an axial force) and the point's exponents, (6.41)'s in the
  // plastic form, else 1 (the linear sum).
  OtherMoment otherMoment(const Axis& a, const Axis& o) {
    Model& m = m_;
    OtherMoment other;
    other.MEd = std::fabs(m.*o.MEd);
    if (other.MEd == 0) return other;
    const double cls = pointClass();
    other.MRd = pointResistance(o, cls);
    if (plasticForm(cls)) {
      other.p = a.aboutY ? m.alfaBiaxial : double(m.betaBiaxial);
      other.q = a.aboutY ? double(m.betaBiaxial) : m.alfaBiaxial;
    }
    return other;
  }

  // The resistance of the point about the axis in the class cls with the
  // point's shear (6.2.8), reduced for its axial force (6.2.9; in classes 3
  // and 4 that of the plastic distribution too, at most the class's), the
  // model's resistances left as they were.
  double pointResistance(const Axis& a, double cls) {
    Model& m = m_;
    const KeptValue<double> MVy(m.MVyRd), MVz(m.MVzRd), MNy(m.MNyRd);
    const KeptValue<float> MNz(m.MNzRd);
    const KeptValue<int16_t> current(m.sectionClassCurrent);
    withClass(cls, a.calcMV);
    if (m.NEd == 0) return m.*a.MVRd;
    (set_.*a.calcMN)(m);
    return a.MNRd(m);
  }

  // EN 1993-1-5 7.1(5) with 4.6(1) for a web that the axial force
  // compresses wholly: the resistances of the point's class, at least
  // elastic, and where the point is class 4 the moments with NEd eN; the
  // other moment's term (4.14) in `other`, its resistance with its own
  // shear.
  CompressedWeb compressedWeb(const Axis& a, const Axis& o, OtherMoment& other) {
    Model& m = m_;
    const double cls = std::max<double>(3, pointClass());
    const double M = shiftedMoment(a, cls);
    const double Mo = shiftedMoment(o, cls);
    if (Mo != 0) {
      other.MEd = Mo;
      const KeptValue<double> MV(m.*o.MVRd);
      withClass(cls, o.calcMV);
      other.MRd = m.*o.MVRd;
    }
    const ShearSetAside noShear(m, a.VEd, true);
    withClass(cls, a.calcMV);
    return {m.NEd, linearSumAxialResistance(m, cls), M, m.*a.MVRd};
  }

  // |M| about the axis, where the point is class 4 with NEd eN added.
  double shiftedMoment(const Axis& a, double cls) const {
    const Model& m = m_;
    double M = std::fabs(m.*a.MEd);
    if (cls != 4) return M;
    if (!a.aboutY) return M + std::fabs(shiftMomentZ(m));
    if (set_.bendingClassY) return std::fabs(m.MyEd + shiftMomentY(m));
    return M + std::fabs(shiftMomentY(m));
  }

  // A force or moment as the rows show it.
  std::string f(double v) const { return rowNumber(m_, v); }
  std::string exponent(double v) const { return rowNumber(m_, v, "0.00"); }
  // The end of element 4: the position x/L and the clause.
  std::string where(const std::string& ending) const {
    return " (" + fmt(m_, x_, "0.00") + ending;
  }

  // |E| / R of a moment E and its resistance R, or kNoResistanceRatio when
  // shear has used up R.
  static double ratio(double E, double R) {
    return R > 0 ? std::fabs(E) / R : kNoResistanceRatio;
  }
  // The moment and its resistance as the numbers of a row show them: the
  // resistance 0.0 when used up.
  std::string over(double E, double R) const {
    return f(std::fabs(E)) + "/" + f(R > 0 ? R : 0.0);
  }
  // The axial resistance of a linear sum in class cls, EN 1993-1-1
  // 6.2.10(3): that of the section whose shear areas carry (1 - rho) fy,
  // every shear area whose shear is high at the point (rho 0 while its
  // shear is low), whichever moments the sum takes: the axial force is
  // carried by the whole section. A round section has one shear area,
  // which the resultant shear reduces once.
  double axialResistance(double cls) const {
    const Model& m = m_;
    const ReducedShearArea vz = reducedShearArea(m.VzEd, m.VzRd, set_.shearAreaVz(m));
    const ReducedShearArea vy = set_.resultantShear
                                    ? ReducedShearArea{}
                                    : reducedShearArea(m.VyEd, m.VyRd, set_.shearAreaVy(m));
    return shearReducedAxialResistance(m, linearSumAxialResistance(m, cls), {vz, vy});
  }
  // |NEd| over that resistance, as the numbers of a row show it (the
  // stress of a tension adds to the bending stress at the other fibre as
  // that of a compression does at the compressed one) and as its ratio:
  // kNoResistanceRatio where shear has used it up.
  std::string axialNumbers(double cls) const {
    return f(std::fabs(m_.NEd)) + "/" + f(axialResistance(cls));
  }
  double axialRatio(double cls) const {
    const double NRd = axialResistance(cls);
    return NRd > 0 ? std::abs(m_.NEd / NRd) : kNoResistanceRatio;
  }

  // EN 1993-1-1 5.5.2(2): the class of the section under the point's axial
  // force with its moments: under both moments the class of the design
  // set's classifyNMyMz, else the less favourable of the classes under NEd
  // with each moment that acts; without a moment the class in compression.
  // Worked out once for the point: every check of the point that takes
  // its actions reads the same class.
  int16_t pointClass() const {
    if (!pointClass_) pointClass_ = classUnderPointActions();
    return *pointClass_;
  }
  int16_t classUnderPointActions() const {
    Model& m = m_;
    const float N = static_cast<float>(m.NEd);
    if (m.MyEd != 0 && m.MzEd != 0 && set_.classifyNMyMz)
      return set_.classifyNMyMz(m, N, static_cast<float>(m.MyEd), static_cast<float>(m.MzEd));
    int16_t cls = 0;
    if (m.MyEd != 0) cls = std::max(cls, set_.classifyNMy(m, N, static_cast<float>(m.MyEd)));
    if (m.MzEd != 0) cls = std::max(cls, set_.classifyNMz(m, N, static_cast<float>(m.MzEd)));
    return m.MyEd == 0 && m.MzEd == 0 ? static_cast<int16_t>(m.sectionClassN) : cls;
  }
  // EN 1993-1-1 6.2.2.5(4), 6.2.9.3: the moments NEd eN of the shifted
  // effective centroid act where the point is class 4 under its own
  // actions, not wherever the section is class 4 in uniform compression.
  bool shiftActs() const {
    return (shiftMomentY(m_) != 0 || shiftMomentZ(m_) != 0) && pointClass() == 4;
  }

  // The plastic interactions for sections of class cls; the linear sum of
  // 6.2.1(7) otherwise and whenever conservativeControl is on.
  bool plasticForm(double cls) const {
    return cls <= 2 && m_.elasticDesign == 0 && m_.conservativeControl == 0;
  }

  // The class of bending alone about the axis at this point: about z, for
  // a set that keeps the sign of Mz,Ed (a section whose class about z
  // differs with the sense), the class of that sense, not the less
  // favourable one of the section.
  double bendingClass(const Axis& a) const {
    if (a.aboutY && set_.bendingClassY) return set_.bendingClassY(m_);
    if (!a.aboutY && set_.signedMz && m_.MzEd != 0)
      return set_.classifyNMz(m_, 0, static_cast<float>(m_.MzEd));
    return m_.*a.sectionClassM;
  }
  // A section with two bending cases keeps the class of the case of the
  // point in sectionClassMy for the checks of both moments.
  void takeBendingCaseY() {
    if (set_.bendingClassY) m_.sectionClassMy = set_.bendingClassY(m_);
  }

  // Shear is high at half the resistance or more without axial force, and
  // only above half of it with axial force.
  bool highShearWithoutN(const Axis& a) const { return m_.*a.VEd >= 0.5 * (m_.*a.VRd); }
  bool highShearWithN(const Axis& a) const { return m_.*a.VEd > 0.5 * (m_.*a.VRd); }
  bool highVzWithoutN() const { return highShearWithoutN(kAxisY); }
  bool highVyWithoutN() const { return highShearWithoutN(kAxisZ); }
  bool highVzWithN() const { return highShearWithN(kAxisY); }
  bool highVyWithN() const { return highShearWithN(kAxisZ); }

  void withClass(double cls, void (*SectionDesignSet::*resistance)(Model&)) {
    m_.sectionClassCurrent = static_cast<int16_t>(cls);
    (set_.*resistance)(m_);
  }

  // EN 1993-1-1 6.2.5 / 6.2.8
  void bending(const Axis& a) {
    Model& m = m_;
    withClass(bendingClass(a), a.calcMV);
    const double M = m.*a.MEd, MV = m.*a.MVRd;
    const bool high = highShearWithoutN(a);
    raiseRowWith(m, sectionRow1(m), ratio(M, MV), [&] {
      return RowTexts{high ? a.bendingShear : a.bending, over(M, MV) + " = ",
                      where(high ? "L; Ch 6.2.8)" : "L; Ch 6.2.5)")};
    });
  }

  // EN 1993-1-1 6.2.9.1 in classes 1 and 2, else the linear sum of
  // 6.2.1(7). At a point with both moments a set that classifies under
  // both gives the checks of N with each moment the class of the point:
  // the web of an I under N + My + Mz is not the uniformly compressed web
  // of N + Mz.
  void axialWithBending(const Axis& a) {
    Model& m = m_;
    const double M = m.*a.MEd;
    const bool both = m.MyEd != 0 && m.MzEd != 0 && set_.classifyNMyMz;
    withClass(both ? pointClass() : (set_.*a.classify)(m, float(m.NEd), float(M)), a.calcMV);
    const bool high = highShearWithN(a);
    if (plasticForm(m.sectionClassCurrent)) {
      (set_.*a.calcMN)(m);
      const double MN = a.MNRd(m);
      if (MN > 0) {
        raiseRowWith(m, sectionRow2(m), ratio(M, MN), [&] {
          return RowTexts{high ? a.reducedShear : a.reduced, over(M, MN) + " = ",
                          where("L; Ch 6.2.9)")};
        });
        return;
      }
    }
    // The linear sum with the resistances of the class under the axial
    // force and the moment: elastic in class 3, effective in class 4.
    const double cls = m.sectionClassCurrent;
    if (a.aboutY && axialWithBendingAtFibres(cls, high)) return;
    const double MV = m.*a.MVRd;
    const double axial = axialRatio(cls);
    const double IR = MV > 0 && axial < kNoResistanceRatio ? axial + ratio(M, MV)
                                                           : kNoResistanceRatio;
    raiseRowWith(m, sectionRow2(m), IR, [&] {
      return RowTexts{high ? a.linearShear : a.linear,
                      axialNumbers(cls) + "+" + over(M, MV) + " = ",
                      where("L; Ch 6.2.1/6.2.9)")};
    });
  }

  // EN 1993-1-1 6.2.9.2(1), (6.42): where the resistances about y are
  // elastic and the two extreme fibres differ (elasticFibresY), the stress
  // of the linear sum at each fibre, with the modulus of that fibre, not
  // the smaller modulus for both terms. At the fibre where the axial
  // stress and the bending stress add the sum a + m of their ratios; at the
  // other the difference |m - a|, which governs where the bending takes a
  // much smaller modulus there. Mz adds its ratio at both.
  struct FibreSum {
    double IR;
    bool opposed;  // the fibre where the axial stress opposes the bending
    double MV;     // MV,y,Rd of the governing fibre
    bool axialLarger = false;  // there the axial stress exceeds the bending's
  };
  // nullopt where the set has no fibres or they are not elastic for the
  // class cls; the ratio of Mz, where it takes part, is mz. Where the
  // axial stress adds to the bending its term is that of the point's high
  // shears (axialResistance). Where it opposes the
  // bending it relieves the fibre, and a high shear must not make that
  // relief larger: there the term takes the resistance without the shear
  // reduction (opposedAxialResistance), the smaller relief.
  std::optional<FibreSum> fibreSum(double cls, double mz) const {
    Model& m = m_;
    if (!set_.elasticFibresY) return std::nullopt;
    const int16_t current = m.sectionClassCurrent;
    m.sectionClassCurrent = static_cast<int16_t>(cls);
    const ElasticFibres fibres = set_.elasticFibresY(m);
    m.sectionClassCurrent = current;
    if (!fibres.elastic) return std::nullopt;
    // Compression adds to the bending at the compressed fibre, tension at
    // the other.
    const bool compression = m.NEd > 0;
    const double MVadd = compression ? fibres.compressed : fibres.other;
    const double MVopp = compression ? fibres.other : fibres.compressed;
    if (!(MVadd > 0 && MVopp > 0)) return FibreSum{kNoResistanceRatio, false, MVadd};
    const double a = axialRatio(cls);
    if (!(a < kNoResistanceRatio)) return FibreSum{kNoResistanceRatio, false, MVadd};
    const double aOpp = std::fabs(m.NEd) / opposedAxialResistance(cls);
    const double add = a + ratio(m.MyEd, MVadd) + mz;
    const double opp = std::fabs(ratio(m.MyEd, MVopp) - aOpp) + mz;
    if (opp > add) return FibreSum{opp, true, MVopp, aOpp > ratio(m.MyEd, MVopp)};
    return FibreSum{add, false, MVadd};
  }
  // The axial resistance where the axial stress opposes the bending: that
  // of the linear sum in class cls, not reduced for shear (EN 1993-1-1
  // 6.2.10(3) reduces a resistance; here the ratio relieves).
  double opposedAxialResistance(double cls) const {
    return linearSumAxialResistance(m_, cls);
  }
  // NEd over that resistance, its magnitude after a minus sign.
  std::string opposedAxialNumbers(double cls) const {
    return f(std::fabs(m_.NEd)) + "/" + f(opposedAxialResistance(cls));
  }
  // The difference of the terms at the fibre where they oppose, the larger
  // first, so that it reads as the magnitude the ratio takes:
  // "My,Ed/My,Rd-NEd/NRd" or, where the axial stress is the larger,
  // "NEd/NRd-My,Ed/My,Rd". Formula (without its end) and numbers.
  RowTexts opposedTerms(const FibreSum& s, double cls, bool high) const {
    const std::string M = high ? "My,Ed/MV,y,Rd" : "My,Ed/My,Rd";
    if (s.axialLarger)
      return {"IR = NEd/NRd-" + M, opposedAxialNumbers(cls) + "-" + over(m_.MyEd, s.MV), ""};
    return {"IR = " + M + "-NEd/NRd", over(m_.MyEd, s.MV) + "-" + opposedAxialNumbers(cls), ""};
  }

  // The linear sum of axial force and My at each fibre; false where the
  // section takes the sum of the smaller modulus.
  bool axialWithBendingAtFibres(double cls, bool high) {
    Model& m = m_;
    const std::optional<FibreSum> sum = fibreSum(cls, 0);
    if (!sum) return false;
    const FibreSum s = *sum;
    raiseRowWith(m, sectionRow2(m), s.IR, [&] {
      if (s.opposed) {
        const RowTexts t = opposedTerms(s, cls, high);
        return RowTexts{t.formula + " = ", t.numbers + " = ", where("L; Ch 6.2.1/6.2.9)")};
      }
      return RowTexts{high ? kAxisY.linearShear : kAxisY.linear,
                      axialNumbers(cls) + "+" + over(m.MyEd, s.MV) + " = ",
                      where("L; Ch 6.2.1/6.2.9)")};
    });
    return true;
  }

  // EN 1993-1-1 (6.41) with the exponents alfaBiaxial and betaBiaxial, or
  // the linear sum.
  // A set that classifies under both moments gives both the class of My
  // with Mz (5.5.2(6)), the plastic form in classes 1 and 2 and the
  // resistances of that class otherwise; without it the classes of bending
  // alone, both the less favourable where that is 3 or 4
  // (classesOfBothMoments).
  void biaxialBending() {
    Model& m = m_;
    takeBendingCaseY();
    MomentClasses classes = classesOfBothMoments(m.sectionClassMy, m.sectionClassMz);
    if (set_.classifyNMyMz)
      classes.y = classes.z = set_.classifyNMyMz(m, 0, float(m.MyEd), float(m.MzEd));
    const double classY = classes.y, classZ = classes.z;
    withClass(classY, &SectionDesignSet::calcMVyRd);
    withClass(classZ, &SectionDesignSet::calcMVzRd);
    const bool usedUp = !(m.MVyRd > 0 && m.MVzRd > 0);
    const double ry = ratio(m.MyEd, m.MVyRd), rz = ratio(m.MzEd, m.MVzRd);
    auto My = [&] { return over(m.MyEd, m.MVyRd); };
    auto Mz = [&] { return over(m.MzEd, m.MVzRd); };
    const bool plastic = plasticForm(classY) && plasticForm(classZ);
    // A set with its own plastic interaction takes it in place of (6.41).
    const bool own = plastic && set_.biaxialPlastic && plasticInteraction(false);
    if (own) {
      m.sectionRow2Color = resultColor(m, m.sectionRow2IR);
      return;
    }
    if (plastic) {
      const double IR = usedUp ? kNoResistanceRatio
                               : std::pow(ry, m.alfaBiaxial) + std::pow(rz, double(m.betaBiaxial));
      raiseRowWith(m, sectionRow2(m), IR, [&] {
        return RowTexts{
            std::string(highVzWithoutN() ? "IR = [My,Ed/MV,y,Rd]^alfa"
                                         : "IR = [My,Ed/My,Rd]^alfa") +
                (highVyWithoutN() ? " + [Mz,Ed/MV,z,Rd]^beta = " : " + [Mz,Ed/Mz,Rd]^beta = "),
            "[" + My() + "]^" + exponent(m.alfaBiaxial) + "+(" + Mz() + ")^" +
                exponent(m.betaBiaxial) + " = ",
            where("L; Ch 6.2.5/6.2.9)")};
      });
    } else {
      raiseRowWith(m, sectionRow2(m), usedUp ? kNoResistanceRatio : ry + rz, [&] {
        return RowTexts{
            std::string(highVzWithoutN() ? "IR = My,Ed/MV,y,Rd" : "IR = My,Ed/My,Rd") +
                (highVyWithoutN() ? " + Mz,Ed/MV,z,Rd = " : " + Mz,Ed/Mz,Rd = "),
            My() + "+" + Mz() + " = ", where("L; Ch 6.2.1)")};
      });
    }
    // The colour follows the row's IR after every evaluation.
    m.sectionRow2Color = resultColor(m, m.sectionRow2IR);
  }

  // EN 1993-1-1 6.2.9.1(2) with the set's own plastic resistance under
  // NEd with both moments (biaxialPlastic): IR is the load's moment over
  // the point of the plastic surface in its direction, My,Ed / MN,y,Rd =
  // Mz,Ed / MN,z,Rd. False, and nothing written, where NEd leaves no
  // resistance.
  bool plasticInteraction(bool withN) {
    Model& m = m_;
    const BiaxialPlasticMoments R = set_.biaxialPlastic(m);
    if (R.usedUp) return false;
    const double along = R.My * m.MyEd + R.Mz * m.MzEd;
    const double Rd = std::hypot(R.My, R.Mz);
    const double IR = along > 0 && Rd > 0
                          ? std::min(kNoResistanceRatio, std::hypot(m.MyEd, m.MzEd) / Rd)
                          : kNoResistanceRatio;
    // Both ratios are the one IR; the row shows each, the resistances of
    // the plastic interaction under NEd (MN) and, where a shear reduces
    // them, MVN.
    const bool high = withN ? highVzWithN() || highVyWithN()
                            : highVzWithoutN() || highVyWithoutN();
    const std::string R1 = high ? "MVN" : "MN";
    raiseRowWith(m, sectionRow2(m), IR, [&] {
      return RowTexts{"IR = My,Ed/" + R1 + ",y,Rd = Mz,Ed/" + R1 + ",z,Rd = ",
                      over(m.MyEd, std::fabs(R.My)) + " = " + over(m.MzEd, std::fabs(R.Mz)) +
                          " = ",
                      where(withN ? "L; Ch 6.2.9)" : "L; Ch 6.2.5/6.2.9)")};
    });
    return true;
  }

  // EN 1993-1-1 (6.41) with the reduced resistances, or the linear sum.
  void axialWithBiaxialBending() {
    Model& m = m_;
    if (set_.classifyNMyMz) {
      // One class of the section under all three actions.
      m.sectionClassNMy = m.sectionClassNMz = pointClass();
    } else {
      m.sectionClassNMy = set_.classifyNMy(m, float(m.NEd), float(m.MyEd));
      m.sectionClassNMz = set_.classifyNMz(m, float(m.NEd), float(m.MzEd));
    }
    withClass(m.sectionClassNMy, &SectionDesignSet::calcMVyRd);
    withClass(m.sectionClassNMz, &SectionDesignSet::calcMVzRd);
    takeBendingCaseY();
    bool reduced = plasticForm(m.sectionClassNMy) && plasticForm(m.sectionClassNMz);
    if (reduced && set_.biaxialPlastic) {
      if (plasticInteraction(true)) return;
      reduced = false;  // NEd uses the section up: the linear sum
    }
    if (reduced) {
      set_.calcMNyRd(m);
      set_.calcMNzRd(m);
      reduced = m.MNyRd > 0 && m.MNzRd > 0;
    }
    if (reduced) {
      raiseRowWith(m, sectionRow2(m),
                   std::pow(ratio(m.MyEd, m.MNyRd), m.alfaBiaxial) +
                       std::pow(ratio(m.MzEd, m.MNzRd), double(m.betaBiaxial)),
                   [&] {
                     return RowTexts{
                         std::string(highVzWithN() ? "IR = (My,Ed/MVN,y,Rd)^alfa "
                                                   : "IR = (My,Ed/MN,y,Rd)^alfa ") +
                             (highVyWithN() ? " + (Mz,Ed/MVN,z,Rd)^beta = "
                                            : " + (Mz,Ed/MN,z,Rd)^beta = "),
                         "(" + over(m.MyEd, m.MNyRd) + ")^" + exponent(m.alfaBiaxial) + "+(" +
                             over(m.MzEd, m.MNzRd) + ")^" + exponent(m.betaBiaxial) + " = ",
                         where("L; Ch 6.2.9)")};
                   });
      return;
    }
    // The linear sum. The cross-section takes the less favourable class of
    // its parts under the point's actions (EN 1993-1-1 5.5.2(6)): where that
    // is 3 or 4 both moments take its resistances (Wel; Weff, 6.2.9.3), so
    // that a plastic My,Rd never stands beside a section that the force with
    // Mz makes class 4. In classes 1 and 2 each keeps the resistance of its
    // own class (classesOfBothMoments).
    const MomentClasses classes = classesOfBothMoments(m.sectionClassNMy, m.sectionClassNMz);
    const double cls = std::max(classes.y, classes.z);
    if (cls >= 3) {
      withClass(classes.y, &SectionDesignSet::calcMVyRd);
      withClass(classes.z, &SectionDesignSet::calcMVzRd);
    }
    const std::optional<FibreSum> fibres =
        m.MVzRd > 0 ? fibreSum(classes.y, ratio(m.MzEd, m.MVzRd)) : std::nullopt;
    if (fibres) {
      const FibreSum s = *fibres;
      const std::string Mz = over(m.MzEd, m.MVzRd);
      raiseRowWith(m, sectionRow2(m), s.IR, [&] {
        const char* zTerm = highVyWithN() ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = ";
        if (s.opposed) {
          const RowTexts t = opposedTerms(s, cls, highVzWithN());
          return RowTexts{t.formula + zTerm, t.numbers + "+" + Mz + " = ",
                          where("L; Ch 6.2.1/6.2.9)")};
        }
        return RowTexts{std::string(highVzWithN() ? "IR = NEd/NRd+My,Ed/MV,y,Rd"
                                                  : "IR = NEd/NRd+My,Ed/My,Rd") +
                            zTerm,
                        axialNumbers(cls) + "+" + over(m.MyEd, s.MV) + "+" + Mz +
                            " = ",
                        where("L; Ch 6.2.1/6.2.9)")};
      });
      return;
    }
    const double axial = axialRatio(cls);
    const double IR = m.MVyRd > 0 && m.MVzRd > 0 && axial < kNoResistanceRatio
                          ? axial + ratio(m.MyEd, m.MVyRd) + ratio(m.MzEd, m.MVzRd)
                          : kNoResistanceRatio;
    raiseRowWith(m, sectionRow2(m), IR, [&] {
      return RowTexts{
          std::string(highVzWithN() ? "IR = NEd/NRd+My,Ed/MV,y,Rd" : "IR = NEd/NRd+My,Ed/My,Rd") +
              (highVyWithN() ? "+Mz,Ed/MV,z,Rd = " : "+Mz,Ed/Mz,Rd = "),
          axialNumbers(cls) + "+" + over(m.MyEd, m.MVyRd) + "+" +
              over(m.MzEd, m.MVzRd) + " = ",
          where("L; Ch 6.2.1/6.2.9)")};
    });
  }

  // EN 1993-1-1 (6.44): the class 4 section in compression whose effective
  // centroid lies eN from the gross one, at every point, with the moments
  // NEd eN added to the point's, where the point is class 4: every term
  // takes the class 4 resistances (Aeff, Weff).
  void axialWithShiftMoments() {
    Model& m = m_;
    const double dMy = shiftMomentY(m), dMz = shiftMomentZ(m);
    const double MyPoint = m.MyEd;
    // A section with two bending cases keeps the sign: the sum picks the
    // case. Otherwise MyEd is |My,Ed| and dMy (0 for those) adds to it.
    const double dMyAdded = set_.bendingClassY ? dMy : std::fabs(dMy);
    m.MyEd = MyPoint + dMyAdded;
    // dMz adds to |Mz,Ed|, also where the point keeps its sign.
    const double MzPoint = m.MzEd;
    const double Mz = std::fabs(MzPoint) + std::fabs(dMz);
    // The point is class 4 (shiftActs): every term takes the resistances
    // of (6.44), Aeff and Weff, also a moment without a shift of its own;
    // the axial term that of the point's high shears.
    double IR = axialRatio(4);
    std::string formula = "IR = NEd/NRd", numbers = axialNumbers(4);
    bool usedUp = !(IR < kNoResistanceRatio);
    if (m.MyEd != 0) {
      withClass(4, &SectionDesignSet::calcMVyRd);
      usedUp = usedUp || !(m.MVyRd > 0);
      IR += ratio(m.MyEd, m.MVyRd);
      const char* R = highVzWithN() ? "MV,y,Rd" : "My,Rd";
      formula += dMy != 0 ? std::string("+(My,Ed+dMy,Ed)/") + R : std::string("+My,Ed/") + R;
      numbers += "+" + (dMy != 0 ? sum(MyPoint, dMyAdded) : f(std::fabs(MyPoint))) +
                 "/" + f(m.MVyRd > 0 ? m.MVyRd : 0.0);
    }
    if (Mz != 0) {
      m.MzEd = Mz;
      withClass(4, &SectionDesignSet::calcMVzRd);
      m.MzEd = MzPoint;
      usedUp = usedUp || !(m.MVzRd > 0);
      IR += ratio(Mz, m.MVzRd);
      const char* R = highVyWithN() ? "MV,z,Rd" : "Mz,Rd";
      formula += dMz != 0 ? std::string("+(Mz,Ed+dMz,Ed)/") + R : std::string("+Mz,Ed/") + R;
      const double MzLoad = std::fabs(MzPoint);
      numbers += "+" + (dMz != 0 ? sum(MzLoad, std::fabs(dMz)) : f(MzLoad)) + "/" +
                 f(m.MVzRd > 0 ? m.MVzRd : 0.0);
    }
    m.MyEd = MyPoint;
    raiseRow(m, sectionRow2(m), usedUp ? kNoResistanceRatio : IR, formula + " = ",
             numbers + " = ", where("L; Ch 6.2.9.3)"));
  }

  // "(a+b)" or "(a-b)" of a moment and the moment added to it, signed so
  // that they add up to |M + dM|, the magnitude the ratio takes.
  std::string sum(double M, double dM) const { return magnitudeSum(m_, M, dM); }

  Model& m_;
  const SectionDesignSet& set_;
  mutable std::optional<int16_t> pointClass_;  // pointClass, once known
  double x_;  // x/L of the point
};

// The class of a family whose classes do not follow the actions.
int16_t classInCompression(Model& m, float, float) {
  return static_cast<int16_t>(m.sectionClassN);
}

}  // namespace

double shiftMomentY(const Model& m) {
  if (!(m.NEd > 0) || m.sectionClassN != 4 || m.eNy == 0) return 0;
  return -m.NEd * m.eNy / 1000;
}

double shiftMomentZ(const Model& m) {
  if (!(m.NEd > 0) || m.sectionClassN != 4 || m.eNz == 0) return 0;
  return m.NEd * std::fabs(m.eNz) / 1000;
}

double linearSumAxialResistance(const Model& m, double cls) {
  return m.NEd > 0 && cls == 4 ? m.NcRd : m.NtRd;
}

void clearSectionRows(Model& m) {
  for (SectionRow row : {sectionRow1(m), sectionRow2(m), sectionRow3(m)}) {
    clearRow(row.text);
    row.IR = 0;
  }
}

void startSectionChecks(Model& m) {
  clearSectionRows(m);
  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
}

void raiseShearRows(Model& m, double x) {
  const auto f = [&](double v) { return rowNumber(m, v); };
  const auto where = [&] { return " (" + fmt(m, x, "0.00"); };
  if (m.VzEd != 0)
    raiseRowWith(m, sectionRow3(m), m.VzEd / m.VczRd, [&] {
      return RowTexts{"IR = Vz,Ed/Vz,Rd = ", f(m.VzEd) + "/" + f(m.VczRd) + " = ",
                      where() + "L; Ch 6.2.6" + m.stiffenerNote};
    });
  if (m.VyEd != 0)
    raiseRowWith(m, sectionRow3(m), m.VyEd / m.VcyRd, [&] {
      return RowTexts{"IR = Vy,Ed/Vy,Rd = ", f(m.VyEd) + "/" + f(m.VcyRd) + " = ",
                      where() + "L; Ch 6.2.6)"};
    });
}

void raiseResultantShearRow(Model& m, double x) {
  const auto f = [&](double v) { return rowNumber(m, v); };
  const double V = std::hypot(m.VyEd, m.VzEd);
  raiseRowWith(m, sectionRow3(m), V / m.VczRd, [&] {
    return RowTexts{"IR = (Vy,Ed^2+Vz,Ed^2)^0.5/V,Rd = ",
                    "(" + f(m.VyEd) + "^2+" + f(m.VzEd) + "^2)^0.5/" + f(m.VczRd) + " = ",
                    " (" + fmt(m, x, "0.00") + "L; Ch 6.2.6" + m.stiffenerNote};
  });
}

void finishSectionChecks(Model& m) {
  m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
  if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
}

void takePointActions(Model& m, int i) {
  m.MyEd = std::abs(at(m.MyEdAtPoints, i));
  m.MzEd = std::abs(at(m.MzEdAtPoints, i));
  m.VyEd = std::abs(at(m.VyEdAtPoints, i));
  m.VzEd = std::abs(at(m.VzEdAtPoints, i));
}

void forEachPoint(Model& m, void (*check)(Model& m, double x)) {
  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    takePointActions(m, i);
    check(m, at(m.calcPointX, i));
  }
}

void checkAxialForce(Model& m, const std::string& where) {
  // |NEd|, as the ratio takes it; the clause tells tension from compression.
  const std::string numbers = rowNumber(m, std::fabs(m.NEd)) + "/";
  if (m.NEd < 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NtRd), "IR = NEd/NRd = ",
             numbers + rowNumber(m, m.NtRd) + " = ", where + "Ch 6.2.3)");
  else if (m.NEd > 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NcRd), "IR = NEd/NRd = ",
             numbers + rowNumber(m, m.NcRd) + " = ", where + "Ch 6.2.4)");
}

MemberClassRules memberClassRules(const SectionDesignSet& set) {
  return {set.classifyNMy, set.classifyNMz, set.memberResistanceY, set.classifyNMyMz};
}

void checkSectionAtPoints(Model& m, const SectionDesignSet& family) {
  // A family with one class for every action (no classifiers) classes
  // every point by its class in compression.
  SectionDesignSet set = family;
  if (!set.classifyNMy) set.classifyNMy = classInCompression;
  if (!set.classifyNMz) set.classifyNMz = classInCompression;
  const int last = m.lastCalcPoint;
  for (int i = 0; i <= last; ++i) {
    takePointActions(m, i);
    // My,Ed keeps its sign where it picks the bending case, Mz,Ed where the
    // sense of Mz matters.
    if (set.bendingClassY) m.MyEd = at(m.MyEdAtPoints, i);
    if (set.signedMz) m.MzEd = at(m.MzEdAtPoints, i);
    PointChecks(m, set, at(m.calcPointX, i)).run();
  }
  finishSectionChecks(m);
}

}  // namespace membrix
