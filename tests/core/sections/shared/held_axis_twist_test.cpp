// An axis held against flexural buckling (buckling case 5, "no flexural
// buckling about this axis") holds flexure, not twist (EN 1993-1-1
// 6.3.1.4(1)): wherever z is held, alone or with y, the buckling control of
// every open family takes the torsional or torsional-flexural mode in
// place of flexure about z, over the member's torsional length, with the
// rule of 6.3.1.2(4); row 1 keeps its flexural meaning, "No Buckling" where
// y is held too. Each member through the whole recalculation, end forces
// (NEd = N), gamma M1 = 1, E = 210 000 MPa, G = E / 2.6 = 80 769 MPa, pi^2
// E = 2 072 617 MPa:
//   Ncr,T = (pi^2 E Iw / lT^2 + G It) / i0^2 (EN 1993-1-3 (6.33b)), i0^2 =
//   y0^2 + (Iy + Iz) / A about the shear centre; Ncr,TF the lower root of
//   i0^2 (N - Ncr)(N - Ncr,T) = N^2 y0^2 where the mode couples twisting
//   with flexure about an axis that buckles; lamda_T = sqrt(A fy / Ncr),
//   chi_T by the curve of the z axis (6.49), Nb,T,Rd = chi_T A fy.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "model/errors.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS460N = 12;
// Row 1 where EN 1993-1-1 6.3.1.2(4) leaves the buckling check out.
constexpr const char* kNoBucklingCheckText =
    "No Buckling, ref ch 6.3.1.2 (4);  lamdaby/lamdabz<=0.2 or Ned/Ncry<=0.04; Ned/Ncry<=0.04";
constexpr int16_t kHeld = 5;  // buckling case 5

// A member of the family by its table row or its dimensions, grade, length
// (m), buckling cases about y and z and axial force (kN); lateral-torsional
// buckling off (the torsional length L) unless set.
test::MemberSpec member(test::SectionFamily family, int16_t row, std::array<double, 8> dims,
                        int16_t grade, float L, int16_t caseY, int16_t caseZ, float N) {
  test::MemberSpec s;
  s.family = family;
  s.row = row;
  s.dims = dims;
  s.grade = grade;
  s.L = L;
  s.bucklingCaseY = caseY;
  s.bucklingCaseZ = caseZ;
  s.N = N;
  return s;
}

std::unique_ptr<Model> run(const test::MemberSpec& s) {
  auto m = test::startedModel();
  s.applyTo(*m);
  recalculate(*m);
  return m;
}

// IPE 300 (catalogue: A 53.81 cm2, Iy 8356, Iz 603.8, It 20.12 cm4, Iw
// 125.9e3 cm6), S235, L 6 m, ky 1, z held, lateral-torsional buckling on
// (kLT 1: the torsional length 6 m), N 900 kN:
//   i0^2 = (8356 + 603.8) e4 / 5381 = 16 650.8 mm2
//   Ncr,T = (2072617 x 125.9e9 / 6000^2 + 80769 x 20.12e4) / 16 650.8
//     = (7.2484e9 + 1.6251e10) / 16 650.8 = 1411.3 kN
//   lamda_T = sqrt(1264.54 / 1411.3) = 0.94658, curve b (h / b = 2):
//     phi = 1.07492, chi_T = 0.63120, Nb,T,Rd = 798.17 kN
//   900 / 798.17 = 1.12758 (before: 900 / Nb,y,Rd = 0.77 alone, Ncr,y =
//   4810.8 kN).
// At N 50 kN: 50 / 1411.3 = 0.035 and 50 / 4810.8 = 0.010 <= 0.04, 6.3.1.2(4).
TEST(HeldAxisTwist, AnIPEHeldAboutZFailsInTorsion) {
  test::MemberSpec s =
      member({section::IPE, 0, "IPE"}, 10, {}, test::kS235, 6, 2, kHeld, 900);
  s.useVipping = 1;
  const auto m = run(s);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,T,Rd ");
  EXPECT_EQ(m->bucklingRow2Text[4], " > 1.0 (Ch 6.3.1)");
  EXPECT_NEAR(m->NcrT, 1411.3, 0.005 * 1411.3);
  EXPECT_NEAR(m->bucklingIRMax, 1.12758, 0.005 * 1.12758);
  EXPECT_NEAR(m->bucklingRow2Data.IR, m->bucklingIRMax, 1e-12);

  s.N = 50;
  const auto small = run(s);
  EXPECT_EQ(small->bucklingRow1Text[1], kNoBucklingCheckText);
  EXPECT_EQ(small->bucklingRow2Text[1], "");
  EXPECT_EQ(small->bucklingIRMax, 0);
}

// HEA 180 (catalogue: A 45.25 cm2, Iy 2510, Iz 924.6, It 14.80 cm4, Iw
// 60.21e3 cm6), S460 (h / b <= 1.2, tf <= 40: curve a about z), L 11.35 m,
// both axes held, torsional length 11.35 m:
//   i0^2 = (2510 + 924.6) e4 / 4525 = 7590.3 mm2
//   Ncr,T = (2072617 x 60.21e9 / 11350^2 + 80769 x 14.80e4) / 7590.3
//     = (9.6871e8 + 1.19538e10) / 7590.3 = 1702.5 kN
//   lamda_T = sqrt(2081.5 / 1702.5) = 1.10571, phi = 0.5 (1 + 0.21 x
//     0.90571 + 1.22260) = 1.20640, chi_T = 0.59210, Nb,T,Rd = 1232.46 kN
//   N 1500: 1500 / 1232.46 = 1.21708 (before "No Buckling", and 0.72 with
//     a moment);
//   N 1769.3 (above Ncr,T): 1769.3 / 1232.46 = 1.43558, where the member
//     passed at 0.85 (1769.3 / 2081.5 with a moment); with 0.01 kNm at
//     both ends Annex A has no factor beyond Ncr,T and stops the run, as
//     the member fails either way; Annex B adds 0.01 kNm's share,
//     kzy 0.01 / My,Rd, some 1e-4: 1.4357.
//   N 60: 60 / 1702.5 = 0.035 <= 0.04, 6.3.1.2(4): row 1 "No Buckling".
TEST(HeldAxisTwist, AnHEAHeldAboutBothAxesFailsInTorsion) {
  const test::MemberSpec s =
      member({section::HEA, 0, "HEA"}, 4, {}, kS460N, 11.35f, kHeld, kHeld, 1500);
  const auto m = run(s);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->bucklingRow1Text[1], "No Buckling");
  EXPECT_EQ(m->bucklingRow1Text[3], "");
  EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,T,Rd ");
  EXPECT_NEAR(m->NbTRd, 1232.46, 0.005 * 1232.46);
  EXPECT_NEAR(m->bucklingIRMax, 1.21708, 0.005 * 1.21708);

  test::MemberSpec beyond = s;
  beyond.N = 1769.3f;
  EXPECT_NEAR(run(beyond)->bucklingIRMax, 1.43558, 0.005 * 1.43558);
  beyond.My = {0.01f, 0.01f};
  beyond.interactionMethod = 1;
  EXPECT_EQ(run(beyond)->calcErrorText, kAxialLoadErrorText);
  beyond.interactionMethod = 2;
  const auto annexB = run(beyond);
  ASSERT_EQ(annexB->calcErrorText, "");
  EXPECT_EQ(annexB->bucklingRow2Text[1].rfind("IR = NEd/Nb,T,Rd ", 0), 0u);
  EXPECT_NEAR(annexB->bucklingIRMax, 1.43558, 0.005 * 1.43558);

  test::MemberSpec small = s;
  small.N = 60;
  const auto let = run(small);
  EXPECT_EQ(let->bucklingRow1Text[1], "No Buckling");
  EXPECT_EQ(let->bucklingRow2Text[1], "");
  EXPECT_EQ(let->bucklingIRMax, 0);
}

// Every open family with z held: a member whose torsional row governs its
// buckling control, and the same at a force 6.3.1.2(4) lets go (NEd at
// most 0.04 of Ncr,T(F), and of Ncr,y where y buckles).
struct Case {
  const char* name;
  test::MemberSpec member;
  int row;              // the row that carries the mode: 2, the angle's 3
  const char* formula;  // its formula
  double ratio;         // by hand
  float letGoN;         // kN
  const char* letGoRow1;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class HeldAxisTwistOfEachFamily : public ::testing::TestWithParam<Case> {};

TEST_P(HeldAxisTwistOfEachFamily, TheTorsionalRowGovernsAndSmallForcesLetItGo) {
  const Case& c = GetParam();
  const auto m = run(c.member);
  ASSERT_EQ(m->calcErrorText, "");
  const CheckRow& row = c.row == 2 ? m->bucklingRow2Data : m->bucklingRow3Data;
  EXPECT_EQ(row.formula, c.formula);
  EXPECT_NEAR(row.IR, c.ratio, 0.005 * c.ratio);
  // It governs the buckling control.
  EXPECT_NEAR(m->bucklingIRMax, row.IR, 1e-12);

  test::MemberSpec small = c.member;
  small.N = c.letGoN;
  const auto let = run(small);
  ASSERT_EQ(let->calcErrorText, "");
  EXPECT_EQ(let->bucklingRow1Text[1], c.letGoRow1);
  EXPECT_EQ(let->bucklingRow2Text[1], "");
  EXPECT_EQ(let->bucklingRow3Text[1], "");
  EXPECT_EQ(let->bucklingIRMax, 0);
}

// The cases, by hand from the catalogue values (the tables' own for the
// UB and UNP) or the plates' dimensions; y buckling (case 2) unless held:
// - UB 914x419x388 (BS 4-1: A 494 cm2, It 1730 cm4, Iw 88.9 dm6; h 921,
//   b 420.5, tw 21.4, tf 36.6, r 24.1: Iy = 7.1965e9, Iz = 4.5454e8 mm4
//   with the root fillets), S235 (the web d / tw = 37.4: class 3), L 8 m:
//   i0^2 = 154 880 mm2, Ncr,T = (2.879e12 + 1.3973e12) / 154 880 = 27 610
//   kN, lamda_T = sqrt(11 609 / 27 610) = 0.64843, curve b (h / b 2.19):
//   chi_T = 0.81202, Nb,T,Rd = 9426.7 kN; N 8000: 0.84865 (row 1 8000 /
//   Nb,y,Rd, lamda_y = sqrt(11 609 / 233 056) = 0.223, curve a: 0.69).
//   N 1000: 1000 / 27 610 = 0.036, 1000 / 233 056 = 0.004.
// - UNP 200 (A 32.2 cm2, Iy 1910, Iz 148, It 11.9 cm4, Iw 9.07e3 cm6, the
//   shear centre 39.4 mm from the centroid), S235, L 4 m: the mode couples
//   twisting with flexure about y, which buckles: Ncr,y = 2072617 x
//   1910e4 / 4000^2 = 2474.2 kN; i0^2 = 39.4^2 + 6391.3 = 7943.7 mm2,
//   Ncr,T = (1.1749e9 + 9.6115e9) / 7943.7 = 1357.9 kN, beta = 1 -
//   39.4^2 / 7943.7 = 0.80458, Ncr,TF = 1158.5 kN; lamda = sqrt(756.7 /
//   1158.5) = 0.80819, curve c: chi = 0.65701, Nb,TF,Rd = 497.16 kN; N
//   500: 1.00571 (row 1: 0.81). N 40: 40 / 1158.5 = 0.035.
// - Welded I 300 x 200 x 10 x 15, S235, L 8 m: A = 8700 mm2, Iy =
//   138.3525e6, Iz = 20.0225e6 mm4, It = (2 x 200 x 15^3 + 270 x 10^3) /
//   3 = 540 000 mm4, Iw = 15 x 200^3 x 285^2 / 24 = 4.06125e11 mm6: i0^2 =
//   18 204.0 mm2, Ncr,T = (1.3152e10 + 4.3615e10) / 18 204.0 = 3118.4 kN,
//   lamda_T = 0.80971, curve c: chi_T = 0.65606, Nb,T,Rd = 1341.3 kN; N
//   1500: 1.11831 (row 1: 0.92). N 100: 100 / 3118.4 = 0.032.
// - Welded single-symmetric I h 300, flanges 150 x 15 and 250 x 15, tw
//   10, S235, L 8 m: A = 8700 mm2, the centroid 125.431 above the
//   underside, Iy = 133.1009e6, Iz = 4.21875e6 + 19.53125e6 + 22 500 =
//   23.7725e6 mm4; the shear centre 285 x 4.21875 / 23.75 = 50.625 above
//   the lower flange's mid-plane, zs = 58.125 - 125.431 = -67.306 mm; Iw
//   = 285^2 x 4.21875e6 x 19.53125e6 / 23.75e6 = 2.81799e11 mm6, It = 540
//   000 mm4: i0^2 = 67.306^2 + 18 031.4 = 22 561.5 mm2, Ncr,T = (9.126e9
//   + 4.3615e10) / 22 561.5 = 2337.7 kN (its coupled flexure about z
//   held: the torsional mode), lamda_T = 0.93519, curve c: chi_T =
//   0.57837, Nb,T,Rd = 1182.5 kN; N 1200: 1.01482 (row 1: 0.74). N 80:
//   80 / 2337.7 = 0.034.
// - T 150 x 150 x 12 x 12, S235 (the stem 138 / 12 = 11.5 <= 14 eps:
//   class 3), L 3 m, both held: A = 3456 mm2, the centroid 108.06 above the
//   stem end, the shear centre at the flange's mid-plane 35.94 above it;
//   Iy = 7.50123e6, Iz = 3.39487e6, It = (150 + 138) 12^3 / 3 = 165 888
//   mm4, Iw = 150^3 12^3 / 144 + 144^3 12^3 / 36 = 1.83827e8 mm6: i0^2 =
//   35.94^2 + 3152.8 = 4444.3 mm2, Ncr,T = (4.2334e7 + 1.3399e10) /
//   4444.3 = 3024.3 kN, lamda_T = 0.51821, curve c: chi_T = 0.83275,
//   Nb,T,Rd = 676.33 kN; N 500: 0.73929. N 100: 100 / 3024.3 = 0.033.
// - Flat bar 200 x 8, S235, L 1 m: It = 8^3 x 200 / 3 = 34 133 mm4, Iw = 0,
//   i0^2 = (200^2 + 8^2) / 12 = 3338.7 mm2: Ncr,T = 80 769 x 34 133 /
//   3338.7 = 825.76 kN whatever the length, lamda_T = sqrt(376 / 825.76)
//   = 0.67479, curve c: chi_T = 0.74023, Nb,T,Rd = 278.33 kN; N 250:
//   0.89822 (row 1: lamda_y = sqrt(376 / 11 054) = 0.18, 250 / 376 = 0.66).
//   N 30: 30 / 825.76 = 0.036. With z free and L 0.1 m, Ncr,z = 2072617 x
//   8533 / 100^2 = 1768.6 kN lies above Ncr,T: row 2 takes the same
//   0.89822.
// - General profile typed as the I 300 x 150 x 8 x 12 (A 5808 mm2, Iy =
//   88.7092e6, Iz = 6.76178e6, Ix = 219 904 mm4, Iw = Iz 288^2 / 4 =
//   1.40212e11 mm6), S235, L 6 m: i0^2 = 16 437.8 mm2, Ncr,T = (8.0724e9
//   + 1.7761e10) / 16 437.8 = 1571.6 kN, lamda_T = 0.93191, curve c: chi_T
//   = 0.58036, Nb,T,Rd = 792.12 kN; N 600: 0.75746 (row 1: 0.50). N 50:
//   50 / 1571.6 = 0.032.
// - L 100 x 10 (outline with its fillets: A = 1915.45 mm2, Iy = Iz =
//   1.76676e6 mm4, e = 28.22 mm; It = 10^3 x 2 x 95 / 3 = 63 333 mm4, Iw =
//   2 x 100^3 x 10^3 / 36 = 5.5556e7 mm6), S235, L 2 m, both held: i0^2 =
//   2 x 23.22^2 + 2 x 922.4 = 2923.5 mm2, Ncr,T = (2.879e7 + 5.1154e9) /
//   2923.5 = 1759.6 kN (its coupled flexure about u held), lamda_T =
//   sqrt(450.13 / 1759.6) = 0.50578, curve b: chi_T = 0.88165, Nb,T,Rd =
//   396.86 kN; N 300: row 3, 0.75594. N 60: 60 / 1759.6 = 0.034.
INSTANTIATE_TEST_SUITE_P(
    OpenFamilies, HeldAxisTwistOfEachFamily,
    ::testing::Values(
        Case{"UB", member({section::UB, 1, "UB"}, 0, {}, test::kS235, 8, 2, kHeld, 8000), 2,
             "IR = NEd/Nb,T,Rd ", 0.84865, 1000, kNoBucklingCheckText},
        Case{"UNP", member({section::UNP, 0, "UNP"}, 6, {}, test::kS235, 4, 2, kHeld, 500), 2,
             "IR = NEd/Nb,TF,Rd ", 1.00571, 40, kNoBucklingCheckText},
        Case{"WeldedI",
             member({section::IDoubleSym, 0, "welded I"}, 0, {300, 200, 10, 15}, test::kS235,
                    8, 2, kHeld, 1500),
             2, "IR = NEd/Nb,T,Rd ", 1.11831, 100, kNoBucklingCheckText},
        Case{"SingleSymmetricI",
             member({section::ISingleSym, 0, "welded I single sym"}, 0,
                    {300, 150, 250, 10, 15, 15}, test::kS235, 8, 2, kHeld, 1200),
             2, "IR = NEd/Nb,T,Rd ", 1.01482, 80, kNoBucklingCheckText},
        Case{"T",
             member({section::Tee, 0, "T"}, 0, {150, 150, 12, 12}, test::kS235, 3, kHeld,
                    kHeld, 500),
             2, "IR = NEd/Nb,T,Rd ", 0.73929, 100, "No Buckling"},
        Case{"FlatBar",
             member({section::Flatbar, 0, "flat bar"}, 0, {200, 8}, test::kS235, 1, 2, kHeld,
                    250),
             2, "IR = NEd/Nb,T,Rd ", 0.89822, 30, kNoBucklingCheckText},
        Case{"FlatBarShortWithZFree",
             member({section::Flatbar, 0, "flat bar"}, 0, {200, 8}, test::kS235, 0.1f, 2, 2,
                    250),
             2, "IR = NEd/Nb,T,Rd ", 0.89822, 30, kNoBucklingCheckText},
        Case{"GeneralProfile",
             member({section::General, 0, "general profile"}, 0, {300, 150, 8, 12, 1, 1, 1},
                    test::kS235, 6, 2, kHeld, 600),
             2, "IR = NEd/Nb,T,Rd ", 0.75746, 50, kNoBucklingCheckText},
        Case{"EqualAngle",
             member({section::AngleEqual, 0, "L equal"}, 39, {1}, test::kS235, 2, kHeld, kHeld,
                    300),
             3, "IR = NEd/Nb,T,Rd  = ", 0.75594, 60, "No Buckling"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
