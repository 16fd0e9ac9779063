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

// The compressed share, 0 to 1, of the web's flat part in the plastic
// distribution of N (yielded area, compression positive) with My and Mz
// in their ratio (magnitudes, not both 0). The web is taken as strips side
// by side across its thickness, so that the axis can run through the web
// as it does under a small My beside Mz, and the share is that of its
// mid-plane: compressed over the whole depth where the axis keeps to the
// tension side of the mid-plane (N > 0 with Mz governing), in tension
// where it keeps to the other (N < 0), split as under N + My where it
// crosses the mid-plane within d.
double webShareUnderNMyMz(const IWebSection& s, double yieldedArea, double My, double Mz);

}  // namespace membrix
