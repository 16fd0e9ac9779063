// The texts of the check result rows of every family, for moments of
// either sign and with compression, tension or no axial force: a negative
// number follows its operator as "-57.0", never "+-57.0", and every
// formula and its numbers close each bracket they open.
#include <gtest/gtest.h>

#include <string>

#include "checks/result_row.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

int bracketBalance(const std::string& text) {
  int open = 0;
  for (char c : text) {
    if (c == '(') ++open;
    if (c == ')') {
      if (--open < 0) return -1;
    }
  }
  return open;
}

struct Loading {
  const char* name;
  float qz, moment, axial;  // kN/m in z, a point moment at 2 m in kNm, kN
};

class RowTextsTest : public ::testing::TestWithParam<int16_t> {};

TEST_P(RowTextsTest, NoPlusMinusAndNoStrayBracket) {
  for (const Loading& l : {Loading{"hogging", -10, 20, 10}, Loading{"tension", 10, 20, -100},
                           Loading{"moment back", 10, -30, 10},
                           Loading{"no axial force", -10, -30, 0}}) {
    SCOPED_TRACE(l.name);
    auto model = test::startedModel();
    Model& m = *model;
    m.sectionType = GetParam();
    m.loadQValue[1] = l.qz;
    // A load in y: both moments.
    m.loadQValue[2] = -5;
    m.loadQChecked[2] = kTrue;
    m.loadQDirection[2] = kDirectionY;
    m.loadPMKind[1] = 1;
    m.loadPMValue[1] = l.moment;
    m.loadPMX[1] = 2;
    m.loadPMChecked[1] = kTrue;
    m.loadPMDirection[1] = kDirectionZ;
    m.loadNValue[1] = l.axial;
    recalculate(m);
    int rows = 0;
    for (const ResultRow* row : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text,
                                 &m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text,
                                 &m.deflectionZText, &m.deflectionYText}) {
      if (!rowShown(*row)) continue;
      ++rows;
      for (int i = 1; i <= 4; ++i)
        EXPECT_EQ((*row)[i].find("+-"), std::string::npos) << (*row)[i];
      EXPECT_EQ(bracketBalance((*row)[1]), 0) << (*row)[1];
      EXPECT_EQ(bracketBalance((*row)[2]), 0) << (*row)[2];
    }
    // Something shows: a row, or what the section does not check.
    EXPECT_TRUE(rows > 0 || !m.notCheckedText.empty()) << m.calcErrorText;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, RowTextsTest,
                         ::testing::Values(section::HEA, section::HEB, section::HEM, section::IPE,
                                           section::UPE, section::SHS, section::RHS,
                                           section::CFSHS, section::CFRHS, section::AngleEqual,
                                           section::AngleUnequal, section::INP, section::UNP,
                                           section::IDoubleSym, section::ISingleSym,
                                           section::Box, section::HSQSym, section::HSQNonSym,
                                           section::Tee, section::BoxNonSym, section::Flatbar,
                                           section::Tube, section::General,
                                           section::PlateFlatbar, section::PlateL,
                                           section::PlateLWeld, section::PlateBulbFlat,
                                           section::PlateTee, section::UB, section::J,
                                           section::PFC));

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
