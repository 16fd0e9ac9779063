// Buckling curve choice, EN 1993-1-1 Tables 6.1 and 6.2.
#include <gtest/gtest.h>

#include <string>

#include "checks/buckling_curve.h"
#include "core/checks/stability_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Table 6.1: a0 0.13, a 0.21, b 0.34, c 0.49, d 0.76; codes above 4 are d.
TEST(BucklingCurve, ImperfectionFactorsOfTable61) {
  EXPECT_DOUBLE_EQ(imperfectionFactor(curve::a0), 0.13);
  EXPECT_DOUBLE_EQ(imperfectionFactor(curve::a), 0.21);
  EXPECT_DOUBLE_EQ(imperfectionFactor(curve::b), 0.34);
  EXPECT_DOUBLE_EQ(imperfectionFactor(curve::c), 0.49);
  EXPECT_DOUBLE_EQ(imperfectionFactor(curve::d), 0.76);
  EXPECT_DOUBLE_EQ(imperfectionFactor(9), 0.76);
  EXPECT_STREQ(curveName(9), "d");
}

struct AutoCase {
  const char* name;
  int16_t type;
  float fy, h, b, tf, tw, tmax;
  int16_t boxWeld, tubeForming;
  const char* y;
  const char* z;
};

void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.name; }

class AutomaticCurve : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutomaticCurve, FollowsTable62) {
  const AutoCase& c = GetParam();
  auto m = test::stabilityModel();
  m->sectionType = c.type;
  m->fy = c.fy, m->h = c.h, m->b = c.b, m->tf = c.tf, m->tw = c.tw;
  m->tmax = c.tmax, m->boxWeldOption = c.boxWeld, m->tubeForming = c.tubeForming;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  const BucklingCurves k = bucklingCurves(*m);
  EXPECT_EQ(k.curveY, c.y);
  EXPECT_EQ(k.curveZ, c.z);
  // The factors belong to the names (Table 6.1).
  const auto alphaOf = [](const std::string& n) {
    return n == "a0" ? 0.13 : n == "a" ? 0.21 : n == "b" ? 0.34
         : n == "c" ? 0.49 : 0.76;
  };
  EXPECT_DOUBLE_EQ(k.alphaY, alphaOf(c.y));
  EXPECT_FLOAT_EQ(k.alphaZ, static_cast<float>(alphaOf(c.z)));
}

INSTANTIATE_TEST_SUITE_P(
    Table62, AutomaticCurve,
    ::testing::Values(
        // Rolled I: IPE 300 (h/b = 2) S235: a about y, b about z.
        AutoCase{"IPE300", section::IPE, 235, 300, 150, 10.7f, 7.1f, 10.7f, 0, 0, "a", "b"},
        // h = 1.2 b exactly is not slender: b / c.
        AutoCase{"HEA_h_1_2b", section::HEA, 355, 240, 200, 12, 7.5f, 12, 0, 0, "b", "c"},
        // Slender, tf exactly 40 takes the thinner row (a / b), 40.5 the next.
        AutoCase{"UB_tf40", section::UB, 275, 600, 230, 40, 20, 40, 0, 0, "a", "b"},
        AutoCase{"UB_tf40_5", section::UB, 275, 600, 230, 40.5f, 20, 40.5f, 0, 0, "b", "c"},
        // Not slender: tf exactly 100 still b / c, above 100 d / d.
        AutoCase{"HEM_tf100", section::HEM, 235, 400, 400, 100, 50, 100, 0, 0, "b", "c"},
        AutoCase{"HEM_tf110", section::HEM, 235, 400, 400, 110, 50, 110, 0, 0, "d", "d"},
        // S460 rows: fy above 440 only.
        AutoCase{"IPE_S460", section::IPE, 460, 300, 150, 10.7f, 7.1f, 10.7f, 0, 0, "a0", "a0"},
        AutoCase{"IPE_fy440", section::IPE, 440, 300, 150, 10.7f, 7.1f, 10.7f, 0, 0, "a", "b"},
        AutoCase{"HEB_S460", section::HEB, 460, 300, 300, 19, 11, 19, 0, 0, "a", "a"},
        AutoCase{"HEM_S460_tf110", section::HEM, 460, 400, 400, 110, 50, 110, 0, 0, "c", "c"},
        AutoCase{"J_S460_tf45", section::J, 460, 300, 150, 45, 20, 45, 0, 0, "a", "a"},
        // Welded I and general profile by tmax (40 inclusive).
        AutoCase{"WeldedI_t40", section::IDoubleSym, 355, 500, 250, 40, 10, 40, 0, 0, "b", "c"},
        AutoCase{"WeldedI_t41", section::ISingleSym, 355, 500, 250, 41, 10, 41, 0, 0, "c", "d"},
        AutoCase{"General", section::General, 355, 1000, 300, 20, 10, 40, 0, 0, "b", "c"},
        // Hollow sections.
        AutoCase{"SHS", section::SHS, 355, 200, 200, 10, 10, 10, 0, 0, "a", "a"},
        AutoCase{"RHS_S460", section::RHS, 460, 200, 100, 10, 10, 10, 0, 0, "a0", "a0"},
        AutoCase{"CFRHS", section::CFRHS, 460, 200, 100, 10, 10, 10, 0, 0, "c", "c"},
        // Welded box: c only with b/tf < 30, h/tw < 30 and thick welds.
        AutoCase{"Box_thick", section::Box, 355, 400, 290, 10, 14, 14, 0, 0, "c", "c"},
        AutoCase{"Box_bt30", section::Box, 355, 400, 300, 10, 14, 14, 0, 0, "b", "b"},
        AutoCase{"Box_thinWelds", section::Box, 355, 400, 290, 10, 14, 14, 1, 0, "b", "b"},
        // Tubes: cold formed c; hot finished a (a0 above 440).
        AutoCase{"TubeCold", section::Tube, 460, 200, 200, 8, 8, 8, 0, 0, "c", "c"},
        AutoCase{"TubeHot", section::Tube, 355, 200, 200, 8, 8, 8, 0, 1, "a", "a"},
        AutoCase{"TubeHotS460", section::Tube, 460, 200, 200, 8, 8, 8, 0, 1, "a0", "a0"},
        // Angles b; channels, T and flat bar c.
        AutoCase{"Angle", section::AngleUnequal, 355, 100, 80, 10, 10, 10, 0, 0, "b", "b"},
        AutoCase{"UPE", section::UPE, 355, 200, 80, 11, 6, 11, 0, 0, "c", "c"},
        AutoCase{"Tee", section::Tee, 355, 200, 200, 20, 12, 20, 0, 0, "c", "c"},
        AutoCase{"Flatbar", section::Flatbar, 355, 200, 20, 20, 20, 20, 0, 0, "c", "c"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixed choice wins about its own axis only; 5 and any other non-zero
// code are curve d.
TEST(BucklingCurve, FixedChoicePerAxis) {
  auto m = test::stabilityModel();
  m->sectionType = section::IPE;  // automatic a / b
  m->fy = 235, m->h = 300, m->b = 150, m->tf = 10.7f;
  m->bucklingCurveChoiceY = 4;    // c
  m->bucklingCurveChoiceZ = 0;
  BucklingCurves k = bucklingCurves(*m);
  EXPECT_EQ(k.curveY, "c");
  EXPECT_DOUBLE_EQ(k.alphaY, 0.49);
  EXPECT_EQ(k.curveZ, "b");
  m->bucklingCurveChoiceY = 1;    // a0
  m->bucklingCurveChoiceZ = 7;    // any code above 4: d
  k = bucklingCurves(*m);
  EXPECT_EQ(k.curveY, "a0");
  EXPECT_DOUBLE_EQ(k.alphaY, 0.13);
  EXPECT_EQ(k.curveZ, "d");
  EXPECT_FLOAT_EQ(k.alphaZ, 0.76f);
}

// A family without flexural buckling keeps the curves it had.
TEST(BucklingCurve, FamilyWithoutRuleKeepsItsCurves) {
  auto m = test::stabilityModel();
  m->bucklingCurveY = "b", m->alphaY = 0.34;
  m->bucklingCurveZ = "c", m->alphaZ = 0.49f;
  m->sectionType = section::PlateL;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  const BucklingCurves k = bucklingCurves(*m);
  EXPECT_EQ(k.curveY, "b");
  EXPECT_DOUBLE_EQ(k.alphaY, 0.34);
  EXPECT_EQ(k.curveZ, "c");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
