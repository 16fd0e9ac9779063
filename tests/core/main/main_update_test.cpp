#include "main/main_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "checks/settings_in_use.h"
#include "graphics/picture_store.h"
#include "main/main_menus.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "sections/hollow/tube_section.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class MainUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    ui_.clear();
    ui_.closed.clear();  // the start-up's recalculation closes the vortex window
    m_->sectionType = section::HEA;
    m_->supportCase = support::PinnedPinned;
  }
  // The last number written to a property of a main-window control; -99
  // for none.
  double number(const std::string& control, Prop prop) const {
    auto u = ui_.last("membrix", control, prop);
    return u ? u->number : -99;
  }
  std::string picture(const std::string& control) const {
    auto u = ui_.last("membrix", control, Prop::Picture);
    return u ? u->text : "<none>";
  }
  void update() {
    ui_.clear();
    updateMainForm(*m_);
  }
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

TEST_F(MainUpdateTest, DrawsTheMemberSketch) {
  update();
  EXPECT_NE(std::find(ui_.panesAsked.begin(), ui_.panesAsked.end(), "membrix.pic11"),
            ui_.panesAsked.end());
}

TEST_F(MainUpdateTest, ColumnDataOnlyUnderCompressionAndForColumnFamilies) {
  m_->NEd = 0;
  update();
  EXPECT_EQ(number("columnframe", Prop::Visible), 0) << "tension only";
  m_->NEd = 12.5;
  update();
  EXPECT_EQ(number("columnframe", Prop::Visible), 1);
  m_->sectionType = section::BoxNonSym;
  update();
  EXPECT_EQ(number("columnframe", Prop::Visible), 0) << "box with unequal flanges";
}

TEST_F(MainUpdateTest, TheSpringFieldFollowsTheSupportCase) {
  m_->springRestraint = 50;
  m_->supportCase = support::PinnedSpring;
  update();
  EXPECT_EQ(number("ispring", Prop::Visible), 1);
  EXPECT_EQ(ui_.text("membrix", "ispring"), "50");
  m_->supportCase = support::PinnedPinned;
  update();
  EXPECT_EQ(number("ispring", Prop::Visible), 0);
  m_->supportCase = 9;  // no such case: the field stays as it is
  update();
  EXPECT_EQ(number("ispring", Prop::Visible), -99);
}

struct FamilyRow {
  int16_t sectionType;
  int vippingShown;  // ch_vipp visible: 1, 0, or -99 (not written)
  int endSupport;    // cbuttsupport enabled: 1, 0, or -99
};

class FamilyTest : public MainUpdateTest, public ::testing::WithParamInterface<FamilyRow> {};

TEST_P(FamilyTest, ShowsTheInputsTheFamilyHas) {
  const FamilyRow& r = GetParam();
  m_->sectionType = r.sectionType;
  m_->MyMin = -1;  // a plate's stiffener in compression where My hogs
  m_->webStiffeners = 1;
  m_->endPost = 1;
  update();
  EXPECT_EQ(number("ch_vipp", Prop::Visible), r.vippingShown);
  EXPECT_EQ(number("cbuttsupport", Prop::Enabled), r.endSupport);
  // The user's settings stay; a family without the input takes none.
  EXPECT_EQ(m_->webStiffeners, 1);
  EXPECT_EQ(m_->endPost, 1);
  const int16_t taken = r.endSupport == 1 ? 1 : 0;
  EXPECT_EQ(settingsInUse(*m_).webStiffeners, taken);
  EXPECT_EQ(settingsInUse(*m_).endPost, taken);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyTest,
    ::testing::Values(FamilyRow{1, 1, 1}, FamilyRow{5, 1, 0}, FamilyRow{6, 0, 1},
                      FamilyRow{10, 0, 0}, FamilyRow{11, 0, 0}, FamilyRow{16, 1, 0},
                      FamilyRow{22, 1, 1}, FamilyRow{23, 0, 1}, FamilyRow{26, 0, 0},
                      FamilyRow{27, 0, 1}, FamilyRow{28, 1, 0}, FamilyRow{31, 0, 0},
                      FamilyRow{41, 1, 0}, FamilyRow{51, 1, 1}, FamilyRow{56, 1, 1},
                      FamilyRow{101, 1, 1}, FamilyRow{103, 1, 0}, FamilyRow{12, -99, -99}),
    [](const auto& info) { return "type" + std::to_string(info.param.sectionType); });

// A plate with a stiffener offers the check only with the stiffener's tip in
// compression somewhere (a hogging My), and never changes the user's tick.
TEST_F(MainUpdateTest, ThePlatedFamiliesOfferTheCheckOnlyWithTheStiffenerTipInCompression) {
  m_->sectionType = section::PlateFlatbar;
  m_->MyAtMid = 10;  // plate in compression, stiffener in tension
  m_->MyMin = 0;     // everywhere
  m_->useVipping = 1;
  update();
  EXPECT_EQ(m_->useVipping, 1) << "the user's tick stays";
  EXPECT_EQ(settingsInUse(*m_).useVipping, 0);
  EXPECT_EQ(number("ch_vipp", Prop::Visible), 0);
  EXPECT_EQ(number("pic_vipp", Prop::Visible), 0);
  EXPECT_EQ(number("ch_vipp", Prop::Checked), -99) << "the box keeps its state";

  m_->MyMin = -10;  // a hogging end: the tip is compressed there
  update();
  EXPECT_EQ(m_->useVipping, 1);
  EXPECT_EQ(settingsInUse(*m_).useVipping, 1);
  EXPECT_EQ(number("ch_vipp", Prop::Visible), 1);
  EXPECT_EQ(number("ch_vipp", Prop::Checked), 1);
  EXPECT_EQ(number("pic_vipp", Prop::Visible), 1);
  EXPECT_EQ(number("zaa", Prop::Visible), 0);
  EXPECT_EQ(number("pic_loadlevel", Prop::Visible), 0);

  m_->useVipping = 0;  // the user cleared it
  update();
  EXPECT_EQ(m_->useVipping, 0);
  EXPECT_EQ(settingsInUse(*m_).useVipping, 0);
  EXPECT_EQ(number("ch_vipp", Prop::Visible), 1);
  EXPECT_EQ(number("ch_vipp", Prop::Checked), 0);
  EXPECT_EQ(number("pic_vipp", Prop::Visible), 0);
}

TEST_F(MainUpdateTest, TheLoadLevelTextOnlyWithoutRestraintsAtLevel4) {
  m_->useVipping = 1;
  m_->loadLevel = 4;
  m_->Za = 150;
  m_->lateralRestraints = 0;
  update();
  EXPECT_EQ(number("ch_vipp", Prop::Checked), 1);
  EXPECT_EQ(number("zaa", Prop::Visible), 1);
  EXPECT_EQ(number("pic_loadlevel", Prop::Visible), 1);
  EXPECT_EQ(ui_.text("membrix", "zaa"), "Za = 150 mm");
  EXPECT_EQ(picture("pic_loadlevel"), "loadl4");

  m_->lateralRestraints = 1;
  update();
  EXPECT_EQ(number("zaa", Prop::Visible), 0);
  EXPECT_EQ(number("pic_loadlevel", Prop::Visible), 0);

  m_->useVipping = 0;
  update();
  EXPECT_EQ(number("pic_vipp", Prop::Visible), 0);
  EXPECT_EQ(number("ch_vipp", Prop::Checked), 0);
}

TEST_F(MainUpdateTest, TheSingleSymmetricIHasItsOwnLoadLevelPictures) {
  m_->sectionType = section::ISingleSym;
  m_->loadLevel = 3;
  update();
  EXPECT_EQ(picture("pic_loadlevel"), "loadl3_22");
  m_->loadLevel = 0;
  update();
  EXPECT_EQ(picture("pic_loadlevel"), "<none>") << "another level leaves the picture";
}

struct PictureRow {
  const char* name;
  int16_t sectionType;
  std::function<void(Model&)> set;
  const char* picture;  // "<none>": the button keeps its picture
};

void PrintTo(const PictureRow& r, std::ostream* os) { *os << r.name; }

class SectionPictureTest : public MainUpdateTest,
                           public ::testing::WithParamInterface<PictureRow> {};

TEST_P(SectionPictureTest, ShowsTheFamilyOnTheSectionButton) {
  const PictureRow& r = GetParam();
  m_->sectionType = r.sectionType;
  if (r.set) r.set(*m_);
  update();
  EXPECT_EQ(picture("cmdpic"), r.picture);
  if (std::string(r.picture) != "<none>") {
    EXPECT_TRUE(storedPictureSize(r.picture).has_value()) << "a picture of the store";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, SectionPictureTest,
    ::testing::Values(
        PictureRow{"HEB", 2, {}, "pic_hea"}, PictureRow{"IPE", 4, {}, "pic_ipe"},
        PictureRow{"CFSHS", 8, {}, "pic_shs"},
        PictureRow{"RHSAsTabulated", 7, [](Model& m) { m.rhsOrientation = 1; }, "pic_rhs"},
        PictureRow{"RHSTurned", 9, [](Model& m) { m.rhsOrientation = 0; }, "pic_rhsw"},
        PictureRow{"ISingleSymEqual", 22,
                   [](Model& m) { m.b1ISingleSym = m.b2ISingleSym = 250; }, "pic_ib"},
        PictureRow{"ISingleSymWideTop", 22,
                   [](Model& m) { m.b1ISingleSym = 300, m.b2ISingleSym = 200; }, "pic_it"},
        PictureRow{"BoxFlush", 23, [](Model& m) { m.aOverhang = 0; }, "pic_box_1"},
        PictureRow{"BoxOverhang", 23, [](Model& m) { m.aOverhang = 20; }, "pic_box"},
        PictureRow{"HSQNoFlangeLoad", 24, [](Model& m) { m.flangeLoadingOption = 1; },
                   "pic_hsq1"},
        PictureRow{"HSQFlangeLoad", 25, [](Model& m) { m.flangeLoadingOption = 0; },
                   "pic_hsq2L"},
        PictureRow{"PlateTrapezoid", 55, {}, "pic_55s"},
        PictureRow{"UC", 101, [](Model& m) { m.britishIProfileType = 2; }, "pic_uc"},
        PictureRow{"UBP", 101, [](Model& m) { m.britishIProfileType = 3; }, "pic_ubp"},
        PictureRow{"UBUnknown", 101, [](Model& m) { m.britishIProfileType = 4; }, "<none>"},
        PictureRow{"CH", 103, [](Model& m) { m.britishChannelProfileType = 2; }, "pic_ch"},
        PictureRow{"NoFamily", 12, {}, "<none>"}));

TEST_F(MainUpdateTest, TheGeneralProfileShowsAWeldedIAndItsDesignation) {
  m_->sectionType = section::General;
  update();
  EXPECT_EQ(picture("cmdpic"), "pic_i");
  EXPECT_EQ(ui_.text("membrix", "obeam"), "General profile");
}

// The main window shows no modal analysis for the spring supports; the
// input is switched off by the run once it has finished (a run that fails
// after this step leaves the input as it was: run/recalculate.cpp).
TEST_F(MainUpdateTest, SpringSupportsShowTheModalAnalysisOff) {
  m_->useModal = 1;
  m_->supportCase = support::SpringSpring;
  update();
  EXPECT_EQ(m_->useModal, 1) << "the input is the run's to change";
  EXPECT_EQ(number("cmd_modresult", Prop::Visible), 0);
  EXPECT_EQ(number("ch_modal", Prop::Checked), 0) << "the box says it is off";
  EXPECT_EQ(ui_.closed, std::vector<std::string>{"Modal_ns"});
  m_->useModal = 1;
  m_->supportCase = support::PinnedPinned;
  ui_.closed.clear();
  update();
  EXPECT_EQ(m_->useModal, 1) << "other cases leave it";
  EXPECT_TRUE(ui_.closed.empty());
}

// A run that fails shows no results, but the main window still stands
// under the family the member now holds: an HEA with lateral-torsional
// buckling ticked becomes a tube the program does not design (500 x 2,
// class 4): the run fails, and the tab, the section button's picture and
// the lateral-torsional input are the tube's, not the HEA's.
TEST_F(MainUpdateTest, AFailedRunStillShowsTheFamilyOfTheMember) {
  m_->useVipping = 1;
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, "");
  ASSERT_EQ(picture("cmdpic"), "pic_hea");
  m_->sectionType = section::Tube;
  m_->dTube = 500, m_->tTube = 2;
  ui_.clear();
  recalculate(*m_);
  ASSERT_NE(m_->calcErrorText, "");
  EXPECT_EQ(m_->sectionType, section::Tube) << "the input stays";
  EXPECT_EQ(number("ProfTab", Prop::Selected), 3) << "the tab of the other sections";
  EXPECT_EQ(picture("cmdpic"), "pic_tube");
  EXPECT_EQ(number("ch_vipp", Prop::Visible), 0) << "a tube does not buckle laterally";
  EXPECT_EQ(number("pic_vipp", Prop::Visible), 0);
}

// A run that fails has no results, and the main window and the end-support
// window show none of the run before: an HEA 300 with web stiffeners
// calculates (curves b / c of Table 6.2, its shear resistances), then the
// axial load exceeds the member's resistance at 40 m and the run ends. The
// curve letters and the shear resistances go; the input (the web
// stiffener's spacing, the enabled end-support button) stays.
TEST_F(MainUpdateTest, AFailedRunShowsNoCurveInUseNorShearResistance) {
  m_->webStiffeners = 1;
  m_->aStiffener = 1500;
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, "");
  ASSERT_EQ(ui_.text("membrix", "obcy"), "b");
  ASSERT_EQ(ui_.text("membrix", "obcz"), "c");
  ASSERT_NE(ui_.text("endstiff", "ovrzd"), "");
  m_->interactionMethod = 1;
  m_->L = 40;
  ui_.clear();
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, kAxialLoadErrorText);
  EXPECT_EQ(ui_.text("membrix", "obcy"), "");
  EXPECT_EQ(ui_.text("membrix", "obcz"), "");
  EXPECT_EQ(ui_.text("endstiff", "ovrzd"), "");
  EXPECT_EQ(ui_.text("endstiff", "ovbrzd"), "");
  EXPECT_EQ(ui_.text("membrix", "ia"), "c/c=1500 mm");
  EXPECT_EQ(number("cbuttsupport", Prop::Enabled), 1);
}

// The column data of a run that fails follow its input, not the member
// before: an end-force member without axial force hides them; the tube
// 300 x 3 (class 4, refused) with the new project's axial load of 100 kN
// (compression) shows them, as it does after any other member; without
// an axial load, or with a tensile one only, it does not. The member sketch
// is drawn for its input.
TEST_F(MainUpdateTest, AFailedRunShowsTheColumnDataItsInputCallsFor) {
  m_->loadMode = kLoadModeEndForces;
  m_->NEndforce = 0;
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, "");
  ASSERT_EQ(number("columnframe", Prop::Visible), 0);

  m_->loadMode = kLoadModeMemberLoads;
  ASSERT_EQ(m_->loadNValue[1], 100) << "the new project's axial load";
  m_->sectionType = section::Tube;
  m_->dTube = 300, m_->tTube = 3;
  ui_.clear();
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, kClass4TubeText);
  EXPECT_EQ(number("columnframe", Prop::Visible), 1);
  EXPECT_NE(std::find(ui_.panesAsked.begin(), ui_.panesAsked.end(), "membrix.pic11"),
            ui_.panesAsked.end())
      << "the member sketch";

  for (float N : {0.0f, -100.0f}) {
    m_->loadNValue[1] = N;
    ui_.clear();
    recalculate(*m_);
    ASSERT_EQ(m_->calcErrorText, kClass4TubeText);
    EXPECT_EQ(number("columnframe", Prop::Visible), 0) << "N = " << N;
  }
}

TEST(MainUpdatePictures, EveryTabButtonHasAPictureOfTheStore) {
  for (const auto& f : sectionFamilyChoices()) {
    const std::string pic = tabButtonPicture(f.button);
    EXPECT_TRUE(storedPictureSize(pic).has_value()) << f.button << " " << pic;
  }
  EXPECT_EQ(tabButtonPicture("ifyk"), "");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
