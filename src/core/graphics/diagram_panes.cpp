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

void show(Model& m, const char* name, bool visible) {
  m.ui->apply({setNumber(kMainWindow, name, Prop::Visible, visible ? 1 : 0)});
}

// The visibility of a pane, among the updates of one arrangement.
void show(ControlUpdates& updates, const char* name, bool visible) {
  updates.push_back(setNumber(kMainWindow, name, Prop::Visible, visible ? 1 : 0));
}

}  // namespace

void arrangeMainDiagrams(Model& m) {
  if (m.loadMode == kLoadModeMemberLoads)
    arrangeLoadDiagrams(m);
  else
    arrangeEndforceDiagrams(m);
}

void arrangeLoadDiagrams(Model& m) {
  m.noLateralEndforces = 0;
  splitLoads(m);
  markLoadsInZ(m);
  const bool yRow = markLoadsInY(m) != 0;
  ControlUpdates shown;
  show(shown, kPicLoadY, yRow);
  show(shown, kPicMz, yRow);

  // The z loading pane also carries the axial loads: it is shown in this
  // mode whatever the lateral loads, also after end-force mode hid it.
  const bool zRow = m.loadsInZ != 0 || m.includeSelfweight != 0;
  show(shown, kPicLoadZ, true);
  show(shown, kPicMy, zRow);
  m.ui->apply(shown);
}

void arrangeEndforceDiagrams(Model& m) {
  const EndForces& e = m.analysisEndForces;
  // Exact tests: -0.0 counts as 0.
  auto zeroAtBothEnds = [](const Arr<float, 2>& M, const Arr<float, 2>& V) {
    return M[1] == 0 && M[2] == 0 && V[1] == 0 && V[2] == 0;
  };
  m.noLateralEndforces = 0;
  m.loadsInY = zeroAtBothEnds(e.MzEndforce, e.VyEndforce) ? 0 : 1;
  m.loadsInZ = zeroAtBothEnds(e.MyEndforce, e.VzEndforce) ? 0 : 1;
  if (m.loadsInY == 0 && m.loadsInZ == 0) m.noLateralEndforces = 1;

  ControlUpdates shown;
  for (const char* name : {kPicLoadZ, kPicLoadY, kPicMy, kPicMz}) show(shown, name, false);
  if (m.NEd != 0) show(shown, kPicLoadZ, true);
  if (m.loadsInZ == 1) show(shown, kPicMy, true);
  if (m.loadsInY == 1) show(shown, kPicMz, true);
  m.ui->apply(shown);
}

void clearMainDiagrams(Model& m) {
  for (const char* name : {kPicLoadZ, kPicLoadY, kPicMy, kPicMz})
    if (Surface* s = m.ui->pane(kMainWindow, name)) s->canvas().Cls();
  // Shown where the arranging above would show them for this input, so that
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

void drawMainDiagramPane(Model& m, std::string_view name) {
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
