#include "reports/stab_parameters.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_format.h"
#include "checks/lateral_torsional.h"
#include "checks/settings_in_use.h"
#include "graphics/canvas.h"
#include "graphics/member_pictures.h"
#include "graphics/text_fit.h"
#include "model/errors.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/report_rows.h"

namespace membrix {

namespace {

bool isAngle(const Model& m) {
  return m.sectionType == section::AngleEqual || m.sectionType == section::AngleUnequal;
}

void textAt(Canvas& c, double x, double y, std::string_view text) {
  c.CurrentX = x;
  c.CurrentY = y;
  c.Print(text, AfterPrint::StayOnLine);
}

// One axis's column ending at `edge`: the factor, the curve where the
// factor begins and the slenderness, or the held axis's cross.
void printAxis(ReportPage& p, float r0, double edge, int16_t bucklingCase, float factor,
               const std::string& curve, double slenderness, const char* crossPicture) {
  Canvas& c = p.c;
  if (bucklingCase == 5) {
    c.PaintPicture(crossPicture, edge - 4, r0 + 1.2, 3, 1.4);
    return;
  }
  const std::string factorText = fmt(p.m, factor, "##0.00");
  c.CurrentY = r0 + 1;
  printRightAligned(c, static_cast<float>(edge), factorText);
  textAt(c, edge - c.TextWidth(factorText), r0 + 2, curve);
  c.CurrentY = r0 + 3;
  printRightAligned(c, static_cast<float>(edge), fmt(p.m, slenderness, "##0.00"));
}

// The moment-shape factors after Mb,Rd: C2 only where the loads' height
// enters Mcr (member loads: the whole member, or segments by their own
// diagram), C3 only for the single-symmetric I.
std::string cFactors(const Model& m, bool withC2) {
  const bool c3 = m.sectionType == section::ISingleSym;
  std::string labels = "   C1", values = fmt(m, m.C1, "#0.000");
  if (withC2) labels += "/C2", values += "/" + fmt(m, m.C2, "#0.000");
  if (c3) labels += "/C3", values += "/" + fmt(m, m.C3, "#0.000");
  return labels + " = " + values;
}

// The families whose load level is pictured on an I; not the plated
// sections.
bool loadLevelPictured(const Model& m) {
  const int16_t t = m.sectionType;
  return (t >= 1 && t <= 50) || (t >= 101 && t <= 103);
}

}  // namespace

void printStabVipping(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  const float s0 = m.reportLine;
  const double x0 = m.block1LabelX;
  const SettingsInUse inUse = settingsInUse(m);
  const int16_t restraints = inUse.lateralRestraints;
  // Segments under member loads take the loads' height as the whole
  // member does: its picture, C2 and a typed Za.
  const bool ownDiagram = restraints > 0 && segmentsByOwnDiagram(m);

  // The pictures at the left: the end conditions with k, then (without
  // restraints) the load level.
  float below = s0;
  if (m.vippingLengthCase >= 1 && m.vippingLengthCase <= 4) {
    c.PaintPicture("latbuckl" + std::to_string(m.vippingLengthCase), x0, s0, 5, 2);
    below = s0 + 2.2f;
  }
  const bool levelPictured = (restraints == 0 || ownDiagram) && loadLevelPictured(m);
  if (levelPictured) {
    // A level outside 1 to 4 has no picture but keeps its room.
    const std::string picture = loadLevelPicture(m.sectionType, inUse.loadLevel);
    if (!picture.empty()) c.PaintPicture(picture, x0, below, 5, 2);
    below += 1.2f;
  }

  // The text column: beside the pictures, or at the left edge where there
  // is none. The rows are set in one size: where one would run out of the
  // frame, every row takes the narrower font it needs; where even that is
  // too wide, one point smaller, the rows too long for it going on on the
  // next lines, broken only between their pieces. (A row of 8 points stood
  // among rows of 9.)
  const double x = restraints != 0 && m.vippingLengthCase == 5 && !levelPictured ? x0 : x0 + 6;
  const double room = frameRight(m) - x;
  struct TextRow {
    std::vector<std::string> pieces;
    float linesBefore;  // below the row before
    AfterPrint after = AfterPrint::StayOnLine;
  };
  std::vector<TextRow> rows;
  float trailing = 0;  // lines from the last row to where the block leaves reportLine
  const std::string mbRd = "Mb,Rd = " + fmt(m, m.XLtmod * m.MyRdLT, "#.0");
  float before = 0;
  if (m.vippingLengthCase == 5) {
    rows.push_back({{"Lateral torsional buckling length factor, k = " + fmtGeneral(m, m.kLT)},
                    before});
    before = 1;
  }
  if (restraints > 0) {
    rows.push_back(
        {{"Number of lateral restraint of compression flange: " + std::to_string(restraints)},
         before});
    rows.push_back({{mbRd + " kNm  (" + at(m.segmentRangeText, m.governingSegment) +
                         " :Lateral torsional control)",
                     cFactors(m, ownDiagram)},
                    1});
    if (ownDiagram && inUse.loadLevel == 4)
      rows.push_back({{"Za = " + fmt(m, m.Za, "#0") + " mm  (from CoG)"}, 1,
                      AfterPrint::NewLine});
  } else {
    rows.push_back({{mbRd + " kNm  (lateral torsional buckling)",
                     cFactors(m, m.loadMode == kLoadModeMemberLoads)},
                    before});
    rows.push_back({{"Lateral torsional buckling curves:",
                     inUse.vippingCurveCase == 2 ? " General Case (conservative, ch 6.3.2.2)"
                                                 : " Rolled or welded I-sections (ch 6.3.2.3)"},
                    1,
                    AfterPrint::NewLine});
    float next = 1;
    if (isSet(m.alternativeC1)) {
      rows.push_back({{"Advanced calculation of C1"}, next, AfterPrint::NewLine});
      next = 0;
    }
    if (inUse.loadLevel == 4)
      rows.push_back({{"Za = " + fmt(m, m.Za, "#0") + " mm  (from CoG)"}, next + 1,
                      AfterPrint::NewLine});
    else if (next == 1)
      trailing = 1;  // the line after the curves
  }
  const double size = c.FontSize;
  double blockSize = size;
  for (const TextRow& r : rows) {
    std::string whole;
    for (const std::string& piece : r.pieces) whole += piece;
    const double fitting = fittingSize(c, whole, room);
    blockSize = std::min(blockSize, fitting > 0 ? fitting : size - 1);
  }
  c.FontSize = blockSize;
  for (const TextRow& r : rows) {
    m.reportLine += r.linesBefore;
    std::string whole;
    for (const std::string& piece : r.pieces) whole += piece;
    const std::vector<std::string> lines = c.TextWidth(whole) <= room
                                               ? std::vector<std::string>{whole}
                                               : breakLines(c, r.pieces, room, room);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (k > 0) m.reportLine += 1;
      c.CurrentX = x;
      c.CurrentY = m.reportLine;
      c.Print(lines[k], k + 1 == lines.size() ? r.after : AfterPrint::NewLine);
    }
  }
  c.FontSize = size;
  m.reportLine += trailing;
  if (below > m.reportLine) m.reportLine = below;
}

void printStabBuckling(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  const float r0 = m.reportLine;
  const double left = m.leftMargin, second = left + 20, edgeY = left + 34, edgeZ = left + 44;

  c.FontUnderline = true;
  c.CurrentY = r0;
  printRightAligned(c, static_cast<float>(edgeY), isAngle(m) ? "U-axis" : "Y-axis");
  printRightAligned(c, static_cast<float>(edgeZ), isAngle(m) ? "V-axis" : "Z-axis");
  c.FontUnderline = false;

  m.reportLine = r0 + 1.1f;
  textAt(c, left, m.reportLine, "Buckling length factor");
  m.reportLine = r0 + 2.1f;
  textAt(c, left, m.reportLine, "Buckling Curve");
  m.reportLine = r0 + 3.1f;
  textAt(c, left, m.reportLine, "Slenderness");
  textAt(c, second, m.reportLine, "lamda =");

  // An angle buckles about its principal axes: under "U-axis" and
  // "V-axis" the slendernesses about u and v that its buckling rows use
  // (with the length factors about y and z, which they take).
  const bool angle = isAngle(m);
  printAxis(p, r0, edgeY, m.bucklingCaseY, m.bucklingLengthFactorY, m.bucklingCurveY,
            angle ? m.lamdau : m.lamday, "bucklingy5");
  printAxis(p, r0, edgeZ, m.bucklingCaseZ, m.bucklingLengthFactorZ, m.bucklingCurveZ,
            angle ? m.lamdav : m.lamdaz, "bucklingz5");

  m.reportLine = r0 + 4.1f;
  textAt(c, left, m.reportLine, "Interaction factors kij: ");
  textAt(c, second, m.reportLine, m.interactionMethod == 1 ? "Method 1" : "Method 2");

  if (isAngle(m)) {
    // Ending at the frame where it would pass it.
    const std::string_view heading = "Force transfer:";
    const std::string_view bolts =
        m.angleConnection == 1 ? " One bolt (Ref EC3, BB.1.2)" : " Two bolts (Ref EC3, BB.1.2)";
    c.FontBold = c.FontItalic = c.FontUnderline = true;
    const double headingWidth = c.TextWidth(heading);
    c.FontBold = c.FontItalic = c.FontUnderline = false;
    const double width = headingWidth + c.TextWidth(bolts);
    c.FontBold = c.FontItalic = c.FontUnderline = true;
    textAt(c, std::min(left + 79, frameRight(m) - width), r0, heading);
    c.FontBold = c.FontItalic = c.FontUnderline = false;
    c.Print(bolts);
  }
}

}  // namespace membrix
