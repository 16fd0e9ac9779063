// Stability results: critical forces, buckling curves, interaction factors
// and lateral-torsional buckling. A critical force that does not apply is
// kNotApplicable (1e25). Variants are held as double.
#pragma once

#include <cstdint>
#include <string>

#include "model/types.h"

namespace membrix {

struct StabilityResults {
  double Ncry = 0, Ncrz = 0;     // kN
  double Ncru = 0, Ncrv = 0;
  double NcrT = 0;
  float NcrTF = 0;
  double NbyRd = 0, NbzRd = 0, NbvRd = 0;
  float NbuRd = 0;
  double alphaY = 0;
  float alphaZ = 0;
  std::string bucklingCurveY;    // "a0", "a", "b", "c" or "d"
  std::string bucklingCurveZ;
  double lamday = 0, lamdaz = 0;
  // Torsional or torsional-flexural buckling (the lower of NcrT and NcrTF):
  // slenderness, reduction factor and Nb,Rd (kN).
  double lamdaT = 0, XT = 0, NbTRd = 0;
  double lamdaMax = 0;
  double lamdau = 0;
  double lamdav = 0;
  double Xy = 0, Xz = 0, Xu = 0, Xv = 0;
  double Cyy = 0, Cyz = 0, Czy = 0;
  float Czz = 0;
  double uy = 0, uz = 0;
  double aLt = 0, bLt = 0, cLt = 0, dLt = 0, eLt = 0;
  double npl = 0;
  double wyRatio = 0;
  float wzRatio = 0;
  double epsilony = 0;
  double Mcr0 = 0;
  float lamda0 = 0;
  double kyy = 0, kyz = 0, kzy = 0;
  float kzz = 0;
  double kvv = 0;
  float kvu = 0;
  double Cmy = 0, Cmz = 0, Cmy0 = 0, Cmz0 = 0;
  float CmLt = 0;
  double Cmu = 0, Cmv = 0;
  double C1 = 0, C2 = 0;
  float C3 = 0;
  double C1i = 0, C2i = 0, C3i = 0;
  double Mcr = 0;
  double McrCurrent = 0;
  Arr<double, 6> mcrSegment{};
  Arr<double, 6> segmentC1{};
  Arr<float, 6> segmentC3{};
  Arr<std::string, 6> segmentRangeText{};
  double Za = 0;       // mm, load level typed by the user
  double zg = 0;       // mm
  double zs = 0;       // mm
  float betafTop = 0, betafBottom = 0;  // If / (If1 + If2) of each flange
  double zj2 = 0;
  float zj1 = 0;
  double psif1 = 0;
  float psif2 = 0;
  float lamdaLt = 0;
  double XLt = 0;
  double XLtmod = 0;
  float kc = 0;
  float fLT = 0;
  double MyRdLT = 0;
};

}  // namespace membrix
