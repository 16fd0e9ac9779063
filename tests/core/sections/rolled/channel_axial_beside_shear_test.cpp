// A channel's axial force beside a high shear as a moment goes to 0 (EN
// 1993-1-1 6.2.10(3), 6.2.9.1, 6.2.1(7)). The channel's reduced moments
// come from its plastic distribution with NEd at the gross centroid and no
// moment about it; with the shear area at (1 - rho) fy the strength
// centroid moves off the gross one, so that distribution carries no NEd
// above some 0.87 to 0.94 NV,Rd: MN,Rd fell to 0 while row 1 still read
// NEd / NV,Rd below 1, and a moment of 0.01 kNm sent row 2 to 999.99.
// Where the linear sum NEd / NV,Rd + M / MV,Rd, which 6.2.1(7) allows for
// every class, gives the smaller ratio, the row takes it, so that it
// reaches NEd / NV,Rd as the moment goes to 0 about either axis.
//
// Members through the whole recalculation: end forces alike at both ends,
// gamma M0 = gamma M1 = 1, eta 1.2, Annex B. rho = (2 VEd / Vpl,Rd - 1)^2
// with Av = A - 2 b tf + (tw + r) tf (6.2.6(3)(b)); NV,Rd = (A - rho Av)
// fy; MV,y,Rd = (Wpl,y - rho Wpl,Av) fy with the plastic modulus of Av
// about y: the web between the flanges tw (h - 2 tf)^2 / 4, its two root
// fillets 2 (1 - pi / 4) r^2 at (h - 2 tf) / 2 - 0.2234 r, and the inner
// half of each flange over tw + r, (tw + r) tf / 2 at (h - 2 tf) / 2 +
// tf / 4.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {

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
    EXPECT_NEAR(m->sectionRow2IR, c.row2, 2e-5);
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

INSTANTIATE_TEST_SUITE_P(
    Members, ChannelAxialBesideShear,
    ::testing::Values(
        // UPE 240, S235 (h 240, b 90, tw 7, tf 12.5, r 15: A = 2250 + 215 x 7
        // + 2 (1 - pi / 4) 15^2 = 3851.57 mm2), L 2, N 760.3, Vz 200: Av =
        // 3851.57 - 2250 + 22 x 12.5 = 1876.57 mm2, Vpl,z,Rd = 254.608 kN,
        // rho = (400 / 254.608 - 1)^2 = 0.326090; NV,Rd = (3851.57 -
        // 0.326090 x 1876.57) x 0.235 = 761.315 kN: 760.3 / 761.315 =
        // 0.998666 (before: 0.9987, and 999.99 with My 0.01, the channel's
        // MN,y,Rd about 1e-6 kNm).
        Case{"UPE240AtNoMoment", kUPE, kRowUPE240, kS235, 2, 760.3f, 200, 0, 0, 0.998666,
             nullptr, 0},
        // With My 0.01 kNm of either sign: Wpl,y = 90 x 12.5 x 227.5 + 7 x
        // 215^2 / 4 + 96.57 x (107.5 - 3.351) = 255 937.5 + 80 893.8 + 10
        // 057.7 = 346 889 mm3, Wpl,Av = 80 893.8 + 10 057.7 + 2 x 137.5 x
        // 110.625 = 121 373 mm3: MV,y,Rd = (346 889 - 0.326090 x 121 373) x
        // 0.235 = 72.218 kNm; 0.998666 + 0.01 / 72.218 = 0.998805.
        Case{"UPE240WithMy", kUPE, kRowUPE240, kS235, 2, 760.3f, 200, 0.01f, 0, 0.998666,
             kLinearY, 0.998805},
        Case{"UPE240WithNegativeMy", kUPE, kRowUPE240, kS235, 2, 760.3f, 200, -0.01f, 0,
             0.998666, kLinearY, 0.998805},
        // N 706 with Mz 0.01 compressing the back: 706 / 761.315 = 0.927342.
        // MV,z,Rd, the plastic axis parallel to the web of the section whose
        // Av carries (1 - rho) fy = 0.673910 fy: the web 1505 mm2, the
        // flanges' parts beside it (2 x 22 x 12.5, their inner halves
        // reduced) 275 + 185.33, the fillets 65.08 and the flanges beyond
        // 2 x 68 x 12.5 = 1700 mm2 (25 mm2 per mm) carry 3239.67 mm2 at fy;
        // half of it, 1619.84, lies behind 22 + (1619.84 - 1539.67) / 25 =
        // 25.207 mm from the back: Wpl = 1014.26 x 21.707 + 460.33 x 14.207
        // + 65.08 x 14.856 + 80.17 x 1.603 + 1619.83 x 32.397 = 82 129 mm3,
        // 19.300 kNm; 0.927342 + 0.01 / 19.300 = 0.927860 (before 1.470,
        // MN,z,Rd 0.0068 kNm; at N 705 the channel's MN,z,Rd 0.064 kNm gave
        // 0.16, at 710 the sum 0.93).
        Case{"UPE240WithMz", kUPE, kRowUPE240, kS235, 2, 706, 200, 0, 0.01f, 0.927342, kLinearZ,
             0.927860},
        // Mz of the other sense compresses the tips: the channel's MN,z,Rd
        // (some 4.8 kNm) gives a ratio below the sum's; row 1 governs.
        Case{"UPE240WithMzOtherSense", kUPE, kRowUPE240, kS235, 2, 706, 200, 0, -0.01f, 0.927342,
             "IR = Mz,Ed/MVN,z,Rd = ", -1},
        // UPE 240, S355, L 1, N 957.1, Vz 326.9: Vpl,z,Rd = 384.621 kN, rho =
        // (653.8 / 384.621 - 1)^2 = 0.489800; NV,Rd = (3851.57 - 0.489800 x
        // 1876.57) x 0.355 = 1041.011 kN: 0.919394; MV,y,Rd = (346 889 -
        // 0.489800 x 121 373) x 0.355 = 102.041 kNm: + 0.01 / 102.041 =
        // 0.919492 (before 0.919 and 999.99).
        Case{"UPE240S355WithMy", kUPE, kRowUPE240, kS355, 1, 957.1f, 326.9f, 0.01f, 0, 0.919394,
             kLinearY, 0.919492},
        // PFC 260 x 75 x 28, S235 (h 260, b 75, tw 7, tf 12, r 12: A = 1800 +
        // 236 x 7 + 2 (1 - pi / 4) 12^2 = 3513.81 mm2), L 2, N 693.6, Vz
        // 200: Av = 3513.81 - 1800 + 19 x 12 = 1941.81, Vpl,z,Rd = 263.460
        // kN, rho = 0.268593; NV,Rd = (3513.81 - 0.268593 x 1941.81) x 0.235
        // = 703.180 kN: 0.986377. Wpl,y 327 795 mm3, Wpl,Av = 7 x 236^2 / 4
        // + 61.81 x (118 - 2.681) + 2 x 19 x 6 x 121 = 132 184 mm3: MV,y,Rd
        // = (327 795 - 0.268593 x 132 184) x 0.235 = 68.688 kNm; + 0.01 /
        // 68.688 = 0.986522 (before 0.986 and 999.99).
        Case{"PFCWithMy", kPFC, kRowPFC260x75, kS235, 2, 693.6f, 200, 0.01f, 0, 0.986377,
             kLinearY, 0.986522},
        // UNP 240, S235 (tapered flanges: A = 4230.67 mm2 from the
        // dimensions, 42.3 cm2 in EN 10365; tf 13, r1 13), L 2, N 897.3, Vz
        // 220: Av = 4230.67 - 2 x 85 x 13 + 22.5 x 13 = 2313.17 mm2,
        // Vpl,z,Rd = 313.845 kN, rho = 0.161578; NV,Rd = (4230.67 - 0.161578
        // x 2313.17) x 0.235 = 906.375 kN: 0.989988. Wpl,y 357 666 mm3,
        // Wpl,Av = 9.5 x 214^2 / 4 + 72.53 x (107 - 2.904) + 2 x 22.5 x 6.5
        // x 110.25 = 148 570 mm3: MV,y,Rd = (357 666 - 0.161578 x 148 570)
        // x 0.235 = 78.410 kNm; + 0.01 / 78.410 = 0.990116 (before 0.990
        // and 999.99).
        Case{"UNPWithMy", kUNP, kRowUNP240, kS235, 2, 897.3f, 220, 0.01f, 0, 0.989988, kLinearY,
             0.990116}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace membrix
