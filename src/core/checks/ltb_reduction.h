// Reduction factor for lateral-torsional buckling, EN 1993-1-1 6.3.2.2
// (general case) and 6.3.2.3 (rolled or equivalent welded I sections, with
// the modification factor f). Both read McrCurrent (N mm), kc and the
// section; MyEd (kNm, positive with the top flange in compression) picks
// the compression flange of the welded single-symmetric I.
#pragma once

#include <optional>

#include "checks/ltb_values.h"

namespace membrix {

struct Model;

// The factors of one evaluation, as the model holds them: lamda_LT,
// chi_LT, chi_LT,mod and f.
struct LtbFactors {
  float lamdaLt;
  double XLt, XLtmod;
  float fLT;
};

// The factors of the method the member asks for (vippingCurveCase 2:
// 6.3.2.2, otherwise 6.3.2.3; a family without a curve of Table 6.5 takes
// 6.3.2.2) for McrCurrent and kc of v, into v, with the section's modulus
// of bending alone (Wy, or Wy2 or Wy1 of the compressed flange where the
// section has two bending cases): 6.3.2.2 gives lamdaLt and XLtmod =
// chi_LT, also XLt = chi_LT and fLT = 1 (no modification), so that nothing
// shows the factors of an earlier run; 6.3.2.3 lamdaLt, XLt = chi_LT, fLT
// = f and XLtmod = chi_LT,mod.
void chiLT(const Model& m, float MyEd, LtbValues& v);

// The factors of chiLT for the critical moment Mcr (N mm), kc and the
// modulus W (mm3) given, the curve that of the section and of the
// compression flange of MyEd (kNm): computed and returned, nothing
// stored. Nothing for a family without a curve of the method.
std::optional<LtbFactors> ltbFactors(const Model& m, float MyEd, double Mcr, float kc, double W);

// Wy of class cls (mm3) for lamda_LT of (6.61) and (6.62), by the rule of
// 6.3.2.2(1) as for bending alone: Wpl,y in classes 1 and 2 without
// elasticDesign, Weff,y in class 4, Wel,y otherwise (the moduli of My,Rk,
// Table 6.7). The single-symmetric I takes the case of the sign of MyEd
// (kNm) as its Wy2 and Wy1 do: Weff,y of the case in class 4, in class 3
// the elastic modulus of the compressed flange's fibre (never below the
// Wel,min of its My,Rk, so lamda_LT is never the smaller for it). The flat
// bar keeps Wpl,y (always class 1, plastic even in elastic design), the
// plated sections Wy1.
double memberModulusY(const Model& m, double cls, float MyEd);

// The reduction factor of (6.61) and (6.62), EN 1993-1-1 6.3.3, as a
// value: where the lateral-torsional check ran (lateralTorsionalCheck,
// giving v), lamdaLt, XLt, fLT and XLtmod of its Mcr and kc (the whole
// member's, or the governing segment's, with the curve of the compression
// flange of its MyEdLT) with the Wy of the member's own class cls, the
// class of its My,Rk (memberModulusY for the sign of the member moment
// MyEd, kNm); otherwise, or for a family without a curve, the factors of
// v. The model keeps the factors of the check of bending alone, which the
// row of the member in bending (6.54), the window "vipping" (Mb,Rd), the
// detailed result and the reports show; the rows of (6.61) and (6.62) show
// their own chi_LT in their numbers.
LtbFactors memberLtbReduction(const Model& m, const LtbValues& v, double cls, double MyEd);

}  // namespace membrix
