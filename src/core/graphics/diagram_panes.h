// The four diagram panes of the main window, filled after every successful
// recalculation: in the frame of the z axis PicLoadZ (loading in z and the
// axial load, or the axial-force sketch) and PicMy (My, Vz, deflection in
// z); in the frame of the y axis PicLoadY (loading in y) and PicMz (Mz, Vy,
// deflection in y). The drivers also decide which panes are visible and
// leave the flags loadsInY, loadsInZ and noLateralEndforces that the
// stability report and the interaction factors read.
//
// Only a pane that is shown and that the Ui has is drawn (its labels laid
// out): the flags come out the same with or without a window, and a pane
// hidden by this run holds no drawing anyone sees. A pane shown later is
// drawn then: by the run that shows it, or, when it takes a new size, by
// redrawDiagramPane.
#pragma once

#include <string_view>

namespace membrix {

struct Model;
class Canvas;

// The diagram step of the recalculation, after the member checks left
// calcError clear: drawLoadDiagrams when loadMode is 1 (member loads),
// drawEndforceDiagrams otherwise.
void drawMainDiagrams(Model& m);

// Member-load mode: noLateralEndforces 0; splitLoads; the flags
// (markLoadsInZ, markLoadsInY); the loading diagrams drawLoadZ on PicLoadZ
// and, when a load acts in y, drawLoadY on PicLoadY; then the y row
// (PicLoadY and PicMz, with drawMzVyDeflection) is shown when a load acts
// in y and hidden otherwise; in the z row PicLoadZ is always shown (it also
// carries the axial loads) and PicMy, with drawMyVzDeflection, is shown
// when a load acts in z or the self weight is included, else hidden.
void drawLoadDiagrams(Model& m);

// End-force mode, from the end forces the analysis took: loadsInY is 1
// unless Mz and Vy are exactly 0 at both ends, loadsInZ the same with My and
// Vz, noLateralEndforces 1 when both are 0. Every pane is hidden first; then
// PicLoadZ shows the axial-force sketch when NEd is not 0, PicMy drawMyVz
// when loadsInZ, PicMz drawMzVy when loadsInY. PicLoadY stays hidden.
void drawEndforceDiagrams(Model& m);

// The four panes emptied, after a recalculation that failed: their drawings
// belong to the member calculated before. Each pane is shown where the
// drivers above would show it for the member's input (typedLoads; the z
// loading pane always in member-load mode), not as the member before left
// it; the flags stay.
void clearMainDiagrams(Model& m);

// One pane drawn again as the last diagram step drew it, when the pane took
// a new size; visibility, the load split and the flags stay as they are.
// Nothing is drawn after a recalculation that failed (the panes stay
// empty) or into a pane the load mode leaves empty.
void redrawDiagramPane(Model& m, std::string_view pane);

// The diagram of a pane as the last diagram step drew it, on the canvas
// `target` (the pane's own, or one that measures what it draws); nothing
// for a pane the load mode leaves empty.
void drawDiagramPane(Model& m, std::string_view pane, Canvas& target);

// Where a result pane (PicMy, PicMz) draws the member in its own user units:
// x = 0 at `start`, x = L at `end`. Member loads: 11 to 91; end forces:
// 16 to 86. A read-out of the pane under the mouse maps its position
// through these.
struct DiagramSpan {
  double start;
  double end;
};
DiagramSpan resultDiagramSpan(const Model& m);

}  // namespace membrix
