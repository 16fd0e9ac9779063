#include "sections/shared/section_point_class.h"

#include <algorithm>

#include "model/model.h"
#include "sections/shared/section_check.h"

namespace membrix {

int16_t PointClasses::underActions() const {
  if (!pointClass_) pointClass_ = classUnderPointActions();
  return *pointClass_;
}

int16_t PointClasses::classUnderPointActions() const {
  const Model& m = m_;
  const PointInputs& p = p_;
  const MemberMoments loads{static_cast<float>(p.MyEd), static_cast<float>(p.MzEd)};
  const MemberClassRules rules = memberClassRules(set_);
  const float N = static_cast<float>(m.NEd);
  const int16_t cls = classUnderMoments(m, rules, N, loads.My, loads.Mz);
  if (!carriedClassCanRise(m, N, cls)) return cls;
  // A class 4 section with a shift eN carries NEd eN beside the loads
  // (classCarryingShift), added as the point's checks add it.
  const MemberMoments carried{static_cast<float>(p.MyEd + shiftAddedY(m, set_)),
                              static_cast<float>(p.MzEd + shiftAddedZ(m, set_))};
  return raisedByCarriedMoments(m, rules, N, cls, loads, carried);
}

int16_t PointClasses::withAxialForce(bool aboutY) const {
  const Model& m = m_;
  const PointInputs& p = p_;
  if (p.MyEd != 0 && p.MzEd != 0 && set_.classifyNMyMz) return underActions();
  // With the point's one moment the class under N with it is the point's
  // own, where that is known already (shiftActs).
  if (pointClass_ && (aboutY ? p.MzEd == 0 : p.MyEd == 0)) return *pointClass_;
  return aboutY ? set_.classifyNMy(m, float(m.NEd), float(p.MyEd))
                : set_.classifyNMz(m, float(m.NEd), float(p.MzEd));
}

MomentClasses PointClasses::withAxialForceBoth() const {
  const Model& m = m_;
  // One class of the section under all three actions.
  if (set_.classifyNMyMz) {
    const double cls = underActions();
    return {cls, cls};
  }
  return {double(set_.classifyNMy(m, float(m.NEd), float(p_.MyEd))),
          double(set_.classifyNMz(m, float(m.NEd), float(p_.MzEd)))};
}

double PointClasses::bending(bool aboutY) const {
  if (aboutY && set_.bendingClassY) return set_.bendingClassY(m_, p_.MyEd);
  if (!aboutY && set_.signedMz && p_.MzEd != 0)
    return set_.classifyNMz(m_, 0, static_cast<float>(p_.MzEd));
  return aboutY ? m_.sectionClassMy : m_.sectionClassMz;
}

MomentClasses PointClasses::biaxialWithoutN() const {
  const Model& m = m_;
  // A section with two bending cases: the class of the point's case.
  MomentClasses classes = classesOfBothMoments(bending(true), m.sectionClassMz);
  if (set_.classifyNMyMz)
    classes.y = classes.z = set_.classifyNMyMz(m, 0, float(p_.MyEd), float(p_.MzEd));
  return classes;
}

bool PointClasses::plasticForm(double cls) const {
  return cls <= 2 && m_.elasticDesign == 0 && m_.conservativeControl == 0;
}

bool PointClasses::shiftActs() const {
  return (shiftMomentY(m_) != 0 || shiftMomentZ(m_) != 0) && underActions() == 4;
}

int16_t classInCompression(const Model& m, float, float) {
  return static_cast<int16_t>(m.sectionClassN);
}

}  // namespace membrix
