#include "checks/member_checks.h"

#include "model/model.h"
#include "sections/rolled/i_design.h"

namespace membrix {

void runMemberChecks(Model& m) {
  m.C1 = 0;
  m.C2 = 0;
  m.C3 = 0;
  m.sectionIRMax = 0;
  switch (m.sectionType) {
    case section::HEA:
    case section::HEB:
    case section::HEM:
    case section::IPE:
    case section::UPE:
    case section::INP:
    case section::UNP:
    case section::IDoubleSym:
    case section::UB:
    case section::J:
    case section::PFC:
      checkSectionI(m);
      break;
    default:
      break;
  }
}

bool reachesCriticalForce(Model& m, double Ncr) {
  if (!(m.NEd >= Ncr)) return false;
  m.calcError = kTrue;
  return true;
}

}  // namespace membrix
