#include "reports/section_figure.h"

#include <cmath>

#include "graphics/canvas.h"
#include "graphics/section_sketch.h"
#include "model/model.h"
#include "reports/report_page.h"

namespace membrix {

void printSectionPicture(ReportPage& p) {
  const std::string name = sectionPictureName(p.m);
  if (name.empty()) return;
  p.c.PaintPicture(name, p.m.sketchX, p.m.sketchY, p.m.sketchWidth, p.m.sketchHeight);
}

void printSectionSketch(ReportPage& p) {
  if (OutlineRoutine outline = outlineRoutine(p.m.sectionType))
    outline(p.m, p.c, p.m.sketchX, p.m.sketchY);
}

void printFigureInBox(ReportPage& p, OutlinePlacement place) {
  Model& m = p.m;
  Canvas& c = p.c;
  if (m.figureNotToScale != 0) {
    printSectionPicture(p);
    return;
  }
  c.LineBox(m.sketchX, m.sketchY, m.sketchX + m.sketchWidth, m.sketchY + m.sketchHeight);
  const double s = m.outlineWidth >= m.outlineHeight ? m.outlineWidth : m.outlineHeight;
  // No outline published: the frame stays empty rather than a scale of no
  // extent.
  if (!(s > 0) || !std::isfinite(s)) return;
  c.Scale(0, 0, place.width * s, place.height * s);
  m.sketchX = static_cast<float>(place.centreX * s - 0.5 * m.outlineWidth);
  m.sketchY = static_cast<float>(place.centreY * s - 0.5 * m.outlineHeight);
  printSectionSketch(p);
}

}  // namespace membrix
