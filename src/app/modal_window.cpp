#include "modal_window.h"

#include <QLabel>
#include <QMouseEvent>

#include "dynamics/modal.h"
#include "pictures.h"
#include "run/recalculate.h"

namespace membrix::app {

namespace {

// The picture of three panels of 125 pixels, each mode's label under its
// panel and a little lower than the one before, the mass below them.
constexpr int kPanel = 125;
constexpr int kStep = 16;         // each label lower than the one before
constexpr int kLabelWidth = 160;  // wider than a panel: the labels overlap no text
constexpr int kLeft = 10, kTop = 10;
const QSize kPicture(381, 54);

}  // namespace

ModalWindow::ModalWindow(Model& m, QWidget* owner)
    : InputWindow(kModalWindow, QString::fromLatin1(kModalCaption), m, owner) {
  auto* picture = new PictureLabel(QString::fromLatin1(kModalPicture), this);
  picture->setProperty("pictureName", QStringLiteral("Modal_ns.Picture1"));
  picture->setFrameShape(QFrame::NoFrame);
  picture->setGeometry(QRect(QPoint(kLeft, kTop), kPicture));
  picture->installEventFilter(this);
  const int below = kTop + kPicture.height() + 6;
  for (int i = 0; i < 3; ++i) {
    auto* mode = new QLabel(this);
    mode->setObjectName(QString::fromLatin1(kModalModeLabels[i]));
    mode->setGeometry(kLeft + 4 + i * kPanel, below + i * kStep, kLabelWidth, 18);
    mode->installEventFilter(this);
  }
  auto* mass = new QLabel(this);
  mass->setObjectName(QString::fromLatin1(kModalMassLabel));
  mass->setGeometry(kLeft + 4, below + 3 * kStep + 8, kLabelWidth, 18);
  mass->installEventFilter(this);
  setFixedSize(kLeft + 4 + 2 * kPanel + kLabelWidth + kLeft, below + 3 * kStep + 8 + 18 + kTop);
}

// Shown or brought to the front: the results of the member as it now is.
void ModalWindow::activated() { recalculate(m_); }

void ModalWindow::mouseReleaseEvent(QMouseEvent* e) {
  InputWindow::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton) close();
}

bool ModalWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    close();
    return true;
  }
  return InputWindow::eventFilter(watched, e);
}

}  // namespace membrix::app
