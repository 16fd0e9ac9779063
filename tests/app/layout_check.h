// Checks of a window's layout for the window tests: a PNG of the window in
// the test output folder, and no visible control outside its parent, cut
// below its minimum size or overlapping a frame beside it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace membrix::app {

// Saves the window as a PNG in the test output folder and checks that no
// visible control leaves its parent or is squeezed below its minimum size.
inline void checkLayout(QWidget& w, const QString& file) {
  // A control whose contents changed asks its layout again, and each level
  // of nested layouts answers in a later pass: let them settle as the event
  // loop of the program would before the user sees the window.
  for (int pass = 0; pass < 4; ++pass) QApplication::processEvents();
  const QString dir = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(w.grab().save(dir + file));
  for (QWidget* c : w.findChildren<QWidget*>()) {
    if (!c->isVisible() || c->objectName().isEmpty() || c->isWindow()) continue;
    if (c->objectName().startsWith(QLatin1String("qt_"))) continue;
    const QRect inParent = c->parentWidget()->rect();
    EXPECT_TRUE(inParent.contains(c->geometry()))
        << c->objectName().toStdString() << " leaves its parent";
    // The smallest size the layout may give: an explicit minimum, else the
    // style's. Frames may clip the trailing blanks of their titles.
    const QSize hint = c->minimumSizeHint();
    const int minWidth = c->minimumWidth() > 0 ? c->minimumWidth() : hint.width();
    const int minHeight = c->minimumHeight() > 0 ? c->minimumHeight() : hint.height();
    if (hint.isValid() && !qobject_cast<QGroupBox*>(c)) {
      EXPECT_GE(c->width(), minWidth) << c->objectName().toStdString() << " is cut off";
      EXPECT_GE(c->height(), minHeight) << c->objectName().toStdString() << " is cut off";
    }
  }
  // Frames side by side must not overlap.
  const auto frames = w.findChildren<QGroupBox*>();
  for (QGroupBox* a : frames)
    for (QGroupBox* b : frames)
      if (a != b && a->parentWidget() == b->parentWidget() && a->isVisible() &&
          b->isVisible()) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
      }
}

}  // namespace membrix::app
