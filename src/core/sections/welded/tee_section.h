// The welded T section (section type 26): a flange plate b x tf and a stem
// plate tw thick that runs from the flange to the total height h. The
// member takes axial force only: cross-section resistance in tension and
// compression (EN 1993-1-1 6.2.3, 6.2.4), flexural buckling about y and z
// and torsional-flexural buckling (6.3.1).
//
// Order in a recalculation: setSectionT, setMaterial (fy by the governing
// thickness tmax), calcCapacityT; later, in the member checks,
// checkSectionT and, for a compressed member, checkBucklingT.
// Units: mm, MPa; forces kN.
#pragma once

#include <span>

#include "input/input_field.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;

// --- section (tee_section.cpp) ---------------------------------------------

// The current-section record from the typed dimensions hTee, bTee, twTee,
// tfTee: h, b1, tw, tf1, hw, c, A, g, S, Iy, Iz, IzDeflection, ezel (outer
// face of the flange to the centroid), Welyt (flange face), Welyb (stem
// end), Welz, ezpl (outer face of the flange to the plastic axis), Wply, Ix,
// Iw and tmax; the outline (two rectangles) and the designation
// "T h x b x tw x tf". Other fields of the record are not written.
//
// Dimensions that are not positive, a flange as thick as the whole height
// (tf >= h: no stem) or a flange narrower than the stem (b < tw) throw
// CalcFailure before anything is written.
void setSectionT(Model& m);

// --- classes and resistances (tee_resistance.cpp) ---------------------------

// The classes of the stem (web) and the flange as outstands in
// compression, EN 1993-1-1 Table 5.2 (a ratio at a limit belongs to the
// lower class).
PartClasses partClassesT(const Model& m);

// sectionClassN (the larger of the classes of partClassesT), Aeff, NcRd,
// NtRd and
// NcRdGammaM1; eNy, the shift of the centroid of Aeff towards the flange;
// for the bending that the moment of that shift gives (the stem end
// compressed where eNy > 0, the flange where eNy < 0) Weffy = Weff,min of
// its effective section, MyRd and MyRdGammaM1; Wely, Wplz, MplyRd and
// MplzRd for the interaction factors.
void calcCapacityT(Model& m);

// --- checks (tee_checks.cpp) ------------------------------------------------

// The axial force alone in section row 1 (tension 6.2.3, compression
// 6.2.4); while the member carries loads that the T is not checked for
// (teeCarriesUncheckedLoads), the red line without a ratio that says so
// (setNotChecked, notCheckedText); NRd and sectionIRMax, the ratio of
// row 1.
void checkSectionT(Model& m);

// True when the user's loads of the current load mode hold what the T
// section is not designed for: a lateral member load (uniform,
// trapezoidal, point load or moment, or the self weight switched on) in
// member-load mode, an end moment or end shear in end-force mode. The
// member analysis leaves these out for the T; the tables keep them.
bool teeCarriesUncheckedLoads(const Model& m);

// The buckling control of a compressed T (NEd > 0): flexural buckling about
// y (row 1) and z (row 2), where the torsional-flexural mode lies below
// Ncr,z the torsional-flexural resistance in row 2, and where z is held
// the torsional one (a hold of flexure, not of twist), the rule of
// 6.3.1.2(4), "No Buckling" in row 1 when both axes are held; bucklingIRMax. A
// class 4 T whose effective centroid shifts takes (6.61) and (6.62) with
// the shift moment alone (chi_LT = 1); where Annex A has no factors for
// them (NEd at or above a critical force) row 3 says so, red and without a
// ratio, and the run goes on. A member moment (which the analysis never
// gives a T) throws CalcFailure.
void checkBucklingT(Model& m);

// --- the window p26 (tee_window.cpp) ---------------------------------------

// isth, istb1 ("##0"), isttw, isttf1 ("##0.0").
void showDimensionsT(Model& m);
// The properties, "Cross Section Class: " with the class in compression and
// " (N)", Nt,Rd and Nc,Rd in p26.
void showPropertiesT(Model& m);

// The input rules of p26: h >= 20, b >= 5, tw, tf >= 0.1, and the relations
// tf < h, tw <= b; Enter moves h -> b -> tw -> tf -> h; an accepted value
// recalculates and shows the window again.
InputForm inputFormT();

// The description of p26.
std::span<const SectionWindowDescription> teeSectionWindows();

}  // namespace membrix
