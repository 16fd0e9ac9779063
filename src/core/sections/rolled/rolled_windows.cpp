#include "sections/rolled/rolled_windows.h"

#include <string>
#include <vector>

#include "base/number_format.h"
#include "model/model.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

struct RolledFamily {
  const char* window;
  const char* prefix;
  int lastRow;  // rows 0 to lastRow are listed
  float (*column1)(const Model&, int row);
  int16_t SelectedSizes::*row;
  bool channel;  // UNP: et, es, r1, r2 instead of r
};

constexpr RolledFamily kHEA{
    "p01", "HEA", 23, [](const Model& m, int i) { return m.tableHEA[i][1]; },
    &SelectedSizes::rowHEA, false};
constexpr RolledFamily kHEB{
    "p02", "HEB", 23, [](const Model& m, int i) { return m.tableHEB[i][1]; },
    &SelectedSizes::rowHEB, false};
constexpr RolledFamily kHEM{
    "p03", "HEM", 23, [](const Model& m, int i) { return m.tableHEM[i][1]; },
    &SelectedSizes::rowHEM, false};
constexpr RolledFamily kIPE{
    "p04", "IPE", 17, [](const Model& m, int i) { return m.tableIPE[i][1]; },
    &SelectedSizes::rowIPE, false};
constexpr RolledFamily kINP{
    "p15", "INP", 20, [](const Model& m, int i) { return m.tableINP[i][1]; },
    &SelectedSizes::rowINP, false};
constexpr RolledFamily kUNP{
    "p16", "UNP", 15, [](const Model& m, int i) { return m.tableUNP[i][1]; },
    &SelectedSizes::rowUNP, true};

void fill(Model& m, const RolledFamily& f) {
  std::vector<std::string> items;
  for (int i = 0; i <= f.lastRow; ++i)
    items.push_back(f.prefix + fmtGeneral(m, f.column1(m, i)));
  m.ui->apply({setItems(f.window, "cbo", std::move(items))});
}

// The stored row becomes the list's current entry, which runs the list's
// handler. A row outside the list (only a foreign project file holds one)
// leaves the list without a current entry; the window still opens.
void select(Model& m, const RolledFamily& f) {
  const int row = m.*f.row;
  if (row >= 0 && row <= f.lastRow)
    m.ui->apply({setNumber(f.window, "cbo", Prop::Selected, row)});
}

void fillAndSelect(Model& m, const RolledFamily& f) {
  fill(m, f);
  select(m, f);
}

void showDimensions(Model& m, const RolledFamily& f) {
  const std::string w = f.window;
  ControlUpdates u = {dimensionLabel(m, w, "sth", m.h, "##0"),
                      dimensionLabel(m, w, "stb", m.b, "##0"),
                      dimensionLabel(m, w, "sttw", m.tw, "##0.0"),
                      dimensionLabel(m, w, "sttf", m.tf, "##0.0")};
  if (f.channel) {
    u.push_back(dimensionLabel(m, w, "ste", m.et, "##0.0"));
    u.push_back(dimensionLabel(m, w, "stes", m.es, "##0.0"));
    u.push_back(dimensionLabel(m, w, "str1", m.r1, "##0.0"));
    u.push_back(dimensionLabel(m, w, "str2", m.r2, "##0.0"));
  } else {
    u.push_back(dimensionLabel(m, w, "str", m.r, "##0.0"));
  }
  for (ControlUpdate& g : massAndSurfaceLabels(m, w)) u.push_back(std::move(g));
  m.ui->apply(u);
}

void showProperties(Model& m, const RolledFamily& f) {
  m.ui->apply(sectionPropertyLabels(m, f.window));
}

}  // namespace

void fillSizeListHEA(Model& m) { fillAndSelect(m, kHEA); }
void fillSizeListHEB(Model& m) { fillAndSelect(m, kHEB); }
void fillSizeListHEM(Model& m) { fill(m, kHEM); }
void selectSizeHEM(Model& m) { select(m, kHEM); }
void fillSizeListIPE(Model& m) { fillAndSelect(m, kIPE); }
void fillSizeListINP(Model& m) { fillAndSelect(m, kINP); }
void fillSizeListUNP(Model& m) { fillAndSelect(m, kUNP); }

void showDimensionsHEA(Model& m) { showDimensions(m, kHEA); }
void showDimensionsHEB(Model& m) { showDimensions(m, kHEB); }
void showDimensionsHEM(Model& m) { showDimensions(m, kHEM); }
void showDimensionsIPE(Model& m) { showDimensions(m, kIPE); }
void showDimensionsINP(Model& m) { showDimensions(m, kINP); }
void showDimensionsUNP(Model& m) { showDimensions(m, kUNP); }

void showPropertiesHEA(Model& m) { showProperties(m, kHEA); }
void showPropertiesHEB(Model& m) { showProperties(m, kHEB); }
void showPropertiesHEM(Model& m) { showProperties(m, kHEM); }
void showPropertiesIPE(Model& m) { showProperties(m, kIPE); }
void showPropertiesINP(Model& m) { showProperties(m, kINP); }
void showPropertiesUNP(Model& m) { showProperties(m, kUNP); }

}  // namespace membrix
