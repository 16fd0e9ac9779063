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
namespace MEMBRIX_UNITY_ID {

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

// A point without a load moment bends in the sense of NEd eN, the moment
// the section carries (where even that is 0, either sense counts). The
// girder under N 3968.08 kN and Vz -2118.9 kN alone (above the hogging
// threshold 2693.3 kN, below the sagging one 12 623.0): NEd eN = 392.39
// kNm hogging, so 7.1(5) at every point, eta1 of 4.6(1) with the class 4
// shift alone (My,Rd 6897.87): 0.314589 + 392.386 / 6897.87 + 0.401066 =
// 0.314589 + 0.056885 + 0.401066 = 0.772540. A sagging moment of 0.1 kNm
// at x = 0 leaves the section hogging there too (0.1 - 392.386): 7.1(5)
// with 392.286, 0.772526, and the point x = L at 0 keeps the row (a
// negligible moment in the sense that waits for 12 623 kN does not switch
// the check off). The program once showed no (7.1) for either (N alone
// below hw tw fy).
TEST(WebInCompression, APointWithoutAMomentBendsInTheSenseOfNEdEN) {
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

// The sense of EN 1993-1-5 7.1(4) and 7.1(5) is that of the moment the
// section carries, My,Ed + NEd eN, as the point's row of 6.2.9.3 takes it,
// not the load moment's sign alone. The girder above under N 7000 kN, Vz
// -2118.9 kN and a uniform My (buckling held, Annex B):
//   NEd eN = 7000 x 0.098886 = 692.199 kNm hogging (eN and the hogging
//   Weff = 27 050 487 mm3, My,Rd 6897.874, Nc,Rd 12 613.643, Vbw,Rd
//   2594.629 and (2 eta3 - 1)^2 = 0.401066 as worked above).
//   My +0.1 and +200 leave the section bending hogging (+0.1 - 692.199 =
//   -692.099, +200 - 692.199 = -492.199): the bottom flange compressed,
//   whose threshold (Aw + Af2 - Af1) fy = 2693.3 kN the 7000 kN pass, so
//   7.1(5) with eta1 of 4.6(1) and the hogging Weff:
//     NEd / NRd = 7000 / 12 613.643 = 0.554955
//     My 0:    692.199 / 6897.874 = 0.100350, IR = 1.056370
//     My +0.1: 692.099 / 6897.874 = 0.100335, IR = 1.056355
//     My -0.1: 692.299 / 6897.874 = 0.100364, IR = 1.056384
//     My +200: 492.199 / 6897.874 = 0.071355, IR = 1.027375
//   The program took the sense of the load moment: with +0.1 and +200 the
//   top flange compressed, whose threshold (Aw + Af1 - Af2) fy = 12 623.0
//   kN the 7000 kN stay below: 7.1(4), eta1 under Mf,Rd / MN,Rd, no (7.1)
//   row, 0.800 (the shear row) in place of 1.056 and 1.027.
TEST(WebInCompression, TheSenseIsThatOfTheMomentTheSectionCarries) {
  struct Case {
    float My;
    const char* M;
    double IR;
  };
  for (const Case& c : {Case{0, "692.2", 1.056370}, Case{0.1f, "692.1", 1.056355},
                        Case{-0.1f, "692.3", 1.056384}, Case{200, "492.2", 1.027375}}) {
    SCOPED_TRACE(c.My);
    auto m = run(deepGirder(7000, c.My, c.My, -2118.9f));
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[2], "7000.0/12613.6+" + std::string(c.M) +
                                         "/6897.9+(2*2118.9/2594.6-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[4], " > 1.0 (0.00L; Ch EN 1993-1-5 7.1)");
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-5);
    EXPECT_NEAR(m->sectionIRMax, c.IR, 2e-5);
  }
}

// The flanges' contribution to the shear resistance (EN 1993-1-5 5.4)
// reads the same moment: MEd of (5.8) is the moment the section carries,
// My,Ed + NEd eN, against Mf,Rd reduced for NEd by 5.4(2). The girder
// above under N 7000 kN, Vz -2118.9 kN and a uniform My:
//   Mf,Rd of the weaker flange over the flanges' lever arm: 410 x 21 x
//   255 x (1950 - 52 / 2 - 21 / 2) = 4201.185 kNm; (Af1 + Af2) fy = 36 690
//   x 0.255 = 9355.95 kN: Mf,Rd,N = 4201.185 x (1 - 7000 / 9355.95) =
//   1057.913 kNm.
//   c = a (0.25 + 1.6 bf tf^2 fyf / (t hw^2 fyw)) = 3360 x (0.25 + 1.6 x
//   410 x 21^2 / (16 x 1877^2)) = 857.244 mm; bf tf^2 fyf / c = 410 x 441
//   x 255 / 857.244 = 53.785 kN before (5.8)'s reduction.
//   Vbw,Rd = 2594.630 kN (above). Vb,Rd = Vbw,Rd + 53.785 (1 - (MEd /
//   1057.913)^2):
//     My 0:    MEd 692.199, Vbf,Rd 30.759, Vb,Rd 2625.388, eta3 0.807081
//     My +200: MEd 492.199, Vbf,Rd 42.142, Vb,Rd 2636.772, eta3 0.803596
//     My -200: MEd 892.199, Vbf,Rd 15.530, Vb,Rd 2610.160, eta3 0.811789
// The program took |My,Ed| of the loads alone: 0.800063 at My 0 (the
// whole 53.785) and 0.800637 at +200 and -200 alike.
TEST(WebInCompression, TheFlangesShareOfTheShearReadsTheMomentTheSectionCarries) {
  struct Case {
    float My;
    const char* VbRd;
    double IR;
  };
  for (const Case& c : {Case{0, "2625.4", 0.807081}, Case{200, "2636.8", 0.803596},
                        Case{-200, "2610.2", 0.811789}}) {
    SCOPED_TRACE(c.My);
    auto m = run(deepGirder(7000, c.My, c.My, -2118.9f));
    EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
    EXPECT_EQ(m->sectionRow3Text[2], "2118.9/" + std::string(c.VbRd) + " = ");
    EXPECT_NEAR(m->sectionRow3IR, c.IR, 2e-6);
  }
}

// The same where NEd eN is small beside the load: the welded I h 1096, b1
// 493 x tf1 29.5 (top), b2 439 x tf2 16.4, tw 16 in S275 (fy 275 up to 40
// mm, epsilon 0.924416), L 1 m, N 6157.41 kN, Vz 2400 kN, Annex A.
//   hw = 1050.1, r = 8, d = 1034.1, d / tw = 64.631; Af1 = 14 543.5, Af2 =
//   7199.6, Aw = 16 801.6, A = 38 544.7 mm2; ezel = 645.521 mm up, Iy =
//   7.412676e9 mm4.
//   Uniform compression: web lambda_p = 64.631 / (28.4 x 0.924416 x 2) =
//   1.230911, rho = (1.230911 - 0.22) / 1.230911^2 = 0.667206, lost
//   0.332794 x 1034.1 x 16 = 5506.28 mm2 at the web's middle, 541.45 mm
//   up; the outstands (493 - 32) / 2 / 29.5 = 7.81 and (439 - 32) / 2 /
//   16.4 = 12.41, lambda_p 0.454 and 0.721 <= 0.748, whole: Aeff =
//   33 038.42, Nc,Rd = 9085.564 kN; eN = 5506.28 x (645.521 - 541.45) /
//   33 038.42 = 17.345 mm up, NEd eN = 106.799 kNm hogging.
//   The web wholly compressed from (Aw + Af2 - Af1) fy = 2600.9 kN with
//   the bottom flange compressed, from (Aw + Af1 - Af2) fy = 6640.0 kN
//   with the top one.
//   Weff with the bottom flange compressed: bc = 645.521 - 16.4 - 8 =
//   621.121, psi = -(1034.1 - 621.121) / 621.121 = -0.664892, k_sigma =
//   7.81 + 6.29 x 0.664892 + 9.78 x 0.664892^2 = 16.3157, lambda_p =
//   64.631 / (28.4 x 0.924416 x 4.03927) = 0.60947 <= 0.5 + sqrt(0.085 +
//   0.055 x 0.664892) = 0.83929: the web whole, Weff = Iy / ezel =
//   11 483 242 mm3 (the other fibre 16 455 107), My,Rd = 3157.891 kNm.
//   lambda_w = 1050.1 / (86.4 x 16 x 0.924416) = 0.821730, chi_w = 0.83 /
//   0.821730 = 1.010064, Vbw,Rd = 1.010064 x 16 801.6 x 275 / sqrt(3) /
//   1000 = 2694.458 kN, eta3 = 0.890717, (2 eta3 - 1)^2 = 0.610639.
//   7.1(5), Mf,Rd = 0: 6157.41 / 9085.564 = 0.677714, and
//     My 0:    106.799 / 3157.891 = 0.033820, IR = 1.322173
//     My +0.1: 106.699 / 3157.891 = 0.033788, IR = 1.322141
//     My -0.1: 106.899 / 3157.891 = 0.033851, IR = 1.322204
// With +0.1 the program took the top flange compressed (6640.0 kN not
// reached): no (7.1) row, 0.891.
TEST(WebInCompression, ASmallShiftMomentStillTurnsASmallLoadMoment) {
  struct Case {
    float My;
    const char* M;
    double IR;
  };
  for (const Case& c : {Case{0, "106.8", 1.322173}, Case{0.1f, "106.7", 1.322141},
                        Case{-0.1f, "106.9", 1.322204}}) {
    SCOPED_TRACE(c.My);
    test::MemberSpec s;
    s.family = {section::ISingleSym, 0, "welded I single sym"};
    s.dims = {1096, 493, 439, 16, 29.5, 16.4};
    s.grade = kS275;
    s.L = 1;
    s.interactionMethod = 1;
    s.N = 6157.41f;
    s.My = {c.My, c.My};
    s.Vz = {2400, 2400};
    auto m = run(s);
    ASSERT_FLOAT_EQ(m->fy, 275);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
    EXPECT_EQ(m->sectionRow2Text[2], "6157.4/9085.6+" + std::string(c.M) +
                                         "/3157.9+(2*2400.0/2694.5-1)^2 = ");
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-5);
    EXPECT_NEAR(m->sectionIRMax, c.IR, 2e-5);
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

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
