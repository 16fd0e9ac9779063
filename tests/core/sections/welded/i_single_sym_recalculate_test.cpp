// A project of the welded single-symmetric I through the whole
// recalculation: its rows in the main window's result text, the diagrams,
// the lateral-torsional buckling window and the detailed result grid.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "base/number_format.h"
#include "core/checks/stability_fixture.h"
#include "core/main/result_pane.h"
#include "core/sections/welded/single_sym_fixture.h"
#include "graphics/diagram_panes.h"
#include "input/vipping_input.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The new project (L = 5 m pinned, N = 100 kN, q = 10 kN/m in z) on the
// single-symmetric I of a new project: h 600, top flange 200 x 20, bottom
// flange 400 x 20, web 12, with the lateral-torsional buckling check and
// two intermediate lateral restraints.
TEST(ISingleSymRecalculate, ShowsItsRowsEverywhere) {
  test::RecordingUi ui;
  ui.loadedWindows = {"p22", kVippingWindow};
  test::ResultPane pane{ui};
  test::RecordingSurface moments{200, 200};
  ui.surfaces["membrix.PicMy"] = &moments;
  auto m = test::startedModel(&ui);
  m->sectionType = section::ISingleSym;
  m->useVipping = 1;
  m->lateralRestraints = 2;
  recalculate(*m);

  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(ui.text("membrix", "obeam"), "I 600x200/400x12x20/20  (Single symm.)");
  // The top flange is the smaller one: the shear centre lies below the
  // centroid and a sagging moment gives the negative zj2.
  EXPECT_LT(m->zs, 0);
  EXPECT_LT(m->zj2, 0);
  EXPECT_GT(m->MyEdMember, 0);

  // Section rows: bending, axial force with bending, shear.
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/My,Rd = ");
  EXPECT_EQ(m->sectionRow3Text[1], "IR = Vz,Ed/Vz,Rd = ");
  EXPECT_GT(m->sectionIRMax, 0);
  // Buckling rows: (6.61), (6.62) and the middle of three segments. The
  // web (d / tw = 548 / 12 = 45.7 > 42 epsilon = 34.2) is class 4 in
  // compression and its strip, in the middle of the web, lies above the
  // gross centroid (the bottom flange is the larger): the effective
  // centroid moves down. The member's own combination, NEd = 1.35 x 100 =
  // 135 kN with the sagging My,Ed = 1.35 x 10 x 5^2 / 8 = 42.19 kNm, leaves
  // the web class 3 (Iy = 1.1134e9 mm4 about ezel = 238.03 mm: the ends of
  // the flat web take -12.77 - 7.21 = -19.98 and 8.07 - 7.21 = +0.86 MPa,
  // psi = -0.043, class 3 limit 34.17 / 0.656 = 52.1 > 45.7; the plastic
  // axis 117.49 mm above the underside, alpha = (574 - 117.49) / 548 =
  // 0.833 of d, class 2 limit 37.7 < 45.7): no effective section, no
  // shift.
  EXPECT_LT(m->eNy, 0);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ");
  EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(m->bucklingRow3Text[4], " < 1.0 (1L/3 - 2L/3;  (Ch 6.3.2))");
  EXPECT_EQ(m->governingSegment, 1);
  EXPECT_DOUBLE_EQ(m->MyRdLT, static_cast<float>(m->MyRd2GammaM1));

  // The main window's result text prints them.
  const auto texts = pane.texts();
  EXPECT_NE(pane.find(texts, "SECTION CONTROL:"), nullptr);
  EXPECT_NE(pane.find(texts, "IR = My,Ed/(xLT*My,Rd) = " + m->bucklingRow3Text[2]), nullptr);
  // The moment pane is shown, and drawn as the main window draws it after
  // the run (which draws none).
  const auto shown = ui.last(kMainWindow, "PicMy", Prop::Visible);
  EXPECT_TRUE(shown && shown->number != 0);
  drawMainDiagramPane(*m, "PicMy");
  EXPECT_FALSE(moments.of(test::DrawCall::Text).empty());
  // The lateral-torsional buckling window shows C3 for this family.
  EXPECT_EQ(ui.text("vipping", "ic3"), fmt(*m, m->C3, "0.000"));
  EXPECT_EQ(ui.text("vipping", "ombrd"),
            " " + fmt(*m, m->XLtmod * m->MyRdLT, "0.0") + " kNm");
  // The detailed results: torsional-flexural buckling exists for it.
  const DetailedResultGrid grid = detailedResultGrid(*m);
  EXPECT_EQ(grid.at(22, 0).text, " NcrTF");
  EXPECT_NE(grid.at(22, 1).text, "N/A");
  EXPECT_LT(m->NcrTF, 1e20f);
}

// The section of top flange 300 x 20, web 10, bottom flange 200 x 15, h =
// 500 in S355 (class 4 in compression: web d / tw = 45.5 > 42 epsilon),
// 4 m pinned, lateral-torsional buckling by 6.3.2.3 (lamda_LT,0 0.4, beta
// 0.75, welded curve c for h / b1 = 1.67), kLT 1, Annex B, end moments
// My = 700 kNm at both ends (top flange in compression, class 1: Mpl =
// 884.150 kNm).
//   Lateral-torsional buckling: Mcr = pi^2 E Iz / L^2 (sqrt(R + zj2^2) +
//   zj2) = 7 129 640 N x (sqrt(47 975.8 + 15 084.3) + 122.818) = 2666.03
//   kNm (R = 34 607.95 + 30 077.57 x 16 / 36), lamda_LT = sqrt(2 490 562.5
//   x 355 / 2666.03e6) = 0.57588, Phi = 0.5 (1 + 0.49 x 0.17588 + 0.75 x
//   0.33164) = 0.66746, chi_LT = 1 / (0.66746 + sqrt(0.44550 - 0.24873)) =
//   0.90006 (kc = 1, f = 1): 700 / (0.90006 x 884.150) = 0.87963.
// With NEd = 1 kN the class under the axial force and 700 kNm is 1 (EN
// 1993-1-1 5.5.2(2)): no effective section, no shift moment, the plastic
// resistances and the class 1 factors of Table B.2:
//   section: 700 / 884.150 = 0.79171 (MN,y,Rd from the plastic
//   distribution grows with a small compression for this sign, bounded by
//   Mpl)
//   Nb,y,Rd = 0.98330 x 4504.49 = 4429.24 kN (lamda_y 0.24697, curve b),
//   Nb,z,Rd = 0.66538 x 4504.49 = 2997.22 (lamda_z 0.79486, curve c),
//   Nb,TF,Rd = 2458.00 (Ncr,TF 4594.6 kN, lamda 0.99015, chi 0.54568)
//   kyy = 1 (1 + (0.24697 - 0.2) / 4429.24) = 1.00001, kzy = 1 - 0.1 x
//   0.79486 / (1 - 0.25) / 2997.22 = 0.99996
//   (6.61) 1 / 4429.24 + 1.00001 x 0.87963 = 0.87987
//   (6.62) 1 / 2458.00 + 0.99996 x 0.87963 = 0.88001
// (the class of compression alone made it class 4: 1.04 and 1.16, red).
TEST(ISingleSymRecalculate, ASmallAxialForceKeepsTheClassOfTheMoment) {
  test::RecordingUi ui;
  auto m = test::stabilityModel(&ui);  // pinned, LTB on, kLT 1, lamda_LT,0 0.4, beta 0.75
  m->gammaM0 = 1.0;
  m->steelGrade = test::kS355;
  test::setISingleSym(*m, 500, 300, 200, 10, 20, 15);
  m->L = 4;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->vippingCurveCase = 3;  // EN 1993-1-1 6.3.2.3
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->MyEndforce[1] = m->MyEndforce[2] = 700;

  struct Case {
    float N;
    double section, buckling;
  };
  for (const Case& c : {Case{0, 0.79171, 0.87963}, Case{1, 0.79171, 0.88001}}) {
    m->NEndforce = c.N;
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "") << c.N;
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->sectionIRMax, c.section, 1e-4) << c.N;
    EXPECT_NEAR(m->XLtmod, 0.90006, 1e-4) << c.N;
    EXPECT_NEAR(m->bucklingIRMax, c.buckling, 2e-4) << c.N;
    EXPECT_EQ(m->bucklingRow3Text[3], "0.88") << c.N;
    for (const ResultRow* row : {&m->sectionRow2Text, &m->bucklingRow1Text, &m->bucklingRow2Text})
      EXPECT_EQ((*row)[1].find("dMy"), std::string::npos) << c.N << " " << (*row)[1];
  }
  EXPECT_EQ(m->sectionRow2Text[1], "IR = My,Ed/MN,y,Rd = ");
  EXPECT_EQ(m->bucklingRow2Text[2].substr(m->bucklingRow2Text[2].find('+')),
            "+1.00*700.0/(0.90*884.1)");
  EXPECT_EQ(m->bucklingRow2Text[3], "0.88");
  EXPECT_NEAR(m->kzy, 0.99996, 1e-5);
}

using test::endForceMember;
using test::endMoments;

// End moments of opposite signs compress the top flange at one end and the
// bottom flange at the other: the member is checked in each sense, each
// with its own largest moment, the class, My,Rd, C3, zj and chi_LT of the
// flange it compresses, and the larger ratio governs, whichever end comes
// first. h 942, top flange 395 x 24.3, bottom flange 191 x 9.2, web 8.8,
// S460 (tmax 24.3: fy 460, eps 0.71480), L = 7.85 m, kLT 1, no restraint.
//   A = 19 350.5 mm2, centroid 653.132 above the underside, Iy = 2.31207e9,
//   Iz = 1.30194e8, It = sum b t^3 / 3 = 2.14522e6 mm4; If1 = 24.3 x 395^3 /
//   12 = 124.80e6, If2 = 5.342e6 mm4, hs = 925.25 mm, Iw = If1 If2 hs^2 /
//   (If1 + If2) = 4.3855e12 mm6; Welyt = 8 003 923, Welyb = 3 539 978 mm3.
//   psi_f = (If1 - If2) / (If1 + If2) = 0.91790 of the top flange;
//   zj = 0.4 psi_f hs = 339.72 mm (top), -0.5 psi_f hs = -424.65 mm
//   (bottom). pi^2 E Iz / L^2 = 4 378 961 N, R = Iw / Iz + L^2 G It /
//   (pi^2 E Iz) = 73 252.8 mm2; Mcr = C1 4 378 961 [sqrt(R + t^2) - t],
//   t = -C3 zj.
// Top flange compressed (class 3: its outstand, c / t = 188.8 / 24.3 =
// 7.77 > 10 eps = 7.15; My,Rd = Wel,min fy = 1628.39 kNm), lamda_LT with
// the compressed fibre's Wel (ltb_reduction.h), curve d (h / b1 = 2.38):
//   400 / -400 (psi = -1, k = 1): C1 = 2.60, C3 = -psi_f = -0.91790, t =
//   311.83: Mcr = 1150.78 kNm; lamda_LT = sqrt(8 003 923 x 460 /
//   1150.78e6) = 1.7887, chi_LT = 0.2612, f = 1 (kc = 1 / sqrt(2.60)):
//   400 / (0.2612 x 1628.39) = 0.9403
// Bottom flange compressed (class 4: the web, psi = -0.40681, k_sigma
// 11.987, lamda_p 1.4547, rho 0.62002, loses 243.01 mm: Weff,y = 2 853 267
// mm3, My,Rd = 1312.50 kNm): C3 = -psi_f(bottom) = 0.91790, t = 389.78:
//   Mcr = 964.93 kNm, lamda_LT = 1.1663, chi_LT = 0.4713, f = 0.8610,
//   chi_LT,mod = 0.5474: 400 / (0.5474 x 1312.50) = 0.5568
// So 0.9403 in both orders of the ends.
// Off the tie the sense with the smaller moment is checked too, with a
// critical moment of its own: the diagram read from that moment (psi =
// the other end over it, held to -1 where it falls below, the tables'
// last node), C3 with psi_f and zj of its own flange, not a share of the
// larger moment's:
//   400 / -399.9 (psi = -0.99975): top flange at the larger end, C3
//   between -psi_f at psi = -1 and 0.55 - psi_f at -0.75: -0.91790 +
//   0.55 x 0.001 = -0.91735, Mcr =
//   1151.30 kNm, lamda_LT 1.7883, chi_LT 0.2613: 400 / (0.2613 x 1628.39)
//   = 0.9400; the bottom flange's 399.9 kNm (psi = 400 / -399.9, held to
//   -1: C3 = 0.91790, Mcr 964.93) gives about 0.557.
//   399.9 / -400: the top flange's 399.9 kNm, psi = -400 / 399.9 held to
//   -1: C1 2.60, C3 = -psi_f = -0.91790, t = 311.83, Mcr = 1150.78 kNm,
//   lamda_LT 1.7887, chi_LT 0.2612: 399.9 / (0.2612 x 1628.39) = 0.9401
//   300 / -400: the top flange's 300 kNm, psi = -1.33 held to -1: the same
//   Mcr 1150.78 kNm and chi_LT 0.2612: 300 / (0.2612 x 1628.39) = 0.7053;
//   the bottom flange's 400 kNm (psi = -0.75: C1 2.60, C3 = 1, t =
//   424.65, Mcr 898.51 kNm, lamda_LT 1.2086, chi_LT 0.4513, f 0.8735,
//   chi_LT,mod 0.5167) gives 0.5898.
// An eigenvalue analysis of the member (Ritz, 30 sine terms for each of
// the lateral deflection and the twist, Wagner coefficient of the plates,
// beta_y = -742.16 mm) gives Mcr = 1225.7 kNm at 400 / -400 (0.896): the
// tables' estimate lies on the safe side. At 300 / -400 its one critical
// state reaches 811.5 kNm at the top flange's end; read there, as the
// fraction 300 / 400 of the larger moment's, it gave 0.929 (before), and
// it tends to a finite ratio as that moment vanishes, so that 0.1 kNm of
// one sense decided the member. The check of EN 1993-1-1 6.3.4 on that
// critical state, at the section the cross-section check utilises most
// (the bottom flange's, 400 / 1312.5 against 300 / 1628.4), gives
// lamda_op = sqrt(3.281 / 2.705) = 1.101, chi 0.504, 0.605: 0.7053 lies
// on its safe side. (Before: 0.26 with zj of the top flange and psi_f of
// the bottom one, Mcr 8251; 0.56 with the ends swapped.)
// With an axial force (200 kN) the rows of (6.61) and (6.62) take the
// sense too: both orders of the ends give the same rows.
TEST(ISingleSymRecalculate, EqualEndMomentsOfOppositeSignsCheckBothFlanges) {
  auto m = endForceMember(942, 395, 191, 8.8f, 24.3f, 9.2f, 12, 7.85f);  // S460N/NL
  struct Case {
    float My1, My2;
    double ratio, C3, Mcr;
    const char* row3;
  };
  for (const Case& c :
       {Case{400, -400, 0.9403, -0.91790, 1150.78, "400.0/(0.26*1628.4) = "},
        Case{-400, 400, 0.9403, -0.91790, 1150.78, "400.0/(0.26*1628.4) = "},
        Case{400, -399.9f, 0.9400, -0.91735, 1151.30, "400.0/(0.26*1628.4) = "},
        Case{-399.9f, 400, 0.9400, -0.91735, 1151.30, "400.0/(0.26*1628.4) = "},
        Case{399.9f, -400, 0.9401, -0.91790, 1150.78, "399.9/(0.26*1628.4) = "},
        Case{-400, 399.9f, 0.9401, -0.91790, 1150.78, "399.9/(0.26*1628.4) = "},
        Case{300, -400, 0.7053, -0.91790, 1150.78, "300.0/(0.26*1628.4) = "},
        Case{-400, 300, 0.7053, -0.91790, 1150.78, "300.0/(0.26*1628.4) = "}}) {
    SCOPED_TRACE(std::to_string(c.My1) + " / " + std::to_string(c.My2));
    endMoments(*m, 0, c.My1, c.My2);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->fy, 460);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 1e-4);
    EXPECT_EQ(m->bucklingRow3Text[2], c.row3);
    EXPECT_NEAR(m->C3, c.C3, 1e-5);
    EXPECT_NEAR(m->Mcr / 1e6, c.Mcr, 0.02);
  }

  std::array<ResultRow, 3> rows;
  for (const float sense : {1.0f, -1.0f}) {
    endMoments(*m, 200, 400 * sense, -400 * sense);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    const std::array<ResultRow, 3> these{m->bucklingRow1Text, m->bucklingRow2Text,
                                         m->bucklingRow3Text};
    ASSERT_NE(these[0][1], "");
    if (sense > 0) rows = these;
    else EXPECT_EQ(these, rows);
  }
}

// The shift moment of a class 4 member as its only moment (EN 1993-1-1
// Table 6.7): the rows take C1, Mcr and the compressed flange of the
// diagram they check, My + NEd eNy, not of the (empty) load diagram. h 800,
// top flange 400 x 25, bottom flange 300 x 8, web 10, S235, L = 8 m, NEd =
// 1650 kN.
//   A = 20 070 mm2, centroid 542.472 above the underside, Iy = 1.84764e9,
//   Iz = 1.51397e8, It = 2.3902e6 mm4, Iw = 9.7354e12 mm6; zs = 151.837 mm,
//   zj (bottom flange, beta_f 0.11894) = 0.5 (2 x 0.11894 - 1) x 783.5 =
//   -298.558 mm.
//   Uniform compression: the bottom outstands (c / t = 140 / 8 = 17.5,
//   lamda_p 0.9397, rho 0.8513) lose 20.822 mm each, the web (d / tw =
//   75.7, lamda_p 1.3327, rho 0.6265) 282.76 mm about its middle: Aeff =
//   16 909.2 mm2, its centroid eN = 35.855 mm higher: NEd eN = 59.161 kNm,
//   uniform, compressing the bottom flange.
//   Bottom flange compressed in bending: the outstands as above, the web
//   (psi = -0.4056, k_sigma 11.970, lamda_p 0.7704 < 0.8276) whole: Weff,y
//   = 3 171 745 mm3, My,Rd = 745.36 kNm.
//   Ncr,y = 59 835, Ncr,z = 4902.9, NcrT = 4144.3, Ncr,TF = 3119.2 kN
//   (beta 0.81204); over Aeff fy = 3973.7 kN: lamda 0.2577, 0.9003,
//   1.1287; chi_y 0.9794 (b), chi_z 0.5997, chi_TF 0.4692 (c): Nb,y,Rd =
//   3892.0, Nb,z,Rd = 2382.9, Nb,TF,Rd = 1864.46 kN.
//   Uniform moment, bottom flange: C1 = 1, C3 = 1: Mcr = pi^2 E Iz / L^2
//   [sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz) + 298.558^2) - 298.558] =
//   689.11 kNm, lamda_LT = sqrt(3 171 745 x 235 / 689.11e6) = 1.0400,
//   curve d (h / b2 = 2.67): chi_LT = 0.53707 (f = 1).
//   Annex B, class 4, Cmy = CmLT = 1: kzy = max(1 - 0.05 x 0.9003 / 0.75 x
//   0.69244, 1 - 0.05 / 0.75 x 0.69244) = 0.958442.
//   (6.62): 1650 / 1864.46 + 0.958442 x 59.161 / (0.53707 x 745.36) =
//   0.884975 + 0.141646 = 1.02662
// A load moment of +-0.1 kNm only adds to or takes from the shift:
// |0.1 - 59.161| and |-0.1 - 59.161|: 1.02638 and 1.02686. (Before: C1 1.77
// and the bottom flange by chance, 0.980 at My 0; the top flange with
// +0.1, 0.965.)
// The same member given its axial force as a member load (no transverse
// load): the whole member's C1 is the general expression's of the uniform
// shift, 1.0 (below the tables' load shapes), C3 that of a uniform moment,
// 1.0, and no load level acts: Mcr 689.11 kNm again and 1.02662.
TEST(ISingleSymRecalculate, TheShiftMomentAloneTakesItsOwnCriticalMoment) {
  auto m = endForceMember(800, 400, 300, 10, 25, 8, 0, 8);  // S235
  struct Case {
    float My;
    double ratio;
  };
  for (const Case& c : {Case{0, 1.02662}, Case{0.1f, 1.02638}, Case{-0.1f, 1.02686}}) {
    SCOPED_TRACE(c.My);
    endMoments(*m, 1650, c.My, c.My);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_EQ(m->sectionClassN, 4);
    EXPECT_NEAR(m->eNy, 35.855, 1e-3);
    EXPECT_NEAR(m->NbTRd, 1864.46, 0.02);
    EXPECT_NEAR(m->bucklingIRMax, c.ratio, 5e-5);
    const ResultRow& r2 = m->bucklingRow2Text;
    EXPECT_EQ(r2[1], "IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ");
    EXPECT_NE(r2[2].find("/(0.54*745.4)"), std::string::npos) << r2[2];
    EXPECT_EQ(r2[3], "1.03");
  }

  m->loadMode = kLoadModeMemberLoads;
  m->combinationRule = rule::BasicLoads;
  m->includeSelfweight = 0;
  m->loadNValue[1] = 1650;
  m->loadNCategory[1] = kCategoryG;
  m->loadNChecked[1] = kTrue;
  for (int i = 1; i <= 4; ++i) m->loadQValue[i] = 0;
  for (int i = 1; i <= 8; ++i) m->loadPMValue[i] = 0;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_NEAR(m->NEd, 1650, 1e-9);
  EXPECT_NEAR(m->bucklingIRMax, 1.02662, 5e-5);
}

// What the windows show beside those rows: the values of the diagram the
// rows checked, the uniform NEd eN = 59.161 kNm compressing the bottom
// flange, not those of the empty load diagram (before: C1 1.77): C1 = 1,
// C3 = 1, Mcr = 689.11 kNm (above), lamda_LT = sqrt(745.36 / 689.11) =
// 1.04002, curve d (alpha 0.76, lamda_LT,0 0.4, beta 0.75): Phi = 0.5 (1
// + 0.76 x 0.64002 + 0.75 x 1.08163) = 1.14882, chi_LT = 1 / (1.14882 +
// sqrt(1.31979 - 0.81122)) = 0.53707, kc = 1, f = 1: Mb,Rd = 0.53707 x
// 745.36 = 400.3 kNm. The same by end forces (the segment road) and as a
// member load (the whole member).
TEST(ISingleSymRecalculate, TheWindowsShowTheLateralTorsionalValuesTheRowsUsed) {
  test::RecordingUi ui;
  ui.loadedWindows = {"p22", kVippingWindow};
  auto m = endForceMember(800, 400, 300, 10, 25, 8, 0, 8, &ui);  // S235
  const auto shown = [&](const char* name) {
    const DetailedResultGrid g = detailedResultGrid(*m);
    for (const auto& row : g.cells)
      if (row[0].text == name) return row[1].text;
    return std::string("(no row)");
  };
  for (int memberLoad : {0, 1}) {
    SCOPED_TRACE(memberLoad);
    endMoments(*m, 1650, 0, 0);
    if (memberLoad) {
      m->loadMode = kLoadModeMemberLoads;
      m->combinationRule = rule::BasicLoads;
      m->includeSelfweight = 0;
      m->loadNValue[1] = 1650;
      m->loadNCategory[1] = kCategoryG;
      m->loadNChecked[1] = kTrue;
      for (int i = 1; i <= 4; ++i) m->loadQValue[i] = 0;
      for (int i = 1; i <= 8; ++i) m->loadPMValue[i] = 0;
    }
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    ASSERT_NEAR(m->bucklingIRMax, 1.02662, 5e-5);
    EXPECT_NEAR(m->Mcr / 1e6, 689.11, 0.01);
    EXPECT_NEAR(std::stod(shown(" Mcr")), 689.11, 0.01);
    EXPECT_EQ(shown(" C1"), "1.000");
    EXPECT_NEAR(std::stod(shown(" lamdaLt")), 1.04002, 1e-3);
    EXPECT_NEAR(std::stod(shown(" XLt")), 0.53707, 1e-3);
    EXPECT_NEAR(std::stod(shown(" XLtmod")), 0.53707, 1e-3);
    EXPECT_EQ(ui.text("vipping", "ic1"), "1.000");
    EXPECT_EQ(ui.text("vipping", "ic3"), "1.000");
    EXPECT_EQ(ui.text("vipping", "ombrd").find("400.3 kNm") != std::string::npos, true)
        << ui.text("vipping", "ombrd");
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
