// The main window with every diagram, in both load modes (offscreen): the
// recalculation analyses and checks the member and draws the four panes
// beside its result text, and the window is saved as PNGs into the
// test-output folder
// (diagram-panes/). The panes are measured for what they show and for
// being drawn again at a new size.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "application.h"
#include "main/main_refresh.h"
#include "image_colours.h"
#include "main_window.h"
#include "message_catcher.h"
#include "run/recalculate.h"
#include "started_program.h"
#include "model/model.h"
#include "picture_pane.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class DiagramPanesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = test::startProgram(messages_, {}, QSize(1024, 768));
    // The new project's HEA 300 of 5 m, simply supported; Eq 6.10 with
    // gammaG 1.35 and gammaQ 1.5.
    Model& m = model();
    m.L = 5;
    m.supportCase = support::PinnedPinned;
    m.combinationRule = rule::Eq610;
    m.gammaGEq610 = 1.35f;
    m.gammaQ1Eq610 = 1.5f;
    m.classFactorG = 1;
    m.classFactorQ = 1;
  }
  Model& model() { return app_->model(); }
  PicturePane& pane(const char* name) {
    auto* p = app_->mainWindow().findChild<PicturePane*>(QString::fromLatin1(name));
    EXPECT_NE(p, nullptr) << name;
    return *p;
  }
  // The whole recalculation: section, analysis, checks, diagrams and the
  // result text that goes with them.
  void analyseAndDraw() {
    Model& m = model();
    m.ui->apply(projectDataUpdates(m));
    recalculate(m);
    ASSERT_EQ(m.calcErrorText, "");
    QApplication::processEvents();
  }
  void save(const QString& file) {
    EXPECT_TRUE(app_->mainWindow().grab().save(outputFolder(QStringLiteral("diagram-panes")) + file + ".png"));
    for (const char* name : {"PicLoadZ", "PicMy", "PicLoadY", "PicMz"}) {
      if (!pane(name).isVisible()) continue;
      EXPECT_TRUE(pane(name).grab().save(outputFolder(QStringLiteral("diagram-panes")) + file + "-" + name + ".png"));
    }
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_F(DiagramPanesWindowTest, MemberLoadsShowEveryDiagram) {
  Model& m = model();
  m.loadMode = kLoadModeMemberLoads;
  m.loadQValue[1] = 10;  // kN/m, G, in z
  m.loadQDirection[1] = kDirectionZ;
  m.loadQCategory[1] = kCategoryG;
  m.loadPMKind[1] = 0;  // a point load of 4 kN, Q1, in y at 2 m
  m.loadPMValue[1] = 4;
  m.loadPMX[1] = 2;
  m.loadPMDirection[1] = kDirectionY;
  m.loadPMCategory[1] = kCategoryQ1;
  m.loadNValue[1] = 80;  // an axial load, G
  m.loadNCategory[1] = 0;
  analyseAndDraw();
  save("member-loads");

  for (const char* name : {"PicLoadZ", "PicMy", "PicLoadY", "PicMz"})
    EXPECT_TRUE(pane(name).isVisible()) << name;
  // Blue moment, red shear in both result panes; the moment line spans the
  // member from 11 % to 91 % of the pane's width.
  for (const char* name : {"PicMy", "PicMz"}) {
    const QImage& image = pane(name).image();
    EXPECT_GT(countColour(image, kBlue), 100) << name;
    EXPECT_GT(countColour(image, kRed), 100) << name;
    auto [first, last] = columnsOf(image, kRed);
    EXPECT_NEAR(first, 0.11 * image.width(), 2) << name;
    EXPECT_NEAR(last, 0.91 * image.width(), 2) << name;
  }
}

TEST_F(DiagramPanesWindowTest, EndForcesShowTheirDiagrams) {
  Model& m = model();
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 150;
  m.MyEndforce = {0, 60, -30};
  m.VzEndforce = {0, 18, 18};
  m.MzEndforce = {0, 0, 12};
  m.VyEndforce = {0, 2.4f, 2.4f};
  analyseAndDraw();
  save("end-forces");

  EXPECT_TRUE(pane("PicLoadZ").isVisible());
  EXPECT_TRUE(pane("PicMy").isVisible());
  EXPECT_TRUE(pane("PicMz").isVisible());
  EXPECT_FALSE(pane("PicLoadY").isVisible());
  // Red moment and green shear, the member from 16 % to 86 % of the width.
  const QImage& my = pane("PicMy").image();
  EXPECT_GT(countColour(my, kGreen), 100);
  // (The line's peak runs along the box, which is drawn over it; the first
  // red column may be the hatching stroke of station 1, at 17.4 %.)
  auto [first, last] = columnsOf(my, kRed);
  EXPECT_GE(first, 0.16 * my.width() - 2);
  EXPECT_LE(first, 0.174 * my.width() + 2);
  EXPECT_NEAR(last, 0.86 * my.width(), 2);

  // Back to member loads with the axial load of a new project only: the z
  // loading pane shows again.
  m.loadMode = kLoadModeMemberLoads;
  m.loadQValue[1] = 0;
  analyseAndDraw();
  EXPECT_TRUE(pane("PicLoadZ").isVisible());
  EXPECT_FALSE(pane("PicMy").isVisible());
  EXPECT_FALSE(pane("PicMz").isVisible());
}

TEST_F(DiagramPanesWindowTest, PanesKeepTheirPlaceAndRedrawAtANewSize) {
  Model& m = model();
  m.loadMode = kLoadModeMemberLoads;
  m.loadNValue[1] = 0;
  m.loadQValue[1] = 10;  // in z
  m.loadQDirection[1] = kDirectionZ;
  m.loadQValue[2] = 3;   // in y
  m.loadQDirection[2] = kDirectionY;
  analyseAndDraw();
  const QRect loadZ = pane("PicLoadZ").geometry();
  const QRect loadY = pane("PicLoadY").geometry();

  // Without the y load its row is hidden; without the z load the moment
  // pane of z: the panes left keep their places.
  m.loadQValue[2] = 0;
  analyseAndDraw();
  EXPECT_FALSE(pane("PicMz").isVisible());
  EXPECT_EQ(pane("PicLoadZ").geometry(), loadZ);
  m.loadQValue[1] = 0;
  m.loadQValue[2] = 3;
  analyseAndDraw();
  EXPECT_FALSE(pane("PicMy").isVisible());
  EXPECT_EQ(pane("PicLoadZ").geometry(), loadZ);
  EXPECT_EQ(pane("PicLoadY").geometry(), loadY);

  // A larger window: the moment pane of y is drawn again to its new width.
  app_->mainWindow().resize(1280, 900);
  QApplication::processEvents();
  const QImage& image = pane("PicMz").image();
  ASSERT_GT(image.width(), loadY.width()) << "the pane grew";
  ASSERT_EQ(image.width(), pane("PicMz").contentsRect().width());
  auto [first, last] = columnsOf(image, kBlue);
  EXPECT_NEAR(first, 0.11 * image.width(), 2);
  EXPECT_NEAR(last, 0.91 * image.width(), 2);
  save("member-loads-wide");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
