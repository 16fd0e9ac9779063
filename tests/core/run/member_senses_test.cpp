// A channel bent about z in both senses is checked once in each sense
// (EN 1993-1-1 6.3.3: the class and the resistance differ with the sense),
// and each run starts from the member's input: what one sense's check
// works out (Annex B's equivalent uniform moment factors, which give a
// plane without loads the shape flags of the other for its own factor)
// is never read by the other sense. The lateral-torsional values shown are
// those of one run, whichever annex the interaction factors come from.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kRowUPE330 = 11;

// UPE 330 (EN 10365: h 330, b 105, tw 11, tf 16, Iz 681 cm4), 2.3 m, both
// ends fixed, lateral-torsional buckling on with kLT = 2, the load on the
// bottom flange; permanent member loads (gamma G 1.35): N 484 kN and in y
// a point load of 331.2 kN at a = 0.649 m from end 1 (b = 1.651 m).
// Design values: N = 1.35 x 484 = 653.4 kN, P = 447.12 kN; Mz at end 1
// -P a b^2 / L^2 = -447.12 x 0.649 x 1.651^2 / 2.3^2 = -149.5 kNm, at
// end 2 -P a^2 b / L^2 = -58.8 kNm, under the load 2 P a^2 b^2 / L^3 =
// 84.4 kNm; no My.
std::unique_ptr<Model> upeMember(int16_t interactionMethod) {
  auto m = test::startedModel();
  test::MemberSpec s;
  s.family = {section::UPE, 0, "UPE"};
  s.row = kRowUPE330;
  s.grade = 0;
  s.L = 2.3f;
  s.useVipping = 1;
  s.interactionMethod = interactionMethod;
  s.loadMode = kLoadModeMemberLoads;
  s.supportCase = support::FixedFixed;
  s.N = 484.0f;
  s.applyTo(*m);
  m->loadPMKind[1] = 0;
  m->loadPMValue[1] = 331.2f;
  m->loadPMX[1] = 0.649f;
  m->loadPMCategory[1] = kCategoryG;
  m->loadPMDirection[1] = kDirectionY;
  m->loadPMChecked[1] = 1;
  m->kLT = 2;
  m->loadLevel = 3;
  recalculate(*m);
  return m;
}

// The C factors of a member fixed at both ends whose My diagram is a load
// shape (here none: no My), the row of the uniform load, linear in k
// through k = 1 and k = 0.5 and carried on to k = kLT = 2:
//   C1 = 2.578 + (2 - 1) / 0.5 x (2.578 - 0.712) = 6.310
//   C2 = 1.562 + 2 x (1.562 - 0.652) = 3.382
//   C3 = 0.753 + 2 x (0.753 - 1.070) = 0.119
// Mcr, EN 1993-1-1 6.3.2.2 with the three-factor formula (NCCI SN003):
// Mcr = C1 pi^2 E Iz / (kL)^2 [sqrt(Iw / Iz + (kL)^2 G It / (pi^2 E Iz) +
// (C2 zg)^2) - C2 zg], kL = 2 x 2.3 = 4.6 m, zg = -h/2 = -165 mm (bottom
// flange), E 210000, G 80769 N/mm2, Iz 681e4 mm4; the thin-walled It and
// Iw of the channel's mid-lines (h' = h - tf = 314, b' = b - tw/2 = 99.5):
// It = (2 b' tf^3 + h' tw^3) / 3 = (2 x 99.5 x 4096 + 314 x 1331) / 3 =
// 41.10e4 mm4, Iw = tf b'^3 h'^2 / 12 (3 b' tf + 2 h' tw) / (6 b' tf +
// h' tw) = 1.1634e11 mm6. pi^2 E Iz / (kL)^2 = 0.66704e6 N; Iw / Iz =
// 17,083 mm2, (kL)^2 G It / (pi^2 E Iz) = 49,768 mm2, C2 zg = -558.03 mm,
// (C2 zg)^2 = 311,397 mm2: Mcr = 6.31 x 0.66704e6 x (sqrt(378,248) +
// 558.03) = 4.2090e6 x 1173.05 = 4.937e9 N mm = 4937 kNm. The program's
// section adds the root fillets to It and Iw, which the thin-walled
// values leave out: within 1 %.
TEST(MemberSenses, TheLtbValuesShownAreThoseOfOneRunUnderEitherAnnex) {
  for (const int16_t method : {int16_t{1}, int16_t{2}}) {
    SCOPED_TRACE(method == 1 ? "Annex A" : "Annex B");
    const auto m = upeMember(method);
    ASSERT_EQ(m->calcError, 0) << m->calcErrorText;
    // The member the values are for.
    EXPECT_NEAR(m->NEd, 653.4, 0.05);
    // The largest positive Mz of the stations and points lies within 0.1 of
    // that under the load.
    EXPECT_NEAR(std::fabs(m->MzMax), 84.4, 0.1);
    EXPECT_NEAR(std::fabs(m->MzMin), 149.5, 0.05);
    EXPECT_EQ(m->MyAbsMax, 0);
    EXPECT_NEAR(m->C1, 6.310, 1e-9);
    EXPECT_NEAR(m->C2, 3.382, 1e-9);
    EXPECT_NEAR(m->C3, 0.119, 1e-6);
    EXPECT_NEAR(m->Mcr / 1e6, 4937, 0.01 * 4937);
    // Under the C factors of a point-load shape (the Mz diagram's flags)
    // C1 would be 2.819 and Mcr about a third of this.
  }
}

// The analysis's shape records of the My diagram (a plane without loads)
// are the same after the member check under Annex B, whose factors read
// the shape flags of the Mz diagram for it, as under Annex A, which reads
// none: the checks read the diagrams, they never write them.
TEST(MemberSenses, TheChecksLeaveTheAnalysisDiagramsAsTheyAre) {
  const auto a = upeMember(1);
  const auto b = upeMember(2);
  EXPECT_EQ(a->MyUniformShape, b->MyUniformShape);
  EXPECT_EQ(a->MyLinear, b->MyLinear);
  EXPECT_EQ(a->MySpanGoverns, b->MySpanGoverns);
  EXPECT_EQ(a->loadsInZ, 0);
  EXPECT_EQ(b->loadsInZ, 0);
  // Mcr shown is that of one run under both (the C factors above).
  EXPECT_DOUBLE_EQ(a->Mcr, b->Mcr);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
