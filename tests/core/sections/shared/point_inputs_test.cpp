// The families' resistance routines of the section check take a point's
// class and shears as the values passed (PointInputs): they write nothing
// into the model and read none of its shears, and the routines that set
// the model's fields give the same values from the model's own inputs.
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
// MV,y,Rd of the single-symmetric I set from the model's own inputs, as
// the routine of the case of My,Ed's sign gives it.
void calcMVyRdISingleSymModel(Model& m) {
  m.MVyRd = calcMVyRdISingleSym(m, m.sectionClassCurrent, static_cast<float>(m.MyEd));
}
std::unique_ptr<Model> shs100x5() { return test::shs100x5InS355(); }

struct Family {
  const char* name;
  std::unique_ptr<Model> (*make)();
  double (*MVy)(const Model&, const PointInputs&);
  double (*MVz)(const Model&, const PointInputs&);
  double (*MNy)(const Model&, const PointInputs&, double);
  double (*MNz)(const Model&, const PointInputs&, double);
  void (*calcMVy)(Model&);
  void (*calcMVz)(Model&);
  void (*calcMNy)(Model&);
  void (*calcMNz)(Model&);
};

const Family kFamilies[] = {
    {"I", hea300InS355, MVyRdI, MVzRdI, MNyRdI, MNzRdI, calcMVyRdI, calcMVzRdI, calcMNyRdI,
     calcMNzRdI},
    {"channel", unp200InS355, MVyRdI, MVzRdI, MNyRdChannel, MNzRdChannel, calcMVyRdI,
     calcMVzRdI, calcMNyRdChannel, calcMNzRdChannel},
    {"hollow", shs100x5, MVyRdHollow, MVzRdHollow, MNyRdHollow, MNzRdHollow, calcMVyRdHollow,
     calcMVzRdHollow, calcMNyRdHollow, calcMNzRdHollow},
    {"single-symmetric I", singleSym, MVyRdISingleSym, MVzRdISingleSym, MNyRdISingleSym,
     MNzRdISingleSym, calcMVyRdISingleSymModel, calcMVzRdISingleSym, calcMNyRdISingleSym,
     calcMNzRdISingleSym},
};

TEST(PointInputs, ResistancesFollowTheValuesPassedAndLeaveTheModelAlone) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    auto m = f.make();
    m->NEd = 0.3 * m->NtRd;
    m->MyEd = 10;
    m->MzEd = 2;
    // The elastic resistances (class 3, which no bound of the section's
    // class clips) with both shears high (0.8 VRd: rho = (2 x 0.8 - 1)^2 =
    // 0.36, EN 1993-1-1 6.2.8(3)), passed as values; the model's own class
    // and shears are other.
    const PointInputs p{3, 0.8 * m->VzRd, 0.8 * m->VyRd, m->VzRd, m->VyRd, m->MyEd, m->MzEd};
    m->VzEd = m->VyEd = 0;
    m->sectionClassCurrent = 1;
    m->MVyRd = m->MVzRd = m->MNyRd = -1;
    m->MNzRd = -1;
    const double MVy = f.MVy(*m, p), MVz = f.MVz(*m, p);
    const double MNy = f.MNy(*m, p, MVy), MNz = f.MNz(*m, p, MVz);
    EXPECT_EQ(m->MVyRd, -1);
    EXPECT_EQ(m->MVzRd, -1);
    EXPECT_EQ(m->MNyRd, -1);
    EXPECT_EQ(m->MNzRd, -1);
    EXPECT_EQ(m->sectionClassCurrent, 1);
    EXPECT_EQ(m->VzEd, 0);
    EXPECT_EQ(m->VyEd, 0);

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

    // The routines that set the model give the same from the same inputs
    // in the model.
    m->sectionClassCurrent = p.cls;
    m->VzEd = p.VzEd;
    m->VyEd = p.VyEd;
    f.calcMVy(*m);
    f.calcMVz(*m);
    f.calcMNy(*m);
    f.calcMNz(*m);
    EXPECT_EQ(m->MVyRd, MVy);
    EXPECT_EQ(m->MVzRd, MVz);
    EXPECT_EQ(m->MNyRd, MNy);
    EXPECT_EQ(double(m->MNzRd), MNz);
  }
}

}  // namespace
}  // namespace membrix
