// The loading diagrams of member-load mode: a schematic elevation of the
// member with its supports and a length axis, and above it the lateral
// loads of one direction stacked in layers (uniform loads, trapezoidal
// loads, point loads, concentrated moments), each labelled with its value
// and action category, under the title "Lateral Load". The z diagram also
// shows the axial load on a second, shorter elevation under "Axial Load".
//
// Both draw only from what splitLoads left (and from the rows of the
// trapezoidal and point-load tables of m.analysisLoads that it selected),
// so splitLoads must have run since the loads last changed. The self
// weight is never drawn.
//
// The labels keep apart (graphics/label_layout.h): a label that would
// stand on another takes the row over its load's drawing or a further row
// under or over it, with a leader line where it stands away from its load;
// on a pane they stand a blank clear of its sides. Moments whose arcs
// would be drawn over one another, or whose labels would stand on one
// another, take lanes one over the other, each label beside its own arc
// in its lane, without a leader.
// A layer whose labels take further rows stands that much higher above the
// one before. Where the layers then need more than the diagram's height,
// the frame keeps its size and the diagram gives up first the room between
// its parts, then height (the member, supports and loads drawn down to
// half their height; texts and arcs keep their size), then the labels'
// size (down to 6 points), so that the whole diagram and its labels stay
// inside the square.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
class Canvas;

// The diagram fills a 1000 by 1000 square with its lower-left corner at
// (x0, y0), y growing upward; the member spans x = 100 (x = 0) to x = 900
// (x = L). printMode 0: a pane of the main window, scaled to the square by
// the routine (the scale stays as it is while the main window is
// minimised, once the pane has one) and cleared; any other printMode: the
// printer page in the caller's scale, with a frame box around the square.
//
// drawLoadZ: lateral loads in z (uniform, trapezoidal and point loads of
// direction Z, moments about y) and the axial part when an axial sum is
// not 0. Sets loadsInZ to 1 when it drew a lateral z load, else 0; the
// axial load does not count. Returns loadsInZ. For a family that carries
// no lateral load (the T) only the axial part, its member bar where the
// lateral one stands (y0 + 150), its frame on the page kAxialOnlyHeight
// high.
inline constexpr double kAxialOnlyHeight = 420;
int16_t drawLoadZ(Model& m, Canvas& target, double x0, double y0,
                  int16_t printMode);

// drawLoadY: lateral loads in y (direction Y, moments about z); no axial
// part. Sets and returns loadsInY the same way.
int16_t drawLoadY(Model& m, Canvas& target, double x0, double y0,
                  int16_t printMode);

// The flag alone, by the same rule, without drawing (the recalculation
// draws no diagram: graphics/diagram_panes.h): markLoadsInZ sets and
// returns loadsInZ as drawLoadZ does, markLoadsInY loadsInY as drawLoadY
// does.
int16_t markLoadsInZ(Model& m);
int16_t markLoadsInY(Model& m);

}  // namespace membrix
