// The result diagrams of member-load mode, one plane per drawing: bending
// moment, shear and deflection along the member from the curves of the
// member analysis at the 51 stations x = j L / 50. The moment carries its
// two extremes and the points where it changes sign ("x=1.057 m"), the
// shear its two extremes, and the deflection one line with the governing
// deflection and its span ratio ("Deflection: 38.8 mm  = l/129").
//
// The values keep apart (graphics/label_layout.h) and clear of the
// drawing: the curves, their hatching, the base lines and end marks. A
// value whose place the drawing takes (the end moment of a fixed end
// inside its hatching, a zero point on the curve) takes a row of its
// band, lines of text stacked outward from the band's base line on
// either side, the nearest first.
//
// Layout in a 100 by 100 area with its lower-left corner at (x0, y0), y
// growing upward; station j stands at x = 10 + 1.6 j, so the member spans
// x = 10 (x = 0) to x = 90 (x = L):
//   moment      base y = 76, 12 units for the peak, positive down, blue
//   shear       base y = 41, 12 units for the peak, positive up, red
//   deflection  base y = 20 (10 when nothing deflects downward), 10 units
//               for the peak, positive down, black, no hatching
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
class Canvas;

// printMode 0: a pane of the main window, scaled by the routine to (0, 100)
// - (100, 0) (kept while the main window is minimised) and cleared; any
// other printMode: the printer page in the caller's scale, with a black
// frame from (-2, -2) to (102, 102). Leaves "Arial" 7 pt, the underline
// off, FillStyle transparent, DrawStyle solid and ForeColor black; never
// sets the line width. Writes nothing to the model.
//
// drawMyVzDeflection: My, Vz and the deflection in z, under the heading
// "My/Vz/Deflection (kNm/kN/mm)".
void drawMyVzDeflection(const Model& m, Canvas& target, double x0, double y0,
                        int16_t printMode);
// drawMzVyDeflection: Mz, Vy and the deflection in y, under
// "Mz/Vy/Deflection (kNm/kN/mm)".
void drawMzVyDeflection(const Model& m, Canvas& target, double x0, double y0,
                        int16_t printMode);

}  // namespace membrix
