// The class of a welded single-symmetric I of class 4 in compression whose
// effective centroid shifts is read with the moment the section carries as
// class 4, My + NEd eN (EN 1993-1-1 5.5.2 with 6.2.9.3): a small load
// moment against NEd eN, whose plastic share of Table 5.2 leaves the web in
// tension, no longer makes the section class 2 and takes the shift and the
// effective area away, in the section rows and in the member check alike.
//
// The member, worked by hand from EN's formulas: h 600, top flange b1 150
// x tf1 20, bottom flange b2 400 x tf2 25, web tw 5, S355 (tmax 25 mm: fy
// 355, eps = sqrt(235 / 355) = 0.813617), L 3 m, no flexural buckling
// about either axis (case 5, chi = 1), no lateral-torsional buckling,
// Annex B, end forces N 1000 kN and a uniform My; gamma M0 = gamma M1 = 1.
// The weld allowance r = max(tw / 2, 4) = 4 mm.
//   Gross section (heights from the underside): hw = 555, A = 3000 + 2775
//   + 10 000 = 15 775 mm2, centroid 173.340, Iy = 8.97657e8 mm4.
//   Parts: web d = hw - 2 r = 547, d / tw = 109.4 > 42 eps = 34.17; the
//   outstands c1 = (150 - 5 - 8) / 2 = 68.5 (c / t 3.43), c2 = 193.5 (c / t
//   7.74, between 9 eps = 7.32 and 10 eps = 8.14: class 2, within 14 eps).
//   Class 4 in compression, by the web.
//   Uniform compression (EN 1993-1-5 4.4): the web, k_sigma 4: lamda_p =
//   109.4 / (28.4 x 0.813617 x 2) = 2.36728, rho = (2.36728 - 0.22) /
//   2.36728^2 = 0.383168, lost (1 - rho) 547 x 5 = 1687.03 mm2 in the
//   middle of the web, 302.5 above the underside; the outstands keep all
//   (lamda_p of c2 = 7.74 / (28.4 eps sqrt 0.43) = 0.511 <= 0.748).
//   Aeff = 14 087.97 mm2, NRd = Aeff fy = 5001.23 kN; eN = -1687.03 x
//   (302.5 - 173.340) / 14 087.97 = -15.4669 mm (below the gross
//   centroid): dMy,Ed = NEd eN = 15.4669 kNm, compressing the top flange.
//   Weff,y of the top flange compressed (4.4(3), the stresses of the gross
//   section): bc = (600 - 20 - 4) - 173.340 = 402.660 of d, psi = -(173.340
//   - 29) / 402.660 = -0.358466, k_sigma = 7.81 - 6.29 psi + 9.78 psi^2 =
//   11.32146, lamda_p = 109.4 / (28.4 eps sqrt k_sigma) = 1.40711, rho =
//   (1.40711 - 0.055 (3 + psi)) / 1.40711^2 = 0.637299; the strip (1 -
//   rho) bc = 146.045 mm from 473.354 down to 327.309, below be1 = 0.4 rho
//   bc = 102.646 at the top weld: A = 15 044.77 mm2, centroid 162.322,
//   Ieff = 8.56908e8 mm4, Weff = Ieff / (600 - 162.322) = 1.957852e6 mm3,
//   My,Rd = 695.037 kNm.
//   EN 1993-1-1 (6.44), the moment the section carries My,Ed + dMy,Ed:
//   1000 / 5001.23 + |My + 15.4669| / 695.037 = 0.199951 + 0.022253 =
//   0.222204 at My 0, 0.222060 at -0.1, 0.222348 at +0.1.
//   (6.61) with chi_y = chi_LT = 1 and Annex B Table B.1 (class 4): Cmy =
//   1 (the uniform diagram My + dMy), lamda_y = sqrt(5001.23 / Ncr,y) =
//   0.00016 (Lcr 0.001 L), kyy = 1 + 0.6 lamda_y n_y = 1.00002: the same
//   to 4e-6. (6.62) takes the torsional mode in its axial term: the holds
//   are of flexure, not of twist.
// The classes at My = -0.1 (bottom flange compressed) against those of
// the moment the section carries, 15.367 kNm (top flange compressed):
//   under N + My: the compressed area of the plastic distribution (A +
//   N / fy) / 2 = 9295.95 mm2 lies within the bottom flange (10 000 mm2),
//   the axis 23.24 mm above the underside: the web is wholly in tension
//   (class 1), the bottom flange compressed (class 2), the top flange
//   compressed by N at its outer face (N / A = 63.39 MPa) but class 1:
//   class 2;
//   under N + 15.367 kNm: from the top the flange (3000) and the web
//   (2775) are compressed, the axis 16.20 mm above the underside: the web
//   wholly compressed, alpha = 1, its elastic stresses -70.28 MPa at the
//   top of d and -60.92 at its foot (psi 0.8668): class 3 limit 42 eps /
//   (0.67 + 0.33 psi) = 35.74 < 109.4: class 4.
// Both states are consistent (class 2 under the loads without the shift,
// class 4 under what it carries with it): the class 4 one governs. Before,
// at My = -0.1 the point was class 2: section row 2 "IR = My,Ed/MN,y,Rd =
// 0.1/915.5" (0.0001) and the buckling rows 0.2001 without the shift,
// beside 0.2222 at My = 0 and +0.1.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "checks/member_class.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "sections/shared/section_check.h"
#include "sections/welded/i_single_sym.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> member(float My) {
  auto m = test::startedModel();
  test::MemberSpec s;
  s.family = {section::ISingleSym, 0, "welded I single sym"};
  s.dims = {600, 150, 400, 5, 20, 25, 0, 0};
  s.grade = 5;  // S355
  s.L = 3;
  s.useVipping = 0;
  s.interactionMethod = 2;
  s.loadMode = kLoadModeEndForces;
  s.bucklingCaseY = s.bucklingCaseZ = 5;
  s.N = 1000;
  s.My = {My, My};
  s.applyTo(*m);
  recalculate(*m);
  return m;
}

constexpr double kAxialTerm = 0.199951;  // 1000 / 5001.23
constexpr double kShift = 15.4669;       // NEd eN, kNm
constexpr double kMyRd = 695.037;        // Weff,y fy, top flange compressed

TEST(ISingleSymCarriedClass, ALoadMomentAgainstTheShiftKeepsTheClassFourRows) {
  struct Case {
    float My;
    const char* sectionNumbers;
    const char* bucklingNumbers;
  };
  for (const Case& c : {
           Case{0, "1000.0/5001.2+(0.0+15.5)/695.0 = ",
                "1000.0/5001.2+1.00*(0.0+15.5)/(1.00*695.0)"},
           Case{-0.1f, "1000.0/5001.2+(-0.1+15.5)/695.0 = ",
                "1000.0/5001.2+1.00*(-0.1+15.5)/(1.00*695.0)"},
           Case{0.1f, "1000.0/5001.2+(0.1+15.5)/695.0 = ",
                "1000.0/5001.2+1.00*(0.1+15.5)/(1.00*695.0)"},
       }) {
    SCOPED_TRACE(c.My);
    const auto m = member(c.My);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->Aeff, 14087.97, 0.05);
    EXPECT_NEAR(m->eNy, -15.4669, 1e-4);
    const double hand = kAxialTerm + std::fabs(c.My + kShift) / kMyRd;
    // EN 1993-1-1 (6.44) at the points, class 4 with the shift.
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[2], c.sectionNumbers);
    EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L; Ch 6.2.9.3)");
    EXPECT_NEAR(m->sectionRow2IR, hand, 2e-6);
    // (6.61), the member's combination class 4 with the shift.
    EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
    EXPECT_EQ(m->bucklingRow1Text[2], c.bucklingNumbers);
    EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.3; 6.2.9.3)");
    EXPECT_NEAR(m->bucklingRow1Data.IR, hand, 1e-5);
    // Row 2 takes the torsional mode, which the holds of flexure leave.
    EXPECT_EQ(m->bucklingRow2Data.formula.rfind("IR = NEd/Nb,T,Rd ", 0), 0u);
  }
}

// The rule itself (classCarryingShift) on the section above, under N 1000
// kN: the class under the loads rises to 4 where the moment the section
// carries as class 4 makes it class 4, and stays otherwise.
//   My -0.1: class 2 under the loads, class 4 under -0.1 + 15.4669: 4.
//   My +0.1: class 4 under the loads (the web wholly compressed): 4.
//   My -30: class 2 under the loads (the web in tension, as at -0.1), and
//   under the moment it would carry as class 4, -30 + 15.4669 = -14.533,
//   class 2 too (the compressed area of the plastic distribution is the
//   same 9295.95 mm2 in the bottom flange): class 2, with no shift. The
//   step from class 4 to class 2 lies where the carried moment turns its
//   sense, at My = -15.4669: Table 5.2's own, whose alpha of the plastic
//   distribution changes with the sense of the moment.
//   No shift (the carried moments those of the loads) or no compression:
//   the class under the loads.
TEST(ISingleSymCarriedClass, TheClassUnderTheLoadsRisesWhereTheCarriedMomentMakesItFour) {
  const auto m = member(0);
  ASSERT_EQ(m->calcErrorText, "");
  const MemberClassRules rules = memberClassRules(designSetISingleSym());
  const auto carrying = [&](float N, float My, float shift) {
    return classCarryingShift(*m, rules, N, {My, 0}, {My + shift, 0});
  };
  const float dMy = static_cast<float>(kShift);
  EXPECT_EQ(classUnderMoments(*m, rules, 1000, -0.1f, 0), 2);
  EXPECT_EQ(classUnderMoments(*m, rules, 1000, -0.1f + dMy, 0), 4);
  EXPECT_EQ(carrying(1000, -0.1f, dMy), 4);
  EXPECT_EQ(carrying(1000, 0.1f, dMy), 4);
  EXPECT_EQ(classUnderMoments(*m, rules, 1000, -30, 0), 2);
  EXPECT_EQ(carrying(1000, -30, dMy), 2);
  // Without a moment, the class in compression.
  EXPECT_EQ(carrying(1000, 0, dMy), 4);
  EXPECT_EQ(classUnderMoments(*m, rules, 1000, 0, 0), 4);
  // No shift, or a tension: the loads' class.
  EXPECT_EQ(carrying(1000, -0.1f, 0), 2);
  EXPECT_EQ(carrying(-1000, -0.1f, dMy), classUnderMoments(*m, rules, -1000, -0.1f, 0));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
