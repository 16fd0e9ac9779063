#include "main/startup.h"

#include "base/folders.h"
#include "base/number_input.h"
#include "input/design_settings.h"
#include "main/init_setup.h"
#include "main/main_buttons.h"
#include "main/main_form.h"
#include "main/main_refresh.h"
#include "main/new_project.h"
#include "main/project_commands.h"
#include "model/model.h"

namespace membrix {

void NoProjectFiles::openCommandLine(Model& m) {
  std::string path = commandLinePath(m.commandLine);
  if (path.empty()) return;
  m.ui->message("can't open file - " + path + "\nThis program cannot read project files.",
                MessageIcon::Exclamation, MessageButtons::Ok);
}

void startUp(Model& m, const StartupEnvironment& env, ProjectFiles& files) {
  m.commandLine = env.commandLine;
  m.programFolder = withSlash(env.programFolder);
  // The file dialogs never start in the program's folder: no folder was
  // used yet, the user's documents are the first choice.
  m.lastFolder.clear();
  m.documentsFolder = env.documentsFolder.empty() ? "" : withSlash(env.documentsFolder);
  m.helpFolder = m.programFolder + "help/";
  m.dataFolder = locateDataFolder(m.programFolder);
  m.userDataFolder = locateUserDataFolder(env.desktopDataFolder);
  detectDecimalComma(m, env.localeOneDotOne);
  // The user scale of the diagram panes, which the diagrams and their
  // read-out rely on.
  scaleDiagramPanes(m);
  files.showRecentFiles(m);
  newProject(m);
  initSetup(m);
  showProjectData(m);
  // The label of the decimal-separator test is not part of the window.
  m.ui->apply({setNumber(kMainWindow, "test", Prop::Visible, 0)});
  if (!m.commandLine.empty()) files.openCommandLine(m);
  // What the user changes from here on is a change of this project.
  keepAsSaved(m);
}

}  // namespace membrix
