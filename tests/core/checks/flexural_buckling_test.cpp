// Flexural, torsional and torsional-flexural buckling: EN 1993-1-1 6.3.1.2
// and BB.1.2, critical forces of EN 1993-1-3 6.2.3, worked by hand.
// E = 210 000 MPa, G = E / 2.6 = 80 769.2 MPa, gamma M1 = 1.0.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/buckling_curve.h"
#include "checks/flexural_buckling.h"
#include "core/checks/stability_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// chi at lamda = 1.0 (Phi = 0.5 (1 + alpha 0.8 + 1)):
//   a0: Phi = 1.052, chi = 1 / (1.052 + sqrt(1.106704 - 1)) = 0.7253
//   a:  Phi = 1.084, chi = 1 / (1.084 + 0.418397) = 0.6656
//   b:  Phi = 1.136, chi = 1 / (1.136 + 0.538977) = 0.5970
//   c:  Phi = 1.196, chi = 1 / (1.196 + 0.656061) = 0.5399
//   d:  Phi = 1.304, chi = 1 / (1.304 + 0.836909) = 0.4671
// (the tabulated values of the curves at lamda = 1.0). Tolerance 5e-5.
struct CurveChi {
  int16_t curve;
  double chi;
};

class ChiAtLamdaOne : public ::testing::TestWithParam<CurveChi> {};

TEST_P(ChiAtLamdaOne, MatchesTheCurve) {
  const CurveChi c = GetParam();
  EXPECT_NEAR(flexuralReductionFactor(1.0, imperfectionFactor(c.curve)), c.chi,
              5e-5);

  // The same through the member: a strut whose Iy makes Ncr,y = A fy
  // (Iy = A fy L^2 / (pi^2 E)), so lamda_y = 1.0; the user's curve.
  auto m = test::stabilityModel();
  m->sectionType = section::HEB;
  m->A = 10000, m->fy = 235, m->sectionClassN = 1, m->L = 4;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->Iy = static_cast<float>(10000 * 235.0 * 4000 * 4000 / (M_PI * M_PI * 210000));
  m->Iz = m->Iy;
  m->NcRdGammaM1 = 2350;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = c.curve;
  const FlexuralBuckling b = flexuralBuckling(*m);
  EXPECT_NEAR(b.lamday, 1.0, 1e-6);  // Iy rounded to single
  EXPECT_NEAR(b.Xy, c.chi, 5e-5);
  EXPECT_NEAR(b.NbyRd, c.chi * 2350, 0.12);
}

INSTANTIATE_TEST_SUITE_P(Curves, ChiAtLamdaOne,
                         ::testing::Values(CurveChi{curve::a0, 0.7253},
                                           CurveChi{curve::a, 0.6656},
                                           CurveChi{curve::b, 0.5970},
                                           CurveChi{curve::c, 0.5399},
                                           CurveChi{curve::d, 0.4671}));

// The reduction starts above lamda = 0.2 (strictly); chi never exceeds 1.
TEST(FlexuralBuckling, PlateauUpToLamdaPointTwo) {
  EXPECT_EQ(flexuralReductionFactor(0.2, 0.76), 1.0);
  EXPECT_EQ(flexuralReductionFactor(0.0, 0.13), 1.0);
  // lamda = 0.21, curve a0: Phi = 0.5 (1 + 0.0013 + 0.0441) = 0.5227,
  // chi = 1 / (0.5227 + sqrt(0.27321529 - 0.0441)) = 1 / 1.001360 = 0.99864.
  EXPECT_NEAR(flexuralReductionFactor(0.21, 0.13), 0.99864, 1e-5);
  EXPECT_LE(flexuralReductionFactor(0.2000001, 0.13), 1.0);
}

// HEB 200 column in S235, L = 6 m, pinned about y (k = 1.0) and held at
// mid-height about z (k = 0.5): A 78.08 cm2, Iy 5696 cm4, Iz 2003 cm4,
// It 59.28 cm4, Iw 171.1 x 10^3 cm6; h/b = 1, tf 15: curves b (y), c (z).
//   N = A fy = 7808 x 235 = 1 834 880 N
//   Ncr,y = pi^2 x 210000 x 56.96e6 / 6000^2 / 1000 = 3279.34 kN
//   Ncr,z = pi^2 x 210000 x 20.03e6 / 3000^2 / 1000 = 4612.72 kN
//   lamda_y = sqrt(1834.88 / 3279.34) = 0.74802,
//   lamda_z = sqrt(1834.88 / 4612.72) = 0.63070
//   Phi_y = 0.5 (1 + 0.34 x 0.54802 + 0.55953) = 0.87293,
//   chi_y = 1 / (0.87293 + sqrt(0.76201 - 0.55953)) = 0.75592
//   Phi_z = 0.5 (1 + 0.49 x 0.43070 + 0.39778) = 0.80441,
//   chi_z = 1 / (0.80441 + sqrt(0.64708 - 0.39778)) = 0.76704
//   Nb,y,Rd = 0.75592 x 1834.88 = 1387.02 kN, Nb,z,Rd = 1407.43 kN
// Tolerances: 1e-5 on slenderness and chi, 0.01 kN on forces (input
// values rounded to single precision).
TEST(FlexuralBuckling, HEB200ColumnWithTwoBucklingLengths) {
  auto m = test::stabilityModel();
  m->sectionType = section::HEB;
  m->h = 200, m->b = 200, m->tf = 15, m->tw = 9, m->tmax = 15;
  m->A = 7808, m->Iy = 56.96e6f, m->Iz = 20.03e6f;
  m->Ix = 59.28e4f, m->Iw = 171.1e9f;
  m->fy = 235, m->sectionClassN = 1, m->NcRdGammaM1 = 1834.88;
  m->L = 6, m->bucklingLengthFactorY = 1.0f, m->bucklingLengthFactorZ = 0.5f;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  m->useVipping = 0;
  const FlexuralBuckling b = flexuralBuckling(*m);

  EXPECT_EQ(b.curves.curveY, "b");
  EXPECT_EQ(b.curves.curveZ, "c");
  EXPECT_NEAR(b.Ncry, 3279.34, 0.01);
  EXPECT_NEAR(b.Ncrz, 4612.72, 0.01);
  EXPECT_NEAR(b.lamday, 0.74802, 1e-5);
  EXPECT_NEAR(b.lamdaz, 0.63070, 1e-5);
  EXPECT_NEAR(b.lamdaMax, 0.74802, 1e-5);
  EXPECT_NEAR(b.Xy, 0.75592, 1e-5);
  EXPECT_NEAR(b.Xz, 0.76704, 1e-5);
  EXPECT_NEAR(b.NbyRd, 1387.02, 0.02);
  EXPECT_NEAR(b.NbzRd, 1407.43, 0.02);
  // Doubly symmetric: torsional-flexural buckling does not apply.
  EXPECT_FLOAT_EQ(b.NcrTF, 1e25f);
  // NcrT over the member length (LTB off): i0^2 = (56.96e6 + 20.03e6) /
  // 7808 = 9860.40 mm2; (pi^2 x 210000 x 171.1e9 / 6000^2 + 80769.2 x
  // 59.28e4) / 9860.40 / 1000 = (9.8507e9 + 4.7880e10) / 9.8604e6
  // = 5854.80 kN.
  EXPECT_NEAR(b.NcrT, 5854.80, 0.02);
}

// A class 4 section takes the effective area in the slendernesses.
TEST(FlexuralBuckling, Class4UsesEffectiveArea) {
  auto m = test::stabilityModel();
  m->sectionType = section::IDoubleSym;
  m->A = 10000, m->Aeff = 8100, m->fy = 355, m->sectionClassN = 4;
  m->Iy = 300e6f, m->Iz = 30e6f, m->Ix = 1e6f, m->Iw = 1e12f, m->L = 5;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  const FlexuralBuckling b = flexuralBuckling(*m);
  // Ncr,z = pi^2 x 210000 x 30e6 / 5000^2 / 1000 = 2487.14 kN;
  // lamda_z = sqrt(8100 x 355 / 2487140) = sqrt(1.156148) = 1.07524.
  EXPECT_NEAR(b.Ncrz, 2487.14, 0.01);
  EXPECT_NEAR(b.lamdaz, 1.07524, 1e-5);
}

// Angles: two bolts give 0.5 + 0.7 lamda about y and z and 0.35 + 0.7
// lamda about u and v; v uses the z factor, u the y factor, both the z
// curve, and every axis the squash load of class 4, Aeff fy (6.50).
TEST(FlexuralBuckling, AngleWithTwoBolts) {
  auto m = test::stabilityModel();
  m->sectionType = section::AngleEqual;
  // L 100x100x10: A 19.2 cm2, Iy = Iz 177 cm4, Iu 280 cm4, Iv 73 cm4.
  m->A = 1920, m->Aeff = 1000, m->sectionClassN = 4;
  m->Iy = m->Iz = 1.77e6f, m->Iu = 2.80e6f, m->Iv = 0.73e6f;
  m->fy = 355, m->L = 2, m->NcRdGammaM1 = 681.6;
  m->bucklingLengthFactorY = 1.0f, m->bucklingLengthFactorZ = 0.5f;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = curve::b;  // alpha 0.34
  m->tw = 10, m->ez = 28.2f, m->ey = 28.2f, m->Ix = 6.4e4f, m->Iw = 0;
  m->angleConnection = 2;
  FlexuralBuckling b = flexuralBuckling(*m);
  // y: Ncr,y = pi^2 x 210000 x 1.77e6 / 2000^2 / 1000 = 917.13 kN;
  //   sqrt(1000 x 355 / 917130) = 0.62215 (Aeff in class 4) -> 0.5 + 0.7 x
  //   0.62215 = 0.93550.
  EXPECT_NEAR(b.lamday, 0.93550, 1e-5);
  // v (k = 0.5): Ncr,v = pi^2 x 210000 x 0.73e6 / 1000^2 / 1000
  //   = 1513.01 kN; sqrt(1000 x 355 / 1513010) = 0.48439 -> 0.35 + 0.7 x
  //   0.48439 = 0.68907. Phi = 0.5 (1 + 0.34 x 0.48907 + 0.47482)
  //   = 0.82055, chi_v = 1 / (0.82055 + sqrt(0.67331 - 0.47482))
  //   = 0.78985; Nb,v,Rd = 0.78985 x 681.6 = 538.36 kN.
  //   (With the gross area, as before: 0.81983, 0.71214, 485.39 kN.)
  EXPECT_NEAR(b.Ncrv, 1513.01, 0.01);
  EXPECT_NEAR(b.lamdav, 0.68907, 1e-5);
  EXPECT_NEAR(b.Xv, 0.78985, 1e-5);
  EXPECT_NEAR(b.NbvRd, 538.36, 0.01);
  // u (k = 1.0): Ncr,u = pi^2 x 210000 x 2.8e6 / 2000^2 / 1000
  //   = 1450.83 kN; sqrt(355000 / 1450830) = 0.49466 -> 0.69626.
  EXPECT_NEAR(b.Ncru, 1450.83, 0.01);
  EXPECT_NEAR(b.lamdau, 0.69626, 1e-5);

  // Stocky: every lamda_eff lies above lamda, and the critical forces of
  // the member that chi describes, which Annex A's factors take, stay the
  // pin-ended ones.
  FlexuralBuckling::CriticalForces ofChi = criticalForcesOfChi(b);
  EXPECT_EQ(ofChi.v, b.Ncrv);
  EXPECT_EQ(ofChi.u, b.Ncru);
  EXPECT_EQ(ofChi.y, b.Ncry);

  // One bolt keeps the plain slendernesses.
  m->angleConnection = 1;
  b = flexuralBuckling(*m);
  EXPECT_NEAR(b.lamday, 0.62215, 1e-5);
  EXPECT_NEAR(b.lamdav, 0.48439, 1e-5);

  // Slender, L = 6 m, both factors 1, Aeff fy = 355 kN: the end restraint
  // of the two bolts lowers lamda, so that chi describes a member of the
  // critical force Aeff fy / lamda_eff^2 above the pin-ended one:
  //   v: Ncr = 2072617 x 0.73e6 / 6000^2 = 42.028 kN, lamda = sqrt(355 /
  //      42.028) = 2.90633, lamda_eff = 2.38443, 355 / 2.38443^2 = 62.440
  //   u: Ncr 161.204, lamda 1.48398, lamda_eff 1.38878: 184.060 kN
  //   y: Ncr 101.904, lamda 1.86646, lamda_eff 0.5 + 0.7 x 1.86646 =
  //      1.80652: 108.778 kN
  // With one bolt: the pin-ended forces.
  m->L = 6, m->bucklingLengthFactorZ = 1;
  ofChi = criticalForcesOfChi(flexuralBuckling(*m));
  EXPECT_NEAR(ofChi.v, 42.028, 1e-3);
  m->angleConnection = 2;
  b = flexuralBuckling(*m);
  ofChi = criticalForcesOfChi(b);
  EXPECT_NEAR(b.Ncrv, 42.028, 1e-3);
  EXPECT_NEAR(ofChi.v, 62.440, 1e-3);
  EXPECT_NEAR(ofChi.u, 184.060, 1e-3);
  EXPECT_NEAR(ofChi.y, 108.778, 1e-3);
  EXPECT_NEAR(ofChi.z, 108.778, 1e-3);
  // An axis held against flexural buckling takes no BB.1.2 (chi = 1).
  m->bucklingLengthFactorZ = 0.001f;
  b = flexuralBuckling(*m);
  EXPECT_EQ(criticalForcesOfChi(b).v, b.Ncrv);
}

// Torsional-flexural buckling couples with flexure perpendicular to the
// symmetry axis that holds the shear centre: Ncr,z for the T and the
// welded single-symmetric I (symmetric about z), Ncr,y for channels
// (angles, in their principal axes, below). Every family below is given the same shear-centre offset of
// 50 mm so that one hand calculation serves:
//   A 10000, Iy 100e6, Iz 20e6, It 0.5e6, Iw 200e9, L 5 m, k = 1
//   Iy/A + Iz/A = 12000, i0^2 = 2500 + 12000 = 14500 mm2, beta = 0.827586
//   Ncr,y = pi^2 x 210000 x 100e6 / 5000^2 / 1000 = 8290.47 kN
//   Ncr,z = 1658.09 kN
//   NcrT = (pi^2 x 210000 x 200e9 / 5000^2 + 80769.2 x 0.5e6) / 14500
//        / 1000 = (1.65809e10 + 4.03846e10) / 1.45e7 = 3928.66 kN
//   F = 14500 / 2 / 12000 = 0.604167
//   with Ncr,z: (1658.09 + 3928.66 - sqrt(5586.75^2 - 4 x 1658.09 x
//     3928.66 x 0.827586)) x 0.604167 = 1498.72 kN
//   with Ncr,y: (12219.13 - sqrt(12219.13^2 - 4 x 8290.47 x 3928.66 x
//     0.827586)) x 0.604167 = 3490.89 kN
struct Coupling {
  const char* name;
  int16_t type;
  double NcrTF;
};

void PrintTo(const Coupling& c, std::ostream* os) { *os << c.name; }

class TorsionalFlexural : public ::testing::TestWithParam<Coupling> {};

TEST_P(TorsionalFlexural, CouplesWithTheRightAxis) {
  const Coupling& c = GetParam();
  auto m = test::stabilityModel();
  m->sectionType = c.type;
  m->A = 10000, m->Iy = 100e6f, m->Iz = 20e6f, m->Ix = 0.5e6f, m->Iw = 200e9f;
  m->fy = 355, m->sectionClassN = 1, m->L = 5, m->NcRdGammaM1 = 3550;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->zs = 50;                      // single-symmetric I
  m->ezel = 60, m->tf1 = 20;       // T: 60 - 20 / 2
  m->es = 30, m->et = 20;          // channels: 30 + 20
  const FlexuralBuckling b = flexuralBuckling(*m);
  EXPECT_NEAR(b.NcrT, 3928.66, 0.01);
  EXPECT_NEAR(b.NcrTF, c.NcrTF, 0.01);
}

// A held axis holds flexure, not twist (EN 1993-1-1 6.3.1.4(1)): with z
// held the torsional mode is the member's buckling about z (Ncr,z of the
// held axis, some 1e6 times the free one, is no mode); where the mode
// couples twisting with flexure about the held axis (z of the T, y of the
// channels), the coupled mode is the torsional one, Ncr,TF a hair below
// Ncr,T; a channel with z held still couples with y, which buckles.
TEST_P(TorsionalFlexural, AHeldAxisHoldsFlexureNotTwist) {
  const Coupling& c = GetParam();
  auto m = test::stabilityModel();
  m->sectionType = c.type;
  m->A = 10000, m->Iy = 100e6f, m->Iz = 20e6f, m->Ix = 0.5e6f, m->Iw = 200e9f;
  m->fy = 355, m->sectionClassN = 1, m->L = 5, m->NcRdGammaM1 = 3550;
  m->useVipping = 0;
  m->zs = 50, m->ezel = 60, m->tf1 = 20, m->es = 30, m->et = 20;
  const bool aboutZ = c.type == section::ISingleSym || c.type == section::Tee;
  m->bucklingLengthFactorY = 1, m->bucklingLengthFactorZ = 1;
  FlexuralBuckling b = flexuralBuckling(*m);
  EXPECT_TRUE(b.torsionalFlexural);
  EXPECT_FALSE(b.zHeld);
  // Ncr,z = 1658.09 lies below the channels' Ncr,TF = 3490.89, above the
  // others' 1498.72.
  EXPECT_EQ(torsionalBucklingGoverns(b), aboutZ);

  m->bucklingLengthFactorZ = 0.001f;
  b = flexuralBuckling(*m);
  EXPECT_TRUE(b.zHeld);
  EXPECT_TRUE(torsionalBucklingGoverns(b));
  EXPECT_EQ(b.torsionalFlexural, !aboutZ);
  EXPECT_NEAR(torsionalCriticalForce(b), aboutZ ? 3928.66 : 3490.89, 0.01);

  m->bucklingLengthFactorY = 0.001f, m->bucklingLengthFactorZ = 1;
  b = flexuralBuckling(*m);
  EXPECT_EQ(b.torsionalFlexural, aboutZ);
}

INSTANTIATE_TEST_SUITE_P(
    Families, TorsionalFlexural,
    ::testing::Values(Coupling{"WeldedSingleSymmetricI", section::ISingleSym, 1498.72},
                      Coupling{"Tee", section::Tee, 1498.72},
                      Coupling{"UPE", section::UPE, 3490.89},
                      Coupling{"UNP", section::UNP, 3490.89},
                      Coupling{"PFC", section::PFC, 3490.89}),
    [](const auto& info) { return std::string(info.param.name); });

// Angles in their principal axes u and v, the shear centre where the legs'
// mid-planes meet (t/2 from both outer faces), u0 and v0 its distances
// from the centroid along u and v; E = 210 000, G = 80 769.2 MPa.
//
// L 200x100x15 (the shipped table: A 4299.14, ez 71.6175, ey 22.1790,
// Iy 1758.47e4, Iz 299.108e4, Iu 1863.85e4, Iv 193.734e4, tan a 0.259506),
// L = 0.98 m, both length factors 1, symmetric about no axis:
//   sin a = 0.251186, cos a = 0.967939
//   u0 = -14.6790 cos a - 64.1175 sin a = -30.3138
//   v0 = 14.6790 sin a - 64.1175 cos a = -58.3746
//   i0^2 = 64.1175^2 + 14.6790^2 + (Iy + Iz) / A = 9112.54 mm2
//   Ncr,u = pi^2 E Iu / 980^2 = 40223.2, Ncr,v = 4180.92 kN
//   It = 15^3 (92.5 + 192.5) / 3 = 320625, Iw = (100^3 + 200^3) 15^3 / 36
//     = 8.4375e8: NcrT = (G It + pi^2 E Iw / 980^2) / i0^2 = 3041.69 kN
//   the lowest root of i0^2 (N - Ncr,u)(N - Ncr,v)(N - NcrT)
//     - N^2 u0^2 (N - Ncr,v) - N^2 v0^2 (N - Ncr,u) = 0: 2162.69 kN,
//     below all three (at N = 2162.69 the three terms -6.1528e14,
//     0.0867e14 and 6.0661e14 leave 7e9, 1e-5 of the first)
// L 100x100x10 (EN 10056-1 values: A 1920, e 28.2, Iy 177e4, Iu 280e4,
// Iv 73e4), L = 2 m: symmetric about u (v0 = 0), u0 = -23.2 sqrt(2) =
// -32.8098, i0^2 = 2 x 23.2^2 + 354e4 / 1920 = 2920.23 mm2,
// beta = 1 - u0^2 / i0^2 = 0.631372, Ncr,u = 1450.83, NcrT = (80769.2 x
// 63333.3 + 2072617 x 5.5556e7 / 2000^2) / 2920.23 / 1000 = 1761.56 kN:
//   NcrTF = (3212.40 - sqrt(3212.40^2 - 4 x 0.631372 x 1450.83 x 1761.56))
//     / (2 x 0.631372) = 987.08 kN (Ncr,y = 917.13 would give 728)
TEST(AngleTorsionalFlexural, PrincipalAxesAndTheShearCentre) {
  auto m = test::stabilityModel();
  m->useVipping = 0;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->fy = 460, m->sectionClassN = 3, m->NcRdGammaM1 = 1977.6;

  m->sectionType = section::AngleUnequal;
  m->h = 200, m->b = 100, m->tw = 15;
  m->A = 4299.143f, m->ez = 71.61746f, m->ey = 22.17903f;
  m->Iy = 1758.471e4f, m->Iz = 299.1084e4f, m->Iu = 1863.846e4f, m->Iv = 193.7337e4f;
  m->alfa = static_cast<float>(180 / 3.1415927 * std::atan(0.259506));
  m->Ix = 320625, m->Iw = 8.4375e8f;
  m->L = 0.98f;
  FlexuralBuckling b = flexuralBuckling(*m);
  EXPECT_NEAR(b.Ncru, 40223.2, 0.1);
  EXPECT_NEAR(b.Ncrv, 4180.92, 0.01);
  EXPECT_NEAR(b.NcrT, 3041.69, 0.01);
  EXPECT_NEAR(b.NcrTF, 2162.69, 0.01);

  m->sectionType = section::AngleEqual;
  m->h = m->b = 100, m->tw = 10;
  m->A = 1920, m->ez = m->ey = 28.2f;
  m->Iy = m->Iz = 177e4f, m->Iu = 280e4f, m->Iv = 73e4f, m->alfa = 45;
  m->Ix = 63333.3f, m->Iw = 5.5556e7f;
  m->fy = 235, m->NcRdGammaM1 = 451.2;
  m->L = 2;
  b = flexuralBuckling(*m);
  EXPECT_NEAR(b.NcrT, 1761.56, 0.01);
  EXPECT_NEAR(b.NcrTF, 987.08, 0.01);
}

// The torsional buckling length is the member's own: never a length that
// an earlier section or a switched-off lateral-torsional check left in
// lengthLT. HEB 200 of the column above, L = 6 m (i0^2 = 9860.40 mm2):
//   NcrT = (pi^2 x 210000 x 171.1e9 / lT^2 + 4.7880e10) / 9.8604e6
//   lT = 6.0 m: 5854.80 kN; 4.2 m: 6894.59 kN; 3.0 m: 8851.85 kN;
//   12.0 m: 5105.54 kN.
struct LengthCase {
  const char* name;
  int16_t useVipping, supportCase, restraints;
  float kLT;
  double lT, NcrT;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class TorsionalLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TorsionalLength, IsTheMembersOwn) {
  const LengthCase& c = GetParam();
  auto m = test::stabilityModel();
  m->sectionType = section::HEB;
  m->A = 7808, m->Iy = 56.96e6f, m->Iz = 20.03e6f;
  m->Ix = 59.28e4f, m->Iw = 171.1e9f;
  m->fy = 235, m->sectionClassN = 1, m->NcRdGammaM1 = 1834.88, m->L = 6;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = c.useVipping;
  m->supportCase = c.supportCase;
  m->lateralRestraints = c.restraints;
  m->kLT = c.kLT;
  m->lengthLT = 0.3f;  // left by an earlier calculation: must not count
  EXPECT_NEAR(torsionalBucklingLength(*m), c.lT, 1e-6);
  EXPECT_NEAR(flexuralBuckling(*m).NcrT, c.NcrT, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TorsionalLength,
    ::testing::Values(
        // LTB switched off (kLT = 0.001 as the check box leaves it).
        LengthCase{"LtbOff", 0, support::PinnedPinned, 0, 0.001f, 6.0, 5854.80},
        LengthCase{"LtbOffCantilever", 0, support::Cantilever, 0, 0.001f, 12.0, 5105.54},
        // LTB on: kLT L / (n + 1).
        LengthCase{"LtbOnK07", 1, support::PinnedFixed, 0, 0.7f, 4.2, 6894.59},
        LengthCase{"LtbOnOneRestraint", 1, support::PinnedPinned, 1, 1.0f, 3.0, 8851.85}),
    [](const auto& info) { return std::string(info.param.name); });

// A family whose check has no lateral-torsional buckling (a hollow
// section) uses the member length even with the switch on.
TEST(FlexuralBuckling, HollowSectionIgnoresTheLtbLength) {
  auto m = test::stabilityModel();
  m->sectionType = section::SHS;
  m->useVipping = 1, m->kLT = 0.5f, m->L = 6;
  EXPECT_DOUBLE_EQ(torsionalBucklingLength(*m), 6.0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
