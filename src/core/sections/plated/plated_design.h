// Design of the plated sections in bending about y: the box with unequal
// flanges (section type 27) and the plates with a stiffener (51 flat bar,
// 52 rolled angle, 53 welded angle, 54 bulb flat, 56 T). They carry no
// axial force; bending has two compression cases:
//   case 2 (My > 0): flange 1 in compression: the box's top flange, the
//                    plate of the plated sections;
//   case 1 (My <= 0): flange 2 in compression: the box's bottom flange,
//                    the stiffener's flange or bulb; for the flat bar its
//                    free end (the tip).
// Heights: ezel and ezpl up from the bottom face for the box, down from
// the plate's outer face for the plated sections (plated_sections.h).
//
// Order in a section calculation: the family's loader, setMaterial, the
// effective section, then the resistances (which classify both cases).
// The member checks run the beam cross-section check (checkSectionHSQ for
// the box, checkSectionPlated for the plated sections) and, for 51 to 56,
// the lateral-torsional buckling check.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
struct WebSection;

// --- classification (plated_classification.cpp) ---------------------------
// The class 1 to 4 of the case of the sign of My (kNm; My > 0 case 2,
// otherwise case 1), EN 1993-1-1 Table 5.2.
int16_t classifyBoxNonSym(const Model& m, float My);
int16_t classifyPlated(const Model& m, float My);
int16_t classifyPlateFlatbar(const Model& m, float My);

// --- effective sections (plated_effective.cpp) -----------------------------
// EN 1993-1-5 4.4: Weffyt2, Weffyb2 (case 2), then Weffyb1, Weffyt1 (case
// 1), for every section whatever its class.
void calcEffectiveBoxNonSym(Model& m);
void calcEffectivePlated(Model& m);
void calcEffectivePlateFlatbar(Model& m);

// The width flange 1 (top true) or flange 2 of the box with unequal flanges
// loses to buckling in compression: its part between the webs and its two
// outstands, the sum of (1 - rho) c; 0 when ignoreFlangeBuckling is set.
double flangeLossBoxNonSym(const Model& m, bool top);

// The width the plate (top true: its two outstands) or the stiffener's
// flange (its outstand, both for the T) of the plated sections loses to
// buckling in compression, the sum of (1 - rho) c; 0 for the flat bar's
// tip, which has no flange, and when ignoreFlangeBuckling is set.
double flangeLossPlated(const Model& m, bool top);

// --- resistances (plated_resistance.cpp) -----------------------------------
// MelyRd, MplyRd, the effective resistances, the classes of both cases,
// Wy1 / Wy2 and MyRd1 / MyRd2 by the class, Az, VzRd and VplzRd, and the
// section's own VczRd (the beam check's shear resistance at MyEd = 0); the
// box also MfRd of its own flanges for both cases, the plated sections
// MyRd1GammaM1 and MyRd2GammaM1 for lateral-torsional buckling.
void calcCapacityBoxNonSym(Model& m);
void calcCapacityPlated(Model& m);
void calcCapacityPlateFlatbar(Model& m);

// The plates of a plated section (51 to 56) for bending about y, heights up
// from the free end: the stiffener's flange (none for the flat bar), the
// web, which carries Vz, and the plate; the rolled angle adds its
// roundings (plated::roundingStrips). From the record, as the loaders
// build them (plate_stiffener_sections.cpp, rolled_stiffener_sections.cpp).
WebSection webSectionPlated(const Model& m);

// --- the beam cross-section check (plated_check.cpp) -----------------------
// The beam check of sections/shared/plate_beam.h: the box with two webs and
// the flange contribution to shear, the plated sections with one web.

// At every calculation point: bending (EN 1993-1-1 6.2.5, with shear
// 6.2.8) in row 1 and shear with web buckling (6.2.6, EN 1993-1-5 5) in
// row 3; sectionIRMax.
void checkSectionBoxNonSym(Model& m);
void checkSectionPlated(Model& m);

// My,Rd of the compression case of My (kNm) for the class cls, reduced by
// rho of the point's shear (EN 1993-1-1 6.2.8(3)) that the beam check
// passes, kNm. The plated sections'
// (plated_resistance.cpp): Meff,y,Rd of the case for class 4, Mpl,y,Rd for
// classes 1 and 2 without elastic design (plastic loss), Mel,y,Rd
// otherwise.
double MVyRdBoxNonSym(const Model& m, int16_t cls, float My, double rho);
double MVyRdPlated(const Model& m, int16_t cls, float My, double rho);

// VczRd of the section alone (MyEd = 0), Az and stiffenerNote, as the
// capacity routines leave them: the section's own Vc,z,Rd for its window
// and the reports: VzRd for a stocky web, else the web contribution (EN
// 1993-1-5 5.2, 5.3) and for the box the flange contribution (5.4) within
// (5.1); the beam check takes each point's Vc,z,Rd of its MyEd as a value.
// Run after the resistances (VzRd, VplzRd, MfRd1 / MfRd2 and the classes).
void calcBaseShearResistanceBoxNonSym(Model& m);
void calcBaseShearResistancePlated(Model& m);

// --- member checks (plated_buckling.cpp) -----------------------------------
// The beam cross-section check of the plated sections with NEd = 0.
void checkBeamPlated(Model& m);

// Lateral-torsional buckling, EN 1993-1-1 6.3.2: the buckling rows
// emptied, then with useVipping = 1 lateralTorsionalCheck and, where
// MyEdLT is not 0, row 3 "IR = My,Ed/(xLT*My,Rd) = "; otherwise XLtmod =
// 1. Its ratio is bucklingIRMax (0 without the row).
void checkBucklingPlated(Model& m);

}  // namespace membrix
