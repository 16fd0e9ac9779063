// The checks of the welded T: the axial force alone in section row 1, the
// row that says lateral loads are not checked, and the buckling control
// with flexural buckling about y and z and torsional-flexural buckling.
//
// The default T 200 x 200 x 10 x 10 in S235 with gamma M0 = gamma M1 = 1.0
// (values of the section tests): Nc,Rd = 827.00 kN (class 4, Aeff =
// 3519.14 mm2), Nt,Rd = 916.50 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sections/welded/tee_fixture.h"
#include "model/errors.h"

namespace membrix {
namespace {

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

// Tension of 100 kN: IR = 100 / 916.5 = 0.1091; compression of 1000 kN:
// IR = 1000 / 827.00 = 1.2092, red; NEd = Nc,Rd exactly: IR = 1.00, green.
TEST_F(TeeChecks, AxialForceAlone) {
  m->NEd = -100;
  checkSectionT(*m);
  expectRow(m->sectionRow1Text, "IR = NEd/NRd = ", "-100.0/916.5 = ", "0.11",
            " < 1.0 (0.50L; Ch 6.2.3)");
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);
  EXPECT_EQ(m->NRd, m->NtRd);
  EXPECT_NEAR(m->sectionIRMax, 100 / 916.5, 1e-6);
  expectEmpty(m->sectionRow2Text);
  expectEmpty(m->sectionRow3Text);

  m->NEd = 1000;
  checkSectionT(*m);
  expectRow(m->sectionRow1Text, "IR = NEd/NRd = ", "1000.0/827.0 = ", "1.21",
            " > 1.0 (0.50L; Ch 6.2.4)");
  EXPECT_EQ(m->sectionRow1Color, kColorRed);
  EXPECT_EQ(m->NRd, m->NcRd);
  EXPECT_NEAR(m->sectionIRMax, 1000 / 826.998, 2e-6);

  m->NEd = m->NcRd;
  checkSectionT(*m);
  EXPECT_EQ(m->sectionRow1Text[3], "1.00");
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);

  // No axial force: no row, and nothing of the run before stays.
  m->NEd = 0;
  checkSectionT(*m);
  expectEmpty(m->sectionRow1Text);
  EXPECT_EQ(m->sectionRow1IR, 0);
  EXPECT_EQ(m->sectionIRMax, 0);
  EXPECT_EQ(m->NRd, m->NtRd);
}

// Loads the T is not checked for, in the load mode that acts, give the red
// row 2 with IR = IRLimit + 1 + the axial ratio: with 500 kN,
// 1.0 + 1 + 500 / 827.00 = 2.6046.
TEST_F(TeeChecks, UncheckedLoadsGiveARedRow) {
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
    checkSectionT(t);
    EXPECT_EQ(teeCarriesUncheckedLoads(t), c.warned) << c.what;
    if (!c.warned) {
      EXPECT_EQ(t.sectionRow2Text[1], "") << c.what;
      EXPECT_NEAR(t.sectionIRMax, 500 / 826.998, 2e-6) << c.what;
      continue;
    }
    EXPECT_EQ(t.sectionRow2Text[1],
              "Lateral loads/end moments not checked: T takes axial force only ")
        << c.what;
    EXPECT_EQ(t.sectionRow2Text[2], "") << c.what;
    EXPECT_EQ(t.sectionRow2Text[3], "2.60") << c.what;
    EXPECT_EQ(t.sectionRow2Text[4], " > 1.0") << c.what;
    EXPECT_EQ(t.sectionRow2Color, kColorRed) << c.what;
    EXPECT_NEAR(t.sectionRow2IR, 2.604596, 2e-6) << c.what;
    EXPECT_EQ(t.sectionIRMax, t.sectionRow2IR) << c.what;
    // The axial row is the same as without the loads.
    EXPECT_EQ(t.sectionRow1Text[3], "0.60") << c.what;
  }
  // Without axial force the row still exceeds the limit: 1.0 + 1 + 0.
  m->loadQValue[1] = 1;
  m->NEd = 0;
  checkSectionT(*m);
  EXPECT_EQ(m->sectionRow2Text[3], "2.00");
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_EQ(m->sectionIRMax, 2);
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
//   Nb,TF,Rd = 0.56911 x 827.00 = 470.66 kN, IR = 500 / 470.66 = 1.062 (red)
TEST_F(TeeChecks, BucklingOfTheThreeMetreColumn) {
  m->NEd = 500;
  checkBucklingT(*m);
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

  expectRow(m->bucklingRow1Text, "IR = NEd/Nb,y,Rd ", "500.0/705.6", "0.71",
            " < 1.0 (Ch 6.3.1)");
  EXPECT_EQ(m->bucklingRow1Color, kColorGreen);
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,TF,Rd ", "500.0/470.7", "1.06",
            " > 1.0 (Ch 6.3.1)");
  EXPECT_EQ(m->bucklingRow2Color, kColorRed);
  expectEmpty(m->bucklingRow3Text);
  EXPECT_NEAR(m->bucklingIRMax, 500 / 470.655, 2e-4);
}

// Held axes (length factor 0.001): both held, "No Buckling"; y held, only
// row 2 (the torsional-flexural one, which couples with z); z held, only
// row 1.
TEST_F(TeeChecks, HeldAxes) {
  m->NEd = 500;
  m->bucklingLengthFactorY = 0.001f;
  m->bucklingLengthFactorZ = 0.001f;
  checkBucklingT(*m);
  expectRow(m->bucklingRow1Text, "No Buckling", "", "", "");
  expectEmpty(m->bucklingRow2Text);
  EXPECT_EQ(m->bucklingIRMax, 0);

  m->bucklingLengthFactorZ = 1;
  checkBucklingT(*m);
  expectEmpty(m->bucklingRow1Text);
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd ");
  EXPECT_NEAR(m->bucklingIRMax, 500 / 470.655, 2e-4);

  m->bucklingLengthFactorY = 1;
  m->bucklingLengthFactorZ = 0.001f;
  checkBucklingT(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  expectEmpty(m->bucklingRow2Text);
  EXPECT_NEAR(m->bucklingIRMax, 500 / 705.564, 2e-4);
}

// EN 1993-1-1 6.3.1.2(4), with the torsional-flexural mode in place of
// the one about z:
// - T 60 x 60 x 20 x 20, 0.1 m, 100 kN: A = 2000 mm2, class 1, Nc,Rd = 470
//   kN; Ncr,y = 119 935, Ncr,z = 80 141, Ncr,TF = 39 019 kN:
//   lambda = sqrt(470 000 / (1000 Ncr)) = 0.063, 0.077, 0.110, all <= 0.2;
// - the default T, 3 m, 30 kN: 30 / 3564.0 = 0.008 and 30 / 915.24 = 0.033,
//   both <= 0.04 (at 40 kN, 40 / 915.24 = 0.044: the rows are written);
// - the default T, 0.3 m, 100 kN: lambda_y = 0.048 and lambda_z = 0.073 but
//   Ncr,T = (1.05e10 + 6.023e9) / 8 055 130 = 2051.2 kN, Ncr,TF = 2043.1 kN,
//   lambda_T = sqrt(827 000 / 2 043 100) = 0.636 and 100 / 2043.1 = 0.049:
//   the rows are written, Phi = 0.5 (1 + 0.49 x 0.436 + 0.405) = 0.80926,
//   chi_T = 0.76372, Nb,TF,Rd = 631.59 kN, IR = 0.158.
TEST_F(TeeChecks, StockyMembers) {
  const std::string note =
      "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; "
      "Ned/Ncry<=0.04";
  m->NEd = 30;
  checkBucklingT(*m);
  expectRow(m->bucklingRow1Text, note, "", "", "");
  expectEmpty(m->bucklingRow2Text);
  EXPECT_EQ(m->bucklingIRMax, 0);

  m->NEd = 40;
  checkBucklingT(*m);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd ");

  m->L = 0.3f;
  m->NEd = 100;
  checkBucklingT(*m);
  EXPECT_NEAR(m->NcrTF, 2043.1, 0.1);
  expectRow(m->bucklingRow2Text, "IR = NEd/Nb,TF,Rd ", "100.0/631.6", "0.16",
            " < 1.0 (Ch 6.3.1)");
  EXPECT_NEAR(m->bucklingIRMax, 100 / 631.59, 2e-4);

  auto stocky = test::teeModel(&ui, 60, 60, 20, 20);
  Model& s = *stocky;
  calcSection(s);
  s.L = 0.1f;
  s.supportCase = support::PinnedPinned;
  s.bucklingLengthFactorY = s.bucklingLengthFactorZ = 1;
  s.MyEdMember = s.MzEdMember = 0;
  s.NEd = 100;
  checkBucklingT(s);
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

}  // namespace
}  // namespace membrix
