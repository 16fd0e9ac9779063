/*
 * Runs the load check and the two clearing calls on a small member and compares the load tables
 * before and after. Tests write rows straight into the model, call checkLoads, clearFlaggedLoads
 * or clearAllLoads, and read the same arrays back, so the model is both input and result. Messages
 * and focus changes go to a recording UI that the fixture connects before the test body runs. The
 * parameterised tests fill a single row per instance, which ties an outcome to that row; the
 * clearing tests start from fully loaded tables, so that surviving and emptied rows can be told
 * apart.
 */
#include "analysis/load_consistency.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/model.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Compared character by character with the shown message, so the leading and trailing blanks are
// part of the expectation.
constexpr const char* kSignText = " Trapezoidal load: One positive and one negative value ";
constexpr const char* kOrderText = " x1 < x2 ";

// An empty member of L = 4 m, pinned at both ends, without stiffeners.
class LoadConsistencyTest : public ::testing::Test {
 protected:
  // The starting values sit inside the limits of the check: the points lie at 1, 2 and 3 m, and
  // 4000 mm equals L = 4 m, which still passes. A test therefore sees an adjustment only where it
  // spoils a value itself.
  void SetUp() override {
    m_->ui = &ui_;
    m_->L = 4;
    m_->supportCase = support::PinnedPinned;
    m_->aStiffener = 4000;
    for (int i = 1; i <= 3; ++i) m_->charPointX[i] = static_cast<float>(i);
  }
  // Writes loads and positions only; category, direction and check mark of the row keep what the
  // model holds.
  void trapezoid(int row, float q1, float q2, float x1, float x2) {
    m_->loadQt1[row] = q1;
    m_->loadQt2[row] = q2;
    m_->loadQtX1[row] = x1;
    m_->loadQtX2[row] = x2;
  }
  // The control that received the focus, if any.
  std::string focused() const {
    // Searched from the newest update back, so that with several focus changes the last one
    // counts.
    for (auto it = ui_.updates().rbegin(); it != ui_.updates().rend(); ++it)
      if (it->prop == Prop::Focus) return it->window + "." + it->control;
    return "<none>";
  }

  // Declared before m_ and so destroyed after it: the model's ui pointer stays valid as long as
  // the model lives.
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_ = std::make_unique<Model>();
};

// --- trapezoidal rows ----------------------------------------------------------

struct TrapezoidCase {
  // Becomes part of the test name, so it must be unique in the list and made of letters, digits
  // and underscores.
  const char* name;
  float q1, q2, x1, x2;        // typed
  float eq1, eq2, ex1, ex2;    // after the check
  // Also decides the expected return value: 1 with a message, 0 without.
  const char* message;         // nullptr: none
  // Read only when message is set; the number in brackets is the table row.
  const char* focus;           // control of the loading window
};

// GoogleTest finds this overload through the namespace of the type and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const TrapezoidCase& c, std::ostream* os) { *os << c.name; }

class TrapezoidTest : public LoadConsistencyTest,
                      public ::testing::WithParamInterface<TrapezoidCase> {};

// Fills row 2 alone, which is why the expected controls end in (2). The tables are compared in
// both outcomes, since a refused row must keep its loads while its positions may still be cut.
TEST_P(TrapezoidTest, IsHeldToTheMemberOrRefused) {
  const TrapezoidCase& c = GetParam();
  trapezoid(2, c.q1, c.q2, c.x1, c.x2);
  int16_t result = checkLoads(*m_);
  EXPECT_EQ(m_->loadQt1[2], c.eq1);
  EXPECT_EQ(m_->loadQt2[2], c.eq2);
  EXPECT_EQ(m_->loadQtX1[2], c.ex1);
  EXPECT_EQ(m_->loadQtX2[2], c.ex2);
  if (c.message) {
    EXPECT_EQ(result, 1);
    // An assertion that ends the test here, because the next lines index the first message.
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(focused(), std::string("Loading.") + c.focus);
  } else {
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(focused(), "<none>");
  }
}

// Removal and cutting come before the order test. A row from 1 to 6 m becomes 1 to 4 m; one from 4
// to 6 m would keep no length and is zeroed. Typed as 4.5 to 3 m it is first cut to 4 to 3 m and
// then still refused, because 4 > 3. A refused row is left in the table for the user to correct,
// whereas a removed one causes no message.
INSTANTIATE_TEST_SUITE_P(
    Rows, TrapezoidTest,
    ::testing::Values(
        TrapezoidCase{"WhollyBeyondTheEndIsRemoved", 5, 3, 5, 6, 0, 0, 0, 0, nullptr, ""},
        TrapezoidCase{"StartingAtTheEndIsRemoved", 5, 3, 4, 6, 0, 0, 0, 0, nullptr, ""},
        TrapezoidCase{"EndBeyondIsCutToL", 5, 3, 1, 6, 5, 3, 1, 4, nullptr, ""},
        TrapezoidCase{"InsideStays", 5, 3, 1, 3, 5, 3, 1, 3, nullptr, ""},
        TrapezoidCase{"NoLoadLosesItsPositions", 0, 0, 1, 3, 0, 0, 0, 0, nullptr, ""},
        TrapezoidCase{"NoPositionsIsRemoved", 5, 0, 0, 0, 0, 0, 0, 0, nullptr, ""},
        TrapezoidCase{"OppositeSigns", 5, -2, 1, 3, 5, -2, 1, 3, kSignText, "iqt1(2)"},
        TrapezoidCase{"OppositeSignsNegativeFirst", -5, 2, 1, 3, -5, 2, 1, 3, kSignText,
                      "iqt1(2)"},
        TrapezoidCase{"ZeroAtOneEndIsNoSignChange", 0, -2, 1, 3, 0, -2, 1, 3, nullptr, ""},
        TrapezoidCase{"StartBeyondEnd", 5, 3, 3, 2, 5, 3, 3, 2, kOrderText, "iqtx1(2)"},
        // Typed backwards on a longer member: the start beyond L = 4 is cut
        // back to L like an end (the row still runs backwards), and a row
        // with both ends beyond L goes, whichever end comes first.
        TrapezoidCase{"BackwardsStartBeyondTheEndIsCutToL", 5, 3, 4.5f, 3, 5, 3, 4, 3,
                      kOrderText, "iqtx1(2)"},
        TrapezoidCase{"BackwardsWhollyBeyondTheEndIsRemoved", 5, 3, 6, 4, 0, 0, 0, 0, nullptr,
                      ""},
        TrapezoidCase{"EqualPositionsPass", 5, 3, 2, 2, 5, 3, 2, 2, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 1 breaks the order rule, rows 2 and 3 the sign rule. The expected message and focus belong
// to row 2: a sign fault goes before an order fault even in a higher row, and among sign faults
// the lower row number counts, not the order of writing.
TEST_F(LoadConsistencyTest, ShowsOnlyTheFirstMessage) {
  trapezoid(1, 1, 1, 3, 2);   // x1 > x2
  trapezoid(3, 4, -4, 1, 2);  // opposite signs: reported first
  trapezoid(2, -1, 1, 1, 2);  // a second sign fault: not reported
  EXPECT_EQ(checkLoads(*m_), 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, kSignText);
  EXPECT_EQ(focused(), "Loading.iqt1(2)");
}

// Row 1 is refused for 3 > 2, yet the same call must still drop the point load at 9 m, pull the
// point at 5 m back to 4 m and switch the stiffeners off, as 6000 mm exceeds 4 m. Returning early
// at the message would leave these values standing.
TEST_F(LoadConsistencyTest, AMessageDoesNotStopTheOtherAdjustments) {
  trapezoid(1, 1, 1, 3, 2);
  m_->loadPMValue[4] = 10;
  m_->loadPMX[4] = 9;  // beyond L
  m_->charPointX[3] = 5;
  m_->aStiffener = 6000;
  m_->webStiffeners = 1;
  EXPECT_EQ(checkLoads(*m_), 1);
  EXPECT_EQ(m_->loadPMValue[4], 0.0f);
  EXPECT_EQ(m_->charPointX[3], 4.0f);
  EXPECT_EQ(m_->webStiffeners, 0);
}

// --- point rows ------------------------------------------------------------------

struct PointCase {
  const char* name;
  int16_t kind;  // 0 P, 1 M
  // As the case names give them: 0 pinned, 1 pinned-fixed, 2 fixed-fixed, 3 springs, 4 cantilever,
  // 5 pinned-spring.
  int16_t supportCase;
  float x;
  bool kept;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class PointRowTest : public LoadConsistencyTest,
                     public ::testing::WithParamInterface<PointCase> {};

// Expects 0 in both outcomes: a point row that the member cannot carry is emptied without a
// message.
TEST_P(PointRowTest, StaysOnlyWhereTheMemberCarriesIt) {
  const PointCase& c = GetParam();
  m_->supportCase = c.supportCase;
  m_->loadPMKind[5] = c.kind;
  m_->loadPMValue[5] = 12.5f;
  m_->loadPMX[5] = c.x;
  m_->loadPMCategory[5] = kCategoryQ1;
  EXPECT_EQ(checkLoads(*m_), 0);
  EXPECT_EQ(m_->loadPMValue[5], c.kept ? 12.5f : 0.0f);
  EXPECT_EQ(m_->loadPMX[5], c.kept ? c.x : 0.0f);
  EXPECT_EQ(m_->loadPMCategory[5], kCategoryQ1);  // only value and position
}

// A force stays inside the span, and at L only on the cantilever, whose end there is free. A
// couple also stays at an end that can turn: at 0 in cases 0, 1, 3 and 5, at L in cases 0, 3 and
// 4. Beyond L both kinds go, even by 0.01 m.
INSTANTIATE_TEST_SUITE_P(
    Rows, PointRowTest,
    ::testing::Values(
        PointCase{"P_AtL_Pinned", 0, 0, 4, false},
        PointCase{"P_AtL_Cantilever", 0, 4, 4, true},
        PointCase{"P_Beyond_Cantilever", 0, 4, 4.5f, false},
        PointCase{"P_At0_Pinned", 0, 0, 0, false},
        PointCase{"P_At0_Cantilever", 0, 4, 0, false},
        PointCase{"P_At0_Spring", 0, 3, 0, false},
        PointCase{"P_Inside_FixedFixed", 0, 2, 2, true},
        PointCase{"M_At0_Pinned", 1, 0, 0, true},
        PointCase{"M_At0_PinnedFixed", 1, 1, 0, true},
        PointCase{"M_At0_FixedFixed", 1, 2, 0, false},
        PointCase{"M_At0_Spring", 1, 3, 0, true},
        PointCase{"M_At0_Cantilever", 1, 4, 0, false},
        PointCase{"M_At0_PinnedSpring", 1, 5, 0, true},
        PointCase{"M_AtL_Pinned", 1, 0, 4, true},
        PointCase{"M_AtL_PinnedFixed", 1, 1, 4, false},
        PointCase{"M_AtL_FixedFixed", 1, 2, 4, false},
        PointCase{"M_AtL_Spring", 1, 3, 4, true},
        PointCase{"M_AtL_Cantilever", 1, 4, 4, true},
        PointCase{"M_AtL_PinnedSpring", 1, 5, 4, false},
        PointCase{"M_Beyond_Pinned", 1, 0, 4.01f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The position 2.5 m is valid in itself; it goes because the row carries no load.
TEST_F(LoadConsistencyTest, AnEmptyPointRowLosesItsPosition) {
  m_->loadPMValue[2] = 0;
  m_->loadPMX[2] = 2.5f;
  checkLoads(*m_);
  EXPECT_EQ(m_->loadPMX[2], 0.0f);
}

// --- calculation points and stiffeners -------------------------------------------

TEST_F(LoadConsistencyTest, HoldsCharacteristicPointsToTheMember) {
  // 5 m is cut to L, 4 m lies exactly on the end and stays, and point 3 keeps the 3 m from the
  // set-up.
  m_->charPointX[1] = 5;
  m_->charPointX[2] = 4;
  checkLoads(*m_);
  EXPECT_EQ(m_->charPointX[1], 4.0f);
  EXPECT_EQ(m_->charPointX[2], 4.0f);
  EXPECT_EQ(m_->charPointX[3], 3.0f);
}

// The limit compares millimetres with a length in metres, 6000 against 5 x 1000, and is strict.
// Exceeding it clears the switch and also resets the width to half the member.
TEST_F(LoadConsistencyTest, StiffenersWiderThanTheMemberAreNone) {
  m_->L = 5;
  m_->webStiffeners = 1;
  m_->aStiffener = 6000;
  checkLoads(*m_);
  EXPECT_EQ(m_->webStiffeners, 0);
  EXPECT_EQ(m_->aStiffener, 2500.0f);  // 5 m x 1000 / 2

  // Switched on again, since the first call cleared it.
  m_->webStiffeners = 1;
  m_->aStiffener = 5000;  // equal to the member: kept
  checkLoads(*m_);
  EXPECT_EQ(m_->webStiffeners, 1);
  EXPECT_EQ(m_->aStiffener, 5000.0f);
}

// The first call cuts x2 from 7 to 4 m and the point from 9 to 4 m. The second must find nothing
// left to adjust, so repeated checks cannot make values drift.
TEST_F(LoadConsistencyTest, ASecondCallWithoutMessageChangesNothing) {
  trapezoid(1, 2, 3, 1, 7);
  m_->loadPMValue[1] = 5;
  m_->loadPMX[1] = 4;
  m_->charPointX[2] = 9;
  checkLoads(*m_);
  // Copies, not references, so the second call is measured against the state the first one left.
  const Loads after = *m_;
  const auto points = m_->charPointX;
  EXPECT_EQ(checkLoads(*m_), 0);
  EXPECT_EQ(m_->loadQtX2, after.loadQtX2);
  EXPECT_EQ(m_->loadPMValue, after.loadPMValue);
  EXPECT_EQ(m_->charPointX, points);
}

// --- clearing --------------------------------------------------------------------

// Every row of every table loaded, categories Q2, directions Y, kind M.
void loadEveryRow(Model& m) {
  // Starts at row 0, so that tests can prove it survives. Adding the index gives each row its own
  // value, which shows exactly which row was emptied.
  for (int i = 0; i <= 3; ++i) {
    m.loadNValue[i] = 10.0f + i;
    m.loadNCategory[i] = 2;
  }
  for (int i = 0; i <= 4; ++i) {
    m.loadQValue[i] = 20.0f + i;
    m.loadQCategory[i] = kCategoryQ2;
    m.loadQDirection[i] = kDirectionY;
    m.loadQt1[i] = m.loadQt2[i] = 1;
    m.loadQtX1[i] = 1;
    m.loadQtX2[i] = 2;
    m.loadQtCategory[i] = 2;
    m.loadQtDirection[i] = 0;
  }
  for (int i = 0; i <= 9; ++i) {
    m.loadPMKind[i] = 1;
    m.loadPMValue[i] = 30.0f + i;
    m.loadPMX[i] = 1.5f;
    m.loadPMCategory[i] = kCategoryQ2;
    m.loadPMDirection[i] = kDirectionY;
  }
  // Differs from the 7 of the other end forces, as clearAllLoads treats it differently.
  m.NEndforce = 50;
  for (int e = 1; e <= 2; ++e)
    m.MyEndforce[e] = m.MzEndforce[e] = m.VyEndforce[e] = m.VzEndforce[e] = 7;
  // These four are set away from the values that clearing restores, 0 for the first three and 1
  // for the level.
  m.includeSelfweight = 1;
  m.pmxRelative = m.qtxRelative = 1;
  m.loadLevel = 3;
}

// Marks one uniform and one point row, then checks the neighbours too: 21 and 23 around uniform
// row 2, 37 before point row 8.
TEST_F(LoadConsistencyTest, ClearFlaggedLoadsEmptiesOnlyTheMarkedRows) {
  loadEveryRow(*m_);
  m_->loadQChecked[2] = kTrue;
  m_->loadPMChecked[8] = kTrue;
  m_->loadNChecked[1] = 1;  // only -1 is a check mark
  clearFlaggedLoads(*m_);

  EXPECT_EQ(m_->loadQValue[2], 0.0f);
  EXPECT_EQ(m_->loadQCategory[2], kCategoryG);
  // An emptied row is not zero throughout: its direction returns to Z, which has the code 1.
  EXPECT_EQ(m_->loadQDirection[2], kDirectionZ);
  EXPECT_EQ(m_->loadQValue[1], 21.0f);
  EXPECT_EQ(m_->loadQValue[3], 23.0f);
  EXPECT_EQ(m_->loadPMValue[8], 0.0f);
  EXPECT_EQ(m_->loadPMX[8], 0.0f);
  EXPECT_EQ(m_->loadPMKind[8], 0);
  EXPECT_EQ(m_->loadPMDirection[8], kDirectionZ);
  EXPECT_EQ(m_->loadPMValue[7], 37.0f);
  EXPECT_EQ(m_->loadNValue[1], 11.0f);
  EXPECT_EQ(m_->loadQtX2[1], 2.0f);
  EXPECT_EQ(m_->loadQChecked[2], kTrue);  // the marks stay
  // The settings return to their defaults although no mark concerns them.
  EXPECT_EQ(m_->includeSelfweight, 0);
  EXPECT_EQ(m_->pmxRelative, 0);
  EXPECT_EQ(m_->qtxRelative, 0);
  EXPECT_EQ(m_->loadLevel, 1);
}

// Completes the previous test with the axial and trapezoidal tables, whose category and, for
// trapezoids, direction are compared as floats.
TEST_F(LoadConsistencyTest, ClearFlaggedLoadsCoversEveryTable) {
  loadEveryRow(*m_);
  m_->loadNChecked[3] = kTrue;
  m_->loadQtChecked[2] = kTrue;
  clearFlaggedLoads(*m_);
  EXPECT_EQ(m_->loadNValue[3], 0.0f);
  EXPECT_EQ(m_->loadNCategory[3], 0.0f);
  EXPECT_EQ(m_->loadQt1[2], 0.0f);
  EXPECT_EQ(m_->loadQtX2[2], 0.0f);
  EXPECT_EQ(m_->loadQtCategory[2], 0.0f);
  EXPECT_EQ(m_->loadQtDirection[2], 1.0f);
  EXPECT_EQ(m_->loadQt1[3], 1.0f);
}

// The mark on trapezoidal row 1 makes no difference here: unmarked rows are emptied as well. What
// stays is the axial part, the rows as well as NEndforce.
TEST_F(LoadConsistencyTest, ClearAllLoadsKeepsOnlyTheAxialLoads) {
  loadEveryRow(*m_);
  m_->loadQtChecked[1] = kTrue;
  clearAllLoads(*m_);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m_->loadNValue[i], 10.0f + i);
    EXPECT_EQ(m_->loadNCategory[i], 2.0f);
    EXPECT_EQ(m_->loadQt1[i], 0.0f);
    EXPECT_EQ(m_->loadQtX2[i], 0.0f);
    EXPECT_EQ(m_->loadQtDirection[i], 1.0f);
  }
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(m_->loadQValue[i], 0.0f);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(m_->loadPMValue[i], 0.0f);
    EXPECT_EQ(m_->loadPMKind[i], 0);
    EXPECT_EQ(m_->loadPMCategory[i], kCategoryG);
  }
  EXPECT_EQ(m_->NEndforce, 50.0f);
  for (int e = 1; e <= 2; ++e) {
    EXPECT_EQ(m_->MyEndforce[e], 0.0f);
    EXPECT_EQ(m_->MzEndforce[e], 0.0f);
    EXPECT_EQ(m_->VyEndforce[e], 0.0f);
    EXPECT_EQ(m_->VzEndforce[e], 0.0f);
  }
  // Row 0 (the self weight) and the marks are never touched.
  EXPECT_EQ(m_->loadQValue[0], 20.0f);
  EXPECT_EQ(m_->loadPMValue[0], 30.0f);
  EXPECT_EQ(m_->loadQtChecked[1], kTrue);
  EXPECT_EQ(m_->includeSelfweight, 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
