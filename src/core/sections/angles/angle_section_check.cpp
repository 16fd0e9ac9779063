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
// The sums are taken at fibres of the angle's outline (angle_outline.h:
// root fillet and rounded toes, the shape whose values the table gives):
// the heel, the outer corner of each leg's end face and the inner end of
// that face, where the toe's arc begins on the inner face, the outer and
// inner face where an effective section of the sum begins or ends a strip
// it leaves out, and on each toe's arc the point where the sum is largest
// and where it is least (the sum is linear over a part of the section that
// the same terms reach, and its extremes over a part lie at the corners of
// its outline or on an arc; the concave root fillet is never one). Each
// term of a sum puts its stress there on its own effective section
// (angle_effective.cpp):
// - each moment on the effective section of that moment alone (EN
//   1993-1-1 6.2.9.3, EN 1993-1-5 4.3(4)); a strip that section leaves
//   out carries none of that moment's stress;
// - the axial force NEd / Aeff at every fibre (EN 1993-1-1 (6.44); NEd /
//   A, NRd, of a class 3 angle or one in tension);
// - the shift moments NEd eN of a class 4 angle in compression (NEd at
//   the gross centroid, eN from the centroid of Aeff): at a fibre of the
//   effective section in compression, the stresses of their free bending
//   on that section (EN 1993-1-5 4.3(3): the real stress of the axial
//   force on Aeff), in both rows; at a fibre that section leaves out,
//   (6.44)'s (M + NEd eN) / Weff: each shift moment with its moment, on
//   the effective section of their sum about that axis (a moment alone,
//   as 6.2.9.3(2) forms Weff), the shift moment by its free bending.
// A strip's edge is a fibre on each of its sides. The governing fibre is
// the stress criterion of 6.2.9.3(1) with the effective widths of EN
// 1993-1-5 4.3(3) and (4). (Where this departs from the earlier routine:
// a fibre that Aeff left out took no NEd / Aeff, which (6.44) does not
// allow, the toes were taken square, and the y/z row took the shift
// moments in bending in their own planes. L 150x100x12 S355, N 39.35,
// My 13.565, Mz -5.089 kNm: 0.9999 with no axial term at the tip of the
// long leg, which compression leaves out; 0.9985 on the toe's arc there
// with NEd / Aeff and NEd eN. L 200x100x10 S355 under 221.73 kN alone:
// the y/z row 0.72 where the stress of NEd on Aeff is 0.950.)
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
// of the effective section in compression there, "Mu,Aeff,Rd", or outside
// it of the moment's section, "Mu,Rd") and of the moments, each with the
// sign of its stress relative to the sum's, so that they add up to the
// ratio shown; a term whose section leaves the fibre out, or a moment
// about an axis through it (u through the heel of an equal angle), adds
// nothing there and is left out of the row.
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
//   whose legs carry (1 - rho) fy (in class 4 under compression the part
//   of a leg's strip that Aeff keeps: the part it leaves out carries no
//   axial force; 6.2.10(3); 6.2.1(7) takes the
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
#include <deque>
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
// The row keeps IR at most kNoResistanceRatio (shownRatio), the ratio of a
// resistance used up: as a high shear takes rho to 1, (1 - rho) fy at a
// leg's fibres tends to 0 and the sum grows past any bound, and at rho = 1
// it is kNoResistanceRatio; kept whole, a sum a little short of rho = 1
// would stand above the row of the leg used up, a smaller ratio for a leg
// more used up (L 125x75x8 S275NH, N 182.6, Vz 69: 3537.7 at Vy 85.1,
// 0.0014 kN short of the b-leg's Vpl,Rd, and 999.99 at Vy 85.2). The
// row's numbers are settled for IR itself.
void raise(const Model& m, SectionRow row, double IR, std::string formula, RowText numbers,
           RowText clause) {
  const double kept = shownRatio(IR);
  if (!(kept > row.IR)) return;
  row.IR = kept;
  row.text = resultRow(IR, std::move(formula), std::move(numbers), std::move(clause));
  row.color = resultColor(m, kept);
}

// A fibre where the sums are taken: a point of the outline of a leg, p
// along it from the heel's outer face, approached from the heel's side of
// p or from the tip's (where a strip begins or ends, the section that
// leaves it out has the fibre on one side only); the heel is the h-leg's
// fibre at p = 0. Its section point: 1 on the h-leg, 2 the heel, 3 on the
// b-leg.
struct Fibre {
  int leg;
  double p;
  bool tipSide;
  int point;
  double y, z;  // from the heel, mm
};

Fibre fibreAt(int leg, double p, double q, bool tipSide) {
  const HeelPoint at = legPoint(leg, p, q);
  return {leg, p, tipSide, leg == kLegH ? 1 : 3, at.y, at.z};
}

// Whether a section that leaves out the strip keeps the fibre.
bool keeps(const LegStrip& s, const Fibre& f) {
  if (f.p == 0 || !s.any()) return true;
  return f.tipSide ? !(s.from <= f.p && f.p < s.to) : !(s.from < f.p && f.p <= s.to);
}
bool keeps(const AngleSection& e, const Fibre& f) { return keeps(e.strips().of(f.leg), f); }

// The sections' strip edges on a leg short of its tip, in order.
std::vector<double> stripEdges(int leg, double s,
                               std::initializer_list<const AngleSection*> sections) {
  std::vector<double> edges;
  for (const AngleSection* e : sections) {
    if (!e) continue;
    const LegStrip& strip = e->strips().of(leg);
    if (!strip.any()) continue;
    for (double p : {strip.from, strip.to})
      if (p < s) edges.push_back(p);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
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

// The legs under a point's shears VzEd and VyEd (kN, magnitudes).
LegShear legShear(const Model& m, double VzEd, double VyEd) {
  auto leg = [&](double VEd, double s) {
    const double area = legShearArea(m, s);
    return reducedShearArea(VEd, plasticShearResistance(m, area), area);
  };
  return {leg(VzEd, m.h), leg(VyEd, m.b)};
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
    // The smallest resistances of the sections, which the rows read at
    // every point: formed once.
    for (int axis = 0; axis < kAngleAxes; ++axis) {
      bendingResistance_[axis] = bending_.resistance(axis);
      if (compression_) compressionResistance_[axis] = compression_->resistance(axis);
    }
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

  // The sections the terms of a sum take: each moment's own (inside the
  // effective section in compression, or without one), and outside it
  // each moment with its shift moment on the section of their sum (EN
  // 1993-1-1 (6.44): (M + NEd eN) / Weff, Weff of that moment alone).
  struct SumSections {
    const AngleSection* e1;
    const AngleSection* e2;
    const AngleSection* o1;
    const AngleSection* o2;
    // The sections of the moments at a fibre inside the section in
    // compression (or without one), or outside it.
    const AngleSection& first(bool inside) const { return inside ? *e1 : *o1; }
    const AngleSection& second(bool inside) const { return inside ? *e2 : *o2; }
  };

  // The section whose free bending gives a shift moment's stress at a
  // fibre: the section in compression inside it; outside it, the section
  // of the moment about that axis, where it keeps the fibre; none without
  // a section in compression, or where the moment's section leaves the
  // fibre out.
  const AngleSection* shiftSection(bool inside, bool kept, const AngleSection& moment) const {
    if (!compression_) return nullptr;
    if (inside) return &*compression_;
    return kept ? &moment : nullptr;
  }

  // A fibre of a sum with what each term puts there, over fy / gammaM0:
  // per kNm of each moment on the section of its zone (where that section
  // keeps the fibre), and the stress of the shift moments NEd eN (inside:
  // on the section in compression; outside: per kNm of each on the
  // moment's section, where it keeps the fibre).
  struct FibreTerms {
    Fibre f;
    bool inside;  // the section in compression keeps the fibre (or none)
    bool keeps1, keeps2;
    double r1, r2;          // per kNm of each moment
    double shift1, shift2;  // per kNm of each shift moment
    double shift;           // NEd eN
  };
  FibreTerms termsAt(const Axes& a, const SumSections& s, const Fibre& f) const {
    FibreTerms t{};
    t.f = f;
    t.inside = !compression_ || keeps(*compression_, f);
    const AngleSection& s1 = s.first(t.inside);
    const AngleSection& s2 = s.second(t.inside);
    t.keeps1 = keeps(s1, f);
    t.keeps2 = keeps(s2, f);
    t.r1 = s1.ratio(a.axis1, f.y, f.z);
    t.r2 = s2.ratio(a.axis2, f.y, f.z);
    if (compression_) {
      const AngleSection* d1 = shiftSection(t.inside, t.keeps1, s1);
      const AngleSection* d2 = shiftSection(t.inside, t.keeps2, s2);
      t.shift1 = d1 ? d1->freeRatio(a.axis1, f.y, f.z) : 0;
      t.shift2 = d2 ? d2->freeRatio(a.axis2, f.y, f.z) : 0;
      t.shift = a.dM1 * t.shift1 + a.dM2 * t.shift2;
    }
    return t;
  }

  // A part of a toe's arc between two edges of the sums' strips: the terms
  // of its fibres, at its middle, and how their per-kNm values change along
  // y and z (each term is linear over the part).
  struct ArcPart {
    int leg;
    double thetaFrom, thetaTo;  // its angles on the arc
    FibreTerms terms;
    AngleSection::Gradient g1, g2;  // of r1, r2
    AngleSection::Gradient d1, d2;  // of shift1, shift2
    // The terms at the point (y, z) of the part.
    FibreTerms at(const Axes& a, double y, double z) const {
      FibreTerms t = terms;
      const double dy = y - t.f.y, dz = z - t.f.z;
      t.f.p = leg == kLegH ? z : y;
      t.f.y = y;
      t.f.z = z;
      t.r1 += g1.y * dy + g1.z * dz;
      t.r2 += g2.y * dy + g2.z * dz;
      t.shift1 += d1.y * dy + d1.z * dz;
      t.shift2 += d2.y * dy + d2.z * dz;
      t.shift = a.dM1 * t.shift1 + a.dM2 * t.shift2;
      return t;
    }
  };

  // The fibres of a sum: each leg's tip (outer face, the end face's inner
  // end and the start of the toe's arc), each edge of a strip a section of
  // the sum leaves out, on both faces and both sides; the heel; and the
  // parts of the toes' arcs, whose most stressed points follow the moments.
  struct SumFibres {
    std::vector<FibreTerms> fibres;
    std::vector<ArcPart> arcs;
  };
  SumFibres fibresOf(const Axes& a, const SumSections& s) const {
    SumFibres sum;
    const AngleOutline& o = gross_.outline();
    const AngleSection* c = compression_ ? &*compression_ : nullptr;
    auto add = [&](const Fibre& f) { sum.fibres.push_back(termsAt(a, s, f)); };
    for (int leg : {kLegH, kLegB}) {
      const double len = o.length(leg), toe = len - o.r2;
      add(fibreAt(leg, len, 0, false));
      add(fibreAt(leg, len, o.innerFace(leg, len), false));
      if (o.r2 > 0) add(fibreAt(leg, toe, o.t, false));
      const std::vector<double> edges = stripEdges(leg, len, {c, s.e1, s.e2, s.o1, s.o2});
      for (double p : edges)
        for (bool tipSide : {false, true})
          for (double q : {0.0, o.innerFace(leg, p)}) add(fibreAt(leg, p, q, tipSide));
      if (!(o.r2 > 0)) continue;
      // The arc in parts between the edges that lie on it.
      double from = toe;
      auto part = [&](double to) {
        const double mid = (from + to) / 2;
        ArcPart arc{leg,
                    toeArcAngle(o, leg, from),
                    toeArcAngle(o, leg, to),
                    termsAt(a, s, fibreAt(leg, mid, o.innerFace(leg, mid), false)),
                    {},
                    {},
                    {},
                    {}};
        const FibreTerms& t = arc.terms;
        const AngleSection& s1 = s.first(t.inside);
        const AngleSection& s2 = s.second(t.inside);
        arc.g1 = s1.gradient(a.axis1);
        arc.g2 = s2.gradient(a.axis2);
        if (const AngleSection* d1 = shiftSection(t.inside, t.keeps1, s1))
          arc.d1 = d1->freeGradient(a.axis1);
        if (const AngleSection* d2 = shiftSection(t.inside, t.keeps2, s2))
          arc.d2 = d2->freeGradient(a.axis2);
        sum.arcs.push_back(arc);
        from = to;
      };
      for (double p : edges)
        if (p > toe) part(p);
      part(len);
    }
    add({kLegH, 0, false, 2, 0, 0});
    return sum;
  }

  // The fibres of the sum about the axes with moments of the signs given:
  // formed once per run for each combination of signs (or 0) of the
  // moments and of the moments with their shift moments.
  const SumFibres& fibres(const Axes& a, double M1, double M2) {
    const int row = a.axis1 == kAngleAxisY ? 0 : 1;
    auto sign = [](double M) { return M > 0 ? 0 : M < 0 ? 1 : 2; };
    const double O1 = M1 + a.dM1, O2 = M2 + a.dM2;
    const int key = row + 2 * (sign(M1) + 3 * sign(M2) + 9 * sign(O1) + 27 * sign(O2));
    for (const auto& [k, f] : fibres_)
      if (k == key) return f;
    fibres_.emplace_back(key, fibresOf(a, {&sectionOf(a.axis1, M1), &sectionOf(a.axis2, M2),
                                           &sectionOf(a.axis1, O1), &sectionOf(a.axis2, O2)}));
    return fibres_.back().second;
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
    const double moments = stress1 + stress2 + t.shift;
    const bool axial = m.NEd != 0;
    // NV,Rd where the axial stress adds to the moments', NRd where it
    // relieves them.
    const bool adds = axial && -m.NEd * moments >= 0;
    FibreSum c{};
    c.NRd = adds ? axialResistance_ : m.NRd;
    c.rN = axial && c.NRd > 0 ? -m.NEd / c.NRd : 0;
    if (strength > 0) {
      c.sShift = t.shift / strength;
      c.s1 = stress1 / strength;
      c.s2 = stress2 / strength;
    }
    const bool usedUp = (axial && !(c.NRd > 0)) || (!(strength > 0) && moments != 0);
    c.IR = usedUp ? kNoResistanceRatio : std::fabs(c.rN + c.sShift + c.s1 + c.s2);
    return c;
  }

  // The governing fibre: the largest of point 1 (the first of equal ones),
  // the heel unless point 1 is strictly larger, point 3 only when strictly
  // larger than that. The toes' arcs add the points where the sum, linear
  // along each part, is largest and smallest.
  struct Governing {
    FibreTerms terms;
    FibreSum sum;
  };
  Governing governing(const Axes& a, const SumFibres& s, double M1, double M2) const {
    std::array<std::optional<Governing>, 4> best;  // by section point
    auto consider = [&](const FibreTerms& t) {
      const FibreSum sum = sumAt(t, M1, M2);
      std::optional<Governing>& b = best[t.f.point];
      if (!b || sum.IR > b->sum.IR) b = Governing{t, sum};
    };
    for (const FibreTerms& t : s.fibres) consider(t);
    const AngleOutline& o = gross_.outline();
    for (const ArcPart& arc : s.arcs) {
      const double k1 = arc.terms.keeps1 ? M1 : 0, k2 = arc.terms.keeps2 ? M2 : 0;
      const double gy = k1 * arc.g1.y + k2 * arc.g2.y + a.dM1 * arc.d1.y + a.dM2 * arc.d2.y;
      const double gz = k1 * arc.g1.z + k2 * arc.g2.z + a.dM1 * arc.d1.z + a.dM2 * arc.d2.z;
      const ArcExtremes e = toeArcExtremesBetween(o, arc.leg, arc.thetaFrom, arc.thetaTo, gy, gz);
      for (int i = 0; i < e.count; ++i) consider(arc.at(a, e.at[i].y, e.at[i].z));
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
  double compressionResistance(int axis) const { return compressionResistance_[axis]; }
  // The part of a leg's shear area that the axial force's section keeps:
  // in class 4 under compression the strip that Aeff leaves out of the leg
  // carries no axial force, and a high shear has nothing there to reduce
  // (EN 1993-1-1 6.2.10(3) with Aeff: NV,Rd = (Aeff - rho x the shear area
  // Aeff keeps) fy / gamma M0).
  ReducedShearArea keptShearArea(const ReducedShearArea& area, int leg) const {
    if (!compression_) return area;
    const LegStrip& lost = compression_->strips().of(leg);
    if (!lost.any()) return area;
    return effectiveShearArea(area, (lost.to - lost.from) * m_.tw);
  }
  // Whether a term of the sum at the fibre is reduced for shear.
  bool reducedForShear(const Governing& g) const {
    return shear_.strength(g.terms.f.point) < 1 || g.sum.NRd < m_.NRd;
  }
  // The end of element 4: position, section point and clause, with 6.2.8
  // (6.2.10 with axial force) where the sum takes a term reduced for shear.
  RowText pointClause(double x, int point, bool shear) const {
    std::string clause = compression_ ? "6.2.9.3" : "6.2.1";
    if (shear) clause += m_.NEd != 0 ? "/6.2.10" : "/6.2.8";
    return position(x) + "L, point: " + rowNumber(point, "0") + ", Ch " + clause + ")";
  }
  // Formula and numbers of a sum at its governing fibre: "IR =
  // NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = " (with the shift moments after the
  // axial term: "+dMy,Ed/My,Aeff,Rd+dMz,Ed/Mz,Aeff,Rd" on the section in
  // compression, "+dMy,Ed/My,Rd+dMz,Ed/Mz,Rd" on the moments' sections
  // outside it; at a fibre of a leg at (1 - rho) fy "MV,y,Rd") and each
  // term as it is added, the magnitudes of NEd, the shift moments and the
  // moments over the resistances that the sum takes there, with the signs
  // of their ratios relative to the sum's, so that the printed sum is its
  // ratio. A term that adds nothing there is left out of both.
  RowTexts texts(const Axes& a, const Governing& g, double M1, double M2) const {
    const FibreTerms& t = g.terms;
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
    add("NEd/NRd", axial, c.rN);
    if (compression_) {
      const char* section = t.inside ? ",Aeff" : "";
      auto addShift = [&](char axis, int index, double dM, double perkNm) {
        if (dM == 0 || onAxis(perkNm, compressionResistance(index))) return;
        add(std::string("dM") + axis + ",Ed/" + rd(axis, section),
            f(std::fabs(dM)) + "/" + f(strength * resistanceOf(perkNm)), dM * perkNm);
      };
      addShift(a.name1, a.axis1, a.dM1, t.shift1);
      addShift(a.name2, a.axis2, a.dM2, t.shift2);
    }
    auto addMoment = [&](char axis, int index, double M, bool kept, double perkNm, double s) {
      if (!kept || onAxis(perkNm, bendingResistance_[index])) return;
      add(std::string("M") + axis + ",Ed/" + rd(axis, ""),
          f(std::fabs(M)) + "/" + f(strength * resistanceOf(perkNm)), s);
    };
    addMoment(a.name1, a.axis1, M1, t.keeps1, t.r1, c.s1);
    addMoment(a.name2, a.axis2, M2, t.keeps2, t.r2, c.s2);
    return {"IR = " + formula + " = ", numbers + " = ", ""};
  }

  // The sum at the section points: its governing fibre raises the row.
  void sumAtPoint(SectionRow row, const Axes& a, double M1, double M2, double x) {
    const Governing g = governing(a, fibres(a, M1, M2), M1, M2);
    if (g.sum.IR > row.IR) {
      const RowTexts t = texts(a, g, M1, M2);
      raise(m_, row, g.sum.IR, t.formula, t.numbers,
            pointClause(x, g.terms.f.point, reducedForShear(g)));
    }
  }

  void atPoint(int i) {
    Model& m = m_;
    const double x = at(m.calcPointX, i);
    // The point's actions, as values of its checks: the moments with their
    // signs, the shears by their magnitudes.
    const double My = at(m.MyEdAtPoints, i), Mz = at(m.MzEdAtPoints, i);
    const double Vy = std::fabs(at(m.VyEdAtPoints, i)), Vz = std::fabs(at(m.VzEdAtPoints, i));
    // The legs under the point's shears (6.2.8(3)) and NV,Rd (6.2.10(3)).
    shear_ = legShear(m, Vz, Vy);
    axialResistance_ =
        shearReducedAxialResistance(m, m.NRd, {keptShearArea(shear_.h, kLegH),
                                                keptShearArea(shear_.b, kLegB)});

    // N + My + Mz (6.2.1(7), 6.2.9.3).
    sumAtPoint(row1_, yz(), My, Mz, x);

    // N + Mu + Mv about the principal axes (Mu as a 32-bit value).
    const float Mu = static_cast<float>(My * cosA_ + Mz * sinA_);
    const double Mv = -My * sinA_ + Mz * cosA_;
    sumAtPoint(row2_, uv(), Mu, Mv, x);

    // EN 1993-1-1 6.2.6, z before y.
    if (Vz != 0)
      raise(m, row3_, Vz / m.VzRd, "IR = Vz,Ed/Vz,Rd = ", f(Vz) + "/" + f(m.VzRd) + " = ",
            position(x) + "L; Ch 6.2.6)");
    if (Vy != 0)
      raise(m, row3_, Vy / m.VyRd, "IR = Vy,Ed/Vy,Rd = ", f(Vy) + "/" + f(m.VyRd) + " = ",
            position(x) + "L; Ch 6.2.6)");
  }

  Model& m_;
  SectionRow row1_, row2_, row3_;
  const AngleBendingSections bending_;
  const AngleSection gross_;
  const AngleShiftMoments shift_;
  std::optional<AngleSection> compression_;  // class 4 in compression
  std::array<double, kAngleAxes> bendingResistance_{}, compressionResistance_{};
  // The fibres of the y/z and the u/v sum for each combination of signs
  // (+, -, 0) of the moments and of the moments with their shifts that the
  // points meet, by a key of the row and the signs.
  std::deque<std::pair<int, SumFibres>> fibres_;
  double cosA_ = 1, sinA_ = 0;
  LegShear shear_{};            // the legs at the point
  double axialResistance_ = 0;  // NV,Rd at the point
};

}  // namespace

void checkSectionAngle(Model& m) { AngleSectionCheck(m).run(); }

}  // namespace membrix
