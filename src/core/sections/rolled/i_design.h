// The I and channel sections of rolled/ (HEA, HEB, HEM, IPE, UPE, INP,
// UNP, welded double-symmetric I, British UB/UC/UBP, J, PFC/CH):
// cross-section classification (EN 1993-1-1 Table 5.2), class 4 effective
// sections (EN 1993-1-5 4.4), resistances (EN 1993-1-1 6.2.3 to 6.2.9),
// web shear buckling (EN 1993-1-5 5), the cross-section checks and the
// family's description that the member check reads. The rules other
// flanged families take too are in sections/shared/i_design.h.
//
// All routines work on the current-section record of the model: h, b, tf,
// tw, r, hw, d, c, A, Iy, Iz and the moduli set by the family's loader, fy
// and epsilon from setMaterial. Units: mm, MPa; forces kN, moments kNm.
//
// Order in a section calculation: loader, setMaterial, calcEffectiveI (or
// the family's effective section), calcCapacityI. The cross-section check
// then passes the actions of each calculation point (PointInputs: its
// class, moments and shears; NEd of the member) to the reduced resistances
// and to VczRdI.
#pragma once

#include <cstdint>
#include <optional>

#include "sections/shared/class_limits.h"
#include "sections/shared/i_design.h"

namespace membrix {

struct Model;
struct PointInputs;
struct SectionDesignSet;
struct WebShearBending;
struct WebSection;
struct ShearRho;
struct ShearAreas;
struct BiaxialPlasticMoments;

// --- classification (i_classification.cpp) ---------------------------------

// Each classification gives the classes of the parts (partClasses...)
// and the section's class from them (classify..., classOfParts); none
// writes the model.

// The classes of the web and the flanges under the axial force N (kN,
// compression positive) with the moment M (kNm) about y; the web is the
// part whose stress distribution changes.
PartClasses partClassesINMy(const Model& m, float N, float M);
// The section's class 1 to 4 from them. With elasticDesign set a class 1
// or 2 result is returned as 3, so that every resistance and interaction
// chosen from it is elastic.
int16_t classifyINMy(const Model& m, float N, float M);

// The same with M about z: the flange outstands carry the bending.
PartClasses partClassesINMz(const Model& m, float N, float M);
int16_t classifyINMz(const Model& m, float N, float M);

// Whether the plastic distribution of N (kN, compression positive) with
// My compresses the mid-plane of the flange My compresses, which is then
// a compression part of Table 5.2: always short of a tension; under a
// tension while the compressed side, (A - |N| / fy) / 2, holds at least
// half that flange. The channels' classification takes it too.
bool compressionFlangeOfMyCompressed(const Model& m, float N);

// The class under N with My and Mz together (EN 1993-1-1 5.5.2(6)): the
// web of an I under N + My, the flanges under N + My with the gradient of
// Mz across their width; classifyINMz where My is 0, classifyINMy where Mz
// is 0.
PartClasses partClassesINMyMz(const Model& m, float N, float My, float Mz);
int16_t classifyINMyMz(const Model& m, float N, float My, float Mz);

// The web under N (kN, compression positive) with My (kNm) as Table 5.2
// measures it, over its flat part c = d, with sz (MPa, tension positive), a
// stress that bending about z adds over the whole web (0 in an I, whose
// web lies on the z axis; a channel's lies at its back): the elastic
// stresses s1 and s2 (MPa, tension positive) at the ends of d where the
// bending gives tension and compression, psi = s1 / s2 (0 when s2 = 0) and
// alpha, the compressed share of d in the plastic distribution with the
// web's axial force F = N - sz d tw (symmetricWebShare over d tw at fy /
// gamma M0, classStrength): 1 where F compresses the whole of d.
struct WebStressState {
  double s1, s2, psi, alpha;
};
WebStressState webUnderNMy(const Model& m, float N, float M, double sz = 0);

// The parts, as the channels' classification takes them too:
// - the web's class under N with My and the stress sz of webUnderNMy;
int16_t webClassUnderNMy(const Model& m, float N, float M, double sz);
// - the class of a web in uniform stress: 1 where the plastic distribution
//   leaves it in tension, else 33, 38 and 42 epsilon (strict), class 3
//   beyond 38 epsilon where the elastic stress does not compress it;
int16_t uniformWebClass(const Model& m, bool plasticCompression, bool elasticCompression);
// - a flange outstand (c / tf) with the elastic stresses sRoot where it
//   meets the web and sTip at its free edge (MPa, tension positive) and
//   alpha, the share of c that the plastic distribution compresses, from
//   the more compressed edge: the shared outstandInBendingClass with the
//   class 1 and 2 limits and 14 epsilon strict (9 and 10 epsilon over
//   alpha, or alpha sqrt(alpha) with the tip in tension; class 1 without
//   compressed share; class 3 up to 21 epsilon sqrt(k_sigma) and not below
//   14 epsilon; class 3 without elastic compression);
struct OutstandStresses {
  double sRoot, sTip;
};
int16_t outstandClass(const Model& m, const OutstandStresses& s, double alpha);
// - the section's class from its parts: the larger, 3 for class 1 or 2
//   under elasticDesign.
int16_t classOfParts(const Model& m, PartClasses parts);

// --- class 4 effective sections (i_effective_section.cpp) ------------------

// Doubly symmetric I (types 1-4, 15, 21, 101, 102): Aeff for uniform
// compression, Weffy and Weffz, the minimum fibre moduli of the effective
// sections in bending about y and z (EN 1993-1-1 6.2.5(2)).
void calcEffectiveI(Model& m);

// Channels with one outstand per flange (UNP, CH): Aeff and Weffy; no
// effective section about z (Weffz = Welz); eNz, the shift of the centroid
// of Aeff from the strips it leaves out (flange tips, web).
void calcEffectiveUNP(Model& m);

// Weff,z (mm3) of a channel's effective section in the sense of Mz (kNm):
// positive compressing the back (the web uniformly compressed loses its
// strip), negative the tips (the outstands lose theirs); for Mz = 0 the
// smaller of the two, Weffz. Mz,Rk = Weff,z fy of class 4 in (6.61) and
// (6.62) takes the sense of the moment the member carries (EN 1993-1-1
// Table 6.7).
double channelEffectiveModulusZ(const Model& m, double Mz);

// Parallel-flange channels (UPE, PFC): the same steps. Both flanges are
// reduced as outstands in uniform compression for Aeff, the compressed one
// for Weffy, whose web then takes its stress ratio from the shifted neutral
// axis; the tension flange is never reduced; about z nothing is reduced
// (Weffz = Welz).
void calcEffectiveUPE(Model& m);

// The width a flange loses to buckling in compression, EN 1993-1-5 4.4:
// (1 - rho) c for each of its outstands (2 for an I, 1 for a channel),
// k_sigma = 0.43; 0 when ignoreFlangeBuckling is set. The compressed
// flange of Weffy loses it.
double flangeLossI(const Model& m, int outstands);

// The parts of the shear areas (mm2) that Aeff leaves out, for the axial
// resistance of a class 4 point under a high shear (EN 1993-1-1
// 6.2.10(3)): of Av,z the web's strip (1 - rho) d tw, of Vy's flanges 2 b
// tf the strips at the outstands' tips, those of both flanges (Av,z keeps
// its flange parts tw + 2 r beside the web whole). The I sections and
// the channels, as calcEffectiveI and calcEffectiveUNP take them.
ShearAreas effectiveShearLossI(const Model& m);

// --- resistances (i_resistance.cpp) ----------------------------------------

// Classes for N, My and Mz alone, NtRd, NcRd, MyRd/Wy, MzRd, MfRd (the
// compressed flange by its effective area, flangeLossI), the gamma M1
// resistances, the shear areas and VzRd, VplzRd, VyRd, and the section's
// own shear resistances VczRd, VcyRd (no actions).
void calcCapacityI(Model& m);

// My,Rd reduced for shear (EN 1993-1-1 6.2.8) in the class p.cls (kNm; Wy
// stays that of bending alone): the web at (1 - rho) fy for VzEd, as (6.30)
// takes it, and the flanges for VyEd.
double MVyRdI(const Model& m, const PointInputs& p);
// Mz,Rd reduced for shear in the class p.cls, less what the flanges at
// (1 - rho_y) fy and Av of Vz at (1 - rho_z) fy cost the section about z
// (sections/shared/high_shear.h).
double MVzRdI(const Model& m, const PointInputs& p);
// The shear area Av of EN 1993-1-1 6.2.6(3) for shear in z (mm2), whatever
// the web's slenderness: rolled I A - 2 b tf + (tw + 2 r) tf, at least
// eta hw tw; channels A - 2 b tf + (tw + r) tf; the welded I eta hw tw.
double plasticShearAreaI(const Model& m);
// MVyRd reduced for NEd (EN 1993-1-1 6.2.9.1(5)), never below 0. Where a
// shear is high, n and a are those of the section whose shear areas
// (shearAreaVzI, shearAreaVyI) have (1 - rho) fy (6.2.10(3)), held to what
// that section's plastic distribution leaves (shearReducedClosedForm).
double MNyRdI(const Model& m, const PointInputs& p, double MVyRd);
// MVzRd reduced for NEd (EN 1993-1-1 6.2.9.1(5)), never below 0, as a
// 32-bit value; with high shear as MNyRdI.
double MNzRdI(const Model& m, const PointInputs& p, double MVzRd);

// --- channels (channel_classification.cpp, channel_resistance.cpp) --------
//
// A channel's web lies at its back, et from the centroid, its flange tips
// b - et from it on the other side. Positive Mz compresses the back of the
// web and stretches the tips (as it stretches the tip of an angle's
// b-leg); negative Mz compresses the tips. The checks at the points pass
// Mz with its sign.

// The class under N (kN, compression positive) with Mz (kNm, signed): the
// web in the uniform stress of N and Mz at its more compressed face, the
// outstands over the stresses from the web's inner face to the tips; the
// plastic distribution of channelPlasticAxisZ decides what is compressed.
// classifyINMy where Mz is 0.
PartClasses partClassesChannelNMz(const Model& m, float N, float Mz);
int16_t classifyChannelNMz(const Model& m, float N, float Mz);
// The less favourable of the two senses of |Mz| (on a tie the tips
// compressed): the class of the section where the sense is not known
// (bending about z alone).
PartClasses partClassesChannelNMzEitherSense(const Model& m, float N, float Mz);
int16_t classifyChannelNMzEitherSense(const Model& m, float N, float Mz);
// The class under N with My and Mz (signed) together: the web's elastic
// stresses those of N + My with the stress of Mz at its more compressed
// face, its compressed share that of channelWebShareUnderNMyMz; the
// compression flange of My over the gradient of Mz. classifyChannelNMz
// where My is 0, classifyINMy where Mz is 0, and the same classes as those
// where the other moment is negligible.
PartClasses partClassesChannelNMyMz(const Model& m, float N, float My, float Mz);
int16_t classifyChannelNMyMz(const Model& m, float N, float My, float Mz);

// The compressed share, 0 to 1, of the web's flat part d at its mid-plane
// in the channel's plastic distribution (the plates of MNyRdChannel)
// under N (kN, compression positive) with My and Mz (kNm, Mz signed), not
// both 0: the neutral axis turned until the moment of the distribution
// points as My with the moment about z that the distribution of N + My of
// the classes (the web carrying N about mid-depth) carries, plus Mz. So
// the share is that of N + My where Mz is 0 (0.5 (1 + N / (d tw fy))
// within the web's flat part) and that of channelPlasticAxisZ where My is
// 0; the web counts as compressed where the compressed zone takes more
// than half its thickness.
double channelWebShareUnderNMyMz(const Model& m, double N, double My, double Mz);

// The plastic neutral axis of the channel under N (kN, compression
// positive) with bending about z that compresses the tips
// (tipsCompressed) or the back: its distance from the back of the web
// (mm), 0 or b where N leaves no part in tension or compression.
double channelPlasticAxisZ(const Model& m, double N, bool tipsCompressed);

// MVyRd reduced for NEd from the channel's plastic stress distribution
// (EN 1993-1-1 6.2.9.1(2); (6.36) serves I and H sections only) in
// equilibrium with NEd and without a moment about z (its neutral axis
// turned from the flanges' direction), with (1 - rho) fy in each shear
// area whose shear is high (channelShearReducedMpl), NEd acting on the
// member axis, the gross centroid; with the point's moment p.MyEd it is
// that moment over the ratio of the distribution (PlasticSection::ratio:
// MN,y,Rd at NEd itself up to N0 - (NV,Rd - N0), continued as the load
// factor above it); never above MVyRd nor below 0.
double MNyRdChannel(const Model& m, const PointInputs& p, double MVyRd);
// The same about z for the sense of the signed p.MzEd, as a 32-bit value.
double MNzRdChannel(const Model& m, const PointInputs& p, double MVzRd);
// The resistances of the channel's plastic distribution under NEd with
// My,Ed and Mz,Ed of the point in their ratio (IR = My,Ed / MN,y,Rd =
// Mz,Ed / MN,z,Rd) where (6.41) with the exponents 1 gives way to it: as
// NEd nears N0, the largest force the member axis carries with no moment
// beside a high shear (PlasticSection::forceWithoutMoment), over the range
// N0 - 2 (NV,Rd - N0) to N0 - (NV,Rd - N0) the share of each that NEd's
// place in it gives, beyond it the distribution's own ratio. Nothing where
// (6.41) holds: no high shear, no axial force, NEd below that range.
std::optional<BiaxialPlasticMoments> channelPlasticWithN(const Model& m, const PointInputs& p);

// Mpl,Rd about y (aboutY) or z (kNm) of the channel whose shear areas,
// Av of EN 1993-1-1 6.2.6(3)(b) for Vz (the web, its root fillets and the
// flange parts beside them) and the flanges for Vy, carry (1 - rho) fy
// (6.2.8(3)), both where both shears are high: Mpl,Rd times the share of
// the plastic moment of the channel with its fillets that the reduced
// shear areas leave; Mpl,Rd where no shear is high. MV,Rd of the plastic
// classes, which MN,Rd meets as NEd vanishes.
double channelShearReducedMpl(const Model& m, bool aboutY, const ShearRho& rho);

// The channel for bending about z as the plates of sections/shared/high_shear.h
// (flangesAboutZ): the web between the flanges at its back and the two
// flanges, of the parallel thickness that keeps the area A (a tapered
// flange), from the back to the tips, the shear area of Vy: the elastic
// MV,z,Rd (classes 3 and 4) and the plastic moment the web gives about z
// beside a web that buckles in shear (EN 1993-1-5 7.1). The plastic
// MV,z,Rd is channelShearReducedMpl's.
WebSection channelSectionAboutZ(const Model& m);
// The same with the shear area of Vz as channelShearReducedMpl takes it
// (the web, its root fillets and the flange parts beside them, the inner
// half of each flange's thickness lying in both shear areas): the section
// whose shear areas the elastic MV,z,Rd reduces.
WebSection channelShearSectionAboutZ(const Model& m);

// --- web shear buckling (i_shear_buckling.cpp) -----------------------------

// Vc,z,Rd (kN) of a point: shear buckling of a slender web with the flange
// contribution for NEd and the point's p.MyEd (EN 1993-1-5 5.2-5.4).
float VczRdI(const Model& m, const PointInputs& p);

// The same for the section alone (NEd = 0, MyEd = 0), as calcCapacityI
// leaves it for the section window and the checks at the points.
void calcBaseShearResistanceI(Model& m);

// What EN 1993-1-5 7.1 takes from the web of the doubly symmetric I and
// the channels (webShearBendingWeb, sections/shared/i_design.h): Mpl,Rd
// with the compressed flange by its effective width (flangeLossI), reduced
// for NEd by MNyRdI as the checks of axial force with bending take it,
// and Mf,Rd (MfRd) reduced for NEd by EN 1993-1-5 5.4(2); Vpl,Rd of the
// shear area of 6.2.6(3) and the web's plastic moment about z. The
// flanges are equal: either sense of p.MyEd alike.
WebShearBending webShearBendingI(const Model& m, const PointInputs& p);

// --- cross-section checks (i_section_check.cpp) ----------------------------

// The cross-section checks at every calculation point 0 to lastCalcPoint
// with NEd and the actions MyEdAtPoints, MzEdAtPoints, VyEdAtPoints and
// VzEdAtPoints: the section-control rows 1 to 3 (texts, IRs, colours),
// NRd, alfaBiaxial, betaBiaxial and sectionIRMax; leaves MyEd, MzEd, VyEd,
// VzEd and the resistances of the last point. A member without actions
// leaves the rows empty and sectionIRMax 0.
void checkSectionI(Model& m);

// The family's one description (sections/shared/section_check.h), which the
// cross-section checks and the member check (checkBucklingI) both read:
// the I sections', or the channels' for a channel.
const SectionDesignSet& designSetI(const Model& m);

// --- member stability check (i_section_check.cpp) --------------------------

// The member check of sections/shared/i_design.h with the family's one
// description (designSetI): the I sections take the classes of the
// member's combination by classifyINMy, classifyINMz and, under both
// moments, classifyINMyMz, the channels by their own routines, checked in
// each sense of Mz their diagram has.
void checkBucklingI(Model& m);

}  // namespace membrix
