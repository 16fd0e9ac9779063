// Section loaders of the plated sections: the box with unequal flanges
// (section type 27) and the plates with a stiffener welded under their
// middle, as in stiffened plating: flat bar (51), rolled angle (52, table
// tableL3, row rowL3), welded angle (53), bulb flat (54, table tableHP, row
// rowHP) and T (56).
//
// Flange 1 (b1, tf1) is the top flange of the box and the plate of the
// plated sections; flange 2 (b2, tf2) is the bottom flange of the box and
// the flange (or bulb) at the free end of the stiffener. ezel and ezpl are
// measured up from the bottom face for the box, and down from the plate's
// outer face for the plated sections. Welyt belongs to the top face,
// Welyb to the bottom face (the stiffener's free end); Wely is the smaller.
//
// A loader copies the dimensions into the current-section record and
// derives A, the neutral axes, Iy, the moduli, the plastic modulus, the
// flat widths of the classification, the weld size r, mass, surface and the
// governing thickness tmax; the plated loaders also the stiffener values
// that the lateral-torsional buckling calculation reads
// (stiffenerWebArea, stiffenerFlangeArea, Iz). Each publishes its outline
// and writes the designation into the main window's label obeam, and
// writes only the fields of its family: every other field keeps the
// previous section's value.
//
// Dimensions that leave a part of no or negative size stop the loader with
// a CalcFailure naming the fault, and a table row that holds no section is
// refused, both before anything is written.
#pragma once

namespace membrix {

struct Model;

// Section type 27 from hBoxNonSym, b1BoxNonSym, b2BoxNonSym, twBoxNonSym,
// tf1BoxNonSym, tf2BoxNonSym and cBoxNonSym (edge of flange 1 to the outer
// face of a web); sets the material by tmax itself.
void setSectionBoxNonSym(Model& m);

// Section type 51 from hPlateFlatbar (the flat bar's height below the
// plate), b1PlateFlatbar, twPlateFlatbar and tf1PlateFlatbar.
void setSectionPlateFlatbar(Model& m);

// Section type 52 from b1PlateL, tf1PlateL and the angle of row rowL3 of
// tableL3 (hL, b2, tw, tf2, root radius r1, toe radius r2).
void setSectionPlateL(Model& m);

// Section type 53 from hPlateLWeld (the angle's height), b1PlateLWeld,
// b2PlateLWeld, twPlateLWeld, tf1PlateLWeld and tf2PlateLWeld.
void setSectionPlateLWeld(Model& m);

// Section type 54 from b1PlateBulbFlat, tf1PlateBulbFlat and the bulb flat
// of row rowHP of tableHP (hs, tw, bulb projection c, bulb radius r1,
// area in cm2), its bulb taken as an equivalent flange b2 x tf2.
void setSectionPlateBulbFlat(Model& m);

// Section type 56 from hPlateTee (the T's height), b1PlateTee, b2PlateTee,
// twPlateTee, tf1PlateTee and tf2PlateTee.
void setSectionPlateTee(Model& m);

// The size lists of the windows p52 (the 11 angles, "L 150x75x10x10") and
// p54 (the 47 bulb flats, "BF 200x10"), with the stored row selected.
void fillSizeListPlateL(Model& m);
void fillSizeListPlateBulbFlat(Model& m);
// The stored angle (bulb flat) selected in the list of p52 (p54); a row
// past the list selects none.
void selectSizeRowPlateL(Model& m);
void selectSizeRowPlateBulbFlat(Model& m);
// The web thickness tw of the angle (bulb flat) in row `row` of the list
// of p52 (p54), mm; 0 for a row past the list.
double stiffenerWebPlateL(const Model& m, int row);
double stiffenerWebPlateBulbFlat(const Model& m, int row);

}  // namespace membrix
