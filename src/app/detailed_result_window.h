// The detailed result window "detailedresult" ("More Results"): the grid of
// intermediate values of the last calculation (run/detailed_result.h),
// refilled each time it is activated, and its export to a workbook.
#pragma once

#include <memory>

#include "input_window.h"

class QTableWidget;

namespace membrix {
class FileDialog;
}

namespace membrix::app {

class DetailedResultWindow : public InputWindow {
  Q_OBJECT
 public:
  DetailedResultWindow(Model& m, QWidget* owner);
  ~DetailedResultWindow() override;

  // Replaces the save dialog of the export (tests).
  void setFileDialog(std::unique_ptr<FileDialog> dialog);

  // The text of the grid's cell (row 0: the titles).
  QString cellText(int row, int column) const;

  // The grid of the latest recalculation, also while the window stays in
  // the background.
  void resultsChanged() override;

 protected:
  void activated() override;

 private:
  void build();
  void fill();

  QTableWidget* grid_ = nullptr;
  std::unique_ptr<FileDialog> dialog_;
};

}  // namespace membrix::app
