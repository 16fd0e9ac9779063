// Extremes of the combined diagrams, the moment ordinates at the ends and at
// mid-span, the zero points of the moment diagrams and the values that
// describe the shape of each moment diagram for the equivalent uniform
// moment factors of EN 1993-1-1 Annex A (Table A.2), Annex B (Table B.3)
// and the moment factors of lateral-torsional buckling: the end-moment ratio
// psi, alpha_s = Ms / Mh, alpha_h = Mh / Ms, and the flags "curved like a
// uniform load", "span moment governs" and "linear between the ends".
//
// Moments kNm, shears kN, deflections mm, positions x/L.
#pragma once

#include <cstdint>

#include "model/analysis.h"
#include "model/types.h"

namespace membrix {

struct Model;

// Member-load mode, after a combination. Every maximum, minimum and position
// starts at 0; the stations j = 0..50 (position j/50), then the calculation
// points 0..lastCalcPoint (position calcPointX) replace an extreme only by a
// strictly greater (smaller) value, so ties keep the first value met. Then
// findMomentShapes. Maxima are never below 0, minima never above 0.
void findDiagramExtremes(Model& m);

// From resultMy, resultMz and the extremes already found: the ordinates
// (MyAtStart, MyAtMid, MyAtEnd and the Mz twins, stations 0, 25, 50), the
// zero points, MyAbsMax, MzAbsMax, DyAbsMax, DzAbsMax, and the shape values
// MyPsi, MyUniformShape, MySpanGoverns, MyLinear, MyAlfaS or MyAlfaH (by
// MySpanGoverns) and their Mz twins. Alpha takes Ms at mid-span for My and
// at the peak of 0.24 L to 0.76 L for Mz.
void findMomentShapes(Model& m);

// The shape of any moment diagram M(0..50) by the rules findMomentShapes
// applies to My (alphaAtPeak false: Ms at mid-span) and to Mz (true: Ms
// at the peak of 0.24 L to 0.76 L).
DiagramShape diagramShape(const Arr<float, 50>& M, bool alphaAtPeak);

// The shape record of the My diagram (aboutY) or of the Mz diagram set to a
// straight diagram of the same moment M (kNm) at both ends, its plane
// loaded (loadsInZ or loadsInY): the ordinates M, the largest magnitude |M|,
// psi = 1, linear, neither curved nor governed by a span moment. The
// equivalent uniform moment factors then take the moment NEd eN of a
// class 4 section, which is the same all along the member.
void setUniformMomentShape(Model& m, bool aboutY, double M);

// The shape record of the My diagram (aboutY) or the Mz diagram as a check
// takes it with a constant moment |dM| (kNm) added all along the member in
// the sense of its largest moment (the checks add the magnitudes), the
// shift NEd eN of a class 4 section: the ordinates, the largest magnitude
// and the shape of the shifted ordinates (findMomentShapes' rules), so
// that the equivalent uniform moment factors take the diagram that (6.61)
// and (6.62) check, and a small load moment beside a large shift leaves
// the shape of the shift (psi near 1), not that of the load alone. A
// plane without a load moment takes the uniform moment dM
// (setUniformMomentShape). The diagram itself and its extremes are left
// as they are; dM = 0 changes nothing.
void setShiftedMomentShape(Model& m, bool aboutY, double dM);

// The shape records of both moment diagrams that setUniformMomentShape
// and setShiftedMomentShape write, kept by a check that sets them for its
// own run and put back when it ends.
struct MomentShapes {
  struct Plane {
    double atStart, atMid, absMax, psi, alfaS;
    float atEnd, alfaH;
    int16_t linear, uniformShape, spanGoverns, loaded;
  };
  Plane y, z;
};
MomentShapes saveMomentShapes(const Model& m);
void restoreMomentShapes(Model& m, const MomentShapes& s);

// The My diagram as a member check takes it with a constant moment dM
// (kNm) added all along the member, the shift NEd eNy of a class 4
// section (EN 1993-1-1 Table 6.7): resultMy at every station, MyMax and
// MyMin (over the stations and the calculation points) and the shape
// record of the shifted diagram, so that Cm, C1 and Mcr take the moments
// that (6.61) and (6.62) check. A member without a load moment takes the
// uniform moment dM (setUniformMomentShape). Where the loads bend it, the
// shape is that of the shifted ordinates (findMomentShapes' rules), and
// the design combination's deflections, which Table A.2 reads with a
// curved diagram, gain by magnitude those of dM as a uniform moment on a
// simply supported span, dM x (L - x) / (2 E Iy). Everything is put back
// when the object ends; dM = 0 changes nothing.
class ShiftedMyDiagram {
 public:
  ShiftedMyDiagram(Model& m, double dM);
  ~ShiftedMyDiagram();
  ShiftedMyDiagram(const ShiftedMyDiagram&) = delete;
  ShiftedMyDiagram& operator=(const ShiftedMyDiagram&) = delete;

 private:
  Model& m_;
  double dM_;
  Arr<float, 50> My_{}, DzULS_{};
  double MyMax_ = 0, alfaS_ = 0;
  float MyMin_ = 0, alfaH_ = 0;
  MomentShapes shapes_{};
};

// End-moment ratio psi: the end moment of smaller magnitude over the one of
// larger magnitude, with its sign, held to -1 .. 1; 0 when the smaller one
// is 0 (also when both are); equal magnitudes give Me / Ms.
double endMomentRatio(double Ms, double Me);

// Zero points of a moment diagram M(0..50), x/L, in the first half
// (stations 1 to 26) and the second half (stations 25 to 50), the last
// crossing of each half, refined linearly between its stations; 0 = none.
// Only for support cases with a fixed or spring-held end (1, 2, 3, 5): the
// pinned beam and the cantilever get 0, 0.
void findZeroPoints(const Arr<float, 50>& M, int16_t supportCase, float& first,
                    float& second);

}  // namespace membrix
