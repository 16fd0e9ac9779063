// Cross-section check of the rolled angles at the calculation points,
// EN 1993-1-1: tension 6.2.3, compression 6.2.4, the elastic criterion of
// 6.2.1(7) (linear sum of the stress ratios at a point) for axial force with
// bending, 6.2.9.3 for a class 4 angle, shear 6.2.6. Forces kN, moments
// kNm.
//
// Rows of the section control, each with the largest IR of its group:
//   row 1  axial force alone (once); N + My + Mz at the three section points
//   row 2  N + Mu + Mv at the three section points
//   row 3  shear in z, then shear in y
// A check raises its row only with an IR strictly greater than the row's so
// far: the first calculation point keeps the row on a tie. At one point,
// point 2 wins a tie with point 1, point 3 only when strictly larger.
//
// The sums are taken at fibres of the outline: the outer and the inner
// face of each leg at its tip, at the heel, and where an effective section
// of the sum begins or ends a strip it leaves out. Each term of a sum puts
// its stress there on its own effective section (angle_effective.cpp):
// - each moment on the effective section of that moment alone (EN
//   1993-1-1 6.2.9.3, EN 1993-1-5 4.3(4));
// - the axial force of a class 4 angle in compression on the effective
//   section in compression (EN 1993-1-5 4.3(3)): it acts at the gross
//   centroid, eN from the centroid of Aeff, and puts NEd / Aeff and the
//   stresses of NEd eN on that section; a class 3 angle, or one in
//   tension, takes NEd / A (NRd) everywhere.
// A strip that an effective section leaves out carries none of that
// term's stress: a fibre there takes the other terms alone (a leg's tip
// that compression leaves out takes the moments' stresses, so that the
// least compression changes nothing there), and a strip's edge is a fibre
// on each of its sides. The sum is linear along a face between those
// fibres, so that its largest value lies at one of them. The governing
// fibre is the stress criterion of 6.2.9.3(1) with the effective widths of
// EN 1993-1-5 4.3(3) and (4). (Where this departs from the earlier
// routine: each moment and NEd eN took their stresses at a corner of
// their own effective section, a different point in each, and NEd eN those
// of the moment's section, whose tips the compression leaves out: L 80x40x6
// S460 under 136.77 kN alone read 0.973 where NEd on the effective section
// puts 476.8 MPa, 1.037 fy, at the inner corner of the long leg's tip.)
//
// Signs: axial ratios are positive in tension (rN = -NEd/NRd). Positive My
// compresses the tip of the h-leg (point 1), as it compresses the top
// flange of every other family, and stretches the heel side (points 2 and
// 3); positive Mz stretches the tip of the b-leg (point 3) and compresses
// the heel side. The principal moments are Mu = My cos a + Mz sin a and
// Mv = -My sin a + Mz cos a. The y/z sums at the points take the sign of My
// that the principal-axis sums take, so that both rows see the same side in
// tension.
//
// The numbers of a sum show each term as it adds at the governing fibre:
// the magnitudes of NEd, of the shift moments NEd eN (over the resistance
// of the effective section in compression there, "Mu,Aeff,Rd") and of the
// moments, each with the sign of its stress relative to the sum's, so that
// they add up to the ratio shown; a term whose section leaves the fibre
// out, or a moment about an axis through it (u through the heel of an
// equal angle), adds nothing there and is left out of the row.
//
// High shear, EN 1993-1-1 6.2.8(3) and 6.2.10(3) (sections/shared/high_shear.h):
// each leg is the shear area of the shear along it, the h-leg's strip
// (h - t) t of Vz and the b-leg's (b - t) t of Vy (legShearArea). rho
// follows the strip's Vpl,Rd of 6.2.6(2), 1.5 times the elastic resistance
// that the shear row shows (6.2.6(4)); 6.2.6(3) gives no Av for angles, and
// the strip, shorter than the leg, gives the smaller Vpl,Rd and so the
// larger rho. A shear above half of Vpl,Rd leaves its leg (1 - rho) fy. The
// sums stay elastic checks of the stresses at the fibres (6.2.1(5) and
// (7)), so the reduced yield strength is the limit of the stress at the
// leg's own fibres, while the stresses stay those of the whole (or
// effective) section, whose stiffness the shear does not change:
// - at the fibres of the leg, and at the heel, where its outer face begins
//   (under a moment about the leg's own axis that face carries the heel's
//   stress), the moments' stresses (and those of NEd eN) count against
//   (1 - rho) fy: their resistances there are (1 - rho) times those at fy,
//   MV,y,Rd and so on in the row. The heel takes the smaller strength of
//   its two legs. The reduction belongs to the fibre, not to an axis: the
//   principal u/v sums take it as the y/z sums do, although the shear
//   areas lie along y and z.
// - the axial term is NEd over NV,Rd, the axial resistance of the section
//   whose legs carry (1 - rho) fy (6.2.10(3); 6.2.1(7) takes the
//   resistances with the reductions of 6.2.8), at a fibre where the axial
//   stress adds to the moments'; where it opposes them it relieves the
//   fibre, and takes NRd unreduced, so that a high shear never enlarges
//   the relief (as the fibre sums of the other families).
// - the clause names 6.2.8 (without axial force) or 6.2.10 (with it) where
//   a term of the sum shown is reduced for shear; below half of Vpl,Rd
//   nothing changes.
//
// Where this departs from the angles' earlier check: it checked shear
// alone (6.2.6) and never reduced the sums for it; EN 1993-1-1 6.2.8 and
// 6.2.10 do, as above.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "checks/result_row.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/angle_design.h"
#include "sections/shared/high_shear.h"

namespace membrix {
namespace {

struct SectionRow {
  CheckRow& text;
  double& IR;
  double& color;
};

// Raises the row with the check's texts when IR beats the row's IR so far.
void raise(const Model& m, SectionRow row, double IR, std::string formula, RowText numbers,
           RowText clause) {
  if (!(IR > row.IR)) return;
  row.IR = IR;
  row.text = resultRow(IR, std::move(formula), std::move(numbers), std::move(clause));
  row.color = resultColor(m, IR);
}

// A fibre where the sums are taken: a point of a leg's outer or inner face,
// p along the leg from the heel's outer face, approached from the heel's
// side of p or from the tip's (where a strip begins or ends, the section
// that leaves it out has the fibre on one side only); the heel is the
// h-leg's fibre at p = 0. Its section point: 1 on the h-leg, 2 the heel, 3
// on the b-leg.
struct Fibre {
  int leg;
  double p;
  bool inner;
  bool tipSide;
  int point;
  double y, z;  // from the heel, mm
};

// Whether a section that leaves out the strip keeps the fibre.
bool keeps(const LegStrip& s, const Fibre& f) {
  if (f.p == 0 || !s.any()) return true;
  return f.tipSide ? !(s.from <= f.p && f.p < s.to) : !(s.from < f.p && f.p <= s.to);
}
bool keeps(const AngleSection& e, const Fibre& f) { return keeps(e.strips().of(f.leg), f); }

// The fibres of a sum whose terms take the given sections: each leg's tip
// (outer face first), then each edge of a strip a section leaves out of
// it, on both sides; then the heel.
std::vector<Fibre> fibresOf(const Model& m, std::initializer_list<const AngleSection*> sections) {
  std::vector<Fibre> fibres;
  const double t = m.tw;
  auto add = [&](int leg, double p, bool tipSide) {
    for (bool inner : {false, true}) {
      const double across = inner ? t : 0;
      const double y = leg == kLegH ? across : p, z = leg == kLegH ? p : across;
      fibres.push_back({leg, p, inner, tipSide, leg == kLegH ? 1 : 3, y, z});
    }
  };
  for (int leg : {kLegH, kLegB}) {
    const double s = leg == kLegH ? m.h : m.b;
    add(leg, s, false);
    for (const AngleSection* e : sections) {
      const LegStrip& strip = e->strips().of(leg);
      if (!strip.any()) continue;
      for (double p : {strip.from, strip.to}) {
        if (!(p < s)) continue;
        add(leg, p, false);
        add(leg, p, true);
      }
    }
  }
  fibres.push_back({kLegH, 0, false, false, 2, 0, 0});
  return fibres;
}

// The legs at one calculation point as the shear areas of EN 1993-1-1
// 6.2.8(3): the h-leg's of Vz, the b-leg's of Vy, rho from the Vpl,Rd of
// each strip; and the yield strength left at the fibres of each section
// point over fy (the heel the smaller of its legs').
struct LegShear {
  ReducedShearArea h, b;
  double strength(int point) const {
    if (point == 1) return h.strength();
    if (point == 3) return b.strength();
    return std::min(h.strength(), b.strength());
  }
};

LegShear legShear(const Model& m) {
  auto leg = [&](double VEd, double s) {
    const double area = legShearArea(m, s);
    return reducedShearArea(VEd, plasticShearResistance(m, area), area);
  };
  return {leg(m.VzEd, m.h), leg(m.VyEd, m.b)};
}

class AngleSectionCheck {
 public:
  explicit AngleSectionCheck(Model& m)
      : m_(m),
        row1_{m.sectionRow1Data, m.sectionRow1IR, m.sectionRow1Color},
        row2_{m.sectionRow2Data, m.sectionRow2IR, m.sectionRow2Color},
        row3_{m.sectionRow3Data, m.sectionRow3IR, m.sectionRow3Color},
        bending_(m),
        gross_(m),
        shift_(angleShiftMoments(m)) {
    // NEd at the gross centroid on the effective section in compression
    // (class 4 in compression, a leg reduced).
    const AngleStrips strips = angleCompressionStrips(m);
    if (shift_.any() && (strips.h.any() || strips.b.any())) compression_.emplace(m, strips);
  }

  void run() {
    Model& m = m_;
    for (SectionRow row : {row1_, row2_, row3_}) {
      clearRow(row.text);
      row.IR = 0;
    }
    m.NRd = m.NEd > 0 ? m.NcRd : m.NtRd;
    const AngleDirection d = principalDirection(m);
    cosA_ = d.cos;
    sinA_ = d.sin;

    axialForce();
    for (int i = 0; i <= m.lastCalcPoint; ++i) atPoint(i);

    m.sectionIRMax = m.sectionRow1IR > m.sectionRow2IR ? m.sectionRow1IR : m.sectionRow2IR;
    if (m.sectionRow3IR > m.sectionIRMax) m.sectionIRMax = m.sectionRow3IR;
  }

 private:
  RowText f(double v) const { return rowNumber(v); }
  RowText position(double x) const { return " (" + rowNumber(x, "0.00"); }

  // EN 1993-1-1 6.2.3 / 6.2.4, written once: the axial force is constant
  // along the member, the position shown is that of calculation point 5.
  void axialForce() {
    Model& m = m_;
    if (m.NEd == 0) return;
    const bool tension = m.NEd < 0;
    const double NRd = tension ? m.NtRd : m.NcRd;
    raise(m, row1_, std::fabs(m.NEd / NRd), "IR = NEd/NRd = ",
          f(std::fabs(m.NEd)) + "/" + f(NRd) + " = ",
          position(at(m.calcPointX, 5)) + (tension ? "L; Ch 6.2.3)" : "L; Ch 6.2.4)"));
  }

  // The two axes of a sum: the y/z sum (row 1) or the u/v sum (row 2).
  struct Axes {
    int axis1, axis2;
    char name1, name2;
    double dM1, dM2;  // the shift moments NEd eN about them
  };
  Axes yz() const { return {kAngleAxisY, kAngleAxisZ, 'y', 'z', shift_.My, shift_.Mz}; }
  Axes uv() const { return {kAngleAxisU, kAngleAxisV, 'u', 'v', shift_.Mu, shift_.Mv}; }

  // The effective section of the moment M about the axis; a moment of 0
  // puts no stress anywhere and takes the gross section, which leaves no
  // fibre out.
  const AngleSection& sectionOf(int axis, double M) const {
    return M == 0 ? gross_ : bending_.of(axis, M);
  }

  // A fibre of a sum with what each term puts there: per kNm of each
  // moment on its section (where that section keeps the fibre), and NEd
  // eN's stress on the section in compression, all over fy / gammaM0.
  struct FibreTerms {
    Fibre f;
    bool keepsN;
    double shift;           // NEd eN, over fd
    double shift1, shift2;  // per kNm of each shift moment
    bool keeps1, keeps2;
    double r1, r2;  // per kNm of each moment
  };
  // The fibres of the sum about the axes with moments of the signs given:
  // formed once per run for each pair of signs (or 0) the sum meets.
  const std::vector<FibreTerms>& fibres(const Axes& a, double M1, double M2) {
    const int row = a.axis1 == kAngleAxisY ? 0 : 1;
    auto sign = [](double M) { return M > 0 ? 0 : M < 0 ? 1 : 2; };
    std::optional<std::vector<FibreTerms>>& cached = fibres_[row][sign(M1) + 3 * sign(M2)];
    if (cached) return *cached;
    const AngleSection& e1 = sectionOf(a.axis1, M1);
    const AngleSection& e2 = sectionOf(a.axis2, M2);
    const AngleSection* c = compression_ ? &*compression_ : nullptr;
    std::vector<FibreTerms> terms;
    for (const Fibre& f : c ? fibresOf(m_, {c, &e1, &e2}) : fibresOf(m_, {&e1, &e2})) {
      FibreTerms t{f, true, 0, 0, 0, keeps(e1, f), keeps(e2, f), e1.ratio(a.axis1, f.y, f.z),
                   e2.ratio(a.axis2, f.y, f.z)};
      if (c) {
        t.keepsN = keeps(*c, f);
        t.shift1 = c->ratio(a.axis1, f.y, f.z);
        t.shift2 = c->ratio(a.axis2, f.y, f.z);
        t.shift = a.dM1 * t.shift1 + a.dM2 * t.shift2;
      }
      terms.push_back(t);
    }
    return cached.emplace(std::move(terms));
  }

  // A sum at one fibre: the axial ratio (tension positive) with the
  // resistance it takes, the ratios of NEd eN and of the moments over the
  // yield strength left there, and |their sum|; kNoResistanceRatio where
  // shear has used up a resistance that the sum needs.
  struct FibreSum {
    double rN, NRd;
    double sShift, s1, s2;
    double IR;
  };
  FibreSum sumAt(const FibreTerms& t, double M1, double M2) const {
    const Model& m = m_;
    const double strength = shear_.strength(t.f.point);
    const double stress1 = t.keeps1 ? M1 * t.r1 : 0;
    const double stress2 = t.keeps2 ? M2 * t.r2 : 0;
    const double shift = t.keepsN ? t.shift : 0;
    const double moments = stress1 + stress2 + shift;
    const bool axial = m.NEd != 0 && t.keepsN;
    // NV,Rd where the axial stress adds to the moments', NRd where it
    // relieves them.
    const bool adds = axial && -m.NEd * moments >= 0;
    FibreSum c{};
    c.NRd = adds ? axialResistance_ : m.NRd;
    c.rN = axial && c.NRd > 0 ? -m.NEd / c.NRd : 0;
    if (strength > 0) {
      c.sShift = shift / strength;
      c.s1 = stress1 / strength;
      c.s2 = stress2 / strength;
    }
    const bool usedUp = (axial && !(c.NRd > 0)) || (!(strength > 0) && moments != 0);
    c.IR = usedUp ? kNoResistanceRatio : std::fabs(c.rN + c.sShift + c.s1 + c.s2);
    return c;
  }

  // The governing fibre: the largest of point 1 (the first of equal ones),
  // the heel unless point 1 is strictly larger, point 3 only when strictly
  // larger than that.
  struct Governing {
    const FibreTerms* terms;
    FibreSum sum;
  };
  Governing governing(const std::vector<FibreTerms>& fibres, double M1, double M2) const {
    std::array<std::optional<Governing>, 4> best;  // by section point
    for (const FibreTerms& t : fibres) {
      const FibreSum s = sumAt(t, M1, M2);
      std::optional<Governing>& b = best[t.f.point];
      if (!b || s.IR > b->sum.IR) b = Governing{&t, s};
    }
    Governing g = best[1]->sum.IR > best[2]->sum.IR ? *best[1] : *best[2];
    if (best[3]->sum.IR > g.sum.IR) g = *best[3];
    return g;
  }

  // Whether the fibre lies on the axis of a section (the heel of an equal
  // angle about u): a moment about it puts no stress there.
  static bool onAxis(double ratio, double smallest) {
    return !(std::fabs(ratio) * 1e6 * smallest >= 1);
  }
  static double resistanceOf(double ratio) {
    return std::fabs(ratio) > 0 ? 1 / std::fabs(ratio) : HUGE_VAL;
  }
  // The smallest resistance of the section in compression about the axis.
  double compressionResistance(int axis) const {
    return std::min(compression_->resistance(axis, 1), compression_->resistance(axis, -1));
  }
  // The resistance the row shows for the moment M about the axis at the
  // fibre, on M's section: where the section leaves the fibre out or the
  // axis passes through it, the axis' smallest.
  double shownResistance(int axis, bool kept, double ratio) const {
    const double smallest = bending_.resistance(axis);
    return kept && !onAxis(ratio, smallest) ? resistanceOf(ratio) : smallest;
  }
  // Whether a term of the sum at the fibre is reduced for shear.
  bool reducedForShear(const Governing& g) const {
    return shear_.strength(g.terms->f.point) < 1 || g.sum.NRd < m_.NRd;
  }
  // The end of element 4: position, section point and clause, with 6.2.8
  // (6.2.10 with axial force) where the sum takes a term reduced for shear.
  RowText pointClause(double x, int point, bool shear) const {
    std::string clause = compression_ ? "6.2.9.3" : "6.2.1";
    if (shear) clause += m_.NEd != 0 ? "/6.2.10" : "/6.2.8";
    return position(x) + "L, point: " + rowNumber(point, "0") + ", Ch " + clause + ")";
  }
  // Formula and numbers of a sum at its governing fibre: "IR =
  // NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = " (with the shift moments
  // "+dMy,Ed/My,Aeff,Rd+dMz,Ed/Mz,Aeff,Rd" after the axial term, at a
  // fibre of a leg at (1 - rho) fy "MV,y,Rd") and each term as it is added,
  // the magnitudes of NEd, the shift moments and the moments over the
  // resistances that the sum takes there, with the signs of their ratios
  // relative to the sum's, so that the printed sum is its ratio. A term
  // that adds nothing there is left out of both.
  RowTexts texts(const Axes& a, const Governing& g, double M1, double M2) const {
    const FibreTerms& t = *g.terms;
    const FibreSum& c = g.sum;
    const double strength = std::max(0.0, shear_.strength(t.f.point));
    const double sign = c.rN + c.sShift + c.s1 + c.s2 < 0 ? -1 : 1;
    std::string formula;
    RowText numbers;
    auto add = [&](const std::string& name, const RowText& number, double ratio) {
      if (!formula.empty()) formula += "+";
      // (A relieving term keeps its "-" also where it prints as 0.0: it
      // may print with the further decimals the row needs.)
      const bool relieves = sign * ratio < 0;
      numbers += (relieves ? "-" : numbers.empty() ? "" : "+") + number;
      formula += name;
    };
    auto rd = [&](char axis, const char* section) {
      return (strength < 1 ? std::string("MV,") + axis : std::string("M") + axis) + section +
             ",Rd";
    };
    const RowText axial = f(std::fabs(m_.NEd)) + "/" + f(c.NRd);
    if (t.keepsN) add("NEd/NRd", axial, c.rN);
    if (compression_ && t.keepsN) {
      auto addShift = [&](char axis, int index, double dM, double perkNm) {
        if (dM == 0 || onAxis(perkNm, compressionResistance(index))) return;
        add(std::string("dM") + axis + ",Ed/" + rd(axis, ",Aeff"),
            f(std::fabs(dM)) + "/" + f(strength * resistanceOf(perkNm)), dM * perkNm);
      };
      addShift(a.name1, a.axis1, a.dM1, t.shift1);
      addShift(a.name2, a.axis2, a.dM2, t.shift2);
    }
    auto addMoment = [&](char axis, int index, double M, bool kept, double perkNm, double s) {
      if (!kept || onAxis(perkNm, bending_.resistance(index))) return;
      add(std::string("M") + axis + ",Ed/" + rd(axis, ""),
          f(std::fabs(M)) + "/" + f(strength * resistanceOf(perkNm)), s);
    };
    addMoment(a.name1, a.axis1, M1, t.keeps1, t.r1, c.s1);
    addMoment(a.name2, a.axis2, M2, t.keeps2, t.r2, c.s2);
    if (formula.empty()) add("NEd/NRd", axial, 0);
    return {"IR = " + formula + " = ", numbers + " = ", ""};
  }

  // The sum at the section points: its governing fibre raises the row.
  Governing sumAtPoint(SectionRow row, const Axes& a, double M1, double M2, double x) {
    const Governing g = governing(fibres(a, M1, M2), M1, M2);
    if (g.sum.IR > row.IR) {
      const RowTexts t = texts(a, g, M1, M2);
      raise(m_, row, g.sum.IR, t.formula, t.numbers,
            pointClause(x, g.terms->f.point, reducedForShear(g)));
    }
    return g;
  }

  void atPoint(int i) {
    Model& m = m_;
    const double x = at(m.calcPointX, i);
    m.MyEd = at(m.MyEdAtPoints, i);
    m.MzEd = at(m.MzEdAtPoints, i);
    m.VyEd = std::fabs(at(m.VyEdAtPoints, i));
    m.VzEd = std::fabs(at(m.VzEdAtPoints, i));
    const double My = m.MyEd, Mz = m.MzEd;
    // The legs under the point's shears (6.2.8(3)) and NV,Rd (6.2.10(3)).
    shear_ = legShear(m);
    axialResistance_ = shearReducedAxialResistance(m, m.NRd, {shear_.h, shear_.b});

    // N + My + Mz (6.2.1(7), 6.2.9.3). The governing fibre's resistances
    // stay those at fy: the member checks read them.
    const Governing gYz = sumAtPoint(row1_, yz(), My, Mz, x);
    const FibreTerms& t = *gYz.terms;
    m.MyRdGammaM1 = shownResistance(kAngleAxisY, t.keeps1, t.r1);
    m.MzRdGammaM1 = shownResistance(kAngleAxisZ, t.keeps2, t.r2);

    // N + Mu + Mv about the principal axes.
    m.MuEd = static_cast<float>(My * cosA_ + Mz * sinA_);
    m.MvEd = -My * sinA_ + Mz * cosA_;
    sumAtPoint(row2_, uv(), m.MuEd, m.MvEd, x);

    // EN 1993-1-1 6.2.6, z before y.
    if (m.VzEd != 0)
      raise(m, row3_, m.VzEd / m.VzRd, "IR = Vz,Ed/Vz,Rd = ",
            f(m.VzEd) + "/" + f(m.VzRd) + " = ", position(x) + "L; Ch 6.2.6)");
    if (m.VyEd != 0)
      raise(m, row3_, m.VyEd / m.VyRd, "IR = Vy,Ed/Vy,Rd = ",
            f(m.VyEd) + "/" + f(m.VyRd) + " = ", position(x) + "L; Ch 6.2.6)");
  }

  Model& m_;
  SectionRow row1_, row2_, row3_;
  const AngleBendingSections bending_;
  const AngleSection gross_;
  const AngleShiftMoments shift_;
  std::optional<AngleSection> compression_;  // class 4 in compression
  // The fibres of the y/z and the u/v sum for each pair of signs (+, -, 0).
  std::array<std::array<std::optional<std::vector<FibreTerms>>, 9>, 2> fibres_;
  double cosA_ = 1, sinA_ = 0;
  LegShear shear_{};            // the legs at the point
  double axialResistance_ = 0;  // NV,Rd at the point
};

}  // namespace

void checkSectionAngle(Model& m) { AngleSectionCheck(m).run(); }

}  // namespace membrix
