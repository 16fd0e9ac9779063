// The pictures of the modal analysis and the vortex-shedding check, drawn
// by the program:
//   pictures_modal.pic_modal0, .pic_modal1, .pic_modal2, .pic_modal4
//       the first three mode shapes of the member for the support cases 0,
//       1, 2 and 4, three panels "Mode 1", "Mode 2", "Mode 3", each with the
//       member between the symbols of its supports (375 x 50);
//   Modal_ns.Picture1
//       the three mode shapes without supports, the modal window's picture
//       before its first analysis (377 x 45);
//   btnVortex0 ... btnVortex4
//       the supports of the vortex check: the member with its supports and
//       its first mode shape (0 pinned at both ends, 1 pinned and fixed,
//       2 fixed at both ends, 3 a cantilever) and a truss with one diagonal
//       marked (4) (68 x 26);
//   frmVortex.pic1
//       vortex shedding: the wind at the mean velocity Vm on a circular
//       section of diameter D at the height z above the ground, the vortices
//       behind it and the transverse periodic force (400 x 268);
//   infoVortex.pic1
//       the terrain categories 0 to IV of EN 1991-1-4 (Table 4.1, Annex A.1)
//       with their roughness lengths and minimum heights;
//   information
//       the small information icon of a button.
// Each is drawn on a white ground (the icon on a transparent one) centred in
// the device rectangle it is given, keeping its proportions, straight onto
// the Surface.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/sheet.h"

namespace membrix {

const std::vector<std::string>& dynamicsPictureNames();

// The size a picture is drawn at on a 96-dpi pane; nothing for a name
// without a picture.
std::optional<PictureSize> dynamicsPictureSize(std::string_view name);

// Draws the picture `name` centred in the device rectangle; false for a name
// without a picture.
bool drawDynamicsPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                         double width, double height);

}  // namespace membrix
