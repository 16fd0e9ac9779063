// The general profile (section type 41, window p41 "General profile
// (welded)"): a member section given only by its properties, typed by the
// user: A (AxGeneral), the shear areas Ay and Az, It, Iy, Iz, Iw, the
// elastic and plastic moduli about y and z, an identification text, and
// the class, 1-2 or 3, for axial force, for bending about y and for bending
// about z. It has no dimensions: the stability routines that need a ratio h
// / b see the fixed h = 1000 and b = 300 of a welded I; the load level
// takes its extreme fibre Iy / Wel,y from the centroid (loadHeight,
// checks/critical_moment.h).
//
// Routines in the order of a recalculation: setSectionGeneral, setMaterial,
// calcCapacityGeneral (the section route); showPropertiesGeneral (the
// display); checkSectionGeneral and the I sections' checkBucklingI (the
// member checks).
#pragma once

#include <cstdint>
#include <span>

#include "input/input_field.h"
#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;
struct PointInputs;

// The title of the window p41, which the messages about its values name.
inline constexpr const char* kGeneralCaption = "General profile (welded)";

// --- section and resistances (general_profile.cpp) ----------------------------

// "General profile" in obeam, tmax = tmaxGeneral, and the typed properties
// into the current-section record: A, webArea = Az, flangeArea = Ay, Iy,
// Ix, Iz, IzDeflection, Iw, the moduli (the effective ones equal to the
// elastic ones: the profile has no class 4), h = 1000, b = 300, the three
// classes and g. A property that is not positive, or a shear area larger
// than A (only a damaged project file holds them), stops the calculation
// with a CalcFailure.
void setSectionGeneral(Model& m);

// tmax = 40 and setMaterial (fy of the grade up to 40 mm); Nt,Rd = Nc,Rd;
// My,Rd and Wy by the class for My (plastic for classes 1-2 without the
// elastic-design setting, else elastic), Mz,Rd and Wz likewise; the
// gamma M1 resistances; Vz,Rd with Az = eta x Az, Vy,Rd with Ay. The
// reductions for shear and axial force follow the actions of each point
// of the check (MVyRdGeneral, MNyRdGeneral and their z counterparts).
void calcCapacityGeneral(Model& m);

// The shear areas (mm2) whose yield strength a high shear reduces to
// (1 - rho) fy, EN 1993-1-1 6.2.8(3): the typed Az for VzEd, Ay for VyEd.
double shearAreaVzGeneral(const Model& m);
double shearAreaVyGeneral(const Model& m);

// MV,y,Rd = (1 - rho) My,Rd for VzEd and MV,z,Rd = (1 - rho) Mz,Rd for
// VyEd, My,Rd and Mz,Rd those of the class p.cls (plastic in classes 1
// and 2 without the elastic-design setting, else elastic): the whole
// resistance reduced, as the profile gives no geometry of its shear areas
// (rho 0 up to half the shear resistance).
double MVyRdGeneral(const Model& m, const PointInputs& p);
double MVzRdGeneral(const Model& m, const PointInputs& p);

// EN 1993-1-1 6.2.9.1(5) with the web area a = Az / A, at most 0.5, and n
// = |NEd| / Npl,Rd, both of the section whose shear area carries (1 - rho)
// fy where the shear of the axis is high (6.2.10(3); Az about y, in the
// web, Ay about z, outside it): MN,y,Rd = MV,y,Rd (1 - n) / (1 - 0.5 a), at
// most MV,y,Rd; MN,z,Rd = MV,z,Rd (1 - ((n - a) / (1 - a))^2) for n > a,
// else MV,z,Rd; neither below 0. No reduction (6.2.9.1(4)) about y while
// |NEd| <= 0.5 (1 - rho) Az fy / gammaM0 and <= 0.25 Npl,Rd, about z while
// |NEd| <= Az fy / gammaM0 (about z as a 32-bit value).
double MNyRdGeneral(const Model& m, const PointInputs& p, double MVyRd);
double MNzRdGeneral(const Model& m, const PointInputs& p, double MVzRd);

// EN 1993-1-1 5.5.2(6): the class of the profile under N (kN, compression
// positive) with a moment M (kNm) about y or z. The typed classes belong
// to each action alone, and a compressed part is as slender as its least
// favourable one: under compression with a moment the less favourable of
// the class typed for N and that for the moment; in tension, or without
// axial force, the moment's; without a moment, in compression, the class
// typed for N. The signatures are those of the member classes' rules.
int16_t classifyGeneralNMy(const Model& m, float N, float M);
int16_t classifyGeneralNMz(const Model& m, float N, float M);

// --- the window p41 (general_window.cpp) ------------------------------------

// The twelve fields of p41 from the model and the class options.
void showPropertiesGeneral(Model& m);
// The same typed properties, as a run shows a window's dimensions before
// its member analysis: a run that fails after it leaves them showing the
// input now on screen.
void showDimensionsGeneral(Model& m);

// The input rules of p41: the identification (free text on one line,
// without a double quote, which the project file could not keep), the
// areas at least 50 mm2 with Ay and Az not above A, the second moments,
// warping constant and moduli at least 1000; Enter moves down the fields
// and from the last back to the identification.
InputForm inputFormGeneral();

// The description of p41.
std::span<const SectionWindowDescription> generalSectionWindows();

// The option buttons of p41 that choose the class stored in `field`
// (classNGeneral, classMyGeneral, classMzGeneral): "1-2" stores 1, "3"
// stores 3. The profile's resistances know no other class.
std::span<const OptionButton> generalClassOptions(int16_t Model::*field);

// --- cross-section checks (general_check.cpp) ----------------------------------

// The cross-section checks at every calculation point (rows 1 to 3,
// sectionIRMax), EN 1993-1-1 6.2: the shared section check
// (sections/shared/section_check.h) with the profile's design set.
void checkSectionGeneral(Model& m);

// The member checks of the I sections (checkBucklingI) with the classes of
// the member's own combination of NEd and its moments
// (classifyGeneralNMy, classifyGeneralNMz) for My,Rk and Mz,Rk of Table
// 6.7 and the forms of the interaction factors.
void checkBucklingGeneral(Model& m);

}  // namespace membrix
