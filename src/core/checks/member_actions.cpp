#include "checks/member_actions.h"

#include <cmath>

#include "model/model.h"

namespace membrix {
namespace {

// The value of largest magnitude, signed; the first met on a tie.
double largest(const Arr<float, 50>& values) {
  double out = 0;
  for (float v : values)
    if (std::fabs(v) > std::fabs(out)) out = v;
  return out;
}

}  // namespace

MemberDiagrams memberDiagrams(const Model& m) {
  MemberDiagrams d;
  d.My = m.resultMy;
  d.MyMax = m.MyMax;
  d.MyMin = m.MyMin;
  d.DzLargest = largest(m.resultDzULS);
  d.DyLargest = largest(m.resultDyULS);
  d.y = {m.MyAtStart, m.MyAtMid,  m.MyAtEnd,  m.MyAbsMax,       m.MyPsi,         m.MyAlfaS,
         m.MyAlfaH,   m.MyLinear, m.MyUniformShape, m.MySpanGoverns, m.loadsInZ};
  d.z = {m.MzAtStart, m.MzAtMid,  m.MzAtEnd,  m.MzAbsMax,       m.MzPsi,         m.MzAlfaS,
         m.MzAlfaH,   m.MzLinear, m.MzUniformShape, m.MzSpanGoverns, m.loadsInY};
  return d;
}

void setUniformMoment(MomentPlane& plane, double M) {
  plane.atStart = plane.atMid = M;
  plane.atEnd = static_cast<float>(M);
  plane.absMax = std::fabs(M);
  plane.psi = 1;
  plane.linear = kTrue;
  plane.uniformShape = 0;
  plane.spanGoverns = 0;
  plane.loaded = 1;
}

MemberActions memberActions(const Model& m) {
  return {m.NEd,
          m.MzEdMember,
          {m.sectionClassMy, m.sectionClassMz, m.MyRdGammaM1, m.MzRdGammaM1, false},
          m.Weffy,
          memberDiagrams(m)};
}

}  // namespace membrix
