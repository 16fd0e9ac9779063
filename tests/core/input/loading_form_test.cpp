#include "input/loading_form.h"

#include <gtest/gtest.h>

#include "analysis/load_tables.h"
#include "model/model.h"
#include "core/input/form_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr const char* W = kLoadingWindow;

class LoadingFormTest : public test::FormTest {
 protected:
  LoadingFormTest() : FormTest(loadingInputForm()) {}
  // The control that last received the focus.
  std::string focused() const {
    auto& u = ui_.updates();
    for (auto it = u.rbegin(); it != u.rend(); ++it)
      if (it->prop == Prop::Focus) return it->control;
    return "<none>";
  }
};

TEST_F(LoadingFormTest, TheFormHoldsEveryRowOfTheFourTables) {
  // 3 N + 4 q + 3 x 4 trapezoidal + 8 x 2 point fields.
  EXPECT_EQ(loadingInputForm().fields.size(), 3u + 4u + 12u + 16u);
}

TEST_F(LoadingFormTest, ValueFieldsTakeAnyNumber) {
  EXPECT_EQ(leave("iq(2)", "-12.34").outcome, FieldOutcome::Accepted);
  EXPECT_FLOAT_EQ(m_->loadQValue[2], -12.34f);
  EXPECT_EQ(text("iq(2)"), "-12.3");
  EXPECT_TRUE(recalculated());
  leave("inn(3)", "");
  EXPECT_EQ(m_->loadNValue[3], 0);
  EXPECT_EQ(text("inn(3)"), "0.0");
  leave("iqt2(1)", "7.25");
  EXPECT_FLOAT_EQ(m_->loadQt2[1], 7.25f);
  leave("ipm(8)", "1e3");
  EXPECT_EQ(m_->loadPMValue[8], 1000);
}

struct PositionCase {
  const char* control;
  int16_t relative;
  const char* typed;
  bool accepted;
  float stored;  // m, after an accepted entry
  const char* shown;
  const char* message;
};

class PositionTest : public LoadingFormTest, public ::testing::WithParamInterface<PositionCase> {};

// L = 5 m; every position row holds 1.5 m before the entry.
TEST_P(PositionTest, StoresMetresAndRefusesPositionsOffTheMember) {
  const PositionCase& c = GetParam();
  m_->L = 5;
  m_->pmxRelative = m_->qtxRelative = c.relative;
  for (int i = 1; i <= 3; ++i) m_->loadQtX1[i] = m_->loadQtX2[i] = 1.5f;
  for (int i = 1; i <= 8; ++i) m_->loadPMX[i] = 1.5f;
  const InputField& field = *loadingInputForm().find(c.control);
  FieldResult r = leave(c.control, c.typed);
  // The stored position, always in metres.
  const double metres = field.get(*m_) * (c.relative == 1 ? 5.0 : 1.0);
  if (c.accepted) {
    EXPECT_EQ(r.outcome, FieldOutcome::Accepted);
    EXPECT_FLOAT_EQ(static_cast<float>(metres), c.stored);
    EXPECT_EQ(text(c.control), c.shown);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(recalculated());
  } else {
    EXPECT_EQ(r.outcome, FieldOutcome::Refused);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_FLOAT_EQ(static_cast<float>(metres), 1.5f) << "a refused position is not stored";
    EXPECT_FALSE(recalculated());
  }
}

// A position beyond the member is refused with the member's length in the
// message, as the length field shows it: three decimals, the user's
// decimal separator. L = 2.75 m.
TEST_F(LoadingFormTest, ThePositionMessageGivesTheMembersLength) {
  m_->L = 2.75f;
  struct Typed {
    const char* control;
    const char* typed;
    const char* message;
  };
  for (const int16_t comma : {0, 1}) {
    m_->decimalComma = comma;
    for (const Typed& t : {Typed{"ipmx(3)", "3", " 0 < x <= 2.750 m "},
                           Typed{"iqtx1(2)", "2.8", " 0 < x1 <= 2.750 m "},
                           Typed{"iqtx2(1)", "-1", " 0 < x2 <= 2.750 m "}}) {
      SCOPED_TRACE(std::string(t.control) + (comma ? " decimal comma" : ""));
      ui_.messages.clear();
      EXPECT_EQ(leave(t.control, t.typed).outcome, FieldOutcome::Refused);
      ASSERT_EQ(ui_.messages.size(), 1u);
      std::string message = t.message;
      if (comma) message[message.find('.')] = ',';
      EXPECT_EQ(ui_.messages[0].text, message);
    }
  }
}

const PositionCase kPositionCases[] = {
    {"ipmx(2)", 1, "0.5", true, 2.5f, "0.500", ""},  // 0.5 x 5 m
    {"ipmx(2)", 0, "0", true, 0, "0.000", ""},        // 0 is inside
    {"ipmx(2)", 0, "5", true, 5, "5.000", ""},        // and so is L
    {"ipmx(8)", 0, "5.001", false, 0, "", " 0 < x <= 5.000 m "},
    {"ipmx(1)", 1, "-0.1", false, 0, "", " 0 < x <= 1 "},
    {"iqtx2(1)", 1, "1.2", false, 0, "", " 0 < x2 <= 1 "},
    {"iqtx2(3)", 0, "6", false, 0, "", " 0 < x2 <= 5.000 m "},
    {"iqtx1(2)", 1, "1", true, 5, "1.000", ""},
    {"iqtx1(1)", 0, "-1", false, 0, "", " 0 < x1 <= 5.000 m "},
    {"iqtx1(3)", 1, "2", false, 0, "", " 0 < x1 <= 1 "},
};

INSTANTIATE_TEST_SUITE_P(Rows, PositionTest, ::testing::ValuesIn(kPositionCases));

TEST_F(LoadingFormTest, ARelativeEntryShowsInMetresInAbsoluteMode) {
  m_->L = 5;
  m_->pmxRelative = 1;
  leave("ipmx(2)", "0.5");
  chooseLoadingCoordinates(*m_, "pmxabsolute");
  EXPECT_EQ(m_->pmxRelative, 0);
  EXPECT_EQ(text("ipmx(2)"), "2.500");
  EXPECT_EQ(text("px"), "x(m)");
  EXPECT_EQ(number("pmxabsolute", Prop::Checked), 1);
  chooseLoadingCoordinates(*m_, "qtxrelative");
  EXPECT_EQ(text("q1x"), "x/L");
  EXPECT_EQ(text("q2x"), "x/L");
}

TEST_F(LoadingFormTest, CategoryButtonsCycleGQ1Q2) {
  const char* captions[] = {"Q1", "Q2", "G"};
  for (const char* c : captions) {
    pressLoadingButton(*m_, "iq_gq(2)");
    EXPECT_EQ(text("iq_gq(2)"), c);
  }
  EXPECT_EQ(m_->loadQCategory[2], kCategoryG);
  EXPECT_TRUE(recalculated());
  m_->loadQtCategory[1] = 2.0f;
  pressLoadingButton(*m_, "iqt_gq(1)");
  EXPECT_EQ(m_->loadQtCategory[1], 0.0f);
  m_->loadNCategory[3] = 7.0f;  // any other code is Q2 and advances to G
  pressLoadingButton(*m_, "inn_gq(3)");
  EXPECT_EQ(m_->loadNCategory[3], 0.0f);
  pressLoadingButton(*m_, "ipm_gq(8)");
  EXPECT_EQ(m_->loadPMCategory[8], kCategoryQ1);
  pressLoadingButton(*m_, "ipm_gq(9)");  // no such row: nothing happens
}

TEST_F(LoadingFormTest, KindAndDirectionButtons) {
  m_->loadPMDirection[3] = kDirectionZ;
  m_->loadPMKind[3] = 0;
  pressLoadingButton(*m_, "ipm_pm(3)");
  EXPECT_EQ(text("ipm_pm(3)"), "M");
  EXPECT_EQ(text("ipm_yz(3)"), "My");
  pressLoadingButton(*m_, "ipm_yz(3)");
  EXPECT_EQ(text("ipm_yz(3)"), "Mz");
  pressLoadingButton(*m_, "ipm_yz(3)");
  pressLoadingButton(*m_, "ipm_pm(3)");
  EXPECT_EQ(text("ipm_pm(3)"), "P");
  EXPECT_EQ(text("ipm_yz(3)"), "Z");
  pressLoadingButton(*m_, "iq_yz(1)");
  EXPECT_EQ(m_->loadQDirection[1], kDirectionY);
  EXPECT_EQ(text("iq_yz(1)"), "Y");
  pressLoadingButton(*m_, "iqt_yz(2)");
  EXPECT_EQ(m_->loadQtDirection[2], 0.0f);
}

TEST_F(LoadingFormTest, CheckMarksAndSelfWeight) {
  checkLoadingBox(*m_, "ch_pm(5)", true);
  EXPECT_EQ(m_->loadPMChecked[5], kTrue);
  checkLoadingBox(*m_, "ch_nn(1)", false);
  EXPECT_EQ(m_->loadNChecked[1], kFalse);
  EXPECT_TRUE(recalculated());
  checkLoadingBox(*m_, "check_selfweight", true);
  EXPECT_EQ(m_->includeSelfweight, 1);
  EXPECT_EQ(number("check_selfweight", Prop::Checked), 1);
}

TEST_F(LoadingFormTest, RemoveEmptiesTheCheckedRowsAndShowsThem) {
  // The new project marks row 1 of each table: N 100 kN and q 10 kN/m.
  m_->loadQValue[2] = 3;
  pressLoadingButton(*m_, "CmdRemove");
  EXPECT_EQ(m_->loadNValue[1], 0);
  EXPECT_EQ(m_->loadQValue[1], 0);
  EXPECT_EQ(m_->loadQValue[2], 3);
  EXPECT_EQ(text("inn(1)"), "0.0");
  EXPECT_EQ(text("iq(2)"), "3.0");
  EXPECT_TRUE(recalculated());
}

struct RuleCase {
  int16_t rule;
  double psi, marks;
  std::size_t texts;
};

TEST_F(LoadingFormTest, TheRuleShowsMarksOrPsiAndTheMainListFollows) {
  const RuleCase cases[] = {{rule::BasicLoads, 0, 1, 1},
                            {rule::UlsSls, 0, 0, 2},
                            {rule::Eq610b, 1, 0, 2}};
  for (const auto& c : cases) {
    chooseLoadingCombinationRule(*m_, c.rule);
    EXPECT_EQ(number("frPsi", Prop::Visible), c.psi) << c.rule;
    for (const char* f : {"frN", "frq", "frqt", "frPM", "CmdRemove"})
      EXPECT_EQ(number(f, Prop::Visible), c.marks) << c.rule << " " << f;
    auto list = ui_.last(W, "lstCombination", Prop::Items);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->items.size(), c.texts);
    EXPECT_EQ(ui_.last("membrix", "CboLoadComb", Prop::Selected)->number, c.rule);
  }
}

TEST_F(LoadingFormTest, PsiSixIsPointSevenInTheTexts) {
  chooseLoadingPsi(*m_, 2, 2);  // 0.3 first, then back to position 6
  chooseLoadingPsi(*m_, 2, 6);
  EXPECT_EQ(m_->psiQ2, static_cast<float>(0.7));
  EXPECT_EQ(ui_.last(W, "lstCombination", Prop::Items)->items[0],
            "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.7*Q2");
}

struct FamilyCase {
  int16_t type;
  double axial, directions;
};

// Without axial loads in the table, the families that take none hide the
// axial group.
TEST_F(LoadingFormTest, FamiliesHideAxialLoadsAndFixDirections) {
  const FamilyCase cases[] = {{section::HSQSym, 0, 0},
                              {section::Flatbar, 1, 0},
                              {section::PlateTee, 0, 0},
                              {section::HEA, 1, 1}};
  m_->loadNValue[1] = 0;
  for (const auto& c : cases) {
    m_->sectionType = c.type;
    showLoading(*m_);
    EXPECT_EQ(number("lblNNote", Prop::Visible), 0) << c.type;
    EXPECT_EQ(number("fr_n", Prop::Visible), c.axial) << c.type;
    EXPECT_EQ(number("iq_yz(4)", Prop::Enabled), c.directions) << c.type;
    EXPECT_EQ(number("iqt_yz(1)", Prop::Enabled), c.directions) << c.type;
    EXPECT_EQ(number("ipm_yz(8)", Prop::Enabled), c.directions) << c.type;
  }
}

// The new project's 100 kN axial load on an HSQ section, which takes
// none: the main window says it is not checked, and the loading window
// shows it, noted as not used, so that it can be cleared here; once
// cleared, the group and its note hide when the window is shown again
// (not at once: the note's line would go from under the cursor).
TEST_F(LoadingFormTest, AnAxialLoadTheFamilyDoesNotTakeStaysInSightUntilCleared) {
  for (int16_t type : {section::HSQSym, section::HSQNonSym, section::BoxNonSym,
                       section::PlateFlatbar, section::PlateTee}) {
    SCOPED_TRACE(type);
    m_->sectionType = type;
    m_->loadNValue[1] = 100;
    showLoading(*m_);
    EXPECT_EQ(number("fr_n", Prop::Visible), 1);
    EXPECT_EQ(text("inn(1)"), "100.0");
    EXPECT_EQ(text("lblNNote"), "Not used in the checks of this section");
    EXPECT_EQ(number("lblNNote", Prop::Visible), 1);
    EXPECT_TRUE(loadingFieldShown(*m_, "inn(1)"));
    EXPECT_EQ(leave("inn(1)", "0").outcome, FieldOutcome::Accepted);
    EXPECT_EQ(m_->loadNValue[1], 0);
    EXPECT_EQ(number("lblNNote", Prop::Visible), 1) << "the note stays while the window is up";
    showLoading(*m_);
    EXPECT_EQ(number("fr_n", Prop::Visible), 0);
    EXPECT_EQ(number("lblNNote", Prop::Visible), 0);
    EXPECT_FALSE(loadingFieldShown(*m_, "inn(1)"));
  }
  // A family that takes it shows it without a note.
  m_->sectionType = section::HEA;
  m_->loadNValue[1] = 100;
  showLoading(*m_);
  EXPECT_EQ(number("fr_n", Prop::Visible), 1);
  EXPECT_EQ(number("lblNNote", Prop::Visible), 0);
}

TEST_F(LoadingFormTest, ShowingFillsEveryRow) {
  m_->loadQtCategory[2] = 1.0f;
  m_->loadQtDirection[2] = 0.0f;
  m_->loadPMKind[4] = 1;
  m_->loadPMDirection[4] = 0;
  showLoading(*m_);
  EXPECT_EQ(text("inn(1)"), "100.0");  // the new project's N
  EXPECT_EQ(text("iq(1)"), "10.0");
  EXPECT_EQ(text("inn_gq(1)"), "G");
  EXPECT_EQ(text("iqt_gq(2)"), "Q1");
  EXPECT_EQ(text("iqt_yz(2)"), "Y");
  EXPECT_EQ(text("ipm_pm(4)"), "M");
  EXPECT_EQ(text("ipm_yz(4)"), "Mz");
  EXPECT_EQ(text("iqtx1(3)"), "0.000");
  EXPECT_EQ(number("ch_q(1)", Prop::Checked), 1);
  EXPECT_EQ(number("ch_q(2)", Prop::Checked), 0);
  EXPECT_EQ(number("CboLoadComb", Prop::Selected), rule::Eq610);
  EXPECT_EQ(number("Cbo_Q1_Psi1", Prop::Selected), 6);
}

TEST_F(LoadingFormTest, ActivationSwitchesToMemberLoads) {
  m_->loadMode = kLoadModeEndForces;
  activateLoading(*m_);
  EXPECT_EQ(m_->loadMode, kLoadModeMemberLoads);
  EXPECT_TRUE(recalculated());
  EXPECT_EQ(text("iq(1)"), "10.0");
}

// --- keyboard ------------------------------------------------------------------

struct MoveCase {
  const char* from;
  FieldMove move;
  const char* to;
};

TEST(LoadingMoveTest, FollowsTheKeyboardTable) {
  const MoveCase cases[] = {
      {"inn(1)", FieldMove::Enter, "inn(2)"},   {"inn(3)", FieldMove::Enter, "iq(1)"},
      {"iq(4)", FieldMove::Down, "ipm(1)"},     {"ipm(3)", FieldMove::Enter, "ipmx(3)"},
      {"ipmx(3)", FieldMove::Enter, "ipm(4)"},  {"ipmx(8)", FieldMove::Enter, "iqt1(1)"},
      {"ipm(8)", FieldMove::Down, "iqt1(1)"},   {"ipm(1)", FieldMove::Up, "iq(4)"},
      {"ipm(2)", FieldMove::Left, "ipmx(1)"},   {"ipmx(5)", FieldMove::Left, "ipm(5)"},
      {"iqt1(1)", FieldMove::Left, "ipmx(8)"},  {"iqt1(2)", FieldMove::Left, "iqtx2(1)"},
      {"iqt1(1)", FieldMove::Up, "ipm(8)"},     {"iqtx1(3)", FieldMove::Down, "inn(1)"},
      {"iqtx2(3)", FieldMove::Enter, "inn(1)"}, {"iqtx2(3)", FieldMove::Right, "inn(3)"},
      {"iqtx2(1)", FieldMove::Right, "iqt1(2)"}, {"inn(1)", FieldMove::Up, "iqt1(3)"},
      {"inn(2)", FieldMove::Left, "iqt1(3)"},   {"iq(1)", FieldMove::Right, "ipm(1)"},
      {"iq(1)", FieldMove::Up, "inn(3)"},       {"ipmx(4)", FieldMove::Right, "ipm(5)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(loadingMove(c.from, c.move, {}), c.to) << c.from << " " << static_cast<int>(c.move);
  EXPECT_EQ(loadingMove("ok", FieldMove::Enter, {}), "");
  EXPECT_EQ(loadingMove("inn(4)", FieldMove::Enter, {}), "");
}

TEST(LoadingMoveTest, HiddenAxialFieldsArePassedOver) {
  auto noAxial = [](const std::string& c) { return c.rfind("inn(", 0) != 0; };
  EXPECT_EQ(loadingMove("iqtx2(3)", FieldMove::Enter, noAxial), "iq(1)");
  EXPECT_EQ(loadingMove("iq(1)", FieldMove::Up, noAxial), "iqt1(3)");
  EXPECT_EQ(loadingMove("iq(1)", FieldMove::Left, noAxial), "iqt1(3)");
  EXPECT_EQ(loadingMove("iqtx2(3)", FieldMove::Right, noAxial), "iq(1)");
  auto nothing = [](const std::string&) { return false; };
  EXPECT_EQ(loadingMove("iq(1)", FieldMove::Enter, nothing), "");
}

// The HSQ's axial rows are passed over while the group is hidden; while a
// row holds a load the group shows, and Enter reaches it.
TEST_F(LoadingFormTest, EnterPassesOverTheAxialRowsOfAFamilyWithoutThem) {
  m_->sectionType = section::HSQSym;
  m_->loadNValue[1] = 0;
  EXPECT_EQ(nextField(*m_, *loadingInputForm().find("iqtx2(3)")), "iq(1)");
  m_->loadNValue[1] = 100;
  EXPECT_EQ(nextField(*m_, *loadingInputForm().find("iqtx2(3)")), "inn(1)");
  m_->sectionType = section::HEA;
  EXPECT_EQ(nextField(*m_, *loadingInputForm().find("iqtx2(3)")), "inn(1)");
}

// --- OK -------------------------------------------------------------------------

TEST_F(LoadingFormTest, OkRefusesATrapezoidWithOppositeSignsAndKeepsTheWindow) {
  m_->L = 5;
  m_->loadQt1[1] = 5;
  m_->loadQt2[1] = -5;
  m_->loadQtX1[1] = 1;
  m_->loadQtX2[1] = 3;
  EXPECT_FALSE(confirmLoading(*m_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, " Trapezoidal load: One positive and one negative value ");
  EXPECT_EQ(focused(), "iqt1(1)");
  EXPECT_TRUE(recalculated());

  // Without positions the row is emptied by the check, without a message.
  ui_.clear();
  m_->loadQtX1[1] = m_->loadQtX2[1] = 0;
  EXPECT_TRUE(confirmLoading(*m_));
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(m_->loadQt1[1], 0);
  EXPECT_EQ(m_->loadQt2[1], 0);
}

TEST_F(LoadingFormTest, OkRefusesAStartBeyondTheMemberEnd) {
  // L = 4 m after the load was typed at 5 m: x1 = 4.5 lies beyond the end,
  // x2 = 3 before it, so the load runs backwards. The check cuts the start
  // back to the member end, where it still lies after x2.
  m_->L = 4;
  m_->loadQt1[2] = m_->loadQt2[2] = 5;
  m_->loadQtX1[2] = 4.5f;
  m_->loadQtX2[2] = 3;
  EXPECT_FALSE(confirmLoading(*m_));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, " x1 < x2 ");
  EXPECT_EQ(focused(), "iqtx1(2)");
  EXPECT_EQ(text("iqtx1(2)"), "4.000");
  EXPECT_EQ(m_->loadQtX2[2], 3.0f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
