// A started program whose section windows a test opens from the main
// window's section menu and drives as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "model/model.h"
#include "qt_ui.h"
#include "started_program.h"
#include "window_probe.h"

namespace membrix::app::test {

class SectionWindowTest : public ::testing::Test {
 protected:
  SectionWindowTest() { app_ = startProgram(messages_); }

  Model& model() { return app_->model(); }
  // The section menu's item of the family, as the user chooses it.
  QWidget* choose(const char* item, const char* window) {
    return chooseWindow(app_->mainWindow(), app_->ui(), item, window);
  }
  bool isOpen(const char* name) { return test::isOpen(app_->ui(), name); }
  // Types into a field and leaves it for `next`.
  void type(QWidget* w, const char* field, const char* typed, const char* next) {
    auto* e = control<QLineEdit>(w, field);
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(typed));
    control(w, next)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
  }

  MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

}  // namespace membrix::app::test
