// The input windows that are open follow the project: after File, New and
// Open (a recent entry, the command line) each input window the engineer
// has open shows the project now open, so that no window shows, and its OK
// applies, a value of the project before; the window of the load mode the
// project does not have closes.
#pragma once

#include "model/ui.h"

namespace membrix {

struct Model;

// What the open input windows show of the model: the loading window of a
// project with member loads or the end-force window of one with end
// forces, the lateral-torsional buckling window's settings, the
// buckling-length windows, the end supports, the calculation points and
// the settings, each only where it is loaded (a window that is not open
// stays unopened). Their results (the lateral-torsional check's Mb,Rd and
// factors, the end supports' resistances) are the recalculation's, which
// writes them into a window that is loaded. Moves no focus; writes nothing
// to the model.
ControlUpdates openInputWindowUpdates(Model& m);

// The input window of the load mode the project does not have: the
// end-force window of a project with member loads, the loading window of
// one with end forces. Coming to it, or its OK, puts the project into its
// mode.
const char* inputWindowOfOtherLoadMode(const Model& m);

// After the project has been replaced and recalculated: closes the input
// window of the other load mode where it is open (as the program closes a
// window: nothing of it is applied to the project), so that nothing but a
// deliberate choice switches the mode of the project now open, then
// applies openInputWindowUpdates to the windows that remain.
void showProjectInInputWindows(Model& m);

}  // namespace membrix
