// Reading the program's windows in window tests: a control by its name, the
// text a label or field shows, and whether a window is still open.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>

#include "qt_ui.h"

namespace membrix::app::test {

// The child of `w` with that name; a failure of the test when there is none.
template <class T = QWidget>
T* control(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// What the label or field of that name shows, "<none>" without one.
inline std::string text(QWidget* w, const char* name) {
  if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text().toStdString();
  if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name)))
    return e->text().toStdString();
  return "<none>";
}

// Whether the window of that name is open: a closed window is deleted once
// the event loop gets to it.
inline bool isOpen(QtUi& ui, const char* name) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  return ui.window(name, false) != nullptr;
}

// The menu item `item` of the main window chosen as the user chooses it,
// and the window it opens, active; nullptr (a failure) when none opens.
inline QWidget* chooseWindow(QWidget& mainWindow, QtUi& ui, const char* item,
                             const char* window) {
  auto* a = mainWindow.findChild<QAction*>(QString::fromLatin1(item));
  EXPECT_NE(a, nullptr) << item;
  if (a) a->trigger();
  QWidget* w = ui.window(window, false);
  EXPECT_NE(w, nullptr) << window;
  if (w) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << window;
  }
  QApplication::processEvents();
  return w;
}

}  // namespace membrix::app::test
