// The lateral-torsional buckling values of a check (EN 1993-1-1 6.3.2) as
// one value: what the check works out (the C factors, Mcr of the whole
// member and of each segment, the load level, the reduction factors, the
// resistance and the moment it checks) and which of them it marked as
// computed. The rules compute into such a value from the section, the
// settings and the moment diagram they are given; the model holds the
// values of the check of bending alone, which the window "vipping", the
// detailed result and the reports show.
#pragma once

#include <cstdint>
#include <string>

#include "model/stability.h"
#include "model/types.h"

namespace membrix {

struct Model;

struct LtbValues {
  double C1, C2;
  float C3;
  double Mcr, McrCurrent;
  Arr<double, 6> mcrSegment, segmentC1;
  Arr<float, 6> segmentC3;
  Arr<std::string, 6> segmentRangeText;
  double Za, zg;
  float lamdaLt;
  double XLt, XLtmod;
  float kc, fLT;
  double MyRdLT;
  int16_t governingSegment;
  float lengthLT, MyEdLT;
  // C2 of each segment that takes its own diagram (segmentsByOwnDiagram).
  Arr<double, 6> segmentC2;
  // The values of the list of computed values (StabilityValue) that the
  // rules wrote into this record.
  ComputedValues computed{};
};

// The model's values: Mcr, C1, C2, C3, kc and MyEdLT (the check's moment on
// the whole member, the governing segment's moment), the segments'
// values, the load level, lengthLT, MyRdLT and the reduction factors;
// nothing marked computed.
LtbValues ltbValues(const Model& m);

// The values of v into the model, and its marks added to the model's.
void putLtbValues(Model& m, const LtbValues& v);

// No reduction for lateral-torsional buckling, where a member's check takes
// none (the check not asked for, a closed section, an angle's
// principal-axis interaction): chi_LT = chi_LT,mod = 1 in (6.61) and
// (6.62), both marked computed, so that the detailed result shows the pair
// the interaction took, never chi_LT,mod alone.
void takeNoLtbReduction(LtbValues& v);
void takeNoLtbReduction(Model& m);

}  // namespace membrix
