/*
 * Builds the lateral torsional buckling window: a column of settings and results with a fixed
 * width, and two explanation panes to the right of it. User actions call functions that take the
 * model, while showing and hiding panes yields a result that applyHere() puts into effect on this
 * window. The constructor builds, connects, hides the panes and only then places the window, since
 * its position depends on its width without panes. Widgets are found by object name, so the names
 * in the build functions and in connectControls() must agree.
 */
#include "vipping_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "field_binder.h"
#include "input/vipping_input.h"
#include "pictures.h"

namespace membrix::app {

namespace {

const QSize kLengthPicture(96, 45);
const QSize kLevelPicture(54, 54);
const QSize kPanePicture(320, 230);

// A note that wraps within the width of its frame.
QLabel* note(const char* name) {
  auto* l = textLabel(name, QString());
  l->setWordWrap(true);
  return l;
}

}  // namespace

VippingWindow::VippingWindow(Model& m, QWidget* owner)
    : MemberInputWindow(kVippingWindow, QString::fromLatin1(kVippingCaption), m,
                  owner) {
  build();
  connectControls();
  // Has to come before the placement below: a layout leaves hidden widgets out of its size hint,
  // so with the panes still showing the window would be taken as wider and put too far left.
  applyHere(hideVippingPanes());
  // Its right edge at the right edge of the main window's input frame.
  placeAt((owner ? owner->x() : 0) + ownerInputFrameWidth() - sizeHint().width());
}

// The digit in each name is the number connectControls() passes to chooseVippingCurve(): Curve2
// gives 2 and Curve3 gives 3.
QWidget* VippingWindow::buildCurves() {
  auto* f = groupBox("frLateralCase",
                     QStringLiteral("Lateral torsional buckling curves (ref ch 6.3.2.2/6.3.2.3)"));
  f->setToolTip(QStringLiteral(" Valid for Double Symmetric Profiles "));
  auto* v = new QVBoxLayout(f);
  auto* general = option("Curve2", QStringLiteral("General Case (conservative, ch 6.3.2.2)"));
  general->setToolTip(QStringLiteral(" Deeper slender beams "));
  v->addWidget(general);
  v->addWidget(option("Curve3", QStringLiteral("Rolled or welded I-sections (ch 6.3.2.3)")));
  return f;
}

QWidget* VippingWindow::buildLength() {
  auto* f = groupBox("Frame2", QStringLiteral("Lateral torsional buckling length"));
  auto* g = new QGridLayout(f);
  auto* cases = new QHBoxLayout;
  for (const char* name : {"latbuckl1", "latbuckl2", "latbuckl3", "latbuckl4"})
    cases->addWidget(pictureButton(name, kLengthPicture, true));
  cases->addStretch(1);
  g->addLayout(cases, 0, 0);
  g->addWidget(viewButton("Command2"), 0, 1, Qt::AlignRight | Qt::AlignVCenter);
  // The note starts empty and gets a row of its own across both columns, so a long text wraps
  // under the pictures and the view button.
  g->addWidget(note("Label0"), 1, 0, 1, 2);
  return f;
}

QWidget* VippingWindow::buildRestraints() {
  auto* f = groupBox("Frame3", QStringLiteral("Lateral restraint points along compression flange"));
  auto* h = new QHBoxLayout(f);
  auto* list = named(new QComboBox, "cbo");
  // The list has no entries yet. This reserves room for three characters, so that it already has a
  // usable width when build() measures the column.
  list->setMinimumContentsLength(3);
  h->addWidget(list);
  h->addStretch(1);
  h->addWidget(viewButton("Command1"));
  return f;
}

QWidget* VippingWindow::buildLoadLevel() {
  auto* f = groupBox("Frame_loadlevel", QStringLiteral("Loadlevel"));
  keepPlace(f);
  auto* g = new QGridLayout(f);
  auto* levels = new QHBoxLayout;
  for (const char* name : {"loadl1", "loadl2", "loadl3", "loadl4"})
    levels->addWidget(pictureButton(name, kLevelPicture, true));
  g->addLayout(levels, 0, 0);
  // Caption, field, unit and explanation of Za sit in one named widget, so they can be shown or
  // hidden together through that single name.
  auto* za = named(new QWidget, "pic_za");
  keepPlace(za);
  auto* zg = new QGridLayout(za);
  zg->setContentsMargins(6, 0, 0, 0);
  zg->addWidget(new QLabel(QStringLiteral("Za =")), 0, 0);
  zg->addWidget(numberField("iza", 5), 0, 1);
  zg->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);
  zg->addWidget(new QLabel(QStringLiteral("Za = distance from CoG")), 1, 0, 1, 3);
  g->addWidget(za, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
  g->setColumnStretch(1, 1);
  g->addWidget(note("Label1"), 1, 0, 1, 2);
  return f;
}

QWidget* VippingWindow::buildResults() {
  auto* f = groupBox("frmbd", QStringLiteral("Lateral torsional bending/buckling capacity "));
  auto* v = new QVBoxLayout(f);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Md,Rb =")));
  auto* ombrd = textLabel("ombrd", QString());
  // Reserves the width of a long result, so the beam part text beside it does not move as the
  // value changes.
  ombrd->setMinimumWidth(ombrd->fontMetrics().horizontalAdvance(QStringLiteral(" 00000.0 kNm")));
  top->addWidget(ombrd);
  top->addWidget(textLabel("beampart", QStringLiteral("Beampart:")));
  top->addStretch(1);
  v->addLayout(top);
  auto* factors = new QHBoxLayout;
  // Only the first entry spells out std::pair; the element type is taken from it and the other
  // braces are converted to it.
  for (const auto& [caption, field] : {std::pair{"C1 =", "ic1"}, {"C2 =", "ic2"}, {"C3 =", "ic3"}}) {
    factors->addWidget(new QLabel(QString::fromLatin1(caption)));
    factors->addWidget(numberField(field, 5));
    factors->addSpacing(8);
  }
  factors->addStretch(1);
  v->addLayout(factors);

  auto* c = named(new QGroupBox, "framec");
  keepPlace(c);
  auto* cg = new QGridLayout(c);
  auto* alternative = named(new QCheckBox(QStringLiteral("Alternative calculation of C1")),
                            "C1factor");
  alternative->setToolTip(QStringLiteral(
      " Ref ECCS, \"Rules for Member Stability in EN 1993-1-1\",  Annex B1, Ref [B2]"));
  cg->addWidget(alternative, 0, 0);
  cg->addWidget(named(new QCheckBox(QStringLiteral("Manual input of C-factors")), "Cfactor"), 1, 0);
  // Spans the rows of both check boxes and sits at the right, centred between them.
  cg->addWidget(viewButton("Command3"), 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  cg->addWidget(textLabel("Label5", QStringLiteral("Only valid for loaded member and no restraints")),
                2, 0, 1, 2);
  v->addWidget(c);
  return f;
}

void VippingWindow::build() {
  auto* layout = new QHBoxLayout(this);
  // Ties the window to its layout's size hint: it grows when a pane is shown, shrinks when it is
  // hidden, and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* settings = new QVBoxLayout;
  settings->addWidget(buildCurves());
  settings->addWidget(buildLength());
  settings->addWidget(buildRestraints());
  settings->addWidget(buildLoadLevel());
  settings->addWidget(buildResults());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pushButton("ok", QStringLiteral("OK")));
  buttons->addStretch(1);
  settings->addLayout(buttons);
  auto* column = new QWidget;
  column->setLayout(settings);
  settings->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(column, 0, Qt::AlignTop);
  // The settings keep the width of all their options shown, whichever the
  // support case hides; the notes wrap within it.
  column->ensurePolished();
  // Must stay after all settings have been added and before anything in the column is hidden, or
  // the measured width would be too small. Polishing comes first because style and font affect the
  // size hints.
  column->setFixedWidth(column->sizeHint().width());
  // The explanation panes: beside the settings when shown, vertically
  // centred; the window grows by their width.
  for (const char* name : {"piclateralrestraint", "picvipping"}) {
    auto* pane = new PictureLabel(QString::fromLatin1(name));
    pane->setProperty("pictureName", QString::fromLatin1(name));
    pane->setFixedSize(kPanePicture);
    pane->setCursor(Qt::PointingHandCursor);
    // A picture label is not a button and has no clicked signal, so its mouse presses are caught
    // in eventFilter().
    pane->installEventFilter(this);
    layout->addWidget(pane, 0, Qt::AlignVCenter);
  }
}

void VippingWindow::connectControls() {
  new FieldBinder(this, m_, vippingForm());
  onClick("Curve2", [this] { chooseVippingCurve(m_, 2); });
  onClick("Curve3", [this] { chooseVippingCurve(m_, 3); });
  // For n = 3 this connects latbuckl3 to chooseVippingLength(m_, 3) and loadl3 to
  // chooseLoadLevel(m_, 3). The name strings end with each pass, so onClick() may use them only
  // during the call; n is captured by value for the same reason.
  for (int16_t n = 1; n <= 4; ++n) {
    const std::string length = "latbuckl" + std::to_string(n);
    onClick(length.c_str(), [this, n] { chooseVippingLength(m_, n); });
    const std::string level = "loadl" + std::to_string(n);
    onClick(level.c_str(), [this, n] { chooseLoadLevel(m_, n); });
  }
  // activated and clicked report user actions only, so setting these controls from code does not
  // call back into the model.
  connect(findChild<QComboBox*>(QStringLiteral("cbo")), &QComboBox::activated, this,
          [this](int entry) { chooseLateralRestraints(m_, entry); });
  connect(findChild<QCheckBox*>(QStringLiteral("C1factor")), &QCheckBox::clicked, this,
          [this](bool on) { setAlternativeC1(m_, on); });
  connect(findChild<QCheckBox*>(QStringLiteral("Cfactor")), &QCheckBox::clicked, this,
          [this](bool on) { setManualCFactors(m_, on); });
  onClick("Command1", [this] { applyHere(showVippingPane(VippingPane::LateralRestraint)); });
  onClick("Command2", [this] { applyHere(showVippingPane(VippingPane::Vipping)); });
  onClick("Command3", [this] { showCFactorInfo(m_); });
  onClick("ok", [this] { close(); });
}

void VippingWindow::activated() { applyHere(activateVipping(m_)); }

// The test compares the class name as text, namespace included. If PictureLabel is renamed or
// moved, the compiler will not notice, and clicks on a pane will no longer close it. Other events
// go on to the base class.
bool VippingWindow::eventFilter(QObject* watched, QEvent* e) {
  // A click on an explanation pane closes it.
  if (e->type() == QEvent::MouseButtonPress && watched->inherits("membrix::app::PictureLabel")) {
    applyHere(hideVippingPanes());
    return true;
  }
  return MemberInputWindow::eventFilter(watched, e);
}

}  // namespace membrix::app
