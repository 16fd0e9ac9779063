// The defaults of a new project.
#pragma once

namespace membrix {

struct Model;

// Connects the model's program steps (connectProgramSteps), then gives the
// project part of the model its defaults, in the documented order, with one
// recalculation part-way. Design settings, the material and section tables
// and all results are left as they are. Refreshes no window.
void newProject(Model& m);

}  // namespace membrix
