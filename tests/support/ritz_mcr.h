// An independent numerical elastic critical moment for the tests of
// lateral-torsional buckling: a span between fork supports (v = v'' = phi
// = phi'' = 0 at both ends) of a doubly symmetric section, bent by a moment
// diagram M(x) and loaded by the transverse loads that make it, acting zg
// above the shear centre. Rayleigh-Ritz with sine series for both the
// lateral deflection v and the twist phi,
//   v = sum a_i sin(i pi x / L),  phi = sum b_i sin(i pi x / L),
// on the second variation of the energy
//   1/2 Int [E Iz v''^2 + E Iw phi''^2 + G It phi'^2] dx
//   + Int M v'' phi dx - 1/2 Int q zg phi^2 dx - 1/2 sum P zg phi(xP)^2,
// its integrals by Gauss-Legendre between the kinks of the diagram, and
// the critical load factor by halving between a positive definite and an
// indefinite matrix. It takes no part of the program's own solution (which
// eliminates v and keeps three terms of phi): the two meet only where both
// are right.
#pragma once

#include <functional>
#include <vector>

namespace membrix::test {

// A doubly symmetric section: E, G (MPa), Iz, It (mm4), Iw (mm6).
struct RitzSection {
  double E, G, Iz, It, Iw;
};

// The loads of a span of length L (mm) from x = 0: the moment M(x) (N mm,
// positive with the top flange in compression), the distributed load q(x)
// (N/mm, downward positive; none where empty), point loads (x mm, P N,
// downward positive), and the x (mm) where M has a kink, between which
// the integrals are taken.
struct RitzSpan {
  double L = 0;
  std::function<double(double)> M;
  std::function<double(double)> q;
  std::vector<std::pair<double, double>> points;
  std::vector<double> kinks;
};

// The factor on the loads at which the span buckles laterally, with the
// loads zg (mm) above the shear centre and `terms` sine terms each for v
// and phi.
double ritzCriticalFactor(const RitzSection& s, const RitzSpan& span, double zg, int terms = 16);

// Mcr of a uniform moment over the span: pi / L sqrt(E Iz (G It + pi^2 E
// Iw / L^2)), N mm.
double uniformMomentMcr(const RitzSection& s, double L);

}  // namespace membrix::test
