// Table rows and section chains for the tests of the hollow sections.
#pragma once

#include <cmath>
#include <memory>

#include "base/materials.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/hollow_sections.h"

namespace membrix::test {

// Steel grades of the shipped material table.
constexpr int kGradeS235 = 0;
constexpr int kGradeS355 = 5;

// SHS 100x100x5 hot finished in the layout of shs.dat, EN 10210-2
// catalogue values: A 18.7 cm2, I 279 cm4, Wpl 66.4 cm3, It 439 cm4.
inline void putSHS100x5(Model& m, int row) {
  m.tableSHS[row] = {0, 100, 5, 18.7f, 279, 66.4f, 439};
}

// RHS 200x100x16 hot finished in the layout of rhs.dat, EN 10210-2
// catalogue values: A 83.0 cm2, Iy 3678, Iz 1147 cm4, Wpl,y 491,
// Wpl,z 290 cm3, It 2982 cm4.
inline void putRHS200x100x16(Model& m, int row) {
  m.tableRHS[row] = {0, 200, 100, 16, 83.0f, 3678, 1147, 491, 290, 2982};
}

// CFRHS 200x100x4 cold formed in the layout of cfrhs.dat, worked out from
// the EN 10219-2 geometry (corner radii 8 outside, 4 inside): A 22.95 cm2,
// Iy 1200, Iz 410.8 cm4, Wpl,y 148.0, Wpl,z 91.7 cm3, It 985.4 cm4.
inline void putCFRHS200x100x4(Model& m, int row) {
  m.tableCFRHS[row] = {0, 200, 100, 4, 22.95f, 1200, 410.8f, 148.0f, 91.7f, 985.4f};
}

// The section chain of the hollow families: loader by sectionType,
// setMaterial with the steel grade, effective section, resistances.
inline void calcHollowSection(Model& m) {
  switch (m.sectionType) {
    case section::SHS: setSectionSHS(m); break;
    case section::RHS: setSectionRHS(m); break;
    case section::CFSHS: setSectionCFSHS(m); break;
    default: setSectionCFRHS(m); break;
  }
  setMaterial(m, m.steelGrade);
  calcEffectiveHollow(m);
  calcCapacityHollow(m);
}

// A design model (gamma M0 = gamma M1 = 1.0, eta = 1.2) holding the
// SHS 100x100x5 in S355 through the whole section chain.
inline std::unique_ptr<Model> shs100x5InS355(Ui* ui = nullptr) {
  auto m = designModel(ui);
  putSHS100x5(*m, 40);
  m->rowSHS = 40;
  m->sectionType = section::SHS;
  m->steelGrade = kGradeS355;
  calcHollowSection(*m);
  return m;
}

// A design model holding the CFRHS 200x100x4 in S355 standing (row 86)
// through the whole section chain, with the two buckling settings.
inline std::unique_ptr<Model> cfrhs200x100x4InS355(int16_t ignoreFlanges = 0,
                                                    int16_t ignoreWebs = 0) {
  auto m = designModel();
  putCFRHS200x100x4(*m, 86);
  m->rowCFRHS = 86;
  m->rhsOrientation = 1;
  m->sectionType = section::CFRHS;
  m->steelGrade = kGradeS355;
  m->ignoreFlangeBuckling = ignoreFlanges;
  m->ignoreWebBuckling = ignoreWebs;
  calcHollowSection(*m);
  return m;
}

// A hollow section set directly in the record from its walls, as every
// routine of the design set reads it: h x b with the wall t, sharp corners
// (A and I of two nested rectangles), flat widths d and c as a hot-finished
// section (h - 3 t, b - 3 t) unless given, fy and epsilon of the yield
// strength. The routines read nothing else of the section.
inline void setWalls(Model& m, double h, double b, double t, float fy, double d = -1,
                     double c = -1) {
  m.sectionType = section::RHS;
  m.h = float(h), m.b = float(b), m.tw = m.tf = float(t);
  m.hw = float(h - 2 * t);
  m.innerWidth = float(b - 2 * t);
  m.d = float(d >= 0 ? d : h - 3 * t);
  m.c = float(c >= 0 ? c : b - 3 * t);
  const double hi = h - 2 * t, bi = b - 2 * t;
  m.A = float(h * b - hi * bi);
  m.Iy = float((b * h * h * h - bi * hi * hi * hi) / 12);
  m.Iz = float((h * b * b * b - hi * bi * bi * bi) / 12);
  m.Wely = float(m.Iy / (h / 2));
  m.Welz = float(m.Iz / (b / 2));
  m.Wply = float((b * h * h - bi * hi * hi) / 4);
  m.Wplz = float((h * b * b - hi * bi * bi) / 4);
  m.fy = fy;
  m.epsilon = float(std::sqrt(235.0 / fy));
}

}  // namespace membrix::test
