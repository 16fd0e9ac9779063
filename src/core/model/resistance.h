// Section properties and resistances of the current section.
// Moment resistances in kNm, axial and shear resistances in kN.
// Variants of the data model are held as double.
#pragma once

#include <cstdint>

#include "model/types.h"

namespace membrix {

struct SectionResistances {
  float Aeff = 0;
  float Wply = 0, Wplz = 0;
  float Wely = 0, Welz = 0;
  float Welyt = 0, Welyb = 0;
  float WplyMplus = 0, WplyMminus = 0;
  float Welu = 0, Welv = 0;
  double Weffy = 0;
  float Weffz = 0;
  double Weffy1 = 0;
  float Weffy2 = 0;
  float Weffyt1 = 0, Weffyb1 = 0, Weffyt2 = 0, Weffyb2 = 0;
  // Shift of the centroid of the effective area Aeff from the gross
  // centroid (mm, EN 1993-1-1 6.2.2.5(4)), taken from the strips that Aeff
  // leaves out: eNy across the y axis, positive towards the top (the
  // flange of a T); eNz across the z axis, positive towards the flange tips
  // of a channel. 0 for a section whose lost strips are symmetric.
  double eNy = 0, eNz = 0;
  double Ay = 0, Az = 0;
  double flatWidth1 = 0, flatWidth2 = 0;
  float flatWidth3 = 0;
  double alfaBiaxial = 0;
  float betaBiaxial = 0;
  double sectionClassN = 0, sectionClassMy = 0, sectionClassMz = 0;
  double sectionClass1 = 0;
  int16_t sectionClass2 = 0;
  double NRd = 0;
  double NcRd = 0, NtRd = 0;
  double VyRd = 0, VzRd = 0;
  double VcyRd = 0;
  float VczRd = 0;
  double VplyRd = 0;
  float VplzRd = 0;
  double MyRd = 0;
  float MzRd = 0;
  float MyRd1 = 0;
  double MyRd2 = 0;
  double MplyRd = 0, MelyRd = 0, MeffyRd = 0;
  float MplzRd = 0, MelzRd = 0, MeffzRd = 0;
  double MeffyRd1 = 0;
  float MeffyRd2 = 0;
  // Mf,Rd of the flanges alone (EN 1993-1-5 5.4(1)); the families with two
  // compression cases also hold it for each: MfRd2 with the top flange in
  // compression, MfRd1 with the bottom one, MfRd the smaller.
  double MfRd = 0;
  double MfRd1 = 0, MfRd2 = 0;
  double NcRdGammaM1 = 0;
  double MyRdGammaM1 = 0, MyRd1GammaM1 = 0, MyRd2GammaM1 = 0, MzRdGammaM1 = 0;
  double MyRdMin = 0;
  float MzRdMin = 0;
  double MuRd = 0;
  float MvRd = 0;
  Arr<double, 5> muRdPoint{};
  Arr<float, 5> mvRdPoint{};

  bool operator==(const SectionResistances&) const = default;
};

}  // namespace membrix
