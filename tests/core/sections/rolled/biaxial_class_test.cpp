// The class of an I section under axial force with bending about both axes
// (EN 1993-1-1 5.5.2(6), Table 5.2): the web of a doubly symmetric I lies
// on the z axis, so Mz puts no elastic stress at its mid-plane; it
// carries N + My where My governs the plastic distribution, and is wholly
// compressed by N where Mz governs it. The flanges carry N + My with the
// gradient of Mz across their width. A negligible Mz therefore leaves the
// class of N + My, a negligible My that of N + Mz.
//
// The beam-column with biaxial bending of the ECCS TC8 worked examples
// (Rules for member stability in EN 1993-1-1): IPE 500, S235, L = 3.75 m,
// pinned, buckling lengths L, lateral-torsional buckling with kLT = 1 and
// no restraints, end forces, NEd = 500 kN, My = 200 kNm at both ends.
// Published: class 1, Mcr,0 = 899.4 kNm, lamda_0 = 0.757, unity check
// 0.872 by Annex A. gamma M0 = gamma M1 = 1.
//
// Section from the dimensions (EN 10365: h 500, b 200, tw 10.2, tf 16,
// r 21; four root fillets of (1 - pi/4) r^2 = 94.64 mm2 each):
//   A = 2 x 200 x 16 + 468 x 10.2 + (4 - pi) 21^2 = 11 552.16 mm2,
//   Npl = 2714.76 kN
//   Iy = 481.985e6, Iz = 21.4169e6 mm4; Wel,y = 1 927 941, Wpl,y =
//   2 194 118, Wel,z = 214 169, Wpl,z = 335 879 mm3: Mpl,y,Rd = 515.618,
//   Mpl,z,Rd = 78.932 kNm
//   It = 2/3 (200 - 0.63 x 16) 16^3 + 468 x 10.2^3 / 3 + junctions =
//   892 871 mm4; Iw = tf b^3 (h - tf)^2 / 24 = 1249.37e9 mm6
// Classes: web d = 426, d / tw = 41.765, under N + My
//   alpha = 0.5 (1 + 500 000 / (426 x 10.2 x 235)) = 0.74483, class 1
//   limit 396 / (13 alpha - 1) = 45.62 >= 41.765: class 1 (uniformly
//   compressed, as under N + Mz alone, it would be class 3: 38 < 41.765 <
//   42); flanges c / tf = 73.9 / 16 = 4.62 < 9: class 1. So the section is
//   class 1 under N + My + Mz.
// Member (E = 210 000, G = E / 2.6):
//   Ncr,y = 71 037.9 kN, lamda_y = 0.19549, chi_y = 1 (curve a);
//   Ncr,z = 3156.55 kN, lamda_z = 0.92738, chi_z = 0.64356 (curve b);
//   Ncr,T = (G It + pi^2 E Iw / L^2) / i0^2 = 5880.59 kN
//   Mcr,0 = pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)) =
//   899.379 kNm; lamda_0 = sqrt(Wpl,y fy / Mcr,0) = 0.75717 (with Wel,y of
//   class 3: 0.70981)
//   lateral-torsional buckling by 6.3.2.3 (rolled, h / b = 2.5 > 2: curve c,
//   alpha_LT 0.49, lamda_LT,0 0.4, beta 0.75), uniform My: C1 = 1, kc = 1,
//   Mcr = Mcr,0, lamda_LT = 0.75717, Phi = 0.80248, chi_LT = 0.79044
//   row 3: 200 / (0.79044 x 515.618) = 0.49072
// Annex A (class 1): aLT = 1 - It / Iy = 0.998148, eps_y = My A / (N Wel,y)
//   = 2.39679; lamda_0,lim = 0.2 ((1 - N / Ncr,z)(1 - N / Ncr,T))^0.25 =
//   0.18735 < lamda_0: Cmy,0 = 1 + 0.36 x 0.67 x N / Ncr,y = 1.001698, Cmy
//   = 1.000667, CmLT = Cmy^2 aLT / sqrt((1 - N / Ncr,z)(1 - N / Ncr,T)) =
//   1.138982; mu_y = 1, mu_z = 0.937130; w_y = 1.13806, w_z = 1.5 (capped);
//   n_pl = 0.184179, lamda_max = lamda_z
// - Mz = 12.5 kNm at both ends: Cmz,0 = 1 + 0.36 x 0.67 x N / Ncr,z =
//   1.038206; bLT = 0.022235, Cyy = 0.983802; cLT = 0.488919, Cyz =
//   0.782333; dLT = 0.134657, Czy = 0.871678; eLT = 0.750365, Czz =
//   0.925830; kyy = 1.166719, kyz = 1.086177, kzy = 0.644920, kzz = 1.248668
//   (6.61) 500 / 2714.76 + 1.166719 x 200 / (0.79044 x 515.618) + 1.086177
//   x 12.5 / 78.932 = 0.18418 + 0.57253 + 0.17201 = 0.92872
//   (6.62) 500 / (0.64356 x 2714.76) + 0.644920 x 0.49072 + 1.248668 x
//   0.15836 = 0.28619 + 0.31647 + 0.19774 = 0.80041
// - Mz = 12.5 kNm at x = 0 falling to 0 at x = L (psi_z = 0): Cmz = Cmz,0 =
//   0.79 - 0.36 x 0.33 x N / Ncr,z = 0.771182; Cyz = 0.852881, Czy =
//   0.865241, Czz = 1.010659; kyz = 0.740077, kzy = 0.649719, kzz =
//   0.849663: (6.61) 0.87391, (6.62) 0.73958. The published 0.872 comes
//   within 0.2 % of this moment distribution; with Mz uniform the program
//   gives 0.929 above.
// Section at the points (class 1): My / Mpl,y = 200 / 515.618 = 0.38788,
//   Mz / Mpl,z = 12.5 / 78.932 = 0.15836; N <= 0.25 Npl and <= 0.5 hw tw fy
//   = 560.9 kN: MN,y,Rd = Mpl,y,Rd (6.33, 6.34); n = 0.184 < a = 0.446:
//   MN,z,Rd = Mpl,z,Rd; (6.41) 0.38788^2 + 0.15836 = 0.30881. Row 2 is
//   200 / 515.6 = 0.38788.
// Before, the web under N + Mz made the section class 3: lamda_0 0.710,
// (6.61) 1.15, the section row 0.184 + 200 / 453.1 + 12.5 / 50.3 = 0.874.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/load_consistency.h"
#include "checks/result_row.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "run/recalculate.h"
#include "support/point_order.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS275 = 2, kS355 = 5;
constexpr int16_t kRowIPE500 = 15, kRowIPE600 = 17;

// The member of the example with Mz from MzStart at x = 0 to MzEnd at x = L.
void setEccsMember(Model& m, float MzStart, float MzEnd) {
  m.sectionType = section::IPE;
  m.rowIPE = kRowIPE500;
  m.steelGrade = kS235;
  m.E = 210000;
  m.L = 3.75f;
  m.supportCase = support::PinnedPinned;
  m.bucklingLengthFactorY = m.bucklingLengthFactorZ = 1;
  m.useVipping = 1;
  m.kLT = 1.0f;
  m.lateralRestraints = 0;
  m.manualCFactors = 0;
  m.alternativeC1 = 0;
  m.vippingCurveCase = 3;
  m.lamdaLT0Rolled = 0.4f;
  m.betaRolled = 0.75;
  m.interactionMethod = 1;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 500;
  m.MyEndforce[1] = m.MyEndforce[2] = 200;
  m.MzEndforce[1] = MzStart;
  m.MzEndforce[2] = MzEnd;
  m.VzEndforce[1] = m.VzEndforce[2] = 0;
  // Vy of the Mz gradient.
  m.VyEndforce[1] = m.VyEndforce[2] = (MzStart - MzEnd) / 3.75f;
}

std::unique_ptr<Model> eccsMember(float MzStart, float MzEnd) {
  auto m = test::designModel();
  setEccsMember(*m, MzStart, MzEnd);
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

TEST(BiaxialClass, PublishedBeamColumnIsClass1) {
  auto m = eccsMember(12.5f, 12.5f);
  // Published values, within 1 %.
  EXPECT_NEAR(m->Mcr0 / 1e6, 899.4, 0.01 * 899.4);
  EXPECT_NEAR(m->lamda0, 0.757, 0.01 * 0.757);
  // The hand values of the program's own distribution.
  EXPECT_NEAR(m->Mcr0 / 1e6, 899.379, 0.05);
  EXPECT_NEAR(m->lamda0, 0.75717, 2e-4);
  EXPECT_NEAR(m->XLtmod, 0.79044, 2e-4);
  // Class 1 of the member's combination: the plastic forms of Table A.1
  // and My,Rk = Wpl,y fy.
  EXPECT_NEAR(m->kyy, 1.166719, 3e-4);
  EXPECT_NEAR(m->kyz, 1.086177, 3e-4);
  EXPECT_NEAR(m->kzy, 0.644920, 3e-4);
  EXPECT_NEAR(m->kzz, 1.248668, 3e-4);
  EXPECT_EQ(m->bucklingRow1Text[1],
            "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) +kyz*Mz,Ed/Mz,Rd ");
  EXPECT_EQ(m->bucklingRow1Text[2], "500.0/2714.8+1.17*200.0/(0.79*515.6)+1.09*12.5/78.9");
  EXPECT_EQ(m->bucklingRow1Text[3], "0.93");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.80");
  EXPECT_EQ(m->bucklingRow3Text[2], "200.0/(0.79*515.6) = ");
  EXPECT_EQ(m->bucklingRow1Color, kColorGreen);
  EXPECT_NEAR(m->bucklingIRMax, 0.92872, 5e-4);
  // The section at the points: class 1, the plastic forms.
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "200.0/515.6 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.38788, 2e-5);
  EXPECT_NEAR(m->sectionIRMax, 0.38788, 2e-5);
}

TEST(BiaxialClass, PublishedMomentDistribution) {
  auto m = eccsMember(12.5f, 0);
  EXPECT_NEAR(m->Cmz, 0.771182, 2e-5);
  EXPECT_NEAR(m->kyz, 0.740077, 3e-4);
  EXPECT_NEAR(m->kzz, 0.849663, 3e-4);
  EXPECT_EQ(m->bucklingRow1Text[3], "0.87");
  EXPECT_NEAR(m->bucklingIRMax, 0.87391, 5e-4);
  EXPECT_NEAR(m->bucklingIRMax, 0.872, 0.01 * 0.872);  // published
}

// No class jump from a moment nobody would notice: My alone, Mz = 0.1 kNm
// and the example's 12.5 kNm all take class 1. By hand as above with Mz =
// 0: kyy = 1.163090 (bLT = 0, Cyy = 0.986872), (6.61) 0.18418 + 1.163090
// x 0.49072 = 0.75493; Mz = 0.1: bLT = 0.000178, Cyy = 0.986847, kyy =
// 1.163118, kyz = 1.086177, (6.61) 0.18418 + 0.57076 + 1.086177 x 0.1 /
// 78.932 = 0.75632. The section row 2 stays 200 / 515.6 = 0.38788 (before:
// 0.868 and 0.628 with Mz = 0.1, the section class 3).
TEST(BiaxialClass, NegligibleMzKeepsTheClass) {
  struct Case {
    float Mz;
    double buckling;
  };
  for (const Case& c : {Case{0, 0.75493}, Case{0.1f, 0.75632}, Case{12.5f, 0.92872}}) {
    SCOPED_TRACE(c.Mz);
    auto m = eccsMember(c.Mz, c.Mz);
    EXPECT_NEAR(m->bucklingIRMax, c.buckling, 5e-4);
    EXPECT_NEAR(m->lamda0, 0.75717, 2e-4);
    EXPECT_NEAR(m->sectionRow2IR, 0.38788, 2e-5);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
  }
}

// No class jump from a negligible My either: IPE 500 in S235 (the
// section above) under N = 300 kN with Mz = 55 kNm, My = 0 or 0.1 kNm, 1 m
// long, no lateral-torsional buckling.
// - N + Mz: the web on the axis of Mz is uniformly compressed, d / tw =
//   41.765: 38 <= 41.765 < 42: class 3; flanges c / tf = 4.62: class 1.
//   The linear sum: 300 / 2714.76 + 55 / (214 169 x 235) = 0.110507 +
//   55 / 50.3297 = 0.110507 + 1.092794 = 1.20330, red.
// - with My = 0.1: the plastic distribution of N + My + Mz, Mz governing,
//   runs its axis through the web's thickness and compresses the web's
//   mid-plane over all of d (alpha = 1): class 1 and 2 limits 396 / 12 =
//   33 and 456 / 12 = 38 < 41.765; psi of the elastic stresses at the ends
//   of d, sigma_N = 300 000 / 11 552.16 = 25.969, sigma_My = 0.1e6 x 213 /
//   481.985e6 = 0.0442 MPa: psi = 25.925 / 26.013 = 0.99660, class 3 limit
//   42 / (0.67 + 0.33 x 0.99660) = 42.047 > 41.765: class 3, as under N +
//   Mz. The linear sum adds 0.1 / (1 927 941 x 235) = 0.1 / 453.066 =
//   0.000221: 1.20352, red.
// Before, the web was taken as under N + My alone, alpha = 0.5 (1 +
// 300 000 / (426 x 10.2 x 235)) = 0.64690, class 1 limit 396 / (13 alpha -
// 1) = 53.44: the section class 1 and (6.41) (0.1 / 515.6)^2 + 55 / 78.932
// = 0.6968, green, where EN 1993-1-1 fails the section.
TEST(BiaxialClass, NegligibleMyKeepsTheClassOfNAndMz) {
  struct Case {
    float My;
    double IR;
  };
  for (const Case& c : {Case{0, 1.20330}, Case{0.1f, 1.20352}}) {
    SCOPED_TRACE(c.My);
    auto m = test::designModel();
    m->sectionType = section::IPE;
    m->rowIPE = kRowIPE500;
    m->steelGrade = kS235;
    m->L = 1;
    m->useVipping = 0;
    m->IRLimit = 1.0f;
    m->conservativeControl = 0;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 300;
    m->MyEndforce[1] = m->MyEndforce[2] = c.My;
    m->MzEndforce[1] = m->MzEndforce[2] = 55;
    m->VzEndforce[1] = m->VzEndforce[2] = 0;
    m->VyEndforce[1] = m->VyEndforce[2] = 0;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    // The class of the points under N, My and Mz: the web's.
    EXPECT_EQ(classifyINMyMz(*m, 300, c.My, 55), 3);
    EXPECT_EQ(partClassesINMyMz(*m, 300, c.My, 55).web, 3);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 5e-5);
    EXPECT_NEAR(m->sectionIRMax, c.IR, 5e-5);
    EXPECT_EQ(m->sectionRow2Color, kColorRed);
  }
}

// The rows of a member do not depend on the order in which its points are
// checked, nor on the member checked before it in the same model. Points
// at x = 0, L/2 and L carry Mz = 12.5, 6.25 and 0 kNm.
TEST(BiaxialClass, RowsDoNotDependOnThePointOrder) {
  auto forward = test::designModel();
  setEccsMember(*forward, 12.5f, 0);
  test::checkThreePoints(*forward, 0, 1.875f, 3.75f);
  recalculate(*forward);
  ASSERT_EQ(forward->calcErrorText, "");
  ASSERT_EQ(forward->lastCalcPoint, 2);

  auto backward = test::designModel();
  setEccsMember(*backward, 12.5f, 0);
  test::checkThreePoints(*backward, 3.75f, 1.875f, 0);
  recalculate(*backward);
  ASSERT_EQ(backward->calcErrorText, "");

  // A model that first checked another member: IPE 600 in S355 under N +
  // Mz, whose web is class 4 in uniform compression.
  auto after = test::designModel();
  after->rowIPE = kRowIPE600;
  after->sectionType = section::IPE;
  after->steelGrade = kS355;
  after->loadMode = kLoadModeEndForces;
  after->NEndforce = 1500;
  after->MzEndforce[1] = after->MzEndforce[2] = 50;
  recalculate(*after);
  ASSERT_EQ(after->calcErrorText, "");
  setEccsMember(*after, 12.5f, 0);
  test::checkThreePoints(*after, 0, 1.875f, 3.75f);
  recalculate(*after);
  ASSERT_EQ(after->calcErrorText, "");

  EXPECT_EQ(test::resultRowsOf(*backward), test::resultRowsOf(*forward));
  EXPECT_EQ(test::resultRowsOf(*after), test::resultRowsOf(*forward));
  for (const Model* m : {forward.get(), backward.get(), after.get()}) {
    EXPECT_NEAR(m->sectionIRMax, 0.38788, 2e-5);
    EXPECT_NEAR(m->bucklingIRMax, 0.87391, 5e-4);
    EXPECT_NEAR(m->lamda0, 0.75717, 2e-4);
  }
}

// UBP 356x368x174 (ubp.dat, the first row: h 361.4, b 378.5, tw 20.3, tf
// 20.4, r 15.2, A 221.49 cm2, Wpl,y 3185.7, Wpl,z 1497.0 cm3) in S275
// (tmax 20.4: fy 275, epsilon 0.924416), pinned, L = 6.48 m, Annex A, no
// lateral-torsional buckling check; end forces NEd = -3507.43 kN, Mz =
// 53.41 at x = 0 and -135.35 kNm at L (Vy 29.13 kN), My 0 or 0.1 kNm.
//   Flange c = (378.5 - 20.3 - 2 x 15.2) / 2 = 163.9 (EN 1993-1-1 Table
//   5.2: the flat outstand), c / tf = 8.034 < 9 epsilon = 8.320: class 1
//   under any stresses; web d / tw = 290.2 / 20.3 = 14.3: class 1.
//   Nt,Rd = 22 149.3 x 0.275 = 6091.06 kN: row 1 3507.43 / 6091.06 =
//   0.575832.
//   N + Mz at L by (6.38): a = (22 149.3 - 2 x 378.5 x 20.4) / 22 149.3 =
//   0.302789, n = 0.575832 > a: MN,z,Rd = 1497.0e3 x 275e-6 x (1 - (0.273043
//   / 0.697211)^2) = 411.672 x 0.846633 = 348.535 kNm: 135.35 / 348.535 =
//   0.388340.
//   With My 0.1 the point stays class 1; (6.41), alpha 2, beta 5 n =
//   2.8792: MN,y,Rd = 876.08 x (1 - n) / (1 - 0.5 a) = 437.90 kNm, (0.1 /
//   437.90)^2 + 0.388340^2.8792 = 0.0657, below the row of N + Mz. The rows
//   are those of My 0.
// (Before: c = b / 2, c / tf = 9.28 > 10 epsilon: the compression flange,
// taken as wholly compressed under the tension with both moments, class
// 3, and with My 0.1 the linear sum gave 1.080 against 0.58.)
TEST(BiaxialClass, NegligibleMyLeavesABearingPileInTensionClass1) {
  auto run = [](float My) {
    auto m = test::designModel();
    clearAllLoads(*m);
    m->sectionType = section::UB;
    m->britishIProfileType = 3;  // UBP
    m->rowUBP = 0;
    m->steelGrade = kS275;
    m->E = 210000;
    m->L = 6.48f;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->useVipping = 0;
    m->interactionMethod = 1;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = -3507.43f;
    m->MyEndforce[1] = m->MyEndforce[2] = My;
    m->MzEndforce[1] = 53.41f;
    m->MzEndforce[2] = -135.35f;
    m->VyEndforce[1] = m->VyEndforce[2] = (53.41f + 135.35f) / 6.48f;
    recalculate(*m);
    EXPECT_EQ(m->calcErrorText, "");
    return m;
  };
  auto plain = run(0);
  auto withMy = run(0.1f);
  ASSERT_NEAR(plain->c, 163.9, 1e-4);
  // The class of the point x = L under N, My and Mz.
  EXPECT_EQ(classifyINMyMz(*withMy, -3507.43f, 0.1f, 135.35f), 1);
  for (const Model* m : {plain.get(), withMy.get()}) {
    EXPECT_NEAR(m->sectionRow1IR, 0.575832, 2e-6);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = Mz,Ed/MN,z,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[2], "135.4/348.5 = ");
    EXPECT_NEAR(m->sectionRow2IR, 0.388340, 2e-6);
    EXPECT_NEAR(m->sectionIRMax, 0.575832, 2e-6);
  }
  // The section rows alike. The member in tension takes its member rows
  // once a moment about y acts (lateral-torsional buckling, 6.3.2 and
  // 6.3.3 with N = 0): at My 0.1 they tend to the Mz terms alone, below the
  // section check, so they govern neither member.
  for (SectionRow (*row)(Model&) : {sectionRow1, sectionRow2, sectionRow3}) {
    EXPECT_EQ(rowTexts(*withMy, row(*withMy).data)[2], rowTexts(*plain, row(*plain).data)[2]);
    EXPECT_EQ(rowTexts(*withMy, row(*withMy).data)[3], rowTexts(*plain, row(*plain).data)[3]);
  }
  EXPECT_LT(withMy->bucklingIRMax, withMy->sectionIRMax);
}

// The classification itself, on a record set directly: A 10 000 mm2, Iy
// 1.2e9, Iz 1e8 mm4, h 500, b 300, tf = tw = 10, hw 480, fy 235 (epsilon
// 1), gamma M0 1, the web d and the outstand c as given.
std::unique_ptr<Model> record(float d, float c) {
  auto m = std::make_unique<Model>();
  m->fy = 235;
  m->gammaM0 = 1;
  m->epsilon = 1;
  m->A = 10000;
  m->Iy = 1.2e9f;
  m->Iz = 1e8f;
  m->h = 500;
  m->b = 300;
  m->tf = m->tw = 10;
  m->hw = 480;
  m->d = d;
  m->c = c;
  return m;
}

// The web carries N + My whatever Mz: N 2000 kN (alpha = 1) with My 1 kNm
// on a web d = 420.2 is class 3 by psi = 0.998251 (limit 42.0242, see
// i_classification_test); with Mz = 50 kNm too it stays class 3, where N +
// Mz alone (the web uniformly compressed, 42.02 >= 42) gives class 4.
TEST(BiaxialClass, TheWebOfAnICarriesNAndMy) {
  auto m = record(420.2f, 50);
  EXPECT_EQ(classifyINMz(*m, 2000, 50), 4);
  EXPECT_EQ(classifyINMyMz(*m, 2000, 1, 50), 3);
  EXPECT_EQ(partClassesINMyMz(*m, 2000, 1, 50).web, 3);
  EXPECT_EQ(partClassesINMyMz(*m, 2000, 1, 50).flange, 1);
}

// The flanges carry N + My with the gradient of Mz: N 100, My 10 and Mz 30
// kNm. The compression flange's mid-plane (245 mm): sigma = -(10 + 10e6 x
// 245 / 1.2e9) = -12.0417 MPa at the web; its tip takes 30e6 x 150 / 1e8 =
// 45 MPa more: -57.0417. psi = 12.0417 / 57.0417 = 0.211104, k_sigma =
// 0.57 - 0.21 psi + 0.07 psi^2 = 0.528788, class 3 limit 21 sqrt(k_sigma)
// = 15.2707: c / tf = 15 is class 3 (under N + My alone, 15 > 14: class
// 4), 15.3 class 4.
TEST(BiaxialClass, TheFlangesTakeTheGradientOfMz) {
  auto m = record(200, 150);
  EXPECT_EQ(classifyINMy(*m, 100, 10), 4);
  EXPECT_EQ(classifyINMyMz(*m, 100, 10, 30), 3);
  EXPECT_EQ(partClassesINMyMz(*m, 100, 10, 30).flange, 3);
  m->c = 153;
  EXPECT_EQ(classifyINMyMz(*m, 100, 10, 30), 4);
}

// A negligible Mz leaves the class of N + My, at every limit of the web
// and the flange, under compression and under tension. The last two cases
// have root fillets (A 12 000 mm2, 1 200 more than the three plates): the
// compression flange's mid-plane is compressed up to a tension of (A - b
// tf) fy = 9 000 x 235 = 2 115 kN (c / tf = 14.5 > 14, but the elastic
// stress there is a tension, 2 000 000 / 12 000 - 10e6 x 245 / 1.2e9 =
// +164.6 MPa: class 3), beyond it the flange is on the tension side
// (class 1). The three plates alone put
// that limit at (10 800 - 3 000) x 235 = 1 833 kN unless the fillets carry
// their share of the tension: at 2 000 kN they called the flange class 1
// beside a vanishing Mz, class 3 without it.
TEST(BiaxialClass, NegligibleMzLeavesTheClassOfNAndMy) {
  struct Case {
    float N, My, d, c;
    float A = 10000;
  };
  for (const Case& k : {Case{2000, 1, 420.2f, 50}, Case{2000, 1, 420.3f, 50},
                        Case{2000, 1, 380, 50}, Case{100, 10, 200, 139.9f},
                        Case{100, 10, 200, 140}, Case{100, 10, 200, 95},
                        Case{-100, 100, 763, 50}, Case{-100, 12, 2000, 140},
                        Case{0, 10, 830, 50}, Case{-2000, 10, 400, 145, 12000},
                        Case{-2200, 10, 400, 145, 12000}}) {
    SCOPED_TRACE(testing::Message() << k.N << " " << k.My << " " << k.d << " " << k.c);
    auto m = record(k.d, k.c);
    m->A = k.A;
    const int16_t nMy = classifyINMy(*m, k.N, k.My);
    EXPECT_EQ(classifyINMyMz(*m, k.N, k.My, 1e-4f), nMy);
    EXPECT_EQ(classifyINMyMz(*m, k.N, k.My, -1e-4f), nMy);
    if (k.A == 12000) {
      EXPECT_EQ(nMy, k.N == -2000 ? 3 : 1);
    }
  }
}

// Under a tension with Mz the compression flange of a negligible My takes
// the share of its outstand that the plastic distribution compresses, as
// under N + Mz alone, not the whole outstand: N = -2000 kN, Mz = 30 kNm on
// the record with c = 120 (c / tf = 12, between 10 and 14). The web
// carries 480 x 10 x 235 = 1128 kN; the other 872 kN move the axis a =
// 872 000 / (4 x 10 x 235) = 92.77 mm out along the flanges, leaving the
// outstand compressed from there to the tip at 150: alpha = 57.23 / 120 =
// 0.4769, 9 / alpha = 18.9 > 12: class 1 (the whole outstand, 12 > 10,
// with its tip in elastic tension, +200 - 45 MPa: class 3). At N = -500 kN
// the web carries it all: the whole outstand, class 3; N = -1400 kN: a =
// 28.94 mm, short of the root of c at 150 - 120 = 30: the whole outstand
// compressed, 12 > 10: class 3 as well.
TEST(BiaxialClass, UnderTensionNegligibleMyLeavesTheFlangeShareOfNAndMz) {
  struct Case {
    float N;
    int16_t cls;
  };
  for (const Case& k : {Case{-2000, 1}, Case{-1400, 3}, Case{-500, 3}}) {
    SCOPED_TRACE(k.N);
    auto m = record(400, 120);
    EXPECT_EQ(classifyINMz(*m, k.N, 30), k.cls);
    EXPECT_EQ(classifyINMyMz(*m, k.N, 1e-4f, 30), k.cls);
    EXPECT_EQ(classifyINMyMz(*m, k.N, -1e-4f, -30), k.cls);
  }
}

// A negligible My leaves the class of N + Mz (the web uniformly
// compressed by N, in tension, or unstressed), on the record above with
// Mz = 30 kNm and the outstand c = 50 (class 1). N = 300 kN: d / tw = 32,
// 36, 40, 43 give 1, 2, 3, 4 (33, 38, 42 epsilon; psi of My = 1e-4 kNm is
// 1 - 1.2e-6, so the class 3 limit stays 42.0000). Under N + My alone the
// web of d = 400 would take alpha = 0.5 (1 + 300 000 / (400 x 10 x 235))
// = 0.6596 and the class 1 limit 396 / 7.575 = 52.3: class 1. N = -100 and
// N = 0 leave the web class 1 (alpha 0.4505 and 0.5: 36 / 0.4505 = 79.9
// and 72 > 43).
TEST(BiaxialClass, NegligibleMyLeavesTheClassOfNAndMz) {
  struct Case {
    float N, d;
    int16_t cls;
  };
  for (const Case& k : {Case{300, 320, 1}, Case{300, 360, 2}, Case{300, 400, 3},
                        Case{300, 430, 4}, Case{-100, 430, 1}, Case{0, 430, 1}}) {
    SCOPED_TRACE(testing::Message() << k.N << " " << k.d);
    auto m = record(k.d, 50);
    EXPECT_EQ(classifyINMz(*m, k.N, 30), k.cls);
    EXPECT_EQ(classifyINMyMz(*m, k.N, 1e-4f, 30), k.cls);
    EXPECT_EQ(partClassesINMyMz(*m, k.N, 1e-4f, 30).web, k.cls);
    EXPECT_EQ(classifyINMyMz(*m, k.N, -1e-4f, -30), k.cls);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
