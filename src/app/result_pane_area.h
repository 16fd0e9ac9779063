// The frame around the main window's result pane: it shows the pane in the
// height the layout gives it. A text taller than that (the engine sets it
// out) makes the pane as much taller, and the frame scrolls it with a
// vertical scroll bar of its own (the window itself does not grow); a text
// that fits leaves no bar.
#pragma once

#include <QScrollArea>
#include <functional>

namespace membrix::app {

class PicturePane;

class ResultPaneArea final : public QScrollArea {
  Q_OBJECT
 public:
  explicit ResultPaneArea(PicturePane* pane, QWidget* parent = nullptr);

  PicturePane* pane() const { return pane_; }

  // How tall the pane's text is (pixels; the engine sets it out) and how
  // it is drawn again on a pane that took a new size.
  void setText(std::function<double()> height, std::function<void()> redraw);

  // Fits the pane's height to its text: after each recalculation, and
  // whenever the pane or the part on show takes a new size.
  void fit();

 protected:
  bool viewportEvent(QEvent* e) override;

 private:
  PicturePane* pane_;
  std::function<double()> height_;
  std::function<void()> redraw_;
};

}  // namespace membrix::app
