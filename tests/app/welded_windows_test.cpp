// The windows p22 (welded single-symmetric I) and p26 (welded T) on the
// offscreen platform, opened from the main window's section menu and
// driven as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "graphics/colour.h"
#include "layout_check.h"
#include "main/project_file.h"
#include "model/model.h"
#include "qt_ui.h"
#include "section_window_fixture.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

using WeldedWindows = test::SectionWindowTest;

// The flat web of the single-symmetric I: d = h - tf1 - tf2 - 2 r > 0.
constexpr const char* kNoWeb = " d = h-tf1-tf2-2*r > 0 (r = max(tw/2, 4)) ";

// The new project's girder: h 600, top flange 200 x 20, bottom flange
// 400 x 20, web 12: A = 4000 + 8000 + 12 x 560 = 18 720 mm2; with h = 500
// the web is 460 high: A = 12 000 + 5520 = 17 520 mm2.
TEST_F(WeldedWindows, TheSingleSymmetricIWindowKeepsAHeightThatLeavesNoWeb) {
  model().figureNotToScale = 0;
  QWidget* p22 = choose("mnup22", "p22");
  ASSERT_NE(p22, nullptr);
  EXPECT_EQ(model().sectionType, section::ISingleSym);
  EXPECT_EQ(p22->windowTitle(), QStringLiteral("I - single symmetric"));
  EXPECT_EQ(control(&app_->mainWindow(), "p22i")->palette().color(QPalette::Button),
            QColor(Qt::white));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "I 600x200/400x12x20/20  (Single symm.)");
  EXPECT_EQ(text(p22, "isth"), "600");
  EXPECT_EQ(text(p22, "isttf2"), "20");
  EXPECT_EQ(text(p22, "osta"), "18720 mm2");
  EXPECT_FALSE(text(p22, "omycrd1").empty());
  EXPECT_FALSE(text(p22, "omycrd2").empty());
  checkLayout(*p22, QStringLiteral("section_window_p22.png"));

  // h = tf1 + tf2 = 40 is refused: the old height stays and the field shows
  // it; nothing is recalculated.
  model().calcError = kTrue;
  type(p22, "isth", "40", "istb1");
  ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(kNoWeb)});
  EXPECT_FLOAT_EQ(model().hISingleSym, 600);
  EXPECT_EQ(text(p22, "isth"), "600");
  EXPECT_EQ(model().calcError, kTrue);

  // 500 is taken and shown in the window and on the main window.
  messages_.texts.clear();
  p22->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p22));
  type(p22, "isth", "500", "istb1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_FLOAT_EQ(model().hISingleSym, 500);
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_EQ(text(p22, "osta"), "17520 mm2");
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "I 500x200/400x12x20/20  (Single symm.)");
}

// Flanges 25 + 25 under h 70 leave a web 20 high; a web 22 thick has its
// weld allowance r = 11 at each flange: d = 20 - 22 = -2. The web is
// refused with the rule and the window and the model keep the web of 12
// (d = 20 - 12 = 8) and its values.
TEST_F(WeldedWindows, TheSingleSymmetricIWindowRefusesAWebTheWeldsFill) {
  QWidget* p22 = choose("mnup22", "p22");
  ASSERT_NE(p22, nullptr);
  const std::array<std::array<const char*, 3>, 3> typed = {
      {{"isttf1", "25", "isttf2"}, {"isttf2", "25", "isth"}, {"isth", "70", "istb1"}}};
  for (const auto& [field, value, next] : typed) {
    type(p22, field, value, next);
    ASSERT_TRUE(messages_.texts.isEmpty()) << field << messages_.texts.join('|').toStdString();
  }
  ASSERT_EQ(model().calcErrorText, "");
  const std::string area = text(p22, "osta");
  // A = 200 x 25 + 400 x 25 + 12 x 20 = 15 240 mm2.
  EXPECT_EQ(area, "15240 mm2");

  type(p22, "isttw", "22", "isttf1");
  ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(kNoWeb)});
  EXPECT_FLOAT_EQ(model().twISingleSym, 12);
  EXPECT_EQ(text(p22, "isttw"), "12");
  EXPECT_EQ(text(p22, "osta"), area);
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_FLOAT_EQ(model().d, 8);
}

// The welded I with equal flanges: flanges of 15 and a web of 30 (weld
// allowance r = 15) typed into the new project's 600 x 300 x 12 x 20, then
// h 60, which leaves d = 60 - 2 x 15 - 2 x 15 = 0: refused with the rule,
// and the window and the model keep h 600 and its values. h 61 leaves d = 1
// and calculates.
TEST_F(WeldedWindows, TheDoubleSymmetricIWindowRefusesAWebTheWeldsFill) {
  constexpr const char* kNoFlatWeb = " d = h-2*tf-2*r > 0 (r = max(tw/2, 4)) ";
  QWidget* p21 = choose("mnup21", "p21");
  ASSERT_NE(p21, nullptr);
  type(p21, "isttf", "15", "isth");
  type(p21, "isttw", "30", "isttf");
  ASSERT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_EQ(model().calcErrorText, "");
  // A = 2 x 300 x 15 + 30 x 570 = 26 100 mm2; d = 570 - 30 = 540.
  const std::string area = text(p21, "osta");
  EXPECT_EQ(area, "26100 mm2");

  type(p21, "isth", "60", "istb1");
  ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(kNoFlatWeb)});
  messages_.texts.clear();
  EXPECT_FLOAT_EQ(model().hIDoubleSym, 600);
  EXPECT_EQ(text(p21, "isth"), "600");
  EXPECT_EQ(text(p21, "osta"), area);
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_FLOAT_EQ(model().d, 540);

  p21->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p21));
  type(p21, "isth", "61", "istb1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_FLOAT_EQ(model().d, 1);
  // A = 9000 + 30 x 31 = 9930 mm2.
  EXPECT_EQ(text(p21, "osta"), "9930 mm2");
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "I 61x300x30x15");
}

// A flange that the web and its welds fill, typed as the user types it into
// the new project's welded I (600 x 300 x 12 x 20) and single-symmetric I
// (600, top flange 200 x 20, bottom flange 400 x 20, web 12): with the
// weld allowance r = 6 a flange 24 wide leaves c = (24 - 12 - 12) / 2 = 0,
// refused with the rule, and the window and the model keep the old width
// and its values; 25 leaves c = 0.5 and calculates. Then a web of 13
// (r = 6.5) leaves c = (25 - 13 - 13) / 2 = -0.5: refused, the web of 12
// kept.
TEST_F(WeldedWindows, TheIWindowsRefuseAFlangeTheWebAndWeldsFill) {
  struct Case {
    const char* item;
    const char* window;
    const char* bNext;
    const char* twNext;
    const char* message;
    float Model::*b;
    float Model::*tw;
    float bKept;
    const char* area;       // with the old flange
    const char* areaAfter;  // with the flange 25 wide
    const char* designation;
  };
  const Case cases[] = {
      // A = 2 x 300 x 20 + 12 x 560 = 18 720; 2 x 25 x 20 + 6720 = 7720 mm2.
      {"mnup21", "p21", "isttw", "isttf", " c = (b-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ",
       &Model::bIDoubleSym, &Model::twIDoubleSym, 300, "18720 mm2", "7720 mm2",
       "I 600x25x12x20"},
      // A = 4000 + 8000 + 6720 = 18 720; 500 + 8000 + 6720 = 15 220 mm2.
      {"mnup22", "p22", "istb2", "isttf1", " c1 = (b1-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ",
       &Model::b1ISingleSym, &Model::twISingleSym, 200, "18720 mm2", "15220 mm2",
       "I 600x25/400x12x20/20  (Single symm.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = choose(c.item, c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(model().calcErrorText, "");
    ASSERT_EQ(text(w, "osta"), c.area);
    // The record's c of the I, c1 of the single-symmetric I.
    const auto outstand = [this] {
      return model().sectionType == section::IDoubleSym ? model().c
                                                         : static_cast<float>(model().flatWidth1);
    };
    const float outstandKept = outstand();

    type(w, "istb1", "24", c.bNext);
    ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(c.message)});
    messages_.texts.clear();
    EXPECT_FLOAT_EQ(model().*c.b, c.bKept);
    EXPECT_EQ(text(w, "istb1"), QString::number(c.bKept).toStdString());
    EXPECT_EQ(text(w, "osta"), c.area);
    EXPECT_EQ(model().calcErrorText, "");
    EXPECT_FLOAT_EQ(outstand(), outstandKept);

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    type(w, "istb1", "25", c.bNext);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
    EXPECT_EQ(model().calcErrorText, "");
    EXPECT_EQ(text(w, "osta"), c.areaAfter);
    EXPECT_EQ(text(&app_->mainWindow(), "obeam"), c.designation);
    EXPECT_FLOAT_EQ(outstand(), 0.5);

    type(w, "isttw", "13", c.twNext);
    ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(c.message)});
    messages_.texts.clear();
    EXPECT_FLOAT_EQ(model().*c.tw, 12);
    EXPECT_EQ(text(w, "isttw"), "12");
    EXPECT_EQ(text(w, "osta"), c.areaAfter);
    EXPECT_EQ(model().calcErrorText, "");
  }
}

// The T takes axial force only. The new project's uniform load of 10 kN/m
// stays in the project while the T is the section: row 2 says in red that
// it is not checked, a save keeps it, and back on the HEA it acts again.
TEST_F(WeldedWindows, TheTWindowKeepsATooThickFlangeAndTheProjectsLoads) {
  ASSERT_EQ(model().loadQValue[1], 10);
  QWidget* p26 = choose("mnu26", "p26");
  ASSERT_NE(p26, nullptr);
  EXPECT_EQ(model().sectionType, section::Tee);
  EXPECT_EQ(p26->windowTitle(), QStringLiteral("T"));
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "T 200x200x10x10");
  auto* note = control<QLabel>(p26, "Label3");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), QStringLiteral("Note: Profile takes only N-loads (axial)"));
  EXPECT_EQ(text(p26, "osta"), "3900 mm2");
  EXPECT_EQ(text(p26, "osectionclass"), "Cross Section Class: 4 (N)");
  checkLayout(*p26, QStringLiteral("section_window_p26.png"));

  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_EQ(model().notCheckedText, "Lateral loads/end moments not checked");
  EXPECT_EQ(model().loadQValue[1], 10);

  // tf = h leaves no stem: refused, the old thickness kept.
  type(p26, "isttf1", "200", "isth");
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" tf < h ")});
  EXPECT_FLOAT_EQ(model().tfTee, 10);
  EXPECT_EQ(text(p26, "isttf1"), "10");

  // Saved while on the T.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("tee.mbx")).toStdString();
  ASSERT_TRUE(writeProject(model(), path).ok);

  messages_.texts.clear();
  choose("mnup01", "p01");
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_EQ(model().loadQValue[1], 10);
  EXPECT_NE(model().MyEdMember, 0) << "the load acts on the HEA again";
  EXPECT_NE(model().sectionRow2Color, kColorRed);
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();

  // The file saved on the T holds the load too.
  model().loadQValue[1] = 0;
  ASSERT_TRUE(readProject(model(), path).ok());
  EXPECT_EQ(model().sectionType, section::Tee);
  EXPECT_EQ(model().loadQValue[1], 10);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
