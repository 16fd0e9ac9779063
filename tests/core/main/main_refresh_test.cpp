#include "main/main_refresh.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class MainRefreshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    ui_.clear();
  }
  double number(const std::string& control, Prop prop,
                const std::string& window = "membrix") const {
    auto u = ui_.last(window, control, prop);
    return u ? u->number : -99;
  }
  std::vector<std::string> items(const std::string& control) const {
    auto u = ui_.last("membrix", control, Prop::Items);
    return u ? u->items : std::vector<std::string>{};
  }
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

// The new project: project "Project", identification "Test", S355 (grade 5)
// with fy 355 MPa, L = 5 m, both buckling factors 1.0 (case 2), support
// case 0, member loads, lateral-torsional buckling on, modal analysis off.
TEST_F(MainRefreshTest, ShowsEveryInputOfANewProject) {
  m_->calcError = kTrue;
  showProjectData(*m_);
  EXPECT_EQ(ui_.text("membrix", "iproj"), "Project");
  EXPECT_EQ(ui_.text("membrix", "iident"), "Test");
  EXPECT_EQ(ui_.text("membrix", "ifyk"), "355");
  EXPECT_EQ(ui_.text("membrix", "il"), "5.000");
  EXPECT_EQ(ui_.text("membrix", "ibly"), "1.00");
  EXPECT_EQ(ui_.text("membrix", "iblz"), "1.00");
  EXPECT_EQ(ui_.text("membrix", "membrix"), "Membrix EC3: New File");

  auto grades = items("cbofyk");
  ASSERT_EQ(grades.size(), 31u);
  EXPECT_EQ(grades.front(), "S235 (EN 10025-2)");
  EXPECT_EQ(grades.back(), "User defined");
  EXPECT_EQ(number("cbofyk", Prop::Selected), 5);
  EXPECT_EQ(number("ifyk", Prop::Enabled), 0);

  EXPECT_EQ(items("CboLoadComb"),
            (std::vector<std::string>{"EN 1990 Eq 6.10", "EN 1990 Eq 6.10a",
                                      "EN 1990 Eq 6.10b", "EN 1990 Eq 6.10a/b",
                                      "ULS/SLS", "Basic loads"}));
  EXPECT_EQ(number("CboLoadComb", Prop::Selected), m_->combinationRule);
  const std::vector<std::string> curves{"Auto", "a0", "a", "b", "c", "d"};
  EXPECT_EQ(items("cbobcy"), curves);
  EXPECT_EQ(items("cbobcz"), curves);
  EXPECT_EQ(number("cbobcy", Prop::Selected), 0);

  EXPECT_EQ(number("cbutt0", Prop::Checked), 1);
  EXPECT_EQ(number("ch_vipp", Prop::Checked), 1);
  EXPECT_EQ(number("ch_modal", Prop::Checked), 0);
  EXPECT_EQ(number("cmd_modresult", Prop::Visible), 0);
  EXPECT_EQ(number("frLc", Prop::Visible), 1);
  EXPECT_EQ(number("CheckSLS", Prop::Checked), m_->deflectionControl == kTrue ? 1 : 0);
  EXPECT_EQ(ui_.last("membrix", "cbuttbucklingy", Prop::Picture)->text, "bucklingy2");
  EXPECT_EQ(m_->calcError, 0) << "the refresh recalculates";
}

TEST_F(MainRefreshTest, FollowsTheStateOfTheProject) {
  m_->loadMode = kLoadModeEndForces;
  m_->steelGrade = m_->materialLastIndex;
  m_->fy = 95;
  m_->supportCase = support::Cantilever;
  m_->useModal = 1;
  m_->deflectionControl = kTrue;
  m_->useVipping = 0;
  m_->bucklingCurveY = "b";
  m_->bucklingCurveZ = "c";
  showProjectData(*m_);
  EXPECT_EQ(number("frLc", Prop::Visible), 0);
  EXPECT_EQ(number("ifyk", Prop::Enabled), 1);
  EXPECT_EQ(ui_.text("membrix", "ifyk"), "095");
  EXPECT_EQ(number("cbutt4", Prop::Checked), 1);
  EXPECT_EQ(number("cbutt0", Prop::Checked), -99);
  EXPECT_EQ(number("ch_modal", Prop::Checked), 1);
  EXPECT_EQ(number("cmd_modresult", Prop::Visible), 1);
  EXPECT_EQ(number("CheckSLS", Prop::Checked), 1);
  EXPECT_EQ(number("ch_vipp", Prop::Checked), 0);
  EXPECT_EQ(ui_.text("membrix", "obcy"), "b");
  EXPECT_EQ(ui_.text("membrix", "obcz"), "c");
}

TEST_F(MainRefreshTest, ASupportCaseOutsideTheListSelectsNoButton) {
  m_->supportCase = 6;
  auto u = projectDataUpdates(*m_);
  for (int i = 0; i <= 5; ++i)
    for (const auto& x : u) EXPECT_NE(x.control, "cbutt" + std::to_string(i));
}

struct PictureCase {
  const char* name;
  float factor;
  int16_t bucklingCase;
  const char* picture;
};

std::ostream& operator<<(std::ostream& os, const PictureCase& c) { return os << c.name; }

class BucklingPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(BucklingPictureTest, FollowsTheFactorExceptForCase5) {
  const auto& c = GetParam();
  EXPECT_EQ(bucklingPicture(c.factor, c.bucklingCase), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BucklingPictureTest,
    ::testing::Values(PictureCase{"Cantilever", 2.0f, 1, "bucklingy1"},
                      PictureCase{"Typed2", 2.0f, 6, "bucklingy1"},  // case 1's picture
                      PictureCase{"Pinned", 1.0f, 2, "bucklingy2"},
                      PictureCase{"FixedPinned", 0.7f, 3, "bucklingy3"},
                      PictureCase{"Fixed", 0.5f, 4, "bucklingy4"},
                      PictureCase{"Held", 0.001f, 5, "bucklingy5"},
                      PictureCase{"HeldWithFactor2", 2.0f, 5, "bucklingy5"},
                      PictureCase{"Typed1p35", 1.35f, 6, "bucklingy6"},
                      PictureCase{"TypedNearly0p7", 0.70001f, 6, "bucklingy6"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TabCase {
  int16_t sectionType;
  int tab;
};

std::ostream& operator<<(std::ostream& os, const TabCase& c) {
  return os << "type " << c.sectionType << ", tab " << c.tab;
}

class ProfileTabTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(ProfileTabTest, HoldsTheFamily) {
  EXPECT_EQ(profileTab(GetParam().sectionType), GetParam().tab);
}

INSTANTIATE_TEST_SUITE_P(
    Families, ProfileTabTest,
    ::testing::Values(TabCase{1, 0}, TabCase{16, 0}, TabCase{20, 0},
                      TabCase{21, 1}, TabCase{27, 1}, TabCase{28, 3},
                      TabCase{41, 3}, TabCase{50, 3}, TabCase{51, 2},
                      TabCase{56, 2}, TabCase{59, 2}, TabCase{60, 4},
                      TabCase{101, 4}, TabCase{103, 4}),
    [](const auto& info) { return "Type" + std::to_string(info.param.sectionType); });

TEST_F(MainRefreshTest, ShowMemberDataShowsStiffenersAndTheirSpacingAsGiven) {
  m_->webStiffeners = 1;
  m_->aStiffener = 8000;
  m_->L = 5;
  m_->VplzRd = 512.34f;
  m_->VczRd = 5.16f;
  m_->endPost = 1;
  m_->kLT = 0.7f;
  m_->loadLevel = 2;
  m_->sectionType = section::Box;
  showMemberData(*m_);
  EXPECT_EQ(ui_.text("endstiff", "iweba"), "8000");
  EXPECT_EQ(ui_.text("membrix", "ia"), "c/c=8000 mm");
  EXPECT_EQ(ui_.text("membrix", "a_text"), "Web stiffener");
  EXPECT_EQ(ui_.text("endstiff", "ovrzd"), "Vpl,z,Rd = 512.3 kN (Plastic capacity)");
  EXPECT_EQ(ui_.text("endstiff", "ovbrzd"), "Vb,z,Rd = 05.2 kN (Actual capacity)");
  EXPECT_EQ(number("oendstiff1", Prop::Checked, "endstiff"), 1);
  EXPECT_EQ(ui_.text("membrix", "ik"), "k = 0.70");
  EXPECT_EQ(ui_.text("membrix", "zaa"), "");
  EXPECT_EQ(ui_.last("membrix", "pic_loadlevel", Prop::Picture)->text, "loadl2");
  EXPECT_EQ(number("ProfTab", Prop::Selected), 1);
  // The window shows the spacing as given and leaves the input alone: the
  // recalculation that finishes cuts it to the member length
  // (Recalculate.AFinishedRunCutsTheStiffenerSpacingToTheMember).
  EXPECT_FLOAT_EQ(m_->aStiffener, 8000.0f);
}

// The main window shows what the family takes; the end-support window, which
// edits them, the user's settings. The general profile has no end-support
// input and takes the load level as the I sections do.
TEST_F(MainRefreshTest, ShowMemberDataShowsWhatTheFamilyTakes) {
  m_->webStiffeners = 1;
  m_->endPost = 1;
  m_->loadLevel = 4;
  m_->Za = 150;
  m_->sectionType = section::General;
  showMemberData(*m_);
  EXPECT_EQ(ui_.text("membrix", "ia"), " ");
  EXPECT_EQ(ui_.text("membrix", "a_text"), " ");
  EXPECT_EQ(ui_.text("membrix", "zaa"), "Za = 150 mm");
  EXPECT_EQ(ui_.last("membrix", "pic_loadlevel", Prop::Picture)->text, "loadl4");
  EXPECT_EQ(number("oendstiff1", Prop::Checked, "endstiff"), 1);
  EXPECT_EQ(m_->webStiffeners, 1);
  EXPECT_EQ(m_->loadLevel, 4);
}

TEST_F(MainRefreshTest, ShowMemberDataWithoutStiffenersAndWithLoadLevelZa) {
  m_->webStiffeners = 0;
  m_->endPost = 0;
  m_->loadLevel = 4;
  m_->Za = 150;
  showMemberData(*m_);
  EXPECT_EQ(ui_.text("membrix", "ia"), " ");
  EXPECT_EQ(ui_.text("membrix", "a_text"), " ");
  EXPECT_EQ(number("oendstiff0", Prop::Checked, "endstiff"), 1);
  EXPECT_EQ(ui_.text("membrix", "zaa"), "Za = 150 mm");
  EXPECT_EQ(ui_.last("membrix", "pic_loadlevel", Prop::Picture)->text, "loadl4");
}

// The single-symmetric welded I shows its load level on its own section,
// with the narrower top flange.
TEST_F(MainRefreshTest, TheSingleSymmetricIShowsItsOwnLoadLevelPicture) {
  m_->sectionType = section::ISingleSym;
  m_->loadLevel = 3;
  showMemberData(*m_);
  EXPECT_EQ(ui_.last("membrix", "pic_loadlevel", Prop::Picture)->text, "loadl3_22");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
