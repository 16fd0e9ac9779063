// The general profile as a section: the typed properties and their
// resistances, EN 1993-1-1 6.2.3 to 6.2.6 and 6.2.9.1(4), (5). Units: mm,
// MPa; kN, kNm.
//
// Where this departs from the profile's earlier resistances:
// - The reductions for axial force are formed with the axial force of the
//   check that uses them (MNyRdGeneral, MNzRdGeneral), not with
//   the one the previous analysis left when the section was calculated.
// - The web ratio a = Az / A is at most 0.5 (6.2.9.1(5)); the fields refuse
//   Az or Ay above A.
// - The class of the profile under axial force with a moment is not one of
//   the typed classes: it is the less favourable of the class typed for N
//   and that for the moment (classifyGeneralNMy, classifyGeneralNMz).
// - Shear reduces the moment resistances (EN 1993-1-1 6.2.8), which the
//   earlier resistances left out. Having no geometry of its shear
//   areas, the profile takes (1 - rho) of the whole M,Rd, the least that a
//   section with (1 - rho) fy in part of it resists, for either moment
//   whichever shear is high (the larger rho, and the smaller beside it in
//   proportion to the part of the smaller area that Az + Ay > A makes
//   shared, leastShareOfShearAreas); with axial force the reductions of
//   6.2.9.1 take n and a of the section whose Az and Ay carry (1 - rho) fy
//   (6.2.10(3)), and the linear sum divides NEd by its Npl,Rd.
// - Mpl,Rd and Mel,Rd about both axes are the profile's own (the Annex A
//   interaction factors read Mpl,Rd), as are Aeff and Weff (equal to A and
//   Wel: the profile has no class 4).
#include <cmath>

#include "base/materials.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/general_profile.h"
#include "sections/shared/high_shear.h"
#include "sections/shared/i_design.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_check.h"

namespace membrix {

void setSectionGeneral(Model& m) {
  setDesignation(m, "General profile");
  m.tmax = m.tmaxGeneral;
  const float values[] = {m.AxGeneral,   m.AyGeneral,   m.AzGeneral,   m.IxGeneral,
                          m.IyGeneral,   m.IzGeneral,   m.IwGeneral,   m.WelyGeneral,
                          m.WelzGeneral, m.WplyGeneral, m.WplzGeneral};
  for (float v : values)
    if (!positive(v)) throw CalcFailure("general profile: every property must be positive");
  if (m.AyGeneral > m.AxGeneral || m.AzGeneral > m.AxGeneral)
    throw CalcFailure("general profile: a shear area larger than A");

  m.A = m.AxGeneral;
  m.Aeff = m.A;
  m.webArea = m.AzGeneral;
  m.flangeArea = m.AyGeneral;
  m.Iy = m.IyGeneral;
  m.Ix = m.IxGeneral;
  m.Iz = m.IzGeneral;
  m.IzDeflection = m.IzGeneral;
  m.Wely = m.WelyGeneral;
  m.Welz = m.WelzGeneral;
  m.Weffy = m.Wely;
  m.Weffz = m.Welz;
  m.Iw = m.IwGeneral;
  m.Wplz = m.WplzGeneral;
  m.Wply = m.WplyGeneral;
  m.h = 1000;
  m.b = 300;
  m.sectionClassN = m.classNGeneral;
  m.sectionClassMy = m.classMyGeneral;
  m.sectionClassMz = m.classMzGeneral;
  m.g = f32(m.steelDensity * static_cast<double>(m.A) * 1e-6);
}

void calcCapacityGeneral(Model& m) {
  // The yield strength up to 40 mm: the profile has no thickness.
  m.tmax = 40;
  setMaterial(m, m.steelGrade);
  const double fy = m.fy, g0 = m.gammaM0, g1 = m.gammaM1;

  m.NtRd = m.A * fy / g0 / 1000;  // EN 1993-1-1 (6.6)
  m.NcRd = m.NtRd;                // (6.10): the profile has no class 4

  m.MplyRd = m.Wply * fy / g0 / 1e6;  // (6.13), (6.14)
  m.MelyRd = m.Wely * fy / g0 / 1e6;
  m.MplzRd = f32(m.Wplz * fy / g0 / 1e6);
  m.MelzRd = f32(m.Welz * fy / g0 / 1e6);
  const bool plasticY = plasticResistance(m, m.sectionClassMy);
  m.MyRd = plasticY ? m.MplyRd : m.MelyRd;
  m.Wy = plasticY ? m.Wply : m.Wely;
  m.MzRd = plasticResistance(m, m.sectionClassMz) ? m.MplzRd : m.MelzRd;

  m.MyRdGammaM1 = m.MyRd * g0 / g1;
  m.MzRdGammaM1 = m.MzRd * g0 / g1;
  m.NcRdGammaM1 = m.NcRd * g0 / g1;

  // (6.18); eta (EN 1993-1-5 5.1) widens the web's shear area only.
  m.Az = static_cast<double>(m.eta) * m.AzGeneral;
  m.VzRd = m.Az * fy / std::sqrt(3.0) / g0 / 1000;
  m.VczRd = f32(m.VzRd);
  m.Ay = m.AyGeneral;
  m.VyRd = m.Ay * fy / std::sqrt(3.0) / g0 / 1000;
  m.VcyRd = m.VyRd;
  // The typed shear area has no web to stiffen: the shear row closes
  // without a note.
  m.stiffenerNote.assign(1, ')');
}

namespace {

int16_t classUnderAxialForce(const Model& m, float N, float M, int16_t momentClass) {
  int16_t cls = M != 0 ? momentClass : int16_t{1};
  if (N > 0 && m.classNGeneral > cls) cls = m.classNGeneral;
  return cls;
}

}  // namespace

int16_t classifyGeneralNMy(const Model& m, float N, float M) {
  return classUnderAxialForce(m, N, M, m.classMyGeneral);
}

int16_t classifyGeneralNMz(const Model& m, float N, float M) {
  return classUnderAxialForce(m, N, M, m.classMzGeneral);
}

double shearAreaVzGeneral(const Model& m) { return m.webArea; }

double shearAreaVyGeneral(const Model& m) { return m.flangeArea; }

namespace {

// The moment resistance of the class of the check about y or z: plastic
// in classes 1 and 2 without the elastic-design setting, else elastic.
double classResistance(const Model& m, int16_t cls, bool aboutY) {
  const bool plastic = plasticResistance(m, cls);
  if (aboutY) return plastic ? m.MplyRd : m.MelyRd;
  return plastic ? double(m.MplzRd) : double(m.MelzRd);
}

}  // namespace

// EN 1993-1-1 6.2.8(3) with the whole moment resistance reduced: the
// profile gives no geometry of its shear areas, and where both shears are
// high both areas weaken either moment (leastShareOfShearAreas).
double MVyRdGeneral(const Model& m, const PointInputs& p) {
  const double share =
      leastShareOfShearAreas(shearRhoOf(p), shearAreaVzGeneral(m), shearAreaVyGeneral(m), m.A);
  return share * classResistance(m, p.cls, true);
}

double MVzRdGeneral(const Model& m, const PointInputs& p) {
  const double share =
      leastShareOfShearAreas(shearRhoOf(p), shearAreaVzGeneral(m), shearAreaVyGeneral(m), m.A);
  return share * classResistance(m, p.cls, false);
}

namespace {

// The section of 6.2.10(3) for the reductions for axial force: both shear
// areas at (1 - rho) fy, Az in the web that a counts (webArea), Ay
// outside it.
ShearReducedSection reducedSectionGeneral(const Model& m, const PointInputs& p) {
  const ShearRho rho = shearRhoOf(p);
  const double lostWeb = rho.z * shearAreaVzGeneral(m);
  return shearReducedSection(m, m.webArea, lostWeb, lostWeb + rho.y * shearAreaVyGeneral(m));
}

}  // namespace

// (6.36) and 6.2.9.1(4) about y, for the section whose shear areas carry
// (1 - rho) fy (6.2.10(3)).
double MNyRdGeneral(const Model& m, const PointInputs& p, double MVyRd) {
  const double fy = m.fy, g0 = m.gammaM0, N = std::fabs(m.NEd);
  const double rhoZ = shearRhoOf(p).z;
  const ShearReducedSection sy = reducedSectionGeneral(m, p);
  const double ny = static_cast<float>(reducedAxialRatio(m, sy));
  double MNy = MVyRd * (1 - ny) / (1 - 0.5 * sy.a);
  if (MNy > MVyRd) MNy = MVyRd;
  if (N <= 0.5 * (1 - rhoZ) * m.webArea * fy / g0 / 1000 && N <= 0.25 * sy.Npl) MNy = MVyRd;
  return MNy < 0 ? 0 : MNy;
}

// (6.38) and 6.2.9.1(4) about z, for the section whose shear areas carry
// (1 - rho) fy; the web at (1 - rho_z) fy in the small-force limit.
double MNzRdGeneral(const Model& m, const PointInputs& p, double MVzRd) {
  const double fy = m.fy, g0 = m.gammaM0, N = std::fabs(m.NEd);
  const double rhoZ = shearRhoOf(p).z;
  const ShearReducedSection sz = reducedSectionGeneral(m, p);
  const double nz = static_cast<float>(reducedAxialRatio(m, sz));
  double MNz = MVzRd;
  if (nz > sz.a) {
    const double r = (nz - sz.a) / (1 - sz.a);
    MNz = MVzRd * (1 - r * r);
  }
  if (N <= (1 - rhoZ) * m.webArea * fy / g0 / 1000) MNz = MVzRd;
  return f32(MNz < 0 ? 0 : MNz);
}

}  // namespace membrix
