// Effective widths (EN 1993-1-5 4.4) and the class 4 effective sections of
// I and channel sections. The expected moduli were worked out separately by
// assembling the effective section from rectangles (flanges, effective web
// pieces) and taking its centroid and second moment by parallel axes.
#include <gtest/gtest.h>

#include "core/sections/rolled/rolled_fixture.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct RhoCase {
  const char* name;
  double (*rule)(double);
  double lambdaP;
  double rho;
};

std::ostream& operator<<(std::ostream& os, const RhoCase& c) { return os << c.name; }

class ReductionFactor : public ::testing::TestWithParam<RhoCase> {};

TEST_P(ReductionFactor, Rho) {
  EXPECT_NEAR(GetParam().rule(GetParam().lambdaP), GetParam().rho, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    PlateRules, ReductionFactor,
    ::testing::Values(
        RhoCase{"outstand_at_limit", outstandReduction, 0.748, 1.0},
        // (0.7485 - 0.188) / 0.7485^2 = 1.00043: capped at 1.
        RhoCase{"outstand_just_above_limit_capped", outstandReduction, 0.7485, 1.0},
        RhoCase{"outstand_0_8", outstandReduction, 0.8, 0.95625},      // 0.612 / 0.64
        RhoCase{"outstand_1_5", outstandReduction, 1.5, 0.5831111},    // 1.312 / 2.25
        RhoCase{"internal_at_limit", internalReductionUniform, 0.673, 1.0},
        // (0.6731 - 0.22) / 0.6731^2 = 1.00009: capped at 1.
        RhoCase{"internal_just_above_limit_capped", internalReductionUniform, 0.6731, 1.0},
        RhoCase{"internal_1_0", internalReductionUniform, 1.0, 0.78}));

TEST(PlateRules, BucklingFactorOfInternalElement) {
  // EN 1993-1-5 Table 4.1
  EXPECT_NEAR(internalBucklingFactor(1), 4.0, 1e-12);         // 8.2 / 2.05
  EXPECT_NEAR(internalBucklingFactor(0.5), 5.2903226, 1e-6);  // 8.2 / 1.55
  EXPECT_NEAR(internalBucklingFactor(0), 7.81, 1e-12);
  EXPECT_NEAR(internalBucklingFactor(-1), 23.88, 1e-12);      // 7.81 + 6.29 + 9.78
  EXPECT_NEAR(internalBucklingFactor(-2), 53.82, 1e-12);      // 5.98 x 3^2
}

TEST(PlateRules, InternalElementUnderStressRatio) {
  // psi = -1: limit 0.5 + sqrt(0.14) = 0.874166.
  EXPECT_EQ(internalReduction(0.874, -1), 1.0);
  EXPECT_NEAR(internalReduction(1.2, -1), 0.7569444, 1e-6);  // 1.09 / 1.44
  // Slenderness: (160 / 6) / (28.4 x 1 x sqrt(4)) = 0.4694836
  EXPECT_NEAR(plateSlenderness(160, 6, 1, 4), 0.4694836, 1e-6);
}

class EffectiveSection : public ::testing::Test {
 protected:
  void SetUp() override { m = test::designModel(); }
  std::unique_ptr<Model> m;
};

// No slender part: the effective values are the gross ones, Weff,y from Iy.
TEST_F(EffectiveSection, HEA300InS355HasNoSlenderPart) {
  test::putHEA300(*m, 10);
  m->rowHEA = 10;
  m->sectionType = section::HEA;
  m->steelGrade = 5;  // S355
  setSectionRolledI(*m);
  setMaterial(*m, m->steelGrade);
  // Flange: (118.75 / 14) / (28.4 x 0.81362 x sqrt(0.43)) = 0.5598 < 0.748.
  calcEffectiveI(*m);
  EXPECT_FLOAT_EQ(m->Aeff, 11250);
  EXPECT_NEAR(m->Weffy, 2 * 182.6e6 / 290, 0.5);
  // Nothing reduced: the elastic modulus itself, as Aeff is A.
  EXPECT_EQ(m->Weffy, static_cast<double>(m->Wely));
  EXPECT_EQ(m->Aeff, m->A);
  EXPECT_NEAR(m->Weffz, 2 * 63.1e6 / 300, 0.5);
}

// Welded I 1000 x 300, tw 6, tf 20, fy 235 (epsilon 1): web d/tw = 160.
//   A = 17760 mm2, Iy = 3.323968e9 mm4.
//   Web in compression: lambda_p = 160 / 56.8 = 2.816901,
//   rho = 2.596901 / 7.934933 = 0.3272745; Aeff = 17760 - 0.6727255 x 5760
//   = 13885.10 mm2.
//   Bending: the flanges are fully effective (c/tf = 7.35), neutral axis at
//   500, psi = -1, k_sigma = 23.88, lambda_p = 1.152881, rho = 0.7846316;
//   effective compressed web 376.62 mm as 150.65 at the flange and 225.97
//   at the neutral axis: A2 = 17139.74 mm2, centroid 510.048 mm from the
//   compressed face, Ieff = 3.273865e9 mm4, Weff,y = Ieff / 510.048 =
//   6 418 737 mm3 (the tension fibre would give 6 682 015).
TEST_F(EffectiveSection, SlenderWeldedWebReachesClass4) {
  test::setWeldedI(*m, 1000, 300, 6, 20, 235);
  calcEffectiveI(*m);
  EXPECT_NEAR(m->Aeff, 13885.10, 0.02);
  EXPECT_NEAR(m->Weffy, 6418737, 6.4);  // 1e-6 relative
  EXPECT_NEAR(m->Weffz, 2 * 90017280.0 / 300, 0.5);  // flanges not slender

  calcCapacityI(*m);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_EQ(m->sectionClassMz, 1);
  // Nc,Rd = 13885.10 x 235 / 1000 = 3263.0 kN; My,Rd = 6 418 737 x 235 / 1e6
  // = 1508.40 kNm; Nt,Rd = 17760 x 235 / 1000 = 4173.6 kN.
  EXPECT_NEAR(m->NcRd, 3263.0, 0.01);
  EXPECT_NEAR(m->NtRd, 4173.6, 1e-6);
  EXPECT_NEAR(m->MyRd, 1508.40, 0.01);
  EXPECT_FLOAT_EQ(m->Wy, static_cast<float>(m->Weffy));

  m->ignoreWebBuckling = kTrue;
  calcEffectiveI(*m);
  EXPECT_FLOAT_EQ(m->Aeff, 17760);
  EXPECT_NEAR(m->Weffy, 2 * 3.323968e9 / 1000, 1);
}

// Welded I 400 x 500, tw = tf = 10, fy 235: slender flanges, c = 245.
//   A = 13800, Iy = 4.2606e8, Iz = 2.08365e8 mm4.
//   Compression, k_sigma 0.43: lambda_p = 1.315569, rho_f = 0.6515023;
//   web lambda_p = 38 / 56.8 = 0.669 < 0.673: Aeff = 13800 - 4 x 85.382 x 10
//   = 10384.72 mm2.
//   Bending about y: compressed flange 329.25 mm wide; centroid 227.537 mm
//   from the compressed face; the web (psi = -0.7468, lambda_p = 0.316) is
//   fully effective: Weff,y = 1 546 750 mm3.
//   Bending about z (EN 1993-1-5 4.3(4), Table 4.2): the compressed
//   outstand c = 245 from the web face (5 mm from the axis) to the tip
//   (250): psi = 5 / 250 = 0.02, k_sigma = 0.57 - 0.21 x 0.02 + 0.07 x
//   0.02^2 = 0.565828, lambda_p = 24.5 / (28.4 sqrt 0.565828) = 1.146847,
//   rho = (1.146847 - 0.188) / 1.146847^2 = 0.729018, 66.3906 mm lost at
//   each compressed tip (2 x 663.906 mm2 at 216.805 mm from the axis);
//   Aeff = 12 472.19, the centroid 2 x 663.906 x 216.805 / 12 472.19 =
//   23.0814 mm towards the tension tips; Ieff = 2.08365e8 - 2 (10 x
//   66.3906^3 / 12 + 663.906 x 216.805^2) - 12 472.19 x 23.0814^2 =
//   1.388199e8 mm4. The cut edges lie 250 - 66.391 + 23.081 = 206.691 mm
//   from it, the tension tips 250 - 23.081 = 226.919 mm: Weff,z =
//   1.388199e8 / 226.919 = 611 761 mm3, at the farther fibre the
//   effective section keeps (before: 510 328 at the tips it has lost).
TEST_F(EffectiveSection, SlenderFlangesAndWeffzAtTheKeptFibres) {
  test::setWeldedI(*m, 400, 500, 10, 10, 235);
  calcEffectiveI(*m);
  EXPECT_NEAR(m->Aeff, 10384.72, 0.02);
  EXPECT_NEAR(m->Weffy, 1546750, 1.5);
  EXPECT_NEAR(m->Weffz, 611761, 1);

  m->ignoreFlangeBuckling = kTrue;
  calcEffectiveI(*m);
  EXPECT_FLOAT_EQ(m->Aeff, 13800);
  EXPECT_NEAR(m->Weffy, 2 * 4.2606e8 / 400, 1);
  EXPECT_NEAR(m->Weffz, 2 * 2.08365e8 / 500, 0.5);
}

// Channel 400 x 200, tw = tf = 8, no root radius, fy 235: c = 192,
// d = 384. Compression: flange lambda_p = 24 / 18.623 = 1.288720,
// rho_f = 0.6627651; web lambda_p = 48 / 56.8 = 0.845070, rho_w = 0.8752722:
// Aeff = 6272 - 2 x 0.3372349 x 192 x 8 - 0.1247278 x 384 x 8 = 4852.85 mm2.
// Bending about y: one outstand per flange, compressed flange 146.43 mm;
// web fully effective (psi = -0.8317, lambda_p = 0.380): centroid 217.645 mm
// from the compressed face, Weff,y = 638 673 mm3.
// Bending about z (EN 1993-1-5 4.3, 4.4), from the back of the web:
//   et = (3200 x 100 + 3072 x 4) / 6272 = 52.9796 mm, Iz = 2 (8 x 200^3 / 12
//   + 1600 x 47.0204^2) + 384 x 8^3 / 12 + 3072 x 48.9796^2 = 25 127 720
//   mm4, Wel,z = Iz / 147.0204 = 170 913 mm3
//   back compressed: the web uniformly, rho_w as above, 383.164 mm2 lost at
//   4 mm: centroid 56.1665 mm, Ieff = 24 146 657 mm4, Weff = Ieff / (200 -
//   56.1665) = 167 879 mm3
//   tips compressed: psi = (8 - 52.9796) / 147.0204 = -0.305941, k_sigma =
//   0.57 + 0.21 x 0.305941 + 0.07 x 0.305941^2 = 0.640800, lambda_p = 24 /
//   (28.4 sqrt 0.6408) = 1.055679, rho = (1.055679 - 0.188) / 1.055679^2 =
//   0.778566: 42.5153 mm lost at each tip, 680.245 mm2 at 178.742 mm;
//   centroid 37.6804 mm, Ieff = 12 957 471 mm4, Weff = Ieff / (200 -
//   37.6804) = 79 826.9 mm3, the smaller: Weff,z.
TEST_F(EffectiveSection, ChannelOneOutstandPerFlange) {
  auto& s = *m;
  s.sectionType = section::UNP;
  s.h = 400, s.b = 200, s.tw = 8, s.tf = 8, s.r = 0;
  s.r1 = 0;
  s.hw = 384, s.d = 384, s.c = 192;
  s.A = 6272;
  s.Iy = 160697002.67f;  // 8 x 384^3 / 12 + 2 (200 x 8^3 / 12 + 1600 x 196^2)
  s.et = 52.97959f;
  s.Iz = 25127720.0f;
  s.Welz = 170913.1f;
  s.fy = 235;
  s.epsilon = 1;
  calcEffectiveUNP(s);
  EXPECT_NEAR(s.Aeff, 4852.85, 0.01);
  EXPECT_NEAR(s.Weffy, 638673, 1);
  EXPECT_NEAR(s.Weffz, 79826.9, 0.5);

  // Without flange buckling only the web is lost: the back compressed.
  s.ignoreFlangeBuckling = kTrue;
  calcEffectiveUNP(s);
  EXPECT_NEAR(s.Weffz, 167879, 1);
  // Without either, nothing is lost: Wel,z itself.
  s.ignoreWebBuckling = kTrue;
  calcEffectiveUNP(s);
  EXPECT_FLOAT_EQ(s.Weffz, 170913.1f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
