// Moment resistances of channels (UPE, UNP, PFC/CH) reduced for axial
// force, EN 1993-1-1 6.2.9.1(2): from the plastic stress distribution of
// the channel itself, in equilibrium with the axial force at the centroid
// and with the one moment alone (6.2.1(6)). The approximations (6.33) to
// (6.38) of 6.2.9.1(4) and (5) serve I and H sections, whose web lies on
// the z axis and whose flanges are symmetric about it; a channel's web
// lies at its back. With high shear (6.2.10(3)) the shear area takes
// (1 - rho) fy: the web (hw tw) for Vz, the flanges (2 b tf) for Vy, as
// MV,y,Rd and MV,z,Rd take them.
//
// The section is the web, the two flanges and the two root fillets, each
// an outline (the fillet's quarter circle in straight pieces). A tapered
// flange becomes a parallel one of the thickness that keeps the area A. A
// plastic distribution has a straight neutral axis with fy / gamma M0 of
// compression on one side and of tension on the other:
// - about z the axis is parallel to the web; the channel is symmetric
//   about y, so the distribution carries no My. An axial force moves the
//   axis at once, and the reduction differs with the sense of Mz;
// - about y an axis parallel to the flanges would leave the axial force in
//   a band of the web, at the back, some 24 mm from the centroid of a UPE
//   300: the distribution would carry a moment about z that the section
//   does not have. The axis is turned until that moment vanishes; its
//   moment about y is MN,y,Rd.
// The moment of the distribution about the gross centroid is scaled by
// Mpl,Rd of the section over that of the outlines at N = 0, so that the
// resistance without axial force is the section's own. The result is never
// above MV,Rd (the bending check of the same point) nor below 0. An axial
// force that the section's plastic resistance (with the shear area at
// (1 - rho) fy) does not exceed leaves a distribution; one that reaches it
// leaves none, and MN,Rd is 0 exactly, not the moment of the outermost
// axis that the search stops at (about 1e-13 kNm, which a row divided by):
// the checks then take the linear sum of 6.2.1(7). Forces kN, moments kNm,
// lengths mm, stresses MPa.
//
// MV,z,Rd (calcMVzRdI) takes the channel about z as the plates of
// channelSectionAboutZ: the flanges stand out from the back, so that at
// (1 - rho) fy they cost the plastic modulus far more than the share
// 2 tf b^2 / 4 of flanges centred on a web.
//
// Where this departs from the earlier routine: channels no longer take
// (6.33) to (6.38) of the I sections, which left MN,z,Rd = Mpl,z,Rd up to n
// = a and MN,y,Rd unreduced below a quarter of Npl,Rd.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/i_design.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

constexpr double kPi = 3.14159265358979;

// y from the back of the web towards the tips, z from the underside (mm).
struct Point {
  double y, z;
};

// Area and first moments of an outline about y = 0 and z = 0.
struct Integrals {
  double area = 0, Sy = 0, Sz = 0;
};

Integrals integrals(std::span<const Point> p) {
  Integrals s;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % n];
    const double cross = a.y * b.z - b.y * a.z;
    s.area += cross / 2;
    s.Sy += (a.y + b.y) * cross / 6;
    s.Sz += (a.z + b.z) * cross / 6;
  }
  return s;
}

// An outline of at most kCorners corners: the fillet has 18, and a straight
// axis cuts it at most 4 times.
constexpr std::size_t kCorners = 24;
struct Outline {
  std::array<Point, kCorners> p{};
  std::size_t n = 0;
  void add(Point q) {
    if (n < p.size()) p[n++] = q;
  }
};

Integrals integrals(const Outline& o) {
  return integrals(std::span<const Point>(o.p.data(), o.n));
}

// The part of an outline where y ny + z nz >= c.
Outline beyond(const Outline& o, double ny, double nz, double c) {
  Outline out;
  for (std::size_t i = 0; i < o.n; ++i) {
    const Point& a = o.p[i];
    const Point& b = o.p[(i + 1) % o.n];
    const double sa = a.y * ny + a.z * nz - c, sb = b.y * ny + b.z * nz - c;
    if (sa >= 0) out.add(a);
    if ((sa >= 0) != (sb >= 0)) {
      const double t = sa / (sa - sb);
      out.add({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
  }
  return out;
}

// The root of f, rising from f(lo) < 0 to f(hi) > 0, by the false position
// with the Illinois halving, to |f| <= tol.
template <typename F>
double rootBetween(F f, double lo, double hi, double tol) {
  double flo = f(lo), fhi = f(hi);
  if (!(flo < 0)) return lo;
  if (!(fhi > 0)) return hi;
  int side = 0;
  double x = lo;
  for (int i = 0; i < 200; ++i) {
    x = (lo * fhi - hi * flo) / (fhi - flo);
    const double fx = f(x);
    if (std::fabs(fx) <= tol) break;
    if (fx < 0) {
      lo = x, flo = fx;
      if (side < 0) fhi /= 2;
      side = -1;
    } else {
      hi = x, fhi = fx;
      if (side > 0) flo /= 2;
      side = 1;
    }
  }
  return x;
}

// An outline with its design strength.
struct Part {
  Outline outline;
  Integrals whole;
  double f;
};

// The channel's plates, the web at (1 - rhoWeb) f and the flanges at (1 -
// rhoFlanges) f, and the gross centroid (N acts there).
struct Section {
  std::vector<Part> parts;
  double yc, zc;
};

Outline rectangle(double y0, double y1, double z0, double z1) {
  Outline o;
  for (Point q : {Point{y0, z0}, Point{y1, z0}, Point{y1, z1}, Point{y0, z1}}) o.add(q);
  return o;
}

// The root fillet in the corner (tw, zFace) between the web and a flange
// face at zFace, towards the web's middle (up = +1 from the bottom flange,
// -1 from the top one).
Outline fillet(double tw, double r, double zFace, double up) {
  constexpr int kPieces = 16;
  Outline o;
  o.add({tw, zFace});
  for (int i = 0; i <= kPieces; ++i) {
    const double a = 0.5 * kPi * i / kPieces;  // from the flange face to the web
    o.add({tw + r - r * std::sin(a), zFace + up * (r - r * std::cos(a))});
  }
  if (integrals(o).area < 0) std::reverse(o.p.begin(), o.p.begin() + o.n);
  return o;
}

// The channel's plates: the equivalent parallel flange thickness and the
// design strength fy / gamma M0.
struct Plates {
  double h, b, tw, tf, r, f;
};
Plates plates(const Model& m) {
  const double h = m.h, b = m.b, tw = m.tw, r = m.r;
  const double fillets = 2.0 * (1.0 - kPi / 4.0) * r * r;
  double tf = (m.A - h * tw - fillets) / (2.0 * (b - tw));
  if (!(tf > 0)) tf = m.tf;  // an area the plates cannot hold
  return {h, b, tw, tf, r, m.fy / m.gammaM0};
}

Section channelSection(const Plates& p, double rhoWeb, double rhoFlanges) {
  const double fw = (1.0 - rhoWeb) * p.f, ff = (1.0 - rhoFlanges) * p.f;
  const double top = p.h - p.tf;
  Section s;
  auto add = [&](const Outline& outline, double f) {
    s.parts.push_back({outline, integrals(outline), f});
  };
  add(rectangle(0, p.tw, p.tf, top), fw);
  add(rectangle(0, p.b, 0, p.tf), ff);
  add(rectangle(0, p.b, top, p.h), ff);
  if (p.r > 0) {
    add(fillet(p.tw, p.r, p.tf, 1), p.f);
    add(fillet(p.tw, p.r, top, -1), p.f);
  }
  double A = 0, Sy = 0, Sz = 0;
  for (const Part& x : s.parts) A += x.whole.area, Sy += x.whole.Sy, Sz += x.whole.Sz;
  s.yc = Sy / A;
  s.zc = Sz / A;
  return s;
}

// The stress resultants of the plastic distribution whose neutral axis is
// y ny + z nz = c, compressed on the side of larger values: the axial force
// (N, compression positive) and the moments about the gross centroid (N
// mm), positive where compression lies at larger z (My) and at larger y
// (Mz).
struct Resultants {
  double N, My, Mz;
};
Resultants resultants(const Section& s, double ny, double nz, double c) {
  Resultants r{0, 0, 0};
  for (const Part& x : s.parts) {
    // Compression on the part beyond the axis, tension on the rest: twice
    // the compressed part less the whole.
    const Integrals in = integrals(beyond(x.outline, ny, nz, c));
    const Integrals& w = x.whole;
    r.N += x.f * (2 * in.area - w.area);
    r.My += x.f * (2 * (in.Sz - s.zc * in.area) - (w.Sz - s.zc * w.area));
    r.Mz += x.f * (2 * (in.Sy - s.yc * in.area) - (w.Sy - s.yc * w.area));
  }
  return r;
}

// The neutral axis of the direction (ny, nz) that carries N (N, compression
// positive): c where N is within the section's plastic resistance, the
// nearer end where it is not.
double axisFor(const Section& s, double ny, double nz, double N) {
  double lo = 1e300, hi = -1e300, F = 0;
  for (const Part& x : s.parts) {
    F += x.f * x.whole.area;
    for (std::size_t i = 0; i < x.outline.n; ++i) {
      const Point& p = x.outline.p[i];
      lo = std::min(lo, p.y * ny + p.z * nz);
      hi = std::max(hi, p.y * ny + p.z * nz);
    }
  }
  // N falls as c rises: all compressed at lo, all in tension at hi.
  return rootBetween([&](double c) { return N - resultants(s, ny, nz, c).N; }, lo, hi,
                     1e-10 * F);
}

// The plastic axial resistance of the section (N): every part yielded.
double squashLoad(const Section& s) {
  double F = 0;
  for (const Part& x : s.parts) F += x.f * x.whole.area;
  return F;
}

// The plastic distribution about z under N (N): the axis parallel to the
// web, the tips or the back compressed.
Resultants aboutZ(const Section& s, double N, bool tipsCompressed) {
  const double ny = tipsCompressed ? 1.0 : -1.0;
  return resultants(s, ny, 0, axisFor(s, ny, 0, N));
}

// The plastic distribution about y under N (N) with the top compressed and
// no moment about z: the axis turned by theta from the flanges, the
// direction of compression (sin theta, cos theta). Turning it towards the
// tips moves compression to the tips, so Mz rises with theta.
Resultants aboutY(const Section& s, double N) {
  auto at = [&](double theta) {
    const double ny = std::sin(theta), nz = std::cos(theta);
    return resultants(s, ny, nz, axisFor(s, ny, nz, N));
  };
  const double F = squashLoad(s);
  const double h = s.zc * 2;
  const double theta =
      rootBetween([&](double t) { return at(t).Mz; }, -0.5 * kPi, 0.5 * kPi, 1e-10 * F * h);
  return at(theta);
}

// The plastic distribution under N (N) with moments about y and z in the
// ratio of My to Mz (each positive where it compresses larger z or y; only
// their ratio counts, not both 0): the direction of the axis, the normal
// (sin phi, cos phi) from z towards y, is halved until the moment of the
// distribution that carries N points as (My, Mz). The moment turns with
// the axis, never back, within a quarter turn of it.
struct Axis {
  double ny, nz, c;
};
Axis biaxialAxis(const Section& s, double N, double My, double Mz) {
  const double target = std::atan2(Mz, My);
  double lo = target - 0.5 * kPi, hi = target + 0.5 * kPi;
  auto axisAt = [&](double phi) {
    const double ny = std::sin(phi), nz = std::cos(phi);
    return Axis{ny, nz, axisFor(s, ny, nz, N)};
  };
  // 32 halvings place the axis within 1e-9 of a turn: far finer than a
  // share compared with class limits needs.
  for (int i = 0; i < 32; ++i) {
    const double phi = (lo + hi) / 2;
    const Axis a = axisAt(phi);
    const Resultants r = resultants(s, a.ny, a.nz, a.c);
    // The turn from the target to the moment of this axis.
    if (std::atan2(My * r.Mz - Mz * r.My, My * r.My + Mz * r.Mz) < 0) lo = phi;
    else hi = phi;
  }
  return axisAt((lo + hi) / 2);
}

}  // namespace

double channelWebShareUnderNMyMz(const Model& m, double N, double My, double Mz) {
  const Section s = channelSection(plates(m), 0, 0);
  const double force = 1000.0 * N;
  // My compresses the top (the channel is symmetric about y, its sign does
  // not matter); Mz > 0 the back, at y = 0: here Mz is positive towards
  // the tips.
  const double my = std::fabs(My), mz = Mz < 0 ? std::fabs(Mz) : -std::fabs(Mz);
  // The distribution of N + My alone that the classes take (the web
  // carrying N in a band about mid-depth, the axis parallel to the
  // flanges) carries a moment about z, the band lying at the back: My
  // brings that moment with it, so that without Mz the share is the
  // band's, and Mz turns the axis from there.
  const Resultants band = resultants(s, 0, 1, axisFor(s, 0, 1, force));
  const double withMy = band.My > 0 ? my * band.Mz / band.My : 0.0;
  const Axis a = biaxialAxis(s, force, my, mz + withMy);
  // The web's mid-plane, y = tw / 2, over its flat part d about mid-depth:
  // compressed where a.ny y + a.nz z >= a.c.
  const double y = 0.5 * m.tw, z0 = s.zc - 0.5 * m.d, z1 = s.zc + 0.5 * m.d;
  const double s0 = a.ny * y + a.nz * z0 - a.c, s1 = a.ny * y + a.nz * z1 - a.c;
  if (s0 >= 0 && s1 >= 0) return 1;
  if (s0 < 0 && s1 < 0) return 0;
  const double more = std::max(s0, s1), less = std::min(s0, s1);
  return more / (more - less);
}

double channelPlasticAxisZ(const Model& m, double N, bool tipsCompressed) {
  const Section s = channelSection(plates(m), 0, 0);
  const double c = axisFor(s, tipsCompressed ? 1.0 : -1.0, 0, 1000.0 * N);
  return tipsCompressed ? c : -c;
}

WebSection channelSectionAboutZ(const Model& m) {
  const Plates p = plates(m);
  return flangesAboutZ(p.h - 2.0 * p.tf, p.tw, p.b, p.tf, p.b, p.tf, true);
}

void calcMNyRdChannel(Model& m) {
  const double rho = shearReduction(m.VzEd, m.VzRd);
  const Plates p = plates(m);
  const Section reduced = channelSection(p, rho, 0);
  const double N = 1000.0 * m.NEd;
  if (!(std::fabs(N) < squashLoad(reduced))) {  // the axial force uses up the section
    m.MNyRd = 0;
    return;
  }
  // Without axial force the axis at mid-depth leaves no moment about z.
  const Section full = channelSection(p, 0, 0);
  const double Mpl = resultants(full, 0, 1, axisFor(full, 0, 1, 0)).My;
  const double MN = aboutY(reduced, N).My;
  const double scaled = Mpl > 0 ? m.MplyRd * std::max(0.0, MN) / Mpl : 0.0;
  m.MNyRd = std::max(0.0, std::min(m.MVyRd, scaled));
}

void calcMNzRdChannel(Model& m) {
  const double rho = shearReduction(m.VyEd, m.VyRd);
  const Plates p = plates(m);
  const Section reduced = channelSection(p, 0, rho);
  const double N = 1000.0 * m.NEd;
  if (!(std::fabs(N) < squashLoad(reduced))) {  // the axial force uses up the section
    m.MNzRd = 0;
    return;
  }
  const bool tips = m.MzEd < 0;
  const double Mpl = std::fabs(aboutZ(channelSection(p, 0, 0), 0, tips).Mz);
  const Resultants r = aboutZ(reduced, N, tips);
  // The moment in the sense of the bending: positive towards the tips.
  const double MN = tips ? r.Mz : -r.Mz;
  const double scaled = Mpl > 0 ? double(m.MplzRd) * std::max(0.0, MN) / Mpl : 0.0;
  m.MNzRd = static_cast<float>(std::max(0.0, std::min(double(m.MVzRd), scaled)));
}

}  // namespace membrix
