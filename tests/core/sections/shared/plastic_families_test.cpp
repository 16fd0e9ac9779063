// Every family's plastic resistances from the one plastic module
// (sections/shared/plastic_section.h): MV,Rd at rho = 0 is Mpl,Rd, MN,Rd
// as N vanishes meets MV,Rd under the same shear, and the closed forms of
// EN 1993-1-1 (6.36) to (6.39), which the rolled I, the hollow sections
// and the welded box keep, lie within their own approximation of the
// module's exact distribution. gamma M0 = gamma M1 = 1 throughout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "core/sections/hollow/hollow_fixture.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/section_rows.h"
#include "model/model.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/hollow/hollow_design.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/plastic_section.h"
#include "sections/welded/i_single_sym.h"
#include "support/point_inputs.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0;
constexpr int16_t kS355 = 5;
constexpr int16_t kRowUPE80 = 0;
constexpr int16_t kRowUPE300 = 10;
constexpr int16_t kRowIPE300 = 10;

// A force far below any resistance (kN): "N -> 0".
constexpr double kTinyN = 1e-4;

// UPE 80, S235, Mz +1.0 kNm at x = 0 and -1.0 at x = L with Vy = 0.95
// Vpl,y,Rd: Ay = 2 x 50 x 7 = 700 mm2, Vpl,y,Rd = 700 x 235 / sqrt 3 =
// 94.974 kN, Vy = 90.225 kN, L = 2 / 90.225 m; rho = (2 x 0.95 - 1)^2 =
// 0.81. The flanges, the shear area of Vy, at 0.19 fy. By hand (the
// channel h 80, b 50, tw 4, tf 7 with its two root fillets r 10 of (1 -
// pi/4) 100 = 21.46 mm2, A = 1006.92 mm2, integrated across y from the
// back):
//   no shear: the axis 14.04 mm from the back, Wpl,z = 13 945 mm3 (the
//   table's 13 945.3), Mpl,z,Rd = 3.27715 kNm;
//   flanges at 0.19 fy: the axis 3.204 mm from the back (within the
//   web), Wpl,z = 3415.9 mm3, 0.24495 of the whole:
//   MV,z,Rd = 3.27715 x 0.24495 = 0.80273 kNm, IR = 1 / 0.80273 = 1.2457.
// The plates without the fillets lost only 10 298 mm3 (MV,z,Rd 0.857 kNm,
// IR 1.167) while MN,z,Rd at N = 0.01 kN, from the channel with its
// fillets, gave 0.803 (1.246): the ratio jumped as N left 0. (The arc as
// 16 chords gives 0.80290.)
// With N = 0.01 kN the axial force acts on the member axis, the gross
// centroid: the web 264 mm2 at y = 2, the fillets 42.92 at 4 + 2.234 =
// 6.234 and the flanges 700 at 25 give (528 + 267.6 + 17 500) / 1006.92 =
// 18.170 mm from the back. The plastic axis of Mz lies where the
// strengths balance, (264 + 42.92 + 133) / 2 = 219.96 mm2 from the back
// over the web's 66 + 2 x 7 x 0.19 = 68.66 mm2 per mm: 3.204 mm, 14.966
// mm from the member axis. N moves the axis at once, and MN,z,Rd of the
// sense that compresses the tips falls below MV,z,Rd by N times that
// lever, 0.01 x 14.966 / 1000 = 1.4966e-4 kNm (the other sense gains it,
// held to MV,z,Rd): the reduced form would rise by 1.4966e-4 / 0.80273^2
// = 2.323e-4, more than the linear sum of 6.2.1(7) adds, 0.01 / NV,Rd
// (6.2.10(3): NV,Rd = (1006.92 - 0.81 x 700) x 0.235 = 103.381 kN) =
// 9.673e-5, so the row is the sum, which meets MV,z,Rd as N vanishes:
//   IR = 1 / 0.80273 + 9.673e-5.
// (Where this departs from the earlier reading: N acted where NV,Rd acts,
// the centroid of the strengths 9.367 mm from the back, which left the
// reduced form 9.564e-5 above.)
TEST(PlasticFamilies, ChannelAboutZMeetsAtNoAxialForce) {
  double IR[2] = {};
  for (int i = 0; i < 2; ++i) {
    auto m = test::designModel();
    m->sectionType = section::UPE;
    m->rowUPE = kRowUPE80;
    m->steelGrade = kS235;
    m->E = 210000;
    m->supportCase = support::PinnedPinned;
    m->useVipping = 0;
    m->interactionMethod = 2;
    m->loadMode = kLoadModeEndForces;
    const float Vy = 0.95f * 700 * 235 / std::sqrt(3.0f) / 1000;
    m->L = 2 / Vy;
    m->NEndforce = i == 0 ? 0.0f : 0.01f;
    m->MyEndforce[1] = m->MyEndforce[2] = 0;
    m->VzEndforce[1] = m->VzEndforce[2] = 0;
    m->MzEndforce[1] = 1, m->MzEndforce[2] = -1;
    m->VyEndforce[1] = m->VyEndforce[2] = Vy;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_NEAR(m->MplzRd, 3.27715, 1e-4);
    // The row of Mz: MV,z,Rd without axial force, MN,V,z,Rd with it.
    const std::pair<const ResultRow*, double> rows[] = {{&m->sectionRow1Text, m->sectionRow1IR},
                                                        {&m->sectionRow2Text, m->sectionRow2IR},
                                                        {&m->sectionRow3Text, m->sectionRow3IR}};
    for (const auto& [text, ir] : rows)
      if ((*text)[1] == (i == 0 ? "IR = Mz,Ed/MV,z,Rd = " : "IR = NEd/NRd+Mz,Ed/MV,z,Rd = "))
        IR[i] = ir;
  }
  EXPECT_NEAR(IR[0], 1 / 0.80273, 1e-3);
  EXPECT_GT(IR[1], IR[0]);
  EXPECT_NEAR(IR[1] - IR[0], 9.673e-5, 2e-6);
}

// The channel's MV,Rd at rho = 0 is Mpl,Rd about both axes; with high
// shear MN,Rd as N vanishes meets MV,Rd about y (the web at (1 - rho) fy)
// and about z in both senses (the flanges). UPE 300, S235, class 1.
TEST(PlasticFamilies, ChannelMNMeetsMV) {
  auto m = test::designModel();
  m->sectionType = section::UPE;
  m->rowUPE = kRowUPE300;
  m->steelGrade = kS235;
  calcSection(*m);
  m->NEd = 0;
  const PointInputs unsheared = test::atPoint(*m, {.cls = 1, .MyEd = 100, .MzEd = 10});
  EXPECT_DOUBLE_EQ(MVyRdI(*m, unsheared), m->MplyRd);
  EXPECT_DOUBLE_EQ(MVzRdI(*m, unsheared), m->MplzRd);
  for (double share : {0.6, 0.8, 0.95}) {
    SCOPED_TRACE(share);
    PointInputs p = test::atPoint(
        *m, {.cls = 1, .VzEd = share * m->VzRd, .VyEd = share * m->VyRd, .MyEd = 100, .MzEd = 10});
    const double MVy = MVyRdI(*m, p);
    EXPECT_LT(MVy, m->MplyRd);
    EXPECT_LT(MVzRdI(*m, p), m->MplzRd);
    m->NEd = kTinyN;
    EXPECT_NEAR(MNyRdChannel(*m, p, MVy), MVy, 1e-6 * MVy);
    for (double Mz : {10.0, -10.0}) {
      p.MzEd = Mz;
      const double MVz = MVzRdI(*m, p);
      EXPECT_NEAR(MNzRdChannel(*m, p, MVz), MVz, 1e-5 * MVz) << Mz;
    }
    m->NEd = 0;
  }
}

// Welded single-symmetric I (type 22): h 600, top flange 200 x 20, bottom
// flange 300 x 25, web 12 x 555, S355, class 1. With Vz = 0.8 Vz,Rd (rho
// 0.36) the web counts 7.68 mm wide: A = 15 762.4, half 7881.2, the axis
// 25 + 381.2 / 7.68 = 74.635 up; 7500 x 62.135 + 7.68 x 49.635^2 / 2 +
// 7.68 x 505.365^2 / 2 + 4000 x 515.365 = 3 517 644 mm3, MV,y,Rd =
// 1248.764 kNm, for either sign of My (no axial force). MN,y,Rd as N
// vanishes is the same distribution. About z (the flanges the shear area
// of Vy, 0.8 Vy,Rd, rho 0.36): Wpl,z = 20 x 200^2 / 4 + 25 x 300^2 / 4 +
// 555 x 12^2 / 4 = 200 000 + 562 500 + 19 980 = 782 480 mm3, the flanges'
// share 0.36 x 762 500 = 274 500: MV,z,Rd = (782 480 - 274 500) x 355e-6
// = 180.3329 kNm.
TEST(PlasticFamilies, SingleSymmetricIMNMeetsMV) {
  auto m = test::designModel();
  m->sectionType = section::ISingleSym;
  m->hISingleSym = 600, m->b1ISingleSym = 200, m->b2ISingleSym = 300;
  m->twISingleSym = 12, m->tf1ISingleSym = 20, m->tf2ISingleSym = 25;
  m->steelGrade = kS355;
  calcSection(*m);
  ASSERT_EQ(m->sectionClass1, 1);
  for (float My : {-500.0f, 500.0f})
    EXPECT_FLOAT_EQ(MVyRdISingleSym(*m, test::atPoint(*m, {.cls = 1, .MyEd = My})), m->MplyRd)
        << My;
  EXPECT_DOUBLE_EQ(MVzRdISingleSym(*m, test::atPoint(*m, {.cls = 1, .MzEd = 50})), m->MplzRd);

  for (float My : {-500.0f, 500.0f}) {
    SCOPED_TRACE(My);
    const PointInputs p = test::atPoint(*m, {.cls = 1, .VzEd = 0.8 * m->VzRd, .MyEd = My});
    const double MVy = MVyRdISingleSym(*m, p);
    EXPECT_NEAR(MVy, 1248.764, 1e-3);
    m->NEd = kTinyN;
    EXPECT_NEAR(MNyRdISingleSym(*m, p, MVy), MVy, 1e-5 * MVy);
    m->NEd = 0;
  }
  const PointInputs p = test::atPoint(*m, {.cls = 1, .VyEd = 0.8 * m->VyRd, .MzEd = 50});
  const double MVz = MVzRdISingleSym(*m, p);
  EXPECT_NEAR(MVz, 180.3329, 1e-3);
  m->NEd = kTinyN;
  EXPECT_NEAR(MNzRdISingleSym(*m, p, MVz), MVz, 1e-5 * MVz);
}

// The closed forms against the module: the program's MN,Rd / Mpl,Rd by
// (6.36) to (6.39) beside the module's exact M(n) / M(0) of the same
// section, at n = NEd / Npl,Rd. EN's forms approximate the plastic
// interaction; integrated by hand in thin strips across the axis, they
// depart from it by at most (of Mpl,Rd):
// - IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15): about y 1.6 % at n =
//   0.1 (the waiver of 6.2.9.1(4) keeps Mpl), 2.3 % at 0.3; about z 3.4 %
//   at n = 0.6, 2.2 % at 0.8;
// - the walls of the welded box 400 x 200 x 16: 4.5 % at n = 0.2, 5.4 % at
//   0.5, 4.1 % at 0.8 about y (aw capped at 0.5), at most 2.4 % about z;
//   of the RHS 200 x 100 x 16 (its corners square): 4.4, 5.7 and 4.9 %
//   about y, 0.9, 5.3 and 3.9 % about z.
// The module's own Mpl of the IPE with its fillets meets the table's Wpl
// (628.4 and 125.2 cm3) to 0.1 %.
struct ClosedFormCase {
  const char* name;
  bool aboutY;
  double n;
  double tolerance;
};

TEST(PlasticFamilies, RolledIClosedFormsAgainstTheModule) {
  auto m = test::designModel();
  m->sectionType = section::IPE;
  m->rowIPE = kRowIPE300;
  m->steelGrade = kS235;
  calcSection(*m);
  const PointInputs p = test::atPoint(*m, {.cls = 1, .MyEd = 10, .MzEd = 10});
  const double MVy = MVyRdI(*m, p), MVz = MVzRdI(*m, p);
  // The I with its four root fillets about its centre.
  const double h = m->h, b = m->b, tw = m->tw, tf = m->tf, r = m->r;
  PlasticSection s = plasticSectionOfI({b, tf, (h - tf) / 2, b, tf, -(h - tf) / 2, tw,
                                        -(h / 2 - tf), h / 2 - tf});
  for (double dy : {-1.0, 1.0})
    for (double dz : {-1.0, 1.0})
      s.addFillet(dy * tw / 2, -dz * (h / 2 - tf), r, dy, dz);
  const double f = m->fy / 1e6;
  EXPECT_NEAR(s.aboutY(0, true).M * f / m->MplyRd, 1, 1e-3);
  EXPECT_NEAR(s.aboutZ(0, true).M * f / m->MplzRd, 1, 1e-3);
  for (const ClosedFormCase& c :
       {ClosedFormCase{"y", true, 0.1, 0.02}, ClosedFormCase{"y", true, 0.3, 0.03},
        ClosedFormCase{"y", true, 0.6, 0.01}, ClosedFormCase{"z", false, 0.3, 0.02},
        ClosedFormCase{"z", false, 0.6, 0.04}, ClosedFormCase{"z", false, 0.8, 0.03}}) {
    SCOPED_TRACE(testing::Message() << c.name << " n " << c.n);
    m->NEd = c.n * m->A * m->fy / 1000;
    const double N = c.n * s.area();
    double program, module;
    if (c.aboutY) {
      program = MNyRdI(*m, p, MVy) / m->MplyRd;
      module = s.aboutY(N, true).M / s.aboutY(0, true).M;
    } else {
      program = MNzRdI(*m, p, MVz) / m->MplzRd;
      module = s.aboutZ(N, true).M / s.aboutZ(0, true).M;
    }
    EXPECT_NEAR(program, module, c.tolerance);
    // (6.36) to (6.38) never take more than the section has by more than
    // their own approximation, nor leave a resistance where it has none.
    EXPECT_GT(program, 0);
  }
}

TEST(PlasticFamilies, HollowClosedFormsAgainstTheModule) {
  struct Section {
    const char* name;
    void (*set)(Model&);
  };
  const Section sections[] = {
      {"welded box 400 x 200 x 16",
       [](Model& m) {
         m.sectionType = section::Box;
         m.hBox = 400, m.bBox = 200, m.aBox = 0, m.twBox = 16, m.tfBox = 16;
       }},
      {"RHS 200 x 100 x 16",
       [](Model& m) {
         test::putRHS200x100x16(m, 95);
         m.rowRHS = 95;
         m.rhsOrientation = 1;
         m.sectionType = section::RHS;
       }},
  };
  for (const Section& sec : sections) {
    SCOPED_TRACE(sec.name);
    auto m = test::designModel();
    m->steelGrade = kS355;
    sec.set(*m);
    calcSection(*m);
    ASSERT_GT(m->A, 0);
    const PointInputs p = test::atPoint(*m, {.cls = 1, .MyEd = 10, .MzEd = 10});
    const double MVy = MVyRdHollow(*m, p), MVz = MVzRdHollow(*m, p);
    // Class 1 about both axes: the plastic resistances.
    ASSERT_EQ(m->sectionClassMy, 1);
    ASSERT_EQ(m->sectionClassMz, 1);
    EXPECT_DOUBLE_EQ(MVy, m->MplyRd);
    EXPECT_DOUBLE_EQ(MVz, m->MplzRd);
    // The walls as rectangles (square corners: only ratios compared).
    const double h = m->h, b = m->b, tw = m->tw, tf = m->tf;
    PlasticSection s;
    s.addRectangle(-b / 2, h / 2 - tf, b / 2, h / 2);
    s.addRectangle(-b / 2, -h / 2, b / 2, -h / 2 + tf);
    s.addRectangle(b / 2 - tw, -h / 2 + tf, b / 2, h / 2 - tf);
    s.addRectangle(-b / 2, -h / 2 + tf, -b / 2 + tw, h / 2 - tf);
    for (bool aboutY : {true, false}) {
      for (double n : {0.2, 0.5, 0.8}) {
        SCOPED_TRACE(testing::Message() << (aboutY ? "y" : "z") << " n " << n);
        m->NEd = n * m->A * m->fy / 1000;
        const double N = n * s.area();
        double program, module;
        if (aboutY) {
          program = MNyRdHollow(*m, p, MVy) / m->MplyRd;
          module = s.aboutY(N, true).M / s.aboutY(0, true).M;
        } else {
          program = MNzRdHollow(*m, p, MVz) / m->MplzRd;
          module = s.aboutZ(N, true).M / s.aboutZ(0, true).M;
        }
        EXPECT_NEAR(program, module, 0.07);
      }
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
