// The workbook of the detailed result export: the engine's grid written
// cell by cell into one sheet of a real .xlsx file, a number as a number
// (formatted as the grid shows it), every other cell as its text.
#pragma once

#include <string>

namespace membrix {
struct DetailedResultGrid;
}

namespace membrix::app {

// Writes the grid into a new workbook at `path`. A file already there is
// replaced only by a complete workbook. Throws std::runtime_error when the
// workbook cannot be written.
void writeDetailedResultWorkbook(const DetailedResultGrid& grid,
                                 const std::string& path);

}  // namespace membrix::app
