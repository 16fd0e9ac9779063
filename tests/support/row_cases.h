// Members that put every kind of term into the result rows, for the tests
// that read every row of every family and evaluate it: tension and
// compression, sagging and hogging, single and double curvature, biaxial
// bending, high shear, a class 4 compression with its shift moments, small
// resistances (a slender flat bar in compression, small moments over small
// resistances), ratios past the program's largest (999.99) and a tiny
// deflection; and the fullest page, with the load level and with
// restraints. Each case changes the new project's member (on whatever
// family the test sets).
#pragma once

#include "model/model.h"
#include "support/fullest_page.h"

namespace membrix::test {

struct RowCase {
  const char* name;
  void (*set)(Model&);
};

// End forces: N, My and Mz at both ends, the shears at both.
inline void endForces(Model& m, float N, float My1, float My2, float Mz1, float Mz2,
                      float Vz = 0, float Vy = 0) {
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = N;
  m.MyEndforce = {0, My1, My2};
  m.MzEndforce = {0, Mz1, Mz2};
  m.VzEndforce = {0, Vz, Vz};
  m.VyEndforce = {0, Vy, Vy};
}

inline const RowCase kRowCases[] = {
    {"FullestLoadLevel",
     [](Model& m) {
       loadEveryRow(m);
       m.useVipping = 1, m.loadLevel = 4, m.alternativeC1 = kTrue, m.deflectionControl = kTrue;
     }},
    {"FullestRestraints",
     [](Model& m) {
       loadEveryRow(m);
       m.useVipping = 1, m.lateralRestraints = 3, m.deflectionControl = kTrue;
     }},
    // The linear sum's tension beside a sagging moment (an HEA 300 read
    // "-100.0/3994.7+300.0/447.1 = 0.70").
    {"TensionSagging", [](Model& m) { endForces(m, -100, 300, 300, 0, 0), m.useVipping = 1; }},
    {"TensionHoggingBiaxial",
     [](Model& m) { endForces(m, -150, -200, -200, -20, -20), m.useVipping = 1; }},
    {"TensionSmallDoubleCurvature",
     [](Model& m) { endForces(m, -10, 3, -3, 1, -1, 5, 1), m.useVipping = 1; }},
    {"CompressionDoubleCurvature",
     [](Model& m) { endForces(m, 200, 100, -100, 10, -5, 40, 3), m.useVipping = 1; }},
    {"CompressionSingleCurvature",
     [](Model& m) { endForces(m, 300, 50, 50, 5, 5), m.useVipping = 1; }},
    {"CompressionHogging",
     [](Model& m) { endForces(m, 100, -80, -40, -5, -5), m.useVipping = 1; }},
    // The flat bar's Nb,z,Rd of a few kN ("270.0/1.7 = 154.66").
    {"PureCompression", [](Model& m) { endForces(m, 270, 0, 0, 0, 0), m.L = 3; }},
    {"SlenderCompression",
     [](Model& m) { endForces(m, 20, 1, 0.5f, 0, 0), m.L = 12, m.useVipping = 1; }},
    // Fixed ends under a uniform load: hogging at the ends, (6.54) of a
    // hogging moment ("-128.3/(1.00*447.1)").
    {"FixedEndsUniformLoad",
     [](Model& m) {
       m.supportCase = support::FixedFixed;
       m.loadQValue[1] = 20, m.loadQDirection[1] = kDirectionZ, m.loadQChecked[1] = kTrue;
       m.loadQValue[2] = 3, m.loadQDirection[2] = kDirectionY, m.loadQChecked[2] = kTrue;
       m.useVipping = 1, m.deflectionControl = kTrue;
     }},
    {"CantileverInTension",
     [](Model& m) {
       m.supportCase = support::Cantilever, m.L = 3;
       m.loadNValue[1] = -50, m.loadNChecked[1] = kTrue;
       m.loadQValue[1] = 4, m.loadQDirection[1] = kDirectionZ, m.loadQChecked[1] = kTrue;
       m.useVipping = 1, m.deflectionControl = kTrue;
     }},
    // Ratios past 999.99, which the rows state as "> 999.99" with numbers
    // that give them ("292.5/0.3 = 999.99" read 975 of an IPE 240 column
    // of 150 m, whose ratio is 1125; "1000000.0/447.1 = 999.99").
    {"ColumnPastTheLargestRatio", [](Model& m) { endForces(m, 292.5f, 0, 0, 0, 0), m.L = 150; }},
    {"MomentPastTheLargestRatio",
     [](Model& m) { endForces(m, 0, 1e6f, 1e6f, 0, 0), m.useVipping = 1; }},
    {"HighShear", [](Model& m) { endForces(m, 50, 100, -50, 10, -10, 400, 100), m.L = 0.5f; }},
    {"HighShearTension",
     [](Model& m) { endForces(m, -300, -100, -100, 10, 10, 600, 150), m.L = 0.3f; }},
    {"LargeCompressionHogging",
     [](Model& m) { endForces(m, 1500, -100, -100, 10, 10, 20, 2), m.useVipping = 1; }},
    {"CompressionBothSenses",
     [](Model& m) { endForces(m, 800, -300, 200, -30, 20, 50, 5), m.useVipping = 1; }},
    // A deflection of a tenth of a millimetre ("0.1/16.7 = 0.01").
    {"TinyDeflection",
     [](Model& m) {
       m.L = 1;
       m.loadQValue[1] = 0.3f, m.loadQDirection[1] = kDirectionZ, m.loadQChecked[1] = kTrue;
       m.loadQValue[2] = 0.1f, m.loadQDirection[2] = kDirectionY, m.loadQChecked[2] = kTrue;
       m.deflectionControl = kTrue, m.useVipping = 1;
     }},
};

}  // namespace membrix::test
