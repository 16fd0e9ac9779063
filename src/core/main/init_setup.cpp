#include "main/init_setup.h"

#include "base/materials.h"
#include "input/design_settings.h"
#include "input/settings_file.h"
#include "model/model.h"
#include "sections/tables/table_files.h"

namespace membrix {
namespace {

void warn(Model& m, const std::string& text) {
  m.ui->message(text, MessageIcon::Exclamation, MessageButtons::Ok);
}

void reportMissingTables(Model& m, const std::vector<std::string>& files) {
  if (files.empty()) return;
  std::string text = "Section tables missing or incomplete in " + m.dataFolder + ":";
  for (const auto& f : files) text += "\n" + f;
  text += "\nSections of these tables cannot be chosen.";
  warn(m, text);
}

void reportSetupFile(Model& m, const SetupFileReport& r) {
  if (!r.found) {
    warn(m, "can't find file - " + r.path +
                "\nThe recommended design settings are used.");
    return;
  }
  if (r.problems.empty()) return;
  std::string text = "The settings file " + r.path +
                     " is damaged. The recommended value is used for:";
  for (const auto& p : r.problems) text += "\n" + p;
  warn(m, text);
}

void reportMaterials(Model& m, MaterialFile read) {
  const std::string path = m.dataFolder + kMaterialFile;
  constexpr const char* userGrade = "\nOnly the user-defined steel grade is available.";
  if (read == MaterialFile::Missing) warn(m, "can't find file - " + path + userGrade);
  if (read == MaterialFile::Empty)
    warn(m, "The material table " + path + " holds no steel grade." + userGrade);
}

}  // namespace

void initSetup(Model& m) {
  const MaterialFile materials = readMaterials(m);
  reportMaterials(m, materials);
  reportMissingTables(m, readAllProfiles(m));
  const SetupFileReport setup = readSetupFile(m);
  reportSetupFile(m, setup);
  // A grade beyond a missing or empty table was said with the table.
  if (setup.gradeNotInTable >= 0 && materials == MaterialFile::Read)
    warn(m, "The steel grade " + std::to_string(setup.gradeNotInTable) +
                " of the settings file " + setup.path + " is not in the material table " +
                m.dataFolder + kMaterialFile + ". The user-defined grade is used.");

  m.psiQ1 = psiFromIndex(m.psiQ1Index);
  m.psiQ2 = psiFromIndex(m.psiQ2Index);
  // An unknown code was reported and replaced by the reader.
  m.nationalAnnex = getAnnexIndex(m.nationalAnnexCode).value_or(annex::EU);
  // The factors come before the annex defaults: under NORSOK the rule becomes
  // "ULS/SLS" after the texts were built, which does not change them.
  setCombinationFactors(m, m.nationalAnnex);
  setAnnexDefaults(m, m.nationalAnnex);

  for (int i = 0; i < kAnnexCount; ++i)
    m.annexName[static_cast<std::size_t>(i)] = kAnnexNames[static_cast<std::size_t>(i)];
  m.annexUserDefined = kAnnexUserDefined;
  showProgramTitle(m);
  m.IRLimit = 1.0f;
  buildRuleTexts(m);
}

}  // namespace membrix
