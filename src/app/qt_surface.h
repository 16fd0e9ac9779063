// The engine's drawing Surface over QPainter: an image that a picture pane
// keeps and shows (a retained picture), and a painter on a printer page or a
// PDF. Device units are the pixels of the image (96 per inch) or the dots of
// the printer. "Arial" is drawn with Liberation Sans, which has its metrics.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>

#include "graphics/surface.h"

namespace membrix::app {

// A drawing colour (0x00BBGGRR, or a desktop-scheme colour) for Qt.
QColor toQColor(Colour c);
QFont toQFont(const Font& f);

class QtSurface : public Surface {
 public:
  void clear(Colour background) override;
  void line(DrawPoint a, DrawPoint b, const Pen& pen) override;
  void polyline(const std::vector<DrawPoint>& points, const Pen& pen) override;
  void rectangle(DrawPoint a, DrawPoint b, const Pen& pen,
                 const Brush& brush) override;
  void polygon(const std::vector<DrawPoint>& points, const Pen& pen,
               const Brush& brush) override;
  void ellipse(DrawPoint centre, double rx, double ry, const Pen& pen,
               const Brush& brush) override;
  void arc(DrawPoint centre, double rx, double ry, double start, double span,
           const Pen& pen) override;
  void pie(DrawPoint centre, double rx, double ry, double start, double span,
           const Pen& pen, const Brush& brush) override;
  void point(DrawPoint p, const Pen& pen) override;
  void text(DrawPoint topLeft, std::string_view text, const Font& font,
            Colour colour) override;
  double textWidth(std::string_view text, const Font& font) override;
  double lineHeight(const Font& font) override;

 protected:
  // Runs `draw` with a painter on the target, in device units.
  virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
  // The device whose resolution the fonts take.
  virtual QPaintDevice& device() = 0;

 private:
  // Qt's own arithmetic must not leave floating-point exception flags for
  // the recalculation to take as a failure of the calculation.
  void guarded(const std::function<void(QPainter&)>& draw);
};

// A retained picture: the drawing persists in an image until cleared.
class ImageSurface final : public QtSurface {
 public:
  // `changed` runs after each drawing call (the pane repaints).
  explicit ImageSurface(QSize size, std::function<void()> changed = {});

  double width() const override { return image_.width(); }
  double height() const override { return image_.height(); }
  double dotsPerInch() const override { return kDotsPerInch; }
  double shownHeight() const override { return shown_ > 0 ? shown_ : height(); }

  const QImage& image() const { return image_; }
  // A new size; the drawing stays at the top-left, new area in `fill`.
  void resize(QSize size, QColor fill);
  // How much of the image its pane shows at once, where the pane scrolls
  // (0: all of it).
  void setShownHeight(int shown) { shown_ = shown; }

  static constexpr double kDotsPerInch = 96;

 protected:
  void paint(const std::function<void(QPainter&)>& draw) override;
  QPaintDevice& device() override { return image_; }

 private:
  QImage image_;
  std::function<void()> changed_;
  int shown_ = 0;
};

// A printer page or a PDF: draws with a painter that the caller keeps
// active for the document (it also starts new pages).
class PainterSurface final : public QtSurface {
 public:
  explicit PainterSurface(QPainter& painter) : painter_(painter) {}

  double width() const override;
  double height() const override;
  double dotsPerInch() const override;
  double paperWidth() const override;
  double paperHeight() const override;

 protected:
  void paint(const std::function<void(QPainter&)>& draw) override;
  QPaintDevice& device() override { return *painter_.device(); }

 private:
  QPainter& painter_;
};

}  // namespace membrix::app
