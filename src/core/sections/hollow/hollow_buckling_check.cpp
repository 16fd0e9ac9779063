// Member stability check of hollow sections, boxes and tubes, EN 1993-1-1:
// flexural buckling 6.3.1, lateral-torsional buckling 6.3.2 of the
// rectangular ones bent about their major axis, and members in bending and
// axial compression 6.3.3, (6.61) and (6.62) with the interaction factors
// of Annex A or Annex B. Member values: NEd, MyEdMember, MzEdMember,
// MyEdLT. Forces kN, moments kNm.
//
// Rows of the buckling control:
//   row 1  flexural buckling about y, or (6.61) with kyy and kyz
//   row 2  flexural buckling about z, or (6.62) with kzy and kzz
//   row 3  lateral-torsional buckling
//
// Lateral-torsional buckling: EN 1993-1-1 6.3.2.1(2) names square and
// circular hollow sections and square boxes as not susceptible, not the
// rectangular ones. A rectangular hollow section (hot finished or cold
// formed) or welded box deeper than wide (h > b, My about its major axis)
// is checked as the I sections are (settingsInUse): the user's length
// factor, restraints, load level and C factors, Mcr of the three-factor
// formula with the section's own It and Iw (practically 0: for a uniform
// moment pi / L sqrt(E Iz G It)), and 6.3.2.2 with curve d of the other
// cross-sections (Table 6.4); row 3 is (6.54), and (6.61) and (6.62) take
// chi_LT of each part between the restraints (interactionParts). Such a
// member twists as it buckles, so its interaction factors are those of a
// member susceptible to torsional deformations (6.3.3(1)): under Annex B
// kzy of Table B.2 and CmLT = Cmy (Table B.3), under Annex A Mcr,0 of the
// closed section, lamda0 against its limit and aLT = 1 - It / Iy >= 0 of
// Table A.1, which for a stiff closed cell is small and falls to 0 for a
// square one. The square, circular and turned sections, and a deep one
// whose check the user switches off, keep chi_LT = 1 (xLT in the rows),
// no row 3 and the factors of a member not susceptible (Table B.1, lamda0
// = 0). (At h = b Annex A's lamda0 of the near-square section is small,
// below its limit, and the results follow on; Annex B's kzy steps from
// 0.6 kyy of Table B.1 to Table B.2's, the step 6.3.2.1(2) makes where it
// names the square sections alone.)
// An axis buckles when its buckling length factor exceeds 0.002 (compared
// as 32-bit values).
//
// Where this departs from the plain check: an axis held against buckling
// (factor 0.001) takes chi = 1 in the interaction. With a moment present,
// (6.61) and (6.62) are written for both axes whatever the factors, so the
// axial force with bending is never left unchecked (EN 1993-1-1 6.3.3(4)).
// Without a moment such an axis has no row, and two give "No Buckling".
//
// (6.61) and (6.62) take the class of the member's own combination of NEd
// with its moments (memberClasses, EN 1993-1-1 5.5.2(2)) for My,Rk and
// Mz,Rk of Table 6.7 and for the forms of the interaction factors, not the
// class of bending alone; under both moments the one class of N + My + Mz
// (classifyHollowNMyMz). The tube has one class for every action.
//
// A member in tension with both moments takes (6.61) and (6.62) as
// without axial force, with the factors of NEd = 0 (6.3.3 is written for
// compression, and the tension is not counted on to lower them): the rows
// follow the member's biaxial bending through NEd = 0 instead of vanishing
// under the least tension. The tube too: (Where this departs from the rule
// given: its member check ran only under compression, and the least
// compression brought in (6.61) with kyz = 0.6 kzz above the resultant of
// the section check, about 1.13 times it under equal moments.)
//
// The check holds the model const and gives its rows, the member's
// buckling values and the interaction factors as a value, which the
// member check writes into the model once (commit).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/number_format.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/interaction_parts.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_values.h"
#include "checks/member_class.h"
#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/shared/member_check_commit.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// One row of the buckling control and the factors of its axis.
struct AxisRow {
  CheckRow text;
  double color;
  const char* axial;     // "IR = NEd/Nb,y,Rd "
  double NbRd;
  double kMy, kMz;       // kyy, kyz (row 1) or kzy, kzz (row 2)
  const char* myTerm;    // " + kyy*My,Ed/(xLT*My,Rd) "
  const char* mzTerm;    // " + kyz*Mz,Ed/Mz,Rd "
  const char* bending;   // "IR = kyy*My,Ed/(xLT*My,Rd) " without axial force
  bool buckles;          // factor above 0.002
  double IR = 0;
};

// What the check gives, as a value (HollowBucklingCheck::run): its rows,
// where (6.61) and (6.62) ran their interaction factors, and where the
// section is checked for lateral-torsional buckling that check's values
// (its row among the rows).
struct HollowResult {
  BucklingRows rows;
  std::optional<InteractionValues> factors;
  std::optional<LtbCheck> ltb;
};

// The member check's one write: the buckling values b and the result r
// into the model (trial and commit).
void commit(Model& m, const FlexuralBuckling& b, HollowResult&& r) {
  putFlexuralBuckling(m, b);
  if (r.factors) {
    // Without the lateral-torsional check the rows took chi_LT = 1.
    if (!r.ltb) takeNoLtbReduction(m);
    putInteractionValues(m, *r.factors);
  }
  if (r.ltb) {
    putLtbValues(m, r.ltb->values);
    m.ltbShown = r.ltb->shown;
  }
  putBucklingRows(m, std::move(r.rows));
}

class HollowBucklingCheck {
 public:
  HollowBucklingCheck(const Model& m, const FlexuralBuckling& buckling) : m_(m), b_(buckling) {}

  // The check, into r; false where the interaction factors ended it
  // (Annex A at a critical force). It writes nothing into the model.
  bool run(HollowResult& r) {
    const Model& m = m_;
    r.rows = emptyBucklingRows(m);
    BucklingRows& rows = r.rows;
    // EN 1993-1-1 6.3.2 of the member's moment MyEdLT: row 3.
    float irLT = 0;
    if (settingsInUse(m).useVipping == 1) {
      LtbCheck& lt = r.ltb.emplace(lateralTorsionalCheck(m, 0, m.MyEdLT, ltbValues(m)));
      irLT = lt.IR;
      if (!lt.row.formula.empty()) rows.colour3 = lt.colour;
      rows.rows[2] = std::move(lt.row);
    }
    AxisRow y{{}, rows.colour1, "IR = NEd/Nb,y,Rd ", b_.NbyRd, 0, 0,
              " + kyy*My,Ed/(xLT*My,Rd) ", " + kyz*Mz,Ed/Mz,Rd ",
              "IR = kyy*My,Ed/(xLT*My,Rd) ", m.bucklingLengthFactorY > 0.002f};
    AxisRow z{{}, rows.colour2, "IR = NEd/Nb,z,Rd ", b_.NbzRd, 0, 0,
              " + kzy*My,Ed/(xLT*My,Rd) ", " + kzz*Mz,Ed/Mz,Rd ",
              "IR = kzy*My,Ed/(xLT*My,Rd) ", m.bucklingLengthFactorZ > 0.002f};
    const bool My = m.MyEdMember != 0, Mz = m.MzEdMember != 0;

    if (m.NEd > 0) {
      if (!My && !Mz) {
        pureCompression(y, z);
      } else if (!interaction(y, z, My, Mz, true, r)) {
        return false;
      }
    } else if (My && Mz) {
      if (!interaction(y, z, My, Mz, false, r)) return false;
    }
    rows.rows[0] = std::move(y.text);
    rows.rows[1] = std::move(z.text);
    rows.colour1 = y.color;
    rows.colour2 = z.color;
    const double IRMax = std::max({y.IR, z.IR, double(irLT)});
    rows.irMax = IRMax < 0 ? 0 : IRMax;
    return true;
  }

 private:
  RowText f1(double v) const { return rowNumber(v); }
  RowText f2(double v) const { return rowNumber(v, "0.00"); }

  // EN 1993-1-1 (6.46): NEd / Nb,Rd as the row's start.
  void flexural(AxisRow& a) {
    a.IR = std::fabs(m_.NEd / a.NbRd);
    a.text.formula = a.axial;
    a.text.numbers = f1(m_.NEd) + "/" + f1(a.NbRd);
  }

  void close(AxisRow& a, const std::string& clause) {
    setRowRatio(a.text, a.IR, clause);
    a.color = resultColor(m_, a.IR);
  }

  // Compression alone: a row for each axis that buckles, unless 6.3.1.2(4)
  // lets the check go.
  void pureCompression(AxisRow& y, AxisRow& z) {
    const Model& m = m_;
    if (!y.buckles && !z.buckles) {
      y.text.formula = "No Buckling";
      return;
    }
    for (AxisRow* a : {&y, &z}) {
      if (!a->buckles) continue;
      flexural(*a);
      close(*a, " (Ch 6.3.1)");
    }
    // EN 1993-1-1 6.3.1.2(4); the colours written above stay.
    const bool stocky = b_.lamday <= 0.2 && b_.lamdaz <= 0.2;
    const bool small = std::fabs(m.NEd / b_.Ncry) <= 0.04 && std::fabs(m.NEd / b_.Ncrz) <= 0.04;
    if (stocky || small) {
      clearRow(y.text);
      clearRow(z.text);
      y.text.formula =
          "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
      y.IR = z.IR = 0;
    }
  }

  // The parts (6.61) and (6.62) check each by itself: with the
  // lateral-torsional check each segment between the restraints (or the
  // whole member) with its own moment and chi_LT (interactionParts, the
  // values of row 3); without it the member with chi_LT = 1, C1 = 1.
  InteractionParts parts(const HollowResult& r, const MemberActions& a) const {
    const Model& m = m_;
    if (r.ltb)
      return interactionParts(m, a.diagrams, r.ltb->values, m.MyEdMember, 0, a.classes.classMy);
    InteractionParts one;
    one.count = 1;
    one.part[0].ltb = {m.MyEdMember, 1.0, 0};
    return one;
  }

  // (6.61) and (6.62) on both rows, with the axial term under compression,
  // for each part, the rows showing the largest ratio of each and the
  // factors of the part of the largest of all (equal ratios go to the
  // larger moment term, so that the member turned end for end shows the
  // same rows), into r; false when the interaction factors ended the
  // check (NEd at or above Ncr under Annex A): the run then ends with its
  // text, and no row of this check is shown.
  bool interaction(AxisRow& y, AxisRow& z, bool My, bool Mz, bool axial, HollowResult& r) {
    const Model& m = m_;
    // The axial terms, which the moments' terms follow below.
    if (axial) {
      flexural(y);
      flexural(z);
    }
    MemberActions actions = memberActions(m);
    actions.classes = memberClasses(m, memberClassRules(designSetHollow(m)),
                                    {static_cast<float>(m.MyEdMember), m.MzEdMember},
                                    m.MyEdMember);
    // A tension takes the factors of NEd = 0.
    if (!axial && actions.NEd < 0) actions.NEd = 0;
    const InteractionParts checked = parts(r, actions);
    const AxisRow y0 = y, z0 = z;
    double largestY = -1, largestZ = -1, largest = -1;
    double termY = -1, termZ = -1, term = -1;
    const auto takes = [](double ir, double t, double irSoFar, double tSoFar) {
      return ir > irSoFar || (ir == irSoFar && t > tSoFar);
    };
    for (int i = 0; i < checked.count; ++i) {
      const MemberLtbTerms& part = checked.part[i].ltb;
      // Mcr,0 of Annex A where the member buckles laterally.
      const InteractionFactors f =
          interactionFactors(m, b_, r.ltb.has_value(), actions, part);
      if (f.atCriticalForce) return false;
      AxisRow py = y0, pz = z0;
      const double myTerm = partRows(py, pz, f.values, part, actions, My, Mz, axial);
      if (takes(py.IR, myTerm, largestY, termY)) largestY = py.IR, termY = myTerm, y = py;
      if (takes(pz.IR, myTerm, largestZ, termZ)) largestZ = pz.IR, termZ = myTerm, z = pz;
      if (takes(std::max(py.IR, pz.IR), myTerm, largest, term)) {
        largest = std::max(py.IR, pz.IR), term = myTerm;
        r.factors = f.values;
      }
    }
    return true;
  }

  // The moments' terms of one part after the axial terms of y and z (or
  // alone without axial force, the rows empty so far), with the factors k
  // of that part; its moment term |My,Ed| / (chi_LT My,Rd).
  double partRows(AxisRow& y, AxisRow& z, const InteractionValues& k, const MemberLtbTerms& part,
                  const MemberActions& actions, bool My, bool Mz, bool axial) {
    const Model& m = m_;
    const double MyRd = actions.classes.MyRd, MzRd = actions.classes.MzRd;
    y.kMy = k.kyy, y.kMz = k.kyz;
    z.kMy = k.kzy, z.kMz = k.kzz;
    const double chiLT = part.chiLT;
    const double MyAbs = std::fabs(part.MyEd);
    for (AxisRow* a : {&y, &z}) {
      std::string& formula = a->text.formula;
      RowText& numbers = a->text.numbers;
      if (axial) numbers += "+";
      if (My || !axial) {
        a->IR += a->kMy * MyAbs / (chiLT * MyRd);
        formula += axial ? a->myTerm : a->bending;
        numbers += f2(a->kMy) + "*" + f1(MyAbs) + "/(" + f2(chiLT) + "*" + f1(MyRd) + ")";
      }
      if (Mz) {
        a->IR += a->kMz * m.MzEdMember / MzRd;
        formula += a->mzTerm;
        numbers += (My || !axial ? "+" : "") + f2(a->kMz) + "*" + f1(m.MzEdMember) + "/" +
                   f1(MzRd);
      }
      close(*a, clauseNamingMemberClass(m, actions.classes, {m.sectionClassMy, m.sectionClassMz},
                                        axial, My || !axial, Mz, " (Ch 6.3.3)"));
    }
    return MyAbs / (chiLT * MyRd);
  }

  const Model& m_;
  const FlexuralBuckling& b_;  // the member's buckling values
};

}  // namespace

void checkBucklingHollow(Model& m) {
  commitFinishedCheckOnBuckling<HollowResult>(
      m,
      [](const Model& held, const FlexuralBuckling& b, HollowResult& r) {
        return HollowBucklingCheck(held, b).run(r);
      },
      commit);
}

}  // namespace membrix
