// Class 4 effective sections of I and channel sections by the effective
// width method, EN 1993-1-5 4.4: Aeff for uniform compression, Weff,y and
// Weff,z for bending about y and z (EN 1993-1-1 6.2.2.5, 6.2.5(2)).
//
// Bending about y: the compressed flange is reduced first, the web then
// takes its stress ratio from the neutral axis of that section (EN 1993-1-5
// 4.4(3)); the ineffective web strip lies between 0.4 and 0.6 of the
// effective compressed length (Table 4.1). Distances in mm from the outer
// face of the compressed flange.
//
// Channels: the strips that uniform compression takes out are not
// symmetric about z, so the centroid of Aeff lies eN,z from the gross one.
//
// Bending about z (effectiveModulusAboutZ, shared with the single-
// symmetric I): each flange's outstand on the compressed side loses (1 -
// rho) c at its tip, k_sigma of EN 1993-1-5 Table 4.2 with psi = (b / 2 -
// c) / (b / 2) at the ends of c; Weff,z is Ieff over the farther fibre the
// effective section keeps (EN 1993-1-5 4.3(4), EN 1993-1-1 6.2.5(2)).
//
// Where this departs from what it was: Weff,z was taken at the compressed
// tips as the gross section has them, with k_sigma 0.57 (psi 0). Those
// tips are gone from the effective section; its farther fibre is a
// tension-side tip (the centroid moves towards them by less than the
// strip each compressed tip loses). And psi at the ends of the flat part
// c is above 0, which lowers k_sigma a little below 0.57.
//
// A channel about z has two senses. Where Mz compresses the back, the web
// is an internal part in uniform compression (psi = 1 along its depth):
// it loses (1 - rho) d tw at tw / 2 from the back, and the centroid moves
// towards the tips; the outstands' supported edges lie near the neutral
// axis and their tips in tension. Where Mz compresses the tips, the
// outstands take k_sigma of their stress ratio and lose (1 - rho) c at
// each tip; the web is in tension. Weff,z is the smaller of the two
// senses' moduli, each at the fibre of its effective section farther from
// its centroid.
//
// Where this departs from the documented rule: the channels' Weff,z is
// that of the effective section (EN 1993-1-5 4.3, 4.4), not Wel,z; a
// class 4 web about z cost a PFC 430 x 100 in S460 1.1 % of Mz,Rd that
// Wel,z fy left in.
#include <algorithm>
#include <initializer_list>

#include "model/model.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {

struct Reductions {
  double rhoF = 1;  // flange outstand in uniform compression
  double rhoW = 1;  // web in uniform compression
};

Reductions uniformCompression(const Model& m) {
  Reductions r;
  if (m.ignoreFlangeBuckling == 0)
    r.rhoF = outstandReduction(plateSlenderness(m.c, m.tf, m.epsilon, 0.43));
  if (m.ignoreWebBuckling == 0)
    r.rhoW = internalReductionUniform(plateSlenderness(m.d, m.tw, m.epsilon, 4.0));
  return r;
}

// The width a flange loses in uniform compression, (1 - rho) c for each of
// its `outstands` outstands.
double flangeLoss(const Model& m, const Reductions& red, int outstands) {
  const double k = outstands;
  return k * (1 - red.rhoF) * m.c;
}

// Aeff and Weffy of a section symmetric about y with `outstands` flange
// outstands per flange (2 for an I, 1 for a channel).
void effectiveAboutY(Model& m, const Reductions& red, int outstands) {
  const double A = m.A, h = m.h, tf = m.tf, tw = m.tw, d = m.d;
  const double lostFlange = flangeLoss(m, red, outstands);  // width lost per flange

  m.Aeff = static_cast<float>(A - 2 * lostFlange * tf - (1 - red.rhoW) * d * tw);

  // Compressed flange reduced; centroid of that section.
  const double A1 = A - lostFlange * tf;
  const double z1 = (A * h / 2 - lostFlange * tf * tf / 2) / A1;
  // Compressed length of the flat web part and its stress ratio.
  const double zw = z1 - tf - m.r;
  const double psi = (zw - d) / zw;
  double rhoPsi = 1;
  if (m.ignoreWebBuckling == 0)
    rhoPsi = internalReduction(
        plateSlenderness(d, tw, m.epsilon, internalBucklingFactor(psi)), psi);
  // Ineffective web strip and its centre.
  const double strip = (1 - rhoPsi) * zw;
  // Nothing reduced: the elastic modulus itself, as Aeff is A, rather than
  // its recomputation a rounding away from it (which would read as a
  // reduction).
  if (lostFlange == 0 && strip == 0) {
    m.Weffy = m.Wely;
    return;
  }
  const double L = z1 - 0.6 * rhoPsi * zw - 0.5 * strip;
  const double A2 = A1 - tw * strip;
  const double z2 = (A * h / 2 - tw * strip * L - lostFlange * tf * tf / 2) / A2;
  // Second moment about the compressed outer face.
  const double I0 = m.Iy + A * h * h / 4 - tw * strip * strip * strip / 12 -
                    tw * strip * L * L - lostFlange * tf * tf * tf / 12 -
                    lostFlange * tf * (tf / 2) * (tf / 2);
  // The centroid moves towards the tension side: the compressed face is the
  // farther fibre.
  m.Weffy = (I0 - A2 * z2 * z2) / z2;
}

}  // namespace

double flangeLossI(const Model& m, int outstands) {
  return flangeLoss(m, uniformCompression(m), outstands);
}

ShearAreas effectiveShearLossI(const Model& m) {
  const Reductions red = uniformCompression(m);
  const int outstands = isChannelSection(m.sectionType) ? 1 : 2;
  return {(1 - red.rhoW) * m.d * m.tw, 2 * flangeLoss(m, red, outstands) * m.tf};
}

void calcEffectiveI(Model& m) {
  const Reductions red = uniformCompression(m);
  effectiveAboutY(m, red, 2);

  // Bending about z: the tips on one side in compression.
  const FlangeAboutZ flange{m.b, m.tf, m.c};
  m.Weffz = static_cast<float>(effectiveModulusAboutZ(m.A, m.Iz, {flange, flange}, m.epsilon,
                                                      m.ignoreFlangeBuckling == 0));
}

namespace {

// The modulus of a channel about z (mm3) at the fibre farther from the
// centroid of the section less the strips `lost` (area mm2 and centre
// from the back of the web, mm), each `width` wide along y (its own
// second moment area width^2 / 12).
struct LostAlongY {
  double area, at, width;
};
double channelModulusZ(const Model& m, std::initializer_list<LostAlongY> lost) {
  const double A = m.A, et = m.et, b = m.b;
  double Aeff = A, S = A * et, I = double(m.Iz) + A * et * et;  // about the back
  for (const LostAlongY& s : lost) {
    Aeff -= s.area;
    S -= s.area * s.at;
    I -= s.area * (s.width * s.width / 12 + s.at * s.at);
  }
  const double e = S / Aeff;
  return (I - Aeff * e * e) / std::max(e, b - e);
}

// Weff,z of a channel in each sense of Mz.
struct ChannelModuliZ {
  double back, tips;  // mm3: Mz compressing the back of the web, the tips
};
ChannelModuliZ channelModuliZ(const Model& m, const Reductions& red) {
  const double b = m.b, c = m.c, tf = m.tf, et = m.et;
  // The back compressed: the web in uniform compression.
  const double web = (1 - red.rhoW) * m.d * m.tw;
  // The tips compressed: the outstand from b - c to b, its stress ratio
  // that of the supported edge over the tip (EN 1993-1-5 Table 4.2).
  double rhoTips = 1;
  if (m.ignoreFlangeBuckling == 0) {
    const double psi = (b - c - et) / (b - et);
    rhoTips = outstandReduction(
        plateSlenderness(c, tf, m.epsilon, outstandTipBucklingFactor(psi)));
  }
  const double tip = (1 - rhoTips) * c;
  return {web > 0 ? channelModulusZ(m, {{web, m.tw / 2.0, m.tw}}) : m.Welz,
          tip > 0 ? channelModulusZ(m, {{2 * tip * tf, b - tip / 2, tip}}) : m.Welz};
}

// Weff,z of a channel: the smaller modulus of its two senses of Mz.
double channelWeffZ(const Model& m, const Reductions& red) {
  const ChannelModuliZ w = channelModuliZ(m, red);
  return std::min(w.back, w.tips);
}

}  // namespace

void calcEffectiveUNP(Model& m) {
  const Reductions red = uniformCompression(m);
  effectiveAboutY(m, red, 1);
  m.Weffz = static_cast<float>(channelWeffZ(m, red));
  // The flange strips at the tips, b - (1 - rho) c / 2 from the back of
  // the web, and the web strip at tw / 2 (EN 1993-1-1 6.2.2.5(4)).
  const double lost = flangeLoss(m, red, 1);
  m.eNz = centroidShift(m.Aeff, m.et,
                        {{2 * lost * m.tf, m.b - lost / 2},
                         {(1 - red.rhoW) * m.d * m.tw, m.tw / 2.0}});
}

// The parallel-flange channels follow the tapered ones step for step.
void calcEffectiveUPE(Model& m) { calcEffectiveUNP(m); }

double channelEffectiveModulusZ(const Model& m, double Mz) {
  if (Mz == 0) return m.Weffz;
  const ChannelModuliZ w = channelModuliZ(m, uniformCompression(m));
  return Mz > 0 ? w.back : w.tips;
}

}  // namespace membrix
