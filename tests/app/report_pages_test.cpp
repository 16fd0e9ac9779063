// The printed pages as a user gets them: a stored project opened and
// printed, the section windows typed into and the stability report
// printed by the program's Qt printer into a PDF, which pdftotext reads
// back. The foot of the fullest single-symmetric I, the dimensions as
// typed, one shear resistance in the window and on the page, the header's
// project name and the terrain category.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/load_consistency.h"
#include "input/vortex_window.h"
#include "main/init_setup.h"
#include "main/new_project.h"
#include "main/project_file.h"
#include "main_window.h"
#include "model/model.h"
#include "pdf_tools.h"
#include "qt_printer.h"
#include "reports/report_page.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "section_window_fixture.h"
#include "support/fullest_page.h"
#include "support/temp_dir.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::PdfWord;
using test::text;

::testing::AssertionResult hasLine(const QString& text, const QString& pattern) {
  if (QRegularExpression(pattern).match(text).hasMatch()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no match for /" << pattern.toStdString() << "/ in\n"
                                       << text.toStdString();
}

// The first word of the PDF that reads so.
const PdfWord* wordOf(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

class ReportPagesTest : public test::SectionWindowTest {
 protected:
  QString pdf(const char* name) const {
    return QString::fromStdString((tmp_.path() / name).string());
  }
  // The stability (1) or vortex (2) report printed into a PDF as the
  // user prints it from the menu.
  QString print(const char* name, const char* command = "mnuprint1") {
    const QString file = pdf(name);
    app_->printer().printToPdf(file, 1);
    app_->mainWindow().runCommand(command);
    EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
    return file;
  }
  // Types a value into each field of a section window in turn.
  void typeAll(QWidget* w, const std::vector<std::pair<const char*, const char*>>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const char* next = fields[(i + 1) % fields.size()].first;
      type(w, fields[i].first, fields[i].second, next);
      EXPECT_TRUE(messages_.texts.isEmpty())
          << fields[i].first << ": " << messages_.texts.join('|').toStdString();
      messages_.texts.clear();
    }
  }

  membrix::test::TempDir tmp_{"report-pages"};
};

// The single-symmetric I of 1234.5 x 456.5 / 789.5 x 12.5 x 25.5 / 30.5
// with lateral-torsional buckling between three restraints, the deflection
// check and the modal analysis, every load row and web stiffeners (a line
// more beside the elevation), stored and opened: its stability report
// prints "Mode 3" and ends above the page's foot line, 85.5 of the 88
// lines of the printable page (the PDF's page is the A4 paper, 842 pt:
// 818.1 pt). Before, the last line ended at 832 pt, or was cut by the
// paper's edge and missing from the PDF.
TEST(FullestPageTest, TheStoredSingleSymmetricIEndsAboveThePagesFoot) {
  membrix::test::TempDir tmp("fullest-page");
  const std::string project = (tmp.path() / "ssym.mbx").string();
  {
    auto m = std::make_unique<Model>();
    m->dataFolder = MEMBRIX_TEST_DATA_DIR;
    newProject(*m);
    initSetup(*m);
    m->sectionType = section::ISingleSym;
    m->hISingleSym = 1234.5f, m->b1ISingleSym = 456.5f, m->b2ISingleSym = 789.5f;
    m->twISingleSym = 12.5f, m->tf1ISingleSym = 25.5f, m->tf2ISingleSym = 30.5f;
    membrix::test::loadEveryRow(*m);
    // As OK in the Loading window leaves them: the trapezoids end at L.
    checkLoads(*m);
    m->useVipping = 1;
    m->lateralRestraints = 3;
    m->deflectionControl = kTrue;
    m->useModal = 1;
    m->webStiffeners = 1;
    m->aStiffener = 1000;
    recalculate(*m);
    ASSERT_TRUE(m->calcErrorText.empty()) << m->calcErrorText;
    ASSERT_TRUE(writeProject(*m, project).ok);
  }
  test::MessageCatcher messages;
  auto app = test::startProgram(messages, {QString::fromStdString(project)});
  ASSERT_EQ(app->model().sectionType, section::ISingleSym);
  const QString file = QString::fromStdString((tmp.path() / "ssym.pdf").string());
  app->printer().printToPdf(file, 1);
  app->mainWindow().runCommand("mnuprint1");
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();

  const QString text = test::pdfText(file);
  EXPECT_TRUE(hasLine(text, QStringLiteral("Number of lateral restraint of compression flange: 3")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("DEFLECTION CONTROL:")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("Web stiffener: c/c 1000 mm")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("Mode 3: \\d+\\.\\d\\d Hz")));
  const std::vector<PdfWord> words = test::pdfWords(file);
  ASSERT_FALSE(words.empty());
  const double foot = 842.0 * kFootLine / kBodyLines;
  double lowest = 0;
  for (const PdfWord& w : words) {
    EXPECT_LE(w.yMax, foot) << w.text;
    lowest = std::max(lowest, w.yMax);
  }
  const PdfWord* mode3 = wordOf(words, "Mode");
  for (const PdfWord& w : words)
    if (w.text == "Mode" && w.yMax > mode3->yMax && w.xMin < 100) mode3 = &w;
  EXPECT_NEAR(mode3->yMax, lowest, 1) << "Mode 3 is the page's last line";
}

struct TypedCase {
  const char* name;
  const char* menu;    // the section menu's item
  const char* window;  // the section window
  std::vector<std::pair<const char*, const char*>> fields;  // typed, as shown
  const char* designation;  // in the main window
  std::vector<const char*> rows;  // on the stability report
};

class TypedDimensionsTest : public ReportPagesTest,
                            public ::testing::WithParamInterface<TypedCase> {};

// Typed with a decimal, a dimension shows as typed in its field, and the
// stability report prints it so beside the designation that names it:
// 1234.5, 600.5 and 25.5, not 1235, 601 and 26.
TEST_P(TypedDimensionsTest, ShowAndPrintAsTyped) {
  const TypedCase& c = GetParam();
  QWidget* w = choose(c.menu, c.window);
  ASSERT_NE(w, nullptr);
  typeAll(w, c.fields);
  for (const auto& [field, typed] : c.fields)
    EXPECT_EQ(text(w, field), typed) << field;
  EXPECT_EQ(model().calcErrorText, "");
  EXPECT_EQ(text(&app_->mainWindow(), "obeam"), c.designation);

  const QString page = test::pdfText(print("typed.pdf"));
  for (const char* row : c.rows) EXPECT_TRUE(hasLine(page, QString::fromLatin1(row))) << row;
  // No dimension rounded to a whole number where it has a decimal.
  for (const char* rounded : {"1235 mm", "601 mm", "701 mm", "26 mm"})
    EXPECT_FALSE(page.contains(QString::fromLatin1(rounded))) << rounded;
}

INSTANTIATE_TEST_SUITE_P(
    Families, TypedDimensionsTest,
    ::testing::Values(
        TypedCase{"BoxWithUnequalFlanges",
                  "mnup27",
                  "p27",
                  {{"isth", "1234.5"},
                   {"istb2", "700.5"},
                   {"istb1", "600.5"},
                   {"istc", "25.5"},
                   {"isttw", "12.5"},
                   {"isttf1", "25.5"},
                   {"isttf2", "30.5"}},
                  "Box 1234.5x600.5/700.5x12.5x25.5/30.5 (Single sym)",
                  {"h\\s+=\\s+1234\\.5 mm", "b1\\s+=\\s+600\\.5 mm", "b2\\s+=\\s+700\\.5 mm",
                   "c\\s+=\\s+25\\.5 mm", "tf2\\s+=\\s+30\\.5 mm"}},
        TypedCase{"HSQ",
                  "mnup25",
                  "p25",
                  {{"isth", "1234.5"},
                   {"istb2", "430.5"},
                   {"istb1", "300.5"},
                   {"istc", "15.5"},
                   {"isttw", "12.5"},
                   {"isttf1", "25.5"},
                   {"isttf2", "15.5"}},
                  "HSQ 1234.5x300.5/430.5x12.5x25.5/15.5  (Non symm fl)",
                  {"h\\s+=\\s+1234\\.5 mm", "b1\\s+=\\s+300\\.5 mm", "tf1\\s+=\\s+25\\.5 mm"}},
        TypedCase{"SingleSymmetricI",
                  "mnup22",
                  "p22",
                  {{"isth", "1234.5"},
                   {"istb1", "456.5"},
                   {"istb2", "789.5"},
                   {"isttw", "12.5"},
                   {"isttf1", "25.5"},
                   {"isttf2", "30.5"}},
                  "I 1234.5x456.5/789.5x12.5x25.5/30.5  (Single symm.)",
                  {"h\\s+=\\s+1234\\.5 mm", "b2\\s+=\\s+789\\.5 mm", "tf1\\s+=\\s+25\\.5 mm"}},
        TypedCase{"PlateWithT",
                  "mnuplateTg",
                  "p56",
                  {{"istb1", "1234.5"},
                   {"isttf1", "25.5"},
                   {"isth", "600.5"},
                   {"istb2", "300.5"},
                   {"isttw", "12.5"},
                   {"isttf2", "25.5"}},
                  "Pl 1234.5x25.5 + T600.5x300.5x12.5x25.5",
                  {"b1\\s*=\\s*1234\\.5 mm", "h\\s*=\\s*600\\.5 mm", "tf\\s*=\\s*25\\.5 mm"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The box with unequal flanges fixed at both ends: its shear resistance
// with the flange contribution depends on My,Ed (EN 1993-1-5 (5.8)),
// largest where My,Ed = 0. The row of the governing point, an end with its
// hogging moment, divides by the smaller one that moment leaves, and the
// window and the page's capacity block show that one value beside it (the
// page printed the last point's, the other end's, then the section's own
// at My,Ed = 0: "2449.4" beside "33.8/2449.3").
TEST_F(ReportPagesTest, OneShearResistanceInTheWindowAndOnThePage) {
  QWidget* p27 = choose("mnup27", "p27");
  ASSERT_NE(p27, nullptr);
  typeAll(p27, {{"isth", "1234.5"}, {"istb2", "700.5"}, {"istb1", "600.5"}});
  model().supportCase = support::FixedFixed;
  recalculate(model());
  ASSERT_EQ(model().calcErrorText, "");
  // "3834.0 kN" in the window.
  const std::string shown = text(p27, "ovrzd");
  ASSERT_TRUE(shown.ends_with(" kN")) << shown;
  const std::string value = shown.substr(0, shown.size() - 3);

  const QString page = test::pdfText(print("shear.pdf"));
  EXPECT_TRUE(hasLine(page, "Vc,z,Rd\\s+=\\s+" + QRegularExpression::escape(QString::fromStdString(value)) + " kN"));
  const auto row =
      QRegularExpression(QStringLiteral("IR = Vz,Ed/Vz,Rd = [\\d.]+/([\\d.]+) =")).match(page);
  ASSERT_TRUE(row.hasMatch()) << page.toStdString();
  EXPECT_EQ(row.captured(1).toStdString(), value) << row.captured(0).toStdString();
  // Smaller than the section's own, at My,Ed = 0, which the section
  // calculation leaves before the checks.
  calcSection(model());
  EXPECT_LT(std::stod(value), model().VczRd);
}

// A project name of 100 characters: on the two lines of its cell, broken
// between words, every word whole and in its order, half a column or more
// from the upright of the page cell ("Page:" stands half a column right
// of it). Before, the name broke at character 45 ("...G12 b" / "etween
// axes...") and ran up to the upright.
TEST_F(ReportPagesTest, TheHeaderBreaksTheProjectNameBetweenWords) {
  const QString name = QStringLiteral(
      "Bridge over the river Glomma, main girder between axes A and G12 between axes 4 and 7, "
      "steel S355 J2");
  auto* field = control<QLineEdit>(&app_->mainWindow(), "iproj");
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, name);
  control(&app_->mainWindow(), "iident")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QString::fromStdString(model().projectName), name);

  const std::vector<PdfWord> words = test::pdfWords(print("header.pdf"));
  const PdfWord* project = wordOf(words, "Project:");
  const PdfWord* pageCell = wordOf(words, "Page:");
  const PdfWord* identification = wordOf(words, "Identification:");
  ASSERT_TRUE(project && pageCell && identification);
  // "Project:" at lm + 37.5, "Page:" at lm + 88.5: a column of the header.
  const double column = (pageCell->xMin - project->xMin) / 51;
  const double upright = pageCell->xMin - 0.5 * column;
  std::vector<std::string> printed;
  for (const PdfWord& w : words)
    // The cell's two lines, the second one header line (half the way to
    // the identification's) below the first.
    if (w.xMin > project->xMax && w.xMax < pageCell->xMin &&
        w.yMin < (project->yMin + identification->yMin) / 2 + 6) {
      printed.push_back(w.text);
      EXPECT_LE(w.xMax, upright - 0.5 * column + 0.5) << w.text;
    }
  std::vector<std::string> expected;
  for (const QString& word : name.split(' ')) expected.push_back(word.toStdString());
  EXPECT_EQ(printed, expected);
}

// The terrain category as the vortex window lists it ("II" for the new
// project's category 2) on the page too.
TEST_F(ReportPagesTest, TheVortexReportNamesTheTerrainCategoryAsTheWindow) {
  QWidget* p31 = choose("mnup31", "p31");
  ASSERT_NE(p31, nullptr);
  QTest::mouseClick(control<QAbstractButton>(&app_->mainWindow(), "btnVortex"), Qt::LeftButton);
  QApplication::processEvents();
  QWidget* vortex = app_->ui().window(kVortexWindow, false);
  ASSERT_NE(vortex, nullptr);
  const QString listed = control<QComboBox>(vortex, "cboTerrain")->currentText();
  EXPECT_EQ(listed, QStringLiteral("II"));
  const QString page = test::pdfText(print("vortex.pdf", "mnuprint2"));
  EXPECT_TRUE(hasLine(page, QStringLiteral("Terrain category\\s+=\\s+") + listed + "\\b"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
