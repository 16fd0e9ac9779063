#include "main_window.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QAction>
#include <QAbstractButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <set>

#include "application.h"
#include "elided_label.h"
#include "graphics/canvas.h"
#include "graphics/result_text.h"
#include "model/model.h"
#include "layout_check.h"
#include "main/main_form.h"
#include "main/main_refresh.h"
#include "main/project_file.h"
#include "layout_check.h"
#include "message_catcher.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "window_probe.h"
#include "picture_pane.h"
#include "qt_ui.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class MainWindowTest : public ::testing::Test {
 protected:
  void start(const QStringList& arguments = {}) {
    app_ = test::startProgram(messages_, arguments, {}, &startupMessages_);
  }
  bool startupMentions(const QString& what) const {
    for (const QString& t : startupMessages_)
      if (t.contains(what)) return true;
    return false;
  }
  MainWindow& window() { return app_->mainWindow(); }
  Model& model() { return app_->model(); }
  template <class T = QWidget>
  T* control(const char* name) {
    T* w = window().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString text(const char* name) { return control<QLineEdit>(name)->text(); }
  // Types into a field as the user does and leaves it with the Tab key.
  void type(const char* name, const QString& typed) {
    QLineEdit* e = control<QLineEdit>(name);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, typed);
    control<QLineEdit>("iproj") == e ? control<QLineEdit>("iident")->setFocus()
                                     : control<QLineEdit>("iproj")->setFocus();
    QApplication::processEvents();
  }

  test::MessageCatcher messages_;
  QStringList startupMessages_;
  std::unique_ptr<Application> app_;
};

TEST_F(MainWindowTest, StartsWithANewProjectAndShowsItsValues) {
  start();
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Membrix EC3: New File"));
  EXPECT_EQ(text("iproj"), QStringLiteral("Project"));
  EXPECT_EQ(text("iident"), QStringLiteral("Test"));
  EXPECT_EQ(text("il"), QStringLiteral("5.000"));
  EXPECT_EQ(text("ifyk"), QStringLiteral("355"));
  EXPECT_FALSE(control("ifyk")->isEnabled()) << "a table grade has its own fy";
  EXPECT_EQ(text("ibly"), QStringLiteral("1.00"));
  EXPECT_EQ(text("iblz"), QStringLiteral("1.00"));
  auto* grades = control<QComboBox>("cbofyk");
  EXPECT_EQ(grades->count(), 31);
  EXPECT_EQ(grades->currentIndex(), 5);
  EXPECT_EQ(grades->currentText(), QStringLiteral("S355 (EN 10025-2)"));
  EXPECT_EQ(control<QComboBox>("CboLoadComb")->count(), 6);
  EXPECT_EQ(control<QComboBox>("CboLoadComb")->currentIndex(), model().combinationRule);
  EXPECT_EQ(control<QComboBox>("cbobcy")->currentText(), QStringLiteral("Auto"));
  EXPECT_TRUE(control<QAbstractButton>("cbutt0")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("ch_vipp")->isChecked());
  EXPECT_TRUE(control("frLc")->isVisible());
  EXPECT_FALSE(control("cmd_modresult")->isVisible());
  EXPECT_FALSE(control("test")->isVisible());
}

TEST_F(MainWindowTest, ALengthBelowTheLimitIsRefusedAndTheOldLengthKept) {
  start();
  model().calcError = kTrue;  // a recalculation clears it first
  type("il", QStringLiteral("0.04"));
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" L >= 0.050 m ")});
  EXPECT_EQ(messages_.icons.front(), QMessageBox::Warning);
  EXPECT_FLOAT_EQ(model().L, 5.0f);
  EXPECT_EQ(text("il"), QStringLiteral("5.000"));
  EXPECT_EQ(model().calcError, kTrue) << "a refused value does not recalculate";
  QApplication::processEvents();
  QApplication::processEvents();
  // The window's focus control (offscreen, the window itself is not
  // activated again when the message box closes).
  EXPECT_EQ(window().focusWidget(), control("il")) << "the focus returns to the field";
}

TEST_F(MainWindowTest, AValidLengthIsStoredShownAndRecalculated) {
  start();
  model().calcError = kTrue;
  type("il", QStringLiteral("6.5"));
  EXPECT_TRUE(messages_.texts.isEmpty());
  EXPECT_FLOAT_EQ(model().L, 6.5f);
  EXPECT_EQ(text("il"), QStringLiteral("6.500"));
  EXPECT_EQ(model().calcError, 0) << "recalculated";
}

// The result pane is where the engine draws the result text: the ratios of
// the new project's checks in green; a length of 20 m overloads the HEA 300
// (My = 1.35 x 10 x 20^2 / 8 = 675 kNm against 447 kNm) and shows red.
TEST_F(MainWindowTest, TheResultPaneShowsTheChecksInTheirColours) {
  start();
  auto* pane = control<PicturePane>("pic_result");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(app_->ui().pane("membrix", "pic_result"), &pane->surface());
  auto count = [&](auto isColour) {
    int n = 0;
    const QImage& image = pane->image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += isColour(image.pixelColor(x, y));
    return n;
  };
  auto green = [](QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; };
  auto red = [](QColor c) { return c.red() > 90 && c.green() < 60 && c.blue() < 60; };
  EXPECT_GT(count(green), 0);
  EXPECT_EQ(count(red), 0);
  type("il", QStringLiteral("20"));
  EXPECT_GT(count(red), 0);
}

TEST_F(MainWindowTest, EnterMovesToTheNextFieldAndEnteringTurnsGreen) {
  start();
  auto* il = control<QLineEdit>("il");
  il->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(il->palette().color(QPalette::Base), QColor(0, 255, 0));
  QTest::keyClick(il, Qt::Key_Return);
  QApplication::processEvents();
  // The new project's axial load (100 kN) compresses the member: the column
  // data is shown, on to ibly.
  EXPECT_TRUE(control("ibly")->hasFocus());
  EXPECT_EQ(il->palette().color(QPalette::Base), QColor(255, 255, 255));
  QTest::keyClick(control("iproj"), Qt::Key_End);
  QTest::keyClicks(control("iproj"), QStringLiteral(" B"));
  QTest::keyClick(control("iproj"), Qt::Key_Return);
  EXPECT_EQ(model().projectName, "Project B");
  EXPECT_TRUE(control("iident")->hasFocus());

  // Entering a buckling factor shows the picture of a typed factor.
  control("ibly")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(control("cbuttbucklingy")->property("pictureName").toString(),
            QStringLiteral("bucklingy6"));
}

// Exit with a project name typed since the start: the change would be
// lost, so it asks first; Discard closes the window.
TEST_F(MainWindowTest, ExitAsksBeforeAChangedProjectIsLost) {
  start();
  type("iproj", QStringLiteral("Unsaved"));
  messages_.answer = QMessageBox::Discard;
  control<QMenu>("mnufile")->findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to the new project?")});
}

TEST_F(MainWindowTest, TheUserGradeOpensTheYieldStrengthField) {
  start();
  auto* grades = control<QComboBox>("cbofyk");
  grades->setCurrentIndex(30);
  emit grades->activated(30);
  EXPECT_EQ(model().steelGrade, 30);
  EXPECT_TRUE(control("ifyk")->isEnabled());
  type("ifyk", QStringLiteral("500"));
  EXPECT_FLOAT_EQ(model().fy, 500.0f);
  EXPECT_FLOAT_EQ(model().eta, 1.0f);  // EN 1993-1-5 5.1(2): fy above 460 MPa
  grades->setCurrentIndex(5);
  emit grades->activated(5);
  EXPECT_FLOAT_EQ(model().fy, 355.0f);
  EXPECT_FLOAT_EQ(model().eta, 1.2f);
  EXPECT_EQ(text("ifyk"), QStringLiteral("355"));
  EXPECT_FALSE(control("ifyk")->isEnabled());
}

// The fy field typed in (green while typed, white when left) and then
// greyed by a grade of the list: it shows the style's colour of a disabled
// field, not the white of the field left last.
TEST_F(MainWindowTest, TheGreyedYieldStrengthFieldKeepsTheDisabledColour) {
  start();
  auto* ifyk = control<QLineEdit>("ifyk");
  const QColor disabledBase = QApplication::palette(ifyk).color(QPalette::Disabled, QPalette::Base);
  ASSERT_NE(disabledBase, QColor(Qt::white)) << "the style greys a disabled field";
  auto* grades = control<QComboBox>("cbofyk");
  grades->setCurrentIndex(30);
  emit grades->activated(30);
  type("ifyk", QStringLiteral("400"));
  ASSERT_EQ(ifyk->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white))
      << "the field left shows white";
  grades->setCurrentIndex(5);
  emit grades->activated(5);
  ASSERT_FALSE(ifyk->isEnabled());
  EXPECT_EQ(ifyk->palette().color(QPalette::Disabled, QPalette::Base), disabledBase);
  const QImage drawn = ifyk->grab().toImage();
  EXPECT_EQ(QColor(drawn.pixel(4, drawn.height() / 2)), disabledBase)
      << "drawn in the disabled colour";
}

// A short message makes a narrow box: the title on its bar ("Membrix EC3")
// stays whole, not "M...C3". The box keeps room for the title in the bar's
// bold font beside the bar's icon and buttons.
TEST_F(MainWindowTest, AShortMessageKeepsItsTitleWhole) {
  start();
  type("il", QStringLiteral("1E+09"));
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" L <= 1000 m ")});
  ASSERT_EQ(messages_.widths.size(), 1);
  QFont bar = QApplication::font();
  bar.setBold(true);
  const int title = QFontMetrics(bar).horizontalAdvance(messages_.titles.front());
  EXPECT_GE(messages_.widths.front(), title + 100) << messages_.titles.front().toStdString();
}

TEST_F(MainWindowTest, OpensTheProjectNamedOnTheCommandLine) {
  // A real project file, written by the program's own writer.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("hall.mbx")).toStdString();
  {
    Application writer({});
    Model& w = writer.model();
    w.projectName = "Hall 3";
    w.identification = "Column C4";
    w.L = 7.5f;
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  start({QString::fromStdString("\"" + path + "\"")});
  EXPECT_EQ(model().projectPath, path);
  EXPECT_EQ(window().windowTitle(), QString::fromStdString("Membrix EC3: " + path));
  EXPECT_EQ(text("iproj"), QStringLiteral("Hall 3"));
  EXPECT_EQ(text("iident"), QStringLiteral("Column C4"));
  EXPECT_EQ(text("il"), QStringLiteral("7.500"));
  EXPECT_FALSE(startupMentions(QStringLiteral("hall.mbx")));
}

// A project name longer than its field shows from its first word, not
// from the middle of the name with the start scrolled out of the field.
TEST_F(MainWindowTest, ALongProjectNameShowsFromItsStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("runway.mbx")).toStdString();
  const std::string name =
      "Hall 7 crane runway girder G12 between axes 4 and 5, second floor, Reit B north wing";
  {
    Application writer({});
    Model& w = writer.model();
    w.projectName = name;
    w.identification = "Member G12-4/5 checked by R. Example 2026-12-15 rev C";
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  start({QString::fromStdString(path)});
  QLineEdit* e = control<QLineEdit>("iproj");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text().toStdString(), name);
  // The field is narrower than the name; the cursor, and with it the part
  // of the text on show, stands at the name's first letter.
  EXPECT_GT(e->fontMetrics().horizontalAdvance(e->text()), e->width());
  EXPECT_EQ(e->cursorPosition(), 0);
  EXPECT_LT(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), e->width() / 4);
  EXPECT_EQ(control<QLineEdit>("iident")->cursorPosition(), 0);
}

TEST_F(MainWindowTest, AProjectThatCannotBeReadIsReportedAndTheNewOneStays) {
  start({QStringLiteral("/projects/gone.mbx")});
  EXPECT_TRUE(startupMentions(QStringLiteral("can't find file - /projects/gone.mbx")));
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Membrix EC3: New File"));
  EXPECT_EQ(text("iproj"), QStringLiteral("Project"));
}

// A project file whose flat bar is 1E+09 mm high holds a value no field
// takes: opening it says so, and the new project stays, calculated as it
// was.
TEST_F(MainWindowTest, AProjectBeyondTheFieldsRangesIsReportedAndTheNewOneStays) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("tall.mbx")).toStdString();
  {
    test::MessageCatcher quiet;
    Application other({});
    other.model().sectionType = section::Flatbar;
    other.model().hFlatbar = 1e9f;
    ASSERT_TRUE(writeProject(other.model(), path).ok);
  }
  start({QString::fromStdString(path)});
  EXPECT_TRUE(startupMentions(QStringLiteral("Flatbar: h = 1E+09 mm is beyond 10000 mm")))
      << startupMessages_.join('|').toStdString();
  EXPECT_EQ(window().windowTitle(), QStringLiteral("Membrix EC3: New File"));
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_FALSE(control("txtError")->isVisible());
}

TEST_F(MainWindowTest, ComingBackFromAnotherWindowRefreshesFromTheModel) {
  start();
  QWidget other(&window(), Qt::Window);
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  model().L = 9.25f;  // as another window would change it
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  QApplication::processEvents();
  EXPECT_EQ(text("il"), QStringLiteral("9.250"));
}

TEST_F(MainWindowTest, TheRightButtonOpensTheProfilesMenuOverItsControls) {
  start();
  QSignalSpy spy(&window(), &MainWindow::profilesMenuRequested);
  EXPECT_EQ(window().profilesMenu()->title(), QStringLiteral("&Profiles"));
  EXPECT_EQ(window().profilesMenu()->objectName(), QStringLiteral("mnustiff"));
  QTest::mouseClick(control("Label55"), Qt::RightButton);  // "Buckling curve:"
  EXPECT_EQ(spy.count(), 1);
  window().profilesMenu()->hide();
  QTest::mouseClick(control("Label55"), Qt::LeftButton);
  QTest::mouseClick(control("cbofyk"), Qt::RightButton);
  QTest::mouseClick(control("ch_modal"), Qt::RightButton);
  QTest::mouseClick(control("p04i"), Qt::RightButton);
  EXPECT_EQ(spy.count(), 1) << "lists, ch_modal and section buttons keep it closed";
  QTest::mouseClick(control("il"), Qt::RightButton);
  QTest::mouseClick(control("PicMy"), Qt::RightButton);
  EXPECT_EQ(spy.count(), 3);
  window().profilesMenu()->hide();
}

// Every control the engine writes into on the main window, and every control
// of the right-button list, exists once under its name.
TEST_F(MainWindowTest, EveryControlTheEngineNamesExistsOnce) {
  start();
  std::set<std::string> names;
  for (const auto& u : projectDataUpdates(model()))
    if (u.window == "membrix") names.insert(u.control);
  for (const auto& f : mainInputForm().fields) names.insert(f.control);
  for (const char* n : {"txtError", "obeam", "ia", "a_text", "ik", "zaa", "pic_loadlevel",
                        "ProfTab", "cmdpic", "pic11", "pic_result", "CmdResult",
                        "fr4", "btnVortex", "pic_vipp", "columnframe", "mnuexit"})
    names.insert(n);
  for (const QString& n : MainWindow::profilesMenuControls()) names.insert(n.toStdString());
  // Other windows are children of the main window (their owner): count only
  // the main window's own controls and actions.
  for (const auto& n : names) {
    int found = 0;
    for (QObject* o : window().findChildren<QObject*>(QString::fromStdString(n))) {
      auto* w = qobject_cast<QWidget*>(o);
      found += !w || w->window() == &window();
    }
    EXPECT_EQ(found, 1) << n;
  }
}

TEST_F(MainWindowTest, EachSupportButtonStoresItsCaseAndRecalculates) {
  start();
  for (int16_t c = 0; c <= 5; ++c) {
    const std::string name = "cbutt" + std::to_string(c);
    model().calcError = kTrue;  // a recalculation clears it first
    QTest::mouseClick(control<QAbstractButton>(name.c_str()), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model().supportCase, c) << name;
    EXPECT_EQ(model().calcError, 0) << name << " recalculated";
    EXPECT_TRUE(control<QAbstractButton>(name.c_str())->isChecked()) << name;
    // Rotational springs (3 and 5) open their field.
    EXPECT_EQ(control("ispring")->isVisible(), c == 3 || c == 5) << name;
  }
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// A menu item or a button of the main window, and the window it opens.
struct OpensRow {
  const char* control;
  const char* window;
};

TEST_F(MainWindowTest, MenuItemsAndButtonsOpenTheirWindows) {
  start();
  for (auto [control, name] :
       {OpensRow{"mnusetup", "setup"}, OpensRow{"mnuload1", "Loading"},
        OpensRow{"mnuabout", "about"}, OpensRow{"mnuendforces", "endforce"},
        OpensRow{"cbuttbucklingy", "bucklingy"}, OpensRow{"cbuttsupport", "endstiff"},
        OpensRow{"cp", "chpoints"}, OpensRow{"Picture", "InfoMEMBRIX"}}) {
    if (auto* action = window().findChild<QAction*>(QString::fromLatin1(control)))
      action->trigger();
    else
      QTest::mouseClick(this->control<QAbstractButton>(control), Qt::LeftButton);
    QApplication::processEvents();
    QWidget* shown = app_->ui().window(name, false);
    ASSERT_NE(shown, nullptr) << control;
    EXPECT_TRUE(shown->isVisible()) << control << " opens " << name;
    EXPECT_EQ(shown->parentWidget(), &window()) << "owned by the main window";
    shown->close();
  }
  EXPECT_EQ(model().loadMode, kLoadModeEndForces) << "the end-force command sets its mode";
}

TEST_F(MainWindowTest, AClickOnAMomentPaneReadsOutTheValueThereAndOpensTheLoading) {
  start();
  ASSERT_EQ(model().loadMode, kLoadModeMemberLoads);
  auto* pane = control<PicturePane>("PicMy");
  const Canvas& c = pane->surface().canvas();
  // Member loads draw the member from X = 11 (x = 0) to X = 91 (x = L):
  // x = 0.5 m on the 5 m member is X = 11 + 80 * 0.5 / 5 = 19.
  const double pixelsPerMetre = (c.deviceX(91) - c.deviceX(11)) / model().L;
  ASSERT_GT(pixelsPerMetre, 20) << "a station (0.1 m) spans pixels";
  const QPoint at(pane->contentsRect().left() + static_cast<int>(std::lround(c.deviceX(19))),
                  pane->height() / 2);
  QTest::mousePress(pane, Qt::LeftButton, {}, at);
  // The new project: 10 kN/m permanent, 1.35 x 10 = 13.5 kN/m on 5 m,
  // pinned at both ends. At x = 0.5 m: M = 13.5 x 0.5 x 4.5 / 2 = 15.19 kNm,
  // V = 13.5 x (2.5 - 0.5) = 27.0 kN (the station 0.5 m nearest the mouse).
  static const QRegularExpression readout(
      QStringLiteral(R"(^ x = (\d\.\d{3}) m  My = 15\.2 kNm  Vz = 27\.0 kN $)"));
  const auto match = readout.match(pane->toolTip());
  ASSERT_TRUE(match.hasMatch()) << pane->toolTip().toStdString();
  // The exact position under the mouse: within a pixel of 0.5 m.
  EXPECT_NEAR(match.captured(1).toDouble(), 0.5, 1 / pixelsPerMetre + 0.0005);
  QTest::mouseRelease(pane, Qt::LeftButton, {}, at);
  QApplication::processEvents();
  QWidget* loading = app_->ui().window("Loading", false);
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->isVisible()) << "a click opens the input of the load mode";
  loading->close();
}

// The result text beside the diagrams is a picture pane too: a click of
// the left button on it opens no window, in either load mode (it opened
// the Loading window), while a click on a diagram pane still does.
TEST_F(MainWindowTest, AClickOnTheResultTextOpensNothing) {
  start();
  auto* results = control<PicturePane>(kResultPane);
  ASSERT_TRUE(results->isVisible());
  for (const int16_t mode : {kLoadModeMemberLoads, kLoadModeEndForces}) {
    model().loadMode = mode;
    QTest::mouseClick(results, Qt::LeftButton, {}, results->rect().center());
    QApplication::processEvents();
    for (const char* name : {"Loading", "endforce"})
      EXPECT_EQ(app_->ui().window(name, false), nullptr) << name << " opened in mode " << mode;
  }
  auto* moments = control<PicturePane>("PicMy");
  QTest::mouseClick(moments, Qt::LeftButton, {}, moments->rect().center());
  QApplication::processEvents();
  QWidget* endforce = app_->ui().window("endforce", false);
  ASSERT_NE(endforce, nullptr) << "the diagram pane opens the end forces of the mode";
  endforce->close();
}

// A project of a hollow section (the hot-finished RHS of a new project's
// size row, the new project's member and loads) calculates: its designation
// in the main window, no error text, the section and buckling rows in the
// result pane in green, the moment diagram drawn.
TEST_F(MainWindowTest, AHollowSectionProjectCalculatesAndShowsItsResults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("rhs.mbx")).toStdString();
  {
    Application writer({});
    Model& w = writer.model();
    w.sectionType = section::RHS;
    w.rhsOrientation = 1;
    ASSERT_TRUE(writeProject(w, path).ok);
  }
  start({QString::fromStdString(path)});
  ASSERT_EQ(model().sectionType, section::RHS);
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_FALSE(control("txtError")->isVisible());
  EXPECT_TRUE(control<QLabel>("obeam")->text().startsWith(QStringLiteral("RHS ")));
  EXPECT_NE(model().sectionRow2Text[1], "");
  EXPECT_NE(model().bucklingRow1Text[1], "");

  auto* result = control<PicturePane>("pic_result");
  ASSERT_NE(result, nullptr);
  int green = 0;
  const QImage& image = result->image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      green += c.green() > 90 && c.red() < 60 && c.blue() < 60;
    }
  EXPECT_GT(green, 0);

  // The moment pane holds more than its background.
  auto* moments = control<PicturePane>("PicMy");
  ASSERT_NE(moments, nullptr);
  const QImage& drawn = moments->image();
  std::set<QRgb> colours;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) colours.insert(drawn.pixel(x, y));
  EXPECT_GT(colours.size(), 2u);
}

// Every tab of the section strip shows whole: its rectangle lies inside
// the strip, wider than its caption, and the strip shows no scroll arrows.
void expectEveryTabWhole(QTabWidget* tabs) {
  QTabBar* bar = tabs->tabBar();
  ASSERT_EQ(bar->count(), 5);
  for (int i = 0; i < bar->count(); ++i) {
    SCOPED_TRACE(bar->tabText(i).toStdString());
    EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)));
    EXPECT_GT(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
        << "its caption whole";
  }
  for (QToolButton* arrow : bar->findChildren<QToolButton*>())
    EXPECT_FALSE(arrow->isVisible()) << "a scroll arrow on show";
}

// The box with unequal flanges typed with decimals gives one of the
// longest designations. The Input frame cuts it, with the whole of it as
// the tool tip, and keeps every tab of the strip whole at the size the
// program starts with and at 1366 x 768; a click on "Other" opens
// "Other".
TEST_F(MainWindowTest, ALongDesignationLeavesEveryTabOfTheStripWhole) {
  start();
  const QSize started = window().size();
  QWidget* p27 = test::chooseWindow(window(), app_->ui(), "mnup27", "p27");
  ASSERT_NE(p27, nullptr);
  const std::array<std::array<const char*, 2>, 5> typed = {{{"isth", "1234.5"},
                                                            {"istb2", "1234.5"},
                                                            {"isttw", "12.5"},
                                                            {"isttf1", "12.5"},
                                                            {"isttf2", "12.5"}}};
  for (const auto& [field, value] : typed) {
    auto* e = p27->findChild<QLineEdit*>(QString::fromLatin1(field));
    ASSERT_NE(e, nullptr) << field;
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(value));
    QTest::keyClick(e, Qt::Key_Return);  // on to the next field
    QApplication::processEvents();
  }
  ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_EQ(model().calcErrorText, "");
  QTest::mouseClick(p27->findChild<QAbstractButton*>(QStringLiteral("Command1")),
                    Qt::LeftButton);
  QApplication::processEvents();

  const QString full = QStringLiteral("Box 1234.5x600/1234.5x12.5x12.5/12.5 (Single sym)");
  auto* beam = control<ElidedLabel>("obeam");
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->text(), full);
  EXPECT_EQ(beam->toolTip(), full);
  auto* tabs = control<QTabWidget>("ProfTab");
  for (const QSize size : {started, QSize(1366, 768)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    window().resize(size);
    checkLayout(window(), QStringLiteral("main_window_long_designation_%1x%2.png")
                              .arg(size.width())
                              .arg(size.height()));
    expectEveryTabWhole(tabs);
    EXPECT_TRUE(beam->shownText().endsWith(QChar(0x2026))) << beam->shownText().toStdString();
    EXPECT_LT(beam->shownText().size(), full.size());
  }
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
  EXPECT_EQ(tabs->currentIndex(), 3);
  EXPECT_EQ(bar->tabText(3), QStringLiteral("Other"));

  // A short designation shows whole.
  model().sectionType = section::HEA;
  model().rowHEA = 10;
  recalculate(model());
  EXPECT_EQ(beam->shownText(), beam->text());
  EXPECT_EQ(beam->toolTip(), beam->text());
}

// The Input frame keeps its width whatever the member shows in it: the
// column data shown or hidden, the lateral-torsional input and the load
// level's Za, the web-stiffener text, the spring field, another family
// (it changed by some 15 pixels from one project to the next).
TEST_F(MainWindowTest, TheInputFrameKeepsItsWidthFromMemberToMember) {
  start();
  window().resize(1600, 1000);
  QApplication::processEvents();
  auto* input = control("fr1");
  const int width = input->width();
  struct Member {
    const char* what;
    void (*set)(Model&);
  };
  for (const Member& member :
       {Member{"web stiffeners", [](Model& m) { m.webStiffeners = 1; }},
        Member{"lateral buckling, Za", [](Model& m) { m.useVipping = 1, m.loadLevel = 4; }},
        Member{"no lateral buckling", [](Model& m) { m.useVipping = 0; }},
        Member{"a tube", [](Model& m) { m.sectionType = section::Tube; }},
        Member{"an HSQ section", [](Model& m) { m.sectionType = section::HSQSym; }},
        Member{"a plate with a T", [](Model& m) { m.sectionType = section::PlateTee; }},
        Member{"springs", [](Model& m) { m.sectionType = section::HEA, m.supportCase = 3; }},
        Member{"tension", [](Model& m) { m.supportCase = 0, m.loadNValue[1] = -100; }}}) {
    SCOPED_TRACE(member.what);
    member.set(model());
    recalculate(model());
    QApplication::processEvents();
    EXPECT_EQ(input->width(), width);
  }
}

TEST_F(MainWindowTest, LaysOutCleanlyAtTheDesignSizeAndLarger) {
  start();
  window().resize(1024, 768);
  checkLayout(window(), QStringLiteral("main_window_1024x768.png"));
  window().resize(1600, 1000);
  checkLayout(window(), QStringLiteral("main_window_1600x1000.png"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
