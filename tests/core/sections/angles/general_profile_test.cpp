// The general profile (type 41): resistances of the default properties,
// the reductions for axial force, the cross-section checks, the member
// checks of the I sections on it, and the rules of its window's fields,
// worked by hand with gamma M0 = gamma M1 = 1.0, eta = 1.2, E = 210 000.
//
// The defaults are the welded I 600x300x12x20: A = 18 720, Ay = 12 000
// (flanges), Az = 6720 (web) mm2, Iy = 1.185e9, Iz = 9.008e7 mm4, Wel,y =
// 3.951e6, Wpl,y = 4.421e6, Wel,z = 600 500, Wpl,z = 920 200 mm3. In S355
// (fy 355 up to 40 mm):
//   Nt,Rd = Nc,Rd = 18 720 x 355 / 1000 = 6645.6 kN
//   My,Rd = 4.421e6 x 355 / 1e6 = 1569.455 kNm (class 1); Wel: 1402.605
//   Mz,Rd = 920 200 x 355 / 1e6 = 326.671 kNm
//   Vz,Rd = 1.2 x 6720 x 355 / sqrt 3 / 1000 = 1652.792 kN (eta on Az)
//   Vy,Rd = 12 000 x 355 / sqrt 3 / 1000 = 2459.512 kN (no eta)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/result_row.h"
#include "checks/settings_in_use.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/section_rows.h"
#include "input/input_field.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/angles/general_profile.h"
#include "sections/shared/section_check.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A welded doubly symmetric I of h x b x tw x tf (mm, no weld) typed as a
// general profile: its area, shear areas, St Venant constant of thin
// plates, second moments, warping constant Iz (h - tf)^2 / 4 and moduli.
void typeWeldedI(Model& m, double h, double b, double tw, double tf) {
  const double hw = h - 2 * tf;
  const double Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12;
  m.AxGeneral = static_cast<float>(2 * b * tf + hw * tw);
  m.AyGeneral = static_cast<float>(2 * b * tf);
  m.AzGeneral = static_cast<float>(hw * tw);
  m.IxGeneral = static_cast<float>((2 * b * tf * tf * tf + hw * tw * tw * tw) / 3);
  m.IyGeneral = static_cast<float>((b * h * h * h - (b - tw) * hw * hw * hw) / 12);
  m.IzGeneral = static_cast<float>(Iz);
  m.IwGeneral = static_cast<float>(Iz * (h - tf) * (h - tf) / 4);
  m.WelyGeneral = static_cast<float>(m.IyGeneral / (h / 2));
  m.WelzGeneral = static_cast<float>(Iz / (b / 2));
  m.WplyGeneral = static_cast<float>(b * tf * (h - tf) + tw * hw * hw / 4);
  m.WplzGeneral = static_cast<float>(tf * b * b / 2 + hw * tw * tw / 4);
}

std::unique_ptr<Model> generalModel(Ui* ui = nullptr) {
  auto m = test::designModel(ui);
  m->sectionType = section::General;
  m->steelGrade = 5;  // S355
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  return m;
}

TEST(GeneralProfile, DefaultsInS355ByHand) {
  test::RecordingUi ui;
  auto m = generalModel(&ui);
  calcSection(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "General profile");
  EXPECT_FLOAT_EQ(m->tmax, 40);
  EXPECT_FLOAT_EQ(m->fy, 355);
  EXPECT_FLOAT_EQ(m->h, 1000);
  EXPECT_FLOAT_EQ(m->b, 300);
  EXPECT_EQ(settingsInUse(*m).torsionSusceptible, kTrue);
  EXPECT_EQ(m->sectionClassN, 3);
  EXPECT_NEAR(m->g, 146.952, 1e-3);  // 7850 x 18 720e-6
  EXPECT_NEAR(m->NtRd, 6645.6, 1e-6);
  EXPECT_NEAR(m->NcRd, 6645.6, 1e-6);
  EXPECT_NEAR(m->MyRd, 1569.455, 1e-6);
  EXPECT_FLOAT_EQ(m->Wy, 4.421e6f);
  EXPECT_NEAR(m->MzRd, 326.671, 1e-4);
  EXPECT_NEAR(m->Az, 8064, 1e-3);
  EXPECT_NEAR(m->VzRd, 1652.7922, 1e-4);
  EXPECT_NEAR(m->VczRd, 1652.7922, 1e-3);
  EXPECT_NEAR(m->VcyRd, 2459.5121, 1e-4);
  EXPECT_NEAR(m->MyRdGammaM1, 1569.455, 1e-6);

  // Class 3 for My, or class 1 with the elastic-design setting: Wel,y.
  for (auto [cls, elastic] : {std::pair<int16_t, int16_t>{3, 0}, {1, kTrue}}) {
    m->classMyGeneral = cls;
    m->elasticDesign = elastic;
    calcSection(*m);
    EXPECT_NEAR(m->MyRd, 1402.605, 1e-6) << cls;
    EXPECT_FLOAT_EQ(m->Wy, 3.951e6f) << cls;
  }
}

TEST(GeneralProfile, PropertiesThatAreNoSectionStopTheCalculation) {
  auto m = generalModel();
  m->IwGeneral = 0;
  EXPECT_THROW(setSectionGeneral(*m), CalcFailure);
  m->IwGeneral = 1e12f;
  m->AzGeneral = 20000;  // larger than A
  EXPECT_THROW(setSectionGeneral(*m), CalcFailure);
}

// EN 1993-1-1 6.2.9.1(5) with a = 6720 / 18 720 = 0.358974 (< 0.5):
//   NEd = 2000: n = 0.300951; MN,y = 1569.455 x 0.699049 / 0.820513 =
//     1337.122 kNm (2000 > 0.5 x 6720 x 0.355 = 1192.8 and > 0.25 Nt,Rd);
//     n <= a, and 2000 <= 6720 x 0.355 = 2385.6: MN,z = Mz,Rd = 326.671
//   NEd = 3000: n = 0.451427; MN,y = 1569.455 x 0.548573 / 0.820513 =
//     1049.297; MN,z = 326.671 (1 - (0.092452 / 0.641026)^2) = 319.876
// Each from the first recalculation after the axial force changed.
TEST(GeneralProfile, ReductionsForAxialForceFollowThisAnalysis) {
  auto m = generalModel();
  m->loadMode = kLoadModeEndForces;
  m->supportCase = support::PinnedPinned;
  m->L = 4;
  m->MyEndforce[1] = m->MyEndforce[2] = 100;
  struct Case {
    float N;
    double MNy, MNz;
  };
  for (const Case c : {Case{2000, 1337.1222, 326.67099}, Case{3000, 1049.2967, 319.87592},
                       Case{2000, 1337.1222, 326.67099}}) {
    m->NEndforce = c.N;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "") << c.N;
    // The profile's My,Rd and Mz,Rd in the classes typed for the moments,
    // reduced for this analysis's NEd (the points carry no shear).
    PointInputs noShear;
    noShear.VzRd = m->VzRd, noShear.VyRd = m->VyRd;
    EXPECT_NEAR(MNyRdGeneral(*m, noShear, m->MyRd), c.MNy, 1e-3) << c.N;
    EXPECT_NEAR(MNzRdGeneral(*m, noShear, m->MzRd), c.MNz, 1e-3) << c.N;
  }
}

using Row = test::ExpectedSectionRow;

struct CheckCase {
  const char* name;
  double NEd, My;
  float Mz;
  double Vy, Vz;
  int16_t classN, classMy, conservative;
  Row rows[3];
};

std::ostream& operator<<(std::ostream& os, const CheckCase& c) { return os << c.name; }

class GeneralCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GeneralCheck, RowsByHand) {
  const CheckCase& c = GetParam();
  auto m = generalModel();
  m->classNGeneral = c.classN;
  m->classMyGeneral = c.classMy;
  calcSection(*m);
  m->NEd = c.NEd;
  m->conservativeControl = c.conservative;
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = c.My;
  m->MzEdAtPoints[0] = -c.Mz;
  m->VyEdAtPoints[0] = c.Vy;
  m->VzEdAtPoints[0] = c.Vz;
  checkSectionGeneral(*m);
  formatCheckRows(*m);
  test::expectSectionRows(*m, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, GeneralCheck,
    ::testing::Values(
        // Classes 1-2 typed for N and My: 1000 / 1569.455 = 0.637164 beats
        // 2000 / 6645.6 = 0.300951; 1000 / 1337.122 = 0.747875.
        CheckCase{"CompressionAndMy", 2000, 1000, 0, 0, 0, 1, 1, 0,
                  {Row{"IR = My,Ed/My,Rd = ", "1000.0/1569.5 = ", "0.64", " < 1.0 (0.50L; Ch 6.2.5)", 0.637164},
                   Row{"IR = My,Ed/MN,y,Rd = ", "1000.0/1337.1 = ", "0.75", " < 1.0 (0.50L; Ch 6.2.9; class 1)", 0.747875},
                   Row{"", "", "", "", 0}}},
        // Class 3 typed for N, 1-2 for My: under the force with the moment
        // the profile is class 3 (5.5.2(6)), the linear sum with the
        // elastic My,Rd: 0.300951 + 1000 / 1402.605 = 1.013910, red.
        CheckCase{"CompressionAndMyClassThreeForN", 2000, 1000, 0, 0, 0, 3, 1, 0,
                  {Row{"IR = My,Ed/My,Rd = ", "1000.0/1569.5 = ", "0.64", " < 1.0 (0.50L; Ch 6.2.5)", 0.637164},
                   Row{"IR = NEd/NRd+My,Ed/My,Rd = ", "2000.0/6645.6+1000.0/1402.6 = ", "1.01", " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)", 1.013910},
                   Row{"", "", "", "", 0}}},
        // In tension the class typed for N does not act: class 1 for My,
        // 6.2.9.1 with n = 2000 / 6645.6: MN,y,Rd = 1337.122, 0.747875.
        CheckCase{"TensionAndMyClassThreeForN", -2000, 1000, 0, 0, 0, 3, 1, 0,
                  {Row{"IR = My,Ed/My,Rd = ", "1000.0/1569.5 = ", "0.64", " < 1.0 (0.50L; Ch 6.2.5)", 0.637164},
                   Row{"IR = My,Ed/MN,y,Rd = ", "1000.0/1337.1 = ", "0.75", " < 1.0 (0.50L; Ch 6.2.9; class 1)", 0.747875},
                   Row{"", "", "", "", 0}}},
        // Class 3 for My: the linear sum with the elastic My,Rd:
        // 0.300951 + 1000 / 1402.605 = 1.013910, red.
        CheckCase{"ClassThreeForMy", 2000, 1000, 0, 0, 0, 1, 3, 0,
                  {Row{"IR = My,Ed/My,Rd = ", "1000.0/1402.6 = ", "0.71", " < 1.0 (0.50L; Ch 6.2.5)", 0.712959},
                   Row{"IR = NEd/NRd+My,Ed/My,Rd = ", "2000.0/6645.6+1000.0/1402.6 = ", "1.01", " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)", 1.013910},
                   Row{"", "", "", "", 0}}},
        // No axial force: alpha 2, beta 1: (800 / 1569.455)^2 + 100 /
        // 326.671 = 0.259826 + 0.306118 = 0.565944. The class typed for N
        // has nothing to act on.
        CheckCase{"BiaxialBending", 0, 800, 100, 0, 0, 3, 1, 0,
                  {Row{"IR = My,Ed/My,Rd = ", "800.0/1569.5 = ", "0.51", " < 1.0 (0.50L; Ch 6.2.5)", 0.509731},
                   Row{"IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ", "[800.0/1569.5]^2.00+(100.0/326.7)^1.00 = ", "0.57", " < 1.0 (0.50L; Ch 6.2.5/6.2.9)", 0.565944},
                   Row{"", "", "", "", 0}}},
        // The conservative control: 0.509731 + 0.306118 = 0.815849.
        CheckCase{"BiaxialBendingConservative", 0, 800, 100, 0, 0, 3, 1, kTrue,
                  {Row{"IR = My,Ed/My,Rd = ", "800.0/1569.5 = ", "0.51", " < 1.0 (0.50L; Ch 6.2.5)", 0.509731},
                   Row{"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "800.0/1569.5+100.0/326.7 = ", "0.82", " < 1.0 (0.50L; Ch 6.2.1)", 0.815849},
                   Row{"", "", "", "", 0}}},
        // Classes 1-2 typed for all three, n = 0.3 (NEd = 1993.68): beta =
        // 1.5; MN,y = 1569.455 x 0.7 / 0.820513 = 1338.941, MN,z = 326.671
        // (n <= a); (700 / 1338.941)^2 + (250 / 326.671)^1.5 = 0.273321 +
        // 0.669490 = 0.942811 beats N + Mz (250 / 326.671 = 0.765296).
        CheckCase{"AxialForceWithBiaxialBending", 1993.68, 700, 250, 0, 0, 1, 1, 0,
                  {Row{"IR = Mz,Ed/Mz,Rd = ", "250.0/326.7 = ", "0.77", " < 1.0 (0.50L; Ch 6.2.5)", 0.765296},
                   Row{"IR = (My,Ed/MN,y,Rd)^alfa  + (Mz,Ed/MN,z,Rd)^beta = ", "(700.0/1338.9)^2.00+(250.0/326.7)^1.50 = ", "0.94", " < 1.0 (0.50L; Ch 6.2.9; class 1)", 0.942811},
                   Row{"", "", "", "", 0}}},
        // The same with class 3 typed for N: the whole section is class 3
        // under the force with both moments, both elastic: Mel,z,Rd =
        // 600 500 x 355 / 1e6 = 213.1775 kNm; 1993.68 / 6645.6 + 700 /
        // 1402.605 + 250 / 213.1775 = 0.3 + 0.499071 + 1.172732 = 1.971803
        CheckCase{"AxialForceWithBiaxialBendingClassThreeForN", 1993.68, 700, 250, 0, 0, 3, 1, 0,
                  {Row{"IR = Mz,Ed/Mz,Rd = ", "250.0/326.7 = ", "0.77", " < 1.0 (0.50L; Ch 6.2.5)", 0.765296},
                   Row{"IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ", "1993.7/6645.6+700.0/1402.6+250.0/213.2 = ", "1.97", " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 3)", 1.971803},
                   Row{"", "", "", "", 0}}},
        // n = 7000 / 6645.6 = 1.053329 >= 1: no reduced resistance; the
        // linear sum 1.053329 + 100 / 1569.455 = 1.117045 (classes 1-2).
        CheckCase{"AxialForceAboveTheResistance", 7000, 100, 0, 0, 0, 1, 1, 0,
                  {Row{"IR = NEd/NRd = ", "7000.0/6645.6 = ", "1.05", " > 1.0 (Ch 6.2.4)", 1.053329},
                   Row{"IR = NEd/NRd+My,Ed/My,Rd = ", "7000.0/6645.6+100.0/1569.5 = ", "1.12", " > 1.0 (0.50L; Ch 6.2.1/6.2.9; class 1)", 1.117045},
                   Row{"", "", "", "", 0}}},
        // Tension and shear: 500 / 6645.6 = 0.075238; Vz: 500 / 1652.792 =
        // 0.302518 beats Vy: 100 / 2459.512 = 0.040658.
        CheckCase{"TensionAndShear", -500, 0, 0, 100, 500, 3, 1, 0,
                  {Row{"IR = NEd/NRd = ", "500.0/6645.6 = ", "0.08", " < 1.0 (Ch 6.2.3)", 0.075238},
                   Row{"", "", "", "", 0},
                   Row{"IR = Vz,Ed/Vz,Rd = ", "500.0/1652.8 = ", "0.30", " < 1.0 (0.50L; Ch 6.2.6)", 0.302518}}}),
    [](const auto& info) { return std::string(info.param.name); });

// beta = 5 n: 1.5 at n = 0.3, 1 without axial force.
TEST(GeneralProfile, BetaOfTheBiaxialCheck) {
  auto m = generalModel();
  calcSection(*m);
  m->lastCalcPoint = 0;
  m->NEd = 0.3 * 6645.6;
  checkSectionGeneral(*m);
  formatCheckRows(*m);
  EXPECT_FLOAT_EQ(m->betaBiaxial, 1.5f);
  EXPECT_EQ(m->alfaBiaxial, 2);
  m->NEd = 0;
  checkSectionGeneral(*m);
  formatCheckRows(*m);
  EXPECT_FLOAT_EQ(m->betaBiaxial, 1.0f);
}

// The default profile (class 3 typed for N, 1-2 for My and Mz) in S355 as
// a pinned member of 4 m, NEd = 3322.8 kN, My = 908.6 kNm at both ends, no
// lateral-torsional buckling, Annex B. The typed classes belong to each
// action alone; under the force with the moment the web is as slender as
// under the force: class 3 (EN 1993-1-1 5.5.2(6)).
// Section: n = 3322.8 / 6645.6 = 0.5;
//   class 3: 0.5 + 908.6 / 1402.605 = 0.5 + 0.647795 = 1.147795, red;
//   (the plastic MN,y,Rd = 1569.455 x 0.5 / (1 - 0.5 x 0.358974) = 956.387
//   of class 1 gave 908.6 / 956.387 = 0.950034: so with class 1-2 typed
//   for N)
// Member: N,Rk = A fy = 6645.6 kN; Ncr,y = pi^2 x 210 000 x 1.185e9 /
//   4000^2 = 153 503.2 kN, lamda_y = 0.208069, chi_y = 0.997141 (b),
//   Nb,y,Rd = 6626.60; Ncr,z = 11 668.83 kN, lamda_z = 0.754664, chi_z =
//   0.690615 (c), Nb,z,Rd = 4589.55 kN (Ncr,T = 16 675 kN > Ncr,z);
//   n_y = 0.501434, n_z = 0.723993; Cmy = 1 (psi = 1); without the
//   lateral-torsional check Table B.1.
//   Class 3: kyy = 1 + 0.6 x 0.208069 x 0.501434 = 1.062600, kzy = 0.8
//   kyy = 0.850080; My,Rk = Wel,y fy = 1402.605 kNm, 908.6 / 1402.605 =
//   0.647795:
//   (6.61) 0.501434 + 1.062600 x 0.647795 = 1.189780
//   (6.62) 0.723993 + 0.850080 x 0.647795 = 1.274670
//   Class 1 (N typed 1-2): kyy = 1 + 0.008069 x 0.501434 = 1.004046, kzy =
//   0.6 kyy = 0.602428; 908.6 / 1569.455 = 0.578927:
//   (6.61) 0.501434 + 1.004046 x 0.578927 = 1.082703
//   (6.62) 0.723993 + 0.602428 x 0.578927 = 1.072754
TEST(GeneralProfile, AxialForceWithBendingTakesTheLessFavourableClass) {
  struct Case {
    int16_t classN;
    const char* numbers;
    const char* ratio;
    const char* comment;
    double sectionIR;
    const char* row1;
    const char* row2;
    double kyy, kzy, IRMax;
  };
  for (const Case& c :
       {Case{3, "3322.8/6645.6+908.6/1402.6 = ", "1.15", " > 1.0 (0.00L; Ch 6.2.1/6.2.9; class 3)",
             1.147795, "3322.8/6626.6+1.06*908.6/(1.00*1402.6)|1.19",
             "3322.8/4589.5+0.85*908.6/(1.00*1402.6)|1.27", 1.062600, 0.850080, 1.274670},
        Case{1, "908.6/956.4 = ", "0.95", " < 1.0 (0.00L; Ch 6.2.9; class 1)", 0.950034,
             "3322.8/6626.6+1.00*908.6/(1.00*1569.5)|1.08",
             "3322.8/4589.5+0.60*908.6/(1.00*1569.5)|1.07", 1.004046, 0.602428, 1.082703}}) {
    SCOPED_TRACE(c.classN);
    auto m = generalModel();
    m->classNGeneral = c.classN;
    m->E = 210000;
    m->loadMode = kLoadModeEndForces;
    m->supportCase = support::PinnedPinned;
    m->L = 4;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
    m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
    m->useVipping = 0;
    m->interactionMethod = 2;
    m->NEndforce = 3322.8f;
    m->MyEndforce = m->MzEndforce = m->VyEndforce = m->VzEndforce = {};
    m->MyEndforce[1] = m->MyEndforce[2] = 908.6f;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow2Text[2], c.numbers);
    EXPECT_EQ(m->sectionRow2Text[3], c.ratio);
    EXPECT_EQ(m->sectionRow2Text[4], c.comment);
    EXPECT_NEAR(m->sectionRow2IR, c.sectionIR, 1e-5);
    EXPECT_EQ(m->bucklingRow1Text[2] + "|" + m->bucklingRow1Text[3], c.row1);
    EXPECT_EQ(m->bucklingRow2Text[2] + "|" + m->bucklingRow2Text[3], c.row2);
    EXPECT_NEAR(m->kyy, c.kyy, 2e-5);
    EXPECT_NEAR(m->kzy, c.kzy, 2e-5);
    EXPECT_NEAR(m->bucklingIRMax, c.IRMax, 2e-5);
    // The profile keeps the classes typed for each action.
    EXPECT_EQ(m->sectionClassN, c.classN);
    EXPECT_EQ(m->sectionClassMy, 1);
  }
}

// Biaxial bending without axial force with the classes typed 1-2 for My
// and 3 for Mz: under both moments the profile is class 3 (EN 1993-1-1
// 5.5.2(6)) and both take Mel,Rd. A pinned member of 4 m in S355, My +1000
// / -1000 and Mz +75 / -75 kNm (Vz 500 kN, Vy 37.5 kN: low shear), Annex
// B, no lateral-torsional buckling:
//   section at x = 0: 1000 / 1402.605 + 75 / (600 500 x 355 / 1e6 =
//   213.1775) = 0.712959 + 0.351820 = 1.064779, red
//   (with Mpl,y,Rd of the class typed for My beside it: 1000 / 1569.455 +
//   0.351820 = 0.988984, green)
//   member, class 3 (Table B.1, psi = -1: Cmy = Cmz = 0.4; without axial
//   force kyy = Cmy, kyz = kzz = Cmz): (6.61) 0.4 x 0.712959 + 0.4 x
//   0.351820 = 0.425912
TEST(GeneralProfile, BiaxialBendingTakesTheLessFavourableClass) {
  auto m = generalModel();
  m->classMzGeneral = 3;
  m->E = 210000;
  m->loadMode = kLoadModeEndForces;
  m->supportCase = support::PinnedPinned;
  m->L = 4;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->NEndforce = 0;
  m->MyEndforce = m->MzEndforce = m->VyEndforce = m->VzEndforce = {};
  m->MyEndforce[1] = 1000, m->MyEndforce[2] = -1000;
  m->MzEndforce[1] = 75, m->MzEndforce[2] = -75;
  m->VzEndforce[1] = m->VzEndforce[2] = 500;
  m->VyEndforce[1] = m->VyEndforce[2] = 37.5f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1000.0/1402.6+75.0/213.2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.064779, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, 0.425912, 2e-5);
  // The profile keeps the classes typed for each moment.
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 3);
}

// A pinned column of 6 m under 1000 kN, the welded-I curves of Table 6.2
// for tmax <= 40: b about y, c about z.
//   Ncr,y = pi^2 x 210 000 x 1.185e9 / 6000^2 / 1000 = 68 223.6 kN,
//   lamda_y = sqrt(6 645 600 / 68 223 640) = 0.312104, phi = 0.567762,
//   chi_y = 0.959651, Nb,y,Rd = 6377.45 kN, 1000 / 6377.45 = 0.156802;
//   Ncr,z = pi^2 x 210 000 x 9.008e7 / 6000^2 / 1000 = 5186.15 kN,
//   lamda_z = 1.131995, phi = 1.369046, chi_z = 0.467502,
//   Nb,z,Rd = 3106.83 kN, 1000 / 3106.83 = 0.321871.
TEST(GeneralProfile, FlexuralBucklingOfAColumn) {
  auto m = generalModel();
  m->E = 210000;
  m->loadMode = kLoadModeEndForces;
  m->supportCase = support::PinnedPinned;
  m->L = 6;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1.0f;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  m->NEndforce = 1000;
  m->MyEndforce = m->MzEndforce = m->VyEndforce = m->VzEndforce = {};
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingCurveY, "b");
  EXPECT_EQ(m->bucklingCurveZ, "c");
  EXPECT_NEAR(m->Ncry, 68223.64, 0.01);
  EXPECT_NEAR(m->Ncrz, 5186.148, 0.001);
  EXPECT_NEAR(m->NbyRd, 6377.455, 0.002);
  EXPECT_NEAR(m->NbzRd, 3106.832, 0.002);
  EXPECT_EQ(m->bucklingRow1Text[2], "1000.0/6377.5");
  EXPECT_EQ(m->bucklingRow1Text[3], "0.16");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[2], "1000.0/3106.8");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.32");
  EXPECT_NEAR(m->bucklingIRMax, 0.321871, 2e-6);
}

// A slender general profile with the lateral-torsional length factor 2
// (kLT = 2.0), whose C1 the program extrapolates below 1: chi_LT,mod of
// (6.58) stays chi_LT, positive, and every member row shows it. The
// profile is the welded I 1137 x 136 x 11 x 9.1 typed as its properties
// (hw = 1118.8), classes 2 / 3 / 2, S460N (fy 460), L 6.12 m, pinned,
// Annex B, kz = 0.5, N 228.81, My -333.32 at both ends:
//   A = 2 x 136 x 9.1 + 1118.8 x 11 = 14 782 mm2
//   Iy = (136 x 1137^3 - 125 x 1118.8^3) / 12 = 2.070944e9 mm4,
//   Wel,y = Iy / 568.5 = 3.642822e6 mm3; class 3 under N + My: My,Rd =
//   Wel,y fy = 1675.698 kNm
//   Iz = (2 x 9.1 x 136^3 + 1118.8 x 11^3) / 12 = 3.939202e6 mm4,
//   It = (2 x 136 x 9.1^3 + 1118.8 x 11^3) / 3 = 564 698 mm4,
//   Iw = Iz x 1127.9^2 / 4 = 1.252822e12 mm6
//   C1 of a uniform moment, linear in k through 1.05 (k 0.5) and 1.0 (k
//   1): 1.05 - 1.5 x 0.1 = 0.90 at k = 2; kL = 12 240 mm, G = E / 2.6 =
//   80 769.2 MPa,
//   Mcr = C1 pi^2 E Iz / (kL)^2 sqrt(Iw / Iz + (kL)^2 G It / (pi^2 E Iz))
//       = 0.9 x 54 495.98 x sqrt(318 039.6 + 836 946.7) = 52.7103 kNm
//   lamda_LT = sqrt(1675.698 / 52.7103) = 5.638326; 6.3.2.3 (h / b > 2,
//   alpha_LT 0.76): phi = 14.41209, chi_LT = 0.035750 > 1 / lamda^2 =
//   0.031456: chi_LT = 0.031456
//   kc = 1 / sqrt(0.9) = 1.0541 is no kc of Table 6.6 (at most 1); with
//   kc 1, f = 1 and chi_LT,mod = 0.031456 (kc 1.0541 gave f = 1 - 0.5 x
//   (-0.0541) x (1 - 2 x 4.8383^2) = -0.239, chi_LT,mod -0.13)
//   6.3.2: 333.32 / (0.031456 x 1675.698) = 6.32362
//   (6.61): Ncr,y = pi^2 x 210 000 x Iy / 6120^2 = 114 600.2 kN, lamda_y =
//   sqrt(14 782 x 460 / 114 600 200) = 0.243586, curve b: phi = 0.537075,
//   chi_y = 0.984506, Nb,y,Rd = 6694.37 kN; kyy = 1 + 0.6 x 0.243586 x
//   228.81 / 6694.37 = 1.004995 (Cmy 1, class 3):
//   228.81 / 6694.37 + 1.004995 x 6.32362 = 0.034180 + 6.355211 = 6.38939
TEST(GeneralProfile, ChiLTOfAnExtrapolatedC1StaysPositive) {
  auto m = generalModel();
  typeWeldedI(*m, 1137, 136, 11, 9.1);
  m->tmaxGeneral = 11;  // tw
  m->classNGeneral = 2, m->classMyGeneral = 3, m->classMzGeneral = 2;
  m->steelGrade = 12;  // S460N
  m->E = 210000;
  m->loadMode = kLoadModeEndForces;
  m->supportCase = support::PinnedPinned;
  m->L = 6.12f;
  m->bucklingLengthFactorY = 1.0f, m->bucklingLengthFactorZ = 0.5f;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  m->useVipping = 1;
  m->vippingLengthCase = 1;
  m->kLT = 2.0f;
  m->lateralRestraints = 0;
  m->vippingCurveCase = 3;
  m->interactionMethod = 2;
  m->NEndforce = 228.81f;
  m->MyEndforce = m->MzEndforce = m->VyEndforce = m->VzEndforce = {};
  m->MyEndforce[1] = m->MyEndforce[2] = -333.32f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->fy, 460);
  EXPECT_NEAR(m->Mcr / 1e6, 52.7103, 2e-4);
  EXPECT_NEAR(m->lamdaLt, 5.638326, 2e-6);
  EXPECT_NEAR(m->XLt, 0.0314557, 1e-6);
  EXPECT_NEAR(m->XLtmod, 0.0314557, 1e-6);
  EXPECT_FLOAT_EQ(m->fLT, 1);
  EXPECT_EQ(m->bucklingRow3Text[2], "333.3/(0.03146*1675.7) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "6.32");
  EXPECT_EQ(m->bucklingRow1Text[2], "228.8/6694.4+1.005*333.3/(0.03146*1675.7)");
  EXPECT_EQ(m->bucklingRow1Text[3], "6.39");
  // (6.62) with the same chi_LT, its ratio positive and above (6.61)'s
  // moment term alone.
  EXPECT_NE(m->bucklingRow2Text[2].find("/(0.03146*1675.7)"), std::string::npos)
      << m->bucklingRow2Text[2];
  EXPECT_GT(std::stod(m->bucklingRow2Text[3]), 1);
  EXPECT_TRUE(std::isfinite(m->bucklingIRMax));
  EXPECT_GE(m->bucklingIRMax, 6.38939 - 1e-4);
}

// The load level of the window reaches the profile's Mcr as it reaches
// the I sections': the welded I 300 x 150 x 7.1 x 10.7 typed as a general
// profile (hw = 278.6), S235, 6 m pinned, a uniform load of 14.07 kN/m as a
// basic load, 6.3.2.3, no restraints:
//   Iy = (150 x 300^3 - 142.9 x 278.6^3) / 12 = 79.98987e6 mm4, Wel,y = Iy
//   / 150: the extreme fibre Iy / Wel,y = 150 mm from the centroid
//   Iz = (2 x 10.7 x 150^3 + 278.6 x 7.1^3) / 12 = 6.02706e6 mm4, It = (2 x
//   150 x 10.7^3 + 278.6 x 7.1^3) / 3 = 155 742 mm4, Iw = Iz x 289.3^2 / 4
//   = 1.261080e11 mm6; Wpl,y = 150 x 10.7 x 289.3 + 7.1 x 278.6^2 / 4 =
//   602 098 mm3, My,Rd = 141.493 kNm; My,Ed = 14.07 x 6^2 / 8 = 63.315 kNm
//   C1 1.12, C2 0.45 (uniform load, pinned, k 1): pi^2 E Iz / 6000^2 =
//   346 994 N, Iw / Iz + L^2 G It / (pi^2 E Iz) = 20 923.6 + 36 251.9 =
//   57 175.5 mm2
//   level 2 (zg 0): Mcr = 1.12 x 346 994 x 239.114 = 92.927 kNm, lamda_LT
//     = sqrt(141.493 / 92.927) = 1.233947, h / b = 1000 / 300 > 2: curve d,
//     Phi = 0.5 (1 + 0.76 x 0.833947 + 0.75 x 1.522624) = 1.387884, chi_LT
//     = 1 / (1.387884 + sqrt(1.926222 - 1.141968)) = 0.439857; kc = 1 /
//     sqrt 1.12 = 0.944911, f = 1 - 0.0275445 (1 - 2 x 0.433947^2) =
//     0.982829, chi_LT,mod = 0.447542: IR = 63.315 / (0.447542 x 141.493)
//     = 0.99985
//   level 1 (zg +150): C2 zg = 67.5, Mcr = 1.12 x 346 994 x (sqrt(57 175.5
//     + 4 556.25) - 67.5) = 1.12 x 346 994 x 180.959 = 70.327 kNm, lamda_LT
//     = 1.418426, Phi = 1.641477, chi_LT = 0.366262, f = 1 - 0.0275445 (1 -
//     2 x 0.618426^2) = 0.993524, chi_LT,mod = 0.368649: IR = 63.315 /
//     (0.368649 x 141.493) = 1.2138
// (A Ritz solution puts Mcr at 93.9 and 70.8 kNm, C1 1.13 for the load;
// the tables' C1 1.12 is 1 % below it.) Before: 0.99985 at either level.
TEST(GeneralProfile, TheLoadLevelReachesItsCriticalMoment) {
  test::RecordingUi ui;
  ui.loadedWindows = {"vipping"};
  auto m = generalModel(&ui);
  typeWeldedI(*m, 300, 150, 7.1, 10.7);
  m->classNGeneral = 1, m->classMyGeneral = 1, m->classMzGeneral = 1;
  m->steelGrade = 0;  // S235
  m->E = 210000;
  m->L = 6;
  test::uniformLoadWithLtb(*m, 14.07f, 0);
  struct Case {
    int16_t level;
    double Za, Mcr, IR;
    const char* ratio;
  };
  for (const Case& c : {Case{2, 0, 92.927, 0.99985, "1.00"}, Case{1, 150, 70.327, 1.2138, "1.21"}}) {
    SCOPED_TRACE(c.level);
    m->loadLevel = c.level;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_NEAR(m->MyRdLT, 141.493, 0.001);
    EXPECT_FLOAT_EQ(m->MyEdLT, 63.315f);
    EXPECT_NEAR(m->Za, c.Za, 1e-3);
    EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.002);
    EXPECT_NEAR(std::fabs(m->MyEdLT / (m->MyRdLT * m->XLtmod)), c.IR, 2e-4);
    EXPECT_EQ(m->bucklingRow3Text[3], c.ratio);
    EXPECT_EQ(ui.text("vipping", "iza"), c.level == 1 ? "150" : "0");
  }
}

// --- the fields of p41 --------------------------------------------------------

class GeneralFields : public ::testing::Test {
 protected:
  void SetUp() override { ui.loadedWindows = {"p41"}; }
  FieldResult leave(const char* control, const char* text) {
    const InputField* f = form.find(control);
    EXPECT_NE(f, nullptr) << control;
    return leaveField(*m, form, *f, text);
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m = generalModel(&ui);
  InputForm form = inputFormGeneral();
};

TEST_F(GeneralFields, ShowsTheDefaultsAndTheClasses) {
  showPropertiesGeneral(*m);
  const std::pair<const char*, const char*> texts[] = {
      {"iident", "General"},      {"istax", "18720"},        {"istay", "12000"},
      {"istaz", "6720"},          {"istix", "1.923E+6"},     {"istiy", "1.185E+9"},
      {"istiz", "9.008E+7"},      {"istiw", "7.569E+12"},    {"istwely", "3.951E+6"},
      {"istwelz", "6.005E+5"},    {"istwply", "4.421E+6"},   {"istwplz", "9.202E+5"}};
  for (const auto& [control, text] : texts) EXPECT_EQ(ui.text("p41", control), text) << control;
  const std::pair<const char*, int> checked[] = {{"opN1", 0},  {"opN3", 1},  {"opMy1", 1},
                                                 {"opMy3", 0}, {"opMz1", 1}, {"opMz3", 0}};
  for (const auto& [control, on] : checked)
    EXPECT_EQ(ui.last("p41", control, Prop::Checked)->number, on) << control;
}

// The typed properties are the window's dimensions: a run that fails after
// the section (NEd = 1.35 x 100 kN above Ncr,z = pi^2 x 210 000 x
// 9.008e7 / 60 000^2 = 51.9 kN) still leaves them showing the input on
// screen, not the properties the window showed before.
TEST_F(GeneralFields, AFailedRunShowsTheTypedPropertiesOfTheInputOnScreen) {
  recalculate(*m);
  ASSERT_TRUE(m->calcErrorText.empty()) << m->calcErrorText;
  EXPECT_EQ(ui.text("p41", "istiy"), "1.185E+9");
  m->IyGeneral = 2.0e9f;
  m->interactionMethod = 1;
  m->L = 60;
  ui.clear();
  recalculate(*m);
  ASSERT_FALSE(m->calcErrorText.empty());
  EXPECT_EQ(ui.text("p41", "istiy"), "2.000E+9");
}

// A value below its limit, or a shear area above A, is refused and not
// stored; the limit itself is accepted.
TEST_F(GeneralFields, RefusedValuesAreNotStored) {
  struct Case {
    const char* control;
    const char* text;
    const char* message;  // "" accepted
  };
  const Case cases[] = {{"istwply", "999", " 1000 mm3 < Wply "}, {"istwply", "1000", ""},
                        {"istax", "49", " A >= 50 mm2 "},      {"istix", "999.9", " Ix >= 1000 mm4 "},
                        {"istaz", "18721", " Az <= A "},   {"istay", "18721", " Ay <= A "},
                        {"istax", "6719", " Ay <= A "},    {"istax", "12000", ""},
                        {"istaz", "12001", " Az <= A "}};
  for (const Case& c : cases) {
    ui.clear();
    const float before = c.control == std::string("istwply") ? m->WplyGeneral
                         : c.control == std::string("istax") ? m->AxGeneral
                         : c.control == std::string("istix") ? m->IxGeneral
                         : c.control == std::string("istaz") ? m->AzGeneral
                                                             : m->AyGeneral;
    const FieldResult r = leave(c.control, c.text);
    const float after = c.control == std::string("istwply") ? m->WplyGeneral
                        : c.control == std::string("istax") ? m->AxGeneral
                        : c.control == std::string("istix") ? m->IxGeneral
                        : c.control == std::string("istaz") ? m->AzGeneral
                                                            : m->AyGeneral;
    if (*c.message) {
      EXPECT_EQ(r.outcome, FieldOutcome::Refused) << c.control << " " << c.text;
      ASSERT_EQ(ui.messages.size(), 1u) << c.control << " " << c.text;
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(after, before) << c.control << " " << c.text;
    } else {
      EXPECT_EQ(r.outcome, FieldOutcome::Accepted) << c.control << " " << c.text;
      EXPECT_EQ(after, std::stof(c.text)) << c.control;
    }
  }
}

// The identification is free text, stored without a recalculation; a
// double quote, which would end it early in the project file, is refused.
TEST_F(GeneralFields, TheIdentificationIsTextOnOneLine) {
  m->calcError = kTrue;
  EXPECT_EQ(leave("iident", "Column C4").outcome, FieldOutcome::Accepted);
  EXPECT_EQ(m->identGeneral, "Column C4");
  EXPECT_EQ(m->calcError, kTrue) << "no recalculation";
  EXPECT_EQ(leave("iident", "HE \"B\"").outcome, FieldOutcome::Refused);
  EXPECT_EQ(m->identGeneral, "Column C4");
  EXPECT_EQ(nextField(*m, *form.find("iident")), "istax");
  EXPECT_EQ(nextField(*m, *form.find("istwplz")), "iident");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
