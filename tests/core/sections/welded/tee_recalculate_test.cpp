// A T member through the whole recalculation: section route, member
// analysis, checks, result text and detailed results; the user's lateral
// loads, which the T does not carry, kept through a change of section and a
// project file; a project file with dimensions that form no T.
//
// The default T 200 x 200 x 10 x 10 in S235, 3 m pinned, gamma M0 =
// gamma M1 = 1.0 (values of the section and check tests): Nc,Rd = 827.00,
// Nt,Rd = 916.50, Nb,y,Rd = 705.56, Nb,TF,Rd = 470.66 kN.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checks/settings_in_use.h"
#include "core/main/result_pane.h"
#include "core/sections/welded/tee_fixture.h"
#include "main/project_file.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class TeeMember : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::teeModel(&ui);
    m->L = 3;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->combinationRule = rule::Eq610;
    m->loadMode = kLoadModeMemberLoads;
  }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }
  bool shown(const std::string& text) const { return pane.find(pane.texts(), text) != nullptr; }
  // The value column of the detailed result grid for a parameter.
  std::string gridValue(const char* name) const {
    const DetailedResultGrid g = detailedResultGrid(*m);
    for (int r = 0; r < DetailedResultGrid::kRows; ++r)
      if (g.at(r, 0).text == name) return g.at(r, 1).text;
    return "<none>";
  }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

// End forces: NEd = 500 kN of compression. The class 4 T's effective
// centroid lies 13.770 mm towards the flange: dMy = 6.885 kNm over My,Rd =
// Weff,y fy = 22.3656 kNm, Weff,y at the stem's cut end
// (tee_checks_test.cpp). Section row 1: 500 / 827.00 + 6.885 / 22.3656 =
// 0.91244; buckling rows by (6.61) and (6.62), Method 2: 0.70865 + 1.20482
// x 0.307847 = 1.07955 and 1.06234 + 0.96385 x 0.307847 = 1.35906
// (torsional-flexural, red).
TEST_F(TeeMember, CalculatesAndShowsItsRows) {
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 500;
  recalculateOk();
  EXPECT_EQ(ui.text("membrix", "obeam"), "T 200x200x10x10");
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).lateralRestraints, 0);
  EXPECT_EQ(m->NEd, 500);
  m->interactionMethod = 2;
  recalculateOk();
  EXPECT_EQ(m->sectionRow1Text[2], "500.0/827.0+6.9/22.4 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.91");
  EXPECT_EQ(m->bucklingRow1Text[3], "1.08");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow2Text[3], "1.36");
  EXPECT_NEAR(m->bucklingIRMax, 1.35906, 2e-4);

  EXPECT_TRUE(shown("SECTION CONTROL:"));
  EXPECT_TRUE(shown("BUCKLING CONTROL:"));
  EXPECT_TRUE(shown("1.36"));
  // Method 1 runs through the recalculation without a floating-point
  // fault: (6.62) 1.06234 + 1.05265 x 0.307847 = 1.38640.
  m->interactionMethod = 1;
  recalculateOk();
  EXPECT_EQ(m->bucklingRow2Text[3], "1.39");
  m->interactionMethod = 2;
  recalculateOk();
  EXPECT_NEAR(std::atof(gridValue(" NcrTF").c_str()), 915.24, 0.05);
  EXPECT_NEAR(std::atof(gridValue(" Ncr,z").c_str()), 1538.92, 0.05);

  // Method 1 at 1000 kN, above Ncr,TF: the run goes on, and the page says
  // that the interaction is not checked (tee_checks_test.cpp).
  m->interactionMethod = 1;
  m->NEndforce = 1000;
  recalculateOk();
  EXPECT_EQ(m->bucklingRow2Text[3], "2.12");
  EXPECT_EQ(m->bucklingRow3Text[3], "not checked");
  EXPECT_TRUE(shown("not checked"));
}

// A T whose flange alone is class 4: T 200 x 250 x 20 x 5 in S460 (fy 460,
// eps = 0.714751), 5 m pinned, end force NEd = 385.44 kN, Annex B.
//   Stem hw/tw = 9.75 <= 14 eps = 10.0065: class 3. Flange c/tf = 115 / 5
//   = 23: class 4, lamda_p = 23 / (28.4 x 0.714751 x sqrt(0.43)) =
//   1.727907, rho = 0.515767; the outstands lose 2 x 115 x 0.484233 x 5 =
//   556.868 mm2: Aeff = 4593.132 mm2, Nc,Rd = 2112.841 kN.
//   Gross centroid 121.7718 mm above the stem end; that of Aeff (5150 x
//   121.7718 - 556.868 x 197.5) / 4593.132 = 112.5906 mm: it moves 9.1812
//   mm away from the flange, so NEd at the gross centroid compresses the
//   flange: dMy = 385.44 x 9.181218e-3 = 3.538809 kNm.
//   The effective section of that moment alone: the flange outstands
//   uniformly compressed keep rho c (flange 20 + 2 x 0.515767 x 115 =
//   138.627 wide); the stem, compressed 73.228 mm next to the flange with
//   its end in tension (psi < -1: k_sigma 23.8 or more), stays whole.
//   Centroid 112.5906 above the stem end, Ieff = 138.627 x 5^3 / 12 +
//   693.13 x 84.9094^2 + 20 x 195^3 / 12 + 3900 x 15.0906^2 = 18.24491e6
//   mm4; Weff,min = 18.24491e6 / 112.5906 = 162 046 mm3 at the stem end (at
//   the flange 208 729): My,Rd = 74.5414 kNm (EN 1993-1-1 6.2.5(2)).
//   Section: 385.44 / 2112.841 + 3.538809 / 74.5414 = 0.229902.
//   Curve c: Ncr,y = 1809.540, lamda_y = 1.080561, chi_y = 0.494685, Nb,y,Rd
//   = 1045.192 kN; Ncr,z = 550.522, Ncr,T = 3817.13 (G = E / 2.6, shear
//   centre 75.728 above the centroid), Ncr,TF = 510.406, lamda_TF =
//   2.034584, chi = 0.190476, Nb,TF,Rd = 402.446 kN.
//   kyy = 1 x (1 + 0.6 x 385.44 / 1045.192) = 1.221265 (the uniform shift
//   moment: Cmy = 1; lamda_y > 1, capped), kzy = 0.8 kyy = 0.977012:
//   row 1: 0.368775 + 1.221265 x 0.047474 = 0.426753
//   row 2: 385.44 / 402.446 + 0.977012 x 0.047474 = 0.957743 + 0.046383 =
//   1.004126, red.
// (Before: the moment over Weff at the stem end of a section whose stem
// was taken as compressed, 179 243 mm3, My,Rd = 82.45 kNm: 0.9997 green.)
TEST_F(TeeMember, FlangeOfClassFourAloneTakesTheMomentOverItsOwnSection) {
  m = test::teeModel(&ui, 200, 250, 20, 5);
  m->steelGrade = 12;  // S460N/NL
  m->L = 5;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = 385.44f;
  recalculateOk();
  ASSERT_EQ(m->fy, 460);
  EXPECT_EQ(partClassesT(*m).web, 3);
  EXPECT_EQ(partClassesT(*m).flange, 4);
  EXPECT_NEAR(m->Aeff, 4593.132, 1e-3);
  EXPECT_NEAR(m->eNy, -9.181218, 1e-5);
  EXPECT_NEAR(m->Weffy, 162046, 1);
  EXPECT_NEAR(m->MyRd, 74.5414, 1e-4);
  EXPECT_NEAR(m->sectionRow1IR, 0.229902, 5e-6);
  EXPECT_EQ(m->sectionRow1Text[2], "385.4/2112.8+3.5/74.5 = ");
  EXPECT_EQ(m->bucklingRow2Text[2], "385.4/402.4+0.98*(0.0+3.5)/(1.00*74.5)");
  EXPECT_EQ(m->bucklingRow2Text[4], " > 1.0 (Ch 6.3.3; 6.2.9.3)");
  EXPECT_EQ(m->bucklingRow2Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, 1.004126, 2e-5);
}

// T 366 x 409 x 10.7 x 27.7, 10.67 m pinned, NEd = 349.07 kN, Annex B,
// in S235 and S355 (tmax 27.7: fy 235 and 355, epsilon 1 and 0.813617).
//   Stem hw = 338.3, A = 11 329.3 + 3619.81 = 14 949.11 mm2, the gross
//   centroid 307.838 mm above the stem end, Iy = 127.1178e6 mm4. Flange c
//   / tf = 199.15 / 27.7 = 7.19 < 9 epsilon: not reduced.
//   Uniform compression, the stem an outstand (k 0.43), hw / tw = 31.617:
//     S235 lambda_p 1.697718, rho 0.523799: Aeff = 13 225.35 mm2, Nc,Rd =
//       3107.96 kN; the centroid moves 29.624 mm towards the flange:
//       dMy = 349.07 x 0.029624 = 10.341 kNm, compressing the stem end
//     S355 lambda_p 2.086632, rho 0.436063: Aeff = 12 907.76 mm2, Nc,Rd =
//       4582.26 kN; 33.598 mm: dMy = 11.728 kNm
//   Weff,y of that bending alone: the stem an outstand with its tip
//   compressed, psi = -(338.3 - 307.838) / 307.838 = -0.098955, k_sigma =
//   0.591466:
//     S235 lambda_p 1.447555, rho 0.601100: the tip loses 0.398900 x
//       307.838 = 122.796 mm; the effective centroid 331.586 mm above the
//       end, Ieff = 37.9794e6 mm4; the fibres it keeps: the cut end
//       331.586 - 122.796 = 208.789 mm below it, the flange face 34.414
//       above: Weff,y = 181 903 mm3, My,Rd = 42.747 kNm
//     S355 lambda_p 1.779161, rho 0.502671: 153.097 mm lost; centroid
//       336.302, Ieff = 25.5018e6 mm4, the cut end 183.205 mm below it:
//       Weff,y = 139 198 mm3, My,Rd = 49.415 kNm
//   (at the lost tip, 331.586 and 336.302 mm: 114 539 and 75 830 mm3, My,Rd
//   26.917 and 26.920 kNm, the same at both grades).
//   Section, (6.44): S235 349.07 / 3107.96 + 10.341 / 42.747 = 0.112315 +
//   0.241908 = 0.354223; S355 0.076178 + 0.237340 = 0.313518.
//   About y, curve c: Ncr,y = pi^2 x 210 000 x 127.1178e6 / 10 670^2 =
//   2314.18 kN; Cmy = 1 (the uniform shift moment), Table B.1 class 4:
//     S235 lambda_y = sqrt(3107.96 / 2314.18) = 1.158882, chi = 0.453860,
//       Nb,y,Rd = 1410.58, n_y = 0.247466, kyy = 1 + 0.6 n_y = 1.148480
//       (the cap, lambda_y > 1): (6.61) 0.247466 + 1.148480 x 0.241908 =
//       0.525293
//     S355 lambda_y = 1.407153, chi = 0.346581, Nb,y,Rd = 1588.12, n_y =
//       0.219800, kyy = 1.131880: 0.219800 + 1.131880 x 0.237340 = 0.488440
//   (Before, My,Rd at the lost tip: 0.689 and 0.713.)
TEST_F(TeeMember, WeffAtTheCutEndOfTheStem) {
  struct Case {
    int16_t grade;
    double Weffy, MyRd, section, row1;
  };
  for (const Case& c : {Case{test::kTeeS235, 181903, 42.747, 0.354223, 0.525293},
                        Case{test::kTeeS355, 139198, 49.415, 0.313518, 0.488440}}) {
    SCOPED_TRACE(c.grade);
    m = test::teeModel(&ui, 366, 409, 10.7, 27.7);
    m->steelGrade = c.grade;
    m->L = 10.67f;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
    m->interactionMethod = 2;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 349.07f;
    recalculateOk();
    EXPECT_NEAR(m->Weffy, c.Weffy, 1);
    EXPECT_NEAR(m->MyRd, c.MyRd, 1e-3);
    EXPECT_NEAR(m->sectionRow1IR, c.section, 5e-6);
    // Row 1 governs the buckling control (the torsional-flexural row 2 is
    // lower: Nb,TF,Rd above Nb,y,Rd).
    EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
    EXPECT_NEAR(m->bucklingIRMax, c.row1, 2e-5);
  }
}

// Compression, then tension: the member check no longer runs, and the
// buckling rows of the run before are emptied.
TEST_F(TeeMember, TensionEmptiesTheBucklingRows) {
  m->loadNValue[1] = 300;  // G: NEd = 1.35 x 300 = 405 kN
  recalculateOk();
  EXPECT_NEAR(m->NEd, 405, 1e-3);
  ASSERT_GT(m->bucklingIRMax, 0);
  ASSERT_TRUE(shown("BUCKLING CONTROL:"));

  m->loadNValue[1] = -300;
  pane.surface.forget();
  recalculateOk();
  for (const ResultRow* row : {&m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text})
    for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_FALSE(shown("BUCKLING CONTROL:"));
  // 405 / 916.5 = 0.442
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.3)");
  EXPECT_EQ(m->sectionRow1Text[3], "0.44");
}

// A member of the new project's HEA with lateral loads of every kind and
// its self weight, switched to the T: the T calculates with its axial force
// alone and says in red that the rest is not checked; the loads stay in
// the tables, in a project file written meanwhile, and act again when the
// member returns to the HEA.
TEST_F(TeeMember, LateralLoadsAreKeptAndFlagged) {
  m->sectionType = section::HEA;
  m->loadNValue[1] = 300;
  m->loadQValue[1] = 5;
  m->loadQDirection[1] = kDirectionZ;
  m->loadQValue[2] = 2;
  m->loadQDirection[2] = kDirectionY;
  m->loadQCategory[2] = kCategoryQ1;
  m->loadQt1[1] = 1;
  m->loadQt2[1] = 3;
  m->loadQtX2[1] = 3;
  m->loadPMValue[1] = 10;
  m->loadPMX[1] = 1.5f;
  m->loadPMKind[2] = 1;
  m->loadPMValue[2] = 4;
  m->loadPMX[2] = 1;
  m->includeSelfweight = 1;
  recalculateOk();
  const double MyHEA = m->MyEdMember, MzHEA = m->MzEdMember;
  ASSERT_NE(MyHEA, 0);
  ASSERT_NE(MzHEA, 0);
  const Loads before = static_cast<const Loads&>(*m);

  m->sectionType = section::Tee;
  recalculateOk();
  EXPECT_NEAR(m->NEd, 405, 1e-3);
  EXPECT_EQ(m->MyEdMember, 0);
  EXPECT_EQ(m->MzEdMember, 0);
  EXPECT_EQ(m->includeSelfweight, 1);
  // Row 0 is the self weight of the section the member has.
  const Loads& onTee = *m;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(onTee.loadQValue[i], before.loadQValue[i]) << i;
  EXPECT_EQ(onTee.loadQDirection, before.loadQDirection);
  EXPECT_EQ(onTee.loadQCategory, before.loadQCategory);
  EXPECT_EQ(onTee.loadQt1, before.loadQt1);
  EXPECT_EQ(onTee.loadQt2, before.loadQt2);
  EXPECT_EQ(onTee.loadPMValue, before.loadPMValue);
  EXPECT_EQ(onTee.loadPMKind, before.loadPMKind);

  // Row 1: 405 / 827.00 + 405 x 13.770 / 1000 / 22.3656 = 0.48972 +
  // 0.24936 = 0.73908; a red line without a ratio says that the rest is
  // not checked.
  EXPECT_EQ(m->sectionRow1Text[3], "0.74");
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_EQ(m->notCheckedText, "Lateral loads/end moments not checked");
  EXPECT_EQ(m->sectionRow2IR, 0);
  EXPECT_NEAR(m->sectionIRMax, 0.73908, 2e-5);
  // The statement stands on a line of its own, red and bold.
  const std::vector<test::PaneText> texts = pane.texts();
  const test::PaneText* flagged = pane.find(texts, "Lateral loads/end moments not checked");
  ASSERT_NE(flagged, nullptr);
  EXPECT_EQ(flagged->colour, paletteColour(kColorRed));
  EXPECT_TRUE(flagged->bold);

  // Saved and read again while on the T.
  const std::string file = projectFileText(*m);
  auto reread = test::startedModel(&ui);
  ASSERT_TRUE(readProjectText(*reread, file).ok());
  EXPECT_EQ(reread->sectionType, section::Tee);
  EXPECT_EQ(reread->includeSelfweight, 1);
  const Loads& read = *reread;
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(read.loadQValue[i], before.loadQValue[i]) << i;
  EXPECT_EQ(read.loadQt2, before.loadQt2);
  EXPECT_EQ(read.loadPMValue, before.loadPMValue);

  // Back on the HEA, the loads act as before.
  for (Model* model : {m.get(), reread.get()}) {
    model->sectionType = section::HEA;
    recalculate(*model);
    EXPECT_EQ(model->calcErrorText, "");
    EXPECT_EQ(model->MyEdMember, MyHEA);
    EXPECT_EQ(model->MzEdMember, MzHEA);
  }
}

// EN 1990 Eq 6.10a/b with the loads not checked: the governing equation
// still follows the axial force (6.10a: 1.35 G with G alone), as without
// them.
TEST_F(TeeMember, UncheckedLoadsLeaveTheGoverningEquation) {
  m->combinationRule = rule::Eq610ab;
  m->loadNValue[1] = 300;
  recalculateOk();
  const double N = m->NEd;
  const int16_t equation = m->governingEquation;
  m->loadQValue[1] = 5;
  recalculateOk();
  EXPECT_EQ(m->NEd, N);
  EXPECT_EQ(m->governingEquation, equation);
  EXPECT_EQ(m->notCheckedText, "Lateral loads/end moments not checked");
}

// A project file holding a flange as thick as the height (no stem) or a
// flange narrower than the stem: the calculation stops with a clear text.
TEST_F(TeeMember, ProjectFileWithoutAStemStops) {
  struct Case {
    double b;
    float tf;
    const char* text;
  };
  const Case cases[] = {
      {200, 200,
       " Calculation Error in the section calculation: T section: tf >= h leaves no stem "},
      {5, 10,
       " Calculation Error in the section calculation: T section: b < tw, the flange is "
       "narrower than the stem "},
  };
  for (const Case& c : cases) {
    m->bTee = c.b;
    m->tfTee = c.tf;
    const std::string file = projectFileText(*m);
    auto opened = test::startedModel(&ui);
    ASSERT_TRUE(readProjectText(*opened, file).ok()) << c.text;
    ASSERT_EQ(opened->tfTee, c.tf);
    recalculate(*opened);
    EXPECT_EQ(opened->calcErrorText, c.text);
    EXPECT_EQ(ui.text("membrix", "txtError"), c.text);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
