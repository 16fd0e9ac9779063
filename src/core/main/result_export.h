// "Export to Excel" of the detailed result window: the grid of intermediate
// values saved as a workbook where the engineer chooses, then opened with
// the desktop's program for workbooks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace membrix {

struct Model;
struct DetailedResultGrid;
class FileDialog;

inline constexpr const char* kWorkbookFilter = "*.xlsx";
inline constexpr const char* kWorkbookExtension = "xlsx";

// Writes the grid into a new workbook at the path (replacing a file there
// only when the new one is complete); throws (any std::exception) when it
// cannot.
using WorkbookWriter =
    std::function<void(const DetailedResultGrid& grid, const std::string& path)>;

// The name the save dialog proposes: the project name with the characters a
// file name cannot hold replaced by "_", else "More Results"; ".xlsx".
std::string workbookFileName(const Model& m);

// A grid cell's text as the number it shows, so that the workbook stores a
// number a spreadsheet computes with: an optional minus sign, digits with
// at most one decimal separator ("." or ","; the grid's patterns have no
// thousands separator) and an optional exponent ("E+3", "E-05"), blanks
// around it allowed. Nothing for any other text ("q-load", "N/A",
// " Ch 6.3.1.2").
struct CellNumber {
  double value = 0;
  int decimals = 0;         // digits after the separator, as shown
  bool scientific = false;  // written with an exponent
};
std::optional<CellNumber> cellNumber(std::string_view text);

// The spreadsheet number format that shows the number as the grid does:
// "0", "0.000", "0.000E+00".
std::string cellNumberFormat(const CellNumber& n);

// The message when the workbook was saved but no program opened it.
std::string workbookNotOpenedText(const std::string& path);

enum class ExportResult {
  Refused,    // the last calculation failed: kExportNoResultsMessage, no dialog
  Cancelled,  // the save dialog was cancelled: nothing written, nothing said
  Failed,     // not written: " Error on transfer data to Excel "
  Opened,     // written and opened with the desktop's program
  Saved,      // written, but no program opened it: the path is named
};

// Asks where to save (the save dialog, the project's folder when it has
// one), writes the current grid there, then opens it with the desktop.
// After a recalculation that failed there is no result to export: nothing
// is asked or written (kExportNoResultsMessage, with an exclamation icon).
ExportResult exportDetailedResult(Model& m, FileDialog& dialog, const WorkbookWriter& write);

}  // namespace membrix
