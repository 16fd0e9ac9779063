// Cross-section resistances of I and channel sections (EN 1993-1-1 6.2),
// worked by hand; gamma M0 = gamma M1 = 1.0 and eta = 1.2 unless a case
// says otherwise.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "core/sections/rolled/rolled_fixture.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class Resistance : public ::testing::Test {
 protected:
  void SetUp() override { m = test::designModel(); }

  // IPE 300 in S235: h 300, b 150, tf 10.7, tw 7.1, r 15, A 5381,
  // Iy 83.56e6, Iz 6.038e6; Wpl,y = 628 356 and Wpl,z = 125 219 mm3 by the
  // fillet formulas (catalogue 628.4 and 125.2 cm3).
  void ipe300() {
    m->tableIPE[7] = {0, 300, 150, 10.7f, 7.1f, 15, 5381, 83.56f, 6.038f, 0.2013f, 125.9f};
    m->rowIPE = 7;
    m->sectionType = section::IPE;
    m->steelGrade = 0;
    test::calcRolledSection(*m);
  }
  std::unique_ptr<Model> m;
};

// HEA 300 S355:
//   flange c/tf = 118.75 / 14 = 8.482: above 10 eps = 8.136, below 14 eps =
//   11.391 (compression) and 21 eps sqrt(0.57) = 12.900 (bending about z):
//   class 3; web d/tw = 208 / 8.5 = 24.47 below 33 eps = 26.85: class 1.
//   Classes N / My / Mz = 3 / 3 / 3.
//   Nc,Rd = 11250 x 355 / 1000 = 3993.75 kN
//   My,Rd = Wel,y fy = (182.6e6 / 145) x 355 / 1e6 = 447.055 kNm
//   Mz,Rd = Wel,z fy = (63.1e6 / 150) x 355 / 1e6 = 149.337 kNm
//   Av,z = 11250 - 2 x 300 x 14 + (8.5 + 2 x 27) x 14 = 3725 mm2
//   (> eta hw tw = 2672.4; catalogue 37.28 cm2); hw/tw = 30.8 < 72 eps / eta
//   = 48.8: Vz,Rd = 3725 x 355 / sqrt(3) / 1000 = 763.474 kN.
TEST_F(Resistance, HEA300InS355) {
  test::calcHEA300InS355(*m);  // tf 14 <= 40 mm: fy 355
  EXPECT_FLOAT_EQ(m->fy, 355);
  EXPECT_EQ(m->sectionClassN, 3);
  EXPECT_EQ(m->sectionClassMy, 3);
  EXPECT_EQ(m->sectionClassMz, 3);
  EXPECT_NEAR(m->NcRd, 3993.75, 1e-6);
  EXPECT_NEAR(m->NtRd, 3993.75, 1e-6);
  EXPECT_NEAR(m->MyRd, 447.055, 0.001);
  EXPECT_FLOAT_EQ(m->Wy, m->Wely);
  EXPECT_NEAR(m->MzRd, 149.337, 0.001);
  EXPECT_NEAR(m->Az, 3725, 1e-6);
  EXPECT_NEAR(m->VzRd, 763.474, 0.001);
  EXPECT_NEAR(m->VplzRd, 763.474, 0.001);
  // Mf,Rd = 276 x 300 x 14 x 355 / 1e6 = 411.516 kNm
  EXPECT_NEAR(m->MfRd, 411.516, 1e-6);
  EXPECT_NEAR(m->MplyRd, 491.06, 0.01);  // 1 383 273 x 355 / 1e6
  // Shear in y: Ay = 8400 mm2, Vy,Rd = 8400 x 355 / sqrt(3) / 1000
  // = 1721.659 kN; the section check's value Vc,y,Rd = Vy,Rd / 1.5.
  EXPECT_NEAR(m->Ay, 8400, 1e-9);
  EXPECT_NEAR(m->VyRd, 1721.659, 0.001);
  EXPECT_NEAR(m->VcyRd, 1147.772, 0.001);
  // A stocky web keeps Vz,Rd as the section's shear resistance.
  EXPECT_NEAR(m->VczRd, 763.474, 0.001);
  EXPECT_EQ(m->stiffenerNote, ")");
}

TEST_F(Resistance, GammaM1Resistances) {
  m->gammaM1 = 1.1f;
  test::calcHEA300InS355(*m);
  EXPECT_NEAR(m->MyRdGammaM1, 447.055 / 1.1, 0.001);
  EXPECT_NEAR(m->MzRdGammaM1, 149.337 / 1.1, 0.001);
  EXPECT_NEAR(m->NcRdGammaM1, 3993.75 / 1.1, 1e-4);
}

// IPE 300 S235: web d/tw = 248.6 / 7.1 = 35.01 (33 <= .. < 38: class 2 in
// compression, class 1 in bending), flange c/tf = 56.45 / 10.7 = 5.28.
//   My,Rd = 628 356 x 235 / 1e6 = 147.664 kNm, Mz,Rd = 125 219 x 235 / 1e6
//   = 29.426 kNm. Elastic design: Wel,y = 83.56e6 / 150 = 557 067,
//   My,Rd = 130.911 kNm; Wel,z = 6.038e6 / 75, Mz,Rd = 18.919 kNm.
TEST_F(Resistance, PlasticAndElasticDesign) {
  ipe300();
  EXPECT_EQ(m->sectionClassN, 2);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_NEAR(m->MyRd, 147.664, 0.001);
  EXPECT_FLOAT_EQ(m->Wy, m->Wply);
  EXPECT_NEAR(m->MzRd, 29.426, 0.001);
  // Av,z = 5381 - 3210 + 37.1 x 10.7 = 2567.97 mm2 (catalogue 25.68 cm2).
  EXPECT_NEAR(m->Az, 2567.97, 1e-3);

  m->elasticDesign = kTrue;
  test::calcRolledSection(*m);
  EXPECT_EQ(m->sectionClassMy, 3);
  EXPECT_EQ(m->sectionClassMz, 3);
  EXPECT_NEAR(m->MyRd, 130.911, 0.001);
  EXPECT_FLOAT_EQ(m->Wy, m->Wely);
  EXPECT_NEAR(m->MzRd, 18.919, 0.001);
  // The interaction classes too are elastic: no plastic N + M form.
  EXPECT_EQ(classifyINMy(*m, 100, 10), 3);
}

// Shear area by family, for one record h 400, b 200, tw 8, tf 10, r 0
// (hw 380, A = 7040): the rolled formula gives A - 2 b tf + tw tf = 3120,
// below eta hw tw = 1.2 x 380 x 8 = 3648 (the rolled I takes the bound);
// the rolled channel has no bound; the welded I takes eta hw tw.
TEST_F(Resistance, ShearAreaByFamily) {
  struct Case { int16_t type; double Az; };
  for (Case k : {Case{section::HEA, 3648}, Case{section::UNP, 3120},
                 Case{section::IDoubleSym, 3648}}) {
    SCOPED_TRACE(k.type);
    test::setWeldedI(*m, 400, 200, 8, 10, 235);
    m->sectionType = k.type;
    calcEffectiveI(*m);
    calcCapacityI(*m);
    EXPECT_NEAR(m->Az, k.Az, 1e-3);
    // eta is held as a 32-bit float: 1.2f differs from 1.2 by 4e-8.
    EXPECT_NEAR(m->VzRd, k.Az * 235 / std::sqrt(3.0) / 1000, 1e-4);
  }
}

// hw/tw exactly 72 epsilon / eta (eta = 1, epsilon = 1, 720 / 10) takes the
// web buckling branch: lambda_w = 720 / 864 = 0.83333 >= 0.83,
// chi_w = 0.83 / 0.83333 = 0.996, Az = hw tw = 7200,
// Vz,Rd = 0.996 x 7200 x 235 / sqrt(3) / 1000 = 972.969 kN,
// Vpl,z,Rd = 7200 x 235 / sqrt(3) / 1000 = 976.877 kN.
TEST_F(Resistance, WebBucklingBranchAtTheLimit) {
  m->eta = 1.0f;
  test::calcWeldedI(*m, 740, 300, 10, 10, 235);
  EXPECT_NEAR(m->Az, 7200, 1e-9);
  EXPECT_NEAR(m->VzRd, 972.969, 0.001);
  EXPECT_NEAR(m->VplzRd, 976.877, 0.001);
  EXPECT_EQ(m->stiffenerNote, " Support stiffener recommended)");
  // Just below the limit the plastic shear resistance applies.
  test::calcWeldedI(*m, 739.8, 300, 10, 10, 235);
  EXPECT_NEAR(m->VzRd, 719.8 * 10 * 235 / std::sqrt(3.0) / 1000, 1e-3);
  EXPECT_EQ(m->stiffenerNote, ")");
}

// Bending with shear, EN 1993-1-1 6.2.8, on HEA 300 S355 (class 3):
//   VzEd = 0.5 Vz,Rd: rho = 0, no reduction;
//   VzEd = 0.75 Vz,Rd: rho = 0.25, MV,y,Rd = 447.055 - 0.25 x 262^2 x 8.5
//   / 6 x 355 / 1e6 = 438.425 kNm; VzEd >= Vz,Rd: rho = 1, 412.533 kNm.
//   A point of class 1 (under a tension with My, say) takes the resistance
//   of its class, not My,Rd = 447.055 of bending alone: Mpl,y,Rd = (300 x
//   14 x 276 + 8.5 x 262^2 / 4 + 4 (1 - pi / 4) 27^2 (131 - 0.2234 x 27))
//   x 355 / 1e6 = 1 383 272 x 355 / 1e6 = 491.061 kNm.
TEST_F(Resistance, MomentYReducedForShear) {
  test::calcHEA300InS355(*m);
  struct Case { double vz; double cls; double MV; };
  for (Case k : {Case{0.5, 3, 447.055}, Case{0.75, 3, 438.425},
                 Case{1.0, 3, 412.533}, Case{1.3, 3, 412.533},
                 Case{0.5, 1, 491.061}}) {
    SCOPED_TRACE(k.vz);
    EXPECT_NEAR(MVyRdI(*m, test::atPoint(*m, {.cls = int16_t(k.cls), .VzEd = k.vz * m->VzRd})),
                k.MV, 0.001);
  }
  // Wy stays the modulus of bending alone (class 3: Wel,y), whichever
  // class the last point took.
  EXPECT_FLOAT_EQ(m->Wy, m->Wely);
}

// Bending about z with shear in y: the shear area 2 b tf is both flanges,
// so the elastic reduction is rho x 2 tf b^2 / 6.
//   HEA 300 class 3: 149.337 - rho x 420 000 x 355 / 1e6 = 149.337 - 149.1 rho
//   (rho = 1: 0.237 kNm; rho = 0.25: 112.062 kNm).
//   IPE 300 class 1: Mpl,z,Rd - rho x 2 x 10.7 x 150^2 / 4 x 235 / 1e6
//   = 29.426 - 28.288 rho (rho = 1: 1.138 kNm).
TEST_F(Resistance, MomentZReducedForShearTakesBothFlanges) {
  test::calcHEA300InS355(*m);
  EXPECT_NEAR(MVzRdI(*m, test::atPoint(*m, {.cls = 3, .VyEd = 2 * m->VyRd})), 0.237, 0.001);
  EXPECT_NEAR(MVzRdI(*m, test::atPoint(*m, {.cls = 3, .VyEd = 0.75 * m->VyRd})), 112.062, 0.001);

  ipe300();
  EXPECT_NEAR(MVzRdI(*m, test::atPoint(*m, {.cls = 1, .VyEd = m->VyRd})), 1.138, 0.001);
}

// Bending with axial force, EN 1993-1-1 6.2.9.1, IPE 300 S235 class 1:
//   Npl,Rd = 5381 x 235 / 1000 = 1264.535 kN, a = 2171 / 5381 = 0.403457;
//   0.5 hw tw fy = 232.422 kN, 0.25 Npl,Rd = 316.134 kN, hw tw fy = 464.844.
//   n = 0.5: MN,y,Rd = 147.664 x 0.5 / (1 - 0.5 a) = 92.490 kNm;
//            MN,z,Rd = 29.426 (1 - ((0.5 - a) / (1 - a))^2) = 28.656 kNm.
//   NEd = 200 kN (below both limits): no reduction about y.
//   NEd = 400 kN (at most hw tw fy): no reduction about z; about y
//   n = 0.316322: 147.664 x 0.683678 / 0.798272 = 126.466 kNm.
//   |NEd| above Npl,Rd: both 0, never negative.
TEST_F(Resistance, MomentsReducedForAxialForce) {
  ipe300();
  const PointInputs p = test::atPoint(*m, {.cls = 1});
  const double MVy = MVyRdI(*m, p), MVz = MVzRdI(*m, p);
  struct Case { double NEd, MNy, MNz; };
  for (Case k : {Case{0.5 * 1264.535, 92.490, 28.656},
                 Case{-0.5 * 1264.535, 92.490, 28.656},
                 Case{200, 147.664, 29.426}, Case{400, 126.466, 29.426},
                 Case{2000, 0, 0}, Case{-1300, 0, 0}}) {
    SCOPED_TRACE(k.NEd);
    m->NEd = k.NEd;
    EXPECT_NEAR(MNyRdI(*m, p, MVy), k.MNy, 0.002);
    EXPECT_NEAR(MNzRdI(*m, p, MVz), k.MNz, 0.002);
  }
}

// a = (A - 2 b tf) / A is at most 0.5: welded I 600 x 100 x 12 x 10
// (A = 8960, A - 2 b tf = 6960, a = 0.777 -> 0.5), S235, class 1.
// Mpl,y,Rd = (100 x 10 x 590 + 12 x 580^2 / 4) x 235 / 1e6 = 375.812 kNm;
// n = 0.5: MN,y,Rd = 375.812 x 0.5 / 0.75 = 250.541 kNm.
TEST_F(Resistance, WebHeavySectionUsesAHalf) {
  test::calcWeldedI(*m, 600, 100, 12, 10, 235);
  const PointInputs p = test::atPoint(*m, {.cls = 1});
  m->NEd = 0.5 * m->NtRd;
  EXPECT_NEAR(MNyRdI(*m, p, MVyRdI(*m, p)), 250.541, 0.001);
}

// Class 4 in compression: Nc,Rd from Aeff, Nt,Rd from A.
TEST_F(Resistance, Class4CompressionUsesAeff) {
  test::calcWeldedI(*m, 1000, 300, 6, 20, 235);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->NcRd, m->Aeff * 235.0 / 1000, 1e-6);
  EXPECT_NEAR(m->NtRd, 17760 * 235.0 / 1000, 1e-6);
}

// The recalculation treats a raised divide-by-zero, invalid or overflow
// flag as a failure: a sound section and its point checks raise none.
TEST_F(Resistance, NoFloatingPointFaultOnSoundSections) {
  std::feclearexcept(FE_ALL_EXCEPT);
  test::calcHEA300InS355(*m);
  for (auto [N, M] : {std::pair{100.0f, 50.0f}, {-100.0f, 50.0f}, {0.0f, 50.0f}}) {
    classifyINMy(*m, N, M);
    m->NEd = N;
    const PointInputs p =
        test::atPoint(*m, {.cls = classifyINMz(*m, N, M), .VzEd = 600, .VyEd = 900, .MyEd = M});
    MNyRdI(*m, p, MVyRdI(*m, p));
    MNzRdI(*m, p, MVzRdI(*m, p));
    VczRdI(*m, p);
  }
  test::calcWeldedI(*m, 1000, 300, 6, 20, 235);
  VczRdI(*m, test::atPoint(*m, {.MyEd = 50}));
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
