// The families' resistance routines of the section check take a point's
// class and shears as the values passed (PointInputs): they take the model
// const and leave its results as they were, and the shears they reduce for
// are those passed.
#include <gtest/gtest.h>

#include <memory>

#include "core/sections/hollow/hollow_fixture.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

std::unique_ptr<Model> hea300InS355() {
  auto m = test::designModel();
  test::putHEA300(*m, 10);
  m->rowHEA = 10;
  m->sectionType = section::HEA;
  m->steelGrade = test::kS355;
  test::calcRolledSection(*m);
  return m;
}

std::unique_ptr<Model> unp200InS355() {
  auto m = test::designModel();
  test::putUNP200(*m, 6);
  m->rowUNP = 6;
  m->sectionType = section::UNP;
  m->steelGrade = test::kS355;
  test::calcRolledSection(*m);
  return m;
}

std::unique_ptr<Model> singleSym() { return test::mainSection(); }
std::unique_ptr<Model> shs100x5() { return test::shs100x5InS355(); }

struct Family {
  const char* name;
  std::unique_ptr<Model> (*make)();
  double (*MVy)(const Model&, const PointInputs&);
  double (*MVz)(const Model&, const PointInputs&);
  double (*MNy)(const Model&, const PointInputs&, double);
  double (*MNz)(const Model&, const PointInputs&, double);
};

const Family kFamilies[] = {
    {"I", hea300InS355, MVyRdI, MVzRdI, MNyRdI, MNzRdI},
    {"channel", unp200InS355, MVyRdI, MVzRdI, MNyRdChannel, MNzRdChannel},
    {"hollow", shs100x5, MVyRdHollow, MVzRdHollow, MNyRdHollow, MNzRdHollow},
    {"single-symmetric I", singleSym, MVyRdISingleSym, MVzRdISingleSym, MNyRdISingleSym,
     MNzRdISingleSym},
};

TEST(PointInputs, ResistancesFollowTheValuesPassedAndLeaveTheModelAlone) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    auto m = f.make();
    m->NEd = 0.3 * m->NtRd;
    // The elastic resistances (class 3, which no bound of the section's
    // class clips) with both shears high (0.8 VRd: rho = (2 x 0.8 - 1)^2 =
    // 0.36, EN 1993-1-1 6.2.8(3)), passed as values.
    const PointInputs p{3, 0.8 * m->VzRd, 0.8 * m->VyRd, m->VzRd, m->VyRd, 10, 2};
    const RunResults before = results(*m);
    const double MVy = f.MVy(*m, p), MVz = f.MVz(*m, p);
    f.MNy(*m, p, MVy);
    f.MNz(*m, p, MVz);
    EXPECT_TRUE(results(*m) == before);

    // The shear passed reduces the resistances; against a shear resistance
    // passed twice as large (as Vpl,Rd in place of a buckling resistance)
    // the same shear is low, 0.4 VRd, and reduces nothing (6.2.8(2)).
    PointInputs noShear = p;
    noShear.VzEd = noShear.VyEd = 0;
    PointInputs larger = p;
    larger.VzRd *= 2;
    larger.VyRd *= 2;
    EXPECT_LT(MVy, f.MVy(*m, noShear));
    EXPECT_LT(MVz, f.MVz(*m, noShear));
    EXPECT_EQ(f.MVy(*m, larger), f.MVy(*m, noShear));
    EXPECT_EQ(f.MVz(*m, larger), f.MVz(*m, noShear));
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
