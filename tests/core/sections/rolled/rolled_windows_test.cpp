// Size lists and window contents of HEA, HEB, HEM, IPE, INP and UNP, from
// the generated tables of the data folder (EN 10365 sizes).
#include "sections/rolled/rolled_windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/sections/rolled/family_rows.h"
#include "run/recalculate.h"
#include "run/section_dispatch.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct ListCase {
  const char* name;
  int16_t type;
  const char* window;
  void (*fill)(Model&);
  int16_t SelectedSizes::*row;
  size_t entries;
  const char* first;  // EN 10365 designations of the smallest and largest
  const char* last;   // size of the series
};

const ListCase kLists[] = {
    {"HEA", section::HEA, "p01", fillSizeListHEA, &SelectedSizes::rowHEA, 24, "HEA100", "HEA1000"},
    {"HEB", section::HEB, "p02", fillSizeListHEB, &SelectedSizes::rowHEB, 24, "HEB100", "HEB1000"},
    {"HEM", section::HEM, "p03", fillSizeListHEM, &SelectedSizes::rowHEM, 24, "HEM100", "HEM1000"},
    {"IPE", section::IPE, "p04", fillSizeListIPE, &SelectedSizes::rowIPE, 18, "IPE80", "IPE600"},
    {"INP", section::INP, "p15", fillSizeListINP, &SelectedSizes::rowINP, 21, "INP80", "INP500"},
    {"UNP", section::UNP, "p16", fillSizeListUNP, &SelectedSizes::rowUNP, 16, "UNP80", "UNP400"},
};

class SizeList : public ::testing::TestWithParam<ListCase> {
 protected:
  test::RecordingUi ui;
  std::unique_ptr<Model> m = test::startedModel(&ui);
};

TEST_P(SizeList, ListsTheSeriesInRowOrderAndSelectsTheStoredRow) {
  const ListCase& c = GetParam();
  (*m).*c.row = 4;
  ui.clear();
  c.fill(*m);
  auto items = ui.last(c.window, "cbo", Prop::Items);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->items.size(), c.entries);
  EXPECT_EQ(items->items.front(), c.first);
  EXPECT_EQ(items->items.back(), c.last);
  auto selected = ui.last(c.window, "cbo", Prop::Selected);
  if (c.type == section::HEM) {
    // The HEM list is only filled; its window selects the row itself.
    EXPECT_FALSE(selected);
    selectSizeHEM(*m);
    selected = ui.last(c.window, "cbo", Prop::Selected);
  }
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->number, 4);
  // The fill and the selection come in that order: the selection of the
  // stored entry runs the list's handler on a full list.
  EXPECT_EQ(ui.updates().back().prop, Prop::Selected);
}

TEST_P(SizeList, ARowOutsideTheListSelectsNothing) {
  const ListCase& c = GetParam();
  for (int16_t row : {static_cast<int16_t>(c.entries), int16_t{-1}}) {
    (*m).*c.row = row;
    ui.clear();
    c.fill(*m);
    if (c.type == section::HEM) selectSizeHEM(*m);
    EXPECT_FALSE(ui.last(c.window, "cbo", Prop::Selected)) << row;
    EXPECT_TRUE(ui.last(c.window, "cbo", Prop::Items)) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SizeList, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizeListEntries, ANumberInItsShortestFormAndZeroForAnEmptyRow) {
  auto m = std::make_unique<Model>();
  test::RecordingUi ui;
  m->ui = &ui;
  for (int i = 0; i <= 23; ++i) m->tableHEA[i][1] = float(100 + 20 * i);
  m->tableHEA[3][1] = 0;      // a row the file did not fill
  m->tableHEA[4][1] = 12.5f;  // not a whole number
  m->rowHEA = 10;
  fillSizeListHEA(*m);
  const std::vector<std::string> items = ui.last("p01", "cbo", Prop::Items)->items;
  EXPECT_EQ(items[0], "HEA100");
  EXPECT_EQ(items[3], "HEA0");
  EXPECT_EQ(items[4], "HEA12.5");
  EXPECT_EQ(items[23], "HEA560");
  EXPECT_EQ(ui.last("p01", "cbo", Prop::Selected)->number, 10);  // the 11th entry
}

// HEA 200 (EN 10365): h 190, b 200, tw 6.5, tf 10, r 18 mm.
TEST(RolledDimensions, IAndHSectionsShowRAndNoChannelValues) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  m->sectionType = section::HEA;
  m->rowHEA = 5;
  setSectionRolledI(*m);
  ui.clear();
  showDimensionsHEA(*m);
  EXPECT_EQ(ui.text("p01", "sth"), "190 mm");
  EXPECT_EQ(ui.text("p01", "stb"), "200 mm");
  EXPECT_EQ(ui.text("p01", "sttw"), "6.5 mm");
  EXPECT_EQ(ui.text("p01", "sttf"), "10.0 mm");
  EXPECT_EQ(ui.text("p01", "str"), "18.0 mm");
  for (const char* none : {"ste", "stes", "str1", "str2"})
    EXPECT_FALSE(ui.last("p01", none)) << none;
  for (const auto& u : ui.updates()) EXPECT_EQ(u.window, "p01");
}

// UNP 200 (rolled_fixture.h): h 200, b 75, tw 8.5, tf 11.5, r1 11.5,
// r2 6, et 20.1 mm; es = 39.4 - 20.1 = 19.3 mm; with them the size's mass
// and surface (rolled_sections_test.cpp):
//   g = 7850 x 3220e-6 = 25.28 kg/m
//   S = [110 + 373 + (154 - 75 x 0.1391731) + 11.5 pi - 12 (1 - pi/4)] / 1000
//     = 0.660 m2/m
TEST(RolledDimensions, ChannelsShowEtEsR1R2AndNoR) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  test::putUNP200(*m, 7);
  m->rowUNP = 7;
  m->sectionType = section::UNP;
  setSectionUNP(*m);
  ui.clear();
  showDimensionsUNP(*m);
  const std::pair<const char*, const char*> expected[] = {
      {"sth", "200 mm"}, {"stb", "75 mm"},   {"sttw", "8.5 mm"},
      {"sttf", "11.5 mm"}, {"ste", "20.1 mm"}, {"stes", "19.3 mm"},
      {"str1", "11.5 mm"}, {"str2", "6.0 mm"}, {"ostg", "25.3 kg/m"}, {"ostf", "0.660 m2/m"}};
  ASSERT_EQ(ui.updates().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    // Written in this order: h, b, tw, tf, et, es, r1, r2, g, S.
    EXPECT_EQ(ui.updates()[i].control, expected[i].first);
    EXPECT_EQ(ui.updates()[i].text, expected[i].second) << expected[i].first;
  }
  EXPECT_FALSE(ui.last("p16", "str"));
}

// Each family writes its own window, dimensions first and properties
// second, through the section dispatch.
TEST(RolledDisplay, TheDispatchWritesTheWindowOfTheFamily) {
  for (const ListCase& c : kLists) {
    test::RecordingUi ui;
    auto m = test::startedModel(&ui);
    m->sectionType = c.type;
    recalculate(*m);
    ui.clear();
    showProfileData(*m);
    ASSERT_FALSE(ui.updates().empty()) << c.name;
    for (const auto& u : ui.updates()) EXPECT_EQ(u.window, c.window) << c.name;
    EXPECT_EQ(ui.updates().front().control, "sth") << c.name;
    EXPECT_EQ(ui.updates().back().control, "omzd") << c.name;
  }
}

double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// HEA 200 in S355 (fy 355 MPa up to 40 mm, epsilon 0.8136, gamma M0 1.0),
// catalogue values A 53.83 cm2, Iy 3692 cm4, Wpl,y 429.5 cm3, Iw 108.0 x
// 10^3 cm6, G 42.3 kg/m, AL 1.136 m2/m.
//   flange c/tf = (200 - 6.5 - 2 x 18) / 2 / 10 = 7.875: 9 eps = 7.32 <
//   7.875 <= 10 eps = 8.14, class 2; web d/tw = 134 / 6.5 = 20.6 < 33 eps,
//   class 1; so 2 in compression and in bending about both axes.
//   Nc,Rd = 5383 x 355 = 1911.0 kN; My,Rd = 429.5e3 x 355 = 152.5 kNm.
TEST(RolledDisplay, HEA200InS355InTheDisplayFormats) {
  test::RecordingUi ui;
  ui.loadedWindows = {"p01"};
  auto m = test::designModel(&ui);
  m->steelGrade = test::kS355;
  m->sectionType = section::HEA;
  m->rowHEA = 5;
  recalculate(*m);
  EXPECT_EQ(ui.text("p01", "osta"), "5383 mm2");
  EXPECT_EQ(ui.text("p01", "ostiy"), "3.692E+7 mm4");
  EXPECT_EQ(ui.text("p01", "ostiw"), "1.080E+11 mm6");
  EXPECT_EQ(ui.text("p01", "ostg"), "42.3 kg/m");
  EXPECT_EQ(ui.text("p01", "ostf"), "1.136 m2/m");
  EXPECT_EQ(ui.text("p01", "osectionclass"), "2/2/2");
  // Stocky plates: the effective area is the gross one.
  EXPECT_EQ(ui.text("p01", "ostaeff"), "5383 mm2");
  // Resistances to 0.1 kN / 0.2 kNm: the table's A and Wpl,y are worked
  // out from the dimensions and agree with the catalogue to 0.05 %.
  EXPECT_NEAR(number(ui.text("p01", "oncd")), 1911.0, 1.0);
  EXPECT_NEAR(number(ui.text("p01", "ontd")), 1911.0, 1.0);
  EXPECT_NEAR(number(ui.text("p01", "omyd")), 152.5, 0.2);
  for (const char* c : {"oncd", "ontd", "ovyd", "ovzd"})
    EXPECT_TRUE(ui.text("p01", c).ends_with(" kN")) << c;
  for (const char* c : {"omyd", "omzd"})
    EXPECT_TRUE(ui.text("p01", c).ends_with(" kNm")) << c;
}

// Values worked out by hand in the display formats, with the
// decimal comma of the system.
TEST(RolledDisplay, FormatsAndTheDecimalComma) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  m->Iy = 36920000;
  m->Iw = 108000000000.0f;
  m->A = 5383;
  m->g = 42.25655f;
  m->S = 1.136097f;
  m->sectionClassN = 1;
  m->sectionClassMy = 1;
  m->sectionClassMz = 3;
  showPropertiesIPE(*m);
  EXPECT_EQ(ui.text("p04", "ostiy"), "3.692E+7 mm4");
  EXPECT_EQ(ui.text("p04", "ostiw"), "1.080E+11 mm6");
  EXPECT_EQ(ui.text("p04", "osta"), "5383 mm2");
  EXPECT_EQ(ui.text("p04", "ostg"), "42.3 kg/m");
  EXPECT_EQ(ui.text("p04", "ostf"), "1.136 m2/m");
  EXPECT_EQ(ui.text("p04", "osectionclass"), "1/1/3");
  m->decimalComma = -1;
  showPropertiesIPE(*m);
  EXPECT_EQ(ui.text("p04", "ostg"), "42,3 kg/m");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
