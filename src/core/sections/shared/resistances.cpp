#include "sections/shared/resistances.h"

#include <algorithm>

#include "model/model.h"

namespace membrix {
namespace {

// W fy / gamma M0 in kNm.
double moment(const Model& m, double W) { return W * m.fy / m.gammaM0 / 1e6; }

bool plastic(const Model& m, double cls) { return cls <= 2 && m.elasticDesign == 0; }

}  // namespace

void calcClassResistances(Model& m, ClassifyNM classifyNMy, ClassifyNM classifyNMz) {
  const double fy = m.fy, g0 = m.gammaM0, g1 = m.gammaM1;

  m.MplyRd = moment(m, m.Wply);
  m.MelyRd = moment(m, m.Wely);
  m.MeffyRd = moment(m, m.Weffy);
  m.MplzRd = static_cast<float>(moment(m, m.Wplz));
  m.MelzRd = static_cast<float>(moment(m, m.Welz));
  m.MeffzRd = static_cast<float>(moment(m, m.Weffz));

  m.sectionClassN = classifyNMy(m, 10, 0);
  m.sectionClassMy = classifyNMy(m, 0, 10);
  m.sectionClassMz = classifyNMz(m, 0, 10);

  m.NtRd = m.A * fy / g0 / 1000;
  m.NcRd = (m.sectionClassN == 4 ? m.Aeff : m.A) * fy / g0 / 1000;

  if (plastic(m, m.sectionClassMy)) {
    m.Wy = m.Wply;
    m.MyRd = m.MplyRd;
  } else if (m.sectionClassMy == 4) {
    m.Wy = static_cast<float>(m.Weffy);
    m.MyRd = m.MeffyRd;
  } else {
    m.Wy = m.Wely;
    m.MyRd = m.MelyRd;
  }
  if (plastic(m, m.sectionClassMz)) {
    m.Wz = m.Wplz;
    m.MzRd = m.MplzRd;
  } else if (m.sectionClassMz == 4) {
    m.Wz = m.Weffz;
    m.MzRd = m.MeffzRd;
  } else {
    m.Wz = m.Welz;
    m.MzRd = m.MelzRd;
  }

  m.MyRdGammaM1 = m.MyRd * g0 / g1;
  m.MzRdGammaM1 = m.MzRd * g0 / g1;
  m.NcRdGammaM1 = m.NcRd * g0 / g1;
}

double classMoment(const Model& m, double cls, const AxisMoments& a) {
  return cls == 4 && !plastic(m, cls) ? a.Meff : plastic(m, cls) ? a.Mpl : a.Mel;
}

double shearReducedMoment(const Model& m, double cls, const AxisRho& rho, const WebSection& walls,
                          const AxisMoments& a, double lostFlange) {
  if (!rho.any()) return classMoment(m, cls, a);
  const bool plasticClass = plastic(m, cls);
  if (cls == 4 && !plasticClass)
    return a.Meff - effectiveShearMomentLoss(m, walls, rho, true, lostFlange);
  const double base = plasticClass ? a.Mpl : a.Mel;
  return base - shearMomentLoss(m, walls, rho, plasticClass);
}

}  // namespace membrix
