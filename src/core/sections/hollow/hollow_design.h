// The design set shared by the rectangular hollow sections (types 6 to 9)
// and the welded box (type 23): cross-section classification (EN 1993-1-1
// Table 5.2, internal compression parts), the effective section of class 4
// walls (EN 1993-1-5 4.4), the resistances (EN 1993-1-1 6.2.3 to 6.2.9),
// shear buckling (EN 1993-1-5 5) and the cross-section and member checks.
//
// The section is four flat walls: two webs (flat width d, thickness tw,
// clear height hw between the flanges) parallel to z and two flanges (flat
// width c, thickness tf, clear width innerWidth between the webs). The
// routines read only the record (h, b, tw, tf, d, c, hw, innerWidth, A, Iy,
// Iz and the moduli), fy and epsilon of setMaterial and the settings, so
// that a section defined by its plates serves as well as a tabled one.
// Units: mm, MPa; forces kN, moments kNm.
//
// Order in a section calculation: loader, setMaterial, calcEffectiveHollow,
// calcCapacityHollow, which leaves the shear resistances of the walls
// (calcShearBucklingHollow) that hold at every point. The cross-section
// check then passes the actions of each calculation point (PointInputs:
// its class, moments and shears; NEd of the member) to the reduced
// resistances.
#pragma once

#include <cstdint>

#include "sections/shared/class_limits.h"

namespace membrix {

struct Model;
struct PointInputs;
struct SectionDesignSet;
struct WebShearBending;
struct ShearAreas;

// --- classification (hollow_classification.cpp) ---------------------------

// The classes of the walls under the axial force N (kN, compression
// positive) with the moment M (kNm) about y: the webs lie in the stress
// gradient (PartClasses::web, the walls in the gradient), the flanges in
// uniform stress (PartClasses::flange); classifyHollowNMy the section's
// class 1 to 4, the larger. Neither writes the model.
PartClasses partClassesHollowNMy(const Model& m, float N, float M);
int16_t classifyHollowNMy(const Model& m, float N, float M);

// The same about z: the flanges lie in the gradient (web), the webs in
// uniform stress (flange).
PartClasses partClassesHollowNMz(const Model& m, float N, float M);
int16_t classifyHollowNMz(const Model& m, float N, float M);

// Under N with My and Mz together (magnitudes count): each wall under the
// stresses at its own position, alpha from the plastic distribution under
// N with My and Mz in their ratio; web the webs, flange the flanges and a
// box's overhangs; the class the larger. With one moment 0 that of the
// other.
PartClasses partClassesHollowNMyMz(const Model& m, float N, float My, float Mz);
int16_t classifyHollowNMyMz(const Model& m, float N, float My, float Mz);

// --- effective section (hollow_effective_section.cpp) ----------------------

// Aeff for uniform compression and Weffy, Weffz for bending about y and z;
// the gross values for a section without slender walls.
void calcEffectiveHollow(Model& m);

// The width the compressed wall loses to buckling in bending about y (a
// flange, with the two overhangs of a welded box beside it) or about z (a
// web, the overhangs at its side counted in its thickness), EN 1993-1-5
// 4.4, as the effective moduli take it (mm); 0 when ignoreFlangeBuckling
// is set.
double compressedWallLossHollow(const Model& m, bool aboutY);

// The parts of the shear areas (mm2) that Aeff leaves out, for the axial
// resistance of a class 4 point under a high shear (EN 1993-1-1
// 6.2.10(3)): of Vz's the strips of the two webs, of Vy's those of the two
// flanges between the webs (a welded box's overhangs lie outside its shear
// areas), as calcEffectiveHollow takes them.
ShearAreas effectiveShearLossHollow(const Model& m);

// --- resistances (hollow_resistance.cpp) -----------------------------------

// Classes for N, My and Mz alone; NtRd, NcRd, the moment resistances
// (plastic, elastic, effective and by class, with Wy, Wz), the gamma M1
// resistances, the shear areas Az, Ay and VzRd, VyRd, VplzRd, VplyRd.
void calcCapacityHollow(Model& m);

// True when a wall hw deep (or wide) and t thick buckles in shear: hw / t
// above 72 epsilon / eta, EN 1993-1-5 5.1(2), compared as 32-bit values.
bool buckleInShear(const Model& m, double hw, double t);

// My,Rd and Mz,Rd reduced for shear (EN 1993-1-1 6.2.8) in the class
// p.cls (kNm), each for both shears, whose areas at (1 - rho) fy weaken
// both moments. Wy and Wz stay those of bending alone.
double MVyRdHollow(const Model& m, const PointInputs& p);
double MVzRdHollow(const Model& m, const PointInputs& p);

// The shear areas whose yield strength a high shear reduces (EN 1993-1-1
// 6.2.8(3), 6.2.10(3)), those of Vz,Rd and Vy,Rd (6.2.6(3)), mm2: the
// welded box's webs 2 hw tw and flanges 2 innerWidth tf; the rolled
// sections' A h / (b + h) and A b / (b + h) (2 innerWidth tf where the
// flanges buckle in shear).
double shearAreaVzHollow(const Model& m);
double shearAreaVyHollow(const Model& m);

// MV reduced for NEd, EN 1993-1-1 (6.39) and (6.40), never below 0 (about
// z as a 32-bit value). Where a shear is high, n and aw (af) are
// those of the section whose shear areas carry (1 - rho) fy, held to what
// that section's plastic distribution leaves (shearReducedClosedForm).
double MNyRdHollow(const Model& m, const PointInputs& p, double MV);
double MNzRdHollow(const Model& m, const PointInputs& p, double MV);

// --- shear buckling (hollow_shear_buckling.cpp) ----------------------------

// VczRd (webs) and VcyRd (flanges) with shear buckling of slender walls,
// web stiffeners and the end post, and stiffenerNote, the end of the shear
// row's comment.
void calcShearBucklingHollow(Model& m);

// What EN 1993-1-5 7.1 takes at the point p (NEd, its shears;
// sections/shared/web_shear_bending.h) from the webs under Vz (Y) or the flanges
// under Vy (Z), where they buckle in shear and web buckling is taken into
// account: Vbw,Rd as calcShearBucklingHollow takes it, Mpl,Rd with the
// compressed wall by its effective width reduced for NEd by (6.39) or
// (6.40) as the checks take it (with the point's other shear, not the
// one (7.1) takes in its own term), Mf,Rd of the walls across the axis (the
// compressed one effective) reduced by EN 1993-1-5 5.4(2), whether NEd
// compresses the whole of the walls under the shear, Vpl,Rd of their shear
// area (VplzRd, VplyRd) and the plastic moment they give about the other
// axis.
WebShearBending webShearBendingHollowY(const Model& m, const PointInputs& p);
WebShearBending webShearBendingHollowZ(const Model& m, const PointInputs& p);

// --- checks (hollow_section_check.cpp, hollow_buckling_check.cpp) ----------

// The cross-section checks at every calculation point: the section rows,
// NRd, alfaBiaxial, betaBiaxial and sectionIRMax.
void checkSectionHollow(Model& m);

// The family's one description (sections/shared/section_check.h), which its
// cross-section checks and its member check both read: the hollow
// sections' and the box's, or the tube's (designSetTube) for a Tube.
const SectionDesignSet& designSetHollow(const Model& m);

// The member check: flexural buckling about y and z (EN 1993-1-1 6.3.1)
// and the interaction of axial compression and bending (6.3.3) with
// chi_LT = 1, also for both moments without compression; the buckling
// rows and bucklingIRMax. Serves the tube too, whatever its axial force.
// Where Annex A's factors find NEd at a critical force it sets calcError =
// -1 and writes nothing else.
void checkBucklingHollow(Model& m);

}  // namespace membrix
