// The window p23 "Box - Double symmetric": the five typed dimensions, the
// weld question (it picks the buckling curve only) with its picture of the
// curve rule, the properties in fr3 and the class and resistances in fr4.
#include <string>
#include <utility>

#include "base/typed_number.h"
#include "model/model.h"
#include "sections/hollow/box_section.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"
#include "sections/shared/section_windows.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p23";

// The message of the cell between the webs.
constexpr const char* kNoCell = " a < b/2-tw ";

using Row = CaptionedControl;

constexpr Row kDimensions[] = {{"h =", "isth", true},
                               {"b =", "istb1", true},
                               {"a =", "ista", true},
                               {"tw =", "isttw", true},
                               {"tf =", "isttf", true}};
constexpr Row kPropertyLeft[] = {{"A =", "osta"},        {"Iy =", "ostiy"},
                                 {"Ix =", "ostix"},      {"Wel,y =", "ostwely"},
                                 {"Wpl,y =", "ostwply"}, {"Weff,y =", "ostweffy"},
                                 {"g =", "ostg"}};
constexpr Row kPropertyRight[] = {{"Aeff =", "ostaeff"},  {"Iz =", "ostiz"},
                                  {"Iw =", "ostiw"},      {"Wel,z =", "ostwelz"},
                                  {"Wpl,z =", "ostwplz"}, {"Weff,z =", "ostweffz"},
                                  {"S =", "ostf"}};

constexpr OptionButton kWeld[] = {{"Yes", "oweld0", 0, "Based on Cold rolling"},
                                  {"No", "oweld1", 1}};
const OptionGroup kOptions[] = {{.frame = "Frame4",
                                 .caption = "Weldsize (buckling curves)",
                                 .note = "a>tw/2",
                                 .field = &Model::boxWeldOption,
                                 .buttons = kWeld,
                                 .refresh = true,
                                 .pictureControl = "Picture1",
                                 .picture = "boxweld"}};
// The picture button shows the curve rule over the window.
constexpr WindowButton kButtons[] = {{"Picture", nullptr, "glasses", nullptr}};
constexpr PopupPicture kCurveRule{"picbox", "boxcurves", {4800, 3000}, 0.55, 0.55};

const SectionWindowDescription kWindows[] = {{
    .window = kWindow,
    .caption = "Box - Double symmetric",
    .sectionType = section::Box,
    .button = "p23i",
    .inputs = inputFormBox,
    .fr2 = {5400, 3420},
    .dimensionCaption = "Dimension ",
    .dimensions = kDimensions,
    .properties = {.name = "fr3",
                   .caption = kPropertyFrameCaption,
                   .size = {8205, 2300},
                   .left = kPropertyLeft,
                   .right = kPropertyRight},
    .capacity = sectionCapacityFrame(),
    .options = kOptions,
    .buttons = kButtons,
    .popup = &kCurveRule,
}};

// The recalculation of an accepted dimension shows the window's values
// (before its member checks, so that a failing check leaves them on show).
InputField dimensionField(std::string control, float Model::*value, std::string pattern,
                          float minimum, std::string message, std::string next) {
  return upTo(minimumField(std::move(control), value, std::move(pattern), minimum,
                           std::move(message), std::move(next)),
              physical::kDimension, Unit{"mm"});
}

// a < b/2 - tw with b/2 - tw as a 32-bit value.
std::string cellRule(float a, float b, float tw) {
  return static_cast<float>(b / 2.0 - tw) > a ? std::string() : kNoCell;
}

}  // namespace

std::span<const SectionWindowDescription> boxSectionWindows() { return kWindows; }

InputForm inputFormBox() {
  InputField h = dimensionField("isth", &Model::hBox, kAsTyped, 20.0f, " h >= 20 ", "istb1");
  h.relation = [](const Model& m, float v) { return flatWebRule(v, m.tfBox, m.twBox); };
  InputField b = dimensionField("istb1", &Model::bBox, kAsTyped, 5.0f, " b >= 5 ", "ista");
  b.relation = [](const Model& m, float v) { return cellRule(m.aBox, v, m.twBox); };
  InputField a = dimensionField("ista", &Model::aBox, kAsTyped, 0.0f, " a >= 0 ", "isttw");
  a.relation = [](const Model& m, float v) { return cellRule(v, m.bBox, m.twBox); };
  // The bound 0.1 is the 32-bit value, so that a typed 0.1 is accepted.
  InputField tw = dimensionField("isttw", &Model::twBox, kAsTyped, 0.1f, " tw >= 0.1 ", "isttf");
  tw.relation = [](const Model& m, float v) {
    const std::string broken = cellRule(m.aBox, m.bBox, v);
    return broken.empty() ? flatWebRule(m.hBox, m.tfBox, v) : broken;
  };
  InputField tf = dimensionField("isttf", &Model::tfBox, kAsTyped, 0.1f, " tf >= 0.1 ", "isth");
  tf.relation = [](const Model& m, float v) { return flatWebRule(m.hBox, v, m.twBox); };
  return {kWindow, {h, b, a, tw, tf}};
}

void showDimensionsBox(Model& m) {
  ControlUpdates u = showFields(m, formOnce<inputFormBox>());
  for (auto& o : optionStates(m, kWindows[0])) u.push_back(std::move(o));
  m.ui->apply(u);
}

void showPropertiesBox(Model& m) { m.ui->apply(sectionPropertyLabels(m, kWindow)); }

}  // namespace membrix
