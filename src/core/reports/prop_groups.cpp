#include "reports/prop_groups.h"

#include "checks/settings_in_use.h"
#include "model/errors.h"

namespace membrix {

std::string gradeName(const Model& m) { return at(m.materialName, m.steelGrade); }

bool elasticDesignSet(const Model& m) { return isSet(m.elasticDesign); }

bool webAndFlangeBucklingIgnored(const Model& m) {
  return isSet(m.ignoreWebBuckling) && isSet(m.ignoreFlangeBuckling);
}
bool onlyWebBucklingIgnored(const Model& m) {
  return isSet(m.ignoreWebBuckling) && !isSet(m.ignoreFlangeBuckling);
}
bool onlyFlangeBucklingIgnored(const Model& m) {
  return isSet(m.ignoreFlangeBuckling) && !isSet(m.ignoreWebBuckling);
}

bool hasWebStiffeners(const Model& m) { return settingsInUse(m).webStiffeners == 1; }

std::string endPostText(const Model& m) {
  return settingsInUse(m).endPost == 0 ? "Non-rigid" : "Rigid";
}

std::string classesNMyMz(const Model& m) {
  return classesNMy(m) + "/" + classText(m, m.sectionClassMz);
}
std::string classesNMy(const Model& m) {
  return classText(m, m.sectionClassN) + "/" + classText(m, m.sectionClassMy);
}

bool rolledEuropeanI(const Model& m) {
  const int16_t t = m.sectionType;
  return (t >= section::HEA && t <= section::IPE) || t == section::INP;
}

bool channelWithOneRadius(const Model& m) {
  return m.sectionType == section::UPE ||
         (m.sectionType == section::PFC && m.britishChannelProfileType == 1);
}
bool channelWithRootAndToeRadius(const Model& m) { return !channelWithOneRadius(m); }

}  // namespace membrix
