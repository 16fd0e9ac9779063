// The widgets that show a picture of the program by name (their
// "pictureName" property, which the engine sets through a picture update):
// every picture is the engine's own (graphics/picture_store.h), drawn here
// onto a pixmap of the widget's size.
#pragma once

#include <QFrame>
#include <QPixmap>
#include <QToolButton>

namespace membrix::app {

// The picture of that name at that size (logical pixels), on a transparent
// ground; a null pixmap for a name without a picture.
QPixmap drawPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// A button that shows its picture as its icon.
class PictureButton : public QToolButton {
  Q_OBJECT
 public:
  PictureButton(const QString& objectName, const QString& pictureName,
                QSize iconSize, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* e) override;

 private:
  void showPicture();
};

// A pane that shows its picture centred on a white ground.
class PictureLabel : public QFrame {
  Q_OBJECT
 public:
  explicit PictureLabel(const QString& objectName, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;
};

}  // namespace membrix::app
