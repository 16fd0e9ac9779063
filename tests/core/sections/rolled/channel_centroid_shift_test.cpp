// The shift of the effective centroid of class 4 channels in compression
// (EN 1993-1-1 6.2.2.5(4), 6.2.9.3(2)): the web strip lies at tw / 2 from
// the back of the web, so the centroid of Aeff moves towards the flange
// tips and NEd adds NEd |eN,z| to |Mz,Ed|. S460N (fy 460 up to 40 mm,
// epsilon = sqrt(235 / 460) = 0.714751), gamma M0 = gamma M1 = 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checks/result_row.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "core/sections/section_rows.h"
#include "run/calc_section.h"
#include "sections/shared/section_check.h"
#include "sections/tables/table_files.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr int16_t kS460N = 12;

// A British channel of the shipped tables (kind 1 PFC, 2 CH), size row 0.
std::unique_ptr<Model> britishChannel(int16_t kind) {
  auto m = test::designModel();
  EXPECT_TRUE(readAllProfiles(*m).empty());
  m->sectionType = section::PFC;
  m->britishChannelProfileType = kind;
  m->rowPFC = m->rowCH = 0;
  m->steelGrade = kS460N;
  calcSection(*m);
  return m;
}

std::string row(const ResultRow& r) { return r[1] + "|" + r[2] + "|" + r[3] + "|" + r[4]; }

// PFC 430 x 100 x 64: h 430, b 100, tw 11, tf 19, r 15; flat web d = 430 -
// 2 (19 + 15) = 362, d / tw = 32.909 > 42 epsilon = 30.02: class 4.
// By hand from the dimensions (root fillets r^2 (1 - pi/4) = 48.285 mm2 with
// their centroids 0.2234 r = 3.351 mm from the faces):
//   A = 2 x 100 x 19 + 392 x 11 + 2 x 48.285 = 8208.57 mm2
//   et = (3800 x 50 + 4312 x 5.5 + 96.57 x 14.351) / 8208.57 = 26.205 mm
//   Iz = 7.22459e6 mm4 (from the dimensions; BS 4-1 tables 722 cm4)
// web: lamda_p = 32.909 / (28.4 x 0.714751 x 2) = 0.81061, rho = (0.81061 -
//   0.22) / 0.81061^2 = 0.89883; lost (1 - 0.89883) x 362 x 11 = 402.87 mm2
//   at tw / 2 = 5.5 from the back; the flanges (c / tf = 74 / 19) keep all.
//   Aeff = 8208.57 - 402.87 = 7805.70 mm2
//   eN,z = 402.87 x (26.205 - 5.5) / 7805.70 = 1.0686 mm towards the tips
//   dMz = 3000 x 1.0686 / 1000 = 3.206 kNm, compressing the back (NEd acts
//   at the gross centroid, on the back's side of the effective one)
// Weff,z of Mz alone compressing the back (EN 1993-1-5 4.4): the web
//   uniformly compressed loses the same 402.87 mm2 at 5.5 mm from the
//   back; centroid 27.2731 mm from the back, Ieff = 7.22459e6 + 8208.57 x
//   26.2045^2 - 402.87 (11^2 / 12 + 5.5^2) - 7805.70 x 27.2731^2 = 7 038
//   914 mm4, Weff,z = Ieff / (100 - 27.2731) = 96 785.6 mm3 at the tips,
//   Mz,Rd = 44.5214 kNm (Wel,z fy = 97 900.2 x 0.460 = 45.034 left the
//   web's loss out)
// Section row at NEd = 3000 kN, no load moments (6.44), the Mz term over
// Weff,z fy:
//   3000 / (7805.70 x 0.460) + 3.206 / 44.5214 = 0.83551 + 0.07201 = 0.90752
// (the axial row alone would say 0.84).
TEST(ChannelCentroidShift, PFCWithASlenderWeb) {
  auto m = britishChannel(1);
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->A, 8208.57, 0.5);
  EXPECT_NEAR(m->et, 26.205, 0.01);
  EXPECT_NEAR(m->Aeff, 7805.70, 0.5);
  EXPECT_NEAR(m->eNz, 1.0686, 0.001);
  EXPECT_DOUBLE_EQ(m->eNy, 0);
  test::onePoint(*m, 3000, 0);
  EXPECT_NEAR(shiftMomentZ(*m), 3.206, 0.003);
  EXPECT_DOUBLE_EQ(shiftMomentY(*m), 0);

  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(row(m->sectionRow1Text), "IR = NEd/NRd = |3000.0/3590.6 = |0.84| < 1.0 (Ch 6.2.4)");
  EXPECT_NEAR(m->Weffz, 96785.6, 0.5);
  EXPECT_EQ(row(m->sectionRow2Text),
            "IR = NEd/NRd+(Mz,Ed+dMz,Ed)/Mz,Rd = |3000.0/3590.6+(0.0+3.2)/44.5 = |0.91| < 1.0 "
            "(0.50L; Ch 6.2.9.3)");
  EXPECT_NEAR(m->sectionRow2IR, 0.90752, 2e-4);
  EXPECT_NEAR(m->sectionIRMax, 0.90752, 2e-4);

  // With Mz = 10 kNm the shift adds to it: 0.83551 + (10 + 3.206) /
  // 44.5214 = 0.83551 + 0.29662 = 1.13213.
  test::onePoint(*m, 3000, 0, 10);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[2], "3000.0/3590.6+(10.0+3.2)/44.5 = ");
  EXPECT_NEAR(m->sectionRow2IR, 1.13213, 3e-4);

  // At 300 kN with My = 100 and Mz = +10 kNm (compressing the back of the
  // web) the section is classified under all three: Mz adds to the web,
  // 26.205 mm from the centroid at its back face, 10e6 x 26.205 / 7.2246e6
  // = 36.27 MPa of compression over its whole depth, an axial force of
  // 36.27 x 362 x 11 = 144.4 kN with the 300 kN: alpha = 0.5 (1 + 444 400 /
  // (362 x 11 x 460)) = 0.62131, class 1 limit 396 epsilon / (13 alpha -
  // 1) = 283.04 / 7.0770 = 39.99 > 32.9; the flanges (c / tf = 3.9) are
  // class 1. So the point is class 1, has no shift moment, and takes
  // (6.41) with the exponents 1 and 1 of a channel:
  //   MN,y,Rd from the plastic distribution with N at the centroid and no
  //   moment about z (Mpl,y,Rd = 562.157 kNm, Wpl,y from the dimensions 1
  //   222 081 mm3): the compressed zone (8208.57 + 300 000 / 460) / 2 =
  //   4430.37 mm2; the neutral axis turned 63.52 degrees from the flanges
  //   crosses the web's back 12.13 mm and its inner face 34.21 mm below
  //   mid-depth, the bottom flange's upper face 91.58 mm from the back (the
  //   underside at 101.04, beyond the tip). Areas (mm2) at (y from the
  //   centroid, z from mid-depth):
  //     compressed: top flange 1900 at (23.80, 205.50), top fillet 48.29 at
  //     (-11.85, 192.65), web 2410.88 at (-20.61, 86.32), bottom flange tip
  //     71.20 at (70.99, -201.64)
  //     in tension: web 1901.12 at (-20.82, -109.47), bottom flange 1828.80
  //     at (21.96, -205.65), bottom fillet 48.29 at (-11.85, -192.65)
  //     about z: 45 220 - 572 - 49 688 + 5 054 = 14 against -39 581 + 40 160
  //     - 572 = 7 mm3: no moment (within the rounding)
  //     about y: 390 450 + 9 303 + 208 107 - 14 357 = 593 503 and 208 116 +
  //     376 092 + 9 303 = 593 511 mm3: MN,y,Rd = 460 x 1 187 014 = 546.03
  //     kNm
  //   (a band of the web 300 000 / (11 x 460) = 59.3 mm deep carrying N, the
  //   axis parallel to the flanges, gave 562.157 - 4.447 = 557.710 kNm, with
  //   -6.21 kNm about z that the section does not carry)
  //   MN,z,Rd: with the back compressed the plastic axis lies 10.30 mm from
  //   the back and the moment about the centroid, 85.8 kNm, exceeds MV,z,Rd,
  //   Mpl,z,Rd of the point's class 1: the plastic axis of bending alone
  //   parallel to the web, where half of A = 8208.57 mm2 lies behind it
  //   (web 430 x 11, flanges 2 x 89 x 19, root fillets 2 (1 - pi / 4) 15^2
  //   = 96.57 mm2 with their centroids 0.2234 r = 3.351 mm from the web's
  //   face): 4104.29 / 430 = 9.545 mm from the back, Wpl,z = 430 (9.545^2
  //   + 1.455^2) / 2 + 3382 x (55.5 - 9.545) + 96.57 x (14.351 - 9.545) =
  //   19 589 + 455 + 155 420 + 464 = 175 927 mm3, 80.926 kNm
  //   100 / 546.03 + 10 / 80.926 = 0.18314 + 0.12357 = 0.30671
  // (0.40775 before, with Weff,z fy = 44.5214 kNm of bending about z alone
  // in that sense, class 4: the web uniformly compressed when Mz alone
  // compresses the back, in a point of class 1; with MN,y,Rd = 557.710:
  // 0.30287; the web taken as uniformly compressed under N + Mz made the
  // point class 4: 0.52629)
  test::onePoint(*m, 300, 100, 10);
  checkSectionI(*m);
  formatCheckRows(*m);
  EXPECT_EQ(m->sectionRow2Text[1], "IR = (My,Ed/MN,y,Rd)^alfa  + (Mz,Ed/MN,z,Rd)^beta = ");
  EXPECT_EQ(m->sectionRow2Text[2], "(100.0/546.0)^1.00+(10.0/80.9)^1.00 = ");
  // The point's resistances by the channel's routines, as its checks take
  // them: class 1, no shear.
  const PointInputs p{1, 0, 0, m->VzRd, m->VyRd, 100, 10};
  EXPECT_NEAR(MNyRdChannel(*m, p, MVyRdI(*m, p)), 546.03, 0.01);
  EXPECT_NEAR(MNzRdChannel(*m, p, MVzRdI(*m, p)), 80.926, 0.01);
  EXPECT_NEAR(m->sectionRow2IR, 0.30671, 2e-4);
}

// The member check of the PFC at 3000 kN with both axes held (chi = 1,
// Nb,Rd = Nc,Rd = 3590.6 kN) and no load moment: (6.61) and (6.62) carry
// dMz = 3.206 kNm with the Cm of a uniform moment (1) over Mz,Rk = Weff,z
// fy = 44.5214 kNm (above): 3.206 / 44.5214 = 0.07201. Annex B in the class of the
// member's combination, 4 (class 4 in compression, with only the shift
// moment), so the elastic forms of Table B.1, n_z = 0.83551, lamda_z about
// 0 (held):
//   kzz = 1 x (1 + 0.6 lamda_z x 0.83551) = 1.00000 (+0.50 lamda_z)
//   kyz = kzz
//   (6.61): 0.83551 + 1.00000 x 0.07201 = 0.90752
// (the class of bending about y, 1, gave the plastic forms: kzz 0.49869,
// 0.87103; Wel,z fy gave 0.90674).
TEST(ChannelCentroidShift, PFCMemberCarriesTheShiftAboutZ) {
  auto m = britishChannel(1);
  m->L = 3;
  m->bucklingLengthFactorY = m->bucklingLengthFactorZ = 0.001f;
  m->useVipping = 0;
  m->interactionMethod = 2;
  m->loadMode = kLoadModeEndForces;
  m->NEd = 3000;
  m->MyEdMember = 0;
  m->MzEdMember = 0;
  m->MyPsi = m->MzPsi = 0;  // what a load diagram would leave; not used
  for (auto& v : m->resultMy) v = 0;
  checkBucklingI(*m);
  formatCheckRows(*m);
  ASSERT_EQ(m->calcError, 0);
  EXPECT_EQ(m->bucklingRow1Text[1], "IR = NEd/Nb,y,Rd +kyz*(Mz,Ed+dMz,Ed)/Mz,Rd ");
  EXPECT_EQ(m->bucklingRow1Text[2], "3000.0/3590.6+1.00*(0.0+3.2)/44.5");
  EXPECT_EQ(m->bucklingRow1Text[4], " < 1.0 (Ch 6.3.3; 6.2.9.3)");
  EXPECT_NEAR(m->Cmz, 1, 1e-12);
  EXPECT_NEAR(m->bucklingRow1Data.IR, 0.90752, 1e-3);
  // (6.62) adds the same term to the torsional mode's axial term: the
  // holds are of flexure, not of twist.
  EXPECT_EQ(m->bucklingRow2Data.formula.rfind("IR = NEd/Nb,T,Rd ", 0), 0u);
  // The load moments and the z class are the section's again: class 4 in
  // bending about z alone, whose web is uniformly compressed where Mz
  // compresses the back.
  EXPECT_EQ(m->MzEdMember, 0);
  EXPECT_EQ(m->sectionClassMz, 4);
}

// CH 432 x 102 x 65.54 (tapered flanges, UNP route): h 431.8, tw 12.2, tf
// 16.8, r1 15.2; d = 431.8 - 2 (16.8 + 15.2) = 367.8, d / tw = 30.148 >
// 30.02: class 4 just. lamda_p = 30.148 / 40.5979 = 0.74260, rho = (0.74260
// - 0.22) / 0.74260^2 = 0.94768; lost (1 - 0.94768) x 367.8 x 12.2 =
// 234.77 mm2 at 6.1 mm from the back. With A = 8349 mm2 and et = 23.2 mm
// (BS 4-1 tables: 83.49 cm2, cy = 2.32 cm):
//   Aeff = 8349 - 234.77 = 8114.2 mm2
//   eN,z = 234.77 x (23.2 - 6.1) / 8114.2 = 0.495 mm
// In tension, or with web buckling left out, no shift acts.
TEST(ChannelCentroidShift, CHThroughTheTaperedChannelRoute) {
  auto m = britishChannel(2);
  ASSERT_EQ(m->sectionClassN, 4);
  EXPECT_NEAR(m->Aeff, m->A - 234.77, 0.05);
  EXPECT_NEAR(m->eNz, 0.495, 0.01);
  test::onePoint(*m, -3000, 0);
  EXPECT_DOUBLE_EQ(shiftMomentZ(*m), 0);
  m->ignoreWebBuckling = kTrue;
  calcSection(*m);
  EXPECT_DOUBLE_EQ(m->eNz, 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
