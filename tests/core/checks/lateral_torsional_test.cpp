// Lateral-torsional buckling driver: the segments between lateral
// restraints (ECCS C1, C3 by the end-moment ratio) and what the window
// "vipping" shows of the check (ltbResultTexts). Hand arithmetic in the comments; E = 210 000,
// G = E / 2.6, the recommended lamda_LT,0 = 0.4 and beta = 0.75.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "checks/flexural_buckling.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_values.h"
#include "core/checks/stability_fixture.h"
#include "model/errors.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Station bounds round(50 i / (n + 1)), halves to even (12.5 -> 12,
// 37.5 -> 38).
TEST(Segments, StationBounds) {
  const std::vector<std::vector<int>> expected = {
      {0, 50},
      {0, 25, 50},
      {0, 17, 33, 50},
      {0, 12, 25, 38, 50},
      {0, 10, 20, 30, 40, 50},
      {0, 8, 17, 25, 33, 42, 50},
      {0, 7, 14, 21, 29, 36, 43, 50}};
  for (int n = 0; n <= 6; ++n)
    for (int i = 0; i <= n + 1; ++i)
      EXPECT_EQ(segmentStation(i, n), expected[n][i]) << "n " << n << " i " << i;
}

// C1 by psi, linear between the nodes and in k through k = 1 and 0.5:
//   psi 1: 1.00 (k 1), 1.05 (k 0.5), 1.05 + 0.4 (1.00 - 1.05) = 1.03
//     (k 0.7), 1.05 + 3 (-0.05) = 0.90 (k 2.0)
//   psi 0.6: 1.31 + 0.4 (1.14 - 1.31) = 1.242; 1.37 + 0.4 (1.19 - 1.37)
//     = 1.298; 1.298 + 0.4 (1.242 - 1.298) = 1.2756 (k 0.7)
//   psi -0.5 (k 1): 2.35; psi -0.9: the value at -0.75, 2.60 and 2.45
TEST(Segments, C1ByEndMomentRatio) {
  EXPECT_NEAR(segmentC1(1.0, 1.0), 1.00, 1e-12);
  EXPECT_NEAR(segmentC1(1.0, 0.5), 1.05, 1e-12);
  EXPECT_NEAR(segmentC1(1.0, 0.7), 1.03, 1e-12);
  EXPECT_NEAR(segmentC1(1.0, 2.0), 0.90, 1e-12);
  EXPECT_NEAR(segmentC1(0.6, 1.0), 1.242, 1e-12);
  EXPECT_NEAR(segmentC1(0.6, 0.5), 1.298, 1e-12);
  EXPECT_NEAR(segmentC1(0.6, 0.7), 1.2756, 1e-12);
  EXPECT_NEAR(segmentC1(-0.5, 1.0), 2.35, 1e-12);
  EXPECT_NEAR(segmentC1(-0.9, 1.0), 2.60, 1e-12);
  EXPECT_NEAR(segmentC1(-0.9, 0.5), 2.45, 1e-12);
  EXPECT_NEAR(segmentC1(0.0, 1.0), 1.77, 1e-12);
}

// C3 by psi and the sign of psi_f:
//   psi -0.6, psi_f 0.2, k 1: 0.35 + 0.6 (1.06 - 0.35) = 0.776
//   psi -0.6, psi_f -0.2: 1
//   psi -1, psi_f -0.4, k 1: -psi_f = 0.4; k 0.5: 0.125 + 0.28 = 0.405
//   psi -0.875, psi_f 0.2, k 0.5: halfway between -0.2 - 0.14 = -0.265
//     and 0.35 - 0.2 = 0.15: -0.0575
TEST(Segments, C3ByEndMomentRatioAndFlangeRatio) {
  EXPECT_NEAR(segmentC3(-0.6, 0.2, 1.0), 0.776, 1e-12);
  EXPECT_NEAR(segmentC3(-0.6, -0.2, 1.0), 1.0, 1e-12);
  EXPECT_NEAR(segmentC3(-1.0, -0.4, 1.0), 0.4, 1e-12);
  EXPECT_NEAR(segmentC3(-1.0, -0.4, 0.5), 0.405, 1e-12);
  EXPECT_NEAR(segmentC3(-0.875, 0.2, 0.5), -0.0575, 1e-12);
  EXPECT_NEAR(segmentC3(1.0, 0.3, 0.5), 1.019, 1e-12);
}

// The lateral-torsional check of the member in the sense, for its moment
// MyEdLT, put into the model as a member check puts it (putLtbCheck): the
// values the window and the reports read afterwards.
void checkLateralTorsional(Model& m, MomentSense sense = 0) {
  putLtbCheck(m, lateralTorsionalCheck(m, sense, m.MyEdLT, ltbValues(m)));
}

class SegmentRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::stabilityModel(&ui);
    test::setIPE330(*m);
    m->L = 5.7f;
    m->loadMode = kLoadModeEndForces;
    m->vippingCurveCase = 3;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// End forces 100 and -50 kNm, no restraints: one segment 0 - 50, psi =
// -0.5, C1 = 2.35; the larger end moment is the design moment.
TEST_F(SegmentRoad, EndForcesWithoutRestraints) {
  test::setLinearMy(*m, 100, -50);
  m->MyEdLT = -1;  // the analysis' value is replaced
  checkLateralTorsional(*m);
  ui.apply(ltbResultTexts(*m));
  EXPECT_DOUBLE_EQ(m->C1, 2.35);
  EXPECT_FLOAT_EQ(m->MyEdLT, 100);
  EXPECT_EQ(m->governingSegment, 0);
  EXPECT_EQ(m->segmentRangeText[0], "0 - L/1");
  EXPECT_FLOAT_EQ(m->lengthLT, 5.7f);
  EXPECT_NEAR(m->kc, 1 / std::sqrt(2.35), 1e-7);
  EXPECT_EQ(ui.text("vipping", "beampart"), " (0 - L/1)");
  EXPECT_EQ(ui.last("vipping", "beampart", Prop::Visible)->number, 0);
  EXPECT_EQ(ui.text("vipping", "ic1"), "2.350");
  EXPECT_EQ(ui.text("vipping", "ic2"), "N/A");
  EXPECT_EQ(ui.text("vipping", "ic3"), "N/A");
  // " 0.0" puts a blank before the resistance on this road.
  EXPECT_EQ(ui.text("vipping", "ombrd").substr(0, 1), " ");
}

// Worked example 2 of "Eurocodes - Design of steel buildings with worked
// examples" (Brussels 2014): IPE 400 in S355, segment of 3 m with end
// moments -93.7 and 114.3 kNm, published Mcr = 1778 kNm and lamda_LT =
// 0.51. psi = -93.7 / 114.3 = -0.820: C1 = 2.60 (the value at -0.75):
//   pi^2 E Iz / 3000^2 = 9.869604 x 210000 x 13.18e6 / 9e6 = 3 035 233 N
//   Iw/Iz + L^2 G It / (pi^2 E Iz) = 37177.54 + 13592.67 = 50770.21
//   Mcr = 2.60 x 3 035 233 x 225.322 = 1778.16 kNm (published 1778, 0.1 %)
//   lamda_LT = sqrt(1307e3 x 355 / 1778.16e6) = 0.51082
// 6.3.2.3, h/b = 2.22: curve c: Phi = 0.5 (1 + 0.49 x 0.11082 + 0.75 x
// 0.26094) = 0.62500, chi = 0.93764; kc = 1 / sqrt(2.6) = 0.62017,
// f = 1 - 0.5 x 0.37983 x (1 - 2 x 0.28918^2) = 0.84185, chi / f = 1.114
// -> 1. Mb,Rd = 1307e3 x 355 / 1e6 = 464.0 kNm.
TEST_F(SegmentRoad, PublishedSegmentWithEndMoments) {
  test::setIPE400(*m);
  m->L = 3;
  test::setLinearMy(*m, -93.7, 114.3);
  checkLateralTorsional(*m);
  ui.apply(ltbResultTexts(*m));
  EXPECT_DOUBLE_EQ(m->C1, 2.60);
  EXPECT_NEAR(m->Mcr / 1e6, 1778.16, 0.01);
  EXPECT_NEAR(m->Mcr / 1e6, 1778, 1778 * 0.001);
  EXPECT_NEAR(m->lamdaLt, 0.51082, 1e-5);
  EXPECT_NEAR(m->lamdaLt, 0.51, 0.01);
  EXPECT_NEAR(m->XLt, 0.93764, 1e-5);
  EXPECT_NEAR(m->fLT, 0.84185, 1e-5);
  EXPECT_DOUBLE_EQ(m->XLtmod, 1.0);
  EXPECT_FLOAT_EQ(m->MyEdLT, 114.3f);
  EXPECT_EQ(ui.text("vipping", "ombrd"), " 464.0 kNm");
}

// A uniform load with two restraints (n = 2, kL = 1.9 m): the middle
// segment (stations 17 to 33) has end moments 0.8976 x 100 = 89.76 kNm and
// its peak of 100 kNm at mid-span, the design moment (the end moment alone
// would check 10 % less). Its C1 and Mcr are those of its own diagram
// (SegmentByItsOwnDiagram holds them to a Ritz solution): nearly a uniform
// moment, C1 1.0146 by a Ritz solution of the load (sixteen terms each of
// v and phi), and far below the outer segments' (0 to 88.89 kNm at the
// restraint, a parabola rising to it: 1.558 for that moment, 1.573 for
// the 89.76 kNm of station 17 that the segment checks; straight between
// its end moments the tables gave 1.77).
TEST_F(SegmentRoad, RestrainedUniformLoadTakesThePeakInsideTheSegment) {
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = 2;
  test::setParabolicMy(*m, 100);
  checkLateralTorsional(*m);
  ui.apply(ltbResultTexts(*m));
  EXPECT_EQ(m->governingSegment, 1);
  EXPECT_FLOAT_EQ(m->MyEdLT, 100);
  EXPECT_NEAR(m->C1, 1.0146, 0.005);
  EXPECT_NEAR(m->segmentC1[0], 1.573, 0.01);
  EXPECT_FLOAT_EQ(m->lengthLT, 1.9f);
  EXPECT_EQ(m->segmentRangeText[1], "1L/3 - 2L/3");
  EXPECT_EQ(ui.text("vipping", "beampart"), "(1L/3 - 2L/3)");
  EXPECT_EQ(ui.last("vipping", "beampart", Prop::Visible)->number, 1);
}

// A point load at L/4 with one restraint at mid-span: in segment 0 - L/2
// the moment peaks at the load (0.1875 P, between stations 12 and 13:
// 0.18 P and 0.185 P) above both end moments (0 and 0.125 P): the segment
// checks 0.185 P, not 0.125 P, with C1 of its own diagram relative to it:
// a Ritz solution of the load itself (sixteen terms each of v and phi)
// gives 1.196 for 0.185 P (the tables' 1.77 of its end moments read
// 0.125 P).
TEST_F(SegmentRoad, PointLoadInsideASegment) {
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = 1;
  for (int j = 0; j <= 50; ++j) {
    const double x = j / 50.0;
    m->resultMy[j] = static_cast<float>(x <= 0.25 ? 0.75 * x * 100 : 0.25 * (1 - x) * 100);
  }
  checkLateralTorsional(*m);
  EXPECT_EQ(m->governingSegment, 0);
  EXPECT_FLOAT_EQ(m->MyEdLT, 18.5f);
  EXPECT_NEAR(m->segmentC1[0], 1.196, 0.01);
  EXPECT_EQ(m->segmentRangeText[0], "0 - L/2");
}

// Equal utilisations: the later segment governs; its range text has two
// blanks before the final L.
TEST_F(SegmentRoad, TieGoesToTheLaterSegment) {
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = 1;
  test::setParabolicMy(*m, 80);  // symmetric: both halves alike
  checkLateralTorsional(*m);
  ui.apply(ltbResultTexts(*m));
  EXPECT_EQ(m->governingSegment, 1);
  EXPECT_EQ(m->segmentRangeText[1], "1L/2 -  L");
  EXPECT_EQ(ui.text("vipping", "beampart"), "(1L/2 -  L)");
}

// No moment at all: every segment has IR = 0, the last one governs and
// MyEdLT = 0, so the member check leaves its row out.
TEST_F(SegmentRoad, NoMomentMakesTheLastSegmentGovern) {
  m->lateralRestraints = 3;
  test::setLinearMy(*m, 0, 0);
  checkLateralTorsional(*m);
  EXPECT_EQ(m->governingSegment, 3);
  EXPECT_FLOAT_EQ(m->MyEdLT, 0);
  EXPECT_DOUBLE_EQ(m->segmentC1[3], 1.77);  // psi = 0
  EXPECT_FLOAT_EQ(m->lengthLT, 5.7f / 4);
}

// A restraint count outside 0 to 6 (only a project file can bring one) is
// a failed calculation, not a write beyond the seven segment results.
TEST_F(SegmentRoad, RestraintCountOutsideTheListFails) {
  test::setLinearMy(*m, 100, 0);
  for (int16_t n : {-1, 7}) {
    m->lateralRestraints = n;
    EXPECT_THROW(lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)), CalcFailure) << n;
  }
}

// The factors shown afterwards are those of the governing segment, not of
// the last one computed. Moment 100 -> 0 with one restraint (kL = 2.85 m):
//   segment 0: 100 / 50, psi 0.5, C1 = 1.31, kc = 1 / sqrt(1.31) = 0.87370,
//     Mcr = 503.78 kNm, lamda 0.61252, chi 0.87848, f 0.94129,
//     chi,mod 0.93327, IR = 100 / (0.93327 x 189.0105) = 0.56690
//   segment 1: 50 / 0, psi 0, C1 = 1.77, Mcr = 680.68 kNm, IR = 0.26454
TEST_F(SegmentRoad, GoverningSegmentFactorsAreKept) {
  m->lateralRestraints = 1;
  test::setLinearMy(*m, 100, 0);
  checkLateralTorsional(*m);
  EXPECT_EQ(m->governingSegment, 0);
  EXPECT_NEAR(m->kc, 0.87370, 1e-5);
  EXPECT_NEAR(m->XLtmod, 0.93327, 1e-5);
  EXPECT_NEAR(m->fLT, 0.94129, 1e-5);
  EXPECT_NEAR(m->lamdaLt, 0.61252, 1e-5);
  EXPECT_NEAR(m->Mcr / 1e6, 503.780, 0.01);
  EXPECT_NEAR(m->McrCurrent / 1e6, 680.680, 0.01);  // the last segment's
  EXPECT_DOUBLE_EQ(m->C1, 1.31);
}

// Welded single-symmetric I, end moments 80 and -80 (psi = -1): each end
// compresses one flange. The segment takes the end of the sense checked,
// and C3 and zj of the same flange (C3 = -psi_f at psi = -1, k = 1; the
// family checks both senses):
//   + (top flange, case 2): psi_f = psif1 = 0.4, C3 = -0.4, zj2 = 120:
//     C3 zj = -48 mm, Mcr = A [sqrt(R + 48^2) - 48], My,Rd 420
//   - (bottom flange, case 1): psi_f = psif2 = -0.4, C3 = 0.4, zj1 = -100:
//     C3 zj = -40 mm, Mcr = A [sqrt(R + 40^2) - 40], My,Rd 300
// A = 2.60 pi^2 E 20e6 / 5700^2 = 3 317 208 N,
// R = 25000 + 5700^2 x 80769.2 x 0.8e6 / (pi^2 E 20e6) = 75645.00:
//   + Mcr = 3 317 208 x (279.1935 - 48) = 766.92 kNm
//   - Mcr = 3 317 208 x (277.9299 - 40) = 789.26 kNm
// Either flange compressed at the larger end lowers Mcr below that of the
// doubly symmetric A sqrt(R) = 912.35 kNm. (With zj of one flange and psi_f
// of the other, as before: C3 zj = +48, Mcr = 1085.37 kNm.)
TEST_F(SegmentRoad, SingleSymmetricIWithReversedMoments) {
  m->sectionType = section::ISingleSym;
  m->h = 500, m->b1 = 250, m->b2 = 150, m->Wy1 = 1.2e6f, m->Wy2 = 1.5e6f;
  m->Iz = 20e6f, m->Iw = 500e9f, m->Ix = 0.8e6f, m->fy = 355;
  m->zj1 = -100, m->zj2 = 120, m->psif1 = 0.4, m->psif2 = -0.4f;
  m->MyRd1GammaM1 = 300, m->MyRd2GammaM1 = 420;
  struct Case {
    double sense, MyEdLT, C3, MyRdLT, Mcr;
    const char* ic3;
  };
  for (const Case& c : {Case{1, 80, -0.4, 420, 766.92, "-0.400"},
                        Case{-1, -80, 0.4, 300, 789.26, "0.400"}}) {
    for (const double first : {80.0, -80.0}) {  // either end first
      SCOPED_TRACE(c.sense * 10 + first);
      test::setLinearMy(*m, first, -first);
      checkLateralTorsional(*m, static_cast<MomentSense>(c.sense));
      ui.apply(ltbResultTexts(*m));
      EXPECT_FLOAT_EQ(m->MyEdLT, c.MyEdLT);
      EXPECT_DOUBLE_EQ(m->C1, 2.60);
      EXPECT_NEAR(m->C3, c.C3, 1e-7);
      EXPECT_DOUBLE_EQ(m->MyRdLT, c.MyRdLT);
      EXPECT_EQ(ui.text("vipping", "ic3"), c.ic3);
      EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.02);
    }
  }
}

// The sense whose end moment is the smaller takes a critical moment of its
// own: the segment's diagram read from its own moment, with psi_f and zj of
// the flange it compresses (the single-symmetric I of the test above,
// A = C1 x 1 275 849 N, R = 75 645.00 mm2):
//   80 / -40, sense - (bottom flange, 40 kNm): psi = 80 / -40 = -2, held to
//     the tables' -1: C1 2.60, C3 = -psif2 = 0.4, zj1 = -100: C3 zj = -40
//     mm, Mcr = 2.60 x 1 275 849 x (277.9299 - 40) = 789.26 kNm, the
//     tie's; 80 / -0.1 gives the same Mcr for 0.1 kNm: a moment that
//     vanishes keeps its critical moment, and its ratio vanishes with it.
//   80 / -40, sense + (top flange, 80 kNm): psi = -0.5, C1 2.35, C3 = 1.3
//     - 1.2 x 0.4 = 0.82, zj2 = 120: C3 zj = 98.4 mm, Mcr = 2.35 x 1 275 849
//     x (sqrt(75 645 + 98.4^2) + 98.4) = 1170.84 kNm
// Either end first. (Before: the bottom flange's 40 kNm took 40 / 80 of
// the top flange's diagram's Mcr, with zj of the one's size and the
// other's sign; its 0.1 kNm, 0.1 / 80 of it.)
TEST_F(SegmentRoad, SingleSymmetricISmallerSenseTakesItsOwnCriticalMoment) {
  m->sectionType = section::ISingleSym;
  m->h = 500, m->b1 = 250, m->b2 = 150, m->Wy1 = 1.2e6f, m->Wy2 = 1.5e6f;
  m->Iz = 20e6f, m->Iw = 500e9f, m->Ix = 0.8e6f, m->fy = 355;
  m->zj1 = -100, m->zj2 = 120, m->psif1 = 0.4, m->psif2 = -0.4f;
  m->MyRd1GammaM1 = 300, m->MyRd2GammaM1 = 420;
  struct Case {
    double larger, smaller;
    int sense;
    double MyEdLT, C1, C3, Mcr;
  };
  for (const Case& c : {Case{80, -40, -1, -40, 2.60, 0.4, 789.26},
                        Case{80, -0.1, -1, -0.1, 2.60, 0.4, 789.26},
                        Case{80, -40, 1, 80, 2.35, 0.82, 1170.84}}) {
    for (const bool largerFirst : {true, false}) {
      SCOPED_TRACE(std::to_string(c.smaller) + (largerFirst ? " second" : " first") + " sense " +
                   std::to_string(c.sense));
      if (largerFirst) test::setLinearMy(*m, c.larger, c.smaller);
      else test::setLinearMy(*m, c.smaller, c.larger);
      checkLateralTorsional(*m, c.sense);
      EXPECT_FLOAT_EQ(m->MyEdLT, static_cast<float>(c.MyEdLT));
      EXPECT_NEAR(m->C1, c.C1, 1e-12);
      EXPECT_NEAR(m->C3, c.C3, 1e-6);
      EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.02);
    }
  }
}

// The whole member (member loads, no restraint) of a single-symmetric I
// whose diagram has both signs (40 at one end, -80 at the other) takes in
// each sense the C factors of the diagram (typed here: C1 1.5, C2 0, C3
// 0.5) with zj of the flange that sense compresses, whole:
//   +40, top flange (zj2 = 120): t = -C3 zj = -60 mm, Mcr = 1.5 x
//     1 275 849 x (sqrt(75 645 + 60^2) + 60) = 653.56 kNm
//   -80, bottom flange (zj1 = -100): t = 50 mm, Mcr = 1.5 x 1 275 849 x
//     (sqrt(75 645 + 50^2) - 50) = 439.30 kNm
// (Before: the smaller sense took 40 / 80 of the larger's, 219.65 kNm.)
TEST(WholeMember, SingleSymmetricIEachSenseTakesItsOwnCriticalMoment) {
  test::RecordingUi ui;
  auto m = test::stabilityModel(&ui);
  m->sectionType = section::ISingleSym;
  m->h = 500, m->b1 = 250, m->b2 = 150, m->Wy1 = 1.2e6f, m->Wy2 = 1.5e6f;
  m->Iz = 20e6f, m->Iw = 500e9f, m->Ix = 0.8e6f, m->fy = 355;
  m->zj1 = -100, m->zj2 = 120, m->psif1 = 0.4, m->psif2 = -0.4f;
  m->MyRd1GammaM1 = 300, m->MyRd2GammaM1 = 420;
  m->L = 5.7f;
  m->loadMode = kLoadModeMemberLoads;
  m->vippingCurveCase = 3;
  m->manualCFactors = 1;
  m->C1i = 1.5, m->C2i = 0, m->C3i = 0.5;
  m->loadLevel = 4, m->Za = 0, m->zs = 0;  // zg = Za - zs = 0
  test::setLinearMy(*m, 40, -80);
  struct Case {
    int sense;
    float MyEdLT;
    double Mcr;
  };
  for (const Case& c : {Case{1, 40, 653.56}, Case{-1, -80, 439.30}}) {
    SCOPED_TRACE(c.sense);
    m->MyEdLT = c.MyEdLT;  // the moment of the sense, as the member check sets it
    checkLateralTorsional(*m, c.sense);
    EXPECT_DOUBLE_EQ(m->C1, 1.5);
    EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.02);
    EXPECT_DOUBLE_EQ(m->MyRdLT, c.sense > 0 ? 420 : 300);
  }
}

// Whole-member road display: "0.0" without a blank, the load distance with
// "#0", C2 shown, the segment label hidden.
TEST(WholeMember, ShowsItsFactors) {
  test::RecordingUi ui;
  auto m = test::sx001aBeam(&ui);
  m->governingSegment = 4;  // not this road's to write
  checkLateralTorsional(*m);
  ui.apply(ltbResultTexts(*m));
  EXPECT_EQ(m->governingSegment, 4);
  EXPECT_DOUBLE_EQ(m->Mcr, m->mcrSegment[0]);
  EXPECT_EQ(ui.text("vipping", "iza"), "165");
  EXPECT_EQ(ui.text("vipping", "ic1"), "1.120");
  EXPECT_EQ(ui.text("vipping", "ic2"), "0.450");
  EXPECT_EQ(ui.text("vipping", "ic3"), "N/A");
  EXPECT_EQ(ui.last("vipping", "beampart", Prop::Visible)->number, 0);
  EXPECT_NE(ui.text("vipping", "ombrd").substr(0, 1), " ");
}

// The recalculation treats a raised divide-by-zero, invalid or overflow
// flag as a failed calculation: a sound member must raise none, on either
// road, for an I section and a welded single-symmetric I (a failure here
// would show the error text for a member that is fine).
TEST(StabilityKernel, RaisesNoFloatingPointFlagsForASoundMember) {
  for (int16_t restraints : {0, 3}) {
    for (int16_t type : {section::IPE, section::ISingleSym}) {
      auto m = test::sx001aBeam();
      m->sectionType = type;
      m->b1 = 160, m->b2 = 160, m->Wy1 = m->Wy2 = m->Wy;
      m->zs = 0, m->zj1 = 0, m->zj2 = 0, m->ezel = 165;
      m->MyRd1GammaM1 = m->MyRd2GammaM1 = m->MyRdGammaM1;
      m->lateralRestraints = restraints;
      m->sectionClassN = 1, m->NcRdGammaM1 = 1471.1, m->NEd = 200;
      m->bucklingLengthFactorY = 1.0f, m->bucklingLengthFactorZ = 0.001f;
      std::feclearexcept(FE_ALL_EXCEPT);
      // What the member check of an I section computes of them.
      lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m));
      flexuralBuckling(*m);
      EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0)
          << "type " << type << ", " << restraints << " restraints";
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
