#include "pictures.h"

#include <QEvent>
#include <QPainter>

#include "graphics/picture_store.h"
#include "qt_surface.h"

namespace membrix::app {

QPixmap drawPicture(const QString& name, QSize size, qreal devicePixelRatio) {
  if (size.isEmpty()) return {};
  QPixmap pm(size * devicePixelRatio);
  pm.fill(Qt::transparent);
  bool drawn = false;
  {
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    PainterSurface surface(g);
    drawn = drawStoredPicture(surface, name.toStdString(), {0, 0}, pm.width(), pm.height());
  }
  if (!drawn) return {};
  pm.setDevicePixelRatio(devicePixelRatio);
  return pm;
}

PictureButton::PictureButton(const QString& objectName, const QString& pictureName,
                             QSize iconSize, QWidget* parent)
    : QToolButton(parent) {
  setObjectName(objectName);
  setIconSize(iconSize);
  setAutoRaise(false);
  setProperty("pictureName", pictureName);
  showPicture();
}

bool PictureButton::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) showPicture();
  return QToolButton::event(e);
}

void PictureButton::showPicture() {
  const QString name = property("pictureName").toString();
  setIcon(QIcon(drawPicture(name, iconSize(), devicePixelRatioF())));
}

PictureLabel::PictureLabel(const QString& objectName, QWidget* parent)
    : QFrame(parent) {
  setObjectName(objectName);
  setFrameShape(QFrame::StyledPanel);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

bool PictureLabel::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) update();
  return QFrame::event(e);
}

void PictureLabel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  const QRect r = contentsRect().adjusted(2, 2, -2, -2);
  QPixmap pm = drawPicture(property("pictureName").toString(), r.size(), devicePixelRatioF());
  if (pm.isNull()) return;
  QPainter g(this);
  g.drawPixmap(r.topLeft(), pm);
}

}  // namespace membrix::app
