#include "support/field_case.h"
#include "input/setup_form.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "input/design_settings.h"
#include "input/settings_file.h"
#include "main/main_form.h"
#include "model/model.h"
#include "core/input/form_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class SetupFormTest : public test::FormTest {
 protected:
  SetupFormTest() : FormTest(setupInputForm()) {}
  std::vector<std::string> items(const std::string& control) const {
    auto u = ui_.last(kSetupWindow, control, Prop::Items);
    return u ? u->items : std::vector<std::string>{};
  }
};

using test::FieldCase;

class SetupFieldTest : public SetupFormTest, public ::testing::WithParamInterface<FieldCase> {};

// Under the user-defined annex, so that the annex defaults do not replace
// the typed factors.
TEST_P(SetupFieldTest, ParsesChecksStoresAndShows) {
  FieldCase c = GetParam();
  m_->nationalAnnex = annex::UD;
  // fy is typed only for the user grade; a table grade's fy comes back from
  // the material table at the recalculation.
  m_->steelGrade = m_->materialLastIndex;
  // A refusal keeps the setting as it was.
  if (c.outcome != FieldOutcome::Accepted) c.stored = setupInputForm().find(c.control)->get(*m_);
  test::checkTypedField(*m_, ui_, setupInputForm(), c);
}

using setup_text::kDeflection;
using setup_text::kLoadFactor;
constexpr FieldOutcome A = FieldOutcome::Accepted;
constexpr FieldOutcome R = FieldOutcome::Refused;

const FieldCase kFieldCases[] = {
    {"igammam0", "1.2", A, 1.2, "1.20", ""},
    {"igammam0", "1.6", R, 0, "", setup_text::kGammaM0},
    {"igammam1", "0.5", A, 0.5, "0.50", ""},  // a bound is inside
    {"igammam1", "0.49", R, 0, "", setup_text::kGammaM1},
    {"ineta", "1.2", A, 1.2, "1.20", ""},
    {"ineta", "0.99", R, 0, "", setup_text::kEta},
    {"ilamdaLT0", "0.8", A, 0.8, "0.80", ""},
    {"ilamdaLT0", "0.81", R, 0, "", setup_text::kLamdaLT0},
    {"ilamdaLT0w", "0.1", A, 0.1, "0.10", ""},
    {"ibeta", "0.9", R, 0, "", setup_text::kBetaRolled},
    {"ibeta", "0.75", A, 0.75, "0.75", ""},
    {"ibetaw", "0.9", A, 0.9, "0.90", ""},
    {"ibetaw", "1", A, 1, "1.00", ""},
    {"ibetaw", "1.01", R, 0, "", setup_text::kBetaWelded},
    {"iuflimit", "0.5", R, 0, "", setup_text::kUflimit},
    {"iuflimit", "0.4", A, 0.4, "0.40", ""},
    {"ifyk", "50", A, 50, "50", ""},
    {"ifyk", "2001", R, 0, "", setup_text::kFy},
    {"ie", "210000", A, 210000, "2.10E+5", ""},
    {"ie", "999", R, 0, "", setup_text::kE},
    {"ie", "0", R, 0, "", setup_text::kE},
    // L/n: 99.5 rounds to 100, 1500.5 to the even 1500.
    {"idef_limity", "99.5", A, 100, "100", ""},
    {"idef_limity", "1500.5", A, 1500, "1500", ""},
    {"idef_limity", "1501", R, 0, "", kDeflection},
    {"idef_limitz", "40000", R, 0, "", kDeflection},  // beyond a 16-bit number
    {"idef_limitz", "99.4", R, 0, "", kDeflection},
    {"iLfULS_G", "0", A, 0, "0.00", ""},
    {"iLfULS_Q1", "4", A, 4, "4.00", ""},
    {"iLfSLS_Q2", "4.01", R, 0, "", kLoadFactor},
    {"iLfSLS_G", "-0.1", R, 0, "", kLoadFactor},
};

INSTANTIATE_TEST_SUITE_P(EveryField, SetupFieldTest, ::testing::ValuesIn(kFieldCases),
                         test::fieldCaseTestName);

TEST_F(SetupFormTest, TheFormHasTheEighteenFieldsAndTheirEnterChain) {
  EXPECT_EQ(setupInputForm().fields.size(), 18u);
  m_->nationalAnnex = annex::UD;
  const std::pair<const char*, const char*> chain[] = {
      {"igammam0", "igammam1"}, {"igammam1", "ineta"},       {"ineta", "rbtnMethod1"},
      {"ilamdaLT0", "ibeta"},   {"ibeta", "ilamdaLT0w"},     {"ilamdaLT0w", "ibetaw"},
      {"ibetaw", "cbofyk"},     {"ifyk", "ie"},              {"ie", "Cbo1993"},
      {"iuflimit", "CheckElastic"}, {"idef_limitz", "idef_limity"}, {"idef_limity", "cbofyk"},
      {"iLfULS_G", "iLfULS_Q1"}, {"iLfULS_Q2", "iLfSLS_G"}, {"iLfSLS_Q2", ""}};
  for (const auto& [from, to] : chain)
    EXPECT_EQ(nextField(*m_, *setupInputForm().find(from)), to) << from;
  EXPECT_EQ(setupEnterTarget(*m_, "Cbo1993"), "igammam0");
  EXPECT_EQ(setupEnterTarget(*m_, "rbtnMethod2"), "ilamdaLT0");
  EXPECT_EQ(setupEnterTarget(*m_, "cbofyk"), "ie");
  m_->nationalAnnex = annex::EU;  // the factor frames are disabled
  EXPECT_EQ(setupEnterTarget(*m_, "Cbo1993"), "CboLoadComb");
  EXPECT_EQ(setupEnterTarget(*m_, "rbtnMethod1"), "cbofyk");
}

TEST_F(SetupFormTest, ARefusedValueIsNeitherCalculatedWithNorSaved) {
  // The window is modeless: a refused E must not reach another window's
  // recalculation or the settings file.
  leave("ie", "0");
  EXPECT_EQ(m_->E, 210000);
  // Line 13 of the settings file "Save as default" would write.
  std::istringstream file(setupFileText(*m_));
  std::string line;
  for (int i = 0; i < 13; ++i) std::getline(file, line);
  EXPECT_EQ(line.substr(0, line.find_last_not_of("\r") + 1), "210000");
  leave("igammam0", "0");  // also under the annex defaults
  EXPECT_EQ(m_->gammaM0, 1);
}

TEST_F(SetupFormTest, AYieldStrengthAboveS460SetsEtaBeforeTheRecalculation) {
  // EN 1993-1-5 5.1(2): eta = 1.2 up to 460 MPa, 1.0 above.
  m_->steelGrade = m_->materialLastIndex;
  leave("ifyk", "460");
  EXPECT_FLOAT_EQ(m_->eta, 1.2f);
  leave("ifyk", "460.5");
  EXPECT_FLOAT_EQ(m_->eta, 1.0f);
  EXPECT_EQ(text("ineta"), "1.00");
}

TEST_F(SetupFormTest, LoadFactorsRebuildTheTextsOfRuleFour) {
  m_->combinationRule = rule::UlsSls;
  leave("iLfULS_G", "1.2");
  EXPECT_EQ(m_->lcTextULS, "ULS: 1.20*G + 1.50*Q1 + 1.05*Q2");
  EXPECT_EQ(items("lstCombination"),
            (std::vector<std::string>{m_->lcTextULS, "SLS: 1.00*G + 1.00*Q1 + 0.70*Q2"}));
}

// --- annex ---------------------------------------------------------------------

TEST_F(SetupFormTest, ChangingTheAnnexUpdatesFactorsTextsAndCaption) {
  chooseAnnex(*m_, annex::NO);
  // NS-EN 1993-1-1 NA: gammaM0 = gammaM1 = 1.05; class 2 -> class factor 1.
  EXPECT_EQ(m_->gammaM0, 1.05);
  EXPECT_FLOAT_EQ(m_->gammaM1, 1.05f);
  EXPECT_EQ(text("igammam0"), "1.05");
  EXPECT_EQ(text("igammam1"), "1.05");
  EXPECT_EQ(number("framegamma", Prop::Enabled), 0);
  EXPECT_EQ(items("lstCombination"),
            (std::vector<std::string>{"ULS: Eq 6.10: LC = 1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.7*Q2",
                                      "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"}));
  EXPECT_EQ(ui_.text("membrix", "membrix"), "Membrix EC3 + NA/Norway: New File");
  EXPECT_EQ(number("frameSclassNorway", Prop::Visible), 1);
  EXPECT_EQ(number("rbtnSafetyNorwayClass24", Prop::Checked), 1);
  EXPECT_TRUE(recalculated());

  chooseAnnex(*m_, annex::EU);
  EXPECT_EQ(m_->gammaM0, 1);
  EXPECT_EQ(text("igammam0"), "1.00");
  EXPECT_EQ(ui_.text("membrix", "membrix"), "Membrix EC3: New File");
  EXPECT_EQ(number("frameSclassNorway", Prop::Visible), 0);
  EXPECT_EQ(number("frameSclass", Prop::Visible), 0);
}

TEST_F(SetupFormTest, OnlyTheUserDefinedAnnexEnablesTheFactorFrames) {
  chooseAnnex(*m_, annex::UD);
  for (const char* frame : {"framegamma", "framelamdabeta", "frameneta"})
    EXPECT_EQ(number(frame, Prop::Enabled), 1) << frame;
  leave("igammam0", "1.2");
  chooseAnnex(*m_, annex::UD);  // the user-defined annex keeps typed factors
  EXPECT_FLOAT_EQ(static_cast<float>(m_->gammaM0), 1.2f);
  chooseAnnex(*m_, annex::DK);  // DS/EN 1993-1-1 DK NA: 1.1 and 1.2
  EXPECT_EQ(m_->gammaM0, 1.1);
  EXPECT_FLOAT_EQ(m_->gammaM1, 1.2f);
  for (const char* frame : {"framegamma", "framelamdabeta", "frameneta"})
    EXPECT_EQ(number(frame, Prop::Enabled), 0) << frame;
}

TEST_F(SetupFormTest, NorsokShowsTheRuleItForcesAtOnce) {
  chooseAnnex(*m_, annex::NK);
  EXPECT_EQ(m_->combinationRule, rule::UlsSls);
  EXPECT_EQ(number("CboLoadComb", Prop::Selected), rule::UlsSls);
  EXPECT_EQ(number("membrix", "CboLoadComb", Prop::Selected), rule::UlsSls);
  EXPECT_EQ(number("frULS", Prop::Visible), 1);
  EXPECT_EQ(number("frPsi", Prop::Visible), 0);
  EXPECT_EQ(number("frameSclassNorway", Prop::Visible), 0) << "no class under ULS/SLS";
  // Back to Eq 6.10 under NORSOK: its reliability class acts on Q, so its
  // frame is shown.
  chooseSetupCombinationRule(*m_, rule::Eq610);
  EXPECT_EQ(number("frameSclassNorway", Prop::Visible), 1);
}

// --- rule, class, psi ------------------------------------------------------------

struct RuleCase {
  int16_t rule;
  double psi, uls;
  std::size_t texts;
};

TEST_F(SetupFormTest, TheRuleDecidesTheFramesAndTheListFollows) {
  const RuleCase cases[] = {{rule::UlsSls, 0, 1, 2},
                            {rule::BasicLoads, 0, 0, 1},
                            {rule::Eq610a, 1, 0, 2},
                            {rule::Eq610ab, 1, 0, 3}};
  for (const auto& c : cases) {
    m_->calcError = kTrue;
    chooseSetupCombinationRule(*m_, c.rule);
    EXPECT_EQ(m_->combinationRule, c.rule);
    EXPECT_EQ(number("frPsi", Prop::Visible), c.psi) << c.rule;
    EXPECT_EQ(number("frULS", Prop::Visible), c.uls) << c.rule;
    EXPECT_EQ(items("lstCombination").size(), c.texts) << c.rule;
    EXPECT_EQ(number("membrix", "CboLoadComb", Prop::Selected), c.rule);
    EXPECT_TRUE(recalculated());
  }
  chooseSetupCombinationRule(*m_, 6);  // not in the list
  EXPECT_EQ(m_->combinationRule, rule::Eq610ab);
}

TEST_F(SetupFormTest, DenmarkClassOneFollowsTheRuleInEveryRuleList) {
  // DK NA, consequences class 1: KFI = 1.0 with Eq 6.10, 0.9 otherwise.
  chooseAnnex(*m_, annex::DK);
  chooseSafetyClass(*m_, "rbtnSafetyClass1");
  EXPECT_EQ(m_->classFactorG, 1);
  chooseSetupCombinationRule(*m_, rule::Eq610a);
  EXPECT_FLOAT_EQ(m_->classFactorQ, 0.9f);
  chooseLoadCombination(*m_, rule::Eq610);  // the main window's list
  EXPECT_FLOAT_EQ(m_->classFactorQ, 1.0f);
  EXPECT_EQ(m_->lcTextEq610a, "ULS: Eq 6.10a: LC = 1.0*1.2*G");
}

TEST_F(SetupFormTest, ClassFramesByAnnexHoldTheClassTheyShow) {
  m_->safetyClass = 0;  // a settings file without a class
  chooseAnnex(*m_, annex::SW);
  EXPECT_EQ(m_->safetyClass, 3);
  EXPECT_EQ(text("frameSclass"), "Safety Class");
  EXPECT_EQ(number("rbtnSafetyClass3", Prop::Checked), 1);
  chooseAnnex(*m_, annex::NO);  // class 3 of Sweden is "2-4" in Norway
  EXPECT_EQ(m_->safetyClass, 2);
  chooseAnnex(*m_, annex::DK);
  EXPECT_EQ(text("frameSclass"), "Consequences Class");
  chooseAnnex(*m_, annex::FI);
  EXPECT_EQ(text("frameSclass"), "Reliability Class");
  chooseSafetyClass(*m_, "rbtnSafetyClass1");
  // Finland, class 1: KFI = 0.9 on G and Q.
  EXPECT_EQ(m_->classFactorG, 0.9);
  EXPECT_EQ(items("lstCombination")[0], "ULS: Eq 6.10: LC =  0.9 (1.1*G + 1.5*Q1 + 1.5*0.7*Q2)");
}

TEST_F(SetupFormTest, PsiChoiceRebuildsTheTexts) {
  chooseSetupCombinationRule(*m_, rule::Eq610a);
  chooseSetupPsi(*m_, 1, 4);  // psi = (4 + 1) x 0.1
  EXPECT_EQ(m_->psiQ1Index, 4);
  EXPECT_EQ(m_->psiQ1, static_cast<float>(0.5));
  EXPECT_EQ(items("lstCombination")[0], "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.5*Q1 + 1.5*0.7*Q2");
  chooseSetupPsi(*m_, 2, 10);  // not in the list
  EXPECT_EQ(m_->psiQ2Index, 6);
}

// --- material and options ----------------------------------------------------------

TEST_F(SetupFormTest, TheUserGradeKeepsItsYieldStrengthAndEnablesTheField) {
  chooseSetupSteelGrade(*m_, m_->materialLastIndex);
  EXPECT_EQ(m_->steelGrade, m_->materialLastIndex);
  EXPECT_FLOAT_EQ(m_->fy, 355);
  EXPECT_EQ(number("ifyk", Prop::Enabled), 1);
  EXPECT_EQ(number("membrix", "cbofyk", Prop::Selected), m_->materialLastIndex);

  chooseSetupSteelGrade(*m_, 0);  // S235 of the shipped table, t <= 40 mm
  EXPECT_FLOAT_EQ(m_->fy, 235);
  EXPECT_EQ(text("ifyk"), "235");
  EXPECT_EQ(number("ifyk", Prop::Enabled), 0);
  EXPECT_EQ(number("membrix", "cbofyk", Prop::Selected), 0);
  EXPECT_TRUE(recalculated());
}

TEST_F(SetupFormTest, OptionsAndMethodStoreTheirFlags) {
  const char* boxes[] = {"CheckConserControl", "CheckElastic", "CheckFlangebuck", "CheckWebbuck"};
  int16_t Model::*flags[] = {&Model::conservativeControl, &Model::elasticDesign,
                             &Model::ignoreFlangeBuckling, &Model::ignoreWebBuckling};
  for (int i = 0; i < 4; ++i) {
    setSetupOption(*m_, boxes[i], true);
    EXPECT_EQ((*m_).*flags[i], kTrue) << boxes[i];
    setSetupOption(*m_, boxes[i], false);
    EXPECT_EQ((*m_).*flags[i], kFalse) << boxes[i];
  }
  chooseInteractionMethod(*m_, 1);
  EXPECT_EQ(m_->interactionMethod, 1);
  chooseInteractionMethod(*m_, 3);
  EXPECT_EQ(m_->interactionMethod, 1);
}

// --- filling ---------------------------------------------------------------------------

TEST_F(SetupFormTest, FillingShowsTheModelAndHoldsUnlistedChoices) {
  m_->interactionMethod = 0;
  m_->nationalAnnex = annex::SW;
  m_->safetyClass = 0;
  m_->fy = 355;
  fillSetupForm(*m_);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(m_->interactionMethod, 2);
  EXPECT_EQ(number("rbtnMethod2", Prop::Checked), 1);
  EXPECT_EQ(m_->safetyClass, 3);
  EXPECT_EQ(number("Cbo1993", Prop::Selected), annex::SW);
  EXPECT_EQ(items("Cbo1993").size(), 9u);
  EXPECT_EQ(items("Cbo1993")[8], "EC3 - User defined");
  EXPECT_EQ(items("CboLoadComb")[3], "EN 1990 Eq 6.10a/b");
  EXPECT_EQ(items("Cbo_Q2_Psi2")[9], "1.0");
  EXPECT_EQ(number("Cbo_Q2_Psi2", Prop::Selected), 6);
  EXPECT_EQ(text("ie"), "2.10E+5");
  EXPECT_EQ(text("iuflimit"), "0.00");
  EXPECT_EQ(text("idef_limity"), "300");
  EXPECT_EQ(text("iLfULS_Q2"), "1.05");
  EXPECT_EQ(text("ifyk"), "355");
  EXPECT_EQ(number("CheckElastic", Prop::Checked), 0);
  EXPECT_EQ(number("frPsi", Prop::Visible), 1);
  // Sweden, class 3: class factor 1.
  EXPECT_EQ(items("lstCombination")[0], "ULS: Eq 6.10: LC = 1.0*(1.35*G + 1.5*Q1 + 1.5*0.7*Q2)");
}

TEST_F(SetupFormTest, AUserGradeOfFiftyShowsThreeDigits) {
  m_->steelGrade = m_->materialLastIndex;
  m_->fy = 50;
  fillSetupForm(*m_);
  EXPECT_EQ(text("ifyk"), "050");
  leave("ifyk", "50");
  EXPECT_EQ(text("ifyk"), "50");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
