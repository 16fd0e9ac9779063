// The reports through Qt: the Qt printer writing PDF files in the running
// program, and the program's print-to-PDF mode run as a user would run it
// (MEMBRIX_PRINT_PDF). The PDFs are read back with pdftotext (poppler-utils,
// installed by scripts/install-deps).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/init_setup.h"
#include "main/new_project.h"
#include "main/project_file.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "pdf_tools.h"
#include "qt_printer.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "support/temp_dir.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::pdfText;
using test::runTool;
using test::ToolRun;

int pdfPages(const QString& pdf) {
  const ToolRun r = runTool(QStringLiteral("pdfinfo"), {pdf});
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(r.out);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A picture of the page for a look at it: test-output/<name>.png.
void keepPicture(const QString& pdf, const char* name) {
  QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
           QStringLiteral("-singlefile"), pdf,
           QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + QString::fromLatin1(name)});
}

::testing::AssertionResult hasLine(const QString& text, const QString& pattern) {
  if (QRegularExpression(pattern).match(text).hasMatch()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no match for /" << pattern.toStdString() << "/ in\n"
                                       << text.toStdString();
}

// The key lines of the default project's property report (HEA 300, S355).
void expectDefaultReport(const QString& text) {
  for (const char* pattern :
       {"Membrix EC3", "Member Design Program incl updates til Jan 2021", "File: New File",
        "Material:\\s+S355 \\(EN 10025-2\\)", "fy\\s+=\\s+355 MPa", "gm0\\s+=\\s+1\\.00",
        "HEA300", "End Supports:\\s+Non-rigid", "A\\s+=\\s+11253 mm2",
        "Cross Section Class: 3/3/3 N/My/Mz", "Nt,Rd\\s+=\\s+3994\\.7 kN",
        "Vc,y,Rd\\s+=\\s+1147\\.8 kN"})
    EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern)));
}

class PrintToPdfTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = test::startProgram(messages_); }
  Model& model() { return app_->model(); }
  QString pdf(const char* name) const {
    return QString::fromStdString((tmp_.path() / name).string());
  }
  void printProperty(const QString& file, int copies = 1) {
    app_->printer().printToPdf(file, copies);
    app_->mainWindow().runCommand("mnuprint0");
  }

  membrix::test::TempDir tmp_{"pdf"};
  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_F(PrintToPdfTest, TheDefaultProjectPrintsItsPropertyReport) {
  const QString file = pdf("default.pdf");
  printProperty(file);
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(pdfPages(file), 1);
  expectDefaultReport(pdfText(file));
  keepPicture(file, "report_default");
}

TEST_F(PrintToPdfTest, EachCopyIsAPageOfItsOwn) {
  const QString file = pdf("copies.pdf");
  printProperty(file, 3);
  EXPECT_EQ(pdfPages(file), 3);
  EXPECT_EQ(pdfText(file).count(QStringLiteral("HEA300")), 3);
}

TEST_F(PrintToPdfTest, TheOutlineToScaleHasItsAxesAndDimensions) {
  model().figureNotToScale = 0;
  const QString file = pdf("outline.pdf");
  printProperty(file);
  const QString text = pdfText(file);
  expectDefaultReport(text);
  // The outline routine's labels of the axes.
  EXPECT_TRUE(hasLine(text, QStringLiteral("\\bY\\b")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("\\bZ\\b")));
  keepPicture(file, "report_outline");
}

TEST_F(PrintToPdfTest, AFailureWhilePrintingLeavesNoFileAndSaysWhy) {
  model().steelGrade = 31;  // outside the material table
  const QString file = pdf("failed.pdf");
  printProperty(file, 2);
  EXPECT_FALSE(QFile::exists(file));
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts[0],
            QStringLiteral("The report was not printed: index 31 outside its table"));
  EXPECT_EQ(messages_.icons[0], QMessageBox::Warning);
}

TEST_F(PrintToPdfTest, TheStabilityReportWithTheOutlineToScale) {
  model().figureNotToScale = 0;
  const QString file = pdf("stab_outline.pdf");
  app_->printer().printToPdf(file, 1);
  app_->mainWindow().runCommand("mnuprint1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  const QString text = pdfText(file);
  EXPECT_TRUE(hasLine(text, QStringLiteral("Profile:\\s+HEA300")));
  // The outline routine's labels of the axes, then the block in the body
  // font again.
  EXPECT_TRUE(hasLine(text, QStringLiteral("\\bY\\b")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("\\bZ\\b")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("Cross Section Class: 3/3/3 N/My/Mz")));
  keepPicture(file, "stab_outline");
}

TEST_F(PrintToPdfTest, TheTubesVortexReport) {
  model().sectionType = section::Tube;  // the new project's 300 x 10
  recalculate(model());
  const QString file = pdf("vortex.pdf");
  app_->printer().printToPdf(file, 1);
  app_->mainWindow().runCommand("mnuprint2");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(pdfPages(file), 1);
  const QString text = pdfText(file);
  for (const char* pattern :
       {"Vortex shedding according to EN 1991-1-4", "Profile\\s+Tube 300x10",
        "Natural frequency\\s+=\\s+52\\.2 Hz", "Critical windspeed, Vcrit\\s+=\\s+87\\.0\\s+m/s",
        "Control eq E\\.1: Vcrit >= 1\\.25Vm\\s+OK"})
    EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern)));
  keepPicture(file, "vortex_tube");
}

TEST_F(PrintToPdfTest, TheStabilityReportWithTheModalBlock) {
  model().useModal = 1;
  recalculate(model());
  const QString file = pdf("stab_modal.pdf");
  app_->printer().printToPdf(file, 1);
  app_->mainWindow().runCommand("mnuprint1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(pdfPages(file), 1);
  const QString text = pdfText(file);
  // HEA 300, 5 m pinned, with the new project's 10 kN/m: m = 102 x 10 +
  // 11252.78 x 7.85e-3 = 1108.33 kg/m; sqrt(210000 x 182.63 / (1108.33 x
  // 625)) = 7.4408 1/s; f1 = 1.57 x 7.4408 = 11.68 Hz (1 / 11.68 = 0.09 s),
  // f3 = 14.1 x 7.4408 = 104.92 Hz (0.01 s).
  for (const char* pattern : {"Modal analysis: \\(Self weight \\+ q-loads\\)",
                              "Mass m = 1108 kg/m", "Mode 1: 11\\.68 Hz/0\\.09s",
                              "Mode 3: 104\\.92 Hz/0\\.01s"})
    EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern)));
  keepPicture(file, "stab_modal");
}

// The printer dialog, printing into a file, offers the report's own file
// in the project's folder: the stability report after the property report
// replaces nothing, also when the printer keeps the file of the print
// before.
TEST(PrinterDialog, OffersAFileOfTheReportsOwn) {
  QtPrinter printer;
  QStringList offered;
  auto answer = [&] {
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      offered << (field ? field->text() : QStringLiteral("<no field>"));
      dialog->reject();
    });
  };
  answer();
  EXPECT_FALSE(printer.chooseCopies({"beam - property.pdf", "/home/eng/hall/"}));
  EXPECT_EQ(printer.qPrinter().docName(), QStringLiteral("beam - property.pdf"));
  // As after a print into that file.
  printer.qPrinter().setOutputFileName(QStringLiteral("/home/eng/hall/beam - property.pdf"));
  answer();
  EXPECT_FALSE(printer.chooseCopies({"beam - stability.pdf", "/home/eng/hall/"}));
  EXPECT_EQ(printer.qPrinter().outputFileName(),
            QStringLiteral("/home/eng/hall/beam - stability.pdf"));
  EXPECT_EQ(offered, (QStringList{QStringLiteral("/home/eng/hall/beam - property.pdf"),
                                  QStringLiteral("/home/eng/hall/beam - stability.pdf")}));
}

// Print > Section and Stability Control of a stored project in the running
// program: the printer dialog offers the project file's own name, not the
// project name "Project" that most stored projects keep.
TEST(PrinterDialog, OffersTheProjectFilesOwnName) {
  membrix::test::TempDir tmp("print-name");
  const std::string saved = (tmp.path() / "Hall 3 purlin.mbx").string();
  {
    auto m = std::make_unique<Model>();
    m->dataFolder = MEMBRIX_TEST_DATA_DIR;
    newProject(*m);
    initSetup(*m);
    ASSERT_EQ(m->projectName, "Project");
    ASSERT_TRUE(writeProject(*m, saved).ok);
  }
  test::MessageCatcher messages;
  auto app = test::startProgram(messages, {QString::fromStdString("\"" + saved + "\"")});
  ASSERT_EQ(app->model().projectPath, saved);
  QString offered;
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    offered = field ? field->text() : QStringLiteral("<no field>");
    dialog->reject();
  });
  app->mainWindow().runCommand("mnuprint1");
  EXPECT_EQ(app->printer().qPrinter().docName(), QStringLiteral("Hall 3 purlin - stability.pdf"));
  EXPECT_EQ(offered, QString::fromStdString((tmp.path() / "Hall 3 purlin - stability.pdf").string()));
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
}

// Both reports of the angle, flat-bar and general-profile families as the
// running program writes them, with the default sizes of a new project.
struct FamilyPdfCase {
  const char* name;
  int16_t sectionType;
  std::vector<const char*> property, stability;  // patterns

  friend void PrintTo(const FamilyPdfCase& c, std::ostream* os) { *os << c.name; }
};

class FamilyPdfTest : public PrintToPdfTest, public ::testing::WithParamInterface<FamilyPdfCase> {};

TEST_P(FamilyPdfTest, BothReportsNameTheSectionAndItsClass) {
  const FamilyPdfCase& c = GetParam();
  model().sectionType = c.sectionType;
  recalculate(model());
  ASSERT_TRUE(model().calcErrorText.empty()) << model().calcErrorText;
  const QString prop = pdf("prop.pdf"), stab = pdf("stab.pdf");
  printProperty(prop);
  app_->printer().printToPdf(stab, 1);
  app_->mainWindow().runCommand("mnuprint1");
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  const QString propText = pdfText(prop), stabText = pdfText(stab);
  for (const char* pattern : c.property)
    EXPECT_TRUE(hasLine(propText, QString::fromLatin1(pattern))) << pattern;
  for (const char* pattern : c.stability)
    EXPECT_TRUE(hasLine(stabText, QString::fromLatin1(pattern))) << pattern;
  keepPicture(prop, (std::string("report_") + c.name).c_str());
  keepPicture(stab, (std::string("stab_") + c.name).c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyPdfTest,
    ::testing::Values(
        FamilyPdfCase{"angle",
                      section::AngleEqual,
                      {"L 150x150x18", "Dimension and Weight:", "alfa\\s+=\\s+45\\.0 deg",
                       "Cross Section Class: 3\\s+\\(N\\)"},
                      {"Profile:\\s+L 150x150x18", "Cross Section Class: 3\\s+\\(N\\)"}},
        // The flat bar has no class line: its tension resistance instead.
        FamilyPdfCase{"flatbar",
                      section::Flatbar,
                      {"Fb 150x12", "Nt,Rd\\s+=\\s+639\\.0 kN"},
                      {"Profile:\\s+Fb 150x12", "Nt,Rd\\s+=\\s+639\\.0 kN"}},
        FamilyPdfCase{"general",
                      section::General,
                      {"Identification:\\s+General", "Cross Section Class:3/1/1 N/My/Mz"},
                      {"Profile:\\s+Identification: General",
                       "Cross Section Class: 3/1/1 N/My/Mz"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the program's print-to-PDF mode -----------------------------------------

class PrintModeTest : public ::testing::Test {
 protected:
  // The program with MEMBRIX_PRINT_PDF = value, in the temporary folder, with
  // a settings store of its own there.
  ToolRun runProgram(const QString& value, const QStringList& args = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MEMBRIX_PRINT_PDF"), value);
    env.insert(QStringLiteral("MEMBRIX_DATA_DIR"), QStringLiteral(MEMBRIX_TEST_DATA_DIR));
    env.insert(QStringLiteral("MEMBRIX_USER_DATA_DIR"), dir() + "/user");
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir() + "/config");
    // Qt's own note on a missing runtime folder is not the program's.
    const QString runtime = dir() + "/runtime";
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the mode needs no display
    env.remove(QStringLiteral("DISPLAY"));
    return runTool(QStringLiteral(MEMBRIX_TEST_PROGRAM), args, env, dir());
  }
  QString dir() const { return QString::fromStdString(tmp_.path().string()); }
  QString file(const char* name) const { return dir() + "/" + name; }

  // A project of the given section type as the program saves it.
  QString project(int16_t sectionType, const char* name) {
    auto m = std::make_unique<Model>();
    m->dataFolder = MEMBRIX_TEST_DATA_DIR;
    newProject(*m);
    initSetup(*m);
    m->sectionType = sectionType;
    recalculate(*m);
    EXPECT_TRUE(m->calcErrorText.empty()) << m->calcErrorText;
    EXPECT_TRUE(writeProject(*m, file(name).toStdString()).ok);
    return file(name);
  }

  membrix::test::TempDir tmp_{"print-mode"};
};

TEST_F(PrintModeTest, TheNewProjectGoesToTheFileRelativeToTheWorkingFolder) {
  QFile old(file("report.pdf"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older file");
  old.close();
  const ToolRun r = runProgram(QStringLiteral("prop:report.pdf"));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  ASSERT_TRUE(QFile::exists(file("report.pdf")));
  expectDefaultReport(pdfText(file("report.pdf")));
}

TEST_F(PrintModeTest, TheProjectOnTheCommandLineIsPrinted) {
  const QString upe = project(section::UPE, "Channel.mbx");
  const ToolRun r = runProgram(QStringLiteral("prop:upe.pdf"), {upe});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString text = pdfText(file("upe.pdf"));
  // UPE 300: A = 2 b tf + (h - 2 tf) tw + 2 (1 - pi/4) r^2 = 5661.6 mm2.
  EXPECT_TRUE(hasLine(text, QStringLiteral("UPE300")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("A\\s+=\\s+5662 mm2")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("et\\s+=\\s+\\d+\\.\\d mm")));
  EXPECT_TRUE(hasLine(text, QStringLiteral("File: ") + QRegularExpression::escape(upe)));
  keepPicture(file("upe.pdf"), "report_upe");
}

// Printing a project in this mode is no opening of it by the user: the
// File menu's recent files, kept in the settings store of the run, are
// left as they were (nothing is written there at all).
TEST_F(PrintModeTest, PrintingLeavesTheRecentFilesAlone) {
  const QString beam = project(section::HEA, "Beam.mbx");
  const ToolRun r = runProgram(QStringLiteral("stab:beam.pdf"), {beam});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_TRUE(QFile::exists(file("beam.pdf")));
  QDirIterator it(dir() + "/config", QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_FALSE(content.contains("Beam.mbx")) << it.filePath().toStdString();
    EXPECT_FALSE(content.contains("RecentFile")) << it.filePath().toStdString();
  }
}

// A project named by a path relative to the working folder: the header
// names it by its absolute path, its letters as they are (on a file system
// that tells the cases apart a lower-cased path names another file).
TEST_F(PrintModeTest, TheHeaderNamesTheFileByItsAbsolutePathAsItIs) {
  QDir().mkpath(file("BÆRER"));
  const QString saved = project(section::HEA, "BÆRER/Bjelke 1.mbx");
  const ToolRun r = runProgram(QStringLiteral("stab:stab.pdf"), {"BÆRER/Bjelke 1.mbx"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(hasLine(pdfText(file("stab.pdf")),
                      QStringLiteral("File: ") + QRegularExpression::escape(saved)));
}

TEST_F(PrintModeTest, TheStabilityReportOfTheNewProject) {
  const ToolRun r = runProgram(QStringLiteral("stab:stab.pdf"));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  ASSERT_TRUE(QFile::exists(file("stab.pdf")));
  EXPECT_EQ(pdfPages(file("stab.pdf")), 1);
  const QString text = pdfText(file("stab.pdf"));
  // HEA 300 in S355 with the recommended partial factors (see the engine's
  // tests of the page for the values).
  for (const char* pattern :
       {"Membrix EC3", "General:", "Material:\\s+S355 \\(EN 10025-2\\)", "fy\\s+=\\s+355 MPa",
        "E\\s+=\\s+210000\\.0 MPa", "gm0/gm1 =\\s+1\\.00/1\\.00", "Profile:\\s+HEA300",
        "Dimensions and weight:", "Section property:", "Capacity:", "h\\s+=\\s+290\\.0 mm",
        "A\\s+=\\s+11253 mm2", "Cross Section Class: 3/3/3 N/My/Mz",
        "Vc,y,Rd\\s+=\\s+1147\\.8 kN", "Geometry/Loading:", "End Supports: Non-rigid",
        "Loading information: \\(kN/kNm/m\\)", "N = 100\\.0 \\(G\\)",
        "Psi\\(Q1/Q2\\) = 0\\.7/0\\.7", "Loading/Moment: \\(kN/kNm/m\\)",
        "Buckling parameters:", "Lateral buckling parameters:", "SECTION CONTROL:",
        "BUCKLING CONTROL:"})
    EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern))) << pattern;
  keepPicture(file("stab.pdf"), "stab_default");
}

struct SectionPdfCase {
  const char* name;
  int16_t sectionType;
  const char* report;  // "prop" or "stab"
  std::vector<const char*> patterns;

  friend void PrintTo(const SectionPdfCase& c, std::ostream* os) { *os << c.name; }
};

class SectionPdfTest : public PrintModeTest,
                       public ::testing::WithParamInterface<SectionPdfCase> {};

TEST_P(SectionPdfTest, TheProgramPrintsTheSectionBlock) {
  const SectionPdfCase& c = GetParam();
  const QString saved = project(c.sectionType, "Section.mbx");
  const QString pdfName = QString::fromLatin1(c.name) + ".pdf";
  const ToolRun r = runProgram(QString::fromLatin1(c.report) + ":" + pdfName, {saved});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_TRUE(QFile::exists(file(pdfName.toLatin1().constData())));
  const QString text = pdfText(file(pdfName.toLatin1().constData()));
  for (const char* pattern : c.patterns)
    EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern))) << pattern;
  keepPicture(file(pdfName.toLatin1().constData()), c.name);
}

// SHS 140 x 8 in S355: A = 2 t (h + b - 2 t) - (4 - pi)(ro^2 - ri^2) =
// 4155.3 mm2, Nt,Rd = A fy = 1475.1 kN, class 1. Tube 300 x 10: A = pi
// (300^2 - 280^2) / 4 = 9110.6 mm2, N,Rd = 3234.3 kN, d / t = 30: class 1.
INSTANTIATE_TEST_SUITE_P(
    HollowAndTube, SectionPdfTest,
    ::testing::Values(
        SectionPdfCase{"prop_shs", section::SHS, "prop",
                       {"RHS 140x140x8 \\(Hot finished\\)", "A\\s+=\\s+4155 mm2",
                        "Cross Section Class: 1/1/1 N/My/Mz", "Nt,Rd\\s+=\\s+1475\\.1 kN"}},
        SectionPdfCase{"stab_shs", section::SHS, "stab",
                       {"Profile:\\s+RHS 140x140x8 \\(Hotf\\.\\)",
                        "Cross Section Class: 1/1/1 N/My/Mz", "Nt,Rd\\s+=\\s+1475\\.1 kN"}},
        SectionPdfCase{"prop_tube", section::Tube, "prop",
                       {"Tube 300x10 \\(Hot finished\\)", "Dimension and Weight:",
                        "Cross Section Class: 1 N", "N,Rd\\s+=\\s+3234\\.3 kN"}},
        SectionPdfCase{"stab_tube", section::Tube, "stab",
                       {"Profile:\\s+Tube 300x10 \\(Hot finished\\)",
                        "Cross Section Class: 1 N", "N,Rd\\s+=\\s+3234\\.3 kN"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The plated families' blocks in both reports, each for a project of a
// new project's dimensions (the engine's tests hold the values).
struct PlatedCase {
  const char* name;
  int16_t sectionType;
  const char* prop;  // the property report's designation and class lines
  const char* stab;  // the stability report's

  friend void PrintTo(const PlatedCase& c, std::ostream* os) { *os << c.name; }
};

class PlatedPrintModeTest : public PrintModeTest,
                            public ::testing::WithParamInterface<PlatedCase> {};

TEST_P(PlatedPrintModeTest, BothReportsShowTheDesignationAndTheClasses) {
  const PlatedCase& c = GetParam();
  const QString project = this->project(c.sectionType, "plated.mbx");
  for (const auto& [report, designation] : {std::pair{"prop", c.prop}, {"stab", c.stab}}) {
    SCOPED_TRACE(report);
    const QString name = QString::fromLatin1(report) + ".pdf";
    const ToolRun r = runProgram(QString::fromLatin1(report) + ":" + name, {project});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(QFile::exists(file(name.toLatin1().constData())));
    const QString text = pdfText(file(name.toLatin1().constData()));
    EXPECT_TRUE(hasLine(text, QString::fromLatin1(designation)));
    for (const char* pattern :
         {"Topflange in compression:", "Bottom flange in compression:", "Shear capacity:"})
      EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern)));
    // Both bending cases carry a calculated class.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Cross Section Class: ?\\s*[1-4]\\b"))),
              2);
    keepPicture(file(name.toLatin1().constData()),
                (std::string(report) + "_" + c.name).c_str());
  }
}

// One member of each welded family with a block of its own, printed by the
// program on both reports: the designation and the class lines.
struct FamilyCase {
  const char* name;
  int16_t sectionType;
  std::vector<const char*> prop, stab;  // patterns of each report's text

  friend void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }
};

class PrintFamilyTest : public PrintModeTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(PrintFamilyTest, BothReportsPrintTheFamilysBlock) {
  const FamilyCase& c = GetParam();
  const QString project = this->project(c.sectionType, "family.mbx");
  for (const auto& [report, patterns] : {std::pair{"prop", &c.prop}, {"stab", &c.stab}}) {
    SCOPED_TRACE(report);
    const QString pdf = QString::fromLatin1(report) + ".pdf";
    const ToolRun r = runProgram(QString::fromLatin1(report) + ":" + pdf, {project});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(QFile::exists(file(pdf.toLatin1().constData())));
    const QString text = pdfText(file(pdf.toLatin1().constData()));
    for (const char* pattern : *patterns)
      EXPECT_TRUE(hasLine(text, QString::fromLatin1(pattern))) << pattern;
    keepPicture(file(pdf.toLatin1().constData()),
                (std::string(report) + "_" + c.name).c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, PlatedPrintModeTest,
    ::testing::Values(PlatedCase{"BoxWithUnequalFlanges", section::BoxNonSym,
                                 "Box 600x600/600x10x20/20 \\(Single sym\\)",
                                 "Profile:\\s+Box 600x600/600x10x20/20"},
                      PlatedCase{"PlateWithFlatBar", section::PlateFlatbar,
                                 "Pl 600x10 \\+ Fb200x10", "Profile:\\s+Pl 600x10 \\+ Fb200x10"},
                      PlatedCase{"PlateWithT", section::PlateTee,
                                 "Pl 300x20 \\+ T 580x300x12x20",
                                 "Profile:\\s+Pl 300x20 \\+ T 580x300x12x20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The default dimensions of a new project; the HSQ note carries the default
// uniform load, 1.35 x 10 kN/m on the one loaded flange of type 25.
INSTANTIATE_TEST_SUITE_P(
    Welded, PrintFamilyTest,
    ::testing::Values(
        FamilyCase{"ISingleSym", section::ISingleSym,
                   {"I 600x200/400x12x20/20", "A\\s+=\\s+18720 mm2",
                    "Topflange in compression:", "Bottom flange in compression:",
                    "Cross Section Class: \\d", "Axial capacity:"},
                   {"Profile:\\s+I 600x200/400x12x20/20", "Topflange in compression:",
                    "Cross Section Class: \\d", "Cross Section Class:\\s+\\d"}},
        FamilyCase{"HSQNonSym", section::HSQNonSym,
                   {"HSQ 285x300/430x6x25/15\\s+\\(Non symm fl\\)",
                    "Cross Section Class: \\d",
                    "My,Rd takes into account flange loading of 13\\.5 kN/m flange "
                    "\\(incl loadf\\)"},
                   {"Profile:\\s+HSQ 285x300/430x6x25/15", "Weight and Section property:",
                    "Cross Section Class: \\d",
                    "My,Rd takes into account flange loading of 13\\.5 kN/m flange"}},
        FamilyCase{"Tee", section::Tee,
                   {"T 200x200x10x10", "Cross Section Class: 4\\s+\\(N\\)",
                    "Nt,Rd\\s+=\\s+1384\\.5 kN"},
                   {"Profile:\\s+T 200x200x10x10", "Cross Section Class: 4\\s+\\(N\\)",
                    "Nc,Rd\\s+=\\s+1167\\.3 kN"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  const char* value;
  bool garbledProject;
  const char* stderrText;

  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.value; }
};

class PrintModeRefusalTest : public PrintModeTest,
                             public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PrintModeRefusalTest, ExitsWith1AndWritesNoFile) {
  const RefusedCase& c = GetParam();
  QStringList args;
  if (c.garbledProject) {
    QFile bad(file("garbled.mbx"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no project\r\n");
    bad.close();
    args << file("garbled.mbx");
  }
  const ToolRun r = runProgram(QString::fromLatin1(c.value), args);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.stderrText))) << r.err.toStdString();
  EXPECT_EQ(r.err.count('\n'), 1) << "one line: " << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(file("out.pdf")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintModeRefusalTest,
    ::testing::Values(
        RefusedCase{"NoColon", "prop", false, "expected prop, stab or vortex"},
        RefusedCase{"OtherReport", "summary:out.pdf", false, "expected prop, stab or vortex"},
        RefusedCase{"NoFile", "prop:", false, "expected prop, stab or vortex"},
        RefusedCase{"UnreadableProject", "prop:out.pdf", true, "garbled.mbx"},
        RefusedCase{"VortexOfAnI", "vortex:out.pdf", false,
                    "Only valid for hollow sections, the double-symmetric welded box and "
                    "the tube"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintModeTest, AFailedRecalculationIsRefused) {
  // A project that does not calculate once opened: N = 1.35 x 100 kN
  // above Ncr,z = pi^2 E Iz / L^2 = 36.3 kN of the HEA 300 at L = 60 m,
  // which the interaction factors of Annex A (method 1) refuse.
  auto m = std::make_unique<Model>();
  m->dataFolder = MEMBRIX_TEST_DATA_DIR;
  newProject(*m);
  initSetup(*m);
  m->L = 60;
  m->interactionMethod = 1;
  ASSERT_TRUE(writeProject(*m, file("long.mbx").toStdString()).ok);
  const ToolRun r = runProgram(QStringLiteral("prop:out.pdf"), {file("long.mbx")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("The report was not printed: Calculation Error")))
      << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(file("out.pdf")));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
