#include "xlsx_export.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "main/result_export.h"
#include "run/detailed_result.h"

namespace membrix::app {

namespace {

// Column widths in characters, in the grid's proportions.
constexpr double kSheetWidth = 80;

// 0x00BBGGRR as libxlsxwriter's 0xRRGGBB.
lxw_color_t rgbOf(Colour c) {
  const Colour p = plainColour(c);
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// One cell format for each look a cell of the grid can have, made when
// first needed.
class Formats {
 public:
  explicit Formats(lxw_workbook* wb) : wb_(wb) {}

  // `numberFormat`: "" for a text cell.
  lxw_format* of(const ResultCell& cell, CellAlign align, const std::string& numberFormat = {}) {
    const auto key = std::make_tuple(cell.bold, cell.shaded, align, numberFormat);
    auto it = made_.find(key);
    if (it != made_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    if (!f) throw std::runtime_error("no cell format");
    if (cell.bold) format_set_bold(f);
    if (cell.shaded) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, rgbOf(DetailedResultGrid::kShading));
    }
    format_set_align(f, align == CellAlign::Right ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(f);
    if (!numberFormat.empty()) format_set_num_format(f, numberFormat.c_str());
    made_[key] = f;
    return f;
  }

 private:
  lxw_workbook* wb_;
  std::map<std::tuple<bool, bool, CellAlign, std::string>, lxw_format*> made_;
};

void check(lxw_error e) {
  if (e != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(e));
}

void writeWorkbook(const DetailedResultGrid& grid, const std::string& path) {
  // The workbook is closed (and so freed) on every road out.
  struct Closer {
    void operator()(lxw_workbook* wb) const { workbook_close(wb); }
  };
  std::unique_ptr<lxw_workbook, Closer> wb(workbook_new(path.c_str()));
  if (!wb) throw std::runtime_error("cannot start the workbook");
  lxw_worksheet* sheet = workbook_add_worksheet(wb.get(), "More Results");
  if (!sheet) throw std::runtime_error("cannot add the sheet");

  Formats formats(wb.get());
  for (int c = 0; c < DetailedResultGrid::kColumns; ++c)
    check(worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                               kSheetWidth * DetailedResultGrid::kColumnShares[c], nullptr));
  // A cell that shows a number as a number, with the format that shows it
  // as the grid does, so that a spreadsheet computes with it; every other
  // cell as its text; an empty cell is left blank.
  for (int r = 0; r < DetailedResultGrid::kRows; ++r)
    for (int c = 0; c < DetailedResultGrid::kColumns; ++c) {
      const ResultCell& cell = grid.at(r, c);
      if (cell.text.empty() && !cell.shaded) continue;
      const auto row = static_cast<lxw_row_t>(r);
      const auto column = static_cast<lxw_col_t>(c);
      const CellAlign align = DetailedResultGrid::kColumnAlign[c];
      if (const auto n = cellNumber(cell.text))
        check(worksheet_write_number(sheet, row, column, n->value,
                                     formats.of(cell, align, cellNumberFormat(*n))));
      else
        check(worksheet_write_string(sheet, row, column, cell.text.c_str(),
                                     formats.of(cell, align)));
    }
  // Closing writes the file: its failure is the one that matters most.
  check(workbook_close(wb.release()));
}

}  // namespace

void writeDetailedResultWorkbook(const DetailedResultGrid& grid, const std::string& path) {
  // Written beside its place first, so that a failure part-way never leaves
  // a damaged workbook where a good one was.
  const std::string part = path + ".part";
  try {
    writeWorkbook(grid, part);
    std::filesystem::rename(part, path);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    throw;
  }
}

}  // namespace membrix::app
