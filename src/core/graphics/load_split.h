// The member loads as the loading diagrams and the printed loading
// information show them: the loads the member analysis applied (its working
// copy m.analysisLoads), sorted by direction and action category,
// unfactored. Nine sums (axial loads, and uniform loads in y and in z, each for
// G, Q1 and Q2) and, for each direction and category, a copy of every
// trapezoidal load, point load and concentrated moment at its own row.
#pragma once

namespace membrix {

struct Model;

// Rewrites loadSumNG .. loadSumQzQ2 and rows 1 to 3 of the trapezoidal
// split arrays (splitQt1YG .. splitQt2ZQ2) and rows 1 to 8 of the point-load
// and moment arrays (splitPYG .. splitMzQ2) from m.analysisLoads, so a
// refused trapezoid, a load off the member or a load the family cannot
// carry shows nowhere while the user's tables keep it. Under
// the combination rule "Basic loads" only rows whose check box is ticked
// (-1) are taken, under every other rule all rows. The self weight (row 0 of
// the uniform loads) is never taken. Reads nothing else.
void splitLoads(Model& m);

// The action category of a load row's code: 0 G, 1 Q1, 2 Q2. A code equal
// to 0 is G, exactly 1 is Q1 and any other value Q2 (a float code of -0.0
// is G).
int loadCategory(double code);

// Its name in the diagrams' labels: "G", "Q1" or "Q2".
const char* loadCategoryName(double code);

}  // namespace membrix
