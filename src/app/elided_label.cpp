#include "elided_label.h"

#include <QPainter>
#include <algorithm>

namespace membrix::app {

ElidedLabel::ElidedLabel(const QString& objectName, const QString& room, QWidget* parent)
    : QLabel(parent), room_(room) {
  setObjectName(objectName);
  setWordWrap(false);
}

void ElidedLabel::setFullText(const QString& text) {
  setText(text);
  setToolTip(text);
}

int ElidedLabel::roomWidth() const {
  const QMargins m = contentsMargins();
  return fontMetrics().horizontalAdvance(room_) + m.left() + m.right() + 2 * margin();
}

QString ElidedLabel::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin());
}

QSize ElidedLabel::sizeHint() const {
  const QSize whole = QLabel::sizeHint();
  return {std::min(whole.width(), roomWidth()), whole.height()};
}

QSize ElidedLabel::minimumSizeHint() const { return sizeHint(); }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  p.setPen(palette().color(foregroundRole()));
  p.drawText(r, static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
}

}  // namespace membrix::app
