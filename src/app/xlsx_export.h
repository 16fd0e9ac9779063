// The workbook of the detailed result export: the engine's grid written
// cell by cell, as text, into one sheet of a real .xlsx file.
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
