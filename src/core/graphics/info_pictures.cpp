#include "graphics/info_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "base/number_format.h"
#include "graphics/button_pictures.h"

namespace membrix {

namespace {

using Align = Sheet::Align;
using Style = Sheet::TextStyle;

constexpr double kPi = std::numbers::pi;

// Colours (0x00BBGGRR).
constexpr Colour kAccent = 0x985500;    // RGB(0, 85, 152)
constexpr Colour kHeader = 0xF3E7DB;    // table headings
constexpr Colour kRule = 0x909090;      // table lines
constexpr Colour kNote = 0x505050;
constexpr Colour kSteel = 0xDEC4B0;     // members and webs
constexpr Colour kFlange = 0x9C7A5E;
constexpr Colour kStiffener = 0x0082FF;  // orange
constexpr Colour kMomentFill = 0xB4D2FF;  // light orange
constexpr Colour kShearFill = 0xC8F0C8;   // light green
constexpr Colour kLoad = 0xC86400;        // blue
constexpr Colour kModes[] = {0x0000C8, 0x009600, 0xC86400};

Style bold(double size, Align a = Align::Left, Colour c = kBlack) {
  return {size, a, c, true, false};
}
Style plain(double size, Align a = Align::Left, Colour c = kBlack) {
  return {size, a, c, false, false};
}
Style note(double size = 8, Align a = Align::Left) {
  return {size, a, kNote, false, true};
}

std::string f3(double v) { return formatNumber(v, "0.000"); }

// A uniform load on the span xa to xb above the line y.
void uniformLoad(Sheet& g, double xa, double xb, double y, double height = 14) {
  g.line({xa, y - height}, {xb, y - height}, kLoad, 1);
  const int n = std::max(3, static_cast<int>((xb - xa) / 12));
  for (int i = 0; i <= n; ++i) {
    const double x = xa + (xb - xa) * i / n;
    g.arrow({x, y - height}, {x, y - 2}, kLoad, 0.8, 4);
  }
}

// A function of t = 0 .. 1 drawn as a filled diagram over the line from xa
// to xb at y: value v at height y + scale v (down for positive scale).
void diagram(Sheet& g, double xa, double xb, double y, double scale,
             const std::function<double(double)>& f, Colour fill) {
  std::vector<DrawPoint> pts{{xa, y}};
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    pts.push_back({xa + (xb - xa) * t, y + scale * f(t)});
  }
  pts.push_back({xb, y});
  g.polygon(pts, fill, kBlack, 0.7);
  g.line({xa, y}, {xb, y}, kBlack, 1);
}

// The largest absolute value of f on 0 .. 1.
double peak(const std::function<double(double)>& f) {
  double m = 0;
  for (int i = 0; i <= 200; ++i) m = std::max(m, std::abs(f(i / 200.0)));
  return m;
}

// --- psi tables ----------------------------------------------------------------

std::vector<PsiRow> imposedRows(double roofs) {
  return {{"Imposed loads in buildings (EN 1991-1-1)", std::nullopt},
          {"Category A: domestic, residential areas", 0.7},
          {"Category B: office areas", 0.7},
          {"Category C: congregation areas", 0.7},
          {"Category D: shopping areas", 0.7},
          {"Category E: storage areas", 1.0},
          {"Category F: traffic area, vehicle weight <= 30 kN", 0.7},
          {"Category G: traffic area, 30 kN < vehicle weight <= 160 kN", 0.7},
          {"Category H: roofs", roofs}};
}

std::vector<PsiRow> join(std::vector<PsiRow> a, const std::vector<PsiRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const PsiRow kSnowHeading{"Snow loads on buildings (EN 1991-1-3)", std::nullopt};
const PsiRow kIce{"Ice loads", 0.7};
const PsiRow kWind06{"Wind loads on buildings (EN 1991-1-4)", 0.6};
const PsiRow kTemperature{"Temperature (non-fire) in buildings (EN 1991-1-5)", 0.6};

void drawPsiTable(Sheet& g, const PsiTable& t) {
  const double W = g.width(), L = 20, R = W - 20, col = R - 90;
  g.ground(kWhite);
  g.text({L, 22}, t.title, bold(12, Align::Left, kAccent));
  g.text({L, 42}, t.source, note(8.5));
  double y = 58;
  g.box(L, y, R, y + 24, kHeader, kRule, 0.8);
  g.text({L + 8, y + 12}, "Action", bold(9.5));
  g.text({(col + R) / 2, y + 12}, "\xcf\x88" "0", bold(10, Align::Centre));
  y += 24;
  if (t.rows.empty()) {
    g.frame(L, y, R, y + 54, kRule, 0.8);
    g.text({L + 8, y + 18}, "The values of this annex are not held by the program:", plain(9));
    g.text({L + 8, y + 38}, "take \xcf\x88" "0 from " + t.source + ".", plain(9));
    return;
  }
  for (const PsiRow& r : t.rows) {
    if (r.psi0) {
      g.text({L + 20, y + 11}, r.action, plain(9));
      g.text({(col + R) / 2, y + 11}, formatNumber(*r.psi0, "0.0"), plain(9.5, Align::Centre));
    } else {
      g.box(L, y, R, y + 22, 0xFAF5F0, kRule, 0.5);
      g.text({L + 8, y + 11}, r.action, bold(9));
    }
    y += 22;
    g.line({L, y}, {R, y}, kRule, 0.5);
  }
  g.frame(L, 58, R, y, kRule, 0.8);
  g.line({col, 58}, {col, y}, kRule, 0.8);
}

double psiTableHeight(const PsiTable& t) {
  return t.rows.empty() ? 58 + 24 + 54 + 20 : 58 + 24 + 22.0 * t.rows.size() + 20;
}

// --- DNV-OS-C101 load factors -----------------------------------------------------

void drawUls(Sheet& g) {
  g.ground(kWhite);
  g.text({20, 22}, "Load factors for ULS", bold(12, Align::Left, kAccent));
  g.text({20, 42}, "DNV-OS-C101, Table D1", note(8.5));
  const double L = 20, R = 540, top = 60;
  const double cols[] = {300, 360, 420, 480, 540};
  const char* heads[] = {"G", "Q", "E", "D"};
  g.box(L, top, R, top + 26, kHeader, kRule, 0.8);
  g.text({L + 8, top + 13}, "Combination of design loads", bold(9.5));
  for (int i = 0; i < 4; ++i)
    g.text({(cols[i] + cols[i + 1]) / 2, top + 13}, heads[i], bold(10, Align::Centre));
  const char* rows[][5] = {{"a)", "1.3", "1.3", "0.7", "1.0"},
                           {"b)", "1.0", "1.0", "1.3", "1.0"}};
  double y = top + 26;
  for (const auto& r : rows) {
    g.text({L + 8, y + 13}, r[0], plain(10));
    for (int i = 0; i < 4; ++i)
      g.text({(cols[i] + cols[i + 1]) / 2, y + 13}, r[i + 1], plain(10, Align::Centre));
    y += 26;
    g.line({L, y}, {R, y}, kRule, 0.5);
  }
  g.frame(L, top, R, y, kRule, 0.8);
  for (int i = 0; i < 4; ++i) g.line({cols[i], top}, {cols[i], y}, kRule, 0.8);
  const char* legend[] = {"G = permanent loads", "Q = variable functional loads",
                          "E = environmental loads", "D = deformation loads"};
  y += 24;
  for (const char* s : legend) {
    g.text({L + 8, y}, s, plain(9));
    y += 18;
  }
}

// --- end posts -------------------------------------------------------------------

// One web panel from x to x + 180: flanges, web, the support under the left
// end and an intermediate stiffener at the spacing a.
void webPanel(Sheet& g, double x, int kind) {
  const double top = 50, bottom = 170, right = x + 180;
  g.box(x, top + 8, right, bottom - 8, kSteel, kBlack, 0.6);
  g.box(x, top, right, top + 8, kFlange, kBlack, 0.8);
  g.box(x, bottom - 8, right, bottom, kFlange, kBlack, 0.8);
  // The support under the end of the web (under the middle of a rigid end
  // post), and the panel a from the end, or from the end post's inner
  // stiffener, to the first intermediate stiffener.
  const double s = kind == 1 ? x + 8.5 : kind == 2 ? x + 3 : x;
  const double from = kind == 1 ? x + 14 : s;
  g.polygon({{s, bottom}, {s - 9, bottom + 14}, {s + 9, bottom + 14}}, kWhite, kBlack, 1);
  g.line({s - 13, bottom + 14}, {s + 13, bottom + 14});
  const double xi = from + 110;
  g.box(xi - 3, top + 8, xi + 3, bottom - 8, kStiffener, kBlack, 0.6);
  g.dimension({from, top + 24}, {xi, top + 24});
  g.text({(from + xi) / 2, top + 16}, "a", Style{10, Align::Centre, kBlack, false, true});
  if (kind == 1) {
    // Two stiffeners at e form a short beam over the support.
    g.box(x, top + 8, x + 6, bottom - 8, kStiffener, kBlack, 0.6);
    g.box(x + 11, top + 8, x + 17, bottom - 8, kStiffener, kBlack, 0.6);
    g.dimension({x + 3, bottom + 30}, {x + 14, bottom + 30});
    g.line({x + 3, bottom + 16}, {x + 3, bottom + 34}, kBlack, 0.5);
    g.line({x + 14, bottom + 16}, {x + 14, bottom + 34}, kBlack, 0.5);
    g.text({x + 22, bottom + 30}, "e", Style{10, Align::Left, kBlack, false, true});
  } else if (kind == 2) {
    g.box(x, top + 8, x + 6, bottom - 8, kStiffener, kBlack, 0.6);
  }
}

void drawEndSupport(Sheet& g) {
  g.ground(kWhite);
  g.text({20, 20}, "End supports of a web", bold(12, Align::Left, kAccent));
  g.text({20, 38}, "EN 1993-1-5, 5.1 and 9.3.1", note(8.5));
  const char* captions[] = {"a) No end post", "b) Rigid end post", "c) Non-rigid end post"};
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + 215.0 * i;
    webPanel(g, x, i);
    g.text({x + 90, 228}, captions[i], bold(9.5, Align::Centre));
  }
}

// --- moment factors -----------------------------------------------------------------

void drawEndMoments(Sheet& g) {
  g.ground(kWhite);
  g.text({20, 20}, "End moments", bold(12, Align::Left, kAccent));
  g.text({20, 38}, "ENV 1993-1-1 Annex F, table F.1.1, k = 1.0", note(8.5));
  // The moment diagram M to psi M.
  const double xa = 60, xb = 260, y = 84;
  g.line({xa, y}, {xb, y}, kBlack, 2);
  g.polygon({{xa, y}, {xa, y - 26}, {xb, y + 16}, {xb, y}}, kMomentFill, kBlack, 0.7);
  g.text({xa - 6, y - 20}, "M", bold(10, Align::Right));
  g.text({xb + 6, y + 12}, "\xcf\x88M", bold(10));
  g.text({160, 122}, "-1 <= \xcf\x88 <= +1", plain(9, Align::Centre));
  const double L = 40, R = 290, top = 138;
  const double cols[] = {40, 123, 206, 290};
  g.box(L, top, R, top + 24, kHeader, kRule, 0.8);
  const char* heads[] = {"\xcf\x88", "C1", "C3"};
  for (int i = 0; i < 3; ++i)
    g.text({(cols[i] + cols[i + 1]) / 2, top + 12}, heads[i], bold(10, Align::Centre));
  double yy = top + 24;
  for (const auto& r : endMomentFactors()) {
    g.text({(cols[0] + cols[1]) / 2, yy + 10}, formatNumber(r.psi, "0.00"),
           plain(9.5, Align::Centre));
    g.text({(cols[1] + cols[2]) / 2, yy + 10}, f3(r.C1), plain(9.5, Align::Centre));
    g.text({(cols[2] + cols[3]) / 2, yy + 10}, f3(r.C3), plain(9.5, Align::Centre));
    yy += 20;
    g.line({L, yy}, {R, yy}, kRule, 0.5);
  }
  g.frame(L, top, R, yy, kRule, 0.8);
  for (int i = 1; i < 3; ++i) g.line({cols[i], top}, {cols[i], yy}, kRule, 0.8);
}

// The small sketch of a lateral-load case in the cell from x to x + 130.
void lateralSketch(Sheet& g, int row, double x, double y) {
  const double xa = x + 12, xb = x + 118;
  g.line({xa, y}, {xb, y}, kBlack, 2);
  const bool fixedEnds = row == 1 || row == 3;
  for (double e : {xa, xb}) {
    if (fixedEnds) {
      g.line({e, y - 9}, {e, y + 9}, kBlack, 1.4);
    } else {
      g.polygon({{e, y}, {e - 5, y + 8}, {e + 5, y + 8}}, kWhite, kBlack, 0.8);
    }
  }
  switch (row) {
    case 0:
    case 1: uniformLoad(g, xa, xb, y, 12); break;
    case 2:
    case 3: g.arrow({(xa + xb) / 2, y - 18}, {(xa + xb) / 2, y - 2}, kLoad, 1.2, 5); break;
    default:
      for (double t : {0.25, 0.75})
        g.arrow({xa + (xb - xa) * t, y - 18}, {xa + (xb - xa) * t, y - 2}, kLoad, 1.2, 5);
      break;
  }
}

void drawLateralLoads(Sheet& g) {
  g.ground(kWhite);
  g.text({20, 20}, "Lateral loads", bold(12, Align::Left, kAccent));
  g.text({20, 38}, "ENV 1993-1-1 Annex F, table F.1.2", note(8.5));
  const double L = 20, R = 450, top = 56;
  const double cols[] = {20, 170, 230, 303, 376, 450};
  g.box(L, top, R, top + 24, kHeader, kRule, 0.8);
  const char* heads[] = {"Loading and support", "k", "C1", "C2", "C3"};
  for (int i = 0; i < 5; ++i)
    g.text({(cols[i] + cols[i + 1]) / 2, top + 12}, heads[i], bold(9.5, Align::Centre));
  double y = top + 24;
  const auto& rows = lateralLoadFactors();
  for (std::size_t i = 0; i < rows.size(); i += 2) {
    lateralSketch(g, static_cast<int>(i / 2), cols[0] + 10, y + 40);
    for (std::size_t j = 0; j < 2 && i + j < rows.size(); ++j) {
      const MomentFactors& f = rows[i + j];
      const double yy = y + 16 + 28.0 * static_cast<double>(j);
      g.text({(cols[1] + cols[2]) / 2, yy}, formatNumber(f.k, "0.0"), plain(9.5, Align::Centre));
      g.text({(cols[2] + cols[3]) / 2, yy}, f3(f.C1), plain(9.5, Align::Centre));
      g.text({(cols[3] + cols[4]) / 2, yy}, f3(f.C2), plain(9.5, Align::Centre));
      g.text({(cols[4] + cols[5]) / 2, yy}, f3(f.C3), plain(9.5, Align::Centre));
    }
    y += 60;
    g.line({L, y}, {R, y}, kRule, 0.5);
  }
  g.frame(L, top, R, y, kRule, 0.8);
  for (int i = 1; i < 5; ++i) g.line({cols[i], top}, {cols[i], y}, kRule, 0.8);
}

// --- moments, shears, deflections and mode shapes ---------------------------------------

// The first three mode shapes phi(lambda_n, s) of a support case, each
// scaled to a largest value of 1; the largest values are sampled once, not
// for every point drawn.
class NormalisedModes {
 public:
  using Shape = double (*)(double lambda, double s);
  NormalisedModes(const std::array<double, 3>& lambdas, Shape phi) : lambdas_(lambdas), phi_(phi) {
    for (std::size_t i = 0; i < peaks_.size(); ++i) {
      const double l = lambdas_[i];
      peaks_[i] = peak([this, l](double s) { return phi_(l, s); });
    }
  }
  double operator()(int n, double t) const {
    const auto i = static_cast<std::size_t>(n - 1);
    return peaks_[i] > 0 ? phi_(lambdas_[i], t) / peaks_[i] : 0;
  }

 private:
  std::array<double, 3> lambdas_;
  Shape phi_;
  std::array<double, 3> peaks_{};
};

// Pinned at x = 0, fixed at x = L: tan(lambda) = tanh(lambda).
constexpr std::array<double, 3> kPinnedFixed = {3.9266, 7.0686, 10.2102};
// Fixed at both ends: cos(lambda) cosh(lambda) = 1.
constexpr std::array<double, 3> kFixedFixed = {4.7300, 7.8532, 10.9956};
// Fixed at x = 0, free at x = L: cos(lambda) cosh(lambda) = -1.
constexpr std::array<double, 3> kCantilever = {1.8751, 4.6941, 7.8548};

double clampedShape(double l, double sigma, double t) {
  return std::cosh(l * t) - std::cos(l * t) - sigma * (std::sinh(l * t) - std::sin(l * t));
}
double pinnedFixedShape(double l, double s) {
  return std::sin(l * s) - std::sin(l) / std::sinh(l) * std::sinh(l * s);
}
double fixedFixedShape(double l, double s) {
  return clampedShape(l, (std::cosh(l) - std::cos(l)) / (std::sinh(l) - std::sin(l)), s);
}
double cantileverShape(double l, double s) {
  return clampedShape(l, (std::cosh(l) + std::cos(l)) / (std::sinh(l) + std::sin(l)), s);
}

const std::vector<BeamCase>& beamCasesData() {
  static const std::vector<BeamCase> cases = {
      {0,
       "Pinned - pinned",
       [](double t) { return t * (1 - t) / 2; },
       [](double t) { return 0.5 - t; },
       [](double t) { return (t - 2 * t * t * t + t * t * t * t) / 24; },
       {"max M = qL\xc2\xb2/8"},
       {"V = \xc2\xb1qL/2"},
       {"max \xce\xb4 = 5qL\xe2\x81\xb4/(384 EI)"},
       {kPi, 2 * kPi, 3 * kPi},
       [](int n, double t) { return std::sin(n * kPi * t); }},
      {1,
       "Pinned - fixed",
       [](double t) { return 3 * t / 8 - t * t / 2; },
       [](double t) { return 3.0 / 8 - t; },
       [](double t) { return (t - 3 * t * t * t + 2 * t * t * t * t) / 48; },
       {"M(L) = -qL\xc2\xb2/8", "max M = 9qL\xc2\xb2/128"},
       {"V(0) = 3qL/8", "V(L) = -5qL/8"},
       {"max \xce\xb4 = qL\xe2\x81\xb4/(185 EI)"},
       kPinnedFixed,
       [](int n, double t) {
         static const NormalisedModes modes(kPinnedFixed, pinnedFixedShape);
         return modes(n, t);
       }},
      {2,
       "Fixed - fixed",
       [](double t) { return (-1 + 6 * t - 6 * t * t) / 12; },
       [](double t) { return 0.5 - t; },
       [](double t) { return t * t * (1 - t) * (1 - t) / 24; },
       {"M(0) = M(L) = -qL\xc2\xb2/12", "M(L/2) = qL\xc2\xb2/24"},
       {"V = \xc2\xb1qL/2"},
       {"max \xce\xb4 = qL\xe2\x81\xb4/(384 EI)"},
       kFixedFixed,
       [](int n, double t) {
         static const NormalisedModes modes(kFixedFixed, fixedFixedShape);
         return modes(n, t);
       }},
      {4,
       "Cantilever",
       [](double t) { return -(1 - t) * (1 - t) / 2; },
       [](double t) { return 1 - t; },
       [](double t) { return (6 * t * t - 4 * t * t * t + t * t * t * t) / 24; },
       {"M(0) = -qL\xc2\xb2/2"},
       {"V(0) = qL"},
       {"\xce\xb4(L) = qL\xe2\x81\xb4/(8 EI)"},
       kCantilever,
       [](int n, double t) {
         static const NormalisedModes modes(kCantilever, cantileverShape);
         return modes(n, t);
       }},
  };
  return cases;
}

constexpr double kMembrixW = 880, kMembrixH = 656;

void drawDiagramCell(Sheet& g, double x, double y, const std::function<double(double)>& f,
                     double sign, Colour fill, const std::vector<std::string>& texts) {
  const double p = peak(f);
  const double scale = p > 0 ? 26 / p : 0;
  diagram(g, x + 14, x + 156, y + 46, sign * scale, f, fill);
  double ty = y + 92;
  for (const auto& s : texts) {
    g.text({x + 85, ty}, s, plain(8.5, Align::Centre));
    ty += 14;
  }
}

void drawMembrix(Sheet& g) {
  g.ground(kWhite);
  g.text({20, 22}, "Uniform load q: moment, shear, deflection and mode shapes",
         bold(12, Align::Left, kAccent));
  g.text({20, 42},
         "Sagging moments drawn below the member; mode n: f = \xce\xbbn\xc2\xb2/(2\xcf\x80 L\xc2\xb2) "
         "\xe2\x88\x9a(EI/m), m the mass per length",
         note(8.5));
  const double cols[] = {20, 190, 360, 530, 700, 860};
  const char* heads[] = {"Support and load", "Moment M", "Shear V", "Deflection \xce\xb4",
                         "Mode shapes 1 to 3"};
  const double top = 56, rowH = 140;
  g.box(cols[0], top, cols[5], top + 24, kHeader, kRule, 0.8);
  for (int i = 0; i < 5; ++i)
    g.text({(cols[i] + cols[i + 1]) / 2, top + 12}, heads[i], bold(9.5, Align::Centre));
  double y = top + 24;
  for (const BeamCase& c : beamCasesData()) {
    // The member, its supports and the load.
    g.text({cols[0] + 85, y + 16}, c.title, bold(9, Align::Centre));
    drawSupportSketch(g, c.supportCase, cols[0] + 25, cols[0] + 145, y + 70);
    uniformLoad(g, cols[0] + 25, cols[0] + 145, y + 70);
    g.text({cols[0] + 151, y + 56}, "q", Style{10, Align::Left, kLoad, false, true});
    drawDiagramCell(g, cols[1], y, c.moment, 1, kMomentFill, c.momentTexts);
    drawDiagramCell(g, cols[2], y, c.shear, -1, kShearFill, c.shearTexts);
    drawDiagramCell(g, cols[3], y, c.deflection, 1, 0xF0E0F0, c.deflectionTexts);
    // Mode shapes.
    const double xa = cols[4] + 14, xb = cols[5] - 14, ym = y + 50;
    g.line({xa, ym}, {xb, ym}, kBlack, 1.2);
    for (int n = 1; n <= 3; ++n) {
      std::vector<DrawPoint> pts;
      for (int i = 0; i <= 80; ++i) {
        const double t = i / 80.0;
        pts.push_back({xa + (xb - xa) * t, ym - 28 * c.mode(n, t)});
      }
      g.polyline(pts, kModes[n - 1], 1.2);
      const auto& lambda = c.lambda[static_cast<std::size_t>(n - 1)];
      g.text({xa + 2, y + 86 + 14.0 * (n - 1)},
             "\xce\xbb" + std::to_string(n) + " = " + f3(lambda), plain(8.5, Align::Left, kModes[n - 1]));
    }
    y += rowH;
    g.line({cols[0], y}, {cols[5], y}, kRule, 0.5);
  }
  g.frame(cols[0], top, cols[5], y, kRule, 0.8);
  for (int i = 1; i < 5; ++i) g.line({cols[i], top}, {cols[i], y}, kRule, 0.8);
}

// --- the about window ---------------------------------------------------------------------

void drawEmblem(Sheet& g) {
  g.box(4, 4, 116, 116, kAccent, kAccent, 1);
  // A white I section.
  g.polygon({{30, 18}, {90, 18}, {90, 28}, {65, 28}, {65, 72}, {90, 72}, {90, 82},
             {30, 82}, {30, 72}, {55, 72}, {55, 28}, {30, 28}},
            kWhite, kWhite, 0.5);
  g.text({60, 100}, "EC3", bold(16, Align::Centre, kWhite));
}

void drawSmallBeam(Sheet& g) {
  g.ground(kWhite);
  drawSupportSketch(g, 0, 12, 52, 16);
}

// --- the HSQ windows ------------------------------------------------------------------

// The flange-loading rule: the load of one flange hangs on its outstand at
// e = 60 mm from the web and bends the bottom flange across; My,Rd is
// reduced by the factor that follows.
constexpr double kFlangeLoadW = 480, kFlangeLoadH = 300;

void drawFlangeLoading(Sheet& g) {
  g.ground(kWhite);
  g.text({240, 18}, "Flange loading (q-load on the bottom flange)", bold(11, Align::Centre));
  // Half an HSQ section: the web, the top flange, the bottom flange.
  const double web = 80, tw = 8, y0 = 40, y1 = 150, tf2 = 12;
  g.box(web - 50, y0, web, y0 + 10, kSteel, kBlack, 0.8);
  g.box(web, y0, web + tw, y1, kSteel, kBlack, 0.8);
  g.box(web - 60, y1, web + 110, y1 + tf2, kFlange, kBlack, 0.8);
  // q1 at the lever arm e from the web.
  const double xq = web + tw + 60;
  g.arrow({xq, y1 - 45}, {xq, y1}, kLoad, 1.6, 8);
  g.text({xq + 6, y1 - 40}, "q1", bold(10, Align::Left, kLoad));
  g.dimension({web + tw, y1 + tf2 + 14}, {xq, y1 + tf2 + 14});
  g.text({(web + tw + xq) / 2, y1 + tf2 + 26}, "e = 60 mm", plain(9, Align::Centre));
  g.text({web + 120, y1 + tf2 / 2}, "tf2", plain(9));

  const double x = 240;
  double y = 60;
  for (const char* line : {"q1 = the share of q on one flange", "(q with its load factor)",
                           "mEd = e q1", "mRd = 1.75 fy tf2^2 / (6 gM0)",
                           "mEd > 0.2 mRd:", "My,Rd x (sqrt(1 - mEd/mRd) + 1.1) / 2",
                           "mEd > mRd: the flange is overloaded"}) {
    g.text({x, y}, line, plain(9));
    y += 22;
  }
}

struct InfoPicture {
  std::string name;
  double width, height;
  std::function<void(Sheet&)> draw;
};

const std::vector<InfoPicture>& infoPictures() {
  static const std::vector<InfoPicture> all = [] {
    std::vector<InfoPicture> p;
    for (const PsiTable& t : psiTables())
      p.push_back({t.picture, 600, psiTableHeight(t), [&t](Sheet& g) { drawPsiTable(g, t); }});
    p.push_back({"InfoULS.pic1", 560, 300, drawUls});
    p.push_back({"infoendsupport.pic1", 680, 250, drawEndSupport});
    p.push_back({"InfoVipping.Picture1", 330, 360, drawEndMoments});
    p.push_back({"InfoVipping.piccfactor", 470, 390, drawLateralLoads});
    p.push_back({"InfoMEMBRIX.Image1", kMembrixW, kMembrixH, drawMembrix});
    p.push_back({"about.Picture1", 120, 120, drawEmblem});
    p.push_back({"about.Picture5", 64, 40, drawSmallBeam});
    p.push_back({"hsq.Pichsq", kFlangeLoadW, kFlangeLoadH, drawFlangeLoading});
    return p;
  }();
  return all;
}

const InfoPicture* findInfoPicture(std::string_view name) {
  for (const auto& p : infoPictures())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

const std::vector<PsiTable>& psiTables() {
  static const std::vector<PsiTable> tables = {
      {"PicturesHelp.EurocodePsi", "Psi factors - recommended values",
       "EN 1990, Table A1.1",
       join(imposedRows(0.0),
            {kSnowHeading,
             {"Finland, Iceland, Norway, Sweden", 0.7},
             {"Other CEN member states, site altitude H > 1000 m", 0.7},
             {"Other CEN member states, site altitude H <= 1000 m", 0.5},
             kWind06, kTemperature})},
      {"PicturesHelp.NorwayPsi", "Psi factors - Norway", "NS-EN 1990, NA, Table NA.A1(1)",
       join(imposedRows(0.0), {{"Snow loads on buildings (EN 1991-1-3)", 0.7}, kIce,
                               kWind06, kTemperature})},
      {"PicturesHelp.SwedenPsi", "Psi factors - Sweden", "SS-EN 1990 with EKS, Table B-1",
       join(imposedRows(0.0),
            {kSnowHeading,
             {"Characteristic snow load sk >= 3 kN/m\xc2\xb2", 0.8},
             {"2 kN/m\xc2\xb2 <= sk < 3 kN/m\xc2\xb2", 0.7},
             {"1 kN/m\xc2\xb2 <= sk < 2 kN/m\xc2\xb2", 0.6},
             kIce,
             {"Wind loads on buildings (EN 1991-1-4)", 0.3},
             kTemperature})},
      // The Danish annex sets its own factors per category; they are not
      // held here, and the picture says where to find them.
      {"PicturesHelp.DenmarkPsi", "Psi factors - Denmark", "DS/EN 1990 DK NA, Table A1.1 DK", {}},
      {"PicturesHelp.UKPsi", "Psi factors - United Kingdom", "NA to BS EN 1990, Table NA.A1.1",
       join(imposedRows(0.7),
            {kSnowHeading,
             {"Site altitude H > 1000 m above sea level", 0.7},
             {"Site altitude H <= 1000 m above sea level", 0.5},
             {"Wind loads on buildings (EN 1991-1-4)", 0.5},
             kTemperature})},
      {"PicturesHelp.FinlandPsi", "Psi factors - Finland", "SFS-EN 1990, NA, Table A1.1(FI)",
       join(imposedRows(0.0), {{"Snow loads on buildings (EN 1991-1-3)", 0.7}, kIce,
                               kWind06, kTemperature})},
      {"PicturesHelp.GermanPsi", "Psi factors - Germany", "DIN EN 1990/NA, Table NA.A.1.1",
       join(imposedRows(0.0),
            {kSnowHeading,
             {"Sites up to NN + 1000 m", 0.5},
             {"Sites above NN + 1000 m", 0.7},
             kWind06, kTemperature})},
  };
  return tables;
}

const std::vector<EndMomentFactors>& endMomentFactors() {
  static const std::vector<EndMomentFactors> rows = {
      {1.0, 1.000, 1.000},   {0.75, 1.141, 0.998},  {0.5, 1.323, 0.992},
      {0.25, 1.563, 0.977},  {0.0, 1.879, 0.939},   {-0.25, 2.281, 0.855},
      {-0.5, 2.704, 0.676},  {-0.75, 2.927, 0.366}, {-1.0, 2.752, 0.000},
  };
  return rows;
}

const std::vector<MomentFactors>& lateralLoadFactors() {
  static const std::vector<MomentFactors> rows = {
      {"Uniform load, simple supports", 1.0, 1.132, 0.459, 0.525},
      {"Uniform load, simple supports", 0.5, 0.972, 0.304, 0.980},
      {"Uniform load, fixed ends", 1.0, 1.285, 1.562, 0.753},
      {"Uniform load, fixed ends", 0.5, 0.712, 0.652, 1.070},
      {"Point load at mid-span, simple supports", 1.0, 1.365, 0.553, 1.730},
      {"Point load at mid-span, simple supports", 0.5, 1.070, 0.432, 3.050},
      {"Point load at mid-span, fixed ends", 1.0, 1.565, 1.267, 2.640},
      {"Point load at mid-span, fixed ends", 0.5, 0.938, 0.715, 4.800},
      {"Two point loads at the quarter points, simple supports", 1.0, 1.046, 0.430, 1.120},
      {"Two point loads at the quarter points, simple supports", 0.5, 1.010, 0.410, 1.890},
  };
  return rows;
}

const std::vector<BeamCase>& beamCases() { return beamCasesData(); }

const std::vector<std::string>& infoPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& p : infoPictures()) out.push_back(p.name);
    return out;
  }();
  return names;
}

std::optional<PictureSize> infoPictureSize(std::string_view name) {
  if (const InfoPicture* p = findInfoPicture(name)) return PictureSize{p->width, p->height};
  return std::nullopt;
}

bool drawInfoPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                     double width, double height) {
  const InfoPicture* p = findInfoPicture(name);
  if (!p || !(width > 0) || !(height > 0)) return false;
  Sheet g(surface, topLeft, width, height, p->width, p->height);
  p->draw(g);
  return true;
}

}  // namespace membrix
