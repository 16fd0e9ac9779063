// A Ui for engine tests: keeps every control update and message, answers
// message boxes from a queue, and can look up the last value written to a
// control.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/ui.h"

namespace membrix::test {

struct RecordedMessage {
  std::string text;
  MessageIcon icon;
  MessageButtons buttons;
};

class RecordingUi : public Ui {
 public:
  void apply(const ControlUpdates& updates) override {
    updates_.insert(updates_.end(), updates.begin(), updates.end());
  }
  Answer message(const std::string& text, MessageIcon icon,
                 MessageButtons buttons) override {
    messages.push_back({text, icon, buttons});
    if (!answers.empty()) {
      Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
  }
  Surface* pane(const std::string& window, const std::string& control) override {
    const std::string name = window + "." + control;
    panesAsked.push_back(name);
    auto it = surfaces.find(name);
    return it != surfaces.end() ? it->second : surface;
  }
  bool openWithDesktop(const std::string& path) override {
    opened.push_back(path);
    return openSucceeds;
  }
  void showWindow(const std::string& window) override {
    shown.push_back(window);
  }
  void closeWindow(const std::string& window) override {
    closed.push_back(window);
  }
  void refreshWindow(const std::string& window) override {
    refreshed.push_back(window);
  }
  bool minimised(const std::string& window) const override {
    return minimisedWindows.count(window) > 0;
  }
  bool loaded(const std::string& window) const override {
    return everyWindowLoaded || loadedWindows.count(window) > 0;
  }
  void resultsChanged() override { ++resultsChanges; }

  // The last update of a control's property, if any.
  std::optional<ControlUpdate> last(const std::string& window,
                                    const std::string& control,
                                    Prop prop = Prop::Text) const {
    for (auto it = updates_.rbegin(); it != updates_.rend(); ++it)
      if (it->window == window && it->control == control && it->prop == prop)
        return *it;
    return std::nullopt;
  }
  // The last text written to a control, or "<none>".
  std::string text(const std::string& window, const std::string& control) const {
    auto u = last(window, control);
    return u ? u->text : "<none>";
  }
  const ControlUpdates& updates() const { return updates_; }
  void clear() {
    updates_.clear();
    messages.clear();
    panesAsked.clear();
  }

  std::vector<RecordedMessage> messages;
  std::deque<Answer> answers;
  std::vector<std::string> opened;
  std::vector<std::string> shown;  // windows shown, in order
  std::vector<std::string> closed;  // windows closed, in order
  std::vector<std::string> refreshed;  // windows asked to refill, in order
  std::set<std::string> minimisedWindows;
  std::set<std::string> loadedWindows;  // windows that report themselves loaded
  bool everyWindowLoaded = false;       // or every window does
  bool openSucceeds = true;
  int resultsChanges = 0;  // calls of resultsChanged
  // The surface of a pane by "window.control"; any other pane gets
  // `surface` (nullptr: no pane to draw on).
  std::map<std::string, Surface*> surfaces;
  Surface* surface = nullptr;
  std::vector<std::string> panesAsked;  // "window.control", in order

 private:
  ControlUpdates updates_;
};

}  // namespace membrix::test
