#include "main/input_windows.h"

#include <algorithm>

#include "input/buckling_length.h"
#include "input/calc_points_input.h"
#include "input/end_support.h"
#include "input/endforce_form.h"
#include "input/loading_form.h"
#include "input/setup_form.h"
#include "input/vipping_input.h"
#include "model/model.h"

namespace membrix {

ControlUpdates openInputWindowUpdates(Model& m) {
  ControlUpdates u;
  auto add = [&](const std::string& window, ControlUpdates shown) {
    if (!m.ui->loaded(window)) return;
    for (ControlUpdate& c : shown) u.push_back(std::move(c));
  };
  // Of the two load windows the one of the project's load mode.
  if (m.loadMode == kLoadModeMemberLoads) {
    add(kLoadingWindow, loadingDisplay(m));
  } else {
    ControlUpdates endforce = endforceFields(m);
    for (ControlUpdate& c : endforceGroups(m)) endforce.push_back(std::move(c));
    add(kEndforceWindow, std::move(endforce));
  }
  add(kVippingWindow, activateVipping(m));
  for (BucklingAxis axis : {BucklingAxis::Y, BucklingAxis::Z})
    add(bucklingWindow(axis), bucklingWindowUpdates(m, axis));
  add(kEndSupportWindow, endSupportUpdates(m));
  add(kCalcPointsWindow, calcPointsUpdates(m));
  add(kSetupWindow, setupDisplay(m));
  // The engineer works in the window he chose the command in: the focus
  // stays where it is.
  std::erase_if(u, [](const ControlUpdate& c) { return c.prop == Prop::Focus; });
  return u;
}

const char* inputWindowOfOtherLoadMode(const Model& m) {
  return m.loadMode == kLoadModeMemberLoads ? kEndforceWindow : kLoadingWindow;
}

void showProjectInInputWindows(Model& m) {
  // Left open, it would show the loads of its own mode, which the file
  // keeps but does not check, and a click on it would check the member
  // under them.
  const std::string other = inputWindowOfOtherLoadMode(m);
  if (m.ui->loaded(other)) m.ui->closeWindow(other);
  m.ui->apply(openInputWindowUpdates(m));
}

}  // namespace membrix
