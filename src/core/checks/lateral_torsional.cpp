// Lateral-torsional buckling of the member, EN 1993-1-1 6.3.2.1: the
// whole member under member loads, or the segments between intermediate
// lateral restraints of the compression flange (and every member given by
// its end forces), each with its own C1, C2 and C3, Mcr, reduction factor
// and utilisation |M / (chi_LT,mod My,Rd)|. Moments in kNm; Mcr in N mm.
//
// Points to note:
// - A segment's design moment is the largest |My| over its stations.
// - Under member loads a segment takes C1 and C2 from its own diagram
//   between its restraints (segment_buckling.h): the moments of the
//   stations, straight between them and read between two stations at a
//   restraint, and the loads that diagram carries at the height of the
//   load level, as the whole member takes it; C1 relative to its design
//   moment. (Where this departs from the earlier routine: a segment was
//   straight between its end moments, C1 of the tables by their ratio,
//   with no load height; a span load whose peak lay at a restraint, the
//   segment beside a restraint at mid-span, took C1 1.77 of psi = 0 where
//   its own diagram gives 1.33, and passed members at 0.99 that fail at
//   1.2 to 1.3.) The segment's C1 is that of fork ends at its restraints;
//   a length factor kLT other than 1 takes in addition the general
//   expression's ratio of C1 at kLT to C1 at 1 for the same diagram (Lopez,
//   Yong, Serna), as the whole member takes the tables' rows at kLT. C3
//   stays that of the tables by the end-moment ratio (a larger moment
//   between the ends: psi = 1), with psi_f and zj of the flange its moment
//   compresses. Its C1 and C2 are kept for the questions a run asks again
//   (ownDiagramFactors), keyed on every input they take.
// - Under end forces every segment is straight between its end moments
//   and takes C1 and C3 of the ECCS tables by their ratio psi, as before.
//   For a straight diagram the tables lie 3 % (psi = 0) to 10 % (psi = -1)
//   below the eigenvalue that a segment under member loads takes, on the
//   safe side; a member's segments keep one rule or the other whole, so
//   that none jumps as a load moves or grows.
// - The plates with a stiffener take their stiffener's Mcr, which has no
//   C1: their segments keep the tables' C1 and C3.
// - The segments share the buckling length kLT L / (n + 1); the station
//   bounds round half to even, so segments need not have equal station
//   counts.
// - Each check takes chi_LT with the Wy of its own class: the row of the
//   member in bending that of bending alone, (6.61) and (6.62) that of the
//   member's combination (memberLtbReduction), at the same Mcr and kc.
// - A segment's C3 takes psi_f of the flange that its moment compresses,
//   the flange whose zj its Mcr takes. Equal end moments of opposite signs
//   (psi = -1) compress one flange at each end: the segment takes the sense
//   of the member's moment MyEdMember, not the first end, so that the
//   member turned end for end gives the same result; the single-symmetric
//   I runs its check in both senses on such a tie. (Where this departs
//   from the earlier routine: psi_f followed the sign of the mean end moment,
//   which on that tie is the other flange's, and turned C3 zj round.)
// - The single-symmetric I checks each sense of My with a critical moment
//   of its own: the segment's diagram read from its largest moment of that
//   sense (psi = the other end moment over it, C1 and C3 with psi_f, and
//   zj of the flange it compresses); on the whole member the C factors of
//   the load shape with zj of that flange. Where the other sense's end
//   moment is the larger, psi falls below -1, beyond the tables: it takes
//   their values at psi = -1. Departure: the critical state of the whole
//   diagram (one eigenvalue) would give a smaller moment of one sense the
//   fraction |M / Mmax| of the larger's Mcr; its ratio then tends to a
//   finite value as that moment vanishes (the member's elastic critical
//   state alone), so that 0.1 kNm of one sense could decide a member that
//   its other sense leaves at 0.86. The sense of the larger moment takes
//   the diagram's critical state as the tables give it.
#include "checks/lateral_torsional.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/kept_answers.h"
#include "base/number_format.h"
#include "checks/critical_moment.h"
#include "checks/ltb_reduction.h"
#include "checks/member_actions.h"
#include "checks/result_row.h"
#include "checks/segment_buckling.h"
#include "checks/settings_in_use.h"
#include "checks/stability_constants.h"
#include "model/errors.h"
#include "model/model.h"
#include "model/section_traits.h"

namespace membrix {
namespace {

// Nine nodes psi = 1, 0.75, ..., -1.
using PsiNodes = std::array<double, 9>;

// Linear in psi between the two nodes around it; psi = 1 takes the range
// from 0.75, and psi below the last node given (lastNode) keeps its value.
double interpolatePsi(const PsiNodes& v, double psi, int lastNode) {
  if (psi > 1) psi = 1;
  const double lowest = 1.0 - 0.25 * lastNode;
  if (psi <= lowest) return v[lastNode];
  int i = static_cast<int>(std::floor((1.0 - psi) / 0.25));  // upper node
  if (i > lastNode - 1) i = lastNode - 1;
  const double pUpper = 1.0 - 0.25 * i;
  const double pLower = pUpper - 0.25;
  return v[i + 1] + (v[i] - v[i + 1]) * (psi - pLower) / 0.25;
}

// Straight line in k through the values at k = 0.5 and k = 1.
double interpolateK(double atHalf, double atOne, double k) {
  return atHalf + (k - 0.5) / 0.5 * (atOne - atHalf);
}

// Whether the family's moment resistance goes by the sense of the moment:
// the single-symmetric I and the plates with a stiffener.
bool resistsBySense(const Model& m) {
  const MemberModulus w = sectionTraits(m.sectionType).memberModulus;
  return w == MemberModulus::ByCompressedFlange || w == MemberModulus::Stiffener;
}

// My,Rd of the check by the compressed flange (kNm); MyRd that of a
// section with one bending case.
double momentResistance(const Model& m, double MEd, double MyRd) {
  if (resistsBySense(m))
    return MEd > 0 ? m.MyRd2GammaM1 : m.MyRd1GammaM1;
  return MyRd;
}

std::string ic3Text(const Model& m) {
  return sectionTraits(m.sectionType).mcr == McrRule::SingleSymmetricI
             ? fmt(m, m.C3, "0.000")
             : std::string("N/A");
}

// Mcr of a segment (N mm) of length kL (mm) with its factors C1 and C3 and
// the load height's term C2 zg (mm, 0 for a segment by its end moments),
// for the moment Mref its factors are taken from: the single-symmetric I
// takes zj of the flange Mref compresses. Nothing for a family without a
// formula.
std::optional<double> segmentMcr(const Model& m, double kL, double C1, double C3, double Mref,
                                 double C2zg) {
  const McrRule rule = sectionTraits(m.sectionType).mcr;
  if (rule == McrRule::ThreeFactor || rule == McrRule::GeneralProfile)
    return mcrThreeFactor(C1, m.E, m.Iz, m.Iw, m.Ix, kL, C2zg);
  if (rule == McrRule::SingleSymmetricI) {
    const double zj = Mref > 0 ? m.zj2 : double(m.zj1);
    return mcrThreeFactor(C1, m.E, m.Iz, m.Iw, m.Ix, kL, C2zg - C3 * zj);
  }
  return mcrPlated(m, kL);
}

// My of the diagram at x stations from x = 0 (0 to 50), straight between
// the stations.
double myAt(const MemberDiagrams& d, double x) {
  // j and j + 1 are stations: 0 to 50.
  const int j = std::clamp(static_cast<int>(std::floor(x)), 0, 49);
  const double f = x - j, a = d.My[j];
  return f == 0 ? a : a + f * (d.My[j + 1] - a);
}

// The moments of segment i of n + 1 between its restraints at 50 i / (n +
// 1) and 50 (i + 1) / (n + 1) stations (kNm): at the restraints, read
// between two stations, and at the stations between them.
struct SegmentMoments {
  double from, to;
  int firstStation;  // the station of the second node
  int count;
  std::array<double, 53> M;  // the first count
  // The node's place, in stations from x = 0.
  double x(int k) const { return k == 0 ? from : k == count - 1 ? to : firstStation + k - 1; }
};

SegmentMoments segmentMoments(const MemberDiagrams& d, int i, int n) {
  SegmentMoments s;
  s.from = 50.0 * i / (n + 1), s.to = 50.0 * (i + 1) / (n + 1);
  s.firstStation = static_cast<int>(std::floor(s.from)) + 1;
  // The stations below `to` (at most 50).
  const int end = static_cast<int>(std::ceil(s.to));
  int k = 0;
  s.M[k++] = myAt(d, s.from);
  for (int j = s.firstStation; j < end; ++j) s.M[k++] = d.My[j];
  s.M[k++] = myAt(d, s.to);
  s.count = k;
  return s;
}

// What each sign's moments keep of their size in the sense: a sense takes
// the moments of the other sign at most as large as its own largest
// (scaled down, each zero of the diagram kept where it lies), as the
// tables take the end-moment ratio of a sense at least -1. Either sign
// keeps them whole where that sign's are not the larger, and so in both
// senses of a diagram neither of whose signs is scaled.
struct SignShares {
  double positive = 1, negative = 1;
};

SignShares signShares(const SegmentMoments& s, MomentSense sense) {
  SignShares shares;
  if (sense == 0) return shares;
  // The largest moment of each sign, 0 where it has none.
  double positive = 0, negative = 0;
  for (int k = 0; k < s.count; ++k) {
    positive = std::max(positive, s.M[k]);
    negative = std::max(negative, -s.M[k]);
  }
  const double own = sense > 0 ? positive : negative, other = sense > 0 ? negative : positive;
  if (other > own) (sense > 0 ? shares.negative : shares.positive) = own / other;
  return shares;
}

// The segment's diagram over Mn (kNm, not 0), each sign's moments at its
// share, a zero between two stations of opposite signs added where one
// sign is scaled down (where it lies in the diagram).
SegmentShape segmentShape(const SegmentMoments& s, SignShares shares, double Mn) {
  const bool scaled = shares.positive < 1 || shares.negative < 1;
  SegmentShape shape;
  const auto node = [&](double x, double M) {
    const double share = M > 0 ? shares.positive : M < 0 ? shares.negative : 1.0;
    shape.xi[shape.count] = (x - s.from) / (s.to - s.from);
    shape.m[shape.count] = share * M / Mn;
    ++shape.count;
  };
  for (int k = 0; k < s.count; ++k) {
    if (k > 0 && scaled) {
      const double M0 = s.M[k - 1], M1 = s.M[k];
      if ((M0 > 0 && M1 < 0) || (M0 < 0 && M1 > 0))
        node(s.x(k - 1) + (s.x(k) - s.x(k - 1)) * M0 / (M0 - M1), 0.0);
    }
    node(s.x(k), s.M[k]);
  }
  return shape;
}

// C1 of the general expression at k over C1 at k = 1 for the segment's
// shape: what the end restraint of the length factor adds to the C1 of
// fork ends.
double endRestraintRatio(const SegmentShape& s, double k) {
  std::array<double, 5> ordinates{};
  int node = 0;
  for (int q = 0; q < 5; ++q) {
    static constexpr std::array<double, 5> kAt{0, 0.24, 0.5, 0.76, 1};
    while (node + 2 < s.count && s.xi[node + 1] < kAt[q]) ++node;
    const double x0 = s.xi[node], x1 = s.xi[node + 1];
    const double f = x1 > x0 ? std::clamp((kAt[q] - x0) / (x1 - x0), 0.0, 1.0) : 0.0;
    ordinates[q] = s.m[node] + f * (s.m[node + 1] - s.m[node]);
  }
  double largest = 0;
  for (int k2 = 0; k2 < s.count; ++k2)
    if (std::fabs(s.m[k2]) > std::fabs(largest)) largest = s.m[k2];
  return c1GeneralExpression(ordinates, largest, k) / c1GeneralExpression(ordinates, largest, 1);
}

// C1, C2 and the load height's term C2 zg (mm, positive where it lowers
// Mcr) of segment i of n + 1 by its own diagram in the sense, for its
// design moment MEd (kNm, not 0) and the load zg above the shear centre
// (mm).
struct OwnDiagramFactors {
  double C1, C2, C2zg;
};

// A segment's moments in the key of its kept factors: each to the bit.
struct MomentNumbers {
  static bool same(double a, double b) { return sameBits(a, b); }
  static bool finite(double M) { return std::isfinite(M); }
};
using MomentsKey = ListKey<double, MomentNumbers, false>;

// The segment's factors are worked out afresh only for a question not
// asked before: a run asks them again for a diagram that did not change
// (the same member recalculated, another steel grade, the trials of 6.10a
// and 6.10b where their diagrams are equal, both senses of a diagram
// neither of whose signs is scaled), and a recalculation after an edit
// mostly for the same. The key holds every input of the factors: the
// segment's place (i of n + 1), its moments as they enter, the share each
// sign keeps in the sense and the moment they are taken over (what the
// sense does to the shape), the section's and member's values of Mcr0 and
// of the load's height, and kLT (the end restraint's ratio).
OwnDiagramFactors ownDiagramFactors(const Model& m, const MemberDiagrams& d, int i, int n,
                                    MomentSense sense, double MEd, double zg) {
  const SegmentMoments moments = segmentMoments(d, i, n);
  const SignShares shares = signShares(moments, sense);
  const double Mn = std::fabs(MEd);
  struct Key {
    int i, n;
    KeyNumber Mn, positive, negative, L, E, Iw, Ix, Iz, zg, kLT;
    MomentsKey moments;
    bool operator==(const Key&) const = default;
  };
  // Kept apart for each segment of a member (seven at most, restraintCount):
  // a run asks a segment in each sense and for each diagram it checks.
  thread_local std::array<KeptAnswers<Key, OwnDiagramFactors, 8>, 7> keptBySegment;
  // (The key's list views the moments: a key kept copies them.)
  const Key key{i, n, Mn, shares.positive, shares.negative, m.L, m.E, m.Iw, m.Ix, m.Iz, zg, m.kLT,
                MomentsKey({moments.M.data(), static_cast<std::size_t>(moments.count)})};
  return at(keptBySegment, i).answer(key, [&]() -> OwnDiagramFactors {
    const SegmentShape shape = segmentShape(moments, shares, Mn);
    // Fork ends at the restraints, L / (n + 1) apart (mm).
    const double L = 1000.0 * m.L / (n + 1);
    const double warping = kPiSquared * m.E * m.Iw;
    const double torsion = L * L * shearModulus(m.E) * m.Ix;
    const double R = std::sqrt((warping + torsion) / (kPiSquared * m.E * m.Iz));  // Mcr0 / Ncr
    const SegmentBuckling b = segmentBuckling(shape, warping / (warping + torsion), zg / R);
    const double C1 = m.kLT == 1 ? b.C1 : b.C1 * endRestraintRatio(shape, m.kLT);
    return {C1, b.C2, b.t * R};
  });
}

// Range text of the governing segment g of n + 1 and the caption of the
// window's label beampart.
struct RangeText {
  std::string text, caption;
};

RangeText segmentRange(int g, int n) {
  const std::string parts = std::to_string(n + 1);
  if (g == 0) return {"0 - L/" + parts, " (0 - L/" + parts + ")"};
  if (g < n) {
    const std::string t = std::to_string(g) + "L/" + parts + " - " +
                          std::to_string(g + 1) + "L/" + parts;
    return {t, "(" + t + ")"};
  }
  const std::string t = std::to_string(n) + "L/" + parts + " - " + " L";
  return {t, "(" + t + ")"};
}

}  // namespace

int segmentStation(int i, int n) {
  const double x = 50.0 * i / (n + 1);
  const double f = std::floor(x);
  const double frac = x - f;
  if (frac > 0.5) return static_cast<int>(f) + 1;
  if (frac < 0.5) return static_cast<int>(f);
  return static_cast<int>(f) % 2 == 0 ? static_cast<int>(f)
                                      : static_cast<int>(f) + 1;
}

double segmentC1(double psi, double k) {
  static constexpr PsiNodes atOne{1.00, 1.14, 1.31, 1.52, 1.77,
                                  2.06, 2.35, 2.60, 2.60};
  static constexpr PsiNodes atHalf{1.05, 1.19, 1.37, 1.60, 1.86,
                                   2.15, 2.42, 2.45, 2.45};
  return interpolateK(interpolatePsi(atHalf, psi, 7),
                      interpolatePsi(atOne, psi, 7), k);
}

double segmentC3(double psi, double psiF, double k) {
  PsiNodes atOne, atHalf;
  if (psiF > 0) {
    atOne = {1, 1, 1, 1, 1, 0.85, 1.3 - 1.2 * psiF, 0.55 - psiF, -psiF};
    atHalf = {1.019, 1.017, 1, 1, 1, 0.65, 0.77 - psiF, 0.35 - psiF,
              -0.125 - 0.7 * psiF};
  } else {
    atOne = {1, 1, 1, 1, 1, 1, 1, 1, -psiF};
    atHalf = {1.019, 1.017, 1, 1, 1, 1, 0.95, 0.85, 0.125 - 0.7 * psiF};
  }
  return interpolateK(interpolatePsi(atHalf, psi, 8),
                      interpolatePsi(atOne, psi, 8), k);
}

namespace {

// The segment between stations j1 and j2 as its factors take it in the
// sense: the moment the tables' end-moment ratio is taken from (Mref: the
// larger end moment of the sense, or a larger one between the ends), that
// ratio psi, and the segment's largest moment of the sense MEd.
struct SegmentDiagram {
  double Mref, psi, MEd;
};

SegmentDiagram segmentDiagram(const Model& m, const MemberDiagrams& d, int j1, int j2,
                              MomentSense sense) {
  // A moment's size in the sense: its magnitude for either sign, else the
  // moment with the sign of the sense (negative for the other sense).
  const auto size = [sense](double M) { return sense == 0 ? std::fabs(M) : sense * M; };
  // The moment the check reads at station j: the plates' stiffener buckles
  // laterally only with its tip in compression, so they read the hogging
  // moments alone. (The family's group is looked up once a segment, not at
  // each station.)
  const bool hoggingOnly = vippingGroup(m.sectionType) == VippingGroup::BySign;
  const auto ltbMoment = [&](double M) { return hoggingOnly ? std::min(M, 0.0) : M; };
  // The end stations read through at() (a station outside the diagram is
  // a failure); those between them lie inside, each read once a loop.
  const double M1 = ltbMoment(at(d.My, j1)), M2 = ltbMoment(at(d.My, j2));
  const auto station = [&](int j) { return ltbMoment(d.My[static_cast<std::size_t>(j)]); };
  // The larger end moment and the other one. Equal end moments of opposite
  // signs compress one flange at each end: either sign takes the first
  // end, a sense its own, so that the member turned end for end gives the
  // same result.
  const bool secondLarger = size(M2) > size(M1);
  double Mref = secondLarger ? M2 : M1;
  const double Mother = secondLarger ? M1 : M2;
  double psi = Mref == 0 ? 0.0 : std::clamp(Mother / Mref, -1.0, 1.0);
  // A larger moment between the end stations: uniform moment of that size.
  if (j2 > j1 + 1) {
    double peak = station(j1 + 1), peakSize = size(peak);
    for (int j = j1 + 2; j < j2; ++j) {
      const double M = station(j);
      if (size(M) > peakSize) peak = M, peakSize = size(M);
    }
    if (peakSize > 0 && peakSize > size(Mref) * (1 + 1e-5)) {
      Mref = peak;
      psi = 1;
    }
  }
  // The moment checked: for either sign the larger of the diagram; for a
  // sense the largest of that sign, none where the segment has none.
  double MEd = Mref;
  if (sense != 0) {
    MEd = 0;
    double largest = 0;  // sense * MEd
    for (int j = j1; j <= j2; ++j) {
      const double M = station(j);
      if (sense * M > largest) MEd = M, largest = sense * M;
    }
  }
  return {Mref, psi, MEd};
}

// The restraint count of the segment road: seven segments at most (the
// arrays of the segment results).
int restraintCount(const Model& m) {
  const int n = settingsInUse(m).lateralRestraints;
  if (n < 0 || n > 6)
    throw CalcFailure("lateral restraints " + std::to_string(n) +
                      " outside 0 to 6");
  return n;
}

}  // namespace

bool segmentsByOwnDiagram(const Model& m) {
  if (m.loadMode != kLoadModeMemberLoads) return false;
  switch (sectionTraits(m.sectionType).mcr) {
    case McrRule::ThreeFactor:
    case McrRule::SingleSymmetricI:
    case McrRule::GeneralProfile: return true;
    default: return false;
  }
}

LtbSegments ltbSegments(const Model& m, const MemberDiagrams& d, const LtbValues& v,
                        MomentSense sense) {
  const int n = restraintCount(m);
  const double kL = m.kLT * m.L / (n + 1) * 1000.0;
  const bool ownDiagram = segmentsByOwnDiagram(m);
  LtbSegments out;
  out.count = n + 1;
  for (int i = 0; i <= n; ++i) {
    const SegmentDiagram g =
        segmentDiagram(m, d, segmentStation(i, n), segmentStation(i + 1, n), sense);
    LtbSegment& s = out.part[i];
    s.MEd = g.MEd;
    // C3 with psi_f of the flange that Mref compresses, the flange whose zj
    // Mcr takes: psif1 of the top flange for a positive moment.
    const double psiF = g.Mref > 0 ? m.psif1 : double(m.psif2);
    s.C3 = static_cast<float>(segmentC3(g.psi, psiF, m.kLT));
    double C2zg = 0;
    if (ownDiagram && g.MEd != 0) {
      const OwnDiagramFactors f = ownDiagramFactors(m, d, i, n, sense, g.MEd, v.zg);
      s.C1 = f.C1, s.C2 = f.C2, C2zg = f.C2zg;
    } else {
      s.C1 = segmentC1(g.psi, m.kLT);
      s.C2 = v.C2;
    }
    s.kc = static_cast<float>(1.0 / std::sqrt(s.C1));
    s.Mcr = segmentMcr(m, kL, s.C1, s.C3, g.Mref, C2zg).value_or(at(v.mcrSegment, i));
  }
  return out;
}

namespace {

// The segments between the lateral restraints for the diagram d, into v:
// each segment's C1, C2, C3 and Mcr, the reduction factors and utilisation of
// its moment of the sense, and the governing segment's values as those
// shown; MyRd (kNm) My,Rk / gamma M1 of a section with one bending case.
void computeSegments(const Model& m, const MemberDiagrams& d, MomentSense sense, double MyRd,
                     LtbValues& v) {
  const int n = settingsInUse(m).lateralRestraints;
  const LtbSegments segments = ltbSegments(m, d, v, sense);
  v.MyRdLT = 1e16;
  v.MyEdLT = 0;
  v.governingSegment = 0;
  double irMax = 0;
  v.lengthLT = m.kLT * m.L / (n + 1);

  // The factors of the governing segment. A sense whose moment no station
  // shows (a moment between them, at a point load) has no segment to
  // check: its moment is not reduced, chi_LT = 1, rather than left with
  // the factors of another check.
  float kc = v.kc, fLT = v.fLT, lamdaLt = v.lamdaLt;
  double XLtmod = v.XLtmod, XLt = v.XLt;
  if (sense != 0) {
    fLT = 1, lamdaLt = 0;
    XLtmod = XLt = 1;
  }

  for (int i = 0; i <= n; ++i) {
    const LtbSegment& s = segments.part[i];
    v.segmentC1[i] = s.C1;
    v.segmentC2[i] = s.C2;
    v.segmentC3[i] = s.C3;
    v.mcrSegment[i] = s.Mcr;
    if (s.MEd == 0 && sense != 0) continue;
    const float Mseg = static_cast<float>(s.MEd);
    v.McrCurrent = s.Mcr;
    v.kc = s.kc;
    chiLT(m, Mseg, v);

    const double MRd = static_cast<float>(momentResistance(m, Mseg, MyRd));
    const double ir = std::fabs(Mseg / (v.XLtmod * MRd));
    if (ir >= irMax) {
      irMax = ir;
      v.MyRdLT = MRd;
      v.MyEdLT = Mseg;
      v.C1 = s.C1;
      v.C2 = s.C2;
      v.C3 = s.C3;
      v.governingSegment = static_cast<int16_t>(i);
      v.Mcr = s.Mcr;
      kc = v.kc;
      fLT = v.fLT;
      lamdaLt = v.lamdaLt;
      XLtmod = v.XLtmod;
      XLt = v.XLt;
    }
  }
  v.kc = kc;
  v.fLT = fLT;
  v.lamdaLt = lamdaLt;
  v.XLtmod = XLtmod;
  v.XLt = XLt;
  using V = StabilityValue;
  v.computed.mark({V::Mcr, V::C1, V::kc});

  const int g = v.governingSegment;
  at(v.segmentRangeText, g) = segmentRange(g, n).text;
}

bool wholeMember(const Model& m) {
  return m.loadMode == kLoadModeMemberLoads && settingsInUse(m).lateralRestraints == 0;
}

// The lateral-torsional values of the diagram d, into v (its MyEdLT the
// moment checked on the whole member): the whole member's or the
// segments' (computeSegments). loadShare: the loads' share of the largest
// moment, below 1 where a constant moment joins them (cFactors).
void computeVipping(const Model& m, const MemberDiagrams& d, double loadShare, MomentSense sense,
                    double MyRd, LtbValues& v) {
  if (vippingGroup(m.sectionType) == VippingGroup::BySign) v.MyEdLT = d.MyMin;
  if (wholeMember(m)) {
    cFactors(m, d, loadShare, v);
    // Mcr with zj of the flange that MyEdLT, the moment of the sense,
    // compresses, and the C factors of the diagram.
    wholeMemberCriticalMoment(m, d, v);
    chiLT(m, v.MyEdLT, v);
    v.MyRdLT = momentResistance(m, v.MyEdLT, MyRd);
    v.Mcr = v.mcrSegment[0];
    v.computed.mark({StabilityValue::Mcr});
  } else {
    // The load's height, which the segments under member loads take as the
    // whole member does.
    if (segmentsByOwnDiagram(m)) loadHeight(m, v);
    computeSegments(m, d, sense, MyRd, v);
  }
}

}  // namespace

LtbSegments ltbParts(const Model& m, const MemberDiagrams& d, const LtbValues& v, double MyEd,
                     MomentSense sense) {
  LtbSegments parts;
  if (wholeMember(m)) {
    parts.count = 1;
    parts.part[0] = {MyEd, v.C1, v.C3, v.kc, v.Mcr, v.C2};
    return parts;
  }
  // The segments as the check of v worked them out (ltbSegments), their
  // moments those of d in the sense.
  const int n = restraintCount(m);
  parts.count = n + 1;
  for (int i = 0; i <= n; ++i) {
    LtbSegment& s = parts.part[i];
    s.MEd = segmentDiagram(m, d, segmentStation(i, n), segmentStation(i + 1, n), sense).MEd;
    s.C1 = at(v.segmentC1, i), s.C2 = at(v.segmentC2, i), s.C3 = at(v.segmentC3, i);
    s.kc = static_cast<float>(1.0 / std::sqrt(s.C1));
    s.Mcr = at(v.mcrSegment, i);
  }
  return parts;
}

namespace {

// The texts of "vipping" for the segments: the governing one's, its C2
// and the load's distance Za where it takes its own diagram (the loads'
// height enters its Mcr); else C2 "N/A".
ControlUpdates segmentTexts(const Model& m) {
  const int n = settingsInUse(m).lateralRestraints;
  const RangeText range = segmentRange(m.governingSegment, n);
  const bool ownDiagram = segmentsByOwnDiagram(m);
  ControlUpdates u = {
      setText("vipping", "beampart", range.caption),
      setNumber("vipping", "beampart", Prop::Visible, n != 0 ? 1 : 0),
      setText("vipping", "ombrd",
              " " + fmt(m, m.XLtmod * m.MyRdLT, "0.0") + " kNm"),
  };
  if (ownDiagram) u.push_back(setText("vipping", "iza", fmt(m, m.Za, "#0")));
  u.push_back(setText("vipping", "ic1", fmt(m, m.C1, "0.000")));
  u.push_back(setText("vipping", "ic2", ownDiagram ? fmt(m, m.C2, "0.000") : std::string("N/A")));
  u.push_back(setText("vipping", "ic3", ic3Text(m)));
  return u;
}

// The texts of "vipping" for the whole member.
ControlUpdates wholeMemberTexts(const Model& m) {
  return {
      setText("vipping", "ombrd", fmt(m, m.XLtmod * m.MyRdLT, "0.0") + " kNm"),
      setNumber("vipping", "beampart", Prop::Visible, 0),
      setText("vipping", "iza", fmt(m, m.Za, "#0")),
      setText("vipping", "ic1", fmt(m, m.C1, "0.000")),
      setText("vipping", "ic2", fmt(m, m.C2, "0.000")),
      setText("vipping", "ic3", ic3Text(m)),
  };
}

}  // namespace

ControlUpdates ltbResultTexts(const Model& m) {
  switch (m.ltbShown) {
    case LtbShown::WholeMember: return wholeMemberTexts(m);
    case LtbShown::Segment: return segmentTexts(m);
    case LtbShown::None: break;
  }
  return {};
}

LtbValues ltbValuesOfPart(LtbValues v, const Model& m, const LtbSegments& parts, int i,
                          const LtbFactors& f) {
  const LtbSegment& p = parts.part[i];
  v.MyEdLT = static_cast<float>(p.MEd);
  v.C1 = p.C1;
  v.C2 = p.C2;
  v.C3 = p.C3;
  v.kc = p.kc;
  v.Mcr = p.Mcr;
  v.lamdaLt = f.lamdaLt, v.XLt = f.XLt, v.XLtmod = f.XLtmod, v.fLT = f.fLT;
  if (!wholeMember(m)) {
    v.governingSegment = static_cast<int16_t>(i);
    at(v.segmentRangeText, i) = segmentRange(i, parts.count - 1).text;
  }
  return v;
}

LtbValues diagramLtbValues(const Model& m, const LtbValues& base, const MemberDiagrams& d,
                           double MyEd, double loadShare, MomentSense sense, double MyRd) {
  LtbValues v = base;
  if (settingsInUse(m).useVipping != 1) return v;
  v.MyEdLT = static_cast<float>(MyEd);
  computeVipping(m, d, loadShare, sense, MyRd, v);
  return v;
}

void putLtbCheck(Model& m, LtbCheck&& c) {
  putLtbValues(m, c.values);
  m.ltbShown = c.shown;
  if (c.IR != 0) {
    m.bucklingRow3Data = std::move(c.row);
    m.bucklingRow3Color = c.colour;
  }
}

LtbCheck lateralTorsionalCheck(const Model& m, MomentSense sense, float MyEd, LtbValues base) {
  LtbCheck c;
  c.values = std::move(base);
  c.values.MyEdLT = MyEd;
  c.shown = m.ltbShown;
  const SettingsInUse s = settingsInUse(m);
  if (s.useVipping != 1) {
    takeNoLtbReduction(c.values);
    return c;
  }
  // The values for the moment MyEd: on the whole member MyRdLT and Mcr as
  // "vipping" shows them (computeVipping takes MyRdGammaM1 for them).
  LtbValues& v = c.values;
  computeVipping(m, memberDiagrams(m), 1, sense, m.MyRdGammaM1, v);
  c.shown = wholeMember(m) ? LtbShown::WholeMember : LtbShown::Segment;
  if (v.MyEdLT == 0) return c;
  c.IR = static_cast<float>(std::fabs(v.MyEdLT / (v.MyRdLT * v.XLtmod)));
  CheckRow& row = c.row;
  row.formula = "IR = My,Ed/(xLT*My,Rd) = ";
  // |My,Ed|, as the ratio takes it (a hogging moment too).
  row.numbers = rowNumber(std::fabs(v.MyEdLT)) + "/(" + rowNumber(v.XLtmod, "0.00") + "*" +
                rowNumber(v.MyRdLT) + ")" + " = ";
  const std::string clause =
      s.lateralRestraints == 0
          ? std::string(" (Ch 6.3.2)")
          : " (" + at(v.segmentRangeText, v.governingSegment) + ";  (Ch 6.3.2))";
  setRowRatio(row, c.IR, clause);
  c.colour = resultColor(m, c.IR);
  return c;
}

}  // namespace membrix
