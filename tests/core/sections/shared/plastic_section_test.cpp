// The plastic stress distribution of a section of parts
// (sections/shared/plastic_section.h), against hand values: a rectangle
// (b h^2 / 4, (1 - n^2), its diagonal), an I and a T without fillets, a
// channel about z with and without its root fillets, the compressed
// shares of a box's walls and the closed form of a web's share held
// against them, the exact plastic neutral axis and the grid the program
// shows it on.
#include "sections/shared/plastic_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/float_faults.h"
#include "model/model.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A T: flange 200 x 20 on a web 10 x 180 (h = 200), x from the flange's
// left edge, y up from the foot of the web (A = 5800 mm2).
const std::vector<Plate> kTee{{200, 20, 0, 180}, {10, 180, 95, 0}};

// An I: flanges 200 x 20 at the top and the underside, web 10 x 360
// (h = 400, A = 2 x 4000 + 3600 = 11 600 mm2).
const std::vector<Plate> kI{{200, 20, 0, 380}, {10, 360, 95, 20}, {200, 20, 0, 0}};

// --- a rectangle ---------------------------------------------------------

// A solid rectangle 100 wide (y) and 200 deep (z) about its centre:
//   My alone, N = 0: b h^2 / 4 = 100 x 200^2 / 4 = 1 000 000 mm3; with N
//   = n A (A = 20 000): (1 - n^2) b h^2 / 4, at n = 0.5 750 000;
//   Mz alone: h b^2 / 4 = 500 000;
//   N = 0 with the axis on the diagonal z = 2 y: the triangle (50, 100),
//   (50, -100), (-50, -100) compressed, 10 000 mm2 with its centroid at
//   (16.667, -33.333), the other in tension at (-16.667, 33.333): My =
//   -2 x 10 000 x 33.333 = -666 667, Mz = +333 333, the point of the
//   surface in the direction (-2, 1).
TEST(PlasticSection, RectangleByHand) {
  PlasticSection s;
  s.addRectangle(-50, -100, 50, 100);
  struct Case {
    double N, My, Mz, MyRd, MzRd;
  };
  for (const Case& c : {Case{0, 1, 0, 1e6, 0}, Case{0, -1, 0, -1e6, 0},
                        Case{10000, 1, 0, 750000, 0}, Case{-10000, -1, 0, -750000, 0},
                        Case{0, 0, 1, 0, 500000}, Case{0, -2, 1, -666666.67, 333333.33}}) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.My << " " << c.Mz);
    clearFloatingPointFaults();
    const PlasticBiaxial r = s.biaxial(c.N, c.My, c.Mz);
    EXPECT_EQ(raisedFloatingPointFaults(), 0);
    EXPECT_FALSE(r.usedUp);
    EXPECT_NEAR(r.My, c.MyRd, 0.01);
    EXPECT_NEAR(r.Mz, c.MzRd, 0.01);
  }
  // One axis at a time: b h^2 / 4 and h b^2 / 4, (1 - n^2) under N.
  for (double n : {0.0, 0.2, 0.5, 0.9, -0.7}) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(s.aboutY(n * 20000, true).M, (1 - n * n) * 1e6, 1e-6);
    EXPECT_NEAR(s.aboutY(n * 20000, false).M, (1 - n * n) * 1e6, 1e-6);
    EXPECT_NEAR(s.aboutZ(n * 20000, true).M, (1 - n * n) * 500000, 1e-6);
  }
  // The axis carrying n = 0.5 with the top compressed lies n h / 2 = 50
  // mm below the centre.
  EXPECT_NEAR(s.aboutY(10000, true).position(), -50, 1e-9);
  EXPECT_NEAR(s.aboutY(10000, false).position(), 50, 1e-9);
  // A strength of a half halves the resistance and the force it carries;
  // the whole area or more leaves nothing.
  PlasticSection half;
  half.addRectangle(-50, -100, 50, 100, 0.5);
  EXPECT_DOUBLE_EQ(half.capacity(), 10000);
  EXPECT_NEAR(half.biaxial(5000, 1, 0).My, 375000, 0.01);
  EXPECT_TRUE(half.biaxial(10000, 1, 0).usedUp);
  EXPECT_TRUE(half.aboutY(-10000, true).usedUp);
  EXPECT_EQ(half.aboutY(10000, true).M, 0);
  EXPECT_TRUE(s.biaxial(-20000, 1, 1).usedUp);
}

// --- an I and a T without fillets ------------------------------------------

// The I without axial force: the plastic modulus, wherever the force would
// act, 2 x 4000 x 190 + 10 x 360^2 / 4 = 1 520 000 + 324 000 = 1 844 000
// mm3, the axis at mid-height.
// 1000 mm2 of compression at mid-height: the axis moves 1000 / (2 x 10) =
// 50 mm towards the tension side (to 150 with the top compressed, to 250
// with the bottom compressed); the web strip of 100 mm about mid-height
// carries the force and no moment: 1 844 000 - 1000^2 / (4 x 10) =
// 1 819 000 mm3 for either sign. Tension moves the axis the other way.
TEST(PlasticSection, IWithoutFilletsByHand) {
  for (double yRef : {0.0, 200.0, 400.0}) {
    PlasticSection s(kI);
    s.setReference(0, yRef);
    const PlasticBending p = s.aboutY(0, true);
    EXPECT_NEAR(p.M, 1844000, 1e-6) << yRef;
    EXPECT_NEAR(p.position(), 200, 1e-9);
    EXPECT_FALSE(p.usedUp);
  }
  PlasticSection s(kI);
  s.setReference(0, 200);
  EXPECT_NEAR(s.aboutY(1000, true).position(), 150, 1e-9);
  EXPECT_NEAR(s.aboutY(1000, true).M, 1819000, 1e-6);
  EXPECT_NEAR(s.aboutY(1000, false).position(), 250, 1e-9);
  EXPECT_NEAR(s.aboutY(1000, false).M, 1819000, 1e-6);
  EXPECT_NEAR(s.aboutY(-1000, true).position(), 250, 1e-9);
  // The whole area or more: nothing left for the moment.
  EXPECT_TRUE(s.aboutY(11600, true).usedUp);
  EXPECT_TRUE(s.aboutY(-11600, false).usedUp);
  EXPECT_FALSE(s.aboutY(11599, true).usedUp);
  // The same I as plasticSectionOfI builds it about its centre.
  const PlasticSection i = plasticSectionOfI({200, 20, 190, 200, 20, -190, 10, -180, 180});
  EXPECT_NEAR(i.aboutY(0, true).M, 1844000, 1e-6);
  EXPECT_NEAR(i.aboutY(1000, false).M, 1819000, 1e-6);
  // About z: 2 x 20 x 200^2 / 4 + 360 x 10^2 / 4 = 400 000 + 9 000.
  EXPECT_NEAR(i.aboutZ(0, true).M, 409000, 1e-6);
}

// The T, the force at the gross centroid yc = 922 000 / 5800 = 158.9655
// mm, 1000 mm2:
// - flange compressed: tension below the axis (5800 - 1000) / 2 = 2400 =
//   the web's 1800 and 600 / 200 = 3 mm of the flange: axis 183;
//   3400 x (191.5 - yc) - [600 x (181.5 - yc) + 1800 x (90 - yc)]
//   = 110 617.24 + 110 617.24 = 221 234.48 mm3 (more than the plastic
//   modulus 195 950: about the gross centroid the force adds to the
//   moment);
// - web tip compressed: compression below the axis (5800 + 1000) / 2 =
//   3400 = 1800 + 8 mm of the flange: axis 188;
//   2400 x (194 - yc) - [1600 x (184 - yc) + 1800 x (90 - yc)]
//   = 84 082.76 + 84 082.76 = 168 165.52 mm3.
// Without the force: 2900 x 192.75 - (1100 x 182.75 + 1800 x 90) = 195 950.
TEST(PlasticSection, TeeAboutItsCentroidByHand) {
  PlasticSection s(kTee);
  const double yc = 922000.0 / 5800;
  EXPECT_NEAR(s.centroid()[1], yc, 1e-9);
  s.setReference(0, yc);
  EXPECT_NEAR(s.aboutY(1000, true).position(), 183, 1e-9);
  EXPECT_NEAR(s.aboutY(1000, true).M, 221234.48, 0.01);
  EXPECT_NEAR(s.aboutY(1000, false).position(), 188, 1e-9);
  EXPECT_NEAR(s.aboutY(1000, false).M, 168165.52, 0.01);
  EXPECT_NEAR(s.aboutY(0, true).M, 195950, 1e-6);
}

// --- a channel about z, with and without its root fillets -------------------

// A channel h 200, b 100, tw 10, tf 10, y from the back of the web:
// - without fillets: A = 2 x 100 x 10 + 180 x 10 = 3800 mm2; left of the
//   axis at a < 10 mm the web and both flanges hold 180 a + 20 a = 200 a =
//   1900: a = 9.5 mm; Wpl,z = 180 (9.5^2 + 0.5^2) / 2 + 20 (9.5^2 +
//   90.5^2) / 2 = 8145 + 82 805 = 90 950 mm3;
// - with root fillets r = 10: each (1 - pi / 4) 10^2 = 21.4602 mm2, its
//   centroid r (10 - 3 pi) / (3 (4 - pi)) = 2.2337 mm from each face, at y
//   = 12.2337, right of the axis: 200 a = (3800 + 42.9204) / 2, a =
//   9.60730 mm; Wpl,z = 90 (a^2 + (10 - a)^2) + 10 (a^2 + (100 - a)^2) +
//   42.9204 (12.2337 - a) = 8320.90 + 82 631.4 + 112.73 = 91 065.0 mm3.
//   The arc as 16 chords adds 100 (pi / 4 - 8 sin(pi / 32)) = 0.126 mm2 to
//   each fillet at the arc: integrated in thin strips across y, a =
//   9.60793 mm and Wpl,z = 91 066.04 mm3 (the arc itself: 9.60730 and
//   91 065.03).
TEST(PlasticSection, ChannelAboutZByHand) {
  PlasticSection plain;
  plain.addRectangle(0, 10, 10, 190);
  plain.addRectangle(0, 0, 100, 10);
  plain.addRectangle(0, 190, 100, 200);
  EXPECT_NEAR(plain.aboutZ(0, true).position(), 9.5, 1e-9);
  EXPECT_NEAR(plain.aboutZ(0, true).M, 90950, 1e-6);
  EXPECT_NEAR(plain.aboutZ(0, false).M, 90950, 1e-6);

  PlasticSection filleted = plain;
  filleted.addFillet(10, 10, 10, 1, 1);
  filleted.addFillet(10, 190, 10, 1, -1);
  EXPECT_NEAR(filleted.area(), 3800 + 2 * 100 * (1 - 8 * std::sin(std::numbers::pi / 32)),
              1e-9);
  EXPECT_NEAR(filleted.aboutZ(0, true).position(), 9.60793, 2e-5);
  EXPECT_NEAR(filleted.aboutZ(0, true).M, 91066.04, 0.02);
  // Symmetric about mid-depth: no moment about y.
  EXPECT_NEAR(filleted.centroid()[1], 100, 1e-9);
}

// --- compressed shares ------------------------------------------------------

// A box of four solid walls 10 thick: flanges 200 x 10 at z = +-100, webs
// 10 x 190 at y = +-100 (A = 4000 + 3800 = 7800 mm2); the middle 160 of
// the right web and of the top flange.
// - My alone: the axis at z = 0, half the web compressed, the top flange
//   whole, the bottom one not;
// - Mz alone: the right web whole, half the flange;
// - a tension of 2000 mm2 with My: compressed (7800 - 2000) / 2 = 2900 =
//   the top flange's 2000 and 2 x 10 (95 - z) of the webs: z = 50; of the
//   web's middle part (80 - 50) / 160 = 0.1875.
TEST(PlasticSection, SharesOfABoxsWalls) {
  PlasticSection box;
  box.addRectangle(-100, 95, 100, 105);
  box.addRectangle(-100, -105, 100, -95);
  box.addRectangle(95, -95, 105, 95);
  box.addRectangle(-105, -95, -95, 95);
  auto web = [](const PlasticAxis& a) { return compressedShare(a, 100, -80, 100, 80); };
  auto flange = [](const PlasticAxis& a) { return compressedShare(a, -80, 100, 80, 100); };
  auto bottom = [](const PlasticAxis& a) { return compressedShare(a, -80, -100, 80, -100); };

  const PlasticAxis my = box.biaxialAxis(0, 1, 0);
  EXPECT_NEAR(web(my), 0.5, 1e-6);
  EXPECT_EQ(flange(my), 1);
  EXPECT_EQ(bottom(my), 0);
  const PlasticAxis mz = box.biaxialAxis(0, 0, 1);
  EXPECT_EQ(web(mz), 1);
  EXPECT_NEAR(flange(mz), 0.5, 1e-6);
  EXPECT_NEAR(web(box.biaxialAxis(-2000, 1, 0)), 0.1875, 1e-6);
}

// The closed form of the web's compressed share (symmetricWebShare), which
// the rolled I and channel and the hollow sections take under N with one
// moment, against the distribution of the whole section, for three
// sections symmetric about the axis of bending, each with the moment in
// either sense:
// - an I 400 deep: flanges 200 x 20, web 10 x 360 with root fillets r =
//   18, so the flat part d = 360 - 2 x 18 = 324 and A_w = d tw = 3240 mm2;
// - a hollow section 300 x 200 x 10 as four walls (webs 10 x 280), about
//   y: the webs' flat parts d = 300 - 3 x 10 = 270, A_w = 2 d tw = 5400;
// - the same about z: the flanges' flat parts c = 200 - 3 x 10 = 170,
//   A_w = 2 c tf = 3400.
// The force N = n A_w fy: the webs carry it in a band of depth N / (tw
// fy) about mid-depth (about z the flanges, in one of width N / (tf fy)),
// so the compressed share of the flat part is 0.5 (1 + n):
//   n = 0 0.5, 0.3 0.65, -0.3 0.35, 0.8 0.9, -0.8 0.1.
// n = +-1.25 puts the axis beyond the flat part (the force exceeds its
// area and, in the I, the 278 mm2 of the four fillets), in a flange or the
// other pair of walls: the flat part wholly compressed (1) or in tension
// (0), as the closed form takes r at most 1.
TEST(PlasticSection, ClosedFormWebShareAgainstTheDistribution) {
  PlasticSection rolledI;
  rolledI.addRectangle(-100, 180, 100, 200);
  rolledI.addRectangle(-100, -200, 100, -180);
  rolledI.addRectangle(-5, -180, 5, 180);
  rolledI.addFillet(5, 180, 18, 1, -1);
  rolledI.addFillet(-5, 180, 18, -1, -1);
  rolledI.addFillet(5, -180, 18, 1, 1);
  rolledI.addFillet(-5, -180, 18, -1, 1);
  PlasticSection hollow;
  hollow.addRectangle(-100, 140, 100, 150);
  hollow.addRectangle(-100, -150, 100, -140);
  hollow.addRectangle(90, -140, 100, 140);
  hollow.addRectangle(-100, -140, -90, 140);
  struct Section {
    const char* name;
    const PlasticSection& s;
    bool aboutY;
    std::array<double, 4> flatPart;  // mid-line y0, z0, y1, z1 (mm)
    double webArea;                  // A_w (mm2)
  };
  const Section sections[] = {{"I", rolledI, true, {0, -162, 0, 162}, 3240},
                              {"hollow about y", hollow, true, {95, -135, 95, 135}, 5400},
                              {"hollow about z", hollow, false, {-85, 145, 85, 145}, 3400}};
  struct Case {
    double n, share;
  };
  const double fy = 355;
  for (const Section& x : sections) {
    for (const Case& c : {Case{0, 0.5}, Case{0.3, 0.65}, Case{-0.3, 0.35}, Case{0.8, 0.9},
                          Case{-0.8, 0.1}, Case{1.25, 1}, Case{-1.25, 0}}) {
      const double N = c.n * x.webArea;  // mm2 at fy
      const double closed = symmetricWebShare(N * fy, x.webArea, fy);
      EXPECT_NEAR(closed, c.share, 1e-12) << x.name << " n = " << c.n;
      for (bool sense : {true, false}) {
        SCOPED_TRACE(testing::Message() << x.name << " n = " << c.n << " sense " << sense);
        const PlasticBending p = x.aboutY ? x.s.aboutY(N, sense) : x.s.aboutZ(N, sense);
        ASSERT_FALSE(p.usedUp);
        const auto& f = x.flatPart;
        EXPECT_NEAR(compressedShare(p.axis, f[0], f[1], f[2], f[3]), closed, 1e-9);
      }
    }
  }
}

// A flange that the plastic axis enters counts where its mid-plane lies. A
// T of a flange 100 x 20 (z 180 to 200, mid-plane 190) on a web 10 x 180
// (A = 3800 mm2):
// - bending alone: half the area, 1900 mm2, lies in the flange, the axis
//   19 mm below the top (z = 181). With the flange compressed its
//   mid-plane is too (share 1); with the web compressed only 1 mm of the
//   flange is, its mid-plane in tension: no compressed share (the whole
//   thickness counted made it 1);
// - the web compressed under N: (3800 + N) / 2 - 1800 of the flange below
//   the axis, 100 mm wide: N = 1500 mm2 puts the axis at 188.5 and 1790
//   at 189.95 (the mid-plane in tension), 1810 at 190.05 and 1900 at
//   190.5 (compressed); 1800 puts it at the mid-plane itself.
TEST(PlasticSection, AFlangeTheAxisEntersCountsWhereItsMidPlaneLies) {
  PlasticSection tee;
  tee.addRectangle(-50, 180, 50, 200);
  tee.addRectangle(-5, 0, 5, 180);
  auto flange = [](const PlasticAxis& a) { return compressedShare(a, -40, 190, 40, 190); };
  const PlasticBending top = tee.aboutY(0, true), bottom = tee.aboutY(0, false);
  EXPECT_NEAR(top.position(), 181, 1e-6);
  EXPECT_NEAR(bottom.position(), 181, 1e-6);
  EXPECT_EQ(flange(top.axis), 1);
  EXPECT_EQ(flange(bottom.axis), 0);
  EXPECT_TRUE(tee.compressesPoint(0, 1, 0, 0, 190));
  EXPECT_FALSE(tee.compressesPoint(0, -1, 0, 0, 190));
  struct Case {
    double N, axis;
    bool compressed;
  };
  for (const Case& c : {Case{1500, 188.5, false}, Case{1790, 189.95, false},
                        Case{1810, 190.05, true}, Case{1900, 190.5, true}}) {
    SCOPED_TRACE(c.N);
    const PlasticBending p = tee.aboutY(c.N, false);
    EXPECT_NEAR(p.position(), c.axis, 1e-6);
    EXPECT_EQ(flange(p.axis), c.compressed ? 1 : 0);
    EXPECT_EQ(tee.compressesPoint(0, -1, c.N, 0, 190), c.compressed);
  }
}

// The axial force alone against a web's area at fy / gamma M0: 1000 mm2 at
// 355 / 1.1 carry 322.727 kN. A tension or no force never compresses it.
TEST(PlasticSection, AxialForceAloneAgainstTheWeb) {
  Model m;
  m.fy = 355;
  m.gammaM0 = 1.1;
  EXPECT_FALSE(axialForceCompressesWholeWeb(m, 322.72, 1000));
  EXPECT_TRUE(axialForceCompressesWholeWeb(m, 322.73, 1000));
  EXPECT_FALSE(axialForceCompressesWholeWeb(m, 0, 1000));
  EXPECT_FALSE(axialForceCompressesWholeWeb(m, -5000, 1000));
}

// --- the exact plastic neutral axis and the grid -----------------------------

// The plastic axis of the T: half the area, 2900 mm2, lies below it; the web
// holds 1800, so the axis cuts the flange: 1800 + 200 (e - 180) = 2900,
// e = 185.5 mm. Wpl = 200 x 5.5^2 / 2 + 200 x 14.5^2 / 2 + 1800 x 95.5
// = 3 025 + 21 025 + 171 900 = 195 950 mm3 (stationary about the axis, so
// the grid's 0.1 mm step changes it by 200 x 0.1^2 at most).
// A flange 100 x 10 with a 20 wide notch 5 deep cut from its underside
// (a plate of negative width): A = 1000 - 100 = 900, the lower band of
// width 80 holds 400 < 450, the upper one of width 100 the rest:
// e = 5 + 50 / 100 = 5.5 mm.
TEST(PlasticNeutralAxis, TeeAndNotchByHand) {
  const PlasticNeutralAxis t = plasticNeutralAxis(kTee);
  EXPECT_NEAR(t.height, 185.5, 1e-9);
  EXPECT_NEAR(t.modulus, 195950, 1e-6);
  const float e = plasticAxisOnGrid(kTee);
  EXPECT_GE(e, 185.5f);
  EXPECT_LT(e, 185.62f);  // one step and the single-precision drift
  EXPECT_NEAR(PlasticSection(kTee).modulusAboutHeight(e), 195950, 2);
  const std::vector<Plate> notched{{100, 10, 0, 0}, {-20, 5, 40, 0}};
  EXPECT_NEAR(plasticNeutralAxis(notched).height, 5.5, 1e-9);
}

// A cut wider than the plate it is cut from, a plate without height and a
// section without plates have no axis.
TEST(PlasticNeutralAxis, RefusesPartsWithoutSize) {
  EXPECT_THROW(plasticNeutralAxis(std::vector<Plate>{{100, 10, 0, 0}, {-120, 5, 0, 0}}),
               CalcFailure);
  EXPECT_THROW(plasticNeutralAxis(std::vector<Plate>{{100, 10, 0, 10}, {10, 0, 45, 10}}),
               CalcFailure);
  EXPECT_THROW(plasticNeutralAxis(std::vector<Plate>{}), CalcFailure);
}

// The grid as its definition reads: every trial height in turn.
float gridStepByStep(const std::vector<Plate>& plates) {
  double A = 0;
  for (const Plate& p : plates) A += p.B * p.T;
  float e = 2.0f;
  for (;;) {
    e = static_cast<float>(e + 0.1);
    double below = 0;
    for (const Plate& p : plates) {
      if (p.y0 + p.T <= e) below += p.B * p.T;
      else if (p.y0 < e) below += p.B * (e - p.y0);
    }
    if (below >= A / 2) return e;
  }
}

// The jump along the trial heights lands on the very trial height that
// trying them one by one finds, for plastic axes from a few millimetres to
// 3 m, in the web and in either flange (every binade of the steps).
TEST(PlasticAxisOnGrid, MatchesTheStepByStepGrid) {
  for (double h : {6.0, 21.0, 37.5, 64.0, 100.0, 128.3, 255.9, 256.0, 300.0, 511.7, 512.0,
                   777.7, 1024.0, 1500.0, 2048.2, 3000.0}) {
    for (double b1 : {5.0, 150.0, 400.0}) {
      for (double b2 : {5.0, 200.0, 1000.0}) {
        const double tf1 = std::min(0.2 * h, 25.0), tf2 = std::min(0.15 * h, 15.0);
        const std::vector<Plate> plates{{b1, tf1, 0, h - tf1},
                                        {0.1 + 0.01 * h, h - tf1 - tf2, 0, tf2},
                                        {b2, tf2, 0, 0}};
        EXPECT_EQ(plasticAxisOnGrid(plates), gridStepByStep(plates))
            << "h " << h << ", b1 " << b1 << ", b2 " << b2;
      }
    }
  }
}

// A thin, very wide bottom flange that holds more than half the area puts
// the exact axis at 0.50 mm (1000 x 1 below 0.1 mm plates, h = 20 mm: half
// the area 500.95 mm2 lies 0.50095 mm up): the first trial height, 2.1 mm.
TEST(PlasticAxisOnGrid, NeverBelowTheFirstTrialHeight) {
  const std::vector<Plate> plates{{0.1, 0.1, 0, 19.9}, {0.1, 18.9, 0, 1}, {1000, 1, 0, 0}};
  EXPECT_FLOAT_EQ(plasticAxisOnGrid(plates), 2.1f);
}

// Plates of no or negative height (a web that the flanges leave no room)
// never reach half the area: the grid refuses them instead of running on.
TEST(PlasticAxisOnGrid, RefusesPlatesWithoutArea) {
  for (double hw : {0.0, -5.0}) {
    const std::vector<Plate> plates{{200, 20, 0, 15}, {10, hw, 95, 15}, {200, 15, 0, 0}};
    EXPECT_THROW(plasticAxisOnGrid(plates), CalcFailure) << "web height " << hw;
  }
  EXPECT_THROW(plasticAxisOnGrid(std::vector<Plate>{}), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
