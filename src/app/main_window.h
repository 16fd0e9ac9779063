// The main window "membrix": the input frame, the two diagram frames, the
// results and the calculation data. Every control carries its name as its
// objectName; the engine writes into them by that name.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <string>

class QAction;
class QMenu;
class QWindow;

namespace membrix {
struct Model;
struct MenuEntry;
class PrintCommands;
}

namespace membrix::app {

class ActivationWatch;
class FieldBinder;
class FileMenu;
class QtUi;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Model& model, QtUi& ui, QWidget* parent = nullptr);

  // Caption: programTitle & ": " & projectPath.
  void showCaption();
  FileMenu& fileMenu() { return *fileMenu_; }
  // Every control from the model (showProjectData).
  void refreshFromModel();

  // The menu "&Profiles", also the pop-up menu of the right mouse button.
  QMenu* profilesMenu() const { return profilesMenu_; }
  // The controls over which releasing the right button opens it (the
  // window's free surface is the surface that holds them).
  static const QStringList& profilesMenuControls();

  // The size the window opens with: the 1024 by 768 design, within the
  // screen's free area with room for the desktop's title bar and border
  // (`decoration`). On a smaller screen the content scrolls.
  static QSize designSize(QSize available, QSize decoration);

  // The print commands of the print menus (by default none: nothing is
  // printed). The window does not own them.
  void setPrintCommands(PrintCommands* print);
  // Runs a menu item or section tab button by its name.
  void runCommand(const std::string& name);

 signals:
  // The right button was released over a control of the list.
  void profilesMenuRequested(QPoint globalPos);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Closing the main window (its close box, File, Exit) ends the program,
  // once a changed project is saved or discarded (Cancel keeps it open).
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildMenus();
  QAction* addMenuEntry(QWidget* menu, const MenuEntry& e);
  void buildWindow();
  void connectControls();
  void connectButtons();
  // The diagram panes the last recalculation left shown, drawn for its
  // results (a hidden pane lays nothing out).
  void drawShownDiagrams();
  bool diagramPaneEvent(QWidget* pane, QEvent* e);
  // The result pane's tooltip: the whole row under the mouse.
  bool resultPaneEvent(QWidget* pane, QEvent* e);
  bool supportButtonEvent(QWidget* button, QEvent* e);
  void installProfilesMenu();
  bool projectTextEvent(QWidget* field, QEvent* e);
  bool profilesMenuEvent(QWidget* watched, QEvent* e);

  Model& m_;
  QtUi& ui_;
  // The window's surface: every control, in a scroll area of its own.
  QWidget* content_ = nullptr;
  FieldBinder* binder_ = nullptr;
  FileMenu* fileMenu_ = nullptr;
  QMenu* profilesMenu_ = nullptr;
  PrintCommands* print_ = nullptr;
  ActivationWatch* activation_ = nullptr;
};

}  // namespace membrix::app
