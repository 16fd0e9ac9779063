#include "sections/rolled/section_windows.h"

#include <cstdint>

#include "model/model.h"
#include "sections/rolled/british_channels.h"
#include "sections/rolled/british_i_sections.h"
#include "sections/rolled/rolled_windows.h"
#include "sections/rolled/upe_section.h"
#include "sections/rolled/welded_i_section.h"

namespace membrix {
namespace {

using Row = CaptionedControl;

// Dimension rows of the windows: the size's dimensions, then the mass and
// the surface the section's calculation gives, all of them values of the
// size chosen.
constexpr Row kIRows[] = {catalogueDimension("h =", "sth"),   catalogueDimension("b =", "stb"),
                          catalogueDimension("tw =", "sttw"), catalogueDimension("tf =", "sttf"),
                          catalogueDimension("r =", "str"),   catalogueValue("g =", "ostg"),
                          catalogueValue("S =", "ostf")};
constexpr Row kUPERows[] = {catalogueDimension("h =", "sth"),   catalogueDimension("b =", "stb"),
                            catalogueDimension("tw =", "sttw"), catalogueDimension("tf =", "sttf"),
                            catalogueDimension("r =", "str"),   catalogueValue("et =", "ste"),
                            catalogueValue("es =", "stes"),     catalogueValue("g =", "ostg"),
                            catalogueValue("S =", "ostf")};
constexpr Row kUNPRows[] = {catalogueDimension("h =", "sth"),   catalogueDimension("b =", "stb"),
                            catalogueDimension("tw =", "sttw"), catalogueDimension("tf =", "sttf"),
                            catalogueDimension("r1 =", "str1"), catalogueDimension("r2 =", "str2"),
                            catalogueValue("et =", "ste"),      catalogueValue("es =", "stes"),
                            catalogueValue("g =", "ostg"),      catalogueValue("S =", "ostf")};
constexpr Row kPFCRows[] = {catalogueDimension("h =", "sth"),
                            catalogueDimension("b =", "stb"),
                            catalogueDimension("tw =", "sttw"),
                            catalogueDimension("tf =", "sttf"),
                            catalogueValue("et =", "ste"),
                            catalogueValue("es =", "stes"),
                            catalogueDimension("r1 =", "str", "lr1"),
                            catalogueDimension("r2 =", "str2", "lr2"),
                            catalogueValue("g =", "ostg"),
                            catalogueValue("S =", "ostf")};
constexpr Row kWeldedRows[] = {{"h =", "isth", true},   {"b =", "istb1", true},
                               {"tw =", "isttw", true}, {"tf =", "isttf", true},
                               {"g =", "ostg"},         {"S =", "ostf"}};

constexpr Row kUniversalSeries[] = {{"UB", "prof1"}, {"UC", "prof2"}, {"UBP", "prof3"}};
constexpr Row kChannelSeries[] = {{"PFC", "prof1"}, {"CH", "prof2"}};

// The result frames every window of these families shows.
const ResultFrame kProperties = sectionPropertyFrame();
const ResultFrame kCapacity = sectionCapacityFrame();

// A window of these families: a size list (or typed fields) in fr2 and the
// two result frames.
SectionWindowDescription rolled(SectionWindowDescription w) {
  w.properties = kProperties;
  w.capacity = kCapacity;
  return w;
}

void storeUniversalRow(Model& m, int p) {
  const auto row = static_cast<int16_t>(p);
  switch (m.britishIProfileType) {
    case 1: m.rowUB = row; break;
    case 2: m.rowUC = row; break;
    case 3: m.rowUBP = row; break;
    default: break;  // a damaged series code stores nothing
  }
}

void storeChannelRow(Model& m, int p) {
  const auto row = static_cast<int16_t>(p);
  switch (m.britishChannelProfileType) {
    case 1: m.rowPFC = row; break;
    case 2: m.rowCH = row; break;
    default: break;
  }
}

// The option handler refills the list, whose selection of the series' row
// stores it and recalculates; it recalculates once more itself.
void chooseUniversalSeries(Model& m, int kind) {
  m.britishIProfileType = static_cast<int16_t>(kind);
  fillSizeListUB(m);
  m.steps.recalculate(m);
}

// The recalculation comes from the list's handler alone.
void chooseChannelSeries(Model& m, int kind) {
  m.britishChannelProfileType = static_cast<int16_t>(kind);
  fillSizeListPFC(m);
}

const SectionWindowDescription kWindows[] = {
    rolled({.window = "p01", .caption = "HEA", .sectionType = section::HEA, .button = "p01i",
            .load = [](Model& m) { m.sectionType = section::HEA; fillSizeListHEA(m); },
            .storeRow = [](Model& m, int p) { m.rowHEA = static_cast<int16_t>(p); },
            .closesOnFocusLoss = false, .fr2 = {4500, 3645}, .dimensions = kIRows}),
    rolled({.window = "p02", .caption = "HEB", .sectionType = section::HEB, .button = "p02i",
            .load = fillSizeListHEB,
            .storeRow = [](Model& m, int p) { m.rowHEB = static_cast<int16_t>(p); },
            .refreshAfterChoice = true, .fr2 = {4500, 3645}, .dimensions = kIRows}),
    rolled({.window = "p03", .caption = "HEM", .sectionType = section::HEM, .button = "p03i",
            .load = [](Model& m) { fillSizeListHEM(m); selectSizeHEM(m); },
            .storeRow = [](Model& m, int p) { m.rowHEM = static_cast<int16_t>(p); },
            .refreshAfterChoice = true, .fr2 = {4500, 3645}, .dimensions = kIRows}),
    rolled({.window = "p04", .caption = "IPE", .sectionType = section::IPE, .button = "p04i",
            .load = fillSizeListIPE,
            .storeRow = [](Model& m, int p) { m.rowIPE = static_cast<int16_t>(p); },
            .refreshAfterChoice = true, .fr2 = {4230, 3645}, .dimensions = kIRows}),
    rolled({.window = "p05", .caption = "UPE", .sectionType = section::UPE, .button = "p05i",
            .load = fillSizeListUPE,
            .storeRow = [](Model& m, int p) { m.rowUPE = static_cast<int16_t>(p); },
            .refreshAfterChoice = true, .fr2 = {4755, 3405}, .dimensions = kUPERows}),
    rolled({.window = "p15", .caption = "INP", .sectionType = section::INP, .button = "p15i",
            .load = fillSizeListINP,
            .storeRow = [](Model& m, int p) { m.rowINP = static_cast<int16_t>(p); },
            .refreshAfterChoice = true, .fr2 = {4230, 3645}, .dimensions = kIRows}),
    rolled({.window = "p16", .caption = "UNP", .sectionType = section::UNP, .button = "p16i",
            .load = fillSizeListUNP,
            .storeRow = [](Model& m, int p) { m.rowUNP = static_cast<int16_t>(p); },
            .fr2 = {4755, 3495}, .dimensions = kUNPRows}),
    rolled({.window = "p21", .caption = "I - double symetric", .sectionType = section::IDoubleSym,
            .button = "p21i", .inputs = inputFormIDoubleSym, .fr2 = {4770, 3495},
            .dimensions = kWeldedRows}),
    rolled({.window = "p101", .caption = "British profile UB/UC/UBP", .sectionType = section::UB,
            .button = "p101i", .load = fillSizeListUB, .storeRow = storeUniversalRow,
            .chooseSeries = chooseUniversalSeries, .closesOnFocusLoss = false,
            .fr2 = {4500, 3645}, .dimensions = kIRows, .series = kUniversalSeries}),
    rolled({.window = "p102", .caption = "British profile J", .sectionType = section::J,
            .button = "p102i", .load = fillSizeListJ,
            .storeRow = [](Model& m, int p) { m.rowJ = static_cast<int16_t>(p); },
            .closesOnFocusLoss = false, .fr2 = {4500, 3645}, .dimensions = kIRows}),
    rolled({.window = "p103", .caption = "British profile PFC/CH", .sectionType = section::PFC,
            .button = "p103i", .load = fillSizeListPFC, .storeRow = storeChannelRow,
            .chooseSeries = chooseChannelSeries, .refreshAfterChoice = true,
            .fr2 = {4755, 3540}, .dimensions = kPFCRows, .series = kChannelSeries}),
};

}  // namespace

std::span<const SectionWindowDescription> rolledSectionWindows() { return kWindows; }

const SectionWindowDescription* findRolledSectionWindow(std::string_view window) {
  for (const auto& w : kWindows)
    if (window == w.window) return &w;
  return nullptr;
}

}  // namespace membrix
