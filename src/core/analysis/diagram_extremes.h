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
// zero points, MyAbsMax, MzAbsMax, and the shape values
// MyPsi, MyUniformShape, MySpanGoverns, MyLinear, MyAlfaS or MyAlfaH (by
// MySpanGoverns) and their Mz twins. Alpha takes Ms at mid-span for My and
// at the peak of 0.24 L to 0.76 L for Mz.
void findMomentShapes(Model& m);

// The shape of any moment diagram M(0..50) by the rules findMomentShapes
// applies to My (alphaAtPeak false: Ms at mid-span) and to Mz (true: Ms
// at the peak of 0.24 L to 0.76 L).
DiagramShape diagramShape(const Arr<float, 50>& M, bool alphaAtPeak);

// The member's diagrams (memberDiagrams) as a member check takes them with
// a constant moment dM (kNm) added to My all along the member, the shift
// NEd eNy of a class 4 section (EN 1993-1-1 Table 6.7): the My diagram at
// every station, MyMax and MyMin (over the stations and the calculation
// points) and the shape record of the shifted diagram, so that Cm, C1 and
// Mcr take the moments that (6.61) and (6.62) check. A member without a
// load moment takes the uniform moment dM (setUniformMoment). Where the
// loads bend it, the shape is that of the shifted ordinates
// (findMomentShapes' rules), and the design combination's deflections,
// which Table A.2 reads with a curved diagram, gain by magnitude those of
// dM as a uniform moment on a simply supported span, dM x (L - x) / (2 E
// Iy). The analysis's results are read, never written; dM = 0 gives the
// member's own diagrams.
MemberDiagrams shiftedMyDiagram(const Model& m, double dM);

// The extremes of My + dM (shiftedMyExtremes) or Mz + dM
// (shiftedMzExtremes), kNm, over the stations and the calculation points,
// as findDiagramExtremes finds MyMax and MyMin (MzMax and MzMin) and as
// shiftedMyDiagram and shiftMomentPlane take them: max never below 0, min
// never above.
struct MomentExtremes {
  double max = 0, min = 0;
};
MomentExtremes shiftedMyExtremes(const Model& m, double dM);
MomentExtremes shiftedMzExtremes(const Model& m, double dM);

// The plane of My (aboutY) or of Mz as a check takes it with a constant
// moment dM (kNm, with its sign) added all along the member, the shift
// NEd eN of a class 4 section: the diagram the section carries, M + dM.
// The ordinates at the ends and at mid-span, the largest magnitude (over
// the stations and the calculation points) and the shape of the shifted
// ordinates (findMomentShapes' rules), so that the equivalent uniform
// moment factors take the diagram that (6.61) and (6.62) check: a small
// load moment beside a large shift leaves the shape of the shift (psi
// near 1), and a load moment against the shift at one end only leaves
// that end near 0 (psi near 0), not the shape of |M| + |dM|. A plane
// without a load moment takes the uniform moment dM (setUniformMoment).
// The deflection of the plane's loads (DzLargest about y, DyLargest about
// z) gains the shift's own with its sign (largestCarriedDeflection), with
// the I that Annex A's Cmi,0 takes beside it: the largest moment and the
// deflection that Table A.2 sets side by side are of one diagram, so that
// a small load beside a large shift leaves Cmi,0 near the shift's own,
// whichever way the load bends. Into `d`; the analysis's results are
// read, never written; dM = 0 leaves the diagrams as they are.
void shiftMomentPlane(const Model& m, bool aboutY, double dM, MemberDiagrams& d);

// The deflection of largest magnitude (mm, signed; the first met on a
// tie) of the loads' deflections D with a uniform moment dM's own on the
// simply supported member of second moment I, dM x (L - x) / (2 E I),
// added in the sense of each station's (largestShiftedDeflection: by
// magnitude) or with its own sign, a positive moment deflecting as a
// positive span moment does (largestCarriedDeflection: the deflection of
// the diagram the section carries, M + dM).
double largestShiftedDeflection(const Model& m, const Arr<float, 50>& D, double dM, double I);
double largestCarriedDeflection(const Model& m, const Arr<float, 50>& D, double dM, double I);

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
