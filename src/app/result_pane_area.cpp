#include "result_pane_area.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "picture_pane.h"

namespace membrix::app {

namespace {

// The lines of the pane's text on show, for a wheel step of one line.
constexpr int kLinesOnShow = 12;

}  // namespace

ResultPaneArea::ResultPaneArea(PicturePane* pane, QWidget* parent)
    : QScrollArea(parent), pane_(pane) {
  // The single-line border the pane had, now around the part on show.
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  pane_->setBorderStyle(0);
  pane_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setWidgetResizable(true);
  setWidget(pane_);
  connect(pane_, &PicturePane::resized, this, [this] {
    fit();
    if (redraw_) redraw_();
  });
}

void ResultPaneArea::setText(std::function<double()> height, std::function<void()> redraw) {
  height_ = std::move(height);
  redraw_ = std::move(redraw);
}

void ResultPaneArea::fit() {
  const int shown = viewport()->height();
  if (shown <= 0) return;
  const bool newLine = pane_->shownHeight() != shown;
  pane_->setShownHeight(shown);
  const double height = height_ ? height_() : 0;
  const int needed = height > shown ? static_cast<int>(std::ceil(height)) : 0;
  verticalScrollBar()->setSingleStep(std::max(1, shown / kLinesOnShow));
  if (needed != pane_->minimumHeight()) {
    // The pane takes its new height and is drawn again at it.
    pane_->setMinimumHeight(needed);
  } else if (newLine && redraw_) {
    redraw_();
  }
}

bool ResultPaneArea::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::Resize) fit();
  return QScrollArea::viewportEvent(e);
}

}  // namespace membrix::app
