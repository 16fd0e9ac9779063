// Keeps the load tables of the member-load mode consistent with the member:
// loads beyond the member end are moved to it or removed, loads on a support
// that carries them directly are removed, and trapezoidal loads that change
// sign or run backwards are refused; and the commands that clear the marked
// rows or every lateral load.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/load_tables.h"

namespace membrix {

struct Model;

// The trapezoidal row the load check refuses, and the field of the loading
// window that takes the focus for it: every row's signs are tested before
// any row's order (" x1 < x2 "). Each row is judged as the check leaves it
// held to the member (step 1 of checkLoads): a row it empties (both
// intensities 0, both ends at or beyond L, no positions) passes, a row
// whose end it cuts back to L is judged with that end at L. Row 0 and
// fault None when every row passes.
struct TrapezoidalRefusal {
  TrapezoidalFault fault = TrapezoidalFault::None;
  int row = 0;
  std::string field() const;  // "iqt1(row)" or "iqtx1(row)"; "" for none
  const char* message() const;  // the check's message; nullptr for none
};
TrapezoidalRefusal firstTrapezoidalRefusal(const Model& m);

// Whether a position along the member (m) lies beyond its end L (m): the
// load check moves the end of a trapezoidal load or a characteristic point
// there back to L and removes a point load or moment there. A project file
// that holds a point load or moment there, or a trapezoidal load starting
// there, is refused (main/project_checks.h); its characteristic points and
// the ends of its trapezoidal loads there are taken as the check takes
// them (holdPositionsToMember). A point load or moment on a support that
// carries it directly is removed by the check too, yet a file may hold
// one: the cantilever button, which runs no load check, can make a support
// of a loaded end, and a program must open the files it wrote.
bool beyondMemberEnd(float x, float L);

// The positions of a project read from a file that lie beyond the member
// end, taken as the load check takes them, and nothing else changed: a
// trapezoidal row with a load reaching beyond L has its end cut back to L
// (the row emptied where both its ends lie at or beyond L), a
// characteristic point beyond L stands at L, whether or not the points are
// in use. Rows without a load, and every position on the member, stay as
// the file holds them, so that a file the program saved opens as saved.
void holdPositionsToMember(Model& m);

// Brings the trapezoidal and point rows, the characteristic points and the
// web stiffener spacing in line with L and the support case: afterwards no
// position of a load or characteristic point lies beyond L (a trapezoidal
// row's two ends taken as they lie, x1 > x2 included). Shows at most
// one message for a refused trapezoidal row (opposite signs first, then a
// start beyond the end) and moves the focus to that row's field of the
// loading window ("iqt1(row)" or "iqtx1(row)"). Returns 1 when it showed a
// message, else 0; the adjustments are made either way.
int16_t checkLoads(Model& m);

// Empties every row whose check mark is set (-1) in the four load tables
// and returns the load input modes to those of a new project. The check
// marks stay.
void clearFlaggedLoads(Model& m);

// Empties every uniform, trapezoidal and point row and sets the end moments
// and shears to 0; the axial loads, NEndforce and the check marks stay.
void clearAllLoads(Model& m);

}  // namespace membrix
