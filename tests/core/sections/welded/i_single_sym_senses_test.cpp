// The welded single-symmetric I in its two senses of My through the whole
// recalculation (EN 1993-1-1 6.3.2, 6.3.3): hogging compresses the bottom
// flange, sagging the top one, so that the class, My,Rd, Mcr and chi_LT
// differ with the sense. Each sense takes a critical moment of its own
// (zj of its flange, the C factors of the diagram read from its own
// largest moment); (6.61) and (6.62) are written for each segment between
// the lateral restraints with that segment's moment of the sense and its
// own chi_LT; the larger ratio governs. A sense whose moment is negligible
// adds about nothing.
//
// The girder of all cases: h 942, top flange 395 x 24.3, bottom flange
// 191 x 9.2, web 8.8, S460 (tmax 24.3: fy 460, eps 0.71478), L = 7.85 m,
// end forces, gamma M0 = gamma M1 = 1, kLT 1, lamda_LT,0 0.4, beta 0.75,
// chi_LT,mod by 6.3.2.3, curve d (welded, h / b2 = 4.93 and h / b1 =
// 2.38 both above 2: alpha_LT 0.76). E 210 000, G = E / 2.6.
//   A = 19 350.5 mm2, centroid 653.132 above the underside, Iy =
//   2.31207e9, Iz = 1.30194e8, It = 2.14522e6 mm4, Iw = 4.38553e12 mm6,
//   Welyt = 8 003 923 mm3; psi_f = 0.91790 (top), zj = +339.72 mm (top
//   compressed), -424.65 mm (bottom compressed); the shear centre zs =
//   238.74 mm above the centroid.
//   Mcr = C1 pi^2 E Iz / kL^2 [sqrt(Iw / Iz + kL^2 G It / (pi^2 E Iz) +
//   t^2) - t] with t = -C3 zj (the three-factor formula of
//   checks/critical_moment.cpp, C2 zg = 0 under end moments).
//   Hogging, bottom flange compressed: class 4 (web), Weff,y = 2 853 267
//   mm3, My,Rd = 1312.50 kNm. Sagging: class 3 (top outstand), My,Rd =
//   Wel,min fy = 1628.39 kNm, lamda_LT with Welyt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/sections/welded/single_sym_fixture.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> girder() {
  return test::endForceMember(942, 395, 191, 8.8f, 24.3f, 9.2f, 12, 7.85f);  // S460N/NL
}

// No row of the run shows a ratio of 999.99 (a chi_LT that vanished) or a
// chi_LT printed as 0.0000x.
void expectNoVanishedChi(const Model& m) {
  const std::string rows = test::shownRows(m);
  EXPECT_EQ(rows.find("999.99"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("(0.0000"), std::string::npos) << rows;
}

// End moments -400 / My2 (no axial force, no restraint). Hogging governs:
// segment 0 - L, psi = My2 / -400:
//   My2 0: psi 0, C1 1.77, C3 = 1 (psi_f of the bottom flange < 0), t =
//   424.65: Mcr = 1.77 x 4 378 961 x (503.57 - 424.65) = 611.68 kNm,
//   lamda_LT = sqrt(2 853 267 x 460 / 611.68e6) = 1.46484, Phi = 0.5 (1
//   + 0.76 x 1.06484 + 0.75 x 2.14576) = 1.70882, chi_LT = 0.35028; kc =
//   1 / sqrt(1.77) = 0.75165, f = 1 - 0.5 x 0.24835 x (1 - 2 x 0.66484^2)
//   = 0.98560, chi_LT,mod = 0.35540: 400 / (0.35540 x 1312.50) = 0.85753
//   My2 -0.1: psi +0.00025, C1 = 1.77 - 0.25 x 0.001 = 1.76975, Mcr
//   611.59, chi_LT,mod 0.35535: 0.85764
//   My2 +0.1: psi -0.00025, C1 = 1.77 + 0.29 x 0.001 = 1.77029, Mcr
//   611.78, chi_LT,mod 0.35545: 0.85739
// With +0.1 the sagging sense has 0.1 kNm at x = L, the top flange
// compressed: psi = -400 / 0.1, held to -1: C1 2.60, C3 = -psi_f =
// -0.91790, t = 311.83, Mcr = 1150.78 kNm, lamda_LT = sqrt(8 003 923 x 460
// / 1150.78e6) = 1.78869, chi_LT 0.26122 (f = 1): 0.1 / (0.26122 x
// 1628.39) = 0.00024. (Before: that Mcr as the share 0.1 / 400 of the
// hogging diagram's, 0.18 kNm: "0.1/(0.00005*1628.4)" = 1.23.)
TEST(ISingleSymSenses, ANegligibleMomentOfOneSenseAddsNothing) {
  auto m = girder();
  struct Case {
    float My2;
    double ratio, Mcr, chi;
  };
  for (const Case& c : {Case{0, 0.85753, 611.68, 0.35540}, Case{-0.1f, 0.85764, 611.59, 0.35535},
                        Case{0.1f, 0.85739, 611.78, 0.35545}}) {
    SCOPED_TRACE(c.My2);
    test::endMoments(*m, 0, -400, c.My2);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 5e-5);
    EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.01);
    EXPECT_NEAR(m->XLtmod, c.chi, 5e-5);
    EXPECT_DOUBLE_EQ(m->MyEdMember, -400);
    EXPECT_EQ(m->bucklingRow3Text[2], "400.0/(0.355*1312.5) = ");
    EXPECT_EQ(m->bucklingRow3Text[3], "0.86");
    expectNoVanishedChi(*m);
  }
}

// One lateral restraint (two segments of 3.925 m), N = 300 kN, My 400 /
// My2, Vz = (400 - My2) / 7.85 (101.9 kN at -399.9). Both senses are class
// 4 under N with their moment: the effective section in compression (the
// web alone class 4: lamda_p = (899.7 / 8.8) / (28.4 x 0.71478 x 2) =
// 2.5183, rho = (2.5183 - 0.22) / 2.5183^2 = 0.36240, 573.65 mm of it lost
// about its middle, 463.45 mm above the underside) has Aeff = 14 302.4
// mm2 and its centroid eN = 5048.1 x 189.68 / 14 302.4 = 66.949 mm
// higher: dMy = -300 x 0.066949 = -20.085 kNm along the member (Table
// 6.7), hogging.
// Hogging governs: the diagram My + dMy, 379.915 at x = 0, 200 + My2 / 2
// - 20.085 at L/2 and My2 - 20.085 at L; its segment 1, L/2 - L:
//   My2 -400: psi = -20.085 / -420.085 = 0.04781, C1 = 1.77 - 0.25 x
//   0.19125 = 1.72219, C3 = 1, kL = 3925 mm: Mcr = 1464.11 kNm;
//   lamda_LT = sqrt(2 853 267 x 460 / 1464.11e6) = 0.94681, chi_LT
//   0.59168, f 0.88613, chi_LT,mod 0.66771
//   My2 -399.9: psi 0.04770, C1 1.72230, Mcr 1464.20, chi_LT,mod 0.66774
// The axial terms: Ncr,z = 4378.96 kN (L = 7.85 m), NcrT = (G It + pi^2 E
// Iw / 3925^2) / i0^2 = 4166.20 kN (i0^2 = 119 484 + 6 728.2 + 238.74^2 =
// 183 208 mm2), Ncr,TF = 2740.39 kN (beta 0.68891): over Aeff fy =
// 6579.1 kN lamda_TF 1.54945, chi 0.29903 (c): Nb,TF,Rd = 1967.38 kN;
// lamda_y 0.29087, chi_y 0.96745 (b): Nb,y,Rd = 6364.93; lamda_z 1.22574,
// chi_z 0.42167 (c): Nb,z,Rd = 2774.22 kN.
// Annex B (class 4): Cmy = CmLT = 0.6 + 0.4 psi held to 0.4 (psi =
// 379.915 / -420.085): 0.4; kyy = 0.4 (1 + 0.6 x 0.29087 x 0.04713) =
// 0.40329; kzy = max(1 - 0.05 x 1.22574 / 0.15 x 0.10814, 1 - 0.05 / 0.15
// x 0.10814) = 0.96395.
//   (6.62) -400: 300 / 1967.38 + 0.96395 x 420.085 / (0.66771 x 1312.5) =
//   0.15249 + 0.46207 = 0.61456; -399.9: 419.985 with 0.66774: 0.61443
// Annex A (class 4): aLT = 1 - It / Iy = 0.999072; Cmy,0 = 0.79 + 0.21
// psi + 0.36 (psi - 0.33) N / Ncr,y = 0.59837 (psi -0.90438); Mcr,0 of
// the uniform moment over 3925 mm with zj -424.65: 850.14 kNm, lamda0 =
// sqrt(1312.5 / 850.14) = 1.2425 above 0.2 sqrt(C1) [(1 - N/Ncr,z)(1 -
// N/Ncr,TF)]^0.25 = 0.2505; eps_y = 420.085e3 x 19 350.5 / (300 x 2 853
// 267) = 9.4965: Cmy = 0.59837 + 0.40163 x 0.75483 = 0.90153, CmLT =
// max(1, 0.90153^2 x 0.999072 / sqrt(0.93149 x 0.92799)) = 1; mu_z =
// 0.93149 / (1 - 0.42167 x 0.06851) = 0.95920: kzy = 0.90153 / (1 -
// 0.003858) x 0.95920 = 0.86810 (class 4: Cmy CmLT mu_z / (1 - N/Ncr,y)).
//   (6.62) -400: 0.15249 + 0.86810 x 0.47935 = 0.56861; -399.9: 0.56848
// The sagging sense at -399.9 has 0.05 kNm at x = L/2 in segment 1 as well:
// before, that segment's Mcr was the share 0.05 / 399.9 of the hogging
// diagram's (0.23 kNm) and (6.61), (6.62) took the member's 400 kNm with
// its chi_LT 0.00006: 999.99 and bucklingIRMax 3810.8.
TEST(ISingleSymSenses, EachSegmentTakesItsOwnMomentAndChiLt) {
  auto m = girder();
  m->lateralRestraints = 1;
  struct Case {
    int16_t method;
    float My2;
    double ratio;
    const char* numbers;
  };
  for (const Case& c :
       {Case{2, -400, 0.61456, "300.0/1967.4+0.96*(400.0+20.1)/(0.67*1312.5)"},
        Case{2, -399.9f, 0.61443, "300.0/1967.4+0.96*(399.9+20.1)/(0.67*1312.5)"},
        Case{1, -400, 0.56861, "300.0/1967.4+0.87*(400.0+20.1)/(0.67*1312.5)"},
        Case{1, -399.9f, 0.56848, "300.0/1967.4+0.87*(399.9+20.1)/(0.67*1312.5)"}}) {
    SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.My2));
    m->interactionMethod = c.method;
    test::endMoments(*m, 300, 400, c.My2);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_NEAR(m->eNy, 66.949, 1e-3);
    EXPECT_NEAR(m->NbTRd, 1967.38, 0.02);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 5e-5);
    EXPECT_NEAR(m->kzy, c.method == 2 ? 0.96395 : 0.86810, 5e-5);
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
    EXPECT_EQ(m->bucklingRow2Text[2], c.numbers);
    expectNoVanishedChi(*m);
  }
}

// Three lateral restraints (segments of 1962.5 mm; stations 0, 12, 25,
// 38, 50), N = 300 kN, My -400 / 0, Annex B. Hogging, the shifted diagram
// M(j) = -400 (1 - j / 50) - 20.085; each segment its own (6.62):
//   segment  M        psi      C1       Mcr      chi_LT,mod  (6.62)
//   0        -420.085 0.77147  1.12797  3210.98  0.82841     0.49779
//   1        -324.085 0.67910  1.18821  3382.46  0.85104     0.40298
//   2        -220.085 0.52745  1.29133  3676.00  0.88668     0.30343
//   3        -116.085 0.17302  1.59698  4546.09  0.97317     0.20664
// with NcrT over 1962.5 mm = 13 827.6 kN, Ncr,TF = 3901.80 kN, lamda_TF
// 1.29853, chi 0.38944: Nb,TF,Rd = 2562.17 kN; Cmy = CmLT = 0.6 + 0.4 x
// (-20.085 / -420.085) = 0.61912: kzy = max(1 - 0.05 x 1.22574 / 0.36912
// x 0.10814, 1 - 0.05 / 0.36912 x 0.10814) = 0.98535; e.g. segment 0:
// 300 / 2562.17 + 0.98535 x 420.085 / (0.82841 x 1312.5) = 0.11709 +
// 0.38070 = 0.49779. Segment 0 governs.
TEST(ISingleSymSenses, SeveralRestraintsCheckEachSegmentWithItsOwnValues) {
  auto m = girder();
  m->lateralRestraints = 3;
  test::endMoments(*m, 300, -400, 0);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->NbTRd, 2562.17, 0.02);
  EXPECT_NEAR(m->kzy, 0.98535, 5e-5);
  EXPECT_NEAR(m->bucklingIRMax, 0.49779, 5e-5);
  EXPECT_EQ(m->bucklingRow2Text[2], "300.0/2562.2+0.99*(400.0+20.1)/(0.83*1312.5)");
  // The row of bending alone, segment 0 of the load diagram: -400 /
  // -304 (psi 0.76, C1 1.1344): the first quarter.
  EXPECT_EQ(m->governingSegment, 0);
  EXPECT_EQ(m->bucklingRow3Text[4].substr(m->bucklingRow3Text[4].find('(')),
            "(0 - L/4;  (Ch 6.3.2))");
}

// The same member under Annex A, whose factors differ from segment to
// segment (Mcr,0 and C1 of the segment, its chi_LT): segment 0 governs and
// runs first, the others after it. The factors left are segment 0's, kept
// from its run: those of the member turned end for end (My 0 / -400),
// where segment 0's moment lies in the last segment, checked last.
TEST(ISingleSymSenses, TheGoverningSegmentLeavesItsOwnFactors) {
  auto m = girder();
  auto turned = girder();
  for (Model* g : {m.get(), turned.get()}) {
    g->lateralRestraints = 3;
    g->interactionMethod = 1;
  }
  test::endMoments(*m, 300, -400, 0);
  test::endMoments(*turned, 300, 0, -400);
  recalculate(*m);
  recalculate(*turned);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(turned->calcErrorText, "");
  EXPECT_EQ(m->bucklingRow1Text[2], turned->bucklingRow1Text[2]);
  EXPECT_EQ(m->bucklingRow2Text[2], turned->bucklingRow2Text[2]);
  // The factors (6.61) and (6.62) read, and Annex A's terms behind them.
  EXPECT_DOUBLE_EQ(m->kyy, turned->kyy);
  EXPECT_DOUBLE_EQ(m->kzy, turned->kzy);
  EXPECT_DOUBLE_EQ(m->Cmy, turned->Cmy);
  EXPECT_FLOAT_EQ(m->CmLt, turned->CmLt);
  EXPECT_DOUBLE_EQ(m->Mcr0, turned->Mcr0);
  EXPECT_FLOAT_EQ(m->lamda0, turned->lamda0);
  EXPECT_DOUBLE_EQ(m->Cyy, turned->Cyy);
  EXPECT_DOUBLE_EQ(m->Czy, turned->Czy);
  EXPECT_DOUBLE_EQ(m->bLt, turned->bLt);
  EXPECT_DOUBLE_EQ(m->dLt, turned->dLt);
}

// Nudging the small end moment through 0 (-0.1, 0, +0.1 kNm), or a tie of
// the end moments through its balance, changes the member by 0.1 kNm in
// 400: its moments by 0.025 %, psi by 0.00025 and C1 by at most 0.0003,
// which moves a ratio by well under 0.002. A sense borrowed from another
// (a share of its Mcr, the member's moment with another segment's chi_LT)
// moved them by 0.38 to 3810 here. Rows with two decimals may turn over
// one digit. Annex A and B, with and without an axial force, with 0, 1 and
// 3 lateral restraints.
TEST(ISingleSymSenses, NudgingTheSmallMomentThroughZeroMovesNoRatio) {
  struct Case {
    const char* name;
    int16_t restraints;
    float N;
    int16_t method;
    float My1, My2;  // My2 is nudged
  };
  const Case cases[] = {
      {"hogging", 0, 0, 2, -400, 0},
      {"hogging, N, Annex A", 0, 300, 1, -400, 0},
      {"hogging, N, Annex B", 0, 300, 2, -400, 0},
      {"sagging, N, Annex B", 0, 300, 2, 400, 0},
      {"sagging, Annex A", 0, 0, 1, 400, 0},
      {"one restraint, tie, N, Annex B", 1, 300, 2, 400, -400},
      {"one restraint, tie, N, Annex A", 1, 300, 1, 400, -400},
      {"one restraint, hogging, N", 1, 300, 2, -400, 0},
      {"three restraints, hogging, N, Annex B", 3, 300, 2, -400, 0},
      {"three restraints, sagging, N, Annex A", 3, 300, 1, 400, 0},
      {"three restraints, tie, Annex B", 3, 0, 2, -400, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = girder();
    m->lateralRestraints = c.restraints;
    m->interactionMethod = c.method;
    test::endMoments(*m, c.N, c.My1, c.My2);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    const double buckling = m->bucklingIRMax, section = m->sectionIRMax;
    const std::vector<test::ShownRatio> base = test::shownRatios(*m);
    ASSERT_FALSE(base.empty());
    for (const float nudge : {-0.1f, 0.1f}) {
      SCOPED_TRACE(nudge);
      test::endMoments(*m, c.N, c.My1, c.My2 + nudge);
      recalculate(*m);
      ASSERT_EQ(m->calcErrorText, "");
      EXPECT_NEAR(m->bucklingIRMax, buckling, 2e-3) << test::shownRows(*m);
      EXPECT_NEAR(m->sectionIRMax, section, 2e-3);
      const std::vector<test::ShownRatio> now = test::shownRatios(*m);
      ASSERT_EQ(now.size(), base.size()) << test::shownRows(*m);
      for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].row, base[i].row);
        EXPECT_NEAR(now[i].ratio, base[i].ratio, now[i].exact ? 2e-3 : 0.0101)
            << now[i].row << "\n" << test::shownRows(*m);
      }
      expectNoVanishedChi(*m);
      EXPECT_EQ(test::sanityFaults(*m), "");
    }
  }
}

// Each row shows the larger of its two senses' ratios. A girder 1154.4
// deep (flanges 466.4 x 23.6 and 418.3 x 15.8, web 19.2), 0.64 m long
// (chi_LT = 1 in both senses), Mz -146.3 beside My -199.8 / +199.9: the
// row of 6.3.2 is My,Ed / My,Rd of the sense with the larger ratio, the
// hogging 199.8 over the smaller hogging resistance, not the sagging
// sense of the larger moment that (6.62) may favour. Each sense's ratio
// is read from a run with a uniform moment of that sense alone.
TEST(ISingleSymSenses, EachRowShowsTheLargerOfItsSenses) {
  auto started = test::startedModel();
  const auto ltbRow = [&](float My1, float My2) {
    test::MemberSpec s{{22, 0, "welded I single sym"}, 0,
                       {1154.4, 466.4, 418.3, 19.2, 23.6, 15.8, 0, 0}, 15, 0.64f, 1, 0, 2, 0, 0,
                       0, {My1, My2}, {-146.3f, -146.3f}, {0, 0}, {624.7f, 624.7f}, 0, 0};
    Model m = *started;
    s.applyTo(m);
    recalculate(m);
    EXPECT_EQ(m.calcErrorText, "");
    for (const test::ShownRatio& r : test::shownRatios(m))
      if (r.row == "buckling 3") return r.ratio;
    ADD_FAILURE() << "no row of 6.3.2\n" << test::shownRows(m);
    return 0.0;
  };
  const double hogging = ltbRow(-199.8f, -199.8f), sagging = ltbRow(199.9f, 199.9f);
  ASSERT_GT(hogging, sagging + 0.01);
  EXPECT_NEAR(ltbRow(-199.8f, 199.9f), std::max(hogging, sagging), 0.0051);
  EXPECT_NEAR(ltbRow(199.9f, -199.8f), std::max(hogging, sagging), 0.0051);
}

// Sagging: +400 kNm at x = 0, -0.1 kNm at x = L, with N = 300 kN. Both
// senses are checked, the sagging one first; it governs. What the member
// check leaves is that sense's, kept from its run, not the values of the
// hogging sense that ran after it: MyEdMember +400 (the hogging sense's
// -0.1), the sagging diagram's C1 with psi = -0.1 / 400 = -0.00025,
// 1.77 + 0.29 x 0.001 = 1.77029, "1.770" in the window (the hogging
// sense's diagram, psi = 400 / -0.1 held to -1, has C1 2.60, "2.600"),
// and the rows, Mcr, chi_LT and the interaction factors of the member
// with My2 = 0, which runs in the sagging sense alone, within what psi
// moves: C1 by 0.016 %, Cmy = 0.6 + 0.4 psi by 0.017 %.
TEST(ISingleSymSenses, TheGoverningSenseLeavesItsOwnValues) {
  test::RecordingUi ui;
  ui.loadedWindows.insert("vipping");
  auto m = test::endForceMember(942, 395, 191, 8.8f, 24.3f, 9.2f, 12, 7.85f, &ui);
  auto alone = girder();
  test::endMoments(*m, 300, 400, -0.1f);
  test::endMoments(*alone, 300, 400, 0);
  recalculate(*m);
  recalculate(*alone);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(alone->calcErrorText, "");
  EXPECT_DOUBLE_EQ(m->MyEdMember, 400);
  EXPECT_NEAR(m->C1, 1.77029, 1e-5);
  EXPECT_EQ(ui.text("vipping", "ic1"), "1.770");
  EXPECT_NEAR(m->Mcr, alone->Mcr, 2e-4 * alone->Mcr);
  EXPECT_NEAR(m->XLtmod, alone->XLtmod, 1e-4);
  EXPECT_NEAR(m->kyy, alone->kyy, 2e-4);
  EXPECT_NEAR(m->kzy, alone->kzy, 2e-4);
  EXPECT_NEAR(m->bucklingIRMax, alone->bucklingIRMax, 2e-4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m->bucklingRow1Text[i], alone->bucklingRow1Text[i]) << i;
    EXPECT_EQ(m->bucklingRow3Text[i], alone->bucklingRow3Text[i]) << i;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
