// The angles' interaction factors about the principal axes on their own,
// from round inputs (forces kN).
#include <gtest/gtest.h>

#include "checks/interaction_factors.h"
#include "model/model.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleFactors : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel();
    m->NEd = 100;
    m->Ncrv = 400, m->Ncru = 1000, m->Xv = 0.6;
    m->Cmv = 1.0, m->Cmu = 0.9;
  }
  std::unique_ptr<Model> m;
};

// Table A.1, class 3, with u for y and v for z. n_v = 100 / 400 = 0.25:
// mu_v = 0.75 / (1 - 0.6 x 0.25) = 0.882353, kvv = 1.0 x 0.882353 / 0.75 =
// 1.176471, kvu = 0.9 x 1.0 x 0.882353 / (1 - 100 / 1000) = 0.882353.
// n_u = 0.1, chi_u = 0.8: mu_u = 0.9 / (1 - 0.08) = 0.978261, kuu = 0.9 x
// 1.0 x 0.978261 / 0.9 = 0.978261, kuv = 1.0 x 0.978261 / 0.75 = 1.304348.
TEST_F(AngleFactors, Method1ElasticFormsAboutVAndU) {
  m->lamda0 = 0.3f;
  m->CmLt = 1.4f;
  m->Xu = 0.8;
  calcKijAngleMethod1(*m);
  EXPECT_EQ(m->calcError, 0);
  EXPECT_NEAR(m->kvv, 1.176471, 1e-6);
  EXPECT_NEAR(m->kvu, 0.882353, 1e-6);
  EXPECT_NEAR(m->kuu, 0.978261, 1e-6);
  EXPECT_NEAR(m->kuv, 1.304348, 1e-6);
  EXPECT_EQ(m->lamda0, 1.0f);
  EXPECT_EQ(m->CmLt, 1.0f);
}

// At Ncr,v or Ncr,u the amplification divides by zero: the routine sets
// calcError and writes no factor.
TEST_F(AngleFactors, Method1StopsAtACriticalForce) {
  for (double Ncrv : {100.0, 99.9}) {
    SCOPED_TRACE(Ncrv);
    m->calcError = 0;
    m->Ncrv = Ncrv;
    m->kvv = 7;
    calcKijAngleMethod1(*m);
    EXPECT_EQ(m->calcError, kTrue);
    EXPECT_EQ(m->kvv, 7);
  }
  m->calcError = 0;
  m->Ncrv = 400, m->Ncru = 100;
  calcKijAngleMethod1(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->kvv, 7);
}

// Table B.1, class 3 and 4, with u for y and v for z. Nb,v,Rd = 200, NEd =
// 100, Cmv = 1: kvv = 1 + 0.6 lamda_v x 0.5, at most 1 + 0.6 x 0.5 = 1.3:
// lamda_v = 0.5 gives 1.15, lamda_v = 1.5 the cap; kuv = kvv.
// Nb,u,Rd = 500, Cmu = 0.9: kuu = 0.9 (1 + 0.6 lamda_u x 0.2), at most 0.9
// x 1.12 = 1.008: lamda_u = 0.5 gives 0.954, lamda_u = 1.5 the cap; kvu =
// 0.8 kuu = 0.7632 and 0.8064 (it was kvv before).
TEST_F(AngleFactors, Method2ElasticFormWithItsCap) {
  m->NbvRd = 200;
  m->NbuRd = 500;
  m->lamdav = 0.5;
  m->lamdau = 0.5;
  calcKijAngleMethod2(*m);
  EXPECT_NEAR(m->kvv, 1.15, 1e-12);
  EXPECT_NEAR(m->kuv, 1.15, 1e-12);
  EXPECT_NEAR(m->kuu, 0.954, 1e-12);
  EXPECT_NEAR(m->kvu, 0.7632, 1e-7);
  m->lamdav = 1.5;
  m->lamdau = 1.5;
  calcKijAngleMethod2(*m);
  EXPECT_NEAR(m->kvv, 1.3, 1e-7);
  EXPECT_NEAR(m->kuu, 1.008, 1e-7);
  EXPECT_NEAR(m->kvu, 0.8064, 1e-7);
}

// Straight diagrams: Cmu from psi of the Mu diagram with Ncr,u, Cmv from psi
// of the Mv diagram with Ncr,v: psi = 1: 1 + 0.2412 n; psi = -1: 0.58 -
// 0.4788 n.
//   Cmu (psi_u = 1, n = 0.1) = 1.02412; Cmv (psi_v = -1, n = 0.25) = 0.4603
// Annex B (end forces): 0.6 + 0.4 psi, at least 0.4: Cmu 1.0, Cmv 0.4.
TEST_F(AngleFactors, StraightDiagrams) {
  DiagramShape u, v;
  u.psi = 1;
  v.psi = -1;
  // The y and z diagrams do not enter.
  m->MyPsi = -1, m->MzPsi = 1;
  calcCm0LinearAngle(*m, u, v);
  EXPECT_NEAR(m->Cmu, 1.02412, 1e-9);
  EXPECT_NEAR(m->Cmv, 0.4603, 1e-9);
  m->loadMode = kLoadModeEndForces;
  calcCmAngle(*m, u, v);
  EXPECT_NEAR(m->Cmu, 1.0, 1e-12);
  EXPECT_NEAR(m->Cmv, 0.4, 1e-12);
}

// Member loads by Annex B: Table B.3 of each principal diagram's own shape.
// u: uniform load, span moment governing, alpha_h = Mh / Ms = 0: 0.95 + 0.05
// x 0 = 0.95; v: a straight diagram, psi = 0.5: 0.6 + 0.4 x 0.5 = 0.8.
TEST_F(AngleFactors, MemberLoadDiagrams) {
  m->loadMode = kLoadModeMemberLoads;
  DiagramShape u, v;
  u.spanGoverns = kTrue;
  u.uniformShape = kTrue;
  u.alfaH = 0;
  v.linear = kTrue;
  v.psi = 0.5;
  calcCmAngle(*m, u, v);
  EXPECT_NEAR(m->Cmu, 0.95, 1e-12);
  EXPECT_NEAR(m->Cmv, 0.8, 1e-12);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
