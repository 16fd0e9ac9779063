// The input windows that are open follow the project: after File, New and
// Open (a recent entry, the command line) each input window the engineer
// has open shows the project now open, so that no window shows, and its OK
// applies, a value of the project before.
#pragma once

#include "model/ui.h"

namespace membrix {

struct Model;

// What the open input windows show of the model: the loading window, the
// end-force window, the lateral-torsional buckling window's settings, the
// buckling-length windows, the end supports, the calculation points and
// the settings, each only where it is loaded (a window that is not open
// stays unopened). Their results (the lateral-torsional check's Mb,Rd and
// factors, the end supports' resistances) are the recalculation's, which
// writes them into a window that is loaded. Moves no focus; writes nothing
// to the model.
ControlUpdates openInputWindowUpdates(Model& m);

// Applies openInputWindowUpdates: after the project has been replaced and
// recalculated.
void showProjectInInputWindows(Model& m);

}  // namespace membrix
