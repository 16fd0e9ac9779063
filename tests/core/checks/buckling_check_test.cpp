// The buckling control of I sections through the whole recalculation: the
// new project's HEA 300 beam-column, worked by hand.
//
// HEA 300 in S355, L = 5 m pinned, NEd = 135 kN, qEd = 13.5 kN/m on the top
// flange (load level 1), My,Ed = 42.1875 kNm at mid-span, Annex B (the
// shipped setting), lateral-torsional buckling on, kLT = 1, gamma M1 = 1.
// Section (as the section-check test): A = 11252.78 mm2, Iy = 182.635e6
// mm4, class 3: Wel,y = 182.635e6 / 145 = 1.25955e6 mm3, Nc,Rd = 3994.74 kN,
// My,Rd = 447.141 kNm; Iz = 63.096e6 mm4 from the dimensions; catalogue
// It = 85.17e4 mm4, Iw = 1200e9 mm6.
//   Ncr,y = pi^2 x 210000 x 182.635e6 / 5000^2 = 15141.3 kN,
//     lamda_y = sqrt(3994.74 / 15141.3) = 0.513644, curve b: chi_y = 0.878122,
//     Nb,y,Rd = 3507.87 kN
//   Ncr,z = pi^2 x 210000 x 63.096e6 / 5000^2 = 5230.95 kN,
//     lamda_z = 0.873884, curve c: chi_z = 0.615959, Nb,z,Rd = 2460.59 kN
//   Mcr (C1 1.12, C2 0.45, zg 145 mm): 1.12 x 5230.95e3 x [sqrt(19018.7
//     + 13150.7 + 65.25^2) - 65.25]
//     = 735.90 kNm; lamda_LT = sqrt(1.25955e6 x 355 / 735.90e6) = 0.779495
//   6.3.2.3, curve b: phi = 0.5 (1 + 0.34 x 0.379495 + 0.75 x 0.607612)
//     = 0.792368, chi_LT = 0.828319; kc = 1 / sqrt(1.12) = 0.944911,
//     f = 1 - 0.5 x 0.055089 x (1 - 2 x 0.000422) = 0.972479,
//     chi_LT,mod = 0.851760
//   row 3: 42.1875 / (0.851760 x 447.141) = 0.110770
//   Table B.3: mid-span governs, alpha_h = 0, distributed: Cmy = 0.95 = CmLT
//   n_y = 135 / 3507.87 = 0.038485, n_z = 135 / 2460.59 = 0.054865
//   kyy = 0.95 (1 + 0.6 x 0.513644 x 0.038485) = 0.961268
//   kzy = max(1 - 0.05 x 0.873884 / 0.7 x 0.054865, 1 - 0.05 / 0.7 x 0.054865)
//       = 0.996575
//   row 1: 0.038485 + 0.961268 x 0.110770 = 0.144965
//   row 2: 0.054865 + 0.996575 x 0.110770 = 0.165255
// Ratios within 1e-4: Iw and It from the dimensions differ from the
// catalogue by 0.02 % and 0.004 %.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/main/result_pane.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class BucklingControl : public ::testing::Test {
 protected:
  void SetUp() override { m = test::startedModel(&ui); }
  void recalculateOk() {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
  }
  test::RecordingUi ui;
  test::ResultPane pane{ui};
  std::unique_ptr<Model> m;
};

TEST_F(BucklingControl, NewProjectRowsMatchAHandCalculation) {
  recalculateOk();
  ASSERT_EQ(m->interactionMethod, 2);
  EXPECT_NEAR(m->NbyRd, 3507.87, 0.05);
  EXPECT_NEAR(m->NbzRd, 2460.59, 0.05);
  EXPECT_NEAR(m->McrCurrent / 1e6, 735.90, 0.2);
  EXPECT_NEAR(m->XLtmod, 0.851760, 5e-5);
  EXPECT_NEAR(m->kyy, 0.961268, 1e-5);
  EXPECT_NEAR(m->kzy, 0.996575, 1e-5);

  // chi_LT prints as 0.852 in row 1: with 0.85 it would read 0.0385 +
  // 0.96 x 42.2 / (0.85 x 447.1) = 0.145, not its 0.14; with 0.852,
  // 0.0385 + 0.1064 = 0.1449. Row 2 reads 0.0549 + 0.1110 = 0.1659 with
  // 0.85 as it stands.
  const ResultRow& r1 = m->bucklingRow1Text;
  EXPECT_EQ(r1[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(r1[2], "135.0/3507.9+0.96*42.2/(0.852*447.1)");
  EXPECT_EQ(r1[3], "0.14");
  EXPECT_EQ(r1[4], " < 1.0 (Ch 6.3.3)");
  const ResultRow& r2 = m->bucklingRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(r2[2], "135.0/2460.6+1.00*42.2/(0.85*447.1)");
  EXPECT_EQ(r2[3], "0.17");
  EXPECT_EQ(r2[4], " < 1.0 (Ch 6.3.3)");
  const ResultRow& r3 = m->bucklingRow3Text;
  EXPECT_EQ(r3[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(r3[2], "42.2/(0.85*447.1) = ");
  EXPECT_EQ(r3[3], "0.11");
  EXPECT_EQ(r3[4], " < 1.0 (Ch 6.3.2)");
  for (double c : {m->bucklingRow1Color, m->bucklingRow2Color, double(m->bucklingRow3Color)})
    EXPECT_EQ(c, kColorGreen);
  EXPECT_NEAR(m->bucklingIRMax, 0.165255, 1e-4);

  // The result pane shows each row whole: formula and numbers. Row 1, 81
  // characters, is too wide for the 76 left of its ratio at the pane's 8
  // points and stays readable: its numbers continue on the next line, 2
  // in, on one of the lines the pane has free.
  const auto texts = pane.texts();
  const test::PaneText* formula = pane.find(texts, "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd)  =");
  const test::PaneText* numbers = pane.find(texts, "135.0/3507.9+0.96*42.2/(0.852*447.1) =");
  ASSERT_NE(formula, nullptr);
  ASSERT_NE(numbers, nullptr);
  EXPECT_NEAR(numbers->y, formula->y + 1, 1e-6);
  EXPECT_NEAR(numbers->x, formula->x + 2, 1e-6);
  EXPECT_NE(pane.find(texts, "IR = My,Ed/(xLT*My,Rd) = 42.2/(0.85*447.1) = "), nullptr);
}

// Both buckling length factors at 0.001 ("no flexural buckling"), the
// moment still there: (6.61) and (6.62) with chi = 1 (Nb,Rd = Nc,Rd =
// 3994.74 kN, n = 0.033795, lamda about 0.0005 and 0.0009). The holds are
// of flexure, not of twist (EN 1993-1-1 6.3.1.4(1)): row 2's axial term
// is the torsional mode over kLT L = 5 m, Nb,T,Rd = 2845.34 kN (below,
// TorsionalBucklingGovernsAboutZ):
//   kyy = 0.95 (1 + 0.6 x 0.000514 x 0.033795) = 0.950010
//   kzy = max(1 - 0.05 x 0.000874 / 0.7 x 0.033795, 0.997586) = 0.999998
//     (the flexural values its table is written with)
//   row 1: 0.033795 + 0.950010 x 0.110770 = 0.139027
//   row 2: 135 / 2845.34 + 0.999998 x 0.110770 = 0.047446 + 0.110770
//     = 0.158216
TEST_F(BucklingControl, NoBucklingStillChecksAxialForceWithBending) {
  m->bucklingLengthFactorY = 0.001f;
  m->bucklingLengthFactorZ = 0.001f;
  recalculateOk();
  EXPECT_EQ(m->bucklingRow1Text[2], "135.0/3994.7+0.95*42.2/(0.85*447.1)");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,T,Rd +kzy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow2Text[2], "135.0/2845.3+1.00*42.2/(0.85*447.1)");
  EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.3)");
  EXPECT_NEAR(m->bucklingRow1Data.IR, 0.139027, 1e-4);
  EXPECT_NEAR(m->bucklingIRMax, 0.158216, 1e-4);
}

// Without the lateral load the member is in pure compression, and both
// NEd / Ncr,y = 0.0089 and NEd / Ncr,z = 0.0258 are at most 0.04: the note
// of 6.3.1.2(4) replaces the flexural rows; no moment, so no row 3.
TEST_F(BucklingControl, SmallCompressionNeedsNoBucklingCheck) {
  m->loadQValue[1] = 0;
  recalculateOk();
  EXPECT_EQ(m->bucklingRow1Text[1],
            "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; "
            "Ned/Ncry<=0.04");
  EXPECT_EQ(m->bucklingRow2Text[1], "");
  EXPECT_EQ(m->bucklingRow3Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
}

// kz = 0.2 (lateral supports at the fifth points) lifts Ncr,z to 130 774 kN,
// but the member still twists over kLT L = 5 m: EN 1993-1-1 6.3.1.4,
//   Ncr,T = (pi^2 E Iw / 5000^2 + G It) / i0^2, i0^2 = (182.635e6
//     + 63.096e6) / 11252.78 = 21837.8 mm2: (99.484e6 + 68.791e6) / 21837.8
//     = 7705.9 kN
//   lamda_T = sqrt(3994.74 / 7705.9) = 0.719999, curve c: chi_T = 0.712272,
//   Nb,T,Rd = 2845.34 kN (flexural about z: lamda 0.174777, chi 1)
//   kzy (n_z = 135 / 3994.74 = 0.033795 with the flexural chi_z = 1):
//     max(1 - 0.05 x 0.174777 / 0.7 x 0.033795, 0.997586) = 0.999578
//   row 2: 135 / 2845.34 + 0.999578 x 0.110770 = 0.158169
TEST_F(BucklingControl, TorsionalBucklingGovernsAboutZ) {
  m->bucklingLengthFactorZ = 0.2f;
  recalculateOk();
  EXPECT_NEAR(m->NbTRd, 2845.34, 0.5);
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,T,Rd +kzy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow2Text[2].substr(0, 9), "135.0/284");
  EXPECT_NEAR(m->bucklingIRMax, 0.158169, 1e-4);
}

// Annex A stops at a critical force: N = 4000 kN gives NEd = 5400 kN, above
// Ncr,z = 5230.95 kN. The run ends with the axial-load text.
TEST_F(BucklingControl, AnnexAStopsAtACriticalForce) {
  m->interactionMethod = 1;
  m->loadNValue[1] = 4000;
  recalculate(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->calcErrorText, kAxialLoadErrorText);
  EXPECT_EQ(ui.text("membrix", "txtError"), kAxialLoadErrorText);
}

// Annex A on the new project (class 3: the elastic forms of Table A.1):
//   Cmy,0 = 1 + 0.03 x 135 / 15141.3 = 1.000267 (zero end moments, load)
//   Mcr,0 (C1 = 1) = 5230.95e3 x sqrt(19018.7 + 13150.7) = 938.22 kNm,
//     lamda0 = sqrt(447.141 / 938.22) = 0.690353
//   lamda0,lim = 0.2 sqrt(1.12) (1 - 135 / 5230.95)^0.25 = 0.210281 (C1 =
//     1 / kc^2 = 1.12 of this run), below lamda0, so with
//   eps_y = 42.1875e6 / 135e3 x 11252.78 / 1.25955e6 = 2.791855,
//   aLT = 1 - 85.17e4 / 182.635e6 = 0.995337:
//     Cmy = 1.000267 - 0.000267 x 1.663131 / 2.663131 = 1.000100
//     CmLT = 1.000100^2 x 0.995337 / sqrt(0.974192 x (1 - 135 / 7705.9))
//          = 1.017590
//   mu_y = (1 - 0.008916) / (1 - 0.878122 x 0.008916) = 0.998905
//   mu_z = (1 - 0.025808) / (1 - 0.615959 x 0.025808) = 0.989929
//   kyy = 1.000100 x 1.017590 x 0.998905 / 0.991084 = 1.025723
//   kzy = 1.000100 x 1.017590 x 0.989929 / 0.991084 = 1.016506
//   row 2: 0.054865 + 1.016506 x 0.110770 = 0.167463 governs
TEST_F(BucklingControl, AnnexAOnTheNewProject) {
  m->interactionMethod = 1;
  recalculateOk();
  EXPECT_NEAR(m->lamda0, 0.690353, 1e-4);
  EXPECT_NEAR(m->CmLt, 1.017590, 1e-4);
  EXPECT_NEAR(m->kyy, 1.025723, 1e-4);
  EXPECT_NEAR(m->kzy, 1.016506, 1e-4);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow2Text[2], "135.0/2460.6+1.02*42.2/(0.85*447.1)");
  EXPECT_NEAR(m->bucklingIRMax, 0.167463, 1e-4);
}

// The rows as the table below gives them: the four elements and the colour
// code; "" for a row left empty.
struct BucklingRow {
  const char* formula;
  const char* numbers;
  const char* ratio;
  const char* comment;
  int16_t colour;
};

struct BucklingCase {
  const char* name;
  void (*change)(Model&);  // applied to the new project
  std::array<BucklingRow, 3> rows;
  double IRMax;
};

std::ostream& operator<<(std::ostream& os, const BucklingCase& c) { return os << c.name; }

class BucklingRows : public BucklingControl,
                     public ::testing::WithParamInterface<BucklingCase> {};

TEST_P(BucklingRows, TextsRatiosAndColours) {
  const BucklingCase& c = GetParam();
  c.change(*m);
  recalculateOk();
  const std::array<const ResultRow*, 3> rows = {&m->bucklingRow1Text, &m->bucklingRow2Text,
                                                &m->bucklingRow3Text};
  const std::array<double, 3> colours = {m->bucklingRow1Color, m->bucklingRow2Color,
                                         double(m->bucklingRow3Color)};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("row " + std::to_string(k + 1));
    const BucklingRow& e = c.rows[k];
    EXPECT_EQ((*rows[k])[1], e.formula);
    EXPECT_EQ((*rows[k])[2], e.numbers);
    EXPECT_EQ((*rows[k])[3], e.ratio);
    EXPECT_EQ((*rows[k])[4], e.comment);
    if (*e.formula) {
      EXPECT_EQ(colours[k], e.colour);
    }
  }
  EXPECT_NEAR(m->bucklingIRMax, c.IRMax, 1e-4);
}

// A lateral load in y, 2 kN/m permanent: qy,Ed = 1.35 x 2 = 2.7 kN/m,
// Mz,Ed = 2.7 x 5^2 / 8 = 8.4375 kNm at mid-span. Class 3 about z:
// Mz,Rd = Wel,z fy = 63.096e6 / 150 x 355 / 1e6 = 149.327 kNm, so
// Mz,Ed / Mz,Rd = 0.056503. Table B.3: mid-span governs, alpha_h = 0,
// distributed: Cmz = 0.95.
void addLoadInY(Model& m) {
  m.loadQValue[2] = 2;
  m.loadQDirection[2] = kDirectionY;
  m.loadQCategory[2] = kCategoryG;
}

constexpr BucklingRow kNoRow{"", "", "", "", 0};
// Row 3 of the new project (header): 42.1875 / (0.851760 x 447.141).
constexpr BucklingRow kNewProjectRow3{"IR = My,Ed/(xLT*My,Rd) = ", "42.2/(0.85*447.1) = ", "0.11",
                                      " < 1.0 (Ch 6.3.2)", kColorGreen};

INSTANTIATE_TEST_SUITE_P(
    BucklingControl, BucklingRows,
    ::testing::Values(
        // (6.61) and (6.62) with both moments, class 3 (Table B.1):
        //   kzz = min(0.95 (1 + 0.6 x 0.873884 x 0.054865), 0.95 (1 + 0.6 x
        //     0.054865)) = 0.977329, kyz = kzz
        //   row 1: 0.038485 + 0.961268 x 0.110770 + 0.977329 x 0.056503
        //     = 0.200187
        //   row 2: 0.054865 + 0.996575 x 0.110770 + 0.977329 x 0.056503
        //     = 0.220478
        BucklingCase{"CompressionWithBothMoments", addLoadInY,
                     {BucklingRow{"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) +kyz*Mz,Ed/Mz,Rd ",
                                  "135.0/3507.9+0.96*42.2/(0.85*447.1)+0.98*8.4/149.3", "0.20",
                                  " < 1.0 (Ch 6.3.3)", kColorGreen},
                      BucklingRow{"IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) +kzz*Mz,Ed/Mz,Rd ",
                                  "135.0/2460.6+1.00*42.2/(0.85*447.1)+0.98*8.4/149.3", "0.22",
                                  " < 1.0 (Ch 6.3.3)", kColorGreen},
                      kNewProjectRow3},
                     0.220478},
        // Without the axial load: n = 0, so kyy = Cmy = 0.95, kzy = 1.0,
        // kzz = kyz = Cmz = 0.95:
        //   row 1: 0.95 x 0.110770 + 0.95 x 0.056503 = 0.158910
        //   row 2: 1.0 x 0.110770 + 0.95 x 0.056503 = 0.164448
        BucklingCase{"BiaxialBendingWithoutAxialForce",
                     [](Model& mm) {
                       addLoadInY(mm);
                       mm.loadNValue[1] = 0;
                     },
                     {BucklingRow{"IR = kyy*My,Ed/(xLT*My,Rd)  + kyz*Mz,Ed/Mz,Rd ",
                                  "0.95*42.2/(0.85*447.1)+0.95*8.4/149.3", "0.16",
                                  " < 1.0 (Ch 6.3.1)", kColorGreen},
                      BucklingRow{"IR = kzy*My,Ed/(xLT*My,Rd)  + kzz*Mz,Ed/Mz,Rd ",
                                  "1.00*42.2/(0.85*447.1)+0.95*8.4/149.3", "0.16",
                                  " < 1.0 (Ch 6.3.1)", kColorGreen},
                      kNewProjectRow3},
                     0.164448},
        // A member in tension has no flexural rows; row 3 carries the
        // bending. Its modulus is that of the class in bending, 3 (the
        // flange, c / tf = 8.48 > 10 epsilon = 8.14), Wy = Wel,y = 1.25955e6
        // mm3, the Wy of its My,Rd = 447.141 kNm. Under tension with
        // bending the compression flange is still compressed in the plastic
        // distribution, so the points are class 3 as well:
        //   lamda_LT = sqrt(1.25955e6 x 355 / 735.898e6) = 0.779495
        //   phi = 0.5 (1 + 0.34 x 0.379495 + 0.75 x 0.607612) = 0.792369,
        //   chi_LT = 1 / (0.792369 + sqrt(0.627848 - 0.455709)) = 0.828318,
        //   f = 1 - 0.5 x 0.055089 (1 - 2 x 0.020505^2) = 0.972479,
        //   chi_LT,mod = 0.851760 (as kNewProjectRow3)
        //   row 3: 42.1875 / (0.851760 x 447.141) = 0.110770
        //   (with Wpl,y = 1.38327e6 mm3, of class 1 points where the
        //   elastic stress leaves the flange's inner face in tension,
        //   chi_LT,mod 0.830668 gave 0.113583)
        BucklingCase{"TensionLeavesOnlyLateralTorsionalBuckling",
                     [](Model& mm) { mm.loadNValue[1] = -100; },
                     {kNoRow, kNoRow, kNewProjectRow3},
                     0.110770},
        // One lateral restraint at mid-span: two segments of kLT L / 2 =
        // 2.5 m, each with end moments 0 and 42.1875 kNm, psi = 0, C1 =
        // 1.77 (k = 1):
        //   Mcr = 1.77 pi^2 x 210000 x 63.096e6 / 2500^2 x sqrt(1200e9 /
        //     63.096e6 + 2500^2 x 80769 x 85.17e4 / (pi^2 x 210000 x
        //     63.096e6)) = 1.77 x 20.9238e6 x sqrt(19018.6 + 3287.7)
        //     = 5531.3 kNm
        //   lamda_LT = sqrt(1.25955e6 x 355 / 5531.3e6) = 0.284320: chi_LT
        //     = 1 (6.3.2.3, bounded by 1), f = 1 - 0.5 (1 - 1 / sqrt(1.77))
        //     (1 - 2 x 0.515680^2) = 0.941867, chi_LT,mod = 1 / f, bounded by 1
        //   row 3: 42.1875 / (1 x 447.141) = 0.094349; the two segments tie,
        //     the later (g = 1) governs: "1L/2 -  L"
        //   row 1: 0.038485 + 0.961268 x 0.094349 = 0.129180
        //   row 2: 0.054865 + 0.996575 x 0.094349 = 0.148891
        BucklingCase{"LateralRestraintNamesTheGoverningSegment",
                     [](Model& mm) { mm.lateralRestraints = 1; },
                     {BucklingRow{"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ",
                                  "135.0/3507.9+0.96*42.2/(1.00*447.1)", "0.13",
                                  " < 1.0 (Ch 6.3.3)", kColorGreen},
                      BucklingRow{"IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ",
                                  "135.0/2460.6+1.00*42.2/(1.00*447.1)", "0.15",
                                  " < 1.0 (Ch 6.3.3)", kColorGreen},
                      BucklingRow{"IR = My,Ed/(xLT*My,Rd) = ", "42.2/(1.00*447.1) = ", "0.09",
                                  " < 1.0 (1L/2 -  L;  (Ch 6.3.2))", kColorGreen}},
                     0.148891}),
    [](const ::testing::TestParamInfo<BucklingCase>& info) { return info.param.name; });

// N = 500 kN permanent (NEd = 675 kN) on a 60 m member, Annex B: far
// beyond the buckling resistance about z,
//   Ncr,z = pi^2 x 210000 x 63.096e6 / 60000^2 = 36.326 kN, lamda_z =
//   sqrt(3994.74 / 36.326) = 10.4866, curve c: Phi = 0.5 (1 + 0.49 x
//   10.2866 + 109.969) = 58.0047, chi_z = 1 / (58.0047 + sqrt(58.0047^2 -
//   109.969)) = 0.0086916, Nb,z,Rd = 34.721 kN, n_z = 675 / 34.721 = 19.4409
// Table B.2 gives kzy = max(1 - 0.05 x 10.4866 / 0.7 x 19.4409, 1 - 0.05 /
// 0.7 x 19.4409) = -0.3886: the moment would lower row 2 below 0. The
// factor is taken as 0, so row 2 is the axial term alone, 19.44, red; row
// 1 is at least n_y = 675 / 99.691 = 6.77 and red too.
TEST_F(BucklingControl, BeyondTheBucklingResistanceTheInteractionIsNoPass) {
  m->loadNValue[1] = 500;
  m->L = 60;
  recalculateOk();
  ASSERT_EQ(m->interactionMethod, 2);
  EXPECT_NEAR(m->NbzRd, 34.721, 0.005);
  EXPECT_EQ(m->kzy, 0);
  const ResultRow& r2 = m->bucklingRow2Text;
  EXPECT_EQ(r2[1], "IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ");
  // Nb,z,Rd prints as 34.72: 675 / 34.7 would read 19.45.
  EXPECT_EQ(r2[2].substr(0, 17), "675.0/34.72+0.00*");
  EXPECT_EQ(r2[3], "19.44");
  EXPECT_EQ(r2[4], " > 1.0 (Ch 6.3.3)");
  EXPECT_EQ(m->bucklingRow2Color, kColorRed);
  EXPECT_GE(std::stod(m->bucklingRow1Text[3]), 6.77);
  EXPECT_EQ(m->bucklingRow1Color, kColorRed);
  EXPECT_GE(m->bucklingIRMax, 19.44);
}

// Annex A as the axial force falls to 0 (EN 1993-1-1 Table A.1): IPE 400 in
// S355 (A 8446, Iy 23130e4, Iz 1318e4, It 51.08e4, Iw 490e9, Wpl,y 1307e3,
// Wpl,z 229e3; Wel,y = Iy / 200 = 1156.5e3, Wel,z = Iz / 90 = 146.44e3),
// L = 6 m pinned, end forces My = 260 / 0 kNm, Mz = 12 / 12 kNm, lateral-
// torsional buckling on, kLT 1, 6.3.2.3 (lamda_LT,0 0.4, beta 0.75), gamma
// M0 = gamma M1 = 1. In compression the web (d / tw = 331 / 8.6 = 38.49 >
// 42 eps = 34.17) is class 4: lamda_p = 38.49 / (28.4 x 0.81362 x 2) =
// 0.83284, rho = 0.88354, Aeff = 8446 - 0.11646 x 331 x 8.6 = 8114.5 mm2,
// which the slendernesses take (6.50).
//   Mcr (psi = 0: C1 = 1.77): 1.77 pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It /
//   (pi^2 E Iz)) = 406.38 kNm, lamda_LT = sqrt(1307e3 x 355 / 406.38e6) =
//   1.06853, curve c: Phi = 1.09195, chi_LT = 0.59822; kc = 1 / sqrt(1.77)
//   = 0.75165, f = 0.89373, chi_LT,mod = 0.66935
//   Mcr,0 (C1 = 1) = 229.59 kNm, lamda_0 = sqrt(463.985 / 229.59) =
//   1.42159 > lamda_0,lim = 0.2 sqrt(1.77) = 0.26608
//   Ncr,y = 13316.6, Ncr,z = 758.81 kN; lamda_y = 0.46510, lamda_z =
//   1.94840; chi_y = 0.93477 (curve a), Nb,y,Rd = 2692.7 kN
//   aLT = 1 - It / Iy = 0.99779; wy = 1307 / 1156.5 = 1.13013, wz = 1.5
//   Cmy,0 = 0.79 (psi = 0) + 0.36 x (-0.33) NEd / Ncr,y, Cmz,0 = 1 (psi = 1)
// EN's Cmy = Cmy,0 + (1 - Cmy,0) sqrt(eps_y) aLT / (1 + sqrt(eps_y) aLT),
// eps_y = My A / (NEd Wel,y): at NEd = 1 kN eps_y = 260e6 x 8446 / (1000 x
// 1156.5e3) = 1898.8, the share 0.97753: Cmy = 0.99528. As NEd falls to 0,
// eps_y grows without bound and Cmy tends to 1 (CmLT = max(1, Cmy^2 aLT) =
// 1); npl = 0 and mu_y = 1:
//   bLT = 0.5 aLT lamda_0^2 (260 / (0.66935 x 463.985)) (12 / 81.295) =
//   0.12459, Cyy = 1 - 0.13013 x 0.12459 = 0.98379, kyy = 1 / Cyy = 1.01648
//   cLT = 10 aLT lamda_0^2 / (5 + lamda_z^4) x 0.83717 = 0.86965, Cyz = 1 -
//   0.5 x 0.86965 = 0.56518 (floor 0.44205), kyz = 0.6 sqrt(1.5 / 1.13013)
//   / 0.56518 = 1.22306
//   (6.61): 1.01648 x 260 / (0.66935 x 463.985) + 1.22306 x 12 / 81.295 =
//   0.850967 + 0.180536 = 1.03150
// At NEd = 1 kN, EN's own value: Cmy 0.99528, Cyy 0.98352, Cyz 0.56228,
// kyy 1.01202, kyz 1.23137: (6.61) = 1 / 2692.7 + 1.01202 x 0.83717 +
// 1.23137 x 0.14761 = 1.02938. A tension takes the factors of NEd = 0.
// (With eps_y = 0 at NEd = 0: Cmy = Cmy,0 = 0.79, 0.90; in tension no
// interaction at all, only the row of bending alone, 0.84.)
TEST(AnnexAWithoutAxialForce, CmyTakesTheLimitOfItsFormula) {
  auto m = test::startedModel();
  m->E = 210000;
  m->gammaM0 = 1.0;
  m->gammaM1 = 1.0f;
  m->eta = 1.2f;
  m->IRLimit = 1.0f;
  m->sectionType = section::IPE;
  m->rowIPE = 13;  // IPE 400
  m->steelGrade = 5;  // S355
  m->interactionMethod = 1;
  m->useVipping = 1;
  m->kLT = 1;
  m->lateralRestraints = 0;
  m->vippingCurveCase = 3;
  m->lamdaLT0Rolled = 0.4f;
  m->betaRolled = 0.75;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->loadMode = kLoadModeEndForces;
  m->L = 6;
  m->MyEndforce[1] = 260, m->MyEndforce[2] = 0;
  m->VzEndforce[1] = m->VzEndforce[2] = 260.0f / 6;
  m->MzEndforce[1] = m->MzEndforce[2] = 12;
  m->VyEndforce[1] = m->VyEndforce[2] = 0;
  struct Case {
    float N;
    double Cmy, ratio;
  };
  for (const Case& c : {Case{0, 1.0, 1.03150}, Case{1, 0.99528, 1.02938},
                        Case{-1, 1.0, 1.03150}}) {
    SCOPED_TRACE(c.N);
    m->NEndforce = c.N;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    // The section's Wpl,y from its dimensions, 1307.15 cm3, lifts lamda_LT
    // by 0.006 %.
    EXPECT_NEAR(m->XLtmod, 0.66935, 1e-4);
    EXPECT_NEAR(m->Cmy, c.Cmy, 1e-5);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 1e-4);
    EXPECT_EQ(m->bucklingRow1Text[3], "1.03");
    // eps_y has no value without an axial force.
    EXPECT_EQ(m->computed.has(StabilityValue::epsilony), c.N > 0);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
