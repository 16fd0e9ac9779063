#include "loading_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "field_binder.h"
#include "combination_widgets.h"
#include "form_widgets.h"
#include "input/loading_form.h"
#include "model/model.h"
#include "qt_ui.h"

namespace membrix::app {

using namespace form;

namespace {

// One column of a group of load rows: a text field or a button per row,
// under a header (a named header is written by the program).
struct Column {
  const char* name;
  bool isField;
  const char* widest;  // the widest text of the column
  const char* headerName;
  const char* header;
};

int rowHeight() { return QLineEdit().sizeHint().height(); }

QWidget* cell(const Column& c, int row) {
  QWidget* w;
  if (c.isField)
    w = field(element(c.name, row), static_cast<int>(qstrlen(c.widest)));
  else
    w = smallButton(element(c.name, row), QString::fromLatin1(c.widest));
  w->setFixedHeight(rowHeight());
  return w;
}

// The rows of one load table: the columns, then the column of row check
// marks in its own frame (shown under "Basic loads" only).
QGridLayout* rowGrid(std::initializer_list<Column> columns, int rows, const char* checkFrame,
                     const char* checkName) {
  auto* g = tight(new QGridLayout, 0);
  int col = 0;
  for (const Column& c : columns) {
    QLabel* header = c.headerName ? label(QString::fromLatin1(c.headerName), QString::fromLatin1(c.header))
                                  : caption(QString::fromLatin1(c.header));
    g->addWidget(header, 0, col, Qt::AlignHCenter | Qt::AlignBottom);
    for (int r = 1; r <= rows; ++r) g->addWidget(cell(c, r), r, col);
    ++col;
  }
  auto* marks = named(new QWidget, QString::fromLatin1(checkFrame));
  auto* v = new QVBoxLayout(marks);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(g->verticalSpacing());
  for (int r = 1; r <= rows; ++r) {
    auto* box = checkBox(element(checkName, r), QString());
    box->setFixedHeight(rowHeight());
    v->addWidget(box);
  }
  keepPlace(marks);
  g->addWidget(marks, 1, col, rows, 1, Qt::AlignTop);
  g->setColumnStretch(col + 1, 1);
  return g;
}

QGroupBox* coordinateFrame(const char* absolute, const char* relative) {
  auto* f = new QGroupBox(QStringLiteral("Coordinate"));
  auto* v = tight(new QVBoxLayout(f));
  v->addWidget(option(QString::fromLatin1(absolute), QStringLiteral("Absolute (m)")));
  v->addWidget(option(QString::fromLatin1(relative), QStringLiteral("Relative (x/L)")));
  v->addStretch(1);
  return f;
}

QGroupBox* axialGroup() {
  auto* f = frame("fr_n", QStringLiteral("Axial Force "));
  auto* v = tight(new QVBoxLayout(f));
  v->addLayout(rowGrid({{"inn", true, "-0000.0", nullptr, "kN"},
                        {"inn_gq", false, "Q2", nullptr, "G/Q"}},
                       3, "frN", "ch_nn"));
  // Under axial loads that the section's checks leave out.
  auto* note = label(QStringLiteral("lblNNote"), QString());
  note->setWordWrap(true);
  note->hide();
  v->addWidget(note);
  return f;
}

QGroupBox* uniformGroup() {
  auto* f = new QGroupBox(QStringLiteral("q-load"));
  auto* v = tight(new QVBoxLayout(f));
  v->addWidget(checkBox("check_selfweight", QStringLiteral("Include Selfweight - z-dir")));
  v->addLayout(rowGrid({{"iq", true, "-0000.0", nullptr, "kN/m"},
                        {"iq_gq", false, "Q2", nullptr, "G/Q"},
                        {"iq_yz", false, "Mz", nullptr, "Dir"}},
                       4, "frq", "ch_q"));
  return f;
}

QGroupBox* trapezoidalGroup() {
  auto* f = new QGroupBox(QStringLiteral("Trapezoidal load"));
  auto* h = tight(new QHBoxLayout(f));
  auto* v = new QVBoxLayout;
  v->setSpacing(kSpacing);
  v->addWidget(caption(QStringLiteral(" (kN/m, m)")));
  v->addLayout(rowGrid({{"iqt1", true, "-0000.0", nullptr, "q1"},
                        {"iqt2", true, "-0000.0", nullptr, "q2"},
                        {"iqtx1", true, "000.000", "q1x", "x(m)"},
                        {"iqtx2", true, "000.000", "q2x", "x(m)"},
                        {"iqt_yz", false, "Mz", nullptr, "Dir"},
                        {"iqt_gq", false, "Q2", nullptr, "G/Q"}},
                       3, "frqt", "ch_qt"));
  h->addLayout(v);
  h->addWidget(coordinateFrame("qtxabsolute", "qtxrelative"), 0, Qt::AlignTop);
  return f;
}

QGroupBox* pointGroup() {
  auto* f = new QGroupBox(QStringLiteral("P/M-load"));
  auto* h = tight(new QHBoxLayout(f));
  h->addLayout(rowGrid({{"ipm_pm", false, "M", nullptr, "P/M"},
                        {"ipm", true, "-0000.0", nullptr, "kN/kNm"},
                        {"ipmx", true, "000.000", "px", "x(m)"},
                        {"ipm_yz", false, "Mz", nullptr, "Dir"},
                        {"ipm_gq", false, "Q2", nullptr, "G/Q"}},
                       8, "frPM", "ch_pm"));
  h->addWidget(coordinateFrame("pmxabsolute", "pmxrelative"), 0, Qt::AlignTop);
  return f;
}

QGroupBox* combinationGroup() {
  auto* f = new QGroupBox(QStringLiteral("Load Combinations (LC)"));
  auto* v = tight(new QVBoxLayout(f));
  v->addWidget(list("CboLoadComb"), 0, Qt::AlignLeft);
  v->addWidget(combinationTextList());
  return f;
}

FieldMove arrowMove(int key) {
  switch (key) {
    case Qt::Key_Down: return FieldMove::Down;
    case Qt::Key_Up: return FieldMove::Up;
    case Qt::Key_Left: return FieldMove::Left;
    default: return FieldMove::Right;
  }
}

bool isArrow(int key) {
  return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace

LoadingWindow::LoadingWindow(Model& model, QWidget* owner)
    : InputWindow(kLoadingWindow, QString::fromLatin1(kLoadingCaption), model, owner) {
  build();
  bindFields(loadingInputForm());
  connectControls();
  // Filled when created, as on every activation.
  applyHere(loadingDisplay(m_));
}

void LoadingWindow::build() {
  auto* grid = tight(new QGridLayout(this), 8);
  grid->setHorizontalSpacing(8);
  auto* left = new QVBoxLayout;
  left->setSpacing(kSpacing);
  left->addWidget(axialGroup());
  left->addWidget(uniformGroup());
  left->addWidget(trapezoidalGroup());
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->setSpacing(kSpacing);
  right->addWidget(pointGroup());
  right->addWidget(combinationGroup());
  right->addWidget(psiFrame());
  right->addStretch(1);
  auto* buttons = new QHBoxLayout;
  auto* remove = button("CmdRemove", QStringLiteral("Remove all checked loads"));
  keepPlace(remove);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  auto* ok = button("ok", QStringLiteral("OK"));
  ok->setMinimumWidth(80);
  buttons->addWidget(ok);
  right->addLayout(buttons);
  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);
}

void LoadingWindow::connectControls() {
  for (auto* b : findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    if (name == "ok") {
      connect(b, &QPushButton::clicked, this, [this] {
        if (!confirmLoading(m_)) return;
        confirmed_ = true;
        close();
      });
    } else if (!name.empty()) {
      connect(b, &QPushButton::clicked, this, [this, name] { pressLoadingButton(m_, name); });
    }
  }
  connect(findChild<QAbstractButton*>(QStringLiteral("Command3")), &QAbstractButton::clicked, this,
          [this] { pressLoadingButton(m_, "Command3"); });
  for (auto* box : findChildren<QCheckBox*>()) {
    const std::string name = box->objectName().toStdString();
    connect(box, &QCheckBox::clicked, this, [this, name](bool on) { checkLoadingBox(m_, name, on); });
  }
  for (auto* o : findChildren<QRadioButton*>()) {
    const std::string name = o->objectName().toStdString();
    connect(o, &QRadioButton::clicked, this, [this, name] { chooseLoadingCoordinates(m_, name); });
  }
  connect(findChild<QComboBox*>(QStringLiteral("CboLoadComb")), &QComboBox::activated, this,
          [this](int i) { chooseLoadingCombinationRule(m_, i); });
  connect(findChild<QComboBox*>(QStringLiteral("Cbo_Q1_Psi1")), &QComboBox::activated, this,
          [this](int i) { chooseLoadingPsi(m_, 1, i); });
  connect(findChild<QComboBox*>(QStringLiteral("Cbo_Q2_Psi2")), &QComboBox::activated, this,
          [this](int i) { chooseLoadingPsi(m_, 2, i); });
  // The arrow keys move between the fields (installed after the binder, so
  // that they are seen first).
  for (const auto& f : loadingInputForm().fields)
    findControl(this, f.control)->installEventFilter(this);
}

bool LoadingWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return InputWindow::eventFilter(watched, e);
  const int key = static_cast<QKeyEvent*>(e)->key();
  if (!isArrow(key)) return false;
  const std::string target =
      loadingMove(watched->objectName().toStdString(), arrowMove(key),
                  [this](const std::string& c) { return controlShown(c); });
  focusControl(target);
  return true;
}

void LoadingWindow::closeEvent(QCloseEvent* e) {
  // Closing checks the loads as "OK" does; a refused trapezoidal load keeps
  // the window open, so that it is not left out unseen. The program's
  // closing applies nothing.
  if (!confirmed_ && !closingByProgram() && !confirmLoading(m_)) {
    e->ignore();
    return;
  }
  confirmed_ = false;
  InputWindow::closeEvent(e);
}

void LoadingWindow::activated() { activateLoading(m_); }

}  // namespace membrix::app
