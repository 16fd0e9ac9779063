// The angles' interaction factors about the principal axes on their own,
// from round inputs (forces kN).
#include <gtest/gtest.h>

#include "checks/interaction_factors.h"
#include "model/model.h"
#include "support/fixtures.h"

namespace membrix {
namespace {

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

// n_v = 100 / 400 = 0.25: mu_v = 0.75 / (1 - 0.6 x 0.25) = 0.882353,
// kvv = 1.0 x 0.882353 / 0.75 = 1.176471,
// kvu = 0.9 x 1.0 x 0.882353 / (1 - 100 / 1000) = 0.882353.
TEST_F(AngleFactors, Method1ElasticFormsAboutVAndU) {
  m->lamda0 = 0.3f;
  m->CmLt = 1.4f;
  calcKijAngleMethod1(*m);
  EXPECT_EQ(m->calcError, 0);
  EXPECT_NEAR(m->kvv, 1.176471, 1e-6);
  EXPECT_NEAR(m->kvu, 0.882353, 1e-6);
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

// Nb,v,Rd = 200, NEd = 100, Cmv = 1: kvv = 1 + 0.6 lamda_v x 0.5, at most
// 1 + 0.6 x 0.5 = 1.3: lamda_v = 0.5 gives 1.15, lamda_v = 1.5 the cap.
TEST_F(AngleFactors, Method2ElasticFormWithItsCap) {
  m->NbvRd = 200;
  m->lamdav = 0.5;
  calcKijAngleMethod2(*m);
  EXPECT_NEAR(m->kvv, 1.15, 1e-12);
  EXPECT_EQ(m->kvu, 1.15f);
  m->lamdav = 1.5;
  calcKijAngleMethod2(*m);
  EXPECT_NEAR(m->kvv, 1.3, 1e-7);
  EXPECT_EQ(m->kvu, 1.3f);
}

// Straight diagrams: Cmu from psi of My with Ncr,u, Cmv from psi of Mz with
// Ncr,v: psi = 1: 1 + 0.2412 n; psi = -1: 0.58 - 0.4788 n.
//   Cmu (psi_y = 1, n = 0.1) = 1.02412; Cmv (psi_z = -1, n = 0.25) = 0.4603
TEST_F(AngleFactors, StraightDiagrams) {
  m->MyPsi = 1, m->MzPsi = -1;
  m->MyAbsMax = 2, m->MzAbsMax = 1;
  calcCm0LinearAngle(*m);
  EXPECT_NEAR(m->Cmu, 1.02412, 1e-9);
  EXPECT_NEAR(m->Cmv, 0.4603, 1e-9);
}

}  // namespace
}  // namespace membrix
