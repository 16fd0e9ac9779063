// A file dialog for window tests: answers the open and save dialogs from a
// queue (an empty answer, or none left: Cancel).
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "main/file_dialog.h"

namespace membrix::app::test {

class QueuedDialog : public FileDialog {
 public:
  explicit QueuedDialog(std::deque<std::optional<std::string>> answers)
      : answers_(std::move(answers)) {}
  std::optional<std::string> choose(const FileDialogRequest&) override {
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.pop_front();
    return a;
  }

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace membrix::app::test
