// The member elevation: a side view of the member as an I beam lying
// horizontally (flanges, web), the dimension line of its length, the end
// supports of the support case, and the marks of rigid end posts, web
// stiffeners, lateral restraints of the compression flange and the user's
// characteristic calculation points. Not to scale: the member always spans
// x = 150 to 850 of a frame 1000 wide and 300 high, and the marks stand
// along it in proportion to their positions.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
class Canvas;

// The frame's lower-left corner is (x0, y0), y growing upward.
// printMode 0: a pane of the main window, cleared and scaled by the routine
// itself ((0, 300) to (1000, 0)); the length field il of the main window,
// which lies in the pane, is moved into the gap of the dimension line.
// Any other printMode: the printer page in the caller's scale (y upward);
// a frame box is drawn and "L = " with the length is printed in the gap.
// Leaves ForeColor and FillColor black, FillStyle solid, DrawStyle solid
// and DrawWidth 1; sets no font. Writes nothing to the model.
void drawMember(Model& m, Canvas& target, double x0, double y0,
                int16_t printMode);

// The main window's member pane pic11, at (1, 1) in pane mode; nothing when
// there is no pane to draw on.
void drawMemberPane(Model& m);

}  // namespace membrix
