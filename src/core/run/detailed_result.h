// The detailed result window "detailedresult": every intermediate value of
// the last calculation as a grid of texts (moment shape, lateral-torsional
// buckling, flexural buckling, interaction factors, shear areas), and its
// export to a spreadsheet workbook.
//
// The grid is data here; the window shows it and a workbook writer of the
// desktop program copies it cell by cell.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "graphics/colour.h"
#include "model/text_grid.h"

namespace membrix {

struct Model;

inline constexpr const char* kDetailedResultWindow = "detailedresult";
inline constexpr const char* kDetailedResultGrid = "MSFlexGrid1";
// The one message of every failed export (main/result_export.h).
inline constexpr const char* kExportFailedMessage =
    " Error on transfer data to Excel ";
// The message of an export refused after a calculation that failed.
inline constexpr const char* kExportNoResultsMessage =
    " No results to export: the last calculation failed ";

struct DetailedResultGrid {
  static constexpr int kRows = 55;
  static constexpr int kColumns = 4;
  // Share of the grid's width for each column.
  static constexpr std::array<double, kColumns> kColumnShares{0.35, 0.20, 0.10,
                                                              0.35};
  static constexpr std::array<CellAlign, kColumns> kColumnAlign{
      CellAlign::Left, CellAlign::Right, CellAlign::Left, CellAlign::General};
  static constexpr Colour kShading = kSystemButtonFace;

  // cells[row][column]; row 0 holds the column titles.
  std::array<std::array<ResultCell, kColumns>, kRows> cells;

  const ResultCell& at(int row, int column) const;
};

// The grid filled from the model's last results. Every value goes through
// the marks of the last run (Model::computed): a value it did not compute
// (a stability value of another family's checks, the shear area of a
// family that has none) has its row without value and unit, and the
// workbook no cell for it; the field still holds what a run for another
// section or member left there. After a recalculation that failed
// (lastRunFailed) only the titles of row 0: the values in the model belong
// to the member calculated before.
DetailedResultGrid detailedResultGrid(const Model& m);

// The column widths for a grid `gridWidth` wide (gridColumnWidths).
std::array<int, DetailedResultGrid::kColumns> detailedResultColumnWidths(
    int gridWidth);

}  // namespace membrix
