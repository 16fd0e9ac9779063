// The controls of the EN 1990 load combinations that the settings window
// and the loading window both show.
#pragma once

class QGroupBox;
class QListWidget;

namespace membrix::app {

// The frame "frPsi": the psi lists Cbo_Q1_Psi1 and Cbo_Q2_Psi2 and the
// button Command3 with the picture of the psi factors.
QGroupBox* psiFrame();

// The list "lstCombination" of the combination texts, three lines high.
QListWidget* combinationTextList();

}  // namespace membrix::app
