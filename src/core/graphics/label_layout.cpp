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
  // Of its leader over texts, and of leaders over it; of its leader over
  // the drawing (a curve's segment, a moment's arc), which reads less
  // wrongly than a leader through a value.
  int crossings = 0, overDrawing = 0;
  // Its distance from its own place (a row counting as its height), and
  // kRowsPerWayBlocked rows for each label still to come whose way to a
  // further row it stands across: that label needs a row further off, or
  // a leader through it. (Counted before the distance, a label took the
  // farthest row, past every way, rather than stand across one.)
  double cost = 0;

  auto key() const {
    return std::tuple(covered > 0 || outside > 0, covered + outside, crossings, overDrawing, cost);
  }
};
constexpr double kRowsPerWayBlocked = 4;
// A leader longer than this many label heights makes the rule try the
// other orders as a leader through a text does.
constexpr double kLongLeaderRows = 3;

// The way from a label's point to its further rows on one side: the
// vertical strip above (or below) the point up to its farthest row, along
// which its leader runs to a row over (or under) the point. A place whose
// box stands across it, the point's x inside the box, leaves that label
// only rows whose leader would cross the box.
struct Corridor {
  double x = 0, from = 0, to = 0;  // the point's x; the y span, from <= to

  bool blockedBy(const LabelBox& b) const {
    constexpr double kInside = 1e-7;
    return b.left + kInside < x && x < b.right - kInside && b.bottom + kInside < to &&
           from < b.top - kInside;
  }
};

// The corridors of a label's further rows: one for each point its rows
// name, on each side of it.
std::vector<Corridor> corridorsOf(const LabelRequest& r) {
  std::vector<Corridor> out;
  for (std::size_t k = 1; k < r.rows.size(); ++k) {
    const LabelRow& row = r.rows[k];
    const bool up = row.y > row.anchor.y;
    const double lo = up ? row.anchor.y : row.y, hi = up ? row.y : row.anchor.y;
    auto same = [&](const Corridor& c) {
      return c.x == row.anchor.x && (up ? c.from == row.anchor.y : c.to == row.anchor.y);
    };
    auto it = std::find_if(out.begin(), out.end(), same);
    if (it == out.end()) out.push_back({row.anchor.x, lo, hi});
    else it->from = std::min(it->from, lo), it->to = std::max(it->to, hi);
  }
  return out;
}

struct Placed {
  enum Kind { Label, Text, Drawing };
  LabelBox box;
  std::optional<std::pair<DrawPoint, DrawPoint>> leader;
  Kind kind;  // a label, a text its drawing prints itself, a line's box
};

// How good a whole layout is, compared in this order: the fewest labels
// without a free place, the least area they cover and lie outside, the
// fewest leaders crossing a text, then the drawing, the shortest longest
// leader, the least distance of all labels from their own places.
struct LayoutBadness {
  int notFree = 0;
  double covered = 0;
  int crossings = 0, overDrawing = 0;
  double longestLeader = 0;
  double cost = 0;

  // Whether this layout is better than `other` by more than rounding:
  // layouts equal but for the last digits of a sum keep the first.
  bool beats(const LayoutBadness& other, double unit) const {
    const double eps = 1e-6 * unit;
    if (notFree != other.notFree) return notFree < other.notFree;
    if (std::abs(covered - other.covered) > eps * eps) return covered < other.covered;
    if (crossings != other.crossings) return crossings < other.crossings;
    if (overDrawing != other.overDrawing) return overDrawing < other.overDrawing;
    if (std::abs(longestLeader - other.longestLeader) > eps)
      return longestLeader < other.longestLeader;
    return cost < other.cost - eps;
  }
};

struct Layout {
  std::vector<LabelSpot> places;
  LayoutBadness badness;
};

// The labels placed one after another in `order` (indices into labels),
// each at the best place left by those before it. With `ownPlaceGivesWay`
// a label's own place is weighed like any other by the labels still to
// come whose way it blocks; else it stands there while that is free.
Layout placeInOrder(std::span<const LabelRequest> labels, const LabelRoom& room,
                    std::span<const std::size_t> order, bool ownPlaceGivesWay) {
  const LabelBox& area = room.area;
  std::vector<Placed> placed;
  placed.reserve(room.keepClear.size() + room.drawing.size() + labels.size());
  Layout out;
  out.places.resize(labels.size());
  for (const LabelBox& b : room.keepClear) placed.push_back({b, std::nullopt, Placed::Text});
  for (const LabelBox& b : room.drawing) placed.push_back({b, std::nullopt, Placed::Drawing});
  // The gap a label keeps across from another: the whole gap from a label
  // (two in a row must read as two), also at its own place; half of it
  // from a text its drawing prints itself (a heading, a band's letter,
  // which no one reads as a value), none at its own place, where the
  // drawing set it beside that text; none from a line, which no one reads
  // as a text.
  auto across = [&](const Placed& p, bool own) {
    switch (p.kind) {
      case Placed::Label: return room.gapX;
      case Placed::Text: return own ? 0 : room.gapX / 2;
      default: return 0.0;
    }
  };
  // What the place `box` shares with p, gaps included: a line of the
  // drawing, a box of no height or width, counts by a trace, so that a
  // label across it is no free place. Boxes that meet by less than a
  // millionth of the area's width do not meet: a row set the gap off a
  // line, a zero point's label beginning where the curve crosses its base
  // line (one found in single precision, the other drawn in double).
  const double width = std::abs(area.right - area.left);
  const double rounding = std::isfinite(width) ? 1e-6 * width : 0;
  auto covers = [&](const LabelBox& box, const Placed& p, bool own, double gapY) {
    const double gapX = across(p, own);
    if (!box.meets(p.box, gapX - rounding, gapY - rounding)) return 0.0;
    const LabelBox widened{box.left - gapX, box.bottom - gapY, box.right + gapX, box.top + gapY};
    constexpr double kTrace = 1e-9;
    return std::max(widened.shared(p.box), kTrace);
  };

  std::vector<const Placed*> within, beside, leaders;
  std::vector<std::pair<double, double>> taken;
  // The labels still to come: their own places, whether one placed
  // already takes it (then they will need a further row), and the ways to
  // their further rows (Corridor). Where points stand closer than their
  // labels are wide (point loads 0.1 m apart), a label moved and centred
  // over its own point would span its neighbours' points, leaving them
  // only leaders through it: a moved label keeps their ways free where a
  // place that does is as good otherwise, reaching over its point from one
  // side (a staircase of labels, each leader clear of the others).
  std::vector<LabelBox> ownBoxes(labels.size());
  std::vector<char> ownTaken(labels.size(), 0);
  std::vector<std::vector<Corridor>> corridors(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const LabelRequest& r = labels[i];
    if (r.rows.empty()) continue;
    ownBoxes[i] = boxAt(r, r.left, r.rows.front().y);
    corridors[i] = corridorsOf(r);
  }
  // The labels whose own places meet another's: of a crowd all but one
  // will need a further row, so that where the own places give way a
  // place is weighed by the ways of the whole crowd it stands across, not
  // only of those whose place is taken already.
  std::vector<char> crowded(labels.size(), 0);
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      if (!labels[i].rows.empty() && !labels[j].rows.empty() &&
          ownBoxes[i].meets(ownBoxes[j], room.gapX, 0))
        crowded[i] = crowded[j] = 1;
  // An own place that the drawing or its texts take (a moment's arc in a
  // lane over another's) is taken from the start.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (!labels[i].rows.empty())
      for (const Placed& p : placed)
        if (covers(ownBoxes[i], p, true, 0) > 0) ownTaken[i] = 1;
  for (std::size_t n = 0; n < order.size(); ++n) {
    const std::size_t i = order[n];
    const LabelRequest& r = labels[i];
    if (r.rows.empty()) continue;
    const std::span<const std::size_t> toCome = order.subspan(n + 1);
    // The labels to come whose way the place `box` blocks: those whose own
    // place is taken (by a label placed or by this box) and one of whose
    // corridors it stands across.
    auto blocks = [&](const LabelBox& box) {
      int count = 0;
      for (const std::size_t j : toCome) {
        if (corridors[j].empty()) continue;
        if (!ownTaken[j] && !(ownPlaceGivesWay && crowded[j]) &&
            !ownBoxes[j].meets(box, room.gapX, 0))
          continue;
        for (const Corridor& c : corridors[j])
          if (c.blockedBy(box)) {
            ++count;
            break;
          }
      }
      return count;
    };
    const LabelBox& own = ownBoxes[i];
    const double ownDistance = distance(r.rows.front().anchor, own.nearest(r.rows.front().anchor));
    const double rowHeight = std::abs(r.drop);

    // What stands across from anywhere the label may go (sideways as far
    // as it reaches over its points, or the whole area for a label wider
    // than it), gaps included: nothing else can meet it or its leader, and
    // the rows look at these alone (a diagram keeps clear of a hundred
    // pieces of its drawing, most of them far from any one label).
    double reachLeft = r.left, reachRight = r.left + r.width;
    for (const LabelRow& row : r.rows) {
      reachLeft = std::min(reachLeft, row.anchor.x - r.width);
      reachRight = std::max(reachRight, row.anchor.x + r.width);
    }
    if (r.width > area.right - area.left) {
      reachLeft = std::min(reachLeft, area.left);
      reachRight = std::max(reachRight, area.right);
    }
    within.clear();
    for (const Placed& p : placed)
      if (p.box.right + room.gapX >= reachLeft && p.box.left - room.gapX <= reachRight)
        within.push_back(&p);

    std::optional<Badness> best;
    LabelSpot bestPlace;
    for (std::size_t k = 0; k < r.rows.size(); ++k) {
      // A place clear of everything is beaten only by one clear and
      // nearer; every place of this row and the later ones is at least
      // k rows away, so none can be: the search ends (the same place as a
      // search to the end, in a fraction of the time).
      if (best && best->key() <= std::tuple(false, 0.0, 0, 0, static_cast<double>(k) * rowHeight))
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
      // What stands beside the row (within the gap above and below), and
      // the spans of left edges it leaves no room at, joined where they
      // meet: the places just clear of each joined span are the ones to
      // try, besides its own, the row's ends.
      beside.clear();
      taken.clear();
      for (const Placed* p : within) {
        if (!band.meets({band.left, p->box.bottom, band.right, p->box.top}, 0, room.gapY)) continue;
        beside.push_back(p);
        const double gapX = across(*p, false);
        taken.push_back({p->box.left - gapX - r.width, p->box.right + gapX});
      }
      std::sort(taken.begin(), taken.end());
      std::vector<double> xs{std::clamp(r.left, lo, hi), lo, hi};
      constexpr double kClear = 1e-6;
      for (std::size_t t = 0; t < taken.size();) {
        double from = taken[t].first, to = taken[t].second;
        for (++t; t < taken.size() && taken[t].first <= to; ++t) to = std::max(to, taken[t].second);
        xs.push_back(std::clamp(from - kClear, lo, hi));
        xs.push_back(std::clamp(to + kClear, lo, hi));
      }
      for (const double x : xs) {
        const LabelBox box = boxAt(r, x, row.y);
        // At its own place a label keeps no gap above and below (the
        // drawing set it there); a label moved keeps the gaps.
        const bool ownPlace = k == 0 && x == r.left;
        const double gapY = ownPlace ? 0 : room.gapY;
        Badness bad;
        bad.outside = outsideDown + outsideUp + std::max(0.0, area.left - box.left) +
                      std::max(0.0, box.right - area.right);
        for (const Placed* p : beside) bad.covered += covers(box, *p, ownPlace, gapY);
        bad.cost = static_cast<double>(k) * rowHeight + std::abs(x - r.left);
        // A place that covers another cannot beat a free one.
        if (best && !std::get<0>(best->key()) && std::get<0>(bad.key())) continue;
        std::optional<std::pair<DrawPoint, DrawPoint>> leader;
        const DrawPoint to = box.nearest(row.anchor);
        if (distance(row.anchor, to) > ownDistance + 0.5 * rowHeight)
          leader = std::pair{row.anchor, to};
        if (leader)
          for (const Placed* p : within)
            if (crosses(leader->first, leader->second, p->box))
              ++(p->kind == Placed::Drawing ? bad.overDrawing : bad.crossings);
        for (const Placed* p : leaders)
          if (crosses(p->leader->first, p->leader->second, box)) ++bad.crossings;
        // A label stands at its own place while that is free, whatever
        // ways it stands across (unless its own place gives way); a label
        // moved takes the place that blocks fewest.
        if (!ownPlace || ownPlaceGivesWay) bad.cost += kRowsPerWayBlocked * rowHeight * blocks(box);
        if (!best || bad.key() < best->key()) {
          best = bad;
          bestPlace = {box, k, bad.covered == 0 && bad.outside == 0, leader};
        }
      }
    }
    placed.push_back({bestPlace.box, bestPlace.leader, Placed::Label});
    out.places[i] = bestPlace;
    LayoutBadness& total = out.badness;
    total.notFree += bestPlace.free ? 0 : 1;
    total.covered += best->covered + best->outside;
    total.crossings += best->crossings;
    total.overDrawing += best->overDrawing;
    total.cost += best->cost;
    if (bestPlace.leader)
      total.longestLeader = std::max(
          total.longestLeader, distance(bestPlace.leader->first, bestPlace.leader->second));
    for (const std::size_t j : toCome)
      if (!labels[j].rows.empty() && ownBoxes[j].meets(bestPlace.box, room.gapX, 0))
        ownTaken[j] = 1;
    // (placed holds room for every label: the pointers stay valid.)
    if (bestPlace.leader) leaders.push_back(&placed.back());
  }
  return out;
}

}  // namespace

std::vector<LabelSpot> keepLabelsApart(std::span<const LabelRequest> labels,
                                        const LabelRoom& room) {
  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  Layout best = placeInOrder(labels, room, order, false);
  // A label's height: the unit of a long leader and of the rounding the
  // layouts are compared to.
  double unit = 0;
  for (const LabelRequest& r : labels) unit = std::max(unit, std::abs(r.drop));
  if (best.badness.crossings == 0 && best.badness.longestLeader <= kLongLeaderRows * unit)
    return std::move(best.places);
  // Labels that crowd: placed from the other end too, and with their own
  // places giving way. A staircase of labels reaches over its points from
  // the side with room: beside the support at the start, where a label
  // cannot reach leftward over its point, the labels stand right of their
  // points, each leader passing left of the labels nearer to the drawing;
  // placed from the start, the first labels stood across the ways of
  // those after them, whose leaders then ran through them. A label at its
  // own place, centred over its point, stands across the ways of its
  // neighbours on both sides: giving it way, the staircase can run both
  // above and below the drawing, each leader half as long.
  std::vector<std::size_t> reverse(order.rbegin(), order.rend());
  // Crowds beside both supports: each staircase reaches away from its
  // support, placed from the middle of the area outward.
  std::vector<std::size_t> outward = order;
  const double middle = (room.area.left + room.area.right) / 2;
  auto offMiddle = [&](std::size_t i) {
    const double d = labels[i].rows.empty() ? std::numeric_limits<double>::infinity()
                                            : std::abs(labels[i].rows.front().anchor.x - middle);
    return std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
  };
  std::stable_sort(outward.begin(), outward.end(),
                   [&](std::size_t a, std::size_t b) { return offMiddle(a) < offMiddle(b); });
  for (const auto& [o, givesWay] :
       {std::pair{&reverse, false}, std::pair{&order, true}, std::pair{&reverse, true},
        std::pair{&outward, false}, std::pair{&outward, true}}) {
    Layout other = placeInOrder(labels, room, *o, givesWay);
    if (other.badness.beats(best.badness, unit)) best = std::move(other);
  }
  return std::move(best.places);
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

std::vector<LabelRow> rowsWithinBand(std::vector<LabelRow> rows, double drop, double bottom,
                                     double top) {
  std::erase_if(rows, [&](const LabelRow& r) {
    return std::min(r.y, r.y + drop) < bottom || std::max(r.y, r.y + drop) > top;
  });
  return rows;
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

void FigureLabels::keepClearOfLine(double x1, double y1, double x2, double y2) {
  room_.drawing.push_back(
      {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void FigureLabels::keepClearOfCurve(double x, double dx, const std::array<double, 51>& y,
                                    std::optional<double> base) {
  room_.drawing.reserve(room_.drawing.size() + 52);
  auto add = [&](double xa, double ya, double xb, double yb) {
    double lo = std::min(ya, yb), hi = std::max(ya, yb);
    if (base) lo = std::min(lo, *base), hi = std::max(hi, *base);
    room_.drawing.push_back({std::min(xa, xb), lo, std::max(xa, xb), hi});
  };
  for (int j = 0; j < 50; ++j) {
    const double xa = x + dx * j, xb = x + dx * (j + 1);
    const double a = base ? y[j] - *base : 0, b = base ? y[j + 1] - *base : 0;
    if (a * b < 0) {
      // A segment that crosses the base line, by its parts on either
      // side: the zero point's label may stand beside the one and over
      // (or under) the other.
      const double xc = xa + (xb - xa) * a / (a - b);
      add(xa, y[j], xc, *base);
      add(xc, *base, xb, y[j + 1]);
    } else {
      add(xa, y[j], xb, y[j + 1]);
    }
  }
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

namespace {

// One label at its place on `f`, in its size and colour, with its leader.
void printLabel(Figure& f, std::string_view text, double size, Colour colour,
                const LabelSpot& spot, double y) {
  f.t.FontSize = size;
  f.t.ForeColor = colour;
  f.print(spot.box.left, y, text);
  if (const auto& leader = spot.leader)
    f.line(leader->first.x, leader->first.y, leader->second.x, leader->second.y);
}

}  // namespace

PlacedLabels FigureLabels::placed() && {
  PlacedLabels out;
  const std::vector<LabelSpot> spots = places();
  out.labels_.reserve(spots.size());
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const LabelRequest& r = requests_[i];
    const bool printed = !r.rows.empty();
    out.labels_.push_back({std::move(labels_[i].text), labels_[i].size, labels_[i].colour,
                           spots[i], printed ? r.rows[spots[i].row].y : 0, printed});
  }
  return out;
}

void FigureLabels::print() {
  Canvas& t = f_.t;
  const double size = t.FontSize;
  const Colour colour = t.ForeColor;
  const std::vector<LabelSpot> spots = places();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const LabelRequest& r = requests_[i];
    if (r.rows.empty()) continue;
    printLabel(f_, labels_[i].text, labels_[i].size, labels_[i].colour, spots[i],
               r.rows[spots[i].row].y);
  }
  t.FontSize = size;
  t.ForeColor = colour;
}

void PlacedLabels::print(Figure& f) const {
  Canvas& t = f.t;
  const double size = t.FontSize;
  const Colour colour = t.ForeColor;
  for (const Label& l : labels_)
    if (l.printed) printLabel(f, l.text, l.size, l.colour, l.spot, l.y);
  t.FontSize = size;
  t.ForeColor = colour;
}

}  // namespace membrix
