// The welded double-symmetric box (section type 23): two equal flanges
// b x tf and two equal webs tw welded between them, each web set in by the
// overhang a from the flange edges. It is designed by the hollow design set
// (sections/hollow/hollow_design.h); boxWeldOption only picks the buckling
// curve.
#pragma once

#include <span>

#include "input/input_field.h"

namespace membrix {

struct Model;
struct SectionWindowDescription;

// The current-section record from hBox, bBox, aBox, twBox, tfBox: the plate
// properties, the closed cell's torsion and warping constants with the four
// overhangs as open strips, the plastic moduli, the flat widths for the
// classification (d, c, innerWidth, hw, with the weld allowance r = tw / 2,
// at least 4 mm), weight, surface, the outline of four rectangles and the
// designation. Dimensions that leave no web height (2 tf >= h), no cell
// between the webs (a >= b/2 - tw) or a negative overhang stop the
// calculation with a clear message.
void setSectionBox(Model& m);

// --- the window p23 "Box - Double symmetric" (box_window.cpp) ---------------

// The typed dimensions: isth = hBox (at least 20, "##0"), istb1 = bBox (at
// least 5, "##0"), ista = aBox (at least 0, "##0"), isttw = twBox and
// isttf = tfBox (at least 0.1, "##0.0"); every change of h, b, a, tw or tf
// keeps 0 <= a < b/2 - tw and 2 tf < h. Enter cycles h, b, a, tw, tf.
InputForm inputFormBox();

// The five dimensions and the weld option oweld0 / oweld1.
void showDimensionsBox(Model& m);
// The properties, effective values, classes (N/My/Mz) and resistances.
void showPropertiesBox(Model& m);

std::span<const SectionWindowDescription> boxSectionWindows();

}  // namespace membrix
