#include "picture_pane.h"

#include <QPainter>

#include "graphics/canvas.h"

namespace membrix::app {

PicturePane::PicturePane(const QString& objectName, QSize size, QWidget* parent)
    : QFrame(parent), designSize_(size) {
  setObjectName(objectName);
  setFrameShape(QFrame::NoFrame);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  resize(size);
  surface_ = std::make_unique<ImageSurface>(contentsRect().size(),
                                            [this] { update(); });
  Canvas& canvas = surface_->canvas();
  canvas.BackColor = kSystemWindow;
  canvas.ForeColor = kSystemWindowText;
  canvas.Cls();
}

void PicturePane::setBorderStyle(int style) {
  if (style == borderStyle()) return;
  if (style == 0) {
    setFrameShape(QFrame::NoFrame);
  } else {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
  }
  fitImage();
}

void PicturePane::fitImage() {
  if (surface_ && surface_->image().size() != contentsRect().size()) {
    surface_->resize(contentsRect().size(),
                     toQColor(surface_->canvas().BackColor));
    emit resized();
  }
}

void PicturePane::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  fitImage();
}

void PicturePane::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), surface_->image());
}

}  // namespace membrix::app
