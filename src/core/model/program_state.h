// Program state, check result rows and the report page layout.
// Switches hold 0/-1; variants are held as double (an empty variant is 0).
#pragma once

#include <cstdint>
#include <string>

#include "model/types.h"

namespace membrix {

struct ProgramState {
  int16_t calcError = 0;      // -1 when the axial force reaches a critical force
  // The error label's text when the last recalculation failed (the results
  // are then those of the calculation before it); empty after a success.
  std::string calcErrorText;
  int16_t decimalComma = 0;   // 0: the system writes 1.1 as "1.1"
  std::string annexSuffix;    // annex name without "EC3"
  std::string programTitle;   // "Membrix EC3" + annexSuffix
  std::string stiffenerNote;  // end of the shear row's comment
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
  std::string projectPath;
  std::string projectName;
  std::string identification;
  int16_t projectReserved1 = 0;
  float projectReserved2 = 0;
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
  double sectionIRMax = 0;
  double bucklingIRMax = 0;
  double IR610a = 0;
  float IR610b = 0;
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
};

}  // namespace membrix
