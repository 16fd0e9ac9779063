#include "graphics/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "graphics/canvas.h"
#include "graphics/figure.h"

namespace membrix {

bool LabelBox::meets(const LabelBox& o, double gapX, double gapY) const {
  return left - gapX < o.right && o.left < right + gapX && bottom - gapY < o.top &&
         o.bottom < top + gapY;
}

double LabelBox::shared(const LabelBox& o) const {
  const double across = std::min(right, o.right) - std::max(left, o.left);
  const double down = std::min(top, o.top) - std::max(bottom, o.bottom);
  return across > 0 && down > 0 ? across * down : 0;
}

DrawPoint LabelBox::nearest(DrawPoint p) const {
  return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
}

namespace {

double distance(DrawPoint a, DrawPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether the segment a-b runs through the inside of the box (touching an
// edge does not count): the part of the segment inside, clipped edge by
// edge, is longer than nothing.
bool crosses(DrawPoint a, DrawPoint b, const LabelBox& box) {
  constexpr double kInside = 1e-7;
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  auto clip = [&](double p, double q) {
    if (p == 0) return q > 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 < t1;
  };
  const double l = box.left + kInside, r = box.right - kInside;
  const double lo = box.bottom + kInside, hi = box.top - kInside;
  if (l >= r || lo >= hi) return false;
  return clip(-dx, a.x - l) && clip(dx, r - a.x) && clip(-dy, a.y - lo) && clip(dy, hi - a.y) &&
         (t1 - t0) * std::hypot(dx, dy) > kInside;
}

LabelBox boxAt(const LabelRequest& r, double left, double y) {
  return {left, std::min(y, y + r.drop), left + r.width, std::max(y, y + r.drop)};
}

// What makes a place worse than another, compared in this order.
struct Badness {
  double covered = 0;  // area shared with other texts, gaps included
  double outside = 0;  // how far it leaves the area
  int crossings = 0;   // of its leader over texts, and of leaders over it
  double cost = 0;     // distance from its own place

  auto key() const { return std::tuple(covered > 0 || outside > 0, covered + outside, crossings, cost); }
};

struct Placed {
  LabelBox box;
  std::optional<std::pair<DrawPoint, DrawPoint>> leader;
  bool label;  // a label (else a text its drawing prints itself)
};

}  // namespace

std::vector<LabelSpot> keepLabelsApart(std::span<const LabelRequest> labels,
                                        const LabelRoom& room) {
  const LabelBox& area = room.area;
  std::vector<Placed> placed;
  std::vector<LabelSpot> places;
  for (const LabelBox& b : room.keepClear) placed.push_back({b, std::nullopt, false});
  // The gap a label keeps across from another: the whole gap from a label
  // (two in a row must read as two), also at its own place; half of it
  // from a text its drawing prints itself (a heading, a band's letter,
  // which no one reads as a value), none at its own place, where the
  // drawing set it beside that text.
  auto across = [&](const Placed& p, bool own) {
    return p.label ? room.gapX : own ? 0 : room.gapX / 2;
  };

  for (const LabelRequest& r : labels) {
    if (r.rows.empty()) {
      places.push_back({});
      continue;
    }
    const LabelBox own = boxAt(r, r.left, r.rows.front().y);
    const double ownDistance = distance(r.rows.front().anchor, own.nearest(r.rows.front().anchor));
    const double rowHeight = std::abs(r.drop);

    std::optional<Badness> best;
    LabelSpot bestPlace;
    for (std::size_t k = 0; k < r.rows.size(); ++k) {
      // A place clear of everything is beaten only by one clear and
      // nearer; every place of this row and the later ones is at least
      // k rows away, so none can be: the search ends (the same place as a
      // search to the end, in a fraction of the time).
      if (best && best->key() <= std::tuple(false, 0.0, 0, static_cast<double>(k) * rowHeight))
        break;
      const LabelRow& row = r.rows[k];
      const LabelBox band = boxAt(r, r.left, row.y);
      const double outsideDown = std::max(0.0, area.bottom - band.bottom);
      const double outsideUp = std::max(0.0, band.top - area.top);
      // Sideways: as far as it still reaches over its point (and its own
      // place), inside the area; a label wider than the area stays at its
      // left edge.
      double lo = std::min(r.left, row.anchor.x - r.width);
      double hi = std::max(r.left, row.anchor.x);
      lo = std::max(lo, area.left);
      hi = std::min(hi, area.right - r.width);
      if (lo > hi) {
        lo = area.left;
        hi = std::max(area.left, area.right - r.width);
      }
      std::vector<double> xs{std::clamp(r.left, lo, hi), lo, hi};
      for (const Placed& p : placed) {
        if (!band.meets({band.left, p.box.bottom, band.right, p.box.top}, 0, room.gapY)) continue;
        constexpr double kClear = 1e-6;
        xs.push_back(std::clamp(p.box.right + across(p, false) + kClear, lo, hi));
        xs.push_back(std::clamp(p.box.left - across(p, false) - r.width - kClear, lo, hi));
      }
      for (const double x : xs) {
        const LabelBox box = boxAt(r, x, row.y);
        // At its own place a label keeps no gap above and below (the
        // drawing set it there); a label moved keeps the gaps.
        const bool own = k == 0 && x == r.left;
        const double gapY = own ? 0 : room.gapY;
        Badness bad;
        bad.outside = outsideDown + outsideUp + std::max(0.0, area.left - box.left) +
                      std::max(0.0, box.right - area.right);
        for (const Placed& p : placed) {
          const double gapX = across(p, own);
          const LabelBox widened{box.left - gapX, box.bottom - gapY, box.right + gapX,
                                 box.top + gapY};
          if (box.meets(p.box, gapX, gapY)) bad.covered += widened.shared(p.box);
        }
        std::optional<std::pair<DrawPoint, DrawPoint>> leader;
        const DrawPoint to = box.nearest(row.anchor);
        if (distance(row.anchor, to) > ownDistance + 0.5 * rowHeight)
          leader = std::pair{row.anchor, to};
        for (const Placed& p : placed) {
          if (leader && crosses(leader->first, leader->second, p.box)) ++bad.crossings;
          if (p.leader && crosses(p.leader->first, p.leader->second, box)) ++bad.crossings;
        }
        bad.cost = static_cast<double>(k) * rowHeight + std::abs(x - r.left);
        if (!best || bad.key() < best->key()) {
          best = bad;
          bestPlace = {box, k, bad.covered == 0 && bad.outside == 0, leader};
        }
      }
    }
    placed.push_back({bestPlace.box, bestPlace.leader, true});
    places.push_back(bestPlace);
  }
  return places;
}

std::vector<LabelRow> rowsAround(double y, DrawPoint anchor, double step, int count) {
  std::vector<LabelRow> rows;
  rows.reserve(2 * static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 1; k <= count; ++k) {
    rows.push_back({y + k * step, anchor});
    rows.push_back({y - k * step, anchor});
  }
  return rows;
}

int rowsWithin(double height, double step) {
  constexpr int kMostRows = 100;
  if (!(step > 0) || !std::isfinite(height / step)) return 0;
  return static_cast<int>(std::min<double>(kMostRows, std::ceil(height / step)));
}

// --- on a Figure ------------------------------------------------------------

LabelBox canvasArea(const Figure& f) {
  const Canvas& t = f.t;
  const double x1 = t.ScaleLeft() - f.x0, x2 = t.ScaleLeft() + t.ScaleWidth() - f.x0;
  const double y1 = (t.ScaleTop() - f.y0) / f.ky;
  const double y2 = (t.ScaleTop() + t.ScaleHeight() - f.y0) / f.ky;
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

FigureLabels::FigureLabels(Figure& f, const LabelBox& area) : f_(f) {
  room_.area = area;
  room_.gapX = f_.t.TextWidth("  ");
  room_.gapY = gap();
}

double FigureLabels::lineHeight() const { return std::abs(f_.t.TextHeight("0")) / f_.ky; }

void FigureLabels::keepClear(double x, double y, std::string_view text) {
  const double drop = f_.t.TextHeight(text) / f_.ky;
  room_.keepClear.push_back(
      {x, std::min(y, y + drop), x + f_.t.TextWidth(text), std::max(y, y + drop)});
}

void FigureLabels::add(std::string text, double x, double y, DrawPoint anchor,
                       std::vector<LabelRow> rows) {
  LabelRequest r;
  r.width = f_.t.TextWidth(text);
  r.drop = f_.t.TextHeight(text) / f_.ky;
  r.left = x;
  r.rows.push_back({y, anchor});
  for (const LabelRow& row : rows) r.rows.push_back(row);
  requests_.push_back(std::move(r));
  labels_.push_back({std::move(text), f_.t.FontSize, f_.t.ForeColor});
}

std::vector<LabelSpot> FigureLabels::places() const { return keepLabelsApart(requests_, room_); }

void FigureLabels::print() {
  Canvas& t = f_.t;
  const double size = t.FontSize;
  const Colour colour = t.ForeColor;
  const std::vector<LabelSpot> placed = places();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const LabelSpot& p = placed[i];
    if (requests_[i].rows.empty()) continue;
    t.FontSize = labels_[i].size;
    t.ForeColor = labels_[i].colour;
    f_.print(p.box.left, requests_[i].rows[p.row].y, labels_[i].text);
    if (p.leader) f_.line(p.leader->first.x, p.leader->first.y, p.leader->second.x, p.leader->second.y);
  }
  t.FontSize = size;
  t.ForeColor = colour;
}

}  // namespace membrix
