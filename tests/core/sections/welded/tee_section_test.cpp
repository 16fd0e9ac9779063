// The welded T: properties of its two plates, the plastic axis in the
// flange and in the stem, classes and axial resistances in S235 and S355,
// and the refusal of dimensions that form no T.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/sections/welded/tee_fixture.h"
#include "model/errors.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Relative closeness, for values stored as 32-bit floats or formed from them.
::testing::AssertionResult near(double actual, double expected, double rel = 1e-6) {
  if (std::fabs(actual - expected) <= rel * std::fabs(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << rel
                                       << " (relative) of " << expected;
}

class Tee : public ::testing::Test {
 protected:
  void SetUp() override { m = test::teeModel(&ui); }
  void dimensions(double h, double b, double tw, float tf) {
    m->hTee = h;
    m->bTee = b;
    m->twTee = tw;
    m->tfTee = tf;
  }
  void calc(int16_t grade) {
    m->steelGrade = grade;
    calcSection(*m);
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// The default T 200 x 200 x 10 x 10, by hand (y from the stem end):
//   flange 200 x 10, centroid at 195; stem 10 x 190, centroid at 95
//   A = 2000 + 1900 = 3900 mm2
//   y = (2000 x 195 + 1900 x 95) / 3900 = 570 500 / 3900 = 146.282 mm
//   ezel = 200 - 146.282 = 53.718 mm (outer face of the flange)
//   Iy = 200 x 10^3 / 12 + 10 x 190^3 / 12 + 2000 x 48.718^2 + 1900 x 51.282^2
//      = 16 666.7 + 5 715 833.3 + 4 746 877 + 4 996 712 = 15 476 090 mm4
//   Iz = 10 x 200^3 / 12 + 190 x 10^3 / 12 = 6 666 666.7 + 15 833.3
//      = 6 682 500 mm4
//   Ix = 200 x 10^3 / 3 + 190 x 10^3 / 3 = 66 666.7 + 63 333.3 = 130 000 mm4
//   Iw = 200^3 x 10^3 / 144 + (200 - 5)^3 x 10^3 / 36
//      = 55 555 556 + 205 968 750 = 261 524 306 mm6
//   Wel,yt = 15 476 090 / 53.718 = 288 099 mm3
//   Wel,yb = 15 476 090 / 146.282 = 105 796 mm3
//   Wel,z = 6 682 500 / 100 = 66 825 mm3
//   A / 2 = 1950 < b tf = 2000: plastic axis in the flange,
//   ezpl = 1950 / 200 = 9.75 mm
//   Wpl,y = 100 (9.75^2 + 0.25^2) + 1900 (10 + 95 - 9.75)
//         = 9512.5 + 180 975 = 190 487.5 mm3
//   g = 7850 x 3900e-6 = 30.615 kg/m, S = 2 (200 + 200) / 1000 = 0.8 m2/m
//   hw = 190, c = (200 - 10) / 2 = 95, tmax = 10
TEST_F(Tee, DefaultTeeByHand) {
  setSectionT(*m);
  EXPECT_FLOAT_EQ(m->A, 3900);
  EXPECT_TRUE(near(m->ezel, 53.71795));
  EXPECT_TRUE(near(m->Iy, 15476090));
  EXPECT_FLOAT_EQ(m->Iz, 6682500);
  EXPECT_FLOAT_EQ(m->IzDeflection, 6682500);
  EXPECT_FLOAT_EQ(m->Ix, 130000);
  EXPECT_TRUE(near(m->Iw, 261524306));
  EXPECT_TRUE(near(m->Welyt, 288099.0));
  EXPECT_TRUE(near(m->Welyb, 105796.2));
  EXPECT_FLOAT_EQ(m->Welz, 66825);
  EXPECT_FLOAT_EQ(m->ezpl, 9.75f);
  EXPECT_FLOAT_EQ(m->Wply, 190487.5f);
  EXPECT_TRUE(near(m->g, 30.615));
  EXPECT_FLOAT_EQ(m->S, 0.8f);
  EXPECT_FLOAT_EQ(m->h, 200);
  EXPECT_FLOAT_EQ(m->b1, 200);
  EXPECT_FLOAT_EQ(m->tw, 10);
  EXPECT_FLOAT_EQ(m->tf1, 10);
  EXPECT_FLOAT_EQ(m->hw, 190);
  EXPECT_FLOAT_EQ(m->c, 95);
  EXPECT_FLOAT_EQ(m->tmax, 10);
  EXPECT_EQ(ui.text("membrix", "obeam"), "T 200x200x10x10");

  // Outline: the flange rectangle (0, 0)-(200, 10), the stem rectangle
  // (95, 10)-(105, 200); the sketch's axes through the centroid.
  EXPECT_EQ(m->outlineRectCount, 2);
  const float corners[4][2] = {{0, 0}, {200, 10}, {95, 10}, {105, 200}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(m->outlinePoint[i + 1][0], corners[i][0]) << i + 1;
    EXPECT_FLOAT_EQ(m->outlinePoint[i + 1][1], corners[i][1]) << i + 1;
  }
  EXPECT_FLOAT_EQ(m->outlineWidth, 200);
  EXPECT_EQ(m->outlineHeight, 200);
  EXPECT_EQ(m->outlineOffsetX, 100);
  EXPECT_TRUE(near(m->outlineOffsetY, 53.71795));
}

// The plastic axis on both sides of the flange-stem junction (from the
// outer face of the flange):
//   T 200 x 100 x 10 x 10: A = 1000 + 1900 = 2900, A / 2 = 1450 > b tf =
//     1000: in the stem, ezpl = 10 + 450 / 10 = 55 mm;
//     Wpl,y = 10 x 45^2 / 2 + 1000 (55 - 5) + 10 x 145^2 / 2
//           = 10 125 + 50 000 + 105 125 = 165 250 mm3
//   T 200 x 190 x 10 x 10: A / 2 = 1900 = b tf: the junction, ezpl = 10,
//     Wpl,y = 1900 x 5 + 10 x 190^2 / 2 = 9500 + 180 500 = 190 000 mm3
// A flange 12.5 thick shows as such in the designation; a square stem plate
// 20 x 20 counts b t^3 / 3 in Ix:
//   T 30 x 100 x 20 x 10: Ix = 100 x 10^3 / 3 + 20 x 20^3 / 3
//                            = 33 333.3 + 53 333.3 = 86 666.7 mm4
TEST_F(Tee, PlasticAxisInTheStemAndAtTheJunction) {
  dimensions(200, 100, 10, 10);
  setSectionT(*m);
  EXPECT_FLOAT_EQ(m->ezpl, 55);
  EXPECT_FLOAT_EQ(m->Wply, 165250);

  dimensions(200, 190, 10, 10);
  setSectionT(*m);
  EXPECT_FLOAT_EQ(m->ezpl, 10);
  EXPECT_FLOAT_EQ(m->Wply, 190000);

  dimensions(200, 200, 10, 12.5f);
  setSectionT(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "T 200x200x10x12.5");
  EXPECT_FLOAT_EQ(m->tmax, 12.5f);

  dimensions(30, 100, 20, 10);
  setSectionT(*m);
  EXPECT_TRUE(near(m->Ix, 86666.67));
  EXPECT_FLOAT_EQ(m->tmax, 20);
}

// Classes of the outstands (EN 1993-1-1 Table 5.2: 9, 10, 14 epsilon) and
// the resistances of the default T, gamma M0 = gamma M1 = 1.0:
// S235 (epsilon = 1):
//   stem hw / tw = 190 / 10 = 19 > 14: class 4;
//     lambda_p = 19 / (28.4 sqrt(0.43)) = 19 / 18.6231 = 1.02024,
//     rho = (1.02024 - 0.188) / 1.02024^2 = 0.83224 / 1.04089 = 0.79955
//   flange c / tf = 95 / 10 = 9.5: 9 < 9.5 <= 10, class 2
//   Aeff = 3900 - (1 - 0.79955) 1900 = 3900 - 380.86 = 3519.14 mm2
//   Nc,Rd = 3519.14 x 235 / 1000 = 827.00 kN
//   Nt,Rd = 3900 x 235 / 1000 = 916.50 kN
// S355 (epsilon = sqrt(235 / 355) = 0.81362; limits 7.32, 8.14, 11.39):
//   flange 9.5: class 3; stem 19: class 4,
//     lambda_p = 1.02024 / 0.81362 = 1.25396,
//     rho = (1.25396 - 0.188) / 1.25396^2 = 1.06596 / 1.57242 = 0.67792
//   Aeff = 3900 - (1 - 0.67792) 1900 = 3288.04 mm2
//   Nc,Rd = 3288.04 x 355 / 1000 = 1167.25 kN, Nt,Rd = 3900 x 0.355 = 1384.5 kN
TEST_F(Tee, ClassesAndResistances) {
  struct Case {
    int16_t grade;
    int16_t web, flange;
    double Aeff, NcRd, NtRd;
  };
  const Case cases[] = {
      {test::kTeeS235, 4, 2, 3519.142, 826.998, 916.5},
      {test::kTeeS355, 4, 3, 3288.039, 1167.254, 1384.5},
  };
  for (const Case& c : cases) {
    calc(c.grade);
    EXPECT_EQ(partClassesT(*m).web, c.web) << c.grade;
    EXPECT_EQ(partClassesT(*m).flange, c.flange) << c.grade;
    EXPECT_EQ(m->sectionClassN, 4) << c.grade;
    EXPECT_TRUE(near(m->Aeff, c.Aeff, 2e-6)) << c.grade;
    EXPECT_TRUE(near(m->NcRd, c.NcRd, 2e-6)) << c.grade;
    EXPECT_TRUE(near(m->NtRd, c.NtRd)) << c.grade;
    EXPECT_TRUE(near(m->NcRdGammaM1, c.NcRd, 2e-6)) << c.grade;
  }
  // gamma M1 = 1.1: Nc,Rd / 1.1 for the buckling resistances.
  m->gammaM1 = 1.1f;
  calc(test::kTeeS235);
  EXPECT_TRUE(near(m->NcRdGammaM1, 826.998 / 1.1, 2e-6));
}

// Ratios exactly at a limit belong to the lower class (S235, epsilon = 1):
// T 150 x 290 x 10 x 10: stem 140 / 10 = 14, flange 140 / 10 = 14: class 3,
// Aeff = A = 2900 + 1400 = 4300 mm2. T 150 x 190 / 210 x 10 x 10: flange
// 9 (class 1) and 10 (class 2).
TEST_F(Tee, RatioAtALimitTakesTheLowerClass) {
  dimensions(150, 290, 10, 10);
  calc(test::kTeeS235);
  EXPECT_EQ(partClassesT(*m).web, 3);
  EXPECT_EQ(partClassesT(*m).flange, 3);
  EXPECT_EQ(m->sectionClassN, 3);
  EXPECT_FLOAT_EQ(m->Aeff, 4300);

  dimensions(100, 190, 10, 10);  // stem 90 / 10 = 9
  calc(test::kTeeS235);
  EXPECT_EQ(partClassesT(*m).web, 1);
  EXPECT_EQ(partClassesT(*m).flange, 1);
  EXPECT_EQ(m->sectionClassN, 1);

  dimensions(110, 210, 10, 10);  // stem 100 / 10 = 10
  calc(test::kTeeS235);
  EXPECT_EQ(partClassesT(*m).web, 2);
  EXPECT_EQ(partClassesT(*m).flange, 2);
  EXPECT_EQ(m->sectionClassN, 2);
}

// A class 4 flange loses both outstands (S235): T 200 x 400 x 10 x 10,
//   c / tf = 195 / 10 = 19.5: lambda_p = 19.5 / 18.6231 = 1.04709,
//   rho = (1.04709 - 0.188) / 1.04709^2 = 0.85909 / 1.09640 = 0.78356;
//   2 c (1 - rho) tf = 2 x 195 x 0.21644 x 10 = 844.1 mm2
//   stem as the default T: 380.86 mm2
//   Aeff = 5900 - 380.86 - 844.12 = 4675.03 mm2
// With flange and web buckling left out the classes stay 4 and Aeff = A.
TEST_F(Tee, ClassFourFlangeAndTheIgnoreSettings) {
  dimensions(200, 400, 10, 10);
  calc(test::kTeeS235);
  EXPECT_EQ(partClassesT(*m).flange, 4);
  EXPECT_EQ(partClassesT(*m).web, 4);
  EXPECT_TRUE(near(m->Aeff, 4675.03, 2e-6));

  m->ignoreFlangeBuckling = kTrue;
  calc(test::kTeeS235);
  EXPECT_TRUE(near(m->Aeff, 5900 - 380.857, 2e-6));

  m->ignoreWebBuckling = kTrue;
  calc(test::kTeeS235);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_FLOAT_EQ(m->Aeff, 5900);
  EXPECT_TRUE(near(m->NcRd, 5900 * 0.235));
}

// Dimensions that form no T, as a project file may hold them, stop the
// section calculation before anything is written.
TEST_F(Tee, RefusesDimensionsThatFormNoTee) {
  setSectionT(*m);
  struct Case {
    double h, b, tw;
    float tf;
    const char* what;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {200, 200, 10, 200, "tf >= h leaves no stem"},
      {200, 200, 10, 250, "tf >= h leaves no stem"},
      {200, 8, 10, 10, "b < tw, the flange is narrower than the stem"},
      {200, 200, 0, 10, "every dimension must be a positive number"},
      {0, 200, 10, 10, "every dimension must be a positive number"},
      {nan, 200, 10, 10, "every dimension must be a positive number"},
  };
  for (const Case& c : cases) {
    dimensions(c.h, c.b, c.tw, c.tf);
    try {
      setSectionT(*m);
      ADD_FAILURE() << "accepted " << c.h << " " << c.b << " " << c.tw << " " << c.tf;
    } catch (const CalcFailure& e) {
      EXPECT_EQ(std::string(e.what()), std::string("T section: ") + c.what);
    }
    EXPECT_FLOAT_EQ(m->A, 3900);
    EXPECT_FLOAT_EQ(m->h, 200);
  }
  // A flange exactly as wide as the stem is still a T (no outstands).
  dimensions(200, 10, 10, 10);
  calc(test::kTeeS235);
  EXPECT_FLOAT_EQ(m->A, 2000);
  EXPECT_FLOAT_EQ(m->c, 0);
  EXPECT_EQ(partClassesT(*m).flange, 1);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
