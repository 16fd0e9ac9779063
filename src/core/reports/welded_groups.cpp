#include "reports/welded_groups.h"

#include "sections/welded/hsq.h"

namespace membrix {

bool hsqSymmetricFlanges(const Model& m) { return m.sectionType == section::HSQSym; }
bool hsqNonSymmetricFlanges(const Model& m) { return !hsqSymmetricFlanges(m); }

double hsqHeightAboveBottomFlange(const Model& m) { return m.h - m.tf2; }

bool hsqFlangeLoadNote(const Model& m) { return m.flangeLoadingOption == 0 && m.qEd != 0; }

double hsqFlangeLoad(const Model& m) {
  return hsqSymmetricFlanges(m) ? m.qEd * m.flangeLoadHSQSym / 100 : m.qEd;
}

bool hsqUpgradeNote(const Model& m) {
  return m.class3WebOption == 0 &&
         (m.sectionClass2 == kClassUpgradedWeb || m.sectionClass1 == kClassUpgradedWeb);
}

}  // namespace membrix
