// What the print commands need of the platform's printer: the printer
// dialog, and one document at a time with the surface of its page. The
// desktop program implements it over Qt (a printer or a PDF file); tests use
// a recording printer.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace membrix {

class Surface;

// A failure of the printer itself (it could not be started, a page could
// not be added); the print command reports its text as the reason.
class PrintFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the printer dialog offers where the user prints into a file: the
// file's name and the folder it goes to.
struct PrintJob {
  std::string fileName;  // "<project name> - <report>.pdf"
  std::string folder;    // "" for the dialog's own choice
};

// The moment a copy is printed, as the page header writes it.
struct PrintTime {
  std::string date;  // the system's short date
  int hour = 0;      // 0 to 23
  int minute = 0;    // 0 to 59
};

class Printer {
 public:
  virtual ~Printer() = default;

  // Shows the printer dialog for the job: the number of copies chosen, or
  // nothing when the user cancels.
  virtual std::optional<int> chooseCopies(const PrintJob& job) = 0;

  // Starts one document of one page; its surface is the page, valid until
  // the document ends or is aborted. Throws PrintFailure when the printer
  // cannot start. Before each document the printer's own copy count is 1:
  // the command repeats the document itself, once per copy.
  virtual Surface& beginDocument() = 0;
  // Ends the document: the page goes to the printer.
  virtual void endDocument() = 0;
  // Discards the document being printed (a PDF file is removed whole: no
  // page of the job is left).
  virtual void abortDocument() = 0;
  // After the last copy: the job is complete (a PDF file is closed).
  virtual void finishJob() = 0;

  // The date and time at this moment.
  virtual PrintTime now() = 0;
};

}  // namespace membrix
