#include "checks/detailed_result.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {

namespace {

constexpr const char* kValue = "#0.000";

// Writes the grid's rows from the top, one call per row.
class GridFiller {
 public:
  GridFiller(const Model& m, DetailedResultGrid& g) : m_(m), g_(g) {}

  // A section row: its title in column 0, bold, shaded.
  void section(const char* title) {
    ResultCell& c = g_.cells.at(row_++)[0];
    c = {title, true, true};
  }
  // A row of texts; an empty text leaves its cell empty.
  void texts(const char* name, std::string value, const char* unit = "",
             std::string reference = "") {
    auto& r = g_.cells.at(row_++);
    r[0].text = name;
    r[1].text = std::move(value);
    r[2].text = unit;
    r[3].text = std::move(reference);
  }
  // A row with one formatted number.
  void value(const char* name, double v, const char* pattern = kValue,
             const char* unit = "", std::string reference = "") {
    texts(name, fmt(m_, v, pattern), unit, std::move(reference));
  }
  int row() const { return row_; }

 private:
  const Model& m_;
  DetailedResultGrid& g_;
  int row_ = 0;
};

// Critical forces of a mode that does not exist are held as 1e25; any value
// above 1e20 shows as "N/A". NcrTF is single precision, so the limit is too:
// a value stored as 1e20 is still a number.
std::string criticalForce(const Model& m, float ncr) {
  return ncr > 1e20f ? std::string("N/A") : fmt(m, ncr, kValue);
}

}  // namespace

const ResultCell& DetailedResultGrid::at(int row, int column) const {
  return membrix::at(membrix::at(cells, row), column);
}

DetailedResultGrid detailedResultGrid(const Model& m) {
  DetailedResultGrid g;
  GridFiller f(m, g);
  const char* ch6312 = " Ch 6.3.1.2";
  const char* ch6323 = " Ch 6.3.2.3";

  f.texts(" Parameter", "Value", "unit", " Reference");
  for (auto& c : g.cells[0]) c.bold = true;
  if (lastRunFailed(m)) return g;

  f.section(" Moment shape");
  f.texts(" My", m.MyUniformShape == -1 ? "q-load" : "P-load");
  f.texts(" My", m.MyLinear == -1 ? "Line" : "Curve");

  // Critical moments are held in N mm.
  f.section(" Lateral Buckling Factors");
  f.value(" Mcr", m.Mcr / 1000000, "0.000", " kNm");
  f.value(" C1", m.C1, "0.000", "", " (Mcr)");
  f.value(" lamdaLt", m.lamdaLt, kValue, "", " Ch 6.3.2");
  f.value(" Mcr0", m.Mcr0 / 1000000, kValue, " kNm");
  f.value(" lamda0", m.lamda0);
  f.value(" XLt", m.XLt, kValue, "", ch6323);
  f.value(" XLtmod", m.XLtmod, kValue, "", ch6323);
  f.value(" kc", m.kc, kValue, "", ch6323);
  f.value(" f", m.fLT, kValue, "", "  ");

  f.section(" Buckling Factors");
  f.value(" Ncr,y", m.Ncry, kValue, " kN", ch6312);
  f.value(" lamday", m.lamday, kValue, "", ch6312);
  f.value(" Xy", m.Xy, kValue, "", ch6312);
  f.value(" Ncr,z", m.Ncrz, kValue, " kN", ch6312);
  f.value(" lamdaz", m.lamdaz, kValue, "", ch6312);
  f.value(" Xz", m.Xz, kValue, "", ch6312);
  f.value(" NcrT", m.NcrT, kValue, " kN");
  f.texts(" NcrTF", criticalForce(m, m.NcrTF), " kN");

  const bool annexA = m.interactionMethod == 1;
  const std::string method = annexA ? " Method 1" : " Method 2";
  f.section(" Interaction Factors");
  // The interaction and moment factors, then, by Annex A only, the
  // auxiliary terms of EN 1993-1-1 Table A.1.
  const std::pair<const char*, double> factors[] = {
      {" kyy", m.kyy}, {" kyz", m.kyz}, {" kzz", m.kzz},   {" kzy", m.kzy},
      {" Cmy", m.Cmy}, {" Cmy0", m.Cmy0}, {" Cmz", m.Cmz}, {" CmLt", m.CmLt},
      {" Cyy", m.Cyy}, {" Cyz", m.Cyz}, {" Czy", m.Czy},   {" Czz", m.Czz},
      {" aLt", m.aLt}, {" bLt", m.bLt}, {" cLt", m.cLt},   {" dLt", m.dLt},
      {" eLt", m.eLt}, {" npl", m.npl}, {" uy", m.uy},     {" uz", m.uz},
      {" wy", m.wyRatio}, {" wz", m.wzRatio}, {" ey", m.epsilony}};
  const std::size_t shown = annexA ? std::size(factors) : 8;  // k and Cm only
  for (std::size_t i = 0; i < shown; ++i)
    f.value(factors[i].first, factors[i].second, kValue, "", method);

  f.section(" Shear area");
  f.value(" Az", m.Az, "#0 ", " mm2");
  f.value(" Ay", m.Ay, "#0 ", " mm2");
  f.section(" Other");
  return g;
}

std::array<int, DetailedResultGrid::kColumns> detailedResultColumnWidths(
    int gridWidth) {
  return gridColumnWidths(DetailedResultGrid::kColumnShares, gridWidth);
}

}  // namespace membrix
