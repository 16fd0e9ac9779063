// The moment and shear diagrams of end-force mode, one plane per drawing:
// straight lines between the forces at the two ends of the member, each in
// a box with its title under it and its two end values beside its ends. No
// deflection is drawn in this mode.
//
// Layout in a 100 by 70 area with its lower-left corner at (x0, y0), y
// growing upward; station j stands at x = 15 + 1.4 j, so the member spans
// x = 15 (x = 0) to x = 85 (x = L):
//   moment  box (15, 45)-(85, 65), base y = 55, 10 units for the larger end
//           moment, positive down, red; title at (15, 44)
//   shear   box (15, 10)-(85, 30), base y = 20, 10 units for the larger end
//           shear, positive up, green; title at (15, 9)
// End values are black: a magnitude above 1000 is shown "#0", any other
// "#0.0"; the value at x = 0 ends at x = 14, the one at x = L begins at 86.
//
// The end values are those the member analysis took (m.analysisEndForces:
// an end force the section family cannot carry is 0 there), so that the
// values printed belong to the lines drawn.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
class Canvas;

// printMode 0: a pane of the main window, scaled by the routine to (0, 70)
// - (100, 0) (kept while the main window is minimised) and cleared; any
// other printMode: the printer page in the caller's scale, with a black
// frame from (-2, -2) to (102, 72). Leaves "Arial" 7 pt, FillStyle
// transparent, DrawStyle solid and ForeColor black; never sets the line
// width. Writes nothing to the model.
//
// drawMyVz: "Bending moment (My, kNm)" and "Shear (Vz, kN)"; the shear
// values stand level with the ends of the shear line.
void drawMyVz(const Model& m, Canvas& target, double x0, double y0,
              int16_t printMode);
// drawMzVy: "Bending moment (Mz, kNm)" and "Shear (Vy, kN)"; the shear
// values stand 2 units above the ends of the line, as the moment values do.
void drawMzVy(const Model& m, Canvas& target, double x0, double y0,
              int16_t printMode);

}  // namespace membrix
