// The about and information windows over Qt: each opens by its name, shows
// the engine's pictures at their own size, closes on the clicks it should,
// and is saved as a screenshot to look at.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "application.h"
#include "graphics/button_pictures.h"
#include "graphics/info_pictures.h"
#include "info_windows.h"
#include "layout_check.h"
#include "main/help.h"
#include "main_window.h"
#include "message_catcher.h"
#include "model/model.h"
#include "picture_pane.h"
#include "pictures.h"
#include "qt_ui.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class InfoWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<Application>(QStringList{});
    QApplication::processEvents();
    messages_.texts.clear();
  }
  QWidget* open(const char* name) {
    app_->ui().showWindow(name);
    QApplication::processEvents();
    return app_->ui().window(name, false);
  }
  // How much of a pane's image is not the pane's ground: a drawn picture
  // covers much of it.
  static double inked(const PicturePane& pane) {
    const QImage& img = pane.image();
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2)
        if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return 4.0 * n / (img.width() * img.height());
  }
  Model& model() { return app_->model(); }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_F(InfoWindowsTest, TheAboutWindowShowsTheProgramAndClosesOnItsName) {
  QWidget* about = open("about");
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Membrix EC3"));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("ab3"))->text(),
            QStringLiteral("Version 1.3.1 "));
  auto* emblem = about->findChild<PicturePane*>(QStringLiteral("Picture1"));
  EXPECT_GT(inked(*emblem), 0.5) << "the emblem fills its pane";
  checkLayout(*about, QStringLiteral("about.png"));
  // ab4 does nothing; ab1 closes.
  QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("ab4")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NE(app_->ui().window("about", false), nullptr);
  QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("ab1")), Qt::LeftButton);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app_->ui().window("about", false), nullptr) << "closed and unloaded";
}

TEST_F(InfoWindowsTest, LinksUnderlineUntilTheMouseReachesTheFreeSurface) {
  auto* about = static_cast<AboutWindow*>(open("about"));
  QTest::mouseMove(about->findChild<QLabel*>(QStringLiteral("ab5")));
  QTest::mouseMove(about->findChild<QLabel*>(QStringLiteral("ab6")));
  EXPECT_TRUE(about->underlined("ab5"));
  EXPECT_TRUE(about->underlined("ab6"));
  QTest::mouseMove(about, QPoint(about->width() - 4, 4));
  EXPECT_FALSE(about->underlined("ab5"));
  EXPECT_FALSE(about->underlined("ab6"));
}

TEST_F(InfoWindowsTest, ALinkToAMissingDocumentNamesIt) {
  model().helpFolder = "/nowhere/help/";
  QWidget* about = open("about");
  QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("ab6")), Qt::LeftButton);
  ASSERT_EQ(messages_.texts.size(), 1);
  EXPECT_EQ(messages_.texts.front(),
            QStringLiteral("can't find file - /nowhere/help/Membrix EC3 Theory Manual.pdf"));
  EXPECT_TRUE(about->isVisible()) << "the about window stays open";
}

struct InfoCase {
  const char* window;
  int annex;
  const char* caption;
  const char* png;
};

class InfoWindowCase : public InfoWindowsTest,
                       public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoWindowCase, ShowsItsPicturesAtTheirOwnSize) {
  const InfoCase& c = GetParam();
  model().nationalAnnex = static_cast<int16_t>(c.annex);
  QWidget* w = open(c.window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
  const auto panes = w->findChildren<PicturePane*>();
  ASSERT_FALSE(panes.isEmpty());
  for (PicturePane* p : panes) EXPECT_GT(inked(*p), 0.05) << p->objectName().toStdString();
  checkLayout(*w, QString::fromLatin1(c.png));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, InfoWindowCase,
    ::testing::Values(InfoCase{"InfoPsi", 0, "Psi-factors - Eurocode", "info_psi_eurocode.png"},
                      InfoCase{"InfoPsi", 1, "Psi-factors - Norway", "info_psi_norway.png"},
                      InfoCase{"InfoPsi", 2, "Psi-factors - Sweden", "info_psi_sweden.png"},
                      InfoCase{"InfoPsi", 3, "Psi-factors - Denmark", "info_psi_denmark.png"},
                      InfoCase{"InfoPsi", 4, "Psi-factors - UK", "info_psi_uk.png"},
                      InfoCase{"InfoPsi", 5, "Psi-factors - Finland", "info_psi_finland.png"},
                      InfoCase{"InfoPsi", 6, "Psi-factors - German", "info_psi_german.png"},
                      InfoCase{"InfoPsi", 7, "Psi-factors - Eurocode", "info_psi_norsok.png"},
                      InfoCase{"InfoULS", 0, "Partial Factors ref DNV-OS-C101", "info_uls.png"},
                      InfoCase{"infoendsupport", 0, "End Support", "info_endsupport.png"},
                      InfoCase{"InfoVipping", 0, "Lateral Torsional buckling",
                               "info_vipping.png"},
                      InfoCase{"InfoMEMBRIX", 0, "M-V-Deformation & Mode shapes ",
                               "info_membrix.png"}),
    [](const auto& info) {
      return std::string(info.param.window) + "_" + std::to_string(info.param.annex);
    });

TEST_F(InfoWindowsTest, PsiAndUlsCloseOnTheirPictureVippingOnlyOnItsSurface) {
  QWidget* psi = open("InfoPsi");
  QTest::mouseClick(psi->findChild<PicturePane*>(QStringLiteral("pic1")), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app_->ui().window("InfoPsi", false), nullptr);

  QWidget* vipping = open("InfoVipping");
  QTest::mouseClick(vipping->findChild<PicturePane*>(QStringLiteral("piccfactor")),
                    Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(app_->ui().window("InfoVipping", false), nullptr) << "not on its pictures";
  QTest::mouseClick(vipping, Qt::LeftButton, {}, QPoint(vipping->width() - 3, 3));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app_->ui().window("InfoVipping", false), nullptr);

  QWidget* ends = open("infoendsupport");
  QTest::mouseClick(ends, Qt::LeftButton, {}, QPoint(3, 3));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(app_->ui().window("infoendsupport", false), nullptr) << "no click closes it";
}

TEST_F(InfoWindowsTest, TheReferencePictureGrowsWithItsWindow) {
  QWidget* w = open("InfoMEMBRIX");
  auto* image = w->findChild<PicturePane*>(QStringLiteral("Image1"));
  const QSize before = image->size();
  w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
  QApplication::processEvents();
  // 0.96 of the width and 0.92 of the height, within a pixel.
  EXPECT_NEAR(image->width(), 0.96 * w->width(), 1.0);
  EXPECT_NEAR(image->height(), 0.92 * w->height(), 1.0);
  EXPECT_GT(image->width(), before.width());
  EXPECT_GT(inked(*image), 0.05);
}

// Every button picture drawn on one sheet, to look at.
TEST(ButtonPicturesQt, EveryButtonPictureDrawsOnAPixmap) {
  const auto& names = buttonPictureNames();
  const int cell = 64, cols = 8;
  const int rows = static_cast<int>((names.size() + cols - 1) / cols);
  QImage sheet(cols * cell, rows * cell, QImage::Format_ARGB32);
  sheet.fill(QColor(235, 235, 235));
  QPainter g(&sheet);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QPixmap pm = drawPicture(QString::fromStdString(names[i]), QSize(cell - 8, cell - 8));
    ASSERT_FALSE(pm.isNull()) << names[i];
    g.drawPixmap(static_cast<int>(i % cols) * cell + 4, static_cast<int>(i / cols) * cell + 4, pm);
  }
  g.end();
  QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
  EXPECT_TRUE(sheet.save(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + "button_pictures.png"));
  EXPECT_TRUE(drawPicture(QStringLiteral("no such picture"), QSize(20, 20)).isNull());
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
