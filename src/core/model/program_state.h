// Program state, check result rows and the report page layout.
// Switches hold 0/-1; variants are held as double (an empty variant is 0).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/check_row.h"
#include "model/types.h"

namespace membrix {

struct Model;

// A step of a recalculation with the name that the error text of a run
// that fails in it gives ("the main window").
struct RunStep {
  const char* name;
  void (*routine)(Model&);
};

// A step that no one has handed down: it does nothing.
inline void stepLeftOut(Model&) {}

// The steps that a folder of the engine starts but a folder above it
// provides, handed down through the model, so that no folder includes one
// above it (docs/architecture.md). connectProgramSteps
// (main/program_steps.h) sets them for every new project; a model that was
// never connected (one a test builds on its own) leaves them out.
struct ProgramSteps {
  // The whole recalculation (run/recalculate.h), which an input window or
  // a section window starts after an accepted value.
  void (*recalculate)(Model&) = stepLeftOut;
  // The current section written into its section window again
  // (run/section_dispatch.h: showProfileData), for the section windows.
  void (*showProfileData)(Model&) = stepLeftOut;
  // The main window's updates that end a run that finished (main/), in
  // their order; recalculate runs each as a step of its own.
  std::span<const RunStep> mainWindowSteps;
  // The main window's controls that the member's input alone decides
  // (main/: its tab, the section button's picture, the lateral-torsional
  // and end-support input ...), which a run that fails still shows.
  void (*showSectionFamily)(Model&) = stepLeftOut;

  // The same steps: the same routines and the same list of the main
  // window's steps.
  bool operator==(const ProgramSteps& o) const {
    return recalculate == o.recalculate && showProfileData == o.showProfileData &&
           mainWindowSteps.data() == o.mainWindowSteps.data() &&
           mainWindowSteps.size() == o.mainWindowSteps.size() &&
           showSectionFamily == o.showSectionFamily;
  }
};

// projectPath of a project that was never opened or saved under a name.
inline constexpr const char* kNewFilePath = "New File";

struct ProgramState {
  int16_t calcError = 0;      // -1 when the axial force reaches a critical force
  // The error label's text when the last recalculation failed (the results
  // are then those of the calculation before it); empty after a success.
  std::string calcErrorText;
  int16_t decimalComma = 0;   // 0: the system writes 1.1 as "1.1"
  std::string annexSuffix;    // annex name without "EC3"
  std::string programTitle;   // "Membrix EC3" + annexSuffix
  int32_t accentColor = 0;    // text colour of the about window
  std::string programFolder;
  std::string helpFolder;
  std::string dataFolder;      // shipped data: tables, default settings
  std::string userDataFolder;  // per-user data: the settings the user saves
  // The folder of the last open or save dialog; empty until one was used.
  std::string lastFolder;
  // The user's documents folder: where the dialogs start before any was
  // used and while the project has no file.
  std::string documentsFolder;
  std::string commandLine;
  std::string projectPath;  // kNewFilePath until the project is opened or saved
  std::string projectName;
  std::string identification;
  // The project file's text as the project was when it was last made new,
  // opened or saved: the project has changed since where its text now
  // differs (main/project_commands.h, projectChanged).
  std::string savedProjectText;
  int16_t projectReserved1 = 0;
  float projectReserved2 = 0;
  ProgramSteps steps;

  bool operator==(const ProgramState&) const = default;
};

// Whether the last recalculation failed. Its results are then not on show:
// the model still holds the numbers of the calculation before it, which
// belong to other input.
inline bool lastRunFailed(const ProgramState& s) { return !s.calcErrorText.empty(); }

struct CheckRows {
  ResultRow sectionRow1Text;
  ResultRow sectionRow2Text;
  ResultRow sectionRow3Text;
  double sectionRow1IR = 0, sectionRow2IR = 0, sectionRow3IR = 0;
  double sectionRow1Color = 0, sectionRow2Color = 0, sectionRow3Color = 0;
  ResultRow bucklingRow1Text;
  ResultRow bucklingRow2Text;
  ResultRow bucklingRow3Text;
  double bucklingRow1Color = 0, bucklingRow2Color = 0;
  int16_t bucklingRow3Color = 0;
  ResultRow deflectionYText;
  ResultRow deflectionZText;
  double deflectionYColor = 0;
  int16_t deflectionZColor = 0;
  // What the section leaves unchecked (loads it does not carry): a red row
  // without a ratio under the section control; empty for none.
  std::string notCheckedText;
  std::string stiffenerNote;  // end of the shear row's comment
  double sectionIRMax = 0;
  double bucklingIRMax = 0;
  // Under "EN 1990 Eq 6.10a/b": the governing ratio of each equation's
  // trial and the equation that governs (EN 1990 6.4.3.2(3)), 1 Eq 6.10a,
  // 2 Eq 6.10b; 0 under any other rule.
  double IR610a = 0;
  float IR610b = 0;
  int16_t governingEquation = 0;
  // The rows as the checks write them, one for each text above: formatted
  // into those texts once the run's checks are done (formatCheckRows,
  // checks/result_row.h), never by a check itself.
  CheckRow sectionRow1Data, sectionRow2Data, sectionRow3Data;
  CheckRow bucklingRow1Data, bucklingRow2Data, bucklingRow3Data;
  CheckRow deflectionYData, deflectionZData;
  // While a trial combination of EN 1990 6.10a/b runs the member checks
  // (into results of its own, analysis/design_values.cpp): only the ratios
  // are wanted (sectionIRMax, bucklingIRMax, which choose the equation);
  // the rows are written by the run of the governing one.
  bool ratiosOnly = false;

  bool operator==(const CheckRows&) const = default;
};

// Positions in text units of the page scale: one unit across is one average
// character, one unit down is one text line.
struct ReportLayout {
  int16_t drawWidth = 0;
  int16_t pageLines = 0;
  int16_t pageColumns = 0;
  int16_t fontSize = 0;
  float reportLine = 0;
  float leftMargin = 0;
  float rightEdge = 0;
  float block1LabelX = 0, block1EqualsX = 0, block1ValueX = 0;
  float block1ExtraX = 0;
  float block2LabelX = 0, block2EqualsX = 0, block2ValueX = 0;
  float block3LabelX = 0, block3EqualsX = 0, block3ValueX = 0;
  float block4LabelX = 0, block4EqualsX = 0, block4ValueX = 0;
  float sketchX = 0, sketchY = 0, sketchWidth = 0, sketchHeight = 0;

  bool operator==(const ReportLayout&) const = default;
};

}  // namespace membrix
