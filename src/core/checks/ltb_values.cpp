#include "checks/ltb_values.h"

#include "model/model.h"

namespace membrix {

LtbValues ltbValues(const Model& m) {
  return {m.C1,        m.C2,         m.C3,        m.Mcr,
          m.McrCurrent, m.mcrSegment, m.segmentC1, m.segmentC3,
          m.segmentRangeText, m.Za,  m.zg,         m.lamdaLt,
          m.XLt,       m.XLtmod,     m.kc,        m.fLT,
          m.MyRdLT,    m.governingSegment, m.lengthLT, m.MyEdLT,
          m.segmentC2};
}

void putLtbValues(Model& m, const LtbValues& v) {
  m.C1 = v.C1, m.C2 = v.C2, m.C3 = v.C3, m.Mcr = v.Mcr, m.McrCurrent = v.McrCurrent;
  m.mcrSegment = v.mcrSegment, m.segmentC1 = v.segmentC1, m.segmentC3 = v.segmentC3;
  m.segmentC2 = v.segmentC2;
  m.segmentRangeText = v.segmentRangeText;
  m.Za = v.Za, m.zg = v.zg;
  m.lamdaLt = v.lamdaLt, m.XLt = v.XLt, m.XLtmod = v.XLtmod, m.kc = v.kc, m.fLT = v.fLT;
  m.MyRdLT = v.MyRdLT;
  m.governingSegment = v.governingSegment;
  m.lengthLT = v.lengthLT;
  m.MyEdLT = v.MyEdLT;
  m.computed.add(v.computed);
}

void takeNoLtbReduction(LtbValues& v) {
  v.XLt = v.XLtmod = 1;
  v.computed.mark({StabilityValue::XLt, StabilityValue::XLtmod});
}

void takeNoLtbReduction(Model& m) {
  m.XLt = m.XLtmod = 1;
  m.computed.mark({StabilityValue::XLt, StabilityValue::XLtmod});
}

}  // namespace membrix
