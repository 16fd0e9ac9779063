// The member check of the flanged sections writes (6.61) and (6.62) for
// each segment between the lateral restraints with its own moment and
// chi_LT (sections/shared/member_buckling_check.cpp); rows 1 and 2 each
// show their own largest over the segments, so that the member turned end
// for end, whose segments come in the other order, shows the same rows.
#include <gtest/gtest.h>

#include <string>

#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Two UPE members drawn by the property tests (seeds 29 and 12345), each
// with one lateral restraint and Annex B, given as the generator writes
// them. The first: N = 241.6 kN, My -13.2 / 7.5: the axial force far
// above Nb,z,Rd floors kzy at 0 (Table B.2), so that row 2 is N / Nb,z,Rd
// for both segments alike, while row 1 takes the larger of the segments'
// kyy My / (chi_LT My,Rd), that of the 13.2 kNm end over the 7.5 kNm
// end's, in both orders of the ends. The second: 8.4 kNm at one end only.
// (The rows of whichever segment comes first, where row 2 ties, would
// show row 1 at 2.31 and 4.88, and at 1.89 and 4.37 with the ends
// swapped.)
TEST(MemberParts, TurnedEndForEndEachRowShowsItsLargestSegment) {
  const test::MemberSpec members[] = {
      {{section::UPE, 0, "UPE"}, 3, {}, 16, 7.33f, 1, 1, 2, kLoadModeEndForces, 0, 241.6f,
       {-13.2f, 7.5f}, {0, 0}, {0, 0}, {2.8f, 2.8f}, 0, 0},
      {{section::UPE, 0, "UPE"}, 6, {}, 14, 11.76f, 1, 1, 2, kLoadModeEndForces, 0, 923.6f,
       {8.4f, 0}, {0, 0}, {0, 0}, {-0.7f, -0.7f}, 0, 0}};
  for (const test::MemberSpec& member : members) {
    SCOPED_TRACE(member.describe());
    std::string rows[2];
    double ratio[2] = {0, 0};
    int i = 0;
    for (const test::MemberSpec& s : {member, member.endsSwapped()}) {
      auto m = test::startedModel();
      s.applyTo(*m);
      recalculate(*m);
      ASSERT_EQ(m->calcErrorText, "");
      ASSERT_NE(m->bucklingRow1Text[1], "");
      rows[i] = m->bucklingRow1Text[2] + " | " + m->bucklingRow2Text[2];
      ratio[i++] = m->bucklingIRMax;
    }
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_DOUBLE_EQ(ratio[0], ratio[1]);
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
