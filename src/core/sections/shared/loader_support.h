// Small helpers of the section loaders of every family: 32-bit storage of a
// result, the refusal of a table row (or typed section) that holds no
// section, and the designation on the main window.
#pragma once

#include <span>
#include <string>

#include "model/errors.h"

namespace membrix {

// Every stored section value is a 32-bit float.
inline float f32(double v) { return static_cast<float>(v); }

inline bool positive(double v) { return v > 0; }

// The plate widths and properties every later step divides by must be
// positive. A row that a missing or short table file left 0 fails here,
// before the loader writes anything, so the record keeps the previous
// section whole instead of a half-written one.
inline void requireSection(bool ok, const std::string& family, int row) {
  if (!ok)
    throw CalcFailure("no section data in the " + family + " table, row " +
                      std::to_string(row));
}

// The weld allowance r of a welded web at each junction with a flange:
// tw / 2, at least 4 mm; the 32-bit value the record stores.
float weldAllowance(double tw);

// The flat depth d of a welded web of height hw between the flanges: hw
// less the weld allowance at each welded end (2 for a web welded to both
// flanges, as the T stiffener's; 1 for an HSQ web, which ends free beside
// the top flange, and for an angle stiffener's web, which its family takes
// less the allowance at the plate alone); the 32-bit value the record
// stores. The class limits and the effective
// widths divide by d, so a section is only possible with d > 0: the
// windows refuse the dimensions that leave less, and a loader that meets
// them (a project file) stops with kNoFlatWeb.
float flatWebDepth(double hw, double tw, int weldedEnds);
inline bool hasFlatWeb(double hw, double tw, int weldedEnds) {
  return flatWebDepth(hw, tw, weldedEnds) > 0;
}
inline constexpr const char* kNoFlatWeb =
    "the web has no height left between the flanges and welds";

// The input rule of a section h deep whose web tw thick is welded between
// two flanges tf thick (the welded I, the box): "" where it leaves a flat
// web, as the section routine forms d, otherwise its message.
inline std::string flatWebRule(double h, double tf, double tw) {
  return hasFlatWeb(h - 2 * tf, tw, 2) ? std::string()
                                       : " d = h-2*tf-2*r > 0 (r = max(tw/2, 4)) ";
}

// The flat outstand c of a flange b wide on each side of a web tw thick
// welded to its middle: c = (b - tw - 2 r) / 2 with the weld allowance r;
// the 32-bit value the record stores. The class limits take c / tf and the
// effective widths reduce c, so an I is only possible with c > 0: the
// windows refuse the dimensions that leave less, and a loader that meets
// them (a project file) stops with kNoFlangeOutstand.
float flangeOutstand(double b, double tw);
inline bool hasFlangeOutstand(double b, double tw) { return flangeOutstand(b, tw) > 0; }
inline constexpr const char* kNoFlangeOutstand =
    "the flange has no outstand left beside the web and its welds";

struct Model;

// Writes the designation text into the main window's label obeam.
void setDesignation(Model& m, const std::string& text);

// An outline of rectangles, each given by two opposite corners (x, y in
// mm, y down from the top of the figure): the corners in outlinePoint from
// index 1, the number of rectangles in outlineRectCount.
void publishRectangles(Model& m, std::span<const double[2]> corners);

}  // namespace membrix
