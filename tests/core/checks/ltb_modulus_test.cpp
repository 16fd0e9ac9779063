// The modulus Wy of lamda_LT = sqrt(Wy fy / Mcr), EN 1993-1-1 6.3.2.2(1):
// the Wy of the check that chi_LT serves. The lateral-torsional row (6.54)
// takes that of the class in bending, (6.61) and (6.62) that of the class
// of the member's combination (the Wy of their My,Rk, Table 6.7). Neither
// depends on the order in which the cross-section checks met the points.
// Through the real recalculation, gamma M0 = gamma M1 = 1.0, E = 210 000
// MPa, G = E / 2.6, end forces, pinned, k = kLT = 1, no lateral restraint,
// 6.3.2.3 with the recommended lamda_LT,0 = 0.4 and beta = 0.75, Annex B.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checks/lateral_torsional.h"
#include "checks/ltb_reduction.h"
#include "core/checks/stability_fixture.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "run/detailed_result.h"
#include "run/recalculate.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS355 = 5;
constexpr int16_t kRowIPE550 = 16, kRowIPE600 = 17;

std::unique_ptr<Model> ipeMember(int16_t row, float N, float My) {
  auto m = test::designModel();
  m->sectionType = section::IPE;
  m->rowIPE = row;
  m->steelGrade = kS355;
  m->E = 210000;
  m->L = 4;
  m->supportCase = support::PinnedPinned;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 1;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->useVipping = 1;
  m->lateralRestraints = 0;
  m->vippingCurveCase = 3;
  m->kLT = 1;
  m->lamdaLT0Rolled = 0.4f;
  m->betaRolled = 0.75;
  m->NEndforce = N;
  m->MyEndforce[1] = m->MyEndforce[2] = My;
  return m;
}

// IPE 550 in S355 (h 550, b 210, tw 11.1, tf 17.2, r 24; fy 355, epsilon
// 0.81362), the properties from the dimensions with the root fillets as
// the section table holds them: A = 13 441.60 mm2, Iy = 67 116.5 cm4,
// Iz = 2667.58 cm4, It = 123.236 cm4, Iw = tf b^3 (h - tf)^2 / 24 =
// 1884.10e9 mm6. L = 4 m, NEd = 1021 kN, My = 549 kNm at both ends (psi =
// 1, C1 = 1, kc = 1, so f = 1):
//   Wpl,y = 532.8 x 17.2 x 210 + 515.6^2 x 11.1 / 4 + 494.44 x (257.8 -
//   0.2234 x 24) = 2 787 005 mm3, Mpl,y,Rd = 989.387 kNm; Wel,y = Iy / 275
//   = 2 440 600 mm3, Mel,y,Rd = 866.413 kNm.
//   Class in bending alone 1 (d / tw = 467.6 / 11.1 = 42.13 < 72 epsilon;
//   flange 75.45 / 17.2 = 4.39 < 9 epsilon). Under N + My the web is class
//   3: alpha = 0.5 (1 + 1 021 000 / (467.6 x 11.1 x 355)) = 0.7771, class 2
//   limit 456 epsilon / (13 alpha - 1) = 40.8 < 42.13; sigma_N = 75.96,
//   sigma_M at d / 2 = 549e6 x 233.8 / 6.7117e8 = 191.2 MPa, psi =
//   -0.4315, class 3 limit 42 epsilon / (0.67 + 0.33 psi) = 64.8.
//   Mcr = pi^2 E Iz / L^2 sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz)) = 3455.549
//   kN x sqrt(70 629.4 + 28 804.9) mm = 1089.645 kNm.
//   h / b = 2.62 > 2: curve c, alpha_LT = 0.49.
// (6.54) with Wpl,y: lamda_LT = sqrt(989.387 / 1089.645) = 0.952885, Phi =
//   0.5 (1 + 0.49 x 0.552885 + 0.75 x 0.907990) = 0.975953, chi_LT =
//   1 / (0.975953 + sqrt(0.952484 - 0.680993)) = 0.668002;
//   549 / (0.668002 x 989.387) = 0.830670.
//   (with Wel,y, as the last point's class left it: lamda_LT 0.891702,
//   chi_LT 0.706120, 549 / (0.706120 x 989.387) = 0.785828)
// (6.61), (6.62) with Wel,y (class 3): chi_LT = 0.706120; My,Rk = 866.413,
//   549 / (0.706120 x 866.413) = 0.897364.
//   Section class 4 in compression: lamda_p = 42.126 / (28.4 x 0.81362 x
//   2) = 0.911556, rho = (0.911556 - 0.22) / 0.911556^2 = 0.832263, Aeff =
//   13 441.60 - 0.167737 x 467.6 x 11.1 = 12 570.99 mm2, N,Rk = 4462.70 kN.
//   Ncr,y = pi^2 E Iy / L^2 = 86 941.8 kN, lamda_y = 0.226561, chi_y =
//   0.994157 (a), Nb,y,Rd = 4436.62; Ncr,z = 3455.55 kN, lamda_z =
//   1.136424, chi_z = 0.513796 (b), Nb,z,Rd = 2292.92 kN (Ncr,T = 6618 kN
//   > Ncr,z).
//   n_y = 0.230130, n_z = 0.445284; Table B.2, class 3, Cmy = CmLT = 1:
//   kyy = 1 + 0.6 x 0.226561 x 0.230130 = 1.031283; kzy = 1 - 0.05 x
//   0.445284 / 0.75 = 0.970314 (lamda_z > 1: the bound)
//   (6.61) 0.230130 + 1.031283 x 0.897364 = 1.155566
//   (6.62) 0.445284 + 0.970314 x 0.897364 = 1.316009
TEST(LtbModulus, EachRowTakesTheWyOfItsOwnCheck) {
  auto m = ipeMember(kRowIPE550, 1021, 549);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_EQ(m->sectionClassMy, 1);
  ASSERT_NEAR(m->Mcr / 1e6, 1089.645, 1e-3);

  EXPECT_EQ(m->bucklingRow3Text[1], "IR = My,Ed/(xLT*My,Rd) = ");
  EXPECT_EQ(m->bucklingRow3Text[2], "549.0/(0.67*989.4) = ");
  EXPECT_EQ(m->bucklingRow3Text[3], "0.83");
  // The window, the detailed result and the reports show the factors of
  // that row: Mb,Rd = 0.668002 x 989.387 = 660.91 kNm.
  EXPECT_NEAR(m->lamdaLt, 0.952885, 2e-5);
  EXPECT_NEAR(m->XLtmod, 0.668002, 2e-5);
  EXPECT_NEAR(m->XLtmod * m->MyRdLT, 660.91, 0.01);
  const DetailedResultGrid g = detailedResultGrid(*m);
  EXPECT_EQ(g.at(7, 0).text, " lamdaLt");
  EXPECT_EQ(g.at(7, 1).text, "0.953");
  EXPECT_EQ(g.at(11, 1).text, "0.668");

  // chi_LT 0.706 and kyy 1.031 print with the digit (6.61) needs: 1.03 and
  // 0.71 would read 0.2301 + 1.03 x 549 / (0.71 x 866.4) = 1.149, not
  // 1.16; 0.2301 + 1.031 x 549 / (0.706 x 866.4) = 1.1555. (6.62):
  // 0.4453 + 0.97 x 549 / (0.706 x 866.4) = 1.3159.
  EXPECT_EQ(m->bucklingRow1Text[2], "1021.0/4436.6+1.031*549.0/(0.706*866.4)");
  EXPECT_EQ(m->bucklingRow1Text[3], "1.16");
  EXPECT_EQ(m->bucklingRow2Text[2], "1021.0/2292.9+0.97*549.0/(0.706*866.4)");
  EXPECT_EQ(m->bucklingRow2Text[3], "1.32");
  EXPECT_NEAR(m->kyy, 1.031283, 2e-5);
  EXPECT_NEAR(m->kzy, 0.970314, 2e-5);
  EXPECT_NEAR(m->bucklingIRMax, 1.316009, 2e-5);
}

// IPE 600 in S355, L = 4 m, NEd = 300 kN, My = 500 kNm at both ends, Mz
// 20 kNm at one end and 0 at the other, and the same member turned end for
// end. Along it the points meet two classes: under N + My alone class 1
// (alpha = 0.5 (1 + 300 000 / (514 x 12 x 355)) = 0.5685, class 1 limit
// 396 epsilon / (13 alpha - 1) = 50.4 > 42.83), and where Mz acts the
// class the section takes with it. The last point is the one without Mz
// in one member and with it in the other; both rows must be the same.
// (6.54) by the class in bending, 1, with Wpl,y = 3 512 399 mm3, Mpl,y,Rd
// = 1246.902 kNm; from the dimensions Iz = 3387.34 cm4, It = 165.417 cm4,
// Iw = 2845.53e9 mm6: Mcr = 4387.915 kN x sqrt(84 004.7 + 30 448.6) mm =
// 1484.473 kNm; curve c (h / b = 2.73):
//   lamda_LT = sqrt(1246.902 / 1484.473) = 0.916495, Phi = 0.5 (1 + 0.49
//   x 0.516495 + 0.75 x 0.839962) = 0.941527, chi_LT = 0.690614;
//   500 / (0.690614 x 1246.902) = 0.580634
//   (with Wel,y, the modulus a point of class 3 or 4 left: lamda_LT
//   0.856758, chi_LT 0.728054, 500 / (0.728054 x 1246.902) = 0.550775)
TEST(LtbModulus, TheOrderOfThePointsChangesNoRow) {
  auto forward = ipeMember(kRowIPE600, 300, 500);
  forward->MzEndforce[1] = 20;
  forward->MzEndforce[2] = 0;
  auto turned = ipeMember(kRowIPE600, 300, 500);
  turned->MzEndforce[1] = 0;
  turned->MzEndforce[2] = 20;
  // The turned member is first run after another member in the same model.
  turned->rowIPE = kRowIPE550;
  turned->NEndforce = 1021;
  recalculate(*turned);
  ASSERT_EQ(turned->calcErrorText, "");
  turned->rowIPE = kRowIPE600;
  turned->NEndforce = 300;
  for (Model* m : {forward.get(), turned.get()}) {
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    EXPECT_EQ(m->bucklingRow3Text[2], "500.0/(0.69*1246.9) = ");
    EXPECT_EQ(m->bucklingRow3Text[3], "0.58");
    EXPECT_NEAR(m->lamdaLt, 0.916495, 2e-5);
    EXPECT_NEAR(m->XLtmod, 0.690614, 2e-5);
  }
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(forward->bucklingRow1Text[k], turned->bucklingRow1Text[k]);
    EXPECT_EQ(forward->bucklingRow2Text[k], turned->bucklingRow2Text[k]);
    EXPECT_EQ(forward->bucklingRow3Text[k], turned->bucklingRow3Text[k]);
    // The section rows name the point: x = 0 in one, L in the other.
    if (k < 4) {
      EXPECT_EQ(forward->sectionRow2Text[k], turned->sectionRow2Text[k]);
    }
  }
  EXPECT_DOUBLE_EQ(forward->sectionRow2IR, turned->sectionRow2IR);
  EXPECT_FLOAT_EQ(forward->Wy, turned->Wy);
  EXPECT_FLOAT_EQ(forward->Wy, forward->Wply);
  EXPECT_DOUBLE_EQ(forward->bucklingIRMax, turned->bucklingIRMax);
}

// The modulus of each class for (6.61) and (6.62), family by family, with
// moduli set apart: Wpl,y 1000e3, Wel,y 800e3, Weff,y 700e3 mm3; the
// single-symmetric I with Wel,y at the top fibre 900e3, at the bottom
// 700e3 (Wel,y = 700e3, the smaller), Weff,y of case 2 (top flange
// compressed) 650e3 and of case 1 600e3; the plated sections' Wy1 500e3.
TEST(LtbModulus, TheModulusOfEachClass) {
  struct Case {
    int16_t type;
    double cls;
    int16_t elastic;
    float MyEd;
    double W;
  };
  auto m = test::stabilityModel();
  m->Wply = 1000e3f, m->Wely = 800e3f, m->Weffy = 700e3;
  m->Welyt = 900e3f, m->Welyb = 700e3f, m->Weffy2 = 650e3f, m->Weffy1 = 600e3;
  m->Wy1 = 500e3f;
  for (const Case& c : {Case{section::IPE, 1, 0, 10, 1000e3}, Case{section::IPE, 2, 0, 10, 1000e3},
                        Case{section::IPE, 3, 0, 10, 800e3}, Case{section::IPE, 4, 0, 10, 700e3},
                        Case{section::IPE, 1, kTrue, 10, 800e3},
                        Case{section::UPE, 3, 0, -10, 800e3},
                        Case{section::IDoubleSym, 4, 0, 10, 700e3},
                        Case{section::General, 3, 0, 10, 800e3},
                        Case{section::General, 1, 0, 10, 1000e3},
                        Case{section::ISingleSym, 1, 0, 10, 1000e3},
                        Case{section::ISingleSym, 1, 0, -10, 1000e3},
                        Case{section::ISingleSym, 3, 0, 10, 900e3},
                        Case{section::ISingleSym, 3, 0, -10, 700e3},
                        Case{section::ISingleSym, 4, 0, 10, 650e3},
                        Case{section::ISingleSym, 4, 0, -10, 600e3},
                        Case{section::Flatbar, 1, kTrue, 10, 1000e3},
                        Case{section::PlateTee, 3, 0, -10, 500e3}}) {
    SCOPED_TRACE(std::to_string(c.type) + " class " + std::to_string(c.cls) + " My " +
                 std::to_string(c.MyEd));
    m->sectionType = c.type;
    m->elasticDesign = c.elastic;
    EXPECT_DOUBLE_EQ(memberModulusY(*m, c.cls, c.MyEd), c.W);
  }
}

// memberLtbReduction on a rolled I with h / b = 2 (curve b by 6.3.2.3),
// the member's class 3 and Wel,y = 1e6 mm3, fy 355, the governing Mcr =
// 355e6 / 0.8^2 N mm and kc = 0.94 (the whole-member or segment values of
// the lateral-torsional check): lamda_LT = 0.8, Phi = 0.5 (1 + 0.34 x 0.4
// + 0.75 x 0.64) = 0.808, chi_LT = 1 / (0.808 + sqrt(0.652864 - 0.48)) =
// 0.81715, f = 1 - 0.5 x 0.06 = 0.97, chi_LT,mod = 0.84242: not the
// factors of the bending check in the values (McrCurrent, the last
// segment's, is not the governing one's). Without the lateral-torsional
// check the factors returned are those of the values.
TEST(LtbModulus, MemberReductionAsAValue) {
  auto m = test::stabilityModel();
  m->sectionType = section::IPE;
  m->vippingCurveCase = 3;
  m->h = 300, m->b = 150, m->fy = 355;
  m->Wply = 1.2e6f, m->Wely = 1e6f;
  m->sectionClassMy = 1;  // the class of bending alone: not the member's
  m->MyEdMember = 50;
  LtbValues v = ltbValues(*m);
  v.Mcr = 355e6 / 0.64;
  v.McrCurrent = 123e6;
  v.kc = 0.94f;
  v.MyEdLT = 50;
  v.lamdaLt = 0.9f, v.XLt = 0.5, v.XLtmod = 0.6, v.fLT = 0.99f;
  const LtbFactors member = memberLtbReduction(*m, v, 3, 50);
  EXPECT_NEAR(member.lamdaLt, 0.8, 1e-6);
  EXPECT_NEAR(member.XLt, 0.81715, 5e-5);
  EXPECT_NEAR(member.fLT, 0.97, 1e-6);
  EXPECT_NEAR(member.XLtmod, 0.84242, 5e-5);

  m->useVipping = 0;
  const LtbFactors own = memberLtbReduction(*m, v, 3, 50);
  EXPECT_FLOAT_EQ(own.lamdaLt, 0.9f);
  EXPECT_DOUBLE_EQ(own.XLt, 0.5);
  EXPECT_DOUBLE_EQ(own.XLtmod, 0.6);
  EXPECT_FLOAT_EQ(own.fLT, 0.99f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
