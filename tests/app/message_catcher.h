// Answers every message box that the program opens while it lives, keeping
// its text, icon and title, so that window tests run without a user: with
// the button `answer` where the box has it, else its first button.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace membrix::app::test {

class MessageCatcher {
 public:
  MessageCatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->buttons().isEmpty()) return;
      texts.append(box->text());
      icons.append(box->icon());
      titles.append(box->windowTitle());
      widths.append(box->width());
      QAbstractButton* chosen = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
      (chosen ? chosen : box->buttons().front())->click();
    });
    timer_.start();
  }

  QStringList texts;
  QList<QMessageBox::Icon> icons;
  QStringList titles;
  QList<int> widths;  // of the boxes as shown
  QMessageBox::StandardButton answer = QMessageBox::NoButton;

 private:
  QTimer timer_;
};

}  // namespace membrix::app::test
