// The three rows of the section control as the cross-section checks of the
// I-type families write them: row 1 the governing single action (N, My or
// Mz alone), row 2 the governing combination, row 3 the governing shear.
#pragma once

#include <string>

#include "model/types.h"

namespace membrix {

struct Model;

// One row of the section control: its texts, IR and colour code.
struct SectionRow {
  ResultRow& text;
  double& IR;
  double& color;
};

SectionRow sectionRow1(Model& m);
SectionRow sectionRow2(Model& m);
SectionRow sectionRow3(Model& m);

// Raises the row with a check's formula, numbers and clause (elements 1, 2
// and the end of 4) when its IR, stored as a 32-bit float, is strictly
// greater than the row's IR so far: on a tie the earlier point, and at one
// point the earlier check, keeps the row.
void raiseSectionRow(Model& m, SectionRow row, double IR, const std::string& formula,
                     const std::string& numbers, const std::string& clause);

// The start of a cross-section check: rows 1 to 3 emptied with IR 0; NRd
// (NcRd in compression, else NtRd); alfaBiaxial = 2 and betaBiaxial = 5 n,
// at least 1 (EN 1993-1-1 6.2.9.1(6)); the axial force alone in row 1
// (6.2.3 tension, 6.2.4 compression).
void startSectionChecks(Model& m);

// The shear checks at the calculation point x/L in row 3 (EN 1993-1-1
// 6.2.6), each where its shear acts: VzEd / VczRd with stiffenerNote closing
// the clause, VyEd / VcyRd.
void raiseShearRows(Model& m, double x);

// sectionIRMax: the largest IR of the three rows.
void finishSectionChecks(Model& m);

}  // namespace membrix
