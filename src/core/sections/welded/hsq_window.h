// The windows of the HSQ sections: p24 "HSQ -  symmetric flanges" and p25
// "HSQ - Non symmetric flanges", their typed fields and their display
// routines.
//
// The height field shows and takes the height above the bottom flange,
// h - tf2; the model stores the total height h. A new tf2 keeps the height
// above the bottom flange as shown and stores h again. The fields refuse a
// dimension that leaves no web, a top flange reaching the bottom flange or
// a bottom flange that does not reach the outer faces of both webs: the
// calculation could not run on such a section.
#pragma once

#include <span>

#include "input/input_field.h"
#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;

// p24 and p25.
std::span<const SectionWindowDescription> hsqSectionWindows();

// The typed fields of p24: h, b1, b2, tw, tf1, tf2 in a cycle of Enter,
// and the load share on one flange (50 to 90 %), whose Enter goes to h.
InputForm inputFormHSQSym();
// The typed fields of p25: h, b1, b2, c, tw, tf1, tf2 in a cycle of Enter.
InputForm inputFormHSQNonSym();

// The fields and option buttons of the window; p24 shows the frame of the
// load share only while flange loading is considered.
void showDimensionsHSQSym(Model& m);
void showDimensionsHSQNonSym(Model& m);
// Properties, the classes of both compression cases (an upgraded class 3
// web as "3/2"), the effective and plastic moduli, My,Rd of both cases and
// Vc,z,Rd.
void showPropertiesHSQSym(Model& m);
void showPropertiesHSQNonSym(Model& m);

}  // namespace membrix
