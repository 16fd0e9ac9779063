// A channel of class 4 in compression carries, besides its load moment
// Mz,Ed, the moment NEd eN,z of its effective centroid, which lies eN,z
// towards the tips (EN 1993-1-1 6.2.9.3, Table 6.7: dMz,Ed = eN,z NEd,
// compressing the back of the web, Mz positive). Where the load compresses
// the tips at one end and nothing at the other, the moment the section
// carries, Mz + dMz, runs from about 0 to +dMz: the member check runs in
// that sense too, with the carried diagram's largest moment of the sense,
// its class (4), Weff,z of the back compressed and Cmz of the carried
// diagram (its end ordinates with their signs). Each sense reads its own
// carried moment, so the rows move smoothly with the load: 0.01 kNm either
// way at the zero end makes no step. (Before, the senses were those of
// the loads alone: with Mz2 0 or -0.01 the member was checked only with
// the tips compressed, class 1 under N + Mz, without the shift; +0.01
// brought the back in with |Mz| + NEd |eN,z| and Cmz of the loads.)
//
// Through the whole recalculation, end forces, Annex B, gamma M0 = gamma
// M1 = 1, E 210 000, L 1 m, k = 1 about both axes, no lateral-torsional
// buckling, S460N (fy 460 up to 40 mm, epsilon = sqrt(235 / 460) =
// 0.714751). Worked by hand from the dimensions (root fillets r^2 (1 -
// pi/4) with their centroids 0.2234 r from the faces and their own second
// moment r^4 (1 - 5 pi / 16) about the web's face):
//
// PFC 430 x 100 x 64 (h 430, b 100, tw 11, tf 19, r 15), table row 0:
//   A = 8208.57 mm2, et = 26.2045 mm from the back, Iz = 7.22459e6 mm4;
//   Wel,z fy = Iz / (100 - 26.2045) x 460 = 45.0341 kNm.
//   Web (EN 1993-1-5 4.4, internal, psi 1, k_sigma 4): d = 430 - 2 (19 +
//   15) = 362, lamda_p = (362 / 11) / (28.4 x 0.714751 x 2) = 0.810628,
//   rho = (0.810628 - 0.22) / 0.810628^2 = 0.898828; it loses (1 - rho) d
//   tw = 402.87 mm2 at tw / 2 = 5.5 mm from the back. Outstands c = 100 -
//   11 - 15 = 74, c / tf = 3.89: fully effective (in uniform compression
//   and with the tips compressed in bending, psi -0.003, k_sigma 1.714,
//   lamda_p 0.147).
//   Aeff = 7805.70 mm2; eN,z = 402.87 x (26.2045 - 5.5) / 7805.70 = 1.0686
//   mm towards the tips.
//   Weff,z of the back compressed (the web uniformly compressed loses the
//   same strip): centroid 27.2731 mm from the back, Ieff = 7 038 914 mm4,
//   Weff,z = Ieff / (100 - 27.2731) = 96 785.6 mm3, fy: 44.5214 kNm. With
//   the tips compressed nothing is lost: Weff,z = Wel,z, 45.0341 kNm.
//   Flexural buckling about z (curve c, alpha 0.49): Ncr,z = pi^2 x 210 000
//   x 7.22459e6 / 1000^2 = 14 973.8 kN, NRk = Aeff fy = 3590.62 kN,
//   lamda_z = 0.489687, Phi = 0.690870, chi_z = 0.848739, Nb,z,Rd =
//   3047.50 kN. (Torsional-flexural buckling stays above Ncr,z: Ncr,T =
//   (80 769 x 63e4 + pi^2 x 210 000 x 219e9 / 1000^2) / 30 470 about 16
//   570 kN.)
//   Table B.1, class 3 and 4: kzz = Cmz (1 + 0.6 lamda_z n_z), Table B.3:
//   Cmz = 0.6 + 0.4 psi >= 0.4 of the carried diagram.
//
// PFC 380 x 100 x 54 (h 380, b 100, tw 9.5, tf 17.5, r 15), table row 1:
//   A = 6874.07 mm2, et = 27.9033 mm, Iz = 6.42987e6 mm4; Wel,z fy = 41.0246
//   kNm. Web d = 315, lamda_p = 33.158 / 40.5979 = 0.816740, rho =
//   0.894577, lost 315.48 mm2 at 4.75 mm: Aeff = 6558.59 mm2, eN,z = 315.48
//   x (27.9033 - 4.75) / 6558.59 = 1.1137 mm. Weff,z of the back
//   compressed: centroid 29.0173 mm, Weff,z fy = 40.5042 kNm; the tips
//   compressed (c = 75.5, psi -0.047, lamda_p 0.151) keep Wel,z.
//   Ncr,z = 13 326.7 kN, NRk = 3016.95 kN, lamda_z = 0.475799, chi_z =
//   0.856425, Nb,z,Rd = 2583.79 kN.
//   Torsional-flexural buckling governs (EN 1993-1-1 6.3.1.4, EN 1993-1-3
//   (6.33b), (6.35)), lT = L = 1 m: Iy = 1.50342e8 mm4; the shear centre
//   3 b'^2 tf / (6 b' tf + h' tw) = 35.427 mm behind the web's mid-plane
//   (b' = 95.25, h' = 362.5), y0 = 35.427 + 27.9033 - 4.75 = 58.580 mm
//   from the centroid; Iw = tf b'^3 h'^2 / 12 (3 b' tf + 2 h' tw) / (6 b'
//   tf + h' tw) = 1.46427e11 mm6; It = 2/3 b tf^3 + 1/3 (h - 2 tf) tw^3 +
//   2 alpha D^4 - 0.42 tf^4 with the root fillets (alpha 0.09416, D
//   21.485) = 456 622 mm4 (BS 4-1 tables 45.7 cm4); i0^2 = (Iy + Iz) / A +
//   y0^2 = 26 237.9 mm2; Ncr,T = (80 769 x 456 622 + pi^2 x 210 000 x
//   1.46427e11 / 1000^2) / 26 237.9 = 12 972.4 kN; Ncr,y = 311 602 kN,
//   beta = 1 - y0^2 / i0^2 = 0.86921, Ncr,TF = 12 899.5 kN below Ncr,T and
//   Ncr,z: lamda_TF = (3016.95 / 12 899.5)^0.5 = 0.48361, curve c: Phi =
//   0.68643, chi = 0.852109, Nb,TF,Rd = 2570.77 kN. (The interaction
//   factors keep n_z of flexural buckling about z, as their table is
//   written.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS460N = 12;

// The member line "fam=PFC row=<row> grade=12 L=1 ltb=0 restr=0 annex=B
// caseY=2 caseZ=2 N=<N> Mz1=<Mz1> Mz2=<Mz2>" of the property tests.
std::unique_ptr<Model> pfc(int16_t row, float N, float Mz1, float Mz2) {
  auto m = test::startedModel();
  test::MemberSpec s{{section::PFC, 1, "PFC"}, row, {}, kS460N, 1, 0, 0, 2};
  s.N = N;
  s.Mz = {Mz1, Mz2};
  s.applyTo(*m);
  recalculate(*m);
  return m;
}

// PFC 430, N 1300 kN, Mz -1.4 kNm at x = 0 (the tips compressed) and Mz2 at
// x = L. dMz = 1300 x 1.0686 / 1000 = 1.38918 kNm; n_z = 1300 / 3047.50 =
// 0.426579.
//   The back compressed (the sense the load has not): the carried diagram
//   runs from -1.4 + 1.38918 = -0.01082 to Mz2 + 1.38918; class 4 (the web
//   wholly compressed, d / tw 32.9 > 42 epsilon = 30.02). Mz2 0: psi =
//   -0.01082 / 1.38918 = -0.007789, Cmz = 0.596884, kzz = 0.596884 (1 +
//   0.6 x 0.489687 x 0.426579) = 0.671694:
//   0.426579 + 0.671694 x 1.38918 / 44.5214 = 0.447537.
//   Mz2 -0.01: 1.37918, psi -0.007845, Cmz 0.596862, kzz 0.671669: 0.447386.
//   Mz2 +0.01: 1.39918, psi -0.007733, Cmz 0.596907, kzz 0.671720: 0.447689.
//   The tips compressed: under N + Mz the plastic axis leaves (A - N / fy)
//   / 2 = 2691.2 mm2 in tension from the back, 6.26 mm of the web: its
//   mid-plane pulls, class 1 (and so under the carried -0.0108 too); no
//   shift, Mz,Rk = Wpl,z fy = 175 927 x 460 = 80.926 kNm, Cmz of the loads
//   0.6 (psi 0), Table B.1 plastic kzz = 0.6 (1 + (2 x 0.489687 - 0.6)
//   0.426579) = 0.697100: 0.426579 + 0.697100 x 1.4 / 80.926 = 0.438638.
// The back governs: 0.4475 for all three (before: 0.4386, 0.4386, 0.4548).
TEST(ChannelShiftSense, TheShiftBendingTheBackIsChecked) {
  struct Case {
    float Mz2;
    double ratio;
    const char* numbers;
  };
  for (const Case& c : {Case{0, 0.447537, "1300.0/3047.5+0.67*(0.0+1.4)/44.5"},
                        Case{-0.01f, 0.447386, "1300.0/3047.5+0.67*(0.0+1.4)/44.5"},
                        Case{0.01f, 0.447689, "1300.0/3047.5+0.67*(0.0+1.4)/44.5"}}) {
    SCOPED_TRACE(c.Mz2);
    const auto m = pfc(0, 1300, -1.4f, c.Mz2);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->Aeff, 7805.70, 0.05);
    EXPECT_NEAR(m->eNz, 1.0686, 1e-4);
    EXPECT_NEAR(m->NbzRd, 3047.50, 0.05);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 2e-5);
    EXPECT_EQ(m->bucklingRow2Text[1], "IR = NEd/Nb,z,Rd +kzz*(Mz,Ed+dMz,Ed)/Mz,Rd ");
    EXPECT_EQ(m->bucklingRow2Text[2], c.numbers);
    EXPECT_EQ(m->bucklingRow2Text[4], " < 1.0 (Ch 6.3.3; 6.2.9.3)");
    EXPECT_NEAR(m->Cmz, 0.5969, 1e-4);
    // The member moment of the loads of the sense that governs.
    EXPECT_NEAR(m->MzEdMember, std::max(c.Mz2, 0.0f), 1e-6);
  }
  // The ends swapped give the same.
  EXPECT_NEAR(pfc(0, 1300, 0, -1.4f)->bucklingIRMax, 0.447537, 2e-5);
}

// PFC 380, N 1131.36 kN, Mz -1.3 kNm at x = 0 and Mz2 at x = L: dMz =
// 1131.36 x 1.1137 / 1000 = 1.26000 kNm; NEd / Nb,TF,Rd = 1131.36 /
// 2570.77 = 0.440086, n_z = 1131.36 / 2583.79 = 0.437868.
//   The back compressed, class 4: the carried diagram -1.3 + 1.26000 =
//   -0.04000 to Mz2 + 1.26000. Mz2 0: psi = -0.031750, Cmz = 0.587300,
//   kzz = 0.587300 (1 + 0.6 x 0.475799 x 0.437868) = 0.660714:
//   0.440086 + 0.660714 x 1.26000 / 40.5042 = 0.460639.
//   Mz2 +0.01: 1.27000, psi -0.031500, Cmz 0.587400, kzz 0.660827:
//   0.440086 + 0.660827 x 1.27000 / 40.5042 = 0.460806.
//   The tips compressed, class 1 (the plastic axis 5.81 mm from the back,
//   past the web's mid-plane 4.75): Wpl,z fy = 160 722 x 460 = 73.932 kNm,
//   kzz = 0.6 (1 + (2 x 0.475799 - 0.6) 0.437868) = 0.692372: 0.440086 +
//   0.692372 x 1.3 / 73.932 = 0.452261.
// (Before: 0.4522 with Mz2 0, the tips alone, and 0.4681 with +0.01.) The
// program's It from the section's outline, 460 451 mm4, gives Nb,TF,Rd
// 2571.14 kN and 6e-5 less.
TEST(ChannelShiftSense, NoStepAtTheZeroEnd) {
  const auto at0 = pfc(1, 1131.36f, -1.3f, 0);
  const auto up = pfc(1, 1131.36f, -1.3f, 0.01f);
  ASSERT_EQ(at0->calcErrorText, "");
  ASSERT_EQ(up->calcErrorText, "");
  EXPECT_NEAR(at0->Aeff, 6558.59, 0.05);
  EXPECT_NEAR(at0->eNz, 1.1137, 1e-4);
  EXPECT_NEAR(at0->NbzRd, 2583.79, 0.05);
  EXPECT_NEAR(at0->NbTRd, 2570.77, 0.5);
  EXPECT_NEAR(at0->bucklingIRMax, 0.460639, 1e-4);
  EXPECT_NEAR(up->bucklingIRMax, 0.460806, 1e-4);
  // 0.01 kNm moves the row by what it adds: 0.460806 - 0.460639 =
  // 0.000167 (its own term 0.660827 x 0.01 / 40.5042 = 0.000163 and the
  // Cmz it moves), where the sense it brought in moved it by 0.016.
  EXPECT_NEAR(up->bucklingIRMax - at0->bucklingIRMax, 0.000167, 1e-5);
  EXPECT_EQ(at0->bucklingRow2Text[1], "IR = NEd/Nb,TF,Rd +kzz*(Mz,Ed+dMz,Ed)/Mz,Rd ");
  EXPECT_EQ(at0->bucklingRow2Text[2], "1131.4/2571.1+0.66*(0.0+1.3)/40.5");
}

// Above about 0.4 Nc,Rd the load's own sense is class 4 too (the web
// wholly compressed by N, N >= d tw fy = 1831.7 kN): PFC 430, N 2900 kN,
// Mz -3.3 kNm at x = 0 and 0 at x = L. dMz = 2900 x 1.0686 / 1000 =
// 3.09894 kNm, n_z = 2900 / 3047.50 = 0.951599; the carried diagram runs
// from -3.3 + 3.09894 = -0.20106 to +3.09894: psi = -0.064881, Cmz =
// 0.574048, kzz = 0.574048 (1 + 0.6 x 0.489687 x 0.951599) = 0.734547.
//   The back compressed: 0.951599 + 0.734547 x 3.09894 / 44.5214 = 1.002728.
//   The tips compressed, with its own carried moment 0.20106 over Weff,z
//   fy of that sense, 45.0341: 0.951599 + 0.734547 x 0.20106 / 45.0341 =
//   0.954878.
// (Before: both senses took |Mz| + NEd |eN,z| = 6.4 kNm over the smaller
// Weff,z, with Cmz of the load diagram: 1.098.)
//
// A uniform Mz -10 kNm at the same N leaves the section carrying -10 +
// 3.09894 = -6.90106 kNm all along, the tips compressed, class 4: Weff,z
// of that sense, Wel,z fy = 45.0341 (not the back's 44.5214), Cmz 1
// (uniform), kzz = 1 + 0.6 x 0.489687 x 0.951599 = 1.279590:
//   0.951599 + 1.279590 x 6.90106 / 45.0341 = 1.147687.
// (Before: (10 + 3.1) / 44.5 with the same kzz, 1.328; Weff,z of the
// back would give 1.149952.)
TEST(ChannelShiftSense, EachSenseReadsItsOwnCarriedMoment) {
  auto m = pfc(0, 2900, -3.3f, 0);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->bucklingIRMax, 1.002728, 3e-5);
  EXPECT_EQ(m->bucklingRow2Text[2], "2900.0/3047.5+0.73*(0.0+3.1)/44.5");
  EXPECT_EQ(m->bucklingRow2Text[4], " > 1.0 (Ch 6.3.3; 6.2.9.3)");

  m = pfc(0, 2900, -10, -10);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->bucklingIRMax, 1.147687, 3e-5);
  EXPECT_NEAR(m->kzz, 1.279590, 1e-5);
  EXPECT_EQ(m->bucklingRow2Text[2], "2900.0/3047.5+1.28*(10.0-3.1)/45.0");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
