// Properties of the rolled section shapes, computed from their dimensions
// (lengths in mm; results in mm, mm2, mm3, mm4, mm6).
#pragma once

namespace tablegen {

struct Props {
  double A = 0, Iy = 0, Iz = 0;        // y: major axis, along the flanges
  double Wely = 0, Welz = 0, Wply = 0, Wplz = 0;
  double It = 0, Iw = 0;
  double perimeter = 0;                // outer surface per length, mm/mm
  double et = 0, es = 0;               // channels: back of web to centroid,
                                       // back of web to shear centre
  // Angles: centroid from the outer faces, principal axes, fibre distances.
  double ey = 0, ez = 0, Iu = 0, Iv = 0, tanAlpha = 0;
  double v1 = 0, v3 = 0, u2 = 0, u3 = 0;
  // Bulb flats: depth of the bulb along the web, from the free edge to
  // where the bulb's flank meets the web face.
  double bulbDepth = 0;
};

// How the torsion constant of an I section is taken.
enum class TorsionRule {
  kEuropean,  // EN 10365 catalogues: 2/3 (b - 0.63 tf) tf^3 + ... (fillets)
  kBritish,   // SCI: 2/3 b T^3 + ... + 2 alpha D^4 - 0.420 T^4 (fillets)
};

// Doubly symmetric I with parallel flanges and root radius r. The warping
// constant is tf b^3 (h - tf)^2 / 24 (flanges only) for kEuropean and
// Iz (h - tf)^2 / 4 for kBritish.
Props iParallel(double h, double b, double tw, double tf, double r,
                TorsionRule rule);

// Doubly symmetric I with tapered flanges: flange thickness tf measured at
// xm from the web's centre line, inner faces sloping by `slope` (rise per
// run), root radius r1, toe radius r2. Iw = Iz (h - tf)^2 / 4.
Props iTapered(double h, double b, double tw, double tf, double r1,
               double r2, double slope, double xm);

// Channel: web back at x = 0, flanges towards +x; flange thickness tf at
// xm from the web back, inner faces sloping by `slope` (0: parallel),
// root radius r1, toe radius r2 (0: square toes).
Props channel(double h, double b, double tw, double tf, double r1, double r2,
              double slope, double xm);

// Hollow section h x b x t with outer and inner corner radii ro, ri:
// EN 10210-2 / EN 10219-2 Annex formulas (exact for this shape) for the
// torsion constant.
Props hollow(double h, double b, double t, double ro, double ri);

// Angle with legs h (along z) and b (along y), thickness t, root radius r1
// and toe radius r2. Iy about the axis parallel to the b leg.
Props angle(double h, double b, double t, double r1, double r2);

// Bulb flat (EN 10067 shape) of height h, web thickness t, bulb width c
// (the bulb's projection beyond the web face) and bulb radius r1. The web
// runs from the attachment edge to the free edge, where the bulb swells to
// one side: the free edge runs straight across web and bulb; the bulb's
// tip is rounded with radius r1, tangent to the free edge and to the
// bulb's outer face t + c from the web's back; the bulb's flank rises from
// the tip towards the web at 30 degrees to the free edge and meets the web
// face in a fillet of the same radius r1. The flank meets the web face
// r1 + (c + r1) tan 30 deg from the free edge (bulbDepth), and
//   A = h t + c (1 + tan 30 deg) r1 + c^2 tan 30 deg / 2 - (1 - pi/4) r1^2.
// ez is the centroid's distance from the attachment edge; Iy the second
// moment about the centroidal axis parallel to that edge.
Props bulbFlat(double h, double t, double c, double r1);

}  // namespace tablegen
