#include "qt_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>

#include "qt_surface.h"

namespace membrix::app {

QtPrinter::QtPrinter(QWidget* dialogParent)
    : printer_(QPrinter::HighResolution), parent_(dialogParent) {
  printer_.setResolution(600);
}

QtPrinter::~QtPrinter() {
  // A job left open (a failure outside the command) leaves no half file.
  if (painter_) abortDocument();
}

void QtPrinter::printToPdf(const QString& file, int copies) {
  pdfFile_ = file;
  pdfCopies_ = copies;
}

bool QtPrinter::toFile() const { return printer_.outputFormat() == QPrinter::PdfFormat; }

std::optional<int> QtPrinter::chooseCopies(const PrintJob& job) {
  pages_ = 0;
  finished_ = false;
  const QString name = QString::fromStdString(job.fileName);
  printer_.setDocName(name);
  if (pdfFile_) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(*pdfFile_);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    return pdfCopies_;
  }
  const QString offered =
      job.folder.empty() ? name : QDir(QString::fromStdString(job.folder)).filePath(name);
  // The printer keeps the file of a print into a file: this report is
  // offered a file of its own, not the last one to be replaced.
  if (printer_.outputFormat() == QPrinter::PdfFormat) printer_.setOutputFileName(offered);
  QPrintDialog dialog(&printer_, parent_);
  if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
    field->setText(offered);
  // A report is one page: there is no selection to print.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return printer_.copyCount();
}

Surface& QtPrinter::beginDocument() {
  // The command repeats the document once per copy: the printer prints
  // each document once (else it would print copies x copies).
  printer_.setCopyCount(1);
  if (toFile() && painter_) {
    // The next copy as the next page of the same file.
    if (!printer_.newPage()) throw PrintFailure("the PDF file took no further page.");
  } else {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
      painter_.reset();
      throw PrintFailure(toFile() ? "the file " + printer_.outputFileName().toStdString() +
                                        " could not be written."
                                  : "the printer could not be started.");
    }
  }
  surface_ = std::make_unique<PainterSurface>(*painter_);
  return *surface_;
}

void QtPrinter::endPainter() {
  const bool ended = painter_->end();
  painter_.reset();
  if (!ended) throw PrintFailure("the printer failed.");
}

void QtPrinter::endDocument() {
  surface_.reset();
  ++pages_;
  // A file stays open for the next copy's page; a print job is sent.
  if (!toFile()) endPainter();
}

void QtPrinter::abortDocument() {
  surface_.reset();
  if (painter_) {
    if (!toFile()) printer_.abort();
    painter_->end();
    painter_.reset();
  }
  // No page of the job stays in the file.
  if (toFile()) QFile::remove(printer_.outputFileName());
  pages_ = 0;
}

void QtPrinter::finishJob() {
  if (painter_) {
    try {
      endPainter();
    } catch (const PrintFailure&) {
      if (toFile()) QFile::remove(printer_.outputFileName());
      pages_ = 0;
      throw;
    }
  }
  finished_ = true;
}

PrintTime QtPrinter::now() {
  const QDateTime t = QDateTime::currentDateTime();
  return {QLocale().toString(t.date(), QLocale::ShortFormat).toStdString(), t.time().hour(),
          t.time().minute()};
}

}  // namespace membrix::app
