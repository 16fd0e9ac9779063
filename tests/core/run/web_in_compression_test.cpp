// The whole web in compression under an axial force with a moment, through
// the whole recalculation: EN 1993-1-5 7.1(5) and the alpha = 1 of EN
// 1993-1-1 Table 5.2 where the plastic axis of the section under NEd, in
// the moment's sense, leaves the web (sections/shared/web_shear_bending.h),
// not where NEd alone would compress hw tw or d tw; and the web's alpha of
// the rolled I with the strength of its threshold at gamma M0 > 1.
// End forces, flexural buckling held (buckling cases 5 in both planes:
// lengths 0.001 L), lateral-torsional buckling off, Annex B, eta 1.2,
// gamma M0 = gamma M1 = 1 unless a case says otherwise. Every value below
// is worked by hand from EN's formulas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "sections/rolled/i_design.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {

constexpr int16_t kS275 = 2, kS355 = 5;
constexpr int16_t kRowIPE330 = 11;

std::unique_ptr<Model> run(const test::MemberSpec& s, double gammaM0 = 1) {
  auto m = test::startedModel();
  s.applyTo(*m);
  m->gammaM0 = gammaM0;
  m->gammaM1 = 1.0f;
  m->eta = 1.2f;
  m->bucklingCaseY = m->bucklingCaseZ = 5;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

// The welded single-symmetric I h 1950, b1 540 x tf1 52 (top), b2 410 x
// tf2 21, tw 16 in S275 (fy 255 for 52 mm, epsilon 0.959984), L 3.36 m.
test::MemberSpec deepGirder(float N, float My1, float My2, float Vz) {
  test::MemberSpec s;
  s.family = {section::ISingleSym, 0, "welded I single sym"};
  s.dims = {1950, 540, 410, 16, 52, 21};
  s.grade = kS275;
  s.L = 3.36f;
  s.N = N;
  s.My = {My1, My2};
  s.Vz = {Vz, Vz};
  return s;
}

// EN 1993-1-5 7.1(5) where the moment compresses the smaller flange: the
// girder above, N 3968.08 kN, My -3090.7 / 4028.69 kNm, Vz -2118.9 kN.
//   hw = 1877, Aw = 30 032, Af1 = 28 080, Af2 = 8610 mm2, A = 66 722 mm2.
//   Hogging (My < 0) compresses the bottom flange: the plastic axis under
//   NEd leaves the web once NEd >= (Aw + Af2 - Af1) fy = 10 562 x 255 =
//   2693.3 kN; at 3968.08 kN the compressed side holds (A + N / fy) / 2 =
//   41 141.5 > Af2 + Aw = 38 642 mm2: the axis lies 2499.5 / 540 = 4.63
//   mm inside the top flange, the web wholly compressed. (N alone against
//   hw tw fy = 7658.2 kN, the program left it under 7.1(4): 0.820.) The
//   sagging end compresses the top flange, whose threshold is (Aw + Af1 -
//   Af2) fy = 12 623.0 kN: 7.1(4) there.
//   Class 4 web (r = 8, d = 1861, d / tw = 116.31): in compression
//   lambda_p = 116.3125 / (28.4 x 0.959984 x 2) = 2.133115, rho =
//   (2.133115 - 0.22) / 2.133115^2 = 0.420448, lost 0.579552 x 1861 x 16
//   = 17 256.73 mm2: Aeff = 49 465.27, Nc,Rd = 12 613.64 kN (the flanges'
//   outstands c / tf = 4.88 and 9.0, rho 1). ezel = 1242.949 mm up; the
//   strip at the web's middle, 959.5 mm up: eN = 17 256.73 x 283.449 /
//   49 465.27 = 98.886 mm, NEd eN = 392.39 kNm, hogging: |M| = 3483.09.
//   Weff hogging: bc = 1242.949 - 21 - 8 = 1213.949, psi = -(1861 - bc)
//   / bc = -0.533014, k_sigma = 7.81 - 6.29 psi + 9.78 psi^2 = 13.94119,
//   lambda_p = 116.3125 / (28.4 x 0.959984 x 3.733790) = 1.142600, rho =
//   (1.142600 - 0.055 (3 + psi)) / 1.142600^2 = 0.771267, the hole 0.228733
//   x bc = 277.670 mm from 0.4 rho bc above the weld: centroid 1292.927
//   mm up, Ieff = 3.49743e10 mm4, Weff = Ieff / 1292.927 = 27 050 487 mm3
//   (the compressed fibre), My,Rd = 6897.87 kNm.
//   eta1 of 4.6(1): 3968.08 / 12 613.64 + 3483.09 / 6897.87 = 0.314589 +
//   0.504948 = 0.819537; lambda_w = 1877 / (86.4 x 16 x 0.959984) =
//   1.414382, chi_w = 0.586829, Vbw,Rd = 0.586829 x 30 032 x 255 /
//   sqrt(3) / 1000 = 2594.63 kN, eta3 = 0.816649, (2 eta3 - 1)^2 =
//   0.401066: IR = 1.220603 at x = 0.
TEST(WebInCompression, SevenOneFiveWhereTheMomentCompressesTheSmallerFlange) {
  auto m = run(deepGirder(3968.08f, -3090.7f, 4028.69f, -2118.9f));
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[2], "3968.1/12613.6+3483.1/6897.9+(2*2118.9/2594.6-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch EN 1993-1-5 7.1)");
  EXPECT_NEAR(m->sectionRow2IR, 1.220603, 2e-5);
  EXPECT_NEAR(m->sectionIRMax, 1.220603, 2e-5);
}

// A point without a moment has no sense of bending: the web counts as
// wholly compressed where it is in either sense. The girder under N
// 3968.08 kN and Vz -2118.9 kN alone (above the hogging threshold 2693.3
// kN, below the sagging one 12 623.0): 7.1(5) at every point, eta1 of 4.6(1)
// with the class 4 shift alone, NEd eN = 392.39 kNm (hogging, My,Rd
// 6897.87): 0.314589 + 392.386 / 6897.87 + 0.401066 = 0.314589 + 0.056885
// + 0.401066 = 0.772540. A sagging moment of 0.1 kNm at x = 0 leaves the
// point x = L at 0, which keeps it: the same row (a moment in the sense
// that waits for 12 623 kN does not switch the check off along the
// member). The program showed no (7.1) for either (N alone below hw tw fy).
TEST(WebInCompression, APointWithoutAMomentTakesEitherSense) {
  for (float My1 : {0.0f, 0.1f}) {
    SCOPED_TRACE(My1);
    auto m = run(deepGirder(3968.08f, My1, 0, -2118.9f));
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[2], "3968.1/12613.6+392.4/6897.9+(2*2118.9/2594.6-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[4],
              My1 == 0 ? " < 1.0 (0.00L; Ch EN 1993-1-5 7.1)" : " < 1.0 (1.00L; Ch EN 1993-1-5 7.1)");
    EXPECT_NEAR(m->sectionRow2IR, 0.772540, 2e-5);
  }
}

// Table 5.2's alpha at the plastic axis of NEd in the moment's sense, where
// the moment compresses the larger flange: h 460, b1 400 x tf1 25 (top),
// b2 200 x tf2 15, tw 12 in S355 (fy 355, epsilon 0.813616), L 1 m, My 500
// / 500 kNm (the top flange compressed), N 1737 and 1739 kN.
//   hw = 420, r = 6, d = 408, d tw fy = 1738.08 kN; A = 10 000 + 5040 +
//   3000 = 18 040 mm2. The compressed side holds (A + N / fy) / 2: at 1739
//   kN 11 469.30 mm2, the top flange and 122.44 mm of the web below it, so
//   116.44 mm of d: alpha = 0.285395 (at 1737 kN 0.284820); class 1 limit
//   36 epsilon / alpha = 102.6 > d / tw = 34: web class 1. The axis leaves
//   d only at (d tw + Af1 - Af2) fy = (4896 + 10 000 - 3000) x 355 =
//   4223.1 kN (hw, at 4274.2 kN). The top flange's outstand
//   c = (400 - 12) / 2 - 6 = 188, c / tf = 7.52 between 9 and 10 epsilon
//   (7.32, 8.14): class 2, plastic.
//   Mpl,y: half the area, 9020 mm2, above the axis 22.55 mm below the top:
//   Wpl = 9020 x 11.275 + 980 x 1.225 + 5040 x 212.45 + 3000 x 429.95 =
//   2 463 499 mm3, Mpl,y,Rd = 874.54 kNm; Npl = 6404.2 kN.
//   (6.61), chi_y = chi_LT = 1 (lambda_y 0.00007), Cmy = 1 (psi = 1),
//   kyy = 1 + (0.00007 - 0.2) n: at 1739 kN n = 0.271541, kyy = 0.945712,
//   0.271541 + 0.945712 x 500 / 874.54 = 0.812230; at 1737 kN n = 0.271229,
//   kyy = 0.945774, 0.811954.
// The program took alpha = 1 from N alone at d tw fy (1738.1 kN): class 3
// at 1739 kN, 1.037 (0.812 at 1737).
TEST(WebInCompression, AlphaOfTheAxisWhereTheMomentCompressesTheLargerFlange) {
  struct Case {
    float N;
    double IR;
  };
  for (const Case& c : {Case{1737, 0.811954}, Case{1739, 0.812230}}) {
    SCOPED_TRACE(c.N);
    test::MemberSpec s;
    s.family = {section::ISingleSym, 0, "welded I single sym"};
    s.dims = {460, 400, 200, 12, 25, 15};
    s.grade = kS355;
    s.L = 1;
    s.N = c.N;
    s.My = {500, 500};
    auto m = run(s);
    EXPECT_EQ(m->bucklingRow1Text[2],
              (c.N == 1737 ? "1737.0" : "1739.0") + std::string("/6404.2+0.95*500.0/(1.00*874.5)"));
    EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");  // class 2: plastic
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 2e-5);
    EXPECT_LT(m->sectionIRMax, c.IR);
  }
}

// The rolled I's alpha under N + My takes the strength of its threshold,
// fy / gamma M0, as the plastic distribution of the resistances does: IPE
// 330 S275 (h 330, b 160, tw 7.5, tf 11.5, r 18; fy 275, epsilon
// 0.924416), gamma M0 = 1.1, L 1 m, N 500 kN, My 100 / 100 kNm.
//   From the dimensions, root fillets included: A = 3680 + 2302.5 + (4 -
//   pi) 18^2 = 6260.624 mm2; Iy = 2 (160 x 11.5^3 / 12 + 1840 x 159.25^2)
//   + 7.5 x 307^3 / 12 + 4 (69.534 x 149.479^2 + 18^4 (1 - 5 pi / 16) -
//   69.534 x 4.0206^2) = 117.669e6 mm4 (each fillet 0.2146 r^2 with its
//   centroid 4.0206 mm from the corner), Wel = Iy / 165 = 713 146 mm3.
//   d = 330 - 23 - 36 = 271, d / tw = 36.133; d tw fy / gamma M0 = 508.09
//   kN; alpha = 0.5 (1 + 500 / 508.09) = 0.992005 (with fy it was 0.947277,
//   stepping to 1 at 508.09 kN): class 2 limit 456 epsilon / (13 alpha -
//   1) = 421.534 / 11.896064 = 35.435 < 36.133; psi = (115.15 - 79.86) /
//   (-115.15 - 79.86) = -0.180954 (sigma_N 500e3 / 6260.6, sigma_M 100e6
//   x 135.5 / 117.669e6), class 3 limit 42 epsilon / (0.67 + 0.33 psi) =
//   63.62: class 3 (the flanges c / tf = 58.25 / 11.5 = 5.07, class 1).
//   Row 2, the linear sum of class 3 (6.2.1(7)), fy / gamma M0 = 250 MPa:
//   500 / 1565.156 + 100 / 178.286 = 0.319457 + 0.560895 = 0.880352.
//   (Class 2 gave 100 / MN,y,Rd, Wpl = 804 331 mm3, a = 0.412199, n =
//   0.319457: 201.083 x 0.680543 / 0.793901 = 172.371 kNm, 0.580.)
TEST(WebInCompression, RolledIAlphaAtTheStrengthOfItsThresholdWithGammaM0AboveOne) {
  test::MemberSpec s;
  s.family = {section::IPE, 0, "IPE"};
  s.row = kRowIPE330;
  s.grade = kS275;
  s.L = 1;
  s.N = 500;
  s.My = {100, 100};
  auto m = run(s, 1.1);
  ASSERT_FLOAT_EQ(m->h, 330);
  ASSERT_FLOAT_EQ(m->fy, 275);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.880352, 2e-5);
  EXPECT_EQ(partClassesINMy(*m, 500, 100), (PartClasses{3, 1}));
}

}  // namespace
}  // namespace membrix
