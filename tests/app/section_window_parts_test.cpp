// The one section-window class on the offscreen platform: every window of
// the window table built from its description, and the parts that only
// some windows have (option groups, buttons, a pop-up picture, a hover tip,
// notes, the section menu on a right click, a centred window) on a
// description made for the test.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "layout_check.h"
#include "model/model.h"
#include "qt_ui.h"
#include "run/section_dispatch.h"
#include "section_window.h"
#include "started_program.h"
#include "window_probe.h"
#include "support/section_window_parts.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;

class SectionWindowPartsTest : public ::testing::Test {
 protected:
  SectionWindowPartsTest() { app_ = test::startProgram(messages_); }

  Model& model() { return app_->model(); }
  QtUi& ui() { return app_->ui(); }
  QWidget* show(QWidget* w) {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    return w;
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

// Every window of the table, opened as the main window opens it: each
// control its description declares exists once under its name, the window
// has its size after load, and no control is cut off or leaves its parent.
TEST_F(SectionWindowPartsTest, EveryWindowOfTheTableIsBuiltFromItsDescription) {
  for (const SectionWindowDescription* d : sectionWindowDescriptions()) {
    SCOPED_TRACE(d->window);
    model().sectionType = d->sectionType;
    ui().showWindow(d->window);
    QWidget* w = ui().window(d->window, false);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle().toStdString(), d->caption);
    const TwipSize size = sizeAfterLoad(*d);
    EXPECT_EQ(w->width(), qRound(size.width / 15));
    EXPECT_EQ(w->height(), qRound(size.height / 15));
    for (const std::string& name : declaredControls(*d))
      EXPECT_EQ(w->findChildren<QWidget*>(QString::fromStdString(name)).size(), 1) << name;
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (c->isHidden() || c->objectName().isEmpty() || c->isWindow()) continue;
      if (c->objectName().startsWith(QLatin1String("qt_"))) continue;
      EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()))
          << c->objectName().toStdString();
    }
    w->close();
  }
}

using membrix::test::kPartsPopup;
using membrix::test::kPartsWindow;

SectionWindow* build(Model& m, QtUi& ui, QWidget* owner) {
  return SectionWindow::create(m, ui, kPartsWindow, owner);
}

TEST_F(SectionWindowPartsTest, EveryPartStandsWhereItsDescriptionSays) {
  QWidget* w = show(build(model(), ui(), &app_->mainWindow()));
  for (const std::string& name : declaredControls(kPartsWindow))
    EXPECT_EQ(w->findChildren<QWidget*>(QString::fromStdString(name)).size(), 1) << name;
  EXPECT_EQ(control<QGroupBox>(w, "fr2")->title(), QStringLiteral("Dimension "));
  EXPECT_EQ(control<QGroupBox>(w, "Frame4")->title(),
            QStringLiteral("Weldsize (buckling curves)"));
  // The list stands in its row, the unit after its field.
  QComboBox* cbo = control<QComboBox>(w, "cbo");
  EXPECT_TRUE(control(w, "ista")->geometry().bottom() < cbo->geometry().top());
  QStringList texts;
  for (auto* l : w->findChildren<QLabel*>()) texts << l->text();
  for (const char* t : {"Plate:", "Stiffener:", "mm2", "Top flange in compression",
                        "Bottom flange in compression", "Forming:", "a>tw/2"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
  EXPECT_EQ(control(w, "str")->toolTip(), QStringLiteral(" r = 1.5*t "));
  EXPECT_EQ(control(w, "oweld0")->toolTip(), QStringLiteral("Based on Cold rolling"));
  EXPECT_TRUE(control(w, "LblWarning")->isHidden());
  EXPECT_TRUE(control(w, "Label3")->isVisible());
  EXPECT_FALSE(control(w, "picbox")->isVisible());
  EXPECT_FALSE(control(w, "tooltip")->isVisible());
  // Side by side: fr4 right of fr3, on its line.
  EXPECT_EQ(control(w, "fr3")->y(), control(w, "fr4")->y());
  EXPECT_GT(control(w, "fr4")->x(), control(w, "fr3")->geometry().right());
  // Centred on the screen.
  const QPoint centre = w->screen()->availableGeometry().center();
  EXPECT_LE((w->frameGeometry().center() - centre).manhattanLength(), 40);
  checkLayout(*w, QStringLiteral("section_window_parts.png"));
  w->close();
}

TEST_F(SectionWindowPartsTest, OptionsButtonsPictureTipAndMenuAnswerTheUser) {
  QWidget* w = show(build(model(), ui(), &app_->mainWindow()));
  model().sectionType = section::HEA;

  // An option: its value stored, recalculated.
  model().boxWeldOption = 0;
  model().calcError = kTrue;
  auto* no = control<QRadioButton>(w, "oweld1");
  QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(8, no->height() / 2));
  EXPECT_EQ(model().boxWeldOption, 1);
  EXPECT_EQ(model().calcError, 0);
  // The two groups exclude only within themselves.
  control<QRadioButton>(w, "opthot")->click();
  EXPECT_EQ(model().tubeForming, 1);
  EXPECT_TRUE(no->isChecked());

  // The turn button runs its routine.
  membrix::test::gPartsTurns = 0;
  QTest::mouseClick(control(w, "cbuttbucklingy"), Qt::LeftButton);
  EXPECT_EQ(membrix::test::gPartsTurns, 1);

  // "Picture" shows the pop-up at its place; a click on it hides it.
  QTest::mouseClick(control(w, "Picture"), Qt::LeftButton);
  QWidget* picbox = control(w, "picbox");
  ASSERT_TRUE(picbox->isVisible());
  const TwipRect r = popupPictureRect(kPartsPopup, w->width() * 15.0, w->height() * 15.0);
  EXPECT_EQ(picbox->pos(), QPoint(qRound(r.left / 15), qRound(r.top / 15)));
  QTest::mouseClick(picbox, Qt::LeftButton);
  EXPECT_FALSE(picbox->isVisible());

  // The tip over str, under the pointer; hidden over the panel.
  QWidget* str = control(w, "str");
  QMouseEvent move(QEvent::MouseMove, QPointF(4, 3), str->mapToGlobal(QPointF(4, 3)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(str, &move);
  auto* tip = control<QLabel>(w, "tooltip");
  ASSERT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), QStringLiteral(" r = 2*t ; t<=6 \n"));
  EXPECT_GT(tip->y(), str->geometry().bottom());
  QWidget* pic2 = control(w, "pic2");
  QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), pic2->mapToGlobal(QPointF(2, 2)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pic2, &away);
  EXPECT_FALSE(tip->isVisible());

  // A right click on Frame4 pops up the main window's section menu.
  QWidget* frame4 = control(w, "Frame4");
  QMenu* menu = app_->mainWindow().findChild<QMenu*>(QStringLiteral("mnustiff"));
  ASSERT_NE(menu, nullptr);
  emit frame4->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(menu->isVisible());
  menu->close();

  // OK runs the window's own step and closes it.
  QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(model().rowHEB, 7);
  QApplication::processEvents();
  EXPECT_EQ(ui().window("ptest", false), nullptr);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
