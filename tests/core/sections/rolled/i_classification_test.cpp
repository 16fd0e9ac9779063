// Classification of I and channel sections (EN 1993-1-1 Table 5.2) at the
// limits. With fy = 235 MPa epsilon is exactly 1, so d/tw and c/tf equal
// the limits exactly in 32-bit arithmetic (tw = tf = 10 mm).
#include <gtest/gtest.h>

#include "core/sections/rolled/rolled_fixture.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A record set directly (gamma M0 1): A 10000 mm2, Iy 1.2e9 and Iz 1e8 mm4, h 500,
// b 300, tf = tw = 10, hw 480 (web yield force hw tw fy = 1128 kN). The
// stocky defaults d = 200 (20 epsilon) and c = 50 (5 epsilon) are replaced
// by the part under test.
std::unique_ptr<Model> classModel() {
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
  m->d = 200;
  m->c = 50;
  return m;
}

enum class Axis { Y, Z };

struct ClassCase {
  const char* name;
  Axis axis;
  float N, M;   // kN, kNm
  float d, c;   // mm; 0 keeps the stocky default
  int web, flange, section;
};

std::ostream& operator<<(std::ostream& os, const ClassCase& c) {
  return os << c.name;
}

class Classification : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classification, PartAndSectionClass) {
  const ClassCase& k = GetParam();
  auto m = classModel();
  if (k.d > 0) m->d = k.d;
  if (k.c > 0) m->c = k.c;
  const int cls = k.axis == Axis::Y ? classifyINMy(*m, k.N, k.M)
                                    : classifyINMz(*m, k.N, k.M);
  const PartClasses parts = k.axis == Axis::Y ? partClassesINMy(*m, k.N, k.M)
                                              : partClassesINMz(*m, k.N, k.M);
  EXPECT_EQ(parts.web, k.web);
  EXPECT_EQ(parts.flange, k.flange);
  EXPECT_EQ(cls, k.section);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Classification,
    ::testing::Values(
        // Web in compression: 33, 38, 42 epsilon, strict.
        ClassCase{"compression_web_below_33", Axis::Y, 10, 0, 329.9f, 0, 1, 1, 1},
        ClassCase{"compression_web_at_33", Axis::Y, 10, 0, 330, 0, 2, 1, 2},
        ClassCase{"compression_web_at_38", Axis::Y, 10, 0, 380, 0, 3, 1, 3},
        ClassCase{"compression_web_at_42", Axis::Y, 10, 0, 420, 0, 4, 1, 4},
        // Flange outstand in compression: 9, 10, 14 epsilon, strict.
        ClassCase{"compression_flange_below_9", Axis::Y, 10, 0, 0, 89.9f, 1, 1, 1},
        ClassCase{"compression_flange_at_9", Axis::Y, 10, 0, 0, 90, 1, 2, 2},
        ClassCase{"compression_flange_at_10", Axis::Y, 10, 0, 0, 100, 1, 3, 3},
        ClassCase{"compression_flange_below_14", Axis::Y, 10, 0, 0, 139.9f, 1, 3, 3},
        ClassCase{"compression_flange_at_14", Axis::Y, 10, 0, 0, 140, 1, 4, 4},
        // Web in bending: 72, 83, 124 epsilon, strict.
        ClassCase{"bending_web_below_72", Axis::Y, 0, 10, 719.9f, 0, 1, 1, 1},
        ClassCase{"bending_web_at_72", Axis::Y, 0, 10, 720, 0, 2, 1, 2},
        ClassCase{"bending_web_at_83", Axis::Y, 0, 10, 830, 0, 3, 1, 3},
        ClassCase{"bending_web_at_124", Axis::Y, 0, 10, 1240, 0, 4, 1, 4},
        ClassCase{"bending_y_flange_at_14", Axis::Y, 0, 10, 0, 140, 1, 4, 4},
        // Compression of at least d tw fy with a small moment: alpha = 1,
        // 396 / 12 = 33 and 456 / 12 = 38 epsilon, inclusive. Class 3 from
        // psi at the ends of d: sigmaN = 200, d = 420.2: sigmaM = 1e6 x 1 x
        // 210.1 / 1.2e9 = 0.175083 MPa, psi = -199.824917 / -200.175083 =
        // 0.998251, 42 / (0.67 + 0.33 psi) = 42.0242.
        ClassCase{"n_and_m_web_at_33", Axis::Y, 2000, 1, 330, 0, 1, 1, 1},
        ClassCase{"n_and_m_web_at_38", Axis::Y, 2000, 1, 380, 0, 2, 1, 2},
        ClassCase{"n_and_m_web_class3_by_psi", Axis::Y, 2000, 1, 420.2f, 0, 3, 1, 3},
        ClassCase{"n_and_m_web_above_class3", Axis::Y, 2000, 1, 420.3f, 0, 4, 1, 4},
        // Tension with bending, sigmaN = -10 MPa; alpha = 0.5 (1 - r) with
        // r = 100 kN / (d tw fy), the bending stress at the ends of d.
        // d = 4295 (beyond h, to reach the limit): r = 0.009908, alpha =
        // 0.495046, 36 / alpha = 72.72; M = 11.17579 gives sigmaM = 1e6 M
        // 2147.5 / 1.2e9 = 20, s1 = 30, s2 = -10, psi = -3, class 3 limit
        // 62 x 4 x sqrt(3) = 429.5486 (d = 4296: sigmaM = 20.0047, psi =
        // -2.99907, limit 429.38).
        ClassCase{"tension_psi_minus3_class3", Axis::Y, -100, 11.17579f, 4295, 0, 3, 1, 3},
        ClassCase{"tension_psi_minus3_class4", Axis::Y, -100, 11.17579f, 4296, 0, 4, 1, 4},
        // d = 762: r = 100 000 / (762 x 10 x 235) = 0.0558436, alpha =
        // 0.4720782, 36 / alpha = 76.2583 >= 76.2: class 1; d = 763: alpha =
        // 0.4721148, 36 / alpha = 76.2526 < 76.3, 41.5 / alpha = 87.90:
        // class 2.
        ClassCase{"tension_at_36_over_alpha", Axis::Y, -100, 100, 762, 0, 1, 1, 1},
        ClassCase{"tension_above_36_over_alpha", Axis::Y, -100, 100, 763, 0, 2, 1, 2},
        // d = 2000, M = 12: sigmaM = 1e6 x 12 x 1000 / 1.2e9 = 10, s2 = 0
        // exactly, psi = 0. The plastic distribution compresses the share
        // alpha = 0.5 (1 - 100 000 / (2000 x 10 x 235)) = 0.48936 of d:
        // d / tw = 200 > 41.5 / alpha = 84.8, not class 2; without elastic
        // compression class 3. The flange (c / tf = 14 > 10): compressed in
        // the plastic distribution (the tension is far below A fy =
        // 2350 kN), its mid-plane (245 mm) has 2.45 MPa of bending against
        // 10 of tension: class 3.
        ClassCase{"tension_s2_zero", Axis::Y, -100, 12, 2000, 140, 3, 3, 3},
        // M = 6: s2 = +5, the whole web in tension elastically: class 3.
        ClassCase{"tension_web_all_in_tension", Axis::Y, -100, 6, 2000, 140, 3, 3, 3},
        // The flange within its class 1 limit stays class 1 (c / tf = 8).
        ClassCase{"tension_flange_within_9", Axis::Y, -100, 6, 0, 80, 1, 1, 1},
        // Tension of d tw fy = 2000 x 10 x 235 = 4700 kN: the flat part of
        // the web yields, class 1.
        ClassCase{"tension_at_web_yield", Axis::Y, -4700, 100, 2000, 0, 1, 1, 1},
        ClassCase{"tension_only_y", Axis::Y, -10, 0, 2000, 300, 1, 1, 1},
        ClassCase{"tension_only_z", Axis::Z, -10, 0, 2000, 300, 1, 1, 1},
        // Bending about z alone: web class 1, flange 9, 10 strict, class 3
        // up to 21 sqrt(0.57) = 15.8546, inclusive.
        ClassCase{"bending_z_flange_at_9", Axis::Z, 0, 10, 2000, 90, 1, 2, 2},
        ClassCase{"bending_z_flange_at_10", Axis::Z, 0, 10, 0, 100, 1, 3, 3},
        ClassCase{"bending_z_flange_below_15_85", Axis::Z, 0, 10, 0, 158.54f, 1, 3, 3},
        ClassCase{"bending_z_flange_above_15_85", Axis::Z, 0, 10, 0, 158.56f, 1, 4, 4},
        // Compression about z: flange 14 strict, web 33 strict.
        ClassCase{"compression_z_flange_at_14", Axis::Z, 10, 0, 0, 140, 1, 4, 4},
        ClassCase{"compression_z_web_at_33", Axis::Z, 10, 0, 330, 0, 2, 1, 2},
        // Compression with a small moment about z: sigmaN = 10,
        // sigmaM = 1e6 x 0.01 x 150 / 1e8 = 0.015, psi = 10 / 10.015 =
        // 0.998502, k_sigma = 0.430105, 21 sqrt(k_sigma) = 13.7723, below
        // the 14 of uniform compression, which the limit keeps: a negligible
        // moment does not make the flange class 4 (14 strict, as under N
        // alone).
        ClassCase{"n_and_mz_flange_class3", Axis::Z, 100, 0.01f, 0, 137.7f, 1, 3, 3},
        ClassCase{"n_and_mz_flange_below_14", Axis::Z, 100, 0.01f, 0, 139.9f, 1, 3, 3},
        ClassCase{"n_and_mz_flange_at_14", Axis::Z, 100, 0.01f, 0, 140, 1, 4, 4},
        // Tension with bending about z within the web's yield force
        // (x <= 1 N): sigmaM = 15, tips at -5, roots at +10, psi = -2,
        // k_sigma = 1.27, 21 sqrt(1.27) = 23.6658.
        ClassCase{"tension_z_within_web_class3", Axis::Z, -100, 10, 0, 236, 1, 3, 3},
        ClassCase{"tension_z_within_web_class4", Axis::Z, -100, 10, 0, 237, 1, 4, 4},
        // M = 5: sigmaM = 7.5, tips at +2.5 (no elastic compression); the
        // plastic distribution, whose web carries the 100 kN, compresses the
        // outstands at their tips: c / tf = 23.7 > 10, class 3.
        ClassCase{"tension_z_tips_in_tension", Axis::Z, -100, 5, 0, 237, 1, 3, 3},
        // Tension into the flanges: x = 2538 kN - 1128 kN = 1410 kN, alpha =
        // (150 - 1.41e6 / (4 x 10 x 235)) / c = 0 exactly; beyond it alpha
        // is negative: the outstands yield in tension, class 1.
        ClassCase{"tension_z_alpha_zero", Axis::Z, -2538, 10, 0, 140, 1, 1, 1},
        ClassCase{"tension_z_alpha_negative", Axis::Z, -3000, 10, 0, 140, 1, 1, 1},
        // Between: N = -1500: x = 372 kN, alpha = (150 - 39.574) / c;
        // sigmaN = -150, sigmaM = 15, tips at +135, psi = 150 / 135,
        // k_sigma = 0.423086, class 3 limit 21 sqrt(k_sigma) = 13.6595.
        // c = 100: alpha = 1.10426 > 1, limits 9 and 10: c/tf = 10 class 3.
        // c = 130: alpha = 0.84943, 9 / alpha = 10.595, 10 / alpha = 11.772:
        // c/tf = 13 class 3; c = 140: c/tf = 14 beyond 10 / alpha, but the
        // elastic stresses leave the flange in tension (tips +135, roots
        // +150): it cannot buckle before the section yields, class 3.
        ClassCase{"tension_z_alpha_above_1", Axis::Z, -1500, 10, 0, 100, 1, 3, 3},
        ClassCase{"tension_z_alpha_between", Axis::Z, -1500, 10, 0, 130, 1, 3, 3},
        ClassCase{"tension_z_no_elastic_compression", Axis::Z, -1500, 10, 0, 140, 1, 3, 3},
        // N = -1500 with M = 150: sigmaM = 225, tips at -75: compressed;
        // psi = 150 / -75 = -2, k_sigma = 1.27, class 3 limit 23.6658; c =
        // 140 (alpha = 110.426 / 140 = 0.78876, 10 / alpha = 12.68) is class 3 and c
        // = 240 (alpha 0.46011, 10 / alpha = 21.73 < 24) class 4.
        ClassCase{"tension_z_tips_compressed_class3", Axis::Z, -1500, 150, 0, 140, 1, 3, 3},
        ClassCase{"tension_z_tips_compressed_class4", Axis::Z, -1500, 150, 0, 240, 1, 4, 4}));

// No action: no part is stressed, however slender (d / tw and c / tf far
// beyond the class 3 limits, which any stress would make class 4).
TEST(ClassificationEdges, NoActionIsClass1) {
  auto m = classModel();
  m->d = 2000;
  m->c = 300;
  EXPECT_EQ(classifyINMy(*m, 0, 0), 1);
  EXPECT_EQ(classifyINMz(*m, 0, 0), 1);
  EXPECT_EQ(partClassesINMy(*m, 0, 0), (PartClasses{1, 1}));
  EXPECT_EQ(partClassesINMz(*m, 0, 0), (PartClasses{1, 1}));
}

// Tension with bending about z within the web's yield force derives its
// flange class from its own actions, not from a call before it.
TEST(ClassificationEdges, TensionAboutZDoesNotReadAStaleFlangeClass) {
  auto m = classModel();
  m->c = 140;
  EXPECT_EQ(classifyINMy(*m, 10, 0), 4);  // flange 14 epsilon: class 4
  m->c = 50;
  EXPECT_EQ(classifyINMz(*m, -100, 10), 1);
  EXPECT_EQ(partClassesINMz(*m, -100, 10).flange, 1);
}

// The pure classes do not depend on the size of the loads.
TEST(ClassificationEdges, PureCasesIndependentOfLoadSize) {
  auto m = classModel();
  m->d = 380;
  m->c = 100;
  for (float v : {0.001f, 10.0f, 5000.0f}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(classifyINMy(*m, v, 0), 3);
    EXPECT_EQ(classifyINMy(*m, 0, v), 3);
    EXPECT_EQ(classifyINMz(*m, 0, v), 3);
  }
}

// Elastic design: a class 1 or 2 section is treated as class 3, the part
// classes stay as found.
TEST(ClassificationEdges, ElasticDesignGivesClass3) {
  auto m = classModel();
  m->elasticDesign = kTrue;
  EXPECT_EQ(classifyINMy(*m, 0, 10), 3);
  EXPECT_EQ(partClassesINMy(*m, 0, 10), (PartClasses{1, 1}));
  EXPECT_EQ(classifyINMz(*m, 10, 0), 3);
  m->d = 420;
  EXPECT_EQ(classifyINMy(*m, 10, 0), 4);
}

// The limits scale with epsilon: S355, epsilon = sqrt(235 / 355) = 0.81362;
// 33 epsilon = 26.849: d/tw = 26.8 is class 1, 26.9 class 2.
TEST(ClassificationEdges, LimitsScaleWithEpsilon) {
  auto m = classModel();
  m->fy = 355;
  m->epsilon = float(std::sqrt(235.0 / 355.0));
  m->d = 268;
  EXPECT_EQ(classifyINMy(*m, 10, 0), 1);
  m->d = 269;
  EXPECT_EQ(classifyINMy(*m, 10, 0), 2);
}


// Rolled sections under axial force with bending about y, where measuring
// the web over the depth between the flanges (alpha from hw, psi at
// h/2 - tf) put it one class too low: alpha and psi over the flat part d,
// alpha also held against the plastic distribution of the whole section.
// Section values from the dimensions (EN 10365, root fillets included).
//
// IPE 550 S355 (A 13 442 mm2, Iy 671.17e6 mm4, d = 550 - 2 x 17.2 - 2 x 24
// = 467.6, tw 11.1, epsilon 0.813616, d/tw = 42.126), N 1021, My 549:
//   alpha = 0.5 (1 + 1 021 000 / (467.6 x 11.1 x 355)) = 0.777058
//   class 2 limit 456 epsilon / (13 alpha - 1) = 371.009 / 9.10175 = 40.762
//   < 42.126; sigmaN = 75.958, sigmaM = 549e6 x 233.8 / 671.17e6 = 191.24,
//   psi = 115.28 / -267.20 = -0.43144, class 3 limit 34.1719 / 0.527625 =
//   64.77: class 3 (with hw = 515.6: alpha 0.751, limit 42.32, class 2).
// HEA 700 S235 (A 26 048, Iy 2153.0e6, d = 690 - 54 - 54 = 582, tw 14.5,
// d/tw = 40.138), N 1917, My 1261:
//   alpha = 0.5 (1 + 1 917 000 / (582 x 14.5 x 235)) = 0.983317, class 2
//   limit 456 / 11.78312 = 38.699 < 40.138; sigmaN = 73.595, sigmaM =
//   1261e6 x 291 / 2153.0e6 = 170.43, psi = 96.84 / -244.03 = -0.39683,
//   class 3 limit 42 / 0.539045 = 77.92: class 3 (with hw = 636: alpha
//   0.942266, limit 40.535, class 2).
// HEA 800 S460 (fy 460 up to 40 mm, epsilon 0.714751; A 28 583, Iy
// 3034.4e6, d = 790 - 56 - 60 = 674, tw 15, d/tw = 44.933), N 6560,
// My 1990: r = 6 560 000 / (674 x 15 x 460) = 1.41 > 1, alpha = 1, class 2
// limit 38 epsilon = 27.16; sigmaN = 229.51, sigmaM at d/2 = 1990e6 x 337 /
// 3034.4e6 = 221.01, psi = -8.50 / -450.52 = 0.018867, class 3 limit
// 30.0195 / 0.676226 = 44.393 < 44.933: class 4 (at h/2 - tf = 367: sigmaM
// 240.68, psi -0.023756, limit 45.34, class 3).
struct RolledCase {
  const char* name;
  int16_t type, row, grade;
  float h, fy;  // to be sure of the table row and the grade
  float N, M;
  double alpha, psi;
  int section;
};

std::ostream& operator<<(std::ostream& os, const RolledCase& c) { return os << c.name; }

class RolledWebUnderNM : public ::testing::TestWithParam<RolledCase> {};

TEST_P(RolledWebUnderNM, AlphaPsiAndClassOverTheFlatPart) {
  const RolledCase& k = GetParam();
  auto m = test::designModel();
  m->sectionType = k.type;
  if (k.type == section::HEA) m->rowHEA = k.row;
  else m->rowIPE = k.row;
  m->steelGrade = k.grade;
  test::calcRolledSection(*m);
  ASSERT_FLOAT_EQ(m->h, k.h);
  ASSERT_FLOAT_EQ(m->fy, k.fy);

  const WebStressState w = webUnderNMy(*m, k.N, k.M);
  EXPECT_NEAR(w.alpha, k.alpha, 1e-5);
  // The same share from the plastic distribution of the whole section
  // (flanges, web and the four root fillets) under N with the top
  // compressed, measured over the flat part d about mid-depth.
  const double b = m->b, tf = m->tf, tw = m->tw, r = m->r, h = m->h, d = m->d;
  const double zf = h / 2 - tf;  // the flanges' inner faces
  PlasticSection whole;
  whole.addRectangle(-b / 2, zf, b / 2, h / 2);
  whole.addRectangle(-b / 2, -h / 2, b / 2, -zf);
  whole.addRectangle(-tw / 2, -zf, tw / 2, zf);
  for (double side : {1.0, -1.0}) {
    whole.addFillet(side * tw / 2, zf, r, side, -1);
    whole.addFillet(side * tw / 2, -zf, r, side, 1);
  }
  const PlasticAxis axis = whole.aboutY(1000.0 * k.N / m->fy, true).axis;
  EXPECT_NEAR(compressedShare(axis, 0, -d / 2, 0, d / 2), w.alpha, 1e-9);
  EXPECT_NEAR(w.psi, k.psi, 2e-4);
  EXPECT_EQ(classifyINMy(*m, k.N, k.M), k.section);
  EXPECT_EQ(partClassesINMy(*m, k.N, k.M), (PartClasses{int16_t(k.section), 1}));
}

INSTANTIATE_TEST_SUITE_P(
    FlatPart, RolledWebUnderNM,
    ::testing::Values(
        RolledCase{"IPE550_S355", section::IPE, 16, 5, 550, 355, 1021, 549, 0.777058, -0.43144, 3},
        RolledCase{"HEA700_S235", section::HEA, 20, 0, 690, 235, 1917, 1261, 0.983317, -0.39683, 3},
        RolledCase{"HEA800_S460", section::HEA, 21, 12, 790, 460, 6560, 1990, 1.0, 0.018867, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
