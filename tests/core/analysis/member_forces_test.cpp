#include "analysis/member_forces.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include "analysis/load_routing.h"
#include "core/analysis/beam_model.h"
#include "model/errors.h"
#include "run/member_checks.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::beamModel;

TEST(SelfWeightTest, IsGTimesOneHundredthInZAsPermanentLoad) {
  // g = 42.4 kg/m -> 0.424 kN/m (factor 0.01, not 9.81e-3); on a simple
  // 5 m span M(L/2) = 0.424 x 25 / 8 = 1.325 kNm.
  auto m = beamModel(support::PinnedPinned, 5);
  m->g = 42.4f;
  m->includeSelfweight = 1;
  m->loadQDirection[0] = kDirectionY;
  m->loadQCategory[0] = kCategoryQ1;
  const Loads input = *m;
  calcMemberForces(*m, runMemberChecks);
  const Loads& t = m->analysisLoads;
  EXPECT_FLOAT_EQ(t.loadQValue[0], 0.424f);
  EXPECT_EQ(t.loadQDirection[0], kDirectionZ);
  EXPECT_EQ(t.loadQCategory[0], kCategoryG);
  EXPECT_EQ(t.loadQChecked[0], kTrue);
  EXPECT_NEAR(m->uniformLoadMy[0][25], 1.325, 1e-5);
  // The user's table is input: the analysis writes its own copy only.
  EXPECT_TRUE(static_cast<const Loads&>(*m) == input);

  m->includeSelfweight = 0;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(t.loadQValue[0], 0);
  EXPECT_EQ(t.loadQChecked[0], kFalse);
  EXPECT_EQ(m->uniformLoadMy[0][25], 0);
  EXPECT_TRUE(static_cast<const Loads&>(*m) == input);
}

// --- calculation points ----------------------------------------------------

TEST(CalcPointsTest, ElevenEvenPointsWithoutConcentratedLoads) {
  auto m = beamModel(support::PinnedPinned, 5);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 10);
  for (int k = 0; k <= 10; ++k) EXPECT_FLOAT_EQ(m->calcPointX[k], k / 10.0f);
}

TEST(CalcPointsTest, APairAroundEveryLoadInsideTheSpan) {
  // Loads at 2.0 (twice), at 0 and at L = 5: only the two inside add pairs,
  // 2 x 0.999 / 5 = 0.3996 and 2 x 1.001 / 5 = 0.4004, in row order.
  auto m = beamModel(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 10, 2);
  test::setPM(*m, 2, 0, 10, 5);
  test::setPM(*m, 3, 1, 0, 2);  // a row of value 0 inside the span adds too
  test::setPM(*m, 4, 0, 10, 0);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 14);
  EXPECT_FLOAT_EQ(m->calcPointX[11], 0.3996f);
  EXPECT_FLOAT_EQ(m->calcPointX[12], 0.4004f);
  EXPECT_FLOAT_EQ(m->calcPointX[13], 0.3996f);
  EXPECT_FLOAT_EQ(m->calcPointX[14], 0.4004f);
}

TEST(CalcPointsTest, PointAfterALoadNearTheEndStaysOnTheMember) {
  // 4.999 x 1.001 / 5 = 1.0008 would lie beyond the end: it is put on it.
  auto m = beamModel(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 10, 4.999f);
  calcMemberForces(*m, runMemberChecks);
  ASSERT_EQ(m->lastCalcPoint, 12);
  EXPECT_FLOAT_EQ(m->calcPointX[11], static_cast<float>(4.999f * 0.999 / 5));
  EXPECT_FLOAT_EQ(m->calcPointX[12], 1.0f);
  // The point at the end takes the shear right of the load, R - P.
  const double R = 10 * (5 - 4.999f) / 5;
  EXPECT_NEAR(m->pointLoadVzAtPoints[1][12], R - 10, 1e-5);
}

TEST(CalcPointsTest, CharacteristicPoints) {
  struct Case {
    int16_t count;
    int16_t last;
  };
  for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{0, 2}, Case{4, 2}}) {
    auto m = beamModel(support::PinnedPinned, 5);
    m->calcPointMode = 1;
    m->charPointCount = c.count;
    m->charPointX = {0, 2.5f, 1, 4};
    calcMemberForces(*m, runMemberChecks);
    EXPECT_EQ(m->lastCalcPoint, c.last) << "count " << c.count;
    EXPECT_FLOAT_EQ(m->calcPointX[0], 0.5f);
    if (c.last == 2) {
      EXPECT_FLOAT_EQ(m->calcPointX[2], 0.8f);
    }
  }
  // A typed point beyond a member shortened afterwards lies on its end.
  auto m = beamModel(support::PinnedPinned, 2);
  m->calcPointMode = 1;
  m->charPointCount = 1;
  m->charPointX = {0, 3, 0, 0};
  calcMemberForces(*m, runMemberChecks);
  EXPECT_FLOAT_EQ(m->calcPointX[0], 1.0f);
}

// --- loads a section family cannot carry -----------------------------------

TEST(FamilyLoadsTest, HSQSectionLeavesOutLoadsInYButKeepsTheUsersTables) {
  auto m = beamModel(support::PinnedPinned, 5);
  m->loadNValue[1] = 100;
  test::setUniform(*m, 1, 5, kDirectionY);
  test::setPM(*m, 2, 1, 7, 2, kDirectionY);  // Mz couple
  test::setTrapezoid(*m, 1, 3, 4, 1, 3, 0.0f);
  m->sectionType = section::HSQSym;
  calcMemberForces(*m, runMemberChecks);

  // The analysis takes nothing in y and no axial load ...
  EXPECT_EQ(m->analysisLoads.loadNValue[1], 0);
  EXPECT_EQ(m->analysisLoads.loadQValue[1], 0);
  EXPECT_EQ(m->analysisLoads.loadQDirection[1], kDirectionZ);
  EXPECT_EQ(m->analysisLoads.loadPMValue[2], 0);
  EXPECT_EQ(m->analysisLoads.loadPMX[2], 0);
  EXPECT_EQ(m->analysisLoads.loadQt1[1], 0);
  EXPECT_EQ(m->analysisLoads.loadQtX1[1], 1);  // positions stay
  for (int j = 0; j <= 50; ++j) {
    EXPECT_EQ(m->uniformLoadMz[1][j], 0);
    EXPECT_EQ(m->uniformLoadMy[1][j], 0);
    EXPECT_EQ(m->pointMomentMz[2][j], 0);
    EXPECT_EQ(m->trapezoidalLoadMz[1][j], 0);
  }
  EXPECT_EQ(m->lastCalcPoint, 10);  // the left-out couple adds no points

  // ... but the user's rows are as typed ...
  EXPECT_EQ(m->loadNValue[1], 100);
  EXPECT_EQ(m->loadQValue[1], 5);
  EXPECT_EQ(m->loadQDirection[1], kDirectionY);
  EXPECT_EQ(m->loadPMValue[2], 7);
  EXPECT_EQ(m->loadPMX[2], 2);
  EXPECT_EQ(m->loadPMDirection[2], kDirectionY);
  EXPECT_EQ(m->loadQt1[1], 3);
  EXPECT_EQ(m->loadQtDirection[1], 0.0f);

  // ... and act again when the member returns to an HEA section:
  // 5 kN/m in y, M(L/2) = 5 x 25 / 8 = 15.625 kNm about z.
  m->sectionType = section::HEA;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(m->analysisLoads.loadNValue[1], 100);
  EXPECT_NEAR(m->uniformLoadMz[1][25], 15.625, 1e-4);
  EXPECT_NE(m->pointMomentMz[2][10], 0);
  EXPECT_EQ(m->lastCalcPoint, 12);
}

TEST(FamilyLoadsTest, WhatEachFamilyKeeps) {
  struct Case {
    int16_t type;
    bool axial, inY, inZ;
  };
  const Case cases[] = {
      {section::HEA, true, true, true},     {section::HSQSym, false, false, true},
      {section::HSQNonSym, false, false, true}, {section::BoxNonSym, false, false, true},
      {section::Flatbar, true, false, true},    {section::Tee, true, false, false},
      {section::PlateFlatbar, false, false, true}, {section::PlateTee, false, false, true},
      {section::Tube, true, true, true},
  };
  for (const Case& c : cases) {
    auto m = beamModel(support::PinnedPinned, 5);
    m->sectionType = c.type;
    m->loadNValue[2] = 50;
    test::setUniform(*m, 3, 4, kDirectionY);
    test::setUniform(*m, 4, 6, kDirectionZ);
    test::setPM(*m, 5, 0, 9, 2, kDirectionZ);
    calcMemberForces(*m, runMemberChecks);
    const Loads& w = m->analysisLoads;
    EXPECT_EQ(w.loadNValue[2], c.axial ? 50 : 0) << "type " << c.type;
    EXPECT_EQ(w.loadQValue[3], c.inY ? 4 : 0) << "type " << c.type;
    EXPECT_EQ(w.loadQValue[4], c.inZ ? 6 : 0) << "type " << c.type;
    EXPECT_EQ(w.loadPMValue[5], c.inZ ? 9 : 0) << "type " << c.type;
    EXPECT_EQ(m->loadNValue[2], 50) << "type " << c.type;
    EXPECT_EQ(m->loadQValue[3], 4) << "type " << c.type;
  }
}

TEST(FamilyLoadsTest, EndForcesKeptInEndForceMode) {
  struct Case {
    int16_t type;
    bool yPlane, zPlane;
  };
  for (Case c : {Case{section::HEA, true, true}, Case{section::HSQSym, false, true},
                 Case{section::Flatbar, false, true}, Case{section::Tee, false, false},
                 Case{section::PlateL, true, true}}) {
    auto m = beamModel(support::PinnedPinned, 5);
    m->loadMode = kLoadModeEndForces;
    m->sectionType = c.type;
    m->NEndforce = 80;
    m->MyEndforce = {0, 10, -20};
    m->VzEndforce = {0, 6, 6};
    m->MzEndforce = {0, 3, 4};
    m->VyEndforce = {0, -1, -1};
    calcMemberForces(*m, runMemberChecks);
    const EndForces& f = m->analysisEndForces;
    EXPECT_EQ(f.MzEndforce[1], c.yPlane ? 3 : 0) << "type " << c.type;
    EXPECT_EQ(f.VyEndforce[2], c.yPlane ? -1 : 0) << "type " << c.type;
    EXPECT_EQ(f.MyEndforce[2], c.zPlane ? -20 : 0) << "type " << c.type;
    EXPECT_EQ(f.VzEndforce[1], c.zPlane ? 6 : 0) << "type " << c.type;
    EXPECT_EQ(m->NEd, 80) << "type " << c.type;
    EXPECT_EQ(m->MzEndforce[1], 3) << "type " << c.type;  // user's values kept
    EXPECT_EQ(m->MyEndforce[2], -20) << "type " << c.type;
  }
}

// --- rows the load check refuses, and loads off the member -----------------

TEST(RefusedLoadsTest, TrapezoidWithItsEndBeforeItsStartDoesNotAct) {
  // x1 = 4 > x2 = 1 would give strips of negative width: a load of reversed
  // sign. The row does not reach the analysis, and stays as typed.
  auto m = beamModel(support::PinnedPinned, 5);
  test::setTrapezoid(*m, 1, 10, 10, 4, 1);
  test::setTrapezoid(*m, 2, 5, -2, 0, 5);  // opposite signs
  test::setTrapezoid(*m, 3, 0, -2, 0, 5);  // a 0 at one end is accepted
  calcMemberForces(*m, runMemberChecks);
  for (int j = 0; j <= 50; ++j) {
    EXPECT_EQ(m->trapezoidalLoadMy[1][j], 0);
    EXPECT_EQ(m->trapezoidalLoadVz[1][j], 0);
    EXPECT_EQ(m->trapezoidalLoadMy[2][j], 0);
  }
  EXPECT_EQ(m->loadQtX1[1], 4);
  EXPECT_EQ(m->loadQt2[2], -2);
  // Row 3: resultant -5 kN, V(0) - V(L) = -5.
  EXPECT_NEAR(m->trapezoidalLoadVz[3][0] - m->trapezoidalLoadVz[3][50], -5, 1e-5);
}

TEST(RefusedLoadsTest, LoadsBeyondTheMemberEnd) {
  // After a shorter length: a point load at 6 m on a 5 m member is off the
  // member; a trapezoid from 3 to 8 m acts from 3 to 5 m (6 kN/m: 12 kN).
  auto m = beamModel(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 10, 6);
  test::setTrapezoid(*m, 1, 6, 6, 3, 8);
  calcMemberForces(*m, runMemberChecks);
  for (int j = 0; j <= 50; ++j) EXPECT_EQ(m->pointLoadVz[1][j], 0);
  EXPECT_NEAR(m->trapezoidalLoadVz[1][0] - m->trapezoidalLoadVz[1][50], 12, 1e-5);
  EXPECT_EQ(m->lastCalcPoint, 10);
  EXPECT_EQ(m->loadPMX[1], 6);
  EXPECT_EQ(m->loadQtX2[1], 8);
}

// --- routing ------------------------------------------------------------------

TEST(RoutingTest, RowInYFillsTheYPlaneOnly) {
  auto m = beamModel(support::PinnedPinned, 5);
  test::setUniform(*m, 1, 10, kDirectionY);
  m->IzDeflection = 2e7f;  // y deflections divide by Iz: half of 38.7525
  calcMemberForces(*m, runMemberChecks);
  EXPECT_NEAR(m->uniformLoadMz[1][25], 31.25, 1e-4);
  EXPECT_NEAR(m->uniformLoadVy[1][0], 25, 1e-5);
  EXPECT_NEAR(m->uniformLoadDy[1][25], 38.7525 / 2, 1e-3);
  EXPECT_NEAR(m->uniformLoadMzAtPoints[1][5], 31.25, 1e-4);
  for (int j = 0; j <= 50; ++j) {
    EXPECT_EQ(m->uniformLoadMy[1][j], 0);
    EXPECT_EQ(m->uniformLoadVz[1][j], 0);
    EXPECT_EQ(m->uniformLoadDz[1][j], 0);
    EXPECT_EQ(m->uniformLoadMyAtPoints[1][j], 0);
  }
  for (int k = 11; k <= 50; ++k) EXPECT_EQ(m->uniformLoadMzAtPoints[1][k], 0);

  // Turned to Z: nothing stays behind in y.
  m->loadQDirection[1] = kDirectionZ;
  calcMemberForces(*m, runMemberChecks);
  for (int j = 0; j <= 50; ++j) {
    EXPECT_EQ(m->uniformLoadMz[1][j], 0);
    EXPECT_EQ(m->uniformLoadDy[1][j], 0);
  }
  EXPECT_NEAR(m->uniformLoadMy[1][25], 31.25, 1e-4);
}

TEST(RoutingTest, ScaledDeflectionBecomesMillimetres) {
  // D = 5.0e19 with Iy = 1e7 mm4: w = 5e19 x 1e-12 / 1e7 = 5.0 mm.
  auto m = beamModel(support::PinnedPinned, 5);
  m->trapezoidalLoadDeflection[2][7] = 5.0e19f;
  m->analysisLoads.loadQtDirection[2] = 1.0f;
  assignTrapezoidalLoadPlane(*m, 2);
  EXPECT_FLOAT_EQ(m->trapezoidalLoadDz[2][7], 5.0f);
}

TEST(RoutingTest, ARowTurnedFromForceToCoupleKeepsItsOldForceValue) {
  auto m = beamModel(support::PinnedPinned, 5);
  test::setPM(*m, 1, 0, 20, 2);
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(m->loadPValue[1], 20);
  m->loadPMKind[1] = 1;
  calcMemberForces(*m, runMemberChecks);
  EXPECT_EQ(m->loadMValue[1], 20);
  EXPECT_EQ(m->loadPValue[1], 20);  // the combinations take the couple only
}

// A row whose load is set to 0 holds zeros after the next analysis, not the
// values of the load it had: every basic load, on the spring-held member
// (two component solutions) and on a cantilever.
TEST(RoutingTest, ALoadSetTo0LeavesNoneOfItsEarlierValues) {
  using Row = Arr<float, 50>;
  struct Case {
    const char* name;
    void (*set)(Model&, float value);
    std::vector<const Row*> (*rows)(const Model&);
  };
  const Case cases[] = {
      {"uniform", [](Model& m, float v) { test::setUniform(m, 2, v); },
       [](const Model& m) {
         return std::vector<const Row*>{&m.uniformLoadV[2], &m.uniformLoadM[2],
                                        &m.uniformLoadDeflection[2], &m.uniformLoadVAtPoints[2],
                                        &m.uniformLoadMAtPoints[2], &m.uniformLoadMy[2],
                                        &m.uniformLoadDz[2]};
       }},
      {"trapezoid", [](Model& m, float v) { test::setTrapezoid(m, 2, v, 2 * v, 1, 4); },
       [](const Model& m) {
         return std::vector<const Row*>{
             &m.trapezoidalLoadV[2], &m.trapezoidalLoadM[2], &m.trapezoidalLoadDeflection[2],
             &m.trapezoidalLoadVAtPoints[2], &m.trapezoidalLoadMAtPoints[2],
             &m.trapezoidalLoadMy[2], &m.trapezoidalLoadDz[2]};
       }},
      {"force", [](Model& m, float v) { test::setPM(m, 3, 0, v, 2); },
       [](const Model& m) {
         return std::vector<const Row*>{&m.pointLoadV[3], &m.pointLoadM[3],
                                        &m.pointLoadDeflection[3], &m.pointLoadVAtPoints[3],
                                        &m.pointLoadMAtPoints[3], &m.pointLoadMy[3],
                                        &m.pointLoadDz[3]};
       }},
      {"couple", [](Model& m, float v) { test::setPM(m, 3, 1, v, 2); },
       [](const Model& m) {
         return std::vector<const Row*>{&m.pointMomentV[3], &m.pointMomentM[3],
                                        &m.pointMomentDeflection[3], &m.pointMomentVAtPoints[3],
                                        &m.pointMomentMAtPoints[3], &m.pointMomentMy[3],
                                        &m.pointMomentDz[3]};
       }},
  };
  auto anyNonZero = [](const std::vector<const Row*>& rows) {
    for (const Row* r : rows)
      for (float v : *r)
        if (v != 0) return true;
    return false;
  };
  for (int16_t support : {support::SpringSpring, support::Cantilever}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " support case " + std::to_string(support));
      auto m = beamModel(support, 5, 40);
      c.set(*m, 10);
      calcMemberForces(*m, runMemberChecks);
      ASSERT_TRUE(anyNonZero(c.rows(*m)));
      c.set(*m, 0);
      calcMemberForces(*m, runMemberChecks);
      for (const Row* r : c.rows(*m))
        for (float v : *r) EXPECT_EQ(v, 0);
    }
  }
}

// The strip forces take the stations in ascending order: called on a member
// of negative length (which calcMemberForces refuses before), the basic
// loads stop with a failure instead of summing on the wrong sides.
// The loads that walk the stations from x = 0 on, each alone.
TEST(MemberForcesTest, TheBasicLoadsRefuseANegativeLength) {
  const std::pair<const char*, void (*)(Loads&)> loads[] = {
      {"trapezoid", [](Loads& w) {
         w.loadQt1[1] = 3;
         w.loadQt2[1] = 8;
         w.loadQtX1[1] = -4;
         w.loadQtX2[1] = -1;
         w.loadQtDirection[1] = 1;
       }},
      {"force", [](Loads& w) { w.loadPMKind[1] = 0, w.loadPMValue[1] = 10, w.loadPMX[1] = -2; }},
      {"couple", [](Loads& w) { w.loadPMKind[1] = 1, w.loadPMValue[1] = 10, w.loadPMX[1] = -2; }},
  };
  for (const auto& [what, load] : loads) {
    auto m = beamModel(support::PinnedPinned, -5);
    load(m->analysisLoads);
    EXPECT_THROW(calcBasicLoads(*m), CalcFailure) << what;
  }
}

// --- members the formulas cannot take ------------------------------------------

TEST(MemberForcesTest, RefusesAMemberItCannotAnalyse) {
  struct Case {
    const char* what;
    void (*spoil)(Model&);
  };
  const Case cases[] = {
      {"L = 0", [](Model& m) { m.L = 0; }},
      {"E = 0", [](Model& m) { m.E = 0; }},
      {"support case 6", [](Model& m) { m.supportCase = 6; }},
      {"spring 150 %", [](Model& m) { m.supportCase = 3, m.springRestraint = 150; }},
      {"Iy = 0", [](Model& m) { m.Iy = 0; }},
      {"NaN load", [](Model& m) { m.loadQValue[2] = std::numeric_limits<float>::quiet_NaN(); }},
  };
  for (const Case& c : cases) {
    auto m = beamModel(support::PinnedPinned, 5);
    test::setUniform(*m, 1, 10);
    c.spoil(*m);
    EXPECT_THROW(calcMemberForces(*m, runMemberChecks), CalcFailure) << c.what;
    EXPECT_EQ(m->loadQValue[1], 10) << c.what;
  }
}

// The recalculation treats a raised divide-by-zero, invalid or overflow flag
// as a failure: the formulas must raise none for loads anywhere on the
// member, on its ends included, and for the empty rows of a new project.
TEST(MemberForcesTest, RaisesNoFloatingPointFaultForLoadsAnywhere) {
  for (int16_t c = 0; c <= 5; ++c) {
    for (float a : {0.0f, 1.3f, 2.5f, 5.0f}) {
      auto m = beamModel(c, 5, 40);
      test::setUniform(*m, 1, 10);
      test::setPM(*m, 1, 0, 10, a);
      test::setPM(*m, 2, 1, 10, a);
      test::setTrapezoid(*m, 1, 3, 8, a, 5);
      test::setTrapezoid(*m, 2, 3, 8, 0, a);
      std::feclearexcept(FE_ALL_EXCEPT);
      calcMemberForces(*m, runMemberChecks);
      EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW))
          << "case " << c << " a " << a;
    }
  }
}

TEST(MemberForcesTest, GoverningDesignMoments) {
  auto m = std::make_unique<Model>();
  m->MyMax = 30, m->MyMin = -30, m->MzMax = 5, m->MzMin = -8;
  setMemberDesignMoments(*m);
  EXPECT_EQ(m->MyEdMember, -30);  // equal magnitudes: the minimum
  EXPECT_EQ(m->MyEdLT, -30.0f);
  EXPECT_EQ(m->MzEdMember, 8.0f);
  m->MyMax = 31, m->MzMax = 9;
  setMemberDesignMoments(*m);
  EXPECT_EQ(m->MyEdMember, 31);
  EXPECT_EQ(m->MzEdMember, 9.0f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
