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
struct RoughResistances {
  double N = 0, My = 0, Mz = 0, V = 0;
  // The axial forces (kN) near which a clause sets in under N and a
  // moment: for the single-symmetric I the plastic axis leaving the web
  // in each moment sense and the web's d tw fy and hw tw fy; else none.
  std::vector<double> axialThresholds;
  double classN = 0;  // the section's class in compression
};
RoughResistances roughResistances(const Model& calculated);

MemberSpec randomSection(std::mt19937& rng, const SectionFamily& f, const Model& started);
void randomLoads(std::mt19937& rng, MemberSpec& s, const RoughResistances& r);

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
