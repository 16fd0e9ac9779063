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
// An angle's member check runs the factors about its principal axes u and
// v too (angleInteractionFactors). The rules return the factors as
// values; the member check puts those of the part it shows into the
// model (putInteractionValues, putAngleFactors), which the windows and
// the reports show. What they are computed from is never written there.
#pragma once

#include <optional>

#include "checks/flexural_buckling.h"
#include "checks/ltb_values.h"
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

// The part as the whole member: its moment MyEd (kNm), chi_LT, and kc of
// the lateral-torsional values v where they hold a C1 and kc of a check
// that ran (C1 above 0; else 0, C1 = 1).
MemberLtbTerms memberLtbTerms(double MyEd, double chiLT, const LtbValues& v);

// --- Annex B (interaction_annex_b.cpp) -------------------------------------

// Cm of a straight diagram with end-moment ratio psi (Table B.3, first
// row): 0.6 + 0.4 psi, at least 0.4.
double linearCm(double psi);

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

// --- an angle's principal axes (interaction_factors.cpp) -------------------

// What the principal-axis forms of (6.61) and (6.62) of an angle take of
// its member: the shapes of the diagrams of Mu (bending about the major
// axis u, as My) and Mv along it, and for Table A.2 of curved diagrams
// their largest moments MuAbsMax and MvAbsMax (kNm) and the largest
// deflections along u and v, DuAbsMax and DvAbsMax (mm), each added by
// magnitude (the angle check works them out, the shift moments of a class
// 4 angle in them).
struct PrincipalDiagrams {
  DiagramShape u, v;
  float MuAbsMax = 0, MvAbsMax = 0;
  float DuAbsMax = 0, DvAbsMax = 0;
};

// The factors of an angle about its principal axes, under the names the
// model holds them by: Cmu and Cmv, kuu and kuv of (6.61) about u, kvv and
// kvu of (6.62) about v; lamda0 and CmLt as Table A.1 takes them for these
// class 3 and 4 forms (CmLt = 1; under Annex A also lamda0 = 1, none
// under Annex B), which stand in the model in place of those of y and z;
// and their marks.
struct AngleFactors {
  double Cmu = 0, Cmv = 0;
  double kuu = 0, kuv = 0, kvv = 0;
  float kvu = 0;
  std::optional<float> lamda0;
  float CmLt = 1.0f;
  ComputedValues computed{};
};

// The factors of one run about u and v, and whether Annex A found the
// axial force at or above Ncr,u or Ncr,v (values then without kij).
struct AngleInteractionFactors {
  AngleFactors values;
  bool atCriticalForce = false;
};

// The angle's factors of (6.61) about u and (6.62) about v, run beside
// those of y and z of the same check, for the principal diagrams d, the
// member's buckling values b and the axial force NEd (kN; 0 for a member
// in tension): Annex A (interactionMethod 1) Cm,0 of Table A.2 (member
// loads: by the shapes of d, with their maxima; end forces: by psi) and
// Table A.1 for class 3 and 4; otherwise Cm of Table B.3 (by psi for end
// forces) and Table B.1 for class 3 and 4. Computed and returned, nothing
// written.
AngleInteractionFactors angleInteractionFactors(const Model& m, const FlexuralBuckling& b,
                                                const PrincipalDiagrams& d, double NEd);

// Puts a into the model (Cmu to kvu, CmLt and, where a has one, lamda0)
// with its marks, after the y and z factors of the same check.
void putAngleFactors(Model& m, const AngleFactors& a);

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
