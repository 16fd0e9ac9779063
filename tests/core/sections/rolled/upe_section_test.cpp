// UPE channels: the loader, the window's texts and the class 4 effective
// section of channels, against hand calculations from the UPE 200 row.
#include <gtest/gtest.h>

#include "core/sections/rolled/family_rows.h"
#include "model/errors.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class UPESection : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel(&ui);
    test::putUPE200(*m, 6);
    m->sectionType = section::UPE;
    m->rowUPE = 6;
  }
  // The user grade keeps its typed yield strength.
  void useYieldStrength(float fy) {
    m->steelGrade = m->materialLastIndex;
    m->fy = fy;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

TEST_F(UPESection, LoadsTheRowAndDerivesTheRest) {
  setSectionUPE(*m);
  EXPECT_FLOAT_EQ(m->h, 200);
  EXPECT_FLOAT_EQ(m->b, 80);
  EXPECT_FLOAT_EQ(m->tw, 6);
  EXPECT_FLOAT_EQ(m->tf, 11);
  EXPECT_FLOAT_EQ(m->r, 13);
  EXPECT_FLOAT_EQ(m->et, 25.6f);
  EXPECT_FLOAT_EQ(m->es, 28.5f);  // back of the web to the shear centre
  EXPECT_NEAR(m->es + m->et, 54.1, 1e-4);  // shear centre to centroid
  EXPECT_FLOAT_EQ(m->A, 2900);
  EXPECT_FLOAT_EQ(m->Iy, 1910e4f);
  EXPECT_FLOAT_EQ(m->Iz, 187e4f);
  EXPECT_FLOAT_EQ(m->IzDeflection, 187e4f);
  EXPECT_FLOAT_EQ(m->Wply, 220e3f);
  EXPECT_FLOAT_EQ(m->Wplz, 62.2e3f);
  EXPECT_FLOAT_EQ(m->Ix, 83.8e3f);
  EXPECT_FLOAT_EQ(m->Iw, 11.57e9f);
  // S = (160 + 200 + 22 + 2 x 61 + 152 + 13 pi) / 1000 = 0.696841 m2/m
  //   (catalogue 0.697)
  EXPECT_NEAR(m->S, 0.696841, 1e-6);
  EXPECT_NEAR(m->Wely, 191000, 0.5);  // 1910e4 / 100 (catalogue 191 cm3)
  EXPECT_NEAR(m->Welz, 34375, 0.05);  // 187e4 / (80 - 25.6) (catalogue 34.5)
  EXPECT_NEAR(m->g, 22.765, 1e-4);    // 7850 x 2900e-6 (catalogue 22.8)
  EXPECT_FLOAT_EQ(m->c, 61);          // 80 - 6 - 13
  EXPECT_FLOAT_EQ(m->hw, 178);        // 200 - 22
  EXPECT_FLOAT_EQ(m->d, 152);         // 178 - 26
  EXPECT_FLOAT_EQ(m->tmax, 11);
  EXPECT_EQ(ui.text("membrix", "obeam"), "UPE200");
}

// Parallel flanges: the tips are tf thick; the axes cross at the centroid.
TEST_F(UPESection, ChannelOutlineWithParallelFlanges) {
  setSectionUPE(*m);
  EXPECT_EQ(m->outlineCount, 13);
  EXPECT_EQ(m->innerOutlineEnd, 1);
  EXPECT_FLOAT_EQ(m->outlinePoint[3][0], 80);
  EXPECT_FLOAT_EQ(m->outlinePoint[3][1], 11);
  EXPECT_FLOAT_EQ(m->outlinePoint[4][0], 19);            // tw + r
  EXPECT_NEAR(m->outlinePoint[5][0], 9.9, 1e-5);         // tw + 0.3 r
  EXPECT_NEAR(m->outlinePoint[5][1], 14.9, 1e-5);        // tf + 0.3 r
  EXPECT_FLOAT_EQ(m->outlinePoint[10][1], 189);          // h - tf
  EXPECT_FLOAT_EQ(m->outlinePoint[13][0], 0);
  EXPECT_FLOAT_EQ(m->outlinePoint[13][1], 0);
  EXPECT_FLOAT_EQ(m->outlineWidth, 80);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 200);
  EXPECT_NEAR(m->outlineOffsetX, 25.6, 1e-5);
  EXPECT_DOUBLE_EQ(m->outlineOffsetY, 100);
}

TEST_F(UPESection, GoverningThicknessTakesTheWebWhenTheyAreEqual) {
  m->tableUPE[6][3] = 11;  // tw = tf
  setSectionUPE(*m);
  EXPECT_FLOAT_EQ(m->tmax, 11);
  m->tableUPE[6][4] = 42;  // a flange thicker than 40 mm
  m->tableUPE[6][1] = 400;
  setSectionUPE(*m);
  EXPECT_FLOAT_EQ(m->tmax, 42);
  m->steelGrade = test::kS355;
  setMaterial(*m, m->steelGrade);
  EXPECT_FLOAT_EQ(m->fy, 335);  // the S355 value for t > 40 mm
}

// A row that no table file filled (zeros), the table's spare rows beyond
// the 14 sizes and rows outside the table are refused before anything is
// written.
TEST_F(UPESection, RefusesRowsWithoutASection) {
  setSectionUPE(*m);
  m->tableUPE[0] = {};  // as a missing upe.dat leaves it
  for (int row : {0, 14, 15, 16, -1}) {
    m->rowUPE = static_cast<int16_t>(row);
    EXPECT_THROW(setSectionUPE(*m), CalcFailure) << "row " << row;
    EXPECT_FLOAT_EQ(m->h, 200) << "row " << row;
  }
}

TEST_F(UPESection, SizeListOffersTheFourteenSizes) {
  m->tableUPE[0][1] = 80;
  m->tableUPE[13][1] = 400;
  fillSizeListUPE(*m);
  auto items = ui.last("p05", "cbo", Prop::Items);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->items.size(), 14u);
  EXPECT_EQ(items->items[0], "UPE80");
  EXPECT_EQ(items->items[6], "UPE200");
  EXPECT_EQ(items->items[13], "UPE400");
  EXPECT_EQ(ui.last("p05", "cbo", Prop::Selected)->number, 6);
}

TEST_F(UPESection, DimensionLabels) {
  setSectionUPE(*m);
  showDimensionsUPE(*m);
  EXPECT_EQ(ui.text("p05", "sth"), "200 mm");
  EXPECT_EQ(ui.text("p05", "stb"), "80 mm");
  EXPECT_EQ(ui.text("p05", "sttw"), "6.0 mm");
  EXPECT_EQ(ui.text("p05", "sttf"), "11.0 mm");
  EXPECT_EQ(ui.text("p05", "ste"), "25.6 mm");
  EXPECT_EQ(ui.text("p05", "stes"), "28.5 mm");
  EXPECT_EQ(ui.text("p05", "str"), "13.0 mm");
}

// UPE 200 in S355 (fy 355, epsilon 0.8136): every plate is stocky, so the
// effective values are the gross ones and the section is 1/1/1.
//   flange c/tf = 61/11 = 5.55 < 9 eps = 7.32; web d/tw = 25.3 < 33 eps
// Resistances (gamma M0 = 1): NcRd = 2900 x 355 = 1029.5 kN,
// MyRd = 220e3 x 355 = 78.1 kNm, MzRd = 62.2e3 x 355 = 22.081 kNm,
// Az = A - 2 b tf + (tw + r) tf = 2900 - 1760 + 209 = 1349 mm2,
// VzRd = 1349 x 355 / sqrt 3 = 276.49 kN.
TEST_F(UPESection, StockyInS355) {
  m->steelGrade = test::kS355;
  test::calcUPESection(*m);
  EXPECT_FLOAT_EQ(m->Aeff, 2900);
  EXPECT_NEAR(m->Weffy, 191000, 0.5);  // Iy / (h / 2) = Wel,y
  EXPECT_FLOAT_EQ(m->Weffz, m->Welz);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_NEAR(m->NcRd, 1029.5, 1e-3);
  EXPECT_NEAR(m->MyRd, 78.1, 1e-4);
  EXPECT_NEAR(m->MzRd, 22.081, 1e-3);
  EXPECT_NEAR(m->VczRd, 276.49, 0.01);
}

// UPE 200 with a yield strength of 2000 MPa (the user grade's upper
// bound): epsilon = sqrt(235 / 2000) = 0.342783.
// Classes:
//   bending about z: c/tf = 61/11 = 5.545 > 21 eps sqrt(0.57) = 5.4347
//     -> class 4 (outstand with its tip in compression, k_sigma 0.57)
//   compression: web d/tw = 25.33 > 42 eps = 14.40 -> 4
//   bending about y: web 72 eps = 24.68 <= 25.33 < 83 eps -> 2;
//     flange c/tf >= 14 eps = 4.80 -> 4
// Effective section (EN 1993-1-5 4.4):
//   flange lambda_p = 5.5455 / (28.4 eps sqrt 0.43) = 0.868692,
//     rho_F = (0.868692 - 0.188) / 0.868692^2 = 0.902027
//   web lambda_p = 25.333 / (28.4 eps 2) = 1.301143,
//     rho_W = (1.301143 - 0.22) / 1.301143^2 = 0.638606
//   Aeff = 2900 - 2 x 61 x 11 x 0.097973 - 152 x 6 x 0.361394 = 2438.93
//   bending about y: dAf = 61 x 11 x 0.097973 = 65.740, A1 = 2834.260,
//     z1 = (2900 x 100 - 65.740 x 5.5) / 2834.260 = 102.1919,
//     bc = 102.1919 - 24 = 78.1919, psi = (78.1919 - 152) / 78.1919 = -0.94394,
//     k_sigma = 7.81 + 6.29 x 0.94394 + 9.78 x 0.94394^2 = 22.4615,
//     lambda_p = 25.333 / (28.4 eps sqrt 22.4615) = 0.54908 below the
//     limit 0.5 + sqrt(0.085 + 0.055 x 0.94394) = 0.87002: the web keeps
//     its full depth, z2 = z1;
//     Iface = 1910e4 + 2900 x 100^2 - 61 x 0.097973 x 11^3 / 12
//             - 65.740 x 5.5^2 = 48 097 348,
//     Weffy = (48 097 348 - 2834.260 x 102.1919^2) / 102.1919 = 181 019
//   bending about z, from the back of the web (et 25.6, Iz 187e4):
//     back compressed: the web uniformly, rho_W as above, 152 x 6 x
//     0.361394 = 329.591 mm2 lost at 3 mm; centroid (2900 x 25.6 -
//     329.591 x 3) / 2570.409 = 28.4979 mm, Ieff = 187e4 + 2900 x 25.6^2
//     - 329.591 (6^2 / 12 + 3^2) - 2570.409 x 28.4979^2 = 1 679 084 mm4,
//     Weff = Ieff / (80 - 28.4979) = 32 602.2 mm3
//     tips compressed: psi = (80 - 61 - 25.6) / (80 - 25.6) = -0.121324,
//     k_sigma = 0.57 + 0.21 x 0.121324 + 0.07 x 0.121324^2 = 0.596508,
//     lambda_p = 5.5455 / (28.4 eps sqrt 0.596508) = 0.73755 <= 0.748:
//     nothing lost
//   Weff,z = 32 602.2 (Wel,z = 34 375 left the web's loss out)
// Resistances: NcRd = 2438.93 x 2000 / 1000 = 4877.86 kN,
//   MyRd = 181 019 x 2000 / 1e6 = 362.04 kNm,
//   MzRd = 32 602.23 x 2000 / 1e6 = 65.2045 kNm.
TEST_F(UPESection, Class4InBendingAboutZAtAVeryHighYieldStrength) {
  useYieldStrength(2000);
  test::calcUPESection(*m);
  EXPECT_FLOAT_EQ(m->fy, 2000);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->sectionClassMy, 4);
  EXPECT_EQ(m->sectionClassMz, 4);
  EXPECT_NEAR(m->Aeff, 2438.93, 0.02);
  EXPECT_NEAR(m->Weffy, 181019, 2);
  EXPECT_NEAR(m->Weffz, 32602.2, 0.1);
  EXPECT_NEAR(m->NcRd, 4877.86, 0.05);
  EXPECT_NEAR(m->NtRd, 5800, 1e-6);  // on the gross area
  EXPECT_NEAR(m->MyRd, 362.04, 0.005);
  EXPECT_NEAR(m->MzRd, 65.2045, 2e-4);

  showPropertiesUPE(*m);
  EXPECT_EQ(ui.text("p05", "osectionclass"), "4/4/4");
  EXPECT_EQ(ui.text("p05", "ostaeff"), "2439 mm2");
  EXPECT_EQ(ui.text("p05", "ostweffy"), "1.810E+5 mm3");
  EXPECT_EQ(ui.text("p05", "ostweffz"), "3.260E+4 mm3");
  EXPECT_EQ(ui.text("p05", "oncd"), "4877.9 kN");
  EXPECT_EQ(ui.text("p05", "omzd"), "65.2 kNm");
}

// With both buckling settings on nothing is reduced: Aeff = A and
// Weff,y = Iy / (h / 2).
TEST_F(UPESection, BucklingSettingsOffTheReductions) {
  useYieldStrength(2000);
  m->ignoreFlangeBuckling = kTrue;
  m->ignoreWebBuckling = kTrue;
  test::calcUPESection(*m);
  EXPECT_FLOAT_EQ(m->Aeff, 2900);
  EXPECT_NEAR(m->Weffy, 191000, 0.5);
  EXPECT_FLOAT_EQ(m->Weffz, 34375);
}

// The property display of the table families, from the stocky UPE 200.
TEST_F(UPESection, PropertyLabels) {
  m->steelGrade = test::kS355;
  test::calcUPESection(*m);
  showPropertiesUPE(*m);
  EXPECT_EQ(ui.text("p05", "osta"), "2900 mm2");
  EXPECT_EQ(ui.text("p05", "ostix"), "8.380E+4 mm4");
  EXPECT_EQ(ui.text("p05", "ostiy"), "1.910E+7 mm4");
  EXPECT_EQ(ui.text("p05", "ostiz"), "1.870E+6 mm4");
  EXPECT_EQ(ui.text("p05", "ostwely"), "1.910E+5 mm3");
  EXPECT_EQ(ui.text("p05", "ostwelz"), "3.438E+4 mm3");  // 34 375
  EXPECT_EQ(ui.text("p05", "ostwply"), "2.200E+5 mm3");
  EXPECT_EQ(ui.text("p05", "ostwplz"), "6.220E+4 mm3");
  EXPECT_EQ(ui.text("p05", "ostiw"), "1.157E+10 mm6");
  EXPECT_EQ(ui.text("p05", "ostg"), "22.8 kg/m");
  EXPECT_EQ(ui.text("p05", "ostf"), "0.697 m2/m");
  EXPECT_EQ(ui.text("p05", "osectionclass"), "1/1/1");
  EXPECT_EQ(ui.text("p05", "ontd"), "1029.5 kN");
  EXPECT_EQ(ui.text("p05", "omyd"), "78.1 kNm");
  EXPECT_EQ(ui.text("p05", "ovzd"), "276.5 kN");
  // VcyRd = 2 x 80 x 11 / 1.5 x 355 / sqrt 3 = 240.5 kN
  EXPECT_EQ(ui.text("p05", "ovyd"), "240.5 kN");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
