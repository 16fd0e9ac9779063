// Channels about z, whose class and resistance differ with the sense of
// Mz: positive Mz compresses the back of the web, negative Mz the flange
// tips. Through the whole recalculation, end forces, gamma M0 = gamma M1 =
// 1, pinned ends. British channels of the shipped tables (kind 1 PFC, 2
// CH), their properties from the dimensions (root fillets r^2 (1 - pi/4)
// with their centroids 0.2234 r from the faces):
//   PFC 430 x 100 x 64 (h 430, b 100, tw 11, tf 19, r 15): A = 8208.57 mm2,
//     et = 26.2045 mm, Iz = 7.22459e6, Iy = 2.19391e8 mm4, Wel,z = Iz /
//     73.7955 = 97 900.2 mm3, Wel,y = Iy / 215 = 1 020 422 mm3, Wpl,z = 175
//     927 mm3 (plastic axis 9.545 mm from the back); d = 362, d / tw =
//     32.909, c / tf = 74 / 19 = 3.89
//   PFC 380 x 100 x 54 (h 380, b 100, tw 9.5, tf 17.5, r 15): A = 6874.07
//     mm2, et = 27.9033 mm, Iz = 6.42987e6 mm4, Wpl,z = 160 722 mm3; d =
//     315, d / tw = 33.158
// Torsional buckling (6.3.1.4) stays above flexural buckling about z in the
// members below: PFC 430, L 3 m: Ncr,T = (G It + pi^2 E Iw / L^2) / i0^2 =
// (80 769 x 63e4 + pi^2 x 210 000 x 219e9 / 3000^2) / 30 523 = 3319 kN,
// Ncr,TF about 3297 kN, above Ncr,z = 1664 kN; PFC 380, L 8.96 m: Ncr,T
// about 1550 kN against Ncr,z = 166 kN.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sections/rolled/rolled_fixture.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/tables/table_files.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS355 = 5;
constexpr int16_t kS420N = 9;
constexpr int16_t kS460N = 12;
constexpr int16_t kPFC = 1, kCH = 2;
constexpr int16_t kAnnexA = 1, kAnnexB = 2;

// A British channel member of length L (m) by its end forces: N
// (compression positive), My and Mz at the two ends; Vy and Vz from the
// moments' slopes.
struct Member {
  int16_t kind, row, grade;
  float L;
  int16_t annex;
  float N, My1, My2, Mz1, Mz2;
  float kz = 1;              // buckling length factor about z
  int16_t restraints = -1;   // lateral-torsional buckling off where < 0
};

std::unique_ptr<Model> recalculated(const Member& c) {
  auto m = test::designModel();
  m->sectionType = section::PFC;
  m->britishChannelProfileType = c.kind;
  m->rowPFC = m->rowCH = c.row;
  m->steelGrade = c.grade;
  m->E = 210000;
  m->L = c.L;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = 1;
  m->bucklingLengthFactorZ = c.kz;
  m->useVipping = c.restraints >= 0 ? 1 : 0;
  m->lateralRestraints = c.restraints >= 0 ? c.restraints : 0;
  m->interactionMethod = c.annex;
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = c.N;
  m->MyEndforce[1] = c.My1, m->MyEndforce[2] = c.My2;
  m->MzEndforce[1] = c.Mz1, m->MzEndforce[2] = c.Mz2;
  m->VzEndforce[1] = m->VzEndforce[2] = (c.My1 - c.My2) / c.L;
  m->VyEndforce[1] = m->VyEndforce[2] = (c.Mz1 - c.Mz2) / c.L;
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText, "");
  return m;
}

// The section of a British channel alone.
std::unique_ptr<Model> section(int16_t kind, int16_t row, int16_t grade) {
  auto m = test::designModel();
  EXPECT_TRUE(readAllProfiles(*m).empty());
  m->sectionType = section::PFC;
  m->britishChannelProfileType = kind;
  m->rowPFC = m->rowCH = row;
  m->steelGrade = grade;
  calcSection(*m);
  return m;
}

// --- the class under N + My + Mz -----------------------------------------

// A negligible My leaves the class of N + Mz, in both senses of Mz, and a
// negligible Mz that of N + My. By hand, from the plastic distributions:
// - PFC 430, S355 (epsilon 0.81362: 33, 38, 42 epsilon = 26.85, 30.92,
//   34.17), N 300 kN: (A + N / fy) / 2 = 4526.8 mm2 compressed.
//   Mz > 0, the back compressed: the zone 4526.8 / 430 = 10.53 mm from the
//   back, within the web's 11 mm: the web's plate is compressed over its
//   whole depth (alpha = 1), 30.92 <= 32.91 < 34.17 and elastically
//   compressed: class 3. (The web's elastic share, N with the stress of Mz
//   over d tw, 0.734, made it class 1 as soon as My acted.)
//   Mz < 0, the tips compressed: beyond the web's inner face 2 x 19 x 89 +
//   96.57 = 3478.6 mm2, then (4526.8 - 3478.6) / 430 = 2.44 mm of the
//   web: the axis 8.56 mm from the back, the web's mid-plane in tension:
//   class 1; the outstands 3.89 < 9 epsilon: class 1.
// - PFC 430, S460 (epsilon 0.714751: 38 epsilon 27.16), N 1400 kN, Mz < 0:
//   (8208.57 + 3043.48) / 2 = 5626.0 mm2 compressed, (5626.0 - 3478.6) /
//   430 = 4.99 mm of the web: the axis 6.01 mm from the back, the mid-plane
//   (5.5) in tension: class 1. (The web's elastic share, 0.5 (1 + 1 400 000
//   / (362 x 11 x 460)) = 0.882, made it class 3 beside a negligible My.)
// - PFC 430, S355, N 1000 kN with My 100 kNm: the web carries N about
//   mid-depth, alpha = 0.5 (1 + 1 000 000 / (362 x 11 x 355)) = 0.8537;
//   396 epsilon / (13 alpha - 1) = 31.91 < 32.91 <= 456 epsilon / (13 alpha
//   - 1) = 36.74: class 2, with a negligible Mz of either sense too.
TEST(ChannelSense, NegligibleMomentKeepsTheClassOfTheOther) {
  auto s355 = section(kPFC, 0, kS355);
  auto s460 = section(kPFC, 0, kS460N);
  ASSERT_FLOAT_EQ(s355->h, 430);
  struct Case {
    Model* m;
    float N, Mz;
    int16_t cls;
  };
  for (const Case& c : {Case{s355.get(), 300, 25, 3}, Case{s355.get(), 300, -25, 1},
                        Case{s460.get(), 1400, -5, 1}}) {
    SCOPED_TRACE(std::to_string(c.N) + " " + std::to_string(c.Mz));
    EXPECT_EQ(classifyChannelNMz(*c.m, c.N, c.Mz), c.cls);
    for (float My : {0.1f, -0.1f, 0.001f}) EXPECT_EQ(classifyChannelNMyMz(*c.m, c.N, My, c.Mz), c.cls);
  }
  EXPECT_EQ(classifyINMy(*s355, 1000, 100), 2);
  for (float Mz : {0.01f, -0.01f}) EXPECT_EQ(classifyChannelNMyMz(*s355, 1000, 100, Mz), 2);
}

// The member rows of the same PFC 430, S355, L 3 m, N 300 kN, Mz 25 kNm at
// both ends, Annex B, lateral-torsional buckling off, with and without My
// 0.1 kNm at both ends:
//   A fy = 2914.04 kN; Ncr,z = pi^2 E Iz / L^2 = 1663.76 kN, lamda_z =
//   1.32344, curve c (alpha 0.49): Phi = 1.65093, chi_z = 0.379070, Nb,z,Rd
//   = 1104.63 kN, n_z = 0.271585; Ncr,y = 50 523.7 kN, lamda_y = 0.240160,
//   chi_y = 0.979569, Nb,y,Rd = 2854.51 kN, n_y = 0.105097
//   back compressed, class 3 (above), Table B.1 elastic: Cmz = Cmy = 1
//   (uniform), kzz = 1 + 0.6 min(lamda_z, 1) n_z = 1.162951, Mz,Rk = Wel,z
//   fy = 34.7546 kNm; kyy = 1 + 0.6 x 0.240160 x 0.105097 = 1.015144, kzy
//   = 0.8 kyy = 0.812115, My,Rk = Wel,y fy = 362.250 kNm
//   (6.62) = 0.271585 + 1.162951 x 25 / 34.7546 = 1.10813; with My:
//   + 0.812115 x 0.1 / 362.250 = 1.10835
//   tips compressed, class 1, plastic forms: kzz = 1 + 1.4 n_z = 1.380219
//   (2 lamda_z - 0.6 > 1.4), Mz,Rk = Wpl,z fy = 62.4541 kNm: (6.62) =
//   0.271585 + 1.380219 x 25 / 62.4541 = 0.82408; with My: kzy = 0.6 kyy,
//   kyy = 1 + (0.240160 - 0.2) 0.105097 = 1.004221, My,Rk = Wpl,y fy =
//   433.8 kNm: + 0.602533 x 0.1 / 433.8 = 0.82422
// (My 0.1 made the back-compressed member class 1 and 0.824.)
TEST(ChannelSense, NegligibleMyLeavesTheMemberRowsOfNAndMz) {
  struct Case {
    float Mz, My;
    double IR;
    const char* MzRk;
  };
  for (const Case& c : {Case{25, 0, 1.10813, "/34.8"}, Case{25, 0.1f, 1.10835, "/34.8"},
                        Case{-25, 0, 0.82408, "/62.5"}, Case{-25, 0.1f, 0.82422, "/62.5"}}) {
    SCOPED_TRACE(std::to_string(c.Mz) + " " + std::to_string(c.My));
    auto m = recalculated({kPFC, 0, kS355, 3, kAnnexB, 300, c.My, c.My, c.Mz, c.Mz});
    EXPECT_NE(m->bucklingRow2Text[2].find(c.MzRk), std::string::npos) << m->bucklingRow2Text[2];
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 3e-4);
  }
}

// CH 381 x 102 x 55, S420, L 3.79 m (k_z 0.5), N 940.2 kN, Mz 7.62 kNm at
// both ends (the back compressed), Annex A: the web (d = 381 - 2 (16.3 +
// 15.2) = 318, d / tw = 30.58 between 38 and 42 epsilon = 28.42 and 31.42)
// wholly compressed, class 3 with and
// without My 0.1 kNm; the rows with My differ from those without only by
// what My adds: k My / My,Rk with My,Rk above 300 kNm and k below 2, less
// than 0.001. (My made the member class 1: 1.003 fell to 0.864.)
TEST(ChannelSense, NegligibleMyOnATaperedChannel) {
  const Member without{kCH, 1, kS420N, 3.79f, kAnnexA, 940.2f, 0, 0, 7.62f, 7.62f, 0.5f};
  Member with = without;
  with.My1 = with.My2 = 0.1f;
  auto a = recalculated(without);
  auto b = recalculated(with);
  EXPECT_EQ(classifyChannelNMz(*a, 940.2f, 7.62f), 3);
  EXPECT_EQ(classifyChannelNMyMz(*b, 940.2f, 0.1f, 7.62f), 3);
  EXPECT_GT(a->bucklingIRMax, 0.9);
  EXPECT_GE(b->bucklingIRMax, a->bucklingIRMax);
  EXPECT_LT(b->bucklingIRMax - a->bucklingIRMax, 1e-3);
  EXPECT_GE(b->sectionIRMax, a->sectionIRMax);
  EXPECT_LT(b->sectionIRMax - a->sectionIRMax, 1e-3);
}

// --- a value that is zero by the loads ----------------------------------

// PFC 380 x 100, S460, L 8.96 m, lateral-torsional buckling on with one
// restraint (no My: no lateral-torsional row), N 86.46 kN, Mz -26.31 kNm
// at x = 0 and 0 at x = L, Annex B. Mz compresses the tips only: the web
// in tension, class 1, Mz,Rk = Wpl,z fy; the section is class 4 in
// compression (d / tw = 33.158 > 42 epsilon = 30.020) but not under N +
// Mz, so no shift moment acts.
//   web in compression: lambda_p = 33.158 / (28.4 x 0.714751 x 2) =
//   0.816740, rho = (0.816740 - 0.22) / 0.816740^2 = 0.894577, Aeff = 6874.07
//   - 0.105423 x 315 x 9.5 = 6558.59 mm2
//   Ncr,z = pi^2 x 210 000 x 6.42987e6 / 8960^2 = 165.999 kN, lamda_z =
//   (6558.59 x 460 / 165 999)^0.5 = 4.26316, curve c: chi_z = 0.0493369,
//   Nb,z,Rd = 148.847 kN, n_z = 0.580864
//   Cmz = 0.6 + 0.4 psi = 0.6 (psi 0), kzz = 0.6 (1 + 1.4 n_z) = 1.087926,
//   Mz,Rk = 160 722 x 460 = 73.9320 kNm
//   (6.62) = 0.580864 + 1.087926 x 26.31 / 73.9320 = 0.96802
// With Mz -0.01 kNm at x = L: psi = 0.00038, Cmz = 0.600152: 0.96812. The
// ends swapped: the same 0.96802. (A residue of +3.6e-7 kNm at the zero end
// made the member take the class of the back compressed too, class 4, and
// 1.10.)
TEST(ChannelSense, ZeroEndMomentTakesNoSense) {
  struct Case {
    float Mz1, Mz2;
    double IR;
  };
  for (const Case& c : {Case{-26.31f, 0, 0.96802}, Case{-26.31f, -0.01f, 0.96812},
                        Case{0, -26.31f, 0.96802}}) {
    SCOPED_TRACE(std::to_string(c.Mz1) + " " + std::to_string(c.Mz2));
    auto m = recalculated({kPFC, 1, kS460N, 8.96f, kAnnexB, 86.46f, 0, 0, c.Mz1, c.Mz2, 1, 1});
    EXPECT_LE(m->MzMax, 0);
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd +kzz*Mz,Ed/Mz,Rd ");
    EXPECT_NE(m->bucklingRow2Text[2].find("/73.9"), std::string::npos) << m->bucklingRow2Text[2];
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 3e-4);
  }
}

// --- the resistance of the sense ------------------------------------------

// PFC 430, S460, L 3 m: bending about z takes the class of its sense.
// - Mz -60 kNm (tips compressed), no N: the web in tension, the outstands
//   3.89 < 9 epsilon: class 1, Mz,Rd = Wpl,z fy = 175 927 x 460 = 80.926
//   kNm: 60 / 80.926 = 0.74142. (Bending about z alone took the class of
//   the back compressed, 4, and Wel,z fy: 1.33.)
// - with N 200 kN: (8208.57 + 434.78) / 2 = 4321.7 mm2 compressed from the
//   tips, the axis (4321.7 - 3478.6) / 430 = 1.96 mm into the web, 9.04 mm
//   from the back: class 1, MN,z,Rd from the plastic distribution about the
//   centroid, 77.544 kNm (by strips of the section with its fillets):
//   60 / 77.544 = 0.77376; the member rows take Mz,Rk = Wpl,z fy = 80.9
//   kNm, the same resistance as the section's Mz,Rd for this sense. (MN,z,Rd
//   was bounded by Mz,Rd of the back compressed, Wel,z fy = 45.0: 1.33.)
// - Mz +30 kNm (back compressed): the web wholly compressed, d / tw =
//   32.909 > 42 epsilon = 30.020: class 4, Weff,z of the effective section
//   (EN 1993-1-5 4.4): the web loses (1 - 0.898828) x 362 x 11 = 402.87 mm2
//   at 5.5 mm from the back; centroid 27.2731 mm, Ieff = 7 038 914 mm4,
//   Weff,z = Ieff / 72.7269 = 96 785.6 mm3, Mz,Rd = 44.5214 kNm: 30 /
//   44.5214 = 0.67383. (Wel,z fy = 45.034 kNm: 0.66617.)
TEST(ChannelSense, BendingAboutZTakesTheResistanceOfItsSense) {
  auto m = recalculated({kPFC, 0, kS460N, 3, kAnnexB, 0, 0, 0, -60, -60});
  EXPECT_EQ(m->sectionRow1Text[1], "IR = Mz,Ed/Mz,Rd = ");
  EXPECT_EQ(m->sectionRow1Text[2], "60.0/80.9 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.74142, 2e-4);
  EXPECT_EQ(m->sectionRow1Color, kColorGreen);

  m = recalculated({kPFC, 0, kS460N, 3, kAnnexB, 200, 0, 0, -60, -60});
  EXPECT_EQ(m->sectionRow2Text[1], "IR = Mz,Ed/MN,z,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], "60.0/77.5 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.77376, 3e-4);
  EXPECT_NE(m->bucklingRow2Text[2].find("*60.0/80.9"), std::string::npos)
      << m->bucklingRow2Text[2];

  m = recalculated({kPFC, 0, kS460N, 3, kAnnexB, 0, 0, 0, 30, 30});
  EXPECT_EQ(m->sectionClassMz, 4);
  EXPECT_NEAR(m->Weffz, 96785.6, 0.5);
  EXPECT_EQ(m->sectionRow1Text[2], "30.0/44.5 = ");
  EXPECT_NEAR(m->sectionRow1IR, 0.67383, 2e-4);
}

// --- each sense of Mz with its own moment ------------------------------

// PFC 430, S460, L 3 m, N 100 kN, Annex B, lateral-torsional buckling off,
// Mz -31.6 kNm at x = 0 and 0 at x = L, and the same nudged to -31.5 / +0.1:
// the member is checked in each sense of Mz its diagram has, each with its
// own largest moment and class.
//   Axial terms: the section is class 4 in compression (d / tw = 32.909 >
//   42 eps = 30.020; the web, k_sigma 4, lamda_p = 32.909 / (28.4 x
//   0.714751 x 2) = 0.810628, rho = (0.810628 - 0.22) / 0.810628^2 =
//   0.898828): Aeff = 8208.57 - 0.101172 x 362 x 11 = 7805.70 mm2, Aeff fy
//   = 3590.62 kN; Ncr,z = 1663.76 kN, lamda_z = (3590.62 / 1663.76)^0.5 =
//   1.46906, curve c: Phi = 0.5 (1 + 0.49 x 1.26906 + 2.15813) = 1.88999,
//   chi_z = 1 / (1.88999 + (3.57206 - 2.15813)^0.5) = 0.324772, Nb,z,Rd =
//   1166.13 kN, n_z = 0.085754.
//   Tips compressed (Mz < 0): (8208.57 + 100 000 / 460) / 2 = 4212.98 mm2
//   compressed from the tips, (4212.98 - 3478.6) / 430 = 1.71 mm into the
//   web: its mid-plane in tension, class 1, Mz,Rk = Wpl,z fy = 80.926 kNm;
//   Table B.1 plastic: kzz = Cmz (1 + 1.4 n_z) = 1.120056 Cmz (2 lamda_z -
//   0.6 > 1.4).
//   -31.6 / 0: Cmz = 0.6 (psi 0), kzz = 0.672034: (6.62) = 0.085754 +
//   0.672034 x 31.6 / 80.926 = 0.34817
//   -31.5 / +0.1: psi = -0.0031746, Cmz = 0.598730, kzz = 0.670611:
//   0.085754 + 0.670611 x 31.5 / 80.926 = 0.34679
//   The back compressed by the +0.1 kNm (with the shift moment NEd eN of
//   its class 4 web): Mz,Rk = Weff,z fy = 44.52 kNm, about 0.09.
// The ends swapped give the same. (Before: the positive 0.1 kNm gave the
// whole 31.5 kNm the class 4 of the back compressed, Weff,z and the shift
// moment: 0.53.)
TEST(ChannelSense, EachSenseOfMzTakesItsOwnMomentAndClass) {
  struct Case {
    float Mz1, Mz2;
    double IR;
    const char* term;
  };
  for (const Case& c : {Case{-31.6f, 0, 0.34817, "+0.67*31.6/80.9"},
                        Case{-31.5f, 0.1f, 0.34679, "+0.67*31.5/80.9"},
                        Case{0.1f, -31.5f, 0.34679, "+0.67*31.5/80.9"}}) {
    SCOPED_TRACE(std::to_string(c.Mz1) + " / " + std::to_string(c.Mz2));
    auto m = recalculated({kPFC, 0, kS460N, 3, kAnnexB, 100, 0, 0, c.Mz1, c.Mz2});
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd +kzz*Mz,Ed/Mz,Rd ");
    EXPECT_EQ(m->bucklingRow2Text[2], std::string("100.0/1166.1") + c.term);
    EXPECT_NEAR(m->bucklingIRMax, c.IR, 2e-4);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
