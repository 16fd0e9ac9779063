// Moment resistances of channels (UPE, UNP, PFC/CH) reduced for axial
// force, EN 1993-1-1 6.2.9.1(2): from the plastic stress distribution of
// the channel itself. The approximations (6.33) to (6.38) of 6.2.9.1(4)
// and (5) serve I and H sections, whose web lies on the z axis and whose
// flanges are symmetric about it; a channel's web lies at its back, so an
// axial force moves its plastic neutral axis about z at once and the
// reduction differs with the sense of Mz. With high shear (6.2.10(3)) the
// shear area takes (1 - rho) fy: the web (hw tw) for Vz, the flanges
// (2 b tf) for Vy, as MV,y,Rd and MV,z,Rd take them.
//
// The section is cut into thin strips parallel to the axis of bending:
// the web, the two flanges and the two root fillets (square toes). A
// tapered flange becomes a parallel one of the thickness that keeps the
// area A. The axial force acts at the centroid of the strips; the moment
// of the plastic distribution about it is scaled by Mpl,Rd of the section
// over that of the strips at N = 0, so that the resistance without axial
// force is the section's own. The result is never above MV,Rd (the
// bending check of the same point) nor below 0. Forces kN, moments kNm,
// lengths mm, stresses MPa.
//
// MV,z,Rd (calcMVzRdI) takes the channel about z as the plates of
// channelSectionAboutZ: the flanges stand out from the back, so that at
// (1 - rho) fy they cost the plastic modulus far more than the share
// 2 tf b^2 / 4 of flanges centred on a web.
//
// Where this departs from the rule it was given: channels no longer take
// (6.33) to (6.38) of the I sections, which left MN,z,Rd = Mpl,z,Rd up to n
// = a and MN,y,Rd unreduced below a quarter of Npl,Rd.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/model.h"
#include "sections/high_shear.h"
#include "sections/rolled/i_design.h"
#include "sections/shear_buckling.h"

namespace membrix {
namespace {

// A strip: the position of its centre along the direction of bending, its
// width in that direction (mm), its area (mm2) and its design strength
// (MPa).
struct Strip {
  double pos, width, area, f;
};

// The area of one root fillet (between a corner and its quarter circle of
// radius r) from u0 to u1 along one leg of the corner (0 <= u <= r).
double filletArea(double r, double u0, double u1) {
  // Height r - sqrt(r^2 - (r - u)^2); with t = r - u the integral of
  // sqrt(r^2 - t^2) is (t sqrt(r^2 - t^2) + r^2 asin(t / r)) / 2.
  auto circle = [r](double u) {
    const double t = std::clamp(r - u, 0.0, r);
    return 0.5 * (t * std::sqrt(std::max(0.0, r * r - t * t)) + r * r * std::asin(t / r));
  };
  return r * (u1 - u0) + circle(u1) - circle(u0);
}

// Strips of [from, to] in n equal parts with `area(u0, u1)` each.
template <typename Area>
void addStrips(std::vector<Strip>& s, double from, double to, int n, double f, Area area) {
  if (!(to > from)) return;
  const double w = (to - from) / n;
  for (int i = 0; i < n; ++i) {
    const double u0 = from + i * w, u1 = u0 + w;
    s.push_back({0.5 * (u0 + u1), w, area(u0, u1), f});
  }
}

constexpr int kFine = 200;

// The channel's plates: the equivalent parallel flange thickness and the
// design strength fy / gamma M0.
struct Plates {
  double h, b, tw, tf, r, f;
};
Plates plates(const Model& m) {
  const double h = m.h, b = m.b, tw = m.tw, r = m.r;
  const double fillets = 2.0 * (1.0 - 3.14159265358979 / 4.0) * r * r;
  double tf = (m.A - h * tw - fillets) / (2.0 * (b - tw));
  if (!(tf > 0)) tf = m.tf;  // an area the plates cannot hold
  return {h, b, tw, tf, r, m.fy / m.gammaM0};
}

// Strips along y from the back of the web for bending about z; the flanges
// (2 b tf) at (1 - rhoFlanges) f.
std::vector<Strip> stripsAboutZ(const Plates& p, double rhoFlanges) {
  const double ff = (1.0 - rhoFlanges) * p.f;
  std::vector<Strip> s;
  const double web = p.h - 2.0 * p.tf;
  addStrips(s, 0, p.tw, kFine, p.f, [&](double u0, double u1) { return web * (u1 - u0); });
  addStrips(s, p.tw, p.tw + p.r, kFine, p.f, [&](double u0, double u1) {
    return 2.0 * filletArea(p.r, u0 - p.tw, u1 - p.tw);
  });
  addStrips(s, 0, p.b, 4 * kFine, ff, [&](double u0, double u1) { return 2.0 * p.tf * (u1 - u0); });
  std::sort(s.begin(), s.end(), [](const Strip& a, const Strip& b) { return a.pos < b.pos; });
  return s;
}

// Strips along z from the bottom for bending about y; the web (hw tw) at
// (1 - rhoWeb) f.
std::vector<Strip> stripsAboutY(const Plates& p, double rhoWeb) {
  const double fw = (1.0 - rhoWeb) * p.f;
  const double top = p.h - p.tf;
  std::vector<Strip> s;
  auto flange = [&](double u0, double u1) { return p.b * (u1 - u0); };
  addStrips(s, 0, p.tf, kFine, p.f, flange);
  addStrips(s, top, p.h, kFine, p.f, flange);
  addStrips(s, p.tf, top, 4 * kFine, fw, [&](double u0, double u1) { return p.tw * (u1 - u0); });
  addStrips(s, p.tf, p.tf + p.r, kFine, p.f, [&](double u0, double u1) {
    return filletArea(p.r, u0 - p.tf, u1 - p.tf);
  });
  addStrips(s, top - p.r, top, kFine, p.f, [&](double u0, double u1) {
    return filletArea(p.r, top - u1, top - u0);
  });
  std::sort(s.begin(), s.end(), [](const Strip& a, const Strip& b) { return a.pos < b.pos; });
  return s;
}

double centroid(const std::vector<Strip>& s) {
  double A = 0, S = 0;
  for (const Strip& x : s) A += x.area, S += x.area * x.pos;
  return S / A;
}

// The plastic distribution under N (N, compression positive) with the
// strips of larger position compressed (upper) or of smaller: the neutral
// axis (mm) and the moment about `about` (N mm, positive in the sense of
// the bending).
struct PlasticState {
  double axis, M;
};
PlasticState plasticState(const std::vector<Strip>& s, double about, double N, bool upper) {
  double total = 0;
  for (const Strip& x : s) total += x.area * x.f;
  // The force the compressed zone carries, taken from the compressed end.
  double left = std::clamp(0.5 * (total + N), 0.0, total);
  const double sense = upper ? 1.0 : -1.0;
  double M = 0;
  double axis = upper ? s.back().pos + 0.5 * s.back().width : s.front().pos - 0.5 * s.front().width;
  bool found = left <= 0;
  const std::size_t n = s.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Strip& x = s[upper ? n - 1 - k : k];
    const double F = x.area * x.f;
    // The share of the strip in compression, on its compressed side.
    const double share = F > 0 ? std::clamp(left / F, 0.0, 1.0) : (left > 0 ? 1.0 : 0.0);
    left -= share * F;
    const double edge = x.pos + sense * 0.5 * x.width;  // compressed edge
    const double cut = edge - sense * share * x.width;
    if (!found && left <= 1e-12 * total) {
      axis = cut;
      found = true;
    }
    const double posC = 0.5 * (edge + cut), posT = 0.5 * (cut + x.pos - sense * 0.5 * x.width);
    M += sense * (share * F * (posC - about) - (1.0 - share) * F * (posT - about));
  }
  return {axis, M};
}

// M,Rd of the section about the axis scaled from the strips (kNm).
double reducedMoment(const std::vector<Strip>& full, const std::vector<Strip>& reduced,
                     double MplRd, double N, bool upper) {
  const double about = centroid(full);
  const double Mpl = plasticState(full, about, 0, upper).M;
  const double MN = plasticState(reduced, about, 1000.0 * N, upper).M;
  return Mpl > 0 ? MplRd * std::max(0.0, MN) / Mpl : 0.0;
}

}  // namespace

double channelPlasticAxisZ(const Model& m, double N, bool tipsCompressed) {
  const std::vector<Strip> s = stripsAboutZ(plates(m), 0);
  return plasticState(s, centroid(s), 1000.0 * N, tipsCompressed).axis;
}

WebSection channelSectionAboutZ(const Model& m) {
  const Plates p = plates(m);
  return flangesAboutZ(p.h - 2.0 * p.tf, p.tw, p.b, p.tf, p.b, p.tf, true);
}

void calcMNyRdChannel(Model& m) {
  const double rho = shearReduction(m.VzEd, m.VzRd);
  const Plates p = plates(m);
  const double MN = reducedMoment(stripsAboutY(p, 0), stripsAboutY(p, rho), m.MplyRd, m.NEd, true);
  m.MNyRd = std::max(0.0, std::min(m.MVyRd, MN));
}

void calcMNzRdChannel(Model& m) {
  const double rho = shearReduction(m.VyEd, m.VyRd);
  const Plates p = plates(m);
  const bool tips = m.MzEd < 0;
  const double MN = reducedMoment(stripsAboutZ(p, 0), stripsAboutZ(p, rho), m.MplzRd, m.NEd, tips);
  m.MNzRd = static_cast<float>(std::max(0.0, std::min(double(m.MVzRd), MN)));
}

}  // namespace membrix
