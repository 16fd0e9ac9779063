#include "checks/interaction_parts.h"

#include <cmath>

#include "checks/settings_in_use.h"
#include "model/model.h"

namespace membrix {

InteractionParts interactionParts(const Model& m, const MemberDiagrams& d, const LtbValues& v,
                                  double MyEd, MomentSense sense, double cls) {
  InteractionParts out;
  const auto onePart = [&] {
    out.count = 1;
    out.part[0].ltb = {MyEd, v.XLtmod, v.C1 > 0 && v.kc > 0 ? v.kc : 0.0f};
    out.part[0].factors = {v.lamdaLt, v.XLt, v.XLtmod, v.fLT};
  };
  if (settingsInUse(m).useVipping != 1 || MyEd == 0) {
    onePart();
    return out;
  }
  out.segments = ltbParts(m, d, v, MyEd, sense);
  const double W = memberModulusY(m, cls, static_cast<float>(MyEd));
  int largest = -1;
  for (int i = 0; i < out.segments.count; ++i) {
    const LtbSegment& s = out.segments.part[i];
    if (s.MEd == 0) continue;
    InteractionPart& p = out.part[out.count];
    p.index = i;
    p.factors = ltbFactors(m, static_cast<float>(s.MEd), s.Mcr, s.kc, W)
                    .value_or(LtbFactors{v.lamdaLt, v.XLt, v.XLtmod, v.fLT});
    p.ltb = {s.MEd, p.factors.XLtmod, s.kc};
    if (largest < 0 || std::fabs(s.MEd) > std::fabs(out.part[largest].ltb.MyEd))
      largest = out.count;
    ++out.count;
  }
  if (out.count == 0) {
    onePart();
    return out;
  }
  MemberLtbTerms& top = out.part[largest].ltb;
  if (std::fabs(MyEd) > std::fabs(top.MyEd)) top.MyEd = MyEd;
  return out;
}

}  // namespace membrix
