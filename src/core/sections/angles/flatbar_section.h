// The flat bar (section type 28, window p28 "Flatbar"): a solid rectangle of
// height h along z and thickness t along y, typed as hFlatbar and tFlatbar
// (mm). Bending about y acts in the plane of h. The section has no local
// buckling: every class is 1.
//
// Routines in the order of a recalculation: setSectionFlatbar,
// setMaterial, calcCapacityFlatbar (the section route); the display
// showDimensionsFlatbar, showPropertiesFlatbar; the checks
// checkSectionFlatbar and checkBucklingFlatbar (the member checks).
#pragma once

#include <span>

#include "input/input_field.h"
#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;

// --- section and resistances (flatbar_section.cpp) --------------------------

// The rectangle into the current-section record: h, hw, tw (= t), tmax, A,
// Aeff, g, S, ey, ez, Iy, Iz, IzDeflection, Ix = h t^3 / 3, Iw = 0, Wely,
// Welz, Weffy, Weffz, Wply, Wplz, Wy = Wply; the five-point outline and the
// designation "Fb " h "x" t in obeam. Dimensions that are not positive (a
// damaged project file) stop the calculation with a CalcFailure.
void setSectionFlatbar(Model& m);

// Classes 1, NtRd = NcRd = A fy / gammaM0, MplyRd, MelyRd, MyRd = MplyRd
// (plastic whatever the elastic-design setting), the gamma M1 values, Az = A
// and VzRd = VczRd = (Az / 1.5) fy / sqrt 3 / gammaM0: the elastic peak of
// the shear stress of a rectangle, 1.5 V / A. The same about z and in y
// (Mpl,z,Rd, Vy,Rd), which no check of the flat bar uses but the
// interaction factors read.
void calcCapacityFlatbar(Model& m);

// --- the window p28 (flatbar_window.cpp) ------------------------------------

// isth = hFlatbar ("##0"), isttw = tFlatbar ("##0.0").
void showDimensionsFlatbar(Model& m);
// The property and capacity labels of p28; the class label reads
// "1/1 N/My".
void showPropertiesFlatbar(Model& m);

// The input rules of p28: h >= 5 (" h >= 5 "), t >= 0.1 (" tw >= 0.1 ");
// Enter moves h -> t -> h; an accepted value recalculates and shows the
// window again.
InputForm inputFormFlatbar();

// The description of p28.
std::span<const SectionWindowDescription> flatbarSectionWindows();

// --- checks (flatbar_check.cpp) --------------------------------------------

// The resistances of a point of the bar with the shear VzEd (kN): MV,y,Rd
// = (1 - rho) MplyRd (EN 1993-1-1 6.2.8, rho of Vpl,Rd = A fy / (sqrt 3
// gamma M0), 0 up to VzEd = 0.5 Vpl,Rd) and MN,y,Rd = (1 - n^2) MV,y,Rd
// for n = |NEd| / ((1 - rho) NRd) (the plastic interaction of a rectangle,
// EN 1993-1-1 6.2.9.1, 6.2.10(3)), kNm.
struct FlatbarMoments {
  double MVyRd = 0, MNyRd = 0;
};
FlatbarMoments flatbarMomentResistances(const Model& m, double VzEd);

// The cross-section checks at every calculation point (rows 1 to 3,
// sectionIRMax).
void checkSectionFlatbar(Model& m);

// The member checks: lateral-torsional buckling (row 3) whenever My acts,
// flexural buckling about y and z with curve c and the interaction of
// (6.61) and (6.62) (rows 1 and 2) under compression; bucklingIRMax.
// Where Annex A's factors find NEd at a critical force it sets calcError =
// -1 and writes nothing else.
void checkBucklingFlatbar(Model& m);

}  // namespace membrix
