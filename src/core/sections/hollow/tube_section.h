// The circular tube (section type 31): outer diameter dTube, wall tTube;
// tubeForming (0 cold formed, 1 hot finished) only picks the buckling curve.
// Units: mm, MPa; kN, kNm.
#pragma once

#include <span>

#include "input/input_field.h"

namespace membrix {

struct Model;
struct PointInputs;
struct SectionDesignSet;
struct SectionWindowDescription;

// The current-section record: d (the outer diameter), tw = tmax = t, A,
// Iy = Iz, the moduli, Ix, Iw = 0, weight, surface, the sketch extents and
// the designation. A wall of half the diameter or more (no bore) or a
// dimension that is no size stops the calculation with a clear message.
void setSectionTube(Model& m);

// Class by d/t against 50, 70, 90 epsilon^2 (EN 1993-1-1 Table 5.2 sheet
// 3), the same for N, My and Mz; NtRd = NcRd = A fy / gamma M0; MyRd = MzRd
// plastic in class 1 and 2 without elasticDesign, else elastic; the gamma
// M1 resistances; Az = Ay = 2 A / pi and the shear resistances.
void calcCapacityTube(Model& m);

// The cross-section checks at the calculation points (EN 1993-1-1 6.2),
// with the biaxial exponents 2 and 2 of 6.2.9.1(6). A class 4 tube
// (d/t above 90 epsilon^2, which Table 5.2 leaves to EN 1993-1-6) stops
// the calculation with kClass4TubeText: its gross properties would pass
// it unchecked for local buckling.
void checkSectionTube(Model& m);

// The tube's one description (sections/shared/section_check.h): read by its
// cross-section checks and its member check (checkBucklingHollow).
const SectionDesignSet& designSetTube();

// My,Rd and Mz,Rd reduced for shear over the whole section, (1 - rho) MRd
// with rho of EN 1993-1-1 6.2.8(3): MV,y for p.VzEd, MV,z for p.VyEd
// (kNm).
double MVyRdTube(const Model& m, const PointInputs& p);
double MVzRdTube(const Model& m, const PointInputs& p);
// MV reduced for the axial force, (1 - n^1.7) MV with n = |NEd| / Npl,Rd
// (EN 1993-1-1 (6.37) form for circular hollow sections), never below 0
// (about z as a 32-bit value).
double MNyRdTube(const Model& m, const PointInputs& p, double MVyRd);
double MNzRdTube(const Model& m, const PointInputs& p, double MVzRd);

// --- the window p31 "Tube" (tube_window.cpp) --------------------------------

// The typed dimensions: istd = dTube (at least 20) and isttw = tTube (at
// least 0.1), both "##0.0", with t < d/2 whichever changes; Enter moves
// between the two.
InputForm inputFormTube();

// d, t and the forming option optcold / opthot.
void showDimensionsTube(Model& m);
// The properties, class and resistances, and the class 4 note LblWarning.
void showPropertiesTube(Model& m);

std::span<const SectionWindowDescription> tubeSectionWindows();

inline constexpr const char* kClass4TubeText =
    " Class 4 tube: local buckling (EN 1993-1-6) is not covered. Choose a thicker tube ";

}  // namespace membrix
