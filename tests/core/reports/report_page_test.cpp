// The page model on the recording printer's A4 page (support/
// recording_printer.h): 100 columns by 64 lines, leftMargin 10; one grid
// column is 48 dots, one line 106.25 dots.
#include "reports/report_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "model/errors.h"
#include "model/model.h"
#include "core/reports/printed_page.h"
#include "support/recording_printer.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::GridText;
using test::PrintedPage;

constexpr double kTol = 1e-4;  // grid units

class PageModelTest : public ::testing::Test {
 protected:
  ReportPage page() { return {m, surface->canvas(), {"24.12.2024", 9, 5}}; }
  PrintedPage printed() const { return PrintedPage(*surface, m); }
  // A device point of the page in grid units.
  DrawPoint grid(DrawPoint d) const {
    return {d.x * m.pageColumns / test::kPageDotsW, d.y * m.pageLines / test::kPageDotsH};
  }

  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
  std::unique_ptr<test::RecordingSurface> surface = test::a4Page();
};

TEST_F(PageModelTest, TheMeasuredGridFollowsThePageAndThe11PointText) {
  ReportPage p = page();
  p.c.ForeColor = kRed;  // what a copy before may have left
  startPage(p);
  // See recording_printer.h: 63.78 lines and 100.22 columns.
  EXPECT_EQ(m.pageLines, 64);
  EXPECT_EQ(m.pageColumns, 100);
  EXPECT_FLOAT_EQ(m.leftMargin, 10);
  EXPECT_EQ(m.fontSize, 11);
  EXPECT_EQ(m.drawWidth, 4);
  EXPECT_FLOAT_EQ(m.reportLine, 2);
  Canvas& c = p.c;
  EXPECT_EQ(c.ScaleMode(), scale_mode::User);
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 100);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), 64);
  EXPECT_EQ(c.DrawWidth, 6);
  EXPECT_EQ(c.FontName, "arial");
  EXPECT_EQ(c.FontSize, 11);
  EXPECT_EQ(c.ForeColor, kBlack) << "every page starts with black text";
}

struct RoundingCase {
  double paperDots;  // at 1440 dpi a dot is a twip
  int16_t lines;

  friend void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.paperDots; }
};

class GridRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(GridRoundingTest, HalvesRoundToEven) {
  // A line of 11-point text is 2 x 11 = 22 twips high.
  test::RecordingSurface s(1000, 1000, 1440, {0.5, 2});
  s.setPaper(1000, GetParam().paperDots);
  auto model = std::make_unique<Model>();
  ReportPage p{*model, s.canvas(), {}};
  startPage(p);
  EXPECT_EQ(model->pageLines, GetParam().lines) << GetParam().paperDots << " / 22";
}

INSTANTIATE_TEST_SUITE_P(Quotients, GridRoundingTest,
                         ::testing::Values(RoundingCase{1463, 66},    // 66.5
                                           RoundingCase{1485, 68},    // 67.5
                                           RoundingCase{1474, 67}));  // 67.0

TEST(PageModel, APageWithoutTextSizeIsAnOverflowNotAGrid) {
  test::RecordingSurface s(1000, 1000, 600, {0, 0});
  auto model = std::make_unique<Model>();
  ReportPage p{*model, s.canvas(), {}};
  EXPECT_THROW(startPage(p), CalcFailure);
}

TEST_F(PageModelTest, TheHeaderPlacesItsTextsInTheTitleBox) {
  // Each cell's text on its two lines, broken between words: the project
  // cell runs from column 53 to the upright at 98 less the half-column
  // margin, 44.5 columns of 0.75 (8 points x 4.5 dots / 48 dots) = 59
  // characters; the identification's from 57 to 89.5, 43 characters.
  const std::string name =
      "Bridge 12 over the river between axes A and G12 between axes 4 and 7";
  const std::string ident = "Main girder of the western span, steel S355 J2";
  m.projectName = name;
  m.identification = ident;
  m.projectPath = "New File";
  m.annexSuffix = " NA Norway";
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Property);

  // lm = 10, rl = 2. The suffix starts where the 15-point title ends:
  // 11 characters x 4.5 x 15 = 742.5 dots = 15.46875 columns after 10.5.
  struct Placed {
    std::string text;
    double x, y, size;
    bool bold;
  };
  const Placed expected[] = {
      {"Membrix EC3", 10.5, 2, 15, true},
      {" NA Norway", 25.96875, 2.5, 8, true},
      {"Member Design Program incl updates til Jan 2021", 10.5, 3.5, 8, false},
      {"Version 1.3.1 ", 10.5, 4.2, 8, false},
      {"Project: ", 47.5, 2.1, 8, false},
      {"Bridge 12 over the river between axes A and G12 between", 53, 2.1, 8, false},
      {"axes 4 and 7", 53, 3.0, 8, false},
      {"Identification: ", 47.5, 4.1, 8, false},
      {"Main girder of the western span, steel S355", 57, 4.1, 8, false},
      {"J2", 57, 5.0, 8, false},
      // The page, date and time cells of this narrow test page (100
      // columns: the page cell begins beyond the frame at 95) hold their
      // texts only at the smallest size; on paper of 110 columns and more
      // they keep 8 and 9 points.
      {"Page:", 98.5, 2.1, 6, false},
      {"1/1", 98.5, 2.9, 6, false},
      {"Date: 24.12.2024", 90.5, 4.1, 6, false},
      {"Time: 9:5", 90.5, 5.0, 6, false},
      {"File: New File", 10.5, 5.9, 8, false},
  };
  const PrintedPage printedPage = printed();
  ASSERT_EQ(printedPage.texts.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& t = printedPage.texts[i];
    const auto& e = expected[i];
    EXPECT_EQ(t.text, e.text) << i;
    EXPECT_NEAR(t.x, e.x, kTol) << e.text;
    EXPECT_NEAR(t.y, e.y, kTol) << e.text;
    EXPECT_EQ(t.font.size, e.size) << e.text;
    EXPECT_EQ(t.font.bold, e.bold) << e.text;
    EXPECT_EQ(t.font.name, "arial") << e.text;
    EXPECT_EQ(t.colour, kBlack) << e.text;
  }
  EXPECT_EQ(p.c.FontSize, 8);
  EXPECT_FALSE(p.c.FontBold);
  EXPECT_EQ(p.c.DrawWidth, 6);
}

// A project name too long for its cell's two lines at 8 points is set
// smaller, still broken between words: twenty words of 6 letters (139
// characters) take three lines at 8, 7.5 and 7 points (8, 9 and 9 words
// to the 44.5 columns) and two of ten words at 6.5 (0.609 columns a
// character: 69 characters, 42.05 columns). One too long even at 6 points
// (forty words, 279 characters; eleven to a line of 0.5625 columns a
// character, 76 characters, 42.75 columns) goes on on further lines at 6
// points, whole: 11, 11, 11 and 7 words, one 6-point line (60 dots, 0.5647
// of a line of 106.25 dots) apart. Its cell needs 0.1 + 4 x 0.5647 + 0.1 =
// 2.4588 lines of its 2: the title box grows 0.4588 up into the margin
// above it (from line 2 to 1.5412), the first line at 1.6412. (It ended
// its second line in "..." and the rest stood nowhere.) Each stays half a
// column short of the upright at 98.
TEST_F(PageModelTest, ALongProjectNameIsSetSmallerAndKeepsToItsCell) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += std::string(i ? " " : "") + "word12";
  const std::string ten = words.substr(0, 69);
  m.projectName = words;
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  const PrintedPage two = printed();
  const auto lines = two.all(ten);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_EQ(line.font.size, 6.5);
    EXPECT_NEAR(line.x, 53, kTol);
    EXPECT_NEAR(line.right, 53 + 69 * 4.5 * 6.5 / 48, 1e-3);
  }
  EXPECT_NEAR(lines[0].y, 2.1, kTol);
  EXPECT_NEAR(lines[1].y, 3.0, kTol);
  const auto box = surface->of(DrawCall::Rectangle);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_NEAR(grid(box[0].points[0]).y, 2, kTol) << "two lines keep to the cell";
  EXPECT_NEAR(grid(box[0].points[1]).y, 6.8, kTol);

  m.projectName = words + " " + words;
  surface = test::a4Page();
  ReportPage q = page();
  startPage(q);
  printPageHeader(q, ReportKind::Stability);
  const PrintedPage whole = printed();
  const std::string eleven = words.substr(0, 76);
  const std::string seven = words.substr(0, 48);
  const auto full = whole.all(eleven);
  ASSERT_EQ(full.size(), 3u);
  ASSERT_EQ(whole.all(seven).size(), 1u);
  const double step = 60 / 106.25, first = 2 - (0.2 + 4 * step - 2) + 0.1;
  EXPECT_NEAR(first, 1.6412, 1e-4);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(full[k].font.size, 6);
    EXPECT_NEAR(full[k].x, 53, kTol);
    EXPECT_NEAR(full[k].y, first + k * step, kTol) << k;
    EXPECT_LE(full[k].right, 97.5 + kTol);
  }
  EXPECT_NEAR(whole.one(seven).y, first + 3 * step, kTol);
  const auto grown = surface->of(DrawCall::Rectangle);
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_NEAR(grid(grown[0].points[0]).y, 1.5412, 1e-4);
  EXPECT_NEAR(grid(grown[0].points[1]).y, 6.8, kTol) << "grown up into the margin: the page stays";
  for (const auto& t : whole.texts) EXPECT_FALSE(t.text.ends_with("...")) << t.text;
}

// Where the project name or the identification needs more than its
// cell's two lines, the title box grows by them up into the margin above
// it, to half a line from the top (1.5 lines), and never down: the page
// below it stands where it always does. Where the two need more than that
// room, they share it: each its two lines, then one more to each in turn.
// The name of forty words (above: four lines 0.5647 apart) needs 0.4588
// lines more than its cell's 2. An identification of forty words on the
// cell of 32.5 columns (lm + 47 to lm + 79.5), 8 words (55 characters,
// 30.94 columns) a line at 6 points, needs five lines: 0.1 + 5 x 0.5647 +
// 0.1 = 3.0235 of its 1.8, 1.2235 more; together 1.6824. Shared: the
// name's third line (0.1 + 3 x 0.5647 + 0.1 = 1.8941 of its 2) and the
// identification's (0.0941), the name's fourth (0.4588) and the
// identification's (0.6588): 1.1176; its fifth would come to 1.6824. The
// identification keeps four lines, the last cut: its 8 words and "..."
// (58 characters, 32.625 columns) are wider than the cell, 7 words and
// "..." (51 characters) are not. The box's top at 2 - 1.1176 = 0.8824,
// its file row where it always is.
TEST_F(PageModelTest, LongHeaderTextsShareTheRoomAboveTheTitleBox) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += std::string(i ? " " : "") + "word12";
  m.projectName = words;
  m.identification = words;
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  const double step = 60 / 106.25;
  const double projectGrowth = 0.1 + 4 * step + 0.1 - 2;
  const double identGrowth = 0.1 + 4 * step + 0.1 - 1.8;
  const double growth = projectGrowth + identGrowth;
  EXPECT_NEAR(growth, 1.1176, 1e-4);
  const double top = 2 - growth, row2 = top + 2 + projectGrowth, row3 = top + 3.8 + growth;
  EXPECT_NEAR(row3, 5.8, 1e-9);

  const PrintedPage header = printed();
  EXPECT_NEAR(header.one("Membrix EC3").y, top, kTol);
  const auto eleven = header.all(words.substr(0, 76));
  ASSERT_EQ(eleven.size(), 3u) << "the name whole: 11, 11, 11 and 7 words";
  EXPECT_NEAR(header.one(words.substr(0, 48)).y, top + 0.1 + 3 * step, kTol);
  const auto eight = header.all(words.substr(0, 55));
  ASSERT_EQ(eight.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(eight[k].x, 57, kTol);
    EXPECT_NEAR(eight[k].y, row2 + 0.1 + k * step, kTol) << k;
  }
  const GridText cut = header.one(words.substr(0, 48) + "...");
  EXPECT_NEAR(cut.x, 57, kTol);
  EXPECT_NEAR(cut.y, row2 + 0.1 + 3 * step, kTol);
  EXPECT_EQ(cut.font.size, 6);
  EXPECT_LE(cut.right, 89.5 + kTol);
  EXPECT_LE(cut.y + step, row3 + kTol) << "inside its cell";
  EXPECT_NEAR(header.one("Identification: ").y, row2 + 0.1, kTol);
  EXPECT_NEAR(header.one("Date: 24.12.2024").y, row2 + 0.1, kTol);
  EXPECT_NEAR(header.one("Time: 9:5").y, row2 + 1.0, kTol);
  bool file = false;
  for (const auto& t : header.texts)
    if (t.text.starts_with("File: ")) {
      file = true;
      EXPECT_NEAR(t.y, row3 + 0.1, kTol);
    }
  EXPECT_TRUE(file);
  const auto boxes = surface->of(DrawCall::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(grid(boxes[0].points[0]).y, top, kTol);
  EXPECT_NEAR(grid(boxes[0].points[1]).y, 6.8, kTol) << "the box's foot where it always is";
  // The rules under the project row and above the file line.
  const auto rules = surface->of(DrawCall::Line);
  ASSERT_EQ(rules.size(), 7u);
  EXPECT_NEAR(grid(rules[1].points[0]).y, row2, kTol);
  EXPECT_NEAR(grid(rules[3].points[0]).y, row3, kTol);

  // The grids after the header start where they always do: the fixed grid
  // at 2 + 8, the property report's at 2 + 6.
  fixedGrid(p, ReportKind::Stability);
  EXPECT_FLOAT_EQ(m.reportLine, 10);
  surface = test::a4Page();
  ReportPage q = page();
  startPage(q);
  printPageHeader(q, ReportKind::Property);
  propertyGrid(q);
  EXPECT_FLOAT_EQ(m.reportLine, 8);
}

// The project name and the identification of a table of lengths in their
// cells, words of 6 letters: each printed whole where the room above the
// box gives it every line it needs, else cut. A cut text's lines are its
// words in order, as far as they go, the last a whole word and then
// "...", at 6 points inside the cell (the project cell from 53 to 97.5,
// the identification's from 57 to 89.5, each above the rule under it); a
// whole text's lines are all its words, with no "...". A cell's growth
// (above: lines 0.5647 apart, the project cell's 2 lines high, the
// identification's 1.8) for 3, 4, 5 and 6 lines: the name's 0, 0.4588,
// 1.0235 and 1.5882, the identification's 0.0941, 0.6588, 1.2235 and
// 1.7882; the room 1.5.
struct CellCase {
  const char* name;
  int projectWords, identWords;  // words of "word12"; 0: the short texts below
  std::size_t projectLines, identLines;
  bool projectCut, identCut;
  double boxTop;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

const CellCase kCellCases[] = {
    // Two lines each at 8 points, as they always printed.
    {"TwoLinesEach", 0, 0, 2, 2, false, false, 2},
    // Four lines of the name grow the box 0.4588 up.
    {"ANameOfSeveralLinesWithinTheRoom", 40, 0, 4, 2, false, false, 2 - 0.4588},
    // Five lines (1.0235); a sixth would come to 1.5882.
    {"ALongNameTakesTheRoomAShortIdentificationLeaves", 300, 0, 5, 2, true, false,
     2 - 1.0235},
    // Five lines (1.2235); a sixth would come to 1.7882.
    {"ALongIdentificationTakesTheRoomAShortNameLeaves", 0, 300, 2, 5, false, true, 2 - 1.2235},
    // Four lines each, 0.4588 + 0.6588; a fifth of either comes to 1.6824.
    {"BothLongShareTheRoom", 300, 300, 4, 4, true, true, 2 - 1.1176},
    {"TheNameWholeTheIdentificationCut", 40, 40, 4, 4, false, true, 2 - 1.1176},
};

class HeaderCellTest : public PageModelTest, public ::testing::WithParamInterface<CellCase> {};

std::vector<std::string> wordsIn(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST_P(HeaderCellTest, ACellPrintsItsTextWholeOrCutAfterAWord) {
  const CellCase& k = GetParam();
  auto text = [](int words, const char* otherwise) {
    if (words == 0) return std::string(otherwise);
    std::string t;
    for (int i = 0; i < words; ++i) t += std::string(i ? " " : "") + "word12";
    return t;
  };
  m.projectName =
      text(k.projectWords, "Bridge 12 over the river between axes A and G12 between axes 4 and 7");
  m.identification = text(k.identWords, "Main girder of the western span, steel S355 J2");
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  const PrintedPage header = printed();
  const auto boxes = surface->of(DrawCall::Rectangle);
  const auto rules = surface->of(DrawCall::Line);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(rules.size(), 7u);
  EXPECT_NEAR(grid(boxes[0].points[0]).y, k.boxTop, 1e-4);
  EXPECT_NEAR(grid(boxes[0].points[1]).y, 6.8, kTol);

  struct Cell {
    const char* what;
    const std::string& text;
    double x, right, rule;
    std::size_t lines;
    bool cut;
  };
  for (const Cell& cell : {Cell{"project", m.projectName, 53, 97.5,
                                grid(rules[1].points[0]).y, k.projectLines, k.projectCut},
                           Cell{"identification", m.identification, 57, 89.5,
                                grid(rules[3].points[0]).y, k.identLines, k.identCut}}) {
    SCOPED_TRACE(cell.what);
    std::vector<GridText> lines;
    for (const GridText& t : header.texts)
      if (std::abs(t.x - cell.x) < kTol) lines.push_back(t);
    ASSERT_EQ(lines.size(), cell.lines);
    std::vector<std::string> printed;
    for (const GridText& t : lines) {
      EXPECT_LE(t.right, cell.right + kTol) << t.text;
      EXPECT_LE(t.y + t.font.size * 10 / 106.25, cell.rule + kTol) << t.text << " over the rule";
      if (cell.lines > 2) {
        EXPECT_EQ(t.font.size, 6) << t.text;
      }
      for (std::string& word : wordsIn(t.text)) printed.push_back(std::move(word));
    }
    const std::vector<std::string> words = wordsIn(cell.text);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back().ends_with("..."), cell.cut) << printed.back();
    if (cell.cut) {
      printed.back().resize(printed.back().size() - 3);
      ASSERT_LT(printed.size(), words.size());
      EXPECT_EQ(printed, std::vector<std::string>(words.begin(),
                                                  words.begin() + static_cast<std::ptrdiff_t>(
                                                                      printed.size())))
          << "the text's words in order, the last whole";
    } else {
      EXPECT_EQ(printed, words) << "the whole text";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, HeaderCellTest, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageModelTest, TheTitleBoxHasItsSevenRules) {
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Property);
  const auto boxes = surface->of(DrawCall::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  // (lm, rl) to (lm + 0.85 x 100, rl + 4.8), outline only.
  EXPECT_NEAR(grid(boxes[0].points[0]).x, 10, kTol);
  EXPECT_NEAR(grid(boxes[0].points[0]).y, 2, kTol);
  EXPECT_NEAR(grid(boxes[0].points[1]).x, 95, kTol);
  EXPECT_NEAR(grid(boxes[0].points[1]).y, 6.8, kTol);
  EXPECT_EQ(boxes[0].brush.style, fill_style::Transparent);
  EXPECT_EQ(boxes[0].pen.width, 6);

  const DrawPoint rules[][2] = {
      {{10, 3.4}, {47, 3.4}}, {{47, 4}, {95, 4}},   {{90, 4.9}, {95, 4.9}},
      {{10, 5.8}, {95, 5.8}}, {{47, 2}, {47, 5.8}}, {{90, 4}, {90, 5.8}},
      {{98, 2}, {98, 4}},
  };
  const auto lines = surface->of(DrawCall::Line);
  ASSERT_EQ(lines.size(), std::size(rules));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_NEAR(grid(lines[i].points[0]).x, rules[i][0].x, kTol) << i;
    EXPECT_NEAR(grid(lines[i].points[0]).y, rules[i][0].y, kTol) << i;
    EXPECT_NEAR(grid(lines[i].points[1]).x, rules[i][1].x, kTol) << i;
    EXPECT_NEAR(grid(lines[i].points[1]).y, rules[i][1].y, kTol) << i;
    EXPECT_EQ(lines[i].pen.width, 6) << i;
  }
}

TEST_F(PageModelTest, TheVortexHeaderHasNoAnnexAndItsOwnSubtitle) {
  m.annexSuffix = " NA Norway";
  m.projectPath = "/Home/Me/BÆRER/Beam 1.MBX";
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Vortex);
  const PrintedPage printedPage = printed();
  EXPECT_FALSE(printedPage.has(" NA Norway"));
  EXPECT_TRUE(printedPage.one("Membrix EC3").font.bold);
  const auto subtitle = printedPage.one("Vortex shedding according to EN 1991-1-4");
  EXPECT_FALSE(subtitle.font.bold);
  // The path as stored, its letters as they are.
  EXPECT_TRUE(printedPage.has("File: /Home/Me/BÆRER/Beam 1.MBX"));
}

// A path too long for the file line keeps its end, the file's name, and
// stays inside the frame.
TEST_F(PageModelTest, ALongPathKeepsItsEndInsideTheFrame) {
  std::string folders;
  for (int i = 0; i < 30; ++i) folders += "/Folder " + std::to_string(i);
  m.projectPath = folders + "/BÆRER/Beam 1.MBX";
  ReportPage p = page();
  startPage(p);
  printPageHeader(p, ReportKind::Stability);
  const PrintedPage printedPage = printed();
  const test::GridText* file = nullptr;
  for (const auto& t : printedPage.texts)
    if (t.text.rfind("File: ", 0) == 0) file = &t;
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->text.rfind("File: ...", 0), 0u) << file->text;
  EXPECT_TRUE(file->text.ends_with("/BÆRER/Beam 1.MBX")) << file->text;
  EXPECT_LE(file->right, frameRight(m) + kTol);
  EXPECT_GT(file->right, frameRight(m) - 2) << "as much of the path as the line holds";
}

TEST_F(PageModelTest, TheFixedGridDoesNotDependOnThePage) {
  struct Stops {
    ReportKind kind;
    float extra, rightEdge;
  };
  for (const Stops& s : {Stops{ReportKind::Stability, 37.6f, 0}, Stops{ReportKind::Vortex, 39.6f, 129.2f}}) {
    m.rightEdge = 0;
    ReportPage p = page();
    startPage(p);
    fixedGrid(p, s.kind);
    EXPECT_EQ(m.pageColumns, 136);
    EXPECT_EQ(m.pageLines, 88);
    EXPECT_FLOAT_EQ(m.leftMargin, 13.6f);
    EXPECT_DOUBLE_EQ(p.c.ScaleWidth(), 136);
    EXPECT_DOUBLE_EQ(p.c.ScaleHeight(), 88);
    EXPECT_EQ(p.c.DrawWidth, 4);
    EXPECT_EQ(m.fontSize, 8);
    EXPECT_FLOAT_EQ(m.reportLine, 10);
    const float stops[] = {m.block1LabelX, m.block1EqualsX, m.block1ValueX, m.block1ExtraX,
                           m.block2LabelX, m.block2EqualsX, m.block2ValueX, m.block3LabelX,
                           m.block3EqualsX, m.block3ValueX, m.block4LabelX, m.block4EqualsX,
                           m.block4ValueX, m.rightEdge};
    const float want[] = {13.6f, 19.6f, 31.6f, s.extra, 45.6f, 51.6f, 63.6f,
                          72.6f, 78.6f, 90.6f, 100.6f, 108.6f, 120.6f, s.rightEdge};
    for (std::size_t i = 0; i < std::size(stops); ++i) EXPECT_NEAR(stops[i], want[i], 1e-4) << i;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
