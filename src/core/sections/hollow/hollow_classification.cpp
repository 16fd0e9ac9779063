// Cross-section classification of hollow sections and boxes, EN 1993-1-1
// 5.5.2 and Table 5.2 (internal compression parts). The walls that carry
// the bending lie in the stress gradient (the webs about y, the flanges
// about z), the other two in uniform stress.
//
// Stresses in MPa at the ends of the flat part of a gradient wall, tension
// positive; N in kN (compression positive), M in kNm. Every limit is
// inclusive: a ratio equal to a limit takes the lower class. The ratios
// and the plain limits (a number times epsilon) are compared as 32-bit
// values.
//
// alpha, the compressed share of the flat part c of a gradient wall at the
// plastic neutral axis, comes from the axial force that the two gradient
// walls carry together in a band about mid-depth, the flanges yielding one
// in tension and one in compression: alpha = 0.5 (1 + N / (A_w fy)) with
// A_w = 2 d tw about y and 2 c tf about z, N signed (tension lowers alpha;
// symmetricWebShare, sections/shared/plastic_section.h).
// Table 5.2 measures alpha over c: over the whole wall depth it would come
// out smaller and the class limits looser.
//
// Table 5.2 takes the class 1 and 2 limits from the plastic stress
// distribution and the class 3 limit from the elastic one: a wall that the
// plastic distribution compresses is a compression part for the class 1 and
// 2 limits, and beyond them class 3 where the elastic stresses leave it
// without compression (classBeyondPlastic). A wall is compressed in either
// distribution where its mid-plane is. Under tension with bending the
// compressed walls in uniform stress (the flanges about y) are compressed
// in the plastic distribution by any moment short of a tension that puts
// the plastic axis beyond their mid-plane (the four walls as rectangles,
// as under N + My + Mz): a wall whose mid-plane is in tension carries a
// tension and cannot buckle, whatever few fibres of its thickness lie on
// the compressed side. Their elastic stress is taken at their mid-plane.
//
// The plastic distributions carry N at fy / gamma M0 (classStrength),
// those of the resistances and of EN 1993-1-5 7.1(5); "fy" above and
// below is that strength. Under one moment alpha reaches 1 by the band
// where the axial force alone compresses the whole flat part of the two
// gradient walls, NEd >= A_w fy / gamma M0 (with fy in the band's share it
// stepped from 0.5 (1 + 1 / gamma M0) to 1 there); under N + My + Mz,
// where the turned axis could leave them a smaller share, that force
// leaves them wholly compressed whatever the moments
// (axialForceCompressesWholeWeb): alpha = 1.
//
// Under N + My + Mz the section has one class (classifyHollowNMyMz, EN
// 1993-1-1 5.5.2(6)), each wall under the stresses at its own position:
// the web that Mz compresses carries the gradient of N + My with the
// uniform stress of Mz at its distance from the z axis, the flange that My
// compresses the gradient of N + Mz with the uniform stress of My at its
// distance from the y axis; they are the more compressed web and flange
// and govern. alpha of each is its share of the plastic distribution under
// N with My and Mz in their ratio, of the four walls as rectangles
// (sections/shared/plastic_section.h), measured along its mid-line: a wall
// that the plastic neutral axis runs within is compressed where its
// mid-plane is, as the walls in uniform stress are under one moment. A
// negligible Mz so leaves the class of N + My, a negligible My that of N +
// Mz.
//
// Where this departs from the plain table:
// - N + My + Mz: one class as above, not the less favourable of the
//   classes under N + My and N + Mz, which took the webs as if the axial
//   force compressed them uniformly whenever Mz acts (a class jump from a
//   negligible Mz). Their class 3 limit is 42 epsilon / (0.67 + 0.33 psi)
//   at every psi above -1: without axial force a tiny second moment takes
//   the wall in bending from 124 epsilon to 123.5 epsilon, the step of
//   Table 5.2 itself at psi = -1.
// - Tension with bending: a wall that the tension yields whole (r = |N| /
//   (A_w fy) at or above 1, alpha <= 0) is class 1; beyond the class 2
//   limit a wall with compression takes the class 3 limit of psi, 62
//   epsilon (1 - psi) sqrt(-psi) for psi <= -1, one without compression at
//   either end class 3.
// - The welded box has its flanges standing out by a beyond the webs: these
//   overhangs are outstands with c = a - r from the weld (Table 5.2 sheet
//   2). Wherever the walls see compression their class is that of uniform
//   compression (9, 10, 14 epsilon): about y the compressed flange is in
//   uniform stress, about z the compressed tips carry the largest stress
//   of the overhang. It joins the class of the flanges (about y the walls
//   in uniform stress, about z those in the gradient).
#include <algorithm>
#include <array>
#include <cmath>

#include "model/model.h"
#include "sections/hollow/hollow_design.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

// The hollow sections read the plain limits of Table 5.2 as it writes
// them, "c/t up to the limit" (kUpToLimit, sections/shared/class_limits.h):
// a ratio at a limit takes the better class.

// Internal part in uniform compression: 33, 38, 42 epsilon.
int16_t inCompression(float ratio, double eps) {
  return plainPartClass(ratio, eps, kInternalCompression, kUpToLimit);
}

// Internal part in bending: 72, 83, 124 epsilon.
int16_t inBending(float ratio, double eps) {
  return plainPartClass(ratio, eps, kInternalBending, kUpToLimit);
}

// One axis: the second moment, the walls in the gradient (width w, thick
// t), the walls in uniform stress and A_w, the area of the two gradient
// walls whose yielding sets alpha.
struct Walls {
  double I;
  float gradientWidth, gradientT;
  float uniformWidth, uniformT;
  double axialArea;
  bool outstandInGradient;  // the flange overhangs belong to the gradient walls
  double uniformAt;         // mid-plane of the walls in uniform stress from the axis
  double overhangTipAt;     // tips of the overhangs from the axis
  bool aboutY;              // the moment about y (the flanges in uniform stress)
};

// c / t of the overhangs of a welded box beyond its webs; 0 for sections
// without overhangs.
float overhangRatio(const Model& m) {
  if (m.sectionType != section::Box) return 0;
  const double c = double(m.aOverhang) - m.r;
  return c > 0 ? static_cast<float>(c / m.tf) : 0.0f;
}

// The four walls as the rectangles they are, the flanges over the whole
// width b (with the overhangs of a welded box), the webs between the
// flanges; y from the middle towards the web that Mz compresses, z towards
// the flange that My compresses.
struct Box4 {
  double zf, yw;  // mid-planes of the flanges and the webs
  PlasticSection walls;
};

Box4 wallsOf(const Model& m) {
  const double h = m.h, b = m.b, tw = m.tw, tf = m.tf;
  const double a = m.sectionType == section::Box ? double(m.aOverhang) : 0.0;
  const double zf = (h - tf) / 2, yw = b / 2 - a - tw / 2, hw = m.hw;
  Box4 w{zf, yw, {}};
  w.walls.addRectangle(-b / 2, zf - tf / 2, b / 2, zf + tf / 2);
  w.walls.addRectangle(-b / 2, -zf - tf / 2, b / 2, -zf + tf / 2);
  w.walls.addRectangle(yw - tw / 2, -hw / 2, yw + tw / 2, hw / 2);
  w.walls.addRectangle(-yw - tw / 2, -hw / 2, -yw + tw / 2, hw / 2);
  return w;
}

// Whether the plastic distribution of N (kN) with a moment about one axis
// compresses the mid-plane of the wall that moment compresses (the flange
// about y, the web about z): always under compression, under a tension
// while the axis stays short of that mid-plane.
bool uniformWallCompressed(const Model& m, float N, bool aboutY) {
  if (!(N < 0)) return true;
  const Box4 w = wallsOf(m);
  const double area = 1000.0 * N / classStrength(m);
  return aboutY ? w.walls.compressesPoint(0, 1, area, 0, w.zf)
                : w.walls.compressesPoint(1, 0, area, w.yw, 0);
}

PartClasses partsOf(const Model& m, const Walls& w, float N, float M) {
  const double eps = m.epsilon, fy = classStrength(m);
  const float gradient = w.gradientWidth / w.gradientT;
  const float uniform = w.uniformWidth / w.uniformT;
  const double sM = std::fabs(M * 1e6 / w.I * w.gradientWidth / 2.0);
  const double sN = N * 1000.0 / m.A;
  const double s1 = sM - sN;   // end where the moment gives tension
  const double s2 = -sM - sN;  // end where the moment gives compression

  int16_t web = 1;
  if (N > 0 && M == 0) {
    web = inCompression(gradient, eps);
  } else if (N == 0) {
    web = inBending(gradient, eps);
  } else if (N > 0) {
    // Compression with bending, alpha > 0.5; 1 where N alone compresses
    // the gradient walls whole.
    const double alpha = symmetricWebShare(N * 1000.0, w.axialArea, fy);
    web = internalPartClass(gradient, eps, alpha, s1 / s2, true);
  } else if (M != 0) {
    // Tension with bending, alpha < 0.5; none where the tension yields the
    // gradient walls whole (class 1).
    const double alpha = symmetricWebShare(N * 1000.0, w.axialArea, fy);
    if (alpha > 0) {
      const double psi = s2 == 0 ? 0.0 : s1 / s2;
      web = internalPartClass(gradient, eps, alpha, psi, s2 < 0);
    }
  }

  // The walls in uniform stress: compressed in the plastic distribution by
  // compression, and by any moment short of a tension that puts their
  // mid-plane on the tension side. The overhangs: about y as the flange
  // they belong to, about z (their tips the most compressed fibres) short
  // of a tension that yields the whole section.
  const bool torn = -1000.0 * N >= double(m.A) * fy;
  const bool plastic = N > 0 || (M != 0 && !torn && uniformWallCompressed(m, N, w.aboutY));
  const bool overhangPlastic = w.outstandInGradient ? N > 0 || (M != 0 && !torn) : plastic;
  int16_t flange = 1;
  const double sM1 = std::fabs(M * 1e6 / w.I);  // MPa per mm from the axis
  if (plastic) {
    flange = inCompression(uniform, eps);
    if (flange > 2) flange = classBeyondPlastic(flange, -sM1 * w.uniformAt - sN < 0);
  }
  if (overhangPlastic) {
    const float overhang = overhangRatio(m);
    if (overhang > 0) {
      const double sOverhang = -sM1 * (w.outstandInGradient ? w.overhangTipAt : w.uniformAt) - sN;
      int16_t outstand = outstandCompressionClass(overhang, eps);
      if (outstand > 2) outstand = classBeyondPlastic(outstand, sOverhang < 0);
      if (w.outstandInGradient) web = std::max(web, outstand);
      else flange = std::max(flange, outstand);
    }
  }
  return {web, flange};
}

int16_t classOf(PartClasses parts) { return std::max(parts.web, parts.flange); }

}  // namespace

PartClasses partClassesHollowNMy(const Model& m, float N, float M) {
  return partsOf(m,
                  {m.Iy, m.d, m.tw, m.c, m.tf, 2.0 * m.d * m.tw, false,
                   (double(m.h) - m.tf) / 2.0, (double(m.h) - m.tf) / 2.0, true},
                  N, M);
}

int16_t classifyHollowNMy(const Model& m, float N, float M) {
  return classOf(partClassesHollowNMy(m, N, M));
}

PartClasses partClassesHollowNMz(const Model& m, float N, float M) {
  // The webs of a box stand in by the overhang a from the flange edges.
  const double a = m.sectionType == section::Box ? double(m.aOverhang) : 0.0;
  return partsOf(m,
                  {m.Iz, m.c, m.tf, m.d, m.tw, 2.0 * m.c * m.tf, true,
                   double(m.b) / 2.0 - a - m.tw / 2.0, double(m.b) / 2.0, false},
                  N, M);
}

int16_t classifyHollowNMz(const Model& m, float N, float M) {
  return classOf(partClassesHollowNMz(m, N, M));
}

PartClasses partClassesHollowNMyMz(const Model& m, float N, float My, float Mz) {
  if (My == 0) return partClassesHollowNMz(m, N, Mz);
  if (Mz == 0) return partClassesHollowNMy(m, N, My);
  const double eps = m.epsilon, fy = classStrength(m);
  // A tension that yields the whole section leaves nothing compressed.
  if (-1000.0 * N >= double(m.A) * fy) return {1, 1};

  const Box4 w = wallsOf(m);
  const double my = std::fabs(My), mz = std::fabs(Mz);
  const PlasticAxis axis = w.walls.biaxialAxis(1000.0 * N / fy, my, mz);
  // Elastic stress (MPa, compression negative) at (y, z).
  const double sN = 1000.0 * N / m.A;
  auto stress = [&](double y, double z) {
    return -sN - 1e6 * my * z / m.Iy - 1e6 * mz * y / m.Iz;
  };

  // The web that Mz compresses, its flat part d about mid-depth, compressed
  // most at its top.
  const double d = m.d, c = m.c;
  // N alone compressing the whole flat parts of the webs (of the flanges)
  // leaves them wholly compressed whatever the moments.
  const double alphaWeb = axialForceCompressesWholeWeb(m, N, 2.0 * d * m.tw)
                              ? 1.0
                              : compressedShare(axis, w.yw, d / 2, w.yw, -d / 2);
  const int16_t web = webInBendingClass(m.d / m.tw, eps, alphaWeb, stress(w.yw, d / 2),
                                        stress(w.yw, -d / 2));
  // The flange that My compresses, its flat part c between the webs,
  // compressed most on the side of that web.
  const double alphaFlange = axialForceCompressesWholeWeb(m, N, 2.0 * c * m.tf)
                                 ? 1.0
                                 : compressedShare(axis, c / 2, w.zf, -c / 2, w.zf);
  int16_t flange = webInBendingClass(m.c / m.tf, eps, alphaFlange, stress(c / 2, w.zf),
                                     stress(-c / 2, w.zf));
  // The overhang of that flange beyond that web, as in uniform compression
  // wherever the plastic distribution compresses it.
  const float overhang = overhangRatio(m);
  if (overhang > 0) {
    const double b = m.b, co = double(m.aOverhang) - m.r;
    if (compressedShare(axis, b / 2 - co, w.zf, b / 2, w.zf) > 0) {
      int16_t outstand = outstandCompressionClass(overhang, eps);
      if (outstand > 2) outstand = classBeyondPlastic(outstand, stress(b / 2, w.zf) < 0);
      flange = std::max(flange, outstand);
    }
  }
  return {web, flange};
}

int16_t classifyHollowNMyMz(const Model& m, float N, float My, float Mz) {
  return classOf(partClassesHollowNMyMz(m, N, My, Mz));
}

}  // namespace membrix
