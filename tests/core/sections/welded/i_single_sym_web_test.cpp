// Members of the welded single-symmetric I through the whole recalculation:
// the web's class over its flat part d with the plastic axis of axial force
// and bending wherever it lies, the class 3 limit of an internal part, and
// the linear sum of class 3 at each extreme fibre. End forces, gamma M0 =
// gamma M1 = 1, lateral-torsional buckling off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/welded/single_sym_fixture.h"
#include "run/recalculate.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The grade S460N/NL of the shipped material table: fy 460 up to 40 mm,
// 430 above.
constexpr int kS460N = 12;

// The elements 1 to 4 of a row.
std::string row(const ResultRow& r) { return r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4]; }

struct Member {
  int grade;
  float h, b1, b2, tw, tf1, tf2;
  float L, N, My1, My2;
};

std::unique_ptr<Model> recalculated(const Member& c) {
  auto m = test::designModel();
  m->steelGrade = static_cast<int16_t>(c.grade);
  test::setISingleSym(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
  m->L = c.L;
  m->useVipping = 0;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = c.N;
  m->MyEndforce[1] = c.My1;
  m->MyEndforce[2] = c.My2;
  // The shear of the end moments, none elsewhere.
  m->VzEndforce[1] = m->VzEndforce[2] = (c.My2 - c.My1) / c.L;
  m->MzEndforce[1] = m->MzEndforce[2] = 0;
  m->VyEndforce[1] = m->VyEndforce[2] = 0;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

// alpha over the flat web d, not hw. h 220, top flange 148 x 10, bottom
// flange 100 x 10, web 4 (r = 4, hw = 200, d = 192, d / tw = 48) in S235
// (epsilon 1), My = -50 kNm (the bottom flange in compression):
//   A = 1480 + 800 + 1000 = 3280, half 1640 = 1000 + 4 (zp - 10): the
//   plastic axis zp = 170 mm above the underside, 160 mm of hw and 156 mm of
//   d compressed: alpha = 156 / 192 = 0.8125, class 2 limit 456 / (13 x
//   0.8125 - 1) = 47.69 < 48 (over hw alpha = 0.8, 456 / 9.4 = 48.51: class
//   2); psi = -(206 - 125.366) / (125.366 - 14) = -0.7240, class 3 limit
//   42 / (0.67 - 0.2389) = 97.4: class 3. Flanges 68 / 10 and 44 / 10
//   below 9: class 1.
//   ezel = (1480 x 215 + 800 x 110 + 1000 x 5) / 3280 = 125.366 mm, Iy =
//   29 254 894 mm4, Wel,y (bottom) = Iy / 125.366 = 233 356 mm3: My,Rd =
//   54.839 kNm, 50 / 54.839 = 0.91177 (class 2 gave Wpl,y = 286 000 mm3,
//   67.21 kNm, 0.74394).
TEST(ISingleSymWeb, AlphaOverTheFlatWeb) {
  auto m = recalculated({0, 220, 148, 100, 4, 10, 10, 5, 0, -50, -50});
  EXPECT_EQ(m->sectionClass1, 3);
  EXPECT_NEAR(m->MyRd1, 54.839, 1e-3);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |50.0/54.8 = |0.91| < 1.0 (0.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionIRMax, 0.91177, 1e-5);
}

// The plastic axis under N and M in a flange. h 1250, top flange 160 x 11,
// bottom flange 580 x 63, web 11, S460N (fy 430 for tmax 63 > 40 mm,
// epsilon 0.739249), 5.87 m, NEd 5422.88 kN, My -4131.76 / -3074.85 kNm
// (the bottom flange in compression):
//   A = 1760 + 12 936 + 36 540 = 51 236 mm2, Npl = 22 031 480 N; the force
//   below the plastic axis (22 031 480 + 5 422 880) / 2 = 13 727 180 N lies
//   in the bottom flange: zp = 13 727 180 / (580 x 430) = 55.041 mm, 7.96
//   mm inside it. The web is wholly in tension: class 1 (the shift NEd /
//   (2 tw fy) = 573.3 mm of an axis in the web gave alpha 0.47 and class
//   3). Bottom flange c / tf = 279 / 63 = 4.43 < 9 epsilon = 6.65: class 1.
//   MN,y,Rd about ezel = 229.578 mm from the plates: 5547.37 kNm, above
//   Mpl,y,Rd (zp of bending alone 25 618 / 580 = 44.169 mm): 4571.39 kNm,
//   which bounds it. Shear 1056.91 / 5.87 = 180.05 kN is below half of
//   Vz,Rd = 0.49586 x 12 936 x 430 / sqrt 3 = 1592.5 kN (hw / tw = 106.9,
//   lamda_w = 1.67385): no reduction.
//   4131.76 / 4571.39 = 0.90383 (the class 3 sum gave 5422.88 / 22 031.5 +
//   4131.76 / 2969.5 = 1.637, red). EN 1993-1-1 with the plastic
//   resistance about the centroid unbounded: 4131.76 / 5547.37 = 0.745.
TEST(ISingleSymWeb, PlasticAxisInTheCompressedFlangeLeavesTheWebInTension) {
  auto m = recalculated({kS460N, 1250, 160, 580, 11, 11, 63, 5.87f, 5422.88f, -4131.76f,
                         -3074.85f});
  ASSERT_FLOAT_EQ(m->fy, 430);
  EXPECT_NEAR(plasticAxisISingleSym(*m, 5422.88, false), 55.041, 1e-3);
  EXPECT_EQ(classifyISingleSymNMy(*m, 5422.88f, -4131.76f), 1);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = My,Ed/MN,y,Rd = |4131.8/4571.4 = |0.90| < 1.0 (0.00L; Ch 6.2.9)");
  EXPECT_NEAR(m->sectionRow2IR, 0.90383, 1e-4);
  EXPECT_NEAR(m->sectionIRMax, 0.90383, 1e-4);
}

// The class 3 limit of the web, 42 epsilon / (0.67 + 0.33 psi). h 1000,
// top flange 300 x 20, bottom flange 277 x 20, web 8 (d = 952, d / tw =
// 119) in S235, My = -1500 kNm (the bottom flange in compression):
//   A = 6000 + 7680 + 5540 = 19 220, ezel = 511.727 mm, Iy = 3.358319e9
//   mm4; the ends of d 24 and 976 mm above the underside: psi = -(976 -
//   511.727) / (511.727 - 24) = -0.95191; 42 / (0.67 - 0.31413) = 118.02 <
//   119: class 4 (126 / (2 + psi) = 120.22 gave class 3); alpha = (528.75 -
//   24) / 952 = 0.530: 456 / 5.893 = 77.4 < 119.
//   Effective web (EN 1993-1-5 4.4) from the underside: bc = 511.727 - 24
//   = 487.727, psi = -(952 - 487.727) / 487.727 = -0.95191, k_sigma = 7.81
//   + 5.98752 + 8.86197 = 22.6595, lamda_p = 119 / (28.4 x 4.76020) =
//   0.88024 > 0.5 + sqrt(0.085 + 0.052355) = 0.87061, rho = (0.88024 -
//   0.055 x 2.04809) / 0.77483 = 0.99067; the strip 4.5517 mm at zh =
//   219.546 mm: A2 = 19 183.59, z2 = 512.282, Ieff = 3.355205e9 mm4,
//   Weff (bottom) = 6 549 527 mm3 (top 6 879 395): My,Rd = 1539.139 kNm,
//   1500 / 1539.139 = 0.97457 (class 3: Wel = 6 562 712, 1542.237 kNm,
//   0.97261).
TEST(ISingleSymWeb, ClassThreeLimitOfAnInternalPart) {
  auto m = recalculated({0, 1000, 300, 277, 8, 20, 20, 5, 0, -1500, -1500});
  EXPECT_EQ(m->sectionClass1, 4);
  EXPECT_NEAR(m->Weffyb1, 6549527, 5);
  EXPECT_NEAR(m->MyRd1, 1539.139, 2e-3);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |1500.0/1539.1 = |0.97| < 1.0 (0.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionIRMax, 0.97457, 2e-5);
}

// The linear sum of class 3 at each fibre, EN 1993-1-1 (6.42). h 600, top
// flange 590 x 38, bottom flange 190 x 15, web 5 in S460N (fy 460 for tmax
// 38, epsilon 0.714751), NEd 1186.05 kN, My +1038.13 kNm uniform (the top
// flange in compression):
//   A = 22 420 + 2735 + 2850 = 28 005 mm2, ezel = 494.070 mm, Iy =
//   1.030687e9 mm4: Wel top = Iy / 105.930 = 9 729 928, bottom = Iy /
//   494.070 = 2 086 114 mm3; Mel,Rd 4475.77 (top) and 959.61 kNm (bottom).
//   Class 3: the top flange c / tf = 288.5 / 38 = 7.59 > 10 epsilon = 7.15;
//   the plastic axis under N lies in the top flange (the web in tension).
//   Axial ratio 1186.05 / (28 005 x 0.46) = 1186.05 / 12 882.3 = 0.09207:
//   compressed fibre 0.09207 + 1038.13 / 4475.77 = 0.32401,
//   tension fibre 1038.13 / 959.61 - 0.09207 = 1.08182 - 0.09207 = 0.98975;
//   the smaller modulus for both terms gave 1.17389.
// Row 1 keeps the bending alone with the smaller modulus, 1.08182, red.
TEST(ISingleSymWeb, LinearSumAtEachFibre) {
  auto m = recalculated({kS460N, 600, 590, 190, 5, 38, 15, 5, 1186.05f, 1038.13f, 1038.13f});
  ASSERT_FLOAT_EQ(m->fy, 460);
  EXPECT_EQ(classifyISingleSymNMy(*m, 1186.05f, 1038.13f), 3);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = My,Ed/My,Rd-NEd/NRd = |1038.1/959.6-1186.1/12882.3 = |0.99| < 1.0 (0.00L; "
            "Ch 6.2.1/6.2.9; class 3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.98975, 1e-5);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |1038.1/959.6 = |1.08| > 1.0 (0.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionIRMax, 1.08182, 1e-5);
}

// A large flange that the moment stretches is no compression part where
// the plastic axis enters it short of its mid-plane. h 300, top flange
// 500 x 25, bottom flange 250 x 25, web 8 (weld allowance 4), S275 (fy
// 275 up to 40 mm, epsilon 0.924416), L 1 m, My -482.16 kNm along the
// member (the bottom flange compressed):
//   A = 12 500 + 2000 + 6250 = 20 750 mm2; half of it, 10 375, lies in the
//   top flange: the plastic axis 10 375 / 500 = 20.75 mm below the top,
//   4.25 mm above the flange's underside, its mid-plane (12.5 mm below the
//   top) on the tension side. The flange carries a tension of (20.75 -
//   4.25) x 500 fy and cannot buckle: whatever its c / tf = (500 - 8 - 8)
//   / 2 / 25 = 9.68 (> 10 epsilon = 9.244), it is not a compression part
//   (EN 1993-1-1 5.5.2(3), Table 5.2 measures a part at its mid-plane).
//   The web lies wholly on the compressed side: d = 250 - 8 = 242, alpha
//   = 1, d / tw = 30.25 <= 396 epsilon / 12 = 33 epsilon = 30.506: class
//   1; the bottom flange c / tf = 117 / 25 = 4.68 < 9 epsilon: class 1.
//   Wpl,y = 500 x 20.75^2 / 2 + 500 x 4.25^2 / 2 + 2000 x (4.25 + 125) +
//   6250 x (4.25 + 250 + 12.5) = 2 037 843.8 mm3, Mpl,Rd = 560.407 kNm:
//   482.16 / 560.407 = 0.860375. (The program took the top flange as
//   compressed, class 3: Wel,min = 3.302938e8 / 191.416 = 1 725 532 mm3,
//   474.52 kNm, 1.016, red.)
// A negligible Mz (0.1 kNm) beside it turns the plastic axis a little
// within the top flange's thickness; its outstands' mid-lines stay on the
// tension side: class 1 as well.
TEST(ISingleSymWeb, ALargeFlangeTheMomentStretchesIsNoCompressionPart) {
  auto m = recalculated({2, 300, 500, 250, 8, 25, 25, 1, 0, -482.16f, -482.16f});
  ASSERT_FLOAT_EQ(m->fy, 275);
  EXPECT_NEAR(plasticAxisISingleSym(*m, 0, false), 279.25, 1e-3);
  EXPECT_EQ(classifyISingleSymNMy(*m, 0, -482.16f), 1);
  EXPECT_EQ(classifyISingleSymNMyMz(*m, 0, -482.16f, 0.1f), 1);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |482.2/560.4 = |0.86| < 1.0 (0.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionRow1IR, 0.860375, 2e-5);
  EXPECT_NEAR(m->sectionIRMax, 0.860375, 2e-5);
  // With the top flange compressed it is a compression part: class 3 by
  // its c / tf.
  EXPECT_EQ(classifyISingleSymNMy(*m, 0, 482.16f), 3);
}

// The web is wholly compressed (alpha = 1) where the plastic axis of N in
// the moment's sense leaves its flat part, not where N alone reaches d tw
// fy / gamma M0: with the large flange compressed the axis stays in the web
// well beyond that force. h 300, top flange 300 x 16, bottom flange 150 x
// 10, web 6 (weld allowance 4: d = 274 - 8 = 266, d / tw = 44.33), S235
// (epsilon 1), My 1 kNm compressing the top flange:
//   d tw fy = 266 x 6 x 235 = 375.06 kN; A = 4800 + 1644 + 1500 = 7944
//   mm2; the compressed side holds (A + N / fy) / 2.
//   370 kN: 4759.2 mm2 < 4800, the axis in the top flange, the web in
//   tension (alpha = 0, class 1), the flanges c / tf = 143 / 16 = 8.94 <
//   9 and 68 / 10 = 6.8: class 1.
//   400 kN: 4823.06 mm2, 23.06 mm2 = 3.84 mm into the web, above its flat
//   part (which starts 4 mm below the flange): alpha = 0, class 1.
//   800 kN: 5674.13 mm2, 145.69 mm into the web: alpha = (145.69 - 4) /
//   266 = 0.532657, class 1 limit 396 / (13 alpha - 1) = 66.84 > 44.33:
//   class 1 (the bottom flange, compressed at its outer face by N, c / tf
//   6.8: class 1).
//   The axis leaves d at (d tw + Af1 - Af2) fy = (1596 + 4800 - 1500) x
//   235 = 1150.56 kN.
//   Under N alone (My = 0) the web is in uniform compression: 44.33 > 42,
//   class 4. With Mz 0.1 kNm beside My 1 kNm the turned axis of the three
//   leaves the web's share at 0 and the outstands are within 9 epsilon:
//   class 1.
// The program made it class 4 at 400 and 800 kN with My (N alone against
// d tw fy took alpha = 1).
TEST(ISingleSymWeb, TheAxisOfTheForceInTheMomentsSenseDecidesTheWholeWeb) {
  auto m = test::designModel();
  m->steelGrade = 0;
  test::setISingleSym(*m, 300, 300, 150, 6, 16, 10);
  test::calcISingleSym(*m);
  ASSERT_FLOAT_EQ(m->fy, 235);
  ASSERT_FLOAT_EQ(m->d, 266);
  EXPECT_EQ(classifyISingleSymNMy(*m, 370, 1), 1);
  EXPECT_EQ(classifyISingleSymNMy(*m, 400, 0), 4);
  EXPECT_EQ(classifyISingleSymNMy(*m, 400, 1), 1);
  EXPECT_EQ(classifyISingleSymNMy(*m, 800, 1), 1);
  EXPECT_EQ(classifyISingleSymNMyMz(*m, 400, 1, 0.1f), 1);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
