// The rules of the flanged sections that the I family wrote first and the
// other flanged families take too (the single-symmetric I and the T of
// welded/, the general profile of angles/): which class takes plastic
// resistances, the shear areas of EN 1993-1-1 6.2.8(3), the exponents of
// (6.41), the shear buckling of a web between flanges (EN 1993-1-5 5.2 to
// 5.4) and what EN 1993-1-5 7.1 takes from it, and the member check of
// EN 1993-1-1 6.3 driven by a family's description. The I and channel
// sections' own routines (their classes, effective sections, resistances
// and checks) are in sections/rolled/i_design.h.
//
// All routines work on the current-section record of the model: h, b, tf,
// tw, r, hw, d, c, A, Iy, Iz and the moduli set by the family's loader, fy
// and epsilon from setMaterial. Units: mm, MPa; forces kN, moments kNm.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
struct SectionDesignSet;
struct WebShearBending;
struct FlangedSection;

// --- small rules (flanged_design.cpp) ---------------------------------------

// Rolled channels (UPE, UNP, PFC/CH): one flange outstand per flange.
bool isChannelSection(int16_t sectionType);

// True when a section of class cls takes plastic resistances: class 1 or 2
// and elastic design not set.
bool plasticResistance(const Model& m, double cls);

// The shear areas whose yield strength a high shear reduces (EN 1993-1-1
// 6.2.8(3), 6.2.10(3)), mm2: for Vz the shear area Av of 6.2.6(3), a
// rolled I's A - 2 b tf + (tw + 2 r) tf (a channel's tw + r), the web with
// its root fillets and the flange parts beside it, and a welded I's web
// hw tw; for Vy the flanges 2 b tf. MV,y,Rd of an I takes its web alone,
// as (6.30) does (6.2.8(5)); NV,Rd, MV,z,Rd and the reductions for axial
// force take the whole shear area.
double shearAreaVzI(const Model& m);
double shearAreaVyI(const Model& m);

// The exponents of (6.41), EN 1993-1-1 6.2.9.1(6): for I and H sections
// alfaBiaxial = 2 and betaBiaxial = 5 n, at least 1 (n = |NEd| / NtRd);
// for channels, which the clause does not name, 1 and 1.
void setBiaxialExponentsI(Model& m);

// --- web shear buckling (flanged_shear_buckling.cpp) ------------------------

// The flange whose contribution adds to a slender web's shear resistance
// (EN 1993-1-5 5.4): width bf and thickness tf (mm), its outstands beside
// the web (2 for an I, 1 for a channel), Mf,Rd (kNm) and the axial
// resistance of the flanges Nf,Rd (kN) that reduces Mf,Rd for NEd.
struct ShearFlange {
  double bf, tf;
  double outstands;
  double MfRd, NfRd;
};

// Vc,z,Rd (kN) of the web under shear in z with the axial force NEd (kN)
// and the moment MyEd >= 0 (kNm) of a point: VzRd where the web is stocky,
// else the web and flange contributions of EN 1993-1-5 5.2 to 5.4 within
// (5.1); VplzRd when web buckling is not taken into account. Reads VzRd
// and VplzRd of the resistances.
float webShearResistance(const Model& m, const ShearFlange& flange, double NEd, double MyEd);

// The section's VczRd without actions (webShearResistance for NEd = MyEd
// = 0; a point takes its own), Az and stiffenerNote, which close the
// shear row in z at every point.
void calcWebShearBuckling(Model& m, const ShearFlange& flange);

// What EN 1993-1-5 7.1 takes at a point (NEd; sections/shared/
// web_shear_bending.h) from a web hw x tw that buckles in shear, and
// nothing (buckles false) from a stocky web or where web buckling is not
// taken into account: Vbw,Rd of the panel of webShearResistance, and
// from the flanges and web s with the plastic resistance MplRd, the width
// `lost` of the compressed flange (topCompressed: the top one, the sense
// of the moment the section carries, topFlangeCompressed) and NEd acting
// at the height yRef, MN,Rd by the plastic stress distribution and whether
// NEd compresses the whole web in that sense. MfRd, VplRd and
// otherWallsMpl are left to the caller.
WebShearBending webShearBendingWeb(const Model& m, const FlangedSection& s, double MplRd,
                                   double lost, double yRef, bool topCompressed);

// --- member stability checks (member_buckling_check.cpp) --------------------

// The buckling control of the member with NEd, MyEdMember, MzEdMember and
// MyEdLT for a family with its one description (the design set its
// cross-section checks read, sections/shared/section_check.h):
// lateral-torsional buckling (row 3, when useVipping = 1), flexural or
// torsional buckling and the interaction of axial force and bending by
// (6.61) and (6.62) (rows 1 and 2), and bucklingIRMax. Where Annex A's
// factors find NEd at a critical force it sets calcError = -1 and writes
// nothing else. The
// classes of the member's combination come from the description's
// classifiers (memberClassRules), under both moments its class of N + My
// + Mz; a family with two bending cases adds memberResistanceY and
// memberEffectiveModulusY. A section its description names not symmetric
// about an axis (twoSensesAbout: the channels about z, the
// single-symmetric I about y) is checked in each sense of that moment the
// member's diagram has (about y with the shift moment NEd eN,y of a
// class 4 section added), with the largest moment of the sense, and the
// larger ratio governs; MyEdMember, MzEdMember and the rows left are the
// governing sense's. With the lateral-torsional check, (6.61) and (6.62) are written
// for each segment between the lateral restraints that has a moment of
// the sense, with its own largest moment and chi_LT, each row showing its
// largest.
void checkBucklingI(Model& m, const SectionDesignSet& family);

// That check for a member whose only moment is the shift moment NEd eN
// of its class 4 section (the T), with its own classes: where Annex A has
// no interaction factors (NEd at or above a critical force), rows 1 and 2
// keep the flexural ratios NEd / Nb,Rd, row 3 says, red and without a
// ratio, that (6.61) and (6.62) are not checked (notCheckedRow), calcError
// stays as it was and bucklingIRMax takes the flexural ratios; the run
// goes on.
void checkBucklingShiftMomentOnly(Model& m);

}  // namespace membrix
