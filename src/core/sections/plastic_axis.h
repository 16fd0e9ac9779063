// The plastic neutral axis of a section of flat plates under an axial force
// with bending about both axes: where the plastic stress distribution of
// EN 1993-1-1 Table 5.2 puts each part in compression (alpha of a part
// under axial force with bending, 5.5.2(6)).
//
// Coordinates in mm from the centroid of the section: z positive on the
// side that My compresses, y positive on the side that Mz compresses. A
// plate is its mid-line and its thickness; the whole section yields at one
// fy, in compression on one side of a straight axis and in tension on the
// other.
#pragma once

#include <span>

namespace membrix {

// A plate from (y0, z0) to (y1, z1) on its mid-line, t thick (mm).
struct PlateLine {
  double y0, z0, y1, z1, t;
};

// The axis: the fibres (y, z) with ny y + nz z >= p are compressed, those
// below in tension; (ny, nz) is a unit vector, p in mm.
struct PlasticAxis {
  double ny = 0, nz = 1, p = 0;
};

// The axis of the plastic distribution that carries the axial force N,
// given as the area it yields (N / fy, mm2, compression positive), with
// moments in the ratio of My to Mz (each compressing the positive side of
// its axis, not both 0; only their ratio counts). Where the plates cannot
// carry N the axis leaves them all on the side of N. The moments are taken
// about the centroid, where the axial force alone puts none: the direction
// of the moment then turns with that of the axis, never back, and the
// axis is found by halving the range of its direction, and for each
// direction that of its position, `halvings` times.
PlasticAxis biaxialPlasticAxis(std::span<const PlateLine> plates, double yieldedArea,
                               double My, double Mz, int halvings = 60);

// The share of a flat part of a plate (its mid-line and thickness) on the
// compressed side of the axis, 0 to 1: the length over which any fibre of
// its thickness is compressed. A part that the axis runs within, the
// plastic neutral axis lying in its thickness, counts as compressed.
double shareOnCompressedSide(const PlasticAxis& axis, const PlateLine& part);


// A plate taken as the solid rectangle it is: its mid-line from (y0, z0)
// to (y1, z1), t thick (mm), yielding at `strength` times the design
// strength (1 - rho where a shear reduces it, EN 1993-1-1 6.2.8(3)). An
// axis that runs within it cuts the rectangle, so that the force and the
// moments of the distribution are exact for any direction of the axis.
struct SolidPlate {
  double y0, z0, y1, z1, t, strength;
};

// The plastic resistance of the solid plates under the axial force N with
// moments in the ratio of My to Mz (EN 1993-1-1 6.2.9.1(2)): the moments
// (mm3, times the design strength a resistance) of the plastic stress
// distribution that carries N (as the area it yields, compression
// positive) and whose moment points as (My, Mz), taken about (0, 0),
// where N acts. My and Mz carry their signs (each compressing the
// positive side of its axis, not both 0). The distribution is found as
// biaxialPlasticAxis finds it, its direction within a half turn about
// that of the moment; the moments come from the two distributions that
// bracket the ratio at the end, on the chord between them: never outside
// the plastic surface, which is convex. usedUp where the plates cannot
// carry N.
struct BiaxialResistance {
  double My = 0, Mz = 0;
  bool usedUp = false;
};
BiaxialResistance biaxialPlasticResistance(std::span<const SolidPlate> plates,
                                           double yieldedArea, double My, double Mz);

// An I whose web lies on the z axis, measured from the centroid (mm) along
// z towards the flange that My compresses: each flange its width b,
// thickness tf and mid-plane z; the web tw thick between webFrom and webTo
// (the flanges' inner faces), its flat part (Table 5.2's c = d) between
// dFrom and dTo.
struct IWebSection {
  double bCompressed, tfCompressed, zCompressed;
  double bOther, tfOther, zOther;
  double tw, webFrom, webTo;
  double dFrom, dTo;
};

// The axis of the plastic distribution of N (yielded area, compression
// positive) with My and Mz in their ratio (magnitudes, not both 0) in the
// I, the web taken as strips side by side across its thickness, so that
// the axis can run through the web as it does under a small My beside Mz.
// z towards the flange that My compresses, y towards the tips that Mz
// compresses.
PlasticAxis plasticAxisOfI(const IWebSection& s, double yieldedArea, double My, double Mz);

// The compressed share, 0 to 1, of the web's flat part in the plastic
// distribution of N (yielded area, compression positive) with My and Mz
// in their ratio (magnitudes, not both 0), on the axis of plasticAxisOfI;
// the share is that of the web's mid-plane: compressed over the whole depth where the axis keeps to the
// tension side of the mid-plane (N > 0 with Mz governing), in tension
// where it keeps to the other (N < 0), split as under N + My where it
// crosses the mid-plane within d.
double webShareUnderNMyMz(const IWebSection& s, double yieldedArea, double My, double Mz);

}  // namespace membrix
