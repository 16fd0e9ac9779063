// Answers every message box that the program opens while it lives, keeping
// its text, icon and title, so that window tests run without a user: with
// the button `answer` where the box has it, else its first button.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <algorithm>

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
      overruns.append(overrun(*box));
      QAbstractButton* chosen = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
      (chosen ? chosen : box->buttons().front())->click();
    });
    timer_.start();
  }

  QStringList texts;
  QList<QMessageBox::Icon> icons;
  QStringList titles;
  QList<int> widths;  // of the boxes as shown
  // How far the text of each box runs past the edge of its label, in
  // pixels, as the label wraps it at its blanks: 0 when all of it is seen.
  QList<int> overruns;
  QMessageBox::StandardButton answer = QMessageBox::NoButton;

 private:
  static int overrun(const QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return 0;
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(
        room, static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
    const int pastBox = label->geometry().right() - box.contentsRect().right();
    return std::max(0, needed.width() - room.width()) + std::max(0, pastBox);
  }

  QTimer timer_;
};

}  // namespace membrix::app::test
