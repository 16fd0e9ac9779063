// The windows after a calculation that fails, as the user meets it:
// whatever made the run fail, every open section window empties its values
// (properties, class, resistances), as the main window empties its
// result rows, and keeps the values of the size chosen from its catalogue
// (h, b, tw, tf, r, the mass g and the surface S: input, not results), and
// every other window that shows results (the lateral-torsional check, the
// end supports' shear resistances, the modal analysis, More Results, the
// vortex-shedding check) shows none; what the user typed or chose stays,
// in the vortex window the size's designation and crosswind dimension
// too. What the main window
// shows of a project that fails follows from that project alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "detailed_result_window.h"
#include "file_menu.h"
#include "input/vipping_input.h"
#include "input/vortex_window.h"
#include "main/project_file.h"
#include "model/model.h"
#include "qt_ui.h"
#include "queued_dialog.h"
#include "run/recalculate.h"
#include "section_window_fixture.h"
#include "run/detailed_result.h"
#include "sections/hollow/tube_section.h"
#include "started_program.h"
#include "vortex_window.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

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
  void click(QWidget* w, const char* name) {
    QTest::mouseClick(control<QAbstractButton>(w, name), Qt::LeftButton);
    QApplication::processEvents();
  }
  // The vortex-shedding window opened as the user opens it, from the main
  // window's button.
  VortexWindow* openVortex() {
    click(&app_->mainWindow(), "btnVortex");
    auto* w = qobject_cast<VortexWindow*>(app_->ui().window(kVortexWindow, false));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(w && w->isVisible());
    return w;
  }
  // The vortex window with no check: no result, none of the section's
  // computed values in its grid (the refused tube 300 x 3's mass, Iy, St);
  // what the input gives stays: E and L (210000 MPa, the start-up's 5 m),
  // the typed tube's designation and its diameter.
  void expectNoVortexCheck(VortexWindow* w) {
    ASSERT_NE(w, nullptr);
    for (const char* c : {"lblvm", "lblvcrit", "lblOK", "lblfreq"})
      EXPECT_EQ(text(w, c), "") << c;
    EXPECT_EQ(w->cellText(2, 1), QStringLiteral("Tube 300x3"));
    EXPECT_EQ(w->cellText(3, 1), QStringLiteral("300.0"));
    for (int r = 4; r <= 6; ++r)
      EXPECT_EQ(w->cellText(r, 1).toStdString(), "") << w->cellText(r, 0).toStdString();
    EXPECT_EQ(w->cellText(1, 1), QStringLiteral("2.100E+5"));
    EXPECT_EQ(w->cellText(7, 1), QStringLiteral("5.000"));
  }
  // Every result label of an I-family window empty.
  void expectIValuesEmpty(QWidget* w) {
    for (const char* c : {"osta", "ostaeff", "ostiy", "ostiz", "ostwely", "ostweffy",
                          "osectionclass", "ontd", "oncd", "ovzd", "ovyd", "omyd", "omzd"})
      EXPECT_EQ(text(w, c), "") << w->objectName().toStdString() << "." << c;
  }
  // The catalogue values of an I-family window: h, b, tw, tf, r, the mass
  // g and the surface S.
  static constexpr const char* kIDimensions[] = {"sth", "stb",  "sttw", "sttf",
                                                 "str", "ostg", "ostf"};
  std::vector<std::string> iDimensions(QWidget* w) {
    std::vector<std::string> shown;
    for (const char* c : kIDimensions) shown.push_back(text(w, c));
    return shown;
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
  const std::vector<std::string> ubDimensions = iDimensions(p101);
  for (const std::string& d : ubDimensions) ASSERT_NE(d, "");

  typeLength("40");
  ASSERT_EQ(errorLabel(), kAxialLoadErrorText);
  ASSERT_TRUE(isOpen("p101"));
  expectIValuesEmpty(p101);
  EXPECT_EQ(control<QComboBox>(p101, "cbo")->currentText(), ubChosen);
  // The size chosen stays, and with it its dimensions.
  EXPECT_EQ(iDimensions(p101), ubDimensions);

  // A length that calculates again fills the member's window again.
  typeLength("6");
  ASSERT_FALSE(errorShown());
  EXPECT_NE(text(p101, "omyd"), "");
}

// A size chosen in the list whose run fails: the window shows its values
// again after the choice, and must not show the HEA 300 the model still
// holds (h 290) beside the HEA 100 chosen; it shows the HEA 100's own
// dimensions (EN 10365: h 96, b 100, tw 5, tf 8, r 12 mm), mass and
// surface, which are the engineer's choice, not a result:
//   A = 2 x 100 x 8 + (96 - 16) x 5 + (4 - pi) 12^2 = 2123.7 mm2,
//   g = 7850 x 2123.7e-6 = 16.7 kg/m (EN 10365: 16.7)
//   S = [2 (100 - 5 - 24) + 4 x 8 + 2 x 100 + 2 (96 - 16 - 24) + 2 pi 12]
//       / 1000 = 0.561 m2/m (EN 10365: 0.561)
// At 12 m under Annex A:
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
  EXPECT_EQ(iDimensions(p01), (std::vector<std::string>{"96 mm", "100 mm", "5.0 mm", "8.0 mm",
                                                         "12.0 mm", "16.7 kg/m", "0.561 m2/m"}));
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
  // The window's note that local buckling of class 4 is not taken into
  // account would stand beside the refusal that says it is not covered.
  EXPECT_FALSE(control(p31, "LblWarning")->isVisible());
}

// Every window that shows results, open while the run fails: the HEA 300
// at 5 m calculates and each shows its values; at 40 m under Annex A the
// run fails (NEd = 135 kN above Ncr,z = pi^2 x 210000 x 63.1e6 / 40000^2 =
// 81.7 kN) and none of them may show the 5 m member's. The typed factors
// of the lateral-torsional window stay where the user types them.
TEST_F(FailedRunWindows, NoWindowShowsTheResultsOfTheMemberBefore) {
  model().interactionMethod = 1;
  model().loadLevel = 2;
  MainWindow& main = app_->mainWindow();
  QWidget* p01 = choose("mnup01", "p01");
  ASSERT_NE(p01, nullptr);
  main.activateWindow();
  click(&main, "cbuttlateral");
  QWidget* vipping = app_->ui().window(kVippingWindow, false);
  ASSERT_NE(vipping, nullptr);
  click(&main, "cbuttsupport");
  QWidget* endstiff = app_->ui().window("endstiff", false);
  ASSERT_NE(endstiff, nullptr);
  click(&main, "ch_modal");
  click(&main, "cmd_modresult");
  QWidget* modal = app_->ui().window("Modal_ns", false);
  ASSERT_NE(modal, nullptr);
  app_->ui().showWindow(kDetailedResultWindow);
  QApplication::processEvents();
  auto* more = qobject_cast<DetailedResultWindow*>(app_->ui().window(kDetailedResultWindow, false));
  ASSERT_NE(more, nullptr);

  struct Shown {
    QWidget* window;
    std::vector<const char*> values;
  };
  const Shown windows[] = {
      {p01, {"osta", "ostiy", "osectionclass", "ontd", "omyd", "ovzd"}},
      {vipping, {"ombrd", "ic1", "ic2", "iza"}},
      {endstiff, {"ovrzd", "ovbrzd"}},
      {modal, {"massa", "mod1"}},
  };
  for (const Shown& w : windows)
    for (const char* c : w.values)
      ASSERT_NE(text(w.window, c), "") << w.window->objectName().toStdString() << "." << c
                                       << " shows the 5 m member's value";
  ASSERT_FALSE(more->cellText(15, 1).isEmpty()) << "Ncr,y of the 5 m member";
  ASSERT_EQ(text(&main, "obcy"), "b");

  typeLength("40");
  ASSERT_EQ(errorLabel(), kAxialLoadErrorText);
  for (const Shown& w : windows)
    for (const char* c : w.values)
      EXPECT_EQ(text(w.window, c), "") << w.window->objectName().toStdString() << "." << c;
  EXPECT_FALSE(control(vipping, "beampart")->isVisible());
  EXPECT_EQ(iDimensions(p01), (std::vector<std::string>{"290 mm", "300 mm", "8.5 mm", "14.0 mm",
                                                         "27.0 mm", "88.3 kg/m", "1.717 m2/m"}))
      << "the HEA 300's dimensions, mass and surface (EN 10365) are input";
  for (int r = 1; r < DetailedResultGrid::kRows; ++r)
    EXPECT_TRUE(more->cellText(r, 1).isEmpty()) << "More Results, row " << r;
  EXPECT_EQ(text(&main, "obcy"), "");

  // Factors the user types stay on show: ticking "Cfactor" after the failed
  // run keeps the typed C1, C2 (it takes no computed factor of the 5 m
  // member as the typed one).
  model().C1i = 1.5f;
  model().C2i = 0.5f;
  click(vipping, "Cfactor");
  EXPECT_EQ(model().manualCFactors, kTrue);
  EXPECT_FLOAT_EQ(model().C1i, 1.5f);
  EXPECT_FLOAT_EQ(model().C2i, 0.5f);
  EXPECT_EQ(text(vipping, "ic1"), "1.500");
  EXPECT_EQ(text(vipping, "ic2"), "0.500");

  // A length that calculates fills them again.
  typeLength("6");
  ASSERT_FALSE(errorShown()) << errorLabel();
  for (const Shown& w : windows)
    for (const char* c : w.values)
      EXPECT_NE(text(w.window, c), "") << w.window->objectName().toStdString() << "." << c;
}

// --- the vortex-shedding window after a run that fails ----------------------

// The tube 300 x 10 calculates; the wall of 3 mm is class 4, which the
// program refuses. The vortex window opened then must not show the check of
// the 300 x 10 (mass 71.5 kg/m, Iy 9.589E+7 mm4, "OK") beside the refused
// tube, nor compute one when a support is chosen. With the wall of 10 mm
// again the check is back, fixed at both ends (the support chosen,
// lambda = 4.73, EN 1991-1-4 F.2):
//   A = pi/4 (300^2 - 280^2) = 9110.6 mm2, m = 7850 x 9110.6e-6 = 71.52 kg/m
//   Iy = pi/64 (300^4 - 280^4) = 9.5888e7 mm4
//   n = 4.73^2 / (2 pi 5^2) sqrt(210000 x 9.5888e7 x 1e-6 / 71.52)
//     = 0.14243 x 530.6 = 75.58 Hz                                    (F.2)
//   vcrit = b n / St = 0.300 x 75.58 / 0.18 = 126.0 m/s               (E.2)
//   vm = 0.19 ln(10 / 0.05) x 25 = 25.2 m/s (terrain II, z = 10 m)
//   126.0 > 1.25 x 25.2: OK                                           (E.1)
TEST_F(FailedRunWindows, TheVortexWindowShowsNoCheckOfTheTubeBefore) {
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  type(p31, "isttw", "3", "istd");
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  p31->close();
  VortexWindow* w = openVortex();
  expectNoVortexCheck(w);
  click(w, "btnVortex2");
  EXPECT_EQ(model().vortexSupportCase, 2) << "the support is input: it is stored";
  expectNoVortexCheck(w);

  p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  type(p31, "isttw", "10", "istd");
  ASSERT_FALSE(errorShown()) << errorLabel();
  EXPECT_EQ(w->cellText(2, 1).toStdString(), "Tube 300x10");
  EXPECT_EQ(w->cellText(4, 1).toStdString(), "71.5 ");  // the grid's pattern "0.0 "
  EXPECT_EQ(w->cellText(5, 1).toStdString(), "9.589E+7");
  EXPECT_EQ(text(w, "lblfreq"), "75.6 Hz");
  EXPECT_EQ(text(w, "lblvcrit"), "126.0 m/s");
  EXPECT_EQ(text(w, "lblvm"), "25.2 m/s");
  EXPECT_EQ(text(w, "lblOK"), " OK ");
}

// The general profile calculates with a section of its own (no diameter,
// no wall); the tube chosen after it, with its wall of 3 mm, is refused:
// the vortex window must not show a "Tube 0x0" of the general profile's
// section with its critical velocity 0 and "NOK".
TEST_F(FailedRunWindows, TheVortexWindowShowsNoCheckAfterTheGeneralProfile) {
  QWidget* p41 = choose("mnup41", "p41");
  ASSERT_NE(p41, nullptr);
  ASSERT_EQ(model().sectionType, section::General);
  ASSERT_FALSE(errorShown()) << errorLabel();
  p41->close();
  model().tTube = 3;
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  expectNoVortexCheck(openVortex());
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
    test::keepSettingsIn(settings_);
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

  // The main window's groups and panes that follow the member's loads.
  struct MainShown {
    bool columnData, loadZ, resultZ, loadY, resultY;
    bool operator==(const MainShown&) const = default;
    friend void PrintTo(const MainShown& s, std::ostream* os) {
      *os << "column data " << s.columnData << ", z panes " << s.loadZ << "/" << s.resultZ
          << ", y panes " << s.loadY << "/" << s.resultY;
    }
  };
  MainShown mainShown() {
    MainWindow& main = app_->mainWindow();
    auto shownIn = [&main](const char* name) { return control(&main, name)->isVisibleTo(&main); };
    return {shownIn("columnframe"), shownIn("PicLoadZ"), shownIn("PicMy"), shownIn("PicLoadY"),
            shownIn("PicMz")};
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

// The program started with the refused tube's project shows no vortex
// check of the start-up's HEA 300 (a "Tube 208x8.5" with its mass 88.3
// kg/m and Iy 1.826E+8 mm4).
TEST_F(FailedRunOfAnOpenedProject, AProgramStartedWithItShowsNoVortexCheck) {
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  type(p31, "isttw", "3", "istd");
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  const std::string tube = files_.filePath(QStringLiteral("tube.mbx")).toStdString();
  ASSERT_TRUE(writeProject(model(), tube).ok);

  app_.reset();
  app_ = test::startProgram(messages_, {QString::fromStdString("\"" + tube + "\"")});
  ASSERT_EQ(model().sectionType, section::Tube);
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  expectNoVortexCheck(openVortex());
}

// What the main window shows of the refused tube's project, opened after an
// end-force project (File > New, Endforces with N = 0, which hides the
// column data and the z loading pane): what the same file shows when it is
// the first project a program opens. Both from the project alone: its
// member loads (N = 100 kN G, compression, and q = 10 kN/m in z) call for
// the column data, the z loading pane and the z result pane, none in y.
TEST_F(FailedRunOfAnOpenedProject, ShowsWhatTheSameFileShowsInAFreshProgram) {
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  type(p31, "isttw", "3", "istd");
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  const std::string tube = files_.filePath(QStringLiteral("tube.mbx")).toStdString();
  fileCommand("mnusaveas", tube);
  ASSERT_EQ(model().projectPath, tube);

  app_.reset();
  app_ = test::startProgram(messages_, {QString::fromStdString("\"" + tube + "\"")});
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  const MainShown fresh = mainShown();
  EXPECT_EQ(fresh, (MainShown{true, true, true, false, false}));

  fileCommand("mnunew");
  QWidget* endforce = choose("mnuendforces", "endforce");
  ASSERT_NE(endforce, nullptr);
  type(endforce, "ine", "0", "imy1");
  endforce->close();
  QApplication::processEvents();
  ASSERT_EQ(model().loadMode, kLoadModeEndForces);
  ASSERT_FALSE(errorShown()) << errorLabel();
  ASSERT_FALSE(mainShown().columnData) << "no axial force: no column data";
  ASSERT_FALSE(mainShown().loadZ);

  fileCommand("mnuopen", tube);
  ASSERT_EQ(model().sectionType, section::Tube);
  ASSERT_EQ(errorLabel(), kClass4TubeText);
  EXPECT_EQ(mainShown(), fresh);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
