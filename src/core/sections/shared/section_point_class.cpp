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
  Model& m = m_;
  const float N = static_cast<float>(m.NEd);
  if (m.MyEd != 0 && m.MzEd != 0 && set_.classifyNMyMz)
    return set_.classifyNMyMz(m, N, static_cast<float>(m.MyEd), static_cast<float>(m.MzEd));
  int16_t cls = 0;
  if (m.MyEd != 0) cls = std::max(cls, set_.classifyNMy(m, N, static_cast<float>(m.MyEd)));
  if (m.MzEd != 0) cls = std::max(cls, set_.classifyNMz(m, N, static_cast<float>(m.MzEd)));
  return m.MyEd == 0 && m.MzEd == 0 ? static_cast<int16_t>(m.sectionClassN) : cls;
}

int16_t PointClasses::withAxialForce(bool aboutY) const {
  Model& m = m_;
  if (m.MyEd != 0 && m.MzEd != 0 && set_.classifyNMyMz) return underActions();
  return aboutY ? set_.classifyNMy(m, float(m.NEd), float(m.MyEd))
                : set_.classifyNMz(m, float(m.NEd), float(m.MzEd));
}

MomentClasses PointClasses::withAxialForceBoth() const {
  Model& m = m_;
  // One class of the section under all three actions.
  if (set_.classifyNMyMz) {
    const double cls = underActions();
    return {cls, cls};
  }
  return {double(set_.classifyNMy(m, float(m.NEd), float(m.MyEd))),
          double(set_.classifyNMz(m, float(m.NEd), float(m.MzEd)))};
}

double PointClasses::bending(bool aboutY) const {
  if (aboutY && set_.bendingClassY) return set_.bendingClassY(m_);
  if (!aboutY && set_.signedMz && m_.MzEd != 0)
    return set_.classifyNMz(m_, 0, static_cast<float>(m_.MzEd));
  return aboutY ? m_.sectionClassMy : m_.sectionClassMz;
}

MomentClasses PointClasses::biaxialWithoutN() const {
  Model& m = m_;
  MomentClasses classes = classesOfBothMoments(m.sectionClassMy, m.sectionClassMz);
  if (set_.classifyNMyMz)
    classes.y = classes.z = set_.classifyNMyMz(m, 0, float(m.MyEd), float(m.MzEd));
  return classes;
}

void PointClasses::takeBendingCaseY() {
  if (set_.bendingClassY) m_.sectionClassMy = set_.bendingClassY(m_);
}

bool PointClasses::plasticForm(double cls) const {
  return cls <= 2 && m_.elasticDesign == 0 && m_.conservativeControl == 0;
}

bool PointClasses::shiftActs() const {
  return (shiftMomentY(m_) != 0 || shiftMomentZ(m_) != 0) && underActions() == 4;
}

int16_t classInCompression(Model& m, float, float) {
  return static_cast<int16_t>(m.sectionClassN);
}

}  // namespace membrix
