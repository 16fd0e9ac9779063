#include "detailed_result_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main/result_export.h"
#include "qt_file_dialog.h"
#include "qt_surface.h"
#include "result_grid.h"
#include "run/detailed_result.h"
#include "xlsx_export.h"

namespace membrix::app {

DetailedResultWindow::DetailedResultWindow(Model& m, QWidget* owner)
    : InputWindow(kDetailedResultWindow, QStringLiteral("More Results"), m, owner),
      dialog_(std::make_unique<QtFileDialog>(this)) {
  build();
  fill();
  // Centred on the screen.
  adjustSize();
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = s->availableGeometry();
    move(area.left() + area.width() / 2 - frameGeometry().width() / 2,
         area.top() + area.height() / 2 - frameGeometry().height() / 2);
  }
}

DetailedResultWindow::~DetailedResultWindow() = default;

void DetailedResultWindow::setFileDialog(std::unique_ptr<FileDialog> dialog) {
  dialog_ = std::move(dialog);
}

void DetailedResultWindow::build() {
  auto* layout = new QVBoxLayout(this);

  // Row 0 of the grid, its titles, is the header: it stays in view while
  // the rows scroll, and the engineer resizes the columns by its borders.
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QString::fromLatin1(kDetailedResultGrid));
  setUpResultGrid(grid_, DetailedResultGrid::kRows, DetailedResultGrid::kColumns);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setMinimumSize(560, 480);
  layout->addWidget(grid_, 1);

  auto* buttons = new QHBoxLayout;
  auto* exportButton = new QPushButton(QStringLiteral("Export to Excel"), this);
  exportButton->setObjectName(QStringLiteral("cmdDetailedResult"));
  exportButton->setToolTip(
      QStringLiteral(" Recommend Excel with \".\" (point) as decimal separator "));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ok"));
  buttons->addWidget(exportButton);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);

  connect(exportButton, &QPushButton::clicked, this,
          [this] { exportDetailedResult(m_, *dialog_, writeDetailedResultWorkbook); });
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  // The focus starts on OK, so that no cell of the grid shows as current.
  ok->setDefault(true);
  ok->setFocus();
}

void DetailedResultWindow::fill() {
  fillResultGrid(grid_, detailedResultGrid(m_),
                 detailedResultColumnWidths(grid_->viewport()->width()));
}

QString DetailedResultWindow::cellText(int row, int column) const {
  return resultGridText(grid_, row, column);
}

// The results of the latest recalculation, made while the window was in
// the background.
void DetailedResultWindow::activated() { fill(); }

void DetailedResultWindow::resultsChanged() { fill(); }

}  // namespace membrix::app
