#include "analysis/diagram_extremes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

// A member whose loads are combined unfactored: "Basic loads", every row
// checked.
std::unique_ptr<Model> basicLoadBeam(int16_t supportCase, float L) {
  auto m = beamModel(supportCase, L);
  m->combinationRule = rule::BasicLoads;
  for (int i = 0; i <= 4; ++i) m->loadQChecked[i] = kTrue;
  for (int i = 1; i <= 8; ++i) m->loadPMChecked[i] = kTrue;
  return m;
}

// A model holding only the given moment diagram (stations 0 to 50) in both
// planes, no calculation point but x/L = 0.
std::unique_ptr<Model> diagram(double (*M)(int j), int16_t supportCase = 0) {
  auto m = std::make_unique<Model>();
  m->supportCase = supportCase;
  m->lastCalcPoint = 0;
  for (int j = 0; j <= 50; ++j) m->resultMy[j] = m->resultMz[j] = static_cast<float>(M(j));
  m->MyEdAtPoints[0] = m->resultMy[0];
  m->MzEdAtPoints[0] = m->resultMz[0];
  return m;
}

TEST(DiagramExtremesTest, SimplySupportedUniformLoad) {
  // 10 kN/m on 5 m: M = 31.25 at mid-span, V = +-25 at the ends.
  auto m = basicLoadBeam(support::PinnedPinned, 5);
  test::setUniform(*m, 1, 10);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->MyMax, 31.25, 1e-4);
  EXPECT_FLOAT_EQ(m->MyMaxPos, 0.5f);
  EXPECT_EQ(m->MyMin, 0);
  EXPECT_EQ(m->MyMinPos, 0);
  EXPECT_NEAR(m->VzMax, 25, 1e-5);
  EXPECT_EQ(m->VzMaxPos, 0);
  EXPECT_NEAR(m->VzMin, -25, 1e-5);
  EXPECT_FLOAT_EQ(m->VzMinPos, 1.0f);
  EXPECT_NEAR(m->MyAbsMax, 31.25, 1e-4);
  // 5 q L^4 / (384 E I) = 38.7525 mm.
  EXPECT_NEAR(m->DzMax, 38.7525, 1e-3);
  EXPECT_EQ(m->DzMin, 0);
  EXPECT_EQ(m->DyMax, 0);
  EXPECT_EQ(m->DyMin, 0);
  EXPECT_EQ(m->MyPsi, 0);
  EXPECT_EQ(m->MySpanGoverns, kTrue);
  EXPECT_EQ(m->MyAlfaH, 0);  // Mh = 0
  EXPECT_EQ(m->MyLinear, kFalse);
  // Peak at station 25; test station 38 (x/L 0.76) carries 4 x 0.76 x 0.24
  // = 0.7296 of the peak, outside 0.5 +- 0.1.
  EXPECT_EQ(m->MyUniformShape, kTrue);
  EXPECT_EQ(m->MyZeroPos1, 0);
  EXPECT_EQ(m->MyZeroPos2, 0);
  // The y plane holds nothing: all its values 0.
  EXPECT_EQ(m->MzMax, 0);
  EXPECT_EQ(m->MzMin, 0);
  EXPECT_EQ(m->MzUniformShape, kTrue);  // a flat diagram
  EXPECT_EQ(m->MzSpanGoverns, kFalse);
  EXPECT_EQ(m->MzLinear, kFalse);
  EXPECT_EQ(m->MzPsi, 0);
}

TEST(DiagramExtremesTest, PointLoadAtMidSpanIsNotCurved) {
  // Station 38 carries (50 - 38) / 25 = 0.48 of the peak: inside 0.4..0.6.
  auto m = basicLoadBeam(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 10, 2.5f);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->MyMax, 12.5, 1e-4);
  EXPECT_EQ(m->MyUniformShape, kFalse);
}

TEST(DiagramExtremesTest, PointLoadBetweenStationsPeaksAtItsCalculationPoint) {
  // P = 10 kN at a = 3.03 m on 5 m, beyond mid-span: just left of it, at
  // x = 0.999 a = 3.02697 m, M = P (L - a) / L x = 3.94 x 3.02697
  // = 11.92626 kNm; just right, at 1.001 a, P a (L - x) / L = 6.06 x
  // 1.96697 = 11.91984; at the station 3.0 m, 3.94 x 3 = 11.82.
  auto m = basicLoadBeam(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 10, 3.03f);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 12);
  EXPECT_NEAR(m->MyMax, 11.92626, 1e-4);
  EXPECT_FLOAT_EQ(m->MyMaxPos, m->calcPointX[11]);
  EXPECT_NEAR(m->MyMaxPos, 0.605394, 1e-6);
}

TEST(DiagramExtremesTest, TiesKeepTheFirstPosition) {
  // Equal largest values at stations 20 and 30 and at the calculation point
  // 0: the position stays that of station 20.
  auto m = diagram([](int j) { return j == 20 || j == 30 ? 8.0 : 1.0; });
  m->MyEdAtPoints[0] = 8.0;
  findDiagramExtremes(*m);
  EXPECT_EQ(m->MyMax, 8.0);
  EXPECT_FLOAT_EQ(m->MyMaxPos, 0.4f);
}

TEST(DiagramExtremesTest, FixedEndsUnderUniformLoad) {
  // M(x) = q L^2 (x/L / 2 - (x/L)^2 / 2 - 1/12): ends -qL^2/12, span
  // +qL^2/24, so psi = 1, alpha_s = Ms / Mh = -0.5. Zero points, linear
  // between stations 10 and 11: M/qL^2 = -0.0033333 at 0.2 and 0.0024667
  // at 0.22 give 0.2 + 0.02 x 0.0033333 / 0.0058 = 0.211494 (exact
  // 0.5 - sqrt(1/12) = 0.211325); by symmetry 0.788506.
  auto m = basicLoadBeam(support::FixedFixed, 5);
  test::setUniform(*m, 1, 12);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->MyMin, -25, 1e-4);
  EXPECT_NEAR(m->MyAtStart, -25, 1e-4);
  EXPECT_NEAR(m->MyAtMid, 12.5, 1e-4);
  EXPECT_NEAR(m->MyAtEnd, -25, 1e-4);
  EXPECT_NEAR(m->MyAbsMax, 25, 1e-4);
  EXPECT_DOUBLE_EQ(m->MyPsi, 1);
  EXPECT_EQ(m->MySpanGoverns, kFalse);
  EXPECT_NEAR(m->MyAlfaS, -0.5, 1e-6);
  EXPECT_EQ(m->MyLinear, kFalse);
  EXPECT_EQ(m->MyUniformShape, kTrue);
  EXPECT_NEAR(m->MyZeroPos1, 0.211494, 1e-5);
  EXPECT_NEAR(m->MyZeroPos2, 0.788506, 1e-5);
}

TEST(DiagramExtremesTest, NoZeroPointsForPinnedEndsAndCantilevers) {
  // A couple at mid-span changes the sign of the diagram.
  for (int16_t c : {support::PinnedPinned, support::Cantilever}) {
    auto m = diagram([](int j) { return j < 25 ? -j / 5.0 : (50 - j) / 5.0; }, c);
    findDiagramExtremes(*m);
    EXPECT_EQ(m->MyZeroPos1, 0) << c;
    EXPECT_EQ(m->MyZeroPos2, 0) << c;
    EXPECT_EQ(m->MzZeroPos1, 0) << c;
  }
  auto m = diagram([](int j) { return j < 25 ? -j / 5.0 : (50 - j) / 5.0; },
                   support::PinnedFixed);
  findDiagramExtremes(*m);
  // Stations 24 (-4.8) and 25 (+5): 24/50 + 4.8 / 9.8 / 50 = 0.4897959.
  EXPECT_NEAR(m->MyZeroPos1, 0.4897959, 1e-6);
  EXPECT_NEAR(m->MzZeroPos1, 0.4897959, 1e-6);
}

TEST(DiagramExtremesTest, EqualAndOppositeEndMoments) {
  // From 20 to -20, and 5 at mid-span: psi = -1, the governing end moment of
  // alpha is the end value -20 (equal magnitudes), alpha_s = 5 / -20.
  auto m = diagram([](int j) { return j == 25 ? 5.0 : 20 - 40 * j / 50.0; });
  findDiagramExtremes(*m);
  EXPECT_DOUBLE_EQ(m->MyPsi, -1);
  EXPECT_EQ(m->MySpanGoverns, kFalse);
  EXPECT_DOUBLE_EQ(m->MyAlfaS, -0.25);
}

TEST(DiagramExtremesTest, LinearDiagram) {
  // 30 to 10: Mm = 20 lies between 24 and 16; psi = 10 / 30; from the peak
  // (station 12, 25.2) to the end the diagram is its own chord: not curved.
  auto m = diagram([](int j) { return 30 - 20 * j / 50.0; });
  findDiagramExtremes(*m);
  EXPECT_EQ(m->MyLinear, kTrue);
  EXPECT_NEAR(m->MyPsi, 1.0 / 3, 1e-6);
  EXPECT_EQ(m->MyUniformShape, kFalse);
  EXPECT_EQ(m->MySpanGoverns, kFalse);
  EXPECT_NEAR(m->MyAlfaS, 20.0 / 30, 1e-6);
}

TEST(DiagramExtremesTest, AlphaOfMzTakesThePeakOfTheMiddlePart) {
  // Ends -4 and -2, a peak of 10 at station 20, straight in between: at
  // station 25, 10 - 12 x 5 / 30 = 8. The span governs; Mh = -4 (the larger
  // end). My: alpha_h = -4 / 8 = -0.5; Mz: Ms is the peak, -4 / 10 = -0.4.
  auto m = diagram([](int j) {
    return j <= 20 ? -4 + 14 * j / 20.0 : 10 - 12 * (j - 20) / 30.0;
  });
  findDiagramExtremes(*m);
  EXPECT_EQ(m->MySpanGoverns, kTrue);
  EXPECT_EQ(m->MzSpanGoverns, kTrue);
  EXPECT_NEAR(m->MyAlfaH, -0.5, 1e-6);
  EXPECT_NEAR(m->MzAlfaH, -0.4, 1e-6);
}

TEST(DiagramExtremesTest, ZeroDiagram) {
  auto m = diagram([](int) { return 0.0; });
  m->MyAlfaS = 3;
  findDiagramExtremes(*m);
  EXPECT_EQ(m->MyMax, 0);
  EXPECT_EQ(m->MyMin, 0);
  EXPECT_EQ(m->MyMaxPos, 0);
  EXPECT_EQ(m->MyUniformShape, kTrue);
  EXPECT_EQ(m->MySpanGoverns, kFalse);
  EXPECT_EQ(m->MyLinear, kFalse);
  EXPECT_EQ(m->MyPsi, 0);
  EXPECT_EQ(m->MyAlfaS, 0);
}

TEST(DiagramExtremesTest, EndMomentRatio) {
  struct Case {
    double Ms, Me, psi;
  };
  for (Case c : {Case{100, 0, 0}, Case{100, -50, -0.5}, Case{-20, -40, 0.5},
                 Case{30, 30, 1}, Case{30, -30, -1}, Case{0, 0, 0}, Case{0, 7, 0}}) {
    EXPECT_DOUBLE_EQ(endMomentRatio(c.Ms, c.Me), c.psi) << c.Ms << " " << c.Me;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
