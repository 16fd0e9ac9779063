// Elastic critical moment Mcr for lateral-torsional buckling of the whole
// member (EN 1993-1-1 6.3.2.2(2)) and its moment factors C1, C2, C3. Critical
// moments are in N mm (E in MPa, lengths in mm).
#pragma once

#include <array>
#include <optional>

#include "checks/ltb_values.h"
#include "model/analysis.h"

namespace membrix {

struct Model;

// C1, C2, C3 of the whole member from the tables by support case, moment
// shape and kLT (or the typed C1i, C2i, C3i, or the general expression for
// C1), and kc = 1 / sqrt(C1). A diagram of the point-load shape takes the
// lower of the table's C1 and the general expression (the cantilever's
// mirrored about its fixed end). loadShare below 1: the diagram is the
// loads' with a constant moment added, the loads' share of its largest
// moment: C1 the lower of the table's and the general expression's, C2
// times the share, C3 weighted between the table's and a uniform moment's.
// Into v (C1, C2, C3, kc) for the diagrams d; calcCFactors into the model
// for its own diagrams.
void cFactors(const Model& m, const MemberDiagrams& d, double loadShare, LtbValues& v);
void calcCFactors(Model& m, double loadShare = 1);

// C1 by the general expression (Lopez, Yong, Serna) from the ordinates M1
// to M5 at 0, 0.24, 0.5, 0.76 and 1 of the span, the signed largest moment
// Mmax (not 0) and the end restraint factor k.
double c1GeneralExpression(const std::array<double, 5>& M, double Mmax, double k);

// C1 from five ordinates of the My diagram d with k = kLT; used only when
// the largest |My| is not 0.
float c1General(const Model& m, const MemberDiagrams& d);

// A cantilever fixed at x = 0: the general expression on its diagram
// mirrored about the fixed end (a span of 2 L) with k = kLT / 2, so that a
// constant moment gives C1 = 1.
float cantileverC1General(const Model& m);
float cantileverC1General(const Model& m, const MemberDiagrams& d);

// +1 when the transverse load in z acts downward (the largest deflection of
// the design combination is positive or there is none), -1 for uplift.
double transverseLoadDirection(const Model& m);
double transverseLoadDirection(const MemberDiagrams& d);

// The height of the transverse load by the load level in use
// (settingsInUse), into v: Za above the centroid and zg above the shear
// centre, mm. Level 1 the top of the section, 2 the centroid, 3 the
// bottom, 4 the typed Za (v's). The I sections, channels and flat bar:
// +-h/2; the single-symmetric I: from its centroid ezel above the bottom,
// zg = Za - zs; the general profile: its extreme fibre Iy / Wel,y from the
// centroid, the shear centre at it. A level outside 1 to 4, or a family
// whose Mcr has no load-level term (the plated sections), leaves both.
void loadHeight(const Model& m, LtbValues& v);

// Load level Za / zg (loadHeight), lengthLT = kLT L, and Mcr of the whole member into
// mcrSegment(0) and McrCurrent, for the moment MyEdLT and the C factors of
// v and the load direction of d, into v; calcMcr into the model for its
// own. zg (positive upwards) enters Mcr with the sign of the load
// direction: a load on the bottom flange is destabilising under uplift.
void wholeMemberCriticalMoment(const Model& m, const MemberDiagrams& d, LtbValues& v);
void calcMcr(Model& m);

// Mcr (N mm) of the whole member whose largest moment MyEd (kNm) compresses
// the flange of its sign (the single-symmetric I's zj), with the C
// factors, the load level and lengthLT of v and the load direction of d.
// The families without a formula: 0.
double wholeMemberMcr(const Model& m, const MemberDiagrams& d, const LtbValues& v, double MyEd);

// The three-factor formula: A [sqrt(Iw/Iz + kL^2 G It / (pi^2 E Iz) + t^2)
// - t] with A = C1 pi^2 E Iz / kL^2 and t = C2 zg - C3 zj (mm). N mm.
double mcrThreeFactor(double C1, double E, double Iz, double Iw, double It,
                      double kL, double t);

// Mcr of the plate-and-stiffener families (51 to 56): the torsional
// buckling stress of the stiffener times the gross elastic modulus of its
// free end, Welyb, for the length kL (mm). N mm.
// Nothing for any other family.
std::optional<double> mcrPlated(const Model& m, double kL);

// Height of the stiffener of a plate-and-stiffener section: the overall
// height less the plate, mm.
double stiffenerHeight(const Model& m);

}  // namespace membrix
