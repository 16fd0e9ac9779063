// The section sketch drawn through the Qt surface of a picture pane, on the
// offscreen platform: the pane keeps the drawing as an image, which the
// tests measure and save as PNG into the build's test-output folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "graphics/canvas.h"
#include "graphics/section_outline.h"
#include "graphics/section_sketch.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_surface.h"
#include "qt_ui.h"
#include "support/section_outlines.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

QString outputPath(const QString& file) {
  QDir().mkpath(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR));
  return QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + file;
}

// A section window as far as the sketch needs it: the pane pic1 of the
// design size.
QWidget* sectionWindow(const char* name) {
  auto* w = new QWidget;
  w->setObjectName(QString::fromLatin1(name));
  new PicturePane(QStringLiteral("pic1"), QSize(227, 228), w);
  return w;
}

bool dark(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         qGray(image.pixel(x, y)) < 100;
}

// First and last dark pixel along a row (or a column) between two pixels,
// a range that keeps the dimension lines out.
std::pair<int, int> darkSpanInRow(const QImage& image, int y, double from,
                                  double to) {
  int first = -1, last = -1;
  for (int x = static_cast<int>(from); x <= static_cast<int>(to); ++x)
    if (dark(image, x, y)) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}
std::pair<int, int> darkSpanInColumn(const QImage& image, int x, double from,
                                     double to) {
  int first = -1, last = -1;
  for (int y = static_cast<int>(from); y <= static_cast<int>(to); ++y)
    if (dark(image, x, y)) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

// A line within a pixel of (x, y) across.
bool darkNear(const QImage& image, double x, int y) {
  int c = static_cast<int>(std::lround(x));
  return dark(image, c - 1, y) || dark(image, c, y) || dark(image, c + 1, y);
}

class QtSketchTest : public ::testing::Test {
 protected:
  QtSketchTest() {
    ui.registerWindow("p01", [] { return sectionWindow("p01"); });
    ui.registerWindow("p16", [] { return sectionWindow("p16"); });
    // Both windows loaded (hidden): a sketch is drawn only into a loaded
    // window.
    ui.window("p01");
    ui.window("p16");
    m.ui = &ui;
    m.figureNotToScale = 0;
  }
  ~QtSketchTest() override {
    delete ui.window("p01", false);
    delete ui.window("p16", false);
  }
  PicturePane* pane(const char* window) {
    return qobject_cast<PicturePane*>(findControl(ui.window(window), "pic1"));
  }

  QtUi ui;
  std::unique_ptr<Model> model = std::make_unique<Model>();
  Model& m = *model;
};

TEST_F(QtSketchTest, PaneOfANamedWindowIsItsPicturePane) {
  Surface* s = ui.pane("p01", "pic1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s, &pane("p01")->surface());
  EXPECT_FALSE(ui.window("p01")->isVisible());  // created hidden
  EXPECT_EQ(ui.pane("p01", "nothing"), nullptr);
  EXPECT_EQ(ui.pane("p77", "pic1"), nullptr);
}

TEST_F(QtSketchTest, HEA200IsDrawnToScaleAndUndistorted) {
  membrix::test::publishIOutline(m, membrix::test::kHEA200);
  m.sectionType = section::HEA;
  drawProfile(m);

  PicturePane* p = pane("p01");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->borderStyle(), 1);
  const QImage image = p->image();
  // Inside the one-pixel border: 225 x 226 pixels for the 360 mm square.
  ASSERT_EQ(image.size(), QSize(225, 226));
  ASSERT_TRUE(image.save(outputPath(QStringLiteral("section_sketch_hea200.png"))));

  const double sx = 225.0 / 360, sy = 226.0 / 360;
  // Scans run from 10 mm outside the section's box, inside its dimension
  // lines (28.5 mm above and 30 mm right of it).
  // Across the top flange 5 mm below its top (y 90 mm): the flange tips at
  // x 80 and 280 mm are the outermost lines.
  auto [left, right] =
      darkSpanInRow(image, static_cast<int>(90 * sy), 70 * sx, 290 * sx);
  EXPECT_NEAR(left, 80 * sx, 1.0);
  EXPECT_NEAR(right, 280 * sx, 1.0);
  // Down the flange outstand 50 mm from the left (x 130 mm): the top and
  // bottom faces at y 85 and 275 mm.
  auto [top, bottom] =
      darkSpanInColumn(image, static_cast<int>(130 * sx), 75 * sy, 285 * sy);
  EXPECT_NEAR(top, 85 * sy, 1.0);
  EXPECT_NEAR(bottom, 275 * sy, 1.0);
  // The web's faces at 96.75 and 103.25 mm from the left, mid-way down
  // the web above the y axis (y 140 mm); nothing between them.
  const int webRow = static_cast<int>(140 * sy);
  EXPECT_TRUE(darkNear(image, (80 + 96.75) * sx, webRow));
  EXPECT_TRUE(darkNear(image, (80 + 103.25) * sx, webRow));
  EXPECT_FALSE(dark(image, static_cast<int>(180 * sx), webRow));
  // Undistorted: width over height in pixels is b / h within a pixel's
  // worth, the pane's 225 : 226 included.
  double ratio = double(right - left) / double(bottom - top);
  EXPECT_NEAR(ratio, 200.0 / 190 * (sx / sy), 0.02);
}

TEST_F(QtSketchTest, UNP200IsDrawnToScaleAndUndistorted) {
  membrix::test::publishChannelOutline(m, membrix::test::kUNP200);
  m.sectionType = section::UNP;
  drawProfile(m);

  const QImage image = pane("p16")->image();
  ASSERT_TRUE(image.save(outputPath(QStringLiteral("section_sketch_unp200.png"))));
  // x0 = 142.5, y0 = 80 of a 360 mm square.
  const double sx = 225.0 / 360, sy = 226.0 / 360;
  // Scans run from 5 mm outside the section's box, inside its dimension
  // lines (30 mm above and 30 mm right of it) and clear of the axes.
  // Across the top flange 3 mm below its top: the back of the web at 142.5
  // and the flange tip at 217.5 mm.
  auto [left, right] =
      darkSpanInRow(image, static_cast<int>(83 * sy), 137.5 * sx, 222.5 * sx);
  EXPECT_NEAR(left, 142.5 * sx, 1.0);
  EXPECT_NEAR(right, 217.5 * sx, 1.0);
  // Down through the web 4 mm from its back (x 146.5 mm): 80 to 280 mm.
  auto [top, bottom] =
      darkSpanInColumn(image, static_cast<int>(146.5 * sx), 75 * sy, 285 * sy);
  EXPECT_NEAR(top, 80 * sy, 1.0);
  EXPECT_NEAR(bottom, 280 * sy, 1.0);
  double ratio = double(right - left) / double(bottom - top);
  EXPECT_NEAR(ratio, 75.0 / 200 * (sx / sy), 0.02);
}

TEST_F(QtSketchTest, PictureModeDropsTheBorderAndShowsTheStoredPicture) {
  membrix::test::publishIOutline(m, membrix::test::kHEA200);
  m.sectionType = section::HEA;
  drawProfile(m);
  m.figureNotToScale = 1;
  drawProfile(m);
  PicturePane* p = pane("p01");
  EXPECT_EQ(p->borderStyle(), 0);
  // The whole pane again, showing the HEA picture exactly as it stands on
  // a pane of its own: the outline drawing is gone.
  const QImage image = p->image();
  ASSERT_EQ(image.size(), QSize(227, 228));
  ASSERT_TRUE(image.save(outputPath(QStringLiteral("section_sketch_picture_hea.png"))));
  ImageSurface own(QSize(227, 228));
  own.canvas().SetPicture("picture_db.pic01");
  EXPECT_EQ(image, own.image());
  EXPECT_EQ(image.pixelColor(0, 100), QColor(Qt::black));  // its frame
}

TEST(QtSurfaceTest, ArialIsLiberationSansAtThePanesResolution) {
  ImageSurface s(QSize(200, 100));
  Font arial{"Arial", 11, false, false, false};
  EXPECT_EQ(toQFont(arial).family(), QStringLiteral("Liberation Sans"));
  // 11 pt at 96 dpi is 14.67 px; Liberation Sans's line (ascent + descent)
  // is 1.149 em, so about 16.9 px.
  EXPECT_NEAR(s.lineHeight(arial), 11 * 96 / 72.0 * 1.149, 0.6);
  // "b" of Liberation Sans (Arial's metrics) is 0.556 em wide: 8.2 px.
  EXPECT_NEAR(s.textWidth("b", arial), 11 * 96 / 72.0 * 0.556, 0.3);
}

TEST(QtSurfaceTest, ColoursAreBlueGreenRedWithTheSchemeColours) {
  EXPECT_EQ(toQColor(kBlue), QColor(0, 0, 255));
  EXPECT_EQ(toQColor(kRed), QColor(255, 0, 0));
  EXPECT_EQ(toQColor(kLightGrey), QColor(192, 192, 192));
  EXPECT_EQ(toQColor(kSystemInactiveBorder), QColor(212, 208, 200));
}

TEST(QtSurfaceTest, TheSketchPrintsToAPdfPage) {
  const QString path = outputPath(QStringLiteral("section_sketch_hea200.pdf"));
  QFile::remove(path);
  auto model = std::make_unique<Model>();
  Model& m = *model;
  membrix::test::publishIOutline(m, membrix::test::kHEA200);
  m.sectionType = section::HEA;
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&printer);
    PainterSurface page(painter);
    EXPECT_EQ(page.dotsPerInch(), printer.resolution());
    EXPECT_GT(page.paperWidth(), page.width());  // the sheet has margins
    Canvas& t = page.canvas();
    // A sketch box 100 mm square at the top-left of the printable area.
    t.setScaleMode(scale_mode::Millimetres);
    // The sheet in twips: 210 mm / 25.4 x 1440 = 11905.5, within the
    // rounding of its size to whole points.
    EXPECT_NEAR(t.Width(), 11905.5, 10);
    t.Scale(0, 0, 360 * t.ScaleWidth() / 100, 360 * t.ScaleHeight() / 100);
    drawDimsB2Tw(m, t, 80, 85);
  }
  EXPECT_GT(QFile(path).size(), 1000);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
