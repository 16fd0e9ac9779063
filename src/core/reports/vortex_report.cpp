#include "reports/vortex_report.h"

#include <string>

#include "dynamics/vortex.h"
#include "graphics/canvas.h"
#include "input/vortex_window.h"
#include "model/model.h"
#include "reports/prop_groups.h"
#include "reports/report_page.h"
#include "reports/report_rows.h"

namespace membrix {

namespace {

constexpr const char* kExplanatoryPicture = "frmVortex.pic1";
// The pictures' own proportions: the explanation 400 x 268, a support
// button 68 x 25.
constexpr double kExplanationAspect = 268.0 / 400.0;
constexpr double kSupportAspect = 68.0 / 25.0;

// The cold-formed square hollow section is "CFRHS" as everywhere else (the
// page named it "CHRHS", a slip of the letters).
std::string designation(const Model& m) {
  return vortexDesignation(m, {"  RHS ", "  RHS ", "  CFRHS ", "  CFRHS ", "  Box ", "  Tube "});
}
// The crosswind dimension in millimetres, formed in single precision.
double crosswindMillimetres(const Model& m) { return m.bCrosswind * 1000.0f; }
bool openSea(const Model& m) { return m.terrainCategory == 0; }
// The category as the vortex window's list names it ("0", "I" ... "IV").
// (The page printed the code, "2" for the window's "II".)
std::string terrainCategoryText(const Model& m) {
  const auto& names = terrainListTexts();
  const int code = m.terrainCategory;
  return code >= 0 && code < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(code)]
                                                           : std::to_string(code);
}
bool notOpenSea(const Model& m) { return !openSea(m); }

constexpr int8_t V = kVortexColumn;

constexpr ReportRow kHeadingRows[] = {
    bandHeadingRow(toLine(10), V, "Profile/Member"),
};

constexpr ReportRow kMemberRows[] = {
    rightRow(toLine(11), V, "Material: ", gradeName),
    valueRow(toLine(12), V, "E", &Model::E, "0.000E+0", "MPa"),
    rightRow(toLine(13), V, "Profile", designation),
    valueRow(toLine(14), V, "b", crosswindMillimetres, "00", "mm"),
    valueRow(toLine(15), V, "g", &Model::g, "#0.0", "kg/m"),
    valueRow(toLine(16), V, "Iy", &Model::Iy, "0.000E+0", "mm4"),
    valueRow(toLine(17), V, "Strouhal number", &Model::St, "0.00"),
    valueRow(toLine(18), V, "L", &Model::L, "#0.000", "m "),
    valueRow(toLine(19), V, "Natural frequency", &Model::vortexFrequency, "#0.0", "Hz "),
    textRow(toLine(20), V, "Member Restraint:"),
};

constexpr ReportRow kWindRows[] = {
    bandHeadingRow(toLine(25), V, "Wind data"),
    valueRow(toLine(26), V, "Wind speed vb (10min, 10 m)", &Model::vb, "#0.0", "m/s "),
    valueRow(toLine(27), V, "Height, z", &Model::zHeight, "#0", "m "),
    valueRow(toLine(28), V, "Wind speed Vm", &Model::vm, "#0.0", "m/s "),
    valueRow(toLine(29), V, "Terrain category", terrainCategoryText, {}, "Open sea")
        .only(openSea),
    valueRow(toLine(29), V, "Terrain category", terrainCategoryText, {}).only(notOpenSea),
    bandHeadingRow(toLine(31), V, "Results:"),
    valueRow(toLine(32), V, "Critical windspeed, Vcrit", &Model::vcrit, "#0.0 ", "m/s "),
};

// A stored picture stretched into a rectangle of the printable page in
// millimetres (the rectangle kept in the sketch fields) and framed in black;
// then back to the grid. No picture name: the frame alone.
void printFramedPicture(ReportPage& p, const std::string& picture, float columnX,
                        float widthColumns, float heightLines, double aspect) {
  Model& m = p.m;
  Canvas& c = p.c;
  c.setScaleMode(scale_mode::Millimetres);
  const double W = c.ScaleWidth(), H = c.ScaleHeight();
  m.sketchX = static_cast<float>(W * columnX / m.pageColumns);
  m.sketchY = static_cast<float>(H * m.reportLine / m.pageLines);
  if (widthColumns > 0) {
    m.sketchWidth = static_cast<float>(W * widthColumns / m.pageColumns);
    m.sketchHeight = static_cast<float>(aspect * m.sketchWidth);
  } else {
    m.sketchHeight = static_cast<float>(H * heightLines / m.pageLines);
    m.sketchWidth = static_cast<float>(aspect * m.sketchHeight);
  }
  if (!picture.empty()) c.PaintPicture(picture, m.sketchX, m.sketchY, m.sketchWidth, m.sketchHeight);
  c.DrawWidth = m.drawWidth;
  c.FillStyle = fill_style::Transparent;
  c.LineBox(m.sketchX, m.sketchY, m.sketchX + m.sketchWidth, m.sketchY + m.sketchHeight, kBlack);
  c.Scale();
  c.Scale(0, 0, m.pageColumns, m.pageLines);
}

std::string supportPicture(int16_t vortexSupportCase) {
  if (vortexSupportCase < 0 || vortexSupportCase >= kVortexSupportCases) return {};
  return "btnVortex" + std::to_string(vortexSupportCase);
}

// EN 1991-1-4 E.1.3.1 (1): the verdict in bold, right-aligned at the end of
// the value column; its colour stays for the rest of the page.
void printVerdict(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  m.reportLine = 34;
  c.CurrentX = m.block1LabelX;
  c.CurrentY = m.reportLine;
  c.Print("Control eq E.1: Vcrit >= 1.25Vm", AfterPrint::StayOnLine);
  c.FontBold = true;
  const bool passes = vortexCheckPasses(m.vm, m.vcrit);
  c.ForeColor = passes ? kVerdictPassColor : kVerdictFailColor;
  printRightAligned(c, m.block2EqualsX, passes ? kVerdictPass : kVerdictFail);
  c.FontBold = false;
}

}  // namespace

void printVortexPage(ReportPage& p) {
  Model& m = p.m;
  startPage(p);
  printPageHeader(p, ReportKind::Vortex);
  fixedGrid(p, ReportKind::Vortex);

  printRows(p, kHeadingRows);
  printFramedPicture(p, kExplanatoryPicture, m.block3LabelX, m.rightEdge - m.block3LabelX, 0,
                     kExplanationAspect);
  printRows(p, kMemberRows);
  printFramedPicture(p, supportPicture(m.vortexSupportCase), m.block1ExtraX, 0, 3,
                     kSupportAspect);
  printRows(p, kWindRows);
  printVerdict(p);
}

}  // namespace membrix
