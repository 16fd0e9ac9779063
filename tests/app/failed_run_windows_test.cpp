// The section windows after a calculation that fails, as the user meets it:
// whatever made the run fail, every open section window empties its values
// (properties, class, resistances, mass and the table row's dimensions),
// as the main window empties its result rows; what the user typed or chose
// stays.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "model/model.h"
#include "qt_ui.h"
#include "run/recalculate.h"
#include "section_window_fixture.h"
#include "sections/hollow/tube_section.h"

namespace membrix::app {
namespace {

using test::control;
using test::text;

class FailedRunWindows : public test::SectionWindowTest {
 protected:
  // Types a member length into the main window and leaves the field for
  // another, which stores it and recalculates.
  void typeLength(const char* typed) {
    MainWindow& main = app_->mainWindow();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    auto* il = control<QLineEdit>(&main, "il");
    il->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    il->selectAll();
    QTest::keyClicks(il, QString::fromLatin1(typed));
    control(&main, "iproj")->setFocus();
    QApplication::processEvents();
    ASSERT_FLOAT_EQ(model().L, QString::fromLatin1(typed).toFloat());
  }
  std::string errorLabel() { return text(&app_->mainWindow(), "txtError"); }
  bool errorShown() { return control(&app_->mainWindow(), "txtError")->isVisible(); }
  // Every value label of an I-family window empty.
  void expectIValuesEmpty(QWidget* w) {
    for (const char* c : {"sth", "stb", "sttw", "sttf", "ostg", "ostf", "osta", "ostaeff",
                          "ostiy", "ostiz", "ostwely", "ostweffy", "osectionclass", "ontd",
                          "oncd", "ovzd", "ovyd", "omyd", "omzd"})
      EXPECT_EQ(text(w, c), "") << w->objectName().toStdString() << "." << c;
  }
};

// The HEA's window, then the UB's (the HEA's closes: the member is no
// longer an HEA), the member a UB. A length at which the axial force
// exceeds the critical force (Annex A: NEd = 135 kN above Ncr,z of a 40 m
// member, about 82 kN even for the HEA 300) fails the run: the open window
// empties its values; the list keeps the chosen size.
TEST_F(FailedRunWindows, EveryOpenSectionWindowEmptiesItsValues) {
  model().interactionMethod = 1;
  QWidget* p01 = choose("mnup01", "p01");
  ASSERT_NE(p01, nullptr);
  ASSERT_NE(text(p01, "osta"), "");
  QWidget* p101 = choose("mnuU", "p101");
  ASSERT_NE(p101, nullptr);
  ASSERT_EQ(model().sectionType, section::UB);
  ASSERT_NE(text(p101, "omyd"), "");
  EXPECT_FALSE(isOpen("p01"));
  const QString ubChosen = control<QComboBox>(p101, "cbo")->currentText();

  typeLength("40");
  ASSERT_EQ(errorLabel(), kAxialLoadErrorText);
  ASSERT_TRUE(isOpen("p101"));
  expectIValuesEmpty(p101);
  EXPECT_EQ(control<QComboBox>(p101, "cbo")->currentText(), ubChosen);

  // A length that calculates again fills the member's window again.
  typeLength("6");
  ASSERT_FALSE(errorShown());
  EXPECT_NE(text(p101, "omyd"), "");
}

// A size chosen in the list whose run fails: the window shows its values
// again after the choice, and must not show the HEA 300 the model still
// holds (h 290) beside the HEA 100 chosen. At 12 m under Annex A:
// HEA 100 (Iz = 134e4 mm4): Ncr,z = pi^2 x 210000 x 134e4 / 12000^2 =
// 19.3 kN < 135 kN fails; HEA 300 (Iz = 6310e4): 908 kN calculates.
TEST_F(FailedRunWindows, ASizeChoiceThatFailsEmptiesTheWindowItWasMadeIn) {
  model().interactionMethod = 1;
  typeLength("12");
  ASSERT_FALSE(errorShown()) << errorLabel();
  QWidget* p01 = choose("mnup01", "p01");
  ASSERT_NE(p01, nullptr);
  ASSERT_EQ(text(p01, "sth"), "290 mm");
  control<QComboBox>(p01, "cbo")->setCurrentIndex(0);  // HEA 100
  QApplication::processEvents();
  ASSERT_EQ(model().rowHEA, 0);
  ASSERT_EQ(errorLabel(), kAxialLoadErrorText);
  expectIValuesEmpty(p01);
}

// A tube of class 4 (d / t = 300 / 3 = 100 above 90 eps^2) stops the run:
// its gross N,Rd and M,Rd must not stay in its window.
TEST_F(FailedRunWindows, AClass4TubeEmptiesItsResistances) {
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  ASSERT_NE(text(p31, "ontd"), "");
  type(p31, "isttw", "3", "istd");
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  EXPECT_FLOAT_EQ(model().tTube, 3) << "the typed wall stays";
  EXPECT_EQ(text(p31, "isttw"), "3");
  EXPECT_EQ(text(p31, "istd"), "300");
  for (const char* c : {"ontd", "omyd", "ovzd", "osta", "ostiy", "ostwply", "osectionclass",
                        "ostg", "ostf"})
    EXPECT_EQ(text(p31, c), "") << c;
}

}  // namespace
}  // namespace membrix::app
