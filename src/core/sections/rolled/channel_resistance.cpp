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
// The axial force acts, and the moments are taken, at the point where the
// section's plastic resistance to the axial force alone acts: the
// centroid of its areas, each at the strength it has beside the point's
// shears. Without a high shear that is the centroid. With one, the shear
// area at (1 - rho) fy moves it off the centroid (away from the web under
// Vz, some 4.3 mm in a UPE 240 at rho 0.33), and it is there that NV,Rd =
// (A - rho Av) fy / gamma M0 of 6.2.10(3) acts, the resistance of the row
// NEd/NV,Rd and of the linear sum of 6.2.1(7) the checks take beside
// MN,Rd. So the distribution of every moment shrinks to that point as NEd
// nears NV,Rd: MN,y,Rd and MN,z,Rd of either sense fall with NEd, nearly
// in proportion near the end (a tension block of (NV,Rd - NEd) / 2 at the
// far edge: MN,y,Rd about h / 2 times NV,Rd - NEd), and reach 0 exactly at
// NV,Rd. Every moment of the distribution is scaled by Mpl,Rd of the
// section over that of the distribution at N = 0 with no shear, and NEd
// enters as its share of NV,Rd (scaledMoment), so that the resistance
// without axial force and shear is the section's own: MV,Rd (plastic
// classes) is Mpl,Rd times the share the shear area at (1 - rho) fy
// leaves, MN,Rd the same under the axial force, so that MN,Rd meets MV,Rd
// as the axial force vanishes. MN,Rd is never above MV,Rd (the bending
// check of the same point) nor below 0. An axial force below NV,Rd leaves
// a distribution; one that reaches it leaves none, and MN,Rd is 0
// exactly: the checks then take the linear sum of 6.2.1(7). Forces kN,
// moments kNm, lengths mm, stresses MPa.
//
// Where this departs from the I sections' rules: channels do not take
// (6.33) to (6.38), which left MN,z,Rd = Mpl,z,Rd up to n = a and MN,y,Rd
// unreduced below a quarter of Npl,Rd; nor MV,z,Rd from the flanges
// without the root fillets, which about z hold the plastic axis near the
// back: for a UPE 80 in S235 at Vy = 0.95 Vpl,y,Rd (rho = 0.81) the
// flanges at 0.19 fy leave Wpl,z 3 416 mm3 of 13 945, MV,z,Rd 0.803 kNm,
// where the plates without fillets kept 0.857.
// Where it departs from its earlier reading: beside a high shear the
// distribution carried NEd at the gross centroid. The point where the
// reduced section's resistance to N acts then lies off it, so NEd alone
// was used up from some 0.93 NV,Rd (a UPE 240 in S235 beside Vz 200 kN:
// 706.1 kN of NV,Rd 761.3), where no moment can stay 0: MN,y,Rd fell to
// 0 as the square root of the distance (4.4 kNm at 705 kN, 1.4 kNm at
// 706), MN,z,Rd with the tips compressed stayed 3.3 kNm up to NV,Rd and
// then dropped to 0, while the row NEd/NV,Rd and the linear sum took NV,Rd
// with no moment NEd e. That reading holds the moment NEd e of the shift
// e of the strength's centroid, as 6.2.9.3(2) holds NEd eN of an
// effective area; EN 1993-1-1 gives no such moment for a shear area at
// (1 - rho) fy, and the rows beside MN,Rd (NV,Rd, the linear sum) take
// none: the distribution now takes none either.
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "sections/shared/high_shear.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/plastic_section.h"
#include "sections/shared/section_check.h"
#include "sections/shared/shear_buckling.h"

namespace membrix {
namespace {

constexpr double kPi = 3.14159265358979;

// The channel's plates: the equivalent parallel flange thickness; y from
// the back of the web towards the tips, z from the underside (mm).
struct Plates {
  double h, b, tw, tf, r;
};
Plates plates(const Model& m) {
  const double h = m.h, b = m.b, tw = m.tw, r = m.r;
  const double fillets = 2.0 * (1.0 - kPi / 4.0) * r * r;
  double tf = (m.A - h * tw - fillets) / (2.0 * (b - tw));
  if (!(tf > 0)) tf = m.tf;  // an area the plates cannot hold
  return {h, b, tw, tf, r};
}

// The channel with its shear areas at (1 - rho) fy (EN 1993-1-1 6.2.8(3),
// 6.2.10(3)): Av of Vz (6.2.6(3)(b)), the web, its root fillets and the
// inner half of each flange's thickness over tw + r from the back, at
// 1 - rho_z; the flanges 2 b tf of Vy at 1 - rho_y, their parts in Av at
// 1 - rho_z - rho_y (at least 0). N acts, and the moments are taken, at
// the centroid of the parts' strengths, where the plastic resistance to N
// alone acts: the centroid where no shear is high.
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
  const auto c = s.strengthCentroid();
  s.setReference(c[0], c[1]);
  return s;
}

// The moment (mm3 at the design strength) of the distribution that
// carries N (mm2 at the design strength) about y with no moment about z
// (the top compressed; the channel is symmetric about mid-depth), or about
// z in the sense of tipsCompressed; 0 where N uses the section up.
double plasticMoment(const PlasticSection& s, double N, bool aboutY, bool tipsCompressed) {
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

// Mpl,Rd (kNm) times the moment of the channel whose shear areas carry
// (1 - rho) fy under N (kN) over the moment without either. N enters as
// its share of the section's own NV,Rd (reducedArea): the plates differ a
// little from the section (a fillet's arc as 16 chords; a tapered flange's
// parallel thickness, which keeps A but not Av of 6.2.6(3)), and so the
// distribution is used up exactly where NEd reaches NV,Rd, as the moments
// meet Mpl,Rd without N.
double scaledMoment(const Model& m, double MplRd, bool aboutY, const ShearRho& rho, double N,
                    bool tipsCompressed) {
  const Plates p = plates(m);
  const double f = m.fy / m.gammaM0;
  const double Mpl = plasticMoment(channelSection(p, {}), 0, aboutY, tipsCompressed);
  const PlasticSection s = channelSection(p, rho);
  double force = 0;
  if (N != 0) {
    const double NRd = reducedArea(m, rho);
    if (!(NRd > 0)) return 0.0;
    force = s.capacity() * (1000.0 * N / f) / NRd;
  }
  const double M = plasticMoment(s, force, aboutY, tipsCompressed);
  return Mpl > 0 ? MplRd * std::max(0.0, M) / Mpl : 0.0;
}

}  // namespace

double channelWebShareUnderNMyMz(const Model& m, double N, double My, double Mz) {
  const PlasticSection s = channelSection(plates(m), {});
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
  const PlasticSection s = channelSection(plates(m), {});
  return s.aboutZ(1000.0 * N / (m.fy / m.gammaM0), tipsCompressed).position();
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
  const double fillets = 2.0 * (1.0 - kPi / 4.0) * p.r * p.r;
  const double depth = 2 * p.r * (10 - 3 * kPi) / (12 - 3 * kPi);
  WebSection s;
  s.webs.push_back({2 * p.tf, p.b - beside, 0, beside});
  s.webs.push_back({p.tf, beside, 0, 0});
  s.both.push_back({p.tf, beside, 0, 0});
  s.along.push_back({p.h - 2 * p.tf, p.tw, 0, 0});
  if (depth > 0) s.along.push_back({fillets / depth, depth, 0, p.tw});
  return s;
}

double channelShearReducedMpl(const Model& m, bool aboutY, const ShearRho& rho) {
  if (!rho.any()) return aboutY ? m.MplyRd : double(m.MplzRd);
  return aboutY ? scaledMoment(m, m.MplyRd, true, rho, 0, false)
                : scaledMoment(m, m.MplzRd, false, rho, 0, true);
}

double MNyRdChannel(const Model& m, const PointInputs& p, double MVyRd) {
  const double MN = scaledMoment(m, m.MplyRd, true, shearRhoOf(p), m.NEd, false);
  return std::max(0.0, std::min(MVyRd, MN));
}


double MNzRdChannel(const Model& m, const PointInputs& p, double MVzRd) {
  const double MN = scaledMoment(m, m.MplzRd, false, shearRhoOf(p), m.NEd, p.MzEd < 0);
  return static_cast<float>(std::max(0.0, std::min(MVzRd, MN)));
}


}  // namespace membrix
