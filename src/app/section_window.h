// One window class for every section window (p01 ... p103), built from the
// engine's description of each window (sections/shared/section_windows.h): the
// sketch, the dimension frame with its rows, typed fields, size list,
// series, option groups, buttons and notes, the result frames, a pop-up
// picture and a hover tip. The window only lays out its controls, routes
// its events to the engine and lets the Ui write the engine's texts into
// it by control name; it holds no code of its own for any one window.
//
// Its handlers never run inside themselves: a handler that is already
// running is not started again, an activation that arrives while a handler
// runs (a message box closing in the middle of it) is not an activation of
// the user's, and a close asked for meanwhile (OK, the focus loss, the
// main window) waits until the handler has ended.
#pragma once

#include <QWidget>

#include "sections/shared/section_windows.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace membrix {
struct Model;
}

namespace membrix::app {

class ActivationWatch;
class PicturePane;
class QtUi;

class SectionWindow : public QWidget {
  Q_OBJECT
 public:
  // Builds the window of that name, owned by `owner`, makes it known to the
  // Ui and then loads it (size list, stored row): whatever the load writes
  // reaches a finished window. nullptr for a name that no built section
  // window has.
  static SectionWindow* create(Model& m, QtUi& ui, const char* window,
                               QWidget* owner);
  // The same for a description that is not in the window table.
  static SectionWindow* create(Model& m, QtUi& ui, const SectionWindowDescription& desc,
                               QWidget* owner);

  const SectionWindowDescription& desc() const { return desc_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  enum Handler : unsigned {
    kLoad = 1,
    kActivate = 2,
    kSizeList = 4,
    kSeries = 8,
    kSketch = 16,
    kOption = 32,
    kButton = 64,
  };

  SectionWindow(Model& m, QtUi& ui, const SectionWindowDescription& desc,
                QWidget* owner);
  void build();
  QWidget* buildDimensionPanel();
  QWidget* buildResultPanel(const ResultFrame& frame, Block block);
  QComboBox* buildSizeList();
  void addBlockExtras(QVBoxLayout* v, Block block);
  QWidget* buildOptionGroup(const OptionGroup& group);
  QWidget* buildButton(const WindowButton& button);
  void buildPopup();
  void buildHoverTip();
  void layoutBlocks();
  void activate();
  void sizeChosen(int position);
  void showPopup();
  void moveHoverTip(QPoint posInOver);
  template <class F>
  void run(Handler h, F&& handler);

  Model& m_;
  QtUi& ui_;
  const SectionWindowDescription& desc_;
  PicturePane* pic1_ = nullptr;
  QWidget* fr2_ = nullptr;
  QWidget* pic2_ = nullptr;
  QWidget* fr3_ = nullptr;
  QWidget* fr4_ = nullptr;
  QWidget* popup_ = nullptr;
  QLabel* tip_ = nullptr;
  QWidget* tipOver_ = nullptr;
  QWidget* tipHideOver_ = nullptr;
  QWidget* menuOn_ = nullptr;
  unsigned running_ = 0;  // Handler bits of the handlers now running
  bool closePending_ = false;
  bool closeQueued_ = false;
  bool unloaded_ = false;
  ActivationWatch* activation_ = nullptr;
};

}  // namespace membrix::app
