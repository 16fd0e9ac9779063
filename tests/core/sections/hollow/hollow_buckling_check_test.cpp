// The member check of hollow sections through the whole recalculation,
// worked by hand: E = 210 000 MPa, gamma M0 = gamma M1 = 1.0, member
// pinned at both ends, the loads as design values ("Basic loads").
//
// SHS 100x100x5 in S355 (A 1870 mm2, I 2.79e6 mm4, Nc,Rd = 663.85 kN,
// Mpl,Rd = 23.572 kNm), L = 3 m, curve a (hot finished, fy <= 440):
//   Ncr = pi^2 x 210000 x 2.79e6 / 3000^2 = 642.511 kN
//   lamda = sqrt(663.85 / 642.511) = 1.016470
//   phi = 0.5 (1 + 0.21 x 0.816470 + 1.033212) = 1.102335
//   chi = 1 / (1.102335 + sqrt(1.215143 - 1.033212)) = 0.654078
//   Nb,Rd = 0.654078 x 663.85 = 434.210 kN
#include <gtest/gtest.h>

#include <string>

#include "core/sections/hollow/hollow_member_fixture.h"
#include "graphics/diagram_panes.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "sections/hollow/hollow_design.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using HollowBuckling = test::HollowMember;

void expectRow(const ResultRow& row, const char* formula, const char* numbers,
               const char* ratio, const char* comment) {
  EXPECT_EQ(row[1], formula);
  EXPECT_EQ(row[2], numbers);
  EXPECT_EQ(row[3], ratio);
  EXPECT_EQ(row[4], comment);
}

void expectEmpty(const ResultRow& row) {
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(row[e], "") << "element " << e;
}

// The column: 300 / 434.210 = 0.690910 about both axes; the section row
// 300 / 663.85 = 0.451909 at point 5.
TEST_F(HollowBuckling, SquareColumn) {
  shs100x5(3);
  axial(300);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingCurveY, "a");
  EXPECT_NEAR(m->Ncry, 642.511, 1e-3);
  EXPECT_NEAR(m->lamday, 1.016470, 1e-6);
  EXPECT_NEAR(m->NbyRd, 434.210, 1e-3);
  EXPECT_NEAR(m->NbzRd, 434.210, 1e-3);
  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd ", "300.0/434.2", "0.69",
            " < 1.0 (Ch 6.3.1)");
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,z,Rd ", "300.0/434.2", "0.69",
            " < 1.0 (Ch 6.3.1)");
  expectEmpty(m->bucklingRow3Text);
  EXPECT_NEAR(m->bucklingIRMax, 0.690910, 1e-5);
  expectRow(m->sectionRow1Text, "IR = NEd/NRd = ", "300.0/663.9 = ", "0.45",
            " < 1.0 (0.50L; Ch 6.2.4)");
  // The main window shows the rows.
  const auto texts = pane.texts();
  EXPECT_NE(pane.find(texts, "IR = NEd/Nb,y,Rd  = 300.0/434.2 ="), nullptr);
  EXPECT_NE(pane.find(texts, "IR = NEd/NRd = 300.0/663.9 = "), nullptr);
}

// The RHS beam-column of the Designers' Guide to EN 1993-1-1, Example 6.9:
// RHS 200x100x16 hot finished in S355 (A 8300 mm2, Iy 3678, Iz 1147 cm4,
// Wpl,y 491 cm3), a floor beam of 7.2 m with two point loads of 58 kN at
// its third points and an axial force of 90 kN, held laterally at the
// loads (Lcr,z = 2.4 m, factor 1/3). Class 1 (d / t = 8.5, c / t = 2.25).
//   Nc,Rd = 2946.5 kN, Mpl,y,Rd = 174.305 kNm, My,Ed = 58 x 2.4 = 139.2 kNm
//   Ncr,y = pi^2 x 210000 x 36.78e6 / 7200^2 = 1470.503 kN,
//     lamda_y = 1.415534, chi_y = 0.410395, Nb,y,Rd = 1209.230 kN
//   Ncr,z = pi^2 x 210000 x 11.47e6 / 2400^2 = 4127.24 kN,
//     lamda_z = 0.844935, chi_z = 0.769040, Nb,z,Rd = 2265.977 kN
//   section: n = 0.030545, aw = 0.5: MN,y,Rd = Mpl,y,Rd (the cap),
//     139.2 / 174.305 = 0.798600
// The moment is constant between the loads; the member analysis reads that
// plateau as the shape of a distributed load (Table B.3: Cmy = 0.95; a
// single concentrated load would take 0.90 and give 0.84 in (6.61)).
// The guide takes the RHS, held at the loads, as not buckling laterally
// (chi_LT = 1, the factors of a member not susceptible to torsional
// deformations): the user says so by switching the lateral-torsional check
// off.
// Annex B: n_y = 90 / 1209.230 = 0.074428, n_z = 90 / 2265.977 = 0.039718
//   kyy = min(0.95 (1 + 1.215534 x 0.074428), 0.95 (1 + 0.8 x 0.074428))
//       = 1.006565; kzy = 0.6 kyy = 0.603939
//   (6.61): 0.074428 + 1.006565 x 0.798600 = 0.878270
//   (6.62): 0.039718 + 0.603939 x 0.798600 = 0.522024
TEST_F(HollowBuckling, RhsBeamColumnAnnexB) {
  test::RecordingSurface momentPane{200, 200};
  ui.surfaces["membrix.PicMy"] = &momentPane;
  rhs200x100x16(7.2f);
  m->useVipping = 0;
  m->bucklingLengthFactorZ = 1.0f / 3;
  m->interactionMethod = 2;
  axial(90);
  pointLoad(1, 58, 2.4f, kDirectionZ);
  pointLoad(2, 58, 4.8f, kDirectionZ);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionClassMy, 1);
  EXPECT_NEAR(m->NbyRd, 1209.230, 2e-3);
  EXPECT_NEAR(m->NbzRd, 2265.977, 2e-3);
  EXPECT_NEAR(m->Cmy, 0.95, 1e-9);
  EXPECT_NEAR(m->kyy, 1.006565, 1e-6);
  EXPECT_NEAR(m->kzy, 0.603939, 1e-6);
  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ",
            "90.0/1209.2+1.01*139.2/(1.00*174.3)", "0.88", " < 1.0 (Ch 6.3.3)");
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,z,Rd  + kzy*My,Ed/(xLT*My,Rd) ",
            "90.0/2266.0+0.60*139.2/(1.00*174.3)", "0.52", " < 1.0 (Ch 6.3.3)");
  EXPECT_EQ(m->bucklingRow1Color, kColorGreen);
  EXPECT_NEAR(m->bucklingIRMax, 0.878270, 1e-5);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "139.2/174.3 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.798600, 1e-5);
  EXPECT_NEAR(m->sectionIRMax, 0.798600, 1e-5);

  // The detailed result grid lists the same values.
  const DetailedResultGrid grid = detailedResultGrid(*m);
  bool ncry = false, kyy = false;
  for (const auto& row : grid.cells) {
    if (row[0].text == " Ncr,y") ncry = row[1].text == "1470.503";
    if (row[0].text == " kyy") kyy = row[1].text == "1.007";
  }
  EXPECT_TRUE(ncry);
  EXPECT_TRUE(kyy);

  // The moment pane is shown, and drawn as the main window draws it after
  // the run (which draws none), with the largest moment written on it.
  const auto shown = ui.last(kMainWindow, "PicMy", Prop::Visible);
  EXPECT_TRUE(shown && shown->number != 0);
  drawMainDiagramPane(*m, "PicMy");
  EXPECT_FALSE(momentPane.of(test::DrawCall::Line).empty());
  bool peak = false;
  for (const test::DrawCall& c : momentPane.of(test::DrawCall::Text))
    peak = peak || c.text.find("139.2") != std::string::npos;
  EXPECT_TRUE(peak);
}

// The same member by Annex A (Method 1), its lateral-torsional check off
// as above. Not susceptible to torsional deformations: lamda0 = 0, so
// Cmy = Cmy,0 = 1 + 0.03 x 90 / 1470.503 = 1.001836 (zero end moments, the
// distributed-load shape) and CmLT = 1;
//   mu_y = (1 - 0.061203) / (1 - 0.410395 x 0.061203) = 0.962984
//   mu_z = (1 - 0.021806) / (1 - 0.769040 x 0.021806) = 0.994878
//   wy = 491000 / 367800 = 1.334965, wz = 290000 / 229400 = 1.264167,
//   npl = 0.030545, lamda_max = 1.415534
//   Cyy = 1 + 0.334965 [(2 - 1.6 / wy Cmy^2 lamda_max
//         - 1.6 / wy Cmy^2 lamda_max^2) npl] = 0.978379
//   Czy = 1 + 0.334965 [(2 - 14 Cmy^2 lamda_max^2 / wy^5) npl] = 0.952519
//   kyy = Cmy mu_y / (1 - 0.061203) / Cyy = 1.050358
//   kzy = Cmy mu_z / (1 - 0.061203) / Czy x 0.6 sqrt(wy / wz) = 0.687235
//   (6.61): 0.074428 + 1.050358 x 0.798600 = 0.913243
//   (6.62): 0.039718 + 0.687235 x 0.798600 = 0.588544
TEST_F(HollowBuckling, RhsBeamColumnAnnexA) {
  rhs200x100x16(7.2f);
  m->useVipping = 0;
  m->bucklingLengthFactorZ = 1.0f / 3;
  m->interactionMethod = 1;
  axial(90);
  pointLoad(1, 58, 2.4f, kDirectionZ);
  pointLoad(2, 58, 4.8f, kDirectionZ);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->Cmy, 1.001836, 1e-6);
  EXPECT_NEAR(m->kyy, 1.050358, 1e-5);
  EXPECT_NEAR(m->kzy, 0.687235, 1e-5);
  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ",
            "90.0/1209.2+1.05*139.2/(1.00*174.3)", "0.91", " < 1.0 (Ch 6.3.3)");
  EXPECT_NEAR(m->bucklingIRMax, 0.913243, 1e-5);
  EXPECT_EQ(m->bucklingRow2Text[3], "0.59");
}

// Both axes held (factor 0.001), no moment: "No Buckling" alone.
TEST_F(HollowBuckling, BothAxesHeldWithoutMoment) {
  shs100x5(3);
  axial(300);
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingRow1Text[1], "No Buckling");
  for (int e = 2; e <= 4; ++e) EXPECT_EQ(m->bucklingRow1Text[e], "");
  expectEmpty(m->bucklingRow2Text);
  EXPECT_EQ(m->bucklingIRMax, 0);
}

// Both axes held with a moment (5 kN at mid-span: My = 3.75 kNm): (6.61)
// and (6.62) with chi = 1 (Nb,Rd = Nc,Rd = 663.85 kN, lamda about 0.001),
// Annex B, Cmy = 0.90 (point load):
//   kyy = 0.9 (1 + (0.001016 - 0.2) x 0.451909) = 0.819070, kzy = 0.491442
//   (6.61): 0.451909 + 0.819070 x 3.75 / 23.572 = 0.582213
//   (6.62): 0.451909 + 0.491442 x 0.159087 = 0.530091
TEST_F(HollowBuckling, BothAxesHeldWithMomentCheckTheInteraction) {
  shs100x5(3);
  axial(300);
  pointLoad(1, 5, 1.5f, kDirectionZ);
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  m->interactionMethod = 2;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd  + kyy*My,Ed/(xLT*My,Rd) ",
            "300.0/663.9+0.82*3.8/(1.00*23.6)", "0.58", " < 1.0 (Ch 6.3.3)");
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,z,Rd  + kzy*My,Ed/(xLT*My,Rd) ",
            "300.0/663.9+0.49*3.8/(1.00*23.6)", "0.53", " < 1.0 (Ch 6.3.3)");
  EXPECT_NEAR(m->bucklingIRMax, 0.582213, 1e-5);
}

// No buckling rows for tension with bending or for NEd = 0 with one
// moment; bucklingIRMax 0.
TEST_F(HollowBuckling, NoRowsWithoutCompression) {
  for (float N : {-50.0f, 0.0f}) {
    SCOPED_TRACE(N);
    shs100x5(3);
    axial(N);
    pointLoad(1, 5, 1.5f, kDirectionZ);
    m->bucklingIRMax = 7;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    expectEmpty(m->bucklingRow1Text);
    expectEmpty(m->bucklingRow2Text);
    expectEmpty(m->bucklingRow3Text);
    EXPECT_EQ(m->bucklingIRMax, 0);
  }
}

// NEd = 0 with both moments (5 kN in z and 4 kN in y at mid-span:
// My = 3.75, Mz = 3.0 kNm), Annex B with n = 0: kyy = Cmy = 0.90,
// kzz = Cmz = 0.90, kzy = kyz = 0.54;
//   row 1: (0.90 x 3.75 + 0.54 x 3.0) / 23.572 = 0.211904
//   row 2: (0.54 x 3.75 + 0.90 x 3.0) / 23.572 = 0.200450
// A tension (here 50 and 0.1 kN) takes the same rows, with the factors of
// NEd = 0: they no longer vanish under the least tension (the section row
// alone, (6.41) with alpha = beta = 1.66 at n = 0: (3.75 / 23.572)^1.66 +
// (3.0 / 23.572)^1.66 = 0.0476 + 0.0325 = 0.080, would then govern).
TEST_F(HollowBuckling, BiaxialBendingWithoutCompression) {
  for (const float N : {0.0f, -0.1f, -50.0f}) {
    SCOPED_TRACE(N);
    shs100x5(3);
    axial(N);
    pointLoad(1, 5, 1.5f, kDirectionZ);
    pointLoad(2, 4, 1.5f, kDirectionY);
    m->interactionMethod = 2;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    expectRow(m->bucklingRow1Text, "IR = kyy*My,Ed/(xLT*My,Rd)  + kyz*Mz,Ed/Mz,Rd ",
              "0.90*3.8/(1.00*23.6)+0.54*3.0/23.6", "0.21", " < 1.0 (Ch 6.3.3)");
    expectRow(m->bucklingRow2Text, "IR = kzy*My,Ed/(xLT*My,Rd)  + kzz*Mz,Ed/Mz,Rd ",
              "0.54*3.8/(1.00*23.6)+0.90*3.0/23.6", "0.20", " < 1.0 (Ch 6.3.3)");
    EXPECT_NEAR(m->bucklingIRMax, 0.211904, 1e-5);
  }
}

// A stocky column (L = 0.5 m: lamda = 1.016470 / 6 = 0.169412 <= 0.2):
// EN 1993-1-1 6.3.1.2(4), the long note and no ratio. A factor of exactly
// 0.002 gives that axis no row.
TEST_F(HollowBuckling, PureCompressionCases) {
  shs100x5(0.5f);
  axial(300);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingRow1Text[1],
            "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; "
            "Ned/Ncry<=0.04");
  expectEmpty(m->bucklingRow2Text);
  EXPECT_EQ(m->bucklingIRMax, 0);

  shs100x5(3);
  m->bucklingLengthFactorY = 0.002f;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  expectEmpty(m->bucklingRow1Text);
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd ");
}

// Annex A with NEd above Ncr,z (L = 4 m: Ncr = 642.511 x 9 / 16 = 361.41
// kN < 400 kN) and a moment: the recalculation stops with its text. The
// member check alone, on the member of a run that finished (NEd 300 kN),
// ends there too (calcError) and writes nothing of what it found before
// it stopped (its rows, Cm,0 of the new force): it writes its results
// once, when it has finished. What the user then sees is the text and no
// buckling row at all: neither those of the run before nor any of the
// force at Ncr.
TEST_F(HollowBuckling, AnnexAStopsAboveTheCriticalForce) {
  shs100x5(4);
  axial(300);
  pointLoad(1, 5, 2, kDirectionZ);
  m->interactionMethod = 1;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  const CheckRow row1 = m->bucklingRow1Data, row2 = m->bucklingRow2Data;
  const double Cmy0 = m->Cmy0, irMax = m->bucklingIRMax;
  ASSERT_FALSE(row1.formula.empty());
  ASSERT_FALSE(row2.formula.empty());
  ASSERT_GT(irMax, 0);
  m->NEd = 400;
  checkBucklingHollow(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->bucklingRow1Data, row1);
  EXPECT_EQ(m->bucklingRow2Data, row2);
  EXPECT_EQ(m->bucklingIRMax, irMax);
  EXPECT_EQ(m->Cmy0, Cmy0);

  axial(400);
  recalculate(*m);
  EXPECT_EQ(m->calcError, kTrue);
  EXPECT_EQ(m->calcErrorText, kAxialLoadErrorText);
  for (const ResultRow* row : {&m->bucklingRow1Text, &m->bucklingRow2Text, &m->bucklingRow3Text})
    expectEmpty(*row);
  for (const CheckRow* row : {&m->bucklingRow1Data, &m->bucklingRow2Data, &m->bucklingRow3Data})
    EXPECT_EQ(*row, CheckRow{});
  EXPECT_EQ(m->bucklingIRMax, 0);
}

// SHS 300x300x8 hot finished in S355 from the shipped table (corners 12
// outside, 8 inside: A = 300^2 - 0.858407 x 144 - (284^2 - 0.858407 x 64)
// = 9275.33 mm2, I = 1.312810e8 mm4), L = 2 m, N 3200 kN, curve a.
// The flat of a wall between the outer corner radii: c = 300 - 3 x 8 =
// 276, c / t = 34.5 > 42 epsilon = 34.17: class 4 (c = h - 4 t = 268 would
// give 33.5, class 3, and 3200 / 3292.74 = 0.972).
//   lambda_p = 34.5 / (28.4 x 0.813616 x 2) = 0.746536, rho = (0.746536 -
//   0.22) / 0.746536^2 = 0.944771; Aeff = A - 4 x 276 x 8 x 0.055229 =
//   A - 487.79 = 8787.54 mm2, Nc,Rd = 3119.58 kN: 3200 / 3119.58 = 1.025780
//   Ncr = pi^2 x 210000 x 1.312810e8 / 2000^2 = 68 023.8 kN, lamda =
//   sqrt(3119.58 / 68 023.8) = 0.214150, phi = 0.5 (1 + 0.21 x 0.014150 +
//   0.045860) = 0.524416, chi = 0.996896, Nb,Rd = 3109.89 kN: 1.028974
TEST_F(HollowBuckling, HotFinishedWallsTakeTheFlatBetweenTheOuterRadii) {
  int row = -1;
  for (int i = 0; i < static_cast<int>(m->tableSHS.size()); ++i)
    if (m->tableSHS[i][1] == 300 && m->tableSHS[i][2] == 8) row = i;
  ASSERT_GE(row, 0);
  m->rowSHS = static_cast<int16_t>(row);
  m->sectionType = section::SHS;
  m->L = 2;
  axial(3200);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->A, 9275.33, 0.5);
  EXPECT_EQ(m->d, 276.0f);
  EXPECT_EQ(m->c, 276.0f);
  EXPECT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->A - m->Aeff, 487.79, 0.02);
  EXPECT_NEAR(m->NcRd, 3119.58, 0.2);
  EXPECT_EQ(m->sectionRow1Text[2], "3200.0/3119.6 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "1.03");
  EXPECT_NEAR(m->sectionRow1IR, 1.025780, 1e-4);
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
  EXPECT_NEAR(m->lamday, 0.214150, 1e-5);
  EXPECT_NEAR(m->NbyRd, 3109.89, 0.2);
  EXPECT_EQ(m->bucklingRow1Text[2], "3200.0/3109.9");
  EXPECT_EQ(m->bucklingRow1Text[3], "1.03");
  EXPECT_EQ(m->bucklingRow1Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, 1.028974, 1e-4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
