#include "checks/interaction_factors.h"

#include "checks/interaction_steps.h"
#include "model/model.h"

namespace membrix {

MemberLtbTerms memberLtbTerms(double MyEd, double chiLT, const LtbValues& v) {
  return {MyEd, chiLT, v.C1 > 0 && v.kc > 0 ? v.kc : 0.0f};
}

InteractionFactors interactionFactors(const Model& m, const FlexuralBuckling& b, bool withMcr0,
                                      const MemberActions& a, const MemberLtbTerms& ltb) {
  InteractionFactors f{interactionValues(m)};
  InteractionValues& v = f.values;
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  if (m.interactionMethod == 1) {
    memberLoads ? cm0Diagram(m, b, a.diagrams, a.NEd, v) : cm0Linear(b, a.diagrams, a.NEd, v);
    if (withMcr0) mcr0(m, ltb.MyEd, a.classes.MyRd, v);
    f.atCriticalForce = !kijMethod1(m, b, a, ltb, v);
    return f;
  }
  memberLoads ? cmFactors(m, a.diagrams, v) : cmLinear(a.diagrams, v);
  kijMethod2(m, b, a, v);
  return f;
}

AngleInteractionFactors angleInteractionFactors(const Model& m, const FlexuralBuckling& b,
                                                const PrincipalDiagrams& d, double NEd) {
  AngleInteractionFactors f;
  AngleFactors& v = f.values;
  // No lateral-torsional buckling about the principal axes: CmLT = 1.
  v.computed.mark({StabilityValue::CmLt});
  if (m.interactionMethod == 1) {
    m.loadMode == kLoadModeMemberLoads ? cm0DiagramAngle(m, b, d, NEd, v)
                                       : cm0LinearAngle(b, d, NEd, v);
    f.atCriticalForce = !kijAngleMethod1(b, NEd, v);
    return f;
  }
  cmAngle(m, d, v);
  kijAngleMethod2(b, NEd, v);
  return f;
}

void putAngleFactors(Model& m, const AngleFactors& a) {
  m.Cmu = a.Cmu, m.Cmv = a.Cmv;
  m.kuu = a.kuu, m.kuv = a.kuv, m.kvv = a.kvv, m.kvu = a.kvu;
  m.CmLt = a.CmLt;
  if (a.lamda0) m.lamda0 = *a.lamda0;
  m.computed.add(a.computed);
}

namespace {

// The fields of InteractionValues, from a model into a record of them or
// back: one list for both directions.
template <class To, class From>
void copyInteractionFields(To& to, const From& from) {
  to.Cmy0 = from.Cmy0, to.Cmz0 = from.Cmz0, to.Mcr0 = from.Mcr0;
  to.lamda0 = from.lamda0, to.lengthLT = from.lengthLT;
  to.aLt = from.aLt, to.bLt = from.bLt, to.cLt = from.cLt, to.dLt = from.dLt, to.eLt = from.eLt;
  to.npl = from.npl, to.uy = from.uy, to.uz = from.uz;
  to.wyRatio = from.wyRatio, to.wzRatio = from.wzRatio;
  to.epsilony = from.epsilony;
  to.Cyy = from.Cyy, to.Cyz = from.Cyz, to.Czy = from.Czy, to.Czz = from.Czz;
  to.Cmy = from.Cmy, to.Cmz = from.Cmz, to.CmLt = from.CmLt;
  to.kyy = from.kyy, to.kyz = from.kyz, to.kzy = from.kzy, to.kzz = from.kzz;
}

}  // namespace

InteractionValues interactionValues(const Model& m) {
  InteractionValues v;
  copyInteractionFields(v, m);
  return v;
}

void putInteractionValues(Model& m, const InteractionValues& v) {
  copyInteractionFields(m, v);
  m.computed.add(v.computed);
}

bool atCriticalForce(double NEd, double Ncr) { return NEd >= Ncr; }

}  // namespace membrix
