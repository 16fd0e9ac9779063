#include "sections/shared/section_display.h"

#include "base/number_format.h"
#include "model/model.h"

namespace membrix {

ControlUpdates showValues(const Model& m, const std::string& window,
                          std::span<const ShownValue> values) {
  ControlUpdates u;
  for (const ShownValue& v : values)
    u.push_back(setText(window, v.control, fmt(m, v.value(m), v.pattern) + v.unit));
  return u;
}

ControlUpdate dimensionLabel(const Model& m, const std::string& window,
                             const std::string& control, double value,
                             const char* pattern) {
  return setText(window, control, fmt(m, value, pattern) + " mm");
}

ControlUpdates massAndSurfaceLabels(const Model& m, const std::string& window) {
  return {setText(window, "ostg", fmt(m, m.g, "#0.0") + " kg/m"),
          setText(window, "ostf", fmt(m, m.S, "#0.000") + " m2/m")};
}

std::string sectionClassText(const Model& m) {
  return fmt(m, m.sectionClassN, "0") + "/" + fmt(m, m.sectionClassMy, "0") +
         "/" + fmt(m, m.sectionClassMz, "0");
}

ControlUpdates sectionPropertyLabels(const Model& m, const std::string& window) {
  struct Row {
    const char* control;
    double value;
    const char* pattern;
    const char* unit;
  };
  const Row rows[] = {
      {"osta", m.A, "##0", " mm2"},
      {"ostix", m.Ix, "0.000E+0", " mm4"},
      {"ostiy", m.Iy, "0.000E+0", " mm4"},
      {"ostiz", m.Iz, "0.000E+0", " mm4"},
      {"ostwely", m.Wely, "0.000E+0", " mm3"},
      {"ostwelz", m.Welz, "0.000E+0", " mm3"},
      {"ostwply", m.Wply, "0.000E+0", " mm3"},
      {"ostwplz", m.Wplz, "0.000E+0", " mm3"},
      {"ostiw", m.Iw, "0.000E+0", " mm6"},
  };
  const Row effective[] = {
      {"ostaeff", m.Aeff, "##0", " mm2"},
      {"ostweffy", m.Weffy, "0.000E+0", " mm3"},
      {"ostweffz", m.Weffz, "0.000E+0", " mm3"},
  };
  ControlUpdates u;
  for (const Row& r : rows)
    u.push_back(setText(window, r.control, fmt(m, r.value, r.pattern) + r.unit));
  for (ControlUpdate& g : massAndSurfaceLabels(m, window)) u.push_back(std::move(g));
  for (const Row& r : effective)
    u.push_back(setText(window, r.control, fmt(m, r.value, r.pattern) + r.unit));
  u.push_back(setText(window, "osectionclass", sectionClassText(m)));
  const Row capacity[] = {
      {"ontd", m.NtRd, "#0.0", " kN"},   {"oncd", m.NcRd, "#0.0", " kN"},
      {"ovyd", m.VcyRd, "#0.0", " kN"},  {"ovzd", m.VczRd, "#0.0", " kN"},
      {"omyd", m.MyRd, "#0.0", " kNm"},  {"omzd", m.MzRd, "#0.0", " kNm"},
  };
  for (const Row& r : capacity)
    u.push_back(setText(window, r.control, fmt(m, r.value, r.pattern) + r.unit));
  return u;
}

namespace {

const ShownValue kTwoFibreValues[] = {
    {"ostwelyt", [](const Model& m) -> double { return m.Welyt; }, "0.000E+0", " mm3"},
    {"ostwelyb", [](const Model& m) -> double { return m.Welyb; }, "0.000E+0", " mm3"},
    {"ostwply", [](const Model& m) -> double { return m.Wply; }, "0.000E+0", " mm3"},
    {"ostezel", [](const Model& m) -> double { return m.ezel; }, "#0.0", " mm (elastic)"},
    {"ostezpl", [](const Model& m) -> double { return m.ezpl; }, "#0.0", " mm (plastic)"},
    {"ostg", [](const Model& m) -> double { return m.g; }, "#0.0", " kg/m"},
    {"ostf", [](const Model& m) -> double { return m.S; }, "#0.000", " m2/m"},
};

}  // namespace

std::span<const ShownValue> twoFibreShownValues() { return kTwoFibreValues; }

}  // namespace membrix
