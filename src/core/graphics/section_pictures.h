// The stored pictures of the section families: one schematic drawing (not
// to scale) for each picture pane of the picture-holder windows
// picture_db (rolled and table sections), picture_bu (welded sections, the
// tube and the general profile), picture_sp (plate-with-stiffener sections)
// and picture_uk (British sections), named "holder.pane" as the sketch and
// the reports ask for them ("picture_db.pic01", "picture_uk.picpfc").
//
// Each is a white sheet of 227 x 228 pixels with a one-pixel black frame,
// the cross-section filled in the colour of its group, the y axis as an
// arrow pointing left and the z axis as an arrow pointing down through the
// centroid, and the dimension symbols of the family's window. The pane
// picture_db.pic_blank is the empty picture: the white sheet alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/colour.h"
#include "graphics/surface.h"

namespace membrix {

class Canvas;

// Fill colours of the groups (0x00BBGGRR).
constexpr Colour kRolledFill = 0xF08C46;     // rolled and table sections: blue
constexpr Colour kWeldedFill = 0x00D2FF;     // welded sections and tube: yellow
constexpr Colour kPlateFill = 0xB4B4B4;      // plate of a plated section: grey
constexpr Colour kStiffenerFill = 0x0082FF;  // its stiffener: orange
constexpr Colour kBritishFill = 0xDC00DC;    // British sections: magenta

// The size of every stored picture, in pixels at 96 dots per inch.
constexpr double kSectionPictureWidth = 227, kSectionPictureHeight = 228;

// Every stored picture, by "holder.pane".
const std::vector<std::string>& sectionPictureNames();

// Draws the stored picture `name` stretched into the device rectangle of
// the surface from topLeft, width x height device units. A name without a
// picture draws nothing and gives false.
bool drawSectionPicture(Surface& surface, std::string_view name,
                        DrawPoint topLeft, double width, double height);

// The cross-section of the stored picture `name` alone (no sheet, axes,
// dimensions or notes), as large as it fits, centred in the device
// rectangle with a margin of a twentieth on each side: the small pictures
// of the section buttons. `loads` are arrows (from, tip) in the picture's
// sheet pixels, drawn in blue with the section. A name without a picture
// (or the empty picture) draws nothing and gives false.
struct SheetArrow {
  DrawPoint from, tip;
};
bool drawSectionShape(Surface& surface, std::string_view name, DrawPoint topLeft,
                      double width, double height,
                      const std::vector<SheetArrow>& loads = {});

// The same into the rectangle (x, y)-(x + w, y + h) in the target's current
// user scale (a section window's pane or the printed page): the section
// figure of the printed reports. The target's drawing state is left as it
// was.
bool drawSectionPicture(Canvas& target, std::string_view name, double x,
                        double y, double w, double h);

}  // namespace membrix
