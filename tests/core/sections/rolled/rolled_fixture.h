// Models and table rows for the tests of the rolled I and channel sections.
#pragma once

#include <cmath>
#include <memory>

#include "base/materials.h"
#include "model/model.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/rolled/i_design.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix::test {

// A started model with the recommended partial factors (gamma M0 = gamma M1
// = 1.0) and eta = 1.2, so that hand calculations read plainly.
inline std::unique_ptr<Model> designModel(Ui* ui = nullptr) {
  auto m = startedModel(ui);
  m->gammaM0 = 1.0;
  m->gammaM1 = 1.0f;
  m->eta = 1.2f;
  m->elasticDesign = 0;
  m->ignoreFlangeBuckling = 0;
  m->ignoreWebBuckling = 0;
  return m;
}

// A pinned member under a uniform load of q kN/m in z alone (permanent, a
// basic load, no self weight, no axial force or other load), checked for
// lateral-torsional buckling with kLT 1, the tables' C factors, the curves
// of 6.3.2.3 and the given number of lateral restraints.
inline void uniformLoadWithLtb(Model& m, float q, int16_t lateralRestraints) {
  m.supportCase = support::PinnedPinned;
  m.loadMode = kLoadModeMemberLoads;
  m.combinationRule = rule::BasicLoads;
  m.includeSelfweight = 0;
  for (int i = 1; i <= 4; ++i) m.loadQValue[i] = 0;
  for (int i = 1; i <= 8; ++i) m.loadPMValue[i] = 0;
  m.loadNValue[1] = 0;
  m.loadQValue[1] = q;
  m.loadQCategory[1] = kCategoryG;
  m.loadQDirection[1] = kDirectionZ;
  m.loadQChecked[1] = kTrue;
  m.useVipping = 1;
  m.vippingLengthCase = 2;
  m.kLT = 1.0f;
  m.lateralRestraints = lateralRestraints;
  m.vippingCurveCase = 3;
  m.manualCFactors = 0;
  m.alternativeC1 = 0;
}

// HEA 300 in the column layout of hea.dat: EN 10365 dimensions h 290,
// b 300, tf 14, tw 8.5, r 27; A 112.5 cm2, Iy 18263 cm4 (182.6 x 10^6),
// Iz 6310 cm4, It 85.17 cm4, Iw 1200 x 10^3 cm6 (catalogue values).
inline void putHEA300(Model& m, int row) {
  auto& r = m.tableHEA[row];
  r = {0, 300, 290, 300, 14, 8.5f, 27, 11250, 182.6f, 63.1f, 0.8517f, 1200};
}

// UNP 200 in the column layout of unp.dat: h 200, b 75, tw 8.5, tf 11.5,
// r1 11.5, r2 6, et 20.1 mm, shear centre to centroid 39.4 mm,
// A 32.2 cm2, Iy 1910 cm4, Iz 148 cm4, It 11.9 cm4 (0.119 x 10^6 mm4),
// Iw 9.07 x 10^9 mm6, Wpl,y 228 cm3, Wpl,z 51.8 cm3.
inline void putUNP200(Model& m, int row) {
  auto& r = m.tableUNP[row];
  r = {0, 200, 75, 8.5f, 11.5f, 11.5f, 6, 20.1f, 39.4f, 3220, 1910, 148,
       0.119f, 9.07f, 228, 51.8f};
}

// The section chain of the rolled I and channel families: loader,
// setMaterial with the steel grade, effective section, resistances.
inline void calcRolledSection(Model& m) {
  if (m.sectionType == section::INP) setSectionINP(m);
  else if (m.sectionType == section::UNP) setSectionUNP(m);
  else setSectionRolledI(m);
  setMaterial(m, m.steelGrade);
  if (m.sectionType == section::UNP) calcEffectiveUNP(m);
  else calcEffectiveI(m);
  calcCapacityI(m);
}

// A welded doubly symmetric I (no root radius) set directly in the record,
// with fy and epsilon of the given yield strength.
inline void setWeldedI(Model& m, double h, double b, double tw, double tf,
                       float fy) {
  m.sectionType = section::IDoubleSym;
  m.h = float(h), m.b = float(b), m.tw = float(tw), m.tf = float(tf);
  m.r = 0;
  m.hw = float(h - 2 * tf);
  m.d = m.hw;
  m.c = float((b - tw) / 2);
  m.A = float(2 * b * tf + (h - 2 * tf) * tw);
  const double hw = h - 2 * tf;
  m.Iy = float(tw * hw * hw * hw / 12 +
               2 * (b * tf * tf * tf / 12 + b * tf * (h - tf) / 2 * (h - tf) / 2));
  m.Iz = float(2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12);
  m.Wely = float(m.Iy / (h / 2));
  m.Welz = float(m.Iz / (b / 2));
  m.Wply = float(b * tf * (h - tf) + tw * hw * hw / 4);
  m.Wplz = float(2 * tf * b * b / 4 + hw * tw * tw / 4);
  m.fy = fy;
  m.epsilon = float(std::sqrt(235.0 / fy));
}

// setWeldedI followed by the effective section and the resistances.
inline void calcWeldedI(Model& m, double h, double b, double tw, double tf,
                        float fy) {
  setWeldedI(m, h, b, tw, tf, fy);
  calcEffectiveI(m);
  calcCapacityI(m);
}

// HEA 300 in S355 (steel grade 5) through the whole section chain.
inline void calcHEA300InS355(Model& m) {
  putHEA300(m, 10);
  m.rowHEA = 10;
  m.sectionType = section::HEA;
  m.steelGrade = 5;
  calcRolledSection(m);
}

}  // namespace membrix::test
