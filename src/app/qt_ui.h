// The engine's Ui over Qt: writes control updates into the named widgets of
// the program's windows (creating a window hidden when it does not exist),
// shows message boxes and opens documents with the desktop.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "model/ui.h"

namespace membrix::app {

// A window that fills itself again from the model on request
// (Ui::refreshWindow).
class RefillableWindow {
 public:
  virtual ~RefillableWindow() = default;
  virtual void refill() = 0;
};

class QtUi : public Ui {
 public:
  using Factory = std::function<QWidget*()>;

  // Makes a window known by its name; it is created on first use. The
  // factory creates it as a window owned by the main window (parent the main
  // window, type kOwnedWindow of window_placement.h), so that it stays in
  // front of it; it opens inside the screen near it.
  void registerWindow(const std::string& name, Factory factory);
  // The window of that name, created hidden when needed; nullptr when the
  // name is unknown.
  QWidget* window(const std::string& name, bool create = true);
  // Adopts a window that already exists (the main window).
  void adoptWindow(const std::string& name, QWidget* w);

  void apply(const ControlUpdates& updates) override;
  Answer message(const std::string& text, MessageIcon icon,
                 MessageButtons buttons) override;
  Surface* pane(const std::string& window, const std::string& control) override;
  bool openWithDesktop(const std::string& pathOrUrl) override;
  bool minimised(const std::string& window) const override;
  void showWindow(const std::string& window) override;
  void closeWindow(const std::string& window) override;
  bool loaded(const std::string& window) const override;
  // Every open window fills itself again with the new results, and the
  // main window draws the diagram panes it shows and fits its result pane
  // to them (`whenResultsChange`).
  void resultsChanged() override;
  void whenResultsChange(std::function<void()> step) { resultsShown_ = std::move(step); }
  void refreshWindow(const std::string& window) override;

  // The widget that will parent message boxes.
  void setDialogParent(QWidget* w) { dialogParent_ = w; }
  // The title of the message boxes: the program's name, not the main
  // window's caption, whose project path would make a box as wide as the
  // path is long. Without one, "Membrix EC3".
  void setMessageTitle(std::function<std::string()> title) {
    messageTitle_ = std::move(title);
  }
  // Messages go to `sink` instead of a message box (a run without windows);
  // a question is answered with the choice that changes nothing.
  void setMessageSink(std::function<void(const std::string&)> sink) {
    messageSink_ = std::move(sink);
  }

  // Applies one update to a widget (also used by windows for their own
  // returned texts).
  static void applyTo(QWidget* target, const ControlUpdate& u);

 private:
  // The window of that name when it is loaded, else nullptr.
  QWidget* loadedWindow(const std::string& name) const;

  std::map<std::string, Factory> factories_;
  std::map<std::string, QPointer<QWidget>> windows_;
  QPointer<QWidget> dialogParent_;
  std::function<void(const std::string&)> messageSink_;
  std::function<std::string()> messageTitle_;
  std::function<void()> resultsShown_;
};

// The child widget of `w` with that objectName (or `w` itself for an empty
// name or its own name), nullptr when there is none.
QWidget* findControl(QWidget* w, const std::string& name);

}  // namespace membrix::app
