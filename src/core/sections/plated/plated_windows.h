// The windows of the plated sections: p27 "BOX - Non symmetric flanges",
// the plates with a typed stiffener p51 "Plate + Flatbar", p53 "Plate +
// L-weld" and p56 "Plate + T-girder", and the plates with a stiffener from
// a size list p52 "Plate + L" and p54 "Plate + Bulb Flat"; their typed
// fields and their display routines.
//
// The box window opens centred and marks its button on the main window;
// the plate windows mark none. A top flange wider than the bottom flange
// moves the webs out to the edges of the bottom flange (" c adjusted ").
//
// The fields refuse a dimension that leaves a part of no or negative size,
// whichever of the dimensions involved is typed: the section routine could
// not run on it.
//   box:                d = h - tf1 - tf2 - 2 r > 0, b1 > 2 (c + tw),
//                       b2 >= b1 - 2c (both webs stand on the bottom flange);
//   plate with flat bar: d = h - r > 0 (h the bar's height, its
//                       thickness t = tw), b1 >= tw;
//   plate with welded angle: d = h - tf - r > 0, b >= tw, b1 >= tw;
//   plate with T:       d = h - tf - 2 r > 0, b >= tw, b1 >= tw;
// with the weld allowance r = max(tw / 2, 4) of the section routines.
#pragma once

#include <span>

#include "input/input_field.h"
#include "sections/shared/section_windows.h"

namespace membrix {

struct Model;

// p27, p51, p52, p53, p54 and p56.
std::span<const SectionWindowDescription> platedSectionWindows();

// The typed fields of each window, in the order of their Enter cycle.
InputForm inputFormBoxNonSym();     // h, b1, b2, c, tw, tf1, tf2
InputForm inputFormPlateFlatbar();  // b1, tf, h, t
InputForm inputFormPlateL();        // b1, tf1, then the size list
InputForm inputFormPlateLWeld();    // b1, tf1, h, b, tw, tf
InputForm inputFormPlateBulbFlat(); // b1, tf1, then the size list
InputForm inputFormPlateTee();      // b1, tf1, h, b, tw, tf

// The typed dimensions shown again; p52 also selects the stored angle in
// its list.
void showDimensionsBoxNonSym(Model& m);
void showDimensionsPlateFlatbar(Model& m);
void showDimensionsPlateL(Model& m);
void showDimensionsPlateLWeld(Model& m);
void showDimensionsPlateBulbFlat(Model& m);
void showDimensionsPlateTee(Model& m);

// Properties, the classes and effective moduli of both compression cases,
// My,Rd of both cases and the shear resistance: the final one of the beam
// check (p27, p51, p52) or the section's (p53, p54, p56).
void showPropertiesBoxNonSym(Model& m);
void showPropertiesPlateFlatbar(Model& m);
void showPropertiesPlateL(Model& m);
void showPropertiesPlateLWeld(Model& m);
void showPropertiesPlateBulbFlat(Model& m);
void showPropertiesPlateTee(Model& m);

}  // namespace membrix
