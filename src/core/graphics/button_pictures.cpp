#include "graphics/button_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "graphics/figure.h"
#include "graphics/section_pictures.h"

namespace membrix {

namespace {

constexpr Colour kMember = 0x844C30;   // steel blue (0x00BBGGRR)
constexpr Colour kDiagram = 0xF0C8A0;  // light blue
constexpr double kPi = std::numbers::pi;

// --- support cases ----------------------------------------------------------
// The member runs from x = 12 to 68 on a sheet of 80 x 34, at y = 14.

constexpr double kCaseW = 80, kCaseH = 34;

// A triangle under the member end at (x, y) with its apex on the member.
void triangle(Sheet& g, double x, double y) {
  g.polygon({{x, y}, {x - 6, y + 10}, {x + 6, y + 10}}, kWhite, kBlack, 1.4);
}

void ground(Sheet& g, double x, double y) {
  g.line({x - 9, y}, {x + 9, y}, kBlack, 1.4);
  for (int i = 0; i < 5; ++i) {
    const double gx = x - 7 + 4 * i;
    g.line({gx, y}, {gx - 3, y + 3}, kBlack, 1);
  }
}

// Pinned: a hinge on a triangle on the ground.
void pinned(Sheet& g, double x, double y) {
  triangle(g, x, y);
  g.circle({x, y}, 1.8, kWhite);
  ground(g, x, y + 10);
}

// Pinned on rollers: a triangle on two rollers.
void roller(Sheet& g, double x, double y) {
  triangle(g, x, y);
  g.circle({x - 3.5, y + 12}, 1.8, kWhite, kBlack, 0.8);
  g.circle({x + 3.5, y + 12}, 1.8, kWhite, kBlack, 0.8);
  ground(g, x, y + 14);
}

// Fixed: a wall across the member end, hatched on its outer side.
void fixed(Sheet& g, double x, double y, bool left) {
  const double out = left ? -1 : 1;
  g.line({x, y - 11}, {x, y + 11}, kBlack, 2);
  for (int i = 0; i < 6; ++i) {
    const double yy = y - 10 + 4 * i;
    g.line({x, yy}, {x + out * 4, yy + 4}, kBlack, 1);
  }
}

// A rotational spring: a pinned end with a coil about the hinge.
void spring(Sheet& g, double x, double y, bool left) {
  pinned(g, x, y);
  std::vector<DrawPoint> coil;
  const double dir = left ? 1 : -1;
  for (int i = 0; i <= 40; ++i) {
    const double a = i * 2.5 * kPi / 40;  // one and a quarter turns
    const double r = 2.5 + 5.5 * i / 40;
    coil.push_back({x + dir * r * std::sin(a), y - r * std::cos(a)});
  }
  g.polyline(coil, kBlack, 1.2);
}

// --- the reference button ------------------------------------------------------
// A pinned beam under a uniform load with its parabolic moment diagram.

constexpr double kInfoW = 40, kInfoH = 40;

void drawInfo(Sheet& g) {
  for (double x = 8; x <= 32; x += 6) g.arrow({x, 2}, {x, 10}, kBlue, 1, 3.5);
  g.line({5, 12}, {35, 12}, kMember, 2.4);
  for (double x : {6.0, 34.0}) g.polygon({{x, 13}, {x - 3.5, 18}, {x + 3.5, 18}}, kWhite);
  std::vector<DrawPoint> parabola{{6, 22}};
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    parabola.push_back({6 + 28 * t, 22 + 16 * 4 * t * (1 - t)});
  }
  parabola.push_back({34, 22});
  g.polygon(parabola, kDiagram, kBlack, 1);
}

// --- the section buttons -------------------------------------------------------

struct SectionButton {
  const char* name;
  const char* source;
  std::vector<SheetArrow> loads;
};

// The loads of flange loading on the outstands of an HSQ section's bottom
// plate (sheet pixels of its stored picture).
std::vector<SheetArrow> hsqLoads(double left, double right) {
  return {{{left, 118}, {left, 158}}, {{right, 118}, {right, 158}}};
}

const std::vector<SectionButton>& sectionButtons() {
  static const std::vector<SectionButton> buttons = {
      {"pic_hea", "picture_db.pic01", {}},   {"pic_heb", "picture_db.pic02", {}},
      {"pic_hem", "picture_db.pic03", {}},   {"pic_ipe", "picture_db.pic04", {}},
      {"pic_upe", "picture_db.pic05", {}},   {"pic_shs", "picture_db.pic06", {}},
      {"pic_rhs", "picture_db.pic07", {}},   {"pic_rhsw", "picture_db.pic07_90", {}},
      {"pic_cfshs", "picture_db.pic08", {}}, {"pic_cfrhs", "picture_db.pic09", {}},
      {"pic_l10", "picture_db.pic10", {}},   {"pic_l11", "picture_db.pic11", {}},
      {"pic_inp", "picture_db.pic15", {}},   {"pic_unp", "picture_db.pic16", {}},
      {"pic_i", "picture_bu.pic21", {}},     {"pic_it", "picture_bu.pic22", {}},
      {"pic_ib", "picture_bu.pic22a", {}},   {"pic_box", "picture_bu.pic23", {}},
      {"pic_box_1", "picture_bu.pic23a", {}},
      {"pic_hsq1", "picture_bu.pic24", {}},
      // The outstands of the bottom plates: 40 to 72 and 148 to 180 (pic24),
      // 50 to 72 and 148 to 170 (pic25).
      {"pic_hsq1L", "picture_bu.pic24", hsqLoads(56, 164)},
      {"pic_hsq2", "picture_bu.pic25", {}},
      {"pic_hsq2L", "picture_bu.pic25", hsqLoads(61, 159)},
      {"pic_t", "picture_bu.pic26", {}},     {"pic_box2", "picture_bu.pic27", {}},
      {"pic_fb", "picture_bu.pic28", {}},    {"pic_tube", "picture_bu.pic31", {}},
      {"pic_51s", "picture_sp.pic51", {}},   {"pic_52s", "picture_sp.pic52", {}},
      {"pic_53s", "picture_sp.pic53", {}},   {"pic_54s", "picture_sp.pic54", {}},
      {"pic_55s", "picture_sp.pic55", {}},   {"pic_56s", "picture_sp.pic56", {}},
      {"pic_ub", "picture_uk.picub", {}},    {"pic_uc", "picture_uk.picuc", {}},
      {"pic_ubp", "picture_uk.picubp", {}},  {"pic_j", "picture_uk.picj", {}},
      {"pic_pfc", "picture_uk.picpfc", {}},  {"pic_ch", "picture_uk.picch", {}},
  };
  return buttons;
}

const SectionButton* findSectionButton(std::string_view name) {
  for (const auto& b : sectionButtons())
    if (name == b.name) return &b;
  return nullptr;
}

int supportCaseOf(std::string_view name) {
  constexpr std::string_view prefix = "support";
  if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return -1;
  const char c = name.back();
  return c >= '0' && c <= '5' ? c - '0' : -1;
}

}  // namespace

void drawSupportSketch(Sheet& g, int16_t supportCase, double xa, double xb, double y) {
  g.line({xa, y}, {xb, y}, kMember, 3.2);
  SupportSymbols s;
  s.pin = [&] { pinned(g, xa, y); };
  s.triangle = [&] { roller(g, xb, y); };
  s.fixedLeft = [&] { fixed(g, xa, y, true); };
  s.fixedRight = [&] { fixed(g, xb, y, false); };
  s.springLeft = [&] { spring(g, xa, y, true); };
  s.springRight = [&] { spring(g, xb, y, false); };
  drawSupports(supportCase, s);
}

// Spectacles: the button that shows an explanatory picture.
constexpr double kSpectaclesW = 40, kSpectaclesH = 20;

void drawSpectacles(Sheet& g) {
  g.circle({11, 11}, 7, 0xFFF0E0, kBlack, 1.6);
  g.circle({29, 11}, 7, 0xFFF0E0, kBlack, 1.6);
  g.polyline({{17, 9}, {20, 7}, {23, 9}}, kBlack, 1.6);
  g.line({4, 10}, {1, 5}, kBlack, 1.4);
  g.line({36, 10}, {39, 5}, kBlack, 1.4);
}

const std::vector<std::string>& buttonPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int i = 0; i <= 5; ++i) out.push_back("support" + std::to_string(i));
    out.push_back("info");
    out.push_back("spectacles");
    for (const auto& b : sectionButtons()) out.push_back(b.name);
    return out;
  }();
  return names;
}

std::optional<std::string> sectionButtonSource(std::string_view name) {
  if (const SectionButton* b = findSectionButton(name)) return b->source;
  return std::nullopt;
}

std::optional<PictureSize> buttonPictureSize(std::string_view name) {
  if (supportCaseOf(name) >= 0) return PictureSize{kCaseW, kCaseH};
  if (name == "info") return PictureSize{kInfoW, kInfoH};
  if (name == "spectacles") return PictureSize{kSpectaclesW, kSpectaclesH};
  if (findSectionButton(name)) return PictureSize{48, 48};
  return std::nullopt;
}

bool drawButtonPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                       double width, double height) {
  if (!(width > 0) || !(height > 0)) return false;
  if (const int n = supportCaseOf(name); n >= 0) {
    Sheet g(surface, topLeft, width, height, kCaseW, kCaseH);
    drawSupportSketch(g, static_cast<int16_t>(n), 12, 68, 14);
    return true;
  }
  if (name == "info") {
    Sheet g(surface, topLeft, width, height, kInfoW, kInfoH);
    drawInfo(g);
    return true;
  }
  if (name == "spectacles") {
    Sheet g(surface, topLeft, width, height, kSpectaclesW, kSpectaclesH);
    drawSpectacles(g);
    return true;
  }
  if (const SectionButton* b = findSectionButton(name))
    return drawSectionShape(surface, b->source, topLeft, width, height, b->loads);
  return false;
}

}  // namespace membrix
