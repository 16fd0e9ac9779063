// The vortex-shedding calculation of EN 1991-1-4 Annex E: the first
// frequency of the check's support, the Strouhal number, the critical and
// the mean wind velocity, and the verdict.
#include "dynamics/vortex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A member record set up by hand: E = 210000 MPa, Iy = 1.0e7 mm4, L = 5 m,
// g = 50 kg/m; the wind of a new project (category II, vb = 25 m/s,
// z = 10 m).
//   sqrt(E Iy 1e-6 / g) = sqrt(2.1e6 / 50) = sqrt(42000) = 204.939 1/s
//   2 pi L^2 = 157.0796 m2
class Vortex : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = std::make_unique<Model>();
    m_->E = 210000;
    m_->Iy = 1.0e7f;
    m_->L = 5;
    m_->g = 50;
    m_->terrainCategory = 2;
    m_->vb = 25;
    m_->zHeight = 10;
  }
  void rhs(float h, float b) {
    m_->sectionType = section::RHS;
    m_->h = h;
    m_->b = b;
  }
  std::unique_ptr<Model> m_;
};

struct SupportCase {
  int16_t vortexSupportCase;
  double n1;  // Hz
};

// n1 = lambda^2 / (2 pi L^2) x 204.939:
//   0: 3.14^2 = 9.8596;  9.8596 / 157.0796 x 204.939 = 12.8636
//   1: 3.93^2 = 15.4449; 15.4449 / 157.0796 x 204.939 = 20.1507
//   2: 4.73^2 = 22.3729; 22.3729 / 157.0796 x 204.939 = 29.1895
//   3: 1.88^2 = 3.5344;  3.5344 / 157.0796 x 204.939 = 4.6113
//   4: 4.23^2 = 17.8929; 17.8929 / 157.0796 x 204.939 = 23.3445
class VortexFrequency : public Vortex, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(VortexFrequency, IsTheFirstModeOfTheChecksSupportWithTheSectionsMass) {
  m_->vortexSupportCase = GetParam().vortexSupportCase;
  calcNaturalFrequency(*m_);
  EXPECT_NEAR(m_->vortexFrequency, GetParam().n1, 1e-3);
  EXPECT_FLOAT_EQ(m_->vortexMass, 50);
}

INSTANTIATE_TEST_SUITE_P(Supports, VortexFrequency,
                         ::testing::Values(SupportCase{0, 12.8636}, SupportCase{1, 20.1507},
                                           SupportCase{2, 29.1895}, SupportCase{3, 4.6113},
                                           SupportCase{4, 23.3445}));

TEST_F(Vortex, KeepsItsOwnFrequencyAndMassApartFromTheModalAnalysis) {
  // Loads and a modal analysis of the member are no part of the check.
  m_->loadQValue[1] = 10;
  m_->naturalFrequency = {0, 99, 99, 99};
  m_->modalMass = 1070;
  m_->vortexSupportCase = 0;
  calcNaturalFrequency(*m_);
  EXPECT_NEAR(m_->vortexFrequency, 12.8636, 1e-3);
  EXPECT_FLOAT_EQ(m_->naturalFrequency[1], 99);
  EXPECT_FLOAT_EQ(m_->modalMass, 1070);
  // The critical velocity takes the check's frequency, not the modal one.
  rhs(200, 100);
  calcVortexCriticalVelocity(*m_);
  EXPECT_NEAR(m_->vcrit, 0.2 * 12.8636 / 0.12, 1e-3);
}

TEST_F(Vortex, AnOtherSupportValueGivesNoFrequency) {
  m_->vortexSupportCase = 5;
  calcNaturalFrequency(*m_);
  EXPECT_EQ(m_->vortexFrequency, 0);
}

TEST_F(Vortex, AMemberWithoutMassHasNoFrequencyAndFails) {
  // No division by zero: no frequency, no critical velocity, the verdict
  // on the safe side.
  m_->g = 0;
  calcNaturalFrequency(*m_);
  EXPECT_EQ(m_->vortexFrequency, 0);
  rhs(200, 100);
  calcVortexCriticalVelocity(*m_);
  EXPECT_EQ(m_->vcrit, 0);
  EXPECT_FALSE(vortexCheckPasses(m_->vm, m_->vcrit));
}

struct SectionCase {
  const char* name;
  int16_t sectionType;
  float h, b, d;
  double bCrosswind;  // m
  double St;
  double vcrit;  // m/s at n1 = 10 Hz
};

// vcrit = b n1 / St with n1 = 10 Hz:
//   SHS 100: r = 100 / 100 = 1, St 0.12: 0.1 x 10 / 0.12 = 8.3333
//   RHS h 200, b 100: r = 0.5, St 0.12: 0.2 x 10 / 0.12 = 16.6667
//   the same turned, h 100, b 200: r = 2, St 0.06: 0.1 x 10 / 0.06 = 16.6667
//   box h 300, b 1200: r = 4, St 0.15 - 0.04 x 0.5 / 1.5 = 0.136667:
//     0.3 x 10 / 0.136667 = 21.9512
//   tube d 168.3: St 0.18: 0.1683 x 10 / 0.18 = 9.35
class VortexSection : public Vortex, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(VortexSection, GivesTheCrosswindSizeStrouhalNumberAndCriticalVelocity) {
  const SectionCase& c = GetParam();
  m_->sectionType = c.sectionType;
  m_->h = c.h;
  m_->b = c.b;
  m_->d = c.d;
  m_->vortexFrequency = 10;
  calcVortexCriticalVelocity(*m_);
  EXPECT_NEAR(m_->bCrosswind, c.bCrosswind, 1e-6);
  EXPECT_NEAR(m_->St, c.St, 1e-6);
  EXPECT_NEAR(m_->vcrit, c.vcrit, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, VortexSection,
    ::testing::Values(SectionCase{"SquareHollow", section::SHS, 100, 100, 0, 0.1, 0.12, 8.3333},
                      SectionCase{"RectangularUpright", section::RHS, 200, 100, 0, 0.2, 0.12,
                                  16.6667},
                      SectionCase{"RectangularTurned", section::CFRHS, 100, 200, 0, 0.1, 0.06,
                                  16.6667},
                      SectionCase{"WideBox", section::Box, 300, 1200, 0, 0.3, 0.136667, 21.9512},
                      SectionCase{"Tube", section::Tube, 0, 0, 168.3f, 0.1683, 0.18, 9.35}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vortex, AnotherFamilyKeepsTheLastCrosswindSizeAndStrouhalNumber) {
  rhs(100, 200);
  m_->vortexFrequency = 10;
  calcVortexCriticalVelocity(*m_);
  m_->sectionType = section::HEA;
  m_->h = 290;
  m_->b = 300;
  m_->vortexFrequency = 20;
  calcVortexCriticalVelocity(*m_);
  EXPECT_FLOAT_EQ(m_->bCrosswind, 0.1f);
  EXPECT_FLOAT_EQ(m_->St, 0.06f);
  EXPECT_NEAR(m_->vcrit, 0.1 * 20 / 0.06, 1e-4) << "with the new frequency";
}

TEST_F(Vortex, NoCrosswindDataGivesNoCriticalVelocity) {
  // A family outside the check before any hollow section: St = 0.
  m_->sectionType = section::HEA;
  m_->vortexFrequency = 10;
  calcVortexCriticalVelocity(*m_);
  EXPECT_EQ(m_->vcrit, 0);
}

struct StrouhalPoint {
  double r, St;
};

// EN 1991-1-4 Figure E.1 at and between its break points.
class Strouhal : public ::testing::TestWithParam<StrouhalPoint> {};

TEST_P(Strouhal, FollowsFigureE1) {
  EXPECT_NEAR(strouhalRectangular(GetParam().r), GetParam().St, 1e-12) << GetParam().r;
}

INSTANTIATE_TEST_SUITE_P(
    BreakPoints, Strouhal,
    ::testing::Values(StrouhalPoint{0.5, 0.12}, StrouhalPoint{1, 0.12},
                      // 0.12 - 0.06 x 0.5
                      StrouhalPoint{1.5, 0.09}, StrouhalPoint{2, 0.06}, StrouhalPoint{2.5, 0.06},
                      StrouhalPoint{3, 0.06},
                      // 0.06 + 0.09 x 0.25 / 0.5
                      StrouhalPoint{3.25, 0.105}, StrouhalPoint{3.5, 0.15},
                      // 0.15 - 0.04 x 0.75 / 1.5
                      StrouhalPoint{4.25, 0.13}, StrouhalPoint{5, 0.11},
                      // 0.11 - 0.02 x 2.5 / 5
                      StrouhalPoint{7.5, 0.10}, StrouhalPoint{10, 0.09},
                      StrouhalPoint{20, 0.09}));

struct TerrainCase {
  int16_t category;
  float z;
  double vm;  // m/s at vb = 25 m/s
};

// kr = 0.19 (z0 / 0.05)^0.07, cr = kr ln(max(z, zmin) / z0), vm = 25 cr:
//   0:   z0 0.003: kr = 0.19 x 0.06^0.07 = 0.156036; ln(10 / 0.003) = 8.111728;
//        cr = 1.265720, vm = 31.6430
//   I:   z0 0.01: kr = 0.19 x 0.2^0.07 = 0.169756; ln(1000) = 6.907755;
//        cr = 1.172634, vm = 29.3159
//   II:  z0 0.05: kr = 0.19; ln(200) = 5.298317; cr = 1.006680, vm = 25.1670
//   III: z0 0.3: kr = 0.19 x 6^0.07 = 0.215389; ln(33.333) = 3.506558;
//        cr = 0.755275, vm = 18.8819
//   IV:  z0 1.0: kr = 0.19 x 20^0.07 = 0.234329; z = zmin = 10: ln(10) =
//        2.302585; cr = 0.539562, vm = 13.4891
//   III at z = 3 m and 5 m (zmin = 5): ln(5 / 0.3) = 2.813411; cr = 0.605979,
//        vm = 15.1495
class MeanWind : public Vortex, public ::testing::WithParamInterface<TerrainCase> {};

TEST_P(MeanWind, IsTheRoughnessFactorTimesTheBasicVelocity) {
  m_->terrainCategory = GetParam().category;
  m_->zHeight = GetParam().z;
  calcVortexCriticalVelocity(*m_);
  EXPECT_NEAR(m_->vm, GetParam().vm, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(TerrainCategories, MeanWind,
                         ::testing::Values(TerrainCase{0, 10, 31.6430}, TerrainCase{1, 10, 29.3159},
                                           TerrainCase{2, 10, 25.1670}, TerrainCase{3, 10, 18.8819},
                                           TerrainCase{4, 10, 13.4891}, TerrainCase{3, 3, 15.1495},
                                           TerrainCase{3, 5, 15.1495}));

TEST_F(Vortex, ADamagedTerrainCategoryBecomesTheSeaWithItsHighestWind) {
  m_->terrainCategory = 9;
  calcVortexCriticalVelocity(*m_);
  EXPECT_EQ(m_->terrainCategory, 0);
  EXPECT_NEAR(m_->vm, 31.6430, 1e-3);
}

TEST_F(Vortex, NoBasicWindGivesNoMeanWind) {
  m_->vb = 0;
  calcVortexCriticalVelocity(*m_);
  EXPECT_EQ(m_->vm, 0);
}

TEST(VortexVerdict, PassesOnlyWhenTheCriticalVelocityExceedsOneAndAQuarterTimesTheMean) {
  // 1.25 x 20 = 25 exactly.
  EXPECT_FALSE(vortexCheckPasses(20, 25)) << "equality fails";
  EXPECT_TRUE(vortexCheckPasses(20, std::nextafter(25.0f, 26.0f)));
  EXPECT_FALSE(vortexCheckPasses(20, 24.9f));
  // 1.25 vm rounded to single precision: vm = 1 + 3u (u = 2^-23) gives
  // 1.25 + 3.75u, which rounds up to 1.25 + 4u. A critical velocity of
  // 1.25 + 4u is then equal, and fails, though it exceeds 1.25 vm in double.
  const float u = std::ldexp(1.0f, -23);
  const float vm = 1.0f + 3 * u;
  const float vcrit = 1.25f + 4 * u;
  ASSERT_LT(1.25 * vm, static_cast<double>(vcrit));
  EXPECT_FALSE(vortexCheckPasses(vm, vcrit));
}

TEST(VortexFamilies, AreTheHollowSectionsTheBoxAndTheTube) {
  for (int16_t t : {6, 7, 8, 9, 23, 31}) EXPECT_TRUE(isVortexFamily(t)) << t;
  for (int16_t t : {1, 5, 10, 22, 27, 41, 101}) EXPECT_FALSE(isVortexFamily(t)) << t;
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
