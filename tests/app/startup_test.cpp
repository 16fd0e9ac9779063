#include <gtest/gtest.h>

#include "application.h"
#include "main_window.h"
#include "message_catcher.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

TEST(StartupTest, OpensTheMainWindowWithANewProject) {
  test::MessageCatcher messages;  // a report of the data folder never blocks
  Application app({});
  EXPECT_EQ(app.mainWindow().objectName(), QStringLiteral("membrix"));
  EXPECT_EQ(app.mainWindow().windowTitle(), QStringLiteral("Membrix EC3: New File"));
  EXPECT_EQ(app.model().sectionType, section::HEA);
  EXPECT_EQ(app.model().materialLastIndex, 30);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
