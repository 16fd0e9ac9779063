// Shear of plated walls: the shear buckling of EN 1993-1-5 section 5 (the
// slenderness of 5.3(3) and (5.6) with k_tau of A.3, the factor chi_w of
// Table 5.1). Shared by every family whose walls buckle in shear. The
// reduction rho of the yield strength in the shear area under high shear
// is in sections/shared/high_shear.h.
#pragma once

namespace membrix {

struct Model;

// EN 1993-1-5 5.1(2): a web without intermediate stiffeners is checked for
// shear buckling where hw / t exceeds 72 epsilon / eta. The limit as the
// 32-bit value every family compares the ratio hw / t with (the rolled
// and single-symmetric I, the plated beams and the I-like members of
// flanged_shear_buckling take a web at the limit as slender, the hollow
// sections only one above it, as 5.1(2) writes it; each as its tests pin
// it).
inline float shearBucklingLimit(double epsilon, double eta) {
  return static_cast<float>(72.0 * epsilon / eta);
}

// EN 1993-1-5 5.4(1): the width of a flange taken in its contribution to
// the shear resistance reaches at most 15 epsilon tf (mm) to each side of
// the web.
inline double flangeContributionReach(double epsilon, double tf) { return 15.0 * epsilon * tf; }

// Slenderness lambda_w of a wall hw deep and t thick (mm) under shear:
// with transverse stiffeners only at the supports hw / (86.4 t epsilon)
// (EN 1993-1-5 5.3(3)), with transverse stiffeners at the spacing a (mm)
// hw / (37.4 t epsilon sqrt(k_tau)) with k_tau = 5.34 + 4 (hw / a)^2 where
// a / hw >= 1 (compared as 32-bit values), else 4 + 5.34 (hw / a)^2.
double shearSlenderness(double hw, double t, double epsilon, bool stiffeners,
                        double a);

// EN 1993-1-5 Table 5.1: chi_w = eta below lambda_w = 0.83 / eta; above,
// 0.83 / lambda_w, and with a rigid end post 1.37 / (0.7 + lambda_w) from
// lambda_w = 1.08.
double shearBucklingFactor(double lambdaW, double eta, bool rigidEndPost);

// The shear resistance in z of a flanged section whose webs have
// transverse stiffeners only at the supports (a non-rigid end post): below
// hw / tw = 72 epsilon / eta (shearBucklingLimit, EN 1993-1-5 5.1(2)) the
// plastic resistance of the shear area stockyArea (mm2, EN 1993-1-1
// 6.2.6(2)); at and above it the webs' contribution of EN 1993-1-5 (5.2),
// chi_w of Table 5.1 for lambda_w of 5.3(3) times webArea (mm2, the webs'
// hw tw) fy / (sqrt 3 gamma M1). Writes Az (the area taken), VzRd and
// VplzRd (Az fy / (sqrt 3 gamma M0)), kN.
void setWebShearResistanceZ(Model& m, double webArea, double stockyArea);

}  // namespace membrix
