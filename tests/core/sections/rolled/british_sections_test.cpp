// British UB/UC/UBP, J and PFC/CH sections: loaders, size lists, window
// texts and the design chain, against hand calculations from rows built
// of published dimensions and properties (family_rows.h).
#include <gtest/gtest.h>

#include "core/sections/rolled/family_rows.h"
#include "model/errors.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class BritishSections : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel(&ui);
    m->steelGrade = test::kS275;
  }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

TEST_F(BritishSections, UBRowIntoTheRecord) {
  test::putUB457x191x67(*m, 44);
  m->sectionType = section::UB;
  m->britishIProfileType = 1;
  m->rowUB = 44;
  setSectionUB(*m);
  EXPECT_FLOAT_EQ(m->g, 67.1f);
  EXPECT_FLOAT_EQ(m->h, 453.4f);
  EXPECT_FLOAT_EQ(m->b, 189.9f);
  EXPECT_FLOAT_EQ(m->tw, 8.5f);
  EXPECT_FLOAT_EQ(m->tf, 12.7f);
  EXPECT_FLOAT_EQ(m->r, 10.2f);
  EXPECT_FLOAT_EQ(m->A, 8550);
  EXPECT_FLOAT_EQ(m->S, 1.63f);
  EXPECT_FLOAT_EQ(m->Iy, 29380e4f);
  EXPECT_FLOAT_EQ(m->Wely, 1296e3f);
  EXPECT_FLOAT_EQ(m->Wply, 1471e3f);
  EXPECT_FLOAT_EQ(m->Iz, 1452e4f);
  EXPECT_FLOAT_EQ(m->IzDeflection, 1452e4f);
  EXPECT_FLOAT_EQ(m->Welz, 153e3f);
  EXPECT_FLOAT_EQ(m->Wplz, 237.3e3f);
  EXPECT_FLOAT_EQ(m->Ix, 37.1e4f);
  EXPECT_FLOAT_EQ(m->Iw, 705e9f);
  EXPECT_NEAR(m->flangeArea, 4823.46, 1e-2);  // 2 x 189.9 x 12.7
  EXPECT_NEAR(m->webArea, 3638, 1e-2);        // (453.4 - 25.4) x 8.5
  EXPECT_NEAR(m->hw, 428, 1e-4);
  EXPECT_NEAR(m->d, 407.6, 1e-4);  // as the published depth between fillets
  EXPECT_NEAR(m->c, 80.5, 1e-4);  // the flat outstand (189.9 - 8.5 - 2 x 10.2) / 2
  EXPECT_FLOAT_EQ(m->tmax, 12.7f);
  EXPECT_FLOAT_EQ(m->fy, 275);     // setMaterial with the new tmax
  EXPECT_EQ(ui.text("membrix", "obeam"), "UB 457x191x67");
  // Outline: flange tips tf thick, axes through the centre.
  EXPECT_EQ(m->outlineCount, 21);
  EXPECT_FLOAT_EQ(m->outlinePoint[3][1], 12.7f);
  EXPECT_NEAR(m->outlinePoint[4][0], 189.9 / 2 + 4.25 + 10.2, 1e-4);
  EXPECT_NEAR(m->outlineOffsetX, 94.95, 1e-4);
  EXPECT_NEAR(m->outlineOffsetY, 226.7, 1e-4);
}

// UB 457x191x67 in S275 (fy 275, eps 0.92442, gamma M0 = gamma M1 = 1,
// eta 1.2):
//   web in compression: d/tw = 407.6 / 8.5 = 47.95 >= 42 eps = 38.83 -> 4
//     (the published tables call this UB slender in compression too)
//   bending about y: d/tw < 72 eps = 66.56 -> 1; flange c/tf = 80.5 / 12.7
//     = 6.34 < 9 eps = 8.32 -> 1; bending about z: 1
//   Aeff: web lambda_p = 47.95 / (28.4 eps 2) = 0.913270,
//     rho = (0.913270 - 0.22) / 0.913270^2 = 0.831197,
//     Aeff = 8550 - 0.168803 x 407.6 x 8.5 = 7965.16 mm2
//   NcRd = 7965.16 x 275 / 1000 = 2190.42 kN; NtRd = 8550 x 0.275 = 2351.25
//   MyRd = 1471e3 x 275 / 1e6 = 404.525 kNm; MzRd = 237.3e3 x 275 / 1e6
//     = 65.2575 kNm
//   shear: hw/tw = 50.35 < 72 eps / eta = 55.46 (no web buckling);
//     Az = max(8550 - 4823.46 + (8.5 + 20.4) 12.7 = 4093.57,
//              eta hw tw = 1.2 x 428 x 8.5 = 4365.6) = 4365.6 mm2,
//     VczRd = 4365.6 x 275 / sqrt 3 / 1000 = 693.13 kN,
//     VcyRd = 4823.46 / 1.5 x 275 / sqrt 3 / 1000 = 510.55 kN
TEST_F(BritishSections, UB457x191x67InS275) {
  test::putUB457x191x67(*m, 44);
  m->sectionType = section::UB;
  m->britishIProfileType = 1;
  m->rowUB = 44;
  test::calcBritishISection(*m);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_NEAR(m->Aeff, 7965.16, 0.02);
  EXPECT_NEAR(m->NcRd, 2190.42, 0.01);
  EXPECT_NEAR(m->NtRd, 2351.25, 1e-3);
  EXPECT_NEAR(m->MyRd, 404.525, 1e-3);
  EXPECT_NEAR(m->MzRd, 65.2575, 1e-3);
  EXPECT_NEAR(m->VczRd, 693.13, 0.01);
  EXPECT_NEAR(m->VcyRd, 510.55, 0.01);

  showDimensionsUB(*m);
  showPropertiesUB(*m);
  EXPECT_EQ(ui.text("p101", "sth"), "453.4 mm");
  EXPECT_EQ(ui.text("p101", "stb"), "189.9 mm");
  EXPECT_EQ(ui.text("p101", "sttw"), "8.5 mm");
  EXPECT_EQ(ui.text("p101", "sttf"), "12.7 mm");
  EXPECT_EQ(ui.text("p101", "str"), "10.2 mm");
  EXPECT_EQ(ui.last("p101", "prof1", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p101", "cbo", Prop::Selected)->number, 44);
  EXPECT_EQ(ui.text("p101", "osta"), "8550 mm2");
  EXPECT_EQ(ui.text("p101", "ostiy"), "2.938E+8 mm4");
  EXPECT_EQ(ui.text("p101", "ostiw"), "7.050E+11 mm6");
  EXPECT_EQ(ui.text("p101", "ostg"), "67.1 kg/m");
  EXPECT_EQ(ui.text("p101", "ostf"), "1.630 m2/m");
  EXPECT_EQ(ui.text("p101", "ostaeff"), "7965 mm2");
  EXPECT_EQ(ui.text("p101", "osectionclass"), "4/1/1");
  EXPECT_EQ(ui.text("p101", "oncd"), "2190.4 kN");
  EXPECT_EQ(ui.text("p101", "ontd"), "2351.3 kN");
  EXPECT_EQ(ui.text("p101", "omyd"), "404.5 kNm");
  EXPECT_EQ(ui.text("p101", "omzd"), "65.3 kNm");
  EXPECT_EQ(ui.text("p101", "ovzd"), "693.1 kN");
  EXPECT_EQ(ui.text("p101", "ovyd"), "510.6 kN");
}

// Each series has its own table, row index and list; a switch keeps the
// other series' rows.
TEST_F(BritishSections, SeriesListsAndRows) {
  test::putUB457x191x67(*m, 44);
  m->tableUC[3] = {0, 305, 305, 97};
  m->tableUBP[16] = {0, 356, 368, 174};
  m->rowUB = 44;
  m->rowUC = 3;
  m->rowUBP = 16;

  struct Case {
    int16_t kind;
    const char* option;
    std::size_t entries;
    std::size_t row;
    const char* designation;
  };
  const Case cases[] = {{1, "prof1", 81, 44, "UB 457x191x67"},
                        {2, "prof2", 31, 3, "UC 305x305x97"},
                        {3, "prof3", 17, 16, "UBP 356x368x174"},  // row 17 never
                        {1, "prof1", 81, 44, "UB 457x191x67"}};
  for (const Case& c : cases) {
    ui.clear();
    m->britishIProfileType = c.kind;
    fillSizeListUB(*m);
    EXPECT_EQ(ui.last("p101", c.option, Prop::Checked)->number, 1) << c.kind;
    auto items = ui.last("p101", "cbo", Prop::Items);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->items.size(), c.entries) << c.kind;
    EXPECT_EQ(items->items[c.row], c.designation);
    EXPECT_EQ(ui.last("p101", "cbo", Prop::Selected)->number, c.row);
  }
  // A series code outside 1 to 3 fills nothing and loads nothing.
  ui.clear();
  m->britishIProfileType = 4;
  fillSizeListUB(*m);
  EXPECT_TRUE(ui.updates().empty());
  EXPECT_THROW(setSectionUB(*m), CalcFailure);
}

// Joist 203x152x52 in S275 (eps 0.92442):
//   d = 203.2 - 2 (15.5 + 16.5) = 139.2, d/tw = 15.64 -> 1;
//   c = b / 2 = 76.2, c/tf = 4.62 -> 1: class 1/1/1
//   NcRd = 6660 x 0.275 = 1831.5 kN; MyRd = 541e3 x 275 / 1e6 = 148.775;
//   MzRd = 176e3 x 275 / 1e6 = 48.4 kNm
//   Az = max(6660 - 5029.2 + (8.9 + 31) 16.5 = 2289.15,
//            1.2 x 170.2 x 8.9 = 1817.74) = 2289.15,
//   VczRd = 2289.15 x 275 / sqrt 3 / 1000 = 363.45 kN
TEST_F(BritishSections, J203x152x52InS275) {
  test::putJ203x152x52(*m, 7);
  m->sectionType = section::J;
  m->rowJ = 7;
  test::calcBritishISection(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "J 203x152x52");
  EXPECT_FLOAT_EQ(m->A, 6660);
  EXPECT_FLOAT_EQ(m->Iy, 4798e4f);
  EXPECT_FLOAT_EQ(m->Wplz, 176e3f);
  EXPECT_NEAR(m->d, 139.2, 1e-4);
  EXPECT_NEAR(m->c, 76.2, 1e-4);
  EXPECT_NEAR(m->flangeArea, 5029.2, 1e-2);
  EXPECT_NEAR(m->webArea, 1514.78, 1e-2);  // 170.2 x 8.9
  EXPECT_FLOAT_EQ(m->tmax, 16.5f);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_FLOAT_EQ(m->Aeff, 6660);
  EXPECT_NEAR(m->NcRd, 1831.5, 1e-3);
  EXPECT_NEAR(m->MyRd, 148.775, 1e-3);
  EXPECT_NEAR(m->MzRd, 48.4, 1e-4);
  EXPECT_NEAR(m->VczRd, 363.45, 0.01);
  // The tapered flange tips are drawn 0.6 tf thick.
  EXPECT_NEAR(m->outlinePoint[3][1], 9.9, 1e-5);
  EXPECT_NEAR(m->outlinePoint[10][1], 193.3, 1e-4);
  EXPECT_NEAR(m->outlinePoint[13][1], 193.3, 1e-4);
  EXPECT_NEAR(m->outlinePoint[20][1], 9.9, 1e-5);
  EXPECT_FLOAT_EQ(m->outlinePoint[4][1], 16.5f);  // full tf at the fillet

  fillSizeListJ(*m);
  auto items = ui.last("p102", "cbo", Prop::Items);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->items.size(), 13u);
  EXPECT_EQ(items->items[7], "J 203x152x52");
  EXPECT_EQ(ui.last("p102", "cbo", Prop::Selected)->number, 7);

  ui.clear();
  showDimensionsJ(*m);
  showPropertiesJ(*m);
  EXPECT_EQ(ui.text("p102", "sth"), "203.2 mm");
  EXPECT_EQ(ui.text("p102", "str"), "15.5 mm");
  EXPECT_FALSE(ui.last("p102", "cbo", Prop::Selected));  // the list is left
  EXPECT_EQ(ui.text("p102", "osectionclass"), "1/1/1");
  EXPECT_EQ(ui.text("p102", "omyd"), "148.8 kNm");
}

// PFC 200x90x30 in S275: et = 10 x 3.12 = 31.2 mm; the table's shear
// centre to centroid distance 63.7 mm gives es = 63.7 - 31.2 = 32.5 mm from
// the back of the web (the shear centre of a channel lies 35.95 mm behind
// the web's centre line by 3 b'^2 tf / (6 b' tf + h' tw) with b' = 86.5,
// h' = 186: 35.95 - 3.5 = 32.45 mm).
//   c = 90 - 7 - 12 = 71, c/tf = 5.07 -> 1; d = 200 - 52 = 148, d/tw = 21.1
//   -> 1: class 1/1 (N/My)
//   NcRd = 3790 x 0.275 = 1042.25 kN; MyRd = 291e3 x 0.275e-3 = 80.025 kNm;
//   MzRd = 94.5e3 x 275 / 1e6 = 25.9875 kNm
//   Az = 3790 - 2520 + (7 + 12) 14 = 1536 mm2 (rolled channel),
//   VczRd = 1536 x 275 / sqrt 3 / 1000 = 243.87 kN (hw/tw = 24.6, stocky)
//   VcyRd = 2520 / 1.5 x 275 / sqrt 3 / 1000 = 266.74 kN
TEST_F(BritishSections, PFC200x90x30InS275) {
  test::putPFC200x90x30(*m, 8);
  m->sectionType = section::PFC;
  m->britishChannelProfileType = 1;
  m->rowPFC = 8;
  test::calcBritishChannelSection(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "PFC 200x90x30");
  EXPECT_FLOAT_EQ(m->g, 29.7f);
  EXPECT_FLOAT_EQ(m->A, 3790);
  EXPECT_FLOAT_EQ(m->Iy, 2523e4f);
  EXPECT_FLOAT_EQ(m->Welz, 53.4e3f);
  EXPECT_FLOAT_EQ(m->Ix, 18.4e4f);
  EXPECT_FLOAT_EQ(m->Iw, 19.0e9f);
  EXPECT_NEAR(m->et, 31.2, 1e-5);
  EXPECT_NEAR(m->es, 32.5, 1e-4);
  EXPECT_NEAR(m->es + m->et, 63.7, 1e-4);
  EXPECT_FLOAT_EQ(m->c, 71);
  EXPECT_FLOAT_EQ(m->d, 148);
  EXPECT_FLOAT_EQ(m->hw, 172);
  EXPECT_FLOAT_EQ(m->tmax, 14);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_FLOAT_EQ(m->Aeff, 3790);
  // Nothing reduced: the tabulated Wel,y 252 cm3 itself (Iy / (h / 2)
  // would give 252300 mm3).
  EXPECT_FLOAT_EQ(m->Weffy, 252e3);
  EXPECT_FLOAT_EQ(m->Weffz, 53.4e3f);  // Wel,z
  EXPECT_NEAR(m->NcRd, 1042.25, 1e-3);
  EXPECT_NEAR(m->MyRd, 80.025, 1e-4);
  EXPECT_NEAR(m->MzRd, 25.9875, 1e-3);
  EXPECT_NEAR(m->VczRd, 243.87, 0.01);
  EXPECT_NEAR(m->VcyRd, 266.74, 0.01);
  // Parallel flanges; axes through the centroid.
  EXPECT_FLOAT_EQ(m->outlinePoint[3][1], 14);
  EXPECT_FLOAT_EQ(m->outlinePoint[10][1], 186);
  EXPECT_NEAR(m->outlineOffsetX, 31.2, 1e-5);

  showDimensionsPFC(*m);
  showPropertiesPFC(*m);
  EXPECT_EQ(ui.text("p103", "ste"), "31.2 mm");
  EXPECT_EQ(ui.text("p103", "stes"), "32.5 mm");
  EXPECT_EQ(ui.text("p103", "str"), "12.0 mm");
  EXPECT_EQ(ui.text("p103", "lr1"), "r =");
  EXPECT_EQ(ui.last("p103", "lr2", Prop::Visible)->number, 0);
  EXPECT_EQ(ui.last("p103", "str2", Prop::Visible)->number, 0);
  EXPECT_EQ(ui.last("p103", "prof1", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Selected)->number, 8);
  EXPECT_EQ(ui.text("p103", "osectionclass"), "1/1 N/My");
  EXPECT_EQ(ui.text("p103", "omyd"), "80.0 kNm");
  EXPECT_EQ(ui.text("p103", "ovzd"), "243.9 kN");
}

// CH 254x76x28.29 in S275: the toe radius shifts the later columns;
// et = 18.6 mm, es = 40.0 - 18.6 = 21.4 mm.
//   c = 76.2 - 8.1 - 12.2 = 55.9, c/tf = 5.13 -> 1; d = 254 - 2 (12.2
//   + 10.9) = 207.8, d/tw = 25.65 < 33 eps = 30.51 -> 1
//   NcRd = 3603 x 0.275 = 990.825 kN; MyRd = 310.9e3 x 275 / 1e6
//   = 85.4975 kNm; MzRd = 54.0e3 x 275 / 1e6 = 14.85 kNm
//   Az = 3603 - 1661.16 + (8.1 + 12.2) 10.9 = 2163.11 mm2,
//   VzRd = 2163.11 x 275 / sqrt 3 / 1000 = 343.44 kN
TEST_F(BritishSections, CH254x76x28InS275) {
  test::putCH254x76x28(*m, 5);
  m->sectionType = section::PFC;
  m->britishChannelProfileType = 2;
  m->rowCH = 5;
  test::calcBritishChannelSection(*m);
  EXPECT_EQ(ui.text("membrix", "obeam"), "CH 254x76x28.29");
  EXPECT_FLOAT_EQ(m->g, 28.29f);
  EXPECT_FLOAT_EQ(m->r2, 3.2f);
  EXPECT_FLOAT_EQ(m->A, 3603);
  EXPECT_FLOAT_EQ(m->S, 0.783f);
  EXPECT_FLOAT_EQ(m->Iy, 3367e4f);
  EXPECT_FLOAT_EQ(m->Wely, 265.1e3f);
  EXPECT_FLOAT_EQ(m->Iz, 162.6e4f);
  EXPECT_FLOAT_EQ(m->Welz, 28.22e3f);
  EXPECT_NEAR(m->et, 18.6, 1e-5);
  EXPECT_NEAR(m->es, 21.4, 1e-4);
  EXPECT_NEAR(m->c, 55.9, 1e-4);
  EXPECT_NEAR(m->d, 207.8, 1e-4);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_EQ(m->sectionClassMz, 1);
  EXPECT_NEAR(m->NcRd, 990.825, 1e-3);
  EXPECT_NEAR(m->MyRd, 85.4975, 1e-3);
  EXPECT_NEAR(m->MzRd, 14.85, 1e-3);
  EXPECT_NEAR(m->VzRd, 343.44, 0.01);
  EXPECT_NEAR(m->VczRd, 343.44, 0.01);
  // Tapered flanges: 0.6 tf at the tips.
  EXPECT_NEAR(m->outlinePoint[3][1], 6.54, 1e-5);
  EXPECT_NEAR(m->outlinePoint[10][1], 247.46, 1e-4);

  showDimensionsPFC(*m);
  EXPECT_EQ(ui.text("p103", "lr1"), "r1 =");
  EXPECT_EQ(ui.last("p103", "lr2", Prop::Visible)->number, 1);
  EXPECT_EQ(ui.last("p103", "str2", Prop::Visible)->number, 1);
  EXPECT_EQ(ui.text("p103", "str2"), "3.2 mm");
  EXPECT_EQ(ui.last("p103", "prof2", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Selected)->number, 5);
}

TEST_F(BritishSections, ChannelListsKeepEachKindsRow) {
  test::putPFC200x90x30(*m, 8);
  test::putCH254x76x28(*m, 5);
  m->rowPFC = 8;
  m->rowCH = 5;
  m->britishChannelProfileType = 2;
  fillSizeListPFC(*m);
  auto items = ui.last("p103", "cbo", Prop::Items);
  ASSERT_EQ(items->items.size(), 17u);
  EXPECT_EQ(items->items[5], "CH 254x76x28.29");
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Selected)->number, 5);

  m->britishChannelProfileType = 1;
  m->tablePFC[0] = {};  // as a missing pfc.dat leaves it
  m->decimalComma = -1;  // the system's separator in the designations
  fillSizeListPFC(*m);
  items = ui.last("p103", "cbo", Prop::Items);
  ASSERT_EQ(items->items.size(), 16u);
  EXPECT_EQ(items->items[8], "PFC 200x90x30");
  EXPECT_EQ(items->items[0], "PFC 0x0x0");  // a row no file filled
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Selected)->number, 8);
  m->britishChannelProfileType = 2;
  fillSizeListPFC(*m);
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Items)->items[5], "CH 254x76x28,29");
}

// Rows beyond the listed sizes, rows of zeros and unknown kinds stop the
// loader before it writes anything.
TEST_F(BritishSections, RefusesRowsAndKindsWithoutASection) {
  test::putPFC200x90x30(*m, 8);
  m->britishChannelProfileType = 1;
  m->rowPFC = 8;
  setSectionPFC(*m);
  m->tablePFC[0] = {};  // as a missing pfc.dat leaves it
  for (int row : {16, 17, 18, 0}) {
    m->rowPFC = static_cast<int16_t>(row);
    EXPECT_THROW(setSectionPFC(*m), CalcFailure) << row;
    EXPECT_FLOAT_EQ(m->h, 200) << row;
  }
  m->rowPFC = 8;
  m->britishChannelProfileType = 0;
  EXPECT_THROW(setSectionPFC(*m), CalcFailure);
  m->britishIProfileType = 3;
  m->rowUBP = 17;  // the table's spare row, never listed
  EXPECT_THROW(setSectionUB(*m), CalcFailure);
  m->rowJ = 13;
  EXPECT_THROW(setSectionJ(*m), CalcFailure);
  EXPECT_FLOAT_EQ(m->h, 200);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
