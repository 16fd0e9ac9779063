// The design set of the rolled angles (section types 10 and 11):
// classification and resistances (EN 1993-1-1 Table 5.2, EN 1993-1-5 4.4,
// EN 1993-1-1 6.2), the cross-section check at the three section points and
// the member check (EN 1993-1-1 6.3.1, 6.3.3 and Annex BB.1.2).
//
// Order in a recalculation: the loader (angle_sections.h), setMaterial,
// calcCapacityAngleEqual / calcCapacityAngleUnequal; later, in the member
// checks, checkSectionAngle and, for a compressed member, checkBucklingAngle.
// Units: mm, MPa; forces kN, moments kNm.
#pragma once

namespace membrix {

struct Model;

// --- classification and resistances (angle_resistance.cpp) ----------------

// Class 3 or 4 in compression (sectionClassN), Aeff, NcRd, NtRd,
// NcRdGammaM1, the elastic moment resistances at the three points and at the
// leg tips and heel (bending classes always 3), the shear resistances of the
// legs, and the shear areas Ay, Az.
void calcCapacityAngleEqual(Model& m);
void calcCapacityAngleUnequal(Model& m);

// --- cross-section check (angle_section_check.cpp) -------------------------

// At every calculation point 0 to lastCalcPoint: axial force with bending
// about y and z (row 1, with the axial force alone), about u and v (row 2)
// at the three section points, and shear (row 3); sectionIRMax. Leaves
// MyEd, MzEd, VyEd, VzEd, MuEd, MvEd and the y and z resistances of the
// governing point (MyRdGammaM1, MzRdGammaM1) of the last point.
void checkSectionAngle(Model& m);

// --- member check (angle_buckling_check.cpp) -------------------------------

// The buckling control of a compressed angle (NEd > 0): flexural buckling
// about y, z and v with the interaction of 6.3.3 by Annex A or Annex B
// (rows 1 to 3), and bucklingIRMax. Ends without bucklingIRMax when the
// interaction factors set calcError = -1.
void checkBucklingAngle(Model& m);

}  // namespace membrix
