// Section loaders of HEA, HEB, HEM, IPE, INP and UNP: the record, the
// derived properties, the outline, the designation and the stale fields.
#include <gtest/gtest.h>

#include "model/errors.h"
#include "core/sections/rolled/rolled_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class RolledLoaders : public ::testing::Test {
 protected:
  void SetUp() override { m = test::designModel(&ui); }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

TEST_F(RolledLoaders, HEA300FromItsTableRow) {
  test::putHEA300(*m, 10);
  m->sectionType = section::HEA;
  m->rowHEA = 10;
  setSectionRolledI(*m);

  EXPECT_FLOAT_EQ(m->h, 290);
  EXPECT_FLOAT_EQ(m->b, 300);
  EXPECT_FLOAT_EQ(m->tf, 14);
  EXPECT_FLOAT_EQ(m->tw, 8.5f);
  EXPECT_FLOAT_EQ(m->r, 27);
  EXPECT_FLOAT_EQ(m->A, 11250);
  EXPECT_FLOAT_EQ(m->Iy, 182.6e6f);
  EXPECT_FLOAT_EQ(m->Iz, 63.1e6f);
  EXPECT_FLOAT_EQ(m->IzDeflection, 63.1e6f);
  EXPECT_FLOAT_EQ(m->Ix, 0.8517e6f);
  EXPECT_FLOAT_EQ(m->Iw, 1.2e12f);
  // g = 7850 x 11250 x 1e-6 = 88.3125 kg/m (catalogue 88.3)
  EXPECT_NEAR(m->g, 88.3125, 1e-4);
  // S = [2 (300 - 8.5 - 54) + 4 x 14 + 2 x 300 + 2 (290 - 28 - 54) + 2 pi 27]
  //   / 1000 = (475 + 56 + 600 + 416 + 169.646) / 1000 = 1.71665 m2/m
  //   (catalogue 1.717)
  EXPECT_NEAR(m->S, 1.71665, 1e-5);
  EXPECT_FLOAT_EQ(m->hw, 262);       // 290 - 28
  EXPECT_FLOAT_EQ(m->d, 208);        // 290 - 2 (27 + 14)
  EXPECT_FLOAT_EQ(m->c, 118.75f);    // (300 - 8.5 - 54) / 2
  EXPECT_FLOAT_EQ(m->tmax, 14);
  // Wel,y = 182.6e6 / 145 = 1 259 310; Wel,z = 63.1e6 / 150 = 420 667
  EXPECT_NEAR(m->Wely, 1259310, 1);
  EXPECT_NEAR(m->Welz, 420667, 1);
  // Catalogue Wpl,y 1383 cm3 and Wpl,z 641.2 cm3 (0.1 %).
  EXPECT_NEAR(m->Wply, 1383e3, 1.4e3);
  EXPECT_NEAR(m->Wplz, 641.2e3, 0.65e3);
  EXPECT_EQ(ui.text("membrix", "obeam"), "HEA300");
}

// The parallel-flange formulas, worked by hand for h 190, b 200, tw 6.5,
// tf 10, r 18 (F = 4 x 324 x (1 - pi/4) = 278.124 mm2):
//   Wpl,y = 180 x 10 x 200 + 170^2 x 6.5 / 4 + F (85 - 4.0212) = 429 485
//   Wpl,z = 170 x 6.5^2 / 4 + 200^2 x 10 / 2 + F (3.25 + 4.0212) = 203 818
//   S = (315 + 40 + 400 + 268 + 113.097) / 1000 = 1.13610
// and the designation from column 1, not from the height.
TEST_F(RolledLoaders, ParallelFlangeFormulasAndDesignationFromColumn1) {
  m->tableHEB[3] = {0, 200, 190, 200, 10, 6.5f, 18, 5383, 36.92f, 13.36f, 0.2f, 108};
  m->sectionType = section::HEB;
  m->rowHEB = 3;
  setSectionRolledI(*m);
  EXPECT_NEAR(m->hw, 170, 1e-4);
  EXPECT_NEAR(m->d, 134, 1e-4);
  EXPECT_NEAR(m->c, 78.75, 1e-4);
  EXPECT_NEAR(m->Wply, 429485, 1);
  EXPECT_NEAR(m->Wplz, 203818, 1);
  EXPECT_NEAR(m->S, 1.13610, 1e-5);
  EXPECT_NEAR(m->Wely, 388632, 1);  // 36.92e6 / 95
  EXPECT_NEAR(m->Welz, 133600, 1);  // 13.36e6 / 100
  EXPECT_FLOAT_EQ(m->tmax, 10);
  EXPECT_FLOAT_EQ(m->h, 190);
  EXPECT_EQ(ui.text("membrix", "obeam"), "HEB200");
}

// IPE 300 (no size column): h 300, b 150, tf 10.7, tw 7.1, r 15.
// Catalogue Wpl,y 628.4 cm3, Wpl,z 125.2 cm3.
TEST_F(RolledLoaders, IPEColumnsSitOnePlaceLeft) {
  m->tableIPE[7] = {0, 300, 150, 10.7f, 7.1f, 15, 5381, 83.56f, 6.038f, 0.2013f, 125.9f};
  m->sectionType = section::IPE;
  m->rowIPE = 7;
  setSectionRolledI(*m);
  EXPECT_FLOAT_EQ(m->h, 300);
  EXPECT_FLOAT_EQ(m->tw, 7.1f);
  EXPECT_FLOAT_EQ(m->Iw, 125.9e9f);
  EXPECT_NEAR(m->Wply, 628.4e3, 0.7e3);
  EXPECT_NEAR(m->Wplz, 125.2e3, 0.2e3);
  EXPECT_EQ(ui.text("membrix", "obeam"), "IPE300");
}

// INP 200: r = tw, c = b / 2 = 45, d = 200 - 2 (7.5 + 11.3) = 162.4,
// S = 0.001 [2 (90 - 7.5 - 15) + 45.2 + 180
//            + 2 (200 - 22.6 - 15 - 45 x 0.2419219) + 15 pi] = 0.71035
TEST_F(RolledLoaders, INPTaperedFlanges) {
  m->tableINP[11] = {0, 200, 90, 11.3f, 7.5f, 3.34f, 21.4f, 250, 1.17f, 43.5f, 135, 10.5f};
  m->sectionType = section::INP;
  m->rowINP = 11;
  setSectionINP(*m);
  EXPECT_FLOAT_EQ(m->r, 7.5f);
  EXPECT_FLOAT_EQ(m->c, 45);
  EXPECT_NEAR(m->d, 162.4, 1e-4);
  EXPECT_NEAR(m->S, 0.71035, 1e-5);
  EXPECT_FLOAT_EQ(m->A, 3340);
  EXPECT_FLOAT_EQ(m->Wply, 250e3f);
  EXPECT_FLOAT_EQ(m->Ix, 135e3f);
  EXPECT_FLOAT_EQ(m->tmax, 11.3f);
  // Flange tips 0.6 tf thick; the fillet starts at b/2 + tw/2 + r.
  EXPECT_NEAR(m->outlinePoint[3][1], 6.78, 1e-5);
  EXPECT_NEAR(m->outlinePoint[4][0], 56.25, 1e-5);
  EXPECT_EQ(ui.text("membrix", "obeam"), "INP200");
}

// UNP 200: r = r1 = 11.5, c = 75 - 8.5 - 11.5 = 55, d = 177 - 23 = 154,
// es = 39.4 - 20.1 = 19.3, Wel,z = 148e4 / (75 - 20.1) = 26 958,
// S = [110 + 373 + (154 - 75 x 0.1391731) + 11.5 pi - 12 (1 - pi/4)] / 1000
//   = 0.66011
TEST_F(RolledLoaders, UNPChannel) {
  test::putUNP200(*m, 10);
  m->sectionType = section::UNP;
  m->rowUNP = 10;
  setSectionUNP(*m);
  EXPECT_FLOAT_EQ(m->r, 11.5f);
  EXPECT_DOUBLE_EQ(m->r1, 11.5);
  EXPECT_FLOAT_EQ(m->r2, 6);
  EXPECT_FLOAT_EQ(m->c, 55);
  EXPECT_FLOAT_EQ(m->hw, 177);
  EXPECT_FLOAT_EQ(m->d, 154);
  EXPECT_NEAR(m->et, 20.1, 1e-5);
  EXPECT_NEAR(m->es, 19.3, 1e-5);
  EXPECT_NEAR(m->S, 0.66011, 1e-5);
  EXPECT_NEAR(m->Welz, 26958, 1);
  EXPECT_NEAR(m->Wely, 191000, 0.5);  // 1910e4 / 100
  EXPECT_FLOAT_EQ(m->Iz, 148e4f);
  EXPECT_FLOAT_EQ(m->Ix, 0.119e6f);
  EXPECT_FLOAT_EQ(m->Wplz, 51.8e3f);
  EXPECT_EQ(m->outlineCount, 13);
  EXPECT_NEAR(m->outlineOffsetX, 20.1, 1e-5);
  EXPECT_FLOAT_EQ(m->outlinePoint[4][0], 20);    // tw + r1
  EXPECT_NEAR(m->outlinePoint[10][1], 193.1, 1e-4);  // h - 0.6 tf
  EXPECT_EQ(ui.text("membrix", "obeam"), "UNP200");
}

TEST_F(RolledLoaders, IOutlineOfHEA300) {
  test::putHEA300(*m, 10);
  m->sectionType = section::HEA;
  m->rowHEA = 10;
  setSectionRolledI(*m);
  EXPECT_EQ(m->outlineCount, 21);
  EXPECT_EQ(m->innerOutlineEnd, 1);
  EXPECT_FLOAT_EQ(m->outlineWidth, 300);
  EXPECT_DOUBLE_EQ(m->outlineHeight, 290);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 150);
  EXPECT_DOUBLE_EQ(m->outlineOffsetY, 145);
  // Right face of the web m = 154.25, left face n = 145.75.
  EXPECT_FLOAT_EQ(m->outlinePoint[4][0], 181.25f);  // m + r
  EXPECT_FLOAT_EQ(m->outlinePoint[4][1], 14);
  EXPECT_FLOAT_EQ(m->outlinePoint[5][0], 162.35f);  // m + 0.3 r
  EXPECT_FLOAT_EQ(m->outlinePoint[16][0], 145.75f);
  EXPECT_FLOAT_EQ(m->outlinePoint[16][1], 249);     // h - tf - r
  EXPECT_FLOAT_EQ(m->outlinePoint[21][0], m->outlinePoint[1][0]);
  EXPECT_FLOAT_EQ(m->outlinePoint[21][1], m->outlinePoint[1][1]);
}

// Fields a family does not use keep the values of the section before.
TEST_F(RolledLoaders, StaleFieldsFromUNPToHEAAndBack) {
  test::putUNP200(*m, 10);
  test::putHEA300(*m, 10);
  m->rowUNP = m->rowHEA = 10;
  m->sectionType = section::UNP;
  setSectionUNP(*m);
  m->sectionType = section::HEA;
  setSectionRolledI(*m);
  EXPECT_NEAR(m->et, 20.1, 1e-5);
  EXPECT_NEAR(m->es, 19.3, 1e-5);
  EXPECT_DOUBLE_EQ(m->r1, 11.5);
  EXPECT_FLOAT_EQ(m->r2, 6);
  EXPECT_FLOAT_EQ(m->r, 27);
  m->sectionType = section::UNP;
  setSectionUNP(*m);
  EXPECT_FLOAT_EQ(m->r, 11.5f);
}

TEST_F(RolledLoaders, GoverningThicknessIsTheLargerPlate) {
  m->sectionType = section::HEA;
  m->rowHEA = 0;
  m->tableHEA[0] = {0, 100, 200, 100, 10, 10, 5, 2000, 10, 1, 0.1f, 1};
  setSectionRolledI(*m);
  EXPECT_FLOAT_EQ(m->tmax, 10);  // tf = tw
  m->tableHEA[0][5] = 9.9f;
  setSectionRolledI(*m);
  EXPECT_FLOAT_EQ(m->tmax, 10);  // tf 10 > tw 9.9
  m->tableHEA[0][4] = 9.8f;
  setSectionRolledI(*m);
  EXPECT_FLOAT_EQ(m->tmax, 9.9f);  // tw 9.9 > tf 9.8
}

// A row outside the table, or a row the table file did not fill, stops the
// loader before it writes anything: the previous section stays whole.
TEST_F(RolledLoaders, BadRowsFailAndKeepThePreviousSection) {
  test::putHEA300(*m, 10);
  m->sectionType = section::HEA;
  m->rowHEA = 10;
  setSectionRolledI(*m);
  ui.clear();
  // Row 26 is a spare row of the table: never read from the file, always 0.
  for (int16_t row : {int16_t(29), int16_t(-1), int16_t(26)}) {
    SCOPED_TRACE(row);
    m->rowHEA = row;
    EXPECT_THROW(setSectionRolledI(*m), CalcFailure);
    EXPECT_FLOAT_EQ(m->h, 290);
    EXPECT_FLOAT_EQ(m->Wely, 1259310.3f);
    EXPECT_EQ(ui.text("membrix", "obeam"), "<none>");
  }
  m->rowIPE = 20;
  m->sectionType = section::IPE;
  EXPECT_THROW(setSectionRolledI(*m), CalcFailure);
  m->rowINP = 23;
  EXPECT_THROW(setSectionINP(*m), CalcFailure);
  m->rowUNP = 20;  // a spare row: inside the table, never filled
  EXPECT_THROW(setSectionUNP(*m), CalcFailure);
  EXPECT_FLOAT_EQ(m->h, 290);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
