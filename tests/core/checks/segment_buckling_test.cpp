// The critical moment of lateral-torsional buckling by the independent
// Ritz solution of the tests' support code (support/ritz_mcr.h), held to
// the closed forms. IPE 330 of the stability fixture: E 210 000, G = E /
// 2.6 = 80 769.2 MPa, Iz 7.881e6, It 2.815e5 mm4, Iw 1.991e11 mm6, h 330.
#include <gtest/gtest.h>

#include "support/ritz_mcr.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

test::RitzSection ipe330() { return {210000, 210000 / 2.6, 7.881e6, 2.815e5, 1.991e11}; }

// A simply supported span L (mm) under a uniform load q (N/mm) and a
// point load P (N) at a (mm).
test::RitzSpan simpleSpan(double L, double q, double P, double a) {
  test::RitzSpan s;
  s.L = L;
  s.M = [=](double x) {
    return q * x * (L - x) / 2 + (x < a ? P * (L - a) * x / L : P * a * (L - x) / L);
  };
  if (q != 0) s.q = [q](double) { return q; };
  if (P != 0) s.points = {{a, P}};
  return s;
}

// --- the Ritz solution against the closed forms ------------------------------

// IPE 330 over 5.70 m (the beam of SX001a):
//   Ncr = pi^2 E Iz / L^2 = 502 748 N
//   Iw / Iz + L^2 G It / (pi^2 E Iz) = 25 263.29 + 45 224.49 = 70 487.78 mm2
//   Mcr0 = 502 748 x sqrt(70 487.78) = 502 748 x 265.4954 = 133.478 kNm
// A uniform moment buckles at Mcr0 itself (its mode is the first sine).
TEST(RitzReference, AUniformMomentBucklesAtMcr0) {
  test::RitzSpan span;
  span.L = 5700;
  span.M = [](double) { return 1e8; };
  EXPECT_NEAR(test::ritzCriticalFactor(ipe330(), span, 0) * 1e8 / 1e6, 133.478, 0.01);
  EXPECT_NEAR(test::uniformMomentMcr(ipe330(), 5700) / 1e6, 133.478, 0.01);
}

// A uniform load (C1 1.13, C2 0.45 of the ECCS tables, k = 1) and a point
// load at mid-span (C1 1.35, C2 0.55 to 0.63 as the sources give it) over
// the same span, Mcr = C1 Ncr [sqrt(70 487.78 + (C2 zg)^2) - C2 zg]:
//   uniform, zg 0:    1.13 x 133.478                                = 150.83
//   uniform, zg +165: C2 zg 74.25, 1.13 x 502 748 x (275.682 - 74.25) = 114.43
//   uniform, zg -165: 1.13 x 502 748 x (275.682 + 74.25)              = 198.80
//   (SX001a publishes 113.9 kNm on the top flange with C1 1.127, C2 0.454)
//   point, zg 0:      1.35 x 133.478                                = 180.20
//   point, zg +165:   C2 0.55: 1.35 x 502 748 x (280.577 - 90.75)   = 128.84
//                     C2 0.63: 1.35 x 502 748 x (285.120 - 103.95)  = 122.96
// The uniform load within 0.5 %, the point load's C1 within 1 % and its
// Mcr on the top flange between the two C2.
TEST(RitzReference, UniformAndPointLoadsMeetTheTables) {
  const double L = 5700;
  const test::RitzSpan uniform = simpleSpan(L, 1, 0, 0);
  const double Mq = L * L / 8;  // the peak of q = 1 N/mm, N mm
  struct Case {
    double zg, Mcr;
  };
  for (const Case& c : {Case{0, 150.83}, Case{165, 114.43}, Case{-165, 198.80}}) {
    const double Mcr = test::ritzCriticalFactor(ipe330(), uniform, c.zg) * Mq / 1e6;
    EXPECT_NEAR(Mcr, c.Mcr, 0.005 * c.Mcr) << "zg " << c.zg;
  }
  test::RitzSpan point = simpleSpan(L, 0, 1000, L / 2);
  const double MP = 1000 * L / 4;
  EXPECT_NEAR(test::ritzCriticalFactor(ipe330(), point, 0) * MP / 1e6, 180.20, 0.01 * 180.20);
  const double top = test::ritzCriticalFactor(ipe330(), point, 165) * MP / 1e6;
  EXPECT_GT(top, 122.96);
  EXPECT_LT(top, 128.84);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
