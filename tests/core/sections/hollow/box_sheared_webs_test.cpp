// A box whose webs buckle in shear and are nearly used up by it, with a
// negligible moment about z beside My, through the whole recalculation.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/rolled/rolled_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS275 = 2;

// Box h 943.8, b 669.7, a 0, tw 11, tf 14.7, S275 (epsilon 0.924416),
// pinned, L 2 m, N 881.9 kN, My 2146.4 / 2146.4 kNm, Vz 2811.9 kN,
// gamma M0 = 1; about z the section is class 4, Mz,Rd elastic-effective.
// The webs take Vz: eta3 = 2811.9 / 2547.1 = 1.104, (2 eta3 - 1)^2 > 1,
// they carry nothing beside the shear. (7.1), in row 2 with N, took Mo,Rd = Mz,Rd less the
// webs' whole plastic moment about z, at or below 0 for this class 4
// section: Mz 0.1 kNm turned 1.30 into 999.99.
// Without the webs the two flanges about z still carry, elastically:
//   Wel = tf b^2 / 3 = 14.7 x 669.7^2 / 3 = 2 197 640.6 mm3,
//   A = 2 x 669.7 x 14.7 = 19 689.18 mm2, Npl = 19 689.18 x 275 = 5414.52 kN,
//   Mo,Rd = 2 197 640.6 x 275e-6 x (1 - 881.9 / 5414.52) = 604.351 x
//   0.837123 = 505.915 kNm
// (an internal part in bending between the webs, c / t = 647.7 / 14.7 =
// 44.1 < 124 epsilon = 114.6: class 3 at most, its elastic resistance
// holds). Mz 0.1 then adds 0.1 / 505.9 = 0.02 % to eta1.
TEST(BoxShearedWebs, ANegligibleMzKeepsTheFlangesResistanceAboutZ) {
  double IR[2] = {};
  for (int k = 0; k < 2; ++k) {
    const float Mz = k == 0 ? 0.0f : 0.1f;
    SCOPED_TRACE(Mz);
    auto m = test::designModel();
    m->sectionType = section::Box;
    m->hBox = 943.8f, m->bBox = 669.7f, m->aBox = 0, m->twBox = 11, m->tfBox = 14.7f;
    m->steelGrade = kS275;
    m->E = 210000;
    m->L = 2;
    m->supportCase = support::PinnedPinned;
    m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
    m->useVipping = 0;
    m->loadMode = kLoadModeEndForces;
    m->NEndforce = 881.9f;
    m->MyEndforce[1] = m->MyEndforce[2] = 2146.4f;
    m->MzEndforce[1] = m->MzEndforce[2] = Mz;
    m->VzEndforce[1] = m->VzEndforce[2] = 2811.9f;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->sectionClassMz, 4);
    const ResultRow& row = m->sectionRow2Text;  // with the axial force
    ASSERT_NE(row[4].find("EN 1993-1-5 7.1"), std::string::npos) << row[1] << row[2];
    if (k == 1) {
      EXPECT_EQ(row[1],
                "IR = My,Ed/(MN,y,Rd(1-Mz,Ed/MV,z,Rd))+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ");
      EXPECT_NE(row[2].find("(1-0.1/505.9)"), std::string::npos) << row[2];
    }
    IR[k] = m->sectionRow2IR;
  }
  // The webs fail in shear, so (7.1) fails at both, by the same amount
  // but the 0.02 % of eta1 (eta1 = 2146.4 / 3629.0 = 0.5915: + 0.00012).
  EXPECT_GT(IR[0], 1.0);
  EXPECT_LT(IR[0], 2.0);
  EXPECT_NEAR(IR[1] - IR[0], 0.5915 * 0.1 / 505.9, 2e-5);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
