// The numbers of the reference pictures, checked against the standards they
// come from and against the beam theory they rest on.
#include "graphics/info_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

const PsiTable& table(const std::string& picture) {
  for (const auto& t : psiTables())
    if (t.picture == picture) return t;
  throw std::runtime_error("no table " + picture);
}

// The psi0 of a row whose action starts with `action`.
double psi0(const PsiTable& t, const std::string& action) {
  for (const auto& r : t.rows)
    if (r.action.rfind(action, 0) == 0 && r.psi0) return *r.psi0;
  throw std::runtime_error("no row " + action + " in " + t.picture);
}

// EN 1990:2002 Table A1.1, recommended psi0 for buildings.
TEST(PsiTables, TheRecommendedValuesAreThoseOfEN1990TableA1_1) {
  const PsiTable& eu = table("PicturesHelp.EurocodePsi");
  const std::pair<const char*, double> rows[] = {
      {"Category A", 0.7}, {"Category B", 0.7}, {"Category C", 0.7}, {"Category D", 0.7},
      {"Category E", 1.0}, {"Category F", 0.7}, {"Category G", 0.7}, {"Category H", 0.0},
      {"Finland, Iceland, Norway, Sweden", 0.7},
      {"Other CEN member states, site altitude H > 1000 m", 0.7},
      {"Other CEN member states, site altitude H <= 1000 m", 0.5},
      {"Wind loads", 0.6}, {"Temperature", 0.6}};
  for (auto [action, value] : rows) EXPECT_DOUBLE_EQ(psi0(eu, action), value) << action;
}

TEST(PsiTables, OneTableForEachAnnexWithAPicture) {
  const std::vector<std::string> pictures = {
      "PicturesHelp.EurocodePsi", "PicturesHelp.NorwayPsi", "PicturesHelp.SwedenPsi",
      "PicturesHelp.DenmarkPsi",  "PicturesHelp.UKPsi",     "PicturesHelp.FinlandPsi",
      "PicturesHelp.GermanPsi"};
  ASSERT_EQ(psiTables().size(), pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(psiTables()[i].picture, pictures[i]);
    EXPECT_FALSE(psiTables()[i].source.empty());
    for (const auto& r : psiTables()[i].rows) {
      if (r.psi0) {
        EXPECT_TRUE(*r.psi0 >= 0 && *r.psi0 <= 1) << r.action;
      }
    }
  }
  // The United Kingdom's roofs and wind (NA to BS EN 1990 Table NA.A1.1).
  EXPECT_DOUBLE_EQ(psi0(table("PicturesHelp.UKPsi"), "Category H"), 0.7);
  EXPECT_DOUBLE_EQ(psi0(table("PicturesHelp.UKPsi"), "Wind"), 0.5);
}

// C1 of end moments at k = 1 against the approximation C1 = 1.88 - 1.40 psi
// + 0.52 psi^2 <= 2.70, which holds to about 0.02 for psi from -0.5 to 1
// (tolerance 0.03).
TEST(MomentFactors, EndMomentsFollowTheKnownApproximation) {
  const auto& rows = endMomentFactors();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_DOUBLE_EQ(rows.front().psi, 1.0);
  EXPECT_DOUBLE_EQ(rows.back().psi, -1.0);
  for (const auto& r : rows) {
    if (r.psi < -0.5) continue;
    const double approx = std::min(2.70, 1.88 - 1.40 * r.psi + 0.52 * r.psi * r.psi);
    EXPECT_NEAR(r.C1, approx, 0.03) << "psi " << r.psi;
  }
  // A uniform moment is the reference case; equal and opposite end moments
  // give no mono-symmetry term.
  EXPECT_DOUBLE_EQ(rows.front().C1, 1.0);
  EXPECT_DOUBLE_EQ(rows.front().C3, 1.0);
  EXPECT_DOUBLE_EQ(rows.back().C3, 0.0);
}

// ENV 1993-1-1:1992 Table F.1.2.
TEST(MomentFactors, LateralLoadsAreThoseOfTableF1_2) {
  const auto& rows = lateralLoadFactors();
  ASSERT_EQ(rows.size(), 10u);
  struct Published {
    std::size_t row;
    double k, C1, C2, C3;
  };
  for (const Published& p : {Published{0, 1.0, 1.132, 0.459, 0.525},
                             Published{1, 0.5, 0.972, 0.304, 0.980},
                             Published{4, 1.0, 1.365, 0.553, 1.730},
                             Published{7, 0.5, 0.938, 0.715, 4.800}}) {
    EXPECT_DOUBLE_EQ(rows[p.row].k, p.k);
    EXPECT_DOUBLE_EQ(rows[p.row].C1, p.C1);
    EXPECT_DOUBLE_EQ(rows[p.row].C2, p.C2);
    EXPECT_DOUBLE_EQ(rows[p.row].C3, p.C3);
  }
  for (std::size_t i = 0; i < rows.size(); i += 2) {
    EXPECT_EQ(rows[i].load, rows[i + 1].load) << "each case at k = 1.0 and 0.5";
    EXPECT_DOUBLE_EQ(rows[i].k, 1.0);
    EXPECT_DOUBLE_EQ(rows[i + 1].k, 0.5);
  }
}

// --- the uniformly loaded member ----------------------------------------------------

const BeamCase& beam(int16_t supportCase) {
  for (const auto& c : beamCases())
    if (c.supportCase == supportCase) return c;
  throw std::runtime_error("no case");
}

double largest(double (*f)(double)) {
  double m = 0;
  for (int i = 0; i <= 100000; ++i) m = std::max(m, std::abs(f(i / 100000.0)));
  return m;
}

double largestSagging(double (*f)(double)) {
  double m = -1e9;
  for (int i = 0; i <= 100000; ++i) m = std::max(m, f(i / 100000.0));
  return m;
}

// The closed forms by hand (q = L = EI = 1):
//   pinned:        max M = 1/8, max deflection 5/384 at mid-span;
//   pinned-fixed:  R0 = 3/8, M(1) = -1/8, max M = 9/128 at t = 3/8,
//                  max deflection at t = 0.4215: 1/184.6 (text 1/185);
//   fixed:         M(0) = -1/12, M(1/2) = 1/24, max deflection 1/384;
//   cantilever:    M(0) = -1/2, V(0) = 1, deflection at the tip 1/8.
TEST(BeamCases, MomentsShearsAndDeflectionsOfTheClosedForms) {
  EXPECT_NEAR(largestSagging(beam(0).moment), 1.0 / 8, 1e-9);
  EXPECT_NEAR(largest(beam(0).deflection), 5.0 / 384, 1e-9);
  EXPECT_NEAR(beam(1).moment(1), -1.0 / 8, 1e-12);
  EXPECT_NEAR(largestSagging(beam(1).moment), 9.0 / 128, 1e-9);
  EXPECT_NEAR(beam(1).shear(0), 3.0 / 8, 1e-12);
  EXPECT_NEAR(beam(1).shear(1), -5.0 / 8, 1e-12);
  EXPECT_NEAR(1 / largest(beam(1).deflection), 185, 0.5);  // 184.6
  EXPECT_NEAR(beam(2).moment(0), -1.0 / 12, 1e-12);
  EXPECT_NEAR(beam(2).moment(0.5), 1.0 / 24, 1e-12);
  EXPECT_NEAR(largest(beam(2).deflection), 1.0 / 384, 1e-9);
  EXPECT_NEAR(beam(4).moment(0), -0.5, 1e-12);
  EXPECT_NEAR(beam(4).shear(0), 1.0, 1e-12);
  EXPECT_NEAR(beam(4).deflection(1), 1.0 / 8, 1e-12);
}

// Equilibrium and compatibility: V = dM/dx, EI w'' = -M and q = -dV/dx = 1,
// by central differences (step 1e-4, tolerance 1e-6); and the supports.
TEST(BeamCases, TheCurvesAgreeWithEachOtherAndTheSupports) {
  const double h = 1e-4;
  for (const auto& c : beamCases()) {
    for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      const double dM = (c.moment(t + h) - c.moment(t - h)) / (2 * h);
      EXPECT_NEAR(dM, c.shear(t), 1e-6) << c.title << " t " << t;
      const double dV = (c.shear(t + h) - c.shear(t - h)) / (2 * h);
      EXPECT_NEAR(dV, -1, 1e-6) << c.title;
      const double w2 = (c.deflection(t + h) - 2 * c.deflection(t) + c.deflection(t - h)) / (h * h);
      EXPECT_NEAR(w2, -c.moment(t), 1e-6) << c.title << " t " << t;
    }
    EXPECT_NEAR(c.deflection(0), 0, 1e-12) << c.title;
  }
  for (int16_t held : {0, 1, 2}) EXPECT_NEAR(beam(held).deflection(1), 0, 1e-12);
  for (int16_t pinned : {0, 1}) EXPECT_NEAR(beam(pinned).moment(0), 0, 1e-12);
}

// The eigenvalues lambda = beta L of the first three modes are roots of the
// frequency equations, to the four decimals given: sin(l) = 0 (pinned),
// tan(l) = tanh(l) (pinned-fixed), cos(l) cosh(l) = 1 (fixed) and
// cos(l) cosh(l) = -1 (cantilever).
TEST(BeamCases, EigenvaluesAreRootsOfTheFrequencyEquations) {
  const std::pair<int16_t, double (*)(double)> equations[] = {
      {0, [](double l) { return std::sin(l); }},
      {1, [](double l) { return std::sin(l) * std::cosh(l) - std::cos(l) * std::sinh(l); }},
      {2, [](double l) { return std::cos(l) * std::cosh(l) - 1; }},
      {4, [](double l) { return std::cos(l) * std::cosh(l) + 1; }}};
  for (auto [supportCase, f] : equations)
    for (double l : beam(supportCase).lambda) {
      EXPECT_LT(f(l - 6e-5) * f(l + 6e-5), 0) << "case " << supportCase << " lambda " << l;
    }
}

// Each mode shape meets its supports and reaches 1.
TEST(BeamCases, ModeShapesMeetTheirSupports) {
  const double h = 1e-6;
  for (const auto& c : beamCases())
    for (int n = 1; n <= 3; ++n) {
      EXPECT_NEAR(c.mode(n, 0), 0, 1e-6) << c.title << " mode " << n;
      double peak = 0;
      for (int i = 0; i <= 1000; ++i) peak = std::max(peak, std::abs(c.mode(n, i / 1000.0)));
      EXPECT_NEAR(peak, 1, 1e-3) << c.title << " mode " << n;
      if (c.supportCase != 4) {
        EXPECT_NEAR(c.mode(n, 1), 0, 1e-3) << c.title << " mode " << n;
      }
      if (c.supportCase == 2 || c.supportCase == 4) {  // fixed at x = 0: no slope
        EXPECT_NEAR((c.mode(n, h) - c.mode(n, 0)) / h, 0, 1e-3) << c.title;
      }
    }
}

TEST(InfoPictures, EveryPictureDrawsItsTexts) {
  for (const std::string& name : infoPictureNames()) {
    test::RecordingSurface s(1000, 800);
    ASSERT_TRUE(drawInfoPicture(s, name, {0, 0}, 1000, 800)) << name;
    if (name.rfind("about.", 0) == 0) continue;
    EXPECT_FALSE(s.of(test::DrawCall::Text).empty()) << name;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
