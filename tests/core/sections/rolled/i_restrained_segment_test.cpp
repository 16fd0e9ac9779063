// The lateral-torsional check of a rolled I between lateral restraints
// under member loads, through the recalculation: each segment by its own
// moment diagram and the load's height (checks/segment_buckling.h), with
// what the window "vipping" and the stability report show of it. Worked by
// hand with gamma M0 = gamma M1 = 1, E = 210 000, G = E / 2.6.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/sections/rolled/rolled_fixture.h"
#include "input/vipping_input.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// IPE 300 in S235 (ipe.txt: h 300, b 150, tw 7.1, tf 10.7, r 15; as the
// program works it out from them, class 1 in bending, Iz 6.0378e6, It
// 2.0119e5 mm4, Iw 1.2593e11 mm6, Wpl,y 628.36e3 mm3; the table's 603.8,
// 20.12 cm4, 125.9e3 cm6, 628.4 cm3), 12 m pinned, one lateral restraint at
// mid-span, a uniform load of 6.66 kN/m as a basic load (no self weight),
// 6.3.2.3 with lamda_LT,0 0.4, beta 0.75, kLT 1.
std::unique_ptr<Model> restrainedBeam(Ui* ui) {
  auto m = test::designModel(ui);
  m->sectionType = section::IPE;
  m->rowIPE = 10;  // IPE 300
  m->steelGrade = 0;  // S235
  m->L = 12;
  test::uniformLoadWithLtb(*m, 6.66f, 1);
  return m;
}

// My,Ed = 6.66 x 12^2 / 8 = 119.88 kNm at the restraint, each segment (6 m)
// from it to 0 at a support: M = 119.88 (1 - xi^2). My,Rd = 628.36e3 x 235
// = 147.664 kNm. Mcr0 of 6 m: pi^2 E Iz / 6000^2 = 347 610 N, Iw / Iz + L^2
// G It / (pi^2 E Iz) = 20 857.7 + 46 746.4 = 67 604.1 mm2, Mcr0 = 347 610 x
// 260.008 = 90.381 kNm. A Ritz solution of the segment between fork ends
// (support/ritz_mcr.h, sixteen terms each of v and phi) gives C1 = 1.3312:
//   load at the shear centre (level 2): Mcr = 1.3312 x 90.381 = 120.32 kNm,
//   lamda_LT = sqrt(147.664 / 120.32) = 1.10784; rolled, h / b = 2: curve
//   b, Phi = 0.5 (1 + 0.34 x 0.70784 + 0.75 x 1.22731) = 1.080575, chi_LT =
//   1 / (1.080575 + sqrt(1.167642 - 0.920484)) = 0.633824; kc = 1 / sqrt
//   1.3312 = 0.866728, f = 1 - 0.5 x 0.133272 (1 - 2 x 0.30784^2) =
//   0.945994, chi_LT,mod = 0.67001; IR = 119.88 / (0.67001 x 147.664) =
//   1.2117 (Mb,Rd 98.9 kNm)
//   load on the top flange (level 1, zg 150): the Ritz solution 111.52 kNm,
//   lamda_LT = sqrt(147.664 / 111.52) = 1.15070, Phi = 1.124157, chi_LT =
//   0.608125, f = 1 - 0.066636 (1 - 2 x 0.35070^2) = 0.949755,
//   chi_LT,mod = 0.64030; IR = 119.88 / (0.64030 x 147.664) = 1.2679
// (Before: straight between its end moments, psi = 0, C1 1.77, Mcr 160.0
// kNm, no load height: 0.990 at either level.)
TEST(IRestrainedSegment, AUniformLoadWhosePeakIsAtTheRestraint) {
  test::RecordingUi ui;
  ui.loadedWindows = {kVippingWindow};
  auto m = restrainedBeam(&ui);
  struct Case {
    int16_t level;
    double Mcr, lamda, XLtmod, IR;
    const char* za;
    const char* ratio;
  };
  for (const Case& c : {Case{2, 120.32, 1.10784, 0.67001, 1.2117, "0", "1.21"},
                        Case{1, 111.52, 1.15070, 0.64030, 1.2679, "150", "1.27"}}) {
    SCOPED_TRACE(c.level);
    m->loadLevel = c.level;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->h, 300);
    ASSERT_NEAR(m->MyRdLT, 147.664, 0.001);
    EXPECT_FLOAT_EQ(m->MyEdLT, 119.88f);
    EXPECT_NEAR(m->C1, 1.3312, 0.002);
    EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.002 * c.Mcr);
    EXPECT_NEAR(m->lamdaLt, c.lamda, 0.001);
    EXPECT_NEAR(m->XLtmod, c.XLtmod, 0.0005);
    EXPECT_NEAR(std::fabs(m->MyEdLT / (m->MyRdLT * m->XLtmod)), c.IR, 0.001);
    EXPECT_EQ(m->bucklingRow3Text[3], c.ratio);
    // The window: the governing segment's C1, its C2 and the load's
    // distance above the centroid.
    EXPECT_NEAR(std::stod(ui.text("vipping", "ic1")), 1.3312, 0.002);
    EXPECT_NEAR(std::stod(ui.text("vipping", "ic2")), 0.13, 0.01);
    EXPECT_EQ(ui.text("vipping", "iza"), c.za);
    // The stability report: Mb,Rd of that segment with C1 and C2 (its
    // texts after the member's pictures are in the pictures' "Arial").
    auto surface = test::a4Page();
    ReportPage p{*m, surface->canvas(), {"24.12.2024", 9, 5}};
    printStabPage(p);
    const std::string factors = "C1/C2 = " + ui.text("vipping", "ic1") + "/" +
                                ui.text("vipping", "ic2");
    bool shown = false;
    for (const test::DrawCall& d : surface->calls)
      shown = shown || (d.kind == test::DrawCall::Text &&
                        d.text.find("Lateral torsional control)   " + factors) != std::string::npos);
    EXPECT_TRUE(shown) << factors;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
