// Interaction factors of Annex A and Annex B on one beam-column, worked by
// hand from EN 1993-1-1 Tables A.1, A.2, B.1, B.2 and B.3.
//
// The member: IPE 330 in S235, L = 4 m pinned, kLT = 1, end forces (straight
// diagrams) with NEd = 200 kN, My,Ed = 60 kNm (psi_y = 0), Mz,Ed = 5 kNm
// (psi_z = 1), class 1 about both axes, chi_LT,mod = 0.8, gamma M1 = 1.
// Section (catalogue): A 6260 mm2, Iy 117.7e6, Iz 7.881e6, It 2.815e5 mm4,
// Iw 1.991e11 mm6, Wel,y 713.1e3, Wel,z 98.52e3, Wpl,y 804.3e3, Wpl,z
// 153.7e3 mm3.
//   Nc,Rd = 6260 x 235 = 1471.1 kN; Mpl,y,Rd = 189.0105, Mpl,z,Rd = 36.1195 kNm
//   Ncr,y = pi^2 x 210000 x 117.7e6 / 4000^2 = 15246.689 kN
//   Ncr,z = pi^2 x 210000 x 7.881e6 / 4000^2 = 1020.8934 kN
//   Ncr,T = (pi^2 E Iw / 4000^2 + G It) / i0^2, i0^2 = (Iy + Iz) / A
//         = 19961.66 mm2: (25.7906e6 + 22.7365e6) / 19961.66 = 2419.0219 kN
//   lamda_y = sqrt(1471.1 / 15246.689) = 0.310623, curve a: chi_y = 0.974998
//   lamda_z = sqrt(1471.1 / 1020.8934) = 1.200414, curve b: chi_z = 0.477902
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checks/interaction_factors.h"
#include "checks/member_actions.h"
#include "core/checks/stability_fixture.h"
#include "model/model.h"
#include "support/member_rules.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class BeamColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::stabilityModel();
    test::setIPE330(*m);
    Model& b = *m;
    b.L = 4.0f;
    b.Wely = 713.1e3f, b.Welz = 98.52e3f, b.Wply = 804.3e3f, b.Wplz = 153.7e3f;
    b.NcRd = 1471.1;
    b.MplyRd = 189.0105, b.MplzRd = 36.1195f;
    b.MyRdGammaM1 = 189.0105;
    b.sectionClassMy = 1, b.sectionClassMz = 1;
    b.loadMode = kLoadModeEndForces;
    b.NEd = 200;
    b.MyEdMember = 60, b.MzEdMember = 5;
    b.MyPsi = 0, b.MzPsi = 1;
    b.Ncry = 15246.689097, b.Ncrz = 1020.893431, b.NcrT = 2419.021937;
    b.NcrTF = static_cast<float>(kNotApplicable);
    b.lamday = 0.310622797, b.lamdaz = 1.200413562, b.lamdaMax = 1.200413562;
    b.Xy = 0.974997986, b.Xz = 0.477901722;
    b.NbyRd = b.Xy * b.NcRd, b.NbzRd = b.Xz * b.NcRd;  // 1434.34, 703.05 kN
    b.XLtmod = 0.8;
    b.C1 = 1.77;  // this run's lateral-torsional buckling calculation
    b.kc = static_cast<float>(1 / std::sqrt(1.77));
  }
  std::unique_ptr<Model> m;
};

// Annex A, Tables A.1 and A.2 (tolerance 1e-5, the single-precision terms):
//   Cmy,0 = 0.79 + 0.36 (0 - 0.33) 200 / 15246.689 = 0.788442
//   Cmz,0 = 0.79 + 0.21 + 0.36 x 0.67 x 200 / 1020.8934 = 1.047253
//   Mcr,0 (kLT = 1: C1 = 1), lengths in mm:
//     pi^2 E Iz / 4000^2 = 1020.8934e3 N; R = 25263.29 + 4000^2 x 80769.23
//     x 2.815e5 / (pi^2 x 210000 x 7.881e6) = 25263.29 + 22270.6 = 47533.9;
//     Mcr,0 = 1020.8934e3 x sqrt(47533.9) = 222.5794 kNm
//   lamda0 = sqrt(189.0105e6 / 222.5794e6) = 0.921511
//   aLT = 1 - 2.815e5 / 117.7e6 = 0.997608
//   eps_y = 60e6 / 200e3 x 6260 / 713.1e3 = 2.633572
//   lamda0,lim = 0.2 sqrt(1.77) (1 - 0.195904)^0.25 = 0.251967 < lamda0, so
//   Cmy = 0.788442 + 0.211558 x 1.618929 / 2.618929 = 0.919220,
//   Cmz = 1.047253, CmLT = max(1, 0.919220^2 x 0.997608
//     / sqrt(0.804096 x 0.917321) = 0.98177) = 1
//   mu_y = (1 - 0.0131176) / (1 - 0.974998 x 0.0131176) = 0.999668
//   mu_z = 0.804096 / (1 - 0.477902 x 0.195904) = 0.887152
//   w_y = 804.3 / 713.1 = 1.127892, w_z = min(1.560, 1.5) = 1.5
//   npl = 200 / 1471.1 = 0.135953
//   bLT = 0.5 x 0.997608 x 0.849183 x 60 / (0.8 x 189.0105) x 5 / 36.1195
//       = 0.023267
//   cLT = 10 x 0.997608 x 0.849183 / (5 + 2.076430) x 0.396820 / 0.919220
//       = 0.516774
//   dLT = 2 x 0.997608 x 0.921511 / 2.176430 x 0.431692 x 5 / (1.047253
//       x 36.1195) = 0.048203
//   eLT = 1.7 x 0.997608 x 0.921511 / 2.176430 x 0.431692 = 0.309966
//   Cyy = 1 + 0.127892 [(2 - 1.418573 x 0.844966 x (1.200414 + 1.440993))
//       x 0.135953 - 0.023267] = 0.976749
//   Cyz = 1 + 0.5 [(2 - 14 x 1.096738 x 1.440993 / 7.59375) 0.135953
//       - 0.516774] = 0.679507
//   Czy = 1 + 0.127892 [(2 - 14 x 0.844966 x 1.440993 / 1.826185) 0.135953
//       - 0.048203] = 0.866233
//   Czz = 1 + 0.5 (2 - 1.066667 x 1.096738 x 2.641407 - 0.309966) 0.135953
//       = 0.904831
//   kyy = 0.919220 x 0.999668 / 0.986882 / 0.976749 = 0.953294
//   kyz = 1.047253 x 0.999668 / 0.804096 / 0.679507 x 0.6 sqrt(1.329914)
//       = 1.325776
//   kzy = 0.919220 x 0.887152 / 0.986882 / 0.866233 x 0.6 sqrt(0.751928)
//       = 0.496314
//   kzz = 1.047253 x 0.887152 / 0.804096 / 0.904831 = 1.276955
TEST_F(BeamColumn, AnnexA) {
  m->interactionMethod = 1;
  const InteractionFactors f = test::modelInteractionFactors(*m);
  ASSERT_FALSE(f.atCriticalForce);
  const InteractionValues& k = f.values;
  EXPECT_NEAR(k.Cmy0, 0.788442, 1e-6);
  EXPECT_NEAR(k.Cmz0, 1.047253, 1e-6);
  EXPECT_FLOAT_EQ(k.lengthLT, 4.0f);
  EXPECT_NEAR(k.Mcr0 / 1e6, 222.5794, 1e-3);
  EXPECT_NEAR(k.lamda0, 0.921511, 1e-5);
  EXPECT_NEAR(k.aLt, 0.997608, 1e-6);
  EXPECT_NEAR(k.epsilony, 2.633572, 1e-5);
  EXPECT_NEAR(k.Cmy, 0.919220, 1e-5);
  EXPECT_NEAR(k.Cmz, 1.047253, 1e-6);
  EXPECT_FLOAT_EQ(k.CmLt, 1.0f);
  EXPECT_NEAR(k.uy, 0.999668, 1e-6);
  EXPECT_NEAR(k.uz, 0.887152, 1e-6);
  EXPECT_NEAR(k.wyRatio, 1.127892, 1e-6);
  EXPECT_FLOAT_EQ(k.wzRatio, 1.5f);
  EXPECT_NEAR(k.npl, 0.135953, 1e-6);
  EXPECT_NEAR(k.bLt, 0.023267, 1e-5);
  EXPECT_NEAR(k.cLt, 0.516774, 1e-5);
  EXPECT_NEAR(k.dLt, 0.048203, 1e-5);
  EXPECT_NEAR(k.eLt, 0.309966, 1e-5);
  EXPECT_NEAR(k.Cyy, 0.976749, 1e-5);
  EXPECT_NEAR(k.Cyz, 0.679507, 1e-5);
  EXPECT_NEAR(k.Czy, 0.866233, 1e-5);
  EXPECT_NEAR(k.Czz, 0.904831, 1e-5);
  EXPECT_NEAR(k.kyy, 0.953294, 1e-5);
  EXPECT_NEAR(k.kyz, 1.325776, 1e-5);
  EXPECT_NEAR(k.kzy, 0.496314, 1e-5);
  EXPECT_NEAR(k.kzz, 1.276955, 1e-5);
}

// The factors of one part of the member (a segment between lateral
// restraints) read its moment, chi_LT and kc as passed, not the member's
// values in the model: the part of 60 kNm with chi_LT,mod 0.8 and C1 1.77
// gives the factors above whatever the model holds (here a member moment
// of 250 kNm, chi_LT 0.3 and kc of C1 = 1).
TEST_F(BeamColumn, AnnexATakesThePartsMomentChiAndKc) {
  const MemberLtbTerms part{60, 0.8, m->kc};
  m->interactionMethod = 1;
  m->MyEdMember = 250, m->XLtmod = 0.3, m->kc = 1.0f;
  const InteractionFactors f =
      interactionFactors(*m, test::modelFlexuralBuckling(*m), true, memberActions(*m), part);
  ASSERT_FALSE(f.atCriticalForce);
  const InteractionValues& k = f.values;
  EXPECT_NEAR(k.epsilony, 2.633572, 1e-5);
  EXPECT_NEAR(k.Cmy, 0.919220, 1e-5);
  EXPECT_NEAR(k.bLt, 0.023267, 1e-5);
  EXPECT_NEAR(k.cLt, 0.516774, 1e-5);
  EXPECT_NEAR(k.kyy, 0.953294, 1e-5);
  EXPECT_NEAR(k.kyz, 1.325776, 1e-5);
  EXPECT_NEAR(k.kzy, 0.496314, 1e-5);
  EXPECT_NEAR(k.kzz, 1.276955, 1e-5);
  // The model's own values give other factors (the check is not blind to
  // the terms): eps_y = 250e6 / 200e3 x 6260 / 713.1e3 = 10.97322.
  const InteractionFactors own = test::modelInteractionFactors(*m);
  ASSERT_FALSE(own.atCriticalForce);
  EXPECT_NEAR(own.values.epsilony, 10.97322, 1e-4);
  EXPECT_GT(std::fabs(own.values.kyz - 1.325776), 1e-2);
  // Nothing of either run is written into the model.
  EXPECT_EQ(m->epsilony, 0);
  EXPECT_EQ(m->kyz, 0);
}

// Annex B on the same member, Tables B.1, B.2 (lateral-torsional buckling
// on) and B.3, class 1:
//   Cmy = 0.6 + 0.4 x 0 = 0.6, Cmz = 0.6 + 0.4 x 1 = 1.0, CmLT = Cmy = 0.6
//   n_y = 200 / 1434.338 = 0.139439, n_z = 200 / 703.046 = 0.284478
//   kyy = 0.6 (1 + (0.310623 - 0.2) 0.139439) = 0.609255
//         (cap 0.6 (1 + 0.8 x 0.139439) = 0.666931)
//   kzz = 1.0 (1 + (2 x 1.200414 - 0.6) 0.284478) = 1.512210, above the cap
//         1.0 (1 + 1.4 x 0.284478) = 1.398270, which it takes
//   kyz = 0.6 x 1.398270 = 0.838962
//   kzy: 1 - 0.1 x 1.200414 / 0.35 x 0.284478 = 0.902431 and
//        1 - 0.1 / 0.35 x 0.284478 = 0.918720: the larger, 0.918720
TEST_F(BeamColumn, AnnexB) {
  m->interactionMethod = 2;
  const InteractionValues k = test::modelInteractionFactors(*m).values;
  EXPECT_DOUBLE_EQ(k.Cmy, 0.6);
  EXPECT_DOUBLE_EQ(k.Cmz, 1.0);
  EXPECT_FLOAT_EQ(k.CmLt, 0.6f);
  EXPECT_NEAR(k.kyy, 0.609255, 1e-6);
  EXPECT_NEAR(k.kzz, 1.398270, 1e-6);
  EXPECT_NEAR(k.kyz, 0.838962, 1e-6);
  EXPECT_NEAR(k.kzy, 0.918720, 1e-6);
}

// One class decides the four factors of Annex B: that of the member's
// combination, the less favourable of the classes of the moments that act.
// Class 1 about y with class 3 about z (a flange that Mz makes class 3)
// takes the elastic forms of Tables B.1 and B.2:
//   kyy = 0.6 (1 + 0.6 x 0.310623 x 0.139439) = 0.615593 (cap 0.650198)
//   kzy: 1 - 0.05 x 1.200414 / 0.35 x 0.284478 = 0.951214 and 1 - 0.05 /
//        0.35 x 0.284478 = 0.959360: the larger, 0.959360
//   kzz = 1.0 (1 + 0.6 x 1.200414 x 0.284478) = 1.204895, above the cap
//         1 + 0.6 x 0.284478 = 1.170687, which it takes; kyz = kzz
// Without Mz the class about y alone decides: the plastic kyy 0.609255.
TEST_F(BeamColumn, AnnexBTakesTheLessFavourableClassOfTheMoments) {
  m->interactionMethod = 2;
  m->sectionClassMz = 3;
  const InteractionValues k = test::modelInteractionFactors(*m).values;
  EXPECT_NEAR(k.kyy, 0.615593, 1e-5);
  EXPECT_NEAR(k.kzy, 0.959360, 1e-5);
  EXPECT_NEAR(k.kzz, 1.170687, 1e-5);
  EXPECT_NEAR(k.kyz, 1.170687, 1e-5);

  m->MzEdMember = 0;
  EXPECT_NEAR(test::modelInteractionFactors(*m).values.kyy, 0.609255, 1e-6);
}

// Table B.2's kzy is the larger of its two expressions whichever lamda_z:
// with lamda_z = 0.5 the first, 1 - 0.1 x 0.5 / 0.35 x 0.284478 = 0.959360
// (the second stays 0.918720).
TEST_F(BeamColumn, AnnexBKzyIsTheLargerOfItsTwoExpressions) {
  m->interactionMethod = 2;
  m->lamdaz = 0.5;
  EXPECT_NEAR(test::modelInteractionFactors(*m).values.kzy, 0.959360, 1e-6);
}

// lamda_y = 0.15 < 0.2: (lamda_y - 0.2) x n_y is negative and stays so.
// With NEd = 100 kN, Nb,y,Rd = 200 kN and Cmy = 1 (psi 1):
//   kyy = 1 x (1 + (0.15 - 0.2) x 0.5) = 0.975, below Cmy
TEST_F(BeamColumn, AnnexBSlenderlessTermIsNotClamped) {
  m->interactionMethod = 2;
  m->NEd = 100, m->NbyRd = 200, m->lamday = 0.15, m->MyPsi = 1;
  const InteractionValues k = test::modelInteractionFactors(*m).values;
  EXPECT_DOUBLE_EQ(k.Cmy, 1.0);
  EXPECT_NEAR(k.kyy, 0.975, 1e-12);
}

// CmLT with Ncr,T (Table A.1), not Ncr,TF (not applicable here, 1e25).
// psi_y = 1: Cmy,0 = 1 + 0.2412 x 0.0131176 = 1.003164;
//   Cmy = 1.003164 - 0.003164 x 1.618929 / 2.618929 = 1.001208
//   CmLT = 1.001208^2 x 0.997608 / sqrt(0.804096 x (1 - 200 / 2419.0219))
//        = 1.000023 / 0.858838 = 1.164380
//   (without the torsional term 1.115207, 4 % low)
TEST_F(BeamColumn, AnnexACmLtTakesTheTorsionalCriticalForce) {
  m->interactionMethod = 1;
  m->MyPsi = 1;
  const InteractionValues k = test::modelInteractionFactors(*m).values;
  EXPECT_NEAR(k.Cmy, 1.001208, 1e-5);
  EXPECT_NEAR(k.CmLt, 1.164380, 1e-5);
}

// No lateral-torsional buckling calculation in this run (C1 = 0, and kc
// left at 0.5 by another member): C1 = 1, not 1 / 0.5^2 = 4.
//   lamda0,lim = 0.2 x (0.804096)^0.25 = 0.189390 (with 4: 0.378780)
// lamda0 = 0.19 lies above the limit, so Cmy = 0.919220 (not Cmy,0).
TEST_F(BeamColumn, AnnexAWithoutThisRunsKcTakesC1One) {
  m->interactionMethod = 1;
  m->C1 = 0;
  m->kc = 0.5f;
  m->lamda0 = 0.19f;  // without Mcr,0 the factors take the model's lamda0
  EXPECT_NEAR(test::modelInteractionFactors(*m, false).values.Cmy, 0.919220, 1e-5);
  m->kc = 0;  // none since start-up: still no division by zero
  EXPECT_NEAR(test::modelInteractionFactors(*m, false).values.Cmy, 0.919220, 1e-5);
}

// Table A.2 for a curved diagram with end moments: the deflection of the
// design combination (12 mm), not the serviceability one (8 mm), with
// |M|max = 50 kNm:
//   Cmy,0 = 1 + (pi^2 x 210000 x 117.7e6 x 12 / (4000^2 x 50e6) - 1)
//           x 0.0131176 = 1 + (3.658-1) x 0.0131176 = 1.034882
TEST_F(BeamColumn, AnnexACm0TakesTheDesignDeflection) {
  m->loadMode = kLoadModeMemberLoads;
  m->MyAtStart = -25, m->MyAtEnd = -25, m->MyAbsMax = 50;
  m->MyLinear = kFalse, m->MyUniformShape = kTrue;
  m->resultDz.fill(0);
  m->resultDzULS.fill(0);
  m->resultDz[25] = 8;
  m->resultDzULS[25] = 12;
  m->interactionMethod = 1;
  EXPECT_NEAR(test::modelInteractionFactors(*m, false).values.Cmy0, 1.034882, 1e-6);
}

// The critical-force test: NEd just above Ncr,z gives no factor of Table
// A.1, though Ncr,y is far larger: the factors stay as they were, and the
// member check that asked for them ends there (calcError).
TEST_F(BeamColumn, AnnexAStopsAboveACriticalForce) {
  m->interactionMethod = 1;
  m->kyy = 0.123;
  m->NEd = 1021;
  const InteractionFactors f = test::modelInteractionFactors(*m, false);
  EXPECT_TRUE(f.atCriticalForce);
  EXPECT_DOUBLE_EQ(f.values.kyy, 0.123);
}

// The load planes come from this analysis: a diagram in z only clears a
// stale loadsInY, and Table B.3 then gives Cmz the shape of the My diagram
// (a parabola: mid-span governs, alpha_h = 0, distributed: Cmz = 0.95),
// not the straight-line Cm = 0.6 + 0.4 psi of a stale Mz shape.
TEST(LoadPlanes, FollowTheCurrentAnalysis) {
  auto m = test::stabilityModel();
  test::setParabolicMy(*m, 42);
  m->resultMz.fill(0);
  m->resultVy.fill(0);
  m->MySpanGoverns = kTrue, m->MyLinear = kFalse, m->MyAlfaH = 0;
  m->MzLinear = kTrue, m->MzPsi = 0, m->MzAlfaH = 0;  // left from an earlier member
  m->loadsInY = 1, m->loadsInZ = 0;
  setLoadPlanes(*m);
  EXPECT_EQ(m->loadsInZ, 1);
  EXPECT_EQ(m->loadsInY, 0);
  m->interactionMethod = 2;
  m->loadMode = kLoadModeMemberLoads;
  const InteractionValues k = test::modelInteractionFactors(*m).values;
  EXPECT_DOUBLE_EQ(k.Cmy, 0.95);
  EXPECT_DOUBLE_EQ(k.Cmz, 0.95);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
