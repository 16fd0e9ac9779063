// The controls of the main window and their layout: the "Input" frame at
// the upper left (project, section, material, member, supports, column
// data, lateral-torsional buckling, end supports), the diagram frames of
// both axes beside it, and below them the results and the calculation data.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "main_window.h"

#include "elided_label.h"
#include "file_menu.h"
#include "form_widgets.h"
#include "main/main_menus.h"
#include "main/main_update.h"
#include "picture_pane.h"
#include "pictures.h"
#include "result_pane_area.h"
#include "run/section_dispatch.h"

namespace membrix::app {

namespace {

constexpr int kMargin = 4;
constexpr int kSpacing = 3;
const QSize kSupportPicture(40, 22);
const QSize kBucklingPicture(30, 36);
const QSize kSectionPicture(22, 22);
// The widest designation the Input frame shows whole.
constexpr const char* kDesignationRoom = "UB 1016x305x487";

template <class T>
T* named(T* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QGroupBox* frame(const char* name, const QString& title) {
  return named(new QGroupBox(title), name);
}

QLabel* label(const char* name, const QString& text) {
  return named(new QLabel(text), name);
}

// A unit or other caption that the program never writes.
QLabel* caption(const QString& text) { return new QLabel(text); }

QLineEdit* field(const char* name, int chars) {
  auto* e = named(new QLineEdit, name);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
  return e;
}

QComboBox* list(const char* name) {
  auto* c = named(new QComboBox, name);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return c;
}

QPushButton* button(const char* name, const QString& text) {
  auto* b = named(new QPushButton(text), name);
  b->setAutoDefault(false);
  return b;
}

// A button as wide as its caption, not the style's usual minimum.
QPushButton* smallButton(const char* name, const QString& text) {
  auto* b = button(name, text);
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(text) + 24);
  return b;
}

// A label the program writes, as wide as the widest text it may show, so
// that a longer text does not widen the Input frame.
QLabel* labelFor(const char* name, const QString& text, const QString& widest) {
  auto* l = label(name, text);
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest));
  return l;
}

// A picture pane that the member sketch or a diagram draws on: it grows
// with the window and has a single-line border.
PicturePane* picturePane(const char* name, QSize minimum) {
  auto* p = new PicturePane(QString::fromLatin1(name), minimum);
  p->setBorderStyle(1);
  p->setMinimumSize(minimum);
  p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return p;
}

// A container pane without a border.
QWidget* container(const char* name) { return named(new QWidget, name); }

template <class L>
L* tight(L* layout, int margin = kMargin) {
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(kSpacing);
  return layout;
}

// Keeps its place in the layout while hidden, so that the frame does not
// jump when the program shows or hides it.
void keepPlace(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

// A family's caption as a tool tip, and whether it can be chosen yet.
QString familyTip(const char* button) {
  const SectionFamilyChoice* f = findSectionFamily(button);
  if (!f) return {};
  QString tip = QString::fromStdString(sectionFamilyName(*f));
  if (!sectionFamilyAvailable(f->code)) tip += QStringLiteral(" (not available yet)");
  return tip;
}

QWidget* sectionPage(const SectionTab& tab) {
  auto* page = new QWidget;
  auto* grid = tight(new QGridLayout(page), 3);
  int r = 0;
  for (const auto& row : tab.rows) {
    int c = 0;
    for (const char* name : row) {
      auto* pb = new PictureButton(QString::fromLatin1(name),
                                   QString::fromStdString(tabButtonPicture(name)),
                                   kSectionPicture);
      pb->setToolTip(familyTip(name));
      grid->addWidget(pb, r, c++);
    }
    ++r;
  }
  grid->setColumnStretch(8, 1);
  grid->setRowStretch(r, 1);
  return page;
}

QTabWidget* sectionTabs() {
  auto* tabs = named(new QTabWidget, "ProfTab");
  tabs->setDocumentMode(false);
  // Every tab shows whole, at every window size and whichever frames the
  // family hides: the strip asks for the width of all its tabs and never
  // hides one behind scroll arrows (where a click would open another
  // family).
  tabs->setUsesScrollButtons(false);
  tabs->setElideMode(Qt::ElideNone);
  for (const SectionTab& tab : membrix::sectionTabs())
    tabs->addTab(sectionPage(tab), QString::fromLatin1(tab.caption));
  tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return tabs;
}

QGroupBox* materialFrame() {
  auto* f = frame("fr11", QStringLiteral("Material"));
  auto* g = tight(new QGridLayout(f));
  auto* grades = list("cbofyk");
  grades->setMinimumContentsLength(16);
  g->addWidget(grades, 0, 0, 1, 4);
  g->addWidget(label("Label5", QStringLiteral("fy =")), 1, 0, Qt::AlignRight);
  g->addWidget(field("ifyk", 5), 1, 1);
  g->addWidget(caption(QStringLiteral("MPa")), 1, 2);
  g->setColumnStretch(3, 1);
  return f;
}

QGroupBox* memberFrame() {
  auto* f = frame("Frame4", QStringLiteral("Member data (m)"));
  auto* v = tight(new QVBoxLayout(f));
  // The length field lies in the member sketch, which moves it into the gap
  // of its dimension line.
  auto* member = picturePane("pic11", QSize(180, 84));
  field("il", 7)->setParent(member);
  v->addWidget(member, 1);
  return f;
}

QGroupBox* supportFrame() {
  auto* f = frame("fr14", QStringLiteral("Support"));
  auto* g = tight(new QGridLayout(f));
  auto* cases = container("Picture4");
  auto* cg = tight(new QGridLayout(cases), 0);
  auto* group = new QButtonGroup(f);
  group->setExclusive(true);
  for (int i = 0; i <= 5; ++i) {
    const QString n = QStringLiteral("cbutt%1").arg(i);
    auto* b = new PictureButton(n, QStringLiteral("support%1").arg(i), kSupportPicture);
    b->setCheckable(true);
    group->addButton(b, i);
    cg->addWidget(b, i / 3, i % 3);
  }
  g->addWidget(cases, 0, 0, 1, 3);
  auto* info = new PictureButton(QStringLiteral("Picture"), QStringLiteral("info"), QSize(20, 20));
  info->setToolTip(QStringLiteral("Support cases"));
  g->addWidget(info, 0, 3, Qt::AlignTop | Qt::AlignRight);

  auto* springLabel = label("Label62", QStringLiteral("Spring restraint (%):"));
  auto* spring = field("ispring", 3);
  auto* springNote = label("Label63", QStringLiteral("0% Free, 100% Fix "));
  g->addWidget(springLabel, 1, 0, 1, 2);
  g->addWidget(spring, 1, 2);
  g->addWidget(springNote, 2, 0, 1, 4);
  for (QWidget* w : {static_cast<QWidget*>(springLabel), static_cast<QWidget*>(spring),
                     static_cast<QWidget*>(springNote)}) {
    keepPlace(w);
    w->hide();  // shown for the spring supports only
  }
  g->setColumnStretch(3, 1);
  return f;
}

QGroupBox* columnFrame() {
  auto* f = frame("columnframe", QStringLiteral("Column data"));
  auto* g = tight(new QGridLayout(f));
  g->addWidget(label("Label33", QStringLiteral("Y-axis")), 0, 1, Qt::AlignHCenter);
  g->addWidget(label("Label34", QStringLiteral("Z-axis")), 0, 2, Qt::AlignHCenter);
  auto* factorLabel = label("Label31", QStringLiteral("Buckling length factor:"));
  factorLabel->setWordWrap(true);
  factorLabel->setMaximumWidth(factorLabel->fontMetrics().horizontalAdvance(
                                   QStringLiteral("length factor:")) + 4);
  g->addWidget(factorLabel, 1, 0);
  auto* ibly = field("ibly", 5);
  ibly->setToolTip(QStringLiteral("U-axis for L-profiles"));
  auto* iblz = field("iblz", 5);
  iblz->setToolTip(QStringLiteral("V-axis for L-profiles"));
  g->addWidget(ibly, 1, 1);
  g->addWidget(iblz, 1, 2);

  auto* pictures = container("Picture1");
  auto* pg = tight(new QHBoxLayout(pictures), 0);
  pg->addWidget(new PictureButton(QStringLiteral("cbuttbucklingy"), QStringLiteral("bucklingy2"),
                                  kBucklingPicture));
  pg->addWidget(new PictureButton(QStringLiteral("cbuttbucklingz"), QStringLiteral("bucklingy2"),
                                  kBucklingPicture));
  g->addWidget(pictures, 2, 1, 1, 2, Qt::AlignHCenter);

  auto* curveLabel = label("Label55", QStringLiteral("Buckling curve:"));
  curveLabel->setWordWrap(true);
  curveLabel->setMaximumWidth(factorLabel->maximumWidth());
  g->addWidget(curveLabel, 3, 0);
  for (const char* name : {"cbobcy", "cbobcz"}) {
    // As wide as its longest entry "Auto" before the program fills it.
    auto* curves = list(name);
    curves->setMinimumContentsLength(4);
    g->addWidget(curves, 3, name[5] == 'y' ? 1 : 2);
  }
  g->addWidget(caption(QStringLiteral("Curve used:")), 4, 0);
  for (const char* name : {"obcy", "obcz"}) {
    auto* used = labelFor(name, QString(), QStringLiteral("a0"));
    used->setAlignment(Qt::AlignHCenter);
    g->addWidget(used, 4, name[3] == 'y' ? 1 : 2, Qt::AlignHCenter);
  }
  g->setColumnStretch(0, 1);
  return f;
}

// The program shows and hides the check box, the input and the load
// level's picture and text by family and tick: each keeps its place, so
// that the frame keeps its width.
QGroupBox* lateralFrame() {
  auto* f = frame("Frame1", QStringLiteral("Lateral Torsional Buckling"));
  auto* h = tight(new QHBoxLayout(f));
  auto* tick = named(new QCheckBox(QStringLiteral("Lat tors buckl")), "ch_vipp");
  keepPlace(tick);
  h->addWidget(tick);
  auto* input = container("pic_vipp");
  keepPlace(input);
  auto* ig = tight(new QGridLayout(input), 0);
  ig->addWidget(smallButton("cbuttlateral", QStringLiteral("Input")), 0, 0);
  auto* level = new PictureLabel(QStringLiteral("pic_loadlevel"));
  level->setFixedSize(30, 30);
  keepPlace(level);
  ig->addWidget(level, 0, 1);
  ig->addWidget(labelFor("ik", QString(), QStringLiteral("k = 00.00")), 0, 2);
  // Za on a line of its own under the input: beside k it made the frame,
  // and with it the Input frame, the widest of the column.
  auto* za = labelFor("zaa", QString(), QStringLiteral("Za = 000 mm"));
  keepPlace(za);
  ig->addWidget(za, 1, 0, 1, 3);
  ig->setColumnStretch(3, 1);
  h->addWidget(input, 1);
  return f;
}

QGroupBox* endSupportFrame() {
  auto* f = frame("Frame2", QStringLiteral("End supports"));
  auto* h = tight(new QHBoxLayout(f));
  h->addWidget(smallButton("cbuttsupport", QStringLiteral("Input")));
  h->addWidget(labelFor("a_text", QStringLiteral(" "), QStringLiteral("Web stiffener")));
  h->addWidget(labelFor("ia", QStringLiteral(" "), QStringLiteral("c/c=00000 mm")));
  h->addStretch(1);
  return f;
}

QGroupBox* inputFrame() {
  auto* f = frame("fr1", QStringLiteral("Input"));
  auto* v = tight(new QVBoxLayout(f));

  auto* project = new QGridLayout;
  project->setSpacing(kSpacing);
  project->addWidget(label("Label1", QStringLiteral("Project name:")), 0, 0);
  project->addWidget(form::anyLength(named(new QLineEdit, "iproj")), 0, 1);
  project->addWidget(label("Label2", QStringLiteral("Identification:")), 1, 0);
  project->addWidget(form::anyLength(named(new QLineEdit, "iident")), 1, 1);
  project->setColumnStretch(1, 1);
  v->addLayout(project);

  auto* sectionRow = new QHBoxLayout;
  sectionRow->addWidget(sectionTabs(), 1);
  auto* current = new QVBoxLayout;
  current->setSpacing(2);
  auto* pic = new PictureButton(QStringLiteral("cmdpic"), QStringLiteral("pic_hea"), QSize(48, 48));
  pic->setToolTip(QStringLiteral("Section window"));
  current->addWidget(pic, 0, Qt::AlignHCenter);
  // The designation, cut where a long one would widen the frame; its
  // tool tip holds the whole of it.
  auto* beam = new ElidedLabel(QStringLiteral("obeam"), QString::fromLatin1(kDesignationRoom));
  beam->setAlignment(Qt::AlignHCenter);
  QFont bold = beam->font();
  bold.setBold(true);
  beam->setFont(bold);
  current->addWidget(beam);
  current->addStretch(1);
  sectionRow->addLayout(current);
  v->addLayout(sectionRow);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(materialFrame());
  left->addWidget(memberFrame(), 1);
  left->addWidget(supportFrame());
  auto* right = new QVBoxLayout;
  QGroupBox* const frames[] = {columnFrame(), lateralFrame(), endSupportFrame()};
  // The column keeps one width, the widest frame's, also while the column
  // data is hidden (it changed by some 15 pixels from one project to the
  // next).
  int widest = 0;
  for (QGroupBox* frame : frames) {
    frame->ensurePolished();
    widest = std::max(widest, frame->sizeHint().width());
  }
  for (QGroupBox* frame : frames) {
    frame->setMinimumWidth(widest);
    right->addWidget(frame);
  }
  right->addStretch(1);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  v->addLayout(columns, 1);

  // Kept from the decimal-separator test of the start-up; never shown.
  auto* test = label("test", QString());
  test->hide();
  v->addWidget(test);
  f->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return f;
}

QGroupBox* diagramFrame(const char* name, const QString& title, const char* loadPane,
                        const char* momentPane) {
  auto* f = frame(name, title);
  // The title may lose its trailing blanks on a narrow screen; the panes
  // keep their room.
  f->setMinimumWidth(220);
  auto* v = tight(new QVBoxLayout(f));
  // The diagrams show and hide their panes; a hidden pane keeps its place.
  auto* load = picturePane(loadPane, QSize(160, 120));
  auto* moment = picturePane(momentPane, QSize(160, 90));
  keepPlace(load);
  keepPlace(moment);
  v->addWidget(load, 55);
  v->addWidget(moment, 40);
  return f;
}

// The results frame: the result pane, in a frame of its own that scrolls
// it where its text needs more than the 12 lines on show, and the More
// Results button at the right end of the caption row.
//
// The button stands beside the caption, not in the lower right corner of
// the result pane, where the first layout had it: there it covered
// the pane's last two lines, which the long rows of a member under N + My
// + Mz continue on, and the ratio column ran into it.
class ResultsFrame final : public QGroupBox {
 public:
  ResultsFrame() : QGroupBox(QStringLiteral("Results ")) {
    setObjectName(QStringLiteral("fr4"));
    button_ = button("CmdResult", QStringLiteral("More Results"));
    button_->setParent(this);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QGroupBox::resizeEvent(e);
    // On the caption row, its right edge over the pane's, its foot short
    // of the pane (which begins a margin below the row).
    const QSize hint = button_->sizeHint();
    const int height = std::min(hint.height(), contentsRect().top() + kMargin - 2);
    const int right = contentsRect().right() - kMargin + 1;
    button_->setGeometry(right - hint.width(), 0, hint.width(), height);
  }

 private:
  QPushButton* button_;
};

QGroupBox* resultsFrame() {
  auto* f = new ResultsFrame;
  auto* v = tight(new QVBoxLayout(f));
  // The engine draws the result text into it, and the pane keeps it.
  auto* result = new PicturePane(QStringLiteral("pic_result"), QSize(300, 150));
  auto* area = new ResultPaneArea(result);
  area->setMinimumSize(300, 150);
  area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* g = tight(new QGridLayout(result));
  // The error of a run that failed stands at the top of the pane, which
  // that run empties: shown or not, it takes no room of the window's
  // (above the pane it made the window taller than the screen's room).
  auto* error = label("txtError", QString());
  error->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
  error->setWordWrap(true);
  error->setContentsMargins(4, 2, 4, 2);
  error->hide();
  g->addWidget(error, 0, 0, Qt::AlignTop);
  g->setRowStretch(1, 1);
  v->addWidget(area, 1);
  return f;
}

QGroupBox* calculationFrame() {
  auto* f = frame("fr5", QStringLiteral("Calculation data"));
  auto* v = tight(new QVBoxLayout(f));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("btnVortex", QStringLiteral("Vortex shedding")));
  buttons->addWidget(button("cp", QStringLiteral("Calc points")));
  v->addLayout(buttons);

  auto* modal = frame("Frame5", QStringLiteral("Modal Analysis"));
  auto* mh = tight(new QHBoxLayout(modal));
  auto* check = named(new QCheckBox(QStringLiteral("Modal Analysis ")), "ch_modal");
  check->setToolTip(
      QStringLiteral("If checked then modal analysis results are included in printout "));
  mh->addWidget(check);
  auto* shapes = button("cmd_modresult", QStringLiteral("Modeshape 1-3"));
  keepPlace(shapes);
  shapes->hide();
  mh->addWidget(shapes);
  v->addWidget(modal);

  auto* lc = frame("frLc", QStringLiteral("Load Combinations (LC)"));
  auto* lv = tight(new QVBoxLayout(lc));
  lv->addWidget(list("CboLoadComb"));
  lv->addWidget(named(new QCheckBox(QStringLiteral("Incl Deflection control (SLS)")),
                      "CheckSLS"));
  keepPlace(lc);
  v->addWidget(lc);
  v->addStretch(1);
  f->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return f;
}

}  // namespace

QAction* MainWindow::addMenuEntry(QWidget* menu, const MenuEntry& e) {
  const QString caption = QString::fromStdString(e.caption);
  const QString name = QString::fromStdString(e.name);
  auto* bar = qobject_cast<QMenuBar*>(menu);
  auto* list = qobject_cast<QMenu*>(menu);
  if (e.isSeparator()) {
    QAction* a = list->addSeparator();
    a->setObjectName(name);
    return a;
  }
  if (!e.items.empty()) {
    QMenu* sub = bar ? bar->addMenu(caption) : list->addMenu(caption);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name + QStringLiteral("_menu"));
    for (const MenuEntry& item : e.items) addMenuEntry(sub, item);
    if (e.name == "mnustiff") profilesMenu_ = sub;
    return sub->menuAction();
  }
  QAction* a = bar ? bar->addAction(caption) : list->addAction(caption);
  a->setObjectName(name);
  const std::string command = e.name;
  connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
  return a;
}

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  // The File menu (project commands, recent files, Exit) comes first; its
  // print items stand before the recent files.
  fileMenu_ = new FileMenu(this, m_, ui_);
  fileMenu_->setRefresh([this] { refreshFromModel(); });
  QMenu* file = fileMenu_->menu();
  for (const MenuEntry& e : filePrintItems()) {
    QAction* a = addMenuEntry(file, e);
    file->removeAction(a);
    file->insertAction(fileMenu_->recentSeparator(), a);
  }
  for (const MenuEntry& e : menuBarAfterFile()) addMenuEntry(bar, e);
}

void MainWindow::buildWindow() {
  content_ = new QWidget;
  auto* v = tight(new QVBoxLayout(content_));

  auto* top = new QHBoxLayout;
  top->setSpacing(kSpacing);
  top->addWidget(inputFrame());
  top->addWidget(diagramFrame("fr2", QStringLiteral("Loading/Moment/Shear/Deflection - Z-axis  "),
                              "PicLoadZ", "PicMy"),
                 1);
  top->addWidget(diagramFrame("fr3", QStringLiteral("Loading/Moment/Shear/Deflection - Y-axis  "),
                              "PicLoadY", "PicMz"),
                 1);
  // A larger window gives the diagrams and the results more room; the
  // input frame keeps its width.
  v->addLayout(top, 3);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(kSpacing);
  bottom->addWidget(resultsFrame(), 1);
  bottom->addWidget(calculationFrame());
  v->addLayout(bottom, 2);

  // At the design size and larger everything fits and nothing scrolls; on
  // a smaller screen the engineer scrolls to the results and the
  // calculation data.
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content_);
  setCentralWidget(scroll);
}

}  // namespace membrix::app
