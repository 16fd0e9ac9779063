// What the engine needs of the windows, the message box and the desktop.
//
// The engine never touches a widget: routines that show something produce
// control updates (window, control name, property, value) and hand them to
// the Ui, which writes them into the named controls, creating a window hidden
// when it does not exist yet. Tests use a recording Ui.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace membrix {

// The main window; every other window is owned by it.
inline constexpr const char* kMainWindow = "membrix";

class Surface;  // drawing primitives of a picture pane (graphics/)

enum class Prop {
  Text,       // caption of a label, text of a field, title of a window
  ForeColor,  // 0x00BBGGRR
  BackColor,  // 0x00BBGGRR
  Visible,    // number: 0 hidden, 1 shown
  Enabled,    // number: 0 disabled, 1 enabled
  Checked,    // number: 0 clear, 1 ticked or selected (option buttons)
  Items,      // list entries, replaces the list (items)
  Selected,   // list position (number); runs the list's selection handler
  Picture,    // name of a picture (text)
  Focus,      // move the focus to the control (and select its text)
  BorderStyle,  // number: 0 none, 1 single line (picture panes)
  // A control that lies inside a picture pane, placed in the pane's device
  // units (pixels of its drawing area, y growing downward):
  CentreX,    // number: the horizontal centre of the control
  Top,        // number: the upper edge of the control
};

struct ControlUpdate {
  std::string window;   // "membrix", "p01", "setup" ...
  std::string control;  // objectName; an element of a control array is
                        // written "name(index)", e.g. "iqt1(2)"
  Prop prop = Prop::Text;
  std::string text;
  double number = 0;
  std::vector<std::string> items;
};

using ControlUpdates = std::vector<ControlUpdate>;

// Helpers that read like the assignments they stand for.
inline ControlUpdate setText(std::string window, std::string control,
                             std::string text) {
  return {std::move(window), std::move(control), Prop::Text, std::move(text), 0,
          {}};
}
inline ControlUpdate setNumber(std::string window, std::string control,
                               Prop prop, double value) {
  return {std::move(window), std::move(control), prop, {}, value, {}};
}
inline ControlUpdate setItems(std::string window, std::string control,
                              std::vector<std::string> items) {
  return {std::move(window), std::move(control), Prop::Items, {}, 0,
          std::move(items)};
}

enum class MessageIcon { None, Exclamation, Information, Critical, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

class Ui {
 public:
  virtual ~Ui() = default;
  // Writes the updates into their controls, in order.
  virtual void apply(const ControlUpdates& updates) = 0;
  // A message box; returns the button chosen.
  virtual Answer message(const std::string& text, MessageIcon icon,
                         MessageButtons buttons) = 0;
  // The drawing surface of a picture pane (creating its window hidden), or
  // nullptr when there is none to draw on.
  virtual Surface* pane(const std::string& window,
                        const std::string& control) = 0;
  // Opens a document or link with the desktop's default program.
  virtual bool openWithDesktop(const std::string& pathOrUrl) = 0;
  // Whether the window is minimised (a window not open is not). Asks
  // only, as loaded() does: a routine that holds a const model may ask.
  virtual bool minimised(const std::string& window) const {
    (void)window;
    return false;
  }
  // Shows a window modeless with the main window as its owner, creating it
  // first when it does not exist; a window already shown comes to the front.
  // An unknown window name shows nothing.
  virtual void showWindow(const std::string& window) {
    apply({setNumber(window, window, Prop::Visible, 1)});
  }
  // Closes (unloads) a window; a window that is not open stays unopened.
  // The program closes it: what the engineer's closing of the window
  // applies to the project (the loading window's load check) does not run.
  virtual void closeWindow(const std::string& window) { (void)window; }
  // Whether the window is loaded: created (shown or hidden) and not closed
  // since.
  virtual bool loaded(const std::string& window) const {
    (void)window;
    return false;
  }
  // A recalculation has ended, with results or failed: an open window that
  // shows its results fills itself again from the model, and the main
  // window draws the diagram panes the run left shown (the run draws
  // none: graphics/diagram_panes.h).
  virtual void resultsChanged() {}
  // Has an open window fill itself again from the model, as it does when
  // it loads; a window that is not open stays unopened.
  virtual void refreshWindow(const std::string& window) { (void)window; }
};

// A Ui that shows nothing: the engine runs headless with it.
class NullUi final : public Ui {
 public:
  void apply(const ControlUpdates&) override {}
  Answer message(const std::string&, MessageIcon, MessageButtons b) override {
    return b == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
  }
  Surface* pane(const std::string&, const std::string&) override {
    return nullptr;
  }
  bool openWithDesktop(const std::string&) override { return false; }
  static NullUi& instance() {
    static NullUi ui;
    return ui;
  }
};

}  // namespace membrix
