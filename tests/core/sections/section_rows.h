// The three rows of the section control as a test expects them, and the
// check of a model's rows against them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "model/model.h"

namespace membrix::test {

struct ExpectedRow {
  const char* formula;  // "" for a row left empty
  const char* numbers;
  const char* ratio;
  const char* comment;
  int16_t colour;
  double IR;
};

// Texts, IRs within `tolerance`, colours of the rows written, and
// sectionIRMax the largest IR.
inline void expectSectionRows(const Model& m, const std::array<ExpectedRow, 3>& expected,
                              double tolerance) {
  const std::array<const ResultRow*, 3> rows = {&m.sectionRow1Text, &m.sectionRow2Text,
                                                &m.sectionRow3Text};
  const std::array<double, 3> IRs = {m.sectionRow1IR, m.sectionRow2IR, m.sectionRow3IR};
  const std::array<double, 3> colours = {m.sectionRow1Color, m.sectionRow2Color,
                                         m.sectionRow3Color};
  double IRMax = 0;
  for (int k = 0; k < 3; ++k) {
    const ExpectedRow& e = expected[k];
    const ResultRow& row = *rows[k];
    SCOPED_TRACE("row " + std::to_string(k + 1));
    EXPECT_EQ(row[1], e.formula);
    EXPECT_EQ(row[2], e.numbers);
    EXPECT_EQ(row[3], e.ratio);
    EXPECT_EQ(row[4], e.comment);
    EXPECT_NEAR(IRs[k], e.IR, tolerance);
    if (*e.formula) {
      EXPECT_EQ(colours[k], e.colour);
    }
    IRMax = std::max(IRMax, e.IR);
  }
  EXPECT_NEAR(m.sectionIRMax, IRMax, tolerance);
}

// A row without its colour, which follows the IR: red above 1.0, else
// green; IRs within 1e-5.
struct ExpectedSectionRow {
  const char* formula;  // "" for a row left empty
  const char* numbers;
  const char* ratio;
  const char* comment;
  double IR;
};

inline void expectSectionRows(const Model& m, const ExpectedSectionRow (&rows)[3]) {
  std::array<ExpectedRow, 3> expected{};
  for (int k = 0; k < 3; ++k) {
    const ExpectedSectionRow& r = rows[k];
    expected[k] = {r.formula, r.numbers, r.ratio, r.comment,
                   static_cast<int16_t>(r.IR > 1 ? kColorRed : kColorGreen), r.IR};
  }
  expectSectionRows(m, expected, 1e-5);
}

// One calculation point at x/L = 0.5 with its actions (kN, kNm), the limit
// 1.0 and conservativeControl off: a section check by hand at one point.
inline void onePoint(Model& m, double NEd, double My, double Mz = 0, double Vz = 0,
                     double Vy = 0) {
  m.NEd = NEd;
  m.lastCalcPoint = 0;
  m.calcPointX[0] = 0.5f;
  m.MyEdAtPoints[0] = My;
  m.MzEdAtPoints[0] = static_cast<float>(Mz);
  m.VzEdAtPoints[0] = Vz;
  m.VyEdAtPoints[0] = Vy;
  m.conservativeControl = 0;
  m.IRLimit = 1.0f;
}

}  // namespace membrix::test
