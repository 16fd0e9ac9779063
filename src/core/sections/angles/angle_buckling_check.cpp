// Member stability check of the rolled angles, EN 1993-1-1: flexural
// buckling 6.3.1 (with the effective slendernesses of Annex BB.1.2 for an
// angle held by two bolts, in flexuralBuckling), torsional-flexural
// buckling 6.3.1.4, the rule of 6.3.1.2(4) and members in bending and axial
// compression 6.3.3 with the interaction factors of Annex A or Annex B. No
// lateral-torsional buckling: chi_LT = 1. Member values: NEd (compression
// positive), MyEdMember, MzEdMember and the moment diagrams. Forces kN,
// moments kNm.
//
// Rows of the buckling control:
//   row 1  flexural buckling about y, or (6.61) with kyy and kyz
//   row 2  flexural buckling about z, or (6.62) with kzy and kzz
//   row 3  flexural buckling about v, or, in the principal axes, the larger
//          of (6.61) about u, NEd/Nb,u,Rd + kuu Mu,Ed/Mu,Rd + kuv
//          Mv,Ed/Mv,Rd, and (6.62) about v, NEd/Nb,v,Rd + kvv Mv,Ed/Mv,Rd
//          + kvu Mu,Ed/Mu,Rd (v on a tie); where the torsional-flexural
//          mode gives a lower resistance than Nb,v,Rd, the axial term of
//          (6.62) takes Nb,TF,Rd and names it
// The moment resistances are the smallest elastic ones of the section, on
// the effective section of each moment where a leg is class 4 with its tip
// in compression (Table 6.7), with gamma M1.
//
// Where this departs from the plain check:
// - An axis given as not buckling (length factor 0.001) takes chi = 1. With
//   a moment, rows 1 to 3 are written whatever the factors, so the axial
//   force with bending is never left to the section check; without a
//   moment such an axis has no row, and both axes so given read
//   "No Buckling" in row 1. A held axis holds flexure, not twist
//   (6.3.1.4(1)): row 3 takes the torsional or torsional-flexural mode
//   wherever it lies below Nb,v,Rd, both axes held too (the mode then the
//   torsional one, whose coupled flexure is held). (Where this departs from
//   the earlier routine: both axes held showed no row of twisting.)
// - An angle held by two bolts takes Annex A's factors with the critical
//   forces of the member that the effective slenderness of BB.1.2
//   describes (criticalForcesOfChi, interaction_annex_a.cpp), so that a member that
//   passes under N alone does not stop under the least moment, a class 4
//   angle's own shift moment NEd eN among them.
// - The principal-axis moments of the member are the largest magnitudes of
//   Mu = My cos a + Mz sin a and Mv = -My sin a + Mz cos a along it (the
//   stations and the calculation points), each taken with the signs of My
//   and Mz where it is found.
// - A class 4 angle in compression whose effective centroid lies eN from
//   the gross one adds NEd eN (Table 6.7) about y, z, u and v: each row
//   takes the largest magnitude of M + dM along the member, shows it as
//   "(M+dM)", the two signed so that they add up to that magnitude, and
//   names clause 6.2.9.3. The equivalent uniform moment factors take the
//   same diagrams, M + dM with the shift's own sign (the end ordinates,
//   psi and, for Annex A, the deflection of the diagram the section
//   carries); a plane without a load moment takes the shape of a uniform
//   moment (the diagrams the factors are given, checkedActions; the
//   analysis's stay as they are). (Where this departs from the earlier
//   routine: the y and z planes took the shape of |M| + |dM| in the sense
//   of the largest load moment, while the rows took M + dM.) Each row
//   takes the smallest resistance of every fibre of the effective
//   sections of both senses, so no sense of a moment needs a check of its
//   own.
// - The deflections along u and v that Table A.2 reads are those of bending
//   about the principal axes: the deflections of the design combination,
//   found with Iy and Iz, are brought to Iv and Iu through their moment
//   areas (E I delta), and added by magnitude like the largest moments
//   MuAbsMax and MvAbsMax that go with them.
// - Cmu and Cmv are those of the diagrams of Mu and Mv along the member
//   (the stations), each with its shift moment, not those of My and Mz;
//   a plane without a load moment takes the uniform shape of the shift
//   moment for the y and z rows only.
// - Row 3 shows one of the two principal-axis checks, the larger; both
//   enter bucklingIRMax.
// - The interaction factors keep the flexural values about v that their
//   tables are defined with, also where Nb,TF,Rd is the axial term.
// - A member in bending without compression (NEd = 0, or in tension) takes
//   (6.61) and (6.62), all three rows, without their axial term and with
//   the factors of NEd = 0 (the tension is not counted on to lower them).
//   (Where this departs from the earlier routine: the member check ran only
//   under compression.) As NEd falls to 0 the factors of Annex A and B
//   tend to Cm (mu = 1, no amplification, n = 0), so the rows tend to
//   Cm M / M,Rk / gamma M1 summed over both axes, each moment at its
//   largest along the member over the smallest elastic resistance of any
//   corner; an angle is bent about both principal axes by any moment, so
//   that sum can lie above the section check at one point and corner,
//   whatever the axial force. Without the rows at NEd = 0 the least
//   compression made the largest ratio jump (L 100x100x10 S235, 2 m, My =
//   5 kNm uniform: 1.12 to 1.21); no clause makes that jump, 6.3.1.2(4)
//   leaves out the buckling of compression alone, not the member in
//   bending.
//
// The check holds the model const and gives its rows, the interaction
// factors about y and z and about u and v as a value, which the member
// check writes into the model once with the member's buckling values
// (commit).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "analysis/diagram_extremes.h"
#include "base/number_format.h"
#include "checks/flexural_buckling.h"
#include "checks/interaction_factors.h"
#include "checks/ltb_values.h"
#include "checks/member_actions.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/member_check_commit.h"

namespace membrix {
namespace {

// The largest moment area E I delta / E (mm5) of a plane whose loads
// deflect by D (mm) with the second moment I, with a uniform shift moment
// dM's own added: Annex A's Cmi,0 sets it beside the largest moment of
// the diagram with the shift.
double momentArea(const Model& m, const Arr<float, 50>& D, double I, double dM) {
  return I * std::fabs(largestShiftedDeflection(m, D, dM, I));
}

// What the interaction factors of y and z take as the member's actions:
// the model's, both planes with the shift moments NEd eN added with their
// signs (shiftMomentPlane: a uniform moment where a plane carries no load
// moment), and NEd = 0 for a member in tension (6.3.3 is written for
// compression; the tension is not counted on to lower the factors).
MemberActions checkedActions(const Model& m, const AngleShiftMoments& shift) {
  MemberActions a = memberActions(m);
  shiftMomentPlane(m, true, shift.My, a.diagrams);
  shiftMomentPlane(m, false, shift.Mz, a.diagrams);
  if (!(m.NEd > 0)) a.NEd = 0;
  return a;
}

// The interaction factors of a bent angle: about y and z, and about its
// principal axes.
struct AngleMemberFactors {
  InteractionValues yz;
  AngleFactors principal;
};

// What the check gives, as a value (AngleBucklingCheck::run): its rows
// and, where the member is bent, the interaction factors of its rows.
struct AngleResult {
  BucklingRows rows;
  std::optional<AngleMemberFactors> factors;
};

// The member check's one write: the buckling values b and the result r
// into the model (trial and commit).
void commit(Model& m, const FlexuralBuckling& b, AngleResult&& r) {
  putFlexuralBuckling(m, b);
  // Row 3's axial term (axialV).
  if (m.NEd > 0 && b.NbTRd < b.NbvRd) markTorsionalModeTaken(m);
  if (r.factors) {
    // The rows took chi_LT = 1: an angle does not buckle laterally.
    takeNoLtbReduction(m);
    putInteractionValues(m, r.factors->yz);
    // Table A.1 of the principal axes: its CmLT (and lamda0) in place of
    // those of y and z.
    putAngleFactors(m, r.factors->principal);
  }
  putBucklingRows(m, std::move(r.rows));
}

}  // namespace

PrincipalDiagrams anglePrincipalDiagrams(const Model& m, const AngleShiftMoments& shift,
                                         const MemberDiagrams& d) {
  const AngleDirection a = principalDirection(m);
  const double c = a.cos, s = a.sin;
  Arr<float, 50> u{}, v{};
  for (int j = 0; j <= 50; ++j) {
    const double My = m.resultMy[j], Mz = m.resultMz[j];
    u[j] = static_cast<float>(My * c + Mz * s + shift.Mu);
    v[j] = static_cast<float>(-My * s + Mz * c + shift.Mv);
  }
  // Mu bends about the major axis as My does, Mv about the minor one.
  PrincipalDiagrams p;
  p.u = diagramShape(u, false);
  p.v = diagramShape(v, true);
  // The largest moments of the diagrams the factors take (a plane without
  // a load moment: its uniform shift moment).
  const double MyAbsMax = d.y.absMax, MzAbsMax = d.z.absMax;
  p.MuAbsMax = static_cast<float>(std::fabs(MyAbsMax * c + MzAbsMax * s));
  p.MvAbsMax = static_cast<float>(MzAbsMax * c + MyAbsMax * s);
  // Moment areas E I delta / E of the two planes (N mm3 / MPa = mm5), the
  // shift moments' own beside the loads' (the largest moments above hold
  // them too).
  const double areaZ = momentArea(m, m.resultDyULS, m.IzDeflection, shift.Mz);
  const double areaY = momentArea(m, m.resultDzULS, m.Iy, shift.My);
  p.DuAbsMax = static_cast<float>((areaZ * c + areaY * s) / m.Iv);
  p.DvAbsMax = static_cast<float>((areaY * c + areaZ * s) / m.Iu);
  return p;
}

namespace {

class AngleBucklingCheck {
 public:
  AngleBucklingCheck(const Model& m, const FlexuralBuckling& buckling)
      : m_(m), b_(buckling), shift_(angleShiftMoments(m)), actions_(checkedActions(m, shift_)) {}

  // The check, into r; false where the interaction factors ended it
  // (Annex A at a critical force). It writes nothing into the model.
  bool run(AngleResult& r) {
    const Model& m = m_;
    r.rows = emptyBucklingRows(m);
    rows_ = &r.rows;
    const AngleDirection d = principalDirection(m);
    cosA_ = d.cos;
    sinA_ = d.sin;
    memberMoments();

    const bool bending = My_ != 0 || Mz_ != 0 || Mu_ != 0 || Mv_ != 0;
    axial_ = m.NEd > 0;
    // Neither compression nor bending: nothing to check.
    if (!axial_ && !bending) return true;
    if (axial_) flexuralRows(bending);
    // Row 1 keeps its flexural meaning; row 3 the twisting of a member
    // held about both axes.
    if (!bending && !yOn() && !zOn()) r.rows.rows[0].formula = kNoBuckling;
    if (!bending) {
      pureCompressionNote();
    } else {
      AngleMemberFactors k;
      if (!yzInteraction(actions_, k.yz) || !principalInteraction(actions_.NEd, k.principal))
        return false;
      r.factors = std::move(k);
    }
    r.rows.irMax = irY_ > irZ_ ? irY_ : irZ_;
    if (irV_ > r.rows.irMax) r.rows.irMax = irV_;
    return true;
  }

 private:
  bool yOn() const { return m_.bucklingLengthFactorY > 0.002f; }
  bool zOn() const { return m_.bucklingLengthFactorZ > 0.002f; }
  RowText f1(double v) const { return rowNumber(v); }
  RowText f2(double v) const { return rowNumber(v, "0.00"); }
  // A member moment as a row shows it: its magnitude, or with a shift
  // moment "(M+dM)" of the load part and the shift.
  RowText shown(double M, double dM) const {
    if (!shift_.any()) return f1(std::fabs(M));
    return magnitudeSum(M - dM, dM);
  }
  // Element 1's name of a member moment, "My,Ed" or "(My,Ed+dMy,Ed)".
  std::string named(const char* M) const {
    const std::string name = std::string(M) + ",Ed";
    return shift_.any() ? "(" + name + "+d" + name + ")" : name;
  }
  // Resistances of (6.61) and (6.62): M,Rk / gamma M1.
  double toGammaM1(double MRd) const { return MRd * m_.gammaM0 / m_.gammaM1; }

  // The value of largest magnitude of M(My, Mz) + dM along the member, at
  // the stations and the calculation points, with its sign; the first met
  // on a tie.
  template <class Moment>
  double governing(Moment M, double dM) const {
    const Model& m = m_;
    double best = 0;
    auto take = [&](double My, double Mz) {
      const double v = M(My, Mz) + dM;
      if (std::fabs(v) > std::fabs(best)) best = v;
    };
    for (int j = 0; j <= 50; ++j) take(m.resultMy[j], m.resultMz[j]);
    for (int i = 0; i <= m.lastCalcPoint; ++i) take(at(m.MyEdAtPoints, i), at(m.MzEdAtPoints, i));
    return best;
  }

  // The member's design moments of the rows, with the shift moments, and
  // the principal diagrams the factors about u and v take.
  void memberMoments() {
    const Model& m = m_;
    const double c = cosA_, s = sinA_;
    auto My = [](double y, double) { return y; };
    auto Mz = [](double, double z) { return z; };
    auto Mu = [c, s](double y, double z) { return y * c + z * s; };
    auto Mv = [c, s](double y, double z) { return -y * s + z * c; };
    My_ = shift_.any() ? governing(My, shift_.My) : m.MyEdMember;
    Mz_ = shift_.any() ? governing(Mz, shift_.Mz) : m.MzEdMember;
    Mu_ = governing(Mu, shift_.Mu);
    Mv_ = governing(Mv, shift_.Mv);
    principal_ = anglePrincipalDiagrams(m, shift_, actions_.diagrams);
  }

  // The axial terms of the principal-axis rows: Nb,u,Rd in (6.61); Nb,v,Rd
  // in (6.62), or the torsional-flexural mode where it gives the lower
  // resistance (EN 1993-1-1 6.3.1.4), which takes the place of the
  // flexural mode about the minor axis as it does about z.
  struct Axial {
    const char* name;
    double NbRd;
  };
  Axial axialV() const {
    if (b_.NbTRd < b_.NbvRd) return {b_.torsionalFlexural ? "Nb,TF,Rd" : "Nb,T,Rd", b_.NbTRd};
    return {"Nb,v,Rd", b_.NbvRd};
  }
  Axial axialU() const { return {"Nb,u,Rd", b_.NbuRd}; }

  // Row text of flexural buckling: NEd / Nb,Rd. Rows 1 and 2 are shown
  // with " = " between formula, numbers and ratio (result_text.cpp); row
  // 3 carries its own.
  void axialRow(CheckRow& row, double& color, double& IR, const char* name, double NbRd,
                bool ownEquals) {
    IR = std::fabs(m_.NEd / NbRd);
    row.formula = std::string("IR = NEd/") + name + (ownEquals ? "  = " : " ");
    row.numbers = f1(m_.NEd) + "/" + f1(NbRd);
    setRowRatio(row, IR, " (Ch 6.3.1)", ownEquals ? " = " : "");
    color = resultColor(m_, IR);
  }

  // EN 1993-1-1 (6.46) about y, z and v (or the torsional-flexural mode).
  void flexuralRows(bool bending) {
    BucklingRows& r = *rows_;
    if (yOn() || bending)
      axialRow(r.rows[0], r.colour1, irY_, "Nb,y,Rd", b_.NbyRd, false);
    if (zOn() || bending)
      axialRow(r.rows[1], r.colour2, irZ_, "Nb,z,Rd", b_.NbzRd, false);
    double color3 = 0;
    const Axial v = axialV();
    axialRow(r.rows[2], color3, irV_, v.name, v.NbRd, true);
    r.colour3 = static_cast<int16_t>(color3);
  }

  // EN 1993-1-1 6.3.1.2(4): no buckling check when the slendernesses about
  // y and z, or their ratios NEd/Ncr, are small, and so are those about v
  // and of the torsional-flexural mode.
  void pureCompressionNote() {
    const double N = m_.NEd;
    auto small = [&](double lamda, double Ncr) { return lamda <= 0.2 || std::fabs(N / Ncr) <= 0.04; };
    const bool yz = (b_.lamday <= 0.2 && b_.lamdaz <= 0.2) ||
                    (std::fabs(N / b_.Ncry) <= 0.04 && std::fabs(N / b_.Ncrz) <= 0.04);
    const bool v = small(b_.lamdav, b_.Ncrv);
    const bool torsional = small(b_.lamdaT, torsionalCriticalForce(b_));
    if (!yz || !v || !torsional) return;
    for (CheckRow& row : rows_->rows) clearRow(row);
    rows_->rows[0].formula = !yOn() && !zOn() ? kNoBuckling : kNoBucklingCheck;
    irY_ = irZ_ = irV_ = 0;
  }

  // (6.61) and (6.62) about y and z for the actions a, their factors into
  // k; false when Annex A found the axial force at a critical force.
  bool yzInteraction(const MemberActions& a, InteractionValues& k) {
    const Model& m = m_;
    // An angle does not buckle laterally: chi_LT = 1, C1 = 1, and Annex A
    // without Mcr,0.
    const double chiLT = 1;
    const InteractionFactors f = interactionFactors(m, b_, false, a, {m.MyEdMember, chiLT, 0});
    if (f.atCriticalForce) return false;
    k = f.values;
    BucklingRows& r = *rows_;
    CheckRow& r1 = r.rows[0];
    CheckRow& r2 = r.rows[1];
    if (My_ != 0) {
      const double MyRd = toGammaM1(m.MyRdMin);
      const double term = std::fabs(My_) / (chiLT * MyRd);
      const std::string formula = "*" + named("My") + "/(xLT*My,Rd) ";
      const RowText numbers =
          "*" + shown(My_, shift_.My) + "/(" + f2(chiLT) + "*" + f1(MyRd) + ")";
      irY_ += k.kyy * term;
      addTerm(r1, "kyy" + formula, f2(k.kyy) + numbers);
      irZ_ += k.kzy * term;
      addTerm(r2, "kzy" + formula, f2(k.kzy) + numbers);
    }
    if (Mz_ != 0) {
      const double MzRd = toGammaM1(m.MzRdMin);
      const double term = std::fabs(Mz_) / MzRd;
      const RowText numbers = "*" + shown(Mz_, shift_.Mz) + "/" + f1(MzRd);
      irY_ += k.kyz * term;
      addTerm(r1, "kyz*" + named("Mz") + "/Mz,Rd ", f2(k.kyz) + numbers);
      irZ_ += k.kzz * term;
      addTerm(r2, "kzz*" + named("Mz") + "/Mz,Rd ", f2(k.kzz) + numbers);
    }
    // Without axial force a row has no term where neither moment acts.
    if (!r1.formula.empty()) {
      setRowRatio(r1, irY_, clause());
      r.colour1 = resultColor(m, irY_);
    }
    if (!r2.formula.empty()) {
      setRowRatio(r2, irZ_, clause());
      r.colour2 = resultColor(m, irZ_);
    }
    return true;
  }

  // A moment term of (6.61) or (6.62): after the row's terms with " + ",
  // or the first of a row without axial force.
  static void addTerm(CheckRow& row, const std::string& formula, const RowText& numbers) {
    if (row.formula.empty()) {
      row.formula = "IR = " + formula;
      row.numbers = numbers;
    } else {
      row.formula += " + " + formula;
      row.numbers += "+" + numbers;
    }
  }

  const char* clause() const { return shift_.any() ? " (Ch 6.3.3; 6.2.9.3)" : " (Ch 6.3.3)"; }

  // The principal-axis forms of (6.61), buckling about u, and (6.62),
  // about v, for the axial force NEd (kN) of the factors, their factors
  // into k; row 3 shows the larger. False when Annex A found the axial
  // force at a critical force.
  bool principalInteraction(double NEd, AngleFactors& k) {
    const Model& m = m_;
    const AngleInteractionFactors f = angleInteractionFactors(m, b_, principal_, NEd);
    if (f.atCriticalForce) return false;
    k = f.values;
    const MomentTerm u{"Mu", Mu_, shift_.Mu, toGammaM1(m.MuRd)};
    const MomentTerm v{"Mv", Mv_, shift_.Mv, toGammaM1(m.MvRd)};
    // (6.62) about v, then (6.61) about u.
    CheckRow aboutV{}, aboutU{};
    irV_ = principalRow(aboutV, axialV(), {"kvv", k.kvv, v}, {"kvu", k.kvu, u});
    const double irU = principalRow(aboutU, axialU(), {"kuu", k.kuu, u}, {"kuv", k.kuv, v});
    BucklingRows& r = *rows_;
    if (irU > irV_) {
      irV_ = irU;
      r.rows[2] = std::move(aboutU);
    } else {
      r.rows[2] = std::move(aboutV);
    }
    r.colour3 = resultColor(m, irV_);
    return true;
  }

  // A moment of a principal-axis row: its name, the member moment with the
  // shift moment in it (kNm, signed), the shift and M,Rk / gamma M1.
  struct MomentTerm {
    const char* name;
    double M, dM, MRd;
  };
  struct Factor {
    const char* name;
    double k;
    MomentTerm M;
  };
  // NEd / Nb,Rd + k1 |M1| / M1,Rd + k2 |M2| / M2,Rd into `row`; its ratio.
  double principalRow(CheckRow& row, const Axial& axial, const Factor& first,
                      const Factor& second) const {
    double IR = 0;
    if (axial_) {
      IR = std::fabs(m_.NEd / axial.NbRd);
      row.formula = std::string("IR = NEd/") + axial.name + " ";
      row.numbers = f1(m_.NEd) + "/" + f1(axial.NbRd);
    }
    for (const Factor& f : {first, second}) {
      if (f.M.M == 0) continue;
      IR += f.k * std::fabs(f.M.M) / f.M.MRd;
      addTerm(row, std::string(f.name) + "*" + named(f.M.name) + "/" + f.M.name + ",Rd ",
              f2(f.k) + "*" + shown(f.M.M, f.M.dM) + "/" + f1(f.M.MRd));
    }
    if (row.formula.empty()) return 0;
    row.formula += " = ";
    setRowRatio(row, IR, clause(), " = ");
    return IR;
  }

  const Model& m_;
  const FlexuralBuckling& b_;  // the member's buckling values
  const AngleShiftMoments shift_;
  // What the interaction factors of y and z take (checkedActions).
  const MemberActions actions_;
  double cosA_ = 1, sinA_ = 0;
  // The member moments of the rows (kNm, signed, with the shift moments).
  double My_ = 0, Mz_ = 0, Mu_ = 0, Mv_ = 0;
  // The principal diagrams along the member, with the shift moments.
  PrincipalDiagrams principal_;
  BucklingRows* rows_ = nullptr;  // the rows of the result being checked
  double irY_ = 0, irZ_ = 0, irV_ = 0;
  bool axial_ = false;  // NEd > 0: the rows start with their axial term
};

}  // namespace

void checkBucklingAngle(Model& m) {
  commitFinishedCheckOnBuckling<AngleResult>(
      m,
      [](const Model& held, const FlexuralBuckling& b, AngleResult& r) {
        return AngleBucklingCheck(held, b).run(r);
      },
      commit);
}

}  // namespace membrix
