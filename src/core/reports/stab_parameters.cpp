#include "reports/stab_parameters.h"

#include <string>
#include <string_view>

#include "base/number_format.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "reports/report_page.h"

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

}  // namespace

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

  printAxis(p, r0, edgeY, m.bucklingCaseY, m.bucklingLengthFactorY, m.bucklingCurveY, m.lamday,
            "bucklingy5");
  printAxis(p, r0, edgeZ, m.bucklingCaseZ, m.bucklingLengthFactorZ, m.bucklingCurveZ, m.lamdaz,
            "bucklingz5");

  m.reportLine = r0 + 4.1f;
  textAt(c, left, m.reportLine, "Interaction factors kij: ");
  textAt(c, second, m.reportLine, m.interactionMethod == 1 ? "Method 1" : "Method 2");

  if (isAngle(m)) {
    c.FontBold = c.FontItalic = c.FontUnderline = true;
    textAt(c, left + 79, r0, "Force transfer:");
    c.FontBold = c.FontItalic = c.FontUnderline = false;
    c.Print(m.angleConnection == 1 ? " One bolt (Ref EC3, BB.1.2)" : " Two bolts (Ref EC3, BB.1.2)");
  }
}

}  // namespace membrix
