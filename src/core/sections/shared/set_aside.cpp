#include "sections/shared/set_aside.h"

#include "model/model.h"
#include "sections/shared/web_shear_bending.h"

namespace membrix {

ShearSetAside::ShearSetAside(Model& m, double Model::*VEd, bool active)
    : m_(m), VEd_(VEd), saved_(m.*VEd), active_(active) {
  if (active_) m_.*VEd_ = 0;
}

ShearSetAside::~ShearSetAside() {
  if (active_) m_.*VEd_ = saved_;
}

PlasticShearResistance::PlasticShearResistance(Model& m, double Model::*VRd,
                                               const WebShearBending& w)
    : m_(m), VRd_(VRd), saved_(m.*VRd), active_(w.buckles && w.VplRd > 0) {
  if (active_) m_.*VRd_ = w.VplRd;
}

PlasticShearResistance::~PlasticShearResistance() {
  if (active_) m_.*VRd_ = saved_;
}

}  // namespace membrix
