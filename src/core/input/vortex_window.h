// The vortex-shedding window "frmVortex": the wind data (basic wind
// velocity vb, height z, terrain category) and the support of the member
// for the check, the section and member data the check uses (a grid), and
// the mean and critical wind velocities, the first natural frequency and
// the verdict of EN 1991-1-4 E.1.3.1 (1).
//
// The window is a view: its texts come from here. An accepted vb or z and a
// new terrain category rerun the critical velocity only; a new support
// reruns the frequency as well. The window follows the member: every
// recalculation refills it while it is open and closes it when the section
// is no longer a hollow section, box or tube.
//
// After a recalculation that failed (lastRunFailed) the section values in
// the model are those of the member calculated before it: the window then
// shows no result and none of the section's computed values; its grid
// keeps what the input alone gives (E, L, the designation, the crosswind
// dimension of the size chosen or typed and a tabled size's mass), and its
// buttons and fields store their input without computing anything, until
// a run calculates again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/input_field.h"
#include "model/text_grid.h"
#include "model/ui.h"

namespace membrix {

struct Model;

inline constexpr const char* kVortexWindow = "frmVortex";
inline constexpr const char* kVortexCaption =
    " Vortex shedding according to EN 1991-1-4, Annex E";
inline constexpr const char* kTerrainInfoWindow = "infoVortex";
inline constexpr const char* kTerrainInfoCaption = "Terrain Category (EN 1991-1-4,  Annex A1)";
inline constexpr const char* kVortexGrid = "MSFlexGrid1";
inline constexpr const char* kTerrainList = "cboTerrain";
inline constexpr const char* kVbMessage = " vb >= 5 m/s ";
inline constexpr const char* kZMessage = " z >= 1 m ";
inline constexpr const char* kVerdictPass = " OK ";
inline constexpr const char* kVerdictFail = " NOK ";
inline constexpr uint32_t kVerdictPassColor = 0x008000;  // RGB(0, 128, 0)
inline constexpr uint32_t kVerdictFailColor = 0x0000FF;  // RGB(255, 0, 0)
// The support buttons btnVortex0 to btnVortex4, one per vortexSupportCase.
inline constexpr int16_t kVortexSupportCases = 5;
// Enter in the terrain list moves the focus to this field.
inline constexpr const char* kTerrainListNext = "ivb";

// The fields ivb (vb, m/s, at least 5, " vb >= 5 m/s ") and iz (zHeight, m,
// at least 1, " z >= 1 m "), both shown "#0" and stored as typed; Enter
// goes from ivb to iz and from iz to the terrain list. An accepted value
// reruns the critical velocity and writes the results; no recalculation.
const InputForm& vortexForm();

// The entries of the terrain list, positions 0 to 4 = terrainCategory.
const std::vector<std::string>& terrainListTexts();

// The window loading (or refilled from the model): the support button of
// vortexSupportCase marked (none outside 0 to 4), the frequency and the
// critical velocity computed, the terrain list filled and its entry
// marked, vb and z shown, and the results written (writeVortex).
ControlUpdates loadVortex(Model& m);

// The results: lblvm vm "#0.0" & " m/s", lblvcrit vcrit "#0.0" & " m/s",
// lblfreq the first frequency "#0.0" & " Hz", and lblOK " OK " in green
// when the check passes, else " NOK " in red; all four empty after a
// recalculation that failed.
ControlUpdates writeVortex(const Model& m);

// btnVortexN clicked: vortexSupportCase = N, the frequency and the critical
// velocity, the results. A case outside 0 to 4 changes nothing.
void chooseVortexSupport(Model& m, int16_t supportCase);
// A terrain-list entry chosen: terrainCategory = its position, the
// critical velocity (not the frequency), the results. A position outside
// the list changes nothing.
void chooseTerrainCategory(Model& m, int position);
// Command1: the picture window of the terrain categories.
void showTerrainInfo(Model& m);

// The designation of row 2 of the grid: "RHS 100x100x5" (square, from
// tableSHS), "RHS 200x100x6" (tableRHS), "CFRHS ..." (tableCFSHS,
// tableCFRHS: the table values, so a turned RHS keeps its designation),
// "Box h x b x tw x tf", "Tube d x tw" (the typed dimensions), each number
// as a plain number; empty for any other family or a row outside its
// table. It follows from the input alone.
std::string vortexDesignation(const Model& m);

// The same numbers after prefixes of one's own, by family.
struct DesignationPrefixes {
  const char* shs;    // hot-finished square (side x side x wall)
  const char* rhs;    // hot-finished rectangular
  const char* cfshs;  // cold-formed square
  const char* cfrhs;  // cold-formed rectangular
  const char* box;    // welded box
  const char* tube;
};
std::string vortexDesignation(const Model& m, const DesignationPrefixes& prefixes);

struct VortexGrid {
  static constexpr int kRows = 55;
  static constexpr int kColumns = 3;
  static constexpr std::array<double, kColumns> kColumnShares{0.40, 0.45, 0.15};
  static constexpr std::array<CellAlign, kColumns> kColumnAlign{
      CellAlign::Left, CellAlign::Right, CellAlign::Left};

  // cells[row][column]; row 0 holds the column titles (bold).
  std::array<std::array<ResultCell, kColumns>, kRows> cells;
  const ResultCell& at(int row, int column) const;
};

// Rows 1 to 7: E, the designation, the crosswind dimension, the mass, Iy,
// the Strouhal number and the length, with their units; rows 8 to 54 empty.
// After a recalculation that failed Iy and St have no value, and the
// crosswind dimension and the mass are those of the input (the size chosen
// from its table, turned as the member is; a typed box's h or tube's d, and
// no mass for these, which their section's calculation gives).
VortexGrid vortexGrid(const Model& m);

// After every recalculation: the open window refilled while the section is
// a hollow section, box or tube, else closed (its crosswind size and
// Strouhal number would belong to another section).
void followMemberInVortexWindow(Model& m);

}  // namespace membrix
