// The plastic stress distribution of a section, EN 1993-1-1 6.2.1(6),
// 6.2.9.1(2) and Table 5.2 (the distribution alpha is measured in): every
// family's Mpl, MN, MV, MN,V and the compressed share of each part come
// from here.
//
// A section is a list of parts, each with its own strength (a factor on
// the design strength): rectangles at any position and, where the family
// has them, the root fillets between two faces. A shear area at
// (1 - rho) fy (6.2.8(3), 6.2.10(3)) is its parts at strength 1 - rho.
// The distribution has a straight neutral axis: the strength in
// compression on one side, in tension on the other. For one direction of
// the axis its force falls as the axis moves towards the compressed side;
// axisCarrying finds the position that carries N, and biaxialAxis turns
// the direction until the moment points as My to Mz; ratio measures
// actions against the plastic surface. Every search takes Newton's steps
// on derivatives in closed form: moving the axis changes the distribution
// only along the axis itself, so that the derivatives come from the chord
// the parts cut from it: the force falls at twice its length (each times
// its strength) as the axis moves, and turning the axis turns the moment
// at twice the chord's second moment about its own centroid. The steps
// are those of the solvers of sections/shared/plastic_solvers.h: the root
// finder, kept inside a bracket, for a search of one unknown (the axis's
// place, its direction, a load factor); the climb to a summit for the
// ratio, the summit over the axes of a gauge of two unknowns (the axis's
// direction and place), with the root finder's searches where it does not
// settle; and one Newton step on two equations that ends the direction
// search from that summit.
//
// Coordinates in mm: y across, z up; a Plate of sections/shared/
// section_parts.h lies with its x along y and its y along z. Forces are
// areas at the design strength (mm2, compression positive), moments mm3
// (times the design strength a resistance): My positive where it
// compresses larger z, Mz where it compresses larger y, both about the
// section's reference point, where N acts.
//
// The families whose resistances EN 1993-1-1 gives in closed form with
// the tabulated Wpl ((6.36) to (6.39): the rolled doubly symmetric I, the
// rectangular hollow sections, the welded box) keep those forms; the tests
// check them against this module.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sections/shared/section_parts.h"

namespace membrix {

struct Model;

// The neutral axis: the fibres (y, z) with ny y + nz z >= p are
// compressed, those below in tension; (ny, nz) is a unit vector, p in mm.
struct PlasticAxis {
  double ny = 0, nz = 1, p = 0;
};

// The stress resultants of a distribution: N (mm2, compression positive)
// and the moments about the reference point (mm3), each times the design
// strength a force or a moment.
struct PlasticResultants {
  double N = 0, My = 0, Mz = 0;
};

// The moment of the distribution that carries N about one axis (mm3, in
// the sense of the case, so positive where the section resists), its axis,
// and usedUp where the parts cannot carry N (M then 0).
struct PlasticBending {
  double M = 0;
  PlasticAxis axis;
  bool usedUp = false;
  // Where the axis lies: its height z (aboutY) or its y (aboutZ), mm.
  // (One of ny and nz is 0, the other +1 or -1.)
  double position() const { return (axis.ny + axis.nz) * axis.p; }
};

// The moments (mm3) of the plastic resistance under N with My and Mz in a
// given ratio; usedUp where the parts cannot carry N.
struct PlasticBiaxial {
  double My = 0, Mz = 0;
  bool usedUp = false;
};

class PlasticSection {
 public:
  PlasticSection() = default;
  // The plates of section_parts.h, each at `strength`.
  explicit PlasticSection(std::span<const Plate> plates, double strength = 1);

  // The rectangle y0..y1 by z0..z1 (mm).
  void addRectangle(double y0, double z0, double y1, double z1, double strength = 1);
  // A plate of section_parts.h: x along y, its height along z. A plate of
  // negative width takes its area away; one without area adds nothing.
  void addPlate(const Plate& p, double strength = 1);
  // The root fillet in the corner (y, z) between two faces at right
  // angles, reaching r along y towards dy (+1 or -1) and along z towards dz:
  // the square r x r less the quarter circle of radius r centred at
  // (y + dy r, z + dz r), its arc in 16 straight pieces.
  void addFillet(double y, double z, double r, double dy, double dz, double strength = 1);

  // The point where N acts and the moments are taken (mm); (0, 0) unless set.
  void setReference(double y, double z) { yRef_ = y, zRef_ = z; }
  // The centroid of the parts' areas (whatever their strength), (y, z) mm.
  std::array<double, 2> centroid() const;
  // Where the force of the parts all yielding acts: the centroid of their
  // areas, each times its strength, (y, z) mm. It is the centroid where
  // every part has the same strength, and lies off it where a shear area
  // carries (1 - rho) fy.
  std::array<double, 2> strengthCentroid() const;

  bool empty() const { return parts_.empty(); }
  // The area of the parts (mm2) and the force they carry when all yield,
  // the sum of strength times area (mm2 at the design strength).
  double area() const;
  double capacity() const;

  // The resultants of the distribution about the axis `a`.
  PlasticResultants resultants(const PlasticAxis& a) const;
  // Whether the distribution that carries N with its axis in the direction
  // (ny, nz) (a unit vector, compressed towards it) leaves the point (y,
  // z) on the compressed side, the axis through the point counting as
  // compressed: the force with the axis through the point is at most N
  // (the force falls as the axis moves towards the compressed side). One
  // sum over the parts, no search. A flat part is a compression part of
  // Table 5.2 where the distribution compresses its mid-plane
  // (compressedShare).
  bool compressesPoint(double ny, double nz, double N, double y, double z) const;

  // The axis of the direction (ny, nz) (compressed towards it) that
  // carries N: Newton's steps on the force, which falls as the axis moves
  // at twice the chord's length, bracketed by the parts' reach; the force
  // within 1e-13 of the capacity of N. Beyond the capacity every part
  // takes the side of N.
  PlasticAxis axisCarrying(double ny, double nz, double N) const;

  // Bending about the horizontal axis (y): the axis parallel to y, the top
  // (larger z) compressed or the bottom. M = My for the top compressed,
  // -My for the bottom.
  PlasticBending aboutY(double N, bool topCompressed) const;
  // Bending about the vertical axis (z): the axis parallel to z, larger y
  // compressed or smaller. M = Mz or -Mz.
  PlasticBending aboutZ(double N, bool positiveYCompressed) const;
  // The plastic modulus about the horizontal axis at the height z (mm3):
  // the first moment of every part about z, each fibre taken positive.
  double modulusAboutHeight(double z) const;

  // The axis of the distribution that carries N with its moment pointing
  // as (My, Mz) (only their ratio counts, not both 0): the direction of the
  // axis, within a quarter turn of that of the moment, turned by Newton's
  // steps until its moment points within 1e-12 rad of (My, Mz). The moment
  // turns with the axis, never back.
  PlasticAxis biaxialAxis(double N, double My, double Mz) const;
  // The plastic resistance under N with moments in the ratio of My to Mz
  // (6.2.9.1(2)): the distribution found as biaxialAxis finds it and one
  // on the other side of the ratio (the nearest the search tried, or one
  // a hair beyond); the moments lie on the chord between the two: never
  // outside the plastic surface, which is convex. The chord errs by the
  // product of the two distributions' turns from the ratio, the one found
  // within 1e-12: far below 1e-11 of the surface's moment.
  PlasticBiaxial biaxial(double N, double My, double Mz) const;

  // The largest compression (mm2 at the design strength) the distribution
  // carries at the reference point with no moment about it. The capacity
  // where the reference is the strength centroid (every part of one
  // strength, the reference at the centroid); less where a part of lower
  // strength (a shear area at (1 - rho) fy, EN 1993-1-1 6.2.8(3),
  // 6.2.10(3)) moves the strength centroid off the reference, the member
  // axis where the analysis puts N: beyond it the axial force on that axis
  // needs a moment of one sense beside it. By symmetry of the plastic
  // surface the largest tension is the same.
  double forceWithoutMoment() const;

  // The ratio of the actions N (mm2 at the design strength, compression
  // positive), My and Mz (mm3, about the reference point) to the plastic
  // resistance (EN 1993-1-1 6.2.1(6), 6.2.9.1(2)): 1 on the plastic
  // surface, below 1 inside it, above 1 outside; infinite where N reaches
  // the capacity. It is the factor by which the actions must be divided
  // to reach the surface, measured from the point (Nc, 0, 0): the actions
  // grow from it along the straight line through them.
  // - Where the section carries N at the reference with room to spare, Nc
  //   = N: the moments grow at the axial force itself, the ratio of the
  //   moment to the resistance at that force in its direction, MN,Rd of
  //   6.2.9.1 (|M| / MN,Rd).
  // - Where a shear area at (1 - rho) fy leaves the reference off the
  //   strength centroid, the resistance at the force N in a moment's
  //   direction falls to 0 as N nears N0 (forceWithoutMoment), and beyond
  //   N0 the surface at N no longer holds the moment 0: the actions on the
  //   member axis need a moment of one sense. A ratio of M / MN,Rd would
  //   then pass moments too small to carry N, and jump where N passes N0.
  //   So the point grown from stops at Nc = N0 - (Npl - N0) (Npl the
  //   capacity; at least 0), a margin below N0 as wide as the shift's own
  //   reach on the axial force: past it the part of N above Nc grows with
  //   the moments. The ratio is then continuous in N and the moments, 1
  //   exactly on the surface, and without a shift (N0 = Npl) it is M /
  //   MN,Rd at every N.
  // Found as the largest, over the axes, of the ratio of the actions to
  // the plane that bears on the surface at each axis's distribution (the
  // surface being convex, that is the factor itself): within the rounding
  // of its sums.
  double ratio(double N, double My, double Mz) const;

 private:
  struct Point {
    double y, z;
  };
  // A part as a polygon, counter-clockwise, with its whole area and first
  // moments (about y = 0 and z = 0) and its strength; the box around its
  // corners (y from, to, z from, to) and a circle (yc, zc) of the radius
  // `reach` that holds every corner, by a margin beyond the rounding of
  // their distances from an axis.
  static constexpr int kCorners = 20;
  struct Part {
    std::array<Point, kCorners> p{};
    int n = 0;
    double area = 0, Sy = 0, Sz = 0;
    double strength = 1;
    std::array<double, 4> box{};
    double yc = 0, zc = 0, reach = 0;
  };
  // A part added at the end, to be filled; then its sums, and its box
  // (y0 <= y1, z0 <= z1) and the section's.
  Part& newPart();
  void finish(Part& part);
  void place(Part& part, double y0, double y1, double z0, double z1);
  // The distribution about the axis `a`: its resultants about `ref`, and
  // the chord the parts cut from the axis, from which the derivatives of
  // the resultants follow.
  struct Cut;
  Cut cut(const PlasticAxis& a, Point ref) const;
  // Bounds of ny y + nz z over every corner (mm), from the box around
  // them.
  std::array<double, 2> reach(double ny, double nz) const;
  // The section's size, the diagonal of the box around every corner, at
  // least 1 mm: the length a move of the axis is measured in.
  double extent() const;
  // The place within [lo, hi] (reach) of the axis of the direction (ny,
  // nz) that carries N in a section as wide everywhere as its mean width:
  // a first guess.
  double evenAxis(double lo, double hi, double N) const;
  // The distribution of the direction (ny, nz) that carries N (below the
  // capacity), its axis sought from `guess` within [lo, hi] (else
  // evenAxis).
  Cut carrying(double ny, double nz, double N, double guess, double lo, double hi,
               Point ref) const;
  // The elastic distribution, which aims the searches of the plastic one.
  struct Elastic;
  Elastic elasticDistribution() const;
  // The direction search of biaxialAxis, started at `start` where given:
  // the distribution found and, with `bothSides`, one on either side of
  // the ratio for the chord. Its steps are those of DirectionSearch.
  struct Direction;
  class DirectionSearch;
  Direction searchDirection(double N, double My, double Mz, Point ref, const PlasticAxis* start,
                            bool bothSides) const;
  // The surface at the force N in the direction of (My, Mz) about `ref`.
  struct Surface;
  Surface surfaceAt(double N, double My, double Mz, Point ref, const PlasticAxis* start) const;
  // The load factor t that takes (Nc, 0, 0) + t (N - Nc, My, Mz) to the
  // surface (ratio): a search along the line, each point's direction
  // searched (the axis found last given in `exit` where asked).
  double reachAlong(double Nc, double N, double My, double Mz, PlasticAxis* exit) const;
  // The ratio of the actions (N + dN, My, Mz) to the surface seen from (N,
  // 0, 0) (inside it), and the axis of the point where the line through
  // them leaves it: the summit of a gauge over the axes, climbed on the
  // axis's direction and position at once (plastic::climbToSummit) from
  // `start` (or, with `sides`, a better axis parallel to a side); not
  // settled where the climb does not settle. startAngle, where given, is
  // the angle whose sine and cosine the start's normal is.
  struct Gauge;
  Gauge climbGauge(double N, double dN, double My, double Mz, Point ref, const PlasticAxis& start,
                   bool sides, std::optional<double> startAngle = std::nullopt) const;
  // N0 of forceWithoutMoment and the axis of its distribution.
  struct Limit {
    double N0 = 0;
    PlasticAxis axis;
  };
  Limit limit() const;
  // The parts in the key of the answers a routine keeps (base/
  // kept_answers.h): the answers of a section are those of its parts.
  class PartsKey;

  std::vector<Part> parts_;
  double yRef_ = 0, zRef_ = 0;
  // The sum of strength times area; the box around every corner.
  double capacity_ = 0;
  double yMin_ = 0, yMax_ = 0, zMin_ = 0, zMax_ = 0;
  // The area (a part of negative strength taking its own away) and its
  // first moments int y, int z; those of the strengths (int y, int z
  // each times the part's strength).
  struct Sums {
    double A = 0, Sy = 0, Sz = 0, Fy = 0, Fz = 0;
  } sums_;
  // The identity of the parts as built: a number no other list of parts
  // had, taken anew as each part comes; a copy of the section keeps it.
  std::uint64_t serial_ = 0;
  // Whether the reference lies off the strength centroid by more than
  // rounding.
  bool shifted() const;
};

// An I whose web lies on the z axis, measured from the point where N acts
// (mm): each flange its width b, thickness tf and mid-plane z; the web tw
// thick between zFrom and zTo (the flanges' inner faces).
struct IPlates {
  double b1, tf1, z1;
  double b2, tf2, z2;
  double tw, webFrom, webTo;
};
// Its three plates as rectangles, the flanges at flangeStrength, the web
// at webStrength.
PlasticSection plasticSectionOfI(const IPlates& s, double flangeStrength = 1,
                                 double webStrength = 1);

// The share of a flat part of a plate (its mid-line from (y0, z0) to (y1,
// z1), mm) on the compressed side of the axis, 0 to 1 (Table 5.2's alpha),
// measured along its mid-line: a plate is compressed where its mid-plane
// is. Where the plastic neutral axis runs within a plate's thickness, the
// plate's membrane force is that of the side that holds its mid-plane: a
// flange whose mid-plane is in tension pulls, whatever few fibres of its
// thickness lie beyond the axis (within t / 2 of it, at small strains
// while the rest of the section yields), and cannot buckle: no
// compression part (EN 1993-1-1 5.5.2(3), Table 5.2, whose parts are
// measured at their mid-planes). The axis through the mid-line counts as
// compressed.
double compressedShare(const PlasticAxis& axis, double y0, double z0, double y1, double z1);

// The strength (MPa) at which the plastic distributions of the classes
// carry NEd: fy / gamma M0, that of the resistances they stand for (MN,Rd
// of 6.2.9.1) and of the whole web in compression of EN 1993-1-5 7.1(5),
// so that a web's alpha of Table 5.2 grows to 1 exactly where the axial
// force wholly compresses it, with no step between the two at gamma M0 >
// 1. (The channels' distributions took it already; the I, the single-
// symmetric I and the hollow sections took fy beside a threshold at fy /
// gamma M0.)
double classStrength(const Model& m);

// alpha of Table 5.2 in closed form for the flat part of the web (or of
// the two webs) of a section symmetric about the axis of bending: the
// flanges yield whole, one in tension and one in compression, and the web
// carries the axial force `force` (N, compression positive) in a band
// about its mid-depth, so that its compressed share is 0.5 (1 + r) under
// compression and 0.5 (1 - r) under tension, r = |force| / (webArea fy)
// taken at most 1 (webArea the flat depth times the thickness, times the
// number of webs, mm2; fy MPa, the strength of the distribution,
// classStrength). The plastic distribution of this module
// gives the same share while its axis lies within the flat part, where
// the section is the webs alone; beyond, the share is 1 or 0 in both. The
// rolled I and channel (webArea d tw) and the hollow sections and boxes (2
// d tw about y, 2 c tf about z) take it; the tests hold it against the
// module.
inline double symmetricWebShare(double force, double webArea, double fy) {
  return 0.5 * (1.0 + std::max(-1.0, std::min(1.0, force / (webArea * fy))));
}

// Whether the axial force alone compresses the whole of a web: NEd (kN,
// compression positive) at least the force its area webArea (mm2: the
// depth times the thickness, times the number of webs) carries at fy /
// gamma M0. The web carrying N alone then has no fibre in tension. With
// one moment about the axis of a section symmetric about it the plastic
// distribution's own share (symmetricWebShare at classStrength) reaches 1
// exactly there; the classes take it where the moments turn the axis (a
// channel's web under Mz; a hollow section's walls under N + My + Mz,
// alpha = 1 whatever share the turned axis would leave them), and EN
// 1993-1-5 7.1(5) where the moment alone already compresses the whole web
// of unequal flanges (axialForceCompressesWebOf, sections/shared/
// web_shear_bending.h).
bool axialForceCompressesWholeWeb(const Model& m, double NEd, double webArea);

// The height of the plastic neutral axis of pure bending about the
// horizontal axis on the grid the program shows it on: the trial heights
// e = 2.1, 2.2, 2.3 ... mm (each step e + 0.1 rounded to single precision,
// so that the steps accumulate in single precision), the first at which
// the area below reaches half the area. It lies at most 0.1 mm (plus the
// drift of the steps) above the exact axis, and never below 2.1 mm. Every
// plate must have positive width and height, otherwise (or when nothing
// is found up to the top of the highest plate) it throws CalcFailure.
float plasticAxisOnGrid(std::span<const Plate> plates);

// The exact height of the plastic neutral axis of pure bending about the
// horizontal axis and the plastic modulus about it (mm, mm3). Plates
// without height, a net negative width at some height or a section
// without area throw CalcFailure.
struct PlasticNeutralAxis {
  double height, modulus;
};
PlasticNeutralAxis plasticNeutralAxis(std::span<const Plate> plates);

}  // namespace membrix
