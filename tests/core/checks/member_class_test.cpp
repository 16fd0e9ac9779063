// How a row says that it takes a resistance of another class than the
// capacity block beside it: by the kind of resistance each class gives
// (EN 1993-1-1 6.2.5(2), Table 6.7), never by the class number alone.
#include "checks/member_class.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(ResistanceKindTest, PlasticElasticOrEffectiveByClass) {
  auto m = std::make_unique<Model>();
  EXPECT_EQ(resistanceKind(*m, 1), ResistanceKind::plastic);
  EXPECT_EQ(resistanceKind(*m, 2), ResistanceKind::plastic);
  EXPECT_EQ(resistanceKind(*m, 3), ResistanceKind::elastic);
  EXPECT_EQ(resistanceKind(*m, 4), ResistanceKind::effective);
  // Elastic design: classes 1 and 2 take Wel as class 3 does.
  m->elasticDesign = 1;
  EXPECT_EQ(resistanceKind(*m, 1), ResistanceKind::elastic);
  EXPECT_EQ(resistanceKind(*m, 4), ResistanceKind::effective);
}

// The clause of (6.61) and (6.62) names the member's class where its
// My,Rk or Mz,Rk is another kind than the block's: a member of class 3
// under N + My beside a block of class 1 about y ("Ch 6.3.3; class 3"),
// and not for a term the row does not hold, nor between classes 1 and 2
// (both Wpl fy), nor where the block is of the same kind.
TEST(ClauseNamingMemberClassTest, NamesTheClassWhereTheResistanceIsAnotherKind) {
  auto m = std::make_unique<Model>();
  struct Case {
    double memberY, memberZ, blockY, blockZ;
    bool My, Mz;
    const char* clause;
  };
  for (const Case& c : {Case{3, 1, 1, 1, true, false, " (Ch 6.3.3; class 3)"},
                        Case{3, 1, 1, 1, false, true, " (Ch 6.3.3)"},
                        Case{2, 2, 1, 1, true, true, " (Ch 6.3.3)"},
                        Case{3, 3, 3, 3, true, true, " (Ch 6.3.3)"},
                        Case{2, 2, 1, 4, true, true, " (Ch 6.3.3; class 2)"},
                        Case{4, 4, 2, 4, true, true, " (Ch 6.3.3; class 4)"}}) {
    MemberClassValues v;
    v.classMy = c.memberY;
    v.classMz = c.memberZ;
    EXPECT_EQ(clauseNamingMemberClass(*m, v, {c.blockY, c.blockZ}, false, c.My, c.Mz,
                                      " (Ch 6.3.3)"),
              c.clause)
        << c.memberY << "/" << c.memberZ << " beside " << c.blockY << "/" << c.blockZ;
  }
  EXPECT_EQ(clauseNamingClass("L; Ch 6.2.9)", 3), "L; Ch 6.2.9; class 3)");
}

// A row so named whose terms take resistances of different kinds names
// each term's class: Nb,Rd of Aeff fy (class 4 in compression) beside the
// moments of a combination of class 3, or My,Rk of class 4 (a shift
// moment) beside Mz,Rk of class 3. N,Rk is A fy in classes 1 to 3 alike
// (Table 6.7): N of class 3 beside moments of class 1 or 3 needs no name,
// beside a moment of class 4 (Weff) it does.
TEST(ClauseNamingMemberClassTest, NamesEachTermWhereTheirKindsDiffer) {
  auto m = std::make_unique<Model>();
  struct Case {
    double classN, memberY, memberZ, blockY, blockZ;
    bool N, My, Mz;
    const char* clause;
  };
  for (const Case& c :
       {Case{4, 3, 3, 1, 4, true, true, true, " (Ch 6.3.3; N class 4, M class 3)"},
        Case{4, 3, 1, 1, 1, true, true, false, " (Ch 6.3.3; N class 4, My class 3)"},
        Case{4, 3, 3, 1, 4, false, true, true, " (Ch 6.3.3; class 3)"},
        Case{3, 3, 3, 1, 4, true, true, true, " (Ch 6.3.3; class 3)"},
        Case{2, 1, 1, 3, 1, true, true, false, " (Ch 6.3.3; class 1)"},
        Case{3, 4, 1, 3, 1, true, true, false, " (Ch 6.3.3; N class 3, My class 4)"},
        Case{4, 4, 4, 3, 3, true, true, true, " (Ch 6.3.3; class 4)"},
        Case{1, 4, 3, 1, 1, false, true, true, " (Ch 6.3.3; My class 4, Mz class 3)"},
        Case{4, 4, 3, 1, 1, true, true, true, " (Ch 6.3.3; My class 4, Mz class 3)"},
        Case{4, 3, 3, 3, 3, true, true, true, " (Ch 6.3.3)"}}) {
    m->sectionClassN = c.classN;
    MemberClassValues v;
    v.classMy = c.memberY;
    v.classMz = c.memberZ;
    EXPECT_EQ(clauseNamingMemberClass(*m, v, {c.blockY, c.blockZ}, c.N, c.My, c.Mz,
                                      " (Ch 6.3.3)"),
              c.clause)
        << "N " << c.classN << ", " << c.memberY << "/" << c.memberZ << " beside " << c.blockY
        << "/" << c.blockZ;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
