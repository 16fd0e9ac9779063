// One description per family, read by both of its checks: the
// cross-section checks class every point by the family's classifiers and
// the member check classes the member's combination by the same ones
// (memberClassRules of the same design set). On a member whose N, My and
// Mz are the same at every point (end forces, equal end moments, no
// shear) both class the section under the same forces, so the member's
// My,Rk / gamma M1 and Mz,Rk / gamma M1 in (6.61) are those of the class
// the points took (EN 1993-1-1 5.5.2(2), 5.5.2(6), Table 6.7: Wpl fy in
// classes 1 and 2, Wel fy in class 3). gamma M0 = gamma M1 = 1.
//
// Where the class under N + My + Mz is not the less favourable of N + My
// and N + Mz, a classifier of both moments missing from either check would
// show here as Mel beside Mpl:
// - IPE 500, S235 (the ECCS beam-column of rolled/biaxial_class_test.cpp):
//   N 500 kN, My 200, Mz 12.5 kNm: the web under N + My has alpha =
//   0.74483, 396 / (13 alpha - 1) = 45.62 >= d / tw = 41.765: class 1
//   (uniformly compressed, as under N + Mz alone, class 3: 38 < 41.765 <
//   42). Mpl,y,Rd = 2 194 118 x 235 = 515.6, Mpl,z,Rd = 335 879 x 235 =
//   78.9 kNm (class 3: Mel,y 453.1, Mel,z 50.3).
// - CFRHS 200 x 100 x 4, S355 (hollow/hollow_biaxial_class_test.cpp): N
//   100 kN, My 30 kNm; with Mz 0.1 kNm class 1 (N + Mz alone leaves the
//   webs uniformly compressed, class 4): Mpl,y 52.5, Mpl,z 32.6 kNm; with
//   Mz 4 kNm class 3: Mel,y 42.6, Mel,z 29.2 kNm.
// - PFC 430 x 100 x 64, S355 (rolled/channel_sense_test.cpp), N 300 kN,
//   My 0.1 kNm, Mz 25 kNm: the back compressed (Mz > 0) class 3, Wel,z fy
//   = 97 900.2 x 355 = 34.8 kNm; the tips compressed (Mz < 0) class 1,
//   Wpl,z fy = 175 927 x 355 = 62.5 kNm (My 0.1 alone would make both
//   class 1).
// The single-symmetric I and the tube are checked for agreement alone:
// the My,Rk of the single-symmetric I is that of the compression case of
// its moment (momentResistanceISingleSym), the tube has one class for
// every action (sectionClassN) in both checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/load_consistency.h"
#include "base/number_format.h"
#include "core/sections/hollow/hollow_fixture.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "sections/hollow/hollow_design.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/shared/section_point_class.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS355 = 5;
constexpr int16_t kRowIPE500 = 15;
constexpr int16_t kPFC = 1;

// The same N, My and Mz at every point: end forces, equal end moments.
void uniformForces(Model& m, float L, float N, float My, float Mz) {
  m.E = 210000;
  m.L = L;
  m.supportCase = support::PinnedPinned;
  m.bucklingLengthFactorY = m.bucklingLengthFactorZ = 1;
  m.useVipping = 0;
  m.IRLimit = 1.0f;
  m.conservativeControl = 0;
  m.elasticDesign = 0;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = N;
  m.MyEndforce[1] = m.MyEndforce[2] = My;
  m.MzEndforce[1] = m.MzEndforce[2] = Mz;
  m.VzEndforce[1] = m.VzEndforce[2] = 0;
  m.VyEndforce[1] = m.VyEndforce[2] = 0;
}

void ipe500(Model& m, float Mz) {
  m.sectionType = section::IPE;
  m.rowIPE = kRowIPE500;
  m.steelGrade = kS235;
  m.interactionMethod = 1;
  uniformForces(m, 3.75f, 500, 200, Mz);
}

void cfrhs(Model& m, float Mz) {
  test::putCFRHS200x100x4(m, 86);
  m.rowCFRHS = 86;
  m.rhsOrientation = 1;
  m.sectionType = section::CFRHS;
  m.steelGrade = test::kGradeS355;
  m.bucklingCurveChoiceY = m.bucklingCurveChoiceZ = 0;
  m.interactionMethod = 2;
  uniformForces(m, 3, 100, 30, Mz);
}

void pfc430(Model& m, float Mz) {
  m.sectionType = section::PFC;
  m.britishChannelProfileType = kPFC;
  m.rowPFC = m.rowCH = 0;
  m.steelGrade = kS355;
  m.interactionMethod = 2;
  uniformForces(m, 3, 300, 0.1f, Mz);
}

void singleSym(Model& m, float My) {
  clearAllLoads(m);
  m.steelGrade = kS355;
  test::setISingleSym(m, 500, 300, 200, 10, 20, 15);
  m.interactionMethod = 1;
  uniformForces(m, 1.05f, 400, My, 20);
}

void tube(Model& m, float) {
  m.sectionType = section::Tube;
  m.dTube = 168.3f;
  m.tTube = 5;
  m.steelGrade = kS355;
  m.interactionMethod = 2;
  uniformForces(m, 3, 300, 20, 10);
}

// My,Rk / gamma M1 and Mz,Rk / gamma M1 of Table 6.7 for class cls.
double tableMy(const Model& m, double cls) {
  return cls <= 2 ? m.MplyRd : cls == 3 ? m.MelyRd : m.MeffyRd;
}
double tableMz(const Model& m, double cls) {
  return cls <= 2 ? m.MplzRd : cls == 3 ? m.MelzRd : double(m.MeffzRd);
}

const SectionDesignSet& singleSymSet(const Model&) { return designSetISingleSym(); }

// The classes the checks of a point with N, My and Mz take (the point's
// checks read the family's description, PointClasses): at point i, the
// moments signed where the description keeps their sign; a family without
// classifiers classes every point by its class in compression.
MomentClasses pointClassesWithAxialForce(Model& m, const SectionDesignSet& family, int i) {
  SectionDesignSet set = family;
  if (!set.classifyNMy) set.classifyNMy = classInCompression;
  if (!set.classifyNMz) set.classifyNMz = classInCompression;
  PointInputs p = pointActions(m, i);
  if (set.bendingClassY) p.MyEd = m.MyEdAtPoints[i];
  if (set.signedMz) p.MzEd = m.MzEdAtPoints[i];
  return PointClasses(m, set, p).withAxialForceBoth();
}

struct Case {
  const char* name;
  void (*member)(Model& m, float M);
  const SectionDesignSet& (*set)(const Model& m);
  float M;          // the moment the case varies (kNm)
  int16_t cls;      // by hand; 0 where the test asks agreement alone
  const char* MyRk; // by hand, as the row shows it; nullptr: agreement alone
  const char* MzRk;
};

TEST(FamilyDescription, SectionAndMemberTakeTheSameClass) {
  const Case cases[] = {
      {"IPE 500", ipe500, designSetI, 12.5f, 1, "*515.6)", "/78.9"},
      {"CFRHS Mz 0.1", cfrhs, designSetHollow, 0.1f, 1, "*52.5)", "/32.6"},
      {"CFRHS Mz 4", cfrhs, designSetHollow, 4, 3, "*42.6)", "/29.2"},
      {"PFC back", pfc430, designSetI, 25, 3, nullptr, "/34.8"},
      {"PFC tips", pfc430, designSetI, -25, 1, nullptr, "/62.5"},
      {"single-symmetric I, top compressed", singleSym, singleSymSet, 150, 0, nullptr, nullptr},
      {"single-symmetric I, bottom compressed", singleSym, singleSymSet, -150, 0, nullptr,
       nullptr},
      {"tube", tube, designSetHollow, 0, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = test::designModel();
    c.member(*m, c.M);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    // The points' one class under N + My + Mz (the last point's: all are
    // alike).
    const MomentClasses point = pointClassesWithAxialForce(*m, c.set(*m), m->lastCalcPoint);
    const double cls = point.y;
    EXPECT_EQ(point.z, cls);
    if (c.cls != 0) {
      EXPECT_EQ(cls, c.cls);
    }
    // The member's resistances in (6.61) are those of the same class.
    const std::string& row = m->bucklingRow1Text[2];
    double MyRk = tableMy(*m, cls), MzRk = tableMz(*m, cls);
    if (m->sectionType == section::ISingleSym)
      MyRk = momentResistanceISingleSym(*m, cls, c.M);
    if (m->sectionType == section::Tube) {
      EXPECT_EQ(cls, m->sectionClassN);  // one class for every action
    }
    EXPECT_NE(row.find("*" + fmt(*m, MyRk, "0.0") + ")"), std::string::npos) << row;
    EXPECT_NE(row.find("/" + fmt(*m, MzRk, "0.0")), std::string::npos) << row;
    if (c.MyRk) {
      EXPECT_NE(row.find(c.MyRk), std::string::npos) << row;
    }
    if (c.MzRk) {
      EXPECT_NE(row.find(c.MzRk), std::string::npos) << row;
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
