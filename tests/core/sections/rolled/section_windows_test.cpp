// The section windows of the I and channel families: their description,
// size and layout, and what their events do to the model and the controls.
#include "sections/rolled/section_windows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graphics/colour.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "run/section_dispatch.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

const SectionWindowDescription& desc(const char* window) {
  const SectionWindowDescription* w = findRolledSectionWindow(window);
  EXPECT_NE(w, nullptr) << window;
  return *w;
}

class SectionWindowEvents : public ::testing::Test {
 protected:
  // calcError -1 before a handler and 0 after it shows that the handler ran
  // the recalculation (its first step clears the flag).
  void markBeforeRecalculation() { m->calcError = -1; }
  bool recalculated() const { return m->calcError == 0; }
  size_t writesOf(const std::string& window, const std::string& control) const {
    size_t n = 0;
    for (const auto& u : ui.updates())
      if (u.window == window && u.control == control) ++n;
    return n;
  }

  // The windows are open: their events come from them.
  test::RecordingUi ui = everyWindowLoaded();
  std::unique_ptr<Model> m = test::startedModel(&ui);

 private:
  static test::RecordingUi everyWindowLoaded() {
    test::RecordingUi u;
    u.everyWindowLoaded = true;
    return u;
  }
};

TEST(SectionWindowDescriptions, OneWindowPerFamilyWithItsCaptionTypeAndButton) {
  struct Expected {
    const char* window;
    const char* caption;
    int16_t type;
  };
  const Expected expected[] = {
      {"p01", "HEA", 1},  {"p02", "HEB", 2},  {"p03", "HEM", 3},
      {"p04", "IPE", 4},  {"p05", "UPE", 5},  {"p15", "INP", 15},
      {"p16", "UNP", 16}, {"p21", "I - double symetric", 21},
      {"p101", "British profile UB/UC/UBP", 101},
      {"p102", "British profile J", 102},
      {"p103", "British profile PFC/CH", 103}};
  ASSERT_EQ(rolledSectionWindows().size(), std::size(expected));
  for (const Expected& e : expected) {
    const SectionWindowDescription& w = desc(e.window);
    EXPECT_STREQ(w.caption, e.caption);
    EXPECT_EQ(w.sectionType, e.type);
    EXPECT_EQ(std::string(w.button), std::string(e.window) + "i");
    // The section dispatch knows the same window for the family.
    EXPECT_STREQ(findSectionWindow(e.type)->window, e.window);
  }
  EXPECT_EQ(findRolledSectionWindow("p22"), nullptr);
  EXPECT_EQ(findRolledSectionWindow("membrix"), nullptr);
}

// Width (pic1 + fr2) x 1.04 and height (fr3 + fr4 + pic1) x 1.09 from the
// design sizes: p01 (3405 + 4500) x 1.04 = 8221.2 and (2085 + 1785 + 3420)
// x 1.09 = 7946.1; p16 (3405 + 4755) x 1.04 = 8486.4; p21 (3405 + 4770) x
// 1.04 = 8502.0; p04 (3405 + 4230) x 1.04 = 7940.4.
TEST(SectionWindowDescriptions, SizeAfterLoad) {
  struct Case {
    const char* window;
    double width, height;
  };
  for (const Case& c : {Case{"p01", 8221.2, 7946.1}, Case{"p102", 8221.2, 7946.1},
                        Case{"p16", 8486.4, 7946.1}, Case{"p21", 8502.0, 7946.1},
                        Case{"p04", 7940.4, 7946.1}, Case{"p103", 8486.4, 7946.1}}) {
    const TwipSize s = sizeAfterLoad(desc(c.window));
    EXPECT_NEAR(s.width, c.width, 1e-9) << c.window;
    EXPECT_NEAR(s.height, c.height, 1e-9) << c.window;
  }
}

// Step A for p01 at W = 8221, H = 7946 twips:
//   pic1 at (82.21, 79.46); fr2 at 0.02 W + 3405 = 3569.42, top 79.46,
//   4500 wide and as high as pic1 (3420); pic2 left 0.01 x 3420 = 34.2,
//   top 0.05 x 4500 = 225, 0.98 x 4500 = 4410 by 0.9 x 3420 = 3078;
//   fr3 at (82.21, 1.04 x 3420 = 3556.8), 0.97 W = 7974.37 wide, 2085 high;
//   fr4 at (82.21, 3556.8 + 2085 = 5641.8), 7974.37 by 1785.
TEST(SectionWindowDescriptions, LayoutOfTheBlocks) {
  const SectionWindowLayout l = layoutSectionWindow(desc("p01"), 8221, 7946);
  auto expectRect = [](const TwipRect& r, double left, double top, double w,
                       double h, const char* name) {
    EXPECT_NEAR(r.left, left, 1e-9) << name;
    EXPECT_NEAR(r.top, top, 1e-9) << name;
    EXPECT_NEAR(r.width, w, 1e-9) << name;
    EXPECT_NEAR(r.height, h, 1e-9) << name;
  };
  expectRect(l.pic1, 82.21, 79.46, 3405, 3420, "pic1");
  expectRect(l.fr2, 3569.42, 79.46, 4500, 3420, "fr2");
  expectRect(l.pic2, 34.2, 225, 4410, 3078, "pic2");
  expectRect(l.fr3, 82.21, 3556.8, 7974.37, 2085, "fr3");
  expectRect(l.fr4, 82.21, 5641.8, 7974.37, 1785, "fr4");
}

// Every control that the engine writes into a window is one the window
// declares, and each name is declared once.
TEST(SectionWindowDescriptions, EveryControlWrittenIsDeclaredOnce) {
  for (const SectionWindowDescription& w : rolledSectionWindows()) {
    std::multiset<std::string> declared = {"cbo", "figscale", "pic1"};
    auto add = [&](std::span<const CaptionedControl> rows) {
      for (const auto& r : rows) {
        declared.insert(r.control);
        if (r.captionControl) declared.insert(r.captionControl);
      }
    };
    add(w.dimensions);
    add(w.series);
    add(propertyColumnLeft());
    add(propertyColumnRight());
    add(capacityColumnLeft());
    add(capacityColumnRight());
    declared.insert("osectionclass");
    for (const auto& name : declared)
      EXPECT_EQ(declared.count(name), 1u) << w.window << " " << name;

    test::RecordingUi ui;
    ui.loadedWindows = {w.window};
    auto m = test::startedModel(&ui);
    m->sectionType = w.sectionType;
    loadSectionWindow(*m, w);
    recalculate(*m);
    toggleSketch(*m, w);
    chooseSeries(*m, w, 2);
    std::set<std::string> written;
    for (const auto& u : ui.updates())
      if (u.window == w.window) written.insert(u.control);
    EXPECT_GE(written.size(), 20u) << w.window;
    for (const auto& name : written)
      EXPECT_EQ(declared.count(name), 1u) << w.window << " writes " << name;
  }
}

TEST_F(SectionWindowEvents, LoadFillsTheListAndOnlyHEASetsItsType) {
  m->sectionType = section::IPE;
  loadSectionWindow(*m, desc("p16"));
  EXPECT_EQ(m->sectionType, section::IPE);
  EXPECT_EQ(ui.last("p16", "cbo", Prop::Items)->items.size(), 16u);
  EXPECT_EQ(ui.last("p16", "cbo", Prop::Selected)->number, m->rowUNP);

  loadSectionWindow(*m, desc("p01"));
  EXPECT_EQ(m->sectionType, section::HEA);
  EXPECT_EQ(ui.last("p01", "cbo", Prop::Selected)->number, m->rowHEA);

  // HEM: the fill lists, the window selects the stored row.
  m->rowHEM = 7;
  loadSectionWindow(*m, desc("p03"));
  EXPECT_EQ(ui.last("p03", "cbo", Prop::Selected)->number, 7);

  // The welded I has no list to prepare.
  ui.clear();
  loadSectionWindow(*m, desc("p21"));
  EXPECT_TRUE(ui.updates().empty());
}

TEST_F(SectionWindowEvents, ActivationMakesTheFamilyTheSectionAndRecalculates) {
  struct Case {
    int16_t figureNotToScale;
    const char* caption;
  };
  for (const Case& c : {Case{1, "Figure not to scale"}, Case{0, "Figure to scale"},
                        Case{2, "Figure to scale"}}) {
    for (const SectionWindowDescription& w : rolledSectionWindows()) {
      m->sectionType = section::SHS;
      m->figureNotToScale = c.figureNotToScale;
      markBeforeRecalculation();
      ui.clear();
      activateSectionWindow(*m, w);
      EXPECT_EQ(m->sectionType, w.sectionType) << w.window;
      EXPECT_TRUE(recalculated()) << w.window;
      EXPECT_EQ(m->figureNotToScale, c.figureNotToScale);
      EXPECT_EQ(ui.text(w.window, "figscale"), c.caption) << w.window;
      auto button = ui.last("membrix", w.button, Prop::BackColor);
      ASSERT_TRUE(button) << w.window;
      EXPECT_EQ(button->number, kWhite) << w.window;
    }
  }
}

TEST_F(SectionWindowEvents, ChoosingASizeStoresTheRowAndRecalculates) {
  struct Case {
    const char* window;
    int16_t SelectedSizes::*row;
  };
  const Case cases[] = {{"p01", &SelectedSizes::rowHEA}, {"p02", &SelectedSizes::rowHEB},
                        {"p03", &SelectedSizes::rowHEM}, {"p04", &SelectedSizes::rowIPE},
                        {"p05", &SelectedSizes::rowUPE}, {"p15", &SelectedSizes::rowINP},
                        {"p16", &SelectedSizes::rowUNP}, {"p102", &SelectedSizes::rowJ}};
  for (const Case& c : cases) {
    const SectionWindowDescription& w = desc(c.window);
    m->sectionType = w.sectionType;
    markBeforeRecalculation();
    chooseSize(*m, w, 4);  // the fifth entry
    EXPECT_EQ((*m).*c.row, 4) << c.window;
    EXPECT_TRUE(recalculated()) << c.window;
  }
}

TEST_F(SectionWindowEvents, BritishWindowsStoreTheRowOfTheCurrentSeries) {
  m->rowUB = m->rowUC = m->rowUBP = 10;
  m->britishIProfileType = 2;
  chooseSize(*m, desc("p101"), 3);
  EXPECT_EQ(m->rowUC, 3);
  EXPECT_EQ(m->rowUB, 10);
  EXPECT_EQ(m->rowUBP, 10);
  m->britishIProfileType = 3;
  chooseSize(*m, desc("p101"), 5);
  EXPECT_EQ(m->rowUBP, 5);

  // A damaged series code stores nothing but still recalculates.
  m->britishIProfileType = 7;
  markBeforeRecalculation();
  chooseSize(*m, desc("p101"), 1);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(m->rowUB, 10);
  EXPECT_EQ(m->rowUC, 3);
  EXPECT_EQ(m->rowUBP, 5);

  m->rowPFC = m->rowCH = 10;
  m->britishChannelProfileType = 2;
  chooseSize(*m, desc("p103"), 6);
  EXPECT_EQ(m->rowCH, 6);
  EXPECT_EQ(m->rowPFC, 10);
}

TEST_F(SectionWindowEvents, NoEntryChosenChangesNothing) {
  m->rowHEA = 10;
  markBeforeRecalculation();
  chooseSize(*m, desc("p01"), -1);
  EXPECT_EQ(m->rowHEA, 10);
  EXPECT_FALSE(recalculated());
  storeSizeChoice(*m, desc("p01"), -1);
  EXPECT_EQ(m->rowHEA, 10);
  // The welded I has no list.
  chooseSize(*m, desc("p21"), 3);
  EXPECT_FALSE(recalculated());
}

// The list choice made by the load only stores the row.
TEST_F(SectionWindowEvents, TheLoadsChoiceStoresWithoutRecalculating) {
  markBeforeRecalculation();
  storeSizeChoice(*m, desc("p04"), 6);
  EXPECT_EQ(m->rowIPE, 6);
  EXPECT_FALSE(recalculated());
}

// HEB, HEM, IPE, UPE, INP and PFC/CH show their values again after the
// recalculation of a size choice; HEA, UNP, J and UB/UC/UBP leave it to the
// recalculation's own display.
TEST_F(SectionWindowEvents, WhichWindowsShowTheirValuesAgainAfterAChoice) {
  const std::set<std::string> again = {"p02", "p03", "p04", "p05", "p15", "p103"};
  for (const SectionWindowDescription& w : rolledSectionWindows()) {
    if (!w.storeRow) continue;
    m->sectionType = w.sectionType;
    recalculate(*m);
    // What the recalculation itself writes is not the question.
    ui.clear();
    recalculate(*m);
    const auto byRecalculation = writesOf(w.window, "osta");
    ui.clear();
    chooseSize(*m, w, 2);
    EXPECT_EQ(writesOf(w.window, "osta") - byRecalculation,
              again.count(w.window))
        << w.window;
  }
}

// "UC" in the UB/UC/UBP window: the 31 UC sizes with rowUC selected (which
// stores and recalculates through the list), then a recalculation of its
// own; "CH" in the PFC/CH window: the 17 CH sizes, and the recalculation
// comes from the list alone.
TEST_F(SectionWindowEvents, SeriesOptionsRefillTheList) {
  m->rowUC = 4;
  markBeforeRecalculation();
  chooseSeries(*m, desc("p101"), 2);
  EXPECT_EQ(m->britishIProfileType, 2);
  EXPECT_EQ(ui.last("p101", "prof2", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p101", "cbo", Prop::Items)->items.size(), 31u);
  EXPECT_EQ(ui.last("p101", "cbo", Prop::Selected)->number, 4);
  EXPECT_TRUE(recalculated());

  m->rowCH = 9;
  markBeforeRecalculation();
  chooseSeries(*m, desc("p103"), 2);
  EXPECT_EQ(m->britishChannelProfileType, 2);
  EXPECT_EQ(ui.last("p103", "prof2", Prop::Checked)->number, 1);
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Items)->items.size(), 17u);
  EXPECT_EQ(ui.last("p103", "cbo", Prop::Selected)->number, 9);
  EXPECT_FALSE(recalculated());

  // Windows without series ignore the option event.
  m->sectionType = section::HEA;
  ui.clear();
  chooseSeries(*m, desc("p01"), 2);
  EXPECT_TRUE(ui.updates().empty());
}

TEST_F(SectionWindowEvents, TheSketchClickTogglesAndRedrawsWithoutRecalculating) {
  const SectionWindowDescription& w = desc("p16");
  m->sectionType = section::UNP;
  m->figureNotToScale = 1;
  markBeforeRecalculation();
  toggleSketch(*m, w);
  EXPECT_EQ(m->figureNotToScale, 0);
  EXPECT_EQ(ui.text("p16", "figscale"), "Figure to scale");
  EXPECT_EQ(ui.panesAsked.back(), "p16.pic1");
  toggleSketch(*m, w);
  EXPECT_EQ(m->figureNotToScale, 1);
  EXPECT_EQ(ui.text("p16", "figscale"), "Figure not to scale");
  m->figureNotToScale = 5;  // any other value becomes 0
  toggleSketch(*m, w);
  EXPECT_EQ(m->figureNotToScale, 0);
  EXPECT_FALSE(recalculated());
}

TEST_F(SectionWindowEvents, ClosingGivesTheButtonItsFaceColourAndKeepsTheModel) {
  m->sectionType = section::IPE;
  m->rowIPE = 6;
  m->figureNotToScale = 0;
  unloadSectionWindow(*m, desc("p04"));
  EXPECT_EQ(ui.last("membrix", "p04i", Prop::BackColor)->number, kSystemButtonFace);
  EXPECT_EQ(m->sectionType, section::IPE);
  EXPECT_EQ(m->rowIPE, 6);
  EXPECT_EQ(m->figureNotToScale, 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
