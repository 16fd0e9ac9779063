// Class 4 effective sections of hollow sections and boxes by the effective
// width method of EN 1993-1-5 4.4 for internal compression walls: Aeff with
// all four walls in uniform compression, Weff,y and Weff,z in bending.
//
// In bending the compressed wall is reduced first, in uniform compression;
// the walls in the stress gradient then take their stress ratio psi from
// the centroid of that section, in one pass (not recomputed with the final
// centroid). Their flat part is taken to start 1.5 t from the compressed
// face; its ineffective zone lies between 0.4 rho e from the compressed end
// and 0.6 rho e from the centroid (EN 1993-1-5 Table 4.1), e the compressed
// length. Distances in mm from the outer face of the compressed wall.
//
// ignoreFlangeBuckling frees the flanges in Aeff, the compressed flange
// about y and the compressed web about z; ignoreWebBuckling the webs in
// Aeff, the webs about y and the flanges about z.
//
// A gradient wall whose compressed length e is not positive (a section so
// shallow that the centroid lies within 1.5 t of the face) has nothing in
// compression: it is fully effective.
#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/plate_buckling.h"

namespace membrix {
namespace {

// EN 1993-1-5 (4.2) with psi = 1.
double uniformReduction(const Model& m, double width, double t) {
  return internalReductionUniform(plateSlenderness(width, t, m.epsilon, 4.0));
}

// Bending about one axis: depth H (mm) across the axis and the gross I; the
// compressed wall (flat width wc, thickness tc, reduction rhoC); the walls
// in the gradient (flat width wg, thickness tg); whether their buckling is
// ignored. Returns the modulus at the compressed face.
struct Bending {
  double H, I;
  double wc, tc, rhoC;
  double wg, tg;
  bool ignoreGradient;
};

double effectiveModulus(const Model& m, const Bending& s) {
  const double A = m.A;
  const double lostC = s.wc * (1 - s.rhoC);  // ineffective width of the compressed wall
  const double A1 = A - lostC * s.tc;
  const double zc = (s.H * A / 2 - lostC * s.tc * s.tc / 2) / A1;
  const double e = zc - 1.5 * s.tc;
  double rho = 1;
  if (e > 0 && !s.ignoreGradient) {
    const double psi = -(s.wg - e) / e;
    rho = internalReduction(
        plateSlenderness(s.wg, s.tg, m.epsilon, internalBucklingFactor(psi)), psi);
  }
  const double lost = (1 - rho) * e;  // ineffective length of each gradient wall
  const double zh = zc - 0.6 * rho * e - lost / 2;
  const double A2 = A1 - 2 * s.tg * lost;
  const double zc2 = (s.H * A / 2 - 2 * s.tg * lost * zh - lostC * s.tc * s.tc / 2) / A2;
  const double I0 = s.H * s.H * A / 4 + s.I - 2 * s.tg * lost * lost * lost / 12 -
                    2 * s.tg * lost * zh * zh - lostC * s.tc * s.tc * s.tc / 12 -
                    lostC * s.tc * (s.tc / 2) * (s.tc / 2);
  return (I0 - A2 * zc2 * zc2) / zc2;
}

}  // namespace

void calcEffectiveHollow(Model& m) {
  const bool ignoreFlanges = m.ignoreFlangeBuckling != 0;
  const bool ignoreWebs = m.ignoreWebBuckling != 0;
  const double rhoC = ignoreFlanges ? 1.0 : uniformReduction(m, m.c, m.tf);
  const double rhoD = uniformReduction(m, m.d, m.tw);
  const double rhoDAxial = ignoreWebs ? 1.0 : rhoD;
  const double rhoDFlange = ignoreFlanges ? 1.0 : rhoD;

  m.Aeff = static_cast<float>(m.A - 2.0 * m.c * m.tf * (1 - rhoC) -
                              2.0 * m.d * m.tw * (1 - rhoDAxial));
  m.Weffy = effectiveModulus(m, {m.h, m.Iy, m.c, m.tf, rhoC, m.d, m.tw, ignoreWebs});
  m.Weffz = static_cast<float>(
      effectiveModulus(m, {m.b, m.Iz, m.d, m.tw, rhoDFlange, m.c, m.tf, ignoreWebs}));
}

}  // namespace membrix
