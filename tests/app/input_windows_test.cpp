// The settings, loading and end-force windows, run offscreen in the program.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

#include "analysis/member_forces.h"
#include "application.h"
#include "input/design_settings.h"
#include "input/endforce_form.h"
#include "input/loading_form.h"
#include "input/setup_form.h"
#include "layout_check.h"
#include "main_window.h"
#include "message_catcher.h"
#include "run/member_checks.h"
#include "started_program.h"
#include "qt_ui.h"
#include "sections/rolled/rolled_sections.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class InputWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = test::startProgram(messages_);
    // The recommended values whatever a saved settings file holds.
    model().nationalAnnex = annex::EU;
    model().combinationRule = rule::Eq610;
    model().safetyClass = 2;
    model().psiQ1Index = model().psiQ2Index = 6;
    setAnnexDefaults(model(), annex::EU);
    setCombinationFactors(model(), annex::EU);
  }
  Model& model() { return app_->model(); }
  QWidget* open(const char* name) {
    app_->ui().showWindow(name);
    QApplication::processEvents();
    QWidget* w = app_->ui().window(name, false);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  template <class T = QWidget>
  static T* control(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  static QString text(QWidget* w, const QString& name) {
    return control<QLineEdit>(w, name)->text();
  }
  // Types into a field as the engineer does and leaves it with the mouse
  // (another field of the window takes the focus).
  static void type(QWidget* w, const QString& name, const QString& typed,
                   const QString& next) {
    auto* e = control<QLineEdit>(w, name);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, typed);
    control<QLineEdit>(w, next)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // A list choice as the engineer makes it.
  static void choose(QWidget* w, const char* list, int index) {
    auto* c = control<QComboBox>(w, QString::fromLatin1(list));
    c->setCurrentIndex(index);
    emit c->activated(index);
    QApplication::processEvents();
  }
  static QStringList listItems(QWidget* w, const char* list) {
    QStringList items;
    auto* l = control<QListWidget>(w, QString::fromLatin1(list));
    for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
    return items;
  }
  static QStringList toQt(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v) l << QString::fromStdString(s);
    return l;
  }
  // Every control the engine writes into exists exactly once in the window.
  static void expectEveryControlOnce(QWidget* w, const ControlUpdates& updates) {
    std::set<std::string> names;
    for (const auto& u : updates) names.insert(u.control);
    for (const auto& n : names)
      EXPECT_EQ(w->findChildren<QWidget*>(QString::fromStdString(n)).size(), 1) << n;
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// --- settings window -------------------------------------------------------------

TEST_F(InputWindowsTest, SetupShowsTheSettingsWhenOpened) {
  QWidget* w = open(kSetupWindow);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Setup"));
  EXPECT_EQ(text(w, "igammam0"), QStringLiteral("1.00"));
  EXPECT_EQ(text(w, "ie"), QStringLiteral("2.10E+5"));
  EXPECT_EQ(control<QComboBox>(w, "Cbo1993")->count(), 9);
  EXPECT_EQ(control<QComboBox>(w, "Cbo1993")->currentText(), QStringLiteral("EC3"));
  EXPECT_EQ(control<QComboBox>(w, "CboLoadComb")->currentText(), QStringLiteral("EN 1990 Eq 6.10"));
  EXPECT_FALSE(control(w, "framegamma")->isEnabled());
  EXPECT_FALSE(control(w, "frULS")->isVisible());
  EXPECT_TRUE(control(w, "frPsi")->isVisible());
  EXPECT_TRUE(control<QRadioButton>(w, "rbtnMethod1")->isChecked() ||
              control<QRadioButton>(w, "rbtnMethod2")->isChecked());
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  expectEveryControlOnce(w, setupDisplay(model()));
}

TEST_F(InputWindowsTest, ChangingTheAnnexUpdatesTheFactorsAndTheCombinationTexts) {
  QWidget* w = open(kSetupWindow);
  choose(w, "Cbo1993", annex::NO);
  // NS-EN 1993-1-1 NA: gammaM0 = gammaM1 = 1.05.
  EXPECT_EQ(text(w, "igammam0"), QStringLiteral("1.05"));
  EXPECT_EQ(text(w, "igammam1"), QStringLiteral("1.05"));
  EXPECT_EQ(model().gammaM0, 1.05);
  // Norway, reliability classes 2-4 (class factor 1.0), psi2 = 0.7.
  EXPECT_EQ(listItems(w, "lstCombination"),
            QStringList({QStringLiteral("ULS: Eq 6.10: LC = 1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.7*Q2"),
                         QStringLiteral("SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2")}));
  EXPECT_TRUE(control(w, "frameSclassNorway")->isVisible());
  EXPECT_TRUE(control<QRadioButton>(w, "rbtnSafetyNorwayClass24")->isChecked());
  EXPECT_EQ(app_->mainWindow().windowTitle(), QStringLiteral("Membrix EC3 + NA/Norway: New File"));

  choose(w, "CboLoadComb", rule::Eq610ab);
  EXPECT_EQ(listItems(w, "lstCombination"), toQt(combinationTexts(model())));
  EXPECT_EQ(listItems(w, "lstCombination").size(), 3);
  EXPECT_EQ(app_->mainWindow().findChild<QComboBox*>(QStringLiteral("CboLoadComb"))->currentIndex(),
            rule::Eq610ab);

  choose(w, "Cbo1993", annex::UD);
  EXPECT_TRUE(control(w, "framegamma")->isEnabled());
  EXPECT_EQ(app_->mainWindow().windowTitle(), QStringLiteral("Membrix EC3 - User defined: New File"));
}

TEST_F(InputWindowsTest, ARefusedFactorIsNotStoredAndTheFocusReturns) {
  QWidget* w = open(kSetupWindow);
  choose(w, "Cbo1993", annex::UD);
  type(w, "igammam0", QStringLiteral("1.6"), "igammam1");
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0], QStringLiteral(" 0.5 <= gammam0 <= 1.5 "));
  EXPECT_EQ(model().gammaM0, 1) << "a refused factor never reaches a calculation or a save";
  EXPECT_EQ(w->focusWidget(), control(w, "igammam0"));
  type(w, "igammam0", QStringLiteral("1.2"), "igammam1");
  EXPECT_FLOAT_EQ(static_cast<float>(model().gammaM0), 1.2f);
  EXPECT_EQ(text(w, "igammam0"), QStringLiteral("1.20"));
}

// The deflection limit's message sets a blank on each side of each
// relation, as every other message does.
TEST_F(InputWindowsTest, TheDeflectionLimitsMessageReadsWithItsBlanks) {
  QWidget* w = open(kSetupWindow);
  type(w, "idef_limitz", QStringLiteral("99"), "idef_limity");
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0], QStringLiteral(" 100 <= Deflection <= 1500 "));
  EXPECT_EQ(model().defLimitZ, 300);
}

TEST_F(InputWindowsTest, SetupLaysOutCleanly) {
  QWidget* w = open(kSetupWindow);
  choose(w, "Cbo1993", annex::SW);
  EXPECT_TRUE(control(w, "frameSclass")->isVisible());
  EXPECT_EQ(control<QGroupBox>(w, "frameSclass")->title(), QStringLiteral("Safety Class"));
  checkLayout(*w, QStringLiteral("setup_window.png"));
  choose(w, "CboLoadComb", rule::UlsSls);
  EXPECT_FALSE(control(w, "frameSclass")->isVisible());
  checkLayout(*w, QStringLiteral("setup_window_uls.png"));
}

// --- loading window ----------------------------------------------------------------

TEST_F(InputWindowsTest, ALoadEnteredInTheLoadingWindowChangesTheAnalysis) {
  QWidget* w = open(kLoadingWindow);
  EXPECT_EQ(model().loadMode, kLoadModeMemberLoads);
  EXPECT_EQ(text(w, "iq(1)"), QStringLiteral("10.0"));
  expectEveryControlOnce(w, loadingDisplay(model()));

  // The new project's member: HEA, L = 5 m, pinned at both ends, q = 10 kN/m
  // as G in z, no self weight. Eq 6.10 of the recommended values:
  // My = 1.35 x q L^2 / 8.
  setSectionRolledI(model());
  ASSERT_FLOAT_EQ(model().L, 5);
  ASSERT_EQ(model().supportCase, support::PinnedPinned);
  calcMemberForces(model(), runMemberChecks);
  EXPECT_NEAR(model().MyAbsMax, 1.35 * 10 * 25 / 8, 1e-3);  // 42.1875 kNm

  type(w, "iq(1)", QStringLiteral("20"), "iq(2)");
  EXPECT_EQ(model().loadQValue[1], 20);
  EXPECT_EQ(text(w, "iq(1)"), QStringLiteral("20.0"));
  calcMemberForces(model(), runMemberChecks);
  EXPECT_NEAR(model().MyAbsMax, 1.35 * 20 * 25 / 8, 1e-3);  // 84.375 kNm

  // As Q1 instead of G: 1.5 x 20 x 25 / 8 = 93.75 kNm.
  QTest::mouseClick(control<QPushButton>(w, "iq_gq(1)"), Qt::LeftButton);
  EXPECT_EQ(control<QPushButton>(w, "iq_gq(1)")->text(), QStringLiteral("Q1"));
  calcMemberForces(model(), runMemberChecks);
  EXPECT_NEAR(model().MyAbsMax, 1.5 * 20 * 25 / 8, 1e-3);
}

TEST_F(InputWindowsTest, TheLoadCheckRefusesATrapezoidBeyondTheMemberEndWithItsMessageAndFocus) {
  QWidget* w = open(kLoadingWindow);
  // A trapezoid of 5 kN/m from 4.5 m back to 3 m, typed on the 5 m member.
  type(w, "iqt1(1)", QStringLiteral("5"), "iqt2(1)");
  type(w, "iqt2(1)", QStringLiteral("5"), "iqtx1(1)");
  type(w, "iqtx1(1)", QStringLiteral("4.5"), "iqtx2(1)");
  type(w, "iqtx2(1)", QStringLiteral("3"), "iqt1(2)");
  EXPECT_TRUE(messages_.texts.isEmpty()) << "each position lies on the member";

  // The member becomes 4 m long: the start lies beyond the end.
  model().L = 4;
  QTest::mouseClick(control<QPushButton>(w, "ok"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0], QStringLiteral(" x1 < x2 "));
  EXPECT_EQ(messages_.icons[0], QMessageBox::Warning);
  EXPECT_TRUE(w->isVisible()) << "OK is refused";
  EXPECT_EQ(w->focusWidget(), control(w, "iqtx1(1)"));

  // Closing the window is refused as well: the load would not act.
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(messages_.texts.size(), 2);
  EXPECT_TRUE(w->isVisible());

  type(w, "iqtx1(1)", QStringLiteral("1"), "iqtx2(1)");
  QTest::mouseClick(control<QPushButton>(w, "ok"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(messages_.texts.size(), 2);
  EXPECT_EQ(app_->ui().window(kLoadingWindow, false), nullptr) << "closed and destroyed";
}

// A position typed beyond the member end is refused with the member's
// length in the message, " 0 < x <= 4.250 m " on a member 4.25 m long, and
// not stored.
TEST_F(InputWindowsTest, APositionBeyondTheMemberIsRefusedWithTheMembersLength) {
  model().L = 4.25f;
  QWidget* w = open(kLoadingWindow);
  type(w, "ipm(1)", QStringLiteral("20"), "ipmx(1)");
  type(w, "ipmx(1)", QStringLiteral("4.5"), "ipm(2)");
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0], QStringLiteral(" 0 < x <= 4.250 m "));
  EXPECT_EQ(model().loadPMX[1], 0.0f) << "the refused position is not stored";
  type(w, "iqtx2(1)", QStringLiteral("5"), "iqt1(2)");
  ASSERT_EQ(messages_.texts.size(), 2);
  EXPECT_EQ(messages_.texts[1], QStringLiteral(" 0 < x2 <= 4.250 m "));
}

TEST_F(InputWindowsTest, LoadingKeysAndRuleFrames) {
  QWidget* w = open(kLoadingWindow);
  auto* from = control<QLineEdit>(w, "iqtx2(3)");
  from->setFocus();
  QTest::keyClick(from, Qt::Key_Right);
  EXPECT_EQ(w->focusWidget(), control(w, "inn(3)"));
  from->setFocus();
  QTest::keyClick(from, Qt::Key_Return);
  EXPECT_EQ(w->focusWidget(), control(w, "inn(1)"));
  QTest::keyClick(control(w, "inn(1)"), Qt::Key_Up);
  EXPECT_EQ(w->focusWidget(), control(w, "iqt1(3)"));

  EXPECT_FALSE(control(w, "frN")->isVisible());
  choose(w, "CboLoadComb", rule::BasicLoads);
  EXPECT_TRUE(control(w, "frN")->isVisible());
  EXPECT_TRUE(control(w, "CmdRemove")->isVisible());
  EXPECT_FALSE(control(w, "frPsi")->isVisible());
  EXPECT_EQ(listItems(w, "lstCombination"), QStringList{QStringLiteral("Basic loads: G + Q1 + Q2")});
  checkLayout(*w, QStringLiteral("loading_window.png"));
}

// --- end-force window --------------------------------------------------------------

TEST_F(InputWindowsTest, EndForcesAreTypedInEndForceMode) {
  QWidget* w = open(kEndforceWindow);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Endforce"));
  EXPECT_EQ(model().loadMode, kLoadModeEndForces);
  EXPECT_EQ(text(w, "ine"), QStringLiteral("100.0"));
  expectEveryControlOnce(w, endforceFields(model()));
  expectEveryControlOnce(w, endforceGroups(model()));
  type(w, "imy1", QStringLiteral("25"), "imy2");
  EXPECT_EQ(model().MyEndforce[1], 25);
  QTest::keyClick(control(w, "imy2"), Qt::Key_Up);
  EXPECT_EQ(w->focusWidget(), control(w, "imy1"));
  checkLayout(*w, QStringLiteral("endforce_window.png"));
}

// An end moment of 1E+12 kNm is refused with the end of the field's range
// (it was calculated, and the moment diagram printed "-4096" at its zero
// end); the moment typed before stays.
TEST_F(InputWindowsTest, AnAbsurdEndMomentIsRefusedWithTheEndOfItsRange) {
  QWidget* w = open(kEndforceWindow);
  const float before = model().MyEndforce[1];
  type(w, "imy1", QStringLiteral("1E+12"), "imy2");
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0], QStringLiteral(" -1000000 <= My1 <= 1000000 kNm "));
  EXPECT_EQ(model().MyEndforce[1], before);
  EXPECT_EQ(w->focusWidget(), control(w, "imy1"));
}

TEST_F(InputWindowsTest, AnAxialForceAnHsqSectionLeavesOutIsNamedBesideItsField) {
  model().sectionType = section::HSQSym;  // checks bending and shear only
  QWidget* w = open(kEndforceWindow);
  EXPECT_FALSE(control(w, "fr311")->isVisible());
  EXPECT_TRUE(control(w, "ine")->isVisible()) << "N = 100 kN is not 0";
  auto* note = control<QLabel>(w, "lblNNote");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QString::fromLatin1(kEndforceNotUsed));
  checkLayout(*w, QStringLiteral("endforce_window_hsq.png"));
  // Cleared, the note keeps its line until the window is shown again: the
  // group below stays where it is under the cursor.
  QWidget* my1 = control(w, "imy1");
  const QPoint below = my1->mapTo(w, QPoint(0, 0));
  type(w, "ine", QStringLiteral("0"), "imy1");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(my1->mapTo(w, QPoint(0, 0)), below);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
