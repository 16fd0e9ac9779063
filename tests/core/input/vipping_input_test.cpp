#include "input/vipping_input.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/input_test.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A started model: HEA, pinned at both ends, member loads, length case 2
// (k = 1.0), no restraints, load level 1, curve case 3, no manual factors.
class VippingInputTest : public test::InputTest {
 protected:
  static bool shown(const ControlUpdates& u, const std::string& c) {
    return number(u, c, Prop::Visible) == 1;
  }
  static bool enabled(const ControlUpdates& u, const std::string& c) {
    return number(u, c, Prop::Enabled) == 1;
  }
  static bool checked(const ControlUpdates& u, const std::string& c) {
    return number(u, c, Prop::Checked) == 1;
  }
  double ui(const std::string& control, Prop prop) const {
    auto u = ui_.last("vipping", control, prop);
    return u ? u->number : -1;
  }

};

TEST_F(VippingInputTest, ActivationOfANewProjectShowsItsSettings) {
  const ControlUpdates u = activateVipping(*m_);
  for (const auto& x : u) EXPECT_EQ(x.window, "vipping");
  EXPECT_FALSE(shown(u, "piclateralrestraint"));
  EXPECT_FALSE(shown(u, "picvipping"));
  EXPECT_FALSE(shown(u, "latbuckl1"));
  for (const char* c : {"latbuckl2", "latbuckl3", "latbuckl4"}) EXPECT_TRUE(shown(u, c)) << c;
  EXPECT_TRUE(enabled(u, "C1factor"));
  EXPECT_TRUE(checked(u, "latbuckl2"));
  EXPECT_TRUE(enabled(u, "Curve3"));
  EXPECT_TRUE(checked(u, "Curve3"));
  EXPECT_FALSE(shown(u, "pic_za"));
  EXPECT_TRUE(shown(u, "Frame_loadlevel"));
  EXPECT_TRUE(checked(u, "loadl1"));
  EXPECT_TRUE(shown(u, "framec"));
  EXPECT_FALSE(checked(u, "C1factor"));
  EXPECT_FALSE(checked(u, "Cfactor"));
  for (const char* c : {"ic1", "ic2", "ic3"}) EXPECT_FALSE(enabled(u, c)) << c;
  std::vector<std::string> pictures, entries;
  for (const auto& x : u) {
    if (x.prop == Prop::Picture) pictures.push_back(x.control + "=" + x.text);
    if (x.control == "cbo" && x.prop == Prop::Items) entries = x.items;
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"loadl1=loadl1", "loadl2=loadl2",
                                                "loadl3=loadl3", "loadl4=loadl4"}));
  EXPECT_EQ(entries, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(number(u, "cbo", Prop::Selected), 0);
  std::string label0, label1;
  for (const auto& x : u) {
    if (x.control == "Label0") label0 = x.text;
    if (x.control == "Label1") label1 = x.text;
  }
  EXPECT_EQ(label0, "k-factor is related to member length or the  length between restraint points ");
  EXPECT_EQ(label1, "This has only influence if you have loading on the beam (C2-factor)");
  EXPECT_FALSE(recalculated()) << "activation recalculates nothing";
}

TEST_F(VippingInputTest, ACantileverOffersItsOwnLengthCaseAndKeepsTheStoredOne) {
  m_->supportCase = support::Cantilever;
  m_->vippingLengthCase = 3;
  m_->kLT = 0.7f;
  const ControlUpdates u = activateVipping(*m_);
  EXPECT_TRUE(shown(u, "latbuckl1"));
  EXPECT_TRUE(shown(u, "latbuckl2"));
  EXPECT_FALSE(shown(u, "latbuckl3"));
  EXPECT_FALSE(shown(u, "latbuckl4"));
  EXPECT_TRUE(checked(u, "latbuckl3")) << "the hidden option stays the marked one";
  EXPECT_FALSE(enabled(u, "C1factor"));
  EXPECT_EQ(m_->vippingLengthCase, 3);
  EXPECT_EQ(m_->kLT, 0.7f);
}

TEST_F(VippingInputTest, ALengthCaseOutsideTheOptionsMarksNone) {
  m_->vippingLengthCase = 7;  // only a project file brings it
  const ControlUpdates u = activateVipping(*m_);
  for (const char* c : {"latbuckl1", "latbuckl2", "latbuckl3", "latbuckl4"})
    EXPECT_FALSE(checked(u, c)) << c;
}

// Families without the curves of rolled sections (6.3.2.3) take the general
// case of 6.3.2.2: the window shows it, and the user's choice stays for the
// next family.
class VippingCurveFamilyTest : public VippingInputTest,
                               public ::testing::WithParamInterface<int16_t> {};

TEST_P(VippingCurveFamilyTest, ActivationShowsTheGeneralCase) {
  m_->sectionType = GetParam();
  m_->vippingCurveCase = 3;
  const ControlUpdates u = activateVipping(*m_);
  EXPECT_EQ(m_->vippingCurveCase, 3);
  EXPECT_FALSE(enabled(u, "Curve3"));
  EXPECT_TRUE(checked(u, "Curve2"));
  EXPECT_FALSE(recalculated());
}

INSTANTIATE_TEST_SUITE_P(Families, VippingCurveFamilyTest,
                         ::testing::Values(section::UPE, section::UNP, section::Flatbar,
                                           section::PFC, section::PlateFlatbar,
                                           section::PlateL, section::PlateLWeld,
                                           section::PlateBulbFlat, section::PlateTrapez,
                                           section::PlateTee,
                                           // No lateral-torsional check: the window,
                                           // still loaded from the family before,
                                           // shows the case the run would take.
                                           section::SHS, section::AngleEqual, section::Tee,
                                           section::Tube));

TEST_F(VippingInputTest, RolledAndWeldedISectionsKeepTheirCurveCase) {
  for (int16_t type : {section::HEA, section::IPE, section::INP, section::IDoubleSym,
                       section::ISingleSym, section::General, section::UB, section::J}) {
    m_->sectionType = type;
    m_->vippingCurveCase = 3;
    const ControlUpdates u = activateVipping(*m_);
    EXPECT_EQ(m_->vippingCurveCase, 3) << type;
    EXPECT_TRUE(enabled(u, "Curve3")) << type;
  }
}

TEST_F(VippingInputTest, TheSingleSymmetricIShowsItsOwnLoadLevelsAndC3) {
  m_->sectionType = section::ISingleSym;
  m_->manualCFactors = kTrue;
  m_->loadLevel = 4;
  const ControlUpdates u = activateVipping(*m_);
  std::vector<std::string> pictures;
  for (const auto& x : u)
    if (x.prop == Prop::Picture) pictures.push_back(x.text);
  EXPECT_EQ(pictures, (std::vector<std::string>{"loadl1_22", "loadl2_22", "loadl3_22",
                                                "loadl4_22"}));
  EXPECT_TRUE(shown(u, "pic_za"));
  EXPECT_TRUE(checked(u, "loadl4"));
  EXPECT_TRUE(checked(u, "Cfactor"));
  for (const char* c : {"ic1", "ic2", "ic3"}) EXPECT_TRUE(enabled(u, c)) << c;

  m_->sectionType = section::HEA;
  const ControlUpdates v = activateVipping(*m_);
  EXPECT_TRUE(enabled(v, "ic1"));
  EXPECT_TRUE(enabled(v, "ic2"));
  EXPECT_FALSE(enabled(v, "ic3")) << "C3 is a factor of the single-symmetric I only";
}

struct FrameCase {
  const char* name;
  int16_t sectionType, loadMode, restraints;
  bool loadLevelShown, factorsShown;
};

class VippingFrameTest : public VippingInputTest,
                         public ::testing::WithParamInterface<FrameCase> {};

// The load level applies to member loads, the moment factors to member
// loads without intermediate restraints: segments between restraints take
// the load's height in their own diagram, not typed factors. The general
// profile takes the load level as the I sections do; the plates with a
// stiffener, whose segments' Mcr has no load height, show it only without
// restraints.
TEST_P(VippingFrameTest, LoadLevelAndMomentFactorsShowWhereTheyApply) {
  const FrameCase c = GetParam();
  m_->sectionType = c.sectionType;
  m_->loadMode = c.loadMode;
  m_->lateralRestraints = c.restraints;
  const ControlUpdates u = activateVipping(*m_);
  EXPECT_EQ(shown(u, "Frame_loadlevel"), c.loadLevelShown);
  EXPECT_EQ(shown(u, "framec"), c.factorsShown);
  // A change of the restraint count applies the same rule.
  m_->lateralRestraints = c.restraints == 0 ? 2 : 0;
  chooseLateralRestraints(*m_, c.restraints);
  EXPECT_EQ(m_->lateralRestraints, c.restraints);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(ui("Frame_loadlevel", Prop::Visible), c.loadLevelShown ? 1 : 0);
  EXPECT_EQ(ui("framec", Prop::Visible), c.factorsShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, VippingFrameTest,
    ::testing::Values(FrameCase{"MemberLoads", section::HEA, 1, 0, true, true},
                      FrameCase{"Restraints", section::HEA, 1, 2, true, false},
                      FrameCase{"RestraintsEndForces", section::HEA, 0, 2, false, false},
                      FrameCase{"EndForces", section::HEA, 0, 0, false, false},
                      FrameCase{"General", section::General, 1, 0, true, true},
                      FrameCase{"GeneralRestraints", section::General, 1, 2, true, false},
                      FrameCase{"GeneralEndForces", section::General, 0, 0, false, false},
                      FrameCase{"PlatedRestraints", section::PlateFlatbar, 1, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VippingInputTest, RestraintsDisableTheTypedFactors) {
  m_->manualCFactors = kTrue;
  chooseLateralRestraints(*m_, 3);
  for (const char* c : {"ic1", "ic2", "ic3"}) EXPECT_EQ(ui(c, Prop::Enabled), 0) << c;
  chooseLateralRestraints(*m_, 0);
  EXPECT_EQ(ui("Cfactor", Prop::Checked), 1);
  EXPECT_EQ(ui("ic1", Prop::Enabled), 1);
  EXPECT_EQ(ui("ic2", Prop::Enabled), 1);
  EXPECT_EQ(ui("ic3", Prop::Enabled), 0);
  // An entry outside the list changes nothing.
  m_->calcError = kTrue;
  chooseLateralRestraints(*m_, 7);
  EXPECT_EQ(m_->lateralRestraints, 0);
  EXPECT_FALSE(recalculated());
}

struct LengthCase {
  int16_t lengthCase;
  float kLT;
};

class VippingLengthTest : public VippingInputTest,
                          public ::testing::WithParamInterface<LengthCase> {};

TEST_P(VippingLengthTest, ALengthOptionSetsK) {
  chooseVippingLength(*m_, GetParam().lengthCase);
  EXPECT_EQ(m_->vippingLengthCase, GetParam().lengthCase);
  EXPECT_EQ(m_->kLT, GetParam().kLT);
  EXPECT_TRUE(recalculated());
}

INSTANTIATE_TEST_SUITE_P(Cases, VippingLengthTest,
                         ::testing::Values(LengthCase{1, 2.0f}, LengthCase{2, 1.0f},
                                           LengthCase{3, 0.699999988f},
                                           LengthCase{4, 0.5f}));

TEST_F(VippingInputTest, CurveAndAlternativeC1AreStoredAndRecalculated) {
  chooseVippingCurve(*m_, 2);
  EXPECT_EQ(m_->vippingCurveCase, 2);
  EXPECT_TRUE(recalculated());
  m_->calcError = kTrue;
  setAlternativeC1(*m_, true);
  EXPECT_EQ(m_->alternativeC1, kTrue);
  EXPECT_TRUE(recalculated());
  setAlternativeC1(*m_, false);
  EXPECT_EQ(m_->alternativeC1, kFalse);
}

TEST_F(VippingInputTest, LoadLevelFourShowsAndFocusesZa) {
  chooseLoadLevel(*m_, 4);
  EXPECT_EQ(m_->loadLevel, 4);
  EXPECT_EQ(ui("pic_za", Prop::Visible), 1);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(ui_.updates().back().control, "iza");
  EXPECT_EQ(ui_.updates().back().prop, Prop::Focus);
  chooseLoadLevel(*m_, 2);
  EXPECT_EQ(m_->loadLevel, 2);
  EXPECT_EQ(ui("pic_za", Prop::Visible), 0);
}

TEST_F(VippingInputTest, ManualFactorsTakeTheLastCalculatedOnesWithoutARecalculation) {
  // The factors below stand for a run that calculated (the started model's
  // own run, before the tables were read, failed).
  m_->calcErrorText.clear();
  m_->sectionType = section::ISingleSym;
  m_->C1 = 1.13;
  m_->C2 = 0.454;
  m_->C3 = 0.525f;
  setManualCFactors(*m_, true);
  EXPECT_EQ(m_->manualCFactors, kTrue);
  EXPECT_EQ(m_->C1i, 1.13f);  // stored in single precision
  EXPECT_EQ(m_->C2i, 0.454f);
  EXPECT_EQ(m_->C3i, 0.525f);
  for (const char* c : {"ic1", "ic2", "ic3"}) EXPECT_EQ(ui(c, Prop::Enabled), 1) << c;
  EXPECT_EQ(ui_.updates().back().control, "ic1");
  EXPECT_EQ(ui_.updates().back().prop, Prop::Focus);
  EXPECT_FALSE(recalculated());

  setManualCFactors(*m_, false);
  EXPECT_EQ(m_->manualCFactors, kFalse);
  for (const char* c : {"ic1", "ic2", "ic3"}) EXPECT_EQ(ui(c, Prop::Enabled), 0) << c;
  EXPECT_TRUE(recalculated());
}

TEST_F(VippingInputTest, ManualFactorsWithEndForcesLeaveC2Disabled) {
  m_->loadMode = kLoadModeEndForces;
  m_->C1 = 1.77;
  setManualCFactors(*m_, true);
  EXPECT_EQ(ui("ic1", Prop::Enabled), 1);
  EXPECT_EQ(ui("ic2", Prop::Enabled), 0);
  EXPECT_EQ(ui("ic3", Prop::Enabled), 0);
  EXPECT_FALSE(ui_.last("vipping", "ic1", Prop::Focus).has_value());
}

// A calculation that computed no factors (the check switched off) leaves
// C1 = 0, which the field refuses: the typed factor stays, so that the next
// calculation does not divide by it.
TEST_F(VippingInputTest, ManualFactorsKeepATypedC1WhereNoneWasCalculated) {
  m_->calcErrorText.clear();  // a run that calculated, with the check off
  m_->C1 = 0;
  m_->C2 = 0;
  m_->C3 = 0;
  m_->C1i = 1.35f;
  setManualCFactors(*m_, true);
  EXPECT_EQ(m_->C1i, 1.35f);
  EXPECT_EQ(ui_.text("vipping", "ic1"), "1.350");
  EXPECT_EQ(m_->C2i, 0.0);  // 0 is a valid C2 and C3
  EXPECT_EQ(m_->C3i, 0.0);
}

// After a run that failed, the results the check wrote into a loaded window
// (Mb,Rd, the computed C1, C2, C3 and Za) are the member before's: emptied,
// the governing segment's caption hidden. Factors and a Za the user types
// are input and stay on show; a window not loaded is left alone.
TEST_F(VippingInputTest, AFailedRunLeavesNoResultOfTheMemberBefore) {
  m_->calcErrorText = " Calculation Error. Axial load too big. Increase profile or reduce axial force ";
  blankVippingResults(*m_);
  EXPECT_TRUE(ui_.updates().empty()) << "no window created for it";

  ui_.loadedWindows.insert("vipping");
  m_->loadLevel = 2;
  m_->manualCFactors = kFalse;
  m_->C1 = 1.13;  // the member before's
  blankVippingResults(*m_);
  for (const char* c : {"ombrd", "ic1", "ic2", "ic3", "iza"})
    EXPECT_EQ(ui_.text("vipping", c), "") << c;
  EXPECT_EQ(ui("beampart", Prop::Visible), 0);

  m_->manualCFactors = kTrue;
  m_->C1i = 1.35f;
  m_->C2i = 0.5f;
  m_->C3i = 0;
  m_->loadLevel = 4;
  m_->Za = 150;
  blankVippingResults(*m_);
  EXPECT_EQ(ui_.text("vipping", "ombrd"), "");
  EXPECT_EQ(ui_.text("vipping", "ic1"), "1.350");
  EXPECT_EQ(ui_.text("vipping", "ic2"), "0.500");
  EXPECT_EQ(ui_.text("vipping", "ic3"), "0.000");
  EXPECT_EQ(ui_.text("vipping", "iza"), "150");
}

// Ticking the manual factors after a run that failed takes none of the
// member before's computed factors as the typed ones: the typed stay.
TEST_F(VippingInputTest, ManualFactorsAfterAFailedRunKeepTheTypedOnes) {
  m_->calcErrorText = " Calculation Error. Axial load too big. Increase profile or reduce axial force ";
  m_->C1 = 1.13;
  m_->C2 = 0.454;
  m_->C1i = 1.5f;
  m_->C2i = 0.25f;
  setManualCFactors(*m_, true);
  EXPECT_EQ(m_->C1i, 1.5f);
  EXPECT_EQ(m_->C2i, 0.25f);
  EXPECT_EQ(ui_.text("vipping", "ic1"), "1.500");
  EXPECT_EQ(ui_.text("vipping", "ic2"), "0.250");
}

TEST_F(VippingInputTest, PanesShowOneAtATimeAndTheCFactorTableHidesThem) {
  ControlUpdates u = showVippingPane(VippingPane::LateralRestraint);
  EXPECT_TRUE(shown(u, "piclateralrestraint"));
  EXPECT_FALSE(shown(u, "picvipping"));
  u = showVippingPane(VippingPane::Vipping);
  EXPECT_FALSE(shown(u, "piclateralrestraint"));
  EXPECT_TRUE(shown(u, "picvipping"));
  showCFactorInfo(*m_);
  EXPECT_EQ(ui("piclateralrestraint", Prop::Visible), 0);
  EXPECT_EQ(ui("picvipping", Prop::Visible), 0);
  EXPECT_EQ(ui_.shown, std::vector<std::string>{"InfoVipping"});
}

TEST_F(VippingInputTest, EnterMovesAlongTheFactorFields) {
  const InputForm& f = vippingForm();
  EXPECT_EQ(nextField(*m_, *f.find("ic1")), "ic2");
  EXPECT_EQ(nextField(*m_, *f.find("ic2")), "ic1");
  EXPECT_EQ(nextField(*m_, *f.find("ic3")), "ic1");
  EXPECT_EQ(nextField(*m_, *f.find("iza")), "loadl4");
  m_->sectionType = section::ISingleSym;
  EXPECT_EQ(nextField(*m_, *f.find("ic2")), "ic3");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
