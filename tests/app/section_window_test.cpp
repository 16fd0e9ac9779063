// The section windows of the I and channel families on the offscreen
// platform: built from the engine's description, opened through the Ui as
// the main window opens them, and driven as the user drives them.
#include "section_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "application.h"
#include "graphics/colour.h"
#include "main_window.h"
#include "message_catcher.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "run/calc_section.h"
#include "run/section_dispatch.h"
#include "sections/rolled/section_windows.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

class SectionWindowTest : public ::testing::Test {
 protected:
  SectionWindowTest() {
    app_ = test::startProgram(messages_);
  }

  Model& model() { return app_->model(); }
  QtUi& ui() { return app_->ui(); }

  // Opens a window as the main window's menus do: the family first, then
  // the window, modeless.
  QWidget* open(const char* name) {
    model().sectionType = findRolledSectionWindow(name)->sectionType;
    ui().showWindow(name);
    QWidget* w = ui().window(name, false);
    EXPECT_NE(w, nullptr) << name;
    if (w) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << name;
    }
    QApplication::processEvents();
    return w;
  }
  bool isOpen(const char* name) { return test::isOpen(ui(), name); }
  QColor buttonColour(const char* button) {
    return control(&app_->mainWindow(), button)->palette().color(QPalette::Button);
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// A size chosen in p01 is stored in rowHEA, recalculates and the
// window shows the new section in the display formats.
// HEA 200 (EN 10365, S355): A 53.83 cm2, Iy 3692 cm4, Iw 108.0 x 10^3 cm6,
// G 42.3 kg/m, AL 1.136 m2/m, h 190, tw 6.5; class 2/2/2 (flange c/tf =
// 7.875 between 9 eps = 7.32 and 10 eps = 8.14).
TEST_F(SectionWindowTest, ChoosingASizeInHEAStoresItRecalculatesAndShowsIt) {
  QWidget* p01 = open("p01");
  auto* cbo = control<QComboBox>(p01, "cbo");
  ASSERT_EQ(cbo->count(), 24);
  EXPECT_EQ(cbo->currentIndex(), model().rowHEA);
  EXPECT_EQ(cbo->itemText(5), QStringLiteral("HEA200"));

  model().calcError = kTrue;  // a recalculation clears it first
  cbo->setCurrentIndex(5);
  EXPECT_EQ(model().rowHEA, 5);
  EXPECT_EQ(model().calcError, 0) << "recalculated";
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_EQ(text(p01, "sth"), "190 mm");
  EXPECT_EQ(text(p01, "sttw"), "6.5 mm");
  EXPECT_EQ(text(p01, "osta"), "5383 mm2");
  EXPECT_EQ(text(p01, "ostiy"), "3.692E+7 mm4");
  EXPECT_EQ(text(p01, "ostiw"), "1.080E+11 mm6");
  EXPECT_EQ(text(p01, "ostg"), "42.3 kg/m");
  EXPECT_EQ(text(p01, "ostf"), "1.136 m2/m");
  EXPECT_EQ(text(p01, "osectionclass"), "2/2/2");
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), "HEA200");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
}

// A window's activation makes its family the member's section; the window
// of the family before closes with the change (its button gets its face
// colour back), so that no window of another family is left whose
// activation or OK would choose its family again.
TEST_F(SectionWindowTest, ActivatingAWindowMakesItsFamilyTheSection) {
  open("p01");
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_EQ(buttonColour("p01i"), QColor(Qt::white));
  open("p04");
  EXPECT_EQ(model().sectionType, section::IPE);
  EXPECT_FALSE(isOpen("p01")) << "the HEA's window went with the HEA";
  EXPECT_EQ(buttonColour("p01i"), toQColor(kSystemButtonFace));
  EXPECT_EQ(buttonColour("p04i"), QColor(Qt::white));

  // The HEA's window again: HEA again, and recalculated.
  model().calcError = kTrue;
  open("p01");
  EXPECT_EQ(model().sectionType, section::HEA);
  EXPECT_EQ(model().calcError, 0);
  EXPECT_FALSE(isOpen("p04"));
}

// OK in the HEA window after the IPE's: the IPE window closed when the
// member became an HEA, so that nothing the desktop activates after the
// OK can make the member an IPE again.
TEST_F(SectionWindowTest, OKKeepsTheSectionWhenTheDesktopActivatesAnotherWindow) {
  open("p04");
  QWidget* p01 = open("p01");
  ASSERT_EQ(model().sectionType, section::HEA);
  ASSERT_FALSE(isOpen("p04"));
  control<QPushButton>(p01, "Command1")->click();
  ASSERT_FALSE(isOpen("p01"));
  QApplication::processEvents();
  EXPECT_EQ(model().sectionType, section::HEA) << "the member keeps the section of OK";
  EXPECT_FALSE(isOpen("p04"));
}

// A window closed by a change of family, opened again, selects the row
// stored for its family; its OK closes it and keeps the section.
TEST_F(SectionWindowTest, OKClosesTheWindowAndReopeningSelectsTheStoredRow) {
  QWidget* p04 = open("p04");
  control<QComboBox>(p04, "cbo")->setCurrentIndex(4);  // the fifth entry
  EXPECT_EQ(model().rowIPE, 4);
  open("p01");  // the member becomes HEA
  EXPECT_FALSE(isOpen("p04"));
  p04 = open("p04");
  EXPECT_EQ(model().sectionType, section::IPE);
  EXPECT_EQ(control<QComboBox>(p04, "cbo")->currentIndex(), 4);

  QTest::mouseClick(control<QPushButton>(p04, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(isOpen("p04"));
  EXPECT_EQ(buttonColour("p04i"), toQColor(kSystemButtonFace));
  EXPECT_EQ(model().sectionType, section::IPE) << "closing keeps the section";
  EXPECT_EQ(model().rowIPE, 4);

  QWidget* again = open("p04");
  EXPECT_EQ(control<QComboBox>(again, "cbo")->currentIndex(), 4);
  EXPECT_EQ(model().rowIPE, 4);
}

TEST_F(SectionWindowTest, TheSketchClickTogglesTheFigureWithoutRecalculating) {
  QWidget* p16 = open("p16");
  EXPECT_EQ(model().figureNotToScale, 1);
  EXPECT_EQ(text(p16, "figscale"), "Figure not to scale");
  model().calcError = kTrue;
  auto* pic1 = control<PicturePane>(p16, "pic1");
  QTest::mouseClick(pic1, Qt::LeftButton, {}, QPoint(100, 60));
  EXPECT_EQ(model().figureNotToScale, 0);
  EXPECT_EQ(text(p16, "figscale"), "Figure to scale");
  QTest::mouseClick(pic1, Qt::LeftButton, {}, QPoint(100, 60));
  EXPECT_EQ(model().figureNotToScale, 1);
  EXPECT_EQ(text(p16, "figscale"), "Figure not to scale");
  EXPECT_EQ(model().calcError, kTrue) << "no recalculation";
}

// A refused h keeps the stored value; the message box closing
// neither activates the window again nor recalculates.
TEST_F(SectionWindowTest, ARefusedHeightInTheWeldedIKeepsTheOldValue) {
  QWidget* p21 = open("p21");
  auto* isth = control<QLineEdit>(p21, "isth");
  EXPECT_TRUE(isth->hasFocus()) << "the window opens in h";
  EXPECT_EQ(isth->palette().color(QPalette::Base), QColor(0, 255, 0));
  EXPECT_EQ(text(p21, "isth"), "600");

  model().calcError = kTrue;
  isth->selectAll();
  QTest::keyClicks(isth, QStringLiteral("10"));
  control<QLineEdit>(p21, "istb1")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(messages_.texts, QStringList{QStringLiteral(" h >= 20 mm ")});
  EXPECT_EQ(messages_.icons.front(), QMessageBox::Warning);
  EXPECT_FLOAT_EQ(model().hIDoubleSym, 600);
  EXPECT_EQ(text(p21, "isth"), "600");
  EXPECT_EQ(model().calcError, kTrue) << "nothing recalculated";
  EXPECT_EQ(p21->focusWidget(), isth) << "the focus returns to the field";
  // Offscreen the window is not active again by itself after the message
  // box. Coming back from a message box is no activation of the user's.
  p21->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p21));
  QApplication::processEvents();
  EXPECT_EQ(model().calcError, kTrue) << "no recalculation on coming back";
  ASSERT_TRUE(isth->hasFocus());

  // A flange as thick as half the height leaves no web: refused as well.
  messages_.texts.clear();
  isth->selectAll();
  QTest::keyClicks(isth, QStringLiteral("40"));
  control<QLineEdit>(p21, "istb1")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(messages_.texts,
            QStringList{QStringLiteral(" d = h-2*tf-2*r > 0 (r = max(tw/2, 4)) ")});
  EXPECT_FLOAT_EQ(model().hIDoubleSym, 600);
  p21->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p21));
  QApplication::processEvents();
  ASSERT_TRUE(isth->hasFocus());

  // An accepted height is stored and recalculated; Enter moves on to b.
  messages_.texts.clear();
  isth->selectAll();
  QTest::keyClicks(isth, QStringLiteral("450"));
  QTest::keyClick(isth, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(messages_.texts.isEmpty());
  EXPECT_FLOAT_EQ(model().hIDoubleSym, 450);
  EXPECT_EQ(model().calcError, 0);
  EXPECT_TRUE(control(p21, "istb1")->hasFocus());
}

// The window itself losing the focus closes p16 and p21 but not p01 (the
// HEA, J and UB/UC/UBP windows do not handle that event); the close comes
// after the event, not inside it.
TEST_F(SectionWindowTest, LosingTheFocusItselfClosesOnlyTheWindowsThatSaySo) {
  for (const char* name : {"p16", "p01"}) {
    QWidget* w = open(name);
    w->setFocus();
    ASSERT_TRUE(w->hasFocus()) << name;
    w->clearFocus();
    EXPECT_NE(ui().window(name, false), nullptr) << name << " closes after the event";
    EXPECT_EQ(isOpen(name), std::string(name) == "p01") << name;
  }
  EXPECT_EQ(buttonColour("p16i"), toQColor(kSystemButtonFace));
}

// A window created by a write of the display (hidden) loads inside that
// write: the load's selection of the stored row stores it but does not
// start a recalculation of its own inside the one that is running.
TEST_F(SectionWindowTest, AWindowCreatedByTheDisplayLoadsWithoutRecalculating) {
  model().sectionType = section::UNP;
  model().rowUNP = 3;
  model().calcError = kTrue;
  ASSERT_EQ(ui().window("p16", false), nullptr);
  // The section and display steps of the recalculation.
  calcSection(model());
  showProfileData(model());
  QWidget* p16 = ui().window("p16", false);
  ASSERT_NE(p16, nullptr);
  EXPECT_FALSE(p16->isVisible());
  EXPECT_EQ(model().calcError, kTrue);
  EXPECT_EQ(model().rowUNP, 3);
  EXPECT_EQ(control<QComboBox>(p16, "cbo")->currentIndex(), 3);
  EXPECT_EQ(text(p16, "sth"), "140 mm") << "UNP 140, the fourth size";
}

// PFC to CH with the stored CH row 0: the refilled list has no current
// entry, so selecting row 0 is a choice that stores it and recalculates.
TEST_F(SectionWindowTest, ASeriesOptionRefillsTheListAndTheListRecalculates) {
  QWidget* p103 = open("p103");
  model().rowCH = 0;
  model().calcError = kTrue;
  auto* prof2 = control<QRadioButton>(p103, "prof2");
  QTest::mouseClick(prof2, Qt::LeftButton, {}, QPoint(8, prof2->height() / 2));
  EXPECT_EQ(model().britishChannelProfileType, 2);
  auto* cbo = control<QComboBox>(p103, "cbo");
  EXPECT_EQ(cbo->count(), 17);
  EXPECT_EQ(cbo->currentIndex(), 0);
  EXPECT_TRUE(cbo->currentText().startsWith(QStringLiteral("CH ")));
  EXPECT_EQ(model().calcError, 0) << "recalculated through the list";
  EXPECT_TRUE(control<QRadioButton>(p103, "prof2")->isChecked());
}

// Every window holds each control of its description once, under its name,
// with its caption, and opens at its size after load (15 twips a pixel).
TEST_F(SectionWindowTest, EachWindowIsBuiltFromItsDescription) {
  for (const SectionWindowDescription& desc : rolledSectionWindows()) {
    QWidget* w = open(desc.window);
    ASSERT_NE(w, nullptr) << desc.window;
    EXPECT_EQ(w->windowTitle().toStdString(), desc.caption);
    const TwipSize size = sizeAfterLoad(desc);
    EXPECT_EQ(w->width(), qRound(size.width / 15)) << desc.window;
    EXPECT_EQ(w->height(), qRound(size.height / 15)) << desc.window;
    auto once = [&](const char* name) {
      EXPECT_EQ(w->findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1)
          << desc.window << " " << name;
    };
    for (const char* name : {"pic1", "figscale", "fr2", "pic2", "fr3", "fr4",
                             "Command1", "Line1", "osectionclass"})
      once(name);
    for (auto rows : {desc.dimensions, desc.series, propertyColumnLeft(),
                      propertyColumnRight(), capacityColumnLeft(),
                      capacityColumnRight()})
      for (const auto& r : rows) {
        once(r.control);
        if (r.captionControl) once(r.captionControl);
      }
    EXPECT_EQ(w->findChildren<QComboBox*>(QStringLiteral("cbo")).size(),
              desc.storeRow ? 1 : 0)
        << desc.window;
    EXPECT_EQ(control<QGroupBox>(w, "fr2")->title(), QStringLiteral("Dimension && Weight"));
    EXPECT_EQ(control<QGroupBox>(w, "fr3")->title(), QStringLiteral("Section property"));
    EXPECT_EQ(control<QGroupBox>(w, "fr4")->title(), QStringLiteral("Capacity"));
    EXPECT_EQ(control<QGroupBox>(w, "fr2")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    EXPECT_EQ(control<QPushButton>(w, "Command1")->text(), QStringLiteral("OK"));
    EXPECT_EQ(control<QLabel>(w, "osta")->palette().color(QPalette::WindowText),
              w->palette().color(QPalette::WindowText));
    // No visible control leaves its parent.
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (c->isHidden() || c->objectName().isEmpty() || c->isWindow()) continue;
      if (c->objectName().startsWith(QLatin1String("qt_"))) continue;
      EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()))
          << desc.window << " " << c->objectName().toStdString();
    }
  }
}

void saveScreenshot(QWidget* w, const char* file) {
  QApplication::processEvents();
  const QString dir = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(w->grab().save(dir + QString::fromLatin1(file)));
}

// Screenshots of the windows with a section and its values, for a look by
// eye (test-output/*.png).
TEST_F(SectionWindowTest, Screenshots) {
  struct Shot {
    const char* window;
    int16_t figureNotToScale;
    const char* file;
  };
  for (const Shot& s : {Shot{"p01", 1, "section_window_p01.png"},
                        Shot{"p16", 0, "section_window_p16.png"},
                        Shot{"p21", 0, "section_window_p21.png"},
                        Shot{"p101", 1, "section_window_p101.png"},
                        Shot{"p103", 0, "section_window_p103.png"}}) {
    model().figureNotToScale = s.figureNotToScale;
    QWidget* w = open(s.window);
    EXPECT_NE(text(w, "osta"), "") << s.window;
    saveScreenshot(w, s.file);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
