// The critical moment of a segment between lateral restraints under its
// own moment diagram (checks/segment_buckling.h, the segments of
// checks/lateral_torsional.h): first the independent Ritz solution of the
// tests' support code (support/ritz_mcr.h) held to the closed forms, then
// the program's segments held to that solution. IPE 330 of the stability
// fixture: E 210 000, G = E / 2.6 = 80 769.2 MPa, Iz 7.881e6, It 2.815e5
// mm4, Iw 1.991e11 mm6, h 330.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "checks/lateral_torsional.h"
#include "checks/ltb_values.h"
#include "core/checks/stability_fixture.h"
#include "model/errors.h"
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

// The part of a span between x0 and x1 as a span of its own between fork
// ends (a segment between two lateral restraints): its moments, loads and
// the point loads on it, a point load at an end included (where it acts
// at a restraint).
test::RitzSpan part(const test::RitzSpan& s, double x0, double x1) {
  test::RitzSpan p;
  p.L = x1 - x0;
  p.M = [M = s.M, x0](double x) { return M(x0 + x); };
  if (s.q) p.q = [q = s.q, x0](double x) { return q(x0 + x); };
  for (const auto& [x, P] : s.points)
    if (x >= x0 && x <= x1) p.points.push_back({x - x0, P});
  for (double k : s.kinks) p.kinks.push_back(k - x0);
  return p;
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

// --- the program's segments against the Ritz solution --------------------------

// A member of IPE 330 over 12 m with its lateral restraints, its diagram
// at the 51 stations from the loads of `span`, checked in either sense.
struct SegmentCase {
  const char* name;
  int restraints, segment;
  double q, P, a;  // N/mm; N at a mm
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class SegmentByItsOwnDiagram : public ::testing::TestWithParam<SegmentCase> {};

// Each segment's Mcr, by the program from the stations of its diagram
// (three terms of the twist, the lateral deflection eliminated), within 1 %
// of the Ritz solution of the segment between fork ends from the loads
// themselves (sixteen terms each of v and phi), at the shear centre (load
// level 2), on the top flange (level 1, zg = +165) and on the bottom flange
// (level 3, zg = -165). The moment both take is the segment's largest,
// at a station:
//   uniform load, restraint at mid-span: 6 to 12 m, its peak qL^2/8 at the
//     restraint and 0 at the support (the case the end-moment tables read as
//     psi = 0, C1 1.77; its own diagram gives 1.33)
//   uniform load, restraints at thirds: 4 to 8 m, end moments 8/9 of the
//     peak, the peak between them (the restraints between stations 16 and
//     17, 33 and 34)
//   point load at 2.4 m (station 10), restraint at mid-span: 0 to 6 m, the
//     peak at the load, 0 and 1/2 of it at the ends
//   point load at the restraint at mid-span: 0 to 6 m triangular, the load
//     at the fork end, where its height does nothing
TEST_P(SegmentByItsOwnDiagram, MeetsTheRitzSolution) {
  const SegmentCase& c = GetParam();
  const double L = 12000;
  const test::RitzSpan span = simpleSpan(L, c.q, c.P, c.a);
  const double x0 = L * c.segment / (c.restraints + 1);
  const double x1 = L * (c.segment + 1) / (c.restraints + 1);
  test::RitzSpan segment = part(span, x0, x1);
  if (c.P != 0 && c.a > x0 && c.a < x1) segment.kinks.push_back(c.a - x0);

  auto m = test::stabilityModel();
  test::setIPE330(*m);
  m->L = 12;
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = static_cast<int16_t>(c.restraints);
  double MEd = 0;  // the segment's largest station moment, N mm
  for (int j = 0; j <= 50; ++j) {
    const double x = L * j / 50, M = span.M(x);
    m->resultMy[j] = static_cast<float>(M / 1e6);
    if (x >= x0 - 1e-9 && x <= x1 + 1e-9) MEd = std::max(MEd, M);
  }
  struct Level {
    int16_t level;
    double zg;
  };
  for (const Level& l : {Level{2, 0}, Level{1, 165}, Level{3, -165}}) {
    SCOPED_TRACE(l.level);
    m->loadLevel = l.level;
    const LtbValues v = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values;
    const double reference = test::ritzCriticalFactor(ipe330(), segment, l.zg) * MEd;
    EXPECT_NEAR(at(v.mcrSegment, c.segment), reference, 0.01 * reference);
    EXPECT_DOUBLE_EQ(v.zg, l.zg);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentByItsOwnDiagram,
    ::testing::Values(SegmentCase{"UniformLoadPeakAtTheRestraint", 1, 1, 10, 0, 0},
                      SegmentCase{"UniformLoadMiddleThird", 2, 1, 10, 0, 0},
                      SegmentCase{"PointLoadInTheSegment", 1, 0, 0, 100e3, 2400},
                      SegmentCase{"PointLoadAtTheRestraint", 1, 0, 0, 100e3, 6000}),
    [](const auto& info) { return std::string(info.param.name); });

// The segment's factors as the window shows them, for the uniform load
// with its peak at the restraint (6 to 12 m, M = Mmax (1 - xi^2) from the
// restraint): C1 = Ritz Mcr / Mcr0 of the 6 m segment, where
//   Mcr0 = pi^2 E Iz / 6000^2 x sqrt(25 263.29 + 45 224.49 x (6000 /
//   5700)^2) = 453 730 x sqrt(75 373.5) = 124.568 kNm;
// on the top flange C2 is that of the three-factor formula which gives the
// segment's Mcr: with r = Mcr / (C1 Mcr0), C2 zg / sqrt(75 373.5) = (1 -
// r^2) / (2 r). The shear centre's C2 is the rate at zg = 0; both near
// 0.13 (for the whole span's parabola 0.45: the segment carries a quarter
// of its peak as its own load).
TEST(SegmentByItsOwnDiagram, ShowsTheFactorsOfItsMcr) {
  const double L = 12000;
  const test::RitzSpan segment = part(simpleSpan(L, 10, 0, 0), 6000, 12000);
  const double Mcr0 = test::uniformMomentMcr(ipe330(), 6000), MEd = 10 * L * L / 8;
  EXPECT_NEAR(Mcr0 / 1e6, 124.568, 0.001);
  auto m = test::stabilityModel();
  test::setIPE330(*m);
  m->L = 12;
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = 1;
  test::setParabolicMy(*m, MEd / 1e6);
  const double C1 = test::ritzCriticalFactor(ipe330(), segment, 0) * MEd / Mcr0;
  m->loadLevel = 2;
  LtbValues v = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values;
  EXPECT_NEAR(v.C1, C1, 0.005 * C1);
  EXPECT_NEAR(v.C1, 1.33, 0.01);
  EXPECT_NEAR(v.C2, 0.13, 0.01);
  EXPECT_NEAR(v.kc, 1 / std::sqrt(v.C1), 1e-6);

  m->loadLevel = 1;
  v = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values;
  const double r = test::ritzCriticalFactor(ipe330(), segment, 165) * MEd / (C1 * Mcr0);
  const double C2 = (1 - r * r) / (2 * r) * std::sqrt(75373.5) / 165;
  EXPECT_NEAR(v.C1, C1, 0.005 * C1);  // the shear centre's: kc reads it
  EXPECT_NEAR(v.C2, C2, 0.01 * C2);
  EXPECT_NEAR(v.C2, 0.13, 0.01);
}

// A length factor other than 1 takes the general expression's ratio of C1
// at kLT to C1 at 1 for the segment's own diagram, as the whole member takes
// the tables' rows at kLT. The uniform load beside the restraint at
// mid-span, M = (1 - xi^2) from the restraint, read at 0, 0.24, 0.5, 0.76,
// 1 of the segment: 1, 0.9424, 0.7496 (between the stations 12 and 13 of
// the segment, 0.7696 and 0.7296), 0.4224, 0:
//   k 1:   A1 = (1 + 5 x 0.88812 + 10 x 0.56190 + 5 x 0.17842) / 21
//          = 0.569129, C1 = 1 / sqrt(A1) = 1.325533
//   k 0.5: a1 = a5 = 0.5, a2 = a4 = 2.5, a3 = 20: A1 = (1 + 0.5 + 2.5 x
//          0.88812 + 20 x 0.56190 + 2.5 x 0.17842) / 27 = 0.570531, A2 =
//          (1 + 2 x 0.9424 + 3 x 0.7496 + 2 x 0.4224) / 9 = 0.664267, with
//          sqrt k = 0.707107 and (1 - 0.707107) A2 / 2 = 0.097279: C1 =
//          (sqrt(0.707107 x 0.570531 + 0.097279^2) + 0.097279) / 0.570531
//          = 1.296760
//   ratio 1.296760 / 1.325533 = 0.97829
// Its Mcr takes kL = 3 m.
TEST(SegmentByItsOwnDiagram, ALengthFactorTakesTheGeneralExpressionsRatio) {
  auto m = test::stabilityModel();
  test::setIPE330(*m);
  m->L = 12;
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = 1;
  m->loadLevel = 2;
  test::setParabolicMy(*m, 180);
  m->kLT = 1.0f;
  const double fork = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values.C1;
  m->kLT = 0.5f;
  const LtbValues v = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values;
  EXPECT_NEAR(v.C1 / fork, 0.97829, 2e-5);
  EXPECT_FLOAT_EQ(v.lengthLT, 3.0f);
}

// The segments of a member under member loads take one rule, straight or
// not: a load that grows from nothing moves the segment's Mcr smoothly
// from that of its straight diagram. A fixed end's 100 kNm falling
// straight to 0 over the member, one restraint at mid-span: segment 0
// from 100 to 50 kNm (psi 0.5), its Mcr that of the Ritz solution of
// that line (above the tables' C1 1.31 of psi 0.5, which end forces keep),
// and with a uniform load of 1e-6 N/mm added (a moment of 2e-5 kNm at
// most, 2e-7 of the diagram's), the same to 1e-5.
TEST(SegmentByItsOwnDiagram, ASmallLoadMovesItsMcrSmoothly) {
  const double L = 12000;
  auto m = test::stabilityModel();
  test::setIPE330(*m);
  m->L = 12;
  m->loadMode = kLoadModeMemberLoads;
  m->lateralRestraints = 1;
  m->loadLevel = 1;
  test::RitzSpan line;
  line.L = 6000;
  line.M = [](double x) { return 100e6 * (1 - x / 12000); };
  const double reference = test::ritzCriticalFactor(ipe330(), line, 0) * 100e6;
  double before = 0;
  for (const double q : {0.0, 1e-6}) {
    for (int j = 0; j <= 50; ++j) {
      const double x = L * j / 50;
      m->resultMy[j] = static_cast<float>((100e6 * (1 - x / L) + q * x * (L - x) / 2) / 1e6);
    }
    const LtbValues v = lateralTorsionalCheck(*m, 0, m->MyEdLT, ltbValues(*m)).values;
    EXPECT_NEAR(at(v.mcrSegment, 0), reference, 0.01 * reference);
    EXPECT_GT(at(v.segmentC1, 0), 1.31);
    if (q == 0) before = at(v.mcrSegment, 0);
    else EXPECT_NEAR(at(v.mcrSegment, 0), before, 1e-5 * before);
  }
}

// The factors of a segment kept for a question asked again are those
// worked out afresh (a new thread keeps none), to the bit. Asked in turn,
// twice over, each question after one that differs from it in one input
// only, whose factors differ from its own, so that an answer kept for the
// one and taken for the other would show:
// - IPE 330 over 12 m with two restraints on the top flange, My = 720 x (1
//   - x) - 120 (1 - x) kNm in the sense of its sagging moments (its first
//   segment runs from -120 to +80 kNm: the sense scales the hogging
//   moments down to 80), and the same member with one station's moment
//   one step of its float lower, its load on the bottom flange, a warping
//   constant 1 % larger, kLT 0.9, or in the other sense;
// - a diagram at +10 kNm at the stations beside the restraints at 16 2/3
//   and 33 1/3 stations and +100 kNm between them, but -1000 kNm at the
//   station before, so that it reads -327 kNm at the first restraint:
//   either sign and the sense of sagging take the middle segment's 100 kNm
//   as its moment, but the sense scales the restraint's moment down to 100
//   (the share of the other sign alone differs; the first segment has 5
//   kNm of the sense at a station of its own);
// - a segment at 100 kNm whose middle station lies 5e-6 of it higher:
//   either sign takes it as a uniform moment of its end's 100 kNm (a peak
//   within 1e-5 of the end moment is not a larger one), the sense as its
//   largest moment (the moment its diagram is read over alone differs).
// Both senses of a segment that neither scales down (100 to -100 kNm
// between the support and a restraint at mid-span) take one shape and give
// the same factors.
TEST(SegmentByItsOwnDiagram, AKeptAnswerIsTheOneWorkedOutAfresh) {
  using Factors = std::array<Arr<double, 6>, 3>;  // C1, C2 and Mcr of each segment
  const auto factors = [](const Model& m, MomentSense sense) {
    const LtbValues v = lateralTorsionalCheck(m, sense, m.MyEdLT, ltbValues(m)).values;
    return Factors{v.segmentC1, v.segmentC2, v.mcrSegment};
  };
  const auto afresh = [&](const Model& m, MomentSense sense) {
    Factors f;
    std::thread([&] { f = factors(m, sense); }).join();
    return f;
  };
  const auto bits = [](const Factors& f) {
    std::vector<std::uint64_t> b;
    for (const auto& values : f)
      for (const double v : values) b.push_back(std::bit_cast<std::uint64_t>(v));
    return b;
  };
  const auto member = [](double hogging) {
    auto m = test::stabilityModel();
    test::setIPE330(*m);
    m->L = 12;
    m->loadMode = kLoadModeMemberLoads;
    m->lateralRestraints = 2;
    m->loadLevel = 1;
    for (int j = 0; j <= 50; ++j) {
      const double x = j / 50.0;
      m->resultMy[j] = static_cast<float>(720 * x * (1 - x) - hogging * (1 - x));
    }
    return m;
  };
  // Each question, and the one before it whose factors it must not take
  // (-1 for none).
  struct Asked {
    const char* name;
    std::shared_ptr<Model> m;
    MomentSense sense;
    int differsFrom;
  };
  std::vector<Asked> asked;
  asked.push_back({"the member", member(120), +1, -1});
  asked.push_back({"a station's moment", member(120), +1, 0});
  asked.back().m->resultMy[5] = std::nextafter(asked.back().m->resultMy[5], 0.0f);
  asked.push_back({"the load's height", member(120), +1, 0});
  asked.back().m->loadLevel = 3;
  asked.push_back({"the warping constant", member(120), +1, 0});
  asked.back().m->Iw = 1.01f * asked.back().m->Iw;
  asked.push_back({"kLT", member(120), +1, 0});
  asked.back().m->kLT = 0.9f;
  asked.push_back({"the sense", member(120), -1, 0});
  const std::shared_ptr<Model> beside = member(0);
  for (int j = 0; j <= 50; ++j)
    beside->resultMy[j] = j == 8    ? 5.0f
                          : j <= 16 ? -1000.0f
                          : j <= 33 ? 100.0f - 90.0f * std::abs(j - 25) / 8
                                    : 0.0f;
  asked.push_back({"either sign beside a restraint", beside, 0, -1});
  asked.push_back({"the sense beside a restraint", beside, +1, 6});
  const std::shared_ptr<Model> level = member(0);
  level->lateralRestraints = 1;
  for (int j = 0; j <= 50; ++j) level->resultMy[j] = j <= 25 ? 100.0f : 100.0f - 4.0f * (j - 25);
  level->resultMy[12] = 100.0005f;
  asked.push_back({"either sign of a level segment", level, 0, -1});
  asked.push_back({"the sense of a level segment", level, +1, 8});
  for (int round = 0; round < 2; ++round)
    for (const Asked& a : asked) {
      SCOPED_TRACE(testing::Message() << a.name << ", round " << round);
      const Factors fresh = afresh(*a.m, a.sense);
      EXPECT_EQ(bits(factors(*a.m, a.sense)), bits(fresh));
      if (a.differsFrom >= 0) {
        const Asked& other = asked[static_cast<std::size_t>(a.differsFrom)];
        EXPECT_NE(bits(fresh), bits(afresh(*other.m, other.sense)));
      }
    }

  auto turning = member(0);
  turning->lateralRestraints = 1;
  for (int j = 0; j <= 50; ++j) turning->resultMy[j] = static_cast<float>(100 - 8 * j);
  const Factors sagging = factors(*turning, +1), hogging = factors(*turning, -1);
  EXPECT_EQ(bits(sagging), bits(afresh(*turning, +1)));
  EXPECT_EQ(bits(hogging), bits(afresh(*turning, -1)));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sagging[k][0]), std::bit_cast<std::uint64_t>(hogging[k][0]));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
