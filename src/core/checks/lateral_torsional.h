// Lateral-torsional buckling check of the member (EN 1993-1-1 6.3.2): the
// entry point of the member checks, the segments between intermediate
// lateral restraints, and the results shown in the lateral-torsional
// buckling window "vipping". The checks write no window: they leave the
// values and which of them the window shows (ltbShown), and the window is
// written from the results of the run once it has finished
// (input/vipping_input.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "checks/ltb_reduction.h"
#include "checks/ltb_values.h"
#include "model/analysis.h"
#include "model/check_row.h"
#include "model/types.h"
#include "model/ui.h"

namespace membrix {

struct Model;

// The sense of My a lateral-torsional check takes: 0 the largest moment
// of the member (of each segment) whatever its sign, for the sections
// symmetric about y; +1 (top flange compressed) or -1 the largest moment
// of that sign alone, for the single-symmetric I, whose member check runs
// in each sense its diagram has. Each sense takes a critical moment of its
// own: zj of the flange its moment compresses, and the C factors of the
// diagram read from its own largest moment (see lateral_torsional.cpp).
using MomentSense = int;

// One part of the member that a lateral-torsional check takes by itself
// in the sense checked: a segment between lateral restraints, or the
// whole member.
struct LtbSegment {
  double MEd = 0;  // its largest moment of the sense, kNm, signed; 0: none
  double C1 = 0;
  float C3 = 0;
  float kc = 0;    // 1 / sqrt(C1)
  double Mcr = 0;  // N mm
  double C2 = 0;   // of its own diagram (segmentsByOwnDiagram); else the check's
};
struct LtbSegments {
  int count = 0;
  std::array<LtbSegment, 7> part{};
};

// Whether the segments between lateral restraints take C1 and C2 from
// their own moment diagram and the load's height (segment_buckling.h):
// under member loads, for the families whose Mcr is the three-factor
// formula (the I sections, channels, flat bar, single-symmetric I and
// general profile). Under end forces every segment is straight between
// its end moments and takes the tables by its end-moment ratio; the plates
// with a stiffener take their stiffener's Mcr, which has no C1.
bool segmentsByOwnDiagram(const Model& m);

// The segments of the member between its lateral restraints
// (settingsInUse; kLT L / (n + 1) each) in the sense, for the My diagram
// of d: each its largest moment of the sense over its stations, C3 of its
// end-moment ratio read from its larger end moment of the sense (a larger
// moment between the ends: a uniform moment of that size), psi_f and zj
// of the flange that moment compresses, and its Mcr (a family without a
// formula: the segment's of v). C1 and C2: where the segments take their
// own diagram (segmentsByOwnDiagram), those of the segment's moments
// between its restraints with the load v.zg above the shear centre, Mcr
// that of the three-factor formula with them; else C1 of the tables by
// its end-moment ratio as C3, and C2 that of v. Throws CalcFailure for a
// restraint count outside 0 to 6.
LtbSegments ltbSegments(const Model& m, const MemberDiagrams& d, const LtbValues& v,
                        MomentSense sense);

// The parts that (6.61) and (6.62) check each by itself, once the
// lateral-torsional check of the diagram d they check has run in the sense,
// giving v (lateralTorsionalCheck, or diagramLtbValues): the segments, each
// its largest moment of the sense in d and the C1, C2, C3 and Mcr that v
// keeps of it (as ltbSegments gives them), or on the whole member (member
// loads without restraints) its one part with the member's moment MyEd
// (kNm) and the C1, C2, C3, kc and Mcr of v.
LtbSegments ltbParts(const Model& m, const MemberDiagrams& d, const LtbValues& v, double MyEd,
                     MomentSense sense);

// Row 3 of the buckling control, EN 1993-1-1 6.3.2, as a value, nothing
// written into the model: where the family runs the check (useVipping of
// settingsInUse, which for a plate with a stiffener asks for its tip in
// compression), the lateral-torsional values for the moment MyEd (kNm) of
// the whole member in the sense, computed from `base` (the values the
// check does not compute, those of the model before it) with their
// marks, and which of them "vipping" shows. Member loads without
// intermediate restraints: the C factors, Mcr (the whole member's,
// mcrSegment(0)), the reduction factors, MyRdLT and MyEdLT of the whole
// member. End forces or intermediate restraints: the member divided at
// its lateral restraints into equal segments (ltbSegments; under member
// loads with the load's height of the level in use, loadHeight), each
// with its Mcr, reduction factors and utilisation of the moment of the
// sense, the governing segment's values (C1, C2 of its own diagram, C3,
// XLtmod, MyRdLT, MyEdLT, governingSegment and its segmentRangeText) as
// those shown.
// Where the moment checked is not 0, the row "IR = My,Ed/(xLT*My,Rd) = "
// with |MyEdLT / (MyRdLT XLtmod)|, its clause " (Ch 6.3.2)" (with
// intermediate restraints the governing segment's range first), its
// ratio and colour; otherwise IR 0 and an empty row; where the family
// does not run the check, XLtmod = 1. A check that runs it once per sense
// of My (the single-symmetric I) keeps each sense's as its own and writes
// the governing one's.
struct LtbCheck {
  LtbValues values;
  LtbShown shown = LtbShown::None;
  float IR = 0;
  CheckRow row{};
  int16_t colour = 0;
};
LtbCheck lateralTorsionalCheck(const Model& m, MomentSense sense, float MyEd, LtbValues base);

// Puts c into the model: its values and marks, which of them "vipping"
// shows and, where it has a ratio, row 3 with its colour (the row's texts
// are emptied by the member check before).
void putLtbCheck(Model& m, LtbCheck&& c);

// The texts of "vipping" for the results of the model's run: those of the
// whole member or of the governing segment (ltbShown: Mb,Rd, the
// segment's range, C1, C2, C3, Za; a segment's C2 and Za where it takes
// its own diagram, else C2 "N/A"); none where the run checked no
// lateral-torsional buckling.
ControlUpdates ltbResultTexts(const Model& m);

// The values a check shows for part i of parts (ltbParts): v with that
// part's moment MyEdLT, C1, C2, C3, kc and Mcr, its segment and range text
// (on the segment road), and the reduction factors f the check took for
// it.
LtbValues ltbValuesOfPart(LtbValues v, const Model& m, const LtbSegments& parts, int i,
                          const LtbFactors& f);

// The lateral-torsional buckling values of the member found again for a
// moment diagram d a member check takes in place of the analysis's (the
// shift moment NEd eN of a class 4 section added, shiftedMyDiagram), with
// MyEd (kNm) its moment on the whole member: computed from base (the
// values it does not compute: the lateral-torsional check's of bending
// alone) and returned, nothing stored or shown. On the whole member C1, C2
// and C3 are those of cFactors for a diagram that is not a load shape,
// loadShare the loads' share of its largest moment; the segments take
// theirs from the diagram as always (ltbSegments). (6.61), (6.62) and
// the interaction factors so read the Mcr, C1 and curve of the moments
// they check; the member check then shows those values (commitSense,
// sections/shared/member_buckling_check.cpp).
// MyRd (kNm): the My,Rk / gamma M1 its resistance takes for a section with
// one bending case (the member's combination's; a section with two takes
// that of the compressed flange). base as it is where the check does
// not run for the section (settingsInUse).
LtbValues diagramLtbValues(const Model& m, const LtbValues& base, const MemberDiagrams& d,
                           double MyEd, double loadShare, MomentSense sense, double MyRd);

// The station (0 to 50) that bounds segment i of n + 1 equal segments:
// round(50 i / (n + 1)), halves to even.
int segmentStation(int i, int n);

// C1 and C3 of a segment from its end-moment ratio psi (-1 to 1), the flange
// ratio psiF of its compression flange and the length factor k.
double segmentC1(double psi, double k);
double segmentC3(double psi, double psiF, double k);

}  // namespace membrix
