// Table rows of the UPE, British and welded I families for the tests, in
// the column layouts of their table files, and the section chains that the
// section dispatcher runs for them.
#pragma once

#include "core/sections/rolled/rolled_fixture.h"
#include "sections/rolled/british_channels.h"
#include "sections/rolled/british_i_sections.h"
#include "sections/rolled/upe_section.h"
#include "sections/rolled/welded_i_section.h"
#include "support/fixtures.h"

namespace membrix::test {

// UPE 200 in the layout of upe.dat (EN 10365): h 200, b 80, tw 6, tf 11,
// r 13; et 25.6 mm and the shear centre 54.1 mm from the centroid
// (catalogue x_M), so es = 54.1 - 25.6 = 28.5 mm from the back of the web;
// A 29.0 cm2, Iy 1910 cm4, Iz 187 cm4, Wpl,y 220 cm3 (catalogue). Wpl,z
// 62.2 cm3, It 8.38 cm4 and Iw 11.57 x 10^9 mm6 are worked out from the
// dimensions (plastic axis of the plates and fillets; sum b t^3 / 3;
// Iw of a channel).
inline void putUPE200(Model& m, int row) {
  m.tableUPE[row] = {0, 200, 80, 6, 11, 13, 25.6f, 28.5f, 2900, 1910, 187,
                     220, 62.2f, 83.8f, 11.57f};
}

// UB 457x191x67 in the layout of ub.dat (BS 4-1 and its section tables):
// g 67.1 kg/m, h 453.4, b 189.9, tw 8.5, tf 12.7, r 10.2, A 85.5 cm2,
// S 1.63 m2/m, Iy 29380 cm4, Wel,y 1296, Wpl,y 1471 cm3, Iz 1452 cm4,
// Wel,z 153, Wpl,z 237.3 cm3, It 37.1 cm4, Iw 0.705 dm6 (705 x 10^9 mm6).
inline void putUB457x191x67(Model& m, int row) {
  m.tableUB[row] = {0, 457, 191, 67, 67.1f, 453.4f, 189.9f, 8.5f, 12.7f,
                    10.2f, 85.5f, 1.63f, 29380, 1296, 1471, 1452, 153,
                    237.3f, 37.1f, 705};
}

// Joist 203x152x52 in the layout of j.dat: BS 4-1 dimensions g 52.3 kg/m,
// h 203.2, b 152.4, tw 8.9, tf 16.5 (mean), r 15.5, S 0.932 m2/m; A 66.6 cm2
// (from the mass); Iy 4798 cm4, Wel,y 472, Wpl,y 541 cm3, Iz 816 cm4,
// Wel,z 107, Wpl,z 176 cm3 (catalogue); worked out from the dimensions:
// It 49.6 cm4 (sum b t^3 / 3 of the plates, without the large fillets, so
// low) and Iw = Iz (h - tf)^2 / 4 = 71.1 x 10^9 mm6.
inline void putJ203x152x52(Model& m, int row) {
  m.tableJ[row] = {0, 203, 152, 52, 52.3f, 203.2f, 152.4f, 8.9f, 16.5f,
                   15.5f, 66.6f, 0.932f, 4798, 472, 541, 816, 107, 176,
                   49.6f, 71.1f};
}

// PFC 200x90x30 in the layout of pfc.dat: BS 4-1 dimensions g 29.7 kg/m,
// h 200, b 90, tw 7, tf 14, r 12; A 37.9 cm2, Wpl,y 291 cm3, centroid
// cy = 3.12 cm from the back of the web and shear centre Cs = 6.37 cm from
// the centroid (Steel Designers' Manual table). Iy 2523 cm4, Wel,y 252,
// Iz 314 cm4, Wel,z = Iz / (b - cy) = 53.4, Wpl,z 94.5 cm3, S 0.736 m2/m,
// It 18.4 cm4, Iw 0.0190 dm6 worked out from the dimensions.
inline void putPFC200x90x30(Model& m, int row) {
  m.tablePFC[row] = {0, 200, 90, 30, 29.7f, 200, 90, 7, 14, 12, 37.9f, 0.736f,
                     2523, 252, 291, 314, 53.4f, 94.5f, 18.4f, 19.0f, 3.12f,
                     6.37f};
}

// CH 254x76x28.29 (taper-flange channel, BS 4-1:1980) in the layout of
// ch.dat: g 28.29 kg/m, h 254, b 76.2, tw 8.1, tf 10.9, r1 12.2, r2 3.2;
// A 36.03 cm2, Iy 3367 cm4, Wel,y 265.1 cm3, Iz 162.6 cm4, Wel,z 28.22 cm3,
// cy 1.86 cm (catalogue). Worked out from the dimensions: S 0.783 m2/m,
// Wpl,y 310.9 and Wpl,z 54.0 cm3 (plastic axes of the plates with 5 degree
// flange slope, no fillets); It 10.7 cm4, Iw 0.0190 dm6 and the shear centre
// 4.00 cm from the centroid (thin-walled estimates).
inline void putCH254x76x28(Model& m, int row) {
  m.tableCH[row] = {0, 254, 76, 28.29f, 28.29f, 254, 76.2f, 8.1f, 10.9f,
                    12.2f, 3.2f, 36.03f, 0.783f, 3367, 265.1f, 310.9f, 162.6f,
                    28.22f, 54.0f, 10.7f, 19.0f, 1.86f, 4.00f};
}

// The chains of the section dispatcher: loader, setMaterial, effective
// section, resistances.
inline void calcUPESection(Model& m) {
  setSectionUPE(m);
  setMaterial(m, m.steelGrade);
  calcEffectiveUPE(m);
  calcCapacityI(m);
}

inline void calcBritishISection(Model& m) {
  if (m.sectionType == section::J) setSectionJ(m);
  else setSectionUB(m);
  setMaterial(m, m.steelGrade);
  calcEffectiveI(m);
  calcCapacityI(m);
}

inline void calcBritishChannelSection(Model& m) {
  setSectionPFC(m);
  setMaterial(m, m.steelGrade);
  if (m.britishChannelProfileType == 1)
    calcEffectiveUPE(m);
  else
    calcEffectiveUNP(m);
  calcCapacityI(m);
}

inline void calcWeldedISection(Model& m) {
  setSectionIDoubleSym(m);
  setMaterial(m, m.steelGrade);
  calcEffectiveI(m);
  calcCapacityI(m);
}

}  // namespace membrix::test
