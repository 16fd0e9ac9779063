// The plastic measure of sections/shared/plastic_section.h: the ratio of
// actions to the plastic surface, the resistance in a moment's direction
// (biaxial) and its axis (biaxialAxis), for sections with and without a
// shift of the strength centroid off the reference.
//
// Every axis's distribution is a point of the plastic surface: it carries
// its own resultants (a lower bound of 6.2.1(6)) and no admissible stress
// field does more work on that axis's strains, so that no point beyond it
// in the direction of its normal is carried. So the ratio of the
// resultants S of any axis is 1, and that of P + k (S - P), P the point
// the ratio measures from, is k: checks that need no hand value and reach
// every direction and place of the axis, and so every branch of the
// searches. Hand values where the section allows them: the largest force
// a two-strength rectangle carries with no moment about its middle, and
// the load factor along the N axis beyond it.
#include "sections/shared/plastic_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "model/float_faults.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A rectangle 100 wide (y) and 200 deep (z) about its middle, the lower
// half at strength 1 and the upper at 0.5 (a shear area at (1 - rho) fy),
// N acting at the middle: the strength centroid lies (10000 x -50 + 5000 x
// 50) / 15000 = 16.667 mm below it.
PlasticSection twoStrengths() {
  PlasticSection s;
  s.addRectangle(-50, -100, 50, 0, 1);
  s.addRectangle(-50, 0, 50, 100, 0.5);
  return s;
}

// A rolled I 400 deep: flanges 200 x 20, web 10 x 360, root fillets r 18;
// at the centroid.
PlasticSection rolledI(double webStrength = 1) {
  PlasticSection s;
  s.addRectangle(-100, 180, 100, 200);
  s.addRectangle(-100, -200, 100, -180);
  s.addRectangle(-5, -180, 5, 180, webStrength);
  for (const auto& [y, z, dy, dz] : {std::array<double, 4>{5, 180, 1, -1}, {-5, 180, -1, -1},
                                     {5, -180, 1, 1}, {-5, -180, -1, 1}})
    s.addFillet(y, z, 18, dy, dz, webStrength);
  return s;
}

// A channel h 240, b 90, tw 7, tf 12.5, r 12, y from the back, its web,
// fillets and the inner half of its flanges beside them at `web` (a shear
// area of Vz at (1 - rho) fy), N on the gross centroid.
PlasticSection channel(double web) {
  const double h = 240, b = 90, tw = 7, tf = 12.5, r = 12;
  const double top = h - tf, beside = tw + r, half = tf / 2;
  PlasticSection s;
  s.addRectangle(0, tf, tw, top, web);
  s.addRectangle(beside, 0, b, tf);
  s.addRectangle(beside, top, b, h);
  s.addRectangle(0, 0, beside, half);
  s.addRectangle(0, h - half, beside, h);
  s.addRectangle(0, half, beside, tf, web);
  s.addRectangle(0, top, beside, h - half, web);
  s.addFillet(tw, tf, r, 1, 1, web);
  s.addFillet(tw, top, r, 1, -1, web);
  const auto c = s.centroid();
  s.setReference(c[0], c[1]);
  return s;
}

// A welded single-symmetric I: h 400, top flange 300 x 20, bottom 150 x
// 12, web 12, its web at `web`, N on the gross centroid.
PlasticSection singleSymmetricI(double web) {
  PlasticSection s = plasticSectionOfI({300, 20, 390, 150, 12, 6, 12, 12, 380}, 1, web);
  const auto c = s.centroid();
  s.setReference(c[0], c[1]);
  return s;
}

struct Section {
  const char* name;
  PlasticSection s;
};

std::vector<Section> sections() {
  PlasticSection rectangle;
  rectangle.addRectangle(-50, -100, 50, 100);
  return {{"rectangle", rectangle},
          {"two strengths", twoStrengths()},
          {"rolled I", rolledI()},
          {"rolled I, web used up", rolledI(0)},
          {"channel", channel(1)},
          {"channel beside a shear", channel(0.67)},
          {"channel, web used up", channel(0)},
          {"single-symmetric I", singleSymmetricI(1)},
          {"single-symmetric I beside a shear", singleSymmetricI(0.4)}};
}

// The resultants of axes in 24 directions, each at 7 places across the
// section (from the corner the normal points from to the one it points
// to), those well inside the capacity with a moment.
struct SurfacePoint {
  PlasticAxis axis;
  PlasticResultants S;
};
std::vector<SurfacePoint> surfacePoints(const PlasticSection& s) {
  std::vector<SurfacePoint> points;
  const double total = s.capacity();
  for (int i = 0; i < 24; ++i) {
    const double phi = 2 * std::numbers::pi * (i + 0.3) / 24;
    const double ny = std::sin(phi), nz = std::cos(phi);
    const double lo = s.axisCarrying(ny, nz, total).p, hi = s.axisCarrying(ny, nz, -total).p;
    for (double f : {0.08, 0.2, 0.35, 0.5, 0.65, 0.8, 0.92}) {
      const PlasticAxis a{ny, nz, lo + f * (hi - lo)};
      const PlasticResultants S = s.resultants(a);
      if (std::fabs(S.N) < 0.98 * total && std::hypot(S.My, S.Mz) > 1e-3 * total)
        points.push_back({a, S});
    }
  }
  return points;
}

// The point the ratio of actions at the force N measures from: (N, 0, 0)
// while the section carries N on the reference with room to spare, else
// (Nc, 0, 0) with the sign of N, Nc = N0 - (Npl - N0).
double fromForce(const PlasticSection& s, double N) {
  const double Nc = std::max(0.0, 2 * s.forceWithoutMoment() - s.capacity());
  return std::fabs(N) <= Nc ? N : N > 0 ? Nc : -Nc;
}

// Each axis's resultants have the ratio 1; the actions on the line from
// the point the ratio measures from through them, at k times the way,
// have the ratio k. No floating-point fault is raised.
TEST(PlasticMeasure, TheRatioIsOneOnTheSurfaceAndGrowsAlongTheLine) {
  for (const Section& x : sections()) {
    int checked = 0;
    for (const SurfacePoint& q : surfacePoints(x.s)) {
      const PlasticResultants& S = q.S;
      SCOPED_TRACE(testing::Message() << x.name << ": N " << S.N << ", My " << S.My << ", Mz "
                                      << S.Mz);
      clearFloatingPointFaults();
      EXPECT_NEAR(x.s.ratio(S.N, S.My, S.Mz), 1, 1e-9);
      const double P = fromForce(x.s, S.N);
      for (double k : {0.5, 1.7}) {
        const double N = P + k * (S.N - P);
        if (!(std::fabs(N) < x.s.capacity())) continue;
        EXPECT_NEAR(x.s.ratio(N, k * S.My, k * S.Mz), k, 1e-9 * k) << "k " << k;
      }
      EXPECT_EQ(raisedFloatingPointFaults(), 0);
      ++checked;
    }
    EXPECT_GT(checked, 60) << x.name;
  }
}

// Where the section carries the force with no moment, the resistance in
// the direction of an axis's moment at its force is that moment:
// biaxial's chord between two distributions on either side lies within
// the surface and, the two within a hair of the direction, on it but for
// rounding; biaxialAxis gives an axis of the same force and moment.
TEST(PlasticMeasure, TheResistanceInADirectionIsTheSurfacesThere) {
  for (const Section& x : sections()) {
    const double N0 = x.s.forceWithoutMoment();
    for (const SurfacePoint& q : surfacePoints(x.s)) {
      const PlasticResultants& S = q.S;
      if (!(std::fabs(S.N) < N0)) continue;
      SCOPED_TRACE(testing::Message() << x.name << ": N " << S.N << ", My " << S.My << ", Mz "
                                      << S.Mz);
      const double M = std::hypot(S.My, S.Mz);
      const PlasticBiaxial b = x.s.biaxial(S.N, S.My, S.Mz);
      ASSERT_FALSE(b.usedUp);
      EXPECT_LE(std::hypot(b.My, b.Mz), M * (1 + 1e-12));
      EXPECT_NEAR(std::hypot(b.My, b.Mz), M, 1e-9 * M);
      EXPECT_NEAR(b.My * S.Mz - b.Mz * S.My, 0, 1e-9 * M * M);
      const PlasticResultants r = x.s.resultants(x.s.biaxialAxis(S.N, S.My, S.Mz));
      EXPECT_NEAR(r.N, S.N, 1e-12 * x.s.capacity());
      EXPECT_NEAR(r.My, S.My, 1e-9 * M);
      EXPECT_NEAR(r.Mz, S.Mz, 1e-9 * M);
    }
  }
}

// The rectangle of two strengths, by hand. All compressed it carries 15
// 000 mm2 with My = 10000 x -50 + 5000 x 50 = -250 000 mm3 about its
// middle; turning a strip a deep at its foot (strength 1) to tension
// takes 200 a of the force and adds 200 a (100 - a / 2) to My, which is 0
// where a^2 - 200 a + 2500 = 0: a = 100 - 50 sqrt 3 = 13.3975 mm. So N0 =
// 15000 - 200 a = 10000 sqrt 3 - 5000 = 12 320.508 mm2 (by symmetry about
// z the axis is level). Beyond Nc = 2 N0 - 15000 = 9641.016 the ratio of
// a force alone is its load factor from Nc: (N - Nc) / (N0 - Nc), 1 at
// N0; the same in tension. Below Nc a force alone has the ratio 0.
TEST(PlasticMeasure, AForceAloneBeyondTheShiftByHand) {
  const PlasticSection s = twoStrengths();
  const double N0 = 10000 * std::sqrt(3.0) - 5000, Nc = 2 * N0 - 15000;
  EXPECT_NEAR(s.forceWithoutMoment(), N0, 1e-8 * N0);
  struct Case {
    double N, ratio;
  };
  for (const Case& c : {Case{9000, 0}, Case{11000, (11000 - Nc) / (N0 - Nc)},
                        Case{N0, 1}, Case{13000, (13000 - Nc) / (N0 - Nc)},
                        Case{-13000, (13000 - Nc) / (N0 - Nc)}}) {
    EXPECT_NEAR(s.ratio(c.N, 0, 0), c.ratio, 1e-9) << c.N;
  }
}

// An answer kept for the points of a member is the one worked out afresh
// (a new thread keeps none): asked in turn of sections that differ in one
// strength, one corner or the reference, and again.
TEST(PlasticMeasure, AKeptAnswerIsTheOneWorkedOutAfresh) {
  const auto afresh = [](const std::function<double()>& f) {
    double value = 0;
    std::thread([&] { value = f(); }).join();
    return value;
  };
  PlasticSection moved = channel(0.67);
  moved.setReference(10, 120);
  PlasticSection wider = channel(0.67);
  wider.addRectangle(90, 0, 90.5, 12.5);
  const std::vector<PlasticSection> variants{channel(0.67), channel(0.66), moved, wider};
  struct Ask {
    double N, My, Mz;
  };
  const Ask asks[] = {{300, 30000, 0}, {300, 0, -8000}, {2500, 20000, -5000}, {-2500, 0, 4000}};
  for (int round = 0; round < 2; ++round)
    for (std::size_t v = 0; v < variants.size(); ++v)
      for (const Ask& a : asks) {
        SCOPED_TRACE(testing::Message() << "variant " << v << ", N " << a.N);
        const PlasticSection& s = variants[v];
        EXPECT_EQ(s.ratio(a.N, a.My, a.Mz), afresh([&] { return s.ratio(a.N, a.My, a.Mz); }));
        EXPECT_EQ(s.forceWithoutMoment(), afresh([&] { return s.forceWithoutMoment(); }));
        EXPECT_EQ(s.aboutZ(a.N, true).M, afresh([&] { return s.aboutZ(a.N, true).M; }));
      }
  // A copy of a section asked above, given one more part afterwards, is the
  // wider section: its answers are the wider one's, not the copied one's.
  PlasticSection grown = variants[0];
  grown.addRectangle(90, 0, 90.5, 12.5);
  for (const Ask& a : asks) {
    SCOPED_TRACE(testing::Message() << "grown, N " << a.N);
    EXPECT_EQ(grown.ratio(a.N, a.My, a.Mz), variants[3].ratio(a.N, a.My, a.Mz));
    EXPECT_NE(grown.ratio(a.N, a.My, a.Mz), variants[0].ratio(a.N, a.My, a.Mz));
    EXPECT_EQ(grown.forceWithoutMoment(), variants[3].forceWithoutMoment());
    EXPECT_EQ(grown.aboutZ(a.N, true).M, variants[3].aboutZ(a.N, true).M);
  }
  // The same plates asked about (0, 0) and then about their centroid: the
  // axis that carries N is sought by slopes measured from the reference,
  // and so is the one worked out about the centroid to the bit. And a
  // moment of the direction of one axis with a hair about the other
  // (1e-17 of it: the same atan2) is not the moment about that axis alone,
  // whose axis is sought parallel to it: each is the one worked out
  // afresh, whichever was asked first.
  PlasticSection same = channel(1);
  const auto centroid = same.centroid();
  for (int k = 0; k < 8; ++k) {
    const double phi = 2 * std::numbers::pi * (k + 0.3) / 8;
    const double ny = std::sin(phi), nz = std::cos(phi);
    for (int i = -3; i <= 3; ++i) {
      const double N = same.capacity() * i / 4;
      SCOPED_TRACE(testing::Message() << "phi " << phi << ", N " << N);
      same.setReference(0, 0);
      EXPECT_EQ(same.axisCarrying(ny, nz, N).p,
                afresh([&] { return same.axisCarrying(ny, nz, N).p; }));
      same.setReference(centroid[0], centroid[1]);
      EXPECT_EQ(same.axisCarrying(ny, nz, N).p,
                afresh([&] { return same.axisCarrying(ny, nz, N).p; }));
    }
  }
  for (bool hairFirst : {false, true})
    for (int i = -9; i <= 9; ++i) {
      const double N = same.capacity() * i / 10, M = 1e5;
      SCOPED_TRACE(testing::Message() << "the hair first " << hairFirst << ", N " << N);
      for (const auto& [My, Mz] : hairFirst ? std::array<std::array<double, 2>, 4>{{
                                                  {1e-17 * M, M}, {0, M}, {M, 1e-17 * M}, {M, 0}}}
                                            : std::array<std::array<double, 2>, 4>{{
                                                  {0, M}, {1e-17 * M, M}, {M, 0}, {M, 1e-17 * M}}})
        EXPECT_EQ(same.ratio(N, My, Mz), afresh([&] { return same.ratio(N, My, Mz); }))
            << "My " << My << ", Mz " << Mz;
    }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
