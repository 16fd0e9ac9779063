// Loaders and window contents of the British I series (UB, UC, UBP, J).
//
// A series code outside 1 to 3 (only a damaged project file holds one) is
// refused as a calculation failure: going on with the previous section's
// values under a UB designation would show the results of another section.
//
// Where this departs from the earlier routine: the outstand c of the
// parallel flanges (UB, UC, UBP) is their flat part (b - tw - 2 r) / 2, as
// EN 1993-1-1 Table 5.2 measures it and as the European rolled I sections
// take it, not b / 2. The half flange put a UBP 356x368x174 in S275 (c / tf
// 8.03 < 9 epsilon) beyond 10 epsilon, class 3 wherever the flange is
// compressed. The joists keep b / 2 for their tapered flanges.
#include "sections/rolled/british_i_sections.h"

#include <string>
#include <vector>

#include "base/materials.h"
#include "base/number_format.h"
#include "model/model.h"
#include "sections/rolled/rolled_sections.h"
#include "sections/shared/loader_support.h"
#include "sections/shared/section_display.h"

namespace membrix {
namespace {

constexpr const char* kUBWindow = "p101";
constexpr const char* kJWindow = "p102";

// A series of British I sections: its table rows, listed rows and name.
struct Series {
  const char* name;      // "UB" ...
  const char* option;    // option button of p101
  int lastRow;           // last listed row
  const float* (*row)(const Model&, int);
  int16_t SelectedSizes::*index;
};

template <auto Table>
const float* tableRow(const Model& m, int row) {
  return at(m.*Table, row).data();
}

const Series kSeries[] = {
    {"UB", "prof1", 80, &tableRow<&SectionTables::tableUB>, &SelectedSizes::rowUB},
    {"UC", "prof2", 30, &tableRow<&SectionTables::tableUC>, &SelectedSizes::rowUC},
    {"UBP", "prof3", 16, &tableRow<&SectionTables::tableUBP>, &SelectedSizes::rowUBP},
};
const Series kJoists{"J", "", 12, &tableRow<&SectionTables::tableJ>,
                     &SelectedSizes::rowJ};

// The series of the current kind, or none for a kind outside 1 to 3.
const Series* currentSeries(const Model& m) {
  const int kind = m.britishIProfileType;
  return kind >= 1 && kind <= 3 ? &kSeries[kind - 1] : nullptr;
}

// Copies the row and derives the values the I design set reads.
void loadBritishI(Model& m, const Series& s, double tipT) {
  const int index = m.*s.index;
  const float* row = s.row(m, index);
  const double h = row[5], b = row[6], tw = row[7], tf = row[8], r = row[9];
  requireSection(index <= s.lastRow && positive(tf) && positive(tw) &&
                     r >= 0 && positive(h - 2 * (r + tf)) && positive(b - tw) &&
                     positive(row[10]) && positive(row[12]) && positive(row[15]),
                 s.name, index);

  m.h = f32(h);
  m.b = f32(b);
  m.tf = f32(tf);
  m.tw = f32(tw);
  m.r = f32(r);
  m.A = f32(row[10] * 100.0);
  m.Iy = f32(row[12] * 1e4);
  m.Iz = f32(row[15] * 1e4);
  m.Ix = f32(row[18] * 1e4);
  m.Iw = f32(row[19] * 1e9);
  m.Wely = f32(row[13] * 1000.0);
  m.Welz = f32(row[16] * 1000.0);
  m.Wply = f32(row[14] * 1000.0);
  m.Wplz = f32(row[17] * 1000.0);
  m.S = row[11];
  m.g = row[4];
  setDesignation(m, britishDesignation(m, std::string(s.name) + " ", row));

  const double H = m.h, B = m.b, TF = m.tf, TW = m.tw;
  m.IzDeflection = m.Iz;
  m.flangeArea = f32(2 * B * TF);
  m.webArea = f32((H - 2 * TF) * TW);
  m.hw = f32(H - 2 * TF);
  m.d = f32(H - 2 * (static_cast<double>(m.r) + TF));
  // The flange outstand c of EN 1993-1-1 Table 5.2: for parallel flanges
  // its flat part from the root radius to the tip; a tapered flange (the
  // joists, thinner at the tip than tf) keeps the whole half flange, on
  // the safe side of the taper.
  m.c = tipT < 1 ? f32(B / 2) : f32((B - TW - 2.0 * m.r) / 2);
  m.tmax = m.tf <= m.tw ? m.tw : m.tf;
  setMaterial(m, m.steelGrade);
  publishIOutline(m, m.r, tipT * TF);
}

std::vector<std::string> designations(const Model& m, const Series& s) {
  std::vector<std::string> items;
  for (int i = 0; i <= s.lastRow; ++i)
    items.push_back(britishDesignation(m, std::string(s.name) + " ", s.row(m, i)));
  return items;
}

// The size's dimensions, mass and surface.
ControlUpdates dimensionLabels(const Model& m, const char* window) {
  ControlUpdates u = {dimensionLabel(m, window, "sth", m.h, "#0.0"),
                      dimensionLabel(m, window, "stb", m.b, "#0.0"),
                      dimensionLabel(m, window, "sttw", m.tw, "#0.0"),
                      dimensionLabel(m, window, "sttf", m.tf, "#0.0"),
                      dimensionLabel(m, window, "str", m.r, "#0.0")};
  for (ControlUpdate& g : massAndSurfaceLabels(m, window)) u.push_back(std::move(g));
  return u;
}

}  // namespace

std::string britishDesignation(const Model& m, const std::string& prefix,
                               const float* row) {
  return prefix + fmtGeneral(m, row[1]) + "x" + fmtGeneral(m, row[2]) + "x" +
         fmtGeneral(m, row[3]);
}

void setSectionUB(Model& m) {
  const Series* s = currentSeries(m);
  if (!s)
    throw CalcFailure("British profile UB/UC/UBP: unknown series " +
                      std::to_string(m.britishIProfileType));
  loadBritishI(m, *s, 1.0);
}

void fillSizeListUB(Model& m) {
  const Series* s = currentSeries(m);
  if (!s) return;
  m.ui->apply({setNumber(kUBWindow, s->option, Prop::Checked, 1),
               setItems(kUBWindow, "cbo", designations(m, *s)),
               setNumber(kUBWindow, "cbo", Prop::Selected, m.*s->index)});
}

void showDimensionsUB(Model& m) {
  ControlUpdates u = dimensionLabels(m, kUBWindow);
  if (const Series* s = currentSeries(m)) {
    u.push_back(setNumber(kUBWindow, s->option, Prop::Checked, 1));
    u.push_back(setNumber(kUBWindow, "cbo", Prop::Selected, m.*s->index));
  }
  m.ui->apply(u);
}

void showPropertiesUB(Model& m) {
  m.ui->apply(sectionPropertyLabels(m, kUBWindow));
}

void setSectionJ(Model& m) { loadBritishI(m, kJoists, 0.6); }

void fillSizeListJ(Model& m) {
  m.ui->apply({setItems(kJWindow, "cbo", designations(m, kJoists)),
               setNumber(kJWindow, "cbo", Prop::Selected, m.rowJ)});
}

void showDimensionsJ(Model& m) { m.ui->apply(dimensionLabels(m, kJWindow)); }

void showPropertiesJ(Model& m) {
  m.ui->apply(sectionPropertyLabels(m, kJWindow));
}

}  // namespace membrix
