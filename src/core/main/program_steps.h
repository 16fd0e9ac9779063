// The steps that the folders below main start but run and main provide,
// handed down through the model (ProgramSteps, model/program_state.h):
// - the recalculation and the section window's data (run/), which the
//   input windows and the section windows start;
// - the main window's updates at the end of a run that finished (main/):
//   its values (showMemberData, "the main window"), its result text
//   (showResults, "the result text") and its state (updateMainForm, "the
//   main window"), in that order, each named as the error text of a run that
//   fails in it names it.
#pragma once

namespace membrix {

struct Model;

// Sets m.steps; newProject does it first, so every model the program
// starts with, or makes new, is connected.
void connectProgramSteps(Model& m);

}  // namespace membrix
