#include "main/main_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/canvas.h"
#include "model/model.h"
#include "support/fixtures.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class MainButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    ui_.surface = &pane_;
    ui_.clear();
  }
  double number(const std::string& control, Prop prop) const {
    auto u = ui_.last("membrix", control, prop);
    return u ? u->number : -99;
  }
  std::string picture(const std::string& control) const {
    auto u = ui_.last("membrix", control, Prop::Picture);
    return u ? u->text : "<none>";
  }
  // Every picture a control was given, in order (the button's own step
  // comes before the refresh of the recalculation).
  std::vector<std::string> pictures(const std::string& control) const {
    std::vector<std::string> out;
    for (const ControlUpdate& u : ui_.updates())
      if (u.window == "membrix" && u.control == control && u.prop == Prop::Picture)
        out.push_back(u.text);
    return out;
  }
  bool asked(const std::string& pane) const {
    return std::count(ui_.panesAsked.begin(), ui_.panesAsked.end(), pane) > 0;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& msg : ui_.messages) out.push_back(msg.text);
    return out;
  }

  test::RecordingUi ui_;
  test::RecordingSurface pane_{300, 120};
  std::unique_ptr<Model> m_;
};

// --- support cases ----------------------------------------------------------------

struct SupportCaseRow {
  int16_t supportCase;
  bool spring;            // the spring field is shown
  int16_t bucklingCase;   // default case of both axes
  float factor;
  const char* factorText;
  bool checksLoads;
};

void PrintTo(const SupportCaseRow& r, std::ostream* os) { *os << "case " << r.supportCase; }

class SupportCaseTest : public MainButtonsTest,
                        public ::testing::WithParamInterface<SupportCaseRow> {};

TEST_P(SupportCaseTest, StoresTheCaseFollowsItsBucklingCasesAndRecalculates) {
  const SupportCaseRow& r = GetParam();
  // Both axes hold the pictured case 2; a characteristic point beyond the
  // member shows whether the loads were checked.
  m_->bucklingCaseY = m_->bucklingCaseZ = 2;
  m_->bucklingLengthFactorY = m_->bucklingLengthFactorZ = 1.0f;
  m_->charPointX[1] = m_->L + 2;
  m_->calcError = kTrue;  // a recalculation clears it first

  chooseSupportCase(*m_, r.supportCase);

  EXPECT_EQ(m_->supportCase, r.supportCase);
  EXPECT_EQ(m_->calcError, 0) << "recalculated";
  EXPECT_EQ(number("ispring", Prop::Visible), r.spring ? 1 : 0);
  EXPECT_TRUE(asked("membrix.pic11")) << "the member sketch is drawn again";
  for (auto [caseOf, factorOf, field, button, pictures] :
       {std::tuple{m_->bucklingCaseY, m_->bucklingLengthFactorY, "ibly", "cbuttbucklingy",
                   "bucklingy"},
        std::tuple{m_->bucklingCaseZ, m_->bucklingLengthFactorZ, "iblz", "cbuttbucklingz",
                   "bucklingz"}}) {
    EXPECT_EQ(caseOf, r.bucklingCase) << field;
    EXPECT_FLOAT_EQ(factorOf, r.factor) << field;
    EXPECT_EQ(ui_.text("membrix", field), r.factorText);
    // The button's own step takes the picture of the axis's window; the
    // refresh after the calculation shows the same case from the factor.
    const auto given = this->pictures(button);
    ASSERT_FALSE(given.empty()) << button;
    EXPECT_EQ(given.front(), pictures + std::to_string(r.bucklingCase));
    EXPECT_EQ(given.back(), "bucklingy" + std::to_string(r.bucklingCase));
  }
  EXPECT_EQ(m_->charPointX[1] == m_->L, r.checksLoads) << "load check";
  const bool closedModal =
      std::count(ui_.closed.begin(), ui_.closed.end(), std::string("Modal_ns")) > 0;
  EXPECT_EQ(closedModal, r.spring) << "no modal results for spring supports";
}

INSTANTIATE_TEST_SUITE_P(Cases, SupportCaseTest,
                         ::testing::Values(SupportCaseRow{0, false, 2, 1.0f, "1.00", true},
                                           SupportCaseRow{1, false, 3, 0.7f, "0.70", true},
                                           SupportCaseRow{2, false, 4, 0.5f, "0.50", true},
                                           SupportCaseRow{3, true, 2, 1.0f, "1.00", true},
                                           SupportCaseRow{4, false, 1, 2.0f, "2.00", false},
                                           SupportCaseRow{5, true, 2, 1.0f, "1.00", true}));

TEST_F(MainButtonsTest, ATypedFactorAndNoBucklingStayWithTheirCases) {
  m_->bucklingCaseY = 6;
  m_->bucklingLengthFactorY = 1.35f;
  m_->bucklingCaseZ = 5;
  m_->bucklingLengthFactorZ = 0.001f;
  chooseSupportCase(*m_, support::FixedFixed);
  EXPECT_EQ(m_->bucklingCaseY, 6);
  EXPECT_FLOAT_EQ(m_->bucklingLengthFactorY, 1.35f);
  EXPECT_EQ(m_->bucklingCaseZ, 5);
  EXPECT_FLOAT_EQ(m_->bucklingLengthFactorZ, 0.001f);
  // The buttons keep showing the typed factor and "no flexural buckling".
  EXPECT_EQ(pictures("cbuttbucklingy"), std::vector<std::string>{"bucklingy6"});
  EXPECT_EQ(pictures("cbuttbucklingz"), std::vector<std::string>{"bucklingy5"});
}

TEST_F(MainButtonsTest, ASpringSupportEntersItsFieldWithTheStoredPercentage) {
  m_->springRestraint = 50;
  chooseSupportCase(*m_, support::SpringSpring);
  // The text is written before the focus arrives, so that it is selected.
  int text = -1, focus = -1;
  for (int i = 0; i < static_cast<int>(ui_.updates().size()); ++i) {
    const auto& u = ui_.updates()[static_cast<std::size_t>(i)];
    if (u.control != "ispring") continue;
    // The first of each: the update after the calculation writes the
    // text once more.
    if (u.prop == Prop::Text && text < 0) text = i;
    if (u.prop == Prop::Focus && focus < 0) focus = i;
  }
  EXPECT_EQ(ui_.text("membrix", "ispring"), "50");
  ASSERT_GE(text, 0);
  EXPECT_GT(focus, text);
}

TEST_F(MainButtonsTest, ACaseOutsideTheSixChangesNothing) {
  m_->calcError = kTrue;
  chooseSupportCase(*m_, 6);
  EXPECT_EQ(m_->supportCase, 0);
  EXPECT_EQ(m_->calcError, kTrue);
  EXPECT_TRUE(ui_.updates().empty());
}

// --- Enter on the case-5 button ---------------------------------------------------------

struct SpringEnterRow {
  const char* typed;
  int16_t stored;        // springRestraint after (it held 50)
  const char* shown;
  const char* message;   // "" none
};

class SpringEnterTest : public MainButtonsTest,
                        public ::testing::WithParamInterface<SpringEnterRow> {};

TEST_P(SpringEnterTest, TakesAWholePercentageFrom1To99) {
  const SpringEnterRow& r = GetParam();
  m_->springRestraint = 50;
  m_->calcError = kTrue;
  springEnterOnSupportButton(*m_, r.typed);
  EXPECT_EQ(m_->springRestraint, r.stored);
  EXPECT_EQ(ui_.text("membrix", "ispring"), r.shown);
  if (*r.message) {
    ASSERT_EQ(messages(), std::vector<std::string>{r.message});
    EXPECT_EQ(ui_.messages.front().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(ui_.last("membrix", "ispring", Prop::Focus).has_value());
  } else {
    EXPECT_TRUE(ui_.messages.empty());
  }
  EXPECT_EQ(m_->calcError, kTrue) << "no recalculation on Enter";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpringEnterTest,
    ::testing::Values(SpringEnterRow{"75", 75, "75", ""}, SpringEnterRow{"1", 1, "1", ""},
                      SpringEnterRow{"99", 99, "99", ""},
                      // Halves round to the even whole number.
                      SpringEnterRow{"50.5", 50, "50", ""}, SpringEnterRow{"51.5", 52, "52", ""},
                      // Outside 1 to 99: refused, the stored value stays.
                      SpringEnterRow{"0", 50, "50", " 1 < springstiffness 99 "},
                      SpringEnterRow{"100", 50, "50", " 1 < springstiffness 99 "},
                      SpringEnterRow{"abc", 50, "50",
                                     "Input string mismatch \nSupport: Spring restraint (%) = "
                                     "\"abc\" is not a number."},
                      // Beyond a 16-bit number: out of range like 100, not
                      // refused without a word; nothing is stored.
                      SpringEnterRow{"1e6", 50, "50", " 1 < springstiffness 99 "},
                      SpringEnterRow{"-40000", 50, "50", " 1 < springstiffness 99 "},
                      // Beyond single precision: a number out of range too.
                      SpringEnterRow{"1e308", 50, "50", " 1 < springstiffness 99 "}));

// --- options -----------------------------------------------------------------------------

TEST_F(MainButtonsTest, ModalAnalysisIsNotPossibleForSpringSupports) {
  m_->supportCase = support::PinnedPinned;
  setModalAnalysis(*m_, true);
  EXPECT_EQ(m_->useModal, 1);
  EXPECT_EQ(number("cmd_modresult", Prop::Visible), 1);
  EXPECT_TRUE(ui_.messages.empty());

  ui_.clear();
  m_->supportCase = support::PinnedSpring;
  setModalAnalysis(*m_, true);
  EXPECT_EQ(m_->useModal, 0);
  EXPECT_EQ(number("cmd_modresult", Prop::Visible), 0);
  EXPECT_EQ(number("ch_modal", Prop::Checked), 0) << "the box is cleared again";
  ASSERT_EQ(messages(), std::vector<std::string>{" Modal analysis not possible for spring supports "});

  setModalAnalysis(*m_, false);
  EXPECT_EQ(m_->useModal, 0);
}

TEST_F(MainButtonsTest, LateralTorsionalBucklingSetsKltByTheLengthCase) {
  m_->lateralRestraints = 2;
  m_->calcError = kTrue;
  setLateralTorsionalCheck(*m_, false);
  EXPECT_EQ(m_->useVipping, 0);
  EXPECT_EQ(m_->lateralRestraints, 0);
  EXPECT_FLOAT_EQ(m_->kLT, 0.001f);
  EXPECT_EQ(m_->calcError, 0);
  for (auto [lengthCase, kLT] : {std::pair<int16_t, float>{1, 2.0f}, {2, 1.0f}, {3, 0.7f},
                                 {4, 0.5f}}) {
    m_->vippingLengthCase = lengthCase;
    setLateralTorsionalCheck(*m_, true);
    EXPECT_EQ(m_->useVipping, 1);
    EXPECT_FLOAT_EQ(m_->kLT, kLT) << "length case " << lengthCase;
  }
  m_->vippingLengthCase = 7;  // no such case: kLT stays
  setLateralTorsionalCheck(*m_, true);
  EXPECT_FLOAT_EQ(m_->kLT, 0.5f);
}

// Length case 5 is a k typed in a project file, with no option to choose it
// again: the tick keeps it, also after the check was off.
TEST_F(MainButtonsTest, TheTickKeepsATypedK) {
  m_->vippingLengthCase = 5;
  m_->useVipping = 1;
  m_->kLT = 2.0f;
  setLateralTorsionalCheck(*m_, true);  // as the refresh of an opened project ticks it
  EXPECT_FLOAT_EQ(m_->kLT, 2.0f);
  setLateralTorsionalCheck(*m_, false);
  EXPECT_FLOAT_EQ(m_->kLT, 0.001f);
  setLateralTorsionalCheck(*m_, true);
  EXPECT_FLOAT_EQ(m_->kLT, 2.0f) << "the k typed before the check was off";
  // A project whose check was off holds no typed k: 1.0.
  m_->kLTTyped = 0;
  m_->kLT = 0.001f;
  m_->useVipping = 0;
  setLateralTorsionalCheck(*m_, true);
  EXPECT_FLOAT_EQ(m_->kLT, 1.0f);
}

TEST_F(MainButtonsTest, TheDeflectionCheckIsASwitch) {
  m_->calcError = kTrue;
  setDeflectionCheck(*m_, true);
  EXPECT_EQ(m_->deflectionControl, kTrue);
  EXPECT_EQ(m_->calcError, 0);
  setDeflectionCheck(*m_, false);
  EXPECT_EQ(m_->deflectionControl, kFalse);
}

// --- windows -------------------------------------------------------------------------------

TEST_F(MainButtonsTest, EachWindowButtonShowsItsWindow) {
  const std::pair<const char*, const char*> buttons[] = {
      {"cbuttbucklingy", "bucklingy"}, {"cbuttbucklingz", "bucklingz"},
      {"cbuttsupport", "endstiff"},    {"cbuttlateral", "vipping"},
      {"cp", "chpoints"},              {"CmdResult", "detailedresult"},
      {"Picture", "InfoMEMBRIX"}};
  for (auto [button, window] : buttons) {
    ui_.shown.clear();
    clickWindowButton(*m_, button);
    EXPECT_EQ(ui_.shown, std::vector<std::string>{window}) << button;
  }
  ui_.shown.clear();
  clickWindowButton(*m_, "ifyk");
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(MainButtonsTest, ModeShapesRecalculateBeforeTheirWindowOpens) {
  m_->calcError = kTrue;
  showModalResults(*m_);
  EXPECT_EQ(m_->calcError, 0);
  EXPECT_EQ(ui_.shown, std::vector<std::string>{"Modal_ns"});
}

TEST_F(MainButtonsTest, VortexSheddingIsForBoxesAndTubesOnly) {
  for (int16_t t : {6, 7, 8, 9, 23, 31}) {
    ui_.shown.clear();
    m_->sectionType = t;
    showVortexWindow(*m_);
    EXPECT_EQ(ui_.shown, std::vector<std::string>{"frmVortex"}) << t;
  }
  // The box with unequal flanges (27) is a box, but not one the check takes.
  for (int16_t t : {1, 4, 5, 10, 22, 24, 27, 30, 32, 101, 200}) {
    ui_.clear();
    m_->sectionType = t;
    showVortexWindow(*m_);
    ASSERT_EQ(messages(), std::vector<std::string>{"Only valid for hollow sections, the double-symmetric welded box and the tube"}) << t;
    EXPECT_EQ(ui_.messages.front().icon, MessageIcon::Information);
  }
  ui_.clear();
  ui_.shown.clear();
  m_->sectionType = 0;  // no family: nothing at all
  showVortexWindow(*m_);
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(MainButtonsTest, ADiagramPaneOpensTheInputOfTheLoadMode) {
  m_->loadMode = kLoadModeMemberLoads;
  diagramPaneClick(*m_, "PicMy");
  m_->loadMode = kLoadModeEndForces;
  diagramPaneClick(*m_, "PicLoadZ");
  EXPECT_EQ(ui_.shown, (std::vector<std::string>{"Loading", "endforce"}));
}

// The result text and the member sketch are panes of the main window too:
// a click on them opens nothing, in either load mode.
TEST_F(MainButtonsTest, OnlyTheFourDiagramPanesOpenTheInput) {
  for (const int16_t mode : {kLoadModeMemberLoads, kLoadModeEndForces}) {
    m_->loadMode = mode;
    for (const char* pane : {"pic_result", "pic11", ""}) diagramPaneClick(*m_, pane);
  }
  EXPECT_TRUE(ui_.shown.empty());
  for (const char* pane : kDiagramPanes) EXPECT_TRUE(isDiagramPane(pane)) << pane;
  EXPECT_FALSE(isDiagramPane("pic_result"));
}

TEST_F(MainButtonsTest, TheDiagramPanesGetTheirUserScale) {
  scaleDiagramPanes(*m_);
  for (const char* pane : kDiagramPanes) EXPECT_TRUE(asked(std::string("membrix.") + pane));
  // (0, 200) top-left to (100, 0) bottom-right of a 300 x 120 pane.
  EXPECT_DOUBLE_EQ(pane_.canvas().userX(150), 50);
  EXPECT_DOUBLE_EQ(pane_.canvas().userY(0), 200);
  EXPECT_DOUBLE_EQ(pane_.canvas().userY(120), 0);
}

// --- the read-out ---------------------------------------------------------------------

// A read-out at the pane position X and what it shows on a 5 m member whose
// station j holds My = 100 + j, Vz = -j, Mz = 200 + j, Vy = j / 4.
struct ReadoutRow {
  int16_t loadMode;
  const char* pane;
  double X;
  const char* text;  // nullptr: no read-out there
};

void PrintTo(const ReadoutRow& r, std::ostream* os) {
  *os << "mode " << r.loadMode << " " << r.pane << " X = " << r.X;
}

class ReadoutTest : public MainButtonsTest, public ::testing::WithParamInterface<ReadoutRow> {
 protected:
  void SetUp() override {
    MainButtonsTest::SetUp();
    // The stations below as a recalculation that finished leaves them (the
    // one of the new project ran before the settings were read).
    m_->calcErrorText.clear();
    m_->L = 5;
    for (std::size_t j = 0; j <= 50; ++j) {
      m_->resultMy[j] = static_cast<float>(100 + j);  // station j reads 100 + j
      m_->resultVz[j] = -static_cast<float>(j);
      m_->resultMz[j] = static_cast<float>(200 + j);
      m_->resultVy[j] = static_cast<float>(0.25 * j);
    }
  }
};

TEST_P(ReadoutTest, ShowsTheExactPositionAndTheNearestStation) {
  const ReadoutRow& r = GetParam();
  m_->loadMode = r.loadMode;
  const auto text = diagramReadout(*m_, r.pane, r.X);
  if (r.text)
    EXPECT_EQ(text.value_or("<none>"), r.text);
  else
    EXPECT_FALSE(text.has_value()) << *text;
}

constexpr int16_t kEnds = kLoadModeEndForces, kLoads = kLoadModeMemberLoads;

INSTANTIATE_TEST_SUITE_P(
    Panes, ReadoutTest,
    ::testing::Values(
        // End forces: the member from X = 16 to 86 (70 units).
        // X = 51: (51 - 16) / 70 = 0.5, x = 2.5 m, station 25.
        ReadoutRow{kEnds, "PicMy", 51, " x = 2.500 m  My = 125.0 kNm  Vz = -25.0 kN "},
        ReadoutRow{kEnds, "PicMz", 51, " x = 2.500 m  Mz = 225.0 kNm  Vy = 6.3 kN "},
        // X = 19.5: share 0.05, x = 0.25 m, 2.5 stations: the even station 2.
        ReadoutRow{kEnds, "PicMy", 19.5, " x = 0.250 m  My = 102.0 kNm  Vz = -2.0 kN "},
        // X = 33.5: share 0.25, x = 1.25 m, 12.5 stations: the even station 12.
        ReadoutRow{kEnds, "PicMy", 33.5, " x = 1.250 m  My = 112.0 kNm  Vz = -12.0 kN "},
        ReadoutRow{kEnds, "PicMy", 16, nullptr}, ReadoutRow{kEnds, "PicMy", 86, nullptr},
        ReadoutRow{kEnds, "PicMy", 10, nullptr}, ReadoutRow{kEnds, "PicMz", 87, nullptr},
        // Member loads: the member from X = 11 to 91 (80 units).
        // X = 51: (51 - 11) / 80 = 0.5, x = 2.5 m, station 25.
        ReadoutRow{kLoads, "PicMy", 51, " x = 2.500 m  My = 125.0 kNm  Vz = -25.0 kN "},
        // X = 15: share 0.05, x = 0.25 m, 2.5 stations: the even station 2.
        ReadoutRow{kLoads, "PicMy", 15, " x = 0.250 m  My = 102.0 kNm  Vz = -2.0 kN "},
        // X = 21: share 0.125, x = 0.625 m, 6.25 stations: station 6.
        ReadoutRow{kLoads, "PicMz", 21, " x = 0.625 m  Mz = 206.0 kNm  Vy = 1.5 kN "},
        // X = 87, beyond the end-force span: share 0.95, x = 4.75 m, 47.5
        // stations: the even station 48.
        ReadoutRow{kLoads, "PicMy", 87, " x = 4.750 m  My = 148.0 kNm  Vz = -48.0 kN "},
        ReadoutRow{kLoads, "PicMy", 11, nullptr}, ReadoutRow{kLoads, "PicMy", 91, nullptr},
        ReadoutRow{kLoads, "PicMz", 95, nullptr},
        // The load panes read nothing out.
        ReadoutRow{kLoads, "PicLoadZ", 51, nullptr}, ReadoutRow{kEnds, "PicLoadY", 51, nullptr}));

// After a recalculation that failed the panes are empty and the stations
// hold the member calculated before: nothing is read out.
TEST_F(MainButtonsTest, NothingIsReadOutAfterAFailedCalculation) {
  m_->L = 5;
  m_->loadMode = kLoadModeMemberLoads;
  m_->calcErrorText.clear();
  ASSERT_TRUE(diagramReadout(*m_, "PicMy", 51).has_value());
  m_->calcErrorText = " Calculation Error in the member analysis: division by zero ";
  EXPECT_FALSE(diagramReadout(*m_, "PicMy", 51).has_value());
  EXPECT_FALSE(diagramReadout(*m_, "PicMz", 51).has_value());
}

TEST(ReadoutPanes, OnlyTheMomentPanes) {
  EXPECT_TRUE(hasReadout("PicMy"));
  EXPECT_TRUE(hasReadout("PicMz"));
  EXPECT_FALSE(hasReadout("PicLoadZ"));
  EXPECT_FALSE(hasReadout("PicLoadY"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
