// Section loaders of the rolled I, H and channel families: HEA, HEB, HEM and
// IPE (parallel flanges), INP (tapered flanges) and UNP (tapered channels).
//
// A loader copies the selected table row into the current-section record,
// scales it to mm units, derives the remaining properties, publishes the
// section outline and writes the designation into the main window's label
// `obeam`. It writes only the fields its family uses; every other field of
// the record keeps the previous section's value.
#pragma once

#include <string>

#include "sections/shared/loader_support.h"

namespace membrix {

struct Model;

// Section types 1 to 4 (tables HEA, HEB, HEM, IPE by sectionType).
void setSectionRolledI(Model& m);
// Section type 15.
void setSectionINP(Model& m);
// Section type 16.
void setSectionUNP(Model& m);

// Outlines for the section sketch, in mm from a corner of the bounding box
// (x across the flange width, y along the height), fillets drawn as two
// segments through 0.3 r from both faces. Read h, b, tw, tf of the record.
// I outline: 21 points, flange tips tipT thick, root radius r.
void publishIOutline(Model& m, double r, double tipT);
// Channel outline: 13 points, back of the web at x = 0, flange tips tipT
// thick (0.6 tf for tapered flanges, tf for parallel ones), root radius r1;
// the sketch's axes through et and h / 2.
void publishChannelOutline(Model& m, double r1, double tipT);

// Writes family + number ("00") into obeam.
void showDesignation(Model& m, const std::string& family, double number);

}  // namespace membrix
