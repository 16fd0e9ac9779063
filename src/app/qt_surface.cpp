#include "qt_surface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QPolygonF>
#include <QPrinter>
#include <numbers>

#include "model/float_faults.h"

namespace membrix::app {

namespace {

QColor fromBgr(Colour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QPen toQPen(const Pen& pen) {
  static constexpr Qt::PenStyle kStyles[] = {
      Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
      Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
  Qt::PenStyle style = pen.style >= 0 && pen.style <= 6 ? kStyles[pen.style]
                                                         : Qt::SolidLine;
  return QPen(toQColor(pen.colour), pen.width, style, Qt::RoundCap,
              Qt::RoundJoin);
}

QBrush toQBrush(const Brush& brush) {
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,     Qt::HorPattern,   Qt::VerPattern,
      Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  if (brush.style < 0 || brush.style > 7) return Qt::NoBrush;
  return QBrush(toQColor(brush.colour), kStyles[brush.style]);
}

QPointF qp(DrawPoint p) { return {p.x, p.y}; }

QPolygonF qpoly(const std::vector<DrawPoint>& points) {
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& p : points) poly << qp(p);
  return poly;
}

QRectF box(DrawPoint c, double rx, double ry) {
  return {c.x - rx, c.y - ry, 2 * rx, 2 * ry};
}

// Qt's angles: sixteenths of a degree, counter-clockwise as seen.
int sixteenths(double radians) {
  return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
}

}  // namespace

QColor toQColor(Colour c) {
  if (isSystemColour(c)) {
    // The scheme colours of a pane follow the desktop's palette.
    const QPalette pal = QGuiApplication::palette();
    switch (systemColourIndex(c)) {
      case 5: return pal.color(QPalette::Base);
      case 8: return pal.color(QPalette::Text);
      case 15: return pal.color(QPalette::Button);
      case 18: return pal.color(QPalette::ButtonText);
      default: break;
    }
  }
  return fromBgr(plainColour(c));
}

QFont toQFont(const Font& f) {
  QString family = q(f.name);
  if (family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
    family = QStringLiteral("Liberation Sans");
  QFont font(family);
  font.setPointSizeF(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

// --- QtSurface -------------------------------------------------------------

void QtSurface::guarded(const std::function<void(QPainter&)>& draw) {
  FloatingPointFlagsKept kept;
  paint(draw);
}

void QtSurface::clear(Colour background) {
  guarded([&](QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(0, 0, width(), height()), toQColor(background));
  });
}

void QtSurface::line(DrawPoint a, DrawPoint b, const Pen& pen) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.drawLine(qp(a), qp(b));
  });
}

void QtSurface::polyline(const std::vector<DrawPoint>& points, const Pen& pen) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.drawPolyline(qpoly(points));
  });
}

void QtSurface::rectangle(DrawPoint a, DrawPoint b, const Pen& pen,
                          const Brush& brush) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.setBrush(toQBrush(brush));
    p.drawRect(QRectF(qp(a), qp(b)).normalized());
  });
}

void QtSurface::polygon(const std::vector<DrawPoint>& points, const Pen& pen,
                        const Brush& brush) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.setBrush(toQBrush(brush));
    p.drawPolygon(qpoly(points));
  });
}

void QtSurface::ellipse(DrawPoint centre, double rx, double ry, const Pen& pen,
                        const Brush& brush) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.setBrush(toQBrush(brush));
    p.drawEllipse(qp(centre), rx, ry);
  });
}

void QtSurface::arc(DrawPoint centre, double rx, double ry, double start,
                    double span, const Pen& pen) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.drawArc(box(centre, rx, ry), sixteenths(start), sixteenths(span));
  });
}

void QtSurface::pie(DrawPoint centre, double rx, double ry, double start,
                    double span, const Pen& pen, const Brush& brush) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.setBrush(toQBrush(brush));
    p.drawPie(box(centre, rx, ry), sixteenths(start), sixteenths(span));
  });
}

void QtSurface::point(DrawPoint at, const Pen& pen) {
  guarded([&](QPainter& p) {
    p.setPen(toQPen(pen));
    p.drawPoint(qp(at));
  });
}

void QtSurface::text(DrawPoint topLeft, std::string_view text, const Font& font,
                     Colour colour) {
  guarded([&](QPainter& p) {
    QFont f = toQFont(font);
    p.setFont(f);
    p.setPen(toQColor(colour));
    QFontMetricsF metrics(f, &device());
    p.drawText(QPointF(topLeft.x, topLeft.y + metrics.ascent()), q(text));
  });
}

double QtSurface::textWidth(std::string_view text, const Font& font) {
  FloatingPointFlagsKept kept;
  return QFontMetricsF(toQFont(font), &device()).horizontalAdvance(q(text));
}

double QtSurface::lineHeight(const Font& font) {
  FloatingPointFlagsKept kept;
  QFontMetricsF metrics(toQFont(font), &device());
  return metrics.ascent() + metrics.descent();
}

// --- ImageSurface ----------------------------------------------------------

namespace {

QImage blankImage(QSize size, QColor fill) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // 96 dots per inch, so that point sizes give the pane's pixel sizes.
  const int dotsPerMetre = qRound(ImageSurface::kDotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(fill);
  return image;
}

}  // namespace

ImageSurface::ImageSurface(QSize size, std::function<void()> changed)
    : image_(blankImage(size, Qt::white)), changed_(std::move(changed)) {}

void ImageSurface::resize(QSize size, QColor fill) {
  QImage resized = blankImage(size, fill);
  {
    QPainter p(&resized);
    p.drawImage(QPointF(0, 0), image_);
  }
  image_ = resized;
  if (changed_) changed_();
}

void ImageSurface::paint(const std::function<void(QPainter&)>& draw) {
  {
    QPainter p(&image_);
    // Pixel-exact lines like the panes the drawings were made for; text
    // stays smooth.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    draw(p);
  }
  if (changed_) changed_();
}

// --- PainterSurface --------------------------------------------------------

double PainterSurface::width() const { return painter_.device()->width(); }
double PainterSurface::height() const { return painter_.device()->height(); }
double PainterSurface::dotsPerInch() const {
  return painter_.device()->logicalDpiX();
}

double PainterSurface::paperWidth() const {
  if (auto* printer = dynamic_cast<QPrinter*>(painter_.device()))
    return printer->paperRect(QPrinter::DevicePixel).width();
  return width();
}

double PainterSurface::paperHeight() const {
  if (auto* printer = dynamic_cast<QPrinter*>(painter_.device()))
    return printer->paperRect(QPrinter::DevicePixel).height();
  return height();
}

void PainterSurface::paint(const std::function<void(QPainter&)>& draw) {
  painter_.save();
  draw(painter_);
  painter_.restore();
}

}  // namespace membrix::app
