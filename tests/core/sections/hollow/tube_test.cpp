// The circular tube: properties, class, resistances and cross-section
// checks worked by hand, and the CHS 244.5x10 column in the whole
// recalculation. fy = 235 (epsilon = 1) unless said, gamma M0 = 1.0.
//
// d = 300, t = 10 (di = 280):
//   A = pi/4 (300^2 - 280^2) = pi/4 x 11 600 = 9110.62 mm2
//   I = pi/64 (300^4 - 280^4) = pi/64 x 1.95344e9 = 9.5889262e7 mm4
//   Wel = I/150 = 639 262 mm3; Wpl = (300^3 - 280^3)/6 = 841 333 mm3
//   Ix = 2 I; Az = 2 A/pi = 5800.0 mm2
//   d/t = 30 <= 50: class 1; Nt,Rd = 9110.62 x 235 = 2140.995 kN,
//   My,Rd = 841 333 x 235 = 197.713 kNm, Vz,Rd = 5800 x 235/sqrt(3) =
//   786.928 kN
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "checks/settings_in_use.h"
#include "core/sections/hollow/hollow_fixture.h"
#include "core/sections/hollow/hollow_member_fixture.h"
#include "core/sections/section_rows.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/float_faults.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/hollow/tube_section.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::ExpectedRow;

std::unique_ptr<Model> tube(double d, double t, Ui* ui = nullptr, int grade = test::kGradeS235) {
  auto m = test::designModel(ui);
  m->steelGrade = grade;
  m->sectionType = section::Tube;
  m->dTube = float(d), m->tTube = float(t);
  calcSection(*m);
  return m;
}

TEST(Tube, PropertiesAndResistancesByHand) {
  test::RecordingUi ui;
  auto m = tube(300, 10, &ui);
  EXPECT_NEAR(m->A, 9110.62, 0.01);
  EXPECT_NEAR(m->Iy, 9.5889262e7, 10);
  EXPECT_FLOAT_EQ(m->Iz, m->Iy);
  EXPECT_NEAR(m->Wely, 639262, 1);
  EXPECT_NEAR(m->Wply, 841333, 1);
  EXPECT_NEAR(m->Ix, 2 * 9.5889262e7, 10);
  EXPECT_FLOAT_EQ(m->Iw, 0);
  EXPECT_NEAR(m->Az, 5800.0, 1e-3);
  EXPECT_NEAR(m->g, 71.5, 0.05);
  EXPECT_NEAR(m->S, 0.942, 5e-4);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_NEAR(m->NtRd, 2140.995, 1e-3);
  EXPECT_DOUBLE_EQ(m->NcRd, m->NtRd);
  EXPECT_NEAR(m->MyRd, 197.713, 1e-3);
  EXPECT_NEAR(m->MzRd, m->MyRd, 1e-4);
  EXPECT_NEAR(m->VzRd, 786.928, 1e-3);
  EXPECT_EQ(ui.text("membrix", "obeam"), "Tube 300x10");
  EXPECT_EQ(settingsInUse(*m).useVipping, 0);
}

// EN 1993-1-1 Table 5.2 sheet 3 with epsilon^2 = 1: a ratio on a limit
// takes the lower class.
TEST(Tube, ClassBoundaries) {
  const struct {
    double d;
    int cls;
  } cases[] = {{500, 1}, {501, 2}, {700, 2}, {900, 3}, {901, 4}};
  for (const auto& c : cases) {
    auto m = tube(c.d, 10);
    EXPECT_EQ(m->sectionClassN, c.cls) << "d/t = " << c.d / 10;
    EXPECT_EQ(m->sectionClassMy, c.cls);
    EXPECT_EQ(m->sectionClassMz, c.cls);
  }
  // S355: epsilon^2 = 235/355 = 0.661972, 50 epsilon^2 = 33.10: d/t 33 is
  // class 1, 34 class 2.
  EXPECT_EQ(tube(330, 10, nullptr, test::kGradeS355)->sectionClassN, 1);
  EXPECT_EQ(tube(340, 10, nullptr, test::kGradeS355)->sectionClassN, 2);
}

TEST(Tube, ElasticInClassThreeOrWhenChosen) {
  auto m = tube(800, 10);  // d/t = 80: class 3
  EXPECT_DOUBLE_EQ(m->MyRd, m->MelyRd);
  EXPECT_FLOAT_EQ(m->Wy, m->Wely);
  auto e = tube(300, 10);
  e->elasticDesign = 1;
  calcCapacityTube(*e);
  EXPECT_DOUBLE_EQ(e->MyRd, e->MelyRd);
  EXPECT_FLOAT_EQ(e->Wy, e->Wely);
}

// A wall of half the diameter leaves no bore: a project file that holds it
// stops the calculation with a clear message.
TEST(Tube, WallOfHalfTheDiameterStopsTheCalculation) {
  auto m = tube(300, 10);
  m->tTube = 150;
  try {
    calcSection(*m);
    ADD_FAILURE() << "no failure";
  } catch (const CalcFailure& e) {
    EXPECT_EQ(std::string(e.what()), "tube: t >= d/2 leaves no bore");
  }
  EXPECT_NEAR(m->A, 9110.62, 0.01);
}

// --- cross-section checks at one point x = 0.5 L --------------------------

struct PointCase {
  const char* name;
  double NEd, My, Vz;  // Vz < 0: -k times Vz,Rd
  int16_t conservative;
  std::array<ExpectedRow, 3> rows;
};

std::ostream& operator<<(std::ostream& os, const PointCase& c) { return os << c.name; }

class TubePoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(TubePoint, Rows) {
  const PointCase& c = GetParam();
  auto m = tube(300, 10);
  m->IRLimit = 1.0f;
  m->conservativeControl = c.conservative;
  m->NEd = c.NEd;
  m->lastCalcPoint = 0;
  m->calcPointX[0] = 0.5f;
  m->MyEdAtPoints[0] = c.My;
  m->MzEdAtPoints[0] = 0;
  m->VyEdAtPoints[0] = 0;
  m->VzEdAtPoints[0] = c.Vz < 0 ? -c.Vz * m->VzRd : c.Vz;
  clearFloatingPointFaults();
  checkSectionTube(*m);
  formatCheckRows(*m);
  EXPECT_EQ(raisedFloatingPointFaults(), 0);
  test::expectSectionRows(*m, c.rows, 1e-4);
}

constexpr ExpectedRow kEmpty{"", "", "", "", 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Tube, TubePoint,
    ::testing::Values(
        // N = -500 (tension), My = 100: n = 500/2140.995 = 0.233536,
        // n^1.7 = 0.084373, MN,y,Rd = 197.713 x 0.915627 = 181.032 kNm,
        // 100/181.032 = 0.552389; row 1 100/197.713 = 0.505783.
        PointCase{"TensionWithBending", -500, 100, 0, 0,
                  {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/197.7 = ", "0.51",
                               " < 1.0 (0.50L; Ch 6.2.5)", 2, 0.505783},
                   ExpectedRow{"IR = My,Ed/MN,y,Rd = ", "100.0/181.0 = ", "0.55",
                               " < 1.0 (0.50L; Ch 6.2.9)", 2, 0.552389},
                   kEmpty}},
        // Conservative control: the linear sum 0.233536 + 0.505783.
        PointCase{"TensionWithBendingLinear", -500, 100, 0, 1,
                  {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/197.7 = ", "0.51",
                               " < 1.0 (0.50L; Ch 6.2.5)", 2, 0.505783},
                   ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "500.0/2141.0+100.0/197.7 = ",
                               "0.74", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", 2, 0.739319},
                   kEmpty}},
        // Vz = 0.6 Vz,Rd: rho = (1.2 - 1)^2 = 0.04, MV,y,Rd = 0.96 x 197.713
        // = 189.805 kNm, 100/189.805 = 0.526857.
        PointCase{"HighShear", 0, 100, -0.6, 0,
                  {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "100.0/189.8 = ", "0.53",
                               " < 1.0 (0.50L; Ch 6.2.8)", 2, 0.526857},
                   kEmpty,
                   ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "472.2/786.9 = ", "0.60",
                               " < 1.0 (0.50L; Ch 6.2.6)", 2, 0.6}}},
        // Vz = Vz,Rd: rho = 1 uses up the moment resistance; the bending row
        // is raised red with the ratio above any limit, no division by 0.
        PointCase{"ShearUsesUpTheMoment", 0, 10, -1.0, 0,
                  {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "10.0/0.0 = ", "999.99",
                               " > 1.0 (0.50L; Ch 6.2.8)", 4, kNoResistanceRatio},
                   kEmpty,
                   ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "786.9/786.9 = ", "1.00",
                               " < 1.0 (0.50L; Ch 6.2.6)", 2, 1.0}}},
        // N = -2500 above Npl,Rd (n >= 1): the linear sum 2500/2140.995 +
        // 10/197.713 = 1.167681 + 0.050578 = 1.218259, red.
        PointCase{"AxialForceAboveTheResistance", -2500, 10, 0, 0,
                  {ExpectedRow{"IR = NEd/NRd = ", "2500.0/2141.0 = ", "1.17",
                               " > 1.0 (0.50L; Ch 6.2.3)", 4, 1.167681},
                   ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "2500.0/2141.0+10.0/197.7 = ",
                               "1.22", " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", 4, 1.218259},
                   kEmpty}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- one section, one shear --------------------------------------------------

// The tube carries Vy and Vz in one wall as one shear flow: its shear is
// their resultant (EN 1993-1-1 6.2.6 against Vpl,Rd = Av fy / sqrt(3),
// Av = 2 A / pi), and rho of 6.2.8(3) follows that resultant for both
// moments. Tube 219.1 x 8 S355 (A = pi / 4 (219.1^2 - 203.1^2) = 5305.52
// mm2, Av = 3377.60 mm2, Vpl,Rd = 692.271 kN; d / t = 27.4 <= 50
// epsilon^2 = 33.1: class 1, Wpl = (219.1^3 - 203.1^3) / 6 = 356 676.3
// mm3, Mpl,Rd = 126.6201 kNm), L 0.1 m, My and Mz M / -M, Vy = Vz = V
// (end forces):
//   M 28, V 560: V = 560 sqrt(2) = 791.960 kN, 791.960 / 692.271 =
//     1.144003, red; rho = 1 (V > Vpl,Rd): no moment resistance left, the
//     bending rows 999.99 (each component alone gave rho 0.381756,
//     MV,Rd 78.28 and the shear row 560 / 692.3 = 0.81);
//   M 20, V 400: V = 565.685 kN, 0.817145; rho = (2 x 565.685 / 692.271 -
//     1)^2 = 0.402323, MV,Rd = 0.597677 x 126.6201 = 75.6779 kNm: row 1
//     20 / 75.6779 = 0.264278, (6.41) with 2 and 2: 2 x 0.264278^2 =
//     0.139686 (rho 0.024217 of one component gave 20 / 123.55).
TEST(TubeShear, VyAndVzAreOneShear) {
  struct Case {
    float M, V;
    const char* numbers;
    double shearIR;
    const char* row1;
    double IR1, IR2;
  };
  for (const Case& c : {Case{28, 560, "(560.0^2+560.0^2)^0.5/692.3 = ", 1.144003,
                             "28.0/0.0 = ", kNoResistanceRatio, kNoResistanceRatio},
                        Case{20, 400, "(400.0^2+400.0^2)^0.5/692.3 = ", 0.817145,
                             "20.0/75.7 = ", 0.264278, 0.139686}}) {
    SCOPED_TRACE(c.V);
    auto m = test::designModel();
    m->sectionType = section::Tube;
    m->dTube = 219.1f, m->tTube = 8;
    m->steelGrade = test::kGradeS355;
    m->L = 0.1f;
    m->IRLimit = 1.0f;
    m->useVipping = 0;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 0;
    m->MyEndforce[1] = m->MzEndforce[1] = c.M;
    m->MyEndforce[2] = m->MzEndforce[2] = -c.M;
    for (int end = 1; end <= 2; ++end) m->VyEndforce[end] = m->VzEndforce[end] = c.V;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow3Text[1], "IR = (Vy,Ed^2+Vz,Ed^2)^0.5/V,Rd = ");
    EXPECT_EQ(m->sectionRow3Text[2], c.numbers);
    EXPECT_EQ(m->sectionRow3Text[4], std::string(c.shearIR > 1 ? " > " : " < ") +
                                         "1.0 (0.00L; Ch 6.2.6)");
    EXPECT_NEAR(m->sectionRow3IR, c.shearIR, 2e-6);
    // My and Mz alike: either bending row (the rounding of the resistance
    // picks one), each reduced for the resultant.
    EXPECT_NE(m->sectionRow1Text[1].find(",Ed/MV,"), std::string::npos);
    EXPECT_EQ(m->sectionRow1Text[2], c.row1);
    // The rows hold their ratios as 32-bit values.
    EXPECT_NEAR(m->sectionRow1IR, c.IR1, 2e-6 * std::max(1.0, c.IR1));
    EXPECT_NEAR(m->sectionRow2IR, c.IR2, 2e-6 * std::max(1.0, c.IR2));
  }
}

// --- the whole recalculation ------------------------------------------------

using TubeMember = test::HollowMember;

// The CHS 244.5x10 of EN 10210-2 (A 73.7 cm2, I 5073 cm4, Wel 415 cm3,
// Wpl 550 cm3) as a pinned S355 column of 4 m, as in the Designers' Guide
// to EN 1993-1-1, Example 6.7:
//   A = pi/4 (244.5^2 - 224.5^2) = 7367.03 mm2, I = 5.073147e7 mm4,
//   Wel = 414 981 mm3, Wpl = 550 236 mm3; d/t = 24.45 <= 50 x 0.661972:
//   class 1. Npl = 7367.03 x 355 = 2615.297 kN
//   Ncr = pi^2 x 210 000 x 5.073147e7 / 4000^2 = 6571.682 kN
//   lamda = sqrt(2615.297/6571.682) = 0.630844
//   hot finished, curve a: phi = 0.5 (1 + 0.21 x 0.430844 + 0.397965) =
//   0.744221, chi = 0.877915, Nb,Rd = 2296.01 kN
//   cold formed, curve c: phi = 0.804539, chi = 0.766955, Nb,Rd = 2005.82 kN
TEST_F(TubeMember, Chs244x10ColumnHotFinishedAndColdFormed) {
  m->sectionType = section::Tube;
  m->dTube = 244.5f, m->tTube = 10;
  m->tubeForming = 1;
  m->L = 4;
  axial(2000);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->A, 7367.03, 0.01);
  EXPECT_NEAR(m->Iy, 5.073147e7, 10);
  EXPECT_NEAR(m->Wely, 414981, 1);
  EXPECT_NEAR(m->Wply, 550236, 1);
  EXPECT_EQ(m->sectionClassN, 1);
  EXPECT_EQ(m->bucklingCurveY, "a");
  EXPECT_NEAR(m->Ncry, 6571.68, 0.01);
  EXPECT_NEAR(m->lamday, 0.630844, 1e-6);
  EXPECT_NEAR(m->NbyRd, 2296.01, 0.01);
  EXPECT_NEAR(m->bucklingIRMax, 2000 / 2296.01, 1e-5);

  m->tubeForming = 0;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingCurveY, "c");
  EXPECT_EQ(m->bucklingCurveZ, "c");
  EXPECT_NEAR(m->NbyRd, 2005.82, 0.01);
}

// Without compression the member check does not run: its rows are empty
// and bucklingIRMax is 0.
TEST_F(TubeMember, NoBucklingRowsWithoutCompression) {
  m->sectionType = section::Tube;
  m->dTube = 244.5f, m->tTube = 10;
  m->L = 4;
  axial(2000);
  recalculate(*m);
  ASSERT_GT(m->bucklingIRMax, 0);
  axial(-500);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingRow1Text[1], "");
  EXPECT_EQ(m->bucklingRow2Text[1], "");
  EXPECT_EQ(m->bucklingIRMax, 0);
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.50L; Ch 6.2.3)");
}

// Both moments without compression keep (6.61) and (6.62), with the
// factors of NEd = 0, as the other hollow sections do: the least
// compression no longer brings them in above the section check. The CHS
// 244.5x10 S355 of Chs244x10ColumnHotFinishedAndColdFormed, hot finished,
// 4 m, Annex B, end moments My = Mz = 100 kNm at both ends (psi = 1, Cmy =
// Cmz = 1):
//   M,Rd = Wpl fy = 550 235.8 x 355 = 195.3337 kNm, M / M,Rd = 0.511944;
//   section: (6.41) with alpha = beta = 2: 2 x 0.511944^2 = 0.524174
//   NEd <= 0, Table B.1 class 1 at n = 0: kyy = kzz = 1, kyz = kzy = 0.6:
//     rows 1 and 2: 0.511944 + 0.6 x 0.511944 = 0.819111
//   NEd = 1 kN: n = 1 / 2296.01 = 0.000435538, kyy = kzz = 1 + (0.630844 -
//     0.2) n = 1.000188, kyz = 0.6 kzz: 0.000436 + 1.6 x 1.000188 x
//     0.511944 = 0.819700
// Before, the rows came only under compression: 0.5242 at NEd = 0.
TEST_F(TubeMember, BothMomentsWithoutCompressionKeepTheInteraction) {
  m->sectionType = section::Tube;
  m->dTube = 244.5f, m->tTube = 10;
  m->tubeForming = 1;
  m->L = 4;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  for (int end = 1; end <= 2; ++end) m->MyEndforce[end] = m->MzEndforce[end] = 100;
  struct Case {
    float N;
    double IR;
  };
  for (const Case c : {Case{-1, 0.819111}, Case{0, 0.819111}, Case{1, 0.819700}}) {
    SCOPED_TRACE(c.N);
    m->NEndforce = c.N;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->sectionIRMax, 0.524174, 2e-3);
    EXPECT_EQ(m->bucklingRow1Text[1].rfind(c.N > 0 ? "IR = NEd/Nb,y,Rd  + kyy*" : "IR = kyy*", 0),
              0u);
    EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.3)");
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 5e-6);
  }
}

// A class 4 tube (d/t = 100 > 90 epsilon^2) is not designed: the
// recalculation stops with its own text and shows no result.
TEST_F(TubeMember, ClassFourTubeStopsTheRecalculation) {
  m->steelGrade = test::kGradeS235;
  m->sectionType = section::Tube;
  m->dTube = 500, m->tTube = 5;
  m->L = 4;
  axial(100);
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, kClass4TubeText);
  EXPECT_EQ(m->sectionIRMax, 0);
  EXPECT_EQ(m->sectionRow1Text[1], "");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
