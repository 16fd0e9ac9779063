#include "reports/angle_groups.h"

namespace membrix {

bool equalAngle(const Model& m) { return m.sectionType == section::AngleEqual; }
bool unequalAngle(const Model& m) { return m.sectionType == section::AngleUnequal; }

std::string identGeneralText(const Model& m) { return m.identGeneral; }

}  // namespace membrix
