// The stiffeners of the plated sections with a free edge through the whole
// recalculation: the flat bar as an outstand in both compression cases,
// and the flange outstand of the rolled angle from its root fillet. End
// moments, gamma M0 = gamma M1 = 1, lateral-torsional buckling off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/plated/plated_fixture.h"
#include "core/sections/welded/hsq_fixture.h"
#include "run/recalculate.h"
#include "sections/plated/plated_design.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The grade S460N/NL of the shipped material table: fy 460 up to 40 mm.
constexpr int kS460N = 12;

// The elements 1 to 4 of a row.
std::string row(const ResultRow& r) { return r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4]; }

// A beam of the given section, grade and length under the uniform moment
// My (kNm), recalculated.
std::unique_ptr<Model> beam(int16_t type, int grade, float L, float My,
                            void (*dimensions)(Model&)) {
  auto m = test::designModel();
  m->sectionType = type;
  m->steelGrade = static_cast<int16_t>(grade);
  dimensions(*m);
  m->L = L;
  m->useVipping = 0;
  m->loadMode = kLoadModeEndForces;
  m->MyEndforce[1] = m->MyEndforce[2] = My;
  m->VzEndforce[1] = m->VzEndforce[2] = 0;  // a uniform moment: no shear
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

// The flat bar under sagging, its tip in tension (EN 1993-1-1 Table 5.2
// sheet 2). Plate 150 x 8 on the flat bar 500 x 8, S275 (epsilon =
// 0.924416), L 0.87 m, My = 134.75 kNm (the plate in compression):
//   A = 1200 + 4000 = 5200 mm2; heights down from the plate's face: ezel
//   = (1200 x 4 + 4000 x 258) / 5200 = 199.385 mm, Iy = 142 892 964 mm4,
//   Wel = Iy / 308.615 = 463 013 mm3 at the tip (716 670 at the plate);
//   the plastic axis 8 + (2600 - 1200) / 8 = 183 mm below the face.
//   Flat bar: c = d = 500 - 4 = 496 from its root 12 mm below the face,
//   c / t = 62; the share compressed from the root alpha = (183 - 12) / 496
//   = 0.34476, alpha sqrt(alpha) = 0.20243: class 1 and 2 up to 9 (10)
//   epsilon / 0.20243 = 41.10 (45.67) < 62; the tip 308.615 and the root
//   187.385 mm from the elastic axis, psi = -1.647 <= -1: k_sigma = 23.8,
//   21 epsilon sqrt(23.8) = 94.71 >= 62: class 3 (as an internal part
//   with alpha over hw, (183 - 8) / 500 = 0.35: class 1).
//   The plate's outstands 67 / 8 = 8.375 in (8.32, 9.24]: class 2.
//   Class 3: 134.75 / (463 013 x 275e-6 = 127.329) = 1.05829, red (class 2
//   gave Wpl = 759 800 mm3, 208.945 kNm, 0.64491).
TEST(PlatedOutstand, FlatbarTipInTensionUnderSagging) {
  auto m = beam(section::PlateFlatbar, test::kS275, 0.87f, 134.75f, [](Model& s) {
    s.hPlateFlatbar = 500, s.b1PlateFlatbar = 150, s.twPlateFlatbar = 8;
    s.tf1PlateFlatbar = 8;
  });
  ASSERT_FLOAT_EQ(m->fy, 275);
  EXPECT_EQ(m->sectionClass2, 3);
  EXPECT_NEAR(m->MyRd2, 127.329, 1e-3);
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |134.8/127.3 = |1.06| > 1.0 (0.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionIRMax, 1.05829, 1e-5);
}

// The flat bar under hogging, its tip in compression: alpha over c = d,
// not hw. Plate 60 x 6 on the flat bar 66 x 6 in S235 (r = 4, d = 62,
// c / t = 10.333), My = -1.6 kNm:
//   A = 360 + 396 = 756 mm2, the plastic axis 6 + (378 - 360) / 6 = 9 mm
//   below the plate's face, within the weld allowance: the whole of d
//   compressed, alpha = 1: class 2 up to 10 < 10.333; class 3 up to 21
//   sqrt(k_sigma) with psi = -(21.857 - 10) / (72 - 21.857) = -0.23647
//   (ezel = (360 x 3 + 396 x 39) / 756 = 21.857 mm), k_sigma = 0.62357:
//   16.58: class 3. Over hw the share (72 - 9) / 66 = 0.9545 gave the class
//   2 limit 10.476 and class 2.
//   Iy = 60 x 6^3 / 12 + 360 x 18.857^2 + 6 x 66^3 / 12 + 396 x 17.143^2
//   = 389 217 mm4, Wel = Iy / 50.143 = 7762.15 mm3 at the tip: My,Rd =
//   1.82411 kNm, 1.6 / 1.82411 = 0.87714 (class 2: Wpl = 360 x 6 + 18 x
//   1.5 + 378 x 31.5 = 14 094 mm3, 3.31209 kNm, 0.48308).
TEST(PlatedOutstand, FlatbarTipInCompressionAlphaOverItsFlatPart) {
  auto m = beam(section::PlateFlatbar, test::kS235, 1, -1.6f, [](Model& s) {
    s.hPlateFlatbar = 66, s.b1PlateFlatbar = 60, s.twPlateFlatbar = 6;
    s.tf1PlateFlatbar = 6;
  });
  EXPECT_EQ(m->sectionClass1, 3);
  EXPECT_NEAR(m->MyRd1, 1.82411, 1e-5);
  // |My,Ed| over My,Rd with the digit the ratio needs: 1.6 / 1.82 = 0.879
  // (1.6 / 1.8 = 0.889 would read 0.89).
  EXPECT_EQ(row(m->sectionRow1Text),
            "IR = My,Ed/My,Rd = |1.6/1.82 = |0.88| < 1.0 (0.00L; Ch 6.2.5)");
  EXPECT_NEAR(m->sectionIRMax, 0.87714, 1e-5);
}

// A slender flat bar with its tip in tension is class 4 and loses a strip
// as an outstand whose supported edge is the more compressed (EN 1993-1-5
// Table 4.2). Plate 100 x 10 on the flat bar 600 x 5 in S235 (r = 4, d =
// 596, c / t = 119.2), My = +100 kNm:
//   A = 1000 + 3000 = 4000 mm2, ezel = (1000 x 5 + 3000 x 310) / 4000 =
//   233.75 mm below the plate's face, Iy = 159 777 083 mm4; the plastic
//   axis 10 + 1000 / 5 = 210 mm: alpha = (210 - 14) / 596 = 0.32886, class
//   2 limit 10 / (alpha sqrt(alpha)) = 53.03; psi = (610 - 233.75) / (14 -
//   233.75) = -1.712: k_sigma = 23.8, 21 sqrt(23.8) = 102.45 < 119.2: class
//   4 (the plate's outstands 43.5 / 10: class 1).
//   Effective: bc = 233.75 - 10 = 223.75 below the plate, psi = -(600 -
//   223.75) / 223.75 = -1.6816, k_sigma = 23.8, lamda_p = 119.2 / (28.4
//   sqrt(23.8)) = 0.86034, rho = (0.86034 - 0.188) / 0.86034^2 = 0.90834;
//   the strip (1 - rho) bc = 20.509 mm at zh = 10 + 203.24 + 10.25 =
//   223.496 mm: A2 = 3897.457, z2 = (233.75 x 4000 - 102.543 x 223.496) /
//   3897.457 = 234.020, Ieff = 233.75^2 x 4000 + Iy - 5 x 20.509^3 / 12 -
//   102.543 x 223.496^2 - 3897.457 x 234.020^2 = 159 762 423 mm4:
//   Weff = Ieff / 375.980 = 424 922 mm3 at the tip (682 688 at the plate's
//   face), My,Rd = 99.857 kNm (the strip near the axis moves the centroid
//   towards the tip: Wel there 424 657 mm3), 100 / 99.857 = 1.00143.
TEST(PlatedOutstand, SlenderFlatbarWithItsTipInTension) {
  auto m = beam(section::PlateFlatbar, test::kS235, 3, 100, [](Model& s) {
    s.hPlateFlatbar = 600, s.b1PlateFlatbar = 100, s.twPlateFlatbar = 5;
    s.tf1PlateFlatbar = 10;
  });
  EXPECT_EQ(m->sectionClass2, 4);
  EXPECT_NEAR(m->Weffyb2, 424922, 2);
  EXPECT_NEAR(m->Weffyt2, 682688, 2);
  EXPECT_NEAR(m->MyRd2, 99.857, 1e-3);
  EXPECT_NEAR(m->sectionIRMax, 1.00143, 1e-5);
}

// The rolled angle's flange outstand from its root fillet (Table 5.2 for
// rolled sections): plate 600 x 10 (a new project's) on the angle L
// 150x90x10x10 (r1 12, r2 6, row 6 of the list) in S460N (fy 460, epsilon
// 0.714751), My = -125.84 kNm (the angle's flange in compression):
//   c = 90 - 10 - 12 = 68, c / t = 6.8 in (9, 10] epsilon = (6.433,
//   7.148]: class 2 (b2 - tw = 80 gave 8.0 and class 3); the web d / tw =
//   (140 - 5) / 10 = 13.5 wholly compressed, below 33 epsilon: class 1.
//   A = 6000 + 1400 + 900 + 0.214602 x 144 - 0.214602 x 36 = 8323.18 mm2,
//   the plastic axis 4161.59 / 600 = 6.936 mm below the plate's face;
//   Wpl = 600 (6.936^2 + 3.064^2) / 2 + 1400 x 73.064 + 900 x 148.064 +
//   30.903 x 140.383 - 7.726 x 144.404 = 256 019 mm3, Mpl = 117.769 kNm:
//   125.84 / 117.769 = 1.06854, red.
TEST(PlatedOutstand, RolledAngleFlangeFromItsRootFillet) {
  auto m = beam(section::PlateL, kS460N, 5, -125.84f, [](Model& s) { s.rowL3 = 6; });
  ASSERT_FLOAT_EQ(m->fy, 460);
  EXPECT_FLOAT_EQ(m->flatWidth2, 68);
  EXPECT_EQ(m->sectionClass1, 2);
  EXPECT_NEAR(m->MyRd1, 117.769, 2e-3);
  EXPECT_NEAR(m->sectionIRMax, 1.06854, 2e-5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
