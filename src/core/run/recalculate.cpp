// The recalculation: the steps of one run, the error label of a run that
// fails and the results of the run before it kept.
//
// Where this departs from the program's documented behaviour:
// - The documented program keeps every computed value from one run to the
//   next and lets a family's routines write only what they use, so that a
//   routine could read a value of the member calculated before (a web's
//   Mf,Rd, the moment of the last point) as this member's: a result that
//   depended on the members before it, and a division by zero after some.
//   Here every run starts from the member's input alone (startFromInput).
#include "run/recalculate.h"

#include <exception>
#include <memory>
#include <utility>

#include "analysis/member_forces.h"
#include "checks/result_row.h"
#include "dynamics/modal.h"
#include "graphics/canvas.h"
#include "graphics/diagram_panes.h"
#include "graphics/result_text.h"
#include "graphics/section_sketch.h"
#include "input/vipping_input.h"
#include "input/vortex_window.h"
#include "model/float_faults.h"
#include "model/model.h"
#include "model/not_covered.h"
#include "run/calc_section.h"
#include "run/member_checks.h"
#include "run/section_dispatch.h"

namespace membrix {
namespace {

// A run that ends before its last step, with the text for the error label.
struct ChainEnded {
  std::string text;
};

// Runs one step of the chain; a failure it raises, or a floating-point
// fault it leaves, ends the chain with the step's name in the text. A
// section the program does not design ends it with its own text.
template <class Routine>
void step(Model& m, const char* name, const Routine& routine) {
  try {
    routine(m);
  } catch (const NotCovered& e) {
    throw ChainEnded{e.what()};
  } catch (const std::exception& e) {
    throw ChainEnded{calculationErrorText(name, e.what())};
  }
  if (int faults = raisedFloatingPointFaults())
    throw ChainEnded{calculationErrorText(name, floatingPointFaultText(faults))};
}

void endOnAxialLoad(const Model& m) {
  if (m.calcError == kTrue) throw ChainEnded{kAxialLoadErrorText};
}

void showError(Model& m, const std::string& text) {
  m.calcErrorText = text;
  m.ui->apply({setText(kMainWindow, kErrorLabel, text),
               setNumber(kMainWindow, kErrorLabel, Prop::Visible, 1)});
}

// A run that did not finish: nothing on show may belong to the member
// calculated before, as if it belonged to the input now shown. The rows
// and their ratios are emptied, the result pane and the diagrams cleared,
// the values of every loaded section window (the member's own keeps the
// dimensions, mass and surface of its catalogue size where this run has
// shown them), the
// frequencies of the modal results window and the lateral-torsional
// check's results emptied; the
// grid of intermediate values, the vortex window and the reports show
// nothing while lastRunFailed.
void clearShownResults(Model& m, bool dimensionsShown) {
  for (ResultRow* row : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text,
                         &m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text,
                         &m.deflectionZText, &m.deflectionYText})
    clearRow(*row);
  for (CheckRow* row : {&m.sectionRow1Data, &m.sectionRow2Data, &m.sectionRow3Data,
                        &m.bucklingRow1Data, &m.bucklingRow2Data, &m.bucklingRow3Data,
                        &m.deflectionZData, &m.deflectionYData})
    clearRow(*row);
  m.sectionRow1IR = m.sectionRow2IR = m.sectionRow3IR = 0;
  m.notCheckedText.clear();
  m.sectionIRMax = 0;
  m.bucklingIRMax = 0;
  if (Surface* pane = m.ui->pane(kMainWindow, kResultPane)) pane->canvas().Cls();
  clearMainDiagrams(m);
  blankLoadedSectionWindows(m, dimensionsShown);
  blankModalWindow(m);
  blankVippingResults(m);
}

// Every value a run computes starts from nothing, so that a step which
// reads one before this run has written it finds 0, never the value of the
// member calculated before: the run starts from empty results and the
// member's input. Of the results it starts from the two values that are
// also input: the yield strength typed for the user grade (a table grade's
// the section calculation sets) and the load distance Za typed for load
// level 4. At the other levels Za is a result, the distance the run works
// out for a member that takes the load's height (0 where it works out
// none: a family without a load level, a member by its end forces), never
// that of the member before. (Where this departs from the earlier routine:
// it kept Za at every level, so that the main window showed the distance
// of the member calculated before.)
void startFromInput(RunResults& fresh, const RunResults& previous, bool typedZa) {
  static const RunResults kEmpty{};
  fresh = kEmpty;
  fresh.fy = previous.fy;
  if (typedZa) fresh.Za = previous.Za;
}

// dimensionsShown: the section window shows the dimensions of this run's
// section (a run that fails after it leaves a catalogue size's shown).
void runChain(Model& m, const MemberChecks& memberChecks, bool& dimensionsShown) {
  step(m, "the section calculation", calcSection);
  step(m, "the section window", showProfileDimensions);
  dimensionsShown = true;
  step(m, "the section sketch", drawProfile);
  step(m, "the member analysis",
       [&](Model& mm) { calcMemberForces(mm, memberChecks); });
  endOnAxialLoad(m);
  // Under "EN 1990 Eq 6.10a/b" the trial of the governing combination has
  // checked the member: its results are the run's.
  if (!m.checkedInTrial) step(m, "the member checks", memberChecks);
  endOnAxialLoad(m);
  // The windows of the run's results, each once and only where it is
  // loaded (a window that loads later fills itself from the results): the
  // lateral-torsional check's values, then the section window's
  // properties and resistances as the checks leave them (Vc,z,Rd of the
  // governing shear check, beside which the page prints its row).
  step(m, "the lateral-torsional buckling window", showVippingResults);
  step(m, "the section window", showProfileResults);
  step(m, "the diagrams", arrangeMainDiagrams);
  if (m.useModal == 1) step(m, "the modal analysis", showModalAnalysis);
  // The main window's values, result text and state, which the main window
  // hands down (main/program_steps.cpp).
  for (const RunStep& mainWindow : m.steps.mainWindowSteps)
    step(m, mainWindow.name, mainWindow.routine);
}

}  // namespace

std::string calculationErrorText(const std::string& step, const std::string& what) {
  return " Calculation Error in " + step + ": " + what + " ";
}

std::string unsupportedSectionText(int16_t sectionType) {
  return " Section type " + std::to_string(sectionType) +
         " is not supported. Choose another section ";
}

void recalculate(Model& m) { recalculate(m, runMemberChecks); }

void recalculate(Model& m, const MemberChecks& memberChecks) {
  FloatingPointFlagsKept callersFlags;
  clearFloatingPointFaults();

  m.calcError = 0;
  m.calcErrorText.clear();
  m.ui->apply({setNumber(kMainWindow, kErrorLabel, Prop::Visible, 0)});

  if (!hasSectionRoutine(m)) {
    clearShownResults(m, false);
    showError(m, unsupportedSectionText(m.sectionType));
  } else {
    // Trial and commit: the results of the last run that finished are
    // moved aside (the input stays where it is, untouched), into the room
    // kept from the run before (a run inside this one finds none and makes
    // its own); the run computes into the model's results from empty ones;
    // one that fails gives the results set aside back, one that finishes
    // keeps its own.
    std::unique_ptr<RunResults> previous = std::move(m.setAside.results.pointer());
    if (previous)
      *previous = std::move(results(m));
    else
      previous = std::make_unique<RunResults>(std::move(results(m)));
    startFromInput(results(m), *previous, m.loadLevel == 4);
    bool dimensionsShown = false;
    try {
      runChain(m, memberChecks, dimensionsShown);
      // What a calculation that finished asks of the input: web stiffeners
      // no farther apart than the member is long (mm), and no modal
      // analysis for the spring supports. The main window has shown the
      // spacing as given, and the modal analysis off.
      if (m.aStiffener > 1000 * m.L) m.aStiffener = 1000 * m.L;
      if (isSpringSupport(m.supportCase)) m.useModal = 0;
    } catch (const ChainEnded& ended) {
      results(m) = std::move(*previous);
      clearShownResults(m, dimensionsShown);
      showError(m, ended.text);
      m.steps.showSectionFamily(m);
    } catch (...) {
      // A throw that is not one of the program's failures (no
      // std::exception) goes on to the caller, but the model keeps what a
      // failed run leaves: the results set aside given back, nothing of
      // this run on show, and the room for the next run's.
      results(m) = std::move(*previous);
      clearShownResults(m, dimensionsShown);
      m.setAside.results = std::move(previous);
      throw;
    }
    m.setAside.results = std::move(previous);
  }
  closeWindowsOfOtherFamilies(m);
  followMemberInVortexWindow(m);
  followModalAnalysisInWindow(m);
  m.ui->resultsChanged();
}

}  // namespace membrix
