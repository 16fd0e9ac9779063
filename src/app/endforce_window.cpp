#include "endforce_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <functional>

#include "form_widgets.h"
#include "input/endforce_form.h"
#include "model/model.h"
#include "pictures.h"
#include "qt_ui.h"

namespace membrix::app {

using namespace form;

namespace {

const QColor kInk(25, 25, 25);
const QColor kForce(0, 110, 200);

// A fixed picture drawn once by a function of the painter and the size.
class Sketch : public QFrame {
 public:
  Sketch(const char* name, QSize size, std::function<void(QPainter&, QSizeF)> draw)
      : draw_(std::move(draw)) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    draw_(g, QSizeF(size()));
  }

 private:
  std::function<void(QPainter&, QSizeF)> draw_;
};

void arrow(QPainter& g, QPointF from, QPointF to) {
  g.drawLine(from, to);
  const QPointF d = to - from;
  const qreal len = std::hypot(d.x(), d.y());
  if (len == 0) return;
  const QPointF u = d / len, n(-u.y(), u.x());
  QPolygonF head;
  head << to << to - u * 7 + n * 3.5 << to - u * 7 - n * 3.5;
  g.setBrush(g.pen().color());
  g.drawPolygon(head);
  g.setBrush(Qt::NoBrush);
}

// The member from end 1 (x = 0) to end 2 (x = L) with a positive N, which
// presses on both ends; the other end forces are the internal forces at the
// ends, whose signs the diagrams of the main window show.
void drawBeam(QPainter& g, QSizeF s) {
  const qreal y = s.height() / 2 - 6, x1 = 46, x2 = s.width() - 46;
  g.setPen(QPen(kInk, 4));
  g.drawLine(QPointF(x1, y), QPointF(x2, y));
  g.setPen(QPen(kForce, 1.5));
  arrow(g, QPointF(x1 - 36, y), QPointF(x1 - 4, y));
  arrow(g, QPointF(x2 + 36, y), QPointF(x2 + 4, y));
  g.setPen(kInk);
  const QFontMetricsF fm(g.font());
  auto centred = [&](const QString& t, qreal x, qreal baseline) {
    g.drawText(QPointF(x - fm.horizontalAdvance(t) / 2, baseline), t);
  };
  centred(QStringLiteral("N"), x1 - 22, y - 6);
  centred(QStringLiteral("N"), x2 + 22, y - 6);
  centred(QStringLiteral("1"), x1, y - 8);
  centred(QStringLiteral("2"), x2, y - 8);
  centred(QStringLiteral("x = 0"), x1, y + 20);
  centred(QStringLiteral("x = L"), x2, y + 20);
  centred(QStringLiteral("My1, Vz1, Mz1, Vy1"), x1 + 20, y + 38);
  centred(QStringLiteral("My2, Vz2, Mz2, Vy2"), x2 - 20, y + 38);
}

// The axes of the section: y-y the major axis (My bends about it, Vz acts
// along z), z-z the minor axis.
void drawAxes(QPainter& g, QSizeF s) {
  const QSize picture(56, 56);
  const QPointF c(s.width() / 2, s.height() / 2);
  g.drawPixmap(QPointF(c.x() - picture.width() / 2.0, c.y() - picture.height() / 2.0),
               drawPicture(QStringLiteral("pic_i"), picture, g.device()->devicePixelRatioF()));
  QPen dash(kInk, 1);
  dash.setStyle(Qt::DashDotLine);
  g.setPen(dash);
  g.drawLine(QPointF(c.x() - 44, c.y()), QPointF(c.x() + 44, c.y()));
  g.drawLine(QPointF(c.x(), c.y() - 34), QPointF(c.x(), c.y() + 34));
  g.setPen(kInk);
  g.drawText(QPointF(c.x() + 47, c.y() + 4), QStringLiteral("y"));
  g.drawText(QPointF(c.x() + 4, c.y() + 34), QStringLiteral("z"));
}

// A frame of four fields, two forces at both ends.
QGroupBox* forceFrame(const char* name, std::initializer_list<std::pair<const char*, const char*>> rows,
                      const char* note) {
  auto* f = frame(QString::fromLatin1(name), QString());
  auto* g = tight(new QGridLayout(f));
  int r = 0;
  for (const auto& [control, text] : rows) {
    g->addWidget(caption(QString::fromLatin1(text)), r, 0, Qt::AlignRight);
    g->addWidget(field(QString::fromLatin1(control), 8), r, 1);
    ++r;
  }
  auto* n = label(QString::fromLatin1(note), QString());
  n->setWordWrap(true);
  g->addWidget(n, r, 0, 1, 3);
  g->setColumnStretch(2, 1);
  return f;
}

}  // namespace

EndforceWindow::EndforceWindow(Model& model, QWidget* owner)
    : InputWindow(kEndforceWindow, QString::fromLatin1(kEndforceCaption), model, owner) {
  build();
  bindFields(endforceInputForm());
  for (const auto& f : endforceInputForm().fields)
    findControl(this, f.control)->installEventFilter(this);
  connect(findChild<QPushButton*>(QStringLiteral("ok")), &QPushButton::clicked, this,
          [this] { close(); });
  // Placed as the other input windows are (keepWithOwner): beside the main
  // window's input frame, clear of its title and menu bar.
}

void EndforceWindow::build() {
  auto* outer = tight(new QVBoxLayout(this), 0);
  auto* fr2 = named(new QFrame, QStringLiteral("fr2"));
  outer->addWidget(fr2);
  auto* v2 = tight(new QVBoxLayout(fr2), 8);

  auto* pic3 = named(new QFrame, QStringLiteral("pic3"));
  auto* h3 = tight(new QHBoxLayout(pic3), 0);
  h3->setSpacing(8);

  auto* fr31 = frame("fr31", QStringLiteral("Endforces (kN, kNm)"));
  auto* v31 = tight(new QVBoxLayout(fr31));
  auto* nRow = new QGridLayout;
  nRow->setSpacing(kSpacing);
  nRow->addWidget(label("Label16", QStringLiteral("N =")), 0, 0, Qt::AlignRight);
  nRow->addWidget(field("ine", 8), 0, 1);
  nRow->addWidget(label("Label17", QStringLiteral(" (+=compression)")), 0, 2);
  auto* nNote = label("lblNNote", QString());
  nNote->setWordWrap(true);
  nRow->addWidget(nNote, 1, 0, 1, 4);
  nRow->setColumnStretch(3, 1);
  v31->addLayout(nRow);
  auto* frames = new QHBoxLayout;
  frames->setSpacing(kSpacing);
  frames->addWidget(forceFrame("fr310", {{"imy1", "My1 ="}, {"imy2", "My2 ="},
                                         {"ivz1", "Vz1 ="}, {"ivz2", "Vz2 ="}},
                               "lblMyVzNote"),
                    0, Qt::AlignTop);
  frames->addWidget(forceFrame("fr311", {{"imz1", "Mz1 ="}, {"imz2", "Mz2 ="},
                                         {"ivy1", "Vy1 ="}, {"ivy2", "Vy2 ="}},
                               "lblMzVyNote"),
                    0, Qt::AlignTop);
  frames->addStretch(1);
  v31->addLayout(frames);
  v31->addStretch(1);
  h3->addWidget(fr31, 0, Qt::AlignTop);

  auto* pic31 = named(new QFrame, QStringLiteral("pic31"));
  pic31->setFrameShape(QFrame::StyledPanel);
  pic31->setBackgroundRole(QPalette::Base);
  pic31->setAutoFillBackground(true);
  auto* v = tight(new QVBoxLayout(pic31));
  auto* support = new PictureLabel(QStringLiteral("pic31supp0"));
  support->setProperty("pictureName", QStringLiteral("support0"));
  support->setFixedSize(80, 44);
  v->addWidget(support, 0, Qt::AlignHCenter);
  v->addWidget(new Sketch("pic31beam", QSize(280, 100), drawBeam), 0, Qt::AlignHCenter);
  v->addWidget(new Sketch("Image2", QSize(130, 76), drawAxes), 0, Qt::AlignHCenter);
  auto* note = label("Label1", QStringLiteral("Shall be used for members with only joint forces"));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignHCenter);
  v->addWidget(note);
  v->addStretch(1);
  h3->addWidget(pic31, 0, Qt::AlignTop);
  v2->addWidget(pic3);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = button("ok", QStringLiteral("OK"));
  ok->setMinimumWidth(80);
  buttons->addWidget(ok);
  v2->addLayout(buttons);
}

bool EndforceWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return InputWindow::eventFilter(watched, e);
  const int key = static_cast<QKeyEvent*>(e)->key();
  if (key != Qt::Key_Down && key != Qt::Key_Up) return false;
  focusControl(endforceMove(watched->objectName().toStdString(), key == Qt::Key_Down,
                            [this](const std::string& c) { return controlShown(c); }));
  return true;
}

void EndforceWindow::activated() { activateEndforce(m_); }

}  // namespace membrix::app
