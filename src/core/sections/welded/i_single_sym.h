// The welded single-symmetric I section (section type 22): a top flange
// b1 x tf1 (flange 1), a web tw over the whole height h and a bottom flange
// b2 x tf2 (flange 2), each plate centred on the web axis. Given by the
// typed dimensions hISingleSym, b1ISingleSym, b2ISingleSym, twISingleSym,
// tf1ISingleSym and tf2ISingleSym (mm).
//
// The section has two bending cases: case 1, bottom flange in compression
// (negative My), and case 2, top flange in compression (positive My). A
// field ending in 1 (sectionClass1, Weffyt1, MyRd1, Wy1, zj1) belongs to
// case 1, one ending in 2 to case 2. Heights (ezel, ezpl) are measured up
// from the underside of the bottom flange.
//
// Order in a section calculation: setSectionISingleSym, setMaterial,
// calcEffectiveISingleSym, calcCapacityISingleSym. The cross-section check
// then runs the point routines (shear buckling, reduced resistances) at
// each calculation point, and the member check follows it.
// Units: mm, MPa; forces kN (compression positive), moments kNm.
#pragma once

#include <cstdint>
#include <span>

#include "input/input_field.h"
#include "sections/shared/class_limits.h"
#include "sections/shared/section_check.h"
#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;
struct SectionDesignSet;
struct WebShearBending;

// --- properties (i_single_sym_section.cpp) ---------------------------------

// The plate sums, the plastic neutral axis and modulus, the moduli at the
// top and bottom fibres, Ix, Iw, the shear centre zs, the flange ratios
// betafTop / betafBottom, psif1 / psif2, the mono-symmetry distances zj2
// and zj1, the class-limit widths, tmax, the designation in obeam and the
// three-rectangle outline. Dimensions that are not positive, that leave
// no flat web (d = h - tf1 - tf2 - 2 r <= 0: kNoFlatWeb) or no flat
// outstand of a flange (c = (b - tw - 2 r) / 2 <= 0: kNoFlangeOutstand)
// stop the calculation with a CalcFailure naming the fault.
void setSectionISingleSym(Model& m);

// --- classification (i_single_sym_classification.cpp) ----------------------

// Class 1 to 4 under N (kN) and My (kNm): the web and the flanges in
// compression, EN 1993-1-1 Table 5.2. No classification writes the model.
int16_t classifyISingleSymNMy(const Model& m, float N, float My);

// Under N (kN) and Mz (kNm): the web by N alone, each flange by its
// outstand that Mz compresses under N + Mz (its share of the plastic
// distribution, the stresses at its tip and root); the classes of the web
// and of the flanges (the less favourable of the two), and the section's
// class 1 to 4, the larger.
PartClasses partClassesISingleSymNMz(const Model& m, float N, float Mz);
int16_t classifyISingleSymNMz(const Model& m, float N, float Mz);

// Class 1 to 4 under N (kN) with My (kNm, its sign picks the bending case)
// and Mz (kNm, by its magnitude) together: the web under N + My (Mz puts
// no stress in it), the flanges under N + My with the gradient of Mz to
// the tips. With My 0 the class under N + Mz, with Mz 0 that under N + My.
int16_t classifyISingleSymNMyMz(const Model& m, float N, float My, float Mz);

// --- effective section (i_single_sym_effective.cpp) ------------------------

// EN 1993-1-5 4.4: Aeff for uniform compression, the effective moduli at
// the top and bottom fibres of both bending cases (Weffyt1, Weffyb1,
// Weffyt2, Weffyb2) and Weffz.
void calcEffectiveISingleSym(Model& m);

// The width the top flange (top true) or the bottom flange loses to
// buckling in compression, EN 1993-1-5 4.4: its two outstands c, each
// (1 - rho) c with k_sigma = 0.43; 0 when ignoreFlangeBuckling is set.
double flangeLossISingleSym(const Model& m, bool top);

// The parts of the shear areas (mm2) that Aeff leaves out, for the axial
// resistance of a class 4 point under a high shear (EN 1993-1-1
// 6.2.10(3)): of the web hw tw its strip in uniform compression, of the
// flanges b1 tf1 + b2 tf2 the strips at their outstands' tips, as
// calcEffectiveISingleSym takes them.
ShearAreas effectiveShearLossISingleSym(const Model& m);

// --- resistances (i_single_sym_resistance.cpp) -----------------------------

// Classes for N, both bending cases and Mz; NtRd, NcRd, MyRd1 / MyRd2 and
// Wy1 / Wy2 by the class of each case, MzRd, MfRd, the gamma M1 values,
// the shear areas and VzRd, VplzRd, VyRd, and the section's own shear
// resistances VczRd, VcyRd (no actions).
void calcCapacityISingleSym(Model& m);

// The weaker flange and Mf,Rd of both compression cases (EN 1993-1-5
// 5.4(1)), shared with the welded plate beams: sections/shared/plate_beam.h.

// My,Rd (kNm, with gamma M0) of a section of class cls for a moment of the
// sign of My: plastic for classes 1 and 2 unless elasticDesign is set,
// effective of the compression case for class 4, elastic otherwise.
double momentResistanceISingleSym(const Model& m, double cls, double My);

// Vc,z,Rd (kN) of a point with web shear buckling and the flange
// contribution for NEd and the point's moment p.MyEd with its sign (EN
// 1993-1-5 5.2 to 5.4).
float VczRdISingleSym(const Model& m, const PointInputs& p);

// What EN 1993-1-5 7.1 takes at the point (NEd, p.MyEd with its sign: the
// moment the section carries, My,Ed + NEd eN where the point is class 4
// with the shift, as the section check passes it) from a web that buckles
// in shear (webShearBendingWeb): in the sense of p.MyEd (at 0 the one
// whose web is wholly compressed first, topFlangeCompressed) Mpl,Rd with
// the compressed flange by its effective width, MN,Rd under NEd at the
// gross centroid by the plastic stress distribution, whether NEd
// compresses the whole web, Mf,Rd of the case reduced for NEd (EN 1993-1-5
// 5.4(2)); Vpl,Rd of eta hw tw and the web's plastic moment about z.
WebShearBending webShearBendingISingleSym(const Model& m, const PointInputs& p);

// My,Rd of the class p.cls for the sign of p.MyEd, reduced for the shears
// of p (EN 1993-1-1 6.2.8(3): the web and the flanges at (1 - rho) fy),
// kNm.
double MVyRdISingleSym(const Model& m, const PointInputs& p);
// Mz,Rd reduced for shear in the class p.cls: less what the flanges and
// the web at (1 - rho) fy cost the plates about z (kNm).
double MVzRdISingleSym(const Model& m, const PointInputs& p);
// The shear area of Vy whose yield strength a high shear reduces: both
// flanges, b1 tf1 + b2 tf2 (mm2).
double shearAreaVyISingleSym(const Model& m);
// MN,y,Rd for NEd and the sign of MyEd from the plastic stress
// distribution of the plates (EN 1993-1-1 6.2.9.1(2)), the web at (1 - rho)
// fy for VzEd, the flanges for VyEd; never below 0 and never above MVyRd.
double MNyRdISingleSym(const Model& m, const PointInputs& p, double MVyRd);
// MN,z,Rd from the plastic stress distribution of the plates about z under
// NEd (EN 1993-1-1 6.2.9.1(2)), the flanges at (1 - rho) fy for VyEd and
// the web for VzEd, never below 0 and never above MVzRd, as a 32-bit
// value.
double MNzRdISingleSym(const Model& m, const PointInputs& p, double MVzRd);
// The plastic resistance of the three plates under NEd with My,Ed (its
// sign) and Mz,Ed together, EN 1993-1-1 6.2.9.1(2): MN,y,Rd and MN,z,Rd
// (kNm) of the plastic stress distribution about the gross centroid
// whose moment lies in the ratio of My,Ed to Mz,Ed, the web at (1 - rho)
// fy for VzEd and the flanges for VyEd (6.2.10(3)); usedUp where NEd
// leaves none. (6.41) with alpha 2 and beta 5 n holds for equal flanges.
BiaxialPlasticMoments biaxialPlasticISingleSym(const Model& m, const PointInputs& p);
// The height (mm up from the underside) of the plastic neutral axis of the
// plates at fy under NEd (kN, compression positive) with the top flange
// (topCompressed) or the bottom flange in compression, anywhere from 0 to
// h: where it lies in a flange the web is wholly in tension or wholly
// compressed.
double plasticAxisISingleSym(const Model& m, double NEd, bool topCompressed);

// MV,y,Rd (kNm) at the fibre that p.MyEd compresses and at the other fibre,
// where the resistance of the class p.cls is elastic (class 3, or 1 and 2
// with elasticDesign): Wel of each fibre, less the web's share for p.VzEd
// as MVyRdISingleSym takes it. For the linear sum of axial force and
// bending at each fibre (EN 1993-1-1 6.2.9.2).
ElasticFibres elasticFibresISingleSym(const Model& m, const PointInputs& p);

// --- checks (i_single_sym_check.cpp, i_single_sym_buckling.cpp) -----------

// The cross-section checks at every calculation point, My with its sign:
// the section-control rows 1 to 3 and sectionIRMax.
void checkSectionISingleSym(Model& m);

// The family's one description (sections/shared/section_check.h), which the
// cross-section checks and the member check both read.
const SectionDesignSet& designSetISingleSym();

// The buckling control of the member (rows 1 to 3, bucklingIRMax): the
// steps of the I sections, with My,Rd of the compression case of the
// member moment and the class under NEd and My,Ed.
void checkBucklingISingleSym(Model& m);

// --- the window p22 (i_single_sym_window.cpp) ------------------------------

// isth, istb1, istb2 ("##0"), isttw, isttf1, isttf2 ("##0.0").
void showDimensionsISingleSym(Model& m);
// The property labels of fr3, and in fr4 the classes, effective moduli and
// My,Rd of both bending cases, Nt,Rd, Nc,Rd, Vc,z,Rd and Vc,y,Rd.
void showPropertiesISingleSym(Model& m);

// The input rules of p22: h >= 20, b1 >= 5, b2 >= 5, tw, tf1, tf2 >= 0.1,
// and the relations d = h - tf1 - tf2 - 2 r > 0, c1 = (b1 - tw - 2 r) / 2
// > 0, c2 = (b2 - tw - 2 r) / 2 > 0 (r = max(tw / 2, 4)); Enter moves h -> b1
// -> b2 -> tw -> tf1 -> tf2 -> h; an accepted value recalculates and shows
// the window again.
InputForm inputFormISingleSym();

// The description of p22.
std::span<const SectionWindowDescription> iSingleSymSectionWindows();

}  // namespace membrix
