#include "main_window.h"

#include "activation_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QButtonGroup>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include "field_binder.h"
#include "file_menu.h"
#include "graphics/canvas.h"
#include "graphics/diagram_panes.h"
#include "graphics/member_elevation.h"
#include "graphics/result_text.h"
#include "main/main_buttons.h"
#include "main/main_form.h"
#include "main/main_menus.h"
#include "main/main_refresh.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "result_pane_area.h"
#include "reports/print_commands.h"
#include "run/section_dispatch.h"

namespace membrix::app {

namespace {

void applyHere(QWidget* window, const ControlUpdates& updates) {
  for (const auto& u : updates)
    QtUi::applyTo(findControl(window, u.control), u);
}

bool isEnter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  int key = static_cast<QKeyEvent*>(e)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

MainWindow::MainWindow(Model& model, QtUi& ui, QWidget* parent)
    : QMainWindow(parent), m_(model), ui_(ui), print_(&NoPrintCommands::instance()) {
  setObjectName(QStringLiteral("membrix"));
  ui_.adoptWindow("membrix", this);
  ui_.setDialogParent(this);
  ui_.setMessageTitle([this] { return m_.programTitle; });
  buildMenus();
  buildWindow();
  connectControls();
  installProfilesMenu();
  // Small enough for any screen: what does not fit scrolls.
  setMinimumSize(320, 240);
  QScreen* screen = QGuiApplication::primaryScreen();
  // The desktop's title bar is about as high as the style's, its border a
  // few pixels wide.
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  resize(designSize(screen ? screen->availableGeometry().size() : QSize(1024, 768),
                    QSize(8, title + 8)));
  showCaption();
}

QSize MainWindow::designSize(QSize available, QSize decoration) {
  // 1024 by 0.965 x 768 device-independent pixels: Qt scales them by the
  // screen's resolution.
  return QSize(1024, 741).boundedTo(available - decoration);
}

void MainWindow::showCaption() {
  setWindowTitle(QString::fromStdString(m_.programTitle + ": " + m_.projectPath));
}

void MainWindow::refreshFromModel() { showProjectData(m_); }

void MainWindow::setPrintCommands(PrintCommands* print) {
  print_ = print ? print : &NoPrintCommands::instance();
}

void MainWindow::runCommand(const std::string& name) { runMenuCommand(m_, name, *print_); }

void MainWindow::connectControls() {
  binder_ = new FieldBinder(this, m_, mainInputForm());

  auto list = [this](const char* name, void (*choose)(Model&, int)) {
    auto* c = findChild<QComboBox*>(QString::fromLatin1(name));
    connect(c, &QComboBox::activated, this, [this, choose](int i) { choose(m_, i); });
    c->installEventFilter(this);  // Enter in a list does nothing
  };
  list("cbofyk", chooseSteelGrade);
  list("cbobcy", chooseBucklingCurveY);
  list("cbobcz", chooseBucklingCurveZ);
  list("CboLoadComb", chooseLoadCombination);

  for (const char* name : {"iproj", "iident", "ispring"})
    findChild<QLineEdit*>(QString::fromLatin1(name))->installEventFilter(this);

  connect(findChild<QAbstractButton*>(QStringLiteral("cmdpic")), &QAbstractButton::clicked,
          this, [this] { showProfileForm(m_); });
  activation_ = new ActivationWatch(this);
  // The member sketch fills its pane: drawn again at every new size.
  connect(findChild<PicturePane*>(QStringLiteral("pic11")), &PicturePane::resized, this,
          [this] { drawMemberPane(m_); });
  // So does the result text, whose columns stand at shares of the width;
  // its pane is as tall as its text (its frame scrolls it) after every
  // recalculation; its tooltip shows the whole row under the mouse.
  auto* results = findChild<PicturePane*>(QString::fromLatin1(kResultPane));
  auto* area = qobject_cast<ResultPaneArea*>(results->parentWidget()->parentWidget());
  area->setText([this, results] { return resultPaneHeight(m_, results->surface().canvas()); },
                [this, results] { redrawResults(m_, results->surface().canvas()); });
  // The recalculation draws no diagram: after it the panes it leaves shown
  // are drawn, each once, with the result text fitted beside them.
  ui_.whenResultsChange([this, area] {
    drawShownDiagrams();
    area->fit();
  });
  results->installEventFilter(this);
  // The diagrams fill their panes too, each pane by itself while it is
  // shown (a hidden one is drawn when a recalculation shows it).
  for (const char* name : kDiagramPanes) {
    auto* pane = findChild<PicturePane*>(QString::fromLatin1(name));
    connect(pane, &PicturePane::resized, this, [this, pane, name] {
      if (!pane->isHidden()) drawMainDiagramPane(m_, name);
    });
  }
  connectButtons();
}

void MainWindow::drawShownDiagrams() {
  for (const char* name : kDiagramPanes)
    if (!findChild<PicturePane*>(QString::fromLatin1(name))->isHidden())
      drawMainDiagramPane(m_, name);
}

void MainWindow::connectButtons() {
  auto button = [this](const char* name) {
    return findChild<QAbstractButton*>(QString::fromLatin1(name));
  };
  // The support cases: a click, not a selection made by the refresh, which
  // keeps the buckling cases a project holds.
  connect(button("cbutt0")->group(), &QButtonGroup::idClicked, this,
          [this](int id) { chooseSupportCase(m_, static_cast<int16_t>(id)); });
  button("cbutt5")->installEventFilter(this);
  connect(button("ch_modal"), &QAbstractButton::clicked, this,
          [this](bool on) { setModalAnalysis(m_, on); });
  // Ticked or cleared by the user or by the program alike (the update after
  // a calculation relies on it).
  connect(button("ch_vipp"), &QAbstractButton::toggled, this,
          [this](bool on) { setLateralTorsionalCheck(m_, on); });
  connect(button("CheckSLS"), &QAbstractButton::clicked, this,
          [this](bool on) { setDeflectionCheck(m_, on); });
  for (const char* name : {"cbuttbucklingy", "cbuttbucklingz", "cbuttsupport", "cbuttlateral",
                           "cp", "CmdResult", "Picture"})
    connect(button(name), &QAbstractButton::clicked, this,
            [this, name] { clickWindowButton(m_, name); });
  connect(button("cmd_modresult"), &QAbstractButton::clicked, this,
          [this] { showModalResults(m_); });
  connect(button("btnVortex"), &QAbstractButton::clicked, this,
          [this] { showVortexWindow(m_); });
  for (const SectionFamilyChoice& f : sectionFamilyChoices()) {
    const std::string name = f.button;
    connect(button(f.button), &QAbstractButton::clicked, this,
            [this, name] { runCommand(name); });
  }
  for (const char* name : kDiagramPanes) {
    auto* pane = findChild<PicturePane*>(QString::fromLatin1(name));
    pane->installEventFilter(this);
    // The moment panes read out the values under the mouse.
    pane->setMouseTracking(hasReadout(name));
  }
}

bool MainWindow::diagramPaneEvent(QWidget* watched, QEvent* e) {
  // The result text and the member sketch are picture panes too: they
  // read out nothing and open no window.
  auto* pane = qobject_cast<PicturePane*>(watched);
  if (!pane || !isDiagramPane(pane->objectName().toStdString())) return false;
  const auto type = e->type();
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonRelease)
    return false;
  auto* me = static_cast<QMouseEvent*>(e);
  const QPoint at = me->position().toPoint();
  // The read-out at the mouse, in the pane's user scale.
  const double X = pane->surface().canvas().userX(at.x() - pane->contentsRect().left());
  if (type == QEvent::MouseMove ||
      (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)) {
    if (auto text = diagramReadout(m_, pane->objectName().toStdString(), X)) {
      pane->setToolTip(QString::fromStdString(*text));
      QToolTip::showText(me->globalPosition().toPoint(), pane->toolTip(), pane);
    }
    pane->update();
  }
  // A click of the left button opens the input of the current load mode.
  if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
      pane->rect().contains(at)) {
    diagramPaneClick(m_, pane->objectName().toStdString());
    return true;
  }
  return false;
}

bool MainWindow::resultPaneEvent(QWidget* watched, QEvent* e) {
  if (e->type() != QEvent::ToolTip || watched->objectName() != QLatin1String(kResultPane))
    return false;
  auto* pane = qobject_cast<PicturePane*>(watched);
  if (!pane) return false;
  auto* help = static_cast<QHelpEvent*>(e);
  const double y = pane->surface().canvas().userY(help->pos().y() - pane->contentsRect().top());
  if (const auto tip = resultPaneTip(m_, pane->surface().canvas(), y))
    QToolTip::showText(help->globalPos(), QString::fromStdString(*tip), pane);
  else
    QToolTip::hideText();
  return true;
}

bool MainWindow::supportButtonEvent(QWidget* watched, QEvent* e) {
  if (watched->objectName() != QLatin1String("cbutt5") || !isEnter(e)) return false;
  auto* spring = findChild<QLineEdit*>(QStringLiteral("ispring"));
  springEnterOnSupportButton(m_, spring->text().toStdString());
  return true;
}

const QStringList& MainWindow::profilesMenuControls() {
  static const QStringList names = {
      // text fields
      "ifyk", "il", "ibly", "iblz", "ispring", "iproj", "iident",
      // buttons
      "cbuttbucklingy", "cbuttbucklingz", "cbuttsupport", "cbuttlateral", "cp",
      "CmdResult", "cmd_modresult", "cmdpic", "Picture",
      // support-case buttons
      "cbutt0", "cbutt1", "cbutt2", "cbutt3", "cbutt4", "cbutt5",
      // check boxes
      "ch_vipp", "CheckSLS",
      // frames
      "fr1", "fr2", "fr3", "fr5", "fr11", "fr14", "Frame1", "Frame2", "Frame4",
      "Frame5", "frLc", "columnframe",
      // labels
      "a_text", "ia", "ik", "zaa", "obeam", "obcy", "obcz", "Label1", "Label2",
      "Label5", "Label31", "Label33", "Label34", "Label55", "Label62", "Label63",
      // picture panes
      "pic11", "pic_loadlevel", "PicLoadY", "PicLoadZ", "PicMy", "PicMz",
      "Picture1", "Picture4",
      // section tab strip
      "ProfTab"};
  return names;
}

void MainWindow::installProfilesMenu() {
  content_->installEventFilter(this);
  for (const QString& name : profilesMenuControls()) {
    QWidget* w = findChild<QWidget*>(name);
    if (!w) continue;
    // The right button opens the Profiles menu instead of a field's own
    // context menu.
    w->setContextMenuPolicy(Qt::PreventContextMenu);
    w->installEventFilter(this);
  }
}

bool MainWindow::profilesMenuEvent(QWidget* watched, QEvent* e) {
  if (e->type() == QEvent::ContextMenu) return true;
  if (e->type() != QEvent::MouseButtonRelease) return false;
  auto* me = static_cast<QMouseEvent*>(e);
  if (me->button() != Qt::RightButton) return false;
  // A release that a child control ignored reaches its container: only
  // the control itself may open the menu, and controls without the menu
  // (lists, the modal check box, the section buttons) keep it closed.
  for (QWidget* w = watched->childAt(me->position().toPoint()); w && w != watched;
       w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
      return true;
  }
  const QPoint at = me->globalPosition().toPoint();
  emit profilesMenuRequested(at);
  profilesMenu_->popup(at);
  return true;
}

bool MainWindow::projectTextEvent(QWidget* field, QEvent* e) {
  const std::string name = field->objectName().toStdString();
  auto* edit = qobject_cast<QLineEdit*>(field);
  if (!edit || !isProjectTextField(name)) return false;
  if (e->type() == QEvent::FocusIn) {
    applyHere(this, enterProjectText(name));
  } else if (e->type() == QEvent::FocusOut) {
    if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
      applyHere(this, storeProjectText(m_, name, edit->text().toStdString()));
  } else if (isEnter(e)) {
    applyHere(this, storeProjectText(m_, name, edit->text().toStdString()));
    if (QWidget* next = findControl(this, nextProjectTextField(name)))
      next->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  if (qobject_cast<QComboBox*>(w) && isEnter(e)) return true;
  if (w->objectName() == QLatin1String("ispring") &&
      (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)) {
    // The captions of the spring restraint go with its field.
    for (const char* name : {"Label62", "Label63"})
      findControl(this, name)->setVisible(e->type() == QEvent::ShowToParent);
  }
  if (projectTextEvent(w, e)) return true;
  if (supportButtonEvent(w, e)) return true;
  if (diagramPaneEvent(w, e)) return true;
  if (resultPaneEvent(w, e)) return true;
  if (w == content_ || profilesMenuControls().contains(w->objectName()))
    return profilesMenuEvent(w, e);
  return false;
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // A changed project is saved or discarded first (the plain rule ends the
  // program unasked and loses it); Cancel, or a save that failed, keeps
  // the program running with everything as it was.
  if (!fileMenu_->commands().releaseProject()) {
    e->ignore();
    return;
  }
  // Then at once: every other window goes with it and none of their own
  // closing handlers runs (a Loading window that refuses a faulty load
  // would otherwise cancel the quit and leave the program running).
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->hide();
  e->accept();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Refilled from the model when the user comes back from another window
    // of the program, which may have changed it.
    if (activation_->takeRefill()) refreshFromModel();
  }
  return QMainWindow::event(e);
}

}  // namespace membrix::app
