// The resistances of a section from its classes and moduli, EN 1993-1-1
// 6.2.3 to 6.2.5 and 6.2.8, shared by the families whose design set
// classifies the section under axial force and bending (I and channel
// sections, hollow sections and boxes). Forces kN, moments kNm.
#pragma once

#include <cstdint>

#include "sections/shared/high_shear.h"

namespace membrix {

struct Model;

using ClassifyNM = int16_t (*)(const Model&, float N, float M);

// The moment resistances Mpl, Mel and Meff about y and z from the moduli;
// the classes for N, My and Mz alone (test values 10 kN and 10 kNm); NtRd
// and NcRd (Aeff in class 4); MyRd with Wy and MzRd with Wz by class
// (plastic in class 1 and 2 without elasticDesign, effective in class 4,
// elastic otherwise); and NcRd, MyRd, MzRd with gamma M1.
void calcClassResistances(Model& m, ClassifyNM classifyNMy, ClassifyNM classifyNMz);

// The moment resistances of one axis (kNm).
struct AxisMoments {
  double Mpl, Mel, Meff;
};

// The moment resistance of class cls reduced for shear (EN 1993-1-1
// 6.2.8(3)): the resistance of the class (plastic in class 1 and 2 without
// elasticDesign, effective in class 4, elastic otherwise) less the moment
// that the shear areas of the section lose at (1 - rho) fy, both shears'
// at once (shearMomentLoss, sections/shared/high_shear.h), in the plastic
// distribution in class 1 and 2 without elasticDesign, in the elastic one
// otherwise. For walls symmetric about the axis the loss
// is their own share, rho t hw^2 / 4 (6.30) or rho t hw^2 / 6. In class 4
// the loss is that of the effective section whose compressed flange, the
// wall of `walls` along the axis at their top, is lostFlange (mm) narrower
// (effectiveShearMomentLoss). Where no shear is high the plates are not
// formed.
// The class is the point's under its actions (EN 1993-1-1 5.5.2(2)), and
// the resistance that class's: never held to the section's My,Rd or Mz,Rd
// of bending alone, whose class a tension or a second moment can better
// (a UBP under tension with My: class 1 and Mpl,y beside class 3 in
// bending alone), so that a row that names the point's class divides by
// that class's resistance.
double shearReducedMoment(const Model& m, double cls, const AxisRho& rho, const WebSection& walls,
                          const AxisMoments& a, double lostFlange = 0);
// The resistance of class cls with no shear high.
double classMoment(const Model& m, double cls, const AxisMoments& a);

}  // namespace membrix
