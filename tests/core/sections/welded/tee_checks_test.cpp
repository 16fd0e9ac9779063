// The checks of the welded T: the axial force alone in section row 1, the
// row that says lateral loads are not checked, and the buckling control
// with flexural buckling about y and z and torsional-flexural buckling.
//
// The default T 200 x 200 x 10 x 10 in S235 with gamma M0 = gamma M1 = 1.0
// (values of the section tests): Nc,Rd = 827.00 kN (class 4, Aeff =
// 3519.14 mm2), Nt,Rd = 916.50 kN.
//
// Its class 4 stem loses (1 - 0.79955) x 190 = 38.086 mm at the free end,
// 380.86 mm2 centred 19.043 mm above the stem end, 146.282 - 19.043 =
// 127.239 mm below the gross centroid (y = 146.282 from the stem end): the
// centroid of Aeff moves towards the flange by
//   eN,y = 380.86 x 127.239 / 3519.14 = 13.770 mm,
// and NEd at the gross centroid compresses the stem end with
//   dMy = -NEd x 13.770 / 1000 (6.885 kNm at 500 kN).
// Weff,y at the stem end for that moment: psi = -(190 - 146.282) / 146.282
// = -0.29886, k_sigma = 0.57 + 0.21 x 0.29886 + 0.07 x 0.29886^2 = 0.63901,
// lamda_p = 19 / (28.4 sqrt(0.63901)) = 0.83691, rho = (0.83691 - 0.188) /
// 0.83691^2 = 0.92646: the stem loses x = 0.07354 x 146.282 = 10.758 mm at
// its tip (107.58 mm2 at x / 2 = 5.379).
//   A' = 3900 - 107.58 = 3792.42 mm2
//   z = (3900 x 146.282 - 107.58 x 5.379) / 3792.42 = 150.279 mm (from the end)
//   I_end = 15 476 090 + 3900 x 146.282^2 - 10 x 10.758^3 / 12 - 107.58 x
//           5.379^2 = 98 925 850 mm4
//   I_eff = 98 925 850 - 3792.42 x 150.279^2 = 13 278 633 mm4
//   the extreme fibres the effective section keeps: the cut end of the
//   stem, 150.279 - 10.758 = 139.521 mm below the centroid, and the
//   flange face, 200 - 150.279 = 49.721 mm above it:
//   Weff,y = 13 278 633 / 139.521 = 95 172.9 mm3 (Wel at the end: 105 796;
//   at the lost tip, 150.279 mm, it would be 88 359.9)
//   My,Rd = 95 172.9 x 235 / 1e6 = 22.3656 kNm
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/result_row.h"
#include "core/sections/welded/tee_fixture.h"
#include "model/errors.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class TeeChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::teeModel(&ui);
    calcSection(*m);
    m->L = 3;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = 1;
    m->bucklingLengthFactorZ = 1;
    m->bucklingCurveChoiceY = 0;
    m->bucklingCurveChoiceZ = 0;
    m->loadMode = kLoadModeMemberLoads;
    m->includeSelfweight = 0;
    m->calcPointX[5] = 0.5f;  // the default calculation points
    m->MyEdMember = 0;
    m->MzEdMember = 0;
  }
  void expectRow(const ResultRow& row, const std::string& e1, const std::string& e2,
                 const std::string& e3, const std::string& e4) {
    EXPECT_EQ(row[1], e1);
    EXPECT_EQ(row[2], e2);
    EXPECT_EQ(row[3], e3);
    EXPECT_EQ(row[4], e4);
  }
  void expectEmpty(const ResultRow& row) { expectRow(row, "", "", "", ""); }

  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// The shift of the effective centroid and Weff,y at the stem's cut end.
TEST_F(TeeChecks, EffectiveCentroidAndStemEndModulus) {
  EXPECT_NEAR(m->eNy, 13.7704, 1e-4);
  EXPECT_NEAR(m->Weffy, 95172.9, 0.1);
  EXPECT_NEAR(m->MyRd, 22.3656, 1e-4);
  EXPECT_NEAR(m->MyRdGammaM1, 22.3656, 1e-4);
  m->NEd = 500;
  EXPECT_NEAR(shiftMomentY(*m), -6.8852, 1e-4);
  // Web buckling left out: the stem keeps its full length, no shift, and
  // Weff,y is the elastic modulus at the stem end, Iy / 146.282.
  m->ignoreWebBuckling = kTrue;
  calcSection(*m);
  EXPECT_DOUBLE_EQ(m->eNy, 0);
  EXPECT_NEAR(m->Weffy, 105796.2, 0.1);
  EXPECT_DOUBLE_EQ(shiftMomentY(*m), 0);
}

// Tension of 100 kN: IR = 100 / 916.5 = 0.1091; compression of 1000 kN
// (6.44) with dMy = 13.770 kNm: IR = 1000 / 827.00 + 13.770 / 22.3656 =
// 1.20919 + 0.61569 = 1.82488, red, printed with dMy,Ed 13.77 (13.8 / 22.4
// would add up to 1.8253, 1.83); NEd = -Nt,Rd exactly: IR = 1.00, green.
// The tension prints as |NEd|, as the ratio takes it.
TEST_F(TeeChecks, AxialForceAlone) {
  m->NEd = -100;
  checkSectionT(*m);
  formatCheckRows(*m);
  expectRow(m->sectionRow1Text, "IR = NEd/NRd = ", "100.0/916.5 = ", "0.11",
            " < 1.0 (0.50L; Ch 6.2.3)");
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);
  EXPECT_EQ(m->NRd, m->NtRd);
  EXPECT_NEAR(m->sectionIRMax, 100 / 916.5, 1e-6);
  expectEmpty(m->sectionRow2Text);
  expectEmpty(m->sectionRow3Text);

  m->NEd = 1000;
  checkSectionT(*m);
  formatCheckRows(*m);
  expectRow(m->sectionRow1Text, "IR = NEd/NRd+dMy,Ed/My,Rd = ", "1000.0/827.0+13.77/22.4 = ",
            "1.82", " > 1.0 (0.50L; Ch 6.2.9.3)");
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
  EXPECT_EQ(m->NRd, m->NcRd);
  EXPECT_NEAR(m->sectionIRMax, 1.82488, 2e-5);

  m->NEd = -m->NtRd;
  checkSectionT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[3], "1.00");
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);

  // No axial force: no row, and nothing of the run before stays.
  m->NEd = 0;
  checkSectionT(*m);
  formatCheckRows(*m);
  expectEmpty(m->sectionRow1Text);
  EXPECT_EQ(m->sectionRow1IR, 0);
  EXPECT_EQ(m->sectionIRMax, 0);
  EXPECT_EQ(m->NRd, m->NtRd);
}

// Loads the T is not checked for, in the load mode that acts, give the red
// row 2 that says so, without a ratio: it counts in neither the row ratios
// nor sectionIRMax, which stays that of row 1 at 500 kN:
// 500 / 827.00 + 6.8852 / 22.3656 = 0.60460 + 0.30785 = 0.91244.
TEST_F(TeeChecks, UncheckedLoadsGiveARedRowWithoutARatio) {
  struct Case {
    const char* what;
    int16_t loadMode;
    void (*set)(Model&);
    bool warned;
  };
  const Case cases[] = {
      {"nothing", kLoadModeMemberLoads, [](Model&) {}, false},
      {"uniform load", kLoadModeMemberLoads, [](Model& m) { m.loadQValue[4] = 2; }, true},
      {"trapezoidal end", kLoadModeMemberLoads, [](Model& m) { m.loadQt2[3] = -1; }, true},
      {"point load", kLoadModeMemberLoads, [](Model& m) { m.loadPMValue[8] = 5; }, true},
      {"self weight", kLoadModeMemberLoads, [](Model& m) { m.includeSelfweight = 1; }, true},
      {"axial load", kLoadModeMemberLoads, [](Model& m) { m.loadNValue[1] = 100; }, false},
      {"end moment, member loads", kLoadModeMemberLoads,
       [](Model& m) { m.MyEndforce[2] = 10; }, false},
      {"end moment", kLoadModeEndForces, [](Model& m) { m.MyEndforce[2] = 10; }, true},
      {"end shear", kLoadModeEndForces, [](Model& m) { m.VyEndforce[1] = -3; }, true},
      {"uniform load, end forces", kLoadModeEndForces,
       [](Model& m) { m.loadQValue[1] = 2; }, false},
  };
  for (const Case& c : cases) {
    auto fresh = test::teeModel(&ui);
    Model& t = *fresh;
    calcSection(t);
    t.calcPointX[5] = 0.5f;
    t.loadMode = c.loadMode;
    c.set(t);
    t.NEd = 500;
    t.sectionRow2Color = kColorGreen;  // left by an earlier run
    t.notCheckedText.clear();
    checkSectionT(t);
    formatCheckRows(t);
    EXPECT_EQ(teeCarriesUncheckedLoads(t), c.warned) << c.what;
    EXPECT_NEAR(t.sectionIRMax, 0.91244, 2e-5) << c.what;
    EXPECT_EQ(t.sectionRow2IR, 0) << c.what;
    // The axial row is the same with or without the loads.
    EXPECT_EQ(t.sectionRow1Text[3], "0.91") << c.what;
    if (!c.warned) {
      expectEmpty(t.sectionRow2Text);
      EXPECT_EQ(t.notCheckedText, "") << c.what;
      continue;
    }
    expectEmpty(t.sectionRow2Text);
    EXPECT_EQ(t.notCheckedText, "Lateral loads/end moments not checked") << c.what;
  }
  // Without axial force the row is there all the same, and nothing counts.
  m->loadQValue[1] = 1;
  m->NEd = 0;
  checkSectionT(*m);
  formatCheckRows(*m);
  expectEmpty(m->sectionRow1Text);
  EXPECT_EQ(m->notCheckedText, "Lateral loads/end moments not checked");
  EXPECT_EQ(m->sectionIRMax, 0);
}

// The 3 m pinned column at 500 kN, curve c (alpha = 0.49) about both axes,
// E = 210 000 MPa, G = E / 2.6 = 80 769 MPa, Aeff fy = 3519.14 x 235 =
// 827 000 N:
// about y: Ncr,y = pi^2 x 210 000 x 15 476 090 / 3000^2 / 1000 = 3564.0 kN,
//   lambda_y = sqrt(827 000 / 3 564 000) = 0.48171,
//   Phi = 0.5 (1 + 0.49 x 0.28171 + 0.48171^2) = 0.68504,
//   chi_y = 1 / (0.68504 + sqrt(0.68504^2 - 0.23204)) = 0.85316,
//   Nb,y,Rd = 0.85316 x 827.00 = 705.56 kN, IR = 500 / 705.56 = 0.709
// about z: Ncr,z = pi^2 x 210 000 x 6 682 500 / 3000^2 / 1000 = 1538.92 kN,
//   lambda_z = 0.73307, Phi = 0.89930, chi_z = 0.70412, Nb,z,Rd = 582.31 kN
// torsional (shear centre in the flange's mid-plane, y0 = 53.718 - 5 =
//   48.718 mm): i0^2 = 48.718^2 + (15 476 090 + 6 682 500) / 3900
//   = 2373.44 + 5681.69 = 8055.13 mm2;
//   Ncr,T = (80 769 x 130 000 + pi^2 x 210 000 x 261 524 306 / 3000^2)
//           / 8055.13 / 1000 = (1.05e10 + 6.023e7) / 8 055 130 = 1310.99 kN
// torsional-flexural, coupled with Ncr,z: beta = 1 - 2373.44 / 8055.13 =
//   0.70535; Ncr,TF = [(1538.92 + 1310.99) - sqrt(2849.91^2 - 4 x 0.70535
//   x 1538.92 x 1310.99)] / (2 x 0.70535) = (2849.91 - 1558.78) / 1.41070
//   = 915.24 kN, below Ncr,z: it governs row 2;
//   lambda_T = sqrt(827 000 / 915 240) = 0.95057,
//   Phi = 0.5 (1 + 0.49 x 0.75057 + 0.90358) = 1.13568,
//   chi_T = 1 / (1.13568 + sqrt(1.28977 - 0.90358)) = 0.56911,
//   Nb,TF,Rd = 0.56911 x 827.00 = 470.66 kN, 500 / 470.66 = 1.06234
// The class 4 T adds dMy = -6.8852 kNm (stem end compressed) by (6.61) and
// (6.62) with chi_LT = 1, My,Rk = Weff,y fy = 22.3656 kNm: 6.8852 /
// 22.3656 = 0.307847. Method 2, Table B.1 for class 4, Cmy of a uniform
// moment 0.6 + 0.4 x 1 = 1:
//   n_y = 500 / 705.564 = 0.70865
//   kyy = 1 x (1 + 0.6 x 0.48171 x 0.70865) = 1.20482 (below 1 + 0.6 n_y)
//   kzy = 0.8 kyy = 0.96385
//   (6.61): 0.70865 + 1.20482 x 0.307847 = 0.70865 + 0.37090 = 1.07955
//   (6.62): 1.06234 + 0.96385 x 0.307847 = 1.06234 + 0.29672 = 1.35906
// Method 1, Table A.1 for class 4 (member not susceptible to torsional
// deformations: lamda_0 = 0, Cmy = Cmy,0, CmLT = 1):
//   Cmy,0 = 0.79 + 0.21 + 0.36 x 0.67 x 500 / 3564.0 = 1.03384
//   mu_y = (1 - 0.14029) / (1 - 0.85316 x 0.14029) = 0.97660
//   mu_z = (1 - 0.32490) / (1 - 0.70412 x 0.32490) = 0.87535
//   kyy = Cmy CmLT mu_y / (1 - NEd / Ncr,y) = 1.03384 x 0.97660 / 0.85971
//       = 1.17440
//   kzy = Cmy CmLT mu_z / (1 - NEd / Ncr,y) = 1.03384 x 0.87535 / 0.85971
//       = 1.05265
//   (6.61): 0.70865 + 1.17440 x 0.307847 = 1.07019
//   (6.62): 1.06234 + 1.05265 x 0.307847 = 1.38640
// Section row at 500 kN: 0.60460 + 0.30785 = 0.91244.
TEST_F(TeeChecks, BucklingOfTheThreeMetreColumn) {
  m->NEd = 500;
  m->interactionMethod = 2;
  checkSectionT(*m);
  formatCheckRows(*m);
  expectRow(m->sectionRow1Text, "IR = NEd/NRd+dMy,Ed/My,Rd = ", "500.0/827.0+6.9/22.4 = ",
            "0.91", " < 1.0 (0.50L; Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow1IR, 0.91244, 2e-5);
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->Ncry, 3564.0, 0.1);
  EXPECT_NEAR(m->Ncrz, 1538.92, 0.05);
  EXPECT_NEAR(m->Xy, 0.85316, 5e-5);
  EXPECT_NEAR(m->Xz, 0.70412, 5e-5);
  EXPECT_NEAR(m->NbzRd, 582.31, 0.05);
  EXPECT_NEAR(m->NcrT, 1310.99, 0.05);
  EXPECT_NEAR(m->NcrTF, 915.24, 0.05);
  EXPECT_NEAR(m->lamdaT, 0.95057, 5e-5);
  EXPECT_NEAR(m->XT, 0.56911, 5e-5);
  EXPECT_NEAR(m->NbTRd, 470.66, 0.05);

  EXPECT_NEAR(m->kyy, 1.20482, 5e-5);
  EXPECT_NEAR(m->kzy, 0.96385, 5e-5);
  // The shift moment -6.885 kNm as it adds, "(0.0+6.9)" ("(0.0-6.9)" before).
  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
            "500.0/705.6+1.20*(0.0+6.9)/(1.00*22.4)", "1.08", " > 1.0 (Ch 6.3.3; 6.2.9.3)");
  EXPECT_EQ(m->bucklingRow1Color, kColorRed);
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
            "500.0/470.7+0.96*(0.0+6.9)/(1.00*22.4)", "1.36", " > 1.0 (Ch 6.3.3; 6.2.9.3)");
  EXPECT_EQ(m->bucklingRow2Color, kColorRed);
  expectEmpty(m->bucklingRow3Text);
  EXPECT_NEAR(m->bucklingIRMax, 1.35906, 2e-4);
  // The member keeps its load moments: none.
  EXPECT_EQ(m->MyEdMember, 0);

  m->interactionMethod = 1;
  checkBucklingT(*m);
  formatCheckRows(*m);
  ASSERT_EQ(m->calcError, 0);
  EXPECT_NEAR(m->Cmy0, 1.03384, 5e-5);
  EXPECT_NEAR(m->kyy, 1.17440, 5e-5);
  EXPECT_NEAR(m->kzy, 1.05265, 5e-5);
  EXPECT_EQ(m->bucklingRow1Text[3], "1.07");
  EXPECT_NEAR(m->bucklingIRMax, 1.38640, 2e-4);
}

// Annex A has no interaction factors at or above a critical force (1 -
// NEd / Ncr <= 0). At 1000 kN the 3 m column is above Ncr,TF = 915.24 kN
// (below Ncr,T = 1310.99, Ncr,z = 1538.92, Ncr,y = 3564.0): the run goes on,
// rows 1 and 2 keep NEd / Nb,Rd (1000 / 705.56 = 1.41732, 1000 / 470.66 =
// 2.12468), row 3 says in red, without a ratio, that the interaction is
// not checked, and bucklingIRMax is the larger flexural ratio. At 900 kN,
// below every critical force, the interaction is checked as usual.
TEST_F(TeeChecks, AnnexAAtACriticalForceLeavesTheInteractionNotChecked) {
  m->interactionMethod = 1;
  m->NEd = 1000;
  m->calcError = 0;
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->calcError, 0);
  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd ", "1000.0/705.6", "1.42",
            " > 1.0 (Ch 6.3.1)");
  EXPECT_EQ(m->bucklingRow1Color, kColorRed);
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,TF,Rd ", "1000.0/470.7", "2.12",
            " > 1.0 (Ch 6.3.1)");
  expectRow(m->bucklingRow3Text,
            "IR = NEd/Nb,Rd+k*(My,Ed+dMy,Ed)/My,Rd: Annex A with NEd >= Ncr = ", "915.2",
            "not checked", " (Ch 6.3.3)");
  EXPECT_EQ(m->bucklingRow3Color, kColorRed);
  EXPECT_NEAR(m->bucklingIRMax, 2.12468, 2e-4);

  m->NEd = 900;
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->calcError, 0);
  expectEmpty(m->bucklingRow3Text);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow2Text[4], " > 1.0 (Ch 6.3.3; 6.2.9.3)");
}

// T h 400, b 250, tw 20, tf 10 in S460 (fy 460 up to 40 mm, epsilon =
// 0.714751), 4.73 m pinned, NEd = 3030.1 kN. Gross: A = 10 300 mm2, centroid
// 243.544 mm above the stem end, Iy = 174.614e6 mm4.
// Uniform compression: stem hw / tw = 19.5, lamda_p = 19.5 / (28.4 x
// 0.714751 x sqrt(0.43)) = 1.46491, rho = 0.595011, it loses 157.946 mm at
// its end (3158.92 mm2); flange c / tf = 11.5, lamda_p = 0.863913, rho =
// 0.905599, the outstands lose 2 x 115 x 0.094401 x 10 = 217.12 mm2:
//   Aeff = 6923.96 mm2, Nc,Rd = 6923.96 x 460 / 1000 = 3185.02 kN
//   centroid of Aeff (10 300 x 243.544 - 3158.92 x 78.973 - 217.12 x 395)
//   / 6923.96 = 313.876 mm: eN,y = 70.333 mm, dMy = 3030.1 x 0.070333 =
//   213.115 kNm, compressing the stem end
// Weff,y for that moment alone (EN 1993-1-5 4.3(4)): the flange is in
// tension; the stem, an outstand with its tip compressed, psi = -(390 -
// 243.544) / 243.544 = -0.601355, k_sigma = 0.57 + 0.126285 + 0.025314 =
// 0.721599, lamda_p = 19.5 / (28.4 x 0.714751 x 0.849470) = 1.130858, rho =
// 0.737269: it loses x = 0.262731 x 243.544 = 63.987 mm at the tip (1279.73
// mm2 centred 31.993 mm above the end);
//   A' = 9020.27 mm2, centroid (2 508 500 - 40 943) / 9020.27 = 273.557 mm
//   above the end; I about the end = 174.614e6 + 10 300 x 243.544^2 - 20 x
//   63.987^3 / 12 - 1279.73 x 31.993^2 = 783.800e6 mm4; Ieff = 783.800e6 -
//   9020.27 x 273.557^2 = 108.779e6 mm4
//   Weff,y = 108.779e6 / (273.557 - 63.987) = 108.779e6 / 209.570 =
//   519 059 mm3 at the stem's cut end, the farther fibre the effective
//   section keeps (at the flange 108.779e6 / 126.443 = 860 300; at the lost
//   tip it would be 397 648), My,Rd = 238.767 kNm
// (6.44): 3030.1 / 3185.02 + 213.115 / 238.767 = 0.951359 + 0.892566 =
// 1.843925.
// Member, curve c about both axes, E = 210 000, G = E / 2.6: Iz =
// 13.2808e6 mm4, It = 1.12333e6 mm4, Iw = (250^3 x 10^3 + 4 x 395^3 x 20^3)
// / 144 = 1.38040e10 mm6 (the stem from the flange's mid-plane), shear
// centre y0 = 156.456 - 5 = 151.456 mm, i0^2 = 41 181.2 mm2; Ncr,y =
// 16 176.2, Ncr,z = 1230.33, Ncr,T = 2234.26, Ncr,TF = 896.09 kN; NEd is
// above Ncr,z and Ncr,TF: Annex A leaves the interaction not checked,
// naming the lower.
//   y: lamda = sqrt(3 185 020 / 16 176 200) = 0.44373, chi = 0.87394,
//   Nb,y,Rd = 2783.50 kN, 3030.1 / 2783.50 = 1.08859
//   TF: lamda = 1.88530, chi = 0.21697, Nb,TF,Rd = 691.05 kN, 4.38480
TEST(TeeChecksS460, ShiftMomentOverTheStemEndModulus) {
  test::RecordingUi ui;
  auto m = test::teeModel(&ui, 400, 250, 20, 10);
  m->steelGrade = 12;  // S460N/NL
  calcSection(*m);
  ASSERT_FLOAT_EQ(m->fy, 460);
  EXPECT_NEAR(m->Aeff, 6923.96, 0.01);
  EXPECT_NEAR(m->eNy, 70.333, 1e-3);
  EXPECT_NEAR(m->Weffy, 519059, 1);
  EXPECT_NEAR(m->MyRd, 238.767, 1e-3);
  m->calcPointX[5] = 0.5f;
  m->NEd = 3030.1;
  EXPECT_NEAR(shiftMomentY(*m), -213.115, 1e-3);
  checkSectionT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NRd+dMy,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "3030.1/3185.0+213.1/238.8 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "1.84");
  EXPECT_NEAR(m->sectionRow1IR, 1.843925, 2e-5);

  m->L = 4.73f;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->bucklingCurveChoiceY = m->bucklingCurveChoiceZ = 0;
  m->MyEdMember = m->MzEdMember = 0;
  m->interactionMethod = 1;
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->calcError, 0);
  EXPECT_NEAR(m->NcrTF, 896.09, 0.01);
  EXPECT_EQ(m->bucklingRow1Text[3], "1.09");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[3], "4.38");
  EXPECT_EQ(m->bucklingRow3Text[2], "896.1");
  EXPECT_EQ(m->bucklingRow3Text[3], "not checked");
  EXPECT_NEAR(m->bucklingIRMax, 4.38480, 2e-4);
}

// Held axes (length factor 0.001) hold flexure, not twist (EN 1993-1-1
// 6.3.1.4(1)). Both held: row 1 "No Buckling", row 2 the torsional mode;
// y held, only row 2 (the torsional-flexural one, which couples with z);
// z held, row 1 and row 2 the torsional mode, whose coupled flexure is
// held. Web buckling left out, so that no shift moment acts (Aeff = A,
// N,Rk = 916.5 kN):
//   Ncr,TF = 915.24: lambda = sqrt(916 500 / 915 240) = 1.00069, Phi =
//   1.19686, chi = 0.53954, Nb,TF,Rd = 494.49 kN, 500 / 494.49 = 1.01115
//   Ncr,y = 3564.0: lambda = 0.50710, Phi = 0.70382, chi = 0.83901,
//   Nb,y,Rd = 768.95 kN, 500 / 768.95 = 0.65023
//   Ncr,T over the member's 3 m: A = 3900 mm2, the centroid 146.282 from
//   the stem end, the shear centre at the flange's mid-plane 48.718 above
//   it; Iy = 15 476 090, Iz = 6 682 500, It = (200 + 190) 10^3 / 3 = 130
//   000 mm4, Iw = 200^3 10^3 / 144 + 195^3 10^3 / 36 = 2.61524e8 mm6;
//   i0^2 = 48.718^2 + (15 476 090 + 6 682 500) / 3900 = 8055.13 mm2;
//   Ncr,T = (pi^2 E Iw / 3000^2 + G It) / i0^2 = (6.0227e7 + 1.05e10) /
//   8055.13 = 1310.99 kN, lambda = sqrt(916.5 / 1310.99) = 0.83611, curve
//   c: Phi = 1.00539, chi = 0.63950, Nb,T,Rd = 586.10 kN, 500 / 586.10 =
//   0.85309
TEST_F(TeeChecks, HeldAxes) {
  m->ignoreWebBuckling = kTrue;
  calcSection(*m);
  m->NEd = 500;
  m->bucklingLengthFactorY = 0.001f;
  m->bucklingLengthFactorZ = 0.001f;
  checkBucklingT(*m);
  formatCheckRows(*m);
  expectRow(m->bucklingRow1Text, "No Buckling", "", "", "");
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,T,Rd ", "500.0/586.1", "0.85", " < 1.0 (Ch 6.3.1)");
  EXPECT_NEAR(m->NbTRd, 586.10, 0.01);
  EXPECT_NEAR(m->bucklingIRMax, 0.85309, 2e-4);

  m->bucklingLengthFactorZ = 1;
  checkBucklingT(*m);
  formatCheckRows(*m);
  expectEmpty(m->bucklingRow1Text);
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd ");
  EXPECT_NEAR(m->bucklingIRMax, 1.01115, 2e-4);

  m->bucklingLengthFactorY = 1;
  m->bucklingLengthFactorZ = 0.001f;
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(m->bucklingRow1Text[2], "500.0/769.0");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,T,Rd ");
  EXPECT_NEAR(m->bucklingIRMax, 0.85309, 2e-4);
}

// EN 1993-1-1 6.3.1.2(4), with the torsional-flexural mode in place of
// the one about z:
// - T 60 x 60 x 20 x 20, 0.1 m, 100 kN: A = 2000 mm2, class 1, Nc,Rd = 470
//   kN; Ncr,y = 119 935, Ncr,z = 80 141, Ncr,TF = 39 019 kN:
//   lambda = sqrt(470 000 / (1000 Ncr)) = 0.063, 0.077, 0.110, all <= 0.2;
// - the default T, 3 m, 30 kN: 30 / 3564.0 = 0.008 and 30 / 915.24 = 0.033,
//   both <= 0.04 (at 40 kN, 40 / 915.24 = 0.044: the rows are written);
// - the default T, 0.3 m, 100 kN: lambda_y and lambda_z below 0.2 but
//   Ncr,T = (1.05e10 + 6.023e9) / 8 055 130 = 2051.2 kN, Ncr,TF = 2043.1 kN,
//   100 / 2043.1 = 0.049: the rows are written; with N,Rk = A fy = 916.5
//   kN lambda_T = sqrt(916 500 / 2 043 100) = 0.66976, Phi = 0.5 (1 + 0.49
//   x 0.46976 + 0.44859) = 0.83938, chi_T = 0.74331, Nb,TF,Rd = 681.25 kN,
//   IR = 0.147.
// The default T here leaves web buckling out, so that no shift moment acts
// and the rows are those of axial force alone.
TEST_F(TeeChecks, StockyMembers) {
  m->ignoreWebBuckling = kTrue;
  calcSection(*m);
  const std::string note =
      "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; "
      "Ned/Ncry<=0.04";
  m->NEd = 30;
  checkBucklingT(*m);
  formatCheckRows(*m);
  expectRow(m->bucklingRow1Text, note, "", "", "");
  expectEmpty(m->bucklingRow2Text);
  EXPECT_EQ(m->bucklingIRMax, 0);

  m->NEd = 40;
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd ");

  m->L = 0.3f;
  m->NEd = 100;
  checkBucklingT(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->NcrTF, 2043.1, 0.1);
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,TF,Rd ", "100.0/681.2", "0.15",
            " < 1.0 (Ch 6.3.1)");
  EXPECT_NEAR(m->bucklingIRMax, 100 / 681.25, 2e-4);

  auto stocky = test::teeModel(&ui, 60, 60, 20, 20);
  Model& s = *stocky;
  calcSection(s);
  s.L = 0.1f;
  s.supportCase = support::PinnedPinned;
  s.bucklingLengthFactorY = s.bucklingLengthFactorZ = 1;
  s.MyEdMember = s.MzEdMember = 0;
  s.NEd = 100;
  checkBucklingT(s);
  formatCheckRows(s);
  EXPECT_EQ(s.sectionClassN, 1);
  EXPECT_NEAR(s.lamdaT, 0.110, 5e-4);
  expectRow(s.bucklingRow1Text, note, "", "", "");
  EXPECT_EQ(s.bucklingIRMax, 0);
}

// The analysis gives a T no moment; one that came through anyway would
// meet rows written for axial force alone.
TEST_F(TeeChecks, MomentIsRefused) {
  m->NEd = 500;
  m->MyEdMember = 5;
  EXPECT_THROW(checkBucklingT(*m), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
