#include "main/main_menus.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "main/main_refresh.h"
#include "model/model.h"
#include "reports/print_commands.h"
#include "run/recalculate.h"
#include "run/section_dispatch.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Records which print command ran, in order.
class RecordingPrint : public PrintCommands {
 public:
  void printPropReport(Model&) override { calls.push_back("prop"); }
  void printStabReport(Model&) override { calls.push_back("stab"); }
  void printVortexReport(Model&) override { calls.push_back("vortex"); }
  void calcVortexValues(Model&) override { calls.push_back("vortex values"); }
  std::vector<std::string> calls;
};

class MainMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    recalculate(*m_);  // as the start-up leaves it: no failed run
    ui_.clear();
    ui_.shown.clear();
  }
  test::RecordingUi ui_;
  RecordingPrint print_;
  std::unique_ptr<Model> m_;
};

// Every caption by its item, as the menus show them (blanks included).
void collect(const MenuEntry& e, std::map<std::string, std::string>& out) {
  out[e.name] = e.caption;
  for (const auto& i : e.items) collect(i, out);
}

TEST(MainMenus, CaptionsAndOrderOfTheMenuBar) {
  const auto bar = menuBarAfterFile();
  std::vector<std::string> names, captions;
  for (const auto& e : bar) names.push_back(e.name), captions.push_back(e.caption);
  EXPECT_EQ(names, (std::vector<std::string>{"mnusetup", "mnustiff", "mnuload1",
                                             "mnuendforces", "mnuprint", "mnuhelp"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"&Setup", "&Profiles", "&Loading",
                                                "&Endforces", "P&rint", "&Help"}));
  // Setup, Loading and Endforces are commands of the bar.
  EXPECT_TRUE(bar[0].items.empty());
  EXPECT_TRUE(bar[2].items.empty());
  EXPECT_TRUE(bar[3].items.empty());

  std::map<std::string, std::string> all;
  for (const auto& e : bar) collect(e, all);
  for (const auto& e : filePrintItems()) collect(e, all);
  const std::map<std::string, std::string> expected = {
      {"mnuprint00", "Print - Section &Property and Capacity"},
      {"mnuprint11", "Print  - Section and Stability Control"},
      {"mnuprint22", "Print  - Vortex shedding"},
      {"mnuprint0", "Section &Property and Capacity"},
      {"mnuprint1", "&Section and Stability Control"},
      {"mnuprint2", "&Vortex shedding"},
      {"mnuUpdate", "Update Information"},
      {"mnuTheory", "Theory Manual"},
      {"line", "-"},
      {"mnuabout", "&About Membrix - EC3"},
      {"mnup100", "British profiles"},
      {"mnup23", "Box "},
      {"mnuplateLweld", "Plate +  L weld"},
      {"mnup24", "HSQ - Symmetric flange "},
      {"mnup41", "&General Profile "},
      {"mnup31", "&Tube"},
      {"mnuU", "U"},
  };
  for (const auto& [name, caption] : expected) EXPECT_EQ(all[name], caption) << name;
}

TEST(MainMenus, TheProfilesMenuListsTheFamiliesInGroups) {
  const MenuEntry menu = profilesMenu();
  EXPECT_EQ(menu.name, "mnustiff");
  std::vector<std::string> order;
  for (const auto& e : menu.items) order.push_back(e.name);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "mnup01", "mnup02", "mnup03", "mnup04", "mnup15", "mnup05", "mnup16",
                       "mnup06", "mnup07", "mnup08", "mnup09", "mnup10", "mnup11", "mnuwelded",
                       "mnup21", "mnup22", "mnu26", "mnup23", "mnup27", "mnup24", "mnup25",
                       "mnuplate", "mnuplateTg", "mnuplateLr", "mnuplateLweld", "mnuplateBf",
                       "mnuplateFb", "mnuOther", "mnup31", "mnup28", "mnup41", "mnubrtish",
                       "mnup100"}));
  for (const char* separator : {"mnuwelded", "mnuplate", "mnuOther", "mnubrtish"})
    EXPECT_TRUE(std::any_of(menu.items.begin(), menu.items.end(), [&](const MenuEntry& e) {
      return e.name == separator && e.isSeparator();
    })) << separator;
  const MenuEntry& british = menu.items.back();
  ASSERT_EQ(british.items.size(), 3u);
  EXPECT_EQ(british.items[0].name, "mnuU");
  EXPECT_EQ(british.items[1].caption, "J");
  EXPECT_EQ(british.items[2].caption, "C");
}

// Each family has one button on the tab strip, on the tab the main window
// brings to the front for it after a calculation.
TEST(MainMenus, EveryFamilyHasOneButtonOnItsTab) {
  std::multiset<std::string> buttons;
  const auto& tabs = sectionTabs();
  ASSERT_EQ(tabs.size(), 5u);
  EXPECT_STREQ(tabs[0].caption, "Rolled");
  EXPECT_STREQ(tabs[2].caption, "Stiff Plate");
  for (std::size_t t = 0; t < tabs.size(); ++t)
    for (const auto& row : tabs[t].rows)
      for (const char* b : row) {
        buttons.insert(b);
        const SectionFamilyChoice* f = findSectionFamily(b);
        ASSERT_NE(f, nullptr) << b;
        EXPECT_EQ(profileTab(f->code), static_cast<int>(t)) << b;
      }
  EXPECT_EQ(buttons.size(), sectionFamilyChoices().size());
  for (const auto& f : sectionFamilyChoices()) EXPECT_EQ(buttons.count(f.button), 1u) << f.button;
  EXPECT_EQ(tabs[2].rows[0][3], std::string("Command2"));
}

TEST_F(MainMenusTest, AMenuItemAndItsButtonChooseTheFamilyAndShowItsWindow) {
  for (const SectionFamilyChoice& f : sectionFamilyChoices()) {
    if (!sectionFamilyAvailable(f.code)) continue;
    for (const char* control : {f.item, f.button}) {
      ui_.shown.clear();
      m_->sectionType = 0;
      m_->calcError = kTrue;
      ASSERT_TRUE(runMenuCommand(*m_, control, print_)) << control;
      EXPECT_EQ(m_->sectionType, f.code) << control;
      EXPECT_EQ(ui_.shown, std::vector<std::string>{f.window}) << control;
      EXPECT_EQ(m_->calcError, kTrue) << "nothing recalculated: " << control;
    }
  }
  EXPECT_EQ(findSectionFamily("mnuplateBf")->code, 54);
  EXPECT_STREQ(findSectionFamily("Command2")->window, "p54");
}

// The rolled, British and welded double-symmetric I and channel families,
// the tabled hollow sections and the angles have their calculation and
// their window; every family in the table of run/section_dispatch.cpp
// with both joins them.
TEST(SectionFamilies, TheIAndChannelFamiliesAreAvailableAndNoCodeWithoutAWindowIs) {
  for (int16_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 21, 101, 102, 103})
    EXPECT_TRUE(sectionFamilyAvailable(t)) << t;
  for (int16_t t : {0, 12, 55, 104, -1}) EXPECT_FALSE(sectionFamilyAvailable(t)) << t;
}

TEST(SectionFamilies, TheNameIsTheCaptionWithoutAccessKeyAndBlanks) {
  EXPECT_EQ(sectionFamilyName(*findSectionFamily("mnup31")), "Tube");
  EXPECT_EQ(sectionFamilyName(*findSectionFamily("mnup41")), "General Profile");
  EXPECT_EQ(sectionFamilyName(*findSectionFamily("mnup23")), "Box");
  EXPECT_EQ(familyNotAvailableText(*findSectionFamily("mnup10")),
            "The section family \"L-equal\" is not available yet in this version of the "
            "program.");
}

// Every family of the Profiles menu and the tab strip has its calculation
// and its window: its item and its button make it the member's section and
// open its window, with no message.
TEST_F(MainMenusTest, EveryFamilyOfTheMenusIsAvailable) {
  for (const SectionFamilyChoice& f : sectionFamilyChoices()) {
    EXPECT_TRUE(sectionFamilyAvailable(f.code)) << f.item;
    for (const char* control : {f.item, f.button}) {
      ui_.clear();
      ui_.shown.clear();
      m_->sectionType = section::IPE;
      ASSERT_TRUE(runMenuCommand(*m_, control, print_)) << control;
      EXPECT_EQ(m_->sectionType, f.code) << control;
      EXPECT_EQ(ui_.shown, std::vector<std::string>{f.window}) << control;
      EXPECT_TRUE(ui_.messages.empty()) << control;
    }
  }
  // The text a family without them would show.
  EXPECT_EQ(familyNotAvailableText(*findSectionFamily("mnup10")),
            "The section family \"L-equal\" is not available yet in this version of the "
            "program.");
}

TEST_F(MainMenusTest, OnlyTheGeneralProfileTurnsTheFigureIntoItsPicture) {
  m_->figureNotToScale = 0;
  runMenuCommand(*m_, "mnup04", print_);
  EXPECT_EQ(m_->figureNotToScale, 0);
  runMenuCommand(*m_, "p41i", print_);
  EXPECT_EQ(m_->figureNotToScale, 1);
  runMenuCommand(*m_, "mnup04", print_);
  EXPECT_EQ(m_->figureNotToScale, 1) << "no other family changes it";
}

TEST_F(MainMenusTest, LoadingAndEndforcesSwitchTheLoadMode) {
  m_->supportCase = support::FixedFixed;
  runMenuCommand(*m_, "mnuendforces", print_);
  EXPECT_EQ(m_->loadMode, kLoadModeEndForces);
  EXPECT_EQ(m_->supportCase, support::PinnedPinned) << "end forces on a pinned member";
  EXPECT_EQ(ui_.last("membrix", "frLc", Prop::Visible)->number, 0);
  m_->supportCase = support::FixedFixed;
  runMenuCommand(*m_, "mnuload1", print_);
  EXPECT_EQ(m_->loadMode, kLoadModeMemberLoads);
  EXPECT_EQ(m_->supportCase, support::FixedFixed) << "Loading leaves the support";
  EXPECT_EQ(ui_.last("membrix", "frLc", Prop::Visible)->number, 1);
  EXPECT_EQ(ui_.shown, (std::vector<std::string>{"endforce", "Loading"}));
}

TEST_F(MainMenusTest, SetupAndAboutShowTheirWindows) {
  runMenuCommand(*m_, "mnusetup", print_);
  runMenuCommand(*m_, "mnuabout", print_);
  EXPECT_EQ(ui_.shown, (std::vector<std::string>{"setup", "about"}));
  EXPECT_FALSE(runMenuCommand(*m_, "mnunew", print_)) << "the project commands are not here";
}

TEST_F(MainMenusTest, ThePrintItemsOfBothMenusCallThePrintCommands) {
  m_->sectionType = section::SHS;
  for (const char* item : {"mnuprint0", "mnuprint00", "mnuprint1", "mnuprint11", "mnuprint2",
                           "mnuprint22"})
    runMenuCommand(*m_, item, print_);
  EXPECT_EQ(print_.calls,
            (std::vector<std::string>{"prop", "prop", "stab", "stab", "vortex values", "vortex",
                                      "vortex values", "vortex"}));
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(MainMenusTest, TheVortexReportIsForBoxesAndTubesOnly) {
  for (int16_t t : {5, 10, 1, 200}) {
    ui_.clear();
    m_->sectionType = t;
    vortexReportCommand(*m_, print_);
    ASSERT_EQ(ui_.messages.size(), 1u) << t;
    EXPECT_EQ(ui_.messages[0].text, "Only valid for hollow sections, the double-symmetric welded box and the tube");
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Information);
  }
  ui_.clear();
  m_->sectionType = 0;
  vortexReportCommand(*m_, print_);
  EXPECT_TRUE(ui_.messages.empty()) << "a code that is no family does nothing";
  EXPECT_TRUE(print_.calls.empty());
  for (int16_t t : {6, 7, 8, 9, 23, 31}) {
    m_->sectionType = t;
    vortexReportCommand(*m_, print_);
  }
  EXPECT_EQ(print_.calls.size(), 12u) << "values, then the report, for each";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
