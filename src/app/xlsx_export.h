// The workbook of the detailed result export: the engine's grid written
// cell by cell, as text, into one sheet of a real .xlsx file.
#pragma once

#include <QString>
#include <string>

namespace membrix {
struct DetailedResultGrid;
}

namespace membrix::app {

// Writes the grid into a new workbook at `path` (replacing a file there).
// Throws std::runtime_error when the workbook cannot be written.
void writeDetailedResultWorkbook(const DetailedResultGrid& grid,
                                 const std::string& path);

// Writes it into a new folder of its own, with a unique name, under the
// system's temporary folder, and returns the workbook's path. The folder
// stays: the spreadsheet program opens the file after this returns.
std::string writeTemporaryWorkbook(const DetailedResultGrid& grid);

}  // namespace membrix::app
