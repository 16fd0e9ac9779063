// Shear buckling of hollow-section walls, EN 1993-1-5 section 5, worked by
// hand in S235 (epsilon = 1), gamma M1 = 1.0, eta = 1.2: the limit
// 72 epsilon / eta = 60.
//
// Webs of 204 x 100 x 2 (sharp-cornered record): hw = 200, hw / t = 100.
//   A = 204 x 100 - 200 x 96 = 1200 mm2, Az = 1200 x 204 / 304 = 805.263 mm2
//   Vpl,z,Rd = 805.263 x 235 / sqrt(3) / 1000 = 109.256 kN
//   limit (5.1): 2 x 1.2 x 235 x 200 x 2 / sqrt(3) / 1000 = 130.250 kN
//   (5.2) takes the webs' own 2 hw t = 800 mm2 (Az counts the corners):
//     800 x 235 / sqrt(3) / 1000 = 108.542 kN times chi_w
//   stiffeners at the supports only: lambda_w = 200 / (86.4 x 2) = 1.157407
//     non-rigid end post: chi_w = 0.83 / 1.157407 = 0.717120, 77.838 kN
//     rigid end post (lambda_w >= 1.08): 1.37 / 1.857407 = 0.737587,
//     80.059 kN
//   stiffeners at a = hw = 200: k_tau = 5.34 + 4 = 9.34,
//     lambda_w = 200 / (37.4 x 2 x sqrt(9.34)) = 0.874893,
//     chi_w = 0.83 / 0.874893 = 0.948687, 102.972 kN
//   stiffeners at a = 100 < hw: k_tau = 4 + 5.34 x 4 = 25.36,
//     lambda_w = 0.530950 < 0.83 / 1.2: chi_w = eta, 1.2 x 109.256 > Vpl:
//     Vpl,z,Rd
#include <gtest/gtest.h>

#include <string>

#include "core/sections/hollow/hollow_fixture.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> slenderWebs(double h = 204) {
  auto m = test::designModel();
  test::setWalls(*m, h, 100, 2, 235);
  m->webStiffeners = 0;
  m->endPost = 0;
  m->aStiffener = 200;
  calcCapacityHollow(*m);
  return m;
}

struct WebCase {
  const char* name;
  int16_t stiffeners, endPost;
  float a;
  double VczRd;
};

class SlenderWebs : public ::testing::TestWithParam<WebCase> {};

TEST_P(SlenderWebs, BuckleInShear) {
  const WebCase& c = GetParam();
  auto m = slenderWebs();
  m->webStiffeners = c.stiffeners;
  m->endPost = c.endPost;
  m->aStiffener = c.a;
  calcShearBucklingHollow(*m);
  EXPECT_NEAR(m->VczRd, c.VczRd, 2e-3);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
}

INSTANTIATE_TEST_SUITE_P(
    HollowShearBuckling, SlenderWebs,
    ::testing::Values(WebCase{"NonRigidEndPost", 0, 0, 200, 77.838},
                      WebCase{"RigidEndPost", 0, 1, 200, 80.059},
                      WebCase{"StiffenersAtHw", 1, 1, 200, 102.972},
                      WebCase{"StiffenersCloserThanHw", 1, 1, 100, 109.256}),
    [](const auto& info) { return std::string(info.param.name); });

// A rigid end post with lambda_w = 1.2: hw = 1.2 x 86.4 x 2 = 207.36 (the
// section 211.36 x 100 x 2): chi_w = 1.37 / 1.9 = 0.721053; the webs'
// 2 hw t = 829.44 mm2: Vc,z,Rd = 0.721053 x 829.44 x 235 / sqrt(3) / 1000
// = 81.145 kN (Vpl,z,Rd of Az = 834.579 mm2 is 113.23 kN).
TEST(HollowShearBuckling, RigidEndPostBeyondLambda1p08) {
  auto m = slenderWebs(211.36);
  m->endPost = 1;
  calcShearBucklingHollow(*m);
  EXPECT_NEAR(m->VczRd, 81.145, 2e-3);
}

// ignoreWebBuckling: the plastic resistance, the note stays.
TEST(HollowShearBuckling, IgnoredWebBucklingKeepsTheNote) {
  auto m = slenderWebs();
  m->ignoreWebBuckling = kTrue;
  calcShearBucklingHollow(*m);
  EXPECT_NEAR(m->VczRd, 109.256, 2e-3);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
}

// Flanges buckling in shear, 100 x 206 x 2: innerWidth / t = 101;
// the flanges' own 2 x 202 x 2 = 808 mm2 (the area of Vpl,y,Rd = 109.627
// kN too; A b / (b + h) = 813.229 mm2 would count the corners);
// lambda_w = 202 / 172.8 = 1.168981, chi_w = 0.710020:
// Vc,y,Rd = 0.710020 x 808 x 235 / sqrt(3) / 1000 = 77.838 kN.
TEST(HollowShearBuckling, FlangesCarryTheShearInY) {
  auto m = test::designModel();
  test::setWalls(*m, 100, 206, 2, 235);
  calcCapacityHollow(*m);
  calcShearBucklingHollow(*m);
  EXPECT_NEAR(m->VcyRd, 77.838, 2e-3);
  EXPECT_EQ(m->stiffenerNote, ")");  // the webs are stocky
}

// Stocky walls keep the resistances of the section; the limit itself is
// stocky. At the limit and just above it the resistance does not rise:
// 246 x 100 x 4 (Vpl,z,Rd = 260.839 kN) with hw at the 32-bit limit 60 x 4,
// then one step above it, where chi_w = 0.83 / 0.694444 = 1.19520 would
// give 311.75 kN.
TEST(HollowShearBuckling, NeverAboveThePlasticResistance) {
  auto m = test::designModel();
  test::setWalls(*m, 246, 100, 4, 235);
  const float limit = static_cast<float>(72.0 * m->epsilon / m->eta);
  m->hw = 4 * limit;
  calcCapacityHollow(*m);
  calcShearBucklingHollow(*m);
  EXPECT_EQ(m->stiffenerNote, ")");
  EXPECT_EQ(m->VczRd, static_cast<float>(m->VzRd));
  EXPECT_NEAR(m->VczRd, 260.839, 1e-3);
  const float atLimit = m->VczRd;

  m->hw = 4 * std::nextafter(limit, 100.0f);
  calcCapacityHollow(*m);
  calcShearBucklingHollow(*m);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
  EXPECT_LE(m->VczRd, atLimit);
  EXPECT_NEAR(m->VczRd, 260.839, 1e-3);
}

// A box whose webs the shear has used up (Vz,Ed 2628.6 kN, 2.5 times
// Vz,Rd) keeps its flanges for Mz: a negligible Mz (0.1 kNm at one end,
// where My is 0) leaves every ratio as without it, the largest the shear
// row's. Mo,Rd of (7.1) took (2 eta3 - 1)^2 = 16 times the webs' plastic
// moment off Mz,Rd and showed 999.99 (the rule by hand in
// WebShearRatio.TheOtherMomentKeepsTheSectionWithoutTheShearedWalls).
TEST(HollowShearBuckling, WebsUsedUpByShearLeaveANegligibleMzNegligible) {
  test::MemberSpec s{{23, 0, "box"}, 0, {565.1, 469.3, 0, 7.9, 39.1, 0, 0, 0}, 15, 0.71f, 0, 0,
                     1, kLoadModeEndForces, 0, 0, {0, -1866.3f}, {0, 0}, {0, 0},
                     {-2628.6f, -2628.6f}};
  const auto run = [&](float Mz) {
    auto m = test::startedModel();
    s.Mz = {Mz, 0};
    s.applyTo(*m);
    recalculate(*m);
    return m;
  };
  const auto without = run(0), with = run(0.1f);
  ASSERT_EQ(without->calcErrorText, "");
  ASSERT_EQ(with->calcErrorText, "");
  EXPECT_GT(with->sectionRow3IR, 2.5);
  EXPECT_NEAR(with->sectionRow1IR, without->sectionRow1IR, 1e-3);
  EXPECT_LT(with->sectionRow2IR, 1);
  EXPECT_DOUBLE_EQ(with->sectionIRMax, without->sectionIRMax);
  EXPECT_DOUBLE_EQ(with->sectionIRMax, with->sectionRow3IR);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
