#include "graphics/sheet.h"
#include "graphics/member_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "model/section_traits.h"
#include "model/types.h"

namespace membrix {

namespace {

constexpr double kPi = std::numbers::pi;

// Colours of the pictures (0x00BBGGRR).
constexpr Colour kSteel = 0xDEC4B0;      // sections and members: steel blue
constexpr Colour kWeb = 0xF2E6DC;        // a web seen from the side
constexpr Colour kStiffener = 0x0082FF;  // transverse stiffeners: orange
constexpr Colour kLens = 0xFAEBD7;
constexpr Colour kShape = kRed;          // buckled shapes, loads, the cross
constexpr Colour kGrey = 0x808080;

using Align = SheetAlign;

// Text whose letters are `size` sheet units high (the sheet's text sizes are
// points, three quarters of that).
void label(Sheet& g, DrawPoint p, std::string_view str, double size,
           Align align = Align::Centre, Colour c = kBlack, bool bold = false,
           bool italic = false) {
  g.text(p, str, {size * 0.75, align, c, bold, italic});
}

// --- supports ---------------------------------------------------------------

DrawPoint plus(DrawPoint a, DrawPoint b) { return {a.x + b.x, a.y + b.y}; }
DrawPoint times(DrawPoint a, double k) { return {a.x * k, a.y * k}; }

// A fixed end: a wall across the member at p, the member running along
// `along` (unit vector pointing into the member); hatched on the outside.
void fixedEnd(Sheet& g, DrawPoint p, DrawPoint along, double half) {
  const DrawPoint across{-along.y, along.x};
  const DrawPoint a = plus(p, times(across, -half)), b = plus(p, times(across, half));
  g.line(a, b, kBlack, 1.6);
  const int strokes = 5;
  for (int i = 0; i <= strokes; ++i) {
    const DrawPoint q = plus(a, times(plus(b, times(a, -1)), double(i) / strokes));
    const DrawPoint out = plus(times(along, -half * 0.5), times(across, -half * 0.5));
    g.line(q, plus(q, out), kBlack, 0.8);
  }
}

// A pinned end: a triangle with its apex at p, pointing along `along` into
// the member, and a hatched ground line under its base.
void pinnedEnd(Sheet& g, DrawPoint p, DrawPoint along, double size) {
  const DrawPoint across{-along.y, along.x};
  const DrawPoint base = plus(p, times(along, -size));
  g.polygon({p, plus(base, times(across, size * 0.6)), plus(base, times(across, -size * 0.6))},
            kWhite, kBlack, 1);
  const DrawPoint ground = plus(p, times(along, -size * 1.15));
  const DrawPoint a = plus(ground, times(across, -size * 0.9));
  const DrawPoint b = plus(ground, times(across, size * 0.9));
  g.line(a, b, kBlack, 1);
  for (int i = 0; i <= 4; ++i) {
    const DrawPoint q = plus(a, times(plus(b, times(a, -1)), i / 4.0));
    g.line(q, plus(q, plus(times(along, -size * 0.35), times(across, -size * 0.35))),
           kBlack, 0.7);
  }
}

// --- buckled shapes ---------------------------------------------------------

enum class Ends { FixedFree, Pinned, FixedPinned, Fixed };

// The buckled shape, 0 to 1, at t from the first end (0) to the second (1).
double buckledShape(Ends ends, double t) {
  switch (ends) {
    case Ends::FixedFree: return 1 - std::cos(kPi * t / 2);
    // Close to the mode of a strut fixed at t = 0 and pinned at t = 1,
    // scaled to a largest value of about 1.
    case Ends::FixedPinned: return std::sin(kPi * t) * std::sin(kPi * t / 2) * 1.3;
    case Ends::Fixed: return (1 - std::cos(2 * kPi * t)) / 2;
    case Ends::Pinned: break;
  }
  return std::sin(kPi * t);
}

// The dashed buckled shape along the member from a to b, displaced by
// `amplitude` along `side`.
void buckled(Sheet& g, DrawPoint a, DrawPoint b, DrawPoint side,
             double amplitude, const std::function<double(double)>& shape) {
  std::vector<DrawPoint> pts;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const DrawPoint p = plus(a, times(plus(b, times(a, -1)), t));
    pts.push_back(plus(p, times(side, amplitude * shape(t))));
  }
  g.polyline(pts, kShape, 1.2, line_style::Dash);
}

// --- buckling length cases of a column ---------------------------------------

constexpr double kColumnW = 64, kColumnH = 84;

void drawBucklingCase(Sheet& g, int n) {
  const DrawPoint bottom{22, 70}, top{22, 14};
  const DrawPoint up{0, -1}, down{0, 1};
  g.line(top, bottom, kBlack, 3);
  const char* factor = "";
  Ends ends = Ends::Pinned;
  switch (n) {
    case 1: ends = Ends::FixedFree; factor = "2.0"; break;
    case 2: ends = Ends::Pinned; factor = "1.0"; break;
    case 3: ends = Ends::FixedPinned; factor = "0.7"; break;
    case 4: ends = Ends::Fixed; factor = "0.5"; break;
    default: break;
  }
  // The base: fixed for the cases 1, 3 and 4, else pinned.
  if (n == 1 || n == 3 || n == 4)
    fixedEnd(g, bottom, up, 9);
  else
    pinnedEnd(g, bottom, up, 7);
  // The top: free (1), fixed (4), else held by a pin.
  if (n == 4)
    fixedEnd(g, top, down, 9);
  else if (n != 1)
    pinnedEnd(g, top, down, 7);
  if (n == 5) {
    // No flexural buckling about this axis.
    g.line({6, 18}, {58, 66}, kShape, 3.5);
    g.line({58, 18}, {6, 66}, kShape, 3.5);
    return;
  }
  if (n == 6) {
    label(g, {47, 42}, "k", 18, Align::Centre, kBlack, true, true);
    return;
  }
  buckled(g, bottom, top, {1, 0}, 13,
          [ends](double t) { return buckledShape(ends, t); });
  label(g, {50, 42}, factor, 11, Align::Centre, kBlack, true);
}

// --- lateral-torsional buckling length cases ---------------------------------

constexpr double kLengthW = 120, kLengthH = 56;

void drawLengthCase(Sheet& g, int n) {
  const DrawPoint a{16, 24}, b{104, 24};
  const DrawPoint right{1, 0}, left{-1, 0}, up{0, -1};
  g.line(a, b, kBlack, 3);
  static constexpr const char* kTexts[] = {"", "k = 2.0", "k = 1.0", "k = 0.7", "k = 0.5"};
  std::function<double(double)> shape;
  switch (n) {
    case 1:  // fixed at one end, free at the other
      fixedEnd(g, a, right, 9);
      shape = [](double t) { return buckledShape(Ends::FixedFree, t); };
      break;
    case 3:  // pinned at one end, fixed at the other
      pinnedEnd(g, a, up, 7);
      fixedEnd(g, b, left, 9);
      shape = [](double t) { return buckledShape(Ends::FixedPinned, 1 - t); };
      break;
    case 4:  // fixed at both ends
      fixedEnd(g, a, right, 9);
      fixedEnd(g, b, left, 9);
      shape = [](double t) { return buckledShape(Ends::Fixed, t); };
      break;
    default:  // pinned at both ends
      pinnedEnd(g, a, up, 7);
      pinnedEnd(g, b, up, 7);
      shape = [](double t) { return buckledShape(Ends::Pinned, t); };
      break;
  }
  buckled(g, a, b, {0, -1}, 12, shape);
  label(g, {60, 47}, kTexts[n], 10, Align::Centre, kBlack, true);
}

// --- load levels ---------------------------------------------------------------

constexpr double kLevelW = 100, kLevelH = 100;

// The outline of an I section: flanges bt (top) and bb (bottom) wide, h
// high, flanges tf and web tw thick, the top at y0, centred on cx.
std::vector<DrawPoint> iOutline(double cx, double y0, double bt, double bb,
                                double h, double tf, double tw) {
  const double y1 = y0 + h;
  return {{cx - bt / 2, y0},      {cx + bt / 2, y0},      {cx + bt / 2, y0 + tf},
          {cx + tw / 2, y0 + tf}, {cx + tw / 2, y1 - tf}, {cx + bb / 2, y1 - tf},
          {cx + bb / 2, y1},      {cx - bb / 2, y1},      {cx - bb / 2, y1 - tf},
          {cx - tw / 2, y1 - tf}, {cx - tw / 2, y0 + tf}, {cx - bt / 2, y0 + tf}};
}

void drawLoadLevel(Sheet& g, int n, bool singleSymmetric) {
  const double top = 36, h = 56, cx = 46, bottom = top + h;
  g.polygon(iOutline(cx, top, singleSymmetric ? 32 : 56, singleSymmetric ? 60 : 56,
                     h, 7, 5),
            kSteel, kBlack, 1);
  // The centroid line.
  const double mid = top + h / 2;
  g.line({cx - 34, mid}, {cx + 34, mid}, kGrey, 0.6, line_style::DashDot);
  const double tip = n == 1 ? top : n == 2 ? mid : n == 3 ? bottom : 16;
  g.arrow({cx, n == 4 ? 0.0 : 4.0}, {cx, tip}, kShape, 2.2, 7);
  g.circle({cx, tip}, 1.8, kShape, kBlack, 0.5);
  if (n == 4) {
    // Za: from the centroid up to the load.
    g.line({cx + 3, tip}, {cx + 42, tip}, kBlack, 0.6);
    g.line({cx + 34, mid}, {cx + 42, mid}, kBlack, 0.6);
    g.dimension({cx + 39, tip}, {cx + 39, mid});
    label(g, {cx + 41, (tip + mid) / 2 - 10}, "Za", 9, Align::Left);
  }
}

// --- web stiffeners ----------------------------------------------------------

constexpr double kWebW = 120, kWebH = 64;

void drawWebStiffeners(Sheet& g, bool stiffened) {
  g.box(6, 16, 114, 48, kWeb, kBlack, 0.8);
  g.box(4, 10, 116, 16, kSteel);
  g.box(4, 48, 116, 54, kSteel);
  if (!stiffened) return;
  for (double x : {6.0, 42.0, 78.0, 114.0})
    g.box(x - 2, 16, x + 2, 48, kStiffener, kBlack, 0.8);
  g.dimension({44, 34}, {76, 34});
  label(g, {60, 27}, "a", 9, Align::Centre, kBlack, false, true);
}

// --- the view button ------------------------------------------------------------

constexpr double kGlassesW = 40, kGlassesH = 22;

void drawGlasses(Sheet& g, int) {
  g.circle({11, 13}, 7, kLens, kBlack, 1.6);
  g.circle({29, 13}, 7, kLens, kBlack, 1.6);
  g.polyline({{18, 12}, {20, 10}, {22, 12}}, kBlack, 1.6);
  g.line({4, 11}, {1, 5}, kBlack, 1.6);
  g.line({36, 11}, {39, 5}, kBlack, 1.6);
}

// --- the welded box: weld size and buckling curves ------------------------------

constexpr double kWeldW = 60, kWeldH = 50;

// A web-to-flange corner of the box: the flange above, the web below it
// with its thickness tw, and the fillet weld a on the outside of the web.
void drawBoxWeld(Sheet& g, int) {
  g.box(4, 8, 56, 17, kSteel);
  g.box(24, 17, 33, 46, kSteel);
  g.polygon({{33, 17}, {41, 17}, {33, 25}}, kShape, kBlack, 0.8);
  label(g, {45, 25}, "a", 9, Align::Left, kBlack, false, true);
  g.dimension({24, 42}, {33, 42});
  label(g, {14, 42}, "tw", 8, Align::Centre, kBlack, false, true);
}

constexpr double kCurvesW = 320, kCurvesH = 200;

// The rule of the buckling curves of the welded box beside a sketch of it:
// thick welds with b < 30 tf and h < 30 tw take curve c about both axes,
// every other box curve b.
void drawBoxCurves(Sheet& g, int) {
  label(g, {160, 14}, "Welded box: buckling curves", 10, Align::Centre, kBlack, true);
  // The box with b, h, tf, tw.
  const double x1 = 24, x2 = 124, y1 = 44, y2 = 164, t = 8, a = 12, w = 6;
  g.box(x1, y1, x2, y1 + t, kSteel);
  g.box(x1, y2 - t, x2, y2, kSteel);
  g.box(x1 + a, y1 + t, x1 + a + w, y2 - t, kSteel);
  g.box(x2 - a - w, y1 + t, x2 - a, y2 - t, kSteel);
  g.dimension({x1, y2 + 12}, {x2, y2 + 12});
  label(g, {(x1 + x2) / 2, y2 + 22}, "b", 9, Align::Centre, kBlack, false, true);
  g.dimension({x1 - 10, y1}, {x1 - 10, y2});
  label(g, {x1 - 16, (y1 + y2) / 2}, "h", 9, Align::Centre, kBlack, false, true);
  label(g, {x2 + 4, y1 + t / 2}, "tf", 8, Align::Left, kBlack, false, true);
  label(g, {x2 - a - w - 3, (y1 + y2) / 2}, "tw", 8, Align::Right, kBlack, false, true);
  // The rule and its table.
  const double left = 150, right = 306, mid = 228;
  label(g, {left, 52}, "a > tw/2, b < 30 tf, h < 30 tw:", 8, Align::Left);
  const double rows[] = {66, 84, 102, 120};
  g.frame(left, rows[0], right, rows[3]);
  for (double y : {rows[1], rows[2]}) g.line({left, y}, {right, y});
  g.line({mid, rows[0]}, {mid, rows[3]});
  label(g, {(left + mid) / 2, (rows[0] + rows[1]) / 2}, "Bending axis", 8, Align::Centre,
        kBlack, true);
  label(g, {(mid + right) / 2, (rows[0] + rows[1]) / 2}, "Buckling curve", 8,
        Align::Centre, kBlack, true);
  label(g, {(left + mid) / 2, (rows[1] + rows[2]) / 2}, "y-y", 8);
  label(g, {(mid + right) / 2, (rows[1] + rows[2]) / 2}, "c", 8);
  label(g, {(left + mid) / 2, (rows[2] + rows[3]) / 2}, "z-z", 8);
  label(g, {(mid + right) / 2, (rows[2] + rows[3]) / 2}, "c", 8);
  label(g, {left, 142}, "Other cases: curve b about y-y and z-z", 8, Align::Left);
}

// --- explanation panes -----------------------------------------------------------

constexpr double kPaneW = 320, kPaneH = 230;

// Lateral restraints of the compression flange, L/3 apart: the beam in
// elevation and its compression flange in plan, buckling between them.
void drawLateralRestraints(Sheet& g, int) {
  label(g, {160, 14}, "Lateral restraints for compression flange", 10,
         Align::Centre, kBlack, true);
  const double x0 = 30, x3 = 290, third = (x3 - x0) / 3;
  const double r1 = x0 + third, r2 = x0 + 2 * third;
  // Elevation.
  label(g, {x0, 38}, "Elevation", 7.5, Align::Left);
  g.box(x0, 62, x3, 84, kWeb, kBlack, 0.8);
  g.box(x0, 56, x3, 62, kSteel);
  g.box(x0, 84, x3, 90, kSteel);
  pinnedEnd(g, {x0, 90}, {0, -1}, 7);
  pinnedEnd(g, {x3, 90}, {0, -1}, 7);
  for (double x : {r1, r2}) {
    g.circle({x, 59}, 4.5, kWhite, kBlack, 1);
    g.line({x - 3.2, 55.8}, {x + 3.2, 62.2}, kShape, 1.2);
    g.line({x - 3.2, 62.2}, {x + 3.2, 55.8}, kShape, 1.2);
  }
  label(g, {r1, 46}, "restraint", 7, Align::Centre, kShape);
  label(g, {r2, 46}, "restraint", 7, Align::Centre, kShape);
  // Plan of the compression flange.
  label(g, {x0, 122}, "Plan: compression flange", 7.5, Align::Left);
  const double yf = 158;
  g.box(x0, yf - 3, x3, yf + 3, kSteel);
  for (double x : {x0, r1, r2, x3}) {
    g.line({x, yf + 3}, {x, yf + 16}, kBlack, 1.4);
    fixedEnd(g, {x, yf + 16}, {0, -1}, 6);
  }
  buckled(g, {x0, yf}, {x3, yf}, {0, -1}, 16,
          [](double t) { return std::sin(3 * kPi * t); });
  for (double x : {x0, r1, r2})
    g.dimension({x, 205}, {x + third, 205});
  for (double x : {x0, r1, r2}) label(g, {x + third / 2, 197}, "L/3", 8);
  for (double x : {x0, r1, r2, x3}) g.line({x, 182}, {x, 210}, kBlack, 0.5);
}

// A beam buckling sideways under its load, beside the plan views of a beam
// with hinge supports (k = 1.0) and of one with fixed supports (k = 0.5).
void drawVipping(Sheet& g, int) {
  label(g, {160, 14}, "Lateral torsional buckling", 10, Align::Centre, kBlack, true);
  // The section before and after buckling: moved sideways and twisted.
  const auto section = iOutline(62, 84, 58, 58, 96, 9, 6);
  g.polygon(section, kSteel, kBlack, 1);
  const double angle = 16 * kPi / 180, cx = 62, cy = 132;
  std::vector<DrawPoint> turned;
  for (const auto& p : section) {
    const double dx = p.x - cx, dy = p.y - cy;
    turned.push_back({cx + 22 + dx * std::cos(angle) - dy * std::sin(angle),
                      cy + 4 + dx * std::sin(angle) + dy * std::cos(angle)});
  }
  g.outline(turned, kShape, 1.2, line_style::Dash);
  g.arrow({62, 40}, {62, 82}, kShape, 2.2, 8);
  label(g, {66, 46}, "q", 9, Align::Left, kShape, false, true);
  label(g, {62, 214}, "Cross-section", 7.5);

  const double x0 = 160, x1 = 300;
  // Hinge supports.
  const double y1 = 78;
  label(g, {x0, 46}, "Hinge supports", 7.5, Align::Left);
  g.line({x0, y1}, {x1, y1}, kBlack, 3);
  pinnedEnd(g, {x0, y1}, {0, -1}, 7);
  pinnedEnd(g, {x1, y1}, {0, -1}, 7);
  buckled(g, {x0, y1}, {x1, y1}, {0, -1}, 16,
          [](double t) { return buckledShape(Ends::Pinned, t); });
  label(g, {(x0 + x1) / 2, 110}, "k = 1.0", 9, Align::Centre, kBlack, true);
  // Fixed supports.
  const double y2 = 172;
  label(g, {x0, 140}, "Fixed supports", 7.5, Align::Left);
  g.line({x0, y2}, {x1, y2}, kBlack, 3);
  fixedEnd(g, {x0, y2}, {1, 0}, 9);
  fixedEnd(g, {x1, y2}, {-1, 0}, 9);
  buckled(g, {x0, y2}, {x1, y2}, {0, -1}, 16,
          [](double t) { return buckledShape(Ends::Fixed, t); });
  label(g, {(x0 + x1) / 2, 204}, "k = 0.5", 9, Align::Centre, kBlack, true);
}

// --- the table of pictures -----------------------------------------------------

struct Picture {
  std::string name;
  double width, height;  // sheet
  std::function<void(Sheet&)> draw;
};

const std::vector<Picture>& pictures() {
  static const std::vector<Picture> all = [] {
    std::vector<Picture> p;
    for (int n = 1; n <= 6; ++n)
      p.push_back({"bucklingy" + std::to_string(n), kColumnW, kColumnH,
                   [n](Sheet& g) { drawBucklingCase(g, n); }});
    for (int n = 1; n <= 5; ++n)
      p.push_back({"bucklingz" + std::to_string(n), kColumnW, kColumnH,
                   [n](Sheet& g) { drawBucklingCase(g, n); }});
    for (int n = 1; n <= 4; ++n)
      p.push_back({"latbuckl" + std::to_string(n), kLengthW, kLengthH,
                   [n](Sheet& g) { drawLengthCase(g, n); }});
    for (int n = 1; n <= 4; ++n) {
      p.push_back({"loadl" + std::to_string(n), kLevelW, kLevelH,
                   [n](Sheet& g) { drawLoadLevel(g, n, false); }});
      p.push_back({"loadl" + std::to_string(n) + "_22", kLevelW, kLevelH,
                   [n](Sheet& g) { drawLoadLevel(g, n, true); }});
    }
    p.push_back({"cwebstiff0", kWebW, kWebH, [](Sheet& g) { drawWebStiffeners(g, false); }});
    p.push_back({"cwebstiff1", kWebW, kWebH, [](Sheet& g) { drawWebStiffeners(g, true); }});
    p.push_back({"piclateralrestraint", kPaneW, kPaneH,
                 [](Sheet& g) { drawLateralRestraints(g, 0); }});
    p.push_back({"picvipping", kPaneW, kPaneH, [](Sheet& g) { drawVipping(g, 0); }});
    p.push_back({"glasses", kGlassesW, kGlassesH, [](Sheet& g) { drawGlasses(g, 0); }});
    p.push_back({"boxweld", kWeldW, kWeldH, [](Sheet& g) { drawBoxWeld(g, 0); }});
    p.push_back({"boxcurves", kCurvesW, kCurvesH, [](Sheet& g) { drawBoxCurves(g, 0); }});
    return p;
  }();
  return all;
}

const Picture* find(std::string_view name) {
  for (const auto& p : pictures())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& memberPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& p : pictures()) out.push_back(p.name);
    return out;
  }();
  return names;
}

double memberPictureAspect(std::string_view name) {
  const Picture* p = find(name);
  return p ? p->width / p->height : 0;
}

bool drawMemberPicture(Surface& surface, std::string_view name,
                       DrawPoint topLeft, double width, double height) {
  const Picture* p = find(name);
  if (!p || !(width > 0) || !(height > 0)) return false;
  // The picture's whole rectangle is white, margins included, like a
  // bitmap pasted into it.
  surface.rectangle(topLeft, {topLeft.x + width, topLeft.y + height},
                    {kWhite, 1, line_style::Transparent}, {kWhite, fill_style::Solid});
  Sheet sheet(surface, topLeft, width, height, p->width, p->height);
  // These pictures are drawn with thinner lines than the reference sheets.
  sheet.setPenScale(1 / 1.5);
  p->draw(sheet);
  return true;
}

std::string loadLevelPicture(int16_t sectionType, int16_t loadLevel) {
  if (loadLevel < 1 || loadLevel > 4) return {};
  std::string name = "loadl" + std::to_string(loadLevel);
  // The single-symmetric I measures the level from its shear centre.
  if (sectionTraits(sectionType).mcr == McrRule::SingleSymmetricI) name += "_22";
  return name;
}

}  // namespace membrix
