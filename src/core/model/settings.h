// Section figure, calculation points and input modes, vortex-shedding data,
// the modal analysis, the material table and the design settings.
#pragma once

#include <cstdint>
#include <string>

#include "model/types.h"

namespace membrix {

// The user's choice of section figure.
struct SectionFigureChoice {
  int16_t figureNotToScale = 0;  // 0 outline to scale, 1 family picture

  bool operator==(const SectionFigureChoice&) const = default;
};

// The section outline that the section calculation draws up (part of
// RunResults).
struct SectionFigure {
  // The section outline, mm, origin at the top-left corner of the bounding
  // box, y growing downward: (i, 0) is x and (i, 1) is y of point i (point
  // 0 is never drawn). Contours: outer points 1 to outlineCount and inner
  // points 51 to innerOutlineEnd, each closed by repeating its first point;
  // rectangles: rectangle k has the corners 2k - 1 and 2k. Documented as
  // (0 To 80, 0 To 80), of which only the columns 0 and 1 are ever used:
  // the points keep their bounds, the columns only the two a point has, so
  // that a run sets aside 0.6 KB here rather than 26 KB.
  Arr2<float, 80, 1> outlinePoint{};
  double outlineCount = 0;
  int16_t innerOutlineEnd = 0;  // last inner point; 1 = no inner contour
  double outlineRectCount = 0;
  double outlineOffsetX = 0, outlineOffsetY = 0;  // origin of the y, z axes
  double outlineHeight = 0;
  float outlineWidth = 0;

  bool operator==(const SectionFigure&) const = default;
};

// The calculation points asked for and the input modes; the points in use
// are calcPointX (MemberResults).
struct CalcPoints {
  int16_t calcPointMode = 0;     // 0 default points, 1 characteristic points
  int16_t charPointCount = 0;    // 1 to 3
  Arr<float, 3> charPointX{};    // m
  int16_t cpRelative = 0;        // display only: 0 m, 1 x/L
  int16_t pmxRelative = 0, qtxRelative = 0;
  int16_t includeSelfweight = 0;
  int16_t loadLevel = 0;         // 1 +h/2, 2 0, 3 -h/2, 4 Za

  bool operator==(const CalcPoints&) const = default;
};

struct VortexData {
  float vb = 0;             // m/s
  float zHeight = 0;        // m
  int16_t terrainCategory = 0;
  int16_t vortexSupportCase = 0;
  float bCrosswind = 0;     // m
  float St = 0;
  float vcrit = 0;          // m/s
  float vm = 0;             // m/s
  // The vortex check's own first frequency and mass (section mass only,
  // the support chosen for the check): a modal recalculation of the member
  // never feeds its critical velocity.
  float vortexFrequency = 0;  // Hz
  float vortexMass = 0;       // kg/m

  bool operator==(const VortexData&) const = default;
};

// The modal analysis of the member (section mass and uniform loads, the
// member's supports), run with the recalculation while it is on (part of
// RunResults).
struct ModalResults {
  Arr<float, 3> naturalFrequency{};  // Hz, modes 1 to 3 (element 0 unused)
  float massFromLoads = 0;  // kg/m
  float modalMass = 0;      // kg/m, the mass of the last frequencies

  bool operator==(const ModalResults&) const = default;
};

struct MaterialTable {
  Arr<std::string, 30> materialName{};
  Arr2<float, 30, 15> materialTable{};  // column 1 fy t <= 40, column 2 t > 40
  int16_t materialLastIndex = 0;        // the user grade

  bool operator==(const MaterialTable&) const = default;
};

struct DesignSettings {
  Arr<std::string, 50> annexName{};
  int16_t nationalAnnex = 0;
  std::string nationalAnnexCode;
  int16_t annexUserDefined = 0;
  double gammaM0 = 0;
  float gammaM1 = 0;
  float eta = 0;
  float IRLimit = 0;
  float uflimit = 0;
  int16_t defLimitY = 0, defLimitZ = 0;
  float loadFactorULSG = 0, loadFactorULSQ1 = 0, loadFactorULSQ2 = 0;
  float loadFactorSLSG = 0, loadFactorSLSQ1 = 0, loadFactorSLSQ2 = 0;
  float gammaGEq610 = 0, gammaQ1Eq610 = 0, gammaQ2Eq610 = 0;
  float gammaGEq610a = 0, gammaQ1Eq610a = 0, gammaQ2Eq610a = 0;
  float gammaGEq610b = 0;
  float xi = 0;
  double classFactorG = 0;
  float classFactorQ = 0;
  int16_t safetyClass = 0;
  int16_t psiQ1Index = 0, psiQ2Index = 0;
  float psiQ1 = 0, psiQ2 = 0;
  int16_t combinationRule = 0;
  std::string lcTextEq610, lcTextEq610a, lcTextEq610b, lcTextEq614a;
  std::string lcTextULS, lcTextSLS, lcTextBasicLoads;
  double betaRolled = 0;
  float lamdaLT0Rolled = 0;
  double betaWelded = 0;
  float lamdaLT0Welded = 0;
  int16_t elasticDesign = 0;
  int16_t conservativeControl = 0;
  int16_t ignoreFlangeBuckling = 0, ignoreWebBuckling = 0;
  int16_t interactionMethod = 0;  // 1 Annex A, 2 Annex B
  int16_t deflectionControl = 0;

  bool operator==(const DesignSettings&) const = default;
};

}  // namespace membrix
