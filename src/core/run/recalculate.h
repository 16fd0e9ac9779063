// The single recalculation run after every accepted input. In this order:
// calcError = 0 and the main window's error label txtError hidden; the
// section (calcSection), the section window's dimensions
// (showProfileDimensions) and its sketch (drawProfile); the member
// analysis (calcMemberForces, which under "EN 1990 Eq 6.10a/b" runs the
// member checks of each equation as a trial into results of its own); the
// member checks (runMemberChecks) when calcError is still 0 and the trial
// that governs has not checked the member already (checkedInTrial); and,
// when it is still 0, the windows of the checks' results (the
// lateral-torsional buckling window, showVippingResults, and the section
// window's properties, showProfileResults), the diagrams, the modal
// analysis (useModal = 1), and the main window's steps that the model carries
// (m.steps.mainWindowSteps, handed down by main/program_steps.cpp): its
// values (showMemberData), its result text (showResults) and its state
// (updateMainForm). Whatever the outcome, the vortex-shedding window then
// follows the member (followMemberInVortexWindow).
//
// No check writes a window: a run writes each window once, from its
// results, after the checks, and only a window that is loaded (a section
// window, the lateral-torsional buckling window, the modal results
// window); one that loads later fills itself from the results when it is
// activated.
//
// The input windows and the section windows below this folder start it
// through m.steps.recalculate.
//
// A run that cannot finish shows the reason in txtError instead:
// - a member check found the axial force at or above a critical force
//   (calcError = -1): kAxialLoadErrorText;
// - a step failed (a CalcFailure, such as missing section data) or raised a
//   floating-point fault (division by zero, invalid operation, overflow):
//   " Calculation Error in <step>: <what> ";
// - the section type has no section routine: the label says the type is
//   not supported; nothing is calculated on the data of the previous
//   section, and its results are taken off show as below.
// A run computes into the model's results (RunResults,
// model/run_results.h) from empty results and the input, the results of
// the run before it set aside; one that finishes keeps its own and then
// cuts the web-stiffener spacing aStiffener to the member length (1000 L
// mm) when it is longer, and switches the modal analysis off (useModal =
// 0) for a spring support. A failed run changes nothing in the model: its
// input stays as given and the results set aside come back, whole, those
// of the last run that finished (calcError and calcErrorText are new).
// None of them stays on show as if it belonged to the input now shown: the
// result rows and their ratios are emptied, the result pane and the
// diagram panes cleared (and shown as the member's input alone puts them),
// the values of every loaded section window, the frequencies of a loaded
// modal results window and the results of the lateral-torsional check in
// its window emptied, and lastRunFailed tells the grid of intermediate
// values and its export, the vortex window and the reports.
// What a window shows of the input (typed dimensions, the chosen size)
// stays, and the main window shows what the member's input alone decides
// (m.steps.showSectionFamily: its tab, section picture, lateral-torsional
// and end-support input ...) and no buckling curve in use.
//
// Every run then closes a loaded modal results window while the modal
// analysis is off (followModalAnalysisInWindow), and ends with
// Ui::resultsChanged, so that an open window of results fills itself
// again.
//
// recalculate never throws for a failure of the calculation, and it leaves
// the caller's floating-point flags as they were. A throw that is no
// std::exception goes on to the caller, after the model has been left as
// a failed run leaves it (the results set aside back, none on show),
// without the error text.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/design_values.h"

namespace membrix {

struct Model;

inline constexpr const char* kErrorLabel = "txtError";
inline constexpr const char* kAxialLoadErrorText =
    " Calculation Error. Axial load too big. Increase profile or reduce axial force ";

void recalculate(Model& m);
// The same with the member checks given (recalculate(m) runs
// runMemberChecks), for the member analysis and for the checks themselves.
void recalculate(Model& m, const MemberChecks& memberChecks);

// " Calculation Error in <step>: <what> ", the text of a failed step.
std::string calculationErrorText(const std::string& step, const std::string& what);
// " Section type <code> is not supported. Choose another section ".
std::string unsupportedSectionText(int16_t sectionType);

}  // namespace membrix
