// Effective section, classes and resistances of hollow sections, worked by
// hand with gamma M0 = gamma M1 = 1.0 and eta = 1.2.
//
// SHS 100x100x5 hot finished in S355 (catalogue row: A 1870 mm2,
// I 2.79e6 mm4, Wpl 66 400 mm3), epsilon = sqrt(235 / 355) = 0.813617:
//   d = c = 100 - 3 x 5 = 85, d / t = 17 <= 33 epsilon = 26.85: class 1
//   throughout
//   Nc,Rd = 1870 x 355 / 1000 = 663.85 kN
//   My,Rd = Mpl,y,Rd = 66 400 x 355 / 1e6 = 23.572 kNm
//   Az = A h / (b + h) = 935 mm2, hw / t = 18 <= 72 epsilon / eta = 48.82:
//   Vz,Rd = 935 x 355 / sqrt(3) / 1000 = 191.637 kN
//
// CFRHS 200x100x4 cold formed in S355 (A 2295 mm2, Iz 4.108e6 mm4; r = 8,
// r1 = 4): d = 184, c = 84.
//   flanges: lambda_p = 21 / (28.4 x 0.813617 x 2) = 0.45441 <= 0.673,
//     rho = 1 (c / t = 21 <= 33 epsilon: class 1)
//   webs: lambda_p = 46 / 46.2134 = 0.995382,
//     rho = (0.995382 - 0.22) / 0.995382^2 = 0.782593
//     (d / t = 46 > 42 epsilon = 34.17: class 4 in compression)
//   Aeff = 2295 - 2 x 184 x 4 x 0.217407 = 2295 - 320.023 = 1974.98 mm2
//   Nc,Rd = 1974.98 x 355 / 1000 = 701.117 kN
//   about z the compressed web loses 184 x 0.217407 = 40.0028 mm:
//     A1 = 2295 - 4 x 40.0028 = 2134.989 mm2
//     zc = (100 x 2295 / 2 - 40.0028 x 16 / 2) / A1 = 53.5975 mm
//     e = zc - 6 = 47.5975, psi = -(84 - e) / e = -0.764800,
//     k_sigma = 7.81 + 6.29 x 0.7648 + 9.78 x 0.7648^2 = 18.3411,
//     lambda_p = 21 / (23.1067 x 4.28265) = 0.21221: the flanges stay
//     I0 = 100^2 x 2295 / 4 + 4.108e6 - 40.0028 x 64 / 12 - 40.0028 x 16
//        = 9 844 646.6 mm4
//     Weff,z = (I0 - A1 zc^2) / zc = 69 247.5 mm3
//   Mz,Rd = Meff,z,Rd = 69 247.5 x 355 / 1e6 = 24.5829 kNm (class 4 about z)
#include <gtest/gtest.h>

#include <cmath>

#include "core/sections/hollow/hollow_fixture.h"
#include "model/float_faults.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::cfrhs200x100x4InS355;

TEST(HollowResistance, Class1SquareSectionInS355) {
  auto m = test::shs100x5InS355();
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_EQ(m->Aeff, m->A);
  EXPECT_NEAR(m->Weffy, 55800, 0.05);  // 2 Iy / h: no wall is slender
  EXPECT_NEAR(m->NtRd, 663.85, 1e-3);
  EXPECT_NEAR(m->NcRd, 663.85, 1e-3);
  EXPECT_NEAR(m->MyRd, 23.572, 1e-4);
  EXPECT_EQ(m->Wy, m->Wply);
  EXPECT_NEAR(m->MzRd, 23.572, 1e-4);
  EXPECT_NEAR(m->Az, 935, 1e-3);
  EXPECT_NEAR(m->VzRd, 191.637, 1e-3);
  EXPECT_NEAR(m->VplzRd, 191.637, 1e-3);
  EXPECT_NEAR(m->VyRd, 191.637, 1e-3);
  EXPECT_NEAR(m->MyRdGammaM1, 23.572, 1e-4);
}

// The shear resistances that the window shows belong to the section, not
// to the one calculated before it: SHS 100x100x5 in S355, Az = 935 mm2,
// Vc,Rd = 935 x 355 / sqrt(3) / 1000 = 191.637 kN in z and in y.
TEST(HollowResistance, TheShownShearResistancesAreTheSections) {
  auto m = test::designModel();
  m->VczRd = 764.0f;  // left by an earlier section
  m->VcyRd = 1147.8;
  test::putSHS100x5(*m, 40);
  m->rowSHS = 40;
  m->sectionType = section::SHS;
  m->steelGrade = test::kGradeS355;
  test::calcHollowSection(*m);
  EXPECT_NEAR(m->VczRd, 191.637, 1e-3);
  EXPECT_NEAR(m->VcyRd, 191.637, 1e-3);
}

TEST(HollowResistance, ColdFormedRectangleClass4InCompression) {
  auto m = cfrhs200x100x4InS355();
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 4);
  EXPECT_NEAR(m->Aeff, 1974.98, 0.01);
  EXPECT_NEAR(m->NcRd, 701.117, 1e-3);
  EXPECT_NEAR(m->NtRd, 2295 * 0.355, 1e-3);
  EXPECT_NEAR(m->Weffz, 69247.5, 0.1);
  EXPECT_NEAR(m->MzRd, 24.5829, 1e-4);
  EXPECT_EQ(m->Wz, m->Weffz);
  // About y nothing is slender: the flange in compression keeps rho = 1,
  // the webs in bending stay effective: Weff,y = 2 Iy / h.
  EXPECT_NEAR(m->Weffy, 2 * 1200e4 / 200, 0.05);
}

// The two settings free the walls as listed: with both on every value is
// gross; with ignoreFlangeBuckling alone the compressed web about z is
// freed, while Aeff still loses the webs.
TEST(HollowResistance, IgnoreSettingsFreeTheirWalls) {
  auto m = cfrhs200x100x4InS355(kTrue, 0);
  EXPECT_NEAR(m->Aeff, 1974.98, 0.01);
  EXPECT_NEAR(m->Weffz, 2 * 410.8e4 / 100, 0.05);

  m = cfrhs200x100x4InS355(kTrue, kTrue);
  EXPECT_EQ(m->Aeff, m->A);
  EXPECT_NEAR(m->Weffy, 2 * 1200e4 / 200, 0.05);
  EXPECT_NEAR(m->Weffz, 2 * 410.8e4 / 100, 0.05);
}

// A slender square section in compression: all four walls alike,
// Aeff = A - 4 c t (1 - rho). 300x300x5 in S355 (sharp-cornered record,
// d = c = 280): lambda_p = 56 / 46.2134 = 1.211769,
// rho = (1.211769 - 0.22) / 1.211769^2 = 0.675415;
// Aeff = 5900 - 4 x 280 x 5 x 0.324585 = 5900 - 1817.68 = 4082.32 mm2.
TEST(HollowResistance, SlenderSquareSectionLosesAllFourWalls) {
  auto m = test::designModel();
  test::setWalls(*m, 300, 300, 5, 355, 280, 280);
  calcEffectiveHollow(*m);
  EXPECT_NEAR(m->Aeff, 4082.32, 0.01);
}

// A wall so shallow that the centroid lies 1.5 t from the face has no
// compressed length (e = 0): fully effective, without a division by 0.
// h = 12, t = 4 with stocky flanges: zc = h / 2 = 6 = 1.5 t.
TEST(HollowResistance, AWebWithoutCompressedLengthIsFullyEffective) {
  auto m = test::designModel();
  test::setWalls(*m, 12, 100, 4, 355, 2, 10);
  clearFloatingPointFaults();
  calcEffectiveHollow(*m);
  EXPECT_EQ(raisedFloatingPointFaults(), 0);
  EXPECT_NEAR(m->Weffy, 2 * m->Iy / 12.0, 1e-6 * m->Iy);
}

// Shear buckling of the webs sets in above hw / tw = 72 epsilon / eta.
// S235, eta = 1.2, walls t = 4: the limit 72 / 1.2 = 60 as a 32-bit value,
// hw = 4 x limit is exactly at it. Just above it lambda_w = hw / (86.4 t)
// = 60 / 86.4 = 0.69444 > 0.83 / 1.2 = 0.69167: chi_w = 0.83 / 0.69444
// = 1.19520, so chi_w Az fy / sqrt(3) would exceed Vpl,z,Rd by 19.5 %;
// Vz,Rd stays at Vpl,z,Rd. The section 246 x 100: A = 246 x 100 - 238 x 92
// = 2704 mm2, Az = 2704 x 246 / 346 = 1922.50 mm2,
// Vpl,z,Rd = 1922.50 x 235 / sqrt(3) / 1000 = 260.839 kN.
TEST(HollowResistance, ShearBucklingNeverRaisesTheShearResistance) {
  auto m = test::designModel();
  m->sectionType = section::RHS;
  test::setWalls(*m, 246, 100, 4, 235);
  const float limit = static_cast<float>(72.0 * m->epsilon / m->eta);
  ASSERT_NEAR(limit, 60, 1e-5);

  m->hw = 4 * limit;  // exactly at the limit: no reduction
  calcCapacityHollow(*m);
  EXPECT_NEAR(m->Az, 1922.50, 0.01);
  EXPECT_NEAR(m->VplzRd, 260.839, 1e-3);
  EXPECT_NEAR(m->VzRd, m->VplzRd, 1e-3);
  const double below = m->VzRd;

  m->hw = 4 * std::nextafter(limit, 100.0f);  // just above: shear buckling
  calcCapacityHollow(*m);
  EXPECT_LE(m->VzRd, below);
  EXPECT_NEAR(m->VzRd, 260.839, 1e-3);
}

// Flanges that buckle in shear take 2 innerWidth tf as their shear area,
// also for Vpl,y,Rd: 100 x 206, t 2, S235: innerWidth / t = 202 / 2 = 101
// > 60: Ay = 2 x 202 x 2 = 808 mm2, Vpl,y,Rd = 808 x 235 / sqrt(3) / 1000
// = 109.627 kN; lambda_w = 202 / (86.4 x 2) = 1.16898, chi_w = 0.83 /
// 1.16898 = 0.710021, Vy,Rd = 0.710021 x 109.627 = 77.838 kN.
TEST(HollowResistance, FlangesBucklingInShearTakeTheirOwnArea) {
  auto m = test::designModel();
  m->sectionType = section::RHS;
  test::setWalls(*m, 100, 206, 2, 235);
  calcCapacityHollow(*m);
  EXPECT_NEAR(m->Ay, 808, 1e-9);
  EXPECT_NEAR(m->VplyRd, 109.627, 1e-3);
  EXPECT_NEAR(m->VyRd, 77.838, 1e-3);
}

// elasticDesign: a class 1 section takes the elastic moment resistance
// (Wel = 55 800 mm3: 19.809 kNm), the axial resistance is unchanged.
TEST(HollowResistance, ElasticDesignTakesTheElasticModulus) {
  auto m = test::shs100x5InS355();
  m->elasticDesign = kTrue;
  calcCapacityHollow(*m);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->MyRd, 19.809, 1e-3);
  EXPECT_EQ(m->Wy, m->Wely);
  EXPECT_NEAR(m->NcRd, 663.85, 1e-3);
}

// Bending with shear, EN 1993-1-1 6.2.8, SHS 100x100x5 class 1. The shear
// area of Vz, A h / (b + h) = 935 mm2 (6.2.6(3)), is the webs 2 x 90 x 5
// = 900 mm2 and 35 mm2 of the corners, half of their 1870 - 900 - 900 = 70
// mm2 (the other half lies in Vy's area, A b / (b + h)); the corners give
// Wpl,y what the walls leave of it, 66 400 - 10 x 90^2 / 4 - 90 x 5 x 95
// = 3400 mm3, so the area of Vz gives 20 250 + 1700 = 21 950 mm3:
// Vz = 0.5 Vz,Rd: rho = 0; Vz = 150 kN: rho = (300 / 191.637 - 1)^2
// = 0.319745, MV,y,Rd = 23.572 - 0.319745 x 21 950 x 355 / 1e6
// = 23.572 - 2.49153 = 21.0805 kNm; Vz = Vz,Rd: rho = 1, 23.572 - 7.79225
// = 15.7798 kNm. (The webs alone, without their share of the corners,
// gave 21.2734 and 16.3833.)
TEST(HollowResistance, ShearReducesTheMoment) {
  auto m = test::shs100x5InS355();
  const auto MV = [&](double VzEd) {
    return MVyRdHollow(*m, test::atPoint(*m, {.cls = 1, .VzEd = VzEd}));
  };
  EXPECT_NEAR(MV(0.5 * m->VzRd), 23.572, 1e-6);
  EXPECT_NEAR(MV(150), 21.0805, 1e-4);
  EXPECT_NEAR(MV(m->VzRd), 15.7798, 1e-4);
  EXPECT_EQ(m->Wy, m->Wply);
}

// Bending with axial force, EN 1993-1-1 (6.39): NEd = 200 kN,
// n = 200 / 663.85 = 0.301273, aw = (1870 - 2 x 100 x 5) / 1870 = 0.465241;
// MN,y,Rd = 23.572 x 0.698727 / 0.767380 = 21.4632 kNm. No axial force:
// MN = MV. n above 1: MN = 0, never negative.
TEST(HollowResistance, AxialForceReducesTheMoment) {
  auto m = test::shs100x5InS355();
  const PointInputs p = test::atPoint(*m, {.cls = 1});
  const double MVy = MVyRdHollow(*m, p), MVz = MVzRdHollow(*m, p);
  m->NEd = 200;
  EXPECT_NEAR(MNyRdHollow(*m, p, MVy), 21.4632, 1e-4);
  EXPECT_NEAR(MNzRdHollow(*m, p, MVz), 21.4632, 1e-4);  // square: af = aw
  m->NEd = 0;
  EXPECT_NEAR(MNyRdHollow(*m, p, MVy), 23.572, 1e-6);
  m->NEd = 1.02 * m->NtRd;
  EXPECT_EQ(MNyRdHollow(*m, p, MVy), 0);
  EXPECT_EQ(MNzRdHollow(*m, p, MVz), 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
