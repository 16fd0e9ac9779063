#include "graphics/diagram_panes.h"

#include <string>

#include "analysis/load_tables.h"
#include "graphics/axial_force.h"
#include "graphics/canvas.h"
#include "graphics/endforce_diagram.h"
#include "graphics/load_diagram.h"
#include "graphics/load_split.h"
#include "graphics/result_diagram.h"
#include "model/model.h"
#include "model/ui.h"

namespace membrix {

namespace {

constexpr const char* kPicLoadZ = "PicLoadZ";
constexpr const char* kPicMy = "PicMy";
constexpr const char* kPicLoadY = "PicLoadY";
constexpr const char* kPicMz = "PicMz";

// The canvas of a main-window pane, nullptr when the Ui has no such pane.
Canvas* pane(Model& m, const char* name) {
  Surface* s = m.ui->pane(kMainWindow, name);
  return s ? &s->canvas() : nullptr;
}

void show(Model& m, const char* name, bool visible) {
  m.ui->apply({setNumber(kMainWindow, name, Prop::Visible, visible ? 1 : 0)});
}

}  // namespace

void drawMainDiagrams(Model& m) {
  if (m.loadMode == kLoadModeMemberLoads)
    drawLoadDiagrams(m);
  else
    drawEndforceDiagrams(m);
}

void drawLoadDiagrams(Model& m) {
  m.noLateralEndforces = 0;
  splitLoads(m);
  // The flags first, whether or not a pane shows the diagram that sets
  // them; then each pane that is shown draws its diagram (which sets its
  // flag again, the same). A pane that is hidden, or that the Ui does not
  // have, lays nothing out.
  markLoadsInZ(m);
  const bool yRow = markLoadsInY(m) != 0;
  if (Canvas* t = pane(m, kPicLoadZ)) drawLoadZ(m, *t, 0, 0, 0);
  if (yRow)
    if (Canvas* t = pane(m, kPicLoadY)) drawLoadY(m, *t, 0, 0, 0);

  show(m, kPicLoadY, yRow);
  show(m, kPicMz, yRow);
  if (yRow)
    if (Canvas* t = pane(m, kPicMz)) drawMzVyDeflection(m, *t, 1, 0, 0);

  // The z loading pane also carries the axial loads: it is shown in this
  // mode whatever the lateral loads, also after end-force mode hid it.
  const bool zRow = m.loadsInZ != 0 || m.includeSelfweight != 0;
  show(m, kPicLoadZ, true);
  show(m, kPicMy, zRow);
  if (zRow)
    if (Canvas* t = pane(m, kPicMy)) drawMyVzDeflection(m, *t, 1, 0, 0);
}

void drawEndforceDiagrams(Model& m) {
  const EndForces& e = m.analysisEndForces;
  // Exact tests: -0.0 counts as 0.
  auto zeroAtBothEnds = [](const Arr<float, 2>& M, const Arr<float, 2>& V) {
    return M[1] == 0 && M[2] == 0 && V[1] == 0 && V[2] == 0;
  };
  m.noLateralEndforces = 0;
  m.loadsInY = zeroAtBothEnds(e.MzEndforce, e.VyEndforce) ? 0 : 1;
  m.loadsInZ = zeroAtBothEnds(e.MyEndforce, e.VzEndforce) ? 0 : 1;
  if (m.loadsInY == 0 && m.loadsInZ == 0) m.noLateralEndforces = 1;

  for (const char* name : {kPicLoadZ, kPicLoadY, kPicMy, kPicMz}) show(m, name, false);
  if (m.NEd != 0) {
    if (Canvas* t = pane(m, kPicLoadZ)) drawAxialForce(m, *t, 1, 1, 0);
    show(m, kPicLoadZ, true);
  }
  if (m.loadsInZ == 1) {
    if (Canvas* t = pane(m, kPicMy)) drawMyVz(m, *t, 1, 0, 0);
    show(m, kPicMy, true);
  }
  if (m.loadsInY == 1) {
    if (Canvas* t = pane(m, kPicMz)) drawMzVy(m, *t, 1, 0, 0);
    show(m, kPicMz, true);
  }
}

void clearMainDiagrams(Model& m) {
  for (const char* name : {kPicLoadZ, kPicLoadY, kPicMy, kPicMz})
    if (Surface* s = m.ui->pane(kMainWindow, name)) s->canvas().Cls();
  // Shown where the drivers above would show them for this input, so that
  // they do not follow the member calculated before (an end-force project
  // hides the z loading pane that member-load mode always shows).
  const TypedLoads typed = typedLoads(m);
  if (m.loadMode == kLoadModeMemberLoads) {
    show(m, kPicLoadZ, true);
    show(m, kPicMy, typed.inZ || m.includeSelfweight != 0);
    show(m, kPicLoadY, typed.inY);
    show(m, kPicMz, typed.inY);
  } else {
    show(m, kPicLoadZ, typed.axial);
    show(m, kPicMy, typed.inZ);
    show(m, kPicLoadY, false);
    show(m, kPicMz, typed.inY);
  }
}

void redrawDiagramPane(Model& m, std::string_view name) {
  if (m.calcError != 0 || lastRunFailed(m)) return;
  if (Surface* s = m.ui->pane(kMainWindow, std::string(name))) drawDiagramPane(m, name, s->canvas());
}

void drawDiagramPane(Model& m, std::string_view name, Canvas& t) {
  const bool memberLoads = m.loadMode == kLoadModeMemberLoads;
  if (name == kPicLoadZ) {
    if (memberLoads)
      drawLoadZ(m, t, 0, 0, 0);
    else if (m.NEd != 0)
      drawAxialForce(m, t, 1, 1, 0);
  } else if (name == kPicLoadY) {
    if (memberLoads) drawLoadY(m, t, 0, 0, 0);
  } else if (name == kPicMy) {
    memberLoads ? drawMyVzDeflection(m, t, 1, 0, 0) : drawMyVz(m, t, 1, 0, 0);
  } else if (name == kPicMz) {
    memberLoads ? drawMzVyDeflection(m, t, 1, 0, 0) : drawMzVy(m, t, 1, 0, 0);
  }
}

DiagramSpan resultDiagramSpan(const Model& m) {
  // The result diagrams stand at x0 = 1 in their panes.
  if (m.loadMode == kLoadModeMemberLoads) return {11, 91};
  return {16, 86};
}

}  // namespace membrix
