// Member settings and material and member data (all project data), and
// what a recalculation works out of them for the member.
#pragma once

#include <cstdint>

#include "model/types.h"

namespace membrix {

struct MemberSettings {
  int16_t steelGrade = 0;        // index in the material list
  int16_t tubeForming = 0;       // tube: 0 cold formed, 1 hot finished
  int16_t rhsOrientation = 0;    // 1 as tabulated, 0 turned by 90 degrees
  int16_t endPost = 0;           // 0 non-rigid, 1 rigid
  int16_t webStiffeners = 0;     // 1 stiffeners at aStiffener, 0 none
  int16_t angleConnection = 0;   // 1 one bolt, 2 two bolts
  int16_t class3WebOption = 0;   // HSQ: 0 "Yes", 1 "No"
  int16_t flangeLoadingOption = 0;  // HSQ: 0 "Yes", 1 "No"
  int16_t useModal = 0;          // 1 on, 0 off
  int16_t supportCase = 0;       // 0 to 5
  int16_t loadMode = 0;          // 1 member loads, 0 end forces
  int16_t useVipping = 0;        // 1 = lateral-torsional buckling check runs
  int16_t vippingLengthCase = 0;   // 1 to 4: k = 2.0, 1.0, 0.7, 0.5; 5: k typed
  int16_t lateralRestraints = 0;   // intermediate restraints of the compression flange
  int16_t manualCFactors = 0;      // switch: C1, C2, C3 typed
  int16_t boxWeldOption = 0;       // welded box: 0 "Yes", 1 "No"
  int16_t vippingCurveCase = 0;    // 2 general case (6.3.2.2), 3 I-sections (6.3.2.3)
  int16_t alternativeC1 = 0;       // switch
  int16_t sectionType = 0;

  bool operator==(const MemberSettings&) const = default;
};

struct MemberData {
  int16_t springRestraint = 0;   // % of full fixity
  float E = 0;                   // MPa
  float steelDensity = 0;        // kg/m3
  float L = 0;                   // member length, m
  float aStiffener = 0;          // web stiffener spacing, mm
  float kLT = 0;
  // The typed k of length case 5 (only a project file brings one) while the
  // check is off and kLT holds 0.001; 0 for none. Not in the project file.
  float kLTTyped = 0;
  float bucklingLengthFactorY = 0, bucklingLengthFactorZ = 0;
  int16_t bucklingCurveChoiceY = 0, bucklingCurveChoiceZ = 0;  // 0 auto, 1-5 a0..d
  int16_t bucklingCaseY = 0, bucklingCaseZ = 0;                // 1-5 pictured, 6 typed

  bool operator==(const MemberData&) const = default;
};

// The strength and the lengths and points a recalculation works out for
// the member (part of RunResults, model/run_results.h).
struct MemberResults {
  // The yield strength in use: the grade's for the section's governing
  // thickness (a table grade; base/materials.h, setMaterial), or the one
  // typed for the user grade. Typed, chosen with a grade or read from a
  // project between runs, it is the value each run starts from.
  float fy = 0;                  // MPa
  float epsilon = 0;             // sqrt(235 / fy)
  float fd = 0;                  // fy / gammaM0, MPa
  float lengthLT = 0;            // lateral-torsional buckling length, m
  int16_t noLateralEndforces = 0;
  int16_t lastCalcPoint = 0;     // points 0 to lastCalcPoint, at most 40
  Arr<float, 40> calcPointX{};   // x/L of point 0 .. lastCalcPoint

  bool operator==(const MemberResults&) const = default;
};

}  // namespace membrix
