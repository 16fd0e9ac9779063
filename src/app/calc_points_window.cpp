#include "calc_points_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "field_binder.h"
#include "input/calc_points_input.h"

namespace membrix::app {

namespace {

QFrame* rule() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

CalcPointsWindow::CalcPointsWindow(Model& m, QWidget* owner)
    : MemberInputWindow(kCalcPointsWindow, QString::fromLatin1(kCalcPointsCaption), m,
                  owner) {
  build();
  connectControls();
  applyHere(calcPointsUpdates(m_));
  placeAt((owner ? owner->x() : 0) + ownerInputFrameWidth() / 2);
}

void CalcPointsWindow::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // "&&" shows one "&".
  layout->addWidget(option("cp_0", QStringLiteral("11 even distributed points && Max/Min My/Mz ")));
  layout->addWidget(option("cp_1", QStringLiteral("Characteristic points")));

  auto* frame = groupBox("fr_cp", QStringLiteral("Characteristic points (CP)"));
  auto* fv = new QVBoxLayout(frame);
  auto* count = new QHBoxLayout;
  count->addWidget(textLabel("Label4", QStringLiteral("Number of Points:")));
  for (const char* n : {"no_cp1", "no_cp2", "no_cp3"})
    count->addWidget(option(n, QString(QLatin1Char(n[5]))));
  count->addStretch(1);
  fv->addLayout(count);

  auto* coordinate = groupBox("Frame2", QStringLiteral("Coordinate"));
  auto* ch = new QHBoxLayout(coordinate);
  ch->addWidget(option("cpabsolute", QStringLiteral("Absolute (m)")));
  ch->addWidget(option("cprelative", QStringLiteral("Relative (x/L)")));
  fv->addWidget(coordinate);

  auto* table = new QGridLayout;
  table->setHorizontalSpacing(16);
  auto* point = textLabel("Label12", QStringLiteral("Point"));
  auto* x = textLabel("cpx", QStringLiteral("X"));
  for (QLabel* heading : {point, x}) {
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
  }
  table->addWidget(point, 0, 0);
  table->addWidget(x, 0, 1, Qt::AlignHCenter);
  table->addWidget(rule(), 1, 0, 1, 2);
  const char* rows[] = {"Label1", "Label2", "Label3"};
  for (int i = 1; i <= 3; ++i) {
    table->addWidget(textLabel(rows[i - 1], QStringLiteral("CP%1").arg(i)), 2 * i, 0);
    const std::string name = calcPointField(i);
    table->addWidget(keepPlace(numberField(name.c_str(), 7)), 2 * i, 1);
    table->addWidget(rule(), 2 * i + 1, 0, 1, 2);
  }
  table->setColumnStretch(2, 1);
  fv->addLayout(table);
  frame->installEventFilter(this);
  layout->addWidget(keepPlace(frame));

  auto* buttons = new QHBoxLayout;
  // An empty picture box: a click on the frame gives it the focus, which
  // ends an edit in progress.
  auto* pic1 = named(new QWidget, "pic1");
  pic1->setFixedSize(1, 1);
  pic1->setFocusPolicy(Qt::ClickFocus);
  buttons->addWidget(pic1);
  buttons->addStretch(1);
  buttons->addWidget(pushButton("ok", QStringLiteral("OK")));
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

void CalcPointsWindow::connectControls() {
  new FieldBinder(this, m_, calcPointsForm());
  onClick("cp_0", [this] { chooseCalcPointMode(m_, 0); });
  onClick("cp_1", [this] { chooseCalcPointMode(m_, 1); });
  onClick("no_cp1", [this] { chooseCharPointCount(m_, 1); });
  onClick("no_cp2", [this] { chooseCharPointCount(m_, 2); });
  onClick("no_cp3", [this] { chooseCharPointCount(m_, 3); });
  onClick("cpabsolute", [this] { chooseCoordinateMode(m_, 0); });
  onClick("cprelative", [this] { chooseCoordinateMode(m_, 1); });
  onClick("ok", [this] { close(); });
}

// The positions shown again: the member length or the points may have
// changed in another window meanwhile (a point beyond a shortened member is
// moved to its end).
void CalcPointsWindow::activated() { applyHere(calcPointsUpdates(m_)); }

bool CalcPointsWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("fr_cp"))
    findChild<QWidget*>(QStringLiteral("pic1"))->setFocus(Qt::MouseFocusReason);
  return MemberInputWindow::eventFilter(watched, e);
}

}  // namespace membrix::app
