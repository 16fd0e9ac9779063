#include "checks/section_rows.h"

#include <cmath>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/model.h"

namespace membrix {

SectionRow sectionRow1(Model& m) { return {m.sectionRow1Text, m.sectionRow1IR, m.sectionRow1Color}; }
SectionRow sectionRow2(Model& m) { return {m.sectionRow2Text, m.sectionRow2IR, m.sectionRow2Color}; }
SectionRow sectionRow3(Model& m) { return {m.sectionRow3Text, m.sectionRow3IR, m.sectionRow3Color}; }

void raiseSectionRow(Model& m, SectionRow row, double IR, const std::string& formula,
                     const std::string& numbers, const std::string& clause) {
  const float stored = static_cast<float>(IR);
  if (!(stored > row.IR)) return;
  row.IR = stored;
  row.text[1] = formula;
  row.text[2] = numbers;
  setRowRatio(m, row.text, stored, clause);
  row.color = resultColor(m, stored);
}

void startSectionChecks(Model& m) {
  for (SectionRow row : {sectionRow1(m), sectionRow2(m), sectionRow3(m)}) {
    clearRow(row.text);
    row.IR = 0;
  }

  m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
  m.alfaBiaxial = 2;
  // EN 1993-1-1 6.2.9.1(6): beta = 5 n, at least 1.
  m.betaBiaxial = static_cast<float>(5 * std::abs(m.NEd / m.NtRd));
  if (m.betaBiaxial < 1) m.betaBiaxial = 1.0f;

  // Axial force alone, once: EN 1993-1-1 6.2.3 (tension), 6.2.4 (compression).
  if (m.NEd < 0)
    raiseSectionRow(m, sectionRow1(m), std::abs(m.NEd / m.NtRd), "IR = NEd/NRd = ",
                    fmt(m, m.NEd, "0.0") + "/" + fmt(m, m.NtRd, "0.0") + " = ", " (Ch 6.2.3)");
  else if (m.NEd > 0)
    raiseSectionRow(m, sectionRow1(m), std::abs(m.NEd / m.NcRd), "IR = NEd/NRd = ",
                    fmt(m, m.NEd, "0.0") + "/" + fmt(m, m.NcRd, "0.0") + " = ", " (Ch 6.2.4)");
}

void raiseShearRows(Model& m, double x) {
  auto f = [&](double v) { return fmt(m, v, "0.0"); };
  const std::string at = " (" + fmt(m, x, "0.00");
  if (m.VzEd != 0)
    raiseSectionRow(m, sectionRow3(m), m.VzEd / m.VczRd, "IR = Vz,Ed/Vz,Rd = ",
                    f(m.VzEd) + "/" + f(m.VczRd) + " = ", at + "L; Ch 6.2.6" + m.stiffenerNote);
  if (m.VyEd != 0)
    raiseSectionRow(m, sectionRow3(m), m.VyEd / m.VcyRd, "IR = Vy,Ed/Vy,Rd = ",
                    f(m.VyEd) + "/" + f(m.VcyRd) + " = ", at + "L; Ch 6.2.6)");
}

void finishSectionChecks(Model& m) {
  m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
  if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
}

}  // namespace membrix
