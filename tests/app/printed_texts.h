// The texts of a report as the Qt printer draws them: a printer that passes
// every drawing call on to the program's own QtPrinter (a PDF file) and
// keeps each text with the box that the printer's font gives it, measured
// by Qt's metrics of that font on that printer, not by the fixed metrics of
// the engine tests' recording surface.
#pragma once

#include <QRectF>
#include <QString>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/surface.h"
#include "qt_printer.h"
#include "reports/printer.h"

namespace membrix::app::test {

// One drawn text: its ink from the first to the last character that is not
// a blank, its line cell from top to bottom, in printer dots.
struct PrintedText {
  std::string text;
  double left = 0, right = 0, top = 0, bottom = 0;
  double size = 0;  // points
  Colour colour = 0;
};

// Draws on the page of another surface and keeps the texts.
class MeasuringSurface final : public Surface {
 public:
  explicit MeasuringSurface(Surface& page) : page_(page) {}

  double width() const override { return page_.width(); }
  double height() const override { return page_.height(); }
  double dotsPerInch() const override { return page_.dotsPerInch(); }
  double paperWidth() const override { return page_.paperWidth(); }
  double paperHeight() const override { return page_.paperHeight(); }
  double shownHeight() const override { return page_.shownHeight(); }
  void clear(Colour background) override { page_.clear(background); }
  void line(DrawPoint a, DrawPoint b, const Pen& pen) override {
    page_.line(a, b, pen);
    // A label's leader: drawn right after its label, to the nearest edge
    // of its line cell.
    if (lastText_) {
      const Cell& c = *lastText_;
      constexpr double kOn = 0.01;
      const bool inside = b.x >= c.left - kOn && b.x <= c.right + kOn && b.y >= c.top - kOn &&
                          b.y <= c.bottom + kOn;
      const bool onEdge = std::abs(b.x - c.left) < kOn || std::abs(b.x - c.right) < kOn ||
                          std::abs(b.y - c.top) < kOn || std::abs(b.y - c.bottom) < kOn;
      lastText_.reset();
      if (inside && onEdge) {
        leaders.push_back({a, b});
        return;
      }
    }
    lines.push_back({a, b});
  }
  void polyline(const std::vector<DrawPoint>& points, const Pen& pen) override {
    page_.polyline(points, pen);
    lastText_.reset();
    for (std::size_t i = 1; i < points.size(); ++i) lines.push_back({points[i - 1], points[i]});
  }
  void rectangle(DrawPoint a, DrawPoint b, const Pen& pen, const Brush& brush) override {
    page_.rectangle(a, b, pen, brush);
    lastText_.reset();
    if (brush.style == fill_style::Transparent)
      frames.push_back(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
    lines.push_back({a, {b.x, a.y}}), lines.push_back({{b.x, a.y}, b});
    lines.push_back({b, {a.x, b.y}}), lines.push_back({{a.x, b.y}, a});
  }
  void polygon(const std::vector<DrawPoint>& points, const Pen& pen,
               const Brush& brush) override {
    page_.polygon(points, pen, brush);
    lastText_.reset();
  }
  void ellipse(DrawPoint centre, double rx, double ry, const Pen& pen,
               const Brush& brush) override {
    page_.ellipse(centre, rx, ry, pen, brush);
    lastText_.reset();
  }
  void arc(DrawPoint centre, double rx, double ry, double start, double span,
           const Pen& pen) override {
    page_.arc(centre, rx, ry, start, span, pen);
    lastText_.reset();
    // In 32 straight pieces (y grows downward: an angle counter-clockwise
    // on the page runs up).
    auto at = [&](double angle) {
      return DrawPoint{centre.x + rx * std::cos(angle), centre.y - ry * std::sin(angle)};
    };
    constexpr int kPieces = 32;
    for (int k = 0; k < kPieces; ++k)
      arcs.push_back({at(start + span * k / kPieces), at(start + span * (k + 1) / kPieces)});
  }
  void pie(DrawPoint centre, double rx, double ry, double start, double span, const Pen& pen,
           const Brush& brush) override {
    page_.pie(centre, rx, ry, start, span, pen, brush);
    lastText_.reset();
  }
  void point(DrawPoint p, const Pen& pen) override { page_.point(p, pen); }
  void text(DrawPoint topLeft, std::string_view text, const Font& font,
            Colour colour) override {
    page_.text(topLeft, text, font, colour);
    lastText_ = Cell{topLeft.x, topLeft.y, topLeft.x + page_.textWidth(text, font),
                     topLeft.y + page_.lineHeight(font)};
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const auto last = text.find_last_not_of(' ');
    PrintedText t;
    t.text = std::string(text.substr(first, last - first + 1));
    t.left = topLeft.x + page_.textWidth(text.substr(0, first), font);
    t.right = topLeft.x + page_.textWidth(text.substr(0, last + 1), font);
    t.top = topLeft.y;
    t.bottom = topLeft.y + page_.lineHeight(font);
    t.size = font.size;
    t.colour = colour;
    texts.push_back(std::move(t));
  }
  double textWidth(std::string_view text, const Font& font) override {
    return page_.textWidth(text, font);
  }
  double lineHeight(const Font& font) override { return page_.lineHeight(font); }

  std::vector<PrintedText> texts;
  // The outlines drawn without fill (the title box, the diagrams' frames),
  // in device units.
  std::vector<QRectF> frames;
  // Every straight line drawn (lines, the pieces of polylines, the sides
  // of rectangles), in device units, but the labels' leaders, which stand
  // apart.
  struct Segment {
    DrawPoint a, b;
  };
  std::vector<Segment> lines, leaders;
  // The arcs (a moment's symbol, a spring's coils), each in straight
  // pieces, in device units.
  std::vector<Segment> arcs;

 private:
  struct Cell {
    double left, top, right, bottom;
  };
  Surface& page_;
  std::optional<Cell> lastText_;  // the text drawn last, as long as nothing else is
};

// The program's QtPrinter writing a PDF file, each page measured.
class MeasuringPrinter final : public Printer {
 public:
  explicit MeasuringPrinter(const QString& pdf) { printer_.printToPdf(pdf, 1); }

  std::optional<int> chooseCopies(const PrintJob& job) override {
    return printer_.chooseCopies(job);
  }
  Surface& beginDocument() override {
    page_ = std::make_unique<MeasuringSurface>(printer_.beginDocument());
    pageWidth = page_->width();
    pageHeight = page_->height();
    dotsPerInch = page_->dotsPerInch();
    return *page_;
  }
  void endDocument() override {
    pages.push_back(page_->texts);
    frames.push_back(page_->frames);
    lines.push_back(page_->lines);
    leaders.push_back(page_->leaders);
    arcs.push_back(page_->arcs);
    page_.reset();
    printer_.endDocument();
  }
  void abortDocument() override {
    page_.reset();
    printer_.abortDocument();
  }
  void finishJob() override { printer_.finishJob(); }
  PrintTime now() override { return printer_.now(); }

  // The drawable area of the last page, in dots.
  double pageWidth = 0, pageHeight = 0, dotsPerInch = 0;
  // The printable area of the paper in PDF points (1/72 inch) from the
  // paper's top-left corner.
  QRectF printablePoints() { return printer_.qPrinter().pageLayout().paintRectPoints(); }
  std::vector<std::vector<PrintedText>> pages;
  std::vector<std::vector<QRectF>> frames;  // of each page
  std::vector<std::vector<MeasuringSurface::Segment>> lines;  // of each page
  std::vector<std::vector<MeasuringSurface::Segment>> leaders;  // of each page
  std::vector<std::vector<MeasuringSurface::Segment>> arcs;     // of each page

 private:
  QtPrinter printer_;
  std::unique_ptr<MeasuringSurface> page_;
};

}  // namespace membrix::app::test
