#include "main/program_steps.h"

#include "graphics/result_text.h"
#include "main/main_refresh.h"
#include "main/main_update.h"
#include "model/model.h"
#include "run/recalculate.h"
#include "run/section_dispatch.h"

namespace membrix {
namespace {

constexpr RunStep kMainWindowSteps[] = {
    {"the main window", showMemberData},
    {"the result text", showResults},
    {"the main window", updateMainForm},
};

}  // namespace

void connectProgramSteps(Model& m) {
  m.steps.recalculate = recalculate;
  m.steps.showProfileData = showProfileData;
  m.steps.mainWindowSteps = kMainWindowSteps;
  m.steps.showSectionFamily = showSectionFamily;
}

}  // namespace membrix
