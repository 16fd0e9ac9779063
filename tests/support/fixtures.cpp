#include "support/fixtures.h"

#include "main/init_setup.h"
#include "main/new_project.h"
#include "main/project_commands.h"

namespace membrix::test {

std::unique_ptr<Model> startedModel(Ui* ui) {
  auto m = std::make_unique<Model>();
  if (ui) m->ui = ui;
  m->dataFolder = testDataFolder();
  newProject(*m);
  initSetup(*m);
  keepAsSaved(*m);
  return m;
}

}  // namespace membrix::test
