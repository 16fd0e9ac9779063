// A high shear reduces the yield strength of its shear area for every
// action that area carries (EN 1993-1-1 6.2.8(3), 6.2.10(3)): both moments
// and the axial force, not only the moment "paired" with the shear. One
// member per family group through the whole recalculation (end forces,
// pinned, lateral-torsional buckling off, gamma M0 = gamma M1 = 1, eta =
// 1.2), each with its value worked by hand; rho from the program's own
// Vpl,Rd (6.2.8(3)). The rows asserted are the cross-section rows; the
// buckling rows are not what these members test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "core/sections/plated/plated_fixture.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "sections/shared/high_shear.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS235 = 0, kS355 = 5;

struct MemberLine {
  const char* name;
  void (*section)(Model&);
  float L, N, My, Mz, Vy, Vz;  // the same at both ends
  int row;                     // the section row that holds the check
  const char* formula;
  const char* numbers;
  double IR;  // by hand
  double tolerance = 2e-5;
};

std::ostream& operator<<(std::ostream& os, const MemberLine& c) { return os << c.name; }

std::unique_ptr<Model> member(const MemberLine& c) {
  auto m = test::designModel();
  c.section(*m);
  m->E = 210000;
  m->L = c.L;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->useVipping = 0;
  m->IRLimit = 1.0f;
  m->conservativeControl = 0;
  m->loadMode = kLoadModeEndForces;
  m->NEndforce = c.N;
  for (int end = 1; end <= 2; ++end) {
    m->MyEndforce[end] = c.My, m->MzEndforce[end] = c.Mz;
    m->VyEndforce[end] = c.Vy, m->VzEndforce[end] = c.Vz;
  }
  recalculate(*m);
  return m;
}

class ShearAreaEveryAction : public ::testing::TestWithParam<MemberLine> {};

TEST_P(ShearAreaEveryAction, TheRowTakesTheReducedSection) {
  const MemberLine& c = GetParam();
  auto m = member(c);
  ASSERT_EQ(m->calcErrorText, "");
  const ResultRow& row = c.row == 1 ? m->sectionRow1Text : m->sectionRow2Text;
  EXPECT_EQ(row[1], c.formula);
  EXPECT_EQ(row[2], c.numbers);
  EXPECT_NEAR(c.row == 1 ? m->sectionRow1IR : m->sectionRow2IR, c.IR, c.tolerance);
  EXPECT_GE(m->sectionIRMax, c.IR - c.tolerance);
}

// SHS 300 x 10 in S355 (EN 10210-2, corners 15 / 10: A = 11 492.7 mm2,
// Wpl = 1 245 500 mm3, Mpl,Rd = 442.153 kNm), L 1, My 300, Vy = Vz = 1000:
// Av = A h / (b + h) = 5746.35 mm2 each way, Vpl,Rd = 1177.768 kN, 1000 /
// 1177.768 = 0.849064, rho = (2 x 0.849064 - 1)^2 = 0.487381 on both.
// The two shear areas are the whole section (6.2.6(3)(f)): it carries
// (1 - rho) fy everywhere, MV,y,Rd = 0.512619 x 442.153 = 226.656 kNm,
// 300 / 226.656 = 1.323594. (The webs' area alone, the program before:
// 0.849, the shear row.)
void shs300x10(Model& m) {
  m.sectionType = section::SHS;
  m.rowSHS = 88;
  m.steelGrade = kS355;
}

// Welded box 400 x 400 x 20 x 20 in S355, no overhang (A = 30 400 mm2,
// Wpl,y = 360^2 x 40 / 4 + 400 x 20 x 380 = 4 336 000 mm3), L 1, N 3000,
// My 700, Vy 2800: Vy's area, the flanges between the webs 2 x 360 x 20 =
// 14 400 mm2, Vpl,y,Rd = 2951.415 kN, rho = (2 x 2800 / 2951.415 - 1)^2 =
// 0.805318:
//   MV,y,Rd = (4 336 000 - 0.805318 x 360 x 20 x 380) x 355e-6 = 757.091
//   Npl,V,Rd = (30 400 - 11 596.58) x 0.355 = 6675.213 kN, n = 0.449424,
//   aw = 14 400 / 18 803.42 = 0.766, at most 0.5 (the webs keep fy)
//   (6.39): 757.091 x 0.550576 / 0.75 = 555.781 kNm
//   (the plastic distribution of the reduced plates leaves 598.64 kNm,
//   0.790711 of MV,y,Rd; the whole section's 0.897062, below (6.39)'s
//   0.946090: held to 757.091 x 0.790711 x 1.054655 = 631.36, above
//   (6.39))
//   700 / 555.781 = 1.259488. (The flanges' shear reducing Mz alone, the
//   program before: 0.949, the shear row.)
void box400(Model& m) {
  m.sectionType = section::Box;
  m.hBox = 400, m.bBox = 400, m.aBox = 0, m.twBox = 20, m.tfBox = 20;
  m.steelGrade = kS355;
}

// RHS 250 x 100 x 10 in S235 standing (EN 10210-2, corners 15 / 10: A =
// 6492.7 mm2, Wpl,z = 251 232 mm3), L 2, Mz 40, Vz 585: Av,z = A 250 / 350
// = 4637.64 mm2, Vpl,z,Rd = 629.223 kN, rho = (2 x 585 / 629.223 - 1)^2 =
// 0.738631. Vz's area is the webs 2 x 230 x 10 = 4600 mm2 and 37.64 mm2 of
// the corners' 292.7 (the rest is Vy's, A 100 / 350): about z the webs
// give 230 x 10 x 90 = 207 000 mm3, the corners what the walls leave,
// 251 232 - 2 x 10 x 80^2 / 4 - 207 000 = 12 232, of it 0.128606: 1573.1;
// MV,z,Rd = (251 232 - 0.738631 x 208 573.1) x 235e-6 = 22.8358 kNm,
// 40 / 22.8358 = 1.751638. (Vz reducing My alone, the program before:
// 0.93, the shear row.)
void rhs250x100x10(Model& m) {
  m.sectionType = section::RHS;
  m.rowRHS = 100;
  m.rhsOrientation = 1;
  m.steelGrade = kS235;
}

// HEB 300 in S235 (EN 10365: h 300, b 300, tw 11, tf 19, r 27; A =
// 14 907.78 mm2, Wpl,z = 870 142 mm3, Mpl,z,Rd = 204.483 kNm), L 2, N 1500,
// Mz 150, Vz 600: Av,z = 14 907.78 - 11 400 + (11 + 54) 19 = 4742.78 mm2,
// Vpl,z,Rd = 643.488 kN, 600 / 643.488 = 0.932419, rho = 0.747944.
//   Vz's area about z: the web 262 x 11^2 / 4 = 7925.5 mm3, the four
//   fillets 4 x 156.443 x (5.5 + 6.031) = 7215.9, the flange parts 65 wide
//   beside the web, the inner half of each flange, 19 x 65^2 / 4 =
//   20 068.8: 35 210.2 mm3; MV,z,Rd = 204.483 - 0.747944 x 35 210.2 x
//   235e-6 = 198.295 kNm
//   NV,Rd = (14 907.78 - 0.747944 x 4742.78) x 0.235 = 2669.70 kN, n =
//   0.561860; a = (3507.78 - 0.747944 x 3507.78) / 11 360.44 = 0.077828
//   (the web and its fillets, A - 2 b tf, lie in Av)
//   (6.38) with the reduced section: 198.295 (1 - ((0.561860 - 0.077828) /
//   0.922172)^2) = 198.295 x 0.724502 = 143.664 kNm
//   (6.38) describes an I of one strength (6.2.9.1(5)); EN's rule for the
//   section whose Av carries (1 - rho) fy is its plastic distribution
//   (6.2.9.1(2), 6.2.10(3)). The plates (the fillets as plates of their
//   area and first moment about the web's faces) keep 0.691658 of MV,z,Rd
//   under 1500 kN (6382.98 mm2 at fy), the whole section 0.920096, which
//   (6.38)'s 0.936390 exceeds by 1.017709: 198.295 x 0.691658 x 1.017709
//   = 139.581 kNm, below (6.38): 150 / 139.581 = 1.074645 (the plastic
//   distribution alone, with the fillets' own shape, 137.15 kNm: 1.094).
//   (The web's shear reducing only My and N, the program before: 0.78 in
//   this row.)
void heb300(Model& m) {
  m.sectionType = section::HEB;
  m.rowHEB = 10;
  m.steelGrade = kS235;
}

// The welded I of the same plates, 300 x 300 x 11 x 19 in S235 (A =
// 14 282 mm2, Wpl,z = 862 926 mm3, Mpl,z,Rd = 202.788 kNm), L 2, N 1500,
// Mz 160, Vz 440: Av = eta hw tw, Vpl,z,Rd = 1.2 x 2882 x 235 / sqrt(3) /
// 1000 = 469.226 kN, rho = (2 x 440 / 469.226 - 1)^2 = 0.766373; its web
// hw tw = 2882 mm2 is the area shear weakens:
//   MV,z,Rd = 202.788 - 0.766373 x 7925.5 x 235e-6 = 201.360 kNm
//   NV,Rd = (14 282 - 0.766373 x 2882) x 0.235 = 2837.229 kN, n =
//   0.528685; a = (2882 - 2208.69) / 12 073.31 = 0.055769
//   (6.38): 201.360 (1 - ((0.528685 - 0.055769) / 0.944231)^2) = 150.849
//   (held to the plastic distribution, 0.747533 x 201.360 x 1.009270 =
//   151.92, above it)
//   160 / 150.849 = 1.060661 (the program before: 160 / 183.66 = 0.871).
void weldedI300(Model& m) {
  m.sectionType = section::IDoubleSym;
  m.hIDoubleSym = 300, m.bIDoubleSym = 300, m.twIDoubleSym = 11, m.tfIDoubleSym = 19;
  m.steelGrade = kS235;
}

// UPE 300 in S235 (h 300, b 100, tw 9.5, tf 15, r 15: A = 5661.57 mm2,
// Wpl,y = 613 351 mm3, Mpl,y,Rd = 144.1375 kNm), L 1, My 100, Vy 265: Vy's
// area the flanges 2 x 100 x 15, Vpl,y,Rd = 407.032 kN, rho = (2 x 265 /
// 407.032 - 1)^2 = 0.091270. The flanges at (1 - rho) fy lose their share
// of Wpl,y, b tf (h - tf) = 427 500 mm3 (the axis stays at mid-depth):
// MV,y,Rd = 144.1375 (1 - 0.091270 x 427 500 / 613 351) = 134.968 kNm,
// 100 / 134.968 = 0.740915. (Vy reducing Mz alone, the program before:
// 100 / 144.1375 = 0.694.)
void upe300(Model& m) {
  m.sectionType = section::UPE;
  m.rowUPE = 10;
  m.steelGrade = kS235;
}

// The same UPE 300 under My 100 and Vz 370: Vz's area is Av of 6.2.6(3)(b),
// A - 2 b tf + (tw + r) tf = 5661.57 - 3000 + 24.5 x 15 = 3029.07 mm2
// (Vpl,z,Rd = 410.976 kN, rho = (2 x 370 / 410.976 - 1)^2 = 0.640946): the
// web, its two root fillets and the inner half of each flange over tw + r
// = 24.5 from the back. Their share of Wpl,y: the web 9.5 x 270^2 / 4 =
// 173 137.5, the fillets 2 x 48.285 x (150 - 15 - 3.351) = 12 713.5, the
// flange parts 24.5 x (142.5^2 - 135^2) = 50 990.6: 236 841.6 mm3 of
// 613 351. (6.30) is given for I sections with equal flanges only
// (6.2.8(5)): MV,y,Rd = 144.1375 (1 - 0.640946 x 236 841.6 / 613 351) =
// 108.464 kNm, 100 / 108.464 = 0.921966 (the web alone gave 118.06). The
// program's fillets, each arc in 16 chords (plastic_section.h), hold 0.6 %
// more area than the arcs: 0.922024, within 1e-4.

// Welded single-symmetric I, h 500, top flange 300 x 20, bottom flange
// 200 x 15, web 14 x 465, S355 (class 1), L 1, My 500, Vy 1200: Vy's area
// b1 tf1 + b2 tf2 = 9000 mm2, Vpl,y,Rd = 1844.634 kN, rho = (2 x 1200 /
// 1844.634 - 1)^2 = 0.090644. The plastic distribution of the three plates:
//   whole: the axis 354.643 up (3000 + 14 (z - 15) = 7755), Wpl,y =
//   2 771 073 mm3
//   the flanges at 0.909356 fy: the axis 344.931 up, Wpl,y = 2 601 738
//   MV,y,Rd = 2 601 738 x 355e-6 = 923.617 kNm, 500 / 923.617 = 0.541350
// (Vy reducing Mz alone, the program before: 500 / 983.731 = 0.508).
void singleSym500(Model& m) {
  m.sectionType = section::ISingleSym;
  m.hISingleSym = 500, m.b1ISingleSym = 300, m.tf1ISingleSym = 20;
  m.b2ISingleSym = 200, m.tf2ISingleSym = 15, m.twISingleSym = 14;
  m.steelGrade = kS355;
}

// Plate 800 x 8 on a welded angle (type 53: height 400, web 8 x 388,
// flange 100 x 12), S355 (epsilon 0.813617), L 1, My 170 (the plate
// compressed), Vz 725: Vz,Rd = 1.2 x 388 x 8 x 355 / sqrt(3) / 1000 =
// 763.433 kN (hw / tw = 48.5 < 72 epsilon / eta), rho = (2 x 725 /
// 763.433 - 1)^2 = 0.808770.
//   The plate's outstands c = (800 - 8 - 2 x 4) / 2 = 392: lambda_p =
//   49 / (28.4 x 0.813617 x sqrt(0.43)) = 3.233879, rho = 0.291249, the
//   plate 2 x 0.708751 x 392 = 555.660 mm narrower (class 4); the web
//   stays effective (psi = -1.28, lambda_p 0.37). The effective section:
//   A = 6258.72 mm2, centroid 229.493 up, Iy = 1.601440e8 mm4, Weff,min =
//   Iy / 229.493 = 697 818 mm3, Meff,y,Rd = 247.725 kNm.
//   With the web at (1 - rho) fy (1.52984 mm wide): centroid 245.227,
//   Iy = 1.263365e8, Wel,min = 515 182 mm3 (the web's own share 0.808770
//   x 8 x 388^2 / 6 = 162 341 is less): MV,y,Rd = 515 182 x 355e-6 =
//   182.890 kNm, 170 / 182.890 = 0.929522.
// The program took the loss of the gross section (281.354 - 536 036 x
// 355e-6 = 91.061 kNm) off Meff,y,Rd: 156.664, 1.085.
void plateWeldedAngle(Model& m) {
  m.sectionType = section::PlateLWeld;
  test::setPlateLWeld(m, 400, 800, 100, 8, 8, 12);
  m.steelGrade = kS355;
}

INSTANTIATE_TEST_SUITE_P(
    FamilyGroups, ShearAreaEveryAction,
    ::testing::Values(
        MemberLine{"SHS", shs300x10, 1, 0, 300, 0, 1000, 1000, 1, "IR = My,Ed/MV,y,Rd = ",
                   "300.0/226.7 = ", 1.323594},
        MemberLine{"Box", box400, 1, 3000, 700, 0, 2800, 0, 2, "IR = My,Ed/MVN,y,Rd = ",
                   "700.0/555.8 = ", 1.259488},
        MemberLine{"RHS", rhs250x100x10, 2, 0, 0, 40, 0, 585, 1, "IR = Mz,Ed/MV,z,Rd = ",
                   "40.0/22.8 = ", 1.751638},
        MemberLine{"HEB", heb300, 2, 1500, 0, 150, 0, 600, 2, "IR = Mz,Ed/MVN,z,Rd = ",
                   "150.0/139.6 = ", 1.074645},
        MemberLine{"WeldedI", weldedI300, 2, 1500, 0, 160, 0, 440, 2, "IR = Mz,Ed/MVN,z,Rd = ",
                   "160.0/150.8 = ", 1.060661},
        MemberLine{"Channel", upe300, 1, 0, 100, 0, 265, 0, 1, "IR = My,Ed/MV,y,Rd = ",
                   "100.0/135.0 = ", 0.740915},
        MemberLine{"ChannelVz", upe300, 1, 0, 100, 0, 0, 370, 1, "IR = My,Ed/MV,y,Rd = ",
                   "100.0/108.5 = ", 0.921966, 1e-4},
        MemberLine{"SingleSymmetricI", singleSym500, 1, 0, 500, 0, 1200, 0, 1,
                   "IR = My,Ed/MV,y,Rd = ", "500.0/923.6 = ", 0.541350},
        MemberLine{"PlateWeldedAngle", plateWeldedAngle, 1, 0, 170, 0, 0, 725, 1,
                   "IR = My,Ed/MV,y,Rd = ", "170.0/182.9 = ", 0.929522}),
    [](const ::testing::TestParamInfo<MemberLine>& info) { return info.param.name; });

// rho is 0 at half Vpl,Rd (6.2.8(2)): the reduced section meets the whole
// one there, and the closed forms held to the plastic distribution meet
// (6.38) of the whole section. HEB 300 of the member above at Vz = 0.5
// Vpl,z,Rd = 321.744 kN: n = 1500 / 3503.33 = 0.428164, a = 0.235297,
// MN,z,Rd = 204.483 (1 - ((0.428164 - 0.235297) / 0.764703)^2) = 191.476,
// 150 / 191.476 = 0.783388; a shear 1 % above it (rho = 0.01^2 = 0.0001)
// moves the row by less than 1e-3, where taking the plastic distribution
// alone above half Vpl,Rd would step it by 1.8 % (191.476 against 188.14).
TEST(ShearAreaEveryActionAtHalf, NothingStepsWhereRhoBegins) {
  MemberLine c{"HEB", heb300, 2, 1500, 0, 150, 0, 0, 2, "", "", 0};
  c.Vz = 0.5f * 643.4876f;
  auto half = member(c);
  ASSERT_EQ(half->calcErrorText, "");
  EXPECT_EQ(half->sectionRow2Text[1], "IR = Mz,Ed/MN,z,Rd = ");
  EXPECT_NEAR(half->sectionRow2IR, 0.783388, 1e-5);
  c.Vz *= 1.01f;
  auto above = member(c);
  EXPECT_EQ(above->sectionRow2Text[1], "IR = Mz,Ed/MVN,z,Rd = ");
  EXPECT_GE(above->sectionRow2IR, half->sectionRow2IR);
  EXPECT_NEAR(above->sectionRow2IR, half->sectionRow2IR, 1e-3);
}

// --- the closed forms and the module ------------------------------------------

// The families whose resistances EN gives in closed form keep them where
// they are exact for the section with its shear areas at (1 - rho) fy: an
// I about y, the web (6.30) at rho_z and the flanges 2 b tf at rho_y,
// loses rho_z hw^2 tw / 4 + rho_y b tf (h - tf) of Wpl (the plates stay
// symmetric, the axis at mid-depth): HEB 300 plates, rho_z 0.3, rho_y 0.2,
// fy 235: 0.3 x 262^2 x 11 / 4 + 0.2 x 300 x 19 x 281 = 56 631.3 +
// 320 340 = 376 971.3 mm3, 88.5883 kNm; plastic about z the flanges lose
// rho_y 2 tf b^2 / 4 and the web rho_z hw tw^2 / 4: 0.2 x 855 000 + 0.3 x
// 7925.5 = 173 377.65 mm3, 40.7437 kNm. The axial resistance loses rho A
// of each area, as the reduced plates' capacity does.
TEST(ShearAreaClosedForms, AnIsLossesAddUpAsTheModuleFindsThem) {
  auto m = test::designModel();
  m->fy = 235;
  const AxisRho aboutY{0.3, 0.2}, aboutZ{0.2, 0.3};
  EXPECT_NEAR(shearMomentLoss(*m, equalFlangesSection(300, 300, 19, 11, 262), aboutY, true),
              88.5883, 1e-4);
  EXPECT_NEAR(shearMomentLoss(*m, flangesAboutZ(262, 11, 300, 19, 300, 19, false), aboutZ, true),
              40.7437, 1e-4);
  double whole = 0, reduced = 0;
  for (const Plate& p : allPlates(equalFlangesSection(300, 300, 19, 11, 262))) whole += p.B * p.T;
  for (const Plate& p : shearReducedPlates(equalFlangesSection(300, 300, 19, 11, 262), aboutY))
    reduced += p.B * p.T;
  EXPECT_NEAR(whole - reduced, 0.3 * 262 * 11 + 0.2 * 2 * 300 * 19, 1e-9);
}

// Where the closed form fed with the reduced section stands above what the
// reduced section's plastic distribution leaves (by more than the closed
// form of the whole section stands above the whole one's), the module
// holds it there; where it stands below, it stays; at rho 0 it is the
// closed form. Box 400 x 400 x 20 x 20 of the member above, N 3000 kN
// (8450.70 mm2 at 355): its plates keep 0.790711 (flanges at rho 0.805318)
// and 0.897062 (whole), (6.39) of the whole section 0.946090: a closed
// form of 700 kNm on MV 757.091 is held to 631.36, one of 500 stays.
TEST(ShearAreaClosedForms, TheModuleHoldsAClosedFormToThePlasticDistribution) {
  auto m = test::designModel();
  m->fy = 355;
  m->NEd = 3000;
  WebSection s;
  s.webs.push_back({40, 360, 0, 20});
  s.along.push_back({360, 20, 0, 0});
  s.along.push_back({360, 20, 0, 380});
  s.parts.push_back({40, 20, 0, 0});
  s.parts.push_back({40, 20, 0, 380});
  const AxisRho rho{0, 0.805318};
  EXPECT_NEAR(shearReducedClosedForm(*m, s, rho, 700, 757.091, 0.946090), 631.36, 0.01);
  EXPECT_DOUBLE_EQ(shearReducedClosedForm(*m, s, rho, 500, 757.091, 0.946090), 500);
  EXPECT_DOUBLE_EQ(shearReducedClosedForm(*m, s, {}, 700, 757.091, 0.946090), 700);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
