// The values a check sets aside while it forms a resistance come back.
#include "sections/shared/set_aside.h"

#include <gtest/gtest.h>

#include "core/sections/rolled/rolled_fixture.h"
#include "model/model.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {
namespace {

// Vpl,Rd takes the place of the shear resistance while the walls buckle,
// and the resistance comes back; nothing changes for walls that do not.
TEST(PlasticShearResistance, PutsTheResistanceBack) {
  auto m = test::designModel();
  m->VzRd = 800;
  WebShearBending w;
  w.buckles = true;
  w.VplRd = 1000;
  {
    const PlasticShearResistance plastic(*m, &Model::VzRd, w);
    EXPECT_EQ(m->VzRd, 1000);
  }
  EXPECT_EQ(m->VzRd, 800);
  w.buckles = false;
  {
    const PlasticShearResistance stocky(*m, &Model::VzRd, w);
    EXPECT_EQ(m->VzRd, 800);
  }
}

// The shear set aside comes back.
TEST(ShearSetAside, PutsTheShearBack) {
  auto m = test::designModel();
  m->VzEd = 12.5;
  {
    const ShearSetAside aside(*m, &Model::VzEd, true);
    EXPECT_EQ(m->VzEd, 0);
  }
  EXPECT_EQ(m->VzEd, 12.5);
  {
    const ShearSetAside kept(*m, &Model::VzEd, false);
    EXPECT_EQ(m->VzEd, 12.5);
  }
}

}  // namespace
}  // namespace membrix
