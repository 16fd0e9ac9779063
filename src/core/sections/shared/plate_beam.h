// The beams of welded plates designed for bending about y and shear in z
// alone, with no axial force: the HSQ sections (welded/, types 24 and 25:
// two webs), the box with unequal flanges (plated/, type 27: two webs) and
// the plates with a stiffener (plated/, 51 to 56: one web). Bending has two
// compression cases: case 1, bottom flange (flange 2) in compression
// (My <= 0), case 2, top flange (flange 1) in compression (My > 0); a
// field ending in 1 belongs to case 1, one ending in 2 to case 2. What
// differs between the families reaches these rules as arguments: the
// number of webs, the flange contribution to shear, the width the
// compressed flange loses, the flange-loading factor of the HSQ sections.
// Units: mm, MPa; forces kN, moments kNm.
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
struct FlangedSection;
struct WebShearBending;

// The class code of an upgraded class 3 web (EN 1993-1-1 6.2.2.4): an
// effective class 2 section, shown as "3/2".
constexpr int16_t kClassUpgradedWeb = 23;

// --- resistances (plate_beam.cpp) ------------------------------------------

// MelyRd, MplyRd; Weffy2 and Weffy1, the smaller fibre modulus of each
// case's effective section (the bottom one on a tie), with MeffyRd2 and
// MeffyRd1 (kNm, gamma M0).
void calcBeamMomentResistances(Model& m);
// The modulus and My,Rd of one case by its class: Wpl,y and Mpl,y,Rd in
// classes 1 and 2 unless elasticDesign is set, the case's effective ones in
// class 4, Wel,y and Mel,y,Rd otherwise.
struct CaseResistance {
  float Wy;
  double MyRd;
};
CaseResistance caseMomentResistance(const Model& m, int16_t cls, double Weff, double MeffRd);
// Shear in z of nw webs hw x tw: at and above hw / tw = 72 epsilon / eta
// (compared as 32-bit values, EN 1993-1-5 5.1(2)) the web contribution
// with stiffeners at the supports only, Az = nw hw tw and VzRd with
// gamma M1; below, Az = etaArea nw hw tw (etaArea: eta, or 1 where the
// shear area takes no eta) and the plastic VzRd; VplzRd of that Az.
void calcBeamShearResistance(Model& m, double nw, double etaArea);
// etaArea of the family: eta (EN 1993-1-1 6.2.6(3)(d), welded webs), 1 for
// the flat bar under a plate.
double beamShearAreaFactor(const Model& m);
// Vpl,Rd of EN 1993-1-1 6.2.6(2) of nw webs hw x tw with that factor, kN,
// whatever their slenderness: rho of 6.2.8(3) where they buckle in shear.
double beamPlasticShearResistance(const Model& m, double nw);

// The flange with the smaller b tf (the bottom one, b2 x tf2, on a tie):
// the flange of the flange contribution to shear, EN 1993-1-5 5.4(1).
// Shared with the welded single-symmetric I.
struct WeakerFlange {
  double bf, tf;
  bool top = false;  // the top flange (b1 x tf1), else the bottom one
};
WeakerFlange weakerFlange(const Model& m);

// Mf,Rd (kNm, with gamma M0) of both compression cases, EN 1993-1-5 5.4(1):
// the resistance of the cross-section of the effective flanges alone, the
// smaller flange force at the distance of the flange mid-planes
// h - tf1 / 2 - tf2 / 2, the compressed flange by its effective area
// (b - lost) tf and the flange in tension by its whole area. lostTop and
// lostBottom are the widths each flange loses to buckling when it is the
// compressed one, as the case's effective section takes them. Writes
// MfRd2 (top flange in compression), MfRd1 (bottom flange) and MfRd, the
// smaller. Shared with the welded single-symmetric I.
void setFlangeMomentResistances(Model& m, double lostTop, double lostBottom);

// Mf,Rd of the compression case of the moment MyEd (kNm): MfRd2 for a
// positive moment (top flange in compression), MfRd1 otherwise.
double flangeMomentResistance(const Model& m, double MyEd);

// --- the beam cross-section check (plate_beam_check.cpp) -------------------

// What a family gives the beam check: its moment resistance reduced by the
// rho of EN 1993-1-1 6.2.8(3) the check passes, its Vc,z,Rd (kN) at a
// point with the moment MyEd (kNm, signed) and, where it has one, the row
// of a check that does not vary along the member.
struct BeamFamily {
  double (*reducedMoment)(const Model& m, int16_t cls, float My, double rho);
  float (*shearZAtPoint)(const Model& m, double MyEd);
  void (*memberRow)(Model& m);
  WebShearBending (*webShear)(const Model& m, double MyEd);  // EN 1993-1-5 7.1
};

// At every calculation point: bending (EN 1993-1-1 6.2.5, with shear
// 6.2.8) in row 1 and shear with web buckling (6.2.6, EN 1993-1-5 5) in
// row 3; row 2 holds the family's member row; sectionIRMax.
void beamCheck(Model& m, const BeamFamily& family);

// The width the compressed flange of a case loses to buckling (top true:
// flange 1), as the family's effective section takes it.
using FlangeLoss = double (*)(const Model& m, bool top);

// Vc,z,Rd (kN) of a point with the moment MyEd (kNm): VzRd for a stocky
// web, else the web contribution of nw webs (EN 1993-1-5 5.2, 5.3) and,
// with flangeContribution (two webs), the flange contribution (5.4) within
// (5.1), of the weaker flange no wider than 15 epsilon tf on each side of
// each web, with Mf,Rd of the compression case of MyEd.
float beamShearResistance(const Model& m, double nw, bool flangeContribution, double MyEd);
// The same written into the model as VczRd, with Az and stiffenerNote,
// which close the shear row at every point.
void beamShearBuckling(Model& m, double nw, bool flangeContribution, double MyEd);

// My,Rd of the compression case of My (kNm) for the class cls of a beam
// with two webs, reduced by rho of the point's shear (EN 1993-1-1 6.2.8):
// base My,Rd of the case, the loss elastic for classes 3 and 4 or elastic
// design, else plastic; class 4 with the compressed flange `flangeLoss`
// narrower.
double twoWebReducedMoment(const Model& m, int16_t cls, float My, FlangeLoss flangeLoss, double rho);

// What EN 1993-1-5 7.1 takes at the point (MyEd in kNm; NEd is 0 in these
// beams) from nw webs that buckle in shear: Vbw,Rd of their panel, Mpl,Rd
// of the flanges and webs s with the width `lost` of the flange MyEd
// compresses taken out, and Mf,Rd; both moments times `factor`, the
// flange-loading factor of the HSQ sections (1 for the other families), as
// My,Rd of the case takes it.
WebShearBending beamWebShear(const Model& m, double MyEd, double nw, const FlangedSection& s,
                             double lost, double MfRd, double factor);

// The same for a beam with two webs from the bottom flange up hw, the
// compressed flange losing `flangeLoss` (the HSQ's top flange lies
// between the webs), Mf,Rd of the case.
WebShearBending twoWebShear(const Model& m, double MyEd, FlangeLoss flangeLoss, double factor);

}  // namespace membrix
