#include "sections/welded/effective_bending.h"

#include "model/model.h"
#include "sections/plate_buckling.h"

namespace membrix {

CaseModuli effectiveBendingCase(const Model& m, double zc, double tf, double lostWidth,
                                double webs) {
  const double A = m.A, h = m.h, d = m.d, tw = m.tw;
  const double A1 = A - lostWidth * tf;
  const double z1 = (zc * A - lostWidth * tf * tf / 2) / A1;
  double bc = z1 - tf - m.r;
  if (!(bc > 0)) bc = 1;
  const double psi = -(d - bc) / bc;
  double rhoW = 1;
  if (m.ignoreWebBuckling == 0)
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
