#include "result_grid.h"

#include "qt_surface.h"

namespace membrix::app {

QTableWidgetItem* resultGridItem(const ResultCell& cell, CellAlign align, const QFont& base) {
  auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment((align == CellAlign::Right ? Qt::AlignRight : Qt::AlignLeft) |
                         Qt::AlignVCenter);
  if (cell.bold) {
    QFont bold = base;
    bold.setBold(true);
    item->setFont(bold);
  }
  if (cell.shaded) item->setBackground(toQColor(DetailedResultGrid::kShading));
  return item;
}

void setUpResultGrid(QTableWidget* table, int rows, int columns) {
  table->setColumnCount(columns);
  table->setRowCount(rows - 1);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table->horizontalHeader()->setHighlightSections(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setWordWrap(true);
}

QString resultGridText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item =
      row == 0 ? table->horizontalHeaderItem(column) : table->item(row - 1, column);
  return item ? item->text() : QString();
}

}  // namespace membrix::app
