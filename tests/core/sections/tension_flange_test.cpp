// Tension with bending (EN 1993-1-1 Table 5.2): the class 1 and 2 limits
// rest on the plastic stress distribution, in which the compression flange
// stays compressed (the plastic neutral axis lies in it or below it, its
// mid-plane on the compressed side) whatever the elastic stress at its
// inner face or at the end of the web's flat part.
// A flange beyond its class 2 limit is class 3, and the section takes the
// linear sum of 6.2.1(7), 6.2.9.2. Through the whole recalculation, end
// forces, gamma M0 = 1, lateral-torsional buckling off. The rule is shared
// (classBeyondPlastic): rolled and welded I sections, hollow sections and
// boxes.
#include <gtest/gtest.h>

#include <memory>

#include "core/sections/rolled/rolled_fixture.h"
#include "run/calc_section.h"
#include "run/recalculate.h"
#include "sections/hollow/hollow_design.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS355 = 5, kS460 = 12;
constexpr int16_t kRowHEA300 = 10;

// A member of 1 m under NEd (negative: tension) with My at both ends.
void tensionWithBending(Model& m, float N, float My) {
  m.E = 210000;
  m.L = 1;
  m.supportCase = support::PinnedPinned;
  m.bucklingLengthFactorY = m.bucklingLengthFactorZ = 1;
  m.useVipping = 0;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = N;
  m.MyEndforce[1] = m.MyEndforce[2] = My;
  m.VzEndforce[1] = m.VzEndforce[2] = 0;
  recalculate(m);
  EXPECT_EQ(m.calcErrorText, "");
}

struct TensionCase {
  const char* name;
  void (*section)(Model&);
  float N, My;
  const char* numbers;
  double IR;
};

std::ostream& operator<<(std::ostream& os, const TensionCase& c) { return os << c.name; }

class TensionFlange : public ::testing::TestWithParam<TensionCase> {};

// HEA 300, S460 (fy 460 for tf 14, epsilon 0.714751; from the dimensions A
// = 11 252.78 mm2, Iy = 182.635e6 mm4, Wel,y = 1 259 552 mm3): flange c / tf
// = 118.75 / 14 = 8.482 > 10 epsilon = 7.148, class 3 (<= 14 epsilon =
// 10.007); web d / tw = 208 / 8.5 with the tension 2640 kN above d tw fy =
// 813.3 kN: the web yields, class 1. At the elastic stresses the flange's
// inner face (131 mm) is in tension: 2640e3 / 11 252.78 = 234.61 against
// 310e6 x 131 / 182.635e6 = 222.36 MPa; the plastic distribution compresses
// it all the same. Class 3:
//   2640 / 5176.28 + 310 / 579.394 = 0.510019 + 0.535042 = 1.045061
// (class 1 gave MN,y,Rd = Mpl,y,Rd (1 - n) / (1 - 0.5 a) = 325.1 kNm: 0.95)
void hea300(Model& m) {
  m.sectionType = section::HEA;
  m.rowHEA = kRowHEA300;
  m.steelGrade = kS460;
}

// Welded I 600 x 250 x 10 x 12, S355 (epsilon 0.813616): weld allowance
// max(tw / 2, 4) = 5 mm, c = (250 - 10 - 2 x 5) / 2 = 115, c / tf = 9.583
// > 10 epsilon = 8.136, class 3; d = 576 - 10 = 566, the tension 2337.9 kN
// above d tw fy = 2009.3 kN: web class 1. A = 2 x 250 x 12 + 576 x 10 =
// 11 760 mm2, Npl = 4174.8 kN; Iy = 250 x 600^3 / 12 - 240 x 576^3 / 12 =
// 677.940e6 mm4, Wel,y = 2 259 802 mm3, Mel,y = 802.230 kNm:
//   2337.9 / 4174.8 + 444.6 / 802.230 = 0.560002 + 0.554205 = 1.114207
void weldedI(Model& m) {
  m.sectionType = section::IDoubleSym;
  m.hIDoubleSym = 600, m.bIDoubleSym = 250, m.twIDoubleSym = 10, m.tfIDoubleSym = 12;
  m.steelGrade = kS355;
}

// Welded box 400 x 350, webs and flanges 10, no overhang, S355: flanges c
// = 350 - 2 x 10 = 330, c / tf = 33 > 38 epsilon = 30.92 (class 3 as in
// bending alone, <= 42 epsilon = 34.17); webs d = 400 - 2 (5 + 10) = 370,
// the tension 3000 kN above 2 d tw fy = 2627 kN: class 1. A = 2 x 350 x 10
// + 2 x 380 x 10 = 14 600 mm2, Npl = 5183.0 kN; Iy = 2 (350 x 10^3 / 12 +
// 3500 x 195^2) + 2 x 10 x 380^3 / 12 = 357.687e6 mm4, Wel,y = 1 788 433
// mm3, Mel,y = 634.894 kNm. At the end of the webs' flat part (185 mm) the
// elastic stress is tension (205.48 against 300e6 x 185 / 357.687e6 =
// 155.16 MPa), which made the flange class 1:
//   3000 / 5183.0 + 300 / 634.894 = 0.578815 + 0.472520 = 1.051335
// (class 1 gave the plastic form, 300 / 356.5 = 0.84)
void box(Model& m) {
  m.sectionType = section::Box;
  m.hBox = 400, m.bBox = 350, m.aBox = 0, m.twBox = 10, m.tfBox = 10;
  m.steelGrade = kS355;
}

TEST_P(TensionFlange, SectionTakesTheLinearSum) {
  const TensionCase& c = GetParam();
  auto m = test::designModel();
  c.section(*m);
  tensionWithBending(*m, c.N, c.My);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow2Text[2], c.numbers);
  EXPECT_NEAR(m->sectionRow2IR, c.IR, 2e-5);
  EXPECT_EQ(m->sectionRow2Color, kColorRed);
  EXPECT_NEAR(m->sectionIRMax, c.IR, 2e-5);
}

// The rows print |NEd|: at the fibre the tension stretches the stresses
// of the two terms add, as the ratio adds them.
INSTANTIATE_TEST_SUITE_P(
    Families, TensionFlange,
    ::testing::Values(TensionCase{"RolledHEA300", hea300, -2640, 310,
                                  "2640.0/5176.3+310.0/579.4 = ", 1.045061},
                      TensionCase{"WeldedI", weldedI, -2337.9f, 444.6f,
                                  "2337.9/4174.8+444.6/802.2 = ", 1.114207},
                      TensionCase{"Box", box, -3000, 300, "3000.0/5183.0+300.0/634.9 = ",
                                  1.051335}),
    [](const auto& info) { return std::string(info.param.name); });

// A tension that yields the whole section leaves nothing compressed: HEA
// 300 S460 at 5200 kN of tension (above Npl = 5176.3 kN) with 10 kNm is
// class 1. Short of that the compression flange is a compression part
// while the plastic distribution compresses its mid-plane: the compressed
// side holds (A - |N| / fy) / 2, and the flange's mid-plane lies on it
// while that is at least b tf / 2, |N| <= (11 252.78 - 300 x 14) x 460 =
// 3244.28 kN. At 3240 kN the flange (c / tf 8.482 > 10 epsilon) is class 3
// (its elastic mid-plane in tension: 287.93 - 10e6 x 138 / 182.635e6 > 0);
// at 3250 kN and at 5000 kN (the axis 13.4 mm into the 14 mm flange, 191.6
// mm2 compressed) the flange pulls and cannot buckle: class 1 (the program
// took it as class 3 up to 5176 kN).
TEST(TensionFlange, TensionYieldingTheWholeSectionIsClass1) {
  auto m = test::designModel();
  hea300(*m);
  calcSection(*m);
  ASSERT_NEAR(m->A, 11252.78, 0.01);
  EXPECT_EQ(classifyINMy(*m, -5200, 10), 1);
  EXPECT_EQ(classifyINMy(*m, -5000, 10), 1);
  EXPECT_EQ(partClassesINMy(*m, -5000, 10).flange, 1);
  EXPECT_EQ(classifyINMy(*m, -3250, 10), 1);
  EXPECT_EQ(classifyINMy(*m, -3240, 10), 3);
  EXPECT_EQ(partClassesINMy(*m, -3240, 10).flange, 3);
}

// The same rule for the hollow sections and boxes, under either moment:
// the wall the moment compresses is a compression part while the tension
// leaves its mid-plane on the compressed side of the plastic axis. The box
// 400 x 350 x 10 x 10 of the cases above (S355): about y the compressed
// flange (350 x 10) keeps its mid-plane compressed while (A - |N| / fy) /
// 2 >= 350 x 10 / 2, |N| <= (14 600 - 3500) x 355 = 3940.5 kN: at 3900 kN
// with 50 kNm it is class 3 (c / tf 33 > 38 epsilon; its elastic
// mid-plane in tension: 267.12 - 50e6 x 195 / 357.687e6 > 0), at 4000 kN
// class 1 (the program: class 3 up to Npl = 5183 kN). About z the
// compressed web (10 x 380 between the flanges, which span the whole 350
// mm) has its mid-plane 170 mm out: beyond it lie 380 x 5 + 2 x 10 x 5 =
// 2000 mm2, so it stays compressed while (14 600 - |N| / fy) / 2 >= 2000,
// |N| <= 10 600 x 355 = 3763 kN. Its d / tw = 370 / 10 = 37 > 42 epsilon
// = 34.17 (class 4 in compression), but its elastic mid-plane is in
// tension (3700 kN: 253.42 MPa, against 20e6 x 170 / Iz = 11.68 MPa with
// Iz = 2 x 10 x 350^3 / 12 + 2 x 380 x 10 x 170^2 = 2.910983e8 mm4): class
// 3 at 3700 kN, class 1 at 3800 kN (the program: class 3 up to Npl).
TEST(TensionFlange, AWallWhoseMidPlaneTheTensionPassesIsClass1) {
  auto m = test::designModel();
  box(*m);
  calcSection(*m);
  ASSERT_NEAR(m->A, 14600, 0.5);
  EXPECT_EQ(classifyHollowNMy(*m, -3900, 50), 3);
  EXPECT_EQ(partClassesHollowNMy(*m, -3900, 50).flange, 3);
  EXPECT_EQ(classifyHollowNMy(*m, -4000, 50), 1);
  EXPECT_EQ(partClassesHollowNMy(*m, -4000, 50).flange, 1);
  EXPECT_EQ(classifyHollowNMz(*m, -3700, 20), 3);
  EXPECT_EQ(classifyHollowNMz(*m, -3800, 20), 1);
}

// Beyond its class 2 limit a flange is class 3 where its mid-plane is in
// tension at the elastic stresses, class 3 or 4 by its class 3 limit where
// it is compressed. Box 400 x 400, webs and flanges 10, no overhang, S355:
// c / tf = 380 / 10 = 38 > 42 epsilon = 34.17; A = 15 600 mm2, Iy =
// 395.720e6 mm4. Under 3000 kN of tension (192.31 MPa) the flange's
// mid-plane (195 mm) takes 380e6 x 195 / 395.720e6 = 187.25 MPa of
// compression from My = 380 kNm (in tension: class 3), 197.11 MPa from 400
// kNm (in compression: class 4).
TEST(TensionFlange, ElasticCompressionDecidesBetween3And4) {
  auto m = test::designModel();
  m->sectionType = section::Box;
  m->hBox = 400, m->bBox = 400, m->aBox = 0, m->twBox = 10, m->tfBox = 10;
  m->steelGrade = kS355;
  calcSection(*m);
  ASSERT_NEAR(m->A, 15600, 0.5);
  EXPECT_EQ(classifyHollowNMy(*m, -3000, 380), 3);
  EXPECT_EQ(partClassesHollowNMy(*m, -3000, 380).flange, 3);
  EXPECT_EQ(classifyHollowNMy(*m, -3000, 400), 4);
  EXPECT_EQ(partClassesHollowNMy(*m, -3000, 400).flange, 4);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
