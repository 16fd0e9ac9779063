// Interaction factors kyy, kyz, kzy, kzz of the members in bending and
// axial compression, EN 1993-1-1 6.3.3 (6.61) and (6.62): Annex A
// (Method 1) and Annex B (Method 2), with their equivalent uniform moment
// factors. Forces in kN, moments in kNm, critical moments in N mm.
//
// A member check runs them once per check run with what it checks as
// values (MemberActions, checks/member_actions.h: the axial force, the
// member's moment about z, its classes and the moment diagrams) and the
// part of the member (MemberLtbTerms):
//   interactionMethod 1: calcCm0Diagram (member loads) or calcCm0Linear
//     (end forces), calcMcr0, calcKijMethod1 - and stops at a critical
//     force;
//   otherwise: calcCmFactors (member loads) or calcCmLinear (end forces),
//     calcKijMethod2.
// The factors are written into the model, which the windows and the
// reports show; what they are computed from is never written there. The
// forms without MemberActions take the model's own (memberActions).
#pragma once

#include "checks/member_actions.h"
#include "model/analysis.h"

namespace membrix {

struct Model;

// What (6.61) and (6.62) take of lateral-torsional buckling for the part
// of the member they check (a segment between lateral restraints, or the
// whole member): its moment My,Ed (kNm, signed: the single-symmetric I's
// Mcr,0 takes zj of the flange it compresses), chi_LT,mod of its own
// critical moment, and kc of its moment diagram (Annex A's C1 = 1 / kc^2;
// 0: C1 = 1).
struct MemberLtbTerms {
  double MyEd = 0;
  double chiLT = 1;
  float kc = 0;
};

// The model's: MyEdMember, XLtmod, and kc where this run computed C1 and
// kc (C1 above 0).
MemberLtbTerms memberLtbTerms(const Model& m);

// --- Annex A (interaction_annex_a.cpp) -------------------------------------

// Cmy0 and Cmz0 of Table A.2 from the shape of the moment diagrams d:
// zero end moments by the shape (distributed or point loads), a straight
// diagram by psi, any other from the largest deflection of the same design
// combination as the moments; for the axial force NEd (kN). Without them,
// the model's diagrams and NEd.
void calcCm0Diagram(Model& m);
void calcCm0Diagram(Model& m, const MemberDiagrams& d, double NEd);

// Cmy0 and Cmz0 of Table A.2 for straight diagrams (end forces).
void calcCm0Linear(Model& m);
void calcCm0Linear(Model& m, const MemberDiagrams& d, double NEd);

// Mcr0 (N mm), the critical moment under uniform moment, and lamda0 for
// the I and channel families, the flat bar, the general profile and the
// single-symmetric I (the uniform moment in the sense of MyEd, kNm: zj of
// the flange it compresses), lamda0 with My,Rk / gamma M1 = MyRd (kNm);
// also lengthLT = kLT L / (n + 1). Without them, MyEdMember and
// MyRdGammaM1.
void calcMcr0(Model& m);
void calcMcr0(Model& m, double MyEd, double MyRd);

// Table A.1 for the actions a and the part ltb (its moment, chi_LT and
// kc): every auxiliary term, then Cmy, Cmz, CmLt and kyy, kyz, kzy, kzz.
// False, with no factor written, for an axial force at or above Ncr,y,
// Ncr,z, Ncr,T or Ncr,TF (calcError as it was: the caller decides what
// ends). calcKijMethod1 takes the model's actions and part
// (memberActions, memberLtbTerms) and sets calcError = -1 there.
bool kijMethod1(Model& m, const MemberActions& a, const MemberLtbTerms& ltb);
void calcKijMethod1(Model& m);

// The angles' factors of (6.61) about the major principal axis u and
// (6.62) about the minor one v, run after the y and z factors of the same
// check. Cmu and Cmv of Table A.2, each from its own principal-axis
// diagram (u: the shape of Mu along the member, v: of Mv): for member
// loads with the principal-axis maxima MuAbsMax, MvAbsMax, DuAbsMax and
// DvAbsMax that the angle check sets before, or for straight diagrams (end
// forces); for the axial force NEd (kN; the model's without it).
void calcCm0DiagramAngle(Model& m, const DiagramShape& u, const DiagramShape& v);
void calcCm0DiagramAngle(Model& m, const DiagramShape& u, const DiagramShape& v, double NEd);
void calcCm0LinearAngle(Model& m, const DiagramShape& u, const DiagramShape& v);
void calcCm0LinearAngle(Model& m, const DiagramShape& u, const DiagramShape& v, double NEd);

// Table A.1, class 3 and 4, about u and v: kuu = Cmu CmLT mu_u / (1 -
// NEd/Ncr,u), kuv = Cmv mu_u / (1 - NEd/Ncr,v), kvu = Cmu CmLT mu_v / (1 -
// NEd/Ncr,u), kvv = Cmv mu_v / (1 - NEd/Ncr,v) with mu_i = (1 -
// NEd/Ncr,i) / (1 - chi_i NEd/Ncr,i); lamda0 = CmLt = 1; for the axial
// force NEd (kN). An axial force at or above Ncr,v or Ncr,u writes nothing
// and gives false (calcError as it was); calcKijAngleMethod1 takes the
// model's NEd and sets calcError = -1 there.
bool kijAngleMethod1(Model& m, double NEd);
void calcKijAngleMethod1(Model& m);

// --- Annex B (interaction_annex_b.cpp) -------------------------------------

// Cmy, Cmz and CmLt of Table B.3 from the shape records of the diagrams d
// (member loads; the model's without them). A plane without loads takes
// the shape flags of the other for its own factor; the diagrams are read,
// never written.
void calcCmFactors(Model& m);
void calcCmFactors(Model& m, const MemberDiagrams& d);

// Cm of a straight diagram with end-moment ratio psi (Table B.3, first
// row): 0.6 + 0.4 psi, at least 0.4.
double linearCm(double psi);

// Cmy, Cmz and CmLt for straight diagrams (end forces): 0.6 + 0.4 psi,
// at least 0.4; CmLt = Cmy.
void calcCmLinear(Model& m);
void calcCmLinear(Model& m, const MemberDiagrams& d);

// Tables B.1 and B.2 (B.2 for kzy when the lateral-torsional buckling check
// is on) for the I, channel, hollow, angle and general sections, none below
// 0, for the actions a (the model's without them: memberActions); other
// families keep the factors as they are.
void calcKijMethod2(Model& m);
void calcKijMethod2(Model& m, const MemberActions& a);

// The angles' Cmu and Cmv of Table B.3, each from its own principal-axis
// diagram: by its shape for member loads, 0.6 + 0.4 psi (at least 0.4)
// for end forces.
void calcCmAngle(Model& m, const DiagramShape& u, const DiagramShape& v);

// The angles' factors about u and v, Table B.1 for class 3 and 4 (the
// bending classes of an angle): kuu = Cmu (1 + 0.6 lamda_u NEd/Nb,u,Rd), at
// most Cmu (1 + 0.6 NEd/Nb,u,Rd); kvv the same about v; kuv = kvv; kvu =
// 0.8 kuu; for the axial force NEd (kN; the model's without it).
void calcKijAngleMethod2(Model& m);
void calcKijAngleMethod2(Model& m, double NEd);

// --- the sequence of a member check (interaction_factors.cpp) --------------

// The moment factors and kyy, kyz, kzy, kzz as listed above for the
// actions a and the part ltb (Annex A reads its moment, chi_LT and kc), for
// member loads (loadMode 1) or end forces; calcMcr0 only with `withMcr0`
// (members that buckle laterally). False when Annex A found the axial
// force at a critical force, calcError as it was: the caller ends its
// check there (calcError = -1) or states that it is not checked.
// A member bent about both axes without compression takes the factors of
// NEd = 0 in a (a tension is not counted on to lower them: 6.3.3 covers
// compression, the tables are written for NEd >= 0).
bool interactionFactors(Model& m, bool withMcr0, const MemberActions& a,
                        const MemberLtbTerms& ltb);

// interactionFactors with the model's actions (memberActions) and the part
// ltb (memberLtbTerms without it); at a critical force it sets calcError =
// -1 and gives false: the member check ends there.
bool calcInteractionFactors(Model& m, bool withMcr0);
bool calcInteractionFactors(Model& m, bool withMcr0, const MemberLtbTerms& ltb);

// What one run of interactionFactors leaves in the model about y and z:
// Annex A's Cmy0, Cmz0, Mcr0, lamda0 and lengthLT, its auxiliary terms
// (aLT to eLT, npl, mu, w, epsilon_y, the C factors), and the moment
// factors and kyy, kyz, kzy, kzz of either annex. A member check that runs
// them for several parts of the member, or in each sense of a moment,
// keeps those of the part or sense that governs as a value
// (interactionValues, right after its run) and writes them once its
// checks are done (putInteractionValues), instead of running that part
// again to leave them in the model.
struct InteractionValues {
  double Cmy0 = 0, Cmz0 = 0, Mcr0 = 0;
  float lamda0 = 0, lengthLT = 0;
  double aLt = 0, bLt = 0, cLt = 0, dLt = 0, eLt = 0;
  double npl = 0, uy = 0, uz = 0, wyRatio = 0;
  float wzRatio = 0;
  double epsilony = 0;
  double Cyy = 0, Cyz = 0, Czy = 0;
  float Czz = 0;
  double Cmy = 0, Cmz = 0;
  float CmLt = 0;
  double kyy = 0, kyz = 0, kzy = 0;
  float kzz = 0;
};
InteractionValues interactionValues(const Model& m);
void putInteractionValues(Model& m, const InteractionValues& v);

// The test that ends a member check on the axial force: a compressive NEd
// (kN) at or above the critical force Ncr (kN). At NEd = Ncr the
// amplification 1 / (1 - NEd / Ncr) of the interaction factors already
// divides by zero, so equality counts. A force marked not applicable
// (1e25) is never reached. reachesCriticalForce also sets calcError = -1
// when it is reached.
bool atCriticalForce(double NEd, double Ncr);
bool reachesCriticalForce(Model& m, double Ncr);
bool reachesCriticalForce(Model& m, double NEd, double Ncr);

// --- load planes (interaction_annex_b.cpp) ---------------------------------

// loadsInZ / loadsInY = 1 when the design combination of this analysis
// bends the member about y / about z (some moment or shear in that plane),
// else 0. Run before the checks, so that Table B.3 never reads the planes
// of the previous recalculation.
void setLoadPlanes(Model& m);

}  // namespace membrix
