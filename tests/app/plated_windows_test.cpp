// The windows of the box with unequal flanges (p27) and of the plated
// sections (p51 ... p56) on the offscreen platform, opened from the main
// window's section menu and driven as the user drives them.
#include <QMessageBox>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QAction>
#include <map>
#include <memory>

#include "file_menu.h"
#include "graphics/colour.h"
#include "layout_check.h"
#include "main/file_dialog.h"
#include "main/project_file.h"
#include "main_window.h"
#include "model/model.h"
#include "qt_surface.h"
#include "qt_ui.h"
#include "section_window_fixture.h"
#include "window_probe.h"
#include "started_program.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

// The flat web of the box with unequal flanges: d = h - tf1 - tf2 - 2 r;
// of the welded angle d = h - tf - r and of the T d = h - tf - 2 r (h the
// stiffener's height, tf its flange).
constexpr const char* kNoWeb = " d = h-tf1-tf2-2*r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoAngleWeb = " d = h-tf-r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoTeeWeb = " d = h-tf-2*r > 0 (r = max(tw/2, 4)) ";

class PlatedWindows : public test::SectionWindowTest {
 protected:
  QColor buttonColour(const char* button) {
    return control(&app_->mainWindow(), button)->palette().color(QPalette::Button);
  }
  // The colours of every section button of the welded and plated tabs.
  std::map<std::string, QColor> buttonColours() {
    std::map<std::string, QColor> colours;
    for (const char* b : {"p21i", "p22i", "p23i", "p27i", "p24i", "p25i", "p26i", "p56i",
                          "p52i", "p53i", "Command2", "p51i"})
      colours[b] = buttonColour(b);
    return colours;
  }
  // The shear resistance as the window shows it: the final one of the
  // beam check, or another.
  std::string fmtShear(double v) { return QString::number(v, 'f', 1).toStdString() + " kN"; }
  std::string finalShear() { return fmtShear(model().VczRd); }
  // A refused value: its one message, then the window active again.
  void expectRefused(QWidget* w, const char* message) {
    EXPECT_EQ(messages_.texts, QStringList{QString::fromLatin1(message)});
    messages_.texts.clear();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
};

// The plate with flat bar names its fields b1, tf1, h and t, as its
// picture and the printed page do: a refusal names the field typed in as
// the window captions it.
TEST_F(PlatedWindows, ThePlateWithFlatBarsRefusalsNameItsFields) {
  QWidget* p51 = choose("mnuplateFb", "p51");
  ASSERT_NE(p51, nullptr);
  QStringList captions;
  for (const QLabel* l : p51->findChildren<QLabel*>()) captions << l->text();
  EXPECT_EQ(captions.count(QStringLiteral("tf1 =")), 1) << "the plate's thickness";
  EXPECT_EQ(captions.count(QStringLiteral("tf =")), 0) << "no flange of that name";
  struct Refused {
    const char* field;
    const char* typed;
    const char* next;
    const char* message;
  };
  for (const Refused& r : {Refused{"isttw", "0.05", "istb1", " t >= 0.1 mm "},
                           Refused{"isttf1", "0.04", "isth", " tf1 >= 0.1 mm "},
                           Refused{"istb1", "4.9", "isttf1", " b1 >= 5 mm "}}) {
    type(p51, r.field, r.typed, r.next);
    expectRefused(p51, r.message);
  }
}

// The new project's box: h 600, b1 = b2 = 600, c 25, tw 10, tf1 = tf2 =
// 20: A = 2 x 600 x 20 + 2 x 10 x 560 = 35 200 mm2.
TEST_F(PlatedWindows, TheBoxWindowAdjustsCAndKeepsWhatItRefuses) {
  model().figureNotToScale = 0;
  QWidget* p27 = choose("mnup27", "p27");
  ASSERT_NE(p27, nullptr);
  EXPECT_EQ(model().sectionType, section::BoxNonSym);
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Box 600x600/600x10x20/20 (Single sym)");
  EXPECT_EQ(p27->windowTitle(), QStringLiteral("BOX - Non symmetric flanges"));
  EXPECT_EQ(buttonColour("p27i"), QColor(Qt::white));
  EXPECT_EQ(text(p27, "osta"), "35200 mm2");
  EXPECT_EQ(text(p27, "istc"), "25");
  EXPECT_TRUE(text(p27, "ovrzd").ends_with(" kN"));
  // Centred on the screen.
  const QPoint centre = p27->screen()->availableGeometry().center();
  EXPECT_LE((p27->frameGeometry().center() - centre).manhattanLength(), 4);
  checkLayout(*p27, QStringLiteral("section_window_p27.png"));

  // b2 34 under c 25 and tw 10 is refused; the old b2 stays.
  type(p27, "istb2", "34", "istc");
  expectRefused(p27, " b2 >= (a+tw) ");
  EXPECT_FLOAT_EQ(model().b2BoxNonSym, 600);
  EXPECT_EQ(text(p27, "istb2"), "600");

  // A refused thickness keeps the old one, not 0.1.
  type(p27, "isttf1", "0.05", "isttf2");
  expectRefused(p27, " tf1 >= 0.1 mm ");
  EXPECT_FLOAT_EQ(model().tf1BoxNonSym, 20);
  EXPECT_EQ(text(p27, "isttf1"), "20");

  // A height that leaves no web, and a bottom flange 579 thick that leaves
  // a web 1 mm high, which the welds (r = 5) more than fill: d = 1 - 10.
  type(p27, "isth", "40", "istb1");
  expectRefused(p27, kNoWeb);
  EXPECT_FLOAT_EQ(model().hBoxNonSym, 600);
  const std::string area = text(p27, "osta");
  type(p27, "isttf2", "579", "isth");
  expectRefused(p27, kNoWeb);
  EXPECT_FLOAT_EQ(model().tf2BoxNonSym, 20);
  EXPECT_EQ(text(p27, "isttf2"), "20");
  EXPECT_EQ(text(p27, "osta"), area);
  EXPECT_EQ(model().calcErrorText, "");

  // b1 700 over b2 600: the webs move to the bottom flange's edges, c =
  // (700 - 600) / 2 = 50.
  type(p27, "istb1", "700", "istb2");
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral(" c adjusted ")});
  messages_.texts.clear();
  EXPECT_FLOAT_EQ(model().b1BoxNonSym, 700);
  EXPECT_FLOAT_EQ(model().cBoxNonSym, 50);
  EXPECT_EQ(text(p27, "istc"), "50");
  EXPECT_EQ(model().calcErrorText, "");

  // Enter runs h, b1, b2, c, tw, tf1, tf2 and back to h.
  p27->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p27));
  const char* cycle[] = {"isth", "istb1", "istb2", "istc", "isttw", "isttf1", "isttf2", "isth"};
  control(p27, cycle[0])->setFocus(Qt::TabFocusReason);
  for (int i = 0; i + 1 < 8; ++i) {
    QTest::keyClick(control(p27, cycle[i]), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(control(p27, cycle[i + 1])->hasFocus()) << cycle[i];
  }
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();

  QTest::mouseClick(control(p27, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(isOpen("p27"));
  EXPECT_EQ(buttonColour("p27i"), toQColor(kSystemButtonFace));
}

// The angle list of p52: the choice stores its row and the designation;
// the display's selection of the row already chosen does not choose it
// again. p54 then makes the bulb flat the section without any input;
// neither window touches a button of the main window.
TEST_F(PlatedWindows, TheListWindowsSwitchTheSectionAndPaintNoButton) {
  const auto colours = buttonColours();
  QWidget* p52 = choose("mnuplateLr", "p52");
  ASSERT_NE(p52, nullptr);
  EXPECT_EQ(model().sectionType, section::PlateL);
  EXPECT_EQ(p52->windowTitle(), QStringLiteral("Plate + L"));
  // The final shear resistance of this section, not of the HEA before it.
  EXPECT_EQ(text(p52, "ovrzd"), finalShear());
  auto* cbo = control<QComboBox>(p52, "cbo");
  ASSERT_EQ(cbo->count(), 11);
  EXPECT_EQ(cbo->currentIndex(), 5);
  EXPECT_TRUE(text(p52, "ostiz").ends_with(" mm4 (prof.)"));
  checkLayout(*p52, QStringLiteral("section_window_p52.png"));

  QSignalSpy choices(cbo, &QComboBox::currentIndexChanged);
  model().calcError = kTrue;  // a recalculation clears it first
  cbo->setCurrentIndex(3);
  EXPECT_EQ(model().rowL3, 3);
  EXPECT_EQ(model().calcError, 0) << "recalculated";
  EXPECT_EQ(choices.count(), 1) << "the display selects the chosen row without choosing it";
  EXPECT_EQ(cbo->currentIndex(), 3);
  const std::string designation = text(&app_->mainWindow(), "obeam");
  EXPECT_TRUE(designation.ends_with(cbo->currentText().toStdString())) << designation;

  // Enter runs the list, b1, tf1 and back to the list.
  const char* cycle[] = {"cbo", "istb1", "istt1", "cbo"};
  cbo->setFocus(Qt::TabFocusReason);
  for (int i = 0; i + 1 < 4; ++i) {
    QTest::keyClick(control(p52, cycle[i]), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(control(p52, cycle[i + 1])->hasFocus()) << cycle[i];
  }
  EXPECT_EQ(model().rowL3, 3);
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();

  // The plate's width is refused at 0 and kept.
  type(p52, "istb1", "0", "istt1");
  expectRefused(p52, " b1 > 0 mm ");
  EXPECT_FLOAT_EQ(model().b1PlateL, 600);

  QWidget* p54 = choose("mnuplateBf", "p54");
  ASSERT_NE(p54, nullptr);
  EXPECT_EQ(model().sectionType, section::PlateBulbFlat);
  EXPECT_TRUE(text(&app_->mainWindow(), "obeam").find(" + BF ") != std::string::npos);
  EXPECT_EQ(control<QComboBox>(p54, "cbo")->currentIndex(), 5);
  checkLayout(*p54, QStringLiteral("section_window_p54.png"));
  type(p54, "istt1", "0.05", "istb1");
  expectRefused(p54, " tf1 >= 0.1 mm ");
  EXPECT_FLOAT_EQ(model().tf1PlateBulbFlat, 10);

  QWidget* back = choose("mnuplateLr", "p52");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(model().sectionType, section::PlateL);
  EXPECT_EQ(control<QComboBox>(back, "cbo")->currentIndex(), 3);
  EXPECT_EQ(buttonColours(), colours);
}

// The plate of p52 and p54 is never narrower than the web of the chosen
// stiffener: a typed width below it is refused and kept out, and so is a
// size whose web is wider than the plate, the list going back to its row.
// Row 5 of the angles is L 150x75x10x10, of the bulb flats BF 120x8; row 30
// of the bulb flats is BF 300x12.
TEST_F(PlatedWindows, TheListWindowsKeepThePlateAsWideAsTheStiffenersWeb) {
  QWidget* p52 = choose("mnuplateLr", "p52");
  ASSERT_NE(p52, nullptr);
  type(p52, "istb1", "8", "istt1");
  expectRefused(p52, " b1 >= tw ");
  EXPECT_FLOAT_EQ(model().b1PlateL, 600);
  EXPECT_EQ(text(p52, "istb1"), "600");

  QWidget* p54 = choose("mnuplateBf", "p54");
  ASSERT_NE(p54, nullptr);
  type(p54, "istb1", "7", "istt1");
  expectRefused(p54, " b1 >= tw ");
  EXPECT_FLOAT_EQ(model().b1PlateBulbFlat, 600);
  type(p54, "istb1", "10", "istt1");
  ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FLOAT_EQ(model().b1PlateBulbFlat, 10);
  ASSERT_EQ(model().calcErrorText, "");
  const std::string area = text(p54, "osta");
  const std::string designation = text(&app_->mainWindow(), "obeam");
  EXPECT_EQ(designation, "Pl 10x10 + BF 120x8");

  auto* cbo = control<QComboBox>(p54, "cbo");
  cbo->setCurrentIndex(30);  // web 12 on a plate 10 wide
  QApplication::processEvents();
  expectRefused(p54, " b1 >= tw ");
  EXPECT_EQ(model().rowHP, 5);
  EXPECT_EQ(cbo->currentIndex(), 5);
  EXPECT_EQ(cbo->currentText(), QStringLiteral("BF 120x8"));
  EXPECT_EQ(text(p54, "osta"), area);
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), designation);
  EXPECT_EQ(model().calcErrorText, "");
}

// Answers the open dialog with one file.
class OneFile : public FileDialog {
 public:
  explicit OneFile(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> choose(const FileDialogRequest&) override { return path_; }

 private:
  std::string path_;
};

// A project of a plate with BF 300x12 (row 30) opened by File > Open while
// p54 is loaded: the list shows the bulb flat that is calculated, not the
// BF 120x8 of the new project before it.
TEST_F(PlatedWindows, TheBulbFlatListShowsTheSectionOfAnOpenedProject) {
  // The recent files of this test go to a folder of its own.
  QTemporaryDir settings, files;
  ASSERT_TRUE(settings.isValid() && files.isValid());
  test::keepSettingsIn(settings);

  QWidget* p54 = choose("mnuplateBf", "p54");
  ASSERT_NE(p54, nullptr);
  auto* cbo = control<QComboBox>(p54, "cbo");
  ASSERT_EQ(cbo->currentText(), QStringLiteral("BF 120x8"));
  // The same project with row 30, saved aside.
  const std::string path = files.filePath(QStringLiteral("bulb.mbx")).toStdString();
  model().rowHP = 30;
  ASSERT_TRUE(writeProject(model(), path).ok);
  model().rowHP = 5;

  app_->mainWindow().fileMenu().setFileDialog(std::make_unique<OneFile>(path));
  auto* open = app_->mainWindow().findChild<QAction*>(QStringLiteral("mnuopen"));
  ASSERT_NE(open, nullptr);
  // The new project became a plate: a change, which the engineer lets go.
  messages_.answer = QMessageBox::Discard;
  open->trigger();
  QApplication::processEvents();
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral("Save changes to the new project?")});
  messages_.texts.clear();
  ASSERT_EQ(model().rowHP, 30);
  EXPECT_EQ(model().sectionType, section::PlateBulbFlat);
  EXPECT_EQ(model().calcErrorText, "");
  ASSERT_TRUE(isOpen("p54"));
  EXPECT_EQ(cbo->currentIndex(), 30);
  EXPECT_EQ(cbo->currentText(), QStringLiteral("BF 300x12"));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Pl 600x10 + BF 300x12");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// The windows with typed stiffeners, each with a dimension set that leaves
// a part of no size: the plate narrower than the flat bar (p51), a
// stiffener no higher than its flange (p53), a flange narrower than the
// web (p56). The refused value stays out of the model.
TEST_F(PlatedWindows, TheTypedStiffenerWindowsRefuseAPartOfNoSize) {
  const auto colours = buttonColours();
  struct Case {
    const char* item;
    const char* window;
    int16_t type;
    const char* caption;
    const char* field;
    const char* typed;
    const char* next;
    const char* message;
    double Model::*value;
    double kept;
    const char* flange = nullptr;  // tf typed first (accepted)
  };
  const Case cases[] = {
      {"mnuplateFb", "p51", section::PlateFlatbar, "Plate + Flatbar", "istb1", "9", "isttf1",
       " b1 >= tw ", &Model::b1PlateFlatbar, 600},
      // A flange of 25 under a height of 22.
      {"mnuplateLweld", "p53", section::PlateLWeld, "Plate + L-weld", "isth", "22", "istb2",
       kNoAngleWeb, &Model::hPlateLWeld, 300, "25"},
      {"mnuplateTg", "p56", section::PlateTee, "Plate + T-girder", "istb2", "11", "isttw",
       " b >= tw ", &Model::b2PlateTee, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = choose(c.item, c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(model().sectionType, c.type);
    EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(text(w, "ovrzd"), std::string(c.type == section::PlateFlatbar
                                                 ? finalShear()
                                                 : fmtShear(model().VzRd)));
    checkLayout(*w, QStringLiteral("section_window_%1.png").arg(QLatin1String(c.window)));
    if (c.flange) {
      type(w, "isttf2", c.flange, "istb1");
      ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
    }
    type(w, c.field, c.typed, c.next);
    expectRefused(w, c.message);
    EXPECT_FLOAT_EQ(model().*c.value, c.kept);
    EXPECT_EQ(model().calcErrorText, "");
  }
  EXPECT_EQ(buttonColours(), colours);
}

// A web that the welds fill, typed as the user types it: the angle's
// height 30 over its flange 16 leaves a web 14 high (with the web of 11.5,
// r = 5.75: d = 8.25), the T's height 40 over its flange 20 a web 20 high
// (with the web of 12, r = 6: d = 8). A web of 30 (r = 15) then leaves
// d = 14 - 15 = -1 on the angle and d = 20 - 30 = -10 on the T: refused
// with the rule, and each window and the model keep the old web and its
// values.
TEST_F(PlatedWindows, TheWeldedStiffenerWindowsRefuseAWebTheWeldsFill) {
  struct Case {
    const char* item;
    const char* window;
    const char* height;
    const char* area;  // A with the old web
    const char* message;
    double Model::*tw;
    double twKept;
    const char* twShown;
    float d;
  };
  // Angle: A = 600 x 10 + 11.5 x 14 + 100 x 16 = 7761 mm2.
  // T: A = 300 x 20 + 12 x 20 + 300 x 20 = 12 240 mm2.
  const Case cases[] = {
      {"mnuplateLweld", "p53", "30", "7761 mm2", kNoAngleWeb, &Model::twPlateLWeld, 11.5,
       "11.5", 8.25f},
      {"mnuplateTg", "p56", "40", "12240 mm2", kNoTeeWeb, &Model::twPlateTee, 12, "12", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = choose(c.item, c.window);
    ASSERT_NE(w, nullptr);
    type(w, "isth", c.height, "istb2");
    ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
    ASSERT_EQ(model().calcErrorText, "");
    EXPECT_EQ(text(w, "osta"), c.area);
    EXPECT_FLOAT_EQ(model().d, c.d);

    type(w, "isttw", "30", "isttf2");
    expectRefused(w, c.message);
    EXPECT_DOUBLE_EQ(model().*c.tw, c.twKept);
    EXPECT_EQ(text(w, "isttw"), c.twShown);
    EXPECT_EQ(text(w, "osta"), c.area);
    EXPECT_EQ(model().calcErrorText, "");
    EXPECT_FLOAT_EQ(model().d, c.d);
  }
}

// The flat bar typed as the user types it: a bar 20 high under the new
// project's plate 600 x 10, its thickness t 10 (r = 5) leaving d = 15.
// A bar 50 thick (r = 25) then leaves d = 20 - 25 = -5: refused with the
// rule in the window's own captions, and the window and the model keep
// t 10 and its values. 39.9 thick (r = 19.95) leaves d = 0.05 and
// calculates.
TEST_F(PlatedWindows, TheFlatbarWindowRefusesABarTheWeldFills) {
  constexpr const char* kNoFlatbarWeb = " d = h-r > 0 (r = max(t/2, 4)) ";
  QWidget* p51 = choose("mnuplateFb", "p51");
  ASSERT_NE(p51, nullptr);
  type(p51, "isth", "20", "isttw");
  ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_EQ(model().calcErrorText, "");
  // A = 600 x 10 + 10 x 20 = 6200 mm2.
  EXPECT_EQ(text(p51, "osta"), "6200 mm2");
  EXPECT_FLOAT_EQ(model().d, 15);

  type(p51, "isttw", "50", "istb1");
  expectRefused(p51, kNoFlatbarWeb);
  EXPECT_DOUBLE_EQ(model().twPlateFlatbar, 10);
  EXPECT_EQ(text(p51, "isttw"), "10");
  EXPECT_EQ(text(p51, "osta"), "6200 mm2");
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_FLOAT_EQ(model().d, 15);

  type(p51, "isttw", "39.9", "istb1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_NEAR(model().d, 0.05, 1e-4);
  // A = 6000 + 39.9 x 20 = 6798 mm2.
  EXPECT_EQ(text(p51, "osta"), "6798 mm2");
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "Pl 600x10 + Fb20x39.9");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
