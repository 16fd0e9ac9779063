// The loaders of the tabled hollow sections: the record against the
// catalogues (EN 10210-2, EN 10219-2), the corner radii, the turn, the
// outline, the designation and the refusal of an empty row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sections/hollow/hollow_fixture.h"
#include "model/errors.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The row of table `t` whose columns 1 to 3 (or 1 and 2 for the hot-finished
// square table, whose column 2 is t) hold the given size; -1 when none.
template <class Table>
int findRow(const Table& t, float c1, float c2, float c3, bool twoColumns) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto& r = t[i];
    if (r[1] == c1 && r[2] == c2 && (twoColumns || r[3] == c3)) return int(i);
  }
  return -1;
}

struct Catalogue {
  const char* name;
  int16_t type;
  double A, I, Wel, Wpl, It;  // cm2, cm4, cm3, cm3, cm4 as printed
  double ItTolerance;         // cm4
};

class CatalogueValues : public ::testing::TestWithParam<Catalogue> {};

// The record as the loader leaves it from the generated table, against the
// printed property tables to their last digit (half a unit). The
// cold-formed It is printed 441 where the EN 10219-2 formula on these radii
// gives 440.5: one unit there.
TEST_P(CatalogueValues, MatchThePublishedTables) {
  const Catalogue& c = GetParam();
  auto m = test::startedModel();
  m->sectionType = c.type;
  if (c.type == section::SHS) {
    m->rowSHS = int16_t(findRow(m->tableSHS, 100, 5, 0, true));
    ASSERT_GE(m->rowSHS, 0);
    setSectionSHS(*m);
  } else {
    m->rowCFSHS = int16_t(findRow(m->tableCFSHS, 100, 100, 5, false));
    ASSERT_GE(m->rowCFSHS, 0);
    setSectionCFSHS(*m);
  }
  EXPECT_NEAR(m->A / 100, c.A, 0.05);
  EXPECT_NEAR(m->Iy / 1e4, c.I, 0.5);
  EXPECT_EQ(m->Iz, m->Iy);
  EXPECT_NEAR(m->Wely / 1e3, c.Wel, 0.05);
  EXPECT_EQ(m->Welz, m->Wely);
  EXPECT_NEAR(m->Wply / 1e3, c.Wpl, 0.05);
  EXPECT_EQ(m->Wplz, m->Wply);
  EXPECT_NEAR(m->Ix / 1e4, c.It, c.ItTolerance);
  EXPECT_EQ(m->Iw, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    HollowSections, CatalogueValues,
    ::testing::Values(Catalogue{"SHS100x100x5HotFinished", section::SHS, 18.7, 279, 55.9, 66.4,
                                439, 0.5},
                      Catalogue{"SHS100x100x5ColdFormed", section::CFSHS, 18.4, 271, 54.2, 64.6,
                                441, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// SHS 100x100x5 hot finished: r = 1.5 t = 7.5, r1 = t = 5;
// d = c = 100 - 3 x 5 = 85 (the flat between the outer corner radii),
// hw = innerWidth = 100 - 10 = 90;
// S = (2 (100 - 25) x 2 + 2 pi x 12.5) / 1000 = (300 + 78.540) / 1000
//   = 0.378540 m2/m; g = 7850 x 1870e-6 = 14.6795 kg/m.
TEST(HollowSections, SquareHotFinishedRecord) {
  test::RecordingUi ui;
  auto m = test::designModel(&ui);
  test::putSHS100x5(*m, 40);
  m->rowSHS = 40;
  setSectionSHS(*m);
  EXPECT_EQ(m->h, 100.0f);
  EXPECT_EQ(m->b, 100.0f);
  EXPECT_EQ(m->tw, 5.0f);
  EXPECT_EQ(m->tf, 5.0f);
  EXPECT_EQ(m->tmax, 5.0f);
  EXPECT_EQ(m->r, 7.5f);
  EXPECT_EQ(m->r1, 5.0);
  EXPECT_EQ(m->d, 85.0f);
  EXPECT_EQ(m->c, 85.0f);
  EXPECT_EQ(m->hw, 90.0f);
  EXPECT_EQ(m->innerWidth, 90.0f);
  EXPECT_NEAR(m->S, 0.378540, 1e-6);
  EXPECT_NEAR(m->g, 14.6795, 1e-4);
  EXPECT_NEAR(m->A, 1870, 1e-3);  // 18.7 cm2 as a 32-bit table value
  EXPECT_EQ(m->Iy, 2.79e6f);
  EXPECT_EQ(m->IzDeflection, m->Iz);
  EXPECT_NEAR(m->Wely, 55800, 0.01);  // 2.79e6 / 50
  EXPECT_EQ(m->Ix, 4.39e6f);
  EXPECT_EQ(m->Iw, 0.0f);
  EXPECT_EQ(ui.text("membrix", "obeam"), "RHS 100x100x5 (Hot finished)");
}

// CFRHS 200x100x8: t = 8 lies in the band 6 < t <= 10: r = 2.5 x 8 = 20,
// r1 = 12; d = 200 - 40 = 160, c = 100 - 40 = 60. Iw on the centre lines
// hm = 192, bm = 92: 8 x 192^2 x 92^2 x 100^2 / (24 x 284)
//   = 2.496135e13 / 6816 = 3.66217e9 mm6.
// Turned (rhsOrientation 0, and any value but 1): h, b, Iy/Iz, Wply/Wplz,
// Wely/Welz and d/c swap; A, t, the radii, Ix, Iw and the designation stay.
TEST(HollowSections, ColdFormedRectangleTurnsAndTurnsBack) {
  test::RecordingUi ui;
  auto m = test::designModel(&ui);
  m->tableCFRHS[60] = {0, 200, 100, 8, 44.8f, 2091, 705, 260, 152, 1700};
  m->rowCFRHS = 60;
  m->rhsOrientation = 1;
  setSectionCFRHS(*m);
  EXPECT_EQ(m->h, 200.0f);
  EXPECT_EQ(m->b, 100.0f);
  EXPECT_EQ(m->r, 20.0f);
  EXPECT_EQ(m->r1, 12.0);
  EXPECT_EQ(m->d, 160.0f);
  EXPECT_EQ(m->c, 60.0f);
  EXPECT_EQ(m->Iy, 2091e4f);
  EXPECT_EQ(m->Iz, 705e4f);
  EXPECT_EQ(m->Wply, 260e3f);
  EXPECT_EQ(m->Wplz, 152e3f);
  EXPECT_NEAR(m->Iw / 1e9, 3.66217, 1e-5);
  EXPECT_EQ(ui.text("membrix", "obeam"), "CFRHS 200x100x8 (Cold formed)");
  const float Iw = m->Iw;

  for (int16_t turned : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(turned);
    m->rhsOrientation = turned;
    setSectionCFRHS(*m);
    EXPECT_EQ(m->h, 100.0f);
    EXPECT_EQ(m->b, 200.0f);
    EXPECT_EQ(m->Iy, 705e4f);
    EXPECT_EQ(m->Iz, 2091e4f);
    EXPECT_EQ(m->IzDeflection, 2091e4f);
    EXPECT_EQ(m->Wply, 152e3f);
    EXPECT_EQ(m->Wplz, 260e3f);
    EXPECT_NEAR(m->Wely, 705e4 / 50, 0.01);
    EXPECT_NEAR(m->Welz, 2091e4 / 100, 0.01);
    EXPECT_EQ(m->d, 60.0f);
    EXPECT_EQ(m->c, 160.0f);
    EXPECT_EQ(m->hw, 84.0f);
    EXPECT_EQ(m->innerWidth, 184.0f);
    EXPECT_EQ(m->A, 4480.0f);
    EXPECT_EQ(m->Ix, 1700e4f);
    EXPECT_EQ(m->r, 20.0f);
    EXPECT_EQ(m->Iw, Iw);
    EXPECT_EQ(ui.text("membrix", "obeam"), "CFRHS 200x100x8 (Cold formed)");
  }

  m->rhsOrientation = 1;
  setSectionCFRHS(*m);
  EXPECT_EQ(m->h, 200.0f);
  EXPECT_EQ(m->Iy, 2091e4f);
  EXPECT_EQ(m->Wply, 260e3f);
}

// The hot-finished rectangle turns by the same flag, its designation in
// the table's order.
TEST(HollowSections, HotFinishedRectangleTurnsByTheSameFlag) {
  test::RecordingUi ui;
  auto m = test::designModel(&ui);
  test::putRHS200x100x16(*m, 90);
  m->rowRHS = 90;
  m->rhsOrientation = 0;
  setSectionRHS(*m);
  EXPECT_EQ(m->h, 100.0f);
  EXPECT_EQ(m->b, 200.0f);
  EXPECT_EQ(m->Iy, 1147e4f);
  EXPECT_EQ(m->Wply, 290e3f);
  EXPECT_EQ(m->r, 24.0f);   // 1.5 x 16
  EXPECT_EQ(m->d, 52.0f);   // 100 - 3 x 16
  EXPECT_EQ(m->c, 152.0f);  // 200 - 48
  EXPECT_EQ(ui.text("membrix", "obeam"), "RHS 200x100x16 (Hot finished)");
}

struct RadiusCase {
  const char* name;
  int16_t type;
  float t;
  float r, r1;
};

class CornerRadii : public ::testing::TestWithParam<RadiusCase> {};

// EN 10219-2 bands for cold-formed sections: 2 t up to 6 mm, 2.5 t up to
// 10 mm, 3 t above, the bounds in the lower band; EN 10210-2: 1.5 t and t.
TEST_P(CornerRadii, FollowTheWallThickness) {
  const RadiusCase& c = GetParam();
  auto m = test::designModel();
  if (c.type == section::CFSHS) {
    m->tableCFSHS[10] = {0, 300, 300, c.t, 100, 10000, 800, 15000};
    m->rowCFSHS = 10;
    setSectionCFSHS(*m);
  } else {
    m->tableSHS[10] = {0, 300, c.t, 100, 10000, 800, 15000};
    m->rowSHS = 10;
    setSectionSHS(*m);
  }
  EXPECT_FLOAT_EQ(m->r, c.r);
  EXPECT_FLOAT_EQ(float(m->r1), c.r1);
  // Flat widths between the outer corner radii: d = c = h - 2 r (h - 3 t
  // hot finished, h - 2 (t + r1) cold formed).
  EXPECT_FLOAT_EQ(m->d, 300 - 2 * c.r);
  EXPECT_FLOAT_EQ(m->c, m->d);
}

INSTANTIATE_TEST_SUITE_P(
    HollowSections, CornerRadii,
    ::testing::Values(RadiusCase{"Cold6", section::CFSHS, 6, 12, 6},
                      RadiusCase{"Cold6p3", section::CFSHS, 6.3f, 15.75f, 9.45f},
                      RadiusCase{"Cold10", section::CFSHS, 10, 25, 15},
                      RadiusCase{"Cold12p5", section::CFSHS, 12.5f, 37.5f, 25},
                      RadiusCase{"Hot10", section::SHS, 10, 15, 10},
                      RadiusCase{"Hot12p5", section::SHS, 12.5f, 18.75f, 12.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The outline of the SHS 100x100x5: outer points 1 to 13 with the corner
// chords through 0.3 r = 2.25 from both faces, inner points 51 to 63 with
// the corner point at t + 0.3 r1 = 6.5; the inner straight parts end at
// the outer radius r = 7.5.
TEST(HollowSections, PublishTheOutline) {
  auto m = test::designModel();
  test::putSHS100x5(*m, 40);
  m->rowSHS = 40;
  setSectionSHS(*m);
  EXPECT_EQ(m->outlineCount, 13);
  EXPECT_EQ(m->innerOutlineEnd, 63);
  EXPECT_EQ(m->outlineWidth, 100.0f);
  EXPECT_EQ(m->outlineHeight, 100.0);
  EXPECT_EQ(m->outlineOffsetX, 50.0);
  EXPECT_EQ(m->outlineOffsetY, 50.0);
  struct P {
    int i;
    float x, y;
  };
  for (P p : {P{1, 7.5f, 0}, P{2, 92.5f, 0}, P{3, 97.75f, 2.25f}, P{4, 100, 7.5f},
              P{9, 2.25f, 97.75f}, P{13, 7.5f, 0}, P{51, 7.5f, 5}, P{53, 93.5f, 6.5f},
              P{54, 95, 7.5f}, P{59, 6.5f, 93.5f}, P{60, 5, 92.5f}, P{63, 7.5f, 5}}) {
    SCOPED_TRACE(p.i);
    EXPECT_FLOAT_EQ(m->outlinePoint[p.i][0], p.x);
    EXPECT_FLOAT_EQ(m->outlinePoint[p.i][1], p.y);
  }
}

// A row that a short table file left 0 stops the loader with a clear
// message before it writes anything: the record of the previous section
// and the designation stay.
TEST(HollowSections, AnEmptyRowIsRefusedAndTheRecordKept) {
  test::RecordingUi ui;
  auto m = test::shs100x5InS355(&ui);
  ui.clear();
  const float A = m->A, h = m->h, Iy = m->Iy;
  const double outlineCount = m->outlineCount;
  m->tableCFRHS[117] = {};
  m->rowCFRHS = 117;
  m->rhsOrientation = 1;
  try {
    setSectionCFRHS(*m);
    FAIL() << "an empty row was loaded";
  } catch (const CalcFailure& e) {
    EXPECT_EQ(std::string(e.what()), "no section data in the CFRHS table, row 117");
  }
  EXPECT_EQ(m->A, A);
  EXPECT_EQ(m->h, h);
  EXPECT_EQ(m->Iy, Iy);
  EXPECT_EQ(m->outlineCount, outlineCount);
  EXPECT_EQ(ui.text("membrix", "obeam"), "<none>");
}

// Every row of the four shipped tables that holds a size loads into a
// record every later step can divide by.
TEST(HollowSections, EveryShippedRowLoads) {
  auto m = test::startedModel();
  struct Family {
    int16_t type;
    int rows;
  };
  for (Family f : {Family{section::SHS, 101}, Family{section::RHS, 158},
                   Family{section::CFSHS, 105}, Family{section::CFRHS, 119}}) {
    m->sectionType = f.type;
    for (int row = 0; row < f.rows; ++row) {
      SCOPED_TRACE(std::to_string(f.type) + " row " + std::to_string(row));
      m->rowSHS = m->rowRHS = m->rowCFSHS = m->rowCFRHS = int16_t(row);
      m->rhsOrientation = 1;
      ASSERT_NO_THROW(test::calcHollowSection(*m));
      EXPECT_GT(m->d, 0.0f);
      EXPECT_GT(m->c, 0.0f);
      EXPECT_GT(m->Wely, 0.0f);
      EXPECT_TRUE(std::isfinite(m->Iw));
      EXPECT_GT(m->NcRd, 0.0);
      EXPECT_GT(m->VzRd, 0.0);
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
