#include "input/vortex_window.h"

#include <optional>

#include "base/number_format.h"
#include "dynamics/vortex.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kVortexWindow;

std::string supportButton(int n) { return "btnVortex" + std::to_string(n); }

// Whether the window has a member to check: after a recalculation that
// failed the section values in the model belong to the member calculated
// before it (its mass, Iy, crosswind size), so the window shows none, as
// the section windows and More Results do, and computes none.
bool memberShown(const Model& m) { return !lastRunFailed(m); }

// The results follow an accepted vb or z at once; the member is unchanged.
void newWind(Model& m) {
  if (memberShown(m)) calcVortexCriticalVelocity(m);
  m.ui->apply(writeVortex(m));
}

InputField windField(const char* control, float VortexData::*value, float least,
                     const char* message, const char* next, float largest,
                     const char* name, const char* unit) {
  InputField f;
  f.control = control;
  f.get = [value](const Model& m) { return m.*value; };
  f.set = [value](Model& m, double v) { m.*value = static_cast<float>(v); };
  f.pattern = "#0";
  f.accepts = [least](const Model&, float v) { return v >= least; };
  f.message = message;
  f.onAccept = newWind;
  f.recalculates = false;
  f.next = [next](const Model&) { return std::string(next); };
  return upTo(std::move(f), largest, name, unit);
}

// A table value for a designation; nothing outside the table.
template <class Table>
bool tableValue(const Table& t, int row, int column, float& out) {
  if (row < 0 || static_cast<std::size_t>(row) >= t.size()) return false;
  out = t[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  return true;
}

template <class Table>
std::string tableDesignation(const Model& m, const char* prefix, const Table& t, int row,
                             std::array<int, 3> columns) {
  std::string s = prefix;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    float v = 0;
    if (!tableValue(t, row, columns[i], v)) return {};
    s += (i ? "x" : "") + fmtGeneral(m, v);
  }
  return s;
}

// What the input alone gives of the section, for the window after a run
// that failed (the model's section record is then the member's before):
// the crosswind dimension (mm) of the size chosen from its table, turned as
// the member is, or of the typed box or tube, and a tabled size's mass.
struct InputSection {
  float crosswind = 0;       // mm
  std::optional<float> mass;  // kg/m, a tabled size's
};

// A tabled hollow size: depth and width as tabulated, the column of its
// area (cm2); turned, the width stands across the wind.
template <class Table>
std::optional<InputSection> tabledHollow(const Model& m, const Table& t, int row,
                                         std::array<int, 3> columns, bool turned) {
  float h = 0, b = 0, A = 0;
  if (!tableValue(t, row, columns[0], h) || !tableValue(t, row, columns[1], b) ||
      !tableValue(t, row, columns[2], A))
    return std::nullopt;
  // As the section's calculation takes them (sections/hollow): A in mm2
  // rounded to a single, g = rho A.
  const auto area = static_cast<float>(A * 100.0);
  return InputSection{turned ? b : h,
                      static_cast<float>(m.steelDensity * static_cast<double>(area) * 1e-6)};
}

std::optional<InputSection> inputSection(const Model& m) {
  const bool turned = m.rhsOrientation != 1;
  switch (m.sectionType) {
    case section::SHS: return tabledHollow(m, m.tableSHS, m.rowSHS, {1, 1, 3}, false);
    case section::RHS: return tabledHollow(m, m.tableRHS, m.rowRHS, {1, 2, 4}, turned);
    case section::CFSHS: return tabledHollow(m, m.tableCFSHS, m.rowCFSHS, {1, 2, 4}, false);
    case section::CFRHS: return tabledHollow(m, m.tableCFRHS, m.rowCFRHS, {1, 2, 4}, turned);
    case section::Box: return InputSection{m.hBox, std::nullopt};
    case section::Tube: return InputSection{m.dTube, std::nullopt};
    default: return std::nullopt;
  }
}

}  // namespace

const InputForm& vortexForm() {
  static const InputForm form{
      W,
      {windField("ivb", &VortexData::vb, 5.0f, kVbMessage, "iz", physical::kWindSpeed, "vb",
                 "m/s"),
       windField("iz", &VortexData::zHeight, 1.0f, kZMessage, kTerrainList, physical::kHeight,
                 "z", "m")},
      // The name a refused project file gives the window.
      "Vortex shedding"};
  return form;
}

const std::vector<std::string>& terrainListTexts() {
  static const std::vector<std::string> texts = {"0", "I", "II", "III", "IV"};
  return texts;
}

ControlUpdates writeVortex(const Model& m) {
  if (!memberShown(m))
    return {setText(W, "lblvm", ""), setText(W, "lblvcrit", ""), setText(W, "lblfreq", ""),
            setText(W, "lblOK", "")};
  const bool pass = vortexCheckPasses(m.vm, m.vcrit);
  return {setText(W, "lblvm", fmt(m, m.vm, "#0.0") + " m/s"),
          setText(W, "lblvcrit", fmt(m, m.vcrit, "#0.0") + " m/s"),
          setText(W, "lblfreq", fmt(m, m.vortexFrequency, "#0.0") + " Hz"),
          setNumber(W, "lblOK", Prop::ForeColor, pass ? kVerdictPassColor : kVerdictFailColor),
          setText(W, "lblOK", pass ? kVerdictPass : kVerdictFail)};
}

ControlUpdates loadVortex(Model& m) {
  ControlUpdates u;
  for (int n = 0; n < kVortexSupportCases; ++n)
    u.push_back(setNumber(W, supportButton(n), Prop::Checked, n == m.vortexSupportCase));
  if (memberShown(m)) {
    calcNaturalFrequency(m);
    calcVortexCriticalVelocity(m);
  }
  u.push_back(setItems(W, kTerrainList, terrainListTexts()));
  u.push_back(setNumber(W, kTerrainList, Prop::Selected, m.terrainCategory));
  for (ControlUpdate& f : showFields(m, vortexForm())) u.push_back(std::move(f));
  for (ControlUpdate& r : writeVortex(m)) u.push_back(std::move(r));
  return u;
}

void chooseVortexSupport(Model& m, int16_t supportCase) {
  if (supportCase < 0 || supportCase >= kVortexSupportCases) return;
  m.vortexSupportCase = supportCase;
  if (memberShown(m)) {
    calcNaturalFrequency(m);
    calcVortexCriticalVelocity(m);
  }
  m.ui->apply(writeVortex(m));
}

void chooseTerrainCategory(Model& m, int position) {
  if (position < 0 || position >= static_cast<int>(terrainListTexts().size())) return;
  m.terrainCategory = static_cast<int16_t>(position);
  if (memberShown(m)) calcVortexCriticalVelocity(m);
  m.ui->apply(writeVortex(m));
}

void showTerrainInfo(Model& m) { m.ui->showWindow(kTerrainInfoWindow); }

std::string vortexDesignation(const Model& m) {
  return vortexDesignation(m, {"RHS ", "RHS ", "CFRHS ", "CFRHS ", "Box ", "Tube "});
}

std::string vortexDesignation(const Model& m, const DesignationPrefixes& prefixes) {
  switch (m.sectionType) {
    case section::SHS:
      return tableDesignation(m, prefixes.shs, m.tableSHS, m.rowSHS, {1, 1, 2});
    case section::RHS:
      return tableDesignation(m, prefixes.rhs, m.tableRHS, m.rowRHS, {1, 2, 3});
    case section::CFSHS:
      return tableDesignation(m, prefixes.cfshs, m.tableCFSHS, m.rowCFSHS, {1, 2, 3});
    case section::CFRHS:
      return tableDesignation(m, prefixes.cfrhs, m.tableCFRHS, m.rowCFRHS, {1, 2, 3});
    // The typed dimensions, which the section takes as they stand.
    case section::Box:
      return prefixes.box + fmtGeneral(m, m.hBox) + "x" + fmtGeneral(m, m.bBox) + "x" +
             fmtGeneral(m, m.twBox) + "x" + fmtGeneral(m, m.tfBox);
    case section::Tube:
      return prefixes.tube + fmtGeneral(m, m.dTube) + "x" + fmtGeneral(m, m.tTube);
    default:
      return {};
  }
}

const ResultCell& VortexGrid::at(int row, int column) const {
  return membrix::at(membrix::at(cells, row), column);
}

VortexGrid vortexGrid(const Model& m) {
  VortexGrid g;
  g.cells[0] = {ResultCell{" Parameter", true}, ResultCell{"Value", true},
                ResultCell{"unit", true}};
  auto row = [&g](int r, std::string label, std::string value, std::string unit) {
    g.cells[static_cast<std::size_t>(r)] = {ResultCell{std::move(label)},
                                            ResultCell{std::move(value)},
                                            ResultCell{std::move(unit)}};
  };
  // The section's values of a member that calculated; after a run that
  // failed those the input alone gives (E, L, the designation, the size's
  // crosswind dimension and a tabled size's mass, as the section window
  // keeps a catalogue size's dimensions and mass), none that the section's
  // calculation gives (Iy of a typed section, St).
  const bool member = memberShown(m);
  const std::optional<InputSection> input = member ? std::nullopt : inputSection(m);
  auto value = [member](std::string text) { return member ? std::move(text) : std::string(); };
  row(1, " E = ", fmt(m, m.E, "0.000E+0"), " MPa");
  row(2, " Profile", vortexDesignation(m), "");
  row(3, " Profile height b = ",
      member  ? fmt(m, m.bCrosswind * 1000.0, "0.0")
      : input ? fmt(m, input->crosswind, "0.0")
              : std::string(),
      " mm");
  row(4, " Mass",
      member                 ? fmt(m, m.g, "0.0 ")
      : input && input->mass ? fmt(m, *input->mass, "0.0 ")
                             : std::string(),
      " kg/m");
  row(5, " Iy =", value(fmt(m, m.Iy, "0.000E+0")), " mm4");
  row(6, " Strouhal number", value(fmt(m, m.St, "0.00 ")), "");
  row(7, " Length L =", fmt(m, m.L, "0.000"), " m");
  return g;
}

void followMemberInVortexWindow(Model& m) {
  if (isVortexFamily(m.sectionType))
    m.ui->refreshWindow(kVortexWindow);
  else
    m.ui->closeWindow(kVortexWindow);
}

}  // namespace membrix
