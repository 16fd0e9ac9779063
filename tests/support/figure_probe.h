// Reads a recording back in the user units of the canvas that drew it, so
// that a test of a diagram states positions the way the diagram places
// them (y growing upward where its scale says so).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "support/recording_surface.h"

namespace membrix::test {

struct UserLine {
  DrawPoint a, b;
  Pen pen;
};

struct UserText {
  std::string text;
  DrawPoint at;  // top-left corner
  Font font;
  Colour colour = 0;
};

// A circle, or an arc with its start angle and span (radians).
struct UserRound {
  DrawPoint centre;
  double r = 0;
  double start = 0, span = 0;
  Pen pen;
  Brush brush;
};

struct UserBox {
  DrawPoint a, b;
  Pen pen;
  Brush brush;
};

class FigureProbe {
 public:
  FigureProbe(const RecordingSurface& surface, const Canvas& canvas)
      : surface_(surface), canvas_(canvas) {}

  std::vector<UserLine> lines() const;
  std::vector<UserText> texts() const;
  std::vector<UserRound> circles() const;  // full circles
  std::vector<UserRound> arcs() const;
  std::vector<UserBox> boxes() const;

  // Whether a line joins a and b (either way round), within tol.
  bool hasLine(DrawPoint a, DrawPoint b, double tol = 1e-6) const;
  // Lines from a to b in exactly that direction.
  int countLines(DrawPoint a, DrawPoint b, double tol = 1e-6) const;
  std::optional<UserText> text(const std::string& t) const;
  std::optional<UserRound> circleAt(DrawPoint c, double tol = 1e-6) const;
  bool cleared() const { return !surface_.of(DrawCall::Clear).empty(); }

  DrawPoint user(DrawPoint device) const;
  double userLength(double deviceX) const;

 private:
  const RecordingSurface& surface_;
  const Canvas& canvas_;
};

bool near(DrawPoint p, DrawPoint q, double tol = 1e-6);

// Whether a text reading `text` stands with its top-left corner at `at`
// (any of the texts that read so: labels may read alike); the failure names
// where such texts stand.
::testing::AssertionResult textAt(const FigureProbe& probe, const std::string& text,
                                  DrawPoint at, double tol = 1e-6);

}  // namespace membrix::test
