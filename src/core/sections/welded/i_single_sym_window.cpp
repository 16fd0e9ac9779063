// The window p22 "I - single symmetric": the six typed dimensions, mass and
// surface in fr2, the section properties in fr3 and, in fr4, the class,
// effective moduli and My,Rd of the two bending cases side by side (top
// flange in compression: case 2; bottom flange in compression: case 1)
// above the resistances that do not depend on the case.
//
// The fields refuse dimensions that leave no flat web between the flanges
// and their welds (d = h - tf1 - tf2 - 2 r <= 0, r the weld allowance) or
// no flat outstand of a flange beside the web and its welds (c = (b - tw -
// 2 r) / 2 <= 0): the section routines would form plates of no or negative
// size, or a negative c / tf.
#include <string>

#include "base/number_format.h"
#include "base/typed_number.h"
#include "model/model.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"
#include "sections/welded/i_single_sym.h"

namespace membrix {
namespace {

constexpr const char* kWindow = "p22";

using Row = CaptionedControl;

constexpr Row kDimensions[] = {{"h =", "isth", true},    {"b1 =", "istb1", true},
                               {"b2 =", "istb2", true},  {"tw =", "isttw", true},
                               {"tf1 =", "isttf1", true}, {"tf2 =", "isttf2", true},
                               {"g =", "ostg"},           {"S =", "ostf"}};
constexpr Row kPropertyLeft[] = {{"A =", "osta"},       {"Iy =", "ostiy"},
                                 {"Ix =", "ostix"},     {"Wel,y =", "ostwely"},
                                 {"Wpl,y =", "ostwply"}, {"ezel =", "ostezel"},
                                 {"zs =", "ostzs"}};
constexpr Row kPropertyRight[] = {{"Aeff =", "ostaeff"},  {"Iz =", "ostiz"},
                                  {"Iw =", "ostiw"},      {"Wel,z =", "ostwelz"},
                                  {"Wpl,z =", "ostwplz"}, {"ezpl =", "ostezpl"}};
// The left column holds case 2 under the first heading; the right rows
// without caption put case 1 beside it under the second.
constexpr Row kCapacityLeft[] = {{"Cross Section Class:", "osectionclass2"},
                                 {"Weff,yt =", "ostweffy2t"},
                                 {"Weff,yb=", "ostweffy2b"},
                                 {"My,Rd =", "omycrd2"},
                                 {"Nt,Rd =", "ontd"},
                                 {"Vc,z,Rd =", "ovrzd"}};
constexpr Row kCapacityRight[] = {{"", "osectionclass1"}, {"", "ostweffy1t"},
                                  {"", "ostweffy1b"},     {"", "omycrd1"},
                                  {"Nc,Rd =", "oncd"},    {"Vc,y,Rd =", "ovryd"}};

const SectionWindowDescription kWindows[] = {{
    .window = kWindow,
    .caption = "I - single symmetric",
    .sectionType = section::ISingleSym,
    .button = "p22i",
    .inputs = inputFormISingleSym,
    .fr2 = {5040, 3420},
    .dimensions = kDimensions,
    .properties = {.name = "fr3",
                   .caption = kPropertyFrameCaption,
                   .size = {9765, 1950},
                   .left = kPropertyLeft,
                   .right = kPropertyRight},
    .capacity = {.name = "fr4",
                 .caption = kCapacityFrameCaption,
                 .size = {9765, 2250},
                 .heading1 = kTopFlangeInCompression,
                 .heading2 = kBottomFlangeInCompression,
                 .left = kCapacityLeft,
                 .right = kCapacityRight},
}};

const ShownValue kValues[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "##0", " mm2"},
    {"ostaeff", [](const Model& m) -> double { return m.Aeff; }, "##0", " mm2"},
    {"ostix", [](const Model& m) -> double { return m.Ix; }, "0.000E+0", " mm4"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
    {"ostiz", [](const Model& m) -> double { return m.Iz; }, "0.000E+0", " mm4"},
    {"ostiw", [](const Model& m) -> double { return m.Iw; }, "0.000E+0", " mm6"},
    {"ostwely", [](const Model& m) -> double { return m.Wely; }, "0.000E+0", " mm3"},
    {"ostwelz", [](const Model& m) -> double { return m.Welz; }, "0.000E+0", " mm3"},
    {"ostwply", [](const Model& m) -> double { return m.Wply; }, "0.000E+0", " mm3"},
    {"ostwplz", [](const Model& m) -> double { return m.Wplz; }, "0.000E+0", " mm3"},
    {"ostezel", [](const Model& m) -> double { return m.ezel; }, "#0.0", " mm (elastic)"},
    {"ostezpl", [](const Model& m) -> double { return m.ezpl; }, "#0.0", " mm (plastic)"},
    {"ostzs", [](const Model& m) -> double { return m.zs; }, "#0.0", " mm"},
    {"ostg", [](const Model& m) -> double { return m.g; }, "#0.0", " kg/m"},
    {"ostf", [](const Model& m) -> double { return m.S; }, "#0.000", " m2/m"},
};
const ShownValue kCapacities[] = {
    {"ostweffy1t", [](const Model& m) -> double { return m.Weffyt1; }, "0.000E+0", " mm3"},
    {"ostweffy1b", [](const Model& m) -> double { return m.Weffyb1; }, "0.000E+0", " mm3"},
    {"ostweffy2t", [](const Model& m) -> double { return m.Weffyt2; }, "0.000E+0", " mm3"},
    {"ostweffy2b", [](const Model& m) -> double { return m.Weffyb2; }, "0.000E+0", " mm3"},
    {"ontd", [](const Model& m) { return m.NtRd; }, "#0.0", " kN"},
    {"oncd", [](const Model& m) { return m.NcRd; }, "#0.0", " kN"},
    {"omycrd1", [](const Model& m) -> double { return m.MyRd1; }, "0.0", " kNm"},
    {"omycrd2", [](const Model& m) { return m.MyRd2; }, "0.0", " kNm"},
    {"ovrzd", [](const Model& m) -> double { return m.VczRd; }, "0.0", " kN"},
    {"ovryd", [](const Model& m) { return m.VcyRd; }, "0.0", " kN"},
};

// The messages of the relations between the dimensions.
constexpr const char* kNoWeb = " d = h-tf1-tf2-2*r > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoOutstand1 = " c1 = (b1-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ";
constexpr const char* kNoOutstand2 = " c2 = (b2-tw-2*r)/2 > 0 (r = max(tw/2, 4)) ";

// Formed as the section routine forms d and c.
std::string web(double h, double tf1, double tf2, double tw) {
  return hasFlatWeb(h - tf1 - tf2, tw, 2) ? std::string() : kNoWeb;
}
std::string outstands(double tw, double b1, double b2) {
  if (!hasFlangeOutstand(b1, tw)) return kNoOutstand1;
  if (!hasFlangeOutstand(b2, tw)) return kNoOutstand2;
  return {};
}

// An accepted dimension shows the window's values again after the
// recalculation, with the shear resistance the checks have just formed.
InputField dimensionField(const char* control, float Model::*dim, const char* pattern,
                          float minimum, const char* message, const char* next,
                          std::string (*relation)(const Model&, float)) {
  InputField f = minimumField(control, dim, pattern, minimum, message, next);
  f.relation = relation;
  f.afterRecalculate = showProfileDataAgain;
  return upTo(std::move(f), physical::kDimension, Unit{"mm"});
}

}  // namespace

std::span<const SectionWindowDescription> iSingleSymSectionWindows() { return kWindows; }

InputForm inputFormISingleSym() {
  using M = const Model&;
  // The bound 0.1 is the 32-bit value, so that a typed 0.1 is accepted.
  return {kWindow,
          {dimensionField("isth", &Model::hISingleSym, kAsTyped, 20.0f, " h >= 20 ", "istb1",
                          [](M m, float v) {
                            return web(v, m.tf1ISingleSym, m.tf2ISingleSym, m.twISingleSym);
                          }),
           dimensionField("istb1", &Model::b1ISingleSym, kAsTyped, 5.0f, " b >= 5 ", "istb2",
                          [](M m, float v) {
                            return outstands(m.twISingleSym, v, m.b2ISingleSym);
                          }),
           dimensionField("istb2", &Model::b2ISingleSym, kAsTyped, 5.0f, " b2 >= 5 ", "isttw",
                          [](M m, float v) {
                            return outstands(m.twISingleSym, m.b1ISingleSym, v);
                          }),
           dimensionField("isttw", &Model::twISingleSym, kAsTyped, 0.1f, " tw >= 0.1 ",
                          "isttf1",
                          [](M m, float v) {
                            const std::string broken =
                                outstands(v, m.b1ISingleSym, m.b2ISingleSym);
                            return broken.empty() ? web(m.hISingleSym, m.tf1ISingleSym,
                                                        m.tf2ISingleSym, v)
                                                  : broken;
                          }),
           dimensionField("isttf1", &Model::tf1ISingleSym, kAsTyped, 0.1f, " tf1 >= 0.1 ",
                          "isttf2",
                          [](M m, float v) {
                            return web(m.hISingleSym, v, m.tf2ISingleSym, m.twISingleSym);
                          }),
           dimensionField("isttf2", &Model::tf2ISingleSym, kAsTyped, 0.1f, " tf2 >= 0.1 ",
                          "isth",
                          [](M m, float v) {
                            return web(m.hISingleSym, m.tf1ISingleSym, v, m.twISingleSym);
                          })}};
}

void showDimensionsISingleSym(Model& m) { m.ui->apply(showFields(m, formOnce<inputFormISingleSym>())); }

void showPropertiesISingleSym(Model& m) {
  ControlUpdates u = showValues(m, kWindow, kValues);
  u.push_back(setText(kWindow, "osectionclass1", fmtGeneral(m, m.sectionClass1)));
  u.push_back(setText(kWindow, "osectionclass2", fmtGeneral(m, m.sectionClass2)));
  for (auto& r : showValues(m, kWindow, kCapacities)) u.push_back(std::move(r));
  m.ui->apply(u);
}

}  // namespace membrix
