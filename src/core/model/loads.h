// Loads of the member-load mode, end forces and derived load values.
// Rows of the load tables are numbered from 1; row 0 of the uniform loads is
// the self weight, which the member analysis writes into its own copy of the
// loads (AnalysisLoads).
// Categories: 0 G, 1 Q1, 2 Q2. Directions: 0 Y, 1 Z.
#pragma once

#include <cstdint>

#include "model/types.h"

namespace membrix {

struct Loads {
  Arr<float, 3> loadNValue{};        // kN, compression positive
  Arr<float, 3> loadNCategory{};     // held as 0, 1.0, 2.0
  Arr<float, 4> loadQValue{};        // kN/m
  Arr<int16_t, 4> loadQCategory{};
  Arr<int16_t, 4> loadQDirection{};
  Arr<float, 4> loadQt1{}, loadQt2{};    // kN/m
  Arr<float, 4> loadQtX1{}, loadQtX2{};  // m from end 1
  Arr<float, 4> loadQtCategory{};        // held as 0, 1.0, 2.0
  Arr<float, 4> loadQtDirection{};       // held as 0, 1.0
  Arr<int16_t, 9> loadPMKind{};          // 0 point load P, 1 moment M
  Arr<float, 9> loadPMValue{};           // kN or kNm
  Arr<float, 9> loadPMX{};               // m from end 1
  Arr<int16_t, 9> loadPMCategory{};
  Arr<int16_t, 9> loadPMDirection{};     // P: 0 Y, 1 Z; M: 0 Mz, 1 My
  Arr<int16_t, 3> loadNChecked{};        // switches
  Arr<int16_t, 4> loadQChecked{};
  Arr<int16_t, 4> loadQtChecked{};
  Arr<int16_t, 9> loadPMChecked{};

  bool operator==(const Loads&) const = default;
};

struct EndForces {
  float NEndforce = 0;               // kN, compression positive
  Arr<float, 2> MyEndforce{}, MzEndforce{};  // kNm; 1 at x = 0, 2 at x = L
  Arr<float, 2> VyEndforce{}, VzEndforce{};  // kN

  bool operator==(const EndForces&) const = default;
};

// The loads as the member analysis takes them, rebuilt on every analysis
// from the user's tables: what the section family cannot carry, trapezoidal
// rows the load check refuses and loads off the member are left out, and
// row 0 holds the self weight. The combinations read the loads from here;
// the user's tables are never rewritten.
struct AnalysisLoads {
  Loads analysisLoads{};
  EndForces analysisEndForces{};

  bool operator==(const AnalysisLoads&) const = default;
};

struct DerivedLoads {
  Arr<float, 9> loadPValue{};   // kN, rows of kind P
  Arr<float, 9> loadMValue{};   // kNm, rows of kind M
  double qEd = 0;               // kN/m, variant
  float flangeLoadFactor = 0;
  float loadSumNG = 0, loadSumNQ1 = 0, loadSumNQ2 = 0;
  float loadSumQyG = 0, loadSumQyQ1 = 0, loadSumQyQ2 = 0;
  float loadSumQzG = 0, loadSumQzQ1 = 0, loadSumQzQ2 = 0;
  // Per load row, the value when the row has the direction and category of
  // the array, else 0.
  Arr<float, 4> splitQt1YG{}, splitQt1YQ1{}, splitQt1YQ2{};
  Arr<float, 4> splitQt1ZG{}, splitQt1ZQ1{}, splitQt1ZQ2{};
  Arr<float, 4> splitQt2YG{}, splitQt2YQ1{}, splitQt2YQ2{};
  Arr<float, 4> splitQt2ZG{}, splitQt2ZQ1{}, splitQt2ZQ2{};
  Arr<float, 9> splitPYG{}, splitPYQ1{}, splitPYQ2{};
  Arr<float, 9> splitPZG{}, splitPZQ1{}, splitPZQ2{};
  Arr<float, 9> splitMyG{}, splitMyQ1{}, splitMyQ2{};
  Arr<float, 9> splitMzG{}, splitMzQ1{}, splitMzQ2{};
  int16_t loadsInY = 0, loadsInZ = 0;  // 0/1

  bool operator==(const DerivedLoads&) const = default;
};

}  // namespace membrix
