// The steps of interactionFactors and angleInteractionFactors
// (checks/interaction_factors.h), for the files that implement them and
// the tests that drive a step by itself: each computes its values of
// Table A.1, A.2, B.1, B.2 or B.3 into v (the values and their marks)
// from the model's section and settings, the member's buckling values b
// and what the member check hands over; none writes the model. Forces kN,
// moments kNm. Annex A's Ncr,y, Ncr,z, Ncr,u and Ncr,v are those of the
// member that chi describes (criticalForcesOfChi of b: of an angle held by
// two bolts, A fy / lamda_eff^2 where it lies above the pin-ended Ncr).
#pragma once

#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/member_actions.h"
#include "model/analysis.h"

namespace membrix {

struct Model;

// --- Annex A (interaction_annex_a.cpp) -------------------------------------

// Cmy0 and Cmz0 of Table A.2 from the shape of the moment diagrams d:
// zero end moments by the shape (distributed or point loads), a straight
// diagram by psi, any other from the largest deflection of the same design
// combination as the moments; for the axial force NEd.
void cm0Diagram(const Model& m, const FlexuralBuckling& b, const MemberDiagrams& d, double NEd,
                InteractionValues& v);

// Cmy0 and Cmz0 of Table A.2 for straight diagrams (end forces).
void cm0Linear(const FlexuralBuckling& b, const MemberDiagrams& d, double NEd,
               InteractionValues& v);

// Mcr0 (N mm), the critical moment under uniform moment, and lamda0 for
// the I and channel families, the flat bar, the general profile and the
// single-symmetric I (the uniform moment in the sense of MyEd: zj of the
// flange it compresses), lamda0 with My,Rk / gamma M1 = MyRd (kNm); also
// lengthLT = kLT L / (n + 1).
void mcr0(const Model& m, double MyEd, double MyRd, InteractionValues& v);

// Table A.1 for the actions a and the part ltb (its moment, chi_LT and
// kc): every auxiliary term, then Cmy, Cmz, CmLt and kyy, kyz, kzy, kzz,
// from the Cm,0 and lamda0 in v. False, with no factor of Table A.1
// computed, for an axial force at or above Ncr,y, Ncr,z, Ncr,T or Ncr,TF.
bool kijMethod1(const Model& m, const FlexuralBuckling& b, const MemberActions& a,
                const MemberLtbTerms& ltb, InteractionValues& v);

// An angle's Cmu and Cmv of Table A.2 from its principal diagrams d
// (member loads): bending about u deflects along v (DvAbsMax with Iu and
// Ncr,u), about v along u; for the axial force NEd.
void cm0DiagramAngle(const Model& m, const FlexuralBuckling& b, const PrincipalDiagrams& d,
                     double NEd, AngleFactors& v);

// Cmu and Cmv of Table A.2 for straight diagrams (end forces), by psi of
// the Mu and Mv diagrams with Ncr,u and Ncr,v.
void cm0LinearAngle(const FlexuralBuckling& b, const PrincipalDiagrams& d, double NEd,
                    AngleFactors& v);

// Table A.1, class 3 and 4, about u and v from the Cmu and Cmv in v: kuu =
// Cmu CmLT mu_u / (1 - NEd/Ncr,u), kuv = Cmv mu_u / (1 - NEd/Ncr,v), kvu =
// Cmu CmLT mu_v / (1 - NEd/Ncr,u), kvv = Cmv mu_v / (1 - NEd/Ncr,v) with
// mu_i = (1 - NEd/Ncr,i) / (1 - chi_i NEd/Ncr,i); lamda0 = CmLt = 1. False,
// with none of these computed, for an axial force NEd (kN) at or above
// Ncr,v or Ncr,u.
bool kijAngleMethod1(const FlexuralBuckling& b, double NEd, AngleFactors& v);

// --- Annex B (interaction_annex_b.cpp) -------------------------------------

// Cmy, Cmz and CmLt of Table B.3 from the shape records of the diagrams d
// (member loads). A plane without loads takes the shape flags of the
// other for its own factor.
void cmFactors(const Model& m, const MemberDiagrams& d, InteractionValues& v);

// Cmy, Cmz and CmLt for straight diagrams (end forces): 0.6 + 0.4 psi, at
// least 0.4; CmLt = Cmy.
void cmLinear(const MemberDiagrams& d, InteractionValues& v);

// Tables B.1 and B.2 (B.2 for kzy when the lateral-torsional buckling
// check is on) for the I, channel, hollow, angle and general sections,
// none below 0, for the actions a, from the Cm in v; other families keep
// the factors of v.
void kijMethod2(const Model& m, const FlexuralBuckling& b, const MemberActions& a,
                InteractionValues& v);

// An angle's Cmu and Cmv of Table B.3, each from its own principal
// diagram of d: by its shape for member loads, 0.6 + 0.4 psi (at least
// 0.4) for end forces.
void cmAngle(const Model& m, const PrincipalDiagrams& d, AngleFactors& v);

// An angle's factors about u and v from the Cmu and Cmv in v, Table B.1
// for class 3 and 4 (the bending classes of an angle): kuu = Cmu (1 + 0.6
// lamda_u NEd/Nb,u,Rd), at most Cmu (1 + 0.6 NEd/Nb,u,Rd); kvv the same
// about v; kuv = kvv; kvu = 0.8 kuu; for the axial force NEd (kN).
void kijAngleMethod2(const FlexuralBuckling& b, double NEd, AngleFactors& v);

}  // namespace membrix
