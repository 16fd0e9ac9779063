// The windows p10 and p11 of the rolled angles: the size list, the end
// connection and the dimensions in fr2, the properties in fr3, the class
// for axial force and the resistances in fr4.
#include "sections/angles/angle_windows.h"

#include <string>
#include <vector>

#include "base/number_format.h"
#include "model/model.h"
#include "sections/angles/angle_sections.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

using Row = CaptionedControl;

constexpr Row kEqualRows[] = {catalogueDimension("h =", "sth"), catalogueDimension("b =", "stb"),
                              catalogueDimension("t =", "sttw"), catalogueDimension("r =", "str"),
                              catalogueValue("ey =", "stey"), catalogueValue("ez =", "stez"),
                              catalogueValue("u1 =", "stu1"), catalogueValue("u2 =", "stu2"),
                              catalogueValue("v1 =", "stv1")};
constexpr Row kUnequalRows[] = {catalogueDimension("h =", "sth"), catalogueDimension("b =", "stb"),
                                catalogueDimension("t =", "sttw"), catalogueDimension("r =", "str"),
                                catalogueValue("ey =", "stey"), catalogueValue("ez =", "stez"),
                                catalogueValue("u1 =", "stu1"), catalogueValue("u2 =", "stu2"),
                                catalogueValue("v1 =", "stv1"), catalogueValue("v3 =", "stv3")};

constexpr Row kPropertyLeft[] = {{"A =", "osta"},   {"Aeff =", "ostaeff"}, {"Iy =", "ostiy"},
                                 {"Iz =", "ostiz"}, {"Iu =", "ostiu"},     {"Iv =", "ostiv"},
                                 {"alfa =", "ostalfa"}};
constexpr Row kPropertyRight[] = {{"Wy =", "ostwy"},         {"Wz =", "ostwz"},
                                  {"Wu =", "ostwu"},         {"Wv =", "ostwv"},
                                  catalogueValue("g =", "ostg"), catalogueValue("S =", "ostf")};
constexpr Row kCapacityLeft[] = {{"Nt,Rd =", "ontd"},
                                 {"Nc,Rd =", "oncd"},
                                 {"Vc,y,Rd =", "ovyd"},
                                 {"Vc,z,Rd =", "ovzd"}};
constexpr Row kCapacityRight[] = {{"My,Rd =", "omyd"},
                                  {"Mz,Rd =", "omzd"},
                                  {"Mu,Rd =", "omud"},
                                  {"Mv,Rd =", "omvd"}};

constexpr const char* kBoltsNote = "(Ref EC3, BB.1.2)";
constexpr const char* kConnectionCaption = "Force transfer (buckling)";
constexpr OptionButton kBolts[] = {{"One bolt", "opt_l10_1", 1}, {"Two bolts", "opt_l10_2", 2}};
constexpr OptionButton kLegs[] = {{"One leg", "opt_l10_1", 1}, {"Two legs", "opt_l10_2", 2}};
// The connection acts on the buckling resistances: it stands with them.
const OptionGroup kBoltGroup[] = {{"Frame4", kConnectionCaption, kBoltsNote,
                                   &Model::angleConnection, kBolts, false, Block::Capacity}};
const OptionGroup kLegGroup[] = {{"Frame4", kConnectionCaption, kBoltsNote,
                                  &Model::angleConnection, kLegs, false, Block::Capacity}};

constexpr TwipSize kPic1{3405, 3900};
constexpr TwipSize kFr2{5200, 3900};
constexpr TwipSize kFr3{9765, 2300};
constexpr TwipSize kFr4{9765, 2300};

SectionWindowDescription angle(SectionWindowDescription w) {
  w.refreshAfterChoice = true;
  w.pic1 = kPic1;
  w.fr2 = kFr2;
  w.properties = {.name = "fr3",
                  .caption = "Section property && Weight",
                  .size = kFr3,
                  .left = kPropertyLeft,
                  .right = kPropertyRight};
  w.capacity = {.name = "fr4",
                .caption = kCapacityFrameCaption,
                .size = kFr4,
                .lineCaption = kClassCaption,
                .lineControl = "osectionclass",
                .left = kCapacityLeft,
                .right = kCapacityRight};
  return w;
}

const SectionWindowDescription kWindows[] = {
    angle({.window = "p10", .caption = "L-equal", .sectionType = section::AngleEqual,
           .button = "p10i", .load = fillSizeListAngleEqual,
           .storeRow = [](Model& m, int p) { m.rowL1 = static_cast<int16_t>(p); },
           .dimensionCaption = "Dimension", .dimensions = kEqualRows, .options = kBoltGroup}),
    angle({.window = "p11", .caption = "L-unequal", .sectionType = section::AngleUnequal,
           .button = "p11i", .load = fillSizeListAngleUnequal,
           .storeRow = [](Model& m, int p) { m.rowL2 = static_cast<int16_t>(p); },
           .dimensions = kUnequalRows, .options = kLegGroup}),
};
const SectionWindowDescription& kEqual = kWindows[0];
const SectionWindowDescription& kUnequal = kWindows[1];

constexpr int kLastRowL1 = 61, kLastRowL2 = 48;

// Every row is listed, also a row that a short table file left empty
// ("L 0x0x0"): its loader refuses it when it is chosen.
void fillAndSelect(Model& m, const SectionWindowDescription& w, int lastRow, int row) {
  std::vector<std::string> items;
  for (int i = 0; i <= lastRow; ++i) items.push_back(angleSizeName(m, w.sectionType, i));
  ControlUpdates u = {setItems(w.window, "cbo", std::move(items))};
  // A row outside the list (only a foreign project file holds one) leaves
  // the list without a current entry; the window still opens.
  if (row >= 0 && row <= lastRow) u.push_back(setNumber(w.window, "cbo", Prop::Selected, row));
  m.ui->apply(u);
}

void showDimensions(Model& m, const SectionWindowDescription& w) {
  const std::string name = w.window;
  ControlUpdates u = {dimensionLabel(m, name, "sth", m.h, "##0"),
                      dimensionLabel(m, name, "stb", m.b, "##0")};
  const std::pair<const char*, float> rows[] = {{"sttw", m.tw}, {"str", m.r},   {"stey", m.ey},
                                                {"stez", m.ez}, {"stu1", m.u1}, {"stu2", m.u2},
                                                {"stv1", m.v1}};
  for (const auto& [control, value] : rows)
    u.push_back(dimensionLabel(m, name, control, value, "##0.0"));
  if (&w == &kUnequal) u.push_back(dimensionLabel(m, name, "stv3", m.v3, "##0.0"));
  // The mass and surface of the size, in the property frame.
  for (ControlUpdate& g : massAndSurfaceLabels(m, name)) u.push_back(std::move(g));
  for (auto& o : optionStates(m, w)) u.push_back(std::move(o));
  m.ui->apply(u);
}

// The elastic moduli are the least of the section points.
const ShownValue kProperties[] = {
    {"osta", [](const Model& m) -> double { return m.A; }, "#0", " mm2"},
    {"ostaeff", [](const Model& m) -> double { return m.Aeff; }, "#0", " mm2"},
    {"ostalfa", [](const Model& m) -> double { return m.alfa; }, "0.0", " deg"},
    {"ostiy", [](const Model& m) -> double { return m.Iy; }, "0.000E+0", " mm4"},
    {"ostiz", [](const Model& m) -> double { return m.Iz; }, "0.000E+0", " mm4"},
    {"ostiu", [](const Model& m) -> double { return m.Iu; }, "0.000E+0", " mm4"},
    {"ostiv", [](const Model& m) -> double { return m.Iv; }, "0.000E+0", " mm4"},
    {"ostwv", [](const Model& m) -> double { return m.Welv; }, "0.000E+0", " mm3 (min)"},
    {"ostwu", [](const Model& m) -> double { return m.Welu; }, "0.000E+0", " mm3 (min)"},
    {"ostwy", [](const Model& m) -> double { return m.Wely; }, "0.000E+0", " mm3 (min)"},
    {"ostwz", [](const Model& m) -> double { return m.Welz; }, "0.000E+0", " mm3 (min)"},
};
const ShownValue kAxialResistances[] = {
    {"ontd", [](const Model& m) -> double { return m.NtRd; }, "0.0", " kN"},
    {"oncd", [](const Model& m) -> double { return m.NcRd; }, "0.0", " kN"},
};
const ShownValue kShearResistances[] = {
    {"ovyd", [](const Model& m) -> double { return m.VcyRd; }, "0.0", " kN"},
    {"ovzd", [](const Model& m) -> double { return m.VczRd; }, "0.0", " kN"},
};

void showProperties(Model& m, const SectionWindowDescription& w, const char* momentUnit) {
  const std::string name = w.window;
  ControlUpdates u = showValues(m, name, kProperties);
  for (ControlUpdate& g : massAndSurfaceLabels(m, name)) u.push_back(std::move(g));
  u.push_back(setText(name, "osectionclass", fmtGeneral(m, m.sectionClassN) + " (N)"));
  for (auto& r : showValues(m, name, kAxialResistances)) u.push_back(std::move(r));
  const std::pair<const char*, double> moments[] = {
      {"omud", m.MuRd}, {"omvd", m.MvRd}, {"omyd", m.MyRdMin}, {"omzd", m.MzRdMin}};
  for (const auto& [control, value] : moments)
    u.push_back(setText(name, control, fmt(m, value, "0.0") + momentUnit));
  for (auto& r : showValues(m, name, kShearResistances)) u.push_back(std::move(r));
  m.ui->apply(u);
}

}  // namespace

void fillSizeListAngleEqual(Model& m) { fillAndSelect(m, kEqual, kLastRowL1, m.rowL1); }
void fillSizeListAngleUnequal(Model& m) { fillAndSelect(m, kUnequal, kLastRowL2, m.rowL2); }

void showDimensionsAngleEqual(Model& m) { showDimensions(m, kEqual); }
void showDimensionsAngleUnequal(Model& m) { showDimensions(m, kUnequal); }

void showPropertiesAngleEqual(Model& m) { showProperties(m, kEqual, " kNm"); }
void showPropertiesAngleUnequal(Model& m) { showProperties(m, kUnequal, " kNm (min)"); }

std::span<const SectionWindowDescription> angleSectionWindows() { return kWindows; }

}  // namespace membrix
