// A project file with lateral-torsional buckling length case 5: a k typed
// in the file, which no window sets. It is read, calculated with and
// printed; ticking the check keeps it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/main_buttons.h"
#include "main/project_file.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/temp_dir.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The new project's HEA 300 (S355, 5 m pinned) by its end forces: My =
// 100 kNm at both ends (a uniform moment, psi = 1), no axial force, the
// check on with k = 0.8 typed.
std::string typedKProject(const test::TempDir& dir) {
  auto w = test::startedModel();
  w->loadMode = kLoadModeEndForces;
  w->NEndforce = 0;
  w->MyEndforce[1] = w->MyEndforce[2] = 100;
  w->VzEndforce[1] = w->VzEndforce[2] = 0;
  w->useVipping = 1;
  w->vippingLengthCase = 5;
  w->kLT = 0.8f;
  const std::string path = (dir.path() / "typed-k.mbx").string();
  EXPECT_TRUE(writeProject(*w, path).ok);
  return path;
}

// The segment road (end forces), one segment k L = 0.8 x 5 = 4 m long:
//   C1 at psi = 1 straight between k = 0.5 (1.05) and k = 1 (1.00): 1.02.
//   HEA 300 (EN 10365: Iz 6310e4 mm4, It 85.17e4 mm4, Iw 1200e9 mm6):
//   pi^2 E Iz / (kL)^2 = 9.8696 x 210 000 x 63.1e6 / 4000^2 = 8 174.1 kN,
//   x C1 = 8 337.6 kN; Iw / Iz = 19 017 mm2, (kL)^2 G It / (pi^2 E Iz) =
//   16e6 x 80 769 x 85.17e4 / 1.30782e14 = 8 416 mm2:
//   Mcr = 8 337.6e3 x sqrt(27 433) = 1 381.0 kNm.
//   Class 3 (flange c / tf 8.48 > 10 eps 8.14): Wel fy = 447.14 kNm;
//   lamda_LT = sqrt(447.14 / 1381.0) = 0.5690; 6.3.2.3, h / b < 2: curve b
//   (0.34), lamda_LT,0 0.4, beta 0.75: phi = 0.5 (1 + 0.34 x 0.1690 +
//   0.75 x 0.3238) = 0.65015, chi = 1 / (0.65015 + sqrt(0.42270 -
//   0.24284)) = 0.93088; kc = 1 / sqrt(1.02) = 0.99015, f = 1 - 0.5 x
//   0.00985 (1 - 2 x 0.2310^2) = 0.99560, chi_LT,mod = 0.93500;
//   IR = 100 / (0.935 x 447.14) = 0.239.
// With k = 1.0 (what the tick used to make of case 5): Mcr 938 kNm,
// chi_LT,mod 0.874, IR 0.26.
TEST(TypedLengthFactor, AProjectFileWithItIsReadCalculatedAndPrinted) {
  test::TempDir dir("typed-k");
  const std::string path = typedKProject(dir);
  auto m = test::startedModel();
  ASSERT_EQ(readProject(*m, path).status, ProjectReadStatus::Read);
  EXPECT_EQ(m->vippingLengthCase, 5);
  EXPECT_FLOAT_EQ(m->kLT, 0.8f);

  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->C1, 1.02, 1e-6);
  EXPECT_NEAR(m->Mcr / 1e6, 1381.0, 1.0);  // the section's own Iz, It, Iw: 0.1 %
  EXPECT_NEAR(m->XLtmod, 0.9350, 1e-4);
  EXPECT_EQ(m->bucklingRow3Text[2], "100.0/(0.93*447.1) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "0.24");

  // The stability report's lateral-torsional buckling block: the typed k
  // in words, in place of the picture of a length case; Mb,Rd = 0.935 x
  // 447.14 = 418.1 kNm.
  auto surface = test::a4Page();
  ReportPage p{*m, surface->canvas(), {"24.12.2024", 9, 5}};
  printStabPage(p);
  auto printed = [&](const std::string& text) {
    for (const test::DrawCall& c : surface->of(test::DrawCall::Text))
      if (c.text == text) return true;
    return false;
  };
  EXPECT_TRUE(printed("Lateral torsional buckling length factor, k = 0.8"));
  EXPECT_TRUE(printed("Mb,Rd = 418.1 kNm  (lateral torsional buckling)   C1 = 1.020"));

  // The main window's refresh ticks the box of the opened project: k stays.
  setLateralTorsionalCheck(*m, true);
  EXPECT_FLOAT_EQ(m->kLT, 0.8f);
  EXPECT_EQ(m->bucklingRow3Text[2], "100.0/(0.93*447.1) = ");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
