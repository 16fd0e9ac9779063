// The engine's Printer over Qt: the print dialog and a QPrinter at 600 dpi
// that prints to a printer (one print job per copy) or, with Qt's "print to
// PDF", into a file (one page per copy). Instead of the dialog it can also
// take a PDF file and a number of copies (the print-to-PDF start-up mode
// and the window tests).
#pragma once

#include <QPointer>
#include <QPrinter>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "reports/printer.h"

class QPainter;

namespace membrix::app {

class PainterSurface;

class QtPrinter final : public Printer {
 public:
  explicit QtPrinter(QWidget* dialogParent = nullptr);
  ~QtPrinter() override;

  // From now on no dialog: each command prints `copies` copies on A4
  // portrait into `file` (replaced if it exists).
  void printToPdf(const QString& file, int copies = 1);

  // The dialog offers the job's file (in its folder) for printing into a
  // file: as the document's name, which the desktop's dialogs take for the
  // file they propose, in the file field of Qt's own dialog, and in place
  // of the file of an earlier print into a file.
  std::optional<int> chooseCopies(const PrintJob& job) override;
  Surface& beginDocument() override;
  void endDocument() override;
  void abortDocument() override;
  void finishJob() override;
  PrintTime now() override;

  // Whether the last command finished its job with at least one page (a
  // PDF file then holds them all).
  bool printed() const { return finished_ && pages_ > 0; }
  QPrinter& qPrinter() { return printer_; }

 private:
  bool toFile() const;
  void endPainter();

  QPrinter printer_;
  QPointer<QWidget> parent_;
  std::optional<QString> pdfFile_;
  int pdfCopies_ = 1;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterSurface> surface_;
  int pages_ = 0;
  bool finished_ = false;
};

}  // namespace membrix::app
