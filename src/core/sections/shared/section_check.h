// The cross-section checks of EN 1993-1-1 6.2 at the calculation points,
// shared by the families whose design set gives the classes under axial
// force and bending, the moment resistances reduced for shear (6.2.8) and
// for axial force (6.2.9) and the shear resistances (I and channel
// sections, the welded single-symmetric I, hollow sections, the welded
// box and the general profile). Forces kN, moments kNm.
//
// Three rows of the section control, each with the largest IR of its group:
//   row 1  axial force alone; axial force beside a high shear (NV,Rd);
//          bending about y; bending about z
//   row 2  biaxial bending; axial force with My, with Mz, with My and Mz
//   row 3  shear in z; shear in y
// A check raises its row only when its IR, stored as a 32-bit float, is
// strictly greater than the row's IR so far: on a tie the earlier point,
// and at one point the earlier check, keeps the row (raiseRow,
// checks/result_row.h).
//
// A family's check runs: startSectionChecks, its exponents alfaBiaxial and
// betaBiaxial, checkAxialForce, checkSectionAtPoints with its design set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "checks/member_class.h"
#include "model/check_row.h"
#include "sections/shared/high_shear.h"

namespace membrix {

struct Model;
struct SectionRow;

// A family's one description: the routines of its design set that the
// cross-section checks call at a point and that its member check reads
// (memberClassRules), registered once per family so that both checks class
// the section by the same routines.
// classifyNMy / classifyNMz: the class under N (kN, compression positive)
// with M (kNm); nullptr: one class for every action (typed classes), the
// class in compression sectionClassN, which the member check keeps too;
// MVyRd / MVzRd: MV,y,Rd / MV,z,Rd (kNm) of the class p.cls for the shears
// p.VzEd and p.VyEd against p.VzRd and p.VyRd (PointInputs): each high
// shear's area at (1 - rho) fy weakens both moments (EN 1993-1-1
// 6.2.8(3), high_shear.h); MNyRd / MNzRd: MN,y,Rd / MN,z,Rd from a given MV,Rd for NEd and
// the shears of p, never below 0 (about z as a 32-bit value);
// shearZAtPoint: Vc,z,Rd (kN) of the point with its moment p.MyEd and NEd,
// where the flanges' contribution to a web that buckles in shear falls
// with them (EN 1993-1-5 5.4); nullptr: the section's own VczRd at every
// point. VcyRd and stiffenerNote are the section's, as its calculation
// leaves them; shearAreaVz /
// shearAreaVy: the shear area (mm2) whose yield strength a high VzEd /
// VyEd reduces to (1 - rho) fy (6.2.8(3), 6.2.10(3)), which the axial
// term of the linear sum loses; effectiveShearLoss: the parts (mm2) of
// those two areas that the effective section of uniform compression
// leaves out (the strips of its walls that buckle), which a class 4
// section's axial resistance Aeff fy / gamma M0 does not have to lose
// (nullptr: Aeff keeps both areas whole, as a section without class 4
// walls).
//
// A section with two bending cases about y (unequal flanges) adds:
// bendingClassY, the class of bending about y alone for the sign of the
// point's MyEd (kNm), which the points' checks of bending about y take (as
// p.cls of MVyRd); nullptr for a section symmetric about y, whose points
// take |My,Ed| and sectionClassMy;
// and elasticFibresY, the resistances about y at its two extreme fibres
// where those of the class p.cls are elastic, for the linear sum at each
// fibre (nullptr: both fibres alike, the sum of the smaller modulus).
//
// A section whose walls can buckle in shear adds webShearY (the webs under
// Vz) and webShearZ (the walls under Vy): what EN 1993-1-5 7.1 takes at
// the point with its moments p.MyEd and p.MzEd
// (sections/shared/web_shear_bending.h). Where they buckle, the checks
// of bending and axial force reduce for that shear by 6.2.8(3) with rho
// from Vpl,Rd of 6.2.6(2) (WebShearBending::VplRd), and (7.1) is checked
// beside them in row 1, with an axial force in row 2.
//
// classifyNMyMz: the class under N with My and Mz together (EN 1993-1-1
// 5.5.2(6)), where a point carries both moments; nullptr: the less
// favourable of the classes under N with each moment.
// signedMz: the points keep the sign of Mz,Ed (a section not symmetric
// about z, whose classes and MN,z,Rd differ with the sense of Mz); the
// rows show it by its magnitude.
// biaxialPlastic: a section for which (6.41) with the exponents of
// 6.2.9.1(6) does not hold (those for I and H sections rest on equal
// flanges) gives its own plastic resistance under N with both moments
// (the point's NEd, MyEd with its sign, |MzEd|, the shears of p); where the
// point's class is 1 or 2 the rows of both moments, with and without
// axial force, take IR = My,Ed / MN,y,Rd = Mz,Ed / MN,z,Rd of it in
// place of (6.41), and show both ratios. nullptr: (6.41) with
// alfaBiaxial and betaBiaxial.
// memberResistanceY: for a section with two bending cases, My,Rk /
// gamma M1 (kNm) of (6.61) and (6.62) for the class cls of the member's
// combination and the sign of the member moment MyEd (kNm) (nullptr:
// Table 6.7 from MplyRd, MelyRd and MeffyRd); memberEffectiveModulusY:
// for such a section, Weff,y (mm3) of the compression case of the member
// moment MyEd (kNm), which Annex A's epsilon_y takes in class 4 (nullptr:
// Weffy).
// memberEffectiveModulusZ: for a section whose effective section about z
// differs with the sense of Mz (the channels), Weff,z (mm3) of the sense
// of the member moment MzEd (kNm, signed as the classifiers read it),
// which Mz,Rk of (6.61) and (6.62) takes in class 4 (nullptr: Weffz).
// namesClassWithN: the rows of axial force with bending name the class
// the check took under the point's actions ("L; Ch 6.2.9; class 3)"): a
// section whose classes are typed for each action alone (the general
// profile) shows which of them, or their less favourable, it used.
// resultantShear: a round section, whose one wall carries Vy and Vz as one
// shear flow: the points take their resultant for both moment resistances
// and the axial term (shearAreaVz, once), and the shear row shows it
// where both act (raiseResultantShearRow).
// linearSumBound: the reduced resistances come from the section's own
// plastic distribution (the channels, the single-symmetric I), which
// carries NEd on the member axis, the gross centroid: under a high shear
// the shear area at (1 - rho) fy moves the strength centroid off it, so
// the distribution carries no more than N0 < NV,Rd with no moment, and
// beyond N0 NEd needs a moment of one sense beside it
// (PlasticSection::ratio: the set's MN,Rd is the moment over that ratio).
// Where MN,Rd (or the own plastic interaction) gives a larger ratio than
// the linear sum of 6.2.1(7) with NV,Rd and MV,Rd, the row takes that sum,
// which EN 1993-1-1 allows for every class and which reaches NEd / NV,Rd
// as the moment goes to 0.
// plasticNearAxialLimit: a set that takes (6.41) under N with both
// moments, but whose resistance to My alone (or Mz alone), that of its
// plastic distribution on the member axis, falls to 0 below NV,Rd where a
// high shear moves the strength centroid off that axis (the channels): the
// ratio of its plastic distribution under N with both moments (the
// moments at which it carries them in their ratio) where (6.41) gives way
// to it as NEd nears that limit; nothing where (6.41) holds. The rows
// then show IR = My,Ed / MN,y,Rd = Mz,Ed / MN,z,Rd of it, as those of
// biaxialPlastic.
// twoSensesAbout: the axis about which the section is not symmetric (the
// single-symmetric I about y, the channels about z), whose moment the
// member check takes in each sense its diagram has: the class, the
// resistance and, about y, Mcr and chi_LT are those of the flange that
// sense compresses (EN 1993-1-1 6.3.2, 6.3.3); None: either sense alike.
//
// MV,y,Rd at the two extreme fibres of a section whose resistance about y
// is elastic (kNm): at the fibre that My,Ed compresses and at the other,
// each W of its fibre fy / gamma M0 less the share that shear takes;
// elastic false where the resistances are plastic or effective.
struct ElasticFibres {
  bool elastic = false;
  double compressed = 0, other = 0;
};

// The moments (kNm) at which a section's own plastic resistance under NEd
// carries My,Ed and Mz,Ed in their ratio (EN 1993-1-1 6.2.9.1(2)), each
// shear area at (1 - rho) fy for its shear; usedUp where NEd leaves none.
struct BiaxialPlasticMoments {
  double My = 0, Mz = 0;
  bool usedUp = false;
};

// What a point's moment resistances depend on beyond the section and its
// axial force: the class whose resistances they are, the shears that
// reduce them (EN 1993-1-1 6.2.8) and the shear resistances against which
// rho takes those shears, and the point's moments (kNm, as the point
// takes them: signed where the set keeps the sign, which picks a bending
// case or the sense of Mz). The cross-section checks form a resistance "as
// if" (another class, a shear left out, Vpl,Rd of 6.2.6(2) in place of a
// buckling resistance, the moments NEd eN added) by passing other inputs,
// never by changing the model.
struct PointInputs {
  int16_t cls = 0;
  double VzEd = 0, VyEd = 0;
  double VzRd = 0, VyRd = 0;
  double MyEd = 0, MzEd = 0;
};

// The actions of calculation point i as the checks take them: MyEd, MzEd,
// VyEd and VzEd from MyEdAtPoints, MzEdAtPoints, VyEdAtPoints and
// VzEdAtPoints, each its absolute value, against the section's shear
// resistances VzRd and VyRd (cls 0: each check gives its class).
PointInputs pointActions(const Model& m, int i);

// rho of the point's two shears (EN 1993-1-1 6.2.8(3)): of VzEd against
// VzRd and of VyEd against VyRd.
ShearRho shearRhoOf(const PointInputs& p);

struct WebShearBending;
enum class SensesAxis : uint8_t { None, Y, Z };

struct SectionDesignSet {
  int16_t (*classifyNMy)(const Model&, float N, float M) = nullptr;
  int16_t (*classifyNMz)(const Model&, float N, float M) = nullptr;
  double (*MVyRd)(const Model&, const PointInputs&) = nullptr;
  double (*MVzRd)(const Model&, const PointInputs&) = nullptr;
  double (*MNyRd)(const Model&, const PointInputs&, double MVyRd) = nullptr;
  double (*MNzRd)(const Model&, const PointInputs&, double MVzRd) = nullptr;
  float (*shearZAtPoint)(const Model&, const PointInputs&) = nullptr;
  double (*shearAreaVz)(const Model&) = nullptr;
  double (*shearAreaVy)(const Model&) = nullptr;
  int16_t (*bendingClassY)(const Model&, double MyEd) = nullptr;
  ElasticFibres (*elasticFibresY)(const Model&, const PointInputs&) = nullptr;
  WebShearBending (*webShearY)(const Model&, const PointInputs&) = nullptr;
  WebShearBending (*webShearZ)(const Model&, const PointInputs&) = nullptr;
  int16_t (*classifyNMyMz)(const Model&, float N, float My, float Mz) = nullptr;
  bool signedMz = false;
  bool resultantShear = false;
  BiaxialPlasticMoments (*biaxialPlastic)(const Model&, const PointInputs&) = nullptr;
  double (*memberResistanceY)(const Model&, double cls, double MyEd) = nullptr;
  double (*memberEffectiveModulusY)(const Model&, double MyEd) = nullptr;
  double (*memberEffectiveModulusZ)(const Model&, double MzEd) = nullptr;
  bool namesClassWithN = false;
  ShearAreas (*effectiveShearLoss)(const Model&) = nullptr;
  SensesAxis twoSensesAbout = SensesAxis::None;
  bool linearSumBound = false;
  std::optional<BiaxialPlasticMoments> (*plasticNearAxialLimit)(const Model&,
                                                               const PointInputs&) = nullptr;
};

// What the member check takes from the family's description for the
// classes of the member's combination (checks/member_class.h): the same
// classifiers, the sense of Mz where the set keeps it, memberResistanceY,
// memberEffectiveModulusZ.
MemberClassRules memberClassRules(const SectionDesignSet& set);

// EN 1993-1-1 6.2.9.3(2): the moments of a compressive NEd, acting at the
// gross centroid, about the centroid of the effective area of a section of
// class 4 in compression whose centroid lies eNy / eNz from the gross one
// (kNm). shiftMomentY = -NEd eNy, signed as My (positive compresses the
// top; the centroid moves up, so the bottom is compressed); shiftMomentZ =
// NEd |eNz|, added to |Mz,Ed| where a check takes Mz by its magnitude
// (the points of a set that does not keep the sign of Mz; the points of
// one that does, and the member check, add signedShiftMomentZ). 0
// without compression, below class 4 in compression or with eN = 0.
// They act only where the section is class 4 under the
// axial force with the moments it carries as class 4, the load moments
// with these (EN 1993-1-1 5.5.2(2), classCarryingShift): the checks test
// that class before they add them.
double shiftMomentY(const Model& m);
double shiftMomentZ(const Model& m);

// NEd eNz with its sense, as the channels sign Mz (their design set keeps
// it, signedMz: positive compresses the back of the web): eNz is measured
// from the back towards the tips, and NEd at the gross centroid compresses
// the side of the effective centroid it lies on, the back where the web's
// strip is lost (eNz > 0), the tips where their strips are (eNz < 0).
// shiftMomentZ is its magnitude.
double signedShiftMomentZ(const Model& m);

// The shift moment a class 4 point of the set adds to its load moment, as
// every check of the point and its class take it: NEd eN with its sense
// where the set keeps the sign of that moment (bendingClassY about y,
// signedMz about z), so that the sum is the moment about the effective
// centroid; otherwise its magnitude, added to |M|.
double shiftAddedY(const Model& m, const SectionDesignSet& set);
double shiftAddedZ(const Model& m, const SectionDesignSet& set);

// The axial resistance (kN) of the linear sum of axial force and bending
// (EN 1993-1-1 6.2.1(7), 6.2.9.2, 6.2.9.3) for a section of class cls under
// the actions of the check: under compression in class 4 Nc,Rd (Aeff fy /
// gamma M0); otherwise A fy / gamma M0 (NtRd), also for a section of class
// 4 in uniform compression that the moment makes class 3 or better, which
// stays elastic over its gross area. Where a shear is high the checks take
// it for the section whose shear areas carry (1 - rho) fy (6.2.10(3),
// shearReducedAxialResistance): every shear area whose shear is high at
// the point, whichever moments the sum takes.
double linearSumAxialResistance(const Model& m, double cls);

// Row 1 for the axial force beside a high shear, EN 1993-1-1 6.2.10(3)
// with 6.2.8(2): where a shear exceeds half its plastic resistance, the
// section resists the axial force with its shear areas at (1 - rho) fy,
// NV,Rd (kN, shearReducedAxialResistance; in class 4 of the areas the
// effective section keeps), whether a moment acts or not, at the point
// x/L: "IR = NEd/NV,Rd = " with |NEd|, " (0.50L; Ch 6.2.10)". A point
// without a moment so checks what the linear sum and MN,V,Rd of a point
// with a negligible moment check, and no row jumps as the moment leaves
// 0. The caller calls it at the points where a shear is high (rho > 0);
// nothing without axial force. An NV,Rd that shear has used up shows as
// 0.0 with kNoResistanceRatio. row1: the model's row 1 (sectionRow1).
void checkAxialForceWithShear(const Model& m, SectionRow row1, double x, double NVRd);

// Empties the three rows (what their checks wrote, IR 0); their colours
// stay until a row is written.
void clearSectionRows(Model& m);

// Empties the three rows (clearSectionRows) and sets NRd: NcRd under
// compression, else NtRd.
void startSectionChecks(Model& m);

// Row 1 for the axial force alone, EN 1993-1-1 6.2.3 (tension) and 6.2.4
// (compression); nothing without axial force. `where` opens the clause of
// element 4: " (" alone, or with the position of a point (" (0.50L; ").
void checkAxialForce(Model& m, const RowText& where);

// The checks at the points 0 to lastCalcPoint with NEd, the point actions
// MyEdAtPoints, MzEdAtPoints, VyEdAtPoints, VzEdAtPoints, the exponents
// alfaBiaxial and betaBiaxial, then sectionIRMax. Each point's actions,
// classes and resistances are values of its own check (pointActions,
// PointInputs); of the model the points write only the three rows, and
// the run VczRd as GoverningShearZ::putVczRd leaves it and sectionIRMax.
//
// Axial force with bending takes the class under NEd with the point's
// moment (EN 1993-1-1 5.5.2(2)), never the class of bending alone; with
// both moments, and biaxial bending without axial force, the class of the
// set's classifyNMyMz where it has one: in
// classes 1 and 2 the reduced resistances of 6.2.9.1; otherwise, and with
// conservativeControl, the linear sum with the resistances of that class
// (Wel in class 3, Weff in class 4) and linearSumAxialResistance. Where
// the point is class 4 under its actions and a shift moment acts, row 2
// takes in place of those checks the linear form (6.44) with
// My,Ed + dMy,Ed and Mz,Ed + dMz,Ed, the shifted terms over the class 4
// resistances; where the set keeps the sign of a moment, its sum with the
// shift moment's sense (the moment about the effective centroid). The
// point is class 4 also where the moments it carries as class 4, the
// load moments with NEd eN, make it class 4 (PointClasses::underActions).
void checkSectionAtPoints(Model& m, const SectionDesignSet& set);

// The resistance to shear in z of the check of shear in z that governs
// the member: where it changes along the member (EN 1993-1-5 5.4(1) and
// (2): the flanges' contribution Vbf,Rd falls with the point's M_Ed and
// N_Ed) each point's check takes the point's own, and the member's one
// Vc,z,Rd, which the section windows, the main window and the printed
// capacity blocks show beside the shear row, is the one of the check with
// the largest Vz,Ed / Vc,z,Rd (on a tie the earlier, as its row): the
// value that row divides by. Where no point checks shear in z, the
// section's own (under no action), as the section's calculation of the
// run left it before the points.
class GoverningShearZ {
 public:
  // The section's own Vc,z,Rd before the points.
  explicit GoverningShearZ(const Model& m);
  // A point's check of shear in z: its ratio and the resistance it took.
  void take(double IR, float VczRd);
  // VczRd set to the governing check's resistance (or the section's own).
  void putVczRd(Model& m) const;

 private:
  float IR_ = -1;
  float VczRd_;
};

// The pieces of checkSectionAtPoints, for the families with checks of their
// own at the points:
// row 3 with the shear checks at the point x/L (EN 1993-1-1 6.2.6) of the
// point's shears p.VzEd and p.VyEd, each where it acts: VzEd / VczRd (the
// point's, kN) with the section's stiffenerNote closing the clause,
// VyEd / VcyRd; the check in z also to shearZ; row3: the model's row 3
// (sectionRow3);
void raiseShearRows(const Model& m, SectionRow row3, double x, const PointInputs& p, float VczRd,
                    GoverningShearZ& shearZ);
// row 3 with the resultant shear of a round section at the point x/L,
// sqrt(VyEd^2 + VzEd^2) / VczRd (EN 1993-1-1 6.2.6: one section, one shear
// force), also to shearZ;
void raiseResultantShearRow(const Model& m, SectionRow row3, double x, const PointInputs& p,
                            float VczRd, GoverningShearZ& shearZ);
// sectionIRMax, the largest IR of the three rows;
void finishSectionChecks(Model& m);

}  // namespace membrix
