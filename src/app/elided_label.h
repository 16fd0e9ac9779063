// A one-line label that keeps to the width of a given sample text: a longer
// text is cut with an ellipsis where the label's room ends, and the whole
// text is its tool tip. The main window shows the section's designation in
// one, so that a long designation (a plate with its stiffener, an HSQ
// section) does not widen the Input frame and push its tab strip into
// scrolling.
#pragma once

#include <QLabel>

namespace membrix::app {

class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  // `room`: the text whose width the label asks for at most.
  ElidedLabel(const QString& objectName, const QString& room, QWidget* parent = nullptr);

  // The text and, as its tool tip, the whole of it. (QLabel::setText is not
  // virtual: the program writes the label through this.)
  void setFullText(const QString& text);
  // The text as the label shows it in its present width.
  QString shownText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int roomWidth() const;

  QString room_;
};

}  // namespace membrix::app
