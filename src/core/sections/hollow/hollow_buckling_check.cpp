// Member stability check of hollow sections, boxes and tubes, EN 1993-1-1:
// flexural buckling 6.3.1 and members in bending and axial compression
// 6.3.3, (6.61) and (6.62) with the interaction factors of Annex A or
// Annex B. Closed sections do not buckle laterally or torsionally: chi_LT
// = 1 (xLT in the rows) and no row 3. Member values: NEd, MyEdMember,
// MzEdMember. Forces kN, moments kNm.
//
// Rows of the buckling control:
//   row 1  flexural buckling about y, or (6.61) with kyy and kyz
//   row 2  flexural buckling about z, or (6.62) with kzy and kzz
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
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/number_format.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/ltb_values.h"
#include "checks/member_class.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/shared/member_check_commit.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

// One row of the buckling control and the factors of its axis.
struct AxisRow {
  CheckRow& text;
  double& color;
  const char* axial;     // "IR = NEd/Nb,y,Rd "
  double NbRd;
  double kMy, kMz;       // kyy, kyz (row 1) or kzy, kzz (row 2)
  const char* myTerm;    // " + kyy*My,Ed/(xLT*My,Rd) "
  const char* mzTerm;    // " + kyz*Mz,Ed/Mz,Rd "
  const char* bending;   // "IR = kyy*My,Ed/(xLT*My,Rd) " without axial force
  bool buckles;          // factor above 0.002
  double IR = 0;
};

// What the check gives, as a value (HollowBucklingCheck::run): its rows and,
// where (6.61) and (6.62) ran, their interaction factors.
struct HollowResult {
  BucklingRows rows;
  std::optional<InteractionValues> factors;
};

// The member check's one write: the buckling values b and the result r
// into the model (trial and commit).
void commit(Model& m, const FlexuralBuckling& b, HollowResult&& r) {
  putFlexuralBuckling(m, b);
  if (r.factors) {
    // The rows took chi_LT = 1: no lateral-torsional buckling.
    takeNoLtbReduction(m);
    putInteractionValues(m, *r.factors);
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
    AxisRow y{rows.rows[0], rows.colour1, "IR = NEd/Nb,y,Rd ", b_.NbyRd, 0, 0,
              " + kyy*My,Ed/(xLT*My,Rd) ", " + kyz*Mz,Ed/Mz,Rd ",
              "IR = kyy*My,Ed/(xLT*My,Rd) ", m.bucklingLengthFactorY > 0.002f};
    AxisRow z{rows.rows[1], rows.colour2, "IR = NEd/Nb,z,Rd ", b_.NbzRd, 0, 0,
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
    const double IRMax = y.IR > z.IR ? y.IR : z.IR;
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

  // (6.61) and (6.62) on both rows, with the axial term under compression,
  // their factors into r; false when the interaction factors ended the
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
    const double MyRd = actions.classes.MyRd, MzRd = actions.classes.MzRd;
    // A tension takes the factors of NEd = 0.
    if (!axial && actions.NEd < 0) actions.NEd = 0;
    // Closed sections do not buckle laterally: chi_LT = 1, C1 = 1 and no
    // Mcr0.
    const double chiLT = 1;
    const InteractionFactors f =
        interactionFactors(m, b_, false, actions, {m.MyEdMember, chiLT, 0});
    if (f.atCriticalForce) return false;
    const InteractionValues& k = f.values;
    y.kMy = k.kyy, y.kMz = k.kyz;
    z.kMy = k.kzy, z.kMz = k.kzz;
    const double MyAbs = std::fabs(m.MyEdMember);
    for (AxisRow* a : {&y, &z}) {
      // The moments' terms after the axial term written above, or alone
      // without axial force (the row empty so far).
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
    r.factors = k;
    return true;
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
