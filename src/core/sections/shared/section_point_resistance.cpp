#include "sections/shared/section_point_resistance.h"

#include <cmath>

#include "checks/result_row.h"
#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/section_check.h"
#include "sections/shared/set_aside.h"

namespace membrix {
namespace {

double MNyRdOf(const Model& m) { return m.MNyRd; }
double MNzRdOf(const Model& m) { return double(m.MNzRd); }

}  // namespace

const SectionAxis kSectionAxisY{true, &Model::MyEd, &Model::MVyRd, &Model::VzEd, &Model::VzRd,
                                &SectionDesignSet::calcMVyRd, &SectionDesignSet::calcMNyRd,
                                MNyRdOf};
const SectionAxis kSectionAxisZ{false, &Model::MzEd, &Model::MVzRd, &Model::VyEd, &Model::VyRd,
                                &SectionDesignSet::calcMVzRd, &SectionDesignSet::calcMNzRd,
                                MNzRdOf};

void PointResistances::withClass(double cls,
                                 void (*SectionDesignSet::*resistance)(Model&)) const {
  m_.sectionClassCurrent = static_cast<int16_t>(cls);
  (set_.*resistance)(m_);
}

double PointResistances::reducedFor(const SectionAxis& a, double cls) const {
  Model& m = m_;
  const KeptValue<double> MVy(m.MVyRd), MVz(m.MVzRd), MNy(m.MNyRd);
  const KeptValue<float> MNz(m.MNzRd);
  const KeptValue<int16_t> current(m.sectionClassCurrent);
  withClass(cls, a.calcMV);
  if (m.NEd == 0) return m.*a.MVRd;
  (set_.*a.calcMN)(m);
  return a.MNRd(m);
}

double PointResistances::keptMV(const SectionAxis& a, double cls) const {
  const KeptValue<double> MV(m_.*a.MVRd);
  withClass(cls, a.calcMV);
  return m_.*a.MVRd;
}

double PointResistances::withoutShear(const SectionAxis& a, double cls) const {
  const ShearSetAside noShear(m_, a.VEd, true);
  withClass(cls, a.calcMV);
  return m_.*a.MVRd;
}

bool PointResistances::highShearWithoutN(const SectionAxis& a) const {
  return m_.*a.VEd >= 0.5 * (m_.*a.VRd);
}

bool PointResistances::highShearWithN(const SectionAxis& a) const {
  return m_.*a.VEd > 0.5 * (m_.*a.VRd);
}

double PointResistances::axial(double cls) const {
  const Model& m = m_;
  const ReducedShearArea vz = reducedShearArea(m.VzEd, m.VzRd, set_.shearAreaVz(m));
  const ReducedShearArea vy = set_.resultantShear
                                  ? ReducedShearArea{}
                                  : reducedShearArea(m.VyEd, m.VyRd, set_.shearAreaVy(m));
  return shearReducedAxialResistance(m, linearSumAxialResistance(m, cls), {vz, vy});
}

double PointResistances::axialRatio(double cls) const {
  const double NRd = axial(cls);
  return NRd > 0 ? std::abs(m_.NEd / NRd) : kNoResistanceRatio;
}

double PointResistances::opposedAxial(double cls) const {
  return linearSumAxialResistance(m_, cls);
}

ElasticFibres PointResistances::fibres(double cls) const {
  const KeptValue<int16_t> current(m_.sectionClassCurrent);
  m_.sectionClassCurrent = static_cast<int16_t>(cls);
  return set_.elasticFibresY(m_);
}

}  // namespace membrix
