// Helpers for the tests that run a member with its points in another
// order (or after another member) and compare the rows it shows.
#pragma once

#include <string>

#include "model/model.h"

namespace membrix::test {

// The formula, numbers and ratio of every section and buckling row, one
// line each: two members that check alike give the same text.
inline std::string resultRowsOf(const Model& m) {
  std::string s;
  for (const ResultRow* r : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text,
                             &m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text})
    s += (*r)[1] + "|" + (*r)[2] + "|" + (*r)[3] + "\n";
  return s;
}

// Three points typed by the user at x = first, second and third (m), in
// that order of checking.
inline void checkThreePoints(Model& m, float first, float second, float third) {
  m.calcPointMode = 1;
  m.charPointCount = 3;
  m.charPointX[1] = first;
  m.charPointX[2] = second;
  m.charPointX[3] = third;
}

}  // namespace membrix::test
