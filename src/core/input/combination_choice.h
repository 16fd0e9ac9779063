// The EN 1990 combination rule and the psi choices of the variable loads, as
// the settings window, the loading window and the main window store them.
#pragma once

#include <string>

#include "model/ui.h"

namespace membrix {

struct Model;

// Stores a rule position 0 to 5 of a rule list and works out the combination
// factors of the annex again, since the class factors of Denmark depend on
// the rule (EN 1990 DK NA, consequences class 1). False, and nothing
// changed, for a position outside the list. Does not recalculate.
bool storeCombinationRule(Model& m, int position);

// Stores a psi position 0 to 9 of the list of Q1 (which = 1) or Q2
// (which = 2), psi = (position + 1) x 0.1, and rebuilds the combination
// factors and texts of the annex. False, and nothing changed, for a
// position outside the list or another `which`. Does not recalculate.
bool storePsiChoice(Model& m, int which, int position);

// The psi lists apply their stored positions again when a window fills
// them: psi from each position in the list (another position keeps its psi),
// then the combination factors and texts of the annex.
void applyPsiChoices(Model& m);

// The rule list "CboLoadComb" and both psi lists "Cbo_Q1_Psi1",
// "Cbo_Q2_Psi2" of a window: their items and the stored choices.
ControlUpdates combinationListUpdates(const Model& m, const std::string& window);
ControlUpdates psiListUpdates(const Model& m, const std::string& window);

// The main window's rule list shows the stored rule.
void showRuleInMainWindow(Model& m);

}  // namespace membrix
