// The small pictures of the main window's buttons, drawn by the program:
//   support0 ... support5
//       the support cases of the member (0 pinned at both ends, 1 pinned
//       and fixed, 2 fixed at both ends, 3 rotational springs at both ends,
//       4 cantilever, 5 pinned and spring), on the buttons cbutt0 to cbutt5;
//   info
//       a beam with its moment diagram, on the button that shows the
//       reference of moments, shears, deflections and mode shapes;
//   pic_hea, pic_ipe, ... (the main window's image store) and the pictures
//   of the section tab strip (also pic_heb, pic_hem, pic_cfshs, pic_cfrhs)
//       the cross-section of a family alone, from the family's stored
//       picture (graphics/section_pictures.h), as large as the button
//       allows; the HSQ sections with flange loading (pic_hsq1L, pic_hsq2L)
//       with the loads on their bottom flange.
// Each is drawn centred in the device rectangle it is given, keeping its
// proportions, on a transparent ground, straight onto the Surface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/sheet.h"

namespace membrix {

// Every button picture, by name.
const std::vector<std::string>& buttonPictureNames();

// The stored section picture ("holder.pane") whose cross-section a section
// button shows; nothing for another name.
std::optional<std::string> sectionButtonSource(std::string_view name);

// The proportions of a button picture, width and height in pixels at 96
// dots per inch; nothing for a name without a picture.
std::optional<PictureSize> buttonPictureSize(std::string_view name);

// The member of a support case in elevation, from x = xa to xb at the
// height y of the sheet, with the symbols of its supports (pin, rollers,
// fixed wall, rotational spring), symbols about 20 sheet units high.
void drawSupportSketch(Sheet& g, int16_t supportCase, double xa, double xb, double y);

// Draws the button picture `name` centred in the device rectangle; false
// for a name without a picture.
bool drawButtonPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                       double width, double height);

}  // namespace membrix
