// What a result may depend on, tried on seeded random members of every
// section family (tests/support/member_generator.h), each through the real
// recalculation:
// - history: a member gives the same rows run alone and run after members
//   of every other family, one of them a run that failed;
// - ends and signs: turned end for end it gives the same ratios, and a
//   section symmetric about an axis gives them with that moment reversed;
// - continuity: every load nudged either way (N by 1 kN, from 0 into
//   compression and into tension; each end moment, each end shear and
//   each uniform load by 0.1), and every row checked against its own
//   value: it moves by no more than the row's own terms give for that
//   change of the actions (the numbers the row shows, read as its formula:
//   tests/support/row_terms.h) and what the clauses its numbers depend on
//   continuously add (MN,Rd with N, rho with V, the moment shape with the
//   end moments, the factors of Annex A and B). From 0, the terms the
//   nudge brings in must shrink with it (a tenth of the nudge, a tenth of
//   the move: a jump at 0 does not); a resistance that N or V reduces
//   towards 0 may take the ratio beyond any first-order move where its
//   reciprocal moves in proportion to the nudge; the plastic distribution
//   of a channel or a single-symmetric I beside a high shear turns in its
//   band near N0 (a kink) where the nudge, taken in tenths down to a
//   thousandth, spreads the move. A larger move is a fault,
//   except where a named clause of EN makes the result jump and was
//   crossed between the two runs, and then only by as much as that clause
//   can move the row (clauses(), each named where it lets a step pass: a
//   class change by the ratio of the two classes' resistances, Wpl / Wel,
//   Wel / Weff, A / Aeff, and of their interaction factors, kzy of Annex
//   B Table B.2 among them; the exponents of (6.41); 6.2.9.1(4) for the
//   families that apply it, by (1 - 0.5 a) / (1 - n); EN 1993-1-5 7.1(1)
//   and 7.1(5), (7.1) setting in where eta1 crosses Mf,Rd / Mpl,Rd or
//   eta3 crosses 0.5 and the whole web in compression, by the step each
//   makes in (7.1)). 6.2.8(2) and lambda
//   LT,0 make no jump and excuse none. A clause is crossed by what the
//   section carries: a moment moves the threshold of 7.1(5), brings in
//   (6.41) or crosses a class limit of a point only where it turns, or
//   takes from or to 0, the moment the section carries, the load moment
//   with NEd eN of a class 4 section (a point's class that the load
//   moment's sense gives against the sense the section carries is none);
//   a row that names a class where the other run's names none crosses
//   none where the family classes every point; the shear term of (7.1)
//   comes or goes only at the steps of 7.1 itself or with the shear.
//   A row that only one run shows
//   carries no more than the nudge adds, or a ratio another row of the
//   other run shows, or what a clause that leaves it out there bounds. A
//   nudged run that stops ("Axial load too big") passes where NEd reaches
//   a critical force (of the member that chi describes: Annex A's), or
//   where the member fails without the nudge;
// - a hundredth: 0.01 kNm of either sign about either axis added at every
//   point (to both end moments) moves the largest ratio, that of the
//   section rows and that of the buckling rows by no more than its own
//   share, 0.01 kNm over the smallest resistance to that moment the
//   member's checks can take as N, V and the factors k reduce it, and
//   0.005 (0.01 more for a row of two decimals), except at a clause's own
//   step, which the continuity judge of the same two runs names;
// - sanity: no ratio that is not finite, below 0 or above 999.99, no
//   failing row shown as a pass nor a passing one as a failure.
// Every property runs on the members of a fixed list of seeds (the
// default and ten more, each a draw that once found a fault) and on the
// member lines (memberLines(): members at the edges where faults were
// found by hand, each with its variants);
// MEMBRIX_PROPERTY_SEED=<n> runs seed n alone, and MEMBRIX_PROPERTY_FRESH=1
// adds a seed drawn afresh for the run, to look among members no run
// tried before (kept out of the suite's own runs, which must give the
// same verdict on every run of the same code). A failure names the seed, the line that repeats it and the member
// as a MemberSpec initialiser: paste it into a test to run that member
// alone. The continuity test prints the members and nudged runs per
// family and, per clause, the jumps it let pass and the largest;
// MEMBRIX_PROPERTY_VERBOSE=1 prints every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/load_tables.h"
#include "checks/result_row.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "sections/hollow/hollow_design.h"
#include "sections/hollow/tube_section.h"
#include "sections/rolled/i_design.h"
#include "sections/shared/section_check.h"
#include "sections/welded/i_single_sym.h"
#include "support/fixtures.h"
#include "support/member_generator.h"
#include "support/row_terms.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::Action;
using test::ActionChange;
using test::MemberSpec;
using test::RowFormula;
using test::RowTerm;
using test::SectionFamily;
using test::ShownRatio;

// Members per family and passes of the history round. The sanitizer build
// (scripts/test) runs a share of them: the same property, fewer members.
#ifdef MEMBRIX_SANITIZED_TESTS
constexpr int kMembersPerFamily = 3;
constexpr int kHistoryPasses = 1;
#else
constexpr int kMembersPerFamily = 24;
constexpr int kHistoryPasses = 3;
#endif

// The seeds every run tries: the default and those that found the faults
// mended since (the senses of the single-symmetric I, a shear-reduced
// hollow section; an angle stopped beyond Ncr, the flat bar's rho, a
// plated section's MV,y,Rd under a high shear; the class of a point read
// in the load moment's sense against the shift moment's, on the
// single-symmetric I beside a high shear and the channels about z).
// MEMBRIX_PROPERTY_SEED=<n> runs seed n alone; MEMBRIX_PROPERTY_FRESH=1
// adds one drawn afresh (a process: each test of the suite draws its own).
constexpr unsigned kDefaultSeed = 20261215u;
constexpr unsigned kFixedSeeds[] = {kDefaultSeed, 1, 4, 23, 29, 12345, 317, 320, 668, 669, 47};

const std::vector<unsigned>& seeds() {
  static const std::vector<unsigned> s = [] {
    const char* v = std::getenv("MEMBRIX_PROPERTY_SEED");
    if (v && *v) return std::vector<unsigned>{static_cast<unsigned>(std::strtoul(v, nullptr, 10))};
    std::vector<unsigned> list(std::begin(kFixedSeeds), std::end(kFixedSeeds));
    std::string shown;
    for (unsigned seed : list) shown += std::to_string(seed) + " ";
    const char* fresh = std::getenv("MEMBRIX_PROPERTY_FRESH");
    if (fresh && *fresh && *fresh != '0') {
      std::random_device device;
      unsigned drawn = device() ^ static_cast<unsigned>(
                                      std::chrono::steady_clock::now().time_since_epoch().count());
      while (std::find(list.begin(), list.end(), drawn) != list.end()) ++drawn;
      list.push_back(drawn);
      shown += "and, drawn for this run, " + std::to_string(drawn);
    }
    std::cout << "[ seeds    ] " << shown << "\n";
    return list;
  }();
  return s;
}

// Beside the seeds' members, every run tries the member lines below: each
// property runs on them as on a seed's members.
constexpr unsigned kMemberLines = ~0u;

std::vector<unsigned> memberSets() {
  std::vector<unsigned> sets = seeds();
  sets.push_back(kMemberLines);
  return sets;
}

std::string setName(unsigned seed) {
  return seed == kMemberLines ? std::string("the member lines") : "seed " + std::to_string(seed);
}

std::string repeatLine(unsigned seed) {
  const std::string seedVariable =
      seed == kMemberLines ? "" : "MEMBRIX_PROPERTY_SEED=" + std::to_string(seed) + " ";
  return seedVariable + "build/bin/core_tests --gtest_filter='MemberProperties.*'";
}

// Members at the edges where faults were found by hand, each written out
// with the variants that crossed the edge; every property runs on them on
// every run. In each, the moment the section carries, My + NEd eN, its
// sense or its absence is what the checks must read alike on both sides.
std::vector<MemberSpec> memberLines() {
  const SectionFamily iSingle{section::ISingleSym, 0, "welded I single sym"};
  const SectionFamily upe{section::UPE, 0, "UPE"}, unp{section::UNP, 0, "UNP"};
  const SectionFamily pfc{section::PFC, 1, "PFC"}, ubp{section::UB, 3, "UBP"};
  const SectionFamily box{section::Box, 0, "box"}, cfrhs{section::CFRHS, 0, "CFRHS"};
  const SectionFamily hsq{section::HSQNonSym, 0, "HSQ non sym"};
  std::vector<MemberSpec> lines;
  const auto add = [&](MemberSpec s) { lines.push_back(s); };
  // A class 4 single-symmetric I (S420, tf2 43.6 > 40 mm: fy 390) under N
  // 7000 kN, whose shift eN puts NEd eN = 433 kNm against the load moment
  // -573.08 kNm at x = 0: at x = L the section bends the other way, with
  // My2 0 as with +0.1 kNm (EN 1993-1-1 6.3.3, Table 6.7).
  for (float My2 : {0.0f, 0.1f}) {
    MemberSpec s{iSingle, 0, {1173, 319, 526, 9.1, 14.2, 43.6}, 9, 4, 1, 0, 2};
    s.N = 7000, s.My = {-573.08f, My2};
    s.Vz = {143.27f, 143.27f};
    add(s);
  }
  // Single-symmetric I girders under N and a high shear where NEd eN bends
  // the section against a small or no load moment: the web wholly
  // compressed in the sense of My + NEd eN (EN 1993-1-5 7.1(5)), without
  // flexural buckling (buckling case 5).
  for (float My : {0.0f, 0.1f, 200.0f}) {
    MemberSpec s{iSingle, 0, {1950, 540, 410, 16, 52, 21}, 2, 3.36f, 0, 0, 2};
    s.N = 7000, s.My = {My, My}, s.Vz = {-2118.9f, -2118.9f};
    s.bucklingCaseY = s.bucklingCaseZ = 5;
    add(s);
  }
  for (float My : {0.0f, 0.1f}) {
    MemberSpec s{iSingle, 0, {1096, 493, 439, 16, 29.5, 16.4}, 2, 1, 0, 0, 1};
    s.N = 6157.41f, s.My = {My, My}, s.Vz = {2400, 2400};
    s.bucklingCaseY = s.bucklingCaseZ = 5;
    add(s);
  }
  // Channels under an axial force just below NV,Rd = (A - rho Av) fy beside
  // a high shear (EN 1993-1-1 6.2.10(3)), without a moment and with 0.01
  // kNm about y or z: the row moves smoothly to NEd / NV,Rd as the moment
  // goes to 0.
  struct Channel {
    SectionFamily family;
    int16_t row, grade;
    float L, N, Vz;
  };
  const Channel channels[] = {{upe, 8, 0, 2, 760.3f, 200},   {upe, 8, 0, 2, 706, 200},
                              {upe, 8, 5, 1, 957.1f, 326.9f}, {pfc, 5, 0, 2, 693.6f, 200},
                              {unp, 8, 0, 2, 897.3f, 220}};
  for (const Channel& c : channels)
    for (int moment = 0; moment < 3; ++moment) {
      MemberSpec s{c.family, c.row, {}, c.grade, c.L, 0, 0, 2};
      s.N = c.N, s.Vz = {c.Vz, c.Vz};
      if (moment == 1) s.My = {0.01f, 0.01f};
      if (moment == 2) s.Mz = {0.01f, 0.01f};
      s.bucklingCaseY = s.bucklingCaseZ = 5;
      add(s);
    }
  // Channels beside a high shear Vz 200 kN (UPE 240, PFC row 5, S235; L 2,
  // no flexural buckling) under N and Mz near the limit of the linear sum
  // (6.2) with NV,Rd and MV,z,Rd: the plastic distribution carries NEd on
  // the member axis (EN 1993-1-1 6.2.1(6), 6.2.10(3)). UPE 240: NV,Rd
  // 761.3 kN, MV,z,Rd 19.3 kNm; N 600 with Mz 8.1 (the back compressed,
  // (6.2) 1.208) and N 400 with Mz 14 (1.251); PFC N 500 with Mz 8.4
  // (1.312). At N 740, above the 706 kN the axis carries with no moment,
  // Mz 0 and 1.5, 2 and 3 kNm with the tips compressed, where the row runs
  // 0.972, 1.010, 1.003, 0.978 with no step.
  struct Beside {
    SectionFamily family;
    int16_t row;
    float N, Mz;
  };
  const Beside beside[] = {{upe, 8, 600, 8.1f},  {upe, 8, 400, 14},   {pfc, 5, 500, 8.4f},
                           {upe, 8, 740, 0},     {upe, 8, 740, -1.5f}, {upe, 8, 740, -2},
                           {upe, 8, 740, -3}};
  for (const Beside& c : beside) {
    MemberSpec s{c.family, c.row, {}, 0, 2, 0, 0, 2};
    s.N = c.N, s.Mz = {c.Mz, c.Mz}, s.Vz = {200, 200};
    s.bucklingCaseY = s.bucklingCaseZ = 5;
    add(s);
  }
  // Class 4 channels (PFC rows 0 and 1, S460; L 1) under N with Mz at x = 0
  // against the shift moment NEd eN,z (about as large, compressing the
  // back: with PFC 430 at N 1300 the section carries 0 to 1.4 kNm) and 0
  // at x = L, where the section carries Mz + NEd eN,z of the back's sense:
  // a hundredth of either sign there moves no row by more than its share
  // (EN 1993-1-1 6.3.3, Table 6.7; by hand 0.4266 + 0.675 x 1.4 / 44.5 =
  // 0.4478 for PFC 430 at N 1300 with Mz -1.4 / 0).
  for (float Mz2 : {0.0f, -0.01f, 0.01f}) {
    MemberSpec s{pfc, 0, {}, 12, 1, 0, 0, 2};
    s.N = 1300, s.Mz = {-1.4f, Mz2};
    add(s);
  }
  for (float Mz2 : {0.0f, 0.01f}) {
    MemberSpec s{pfc, 1, {}, 12, 1, 0, 0, 2};
    s.N = 1131.36f, s.Mz = {-1.3f, Mz2};
    add(s);
  }
  // A row that names one class and takes another's resistance: a UBP in
  // tension whose compressed zone lies within the flange (class 1) under
  // gamma M0 1.15; a box 600 x 600 (webs 50 mm in, 10 mm; flanges 20 mm)
  // and a cold-formed RHS 120 x 40 x 3 in S355 under N and both moments.
  {
    MemberSpec s{ubp, 16, {}, 5, 5, 0, 0, 2};
    s.N = -1222.5f, s.My = {89.8f, 89.8f};
    s.bucklingCaseY = s.bucklingCaseZ = 5;
    s.gammaM0 = 1.15;
    add(s);
  }
  for (const MemberSpec& section :
       {MemberSpec{box, 0, {600, 600, 50, 10, 20}, 5, 5, 0, 0, 2},
        MemberSpec{cfrhs, 50, {1}, 24, 5, 0, 0, 2}}) {
    MemberSpec s = section;
    s.N = 270, s.My = {95.4f, 95.4f}, s.Mz = {8.1f, 8.1f};
    add(s);
  }
  // The HSQ section whose web is classed over its length between the
  // flanges: class 3 under My -1556.51 kNm with the bottom flange
  // compressed, a hair from the class 2 limit.
  {
    MemberSpec s{hsq, 0, {820, 200, 260, 10, 30, 20, 20}, 0, 3.71f, 0, 0, 2};
    s.My = {-1556.51f, -1556.51f};
    s.bucklingCaseY = s.bucklingCaseZ = 5;
    add(s);
  }
  // A single-symmetric I of unequal flanges (top 300 x 20, bottom 150 x
  // 12, web 12, h 400, S355) under 2991.79 kN and Mz 138 kNm with no
  // moment about y: MN,z,Rd is that of the distribution with My = 0,
  // 128.31 kNm, not the 139.1 of the axis parallel to z, which carries a
  // moment about y; in tension, with My 0.01 beside it, and in
  // compression with Mz of both signs.
  for (float My : {0.0f, 0.01f}) {
    MemberSpec s{iSingle, 0, {400, 300, 150, 12, 20, 12}, 5, 2, 0, 0, 2};
    s.N = -2991.79f, s.My = {My, My}, s.Mz = {138, 138};
    add(s);
  }
  {
    MemberSpec s{iSingle, 0, {400, 300, 150, 12, 20, 12}, 5, 0.5f, 0, 0, 2};
    s.N = 2991.79f, s.Mz = {138, -138}, s.Vy = {-552, -552};
    add(s);
  }
  // Class 4 single-symmetric I sections beside a high shear whose shift
  // NEd eN turns a residue of 0.1 kNm at x = 0 against the load moment
  // at L, while N with the load moment is class 3 (S275M, N 4082.6, My
  // -2530.6) or class 1 (S275H, N 142.9, My -143.7 with Mz -12 / 27.3,
  // Annex A): (6.61) and (6.62) are those of the load moment's sense, with
  // the residue 0 or 0.1 (EN 1993-1-1 5.5.2, Table 6.7).
  for (float My1 : {0.0f, 0.1f}) {
    MemberSpec s{iSingle, 0, {919.3, 372.9, 350.4, 17.4, 30.1, 16.8}, 4, 1.67f, 1, 0, 2};
    s.N = 4082.6f, s.My = {My1, -2530.6f}, s.Vz = {-2243, -2243};
    add(s);
  }
  {
    MemberSpec s{iSingle, 0, {876.2, 245.6, 283.2, 18, 32.1, 15.4}, 23, 0.66f, 1, 0, 1};
    s.N = 142.9f, s.My = {0, -143.7f}, s.Mz = {-12, 27.3f};
    s.Vy = {59.5f, 59.5f}, s.Vz = {1863.8f, 1863.8f};
    add(s);
  }
  // A UNP 260 with tapered flanges (S275N) beside Vz 407.1 kN, rho 0.8824,
  // under N 677.7 kN, 0.988 of NV,Rd with EN's Av (686.1 kN), and Mz 0.16
  // kNm: the strips' shear area is EN's.
  {
    MemberSpec s{unp, 9, {}, 3, 1.24f, 1, 0, 1};
    s.N = 677.7f, s.Mz = {0.16f, 0.16f}, s.Vz = {-407.1f, -407.1f};
    s.bucklingCaseY = s.bucklingCaseZ = 5;
    add(s);
  }
  // A class 4 unequal angle L 125x75x8 (S275NH, N 182.6) whose Vy 85 kN
  // lies 0.1 kN below its b-leg's Vpl,Rd, 85.10 kN: its sums near (1 -
  // rho) fy of 0.005 read 49.5, and 0.1 kN more takes them to 999.99, no
  // further.
  {
    MemberSpec s{{section::AngleUnequal, 0, "L unequal"}, 27, {2}, 18, 0.54f, 0, 0, 1};
    s.N = 182.6f, s.Vy = {85, 85}, s.Vz = {69, 69};
    add(s);
  }
  return lines;
}

// Members whose fault is known and being mended elsewhere: the property
// leaves them out until it is. Each names the member (its describe()), the
// property and the fault. Empty this list as the faults are mended.
struct PendingFix {
  const char* member;
  const char* property;
  const char* fault;
};
const std::vector<PendingFix> kPendingFixes = {};

bool pending(const MemberSpec& s, const std::string& property) {
  const std::string d = s.describe();
  for (const PendingFix& p : kPendingFixes)
    if (d == p.member && property == p.property) return true;
  return false;
}

// --- the members ---------------------------------------------------------------

// rho of 6.2.8(3), and the largest of a function over the shear
// resistances (defined with the shear checks below).
double rhoOf(double V, double Vpl);
double most(const std::array<double, 3>& Vpl, const std::function<double(double)>& f);

double minPositive(std::initializer_list<double> values) {
  double r = 0;
  for (double v : values)
    if (v > 0 && std::isfinite(v) && (r == 0 || v < r)) r = v;
  return r;
}

// What one run leaves that the properties compare.
struct Outcome {
  std::string rows;  // every row's texts, the error
  std::vector<ShownRatio> ratios;
  bool failed = false;
  std::string sanity;
  int16_t type = 0;
  bool annexA = false;
  bool noBuckling = false;  // "No Buckling" (6.3.1.2(4)) in place of the buckling rows
  // The classes the checks took: the section's slots, then the class each
  // row names ("; class 3)"), then for the general profile the classes of
  // the actions present.
  std::vector<double> classes;
  std::size_t pointClassesFrom = 0;  // where the classes of the points begin (0: none)
  std::vector<char> underNAlone;     // each point's: no moment there, only N
  std::vector<double> pointMy, pointMz;  // each point's load moments (kNm)
  // The design actions: NEd (kN), and the diagrams at the 51 stations
  // (kNm, kN), which the nudges are measured on.
  double NEd = 0;
  std::array<double, 51> My{}, Mz{}, Vy{}, Vz{};
  double VEdz = 0, VEdy = 0;  // the largest design shears
  // What the clauses and the terms' dependences read.
  double NplRd = 0, NcRd = 0;
  double A = 0, b = 0, tf = 0, hwtwfy = 0, Az = 0, fy = 0, gammaM0 = 1;
  double h = 0, tw = 0, r = 0;  // depth, web thickness, root radius (mm)
  // The flanges of a single-symmetric I (mm): top b1 x tf1, bottom b2 x tf2.
  double b1 = 0, tf1 = 0, b2 = 0, tf2 = 0;
  double IRLimit = 1;
  // The shift moments NEd eN of a class 4 section in compression (kNm),
  // as Table 6.7 of EN 1993-1-1 adds them to the load moments: the moment
  // the section carries is My + shiftMy (Mz + shiftMz).
  double shiftMy = 0, shiftMz = 0;
  double NfRd = 0;        // the smaller flange's yield force, both flanges alike (kN)
  double shiftArm = 0;    // the largest dimension of the section (m): the most eN can be
  std::array<double, 6> Ncr{}, lamda{};
  double chiMin = 0;  // the smallest flexural or torsional chi
  double NbzRd = 0;   // the flexural buckling resistance about z (kN)
  double lamda0 = 0, C1 = 0, Ncrz = 0, NcrTF = 0;
  double Cmy0 = 0, Cmy = 0, Cmz = 0, CmLt = 0, epsilony = 0, aLt = 0;
  double bLt = 0, cLt = 0, dLt = 0, eLt = 0;  // Annex A, Table A.1
  double MyMember = 0, MzMember = 0;          // the member's moments the factors take
  // The shear resistances rho may take for each shear: Vpl,Rd of 6.2.6(2),
  // VRd, and the buckling resistance where a family takes that.
  std::array<double, 3> VplZ{}, VplY{};
  // What a deflection row's deflections read: E (MPa), L (m), the second
  // moments (mm4) of the deflections in z and in y.
  double E = 0, L = 0, IforDz = 0, IforDy = 0;
  double MfRd = 0;
  double qEd = 0, flangeLoadFactor = 1;  // the uniform load and an HSQ flange's factor
  // The resistances of bending by class: plastic, elastic, effective.
  double Mply = 0, Mely = 0, Meffy = 0, Mplz = 0, Melz = 0, Meffz = 0;
  // The smallest resistances to each action the checks use (kN, kNm).
  double RN = 0, RMy = 0, RMz = 0, RV = 0;
  double largest = 0;  // the largest ratio shown
  // The family's section rows take the smaller of its plastic
  // distribution's ratio and the linear sum (the channels, the
  // single-symmetric I: SectionDesignSet::linearSumBound).
  bool linearSumBound = false;

  const ShownRatio* row(const std::string& name) const {
    for (const ShownRatio& r : ratios)
      if (r.row == name) return &r;
    return nullptr;
  }
};

// The least resistance to the moment `kind` that the section rows of a
// run divide it by: over every term of the action, its moment over its
// ratio (0 where no row has one).
double sectionRowResistance(const std::vector<ShownRatio>& ratios, Action kind) {
  double least = 0;
  for (const ShownRatio& r : ratios) {
    if (r.row.rfind("section", 0) != 0) continue;
    const std::optional<RowFormula> f = RowFormula::read(r.formula, r.numbers);
    if (!f) continue;
    for (std::size_t i = 0; i < f->formulas(); ++i)
      for (const RowTerm& u : f->termsOf(i)) {
        if (!u.has(kind) || !(std::fabs(u.base) > 0) || !(u.load > 0)) continue;
        const double R = u.load / std::fabs(u.base);
        if (least == 0 || R < least) least = R;
      }
  }
  return least;
}

Outcome outcomeOf(const Model& m) {
  Outcome o;
  o.rows = test::shownRows(m);
  o.failed = lastRunFailed(m);
  if (o.failed) return o;
  o.ratios = test::shownRatios(m);
  o.sanity = test::sanityFaults(m);
  o.type = m.sectionType;
  o.annexA = m.interactionMethod == 1;
  o.noBuckling = m.bucklingRow1Text[1].rfind("No Buckling", 0) == 0;
  // The section's classes; each point's under its actions follow
  // (addPointClasses).
  o.classes = {m.sectionClassN, m.sectionClassMy, m.sectionClassMz, m.sectionClass1,
               double(m.sectionClass2)};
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
  for (int j = 0; j <= 50; ++j) {
    o.My[j] = m.resultMy[j], o.Mz[j] = m.resultMz[j];
    o.Vy[j] = m.resultVy[j], o.Vz[j] = m.resultVz[j];
  }
  for (int k = 0; k <= 49; ++k) {
    o.VEdz = std::max(o.VEdz, std::fabs(m.VzEdAtPoints[k]));
    o.VEdy = std::max(o.VEdy, std::fabs(m.VyEdAtPoints[k]));
  }
  o.fy = m.fy, o.gammaM0 = m.gammaM0;
  o.NplRd = m.A * m.fy / m.gammaM0 / 1000;
  o.NcRd = m.NcRd;
  // With their senses (a channel's eN,z from the back towards the tips:
  // NEd eN,z compresses the back where the web loses a strip, the tips
  // where they do), as the checks add them (shiftMomentY,
  // signedShiftMomentZ).
  if (m.NEd > 0 && m.sectionClassN == 4) {
    o.shiftMy = -m.NEd * m.eNy / 1000;
    o.shiftMz = m.NEd * m.eNz / 1000;
  }
  o.A = m.A, o.b = m.b, o.tf = m.tf;
  o.h = m.h, o.tw = m.tw, o.r = m.r;
  o.b1 = m.b1, o.tf1 = m.tf1, o.b2 = m.b2, o.tf2 = m.tf2;
  o.IRLimit = m.IRLimit;
  o.hwtwfy = double(m.hw) * m.tw * m.fy / m.gammaM0 / 1000;
  o.Az = m.Az;
  {
    double flange = 0;
    for (double f : {double(m.b) * m.tf, double(m.b1) * m.tf1, double(m.b2) * m.tf2})
      if (f > 0) flange = flange == 0 ? f : std::min(flange, f);
    o.NfRd = 2 * flange * m.fy / m.gammaM0 / 1000;
    o.shiftArm = std::max({double(m.h), double(m.b), double(m.b1), double(m.b2), double(m.d)}) / 1000;
  }
  // The critical forces Annex A's factors take (of an angle held by two
  // bolts, those of the member its chi describes).
  o.Ncr = {m.NcryOfChi, m.NcrzOfChi, m.NcrT, m.NcrTF, m.NcruOfChi, m.NcrvOfChi};
  o.lamda = {m.lamday, m.lamdaz, m.lamdaT, m.lamdau, m.lamdav, m.lamdaMax};
  o.chiMin = minPositive({m.Xy, m.Xz, m.XT, m.Xu, m.Xv});
  o.NbzRd = m.NbzRd;
  o.lamda0 = m.lamda0, o.C1 = m.C1, o.Ncrz = m.Ncrz, o.NcrTF = m.NcrTF;
  o.Cmy0 = m.Cmy0, o.Cmy = m.Cmy, o.Cmz = m.Cmz, o.CmLt = m.CmLt;
  o.epsilony = m.epsilony, o.aLt = m.aLt;
  o.bLt = m.bLt, o.cLt = m.cLt, o.dLt = m.dLt, o.eLt = m.eLt;
  o.MyMember = m.MyEdMember, o.MzMember = m.MzEdMember;
  o.VplZ = {double(m.VplzRd), m.VzRd, double(m.VczRd)};
  o.VplY = {m.VplyRd, m.VyRd, m.VcyRd};
  // An angle's legs take rho from Vpl,Rd of 6.2.6(2), 1.5 times the
  // elastic resistance its shear row shows (6.2.6(4)).
  if (m.sectionType == section::AngleEqual || m.sectionType == section::AngleUnequal) {
    o.VplZ[0] = 1.5 * m.VzRd;
    o.VplY[0] = 1.5 * m.VyRd;
  }
  o.MfRd = m.MfRd;
  o.qEd = m.qEd, o.flangeLoadFactor = m.flangeLoadFactor;
  o.E = m.E, o.L = m.L;
  const bool angle = m.Iu > 0 && m.Iv > 0;  // principal axes other than y and z
  const double Iweak = angle ? std::min(m.Iu, m.Iv) : 0;
  o.IforDz = angle ? Iweak : m.Iy;
  o.IforDy = angle ? Iweak : m.IzDeflection > 0 ? m.IzDeflection : m.Iz;
  o.Mply = m.MplyRd, o.Mely = m.MelyRd, o.Meffy = m.MeffyRd;
  o.Mplz = m.MplzRd, o.Melz = m.MelzRd, o.Meffz = m.MeffzRd;
  for (const ShownRatio& r : o.ratios) o.largest = std::max(o.largest, r.ratio);
  // A high shear leaves a point's axial resistance at most (1 - rho) of
  // the whole section's (6.2.8(3), rho on all of it at worst).
  const double rho = std::max(most(o.VplZ, [&](double Vpl) { return rhoOf(o.VEdz, Vpl); }),
                              most(o.VplY, [&](double Vpl) { return rhoOf(o.VEdy, Vpl); }));
  o.RN = minPositive({m.NRd, m.NcRd, m.NtRd, m.NbyRd, m.NbzRd, m.NbTRd, m.NbvRd, m.NbuRd,
                      o.chiMin > 0 ? o.chiMin * o.NplRd : 0, (1 - rho) * o.NplRd});
  // A point's class is that of all its actions together, which may be
  // below the section's own class for one moment alone (the general
  // profile's typed classes, the worst of them): its elastic or
  // effective resistance bounds a term too.
  // So do the moment resistances the section rows divide by, those of the
  // point that governs a row, reduced for its shear and axial force (each
  // term's moment over its ratio).
  const double rowsMy = sectionRowResistance(o.ratios, Action::My);
  const double rowsMz = sectionRowResistance(o.ratios, Action::Mz);
  o.RMy = minPositive({m.MyRd, rowsMy, m.MyRd1, m.MyRd2, m.MyRdMin, m.MuRd, m.MvRd,
                       m.XLt > 0 ? m.XLt * m.MyRd : 0, m.XLtmod * m.MyRdLT, o.Mely, o.Meffy});
  o.RMz = minPositive({double(m.MzRd), rowsMz, double(m.MzRdMin), m.MuRd, double(m.MvRd),
                       o.Melz, o.Meffz});
  o.RV = minPositive({m.VzRd, double(m.VczRd), m.VyRd, m.VcyRd});
  return o;
}

// The design set of a family whose classes vary from point to point with
// the point's actions; nullptr for the others (their classes are the
// section's, or typed: the general profile's, which outcomeOf reads).
const SectionDesignSet* designSetOf(const Model& m) {
  switch (m.sectionType) {
    case section::HEA: case section::HEB: case section::HEM: case section::IPE:
    case section::UPE: case section::INP: case section::UNP: case section::UB:
    case section::J: case section::PFC: case section::IDoubleSym:
      return &designSetI(m);
    case section::SHS: case section::RHS: case section::CFSHS: case section::CFRHS:
    case section::Box:
      return &designSetHollow(m);
    case section::Tube: return &designSetTube();
    case section::ISingleSym: return &designSetISingleSym();
    default: return nullptr;
  }
}

// The class of each calculation point under its actions, as the checks
// take it (5.5.2(6)): the family's classifier under N with both moments
// where both act, else the less favourable of N with each, N alone where
// the point has no moment. A section of class 4 in compression whose
// effective centroid shifts is class 4 also where the moments it carries
// as class 4, the load moments with NEd eN (EN 1993-1-1 6.2.9.3: -NEd
// eN,y about y, positive compressing the top; NEd eN,z about z, positive
// compressing a channel's back, eN,z measured towards its tips), make it
// class 4 under N. Appended to the run's classes: a point whose class
// changes changes what its rows show, also where no row names it.
void addPointClasses(Model& m, Outcome& o) {
  const SectionDesignSet* set = designSetOf(m);
  if (!set || !set->classifyNMy || !set->classifyNMz) return;
  o.pointClassesFrom = o.classes.size();
  const float N = static_cast<float>(m.NEd);
  const auto classUnder = [&](float My, float Mz) {
    int16_t cls = 0;
    if (My != 0 && Mz != 0 && set->classifyNMyMz) return set->classifyNMyMz(m, N, My, Mz);
    if (My != 0) cls = std::max(cls, set->classifyNMy(m, N, My));
    if (Mz != 0) cls = std::max(cls, set->classifyNMz(m, N, Mz));
    // N alone: the class in compression, none compressed in tension (1);
    // nothing at the point: no class.
    if (My == 0 && Mz == 0) cls = N > 0 ? static_cast<int16_t>(m.sectionClassN) : N < 0 ? 1 : 0;
    return cls;
  };
  const bool shifts = N > 0 && m.sectionClassN == 4 && (m.eNy != 0 || m.eNz != 0);
  const double dMy = shifts ? -m.NEd * m.eNy / 1000 : 0;
  const double dMz = shifts ? m.NEd * m.eNz / 1000 : 0;
  for (int i = 0; i <= 49; ++i) {
    if (i > m.lastCalcPoint) {
      o.classes.push_back(0);
      o.underNAlone.push_back(false);
      o.pointMy.push_back(0);
      o.pointMz.push_back(0);
      continue;
    }
    const double Myp = m.MyEdAtPoints[i], Mzp = m.MzEdAtPoints[i];
    o.pointMy.push_back(Myp);
    o.pointMz.push_back(Mzp);
    const float My = static_cast<float>(set->bendingClassY ? Myp : std::fabs(Myp));
    const float Mz = static_cast<float>(set->signedMz ? Mzp : std::fabs(Mzp));
    int16_t cls = classUnder(My, Mz);
    if (shifts && cls != 4) {
      const double carriedMy = set->bendingClassY ? My + dMy : My + std::fabs(dMy);
      const double carriedMz = set->signedMz ? Mz + dMz : Mz + std::fabs(dMz);
      if (classUnder(static_cast<float>(carriedMy), static_cast<float>(carriedMz)) == 4) cls = 4;
    }
    o.classes.push_back(cls);
    o.underNAlone.push_back(My == 0 && Mz == 0);
  }
}

// The members of every family for one seed, made once: each calculates
// alone, with its outcome alone. The channels' cases beside a high shear
// and the single-symmetric I's under N and Mz (channelCases,
// singleSymCases) are members of their family like the others, in every
// property.
struct Member {
  MemberSpec spec;
  Outcome alone;
};

class Members {
 public:
  static Members& of(unsigned seed) {
    static std::map<unsigned, std::unique_ptr<Members>> sets;
    std::unique_ptr<Members>& set = sets[seed];
    if (!set) set.reset(new Members(seed));
    return *set;
  }
  const Model& started() const { return *started_; }
  // A model as started, to run members in one after another (a const
  // model is not copied: the copy is of the set's own).
  std::unique_ptr<Model> startedCopy() const { return std::make_unique<Model>(*started_); }
  void restart(Model& m) const { m = *started_; }
  const std::vector<std::vector<Member>>& byFamily() const { return byFamily_; }
  // Runs the member in a model as started: alone.
  Outcome alone(const MemberSpec& s) {
    *work_ = *started_;
    s.applyTo(*work_);
    recalculate(*work_);
    Outcome o = outcomeOf(*work_);
    if (!o.failed) {
      addPointClasses(*work_, o);
      const SectionDesignSet* set = designSetOf(*work_);
      o.linearSumBound = set && set->linearSumBound;
    }
    return o;
  }
  std::map<std::string, int> rejected;
  // The channels' and single-symmetric I's cases drawn, per family and kind.
  std::map<std::string, int> channelCases;
  std::vector<std::string> failedLines;  // member lines that did not calculate

 private:
  explicit Members(unsigned seed)
      : started_(test::startedModel()), work_(std::make_unique<Model>(*started_)) {
    const auto families = test::sectionFamilies();
    byFamily_.resize(families.size());
    if (seed == kMemberLines) {
      for (const MemberSpec& s : memberLines())
        for (std::size_t f = 0; f < families.size(); ++f) {
          if (families[f].type != s.family.type || families[f].kind != s.family.kind) continue;
          Outcome o = alone(s);
          if (o.failed) {
            ++rejected[families[f].name];
            failedLines.push_back(s.describe() + "\n" + o.rows);
          } else {
            byFamily_[f].push_back({s, std::move(o)});
          }
        }
      return;
    }
    for (std::size_t f = 0; f < families.size(); ++f) {
      std::mt19937 rng(seed + static_cast<unsigned>(f) * 7919u);
      std::vector<Member> cases;  // the channels' cases, after the family's members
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
          const bool drawnCase = test::randomLoads(rng, s, r);
          Outcome o = alone(s);
          if (!o.failed) {
            // The channels' cases of a stream of their own, beside a
            // member that calculates as drawn, where they calculate too:
            // the main stream's members, and what it draws next, stay as
            // they were.
            MemberSpec c = s;
            if (!drawnCase && test::channelCases(rng, c, r)) {
              Outcome oc = alone(c);
              if (!oc.failed) {
                const bool beside = c.Vz[0] != 0;
                ++channelCases[std::string(families[f].name) +
                               (beside ? " beside a high shear" : " class 4 against the shift")];
                cases.push_back({c, std::move(oc)});
              }
            } else if (!drawnCase && test::singleSymCases(rng, c, r)) {
              Outcome oc = alone(c);
              if (!oc.failed) {
                // Beside a high Vy its shear is not the one of the moments.
                const bool beside = std::fabs(c.Vy[0] - (c.Mz[1] - c.Mz[0]) / c.L) > 1;
                ++channelCases[std::string(families[f].name) +
                               (beside ? " under N and Mz beside a high Vy" : " under N and Mz")];
                cases.push_back({c, std::move(oc)});
              }
            }
            byFamily_[f].push_back({s, std::move(o)});
            break;
          }
          ++rejected[families[f].name];
        }
      }
      for (Member& c : cases) byFamily_[f].push_back(std::move(c));
    }
  }
  std::unique_ptr<Model> started_;
  std::unique_ptr<Model> work_;
  std::vector<std::vector<Member>> byFamily_;
};

// Collects what a property found on one seed: each fault with the member,
// and the members a pending fix keeps out.
class Findings {
 public:
  Findings(std::string property, unsigned seed) : property_(std::move(property)), seed_(seed) {}
  void add(const MemberSpec& s, const std::string& what) {
    if (pending(s, property_)) {
      ++pending_;
      return;
    }
    faults_.push_back(what + "\n    member: " + s.describe());
  }
  void expectNone(const std::string& counts) const {
    std::cout << "[ property ] " << property_ << ", " << setName(seed_) << ": " << counts << "; "
              << pending_ << " kept out by kPendingFixes\n";
    std::string list;
    for (std::size_t i = 0; i < faults_.size() && i < 40; ++i) list += faults_[i] + "\n";
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults of " << property_ << " on "
                                 << setName(seed_) << " (repeat: " << repeatLine(seed_) << "):\n"
                                 << list;
  }

 private:
  std::string property_;
  unsigned seed_;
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
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    const auto& pools = members.byFamily();
    const std::size_t n = pools.size();
    Findings findings("history", seed);
    std::map<std::string, int> runs;
    auto m = members.startedCopy();
    int pair = 0;
    for (std::size_t f = 0; f < n; ++f)
      for (std::size_t k = 0; k < pools[f].size(); ++k) {
        const Member& member = pools[f][k];
        for (std::size_t g = 0; g < n; ++g) {
          if (g == f || pools[g].empty()) continue;
          const Member& before = pools[g][(k + g) % pools[g].size()];
          members.restart(*m);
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
                                          (pair % 3 == 0 ? " (failed)" : "") + ", the rows\n" +
                                          rows + "  alone\n" + member.alone.rows);
        }
      }
    findings.expectNone("runs after another member per family: " + countsPerFamily(runs));
  }
}

// A long session: the members one after another in a round that takes
// each ordered pair of families once, every fifth followed by a run that
// fails.
TEST(MemberProperties, AMemberGivesTheSameRowsAfterALongSession) {
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    const auto& pools = members.byFamily();
    const int n = static_cast<int>(pools.size());
    const std::vector<int> round = everyPairOnce(n);
    ASSERT_EQ(round.size(), static_cast<std::size_t>(n * (n - 1) + 1));

    Findings findings("history", seed);
    std::map<std::string, int> runs;
    auto chained = members.startedCopy();
    int step = 0;
    for (int pass = 0; pass < kHistoryPasses; ++pass) {
      std::vector<int> visits(n, pass);
      for (int family : round) {
        if (pools[family].empty()) continue;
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
}

// --- ends and signs ----------------------------------------------------------

// Two runs of one member that should show the same ratios: the same rows
// with a ratio, each within what the two decimals and the order of the
// arithmetic leave.
std::string ratioDifferences(const Outcome& a, const Outcome& b) {
  if (a.failed != b.failed) return a.failed ? "only the first run fails" : "only the second fails";
  const auto list = [](const Outcome& o) {
    std::string l;
    for (const ShownRatio& r : o.ratios) l += r.row + " " + std::to_string(r.ratio) + ", ";
    return l;
  };
  if (a.ratios.size() != b.ratios.size())
    return "the rows with a ratio differ: " + list(a) + "/ " + list(b);
  std::string d;
  for (std::size_t i = 0; i < a.ratios.size(); ++i) {
    const ShownRatio &x = a.ratios[i], &y = b.ratios[i];
    const double tolerance = x.exact ? 1e-4 + 1e-3 * std::fabs(x.ratio) : 0.0101;
    if (x.row != y.row || !(std::fabs(x.ratio - y.ratio) <= tolerance))
      d += x.row + " " + std::to_string(x.ratio) + " / " + y.row + " " + std::to_string(y.ratio) +
           "; ";
  }
  return d;
}

TEST(MemberProperties, TurnedEndForEndOrWithAMomentReversedTheRatiosStay) {
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    Findings ends("ends swapped", seed), signs("moment reversed", seed);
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
}

// --- continuity ----------------------------------------------------------------------

// One nudge of the member's loads: its name, and how it changes the member
// (`scale` 1 the nudge, 0.1 a tenth of it, which tells a jump from a steep
// slope in a report). `base` is the load before the nudge (0: a load that
// was 0).
struct Nudge {
  std::string name;
  std::function<void(MemberSpec&, float scale)> apply;
  std::function<double(const MemberSpec&)> base;
};

std::vector<Nudge> nudges(const MemberSpec& s) {
  const int16_t t = s.family.type;
  std::vector<Nudge> list;
  const auto sign = [](double v) { return v > 0 ? std::string(" + ") : std::string(" - "); };
  // N in compression (+) and in tension (-), also from 0.
  if (carriesAxialLoads(t))
    for (float dN : {1.0f, -1.0f})
      list.push_back({"N" + sign(dN) + "1 kN", [=](MemberSpec& x, float k) { x.N += k * dN; },
                      [](const MemberSpec& x) { return std::fabs(double(x.N)); }});
  const auto ends = [&](const char* name, std::array<float, 2> MemberSpec::*load,
                        const char* unit) {
    for (int end = 0; end < 2; ++end)
      for (float d : {0.1f, -0.1f})
        list.push_back({std::string(name) + std::to_string(end + 1) + sign(d) + "0.1 " + unit,
                        [=](MemberSpec& x, float k) { (x.*load)[end] += k * d; },
                        [=](const MemberSpec& x) { return std::fabs(double((x.*load)[end])); }});
  };
  const auto uniform = [&](const char* name, float MemberSpec::*load) {
    for (float d : {0.1f, -0.1f})
      list.push_back({std::string(name) + sign(d) + "0.1 kN/m",
                      [=](MemberSpec& x, float k) { x.*load += k * d; },
                      [=](const MemberSpec& x) { return std::fabs(double(x.*load)); }});
  };
  const bool inZ = carriesEndForcesZ(t), inY = carriesEndForcesY(t) && carriesLoadsInY(t);
  if (s.loadMode == kLoadModeEndForces) {
    if (inZ) ends("My", &MemberSpec::My, "kNm"), ends("Vz", &MemberSpec::Vz, "kN");
    if (inY) ends("Mz", &MemberSpec::Mz, "kNm"), ends("Vy", &MemberSpec::Vy, "kN");
  } else {
    if (inZ) uniform("qz", &MemberSpec::qz);
    if (inY) uniform("qy", &MemberSpec::qy);
  }
  return list;
}

// The change of the design actions between two runs: the nudge as the
// checks see it (a uniform load moves the moment and the shear; a
// permanent load takes its partial factor).
ActionChange changeBetween(const Outcome& a, const Outcome& b) {
  ActionChange d;
  d.N = std::fabs(b.NEd - a.NEd);
  for (int j = 0; j <= 50; ++j) {
    d.My = std::max(d.My, std::fabs(b.My[j] - a.My[j]));
    d.Mz = std::max(d.Mz, std::fabs(b.Mz[j] - a.Mz[j]));
    d.Vy = std::max(d.Vy, std::fabs(b.Vy[j] - a.Vy[j]));
    d.Vz = std::max(d.Vz, std::fabs(b.Vz[j] - a.Vz[j]));
  }
  d.NEd = a.NEd;
  d.shiftArm = a.shiftArm;
  // What a uniform load moves in proportion to it (the flange moment of an
  // HSQ section): its share of the load.
  if (a.qEd != 0) d.otherShare = std::fabs(b.qEd - a.qEd) / std::fabs(a.qEd);
  // A deflection moves by what the change of the moment diagram bends the
  // member: between two points held in place (both supports) a curvature
  // of at most dM / EI deflects it by at most dM L^2 / (8 EI). The
  // serviceability loads are at most the design ones.
  const auto bends = [&](double dM, double I) {
    return I > 0 && a.E > 0 ? dM * 1e6 * (a.L * 1e3) * (a.L * 1e3) / (8 * a.E * I) : 0.0;
  };
  d.Dz = bends(d.My, a.IforDz);
  d.Dy = bends(d.Mz, a.IforDy);
  return d;
}

// One row as the two runs show it (either may lack it), with its formula
// read where it reads.
struct RowPair {
  std::string name;
  const ShownRatio* a = nullptr;
  const ShownRatio* b = nullptr;
  std::optional<RowFormula> fa, fb;
  bool buckling() const { return name.rfind("buckling", 0) == 0; }
  bool exact() const { return (a ? a->exact : true) && (b ? b->exact : true); }
};

std::vector<RowPair> rowPairs(const Outcome& a, const Outcome& b) {
  std::vector<RowPair> pairs;
  std::set<std::string> names;
  for (const Outcome* o : {&a, &b})
    for (const ShownRatio& r : o->ratios)
      if (names.insert(r.row).second) {
        RowPair p;
        p.name = r.row;
        p.a = a.row(r.row), p.b = b.row(r.row);
        if (p.a) p.fa = RowFormula::read(p.a->formula, p.a->numbers);
        if (p.b) p.fb = RowFormula::read(p.b->formula, p.b->numbers);
        pairs.push_back(std::move(p));
      }
  return pairs;
}

// What one nudge is judged by: the two runs and the change of the actions.
struct Judged {
  const Outcome& a;
  const Outcome& b;
  const Nudge& nudge;
  bool fromZero;  // the nudged load was 0, or the nudge makes it 0
  bool fromNothing;  // the nudged load was 0
  ActionChange d;
};

bool kTerm(const RowTerm& t) {
  for (const std::string& n : t.names)
    if (n.size() == 3 && n[0] == 'k') return true;  // kyy, kzy, kuv ...
  return false;
}

// The interaction factor k a term shows, 1 for none.
double kOf(const RowTerm& t) {
  for (std::size_t i = 0; i < t.names.size(); ++i)
    if (t.names[i].size() == 3 && t.names[i][0] == 'k') return t.numbers[i];
  return 1;
}

bool movesWithMy(const RowTerm& t) { return t.has(Action::My) || t.has(Action::Muv); }
bool movesWithMz(const RowTerm& t) { return t.has(Action::Mz) || t.has(Action::Muv); }

bool termOfN(const RowTerm& t) { return t.has(Action::N); }
bool termOfV(const RowTerm& t) { return t.has(Action::Vy) || t.has(Action::Vz); }

// rho of EN 1993-1-1 6.2.8(3) moves with V as 4 (2 V / Vpl - 1) / Vpl, and
// the resistances it reduces, (1 - rho) of the shear area and the full
// strength of the rest, move relatively by at most d rho / (1 - rho), that
// is (2 x - 1) / (x (1 - x) Vpl) with x = V / Vpl above one half.
double shearSlope(double V, double Vpl) {
  if (!(Vpl > 0)) return 0;
  const double x = V / Vpl;
  // rho is 0 up to one half and 1 from Vpl,Rd on, where it moves no more.
  if (x <= 0.5 || x >= 1) return 0;
  if (x >= 0.999) return std::numeric_limits<double>::infinity();
  return (2 * x - 1) / (x * (1 - x) * Vpl);
}

// Whether a run shows a failing shear row (6.2.6(1): VEd above Vc,Rd).
bool shearRowFails(const Outcome& o) {
  for (const ShownRatio& r : o.ratios)
    if (r.row.rfind("section", 0) == 0 && r.formula.find("V") != std::string::npos &&
        r.formula.find("M") == std::string::npos && r.formula.find("N") == std::string::npos &&
        r.ratio >= 1)
      return true;
  return false;
}

// rho of EN 1993-1-1 6.2.8(3) for a shear V against Vpl,Rd.
double rhoOf(double V, double Vpl) {
  const double x = Vpl > 0 ? V / Vpl : 0;
  return x > 0.5 ? std::min(1.0, (2 * x - 1) * (2 * x - 1)) : 0.0;
}

// The largest of a function over the shear resistances rho may take.
double most(const std::array<double, 3>& Vpl, const std::function<double(double)>& f) {
  double r = 0;
  for (double v : Vpl)
    if (v > 0) r = std::max(r, f(v));
  return r;
}

// The shears of a run as its resistances take them: a tube's one wall
// carries the resultant of Vy and Vz against one Vpl,Rd.
struct Shears {
  double Vz, Vy;
  std::array<double, 3> VplZ, VplY;
};
Shears shearsOf(const Outcome& o) {
  if (o.type == section::Tube) {
    const double V = std::hypot(o.VEdy, o.VEdz);
    return {V, V, o.VplZ, o.VplZ};
  }
  return {o.VEdz, o.VEdy, o.VplZ, o.VplY};
}

// Npl,Rd of the section whose shear areas carry (1 - rho) fy where a shear
// is high (EN 1993-1-1 6.2.10(3)): the smaller of the web's (Az, under
// Vz) and the rest's (under Vy) reductions; a tube's whole wall.
double reducedNpl(const Outcome& o) {
  if (!(o.A > 0)) return o.NplRd;
  const Shears v = shearsOf(o);
  const double rhoZ = most(v.VplZ, [&](double Vpl) { return rhoOf(v.Vz, Vpl); });
  const double rhoY = most(v.VplY, [&](double Vpl) { return rhoOf(v.Vy, Vpl); });
  if (o.type == section::Tube) return o.NplRd * (1 - rhoZ);
  const double web = std::min(1.0, o.Az / o.A);
  const double lost = std::max(rhoZ * web, rhoY * (1 - web));
  return o.NplRd * (1 - lost);
}

// The relative slope of an HSQ section's moment resistances with its
// uniform load: My,Rd times f = (sqrt(1 - u) + 1.1) / 2, u = mEd / mRd in
// proportion to the load, moves relatively by u / (4 s f) of the load's
// share, s = sqrt(1 - u); nothing where f is 1 (u <= 0.2) or 0.55 (an
// overloaded flange).
double hsqFlangeSlope(const Outcome& o) {
  if (o.type != section::HSQSym && o.type != section::HSQNonSym) return 0;
  const double f = o.flangeLoadFactor;
  if (!(f > 0.55 && f < 1)) return 0;
  const double sq = 2 * f - 1.1, u = 1 - sq * sq;
  return sq > 0 ? u / (4 * sq * f) : std::numeric_limits<double>::infinity();
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool endsWith(const std::string& s, const char* p) {
  const std::size_t n = std::char_traits<char>::length(p);
  return s.size() >= n && s.compare(s.size() - n, n, p) == 0;
}
// A moment resistance of a row: "My,Rd", "MV,y,Rd", "MN,z,Rd", "Mpl,y,Rd".
bool momentResistance(const std::string& n) {
  return n.size() > 3 && n[0] == 'M' && endsWith(n, ",Rd") && n != "Mf,Rd";
}
bool factorK(const std::string& n) { return n.size() == 3 && n[0] == 'k'; }

// What the nudge moves a row by through the clauses its numbers depend on
// continuously, beyond the actions it shows (whose first-order move
// RowFormula::moveBy gives): each resistance, factor and exponent of the
// row moved by its own slope (RowFormula::moveByNumbers, so that a
// resistance inside (1 - Mz/MV,z,Rd) moves the row as that form does).
// - N: MN,Rd of 6.2.9.1, a concave function of N that is 0 where N
//   reaches Npl,Rd (of the section that shear reduces, 6.2.10(3)), moves
//   relatively by at most dN / (Npl,Rd - |NEd|); so do the resistances of
//   EN 1993-1-5 (7.1) with an axial force (MN,Rd, and that of the other
//   moment), and Mf,Rd with (1 - NEd / Nf,Rd) of 5.4(2) by dN / (Nf,Rd -
//   |NEd|); the exponent 5 n of (6.41), or 1.66 / (1 - 1.13 n^2) of a
//   hollow section, moves by at most 40 dN / Npl,Rd; the factors k of
//   Annex B by Cm 0.8 dN / (chi NRk) (1.4 for kzz), relatively at most
//   3 dN / (chi Npl,Rd), those of Annex A also with 1 / (1 - NEd / Ncr);
//   the flange contribution Vbf (1 - (MEd / Mf,Rd)^2) of a web's shear
//   buckling resistance (EN 1993-1-5 5.4(1)) relatively by 2 dN / (Nf,Rd
//   - |NEd|);
// - V: the resistances of a section row reduced for a high shear
//   (shearSlope), MN,V,Rd also through n against the reduced Npl,Rd;
// - My: Vbf of the shear resistance by at most 2 dM / Mf,Rd;
// - a uniform load on an HSQ section: My,Rd times the flange factor
//   (sqrt(1 - u) + 1.1) / 2 of u = mEd / mRd, mEd in proportion to the
//   load: relatively u / (4 s f) of the load's share, s = sqrt(1 - u).
// And per term (RowFormula::terms):
// - the end moments: the moment shape (psi, the C1 of Mcr and with it
//   chi_LT, Cm of Table B.3, Cmy,0 of Table A.2) moves a buckling row's
//   moment term k M / (chi_LT M_Rd) by c dM / M of itself, with c the sum
//   of dCm/Cm (at most 1, Cm >= 0.4, dpsi <= dM / M), dchi_LT/chi_LT (at
//   most 2.5: dC1/dpsi <= 2.44, chi_LT at most the square of 1 / lambda)
//   and, by Annex A, 3 x 0.57 / Cmy,0 (dCmy,0/dpsi <= 0.21 + 0.36);
// - Annex A: Cmy = Cmy,0 + (1 - Cmy,0) s / (1 + s), s = sqrt(eps_y) a_LT,
//   eps_y = My A / (N Wel), as the two runs give it (to the third power in
//   kyy through CmLT);
// - class 4: the effective widths of EN 1993-1-5 4.4 follow the stress
//   ratio psi of each part, which N and the moments move: dpsi ~ 2 dN /
//   (A sigma_M) makes a moment term M / (Weff fy) move by about 2 dN /
//   Npl,Rd times W / Weff, an axial term by 2 dM / Mel,Rd times A / Aeff;
//   4 for both.
double termsMove(const Judged& j, const RowFormula& f, bool buckling) {
  const Outcome& a = j.a;
  const ActionChange& d = j.d;
  const double N = std::fabs(a.NEd);
  const double NplV = reducedNpl(a);
  const bool webShear = f.named("Vbw");  // EN 1993-1-5 (7.1)
  const Shears v = shearsOf(a);
  const double dVz = a.type == section::Tube ? std::max(d.Vy, d.Vz) : d.Vz;
  const double dVy = a.type == section::Tube ? dVz : d.Vy;
  // (0 times an infinite slope is no move: a shear that stays.)
  const auto times = [](double d, double slope) { return d > 0 ? d * slope : 0.0; };
  // The slope at either end of the nudge: rho sets in at one half of
  // Vpl,Rd with no slope, and grows.
  const auto slope = [&](double V, double dV, const std::array<double, 3>& Vpl) {
    return most(Vpl, [&](double x) { return std::max(shearSlope(V, x), shearSlope(V + dV, x)); });
  };
  const double slopeV =
      times(dVz, slope(v.Vz, dVz, v.VplZ)) + times(dVy, slope(v.Vy, dVy, v.VplY));
  // MN,V,Rd through n against the reduced Npl,Rd, whose shear areas lose
  // d rho Av fy: relatively n / (1 - n) of that.
  const auto nThroughV = [&](double V, const std::array<double, 3>& Vpls) {
    return most(Vpls, [&](double Vpl) {
      if (V <= 0.5 * Vpl || V >= Vpl) return 0.0;
      return N / std::max(1e-9, NplV - N) * a.NplRd / std::max(1e-9, NplV) * 4 *
             (2 * V / Vpl - 1) / Vpl;
    });
  };
  const double slopeVN = times(dVz, nThroughV(v.Vz, v.VplZ)) + times(dVy, nThroughV(v.Vy, v.VplY));
  const double chi = a.chiMin > 0 ? a.chiMin : 1;
  // The lowest critical force above NEd: the factors of Annex A grow as
  // 1 / (1 - NEd / Ncr) to at most the second power there (mu / (1 -
  // NEd / Ncr,y), and CmLT with its square root of two such), so that a
  // nudge dN moves them relatively by at most ((Ncr - N) / (Ncr - N -
  // dN))^2 - 1, the secant, which a first-order slope underestimates.
  double Ncr = 0;
  for (double x : a.Ncr)
    if (x > a.NEd) Ncr = minPositive({Ncr, x});
  const double poles = [&] {
    if (!(a.annexA && Ncr > 0 && a.NEd > 0 && d.N > 0)) return 0.0;
    const double gap = Ncr - a.NEd;
    if (d.N >= gap) return std::numeric_limits<double>::infinity();
    const double q = gap / (gap - d.N);
    return q * q - 1;
  }();
  const double hsq = times(d.otherShare, hsqFlangeSlope(a));
  double move = f.moveByNumbers([&](const std::string& n, double value) {
    double relative = 0, absolute = 0;
    if (d.N > 0) {
      if (startsWith(n, "MN") || startsWith(n, "MVN") || (webShear && momentResistance(n)))
        relative += d.N / std::max(1e-9, NplV - N);
      if (n == "Mf,Rd") relative += d.N / std::max(1e-9, a.NfRd - N);
      if ((n == "alfa" || n == "beta") && value != 1 && value != 2)
        absolute += 40 * d.N / a.NplRd;
      if (factorK(n)) relative += 3 * d.N / (chi * a.NplRd) + poles;
      if (n == "Vz,Rd" && a.MfRd > 0) relative += 2 * d.N / std::max(1e-9, a.NfRd - N);
    }
    const bool axialResistance = n == "NRd" || n == "NV,Rd";
    if (!buckling && (momentResistance(n) || axialResistance)) {
      // At the point itself the shear may be any up to the member's
      // largest: d rho <= 4 dV / Vpl,Rd wherever rho is not 0 or 1, and
      // the resistance loses at most rho of its unreduced self, so that it
      // moves by at most that unreduced value times 4 dV / Vpl,Rd (a
      // member load's shear, 0 at midspan, has every value between).
      const double unreduced =
          axialResistance ? a.NplRd
          : (n.find(",z,") != std::string::npos || n == "Mz,Rd") ? std::max(a.Mplz, a.Melz)
                                                                 : std::max(a.Mply, a.Mely);
      const auto least = [](const std::array<double, 3>& Vpl) {
        double x = 0;
        for (double v : Vpl) x = minPositive({x, v});
        return x;
      };
      const double VplZ = least(v.VplZ), VplY = least(v.VplY);
      double global = 0;
      if (dVz > 0 && VplZ > 0) global += 4 * dVz / VplZ;
      if (dVy > 0 && VplY > 0) global += 4 * dVy / VplY;
      const double fromUnreduced = std::fabs(value) > 0 && unreduced > 0
                                       ? global * unreduced / std::fabs(value)
                                       : 0.0;
      relative += std::max(slopeV, fromUnreduced);
      if (startsWith(n, "MVN") || startsWith(n, "MN") || webShear) relative += slopeVN;
    }
    if (n == "Vz,Rd" && a.MfRd > 0) relative += 2 * d.My / a.MfRd;
    if (momentResistance(n)) relative += hsq;
    return std::fabs(value) * relative + absolute;
  });
  const auto class4 = [](const Outcome& o) {
    return std::find(o.classes.begin(), o.classes.end(), 4.0) != o.classes.end();
  };
  const bool effective = class4(a) || class4(j.b);
  for (const RowTerm& t : f.terms()) {
    const double v = std::fabs(t.value);
    if (v == 0) continue;
    const double e = std::max(1.0, t.exponent);
    // dpsi is at most dM over the larger end moment of the member: the
    // member's largest moment about the axis, or the term's own where that
    // is larger (a term of the nudged run whose moment the nudge itself
    // is, a sense that was 0, takes the member's).
    if (buckling && (kTerm(t) || t.named("xLT")) && t.load > 0) {
      const double cmy0 =
          std::max(0.1, std::min(a.Cmy0 > 0 ? a.Cmy0 : 1, j.b.Cmy0 > 0 ? j.b.Cmy0 : 1));
      const double c = 1 + 2.5 + (a.annexA ? 3 * 0.57 / cmy0 : 0);
      const auto largest = [](const std::array<double, 51>& M) {
        double x = 0;
        for (double v : M) x = std::max(x, std::fabs(v));
        return x;
      };
      if (movesWithMy(t)) move += c * v * d.My / std::max(t.load, largest(a.My));
      if (movesWithMz(t)) move += c * v * d.Mz / std::max(t.load, largest(a.Mz));
    }
    // Annex B, Table B.2: kzy = 1 - 0.1 lambda_z n_z / (CmLT - 0.25) of a
    // member prone to lateral-torsional buckling moves with CmLT = 0.6 +
    // 0.4 psi (dpsi <= dM / M) by 0.04 lambda_z n_z (dM / M) / (CmLT -
    // 0.25)^2 and with n_z by 0.1 lambda_z dn_z / (CmLT - 0.25): the term
    // without its k times that.
    if (buckling && !a.annexA && t.named("kzy") && a.CmLt > 0.25 && t.load > 0) {
      const double k = std::fabs(kOf(t)), m = k > 0 ? v / k : 0;
      const double lz = std::max(a.lamda[1], 0.0), gap = a.CmLt - 0.25;
      const double nz = a.NEd > 0 && a.chiMin > 0 ? a.NEd / (a.chiMin * a.NplRd) : 0;
      move += m * (0.04 * lz * nz * (d.My / t.load) / (gap * gap) +
                   (a.chiMin > 0 ? 0.1 * lz * d.N / (a.chiMin * a.NplRd) / gap : 0));
    }
    // Annex A, Table A.1: Cyy, Cyz, Czy, Czz lose (w - 1) bLT (cLT, dLT,
    // eLT), each the product of the member's moment ratios, so that a
    // moment moves them by (w - 1) times those terms times its relative
    // change, and the factor k by that over Cij >= Wel / Wpl (w at most
    // 1.5): 0.75 times the terms' sum times dM / M of either moment.
    if (buckling && kTerm(t) && a.annexA && j.b.annexA) {
      double lt = 0;
      for (const Outcome* o : {&a, &j.b}) {
        const double sum = std::fabs(o->bLt) + std::fabs(o->cLt) + std::fabs(o->dLt) + std::fabs(o->eLt);
        if (o->MyMember != 0) lt = std::max(lt, sum * d.My / std::fabs(o->MyMember));
        if (o->MzMember != 0) lt = std::max(lt, sum * d.Mz / std::fabs(o->MzMember));
      }
      move += v * 0.75 * lt;
    }
    if (buckling && kTerm(t) && a.annexA && j.b.annexA) {
      const auto q = [](const Outcome& o) {
        const double s = std::sqrt(std::max(0.0, o.epsilony)) * o.aLt;
        return s / (1 + s);
      };
      const double cmy0 = std::max(0.1, std::min(a.Cmy0, j.b.Cmy0));
      move += v * 3 * (1 - cmy0) * std::fabs(q(a) - q(j.b)) / cmy0;
    }
    if (effective && (t.has(Action::N) || movesWithMy(t) || movesWithMz(t))) {
      const auto share = [](double dA, double R) { return dA > 0 && R > 0 ? dA / R : 0.0; };
      move += e * 4 *
              (share(d.N, a.NplRd) + share(d.My, minPositive({a.Mely, a.Mply, a.RMy})) +
               share(d.Mz, minPositive({a.Melz, a.Mplz, a.RMz})));
    }
  }
  return move;
}

// How much the nudge moved an action of the kind (kN, kNm, mm).
double changeOf(const ActionChange& d, Action kind) {
  switch (kind) {
    case Action::N: case Action::Shift: return d.N;
    case Action::My: return d.My;
    case Action::Mz: return d.Mz;
    case Action::Muv: return d.My + d.Mz;
    case Action::Vy: return d.Vy;
    case Action::Vz: return d.Vz;
    case Action::Dy: return d.Dy;
    case Action::Dz: return d.Dz;
    case Action::Other: return d.otherShare;
    default: return 0;
  }
}

// The smallest resistance of the run to the kind of action (kN, kNm).
double resistanceTo(const Outcome& o, Action kind) {
  switch (kind) {
    case Action::N: return o.RN;
    case Action::My: return o.RMy;
    case Action::Mz: return o.RMz;
    case Action::Muv: return minPositive({o.RMy, o.RMz});
    case Action::Vy: case Action::Vz: return o.RV;
    case Action::Shift: return minPositive({o.RMy, o.RMz});
    default: return 0;
  }
}

// What terms of an action that row `before` lacks add where the nudge
// brings that action in: at most k dA / R with R the smallest resistance
// of the run before to it (not of the run after: a resistance that the
// new action itself makes absurd must not excuse its own term), k the
// largest factor the row after shows, at least 1.
double newTerms(const Judged& j, const std::optional<RowFormula>& before,
                const std::optional<RowFormula>& after) {
  double add = 0;
  const std::array<std::pair<Action, double>, 6> kinds{{{Action::N, j.d.N},
                                                        {Action::My, j.d.My},
                                                        {Action::Mz, j.d.Mz},
                                                        {Action::Vy, j.d.Vy},
                                                        {Action::Vz, j.d.Vz},
                                                        {Action::Shift, j.d.N * j.d.shiftArm}}};
  for (const auto& [kind, change] : kinds) {
    if (change == 0) continue;
    const auto in = [&](const RowFormula& f) {
      return f.has(kind) || ((kind == Action::My || kind == Action::Mz) && f.has(Action::Muv));
    };
    if (before && in(*before)) continue;
    if (after && !in(*after)) continue;
    double k = 1;
    if (after)
      for (const RowTerm& t : after->terms())
        if (t.has(kind)) k = std::max(k, kOf(t));
    // The smaller of the two runs': a resistance that the nudged action
    // itself reduces (NRd, MV,z,Rd under a high shear) is known only in
    // the run that has the action.
    const double R = minPositive({resistanceTo(j.a, kind), resistanceTo(j.b, kind)});
    // No resistance known: no allowance (from 0 the row's proportion to
    // the nudge decides).
    if (R > 0) add += k * change / R;
  }
  // A deflection of a plane that had none: its limit is the row's own.
  if (after && (j.d.Dy > 0 || j.d.Dz > 0) && !(before && (before->has(Action::Dy) ||
                                                          before->has(Action::Dz)))) {
    ActionChange bends;
    bends.Dy = j.d.Dy, bends.Dz = j.d.Dz;
    add += after->moveBy(bends);
  }
  return add;
}

// Whether each term of a row divides its action by a resistance of the
// member's own size: at least half the smallest the member's run has for
// that action.
bool plausible(const Judged& j, const RowFormula& f) {
  for (std::size_t i = 0; i < f.formulas(); ++i)
    for (const RowTerm& u : f.termsOf(i)) {
      if (!(std::fabs(u.base) > 0) || u.load == 0) continue;
      const double R = std::max(1.0, std::fabs(kOf(u))) * u.load / std::fabs(u.base);
      for (Action kind : u.actions) {
        const double own = resistanceTo(j.a, kind);
        if (own > 0 && R < 0.5 * own) return false;
      }
    }
  return true;
}

// The most a row may move without a jump: the two decimals of a row known
// by its text (an exact IR: the order of the arithmetic), the first-order
// move of its own terms, what the terms' dependences add (termsMove) and
// the terms the nudge brings in (newTerms), the three half again for the
// numbers' rounding to the digits shown and the second order (a slope
// bound such as dN / (Npl,Rd - NEd) of (6.36) is reached exactly). A row whose formula does not read takes
// the nudge's share of the smallest resistance to it, times 2 (1 + r).
double smoothMove(const Judged& j, const RowPair& p) {
  const double r = std::max(p.a ? p.a->ratio : 0, p.b ? p.b->ratio : 0);
  const double tol = p.exact() ? 1e-6 * std::max(1.0, r) : 0.0101;
  const std::optional<RowFormula>& f = p.fa ? p.fa : p.fb;
  if (!f) {
    const auto share = [](double d, double R) { return d == 0 ? 0.0 : R > 0 ? d / R : 1e9; };
    const Outcome& a = j.a;
    return tol + 2 * (1 + r) *
                     (share(j.d.N, a.RN) + share(j.d.My, a.RMy) + share(j.d.Mz, a.RMz) +
                      share(std::max(j.d.Vy, j.d.Vz), a.RV));
  }
  // The dependences of the terms of either run (N from 0 brings in MN,Rd,
  // whose slope the member's row does not name), those of the nudged run
  // no larger than the member's row: a resistance that the nudge makes
  // absurd must not excuse its own move.
  // The first-order move of the nudged run's own terms too, where the
  // governing point or fibre moved to terms of other resistances: but only
  // where those are of the member's own size (each at least half the
  // member's smallest resistance to its action), so that a resistance
  // that the nudge makes absurd does not excuse its own move.
  double first = f->moveBy(j.d);
  if (p.fa && p.fb && plausible(j, *p.fb)) first = std::max(first, p.fb->moveBy(j.d));
  double dependences = termsMove(j, *f, p.buckling());
  if (p.fa && p.fb && p.a->ratio > 0)
    dependences = std::max(dependences, termsMove(j, *p.fb, p.buckling()) *
                                            std::min(1.0, p.a->ratio / std::max(1e-12, p.b->ratio)));
  return tol + 1.5 * (first + dependences + newTerms(j, p.fa, p.fb));
}

// --- the clauses that make a result jump -------------------------------------------

// How far a clause lets each term of a row move: its base by a factor
// about each action (and its factors k), its exponent to that of the
// other run.
struct TermFactors {
  double N = 1, My = 1, Mz = 1, V = 1, k = 1, MN = 1;
  bool exponents = false;  // the exponent may take that of the other run, or 1
  bool failing = false;    // only between ratios of at least 1 (the verdict kept)
  bool shift = false;      // a term may gain or lose the shift moment NEd eN
  bool webShear = false;   // the row may move to or from (7.1) of EN 1993-1-5 (webShearSwitch)
  bool compressedWeb = false;  // the row may move to or from EN 1993-1-5 7.1(5) (compressedWebSwitch)
  bool webShearOnset = false;  // the row may move to or from (7.1) where eta3 crosses 0.5 (webShearOnset)
  bool exponentsOnly = false;  // (6.41) alone: nothing but the exponents moves (named last)
  double of(const RowTerm& t) const {
    double f = 1;
    if (t.has(Action::N)) f = std::max(f, N);
    if (movesWithMy(t)) f = std::max(f, My);
    if (movesWithMz(t)) f = std::max(f, Mz);
    if (termOfV(t)) f = std::max(f, V);
    if (kTerm(t)) f *= k;
    if (t.named("MN") || t.named("MVN")) f *= MN;
    return f;
  }
};

struct Range {
  double lo = 0, hi = 0;
};

// The shear term of EN 1993-1-5 (7.1), (2 eta3 - 1)^2, comes or goes only
// at the steps of 7.1 itself (webShearSwitch, compressedWebSwitch) or where
// the nudge moved a shear: a row is the largest of its point's checks, and
// under any other clause the check of (7.1) stays below the row that does
// not show it. So a row that shows the term may not be the larger of the
// two where the other lacks it (a row that falls by losing it, or rises by
// gaining it).
bool higherGainsWebShearTerm(const Judged& j, const ShownRatio& x,
                             const std::optional<RowFormula>& fx, const ShownRatio& y,
                             const std::optional<RowFormula>& fy) {
  if (j.d.Vy != 0 || j.d.Vz != 0 || !fx || !fy) return false;
  const auto shows = [](const RowFormula& f) {
    for (const RowTerm& t : f.terms())
      if (t.named("Vbw") && !t.has(Action::My) && !t.has(Action::Mz)) return true;
    return false;
  };
  const bool inX = shows(*fx), inY = shows(*fy);
  if (inX == inY) return false;
  return inX ? x.ratio > y.ratio : y.ratio > x.ratio;
}

// The range in which a row of the other run can lie where each term of
// `from` moves as the factors let it: terms matched by their actions, a
// term that only `to` has taken at most as newTerms bounds a new term,
// scaled by the factors.
Range predictedTerms(const Judged& j, const std::vector<RowTerm>& fromTerms,
                     const std::vector<RowTerm>& toTerms, const TermFactors& F) {
  struct Terms {
    const std::vector<RowTerm>& list;
    const std::vector<RowTerm>& terms() const { return list; }
  } from{fromTerms};
  Range r;
  std::vector<bool> used(from.terms().size(), false);
  for (const RowTerm& u : toTerms) {
    std::vector<Action> ua = u.actions;
    std::sort(ua.begin(), ua.end());
    ua.erase(std::unique(ua.begin(), ua.end()), ua.end());
    std::size_t match = from.terms().size();
    for (std::size_t i = 0; i < from.terms().size(); ++i) {
      if (used[i]) continue;
      std::vector<Action> ta = from.terms()[i].actions;
      std::sort(ta.begin(), ta.end());
      ta.erase(std::unique(ta.begin(), ta.end()), ta.end());
      // The shear term of (7.1) is of its own kind: a row's shear check
      // VEd / Vc,Rd is not it.
      if (ta == ua && from.terms()[i].named("Vbw") == u.named("Vbw")) {
        match = i;
        break;
      }
    }
    const double sign = u.value < 0 ? -1 : 1;
    double lo, hi;
    if (match < from.terms().size()) {
      used[match] = true;
      const RowTerm& t = from.terms()[match];
      const double f = std::max(F.of(t), F.of(u)), x = std::fabs(t.base);
      std::vector<double> es{t.exponent};
      if (F.exponents) es.push_back(u.exponent), es.push_back(1);
      lo = std::numeric_limits<double>::infinity(), hi = 0;
      for (double e : es) {
        lo = std::min(lo, std::pow(x / f, e));
        hi = std::max(hi, std::pow(x * f, e));
      }
      // A factor k that only one of the two terms has (a moment term of
      // 6.3.2 or 6.2 against one of (6.61), (6.62)) is positive and at
      // most what the factors let it be.
      if (kTerm(t) != kTerm(u)) lo = 0;
      // The shift moment of a class 4 member that one run adds to the
      // term and the other does not: the term may lose it (down to what
      // the load alone gives) or gain it (up to the term with it).
      if (F.shift) {
        const auto shifted = [](const RowTerm& x) { return x.named("dMy") || x.named("dMz"); };
        if (shifted(t) && !shifted(u)) lo = 0;
        if (shifted(u) && !shifted(t)) hi = std::max(hi, std::fabs(u.value));
      }
    } else {
      // A term only the other run has: its own action over the run
      // before's smallest resistance to it; none known, no prediction.
      double bound = 0;
      for (Action kind : ua) {
        const double R = resistanceTo(j.a, kind);
        if (!(R > 0)) return {1, 0};
        bound = std::max(bound, F.of(u) * std::max(1.0, kOf(u)) * u.load / R);
      }
      lo = 0, hi = std::min(std::fabs(u.value), bound);
    }
    if (sign > 0) r.lo += lo, r.hi += hi;
    else r.lo -= hi, r.hi -= lo;
  }
  return r;
}

// The same for every formula of each row ("a/b = c/d" holds the one ratio
// twice): the widest range any pair of them gives.
Range predicted(const Judged& j, const RowFormula& from, const RowFormula& to,
                const TermFactors& F) {
  Range r{1, 0};
  for (std::size_t a = 0; a < from.formulas(); ++a)
    for (std::size_t b = 0; b < to.formulas(); ++b) {
      const Range x = predictedTerms(j, from.termsOf(a), to.termsOf(b), F);
      if (!(x.lo <= x.hi)) continue;
      r = r.lo <= r.hi ? Range{std::min(r.lo, x.lo), std::max(r.hi, x.hi)} : x;
    }
  return r;
}

// Whether the row of the nudged run lies where the factors let the row
// move from the member's (or the member's where they let it move from the
// nudged run's), with the smooth move on top.
bool withinFactors(const Judged& j, const RowPair& p, const TermFactors& F) {
  if (!p.a || !p.b || !p.fa || !p.fb) return false;
  // The numbers the rows show, to 0.1, against their exact ratios: some
  // 0.1 % of the ratio.
  const double smooth = smoothMove(j, p) + 1e-3 * std::max(p.a->ratio, p.b->ratio);
  const Range ab = predicted(j, *p.fa, *p.fb, F), ba = predicted(j, *p.fb, *p.fa, F);
  return (p.b->ratio >= ab.lo - smooth && p.b->ratio <= ab.hi + smooth) ||
         (p.a->ratio >= ba.lo - smooth && p.a->ratio <= ba.hi + smooth);
}

// The number a term shows for the first symbol that holds `part`.
std::optional<double> numberNamed(const RowTerm& t, const std::string& part) {
  for (std::size_t i = 0; i < t.names.size() && i < t.numbers.size(); ++i)
    if (t.names[i].find(part) != std::string::npos) return t.numbers[i];
  return std::nullopt;
}

// EN 1993-1-5 7.1(1): (7.1), eta1 + (1 - Mf,Rd/Mpl,Rd)(2 eta3 - 1)^2, holds
// for eta1 at or above r = Mf,Rd/Mpl,Rd; below, the flanges alone carry
// the moment and the web's shear is checked alone. Where eta1 crosses r
// the row gains or loses (7.1) at r + (1 - r)(2 eta3 - 1)^2, which is at
// most 1 exactly when eta3 is: the verdict of the shear kept. A row that
// moves to or from (7.1) passes where the (7.1) run's eta1 lies within the
// row's own move of r and its ratio is at most 1 exactly when eta3 is;
// the other run's row below the (7.1) value (that run's other checks).
bool webShearSwitch(const Judged& j, const RowPair& p) {
  if (!p.a || !p.b || !p.fa || !p.fb) return false;
  const bool inA = p.fa->named("Vbw"), inB = p.fb->named("Vbw");
  if (inA == inB) return false;
  const RowFormula& f = inA ? *p.fa : *p.fb;
  const ShownRatio& with = inA ? *p.a : *p.b;
  const ShownRatio& without = inA ? *p.b : *p.a;
  if (f.terms().size() != 2) return false;
  const RowTerm &bending = f.terms()[0], &shear = f.terms()[1];
  const std::optional<double> Mf = numberNamed(shear, "Mf"), MN = numberNamed(shear, "MN"),
                              Vbw = numberNamed(shear, "Vbw");
  std::optional<double> V;
  for (const char* v : {"Vz,Ed", "Vy,Ed"})
    if (!V) V = numberNamed(shear, v);
  if (!Mf || !MN || !Vbw || !V || !(*MN > 0) || !(*Vbw > 0)) return false;
  const double r = *Mf / *MN, eta1 = bending.value, eta3 = *V / *Vbw;
  const double reach = smoothMove(j, p) + 0.002;  // the row's own move, and its printed digits
  if (eta1 < r - reach || eta1 > r + reach) return false;
  if ((with.ratio <= 1) != (eta3 <= 1 + 0.002)) return false;
  return without.ratio <= with.ratio + reach;
}

// EN 1993-1-5 7.1(5): where the axial force is so large that the whole web
// is in compression (the plastic axis of NEd in the moment's sense out of
// the web), (7.1) takes Mf,Rd = 0 and eta1 of 4.6(1): the row reads
// "NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2", the linear sum of the point's
// actions over resistances at most elastic, beside the whole shear term.
// Setting in, it replaces 7.1(4)'s eta1 + (1 - Mf,Rd/MN,Rd)(2 eta3 - 1)^2
// (or the point's other checks, where 7.1(4) left the flanges the moment):
// the step is the shear term's share Mf,Rd/MN,Rd and eta1 of 4.6(1) for
// MEd / MN,Rd. A row that moves to or from it passes where:
// - its shear term is (2 V/Vbw - 1)^2 of its own numbers, V no larger than
//   the shear of either run (the same eta3), and where the other run's row
//   is 7.1(4)'s, the same (2 eta3 - 1)^2 as that row's;
// - the rest, eta1, lies within the sum of its actions over the smallest
//   resistances to them that either run's checks take (4.6(1) takes the
//   point's, at least elastic);
// - the step raises the row (eta1 of 4.6(1) is at least the elastic linear
//   sum, which covers MEd / MN,Rd wherever that sum is at most 1), or both
//   rows fail.
bool compressedWebRow(const RowFormula& f) {
  return f.terms().size() >= 3 && f.terms().front().has(Action::N) && f.named("NRd") &&
         f.named("Vbw") && !f.named("Mf");
}

// (2 V/Vbw - 1)^2 of a term, and V (kN); nullopt where the term shows no
// V over Vbw.
std::optional<std::pair<double, double>> shearTermOf(const RowTerm& t) {
  std::optional<double> V;
  for (const char* v : {"Vz,Ed", "Vy,Ed"})
    if (!V) V = numberNamed(t, v);
  const std::optional<double> Vbw = numberNamed(t, "Vbw");
  if (!V || !Vbw || !(*Vbw > 0)) return std::nullopt;
  const double x = 2 * *V / *Vbw - 1;
  return std::make_pair(x * x, *V);
}

bool compressedWebSwitch(const Judged& j, const RowPair& p) {
  if (!p.a || !p.b || !p.fa || !p.fb) return false;
  const bool inA = compressedWebRow(*p.fa), inB = compressedWebRow(*p.fb);
  if (inA == inB) return false;
  const RowFormula& f = inA ? *p.fa : *p.fb;
  const RowFormula& g = inA ? *p.fb : *p.fa;
  const ShownRatio& with = inA ? *p.a : *p.b;
  const ShownRatio& without = inA ? *p.b : *p.a;
  const double reach = smoothMove(j, p) + 0.002;  // the row's own move, and its printed digits
  // The shear term, last: (2 eta3 - 1)^2 of its own V and Vbw, V a shear
  // the member carries.
  const RowTerm& last = f.terms().back();
  const auto shear = shearTermOf(last);
  if (!shear || std::fabs(shear->first - last.value) > reach) return false;
  const double V = std::max({j.a.VEdz, j.a.VEdy, j.b.VEdz, j.b.VEdy});
  if (shear->second > V + 0.05) return false;
  if (g.named("Vbw")) {
    std::optional<std::pair<double, double>> other;
    for (const RowTerm& t : g.terms())
      if (!other) other = shearTermOf(t);
    if (!other || std::fabs(other->first - shear->first) > reach) return false;
  }
  // eta1 of 4.6(1) within its actions over the smallest resistances.
  double bound = 0;
  for (std::size_t i = 0; i + 1 < f.terms().size(); ++i) {
    const RowTerm& u = f.terms()[i];
    double most = 0;
    for (Action kind : u.actions) {
      if (kind == Action::None) continue;
      const double R = minPositive({resistanceTo(j.a, kind), resistanceTo(j.b, kind)});
      if (!(R > 0)) return false;
      most = std::max(most, u.load / R);
    }
    bound += most;
  }
  if (with.ratio - shear->first > bound + reach) return false;
  return with.ratio >= without.ratio - reach || (with.ratio >= 1 && without.ratio >= 1);
}

// EN 1993-1-5 7.1(1): (7.1) holds where eta3 = VEd / Vbw,Rd exceeds 0.5;
// up to 0.5 the shear needs no reduction of the resistances to bending and
// axial force. Where eta3 crosses 0.5 a row gains or loses (7.1) at eta1 +
// (1 - Mf,Rd/Mpl,Rd)(2 eta3 - 1)^2, whose shear term is 0 there: the step
// is eta1 itself, the point's bending over the resistance (7.1) takes
// (Mpl,Rd, reduced for the other moment: a / (1 - b)), which the point's
// linear sum a + b of its actions over its resistances holds at or below
// wherever that sum passes, and which is no new check beside it. A row
// that moves to or from (7.1) passes where:
// - the shear term of the (7.1) run, (1 - r)(2 eta3 - 1)^2 as its own
//   numbers give it, lies within the row's own move of 0 (eta3 at 0.5),
//   its V a shear the member carries;
// - its terms divide by resistances of the member's own size (plausible);
// - its ratio lies no higher than the largest section row of the other
//   run (the section's verdict kept), or both fail.
// A step beyond that (eta1 above what the point's checks showed, or eta3
// away from 0.5) still fails.
bool webShearOnset(const Judged& j, const RowPair& p) {
  if (!p.a || !p.b || !p.fa || !p.fb) return false;
  const bool inA = p.fa->named("Vbw"), inB = p.fb->named("Vbw");
  if (inA == inB) return false;
  const RowFormula& f = inA ? *p.fa : *p.fb;
  const ShownRatio& with = inA ? *p.a : *p.b;
  const Outcome& other = inA ? j.b : j.a;
  if (f.terms().size() != 2) return false;
  const RowTerm& shear = f.terms()[1];
  const auto term = shearTermOf(shear);
  if (!term) return false;
  const double reach = smoothMove(j, p) + 0.002;  // the row's own move, and its printed digits
  if (std::fabs(shear.value) > reach) return false;
  if (term->second > std::max({j.a.VEdz, j.a.VEdy, j.b.VEdz, j.b.VEdy}) + 0.05) return false;
  if (!plausible(j, f)) return false;
  double largest = 0;
  for (const ShownRatio& r : other.ratios)
    if (r.row.rfind("section", 0) == 0) largest = std::max(largest, r.ratio);
  return with.ratio <= largest + reach || (with.ratio >= 1 && largest >= 1);
}

// Whether the sense of a moment the section carries, the load moment
// with the shift moment NEd eN, differs between two runs at a station of
// the member, or is 0 in one of them only.
bool carriedSenseTurns(const Outcome& a, const Outcome& b) {
  const auto sense = [](double M) { return std::fabs(M) < 1e-9 ? 0 : M > 0 ? 1 : -1; };
  for (int k = 0; k <= 50; ++k)
    if (sense(a.My[k] + a.shiftMy) != sense(b.My[k] + b.shiftMy) ||
        sense(a.Mz[k] + a.shiftMz) != sense(b.Mz[k] + b.shiftMz))
      return true;
  return false;
}

// Whether a point is class 4 in one run and not in the other, its class
// that of the moments the section carries there, the load moments with
// NEd eN in their senses (addPointClasses). Where the family classes no
// point (the angles, the T, the plated and the general sections), the
// test cannot tell: true.
bool carriedClassFourChanges(const Outcome& a, const Outcome& b) {
  if (a.pointClassesFrom == 0 || b.pointClassesFrom == 0) return true;
  const std::size_t n = std::min(a.classes.size() - a.pointClassesFrom,
                                 b.classes.size() - b.pointClassesFrom);
  for (std::size_t k = 0; k < n; ++k)
    if ((a.classes[a.pointClassesFrom + k] == 4) != (b.classes[b.pointClassesFrom + k] == 4))
      return true;
  return false;
}

bool sideChanged(double a, double limitA, double b, double limitB) {
  return (a > limitA) != (b > limitB);
}

// Where the classes the rows name begin in Outcome::classes (after the
// section's seven).
constexpr std::size_t kNamedClassesFrom = 7;

// The range of classes the two runs took where a class changed: 0 where
// none did.
std::pair<double, double> classRange(const Outcome& a, const Outcome& b, bool fromNothing) {
  bool changed = false;
  for (std::size_t i = 0; i < a.classes.size() && i < b.classes.size(); ++i) {
    if (a.classes[i] == b.classes[i]) continue;
    // A row that names a class where the other run's names none: the
    // capacity block's class against the sense the row reads, no class of
    // its own; where the family classes every point, a class crossed shows
    // there.
    if (a.pointClassesFrom > 0 && i >= kNamedClassesFrom && i < kNamedClassesFrom + 6 &&
        (a.classes[i] == 0 || b.classes[i] == 0))
      continue;
    // A load that comes in from 0 stresses the parts of a point more,
    // never less: a class of a point that it lowers is no class limit
    // crossed.
    // Except at a point under the axial force alone: Table 5.2 classes a
    // part in compression and bending by its plastic share alpha, uniform
    // compression by alpha = 1, so that a moment brought in beside a
    // compression lowers the class of a compressed web.
    const std::size_t k = i - a.pointClassesFrom;
    const bool point = a.pointClassesFrom > 0 && i >= a.pointClassesFrom &&
                       k < a.underNAlone.size() && k < b.pointMy.size();
    // A point whose moment the nudge brings in against the sense of the
    // moment the section already carries there (NEd eN of a class 4
    // section): a class the load moment's sense gives is no class limit
    // crossed, the section's sense is the other.
    const auto turned = [](double before, double after, double shift) {
      return before == 0 && after != 0 && after * (after + shift) < 0;
    };
    if (point && (turned(a.pointMy[k], b.pointMy[k], b.shiftMy) ||
                  turned(a.pointMz[k], b.pointMz[k], b.shiftMz)))
      continue;
    const bool underNAlone = point && a.NEd > 0 && a.underNAlone[k];
    if (fromNothing && point && a.classes[i] > 0 && b.classes[i] > 0 &&
        b.classes[i] < a.classes[i] && !underNAlone)
      return {0, 0};
    changed = true;
  }
  if (!changed) return {0, 0};
  double lo = 9, hi = 0;
  for (const Outcome* o : {&a, &b})
    for (double c : o->classes)
      if (c > 0) lo = std::min(lo, c), hi = std::max(hi, c);
  return {lo, hi};
}

// The most the resistance of bending about an axis changes between the
// classes lo and hi: the ratio of the largest to the smallest of Mpl,Rd
// (classes 1, 2), Mel,Rd (3) and Meff,Rd (4) among them, of either run.
// Where the family gives none of them, the largest Wpl / Wel of a section
// the program designs (a flat bar 1.5, an angle or a T about an axis
// through its heel or flange about 2).
double bendingFactor(double lo, double hi, std::initializer_list<std::array<double, 3>> runs) {
  double most = 0, least = 0;
  for (const auto& R : runs)
    for (int c = 0; c < 3; ++c) {
      const double cls = c == 0 ? 2 : c == 1 ? 3 : 4;
      if ((c == 0 ? lo > 2 : cls < lo) || cls > std::max(hi, lo) || !(R[c] > 0)) continue;
      most = std::max(most, R[c]);
      least = least == 0 ? R[c] : std::min(least, R[c]);
    }
  return least > 0 && most > least ? most / least : least > 0 ? 1.0 : 2.0;
}

// I and H sections and the general profile: 6.2.9.1(4) leaves out the
// reduction for a small axial force about y (the rolled I and H sections
// and the welded I with the I design set; the general profile its own).
bool reducesForAxialForceAboveAThreshold(int16_t type) {
  switch (type) {
    case section::HEA: case section::HEB: case section::HEM: case section::IPE:
    case section::INP: case section::UB: case section::J: case section::IDoubleSym:
    case section::General:
      return true;
    default: return false;
  }
}

// EN 1993-1-1 Annex B, Table B.2: kzy of a member susceptible to
// torsional deformations, the larger of 1 - 0.1 lambda_z n_z / (CmLT -
// 0.25) and its bound 1 - 0.1 n_z / (CmLT - 0.25) in classes 1 and 2, of
// the same with 0.05 in classes 3 and 4 (n_z = NEd / Nb,z,Rd): 1 - 0.1 w
// against 1 - 0.05 w, w = min(lambda_z, 1) n_z / (CmLT - 0.25). A class
// change moves it by at most (1 - 0.05 w) / (1 - 0.1 w), which passes the
// 1.6 / 0.6 of Table B.1 beyond w = 7.7 (n_z above 1.15 with CmLT 0.4:
// NEd beyond Nb,z,Rd, the member fails either way): 3.39 at n_z 1.241.
// Where the form of classes 1 and 2 reaches 0 (w >= 10) no factor bounds
// the step: 1, as where the run has no such factor.
double annexBTorsionalKzyStep(const Outcome& o) {
  if (!(o.NEd > 0) || !(o.NbzRd > 0) || !(o.CmLt > 0.25)) return 1;
  const double w = std::min(1.0, std::max(0.0, o.lamda[1])) * o.NEd / o.NbzRd / (o.CmLt - 0.25);
  return w < 10 ? (1 - 0.05 * w) / (1 - 0.1 * w) : 1;
}

// A clause of EN that makes a result jump: whether the two runs crossed
// it, and how far it lets a row move (a range of factors on the row's
// terms). A jump within that passes and is counted under the clause.
// The rows a clause moves: the section rows (6.2), the member's rows of
// 6.3, or any.
enum class Rows { Section, Buckling, All };

bool sectionRow(const std::string& row) { return row.rfind("section", 0) == 0; }

// Whether a section row of the run shows the interaction of EN 1993-1-5
// (7.1), which names Vbw,Rd.
bool showsWebShearInteraction(const Outcome& o) {
  for (const ShownRatio& r : o.ratios)
    if (sectionRow(r.row) && r.formula.find("Vbw,Rd") != std::string::npos) return true;
  return false;
}
bool bucklingRow(const std::string& row) { return row.rfind("buckling", 0) == 0; }

struct Clause {
  const char* name;
  Rows rows;
  std::function<std::optional<TermFactors>(const Judged&)> crossed;
  bool moves(const std::string& row) const {
    return rows == Rows::All || (rows == Rows::Section ? sectionRow(row) : bucklingRow(row));
  }
};

// Whether a row's value may come from a row of the other run: the section
// rows share their checks (a point's check moves between rows 1 and 2,
// and the rows of N, My and Mz alone hold what the rows of their sums
// start from); a buckling row keeps its check (6.61), (6.62) or 6.3.2,
// and only one that one run has and the other has not takes its terms
// from the other's checks of the same actions, its buckling rows and its
// section rows (a moment term k M / (chi_LT M_Rd) of a member whose
// chi_LT is 1 starts from M / M_Rd); a deflection row from none.
bool kin(const std::string& row, const std::string& other, bool unpaired) {
  if (sectionRow(row)) return sectionRow(other);
  if (bucklingRow(row)) return unpaired ? bucklingRow(other) || sectionRow(other) : other == row;
  return false;
}

const std::vector<Clause>& clauses() {
  static const std::vector<Clause> kClauses = {
      // EN 1993-1-1 6.2.9.1(6): where a moment, or N, that was 0 comes in
      // (or the other way), (6.41) [My/MN,y]^alpha + [Mz/MN,z]^beta takes
      // over from My / MN,y (6.31): a term shows x^alpha where it showed x,
      // the same pass or fail. Nothing else moves. So also at a point of
      // the member where the moment's diagram crosses 0 exactly in one run
      // (the mid-span of opposite end moments) and the nudge moves it off.
      {"EN 1993-1-1 6.2.9.1(6), (6.41): the exponents alpha, beta of the biaxial criterion",
       Rows::Section,
       [](const Judged& j) -> std::optional<TermFactors> {
         // The moment the section carries: a class 4 section's NEd eN is
         // a moment at every point, with or without a load moment.
         const auto leavesZero = [&](const std::array<double, 51>& a, double shiftA,
                                     const std::array<double, 51>& b, double shiftB) {
           for (std::size_t k = 0; k < a.size(); ++k)
             if ((a[k] + shiftA == 0) != (b[k] + shiftB == 0)) return true;
           return false;
         };
         if (!(j.fromZero && j.d.N > 0) &&
             !(j.d.My > 0 && leavesZero(j.a.My, j.a.shiftMy, j.b.My, j.b.shiftMy)) &&
             !(j.d.Mz > 0 && leavesZero(j.a.Mz, j.a.shiftMz, j.b.Mz, j.b.shiftMz)))
           return std::nullopt;
         TermFactors F;
         F.exponents = true;
         F.exponentsOnly = true;
         return F;
       }},
      // EN 1993-1-1 6.2.9.1(4): for I and H sections no allowance for N at
      // or below 0.25 Npl,Rd and 0.5 hw tw fy / gamma M0 (the program
      // takes the web's shear area at (1 - rho) fy); above, (6.36) MN,y,Rd
      // = Mpl,y,Rd (1 - n) / (1 - 0.5 a) at most Mpl,y,Rd, so that MN,y,Rd
      // falls at most to (1 - n) / (1 - 0.5 a) of itself. Only the
      // families that apply it.
      {"EN 1993-1-1 6.2.9.1(4): NEd crosses 0.25 Npl,Rd or 0.5 hw tw fy",
       Rows::Section,
       [](const Judged& j) -> std::optional<TermFactors> {
         const Outcome &a = j.a, &b = j.b;
         if (!reducesForAxialForceAboveAThreshold(a.type) || j.d.N == 0) return std::nullopt;
         const double rho = most(a.VplZ, [&](double Vpl) { return rhoOf(a.VEdz, Vpl); });
         const double Npl = a.NplRd * (1 - rho * (a.A > 0 ? std::min(1.0, a.Az / a.A) : 0));
         const double web = a.fy / a.gammaM0 / 1000 * (1 - rho);
         bool crossed = false;
         for (double limit : {0.25 * Npl, 0.25 * a.NplRd, 0.5 * a.hwtwfy * (1 - rho),
                              0.5 * a.Az * web})
           if (limit > 0 && sideChanged(std::fabs(a.NEd), limit, std::fabs(b.NEd), limit))
             crossed = true;
         if (!crossed) return std::nullopt;
         const double n = std::max(std::fabs(a.NEd), std::fabs(b.NEd)) / std::max(1e-9, Npl);
         const double aw =
             a.type == section::General
                 ? 0.5
                 : std::min(0.5, a.A > 0 ? (a.A - 2 * a.b * a.tf) / a.A : 0.5);
         TermFactors F;
         F.MN = std::max(1.0, (1 - 0.5 * aw) / std::max(1e-9, 1 - n));
         return F;
       }},
      // EN 1993-1-1 Annex A, Table A.1: Cmy = Cmy,0 and CmLT = 1 where
      // lambda 0 is at most 0.2 sqrt(C1) ((1 - NEd/Ncr,z)(1 - NEd/Ncr,TF))^0.25,
      // else Cmy from Cmy,0 towards 1 with eps_y and CmLT = Cmy^2 aLT /
      // sqrt(...) >= 1: the factors k of the moment terms move by at most
      // CmLT / Cmy,0, and Cyy, Czy with Cmy^2 by at most Wpl / Wel.
      {"EN 1993-1-1 Annex A Table A.1: lamda 0 crosses its limit",
       Rows::Buckling,
       [](const Judged& j) -> std::optional<TermFactors> {
         const Outcome &a = j.a, &b = j.b;
         if (!a.annexA || a.lamda0 <= 0 || b.lamda0 <= 0) return std::nullopt;
         const auto limit = [](const Outcome& o) {
           if (o.Ncrz <= 0 || o.NcrTF <= 0) return 0.0;
           const double p = std::max(0.0, (1 - o.NEd / o.Ncrz) * (1 - o.NEd / o.NcrTF));
           return 0.2 * std::sqrt(std::max(0.0, o.C1)) * std::pow(p, 0.25);
         };
         if (!sideChanged(a.lamda0, limit(a), b.lamda0, limit(b))) return std::nullopt;
         TermFactors F;
         const double cmy0 = std::max(0.1, std::min(a.Cmy0, b.Cmy0));
         const double wy = std::max({1.0, a.Mely > 0 ? a.Mply / a.Mely : 1.0});
         F.k = std::max({1.0, a.CmLt, b.CmLt}) / cmy0 * wy;
         return F;
       }},
      // EN 1993-1-5 7.1(5): where the axial force is so large that the
      // whole web is in compression (the plastic axis of NEd in the
      // moment's sense leaves it: (Aw + Af,c - Af,t) fy / gamma M0, hw tw
      // fy / gamma M0 with equal flanges; NEd alone against the web where
      // the moment alone compresses it; either sense at a point without a
      // moment), (7.1) takes Mf,Rd = 0 and eta1 of 4.6(1): one run's
      // section rows show that form and the other's do not. The step from
      // 7.1(4)'s reduced Mf,Rd to none is EN's own; the row moves by no
      // more than that step gives (compressedWebSwitch).
      // A moment alone moves no threshold: it crosses one only where it
      // turns the sense of the moment the section carries, My + NEd eN, at
      // a point (or takes it from or to 0, where either sense holds).
      {"EN 1993-1-5 7.1(5): the whole web in compression, Mf,Rd = 0 and eta1 of 4.6(1)",
       Rows::Section,
       [](const Judged& j) -> std::optional<TermFactors> {
         const auto compressed = [](const Outcome& o) {
           for (const ShownRatio& r : o.ratios) {
             if (!sectionRow(r.row)) continue;
             const std::optional<RowFormula> f = RowFormula::read(r.formula, r.numbers);
             if (f && compressedWebRow(*f)) return true;
           }
           return false;
         };
         if (compressed(j.a) == compressed(j.b)) return std::nullopt;
         if (j.d.N == 0 && j.d.Vy == 0 && j.d.Vz == 0 && !carriedSenseTurns(j.a, j.b))
           return std::nullopt;
         TermFactors F;
         F.compressedWeb = true;
         return F;
       }},
      // EN 1993-1-1 6.2.6(1), 6.2.8(3): a shear at or beyond the shear
      // resistance fails the section in both runs. 6.2.8 is written for
      // VEd up to Vpl,Rd; at rho = 1 the shear area is taken whole, and
      // what the section keeps without it (a plate's own bending, nothing
      // in one sense) is no resistance a member relies on: a section row
      // may move between failing ratios (both at least 1), or to "no
      // resistance left" (999.99) beside the failing shear row of both
      // runs: the member's verdict kept.
      {"EN 1993-1-1 6.2.6(1): VEd at or beyond the shear resistance in both runs (rho = 1)",
       Rows::Section,
       [](const Judged& j) -> std::optional<TermFactors> {
         const auto beyond = [](double V, const std::array<double, 3>& Vpl) {
           double least = 0;
           for (double v : Vpl)
             if (v > 0 && (least == 0 || v < least)) least = v;
           return least > 0 && V >= least;
         };
         const auto fails = [&](const Outcome& o) {
           return beyond(o.VEdz, o.VplZ) || beyond(o.VEdy, o.VplY) || shearRowFails(o);
         };
         if (!fails(j.a) || !fails(j.b)) return std::nullopt;
         TermFactors F;
         F.failing = true;
         return F;
       }},
      // EN 1993-1-1 Table 6.7: the shift moment NEd eN of a class 4
      // member (dMy, dMz in the rows of 6.3.3) comes or goes with the
      // class of the member's combination, which the nudge moved across
      // 4 (a moment from 0 beside an axial force that alone makes the
      // section class 4: the web's compressed share of 5.5.2 under N + M
      // lowers its class). The resistances move between the classes' (A
      // fy and Aeff fy, Wpl, Wel, Weff), the factors k between their
      // forms, and a moment term gains or loses NEd eN.
      // Only where the class 4 of Table 5.2 comes or goes at a point as
      // the section carries its moments, the load moments with NEd eN in
      // their senses (carriedClassFourChanges): a row that gains or loses
      // the shift because a negligible load moment took a sign against the
      // larger shift moment, whose sum keeps its sense and class, crossed
      // no class limit.
      {"EN 1993-1-1 Table 6.7: the shift moment of a class 4 member comes or goes",
       Rows::Buckling,
       [](const Judged& j) -> std::optional<TermFactors> {
         const auto shifts = [](const Outcome& o) {
           for (const ShownRatio& r : o.ratios)
             if (bucklingRow(r.row) && (r.formula.find("dMy") != std::string::npos ||
                                        r.formula.find("dMz") != std::string::npos))
               return true;
           return false;
         };
         if (shifts(j.a) == shifts(j.b) || !carriedClassFourChanges(j.a, j.b))
           return std::nullopt;
         TermFactors F;
         for (const Outcome* o : {&j.a, &j.b})
           if (o->NcRd > 0) F.N = std::max(F.N, o->NplRd / o->NcRd);
         F.My = bendingFactor(1, 4, {{j.a.Mply, j.a.Mely, j.a.Meffy},
                                     {j.b.Mply, j.b.Mely, j.b.Meffy}});
         F.Mz = bendingFactor(1, 4, {{j.a.Mplz, j.a.Melz, j.a.Meffz},
                                     {j.b.Mplz, j.b.Melz, j.b.Meffz}});
         F.k = 1.6 / 0.6;
         F.shift = true;
         F.exponents = true;
         return F;
       }},
      // EN 1993-1-5 7.1(1): eta1 = M / Mpl,Rd crosses Mf,Rd / Mpl,Rd, where
      // (7.1) sets in at r + (1 - r)(2 eta3 - 1)^2 (webShearSwitch): one
      // run's section rows show (7.1) and the other's do not.
      {"EN 1993-1-5 7.1(1): eta1 crosses Mf,Rd/Mpl,Rd, where (7.1) sets in",
       Rows::Section,
       [](const Judged& j) -> std::optional<TermFactors> {
         if (showsWebShearInteraction(j.a) == showsWebShearInteraction(j.b)) return std::nullopt;
         TermFactors F;
         F.webShear = true;
         return F;
       }},
      // EN 1993-1-5 7.1(1): eta3 = VEd / Vbw,Rd crosses 0.5, above which
      // (7.1) holds, at eta1 with a shear term of 0 (webShearOnset): one
      // run's section rows show (7.1) and the other's do not.
      {"EN 1993-1-5 7.1(1): eta3 crosses 0.5, where (7.1) sets in",
       Rows::Section,
       [](const Judged& j) -> std::optional<TermFactors> {
         if (showsWebShearInteraction(j.a) == showsWebShearInteraction(j.b)) return std::nullopt;
         TermFactors F;
         F.webShearOnset = true;
         return F;
       }},
      // The flange loading of an HSQ section (the program's rule for the
      // uniform load hung on its bottom flange): My,Rd times (sqrt(1 - u) +
      // 1.1) / 2 once u = mEd / mRd exceeds 0.2, where that factor is
      // (sqrt(0.8) + 1.1) / 2 = 0.9972, not 1: the moment resistances
      // fall by at most that step.
      {"HSQ flange loading: mEd crosses 0.2 mRd (the factor (sqrt(1 - mEd/mRd) + 1.1)/2 sets in)",
       Rows::All,
       [](const Judged& j) -> std::optional<TermFactors> {
         if (j.a.type != section::HSQSym && j.a.type != section::HSQNonSym) return std::nullopt;
         if ((j.a.flangeLoadFactor < 1) == (j.b.flangeLoadFactor < 1)) return std::nullopt;
         TermFactors F;
         F.My = 2 / (std::sqrt(0.8) + 1.1);
         return F;
       }},
      // EN 1993-1-1 6.3.3: where a second moment comes in on a member
      // without compression, (6.61) and (6.62) join 6.3.2 with the factors
      // of NEd = 0: by Annex B kyy = Cmy <= 1 and kzy <= 1, by Annex A
      // Cmy CmLT / Cij with Cij >= Wel / Wpl (and 0.6 sqrt(wy / wz) in
      // kzy): the moment term of 6.3.2 times at most CmLT Wpl / Wel.
      {"EN 1993-1-1 6.3.3: a second moment brings in (6.61), (6.62) at NEd = 0",
       Rows::Buckling,
       [](const Judged& j) -> std::optional<TermFactors> {
         if (!j.fromZero || (j.d.My == 0 && j.d.Mz == 0) || j.a.NEd > 0 || j.b.NEd > 0)
           return std::nullopt;
         TermFactors F;
         if (j.a.annexA) {
           double w = 1;
           for (const Outcome* o : {&j.a, &j.b}) {
             if (o->Mely > 0) w = std::max(w, o->Mply / o->Mely);
             if (o->Melz > 0) w = std::max(w, o->Mplz / o->Melz);
           }
           F.k = std::max({1.0, j.a.CmLt, j.b.CmLt}) * w;
         }
         F.exponents = true;  // the rows it brings in are bounded by those of 6.3.2, 6.2
         return F;
       }},
      // EN 1993-1-1 Table 5.2, 5.5.2: a class limit crossed, or a part the
      // nudged load stresses for the first time. The resistances change
      // between those of the classes the two runs took (Wpl to Wel, Wel to
      // Weff, A to Aeff), never further; the interaction changes its form
      // (6.2.9.1 to the linear sum of 6.2.1(7): exponents to 1) and the
      // factors of Annex B Table B.1 between their classes (1 + 0.8 n
      // against 1 + 0.6 n, and for kzz 1 + 1.4 n: at most 1.5), those of
      // Annex A with Cij between Wel / Wpl and 1.
      {"EN 1993-1-1 5.5.2, Table 5.2: a class limit crossed, or a part newly stressed",
       Rows::All,
       [](const Judged& j) -> std::optional<TermFactors> {
         const auto [lo, hi] = classRange(j.a, j.b, j.fromNothing);
         if (hi == 0) return std::nullopt;
         TermFactors F;
         F.My = bendingFactor(lo, hi, {{j.a.Mply, j.a.Mely, j.a.Meffy},
                                       {j.b.Mply, j.b.Mely, j.b.Meffy}});
         F.Mz = bendingFactor(lo, hi, {{j.a.Mplz, j.a.Melz, j.a.Meffz},
                                       {j.b.Mplz, j.b.Melz, j.b.Meffz}});
         if (hi >= 4)
           for (const Outcome* o : {&j.a, &j.b})
             if (o->NcRd > 0) F.N = std::max(F.N, o->NplRd / o->NcRd);
         if (j.a.annexA) {
           // Annex A, Table A.1: between classes 1-2 and 3 the factors k
           // lose or gain 1 / Cij (Cij >= Wel / Wpl: at most w = Wpl / Wel,
           // at most 1.5) and, in kyz and kzy, 0.6 sqrt(wz / wy) and its
           // inverse.
           const auto w = [](double pl, double el) {
             return el > 0 && pl > el ? std::min(1.5, pl / el) : 1.0;
           };
           // Cij itself reaches 1 + 2 (w - 1) (npl and the bracket of
           // Table A.1 at most 1 and 2), so that the class 3 form may
           // exceed the form of classes 1-2 by that as well.
           const double wy = std::max(w(j.a.Mply, j.a.Mely), w(j.b.Mply, j.b.Mely));
           const double wz = std::max(w(j.a.Mplz, j.a.Melz), w(j.b.Mplz, j.b.Melz));
           const double Cy = 1 + 2 * (wy - 1), Cz = 1 + 2 * (wz - 1);  // Cyy, Czy; Czz, Cyz
           F.k = std::max({wy, wz, Cy, Cz, Cy * std::sqrt(wz / wy) / 0.6,
                           Cz * std::sqrt(wy / wz) / 0.6});
         } else {
           // Annex B, Table B.1: class 3 against classes 1-2, kyy Cmy (1 +
           // 0.6 n) against Cmy (1 + 0.8 n), kzz Cmz (1 + 0.6 n) against Cmz
           // (1 + 1.4 n), kyz kzz against 0.6 kzz, kzy 0.8 kyy against 0.6
           // kyy: the largest of their ratios, 1.6 / 0.6; and Table B.2's
           // kzy (annexBTorsionalKzyStep), which grows beyond that where
           // NEd nears or passes Nb,z,Rd.
           F.k = std::max({1.6 / 0.6, annexBTorsionalKzyStep(j.a), annexBTorsionalKzyStep(j.b)});
         }
         F.exponents = true;
         return F;
       }},
  };
  return kClauses;
}

// The clauses the two runs crossed, each with how far it lets a row move.
std::vector<std::pair<const Clause*, TermFactors>> crossedClauses(const Judged& j) {
  std::vector<std::pair<const Clause*, TermFactors>> crossed;
  for (const Clause& c : clauses())
    if (const std::optional<TermFactors> F = c.crossed(j)) crossed.emplace_back(&c, *F);
  return crossed;
}

// The same with the exponents of (6.41) last, the others in their order.
std::vector<std::pair<const Clause*, TermFactors>> exponentsLast(
    std::vector<std::pair<const Clause*, TermFactors>> crossed) {
  std::stable_partition(crossed.begin(), crossed.end(),
                        [](const auto& c) { return !c.second.exponentsOnly; });
  return crossed;
}

// The most a row can show that one run has and the other has not, where
// a clause with exponents was crossed: each of its terms checks an action
// that the other run checked in a row of its own (a bending check of the
// point under My alone, under a larger (7.1) or another check in that
// row), whose ratio bounds that check; the clause's factors and exponents
// on top. A term of an action the other run did not check is a new term
// (newTerms).
double envelopeOfTerms(const Judged& j, const Outcome& other, const std::string& row,
                       const std::vector<RowTerm>& terms, const TermFactors& F, bool powers) {
  double hi = 0;
  for (const RowTerm& u : terms) {
    if (u.value < 0) continue;  // a relief lowers the row
    double base = -1;
    for (const ShownRatio& w : other.ratios) {
      if (!kin(row, w.row, true)) continue;
      const std::optional<RowFormula> fw = RowFormula::read(w.formula, w.numbers);
      if (!fw) continue;
      for (const RowTerm& t : fw->terms())
        for (Action x : u.actions)
          if (x != Action::None && t.has(x)) base = std::max(base, w.ratio);
    }
    if (base < 0) {
      // A term of an action the other run shows in no row of this kind:
      // the nudge's own, over the member's resistance to it; a term of an
      // action the nudge did not move is none of the nudge's.
      double bound = 0;
      for (Action kind : u.actions) {
        const double R = resistanceTo(j.a, kind);
        if (!(R > 0) || changeOf(j.d, kind) == 0) return -1;  // no bound known
        bound = std::max(bound, std::max(1.0, kOf(u)) * u.load / R);
      }
      hi += F.of(u) * bound;
      continue;
    }
    base *= F.of(u);
    hi += powers ? std::max(base, std::pow(base, std::max(1.0, u.exponent))) : base;
  }
  return hi;
}

// The largest over the row's formulas (a row "a/b = c/d" is explained by
// either); -1 where none is bounded.
double envelopeOf(const Judged& j, const Outcome& other, const std::string& row,
                  const RowFormula& f, const TermFactors& F, bool powers) {
  double hi = -1;
  for (std::size_t i = 0; i < f.formulas(); ++i)
    hi = std::max(hi, envelopeOfTerms(j, other, row, f.termsOf(i), F, powers));
  return hi;
}

// Whether a row's ratio (its formula f; of run a where rowInA) lies where
// the rows of the other run let it: equal to one of them within the
// smooth move (a point entering or leaving the check of a row, whose ratio
// another row shows: a moment at a point that was 0 there brings the
// point into the rows of both moments), or, where a clause was crossed,
// within what that clause lets one of them move to it. Gives the clause's
// name, "" where none was needed, nullopt where nothing explains it.
std::optional<std::string> explainedByOtherRows(
    const Judged& j, const ShownRatio& row, bool rowInA, const std::optional<RowFormula>& f,
    const std::vector<std::pair<const Clause*, TermFactors>>& crossed, bool byClauses,
    bool unpaired) {
  const Outcome& other = rowInA ? j.b : j.a;
  std::vector<RowPair> pairs;
  for (const ShownRatio& w : other.ratios) {
    if (!kin(row.row, w.row, unpaired)) continue;
    RowPair q;
    q.name = w.row;
    q.a = rowInA ? &row : &w;
    q.b = rowInA ? &w : &row;
    const std::optional<RowFormula> fw = RowFormula::read(w.formula, w.numbers);
    q.fa = rowInA ? f : fw;
    q.fb = rowInA ? fw : f;
    if (!byClauses && std::fabs(w.ratio - row.ratio) <= smoothMove(j, q)) return std::string();
    pairs.push_back(std::move(q));
  }
  if (!f || !byClauses) return std::nullopt;
  for (const auto& [clause, F] : crossed)
    for (const RowPair& q : pairs) {
      if (!clause->moves(row.row)) continue;
      const std::optional<RowFormula>& fw = rowInA ? q.fb : q.fa;
      if (!fw) continue;
      if (F.failing) {
        if (q.a->ratio >= 1 && q.b->ratio >= 1) return std::string(clause->name);
        continue;
      }
      // The steps of EN 1993-1-5 7.1 are judged by their own bounds
      // (webShearSwitch, webShearOnset, compressedWebSwitch), not by
      // factors on terms.
      if (F.webShear || F.webShearOnset || F.compressedWeb) continue;
      if (higherGainsWebShearTerm(j, *q.a, q.fa, *q.b, q.fb)) continue;
      // The prediction works from the numbers a row shows, to 0.1: their
      // rounding moves it by some 0.1 % of the ratio.
      const double smooth = smoothMove(j, q) + 1e-3 * row.ratio;
      const Range r = predicted(j, *fw, *f, F);
      if (row.ratio >= r.lo - smooth && row.ratio <= r.hi + smooth) return std::string(clause->name);
    }
  return std::nullopt;
}

// --- rows that only one run shows ----------------------------------------------------

// A row that one run shows and the other does not passes where it carries
// only what the nudge adds (a shear row of a shear that was 0), where the
// other run shows its value in another row (a check that moved between
// rows), or where a clause leaves it out in the other run:
// - EN 1993-1-1 6.3.1.2(4): flexural buckling is left out at NEd <= 0.04
//   Ncr or a slenderness at most 0.2, and with a moment 6.3.3 applies: the
//   row brings in NEd / Nb,Rd, its own axial term, beside what the nudge
//   adds;
// - EN 1993-1-1 6.3.3: (6.61) and (6.62) serve a member in compression;
//   in tension 6.3.2 stands alone. The row of the run in compression lies
//   within its own factors k of the largest ratio the other run shows.
struct Unpaired {
  const char* clause = nullptr;  // nullptr: no clause needed, or a fault
  bool passes = false;
  double jump = 0;
};

Unpaired judgeUnpaired(const Judged& j, const RowPair& p,
                       const std::vector<std::pair<const Clause*, TermFactors>>& crossed,
                       const std::function<bool()>& shrinks) {
  const bool inA = p.a != nullptr;
  const ShownRatio& row = inA ? *p.a : *p.b;
  const Outcome& other = inA ? j.b : j.a;
  const Outcome& own = inA ? j.a : j.b;
  const std::optional<RowFormula>& f = inA ? p.fa : p.fb;
  const double tol = row.exact ? 1e-6 : 0.0101;
  // What the nudge adds: the row's terms of the nudged actions, over the
  // member's own resistances.
  const std::optional<RowFormula> none;
  double added = tol + 1.5 * newTerms(j, none, f);
  // A moment resistance that the nudged axial force reduces (MN,Rd of
  // 6.2.9.1): to first order by at most 2 n of itself ((6.36) with a at
  // most 0.5; a plastic distribution's own reduction is slower).
  if (f && f->named("MN") && j.d.N > 0) {
    const double R = minPositive({resistanceTo(j.a, Action::N), resistanceTo(j.b, Action::N)});
    if (R > 0) added += 2 * row.ratio * j.d.N / R;
  }
  Unpaired u;
  u.jump = row.ratio;
  // Only what the nudge adds; the ratio of another row of the other run
  // (a check that moved between rows); a row that shrinks with the nudge
  // from 0; a row no larger than the checks of its actions that the other
  // run shows (the biaxial check x^2 + y of a point whose bending check
  // showed x <= 1, (6.62) with kzy <= 1 beside 6.3.2): no jump.
  if (row.ratio <= added) return u.passes = true, u;
  if (explainedByOtherRows(j, row, inA, f, crossed, false, true)) return u.passes = true, u;
  // A section row of a failing ratio that one run shows where a shear
  // beyond the shear resistance fails the section in both (6.2.6(1)).
  for (const auto& [clause, F] : crossed)
    if (F.failing && clause->moves(row.row) && row.ratio >= 1) {
      u.clause = clause->name;
      return u.passes = true, u;
    }
  if (shrinks && shrinks()) return u.passes = true, u;
  if (f) {
    const double within = envelopeOf(j, other, row.row, *f, TermFactors{}, false);
    if (within >= 0 && row.ratio <= within + added) return u.passes = true, u;
  }
  if (p.buckling() && f) {
    double axial = 0;
    for (const RowTerm& t : f->terms())
      if (termOfN(t)) axial += std::fabs(t.value);
    // 6.3.1.2(4) in the run without the row: its own axial term is the
    // jump, beside what the nudge adds.
    const double Ncr = minPositive({other.Ncr[0], other.Ncr[1]});
    const bool buckles = std::any_of(other.ratios.begin(), other.ratios.end(),
                                     [](const ShownRatio& r) { return r.row.rfind("buckling", 0) == 0; });
    const bool leftOut = other.NEd > 0 &&
                         (other.noBuckling || !buckles || (Ncr > 0 && other.NEd <= 0.04 * Ncr) ||
                          (other.lamda[0] <= 0.2 && other.lamda[1] <= 0.2));
    if (leftOut && row.ratio - axial <= added) {
      u.clause = "EN 1993-1-1 6.3.1.2(4), 6.3.3: flexural buckling left out (NEd <= 0.04 Ncr, "
                 "lambda <= 0.2) in one run";
      return u.passes = true, u;
    }
    // 6.3.3 in compression only: the row of the run in compression lies
    // within its own factors k of what the other run shows.
    if (own.NEd > 0 && other.NEd <= 0) {
      double k = 1;
      for (const RowTerm& t : f->terms()) k = std::max(k, kOf(t));
      if (row.ratio - axial <= k * other.largest + added) {
        u.clause = "EN 1993-1-1 6.3.3: (6.61), (6.62) for a member in compression, NEd crosses 0";
        return u.passes = true, u;
      }
    }
  }
  static std::map<std::string, std::string> names;  // the clause names, kept
  if (const std::optional<std::string> why =
          explainedByOtherRows(j, row, inA, f, crossed, true, true)) {
    u.clause = names.emplace(*why, *why).first->second.c_str();
    return u.passes = true, u;
  }
  if (f)
    for (const auto& [clause, F] : crossed) {
      if (!F.exponents || !clause->moves(row.row)) continue;
      const double within = envelopeOf(j, other, row.row, *f, F, true);
      if (within >= 0 && row.ratio <= within + added) {
        u.clause = clause->name;
        return u.passes = true, u;
      }
    }
  return u;
}

// --- the test -------------------------------------------------------------------------

// What the summary names the steep moves of a resistance that N or V
// reduces towards 0 (not a jump: continuous, beyond first order).
constexpr const char* kReducedTowardsZero =
    "EN 1993-1-1 6.2.8(3), 6.2.9.1: a resistance that V or N reduces towards 0, its ratio's "
    "reciprocal moving in proportion to the nudge (steep, not a jump)";

// What the continuity test let pass, for the summary: per clause the
// jumps, the largest with its member.
struct Exempted {
  int count = 0;
  double largest = 0;
  std::string where;
};

std::string jumpText(const RowPair& p) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %s -> %s", p.name.c_str(),
                p.a ? std::to_string(p.a->ratio).c_str() : "(none)",
                p.b ? std::to_string(p.b->ratio).c_str() : "(none)");
  return buf;
}

std::string rowTexts(const ShownRatio* r) {
  return r ? r->formula + r->numbers + " " + std::to_string(r->ratio) : std::string("(none)");
}

// What one nudge showed: the faults, as texts, and the jumps a clause let
// pass.
struct Verdict {
  std::string faults;
  struct Pass {
    std::string clause;
    double jump;
    std::string where;  // the nudge and the row
    std::string row;    // the row's name
  };
  std::vector<Pass> passed;
};

// What the summary names the kink of the plastic distribution's reading
// beside a high shear (continuous, its slope turning: not a jump).
constexpr const char* kBandNearN0 =
    "EN 1993-1-1 6.2.1(6), 6.2.10(3): the plastic distribution beside a high shear in its band "
    "near N0, where the row turns to a steeper slope or to the linear sum (a kink, continuous "
    "to a thousandth of the nudge)";

// Judges every row of the nudged run b (failed: no) against the member's
// run a. `tenth` gives the run with a tenth of the nudge, asked only where
// a row needs it; `at`, where given, the run with any share of the nudge
// (0 to 1), asked only where a row of a set that takes the smaller of its
// plastic distribution and the linear sum moves beside a high shear.
Verdict judgeNudge(const Outcome& a, const Outcome& b, const Nudge& n, bool fromZero,
                   bool fromNothing, const std::function<const Outcome&()>& tenth,
                   const std::function<Outcome(float share)>& at = {}) {
  Verdict verdict;
  const Judged j{a, b, n, fromZero, fromNothing, changeBetween(a, b)};
  // The exponents of (6.41) last of all: where another clause crossed
  // beside them changes the form of a check (a class limit: 6.2.9.1 to the
  // linear sum of 6.2.1(7)), they cover it only by the new terms' own
  // bound, and the step is the other clause's.
  const auto crossed = exponentsLast(crossedClauses(j));
  // From 0 the terms the nudge brings in have the nudged run's
  // resistances, which the member's run may not have (chi_LT of a moment
  // that was 0): their move is tried by its proportion to the nudge
  // instead. A tenth of the nudge must move the row by about a tenth (a
  // term of a power, less): a move that stays as large is a jump at 0.
  const auto shrinks = [&](const std::string& row, double before, double after, bool exact) {
    if (!fromNothing || tenth().failed) return false;
    const ShownRatio* r = tenth().row(row);
    const double moved = (r ? r->ratio : 0) - before;
    const double tol = exact ? 1e-6 * std::max(1.0, after) : 0.0101;
    // A row the nudge takes past the 999.99 it shows: ten tenths reach it.
    if (after >= kNoResistanceRatio - 1e-9)
      return r && r->ratio < kNoResistanceRatio - 1e-9 &&
             before + 10 * moved >= kNoResistanceRatio - tol;
    return std::fabs(moved) <= 0.15 * std::fabs(after - before) + tol;
  };
  // A resistance that N or V reduces towards 0 (MV,Rd as V nears Vpl,Rd,
  // MN,Rd as N nears Npl,Rd): the ratio S / R grows without bound, beyond
  // any first-order move. It does so continuously where R moves in
  // proportion to the nudge: the reciprocal of the ratio moves by ten
  // times what a tenth of the nudge moves it by (past the 999.99 a row
  // shows, to below 1 / 999.99), or falls on from the tenth's by less
  // than that (the resistance nearing 0 more slowly than in proportion:
  // the row grows no more than ten tenths take it).
  const auto reciprocalInProportion = [&](const RowPair& p) {
    if (!(j.d.N > 0 || j.d.Vz > 0 || j.d.Vy > 0) || !p.fa) return false;
    if (!(p.fa->named("MV") || p.fa->named("MN") || p.fa->named("Vbw"))) return false;
    const Outcome& c = tenth();
    const ShownRatio* rc = c.failed ? nullptr : c.row(p.name);
    if (!rc || !(p.a->ratio > 0) || !(rc->ratio > 0)) return false;
    const double q0 = 1 / p.a->ratio, q1 = 1 / rc->ratio;
    const double expected = q0 + 10 * (q1 - q0);
    if (p.b->ratio >= kNoResistanceRatio - 1e-9)
      return rc->ratio < kNoResistanceRatio - 1e-9 && expected <= 1.2 / kNoResistanceRatio;
    const double qb = 1 / p.b->ratio;
    if (q1 < q0 && qb <= q1 && qb >= expected) return true;
    return std::fabs(qb - expected) <= 0.25 * std::fabs(qb - q0) + 1e-12;
  };
  // EN 1993-1-1 6.2.1(6), 6.2.10(3): beside a high shear the shear area
  // at (1 - rho) fy moves the strength centroid of a channel or a
  // single-symmetric I off the member axis, which carries no more than N0
  // with no moment; the plastic distribution's ratio grows from N0 - (Npl
  // - N0) on in a band of N (PlasticSection::ratio), where rho moves it
  // faster than any first-order bound of the row's terms, and the row,
  // the smaller of it and the linear sum, turns from one to the other: a
  // kink, where the slope changes and the row stays continuous, which a
  // tenth of the nudge does not tell from a jump. The nudge is taken in
  // tenths, the tenth that moves the row most in tenths again, to a
  // thousandth of it: a kink spreads the move over its steps, a jump
  // stays whole in one of them however fine. The row passes where the
  // finest tenths carry no more than half of their tenth's move, or none
  // more than the row's tolerance: a jump it lets pass is no larger than
  // that, and nothing beyond this band (a section row that divides by a
  // resistance a shear reduces, beside a high shear, a nudge of N or V,
  // the sets that bound the distribution by the linear sum).
  const auto continuousInTheBand = [&](const RowPair& p) {
    if (!at || !a.linearSumBound || p.name.rfind("section", 0) != 0) return false;
    if (!(j.d.N > 0 || j.d.Vz > 0 || j.d.Vy > 0)) return false;
    const auto beside = [](const Outcome& o) {
      return most(o.VplZ, [&](double Vpl) { return rhoOf(o.VEdz, Vpl); }) > 0 ||
             most(o.VplY, [&](double Vpl) { return rhoOf(o.VEdy, Vpl); }) > 0;
    };
    if (!beside(a) && !beside(b)) return false;
    const auto reduced = [](const std::optional<RowFormula>& f) {
      return f && (f->named("MV") || f->named("MN") || f->named("NV"));
    };
    if (!reduced(p.fa) && !reduced(p.fb)) return false;
    const double tol = p.exact() ? 1e-6 * std::max({1.0, p.a->ratio, p.b->ratio}) : 0.0101;
    double from = 0, to = 1, r0 = p.a->ratio, r1 = p.b->ratio;
    for (int level = 0; level < 3; ++level) {
      std::array<double, 11> r{};
      r[0] = r0, r[10] = r1;
      for (int k = 1; k < 10; ++k) {
        const Outcome o = at(static_cast<float>(from + (to - from) * k / 10));
        const ShownRatio* x = o.failed ? nullptr : o.row(p.name);
        if (!x) return false;
        r[k] = x->ratio;
      }
      int steepest = 0;
      double sum = 0;
      for (int k = 0; k < 10; ++k) {
        const double step = std::fabs(r[k + 1] - r[k]);
        sum += step;
        if (step > std::fabs(r[steepest + 1] - r[steepest])) steepest = k;
      }
      const double step = std::fabs(r[steepest + 1] - r[steepest]);
      if (step <= tol) return true;
      if (level == 2) return step <= 0.5 * sum;
      const double width = (to - from) / 10;
      from += steepest * width, to = from + width;
      r0 = r[steepest], r1 = r[steepest + 1];
    }
    return false;
  };
  const bool verbose = std::getenv("MEMBRIX_PROPERTY_VERBOSE") != nullptr;
  const auto pass = [&](const std::string& clause, double jump, const RowPair& p) {
    if (!clause.empty())
      verdict.passed.push_back({clause, jump, n.name + ": " + jumpText(p), p.name});
    if (verbose)
      std::cout << "[ let pass ] " << (clause.empty() ? "another row, or from 0" : clause) << ": "
                << n.name << ": " << jumpText(p) << "\n    before " << rowTexts(p.a)
                << "\n    after  " << rowTexts(p.b) << "\n";
  };
  for (const RowPair& p : rowPairs(a, b)) {
    if (!p.a || !p.b) {
      const Unpaired u = judgeUnpaired(j, p, crossed, [&] {
        return p.b && shrinks(p.name, 0, p.b->ratio, p.b->exact);
      });
      if (u.passes) {
        if (u.clause) pass(u.clause, u.jump, p);
        continue;
      }
      verdict.faults += "  " + jumpText(p) + " (a row of one run only)\n    before " +
                        rowTexts(p.a) + "\n    after  " + rowTexts(p.b) + "\n";
      continue;
    }
    const double jump = std::fabs(p.b->ratio - p.a->ratio);
    const double allowed = smoothMove(j, p);
    if (jump <= allowed) continue;
    // A row is the largest of its checks: where it rose, the new value
    // needs a reason among the member's rows (the checks under it stay
    // below it); where it fell, the old value needs one among the nudged
    // run's (it moved to another row, or a clause lowered it). A point
    // entering or leaving the check of this row, whose ratio another row
    // shows; a move from 0 that shrinks with the nudge; a resistance
    // reduced towards 0; else a clause crossed, on this row or from
    // another.
    const bool rose = p.b->ratio > p.a->ratio;
    const ShownRatio& moved = rose ? *p.b : *p.a;
    const std::optional<RowFormula>& fm = rose ? p.fb : p.fa;
    // A clause crossed that bounds the move is named first, so that the
    // step it makes is counted under it (and a hundredth's judge finds
    // it) also where the move has another reading: a class step that a
    // tenth of the nudge does not reach looks as if it shrank with it.
    std::optional<std::string> why;
    for (const auto& [clause, F] : crossed)
      if (!why && clause->moves(p.name) &&
          (F.webShear || F.webShearOnset || F.compressedWeb || F.failing ||
           !higherGainsWebShearTerm(j, *p.a, p.fa, *p.b, p.fb)) &&
          (F.failing ? (p.a->ratio >= 1 && p.b->ratio >= 1) ||
                           (std::max(p.a->ratio, p.b->ratio) >= kNoResistanceRatio - 0.01 && shearRowFails(j.a) &&
                            shearRowFails(j.b))
           : F.webShear      ? webShearSwitch(j, p)
           : F.webShearOnset ? webShearOnset(j, p)
           : F.compressedWeb ? compressedWebSwitch(j, p)
                             : withinFactors(j, p, F)))
        why = clause->name;
    if (!why) why = explainedByOtherRows(j, moved, !rose, fm, crossed, true, false);
    if (!why) why = explainedByOtherRows(j, moved, !rose, fm, crossed, false, false);
    if (!why && shrinks(p.name, p.a->ratio, p.b->ratio, p.exact())) why = std::string();
    if (!why && reciprocalInProportion(p)) why = std::string(kReducedTowardsZero);
    if (!why && continuousInTheBand(p)) why = std::string(kBandNearN0);
    if (why) {
      pass(*why, jump, p);
      continue;
    }
    // A tenth of the nudge tells a jump (the same move) from a slope
    // steeper than the terms give (a tenth of it).
    const ShownRatio* rc = tenth().failed ? nullptr : tenth().row(p.name);
    char buf[120];
    std::snprintf(buf, sizeof buf, " (allowed %.4g; at a tenth of the nudge %s)", allowed,
                  rc ? std::to_string(rc->ratio).c_str() : "no row");
    verdict.faults += "  " + jumpText(p) + buf + "\n    before " + rowTexts(p.a) +
                      "\n    after  " + rowTexts(p.b) + "\n";
  }
  if (!verdict.faults.empty())
    verdict.faults = n.name + (fromZero ? " (from 0)" : "") + ":\n" + verdict.faults;
  return verdict;
}

// Where the nudged run b stops, the clause that lets it, nullptr for none.
// NEd at or above a critical force stops the run with its text; the
// member fails both ways (chi A fy < Ncr <= NEd). So too where the nudge
// itself takes NEd to a critical force of the member (a slender angle's
// Ncr,v below 1 kN; the run from 0 works out none, a tenth of the nudge
// does).
const char* stopLetPass(const MemberSpec& s, const Nudge& n, const Outcome& a,
                        const Outcome& b, const std::function<const Outcome&()>& tenth) {
  if (b.rows.find(kAxialLoadErrorText) == std::string::npos) return nullptr;
  const Outcome& c = tenth();
  double Ncr = 0, NEd = a.NEd;
  for (const Outcome* o : {&a, &c})
    if (!o->failed)
      for (double x : o->Ncr) Ncr = minPositive({Ncr, x});
  if (!c.failed) NEd = a.NEd + 10 * (c.NEd - a.NEd);
  // Where a tenth of a compression nudge from 0 stops the run as well,
  // the member's smallest critical force lies below it (an angle of 10 m
  // whose Ncr,v is some 0.02 kN): no compression is left to the member
  // either way.
  const bool tenthStops = c.failed && a.NEd == 0 && n.name.rfind("N +", 0) == 0 &&
                          c.rows.find(kAxialLoadErrorText) != std::string::npos;
  // Where a tenth of the nudge stops too, the nudged force itself: the
  // member's NEd moved as its input N (by the load's partial factor).
  if (c.failed && s.N != 0) {
    MemberSpec nudged = s;
    n.apply(nudged, 1);
    NEd = std::max(NEd, a.NEd * double(nudged.N) / double(s.N));
  }
  const bool reachesNcr = tenthStops || (NEd > a.NEd && Ncr > 0 && NEd >= Ncr * (1 - 1e-6));
  if (a.largest > 1 || reachesNcr)
    return "EN 1993-1-1 6.3.1: NEd reaches Ncr, the run stops (the member fails either way)";
  return nullptr;
}

TEST(MemberProperties, ANudgedLoadMovesNoRowBeyondWhatItsTermsAdd) {
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    Findings findings("continuity", seed);
    std::map<std::string, int> memberCount, runs;
    std::map<std::string, Exempted> exempted;
    const auto exempt = [&](const std::string& clause, double jump, const std::string& where) {
      Exempted& e = exempted[clause];
      ++e.count;
      if (jump >= e.largest) e.largest = jump, e.where = where;
    };
    for (const auto& pool : members.byFamily())
      for (const Member& member : pool) {
        const MemberSpec& s = member.spec;
        ++memberCount[s.family.name];
        for (const Nudge& n : nudges(s)) {
          MemberSpec nudged = s;
          n.apply(nudged, 1);
          const Outcome& a = member.alone;
          const Outcome b = members.alone(nudged);
          ++runs[s.family.name];
          // The member with a tenth of the nudge, where a row needs it.
          std::optional<Outcome> tenthRun;
          const auto tenth = [&]() -> const Outcome& {
            if (!tenthRun) {
              MemberSpec t = s;
              n.apply(t, 0.1f);
              tenthRun = members.alone(t);
            }
            return *tenthRun;
          };
          if (b.failed) {
            if (const char* clause = stopLetPass(s, n, a, b, tenth))
              exempt(clause, 0, n.name + ": " + s.describe());
            else
              findings.add(s, n.name + ": the run fails\n" + b.rows);
            continue;
          }
          if (!b.sanity.empty()) findings.add(s, n.name + ": " + b.sanity);
          // The member with any share of the nudge, where a row needs it.
          const auto at = [&](float share) {
            MemberSpec x = s;
            n.apply(x, share);
            return members.alone(x);
          };
          const Verdict v = judgeNudge(a, b, n, n.base(s) == 0 || n.base(nudged) == 0,
                                       n.base(s) == 0, tenth, at);
          for (const Verdict::Pass& x : v.passed)
            exempt(x.clause, x.jump, x.where + "\n    " + s.describe());
          if (!v.faults.empty()) findings.add(s, v.faults);
        }
      }
    std::string exemptions;
    for (const auto& [clause, e] : exempted) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%d x, the largest %.3f: ", e.count, e.largest);
      exemptions += "\n    " + std::string(buf) + clause + "\n      " + e.where;
    }
    findings.expectNone("members per family: " + countsPerFamily(memberCount) +
                        "\n  nudged runs per family: " + countsPerFamily(runs) +
                        "\n  jumps let pass where a clause was crossed:" +
                        (exemptions.empty() ? std::string(" none") : exemptions));
  }
}

// --- a hundredth of a kNm ----------------------------------------------------------

// A moment of 0.01 kNm about y or z, of either sign, added at every point
// of the member (to both end moments): it moves the largest ratio the
// member shows, that of its section rows and that of its buckling rows, by
// no more than its own share, 0.01 kNm over the smallest resistance to
// that moment the member can have as its checks reduce it (momentSlope),
// and 0.005 beside (0.01 more where a row is known by its two decimals
// only), except at a clause's own step: where the continuity property's
// judge of the same runs lets the row that moved pass under a clause
// (clauses(), judgeUnpaired), and finds no fault.
constexpr float kHundredth = 0.01f;

Nudge hundredth(bool aboutY, float sign) {
  std::array<float, 2> MemberSpec::*load = aboutY ? &MemberSpec::My : &MemberSpec::Mz;
  return {std::string(aboutY ? "My" : "Mz") + (sign > 0 ? " + " : " - ") +
              "0.01 kNm at every point",
          [=](MemberSpec& x, float k) {
            (x.*load)[0] += k * sign * kHundredth;
            (x.*load)[1] += k * sign * kHundredth;
          },
          [=](const MemberSpec& x) {
            return std::max(std::fabs(double((x.*load)[0])), std::fabs(double((x.*load)[1])));
          }};
}

// How fast a moment about y (z) can move a ratio of the member (1 / kNm),
// from its own run a: one over the smallest resistance to the moment its
// checks can take, that is the least the run shows (RMy, RMz: the
// section's by class, chi_LT My,Rd, the reduced resistances its section
// rows divide by), reduced further as far as the member's actions can:
// - a shear, to (1 - rho) of it at most (EN 1993-1-1 6.2.8(3) with the
//   whole section a shear area);
// - the axial force, to (1 - n) of it, n = NEd over Npl,Rd of the section
//   that the shear reduces (6.2.10(3)): the linear sum of 6.2.1(7), whose
//   moment term every interaction of 6.2.9 keeps at or below;
// - in (6.61), (6.62), the factor k on the term: by Annex B at most 1 +
//   1.4 NEd / (chi Nc,Rd) (Table B.1, kzz the largest), by Annex A at most
//   1.5 / (1 - NEd / Ncr)^2 (mu / (1 - NEd / Ncr,y) and CmLT each at most
//   1 / (1 - NEd / Ncr) of the lowest Ncr, 1 / Cij at most Wpl / Wel <=
//   1.5), 1.5 without compression;
// Infinite where no bound is known (no resistance, NEd at a critical
// force or beyond the section's).
double momentSlope(const Outcome& a, bool aboutY) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double R = aboutY ? a.RMy : a.RMz;
  if (!(R > 0)) return kNone;
  const double rho = std::max(most(a.VplZ, [&](double Vpl) { return rhoOf(a.VEdz, Vpl); }),
                              most(a.VplY, [&](double Vpl) { return rhoOf(a.VEdy, Vpl); }));
  const double n = std::fabs(a.NEd) / std::max(1e-9, reducedNpl(a));
  if (rho >= 1 || n >= 1) return kNone;
  double k = 1;
  if (a.annexA) {
    k = 1.5;
    if (a.NEd > 0) {
      double Ncr = 0;
      for (double x : a.Ncr) Ncr = minPositive({Ncr, x});
      if (Ncr > 0 && a.NEd >= Ncr) return kNone;
      const double amplified = Ncr > 0 ? 1 / (1 - a.NEd / Ncr) : 1;
      k = 1.5 * amplified * amplified;
    }
  } else if (a.NEd > 0) {
    const double NcRd = minPositive({a.NplRd, a.NcRd});
    k = 1 + 1.4 * a.NEd / ((a.chiMin > 0 ? a.chiMin : 1) * NcRd);
  }
  return k / (R * (1 - rho) * (1 - n));
}

// The most the member's own rows move by their own numbers where the
// moment about y (z) moves by dM (RowFormula::moveBy): a term x^e, or a
// resistance that the moment itself reduces (Mo,Rd (1 - Mz,Ed / MV,z,Rd)
// of EN 1993-1-5 (7.1)), moves faster than the moment over it.
double ownMove(const Outcome& a, bool aboutY, double dM) {
  ActionChange d;
  (aboutY ? d.My : d.Mz) = dM;
  d.NEd = a.NEd;
  double most = 0;
  for (const ShownRatio& r : a.ratios)
    if (const std::optional<RowFormula> f = RowFormula::read(r.formula, r.numbers))
      most = std::max(most, f->moveBy(d));
  return most;
}

// The rows whose largest ratio a moment of a hundredth moves by its share.
struct RowGroup {
  const char* name;
  bool (*holds)(const std::string& row);
};
constexpr RowGroup kRowGroups[] = {
    {"largest", [](const std::string&) { return true; }},
    {"largest section", [](const std::string& row) { return sectionRow(row); }},
    {"largest buckling", [](const std::string& row) { return bucklingRow(row); }}};

const ShownRatio* largestRow(const Outcome& o, const RowGroup& g) {
  const ShownRatio* most = nullptr;
  for (const ShownRatio& r : o.ratios)
    if (g.holds(r.row) && (!most || r.ratio > most->ratio)) most = &r;
  return most;
}

constexpr const char* kRowOfOneRun =
    "a row that one run shows, within the other run's checks of its actions or a clause (the "
    "continuity property's judge)";

// Judges the run b with the moment of a hundredth against the member's run
// a: each group's largest ratio within the share, or the row that moved
// passed under a clause by the continuity property's judge.
Verdict judgeHundredth(const Outcome& a, const Outcome& b, const Nudge& n, bool aboutY,
                       bool fromZero, bool fromNothing,
                       const std::function<const Outcome&()>& tenth) {
  Verdict verdict;
  const double slope = momentSlope(a, aboutY), own = ownMove(a, aboutY, kHundredth);
  std::optional<Verdict> rows;  // the continuity judge of the same runs, where asked
  for (const RowGroup& g : kRowGroups) {
    // A group that one run shows and the other does not (the rows of
    // (6.61), (6.62) a second moment brings in at NEd <= 0) is judged in
    // the largest of all.
    const ShownRatio *ra = largestRow(a, g), *rb = largestRow(b, g);
    if (!ra && !rb) continue;
    if ((!ra || !rb) && g.holds != kRowGroups[0].holds) continue;
    const double va = ra ? ra->ratio : 0, vb = rb ? rb->ratio : 0;
    const bool twoDecimals = (ra && !ra->exact) || (rb && !rb->exact);
    const double allowed =
        0.005 + (twoDecimals ? 0.01 : 0) + std::max(kHundredth * slope, own);
    const double move = std::fabs(vb - va);
    if (move <= allowed) continue;
    if (!rows) rows = judgeNudge(a, b, n, fromZero, fromNothing, tenth);
    // The row that moved the group's largest ratio: the new largest where
    // it rose, the old where it fell.
    const std::string moved = vb > va ? rb->row : ra->row;
    std::string step;
    if (rows->faults.empty()) {
      for (const Verdict::Pass& p : rows->passed)
        if (p.row == moved && p.clause != kReducedTowardsZero) step = p.clause;
      // A row that only one run shows (a check the moment brings in or
      // takes out: (6.61), (6.62) beside 6.3.1.2(4) or 6.3.2) is let pass
      // by the rows' judge only within the other run's checks of its
      // actions or under a clause.
      if (step.empty() && !(a.row(moved) && b.row(moved))) step = kRowOfOneRun;
      // A row that the judge lets move by its own terms beside a clause's
      // step on another row (a class crossed: the general profile's typed
      // class of the moment brought in, Wpl to Wel in every check).
      if (step.empty())
        for (const Verdict::Pass& p : rows->passed)
          if (p.clause != kReducedTowardsZero) step = p.clause;
    }
    char buf[200];
    std::snprintf(buf, sizeof buf, "the %s ratio %.6f -> %.6f (%s -> %s), allowed %.4g",
                  g.name, va, vb, ra ? ra->row.c_str() : "none", rb ? rb->row.c_str() : "none",
                  allowed);
    if (!step.empty()) {
      verdict.passed.push_back({step, move, n.name + ": " + buf, moved});
      continue;
    }
    std::string judged = "    the rows' own judge: ";
    if (!rows->faults.empty()) judged += "\n" + rows->faults;
    for (const Verdict::Pass& p : rows->passed) judged += p.row + " under " + p.clause + "; ";
    verdict.faults += "  " + std::string(buf) + "\n    before " + rowTexts(ra) +
                      "\n    after  " + rowTexts(rb) + "\n" + judged + "\n";
  }
  if (!verdict.faults.empty()) verdict.faults = n.name + ":\n" + verdict.faults;
  return verdict;
}

TEST(MemberProperties, AHundredthOfAKilonewtonMetreMovesTheLargestRatioByItsOwnShare) {
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    Findings findings("a moment of 0.01 kNm", seed);
    std::map<std::string, int> memberCount, runs;
    std::map<std::string, Exempted> exempted;
    const auto exempt = [&](const std::string& clause, double jump, const std::string& where) {
      Exempted& e = exempted[clause];
      ++e.count;
      if (jump >= e.largest) e.largest = jump, e.where = where;
    };
    for (const auto& pool : members.byFamily())
      for (const Member& member : pool) {
        const MemberSpec& s = member.spec;
        // End moments only: the member loads' moment has its own shape.
        if (s.loadMode != kLoadModeEndForces) continue;
        const int16_t t = s.family.type;
        std::vector<bool> axes;
        if (carriesEndForcesZ(t)) axes.push_back(true);
        if (carriesEndForcesY(t) && carriesLoadsInY(t)) axes.push_back(false);
        if (axes.empty()) continue;
        ++memberCount[s.family.name];
        for (bool aboutY : axes)
          for (float sign : {1.0f, -1.0f}) {
            const Nudge n = hundredth(aboutY, sign);
            MemberSpec nudged = s;
            n.apply(nudged, 1);
            const Outcome& a = member.alone;
            const Outcome b = members.alone(nudged);
            ++runs[s.family.name];
            std::optional<Outcome> tenthRun;
            const auto tenth = [&]() -> const Outcome& {
              if (!tenthRun) {
                MemberSpec x = s;
                n.apply(x, 0.1f);
                tenthRun = members.alone(x);
              }
              return *tenthRun;
            };
            if (b.failed) {
              if (const char* clause = stopLetPass(s, n, a, b, tenth))
                exempt(clause, 0, n.name + ": " + s.describe());
              else
                findings.add(s, n.name + ": the run fails\n" + b.rows);
              continue;
            }
            const Verdict v = judgeHundredth(a, b, n, aboutY, n.base(s) == 0 || n.base(nudged) == 0,
                                             n.base(s) == 0, tenth);
            for (const Verdict::Pass& x : v.passed)
              exempt(x.clause, x.jump, x.where + "\n    " + s.describe());
            if (!v.faults.empty()) findings.add(s, v.faults);
          }
      }
    std::string exemptions;
    for (const auto& [clause, e] : exempted) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%d x, the largest %.3f: ", e.count, e.largest);
      exemptions += "\n    " + std::string(buf) + clause + "\n      " + e.where;
    }
    findings.expectNone("members per family: " + countsPerFamily(memberCount) +
                        "\n  runs per family: " + countsPerFamily(runs) +
                        "\n  clause steps let pass:" +
                        (exemptions.empty() ? std::string(" none") : exemptions));
  }
}

// An angle held by two bolts whose flexural check passes NEd beyond the
// pin-ended critical force of its length (EN 1993-1-1 BB.1.2: lamda_eff =
// 0.35 + 0.7 lamda below lamda) takes a moment without a stop: Annex A's
// factors take the critical force of the member that chi describes, A fy
// / lamda_eff^2, above NEd wherever the member passes (chi < 1 /
// lamda_eff^2), and every moment nudge moves its rows by no more than the
// nudge's terms add. (Before, any such moment stopped the run, and the
// judge let the stop pass where Annex B failed the member with it.)
// - L 20 x 3, S460M (fy 460), L 1.1 m, N 4.1 kN: Ncr,v = 2.787 kN,
//   lamda_v = 4.298, lamda_eff = 3.359, chi = 0.080, A fy / 3.359^2 = 4.6
//   kN above NEd; 4.1 / 4.14 = 0.99.
// - L 100 x 10, S235, L 5.5 m, N 58 kN: Ncr,v = 50.0 kN, lamda_eff 2.450,
//   450.13 / 2.450^2 = 75.0 kN; 58 / 65.3 = 0.89.
TEST(MemberPropertiesJudge, AnAngleHeldByTwoBoltsBeyondItsPinEndedNcrTakesAMoment) {
  Members& members = Members::of(kDefaultSeed);
  const SectionFamily angle{section::AngleEqual, 0, "L equal"};
  struct Case {
    int16_t row, grade;
    float L, N, pinEndedNcrv;
  };
  for (const Case& c : {Case{0, 13, 1.1f, 4.1f, 2.787f}, Case{39, 0, 5.5f, 58, 50.02f}}) {
    MemberSpec s{angle, c.row, {2, 0, 0, 0, 0, 0, 0, 0}, c.grade, c.L, 1, 0, 1};
    s.N = c.N;
    const Outcome a = members.alone(s);
    ASSERT_FALSE(a.failed) << s.describe();
    EXPECT_LE(a.largest, 1);
    EXPECT_GT(a.NEd, c.pinEndedNcrv * 1.001);
    EXPECT_GT(a.Ncr[5], a.NEd);  // Ncr,v of chi
    for (const Nudge& n : nudges(s)) {
      if (n.name.rfind("M", 0) != 0) continue;
      SCOPED_TRACE(n.name + ": " + s.describe());
      MemberSpec nudged = s;
      n.apply(nudged, 1);
      const Outcome b = members.alone(nudged);
      ASSERT_FALSE(b.failed) << b.rows;
      std::optional<Outcome> tenthRun;
      const auto tenth = [&]() -> const Outcome& {
        if (!tenthRun) {
          MemberSpec x = s;
          n.apply(x, 0.1f);
          tenthRun = members.alone(x);
        }
        return *tenthRun;
      };
      const Verdict v =
          judgeNudge(a, b, n, n.base(s) == 0 || n.base(nudged) == 0, n.base(s) == 0, tenth);
      EXPECT_EQ(v.faults, "");
    }
  }
}

// The judge of a nudge on runs made up to the shape of the faults it is
// there to find, so that a loosened bound shows here and not only on a
// seed that happens to draw such a member. Each case: the member's row,
// the nudged run's and a tenth of the nudge's, the end moments My1 / My2
// of each (kNm), the classes and the resistances of bending by class.
struct MadeUpRow {
  const char* formula;
  const char* numbers;
  double ratio;
};

// `pointCls`, where not 0, is the class of every point as the section
// carries its moments (addPointClasses).
Outcome madeUp(const char* row, const MadeUpRow& r, bool exact, double My1, double My2,
               double Vz, double cls, double N = 0, double shiftMy = 0, double pointCls = 0) {
  Outcome o;
  o.NEd = N;
  o.shiftMy = shiftMy;
  o.type = section::ISingleSym;
  o.ratios.push_back({row, r.ratio, exact, r.formula, r.numbers});
  o.largest = r.ratio;
  for (int j = 0; j <= 50; ++j) {
    o.My[j] = My1 + (My2 - My1) * j / 50.0;
    o.Vz[j] = Vz;
  }
  o.VEdz = Vz;
  o.VplZ = {1000, 1000, 1000};
  o.A = 10000, o.Az = 3000, o.NplRd = 3550;
  // Nf,Rd of 5.4(2) of EN 1993-1-5: twice the smaller flange, 140 x 20.5
  // at 275 MPa.
  o.NfRd = 2 * 140 * 20.5 * 0.275;
  o.classes = {cls};
  if (pointCls > 0) {
    o.pointClassesFrom = o.classes.size();
    o.classes.insert(o.classes.end(), 50, pointCls);
  }
  // Bending: Wpl / Wel 1.2 (a class 2 to 3 change may move a term by as
  // much), chi_LT 0.355 of My,Rd 1312.5 (the smallest resistance to My).
  o.Mply = 120, o.Mely = 100, o.Meffy = 90;
  o.RMy = 0.355 * 1312.5, o.RN = 3550, o.RV = 1000, o.RMz = 100;
  return o;
}

struct JudgeCase {
  const char* name;
  const char* row;
  bool exact;
  MadeUpRow before, after, atTenth;
  double My1, My2, nudgeMy2;  // the nudge at the second end
  double Vz, dVz;
  double clsBefore, clsAfter;
  bool fault;                // the judge must find a fault
  const char* clause;        // else the clause it lets the jump pass under, "" none
  // NEd (kN) and its nudge as the clauses read them (a nudge of N crosses
  // a threshold of 7.1(5); a moment alone crosses none where the sense of
  // the moment the section carries stays), and NEd eN (kNm) of a class 4
  // section.
  double N = 0, dN = 0;
  double shiftMy = 0;
  // The class of every point as the section carries its moments, before
  // and after the nudge (0: the runs class no point).
  double pointBefore = 0, pointAfter = 0;
};

TEST(MemberPropertiesJudge, FindsTheJumpsAClauseDoesNotCoverAndBoundsThoseItDoes) {
  const JudgeCase cases[] = {
      // The single-symmetric I with My -400 / 0 nudged to -400 / +0.1: the
      // sense of the residue checked with a chi_LT of its own Mcr scaled
      // by |Ms / Mmax|, 0.1 / (0.00005 x 1628.4) = 1.23, and so at a tenth
      // of the nudge: a jump at 0, whatever chi_LT the nudged run shows.
      {"a negligible sense with an absurd chi_LT", "buckling 3", false,
       {"IR = My,Ed/(xLT*My,Rd) = ", "400.0/(0.355*1312.5) = ", 0.86},
       {"IR = My,Ed/(xLT*My,Rd) = ", "0.1/(0.00005*1628.4) = ", 1.23},
       {"IR = My,Ed/(xLT*My,Rd) = ", "0.01/(0.000005*1628.4) = ", 1.23},
       -400, 0, 0.1, 0, 0, 2, 2, true, ""},
      // A 0.1 kNm nudge of 2 kNm that moves the ratio by 90 %: My / My,Rd
      // 2.0 / 10.0 = 0.2 to 2.1 / 5.53 = 0.38. The row's own term moves by
      // 0.1 / 10 = 0.01; nothing else of it moves with My.
      {"a steep move of a small moment", "section 1", true,
       {"IR = My,Ed/My,Rd = ", "2.0/10.0 = ", 0.2},
       {"IR = My,Ed/My,Rd = ", "2.1/5.53 = ", 0.379747},
       {"IR = My,Ed/My,Rd = ", "2.01/9.2 = ", 0.218478},
       2, 2, 0.1, 0, 0, 2, 2, true, ""},
      // A class 2 to 3 change: My,Rd from Mpl 120 to Mel 100, the row
      // 100.0 / 120.0 = 0.8333 to 100.0 / 100.0 = 1.0, within Wpl / Wel
      // = 1.2 of the term.
      {"a class change within Wpl / Wel", "section 1", true,
       {"IR = My,Ed/My,Rd = ", "100.0/120.0 = ", 0.833333},
       {"IR = My,Ed/My,Rd = ", "100.0/100.0 = ", 1.0},
       {"IR = My,Ed/My,Rd = ", "100.0/120.0 = ", 0.833333},
       100, 100, -0.1, 0, 0, 2, 3, false, "EN 1993-1-1 5.5.2"},
      // The same class change with My,Rd halved: 100.0 / 60.0 = 1.667,
      // twice the term, beyond what the classes' resistances can do.
      {"a class change beyond Wpl / Wel", "section 1", true,
       {"IR = My,Ed/My,Rd = ", "100.0/120.0 = ", 0.833333},
       {"IR = My,Ed/My,Rd = ", "100.0/60.0 = ", 1.666667},
       {"IR = My,Ed/My,Rd = ", "100.0/120.0 = ", 0.833333},
       100, 100, -0.1, 0, 0, 2, 3, true, ""},
      // VEd crossing half Vpl,Rd (1000 kN): rho sets in at 0 (6.2.8(2)) and
      // MV,y,Rd with it; a row that jumps from My / My,Rd 100.0 / 120.0 to
      // My / MV,y,Rd 100.0 / 110.0 there has no clause to pass under.
      {"a jump where rho sets in", "section 1", true,
       {"IR = My,Ed/My,Rd = ", "100.0/120.0 = ", 0.833333},
       {"IR = My,Ed/MV,y,Rd = ", "100.0/110.0 = ", 0.909091},
       {"IR = My,Ed/MV,y,Rd = ", "100.0/110.0 = ", 0.909091},
       100, 100, 0, 499.95, 0.1, 2, 2, true, ""},
      // The same row with the move rho makes just past one half: x =
      // 0.50005, rho = 1e-8, MV,y,Rd 120 (1 - 1e-8 x 0.5): no jump.
      {"rho setting in smoothly", "section 1", true,
       {"IR = My,Ed/My,Rd = ", "100.0/120.0 = ", 0.833333},
       {"IR = My,Ed/MV,y,Rd = ", "100.0/120.0 = ", 0.833333338},
       {"IR = My,Ed/MV,y,Rd = ", "100.0/120.0 = ", 0.833333},
       100, 100, 0, 499.95, 0.1, 2, 2, false, ""},
      // A shear beyond Vpl,Rd (1100 of 1000 kN) in both runs: the section
      // fails in shear either way, and with rho = 1 the moment left is
      // not one a member relies on: My / MV,y,Rd 69.8 / 1.33 = 52.3 to
      // 0.1 / 0.0 (999.99) passes, the verdict kept.
      {"a failing row under a failing shear", "section 1", true,
       {"IR = My,Ed/MV,y,Rd = ", "69.8/1.3335 = ", 52.342},
       {"IR = My,Ed/MV,y,Rd = ", "0.1/0.0 = ", 999.99},
       {"IR = My,Ed/MV,y,Rd = ", "0.1/0.0 = ", 999.99},
       69.8, 0, -0.1, 1100, 0, 2, 2, false, "EN 1993-1-1 6.2.6(1)"},
      // The same shear with the row falling from 1.2 to 0.5: the verdict
      // changes, no clause lets it.
      {"a row that a failing shear takes below 1", "section 1", true,
       {"IR = My,Ed/MV,y,Rd = ", "12.0/10.0 = ", 1.2},
       {"IR = My,Ed/MV,y,Rd = ", "12.0/24.0 = ", 0.5},
       {"IR = My,Ed/MV,y,Rd = ", "12.0/24.0 = ", 0.5},
       12, 12, -0.1, 1100, 0, 2, 2, true, ""},
      // A moment from 0 beside an axial force that alone makes the member
      // class 4: with the moment the class falls to 3 at every point and
      // (6.61) loses the shift NEd eN, kyy (0 + 280) / (0.90 x 1514.5) =
      // 0.2116 to kyy 0.1 / (1.00 x 2316.8): 0.34 to 0.13, the axial term
      // 0.1291 kept.
      {"the shift moment gone with class 4", "buckling 1", false,
       {"IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "682.7/5287.4+1.03*(0.0+280.0)/(0.90*1514.5)", 0.34},
       {"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ", "682.7/5287.4+0.97*0.1/(1.00*2316.8)", 0.13},
       {"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ", "682.7/5287.4+0.97*0.01/(1.00*2316.8)",
        0.13},
       0, 0, 0.1, 0, 0, 4, 4, false, "EN 1993-1-1 Table 6.7", 0, 0, 0, 4, 3},
      // The same with the axial term halved as well (Nb,y,Rd 5287.4 to
      // 10574.8): no class change doubles a buckling resistance.
      {"the shift moment gone and the axial term halved", "buckling 1", false,
       {"IR = NEd/Nb,y,Rd +kyy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "682.7/5287.4+1.03*(0.0+280.0)/(0.90*1514.5)", 0.34},
       {"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ", "682.7/10574.8+0.97*0.1/(1.00*2316.8)",
        0.06},
       {"IR = NEd/Nb,y,Rd +kyy*My,Ed/(xLT*My,Rd) ", "682.7/10574.8+0.97*0.01/(1.00*2316.8)",
        0.06},
       0, 0, 0.1, 0, 0, 4, 4, true, "", 0, 0, 0, 4, 3},
      // A class 4 member under N 1131.4 kN whose shift NEd eN = 1.26 kNm
      // stands against My -1.3 kNm at x = 0 and alone at x = L: the section
      // carries -0.04 to 1.26 kNm, class 4 at every point, whether My2 is 0
      // or 0.1. A row that reads the load moment's sense alone without the
      // shift, 1131.4 / 2571.1 + 0.69 x 1.3 / 73.9 = 0.45, and adds it once
      // My2 takes the shift's sign, + 0.72 (1.3 + 1.3) / 40.5 = 0.49, takes
      // a class from the sign of a negligible load moment: no class limit
      // of the moment the section carries was crossed, and Table 6.7 lets
      // no step pass.
      {"the shift moment brought in where the carried class stays 4", "buckling 2", false,
       {"IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) ", "1131.4/2571.1+0.69*1.3/(1.00*73.9)",
        0.45},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       -1.3, 0, 0.1, 0, 0, 4, 4, true, "", 1131.4, 0, 1.26, 4, 4},
      // The same rows where the point at x = L turns class 4 with the
      // nudge (class 3 before): Table 6.7's own step.
      {"the shift moment brought in where the carried class becomes 4", "buckling 2", false,
       {"IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) ", "1131.4/2571.1+0.69*1.3/(1.00*73.9)",
        0.45},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       -1.3, 0, 0.1, 0, 0, 4, 4, false, "EN 1993-1-1 Table 6.7", 1131.4, 0, 1.26, 3, 4},
      // My from -100 to +100 kNm crosses 0 at mid-span, where the point's
      // check is (6.31), My / MN,y,Rd = 1.43; nudged off 0 it is (6.41),
      // 1.43^2 = 2.045: the same fail, EN 1993-1-1 6.2.9.1(6).
      {"(6.41) where a point's moment leaves 0", "section 2", true,
       {"IR = My,Ed/MN,y,Rd = ", "143.0/100.0 = ", 1.43},
       {"IR = (My,Ed/MN,y,Rd)^alfa = ", "(143.0/100.0)^2.00 = ", 2.0449},
       {"IR = (My,Ed/MN,y,Rd)^alfa = ", "(143.0/100.0)^2.00 = ", 2.0449},
       -100, 100, 0.1, 0, 0, 2, 2, false, "EN 1993-1-1 6.2.9.1(6)"},
      // The same step where the diagram (-100 to 50 kNm) is 0 at no
      // station: no clause lets x become x^2.
      {"(6.41) with no moment leaving 0", "section 2", true,
       {"IR = My,Ed/MN,y,Rd = ", "143.0/100.0 = ", 1.43},
       {"IR = (My,Ed/MN,y,Rd)^alfa = ", "(143.0/100.0)^2.00 = ", 2.0449},
       {"IR = (My,Ed/MN,y,Rd)^alfa = ", "(143.0/100.0)^2.00 = ", 2.0449},
       -100, 50, 0.1, 0, 0, 2, 2, true, ""},
      // A single-symmetric I's web under Vz 548.6 of Vbw,Rd 640.4 (eta3 =
      // 0.8567), My 640.0 nudged past Mf,Rd 639.9 (MN,y,Rd 1238.0): (7.1)
      // sets in at 0.516963 + (1 - 0.516882) x (2 x 0.856652 - 1)^2 =
      // 0.762775 above the linear sum 256.0 / 3829.9 + 640.0 / 1161.2 =
      // 0.617996: EN 1993-1-5 7.1(1) has the step, the verdict of eta3 <= 1
      // kept.
      {"(7.1) setting in where eta1 crosses Mf,Rd / Mpl,Rd", "section 2", true,
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "256.0/3829.9+640.0/1161.2 = ", 0.617996},
       {"IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "640.0/1238.0+(1-639.9/1238.0)*(2*548.6/640.4-1)^2 = ", 0.762775},
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "256.0/3829.9+640.0/1161.2 = ", 0.617996},
       640, 640, 0.1, 548.6, 0, 3, 3, false, "EN 1993-1-5 7.1(1)"},
      // The same step with eta1 = 900.0 / 1238.0 = 0.727, far above r =
      // 0.517: no nudge of 0.1 kNm crossed Mf,Rd there.
      {"(7.1) appearing far from Mf,Rd / Mpl,Rd", "section 2", true,
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "256.0/3829.9+640.0/1161.2 = ", 0.617996},
       {"IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "900.0/1238.0+(1-639.9/1238.0)*(2*548.6/640.4-1)^2 = ", 0.972791},
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "256.0/3829.9+640.0/1161.2 = ", 0.617996},
       640, 640, 0.1, 548.6, 0, 3, 3, true, ""},
      // The single-symmetric I h 822 (flanges 292 x 39.4 and 140 x 20.5,
      // web 10.6, S275) with My -300 kNm compressing its small flange, Vz
      // 800 kN, N 2220 nudged to 2223 kN past hw tw fy = 2221.52 kN, where
      // the moment alone compresses the whole web: the point's linear sum
      // 2220.0 / 5338.6 + 353.7 / 1055.2 = 0.751036 becomes (7.1) with
      // Mf,Rd = 0 and eta1 of 4.6(1), 2223.0 / 5342.0 + 353.8 / 1055.8 +
      // (2 x 800.0 / 1182.6 - 1)^2 = 0.751238 + 0.124574 = 0.875812: EN
      // 1993-1-5 7.1(5) has the step, the shear term whole beside eta1.
      {"7.1(5) setting in where the web becomes wholly compressed", "section 2", true,
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/MV,y,Rd = ", "2220.0/5338.6+(300.0+53.7)/1055.2 = ",
        0.751036},
       {"IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "2223.0/5342.0+353.8/1055.8+(2*800.0/1182.6-1)^2 = ", 0.875812},
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/MV,y,Rd = ", "2220.0/5338.6+(300.0+53.7)/1055.2 = ",
        0.751036},
       -300, -300, 0, 800, 0, 4, 4, false, "EN 1993-1-5 7.1(5)", 0, 3},
      // The same step with My,Rd of 4.6(1) shown a tenth of itself:
      // 2223.0 / 5342.0 + 353.8 / 105.6 = 3.766516, beyond its actions over the
      // smallest resistances the checks take (2223 / 3550 + 353.8 /
      // 465.94 = 1.385).
      {"7.1(5) with a resistance no check takes", "section 2", true,
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/MV,y,Rd = ", "2220.0/5338.6+(300.0+53.7)/1055.2 = ",
        0.751036},
       {"IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "2223.0/5342.0+353.8/105.6+(2*800.0/1182.6-1)^2 = ", 3.891090},
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/MV,y,Rd = ", "2220.0/5338.6+(300.0+53.7)/1055.2 = ",
        0.751036},
       -300, -300, 0, 800, 0, 4, 4, true, "", 0, 3},
      // 7.1(4) of a row at 353.7 / 400.0 + (1 - 150.0 / 400.0) x 0.124574 =
      // 0.962109 taken down to 7.1(5)'s 0.875812: the step takes the shear
      // term whole and eta1 at least elastic, it never lowers a passing row.
      {"7.1(5) lowering the row", "section 2", true,
       {"IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "353.7/400.0+(1-150.0/400.0)*(2*800.0/1182.6-1)^2 = ", 0.962109},
       {"IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "2223.0/5342.0+353.8/1055.8+(2*800.0/1182.6-1)^2 = ", 0.875812},
       {"IR = My,Ed/MN,y,Rd+(1-Mf,Rd/MN,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "353.7/400.0+(1-150.0/400.0)*(2*800.0/1182.6-1)^2 = ", 0.962109},
       -300, -300, 0, 800, 0, 4, 4, true, "", 0, 3},
      // A class 4 single-symmetric I whose shift puts NEd eN = -120 kNm on
      // the section where no load moment acts, under N 1200 kN and Vz 800
      // of Vbw,Rd 1000 kN: the whole web compressed in that sense, 7.1(5)
      // with Mf,Rd = 0: 1200.0 / 3550.0 + 120.0 / 466.0 + (2 x 0.8 - 1)^2
      // = 0.338028 + 0.257511 + 0.36 = 0.955539. A load moment of 0.1 kNm
      // leaves the section bending the same way (-119.9 kNm): no threshold
      // of 7.1(5) is crossed, and the row that drops the shear term, 0.338028
      // + 120.1 / 466.0 = 0.595753, is a fault.
      {"7.1(5) left where the moment the section carries keeps its sense", "section 2", true,
       {"IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "1200.0/3550.0+120.0/466.0+(2*800.0/1000.0-1)^2 = ", 0.955539},
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = ", "1200.0/3550.0+(0.1+120.0)/466.0 = ", 0.595753},
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = ", "1200.0/3550.0+(0.01+120.0)/466.0 = ", 0.595560},
       0, 0, 0.1, 800, 0, 4, 4, true, "", 1200, 0, -120},
      // The same rows where the section carries no moment before the nudge
      // (no shift): either sense held at 0, the nudge takes one, and 7.1(5)
      // gives way to the linear sum by EN 1993-1-5's own step, eta1 within
      // its actions over the smallest resistances (0.595539), the shear
      // term whole.
      {"7.1(5) left where a moment comes in from none", "section 2", true,
       {"IR = NEd/NRd+My,Ed/My,Rd+(2Vz,Ed/Vbw,Rd-1)^2 = ",
        "1200.0/3550.0+120.0/466.0+(2*800.0/1000.0-1)^2 = ", 0.955539},
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = ", "1200.0/3550.0+(0.1+120.0)/466.0 = ", 0.595753},
       {"IR = NEd/NRd+(My,Ed+dMy,Ed)/My,Rd = ", "1200.0/3550.0+(0.01+120.0)/466.0 = ", 0.595560},
       0, 0, 0.1, 800, 0, 4, 4, false, "EN 1993-1-5 7.1(5)", 1200, 0, 0},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome a =
        madeUp(c.row, c.before, c.exact, c.My1, c.My2, c.Vz, c.clsBefore, c.N, c.shiftMy,
               c.pointBefore);
    const Outcome b = madeUp(c.row, c.after, c.exact, c.My1, c.My2 + c.nudgeMy2, c.Vz + c.dVz,
                             c.clsAfter, c.N + c.dN, c.shiftMy, c.pointAfter);
    const Outcome t = madeUp(c.row, c.atTenth, c.exact, c.My1, c.My2 + c.nudgeMy2 / 10,
                             c.Vz + c.dVz / 10, c.clsBefore, c.N + c.dN / 10, c.shiftMy,
                             c.pointBefore);
    const Nudge n{c.nudgeMy2 != 0 ? "My2" : c.dN != 0 ? "N" : "Vz", [](MemberSpec&, float) {},
                  [](const MemberSpec&) { return 1.0; }};
    const bool fromZero = c.My2 == 0 && c.nudgeMy2 != 0;
    const Verdict v = judgeNudge(a, b, n, fromZero, fromZero, [&]() -> const Outcome& { return t; });
    EXPECT_EQ(!v.faults.empty(), c.fault) << v.faults;
    if (!c.fault) {
      const bool named = !v.passed.empty() && v.passed[0].clause.rfind(c.clause, 0) == 0;
      if (*c.clause) EXPECT_TRUE(named) << (v.passed.empty() ? "none" : v.passed[0].clause);
      else EXPECT_TRUE(v.passed.empty()) << v.passed[0].clause;
    }
  }
}

// The judge of a moment of a hundredth on runs made up to the shape of the
// faults it is there to find. Each case: the member's row and the row with
// 0.01 kNm more at every point (and with 0.001 kNm, where asked), the end
// moments My1 / My2, NEd, NEd eN, the class.
TEST(MemberPropertiesJudge, AHundredthMovesTheLargestRatioByItsShareOrAtAClausesStep) {
  struct Case {
    const char* name;
    const char *rowBefore, *rowAfter;
    bool exact;
    MadeUpRow before, after, atTenth;
    double My1, My2, Vz, N, shiftMy, cls;
    bool fault;
    const char* clause;  // where it passes, the clause it names ("" none)
    // The class of every point as the section carries its moments, before
    // and after (0: the runs class no point).
    double pointBefore = 0, pointAfter = 0;
  };
  const Case cases[] = {
      // A channel under N 760.3 kN beside a high shear, NEd / NV,Rd =
      // 760.3 / 761.3 = 0.998686 without a moment; with 0.01 kNm its
      // reduced moment 0 shows 999.99: no share of 0.01 kNm is that.
      {"a channel's N beside a high shear read two ways", "section 1", "section 2", true,
       {"IR = NEd/NV,Rd = ", "760.3/761.3 = ", 0.998686},
       {"IR = My,Ed/MVN,y,Rd = ", "0.01/0.0 = ", kNoResistanceRatio},
       {"IR = My,Ed/MVN,y,Rd = ", "0.001/0.0 = ", kNoResistanceRatio},
       0, 0, 200, 760.3, 0, 2, true, ""},
      // NEd / NRd + My,Ed / My,Rd = 700.0 / 3550.0 + 50.0 / 466.0 =
      // 0.304479, with 50.01 kNm 0.304501: 0.01 / 466 of a move.
      {"a move by the moment's own share", "section 2", "section 2", true,
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "700.0/3550.0+50.0/466.0 = ", 0.304479},
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "700.0/3550.0+50.01/466.0 = ", 0.304501},
       {"IR = NEd/NRd+My,Ed/My,Rd = ", "700.0/3550.0+50.001/466.0 = ", 0.304481},
       50, 50, 0, 700, 0, 2, false, ""},
      // My from -100 to +100 kNm is 0 at mid-span, where the point's check
      // is (6.31), 143.0 / 100.0 = 1.43; 0.01 kNm moves it off 0 and (6.41)
      // takes over, 1.43^2 = 2.0449: EN 1993-1-1 6.2.9.1(6)'s own step.
      {"(6.41) where a point's moment leaves 0", "section 2", "section 2", true,
       {"IR = My,Ed/MN,y,Rd = ", "143.0/100.0 = ", 1.43},
       {"IR = (My,Ed/MN,y,Rd)^alfa = ", "(143.0/100.0)^2.00 = ", 2.0449},
       {"IR = (My,Ed/MN,y,Rd)^alfa = ", "(143.0/100.0)^2.00 = ", 2.0449},
       -100, 100, 0, 0, 0, 2, false, "EN 1993-1-1 6.2.9.1(6)"},
      // A class 4 member under N 1000 kN whose shift NEd eN = +50 kNm
      // stands against My -80 kNm at x = 0 and alone at x = L: there the
      // section bends the other way whether My2 is 0 or 0.01. Checked in
      // the sense of the load moment alone, (6.62) reads 1000.0 / 1200.0 +
      // 0.94 (80.0 - 50.0) / 350.0 = 0.91; in the other sense, with its own
      // Weff, 1000.0 / 1200.0 + 0.94 x 50.0 / 300.0 = 0.99 once My2 shows
      // a sign: a jump of 0.08 at 0.
      {"a sense of the shift moment checked only once a load moment has it", "buckling 2",
       "buckling 2", false,
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1000.0/1200.0+0.94*(80.0-50.0)/(1.00*350.0)", 0.91},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1000.0/1200.0+0.94*(0.0+50.0)/(1.00*300.0)", 0.99},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1000.0/1200.0+0.94*(0.0+50.0)/(1.00*300.0)", 0.99},
       -80, 0, 0, 1000, 50, 4, true, ""},
      // A class 4 member under N 1131.4 kN whose shift NEd eN = 1.26 kNm
      // stands against My -1.3 kNm at x = 0 and alone at x = L: the section
      // carries -0.04 to 1.26 kNm, class 4 at every point, and 0.01 kNm
      // leaves it so (-0.03 to 1.27). A row that reads the load moment's
      // sense alone, 1131.4 / 2571.1 + 0.69 x 1.3 / 73.9 = 0.4522, and adds
      // the shift once My2 takes its sign, + 0.72 (1.29 + 1.3) / 40.5 =
      // 0.4861: a step no class limit of the moment the section carries
      // makes (each sense read with its own carried moment moves by 0.0002).
      {"the shift brought in by the sign of a hundredth, the carried class 4 throughout",
       "buckling 2", "buckling 2", false,
       {"IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) ", "1131.4/2571.1+0.69*1.3/(1.00*73.9)",
        0.45},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       -1.3, 0, 0, 1131.4, 1.26, 4, true, "", 4, 4},
      // The same rows where the points turn class 4 with the hundredth
      // (class 3 before): Table 6.7's own step.
      {"the shift brought in where the carried class becomes 4", "buckling 2", "buckling 2",
       false,
       {"IR = NEd/Nb,TF,Rd +kzy*My,Ed/(xLT*My,Rd) ", "1131.4/2571.1+0.69*1.3/(1.00*73.9)",
        0.45},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       {"IR = NEd/Nb,TF,Rd +kzy*(My,Ed+dMy,Ed)/(xLT*My,Rd) ",
        "1131.4/2571.1+0.72*(1.3+1.3)/(1.00*40.5)", 0.49},
       -1.3, 0, 0, 1131.4, 1.26, 4, false, "EN 1993-1-1 Table 6.7", 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double d = kHundredth;
    const Outcome a = madeUp(c.rowBefore, c.before, c.exact, c.My1, c.My2, c.Vz, c.cls, c.N,
                             c.shiftMy, c.pointBefore);
    const Outcome b = madeUp(c.rowAfter, c.after, c.exact, c.My1 + d, c.My2 + d, c.Vz, c.cls, c.N,
                             c.shiftMy, c.pointAfter);
    const Outcome t = madeUp(c.rowAfter, c.atTenth, c.exact, c.My1 + d / 10, c.My2 + d / 10, c.Vz,
                             c.cls, c.N, c.shiftMy, c.pointBefore);
    const Nudge n = hundredth(true, 1);
    const bool fromZero = c.My1 == 0 && c.My2 == 0;
    const Verdict v =
        judgeHundredth(a, b, n, true, fromZero, fromZero, [&]() -> const Outcome& { return t; });
    EXPECT_EQ(!v.faults.empty(), c.fault) << v.faults;
    if (!c.fault) {
      if (*c.clause)
        EXPECT_TRUE(!v.passed.empty() && v.passed[0].clause.rfind(c.clause, 0) == 0)
            << (v.passed.empty() ? "none" : v.passed[0].clause);
      else
        EXPECT_TRUE(v.passed.empty()) << v.passed[0].clause;
    }
  }
}

// The steps the judges let pass name their clause, each bounded by the
// step the clause itself makes: a made-up run at the step passes under
// that name, a larger step fails.

// That the verdict let its first step pass under the clause named
// `clause` (its name's beginning).
void expectPassedUnder(const Verdict& v, const char* clause) {
  EXPECT_TRUE(!v.passed.empty() && v.passed[0].clause.rfind(clause, 0) == 0)
      << (v.passed.empty() ? "none" : v.passed[0].clause);
}

// A cold-formed RHS at the class 2 limit under N 700 kN and Mz 60 kNm
// (MN,z,Rd 100): My of a hundredth tilts the plastic axis, alpha of Table
// 5.2 crosses its limit and every point turns class 3 (a tenth of the
// hundredth does not): the linear sum 700.0 / 3550.0 + 0.01 / 100.0 + 60.0
// / 100.0 = 0.197183 + 0.0001 + 0.6 = 0.797283 against 0.6, within the
// classes' Mpl / Mel = 1.2 of the moment's term (0.72) beside the terms
// the sum adds. The same with Mz,Rd shown 40.0, 1.697283, lies beyond it.
// The rows' judge names the class step before it reads the row as having
// shrunk with the nudge from 0, so that the hundredth's judge finds it.
TEST(MemberPropertiesJudge, AHundredthNamesTheClassStepItCrosses) {
  struct Case {
    const char* numbers;
    double ratio;
    bool fault;
  };
  for (const Case& c : {Case{"700.0/3550.0+0.01/100.0+60.0/100.0 = ", 0.797283, false},
                        Case{"700.0/3550.0+0.01/100.0+60.0/40.0 = ", 1.697283, true}}) {
    SCOPED_TRACE(c.numbers);
    const MadeUpRow before{"IR = Mz,Ed/MN,z,Rd = ", "60.0/100.0 = ", 0.6};
    const MadeUpRow after{"IR = NEd/NRd+My,Ed/My,Rd+Mz,Ed/Mz,Rd = ", c.numbers, c.ratio};
    const double d = kHundredth;
    Outcome a = madeUp("section 2", before, true, 0, 0, 0, 2, 700, 0, 2);
    Outcome b = madeUp("section 2", after, true, d, d, 0, 2, 700, 0, 3);
    Outcome t = madeUp("section 2", before, true, d / 10, d / 10, 0, 2, 700, 0, 2);
    for (Outcome* o : {&a, &b, &t}) o->Mplz = 120, o->Melz = 100, o->Meffz = 90;
    const Verdict v = judgeHundredth(a, b, hundredth(true, 1), true, true, true,
                                     [&]() -> const Outcome& { return t; });
    EXPECT_EQ(!v.faults.empty(), c.fault) << v.faults;
    if (!c.fault) expectPassedUnder(v, "EN 1993-1-1 5.5.2");
  }
}

// A welded I under member loads whose Vz at 0.40 L, 137.9 kN of Vbw,Rd
// 275.7 (eta3 0.500181), crosses 0.5 with the nudge: (7.1) sets in there,
// eta1 = 785.9 / (1504.7 (1 - 20.0 / 83.3)) = 785.9 / 1143.42 = 0.687324
// beside a shear term (1 - 1194.4 / 1504.7) (2 x 0.500181 - 1)^2 = 3e-8,
// below the linear sum the member shows, 818.2 / 1261.0 + 24.0 / 83.3 =
// 0.648850 + 0.288115 = 0.936965: EN 1993-1-5 7.1(1)'s own step, row 1
// from 0.648850. Beyond it: the other moment's share taken past the
// point's sum (Mz 60.0: 785.9 / (1504.7 x 0.279712) = 1.867271, above the
// 0.936965 of a member that passed), and eta3 at 0.750091 (Vz 206.8),
// whose term 0.206220 x 0.500182^2 = 0.051593 no nudge of the shear by
// 0.1 kN crosses 0.5 with: 0.738917.
TEST(MemberPropertiesJudge, TheWebShearInteractionSetsInWhereEta3Crosses05) {
  const char* withShear =
      "IR = My,Ed/(Mpl,y,Rd(1-Mz,Ed/MV,z,Rd))+(1-Mf,Rd/Mpl,y,Rd)(2Vz,Ed/Vbw,Rd-1)^2 = ";
  struct Case {
    const char* name;
    MadeUpRow after;
    double Vz;
    bool fault;
  };
  const Case cases[] = {
      {"at eta3 0.5",
       {withShear, "785.9/(1504.7*(1-20.0/83.3))+(1-1194.4/1504.7)*(2*137.9/275.7-1)^2 = ",
        0.687324},
       137.85, false},
      {"eta1 above the point's sum",
       {withShear, "785.9/(1504.7*(1-60.0/83.3))+(1-1194.4/1504.7)*(2*137.9/275.7-1)^2 = ",
        1.867271},
       137.85, true},
      {"eta3 far from 0.5",
       {withShear, "785.9/(1504.7*(1-20.0/83.3))+(1-1194.4/1504.7)*(2*206.8/275.7-1)^2 = ",
        0.738917},
       206.75, true},
  };
  const MadeUpRow bending{"IR = My,Ed/My,Rd = ", "818.2/1261.0 = ", 0.648850};
  const ShownRatio sum{"section 2", 0.936965, true, "IR = My,Ed/My,Rd + Mz,Ed/Mz,Rd = ",
                       "818.2/1261.0+24.0/83.3 = "};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome a = madeUp("section 1", bending, true, 818.2, 818.2, c.Vz, 4);
    Outcome b = madeUp("section 1", c.after, true, 818.2, 818.2, c.Vz + 0.1, 4);
    for (Outcome* o : {&a, &b}) o->ratios.push_back(sum), o->largest = sum.ratio;
    const Nudge n{"qz", [](MemberSpec&, float) {}, [](const MemberSpec&) { return 1.0; }};
    const Verdict v = judgeNudge(a, b, n, false, false, [&]() -> const Outcome& { return a; });
    EXPECT_EQ(!v.faults.empty(), c.fault) << v.faults;
    if (!c.fault) expectPassedUnder(v, "EN 1993-1-5 7.1(1): eta3 crosses 0.5");
  }
}

// A general profile typed class 3 for Mz under N 1291.8 kN beyond Nb,z,Rd
// 1041.0 (n_z = 1.240922), lambda_z 1.5 and CmLT 0.4, with My 450.9: Mz
// of 0.1 kNm makes it class 3 (Mpl,y 573.9 to Mel,y 493.4) and kzy of
// Annex B Table B.2 takes the form of class 3: w = 1.240922 / 0.15 =
// 8.272813, 1 - 0.1 w = 0.17 against 1 - 0.05 w = 0.59, (1 - 0.05 w) / (1 -
// 0.1 w) = 3.394791 of a factor, beyond the 1.6 / 0.6 of Table B.1. (6.62)
// 1291.8 / 1041.0 + 0.17 x 450.9 / (0.98 x 573.9) = 1.38 becomes 1.240922
// + 0.59 x 450.9 / (1.00 x 493.4) + 1.05 x 0.1 / 79.8 = 1.78, within
// 1.240922 + 0.136292 x 1.163154 x 3.394791 + 0.0013 = 1.7804; kzy 0.9
// (2.06) lies beyond.
TEST(MemberPropertiesJudge, AClassStepTakesTheKzyOfTableB2WhereNEdPassesNbzRd) {
  struct Case {
    const char* numbers;
    double ratio;
    bool fault;
  };
  for (const Case& c : {Case{"1291.8/1041.0+0.59*450.9/(1.00*493.4)+1.05*0.1/79.8", 1.78, false},
                        Case{"1291.8/1041.0+0.90*450.9/(1.00*493.4)+1.05*0.1/79.8", 2.06, true}}) {
    SCOPED_TRACE(c.numbers);
    const MadeUpRow before{"IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) ",
                           "1291.8/1041.0+0.17*450.9/(0.98*573.9)", 1.38};
    const MadeUpRow after{"IR = NEd/Nb,z,Rd +kzy*My,Ed/(xLT*My,Rd) +kzz*Mz,Ed/Mz,Rd ", c.numbers,
                          c.ratio};
    Outcome a = madeUp("buckling 2", before, false, 450.9, 450.9, 0, 1, 1291.8);
    Outcome b = madeUp("buckling 2", after, false, 450.9, 450.9, 0, 3, 1291.8);
    b.Mz.fill(0.1);
    for (Outcome* o : {&a, &b}) {
      o->NbzRd = 1041.0, o->CmLt = 0.4, o->lamda[1] = 1.5;
      o->Mply = 573.9, o->Mely = 493.4;
    }
    const Nudge n{"Mz1", [](MemberSpec&, float) {}, [](const MemberSpec&) { return 0.0; }};
    const Verdict v = judgeNudge(a, b, n, true, true, [&]() -> const Outcome& { return b; });
    EXPECT_EQ(!v.faults.empty(), c.fault) << v.faults;
    if (!c.fault) expectPassedUnder(v, "EN 1993-1-1 5.5.2");
  }
}

// A channel's section row beside a high shear (Vz 600 of Vpl,Rd 1000, rho
// 0.04) under N 588.8 kN, nudged by 0.1 kN of Vz: the linear sum 588.8 /
// 680.5 + 0.4 / 14.4 = 0.893376 at 0.40 L gives way to the plastic
// distribution's ratio at 0.30 L, which rho moves steeply in its band
// near N0 (0.0054 for each tenth of the nudge, beyond the 0.0027 the
// row's terms bound the whole nudge by), until it meets that point's
// linear sum, 0.897838: a kink, the row 0.893562 at a tenth of the nudge
// and 0.897954 at the whole. The same move made whole at 0.55 of the
// nudge is a jump, which the tenths of a thousandth still show whole.
TEST(MemberPropertiesJudge, AKinkOfThePlasticBandBesideAHighShearIsNoJump) {
  const auto kink = [](float t) {
    const double knots[4][2] = {{0, 0.893376}, {0.1, 0.893562}, {0.85, 0.897838}, {1, 0.897954}};
    for (int k = 1; k < 4; ++k)
      if (t <= knots[k][0])
        return knots[k - 1][1] + (knots[k][1] - knots[k - 1][1]) * (t - knots[k - 1][0]) /
                                     (knots[k][0] - knots[k - 1][0]);
    return knots[3][1];
  };
  const auto jump = [](float t) { return t >= 0.55f ? 0.897954 : 0.893376; };
  struct Case {
    const char* name;
    std::function<double(float)> row;
    bool fault;
  };
  for (const Case& c : {Case{"a kink", kink, false}, Case{"a jump", jump, true}}) {
    SCOPED_TRACE(c.name);
    const auto run = [&](float t) {
      const MadeUpRow r{"IR = NEd/NRd+Mz,Ed/MV,z,Rd = ",
                        t < 0.5f ? "588.8/680.5+0.4/14.4 = " : "588.8/680.2+0.5/14.4 = ",
                        c.row(t)};
      Outcome o = madeUp("section 2", r, true, 0, 0, 600 + 0.1 * t, 2, 588.8);
      o.type = section::UPE;
      o.linearSumBound = true;
      return o;
    };
    const Outcome a = run(0), b = run(1), t = run(0.1f);
    const Nudge n{"Vz1", [](MemberSpec&, float) {}, [](const MemberSpec&) { return 1.0; }};
    const Verdict v =
        judgeNudge(a, b, n, false, false, [&]() -> const Outcome& { return t; }, run);
    EXPECT_EQ(!v.faults.empty(), c.fault) << v.faults;
    if (!c.fault) expectPassedUnder(v, kBandNearN0);
  }
}

// --- a channel beside a high shear --------------------------------------------------

// EN 1993-1-1 6.2.1(6), 6.2.8(3), 6.2.10(3): under NEd and Mz,Ed beside a
// high shear Vz a channel's section passes where a plastic distribution
// of its strengths, the shear area Av at (1 - rho) fy, carries NEd on the
// member axis (the gross centroid, where the analysis gives N and M) with
// Mz,Ed, or where the linear sum (6.2) of 6.2.1(7) with NV,Rd and MV,z,Rd
// is at most 1; a shear area at (1 - rho) fy lowers its strength, it does
// not move where N acts. This test's own distribution: the channel in
// strips across its width, the web and its two root fillets, the flanges
// of the parallel thickness that keeps A (a tapered flange as the checks
// take it); the shear area the strips of the web over the depth less the
// flanges' outer halves, the flanges' inner halves over tw + r and the
// fillets, each at the share that makes their sum Av of 6.2.6(3)(b), A -
// 2 b tf + (tw + r) tf with the section's own flange thickness tf (the
// parallel flanges' sum is that Av only where tf is the parallel
// thickness: a UNP 260's tapered flange, tf 14, is 13.40 mm parallel, and
// its sum 3.5 % more than Av, 2 737.7 mm2 for 2 644.3); fy / gamma M0 of
// compression on one side of an axis parallel to the web and of tension
// on the other. About z the channel is symmetric about y: the strips
// carry Mz alone, and the distributions of every axis position bound the
// domain of (NEd, Mz,Ed) exactly.
class ChannelStrips {
 public:
  explicit ChannelStrips(const Outcome& o) {
    const double kPi = 3.14159265358979;
    const double h = o.h, b = o.b, tw = o.tw, r = o.r;
    const double fillets = 2 * (1 - kPi / 4) * r * r;
    double tf = (o.A - h * tw - fillets) / (2 * (b - tw));
    if (!(tf > 0)) tf = o.tf;
    const double x = o.VplZ[0] > 0 ? o.VEdz / o.VplZ[0] : 0;
    rho_ = x > 0.5 ? std::min(1.0, (2 * x - 1) * (2 * x - 1)) : 0.0;
    const double fyd = o.fy / o.gammaM0 / 1000;  // kN per mm2
    constexpr int kStrips = 2000;
    const double dx = b / kStrips;
    std::vector<double> whole(kStrips), shear(kStrips);
    double area = 0, moment = 0, shearArea = 0;
    for (int i = 0; i < kStrips; ++i) {
      const double xi = (i + 0.5) * dx;
      if (xi < tw) {
        whole[i] = h, shear[i] = h - tf;
      } else {
        const double u = xi - tw;
        const double fillet = u < r ? 2 * (r - std::sqrt(r * r - (r - u) * (r - u))) : 0.0;
        whole[i] = 2 * tf + fillet;
        shear[i] = (u < r ? tf : 0.0) + fillet;
      }
      x_.push_back(xi);
      area += whole[i] * dx, moment += whole[i] * dx * xi;
      shearArea += shear[i] * dx;
    }
    // EN 1993-1-1 6.2.6(3)(b), rolled channels: Av = A - 2 b tf + (tw + r) tf.
    const double Av = o.A - 2 * b * o.tf + (tw + r) * o.tf;
    const double share = shearArea > 0 ? Av / shearArea : 1.0;
    for (int i = 0; i < kStrips; ++i)
      strength_.push_back((whole[i] - rho_ * share * shear[i]) * dx * fyd);
    centroid_ = moment / area;
    // The axis after strip k, the back compressed, the tips in tension.
    double C = 0, D = 0, T = 0, Dt = 0;
    for (std::size_t i = 0; i < x_.size(); ++i) T += strength_[i], Dt += strength_[i] * (centroid_ - x_[i]);
    N_.push_back(-T), M_.push_back(-Dt / 1000);
    for (std::size_t i = 0; i < x_.size(); ++i) {
      C += strength_[i], D += strength_[i] * (centroid_ - x_[i]);
      N_.push_back(2 * C - T), M_.push_back((2 * D - Dt) / 1000);
    }
    NV_ = T;
  }
  double rho() const { return rho_; }
  double NV() const { return NV_; }  // kN
  // MV,z,Rd: the moment without axial force (either sense alike) (kNm).
  double MV() const { return upper(0); }
  // Whether (N, Mz) lies beyond every distribution (N kN compression
  // positive, Mz kNm positive compressing the back).
  bool beyond(double N, double Mz) const {
    if (std::fabs(N) > NV_) return true;
    return Mz > upper(N) || Mz < -upper(-N);
  }

 private:
  // The largest Mz compressing the back that a distribution carries with
  // N: the back compressed up to the axis.
  double upper(double N) const {
    const auto at = std::lower_bound(N_.begin(), N_.end(), N);
    if (at == N_.begin()) return M_.front();
    if (at == N_.end()) return M_.back();
    const std::size_t k = static_cast<std::size_t>(at - N_.begin());
    const double t = (N - N_[k - 1]) / std::max(1e-12, N_[k] - N_[k - 1]);
    return M_[k - 1] + t * (M_[k] - M_[k - 1]);
  }
  std::vector<double> x_, strength_, N_, M_;
  double centroid_ = 0, rho_ = 0, NV_ = 0;
};

// UPE, UNP and the British channels (PFC and CH share one type).
bool channel(int16_t type) {
  return type == section::UPE || type == section::UNP || type == section::PFC;
}

// The largest ratio of the section rows a run shows.
double largestSectionRatio(const Outcome& o) {
  double largest = 0;
  for (const ShownRatio& r : o.ratios)
    if (sectionRow(r.row)) largest = std::max(largest, r.ratio);
  return largest;
}

// The first station k (x = k L / 50) of a member under NEd and Mz,Ed alone
// where both, divided by `margin`, lie beyond every distribution of the
// strips and the linear sum (6.2) of the strips' NV,Rd and MV,z,Rd
// exceeds `margin`, with that sum: EN fails the section there. k -1 where
// no station does.
struct BeyondBoth {
  int k = -1;
  double linear = 0;
};
template <class Strips>
BeyondBoth firstStationBeyondBoth(const Outcome& o, const Strips& strips, double margin) {
  const double MV = strips.MV();
  for (int k = 0; k <= 50; ++k) {
    const double N = o.NEd, Mz = o.Mz[k];
    const double linear = std::fabs(N) / strips.NV() + std::fabs(Mz) / MV;
    if (linear > margin && strips.beyond(N / margin, Mz / margin)) return {k, linear};
  }
  return {};
}

// Every channel member beside a high shear Vz with an axial force and no
// My: where, at a point of the member, NEd and Mz,Ed scaled down by 3 %
// (the strips against the checks' own distribution of the same plates:
// the fillets' arcs, the round-off of the resistances) still lie beyond
// the distributions of the strips, and the linear sum (6.2) of the strips'
// NV,Rd and MV,z,Rd exceeds 1.03, EN fails the section: a section row
// that passes it is a fault.
TEST(MemberProperties, AChannelBesideAHighShearPassesOnlyWhatItsSectionCarriesOnTheMemberAxis) {
  constexpr double kMargin = 1.03;
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    Findings findings("a channel beside a high shear", seed);
    std::map<std::string, int> checked, beyondBoth;
    for (const auto& pool : members.byFamily())
      for (const Member& member : pool) {
        const Outcome& o = member.alone;
        if (o.failed || !channel(o.type) || o.NEd == 0 || !(o.h > 0 && o.tw > 0 && o.b > o.tw))
          continue;
        if (std::any_of(o.My.begin(), o.My.end(), [](double M) { return M != 0; })) continue;
        const ChannelStrips strips(o);
        if (!(strips.rho() > 0)) continue;
        ++checked[member.spec.family.name];
        const BeyondBoth b = firstStationBeyondBoth(o, strips, kMargin);
        if (b.k < 0) continue;
        ++beyondBoth[member.spec.family.name];
        const double largest = largestSectionRatio(o);
        if (largest <= o.IRLimit) {
          char buf[240];
          std::snprintf(buf, sizeof buf,
                        "at x = %.3g L, NEd %.1f kN, Mz,Ed %.2f kNm, rho %.4f: beyond the plastic "
                        "distribution on the member axis by 3 %% and the linear sum %.4f (NV,Rd "
                        "%.1f, MV,z,Rd %.2f), yet the largest section ratio is %.6f",
                        b.k / 50.0, o.NEd, o.Mz[b.k], strips.rho(), b.linear, strips.NV(),
                        strips.MV(), largest);
          findings.add(member.spec, std::string(buf) + "\n" + o.rows);
        }
      }
    findings.expectNone("members per family: " + countsPerFamily(checked) +
                        "\n  of them beyond both, a section row failing: " +
                        countsPerFamily(beyondBoth));
  }
}

// The strips against the hand values of a UPE 240 in S235 beside Vz 200
// kN (rho 0.3261, NV,Rd 761.3 kN, MV,z,Rd 19.3 kNm; on the member axis no
// more than 706 kN with no moment, and at N 740 only Mz with the tips
// compressed, 2.0 to 3.7 kNm, worked by two strip integrations of the
// section by hand).
TEST(MemberPropertiesJudge, TheChannelStripsCarryWhatTheHandGives) {
  Members& members = Members::of(kDefaultSeed);
  MemberSpec s{{section::UPE, 0, "UPE"}, 8, {}, 0, 2, 0, 0, 2};
  s.N = 600, s.Vz = {200, 200}, s.Mz = {8.1f, 8.1f};
  s.bucklingCaseY = s.bucklingCaseZ = 5;
  const Outcome o = members.alone(s);
  ASSERT_FALSE(o.failed);
  const ChannelStrips strips(o);
  EXPECT_NEAR(strips.rho(), 0.3261, 2e-4);
  EXPECT_NEAR(strips.NV(), 761.3, 0.01 * 761.3);
  EXPECT_NEAR(strips.MV(), 19.3, 0.01 * 19.3);
  // N0: the largest N with no moment lies between 700 and 712 kN.
  EXPECT_FALSE(strips.beyond(700, 0));
  EXPECT_TRUE(strips.beyond(712, 0));
  // At N 740 the tips' band: 1.5 and 4.0 kNm beyond, 2.2 to 3.5 within.
  EXPECT_TRUE(strips.beyond(740, -1.5));
  EXPECT_FALSE(strips.beyond(740, -2.2));
  EXPECT_FALSE(strips.beyond(740, -3.5));
  EXPECT_TRUE(strips.beyond(740, -4.0));
  EXPECT_TRUE(strips.beyond(740, 0.5));
}

// A UNP 260 in S275N beside Vz 407.1 kN, whose tapered flanges make the
// parallel plates' shear area 2737.7 mm2 where EN's Av is 2644.25 (A =
// 4828.25 mm2 of the dimensions, b 90, tw 10, tf 14, r1 14: A - 2 b tf +
// (tw + r1) tf): rho = (2 x 407.1 / 419.831 - 1)^2 = 0.882381 and NV,Rd =
// (4828.25 - 0.882381 x 2644.25) 275 = 686.129 kN, the program's own
// (tests/core/sections/rolled/channel_axial_beside_shear_test.cpp); the
// plates' own area would give 663.4.
TEST(MemberPropertiesJudge, TheChannelStripsTakeTheShearAreaOfEN) {
  Members& members = Members::of(kDefaultSeed);
  MemberSpec s{{section::UNP, 0, "UNP"}, 9, {}, 3, 1.24f, 0, 0, 2};
  s.N = 677.7f, s.Vz = {-407.1f, -407.1f};
  s.bucklingCaseY = s.bucklingCaseZ = 5;
  const Outcome o = members.alone(s);
  ASSERT_FALSE(o.failed);
  const ChannelStrips strips(o);
  EXPECT_NEAR(strips.rho(), 0.882381, 2e-5);
  // The 2000 strips hold 2.1 mm2 less than A (the web's edge between two
  // strips, the fillets' arcs): 685.56 kN.
  EXPECT_NEAR(strips.NV(), 686.129, 0.001 * 686.129);
}

// --- a single-symmetric I under N and Mz -------------------------------------------

// EN 1993-1-1 6.2.1(6), 6.2.9.1(2), 6.2.10(3): under NEd on the member axis
// (the gross centroid) and Mz,Ed with no moment about y, a single-
// symmetric I's section passes where a plastic distribution of its plates
// carries NEd, Mz,Ed and My = 0, or where the linear sum (6.2) of
// 6.2.1(7) with NV,Rd and MV,z,Rd is at most 1; the flanges, the shear
// area of Vy, at (1 - rho) fy where Vy is high. This test's own
// distribution: the three plates in strips parallel to z (each strip's
// compressed length exact along it), fy / gamma M0 of compression on one
// side of a straight axis and of tension on the other; for a direction of
// the axis its position carrying NEd is found by halving, and the
// direction is halved until the distribution's moment about y (about the
// gross centroid) is 0. Where the flanges differ that axis is not
// parallel to z. Beyond the largest force the gross centroid carries with
// no moment (the strength centroid off it beside a high shear) no
// direction leaves My = 0: every Mz lies beyond.
class ISingleSymStrips {
 public:
  ISingleSymStrips(const Outcome& o, double rhoFlanges)
      : rho_(rhoFlanges), fyd_(o.fy / o.gammaM0 / 1000) {
    const double h = o.h, tw = o.tw;
    struct PlateBox {
      double b, z0, z1, strength;
    };
    const PlateBox plates[] = {{o.b1, h - o.tf1, h, 1 - rho_},
                               {o.b2, 0, o.tf2, 1 - rho_},
                               {tw, o.tf2, h - o.tf1, 1}};
    double A = 0, S = 0;
    for (const PlateBox& p : plates) A += p.b * (p.z1 - p.z0), S += p.b * (p.z1 - p.z0) * (p.z0 + p.z1) / 2;
    const double zg = S / A;
    for (const PlateBox& p : plates) {
      const int n = std::max(8, static_cast<int>(std::ceil(p.b)));
      const double dy = p.b / n;
      for (int i = 0; i < n; ++i)
        strips_.push_back({-p.b / 2 + (i + 0.5) * dy, p.z0 - zg, p.z1 - zg, dy * p.strength});
    }
    for (const Strip& x : strips_) NV_ += x.width * (x.z1 - x.z0);
    NV_ *= fyd_;
  }
  double rho() const { return rho_; }
  double NV() const { return NV_; }           // kN
  double MV() const { return MNz(0); }        // kNm
  // The largest Mz (kNm) that a distribution carries with N (kN) and My =
  // 0; below 0 where none does.
  double MNz(double N) const {
    if (!(std::fabs(N) < NV_)) return -1;
    const double target = N / fyd_;
    // The direction of the axis's normal at theta from z towards y: a
    // quarter turn either side of y, where Mz is largest.
    double lo = 0.5 * kPi - 1.45, hi = 0.5 * kPi + 1.45;
    const double Mlo = at(lo, target).My, Mhi = at(hi, target).My;
    if ((Mlo > 0) == (Mhi > 0)) return -1;
    for (int i = 0; i < 40; ++i) {
      const double mid = (lo + hi) / 2;
      if ((at(mid, target).My > 0) == (Mlo > 0)) lo = mid;
      else hi = mid;
    }
    return at((lo + hi) / 2, target).Mz * fyd_ / 1000;
  }
  // Whether (N kN, Mz kNm) with My = 0 lies beyond every distribution.
  bool beyond(double N, double Mz) const {
    const double R = MNz(N);
    return !(R >= 0) || std::fabs(Mz) > R;
  }

 private:
  static constexpr double kPi = 3.14159265358979;
  struct Strip {
    double y, z0, z1, width;  // width times strength, mm
  };
  struct Sums {
    double N = 0, My = 0, Mz = 0;  // mm2, mm3
  };
  Sums sums(double theta, double p) const {
    const double ny = std::sin(theta), nz = std::cos(theta);
    Sums r;
    for (const Strip& x : strips_) {
      // Compressed where ny y + nz z >= p.
      double c0, c1, t0, t1;
      if (std::fabs(nz) < 1e-14) {
        const bool compressed = ny * x.y >= p;
        c0 = compressed ? x.z0 : x.z1, c1 = x.z1, t0 = x.z0, t1 = c0;
      } else if (nz > 0) {
        c0 = std::clamp((p - ny * x.y) / nz, x.z0, x.z1), c1 = x.z1, t0 = x.z0, t1 = c0;
      } else {
        c0 = x.z0, c1 = std::clamp((p - ny * x.y) / nz, x.z0, x.z1), t0 = c1, t1 = x.z1;
      }
      const double l = (c1 - c0) - (t1 - t0);
      r.N += x.width * l;
      r.My += x.width * ((c1 * c1 - c0 * c0) - (t1 * t1 - t0 * t0)) / 2;
      r.Mz += x.width * x.y * l;
    }
    return r;
  }
  // The distribution of the direction theta that carries N (mm2).
  Sums at(double theta, double N) const {
    double lo = -1e4, hi = 1e4;
    for (int i = 0; i < 60; ++i) {
      const double p = (lo + hi) / 2;
      if (sums(theta, p).N > N) lo = p;
      else hi = p;
    }
    return sums(theta, (lo + hi) / 2);
  }
  std::vector<Strip> strips_;
  double rho_ = 0, fyd_ = 0, NV_ = 0;
};

// rho of the flanges, the shear area of Vy (Av = b1 tf1 + b2 tf2, EN
// 1993-1-1 6.2.6(3)), Vpl,y,Rd = Av fy / (sqrt 3 gamma M0); the largest
// design Vy of the member.
double flangeRho(const Outcome& o) {
  const double Vpl = (o.b1 * o.tf1 + o.b2 * o.tf2) * o.fy / o.gammaM0 / std::sqrt(3.0) / 1000;
  const double x = Vpl > 0 ? o.VEdy / Vpl : 0;
  return x > 0.5 ? std::min(1.0, (2 * x - 1) * (2 * x - 1)) : 0.0;
}

// Every single-symmetric I with an axial force, Mz and no My or high Vz
// anywhere: where, at a point of the member, NEd and Mz,Ed scaled down by
// 0.2 % still lie beyond the strips' distributions with My = 0, and the
// linear sum (6.2) of the strips' NV,Rd and MV,z,Rd exceeds 1.002, EN
// fails the section: a section row that passes it is a fault. (The
// strips and the checks' plates are the same rectangles: they differ by
// the strips' width, 1 mm, and the rows' single precision, far less.)
TEST(MemberProperties, ASingleSymmetricIPassesOnlyWhatItsPlatesCarryWithNoMomentAboutY) {
  constexpr double kMargin = 1.002;
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    Findings findings("a single-symmetric I under N and Mz", seed);
    std::map<std::string, int> checked, beyondBoth;
    for (const auto& pool : members.byFamily())
      for (const Member& member : pool) {
        const Outcome& o = member.alone;
        if (o.failed || o.type != section::ISingleSym || o.NEd == 0) continue;
        if (std::any_of(o.My.begin(), o.My.end(), [](double M) { return M != 0; })) continue;
        if (std::all_of(o.Mz.begin(), o.Mz.end(), [](double M) { return M == 0; })) continue;
        // A high Vz takes the web's strength too (and where the web buckles
        // in shear, EN 1993-1-5 its rho): left to the other properties.
        if (o.VEdz > 0.5 * o.VplZ[0]) continue;
        const ISingleSymStrips strips(o, flangeRho(o));
        const std::string kind = strips.rho() > 0 ? " beside a high Vy" : "";
        ++checked[member.spec.family.name + kind];
        const BeyondBoth b = firstStationBeyondBoth(o, strips, kMargin);
        if (b.k < 0) continue;
        ++beyondBoth[member.spec.family.name + kind];
        const double largest = largestSectionRatio(o);
        if (largest <= o.IRLimit) {
          char buf[240];
          std::snprintf(buf, sizeof buf,
                        "at x = %.3g L, NEd %.1f kN, Mz,Ed %.2f kNm, rho %.4f: beyond the plastic "
                        "distribution with My = 0 by 0.2 %% (MN,z,Rd %.2f) and the linear sum %.4f "
                        "(NV,Rd %.1f, MV,z,Rd %.2f), yet the largest section ratio is %.6f",
                        b.k / 50.0, o.NEd, o.Mz[b.k], strips.rho(), strips.MNz(o.NEd), b.linear,
                        strips.NV(), strips.MV(), largest);
          findings.add(member.spec, std::string(buf) + "\n" + o.rows);
        }
      }
    findings.expectNone("members per family: " + countsPerFamily(checked) +
                        "\n  of them beyond both, a section row failing: " +
                        countsPerFamily(beyondBoth));
  }
}

// The strips against the hand values of section A (h 400, top flange 300
// x 20, bottom 150 x 12, web 12, S355): Npl,Rd 4336.68 kN, Mpl,z,Rd
// 188.416 kNm, MN,z,Rd with My = 0 172.657 at +-2000 and 128.308 at
// +-2991.79 kN (worked by an independent strip integration by hand, the
// axis turned by bisection); beside Vy 1200 kN (rho 0.251237) NV,Rd
// 3641.00 kN, MN,z,Rd 122.629 at 2000, and the gross centroid carries no
// more than N0 = 3540.10 kN with no moment.
TEST(MemberPropertiesJudge, TheSingleSymmetricIStripsCarryWhatTheHandGives) {
  Members& members = Members::of(kDefaultSeed);
  MemberSpec s{{section::ISingleSym, 0, "welded I single sym"}, 0, {400, 300, 150, 12, 20, 12},
               5, 0.5f, 0, 0, 2};
  s.N = 2000, s.Mz = {100, 100};
  const Outcome o = members.alone(s);
  ASSERT_FALSE(o.failed) << o.rows;
  const ISingleSymStrips strips(o, 0);
  EXPECT_NEAR(strips.NV(), 4336.68, 0.01);
  EXPECT_NEAR(strips.MV(), 188.416, 0.01);
  EXPECT_NEAR(strips.MNz(2000), 172.657, 0.01);
  EXPECT_NEAR(strips.MNz(-2000), 172.657, 0.01);
  EXPECT_NEAR(strips.MNz(2991.79), 128.308, 0.01);
  EXPECT_TRUE(strips.beyond(2991.79, 129));
  EXPECT_FALSE(strips.beyond(-2991.79, 127.5));
  s.Vy = {1200, 1200};
  const Outcome v = members.alone(s);
  ASSERT_FALSE(v.failed) << v.rows;
  const ISingleSymStrips shear(v, flangeRho(v));
  EXPECT_NEAR(shear.rho(), 0.251237, 1e-5);
  EXPECT_NEAR(shear.NV(), 3641.00, 0.01);
  EXPECT_NEAR(shear.MNz(2000), 122.629, 0.01);
  EXPECT_FALSE(shear.beyond(3530, 0));
  EXPECT_TRUE(shear.beyond(3550, 0));
  EXPECT_TRUE(shear.beyond(3550, 5));
}

// --- sanity ----------------------------------------------------------------------------

TEST(MemberProperties, EveryShownRatioIsFiniteNotNegativeAndColouredByTheLimit) {
  for (unsigned seed : memberSets()) {
    Members& members = Members::of(seed);
    Findings findings("sanity", seed);
    std::map<std::string, int> checked;
    for (const auto& pool : members.byFamily())
      for (const Member& member : pool) {
        ++checked[member.spec.family.name];
        if (!member.alone.sanity.empty())
          findings.add(member.spec, member.alone.sanity + "\n" + member.alone.rows);
      }
    for (const std::string& line : members.failedLines)
      findings.add(MemberSpec{}, "a member line that does not calculate: " + line);
    std::string rejected;
    for (const auto& [family, n] : members.rejected)
      rejected += family + " " + std::to_string(n) + ", ";
    findings.expectNone("members per family: " + countsPerFamily(checked) +
                        "\n  drawn members that did not calculate and were drawn again: " +
                        rejected + "\n  members the channels' and single-symmetric I's cases drew: " +
                        countsPerFamily(members.channelCases));
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
