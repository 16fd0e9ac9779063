// What a member check hands to the rules of EN 1993-1-1 6.3 it runs, as
// values: the moment diagrams it checks (MemberDiagrams, model/analysis.h)
// and, for (6.61) and (6.62), the axial force, the member's moment about z
// and the classes and resistances of the member's combination. A check
// that takes other values than the analysis's (the moment NEd eN of a
// class 4 section added, the moments of one sense, the factors of NEd = 0
// for a member in tension) passes them; it never writes them into the
// model and puts the model's back. Forces kN, moments kNm.
#pragma once

#include "checks/member_class.h"
#include "model/analysis.h"

namespace membrix {

struct Model;

// The analysis's own diagrams: resultMy with MyMax and MyMin, the
// deflections of largest magnitude of resultDzULS and resultDyULS, the
// shape records of My and Mz (MyAtStart ... and their Mz twins) and
// loadsInZ and loadsInY.
MemberDiagrams memberDiagrams(const Model& m);

// The plane as a straight diagram of the moment M (kNm) at both ends, its
// plane bent: the ordinates M, the largest magnitude |M|, psi = 1, linear,
// neither curved nor governed by a span moment (alpha_s and alpha_h as they
// were, which no rule reads of a linear diagram). The equivalent uniform
// moment factors then take the moment NEd eN of a class 4 section, the
// same all along the member, where the plane has no load moment.
void setUniformMoment(MomentPlane& plane, double M);

// What the interaction factors of (6.61) and (6.62) take beyond the
// section and the buckling values: the axial force they are written for
// (kN, compression positive; 0 for a member in tension), the member's
// moment about z (kNm, its magnitude), the classes and resistances of the
// member's combination (MemberClassValues: the forms of Tables A.1, B.1
// and B.2, My,Rk / gamma M1 of Annex A's lamda0), Weff,y (mm3) of Annex
// A's epsilon_y in class 4 and the moment diagrams (Table A.2, Table B.3).
struct MemberActions {
  double NEd = 0;
  float MzEd = 0;
  MemberClassValues classes;
  double Weffy = 0;
  MemberDiagrams diagrams;
};

// The model's own: NEd, MzEdMember, the section's classes sectionClassMy
// and sectionClassMz with MyRdGammaM1 and MzRdGammaM1, Weffy and
// memberDiagrams.
MemberActions memberActions(const Model& m);

}  // namespace membrix
