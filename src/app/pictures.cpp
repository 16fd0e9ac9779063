#include "pictures.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "graphics/member_pictures.h"
#include "qt_surface.h"

namespace membrix::app {
namespace {

const QColor kInk(25, 25, 25);
const QColor kSteel(72, 96, 132);
const QColor kLoad(0, 110, 200);

QPen ink(qreal width, QColor c = kInk) {
  QPen p(c, width);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

// --- sections, drawn in a box of 100 x 100 units ---------------------------

// An I section with flange widths bt (top) and bb (bottom), height h,
// flange thickness tf and web thickness tw, centred in the box.
QPainterPath iSection(qreal bt, qreal bb, qreal h, qreal tf, qreal tw) {
  QPainterPath p;
  const qreal y0 = 50 - h / 2, y1 = 50 + h / 2;
  p.addRect(50 - bt / 2, y0, bt, tf);
  p.addRect(50 - tw / 2, y0 + tf, tw, h - 2 * tf);
  p.addRect(50 - bb / 2, y1 - tf, bb, tf);
  return p.simplified();
}

QPainterPath channel(qreal b, qreal h, qreal tf, qreal tw) {
  QPainterPath p;
  const qreal x0 = 50 - b / 2, y0 = 50 - h / 2;
  p.addRect(x0, y0, b, tf);
  p.addRect(x0, y0, tw, h);
  p.addRect(x0, y0 + h - tf, b, tf);
  return p.simplified();
}

QPainterPath hollow(qreal b, qreal h, qreal t, qreal r) {
  QPainterPath p;
  p.addRoundedRect(50 - b / 2, 50 - h / 2, b, h, r, r);
  QPainterPath inner;
  inner.addRoundedRect(50 - b / 2 + t, 50 - h / 2 + t, b - 2 * t, h - 2 * t,
                       std::max<qreal>(r - t, 0), std::max<qreal>(r - t, 0));
  return p.subtracted(inner);
}

QPainterPath angle(qreal b, qreal h, qreal t) {
  QPainterPath p;
  const qreal x0 = 50 - b / 2, y0 = 50 - h / 2;
  p.addRect(x0, y0, t, h);
  p.addRect(x0, y0 + h - t, b, t);
  return p.simplified();
}

QPainterPath tube() {
  QPainterPath p;
  p.addEllipse(QPointF(50, 50), 36, 36);
  QPainterPath inner;
  inner.addEllipse(QPointF(50, 50), 29, 29);
  return p.subtracted(inner);
}

QPainterPath tee() {
  QPainterPath p;
  p.addRect(14, 18, 72, 10);
  p.addRect(45, 28, 10, 54);
  return p.simplified();
}

// A welded box: two flanges (projecting by `overhang` beyond the webs) and
// two webs; the bottom flange of width `bb`.
QPainterPath box(qreal bt, qreal bb, qreal overhang) {
  QPainterPath p;
  const qreal webOuter = std::min(bt, bb) - 2 * overhang;
  p.addRect(50 - bt / 2, 18, bt, 9);
  p.addRect(50 - bb / 2, 73, bb, 9);
  p.addRect(50 - webOuter / 2, 27, 7, 46);
  p.addRect(50 + webOuter / 2 - 7, 27, 7, 46);
  return p.simplified();
}

// A hat section (HSQ): a narrow top flange, two webs and a wide bottom
// flange; `flanges` of equal width on both sides when symmetric.
QPainterPath hsq(bool symmetric) {
  QPainterPath p;
  p.addRect(30, 22, 40, 9);
  p.addRect(33, 31, 6, 42);
  p.addRect(61, 31, 6, 42);
  if (symmetric)
    p.addRect(8, 73, 84, 8);
  else
    p.addRect(20, 73, 72, 8);
  return p.simplified();
}

// A plate on top with a stiffener below.
QPainterPath plateWith(const QString& stiffener) {
  QPainterPath p;
  p.addRect(6, 20, 88, 8);
  if (stiffener == "fb") {
    p.addRect(46, 28, 8, 52);
  } else if (stiffener == "l" || stiffener == "lweld") {
    p.addRect(46, 28, 8, 52);
    p.addRect(46, 72, 26, 8);
  } else if (stiffener == "bf") {
    p.addRect(46, 28, 8, 44);
    p.addEllipse(QPointF(53, 75), 8, 7);
  } else if (stiffener == "t") {
    p.addRect(46, 28, 8, 46);
    p.addRect(32, 74, 36, 8);
  } else if (stiffener == "trapez") {
    QPolygonF poly;
    poly << QPointF(30, 28) << QPointF(38, 28) << QPointF(46, 72) << QPointF(54, 72)
         << QPointF(62, 28) << QPointF(70, 28) << QPointF(60, 80) << QPointF(40, 80);
    p.addPolygon(poly);
    p.closeSubpath();
  }
  return p.simplified();
}

using SectionShape = std::function<QPainterPath()>;

const QHash<QString, SectionShape>& sectionShapes() {
  static const QHash<QString, SectionShape> shapes = {
      {"pic_hea", [] { return iSection(74, 74, 66, 9, 7); }},
      {"pic_heb", [] { return iSection(74, 74, 74, 12, 8); }},
      {"pic_hem", [] { return iSection(74, 74, 80, 16, 11); }},
      {"pic_ipe", [] { return iSection(44, 44, 84, 8, 6); }},
      {"pic_inp", [] { return iSection(36, 36, 84, 10, 6); }},
      {"pic_i", [] { return iSection(60, 60, 84, 9, 6); }},
      {"pic_it", [] { return iSection(72, 44, 84, 9, 6); }},
      {"pic_ib", [] { return iSection(44, 72, 84, 9, 6); }},
      {"pic_ub", [] { return iSection(48, 48, 84, 9, 6); }},
      {"pic_uc", [] { return iSection(74, 74, 74, 11, 8); }},
      {"pic_ubp", [] { return iSection(74, 74, 70, 11, 11); }},
      {"pic_j", [] { return iSection(40, 40, 80, 11, 7); }},
      {"pic_upe", [] { return channel(40, 80, 9, 7); }},
      {"pic_unp", [] { return channel(34, 80, 10, 7); }},
      {"pic_pfc", [] { return channel(40, 80, 9, 7); }},
      {"pic_ch", [] { return channel(34, 80, 10, 7); }},
      {"pic_shs", [] { return hollow(70, 70, 8, 8); }},
      {"pic_rhs", [] { return hollow(48, 82, 8, 8); }},
      {"pic_rhsw", [] { return hollow(82, 48, 8, 8); }},
      {"pic_l10", [] { return angle(70, 70, 10); }},
      {"pic_l11", [] { return angle(52, 80, 10); }},
      {"pic_box", [] { return box(84, 84, 12); }},
      {"pic_box_1", [] { return box(64, 64, 0); }},
      {"pic_box2", [] { return box(84, 60, 0); }},
      {"pic_hsq1", [] { return hsq(true); }},
      {"pic_hsq1L", [] { return hsq(true); }},
      {"pic_hsq2", [] { return hsq(false); }},
      {"pic_hsq2L", [] { return hsq(false); }},
      {"pic_t", [] { return tee(); }},
      {"pic_fb", [] { QPainterPath p; p.addRect(42, 12, 16, 76); return p; }},
      {"pic_tube", [] { return tube(); }},
      {"pic_51s", [] { return plateWith("fb"); }},
      {"pic_52s", [] { return plateWith("l"); }},
      {"pic_53s", [] { return plateWith("lweld"); }},
      {"pic_54s", [] { return plateWith("bf"); }},
      {"pic_55s", [] { return plateWith("trapez"); }},
      {"pic_56s", [] { return plateWith("t"); }},
  };
  return shapes;
}

void drawSection(QPainter& g, QSizeF size, const QString& name) {
  const qreal s = std::min(size.width(), size.height()) / 100.0;
  g.translate((size.width() - 100 * s) / 2, (size.height() - 100 * s) / 2);
  g.scale(s, s);
  g.setPen(ink(1.2 / s));
  g.setBrush(kSteel);
  g.drawPath(sectionShapes().value(name)());
  if (name.endsWith('L') && name.startsWith("pic_hsq")) {
    // Load on the bottom flange outside the webs.
    g.setPen(ink(2.2, kLoad));
    for (qreal x : {16.0, 84.0}) {
      g.drawLine(QPointF(x, 52), QPointF(x, 70));
      g.drawLine(QPointF(x - 4, 64), QPointF(x, 70));
      g.drawLine(QPointF(x + 4, 64), QPointF(x, 70));
    }
  }
}

// --- supports and members ----------------------------------------------------

void hatch(QPainter& g, QPointF a, QPointF b, QPointF dir) {
  g.drawLine(a, b);
  const int n = 4;
  for (int i = 0; i <= n; ++i) {
    QPointF p = a + (b - a) * (static_cast<qreal>(i) / n);
    g.drawLine(p, p + dir);
  }
}

// A pinned support under point p (triangle of height s).
void pinnedBelow(QPainter& g, QPointF p, qreal s) {
  QPolygonF tri;
  tri << p << p + QPointF(-s * 0.6, s) << p + QPointF(s * 0.6, s);
  g.setBrush(Qt::white);
  g.drawPolygon(tri);
  g.drawLine(p + QPointF(-s * 0.9, s), p + QPointF(s * 0.9, s));
}

// A fixed end at p: a wall across the member, hatched on its outer side.
void fixedAt(QPainter& g, QPointF p, qreal s, bool leftEnd) {
  const qreal out = leftEnd ? -s * 0.45 : s * 0.45;
  hatch(g, p + QPointF(0, -s), p + QPointF(0, s), QPointF(out, s * 0.45));
}

// A rotational spring at p: a small coil beside the pin.
void springAt(QPainter& g, QPointF p, qreal s, bool leftEnd) {
  pinnedBelow(g, p, s);
  const qreal dir = leftEnd ? 1 : -1;
  QPainterPath coil;
  coil.moveTo(p);
  for (int i = 1; i <= 16; ++i) {
    const qreal a = i * M_PI / 4;
    const qreal r = s * 0.12 * (1 + i * 0.05);
    coil.lineTo(p + QPointF(dir * (s * 0.25 + r * std::cos(a)), -s * 0.55 + r * std::sin(a)));
  }
  g.setBrush(Qt::NoBrush);
  g.drawPath(coil);
}

// Support case n: the member along the middle and its two ends.
void drawSupportCase(QPainter& g, QSizeF size, int n) {
  const qreal w = size.width(), h = size.height();
  const qreal s = h * 0.28;
  const QPointF a(w * 0.16, h * 0.42), b(w * 0.84, h * 0.42);
  g.setPen(ink(std::max<qreal>(1.0, h / 18)));
  g.drawLine(a, b);
  g.setPen(ink(1.0));
  switch (n) {
    case 0: pinnedBelow(g, a, s); pinnedBelow(g, b, s); break;
    case 1: pinnedBelow(g, a, s); fixedAt(g, b, s, false); break;
    case 2: fixedAt(g, a, s, true); fixedAt(g, b, s, false); break;
    case 3: springAt(g, a, s, true); springAt(g, b, s, false); break;
    case 4: fixedAt(g, a, s, true); break;
    case 5: pinnedBelow(g, a, s); springAt(g, b, s, false); break;
    default: break;
  }
}

void drawInfo(QPainter& g, QSizeF size) {
  const qreal r = std::min(size.width(), size.height()) * 0.4;
  const QPointF c(size.width() / 2, size.height() / 2);
  g.setPen(ink(1.5, kLoad));
  g.setBrush(QColor(230, 240, 250));
  g.drawEllipse(c, r, r);
  QFont f = g.font();
  f.setPixelSize(static_cast<int>(r * 1.3));
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("i"));
}

// The trailing number of a name ("support3" -> 3), -1 when there is none.
int trailingNumber(const QString& name, const QString& prefix) {
  if (!name.startsWith(prefix)) return -1;
  bool ok = false;
  int n = name.mid(prefix.size()).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

QPixmap drawPicture(const QString& name, QSize size, qreal devicePixelRatio) {
  const std::string engineName = name.toStdString();
  if (memberPictureAspect(engineName) > 0 && !size.isEmpty()) {
    // The pictures of the member input windows are the engine's own.
    ImageSurface surface(size * devicePixelRatio);
    drawMemberPicture(surface, engineName, {0, 0}, surface.width(), surface.height());
    QPixmap pm = QPixmap::fromImage(surface.image());
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
  }
  std::function<void(QPainter&, QSizeF)> draw;
  if (int n = trailingNumber(name, "support"); n >= 0 && n <= 5)
    draw = [n](QPainter& g, QSizeF s) { drawSupportCase(g, s, n); };
  else if (sectionShapes().contains(name))
    draw = [name](QPainter& g, QSizeF s) { drawSection(g, s, name); };
  else if (name == QLatin1String("info"))
    draw = drawInfo;
  if (!draw || size.isEmpty()) return {};

  QPixmap pm(size * devicePixelRatio);
  pm.setDevicePixelRatio(devicePixelRatio);
  pm.fill(Qt::transparent);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  draw(g, QSizeF(size));
  return pm;
}

PictureButton::PictureButton(const QString& objectName, const QString& pictureName,
                             QSize iconSize, QWidget* parent)
    : QToolButton(parent) {
  setObjectName(objectName);
  setIconSize(iconSize);
  setAutoRaise(false);
  setProperty("pictureName", pictureName);
  showPicture();
}

bool PictureButton::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) showPicture();
  return QToolButton::event(e);
}

void PictureButton::showPicture() {
  const QString name = property("pictureName").toString();
  setIcon(QIcon(drawPicture(name, iconSize(), devicePixelRatioF())));
}

PictureLabel::PictureLabel(const QString& objectName, QWidget* parent)
    : QFrame(parent) {
  setObjectName(objectName);
  setFrameShape(QFrame::StyledPanel);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

bool PictureLabel::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) update();
  return QFrame::event(e);
}

void PictureLabel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  const QRect r = contentsRect().adjusted(2, 2, -2, -2);
  QPixmap pm = drawPicture(property("pictureName").toString(), r.size(), devicePixelRatioF());
  if (pm.isNull()) return;
  QPainter g(this);
  g.drawPixmap(r.topLeft(), pm);
}

}  // namespace membrix::app
