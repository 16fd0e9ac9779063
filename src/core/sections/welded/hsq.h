// The HSQ sections: welded beams of four plates, a wide bottom flange
// b2 x tf2, two webs tw standing on it and a top flange b1 x tf1 between
// the webs (b1 is also the clear width between them). The webs run from
// the top of the bottom flange to tw below the top face.
//   24  HSQ with symmetric flanges: the bottom flange projects equally
//       beyond both webs;
//   25  HSQ with non-symmetric flanges: the left web stands c from the
//       left edge of the bottom flange, the bottom flange projects by the
//       rest (aOverhang) on the right.
// Given by the typed dimensions hHSQSym ... tf2HSQSym and hHSQNonSym ...
// cHSQNonSym (mm; h is the total height).
//
// The sections are designed as beams: bending about y and shear in z, no
// axial force. Bending has two cases: case 1, bottom flange in compression
// (negative My), and case 2, top flange in compression (positive My); a
// field ending in 1 (sectionClass1, Weffyt1, MyRd1) belongs to case 1, one
// ending in 2 to case 2. Heights (ezel, ezpl) are measured up from the
// underside of the bottom flange.
//
// Order in a section calculation: setSectionHSQSym or setSectionHSQNonSym,
// setMaterial, calcEffectiveHSQSym or calcEffectiveHSQNonSym,
// calcCapacityHSQ. The member checks form the resistances again with the
// uniform load of their analysis (flange loading), then run the beam
// cross-section check checkSectionHSQ.
// Units: mm, MPa; forces kN, moments kNm; the flange moments per unit
// length in N mm/mm.
#pragma once

#include <cstdint>

#include "sections/shared/plate_beam.h"

namespace membrix {

struct Model;

// --- properties (hsq_section.cpp) ------------------------------------------

// The plate sums, the plastic neutral axis and modulus, the elastic moduli
// at the top and bottom fibres, the class-limit widths, tmax, the
// designation in obeam and the four-rectangle outline. The weak-axis and
// torsion properties are not set. Dimensions that are not positive, a
// negative overhang of the bottom flange, a web of no height or a top
// flange reaching down to the bottom flange stop the calculation with a
// CalcFailure naming the fault, before anything is written.
void setSectionHSQSym(Model& m);
void setSectionHSQNonSym(Model& m);

// --- classification (hsq_classification.cpp) ------------------------------

// The class code of an upgraded class 3 web, kClassUpgradedWeb:
// sections/shared/plate_beam.h.

// Class of bending about y for the sign of My (kNm): case 2 for My > 0,
// case 1 otherwise. 1 to 4 by EN 1993-1-1 Table 5.2, or 23 when
// class3WebOption is 0 ("Yes") and a class 3 web meets flange parts of
// class 1 or 2.
int16_t classifyHSQ(const Model& m, float My);

// The flat part c of each web (heights up from the underside, mm): from
// the weld at the bottom flange, tf2 + r, to the weld under the top
// flange, h - tf1 - r (EN 1993-1-1 Table 5.2: c between the welds). The
// web beside the top flange, from h - tf1 up to h - tw, is held by it.
// Every rule that reads the web's compressed share takes this part: its
// class (classifyHSQ) and its effective width (EN 1993-1-5 4.4,
// calcEffectiveHSQSym). c() is 0 or less where the welds leave no flat web.
struct HSQWeb {
  double bottom, top;
  double c() const { return top - bottom; }
};
HSQWeb flatWebHSQ(const Model& m);

// The flat widths of the two outstands of the bottom flange beyond the
// webs, less the weld allowance, never below 0 (mm): left and right.
struct Outstands {
  double left, right;
};
Outstands bottomOutstands(const Model& m);

// --- effective sections (hsq_effective.cpp) --------------------------------

// EN 1993-1-5 4.4: the effective moduli at the top and bottom fibres of
// both bending cases (Weffyt2, Weffyb2, Weffyt1, Weffyb1). Both outstands
// of the bottom flange are reduced in case 1, each by its own width.
void calcEffectiveHSQSym(Model& m);
void calcEffectiveHSQNonSym(Model& m);

// The width the top flange (top true: its part b1 between the webs) or the
// bottom flange (the part between the webs and both outstands) loses to
// buckling in compression, EN 1993-1-5 4.4: the sum of (1 - rho) c of its
// parts; 0 when ignoreFlangeBuckling is set.
double flangeLossHSQ(const Model& m, bool top);

// --- resistances (hsq_resistance.cpp) --------------------------------------

// The transverse bending of the bottom flange under the member's uniform
// load qEd: the load on one flange q1 (kN/m = N/mm; for type 24 the share
// flangeLoadHSQSym % of qEd), its moment mEd = |60 q1| and the flange's
// resistance mRd = 1.75 fy tf2^2 / (6 gamma M0) per unit length (N mm/mm).
struct FlangeLoading {
  bool considered;   // type 24 or 25 with flangeLoadingOption 0
  double mEd;
  float mRd;
  float factor;      // the reduction factor of My,Rd, 1 when not considered
  bool overloaded;   // mEd > mRd
};
FlangeLoading flangeLoadingHSQ(const Model& m);

// The resistances the HSQ sections share with the box with unequal flanges
// and the plated sections: sections/shared/plate_beam.h.

// MelyRd, MplyRd, MfRd of both cases (with the compressed flange's width
// flangeLossHSQ lost), the effective resistances, flangeLoadFactor, the
// classes of both cases, Wy1 / Wy2 and MyRd1 / MyRd2 by the class (reduced
// for flange loading), Az, VzRd and VplzRd of the two webs, and the
// section's own VczRd (calcBaseShearResistanceHSQ).
void calcCapacityHSQ(Model& m);

// WplyMplus (case 2) and WplyMminus (case 1): the plastic modulus of the
// effective class 2 section of an upgraded class 3 web, EN 1993-1-1
// 6.2.2.4.
void calcPlasticMomentHSQ1(Model& m);
void calcPlasticMomentHSQ2(Model& m);

// --- the beam cross-section check (hsq_beam.cpp) ---------------------------
// The beam check of sections/shared/plate_beam.h with two webs and the
// flange contribution to shear.

// At every calculation point: bending (EN 1993-1-1 6.2.5, with shear
// 6.2.8) in row 1 and shear with web buckling (6.2.6, EN 1993-1-5 5) in
// row 3; row 2 holds an overloaded bottom flange; sectionIRMax.
void checkSectionHSQ(Model& m);

// The member checks of types 24 and 25: NEd = 0, the resistances with this
// analysis's qEd, checkSectionHSQ.
void checkBeamHSQ(Model& m);

// My,Rd of the compression case of My (kNm) for the class cls, reduced by
// rho of the point's shear (EN 1993-1-1 6.2.8(3)) that the beam check
// passes, kNm.
double MVyRdHSQ(const Model& m, int16_t cls, float My, double rho);

// Vc,z,Rd (kN) of a point with My,Ed = MyEd (kNm), as the beam check takes
// it: VzRd for stocky webs, else the web contribution (EN 1993-1-5 5.2,
// 5.3) and the flange contribution (5.4) within (5.1), of the weaker
// flange no wider than 15 epsilon tf on each side of each web, with Mf,Rd
// of the compression case of MyEd.
float VczRdHSQ(const Model& m, double MyEd);

// VczRd for the section alone (MyEd = 0), with Az and stiffenerNote, as
// the capacity routines leave it: the section's own Vc,z,Rd for its
// window and the reports, which a member without shear at any calculation
// point would otherwise take from the section calculated before. Run
// after the resistances (VzRd, VplzRd, MfRd1 / MfRd2 and the classes).
void calcBaseShearResistanceHSQ(Model& m);

}  // namespace membrix
