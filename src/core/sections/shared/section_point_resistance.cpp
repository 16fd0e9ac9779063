#include "sections/shared/section_point_resistance.h"

#include <cmath>

#include "checks/result_row.h"
#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/section_check.h"

namespace membrix {
namespace {

double heldMNy(double MN) { return MN; }

double heldMNz(double MN) { return double(static_cast<float>(MN)); }

}  // namespace

const SectionAxis kSectionAxisY{true,
                                0,
                                &PointInputs::MyEd,
                                &PointInputs::VzEd,
                                &PointInputs::VzRd,
                                &SectionDesignSet::MVyRd,
                                &SectionDesignSet::MNyRd,
                                heldMNy};
const SectionAxis kSectionAxisZ{false,
                                1,
                                &PointInputs::MzEd,
                                &PointInputs::VyEd,
                                &PointInputs::VyRd,
                                &SectionDesignSet::MVzRd,
                                &SectionDesignSet::MNzRd,
                                heldMNz};

PointInputs PointResistances::inClass(double cls) const {
  PointInputs p = point_;
  p.cls = static_cast<int16_t>(cls);
  return p;
}

double PointResistances::hold(const SectionAxis& a, const PointInputs& p) {
  const double MV = (set_.*a.MV)(m_, p);
  cls_ = p.cls;
  MV_[a.index] = MV;
  return MV;
}

double PointResistances::withClass(const SectionAxis& a, double cls) {
  return hold(a, inClass(cls));
}

double PointResistances::withClass(const SectionAxis& a, double cls, double MyEd,
                                   double MzEd) {
  PointInputs p = inClass(cls);
  p.MyEd = MyEd;
  p.MzEd = MzEd;
  return hold(a, p);
}

double PointResistances::reduced(const SectionAxis& a) const {
  return a.heldMN((set_.*a.MN)(m_, inClass(cls_), MV_[a.index]));
}

double PointResistances::reducedFor(const SectionAxis& a, double cls,
                                    const SectionAxis* without) const {
  PointInputs p = inClass(cls);
  if (without) p.*without->VEd = 0;
  const double MV = (set_.*a.MV)(m_, p);
  if (m_.NEd == 0) return MV;
  return (set_.*a.MN)(m_, p, MV);
}

double PointResistances::MV(const SectionAxis& a, double cls, const SectionAxis* without) const {
  PointInputs p = inClass(cls);
  if (without) p.*without->VEd = 0;
  return (set_.*a.MV)(m_, p);
}

double PointResistances::withoutShear(const SectionAxis& a, double cls, double MyEd) {
  PointInputs p = inClass(cls);
  p.*a.VEd = 0;
  p.MyEd = MyEd;
  return hold(a, p);
}

namespace {

// A shear that acts at half its resistance or more (withoutN), or above
// half (with an axial force).
bool high(double VEd, double VRd, bool withoutN) {
  return VEd > 0 && (withoutN ? VEd >= 0.5 * VRd : VEd > 0.5 * VRd);
}

}  // namespace

bool PointResistances::highShearWithoutN() const {
  return high(point_.VzEd, point_.VzRd, true) || high(point_.VyEd, point_.VyRd, true);
}

bool PointResistances::highShearWithN() const {
  return high(point_.VzEd, point_.VzRd, false) || high(point_.VyEd, point_.VyRd, false);
}

double PointResistances::axial(double cls) const {
  const Model& m = m_;
  const PointInputs& p = point_;
  ReducedShearArea vz = reducedShearArea(p.VzEd, p.VzRd, set_.shearAreaVz(m));
  ReducedShearArea vy = set_.resultantShear
                            ? ReducedShearArea{}
                            : reducedShearArea(p.VyEd, p.VyRd, set_.shearAreaVy(m));
  // Where the resistance is Aeff's (NcRd of a section of class 4 in
  // compression), the shear areas are the parts Aeff keeps: a strip that
  // buckling leaves out carries no axial force for the shear to reduce.
  if ((vz.rho > 0 || vy.rho > 0) && effectiveArea(cls) && set_.effectiveShearLoss) {
    const ShearAreas lost = set_.effectiveShearLoss(m);
    vz = effectiveShearArea(vz, lost.z);
    vy = effectiveShearArea(vy, lost.y);
  }
  return shearReducedAxialResistance(m, linearSumAxialResistance(m, cls), {vz, vy});
}

bool PointResistances::effectiveArea(double cls) const {
  return m_.NEd > 0 && cls == 4 && m_.sectionClassN == 4;
}

double PointResistances::axialRatio(double cls) const {
  const double NRd = axial(cls);
  return NRd > 0 ? std::abs(m_.NEd / NRd) : kNoResistanceRatio;
}

double PointResistances::opposedAxial(double cls) const {
  return linearSumAxialResistance(m_, cls);
}

ElasticFibres PointResistances::fibres(double cls) const {
  return set_.elasticFibresY(m_, inClass(cls));
}

BiaxialPlasticMoments PointResistances::biaxialPlastic() const {
  return set_.biaxialPlastic(m_, inClass(cls_));
}

std::optional<BiaxialPlasticMoments> PointResistances::plasticNearAxialLimit() const {
  return set_.plasticNearAxialLimit(m_, inClass(cls_));
}

}  // namespace membrix
