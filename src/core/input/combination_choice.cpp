#include "input/combination_choice.h"

#include "input/design_settings.h"
#include "model/model.h"

namespace membrix {

bool storeCombinationRule(Model& m, int position) {
  if (position < 0 || position >= static_cast<int>(kCombinationRuleNames.size()))
    return false;
  m.combinationRule = static_cast<int16_t>(position);
  setCombinationFactors(m, m.nationalAnnex);
  return true;
}

namespace {

bool inPsiList(int position) {
  return position >= 0 && position < static_cast<int>(kPsiItems.size());
}

}  // namespace

bool storePsiChoice(Model& m, int which, int position) {
  if (!inPsiList(position)) return false;
  if (which == 1) {
    m.psiQ1Index = static_cast<int16_t>(position);
    m.psiQ1 = psiFromIndex(position);
  } else if (which == 2) {
    m.psiQ2Index = static_cast<int16_t>(position);
    m.psiQ2 = psiFromIndex(position);
  } else {
    return false;
  }
  setCombinationFactors(m, m.nationalAnnex);
  return true;
}

void applyPsiChoices(Model& m) {
  if (inPsiList(m.psiQ1Index)) m.psiQ1 = psiFromIndex(m.psiQ1Index);
  if (inPsiList(m.psiQ2Index)) m.psiQ2 = psiFromIndex(m.psiQ2Index);
  setCombinationFactors(m, m.nationalAnnex);
}

ControlUpdates combinationListUpdates(const Model& m, const std::string& window) {
  return {setItems(window, "CboLoadComb",
                   {kCombinationRuleNames.begin(), kCombinationRuleNames.end()}),
          setNumber(window, "CboLoadComb", Prop::Selected, m.combinationRule)};
}

ControlUpdates psiListUpdates(const Model& m, const std::string& window) {
  const std::vector<std::string> items(kPsiItems.begin(), kPsiItems.end());
  return {setItems(window, "Cbo_Q1_Psi1", items),
          setNumber(window, "Cbo_Q1_Psi1", Prop::Selected, m.psiQ1Index),
          setItems(window, "Cbo_Q2_Psi2", items),
          setNumber(window, "Cbo_Q2_Psi2", Prop::Selected, m.psiQ2Index)};
}

void showRuleInMainWindow(Model& m) {
  m.ui->apply({setNumber("membrix", "CboLoadComb", Prop::Selected, m.combinationRule)});
}

}  // namespace membrix
