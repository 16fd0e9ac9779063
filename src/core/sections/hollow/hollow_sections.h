// Section loaders of the tabled rectangular hollow sections: hot finished
// to EN 10210-2 (square SHS, type 6; rectangular RHS, type 7) and cold
// formed to EN 10219-2 (square CFSHS, type 8; rectangular CFRHS, type 9).
//
// A loader copies the chosen table row into the current-section record
// (h, b, tw = tf = t, tmax, the corner radii r and r1, A, g, S, Iy, Iz,
// IzDeflection, Ix, Iw, Wely, Welz, Wply, Wplz, the flat widths d = h - 2 r
// and c = b - 2 r of the webs and flanges between the outer corner radii,
// the clear widths hw and innerWidth), publishes the
// outline and writes the designation into the main window's label obeam.
// Every other field keeps the previous section's value. A row that holds
// no section (left 0 by a missing or short table file) stops the loader
// before it writes anything.
//
// The rectangular families turn by rhsOrientation: 1 stands as tabulated,
// any other value is turned by 90 degrees (h with b, Iy with Iz, Wpl,y
// with Wpl,z swapped; the designation keeps the table's order).
#pragma once

#include <cstdint>
#include <string>

namespace membrix {

struct Model;

// The size of table row `row` of a hollow family (types 6 to 9) as its
// list and designation name it, "RHS 200x100x8", in the table's order.
std::string hollowSizeName(const Model& m, int16_t sectionType, int row);

void setSectionSHS(Model& m);    // type 6, tableSHS row rowSHS
void setSectionRHS(Model& m);    // type 7, tableRHS row rowRHS
void setSectionCFSHS(Model& m);  // type 8, tableCFSHS row rowCFSHS
void setSectionCFRHS(Model& m);  // type 9, tableCFRHS row rowCFRHS

}  // namespace membrix
