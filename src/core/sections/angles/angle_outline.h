// The outline of a rolled angle as EN 10056-1 draws it and the section
// tables compute it: two legs of thickness t meeting at the heel, the root
// fillet r1 between their inner faces and the toe radius r2 at the inner
// corner of each leg's end face (the outer corners stay square). The
// integrals of its parts, exact (the circular parts in closed form), and
// its points where a linear stress peaks. Lengths mm, areas mm2, second
// moments mm4.
//
// Coordinates: from the heel, y along the b-leg and z along the h-leg (as
// angle_design.h). Along a leg, p runs from the heel's outer face to the
// tip (s the leg's length) and q across it from its outer face (0) to its
// inner face (t).
//
// The table rows carry r1 but not r2: EN 10056-1 gives every size r2 =
// r1 / 2 and never less than 2 mm (the size lists of both tables hold it
// row by row), so the outline takes r2 from r1; the table's A, e, Iy, Iz,
// Iu and Iv are those of this outline (tests/core/sections/angles).
#pragma once

#include <array>

namespace membrix {

struct Model;

struct AngleOutline {
  double h = 0, b = 0, t = 0, r1 = 0, r2 = 0;
  // The leg's length s (kLegH: h, kLegB: b).
  double length(int leg) const;
  // q of the inner face at p: t up to the toe radius, on the toe's arc
  // beyond s - r2.
  double innerFace(int leg, double p) const;
};

// EN 10056-1: r2 = r1 / 2, at least 2 mm (0 without a root radius), never
// more than t.
double angleToeRadius(double r1, double t);
AngleOutline angleOutline(const Model& m);

struct HeelPoint {
  double y, z;
};
// (p, q) of the leg in coordinates from the heel.
HeelPoint legPoint(int leg, double p, double q);

// Integrals over a region about the heel: A, int y, int z, int y^2,
// int z^2, int y z.
struct AreaIntegrals {
  double A = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
  AreaIntegrals& operator+=(const AreaIntegrals& o);
  AreaIntegrals& operator-=(const AreaIntegrals& o);
};

// The whole outline.
AreaIntegrals outlineIntegrals(const AngleOutline& o);
// The material of the leg between p = from and p = to (t <= from < to <=
// s): the leg's rectangle less what its toe radius leaves out. The root
// fillet belongs to the heel: a strip never reaches into it on any table
// row (its edges lie beyond t + r1).
AreaIntegrals legBandIntegrals(const AngleOutline& o, int leg, double from, double to);

// The properties of a region about its centroid (the section tables'
// names): A, ey, ez, Iy = int (z - ez)^2, Iz = int (y - ey)^2, Iyz = int
// (y - ey)(z - ez), the principal Iu >= Iv and tan alpha of u from y
// towards z.
struct AngleProperties {
  double A, ey, ez, Iy, Iz, Iyz, Iu, Iv, tanAlpha;
};
AngleProperties angleProperties(const AreaIntegrals& s);

// The toe's arc between p = from and p = to (s - r2 <= from < to <= s):
// the points where a linear field of gradient (gy, gz) over the heel
// coordinates is largest and smallest, where they lie inside the arc (at
// its ends the ends themselves are the fibres, which the caller has).
struct ArcExtremes {
  int count = 0;
  std::array<HeelPoint, 2> at{};
};
ArcExtremes toeArcExtremes(const AngleOutline& o, int leg, double from, double to, double gy,
                           double gz);
// The same between the arc's angles (radians from 0 at the inner face to
// pi/2 at the end face), and the angle of the arc's point at p.
ArcExtremes toeArcExtremesBetween(const AngleOutline& o, int leg, double thetaFrom,
                                  double thetaTo, double gy, double gz);
double toeArcAngle(const AngleOutline& o, int leg, double p);

}  // namespace membrix
