// The window p31 "Tube": diameter and wall, the forming (it picks the
// buckling curve only), mass and surface and the class 4 note in fr2; the
// properties in fr3 and the class and resistances in fr4, side by side.
#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/hollow/tube_section.h"
#include "sections/shared/section_display.h"
#include "sections/shared/section_windows.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p31";
constexpr const char* kNoBore = " t < d/2 ";

using Row = CaptionedControl;

constexpr Row kDimensions[] = {
    {"d =", "istd", true}, {"t =", "isttw", true}, {"g =", "ostg"}, {"S =", "ostf"}};
// One column in each of the two frames side by side.
constexpr Row kProperties[] = {{"A =", "osta"},
                               {"Iy =", "ostiy"},
                               {"Ix =", "ostix"},
                               {"Wel,y =", "ostwely"},
                               {"Wpl,y =", "ostwply"}};
constexpr Row kCapacity[] = {{"N,Rd =", "ontd"}, {"M,Rd =", "omyd"}, {"Vc,Rd =", "ovzd"}};

constexpr OptionButton kForming[] = {{"Cold formed", "optcold", 0},
                                     {"Hot finished", "opthot", 1}};
const OptionGroup kOptions[] = {{.frame = nullptr,
                                 .caption = nullptr,
                                 .note = nullptr,
                                 .field = &Model::tubeForming,
                                 .buttons = kForming,
                                 .refresh = true}};
constexpr Note kNotes[] = {{"LblWarning",
                            "Note: Local buckling not taken into account (Section Class 4)",
                            Block::Dimensions, true}};

const SectionWindowDescription kWindows[] = {{
    .window = kWindow,
    .caption = "Tube",
    .sectionType = section::Tube,
    .button = "p31i",
    .inputs = inputFormTube,
    .fr2 = {5100, 3420},
    .dimensions = kDimensions,
    .properties = {.name = "fr3",
                   .caption = kPropertyFrameCaption,
                   .size = {4800, 1800},
                   .left = kProperties},
    .capacity = {.name = "fr4",
                 .caption = kCapacityFrameCaption,
                 .size = {4800, 1800},
                 .lineCaption = "Sectionclass: ",
                 .lineControl = "osectionclass",
                 .left = kCapacity},
    .layout = FrameLayout::SideBySide,
    .heightFactor = 1.13,
    .options = kOptions,
    .notes = kNotes,
}};

const ShownValue kValues[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "##0", " mm2"},
    {"ostix", [](const Model& m) -> double { return m.Ix; }, "0.000E+0", " mm4"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
    {"ostwely", [](const Model& m) -> double { return m.Wely; }, "0.000E+0", " mm3"},
    {"ostwply", [](const Model& m) -> double { return m.Wply; }, "0.000E+0", " mm3"},
    {"ostg", [](const Model& m) -> double { return m.g; }, "#0.0", " kg/m"},
    {"ostf", [](const Model& m) -> double { return m.S; }, "#0.000", " m2/m"},
    {"ontd", [](const Model& m) { return m.NtRd; }, "#0.0", " kN"},
    {"ovzd", [](const Model& m) -> double { return m.VczRd; }, "#0.0", " kN"},
    {"omyd", [](const Model& m) { return m.MyRd; }, "#0.0", " kNm"},
};

// The recalculation of an accepted dimension shows the window's values
// before the member checks: a class 4 tube, which stops at them, keeps its
// values and note on show.
InputField dimensionField(const char* control, float Model::*dim, float minimum,
                          const char* message, const char* next) {
  return upTo(minimumField(control, dim, kAsTyped, minimum, message, next),
              physical::kDimension, Unit{"mm"});
}

}  // namespace

std::span<const SectionWindowDescription> tubeSectionWindows() { return kWindows; }

InputForm inputFormTube() {
  InputField d = dimensionField("istd", &Model::dTube, 20.0f, " d >= 20 ", "isttw");
  d.relation = [](const Model& m, float v) {
    return m.tTube < v / 2 ? std::string() : kNoBore;
  };
  // The bound 0.1 is the 32-bit value, so that a typed 0.1 is accepted.
  // The message names the field "t", as the window captions it (the plain
  // rule says " tw >= 0.1 ").
  InputField t = dimensionField("isttw", &Model::tTube, 0.1f, " t >= 0.1 ", "istd");
  t.relation = [](const Model& m, float v) {
    return v < m.dTube / 2 ? std::string() : kNoBore;
  };
  return {kWindow, {d, t}};
}

void showDimensionsTube(Model& m) {
  ControlUpdates u = showFields(m, formOnce<inputFormTube>());
  for (auto& o : optionStates(m, kWindows[0])) u.push_back(std::move(o));
  m.ui->apply(u);
}

void showPropertiesTube(Model& m) {
  ControlUpdates u = showValues(m, kWindow, kValues);
  u.push_back(setText(kWindow, "osectionclass", fmtGeneral(m, m.sectionClassN)));
  u.push_back(setNumber(kWindow, "LblWarning", Prop::Visible, m.sectionClassN > 3 ? 1 : 0));
  m.ui->apply(u);
}

}  // namespace membrix
