// What a result may depend on, tried on seeded random members of every
// section family (tests/support/member_generator.h), each through the real
// recalculation:
// - history: a member gives the same rows run alone and run after members
//   of every other family, one of them a run that failed;
// - ends and signs: turned end for end it gives the same ratios, and a
//   section symmetric about an axis gives them with that moment reversed;
// - continuity: a nudge of one load (1 kN, 0.1 kNm, 0.1 kN, also of a
//   load that was 0) moves no ratio by more than 2 % and what the nudge
//   itself adds, except where a named clause was crossed between the two
//   runs (kClauses, each detected from the two models);
// - sanity: no ratio that is not finite, below 0 or above 999.99, no
//   failing row shown as a pass nor a passing one as a failure.
// A failure names the member as a MemberSpec initialiser: paste it into a
// test to run that member alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/load_tables.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/member_generator.h"

namespace membrix {
namespace {

using test::MemberSpec;
using test::SectionFamily;

// Members per family and passes of the history round. The sanitizer build
// (scripts/test) runs a share of them: the same property, fewer members.
#ifdef MEMBRIX_SANITIZED_TESTS
constexpr int kMembersPerFamily = 3;
constexpr int kHistoryPasses = 1;
#else
constexpr int kMembersPerFamily = 24;
constexpr int kHistoryPasses = 3;
#endif
// The seed of the members; MEMBRIX_PROPERTY_SEED draws another set, to
// look for faults beyond the members CI runs.
unsigned seed() {
  static const unsigned s = [] {
    const char* v = std::getenv("MEMBRIX_PROPERTY_SEED");
    return v && *v ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : 20261215u;
  }();
  return s;
}

// Members whose fault is known and being mended elsewhere: the property
// leaves them out until it is. Each names the member (its describe()), the
// property and the fault. Empty this list as the faults are mended.
struct PendingFix {
  const char* member;
  const char* property;
  const char* fault;
};
// None at present.
const std::vector<PendingFix> kPendingFixes = {};

bool pending(const MemberSpec& s, const std::string& property) {
  const std::string d = s.describe();
  for (const PendingFix& p : kPendingFixes)
    if (d == p.member && property == p.property) return true;
  return false;
}

// --- the members ---------------------------------------------------------------

// What one run leaves that the properties compare.
struct Outcome {
  std::string rows;                        // every row's texts, the error
  std::vector<test::ShownRatio> ratios;
  bool failed = false;
  std::string sanity;
  // The values the clauses that make a result jump are detected by.
  std::vector<double> classes;
  double NEd = 0, NplRd = 0, hwtwfy = 0;
  std::array<double, 6> Ncr{}, lamda{};
  double lamdaLt = 0, XLt = 0, lamda0 = 0, C1 = 0, Ncrz = 0, NcrTF = 0;
  double lamdaLT0Rolled = 0, lamdaLT0Welded = 0;
  std::array<double, 3> VzR{}, VyR{};
  double VEdz = 0, VEdy = 0;  // the largest design shears
  bool compressionChecked = false;  // a buckling row with a ratio
  bool bending = false;             // a moment in the member
  double largest = 0;               // the largest ratio shown
  // The smallest resistances to each action the checks use (kN, kNm).
  double RN = 0, RMy = 0, RMz = 0, RV = 0;
};

double minPositive(std::initializer_list<double> values) {
  double r = 0;
  for (double v : values)
    if (v > 0 && std::isfinite(v) && (r == 0 || v < r)) r = v;
  return r;
}

Outcome outcomeOf(const Model& m) {
  Outcome o;
  o.rows = test::shownRows(m);
  o.failed = lastRunFailed(m);
  if (o.failed) return o;
  o.ratios = test::shownRatios(m);
  o.sanity = test::sanityFaults(m);
  o.classes = {m.sectionClassN,   m.sectionClassMy, m.sectionClassMz, m.sectionClassNMy,
               m.sectionClassNMz, m.sectionClass1,  double(m.sectionClass2),
               double(m.sectionClassCurrent), m.flangeClass, double(m.webClass)};
  // The class a row names ("; class 3)"), row by row; 0 for none.
  for (const ResultRow* r : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text,
                             &m.bucklingRow1Text, &m.bucklingRow2Text, &m.bucklingRow3Text}) {
    const std::size_t at = (*r)[4].rfind("class ");
    o.classes.push_back(at == std::string::npos ? 0 : std::atof((*r)[4].c_str() + at + 6));
  }
  // The general profile's classes are typed per action: the member and
  // each point take the least favourable of those of the actions present
  // there (5.5.2(6)), which no row names where there is no axial force.
  if (m.sectionType == section::General) {
    const auto classOf = [&](bool My, bool Mz) {
      int16_t cls = 1;
      if (m.NEd > 0) cls = std::max(cls, m.classNGeneral);
      if (My) cls = std::max(cls, m.classMyGeneral);
      if (Mz) cls = std::max(cls, m.classMzGeneral);
      return double(cls);
    };
    o.classes.push_back(classOf(m.MyMax != 0 || m.MyMin != 0 || m.MyEdMember != 0,
                                m.MzMax != 0 || m.MzMin != 0 || m.MzEdMember != 0));
    for (int i = 0; i <= 49; ++i)
      o.classes.push_back(i <= m.lastCalcPoint
                              ? classOf(m.MyEdAtPoints[i] != 0, m.MzEdAtPoints[i] != 0)
                              : 0.0);
  }
  o.NEd = m.NEd;
  o.NplRd = m.A * m.fy / m.gammaM0 / 1000;
  o.hwtwfy = double(m.hw) * m.tw * m.fy / m.gammaM0 / 1000;
  o.Ncr = {m.Ncry, m.Ncrz, m.NcrT, m.NcrTF, m.Ncru, m.Ncrv};
  o.lamda = {m.lamday, m.lamdaz, m.lamdaT, m.lamdau, m.lamdav, m.lamdaMax};
  o.lamdaLt = m.lamdaLt, o.XLt = m.XLt, o.lamda0 = m.lamda0, o.C1 = m.C1;
  o.Ncrz = m.Ncrz, o.NcrTF = m.NcrTF;
  o.lamdaLT0Rolled = m.lamdaLT0Rolled, o.lamdaLT0Welded = m.lamdaLT0Welded;
  o.VzR = {m.VzRd, m.VczRd, m.VplzRd};
  o.VyR = {m.VyRd, m.VcyRd, m.VplyRd};
  for (int k = 0; k <= 49; ++k) {
    o.VEdz = std::max(o.VEdz, std::fabs(m.VzEdAtPoints[k]));
    o.VEdy = std::max(o.VEdy, std::fabs(m.VyEdAtPoints[k]));
  }
  const double chi = minPositive({m.Xy, m.Xz, m.XT, m.Xu, m.Xv});
  o.bending = m.MyEdMember != 0 || m.MzEdMember != 0 || m.MyMax != 0 || m.MyMin != 0 ||
              m.MzMax != 0 || m.MzMin != 0;
  for (const test::ShownRatio& r : o.ratios) {
    if (r.row.rfind("buckling", 0) == 0) o.compressionChecked = true;
    o.largest = std::max(o.largest, r.ratio);
  }
  o.RN = minPositive({m.NRd, m.NcRd, m.NtRd, m.NbyRd, m.NbzRd, m.NbTRd, m.NbvRd, m.NbuRd,
                      chi > 0 ? chi * o.NplRd : 0});
  o.RMy = minPositive({m.MyRd, m.MVyRd, m.MNyRd, m.MyRd1, m.MyRd2, m.MyRdMin, m.MuRd, m.MvRd,
                       m.XLt > 0 ? m.XLt * m.MyRd : 0, m.XLtmod * m.MyRdLT});
  o.RMz = minPositive({double(m.MzRd), m.MVzRd, double(m.MNzRd), double(m.MzRdMin), m.MuRd,
                       double(m.MvRd)});
  o.RV = minPositive({m.VzRd, double(m.VczRd), m.VyRd, m.VcyRd});
  return o;
}

// The members of every family, made once: each calculates alone, with its
// outcome alone.
struct Member {
  MemberSpec spec;
  Outcome alone;
};

class Members {
 public:
  static Members& get() {
    static Members members;
    return members;
  }
  const Model& started() const { return *started_; }
  const std::vector<std::vector<Member>>& byFamily() const { return byFamily_; }
  // Runs the member in a model as started: alone.
  Outcome alone(const MemberSpec& s) {
    *work_ = *started_;
    s.applyTo(*work_);
    recalculate(*work_);
    return outcomeOf(*work_);
  }
  const Model& lastRun() const { return *work_; }
  std::map<std::string, int> rejected;

 private:
  Members() : started_(test::startedModel()), work_(std::make_unique<Model>(*started_)) {
    const auto families = test::sectionFamilies();
    byFamily_.resize(families.size());
    for (std::size_t f = 0; f < families.size(); ++f) {
      std::mt19937 rng(seed() + static_cast<unsigned>(f) * 7919u);
      while (static_cast<int>(byFamily_[f].size()) < kMembersPerFamily) {
        MemberSpec s = test::randomSection(rng, families[f], *started_);
        // The section's own resistances, without loads, scale the loads.
        MemberSpec bare = s;
        test::randomLoads(rng, bare, {});
        if (alone(bare).failed) {
          ++rejected[families[f].name];
          continue;
        }
        const test::RoughResistances r = test::roughResistances(*work_);
        for (int tries = 0; tries < 4; ++tries) {
          test::randomLoads(rng, s, r);
          Outcome o = alone(s);
          if (!o.failed) {
            byFamily_[f].push_back({s, std::move(o)});
            break;
          }
          ++rejected[families[f].name];
        }
      }
    }
  }
  std::unique_ptr<Model> started_;
  std::unique_ptr<Model> work_;
  std::vector<std::vector<Member>> byFamily_;
};

// Collects what a property found: each fault with the member, and the
// members a pending fix keeps out.
class Findings {
 public:
  explicit Findings(std::string property) : property_(std::move(property)) {}
  void add(const MemberSpec& s, const std::string& what) {
    if (pending(s, property_)) {
      ++pending_;
      return;
    }
    faults_.push_back(what + "\n    member: " + s.describe());
  }
  void expectNone(const std::string& counts) const {
    std::cout << "[ property ] " << property_ << ": " << counts << "; " << pending_
              << " kept out by kPendingFixes\n";
    std::string list;
    for (std::size_t i = 0; i < faults_.size() && i < 40; ++i) list += faults_[i] + "\n";
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults of " << property_ << ":\n"
                                 << list;
  }

 private:
  std::string property_;
  std::vector<std::string> faults_;
  int pending_ = 0;
};

std::string countsPerFamily(const std::map<std::string, int>& runs) {
  std::string s;
  for (const auto& [family, n] : runs) s += family + " " + std::to_string(n) + ", ";
  return s;
}

// --- history -----------------------------------------------------------------------

// A round through the families that takes each ordered pair of different
// families once (an Euler circuit of the complete directed graph on them).
std::vector<int> everyPairOnce(int n) {
  std::vector<std::vector<int>> next(n);
  for (int a = 0; a < n; ++a)
    for (int b = n - 1; b >= 0; --b)
      if (a != b) next[a].push_back(b);
  std::vector<int> stack{0}, circuit;
  while (!stack.empty()) {
    const int v = stack.back();
    if (!next[v].empty()) {
      const int w = next[v].back();
      next[v].pop_back();
      stack.push_back(w);
    } else {
      circuit.push_back(v);
      stack.pop_back();
    }
  }
  std::reverse(circuit.begin(), circuit.end());
  return circuit;
}

// Each member of every family, run first in a model as started and then
// after one member of each other family (that one run first, or failed):
// the rows it shows alone.
TEST(MemberProperties, AMemberGivesTheSameRowsAfterOneOfEveryOtherFamily) {
  Members& members = Members::get();
  const auto& pools = members.byFamily();
  const std::size_t n = pools.size();
  Findings findings("history");
  std::map<std::string, int> runs;
  auto m = std::make_unique<Model>(members.started());
  int pair = 0;
  for (std::size_t f = 0; f < n; ++f)
    for (std::size_t k = 0; k < pools[f].size(); ++k) {
      const Member& member = pools[f][k];
      for (std::size_t g = 0; g < n; ++g) {
        if (g == f) continue;
        const Member& before = pools[g][(k + g) % pools[g].size()];
        *m = members.started();
        before.spec.applyTo(*m);
        // One pair in three: the member before fails (no length), after
        // its section was calculated.
        if (++pair % 3 == 0) m->L = 0;
        recalculate(*m);
        member.spec.applyTo(*m);
        recalculate(*m);
        ++runs[member.spec.family.name];
        const std::string rows = test::shownRows(*m);
        if (rows != member.alone.rows)
          findings.add(member.spec, std::string("after ") + before.spec.describe() +
                                        (pair % 3 == 0 ? " (failed)" : "") + ", the rows\n" + rows +
                                        "  alone\n" + member.alone.rows);
      }
    }
  findings.expectNone("runs after another member per family: " + countsPerFamily(runs));
}

// A long session: the members one after another in a round that takes
// each ordered pair of families once, every fifth followed by a run that
// fails.
TEST(MemberProperties, AMemberGivesTheSameRowsAfterALongSession) {
  Members& members = Members::get();
  const auto& pools = members.byFamily();
  const int n = static_cast<int>(pools.size());
  const std::vector<int> round = everyPairOnce(n);
  ASSERT_EQ(round.size(), static_cast<std::size_t>(n * (n - 1) + 1));

  Findings findings("history");
  std::map<std::string, int> runs;
  auto chained = std::make_unique<Model>(members.started());
  int step = 0;
  for (int pass = 0; pass < kHistoryPasses; ++pass) {
    std::vector<int> visits(n, pass);
    for (int family : round) {
      const Member& member = pools[family][visits[family]++ % pools[family].size()];
      member.spec.applyTo(*chained);
      recalculate(*chained);
      const Outcome after = outcomeOf(*chained);
      ++runs[test::sectionFamilies()[family].name];
      if (after.rows != member.alone.rows)
        findings.add(member.spec, "after the member before, the rows\n" + after.rows +
                                      "  alone\n" + member.alone.rows);
      // Every fifth member is then run again without a length, a run that
      // fails in the analysis: the next member comes after that.
      if (++step % 5 == 0) {
        chained->L = 0;
        recalculate(*chained);
        EXPECT_TRUE(lastRunFailed(*chained)) << member.spec.describe();
      }
    }
  }
  findings.expectNone("runs after another member per family: " + countsPerFamily(runs));
}

// --- ends and signs ----------------------------------------------------------

// Two runs of one member that should show the same ratios: the same rows
// with a ratio, each within what the two decimals and the order of the
// arithmetic leave.
std::string ratioDifferences(const Outcome& a, const Outcome& b) {
  if (a.failed != b.failed) return a.failed ? "only the first run fails" : "only the second fails";
  const auto list = [](const Outcome& o) {
    std::string l;
    for (const test::ShownRatio& r : o.ratios) l += r.row + " " + std::to_string(r.ratio) + ", ";
    return l;
  };
  if (a.ratios.size() != b.ratios.size())
    return "the rows with a ratio differ: " + list(a) + "/ " + list(b);
  std::string d;
  for (std::size_t i = 0; i < a.ratios.size(); ++i) {
    const test::ShownRatio &x = a.ratios[i], &y = b.ratios[i];
    const double tolerance = x.exact ? 1e-4 + 1e-3 * std::fabs(x.ratio) : 0.0101;
    if (x.row != y.row || !(std::fabs(x.ratio - y.ratio) <= tolerance))
      d += x.row + " " + std::to_string(x.ratio) + " / " + y.row + " " + std::to_string(y.ratio) +
           "; ";
  }
  return d;
}

TEST(MemberProperties, TurnedEndForEndOrWithAMomentReversedTheRatiosStay) {
  Members& members = Members::get();
  Findings ends("ends swapped"), signs("moment reversed");
  std::map<std::string, int> endRuns, signRuns;
  for (const auto& pool : members.byFamily())
    for (const Member& member : pool) {
      const MemberSpec& s = member.spec;
      if (s.loadMode != kLoadModeEndForces) continue;
      const std::string name = s.family.name;
      const std::string d = ratioDifferences(member.alone, members.alone(s.endsSwapped()));
      ++endRuns[name];
      if (!d.empty()) ends.add(s, "turned end for end: " + d);
      if (test::symmetricAboutY(s.family) && (s.My[0] != 0 || s.My[1] != 0)) {
        const std::string dy = ratioDifferences(member.alone, members.alone(s.myReversed()));
        ++signRuns[name];
        if (!dy.empty()) signs.add(s, "My reversed: " + dy);
      }
      if (test::symmetricAboutZ(s.family) && (s.Mz[0] != 0 || s.Mz[1] != 0)) {
        const std::string dz = ratioDifferences(member.alone, members.alone(s.mzReversed()));
        ++signRuns[name];
        if (!dz.empty()) signs.add(s, "Mz reversed: " + dz);
      }
    }
  ends.expectNone("runs per family: " + countsPerFamily(endRuns));
  signs.expectNone("runs per family: " + countsPerFamily(signRuns));
}

// --- continuity ----------------------------------------------------------------------

// One nudge of the member's loads: what it adds (kN, kNm) and the size of
// the load it nudges before the nudge (0: a load that was 0).
struct Nudge {
  const char* name;
  double dN, dMy, dMz, dV;
  std::function<void(MemberSpec&)> apply;
  std::function<double(const MemberSpec&)> base;
};

// A clause that makes a result jump, and how the two runs show it was
// crossed between them.
struct Clause {
  const char* name;
  std::function<bool(const Outcome& before, const Outcome& after, const Nudge& n, bool fromZero)>
      crossed;
};

bool sideChanged(double a, double limitA, double b, double limitB) {
  return (a > limitA) != (b > limitB);
}

const std::vector<Clause>& clauses() {
  static const std::vector<Clause> kClauses = {
      // EN 1993-1-1 6.3.1.2(4) leaves out the buckling check of a member in
      // compression alone; with a moment 6.3.3 applies, (6.61) and (6.62)
      // with their NEd / Nb,Rd.
      {"EN 1993-1-1 6.3.1.2(4), 6.3.3: compression alone takes a moment",
       [](const Outcome& a, const Outcome&, const Nudge& n, bool fromZero) {
         if (!fromZero || (n.dMy == 0 && n.dMz == 0) || a.NEd <= 0 || a.bending) return false;
         const double Ncr = minPositive({a.Ncr[0], a.Ncr[1]});
         return (Ncr > 0 && a.NEd <= 0.04 * Ncr) || (a.lamda[0] <= 0.2 && a.lamda[1] <= 0.2) ||
                !a.compressionChecked;
       }},
      // EN 1993-1-1 Table 5.2: a class limit crossed; or a part that the
      // nudged load, 0 before, stresses for the first time, which can
      // only add a part to those that decide the class, never lower it.
      {"EN 1993-1-1 5.5.2, Table 5.2: a class limit crossed, or a part newly stressed",
       [](const Outcome& a, const Outcome& b, const Nudge& n, bool fromZero) {
         // A class that only one run worked out (0 in the other) is no
         // change of class.
         bool changed = false;
         for (std::size_t i = 0; i < a.classes.size(); ++i) {
           if (a.classes[i] <= 0 || b.classes[i] <= 0 || a.classes[i] == b.classes[i]) continue;
           if (fromZero && b.classes[i] < a.classes[i]) return false;
           changed = true;
         }
         if (changed) return true;
         // A part the nudged load stresses for the first time (the web of an
         // I under Mz alone, which My 0.1 puts in bending) is classed only
         // in the nudged run, often in a class no part of the member had
         // before: the section takes it (5.5.2(6)), and with it the elastic
         // resistances of 6.2.1(7), 6.2.9.2.
         // Such a class is the class under the action that came in (N, My
         // or Mz alone), or one only the nudged run works out (under N + My
         // or N + Mz, 0 without the moment), above the class the section
         // took under the member's actions before (sectionClass1,
         // sectionClassCurrent).
         if (!fromZero) return false;
         const double before = std::max(a.classes[5], a.classes[7]);
         const double ofAction = n.dN != 0 ? b.classes[0] : n.dMy != 0 ? b.classes[1]
                                 : n.dMz != 0                ? b.classes[2]
                                                             : 0.0;
         if (ofAction > before) return true;
         for (std::size_t i = 0; i < a.classes.size(); ++i)
           if (a.classes[i] == 0 && b.classes[i] > before) return true;
         return false;
       }},
      // EN 1993-1-1 6.2.9.1(6): under both moments the criterion (6.41)
      // [My/MN,y]^alpha + [Mz/MN,z]^beta takes over from My / MN,y (6.31)
      // where a moment, or N, that was 0 comes in (or the other way): a
      // row shows r^alpha where it showed r (alpha from 1 to about 6), a
      // value on the same side of 1, the same pass or fail.
      {"EN 1993-1-1 6.2.9.1(6), (6.41): the exponents alpha, beta of the biaxial criterion",
       [](const Outcome& a, const Outcome& b, const Nudge&, bool fromZero) {
         if (!fromZero) return false;
         const auto biaxial = [](const std::string& rows) {
           return rows.find("]^alfa") != std::string::npos ||
                  rows.find(")^alfa") != std::string::npos;
         };
         if (!biaxial(a.rows) && !biaxial(b.rows)) return false;
         const auto powerOf = [](double x, double y) {
           if (x <= 0 || y <= 0 || (x > 1) != (y > 1) || std::fabs(std::log(x)) < 1e-9) return false;
           const double e = std::log(y) / std::log(x);
           return (e >= 0.9 && e <= 6.5) || (e >= 1 / 6.5 && e <= 1 / 0.9);
         };
         if (!powerOf(a.largest, b.largest) && std::fabs(a.largest - b.largest) > 0.0101) return false;
         for (const test::ShownRatio& x : a.ratios)
           for (const test::ShownRatio& y : b.ratios)
             if (x.row == y.row && std::fabs(x.ratio - y.ratio) > 0.0101 && !powerOf(x.ratio, y.ratio))
               return false;
         return true;
       }},
      // EN 1993-1-1 6.2.8(2): shear at or below half Vpl,Rd reduces nothing.
      {"EN 1993-1-1 6.2.8(2): VEd crosses 0.5 VRd",
       [](const Outcome& a, const Outcome& b, const Nudge&, bool) {
         for (std::size_t i = 0; i < a.VzR.size(); ++i)
           if (a.VzR[i] > 0 && b.VzR[i] > 0 &&
               (sideChanged(a.VEdz, 0.5 * a.VzR[i], b.VEdz, 0.5 * b.VzR[i]) ||
                sideChanged(a.VEdy, 0.5 * a.VyR[i], b.VEdy, 0.5 * b.VyR[i])))
             return true;
         return false;
       }},
      // EN 1993-1-1 6.3.1.2(4): NEd <= 0.04 Ncr or slenderness <= 0.2
      // leaves out flexural buckling.
      {"EN 1993-1-1 6.3.1.2(4): NEd crosses 0.04 Ncr, or a slenderness 0.2",
       [](const Outcome& a, const Outcome& b, const Nudge&, bool) {
         for (std::size_t i = 0; i < a.Ncr.size(); ++i) {
           if (a.Ncr[i] > 0 && b.Ncr[i] > 0 &&
               sideChanged(a.NEd, 0.04 * a.Ncr[i], b.NEd, 0.04 * b.Ncr[i]))
             return true;
           // A slenderness one run did not work out (0) crosses nothing.
           if (a.lamda[i] > 0 && b.lamda[i] > 0 && sideChanged(a.lamda[i], 0.2, b.lamda[i], 0.2))
             return true;
         }
         return false;
       }},
      // EN 1993-1-1 6.3.2.2(4), 6.3.2.3(1): lateral-torsional buckling is
      // left out at or below the plateau lamda LT,0.
      {"EN 1993-1-1 6.3.2.2(4), 6.3.2.3(1): the slenderness crosses lamda LT,0",
       [](const Outcome& a, const Outcome& b, const Nudge&, bool) {
         if (a.lamdaLt <= 0 || b.lamdaLt <= 0) return false;
         return sideChanged(a.lamdaLt, a.lamdaLT0Rolled, b.lamdaLt, b.lamdaLT0Rolled) ||
                sideChanged(a.lamdaLt, a.lamdaLT0Welded, b.lamdaLt, b.lamdaLT0Welded) ||
                sideChanged(a.lamdaLt, 0.2, b.lamdaLt, 0.2) || ((a.XLt >= 1) != (b.XLt >= 1));
       }},
      // EN 1993-1-1 Annex A, Table A.1: Cmy,0 or the formula with epsilon y
      // on either side of 0.2 sqrt(C1) (...)^0.25.
      {"EN 1993-1-1 Annex A Table A.1: lamda 0 crosses its limit",
       [](const Outcome& a, const Outcome& b, const Nudge&, bool) {
         const auto limit = [](const Outcome& o) {
           if (o.Ncrz <= 0 || o.NcrTF <= 0) return 0.0;
           const double p = std::max(0.0, (1 - o.NEd / o.Ncrz) * (1 - o.NEd / o.NcrTF));
           return 0.2 * std::sqrt(std::max(0.0, o.C1)) * std::pow(p, 0.25);
         };
         if (a.lamda0 <= 0 || b.lamda0 <= 0) return false;
         return sideChanged(a.lamda0, limit(a), b.lamda0, limit(b));
       }},
      // EN 1993-1-1 6.2.9.1(4): no allowance for N at or below 0.25 Npl,Rd
      // and 0.5 hw tw fy / gamma M0 (hw tw fy about z).
      {"EN 1993-1-1 6.2.9.1(4): NEd crosses 0.25 Npl,Rd, 0.5 hw tw fy or hw tw fy",
       [](const Outcome& a, const Outcome& b, const Nudge&, bool) {
         // A limit of a section without such a web (0) crosses nothing.
         const auto crosses = [&](double la, double lb) {
           return la > 0 && lb > 0 && sideChanged(std::fabs(a.NEd), la, std::fabs(b.NEd), lb);
         };
         return crosses(0.25 * a.NplRd, 0.25 * b.NplRd) || crosses(0.5 * a.hwtwfy, 0.5 * b.hwtwfy) ||
                crosses(a.hwtwfy, b.hwtwfy);
       }},
  };
  return kClauses;
}

std::vector<Nudge> nudges(const MemberSpec& s) {
  const int16_t t = s.family.type;
  std::vector<Nudge> list;
  const auto larger = [](const std::array<float, 2>& v) {
    return std::max(std::fabs(double(v[0])), std::fabs(double(v[1])));
  };
  if (carriesAxialLoads(t))
    list.push_back({"N + 1 kN", 1, 0, 0, 0, [](MemberSpec& x) { x.N += 1; },
                    [](const MemberSpec& x) { return std::fabs(double(x.N)); }});
  if (carriesEndForcesZ(t)) {
    list.push_back({"My1 + 0.1 kNm", 0, 0.1, 0, 0, [](MemberSpec& x) { x.My[0] += 0.1f; },
                    [](const MemberSpec& x) { return std::fabs(double(x.My[0])); }});
    list.push_back({"My2 - 0.1 kNm", 0, 0.1, 0, 0, [](MemberSpec& x) { x.My[1] -= 0.1f; },
                    [](const MemberSpec& x) { return std::fabs(double(x.My[1])); }});
    list.push_back({"Vz + 0.1 kN", 0, 0, 0, 0.1,
                    [](MemberSpec& x) { x.Vz[0] += 0.1f, x.Vz[1] += 0.1f; },
                    [=](const MemberSpec& x) { return larger(x.Vz); }});
  }
  if (carriesEndForcesY(t) && carriesLoadsInY(t)) {
    list.push_back({"Mz1 + 0.1 kNm", 0, 0, 0.1, 0, [](MemberSpec& x) { x.Mz[0] += 0.1f; },
                    [](const MemberSpec& x) { return std::fabs(double(x.Mz[0])); }});
    list.push_back({"Mz2 - 0.1 kNm", 0, 0, 0.1, 0, [](MemberSpec& x) { x.Mz[1] -= 0.1f; },
                    [](const MemberSpec& x) { return std::fabs(double(x.Mz[1])); }});
    list.push_back({"Vy + 0.1 kN", 0, 0, 0, 0.1,
                    [](MemberSpec& x) { x.Vy[0] += 0.1f, x.Vy[1] += 0.1f; },
                    [=](const MemberSpec& x) { return larger(x.Vy); }});
  }
  return list;
}

// The most a nudge may move a ratio r without a jump:
// - 2 % of the ratio, and the two decimals of a row known by its text;
// - the nudge's share of the smallest resistance to it, times 2 (1 + r):
//   the interaction factors k reach Cm (1 + 0.8 n) by Annex B, n <= r,
//   with the amplification 1 / (1 - NEd / Ncr) of Annex A for N;
// - where the nudged load was not 0, three times r times its relative
//   change of the terms it enters as a power or a remainder: (M / MRd)^a
//   with a up to 6 (EN 1993-1-1 (6.41) for hollow sections), NEd against
//   what Npl,Rd leaves (MN,Rd falls to 0 as NEd reaches it), VEd against
//   what VRd leaves (rho of 6.2.8(3)).
double allowedChange(const Outcome& a, const Outcome& b, const Nudge& n, double base, double ra,
                     double rb, bool exact) {
  const double r = std::max(ra, rb);
  // The smaller of the two runs' resistances: a resistance that only the
  // nudged member's run works out (chi LT of a moment that was 0) counts.
  const auto share = [](double d, double R1, double R2) {
    const double R = minPositive({R1, R2});
    return d == 0 ? 0.0 : R > 0 ? d / R : 1e9;
  };
  double nudge = share(n.dN, a.RN, b.RN) + share(n.dMy, a.RMy, b.RMy) +
                 share(n.dMz, a.RMz, b.RMz) + share(n.dV, a.RV, b.RV);
  double relative = 0;
  if (n.dN != 0) {
    const double Ncr = minPositive({a.Ncr[0], a.Ncr[1], a.Ncr[2], a.Ncr[3], a.Ncr[4], a.Ncr[5]});
    if (Ncr > 0 && a.NEd > 0) relative += n.dN / std::max(1e-9, Ncr - a.NEd);
    if (base > 0) relative += n.dN / std::max(1e-9, a.NplRd - std::fabs(a.NEd));
  }
  if ((n.dMy != 0 || n.dMz != 0) && base >= 10 * (n.dMy + n.dMz))
    relative += 6 * (n.dMy + n.dMz) / base;
  if (n.dV != 0 && base > 0) relative += 4 * n.dV / std::max(1e-9, a.RV - base);
  return 0.02 * r + (exact ? 1e-9 : 0.0101) + 2 * (1 + r) * nudge + 3 * r * relative;
}

double largestRatio(const Outcome& o) {
  double r = 0;
  for (const test::ShownRatio& x : o.ratios) r = std::max(r, x.ratio);
  return r;
}

// The jumps between the member's ratios and the nudged member's: the
// largest ratio of the member (its utilisation), and each row shown in
// both runs. A row that takes a value the other run already shows in
// another row (a point entering or leaving the check of a row, which
// another row covers) is no jump.
std::string jumpsBetween(const Outcome& a, const Outcome& b, const Nudge& n, double base) {
  std::string jumps;
  const double maxA = largestRatio(a), maxB = largestRatio(b);
  if (std::fabs(maxB - maxA) > allowedChange(a, b, n, base, maxA, maxB, false))
    jumps += "largest ratio " + std::to_string(maxA) + " -> " + std::to_string(maxB) + "; ";
  for (const test::ShownRatio& x : a.ratios)
    for (const test::ShownRatio& y : b.ratios) {
      if (y.row != x.row) continue;
      const bool exact = x.exact && y.exact;
      const double allowed = allowedChange(a, b, n, base, x.ratio, y.ratio, exact);
      if (std::fabs(y.ratio - x.ratio) <= allowed) continue;
      if (y.ratio <= maxA + allowed && x.ratio <= maxB + allowed && std::fabs(maxB - maxA) <= allowed)
        continue;
      jumps += x.row + " " + std::to_string(x.ratio) + " -> " + std::to_string(y.ratio) + "; ";
    }
  return jumps;
}

TEST(MemberProperties, ANudgedLoadMovesNoRatioBeyondWhatItAdds) {
  Members& members = Members::get();
  Findings findings("continuity");
  std::map<std::string, int> runs;
  std::map<std::string, int> exempted;
  for (const auto& pool : members.byFamily())
    for (const Member& member : pool) {
      const MemberSpec& s = member.spec;
      if (s.loadMode != kLoadModeEndForces) continue;
      for (const Nudge& n : nudges(s)) {
        MemberSpec nudged = s;
        n.apply(nudged);
        const Outcome& a = member.alone;
        const Outcome b = members.alone(nudged);
        ++runs[s.family.name];
        if (b.failed) {
          // NEd at or above a critical force stops the run with its text;
          // the member fails both ways (chi A fy < Ncr <= NEd).
          // So too where the nudge itself takes NEd to a critical force of
          // the member (a slender angle's Ncr,v below 1 kN): chi A fy <=
          // Ncr <= NEd, NEd / Nb,Rd >= 1, what the nudge adds.
          const double Ncr =
              minPositive({a.Ncr[0], a.Ncr[1], a.Ncr[2], a.Ncr[3], a.Ncr[4], a.Ncr[5]});
          const bool reachesNcr = n.dN > 0 && Ncr > 0 && a.NEd + n.dN >= Ncr;
          if (b.rows.find(kAxialLoadErrorText) != std::string::npos &&
              (a.largest > 1 || reachesNcr)) {
            ++exempted["EN 1993-1-1 6.3.1: NEd reaches Ncr, the run stops (the member fails either way)"];
            continue;
          }
          findings.add(s, std::string(n.name) + ": the run fails\n" + b.rows);
          continue;
        }
        if (!b.sanity.empty()) findings.add(s, std::string(n.name) + ": " + b.sanity);
        const double base = n.base(s);
        const std::string jumps = jumpsBetween(a, b, n, base);
        if (jumps.empty()) continue;
        const Clause* why = nullptr;
        for (const Clause& c : clauses())
          if (c.crossed(a, b, n, base == 0)) {
            why = &c;
            break;
          }
        if (why) {
          ++exempted[why->name];
          if (std::getenv("MEMBRIX_PROPERTY_VERBOSE"))
            std::cout << "[ exempted ] " << why->name << ": " << n.name << ": " << jumps << "\n    "
                      << s.describe() << "\n";
          continue;
        }
        findings.add(s, std::string(n.name) + (base == 0 ? " (from 0)" : "") + ": " + jumps +
                            "\n  before\n" + a.rows + "  after\n" + b.rows);
      }
    }
  std::string exemptions;
  for (const auto& [clause, count] : exempted)
    exemptions += "\n    " + std::to_string(count) + " x " + clause;
  findings.expectNone("nudged runs per family: " + countsPerFamily(runs) +
                      "\n  jumps where a clause was crossed:" + exemptions);
}

// --- sanity ----------------------------------------------------------------------------

TEST(MemberProperties, EveryShownRatioIsFiniteNotNegativeAndColouredByTheLimit) {
  Members& members = Members::get();
  Findings findings("sanity");
  std::map<std::string, int> checked;
  for (const auto& pool : members.byFamily())
    for (const Member& member : pool) {
      ++checked[member.spec.family.name];
      if (!member.alone.sanity.empty())
        findings.add(member.spec, member.alone.sanity + "\n" + member.alone.rows);
    }
  std::string rejected;
  for (const auto& [family, n] : members.rejected) rejected += family + " " + std::to_string(n) + ", ";
  findings.expectNone("members per family: " + countsPerFamily(checked) +
                      "\n  drawn members that did not calculate and were drawn again: " + rejected);
}

}  // namespace
}  // namespace membrix
