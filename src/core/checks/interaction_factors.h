// Interaction factors kyy, kyz, kzy, kzz of the members in bending and
// axial compression, EN 1993-1-1 6.3.3 (6.61) and (6.62): Annex A
// (Method 1) and Annex B (Method 2), with their equivalent uniform moment
// factors. Forces in kN, moments in kNm, critical moments in N mm.
//
// A member check runs them once per part of the member it checks, with
// what it checks as values (MemberActions, checks/member_actions.h: the
// axial force, the member's moment about z, its classes and the moment
// diagrams; the part's moment, chi_LT and kc, MemberLtbTerms; the
// member's flexural buckling values, FlexuralBuckling):
//   interactionMethod 1: Cm,0 of Table A.2 (by the diagram for member
//     loads, by psi for end forces), Mcr,0 and lamda0, Table A.1 - and
//     stops at a critical force;
//   otherwise: Cm of Table B.3 (by the diagram for member loads, by psi
//     for end forces), Tables B.1 and B.2.
// interactionFactors returns the factors as a value; calcInteractionFactors
// writes them into the model, which the windows and the reports show.
// What they are computed from is never written there.
#pragma once

#include "checks/flexural_buckling.h"
#include "checks/member_actions.h"
#include "model/analysis.h"
#include "model/stability.h"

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

// Cm of a straight diagram with end-moment ratio psi (Table B.3, first
// row): 0.6 + 0.4 psi, at least 0.4.
double linearCm(double psi);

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

// What one run of the interaction factors gives about y and z: Annex A's
// Cmy0, Cmz0, Mcr0, lamda0 and lengthLT, its auxiliary terms (aLt to eLt,
// npl, mu, w, epsilon_y, the C factors), and the moment factors and kyy,
// kyz, kzy, kzz of either annex, under the names the model holds them by,
// with the marks of those the run computed. A value the run does not
// compute is the model's (interactionValues).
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
  ComputedValues computed{};
};

// The model's values; nothing marked.
InteractionValues interactionValues(const Model& m);

// Puts v into the model, and its marks with the model's.
void putInteractionValues(Model& m, const InteractionValues& v);

// The factors of one run, and whether Annex A found the axial force at or
// above a critical force (Ncr,y, Ncr,z, Ncr,T or Ncr,TF): Table A.1 then
// gives no factor (values keeps the model's of Table A.1, and what the
// run computed before it found that: Cm,0, Mcr,0, aLT, epsilon_y).
struct InteractionFactors {
  InteractionValues values;
  bool atCriticalForce = false;
};

// The moment factors and kyy, kyz, kzy, kzz as listed above for the
// actions a, the part ltb (Annex A reads its moment, chi_LT and kc) and
// the member's buckling values b, for member loads (loadMode 1) or end
// forces; Mcr,0 only with `withMcr0` (members that buckle laterally):
// computed and returned, nothing written. A member bent about both axes
// without compression takes the factors of NEd = 0 in a (a tension is not
// counted on to lower them: 6.3.3 covers compression, the tables are
// written for NEd >= 0).
InteractionFactors interactionFactors(const Model& m, const FlexuralBuckling& b, bool withMcr0,
                                      const MemberActions& a, const MemberLtbTerms& ltb);

// interactionFactors with the model's buckling values, written into the
// model; at a critical force it also sets calcError = -1 and gives false:
// the member check ends there.
bool calcInteractionFactors(Model& m, bool withMcr0, const MemberActions& a,
                            const MemberLtbTerms& ltb);

// The test that ends a member check on the axial force: a compressive NEd
// (kN) at or above the critical force Ncr (kN). At NEd = Ncr the
// amplification 1 / (1 - NEd / Ncr) of the interaction factors already
// divides by zero, so equality counts. A force marked not applicable
// (1e25) is never reached.
bool atCriticalForce(double NEd, double Ncr);

// --- load planes (interaction_annex_b.cpp) ---------------------------------

// loadsInZ / loadsInY = 1 when the design combination of this analysis
// bends the member about y / about z (some moment or shear in that plane),
// else 0. Run before the checks, so that Table B.3 never reads the planes
// of the previous recalculation.
void setLoadPlanes(Model& m);

}  // namespace membrix
