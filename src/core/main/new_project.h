// The defaults of a new project.
#pragma once

namespace membrix {

struct Model;

// Connects the model's program steps (connectProgramSteps), then gives the
// project part of the model its defaults, in the documented order, with one
// recalculation part-way. Design settings, the material and section tables
// and all results are left as they are. Refreshes no window.
void newProject(Model& m);

// The project data of newProject alone (its steps 2 and 4 to 19), without
// the program state of step 1 (the file path, the limit of the utilisation
// ratio, the about window's colour), the program steps and the
// recalculation: what a project holds before anything is typed or read.
void setNewProjectData(Model& m);

}  // namespace membrix
