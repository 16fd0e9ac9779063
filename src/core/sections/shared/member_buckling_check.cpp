// The member check of a flanged section, EN 1993-1-1 6.3, driven by its
// family's one description (the I and channel sections, the
// single-symmetric I, the general profile; the T with its own classes):
// flexural buckling 6.3.1, lateral-torsional buckling 6.3.2 and members in
// bending and axial compression 6.3.3 (6.61) and (6.62), with the
// interaction factors of Annex A or Annex B. Member values: NEd,
// MyEdMember, MzEdMember, MyEdLT. Forces kN, moments kNm.
//
// Rows of the buckling control:
//   row 1  flexural buckling about y, or (6.61) with kyy and kyz
//   row 2  flexural (or torsional) buckling about z, or (6.62) with kzy, kzz
//   row 3  lateral-torsional buckling
//
// Where this departs from the plain check:
// - An axis whose buckling length factor says "no buckling" (0.001) takes
//   chi = 1 in the interaction: with a moment present, (6.61) and (6.62)
//   are written for both axes whatever the factors, so the axial force
//   with bending is never left unchecked. Without a moment such an axis
//   has no flexural row (the cross-section check covers it).
// - Torsional and torsional-flexural buckling (6.3.1.4): where the lower
//   of Ncr,T and Ncr,TF lies below Ncr,z, the axial term of row 2 takes
//   Nb,T,Rd (or Nb,TF,Rd) with chi_T from the curve of the z axis, and the
//   row names it. The interaction factors keep the flexural values their
//   tables are defined with.
// - An axis held against flexural buckling (buckling case 5) holds
//   flexure, not twist (6.3.1.4(1)): with z held row 2 carries the
//   torsional mode, Nb,T,Rd (Nb,TF,Rd where the mode couples twisting with
//   flexure about a free axis, as a channel's about y), over the torsional
//   length of torsionalBucklingLength, with 6.3.1.2(4); with moments its
//   axial term and Annex A's stop at Ncr,T and Ncr,TF are as where z
//   buckles. Row 1 keeps its flexural meaning: "No Buckling" where y is
//   held too. (Where this departs from the earlier routine: a held z showed
//   no torsional row, IPE 300 S235 6 m N 900 kN passing at 0.77 where
//   900 / Nb,T,Rd = 1.13, and Annex A stopped under the least moment a
//   member that passed under N alone beyond Ncr,T.) A hold on one flange
//   only, about which the section would twist, is not an input.
// - (6.61) and (6.62) take the class of the member's own combination of
//   NEd with its moments (memberClasses, EN 1993-1-1 5.5.2(2)) for My,Rk
//   and Mz,Rk of Table 6.7 and for the forms of the Annex A and Annex B
//   factors, not the class of bending alone; under both moments the one
//   class of N + My + Mz (classifyINMyMz), passed to them as a value
//   (memberClasses). Their axial terms keep
//   Nb,Rd of the section in compression: Aeff fy for a section of class 4
//   in uniform compression, also where the moment makes it class 3, on
//   the safe side of Table 6.7's A fy.
// - A member of class 4 in compression whose effective centroid shifts
//   has a combination of class 4 also where the moments it carries as
//   class 4 make it so (withCarriedMoments): the moments of the shifted
//   diagrams My + dMy and Mz + dMz that the sense checks. (Where this
//   departs from the earlier routine:
//   the class of the load moments alone, so that 0.01 kNm against NEd eN
//   made the combination class 1 to 3 by Table 5.2's plastic share and
//   took the shift away: type 22 h 620.3, b1 102.2 x 31.5, b2 217.8 x
//   31, tw 9.3, N 934.8, My -0.01: 0.42 where My 0 gives 0.44.)
// - A member whose combination is class 4 and whose effective centroid
//   lies eN from the gross one adds dM = NEd eN to the member moment of
//   (6.61) and (6.62) as Table 6.7 writes it (checkedMoments); the
//   rows name it and clause 6.2.9.3, and print it as "(M+dM)" with the
//   signs that add up to the magnitude the ratio takes. A combination of class 1 to 3 has no
//   effective section and no shift.
// - With that shift the rows take the whole diagram My + dMy: its shape for
//   Cm, and for chi_LT the Mcr, C1 and compressed flange (zj, the curve of
//   the single-symmetric I) of that diagram, not of the loads alone. (Where
//   this departs from the earlier routine: Mcr, C1 and the curve came from the
//   load diagram, C1 = 1.77 for a member whose only moment is the uniform
//   shift, and the flange by the sign of a negligible load moment.)
// - chi_LT of (6.61) and (6.62) takes the Wy of their own My,Rk, the
//   modulus of the member's combination class (memberModulusY); the
//   lateral-torsional row (6.54) takes that of bending alone. One member
//   can so show two values of chi_LT where N changes its class.
// - With lateral restraints (and every member given by its end forces)
//   (6.61) and (6.62) are written for each segment between them that has
//   a moment of the sense, with that segment's largest moment and its own
//   chi_LT (its Mcr and kc; Annex A its C1 and moment too), and the larger
//   ratio governs; the segment of the member's largest moment carries it.
//   (Where this departs from the earlier routine: the member's largest
//   moment took the chi_LT of the segment that governed the row of bending
//   alone, another segment's where a smaller moment had a lower chi_LT.)
// - A section not symmetric about an axis, whose class, resistance and
//   (about y) lateral-torsional buckling differ with the sense of that
//   moment (the single-symmetric I about y, the channels about z), runs
//   the check in each sense its diagram has, each with the largest moment
//   of that sense, and each row shows the larger of its senses' ratios
//   (checkInEachSense). (Where
//   this departs from the earlier routine: the check took the largest moment of
//   either sign, a channel with the less favourable class of the senses
//   present, so that 0.1 kNm of the other sense changed the class of the
//   whole |Mz|, and the single-symmetric I checked the other flange only
//   on an exact tie of the end moments.)
// - The senses are those of the moment the section carries, with the
//   shift moment of a class 4 section: about y My + dMy, where the loads
//   bend the single-symmetric I one way only and NEd eN,y the other, so
//   that My + dMy takes both signs along the member; about z Mz + dMz of
//   the channels, NEd eN,z compressing the back where the loads compress
//   the tips (or nothing) at one end. The sense the loads have not is
//   checked too, with the shifted diagram's largest moment of that sense
//   and its own class, Weff (about z Weff,z of that sense), chi_LT,
//   factors and Cm of the shifted diagram. (Where this departs from the
//   earlier routine: the senses were those of the loads, and the end
//   without a load moment, where the section carries NEd eN alone, went
//   unchecked until 0.1 kNm (about z 0.01 kNm) of its sense brought it
//   in; about z the rows added NEd |eN,z| to |Mz,Ed| in the load's sense
//   over the smaller Weff,z, on the safe side where the load's sense was
//   class 4, but not in the load's class 1 to 3 beside a shift that bent
//   the other way.)
// - A sense that the loads have only as a residue that the shift turns
//   the other way all along the member (My 0.1 kNm at one end against NEd
//   eN) carries no moment of its own beside the other sense: (6.61) and
//   (6.62) are the other sense's, with the class of N and its own moment
//   (6.3.2 of the loads alone, row 3, stays each sense's). (Where
//   this departs from the earlier routine: the residue's sense took the
//   other sense's largest moment with the class of N and the residue,
//   class 4, and added the shift to it where N with that moment is class 3
//   and carries none: type 22 h 919.3, flanges 372.9 x 30.1 and 350.4 x
//   16.8, tw 17.4, S275, L 1.67, N 4082.6, My 0.1 / -2530.6: (6.61) 1.22
//   with dMy 28.4, where My 0 gives 1.20.)
// - Each sense's check (and each part's within it) gives its rows, ratios,
//   member moments, lateral-torsional values and interaction factors as a
//   value (SenseResult), from the member's flexural and
//   torsional buckling values worked out once before the senses (the same
//   in each); the check holds the model const and writes the governing
//   sense's values, with the buckling values, into it once (commitSense).
// - The comparison in element 4 states the truth (" > " when the ratio
//   exceeds IRLimit).
// - A member in tension with both moments takes (6.61) and (6.62) as
//   without axial force, with the factors of NEd = 0: 6.3.3 is written for
//   compression, and the tension is not counted on to lower them. The
//   rows so follow the member's biaxial bending through NEd = 0 instead of
//   vanishing under the least tension.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/diagram_extremes.h"
#include "base/number_format.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/interaction_parts.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_reduction.h"
#include "checks/ltb_values.h"
#include "checks/member_actions.h"
#include "checks/member_class.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/shared/i_design.h"
#include "sections/shared/member_check_commit.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// What one run of the check checks, as values: the member moments of
// (6.61) and (6.62) (kNm, signed: My positive with the top flange
// compressed; Mz by its magnitude in the sense checked), the moment
// diagrams they come from, the classes of the member's combination and
// their resistances, and where a shift moment changes the My diagram the
// lateral-torsional values of the diagram checked.
struct CheckedMoments {
  double MyEd = 0;
  float MzEd = 0;
  // The member moment about z with its sign (kNm): the load moment of
  // the sense, or with a shift the carried diagram's, Mz + dMz.
  double MzSigned = 0;
  double dMy = 0, dMz = 0;  // the shift moments NEd eN, kNm, with their signs
  // The sense of My whose lateral-torsional values the diagram checked
  // has: the sense checked, or either where the shifted diagram has no
  // moment of it.
  MomentSense ltbSense = 0;
  // Whether the diagrams checked have a moment of each sense checked: not
  // where the shift of a class 4 section turns the loads' moment of the
  // sense (a residue) the other way all along the member, and the check
  // takes the other sense's largest moment instead (shiftedMoment).
  bool carriesSense = true;
  MemberDiagrams diagrams;
  MemberClassValues classes;
  std::optional<LtbValues> ltb;
};

// The largest moment M (kNm, signed) of a diagram shifted by the shift
// moment of a class 4 section, of the sense checked where the diagram
// still has one (ofSense), else the largest of either sign.
struct ShiftedMoment {
  double M = 0;
  bool ofSense = false;
};

// That of the My diagram shifted by dMy (My + dMy at the stations, as
// shiftedMyDiagram forms it); MyEd the member moment of the loads of the
// sense.
ShiftedMoment shiftedMoment(const Model& m, double MyEd, double dMy, MomentSense sense) {
  double governing = MyEd + dMy;
  double ofSense = 0;
  for (float M : m.resultMy) {
    const float v = static_cast<float>(M + dMy);
    if (std::fabs(v) > std::fabs(governing)) governing = v;
    if (sense * v > sense * ofSense) ofSense = v;
  }
  return {ofSense != 0 ? ofSense : governing, ofSense != 0};
}

// That of the Mz diagram the section carries, Mz + dMz with the shift
// moment's own sign (signedShiftMomentZ), over the stations and the
// calculation points as MzMax and MzMin are found (shiftedMzExtremes);
// where it has none of the sense, the larger magnitude, the positive on a
// tie; with sense 0 the largest of either sign (ofSense true).
ShiftedMoment shiftedMomentZ(const Model& m, double dMz, MomentSense sense) {
  const MomentExtremes e = shiftedMzExtremes(m, dMz);
  const double ofSense = sense > 0 ? e.max : sense < 0 ? e.min : 0;
  if (ofSense != 0) return {ofSense, true};
  return {std::fabs(e.min) > std::fabs(e.max) ? e.min : e.max, sense == 0};
}

// The moments a member of class 4 in compression whose effective centroid
// lies eN from the gross one carries as class 4 (EN 1993-1-1 6.2.9.3,
// Table 6.7), signed as the classifiers read them: the moments (6.61) and
// (6.62) check in the diagrams the section carries, about y My + dMy
// (shiftedMoment), about z Mz + dMz with the shift's own sense
// (shiftedMomentZ; the channels keep the sense of Mz, a family that does
// not its magnitude). loads: the member moments of the sense checked
// (MemberMoments), MyEd the member moment of the loads of sense senseY;
// senseZ the sense of Mz checked (0: either).
MemberMoments carriedMemberMoments(const Model& m, MemberMoments loads, double MyEd,
                                   MomentSense senseY, MomentSense senseZ) {
  MemberMoments carried = loads;
  const double dMy = shiftMomentY(m);
  if (dMy != 0) carried.My = static_cast<float>(shiftedMoment(m, MyEd, dMy, senseY).M);
  const double dMz = signedShiftMomentZ(m);
  if (dMz != 0) {
    const double Mz = shiftedMomentZ(m, dMz, senseZ).M;
    carried.Mz = static_cast<float>(senseZ == 0 ? std::fabs(Mz) : Mz);
  }
  return carried;
}

// The member moments of a member whose combination is class 4 and whose
// effective centroid lies eN from the gross one (EN 1993-1-1 Table 6.7):
// the My diagram checked is My + dMy all along the member
// (shiftedMyDiagram: its extremes and shape for Cm), MyEd its largest
// magnitude with its sign (of the sense checked where the diagram still
// has a moment of it), and the lateral-torsional buckling values that
// (6.61) and (6.62) read (Mcr, C1, the compressed flange and its curve)
// are those of that diagram (diagramLtbValues). About z likewise: the
// diagram checked is Mz + dMz with the shift's own sign (shiftMomentPlane:
// its end ordinates and psi for Cm, a uniform moment where the loads have
// none), MzEd its largest moment of the sense checked (shiftedMomentZ).
// The shifted terms take the class 4 resistances (withClassFour: Weff fy
// of the sense of the moment carried). Otherwise the member's moments,
// its diagrams and its classes as given. senseY, senseZ: the senses of My
// and Mz checked (MemberSenses), 0 for either; MzEd the member moment of
// the loads of sense senseZ (its magnitude); ltbBase: the
// lateral-torsional values of the sense's check of bending alone, which
// those of the shifted diagram start from.
// (Where this departs from the earlier routine: about z the rows took
// |Mz,Ed| + NEd |eN,z| in the load's sense and Cm of |Mz| + |dMz|, which
// bounded either sense; a channel whose shift bent the back where the
// load compressed the tips at one end only kept the load's class 1 in
// that sense and was never checked in the other until 0.01 kNm of it
// brought it in.)
CheckedMoments checkedMoments(const Model& m, const MemberClassRules& rules,
                              const LtbValues& ltbBase, double MyEd, float MzEd,
                              MemberClassValues classes, MomentSense senseY, MomentSense senseZ) {
  CheckedMoments c;
  c.MyEd = MyEd;
  c.MzEd = MzEd;
  c.MzSigned = senseZ < 0 ? -double(MzEd) : MzEd;
  c.ltbSense = senseY;
  c.dMy = classes.classFour ? shiftMomentY(m) : 0;
  c.dMz = classes.classFour ? signedShiftMomentZ(m) : 0;
  c.diagrams = shiftedMyDiagram(m, c.dMy);
  if (c.dMy != 0) {
    const ShiftedMoment governing = shiftedMoment(m, MyEd, c.dMy, senseY);
    c.MyEd = governing.M;
    c.ltbSense = governing.ofSense ? senseY : 0;
    c.carriesSense = governing.ofSense || senseY == 0;
  }
  if (c.dMz != 0) {
    const ShiftedMoment governing = shiftedMomentZ(m, c.dMz, senseZ);
    c.MzSigned = governing.M;
    c.carriesSense = c.carriesSense && governing.ofSense;
    c.MzEd = static_cast<float>(std::fabs(c.MzSigned));
    shiftMomentPlane(m, false, c.dMz, c.diagrams);
  }
  // The class 4 resistances of the moments the section carries (the signs
  // of c.MyEd and c.MzSigned, shifts included), which the
  // lateral-torsional values of the shifted diagram read too.
  c.classes =
      withClassFour(m, rules, classes, c.dMy != 0, c.dMz != 0, c.MyEd, c.MzSigned);
  if (c.dMy != 0) {
    // The loads' share of the largest moment of the diagram checked.
    const double loads = m.MyAbsMax, shifted = c.diagrams.y.absMax;
    c.ltb = diagramLtbValues(m, ltbBase, c.diagrams, c.MyEd,
                             shifted > 0 ? std::min(loads / shifted, 1.0) : 1.0, c.ltbSense,
                             c.classes.MyRd);
  }
  return c;
}

// The senses of the member's moments that a check runs in: a section not
// symmetric about an axis (its design set's twoSensesAbout: the
// single-symmetric I about y, the channels about z) is checked in each
// sense of that moment its diagram has, each with the largest moment of
// that sense (EN 1993-1-1 6.3.2, 6.3.3: the class, the resistance and,
// about y, Mcr and chi_LT of the flange it compresses); 0: the largest
// moment whatever its sign.
struct MemberSenses {
  MomentSense y = 0, z = 0;
};

// The colours of the three rows as the model holds them before the
// check: a row that no run of the check writes keeps its colour (a row's
// colour stays until a row is written).
struct RowColours {
  double row1 = 0, row2 = 0;
  int16_t row3 = 0;
};

RowColours rowColours(const Model& m) {
  return {m.bucklingRow1Color, m.bucklingRow2Color, m.bucklingRow3Color};
}

// What the check of one sense gives, as a value (FlangedBucklingCheck::run): the
// three rows with their ratios and colours and the largest ratio, the
// member's moments of the sense (MyEdMember, MzEdMember), the
// lateral-torsional values it shows and which of them "vipping" shows
// (those of the diagram (6.61) and (6.62) checked where a shift moment
// changed it, else those of row 3), the interaction factors of its
// governing part (the model's where no part ran them), the marks of the
// factors of every part. The check of the member writes one sense's into
// the model (commitSense), once.
struct SenseResult {
  std::array<double, 3> ir{};  // rows 1 (about y), 2 (about z), 3 (6.3.2 alone)
  double irMax = 0;
  std::array<CheckRow, 3> rows{};
  RowColours colours;
  double MyEdMember = 0;  // kNm
  float MzEdMember = 0;   // kNm
  LtbValues ltb{};
  LtbShown ltbShown = LtbShown::None;
  InteractionValues factors;
  ComputedValues computed{};
  // The diagrams checked have a moment of the sense (CheckedMoments).
  bool carriesSense = true;
};

// What the check of the member gives (checkInEachSense): the result of its
// one sense, or of each of the two it runs in (the positive first), each
// kept where it was worked out; the member's are the governing sense's.
struct EachSenseResult {
  SenseResult first;
  std::optional<SenseResult> negative;
  bool negativeGoverns = false;
  SenseResult& governing() { return negativeGoverns ? *negative : first; }
};

// The member check's one write: the flexural and torsional buckling
// values b and the values of the sense r into the model (trial and
// commit).
void commitSense(Model& m, const FlexuralBuckling& b, SenseResult&& r) {
  putFlexuralBuckling(m, b);
  if (m.NEd > 0 && torsionalBucklingGoverns(b)) markTorsionalModeTaken(m);
  putBucklingRows(m, std::move(r.rows), r.colours.row1, r.colours.row2, r.colours.row3, r.irMax);
  m.MyEdMember = r.MyEdMember;
  m.MzEdMember = r.MzEdMember;
  putInteractionValues(m, r.factors);
  m.computed.add(r.computed);
  // After the factors: lengthLT is among both (r.ltb holds the sense's).
  putLtbValues(m, r.ltb);
  m.ltbShown = r.ltbShown;
}

class FlangedBucklingCheck {
 public:
  FlangedBucklingCheck(const Model& m, const SectionDesignSet* family,
                       const FlexuralBuckling& buckling, RowColours before,
                       bool goOnAtCriticalForce = false, MemberSenses senses = {})
      : m_(m),
        family_(family),
        b_(buckling),
        classRules_(family ? memberClassRules(*family) : MemberClassRules{}),
        goOnAtCriticalForce_(goOnAtCriticalForce),
        senses_(senses),
        before_(before),
        color1_(before.row1),
        color2_(before.row2),
        factors_(interactionValues(m)),
        Weffy_(m.Weffy) {}

  // The check in its sense, into r; false where the interaction factors
  // ended it (Annex A at a critical force): the member check then ends
  // with calcError. The rules it runs return their values; it writes
  // nothing into the model.
  bool run(SenseResult& r) {
    const Model& m = m_;
    // The member's moments of the senses checked: the largest of each (0
    // for a sense that only the shift moment has; MyMax and MzMax of end
    // forces are the diagram's largest even where that is negative).
    r.MyEdMember = senses_.y == 0  ? m.MyEdMember
                   : senses_.y > 0 ? std::max(m.MyMax, 0.0)
                                   : std::min(double(m.MyMin), 0.0);
    r.MzEdMember = senses_.z == 0 ? m.MzEdMember
                                  : static_cast<float>(std::max(
                                        senses_.z > 0 ? double(m.MzMax) : -double(m.MzMin), 0.0));
    const float MyEdLT = senses_.y == 0 ? m.MyEdLT : static_cast<float>(r.MyEdMember);
    lt_ = lateralTorsionalCheck(m, senses_.y, MyEdLT, ltbValues(m));
    irLT_ = lt_.IR;
    out_ = &r;
    r.colours = before_;
    if (!lt_.row.formula.empty()) r.colours.row3 = lt_.colour;
    r.rows[2] = std::move(lt_.row);

    const MemberMoments loads{static_cast<float>(r.MyEdMember),
                              senses_.z < 0 ? -r.MzEdMember : r.MzEdMember};
    MemberClassValues classes = memberClasses(m, classRules_, loads, r.MyEdMember);
    // A section of class 4 in compression with a shift: the class of its
    // combination rises to 4 where the moments it carries as class 4 make
    // it so (withCarriedMoments, EN 1993-1-1 5.5.2 with 6.2.9.3).
    if (!classes.classFour && (shiftMomentY(m) != 0 || shiftMomentZ(m) != 0))
      classes = withCarriedMoments(
          m, classRules_, classes, loads,
          carriedMemberMoments(m, loads, r.MyEdMember, senses_.y, senses_.z));
    checked_ = checkedMoments(m, classRules_, lt_.values, r.MyEdMember, r.MzEdMember, classes,
                              senses_.y, senses_.z);
    dMy_ = checked_.dMy;
    dMz_ = checked_.dMz;
    const Parts parts = memberParts();

    // Each part by itself. Rows 1 and 2 each show their own largest ratio
    // over the parts; the interaction factors are those of the part of
    // the largest of all.
    // Equal ratios go to the larger moment term, so that the member
    // turned end for end shows the same rows.
    Largest y, z, all;
    int governing = 0;
    r.factors = factors_;
    for (int i = 0; i < parts.count; ++i) {
      if (!partRows(parts.part[i])) return false;
      const double term = myTerm();
      // The part's rows are its own: the next part starts them afresh.
      if (y.takes(irY_, term)) {
        y = {irY_, term};
        r.rows[0] = std::move(row1_), r.colours.row1 = color1_;
      }
      if (z.takes(irZ_, term)) {
        z = {irZ_, term};
        r.rows[1] = std::move(row2_), r.colours.row2 = color2_;
      }
      if (all.takes(std::max(irY_, irZ_), term)) {
        all = {std::max(irY_, irZ_), term}, governing = i;
        r.factors = factors_;
      }
    }
    r.carriesSense = checked_.carriesSense;
    r.ir = {y.ir, z.ir, irLT_};
    r.irMax = std::max(y.ir, z.ir);
    if (irLT_ > r.irMax) r.irMax = irLT_;

    // The lateral-torsional values shown: where (6.61) and (6.62) read
    // those of a diagram of their own (the shift moment of a class 4
    // section), those, with Mb,Rd that of the rows, chi_LT,mod My,Rk /
    // gamma M1, and the part that governs; else those of row 3.
    const Part& g = parts.part[governing];
    const float length = lengthLT();
    const ComputedValues marks = lt_.values.computed;
    if (checked_.ltb && settingsInUse(m).useVipping == 1 && parts.segments.count > 0) {
      r.ltb = ltbValuesOfPart(std::move(*checked_.ltb), m, parts.segments, g.index, g.factors);
      r.ltb.MyRdLT = MyRd();
    } else {
      r.ltb = std::move(lt_.values);
    }
    r.ltb.lengthLT = length;
    r.ltb.computed.add(marks);
    r.ltbShown = lt_.shown;
    return true;
  }

 private:
  // One part of the member that (6.61) and (6.62) check by itself: a
  // segment between lateral restraints, or the whole member, with its own
  // moment of the sense, chi_LT and kc (interactionParts).
  using Part = InteractionPart;
  using Parts = InteractionParts;
  // The largest ratio of a row over the parts so far, with its moment
  // term (the row the sense shows is that part's).
  struct Largest {
    double ir = -1, term = -1;
    bool takes(double ir2, double term2) const {
      return ir2 > ir || (ir2 == ir && term2 > term);
    }
  };

  // lengthLT the sense shows: that of Annex A's Mcr0 where its factors
  // ran, else that of the lateral-torsional check.
  float lengthLT() const { return annexARan_ ? factors_.lengthLT : lt_.values.lengthLT; }

  // The parts (6.61) and (6.62) check, for the diagram of this run (the
  // shift moment added), from the lateral-torsional values of that
  // diagram: those of the row of bending alone, or those of the shifted
  // one (interactionParts). A member without a moment of the sense about y
  // has one part with My,Ed = 0.
  Parts memberParts() const {
    const CheckedMoments& c = checked_;
    return interactionParts(m_, c.diagrams, c.ltb ? *c.ltb : lt_.values, c.MyEd, c.ltbSense,
                            c.classes.classMy);
  }

  // The rows 1 and 2 of part p; false where the interaction factors ended
  // the check (Annex A at a critical force), which no other part changes.
  bool partRows(const Part& p) {
    const Model& m = m_;
    part_ = p.ltb;
    irY_ = irZ_ = 0;
    clearRow(row1_);
    clearRow(row2_);
    const bool My = part_.MyEd != 0, Mz = checked_.MzEd != 0;
    if (m.NEd > 0) {
      if (!compressionWithBending(My, Mz)) return false;
    } else if (My && Mz) {
      if (!biaxialBending()) return false;
    }
    return true;
  }

  // Buckling about the axis is checked: its length factor above 0.002.
  bool yOn() const { return m_.bucklingLengthFactorY > 0.002f; }
  bool zOn() const { return m_.bucklingLengthFactorZ > 0.002f; }
  RowText f1(double v) const { return rowNumber(v); }
  RowText f2(double v) const { return rowNumber(v, "0.00"); }

  void setColor(double& color, double IR) { color = resultColor(m_, IR); }

  // My,Rk / gamma M1 and Mz,Rk / gamma M1 of (6.61) and (6.62), of the
  // member's class.
  double MyRd() const { return checked_.classes.MyRd; }
  double MzRd() const { return checked_.classes.MzRd; }
  // Weff,y that the interaction factors read for the member moment My,Ed:
  // where the design set has two bending cases, that of the compression
  // case of the member moment (set by the first part whose moment acts),
  // else the section's.
  void prepareBendingY() {
    if (family_ && family_->memberEffectiveModulusY && part_.MyEd != 0)
      Weffy_ = family_->memberEffectiveModulusY(m_, checked_.MyEd);
  }
  // What the interaction factors take: the axial force NEd (kN) and what
  // this run checks.
  MemberActions actions(double NEd) const {
    const CheckedMoments& c = checked_;
    return {NEd, c.MzEd, c.classes, Weffy_, c.diagrams};
  }

  // The moment terms as the rows show them after their factor:
  // "*|My,Ed|/(xLT*My,Rd)" and "*Mz,Ed/Mz,Rd".
  // With a shift moment: "*(My,Ed+dMy,Ed)/..." with the load part and the
  // shift of the governing sum, signed so that they add up to the
  // magnitude the ratio takes.
  RowText myNumbers() const {
    const RowText M = dMy_ != 0 ? magnitudeSum(part_.MyEd - dMy_, dMy_)
                                : f1(std::fabs(part_.MyEd));
    return "*" + M + "/(" + f2(part_.chiLT) + "*" + f1(MyRd()) + ")";
  }
  RowText mzNumbers() const {
    const RowText M = dMz_ != 0 ? magnitudeSum(checked_.MzSigned - dMz_, dMz_)
                                : f1(checked_.MzEd);
    return "*" + M + "/" + f1(MzRd());
  }
  // The moment terms of element 1 after their factor.
  const char* myFormula() const {
    return dMy_ != 0 ? "*(My,Ed+dMy,Ed)/(xLT*My,Rd) " : "*My,Ed/(xLT*My,Rd) ";
  }
  const char* mzFormula() const { return dMz_ != 0 ? "*(Mz,Ed+dMz,Ed)/Mz,Rd " : "*Mz,Ed/Mz,Rd "; }
  // The clause of rows 1 and 2 with their moments' terms (My, Mz: the
  // terms the rows hold), naming the member's class where its resistances
  // are not the capacity block's (clauseNamingMemberClass). A section with
  // two bending cases about y shows the class of each in its block: the
  // row's is compared with the case of the member moment's sense, the
  // class of bending alone in that sense.
  // The T (no family description) carries axial force alone and shows
  // the effective My,Rd its shift moment takes in its block: its rows take
  // that one.
  // N: the rows hold the axial term, Nb,Rd of the class in compression.
  std::string clauseNamingClasses(const std::string& clause, bool N, bool My, bool Mz) const {
    if (!family_) return clause;
    const Model& m = m_;
    double blockY = m.sectionClassMy;
    if (My && family_->bendingClassY) blockY = family_->bendingClassY(m, checked_.MyEd);
    return clauseNamingMemberClass(m, checked_.classes, {blockY, m.sectionClassMz}, N, My, Mz,
                                   clause);
  }

  // The moment terms of the ratios: |My,Ed| / (chi_LT My,Rd), Mz,Ed / Mz,Rd.
  double myTerm() const { return std::fabs(part_.MyEd) / (MyRd() * part_.chiLT); }
  double mzTerm() const { return checked_.MzEd / MzRd(); }

  // The axial term of row 2: Nb,z,Rd, or the torsional mode where it lies
  // below Ncr,z or z is held.
  struct AxialZ {
    const char* name;
    double NbRd;
  };
  AxialZ axialZ() const {
    if (!torsionalBucklingGoverns(b_)) return {"NEd/Nb,z,Rd ", b_.NbzRd};
    return {b_.torsionalFlexural ? "NEd/Nb,TF,Rd " : "NEd/Nb,T,Rd ", b_.NbTRd};
  }

  // Rows 1 and 2 under compression; false when the interaction factors
  // ended the check.
  bool compressionWithBending(bool My, bool Mz) {
    const Model& m = m_;
    const InteractionValues& k = factors_;
    const bool bending = My || Mz;
    // With bending every axis takes part, chi = 1 where it does not buckle.
    // Row 2 always: a section held about z still twists.
    const bool rowY = yOn() || bending;
    CheckRow& r1 = row1_;
    CheckRow& r2 = row2_;
    const AxialZ z = axialZ();
    if (rowY) {
      irY_ = std::fabs(m.NEd / b_.NbyRd);
      r1.formula = std::string("IR = ") + "NEd/Nb,y,Rd ";
      r1.numbers = f1(m.NEd) + "/" + f1(b_.NbyRd);
    }
    irZ_ = std::fabs(m.NEd / z.NbRd);
    r2.formula = std::string("IR = ") + z.name;
    r2.numbers = f1(m.NEd) + "/" + f1(z.NbRd);
    // The flexural rows alone (6.46), where the moments' terms do not
    // follow; otherwise their numbers are settled once, with those terms.
    const auto flexuralRows = [&] {
      if (rowY) {
        setRowRatio(r1, irY_, " (Ch 6.3.1)");
        setColor(color1_, irY_);
      }
      setRowRatio(r2, irZ_, " (Ch 6.3.1)");
      setColor(color2_, irZ_);
    };

    if (!bending) {
      flexuralRows();
      // Row 1 keeps its flexural meaning.
      if (!rowY && !zOn()) row1_.formula = kNoBuckling;
      pureCompressionNote();
      return true;
    }

    // (6.61) and (6.62).
    prepareBendingY();
    if (!factors(actions(m.NEd))) {
      flexuralRows();
      if (!goOnAtCriticalForce_) return false;
      interactionNotChecked();
      return true;
    }
    if (My) {
      const double term = myTerm();
      const RowText numbers = myNumbers();
      irY_ += k.kyy * term;
      r1.formula += std::string("+kyy") + myFormula();
      r1.numbers += "+" + f2(k.kyy) + numbers;
      irZ_ += k.kzy * term;
      r2.formula += std::string("+kzy") + myFormula();
      r2.numbers += "+" + f2(k.kzy) + numbers;
    }
    if (Mz) {
      const double term = mzTerm();
      const RowText numbers = mzNumbers();
      irY_ += k.kyz * term;
      r1.formula += std::string("+kyz") + mzFormula();
      r1.numbers += "+" + f2(k.kyz) + numbers;
      irZ_ += k.kzz * term;
      r2.formula += std::string("+kzz") + mzFormula();
      r2.numbers += "+" + f2(k.kzz) + numbers;
    }
    const std::string clause = clauseNamingClasses(
        dMy_ != 0 || dMz_ != 0 ? " (Ch 6.3.3; 6.2.9.3)" : " (Ch 6.3.3)", true, My, Mz);
    setRowRatio(r1, irY_, clause);
    setColor(color1_, irY_);
    setRowRatio(r2, irZ_, clause);
    setColor(color2_, irZ_);
    return true;
  }

  // Annex A has no interaction factors at or above a critical force (1 -
  // NEd / Ncr <= 0): the flexural rows stay as written, and row 3 states
  // that (6.61) and (6.62) are not checked, naming the lowest critical
  // force that NEd reaches.
  void interactionNotChecked() {
    const Model& m = m_;
    double Ncr = 0;
    const FlexuralBuckling::CriticalForces ofChi = criticalForcesOfChi(b_);
    for (double N : {double(b_.NcrTF), ofChi.y, ofChi.z, b_.NcrT})
      if (m.NEd >= N && (Ncr == 0 || N < Ncr)) Ncr = N;
    out_->rows[2] = notCheckedRow(
        "not checked", "IR = NEd/Nb,Rd+k*(My,Ed+dMy,Ed)/My,Rd: Annex A with NEd >= Ncr = ",
        f1(Ncr), " (Ch 6.3.3)");
    out_->colours.row3 = kColorRed;
  }

  // EN 1993-1-1 6.3.1.2(4): no flexural buckling check when both
  // slendernesses are at most 0.2 or both NEd/Ncr at most 0.04; the
  // torsional mode counts as the one about z where it lies lower or z is
  // held. With both axes held row 1 stays "No Buckling".
  void pureCompressionNote() {
    const Model& m = m_;
    const bool torsional = torsionalBucklingGoverns(b_);
    const double lamdaZ = torsional ? b_.lamdaT : b_.lamdaz;
    const double NcrZ = torsional ? torsionalCriticalForce(b_) : b_.Ncrz;
    const bool slender = b_.lamday <= 0.2 && lamdaZ <= 0.2;
    const bool small = std::fabs(m.NEd / b_.Ncry) <= 0.04 && std::fabs(m.NEd / NcrZ) <= 0.04;
    if (!slender && !small) return;
    clearRow(row1_);
    clearRow(row2_);
    row1_.formula = !yOn() && !zOn() ? kNoBuckling : kNoBucklingCheck;
    irY_ = irZ_ = 0;
  }

  // Biaxial bending without axial force or in tension, which takes the
  // factors of NEd = 0; false when the interaction factors ended the check.
  bool biaxialBending() {
    const Model& m = m_;
    prepareBendingY();
    // A tension takes the factors of NEd = 0.
    if (!factors(actions(m.NEd < 0 ? 0.0 : m.NEd))) return false;
    const InteractionValues& k = factors_;
    const double yTerm = myTerm(), zTerm = mzTerm();
    const RowText yNumbers = myNumbers(), zNumbers = mzNumbers();
    irY_ = k.kyy * yTerm + k.kyz * zTerm;
    irZ_ = k.kzy * yTerm + k.kzz * zTerm;
    CheckRow& r1 = row1_;
    CheckRow& r2 = row2_;
    r1.formula = std::string("IR = kyy*My,Ed/(xLT*My,Rd) ") + " + kyz*Mz,Ed/Mz,Rd ";
    r1.numbers = f2(k.kyy) + yNumbers + "+" + f2(k.kyz) + zNumbers;
    r2.formula = std::string("IR = kzy*My,Ed/(xLT*My,Rd) ") + " + kzz*Mz,Ed/Mz,Rd ";
    r2.numbers = f2(k.kzy) + yNumbers + "+" + f2(k.kzz) + zNumbers;
    const std::string clause = clauseNamingClasses(" (Ch 6.3.1)", false, true, true);
    setRowRatio(r1, irY_, clause);
    setColor(color1_, irY_);
    setRowRatio(r2, irZ_, clause);
    setColor(color2_, irZ_);
    return true;
  }

  // The interaction factors of the part for the actions a, as a value
  // (factors_), their marks to the sense's; false where Annex A found NEd
  // at a critical force.
  bool factors(const MemberActions& a) {
    annexARan_ = annexARan_ || m_.interactionMethod == 1;
    const InteractionFactors f = interactionFactors(m_, b_, true, a, part_);
    factors_ = f.values;
    out_->computed.add(f.values.computed);
    return !f.atCriticalForce;
  }

  const Model& m_;
  const SectionDesignSet* family_;  // nullptr: the T's own classes
  const FlexuralBuckling& b_;       // the member's, the same in each sense
  MemberClassRules classRules_;     // the classes of the member's combination
  bool goOnAtCriticalForce_;        // Annex A at a critical force: row 3 says so
  MemberSenses senses_;             // the senses of the moments checked
  RowColours before_;               // the rows' colours before the check
  double dMy_ = 0, dMz_ = 0;        // shift moments of this run, kNm
  LtbCheck lt_;                     // the lateral-torsional check of row 3
  bool annexARan_ = false;          // Annex A's factors (and its lengthLT) ran
  // The rows of the part checked, with their colours; the sense's rows
  // go to out_ (row 3 directly, rows 1 and 2 from the part of each
  // row's largest ratio).
  CheckRow row1_, row2_;
  double color1_, color2_;
  SenseResult* out_ = nullptr;
  double irY_ = 0, irZ_ = 0;
  float irLT_ = 0;
  CheckedMoments checked_;  // what this run checks
  MemberLtbTerms part_;     // the part of the member checked
  // The interaction factors of the last part that ran them (before the
  // first, the model's).
  InteractionValues factors_;
  double Weffy_;  // Weff,y the factors read (mm3)
};

// Whether the member's My diagram with the shift moment NEd eNy of its
// class 4 section (shiftMomentY) added all along it, My + dMy, takes both
// signs, over the stations and the calculation points as MyMax and MyMin
// are found (and as shiftedMyDiagram adds it).
bool shiftedMyTakesBothSigns(const Model& m) {
  const double dMy = shiftMomentY(m);
  if (dMy == 0) return false;
  const MomentExtremes e = shiftedMyExtremes(m, dMy);
  return e.max > 0 && e.min < 0;
}

// The check of a section not symmetric about an axis in each sense of
// that moment the member has (MemberSenses). That is each sense of the
// moment the section carries, the load moment with the shift moment NEd
// eN of a class 4 section (EN 1993-1-1 6.2.9.3, Table 6.7: dMy,Ed = eN,y
// NEd, dMz,Ed = eN,z NEd): about y My + dMy, where the loads bend the
// member one way only and the shift the other way, so that My + dMy takes
// both signs; about z each sense of the loads and each of Mz + dMz with
// the shift's own sign (shiftedMzExtremes). A sense only the shifted
// diagram has runs too; its member moment of the loads is 0, and it
// checks the shifted diagram's largest moment of its sense with that
// sense's class, Weff, chi_LT and factors. (Where this departs from the
// earlier routine: the senses were those of the loads alone, so that a
// shift that bent a class 4 section the other way at an end without a
// load moment went unchecked, and 0.1 kNm of that sense brought it in.)
//
// Each sense's check gives its results as a value (SenseResult); each row
// shows the larger of its two senses' ratios (the sense of a row is the
// one that governs it: a sense with the larger ratio of (6.62) need not
// have the larger one of 6.3.2, and a residue of 0.1 kNm of the other
// sense must not take the lateral-torsional row of the moment that
// governs it); the member's moments, the lateral-torsional values and the
// interaction factors written are those of the sense of the largest ratio
// (on a tie the negative sense's), once: result names that sense. A
// member with the moment in one sense runs once. False where Annex A
// ended a sense at a critical force.
bool checkInEachSense(const Model& m, const SectionDesignSet& family,
                      const FlexuralBuckling& buckling, EachSenseResult& result) {
  const SensesAxis axis = family.twoSensesAbout;
  const bool aboutY = axis == SensesAxis::Y, aboutZ = axis == SensesAxis::Z;
  bool positive = aboutY ? m.MyMax > 0 : m.MzMax > 0;
  bool negative = aboutY ? m.MyMin < 0 : m.MzMin < 0;
  if (aboutY && positive != negative && shiftedMyTakesBothSigns(m)) positive = negative = true;
  if (const double dMz = signedShiftMomentZ(m); aboutZ && dMz != 0) {
    const MomentExtremes e = shiftedMzExtremes(m, dMz);
    positive = positive || e.max > 0;
    negative = negative || e.min < 0;
  }
  const RowColours before = rowColours(m);
  // A sense that Annex A ends at a critical force ends the member check.
  const auto run = [&](MomentSense s, SenseResult& r) {
    const MemberSenses senses{aboutY ? s : 0, aboutZ ? s : 0};
    return FlangedBucklingCheck(m, &family, buckling, before, false, senses).run(r);
  };
  if (!(aboutY || aboutZ) || !(positive && negative))
    return run(positive ? 1 : negative ? -1 : 0, result.first);
  SenseResult& ofPositive = result.first;
  SenseResult& ofNegative = result.negative.emplace();
  if (!run(1, ofPositive) || !run(-1, ofNegative)) return false;
  // A sense whose loads' moment the shift turns the other way all along
  // the member carries no moment of its own: its (6.61) and (6.62) took
  // the other sense's largest moment with its own class, that of N with
  // the residue (class 4), where N with that moment may be class 3 and
  // carry no shift (EN 1993-1-1 5.5.2, Table 6.7). The other sense checks
  // that moment with its own class: its rows 1 and 2 and its values are
  // the member's, as where the residue is 0; row 3, 6.3.2 of the loads
  // alone, is still each sense's own.
  const bool bothCarry = ofPositive.carriesSense == ofNegative.carriesSense;
  const bool positiveGoverns =
      bothCarry ? ofPositive.irMax > ofNegative.irMax : ofPositive.carriesSense;
  result.negativeGoverns = !positiveGoverns;
  SenseResult& governing = positiveGoverns ? ofPositive : ofNegative;
  SenseResult& other = positiveGoverns ? ofNegative : ofPositive;
  // The rows the other sense governs.
  if (bothCarry && other.ir[0] > governing.ir[0])
    governing.rows[0] = std::move(other.rows[0]), governing.colours.row1 = other.colours.row1;
  if (bothCarry && other.ir[1] > governing.ir[1])
    governing.rows[1] = std::move(other.rows[1]), governing.colours.row2 = other.colours.row2;
  if (other.ir[2] > governing.ir[2])
    governing.rows[2] = std::move(other.rows[2]), governing.colours.row3 = other.colours.row3;
  governing.irMax = std::max(governing.irMax, bothCarry ? other.irMax : other.ir[2]);
  // Both senses computed their lateral-torsional values and factors.
  governing.ltb.computed.add(other.ltb.computed);
  governing.computed.add(other.computed);
  return true;
}

}  // namespace

void checkBucklingI(Model& m, const SectionDesignSet& family) {
  commitFinishedCheckOnBuckling<EachSenseResult>(
      m,
      [&family](const Model& held, const FlexuralBuckling& b, EachSenseResult& r) {
        return checkInEachSense(held, family, b, r);
      },
      [](Model& w, const FlexuralBuckling& b, EachSenseResult&& r) {
        commitSense(w, b, std::move(r.governing()));
      });
}

// The T, a member in axial force only, keeps its own classes.
void checkBucklingShiftMomentOnly(Model& m) {
  commitFinishedCheckOnBuckling<SenseResult>(
      m,
      [](const Model& held, const FlexuralBuckling& b, SenseResult& r) {
        return FlangedBucklingCheck(held, nullptr, b, rowColours(held), true).run(r);
      },
      commitSense);
}

}  // namespace membrix
