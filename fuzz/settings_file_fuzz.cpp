// Fuzzes the reader of the settings file, which a user or another program
// may edit in the per-user folder. Besides crashes and sanitizer findings it
// checks the reader's promises:
// - every setting it takes is in its accepted range, so that no start
//   begins with an E, a partial factor, fy, a deflection limit or eta of 0
//   or below;
// - the settings written back and read again give the same text, with no
//   problem reported;
// - what the report says of the file is printable text, whatever bytes the
//   file holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "base/sequential_file.h"
#include "fuzz_model.h"
#include "input/design_settings.h"
#include "input/settings_file.h"

using namespace membrix;

namespace {

[[noreturn]] void broken(const char* promise) {
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

bool inRange(const Model& m) {
  namespace r = ranges;
  return r::gammaM.contains(m.gammaM0) && r::gammaM.contains(m.gammaM1) &&
         r::eta.contains(m.eta) && r::interactionMethod.contains(m.interactionMethod) &&
         r::lamdaLT0.contains(m.lamdaLT0Rolled) && r::betaRolled.contains(m.betaRolled) &&
         r::lamdaLT0.contains(m.lamdaLT0Welded) && r::betaWelded.contains(m.betaWelded) &&
         m.steelGrade >= 0 && m.steelGrade <= m.materialLastIndex &&
         r::fy.contains(m.fy) && r::E.contains(m.E) && r::uflimit.contains(m.uflimit) &&
         r::combinationRule.contains(m.combinationRule) &&
         r::defLimit.contains(m.defLimitY) && r::defLimit.contains(m.defLimitZ) &&
         r::safetyClass.contains(m.safetyClass) && r::psiIndex.contains(m.psiQ1Index) &&
         r::psiIndex.contains(m.psiQ2Index) && r::loadFactor.contains(m.loadFactorULSG) &&
         r::loadFactor.contains(m.loadFactorULSQ1) && r::loadFactor.contains(m.loadFactorULSQ2) &&
         r::loadFactor.contains(m.loadFactorSLSG) && r::loadFactor.contains(m.loadFactorSLSQ1) &&
         r::loadFactor.contains(m.loadFactorSLSQ2) && getAnnexIndex(m.nationalAnnexCode) &&
         m.gammaM0 > 0 && m.gammaM1 > 0 && m.E > 0 && m.fy > 0 && m.eta > 0 &&
         m.defLimitY > 0 && m.defLimitZ > 0;
}

// The text the settings window would save: the annex index follows the code
// read, as at start-up.
std::string savedText(Model& m) {
  m.nationalAnnex = getAnnexIndex(m.nationalAnnexCode).value_or(annex::EU);
  return setupFileText(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<Model> base = fuzz::startedModel();
  static const std::unique_ptr<Model> m = std::make_unique<Model>();
  static const std::unique_ptr<Model> again = std::make_unique<Model>();

  *m = *base;
  const SetupFileReport read =
      readSetupText(*m, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!inRange(*m)) broken("a setting taken is out of its range");
  for (const std::string& p : read.problems)
    if (seq::printableExcerpt(p, p.size()) != p) broken("the report shows bytes that are no text");
  const std::string written = savedText(*m);
  *again = *base;
  const SetupFileReport r = readSetupText(*again, written);
  if (!r.problems.empty() || r.gradeNotInTable >= 0)
    broken("written settings read back with a problem");
  if (savedText(*again) != written) broken("written settings read back different");
  return 0;
}
