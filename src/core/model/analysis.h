// Results of the member analysis: per basic load, combined, and the design
// actions at the calculation points.
#pragma once

#include <cstdint>

#include "model/types.h"

namespace membrix {

// The member analysis's own working arrays: fifteen quantities of each
// basic load, from which it combines the design values (CombinedResults).
// Nothing outside analysis/ reads them. They are not part of the results a
// run sets aside (RunResults): the model holds them beside the results
// (Model), and every member-load analysis writes each row it combines
// whole (the stations and the points 0 to 50) before it combines them, so
// that no value of an earlier run or member is ever read.
//
// Fifteen quantities of one load group. The first index is the load, the
// second the station j = 0..50 at x = j L / 50, or for the AtPoints
// quantities the calculation point 0..lastCalcPoint.
//   M, V          moment (kNm) and shear (kN) before assignment to a plane
//   My, Vz        when the load acts in z, else 0
//   Mz, Vy        when the load acts in y, else 0
//   Deflection    deflection times the second moment of area, scaled by 1e12
//   Dy, Dz        deflection in mm in y and in z (0 for the other plane)
#define MEMBRIX_LOAD_GROUP(G, N)                                            \
  Arr2<float, N, 50> G##M{}, G##V{}, G##MAtPoints{}, G##VAtPoints{};        \
  Arr2<float, N, 50> G##My{}, G##Vz{}, G##Mz{}, G##Vy{};                    \
  Arr2<float, N, 50> G##MyAtPoints{}, G##VzAtPoints{}, G##MzAtPoints{},     \
      G##VyAtPoints{};                                                      \
  Arr2<float, N, 50> G##Deflection{}, G##Dy{}, G##Dz{}

struct PerLoadResults {
  MEMBRIX_LOAD_GROUP(uniformLoad, 4);      // uniform loads 0 (self weight) to 4
  MEMBRIX_LOAD_GROUP(trapezoidalLoad, 4);  // trapezoidal loads 1 to 3
  MEMBRIX_LOAD_GROUP(pointLoad, 8);        // point rows of kind P
  MEMBRIX_LOAD_GROUP(pointMoment, 8);      // point rows of kind M

  bool operator==(const PerLoadResults&) const = default;
};

#undef MEMBRIX_LOAD_GROUP

struct CombinedResults {
  Arr<float, 50> resultMy{}, resultVz{}, resultMz{}, resultVy{};
  Arr<float, 50> resultDy{}, resultDz{};
  // Deflections (mm) of the design combination, the one of the moments,
  // for the second-order terms of the stability checks (resultDy / Dz take
  // the deflection factors of the serviceability check).
  Arr<float, 50> resultDyULS{}, resultDzULS{};
  double MyMax = 0, MzMax = 0;
  float MyMin = 0, MzMin = 0;
  double MyAbsMax = 0, MzAbsMax = 0;
  float VzMax = 0, VyMax = 0;
  float VzMin = 0, VyMin = 0;
  float MyMaxPos = 0, MyMinPos = 0, MzMaxPos = 0, MzMinPos = 0;
  float VyMaxPos = 0, VyMinPos = 0, VzMaxPos = 0, VzMinPos = 0;
  double DyMax = 0, DzMax = 0;
  float DyMin = 0, DzMin = 0;
  int16_t MyUniformShape = 0, MzUniformShape = 0;
  int16_t MySpanGoverns = 0, MzSpanGoverns = 0;
  int16_t MyLinear = 0, MzLinear = 0;
  double MyPsi = 0, MzPsi = 0;
  double MyAlfaS = 0, MzAlfaS = 0;
  float MyAlfaH = 0, MzAlfaH = 0;
  float MyZeroPos1 = 0, MyZeroPos2 = 0, MzZeroPos1 = 0, MzZeroPos2 = 0;
  double MyAtStart = 0, MyAtMid = 0, MzAtStart = 0, MzAtMid = 0;
  float MyAtEnd = 0, MzAtEnd = 0;
  float MyEdLT = 0;

  bool operator==(const CombinedResults&) const = default;
};

// The shape of one moment diagram as Table A.2 and Table B.3 read it: the
// end moments (kNm), the flags "curved like a uniform load", "span moment
// governs" and "linear between the ends", the end-moment ratio psi and
// alpha_s = Ms / Mh or alpha_h = Mh / Ms (only the one that the
// span-governs flag selects is set; the other is 0). The member's My and
// Mz diagrams keep theirs in the fields above (MyPsi, ...); an angle's
// principal-axis diagrams have theirs in this form.
struct DiagramShape {
  double atStart = 0, atEnd = 0;
  int16_t uniformShape = 0, spanGoverns = 0, linear = 0;
  double psi = 0, alfaS = 0, alfaH = 0;
};

// One plane's moment diagram as the member checks read its shape (Table
// A.2, Table B.3, the C factors of lateral-torsional buckling): the
// ordinates at the ends and at mid-span (kNm), its largest magnitude,
// psi, alpha_s or alpha_h and the three flags, held as the analysis holds
// them (MyAtStart ... for My, the Mz twins), and whether the plane is
// bent at all (loadsInZ for My, loadsInY for Mz).
struct MomentPlane {
  double atStart = 0, atMid = 0;
  float atEnd = 0;
  double absMax = 0;
  double psi = 0, alfaS = 0;
  float alfaH = 0;
  int16_t linear = 0, uniformShape = 0, spanGoverns = 0;
  int16_t loaded = 0;

  bool operator==(const MomentPlane&) const = default;
};

// The member's moment diagrams as a member check takes them, as a value:
// the My diagram at the stations (kNm) with its extremes over the stations
// and the calculation points, the deflection of largest magnitude of the
// design combination in z and in y (mm, signed, the first met on a tie)
// and the shape of each plane. Either the analysis's own
// (memberDiagrams, checks/member_actions.h) or a diagram a check takes in
// their place (the moment NEd eN of a class 4 section added,
// analysis/diagram_extremes.h): a check hands the diagrams it checks to
// the rules it runs, never writes them into the model.
struct MemberDiagrams {
  Arr<float, 50> My{};
  double MyMax = 0;
  float MyMin = 0;
  double DzLargest = 0, DyLargest = 0;
  MomentPlane y, z;

  bool operator==(const MemberDiagrams&) const = default;
};

struct DesignActions {
  double NEd = 0;                       // kN, compression positive
  Arr<double, 50> MyEdAtPoints{};       // kNm
  Arr<float, 50> MzEdAtPoints{};        // kNm
  Arr<double, 50> VyEdAtPoints{}, VzEdAtPoints{};  // kN
  double MyEdMember = 0;
  float MzEdMember = 0;

  bool operator==(const DesignActions&) const = default;
};

}  // namespace membrix
