// Cross-section classification of the welded single-symmetric I,
// EN 1993-1-1 5.5.2 and Table 5.2 (internal parts: the web; outstands: the
// flanges, with k_sigma of EN 1993-1-5 Table 4.2 for bending about z).
//
// Stresses in MPa, compression negative: 1000 N / A for the axial force and
// 1e6 M z / I for the bending. The web's c is the flat depth d = hw - 2 r,
// a flange's c its flat outstand (flatWidth1, flatWidth2). The ratios and
// the plain limits (a number times epsilon) are compared as 32-bit values.
//
// Web under My, Table 5.2 sheet 1 (webInBendingClass): alpha is the
// compressed share of d at the plastic neutral axis, psi the ratio of the
// elastic stresses at the ends of d; class 1 and 2 by 396 / 456 epsilon /
// (13 alpha - 1) for alpha > 0.5, 36 / 41.5 epsilon / alpha otherwise;
// class 3 by 42 epsilon / (0.67 + 0.33 psi) for psi > -1, 62 epsilon (1 -
// psi) sqrt(-psi) otherwise.
//
// Flanges under My: the compression flange, which the plastic distribution
// compresses whole short of a tension that puts the axis beyond its
// mid-plane, and the other flange where its outer face is compressed
// (alpha 1) or the plastic distribution compresses its mid-plane (a share
// alpha of its outstand's mid-line under Mz), by the shared rule of an
// outstand in bending (outstandInBendingClass): 9 and 10
// epsilon (below for the top flange, at most for the bottom one), then 21
// epsilon sqrt(k_sigma), never below 14 epsilon (at most). Each is taken at
// the ends of its flat part c, the compression flange at its mid-plane,
// the other at its outer face.
//
// Under N + My + Mz the section has one class (classifyISingleSymNMyMz,
// 5.5.2(6)): the web lies on the z axis, where Mz puts no elastic stress
// at its mid-plane; its compressed share alpha is that of the plastic
// distribution of N, My and Mz together (plasticSectionOfI) where that
// is larger than the share under N + My: wholly compressed by N where Mz
// governs, as under N + Mz alone; the flanges take the stresses of N + My
// with the gradient of Mz growing to the tip it compresses (k_sigma of the
// stresses at the weld and at the tip), the other flange counted where
// its outer face is compressed at that tip or the plastic distribution
// compresses its outstand on that side. A negligible Mz leaves the
// class of N + My, a negligible My that of the web under N + Mz.
//
// Where this departs from the plain table:
// - N + My + Mz: one class as above, not the less favourable of the
//   classes under N + My and N + Mz, which took the web as uniformly
//   compressed whenever Mz acts (a class jump from a negligible Mz).
// - The compression flange under N + My beyond 10 epsilon is class 3 where
//   its mid-plane is not in elastic compression, class 1 under a tension
//   that yields the whole section (classBeyondPlastic, as the web), not
//   class 3 or 4 by c / tf alone: a flange that cannot buckle before the
//   section yields is not class 4. Under a tension with both moments it
//   takes the share of its outstand that the plastic distribution of all
//   three compresses, not the whole outstand, which jumped from the share
//   of N + Mz to 1 as a negligible My came in.
// - alpha is taken at the plastic neutral axis of the plates under N and
//   My together (plasticAxisISingleSym), wherever it lies: in the web, or
//   in a flange, where it leaves the web wholly in tension (class 1) or
//   wholly compressed. A shift of the axis of pure bending by NEd / (2 tw
//   fy) holds only while the axis stays in the web; with the axis of pure
//   bending a compressed web would pass as class 1 where it is class 3 or 4.
//   The axis decides alpha = 1 as well: the web is wholly compressed where
//   the axis of N in the moment's sense leaves its flat part on the
//   tension side, NEd >= (d tw + Af,c - Af,t) fy / gamma M0 (Af,c the
//   flange the moment compresses, Af,t the other; the web's strips r
//   beside the flanges cancel), lower than d tw fy / gamma M0 where the
//   moment compresses the smaller flange, higher where it compresses the
//   larger: not N alone against d tw, which is exact for equal flanges
//   only (it made a web that the axis of N + My still cuts class 3 or 4
//   beside the larger flange compressed). The same axis sets EN 1993-1-5
//   7.1(5) over hw (sections/shared/web_shear_bending.h), which it reaches
//   slightly later. Every plastic distribution here carries N at fy /
//   gamma M0 (classStrength).
// - A flange that the plastic neutral axis enters is a compression part
//   where its mid-plane lies on the compressed side of the axis. Table 5.2
//   measures a part's stress across its width c, at its mid-plane; a
//   flange is in uniform stress across c at every fibre of its thickness,
//   and where the axis runs within that thickness the flange's membrane
//   force is that of the side holding its mid-plane. Local buckling needs
//   a membrane compression: a flange whose mid-plane is in tension pulls,
//   its compressed fibres lie within tf / 2 of the axis, at strains that
//   stay small while the rest of the section yields, and it cannot buckle.
//   So the large flange of a beam in bending, which holds the plastic axis
//   when it is more than half the section, is no compression part on the
//   side of the moment that stretches it (EN 1993-1-1 5.5.2(3): the
//   classification rests on the parts subject to compression); the same
//   rule decides the compression flange under a tension
//   (plastic_section.h, compressedShare, for every family).
// - The class 3 limit of the web is that of every internal part, 42
//   epsilon / (0.67 + 0.33 psi), not 126 epsilon / (2 + psi) (2 % more at
//   psi = -1).
// - A web whose compressed share is none (alpha <= 0) is class 1; one
//   whose compressed end is not in compression is class 3 beyond its
//   class 2 limit (classBeyondPlastic).
// - The flange on the tension side of My is classified too: as a
//   compressed outstand where the elastic stress at its outer face is
//   compression (a large NEd), and otherwise by the share of it that the
//   plastic distribution of the point's actions compresses, under N + My
//   + Mz that of its outstand on the side Mz compresses (the axis of
//   plasticSectionOfI). Beyond its class 2 limit such an outstand is class 3
//   where the elastic stresses leave it in tension (classBeyondPlastic): a
//   slender flange that My puts in tension is not class 1 where N and Mz
//   compress it in the plastic distribution the class 1 and 2 limits
//   rest on. An outstand within 9 epsilon is class 1 whatever its
//   stresses.
// - N + Mz: the web by N alone (it lies on the z axis); both flanges,
//   each by its outstand on the side Mz compresses under the stresses of
//   N + Mz at its tip and root (the shared rule of an outstand in bending,
//   outstandInBendingClass), the whole outstand compressed in the plastic
//   distribution under compression, and under a tension the share that
//   the plastic distribution of N with Mz leaves compressed (the axis that
//   N + My + Mz takes as My vanishes), none under a tension that yields
//   the section. Not the class of compression alone under N > 0 (14
//   epsilon where the stress falls off from the tip), nor under a tension
//   the more slender flange alone with the tension beyond the web's share
//   spread by that flange's thickness: both jumped as a negligible My came
//   in, and the second passed an outstand of the thicker flange that the
//   tension leaves more compressed. An outstand within 9 epsilon, or
//   without a flat part beside the weld, is class 1.
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/plastic_section.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

// The plain limits of Table 5.2 (sections/shared/class_limits.h) as this
// section reads them: its web in compression below each limit
// (kBelowLimit); its outstands in compression under N alone below the
// class 1 and 2 limits and up to 14 epsilon (kBelowClass12Limits), in
// classifyISingleSymNMy and classifyISingleSymNMz alike. Table 5.2 sheet
// 2 writes the class 3 limit "c/t <= 14 epsilon": an outstand at 14
// epsilon is class 3, as this section's outstands under a gradient take it
// (outstandInBendingClass with strict14 false), so that a negligible My or
// Mz beside N does not change the class there. The class 1 and 2 limits
// are read below 9 and 10 epsilon, on the safe side of the table's "<=",
// as the compression flange at the top reads them under a gradient.

// The class 1 limit of an outstand, 9 epsilon.
float outstandClass1Limit(double eps) {
  return limitTimesEpsilon(kOutstandCompression.one, eps);
}

// Web in uniform compression: 33, 38, 42 epsilon.
int16_t webInCompression(float dtw, double eps) {
  return plainPartClass(dtw, eps, kInternalCompression, kBelowLimit);
}

// The flange ratios c/tf.
float ratio1(const Model& m) { return static_cast<float>(m.flatWidth1 / m.tf1); }
float ratio2(const Model& m) { return static_cast<float>(m.flatWidth2 / m.tf2); }

int16_t larger(int16_t a, int16_t b) { return std::max(a, b); }

// The class under N with My (My not 0) and the gradient of Mz across the
// flanges, mz MPa per mm from the z axis (0 without Mz). The web lies on
// the z axis: Mz leaves it the stresses of N + My.
int16_t underAxialForceAndMy(const Model& m, float N, float My, double mz) {
  const double eps = m.epsilon;
  const float dtw = m.d / m.tw;
  const double sN = 1000.0 * N / m.A;
  const double h = m.h, ezel = m.ezel, r = m.r, Iy = m.Iy;
  // The flat web d runs from the bottom weld to the top weld (heights up
  // from the underside); its elastic stresses at the ends and its share
  // compressed at the plastic axis under N and My (EN 1993-1-1 Table 5.2).
  const double top = h - m.tf1 - r, bottom = m.tf2 + r;
  const bool topCompressed = My > 0;
  const double zp = plasticAxisISingleSym(m, N, topCompressed);
  const double sTop = -1e6 * My * (top - ezel) / Iy - sN;
  const double sBottom = -1e6 * My * (bottom - ezel) / Iy - sN;
  const double alpha = topCompressed ? compressedShare(top, bottom, zp)
                                     : compressedShare(bottom, top, zp);
  auto webClass = [&](double share) {
    return topCompressed ? webInBendingClass(dtw, eps, share, sTop, sBottom)
                         : webInBendingClass(dtw, eps, share, sBottom, sTop);
  };
  int16_t web = webClass(alpha);
  // The plastic distribution of N, My and Mz together (the web as strips
  // across its thickness), found once where a part needs it. Heights from
  // the centroid towards the flange that My compresses, y towards the
  // tips that Mz compresses.
  const double k = topCompressed ? 1.0 : -1.0;
  const double zTop = k * (h - m.tf1 / 2 - ezel), zBottom = k * (m.tf2 / 2.0 - ezel);
  std::optional<PlasticAxis> biaxial;
  auto biaxialAxis = [&]() -> const PlasticAxis& {
    if (!biaxial) {
      const double webTop = k * (h - m.tf1 - ezel), webBottom = k * (m.tf2 - ezel);
      biaxial = plasticSectionOfI({m.b1, m.tf1, zTop, m.b2, m.tf2, zBottom, m.tw, webBottom, webTop})
                    .biaxialAxis(1000.0 * N / classStrength(m), std::fabs(My),
                                 std::fabs(mz * m.Iz / 1e6));
    }
    return *biaxial;
  };
  // With Mz the share of the plastic distribution of all three where it
  // is larger (the axis runs through the web's thickness where Mz
  // governs), never below that of N + My; sought only where the web
  // wholly compressed would take a higher class (the class cannot fall as
  // the share grows).
  if (mz != 0 && webClass(1) > web) {
    const double dTop = k * (top - ezel), dBottom = k * (bottom - ezel);
    const double share = compressedShare(biaxialAxis(), 0, dBottom, 0, dTop);
    if (share > alpha) web = webClass(share);
  }

  // An outstand of a flange, its flat part c from the weld to the tip at
  // b / 2, taken at a height z (mm up from the underside) with the
  // stresses of N + My there and of Mz growing to the tip that Mz
  // compresses (y from the web's axis).
  struct Outstand {
    float ratio;
    double b, c;
  };
  const Outstand topFlange{ratio1(m), m.b1, m.flatWidth1};
  const Outstand bottomFlange{ratio2(m), m.b2, m.flatWidth2};
  auto stressAt = [&](double z, double y) { return -1e6 * My * (z - ezel) / Iy - sN - mz * y; };
  auto classOf = [&](const Outstand& o, double z, double alphaOutstand, bool strict12) {
    return outstandInBendingClass(o.ratio, eps, alphaOutstand, stressAt(z, o.b / 2),
                                  stressAt(z, o.b / 2 - o.c), strict12, false);
  };
  // The share of a flange's outstand on the side Mz compresses, from its
  // tip, that the plastic distribution of N, My and Mz compresses at its
  // mid-plane (an outstand within 9 epsilon is class 1 whatever its share:
  // no search).
  const bool torn = -1000.0 * N >= double(m.A) * classStrength(m);
  auto biaxialShare = [&](const Outstand& o, bool top) {
    if (o.ratio < outstandClass1Limit(eps)) return 1.0;
    const double z = top ? zTop : zBottom;
    return compressedShare(biaxialAxis(), o.b / 2, z, o.b / 2 - o.c, z);
  };
  // The compression flange at its mid-plane: the plastic distribution
  // compresses it whole short of a tension that puts the axis beyond its
  // mid-plane (the flange then pulls: no compression part); under a
  // tension with Mz, the share of its outstand that Mz compresses, which a
  // negligible My leaves at that of N + Mz alone. The top flange takes 9
  // and 10 epsilon as strict limits, the bottom one as inclusive ones.
  const Outstand& compressed = topCompressed ? topFlange : bottomFlange;
  const double compressedMid = topCompressed ? h - m.tf1 / 2.0 : m.tf2 / 2.0;
  double alphaCompressed = 1;
  if (torn) alphaCompressed = 0;
  else if (N < 0 && mz != 0) alphaCompressed = biaxialShare(compressed, topCompressed);
  else if (N < 0) alphaCompressed = (topCompressed ? zp <= compressedMid : zp >= compressedMid);
  int16_t cls = larger(web, classOf(compressed, compressedMid, alphaCompressed, topCompressed));
  // The other flange, which My puts in tension: a compressed outstand
  // where its outer face is compressed at the tip in the elastic stresses
  // (a large NEd); otherwise by the share of its outstand that the plastic
  // distribution of the point's actions compresses at its mid-plane (EN
  // 1993-1-1 5.5.2, Table 5.2): under N + My where the plastic axis leaves
  // the flange's mid-plane on the compressed side, under N + My + Mz that
  // of the outstand on the side Mz compresses. A flange the axis enters
  // whose mid-plane stays on the tension side pulls, whatever few fibres of
  // its thickness lie beyond the axis: no compression part.
  const Outstand& other = topCompressed ? bottomFlange : topFlange;
  const double otherFace = topCompressed ? 0.0 : h;
  double alphaOther = 0;
  if (stressAt(otherFace, other.b / 2) < 0) {
    alphaOther = 1;
  } else if (!(other.ratio < outstandClass1Limit(eps)) && !torn) {
    if (mz == 0) {
      const bool reached = topCompressed ? zp <= m.tf2 / 2.0 : zp >= h - m.tf1 / 2.0;
      alphaOther = reached ? 1 : 0;
    } else {
      alphaOther = biaxialShare(other, !topCompressed);
    }
  }
  if (alphaOther > 0) cls = larger(cls, classOf(other, otherFace, alphaOther, true));
  return cls;
}

}  // namespace

int16_t classifyISingleSymNMy(const Model& m, float N, float My) {
  const double eps = m.epsilon;
  const float dtw = m.d / m.tw;
  if (My == 0) {
    if (!(N > 0)) return 1;  // tension, or nothing
    const float c1 = ratio1(m), c2 = ratio2(m);
    const float governing = c1 > c2 ? c1 : c2;
    return larger(webInCompression(dtw, eps),
                  plainPartClass(governing, eps, kOutstandCompression, kBelowClass12Limits));
  }
  return underAxialForceAndMy(m, N, My, 0);
}

int16_t classifyISingleSymNMyMz(const Model& m, float N, float My, float Mz) {
  if (My == 0) return classifyISingleSymNMz(m, N, Mz);
  if (Mz == 0) return classifyISingleSymNMy(m, N, My);
  return underAxialForceAndMy(m, N, My, 1e6 * std::fabs(Mz) / m.Iz);
}

PartClasses partClassesISingleSymNMz(const Model& m, float N, float Mz) {
  const double eps = m.epsilon;
  const float dtw = m.d / m.tw;
  // The web lies on the z axis: N alone stresses it.
  const int16_t web = N > 0 ? webInCompression(dtw, eps) : int16_t{1};
  int16_t flange = 1;
  if (Mz == 0) {
    if (N > 0) {
      const float c1 = ratio1(m), c2 = ratio2(m);
      flange = plainPartClass(c1 > c2 ? c1 : c2, eps, kOutstandCompression, kBelowClass12Limits);
    }
  } else {
    // Each flange's outstand on the side Mz compresses, from its tip (b /
    // 2) to its root (b / 2 - c), under the stresses of N + Mz there; its
    // compressed share in the plastic distribution: all of it under
    // compression or none, and under a tension the share left once the
    // web and the flanges' other halves carry it (the axis of N with Mz
    // alone, as N + My + Mz takes it when My is negligible), none under a
    // tension that yields the whole section. Within 9 epsilon class 1.
    const double sN = 1000.0 * N / m.A, mz = 1e6 * std::fabs(Mz) / m.Iz;
    const bool torn = -1000.0 * N >= double(m.A) * classStrength(m);
    std::optional<PlasticAxis> axis;
    auto classOf = [&](float ratio, double b, double c, double z, bool strict12) {
      if (!(c > 0) || ratio < outstandClass1Limit(eps)) return int16_t{1};
      double alpha = torn ? 0.0 : 1.0;
      if (N < 0 && !torn) {
        if (!axis) {
          const double ezel = m.ezel, h = m.h;
          axis = plasticSectionOfI({m.b1, m.tf1, h - m.tf1 / 2 - ezel, m.b2, m.tf2,
                                    m.tf2 / 2.0 - ezel, m.tw, m.tf2 - ezel, h - m.tf1 - ezel})
                     .biaxialAxis(1000.0 * N / classStrength(m), 0, std::fabs(Mz));
        }
        alpha = compressedShare(*axis, b / 2, z, b / 2 - c, z);
      }
      return outstandInBendingClass(ratio, eps, alpha, -sN - mz * b / 2, -sN - mz * (b / 2 - c),
                                    strict12, false);
    };
    const double ezel = m.ezel;
    flange = larger(
        classOf(ratio1(m), m.b1, m.flatWidth1, m.h - m.tf1 / 2 - ezel, true),
        classOf(ratio2(m), m.b2, m.flatWidth2, m.tf2 / 2.0 - ezel, false));
  }
  return {web, flange};
}

int16_t classifyISingleSymNMz(const Model& m, float N, float Mz) {
  const PartClasses parts = partClassesISingleSymNMz(m, N, Mz);
  return larger(parts.web, parts.flange);
}

}  // namespace membrix
