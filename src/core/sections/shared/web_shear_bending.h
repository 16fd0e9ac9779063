// Bending, axial force and shear in a section whose web buckles in shear,
// EN 1993-1-5 7.1, shared by every family that works out the shear
// buckling of its webs (EN 1993-1-5 5): the rolled and welded I and channel
// sections, the welded single-symmetric I, the hollow sections and the
// welded box, the HSQ sections and the box with unequal flanges, the
// plated sections.
//
// Where the walls that carry a shear buckle in it, the interaction is
// (7.1) at every point where eta3 = VEd / Vbw,Rd exceeds 0.5:
//   eta1 + (1 - Mf,Rd / Mpl,Rd) (2 eta3 - 1)^2 <= 1   for eta1 >= Mf,Rd / Mpl,Rd
// with eta1 = MEd / Mpl,Rd, Mpl,Rd of the effective flanges and the whole
// web whatever the class (7.1(1)), Mf,Rd of the effective flanges alone
// (7.1(3)). With an axial force Mpl,Rd becomes MN,Rd (EN 1993-1-1 6.2.9)
// and Mf,Rd is reduced by 5.4(2) (7.1(4)); an axial force so large that
// the whole web is in compression (axialForceCompressesWebOf below) takes
// Mf,Rd = 0 and eta1 of 4.6(1) (7.1(4), 7.1(5)). (7.1) adds to the
// cross-section checks, it does not replace them: the moment resistances
// stay reduced for high shear by EN 1993-1-1 6.2.8(3), with rho from the
// plastic shear resistance Vpl,Rd of 6.2.6(2) (VplRd below, which the
// section check passes to the family's routines in place of the shear
// resistance), and the class 3 and 4 requirements of 4.6 and the shear of
// 5.5 are the family's other rows.
//
// Where this departs from the plain rules:
// - The check is made at every point, also within hw / 2 of a support:
//   the program does not know that the support has a vertical stiffener
//   (7.1(2) only allows leaving those points out).
// - (7.1) is written for the moment in the plane of the web. A moment
//   about the other axis uses the flanges (of an I) or the very walls that
//   buckle (the webs of a box under Mz), so it takes part, as an axial
//   force does by 7.1(4): Mpl,Rd and Mf,Rd take the share that (6.41)
//   leaves them beside the other moment Mo,
//     eta1 = MEd / (Mpl,Rd (1 - (Mo / Mo,Rd)^q)^(1/p)),
//   Mf,Rd / Mpl,Rd as it was; p and q the point's exponents of (6.41) (1
//   and 1 where the point takes the linear sum), Mo,Rd the point's
//   resistance about the other axis (with its own shear and the axial
//   force) less (2 eta3 - 1)^2 times the plastic moment the buckling walls
//   give about that axis. (7.1) is then (6.41) for the section whose
//   buckling walls carry (1 - (2 eta3 - 1)^2) fy (for equal flanges (7.1)
//   is MEd <= Mpl,Rd - (Mpl,Rd - Mf,Rd)(2 eta3 - 1)^2, that section's
//   resistance): checked, it fails exactly where that (6.41) does, and
//   left out (eta1 < Mf,Rd / Mpl,Rd) the point lies within it. An Mo at or
//   above Mo,Rd leaves nothing: a red row. Where the axial force
//   compresses the whole web, eta1 of 4.6(1) takes Mo over its resistance
//   as (4.14) does.
// - EN 1993-1-5 7.1(4) sends a section to 7.1(5) "if the axial force is
//   so large that the whole web is in compression", without saying on
//   which stresses. This program reads it plastically (EN 1993-1-1
//   6.2.9.1(2)), on the stress distribution that MN,Rd of 7.1(4) rests on:
//   NEd and the moment together, each fibre at fy / gamma M0. The whole
//   web is in compression when that distribution's neutral axis lies
//   outside the web, on the side of the flange in tension:
//     NEd >= (Aw + Af,c - Af,t) fy / gamma M0
//   (Aw the web's area, Af,c that of the flange the moment compresses,
//   Af,t the other's).
//   That is hw tw fy / gamma M0 with equal flanges, less where the moment
//   compresses the smaller flange, more where it compresses the larger
//   (axialForceCompressesWebOf). Two cases this leaves open are decided:
//   - where the moment alone already puts the axis outside the web (Af,t
//     at least Aw + Af,c: the small flange of a single-symmetric I
//     compressed), the web's compression is the moment's doing, not the
//     axial force's, and (7.1) with MN,Rd and Mf,Rd reduced by 5.4(2)
//     holds from NEd = 0, where 7.1(1) holds; the axial force takes
//     7.1(5) once it compresses the whole web alone, NEd >= hw tw fy /
//     gamma M0 (the reading of equal flanges, the web carrying NEd), not
//     at any NEd > 0, which would jump from 7.1(1) at a negligible force
//     (a section just short of it, Aw + Af,c - Af,t small, takes 7.1(5)
//     from that small force, as EN reads it: across sections, not loads,
//     the threshold moves there from about 0 to hw tw fy / gamma M0);
//   - the sense is that of the moment the section carries: My,Ed, and
//     where the point is class 4 under a compressive NEd whose effective
//     centroid lies eN from the gross one, My,Ed + NEd eN (EN 1993-1-1
//     6.2.9.3, EN 1993-1-5 4.6(1)), which also picks the flange whose width
//     is lost and Mf,Rd, and the effective modulus of 4.6(1): a negligible
//     moment against NEd eN does not turn the section over (the section
//     check passes it, section_check.cpp). Where that moment is exactly 0
//     the section has no sense of bending: the web counts as wholly
//     compressed where it is in either sense, the sense that compresses
//     the smaller flange, whose force is the smaller
//     (topFlangeCompressed), so that the point keeps 7.1(5) where moments
//     of either sense come in around it. A moment of one sense over the
//     whole member still decides by that sense: between the two senses'
//     forces a negligible one takes 7.1(5) away or brings it, as the sense
//     of any moment does.
//   The flanges are the gross plates: a compressed flange's lost width
//   (which a class change brings in or takes out) does not move the
//   threshold.
// Forces kN, moments kNm.
#pragma once

#include "checks/result_row.h"

namespace membrix {

struct Model;

// What a family gives (7.1) at a point for the moment about one axis.
struct WebShearBending {
  bool buckles = false;        // the walls that carry the shear buckle in it
  double VbwRd = 0;            // the web contribution, EN 1993-1-5 (5.2)
  double MplRd = 0;            // Mpl,Rd of 7.1(1); with NEd MN,Rd, 7.1(4)
  double MfRd = 0;             // Mf,Rd of 7.1(3); with NEd reduced, 5.4(2)
  bool webCompressed = false;  // NEd compresses the whole web (axialForceCompressesWebOf)
  // Vpl,Rd of EN 1993-1-1 6.2.6(2) with the shear area of 6.2.6(3) of the
  // walls, whatever their slenderness: rho of 6.2.8(3) for the moment
  // checks.
  double VplRd = 0;
  // The plastic moment (kNm) the buckling walls give the section about the
  // other axis: its Mpl less that of the section without them.
  double otherWallsMpl = 0;
  // The elastic moment resistance (kNm) about the other axis of the
  // section without the buckling walls, with NEd by the linear sum; 0
  // where a part of it may be class 4 (remainderElasticResistance).
  double otherRemainderRd = 0;
};

// The elastic resistance (kNm) of the plates that remain without the
// buckling walls, modulus Wel (mm3) and area A (mm2), under NEd (kN) by
// the linear sum of EN 1993-1-1 (6.2): Wel fy (1 - |NEd| / (A fy)) / gamma
// M0, never below 0; 0 where `slender` (a remaining plate beyond the class
// 3 limit of Table 5.2 under any stress, whose elastic resistance would
// not be safe).
double remainderElasticResistance(const Model& m, double Wel, double A, bool slender);

// eta1 of EN 1993-1-5 4.6(1) for a web that the axial force compresses
// wholly: NEd / NRd + MEd / MRd with the resistances of the point's class,
// at least elastic (MEd with NEd eN where that acts).
struct CompressedWeb {
  double NEd, NRd, MEd, MRd;
};

// The terms and ratio of (7.1) at a point: checked only where eta3 > 0.5
// and eta1 >= Mf,Rd / Mpl,Rd (for a wholly compressed web, Mf,Rd = 0,
// whenever eta3 > 0.5). IR is kNoResistanceRatio where the axial force
// has used up Mpl,Rd (or MRd).
struct WebShearRatio {
  bool checked = false;
  double eta1 = 0, eta3 = 0, IR = 0;
};
// The moment about the other axis at the point: its magnitude MEd (0:
// none), the resistance MRd its term takes (with the axial force; for a
// wholly compressed web that of 4.6(1)), and for (7.1) the exponents p
// (the moment of (7.1)) and q (this one) of the point's interaction.
// (7.1) takes MRd less (2 eta3 - 1)^2 times the plastic moment the
// buckling walls give about that axis (WebShearBending::otherWallsMpl),
// and Mpl,Rd times (1 - (MEd / that)^q)^(1/p), never less than the
// elastic resistance of the section without those walls
// (WebShearBending::otherRemainderRd, at most MRd).
struct OtherMoment {
  double MEd = 0, MRd = 0;
  double p = 1, q = 1;
};
WebShearRatio webShearRatio(double MEd, double VEd, const WebShearBending& w,
                            const CompressedWeb* compressed, const OtherMoment& other = {});

// (7.1) at the point x/L with the moment MEd (its magnitude counts; the
// row shows it as given, with the sign where the family's rows show one)
// and the shear VEd about y (aboutY) or z: raises `row` where it is
// checked.
// The row reads
//   "IR = My,Ed/Mpl,y,Rd+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = "
// (MN,y,Rd with an axial force), or for a wholly compressed web
//   "IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ",
// with the clause "L; Ch EN 1993-1-5 7.1)". With the other moment
//   "IR = My,Ed/(Mpl,y,Rd(1-Mz,Ed/MV,z,Rd))+(1-...)(...)^2 = " (p = q = 1),
//   "IR = My,Ed/(Mpl,y,Rd(1-(Mz,Ed/MV,z,Rd)^beta)^(1/alfa))+(1-...)(...)^2 = ",
// MV,z,Rd the resistance less the buckling walls' share; for a wholly
// compressed web "+Mz,Ed/Mz,Rd" after the moment's term.
void raiseWebShearRow(const Model& m, SectionRow row, bool aboutY, double x, double MEd,
                      double VEd, const WebShearBending& w, const CompressedWeb* compressed,
                      const OtherMoment& other = {});

// A section of two flanges and the web or webs between them, as the plates
// of its plastic moment (mm, heights up from the underside): the flanges
// bTop x tTop at the top and bBottom x tBottom at the underside (tBottom 0
// for none), the webs of summed thickness webWidth from webBottom to
// webTop.
struct FlangedSection {
  double h;
  double bTop, tTop, bBottom, tBottom;
  double webWidth, webBottom, webTop;
};

// The plastic moments of 7.1(1) and 7.1(4) (kNm), the moment compressing
// the top flange (topCompressed) or the bottom one, which loses the width
// `lost` (mm) to buckling (EN 1993-1-5 4.4):
// - Mpl: the section's own plastic resistance MplRd less what the lost
//   width costs the plates' plastic moment (so that a rolled section keeps
//   its root radii);
// - MN: the same under the axial force NEd (kN, compression positive)
//   acting at the height yRef, by the plastic stress distribution
//   (EN 1993-1-1 6.2.9.1(2)), at most Mpl, 0 where NEd uses up the section;
// - webCompressed: NEd compresses the whole web in the sense of the
//   moment (axialForceCompressesWebOf).
struct FlangedPlastic {
  double Mpl, MN;
  bool webCompressed;
};
FlangedPlastic flangedPlasticMoment(const Model& m, double MplRd, const FlangedSection& s,
                                    bool topCompressed, double lost, double NEd, double yRef);

// The flange (true: the top one) that the moment M (kNm, positive
// compressing the top flange) compresses, for every rule of (7.1) that
// reads the sense: the threshold of axialForceCompressesWebOf, the lost
// width and Mf,Rd. Where M is exactly 0, the sense in which NEd compresses
// the whole web first, the one compressing the smaller flange (Af,c -
// Af,t the smaller); with equal flanges the top one.
bool topFlangeCompressed(const FlangedSection& s, double M);

// EN 1993-1-5 7.1(4), 7.1(5): whether the axial force NEd (kN, compression
// positive) is so large that the whole web of s is in compression, the
// moment compressing the top flange (topCompressed) or the bottom one: the
// plastic distribution of the gross plates that carries NEd at fy / gamma
// M0 leaves the web's end at the other flange compressed, NEd >= (Aw +
// Af,c - Af,t) fy / gamma M0 (Aw = webWidth (webTop - webBottom), Af,c the
// flange the moment compresses, Af,t the other). Where the moment alone
// leaves the web wholly compressed (Af,c + Aw <= Af,t), the force that
// compresses it alone, NEd >= Aw fy / gamma M0 (see the header).
bool axialForceCompressesWebOf(const Model& m, const FlangedSection& s, double NEd,
                               bool topCompressed);

// Mf,Rd reduced for the axial force, EN 1993-1-5 5.4(2): MfRd (1 - |NEd| /
// NfRd), NfRd = (Af1 + Af2) fyf / gamma M0 (kN); never below 0.
double flangeMomentForAxialForce(double MfRd, double NEd, double NfRd);

}  // namespace membrix
