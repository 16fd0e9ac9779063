// The load tables of member-load mode: the empty row, the captions of the
// codes, positions typed relative to the member length, the loads a section
// family can carry, the trapezoidal rows the load check refuses, and the
// working copy of the loads that the member analysis takes.
//
// Rows are numbered from 1 (N and trapezoidal 1-3, q 1-4, P/M 1-8); row 0 of
// the uniform loads is the self weight.
#pragma once

#include <cstdint>
#include <string>

namespace membrix {

struct Model;
struct Loads;
struct EndForces;

// Empties one row: values and positions 0, category G, direction Z, kind P.
// The check mark is not part of the row's emptying.
void emptyAxialRow(Loads& t, int row);
void emptyUniformRow(Loads& t, int row);
void emptyTrapezoidalRow(Loads& t, int row);
void emptyPointRow(Loads& t, int row);

// Captions of the codes as the loading window shows them. A category code of
// 0 is "G", exactly 1 "Q1", anything else "Q2"; a direction 0 is "Y",
// anything else "Z"; a moment is "My" only for exactly 1, else "Mz".
std::string categoryCaption(double code);
std::string directionCaption(double code);
std::string momentDirectionCaption(int16_t code);
std::string pointKindCaption(int16_t kind);        // 0 "P", else "M"
std::string coordinateModeCaption(int16_t mode);   // 1 relative, else absolute

// Positions are always stored in metres. A relative entry r (x/L) is stored
// as r x L when it is accepted and is not rescaled when L changes later.
float storedPosition(float typed, int16_t relative, float L);
float shownPosition(float stored, int16_t relative, float L);

// What a section family can carry in member-load mode, as its record
// (LoadsCarried, model/section_traits.h) says: no axial load on the HSQ,
// the box with unequal flanges and the plates with a stiffener; loads in y
// only where it carries every plane; no lateral load on the T.
bool carriesAxialLoads(int16_t sectionType);
bool carriesLoadsInY(int16_t sectionType);
bool carriesLateralLoads(int16_t sectionType);
// The loads the member holds that its family does not carry, which the
// analysis leaves out: an axial force where the family takes none (24, 25,
// 27, 51-56), a load in y where it takes none (24-28, 51-56). A load is a
// row of the user's tables that acts in the combination (under "Basic
// loads" only the checked rows act), or in end-force mode an axial end
// force, or an end moment Mz or shear Vy.
struct LoadsNotCarried {
  bool axial = false;
  bool inY = false;
};
LoadsNotCarried loadsNotCarried(const Model& m);
// What the member's input puts on it, read from the user's tables (the
// rows that act in the combination) or the end forces, without an
// analysis: a run that failed sets out the main window from these alone.
// Only what the family carries counts. `axial`: an axial load or end force
// (either sign); `compression`: one of them compressive; `inY` / `inZ`: a
// lateral load, point load or moment, or an end moment or shear, bending
// the member in the y / z plane (the self weight not counted).
struct TypedLoads {
  bool axial = false;
  bool compression = false;
  bool inY = false;
  bool inZ = false;
};
TypedLoads typedLoads(const Model& m);
// End forces kept in end-force mode: Mz, Vy where it carries every plane
// and on the plates with a stiffener; My, Vz but on the T.
bool carriesEndForcesY(int16_t sectionType);
bool carriesEndForcesZ(int16_t sectionType);

// The trapezoidal rows that the load check refuses, with its messages.
enum class TrapezoidalFault { None, OppositeSigns, StartBeyondEnd };
inline constexpr const char* kTrapezoidalSignsText =
    " Trapezoidal load: One positive and one negative value ";
inline constexpr const char* kTrapezoidalOrderText = " x1 < x2 ";
// Opposite signs (q1 > 0 > q2 or q1 < 0 < q2; a 0 never fails) first, then
// x1 > x2 (equal positions pass).
TrapezoidalFault trapezoidalFault(const Loads& t, int row);
// The same for a row given by its values: q1 and q2 in kN/m at x1 and x2 in m.
TrapezoidalFault trapezoidalFault(float q1, float q2, float x1, float x2);

// Rebuilds m.analysisLoads and m.analysisEndForces from the user's tables:
// - rows the family of m.sectionType cannot carry are left out (a lateral
//   row in Y becomes an empty row in Z, as the family carries loads in z
//   only; the T section keeps its axial loads only);
// - a trapezoidal row the load check refuses is left out, and the positions
//   of the others are held to the member, 0 <= x <= L;
// - a point load or moment off the member (a < 0 or a > L) is left out;
// - end forces the family cannot carry are 0.
// Row 0 (self weight) is copied as it stands. The user's tables are not
// touched: a load the current family cannot carry comes back when the member
// returns to a family that can.
void prepareAnalysisLoads(Model& m);

// The self weight in row 0 of the working copy (the user's table, which
// is input, keeps its row 0 as it is): g x 0.01 kN/m in Z, category G,
// checked, when includeSelfweight = 1; otherwise value 0 and not checked
// (direction and category kept). A family that carries no lateral loads
// (the T) takes 0.
void setSelfWeight(Model& m);

}  // namespace membrix
