// Moment resistances of channels (UPE, UNP, PFC/CH) reduced for shear and
// axial force, EN 1993-1-1 6.2.8(3), 6.2.9.1(2) and 6.2.10(3): from the
// plastic stress distribution of the channel itself (sections/shared/
// plastic_section.h), in equilibrium with the axial force and with the one
// moment alone (6.2.1(6)). The approximations (6.33) to (6.38) of
// 6.2.9.1(4) and (5) serve I and H sections, whose web lies on the z axis
// and whose flanges are symmetric about it; a channel's web lies at its
// back. With high shear (6.2.8(3), 6.2.10(3)) each shear area takes
// (1 - rho) fy for both moments and the axial force: Av of 6.2.6(3)(b)
// for Vz (the web, its root fillets and the inner half of the flanges over
// tw + r from the back, A - 2 b tf + (tw + r) tf), the flanges (2 b tf)
// for Vy; the flange parts of Av lie in both.
//
// The section is the web, the two flanges and the two root fillets. A
// tapered flange becomes a parallel one of the thickness that keeps the
// area A. A plastic distribution has a straight neutral axis with
// fy / gamma M0 of compression on one side and of tension on the other:
// - about z the axis is parallel to the web; the channel is symmetric
//   about y, so the distribution carries no My. An axial force moves the
//   axis at once, and the reduction differs with the sense of Mz;
// - about y an axis parallel to the flanges would leave the axial force in
//   a band of the web, at the back, some 24 mm from the centroid of a UPE
//   300: the distribution would carry a moment about z that the section
//   does not have. The axis is turned until that moment vanishes; its
//   moment about y is MN,y,Rd.
// NEd acts, and the moments are taken, on the member axis, the gross
// centroid, where the analysis gives them (EN 1993-1-1 6.2.1(6): a stress
// distribution in equilibrium with those internal forces and moments).
// A shear area at (1 - rho) fy lowers its strength (6.2.8(3), 6.2.10(3));
// it does not move where N acts. It moves the centroid of the parts'
// strengths off that axis (away from the web under Vz, 4.34 mm in a UPE
// 240 in S235 beside Vz 200 kN at rho 0.326), so the distribution carries
// no more than N0 < NV,Rd on the axis with no moment (706.1 kN of NV,Rd
// 761.3 there): MN,Rd about y and with the back compressed fall to 0 at
// N0, and beyond it only a moment compressing the tips, within a band
// (2.0 to 3.9 kNm at 740 kN), carries N. The ratio of the actions to the
// distribution is PlasticSection::ratio: M / MN,Rd at the axial force
// itself below N0 - (NV,Rd - N0), the load factor of the moments and of
// the axial force above that above it, so that it moves continuously with
// N and M and is 1 exactly on the plastic surface. The rows show it as M
// over MN,Rd = M / ratio, and take the linear sum of 6.2.1(7) with NV,Rd,
// MV,y,Rd and MV,z,Rd where that is smaller (linearSumBound). Every
// moment of the distribution is scaled by Mpl,Rd of the section over that
// of the distribution at N = 0 with no shear, and NEd enters as its share
// of NV,Rd (channelPoint), so that the resistance without axial force and
// shear is the section's own: MV,Rd (plastic classes) is Mpl,Rd times the
// share the shear area at (1 - rho) fy leaves, MN,Rd the same under the
// axial force, so that MN,Rd meets MV,Rd as the axial force vanishes.
// MN,Rd is never above MV,Rd (the bending check of the same point) nor
// below 0. Forces kN, moments kNm, lengths mm, stresses MPa.
//
// Under N with both moments the rows take (6.41) with the exponents 1 of
// 6.2.9.1(6), MN,y,Rd and MN,z,Rd each at the axial force. MN,y,Rd, the
// resistance to My with no moment about z, falls to 0 at N0, where the
// section still carries My beside a moment compressing the tips: (6.41)
// would leave a second moment of 0.01 kNm a step above the row of the
// one. So as N nears N0 the row goes over to the ratio of the plastic
// distribution under both moments: from N0 - 2 (NV,Rd - N0) to N0 -
// (NV,Rd - N0) it takes the share of each that the axial force's place
// in that range gives, above it the distribution's ratio alone
// (channelPlasticWithN); without a high shear (N0 = NV,Rd) (6.41) holds
// up to NV,Rd.
//
// Where this departs from the I sections' rules: channels do not take
// (6.33) to (6.38), which left MN,z,Rd = Mpl,z,Rd up to n = a and MN,y,Rd
// unreduced below a quarter of Npl,Rd; nor MV,z,Rd from the flanges
// without the root fillets, which about z hold the plastic axis near the
// back: for a UPE 80 in S235 at Vy = 0.95 Vpl,y,Rd (rho = 0.81) the
// flanges at 0.19 fy leave Wpl,z 3 416 mm3 of 13 945, MV,z,Rd 0.803 kNm,
// where the plates without fillets kept 0.857.
// Where it departs from its earlier reading: beside a high shear the
// distribution carried NEd at the centroid of the reduced section's
// strengths, 4.34 mm off the member axis towards the tips in the UPE 240
// above, which drops the moment NEd e: the row passed members that EN
// fails on every route (UPE 240 S235, N 600, Vz 200, Mz 8.1 compressing
// the back: 0.987 where MN,z,Rd on the axis, 5.61 kNm, gives 1.44 and the
// linear sum 1.208).
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "base/kept_answers.h"
#include "base/pi.h"
#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/plastic_section.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

// The channel's plates: the equivalent parallel flange thickness; y from
// the back of the web towards the tips, z from the underside (mm).
struct Plates {
  double h, b, tw, tf, r;
};
Plates plates(const Model& m) {
  const double h = m.h, b = m.b, tw = m.tw, r = m.r;
  const double fillets = 2.0 * (1.0 - kPi15Digits / 4.0) * r * r;
  double tf = (m.A - h * tw - fillets) / (2.0 * (b - tw));
  if (!(tf > 0)) tf = m.tf;  // an area the plates cannot hold
  return {h, b, tw, tf, r};
}

// The channel with its shear areas at (1 - rho) fy (EN 1993-1-1 6.2.8(3),
// 6.2.10(3)): Av of Vz (6.2.6(3)(b)), the web, its root fillets and the
// inner half of each flange's thickness over tw + r from the back, at
// 1 - rho_z; the flanges 2 b tf of Vy at 1 - rho_y, their parts in Av at
// 1 - rho_z - rho_y (at least 0). N acts, and the moments are taken, at
// the gross centroid, the member axis.
PlasticSection channelSection(const Plates& p, const ShearRho& rho) {
  const double top = p.h - p.tf, beside = std::min(p.b, p.tw + p.r), half = p.tf / 2;
  const double web = shearAreaStrength(rho, true, false);
  const double flange = shearAreaStrength(rho, false, true);
  const double both = shearAreaStrength(rho, true, true);
  PlasticSection s;
  s.addRectangle(0, p.tf, p.tw, top, web);
  // Each flange: beyond the web and its fillet; beside them its outer half
  // and its inner half, which lies in both shear areas.
  s.addRectangle(beside, 0, p.b, p.tf, flange);
  s.addRectangle(beside, top, p.b, p.h, flange);
  s.addRectangle(0, 0, beside, half, flange);
  s.addRectangle(0, p.h - half, beside, p.h, flange);
  s.addRectangle(0, half, beside, p.tf, both);
  s.addRectangle(0, top, beside, p.h - half, both);
  s.addFillet(p.tw, p.tf, p.r, 1, 1, web);
  s.addFillet(p.tw, top, p.r, 1, -1, web);
  const auto c = s.centroid();
  s.setReference(c[0], c[1]);
  return s;
}

// The moment (mm3 at the design strength) of the distribution that
// carries N (mm2 at the design strength) about y with no moment about z
// (the top compressed; the channel is symmetric about mid-depth), or about
// z in the sense of tipsCompressed, at N itself; 0 where N uses the
// section up or, on the member axis, leaves no moment of the sense.
double plasticMoment(const PlasticSection& s, double N, bool aboutY, bool tipsCompressed) {
  if (N != 0 && !(std::fabs(N) < s.forceWithoutMoment())) {
    // Beyond N0 the distributions of N hold no moment 0: a resistance to
    // a moment of the sense has no meaning on its own.
    return 0.0;
  }
  // Without axial force the axis at mid-depth leaves no moment about z.
  if (aboutY && N == 0) return s.aboutY(0, true).M;
  if (aboutY) {
    const PlasticBiaxial r = s.biaxial(N, 1, 0);
    return r.usedUp ? 0.0 : r.My;
  }
  // Mz positive towards the tips.
  return s.aboutZ(N, tipsCompressed).M;
}

// The area (mm2) of the section's own resistance to the axial force alone
// beside the point's shears, NV,Rd of EN 1993-1-1 6.2.10(3) over fy /
// gamma M0: A less rho times each shear area (shearAreaVzI, shearAreaVyI),
// as the row NEd/NV,Rd takes it; A where no shear is high.
double reducedArea(const Model& m, const ShearRho& rho) {
  return std::max(0.0, m.A - rho.z * shearAreaVzI(m) - rho.y * shearAreaVyI(m));
}

// The channel at a point: the plates with the point's shear areas at
// (1 - rho) fy about the member axis, NEd as the force they carry, and
// what a moment (kNm) is in their units (mm3 at the design strength).
// NEd enters as its share of the section's own NV,Rd (reducedArea): the
// plates differ a little from the section (a fillet's arc as 16 chords; a
// tapered flange's parallel thickness, which keeps A but not Av of
// 6.2.6(3)), and so the distribution is used up exactly where NEd reaches
// NV,Rd; a moment is Mpl of the plates without shear over Mpl,Rd, so that
// the moments meet Mpl,Rd without N.
struct ChannelPoint {
  std::shared_ptr<const PlasticSection> section;
  double force = 0;                // mm2 at the design strength
  double perKNmY = 0, perKNmZ = 0;  // mm3 per kNm
  bool usedUp = false;             // NEd at NV,Rd or beyond
  const PlasticSection& s() const { return *section; }
};

// The plates and the shears' reductions in the key of kept answers (base/
// kept_answers.h).
struct PlatesAndShear {
  KeyNumber h, b, tw, tf, r, rhoZ, rhoY;
  bool operator==(const PlatesAndShear&) const = default;
};
PlatesAndShear keyOf(const Plates& p, const ShearRho& rho) {
  const auto& [h, b, tw, tf, r] = p;  // every member of the plates
  return {h, b, tw, tf, r, rho.z, rho.y};
}

// channelSection of the plates at the shears' strengths. Every point of a
// member and each of its checks ask it of the same plates beside the same
// shear: the last few are kept.
std::shared_ptr<const PlasticSection> keptChannelSection(const Plates& p, const ShearRho& rho) {
  thread_local KeptAnswers<PlatesAndShear, std::shared_ptr<const PlasticSection>, 4> kept;
  return kept.answer(keyOf(p, rho), [&] {
    return std::make_shared<const PlasticSection>(channelSection(p, rho));
  });
}

// Mpl of the plates about y and about z (the tips compressed) without
// axial force or shear (mm3 at the design strength). Every point of a
// member asks them of the same plates: the last answer is kept.
std::array<double, 2> wholePlasticModuli(const Plates& p) {
  thread_local KeptAnswers<PlatesAndShear, std::array<double, 2>, 1> kept;
  return kept.answer(keyOf(p, {}), [&] {
    const std::shared_ptr<const PlasticSection> whole = keptChannelSection(p, {});
    return std::array<double, 2>{whole->aboutY(0, true).M, whole->aboutZ(0, true).M};
  });
}

ChannelPoint channelPoint(const Model& m, const ShearRho& rho, double NEd) {
  const Plates p = plates(m);
  const double f = m.fy / m.gammaM0;
  ChannelPoint c{keptChannelSection(p, rho)};
  const auto [Mply, Mplz] = wholePlasticModuli(p);
  c.perKNmY = m.MplyRd > 0 ? Mply / m.MplyRd : 0.0;
  c.perKNmZ = m.MplzRd > 0 ? Mplz / double(m.MplzRd) : 0.0;
  if (NEd != 0) {
    const double NRd = reducedArea(m, rho);
    if (!(NRd > 0)) return c.usedUp = true, c;
    c.force = c.s().capacity() * (1000.0 * NEd / f) / NRd;
    c.usedUp = !(std::fabs(c.force) < c.s().capacity());
  }
  return c;
}

// The moment resistance (kNm) of the point about one axis: with no moment
// the distribution's at NEd in the sense (tipsCompressed about z); with
// the load moment M (kNm; about z positive towards the tips) M over the
// ratio of the actions to the distribution (PlasticSection::ratio), which
// is MN,Rd at NEd itself up to N0 - (NV,Rd - N0), and continues it as the
// load factor beyond.
double reducedMoment(const ChannelPoint& c, bool aboutY, double M, bool tipsCompressed) {
  const double perKNm = aboutY ? c.perKNmY : c.perKNmZ;
  if (c.usedUp || !(perKNm > 0)) return 0.0;
  if (M == 0) return plasticMoment(c.s(), c.force, aboutY, tipsCompressed) / perKNm;
  const double r =
      aboutY ? c.s().ratio(c.force, M * perKNm, 0) : c.s().ratio(c.force, 0, M * perKNm);
  return r > 0 && std::isfinite(r) ? std::fabs(M) / r : 0.0;
}

}  // namespace

double channelWebShareUnderNMyMz(const Model& m, double N, double My, double Mz) {
  const std::shared_ptr<const PlasticSection> section = keptChannelSection(plates(m), {});
  const PlasticSection& s = *section;
  const double area = 1000.0 * N / (m.fy / m.gammaM0);
  // My compresses the top (the channel is symmetric about y, its sign does
  // not matter); Mz > 0 the back, at y = 0: here Mz is positive towards
  // the tips.
  const double my = std::fabs(My), mz = Mz < 0 ? std::fabs(Mz) : -std::fabs(Mz);
  // The distribution of N + My alone that the classes take (the web
  // carrying N in a band about mid-depth, the axis parallel to the
  // flanges) carries a moment about z, the band lying at the back: My
  // brings that moment with it, so that without Mz the share is the
  // band's, and Mz turns the axis from there.
  const PlasticResultants band = s.resultants(s.axisCarrying(0, 1, area));
  const double withMy = band.My > 0 ? my * band.Mz / band.My : 0.0;
  const PlasticAxis a = s.biaxialAxis(area, my, mz + withMy);
  // The web's mid-plane, y = tw / 2, over its flat part d about mid-depth.
  const double zc = s.centroid()[1];
  return compressedShare(a, 0.5 * m.tw, zc - 0.5 * m.d, 0.5 * m.tw, zc + 0.5 * m.d);
}

double channelPlasticAxisZ(const Model& m, double N, bool tipsCompressed) {
  const std::shared_ptr<const PlasticSection> s = keptChannelSection(plates(m), {});
  return s->aboutZ(1000.0 * N / (m.fy / m.gammaM0), tipsCompressed).position();
}

WebSection channelSectionAboutZ(const Model& m) {
  const Plates p = plates(m);
  return flangesAboutZ(p.h - 2.0 * p.tf, p.tw, p.b, p.tf, p.b, p.tf, true);
}

WebSection channelShearSectionAboutZ(const Model& m) {
  // As channelSection, turned: heights from the back, widths along z (the
  // two flanges' thicknesses side by side); the two root fillets as the
  // plate of their area and first moment about the web's face.
  const Plates p = plates(m);
  const double beside = std::min(p.b, p.tw + p.r);
  const double fillets = 2.0 * (1.0 - kPi15Digits / 4.0) * p.r * p.r;
  const double depth = 2 * p.r * (10 - 3 * kPi15Digits) / (12 - 3 * kPi15Digits);
  WebSection s;
  s.webs.push_back({2 * p.tf, p.b - beside, 0, beside});
  s.webs.push_back({p.tf, beside, 0, 0});
  s.both.push_back({p.tf, beside, 0, 0});
  s.along.push_back({p.h - 2 * p.tf, p.tw, 0, 0});
  if (depth > 0) s.along.push_back({fillets / depth, depth, 0, p.tw});
  return s;
}

double channelShearReducedMpl(const Model& m, bool aboutY, const ShearRho& rho) {
  const double MplRd = aboutY ? m.MplyRd : double(m.MplzRd);
  if (!rho.any()) return MplRd;
  // The points of a member and the checks of each ask it again beside the
  // same shear about each axis: the last two answers are kept.
  struct Key {
    PlatesAndShear section;
    KeyNumber MplRd;
    bool aboutY;
    bool operator==(const Key&) const = default;
  };
  thread_local KeptAnswers<Key, double, 2> kept;
  return kept.answer({keyOf(plates(m), rho), MplRd, aboutY}, [&] {
    return reducedMoment(channelPoint(m, rho, 0), aboutY, 0, true);
  });
}

double MNyRdChannel(const Model& m, const PointInputs& p, double MVyRd) {
  // The channel is symmetric about y: either sense of My alike.
  const double MN = reducedMoment(channelPoint(m, shearRhoOf(p), m.NEd), true,
                                  std::fabs(p.MyEd), false);
  return std::max(0.0, std::min(MVyRd, MN));
}


double MNzRdChannel(const Model& m, const PointInputs& p, double MVzRd) {
  // Mz,Ed positive compresses the back; the plates' Mz the tips.
  const double MN =
      reducedMoment(channelPoint(m, shearRhoOf(p), m.NEd), false, -p.MzEd, p.MzEd < 0);
  return static_cast<float>(std::max(0.0, std::min(MVzRd, MN)));
}

std::optional<BiaxialPlasticMoments> channelPlasticWithN(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  if (!rho.any() || m.NEd == 0) return std::nullopt;  // (6.41) up to NV,Rd
  const ChannelPoint c = channelPoint(m, rho, m.NEd);
  if (c.usedUp) return std::nullopt;  // MN,Rd 0: the linear sum
  const double total = c.s().capacity(), N0 = c.s().forceWithoutMoment();
  // NV,Rd - N0, the shift's reach on the axial force (mm2 at fy / gamma
  // M0); (6.41) up to N0 less twice that.
  const double reach = total - N0;
  const double N = std::fabs(c.force), from = N0 - 2 * reach;
  if (!(reach > 0) || N <= from) return std::nullopt;
  const double plastic =
      c.s().ratio(c.force, std::fabs(p.MyEd) * c.perKNmY, -p.MzEd * c.perKNmZ);
  double r = plastic;
  if (N < from + reach) {
    // (6.41) with the exponents 1 and the resistances its rows take.
    const double MNy = MNyRdChannel(m, p, MVyRdI(m, p));
    const double MNz = MNzRdChannel(m, p, MVzRdI(m, p));
    const double linear = MNy > 0 && MNz > 0
                              ? std::fabs(p.MyEd) / MNy + std::fabs(p.MzEd) / MNz
                              : HUGE_VAL;
    const double w = (N - from) / reach;
    r = (1 - w) * linear + w * plastic;
  }
  if (!(r > 0 && std::isfinite(r))) return BiaxialPlasticMoments{0, 0, true};
  return BiaxialPlasticMoments{p.MyEd / r, p.MzEd / r, false};
}

}  // namespace membrix
