// Cross-section classification of I and channel sections, EN 1993-1-1
// 5.5.2 and Table 5.2, with k_sigma of EN 1993-1-5 Table 4.2 for outstands.
//
// Stresses in MPa, tension positive; N in kN (compression positive), M in
// kNm. "Below" is a strict comparison, "at most" an inclusive one, exactly
// as each limit is applied. The ratios d/tw, c/tf and the plain limits (a
// number times epsilon) are compared as 32-bit values.
//
// Under axial force with bending about y the web is the flat part c = d
// of Table 5.2 (between the root radii of a rolled section, the welds of
// a welded one): alpha is the compressed share of d, psi the ratio of the
// stresses at the two ends of d. Taking the whole depth between the
// flanges, or the stresses at the flanges' inner faces, would put the web
// one class too low in a band of N.
//
// Table 5.2 takes the class 1 and 2 limits from the plastic stress
// distribution and the class 3 limit from the elastic one. A part that the
// plastic distribution compresses is a compression part for the class 1
// and 2 limits; beyond them it is class 3 where the elastic stresses leave
// it without compression (classBeyondPlastic). A flange is compressed in
// either distribution where its mid-plane is: under tension with bending
// the plastic neutral axis can enter the compression flange, and a flange
// whose mid-plane lies beyond it on the tension side carries a tension (its
// few compressed fibres lie next to the axis) and cannot buckle; it is no
// compression part (EN 1993-1-1 5.5.2(3), Table 5.2, whose parts are
// measured at their mid-planes).
//
// The plastic distributions carry N at fy / gamma M0 (classStrength),
// those of the resistances and of EN 1993-1-5 7.1(5); "fy" below is that
// strength. The web's share under N + My reaches 1 where N alone
// compresses the whole flat part d, NEd >= d tw fy / gamma M0: alpha grows
// to 1 there, with no step (the share took fy beside a threshold at fy /
// gamma M0, and stepped from 0.5 (1 + 1 / gamma M0) to 1).
//
// Under N + My + Mz the section has one class (classifyINMyMz, 5.5.2(6)):
// the web of an I lies on the z axis, where Mz puts no elastic stress at
// its mid-plane; its compressed share alpha is that of N + My (the web
// carrying all of N) or, where larger, that of the plastic distribution of
// N, My and Mz together (plasticSectionOfI): wholly compressed by N where
// Mz governs and the axis runs through the web's thickness, as under N +
// Mz alone. The larger of the two, because with Mz the flanges of the
// full distribution take a part of N and leave the web a smaller share
// than the web carrying all of N: that share is not taken below the one
// of N + My.
// The flanges carry N + My with the gradient of Mz across their
// width. The compression flange of My, at the tip that Mz compresses,
// governs: 9 and 10 epsilon (the plastic distribution compresses that
// outstand whole), then the class 3 limit of its elastic stress ratio. A
// negligible Mz leaves the class of N + My, a negligible My that of N + Mz
// (the web of a compressed I is then no longer measured as bent by My).
//
// Where this departs from a plain reading of EN 1993-1-1 Table 5.2:
// - N + My + Mz: one class as above, not the less favourable of the
//   classes under N + My and N + Mz, which took the web of an I as wholly
//   compressed whenever Mz acts (a class jump from a negligible Mz).
// - Tension with bending: a flange is not class 1 because the elastic
//   stress at its inner face (or, about z, at its tips) is tension; a part
//   beyond its class 2 limit without elastic compression is class 3, not 1
//   (nor 4: it cannot buckle before the section yields).
// - The class 3 limit of an outstand, 21 epsilon sqrt(k_sigma), is not
//   taken below 14 epsilon, that of uniform compression
//   (outstandInBendingClass, the rule of every family): near psi = 1 the
//   formula (13.77 epsilon) let a negligible Mz change the class.
//
// Cases the table leaves open, decided towards a defined result:
// - N and M both 0 gives class 1 for both parts.
// - Tension with bending about y: a web that the tension yields over its
//   flat part (|N| >= d tw fy) is class 1; the plastic neutral axis then
//   lies in the compression flange, which is class 1 too once the tension
//   puts its mid-plane on the tension side (|N| > (A - b tf) fy). Under N +
//   My + Mz the share of the outstand's mid-line in the distribution of
//   the plates (without root radii) decides, as it always has there.
// - Tension with bending about z: the web is class 1; the tension in
//   excess of the web's yield force goes to the four flange halves and
//   alpha is the share of the outstand left in compression; where the
//   flanges yield in tension too (alpha <= 0) the outstands are class 1.
//   Within the web's yield force the outstands are wholly compressed at
//   their tips in the plastic distribution (alpha = 1).
// - Tension of at least A fy leaves nothing in plastic compression: class 1.
// - Under tension with both moments the compression flange of My takes
//   the share of its outstand that the plastic distribution of N, My and
//   Mz together compresses (the axis the web's share is measured on), not
//   the whole outstand: that jumped from the share of N + Mz alone to 1
//   as a negligible My came in (a UBP 356x368x174 under a tension of 3507
//   kN with Mz went from class 1 to class 3 with My 0.1 kNm).
// - elasticDesign returns class 1 and 2 as 3 (see i_design.h).
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

// The rolled sections read the plain limits of Table 5.2 as "c/t below the
// limit" (kBelowLimit, sections/shared/class_limits.h): a ratio at a limit
// takes the worse class.

// Web in uniform compression (Table 5.2, sheet 1): 33, 38, 42 epsilon.
int16_t webInCompression(float dtw, double eps) {
  return plainPartClass(dtw, eps, kInternalCompression, kBelowLimit);
}

// Outstand flange in uniform compression (Table 5.2, sheet 2): 9, 10 and
// 14 epsilon.
int16_t flangeInCompression(float ctf, double eps) {
  return plainPartClass(ctf, eps, kOutstandCompression, kBelowLimit);
}

// The tension (kN, positive) that yields the whole section.
bool tornByTension(const Model& m, float N) {
  return -1000.0 * N >= double(m.A) * classStrength(m);
}


}  // namespace

int16_t classOfParts(const Model& m, PartClasses parts) {
  const int16_t cls = std::max(parts.web, parts.flange);
  return m.elasticDesign != 0 && cls <= 2 ? int16_t{3} : cls;
}

WebStressState webUnderNMy(const Model& m, float N, float M, double sz) {
  // Table 5.2 measures the web over its flat part c = d, between the root
  // radii (or the welds): alpha is the compressed share of d in the
  // plastic distribution, with the web band F / (tw fy) about mid-depth
  // carrying the web's axial force F; psi comes from the elastic stresses
  // at the ends of d.
  const double sN = 1000.0 * N / m.A;
  const double sM = std::fabs(1e6 * M * (m.d / 2.0) / m.Iy);
  WebStressState w;
  w.s1 = sM - sN + sz;   // end of d where the bending gives tension
  w.s2 = -sM - sN + sz;  // end of d where the bending gives compression
  const double F = 1000.0 * N - sz * double(m.d) * m.tw;  // N, compression positive
  // 1 where the web's force wholly compresses d.
  w.alpha = symmetricWebShare(F, double(m.d) * m.tw, classStrength(m));
  w.psi = w.s2 == 0 ? 0.0 : w.s1 / w.s2;
  return w;
}

int16_t webClassUnderNMy(const Model& m, float N, float M, double sz) {
  const double eps = m.epsilon;
  const float dtw = m.d / m.tw;
  if (M == 0) return N > 0 ? webInCompression(dtw, eps) : int16_t{1};
  if (N == 0 && sz == 0 && M > 0) {
    // Bending alone: 72, 83, 124 epsilon.
    return plainPartClass(dtw, eps, kInternalBending, kBelowLimit);
  }
  const WebStressState w = webUnderNMy(m, N, M, sz);
  // Tension that yields the whole flat part leaves the web class 1.
  if (w.alpha <= 0) return 1;
  return internalPartClass(dtw, eps, w.alpha, w.psi, w.s2 < 0);
}

int16_t uniformWebClass(const Model& m, bool plasticCompression, bool elasticCompression) {
  if (!plasticCompression) return 1;
  const int16_t cls = webInCompression(m.d / m.tw, m.epsilon);
  return cls <= 2 ? cls : classBeyondPlastic(cls, elasticCompression);
}

int16_t outstandClass(const Model& m, const OutstandStresses& s, double alpha) {
  return outstandInBendingClass(m.c / m.tf, m.epsilon, alpha, s.sTip, s.sRoot, true);
}

bool compressionFlangeOfMyCompressed(const Model& m, float N) {
  // The compressed side holds (A - |N| / fy) / 2 of the section, the
  // flange's outer half first (the root radii lie below the flange, on the
  // tension side once the axis enters it): the mid-plane is compressed
  // while that is at least half the flange.
  return !(N < 0) || -1000.0 * N <= (double(m.A) - double(m.b) * m.tf) * classStrength(m);
}

PartClasses partClassesINMy(const Model& m, float N, float M) {
  const int16_t web = webClassUnderNMy(m, N, M, 0);
  // The compression flange, in uniform stress: compressed in the plastic
  // distribution by any compression and by any moment short of a tension
  // that puts its mid-plane on the tension side; in the elastic one where
  // its mid-plane is compressed.
  const bool plastic = N > 0 || (M != 0 && compressionFlangeOfMyCompressed(m, N));
  int16_t flange = 1;
  if (plastic) {
    const double sFlange =
        -std::fabs(1e6 * M * (m.h - m.tf) / 2.0 / m.Iy) - 1000.0 * N / m.A;
    flange = flangeInCompression(m.c / m.tf, m.epsilon);
    if (flange > 2) flange = classBeyondPlastic(flange, sFlange < 0);
  }
  return {web, flange};
}

int16_t classifyINMy(const Model& m, float N, float M) {
  return classOfParts(m, partClassesINMy(m, N, M));
}

PartClasses partClassesINMz(const Model& m, float N, float M) {
  const double fy = classStrength(m);
  // The web lies on the z axis: the axial force alone stresses it.
  const int16_t web = N > 0 ? webInCompression(m.d / m.tw, m.epsilon) : int16_t{1};
  int16_t flange = 1;
  if (M == 0) {
    if (N > 0) flange = flangeInCompression(m.c / m.tf, m.epsilon);
  } else {
    const double sN = 1000.0 * N / m.A;
    const double sM = std::fabs(1e6 * M * (m.b / 2.0) / m.Iz);
    // The most compressed tip and the root where the outstand meets the
    // web (the bending about z gives no stress there).
    const OutstandStresses s{-sN, -sM - sN};
    double alpha = 1;
    if (N < 0) {
      // Tension beyond the web's yield force goes to the four flange halves.
      const double x = 1000.0 * std::fabs(N) - double(m.hw) * fy * m.tw;
      if (x > 1) alpha = (m.b / 2.0 - x / (4.0 * m.tf * fy)) / m.c;
    }
    flange = outstandClass(m, s, alpha);
  }
  return {web, flange};
}

int16_t classifyINMz(const Model& m, float N, float M) {
  return classOfParts(m, partClassesINMz(m, N, M));
}

PartClasses partClassesINMyMz(const Model& m, float N, float My, float Mz) {
  if (My == 0) return partClassesINMz(m, N, Mz);
  if (Mz == 0) return partClassesINMy(m, N, My);
  // The web: its elastic stresses those of N + My (Mz puts none at its
  // mid-plane); its compressed share that of N + My, the web carrying all
  // of N, or that of the plastic distribution of all three where that is
  // larger (Mz governing, the axis running through the web's thickness).
  const WebStressState w = webUnderNMy(m, N, My, 0);
  const float dtw = m.d / m.tw;
  auto webClass = [&](double alpha) {
    return alpha > 0 ? internalPartClass(dtw, m.epsilon, alpha, w.psi, w.s2 < 0) : int16_t{1};
  };
  int16_t web = webClassUnderNMy(m, N, My, 0);
  // The plastic distribution of N, My and Mz together, found once where a
  // part needs it: z towards the flange My compresses, y towards the tips
  // Mz compresses.
  const double zf = (double(m.h) - m.tf) / 2, hw = m.hw, d = m.d;
  std::optional<PlasticAxis> biaxial;
  auto biaxialAxis = [&]() -> const PlasticAxis& {
    if (!biaxial)
      biaxial = plasticSectionOfI({m.b, m.tf, zf, m.b, m.tf, -zf, m.tw, -hw / 2, hw / 2})
                    .biaxialAxis(1000.0 * N / classStrength(m), std::fabs(My), std::fabs(Mz));
    return *biaxial;
  };
  // The class cannot fall as alpha grows: the plastic distribution is
  // sought only where the web wholly compressed would take a higher class.
  if (webClass(1) > web) {
    const double share = compressedShare(biaxialAxis(), 0, -d / 2, 0, d / 2);
    if (share > w.alpha) web = webClass(share);
  }
  // The compression flange of My at the tip that Mz compresses, by the
  // share of its outstand's mid-line that the plastic distribution
  // compresses: the whole outstand unless a tension moves the axis into
  // it, and under a small My beside Mz the share of N + Mz alone. Within 9
  // epsilon it is class 1 whatever its share.
  const double sRoot =
      -std::fabs(1e6 * My * (m.h - m.tf) / 2.0 / m.Iy) - 1000.0 * N / m.A;
  const double sTip = sRoot - std::fabs(1e6 * Mz * (m.b / 2.0) / m.Iz);
  double alpha = tornByTension(m, N) ? 0.0 : 1.0;
  if (alpha > 0 && N < 0 && !(static_cast<float>(m.c / m.tf) < limitTimesEpsilon(kOutstandCompression.one, m.epsilon))) {
    // The three plates leave out the root fillets. Once a tension moves
    // the axis into the flange they lie on the tension side and carry
    // their area at fy: the plates take the rest of the tension, so that
    // the flange's mid-plane is compressed exactly as under N + My alone
    // (compressionFlangeOfMyCompressed, with A), and a vanishing Mz beside
    // My leaves the class of N + My.
    const double fillets = std::max(0.0, double(m.A) - 2.0 * m.b * m.tf - hw * m.tw);
    if (fillets > 0) {
      const double f = classStrength(m);
      const double tension = std::max(0.0, -1000.0 * N - fillets * f);
      const PlasticAxis axis =
          plasticSectionOfI({m.b, m.tf, zf, m.b, m.tf, -zf, m.tw, -hw / 2, hw / 2})
              .biaxialAxis(-tension / f, std::fabs(My), std::fabs(Mz));
      alpha = compressedShare(axis, m.b / 2.0, zf, m.b / 2.0 - m.c, zf);
    } else {
      alpha = compressedShare(biaxialAxis(), m.b / 2.0, zf, m.b / 2.0 - m.c, zf);
    }
  }
  return {web, outstandClass(m, {sRoot, sTip}, alpha)};
}

int16_t classifyINMyMz(const Model& m, float N, float My, float Mz) {
  return classOfParts(m, partClassesINMyMz(m, N, My, Mz));
}

}  // namespace membrix
