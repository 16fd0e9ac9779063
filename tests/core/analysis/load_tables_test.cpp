/*
 * Checks the helpers that empty, read, caption, convert and judge load rows, and the step that
 * prepares the tables for the analysis. Each test builds its own Model, so nothing carries over
 * between them. The emptying calls change a typed row in place, whereas prepareAnalysisLoads
 * writes its result to analysisLoads and leaves the typed rows as they are. The remaining helpers
 * are tested by what they return for given rows, codes or positions.
 */
#include "analysis/load_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The rows first get values that differ from the empty state, so that a field left out by the
// emptying call shows up. Direction must become 1, because 0 means Y, and the check mark must
// survive since it is a choice of the user, not part of the load.
TEST(LoadTablesTest, EmptyRowsAreZeroInZAsPermanentForceKeepingTheCheckMark) {
  auto m = std::make_unique<Model>();
  // A reference into the model, not a copy.
  Loads& t = *m;
  t.loadNValue[2] = 5, t.loadNCategory[2] = 2, t.loadNChecked[2] = kTrue;
  t.loadQValue[3] = 5, t.loadQCategory[3] = 1, t.loadQDirection[3] = 0;
  t.loadQt1[1] = 1, t.loadQt2[1] = 2, t.loadQtX1[1] = 3, t.loadQtX2[1] = 4;
  t.loadQtCategory[1] = 2, t.loadQtDirection[1] = 0, t.loadQtChecked[1] = kTrue;
  t.loadPMKind[8] = 1, t.loadPMValue[8] = 3, t.loadPMX[8] = 2;
  t.loadPMCategory[8] = 1, t.loadPMDirection[8] = 0, t.loadPMChecked[8] = kTrue;
  emptyAxialRow(t, 2);
  emptyUniformRow(t, 3);
  emptyTrapezoidalRow(t, 1);
  emptyPointRow(t, 8);
  EXPECT_EQ(t.loadNValue[2], 0);
  EXPECT_EQ(t.loadNCategory[2], 0);
  EXPECT_EQ(t.loadNChecked[2], kTrue);
  EXPECT_EQ(t.loadQValue[3], 0);
  EXPECT_EQ(t.loadQCategory[3], kCategoryG);
  EXPECT_EQ(t.loadQDirection[3], kDirectionZ);
  for (float v : {t.loadQt1[1], t.loadQt2[1], t.loadQtX1[1], t.loadQtX2[1]}) EXPECT_EQ(v, 0);
  EXPECT_EQ(t.loadQtCategory[1], 0.0f);
  EXPECT_EQ(t.loadQtDirection[1], 1.0f);
  EXPECT_EQ(t.loadQtChecked[1], kTrue);
  EXPECT_EQ(t.loadPMKind[8], 0);
  EXPECT_EQ(t.loadPMValue[8], 0);
  EXPECT_EQ(t.loadPMX[8], 0);
  EXPECT_EQ(t.loadPMCategory[8], kCategoryG);
  EXPECT_EQ(t.loadPMDirection[8], kDirectionZ);
  EXPECT_EQ(t.loadPMChecked[8], kTrue);
  // A row number beyond the table ends in a CalcFailure instead of a write outside it.
  EXPECT_THROW(emptyPointRow(t, 10), CalcFailure);
}

// The families loaded in z only (here the HSQ section) take no uniform row
// in y, the self-weight row 0 included: switched off it keeps the direction
// it had, and routed in y it would need a second moment about z that these
// families do not set.
TEST(LoadTablesTest, FamiliesInZOnlyTakeEveryUniformRowInZ) {
  auto m = std::make_unique<Model>();
  m->sectionType = section::HSQSym;
  m->L = 5;
  m->loadQDirection[0] = kDirectionY;
  // The 7 in y is dropped, not turned: its analysis row reads 0 in Z, while the 4 already in z
  // passes unchanged.
  m->loadQValue[2] = 7, m->loadQDirection[2] = kDirectionY;
  m->loadQValue[3] = 4, m->loadQDirection[3] = kDirectionZ;
  prepareAnalysisLoads(*m);
  // Covers rows 1 and 4 too, which were not typed, and reports the row number on failure.
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(m->analysisLoads.loadQDirection[i], kDirectionZ) << i;
  EXPECT_EQ(m->analysisLoads.loadQValue[2], 0);
  EXPECT_EQ(m->analysisLoads.loadQValue[3], 4);
  // The member's own rows are left as typed.
  EXPECT_EQ(m->loadQDirection[0], kDirectionY);
  EXPECT_EQ(m->loadQValue[2], 7);
}

// What the input puts on the member without an analysis: the rows that act
// (under "Basic loads" only the ticked ones) and the end forces, as far as
// the family carries them; an axial load of either sign, a compressive one
// apart; the self weight not counted.
TEST(LoadTablesTest, TypedLoadsReadTheActingRowsAndEndForces) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*input)(Model&);
    // Listed in the order axial, compression, inY, inZ.
    TypedLoads loads;
  };
  // A positive axial load is compression: -40 alone sets axial but not compression, and NEndforce
  // = 12 sets both.
  const Case cases[] = {
      {"Nothing", [](Model&) {}, {false, false, false, false}},
      {"TensionRow", [](Model& m) { m.loadNValue[2] = -40; }, {true, false, false, false}},
      {"CompressionAndTension",
       [](Model& m) {
         // Rows are judged singly, not by their sum: -40 + 10 = -30 would be tension, yet the 10
         // in row 3 must still report compression.
         m.loadNValue[1] = -40;
         m.loadNValue[3] = 10;
       },
       {true, true, false, false}},
      {"UniformInY", [](Model& m) { m.loadQValue[4] = 2, m.loadQDirection[4] = kDirectionY; },
       {false, false, true, false}},
      {"TrapezoidInZ", [](Model& m) { m.loadQt2[1] = 3, m.loadQtDirection[1] = 1.0f; },
       {false, false, false, true}},
      {"MomentMzAndPointLoadInZ",
       [](Model& m) {
         // A couple with direction Y is Mz and counts for the y plane, the force of -7 for the z
         // plane; the sign does not matter for either.
         m.loadPMKind[1] = 1, m.loadPMValue[1] = 5, m.loadPMDirection[1] = kDirectionY;
         m.loadPMValue[8] = -7, m.loadPMDirection[8] = kDirectionZ;
       },
       {false, false, true, true}},
      {"SelfWeightOnly", [](Model& m) { m.includeSelfweight = 1; }, {false, false, false, false}},
      {"BasicLoadsTakeTheTickedRowsOnly",
       [](Model& m) {
         m.combinationRule = rule::BasicLoads;
         m.loadNValue[1] = 50;  // not ticked
         m.loadQValue[1] = 2, m.loadQDirection[1] = kDirectionZ, m.loadQChecked[1] = kTrue;
       },
       {false, false, false, true}},
      {"HSQTakesNoAxialLoadNorLoadInY",
       [](Model& m) {
         // Both loads are typed but belong to kinds this family does not carry, so nothing is
         // reported.
         m.sectionType = section::HSQSym;
         m.loadNValue[1] = 50;
         m.loadQValue[1] = 2, m.loadQDirection[1] = kDirectionY;
       },
       {false, false, false, false}},
      {"TeeTakesNoLateralLoad",
       [](Model& m) {
         m.sectionType = section::Tee;
         m.loadQValue[1] = 2, m.loadQDirection[1] = kDirectionZ;
       },
       {false, false, false, false}},
      {"EndForces",
       [](Model& m) {
         // NEndforce gives the axial and compression flags, and a shear at end 2 alone is enough
         // for the z plane.
         m.loadMode = kLoadModeEndForces;
         m.loadNValue[1] = 50;  // the tables do not count in this mode
         m.NEndforce = 12;
         m.VzEndforce[2] = -1;
       },
       {true, true, false, true}},
      {"EndForcesInTension", [](Model& m) {
         m.loadMode = kLoadModeEndForces;
         m.NEndforce = -12;
         // A moment about z belongs to the y plane, as with the couples in the tables.
         m.MzEndforce[1] = 4;
       },
       {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = std::make_unique<Model>();
    // Section and load mode come before the input of the case, which may replace them.
    m->sectionType = section::HEA;
    m->loadMode = kLoadModeMemberLoads;
    // Empties the typed rows, the self-weight row 0 included, so that a flag can come only from
    // the input of the case.
    for (int i = 1; i <= 3; ++i) emptyAxialRow(*m, i);
    for (int i = 0; i <= 4; ++i) emptyUniformRow(*m, i);
    for (int i = 1; i <= 3; ++i) emptyTrapezoidalRow(*m, i);
    for (int i = 1; i <= 8; ++i) emptyPointRow(*m, i);
    c.input(*m);
    const TypedLoads l = typedLoads(*m);
    EXPECT_EQ(l.axial, c.loads.axial);
    EXPECT_EQ(l.compression, c.loads.compression);
    EXPECT_EQ(l.inY, c.loads.inY);
    EXPECT_EQ(l.inZ, c.loads.inZ);
  }
}

// Codes outside the defined ones still get a caption, but the fallback differs: direction 3 reads
// Z for a force, while direction 2 reads Mz for a couple, where only 1 gives My.
TEST(LoadTablesTest, CaptionsOfTheCodes) {
  EXPECT_EQ(categoryCaption(0), "G");
  EXPECT_EQ(categoryCaption(1), "Q1");
  EXPECT_EQ(categoryCaption(2), "Q2");
  EXPECT_EQ(categoryCaption(7), "Q2");  // anything else shows Q2
  EXPECT_EQ(directionCaption(0), "Y");
  EXPECT_EQ(directionCaption(1), "Z");
  EXPECT_EQ(directionCaption(3), "Z");
  EXPECT_EQ(momentDirectionCaption(1), "My");
  EXPECT_EQ(momentDirectionCaption(0), "Mz");
  EXPECT_EQ(momentDirectionCaption(2), "Mz");
  EXPECT_EQ(pointKindCaption(0), "P");
  EXPECT_EQ(pointKindCaption(1), "M");
  EXPECT_EQ(coordinateModeCaption(0), "Absolute (m)");
  EXPECT_EQ(coordinateModeCaption(1), "Relative (x/L)");
}

// The second argument is the coordinate mode, 1 for relative. 0.4 on 5 m is stored as 0.4 x 5 = 2
// m; once L is 4 m the same place shows as 2 / 4 = 0.5. The load keeps its distance in metres, not
// its ratio.
TEST(LoadTablesTest, RelativePositionsAreStoredInMetres) {
  EXPECT_FLOAT_EQ(storedPosition(0.4f, 1, 5), 2.0f);
  EXPECT_FLOAT_EQ(storedPosition(2.0f, 0, 5), 2.0f);
  EXPECT_FLOAT_EQ(shownPosition(2.0f, 1, 4), 0.5f);  // after L changed to 4
  EXPECT_FLOAT_EQ(shownPosition(2.0f, 0, 4), 2.0f);
}

TEST(LoadTablesTest, TrapezoidalRowsTheLoadCheckRefuses) {
  struct Case {
    float q1, q2, x1, x2;
    TrapezoidalFault fault;
  };
  // The last row breaks both rules, 5 against -5 and 3 > 1, and so fixes which fault is returned.
  const Case cases[] = {
      {5, 10, 1, 3, TrapezoidalFault::None},
      {5, -2, 1, 3, TrapezoidalFault::OppositeSigns},
      {-5, 2, 1, 3, TrapezoidalFault::OppositeSigns},
      {0, -2, 1, 3, TrapezoidalFault::None},  // a 0 never fails the sign test
      {5, 5, 3, 1, TrapezoidalFault::StartBeyondEnd},
      {5, 5, 2, 2, TrapezoidalFault::None},   // equal positions pass
      {5, -5, 3, 1, TrapezoidalFault::OppositeSigns},  // signs first
  };
  for (const Case& c : cases) {
    auto m = std::make_unique<Model>();
    m->loadQt1[2] = c.q1, m->loadQt2[2] = c.q2, m->loadQtX1[2] = c.x1, m->loadQtX2[2] = c.x2;
    // The cases have no names, so the typed values are printed to identify a failing one.
    EXPECT_EQ(trapezoidalFault(*m, 2), c.fault)
        << c.q1 << " " << c.q2 << " " << c.x1 << " " << c.x2;
  }
  // Compares the characters, not the pointers, including the blanks at both ends.
  EXPECT_STREQ(kTrapezoidalSignsText, " Trapezoidal load: One positive and one negative value ");
  EXPECT_STREQ(kTrapezoidalOrderText, " x1 < x2 ");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
