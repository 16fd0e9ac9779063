#include "reports/stab_modal.h"

#include <string>

#include "base/number_format.h"
#include "dynamics/modal.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "reports/report_page.h"

namespace membrix {

namespace {

std::string modeRow(const Model& m, int n) {
  const float f = m.naturalFrequency[n];
  std::string row = "Mode " + std::to_string(n) + ": " + fmt(m, f, "#0.00") + " Hz/";
  // No frequency, no period: never 1 / 0.
  if (!(f > 0)) return row + "-";
  const float period = 1.0f / f;
  return row + fmt(m, period, "#0.00") + "s";
}

void printAt(Canvas& c, double x, double y, const std::string& text,
             AfterPrint after = AfterPrint::NewLine) {
  c.CurrentX = x;
  c.CurrentY = y;
  c.Print(text, after);
}

}  // namespace

void printStabModal(ReportPage& p) {
  Model& m = p.m;
  Canvas& c = p.c;
  showModalAnalysis(m);

  // The mode shapes: 55 by 4 in the proportions of the pictures, 3.5 lines
  // high.
  constexpr double kShapesHeight = 3.5, kShapesWidth = 55 * kShapesHeight / 4;
  const float x = m.leftMargin;
  m.reportLine += 1;
  const float pictureTop = m.reportLine + 0.5f;
  c.FontUnderline = c.FontBold = true;
  printAt(c, x, m.reportLine, "Modal analysis:", AfterPrint::StayOnLine);
  c.FontUnderline = c.FontBold = false;
  c.Print(" (Self weight + q-loads)", AfterPrint::StayOnLine);
  c.Print("   Mass m = " + fmt(m, m.modalMass, "#0") + " kg/m");
  for (int n = 1; n <= 3; ++n) {
    m.reportLine += 1;
    printAt(c, x, m.reportLine, modeRow(m, n));
  }

  if (const ModalCase* shapes = modalCase(m.supportCase))
    c.PaintPicture(shapes->picture, frameRight(m) - kShapesWidth, pictureTop, kShapesWidth,
                   kShapesHeight);
}

}  // namespace membrix
