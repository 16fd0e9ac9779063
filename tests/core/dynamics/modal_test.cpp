// The modal analysis: the mass from the section and the uniform loads, the
// three frequencies of each support case, the window's texts, and the modal
// step of the recalculation.
#include "dynamics/modal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main/main_buttons.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The member of the worked cases: E = 210000 MPa, Iy = 1.0e7 mm4, L = 5 m,
// g = 50 kg/m, no uniform loads.
//   E Iy 1e-6 = 2.1e6 N m2;  m L^4 = 50 x 625 = 31250 kg m3
//   sqrt(2.1e6 / 31250) = sqrt(67.2) = 8.197561 1/s
class ModalAnalysis : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = std::make_unique<Model>();
    m_->ui = &ui_;
    m_->E = 210000;
    m_->Iy = 1.0e7f;
    m_->L = 5;
    m_->g = 50;
    m_->supportCase = support::PinnedPinned;
    ui_.loadedWindows = {kModalWindow};
  }
  std::string label(const char* control) const { return ui_.text(kModalWindow, control); }

  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

struct FrequencyCase {
  const char* name;
  int16_t supportCase;
  double f1, f2, f3;       // Hz
  const char* mode1Text;   // the label of mode 1
  const char* picture;
};

// f_i = C_i x 8.197561 Hz:
//   case 0: 1.57 -> 12.8702, 6.28 -> 51.4807, 14.1 -> 115.5856
//   case 1: 2.45 -> 20.0840, 7.95 -> 65.1706, 16.6 -> 136.0795
//   case 2: 3.56 -> 29.1833, 9.82 -> 80.5000, 19.2 -> 157.3932
//   case 4: 0.56 ->  4.5906, 3.51 -> 28.7734, 9.82 ->  80.5000
// Periods of mode 1: 1 / 12.8702 = 0.0777, 1 / 20.0840 = 0.0498,
// 1 / 29.1833 = 0.0343, 1 / 4.5906 = 0.2178.
class Frequencies : public ModalAnalysis, public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(Frequencies, AreTheCoefficientsTimesTheRootOfStiffnessOverMassAndLength) {
  const FrequencyCase& c = GetParam();
  m_->supportCase = c.supportCase;
  showModalAnalysis(*m_);
  EXPECT_NEAR(m_->naturalFrequency[1], c.f1, 1e-3);
  EXPECT_NEAR(m_->naturalFrequency[2], c.f2, 1e-3);
  EXPECT_NEAR(m_->naturalFrequency[3], c.f3, 1e-3);
  EXPECT_FLOAT_EQ(m_->modalMass, 50);
  EXPECT_EQ(label("mod1"), c.mode1Text);
  EXPECT_EQ(ui_.last(kModalWindow, "Picture1", Prop::Picture)->text, c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    SupportCases, Frequencies,
    ::testing::Values(
        FrequencyCase{"PinnedPinned", 0, 12.8702, 51.4807, 115.5856, "Mode 1: 12.87 Hz/0.08s",
                      "pictures_modal.pic_modal0"},
        FrequencyCase{"PinnedFixed", 1, 20.0840, 65.1706, 136.0795, "Mode 1: 20.08 Hz/0.05s",
                      "pictures_modal.pic_modal1"},
        FrequencyCase{"FixedFixed", 2, 29.1833, 80.5000, 157.3932, "Mode 1: 29.18 Hz/0.03s",
                      "pictures_modal.pic_modal2"},
        FrequencyCase{"Cantilever", 4, 4.5906, 28.7734, 80.5000, "Mode 1: 4.59 Hz/0.22s",
                      "pictures_modal.pic_modal4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModalAnalysis, TheLabelsOfThePinnedMemberReadAsWorkedOut) {
  // Periods: 1 / 51.4807 = 0.0194, 1 / 115.5856 = 0.0087.
  showModalAnalysis(*m_);
  EXPECT_EQ(label("massa"), "Mass: m = 50 kg/m");
  EXPECT_EQ(label("mod1"), "Mode 1: 12.87 Hz/0.08s");
  EXPECT_EQ(label("mod2"), "Mode 2: 51.48 Hz/0.02s");
  EXPECT_EQ(label("mod3"), "Mode 3: 115.59 Hz/0.01s");
}

TEST_F(ModalAnalysis, AUniformLoadAddsItsMassWhateverItsRow) {
  // 1.0 kN/m: m = 102 x 1.0 + 50 = 152 kg/m;
  //   sqrt(2.1e6 / (152 x 625)) = sqrt(22.10526) = 4.701623 1/s
  //   f1 = 1.57 x 4.701623 = 7.3815 Hz, period 0.1355 s; f2 = 4 f1 (6.28 / 1.57)
  for (int row = 1; row <= 4; ++row) {
    m_->loadQValue = {};
    m_->loadQValue[row] = 1.0f;
    showModalAnalysis(*m_);
    SCOPED_TRACE(row);
    EXPECT_FLOAT_EQ(m_->massFromLoads, 152);
    EXPECT_NEAR(m_->naturalFrequency[1], 7.3815, 1e-3);
    EXPECT_NEAR(m_->naturalFrequency[2], 29.5262, 1e-3);
    EXPECT_EQ(label("massa"), "Mass: m = 152 kg/m");
    EXPECT_EQ(label("mod1"), "Mode 1: 7.38 Hz/0.14s");
  }
}

TEST_F(ModalAnalysis, TheSelfWeightRowAndUpwardLoadsAddNoMass) {
  // Row 0 (the self weight of the member analysis) is replaced by g; the
  // upward -2.0 kN/m is no negative mass:
  //   m = 102 x (1.0 + 0.5) + 50 = 203 kg/m
  m_->loadQValue = {3.0f, 1.0f, -2.0f, 0.5f, 0.0f};
  calcModalMass(*m_);
  EXPECT_FLOAT_EQ(m_->massFromLoads, 203);
}

TEST_F(ModalAnalysis, AnUpwardLoadHeavierThanTheSectionLeavesTheSectionsMass) {
  // Counted as written, -1.0 kN/m would give 50 - 102 = -52 kg/m and the
  // root of a negative number.
  m_->loadQValue[1] = -1.0f;
  showModalAnalysis(*m_);
  EXPECT_FLOAT_EQ(m_->modalMass, 50);
  EXPECT_NEAR(m_->naturalFrequency[1], 12.8702, 1e-3);
}

TEST_F(ModalAnalysis, SpringSupportsComputeNoFrequenciesAndKeepThePicture) {
  showModalAnalysis(*m_);
  m_->supportCase = support::SpringSpring;
  m_->loadQValue[1] = 1.0f;
  ui_.clear();
  showModalAnalysis(*m_);
  EXPECT_FLOAT_EQ(m_->modalMass, 152) << "the mass follows the loads";
  EXPECT_EQ(label("massa"), "Mass: m = 152 kg/m");
  EXPECT_NEAR(m_->naturalFrequency[1], 12.8702, 1e-3) << "the previous case's frequencies";
  EXPECT_EQ(label("mod1"), "Mode 1: 12.87 Hz/0.08s");
  EXPECT_FALSE(ui_.last(kModalWindow, "Picture1", Prop::Picture).has_value());
}

TEST_F(ModalAnalysis, AModeWithoutFrequencyShowsNoPeriod) {
  // A spring case before any frequency was computed: no period of 1 / 0.
  m_->supportCase = support::PinnedSpring;
  showModalAnalysis(*m_);
  EXPECT_EQ(label("mod1"), "Mode 1: -");
  EXPECT_EQ(label("mod3"), "Mode 3: -");
  // A member without mass has no frequencies either.
  m_->supportCase = support::PinnedPinned;
  m_->g = 0;
  showModalAnalysis(*m_);
  EXPECT_EQ(m_->naturalFrequency[1], 0);
  EXPECT_EQ(label("mod2"), "Mode 2: -");
}

TEST(ModalCases, OnlyTheCasesWithClosedFormsHaveCoefficients) {
  for (int16_t c : {0, 1, 2, 4}) EXPECT_NE(modalCase(c), nullptr) << c;
  for (int16_t c : {-1, 3, 5, 6}) EXPECT_EQ(modalCase(c), nullptr) << c;
}

// --- the modal step of the recalculation ----------------------------------------

class ModalRecalculation : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    m_->useModal = 1;
    ui_.loadedWindows = {kModalWindow};
    ui_.clear();
  }
  // How often the modal results window was closed.
  long modalClosings() const {
    return std::count(ui_.closed.begin(), ui_.closed.end(), kModalWindow);
  }

  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

// The new project: HEA 300, Iy = 182.635e6 mm4 and A = 11252.78 mm2 from its
// dimensions, g = 7850 x 11252.78e-6 = 88.34 kg/m; L = 5 m pinned at both
// ends; the permanent uniform load 10 kN/m in row 1.
//   m = 102 x 10 + 88.34 = 1108.34 kg/m
//   E Iy 1e-6 = 210000 x 182.635 = 38353350 N m2;  m L^4 = 692712 kg m3
//   sqrt(38353350 / 692712) = sqrt(55.367) = 7.4409 1/s
//   f1 = 1.57 x 7.4409 = 11.682 Hz, f2 = 46.729 Hz, f3 = 104.92 Hz
TEST_F(ModalRecalculation, RunsAfterTheChecksOnTheMembersLoadsAndSupports) {
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, "");
  EXPECT_NEAR(m_->modalMass, 1108.34, 0.05);
  EXPECT_NEAR(m_->naturalFrequency[1], 11.682, 2e-3);
  EXPECT_NEAR(m_->naturalFrequency[2], 46.729, 5e-3);
  EXPECT_EQ(ui_.text(kModalWindow, "mod1"), "Mode 1: 11.68 Hz/0.09s");
}

// A results window that is not loaded is not written (nor created): it
// runs the recalculation when it is activated.
TEST_F(ModalRecalculation, AWindowNotLoadedIsNotWritten) {
  ui_.loadedWindows.clear();
  recalculate(*m_);
  EXPECT_NEAR(m_->naturalFrequency[1], 11.682, 2e-3);
  for (const ControlUpdate& u : ui_.updates()) EXPECT_NE(u.window, kModalWindow) << u.control;
}

TEST_F(ModalRecalculation, IsNotRunWhileSwitchedOff) {
  m_->useModal = 0;
  recalculate(*m_);
  EXPECT_EQ(m_->naturalFrequency[1], 0);
  EXPECT_EQ(ui_.text(kModalWindow, "massa"), "<none>");
}

TEST_F(ModalRecalculation, ASpringCaseEndsWithoutAFaultAndSwitchesTheAnalysisOff) {
  // No frequency was computed yet: the period of a zero frequency would be a
  // division by zero, and the main window's update would not run.
  m_->supportCase = support::SpringSpring;
  recalculate(*m_);
  EXPECT_EQ(m_->calcErrorText, "");
  EXPECT_EQ(ui_.text(kModalWindow, "mod1"), "Mode 1: -");
  EXPECT_EQ(m_->useModal, 0) << "the main window's update ran";
}

TEST_F(ModalRecalculation, AnUpwardLoadOutweighingTheSectionEndsWithoutAFault) {
  // -20 kN/m upward: counted, 102 x (-20) + 88.34 < 0 and the root of a
  // negative number. The member analysis and the checks take the load as it
  // is; the modal mass is the section's alone: f1 = 1.57 x sqrt(38353350 /
  // (88.34 x 625)) = 1.57 x 26.355 = 41.38 Hz.
  m_->loadQValue[1] = -20;
  recalculate(*m_);
  EXPECT_EQ(m_->calcErrorText, "");
  EXPECT_NEAR(m_->modalMass, 88.34, 0.05);
  EXPECT_NEAR(m_->naturalFrequency[1], 41.38, 0.02);
}

// The results window while it is loaded: switched off, it closes (at once
// from the check box, and after a recalculation that finds the analysis
// off, as after File, New); a failed run empties its mass and modes, for
// the frequencies in the model are then those of the member before. A
// window that is not loaded is neither closed nor created.
TEST_F(ModalRecalculation, TheLoadedWindowClosesWhenSwitchedOffAndIsEmptiedByAFailedRun) {
  recalculate(*m_);
  ASSERT_EQ(ui_.text(kModalWindow, "mod1"), "Mode 1: 11.68 Hz/0.09s");
  ui_.loadedWindows = {kModalWindow};

  // Under Annex A NEd = 135 kN above Ncr,z = pi^2 x 210000 x 63.1e6 /
  // 40000^2 = 81.7 kN of the 40 m member: the run fails.
  m_->interactionMethod = 1;
  m_->L = 40;
  ui_.clear();
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, kAxialLoadErrorText);
  EXPECT_NEAR(m_->naturalFrequency[1], 11.682, 2e-3) << "the model keeps the 5 m member's";
  for (const char* label : {"massa", "mod1", "mod2", "mod3"})
    EXPECT_EQ(ui_.text(kModalWindow, label), "") << label;
  EXPECT_EQ(modalClosings(), 0) << "still on: the window stays";

  setModalAnalysis(*m_, false);
  EXPECT_EQ(modalClosings(), 1);

  ui_.closed.clear();
  m_->useModal = 0;  // as File, New leaves it
  m_->L = 5;
  recalculate(*m_);
  EXPECT_EQ(modalClosings(), 1);

  ui_.loadedWindows.clear();
  ui_.closed.clear();
  ui_.clear();
  setModalAnalysis(*m_, false);
  recalculate(*m_);
  EXPECT_EQ(modalClosings(), 0) << "not loaded: nothing to close";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
