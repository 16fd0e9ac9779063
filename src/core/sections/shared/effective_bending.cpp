#include "sections/shared/effective_bending.h"

#include "model/model.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {

namespace {

float slenderness(double c, double t, double eps, double kSigma) {
  return static_cast<float>(plateSlenderness(c, t, eps, kSigma));
}

}  // namespace

double internalFlangeLoss(const Model& m, double c, double t) {
  if (m.ignoreFlangeBuckling != 0) return 0;
  return (1 - internalReductionUniform(slenderness(c, t, m.epsilon, 4.0))) * c;
}

double outstandFlangeLoss(const Model& m, double c, double t) {
  if (m.ignoreFlangeBuckling != 0) return 0;
  return (1 - outstandReduction(slenderness(c, t, m.epsilon, 0.43))) * c;
}

CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs) {
  return effectiveBendingCase(m, zc, tf, lostWidth, webs, m.r, m.d);
}

CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs, double weldToe, double webLength) {
  return effectiveBendingCase(m, zc, tf, lostWidth, webs, weldToe, webLength, m.d);
}

CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs, double weldToe, double webLength,
                                double slenderLength) {
  const double A = m.A, h = m.h, d = slenderLength, tw = m.tw;
  const double A1 = A - lostWidth * tf;
  const double z1 = (zc * A - lostWidth * tf * tf / 2) / A1;
  double bc = z1 - tf - weldToe;
  if (!(bc > 0)) bc = 1;
  const double psi = -(webLength - bc) / bc;
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0 && webs > 0)
    rhoW = internalReduction(plateSlenderness(d, tw, m.epsilon, internalBucklingFactor(psi)),
                             psi);
  const double strip = (1 - rhoW) * bc;  // lost from each web
  const double zh = z1 - 0.6 * rhoW * bc - strip / 2;
  const double A2 = A1 - webs * tw * strip;
  const double z2 = (zc * A - webs * tw * strip * zh - lostWidth * tf * tf / 2) / A2;
  const double I0 = zc * zc * A + m.Iy - webs * tw * strip * strip * strip / 12 -
                    webs * tw * strip * zh * zh -
                    lostWidth * (tf * tf * tf / 12 + tf * (tf / 2) * (tf / 2));
  const double Ieff = I0 - A2 * z2 * z2;
  return {Ieff / z2, Ieff / (h - z2)};
}

}  // namespace membrix
