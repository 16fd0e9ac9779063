// Properties of the tabled hollow sections from their table rows (A cm2,
// I cm4, Wpl cm3, It cm4, scaled to mm), with the corner radii of the
// standards: hot finished r = 1.5 t outside and t inside (EN 10210-2);
// cold formed r = 2 t up to t = 6 mm, 2.5 t up to 10 mm and 3 t above, r - t
// inside (EN 10219-2). The surface takes an outer radius of 2.5 t for both.
//
// The flat width of a wall (d of the webs, c of the flanges) is the straight
// part between the outer corner radii, h - 2 r: h - 3 t for the hot-finished
// sections, the width EN 1993-1-1 Table 5.2 and EN 1993-1-5 4.4 take for
// them (not h - 2 (t + r1) = h - 4 t, which ends the flat at the inner
// radius and lets a wall pass one class too low); h - 2 r = h - 2 (t + r1)
// for the cold-formed ones.
#include "sections/hollow/hollow_sections.h"

#include <numbers>
#include <optional>
#include <string>

#include "base/number_format.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"

namespace membrix {
namespace {

// One size as its table gives it, in table units, before any turn.
struct TabledHollow {
  double h, b, t;        // mm
  double A;              // cm2
  double Iy, Iz;         // cm4
  double Wply, Wplz;     // cm3
  double It;             // cm4
};

enum class Forming { HotFinished, ColdFormed };

// Outer corner radius by the wall thickness; the bounds 6 and 10 mm belong
// to the lower band.
double outerRadius(Forming forming, double t) {
  if (forming == Forming::HotFinished) return 1.5 * t;
  if (t <= 6) return 2.0 * t;
  if (t <= 10) return 2.5 * t;
  return 3.0 * t;
}

// Outer contour points 1 to 13 and inner contour 51 to 63, each corner
// drawn as two chords through a point 0.3 r (0.3 r1 inside) from both
// faces; the straight parts of the inner contour end at the outer radius.
void publishHollowOutline(Model& m, double t, double r, double r1) {
  const double h = m.h, b = m.b;
  const double outer[13][2] = {
      {r, 0},           {b - r, 0},           {b - 0.3 * r, 0.3 * r},
      {b, r},           {b, h - r},           {b - 0.3 * r, h - 0.3 * r},
      {b - r, h},       {r, h},               {0.3 * r, h - 0.3 * r},
      {0, h - r},       {0, r},               {0.3 * r, 0.3 * r},
      {r, 0},
  };
  const double k = t + 0.3 * r1;  // inner corner points from the outer faces
  const double inner[13][2] = {
      {r, t},     {b - r, t},     {b - k, k},     {b - t, r},     {b - t, h - r},
      {b - k, h - k}, {b - r, h - t}, {r, h - t}, {k, h - k},     {t, h - r},
      {t, r},     {k, k},         {r, t},
  };
  for (int i = 0; i < 13; ++i) {
    m.outlinePoint[1 + i][0] = f32(outer[i][0]);
    m.outlinePoint[1 + i][1] = f32(outer[i][1]);
    m.outlinePoint[51 + i][0] = f32(inner[i][0]);
    m.outlinePoint[51 + i][1] = f32(inner[i][1]);
  }
  m.outlineCount = 13;
  m.innerOutlineEnd = 63;
  m.outlineWidth = m.b;
  m.outlineHeight = m.h;
  m.outlineOffsetX = m.b / 2.0;
  m.outlineOffsetY = m.h / 2.0;
}

// The record of one size. `turned` swaps the axes; designation is the text
// of obeam.
void setHollowSection(Model& m, const TabledHollow& s, Forming forming, bool turned,
                      const std::string& family, int row, const std::string& designation) {
  const double t = s.t;
  const double r = outerRadius(forming, t);
  const double r1 = forming == Forming::HotFinished ? t : r - t;
  // Everything later divides by these; the flat widths may be small but
  // the walls must leave a hollow.
  requireSection(positive(t) && positive(s.h - 2 * t) && positive(s.b - 2 * t) &&
                     positive(s.A) && positive(s.Iy) && positive(s.Iz) &&
                     positive(s.Wply) && positive(s.Wplz) && positive(s.It),
                 family, row);

  m.h = f32(turned ? s.b : s.h);
  m.b = f32(turned ? s.h : s.b);
  m.Iy = f32((turned ? s.Iz : s.Iy) * 10000.0);
  m.Iz = f32((turned ? s.Iy : s.Iz) * 10000.0);
  m.Wply = f32((turned ? s.Wplz : s.Wply) * 1000.0);
  m.Wplz = f32((turned ? s.Wply : s.Wplz) * 1000.0);
  m.IzDeflection = m.Iz;
  m.tw = m.tf = f32(t);
  m.tmax = m.tw;
  m.r = f32(r);
  m.r1 = f32(r1);
  m.A = f32(s.A * 100.0);
  m.Ix = f32(s.It * 10000.0);
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
  m.S = f32((2.0 * (m.b - 5.0 * t) + 2.0 * (m.h - 5.0 * t) + 2.0 * std::numbers::pi * 2.5 * t) /
            1000.0);
  m.Wely = f32(m.Iy / (m.h / 2.0));
  m.Welz = f32(m.Iz / (m.b / 2.0));
  m.d = f32(m.h - 2.0 * r);
  m.c = f32(m.b - 2.0 * r);
  m.hw = f32(m.h - 2.0 * t);
  m.innerWidth = f32(m.b - 2.0 * t);

  // Warping constant of the thin-walled closed rectangle on the wall centre
  // lines; 0 for a square section.
  const double hm = m.h - double(m.tw), bm = m.b - double(m.tf);
  const double tw = m.tw, tf = m.tf;
  m.Iw = f32(hm * hm * (bm * bm * bm * tf + hm * bm * bm * tw) / 24.0);
  const double ratio = (bm * bm * tw - hm * bm * tf) / (bm * bm * tw + hm * bm * tf);
  m.Iw = f32(m.Iw * ratio * ratio);

  setDesignation(m, designation);
  publishHollowOutline(m, t, r, r1);
}

bool coldFormed(int16_t sectionType) {
  return sectionType == section::CFSHS || sectionType == section::CFRHS;
}

// A size of the tables as its row gives it; nothing for a type that is no
// tabled hollow section. The square tables give one second moment and one
// plastic modulus for both axes, the SHS table one width for both.
std::optional<TabledHollow> tabledHollow(const Model& m, int16_t sectionType, int row) {
  auto rectangular = [](const auto& r) {
    return TabledHollow{r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]};
  };
  switch (sectionType) {
    case section::SHS: {
      const auto& r = at(m.tableSHS, row);
      return TabledHollow{r[1], r[1], r[2], r[3], r[4], r[4], r[5], r[5], r[6]};
    }
    case section::CFSHS: {
      const auto& r = at(m.tableCFSHS, row);
      return TabledHollow{r[1], r[2], r[3], r[4], r[5], r[5], r[6], r[6], r[7]};
    }
    case section::RHS: return rectangular(at(m.tableRHS, row));
    case section::CFRHS: return rectangular(at(m.tableCFRHS, row));
    default: return std::nullopt;
  }
}

// The record of the size `row` of a tabled family: hot finished (SHS, RHS)
// or cold formed (CFSHS, CFRHS); a rectangular one turned where
// rhsOrientation says so.
void setTabledHollow(Model& m, int16_t sectionType, const char* family, int16_t row) {
  const bool cold = coldFormed(sectionType);
  const bool rectangular = sectionType == section::RHS || sectionType == section::CFRHS;
  setHollowSection(m, *tabledHollow(m, sectionType, row),
                   cold ? Forming::ColdFormed : Forming::HotFinished,
                   rectangular && m.rhsOrientation != 1, family, row,
                   hollowSizeName(m, sectionType, row) +
                       (cold ? " (Cold formed)" : " (Hot finished)"));
}

}  // namespace

std::string hollowSizeName(const Model& m, int16_t sectionType, int row) {
  const auto s = tabledHollow(m, sectionType, row);
  if (!s) return {};
  return (coldFormed(sectionType) ? "CFRHS " : "RHS ") + fmtGeneral(m, s->h) + "x" + fmtGeneral(m, s->b) + "x" +
         fmtGeneral(m, s->t);
}

void setSectionSHS(Model& m) { setTabledHollow(m, section::SHS, "SHS", m.rowSHS); }
void setSectionRHS(Model& m) { setTabledHollow(m, section::RHS, "RHS", m.rowRHS); }
void setSectionCFSHS(Model& m) { setTabledHollow(m, section::CFSHS, "CFSHS", m.rowCFSHS); }
void setSectionCFRHS(Model& m) { setTabledHollow(m, section::CFRHS, "CFRHS", m.rowCFRHS); }

}  // namespace membrix
