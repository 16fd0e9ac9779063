#include "member_input_window.h"

#include <QApplication>
#include <algorithm>
#include <QScreen>

#include "pictures.h"

namespace membrix::app {

MemberInputWindow::MemberInputWindow(const char* name, const QString& caption, Model& m,
                         QWidget* owner)
    : InputWindow(name, caption, m, owner), owner_(owner) {}

int MemberInputWindow::ownerInputFrameWidth() const {
  QWidget* fr1 = owner_ ? owner_->findChild<QWidget*>(QStringLiteral("fr1")) : nullptr;
  return fr1 ? fr1->width() : 0;
}

void MemberInputWindow::placeAt(int left) {
  ensurePolished();
  adjustSize();
  QScreen* screen = owner_ && owner_->screen() ? owner_->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const int top = area.top() + (area.height() - frameGeometry().height()) / 2;
  const int x = std::clamp(left, area.left(),
                           std::max(area.left(), area.right() - frameGeometry().width()));
  move(x, std::max(area.top(), top));
}

QGroupBox* groupBox(const char* name, const QString& title) {
  return named(new QGroupBox(title), name);
}

QLabel* textLabel(const char* name, const QString& text) {
  return named(new QLabel(text), name);
}

QRadioButton* option(const char* name, const QString& text) {
  return named(new QRadioButton(text), name);
}

QLineEdit* numberField(const char* name, int chars) {
  auto* e = named(new QLineEdit, name);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
  return e;
}

QPushButton* pushButton(const char* name, const QString& text) {
  auto* b = named(new QPushButton(text), name);
  b->setAutoDefault(false);
  return b;
}

QWidget* keepPlace(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
  return w;
}

PictureButton* pictureButton(const char* name, QSize iconSize, bool isOption) {
  auto* b = new PictureButton(QString::fromLatin1(name), QString::fromLatin1(name), iconSize);
  if (isOption) {
    b->setCheckable(true);
    b->setAutoExclusive(true);
  }
  return b;
}

PictureButton* viewButton(const char* name) {
  auto* b = new PictureButton(QString::fromLatin1(name), QStringLiteral("glasses"),
                              QSize(28, 15));
  b->setToolTip(QStringLiteral("Show"));
  return b;
}

}  // namespace membrix::app
