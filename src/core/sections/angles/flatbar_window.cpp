// The window p28 "Flatbar": the typed height and thickness, mass and
// surface in fr2, the properties in fr3, the class and resistances in fr4.
#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/angles/flatbar_section.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p28";

using Row = CaptionedControl;

constexpr Row kDimensions[] = {{"h =", "isth", true},
                               {"tw =", "isttw", true},
                               {"g =", "ostg"},
                               {"S =", "ostf"}};
constexpr Row kPropertyLeft[] = {{"A =", "osta"}, {"Iy =", "ostiy"}, {"Iz =", "ostiz"}};
constexpr Row kPropertyRight[] = {
    {"Ix =", "ostix"}, {"Wel,y =", "ostwely"}, {"Wpl,y =", "ostwply"}};
constexpr Row kCapacityLeft[] = {{"Nt,Rd =", "ontd"}, {"Vc,z,Rd =", "ovzd"}};
constexpr Row kCapacityRight[] = {{"My,Rd =", "omyd"}};

const SectionWindowDescription kWindows[] = {{
    .window = kWindow,
    .caption = "Flatbar",
    .sectionType = section::Flatbar,
    .button = "p28i",
    .inputs = inputFormFlatbar,
    .fr2 = {4500, 3420},
    .dimensions = kDimensions,
    .properties = {.name = "fr3",
                   .caption = kPropertyFrameCaption,
                   .size = {9765, 1350},
                   .left = kPropertyLeft,
                   .right = kPropertyRight},
    .capacity = {.name = "fr4",
                 .caption = kCapacityFrameCaption,
                 .size = {9765, 1350},
                 .lineCaption = "Sectionclass: ",
                 .lineControl = "osectionclass",
                 .left = kCapacityLeft,
                 .right = kCapacityRight},
}};

const ShownValue kValues[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "##0", " mm2"},
    {"ostix", [](const Model& m) -> double { return m.Ix; }, "0.000E+0", " mm4"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
    {"ostiz", [](const Model& m) -> double { return m.Iz; }, "0.000E+0", " mm4"},
    {"ostwely", [](const Model& m) -> double { return m.Wely; }, "0.000E+0", " mm3"},
    {"ostwply", [](const Model& m) -> double { return m.Wply; }, "0.000E+0", " mm3"},
    {"ostg", [](const Model& m) -> double { return m.g; }, "#0.0", " kg/m"},
    {"ostf", [](const Model& m) -> double { return m.S; }, "#0.000", " m2/m"},
};
const ShownValue kResistances[] = {
    {"ontd", [](const Model& m) { return m.NtRd; }, "#0.0", " kN"},
    {"ovzd", [](const Model& m) { return m.VzRd; }, "#0.0", " kN"},
    {"omyd", [](const Model& m) { return m.MyRd; }, "#0.0", " kNm"},
};

// An accepted dimension shows the window's values again after the
// recalculation.
InputField dimensionField(const char* control, float Model::*dim, const char* pattern,
                          float minimum, const char* message, const char* next) {
  InputField f = minimumField(control, dim, pattern, minimum, message, next);
  f.afterRecalculate = showProfileDataAgain;
  return upTo(std::move(f), physical::kDimension, Unit{"mm"});
}

}  // namespace

std::span<const SectionWindowDescription> flatbarSectionWindows() { return kWindows; }

InputForm inputFormFlatbar() {
  // The bound 0.1 is the 32-bit value, so that a typed 0.1 is accepted.
  return {kWindow,
          {dimensionField("isth", &Model::hFlatbar, kAsTyped, 5.0f, " h >= 5 ", "isttw"),
           dimensionField("isttw", &Model::tFlatbar, kAsTyped, 0.1f, " tw >= 0.1 ", "isth")}};
}

void showDimensionsFlatbar(Model& m) { m.ui->apply(showFields(m, formOnce<inputFormFlatbar>())); }

void showPropertiesFlatbar(Model& m) {
  ControlUpdates u = showValues(m, kWindow, kValues);
  u.push_back(setText(kWindow, "osectionclass",
                      fmtGeneral(m, m.sectionClassN) + "/" + fmtGeneral(m, m.sectionClassMy) +
                          " N/My"));
  for (auto& r : showValues(m, kWindow, kResistances)) u.push_back(std::move(r));
  m.ui->apply(u);
}

}  // namespace membrix
