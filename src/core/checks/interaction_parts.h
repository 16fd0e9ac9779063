// The parts of a member that (6.61) and (6.62), EN 1993-1-1 6.3.3, check
// each by itself where lateral-torsional buckling is checked: the
// segments between its lateral restraints (or the whole member), each
// with its own largest moment and chi_LT. Every member check that takes
// chi_LT into its interaction (the flanged sections', the rectangular
// hollow sections' and boxes') forms them here.
#pragma once

#include <array>

#include "checks/interaction_factors.h"
#include "checks/lateral_torsional.h"
#include "checks/ltb_reduction.h"
#include "checks/ltb_values.h"
#include "model/analysis.h"

namespace membrix {

struct Model;

// One part: its segment (the index of ltbParts), what the interaction
// factors and the rows take of it (its moment, chi_LT,mod and kc) and the
// reduction factors it shows.
struct InteractionPart {
  int index = 0;
  MemberLtbTerms ltb;
  LtbFactors factors{1.0f, 1.0, 1.0, 1.0f};
};
struct InteractionParts {
  int count = 0;
  std::array<InteractionPart, 7> part{};
  LtbSegments segments;  // the lateral-torsional values of the parts
};

// The parts of the diagram d whose member moment is MyEd (kNm, signed; the
// largest of the sense checked), from the lateral-torsional values v of
// that diagram: without the lateral-torsional check (settingsInUse) or
// without a moment, the member as one part with the C1, kc and reduction
// factors of v; with it the segments between the lateral restraints (or
// the whole member: ltbParts) that have a moment of the sense, each with
// its own largest moment and chi_LT,mod of its own Mcr and kc, with the
// Wy of the member's class cls for bending about y (memberModulusY, EN
// 1993-1-1 6.3.2.2(1) and Table 6.7). The member's largest moment (which
// also counts the calculation points between the stations) stands in the
// part of the largest moment where it exceeds it.
InteractionParts interactionParts(const Model& m, const MemberDiagrams& d, const LtbValues& v,
                                  double MyEd, MomentSense sense, double cls);

}  // namespace membrix
