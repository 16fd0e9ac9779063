// Seeded random members over every section family, for the tests of what
// a result may depend on: the member run alone or after another, turned
// end for end, with a moment reversed, with a load nudged. A member is a
// plain value that writes every input it stands for into a model and
// describes itself on one line, so that a failing case can be rebuilt.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "model/model.h"

namespace membrix::test {

// One of the 34 section families: the section type and, for the British
// I sections (1 UB, 2 UC, 3 UBP) and channels (1 PFC, 2 CH), the kind.
struct SectionFamily {
  int16_t type;
  int16_t kind;
  const char* name;
};

std::span<const SectionFamily> sectionFamilies();

// Whether the section is symmetric about its y axis (My reversed gives the
// same result) or about its z axis (Mz reversed).
bool symmetricAboutY(const SectionFamily& f);
bool symmetricAboutZ(const SectionFamily& f);

struct MemberSpec {
  SectionFamily family{};
  int16_t row = 0;                 // table row: the family's, or L3 / HP of 52, 54
  std::array<double, 8> dims{};    // typed dimensions, in the order describe() names
  int16_t grade = 0;
  float L = 5;
  int16_t useVipping = 0;
  int16_t lateralRestraints = 0;
  int16_t interactionMethod = 2;   // 1 Annex A, 2 Annex B
  int16_t loadMode = kLoadModeEndForces;
  int16_t supportCase = 0;         // member loads only
  // End forces (kN, kNm; N compression positive; [0] at x = 0, [1] at L),
  // or for member loads N and the uniform loads qz, qy (permanent, kN/m).
  float N = 0;
  std::array<float, 2> My{}, Mz{}, Vy{}, Vz{};
  float qz = 0, qy = 0;
  // The buckling cases about y and z (1 to 5 as the buckling windows show
  // them: k 2.0, 1.0, 0.7, 0.5, and 5 no flexural buckling) and gamma M0:
  // a new project's unless a member sets them. describe() names them only
  // where they are not these.
  int16_t bucklingCaseY = 2, bucklingCaseZ = 2;
  double gammaM0 = 1.0;

  // Writes the member's every input into m (the rest of m is left as it is).
  void applyTo(Model& m) const;
  // The member on one line, as a C++ initialiser can rebuild it.
  std::string describe() const;
  // The same member turned end for end (x -> L - x).
  MemberSpec endsSwapped() const;
  // The same member with My (Mz) reversed.
  MemberSpec myReversed() const;
  MemberSpec mzReversed() const;
};

// A random member of the family: a table row or typed dimensions, a grade,
// a length, lateral-torsional buckling on or off, Annex A or B, end forces
// (most) or uniform loads, in proportion to the section's resistances so
// that the ratios spread about 1. The end moments include equal ones of
// opposite signs, ones 0.1 kNm off that (the larger end on either side)
// and residues of 0.1 kNm at one end. `started` is a started model (tables,
// materials); `sectionOf` gives the section's rough resistances.
//
// Beside these draws, a share of the members takes the cases that lie
// where clauses meet (drawn from a stream of their own, so that the other
// members of every family stay those the draws gave before): end forces
// with an axial force and a high shear and no moment at any point; for
// the single-symmetric I an axial force near each force at which the
// plastic axis leaves the web, (Aw + Af,c - Af,t) fy in either moment
// sense, near d tw fy and hw tw fy, beside a moment; rolled angles of a
// slender leg in a high grade (class 4 in compression), and a class 4
// angle under compression with moments about both axes.
//
// And, from a stream of their own again, for members none of those took:
// - a class 4 section whose effective area shifts (EN 1993-1-1 Table 6.7:
//   the single-symmetric I about y, the channels about z, the angles about
//   both), under compression with a load moment against the shift moment
//   NEd eN: at one end of 0.3 to 3 times NEd eN, at the other 0, 0.1 kNm
//   of either sign, a part of it or the same, so that the moment the
//   section carries, My + NEd eN, takes both signs along the member or
//   the other sign than the load moment's everywhere; a share beside a
//   high shear (EN 1993-1-5 7.1). The British channels (PFC, CH) take a
//   row and grade class 4 in compression for a share of their members
//   (UPE and UNP have none). The T section takes no moment, and the HSQ
//   sections, the box with unequal flanges and the plated sections no
//   axial force (README): none of them can carry NEd eN beside a load
//   moment, and none is drawn so;
// - the channels under an axial force of 0.85 to 1 of NV,Rd = (A - rho
//   Av) fy beside a high shear Vz, with no moment (EN 1993-1-1 6.2.10(3)).
//
// And, from a stream of their own once more, for channels (UPE, UNP, PFC,
// CH) none of those took (randomLoads returns whether one did), drawn by
// channelCases on a member that calculated as drawn, which the caller runs
// and keeps beside that member, only where it calculates too: the members
// of the main stream, and so of every family after them, stay those the
// draws gave before:
// - beside a high shear Vz (0.55 to 0.98 Vpl,z,Rd), an axial force of 0.5
//   to 0.99 NV,Rd and a moment Mz of either sense up to the limit of the
//   linear sum (6.2), NEd / NV,Rd + Mz,Ed / MV,z,Rd = 1 (EN 1993-1-1
//   6.2.1(7), 6.2.8, 6.2.10(3)), a share up to 1.4 times it: where a
//   plastic distribution of the reduced section must carry NEd on the
//   member axis, beyond the largest force that axis carries with no
//   moment; half of them without flexural buckling (buckling case 5), so
//   that the section rows lead;
// - a class 4 channel (PFC, CH) under compression with a moment Mz at one
//   end against the shift moment NEd eN,z, 0.25 to 2 times it, and 0 at
//   the other (EN 1993-1-1 Table 6.7): the moment the section carries, Mz
//   + NEd eN,z, runs from near 0 or the other sense to NEd eN,z, a sense
//   the load moment has nowhere.
struct RoughResistances {
  double N = 0, My = 0, Mz = 0, V = 0;
  // The axial forces (kN) near which a clause sets in under N and a
  // moment: for the single-symmetric I the plastic axis leaving the web
  // in each moment sense and the web's d tw fy and hw tw fy; else none.
  std::vector<double> axialThresholds;
  double classN = 0;  // the section's class in compression
  // The shift moment NEd eN per kN of compression (kNm / kN) about y and
  // z, signed as the checks add it to the load moment (a channel's eN,z
  // with its sign: positive compresses the back, negative the tips where
  // their strips are lost); 0 where the section is not class 4 in
  // compression or its effective area does not shift.
  double shiftMy = 0, shiftMz = 0;
  // Npl,Rd = A fy / gamma M0 (kN), fy / gamma M0 (MPa), the shear area Av
  // along z (mm2) and Vpl,z,Rd (kN): NV,Rd of 6.2.10(3) under a shear Vz.
  double NplRd = 0, fyd = 0, Av = 0, VplZ = 0;
  // A channel's plates (mm): depth, flange width, web and flange
  // thicknesses, and Mpl,z,Rd = Wpl,z fy / gamma M0 (kNm); 0 for the
  // other families. channelMVz gives MV,z,Rd from them.
  double h = 0, b = 0, tw = 0, tf = 0, MplZ = 0;
  // The smallest elastic critical force of the member (kN), flexural
  // (which grows as 1 / L^2 where the member is shortened) and torsional
  // or torsional-flexural (which does not fall where it is): a run under
  // an axial force at or above one with a moment stops.
  double NcrFlexural = 0, NcrTorsional = 0;
};
RoughResistances roughResistances(const Model& calculated);

// A channel's plastic moment resistance about z with the shear area Av of
// Vz at (1 - rho) fy (EN 1993-1-1 6.2.8(3)), MV,z,Rd (kNm), roughly:
// Mpl,z,Rd times the share that the web and two flanges as rectangles
// keep with the web's strength less rho Av fy; 0 for the other families.
double channelMVz(const RoughResistances& r, double rho);

MemberSpec randomSection(std::mt19937& rng, const SectionFamily& f, const Model& started);
bool randomLoads(std::mt19937& rng, MemberSpec& s, const RoughResistances& r);
// `rng` as randomLoads left it; whether it drew a case (s then holds it).
bool channelCases(const std::mt19937& rng, MemberSpec& s, const RoughResistances& r);
// The same for the single-symmetric I, from a stream of its own: the
// section redrawn with flanges whose areas differ by a
// factor of 1.5 to 3 (stocky outstands; the web of class 1 or 2 under
// compression for most), on a length of 0.3 to 2 m, under an axial force of 0.2 to 0.95 NV,Rd in
// tension or compression and Mz alone, up to the limit of the linear sum
// (6.2) or within 15 % of (6.38) of a doubly symmetric I; half of
// them beside a high shear Vy (0.52 to 0.98 Vpl,y,Rd, most below the
// elastic resistance of the flanges' shear row, the flanges its area). There MN,z,Rd is the plastic distribution with no moment about
// y, whose axis turns where the flanges differ (EN 1993-1-1 6.2.9.1(2),
// 6.2.1(6), 6.2.10(3)).
bool singleSymCases(const std::mt19937& rng, MemberSpec& s, const RoughResistances& r);

// The ratios a member shows: each shown section and buckling row's ratio
// (elements 3; the section rows' own IR where they have one), in row order,
// with a name and the row's formula and numbers (elements 1 and 2); a row
// without a ratio is left out.
struct ShownRatio {
  std::string row;
  double ratio;
  bool exact;  // the section row's IR (double), not its two decimals
  std::string formula, numbers;
};
std::vector<ShownRatio> shownRatios(const Model& m);

// What a run shows: the texts of every row (section, buckling, deflection),
// the unchecked row and the error label.
std::string shownRows(const Model& m);

// The faults of sanity in what a run shows: a ratio not finite or below 0,
// a row whose ratio exceeds the limit shown as a pass (" < " or green), a
// passing one shown red. Empty when none.
std::string sanityFaults(const Model& m);

}  // namespace membrix::test
