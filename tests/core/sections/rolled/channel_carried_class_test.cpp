// A channel of class 4 in compression whose effective centroid shifts
// towards the tips carries NEd eN,z compressing the back of its web (EN
// 1993-1-1 6.2.9.3); its class is read with that moment (5.5.2 with Table
// 5.2), so that a small Mz compressing the tips, whose plastic
// distribution leaves the web in tension, does not make it class 1 and
// take the shift and the effective area away, in the section rows and in
// the member check alike.
//
// PFC 430 x 100 x 64 in S460N, the section of channel_centroid_shift_test
// (worked there by hand: A = 8208.57 mm2, et = 26.205 mm, the flat web d
// = 362, d / tw = 32.909 > 42 eps = 30.02, the flanges c / tf = 3.9;
// Aeff = 7805.70 mm2, eN,z = 1.0686 mm towards the tips, Weff,z fy =
// 44.5214 kNm), L 3 m, no flexural buckling about either axis (chi = 1),
// no lateral-torsional buckling, Annex B, end forces N 1000 kN and a
// uniform Mz (positive compressing the back); gamma M0 = gamma M1 = 1.
//   NRd = Aeff fy = 7805.70 x 0.460 = 3590.62 kN, NEd / NRd = 0.278504;
//   dMz,Ed = NEd eN,z = 1.0686 kNm, compressing the back (NEd lies on the
//   back's side of the effective centroid).
//   The classes at Mz = -0.1 (the tips compressed):
//   under N + Mz: the plastic axis parallel to the web leaves (A - N /
//   fy) / 2 = (8208.57 - 2173.91) / 2 = 3017.3 mm2 in tension at the
//   back, 3017.3 / 430 = 7.02 mm deep, past the web's mid-plane (tw / 2 =
//   5.5): the web pulls; the outstands (c / tf 3.9) class 1: class 1;
//   under N with the moment it carries as class 4, -0.1 + 1.0686 = 0.9686
//   kNm compressing the back: the compressed area (A + N / fy) / 2 =
//   5191.2 mm2 takes the whole web (430 x 11 = 4730) at the back: the web
//   wholly compressed, d / tw 32.909 > 42 eps: class 4.
//   Both states are consistent; the class 4 one governs.
// EN 1993-1-1 (6.44) at the points, the moment about the effective
// centroid Mz,Ed + NEd eN,z with its sense, over Weff,z fy of the less
// favourable sense: 0.278504 + |Mz + 1.0686| / 44.5214 = 0.302506 at Mz
// 0, 0.300260 at -0.1, 0.304752 at +0.1. (6.61) and (6.62) take the same
// moment, the member's carried moment Mz + dMz in its own sense (at -0.1
// the back compressed by 0.9686 kNm all along), over Weff,z fy of that
// sense, the back's 44.5214, with chi = 1 and the elastic forms of Annex
// B Table B.1, Cmz 1 (uniform), lamda_z about 0: kyz = kzz = 1.0000:
// 0.302506 at 0, 0.300260 at -0.1, 0.304752 at +0.1, the same to 1e-5, in
// (6.61); (6.62) adds the same term to the torsional mode's axial term.
// Before, at Mz = -0.1 the point was class 1: section row 2 "IR =
// Mz,Ed/MN,z,Rd = 0.1/63.0" (0.0016) and the buckling rows 0.2795
// without the shift, beside 0.3025 at Mz = 0; then the buckling rows
// added |Mz| + NEd |eN,z| in the load's sense: 0.304752 at -0.1.
#include <gtest/gtest.h>

#include <memory>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS460N = 12;

std::unique_ptr<Model> pfc430(float Mz) {
  auto m = test::startedModel();
  test::MemberSpec s;
  s.family = {section::PFC, 1, "PFC"};
  s.row = 0;
  s.grade = kS460N;
  s.L = 3;
  s.useVipping = 0;
  s.interactionMethod = 2;
  s.loadMode = kLoadModeEndForces;
  s.bucklingCaseY = s.bucklingCaseZ = 5;
  s.N = 1000;
  s.Mz = {Mz, Mz};
  s.applyTo(*m);
  recalculate(*m);
  return m;
}

TEST(ChannelCarriedClass, AMomentCompressingTheTipsKeepsTheClassFourRows) {
  struct Case {
    float Mz;
    const char* sectionNumbers;
    double section;
    const char* bucklingNumbers;
    double buckling;
  };
  for (const Case& c : {
           Case{0, "1000.0/3590.6+(0.0+1.1)/44.5 = ", 0.302506,
                "1000.0/3590.6+1.00*(0.0+1.1)/44.5", 0.302506},
           Case{-0.1f, "1000.0/3590.6+(-0.1+1.1)/44.5 = ", 0.300260,
                "1000.0/3590.6+1.00*(-0.1+1.1)/44.5", 0.300260},
           Case{0.1f, "1000.0/3590.6+(0.1+1.07)/44.5 = ", 0.304752,
                "1000.0/3590.6+1.00*(0.1+1.07)/44.5", 0.304752},
       }) {
    SCOPED_TRACE(c.Mz);
    const auto m = pfc430(c.Mz);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->eNz, 1.0686, 1e-4);
    EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+(Mz,Ed+dMz,Ed)/Mz,Rd = ");
    EXPECT_EQ(m->sectionRow2Text[2], c.sectionNumbers);
    EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.00L; Ch 6.2.9.3)");
    EXPECT_NEAR(m->sectionRow2IR, c.section, 1e-5);
    EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyz*(Mz,Ed+dMz,Ed)/Mz,Rd ");
    EXPECT_EQ(m->bucklingRow1Text[2], c.bucklingNumbers);
    EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.3; 6.2.9.3)");
    EXPECT_NEAR(m->bucklingRow1Data.IR, c.buckling, 2e-5);
    // (6.62) takes the torsional mode in its axial term: the holds are of
    // flexure, not of twist.
    EXPECT_EQ(m->bucklingRow2Data.formula.rfind("IR = NEd/Nb,T,Rd ", 0), 0u);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
