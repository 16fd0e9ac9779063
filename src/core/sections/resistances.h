// The resistances of a section from its classes and moduli, EN 1993-1-1
// 6.2.3 to 6.2.5 and 6.2.8, shared by the families whose design set
// classifies the section under axial force and bending (I and channel
// sections, hollow sections and boxes). Forces kN, moments kNm.
#pragma once

#include <cstdint>

#include "sections/high_shear.h"

namespace membrix {

struct Model;

using ClassifyNM = int16_t (*)(Model&, float N, float M);

// The moment resistances Mpl, Mel and Meff about y and z from the moduli;
// the classes for N, My and Mz alone (test values 10 kN and 10 kNm); NtRd
// and NcRd (Aeff in class 4); MyRd with Wy and MzRd with Wz by class
// (plastic in class 1 and 2 without elasticDesign, effective in class 4,
// elastic otherwise); and NcRd, MyRd, MzRd with gamma M1.
void calcClassResistances(Model& m, ClassifyNM classifyNMy, ClassifyNM classifyNMz);

// The moment resistances of one axis (kNm) and their moduli (mm3).
struct AxisMoments {
  double Mpl, Mel, Meff;
  double MRd;  // by the section's class
  float Wpl, Wel, Weff;
};

// The moment resistance of class cls reduced for shear with rho, EN
// 1993-1-1 6.2.8(5): in class 1 and 2 without elasticDesign Mpl less rho
// walls / 4 fy / gamma M0, in class 4 Meff and otherwise Mel less rho
// walls / 6 fy / gamma M0; never above MRd. `walls` is the sum of t hw^2
// of the walls that carry the shear (mm3). W receives the modulus of the
// class.
double shearReducedMoment(const Model& m, double cls, double rho, double walls,
                          const AxisMoments& a, float& W);

// The same for walls that need not lie symmetric about the axis: the
// resistance of the class less the moment that the plates of the
// section's shear area lose at (1 - rho) fy (webShearMomentLoss,
// sections/high_shear.h), in the plastic distribution in class 1 and 2
// without elasticDesign, in the elastic one otherwise (class 4 from the
// gross plates); never above MRd.
double shearReducedMoment(const Model& m, double cls, double rho, const WebSection& walls,
                          const AxisMoments& a);

}  // namespace membrix
