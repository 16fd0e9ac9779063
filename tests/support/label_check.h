// The texts of a recording as the boxes its fixed metrics give them, and
// the checks every label of a diagram passes: no text on another, no line
// of the drawing through a text, every text inside its pane or frame. A
// check that finds nothing to check fails: a diagram that printed no text
// would pass it by accident.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace membrix::test {

// A text's line cell in device units, y growing downward.
struct DeviceText {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

inline std::vector<DeviceText> deviceTexts(RecordingSurface& s) {
  std::vector<DeviceText> out;
  for (const DrawCall& c : s.of(DrawCall::Text)) {
    const DrawPoint at = c.points[0];
    out.push_back({c.text, at.x, at.y, at.x + s.textWidth(c.text, c.font),
                   at.y + s.lineHeight(c.font)});
  }
  return out;
}

inline std::string describe(const DeviceText& t) {
  std::ostringstream o;
  o << '"' << t.text << "\" (" << t.left << ", " << t.top << ")-(" << t.right << ", " << t.bottom
    << ")";
  return o.str();
}

// No two texts share any area (touching is allowed).
inline ::testing::AssertionResult noTextOnAnother(RecordingSurface& s) {
  const std::vector<DeviceText> texts = deviceTexts(s);
  if (texts.size() < 2) return ::testing::AssertionFailure() << "fewer than two texts drawn";
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const DeviceText& a = texts[i];
      const DeviceText& b = texts[j];
      constexpr double kTouch = 1e-6;
      if (a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
          b.top < a.bottom - kTouch)
        return ::testing::AssertionFailure() << describe(a) << " on " << describe(b);
    }
  return ::testing::AssertionSuccess() << texts.size() << " texts apart";
}

// A line of a drawing in device units.
struct DeviceSegment {
  DrawPoint a, b;
};

// Whether the line c is the leader of the text t drawn just before it: it
// ends on the edge of the text's line cell (a label set away from its
// point is printed, then its leader from the point to its nearest edge).
inline bool leaderOf(const DrawCall& c, const DrawCall& t, RecordingSurface& s) {
  constexpr double kOn = 1e-6;
  const DrawPoint at = t.points[0], end = c.points[1];
  const double right = at.x + s.textWidth(t.text, t.font), bottom = at.y + s.lineHeight(t.font);
  const bool inside = end.x >= at.x - kOn && end.x <= right + kOn && end.y >= at.y - kOn &&
                      end.y <= bottom + kOn;
  const bool onEdge = std::abs(end.x - at.x) < kOn || std::abs(end.x - right) < kOn ||
                      std::abs(end.y - at.y) < kOn || std::abs(end.y - bottom) < kOn;
  return inside && onEdge;
}

// The lines a recording drew: its lines (but the labels' leaders), the
// pieces of its polylines and the sides of its rectangles and polygons (a
// curve, its hatching, base lines, frames, arrows, the outline of a load).
inline std::vector<DeviceSegment> deviceSegments(RecordingSurface& s) {
  std::vector<DeviceSegment> out;
  for (std::size_t i = 0; i < s.calls.size(); ++i) {
    const DrawCall& c = s.calls[i];
    switch (c.kind) {
      case DrawCall::Line:
        if (i > 0 && s.calls[i - 1].kind == DrawCall::Text && leaderOf(c, s.calls[i - 1], s)) break;
        out.push_back({c.points[0], c.points[1]});
        break;
      case DrawCall::Polyline:
        for (std::size_t i = 1; i < c.points.size(); ++i)
          out.push_back({c.points[i - 1], c.points[i]});
        break;
      case DrawCall::Rectangle: {
        const DrawPoint a = c.points[0], b = c.points[1];
        out.push_back({a, {b.x, a.y}}), out.push_back({{b.x, a.y}, b});
        out.push_back({b, {a.x, b.y}}), out.push_back({{a.x, b.y}, a});
        break;
      }
      case DrawCall::Polygon:
        for (std::size_t i = 0; i < c.points.size(); ++i)
          out.push_back({c.points[i], c.points[(i + 1) % c.points.size()]});
        break;
      default: break;
    }
  }
  return out;
}

// Whether the segment runs through the inside of the rectangle (left,
// top)-(right, bottom), taken `inset` smaller on every side: the part of
// it inside, clipped side by side, is longer than nothing.
inline bool segmentThrough(const DeviceSegment& g, double left, double top, double right,
                           double bottom, double inset) {
  left += inset, right -= inset, top += inset, bottom -= inset;
  if (left >= right || top >= bottom) return false;
  const double dx = g.b.x - g.a.x, dy = g.b.y - g.a.y;
  double t0 = 0, t1 = 1;
  auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  return clip(-dx, g.a.x - left) && clip(dx, right - g.a.x) && clip(-dy, g.a.y - top) &&
         clip(dy, bottom - g.a.y) && (t1 - t0) * std::hypot(dx, dy) > 0;
}

// No line of the drawing runs through a text's line cell (its ends and
// sides may touch it), but the texts `besides` (a drawing's own heading
// that the fixed metrics of a test make taller than its room). A label's
// leader is no line of the drawing. Fails where nothing was drawn to
// check.
inline ::testing::AssertionResult noLineThroughAText(RecordingSurface& s,
                                                     const std::vector<std::string>& besides = {}) {
  const std::vector<DeviceText> texts = deviceTexts(s);
  const std::vector<DeviceSegment> lines = deviceSegments(s);
  if (texts.empty() || lines.empty())
    return ::testing::AssertionFailure() << "no text or no line drawn";
  constexpr double kTouch = 1e-6;
  for (const DeviceText& t : texts) {
    if (std::find(besides.begin(), besides.end(), t.text) != besides.end()) continue;
    for (const DeviceSegment& g : lines)
      if (segmentThrough(g, t.left, t.top, t.right, t.bottom, kTouch))
        return ::testing::AssertionFailure()
               << "the line (" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y
               << ") through " << describe(t);
  }
  return ::testing::AssertionSuccess() << texts.size() << " texts clear of " << lines.size()
                                       << " lines";
}

// No label's leader runs through a text's line cell (it ends on its own
// label's edge, and may touch another text's): a leader drawn through the
// labels of other loads names none of them readably. Fails where no leader
// was drawn, so that a layout without one does not pass by accident.
inline ::testing::AssertionResult noLeaderThroughAText(RecordingSurface& s) {
  const std::vector<DeviceText> texts = deviceTexts(s);
  std::vector<DeviceSegment> leaders;
  for (std::size_t i = 1; i < s.calls.size(); ++i)
    if (s.calls[i].kind == DrawCall::Line && s.calls[i - 1].kind == DrawCall::Text &&
        leaderOf(s.calls[i], s.calls[i - 1], s))
      leaders.push_back({s.calls[i].points[0], s.calls[i].points[1]});
  if (leaders.empty()) return ::testing::AssertionFailure() << "no leader drawn";
  constexpr double kTouch = 1e-6;
  for (const DeviceText& t : texts)
    for (const DeviceSegment& g : leaders)
      if (segmentThrough(g, t.left, t.top, t.right, t.bottom, kTouch))
        return ::testing::AssertionFailure()
               << "the leader (" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y
               << ") through " << describe(t);
  return ::testing::AssertionSuccess() << leaders.size() << " leaders clear of " << texts.size()
                                       << " texts";
}

// Every text inside the device rectangle (left, top)-(right, bottom).
inline ::testing::AssertionResult everyTextInside(RecordingSurface& s, double left, double top,
                                                  double right, double bottom) {
  const std::vector<DeviceText> texts = deviceTexts(s);
  if (texts.empty()) return ::testing::AssertionFailure() << "no text drawn";
  constexpr double kTol = 1e-6;
  for (const DeviceText& t : texts)
    if (t.left < left - kTol || t.right > right + kTol || t.top < top - kTol ||
        t.bottom > bottom + kTol)
      return ::testing::AssertionFailure() << describe(t) << " outside (" << left << ", " << top
                                           << ")-(" << right << ", " << bottom << ")";
  return ::testing::AssertionSuccess();
}

// The leaders of a recording: each line drawn right after a text that
// ends on that text's line cell.
inline std::vector<DeviceSegment> deviceLeaders(RecordingSurface& s) {
  std::vector<DeviceSegment> out;
  for (std::size_t i = 1; i < s.calls.size(); ++i)
    if (s.calls[i].kind == DrawCall::Line && s.calls[i - 1].kind == DrawCall::Text &&
        leaderOf(s.calls[i], s.calls[i - 1], s))
      out.push_back({s.calls[i].points[0], s.calls[i].points[1]});
  return out;
}

// An arc of a recording as `pieces` straight pieces along it (device y
// grows downward: an angle counter-clockwise on the page runs up).
inline std::vector<DeviceSegment> arcPieces(const DrawCall& arc, int pieces = 32) {
  std::vector<DeviceSegment> out;
  auto at = [&](double angle) {
    return DrawPoint{arc.points[0].x + arc.rx * std::cos(angle),
                     arc.points[0].y - arc.ry * std::sin(angle)};
  };
  for (int k = 0; k < pieces; ++k)
    out.push_back(
        {at(arc.start + arc.span * k / pieces), at(arc.start + arc.span * (k + 1) / pieces)});
  return out;
}

// Whether the two segments cross or touch anywhere but at the points
// `spared` (a leader begins on its own load's arc).
inline bool segmentsMeet(const DeviceSegment& g, const DeviceSegment& h,
                         const std::vector<DrawPoint>& spared = {}) {
  const double rx = g.b.x - g.a.x, ry = g.b.y - g.a.y;
  const double sx = h.b.x - h.a.x, sy = h.b.y - h.a.y;
  const double d = rx * sy - ry * sx;
  if (std::abs(d) < 1e-12) return false;  // parallel: a leader along an arc's chord is none
  const double qx = h.a.x - g.a.x, qy = h.a.y - g.a.y;
  const double t = (qx * sy - qy * sx) / d, u = (qx * ry - qy * rx) / d;
  constexpr double kEnd = -1e-9;
  if (t < kEnd || t > 1 - kEnd || u < kEnd || u > 1 - kEnd) return false;
  const DrawPoint p{g.a.x + t * rx, g.a.y + t * ry};
  for (const DrawPoint& q : spared)
    if (std::hypot(p.x - q.x, p.y - q.y) < 1e-6) return false;
  return true;
}

// No leader crosses an arc (a moment's symbol, a spring's coil) or another
// leader: it names one load, readably. A leader may begin on its own
// load's arc, and two leaders may begin at one point (loads at one point).
inline ::testing::AssertionResult noLeaderAcrossAnArcOrLeader(RecordingSurface& s) {
  const std::vector<DeviceSegment> leaders = deviceLeaders(s);
  std::vector<DeviceSegment> arcs;
  for (const DrawCall& c : s.of(DrawCall::Arc))
    for (const DeviceSegment& g : arcPieces(c)) arcs.push_back(g);
  auto describeSegment = [](const DeviceSegment& g) {
    std::ostringstream o;
    o << "(" << g.a.x << ", " << g.a.y << ")-(" << g.b.x << ", " << g.b.y << ")";
    return o.str();
  };
  for (std::size_t i = 0; i < leaders.size(); ++i) {
    const DeviceSegment& g = leaders[i];
    for (const DeviceSegment& a : arcs)
      if (segmentsMeet(g, a, {g.a}))
        return ::testing::AssertionFailure() << "the leader " << describeSegment(g)
                                             << " across the arc at " << describeSegment(a);
    for (std::size_t j = i + 1; j < leaders.size(); ++j)
      if (segmentsMeet(g, leaders[j], {g.a, leaders[j].a}))
        return ::testing::AssertionFailure()
               << "the leader " << describeSegment(g) << " across the leader "
               << describeSegment(leaders[j]);
  }
  return ::testing::AssertionSuccess() << leaders.size() << " leaders clear of " << arcs.size()
                                       << " pieces of arcs and of each other";
}

// Everything a recording drew inside the device rectangle (left, top)-
// (right, bottom): its texts' line cells, the ends of its lines, the
// corners of its rectangles and polygons, its discs and arcs whole.
inline ::testing::AssertionResult everythingInside(RecordingSurface& s, double left, double top,
                                                   double right, double bottom) {
  if (auto texts = everyTextInside(s, left, top, right, bottom); !texts) return texts;
  constexpr double kTol = 1e-6;
  auto outside = [&](DrawPoint p) {
    return p.x < left - kTol || p.x > right + kTol || p.y < top - kTol || p.y > bottom + kTol;
  };
  for (const DrawCall& c : s.calls) {
    std::vector<DrawPoint> points;
    switch (c.kind) {
      case DrawCall::Line:
      case DrawCall::Polyline:
      case DrawCall::Rectangle:
      case DrawCall::Polygon:
      case DrawCall::Point: points = c.points; break;
      case DrawCall::Ellipse:
        points = {{c.points[0].x - c.rx, c.points[0].y - c.ry},
                  {c.points[0].x + c.rx, c.points[0].y + c.ry}};
        break;
      case DrawCall::Arc:
      case DrawCall::Pie:
        for (const DeviceSegment& g : arcPieces(c)) points.push_back(g.a), points.push_back(g.b);
        break;
      default: break;
    }
    for (const DrawPoint& p : points)
      if (outside(p))
        return ::testing::AssertionFailure() << "a drawing call of kind " << c.kind << " at ("
                                             << p.x << ", " << p.y << ") outside (" << left
                                             << ", " << top << ")-(" << right << ", " << bottom
                                             << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace membrix::test
