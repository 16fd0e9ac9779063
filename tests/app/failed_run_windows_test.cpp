// The section windows after a calculation that fails, as the user meets it:
// whatever made the run fail, every open section window empties its values
// (properties, class, resistances, mass and the table row's dimensions),
// as the main window empties its result rows; what the user typed or chose
// stays.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "file_menu.h"
#include "model/model.h"
#include "qt_ui.h"
#include "queued_dialog.h"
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

// What the main window shows of a member whose run fails, beside the error:
// what its input alone decides, and none of the results.
struct MemberShown {
  std::string curveY, curveZ;  // "Curve used:"
  bool endSupportInput;        // the End supports' "Input" button enabled
  std::string stiffenerText, stiffenerSpacing;
  std::string designation;
  int tab;
  bool operator==(const MemberShown&) const = default;
};

void PrintTo(const MemberShown& s, std::ostream* os) {
  *os << "curves '" << s.curveY << "' / '" << s.curveZ << "', end-support input "
      << s.endSupportInput << ", '" << s.stiffenerText << "' '" << s.stiffenerSpacing << "', "
      << s.designation << " on tab " << s.tab;
}

class FailedRunOfAnOpenedProject : public FailedRunWindows {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(files_.isValid());
    // The recent files of this test stay in a folder of its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    // The question whether to save the project before another replaces it.
    messages_.answer = QMessageBox::Discard;
  }
  void fileCommand(const char* item, const std::string& path = {}) {
    app_->mainWindow().fileMenu().setFileDialog(
        std::make_unique<test::QueuedDialog>(std::deque<std::optional<std::string>>{path}));
    app_->mainWindow().findChild<QAction*>(QString::fromLatin1(item))->trigger();
    QApplication::processEvents();
  }
  MemberShown shown() {
    MainWindow& main = app_->mainWindow();
    return {text(&main, "obcy"),
            text(&main, "obcz"),
            control(&main, "cbuttsupport")->isEnabled(),
            text(&main, "a_text"),
            text(&main, "ia"),
            text(&main, "obeam"),
            control<QTabWidget>(&main, "ProfTab")->currentIndex()};
  }

  QTemporaryDir settings_;
  QTemporaryDir files_;
};

// The tube 300 x 3 (class 4, which the program refuses) fails within the
// session and is saved; File > New gives the HEA 300, here with web
// stiffeners; File > Open brings the tube back. Its run fails again, and
// the main window must show what it showed when the tube failed within the
// session, not the HEA's curves (Table 6.2, rolled I, h / b = 290 / 300
// <= 1.2, tf = 14 <= 40 mm: y-y curve b, z-z curve c), nor the HEA's
// end-support input (which would open the I section's web-stiffener
// window for the tube), nor its web-stiffener text.
TEST_F(FailedRunOfAnOpenedProject, ShowsOnlyItsOwnMemberAsWithinTheSession) {
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  type(p31, "isttw", "3", "istd");
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  const MemberShown inSession = shown();
  EXPECT_EQ(inSession.curveY, "") << "a run that fails has no curve in use";
  EXPECT_EQ(inSession.curveZ, "");
  EXPECT_FALSE(inSession.endSupportInput) << "a tube takes no web stiffeners or end posts";
  EXPECT_EQ(inSession.stiffenerText, " ");
  EXPECT_EQ(inSession.designation, "Tube 300x3");
  const std::string tube = files_.filePath(QStringLiteral("tube.mbx")).toStdString();
  fileCommand("mnusaveas", tube);
  ASSERT_EQ(model().projectPath, tube);

  fileCommand("mnunew");
  ASSERT_EQ(model().sectionType, section::HEA);
  model().webStiffeners = 1;
  model().aStiffener = 1500;
  model().steps.recalculate(model());
  QApplication::processEvents();
  ASSERT_FALSE(errorShown()) << errorLabel();
  const MemberShown hea = shown();
  ASSERT_EQ(hea, (MemberShown{"b", "c", true, "Web stiffener", "c/c=1500 mm", "HEA300", 0}));

  fileCommand("mnuopen", tube);
  ASSERT_EQ(model().sectionType, section::Tube);
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  EXPECT_EQ(shown(), inSession);
}

}  // namespace
}  // namespace membrix::app
