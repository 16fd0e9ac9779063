// Classification and resistances of the angles, worked by hand: EN 1993-1-1
// Table 5.2 (h/t <= 15 eps and (b + h)/(2 t) <= 11.5 eps for class 3),
// EN 1993-1-5 4.4 for the class 4 legs, elastic resistances with
// gamma M0 = 1.0.
#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "core/sections/angles/angle_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class AngleResistance : public ::testing::Test {
 protected:
  void SetUp() override { m = test::angleModel(&ui); }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// L 100x100x10 in S235 (eps = 1): h/t = 10 <= 15 and (100 + 100)/20 = 10
// <= 11.5: class 3.
//   Nc,Rd = Nt,Rd = 1920 x 235 / 1000 = 451.2 kN
//   My,Rd at the tip = 235 x 24651.8 / 1e6 = 5.79318 kNm, at the heel
//     235 x 62766.0 / 1e6 = 14.7500 kNm; Mz,Rd the same
//   Mu,Rd = 235 x 39598.0 / 1e6 = 9.30553 kNm (the outer corners of the
//     tips, 100 / sqrt(2) from u)
//   Mv,Rd = 235 x 18295.7 / 1e6 = 4.29950 kNm (heel); at points 1 and 3
//     (the inner corners) 235 x 19270.5 / 1e6 = 4.52857 kNm
//   the legs, c/t = 7.8 <= 21 sqrt(0.43) = 13.77, are class 3 in bending
//   Vz,Rd = Vy,Rd = (2/3)(100 - 10) 10 x 235 / sqrt(3) / 1000 = 81.4064 kN
TEST_F(AngleResistance, EqualLegsInS235AreClass3) {
  test::useL100x100x10(*m, test::kS235);
  EXPECT_EQ(m->fy, 235);
  EXPECT_EQ(m->sectionClassN, 3);
  EXPECT_EQ(m->sectionClassMy, 3);
  EXPECT_EQ(m->sectionClassMz, 3);
  EXPECT_EQ(m->Aeff, 1920);
  EXPECT_NEAR(m->NcRd, 451.2, 1e-4);
  EXPECT_NEAR(m->NtRd, 451.2, 1e-4);
  EXPECT_NEAR(m->NcRdGammaM1, 451.2, 1e-4);
  EXPECT_NEAR(m->MyRd1GammaM1, 5.79318, 2e-5);
  EXPECT_NEAR(m->MyRd2GammaM1, 14.7500, 2e-5);
  EXPECT_NEAR(m->MyRdMin, 5.79318, 2e-5);
  EXPECT_NEAR(m->Wz1, 24651.8, 0.1);
  EXPECT_NEAR(m->Wz2, 62766.0, 0.1);
  EXPECT_NEAR(m->MzRdMin, 5.79318, 2e-5);
  EXPECT_NEAR(m->MuRd, 9.30553, 2e-4);
  EXPECT_NEAR(m->MvRd, 4.29950, 1e-4);
  EXPECT_NEAR(m->mvRdPoint[1], 4.52857, 1e-4);
  EXPECT_NEAR(m->mvRdPoint[2], 4.29950, 1e-4);
  EXPECT_NEAR(m->muRdPoint[1], 9.30553, 2e-4);
  EXPECT_NEAR(m->VzRd, 81.4064, 1e-4);
  EXPECT_EQ(m->VyRd, m->VzRd);
  EXPECT_FLOAT_EQ(m->VczRd, static_cast<float>(m->VzRd));
  EXPECT_EQ(m->VcyRd, m->VyRd);
  // The shear areas (2/3)(s - t) t = 600 mm2; the elastic section seen by
  // Annex A: Wpl = Wel.
  EXPECT_NEAR(m->Az, 600, 1e-9);
  EXPECT_NEAR(m->Ay, 600, 1e-9);
  EXPECT_EQ(m->Wply, m->Wely);
  EXPECT_EQ(m->Wplz, m->Welz);
  EXPECT_NEAR(m->MplyRd, m->MyRdMin, 1e-6);
  EXPECT_NEAR(m->Weffy, m->Wely, 0.01);
}

// L 100x100x10 in S355: eps = sqrt(235/355) = 0.813617, 11.5 eps = 9.3566
// < 10: class 4; but the legs, b-bar = h = 100 (EN 1993-1-5 4.4(2)), have
// lamda_p = 10 / (28.4 x 0.813617 x sqrt(0.43)) = 0.659975 <= 0.748: rho =
// 1, Aeff = A.
//   Nc,Rd = 1920 x 355 / 1000 = 681.6 kN
TEST_F(AngleResistance, EqualLegsInS355AreClass4WithoutReduction) {
  test::useL100x100x10(*m, test::kS355);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->Aeff, 1920);
  EXPECT_NEAR(m->NcRd, 681.6, 1e-4);
  EXPECT_NEAR(m->NtRd, 681.6, 1e-4);
}

// L 200x100x10: h/t = 20 > 15 eps in both grades: class 4. The slenderness
// of the legs takes b-bar = h = 200, the longer leg (EN 1993-1-5 4.4(2),
// "h for unequal-leg angles"); each leg keeps rho times its length from
// the heel, and the strip it loses is the outline's: t thick less the
// spandrel of its toe, (1 - pi/4) 7.5^2 = 12.0715 mm2, which the table's
// area never had:
//   S235: lamda_p = 20 / (28.4 x 0.655744) = 1.073934,
//     rho = (1.073934 - 0.188) / 1.073934^2 = 0.768150,
//     Aeff = 2920 - (1 - 0.768150) (200 + 100) x 10 + 2 x 12.0715 =
//     2248.594 mm2 (2224.45 with the square strips),
//     Nc,Rd = 528.420 kN, Nt,Rd = 2920 x 235 / 1000 = 686.2 kN
//     Vz,Rd = (2/3) 190 x 10 x 235 / sqrt(3) / 1000 = 171.858 kN (h-leg),
//     Vy,Rd = (2/3) 90 x 10 x 235 / sqrt(3) / 1000 = 81.4064 kN (b-leg)
//   S355: lamda_p = 1.073934 / 0.813617 = 1.319951,
//     rho = 1.131951 / 1.742271 = 0.649699,
//     Aeff = 2920 - 0.350301 x 3000 + 24.143 = 1893.239 mm2, Nc,Rd =
//     672.100 kN (1869.10 and 663.529 with the square strips),
//     Nt,Rd = 1036.6 kN; Vz,Rd = 259.615 kN, Vy,Rd = 122.976 kN
// (Over the flat width c of the long leg alone, as before: 2659.73 and
// 2438.57 mm2.)
TEST_F(AngleResistance, UnequalLegsReduceTheLongLeg) {
  struct Case {
    int16_t grade;
    double Aeff, NcRd, NtRd, VzRd, VyRd;
  };
  for (const Case& c : {Case{test::kS235, 2248.594, 528.420, 686.2, 171.858, 81.4064},
                        Case{test::kS355, 1893.239, 672.100, 1036.6, 259.615, 122.976}}) {
    SCOPED_TRACE(c.grade);
    test::useL200x100x10(*m, c.grade);
    EXPECT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->Aeff, c.Aeff, 0.01);
    EXPECT_NEAR(m->NcRd, c.NcRd, 0.005);
    EXPECT_NEAR(m->NcRdGammaM1, c.NcRd, 0.005);
    EXPECT_NEAR(m->NtRd, c.NtRd, 1e-4);
    EXPECT_NEAR(m->VzRd, c.VzRd, 1e-3);
    EXPECT_NEAR(m->VyRd, c.VyRd, 1e-3);
  }
}

// Bending: each leg is an outstand from the heel (EN 1993-1-1 Table 5.2
// sheet 2), class 4 beyond c/t = 21 eps sqrt(k_sigma) (at least 14 eps),
// k_sigma of EN 1993-1-5 Table 4.2 for the stress ratio psi of the leg
// itself, and reduced by EN 1993-1-5 4.4 with that k_sigma and b-bar = h.
// L 200x100x10 in S355 (eps = 0.813616), My > 0, which compresses the tip
// of the long leg: along its mid-plane the stresses run from +69.3 / Iy
// at the heel's outer face to -130.7 / Iy at the tip,
//   psi = -69.3 / 130.7 = -0.530222 (the tip the more compressed),
//   k_sigma = 0.57 - 0.21 psi + 0.07 psi^2 = 0.701026,
//   c/t = 175 / 10 = 17.5 > 21 x 0.813616 x sqrt(0.701026) = 14.3056:
//   class 4;
//   lamda_p = 20 / (28.4 x 0.813616 x 0.837273) = 1.033772,
//   rho = (1.033772 - 0.188) / 1.033772^2 = 0.791414;
//   bc = 200 / (1 - psi) = 130.7, the compressed length: the tip loses
//   (1 - rho) bc = 27.2622 mm, 272.622 mm2 less the toe's 12.0715: 260.5505
//   mm2 whose centre lies (4.8460, 185.8150) from the heel, -15.2540 and
//   116.5150 mm from the centroid.
// The effective section: A' = 2659.449, dz = -260.5505 x 116.5150 /
// 2659.449 = -11.41516 (towards the heel), dy = 1.49446;
//   Iy,eff = 1220e4 - (15056 + 260.5505 x 116.5150^2) - 2659.449 x
//          11.41516^2 = 8301236 mm4 (15056 the strip's own, about its
//          centre)
//   the kept tip, 172.7378 - (69.3 - 11.41516) = 114.8530 from it:
//   Weff,y = 72277.07 mm3, My,Rd = 355 x 72277.07 / 1e6 = 25.6584 kNm
//   (69805.2 and 24.7809 with the square strip; gross 93343.5 and 33.1370
//   at the tip; My < 0 compresses the short leg, uniformly: c/t = 7.5 <= 14
//   eps = 11.39, the gross section, 33.1370 at the tip of the long leg)
// (With k_sigma = 0.43 over the whole leg, as before: the tip lost 70.0602
// mm, Weff,y 38273.7 mm3 and My,Rd 13.5872 kNm.)
// Mz > 0 compresses the whole h-leg (heel side) uniformly: psi = 1,
// k_sigma = 0.43, 17.5 > 14 eps: class 4, lamda_p = 20 / (28.4 x 0.813616 x
// 0.655744) = 1.319951, rho = 0.649699, the tip loses (1 - rho) 200 =
// 70.0602 mm, 700.602 mm2 less the toe's 12.0715: 688.5309 mm2 at y =
// 4.9417 - 20.1 = -15.1583:
//   A' = 2231.469, dy = 688.5309 x 15.1583 / 2231.469 = 4.67717;
//   Iz,eff = 1887300 mm4; the b-leg's tip 79.9 - 4.67717 = 75.2228 away:
//   Weff,z = 25089.45 mm3, Mz,Rd = 8.90676 kNm (25075.3 and 8.90173 with
//   the square strip; gross 26282.9 and 9.33041)
// (Over c = 175, as before: 53593.2 mm3 and 19.0256 kNm, 25540.5 mm3 and
// 9.06687 kNm.)
TEST_F(AngleResistance, SlenderLegInBendingIsReducedAtItsTip) {
  test::useL200x100x10(*m, test::kS355);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_EQ(m->sectionClassMz, 4);
  EXPECT_NEAR(m->Weffy, 72277.07, 0.5);
  EXPECT_NEAR(m->MyRdMin, 25.6584, 2e-4);
  EXPECT_NEAR(m->Weffz, 25089.45, 0.5);
  EXPECT_NEAR(m->MzRdMin, 8.90676, 2e-4);
  // The gross moduli of the record stay those of the section.
  EXPECT_NEAR(m->MyRd1GammaM1, 33.1370, 2e-4);
  EXPECT_EQ(m->Wply, m->Wely);

  // L 100x100x10, c/t = 7.8 <= 14 eps = 11.39, is class 3 in bending in
  // S355 and keeps its gross moduli (My,Rd = 355 x 24651.8 / 1e6).
  test::useL100x100x10(*m, test::kS355);
  EXPECT_EQ(m->sectionClassMy, 3);
  EXPECT_NEAR(m->MyRdMin, 355 * 24651.8 / 1e6, 1e-4);
}

// With flange buckling not taken into account the legs are not reduced;
// the class stays 4.
TEST_F(AngleResistance, IgnoredFlangeBucklingKeepsTheGrossArea) {
  m->ignoreFlangeBuckling = kTrue;
  test::useL200x100x10(*m, test::kS355);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->Aeff, 2920);
  EXPECT_NEAR(m->NcRd, 1036.6, 1e-4);
}

// The class limits in S235 (eps = 1), the ratios exactly at and just above
// them: (b + h)/(2 t) = 11.5 eps and h/t = 15 eps are still class 3.
TEST_F(AngleResistance, ClassLimitsAreInclusive) {
  struct Case {
    const char* name;
    int16_t type;
    float h, b;
    double cls;
  };
  const Case cases[] = {
      {"equal, mean 11.5", section::AngleEqual, 115, 115, 3},
      {"equal, mean 11.6", section::AngleEqual, 116, 116, 4},
      {"unequal, h/t 15 and mean 11.5", section::AngleUnequal, 150, 80, 3},
      {"unequal, mean 11, h/t 15", section::AngleUnequal, 150, 70, 3},
      {"unequal, mean 11, h/t 15.1", section::AngleUnequal, 151, 69, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m->sectionType = c.type;
    m->h = c.h, m->b = c.b, m->tw = 10, m->r = 10, m->A = 2000;
    m->c = c.b - 20;
    m->flatWidth1 = c.b - 20;
    m->flatWidth2 = c.h - 20;
    m->fy = 235, m->epsilon = 1;
    c.type == section::AngleEqual ? calcCapacityAngleEqual(*m) : calcCapacityAngleUnequal(*m);
    EXPECT_EQ(m->sectionClassN, c.cls);
  }
}

// Just above lamda_p = 0.748 the reduction formula exceeds 1; rho stays 1,
// so Aeff never exceeds A. L 100x100x10 with fy = 456.6 MPa: eps =
// sqrt(235 / 456.6) = 0.717408, 11.5 eps = 8.250 < 10: class 4;
//   lamda_p = (100 / 10) / (28.4 x 0.717408 x 0.655744) = 0.748482,
//   (0.748482 - 0.188) / 0.748482^2 = 1.000458 -> rho = 1
//   (with 1.000458: Aeff = 1920 + 0.000458 x 2 x 100 x 10 = 1920.92)
//   Nc,Rd = 1920 x 456.6 / 1000 = 876.672 kN
TEST_F(AngleResistance, ReductionFactorIsAtMostOne) {
  test::putL100x100x10(*m, 0);
  m->rowL1 = 0;
  m->sectionType = section::AngleEqual;
  setSectionAngleEqual(*m);
  m->fy = 456.6f;
  m->epsilon = static_cast<float>(std::sqrt(235.0 / 456.6));
  calcCapacityAngleEqual(*m);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->Aeff, 1920);
  EXPECT_NEAR(m->NcRd, 876.672, 1e-3);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
