// A channel's axial force beside a high shear (EN 1993-1-1 6.2.10(3),
// 6.2.9.1, 6.2.1(7)). The channel's reduced moments come from its plastic
// distribution with its shear area at (1 - rho) fy, NEd acting where the
// section's resistance to N alone, NV,Rd = (A - rho Av) fy, acts: the
// centroid of the parts' strengths, which the weakened shear area moves
// off the gross centroid (away from the web under Vz). So MN,y,Rd and
// MN,z,Rd of either sense fall with NEd to 0 exactly at NV,Rd, nearly in
// proportion near it, and row 2 (the smaller of My,Ed / MN,Rd and the
// linear sum NEd / NV,Rd + M / MV,Rd, which 6.2.1(7) allows for every
// class) rises smoothly to the sum there. With NEd at the gross centroid
// the distribution could carry no NEd above some 0.93 NV,Rd: MN,y,Rd fell
// to 0 as a square root (4.4 kNm at 705 kN, 1.4 at 706 in the UPE 240
// below), MN,z,Rd with the tips compressed stayed 3.3 kNm up to NV,Rd and
// then dropped to 0.
//
// Members through the whole recalculation: end forces alike at both ends,
// gamma M0 = gamma M1 = 1, eta 1.2, Annex B. rho = (2 VEd / Vpl,Rd - 1)^2
// with Av = A - 2 b tf + (tw + r) tf (6.2.6(3)(b)); NV,Rd = (A - rho Av)
// fy; MV,y,Rd = (Wpl,y - rho Wpl,Av) fy with the plastic modulus of Av
// about y: the web between the flanges tw (h - 2 tf)^2 / 4, its two root
// fillets 2 (1 - pi / 4) r^2 at (h - 2 tf) / 2 - 0.2234 r, and the inner
// half of each flange over tw + r, (tw + r) tf / 2 at (h - 2 tf) / 2 +
// tf / 4.
//
// The plastic distribution by hand: every fibre yields, compressed on one
// side of a straight neutral axis, in tension on the other. It carries
// NEd where the tension block T (mm2 at fy, each part at its strength) is
// (NV,Rd / fy - NEd / fy) / 2, and no moment about the other axis where
// the centroid of T (at its parts' strengths) lies on the point where
// NV,Rd acts; its moment is then 2 fy T times the lever of T from that
// point. For the UPE 240 in S235 beside Vz 200 kN (h 240, b 90, tw 7, tf
// 12.5, r 15; fillets (1 - pi / 4) 15^2 = 48.285 mm2 each, their
// centroids 0.2234 r = 3.351 mm from the faces):
//   A = 3851.571 mm2, Av = 1876.571 mm2, Vpl,z,Rd = 254.608 kN, rho =
//   0.326089; NV,Rd / fy = 3851.571 - 0.326089 x 1876.571 = 3239.642 mm2,
//   NV,Rd = 761.316 kN
//   the strength's centroid from the back: the gross section's first
//   moment 2250 x 45 + 1505 x 3.5 + 96.571 x 10.351 = 107 517.0 mm3, Av's
//   1505 x 3.5 + 96.571 x 10.351 + 275 x 11 = 9292.1 mm3: y_s = (107 517.0
//   - 0.326089 x 9292.1) / 3239.642 = 32.2527 mm (the gross centroid
//   27.915 mm)
// - about y: T lies in the bottom flange below a line from z = a at the
//   back to z = c at the tips (a below tf / 2 = 6.25, where the flange
//   is whole at fy): a trapezoid 90 wide, a + c = 2 T / 90, its centroid
//   90 (a + 2 c) / (3 (a + c)) = y_s, its height (a^2 + a c + c^2) / (3 (a
//   + c)) = zT; the top flange and the web above the line compressed.
//   MN,y,Rd = 2 fy T (h / 2 - zT)
// - about z with the back compressed: T is a strip of the two flanges at
//   the tips (2 x 12.5 = 25 mm2 per mm at fy), T / 25 wide, its centroid
//   90 - T / 50 from the back: MN,z,Rd = 2 fy T (90 - T / 50 - y_s)
// - about z with the tips compressed: T is a strip at the back over the
//   whole height (the web 215 x 0.673911 = 144.891, the flanges' outer
//   halves 12.5 and inner halves 12.5 x 0.673911 = 8.424: 165.815 mm2
//   per mm), T / 165.815 wide: MN,z,Rd = 2 fy T (y_s - T / 331.63)
// The program's root fillets are 16 chords of their arcs and its moments
// are scaled to the section's Mpl,Rd: its values lie within 2e-4 of these.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS355 = 5;
constexpr int16_t kRowUPE240 = 8, kRowPFC260x75 = 5, kRowUNP240 = 8;

struct Case {
  const char* name;
  test::SectionFamily family;
  int16_t row, grade;
  float L, N, Vz, My, Mz;
  double row1;           // NEd / NV,Rd, by hand
  const char* formula2;  // row 2's formula; nullptr: no row 2
  double row2;           // by hand (-1: not asserted, below row 1)
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

std::unique_ptr<Model> run(const Case& c) {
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

class ChannelAxialBesideShear : public ::testing::TestWithParam<Case> {};

TEST_P(ChannelAxialBesideShear, TheRowReachesNEdOverNVRdAsTheMomentVanishes) {
  const Case& c = GetParam();
  auto m = run(c);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->sectionRow1Text[1], "IR = NEd/NV,Rd = ");
  EXPECT_NEAR(m->sectionRow1IR, c.row1, 2e-5);
  if (!c.formula2) {
    EXPECT_EQ(m->sectionRow2Text[1], "");
    EXPECT_NEAR(m->sectionIRMax, c.row1, 2e-5);
    return;
  }
  EXPECT_EQ(m->sectionRow2Text[1], c.formula2);
  if (c.row2 >= 0) {
    // Near NV,Rd the ratio moves with NV,Rd - NEd: the program holds A and
    // Vpl,z,Rd in single precision (NV,Rd 761.3161 kN for the UPE 240 in
    // S235, 0.0003 above the hand value), 4e-4 of the ratio at N 760.3.
    EXPECT_NEAR(m->sectionRow2IR, c.row2, 2e-5 + 4e-4 * c.row2);
  } else {
    EXPECT_LT(m->sectionRow2IR, c.row1);
  }
  // The governing ratio moves by the moment's own term at most.
  EXPECT_NEAR(m->sectionIRMax, c.row1, 0.0006);
}

const test::SectionFamily kUPE{section::UPE, 0, "UPE"};
const test::SectionFamily kPFC{section::PFC, 1, "PFC"};
const test::SectionFamily kUNP{section::UNP, 0, "UNP"};
constexpr const char* kLinearY = "IR = NEd/NRd+My,Ed/MV,y,Rd = ";
constexpr const char* kLinearZ = "IR = NEd/NRd+Mz,Ed/MV,z,Rd = ";
constexpr const char* kReducedY = "IR = My,Ed/MVN,y,Rd = ";
constexpr const char* kReducedZ = "IR = Mz,Ed/MVN,z,Rd = ";

INSTANTIATE_TEST_SUITE_P(
    Members, ChannelAxialBesideShear,
    ::testing::Values(
        // UPE 240, S235, L 2, N 760.3, Vz 200: 760.3 / 761.316 = 0.998666
        // (before: 0.9987, and 999.99 with My 0.01, the channel's MN,y,Rd
        // about 1e-6 kNm).
        Case{"UPE240AtNoMoment", kUPE, kRowUPE240, kS235, 2, 760.3f, 200, 0, 0, 0.998666,
             nullptr, 0},
        // With My 0.01 kNm of either sense: T = (3239.642 - 760 300 / 235)
        // / 2 = 2.1613 mm2, a + c = 0.048029, a + 2 c = 0.051636: a =
        // 0.044422, c = 0.003607, zT = 0.01490 mm; MN,y,Rd = 2 x 0.235 x
        // 2.1613 x (120 - 0.0149) = 0.12188 kNm: 0.01 / 0.12188 = 0.082048,
        // below the linear sum 0.998666 + 0.01 / 72.218 = 0.998805 (Wpl,y
        // = 90 x 12.5 x 227.5 + 7 x 215^2 / 4 + 96.57 x (107.5 - 3.351) =
        // 346 889 mm3, Wpl,Av = 80 893.8 + 10 057.7 + 2 x 137.5 x 110.625
        // = 121 373 mm3: MV,y,Rd = (346 889 - 0.326089 x 121 373) x 0.235
        // = 72.218 kNm), which the row took before.
        Case{"UPE240WithMy", kUPE, kRowUPE240, kS235, 2, 760.3f, 200, 0.01f, 0, 0.998666,
             kReducedY, 0.082048},
        Case{"UPE240WithNegativeMy", kUPE, kRowUPE240, kS235, 2, 760.3f, 200, -0.01f, 0,
             0.998666, kReducedY, 0.082048},
        // N 706 with Mz 0.01 compressing the back: 706 / 761.316 =
        // 0.927342; T = (3239.642 - 706 000 / 235) / 2 = 117.6932 mm2, a
        // strip 4.7077 wide at the tips, its centroid 87.6461 from the
        // back: MN,z,Rd = 2 x 0.235 x 117.6932 x (87.6461 - 32.2527) =
        // 3.06414 kNm, 0.01 / 3.06414 = 0.0032636 (before: the linear sum
        // 0.927860, the channel's MN,z,Rd 0.0068 kNm, 1.470 before that; at N
        // 705 its MN,z,Rd 0.064 kNm gave 0.16, at 710 the sum 0.93).
        Case{"UPE240WithMz", kUPE, kRowUPE240, kS235, 2, 706, 200, 0, 0.01f, 0.927342, kReducedZ,
             0.0032636},
        // Mz of the other sense compresses the tips: a strip 117.6932 /
        // 165.815 = 0.70979 wide at the back: MN,z,Rd = 2 x 0.235 x
        // 117.6932 x (32.2527 - 0.3549) = 1.76445 kNm, 0.01 / 1.76445 =
        // 0.0056675 (before some 4.8 kNm, NEd at the gross centroid bending
        // the section the other way).
        Case{"UPE240WithMzOtherSense", kUPE, kRowUPE240, kS235, 2, 706, 200, 0, -0.01f, 0.927342,
             kReducedZ, 0.0056675},
        // UPE 240, S355, L 1, N 957.1, Vz 326.9: Vpl,z,Rd = 384.621 kN, rho =
        // (653.8 / 384.621 - 1)^2 = 0.489800; NV,Rd = (3851.571 - 0.489800 x
        // 1876.571) x 0.355 = 1041.012 kN: 0.919394. y_s = (107 517.0 -
        // 0.489800 x 9292.1) / 2932.428 = 35.1128 mm; T = (2932.428 - 957
        // 100 / 355) / 2 = 118.1860 mm2, a + c = 2.62636, a + 2 c =
        // 3.07388: a = 2.17884, c = 0.44752, zT = 0.75168 mm; MN,y,Rd = 2 x
        // 0.355 x 118.186 x (120 - 0.7517) = 10.0064 kNm: 0.01 / 10.0064 =
        // 0.00099936 (before 999.99, then the sum 0.919492 with MV,y,Rd =
        // (346 889 - 0.489800 x 121 373) x 0.355 = 102.041 kNm).
        Case{"UPE240S355WithMy", kUPE, kRowUPE240, kS355, 1, 957.1f, 326.9f, 0.01f, 0, 0.919394,
             kReducedY, 0.00099936},
        // PFC 260 x 75 x 28, S235 (h 260, b 75, tw 7, tf 12, r 12: fillets
        // 30.903 mm2 each at 2.680 mm from the faces, A = 1800 + 236 x 7 +
        // 61.805 = 3513.805 mm2), L 2, N 693.6, Vz 200: Av = 3513.805 - 1800
        // + 19 x 12 = 1941.805, Vpl,z,Rd = 263.459 kN, rho = 0.268597; NV,Rd
        // = (3513.805 - 0.268597 x 1941.805) x 0.235 = 703.177 kN:
        // 0.986381. y_s = (73 880.3 - 0.268597 x 8546.3) / 2992.243 =
        // 23.9235 mm (first moments 1800 x 37.5 + 1652 x 3.5 + 61.805 x
        // 9.680 and 1652 x 3.5 + 61.805 x 9.680 + 228 x 9.5); T = (2992.243
        // - 693 600 / 235) / 2 = 20.3767 mm2, too little for a trapezoid
        // over the 75 mm of the bottom flange with its centroid at y_s: a
        // triangle from z = a at the back to the underside at L, its
        // centroid L / 3 = y_s: L = 71.770, a = 2 T / L = 0.56783, zT = a /
        // 3 = 0.18928; MN,y,Rd = 2 x 0.235 x 20.3767 x (130 - 0.1893) =
        // 1.24320 kNm: 0.01 / 1.24320 = 0.0080437 (before 999.99, then the
        // sum 0.986526 with MV,y,Rd 68.688 kNm).
        Case{"PFCWithMy", kPFC, kRowPFC260x75, kS235, 2, 693.6f, 200, 0.01f, 0, 0.986381,
             kReducedY, 0.0080437},
        // UNP 240, S235 (tapered flanges: A = 4230.67 mm2 from the
        // dimensions, 42.3 cm2 in EN 10365; tf 13, r1 13), L 2, N 897.3, Vz
        // 220: Av = 4230.67 - 2 x 85 x 13 + 22.5 x 13 = 2313.17 mm2,
        // Vpl,z,Rd = 313.845 kN, rho = 0.161578; NV,Rd = (4230.67 - 0.161578
        // x 2313.17) x 0.235 = 906.375 kN: 0.989988. MN,y,Rd from the
        // channel's parallel flanges (not asserted): the row lies below
        // row 1 (before 999.99, then the sum 0.990116).
        Case{"UNPWithMy", kUNP, kRowUNP240, kS235, 2, 897.3f, 220, 0.01f, 0, 0.989988, kReducedY,
             -1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The UPE 240 in S235 beside Vz 200 kN of the header, by the stress blocks
// worked there (T in mm2, a, c, zT and the strips in mm):
//   N 650: T = (3239.642 - 2765.957) / 2 = 236.8422; about y a + c =
//     5.26316, a + 2 c = 5.65834: a = 4.8680, c = 0.3952, zT = 1.63254,
//     MN,y,Rd = 2 x 0.235 x 236.8422 x 118.36746 = 13.17617 kNm; back
//     compressed: strip 9.47369, centroid 85.26316, MN,z,Rd = 2 x 0.235 x
//     236.8422 x 53.01051 = 5.90091; tips compressed: strip 1.428354,
//     MN,z,Rd = 2 x 0.235 x 236.8422 x 31.53847 = 3.51073
//   N 700: T = 130.4592; a = 2.6814, c = 0.2177, zT = 0.89925, MN,y,Rd =
//     7.30276; back: strip 5.21837, MN,z,Rd = 3.38084; tips: strip
//     0.786777, MN,z,Rd = 1.95348
//   N 740: T = 45.3528; a = 0.9322, c = 0.0757, zT = 0.31262, MN,y,Rd =
//     2.55123
// Each row is the reduced form: the linear sum (NEd / 761.316 + My / 72.218
// or Mz / 19.300, MV,z,Rd of the section whose Av carries 0.673911 fy) is
// larger: 0.9923 at N 650 with My 10, 0.9887 at 700 with My 5, 0.9997 at
// 740 with My 2; 0.9574 at 650 with Mz 2, 0.9713 at 700 with Mz 1.
struct ReducedCase {
  const char* name;
  float N, My, Mz;
  const char* formula;
  double MN;  // by hand, kNm
};

TEST(ChannelAxialBesideShear, ReducedMomentsFromTheTensionBlock) {
  const ReducedCase cases[] = {
      {"My at N 650", 650, 10, 0, kReducedY, 13.17617},
      {"My at N 700", 700, 5, 0, kReducedY, 7.30276},
      {"My at N 740", 740, 2, 0, kReducedY, 2.55123},
      {"Mz compressing the back at N 650", 650, 0, 2, kReducedZ, 5.90091},
      {"Mz compressing the tips at N 650", 650, 0, -2, kReducedZ, 3.51073},
      {"Mz compressing the back at N 700", 700, 0, 1, kReducedZ, 3.38084},
      {"Mz compressing the tips at N 700", 700, 0, -1, kReducedZ, 1.95348},
  };
  for (const ReducedCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = run({c.name, kUPE, kRowUPE240, kS235, 2, c.N, 200, c.My, c.Mz, 0, nullptr, 0});
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionRow2Text[1], c.formula);
    const double M = std::fabs(c.My != 0 ? c.My : c.Mz);
    EXPECT_NEAR(m->sectionRow2IR, M / c.MN, 2e-4 * M / c.MN);
  }
}

// Near NV,Rd = 761.316 kN the tension block is a sliver at the far edge:
// MN,Rd falls in proportion to NV,Rd - NEd, by some h / 2 = 0.120 kNm per
// kN about y, by 90 - y_s = 0.0577 (back compressed) and y_s = 0.0323
// (tips compressed) about z. By the blocks of the header:
//   N 755: T = 13.4379; MN,y,Rd = 0.75731, MN,z,Rd 0.36302 (back) and
//     0.20345 (tips)
//   N 758: T = 7.0549; 0.39774, 0.19101, 0.10687
//   N 760: T = 2.7996; 0.15787, 0.07591, 0.04243
//   N 761: T = 0.6720; 0.03790, 0.01823, 0.01019
// With a moment of 0.01 kNm the row is 0.01 / MN,Rd until that passes the
// linear sum, which it then takes; from NV,Rd on MN,Rd is 0 and the row is
// the sum: at N 761.5 761.5 / 761.316 + 0.01 / 72.218 = 1.000380 (My) or
// + 0.01 / 19.300 = 1.000760 (Mz), at 762 1.001037 and 1.001417. Over the
// whole way the row rises with NEd and MN,Rd falls by its slope for every
// step: no root of the distance, no step down to 0 (as the channel's
// distribution about the gross centroid gave).
TEST(ChannelAxialBesideShear, TheRowRisesSmoothlyToTheLinearSumAtNVRd) {
  struct Sense {
    const char* name;
    float My, Mz;
    const char* reduced;
    const char* linear;
    double slope;                      // kNm per kN, by hand
    double MN755, MN758, MN760, MN761;  // kNm, by hand
    double sum7615, sum762;             // the linear sum, by hand
  };
  const Sense senses[] = {
      {"My", 0.01f, 0, kReducedY, kLinearY, 0.1199, 0.75731, 0.39774, 0.15787, 0.03790, 1.000380,
       1.001037},
      {"Mz compressing the back", 0, 0.01f, kReducedZ, kLinearZ, 0.0575, 0.36302, 0.19101,
       0.07591, 0.01823, 1.000760, 1.001417},
      {"Mz compressing the tips", 0, -0.01f, kReducedZ, kLinearZ, 0.0322, 0.20345, 0.10687,
       0.04243, 0.01019, 1.000760, 1.001417},
  };
  for (const Sense& s : senses) {
    SCOPED_TRACE(s.name);
    const auto at = [&](float N) {
      return run({s.name, kUPE, kRowUPE240, kS235, 2, N, 200, s.My, s.Mz, 0, nullptr, 0});
    };
    for (const auto& [N, MN] : {std::pair{755.0f, s.MN755}, std::pair{758.0f, s.MN758},
                                std::pair{760.0f, s.MN760}, std::pair{761.0f, s.MN761}}) {
      SCOPED_TRACE(N);
      auto m = at(N);
      EXPECT_EQ(m->sectionRow2Text[1], s.reduced);
      // The program's NV,Rd lies 0.0003 kN above the hand value (A and
      // Vpl,z,Rd held in single precision): MN,Rd some 4e-5 kNm higher.
      EXPECT_NEAR(0.01 / m->sectionRow2IR, MN, 2e-4 * MN + 6e-5);
    }
    for (const auto& [N, sum] : {std::pair{761.5f, s.sum7615}, std::pair{762.0f, s.sum762}}) {
      SCOPED_TRACE(N);
      auto m = at(N);
      EXPECT_EQ(m->sectionRow2Text[1], s.linear);
      EXPECT_NEAR(m->sectionRow2IR, sum, 2e-6);
    }
    // From 740 kN to 763 kN in steps of 0.05 kN.
    double lastIR = 0, lastMN = 0;
    bool summed = false;
    for (int i = 0; i <= 460; ++i) {
      const float N = 740.0f + 0.05f * static_cast<float>(i);
      auto m = at(N);
      const double IR = m->sectionRow2IR;
      EXPECT_GE(IR, lastIR) << "N " << N;
      if (m->sectionRow2Text[1] == s.reduced) {
        EXPECT_FALSE(summed) << "N " << N;
        const double MN = 0.01 / IR;
        if (lastMN > 0) {
          EXPECT_NEAR(lastMN - MN, s.slope * 0.05, 0.1 * s.slope * 0.05) << "N " << N;
        }
        lastMN = MN;
      } else {
        EXPECT_EQ(m->sectionRow2Text[1], s.linear) << "N " << N;
        summed = true;
      }
      lastIR = IR;
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
