// The welded doubly symmetric I section (section type 21, window p21),
// given by its typed dimensions hIDoubleSym, bIDoubleSym, twIDoubleSym and
// tfIDoubleSym (mm): three rectangular plates, no root fillets. The radius
// r = tw / 2, at least 4 mm, stands for the welds in the class-limit widths
// c and d and in the sketch.
#pragma once

#include "input/input_field.h"

namespace membrix {

struct Model;

// The properties of the three plates into the current-section record (A, g,
// S, ey, ez, Iy, Iz, Ix, Iw, the moduli, r, c, d, hw, tmax), the designation
// "I " + h x b x tw x tf in obeam, the 21-point I outline.
// A section with no flat web (d = h - 2 tf - 2 r <= 0: kNoFlatWeb) or no
// flat flange outstand (c = (b - tw - 2 r) / 2 <= 0: kNoFlangeOutstand), or
// a dimension that is not positive, is refused with a CalcFailure.
void setSectionIDoubleSym(Model& m);

// The dimensions into the input fields isth, istb1 ("##0"), isttw, isttf
// ("##0.0") of p21.
void showDimensionsIDoubleSym(Model& m);
// The property, class and resistance labels of p21.
void showPropertiesIDoubleSym(Model& m);

// The input rules of p21's dimension fields: h >= 20, b >= 5, tw >= 0.1,
// tf >= 0.1 mm, and the plates must leave a flat web between the flanges
// and welds (d = h - 2 tf - 2 r > 0, r = max(tw / 2, 4)) and a flat
// outstand of each flange beside the web and its welds (c = (b - tw - 2 r)
// / 2 > 0). Enter moves h -> b -> tw -> tf -> h.
InputForm inputFormIDoubleSym();

}  // namespace membrix
