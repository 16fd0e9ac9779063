// The window p26 "T": the four typed dimensions, mass and surface in fr2
// with the note that the T takes axial force only, and one frame fr3 with
// the section properties, the class in compression and the axial
// resistances.
//
// The fields refuse a flange as thick as the whole height (tf >= h: no
// stem) and a flange narrower than the stem (b < tw), which the section
// routine stops at.
#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/shared/section_display.h"
#include "sections/welded/tee_section.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p26";

using Row = CaptionedControl;

constexpr Row kDimensions[] = {{"h =", "isth", true},   {"b =", "istb1", true},
                               {"tw =", "isttw", true}, {"tf =", "isttf1", true},
                               {"g =", "ostg"},         {"S =", "ostf"}};
constexpr Row kLeft[] = {{"A =", "osta"},   {"Aeff =", "ostaeff"}, {"Iy =", "ostiy"},
                         {"Iz =", "ostiz"}, {"Iw =", "ostiw"},     {"Nt,Rd =", "ontrd"}};
constexpr Row kRight[] = {{"Wel,yt =", "ostwelyt"}, {"Wel,yb =", "ostwelyb"},
                          {"Wpl,y =", "ostwply"},   {"ez =", "ostezel"},
                          {"ez=", "ostezpl"},       {"Nc,Rd =", "oncrd"}};
constexpr Note kNotes[] = {{"Label3", "Note: Profile takes only N-loads (axial)"}};

const SectionWindowDescription kWindows[] = {{
    .window = kWindow,
    .caption = "T",
    .sectionType = section::Tee,
    .button = "p26i",
    .inputs = inputFormT,
    .fr2 = {4500, 3420},
    .dimensions = kDimensions,
    .properties = {.name = "fr3",
                   .caption = "Section property/Capacity",
                   .size = {9765, 1900},
                   .lineControl = "osectionclass",
                   .left = kLeft,
                   .right = kRight},
    .heightFactor = 1.12,
    .notes = kNotes,
}};

const ShownValue kValues[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "##0", " mm2"},
    {"ostaeff", [](const Model& m) -> double { return m.Aeff; }, "##0", " mm2"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
    {"ostiz", [](const Model& m) -> double { return m.Iz; }, "0.000E+0", " mm4"},
    {"ostiw", [](const Model& m) -> double { return m.Iw; }, "0.000E+0", " mm6"},
};
const ShownValue kResistances[] = {
    {"ontrd", [](const Model& m) { return m.NtRd; }, "0.0", " kN"},
    {"oncrd", [](const Model& m) { return m.NcRd; }, "0.0", " kN"},
};

constexpr const char* kNoStem = " tf < h ";
constexpr const char* kNarrowFlange = " tw <= b ";

// A typed dimension of the T (h, b and tw are held in 64-bit fields with a
// 32-bit value, as the project file reads them); an accepted value shows
// the window again after the recalculation.
InputField teeField(InputField f, std::string (*relation)(const Model&, float)) {
  f.relation = relation;
  f.afterRecalculate = showProfileDataAgain;
  return f;
}

// A typed dimension up to the end of its physical range.
InputField dimension(const char* control, auto value, float minimum, const char* message,
                     const char* next) {
  return upTo(minimumField(control, value, kAsTyped, minimum, message, next),
              physical::kDimension, Unit{"mm"});
}

}  // namespace

std::span<const SectionWindowDescription> teeSectionWindows() { return kWindows; }

InputForm inputFormT() {
  using M = const Model&;
  // The bound 0.1 is the 32-bit value, so that a typed 0.1 is accepted.
  return {kWindow,
          {teeField(dimension("isth", &Model::hTee, 20.0f, " h >= 20 ", "istb1"),
                    [](M m, float v) { return m.tfTee < v ? std::string() : kNoStem; }),
           teeField(dimension("istb1", &Model::bTee, 5.0f, " b >= 5 ", "isttw"),
                    [](M m, float v) { return v >= m.twTee ? std::string() : kNarrowFlange; }),
           teeField(dimension("isttw", &Model::twTee, 0.1f, " tw >= 0.1 ", "isttf1"),
                    [](M m, float v) { return v <= m.bTee ? std::string() : kNarrowFlange; }),
           teeField(dimension("isttf1", &Model::tfTee, 0.1f, " tf1 >= 0.1 ", "isth"),
                    [](M m, float v) { return v < m.hTee ? std::string() : kNoStem; })}};
}

void showDimensionsT(Model& m) { m.ui->apply(showFields(m, formOnce<inputFormT>())); }

void showPropertiesT(Model& m) {
  ControlUpdates u = showValues(m, kWindow, kValues);
  for (auto& r : showValues(m, kWindow, twoFibreShownValues())) u.push_back(std::move(r));
  u.push_back(setText(kWindow, "osectionclass",
                      kClassCaption + fmtGeneral(m, m.sectionClassN) + " (N)"));
  for (auto& r : showValues(m, kWindow, kResistances)) u.push_back(std::move(r));
  m.ui->apply(u);
}

}  // namespace membrix
