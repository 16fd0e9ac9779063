#include "graphics/dynamics_pictures.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "base/number_format.h"
#include "dynamics/vortex.h"
#include "graphics/button_pictures.h"
#include "graphics/info_pictures.h"

namespace membrix {

namespace {

using Align = Sheet::Align;
using Style = Sheet::TextStyle;

constexpr double kPi = std::numbers::pi;

// Colours (0x00BBGGRR).
constexpr Colour kMode = 0x0000C8;     // dark red
constexpr Colour kSteel = 0xDEC4B0;    // a member seen in elevation or cut
constexpr Colour kSteelEdge = 0x844C30;
constexpr Colour kWind = 0xC86400;     // blue
constexpr Colour kForce = 0x0000C8;
constexpr Colour kRule = 0x909090;
constexpr Colour kHeader = 0xF3E7DB;
constexpr Colour kAccent = 0x985500;   // RGB(0, 85, 152)
constexpr Colour kWater = 0xE0A050;
constexpr Colour kGrass = 0x30A030;
constexpr Colour kTree = 0x409040;
constexpr Colour kTrunk = 0x305080;
constexpr Colour kHouse = 0xB0C8E8;
constexpr Colour kRoof = 0x3050A0;
constexpr Colour kBuilding = 0xB8B8B8;

Style plain(double size, Align a = Align::Left, Colour c = kBlack) {
  return {size, a, c, false, false};
}
Style bold(double size, Align a = Align::Left, Colour c = kBlack) {
  return {size, a, c, true, false};
}

const BeamCase* beamCase(int16_t supportCase) {
  for (const BeamCase& c : beamCases())
    if (c.supportCase == supportCase) return &c;
  return nullptr;
}

// Mode n of a case from xa to xb about the line y, its largest deflection
// `amplitude` sheet units (upward).
void modeShape(Sheet& g, const BeamCase& c, int n, double xa, double xb, double y,
               double amplitude, double width) {
  std::vector<DrawPoint> pts;
  for (int i = 0; i <= 80; ++i) {
    const double t = i / 80.0;
    pts.push_back({xa + (xb - xa) * t, y - amplitude * c.mode(n, t)});
  }
  g.polyline(pts, kMode, width);
}

// --- the mode-shape pictures ------------------------------------------------------
// Three panels of 175 x 70 side by side; the member runs from 22 to 153 of
// its panel.

constexpr double kPanelW = 175;
constexpr double kModalW = 3 * kPanelW, kModalH = 70;
constexpr double kDesignH = 63;  // the window's own picture, 377 x 45

void drawModePanels(Sheet& g, const BeamCase& c, bool supports, double y) {
  g.ground(kWhite);
  for (int n = 1; n <= 3; ++n) {
    const double x0 = (n - 1) * kPanelW;
    if (n > 1) g.line({x0, 4}, {x0, g.height() - 4}, kRule, 0.8);
    g.text({x0 + 8, 10}, "Mode " + std::to_string(n), bold(9));
    const double xa = x0 + 22, xb = x0 + kPanelW - 22;
    if (supports) {
      drawSupportSketch(g, c.supportCase, xa, xb, y);
    } else {
      g.line({xa, y}, {xb, y}, kSteelEdge, 1.6);
      g.circle({xa, y}, 2.2, kWhite);
      g.circle({xb, y}, 2.2, kWhite);
    }
    modeShape(g, c, n, xa, xb, y, 15, 1.6);
  }
}

// --- the support buttons of the vortex check ----------------------------------------
// The member from 12 to 68 at y = 12 on a sheet of 80 x 30: the hatched
// ground under a roller, 17 below the member, stays on the sheet.

constexpr double kButtonW = 80, kButtonH = 30;

// The member's support case of a vortexSupportCase 0 to 3.
constexpr std::array<int16_t, 4> kVortexSupports = {0, 1, 2, 4};

void drawVortexSupport(Sheet& g, int16_t vortexCase) {
  g.ground(kWhite);
  const int16_t sc = kVortexSupports[static_cast<std::size_t>(vortexCase)];
  drawSupportSketch(g, sc, 12, 68, 12);
  if (const BeamCase* c = beamCase(sc)) modeShape(g, *c, 1, 12, 68, 12, 8, 1.3);
}

// A Warren truss with verticals; the diagonal of the second bay marked.
void drawTruss(Sheet& g) {
  g.ground(kWhite);
  const double top = 6, bottom = 24;
  const std::array<double, 5> x = {6, 23, 40, 57, 74};
  g.line({x[0], top}, {x[4], top}, kSteelEdge, 1.6);
  g.line({x[0], bottom}, {x[4], bottom}, kSteelEdge, 1.6);
  for (double xi : x) g.line({xi, top}, {xi, bottom}, kSteelEdge, 1);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) {
    const bool up = i % 2 == 0;
    const DrawPoint a{x[i], up ? bottom : top}, b{x[i + 1], up ? top : bottom};
    if (i == 1)
      g.line(a, b, kMode, 2.4);
    else
      g.line(a, b, kSteelEdge, 1);
  }
  for (double xi : x)
    for (double yi : {top, bottom}) g.circle({xi, yi}, 1.3, kWhite, kBlack, 0.6);
}

// --- vortex shedding -------------------------------------------------------------------

constexpr double kVortexW = 400, kVortexH = 268;

// A small vortex about (x, y), turning clockwise (cw) or not.
void vortex(Sheet& g, double x, double y, double r, bool cw) {
  std::vector<DrawPoint> pts;
  for (int i = 0; i <= 48; ++i) {
    const double a = i * 3 * kPi / 48;
    const double rr = r * (0.15 + 0.85 * i / 48.0);
    pts.push_back({x + rr * std::cos(a), y + (cw ? 1 : -1) * rr * std::sin(a)});
  }
  g.polyline(pts, kWind, 1);
}

void hatchedGround(Sheet& g, double x1, double x2, double y) {
  g.line({x1, y}, {x2, y}, kBlack, 1.4);
  for (double x = x1 + 4; x < x2; x += 9) g.line({x, y}, {x - 6, y + 6}, kBlack, 0.8);
}

void drawVortexShedding(Sheet& g) {
  g.ground(kWhite);
  const double groundY = 246;
  hatchedGround(g, 12, 388, groundY);

  // The member in elevation and the height z of the section looked at.
  const double level = 112;
  g.box(56, 30, 78, groundY, kSteel, kSteelEdge, 1);
  g.line({40, level}, {196, level}, kRule, 0.8, line_style::Dash);
  g.dimension({34, groundY}, {34, level});
  g.text({26, (groundY + level) / 2}, "z", Style{11, Align::Right, kBlack, false, true});
  g.text({86, level - 10}, "section at height z", plain(8));

  // The section in plan and the wind on it.
  const DrawPoint c{252, level};
  const double r = 26;
  for (double dy : {-30.0, 0.0, 30.0}) g.arrow({112, c.y + dy}, {196, c.y + dy}, kWind, 1.4, 8);
  g.text({154, c.y - 48}, "Vm", Style{12, Align::Centre, kWind, true, true});
  g.text({154, c.y + 50}, "wind", plain(9, Align::Centre, kWind));
  g.circle(c, r, kSteel, kSteelEdge, 1.4);
  // Vortices shed alternately from either side.
  g.polyline({{c.x + 10, c.y - r + 2}, {c.x + 40, c.y - 20}, {c.x + 64, c.y - 14}}, kWind, 1);
  g.polyline({{c.x + 10, c.y + r - 2}, {c.x + 40, c.y + 20}, {c.x + 64, c.y + 14}}, kWind, 1);
  vortex(g, c.x + 72, c.y - 14, 11, true);
  vortex(g, c.x + 104, c.y + 14, 11, false);
  vortex(g, c.x + 134, c.y - 14, 10, true);
  // The transverse periodic force.
  g.arrow({c.x, c.y - r - 6}, {c.x, c.y - r - 34}, kForce, 1.6, 8);
  g.arrow({c.x, c.y + r + 6}, {c.x, c.y + r + 34}, kForce, 1.6, 8);
  g.text({c.x + 8, c.y - r - 26}, "F(t)", Style{10, Align::Left, kForce, true, true});
  g.text({c.x, 30}, "transverse periodic force", plain(9, Align::Centre, kForce));
  // The diameter.
  g.line({c.x - r, c.y + r + 38}, {c.x - r, c.y + r + 54}, kRule, 0.8);
  g.line({c.x + r, c.y + r + 38}, {c.x + r, c.y + r + 54}, kRule, 0.8);
  g.dimension({c.x - r, c.y + r + 48}, {c.x + r, c.y + r + 48});
  g.text({c.x, c.y + r + 62}, "D", Style{11, Align::Centre, kBlack, false, true});
}

// --- terrain categories ------------------------------------------------------------------

constexpr double kTerrainW = 660, kTerrainRowH = 74, kTerrainTop = 50;
constexpr double kTerrainH = kTerrainTop + 26 + 5 * kTerrainRowH + 40;

void tree(Sheet& g, double x, double y, double h) {
  g.line({x, y}, {x, y - h * 0.45}, kTrunk, 1.4);
  g.circle({x, y - h * 0.65}, h * 0.3, kTree, kTree, 0.5);
}

void house(Sheet& g, double x, double y, double w, double h) {
  g.box(x, y - h, x + w, y, kHouse, kBlack, 0.6);
  g.polygon({{x - 1.5, y - h}, {x + w / 2, y - h - w * 0.45}, {x + w + 1.5, y - h}}, kRoof,
            kBlack, 0.6);
}

void building(Sheet& g, double x, double y, double w, double h) {
  g.box(x, y - h, x + w, y, kBuilding, kBlack, 0.6);
  for (double wy = y - h + 4; wy < y - 4; wy += 6)
    for (double wx = x + 2.5; wx + 2 < x + w - 1; wx += 5)
      g.box(wx, wy, wx + 2, wy + 2.5, kWhite, kWhite, 0);
}

// The landscape of a terrain category in the box from (x, y) 110 x 60.
void landscape(Sheet& g, int category, double x, double y) {
  const double base = y + 50;
  switch (category) {
    case 0:
      for (int k = 0; k < 3; ++k) {
        std::vector<DrawPoint> wave;
        for (int i = 0; i <= 44; ++i) {
          const double t = i / 44.0;
          wave.push_back({x + 4 + 102 * t, base - 10 - 10 * k + 2.5 * std::sin(t * 8 * kPi)});
        }
        g.polyline(wave, kWater, 1.2);
      }
      g.line({x + 4, base}, {x + 106, base}, kWater, 1.4);
      return;
    case 1:
      g.line({x + 4, base}, {x + 106, base}, kBlack, 1.2);
      g.box(x + 20, base - 4, x + 70, base, kWater, kWater, 0);
      return;
    case 2:
      g.line({x + 4, base}, {x + 106, base}, kBlack, 1.2);
      for (double gx = x + 8; gx < x + 104; gx += 7) g.line({gx, base}, {gx + 2, base - 4}, kGrass, 0.8);
      tree(g, x + 24, base, 26);
      house(g, x + 80, base, 14, 10);
      return;
    case 3:
      g.line({x + 4, base}, {x + 106, base}, kBlack, 1.2);
      for (int i = 0; i < 4; ++i) tree(g, x + 12 + 26 * i, base, 24 + 4 * (i % 2));
      house(g, x + 20, base, 12, 9);
      house(g, x + 72, base, 12, 9);
      return;
    default: {
      g.line({x + 4, base}, {x + 106, base}, kBlack, 1.2);
      const std::array<double, 7> heights = {30, 42, 24, 46, 36, 28, 40};
      for (std::size_t i = 0; i < heights.size(); ++i)
        building(g, x + 6 + 14 * static_cast<double>(i), base, 12, heights[i]);
      return;
    }
  }
}

struct TerrainRow {
  const char* name;
  std::vector<const char*> lines;
};

const std::array<TerrainRow, 5>& terrainRows() {
  static const std::array<TerrainRow, 5> rows = {{
      {"0", {"Sea or coastal area exposed to the open sea"}},
      {"I", {"Lakes or flat and horizontal area with negligible", "vegetation and without obstacles"}},
      {"II",
       {"Area with low vegetation such as grass and isolated",
        "obstacles (trees, buildings) with separations of at", "least 20 obstacle heights"}},
      {"III",
       {"Area with regular cover of vegetation or buildings or",
        "with isolated obstacles with separations of maximum",
        "20 obstacle heights (such as villages, suburban", "terrain, permanent forest)"}},
      {"IV",
       {"Area in which at least 15 % of the surface is covered",
        "with buildings and their average height exceeds 15 m"}},
  }};
  return rows;
}

void drawTerrainCategories(Sheet& g) {
  g.ground(kWhite);
  g.text({20, 22}, "Terrain categories and terrain parameters", bold(12, Align::Left, kAccent));
  g.text({20, 38}, "EN 1991-1-4, Table 4.1 and Annex A.1", plain(8.5, Align::Left, kRule));
  const std::array<double, 6> cols = {20, 140, 200, 500, 570, 640};
  const std::array<const char*, 5> heads = {"Terrain", "Category", "Description",
                                            "z0 (m)", "zmin (m)"};
  const double top = kTerrainTop;
  g.box(cols[0], top, cols[5], top + 26, kHeader, kRule, 0.8);
  for (std::size_t i = 0; i < heads.size(); ++i)
    g.text({(cols[i] + cols[i + 1]) / 2, top + 13}, heads[i], bold(9, Align::Centre));
  double y = top + 26;
  for (int category = 0; category < 5; ++category) {
    const TerrainRow& row = terrainRows()[static_cast<std::size_t>(category)];
    landscape(g, category, cols[0] + 5, y + 7);
    const double mid = y + kTerrainRowH / 2;
    g.text({(cols[1] + cols[2]) / 2, mid}, row.name, bold(12, Align::Centre));
    const double lineH = 13;
    double ty = mid - lineH * (static_cast<double>(row.lines.size()) - 1) / 2;
    for (const char* line : row.lines) {
      g.text({cols[2] + 8, ty}, line, plain(8.5));
      ty += lineH;
    }
    const TerrainParameters t = terrainParameters(static_cast<int16_t>(category));
    g.text({(cols[3] + cols[4]) / 2, mid}, formatGeneral(t.z0), plain(9.5, Align::Centre));
    g.text({(cols[4] + cols[5]) / 2, mid}, formatGeneral(t.zmin), plain(9.5, Align::Centre));
    y += kTerrainRowH;
    g.line({cols[0], y}, {cols[5], y}, kRule, 0.5);
  }
  g.frame(cols[0], top, cols[5], y, kRule, 0.8);
  for (std::size_t i = 1; i + 1 < cols.size(); ++i)
    g.line({cols[i], top}, {cols[i], y}, kRule, 0.8);
  g.text({20, y + 20},
         "vm(z) = cr(z) vb,  cr(z) = kr ln(max(z, zmin) / z0),  kr = 0.19 (z0 / 0.05)^0.07",
         plain(9, Align::Left, kAccent));
}

// --- the information icon ---------------------------------------------------------------

constexpr double kIconSize = 20;

void drawInformation(Sheet& g) {
  g.circle({10, 10}, 9, kAccent, kAccent, 0.5);
  g.circle({10, 5.2}, 1.5, kWhite, kWhite, 0.3);
  g.box(8.7, 8, 11.3, 15.5, kWhite, kWhite, 0);
}

struct DynamicsPicture {
  std::string name;
  PictureSize size;      // pixels at 96 dpi
  PictureSize sheet;     // sheet units
  std::function<void(Sheet&)> draw;
};

const std::vector<DynamicsPicture>& dynamicsPictures() {
  static const std::vector<DynamicsPicture> all = [] {
    std::vector<DynamicsPicture> p;
    for (int16_t sc : {0, 1, 2, 4}) {
      p.push_back({"pictures_modal.pic_modal" + std::to_string(sc), {375, 50},
                   {kModalW, kModalH}, [sc](Sheet& g) {
                     if (const BeamCase* c = beamCase(sc)) drawModePanels(g, *c, true, 38);
                   }});
    }
    p.push_back({"Modal_ns.Picture1", {377, 45}, {kModalW, kDesignH}, [](Sheet& g) {
                   if (const BeamCase* c = beamCase(0)) drawModePanels(g, *c, false, 38);
                 }});
    for (int16_t n = 0; n < 4; ++n)
      p.push_back({"btnVortex" + std::to_string(n), {68, 26}, {kButtonW, kButtonH},
                   [n](Sheet& g) { drawVortexSupport(g, n); }});
    p.push_back({"btnVortex4", {68, 26}, {kButtonW, kButtonH}, drawTruss});
    p.push_back({"frmVortex.pic1", {kVortexW, kVortexH}, {kVortexW, kVortexH},
                 drawVortexShedding});
    p.push_back({"infoVortex.pic1", {kTerrainW, kTerrainH}, {kTerrainW, kTerrainH},
                 drawTerrainCategories});
    p.push_back({"information", {kIconSize, kIconSize}, {kIconSize, kIconSize},
                 drawInformation});
    return p;
  }();
  return all;
}

const DynamicsPicture* findDynamicsPicture(std::string_view name) {
  for (const auto& p : dynamicsPictures())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& dynamicsPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& p : dynamicsPictures()) out.push_back(p.name);
    return out;
  }();
  return names;
}

std::optional<PictureSize> dynamicsPictureSize(std::string_view name) {
  if (const DynamicsPicture* p = findDynamicsPicture(name)) return p->size;
  return std::nullopt;
}

bool drawDynamicsPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                         double width, double height) {
  const DynamicsPicture* p = findDynamicsPicture(name);
  if (!p || !(width > 0) || !(height > 0)) return false;
  Sheet g(surface, topLeft, width, height, p->sheet.width, p->sheet.height);
  p->draw(g);
  return true;
}

}  // namespace membrix
