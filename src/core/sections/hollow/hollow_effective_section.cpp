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
// The welded box: its walls stand at their places in the plates (the
// compressed flange tf / 2 from the face about y, the compressed web
// a + tw / 2 from the flange tips about z; the flat parts of the gradient
// walls start tf + r (the web flat d), or a + tw (the flange between the
// webs c), from the face). Its flange overhangs
// beyond the webs are outstands, c = a - r, reduced by EN 1993-1-5 (4.3)
// with k_sigma = 0.43 (Table 4.2, uniform compression; about z the root
// carries less stress than the tip, for which 0.43 is the lower bound):
// all four in Aeff, the two of the compressed flange about y and the two
// compressed tips about z, each losing the part at its free edge.
//
// A gradient wall whose compressed length e is not positive (a section so
// shallow that the centroid lies within 1.5 t of the face) has nothing in
// compression: it is fully effective.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {

// EN 1993-1-5 (4.2) with psi = 1.
double uniformReduction(const Model& m, double width, double t) {
  return internalReductionUniform(plateSlenderness(width, t, m.epsilon, 4.0));
}

bool isBox(const Model& m) { return m.sectionType == section::Box; }

// Flat width of the overhangs of a welded box beyond the webs, 0 without.
double overhangWidth(const Model& m) {
  if (!isBox(m)) return 0;
  return std::max(0.0, double(m.aOverhang) - m.r);
}

// The ineffective width of one overhang (mm) in uniform compression.
double overhangLoss(const Model& m) {
  const double c = overhangWidth(m);
  if (!(c > 0) || m.ignoreFlangeBuckling != 0) return 0;
  return c * (1 - outstandReduction(plateSlenderness(c, m.tf, m.epsilon, 0.43)));
}

// An ineffective strip: its area, the depth of its centroid below the
// compressed face and its own second moment about the bending axis.
struct Strip {
  double area, depth, ownI;
};

// Bending about one axis: depth H (mm) across the axis and the gross I; the
// compressed wall (flat width wc, thickness tc, reduction rhoC, its centre
// cDepth below the compressed face) and the strips lost at that face
// besides it (overhangs); the walls in the gradient (flat width wg,
// thickness tg, their flat part starting flatStart below the face);
// whether their buckling is ignored. Returns the modulus at the compressed
// face.
struct Bending {
  double H, I;
  double wc, tc, rhoC, cDepth;
  std::vector<Strip> besides;
  double wg, tg, flatStart;
  bool ignoreGradient;
};

double effectiveModulus(const Model& m, const Bending& s) {
  const double A = m.A;
  std::vector<Strip> lost = s.besides;
  const double lostC = s.wc * (1 - s.rhoC);  // ineffective width of the compressed wall
  lost.push_back({lostC * s.tc, s.cDepth, lostC * s.tc * s.tc * s.tc / 12});
  auto centroid = [&] {
    double area = A, moment = s.H * A / 2;
    for (const Strip& k : lost) area -= k.area, moment -= k.area * k.depth;
    return std::pair{area, moment / area};
  };
  const double zc = centroid().second;
  const double e = zc - s.flatStart;
  double rho = 1;
  if (e > 0 && !s.ignoreGradient) {
    const double psi = -(s.wg - e) / e;
    rho = internalReduction(
        plateSlenderness(s.wg, s.tg, m.epsilon, internalBucklingFactor(psi)), psi);
  }
  const double gap = (1 - rho) * e;  // ineffective length of each gradient wall
  const double zh = zc - 0.6 * rho * e - gap / 2;
  lost.push_back({2 * s.tg * gap, zh, 2 * s.tg * gap * gap * gap / 12});
  const auto [A2, zc2] = centroid();
  double I0 = s.H * s.H * A / 4 + s.I;
  for (const Strip& k : lost) I0 -= k.ownI + k.area * k.depth * k.depth;
  return (I0 - A2 * zc2 * zc2) / zc2;
}

}  // namespace

double compressedWallLossHollow(const Model& m, bool aboutY) {
  if (m.ignoreFlangeBuckling != 0) return 0;
  const double overhangs = 2 * overhangLoss(m);  // of the compressed side, tf thick
  if (aboutY) return m.c * (1 - uniformReduction(m, m.c, m.tf)) + overhangs;
  return m.d * (1 - uniformReduction(m, m.d, m.tw)) + overhangs * m.tf / m.tw;
}

namespace {

// The walls' strips that uniform compression takes out (mm2): of the two
// flanges between the webs, of the two webs, and of the four overhangs of
// a welded box.
// rhoC and rhoD the reductions of the flanges and the webs, overhang the
// width each overhang loses.
struct UniformLoss {
  double flanges, webs, overhangs;
};
UniformLoss uniformLoss(const Model& m, double rhoC, double rhoD, double overhang) {
  return {2.0 * m.c * m.tf * (1 - rhoC), 2.0 * m.d * m.tw * (1 - rhoD), 4.0 * overhang * m.tf};
}

}  // namespace

ShearAreas effectiveShearLossHollow(const Model& m) {
  const double rhoC = m.ignoreFlangeBuckling != 0 ? 1.0 : uniformReduction(m, m.c, m.tf);
  const double rhoD = m.ignoreWebBuckling != 0 ? 1.0 : uniformReduction(m, m.d, m.tw);
  const UniformLoss lost = uniformLoss(m, rhoC, rhoD, 0);
  return {lost.webs, lost.flanges};
}

void calcEffectiveHollow(Model& m) {
  const bool ignoreFlanges = m.ignoreFlangeBuckling != 0;
  const bool ignoreWebs = m.ignoreWebBuckling != 0;
  const double rhoC = ignoreFlanges ? 1.0 : uniformReduction(m, m.c, m.tf);
  const double rhoD = uniformReduction(m, m.d, m.tw);
  const double rhoDFlange = ignoreFlanges ? 1.0 : rhoD;
  const double tf = m.tf, tw = m.tw;
  const double overhang = overhangLoss(m);  // each of the four

  const UniformLoss lost = uniformLoss(m, rhoC, ignoreWebs ? 1.0 : rhoD, overhang);
  m.Aeff = static_cast<float>(m.A - lost.flanges - lost.webs - lost.overhangs);
  if (isBox(m)) {
    const double a = m.aOverhang, r = m.r;
    m.Weffy = effectiveModulus(
        m, {m.h, m.Iy, m.c, tf, rhoC, tf / 2, {{2 * overhang * tf, tf / 2, 2 * overhang * tf * tf * tf / 12}},
            m.d, tw, tf + r, ignoreWebs});
    m.Weffz = static_cast<float>(effectiveModulus(
        m, {m.b, m.Iz, m.d, tw, rhoDFlange, a + tw / 2,
            {{2 * overhang * tf, overhang / 2, 2 * tf * overhang * overhang * overhang / 12}},
            m.c, tf, a + tw, ignoreWebs}));
    return;
  }
  m.Weffy = effectiveModulus(m, {m.h, m.Iy, m.c, tf, rhoC, tf / 2, {}, m.d, tw, 1.5 * tf, ignoreWebs});
  m.Weffz = static_cast<float>(effectiveModulus(
      m, {m.b, m.Iz, m.d, tw, rhoDFlange, tw / 2, {}, m.c, tf, 1.5 * tw, ignoreWebs}));
}

}  // namespace membrix
