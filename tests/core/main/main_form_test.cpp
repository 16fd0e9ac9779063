#include "input/steel_grade.h"
#include "main/main_form.h"

#include <gtest/gtest.h>

#include <cctype>

#include "core/input/form_fixture.h"
#include "input/design_settings.h"
#include "model/model.h"
#include "support/field_case.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The main window's fields on a started model (material table, settings
// of the build's data folder).
class MainFormTest : public test::FormTest {
 protected:
  MainFormTest() : FormTest(mainInputForm()) {}
};

using test::FieldCase;

class MainFieldTest : public MainFormTest,
                      public ::testing::WithParamInterface<FieldCase> {};

// The new project holds fy 355 MPa (S355), L 5 m, both factors 1.0 and a
// spring restraint of 50 %.
TEST_P(MainFieldTest, ParsesChecksStoresAndShows) {
  const FieldCase& c = GetParam();
  // fy is typed for the user grade only: the recalculation gives a table
  // grade its own fy again.
  if (std::string(c.control) == "ifyk") m_->steelGrade = m_->materialLastIndex;
  test::checkTypedField(*m_, ui_, mainInputForm(), c);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainFieldTest,
    ::testing::Values(
        FieldCase{"il", "0.05", FieldOutcome::Accepted, 0.05, "0.050", ""},
        FieldCase{"il", "7.25", FieldOutcome::Accepted, 7.25, "7.250", ""},
        FieldCase{"il", "0.049", FieldOutcome::Refused, 5.0, "5.000", " L >= 0.050 m "},
        FieldCase{"il", "", FieldOutcome::Refused, 5.0, "5.000", " L >= 0.050 m "},
        FieldCase{"il", "5 m", FieldOutcome::Mismatch, 5.0, "5.000",
                  "Input string mismatch \nMember data: L = \"5 m\" is not a number."},
        // The recalculation shows fy last, in the pattern "#000".
        FieldCase{"ifyk", "50", FieldOutcome::Accepted, 50, "050", ""},
        FieldCase{"ifyk", "2000", FieldOutcome::Accepted, 2000, "2000", ""},
        FieldCase{"ifyk", "355.4", FieldOutcome::Accepted, 355.4, "355", ""},
        FieldCase{"ifyk", "49.9", FieldOutcome::Refused, 355, "355", " 50 <= fyk <= 2000 MPa "},
        FieldCase{"ifyk", "2000.5", FieldOutcome::Refused, 355, "355", " 50 <= fyk <= 2000 MPa "},
        FieldCase{"ibly", "0.2", FieldOutcome::Accepted, 0.2, "0.20", ""},
        FieldCase{"ibly", "0.19", FieldOutcome::Refused, 1.0, "1.00",
                  " Buckling length factor Y-axis >= 0.2 "},
        FieldCase{"ibly", "abc", FieldOutcome::Mismatch, 1.0, "1.00",
                  "Input string mismatch \nColumn data: Buckling length factor Y-axis = \"abc\" "
                  "is not a number."},
        FieldCase{"ifyk", "S355", FieldOutcome::Mismatch, 355, "355",
                  "Input string mismatch \nMaterial: fy = \"S355\" is not a number."},
        FieldCase{"iblz", "2", FieldOutcome::Accepted, 2.0, "2.00", ""},
        FieldCase{"iblz", "0.1", FieldOutcome::Refused, 1.0, "1.00",
                  " Buckling length factor Z-axis >= 0.2 "},
        FieldCase{"ispring", "0", FieldOutcome::Accepted, 0, "0", ""},
        FieldCase{"ispring", "100", FieldOutcome::Accepted, 100, "100", ""},
        FieldCase{"ispring", "50.5", FieldOutcome::Accepted, 50, "50", ""},
        FieldCase{"ispring", "51.5", FieldOutcome::Accepted, 52, "52", ""},
        FieldCase{"ispring", "101", FieldOutcome::Refused, 50, "50", " 1 < Spring-restraint  > 99 "},
        FieldCase{"ispring", "-1", FieldOutcome::Refused, 50, "50", " 1 < Spring-restraint  > 99 "},
        // Beyond the 16-bit field: out of range, not "Input string mismatch ".
        FieldCase{"ispring", "70000", FieldOutcome::Refused, 50, "50",
                  " 1 < Spring-restraint  > 99 "},
        FieldCase{"ispring", "half", FieldOutcome::Mismatch, 50, "50",
                  "Input string mismatch \nSupport: Spring restraint (%) = \"half\" is not a "
                  "number."}),
    test::fieldCaseTestName);

TEST_F(MainFormTest, ATypedBucklingFactorIsTheTypedCase) {
  m_->bucklingCaseY = 2;
  m_->bucklingCaseZ = 3;
  leave("ibly", "1.35");
  EXPECT_EQ(m_->bucklingCaseY, kTypedBucklingCase);
  EXPECT_EQ(m_->bucklingCaseZ, 3);
  leave("iblz", "0.19");  // refused: the case stays
  EXPECT_EQ(m_->bucklingCaseZ, 3);
  leave("iblz", "0.85");
  EXPECT_EQ(m_->bucklingCaseZ, kTypedBucklingCase);
}

TEST_F(MainFormTest, EnteringABucklingFactorShowsTheTypedCasePicture) {
  const InputForm& form = mainInputForm();
  auto u = enterField(form, *form.find("ibly"));
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(u[0].control, "cbuttbucklingy");
  EXPECT_EQ(u[0].prop, Prop::Picture);
  EXPECT_EQ(u[0].text, "bucklingy6");
  EXPECT_EQ(u[1].prop, Prop::BackColor);
  EXPECT_EQ(u[1].number, kFieldFocusColor);
  EXPECT_EQ(enterField(form, *form.find("iblz"))[0].control, "cbuttbucklingz");
  EXPECT_EQ(enterField(form, *form.find("il")).size(), 2u);
}

// eta of EN 1993-1-5 5.1(2): 1.2 up to fy = 460 MPa, 1.0 above (recommended
// values, annex 0). The annex defaults run before the recalculation, so its
// results use the new eta: they are part of the accept step, and nothing
// runs after the recalculation.
TEST_F(MainFormTest, ATypedFySetsEtaBeforeTheRecalculation) {
  const InputField& ifyk = *mainInputForm().find("ifyk");
  EXPECT_FALSE(ifyk.afterRecalculate);
  m_->nationalAnnex = annex::EU;
  leave("ifyk", "500");
  EXPECT_FLOAT_EQ(m_->eta, 1.0f);
  EXPECT_EQ(ui_.text("setup", "ineta"), "1.00");
  leave("ifyk", "460");
  EXPECT_FLOAT_EQ(m_->eta, 1.2f);
  EXPECT_TRUE(recalculated());
}

TEST_F(MainFormTest, EnterMovesOnAndSkipsColumnDataWhenItIsHidden) {
  const InputForm& form = mainInputForm();
  auto next = [&](const char* c) { return nextField(*m_, *form.find(c)); };
  EXPECT_EQ(next("ifyk"), "il");
  EXPECT_EQ(next("ibly"), "iblz");
  EXPECT_EQ(next("iblz"), "iproj");
  EXPECT_EQ(next("ispring"), "il");
  m_->sectionType = section::IPE;
  m_->NEd = 120;  // compression: column data shown
  EXPECT_EQ(next("il"), "ibly");
  m_->NEd = 0;
  EXPECT_EQ(next("il"), "iproj");
  m_->NEd = 120;
  m_->sectionType = section::BoxNonSym;  // no flexural buckling input
  EXPECT_EQ(next("il"), "iproj");
  m_->sectionType = section::PlateTee;
  EXPECT_EQ(next("il"), "iproj");
}

TEST_F(MainFormTest, ProjectTextsAreStoredAsTypedWithoutARecalculation) {
  EXPECT_EQ(enterProjectText("iproj").front().number, kFieldFocusColor);
  auto u = storeProjectText(*m_, "iproj", "  Hall 3, column C4 ");
  EXPECT_EQ(m_->projectName, "  Hall 3, column C4 ");
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].prop, Prop::BackColor);
  EXPECT_EQ(u[0].number, kFieldNormalColor);
  storeProjectText(*m_, "iident", "");
  EXPECT_EQ(m_->identification, "");
  EXPECT_FALSE(recalculated());
  EXPECT_EQ(nextProjectTextField("iproj"), "iident");
  EXPECT_EQ(nextProjectTextField("iident"), "cbofyk");
  EXPECT_TRUE(isProjectTextField("iident"));
  EXPECT_FALSE(isProjectTextField("il"));
}

TEST_F(MainFormTest, AProjectTextWithALineBreakIsRefusedAndTheOldTextKept) {
  m_->projectName = "Hall 3";
  m_->identification = "Column C4";
  for (auto [field, typed] : {std::pair{"iproj", "Hall 3\nColumn"},
                              std::pair{"iident", "C4\r\nC5"}}) {
    ui_.clear();
    storeProjectText(*m_, field, typed);
    ASSERT_EQ(ui_.messages.size(), 1u) << field;
    EXPECT_EQ(ui_.messages[0].text, " The text cannot hold a line break. ");
  }
  EXPECT_EQ(m_->projectName, "Hall 3");
  EXPECT_EQ(m_->identification, "Column C4");
  // The field shows the stored text again.
  auto u = storeProjectText(*m_, "iproj", "a\nb");
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[1].control, "iproj");
  EXPECT_EQ(u[1].text, "Hall 3");
  EXPECT_FALSE(recalculated());
}

// The build's material table: S355 (EN 10025-2) is grade 5 with fy 355 MPa
// up to 40 mm and 335 MPa above; the user grade is the last, 30.
TEST_F(MainFormTest, ATableGradeTakesItsFyAndLocksTheField) {
  ASSERT_EQ(m_->materialLastIndex, 30);
  m_->steelGrade = 30;
  m_->fy = 500;
  m_->tmax = 16;
  m_->nationalAnnex = annex::EU;
  setAnnexDefaults(*m_, annex::EU);
  ASSERT_FLOAT_EQ(m_->eta, 1.0f);

  ASSERT_TRUE(changeSteelGrade(*m_, 5));
  EXPECT_EQ(m_->steelGrade, 5);
  EXPECT_FLOAT_EQ(m_->fy, 355.0f);
  // sqrt(235 / 355) = sqrt(0.6619718) = 0.8136165; single precision
  EXPECT_NEAR(m_->epsilon, 0.8136165, 1e-6);
  EXPECT_FLOAT_EQ(m_->eta, 1.2f) << "eta follows fy before the recalculation";
  EXPECT_EQ(ui_.last("membrix", "ifyk", Prop::Enabled)->number, 0);
  EXPECT_EQ(ui_.text("membrix", "ifyk"), "355");
  EXPECT_FALSE(recalculated()) << "changeSteelGrade leaves the recalculation";

  m_->tmax = 40.5f;
  ASSERT_TRUE(changeSteelGrade(*m_, 5));
  EXPECT_FLOAT_EQ(m_->fy, 335.0f);
  // The recalculation takes tmax of the section itself: HEA 300, tf 14 mm.
  chooseSteelGrade(*m_, 5);
  EXPECT_FLOAT_EQ(m_->fy, 355.0f);
  EXPECT_TRUE(recalculated());
}

TEST_F(MainFormTest, TheUserGradeKeepsTheTypedFyAndOpensTheField) {
  m_->steelGrade = 5;
  m_->fy = 412.5f;
  chooseSteelGrade(*m_, m_->materialLastIndex);
  EXPECT_EQ(m_->steelGrade, 30);
  EXPECT_FLOAT_EQ(m_->fy, 412.5f);
  EXPECT_EQ(ui_.last("membrix", "ifyk", Prop::Enabled)->number, 1);
  EXPECT_TRUE(recalculated());
}

TEST_F(MainFormTest, AFractionalTableFyIsShownAsItIs) {
  m_->materialTable[3][1] = 275.5f;
  m_->tmax = 10;
  // The choice itself; the recalculation after it shows fy in its own
  // pattern "#000".
  ASSERT_TRUE(changeSteelGrade(*m_, 3));
  EXPECT_EQ(ui_.text("membrix", "ifyk"), "275.5");
}

TEST_F(MainFormTest, AGradeWithoutYieldStrengthIsRefusedAndTheOldOneStays) {
  m_->steelGrade = 5;
  m_->fy = 355;
  m_->materialTable[7][1] = 0;  // a damaged line of the material table
  m_->tmax = 10;
  chooseSteelGrade(*m_, 7);
  EXPECT_EQ(m_->steelGrade, 5);
  EXPECT_FLOAT_EQ(m_->fy, 355.0f);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(ui_.messages[0].text.find(m_->materialName[7]), std::string::npos);
  EXPECT_EQ(ui_.last("membrix", "cbofyk", Prop::Selected)->number, 5);
  EXPECT_FALSE(recalculated());
}

TEST_F(MainFormTest, APositionOutsideTheListsChangesNothing) {
  EXPECT_FALSE(changeSteelGrade(*m_, 31));
  EXPECT_FALSE(changeSteelGrade(*m_, -1));
  chooseBucklingCurveY(*m_, 6);
  chooseBucklingCurveZ(*m_, -1);
  chooseLoadCombination(*m_, 6);
  EXPECT_EQ(m_->steelGrade, 5);
  EXPECT_EQ(m_->bucklingCurveChoiceY, 0);
  EXPECT_EQ(m_->bucklingCurveChoiceZ, 0);
  EXPECT_FALSE(recalculated());
}

TEST_F(MainFormTest, NorsokShowsItsCombinationRuleAfterAGradeChange) {
  m_->nationalAnnex = annex::NK;
  m_->combinationRule = rule::Eq610;
  chooseSteelGrade(*m_, 2);
  EXPECT_EQ(m_->combinationRule, rule::UlsSls);
  EXPECT_EQ(ui_.last("membrix", "CboLoadComb", Prop::Selected)->number, rule::UlsSls);
}

TEST_F(MainFormTest, ListsStoreTheirPositionAndRecalculate) {
  chooseBucklingCurveY(*m_, 3);
  EXPECT_EQ(m_->bucklingCurveChoiceY, 3);
  EXPECT_TRUE(recalculated());
  m_->calcError = kTrue;
  chooseBucklingCurveZ(*m_, 5);
  EXPECT_EQ(m_->bucklingCurveChoiceZ, 5);
  EXPECT_TRUE(recalculated());
  m_->calcError = kTrue;
  chooseLoadCombination(*m_, rule::BasicLoads);
  EXPECT_EQ(m_->combinationRule, rule::BasicLoads);
  EXPECT_TRUE(recalculated());
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
