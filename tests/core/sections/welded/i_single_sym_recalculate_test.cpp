// A project of the welded single-symmetric I through the whole
// recalculation: its rows in the main window's result text, the diagrams,
// the lateral-torsional buckling window and the detailed result grid.
#include <gtest/gtest.h>

#include <string>

#include "base/number_format.h"
#include "checks/detailed_result.h"
#include "checks/recalculate.h"
#include "core/main/result_pane.h"
#include "support/fixtures.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {

// The new project (L = 5 m pinned, N = 100 kN, q = 10 kN/m in z) on the
// single-symmetric I of a new project: h 600, top flange 200 x 20, bottom
// flange 400 x 20, web 12, with the lateral-torsional buckling check and
// two intermediate lateral restraints.
TEST(ISingleSymRecalculate, ShowsItsRowsEverywhere) {
  test::RecordingUi ui;
  test::ResultPane pane{ui};
  test::RecordingSurface moments{200, 200};
  ui.surfaces["membrix.PicMy"] = &moments;
  auto m = test::startedModel(&ui);
  m->sectionType = section::ISingleSym;
  m->useVipping = 1;
  m->lateralRestraints = 2;
  recalculate(*m);

  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(ui.text("membrix", "obeam"), "I 600x200/400x12x20/20  (Single symm.)");
  // The top flange is the smaller one: the shear centre lies below the
  // centroid and a sagging moment gives the negative zj2.
  EXPECT_LT(m->zs, 0);
  EXPECT_LT(m->zj2, 0);
  EXPECT_GT(m->MyEdMember, 0);

  // Section rows: bending, axial force with bending, shear.
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_GT(m->sectionIRMax, 0);
  // Buckling rows: (6.61), (6.62) and the middle of three segments.
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(m->bucklingRow3Text[4], " < 1.0 (1L/3 - 2L/3;  (Ch 6.3.2))");
  EXPECT_EQ(m->governingSegment, 1);
  EXPECT_DOUBLE_EQ(m->MyRdLT, static_cast<float>(m->MyRd2GammaM1));

  // The main window's result text prints them.
  const auto texts = pane.texts();
  EXPECT_NE(pane.find(texts, "SECTION CONTROL:"), nullptr);
  EXPECT_NE(pane.find(texts, "IR = My,Ed/(xLT*My,Rd) = " + m->bucklingRow3Text[2]), nullptr);
  // The moment diagram is drawn.
  EXPECT_FALSE(moments.of(test::DrawCall::Text).empty());
  // The lateral-torsional buckling window shows C3 for this family.
  EXPECT_EQ(ui.text("vipping", "ic3"), fmt(*m, m->C3, "0.000"));
  EXPECT_EQ(ui.text("vipping", "ombrd"),
            " " + fmt(*m, m->XLtmod * m->MyRdLT, "0.0") + " kNm");
  // The detailed results: torsional-flexural buckling exists for it.
  const DetailedResultGrid grid = detailedResultGrid(*m);
  EXPECT_EQ(grid.at(22, 0).text, " NcrTF");
  EXPECT_NE(grid.at(22, 1).text, "N/A");
  EXPECT_LT(m->NcrTF, 1e20f);
}

}  // namespace
}  // namespace membrix
