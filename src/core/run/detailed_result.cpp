#include "run/detailed_result.h"

#include <algorithm>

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
  // A row of a text the last run chose: the text only when it computed
  // the value, else the row without it.
  void shown(const char* name, StabilityValue which, std::string text) {
    texts(name, m_.computed.has(which) ? std::move(text) : std::string());
  }
  // A row of a computed value: its number only when the last run computed
  // it, else the row without value and unit.
  void stability(const char* name, StabilityValue which, double v,
                 const char* pattern = kValue, const char* unit = "",
                 std::string reference = "") {
    if (m_.computed.has(which))
      value(name, v, pattern, unit, std::move(reference));
    else
      texts(name, "", "", std::move(reference));
  }
  int row() const { return row_; }

 private:
  const Model& m_;
  DetailedResultGrid& g_;
  int row_ = 0;
};

// Critical forces of a mode that does not exist are held as 1e25; any value
// above 1e20 shows as "N/A". NcrTF is single precision, so the limit is too:
// a value stored as 1e20 is still a number. Not computed: empty.
std::string criticalForce(const Model& m, float ncr) {
  if (!m.computed.has(StabilityValue::NcrTF)) return "";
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

  // Every value shows only where the last run computed it (m.computed):
  // what a family does not compute is left empty, not taken from the
  // section or member calculated before. Critical moments are held in
  // N mm.
  using V = StabilityValue;
  f.section(" Moment shape");
  f.shown(" My", V::MyUniformShape, m.MyUniformShape == -1 ? "q-load" : "P-load");
  f.shown(" My", V::MyLinear, m.MyLinear == -1 ? "Line" : "Curve");

  // lamdaLt, XLt, XLtmod and f are those of the lateral-torsional check
  // (6.54), with the Wy of bending alone; (6.61) and (6.62) show their own
  // chi_LT, of the member's class, in their rows (memberLtbReduction).
  // Where those rows check a diagram of their own (the shift moment of a
  // class 4 section added), Mcr, C1 and the reduction factors here are
  // the ones the rows used (commitSense), of the governing sense where
  // the member is checked in each sense of My.
  f.section(" Lateral Buckling Factors");
  f.stability(" Mcr", V::Mcr, m.Mcr / 1000000, "0.000", " kNm");
  f.stability(" C1", V::C1, m.C1, "0.000", "", " (Mcr)");
  f.stability(" lamdaLt", V::lamdaLt, m.lamdaLt, kValue, "", " Ch 6.3.2");
  f.stability(" Mcr0", V::Mcr0, m.Mcr0 / 1000000, kValue, " kNm");
  f.stability(" lamda0", V::lamda0, m.lamda0);
  f.stability(" XLt", V::XLt, m.XLt, kValue, "", ch6323);
  f.stability(" XLtmod", V::XLtmod, m.XLtmod, kValue, "", ch6323);
  // kc as (6.58) takes it: Table 6.6 gives none above 1, where 1 / sqrt(C1)
  // of a C1 below 1 would.
  f.stability(" kc", V::kc, std::min(1.0f, m.kc), kValue, "", ch6323);
  f.stability(" f", V::fLT, m.fLT, kValue, "", "  ");

  f.section(" Buckling Factors");
  // Under Annex A the critical forces its factors took (of an angle held by
  // two bolts, those of the member its effective slenderness describes);
  // under Annex B, whose factors take none, those of the pin-ended member,
  // on which the slenderness of 6.3.1.2 stands.
  const bool annexA = m.interactionMethod == 1;
  f.stability(" Ncr,y", V::Ncry, annexA ? m.NcryOfChi : m.Ncry, kValue, " kN", ch6312);
  f.stability(" lamday", V::lamday, m.lamday, kValue, "", ch6312);
  f.stability(" Xy", V::Xy, m.Xy, kValue, "", ch6312);
  f.stability(" Ncr,z", V::Ncrz, annexA ? m.NcrzOfChi : m.Ncrz, kValue, " kN", ch6312);
  f.stability(" lamdaz", V::lamdaz, m.lamdaz, kValue, "", ch6312);
  f.stability(" Xz", V::Xz, m.Xz, kValue, "", ch6312);
  f.stability(" NcrT", V::NcrT, m.NcrT, kValue, " kN");
  const std::string ncrTF = criticalForce(m, m.NcrTF);
  f.texts(" NcrTF", ncrTF, ncrTF.empty() ? "" : " kN");

  const std::string method = annexA ? " Method 1" : " Method 2";
  f.section(" Interaction Factors");
  // The interaction and moment factors, then, by Annex A only, the
  // auxiliary terms of EN 1993-1-1 Table A.1.
  struct Factor {
    const char* name;
    V which;
    double value;
  };
  const Factor factors[] = {
      {" kyy", V::kyy, m.kyy},          {" kyz", V::kyz, m.kyz},
      {" kzz", V::kzz, m.kzz},          {" kzy", V::kzy, m.kzy},
      {" Cmy", V::Cmy, m.Cmy},          {" Cmy0", V::Cmy0, m.Cmy0},
      {" Cmz", V::Cmz, m.Cmz},          {" CmLt", V::CmLt, m.CmLt},
      {" Cyy", V::Cyy, m.Cyy},          {" Cyz", V::Cyz, m.Cyz},
      {" Czy", V::Czy, m.Czy},          {" Czz", V::Czz, m.Czz},
      {" aLt", V::aLt, m.aLt},          {" bLt", V::bLt, m.bLt},
      {" cLt", V::cLt, m.cLt},          {" dLt", V::dLt, m.dLt},
      {" eLt", V::eLt, m.eLt},          {" npl", V::npl, m.npl},
      {" uy", V::uy, m.uy},             {" uz", V::uz, m.uz},
      {" wy", V::wyRatio, m.wyRatio},   {" wz", V::wzRatio, m.wzRatio},
      {" ey", V::epsilony, m.epsilony}};
  const std::size_t shown = annexA ? std::size(factors) : 8;  // k and Cm only
  for (std::size_t i = 0; i < shown; ++i)
    f.stability(factors[i].name, factors[i].which, factors[i].value, kValue, "", method);

  // A T has no shear area; the HSQ sections, the box with unequal flanges
  // and the plates no Ay. (The plain rule writes Az and Ay whatever the
  // family: they showed, and exported, the section calculated before.)
  f.section(" Shear area");
  f.stability(" Az", V::Az, m.Az, "#0 ", " mm2");
  f.stability(" Ay", V::Ay, m.Ay, "#0 ", " mm2");
  // What no row above shows, so that every buckling row recomputes from
  // the values it took: the torsional mode where a buckling row took its
  // resistance (EN 1993-1-1 6.3.1.4), and an angle's critical forces about
  // u and v, under Annex A those of the member that chi describes, which
  // its factors take (of an angle held by two bolts, A fy / lamda_eff^2
  // where it lies above the pin-ended Ncr), under Annex B the pin-ended
  // ones, as Ncr,y and Ncr,z above.
  // (Where this departs from the plain grid: "Other" had nothing below it.
  // The stability page, whose fullest pages end at their foot, has no line
  // for them.)
  f.section(" Other");
  f.stability(m.torsionalFlexural ? " lamdaTF" : " lamdaT", V::lamdaT, m.lamdaT, kValue, "",
              " Ch 6.3.1.4");
  f.stability(m.torsionalFlexural ? " Nb,TF,Rd" : " Nb,T,Rd", V::NbTRd, m.NbTRd, kValue, " kN",
              " Ch 6.3.1.4");
  f.stability(" Ncr,u", V::NcruOfChi, annexA ? m.NcruOfChi : m.Ncru, kValue, " kN", ch6312);
  f.stability(" Ncr,v", V::NcrvOfChi, annexA ? m.NcrvOfChi : m.Ncrv, kValue, " kN", ch6312);
  return g;
}

std::array<int, DetailedResultGrid::kColumns> detailedResultColumnWidths(
    int gridWidth) {
  return gridColumnWidths(DetailedResultGrid::kColumnShares, gridWidth);
}

}  // namespace membrix
