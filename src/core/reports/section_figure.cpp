#include "reports/section_figure.h"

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

}  // namespace membrix
