// Start-up of the design settings: the material table, the section tables,
// the settings file and everything derived from them.
#pragma once

namespace membrix {

struct Model;

// Called once after newProject, before the project is first shown. Reads the
// material table, every section table and the settings file; works out psi,
// the national annex, its EN 1990 factors and combination texts, its partial
// factors, the annex list texts, the program title with the main window's
// caption, IRLimit and the texts of rules 4 and 5. Does not recalculate.
//
// Reports at most one message each for a missing material table (the program
// stays usable with the user grade), missing or short section tables (named)
// and a missing or damaged settings file (named, with what took its
// recommended value).
void initSetup(Model& m);

}  // namespace membrix
