// A picture pane: a window's drawing area that keeps its drawing (or the
// stored picture set into it) as an image and shows it. Its Surface is what
// the engine draws on through Ui::pane.
#pragma once

#include <QFrame>
#include <memory>

#include "qt_surface.h"

namespace membrix::app {

class PicturePane : public QFrame {
  Q_OBJECT
 public:
  // A pane of the given design size, without a border, in the desktop's
  // window colours (background window, foreground window text).
  PicturePane(const QString& objectName, QSize size, QWidget* parent = nullptr);

  Surface& surface() { return *surface_; }
  // What the pane shows inside its border.
  const QImage& image() const { return surface_->image(); }

  // How much of its height the window around it shows at once, where it
  // scrolls there (0: all of it); the engine sets out its text by it.
  void setShownHeight(int shown) { surface_->setShownHeight(shown); }
  int shownHeight() const { return static_cast<int>(surface_->shownHeight()); }

  // 0 no border, 1 a single line; the drawing area shrinks inside it.
  void setBorderStyle(int style);
  int borderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }

  QSize sizeHint() const override { return designSize_; }

 signals:
  // The drawing area took a new size (the drawing stays at its top-left
  // corner): a drawing that fills the pane is drawn again.
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitImage();

  QSize designSize_;
  std::unique_ptr<ImageSurface> surface_;
};

}  // namespace membrix::app
