// The resistances of the welded plate beams (sections/shared/plate_beam.h):
// EN 1993-1-1 6.2.5 and 6.2.6 by the class of each compression case, the
// web shear buckling of EN 1993-1-5 5.2 without the flange contribution,
// and Mf,Rd of EN 1993-1-5 5.4(1). Resistances with gamma M0: moments
// Nmm / 10^6 -> kNm, forces N / 1000 -> kN.
#include "sections/shared/plate_beam.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

// W fy / gamma M0 in kNm.
double moment(const Model& m, double W) { return W * m.fy / m.gammaM0 / 1e6; }

}  // namespace

void calcBeamMomentResistances(Model& m) {
  m.MelyRd = moment(m, m.Wely);
  m.MplyRd = moment(m, m.Wply);
  m.Weffy2 = m.Weffyt2 < m.Weffyb2 ? m.Weffyt2 : m.Weffyb2;
  m.MeffyRd2 = static_cast<float>(moment(m, m.Weffy2));
  m.Weffy1 = m.Weffyt1 < m.Weffyb1 ? m.Weffyt1 : m.Weffyb1;
  m.MeffyRd1 = moment(m, m.Weffy1);
}

CaseResistance caseMomentResistance(const Model& m, int16_t cls, double Weff,
                                    double MeffRd) {
  if (cls <= 2 && m.elasticDesign == 0) return {m.Wply, m.MplyRd};
  if (cls == 4) return {static_cast<float>(Weff), MeffRd};
  return {m.Wely, m.MelyRd};
}

void calcBeamShearResistance(Model& m, double nw, double etaArea) {
  // A stocky web's shear area is etaArea hw tw (EN 1993-1-1 6.2.6(3)(d)).
  const double webs = nw * m.hw * m.tw;
  setWebShearResistanceZ(m, webs, etaArea * webs);
}

double beamShearAreaFactor(const Model& m) {
  return m.sectionType == section::PlateFlatbar ? 1.0 : double(m.eta);
}

double beamPlasticShearResistance(const Model& m, double nw) {
  return beamShearAreaFactor(m) * nw * m.hw * m.tw * m.fy / (std::sqrt(3.0) * m.gammaM0) /
         1000;
}

WeakerFlange weakerFlange(const Model& m) {
  const float bottom = m.b2 * m.tf2, top = m.b1 * m.tf1;
  return bottom <= top ? WeakerFlange{m.b2, m.tf2, false} : WeakerFlange{m.b1, m.tf1, true};
}

void setFlangeMomentResistances(Model& m, double lostTop, double lostBottom) {
  const double top = double(m.b1) * m.tf1, bottom = double(m.b2) * m.tf2;
  const double hs = m.h - m.tf1 / 2.0 - m.tf2 / 2.0;
  m.MfRd2 = moment(m, std::min(top - lostTop * m.tf1, bottom) * hs);
  m.MfRd1 = moment(m, std::min(top, bottom - lostBottom * m.tf2) * hs);
  m.MfRd = std::min(m.MfRd1, m.MfRd2);
}

double flangeMomentResistance(const Model& m, double MyEd) {
  return MyEd > 0 ? m.MfRd2 : m.MfRd1;
}

}  // namespace membrix
