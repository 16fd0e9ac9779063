// Cross-section classification of channels (UPE, UNP, PFC/CH) under axial
// force with bending about z, and with bending about both axes, EN 1993-1-1
// 5.5.2 and Table 5.2, with k_sigma of EN 1993-1-5 Table 4.2. Bending about
// y alone is that of the I sections (classifyINMy): the channel is
// symmetric about y and its web carries N + My as an I's does.
//
// About z a channel is not an I: its web lies at its back, et from the
// centroid, and Mz stresses it over its whole depth; its outstands run from
// the web's inner face, tw - et, to the tips, b - et. So
// - the web is in the uniform stress of N and Mz, taken at its more
//   compressed face; under N + My + Mz that stress joins the gradient of
//   My for psi, and alpha is the web's compressed share in the channel's
//   plastic distribution of N, My and Mz together
//   (channelWebShareUnderNMyMz): without Mz the share of N + My (the web
//   carrying N about mid-depth), without My that of N + Mz, in which Mz
//   compressing the back puts the axis within the web's thickness and the
//   web wholly in compression. So a negligible My leaves the class of N +
//   Mz and a negligible Mz that of N + My, in both senses of Mz (the web's
//   elastic share alone made the web of a PFC 430 under N + Mz class 1
//   beside class 3 without My);
// - the outstands take k_sigma from their stresses at the web's inner face
//   and at the tip, with the tip in compression or in tension;
// - under N + Mz the plastic neutral axis (channelPlasticAxisZ) decides
//   which parts the plastic distribution compresses: the web where the
//   compressed zone takes more than half its thickness (the axis often
//   lies within the web), and the share alpha of c, from the tip
//   (tips compressed, 9 and 10 epsilon over alpha) or from the web (tips
//   in tension, over alpha sqrt(alpha)).
// Under N + My + Mz the compression flange of My is taken wholly
// compressed in the plastic distribution (alpha = 1), on the safe side of
// the biaxial distribution, short of a tension that puts its mid-plane on
// the tension side under N + My (compressionFlangeOfMyCompressed, as
// classifyINMy takes it where Mz is 0). The class 3 rules and
// classBeyondPlastic are those of the I sections (i_classification.cpp).
//
// An axial force that alone compresses the whole flat part d of the web
// (NEd >= d tw fy / gamma M0, axialForceCompressesWholeWeb, where the
// moments turn the axis) leaves it wholly compressed whatever the moments:
// alpha = 1 under N + My + Mz, and under N + Mz the web is a compression part
// even where Mz, stretching the back, puts the plastic axis beyond its
// mid-plane (a negligible My must not change that).
//
// Where this departs from a plain reading of EN 1993-1-1 Table 5.2: the stress at the tips is
// taken at b - et from the centroid and the web's at its own distance, not
// at b / 2 and 0 as for an I; the web is no longer class 1 whenever Mz
// acts; under N + My + Mz the web's alpha is its share of the channel's
// plastic distribution of all three, not that of the I's web under N + My.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/class_limits.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/plastic_section.h"

namespace membrix {
namespace {

// The stress (MPa, tension positive) of Mz (kNm) at y (mm) from the
// centroid, positive towards the tips.
double szAt(const Model& m, float Mz, double y) { return 1e6 * Mz * y / m.Iz; }

// The stress of Mz at the more compressed face of the web.
double webStress(const Model& m, float Mz) {
  return std::min(szAt(m, Mz, -double(m.et)), szAt(m, Mz, double(m.tw) - m.et));
}

}  // namespace

PartClasses partClassesChannelNMz(const Model& m, float N, float Mz) {
  if (Mz == 0) return partClassesINMy(m, N, 0);
  const double sN = 1000.0 * N / m.A;
  const double b = m.b, c = m.c, tw = m.tw;
  const bool tipsCompressed = Mz < 0;
  const double yn = channelPlasticAxisZ(m, N, tipsCompressed);

  // The web: plastically compressed where the compressed zone takes more
  // than half its thickness (its membrane force is compression).
  const bool webPlastic = (tipsCompressed ? yn < tw / 2 : yn > tw / 2) ||
                          axialForceCompressesWholeWeb(m, N, double(m.d) * tw);
  const int16_t web = uniformWebClass(m, webPlastic, webStress(m, Mz) - sN < 0);

  // The outstand, c wide from b - c to the tip b.
  const double alpha = tipsCompressed ? (b - std::max(yn, b - c)) / c
                                      : (std::min(yn, b) - (b - c)) / c;
  const OutstandStresses s{szAt(m, Mz, tw - m.et) - sN, szAt(m, Mz, b - m.et) - sN};
  return {web, outstandClass(m, s, alpha)};
}

int16_t classifyChannelNMz(const Model& m, float N, float Mz) {
  return classOfParts(m, partClassesChannelNMz(m, N, Mz));
}

PartClasses partClassesChannelNMzEitherSense(const Model& m, float N, float Mz) {
  const PartClasses tips = partClassesChannelNMz(m, N, -std::fabs(Mz));
  const PartClasses back = partClassesChannelNMz(m, N, std::fabs(Mz));
  // On a tie the sense that compresses the tips.
  return classOfParts(m, tips) >= classOfParts(m, back) ? tips : back;
}

int16_t classifyChannelNMzEitherSense(const Model& m, float N, float Mz) {
  return classOfParts(m, partClassesChannelNMzEitherSense(m, N, Mz));
}

PartClasses partClassesChannelNMyMz(const Model& m, float N, float My, float Mz) {
  if (My == 0) return partClassesChannelNMz(m, N, Mz);
  if (Mz == 0) return partClassesINMy(m, N, My);
  // The web: its elastic stresses those of N + My with the stress of Mz at
  // its more compressed face; its compressed share that of the plastic
  // distribution of all three (channelWebShareUnderNMyMz), sought only
  // where the web wholly compressed would not be class 1 (the class cannot
  // fall as the share grows).
  const WebStressState w = webUnderNMy(m, N, My, webStress(m, Mz));
  const float dtw = m.d / m.tw;
  auto webClass = [&](double alpha) {
    return alpha > 0 ? internalPartClass(dtw, m.epsilon, alpha, w.psi, w.s2 < 0) : int16_t{1};
  };
  const bool wholeWeb = axialForceCompressesWholeWeb(m, N, double(m.d) * m.tw);
  const int16_t web =
      webClass(1) > 1 ? webClass(wholeWeb ? 1.0 : channelWebShareUnderNMyMz(m, N, My, Mz)) : 1;
  // The compression flange of My over the gradient of Mz.
  const double sMy =
      -std::fabs(1e6 * My * (m.h - m.tf) / 2.0 / m.Iy) - 1000.0 * N / m.A;
  const OutstandStresses s{sMy + szAt(m, Mz, double(m.tw) - m.et),
                           sMy + szAt(m, Mz, double(m.b) - m.et)};
  return {web, outstandClass(m, s, compressionFlangeOfMyCompressed(m, N) ? 1.0 : 0.0)};
}

int16_t classifyChannelNMyMz(const Model& m, float N, float My, float Mz) {
  return classOfParts(m, partClassesChannelNMyMz(m, N, My, Mz));
}

}  // namespace membrix
