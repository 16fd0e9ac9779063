// The axial-force sketch of end-force mode: the member as a horizontal bar
// from x = 250 (the end x = 0) to x = 750 (the end x = L) with the supports
// of the support case, an arrow for the design axial force NEd at one end
// (towards the member for compression, away from it for tension) with its
// magnitude in kN, and the heading " Axial force (kN) ".
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
class Canvas;

// The frame is 1000 wide and 400 high with its lower-left corner at
// (x0, y0), y growing upward. printMode 0: a pane, scaled by the routine
// ((0, 400) to (1000, 0)) and cleared; any other: the printer page in the
// caller's scale, with a frame box 20 units outside the drawing. The arrow
// stands at the end x = 0 for support cases 0 to 2 and at x = L for 3 to 5;
// no arrow when NEd is 0. Leaves FontSize 9, the underline off, ForeColor
// and FillColor black, FillStyle and DrawStyle solid; never sets the line
// width. Writes nothing to the model.
void drawAxialForce(const Model& m, Canvas& target, double x0, double y0,
                    int16_t printMode);

}  // namespace membrix
