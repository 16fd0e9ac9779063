#include "input/vortex_window.h"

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
    case section::Box:
      return prefixes.box + fmtGeneral(m, m.h) + "x" + fmtGeneral(m, m.b) + "x" +
             fmtGeneral(m, m.tw) + "x" + fmtGeneral(m, m.tf);
    case section::Tube:
      return prefixes.tube + fmtGeneral(m, m.d) + "x" + fmtGeneral(m, m.tw);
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
  // The section's values only for a member that calculated (E and L are
  // the input's).
  const bool member = memberShown(m);
  auto value = [member](std::string text) { return member ? std::move(text) : std::string(); };
  row(1, " E = ", fmt(m, m.E, "0.000E+0"), " MPa");
  row(2, " Profile", value(vortexDesignation(m)), "");
  row(3, " Profile height b = ", value(fmt(m, m.bCrosswind * 1000.0, "0.0")), " mm");
  row(4, " Mass", value(fmt(m, m.g, "0.0 ")), " kg/m");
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
