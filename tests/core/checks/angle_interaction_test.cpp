// The angles' interaction factors about the principal axes on their own,
// from round inputs (forces kN).
#include <gtest/gtest.h>

#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/interaction_steps.h"
#include "model/model.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The member's critical forces about u and v and chi_v; Cmv and Cmu as the
// steps before Table A.1 or B.1 leave them.
class AngleFactorSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    b.Ncrv = 400, b.Ncru = 1000, b.Xv = 0.6;
    k.Cmv = 1.0, k.Cmu = 0.9;
  }
  FlexuralBuckling b;
  AngleFactors k;
};

// Table A.1, class 3, with u for y and v for z. n_v = 100 / 400 = 0.25:
// mu_v = 0.75 / (1 - 0.6 x 0.25) = 0.882353, kvv = 1.0 x 0.882353 / 0.75 =
// 1.176471, kvu = 0.9 x 1.0 x 0.882353 / (1 - 100 / 1000) = 0.882353.
// n_u = 0.1, chi_u = 0.8: mu_u = 0.9 / (1 - 0.08) = 0.978261, kuu = 0.9 x
// 1.0 x 0.978261 / 0.9 = 0.978261, kuv = 1.0 x 0.978261 / 0.75 = 1.304348.
// CmLT = 1 whatever it was before (1.4 here), and lamda0 = 1.
TEST_F(AngleFactorSteps, Method1ElasticFormsAboutVAndU) {
  k.CmLt = 1.4f;
  b.Xu = 0.8;
  ASSERT_TRUE(kijAngleMethod1(b, 100, k));
  EXPECT_NEAR(k.kvv, 1.176471, 1e-6);
  EXPECT_NEAR(k.kvu, 0.882353, 1e-6);
  EXPECT_NEAR(k.kuu, 0.978261, 1e-6);
  EXPECT_NEAR(k.kuv, 1.304348, 1e-6);
  ASSERT_TRUE(k.lamda0.has_value());
  EXPECT_EQ(*k.lamda0, 1.0f);
  EXPECT_EQ(k.CmLt, 1.0f);
  EXPECT_TRUE(k.computed.has(StabilityValue::lamda0));
  EXPECT_TRUE(k.computed.has(StabilityValue::CmLt));
}

// At Ncr,v or Ncr,u the amplification divides by zero: the step gives
// false and computes no factor.
TEST_F(AngleFactorSteps, Method1StopsAtACriticalForce) {
  k.kvv = 7;
  for (double Ncrv : {100.0, 99.9}) {
    SCOPED_TRACE(Ncrv);
    b.Ncrv = Ncrv;
    EXPECT_FALSE(kijAngleMethod1(b, 100, k));
    EXPECT_EQ(k.kvv, 7);
    EXPECT_FALSE(k.lamda0.has_value());
  }
  b.Ncrv = 400, b.Ncru = 100;
  EXPECT_FALSE(kijAngleMethod1(b, 100, k));
  EXPECT_EQ(k.kvv, 7);
}

// Table B.1, class 3 and 4, with u for y and v for z. Nb,v,Rd = 200, NEd =
// 100, Cmv = 1: kvv = 1 + 0.6 lamda_v x 0.5, at most 1 + 0.6 x 0.5 = 1.3:
// lamda_v = 0.5 gives 1.15, lamda_v = 1.5 the cap; kuv = kvv.
// Nb,u,Rd = 500, Cmu = 0.9: kuu = 0.9 (1 + 0.6 lamda_u x 0.2), at most 0.9
// x 1.12 = 1.008: lamda_u = 0.5 gives 0.954, lamda_u = 1.5 the cap; kvu =
// 0.8 kuu = 0.7632 and 0.8064 (it was kvv before).
TEST_F(AngleFactorSteps, Method2ElasticFormWithItsCap) {
  b.NbvRd = 200;
  b.NbuRd = 500;
  b.lamdav = 0.5;
  b.lamdau = 0.5;
  kijAngleMethod2(b, 100, k);
  EXPECT_NEAR(k.kvv, 1.15, 1e-12);
  EXPECT_NEAR(k.kuv, 1.15, 1e-12);
  EXPECT_NEAR(k.kuu, 0.954, 1e-12);
  EXPECT_NEAR(k.kvu, 0.7632, 1e-7);
  b.lamdav = 1.5;
  b.lamdau = 1.5;
  kijAngleMethod2(b, 100, k);
  EXPECT_NEAR(k.kvv, 1.3, 1e-7);
  EXPECT_NEAR(k.kuu, 1.008, 1e-7);
  EXPECT_NEAR(k.kvu, 0.8064, 1e-7);
}

// Straight diagrams: Cmu from psi of the Mu diagram with Ncr,u, Cmv from psi
// of the Mv diagram with Ncr,v: psi = 1: 1 + 0.2412 n; psi = -1: 0.58 -
// 0.4788 n.
//   Cmu (psi_u = 1, n = 0.1) = 1.02412; Cmv (psi_v = -1, n = 0.25) = 0.4603
// Annex B (end forces): 0.6 + 0.4 psi, at least 0.4: Cmu 1.0, Cmv 0.4.
TEST_F(AngleFactorSteps, StraightDiagrams) {
  auto m = test::startedModel();
  PrincipalDiagrams d;
  d.u.psi = 1;
  d.v.psi = -1;
  // The y and z diagrams do not enter.
  m->MyPsi = -1, m->MzPsi = 1;
  cm0LinearAngle(b, d, 100, k);
  EXPECT_NEAR(k.Cmu, 1.02412, 1e-9);
  EXPECT_NEAR(k.Cmv, 0.4603, 1e-9);
  m->loadMode = kLoadModeEndForces;
  cmAngle(*m, d, k);
  EXPECT_NEAR(k.Cmu, 1.0, 1e-12);
  EXPECT_NEAR(k.Cmv, 0.4, 1e-12);
}

// Member loads by Annex B: Table B.3 of each principal diagram's own shape.
// u: uniform load, span moment governing, alpha_h = Mh / Ms = 0: 0.95 + 0.05
// x 0 = 0.95; v: a straight diagram, psi = 0.5: 0.6 + 0.4 x 0.5 = 0.8.
TEST_F(AngleFactorSteps, MemberLoadDiagrams) {
  auto m = test::startedModel();
  m->loadMode = kLoadModeMemberLoads;
  PrincipalDiagrams d;
  d.u.spanGoverns = kTrue;
  d.u.uniformShape = kTrue;
  d.u.alfaH = 0;
  d.v.linear = kTrue;
  d.v.psi = 0.5;
  cmAngle(*m, d, k);
  EXPECT_NEAR(k.Cmu, 0.95, 1e-12);
  EXPECT_NEAR(k.Cmv, 0.8, 1e-12);
}

// The sequence of a run, Annex A with end forces: Cm,0 of Table A.2 from
// psi (Cmu 1.02412 and Cmv 0.4603 as above), then Table A.1 with those:
// mu_v = 0.882353 and mu_u = 0.978261 (chi_u 0.8) as above give kvv =
// 0.4603 x 0.882353 / 0.75 = 0.541529 and kuu = 1.02412 x 0.978261 / 0.9 =
// 1.113174; CmLT, lamda0 1. Under Annex B Table B.3 by psi (Cmu 1.0, Cmv
// 0.4) and Table B.1 (Nb,v,Rd 200, lamda_v 0.5: kvv = 0.4 x 1.15 = 0.46),
// lamda0 not its to give.
TEST_F(AngleFactorSteps, OneRunByEitherAnnex) {
  auto m = test::startedModel();
  m->loadMode = kLoadModeEndForces;
  m->interactionMethod = 1;
  b.Xu = 0.8;
  PrincipalDiagrams d;
  d.u.psi = 1;
  d.v.psi = -1;
  AngleInteractionFactors f = angleInteractionFactors(*m, b, d, 100);
  ASSERT_FALSE(f.atCriticalForce);
  EXPECT_NEAR(f.values.kvv, 0.541529, 1e-6);
  EXPECT_NEAR(f.values.kuu, 1.113174, 1e-6);
  EXPECT_EQ(f.values.CmLt, 1.0f);
  EXPECT_EQ(f.values.lamda0, 1.0f);

  m->interactionMethod = 2;
  b.NbvRd = 200, b.NbuRd = 500, b.lamdav = 0.5, b.lamdau = 0.5;
  f = angleInteractionFactors(*m, b, d, 100);
  ASSERT_FALSE(f.atCriticalForce);
  EXPECT_NEAR(f.values.kvv, 0.46, 1e-12);
  EXPECT_EQ(f.values.CmLt, 1.0f);
  EXPECT_TRUE(f.values.computed.has(StabilityValue::CmLt));
  EXPECT_FALSE(f.values.lamda0.has_value());

  // Annex A at Ncr,v: no factor.
  m->interactionMethod = 1;
  b.Ncrv = 100;
  EXPECT_TRUE(angleInteractionFactors(*m, b, d, 100).atCriticalForce);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
