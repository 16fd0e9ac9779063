// The program as a window test starts it: the main window shown (at a given
// size, when the test draws into it) and active, the start-up's events
// handled, and the messages of the start-up (what the data folder reported)
// taken out of the catcher, since they are not the subject of the test.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "application.h"
#include "main_window.h"
#include "message_catcher.h"

namespace membrix::app::test {

// Returns the program; `startupMessages`, when given, receives the texts of
// the start-up's message boxes.
inline std::unique_ptr<Application> startProgram(MessageCatcher& messages,
                                                 const QStringList& arguments = {},
                                                 QSize size = {},
                                                 QStringList* startupMessages = nullptr) {
  auto app = std::make_unique<Application>(arguments);
  MainWindow& w = app->mainWindow();
  if (size.isValid()) w.resize(size);
  w.show();
  w.activateWindow();
  QApplication::processEvents();
  if (startupMessages) *startupMessages = messages.texts;
  messages.texts.clear();
  messages.icons.clear();
  messages.titles.clear();
  messages.widths.clear();
  messages.overruns.clear();
  return app;
}

// The settings the program writes while a test runs (the recent files among
// them) go to `folder`, not to the user's own.
inline void keepSettingsIn(const QTemporaryDir& folder) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

}  // namespace membrix::app::test
