// The four diagram panes of the main window: in the frame of the z axis
// PicLoadZ (loading in z and the axial load, or the axial-force sketch) and
// PicMy (My, Vz, deflection in z); in the frame of the y axis PicLoadY
// (loading in y) and PicMz (Mz, Vy, deflection in y).
//
// A recalculation only arranges them: it leaves the flags loadsInY,
// loadsInZ and noLateralEndforces that the stability report and the
// interaction factors read, and decides which panes are visible. It draws
// nothing: a pane's diagram (its labels laid out) is drawn by the window
// that shows it, when the results change and the pane is shown, or when it
// takes a new size (drawMainDiagramPane); a hidden pane, or a run without
// windows, lays nothing out. The printed report draws its own diagrams on
// its page.
#pragma once

#include <string_view>

namespace membrix {

struct Model;
class Canvas;

// The diagram step of the recalculation, after the member checks left
// calcError clear: arrangeLoadDiagrams when loadMode is 1 (member loads),
// arrangeEndforceDiagrams otherwise. Nothing is drawn.
void arrangeMainDiagrams(Model& m);

// Member-load mode: noLateralEndforces 0; splitLoads; the flags loadsInZ
// and loadsInY as the loading diagrams set them (markLoadsInZ,
// markLoadsInY); then the y row (PicLoadY and PicMz) is shown when a load
// acts in y and hidden otherwise; in the z row PicLoadZ is always shown
// (it also carries the axial loads) and PicMy is shown when a load acts in
// z or the self weight is included, else hidden.
void arrangeLoadDiagrams(Model& m);

// End-force mode, from the end forces the analysis took: loadsInY is 1
// unless Mz and Vy are exactly 0 at both ends, loadsInZ the same with My and
// Vz, noLateralEndforces 1 when both are 0. Every pane is hidden first; then
// PicLoadZ is shown when NEd is not 0 (the axial-force sketch), PicMy when
// loadsInZ (drawMyVz), PicMz when loadsInY (drawMzVy). PicLoadY stays
// hidden.
void arrangeEndforceDiagrams(Model& m);

// The four panes emptied, after a recalculation that failed: their drawings
// belong to the member calculated before. Each pane is shown where the
// arranging above would show it for the member's input (typedLoads; the z
// loading pane always in member-load mode), not as the member before left
// it; the flags stay.
void clearMainDiagrams(Model& m);

// A pane's diagram drawn on the pane the Ui has, for the results on show:
// by the window that shows the pane, after a recalculation when the pane
// is shown and whenever it takes a new size; visibility, the load split
// and the flags stay as they are. Nothing is drawn after a recalculation
// that failed (the panes stay empty) or into a pane the load mode leaves
// empty.
void drawMainDiagramPane(Model& m, std::string_view pane);

// The diagram of a pane for the results of the last recalculation, on the
// canvas `target` (the pane's own, or one that measures what it draws); nothing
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
