// Where this departs from the plain formulas:
// - A reduced moment resistance MN,y,Rd or MN,z,Rd of 0 (an axial force at
//   or above Npl,Rd, or a shear-reduced MV,Rd of 0 or less, which the
//   reduction for axial force clamps to 0) leaves the reduced-moment form
//   nothing to divide by: the check of axial force with bending takes the
//   linear sum of 6.2.1(7) instead. So does the own plastic interaction of
//   both moments (biaxialPlastic) where it leaves no resistance in the
//   sense of the load.
// - A set whose reduced resistances come from its own plastic
//   distribution (linearSumBound: the channels, the single-symmetric I)
//   takes the linear sum of 6.2.1(7) with NV,Rd and MV,Rd wherever it
//   gives the smaller ratio. Both carry NEd on the member axis, the gross
//   centroid: beside a high shear the shear area at (1 - rho) fy moves
//   the strength centroid off it, so the distribution carries no more
//   than N0 < NV,Rd of 6.2.10(3) with no moment, and a moment of 0.01 kNm
//   would send the row from NEd/NV,Rd to 999.99 without the sum. Above N0
//   NEd needs a moment of one sense, within a band: the set's MN,Rd is the
//   moment over the distribution's ratio (PlasticSection::ratio), so that
//   a moment below the band does not pass on the band's far edge (M /
//   MN,Rd of the fixed-N reading) and the row moves continuously with NEd.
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
//   flanges' share as the sum with Mz does); in class 4 only the part of
//   each shear area that Aeff keeps comes off it (the set's
//   effectiveShearLoss): a strip that buckling leaves out of Aeff carries
//   no axial force for the shear to reduce.
// - A point with an axial force and a high shear checks N against the
//   same reduced section in row 1, "IR = NEd/NV,Rd" (6.2.10(3)), also
//   where no moment acts: the resistance of the section to axial force
//   with a moment of 0 is still that of its shear areas at (1 - rho) fy,
//   and the linear sum and MN,V,Rd of a negligible moment reach that
//   ratio as the moment goes to 0, so that no row jumps as it leaves 0.
//   Its class is the class in compression (Aeff and the shear areas it
//   keeps in class 4). The row of N alone against NRd (checkAxialForce)
//   stays beside it.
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
//   A point is class 4 also where the moments it carries as class 4, its
//   load moments with NEd eN in their senses, make the section class 4
//   under N (PointClasses::underActions): Table 5.2 classes a web under
//   N + M by the plastic share of the moment's sense, so that 0.1 kNm
//   against NEd eN left a single-symmetric I (or 0.1 kNm compressing a
//   channel's tips) class 1 or 2 with its web in tension while the section
//   under N alone is class 4, and the row fell from (6.44) to M / MN,Rd.
//   (Where this departs from the earlier routine: the class of the load
//   moments alone. Type 22 h 1063.5, b1 203.4 x 34.2, b2 456 x 28.4, tw
//   4.3, N 988.9, My 0 / -7.99, Vz 1269.6: 0.149 with My1 0, 0.003 with
//   My1 -0.1.) The step between the states now lies where the carried
//   moment changes its sense, Table 5.2's own.
// - Where the set keeps the sign of Mz,Ed (the channels), (6.44) takes
//   Mz,Ed + NEd eN,z with the shift moment's sense (signedShiftMomentZ),
//   the moment about the effective centroid, over Weff,z fy of the less
//   favourable sense. (Where this departs from the earlier routine:
//   |Mz,Ed| + NEd |eN,z|, which at a point where the tips' moment nearly
//   cancels NEd eN,z stood a step above the class 1 row beside it.)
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
#include <utility>

#include "base/number_format.h"
#include "checks/member_class.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/section_point_class.h"
#include "sections/shared/section_point_resistance.h"
#include "sections/shared/section_row_labels.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

const SectionAxis& kAxisY = kSectionAxisY;
const SectionAxis& kAxisZ = kSectionAxisZ;

// The three rows of the section control, which the checks of a point
// write.
struct SectionRows {
  SectionRow row1, row2, row3;
};

// The checks at one calculation point, driving them: the point's classes
// (section_point_class.h), the resistances it takes
// (section_point_resistance.h) and the formulas of its rows
// (section_row_labels.h). The point's actions, classes and resistances
// are values of the check (PointInputs, PointResistances); it holds the
// model const and the rows apart (SectionRows), so that writing any other
// field of the model does not compile.
class PointChecks {
 public:
  // p: the point's actions (pointActions, the moments signed where the
  // set keeps their sign).
  PointChecks(Model& m, const SectionDesignSet& set, double x, const PointInputs& p)
      : m_(m),
        rows_{sectionRow1(m), sectionRow2(m), sectionRow3(m)},
        set_(set),
        p_(p),
        classes_(m, set, p_),
        resist_(m, set, p),
        x_(x) {}

  void run(GoverningShearZ& shearZ) {
    const Model& m = m_;
    // A round section has one shear: the resultant of Vy and Vz acts on
    // its whole section, for both moments and for the axial force.
    PointInputs point = p_;
    if (set_.resultantShear) point.VyEd = point.VzEd = std::hypot(p_.VyEd, p_.VzEd);
    const WebShearBending webY = webShear(set_.webShearY, point.VzEd);
    const WebShearBending webZ = webShear(set_.webShearZ, point.VyEd);
    // EN 1993-1-1 6.2.8(3) with rho of Vpl,Rd of 6.2.6(2) also where the
    // walls that carry a shear buckle in it, not of the buckling
    // resistance: high shear begins at half of Vpl,Rd (6.2.8(2)); EN
    // 1993-1-5 (7.1) is checked beside it.
    if (webY.buckles && webY.VplRd > 0) point.VzRd = webY.VplRd;
    if (webZ.buckles && webZ.VplRd > 0) point.VyRd = webZ.VplRd;
    resist_.takeShears(point);
    momentChecks();
    if (webY.buckles) webShearBending(kAxisY, webY);
    if (webZ.buckles) webShearBending(kAxisZ, webZ);
    // Vc,z,Rd of the point: where the web buckles in shear, the flanges'
    // contribution falls with its moment (EN 1993-1-5 5.4).
    // The flanges' contribution of EN 1993-1-5 5.4 reads the moment the
    // section carries, NEd eN included, as (7.1) does.
    const float VczRd = set_.shearZAtPoint ? set_.shearZAtPoint(m, carriedMoments()) : m.VczRd;
    if (set_.resultantShear && p_.VyEd != 0 && p_.VzEd != 0)
      raiseResultantShearRow(m, rows_.row3, x_, p_, VczRd, shearZ);
    else
      raiseShearRows(m, rows_.row3, x_, p_, VczRd, shearZ);
  }

 private:
  void momentChecks() {
    const Model& m = m_;
    const bool N = m.NEd != 0, My = p_.MyEd != 0, Mz = p_.MzEd != 0;
    if (N && resist_.shearReducesAxial()) axialWithHighShear();
    if (My) bending(kAxisY);
    if (Mz) bending(kAxisZ);
    if (My && Mz && !N) biaxialBending();
    if (N && classes_.shiftActs()) {
      axialWithShiftMoments();
    } else {
      if (N && My) axialWithBending(kAxisY);
      if (N && Mz) axialWithBending(kAxisZ);
      if (N && My && Mz) axialWithBiaxialBending();
    }
  }

  // What EN 1993-1-5 7.1 takes from the family at this point, where the
  // shear VEd acts; nothing for a family without it. The family reads the
  // sense of bending from the moment the section carries (carriedMoments).
  WebShearBending webShear(WebShearBending (*inputs)(const Model&, const PointInputs&),
                           double VEd) const {
    if (!inputs || VEd == 0) return {};
    return inputs(m_, carriedMoments());
  }

  // The point's actions with My,Ed as the moment the section carries,
  // whose sign every rule of EN 1993-1-5 7.1 reads (the threshold of
  // 7.1(5), the lost width, Mf,Rd, the effective modulus of 4.6(1)): where
  // the set keeps the sign of My,Ed and the point is class 4 under its
  // actions with a shift eN of the effective centroid, My,Ed + NEd eN
  // (6.2.9.3), as the point's row of (6.44) takes it. A negligible load
  // moment against NEd eN leaves the section bending in the sense of NEd
  // eN; a sum of exactly 0 is either sense (topFlangeCompressed).
  PointInputs carriedMoments() const {
    PointInputs p = p_;
    if (set_.bendingClassY && classes_.shiftActs()) p.MyEd += shiftMomentY(m_);
    return p;
  }

  // EN 1993-1-5 (7.1) about the axis, with the moment about the other
  // axis where one acts (sections/shared/web_shear_bending.h): row 1, with an
  // axial force row 2. Checked also without a moment about the axis: an
  // axial force that compresses the whole web takes (7.1(5)) with eta1 of
  // 4.6(1) alone, and a negligible moment must not make the check appear.
  void webShearBending(const SectionAxis& a, const WebShearBending& w) {
    const Model& m = m_;
    const SectionAxis& o = a.aboutY ? kAxisZ : kAxisY;
    const double M = std::fabs(p_.*a.MEd);  // the rows show magnitudes
    const SectionRow row = m.NEd != 0 ? rows_.row2 : rows_.row1;
    if (!w.webCompressed) {
      raiseWebShearRow(m, row, a.aboutY, x_, M, resist_.shear(a), w, nullptr, otherMoment(a, o));
      return;
    }
    OtherMoment other;
    const CompressedWeb c = compressedWeb(a, o, other);
    raiseWebShearRow(m, row, a.aboutY, x_, c.MEd, resist_.shear(a), w, &c, other);
  }

  // The moment about the other axis o for (7.1) about a: the point's
  // resistance about o as its checks take it (its class, its own shear,
  // MN,Rd with an axial force; not the shear across a, which (7.1) takes
  // in its own term) and the point's exponents, (6.41)'s in the plastic
  // form, else 1 (the linear sum).
  OtherMoment otherMoment(const SectionAxis& a, const SectionAxis& o) {
    const Model& m = m_;
    OtherMoment other;
    other.MEd = std::fabs(p_.*o.MEd);
    if (other.MEd == 0) return other;
    const double cls = classes_.underActions();
    other.MRd = resist_.reducedFor(o, cls, &a);
    if (classes_.plasticForm(cls)) {
      other.p = a.aboutY ? m.alfaBiaxial : double(m.betaBiaxial);
      other.q = a.aboutY ? double(m.betaBiaxial) : m.alfaBiaxial;
    }
    return other;
  }

  // EN 1993-1-5 7.1(5) with 4.6(1) for a web that the axial force
  // compresses wholly: the resistances of the point's class, at least
  // elastic, and where the point is class 4 the moments with NEd eN; the
  // other moment's term (4.14) in `other`, its resistance with its own
  // shear (not the shear across a).
  CompressedWeb compressedWeb(const SectionAxis& a, const SectionAxis& o, OtherMoment& other) {
    const Model& m = m_;
    const double cls = std::max<double>(3, classes_.underActions());
    const double M = shiftedMoment(a, cls);
    const double Mo = shiftedMoment(o, cls);
    if (Mo != 0) {
      other.MEd = Mo;
      other.MRd = resist_.MV(o, cls, &a);
    }
    // The effective modulus of the sense of the moment the section carries
    // (the hogging one where NEd eN turns a small sagging load moment).
    const double MRd = resist_.withoutShear(a, cls, carriedMoments().MyEd);
    return {m.NEd, linearSumAxialResistance(m, cls), M, MRd};
  }

  // |M| about the axis, where the point is class 4 with NEd eN added.
  double shiftedMoment(const SectionAxis& a, double cls) const {
    const Model& m = m_;
    const double M = std::fabs(p_.*a.MEd);
    if (cls != 4) return M;
    // The signed load moment where the set keeps its sign, else |M|.
    const bool signedLoad = a.aboutY ? bool(set_.bendingClassY) : set_.signedMz;
    return std::fabs((signedLoad ? p_.*a.MEd : M) +
                     (a.aboutY ? shiftAddedY(m, set_) : shiftAddedZ(m, set_)));
  }

  // A force or moment as the rows show it.
  RowText f(double v) const { return rowNumber(v); }
  RowText exponent(double v) const { return rowNumber(v, "0.00"); }
  // The end of element 4: the position x/L and the clause.
  RowText where(const std::string& ending) const {
    return " (" + rowNumber(x_, "0.00") + ending;
  }
  // The end of element 4 naming the class cls the check took where its
  // resistances are not those the capacity block shows beside the rows
  // (other: otherMomentKind, otherAxial), so that a row never divides by a
  // value of the quantity the block shows otherwise without saying why.
  RowText whereNaming(const std::string& ending, double cls, bool other) const {
    return where(other ? clauseNamingClass(ending, static_cast<int>(cls)) : ending);
  }
  // The same for a row with axial force, which also names its class where
  // the set asks for it (namesClassWithN).
  RowText whereWithN(const std::string& ending, double cls, bool other) const {
    return whereNaming(ending, cls, set_.namesClassWithN || other);
  }
  // Whether a moment resistance of class cls about the axis is formed
  // otherwise than the block's, of the section's class under that moment
  // alone (plastic, elastic or effective: resistanceKind).
  // A section with two bending cases about y shows the class of each in
  // its block: the row's is compared with the case of the point's moment.
  bool otherMomentKind(const SectionAxis& a, double cls) const {
    double block = m_.sectionClassMz;
    if (a.aboutY)
      block = set_.bendingClassY ? set_.bendingClassY(m_, carriedMoments().MyEd)
                                 : m_.sectionClassMy;
    return resistanceKind(m_, cls) != resistanceKind(m_, block);
  }
  bool otherMomentKinds(const MomentClasses& c) const {
    return otherMomentKind(kAxisY, c.y) || otherMomentKind(kAxisZ, c.z);
  }
  // Whether the axial resistance of the linear sum for the class cls is
  // another than the block's Nc,Rd (Nt,Rd in tension): A fy / gamma M0 of
  // a point that the moment leaves class 3 or better beside Aeff fy /
  // gamma M0 of a section of class 4 in compression.
  bool otherAxial(double cls) const {
    const Model& m = m_;
    return linearSumAxialResistance(m, cls) != (m.NEd > 0 ? m.NcRd : m.NtRd);
  }

  // |E| / R of a moment E and its resistance R, or kNoResistanceRatio when
  // shear has used up R.
  static double ratio(double E, double R) {
    return R > 0 ? std::fabs(E) / R : kNoResistanceRatio;
  }
  // The moment and its resistance as the numbers of a row show them: the
  // resistance 0.0 when used up.
  RowText over(double E, double R) const {
    return f(std::fabs(E)) + "/" + f(R > 0 ? R : 0.0);
  }
  // |NEd| over the axial resistance of the linear sum (axial), as the
  // numbers of a row show it (the stress of a tension adds to the bending
  // stress at the other fibre as that of a compression does at the
  // compressed one).
  RowText axialNumbers(double cls) const {
    return f(std::fabs(m_.NEd)) + "/" + f(resist_.axial(cls));
  }

  // A shear is high at the point (PointResistances::highShearWithoutN,
  // highShearWithN): the resistance about either axis is MV,Rd, and the
  // terms of both moments name it so.
  bool highWithoutN() const { return resist_.highShearWithoutN(); }
  bool highWithN() const { return resist_.highShearWithN(); }

  // EN 1993-1-1 6.2.10(3): the axial force of a point whose shear is
  // high, whether a moment acts or not, against NV,Rd of the section in
  // compression (or tension) alone: the class in compression, Aeff and
  // the shear areas it keeps in class 4 (PointResistances::axial). The
  // linear sum and MN,V,Rd of a moment beside it reach this ratio as the
  // moment goes to 0.
  void axialWithHighShear() {
    checkAxialForceWithShear(m_, rows_.row1, x_, resist_.axial(m_.sectionClassN));
  }

  // The linear sum of 6.2.1(7) with the resistances the point holds (MV,Rd
  // of each moment given, 0 for none) and NV,Rd of the class held:
  // NEd/NV,Rd + My,Ed/MV,y,Rd + Mz,Ed/MV,z,Rd, in plastic classes (no
  // fibres: elasticFibresY serves elastic resistances only).
  double linearSumRatio(double M, const SectionAxis& a) const {
    return linearSumRatio(a.aboutY ? M : 0, a.aboutY ? 0 : M);
  }
  double linearSumRatio(double My, double Mz) const {
    const double axial = resist_.axialRatio(resist_.heldClass());
    double IR = axial < kNoResistanceRatio ? axial : kNoResistanceRatio;
    for (const auto& [M, a] : {std::pair{My, &kAxisY}, std::pair{Mz, &kAxisZ}}) {
      if (M == 0) continue;
      const double MV = resist_.held(*a);
      if (!(MV > 0)) return kNoResistanceRatio;
      IR += ratio(M, MV);
    }
    return IR;
  }
  // Whether the linear sum `linear` gives a smaller ratio than the reduced
  // form where the set's reduced resistances may not reach NV,Rd
  // (linearSumBound): the row then takes the sum.
  bool linearSumBelow(double reduced, double linear) const {
    return set_.linearSumBound && linear < reduced;
  }

  // EN 1993-1-1 6.2.5 / 6.2.8
  void bending(const SectionAxis& a) {
    const Model& m = m_;
    const double cls = classes_.bending(a.aboutY);
    const double MV = resist_.withClass(a, cls);
    const double M = p_.*a.MEd;
    const bool high = highWithoutN();
    raiseRowWith(m, rows_.row1, ratio(M, MV), [&] {
      return RowTexts{axisRowLabel(AxisRow::bending, a.aboutY, high), over(M, MV) + " = ",
                      whereNaming(bendingClause(high), cls, otherMomentKind(a, cls))};
    });
  }

  // EN 1993-1-1 6.2.9.1 in classes 1 and 2, else the linear sum of
  // 6.2.1(7), in the class of the axial force with the moment
  // (PointClasses::withAxialForce).
  void axialWithBending(const SectionAxis& a) {
    const Model& m = m_;
    const double M = p_.*a.MEd;
    resist_.withClass(a, classes_.withAxialForce(a.aboutY));
    const bool high = highWithN();
    if (classes_.plasticForm(resist_.heldClass())) {
      const double MN = resist_.reduced(a);
      if (MN > 0 && !(set_.linearSumBound && linearSumRatio(M, a) < ratio(M, MN))) {
        raiseRowWith(m, rows_.row2, ratio(M, MN), [&] {
          return RowTexts{axisRowLabel(AxisRow::reduced, a.aboutY, high),
                          over(M, MN) + " = ",
                          whereWithN("L; Ch 6.2.9)", resist_.heldClass(),
                                     otherMomentKind(a, resist_.heldClass()))};
        });
        return;
      }
    }
    // The linear sum with the resistances of the class under the axial
    // force and the moment: elastic in class 3, effective in class 4.
    const double cls = resist_.heldClass();
    if (a.aboutY && axialWithBendingAtFibres(cls, high)) return;
    const double MV = resist_.held(a);
    const double axial = resist_.axialRatio(cls);
    const double IR = MV > 0 && axial < kNoResistanceRatio ? axial + ratio(M, MV)
                                                           : kNoResistanceRatio;
    raiseRowWith(m, rows_.row2, IR, [&] {
      return RowTexts{axisRowLabel(AxisRow::linear, a.aboutY, high),
                      axialNumbers(cls) + "+" + over(M, MV) + " = ",
                      whereWithN("L; Ch 6.2.1/6.2.9)", cls,
                                 otherAxial(cls) || otherMomentKind(a, cls))};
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
  // shears (PointResistances::axial). Where it opposes the
  // bending it relieves the fibre, and a high shear must not make that
  // relief larger: there the term takes the resistance without the shear
  // reduction (PointResistances::opposedAxial), the smaller relief.
  std::optional<FibreSum> fibreSum(double cls, double mz) const {
    const Model& m = m_;
    if (!set_.elasticFibresY) return std::nullopt;
    const ElasticFibres fibres = resist_.fibres(cls);
    if (!fibres.elastic) return std::nullopt;
    // Compression adds to the bending at the compressed fibre, tension at
    // the other.
    const bool compression = m.NEd > 0;
    const double MVadd = compression ? fibres.compressed : fibres.other;
    const double MVopp = compression ? fibres.other : fibres.compressed;
    if (!(MVadd > 0 && MVopp > 0)) return FibreSum{kNoResistanceRatio, false, MVadd};
    const double a = resist_.axialRatio(cls);
    if (!(a < kNoResistanceRatio)) return FibreSum{kNoResistanceRatio, false, MVadd};
    const double aOpp = std::fabs(m.NEd) / resist_.opposedAxial(cls);
    const double add = a + ratio(p_.MyEd, MVadd) + mz;
    const double opp = std::fabs(ratio(p_.MyEd, MVopp) - aOpp) + mz;
    if (opp > add) return FibreSum{opp, true, MVopp, aOpp > ratio(p_.MyEd, MVopp)};
    return FibreSum{add, false, MVadd};
  }
  // NEd over the opposed axial resistance, its magnitude after a minus
  // sign.
  RowText opposedAxialNumbers(double cls) const {
    return f(std::fabs(m_.NEd)) + "/" + f(resist_.opposedAxial(cls));
  }
  // The difference of the terms at the fibre where they oppose, the larger
  // first, so that it reads as the magnitude the ratio takes:
  // "My,Ed/My,Rd-NEd/NRd" or, where the axial stress is the larger,
  // "NEd/NRd-My,Ed/My,Rd". Formula (without its end) and numbers.
  RowTexts opposedTerms(const FibreSum& s, double cls, bool high) const {
    const std::string M = momentTermY(high);
    if (s.axialLarger)
      return {"IR = NEd/NRd-" + M, opposedAxialNumbers(cls) + "-" + over(p_.MyEd, s.MV), ""};
    return {"IR = " + M + "-NEd/NRd", over(p_.MyEd, s.MV) + "-" + opposedAxialNumbers(cls), ""};
  }

  // The linear sum of axial force and My at each fibre; false where the
  // section takes the sum of the smaller modulus.
  bool axialWithBendingAtFibres(double cls, bool high) {
    const Model& m = m_;
    const std::optional<FibreSum> sum = fibreSum(cls, 0);
    if (!sum) return false;
    const FibreSum s = *sum;
    const bool other = otherAxial(cls) || otherMomentKind(kAxisY, cls);
    raiseRowWith(m, rows_.row2, s.IR, [&] {
      if (s.opposed) {
        const RowTexts t = opposedTerms(s, cls, high);
        return RowTexts{t.formula + " = ", t.numbers + " = ",
                        whereWithN("L; Ch 6.2.1/6.2.9)", cls, other)};
      }
      return RowTexts{axisRowLabel(AxisRow::linear, true, high),
                      axialNumbers(cls) + "+" + over(p_.MyEd, s.MV) + " = ",
                      whereWithN("L; Ch 6.2.1/6.2.9)", cls, other)};
    });
    return true;
  }

  // EN 1993-1-1 (6.41) with the exponents alfaBiaxial and betaBiaxial, or
  // the linear sum, in the classes of PointClasses::biaxialWithoutN: the
  // plastic form in classes 1 and 2 and the resistances of the class
  // otherwise.
  void biaxialBending() {
    const Model& m = m_;
    const MomentClasses classes = classes_.biaxialWithoutN();
    const double classY = classes.y, classZ = classes.z;
    const double MVy = resist_.withClass(kAxisY, classY);
    const double MVz = resist_.withClass(kAxisZ, classZ);
    const bool usedUp = !(MVy > 0 && MVz > 0);
    const double ry = ratio(p_.MyEd, MVy), rz = ratio(p_.MzEd, MVz);
    auto My = [&] { return over(p_.MyEd, MVy); };
    auto Mz = [&] { return over(p_.MzEd, MVz); };
    const bool plastic = classes_.plasticForm(classY) && classes_.plasticForm(classZ);
    // A set with its own plastic interaction takes it in place of (6.41).
    const bool own = plastic && set_.biaxialPlastic && plasticInteraction(false, classes);
    if (own) {
      rows_.row2.color = resultColor(m, rows_.row2.IR);
      return;
    }
    if (plastic) {
      const double IR = usedUp ? kNoResistanceRatio
                               : std::pow(ry, m.alfaBiaxial) + std::pow(rz, double(m.betaBiaxial));
      raiseRowWith(m, rows_.row2, IR, [&] {
        return RowTexts{
            biaxialRowLabel(BiaxialRow::plastic, highWithoutN()),
            "[" + My() + "]^" + exponent(m.alfaBiaxial) + "+(" + Mz() + ")^" +
                exponent(m.betaBiaxial) + " = ",
            whereNaming("L; Ch 6.2.5/6.2.9)", std::max(classY, classZ), otherMomentKinds(classes))};
      });
    } else {
      raiseRowWith(m, rows_.row2, usedUp ? kNoResistanceRatio : ry + rz, [&] {
        return RowTexts{biaxialRowLabel(BiaxialRow::linear, highWithoutN()),
                        My() + "+" + Mz() + " = ",
                        whereNaming("L; Ch 6.2.1)", std::max(classY, classZ),
                                    otherMomentKinds(classes))};
      });
    }
    // The colour follows the row's IR after every evaluation.
    rows_.row2.color = resultColor(m, rows_.row2.IR);
  }

  // EN 1993-1-1 6.2.9.1(2) with the set's own plastic resistance under
  // NEd with both moments (biaxialPlastic): IR is the load's moment over
  // the point of the plastic surface in its direction, My,Ed / MN,y,Rd =
  // Mz,Ed / MN,z,Rd. False, and nothing written, where NEd leaves no
  // resistance: the section used up, or no resistance in the sense of the
  // load (about the gross centroid NEd alone may lie outside the plastic
  // surface of a single-symmetric section whose web a high shear takes,
  // which then resists moments of one sense only). Like MN,Rd of 0 under
  // one moment, that leaves the linear sum of 6.2.1(7) to the caller, so
  // that a negligible second moment does not turn that sum into a used-up
  // 999.99; so does a ratio above `bound`, the linear sum of a set whose
  // plastic surface may not reach NV,Rd (linearSumBound).
  bool plasticInteraction(bool withN, const MomentClasses& classes,
                          double bound = kNoResistanceRatio) {
    return plasticInteraction(withN, classes, bound, resist_.biaxialPlastic());
  }
  // The same with the resistances R of the set's plastic distribution under
  // NEd with both moments in their ratio.
  bool plasticInteraction(bool withN, const MomentClasses& classes, double bound,
                          const BiaxialPlasticMoments& R) {
    const Model& m = m_;
    if (R.usedUp) return false;
    const double along = R.My * p_.MyEd + R.Mz * p_.MzEd;
    const double Rd = std::hypot(R.My, R.Mz);
    // Where the interaction has no resistance in the sense of the load, the
    // linear sum of 6.2.1(7) checks the point instead. (A ratio past
    // kNoResistanceRatio goes to the row as it is: the row stores
    // kNoResistanceRatio and states "> 999.99".)
    if (!(along > 0 && Rd > 0)) return false;
    const double IR = std::hypot(p_.MyEd, p_.MzEd) / Rd;
    // So also where the linear sum `bound` gives the smaller ratio
    // (linearSumBound).
    if (linearSumBelow(IR, bound)) return false;
    // Both ratios are the one IR; the row shows each, the resistances of
    // the plastic interaction under NEd (MN) and, where a shear reduces
    // them, MVN.
    const bool high = withN ? highWithN() : highWithoutN();
    const std::string R1 = plasticSurfaceName(high);
    raiseRowWith(m, rows_.row2, IR, [&] {
      const double cls = std::max(classes.y, classes.z);
      const bool other = otherMomentKinds(classes);
      return RowTexts{"IR = My,Ed/" + R1 + ",y,Rd = Mz,Ed/" + R1 + ",z,Rd = ",
                      over(p_.MyEd, std::fabs(R.My)) + " = " + over(p_.MzEd, std::fabs(R.Mz)) +
                          " = ",
                      withN ? whereWithN(plasticInteractionClause(true), cls, other)
                            : whereNaming(plasticInteractionClause(false), cls, other)};
    });
    return true;
  }

  // EN 1993-1-1 (6.41) with the reduced resistances, or the linear sum.
  void axialWithBiaxialBending() {
    const Model& m = m_;
    const MomentClasses withN = classes_.withAxialForceBoth();
    resist_.withClass(kAxisY, withN.y);
    resist_.withClass(kAxisZ, withN.z);
    bool reduced = classes_.plasticForm(withN.y) && classes_.plasticForm(withN.z);
    // Where the set's reduced form may not reach NV,Rd, the linear sum
    // bounds it (linearSumBound).
    const double bound =
        set_.linearSumBound && reduced ? linearSumRatio(p_.MyEd, p_.MzEd) : kNoResistanceRatio;
    if (reduced && set_.biaxialPlastic) {
      if (plasticInteraction(true, withN, bound)) return;
      reduced = false;  // NEd uses the section up, or the sum is smaller
    }
    // A set whose (6.41) gives way to its own plastic distribution near
    // the largest NEd its member axis carries with no moment (the
    // channels beside a high shear).
    if (reduced && set_.plasticNearAxialLimit) {
      if (const std::optional<BiaxialPlasticMoments> R = resist_.plasticNearAxialLimit()) {
        if (plasticInteraction(true, withN, bound, *R)) return;
        reduced = false;
      }
    }
    double MNy = 0, MNz = 0;
    if (reduced) {
      MNy = resist_.reduced(kAxisY);
      MNz = resist_.reduced(kAxisZ);
      reduced = MNy > 0 && MNz > 0;
    }
    const double reducedIR = reduced ? std::pow(ratio(p_.MyEd, MNy), m.alfaBiaxial) +
                                        std::pow(ratio(p_.MzEd, MNz), double(m.betaBiaxial))
                                  : 0.0;
    if (reduced && !linearSumBelow(reducedIR, bound)) {
      raiseRowWith(m, rows_.row2, reducedIR,
                   [&] {
                     return RowTexts{
                         biaxialRowLabel(BiaxialRow::reducedWithN, highWithN()),
                         "(" + over(p_.MyEd, MNy) + ")^" + exponent(m.alfaBiaxial) + "+(" +
                             over(p_.MzEd, MNz) + ")^" + exponent(m.betaBiaxial) + " = ",
                         whereWithN("L; Ch 6.2.9)", std::max(withN.y, withN.z),
                                    otherMomentKinds(withN))};
                   });
      return;
    }
    // The linear sum. The cross-section takes the less favourable class of
    // its parts under the point's actions (EN 1993-1-1 5.5.2(6)): where that
    // is 3 or 4 both moments take its resistances (Wel; Weff, 6.2.9.3), so
    // that a plastic My,Rd never stands beside a section that the force with
    // Mz makes class 4. In classes 1 and 2 each keeps the resistance of its
    // own class (classesOfBothMoments).
    const MomentClasses classes = classesOfBothMoments(withN.y, withN.z);
    const double cls = std::max(classes.y, classes.z);
    if (cls >= 3) {
      resist_.withClass(kAxisY, classes.y);
      resist_.withClass(kAxisZ, classes.z);
    }
    // The resistances the point holds: those of the class under the axial
    // force, or of the less favourable class taken above.
    const double MVy = resist_.held(kAxisY), MVz = resist_.held(kAxisZ);
    const std::optional<FibreSum> fibres =
        MVz > 0 ? fibreSum(classes.y, ratio(p_.MzEd, MVz)) : std::nullopt;
    const bool other = otherAxial(cls) || otherMomentKinds(classes);
    if (fibres) {
      const FibreSum s = *fibres;
      raiseRowWith(m, rows_.row2, s.IR, [&] {
        const RowText Mz = over(p_.MzEd, MVz);
        const char* zTerm = biaxialZTerm(BiaxialRow::linearWithN, highWithN());
        if (s.opposed) {
          const RowTexts t = opposedTerms(s, cls, highWithN());
          return RowTexts{t.formula + zTerm, t.numbers + "+" + Mz + " = ",
                          whereWithN("L; Ch 6.2.1/6.2.9)", cls, other)};
        }
        return RowTexts{std::string(biaxialYTerm(BiaxialRow::linearWithN, highWithN())) +
                            zTerm,
                        axialNumbers(cls) + "+" + over(p_.MyEd, s.MV) + "+" + Mz + " = ",
                        whereWithN("L; Ch 6.2.1/6.2.9)", cls, other)};
      });
      return;
    }
    const double axial = resist_.axialRatio(cls);
    const double IR = MVy > 0 && MVz > 0 && axial < kNoResistanceRatio
                          ? axial + ratio(p_.MyEd, MVy) + ratio(p_.MzEd, MVz)
                          : kNoResistanceRatio;
    raiseRowWith(m, rows_.row2, IR, [&] {
      return RowTexts{
          biaxialRowLabel(BiaxialRow::linearWithN, highWithN()),
          axialNumbers(cls) + "+" + over(p_.MyEd, MVy) + "+" + over(p_.MzEd, MVz) + " = ",
          whereWithN("L; Ch 6.2.1/6.2.9)", cls, other)};
    });
  }

  // EN 1993-1-1 (6.44): the class 4 section in compression whose effective
  // centroid lies eN from the gross one, at every point, with the moments
  // NEd eN added to the point's, where the point is class 4: every term
  // takes the class 4 resistances (Aeff, Weff).
  void axialWithShiftMoments() {
    const Model& m = m_;
    const double dMy = shiftMomentY(m), dMz = shiftMomentZ(m);
    const double MyPoint = p_.MyEd;
    // A section with two bending cases keeps the sign: the sum picks the
    // case. Otherwise MyEd is |My,Ed| and dMy (0 for those) adds to it.
    const double dMyAdded = shiftAddedY(m, set_);
    const double My = MyPoint + dMyAdded;
    // Where the point keeps the sign of Mz,Ed (the channels) dMz adds with
    // its own sense (signedShiftMomentZ), the moment about the effective
    // centroid that (6.44) takes, over Weff,z of the less favourable sense;
    // otherwise to |Mz,Ed|.
    const double MzPoint = p_.MzEd;
    const double dMzAdded = shiftAddedZ(m, set_);
    const double MzLoad = set_.signedMz ? MzPoint : std::fabs(MzPoint);
    const double Mz = std::fabs(MzLoad + dMzAdded);
    // The point is class 4 (shiftActs): every term takes the resistances
    // of (6.44), Aeff and Weff, also a moment without a shift of its own;
    // the axial term that of the point's high shears.
    double IR = resist_.axialRatio(4);
    std::string formula = "IR = NEd/NRd";
    RowText numbers = axialNumbers(4);
    bool usedUp = !(IR < kNoResistanceRatio);
    // The resistances of the moments with NEd eN: the set's routines take
    // them as the point's moments.
    if (My != 0) {
      const double MV = resist_.withClass(kAxisY, 4, My, MzPoint);
      usedUp = usedUp || !(MV > 0);
      IR += ratio(My, MV);
      formula += shiftRowTerm(true, dMy != 0, highWithN());
      numbers += "+" + (dMy != 0 ? sum(MyPoint, dMyAdded) : f(std::fabs(MyPoint))) + "/" +
                 f(MV > 0 ? MV : 0.0);
    }
    if (Mz != 0) {
      const double MV = resist_.withClass(kAxisZ, 4, My, MzLoad + dMzAdded);
      usedUp = usedUp || !(MV > 0);
      IR += ratio(Mz, MV);
      formula += shiftRowTerm(false, dMz != 0, highWithN());
      numbers += "+" + (dMz != 0 ? sum(MzLoad, dMzAdded) : f(std::fabs(MzLoad))) + "/" +
                 f(MV > 0 ? MV : 0.0);
    }
    const bool other = otherAxial(4) || (My != 0 && otherMomentKind(kAxisY, 4)) ||
                       (Mz != 0 && otherMomentKind(kAxisZ, 4));
    raiseRow(m, rows_.row2, usedUp ? kNoResistanceRatio : IR, formula + " = ",
             numbers + " = ", whereWithN("L; Ch 6.2.9.3)", 4, other));
  }

  // "(a+b)" or "(a-b)" of a moment and the moment added to it, signed so
  // that they add up to |M + dM|, the magnitude the ratio takes.
  RowText sum(double M, double dM) const { return magnitudeSum(M, dM); }

  // The model is read only: of it a point writes its three rows.
  const Model& m_;
  SectionRows rows_;
  const SectionDesignSet& set_;
  const PointInputs p_;  // the point's actions
  PointClasses classes_;
  PointResistances resist_;
  double x_;  // x/L of the point
};

}  // namespace

ShearRho shearRhoOf(const PointInputs& p) { return shearRho(p.VzEd, p.VzRd, p.VyEd, p.VyRd); }

double shiftMomentY(const Model& m) {
  if (!(m.NEd > 0) || m.sectionClassN != 4 || m.eNy == 0) return 0;
  return -m.NEd * m.eNy / 1000;
}

double shiftMomentZ(const Model& m) { return std::fabs(signedShiftMomentZ(m)); }

double signedShiftMomentZ(const Model& m) {
  if (!(m.NEd > 0) || m.sectionClassN != 4 || m.eNz == 0) return 0;
  return m.NEd * m.eNz / 1000;
}

double shiftAddedY(const Model& m, const SectionDesignSet& set) {
  return set.bendingClassY ? shiftMomentY(m) : std::fabs(shiftMomentY(m));
}

double shiftAddedZ(const Model& m, const SectionDesignSet& set) {
  return set.signedMz ? signedShiftMomentZ(m) : shiftMomentZ(m);
}

double linearSumAxialResistance(const Model& m, double cls) {
  return m.NEd > 0 && cls == 4 ? m.NcRd : m.NtRd;
}

void clearSectionRows(Model& m) {
  for (SectionRow row : {sectionRow1(m), sectionRow2(m), sectionRow3(m)}) {
    clearRow(row.data);
    row.IR = 0;
  }
}

void startSectionChecks(Model& m) {
  clearSectionRows(m);
  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
}

GoverningShearZ::GoverningShearZ(const Model& m) : VczRd_(m.VczRd) {}

void GoverningShearZ::take(double IR, float VczRd) {
  // Stored as the rows store their ratios (raiseRow).
  const float stored = static_cast<float>(shownRatio(IR));
  if (!(stored > IR_)) return;
  IR_ = stored;
  VczRd_ = VczRd;
}

void GoverningShearZ::putVczRd(Model& m) const { m.VczRd = VczRd_; }

void raiseShearRows(const Model& m, SectionRow row3, double x, const PointInputs& p, float VczRd,
                    GoverningShearZ& shearZ) {
  const auto f = [](double v) { return rowNumber(v); };
  const auto where = [&] { return " (" + rowNumber(x, "0.00"); };
  if (p.VzEd != 0) {
    const double IR = p.VzEd / VczRd;
    shearZ.take(IR, VczRd);
    raiseRowWith(m, row3, IR, [&] {
      return RowTexts{"IR = Vz,Ed/Vz,Rd = ", f(p.VzEd) + "/" + f(VczRd) + " = ",
                      where() + "L; Ch 6.2.6" + m.stiffenerNote};
    });
  }
  if (p.VyEd != 0)
    raiseRowWith(m, row3, p.VyEd / m.VcyRd, [&] {
      return RowTexts{"IR = Vy,Ed/Vy,Rd = ", f(p.VyEd) + "/" + f(m.VcyRd) + " = ",
                      where() + "L; Ch 6.2.6)"};
    });
}

void raiseResultantShearRow(const Model& m, SectionRow row3, double x, const PointInputs& p,
                            float VczRd, GoverningShearZ& shearZ) {
  const auto f = [](double v) { return rowNumber(v); };
  const double V = std::hypot(p.VyEd, p.VzEd);
  shearZ.take(V / VczRd, VczRd);
  raiseRowWith(m, row3, V / VczRd, [&] {
    return RowTexts{"IR = (Vy,Ed^2+Vz,Ed^2)^0.5/V,Rd = ",
                    "(" + f(p.VyEd) + "^2+" + f(p.VzEd) + "^2)^0.5/" + f(VczRd) + " = ",
                    " (" + rowNumber(x, "0.00") + "L; Ch 6.2.6" + m.stiffenerNote};
  });
}

void finishSectionChecks(Model& m) {
  m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
  if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
}

PointInputs pointActions(const Model& m, int i) {
  PointInputs p;
  p.MyEd = std::abs(at(m.MyEdAtPoints, i));
  p.MzEd = std::abs(at(m.MzEdAtPoints, i));
  p.VyEd = std::abs(at(m.VyEdAtPoints, i));
  p.VzEd = std::abs(at(m.VzEdAtPoints, i));
  p.VzRd = m.VzRd;
  p.VyRd = m.VyRd;
  return p;
}

void checkAxialForce(Model& m, const RowText& where) {
  // |NEd|, as the ratio takes it; the clause tells tension from compression.
  const RowText numbers = rowNumber(std::fabs(m.NEd)) + "/";
  if (m.NEd < 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NtRd), "IR = NEd/NRd = ",
             numbers + rowNumber(m.NtRd) + " = ", where + "Ch 6.2.3)");
  else if (m.NEd > 0)
    raiseRow(m, sectionRow1(m), std::abs(m.NEd / m.NcRd), "IR = NEd/NRd = ",
             numbers + rowNumber(m.NcRd) + " = ", where + "Ch 6.2.4)");
}

void checkAxialForceWithShear(const Model& m, SectionRow row1, double x, double NVRd) {
  if (m.NEd == 0) return;
  const double N = std::fabs(m.NEd);
  raiseRowWith(m, row1, NVRd > 0 ? N / NVRd : kNoResistanceRatio, [&] {
    return RowTexts{"IR = NEd/NV,Rd = ",
                    rowNumber(N) + "/" + rowNumber(NVRd > 0 ? NVRd : 0.0) + " = ",
                    " (" + rowNumber(x, "0.00") + "L; Ch 6.2.10)"};
  });
}

MemberClassRules memberClassRules(const SectionDesignSet& set) {
  return {set.classifyNMy, set.classifyNMz, set.memberResistanceY, set.classifyNMyMz,
          set.memberEffectiveModulusZ};
}

void checkSectionAtPoints(Model& m, const SectionDesignSet& family) {
  // A family with one class for every action (no classifiers) classes
  // every point by its class in compression.
  SectionDesignSet set = family;
  if (!set.classifyNMy) set.classifyNMy = classInCompression;
  if (!set.classifyNMz) set.classifyNMz = classInCompression;
  const int last = m.lastCalcPoint;
  GoverningShearZ shearZ(m);
  for (int i = 0; i <= last; ++i) {
    PointInputs p = pointActions(m, i);
    // My,Ed keeps its sign where it picks the bending case, Mz,Ed where the
    // sense of Mz matters.
    if (set.bendingClassY) p.MyEd = at(m.MyEdAtPoints, i);
    if (set.signedMz) p.MzEd = at(m.MzEdAtPoints, i);
    PointChecks(m, set, at(m.calcPointX, i), p).run(shearZ);
  }
  shearZ.putVczRd(m);
  finishSectionChecks(m);
}

}  // namespace membrix
