// Reading a printed PDF back as a checker would: its text as pdftotext lays
// it out, and its words with their boxes (poppler-utils, installed by
// scripts/install-deps).
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace membrix::app::test {

struct ToolRun {
  int exitCode = -1;
  QString out, err;
};

inline ToolRun runTool(const QString& program, const QStringList& args,
                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                       const QString& workingDir = {}) {
  QProcess p;
  p.setProcessEnvironment(env);
  if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
  p.start(program, args);
  if (!p.waitForFinished(60000)) return {};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The text of a PDF as pdftotext lays it out.
inline QString pdfText(const QString& pdf) {
  const ToolRun r = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
  EXPECT_EQ(r.exitCode, 0) << "pdftotext (poppler-utils, scripts/install-deps): "
                           << r.err.toStdString();
  return r.out;
}

// The number of pages of a PDF, as pdfinfo gives it; -1 where it gives
// none.
inline int pdfPages(const QString& pdf) {
  const ToolRun r = runTool(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_EQ(r.exitCode, 0) << "pdfinfo (poppler-utils, scripts/install-deps): "
                           << r.err.toStdString();
  static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s+(\d+)\s*$)"),
                                        QRegularExpression::MultilineOption);
  const auto found = pages.match(r.out);
  return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// A word of a PDF page as pdftotext boxes it, in points from the paper's
// top-left corner.
struct PdfWord {
  std::string text;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

inline std::vector<PdfWord> pdfWords(const QString& pdf) {
  const ToolRun r = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
  EXPECT_EQ(r.exitCode, 0) << "pdftotext (poppler-utils, scripts/install-deps)";
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(r.out); it.hasNext();) {
    const auto w = it.next();
    words.push_back({w.captured(5).toStdString(), w.captured(1).toDouble(),
                     w.captured(3).toDouble(), w.captured(2).toDouble(),
                     w.captured(4).toDouble()});
  }
  return words;
}

}  // namespace membrix::app::test
