#include "reports/prop_groups.h"

#include "base/number_format.h"

namespace membrix {

namespace {

std::string classText(const Model& m, double sectionClass) {
  return sectionClass == 0 ? std::string() : fmtGeneral(m, sectionClass);
}

}  // namespace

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

bool hasWebStiffeners(const Model& m) { return m.webStiffeners == 1; }

std::string endPostText(const Model& m) { return m.endPost == 0 ? "Non-rigid" : "Rigid"; }

std::string classesNMyMz(const Model& m) {
  return classText(m, m.sectionClassN) + "/" + classText(m, m.sectionClassMy) + "/" +
         classText(m, m.sectionClassMz);
}

}  // namespace membrix
