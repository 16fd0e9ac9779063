// Size lists and window contents of the rolled families HEA (window p01),
// HEB (p02), HEM (p03), IPE (p04), INP (p15) and UNP (p16).
//
// The size list holds one entry per listed table row: the family's prefix
// and column 1 of the row (the nominal size of the HE sections, the height
// of the others) in its shortest general form ("HEA100", "IPE80"). The
// position of an entry is its table row.
#pragma once

namespace membrix {

struct Model;

// Fill cbo and select the stored row (rowHEA, rowHEB, rowIPE, rowINP,
// rowUNP). A stored row that the list does not hold selects nothing.
void fillSizeListHEA(Model& m);
void fillSizeListHEB(Model& m);
void fillSizeListIPE(Model& m);
void fillSizeListINP(Model& m);
void fillSizeListUNP(Model& m);
// Fills cbo of p03 only; the window selects rowHEM itself (selectSizeHEM).
void fillSizeListHEM(Model& m);
void selectSizeHEM(Model& m);

// h, b ("##0"), tw, tf, r ("##0.0") with " mm"; UNP: h, b, tw, tf, et, es,
// r1, r2 (no r).
void showDimensionsHEA(Model& m);
void showDimensionsHEB(Model& m);
void showDimensionsHEM(Model& m);
void showDimensionsIPE(Model& m);
void showDimensionsINP(Model& m);
void showDimensionsUNP(Model& m);

// The property, class and resistance labels (osta ... omzd).
void showPropertiesHEA(Model& m);
void showPropertiesHEB(Model& m);
void showPropertiesHEM(Model& m);
void showPropertiesIPE(Model& m);
void showPropertiesINP(Model& m);
void showPropertiesUNP(Model& m);

}  // namespace membrix
