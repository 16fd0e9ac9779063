// The parts of a model, for the tests of what a run may change: every
// part is listed as input, as results or as the member analysis's working
// arrays (PerLoadResults, which no run sets aside: each analysis writes
// them before it reads them).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/model.h"

namespace membrix::test {

// A part added to Model must join one of the lists (this bound allows for
// the padding between the parts, not for a part left out).
constexpr std::size_t kListedParts =
    sizeof(ProgramState) + sizeof(MemberSettings) + sizeof(MemberData) + sizeof(SectionTables) +
    sizeof(SelectedSizes) + sizeof(UserDimensions) + sizeof(Loads) + sizeof(EndForces) +
    sizeof(CalcPoints) + sizeof(SectionFigureChoice) + sizeof(StabilityInput) +
    sizeof(VortexData) + sizeof(MaterialTable) + sizeof(DesignSettings) + sizeof(RunResults) +
    sizeof(PerLoadResults) + sizeof(Ui*);
static_assert(sizeof(Model) <= kListedParts + 16 * alignof(std::max_align_t),
              "a part of Model is in neither list of this test");
constexpr std::size_t kListedResults =
    sizeof(SectionRecord) + sizeof(SectionResistances) + sizeof(MemberResults) +
    sizeof(AnalysisLoads) + sizeof(DerivedLoads) + sizeof(CombinedResults) +
    sizeof(DesignActions) + sizeof(StabilityResults) + sizeof(CheckRows) +
    sizeof(ModalResults) + sizeof(SectionFigure) + sizeof(ReportLayout);
static_assert(sizeof(RunResults) <= kListedResults + 13 * alignof(std::max_align_t),
              "a part of RunResults is not in the list of this test");

template <class Part>
inline void comparePart(const Model& a, const Model& b, const char* name,
                        std::vector<std::string>& differ) {
  if (!(static_cast<const Part&>(a) == static_cast<const Part&>(b))) differ.push_back(name);
}

// The parts of the input (everything outside the results) in which a and
// b differ, by name. calcError and calcErrorText, which say how the last
// run ended, are left out.
inline std::vector<std::string> inputDifferences(const Model& a, const Model& b) {
  std::vector<std::string> differ;
  ProgramState sa = a, sb = b;
  sa.calcError = sb.calcError;
  sa.calcErrorText = sb.calcErrorText;
  if (!(sa == sb)) differ.push_back("ProgramState");
  comparePart<MemberSettings>(a, b, "MemberSettings", differ);
  comparePart<MemberData>(a, b, "MemberData", differ);
  comparePart<SectionTables>(a, b, "SectionTables", differ);
  comparePart<SelectedSizes>(a, b, "SelectedSizes", differ);
  comparePart<UserDimensions>(a, b, "UserDimensions", differ);
  comparePart<Loads>(a, b, "Loads", differ);
  comparePart<EndForces>(a, b, "EndForces", differ);
  comparePart<CalcPoints>(a, b, "CalcPoints", differ);
  comparePart<SectionFigureChoice>(a, b, "SectionFigureChoice", differ);
  comparePart<StabilityInput>(a, b, "StabilityInput", differ);
  comparePart<VortexData>(a, b, "VortexData", differ);
  comparePart<MaterialTable>(a, b, "MaterialTable", differ);
  comparePart<DesignSettings>(a, b, "DesignSettings", differ);
  if (a.ui != b.ui) differ.push_back("ui");
  return differ;
}

// The names, joined by commas.
inline std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

}  // namespace membrix::test
