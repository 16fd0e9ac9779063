// The pictures of the member input windows, drawn by the program and named
// after the control that carries them:
//   bucklingy1 ... bucklingy6, bucklingz1 ... bucklingz5
//       the buckling-length cases of a column (1 fixed-free, 2 pinned,
//       3 fixed-pinned, 4 fixed, 5 a red cross: no flexural buckling,
//       6 a typed factor); the main window's buckling buttons show them and
//       the stability report prints them;
//   latbuckl1 ... latbuckl4
//       the lateral-torsional buckling length cases with "k = value";
//   loadl1 ... loadl4, loadl1_22 ... loadl4_22
//       the load levels on an I section (the _22 set on the single-symmetric
//       welded I with its narrower top flange);
//   cwebstiff0, cwebstiff1
//       a web without and with transverse stiffeners at the spacing a;
//   piclateralrestraint, picvipping
//       the explanation panes of the lateral-torsional buckling window;
//   glasses
//       the view buttons that show an explanation.
// Each is drawn on a white ground centred in the device rectangle it is
// given, keeping its proportions, straight onto the Surface: the Canvas
// state of the surface is left as it was. A Canvas paints them in its user
// scale through PaintPicture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/surface.h"

namespace membrix {

// Every member picture, by name.
const std::vector<std::string>& memberPictureNames();

// The proportions (width / height) a picture is drawn with; 0 for a name
// without a picture.
double memberPictureAspect(std::string_view name);

// Draws the picture `name` centred in the device rectangle of the surface
// from topLeft, width x height device units. A name without a picture draws
// nothing and gives false.
bool drawMemberPicture(Surface& surface, std::string_view name,
                       DrawPoint topLeft, double width, double height);

// The load-level picture of a section family: "loadl1" to "loadl4", for the
// single-symmetric welded I (type 22) "loadl1_22" to "loadl4_22"; "" for a
// level outside 1 to 4.
std::string loadLevelPicture(int16_t sectionType, int16_t loadLevel);

}  // namespace membrix
