// An angle member through the whole recalculation: section route, member
// analysis, section and member checks, result text, diagrams and the
// detailed result grid.
//
// L 100x100x10 (EN 10056-1 values, as the resistance tests) in S235, L = 2 m
// pinned, permanent loads N = 50 kN and q = 1 kN/m in z, EN 1990 Eq 6.10
// (gamma G = 1.35), Annex B (the shipped setting), gamma M0 = gamma M1 = 1.0:
//   NEd = 67.5 kN, qEd = 1.35 kN/m, My = 1.35 x 2^2 / 8 = 0.675 kNm at
//   mid-span, Vz = 1.35 kN at the ends.
// Section control:
//   row 1 at 0.50 L, the tip of the h-leg, compressed by N and My:
//     67.5 / 451.2 + 0.675 / 5.79318 = 0.149601 + 0.116516 = 0.266117
//   row 2 at 0.50 L, point 1: Mu = 0.477297, Mv = -0.477297:
//     0.149601 + 0.477297 / 9.79529 + 0.477297 / 4.99473 = 0.293888
//   row 3: 1.35 / 81.4064 = 0.016583
// Buckling control (the flexural values of the buckling tests), Table B.3
// mid-span, alpha_h = 0: Cmy = 0.95 = Cmv:
//   row 1: 67.5 / 353.252 + 1.026395 x 0.116516 = 0.310674
//     (kyy = 0.95 (1 + 0.6 x 0.701404 x 0.191082))
//   row 2: 0.191082 + 0.8 x 1.026395 x 0.116516 = 0.286755
//   row 3: kvv = 0.95 (1 + 0.6 x 0.277086) = 1.107939 (capped),
//     67.5 / 243.607 + 1.107939 x 0.477297 (1 / 4.29950 + 1 / 9.79529)
//     = 0.454067
//   two bolts: Nb,v,Rd = 237.601, kvv = 1.111931, row 3 = 0.461709
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "checks/detailed_result.h"
#include "checks/recalculate.h"
#include "core/main/result_pane.h"
#include "checks/settings_in_use.h"
#include "model/model.h"
#include "core/sections/angles/angle_fixture.h"

namespace membrix {
namespace {

class AngleMember : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::startedModel(&ui);
    test::putL100x100x10(*m, 39);
    m->sectionType = section::AngleEqual;
    m->rowL1 = 39;
    m->steelGrade = test::kS235;
    m->L = 2;
    m->loadNValue[1] = 50;
    m->loadQValue[1] = 1;
    m->useVipping = 1;
    m->lateralRestraints = 2;
  }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }
  bool shown(const std::string& text) const { return pane.find(pane.texts(), text) != nullptr; }

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

TEST_F(AngleMember, CalculatesAndShowsItsRows) {
  recalculateOk();
  ASSERT_EQ(m->interactionMethod, 2);
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 100x100x10");
  // An angle has no lateral-torsional buckling check; the user's tick stays.
  EXPECT_EQ(m->useVipping, 1);
  EXPECT_EQ(m->lateralRestraints, 2);
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
  EXPECT_EQ(settingsInUse(*m).lateralRestraints, 0);
  EXPECT_EQ(settingsInUse(*m).torsionSusceptible, 0);
  EXPECT_NEAR(m->NEd, 67.5, 1e-4);

  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.266117, 5e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.50L, point: 1, Ch 6.2.1)");
  EXPECT_NEAR(m->sectionRow2IR, 0.293888, 5e-6);
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_NEAR(m->sectionRow3IR, 0.016583, 5e-6);
  EXPECT_NEAR(m->sectionIRMax, 0.293888, 5e-6);

  EXPECT_EQ(m->bucklingRow1Text[2], "67.5/353.3+1.03*0.7/(1.00*5.8)");
  EXPECT_EQ(m->bucklingRow1Text[3], " = 0.31");
  EXPECT_EQ(m->bucklingRow2Text[3], " = 0.29");
  EXPECT_EQ(m->bucklingRow3Text[2], "67.5/243.6+1.11*0.5/4.3+1.11*0.5/9.8");
  EXPECT_EQ(m->bucklingRow3Text[3], " = 0.45");
  EXPECT_NEAR(m->bucklingIRMax, 0.454067, 5e-6);

  // The main window's result text, with both blocks.
  EXPECT_TRUE(shown("SECTION CONTROL:"));
  EXPECT_TRUE(shown("BUCKLING CONTROL:"));
  EXPECT_TRUE(shown(" = 0.45"));
  // The moment diagram of the main window was drawn.
  EXPECT_NE(std::find(ui.panesAsked.begin(), ui.panesAsked.end(), "membrix.PicMy"),
            ui.panesAsked.end());

  // The detailed result grid lists the angle's own values.
  const DetailedResultGrid g = detailedResultGrid(*m);
  bool ncry = false, az = false;
  for (int r = 0; r < DetailedResultGrid::kRows; ++r) {
    if (g.at(r, 0).text == " Ncr,y") ncry = g.at(r, 1).text == "917.133";
    if (g.at(r, 0).text == " Az") az = g.at(r, 1).text == "600 ";
  }
  EXPECT_TRUE(ncry);
  EXPECT_TRUE(az);
}

// The end connection is the angle's own input: two bolts change the
// v-axis result (and those about y and z) of the same member.
TEST_F(AngleMember, TwoBoltsChangeTheVAxisResult) {
  recalculateOk();
  const std::string oneBolt = m->bucklingRow3Text[2];
  m->angleConnection = 2;
  recalculateOk();
  EXPECT_NE(m->bucklingRow3Text[2], oneBolt);
  EXPECT_EQ(m->bucklingRow3Text[2].rfind("67.5/237.6+1.11*", 0), 0u);
  EXPECT_NEAR(m->bucklingIRMax, 0.461709, 5e-6);
}

// Without compression the member check does not run: the buckling rows are
// emptied and bucklingIRMax is 0, whatever an earlier run left.
TEST_F(AngleMember, NoCompressionNoBucklingRows) {
  recalculateOk();
  ASSERT_GT(m->bucklingIRMax, 0);
  m->loadNValue[1] = -50;  // tension
  pane.surface.forget();
  recalculateOk();
  for (const ResultRow* row : {&m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text})
    for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_FALSE(shown("BUCKLING CONTROL:"));
  // Tension at mid-span: the heel side is stretched by N and My.
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L, point: 2, Ch 6.2.1)");
}

// An unequal angle from the shipped table runs the same chain.
TEST_F(AngleMember, UnequalAngleFromTheShippedTable) {
  m->sectionType = section::AngleUnequal;
  m->rowL2 = 44;
  recalculateOk();
  EXPECT_EQ(ui.text("membrix", "obeam"), "L 200x100x10");
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_GT(m->sectionIRMax, 0);
  EXPECT_GT(m->bucklingIRMax, 0);
  EXPECT_NE(m->bucklingRow3Text[1], "");
}

}  // namespace
}  // namespace membrix
