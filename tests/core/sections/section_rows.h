// The rows of the section control that a cross-section check leaves,
// compared with rows worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "model/model.h"

namespace membrix::test {

struct ExpectedSectionRow {
  const char* formula;  // "" for a row left empty
  const char* numbers;
  const char* ratio;
  const char* comment;
  double IR;
};

// Texts, IRs (within 1e-5) and colours (red above 1.0) of rows 1 to 3, and
// sectionIRMax as the largest of them.
inline void expectSectionRows(const Model& m, const ExpectedSectionRow (&rows)[3]) {
  const ResultRow* texts[] = {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text};
  const double IRs[] = {m.sectionRow1IR, m.sectionRow2IR, m.sectionRow3IR};
  const double colours[] = {m.sectionRow1Color, m.sectionRow2Color, m.sectionRow3Color};
  double max = 0;
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(::testing::Message() << "row " << r + 1);
    const ExpectedSectionRow& e = rows[r];
    EXPECT_EQ((*texts[r])[1], e.formula);
    EXPECT_EQ((*texts[r])[2], e.numbers);
    EXPECT_EQ((*texts[r])[3], e.ratio);
    EXPECT_EQ((*texts[r])[4], e.comment);
    EXPECT_NEAR(IRs[r], e.IR, 1e-5);
    if (*e.formula) {
      EXPECT_EQ(colours[r], e.IR > 1 ? kColorRed : kColorGreen);
    }
    max = std::max(max, e.IR);
  }
  EXPECT_NEAR(m.sectionIRMax, max, 1e-5);
}

}  // namespace membrix::test
