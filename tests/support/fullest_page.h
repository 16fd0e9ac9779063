// The fullest printed pages: the families with the dimensions that give
// their longest texts, and the member loads of the fullest page: every
// row of the loading window's tables filled, in both planes (both moments
// and both diagram rows): four uniform, three trapezoidal, eight point
// loads and moments and three axial loads of every category. Each uniform
// row has a direction and category of its own (one of the same direction
// and category as another would be listed as their sum).
#pragma once

#include <cstdint>
#include <ostream>

#include "model/model.h"

namespace membrix::test {

// A section family as its fullest page prints it: its name in the tests,
// its code and the dimensions of that page.
struct PageFamily {
  const char* name;
  int16_t sectionType;
  void (*adjust)(Model&) = nullptr;  // dimensions of the family's fullest page
};
inline void PrintTo(const PageFamily& f, std::ostream* os) { *os << f.name; }

// A cold-formed tube, with the longest designation of the family.
inline void longTube(Model& m) {
  m.dTube = 114.3f;
  m.tTube = 6.3f;
  m.tubeForming = 0;
}
// The welded and plated sections typed with a decimal in every dimension:
// their longest designations.
inline void longIDoubleSym(Model& m) {
  m.hIDoubleSym = 1234.5f, m.bIDoubleSym = 456.5f, m.twIDoubleSym = 12.5f;
  m.tfIDoubleSym = 25.5f;
}
inline void longISingleSym(Model& m) {
  m.hISingleSym = 1234.5f, m.b1ISingleSym = 456.5f, m.b2ISingleSym = 789.5f;
  m.twISingleSym = 12.5f, m.tf1ISingleSym = 25.5f, m.tf2ISingleSym = 30.5f;
}
inline void longBox(Model& m) {
  m.hBox = 1234.5f, m.bBox = 600.5f, m.aBox = 25.5f, m.twBox = 12.5f, m.tfBox = 25.5f;
}
inline void longHSQSym(Model& m) {
  m.hHSQSym = 1234.5f, m.b1HSQSym = 300.5f, m.b2HSQSym = 540.5f, m.twHSQSym = 12.5f;
  m.tf1HSQSym = 25.5f, m.tf2HSQSym = 15.5f, m.cHSQSym = 5.5f;
}
inline void longHSQNonSym(Model& m) {
  m.hHSQNonSym = 1234.5f, m.b1HSQNonSym = 300.5f, m.b2HSQNonSym = 430.5f;
  m.twHSQNonSym = 12.5f, m.tf1HSQNonSym = 25.5f, m.tf2HSQNonSym = 15.5f;
  m.cHSQNonSym = 15.5f;
}
inline void longTee(Model& m) { m.hTee = 1234.5, m.bTee = 600.5, m.twTee = 12.5, m.tfTee = 25.5f; }
inline void longBoxNonSym(Model& m) {
  m.hBoxNonSym = 1234.5, m.b1BoxNonSym = 600.5, m.b2BoxNonSym = 700.5, m.cBoxNonSym = 25.5f;
  m.twBoxNonSym = 12.5, m.tf1BoxNonSym = 25.5, m.tf2BoxNonSym = 30.5;
}
inline void longPlateFlatbar(Model& m) {
  m.b1PlateFlatbar = 1234.5, m.tf1PlateFlatbar = 12.5f, m.hPlateFlatbar = 200.5;
  m.twPlateFlatbar = 10.5;
}
inline void longPlateLWeld(Model& m) {
  m.b1PlateLWeld = 1234.5, m.tf1PlateLWeld = 12.5, m.hPlateLWeld = 300.5;
  m.b2PlateLWeld = 100.5, m.twPlateLWeld = 11.5, m.tf2PlateLWeld = 16.5f;
}
inline void longPlateTee(Model& m) {
  m.b1PlateTee = 1234.5, m.tf1PlateTee = 25.5, m.hPlateTee = 600.5, m.b2PlateTee = 300.5;
  m.twPlateTee = 12.5, m.tf2PlateTee = 25.5f;
}
// An identification as long as a checker writes one.
inline void longIdentification(Model& m) {
  m.identGeneral = "HE 1000 x 584 special welded girder from plates S460 Reit B";
}

// Every family, and the cold-formed tube besides the hot-finished one.
inline const PageFamily kPageFamilies[] = {
    {"HEA", section::HEA},         {"HEB", section::HEB},
    {"HEM", section::HEM},         {"IPE", section::IPE},
    {"UPE", section::UPE},         {"SHS", section::SHS},
    {"RHS", section::RHS},         {"CFSHS", section::CFSHS},
    {"CFRHS", section::CFRHS},     {"AngleEqual", section::AngleEqual},
    {"AngleUnequal", section::AngleUnequal}, {"INP", section::INP},
    {"UNP", section::UNP},         {"IDoubleSym", section::IDoubleSym, longIDoubleSym},
    {"ISingleSym", section::ISingleSym, longISingleSym}, {"Box", section::Box, longBox},
    {"HSQSym", section::HSQSym, longHSQSym}, {"HSQNonSym", section::HSQNonSym, longHSQNonSym},
    {"Tee", section::Tee, longTee}, {"BoxNonSym", section::BoxNonSym, longBoxNonSym},
    {"Flatbar", section::Flatbar}, {"Tube", section::Tube},
    {"General", section::General, longIdentification},
    {"PlateFlatbar", section::PlateFlatbar, longPlateFlatbar},
    {"PlateL", section::PlateL},   {"PlateLWeld", section::PlateLWeld, longPlateLWeld},
    {"PlateBulbFlat", section::PlateBulbFlat}, {"PlateTee", section::PlateTee, longPlateTee},
    {"UB", section::UB},           {"J", section::J},
    {"PFC", section::PFC},
    {"TubeColdFormed", section::Tube, longTube},
};

inline void loadEveryRow(Model& m) {
  for (int r = 1; r <= 4; ++r) {
    m.loadQValue[r] = 1.0f * r;
    m.loadQChecked[r] = kTrue;
    m.loadQDirection[r] = static_cast<int16_t>(r % 2);
    m.loadQCategory[r] = static_cast<int16_t>(r <= 2 ? kCategoryG : kCategoryQ1);
  }
  for (int r = 1; r <= 3; ++r) {
    m.loadQt1[r] = 1, m.loadQt2[r] = 2;
    m.loadQtX1[r] = 0.5f * r, m.loadQtX2[r] = 5.5f;
    m.loadQtDirection[r] = static_cast<float>(r % 2);
    m.loadQtChecked[r] = kTrue;
    m.loadNValue[r] = 20.0f * r;
    m.loadNCategory[r] = static_cast<float>(r - 1);
    m.loadNChecked[r] = kTrue;
  }
  for (int r = 1; r <= 8; ++r) {
    m.loadPMKind[r] = static_cast<int16_t>(r % 2);
    m.loadPMValue[r] = 2.0f + r;
    m.loadPMX[r] = 0.6f * r;
    m.loadPMDirection[r] = static_cast<int16_t>((r / 2) % 2);
    m.loadPMCategory[r] = static_cast<int16_t>(r % 3);
    m.loadPMChecked[r] = kTrue;
  }
}

}  // namespace membrix::test
