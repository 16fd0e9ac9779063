// The member elevation and the loading diagrams drawn into the main
// window's panes (offscreen): a member with every kind of load, saved as
// PNGs into the test-output folder (member-panes/) and measured for where
// the drawing and the length field land.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "analysis/load_tables.h"
#include "application.h"
#include "graphics/axial_force.h"
#include "graphics/load_diagram.h"
#include "graphics/load_split.h"
#include "graphics/member_elevation.h"
#include "main/main_refresh.h"
#include "main_window.h"
#include "image_colours.h"
#include "message_catcher.h"
#include "started_program.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class MemberLoadPanesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = test::startProgram(messages_, {}, QSize(1024, 768));
    loadEveryKind(app_->model());
    // The main window's fields show the member as it now is.
    m().ui->apply(projectDataUpdates(m()));
  }
  Model& m() { return app_->model(); }
  PicturePane& pane(const char* name) {
    auto* p = app_->mainWindow().findChild<PicturePane*>(QString::fromLatin1(name));
    EXPECT_NE(p, nullptr) << name;
    return *p;
  }
  Canvas& canvas(const char* name) { return pane(name).surface().canvas(); }
  void save(const char* name, const char* file = nullptr) {
    const QString f = QString::fromLatin1(file ? file : name) + QStringLiteral(".png");
    EXPECT_TRUE(pane(name).grab().save(outputFolder(QStringLiteral("member-panes")) + f));
  }

  // A 6 m member on springs with a load of every kind in both directions,
  // web stiffeners, end posts, two lateral restraints and user points.
  static void loadEveryKind(Model& m) {
    m.L = 6;
    m.supportCase = support::SpringSpring;
    m.combinationRule = rule::Eq610;
    m.loadMode = kLoadModeMemberLoads;
    m.loadNValue = {0, 120, 45, 0};
    m.loadNCategory = {0, 0, 1, 0};
    m.loadQValue = {0, 4.5f, 2, 1.5f, 0};
    m.loadQDirection = {0, kDirectionZ, kDirectionZ, kDirectionY, 0};
    m.loadQCategory = {0, kCategoryG, kCategoryQ1, kCategoryQ2, 0};
    m.loadQt1 = {0, 2, 5, 3, 0};
    m.loadQt2 = {0, 8, 5, 0, 0};
    m.loadQtX1 = {0, 0, 1, 2, 0};
    m.loadQtX2 = {0, 3, 4, 6, 0};
    m.loadQtDirection = {0, 1, 1, 0, 0};
    m.loadQtCategory = {0, 0, 1, 2, 0};
    m.loadPMKind = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    m.loadPMValue = {0, 25, -10, 12, 6, 8, 0, 0, 0, 0};
    m.loadPMX = {0, 1.5f, 4.5f, 3, 2, 5, 0, 0, 0, 0};
    m.loadPMDirection = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    m.loadPMCategory = {0, 0, 1, 2, 0, 1, 0, 0, 0, 0};
    m.endPost = 1;
    m.webStiffeners = 1;
    m.aStiffener = 1500;
    m.lateralRestraints = 2;
    m.MyAtMid = 35;
    m.calcPointMode = 1;
    m.charPointCount = 2;
    m.charPointX[1] = 2;
    m.charPointX[2] = 4.5f;
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_F(MemberLoadPanesTest, MemberPaneShowsTheBeamWithTheLengthFieldInTheGap) {
  drawMemberPane(m());
  QApplication::processEvents();
  save("pic11");

  PicturePane& p = pane("pic11");
  const QImage& image = p.image();
  // The flanges are blue (a band of 9 of 300 units on each).
  EXPECT_GT(countColour(image, kBlue), image.width() / 2);
  // The length field: centred on x = 501 of 1000, upper edge at y = 91 of
  // 300 from the bottom, inside the pane.
  auto* il = p.findChild<QLineEdit*>(QStringLiteral("il"));
  ASSERT_NE(il, nullptr);
  const QRect inside = p.contentsRect();
  const double centre = inside.left() + 0.501 * inside.width();
  EXPECT_NEAR(il->geometry().center().x() + 0.5, centre, 1.5);
  EXPECT_NEAR(il->y(), inside.top() + (300 - 91) / 300.0 * inside.height(), 1.0);
  EXPECT_TRUE(p.rect().contains(il->geometry())) << "the field stays in the pane";

  // A new size of the pane draws the member again and moves the field.
  p.setMinimumSize(p.width() + 60, p.height());
  QApplication::processEvents();
  EXPECT_NEAR(il->geometry().center().x() + 0.5,
              p.contentsRect().left() + 0.501 * p.contentsRect().width(), 1.5);
  EXPECT_GT(countColour(p.image(), kBlue, QRect(p.image().width() - 40, 0, 30, p.image().height())), 0)
      << "the beam reaches to 85 % of the new width";
}

TEST_F(MemberLoadPanesTest, LoadPanesShowEveryKindOfLoad) {
  // The loads as the member analysis applies them, split for the panes;
  // the y loading pane shown, as a run of this member shows it (a hidden
  // pane is not drawn again when it takes a new size).
  prepareAnalysisLoads(m());
  splitLoads(m());
  m().ui->apply({setNumber(kMainWindow, "PicLoadY", Prop::Visible, 1)});
  QApplication::processEvents();
  EXPECT_EQ(drawLoadZ(m(), canvas("PicLoadZ"), 0, 0, 0), 1);
  EXPECT_EQ(drawLoadY(m(), canvas("PicLoadY"), 0, 0, 0), 1);
  QApplication::processEvents();
  save("PicLoadZ");
  save("PicLoadY");

  // Grey uniform band and hatching, blue bars and titles in both panes.
  for (const char* name : {"PicLoadZ", "PicLoadY"}) {
    const QImage& image = pane(name).image();
    EXPECT_GT(countColour(image, kLightGrey), 100) << name;
    EXPECT_GT(countColour(image, kBlue), 100) << name;
  }
  // The z pane carries the axial elevation: blue in its upper fifth (the
  // bar at 800 to 820 of 1000, the title at 980).
  const QImage& z = pane("PicLoadZ").image();
  EXPECT_GT(countColour(z, kBlue, QRect(0, 0, z.width(), z.height() / 5)), 20);
  const QImage& y = pane("PicLoadY").image();
  EXPECT_EQ(countColour(y, kBlue, QRect(0, 0, y.width(), y.height() / 5)), 0);

  drawMemberPane(m());
  QApplication::processEvents();
  EXPECT_TRUE(app_->mainWindow().grab().save(outputFolder(QStringLiteral("member-panes")) +
                                             "main_window_loads.png"));

  // The axial-force sketch of end-force mode in the same pane.
  m().NEd = 165;
  drawAxialForce(m(), canvas("PicLoadZ"), 1, 1, 0);
  QApplication::processEvents();
  save("PicLoadZ", "PicLoadZ-axial-force");
  EXPECT_GT(countColour(pane("PicLoadZ").image(), kBlue), 50);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
