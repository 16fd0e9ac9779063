#include "reports/stab_groups.h"

#include "reports/designations.h"

namespace membrix {

namespace {

std::string afterTwoBlanks(std::string designation) {
  return designation.empty() ? designation : "  " + designation;
}

}  // namespace

std::string stabDesignationI(const Model& m) { return afterTwoBlanks(designationI(m)); }
std::string stabDesignationChannel(const Model& m) {
  return afterTwoBlanks(designationChannel(m));
}
std::string stabDesignationAngle(const Model& m) { return afterTwoBlanks(designationAngle(m)); }
std::string stabDesignationFlatbar(const Model& m) {
  return afterTwoBlanks(designationFlatbar(m));
}

// The two stored numbers as they are: any reduction shows.
bool aeffDiffersFromA(const Model& m) { return m.Aeff != m.A; }

}  // namespace membrix
