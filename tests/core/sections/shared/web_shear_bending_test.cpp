// EN 1993-1-5 7.1, the interaction of bending, axial force and shear in a
// web that buckles in shear, as every family takes it: when it is checked,
// its ratio, its row, the flanges' moment reduced for the axial force and
// the plastic moments of the effective flanges.
#include "sections/shared/web_shear_bending.h"

#include <gtest/gtest.h>

#include "checks/result_row.h"
#include "core/sections/rolled/rolled_fixture.h"
#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// Vbw,Rd 100 kN, Mpl,Rd 200 kNm, Mf,Rd 120 kNm: Mf / Mpl = 0.6.
WebShearBending inputs() {
  WebShearBending w;
  w.buckles = true;
  w.VbwRd = 100;
  w.MplRd = 200;
  w.MfRd = 120;
  return w;
}

// eta3 = 75 / 100 = 0.75, eta1 = 150 / 200 = 0.75 >= 0.6:
// 0.75 + (1 - 0.6) (2 x 0.75 - 1)^2 = 0.75 + 0.4 x 0.25 = 0.85.
TEST(WebShearRatio, SevenOne) {
  const WebShearRatio r = webShearRatio(150, 75, inputs(), nullptr);
  EXPECT_TRUE(r.checked);
  EXPECT_DOUBLE_EQ(r.eta1, 0.75);
  EXPECT_DOUBLE_EQ(r.eta3, 0.75);
  EXPECT_NEAR(r.IR, 0.85, 1e-12);
  // The signs of the actions do not count.
  EXPECT_NEAR(webShearRatio(-150, -75, inputs(), nullptr).IR, 0.85, 1e-12);
}

// 7.1(1): up to eta3 = 0.5 no reduction for shear (0.5 itself included);
// below eta1 = Mf,Rd / Mpl,Rd the flanges carry the moment (120 / 200:
// 119.9 kNm is not checked, 120 is: 0.6 + 0.4 x 0.25 = 0.7).
TEST(WebShearRatio, WhereItIsChecked) {
  EXPECT_FALSE(webShearRatio(150, 50, inputs(), nullptr).checked);
  EXPECT_TRUE(webShearRatio(150, 50.001, inputs(), nullptr).checked);
  EXPECT_FALSE(webShearRatio(119.9, 75, inputs(), nullptr).checked);
  const WebShearRatio atMf = webShearRatio(120, 75, inputs(), nullptr);
  EXPECT_TRUE(atMf.checked);
  EXPECT_NEAR(atMf.IR, 0.7, 1e-12);
  WebShearBending stocky = inputs();
  stocky.buckles = false;
  EXPECT_FALSE(webShearRatio(150, 75, stocky, nullptr).checked);
}

// An axial force that uses Mpl,Rd up leaves no resistance: a red ratio.
TEST(WebShearRatio, UsedUpResistance) {
  WebShearBending w = inputs();
  w.MplRd = 0;
  w.MfRd = 0;
  const WebShearRatio r = webShearRatio(150, 75, w, nullptr);
  EXPECT_TRUE(r.checked);
  EXPECT_EQ(r.IR, kNoResistanceRatio);
}

// 7.1(5): Mf,Rd = 0 and eta1 of 4.6(1): 500 / 2000 + 100 / 400 = 0.5,
// checked whatever Mf,Rd: 0.5 + (2 x 0.75 - 1)^2 = 0.75.
TEST(WebShearRatio, WhollyCompressedWeb) {
  WebShearBending w = inputs();
  w.webCompressed = true;
  const CompressedWeb c{500, 2000, 100, 400};
  const WebShearRatio r = webShearRatio(100, 75, w, &c);
  EXPECT_TRUE(r.checked);
  EXPECT_NEAR(r.eta1, 0.5, 1e-12);
  EXPECT_NEAR(r.IR, 0.75, 1e-12);
  EXPECT_FALSE(webShearRatio(100, 50, w, &c).checked);
}

// The moment about the other axis (sections/shared/web_shear_bending.h), eta3 =
// 0.75, (2 eta3 - 1)^2 = 0.25; Mo over Mo,Rd = 100 less 0.25 x 40 (the
// buckling walls' plastic moment about that axis) = 90 kNm; Mpl,Rd 200
// takes the share (1 - (Mo / 90)^q)^(1/p), Mf,Rd / Mpl,Rd stays 0.6:
//   Mo 30, exponents 2 and 1: share (2 / 3)^0.5 = 0.816497, eta1 = 150 /
//   163.299 = 0.918559 >= 0.6: IR = 0.918559 + 0.4 x 0.25 = 1.018559
//   linear: share 2 / 3, eta1 = 1.125, IR 1.225
//   Mo 89 (share 0.105409): MEd 10 gives eta1 0.474342 < 0.6, not checked
//   (the flanges carry it); MEd 20 gives 0.948683, IR 1.048683; without
//   MEd nothing is checked; Mo 90 leaves nothing, a red ratio
//   walls of 400 kNm would take Mo,Rd to 100 - 0.25 x 400 = 0, but the
//   whole section at (1 - 0.25) fy keeps Mo,Rd = 0.75 x 100 = 75: share
//   (1 - 30 / 75)^0.5 = 0.774597, eta1 = 150 / 154.919 = 0.968246, IR =
//   0.968246 + 0.4 x 0.25 = 1.068246
//   wholly compressed web (4.14): 500 / 2000 + 100 / 400 + 20 / 200 + 0.25
//   = 0.85, the walls not taken off (the shear is a term of its own).
TEST(WebShearRatio, TheOtherMoment) {
  const auto other = [](double MEd, double p, double q, double MRd = 100) {
    OtherMoment o;
    o.MEd = MEd, o.MRd = MRd, o.p = p, o.q = q;
    return o;
  };
  WebShearBending w = inputs();
  w.otherWallsMpl = 40;
  const WebShearRatio r = webShearRatio(150, 75, w, nullptr, other(30, 2, 1));
  EXPECT_TRUE(r.checked);
  EXPECT_NEAR(r.eta1, 0.918559, 1e-6);
  EXPECT_NEAR(r.IR, 1.018559, 1e-6);
  EXPECT_NEAR(webShearRatio(150, 75, w, nullptr, other(30, 1, 1)).IR, 1.225, 1e-9);
  EXPECT_FALSE(webShearRatio(10, 75, w, nullptr, other(89, 2, 1)).checked);
  EXPECT_NEAR(webShearRatio(20, 75, w, nullptr, other(89, 2, 1)).IR, 1.048683, 1e-6);
  EXPECT_FALSE(webShearRatio(0, 75, w, nullptr, other(89, 2, 1)).checked);
  EXPECT_EQ(webShearRatio(0, 75, w, nullptr, other(90, 2, 1)).IR, kNoResistanceRatio);
  // Without the other moment, (7.1) as it stands.
  EXPECT_NEAR(webShearRatio(150, 75, w, nullptr, other(0, 2, 1)).IR, 0.85, 1e-12);
  WebShearBending heavy = w;
  heavy.otherWallsMpl = 400;
  EXPECT_NEAR(webShearRatio(150, 75, heavy, nullptr, other(30, 2, 1)).IR, 1.068246, 1e-6);
  w.webCompressed = true;
  const CompressedWeb c{500, 2000, 100, 400};
  EXPECT_NEAR(webShearRatio(100, 75, w, &c, other(20, 1, 1, 200)).IR, 0.85, 1e-12);
}

// Shear above Vbw,Rd: eta3 = 150 / 100 = 1.5, (2 eta3 - 1)^2 = 4, but the
// walls it has used up carry no moment, never a negative one (rho <= 1):
// the other moment keeps the section without them, Mo,Rd = 100 - 1 x 40 =
// 60 (not 100 - 4 x 40 < 0, which showed 999.99 for the least Mz).
//   Mo 30: share = 1 - 30 / 60 = 0.5, eta1 = 90 / (0.5 x 200) = 0.9 >=
//     0.6: 0.9 + 0.4 x 4 = 2.5
//   Mo 0.1: eta1 = 90 / ((1 - 0.1 / 60) 200) = 0.450751 < 0.6: not
//     checked, as without the other moment (90 / 200 = 0.45)
TEST(WebShearRatio, TheOtherMomentKeepsTheSectionWithoutTheShearedWalls) {
  WebShearBending w = inputs();
  w.otherWallsMpl = 40;
  OtherMoment o;
  o.MEd = 30, o.MRd = 100, o.p = 1, o.q = 1;
  const WebShearRatio r = webShearRatio(90, 150, w, nullptr, o);
  EXPECT_TRUE(r.checked);
  EXPECT_NEAR(r.eta1, 0.9, 1e-12);
  EXPECT_NEAR(r.IR, 2.5, 1e-12);
  o.MEd = 0.1;
  EXPECT_FALSE(webShearRatio(90, 150, w, nullptr, o).checked);
  EXPECT_FALSE(webShearRatio(90, 150, w, nullptr, {}).checked);
}

// EN 1993-1-5 5.4(2): 120 (1 - 300 / 1000) = 84; tension reduces it as
// well; never below 0.
TEST(FlangeMomentForAxialForce, ReducedByTheFlangesShare) {
  EXPECT_DOUBLE_EQ(flangeMomentForAxialForce(120, 0, 1000), 120);
  EXPECT_NEAR(flangeMomentForAxialForce(120, 300, 1000), 84, 1e-12);
  EXPECT_NEAR(flangeMomentForAxialForce(120, -300, 1000), 84, 1e-12);
  EXPECT_DOUBLE_EQ(flangeMomentForAxialForce(120, 1200, 1000), 0);
}

class WebShearRow : public ::testing::Test {
 protected:
  void SetUp() override {
    m = test::designModel();
    m->IRLimit = 1.0f;
    clearSectionRows(*m);
  }
  void clearSectionRows(Model& model) {
    for (CheckRow* row : {&model.sectionRow1Data, &model.sectionRow2Data}) clearRow(*row);
    model.sectionRow1IR = model.sectionRow2IR = 0;
  }
  std::unique_ptr<Model> m;
};

// The row in the program's style, with the clause of EN 1993-1-5.
TEST_F(WebShearRow, Texts) {
  m->NEd = 0;
  raiseWebShearRow(*m, sectionRow1(*m), true, 1, 150, 75, inputs(), nullptr);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow1Text[1], "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ");
  // The numbers as a calculator takes them, "*" between the factors.
  EXPECT_EQ(m->sectionRow1Text[2], "150.0/200.0+(1-120.0/200.0)*(2*75.0/100.0-1)^2 = ");
  EXPECT_EQ(m->sectionRow1Text[3], "0.85");
  EXPECT_EQ(m->sectionRow1Text[4], " < 1.0 (1.00L; Ch EN 1993-1-5 7.1)");
  EXPECT_NEAR(m->sectionRow1IR, 0.85, 1e-6);

  // With an axial force about z: MN,z,Rd; a negative moment by its
  // magnitude, as the ratio takes it: the same ratio.
  m->NEd = 10;
  raiseWebShearRow(*m, sectionRow2(*m), false, 0.5, -150, -75, inputs(), nullptr);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow2Text[1], "IR = Mz,Ed/MN,z,Rd+(1-Mf,Rd/MN,z,Rd)(2Vy,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[2], "150.0/200.0+(1-120.0/200.0)*(2*75.0/100.0-1)^2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.85, 1e-6);
  EXPECT_EQ(m->sectionRow2Text[4], " < 1.0 (0.50L; Ch EN 1993-1-5 7.1)");

  // A wholly compressed web: 500 / 2000 + 100 / 400 + 0.25 = 0.75.
  clearSectionRows(*m);
  WebShearBending w = inputs();
  w.webCompressed = true;
  const CompressedWeb c{500, 2000, 100, 400};
  raiseWebShearRow(*m, sectionRow2(*m), true, 0, 100, 75, w, &c);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[2], "500.0/2000.0+100.0/400.0+(2*75.0/100.0-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "0.75");
}

// The rows with the other moment: linear, with exponents (MV,z,Rd = 100 -
// 0.25 x 40 = 90; with 1.66 and 1.66 the share (1 - (1 / 3)^1.66)^(1 /
// 1.66) = 0.899373, eta1 = 150 / 179.875 = 0.833914, IR 0.933914), and a
// wholly compressed web with its (4.14) term.
TEST_F(WebShearRow, TextsWithTheOtherMoment) {
  m->NEd = 0;
  WebShearBending w = inputs();
  w.otherWallsMpl = 40;
  OtherMoment o;
  o.MEd = 30, o.MRd = 100;
  raiseWebShearRow(*m, sectionRow1(*m), true, 1, 150, 75, w, nullptr, o);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow1Text[1],
            "IR = My,Ed/(Mpl,y,Rd(1-Mz,Ed/MV,z,Rd))+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow1Text[2],
            "150.0/(200.0*(1-30.0/90.0))+(1-120.0/200.0)*(2*75.0/100.0-1)^2 = ");
  EXPECT_NEAR(m->sectionRow1IR, 1.225, 1e-6);

  m->NEd = 10;
  o.p = 1.66, o.q = 1.66;
  raiseWebShearRow(*m, sectionRow2(*m), false, 0.5, 150, 75, w, nullptr, o);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow2Text[1],
            "IR = Mz,Ed/(MN,z,Rd(1-(My,Ed/MV,y,Rd)^alfa)^(1/beta))"
            "+(1-Mf,Rd/MN,z,Rd)(2Vy,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[2],
            "150.0/(200.0*(1-(30.0/90.0)^1.66)^(1/1.66))+(1-120.0/200.0)*(2*75.0/100.0-1)^2 = ");
  EXPECT_NEAR(m->sectionRow2IR, 0.933914, 1e-6);

  clearSectionRows(*m);
  w.webCompressed = true;
  const CompressedWeb c{500, 2000, 100, 400};
  o.MRd = 200, o.MEd = 20;
  raiseWebShearRow(*m, sectionRow2(*m), true, 0, 100, 75, w, &c, o);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow2Text[1], "IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[2], "500.0/2000.0+100.0/400.0+20.0/200.0+(2*75.0/100.0-1)^2 = ");
  EXPECT_EQ(m->sectionRow2Text[3], "0.85");
}

// A check that is not made leaves the row as it was.
TEST_F(WebShearRow, NotCheckedLeavesTheRow) {
  raiseWebShearRow(*m, sectionRow1(*m), true, 1, 150, 40, inputs(), nullptr);
  formatCheckRows(*m);  // as when the run's checks are done
  EXPECT_EQ(m->sectionRow1Text[1], "");
  EXPECT_EQ(m->sectionRow1IR, 0);
}

// The I of plastic_section_test (flanges 200 x 20, web 10 x 360, h = 400)
// with fy = 355, gamma M0 = 1; its own Mpl,Rd given as 700 kNm. The top
// flange loses 50 mm: 150 x 20 = 3000, the axis at half of 10 600 mm2:
// 4000 + 10 x 130 -> 150 mm up; 3000 x 240 + 10 x 230^2 / 2 + 10 x 130^2 /
// 2 + 4000 x 140 = 720 000 + 264 500 + 84 500 + 560 000 = 1 629 000 mm3,
// 215 000 less than 1 844 000: Mpl = 700 - 215 000 x 355e-6 = 623.675 kNm.
// Under NEd = 355 kN (1000 mm2) at mid-height the effective plates: the
// axis at (10 600 - 1000) / 2 = 4800 below it, 100 mm up; about 200 mm:
// 3000 x 190 + 10 x 280 x (240 - 200) - [10 x 80 x (60 - 200) + 4000 x
// (10 - 200)] = 570 000 + 112 000 + 112 000 + 760 000 = 1 554 000 mm3:
// MN = 700 - (1 844 000 - 1 554 000) x 355e-6 = 597.05 kNm; the axis lies
// in the web, which is not wholly compressed. The web is wholly compressed
// (7.1(5)) where the axial force alone squashes it, hw tw fy = 360 x 10 x
// 355 = 1278 kN, not where it moves the effective plates' axis out of the
// web (3 000 mm2, 1065 kN, reach its underside, (10 600 - 3000) / 2 = 3800
// < 4000, because the top flange lost 50 mm).
TEST(FlangedPlasticMoment, EffectiveFlangesAndAxialForce) {
  auto m = test::designModel();
  m->fy = 355;
  m->gammaM0 = 1;
  const FlangedSection s{400, 200, 20, 200, 20, 10, 20, 380};
  const FlangedPlastic p = flangedPlasticMoment(*m, 700, s, true, 50, 355, 200);
  EXPECT_NEAR(p.Mpl, 623.675, 1e-9);
  EXPECT_NEAR(p.MN, 597.05, 1e-9);
  EXPECT_FALSE(p.webCompressed);
  EXPECT_FALSE(flangedPlasticMoment(*m, 700, s, true, 50, 1065, 200).webCompressed);
  EXPECT_FALSE(flangedPlasticMoment(*m, 700, s, true, 50, 1277.9, 200).webCompressed);
  EXPECT_TRUE(flangedPlasticMoment(*m, 700, s, true, 50, 1278, 200).webCompressed);
  // Nothing lost, no force: the section's own resistance.
  const FlangedPlastic gross = flangedPlasticMoment(*m, 700, s, false, 0, 0, 200);
  EXPECT_DOUBLE_EQ(gross.Mpl, 700);
  EXPECT_DOUBLE_EQ(gross.MN, 700);
}

// The welded single-symmetric I h 822, top flange 292 x 39.4, web 10.6 x
// 762.1, bottom flange 140 x 20.5 (Af1 11 504.8, Aw 8078.26, Af2 2870 mm2),
// fy 275: the web is wholly compressed where the plastic axis of NEd in the
// moment's sense leaves it (EN 1993-1-5 7.1(4), (5)).
// - The top flange compressed: the axis leaves the web's bottom at (Aw +
//   Af1 - Af2) fy = 16 713.06 x 275 = 4596.09 kN: 1, 2222 and 4596.0 kN
//   leave 7.1(4), 4596.1 and 5000 kN take 7.1(5). (N alone against hw tw
//   fy = 2221.52 kN took 7.1(5) from 2222 kN.)
// - The bottom flange compressed: Af2 + Aw = 10 948.26 < Af1, the moment
//   alone puts the axis in the top flange; the axial force compresses the
//   web once it does alone, hw tw fy = 2221.52 kN: 1 and 2221.5 kN leave
//   7.1(4) (not at any force above 0, which a negligible force would
//   switch), 2221.6 and 4500 kN take 7.1(5).
// - The girder of 8610 mm2 below, 30 032 of web and 28 080 above (h 1950,
//   fy 255): with the bottom flange compressed at (30 032 + 8610 - 28 080)
//   x 255 = 2693.31 kN, lower than hw tw fy = 7658.16 kN.
// A tension never compresses it.
TEST(FlangedPlasticMoment, TheWebIsWhollyCompressedWhereTheAxisOfTheForceLeavesIt) {
  auto m = test::designModel();
  m->fy = 275;
  m->gammaM0 = 1;
  const FlangedSection s{822, 292, 39.4, 140, 20.5, 10.6, 20.5, 782.6};
  struct Case {
    bool top;
    double N;
    bool compressed;
  };
  for (const Case& c : {Case{true, 1, false}, Case{true, 2222, false}, Case{true, 4596.0, false},
                        Case{true, 4596.1, true}, Case{true, 5000, true},
                        Case{false, 1, false}, Case{false, 2221.5, false},
                        Case{false, 2221.6, true}, Case{false, 4500, true},
                        Case{false, -3000, false}, Case{true, -6000, false}}) {
    SCOPED_TRACE(testing::Message() << c.N << (c.top ? " top" : " bottom"));
    EXPECT_EQ(flangedPlasticMoment(*m, 1518.34, s, c.top, 0, c.N, 400).webCompressed,
              c.compressed);
    EXPECT_EQ(axialForceCompressesWebOf(*m, s, c.N, c.top), c.compressed);
  }
  m->fy = 255;
  const FlangedSection girder{1950, 540, 52, 410, 21, 16, 21, 1898};
  EXPECT_FALSE(axialForceCompressesWebOf(*m, girder, 2693.3, false));
  EXPECT_TRUE(axialForceCompressesWebOf(*m, girder, 2693.32, false));
  EXPECT_FALSE(axialForceCompressesWebOf(*m, girder, 12622.9, true));
  EXPECT_TRUE(axialForceCompressesWebOf(*m, girder, 12623.1, true));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
