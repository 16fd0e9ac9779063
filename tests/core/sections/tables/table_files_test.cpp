/*
 * Checks how the binary profile tables get from files into a Model. Two plain tests pin the layout
 * list itself: file order, row and column counts, table bounds and byte sizes. The fixture tests
 * write synthetic files into a temporary folder, point the model's dataFolder at it, run
 * readAllProfiles or readProfileTable, and compare the tables with the formula that produced the
 * files. Complete, overlong, short, cut-off and missing files are covered.
 */
#include "sections/tables/table_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <stdexcept>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

// Throws on an unknown name, so a wrong name in a test fails with that name instead of
// dereferencing null.
const TableLayout& layoutOf(const std::string& file) {
  const TableLayout* l = findTableLayout(file);
  if (!l) throw std::runtime_error("no layout " + file);
  return *l;
}

// Little-endian float32 bytes, as the program's files hold them.
std::string bytesOf(const std::vector<float>& values) {
  std::string s;
  for (float v : values) {
    // Shifting the bit pattern makes the byte order independent of the host: 1.0f is 0x3f800000
    // and gives 00 00 80 3f.
    uint32_t b = std::bit_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((b >> (8 * k)) & 0xff));
  }
  return s;
}

// The value a test file puts in a cell: unique per table, row and column,
// and negative in odd rows (values are taken over without checks).
float pattern(int table, int row, int column) {
  // Table 2, row 3, column 4 gives 20304.25, negated because row 3 is odd. The quarter is exact in
  // a float at these sizes, so cells can be compared for equality, and it keeps a written value
  // from ever being 0, the mark of an unread cell.
  float v = table * 10000.0f + row * 100.0f + column + 0.25f;
  return row % 2 ? -v : v;
}

class TableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running at the same time out of each
    // other's folders.
    dir_ = fs::temp_directory_path() /
           ("membrix-tables-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A new Model for each test, since expectTable also demands zeros wherever no file supplied a
    // value.
    m_ = std::make_unique<Model>();
    m_->dataFolder = dir_.string() + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the file of a layout with `rows` complete rows and `extra` bytes.
  void write(int index, int rows, const std::string& extra = "") {
    const TableLayout& l = tableLayouts()[index];
    std::vector<float> v;
    for (int r = 0; r < rows; ++r)
      for (int c = 1; c <= l.lastColumn; ++c) v.push_back(pattern(index, r, c));
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a test reads it. Opening it also truncates what an earlier write left.
    std::ofstream(dir_ / l.file, std::ios::binary) << bytesOf(v) << extra;
  }
  void writeAll() {
    for (int i = 0; i < static_cast<int>(tableLayouts().size()); ++i)
      write(i, tableLayouts()[i].rows());
  }
  // Every cell of a table: the pattern in the rows read up to `rowsRead`,
  // 0 in column 0, in the spare rows and in the rows the file did not hold.
  void expectTable(int index, int rowsRead) {
    const TableLayout& l = tableLayouts()[index];
    // Both bounds are inclusive last indices, so spare rows and columns are visited too.
    for (int r = 0; r <= l.tableLastRow; ++r)
      for (int c = 0; c <= l.tableLastColumn; ++c) {
        float want = (r < rowsRead && c >= 1 && c <= l.lastColumn) ? pattern(index, r, c) : 0;
        ASSERT_EQ(l.cell(*m_, r, c), want) << l.file << " row " << r << " column " << c;
      }
  }
  int indexOf(const std::string& file) {
    const auto& ls = tableLayouts();
    for (std::size_t i = 0; i < ls.size(); ++i)
      if (file == ls[i].file) return static_cast<int>(i);
    // Callers use the result as an index without checking it, so the name must be in the list.
    return -1;
  }

  fs::path dir_;
  std::unique_ptr<Model> m_;
};

TEST(TableLayouts, AreTheTwentyOneFilesInTheOrderOfReading) {
  std::vector<std::string> files;
  for (const auto& l : tableLayouts()) files.push_back(l.file);
  EXPECT_EQ(files, (std::vector<std::string>{
                       "hea.dat", "heb.dat", "hem.dat", "ipe.dat", "upe.dat", "shs.dat",
                       "rhs.dat", "cfshs.dat", "cfrhs.dat", "l1.dat", "l2.dat", "inp.dat",
                       "unp.dat", "l3.dat", "hp.dat", "ub.dat", "ubp.dat", "uc.dat", "j.dat",
                       "ch.dat", "pfc.dat"}));
}

// Rows and columns read, and the declared bounds of the model's tables.
struct LayoutCase {
  const char* file;
  int rows, columns, tableLastRow, tableLastColumn;
};

TEST(TableLayouts, ReadTheRowsAndColumnsOfEachSeriesWithinTheDeclaredTables) {
  // The row figure is a count, the table bounds are last indices: hea.dat fills rows 0 to 23 of 0
  // to 28, while the 31 rows of uc.dat fill 0 to 30 exactly.
  const LayoutCase cases[] = {
      {"hea.dat", 24, 11, 28, 11},   {"heb.dat", 24, 11, 28, 11}, {"hem.dat", 24, 11, 28, 11},
      {"ipe.dat", 18, 10, 19, 11},   {"upe.dat", 14, 14, 15, 14}, {"inp.dat", 21, 11, 22, 12},
      {"unp.dat", 16, 15, 22, 15},   {"ub.dat", 81, 19, 85, 19},  {"uc.dat", 31, 19, 30, 19},
      {"ubp.dat", 17, 19, 17, 19},   {"j.dat", 13, 19, 20, 19},   {"pfc.dat", 16, 21, 17, 21},
      {"ch.dat", 17, 22, 17, 22},    {"shs.dat", 101, 6, 115, 7}, {"rhs.dat", 158, 9, 165, 9},
      {"cfshs.dat", 105, 7, 115, 7}, {"cfrhs.dat", 119, 9, 145, 9}, {"l1.dat", 62, 11, 65, 12},
      {"l2.dat", 49, 16, 50, 16},    {"l3.dat", 11, 6, 12, 6},    {"hp.dat", 47, 5, 47, 5},
  };
  for (const auto& c : cases) {
    const TableLayout& l = layoutOf(c.file);
    EXPECT_EQ(l.rows(), c.rows) << c.file;
    EXPECT_EQ(l.lastColumn, c.columns) << c.file;
    EXPECT_EQ(l.tableLastRow, c.tableLastRow) << c.file;
    EXPECT_EQ(l.tableLastColumn, c.tableLastColumn) << c.file;
    // Four bytes per float: hea.dat takes 4 x 24 x 11 = 1056.
    EXPECT_EQ(l.bytes(), 4L * c.rows * c.columns) << c.file;
  }
}

TEST_F(TableFileTest, CompleteFilesFillEveryCellReadAndLeaveTheRestZero) {
  writeAll();
  EXPECT_TRUE(readAllProfiles(*m_).empty());
  for (int i = 0; i < static_cast<int>(tableLayouts().size()); ++i)
    expectTable(i, tableLayouts()[i].rows());
}

TEST_F(TableFileTest, UbpReadsSeventeenRowsOf1292BytesWhateverFollows) {
  const int ubp = indexOf("ubp.dat");
  EXPECT_EQ(tableLayouts()[ubp].bytes(), 1292);
  // A longer file: an eighteenth row of 99s after the 1292 bytes.
  write(ubp, 17, bytesOf(std::vector<float>(19, 99.0f)));
  EXPECT_TRUE(readProfileTable(*m_, tableLayouts()[ubp]));
  expectTable(ubp, 17);
  // Row 17 is the table's spare last row; a reader that did not stop after 17 rows would leave 99
  // here.
  EXPECT_EQ(m_->tableUBP[17][1], 0.0f);
}

TEST_F(TableFileTest, AMissingFileLeavesItsTableZeroAndIsReportedAlone) {
  writeAll();
  fs::remove(dir_ / "upe.dat");
  EXPECT_EQ(readAllProfiles(*m_), std::vector<std::string>{"upe.dat"});
  for (const auto& row : m_->tableUPE)
    for (float v : row) ASSERT_EQ(v, 0.0f);
  for (int i = 0; i < static_cast<int>(tableLayouts().size()); ++i)
    if (tableLayouts()[i].file != std::string("upe.dat")) expectTable(i, tableLayouts()[i].rows());
}

TEST_F(TableFileTest, AShortFileKeepsItsCompleteRowsAndIsReported) {
  writeAll();
  const int hea = indexOf("hea.dat");
  // Replaces the complete file by 10 x 11 x 4 = 440 bytes, so rows 10 to 23 must stay zero.
  write(hea, 10);
  EXPECT_EQ(readAllProfiles(*m_), std::vector<std::string>{"hea.dat"});
  expectTable(hea, 10);
}

TEST_F(TableFileTest, AValueCutOffAtTheEndIsDroppedWithoutDisturbingTheOthers) {
  const int l3 = indexOf("l3.dat");
  // Two rows and the first two bytes of the third row's first value.
  write(l3, 2, bytesOf({123.0f}).substr(0, 2));
  // The file holds 2 x 6 x 4 + 2 = 50 bytes; the two stray bytes make the read fail, yet both full
  // rows are kept and row 2 stays zero.
  EXPECT_FALSE(readProfileTable(*m_, tableLayouts()[l3]));
  expectTable(l3, 2);
}

TEST_F(TableFileTest, NoFilesAtAllReportsAllTwentyOneAndLeavesZeros) {
  // SetUp creates the folder but puts nothing in it, so each file is missing.
  auto faulty = readAllProfiles(*m_);
  EXPECT_EQ(faulty.size(), 21u);
  for (int i = 0; i < static_cast<int>(tableLayouts().size()); ++i) expectTable(i, 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
