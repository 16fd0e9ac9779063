// The detailed result window after a recalculation of the new project (an
// HEA 300 of S355, 5 m long, pinned at both ends), and its export to a
// workbook where the engineer chooses, read back with unzip.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "application.h"
#include "checks/flexural_buckling.h"
#include "detailed_result_window.h"
#include "file_menu.h"
#include "main/file_dialog.h"
#include "main/project_file.h"
#include "main/result_export.h"
#include "layout_check.h"
#include "main_window.h"
#include "message_catcher.h"
#include "picture_pane.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "qt_ui.h"
#include "support/temp_dir.h"
#include "window_probe.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

// The desktop's Ui, except that opening a document is only recorded: no
// spreadsheet program starts in a test.
class RecordingDesktopUi : public QtUi {
 public:
  bool openWithDesktop(const std::string& path) override {
    opened.push_back(path);
    return openSucceeds;
  }
  std::vector<std::string> opened;
  bool openSucceeds = true;
};

// The save dialog, answering with a path chosen beforehand.
class ChoosingDialog : public FileDialog {
 public:
  explicit ChoosingDialog(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> choose(const FileDialogRequest& r) override {
    requests.push_back(r);
    return path_;
  }
  std::vector<FileDialogRequest> requests;

 private:
  std::string path_;
};

class DetailedResultWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = test::startProgram(messages_);
  }
  void TearDown() override { model().ui = &app_->ui(); }
  Model& model() { return app_->model(); }
  DetailedResultWindow* open() {
    app_->ui().showWindow(kDetailedResultWindow);
    QApplication::processEvents();
    auto* w = qobject_cast<DetailedResultWindow*>(
        app_->ui().window(kDetailedResultWindow, false));
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Comes back to the window from the main window, as the engineer does
  // after a change there.
  void reactivate(QWidget* w) {
    app_->mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app_->mainWindow()));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
  }
  static double number(const QString& text) { return text.trimmed().toDouble(); }
  // Clicks the export button with `ui` standing in for the desktop and the
  // save dialog answering `chosen`; `asks`: whether the dialog must ask.
  void exportWith(DetailedResultWindow* w, RecordingDesktopUi& ui, const std::string& chosen,
                  bool asks = true) {
    auto dialog = std::make_unique<ChoosingDialog>(chosen);
    ChoosingDialog* asked = dialog.get();
    w->setFileDialog(std::move(dialog));
    model().ui = &ui;
    w->findChild<QPushButton*>(QStringLiteral("cmdDetailedResult"))->click();
    QApplication::processEvents();
    model().ui = &app_->ui();
    if (!asks) {
      EXPECT_TRUE(asked->requests.empty()) << "nothing to export: no save dialog";
      return;
    }
    ASSERT_EQ(asked->requests.size(), 1u) << "the save dialog asks where";
    proposedName = asked->requests[0].fileName;
  }

  // Types a member length into the main window as the engineer does: the
  // field left for another, which stores it and recalculates.
  void typeLength(const QString& typed) {
    MainWindow& main = app_->mainWindow();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    auto* il = main.findChild<QLineEdit*>(QStringLiteral("il"));
    ASSERT_NE(il, nullptr);
    il->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    il->selectAll();
    QTest::keyClicks(il, typed);
    main.findChild<QLineEdit*>(QStringLiteral("iproj"))->setFocus();
    QApplication::processEvents();
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
  std::string proposedName;
};

TEST_F(DetailedResultWindowTest, ShowsTheNewProjectsResults) {
  // The inputs the hand values below rest on.
  ASSERT_EQ(model().sectionType, section::HEA);
  ASSERT_FLOAT_EQ(model().L, 5.0f);
  ASSERT_FLOAT_EQ(model().E, 210000.0f);
  ASSERT_FLOAT_EQ(model().fy, 355.0f);
  model().interactionMethod = 2;
  recalculate(model());
  // The buckling values as the member check of the I family puts them,
  // whether or not the recalculation has put them already.
  putFlexuralBuckling(model(), flexuralBuckling(model()));
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("More Results"));

  // HEA 300 (EN 10365): A = 112.5 cm2, Iy = 18260 cm4, Iz = 6310 cm4,
  // h 290, b 300, tw 8.5, tf 14, r 27; Lcr = 5000 mm about both axes.
  // Ncr,y = pi^2 x 210000 x 18260e4 / 5000^2 = 15138.4 kN
  // Ncr,z = pi^2 x 210000 x 6310e4 / 5000^2 = 5231.3 kN
  // lamda,z = sqrt(11250 x 355 / 5231.3e3) = 0.8737
  // chi,z (curve c, alpha 0.49): Phi = 0.5 (1 + 0.49 x 0.6737 + 0.7634)
  //   = 1.0467, chi = 1 / (1.0467 + sqrt(1.0956 - 0.7634)) = 0.6161
  // NcrT = (pi^2 E Iw / lT^2 + G It) / i0^2 with Iw = 1200e9 mm6,
  //   It = 85.17e4 mm4, G = E / 2.6, lT = 5000 mm, i0^2 = (Iy + Iz) / A
  //   = 21840 mm2: (9.9486e10 + 6.8791e10) / 21840 = 7705.0 kN
  // Avz = A - 2 b tf + (tw + 2 r) tf = 11250 - 8400 + 62.5 x 14 = 3725 mm2
  // Tolerances: the table computes its properties from the dimensions
  // (0.2 % from the rounded published values; Avz within 0.5 %).
  EXPECT_EQ(w->cellText(15, 0), QStringLiteral(" Ncr,y"));
  EXPECT_NEAR(number(w->cellText(15, 1)), 15138.4, 15138.4 * 0.002);
  EXPECT_EQ(w->cellText(15, 2), QStringLiteral(" kN"));
  EXPECT_NEAR(number(w->cellText(18, 1)), 5231.3, 5231.3 * 0.002);
  EXPECT_NEAR(number(w->cellText(19, 1)), 0.8737, 0.002);
  EXPECT_NEAR(number(w->cellText(20, 1)), 0.6161, 0.002);
  EXPECT_NEAR(number(w->cellText(21, 1)), 7705.0, 7705.0 * 0.005);
  EXPECT_EQ(w->cellText(22, 1), QStringLiteral("N/A"));  // doubly symmetric
  EXPECT_EQ(w->cellText(33, 0), QStringLiteral(" Az"));
  EXPECT_NEAR(number(w->cellText(33, 1)), 3725, 3725 * 0.005);
  EXPECT_TRUE(w->cellText(33, 1).endsWith(QLatin1Char(' ')));
  EXPECT_EQ(w->cellText(0, 3), QStringLiteral(" Reference"));
  // Under " Other" the rows of what no row above shows: the torsional mode
  // (none of the HEA's rows takes it, Ncr,T above Ncr,z) and an angle's
  // critical forces about u and v, names without values.
  EXPECT_EQ(w->cellText(35, 0), QStringLiteral(" Other"));
  EXPECT_EQ(w->cellText(36, 0), QStringLiteral(" lamdaT"));
  EXPECT_TRUE(w->cellText(36, 1).isEmpty());
  EXPECT_EQ(w->cellText(39, 0), QStringLiteral(" Ncr,v"));
  EXPECT_TRUE(w->cellText(39, 1).isEmpty());
  EXPECT_TRUE(w->cellText(40, 0).isEmpty());

  auto* grid = w->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->columnCount(), 4);
  EXPECT_EQ(grid->rowCount() + 1, 55);  // the titles row is the header
  EXPECT_TRUE(grid->item(0, 0)->font().bold());  // " Moment shape"
  EXPECT_FALSE(grid->item(1, 0)->font().bold());
  EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
  checkLayout(*w, QStringLiteral("detailedresult.png"));
}

// Under "EN 1990 Eq 6.10a/b" the window shows chi_LT beside chi_LT,mod, as
// under Eq 6.10: without the lateral-torsional check (6.61) and (6.62) take
// both as 1, and both show 1.000; with it both show the governing
// equation's values, those its own run shows. The new project's HEA 300.
TEST_F(DetailedResultWindowTest, ChiLTShowsBesideChiLTModUnderEq610ab) {
  model().combinationRule = rule::Eq610ab;
  model().useVipping = 0;
  recalculate(model());
  ASSERT_EQ(model().calcErrorText, "");
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->cellText(10, 0), QStringLiteral(" XLt"));
  ASSERT_EQ(w->cellText(11, 0), QStringLiteral(" XLtmod"));
  EXPECT_EQ(w->cellText(10, 1), QStringLiteral("1.000"));
  EXPECT_EQ(w->cellText(11, 1), QStringLiteral("1.000"));

  model().useVipping = 1;
  recalculate(model());
  reactivate(w);
  const QString chiLT = w->cellText(10, 1), chiLTmod = w->cellText(11, 1);
  EXPECT_FALSE(chiLT.isEmpty());
  EXPECT_FALSE(chiLTmod.isEmpty());
  model().combinationRule = model().governingEquation == 1 ? rule::Eq610a : rule::Eq610b;
  recalculate(model());
  reactivate(w);
  EXPECT_EQ(w->cellText(10, 1), chiLT);
  EXPECT_EQ(w->cellText(11, 1), chiLTmod);
}

TEST_F(DetailedResultWindowTest, RefillsWithTheInteractionMethodInUse) {
  model().interactionMethod = 2;
  recalculate(model());
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cellText(24, 3), QStringLiteral(" Method 2"));
  EXPECT_EQ(w->cellText(32, 0), QStringLiteral(" Shear area"));

  model().interactionMethod = 1;
  recalculate(model());
  reactivate(w);
  EXPECT_EQ(w->cellText(24, 3), QStringLiteral(" Method 1"));
  EXPECT_EQ(w->cellText(32, 0), QStringLiteral(" Cyy"));
  EXPECT_EQ(w->cellText(46, 0), QStringLiteral(" ey"));
  EXPECT_EQ(w->cellText(47, 0), QStringLiteral(" Shear area"));
  EXPECT_EQ(w->cellText(50, 0), QStringLiteral(" Other"));
  w->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"))->scrollToBottom();
  checkLayout(*w, QStringLiteral("detailedresult_method1.png"));
}

TEST_F(DetailedResultWindowTest, OkClosesTheWindow) {
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  w->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  QApplication::processEvents();
  EXPECT_EQ(app_->ui().window(kDetailedResultWindow, false), nullptr);
}

// Pixels of the ratio colours (green RGB(0, 128, 0), red RGB(128, 0, 0)) in
// a picture pane.
int ratioPixels(const PicturePane& pane) {
  int n = 0;
  const QImage& image = pane.image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool green = c.green() > 90 && c.red() < 60 && c.blue() < 60;
      const bool red = c.red() > 90 && c.green() < 60 && c.blue() < 60;
      n += green || red;
    }
  return n;
}

// A member calculated, then a length at which the calculation fails: under
// Annex A NEd = 135 kN exceeds Ncr,z = pi^2 x 210000 x 63.1e6 / 40000^2 =
// 81.7 kN of the HEA 300 at L = 40 m. Nothing of the 6 m member stays on
// show: no ratio in the result pane, no value in the grid (refilled while
// it stays open in the background), and the export refuses.
TEST_F(DetailedResultWindowTest, AFailedCalculationLeavesNoResultOfTheMemberBefore) {
  model().interactionMethod = 1;
  typeLength(QStringLiteral("6"));
  ASSERT_EQ(model().calcErrorText, "");
  auto* pane = app_->mainWindow().findChild<PicturePane*>(QStringLiteral("pic_result"));
  ASSERT_NE(pane, nullptr);
  EXPECT_GT(ratioPixels(*pane), 0) << "the ratios of the 6 m member";
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->cellText(15, 1).isEmpty()) << "Ncr,y of the 6 m member";

  typeLength(QStringLiteral("40"));
  EXPECT_FLOAT_EQ(model().L, 40.0f);
  auto* error = app_->mainWindow().findChild<QLabel*>(QStringLiteral("txtError"));
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->isVisible());
  EXPECT_EQ(error->text().toStdString(), kAxialLoadErrorText);
  EXPECT_EQ(ratioPixels(*pane), 0) << "no ratio of the 6 m member";
  EXPECT_EQ(model().sectionRow1Text[3], "");
  EXPECT_EQ(w->cellText(0, 0), QStringLiteral(" Parameter"));
  for (int r = 1; r < DetailedResultGrid::kRows; ++r)
    for (int c = 0; c < DetailedResultGrid::kColumns; ++c)
      EXPECT_TRUE(w->cellText(r, c).isEmpty()) << "row " << r << ", column " << c;

  RecordingDesktopUi desktop;
  exportWith(w, desktop, "/tmp/refused.xlsx", /*asks=*/false);
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(messages_.texts,
            QStringList{QStringLiteral(" No results to export: the last calculation failed ")});

  // A length that calculates again brings the results back.
  typeLength(QStringLiteral("6"));
  EXPECT_GT(ratioPixels(*pane), 0);
  EXPECT_FALSE(w->cellText(15, 1).isEmpty());
}

// unzip's copy of one entry of the workbook.
QString entry(const QString& workbook, const QString& name) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), workbook, name});
  EXPECT_TRUE(unzip.waitForFinished(10000));
  EXPECT_EQ(unzip.exitCode(), 0) << name.toStdString();
  return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The workbook goes where the engineer chose, under the name the dialog
// proposed from the project, is a real .xlsx (a zip holding the sheet
// "More Results"), and opens with the desktop's program.
TEST_F(DetailedResultWindowTest, ExportWritesTheChosenFileAsAWorkbookAndOpensIt) {
  membrix::test::TempDir tmp("xlsx");
  model().interactionMethod = 2;
  recalculate(model());
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  RecordingDesktopUi desktop;
  const std::string chosen = (tmp.path() / "Hall beam.xlsx").string();
  exportWith(w, desktop, chosen);
  EXPECT_EQ(proposedName, "Project.xlsx");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_EQ(desktop.opened, std::vector<std::string>{chosen});
  const QString book = QString::fromStdString(chosen);
  ASSERT_TRUE(QFile::exists(book));
  EXPECT_FALSE(QFile::exists(book + QStringLiteral(".part")));

  // A zip with the parts of a workbook, its one sheet named.
  QProcess list;
  list.start(QStringLiteral("unzip"), {QStringLiteral("-l"), book});
  ASSERT_TRUE(list.waitForFinished(10000));
  ASSERT_EQ(list.exitCode(), 0) << "a valid zip";
  const QString parts = QString::fromUtf8(list.readAllStandardOutput());
  for (const char* part : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml"})
    EXPECT_TRUE(parts.contains(QString::fromLatin1(part))) << part;
  EXPECT_TRUE(entry(book, QStringLiteral("xl/workbook.xml"))
                  .contains(QStringLiteral("<sheet name=\"More Results\"")));

  // The texts as the grid shows them, leading blanks kept.
  const QString strings = entry(book, QStringLiteral("xl/sharedStrings.xml"));
  for (const QString& t : {w->cellText(15, 0), w->cellText(0, 3), w->cellText(35, 0)})
    EXPECT_TRUE(strings.contains(QStringLiteral(">%1</t>").arg(t)))
        << t.toStdString();
  // The numbers as numbers (no shared-string type), each in a format that
  // shows it as the grid does: Ncr,y = pi^2 x 210000 x 1.8263E+8 / 5000^2
  // = 15141 kN of the HEA 300 (B16, "#0.000"); Az = A - 2 b tf + (tw + 2 r)
  // tf = 11253 - 8400 + 62.5 x 14 = 3728 mm2 (B34, "#0 ").
  const QString sheetXml = entry(book, QStringLiteral("xl/worksheets/sheet1.xml"));
  auto numberIn = [&](const char* cell) -> std::optional<double> {
    const QRegularExpression number(
        QStringLiteral("<c r=\"%1\"( s=\"\\d+\")?><v>([^<]+)</v></c>").arg(QLatin1String(cell)));
    const auto match = number.match(sheetXml);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(2).toDouble();
  };
  ASSERT_TRUE(numberIn("B16").has_value()) << "B16 is no number";
  EXPECT_NEAR(*numberIn("B16"), 15141, 1);
  EXPECT_DOUBLE_EQ(*numberIn("B16"), w->cellText(15, 1).toDouble());
  ASSERT_TRUE(numberIn("B34").has_value()) << "B34 is no number";
  EXPECT_EQ(*numberIn("B34"), 3728);
  EXPECT_FALSE(strings.contains(QStringLiteral(">%1</t>").arg(w->cellText(15, 1))));
  const QString styles = entry(book, QStringLiteral("xl/styles.xml"));
  EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"0.000\""))) << styles.toStdString();
  // A text that is no number stays a text: "N/A" or a word is a shared
  // string, not a value.
  for (int r = 1; r < DetailedResultGrid::kRows; ++r) {
    const QString t = w->cellText(r, 1);
    if (t.isEmpty() || cellNumber(t.toStdString())) continue;
    EXPECT_TRUE(strings.contains(QStringLiteral(">%1</t>").arg(t))) << t.toStdString();
  }

  // One cell for every non-empty cell of the grid; under Method 2 the last
  // used row is 39 (" Ncr,v" under " Other"), sheet row 40, and the rows
  // below stay empty.
  const QString sheet = entry(book, QStringLiteral("xl/worksheets/sheet1.xml"));
  const DetailedResultGrid g = detailedResultGrid(model());
  int used = 0;
  for (int r = 0; r < DetailedResultGrid::kRows; ++r)
    for (int c = 0; c < DetailedResultGrid::kColumns; ++c)
      used += g.at(r, c).text.empty() ? 0 : 1;
  EXPECT_EQ(sheet.count(QStringLiteral("<c r=")), used);
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A16\"")));  // " Ncr,y"
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A40\"")));
  EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"41\"")));
  // The titles are bold there too.
  EXPECT_TRUE(entry(book, QStringLiteral("xl/styles.xml")).contains(QStringLiteral("<b/>")));
}

// The text of one cell of the workbook's sheet ("B6") as it was written: a
// shared string, an inline string or a number; "" when the sheet holds no
// such cell (the export writes no empty cell).
QString sheetCell(const QString& book, const QString& ref) {
  const auto dotAll = QRegularExpression::DotMatchesEverythingOption;
  const QString sheet = entry(book, QStringLiteral("xl/worksheets/sheet1.xml"));
  const QRegularExpressionMatch cell =
      QRegularExpression(QStringLiteral("<c r=\"%1\"([^>]*?)(/>|>(.*?)</c>)").arg(ref), dotAll)
          .match(sheet);
  if (!cell.hasMatch()) return {};
  const QString attributes = cell.captured(1), body = cell.captured(3);
  auto plain = [](QString xml) {
    xml.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return xml.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  };
  const QString v =
      QRegularExpression(QStringLiteral("<v>(.*?)</v>"), dotAll).match(body).captured(1);
  if (attributes.contains(QStringLiteral("t=\"s\""))) {
    const QString strings = entry(book, QStringLiteral("xl/sharedStrings.xml"));
    auto it = QRegularExpression(QStringLiteral("<si>(.*?)</si>"), dotAll).globalMatch(strings);
    for (int i = 0; it.hasNext(); ++i) {
      const QString si = it.next().captured(1);
      if (i == v.toInt()) return plain(si);
    }
    ADD_FAILURE() << "no shared string " << v.toStdString();
    return {};
  }
  if (attributes.contains(QStringLiteral("inlineStr"))) return plain(body);
  return v;
}

// A change of family, made as the engineer makes it, from the main
// window's section menu: the new family's window opens and calculates.
void chooseFamily(Application& app, const char* item, const char* window) {
  test::chooseWindow(app.mainWindow(), app.ui(), item, window);
}

// The main window's "More Results" button, clicked.
DetailedResultWindow* clickMoreResults(Application& app) {
  app.mainWindow().activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&app.mainWindow()));
  auto* button = app.mainWindow().findChild<QPushButton*>(QStringLiteral("CmdResult"));
  EXPECT_NE(button, nullptr);
  if (button) QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
  auto* w = qobject_cast<DetailedResultWindow*>(app.ui().window(kDetailedResultWindow, false));
  EXPECT_NE(w, nullptr);
  EXPECT_TRUE(w && w->isVisible());
  return w;
}

// The new project's HEA 300 computes Mcr (lateral-torsional buckling is on)
// and its critical forces; the square hollow section chosen after it
// computes no Mcr and takes no lateral-torsional reduction (chi_LT = 1).
// More Results and its workbook show the SHS's own Ncr,y (SHS 140 x 8, Iy
// = 11.950e6 mm4, worked out in the engine's detailed_result_test.cpp: pi^2
// x 210000 x 11.950e6 / 5000^2 = 990.7 kN) and leave Mcr empty, not the
// HEA's.
TEST_F(DetailedResultWindowTest, AfterAChangeOfFamilyOnlyTheNewFamilysValuesShowAndExport) {
  membrix::test::TempDir tmp("xlsx");
  model().interactionMethod = 2;
  DetailedResultWindow* w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->cellText(5, 1).isEmpty()) << "the HEA's Mcr";
  const QString heaNcry = w->cellText(15, 1);
  w->close();
  QApplication::processEvents();

  chooseFamily(*app_, "mnup06", "p06");
  ASSERT_EQ(model().sectionType, section::SHS);
  ASSERT_EQ(model().calcErrorText, "");
  w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cellText(5, 0), QStringLiteral(" Mcr"));
  for (int r : {5, 6, 7, 12, 13}) {
    EXPECT_TRUE(w->cellText(r, 1).isEmpty()) << w->cellText(r, 0).toStdString();
    EXPECT_TRUE(w->cellText(r, 2).isEmpty()) << w->cellText(r, 0).toStdString();
  }
  // The closed section's own chi_LT = 1, not the HEA's reduction.
  EXPECT_EQ(w->cellText(10, 1), QStringLiteral("1.000"));
  EXPECT_NE(w->cellText(15, 1), heaNcry);
  EXPECT_NEAR(number(w->cellText(15, 1)), 990.7, 990.7 * 0.002);

  RecordingDesktopUi desktop;
  const std::string chosen = (tmp.path() / "shs.xlsx").string();
  exportWith(w, desktop, chosen);
  const QString book = QString::fromStdString(chosen);
  ASSERT_TRUE(QFile::exists(book));
  // Grid row r is sheet row r + 1; the values stand in column B.
  EXPECT_EQ(sheetCell(book, QStringLiteral("A6")), QStringLiteral(" Mcr"));
  EXPECT_EQ(sheetCell(book, QStringLiteral("B6")), QString()) << "no Mcr of the HEA";
  EXPECT_EQ(sheetCell(book, QStringLiteral("C6")), QString());
  EXPECT_EQ(sheetCell(book, QStringLiteral("A16")), QStringLiteral(" Ncr,y"));
  EXPECT_NEAR(number(sheetCell(book, QStringLiteral("B16"))), 990.7, 990.7 * 0.002);
}

// The HSQ sections are beams: their checks compute no critical force,
// reduction factor or interaction factor. After the HEA 300 none of its
// values (Ncr,y 15138 kN, chi_y, kyy) shows for them.
TEST_F(DetailedResultWindowTest, TheHSQSectionsShowNoStabilityValueOfTheHEABefore) {
  DetailedResultWindow* w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  for (int r : {15, 17, 24}) ASSERT_FALSE(w->cellText(r, 1).isEmpty()) << "the HEA's row " << r;
  w->close();
  QApplication::processEvents();

  chooseFamily(*app_, "mnup25", "p25");
  ASSERT_EQ(model().calcErrorText, "");
  w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  for (int r = 5; r <= 31; ++r)
    EXPECT_TRUE(w->cellText(r, 1).isEmpty()) << w->cellText(r, 0).toStdString();
  EXPECT_EQ(w->cellText(15, 0), QStringLiteral(" Ncr,y"));
  EXPECT_FALSE(w->cellText(33, 1).isEmpty()) << "the HSQ's own shear area";
}

// New project, Welded, T, OK, More Results: the T has no shear area, and
// neither the window nor the workbook shows the HEA 300's (Az 3728, Ay
// 8400 mm2): no value, no unit, no cell. Grid rows 33 and 34 are sheet
// rows 34 and 35.
TEST_F(DetailedResultWindowTest, TheTeeShowsAndExportsNoShearAreaOfTheHEABefore) {
  membrix::test::TempDir tmp("xlsx");
  model().interactionMethod = 2;
  DetailedResultWindow* w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->cellText(33, 0), QStringLiteral(" Az"));
  ASSERT_EQ(w->cellText(34, 0), QStringLiteral(" Ay"));
  ASSERT_FALSE(w->cellText(34, 1).isEmpty()) << "the HEA's Ay";
  w->close();
  QApplication::processEvents();

  QWidget* p26 = test::chooseWindow(app_->mainWindow(), app_->ui(), "mnu26", "p26");
  ASSERT_NE(p26, nullptr);
  QTest::mouseClick(p26->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(model().sectionType, section::Tee);
  ASSERT_EQ(model().calcErrorText, "");
  w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  for (int r : {33, 34}) {
    EXPECT_TRUE(w->cellText(r, 1).isEmpty()) << w->cellText(r, 0).toStdString();
    EXPECT_TRUE(w->cellText(r, 2).isEmpty()) << w->cellText(r, 0).toStdString();
  }
  RecordingDesktopUi desktop;
  const std::string chosen = (tmp.path() / "tee.xlsx").string();
  exportWith(w, desktop, chosen);
  const QString book = QString::fromStdString(chosen);
  ASSERT_TRUE(QFile::exists(book));
  EXPECT_EQ(sheetCell(book, QStringLiteral("A35")), QStringLiteral(" Ay"));
  for (const char* ref : {"B34", "C34", "B35", "C35"})
    EXPECT_EQ(sheetCell(book, QString::fromLatin1(ref)), QString()) << ref;
}

// After a square hollow section (Ay 2078 mm2), the HSQ section, the box
// with unequal flanges and a plate show their own Az and no Ay, in the
// window and in the workbook.
TEST_F(DetailedResultWindowTest, TheBeamFamiliesShowTheirOwnAzAndNoAy) {
  membrix::test::TempDir tmp("xlsx");
  model().interactionMethod = 2;
  const struct {
    const char* item;
    const char* window;
  } families[] = {{"mnup24", "p24"}, {"mnup27", "p27"}, {"mnuplateFb", "p51"}};
  for (const auto& f : families) {
    SCOPED_TRACE(f.window);
    chooseFamily(*app_, "mnup06", "p06");
    ASSERT_EQ(model().sectionType, section::SHS);
    DetailedResultWindow* w = clickMoreResults(*app_);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->cellText(34, 1).isEmpty()) << "the SHS's Ay";
    w->close();
    QApplication::processEvents();

    chooseFamily(*app_, f.item, f.window);
    ASSERT_EQ(model().calcErrorText, "");
    w = clickMoreResults(*app_);
    ASSERT_NE(w, nullptr);
    // Az: eta hw tw of the web(s) (or hw tw of a slender one), rounded.
    EXPECT_FALSE(w->cellText(33, 1).isEmpty());
    EXPECT_NEAR(number(w->cellText(33, 1)), model().Az, 0.5);
    EXPECT_TRUE(w->cellText(34, 1).isEmpty()) << w->cellText(34, 1).toStdString();
    EXPECT_TRUE(w->cellText(34, 2).isEmpty());
    RecordingDesktopUi desktop;
    const std::string chosen = (tmp.path() / (std::string(f.window) + ".xlsx")).string();
    exportWith(w, desktop, chosen);
    const QString book = QString::fromStdString(chosen);
    EXPECT_NEAR(number(sheetCell(book, QStringLiteral("B34"))), model().Az, 0.5);
    EXPECT_EQ(sheetCell(book, QStringLiteral("B35")), QString());
    w->close();
    QApplication::processEvents();
  }
}

// A project of a tube opened with File > Open after the new project's HEA:
// the workbook holds no Mcr (the HEA's was in the model), and the tube's
// own critical force.
TEST_F(DetailedResultWindowTest, AWorkbookAfterFileOpenHoldsNoValueOfTheProjectBefore) {
  membrix::test::TempDir tmp("xlsx");
  const std::string project = (tmp.path() / "tube.mbx").string();
  {
    auto tube = std::make_unique<Model>(model());
    tube->sectionType = section::Tube;
    ASSERT_TRUE(writeProject(*tube, project).ok);
  }
  DetailedResultWindow* w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->cellText(5, 1).isEmpty()) << "the HEA's Mcr";

  class OneAnswer : public FileDialog {
   public:
    explicit OneAnswer(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> choose(const FileDialogRequest&) override { return path_; }

   private:
    std::string path_;
  };
  app_->mainWindow().fileMenu().setFileDialog(std::make_unique<OneAnswer>(project));
  app_->mainWindow().findChild<QAction*>(QStringLiteral("mnuopen"))->trigger();
  QApplication::processEvents();
  ASSERT_EQ(model().sectionType, section::Tube);
  ASSERT_EQ(model().calcErrorText, "");

  w = clickMoreResults(*app_);
  ASSERT_NE(w, nullptr);
  RecordingDesktopUi desktop;
  const std::string chosen = (tmp.path() / "tube.xlsx").string();
  exportWith(w, desktop, chosen);
  const QString book = QString::fromStdString(chosen);
  EXPECT_EQ(sheetCell(book, QStringLiteral("A6")), QStringLiteral(" Mcr"));
  EXPECT_EQ(sheetCell(book, QStringLiteral("B6")), QString()) << "no Mcr of the HEA";
  // Tube 300 x 10: I = pi (300^4 - 280^4) / 64 = pi x 1.95344e9 / 64
  // = 95.889e6 mm4; Ncr = pi^2 x 210000 x 95.889e6 / 5000^2 = 7949.7 kN.
  EXPECT_NEAR(number(sheetCell(book, QStringLiteral("B16"))), 7949.7, 7949.7 * 0.001);
}

TEST_F(DetailedResultWindowTest, AFolderThatCannotBeWrittenIsReported) {
  // A file where the chosen folder should be: nothing can go inside.
  membrix::test::TempDir tmp("xlsx");
  const QString notAFolder = QString::fromStdString((tmp.path() / "file").string());
  QFile f(notAFolder);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  RecordingDesktopUi desktop;
  exportWith(w, desktop, (notAFolder + QStringLiteral("/a.xlsx")).toStdString());
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(messages_.texts, QStringList{QStringLiteral(" Error on transfer data to Excel ")});
  EXPECT_TRUE(w->isVisible());
}

// Without a program for workbooks the file is still written: the engineer
// is told where it is, not that the export failed.
TEST_F(DetailedResultWindowTest, NoProgramToOpenTheWorkbookNamesWhereItIs) {
  membrix::test::TempDir tmp("xlsx");
  DetailedResultWindow* w = open();
  ASSERT_NE(w, nullptr);
  RecordingDesktopUi desktop;
  desktop.openSucceeds = false;
  const std::string chosen = (tmp.path() / "results.xlsx").string();
  exportWith(w, desktop, chosen);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(chosen)));
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0].toStdString(), workbookNotOpenedText(chosen));
  EXPECT_TRUE(messages_.texts[0].contains(QString::fromStdString(chosen)));
  EXPECT_EQ(messages_.icons[0], QMessageBox::Information);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
