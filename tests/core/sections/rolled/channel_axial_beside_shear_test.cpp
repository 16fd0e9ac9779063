// A channel's axial force beside a high shear (EN 1993-1-1 6.2.10(3),
// 6.2.9.1, 6.2.1(6), 6.2.1(7)). NEd and the moments act on the member axis,
// the gross centroid, where the analysis gives them; the shear area at
// (1 - rho) fy lowers its strength, it does not move where N acts. So the
// plastic distribution on the axis carries at most N0 < NV,Rd with no
// moment, and beyond N0 only a moment compressing the tips, within a band.
// Row 2 is the smaller of the plastic ratio and the linear sum NEd / NV,Rd
// + M / MV,Rd, which 6.2.1(7) allows for every class. The plastic ratio is
// M / MN,Rd at NEd itself up to Nc = N0 - (NV,Rd - N0); above Nc it is the
// factor by which the moment and the part of NEd above Nc must be divided
// to reach the plastic surface (the load factor from (Nc, 0)), so that it
// stays continuous past N0 and is 1 on the surface.
//
// Members through the whole recalculation: end forces alike at both ends,
// gamma M0 = gamma M1 = 1, eta 1.2, Annex B; Mz positive compresses the
// back of the web. rho = (2 VEd / Vpl,Rd - 1)^2 with Av = A - 2 b tf + (tw
// + r) tf (6.2.6(3)(b)); NV,Rd = (A - rho Av) fy.
//
// The plastic distribution by hand: every fibre yields, compressed on one
// side of a straight neutral axis, in tension on the other. The section is
// the web, the flanges and the two root fillets (each (1 - pi / 4) r^2,
// centroid 0.2234 r from the faces; a tapered flange as the parallel one
// of the thickness tf' that keeps A); the shear area of Vz (the web, its
// fillets and the inner half of each flange over tw + r) at (1 - rho) fy.
// F is the force of all parts yielding (mm2 at fy: F = A - rho Av), y_g
// the gross centroid and y_s the centroid of the strengths, from the back.
// A tension block T (mm2 at fy, its parts at their strengths, its
// strength-centroid y_T) leaves N = (F - 2 T) fy, and about the member
// axis Mz = fy (F (y_s - y_g) - 2 T (y_T - y_g)) (tips compressed
// positive), My = 2 fy T (h / 2 - z_T):
// - about z, tips compressed: T a strip at the back, w wide (w < tw: the
//   web at 1 - rho, the flanges' outer halves at 1 and inner halves at 1 -
//   rho);
// - about z, back compressed: T a strip of the two flanges at the tips
//   (at fy), w wide;
// - about y: T in the bottom flange's outer half below a line from z = a
//   at the back to z = c at the tips: a + c = 2 T / b, and no moment about
//   z on the member axis puts its centroid at y_T = y_g + F (y_s - y_g) /
//   (2 T) = b (a + 2 c) / (3 (a + c)); z_T = (a^2 + a c + c^2) / (3 (a +
//   c)).
// Each moment is scaled to the section's Mpl,Rd by the plates' own Mpl
// without shear (for the UPE and the PFC they are equal), N enters as its
// share of NV,Rd; MV,y,Rd and MV,z,Rd are the same distributions at N = 0.
// N0 is the back-compressed strip whose Mz is 0; above Nc a point's ratio
// is found where the line from (Nc, 0) through (NEd, Mz) meets the strips'
// curves, by bisection. The program's fillets are 16 chords of their arcs:
// its values lie within 2e-4 of these.
//
// The UPE 240 in S235 beside Vz 200 kN (h 240, b 90, tw 7, tf 12.5, r
// 15): A = 3851.571 mm2, Av = 1876.571 mm2, Vpl,z,Rd = 254.608 kN, rho =
// 0.326089, F = 3239.643 mm2, NV,Rd = 761.316 kN; y_g = 27.9151 mm, y_s =
// 32.2526 mm (4.34 mm towards the tips), F (y_s - y_g) = 14 052.0 mm3;
// MV,y,Rd = 72.218 kNm, MV,z,Rd = 19.300 kNm.
//   N0: the strip at the tips 4.7050 mm wide, T = 117.625 mm2: N0 =
//   706.032 kN; Nc = 2 x 706.032 - 761.316 = 650.749 kN.
//   At N 740, T = 45.353 mm2: the tips compressed by at most 3.8943 kNm
//   (the strip at the back 0.27352 mm wide) and at least 1.9982 kNm (the
//   strip at the tips 1.8141 mm wide).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS275N = 3, kS355 = 5;
constexpr int16_t kRowUPE240 = 8, kRowPFC260x75 = 5, kRowUNP240 = 8, kRowUNP260 = 9,
                  kRowCH254x76 = 5;

const test::SectionFamily kUPE{section::UPE, 0, "UPE"};
const test::SectionFamily kPFC{section::PFC, 1, "PFC"};
const test::SectionFamily kCH{section::PFC, 2, "CH"};
const test::SectionFamily kUNP{section::UNP, 0, "UNP"};
constexpr const char* kLinearY = "IR = NEd/NRd+My,Ed/MV,y,Rd = ";
constexpr const char* kLinearZ = "IR = NEd/NRd+Mz,Ed/MV,z,Rd = ";
constexpr const char* kReducedY = "IR = My,Ed/MVN,y,Rd = ";
constexpr const char* kReducedZ = "IR = Mz,Ed/MVN,z,Rd = ";

struct Member {
  test::SectionFamily family;
  int16_t row, grade;
  float L, N, Vz, My, Mz;
};

std::unique_ptr<Model> run(const Member& c) {
  test::MemberSpec s;
  s.family = c.family;
  s.row = c.row;
  s.grade = c.grade;
  s.L = c.L;
  s.N = c.N;
  s.My = {c.My, c.My};
  s.Mz = {c.Mz, c.Mz};
  s.Vz = {c.Vz, c.Vz};
  auto m = test::startedModel();
  s.applyTo(*m);
  m->gammaM0 = 1.0;
  m->gammaM1 = 1.0f;
  m->eta = 1.2f;
  m->elasticDesign = 0;
  m->conservativeControl = 0;
  recalculate(*m);
  return m;
}

Member upe240(float N, float My, float Mz) { return {kUPE, kRowUPE240, kS235, 2, N, 200, My, Mz}; }

struct Case {
  const char* name;
  Member member;
  double row1;           // NEd / NV,Rd, by hand
  const char* formula2;  // row 2's formula; nullptr: no row 2
  double row2;           // by hand
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class ChannelAxialBesideShear : public ::testing::TestWithParam<Case> {};

// At NEd near NV,Rd (beyond N0) a moment of 0.01 kNm of either axis and
// sense takes the linear sum: the plastic distribution on the member axis
// has no moment about y and none compressing the back there, and a moment
// compressing the tips below the band's lower edge lies outside it too.
TEST_P(ChannelAxialBesideShear, TheRowReachesNEdOverNVRdAsTheMomentVanishes) {
  const Case& c = GetParam();
  auto m = run(c.member);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NV,Rd = ");
  EXPECT_NEAR(m->sectionRow1IR, c.row1, 2e-5);
  if (!c.formula2) {
    EXPECT_EQ(m->sectionRow2Text[1], "");
    EXPECT_NEAR(m->sectionIRMax, c.row1, 2e-5);
    return;
  }
  EXPECT_EQ(m->sectionRow2Text[1], c.formula2);
  // The program holds A and Vpl,z,Rd in single precision (NV,Rd 761.3161
  // kN for the UPE 240 in S235, 0.0003 above the hand value).
  EXPECT_NEAR(m->sectionRow2IR, c.row2, 2e-5);
  // The governing ratio moves by the moment's own term at most.
  EXPECT_NEAR(m->sectionIRMax, c.row1, 0.0006);
}

INSTANTIATE_TEST_SUITE_P(
    Members, ChannelAxialBesideShear,
    ::testing::Values(
        // UPE 240, S235, L 2, N 760.3, Vz 200: 760.3 / 761.316 = 0.998666.
        Case{"UPE240AtNoMoment", upe240(760.3f, 0, 0), 0.998666, nullptr, 0},
        // With My 0.01 kNm of either sense: beyond N0 no distribution on
        // the member axis is free of a moment about z: the linear sum
        // 0.998666 + 0.01 / 72.218 = 0.998805 (before 0.082048, the
        // distribution carrying N 4.34 mm off the axis).
        Case{"UPE240WithMy", upe240(760.3f, 0.01f, 0), 0.998666, kLinearY, 0.998805},
        Case{"UPE240WithNegativeMy", upe240(760.3f, -0.01f, 0), 0.998666, kLinearY, 0.998805},
        // N 706 with Mz 0.01 of either sense: 706 / 761.316 = 0.927342; the
        // sum 0.927342 + 0.01 / 19.300 = 0.927860; the plastic ratio, from
        // (650.749, 0) along the line to (706, 0.01), some 0.996 (before
        // 0.0032636 and 0.0056675).
        Case{"UPE240WithMz", upe240(706, 0, 0.01f), 0.927342, kLinearZ, 0.927860},
        Case{"UPE240WithMzOtherSense", upe240(706, 0, -0.01f), 0.927342, kLinearZ, 0.927860},
        // UPE 240, S355, L 1, N 957.1, Vz 326.9: Vpl,z,Rd = 384.621 kN, rho
        // = 0.489798; NV,Rd = 1041.012 kN: 0.919394; N0 = 912.875 kN, below
        // NEd: the sum 0.919394 + 0.01 / 102.041 = 0.919492.
        Case{"UPE240S355WithMy", {kUPE, kRowUPE240, kS355, 1, 957.1f, 326.9f, 0.01f, 0},
             0.919394, kLinearY, 0.919492},
        // PFC 260 x 75 x 28, S235 (h 260, b 75, tw 7, tf 12, r 12: A =
        // 3513.805 mm2), L 2, N 693.6, Vz 200: Av = 1941.805, Vpl,z,Rd =
        // 263.459 kN, rho = 0.268597; NV,Rd = 703.177 kN: 0.986381; N0 =
        // 664.176 kN: the sum 0.986381 + 0.01 / 68.688 = 0.986527.
        Case{"PFCWithMy", {kPFC, kRowPFC260x75, kS235, 2, 693.6f, 200, 0.01f, 0}, 0.986381,
             kLinearY, 0.986527},
        // UNP 240, S235 (tapered flanges: A = 4230.67 mm2 from the
        // dimensions, 42.3 cm2 in EN 10365; tf 13, r1 13), L 2, N 897.3, Vz
        // 220: Av = 2313.17 mm2, Vpl,z,Rd = 313.845 kN, rho = 0.161578;
        // NV,Rd = 906.375 kN: 0.989988; N0 = 879.013 kN: the sum 0.989988 +
        // 0.01 / 78.4205 = 0.990116.
        Case{"UNPWithMy", {kUNP, kRowUNP240, kS235, 2, 897.3f, 220, 0.01f, 0}, 0.989988, kLinearY,
             0.990116},
        // UNP 260, S275N (tapered flanges: A = 4828.25 mm2 from the
        // dimensions, 48.3 cm2 in EN 10365; b 90, tw 10, tf 14, r1 14), L
        // 1.24, N 677.7, Vz 407.1: Av = 4828.25 - 2 x 90 x 14 + (10 + 14) 14
        // = 2644.25 mm2 (6.2.6(3)(b), tf the section's own), Vpl,z,Rd =
        // 2644.25 x 275 / sqrt(3) = 419.831 kN, rho = (2 x 407.1 / 419.831 -
        // 1)^2 = 0.882381; NV,Rd = (4828.25 - 0.882381 x 2644.25) x 275 =
        // 686.129 kN: 677.7 / 686.129 = 0.987715. (The flanges as parallel
        // plates of the thickness that keeps A, 13.401 mm, would make the
        // web's strip h - tf' and Av 2737.7 mm2: NV,Rd 663.4, not EN's.)
        Case{"UNP260BesideAHighShear", {kUNP, kRowUNP260, kS275N, 1.24f, 677.7f, 407.1f, 0, 0},
             0.987715, nullptr, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The four channel families, S235, L 2, each below Nc (MN,Rd at NEd) and
// above N0, about y and about z in both senses. By the blocks of the
// header (tf' the parallel flange; the moments in kNm):
// UPE 240, Vz 200 (above).
//   N 599: T = 345.353 mm2; about y y_T = 48.2595, a = 3.0034, c =
//   4.6711, z_T = 1.9488: MN,y,Rd = 19.1616; MN,z,Rd 5.65402 (back) and
//   7.66426 (tips).
//   N 734 (above N0 706.032): the tips compressed from 1.63806 to 4.05997.
// UNP 240, Vz 220: tf' = 12.4380 mm, rho = 0.161578, NV,Rd = 906.375
//   kN, y_g = 23.7484, y_s = 25.5622; MV,y,Rd = 78.4205, MV,z,Rd = 17.4689
//   (the plates' Mpl 358 087 and 81 827 mm3 scaled to Wpl 357 666 and
//   75 961 mm3); N0 = 879.013 kN, Nc = 851.651 kN.
//   N 784: T = 259.468; y_T = 37.1829, a = 4.1983, c = 1.9068, z_T =
//   1.5980: MN,y,Rd = 14.4221; MN,z,Rd 4.82282 (back), 4.13708 (tips).
//   N 893: the tips compressed from 0.77007 to 1.81384.
// PFC 260 x 75, Vz 200: rho = 0.268597, NV,Rd = 703.177 kN, y_g =
//   21.0257, y_s = 23.9235; MV,y,Rd = 68.6885, MV,z,Rd = 13.9697; N0 =
//   664.176 kN, Nc = 625.176 kN.
//   N 575: T = 272.718; y_T = 36.9226, a = 3.8042, c = 3.4683, z_T =
//   1.8194: MN,y,Rd = 16.4298; MN,z,Rd 4.15240 (back), 4.64226 (tips).
//   N 684: the tips compressed from 1.01884 to 2.43881.
// CH 254 x 76 (BS 4-1: h 254, b 76.2, tw 8.1, tf 10.9, r1 12.2, A =
//   3590.37 mm2 from the dimensions), Vz 240: tf' = 10.7863, Av = 2150.48,
//   Vpl,z,Rd = 291.771 kN, rho = 0.416185, NV,Rd = 633.413 kN, y_g =
//   19.7601, y_s = 24.7516; MV,y,Rd = 60.3727, MV,z,Rd = 11.8144; N0 =
//   574.354 kN, Nc = 515.295 kN.
//   N 474: T = 338.389; y_T = 39.5934, a = 3.9186, c = 4.9630, z_T =
//   2.2306: MN,y,Rd = 19.8237; MN,z,Rd 4.23187 (back), 5.66228 (tips).
//   N 604: the tips compressed from 1.42517 to 3.44885.
// Below Nc each row is M / MN,Rd, the sum being larger. Above N0 a moment
// about y or compressing the back lies outside the distributions on the
// member axis (its ratio above 1): the row is the sum, below 1. A moment
// compressing the tips in the middle of its band: the line from (Nc, 0)
// meets the tips' upper curve at t = 1 / ratio.
struct FamilyCase {
  const char* name;
  Member member;
  const char* formula;
  double IR;  // by hand
};

TEST(ChannelAxialBesideShear, EveryFamilyBelowAndAboveTheLargestForceWithoutMoment) {
  const FamilyCase cases[] = {
      {"UPE below, My", upe240(599, 9.6f, 0), kReducedY, 9.6 / 19.16161},
      {"UPE below, My of the other sense", upe240(599, -9.6f, 0), kReducedY, 9.6 / 19.16161},
      {"UPE below, Mz compressing the back", upe240(599, 0, 2.8f), kReducedZ, 2.8 / 5.65402},
      {"UPE below, Mz compressing the tips", upe240(599, 0, -3.8f), kReducedZ, 3.8 / 7.66426},
      // 734 / 761.316 + 1.3 / 72.218 = 0.982121; + 0.35 / 19.300 = 0.982255.
      {"UPE above, My", upe240(734, 1.3f, 0), kLinearY, 0.982121},
      {"UPE above, Mz compressing the back", upe240(734, 0, 0.35f), kLinearZ, 0.982255},
      // Mz 2.85 compressing the tips: ratio 0.809909 (the sum 1.111788).
      {"UPE above, Mz compressing the tips", upe240(734, 0, -2.85f), kReducedZ, 0.809909},
      {"UNP below, My", {kUNP, kRowUNP240, kS235, 2, 784, 220, 7.2f, 0}, kReducedY,
       7.2 / 14.42212},
      {"UNP below, Mz compressing the back", {kUNP, kRowUNP240, kS235, 2, 784, 220, 0, 2.4f},
       kReducedZ, 2.4 / 4.82282},
      {"UNP below, Mz compressing the tips", {kUNP, kRowUNP240, kS235, 2, 784, 220, 0, -2.1f},
       kReducedZ, 2.1 / 4.13708},
      // 893 / 906.375 + 0.58 / 78.4205 = 0.992640; + 0.13 / 17.4689 =
      // 0.992685; 1.29 compressing the tips: 0.807331 (the sum 1.059089).
      {"UNP above, My", {kUNP, kRowUNP240, kS235, 2, 893, 220, 0.58f, 0}, kLinearY, 0.992640},
      {"UNP above, Mz compressing the back", {kUNP, kRowUNP240, kS235, 2, 893, 220, 0, 0.13f},
       kLinearZ, 0.992685},
      {"UNP above, Mz compressing the tips", {kUNP, kRowUNP240, kS235, 2, 893, 220, 0, -1.29f},
       kReducedZ, 0.807331},
      {"PFC below, My", {kPFC, kRowPFC260x75, kS235, 2, 575, 200, 8.2f, 0}, kReducedY,
       8.2 / 16.42983},
      {"PFC below, Mz compressing the back", {kPFC, kRowPFC260x75, kS235, 2, 575, 200, 0, 2.1f},
       kReducedZ, 2.1 / 4.15240},
      {"PFC below, Mz compressing the tips", {kPFC, kRowPFC260x75, kS235, 2, 575, 200, 0, -2.3f},
       kReducedZ, 2.3 / 4.64226},
      // 684 / 703.177 + 0.94 / 68.6885 = 0.986413; + 0.19 / 13.9697 =
      // 0.986329; 1.73 compressing the tips: 0.806747 (the sum 1.096567).
      {"PFC above, My", {kPFC, kRowPFC260x75, kS235, 2, 684, 200, 0.94f, 0}, kLinearY, 0.986413},
      {"PFC above, Mz compressing the back", {kPFC, kRowPFC260x75, kS235, 2, 684, 200, 0, 0.19f},
       kLinearZ, 0.986329},
      {"PFC above, Mz compressing the tips", {kPFC, kRowPFC260x75, kS235, 2, 684, 200, 0, -1.73f},
       kReducedZ, 0.806747},
      {"CH below, My", {kCH, kRowCH254x76, kS235, 2, 474, 240, 9.9f, 0}, kReducedY,
       9.9 / 19.82372},
      {"CH below, Mz compressing the back", {kCH, kRowCH254x76, kS235, 2, 474, 240, 0, 2.1f},
       kReducedZ, 2.1 / 4.23187},
      {"CH below, Mz compressing the tips", {kCH, kRowCH254x76, kS235, 2, 474, 240, 0, -2.8f},
       kReducedZ, 2.8 / 5.66228},
      // 604 / 633.413 + 1.4 / 60.3727 = 0.976754; + 0.27 / 11.8144 =
      // 0.976418; 2.44 compressing the tips: 0.800059 (the sum 1.160093).
      {"CH above, My", {kCH, kRowCH254x76, kS235, 2, 604, 240, 1.4f, 0}, kLinearY, 0.976754},
      {"CH above, Mz compressing the back", {kCH, kRowCH254x76, kS235, 2, 604, 240, 0, 0.27f},
       kLinearZ, 0.976418},
      {"CH above, Mz compressing the tips", {kCH, kRowCH254x76, kS235, 2, 604, 240, 0, -2.44f},
       kReducedZ, 0.800059},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = run(c.member);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow2Text[1], c.formula);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-4 * c.IR);
  }
}

// The members the distribution off the member axis passed (UPE 240 S235, L
// 2, Vz 200; PFC 260 x 75 S235, L 2, Vz 200), each failing now:
// - N 600, Mz 8.1 compressing the back: MN,z,Rd = 5.6057 (the strip at the
//   tips 16.49 mm wide), 8.1 / 5.6057 = 1.445; the sum 600 / 761.316 + 8.1
//   / 19.300 = 1.207796, the row (before 0.987);
// - N 400, Mz 14 compressing the back: the strip 30.750 mm wide, MN,z,Rd =
//   13.5748: 1.031326 (the sum 1.2508; before 0.924);
// - PFC, N 500, Mz 8.4 compressing the back: the strip 18.012 mm wide,
//   MN,z,Rd = 7.0989: 1.183283 (the sum 1.3124; before 0.983).
// And at N 740 with the tips compressed by 0, 1.5, 2.0 and 3.0 kNm the row
// moves with no step: the sum 740 / 761.316 + Mz / 19.300 gives 0.972001,
// 1.049721, 1.075628, 1.127441; the plastic ratio (from (650.749, 0) the
// line meets the tips' lower curve at N 728.407, Mz 1.30517 for 1.5 and
// N 740.049, Mz 2.00109 for 2.0, the upper at N 754.578, Mz 3.49002 for
// 3.0) 1.149279, 0.999453, 0.859594; the row the smaller. With no moment
// no row 2: row 1 governs.
TEST(ChannelAxialBesideShear, MembersTheOldReadingPassedFailAndTheRowMovesWithNoStep) {
  const FamilyCase cases[] = {
      {"N 600, Mz 8.1 compressing the back", upe240(600, 0, 8.1f), kLinearZ, 1.207796},
      {"N 400, Mz 14 compressing the back", upe240(400, 0, 14), kReducedZ, 1.031326},
      {"PFC, N 500, Mz 8.4 compressing the back",
       {kPFC, kRowPFC260x75, kS235, 2, 500, 200, 0, 8.4f}, kReducedZ, 1.183283},
      {"N 740, tips 1.5", upe240(740, 0, -1.5f), kLinearZ, 1.049721},
      {"N 740, tips 2.0", upe240(740, 0, -2.0f), kReducedZ, 0.999453},
      {"N 740, tips 3.0", upe240(740, 0, -3.0f), kReducedZ, 0.859594},
  };
  for (const FamilyCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = run(c.member);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow2Text[1], c.formula);
    EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-4 * c.IR);
  }
  auto m = run(upe240(740, 0, 0));
  EXPECT_EQ(m->sectionRow2Text[1], "");
  EXPECT_NEAR(m->sectionIRMax, 0.972001, 2e-6);
}

// The row moves with its loads, never by a step: N from 580 kN to 762 kN
// past Nc, N0 and NV,Rd (under both moments also through the range from
// N0 - 2 (NV,Rd - N0) = 595.7 kN to Nc where (6.41) gives way to the
// plastic ratio), and the moment of the tips from 0 to 4 kNm at N
// 740. Each step of 1 kN or 0.02 kNm moves the row by no more than the
// steepest of its terms allows: the sum by 1 / 761.3 or 0.02 / 19.3; the
// plastic ratio, whose surface lies some 55 kN (NV,Rd - N0) from Nc and a
// kNm or so from the band's centre, by a few hundredths at most.
TEST(ChannelAxialBesideShear, TheRowMovesWithNAndMWithoutAStep) {
  struct Sense {
    const char* name;
    float My, Mz;
  };
  for (const Sense& s : {Sense{"My", 2, 0}, Sense{"Mz compressing the back", 0, 1.5f},
                         Sense{"Mz compressing the tips", 0, -1.5f},
                         Sense{"both moments", 1.5f, -2.0f}}) {
    SCOPED_TRACE(s.name);
    double last = -1;
    for (int i = 0; i <= 182; ++i) {
      const float N = 580.0f + static_cast<float>(i);
      auto m = run(upe240(N, s.My, s.Mz));
      ASSERT_EQ(m->calcErrorText, "") << "N " << N;
      const double IR = m->sectionRow2IR;
      if (last >= 0) {
        EXPECT_LT(std::fabs(IR - last), 0.03) << "N " << N;
      }
      last = IR;
    }
  }
  double last = -1;
  for (int i = 1; i <= 200; ++i) {
    const float Mz = -0.02f * static_cast<float>(i);
    auto m = run(upe240(740, 0, Mz));
    const double IR = m->sectionRow2IR;
    if (last >= 0) {
      EXPECT_LT(std::fabs(IR - last), 0.03) << "Mz " << Mz;
    }
    last = IR;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
