/*
 * Shows the vortex-shedding check: wind input, support case and results at the left, an
 * explanation picture and a data grid at the right. The input controls are connected to the model
 * by object name, and refill() brings the model's state back into the labels and the grid. The
 * constructor must build first, since connecting and refilling both use the widgets, and refilling
 * also uses grid_. Choices of support and terrain go directly to functions that take the model.
 */
#include "vortex_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "input/vortex_window.h"
#include "member_input_window.h"
#include "pictures.h"
#include "result_grid.h"

namespace membrix::app {

namespace {

const QSize kSupportPicture(68, 26);
// Four pixels more than the picture in each direction, which leaves two on every side. The width
// also sets that of the grid below.
const QSize kExplanation(404, 272);  // the 400 x 268 picture in its frame

// The frames' captions in blue.
QGroupBox* frame(const char* name, const QString& title) {
  auto* f = groupBox(name, title);
  f->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; }"));
  return f;
}

}  // namespace

VortexWindow::VortexWindow(Model& m, QWidget* owner)
    : InputWindow(kVortexWindow, QString::fromLatin1(kVortexCaption), m, owner) {
  build();
  connectControls();
  // The frames' style sheet restyles the labels when they are polished: the
  // verdict's colour goes on after that.
  ensurePolished();
  refill();
}

QWidget* VortexWindow::buildInput() {
  auto* f = frame("frInput", QStringLiteral("Input"));
  auto* g = new QGridLayout(f);
  g->addWidget(new QLabel(QStringLiteral("Wind speed vb (10min, 10 m) =")), 0, 0);
  g->addWidget(numberField("ivb", 4), 0, 1);
  g->addWidget(new QLabel(QStringLiteral("m/s")), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Height z =")), 1, 0);
  g->addWidget(numberField("iz", 4), 1, 1);
  g->addWidget(new QLabel(QStringLiteral("m")), 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Terrain category  =")), 2, 0);
  // The same constant names the list here, finds it in connectControls() and identifies it in
  // eventFilter().
  auto* terrain = named(new QComboBox, kTerrainList);
  terrain->setMinimumContentsLength(3);
  g->addWidget(terrain, 2, 1);
  auto* info = new PictureButton(QStringLiteral("Command1"), QStringLiteral("information"),
                                 QSize(18, 18));
  info->setToolTip(QString::fromLatin1(kTerrainInfoCaption));
  g->addWidget(info, 2, 2, Qt::AlignLeft);
  g->setColumnStretch(3, 1);
  return f;
}

QWidget* VortexWindow::buildSupport() {
  auto* f = frame("frSupport", QStringLiteral("Support"));
  auto* h = new QHBoxLayout(f);
  for (int n = 0; n < kVortexSupportCases; ++n) {
    const std::string name = "btnVortex" + std::to_string(n);
    PictureButton* b = pictureButton(name.c_str(), kSupportPicture, true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Only the last support case has a text under its picture. The test follows the constant, so a
    // case added at the end would take over this text.
    if (n == kVortexSupportCases - 1) b->setText(QStringLiteral(" Tubular Truss "));
    // The button with the text is taller than the others; top alignment keeps all the pictures in
    // one line.
    h->addWidget(b, 0, Qt::AlignTop);
  }
  h->addStretch(1);
  return f;
}

QWidget* VortexWindow::buildResults() {
  auto* f = frame("frResults", QStringLiteral("Results"));
  // On the highlight-text colour (white in the usual scheme), labels and all.
  QPalette pal = f->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
  f->setPalette(pal);
  // A child widget normally lets its parent's background show through, so the palette colour set
  // above needs this to be painted.
  f->setAutoFillBackground(true);
  auto* g = new QGridLayout(f);
  const std::pair<const char*, const char*> rows[] = {
      {"Wind speed Vm =", "lblvm"},
      {"Critical Wind speed Vcrit =", "lblvcrit"},
      {"Control eq E.1: Vcrit >= 1.25Vm", "lblOK"},
      {"Natural Frequency =", "lblfreq"},
  };
  int r = 0;
  for (const auto& [caption, name] : rows) {
    g->addWidget(new QLabel(QString::fromLatin1(caption)), r, 0);
    QLabel* value = textLabel(name, QString());
    // Reserves the width of a typical value with its unit, so the column does not shift as results
    // change.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000.0 m/s")));
    g->addWidget(value, r++, 1);
  }
  // The lookup within f works because adding the label to f's grid made it a child of f. It must
  // come after the loop.
  QLabel* verdict = f->findChild<QLabel*>(QStringLiteral("lblOK"));
  QFont bold(QStringLiteral("Arial"), 9);
  bold.setBold(true);
  verdict->setFont(bold);
  g->setColumnStretch(2, 1);
  return f;
}

QWidget* VortexWindow::buildData() {
  auto* column = new QWidget;
  auto* v = new QVBoxLayout(column);
  v->setContentsMargins(0, 0, 0, 0);
  auto* explanation = new PictureLabel(QStringLiteral("pic1"));
  explanation->setProperty("pictureName", QStringLiteral("frmVortex.pic1"));
  explanation->setFixedSize(kExplanation);
  v->addWidget(explanation);
  grid_ = new QTableWidget;
  grid_->setObjectName(QString::fromLatin1(kVortexGrid));
  setUpResultGrid(grid_, VortexGrid::kRows, VortexGrid::kColumns);
  // No scroll bars: the mouse wheel scrolls the grid.
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setFixedWidth(kExplanation.width());
  // Room for at least eight rows, the header and 4 pixels more. With rows of 20 and a header of 24
  // that gives 8 * 20 + 24 + 4 = 188. It is read after setUpResultGrid(), so a row height set
  // there counts.
  grid_->setMinimumHeight(8 * grid_->verticalHeader()->defaultSectionSize() +
                          grid_->horizontalHeader()->sizeHint().height() + 4);
  v->addWidget(grid_, 1);
  return column;
}

void VortexWindow::build() {
  auto* layout = new QGridLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(buildInput());
  left->addWidget(buildSupport());
  left->addWidget(buildResults());
  left->addStretch(1);
  layout->addLayout(left, 0, 0);
  layout->addWidget(buildData(), 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pushButton("Command2", QStringLiteral("OK")));
  layout->addLayout(buttons, 1, 0, 1, 2);
  // The window takes the size its layout asks for and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void VortexWindow::connectControls() {
  bindFields(vortexForm());
  // Support cases count from 0, matching the names given in buildSupport(): btnVortex0 passes 0.
  for (int16_t n = 0; n < kVortexSupportCases; ++n) {
    auto* b = findChild<QAbstractButton*>(QStringLiteral("btnVortex%1").arg(n));
    connect(b, &QAbstractButton::clicked, this, [this, n] { chooseVortexSupport(m_, n); });
  }
  auto* terrain = findChild<QComboBox*>(QString::fromLatin1(kTerrainList));
  // Emitted for a choice by the user and not when code sets the entry, so a refill does not choose
  // a terrain category again.
  connect(terrain, &QComboBox::activated, this,
          [this](int position) { chooseTerrainCategory(m_, position); });
  terrain->installEventFilter(this);
  connect(findChild<QAbstractButton*>(QStringLiteral("Command1")), &QAbstractButton::clicked,
          this, [this] { showTerrainInfo(m_); });
  connect(findChild<QAbstractButton*>(QStringLiteral("Command2")), &QAbstractButton::clicked,
          this, &QWidget::close);
}

// Serves both the first filling, at the end of the constructor, and later refills through the
// RefillableWindow interface, so it must be fit to run repeatedly.
void VortexWindow::refill() {
  applyHere(loadVortex(m_));
  fillGrid();
}

void VortexWindow::fillGrid() {
  // The columns share the width inside the grid's border. At 404 pixels with a border of 1 on each
  // side, 402 are divided by kColumnShares. The width was fixed in buildData(), so it is right
  // even before the window is shown.
  const int width = grid_->width() - 2 * grid_->frameWidth();
  fillResultGrid(grid_, vortexGrid(m_), gridColumnWidths(VortexGrid::kColumnShares, width));
}

QString VortexWindow::cellText(int row, int column) const {
  return resultGridText(grid_, row, column);
}

// Enter is consumed here, so neither the list nor the base class sees it. Other keys go on, which
// keeps the arrow keys working in the list.
bool VortexWindow::eventFilter(QObject* watched, QEvent* e) {
  // Enter in the terrain list goes on to the wind speed.
  if (watched->objectName() == QLatin1String(kTerrainList) && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusControl(kTerrainListNext);
      return true;
    }
  }
  return InputWindow::eventFilter(watched, e);
}

}  // namespace membrix::app
