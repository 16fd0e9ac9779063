#include "support/figure_probe.h"

#include <cmath>

namespace membrix::test {

bool near(DrawPoint p, DrawPoint q, double tol) {
  return std::abs(p.x - q.x) <= tol && std::abs(p.y - q.y) <= tol;
}

DrawPoint FigureProbe::user(DrawPoint d) const {
  return {canvas_.userX(d.x), canvas_.userY(d.y)};
}

double FigureProbe::userLength(double deviceX) const {
  return std::abs(canvas_.userX(deviceX) - canvas_.userX(0));
}

std::vector<UserLine> FigureProbe::lines() const {
  std::vector<UserLine> out;
  for (const auto& c : surface_.of(DrawCall::Line))
    out.push_back({user(c.points[0]), user(c.points[1]), c.pen});
  return out;
}

std::vector<UserText> FigureProbe::texts() const {
  std::vector<UserText> out;
  for (const auto& c : surface_.of(DrawCall::Text))
    out.push_back({c.text, user(c.points[0]), c.font, c.colour});
  return out;
}

std::vector<UserRound> FigureProbe::circles() const {
  std::vector<UserRound> out;
  for (const auto& c : surface_.of(DrawCall::Ellipse))
    out.push_back({user(c.points[0]), userLength(c.rx), 0, 0, c.pen, c.brush});
  return out;
}

std::vector<UserRound> FigureProbe::arcs() const {
  std::vector<UserRound> out;
  for (const auto& c : surface_.of(DrawCall::Arc))
    out.push_back({user(c.points[0]), userLength(c.rx), c.start, c.span, c.pen, {}});
  return out;
}

std::vector<UserBox> FigureProbe::boxes() const {
  std::vector<UserBox> out;
  for (const auto& c : surface_.of(DrawCall::Rectangle))
    out.push_back({user(c.points[0]), user(c.points[1]), c.pen, c.brush});
  return out;
}

bool FigureProbe::hasLine(DrawPoint a, DrawPoint b, double tol) const {
  for (const auto& l : lines())
    if ((near(l.a, a, tol) && near(l.b, b, tol)) ||
        (near(l.a, b, tol) && near(l.b, a, tol)))
      return true;
  return false;
}

int FigureProbe::countLines(DrawPoint a, DrawPoint b, double tol) const {
  int n = 0;
  for (const auto& l : lines())
    if (near(l.a, a, tol) && near(l.b, b, tol)) ++n;
  return n;
}

std::optional<UserText> FigureProbe::text(const std::string& t) const {
  for (const auto& x : texts())
    if (x.text == t) return x;
  return std::nullopt;
}

std::optional<UserRound> FigureProbe::circleAt(DrawPoint c, double tol) const {
  for (const auto& x : circles())
    if (near(x.centre, c, tol)) return x;
  return std::nullopt;
}

::testing::AssertionResult textAt(const FigureProbe& probe, const std::string& text,
                                  DrawPoint at, double tol) {
  auto failure = ::testing::AssertionFailure()
                 << "\"" << text << "\" not at (" << at.x << ", " << at.y << "); found at";
  for (const auto& t : probe.texts()) {
    if (t.text != text) continue;
    if (near(t.at, at, tol)) return ::testing::AssertionSuccess();
    failure << " (" << t.at.x << ", " << t.at.y << ")";
  }
  return failure;
}

}  // namespace membrix::test
