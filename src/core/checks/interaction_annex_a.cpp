// Interaction factors by EN 1993-1-1 Annex A (Method 1): Cm,0 of Table A.2,
// Mcr,0 and lamda0, and Table A.1 with its auxiliary terms; for angles the
// same about the principal axes u and v ((6.61) about u, (6.62) about v).
// Forces kN, moments kNm, E in MPa, section values in mm, L in m; Mcr0 in
// N mm.
//
// Where this departs from the plain table:
// - CmLT divides by sqrt((1 - NEd/Ncr,z)(1 - NEd/Ncr,T)) with the torsional
//   critical force Ncr,T, as Table A.1 has it; lamda0,lim keeps Ncr,TF.
// - Cm,0 of a curved diagram takes the largest deflection of the design
//   combination, the one that gives the moment, not the serviceability one.
// - C1 = 1 / kc^2 only when this check run computed kc (C1 is then set);
//   otherwise C1 = 1.
// - The critical-force test also covers Ncr,T, which CmLT divides by, and
//   counts equality (the amplification then divides by zero).
// - Without an axial force Cmy takes the limit of its formula as NEd falls
//   to 0, not epsilon_y = 0: epsilon_y = My,Ed A / (NEd Wel,y) grows without
//   bound, so Cmy = 1 (with aLT > 0 and My,Ed not 0) and CmLT follows it.
//   (Where this departs from the earlier routine: epsilon_y = 0 kept Cmy =
//   Cmy,0, up to 1 - Cmy,0 = 42 % below the value of the least axial
//   force at psi = -1.) epsilon_y itself is then not shown.
// - Mcr,0 of the single-symmetric I takes zj of the flange that the
//   moment of the part checked compresses, not the sign of the moment at
//   mid-span (0 under end moments psi = -1, whatever the sense).
// - An angle's Cmu and Cmv take the shapes of its own principal-axis
//   diagrams Mu and Mv (PrincipalDiagrams), with the largest deflections
//   and moments of bending about u and v added by magnitude (MuAbsMax,
//   DvAbsMax and their v twins, worked out by the angle check).
// - Every factor (Cm,0, mu, the kij and the stop at a critical force) takes
//   the critical force of the member that chi describes (criticalForcesOfChi): where
//   an angle held by two bolts takes the effective slenderness of BB.1.2,
//   A fy / lamda_eff^2 where that lies above the pin-ended Ncr. chi of
//   BB.1.2 lies above 1 / lamda^2 of the pin-ended member, so that a member
//   passing NEd / Nb,Rd could stand beyond the pin-ended Ncr: (A.1) had no
//   meaning there and the least moment stopped the run (L 100 x 10, S235,
//   5.5 m, two bolts, N 58 kN: Ncr,v 50.0 kN, 58 / 65.3 = 0.89 alone).
#include <algorithm>
#include <cmath>

#include "checks/interaction_factors.h"
#include "checks/interaction_steps.h"
#include "checks/settings_in_use.h"
#include "checks/stability_constants.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// Table A.2 for one axis. M0, ML end moments (kNm); I (mm4); delta the
// largest deflection (mm) and Mmax the largest moment (kNm) of the design
// combination; Ncr (kN).
double cm0(const Model& m, double NEd, double M0, double ML, int16_t uniformShape,
           int16_t linear, double psi, double I, double delta, double Mmax,
           double Ncr) {
  const double n = NEd / Ncr;
  if (M0 == 0 && ML == 0)
    return uniformShape == kTrue ? 1 + 0.03 * n : 1 - 0.18 * n;
  if (linear == kTrue) return 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * n;
  const double Lmm = 1000.0 * m.L;
  return 1 + (kPiSquared * m.E * I * std::fabs(delta) / (Lmm * Lmm * std::fabs(Mmax) * 1e6) - 1) * n;
}

double cm0Linear(double NEd, double psi, double Ncr) {
  return 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * NEd / Ncr;
}

// sqrt(epsilon_y) aLT / (1 + sqrt(epsilon_y) aLT) of Cmy, Table A.1. As
// NEd falls to 0, epsilon_y = My A / (NEd Wel) grows without bound and the
// share tends to 1 wherever My and aLT are not 0: Cmy tends to 1.
double momentShare(const InteractionValues& v, bool axialForce, double MyEd) {
  if (!axialForce) return MyEd != 0 && v.aLt > 0 ? 1.0 : 0.0;
  const double e = std::sqrt(v.epsilony) * v.aLt;
  return e / (1 + e);
}

}  // namespace

void cm0Diagram(const Model& m, const FlexuralBuckling& b, const MemberDiagrams& d, double NEd,
                InteractionValues& v) {
  // The largest deflections by magnitude (cm0 takes |delta|).
  const FlexuralBuckling::CriticalForces Ncr = criticalForcesOfChi(b);
  v.Cmy0 = cm0(m, NEd, d.y.atStart, d.y.atEnd, d.y.uniformShape, d.y.linear, d.y.psi, m.Iy,
               d.DzLargest, d.y.absMax, Ncr.y);
  v.Cmz0 = cm0(m, NEd, d.z.atStart, d.z.atEnd, d.z.uniformShape, d.z.linear, d.z.psi, m.Iz,
               d.DyLargest, d.z.absMax, Ncr.z);
  v.computed.mark({StabilityValue::Cmy0});
}

void cm0Linear(const FlexuralBuckling& b, const MemberDiagrams& d, double NEd,
               InteractionValues& v) {
  const FlexuralBuckling::CriticalForces Ncr = criticalForcesOfChi(b);
  v.Cmy0 = cm0Linear(NEd, d.y.psi, Ncr.y);
  v.Cmz0 = cm0Linear(NEd, d.z.psi, Ncr.z);
  v.computed.mark({StabilityValue::Cmy0});
}

void cm0DiagramAngle(const Model& m, const FlexuralBuckling& b, const PrincipalDiagrams& d,
                     double NEd, AngleFactors& v) {
  // Bending about u deflects along v and bending about v along u.
  const DiagramShape& u = d.u;
  const FlexuralBuckling::CriticalForces Ncr = criticalForcesOfChi(b);
  v.Cmu = cm0(m, NEd, u.atStart, u.atEnd, u.uniformShape, u.linear, u.psi, m.Iu, d.DvAbsMax,
              d.MuAbsMax, Ncr.u);
  v.Cmv = cm0(m, NEd, d.v.atStart, d.v.atEnd, d.v.uniformShape, d.v.linear, d.v.psi, m.Iv,
              d.DuAbsMax, d.MvAbsMax, Ncr.v);
}

void cm0LinearAngle(const FlexuralBuckling& b, const PrincipalDiagrams& d, double NEd,
                    AngleFactors& v) {
  const FlexuralBuckling::CriticalForces Ncr = criticalForcesOfChi(b);
  v.Cmu = cm0Linear(NEd, d.u.psi, Ncr.u);
  v.Cmv = cm0Linear(NEd, d.v.psi, Ncr.v);
}

bool kijAngleMethod1(const FlexuralBuckling& b, double NEd, AngleFactors& v) {
  const FlexuralBuckling::CriticalForces Ncr = criticalForcesOfChi(b);
  const double Ncru = Ncr.u, Ncrv = Ncr.v;
  if (atCriticalForce(NEd, Ncrv) || atCriticalForce(NEd, Ncru)) return false;
  v.lamda0 = 1.0f;
  v.CmLt = 1.0f;
  v.computed.mark({StabilityValue::lamda0, StabilityValue::CmLt});
  // Table A.1, class 3 and 4, with u for y and v for z.
  const double nu = NEd / Ncru, nv = NEd / Ncrv;
  const double muU = (1 - nu) / (1 - b.Xu * nu);
  const double muV = (1 - nv) / (1 - b.Xv * nv);
  v.kuu = v.Cmu * v.CmLt * muU / (1 - nu);
  v.kuv = v.Cmv * muU / (1 - nv);
  v.kvu = static_cast<float>(v.Cmu * v.CmLt * muV / (1 - nu));
  v.kvv = v.Cmv * muV / (1 - nv);
  return true;
}

void mcr0(const Model& m, double MyEd, double MyRd, InteractionValues& v) {
  v.lengthLT = static_cast<float>(m.kLT * m.L / (settingsInUse(m).lateralRestraints + 1));
  // Uniform moment: C1 and C3 linear in kLT through k = 0.5 and k = 1.
  const double k = m.kLT;
  const double C1 = 1.05 + (k - 0.5) / 0.5 * (1.0 - 1.05);
  const double C3 = 1.019 + (k - 0.5) / 0.5 * (1.0 - 1.019);

  const McrRule rule = sectionTraits(m.sectionType).mcr;
  const double Lm = 1000.0 * v.lengthLT;
  const double G = shearModulus(m.E);
  auto factor = [&](double Iz, double It, double Iw, double& R) {
    R = Iw / Iz + Lm * Lm * G * It / (kPiSquared * m.E * Iz);
    return C1 * kPiSquared * m.E * Iz / (Lm * Lm);
  };
  double R = 0;
  if (rule == McrRule::ThreeFactor) {
    v.Mcr0 = factor(m.Iz, m.Ix, m.Iw, R) * std::sqrt(R);
  } else if (rule == McrRule::GeneralProfile) {
    v.Mcr0 = factor(m.IzGeneral, m.IxGeneral, m.IwGeneral, R) * std::sqrt(R);
  } else if (rule == McrRule::SingleSymmetricI) {
    // The uniform moment in the sense of the member's moment: zj of the
    // flange it compresses.
    const double zj = MyEd > 0 ? m.zj2 : double(m.zj1);
    const double A = factor(m.Iz, m.Ix, m.Iw, R);
    v.Mcr0 = A * (std::sqrt(R + (C3 * zj) * (C3 * zj)) + C3 * zj);
  } else {
    return;
  }
  v.lamda0 = static_cast<float>(std::sqrt(m.gammaM1 * MyRd * 1e6 / v.Mcr0));
  v.computed.mark({StabilityValue::Mcr0, StabilityValue::lamda0});
}

bool kijMethod1(const Model& m, const FlexuralBuckling& b, const MemberActions& a,
                const MemberLtbTerms& ltb, InteractionValues& v) {
  const double NEd = a.NEd;
  // 1. aLT in single precision.
  float aLt = 1.0f - m.Ix / m.Iy;
  if (aLt < 0) aLt = 0;
  v.aLt = aLt;

  // 2. epsilon_y with the gross area, Wel,y (class 1 to 3) or Weff,y; none
  // without an axial force (its limit, below).
  using V = StabilityValue;
  v.computed.mark({V::aLt});
  const bool axialForce = NEd != 0;
  if (axialForce) {
    const double W = a.classes.classMy <= 3 ? double(m.Wely) : a.Weffy;
    v.epsilony = 1000.0 * std::fabs(ltb.MyEd) * m.A / (NEd * W);
    v.computed.mark({V::epsilony});
  } else {
    v.epsilony = 0;
  }

  // 3. C1 of the part's lateral-torsional buckling calculation, else 1.
  const double C1 = ltb.kc > 0 ? 1.0 / (double(ltb.kc) * ltb.kc) : 1.0;

  // 4.
  if (settingsInUse(m).torsionSusceptible == 0) {
    v.lamda0 = 0;
    v.computed.mark({V::lamda0});
  }

  // 5. Critical forces.
  const FlexuralBuckling::CriticalForces Ncr = criticalForcesOfChi(b);
  const double Ncry = Ncr.y, Ncrz = Ncr.z;
  if (atCriticalForce(NEd, b.NcrTF) || atCriticalForce(NEd, Ncry) ||
      atCriticalForce(NEd, Ncrz) || atCriticalForce(NEd, b.NcrT))
    return false;

  const double N = NEd;
  const double ny = N / Ncry, nz = N / Ncrz;
  const double nT = N / b.NcrT, nTF = N / b.NcrTF;

  // 6., 7. Cmy, Cmz, CmLT.
  const double lamda0 = v.lamda0;
  const double lamda0lim = 0.2 * std::sqrt(C1) * std::pow((1 - nz) * (1 - nTF), 0.25);
  if (lamda0 <= lamda0lim) {
    v.Cmy = v.Cmy0;
    v.Cmz = v.Cmz0;
    v.CmLt = 1.0f;
  } else {
    v.Cmy = v.Cmy0 + (1 - v.Cmy0) * momentShare(v, axialForce, ltb.MyEd);
    v.Cmz = v.Cmz0;
    const double CmLt = v.Cmy * v.Cmy * v.aLt / std::sqrt((1 - nz) * (1 - nT));
    v.CmLt = static_cast<float>(CmLt < 1 ? 1.0 : CmLt);
  }

  // 8. - 10.
  v.uy = (1 - ny) / (1 - b.Xy * ny);
  v.uz = (1 - nz) / (1 - b.Xz * nz);
  v.wyRatio = std::min(double(m.Wply) / m.Wely, 1.5);
  v.wzRatio = static_cast<float>(std::min(double(m.Wplz) / m.Welz, 1.5));
  v.npl = N / m.NcRd;

  // 11. Auxiliary terms, with their floors in single precision.
  const double wy = v.wyRatio, wz = v.wzRatio, npl = v.npl;
  const double My = std::fabs(ltb.MyEd), Mz = a.MzEd;
  const double chiLT = ltb.chiLT, lmax = b.lamdaMax, lz = b.lamdaz;
  const double lz4 = lz * lz * lz * lz;
  const double Cmy = v.Cmy, Cmz = v.Cmz;
  const double aLT = v.aLt;
  auto floorAt = [](double value, double floor) {
    return value < floor ? double(static_cast<float>(floor)) : value;
  };

  v.bLt = 0.5 * aLT * lamda0 * lamda0 * My / (chiLT * m.MplyRd) * Mz / m.MplzRd;
  v.Cyy = floorAt(1 + (wy - 1) * ((2 - 1.6 / wy * Cmy * Cmy * lmax -
                                   1.6 / wy * Cmy * Cmy * lmax * lmax) * npl - v.bLt),
                  double(m.Wely) / m.Wply);
  v.cLt = 10 * aLT * lamda0 * lamda0 / (5 + lz4) * My / (Cmy * chiLT * m.MplyRd);
  v.Cyz = floorAt(1 + (wz - 1) * ((2 - 14 * Cmz * Cmz * lmax * lmax / std::pow(wz, 5)) * npl - v.cLt),
                  0.6 * std::sqrt(wz / wy) * m.Welz / m.Wplz);
  v.dLt = 2 * aLT * lamda0 / (0.1 + lz4) * My / (Cmy * chiLT * m.MplyRd) * Mz / (Cmz * m.MplzRd);
  v.Czy = floorAt(1 + (wy - 1) * ((2 - 14 * Cmy * Cmy * lmax * lmax / std::pow(wy, 5)) * npl - v.dLt),
                  0.6 * std::sqrt(wy / wz) * m.Wely / m.Wply);
  v.eLt = 1.7 * aLT * lamda0 / (0.1 + lz4) * My / (Cmy * chiLT * m.MplyRd);
  v.Czz = static_cast<float>(
      floorAt(1 + (wz - 1) * (2 - 1.6 / wz * Cmz * Cmz * lmax -
                              1.6 / wz * Cmz * Cmz * lmax * lmax - v.eLt) * npl,
              double(m.Welz) / m.Wplz));

  // 12., 13. Elastic (class 3, 4) or plastic (class 1, 2) forms.
  const double CmLt = v.CmLt;
  const double ampY = Cmy * CmLt / (1 - ny), ampZ = Cmz / (1 - nz);
  if (a.classes.classMy > 2) {
    v.kyy = ampY * v.uy;
    v.kzy = ampY * v.uz;
  } else {
    v.kyy = ampY * v.uy / v.Cyy;
    v.kzy = ampY * v.uz / v.Czy * 0.6 * std::sqrt(wy / wz);
  }
  if (a.classes.classMz > 2) {
    v.kyz = ampZ * v.uy;
    v.kzz = static_cast<float>(ampZ * v.uz);
  } else {
    v.kyz = ampZ * v.uy / v.Cyz * 0.6 * std::sqrt(wz / wy);
    v.kzz = static_cast<float>(ampZ * v.uz / v.Czz);
  }
  v.computed.mark({V::Cmy, V::Cmz, V::CmLt, V::uy, V::uz, V::wyRatio, V::wzRatio, V::npl,
                   V::bLt, V::Cyy, V::cLt, V::Cyz, V::dLt, V::Czy, V::eLt, V::Czz, V::kyy,
                   V::kzy, V::kyz, V::kzz});
  return true;
}

}  // namespace membrix
