/*
 * Lays out the settings window as three columns of named frames and connects its controls to the
 * model by their object names. The builder functions only create and name widgets and read nothing
 * from the model. The constructor then binds the text fields and connects lists, boxes and
 * buttons, which works only once the widgets exist. User choices go from a control straight to a
 * function that takes the model; the other way, activated() calls fillSetupForm(). A name changed
 * in a builder must therefore also be changed wherever it is looked up.
 */
#include "setup_window.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "combination_widgets.h"
#include "form_widgets.h"
#include "input/setup_form.h"
#include "model/model.h"
#include "pictures.h"

namespace membrix::app {

using namespace form;

namespace {

const QSize kInfoPicture(22, 22);

// Hands back the pointer it was given, so a field can be created, given its tooltip and placed in
// the grid within one expression. The hint is read as Latin-1.
QLineEdit* hinted(QLineEdit* e, const char* hint) {
  e->setToolTip(QString::fromLatin1(hint));
  return e;
}

// The widgets are created without a parent. Adding them to a layout that is installed on a frame
// makes that frame their parent, and it then deletes them with itself.
QGroupBox* annexFrame() {
  auto* f = frame("Frame6", QStringLiteral("EN 1993-1-1 National Annex Settings"));
  auto* v = tight(new QVBoxLayout(f));
  v->addWidget(list("Cbo1993"));

  auto* gamma = frame("framegamma", QStringLiteral("Partial factors (ch 6.1)"));
  auto* g = tight(new QGridLayout(gamma));
  g->addWidget(caption(QStringLiteral("Section Control:   gm0 =")), 0, 0);
  g->addWidget(field("igammam0", 5), 0, 1);
  g->addWidget(caption(QStringLiteral("Buckling Control:  gm1 =")), 1, 0);
  g->addWidget(field("igammam1", 5), 1, 1);
  // Column 2 is empty and takes all the spare width, so captions and fields stay together at the
  // left. The other field grids here use the same device.
  g->setColumnStretch(2, 1);
  v->addWidget(gamma);

  auto* neta = frame("frameneta", QStringLiteral("Shear acc to 6.2.6 (3)"));
  auto* n = tight(new QGridLayout(neta));
  n->addWidget(caption(QStringLiteral("Factor  n =")), 0, 0);
  n->addWidget(field("ineta", 5), 0, 1);
  n->addWidget(caption(QStringLiteral("See EN 1993-1-5, ch 5.1")), 0, 2);
  n->setColumnStretch(3, 1);
  v->addWidget(neta);

  // In a group box title a single & marks a shortcut key, so && is needed to show one & on screen.
  auto* lb = frame("framelamdabeta", QStringLiteral("Parameters lamdaLT0 && beta"));
  auto* l = tight(new QGridLayout(lb));
  l->addWidget(caption(QStringLiteral("  Rolled I-section")), 0, 1);
  l->addWidget(caption(QStringLiteral("  Welded     I-section")), 0, 2);
  l->addWidget(caption(QStringLiteral("lamdaLT,0 =")), 1, 0);
  l->addWidget(hinted(field("ilamdaLT0", 5), " Recommended maximum value 0.4 "), 1, 1);
  l->addWidget(hinted(field("ilamdaLT0w", 5), " Recommended maximum value 0.4 "), 1, 2);
  l->addWidget(caption(QStringLiteral("beta =")), 2, 0);
  l->addWidget(hinted(field("ibeta", 5), " Recommended minimum value 0.75 "), 2, 1);
  l->addWidget(hinted(field("ibetaw", 5), " Recommended minimum value 0.75"), 2, 2);
  l->setColumnStretch(3, 1);
  v->addWidget(lb);

  auto* method = frame("frameMethod", QStringLiteral("Interaction factors (ref ch 6.3.3)"));
  method->setToolTip(QStringLiteral(" Valid for Double Symmetric Profiles "));
  auto* mv = tight(new QVBoxLayout(method));
  // Radio buttons with the same parent exclude each other by Qt's default. The two methods have
  // this frame to themselves, so picking one clears just the other.
  mv->addWidget(option("rbtnMethod1", QStringLiteral("According to Method 1")));
  mv->addWidget(option("rbtnMethod2", QStringLiteral("According to Method 2")));
  v->addWidget(method);

  auto* note = label("Label17", QStringLiteral(
                                    "Parameters can only be changed when using EC3 - User defined"));
  note->setWordWrap(true);
  v->addWidget(note);
  return f;
}

QGroupBox* otherFrame() {
  auto* f = frame("Frame3", QStringLiteral("Other setup"));
  auto* v = tight(new QVBoxLayout(f));

  auto* material = frame("fr10", QStringLiteral("Material  (MPa)"));
  auto* g = tight(new QGridLayout(material));
  g->addWidget(list("cbofyk"), 0, 0, 1, 2);
  g->addWidget(caption(QStringLiteral("fyk =")), 1, 0);
  g->addWidget(field("ifyk", 8), 1, 1);
  g->addWidget(caption(QStringLiteral(" E =")), 2, 0);
  g->addWidget(field("ie", 8), 2, 1);
  g->setColumnStretch(2, 1);
  v->addWidget(material);

  auto* section = frame("fr13", QStringLiteral("Section Control (ref ch 6.2.1)"));
  section->setToolTip(QStringLiteral(" Valid for Double Symmetric Profiles "));
  auto* s = tight(new QVBoxLayout(section));
  s->addWidget(checkBox("CheckConserControl", QStringLiteral("Conservative control for N+My-Mz ")));
  s->addWidget(checkBox("CheckElastic", QStringLiteral("Cross Section Class 1-2:  Elastic design")));
  v->addWidget(section);

  auto* local = frame("fr15", QStringLiteral("Section class 4: Local buckling of flange/web"));
  auto* c = tight(new QVBoxLayout(local));
  c->addWidget(checkBox("CheckFlangebuck", QStringLiteral("Flange buckling not taken into account")));
  c->addWidget(checkBox("CheckWebbuck", QStringLiteral("Web buckling not taken into account")));
  v->addWidget(local);

  auto* minor = frame("Frame1", QStringLiteral("Minor Axial Forces (N) and Moments (M)"));
  auto* mg = tight(new QGridLayout(minor));
  auto* text = caption(QStringLiteral(
      "Exclude Axial Force (N) and Moment (M) in interaction formula if  N/N and/or  "
      "M/M  is less than  "));
  text->setWordWrap(true);
  mg->addWidget(text, 0, 0);
  // The text to the left wraps over several lines; bottom alignment sets the field beside its last
  // line, where the sentence ends in "less than".
  mg->addWidget(field("iuflimit", 5), 0, 1, Qt::AlignBottom);
  mg->setColumnStretch(0, 1);
  v->addWidget(minor);
  v->addStretch(1);
  return f;
}

QWidget* infoButton(const char* name) {
  return new PictureButton(QString::fromLatin1(name), QStringLiteral("info"), kInfoPicture);
}

// Row 0 of the grid holds the headings, so entry r of the three parallel arrays lands in row r +
// 1. For r = 1 the caption "Variable (Q1) =" goes to row 2, with iLfULS_Q1 in column 1 and
// iLfSLS_Q1 in column 2. The arrays must keep the same order and length, and the loop bound of 3
// must follow them.
QGroupBox* loadFactorFrame() {
  auto* f = frame("frULS", QStringLiteral("ULS/SLS Loadfactors"));
  auto* g = tight(new QGridLayout(f));
  auto* uls = caption(QStringLiteral("ULS"));
  uls->setToolTip(QStringLiteral("Brott"));
  auto* sls = caption(QStringLiteral("SLS"));
  sls->setToolTip(QStringLiteral("Bruk"));
  g->addWidget(uls, 0, 1, Qt::AlignHCenter);
  g->addWidget(sls, 0, 2, Qt::AlignHCenter);
  const char* rows[] = {"Permanent (G) =", "Variable (Q1) =", "Variable (Q2) ="};
  const char* ulsFields[] = {"iLfULS_G", "iLfULS_Q1", "iLfULS_Q2"};
  const char* slsFields[] = {"iLfSLS_G", "iLfSLS_Q1", "iLfSLS_Q2"};
  for (int r = 0; r < 3; ++r) {
    g->addWidget(caption(QString::fromLatin1(rows[r])), r + 1, 0);
    g->addWidget(field(ulsFields[r], 5), r + 1, 1);
    g->addWidget(field(slsFields[r], 5), r + 1, 2);
  }
  // The button spans rows 1 to 3 and is centred beside the factors. The stretch in the empty
  // column 3 pushes it to the right edge.
  g->addWidget(infoButton("Command1"), 1, 4, 3, 1, Qt::AlignVCenter);
  g->setColumnStretch(3, 1);
  return f;
}

// Makes a row of radio buttons from pairs of object name and visible text. Each call has a frame
// of its own, so a choice in one class system does not clear the choice in the other.
QGroupBox* classFrame(const char* name, const QString& title,
                      std::initializer_list<std::pair<const char*, const char*>> buttons) {
  auto* f = frame(name, title);
  auto* h = tight(new QHBoxLayout(f));
  for (const auto& [button, text] : buttons) h->addWidget(option(button, QString::fromLatin1(text)));
  h->addStretch(1);
  return f;
}

QGroupBox* combinationFrame() {
  auto* f = frame("Frame5", QStringLiteral("Load Combinations"));
  auto* v = tight(new QVBoxLayout(f));
  v->addWidget(list("CboLoadComb"));
  v->addWidget(combinationTextList());

  // The psi and the load-factor frames share one place, as do the two class
  // frames: at most one of each pair is shown.
  auto* factors = new QGridLayout;
  auto* uls = loadFactorFrame();
  keepPlace(uls);
  factors->addWidget(psiFrame(), 0, 0, Qt::AlignTop);
  // A grid layout accepts two items in one cell and draws them over each other if both are
  // visible. Whatever shows one of these frames has to hide the other.
  factors->addWidget(uls, 0, 0);
  v->addLayout(factors);

  auto* classes = new QGridLayout;
  auto* general = classFrame("frameSclass", QStringLiteral("Safety Class (EN 1990)"),
                             {{"rbtnSafetyClass1", "1"},
                              {"rbtnSafetyClass2", "2"},
                              {"rbtnSafetyClass3", "3"}});
  keepPlace(general);
  classes->addWidget(general, 0, 0);
  classes->addWidget(classFrame("frameSclassNorway", QStringLiteral("Reliability Class (EN 1990)"),
                                {{"rbtnSafetyNorwayClass1", "1"},
                                 {"rbtnSafetyNorwayClass24", "2-4"}}),
                     0, 0);
  v->addLayout(classes);

  auto* deflection = frame("Frame8", QStringLiteral("Deflection Control (SLS)"));
  auto* d = tight(new QGridLayout(deflection));
  d->addWidget(caption(QStringLiteral("Def limit y-axis: L/")), 0, 0);
  d->addWidget(field("idef_limity", 5), 0, 1);
  d->addWidget(caption(QStringLiteral("Def limit z-axis: L/")), 1, 0);
  d->addWidget(field("idef_limitz", 5), 1, 1);
  d->setColumnStretch(2, 1);
  v->addWidget(deflection);
  v->addStretch(1);
  return f;
}

// The type is tested first because the cast to QKeyEvent is valid only for key events. Key_Return
// is the main key and Key_Enter the one on the keypad; both count. A key release is not matched.
bool isEnter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(e)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The order matters: bindFields() and connectControls() work on widgets that build() has created.
// No values are filled in here; that happens in activated().
SetupWindow::SetupWindow(Model& model, QWidget* owner)
    : InputWindow(kSetupWindow, QString::fromLatin1(kSetupCaption), model, owner) {
  build();
  bindFields(setupInputForm());
  connectControls();
}

void SetupWindow::build() {
  auto* grid = tight(new QGridLayout(this), 8);
  grid->setHorizontalSpacing(8);
  auto* left = new QVBoxLayout;
  left->setSpacing(kSpacing);
  left->addWidget(annexFrame());
  // Takes the spare height of the left column, so the annex frame keeps its natural height at the
  // top. The other two columns end in a stretch inside their own frames.
  left->addStretch(1);
  grid->addLayout(left, 0, 0);
  grid->addWidget(otherFrame(), 0, 1);
  grid->addWidget(combinationFrame(), 0, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(button("Command2", QStringLiteral("Save as default")));
  buttons->addWidget(button("CmdOK", QStringLiteral("OK")));
  grid->addLayout(buttons, 1, 0, 1, 3);
}

// Listens to activated and clicked, which Qt emits for user actions and not when code sets an
// index or a check mark. With currentIndexChanged or toggled, filling the form from the model
// would call these handlers and write back into the model.
void SetupWindow::connectControls() {
  // The handler is captured by value because the connection outlives this call; a reference to the
  // parameter would dangle. It receives the model and the index of the chosen entry.
  auto onList = [this](const char* name, auto handler) {
    auto* c = findChild<QComboBox*>(QString::fromLatin1(name));
    connect(c, &QComboBox::activated, this, [this, handler](int i) { handler(m_, i); });
  };
  onList("Cbo1993", chooseAnnex);
  onList("cbofyk", chooseSetupSteelGrade);
  onList("CboLoadComb", chooseSetupCombinationRule);
  // One function serves both psi lists; the lambda adds the number that tells them apart, 1 for
  // the first list and 2 for the second.
  onList("Cbo_Q1_Psi1", [](Model& m, int i) { chooseSetupPsi(m, 1, i); });
  onList("Cbo_Q2_Psi2", [](Model& m, int i) { chooseSetupPsi(m, 2, i); });

  for (const char* name : {"CheckConserControl", "CheckElastic", "CheckFlangebuck", "CheckWebbuck"}) {
    auto* box = findChild<QCheckBox*>(QString::fromLatin1(name));
    // Captures the pointer, not the text. That is sound because the names are string literals,
    // which live as long as the program; a name built at run time would have to be captured as a
    // string.
    connect(box, &QCheckBox::clicked, this,
            [this, name](bool on) { setSetupOption(m_, name, on); });
  }
  connect(findChild<QRadioButton*>(QStringLiteral("rbtnMethod1")), &QRadioButton::clicked, this,
          [this] { chooseInteractionMethod(m_, 1); });
  connect(findChild<QRadioButton*>(QStringLiteral("rbtnMethod2")), &QRadioButton::clicked, this,
          [this] { chooseInteractionMethod(m_, 2); });
  // The control's name itself tells chooseSafetyClass() which class was picked, so these strings
  // are part of the interface to the engine and not just labels for the lookup.
  for (const char* name : {"rbtnSafetyClass1", "rbtnSafetyClass2", "rbtnSafetyClass3",
                           "rbtnSafetyNorwayClass1", "rbtnSafetyNorwayClass24"}) {
    connect(findChild<QRadioButton*>(QString::fromLatin1(name)), &QRadioButton::clicked, this,
            [this, name] { chooseSafetyClass(m_, name); });
  }
  // Looks up the common base class QAbstractButton, so the same helper serves both push buttons
  // and picture buttons.
  auto onClick = [this](const char* name, auto handler) {
    connect(findChild<QAbstractButton*>(QString::fromLatin1(name)), &QAbstractButton::clicked,
            this, handler);
  };
  onClick("Command2", [this] { saveSettingsAsDefault(m_); });
  onClick("Command1", [this] { m_.ui->showWindow("InfoULS"); });
  onClick("Command3", [this] { m_.ui->showWindow("InfoPsi"); });
  // Closes and does nothing else: the lists, boxes and radio buttons have passed on their choices
  // at the moment of the click, so there is nothing left to commit here.
  onClick("CmdOK", [this] { close(); });

  // The filter sees a key before the control does. The result of findChild is used directly, so
  // each of these names must exist in the window by now.
  for (const char* name : {"Cbo1993", "cbofyk", "rbtnMethod1", "rbtnMethod2"})
    findChild<QWidget*>(QString::fromLatin1(name))->installEventFilter(this);
}

// Keys other than Enter, and all other events, go on to the base class. For Enter the next control
// depends on the model as well as on the control left, so setupEnterTarget() gets both. The test
// does not look at which object is watched: it holds for everything this window filters.
bool SetupWindow::eventFilter(QObject* watched, QEvent* e) {
  if (!isEnter(e)) return InputWindow::eventFilter(watched, e);
  focusControl(setupEnterTarget(m_, watched->objectName().toStdString()));
  return true;  // Enter is swallowed
}

void SetupWindow::activated() { fillSetupForm(m_); }

}  // namespace membrix::app
