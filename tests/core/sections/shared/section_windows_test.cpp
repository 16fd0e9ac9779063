// The section-window framework: every window of the window table against
// its own description, and the parts of a description that only some
// windows use (option groups, buttons, notes, other layouts, a window that
// paints no button), on a description made for the test.
#include "sections/shared/section_windows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "graphics/colour.h"
#include "model/model.h"
#include "run/section_dispatch.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"
#include "support/section_window_parts.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Every window of the table: declared once, in the table under its own
// family, and nothing written into it that it does not declare, through
// its load, activation (which recalculates and shows it), a size choice
// and the sketch click.
TEST(SectionWindowTable, EveryWindowDeclaresWhatTheEngineWritesIntoIt) {
  const auto all = sectionWindowDescriptions();
  ASSERT_FALSE(all.empty());
  std::set<std::string> names;
  for (const SectionWindowDescription* w : all) {
    SCOPED_TRACE(w->window);
    EXPECT_TRUE(names.insert(w->window).second) << "listed once";
    EXPECT_EQ(findSectionWindowDescription(w->window), w);
    const SectionWindowRow* row = findSectionWindow(w->sectionType);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->window, w->window);
    EXPECT_NE(row->showProperties, nullptr) << "a built window is filled";

    std::map<std::string, int> declared;
    for (const std::string& c : declaredControls(*w)) ++declared[c];
    for (const auto& [name, count] : declared) EXPECT_EQ(count, 1) << name;

    test::RecordingUi ui;
    ui.everyWindowLoaded = true;
    auto m = test::startedModel(&ui);
    loadSectionWindow(*m, *w);
    activateSectionWindow(*m, *w);
    EXPECT_EQ(m->calcErrorText, "") << "the family's defaults calculate";
    chooseSize(*m, *w, 1);
    toggleSketch(*m, *w);
    std::set<std::string> written;
    for (const auto& u : ui.updates())
      if (u.window == w->window) written.insert(u.control);
    EXPECT_GE(written.size(), 8u);
    for (const auto& name : written) EXPECT_EQ(declared.count(name), 1u) << "writes " << name;
  }
  EXPECT_EQ(findSectionWindowDescription("p99"), nullptr);
  EXPECT_EQ(findSectionWindowDescription("membrix"), nullptr);
}

// Opening a window shows the values of its own section when the
// recalculation is over, none left from the section before it: values that
// the member checks set (a shear resistance with shear buckling, say) are
// shown after them. Each window is activated after a window of another
// family and compared with a display that follows the finished calculation.
TEST(SectionWindowTable, ActivationShowsNoValueOfTheSectionBefore) {
  for (const SectionWindowDescription* w : sectionWindowDescriptions()) {
    SCOPED_TRACE(w->window);
    test::RecordingUi ui;
    ui.everyWindowLoaded = true;
    auto m = test::startedModel(&ui);
    const char* before = std::string_view(w->window) == "p52" ? "p01" : "p52";
    activateSectionWindow(*m, *findSectionWindowDescription(before));
    ui.clear();
    loadSectionWindow(*m, *w);
    activateSectionWindow(*m, *w);
    ASSERT_EQ(m->calcErrorText, "");
    std::map<std::string, std::string> shown;
    for (const auto& u : ui.updates())
      if (u.window == w->window && u.prop == Prop::Text) shown[u.control] = u.text;
    ui.clear();
    showProfileData(*m);
    int compared = 0;
    for (const auto& u : ui.updates()) {
      if (u.window != w->window || u.prop != Prop::Text) continue;
      ++compared;
      EXPECT_EQ(shown[u.control], u.text) << u.control;
    }
    EXPECT_GE(compared, 8);
  }
}

using test::kPartsButtons;
using test::kPartsForming;
using test::kPartsOptions;
using test::kPartsPopup;
using test::kPartsWelds;
using test::kPartsWindow;

class SectionWindowParts : public ::testing::Test {
 protected:
  bool recalculated() const { return m->calcError == 0; }
  test::RecordingUi ui;
  std::unique_ptr<Model> m = test::startedModel(&ui);
};

TEST(SectionWindowDescriptions, DeclaredControlsOfEveryPart) {
  const std::vector<std::string> expected = {
      "pic1",   "figscale",       "fr2",     "pic2",       "Command1",       "istb",
      "ista",   "cbo",            "str",     "fr3",        "fr4",            "osectionclass2",
      "ovrzd",  "osectionclass1", "Frame4",  "oweld0",     "oweld1",         "optcold",
      "opthot", "cbuttbucklingy", "Picture", "LblWarning", "Label3",         "picbox",
      "tooltip"};
  EXPECT_EQ(declaredControls(kPartsWindow), expected);
}

// p31's proportions: height 1.13 (fr3 + pic1), fr3 and fr4 side by side at
// 1.03 pic1: width (3405 + 6500) x 1.04 = 10 301.2, height (1500 + 3420) x
// 1.13 = 5559.6; at W = 10 300, H = 5560: fr3 at 103 (0.01 W), 0.97 W / 2
// = 4995.5 wide; fr4 at 0.51 W = 5253, 0.95 W / 2 = 4892.5 wide; both at
// 1.03 x 3420 = 3522.6. A single frame (no fr4) counts fr3 alone.
TEST(SectionWindowDescriptions, SideBySideAndSingleFrames) {
  const TwipSize s = sizeAfterLoad(kPartsWindow);
  EXPECT_NEAR(s.width, 10301.2, 1e-9);
  EXPECT_NEAR(s.height, 5559.6, 1e-9);
  const SectionWindowLayout l = layoutSectionWindow(kPartsWindow, 10300, 5560);
  EXPECT_NEAR(l.fr3.left, 103, 1e-9);
  EXPECT_NEAR(l.fr3.top, 3522.6, 1e-9);
  EXPECT_NEAR(l.fr3.width, 4995.5, 1e-9);
  EXPECT_NEAR(l.fr4.left, 5253, 1e-9);
  EXPECT_NEAR(l.fr4.top, 3522.6, 1e-9);
  EXPECT_NEAR(l.fr4.width, 4892.5, 1e-9);
  EXPECT_NEAR(l.fr4.height, 1800, 1e-9);

  SectionWindowDescription single = kPartsWindow;
  single.layout = FrameLayout::Stacked;
  single.capacity = {};
  single.heightFactor = 1.12;
  EXPECT_NEAR(sizeAfterLoad(single).height, (1500 + 3420) * 1.12, 1e-9);
}

// picbox of 3000 x 2000 in a window of 9000 x 8000: left (9000 - 3000) / 2
// = 3000, top 0.55 x 8000 - 0.55 x 2000 = 3300. The tip of width 600 over
// a label at (100, 200) 300 x 240, pointer at (0, 0): left 100 + 10 - 300 =
// -190, top 200 + 240 + 15 = 455.
TEST(SectionWindowDescriptions, PopupPictureAndHoverTipPlaces) {
  const TwipRect r = popupPictureRect(kPartsPopup, 9000, 8000);
  EXPECT_NEAR(r.left, 3000, 1e-9);
  EXPECT_NEAR(r.top, 3300, 1e-9);
  EXPECT_NEAR(r.width, 3000, 1e-9);
  const TwipPoint p = hoverTipPosition({100, 200, 300, 240}, 0, 0, 600);
  EXPECT_NEAR(p.left, -190, 1e-9);
  EXPECT_NEAR(p.top, 455, 1e-9);
}

TEST_F(SectionWindowParts, AnOptionStoresItsValueRecalculatesAndRefreshesWhereItSays) {
  m->sectionType = section::HEA;
  m->calcError = kTrue;
  chooseOption(*m, kPartsOptions[0], kPartsWelds[1]);
  EXPECT_EQ(m->boxWeldOption, 1);
  EXPECT_TRUE(recalculated());
  m->calcError = kTrue;
  chooseOption(*m, kPartsOptions[1], kPartsForming[0]);
  EXPECT_EQ(m->tubeForming, 0);
  EXPECT_TRUE(recalculated());

  m->boxWeldOption = 0;
  m->tubeForming = 7;  // no button of the group: none checked
  const ControlUpdates u = optionStates(*m, kPartsWindow);
  ASSERT_EQ(u.size(), 4u);
  const std::pair<const char*, int> expected[] = {
      {"oweld0", 1}, {"oweld1", 0}, {"optcold", 0}, {"opthot", 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(u[i].control, expected[i].first);
    EXPECT_EQ(u[i].prop, Prop::Checked);
    EXPECT_EQ(u[i].number, expected[i].second) << u[i].control;
  }
}

// A window without a button of its own paints none; its activation step
// runs before the family becomes the section, its OK step on OK.
TEST_F(SectionWindowParts, ActivationOkButtonsAndAWindowWithoutButton) {
  m->sectionType = section::IPE;
  m->figureNotToScale = 0;
  m->calcError = kTrue;
  activateSectionWindow(*m, kPartsWindow);
  EXPECT_EQ(m->sectionType, section::HEA);
  EXPECT_EQ(m->figureNotToScale, 1);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(ui.text("ptest", "figscale"), "Figure not to scale");
  unloadSectionWindow(*m, kPartsWindow);
  // No section button of the main window changed its colour.
  for (const auto& u : ui.updates()) {
    if (u.window == "membrix" && u.prop == Prop::BackColor) {
      EXPECT_FALSE(u.control.size() > 2 && u.control[0] == 'p' && u.control.back() == 'i')
          << u.control;
    }
  }

  test::gPartsTurns = 0;
  pressSectionButton(*m, kPartsButtons[0]);
  pressSectionButton(*m, kPartsButtons[1]);  // the pop-up picture: the window's own
  EXPECT_EQ(test::gPartsTurns, 1);
  confirmSectionWindow(*m, kPartsWindow);
  EXPECT_EQ(m->rowHEB, 7);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
