// A grid of the engine's result cells (run/detailed_result.h) shown on a
// QTableWidget: row 0 is the header, which stays in view while the rows
// scroll, each column takes its width and alignment, bold and shaded cells
// as the engine marks them, nothing editable.
#pragma once

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>
#include <array>

#include "run/detailed_result.h"

namespace membrix::app {

// One cell as an item that shows it but cannot be edited.
QTableWidgetItem* resultGridItem(const ResultCell& cell, CellAlign align, const QFont& base);

// A table laid out for a grid of `rows` rows (the header included) and
// `columns` columns: no row numbers, columns resized by their borders,
// cells selectable, words wrapped.
void setUpResultGrid(QTableWidget* table, int rows, int columns);

// Fills the table from the grid (Grid has kRows, kColumns, kColumnAlign and
// at(row, column)) with the given column widths.
template <class Grid>
void fillResultGrid(QTableWidget* table, const Grid& g,
                    const std::array<int, Grid::kColumns>& widths) {
  table->clearContents();
  const QFont base = table->font();
  for (int c = 0; c < Grid::kColumns; ++c) {
    table->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    const CellAlign align = Grid::kColumnAlign[static_cast<std::size_t>(c)];
    table->setHorizontalHeaderItem(c, resultGridItem(g.at(0, c), align, base));
    for (int r = 1; r < Grid::kRows; ++r)
      if (!g.at(r, c).text.empty()) table->setItem(r - 1, c, resultGridItem(g.at(r, c), align, base));
  }
  table->resizeRowsToContents();
}

// The text of a cell (row 0: the header), "" for an empty one.
QString resultGridText(const QTableWidget* table, int row, int column);

}  // namespace membrix::app
