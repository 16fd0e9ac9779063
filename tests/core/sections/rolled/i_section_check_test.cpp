// Cross-section checks of I sections at the calculation points
// (EN 1993-1-1 6.2), worked by hand with gamma M0 = 1.0.
//
// HEA 300 S355 (catalogue row: A 11250, Iy 182.6e6, Iz 63.1e6): classes
// 3 / 3 / 3, so every resistance is elastic:
//   Nc,Rd = Nt,Rd = 11250 x 355 / 1000 = 3993.75 kN
//   My,Rd = 182.6e6 / 145 x 355 / 1e6 = 447.0552 kNm
//   Mz,Rd = 63.1e6 / 150 x 355 / 1e6 = 149.3367 kNm
//   Vz,Rd = 3725 x 355 / sqrt(3) / 1000 = 763.474 kN (Av,z 3725 mm2)
// IPE 300 S235 (A 5381, Wpl,y 628 356 and Wpl,z 125 219 mm3 from the
// fillet formulas): classes 1 / 1 for bending, so
//   Mpl,y,Rd = 628 356 x 235 / 1e6 = 147.6637 kNm
//   Mpl,z,Rd = 125 219 x 235 / 1e6 = 29.4265 kNm
//   Npl,Rd = 5381 x 235 / 1000 = 1264.535 kN
//   hw = 300 - 2 x 10.7 = 278.6 mm, a = (5381 - 2 x 150 x 10.7) / 5381
//   = 0.403457; Av,z = 5381 - 3210 + (7.1 + 30) 10.7 = 2567.97 mm2, Vz,Rd =
//   2567.97 x 235 / sqrt(3) / 1000 = 348.415 kN; Vy,Rd = 3210 x 235 /
//   sqrt(3) / 1000 = 435.524 kN, and the shear check's Vy resistance
//   2 b tf / 1.5: 290.349 kN
//   Under compression the web (d / tw = 248.6 / 7.1 = 35.01) is class 2 at
//   N = 400 kN (alpha over d = 0.5 (1 + N / (d tw fy)) = 0.98218, 396 /
//   (13 alpha - 1) = 33.65, 456 / (13 alpha - 1) = 38.75) and under N alone
//   (33 < 35.01 <= 38): with My or Mz and any compression the reduced
//   resistances of 6.2.9.1 apply:
//   MN,y,Rd = MV,y,Rd (1 - n) / (1 - 0.5 a), MN,z,Rd = MV,z,Rd (1 - ((n - a)
//   / (1 - a))^2) for n > a, both unreduced below their web limits
//   (0.5 hw tw fy = 232.4 kN and 0.25 Npl,Rd; hw tw fy = 464.8 kN).
// INP 300 S235 as tabulated (h 300, b 125, tw 10.8, tf 16.2, A 69.0 cm2,
// Wpl,y 762 cm3, Wpl,z 121 cm3): flange c / tf = 62.5 / 16.2 = 3.86 and
// web d / tw = 246 / 10.8 = 22.8, class 1. Vy,Rd = 2 x 125 x 16.2 x 235 /
// sqrt(3) / 1000 = 549.493 kN, so Vy,Ed = 830 kN gives rho = 1 and
//   MV,z,Rd = (121 000 - 2 x 16.2 x 125^2 / 4) x 235 / 1e6
//           = (121 000 - 126 562.5) x 235 / 1e6 = -1.307 kNm:
// no moment resistance about z is left; the shear row is 830 / (549.493 /
// 1.5) = 830 / 366.329 = 2.26572.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "checks/result_row.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "sections/shared/section_check.h"
#include "core/sections/section_rows.h"
#include "model/errors.h"
#include "model/float_faults.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

enum class Section { HEA300, IPE300, INP300 };

std::unique_ptr<Model> sectionModel(Section s) {
  auto m = test::designModel();
  if (s == Section::HEA300) {
    test::calcHEA300InS355(*m);
  } else if (s == Section::INP300) {
    // A in 1000 mm2, Iy and Iz in 1e6 mm4, Wpl in cm3, It in 1000 mm4, Iw
    // in 1e9 mm6.
    m->tableINP[12] = {0, 300, 125, 16.2f, 10.8f, 6.9f, 98.0f, 762, 4.51f, 121, 568, 91.8f};
    m->rowINP = 12;
    m->sectionType = section::INP;
    m->steelGrade = 0;  // S235
    test::calcRolledSection(*m);
  } else {
    m->tableIPE[7] = {0, 300, 150, 10.7f, 7.1f, 15, 5381, 83.56f, 6.038f, 0.2013f, 125.9f};
    m->rowIPE = 7;
    m->sectionType = section::IPE;
    m->steelGrade = 0;  // S235
    test::calcRolledSection(*m);
  }
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  return m;
}

// The actions of calculation point i at x/L.
void setPoint(Model& m, int i, float x, double My, float Mz, double Vy, double Vz) {
  m.calcPointX[i] = x;
  m.MyEdAtPoints[i] = My;
  m.MzEdAtPoints[i] = Mz;
  m.VyEdAtPoints[i] = Vy;
  m.VzEdAtPoints[i] = Vz;
}

using test::ExpectedRow;

struct OnePointCase {
  const char* name;
  Section section;
  double NEd, My;
  float Mz;
  double Vy, Vz;  // below 0: that share of Vy,Rd or Vz,Rd
  int16_t conservative;
  std::array<ExpectedRow, 3> rows;
};

std::ostream& operator<<(std::ostream& os, const OnePointCase& c) { return os << c.name; }

class OnePoint : public ::testing::TestWithParam<OnePointCase> {};

// One point at x = 0.5 L; IRs within 1e-4 (the section values above carry
// five to six digits).
TEST_P(OnePoint, RowsTextsAndColours) {
  const OnePointCase& c = GetParam();
  auto m = sectionModel(c.section);
  m->conservativeControl = c.conservative;
  m->NEd = c.NEd;
  m->lastCalcPoint = 0;
  setPoint(*m, 0, 0.5f, c.My, c.Mz, c.Vy < 0 ? -c.Vy * m->VyRd : c.Vy,
           c.Vz < 0 ? -c.Vz * m->VzRd : c.Vz);
  clearFloatingPointFaults();
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(raisedFloatingPointFaults(), 0);

  test::expectSectionRows(*m, c.rows, 1e-4);
}

constexpr ExpectedRow kEmpty{"", "", "", "", 0, 0};

INSTANTIATE_TEST_SUITE_P(
    SectionCheckI, OnePoint,
    ::testing::Values(
        // Tension: 200 / 3993.75 = 0.05008.
        OnePointCase{"Tension", Section::HEA300, -200, 0, 0, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "200.0/3993.8 = ", "0.05",
                                  " < 1.0 (Ch 6.2.3)", kColorGreen, 0.050078},
                      kEmpty, kEmpty}},
        // Compression equal to Nc,Rd: IR 1.0 is within the limit, green.
        OnePointCase{"CompressionAtTheLimit", Section::HEA300, 3993.75, 0, 0, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "3993.8/3993.8 = ", "1.00",
                                  " < 1.0 (Ch 6.2.4)", kColorGreen, 1.0},
                      kEmpty, kEmpty}},
        // N 500, My 200, class 3: bending 200 / 447.0552 = 0.44737 beats the
        // axial 500 / 3993.75 = 0.12520; row 2 the linear sum 0.57257.
        OnePointCase{"CompressionAndMyClass3", Section::HEA300, 500, 200, 0, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "200.0/447.1 = ", "0.45",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.447372},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "500.0/3993.8+200.0/447.1 = ",
                                  "0.57", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen,
                                  0.572567},
                      kEmpty}},
        // Biaxial bending of a class 3 section, linear: 200 / 447.0552 +
        // 50 / 149.3367 = 0.44737 + 0.33481 = 0.78219.
        OnePointCase{"BiaxialClass3Linear", Section::HEA300, 0, 200, 50, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "200.0/447.1 = ", "0.45",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.447372},
                      ExpectedRow{"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "200.0/447.1+50.0/149.3 = ",
                                  "0.78", " < 1.0 (0.50L; Ch 6.2.1)", kColorGreen, 0.782186},
                      kEmpty}},
        // Class 1 without axial force: beta = 1, (100 / 147.6637)^2 +
        // (10 / 29.4265)^1 = 0.45862 + 0.33983 = 0.79845.
        OnePointCase{"BiaxialClass1Exponents", Section::IPE300, 0, 100, 10, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/147.7 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.677214},
                      ExpectedRow{"IR = [My,Ed/My,Rd]^alfa + [Mz,Ed/Mz,Rd]^beta = ",
                                  "[100.0/147.7]^2.00+(10.0/29.4)^1.00 = ", "0.80",
                                  " < 1.0 (0.50L; Ch 6.2.5/6.2.9)", kColorGreen, 0.798449},
                      kEmpty}},
        // The same with the conservative linear sum: 0.67721 + 0.33983 =
        // 1.01704, red and " > ".
        OnePointCase{"ConservativeLinearSumIsRed", Section::IPE300, 0, 100, 10, 0, 0, kTrue,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/147.7 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.677214},
                      ExpectedRow{"IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ", "100.0/147.7+10.0/29.4 = ",
                                  "1.02", " > 1.0 (0.50L; Ch 6.2.1)", kColorRed, 1.017044},
                      kEmpty}},
        // Tension 1.2 Npl,Rd = 1517.442 kN with My 10 on a class 1 section:
        // no reduced moment resistance is left (MN,y,Rd = 0), so the row
        // takes the linear sum 1.2 + 10 / 147.6637 = 1.26772 instead of
        // dividing by 0.
        OnePointCase{"AxialForceBeyondNplTakesTheLinearSum", Section::IPE300, -1517.442, 10, 0,
                     0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "1517.4/1264.5 = ", "1.20",
                                  " > 1.0 (Ch 6.2.3)", kColorRed, 1.2},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "1517.4/1264.5+10.0/147.7 = ",
                                  "1.27", " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorRed, 1.267721},
                      kEmpty}},
        // N 400, My 100, class 2 (alpha 0.982): n = 400 / 1264.535 =
        // 0.316322 above 0.25, so MN,y,Rd = 147.6637 x 0.683678 / 0.798272
        // = 126.4662; 100 / 126.4662 = 0.790725. Row 1: 100 / 147.6637 =
        // 0.677215 beats the axial 0.316322.
        OnePointCase{"CompressionAndMyReducedResistance", Section::IPE300, 400, 100, 0, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "100.0/147.7 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.677215},
                      ExpectedRow{"IR = My,Ed/MN,y,Rd = ", "100.0/126.5 = ", "0.79",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.790725},
                      kEmpty}},
        // The same with Vz = 0.75 Vz,Rd = 261.311 kN: rho = (1.5 - 1)^2 =
        // 0.25, MV,y,Rd = 147.6637 - 0.25 x 278.6^2 x 7.1 / 4 x 235 / 1e6 =
        // 147.6637 - 8.0941 = 139.5696 ((6.30), the web); bending 100 /
        // 139.5696 = 0.716489. The shear area Av,z = 2567.97 mm2 at
        // (1 - rho) fy (6.2.10(3)) also lowers Npl,Rd to (5381 - 641.993) x
        // 235 / 1000 = 1113.667 kN, n = 400 / 1113.667 = 0.359174, and a,
        // whose part A - 2 b tf = 2171 mm2 (the web and its fillets) lies in
        // Av, to (2171 - 542.75) / 4739.007 = 0.343585: MVN,y,Rd = 139.5696
        // x 0.640826 / 0.828208 = 107.9920, 100 / 107.9920 = 0.925994
        // (the plastic distribution of the plates, the web at 0.75 fy, keeps
        // 0.764193 of MV,y under N 400 = 1702.13 mm2 at fy, the whole plates
        // 0.830567, which (6.36)'s 0.856448 exceeds by 1.031166: 139.5696 x
        // 0.764193 x 1.031166 = 109.98, above (6.36)); shear 0.75. (The web
        // hw tw alone as the shear area gave 109.7858 and 0.910865.)
        OnePointCase{"CompressionMyAndHighShear", Section::IPE300, 400, 100, 0, 0, -0.75, 0,
                     {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "100.0/139.6 = ", "0.72",
                                  " < 1.0 (0.50L; Ch 6.2.8)", kColorGreen, 0.716489},
                      ExpectedRow{"IR = My,Ed/MVN,y,Rd = ", "100.0/108.0 = ", "0.93",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.925994},
                      ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "261.3/348.4 = ", "0.75",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.75}}},
        // N 700, Mz 15: n = 0.553563 > a, (n - a) / (1 - a) = 0.251635,
        // MN,z,Rd = 29.4265 (1 - 0.063320) = 27.5633; 15 / 27.5633 =
        // 0.544202. Row 1: the axial 0.553563 beats 15 / 29.4265 = 0.509745.
        OnePointCase{"CompressionAndMzReducedResistance", Section::IPE300, 700, 0, 15, 0, 0, 0,
                     {ExpectedRow{"IR = NEd/NRd = ", "700.0/1264.5 = ", "0.55",
                                  " < 1.0 (Ch 6.2.4)", kColorGreen, 0.553563},
                      ExpectedRow{"IR = Mz,Ed/MN,z,Rd = ", "15.0/27.6 = ", "0.54",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.544202},
                      kEmpty}},
        // The same with Vy = 0.6 Vy,Rd = 261.314 kN: rho = 0.04, MV,z,Rd =
        // 29.4265 - 0.04 x 2 x 10.7 x 150^2 / 4 x 235 / 1e6 = 29.4265 -
        // 1.1315 = 28.2949. The flanges 2 b tf = 3210 mm2 at (1 - rho) fy
        // lower Npl,Rd to (5381 - 128.4) x 235 / 1000 = 1234.361 kN, n =
        // 0.567095, and raise a to 2171 / 5252.6 = 0.413319: (n - a) / (1 -
        // a) = 0.262112, (6.38) 28.2949 x 0.931297 = 26.3510. The plastic
        // distribution of the plates about z (the flanges at 0.96 fy; the
        // web and, each side of it, its two root fillets as the plate of
        // their area 96.47 mm2 and first moment, 6.701 mm deep from the
        // web's face) keeps 0.893842 of MV,z,Rd under N 700 = 2978.72 mm2
        // at fy, the whole plates 0.900460, which (6.38)'s 0.936684 of the
        // gross section exceeds by 1.040225: MVN,z,Rd = 28.2949 x 0.893842
        // x 1.040225 = 26.3086 below (6.38), 15 / 26.3086 = 0.570155
        // ((6.38) alone 0.569239); shear 261.314 / 290.349 = 0.9. Row 1:
        // N against the same reduced section (6.2.10(3)), 700 / 1234.361 =
        // 0.567095, beats 700 / 1264.5 = 0.553563.
        OnePointCase{"CompressionMzAndHighShear", Section::IPE300, 700, 0, 15, -0.6, 0, 0,
                     {ExpectedRow{"IR = NEd/NV,Rd = ", "700.0/1234.4 = ", "0.57",
                                  " < 1.0 (0.50L; Ch 6.2.10)", kColorGreen, 0.567095},
                      ExpectedRow{"IR = Mz,Ed/MVN,z,Rd = ", "15.0/26.3 = ", "0.57",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.570155},
                      ExpectedRow{"IR = Vy,Ed/Vy,Rd = ", "261.3/290.3 = ", "0.90",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.9}}},
        // Class 3 (flange c / tf = 118.75 / 14 = 8.48 > 10 eps = 8.14): the
        // linear sum, 500 / 3993.75 + 50 / 149.3367 = 0.125196 + 0.334814 =
        // 0.460010.
        OnePointCase{"CompressionAndMzClass3", Section::HEA300, 500, 0, 50, 0, 0, 0,
                     {ExpectedRow{"IR = Mz,Ed/Mz,Rd = ", "50.0/149.3 = ", "0.33",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.334814},
                      ExpectedRow{"IR = NEd/NRd+Mz,Ed/Mz,Rd = ", "500.0/3993.8+50.0/149.3 = ",
                                  "0.46", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen,
                                  0.460010},
                      kEmpty}},
        // The same with Vy = 0.6 Vy,Rd: Vy,Rd = 2 x 300 x 14 x 355 / sqrt(3)
        // / 1000 = 1721.659 kN, Vy,Ed = 1032.995 kN, rho = 0.04; the shear
        // area is both flanges, whose elastic modulus about z is 2 tf b^2 /
        // 6: MV,z,Rd = 149.3367 - 0.04 x 2 x 14 x 300^2 / 6 x 355 / 1e6 =
        // 143.3727; 50 / 143.3727 = 0.348742; row 2 with the flanges at
        // (1 - rho) fy (6.2.10(3)), NV,Rd = 3993.75 - 0.04 x 8400 x 0.355 =
        // 3874.47 kN: 0.129050 + 0.348742 = 0.477792 (with A fy 0.473938);
        // shear 1032.995 / (1721.659 / 1.5) = 0.9.
        OnePointCase{"CompressionMzAndHighShearClass3", Section::HEA300, 500, 0, 50, -0.6, 0, 0,
                     {ExpectedRow{"IR = Mz,Ed/MV,z,Rd = ", "50.0/143.4 = ", "0.35",
                                  " < 1.0 (0.50L; Ch 6.2.8)", kColorGreen, 0.348742},
                      ExpectedRow{"IR = NEd/NRd+Mz,Ed/MV,z,Rd = ",
                                  "500.0/3874.5+50.0/143.4 = ", "0.48",
                                  " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen, 0.477792},
                      ExpectedRow{"IR = Vy,Ed/Vy,Rd = ", "1033.0/1147.8 = ", "0.90",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.9}}},
        // N 400, My 60, Mz 20, class 2: beta = 5 x 0.316322 = 1.581609.
        // Row 2 takes the largest of 60 / 126.4662 = 0.474435, 20 / 29.4265
        // = 0.679660 (n below a and N below hw tw fy: MN,z,Rd = Mpl,z,Rd)
        // and (6.41): 0.474435^2 + 0.679660^1.581609 = 0.225088 + 0.542940
        // = 0.768028.
        OnePointCase{"CompressionAndBiaxialClass1Exponents", Section::IPE300, 400, 60, 20, 0, 0,
                     0,
                     {ExpectedRow{"IR = Mz,Ed/Mz,Rd = ", "20.0/29.4 = ", "0.68",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.679660},
                      ExpectedRow{"IR = (My,Ed/MN,y,Rd)^alfa  + (Mz,Ed/MN,z,Rd)^beta = ",
                                  "(60.0/126.5)^2.00+(20.0/29.4)^1.58 = ", "0.77",
                                  " < 1.0 (0.50L; Ch 6.2.9)", kColorGreen, 0.768028},
                      kEmpty}},
        // Class 3 with both moments: 0.125196 + 200 / 447.0552 + 50 /
        // 149.3367 = 0.125196 + 0.447372 + 0.334814 = 0.907382.
        OnePointCase{"CompressionAndBiaxialClass3", Section::HEA300, 500, 200, 50, 0, 0, 0,
                     {ExpectedRow{"IR = My,Ed/My,Rd = ", "200.0/447.1 = ", "0.45",
                                  " < 1.0 (0.50L; Ch 6.2.5)", kColorGreen, 0.447372},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ",
                                  "500.0/3993.8+200.0/447.1+50.0/149.3 = ", "0.91",
                                  " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen, 0.907382},
                      kEmpty}},
        // INP 300 under Vy 830 kN: MV,z,Rd = -1.307 kNm, no resistance about
        // z. Every row that divides by it shows 0.0 and the ratio 999.99,
        // red, with no division by 0: bending alone, with the axial force
        // 100 kN (MN,z,Rd = 0, so the linear sum; Nc,Rd = 6900 x 235 / 1000
        // = 1621.5 kN less the flanges 2 x 125 x 16.2 = 4050 mm2 that rho =
        // 1 takes out, 951.75 kN: 669.75 kN), and biaxial bending with My 50
        // (Mpl,y,Rd = 762 000 x 235 / 1e6 = 179.07 kNm, less the flanges'
        // share b tf (h - tf) = 125 x 16.2 x 283.8 = 574 695 mm3 that rho = 1
        // of Vy takes out of it too, 6.2.8(3): MV,y,Rd = 187 305 x 235e-6 =
        // 44.0167 kNm).
        OnePointCase{"ShearLeavesNoResistanceAboutZ", Section::INP300, 0, 0, 10, 830, 0, 0,
                     {ExpectedRow{"IR = Mz,Ed/MV,z,Rd = ", "10.0/0.0 = ", "999.99",
                                  " > 1.0 (0.50L; Ch 6.2.8)", kColorRed, 999.99},
                      kEmpty,
                      ExpectedRow{"IR = Vy,Ed/Vy,Rd = ", "830.0/366.3 = ", "2.27",
                                  " > 1.0 (0.50L; Ch 6.2.6)", kColorRed, 2.265724}}},
        OnePointCase{"ShearLeavesNoResistanceAboutZWithAxialForce", Section::INP300, 100, 0, 10,
                     830, 0, 0,
                     {ExpectedRow{"IR = Mz,Ed/MV,z,Rd = ", "10.0/0.0 = ", "999.99",
                                  " > 1.0 (0.50L; Ch 6.2.8)", kColorRed, 999.99},
                      ExpectedRow{"IR = NEd/NRd+Mz,Ed/MV,z,Rd = ", "100.0/669.7+10.0/0.0 = ",
                                  "999.99", " > 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorRed,
                                  999.99},
                      ExpectedRow{"IR = Vy,Ed/Vy,Rd = ", "830.0/366.3 = ", "2.27",
                                  " > 1.0 (0.50L; Ch 6.2.6)", kColorRed, 2.265724}}},
        OnePointCase{"ShearLeavesNoResistanceAboutZInBiaxialBending", Section::INP300, 0, 50, 10,
                     830, 0, 0,
                     {ExpectedRow{"IR = Mz,Ed/MV,z,Rd = ", "10.0/0.0 = ", "999.99",
                                  " > 1.0 (0.50L; Ch 6.2.8)", kColorRed, 999.99},
                      ExpectedRow{"IR = [My,Ed/MV,y,Rd]^alfa + [Mz,Ed/MV,z,Rd]^beta = ",
                                  "[50.0/44.0]^2.00+(10.0/0.0)^1.00 = ", "999.99",
                                  " > 1.0 (0.50L; Ch 6.2.5/6.2.9)", kColorRed, 999.99},
                      ExpectedRow{"IR = Vy,Ed/Vy,Rd = ", "830.0/366.3 = ", "2.27",
                                  " > 1.0 (0.50L; Ch 6.2.6)", kColorRed, 2.265724}}},
        // Vz exactly half of Vz,Rd (381.737 kN) with N 100 and My 100: the
        // bending check calls it high (at least half: 6.2.8), the check with
        // axial force does not (only above half); no reduction either way
        // (rho = 0). Rows: 100 / 447.0552 = 0.22368; 100 / 3993.75 + 0.22368
        // = 0.24872; shear 0.5.
        OnePointCase{"ShearAtHalfTheResistance", Section::HEA300, 100, 100, 0, 0, -0.5, 0,
                     {ExpectedRow{"IR = My,Ed/MV,y,Rd = ", "100.0/447.1 = ", "0.22",
                                  " < 1.0 (0.50L; Ch 6.2.8)", kColorGreen, 0.223686},
                      ExpectedRow{"IR = NEd/NRd+My,Ed/My,Rd = ", "100.0/3993.8+100.0/447.1 = ",
                                  "0.25", " < 1.0 (0.50L; Ch 6.2.1/6.2.9)", kColorGreen,
                                  0.248725},
                      ExpectedRow{"IR = Vz,Ed/Vz,Rd = ", "381.7/763.5 = ", "0.50",
                                  " < 1.0 (0.50L; Ch 6.2.6)", kColorGreen, 0.5}}}),
    [](const ::testing::TestParamInfo<OnePointCase>& info) { return info.param.name; });

// Shear with axial force and bending (EN 1993-1-1 6.2.10(3)): the section
// whose shear area has (1 - rho) fy gives MV,y,Rd and also the Npl,Rd and a
// of its reduction for axial force. HEB 700 S275 (h 700, b 300, tw 17,
// tf 32, r 27; A = 30 637.8 mm2, Wpl,y = 8 327 132 mm3 from the fillet
// formulas), one point with N 4181, My 1511 and Vz 1609.2 kN:
//   Av,z = 30 637.8 - 19 200 + (17 + 54) x 32 = 13 709.8 mm2 (above 1.2 x
//   636 x 17), Vz,Rd = 13 709.8 x 275 / sqrt(3) / 1000 = 2176.72 kN
//   rho = (2 x 1609.2 / 2176.72 - 1)^2 = 0.229015
//   MV,y,Rd = (8 327 132 - 0.229015 x 636^2 x 17 / 4) x 275 / 1e6 = 2181.693
//   ((6.30), the web hw tw); for the axial force the shear area Av,z:
//   Npl,V,Rd = (30 637.8 - 0.229015 x 13 709.8) x 275 / 1000 = 7561.972 kN
//   a = (11 437.8 - 0.229015 x 11 437.8) / (30 637.8 - 3139.72) = 0.320691
//   (A - 2 b tf, the web with its fillets, lies in Av)
//   n = 4181 / 7561.972 = 0.552898 (above 0.25 and 0.5 (1 - rho) hw tw fy)
//   MVN,y,Rd = 2181.693 x 0.447102 / 0.839654 = 1161.716 kNm
//   IR = 1511 / 1161.716 = 1.300662
// (the plastic distribution of the plates, the web at 0.770985 fy, keeps
// 0.541412 of MV,y under N, the whole plates 0.614885, below (6.36)'s
// 0.619376 of the gross section: 2181.693 x 0.541412 x 1.007303 = 1189.82,
// above (6.36)). The section is class 2 under N + My (d / tw = 582 / 17 =
// 34.24, alpha = 1: up to 38 epsilon = 35.13). With the gross Npl,Rd =
// 8425.39 kN and a = 0.373323 the ratio would be 1.11819; with the web
// alone as the shear area 1.26569.
TEST(SectionCheckIHighShear, ShearReducesTheAxialResistanceOfTheReducedMoment) {
  auto m = test::designModel();
  m->sectionType = section::HEB;
  m->rowHEB = 20;
  m->steelGrade = 2;  // S275
  test::calcRolledSection(*m);
  ASSERT_FLOAT_EQ(m->h, 700);
  ASSERT_FLOAT_EQ(m->fy, 275);
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  EXPECT_NEAR(m->VzRd, 2176.72, 0.01);
  m->NEd = 4181;
  m->lastCalcPoint = 0;
  setPoint(*m, 0, 0.5f, 1511, 0, 0, 1609.2);
  checkSectionI(*m);
  formatCheckRows(*m);
  // MV,y,Rd of the point (class 2, its Vz) by the I's routine, and MN,y,Rd
  // from it, what row 2 divides My,Ed = 1511 kNm by.
  const PointInputs p{2, 1609.2, 0, m->VzRd, m->VyRd, 1511, 0};
  EXPECT_NEAR(MVyRdI(*m, p), 2181.693, 0.01);
  EXPECT_NEAR(1511 / m->sectionRow2IR, 1161.716, 0.01);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MVN,y,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "1511.0/1161.7 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "1.30");
  EXPECT_NEAR(m->sectionRow2IR, 1.300662, 1e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
}

// Webs that the flat part d makes class 3 or 4 under N + My (Table 5.2 with
// alpha and psi over d) take the linear sum of their class (6.2.9.2, 6.2.9.3):
// Wel with A fy in class 3, Weff with Aeff fy in class 4 (eN = 0):
//   IPE 550 S355: 1021/(13 441.61 x 0.355) + 549/(2 440 601 x 355e-6)
//                 = 0.213967 + 0.633647 = 0.847613
//   HEA 700 S235: 1917/6121.229 + 1261/(6 240 620 x 235e-6)
//                 = 0.313172 + 0.859844 = 1.173016
//   HEA 800 S460: 6560/(25 791.40 x 0.46) + 1990/(7 682 094 x 460e-6)
//                 = 0.552931 + 0.563139 = 1.116070
// Over hw and with psi at h/2 - tf the first two were class 2 (0.555, 0.901)
// and the third class 3.
TEST(SectionCheckIFlatPartWeb, LinearSumOfTheClassUnderNAndM) {
  struct Case {
    int16_t type, row, grade;
    double N, My, IR;
    int16_t cls;
  };
  for (const Case& c : {Case{section::IPE, 16, 5, 1021, 549, 0.847613, 3},
                        Case{section::HEA, 20, 0, 1917, 1261, 1.173016, 3},
                        Case{section::HEA, 21, 12, 6560, 1990, 1.116070, 4}}) {
    SCOPED_TRACE(c.N);
    auto m = test::designModel();
    m->sectionType = c.type;
    (c.type == section::IPE ? m->rowIPE : m->rowHEA) = c.row;
    m->steelGrade = c.grade;
    test::calcRolledSection(*m);
    m->IRLimit = 1.0f;
    m->conservativeControl = 0;
    m->NEd = c.N;
    m->lastCalcPoint = 0;
    setPoint(*m, 0, 0.5f, c.My, 0, 0, 0);
    checkSectionI(*m);
    formatCheckRows(*m);
    EXPECT_EQ(classifyINMy(*m, static_cast<float>(c.N), static_cast<float>(c.My)), c.cls);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 1e-5);
  }
}

class SectionCheckI : public ::testing::Test {
 protected:
  std::unique_ptr<Model> m = sectionModel(Section::HEA300);
};

// Without actions nothing is written and sectionIRMax is 0; rows of the run
// before are emptied.
TEST_F(SectionCheckI, AMemberWithoutActionsLeavesTheRowsEmpty) {
  m->sectionRow2Text = {"", "old", "old", "old", "old"};
  m->sectionRow2IR = 0.7;
  m->NEd = 0;
  m->lastCalcPoint = 2;
  for (int i = 0; i <= 2; ++i) setPoint(*m, i, i * 0.5f, 0, 0, 0, 0);
  checkSectionI(*m);
  formatCheckRows(*m);
  for (const ResultRow* row : {&m->sectionRow1Text, &m->sectionRow2Text, &m->sectionRow3Text})
    for (int e = 1; e <= 4; ++e) EXPECT_EQ((*row)[e], "");
  EXPECT_EQ(m->sectionRow2IR, 0);
  EXPECT_EQ(m->sectionIRMax, 0);
}

// Two points with the same largest moment: the first keeps the row. The
// largest shear at a third point raises row 3 there.
TEST_F(SectionCheckI, OnATieTheEarlierPointKeepsTheRow) {
  m->NEd = 0;
  m->lastCalcPoint = 2;
  setPoint(*m, 0, 0.25f, 150, 0, 0, 10);
  setPoint(*m, 1, 0.75f, 150, 0, 0, 0);
  setPoint(*m, 2, 1.0f, 0, 0, 0, -200);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (0.25L; Ch 6.2.5)");
  // 200 / 763.474 = 0.26196, signs do not matter.
  EXPECT_EQ(m->sectionRow3Text[2], "200.0/763.5 = ");
  EXPECT_EQ(m->sectionRow3Text[4], " < 1.0 (1.00L; Ch 6.2.6)");
  EXPECT_NEAR(m->sectionRow3IR, 0.261961, 1e-5);
  // 150 / 447.0552 = 0.33553 governs.
  EXPECT_NEAR(m->sectionIRMax, 0.335529, 1e-5);
}

// EN 1993-1-1 6.2.9.1(6): beta = 5 n, at least 1. N = 0.32 Npl,Rd =
// 1278.0 kN gives 1.6; N = 0.1 Npl,Rd gives 0.5, raised to 1.
TEST_F(SectionCheckI, BetaIsFiveTimesNOverNplAtLeastOne) {
  m->lastCalcPoint = 0;
  setPoint(*m, 0, 0.5f, 0, 0, 0, 0);
  m->NEd = 0.32 * 3993.75;
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_NEAR(m->betaBiaxial, 1.6, 1e-6);
  EXPECT_EQ(m->alfaBiaxial, 2);
  EXPECT_EQ(m->NRd, m->NcRd);
  m->NEd = -0.1 * 3993.75;
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->betaBiaxial, 1.0f);
  EXPECT_EQ(m->NRd, m->NtRd);
}

// A point index beyond the calculation points is a failure of the
// calculation, not a read past the arrays.
TEST_F(SectionCheckI, TooManyPointsFail) {
  m->lastCalcPoint = 41;
  EXPECT_THROW(checkSectionI(*m), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
