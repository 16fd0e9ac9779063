// The current-section record, the section tables, the selected sizes and
// the dimensions of the sections the user defines.
//
// The section loaders write only the fields their family uses; every other
// field is 0, as the recalculation clears every computed value before it
// runs (run/recalculate.cpp), so that nothing of the member before it is
// read as this member's.
// Units: mm, mm2, mm3, mm4, mm6; g in kg/m; S in m2/m.
#pragma once

#include <cstdint>
#include <string>

#include "model/types.h"

namespace membrix {

struct SectionRecord {
  float g = 0;           // mass per metre, kg/m
  float S = 0;           // surface per metre, m2/m
  float h = 0;
  float d = 0;           // flat web depth; outer diameter of the tube
  float hw = 0;          // web height between the flanges
  float aOverhang = 0;
  float c = 0;           // flat flange width for c/t
  float innerWidth = 0;
  float r = 0;
  double r1 = 0;         // variant
  float r2 = 0;
  float et = 0;          // channels: centroid from the back of the web
  float es = 0;          // channels: back of the web to the shear centre
  float tf = 0;
  float b = 0;
  float tw = 0;
  float tmax = 0;        // governing plate thickness
  float A = 0;
  float flangeArea = 0;  // both flanges
  float webArea = 0;     // web between the flanges
  float Ix = 0;          // St Venant torsion constant
  float Iw = 0;          // warping constant
  float Iy = 0, Iz = 0;
  float IzDeflection = 0;
  float Wy = 0, Wz = 0;   // the section moduli of the class
  float Wy1 = 0, Wy2 = 0;
  float Wz1 = 0, Wz2 = 0;
  float ez = 0, ey = 0;
  float u1 = 0, u2 = 0, u3 = 0;
  float v1 = 0, v3 = 0;
  float uvOffset = 0;    // angles: the heel's distance from the u axis
  float Iu = 0, Iv = 0;
  Arr<float, 5> weluPoint{};
  Arr<float, 5> welvPoint{};
  float alfa = 0;        // degrees
  float tf1 = 0, b1 = 0;
  float tf2 = 0, b2 = 0;
  float ezel = 0;
  float ezpl = 0;
  float stiffenerWebArea = 0;
  float stiffenerFlangeArea = 0;

  bool operator==(const SectionRecord&) const = default;
};

struct SectionTables {
  SectionTable<28, 11> tableHEA{}, tableHEB{}, tableHEM{};
  SectionTable<19, 11> tableIPE{};
  SectionTable<15, 14> tableUPE{};
  SectionTable<22, 12> tableINP{};
  SectionTable<22, 15> tableUNP{};
  SectionTable<115, 7> tableSHS{}, tableCFSHS{};
  SectionTable<165, 9> tableRHS{};
  SectionTable<145, 9> tableCFRHS{};
  SectionTable<65, 12> tableL1{};
  SectionTable<50, 16> tableL2{};
  SectionTable<12, 6> tableL3{};
  SectionTable<47, 5> tableHP{};
  SectionTable<85, 19> tableUB{};
  SectionTable<30, 19> tableUC{};
  SectionTable<17, 19> tableUBP{};
  SectionTable<20, 19> tableJ{};
  SectionTable<17, 21> tablePFC{};
  SectionTable<17, 22> tableCH{};

  bool operator==(const SectionTables&) const = default;
};

// 0-based index of the chosen size in its list, which is also the table row.
struct SelectedSizes {
  int16_t rowHEA = 0, rowHEB = 0, rowHEM = 0, rowIPE = 0, rowUPE = 0;
  int16_t rowINP = 0, rowUNP = 0;
  int16_t rowSHS = 0, rowRHS = 0, rowCFSHS = 0, rowCFRHS = 0;
  int16_t rowL1 = 0, rowL2 = 0, rowL3 = 0, rowHP = 0;
  int16_t rowUB = 0, rowUC = 0, rowUBP = 0, rowJ = 0;
  int16_t rowPFC = 0, rowCH = 0;
  int16_t britishIProfileType = 0;        // 1 UB, 2 UC, 3 UBP
  int16_t britishChannelProfileType = 0;  // 1 PFC, 2 CH

  bool operator==(const SelectedSizes&) const = default;
};

// Typed dimensions of the families the user defines (mm). Fields documented
// as variants are held as double.
struct UserDimensions {
  // 21 welded I, double symmetric
  float hIDoubleSym = 0, bIDoubleSym = 0, twIDoubleSym = 0, tfIDoubleSym = 0;
  // 22 welded I, single symmetric
  float hISingleSym = 0, b1ISingleSym = 0, b2ISingleSym = 0, twISingleSym = 0,
        tf1ISingleSym = 0, tf2ISingleSym = 0;
  // 23 welded box
  float hBox = 0, aBox = 0, bBox = 0, twBox = 0, tfBox = 0;
  // 24 HSQ, symmetric flanges
  float hHSQSym = 0, cHSQSym = 0, b1HSQSym = 0, b2HSQSym = 0, twHSQSym = 0,
        tf1HSQSym = 0, tf2HSQSym = 0, flangeLoadHSQSym = 0;
  // 25 HSQ, non-symmetric flanges
  float hHSQNonSym = 0, cHSQNonSym = 0, b1HSQNonSym = 0, b2HSQNonSym = 0,
        twHSQNonSym = 0, tf1HSQNonSym = 0, tf2HSQNonSym = 0;
  // 26 T section
  double hTee = 0, bTee = 0, twTee = 0;
  float tfTee = 0;
  // 27 box with unequal flanges
  double hBoxNonSym = 0, b1BoxNonSym = 0, b2BoxNonSym = 0, twBoxNonSym = 0,
         tf1BoxNonSym = 0, tf2BoxNonSym = 0;
  float cBoxNonSym = 0;
  // 28 flat bar
  float hFlatbar = 0, tFlatbar = 0;
  // 31 tube
  float dTube = 0, tTube = 0;
  // 41 general profile
  std::string identGeneral;
  float AxGeneral = 0, AyGeneral = 0, AzGeneral = 0;
  float IxGeneral = 0, IyGeneral = 0, IzGeneral = 0, IwGeneral = 0;
  float WelyGeneral = 0, WelzGeneral = 0, WplyGeneral = 0, WplzGeneral = 0;
  int16_t classNGeneral = 0, classMyGeneral = 0, classMzGeneral = 0;
  float tmaxGeneral = 0;
  // 51 plate + flat bar
  double hPlateFlatbar = 0, b1PlateFlatbar = 0, twPlateFlatbar = 0;
  float tf1PlateFlatbar = 0;
  // 52 plate + rolled angle (size rowL3)
  double b1PlateL = 0;
  float tf1PlateL = 0;
  // 53 plate + welded angle
  double hPlateLWeld = 0, b1PlateLWeld = 0, b2PlateLWeld = 0,
         twPlateLWeld = 0, tf1PlateLWeld = 0;
  float tf2PlateLWeld = 0;
  // 54 plate + bulb flat (size rowHP)
  double b1PlateBulbFlat = 0;
  float tf1PlateBulbFlat = 0;
  // 55 plate + trapezoid (kept in the project file only)
  double hPlateTrapez = 0, b1PlateTrapez = 0, bPlateTrapez = 0,
         tf1PlateTrapez = 0, aPlateTrapez = 0;
  float tPlateTrapez = 0;
  // 56 plate + T
  double hPlateTee = 0, b1PlateTee = 0, b2PlateTee = 0, twPlateTee = 0,
         tf1PlateTee = 0;
  float tf2PlateTee = 0;

  bool operator==(const UserDimensions&) const = default;
};

}  // namespace membrix
