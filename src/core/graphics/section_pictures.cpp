#include "graphics/section_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/schematic.h"

namespace membrix {

namespace {

using Align = Schematic::Align;

// The proportions of one picture, in sheet pixels. Which fields a shape
// reads is said at its routine.
struct Spec {
  Colour fill = kRolledFill;
  double b = 0, h = 0, tw = 0, tf = 0, r = 0;
  double b2 = 0, tf2 = 0;  // the second flange of welded sections
  double slope = 0;        // inner flange slope of tapered flanges
  double r2 = 0;           // radius at the flange tips, inner hollow radius
  double c = 0;            // overhang or offset
  int kind = 0;            // a variant of the shape, named at its routine
  std::string_view note1 = {}, note2 = {};
};

// --- drafting details shared by the shapes ------------------------------

// The thickness of a flange at its tip x, between the heights y1 and y2:
// arrows from outside, the symbol beyond them (side -1 left, +1 right).
void flangeTip(Schematic& s, double x, double y1, double y2,
               std::string_view symbol, double side = -1) {
  s.extension({x, y1}, {x + side * 12, y1});
  s.extension({x, y2}, {x + side * 12, y2});
  s.thickness({x + side * 8, y1}, {x + side * 8, y2});
  s.text({x + side * 12, (y1 + y2) / 2}, symbol,
         side < 0 ? Align::Right : Align::Left);
}

// The thickness of a web between its faces xl and xr at height y, the
// symbol right (or left) of the arrows.
void webThickness(Schematic& s, double xl, double xr, double y,
                  std::string_view symbol, bool right = true) {
  s.thickness({xl, y}, {xr, y});
  s.text({right ? xr + 13 : xl - 15, y}, symbol,
         right ? Align::Left : Align::Right);
}

// The middle of the bend of a rounded corner whose edges leave it along
// the unit directions d1 and d2 (see rounded()).
DrawPoint bendMiddle(double x, double y, double r, DrawPoint d1,
                     DrawPoint d2) {
  // Half-way along a quarter circle: 1 - 1/sqrt(2) of r from the corner
  // along each edge.
  const double k = 1 - std::numbers::sqrt2 / 2;
  return {x + k * r * (d1.x + d2.x), y + k * r * (d1.y + d2.y)};
}

// A note of up to two lines in the bottom-right corner of the sheet.
void cornerNote(Schematic& s, const Spec& p) {
  if (p.note1.empty()) return;
  if (p.note2.empty())
    s.notes({221, 215}, {p.note1}, Align::Right);
  else
    s.notes({221, 209}, {p.note1, p.note2}, Align::Right);
}

// The corners between the flange tips at x = tipX and a web face at
// x = webX, from the top flange down to the bottom one: the tips' inner
// corners (radius r2) and the root fillets (radius r), with the flanges
// `tip` thick at the tips and `atWeb` at the web.
std::vector<Corner> flangesInside(double tipX, double webX, double T,
                                  double B, double tip, double atWeb,
                                  const Spec& p) {
  return {{tipX, T + tip, p.r2},
          {webX, T + atWeb, p.r},
          {webX, B - atWeb, p.r},
          {tipX, B - tip, p.r2}};
}

// --- rolled I sections with parallel or tapered flanges -----------------
// b, h, tw, tf, r (root radius); tapered: slope, r2 (tip radius), with tf
// the thickness a quarter of the width in from the tip.
void drawRolledI(Schematic& s, const Spec& p) {
  const double cx = 100, cy = 116;
  const double L = cx - p.b / 2, R = cx + p.b / 2;
  const double T = cy - p.h / 2, B = cy + p.h / 2;
  const double wl = cx - p.tw / 2, wr = cx + p.tw / 2;
  const bool tapered = p.slope > 0;
  const double tip = p.tf - p.slope * p.b / 4;
  const double atWeb = tip + p.slope * (R - wr);
  std::vector<Corner> outline{{L, T}, {R, T}};
  const auto right = flangesInside(R, wr, T, B, tip, atWeb, p);
  outline.insert(outline.end(), right.begin(), right.end());
  outline.insert(outline.end(), {{R, B}, {L, B}});
  const auto left = flangesInside(L, wl, T, B, tip, atWeb, p);
  outline.insert(outline.end(), left.rbegin(), left.rend());
  s.shape(rounded(outline), p.fill);
  s.yAxis(cy, R + 8, L - 26);
  s.zAxis(cx, T - 6, B + 26);
  s.dimH(L, R, T - 16, T, "b");
  s.dimV(T, B, R + 16, R, "h");
  webThickness(s, wl, wr, (cy + B - atWeb) / 2, "tw");
  s.leader(bendMiddle(wr, T + atWeb, p.r, {1, 0}, {0, 1}),
           {wr + 20, T + atWeb + 18}, "r", Align::Left);
  if (!tapered) {
    flangeTip(s, L, T, T + p.tf, "tf");
  } else {
    // The tapered flange is measured a quarter of its width in from the
    // tip.
    const double xq = L + p.b / 4;
    s.thickness({xq, B - p.tf}, {xq, B});
    s.text({xq - 5, B - p.tf - 8}, "tf", Align::Right);
    s.dimH(L, xq, B + 14, B, "b/4", false);
  }
  cornerNote(s, p);
}

// --- channels with parallel or tapered flanges ---------------------------
// b, h, tw, tf, r (root radius); tapered: slope, r2 (tip radius), with tf
// the thickness at half the width. The back of the web is on the left;
// the shear centre lies beyond it on the y axis.
void drawChannel(Schematic& s, const Spec& p) {
  const bool tapered = p.slope > 0;
  const double L = 84, R = L + p.b, cy = tapered ? 120 : 112;
  const double T = cy - p.h / 2, B = cy + p.h / 2;
  const double zx = L + 0.3 * p.b;  // centroid, et from the back
  const double sc = L - 0.34 * p.b;  // shear centre, es from the back
  const double tip = p.tf - p.slope * p.b / 2;
  const double web = L + p.tw, atWeb = tip + p.slope * (R - web);
  std::vector<Corner> outline{{L, T}, {R, T}};
  const auto inside = flangesInside(R, web, T, B, tip, atWeb, p);
  outline.insert(outline.end(), inside.begin(), inside.end());
  outline.insert(outline.end(), {{R, B}, {L, B}});
  s.shape(rounded(outline), p.fill);
  s.yAxis(cy, R + 8, sc - 24);
  s.dot({sc, cy}, 2.5);
  s.zAxis(zx, T - 6, B + 32);
  s.dimV(T, B, R + 24, R, "h");
  webThickness(s, L, web, cy + 26, "tw", false);
  // es and et below the section: shear centre to back, back to centroid.
  const double yd = B + 10;
  s.extension({sc, cy + 2}, {sc, yd + 3});
  s.extension({L, B}, {L, yd + 3});
  s.dimension({sc, yd}, {L, yd});
  s.dimension({L, yd}, {zx, yd});
  s.text({(sc + L) / 2, yd + 8}, "es");
  s.text({(L + zx) / 2, yd + 8}, "et");
  const DrawPoint root = bendMiddle(web, T + atWeb, p.r, {1, 0}, {0, 1});
  if (!tapered) {
    s.dimH(L, R, T - 16, T, "b");
    s.leader(root, {zx + 14, T + atWeb + 20}, "r", Align::Left);
    s.text({R + 4, T - 7}, "1", Align::Left);
    s.extension({R, B - p.tf}, {R + 12, B - p.tf});
    s.extension({R, B}, {R + 12, B});
    s.thickness({R + 8, B - p.tf}, {R + 8, B});
    s.text({R - 3, B - p.tf - 9}, "tf", Align::Right);
  } else {
    s.dimH(L, R, T - 32, T, "b");
    const double xm = L + p.b / 2;
    s.dimH(L, xm, T - 13, T, "b/2");
    s.thickness({xm, T}, {xm, T + p.tf});
    s.text({xm + 3, T + p.tf + 9}, "tf", Align::Left);
    s.leader(root, {zx + 12, T + atWeb + 34}, "r1", Align::Left);
    s.leader(bendMiddle(R, T + tip, p.r2, {0, -1}, {-1, 0}),
             {R - 2, T + tip + 24}, "r2", Align::Left);
    cornerNote(s, p);
  }
}

// --- rectangular and square hollow sections -----------------------------
// b, h, tw (wall), r (outer corner radius), r2 (inner corner radius).
void drawHollow(Schematic& s, const Spec& p) {
  const double cx = std::max(100.0, 38 + p.b / 2), cy = 114;
  const double L = cx - p.b / 2, R = cx + p.b / 2;
  const double T = cy - p.h / 2, B = cy + p.h / 2, t = p.tw;
  s.shape(rounded({{L, T, p.r}, {R, T, p.r}, {R, B, p.r}, {L, B, p.r}}),
          p.fill);
  s.shape(rounded({{L + t, T + t, p.r2},
                   {R - t, T + t, p.r2},
                   {R - t, B - t, p.r2},
                   {L + t, B - t, p.r2}}),
          kWhite);
  s.yAxis(cy, R + 8, L - 26);
  s.zAxis(cx, T - 6, B + 26);
  s.dimH(L, R, T - 16, T, "b");
  s.dimV(T, B, R + 16, R, "h");
  webThickness(s, R - t, R, cy + p.h / 4, "t", false);
  s.leader(bendMiddle(L, T, p.r, {0, 1}, {1, 0}), {L - 10, T - 8}, "r",
           Align::Right);
}

// --- equal and unequal angles -------------------------------------------
// h (vertical leg), b (horizontal leg), tw (thickness), r (root radius),
// r2 (toe radius); kind kUnequalLegs for the unequal angle. The heel
// (point 2) is at the bottom left, the toes are points 1 (top) and 3
// (right); the principal axes come from the legs' own second moments.
constexpr int kUnequalLegs = 1;

void drawAngle(Schematic& s, const Spec& p) {
  const double hx = 86, hy = 156;  // the heel
  const double h = p.h, b = p.b, t = p.tw;
  // Centroid and second moments of the two legs, y to the right and z up
  // from the heel.
  const double a1 = t * h, a2 = (b - t) * t, A = a1 + a2;
  const double ey = (a1 * t / 2 + a2 * (t + (b - t) / 2)) / A;
  const double ez = (a1 * h / 2 + a2 * t / 2) / A;
  const double y1 = t / 2 - ey, z1 = h / 2 - ez;
  const double y2 = t + (b - t) / 2 - ey, z2 = t / 2 - ez;
  const double Iyy = t * h * h * h / 12 + a1 * z1 * z1 +
                     (b - t) * t * t * t / 12 + a2 * z2 * z2;
  const double Izz = h * t * t * t / 12 + a1 * y1 * y1 +
                     t * (b - t) * (b - t) * (b - t) / 12 + a2 * y2 * y2;
  const double Iyz = a1 * y1 * z1 + a2 * y2 * z2;
  // The major axis U at alfa above the y axis: the larger of the two
  // stationary values of I(alfa) = Iyy cos^2 + Izz sin^2 - 2 Iyz sin cos.
  auto I = [&](double a) {
    const double c = std::cos(a), n = std::sin(a);
    return Iyy * c * c + Izz * n * n - 2 * Iyz * n * c;
  };
  double alfa = 0.5 * std::atan2(-2 * Iyz, Iyy - Izz);
  if (I(alfa + std::numbers::pi / 2) > I(alfa)) alfa += std::numbers::pi / 2;
  if (alfa > std::numbers::pi / 2) alfa -= std::numbers::pi;

  const DrawPoint c{hx + ey, hy - ez};
  const DrawPoint U{std::cos(alfa), -std::sin(alfa)};  // on the sheet
  const DrawPoint V{std::sin(alfa), std::cos(alfa)};
  auto along = [&](DrawPoint d, double k) {
    return DrawPoint{c.x + d.x * k, c.y + d.y * k};
  };
  // Where q lands, dropped square onto the axis through c along d.
  auto foot = [&](DrawPoint q, DrawPoint d) {
    return along(d, (q.x - c.x) * d.x + (q.y - c.y) * d.y);
  };
  const DrawPoint p1{hx, hy - h}, p2{hx, hy}, p3{hx + b, hy};

  s.shape(rounded({{hx, hy},
                   {hx, hy - h},
                   {hx + t, hy - h, p.r2},
                   {hx + t, hy - t, p.r},
                   {hx + b, hy - t, p.r2},
                   {hx + b, hy}}),
          p.fill);
  // The axes from the centroid: z down, y to the left and a little to the
  // right, where alfa is measured from it; the unequal angle takes ez at
  // the right, from the y axis drawn on to it.
  const bool unequal = p.kind == kUnequalLegs;
  const double ezAt = unequal ? hx + b + 14 : hx - 12;
  s.yAxis(c.y, unequal ? ezAt + 3 : c.x + 36, hx - 58);
  s.zAxis(c.x, c.y - 22, hy + 48);
  const DrawPoint g1 = foot(p1, V);
  const double vFrom = std::min(0.0, (g1.x - c.x) * V.x + (g1.y - c.y) * V.y);
  // U ends a little past the foot of the heel: further on it ran into the
  // heel's label "2" (and, on the unequal angle, the label of its
  // distance v2).
  const DrawPoint f2 = foot(p2, U);
  const double uFrom = (f2.x - c.x) * U.x + (f2.y - c.y) * U.y - 3;
  s.line(along(U, uFrom), along(U, 84), line_style::DashDot);
  s.line(along(V, vFrom - 8), along(V, 50), line_style::DashDot);
  s.text(along(U, 92), "U");
  s.text(along(V, 58), "V");

  s.dimV(hy - h, hy, hx - 34, hx, "h", false);
  s.extension(unequal ? DrawPoint{hx + b, hy} : DrawPoint{hx, hy},
              {unequal ? ezAt + 3 : ezAt - 3, hy});
  s.dimension({ezAt, hy}, {ezAt, c.y});
  s.text({unequal ? ezAt + 3 : ezAt - 3, (hy + c.y) / 2}, "ez",
         unequal ? Align::Left : Align::Right);
  s.dimH(hx, c.x, hy + 12, hy, "ey", false);
  s.dimH(hx, hx + b, hy + 32, hy, hy, "b", false, 0.65);
  webThickness(s, hx, hx + t, hy - 0.6 * h, "t", false);
  s.leader(bendMiddle(hx + t, hy - t, p.r, {0, -1}, {1, 0}),
           unequal ? DrawPoint{hx + t + 50, hy - t - 5}
                   : DrawPoint{hx + t + 32, hy - t - 9},
           "r", Align::Left);

  // alfa between the y axis and U.
  Outline arc;
  appendArc(arc, c.x, c.y, 28, -alfa * 180 / std::numbers::pi, 0);
  for (size_t i = 1; i < arc.size(); ++i) s.line(arc[i - 1], arc[i]);
  s.text({c.x + 42 * std::cos(alfa / 2) + 6, c.y - 42 * std::sin(alfa / 2)},
         "alfa");

  // The corner points and their distances from the principal axes.
  s.text({p1.x + t + 3, p1.y + 5}, "1", Align::Left);
  s.text({p2.x - 4, p2.y + 8}, "2", Align::Right);
  s.text({p3.x + 3, p3.y - t - 7}, "3", Align::Left);
  auto distance = [&](DrawPoint q, DrawPoint axis) {
    const DrawPoint f = foot(q, axis);
    s.dimension(q, f);
    return f;
  };
  auto middle = [](DrawPoint a, DrawPoint b) {
    return DrawPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
  };
  const DrawPoint v1 = middle(p1, distance(p1, U));
  s.text({v1.x + 9 * U.x, v1.y + 9 * U.y}, "v1");
  if (unequal) {
    // The heel's distance is short: its arrows stand outside, and the
    // label beyond the one at the axis, clear of it (beside the foot the
    // U axis ran through the label).
    distance(p2, U);
    const double n = std::hypot(f2.x - p2.x, f2.y - p2.y);
    s.text({f2.x + 15 * (f2.x - p2.x) / n - 6, f2.y + 15 * (f2.y - p2.y) / n}, "v2");
  } else {
    const DrawPoint v3 = middle(p3, distance(p3, U));
    s.text({v3.x + 9 * U.x, v3.y + 9 * U.y}, "v3");
  }
  distance(p1, V);
  s.text({p1.x - 14, p1.y - 8}, "u1");
  const DrawPoint g2 = distance(p2, V);
  // The equal angle's heel lies on U, its distance from V runs along U to
  // the centroid: the label above the centroid, halfway between the V axis
  // (up and to the left) and the z axis (up), where neither runs through
  // it (beside the centroid the V axis did).
  if (unequal) {
    s.text({g2.x + 14, g2.y - 5}, "u2");
  } else {
    const double bx = -V.x, by = -V.y - 1, n = std::hypot(bx, by);
    s.text({c.x + 22 * bx / n, c.y + 22 * by / n}, "u2");
  }
}

// --- circular tubes ------------------------------------------------------
// b (outer diameter), tw (wall).
void drawTube(Schematic& s, const Spec& p) {
  const double cx = 104, cy = 114, ro = p.b / 2, ri = ro - p.tw;
  s.ring(cx, cy, ro, ri, p.fill);
  s.yAxis(cy, cx + ro + 8, cx - ro - 26);
  s.zAxis(cx, cy - ro - 6, cy + ro + 26);
  s.dimV(cy - ro, cy + ro, cx + ro + 16, cx, "d");
  const double k = std::numbers::sqrt2 / 2;  // the wall up and to the left
  s.thickness({cx - k * ri, cy - k * ri}, {cx - k * ro, cy - k * ro});
  s.text({cx - k * (ri - 18), cy - k * (ri - 18)}, "t");
}

// --- welded I sections ---------------------------------------------------
// b, tf (top flange), b2, tf2 (bottom flange), tw, h; kind kGeneral for
// the general profile (no dimensions, its caption and note).
constexpr int kGeneral = 1;

// The centroid height of plates, each (area, height of its centre).
double centroid(std::initializer_list<std::pair<double, double>> parts) {
  double a = 0, ay = 0;
  for (auto [area, y] : parts) a += area, ay += area * y;
  return ay / a;
}

void drawWeldedI(Schematic& s, const Spec& p) {
  const bool single = p.b2 != p.b || p.tf2 != p.tf;
  const double cx = single ? 102 : 100, cy = p.kind == kGeneral ? 108 : 116;
  const double T = cy - p.h / 2, B = cy + p.h / 2;
  const double L1 = cx - p.b / 2, R1 = cx + p.b / 2;
  const double L2 = cx - p.b2 / 2, R2 = cx + p.b2 / 2;
  const double wl = cx - p.tw / 2, wr = cx + p.tw / 2;
  s.plate(L1, T, R1, T + p.tf, p.fill);
  s.plate(wl, T + p.tf, wr, B - p.tf2, p.fill);
  s.plate(L2, B - p.tf2, R2, B, p.fill);
  const double yc = centroid({{p.b * p.tf, T + p.tf / 2},
                              {p.tw * (p.h - p.tf - p.tf2),
                               (T + p.tf + B - p.tf2) / 2},
                              {p.b2 * p.tf2, B - p.tf2 / 2}});
  const double left = std::min(L1, L2), right = std::max(R1, R2);
  if (p.kind == kGeneral) {
    s.yAxis(yc, right + 8, left - 26);
    s.zAxis(cx, T - 6, B + 22);
    s.text({113, 18}, "General profile", Align::Centre, 10);
    s.notes({113, 208}, {"The profile is calculated as a",
                         "double-symmetric welded I profile"});
    return;
  }
  if (!single) {
    s.yAxis(yc, right + 8, left - 26);
    s.zAxis(cx, T - 6, B + 26);
    s.dimH(L1, R1, T - 16, T, "b");
    s.dimV(T, B, R1 + 16, R1, "h");
    flangeTip(s, L1, T, T + p.tf, "tf");
    webThickness(s, wl, wr, (cy + B - p.tf2) / 2, "tw");
    return;
  }
  // Single-symmetric: the shear centre lies nearer the stiffer flange.
  const double i1 = p.tf * p.b * p.b * p.b, i2 = p.tf2 * p.b2 * p.b2 * p.b2;
  const double hs = p.h - p.tf / 2 - p.tf2 / 2;
  const double ysc = T + p.tf / 2 + hs * i2 / (i1 + i2);
  s.yAxis(yc, right + 15, left - 26);
  s.zAxis(cx, T - 6, B + 32);
  s.dot({cx, ysc}, 2.5);
  s.text({wl - 4, ysc}, "sc", Align::Right);
  s.extension({wr, ysc}, {wr + 21, ysc});
  s.dimension({wr + 18, yc}, {wr + 18, ysc});
  s.text({wr + 21, (yc + ysc) / 2}, "zs", Align::Left);

  s.dimH(L1, R1, T - 22, T, "b1");
  s.dimH(L2, R2, B + 20, B, B, "b2", false, 0.25);
  s.dimV(T, B, right + 34, R1, R2, "h");
  flangeTip(s, L1, T, T + p.tf, "tf1");
  flangeTip(s, L2, B - p.tf2, B, "tf2");
  const double yTw = yc - (T + p.tf) > (B - p.tf2) - yc
                         ? (T + p.tf + yc) / 2
                         : (yc + B - p.tf2) / 2;
  webThickness(s, wl, wr, yTw, "tw");
  // ez: the centroid above the bottom fibre.
  s.dimension({right + 12, B}, {right + 12, yc});
  s.text({right + 15, (B + yc) / 2}, "ez", Align::Left);
  s.fibre({cx + p.b / 4, T}, {cx + p.b / 4 + 10, T - 10}, "t", Align::Left);
  s.fibre({cx + p.b2 / 4, B}, {cx + p.b2 / 4 + 10, B + 10}, "b",
          Align::Left);
}

// The inset of a web (outer face at xl) from the flange edge at x, below
// the flange's underside y.
void webInset(Schematic& s, double x, double xl, double y,
              std::string_view symbol) {
  s.extension({x, y}, {x, y + 22});
  s.dimension({x, y + 18}, {xl, y + 18});
  s.text({(x + xl) / 2, y + 27}, symbol);
}

// --- welded boxes ---------------------------------------------------------
// b, tf (top flange), b2, tf2 (bottom flange), tw (webs), h, c (inset of
// the webs from the edges of the top flange); kind: flanges overhanging
// the webs (symbol a), flush, flush and square (b = h), or unequal flanges
// (b1, b2, c, ez and the fibres).
enum BoxKind { kOverhanging, kFlush, kFlushSquare, kUnequalFlanges };

void drawBox(Schematic& s, const Spec& p) {
  const double cx = 108, cy = 116;
  const double T = cy - p.h / 2, B = cy + p.h / 2;
  const double L1 = cx - p.b / 2, R1 = cx + p.b / 2;
  const double L2 = cx - p.b2 / 2, R2 = cx + p.b2 / 2;
  const double xl = L1 + p.c, xr = R1 - p.c;  // outer faces of the webs
  s.plate(L1, T, R1, T + p.tf, p.fill);
  s.plate(xl, T + p.tf, xl + p.tw, B - p.tf2, p.fill);
  s.plate(xr - p.tw, T + p.tf, xr, B - p.tf2, p.fill);
  s.plate(L2, B - p.tf2, R2, B, p.fill);
  const double yc = centroid({{p.b * p.tf, T + p.tf / 2},
                              {2 * p.tw * (p.h - p.tf - p.tf2),
                               (T + p.tf + B - p.tf2) / 2},
                              {p.b2 * p.tf2, B - p.tf2 / 2}});
  const double left = std::min(L1, L2), right = std::max(R1, R2);
  const bool unequal = p.kind == kUnequalFlanges;
  s.yAxis(yc, right + (unequal ? 15 : 8), left - 26);
  s.zAxis(cx, T - 6, B + (unequal ? 32 : 26));
  webThickness(s, xl, xl + p.tw, (yc + B - p.tf2) / 2, "tw");
  if (!unequal) {
    s.dimH(L1, R1, T - 16, T, p.kind == kFlushSquare ? "b = h" : "b");
    s.dimV(T, B, right + 16, R1, R2, "h");
    flangeTip(s, L1, T, T + p.tf, "tf");
    if (p.kind == kOverhanging) webInset(s, L1, xl, T + p.tf, "a");
    return;
  }
  s.dimH(L1, R1, T - 22, T, "b1");
  s.dimH(L2, R2, B + 20, B, B, "b2", false, 0.3);
  s.dimV(T, B, right + 34, R1, R2, "h");
  flangeTip(s, L1, T, T + p.tf, "tf1");
  flangeTip(s, L2, B - p.tf2, B, "tf2");
  webInset(s, L1, xl, T + p.tf, "c");
  s.dimension({right + 12, B}, {right + 12, yc});
  s.text({right + 15, (B + yc) / 2}, "ez", Align::Left);
  s.fibre({cx + p.b / 4, T}, {cx + p.b / 4 + 10, T - 10}, "t", Align::Left);
  s.fibre({cx + p.b2 / 4, B}, {cx + p.b2 / 4 + 10, B + 10}, "b",
          Align::Left);
}

// --- HSQ sections -----------------------------------------------------------
// A top plate b x tf on two webs tw standing on a wider bottom plate
// b2 x tf2; h from the top to the bottom plate; kind kNonSymmetric for
// the non-symmetric flanges, whose bottom plate reaches c beyond the left
// web.
constexpr int kNonSymmetric = 1;

void drawHsq(Schematic& s, const Spec& p) {
  const double cx = 110, cy = 110;
  const double T = cy - p.h / 2, B = cy + p.h / 2;  // B: top of bottom plate
  const double L1 = cx - p.b / 2, R1 = cx + p.b / 2;
  const double xl = L1 + 4, xr = R1 - 4;  // outer faces of the webs
  const double L2 = p.kind == kNonSymmetric ? xl - p.c : cx - p.b2 / 2;
  const double R2 = L2 + p.b2, F = B + p.tf2;  // F: bottom fibre
  s.plate(L1, T, R1, T + p.tf, p.fill);
  s.plate(xl, T + p.tf, xl + p.tw, B, p.fill);
  s.plate(xr - p.tw, T + p.tf, xr, B, p.fill);
  s.plate(L2, B, R2, F, p.fill);
  const double yc = centroid({{p.b * p.tf, T + p.tf / 2},
                              {2 * p.tw * (p.h - p.tf), (T + p.tf + B) / 2},
                              {p.b2 * p.tf2, B + p.tf2 / 2}});
  s.yAxis(yc, R2 + 8, L2 - 24);
  s.zAxis(cx, T - 6, F + 32);
  s.dimH(L1, R1, T - 22, T, "b1");
  s.dimH(L2, R2, F + 20, F, F, "b2", false, 0.3);
  s.dimV(T, B, R2 + 26, R1, R2, "h");
  flangeTip(s, L1, T, T + p.tf, "tf1");
  s.extension({R2, B}, {R2 + 12, B});
  s.extension({R2, F}, {R2 + 12, F});
  s.thickness({R2 + 8, B}, {R2 + 8, F});
  s.text({R2 - 3, B - 9}, "tf2", Align::Right);
  webThickness(s, xl, xl + p.tw, (T + p.tf + yc) / 2, "tw");
  s.extension({L2, F}, {L2 - 15, F});
  s.dimension({L2 - 12, F}, {L2 - 12, yc});
  s.text({L2 - 15, (F + yc) / 2}, "ez", Align::Right);
  s.fibre({cx + p.b / 4, T}, {cx + p.b / 4 + 10, T - 10}, "t", Align::Left);
  s.fibre({cx + 30, F}, {cx + 40, F + 10}, "b", Align::Left);
  if (p.kind == kNonSymmetric) {
    s.dimension({L2, B - 8}, {xl, B - 8});
    s.text({(L2 + xl) / 2, B - 16}, "c");
  }
}

// --- T sections ------------------------------------------------------------
// b, tf (flange), tw, h; ez from the outer face of the flange.
void drawTee(Schematic& s, const Spec& p) {
  const double cx = 104, cy = 112;
  const double T = cy - p.h / 2, B = cy + p.h / 2;
  const double L = cx - p.b / 2, R = cx + p.b / 2;
  const double wl = cx - p.tw / 2, wr = cx + p.tw / 2;
  s.plate(L, T, R, T + p.tf, p.fill);
  s.plate(wl, T + p.tf, wr, B, p.fill);
  const double yc = centroid({{p.b * p.tf, T + p.tf / 2},
                              {p.tw * (p.h - p.tf), (T + p.tf + B) / 2}});
  s.yAxis(yc, R + 8, L - 26);
  s.zAxis(cx, T - 6, B + 26);
  s.dimH(L, R, T - 22, T, "b");
  s.dimV(T, B, R + 16, R, wr, "h");
  flangeTip(s, L, T, T + p.tf, "tf");
  webThickness(s, wl, wr, (yc + B) / 2 + 10, "tw");
  s.dimension({L + 16, T}, {L + 16, yc});
  s.text({L + 19, (T + yc) / 2 + 4}, "ez", Align::Left);
  s.fibre({R - 12, T}, {R + 6, T - 10}, "t", Align::Left);
  s.fibre({wr, B}, {wr + 14, B + 8}, "b", Align::Left);
}

// --- flat bar ----------------------------------------------------------------
// tw (thickness, drawn across), h.
void drawFlatbar(Schematic& s, const Spec& p) {
  const double cx = 104, cy = 114;
  const double L = cx - p.tw / 2, R = cx + p.tw / 2;
  const double T = cy - p.h / 2, B = cy + p.h / 2;
  s.plate(L, T, R, B, p.fill);
  s.yAxis(cy, R + 8, L - 30);
  s.zAxis(cx, T - 6, B + 26);
  s.dimH(L, R, T - 16, T, "tw");
  s.dimV(T, B, R + 20, R, "h");
}

// --- plate with a stiffener -------------------------------------------------
// A grey plate b (b1) x tf (tf1) on top and an orange stiffener of height
// h below it: a web tw with a flange b2 x tf2, a bulb of width b2 or, for
// the trough, sloping walls tw thick from the opening b2 to the bottom c.
enum Stiffener { kFlatbar, kRolledAngle, kWeldedAngle, kBulbFlat, kTrapezoid,
                 kTee };

void drawStiffened(Schematic& s, const Spec& p) {
  const double cx = 112, T = 46;
  const double L = cx - p.b / 2, R = cx + p.b / 2;
  const double P = T + p.tf, B = P + p.h;  // plate underside, bottom fibre
  const double wl = cx - p.tw / 2, wr = cx + p.tw / 2;
  // The stiffener's flange from fl to fr (the web itself without one).
  const double fl = p.kind == kTee ? cx - p.b2 / 2 : wl;
  const double fr = p.kind == kFlatbar ? wr
                    : p.kind == kBulbFlat ? wr + p.b2
                    : p.kind == kTrapezoid ? cx + p.b2 / 2
                                           : fl + p.b2;
  // The right end of the stiffener's foot.
  const double toe = p.kind == kTrapezoid ? cx + p.c / 2 : fr;
  s.plate(L, T, R, P, kPlateFill);
  double yc = 0;  // centroid of plate and stiffener
  const std::pair<double, double> plate{p.b * p.tf, T + p.tf / 2};
  switch (p.kind) {
    case kFlatbar:
      s.plate(wl, P, wr, B, kStiffenerFill);
      yc = centroid({plate, {p.tw * p.h, P + p.h / 2}});
      break;
    case kRolledAngle:
      s.shape(rounded({{wl, P},
                       {wr, P},
                       {wr, B - p.tf2, p.r},
                       {fr, B - p.tf2, p.r2},
                       {fr, B},
                       {wl, B}}),
              kStiffenerFill);
      [[fallthrough]];
    case kWeldedAngle:
    case kTee:
      if (p.kind != kRolledAngle) {
        s.plate(wl, P, wr, B - p.tf2, kStiffenerFill);
        s.plate(fl, B - p.tf2, fr, B, kStiffenerFill);
      }
      yc = centroid({plate,
                     {p.tw * (p.h - p.tf2), P + (p.h - p.tf2) / 2},
                     {p.b2 * p.tf2, B - p.tf2 / 2}});
      break;
    case kBulbFlat: {
      // The bulb swells to the right of the web at its foot.
      const double k = p.b2;
      s.shape(rounded({{wl, P},
                       {wr, P},
                       {wr, B - 2.4 * k, 8},
                       {fr, B - 1.1 * k, 8},
                       {fr, B, 4},
                       {wl, B}}),
              kStiffenerFill);
      yc = centroid({plate,
                     {p.tw * p.h, P + p.h / 2},
                     {0.7 * p.b2 * p.b2, B - p.b2 / 2}});
      break;
    }
    case kTrapezoid: {
      const double t = p.tw, top = p.b2 / 2, bottom = p.c / 2;
      s.shape({{cx - top, P},
               {cx - top + t * 1.2, P},
               {cx - bottom + t * 0.6, B - t},
               {cx + bottom - t * 0.6, B - t},
               {cx + top - t * 1.2, P},
               {cx + top, P},
               {cx + bottom, B},
               {cx - bottom, B}},
              kStiffenerFill);
      const double wall = std::hypot(top - bottom, p.h) * t;
      yc = centroid({plate,
                     {2 * wall, P + p.h / 2},
                     {p.c * t, B - t / 2}});
      break;
    }
  }
  const bool trough = p.kind == kTrapezoid;
  // The foot of the stiffener (the bottom fibre) starts at x = foot.
  const double foot = trough ? cx - p.c / 2 : std::min(fl, wl);
  s.yAxis(yc, R + 6, L - 18);
  s.zAxis(cx, T - 6, B + 40);
  s.dimH(L, R, T - 20, T, "b1");
  flangeTip(s, R, T, P, p.kind == kTrapezoid ? "t1" : "tf1", +1);
  s.dimV(P, B, fr + (p.kind == kFlatbar || p.kind == kBulbFlat ? 20 : 30),
         wr, toe, "h");
  // ez: the centroid below the plate's outer face, the face the value
  // beside the picture is measured from; left of the plate's edge.
  const double ezAt = L - 10;
  s.extension({L, T}, {ezAt - 3, T});
  s.dimension({ezAt, T}, {ezAt, yc});
  s.text({ezAt - 3, (T + yc) / 2}, "ez", Align::Right);
  // The fibres: the top of the plate and the foot of the stiffener
  // (points 1 and 2 of the trough).
  s.fibre({L + 30, T}, {L + 20, T - 9}, trough ? "1" : "t", Align::Right);
  s.fibre({foot + 3, B}, {foot - 12, B + 12}, trough ? "2" : "b",
          Align::Right);
  // The stiffener's own symbols.
  const double yWeb =
      (yc + (p.kind == kBulbFlat ? B - 2.6 * p.b2 : B)) / 2;
  switch (p.kind) {
    case kFlatbar:
      webThickness(s, wl, wr, yWeb, "t");
      s.text({221, 217}, "Fb hxt", Align::Right);
      break;
    case kBulbFlat:
      webThickness(s, wl, wr, yWeb, "t");
      s.text({221, 217}, "BF hxt", Align::Right);
      break;
    case kRolledAngle:
    case kWeldedAngle:
    case kTee:
      webThickness(s, wl, wr, yWeb, "tw");
      flangeTip(s, fr, B - p.tf2, B, "tf", +1);
      s.dimH(fl, fr, B + 14, B, B, "b", false,
             p.kind == kTee ? 0.8 : 0.65);
      if (p.kind == kRolledAngle)
        s.text({221, 217}, "L hxbxtwxtf", Align::Right);
      break;
    case kTrapezoid:
      // The opening below the y axis, between the walls' top corners.
      s.dimH(cx - p.b2 / 2, cx + p.b2 / 2, yc + 16, P, P, "b", false, 0.3);
      s.extension({cx + p.c / 2, B}, {cx + p.c / 2, B + 17});
      s.extension({cx - p.c / 2, B}, {cx - p.c / 2, B + 17});
      s.dimension({cx - p.c / 2, B + 14}, {cx + p.c / 2, B + 14});
      s.text({cx + p.c / 2 + 4, B + 14}, "a", Align::Left);
      s.thickness({cx + p.c / 4, B - p.tw}, {cx + p.c / 4, B});
      s.text({cx + p.c / 4 + 4, B - p.tw - 10}, "t", Align::Left);
      break;
  }
}

// The white sheet alone: the empty picture that clears a sketch pane.
void drawBlank(Schematic&, const Spec&) {}

struct Picture {
  const char* name;
  void (*draw)(Schematic&, const Spec&);
  Spec spec;
};

// The fills of the welded (picture_bu) and British (picture_uk) pictures.
constexpr Colour kBu = kWeldedFill, kUk = kBritishFill;

// The pictures, their shapes and proportions (sheet pixels).
const Picture kPictures[] = {
    // Rolled I sections: HEA, HEB, HEM (thicker flanges), IPE (narrow).
    {"picture_db.pic01", drawRolledI, {.b = 120, .h = 112, .tw = 9, .tf = 14, .r = 10}},
    {"picture_db.pic02", drawRolledI, {.b = 120, .h = 120, .tw = 11, .tf = 18, .r = 10}},
    {"picture_db.pic03", drawRolledI, {.b = 116, .h = 128, .tw = 16, .tf = 26, .r = 10}},
    {"picture_db.pic04", drawRolledI, {.b = 70, .h = 140, .tw = 7, .tf = 11, .r = 8}},
    {"picture_db.pic05", drawChannel, {.b = 64, .h = 128, .tw = 9, .tf = 13, .r = 10}},
    {"picture_db.pic06", drawHollow, {.b = 120, .h = 120, .tw = 10, .r = 15, .r2 = 10}},
    {"picture_db.pic07", drawHollow, {.b = 90, .h = 140, .tw = 10, .r = 15, .r2 = 10}},
    {"picture_db.pic07_90", drawHollow, {.b = 140, .h = 90, .tw = 10, .r = 15, .r2 = 10}},
    {"picture_db.pic08", drawHollow, {.b = 120, .h = 120, .tw = 10, .r = 25, .r2 = 15}},
    {"picture_db.pic09", drawHollow, {.b = 90, .h = 140, .tw = 10, .r = 25, .r2 = 15}},
    {"picture_db.pic09_90", drawHollow, {.b = 140, .h = 90, .tw = 10, .r = 25, .r2 = 15}},
    {"picture_db.pic10", drawAngle, {.b = 100, .h = 100, .tw = 13, .r = 10, .r2 = 4}},
    {"picture_db.pic11", drawAngle, {.b = 86, .h = 106, .tw = 11, .r = 9, .r2 = 4, .kind = kUnequalLegs}},
    {"picture_db.pic12", drawTube, {.b = 116, .tw = 9}},
    {"picture_db.pic15", drawRolledI, {.b = 76, .h = 140, .tw = 8, .tf = 12, .r = 7, .slope = 0.14, .r2 = 3, .note1 = "Inner flange", .note2 = "slope 14 %"}},
    {"picture_db.pic16", drawChannel, {.b = 64, .h = 124, .tw = 9, .tf = 13, .r = 9, .slope = 0.08, .r2 = 4, .note1 = "Inner flange", .note2 = "slope 8 %"}},
    {"picture_db.pic_blank", drawBlank, {}},
    // Welded sections, the tube and the general profile.
    {"picture_bu.pic21", drawWeldedI, {.fill = kBu, .b = 120, .h = 130, .tw = 8, .tf = 14, .b2 = 120, .tf2 = 14}},
    {"picture_bu.pic22", drawWeldedI, {.fill = kBu, .b = 120, .h = 130, .tw = 8, .tf = 16, .b2 = 76, .tf2 = 12}},
    {"picture_bu.pic22a", drawWeldedI, {.fill = kBu, .b = 76, .h = 130, .tw = 8, .tf = 12, .b2 = 120, .tf2 = 16}},
    {"picture_bu.pic23", drawBox, {.fill = kBu, .b = 134, .h = 120, .tw = 9, .tf = 12, .b2 = 134, .tf2 = 12, .c = 22, .kind = kOverhanging}},
    {"picture_bu.pic23a", drawBox, {.fill = kBu, .b = 96, .h = 140, .tw = 9, .tf = 12, .b2 = 96, .tf2 = 12, .kind = kFlush}},
    {"picture_bu.pic23b", drawBox, {.fill = kBu, .b = 140, .h = 96, .tw = 9, .tf = 12, .b2 = 140, .tf2 = 12, .kind = kFlush}},
    {"picture_bu.pic23c", drawBox, {.fill = kBu, .b = 120, .h = 120, .tw = 9, .tf = 12, .b2 = 120, .tf2 = 12, .kind = kFlushSquare}},
    {"picture_bu.pic24", drawHsq, {.fill = kBu, .b = 84, .h = 100, .tw = 6, .tf = 16, .b2 = 140, .tf2 = 10}},
    {"picture_bu.pic25", drawHsq, {.fill = kBu, .b = 84, .h = 100, .tw = 6, .tf = 16, .b2 = 120, .tf2 = 10, .c = 22, .kind = kNonSymmetric}},
    {"picture_bu.pic26", drawTee, {.fill = kBu, .b = 120, .h = 120, .tw = 10, .tf = 14}},
    {"picture_bu.pic27", drawBox, {.fill = kBu, .b = 104, .h = 120, .tw = 8, .tf = 14, .b2 = 134, .tf2 = 10, .c = 20, .kind = kUnequalFlanges}},
    {"picture_bu.pic28", drawFlatbar, {.fill = kBu, .h = 140, .tw = 28}},
    {"picture_bu.pic31", drawTube, {.fill = kBu, .b = 116, .tw = 9}},
    {"picture_bu.pic41", drawWeldedI, {.b = 110, .h = 120, .tw = 9, .tf = 14, .b2 = 110, .tf2 = 14, .kind = kGeneral}},
    // Plates with a stiffener.
    {"picture_sp.pic51", drawStiffened, {.b = 150, .h = 110, .tw = 9, .tf = 12, .kind = kFlatbar}},
    {"picture_sp.pic52", drawStiffened, {.b = 150, .h = 110, .tw = 9, .tf = 12, .r = 7, .b2 = 46, .tf2 = 9, .r2 = 3, .kind = kRolledAngle}},
    {"picture_sp.pic53", drawStiffened, {.b = 150, .h = 110, .tw = 9, .tf = 12, .b2 = 46, .tf2 = 10, .kind = kWeldedAngle}},
    {"picture_sp.pic54", drawStiffened, {.b = 150, .h = 110, .tw = 9, .tf = 12, .b2 = 14, .kind = kBulbFlat}},
    {"picture_sp.pic55", drawStiffened, {.b = 150, .h = 100, .tw = 7, .tf = 12, .b2 = 90, .c = 46, .kind = kTrapezoid}},
    {"picture_sp.pic56", drawStiffened, {.b = 150, .h = 110, .tw = 9, .tf = 12, .b2 = 56, .tf2 = 10, .kind = kTee}},
    // British sections: UB (narrow), UC, UBP (web as thick as the flanges),
    // joist with tapered flanges, parallel flange channel, channel with
    // tapered flanges.
    {"picture_uk.picub", drawRolledI, {.fill = kUk, .b = 74, .h = 140, .tw = 8, .tf = 12, .r = 9}},
    {"picture_uk.picuc", drawRolledI, {.fill = kUk, .b = 120, .h = 124, .tw = 11, .tf = 17, .r = 10}},
    {"picture_uk.picubp", drawRolledI, {.fill = kUk, .b = 120, .h = 116, .tw = 13, .tf = 13, .r = 10}},
    {"picture_uk.picj", drawRolledI, {.fill = kUk, .b = 76, .h = 140, .tw = 9, .tf = 13, .r = 8, .slope = 0.14, .r2 = 3}},
    {"picture_uk.picpfc", drawChannel, {.fill = kUk, .b = 64, .h = 128, .tw = 9, .tf = 13, .r = 10}},
    {"picture_uk.picch", drawChannel, {.fill = kUk, .b = 64, .h = 124, .tw = 9, .tf = 13, .r = 9, .slope = 0.08, .r2 = 4}},
};

const Picture* findPicture(std::string_view name) {
  for (const auto& p : kPictures)
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& sectionPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& p : kPictures) out.emplace_back(p.name);
    return out;
  }();
  return names;
}

bool drawSectionPicture(Surface& surface, std::string_view name,
                        DrawPoint topLeft, double width, double height) {
  const Picture* picture = findPicture(name);
  if (!picture || !(width > 0) || !(height > 0)) return false;
  Schematic s(surface, topLeft, width, height);
  s.sheet(picture->draw != drawBlank);
  picture->draw(s, picture->spec);
  return true;
}

namespace {

// Records where the shapes of a drawing lie, in device units; draws nothing.
class BoundsSurface final : public BlankSurface {
 public:
  double width() const override { return kSectionPictureWidth; }
  double height() const override { return kSectionPictureHeight; }
  double dotsPerInch() const override { return 96; }
  void rectangle(DrawPoint a, DrawPoint b, const Pen&, const Brush&) override {
    add(a);
    add(b);
  }
  void polygon(const std::vector<DrawPoint>& points, const Pen&, const Brush&) override {
    for (const auto& p : points) add(p);
  }
  void ellipse(DrawPoint c, double rx, double ry, const Pen&, const Brush&) override {
    add({c.x - rx, c.y - ry});
    add({c.x + rx, c.y + ry});
  }
  double textWidth(std::string_view, const Font&) override { return 0; }
  double lineHeight(const Font&) override { return 0; }

  void add(DrawPoint p) {
    lo.x = std::min(lo.x, p.x), lo.y = std::min(lo.y, p.y);
    hi.x = std::max(hi.x, p.x), hi.y = std::max(hi.y, p.y);
  }
  bool empty() const { return !(hi.x > lo.x && hi.y > lo.y); }

  DrawPoint lo{1e300, 1e300}, hi{-1e300, -1e300};
};

}  // namespace

bool drawSectionShape(Surface& surface, std::string_view name, DrawPoint topLeft,
                      double width, double height, const std::vector<SheetArrow>& loads) {
  const Picture* picture = findPicture(name);
  if (!picture || picture->draw == drawBlank || !(width > 0) || !(height > 0))
    return false;
  // Where the section lies on its sheet.
  BoundsSurface bounds;
  {
    Schematic s(bounds, {0, 0}, kSectionPictureWidth, kSectionPictureHeight);
    s.shapesOnly();
    picture->draw(s, picture->spec);
  }
  for (const auto& a : loads) bounds.add(a.from), bounds.add(a.tip);
  if (bounds.empty()) return false;
  const double bw = bounds.hi.x - bounds.lo.x, bh = bounds.hi.y - bounds.lo.y;
  const double k = 0.9 * std::min(width / bw, height / bh);
  const DrawPoint origin{topLeft.x + (width - bw * k) / 2 - bounds.lo.x * k,
                         topLeft.y + (height - bh * k) / 2 - bounds.lo.y * k};
  Schematic s(surface, origin, kSectionPictureWidth * k, kSectionPictureHeight * k);
  s.shapesOnly();
  picture->draw(s, picture->spec);
  // The loads: a line and a head of at least a few device units.
  const Pen pen{kBlue, std::max(1.0, 2 * k), line_style::Solid};
  const double head = std::max(3.0, 12 * k);
  for (const auto& a : loads) {
    const DrawPoint from{origin.x + a.from.x * k, origin.y + a.from.y * k};
    const DrawPoint tip{origin.x + a.tip.x * k, origin.y + a.tip.y * k};
    const double l = std::hypot(tip.x - from.x, tip.y - from.y);
    if (!(l > 0)) continue;
    const DrawPoint d{(tip.x - from.x) / l, (tip.y - from.y) / l};
    const DrawPoint base{tip.x - d.x * head, tip.y - d.y * head};
    surface.line(from, base, pen);
    surface.polygon({tip,
                     {base.x - d.y * head * 0.45, base.y + d.x * head * 0.45},
                     {base.x + d.y * head * 0.45, base.y - d.x * head * 0.45}},
                    {kBlue, 1, line_style::Solid}, {kBlue, fill_style::Solid});
  }
  return true;
}

bool drawSectionPicture(Canvas& target, std::string_view name, double x,
                        double y, double w, double h) {
  const double x1 = target.deviceX(x), x2 = target.deviceX(x + w);
  const double y1 = target.deviceY(y), y2 = target.deviceY(y + h);
  return drawSectionPicture(target.surface(), name,
                            {std::min(x1, x2), std::min(y1, y2)},
                            std::abs(x2 - x1), std::abs(y2 - y1));
}

}  // namespace membrix
