// The stored section pictures rendered through the Qt surface of a picture
// pane, offscreen: each is saved as PNG into the build's test-output folder
// (section-pictures/<holder>.<pane>.png, and all of them side by side in
// section-pictures.png) and measured for its frame and its colours.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "graphics/canvas.h"
#include "graphics/section_pictures.h"
#include "qt_surface.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

QString outputFolder() {
  const QString folder =
      QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + QStringLiteral("section-pictures/");
  QDir().mkpath(folder);
  return folder;
}

// The picture as a pane of its own size shows it.
QImage render(const std::string& name) {
  ImageSurface pane(QSize(227, 228));
  pane.canvas().SetPicture(name);
  return pane.image();
}

int countColour(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

bool onlyColour(const QImage& image, QColor colour, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != colour) return false;
  return true;
}

// The colours a picture is filled with: its group's.
std::vector<Colour> groupFills(const std::string& name) {
  if (name == "picture_bu.pic41") return {kRolledFill};
  if (name.starts_with("picture_db.")) return {kRolledFill};
  if (name.starts_with("picture_bu.")) return {kWeldedFill};
  if (name.starts_with("picture_sp.")) return {kPlateFill, kStiffenerFill};
  return {kBritishFill};
}

TEST(SectionPicturesQt, EveryPictureIsAFramedSketchInItsGroupsColours) {
  const QString folder = outputFolder();
  const auto& names = sectionPictureNames();
  ASSERT_FALSE(names.empty());
  const int columns = 6;
  const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
  QImage sheet(columns * 233, rows * 234, QImage::Format_RGB32);
  sheet.fill(Qt::darkGray);
  QPainter contact(&sheet);

  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    SCOPED_TRACE(name);
    const QImage image = render(name);
    ASSERT_EQ(image.size(), QSize(227, 228));
    ASSERT_TRUE(image.save(folder + QString::fromStdString(name) + ".png"));
    contact.drawImage(static_cast<int>(i % columns) * 233 + 3,
                      static_cast<int>(i / columns) * 234 + 3, image);

    const QColor black(Qt::black), white(Qt::white);
    if (name == "picture_db.pic_blank") {
      EXPECT_TRUE(onlyColour(image, white, image.rect()));
      continue;
    }
    // The one-pixel frame on all four edges, white just inside it.
    EXPECT_TRUE(onlyColour(image, black, QRect(0, 0, 227, 1)));
    EXPECT_TRUE(onlyColour(image, black, QRect(0, 227, 227, 1)));
    EXPECT_TRUE(onlyColour(image, black, QRect(0, 0, 1, 228)));
    EXPECT_TRUE(onlyColour(image, black, QRect(226, 0, 1, 228)));
    EXPECT_EQ(image.pixelColor(1, 1), white);
    EXPECT_EQ(image.pixelColor(225, 226), white);
    // A filled section: a good many pixels of each group colour.
    for (Colour fill : groupFills(name))
      EXPECT_GT(countColour(image, toQColor(fill)), 300) << std::hex << fill;
  }
  contact.end();
  ASSERT_TRUE(sheet.save(QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) +
                         QStringLiteral("section-pictures.png")));
}

TEST(SectionPicturesQt, APrintedFigureIsTheSamePictureStretched) {
  // Twice the size, from (10, 20) pixels, through a user scale in
  // millimetres: the frame (two pixels wide now) stays inside the
  // rectangle and the section's fill lands where the pane's does, doubled.
  ImageSurface page(QSize(600, 600));
  Canvas& t = page.canvas();
  t.setScaleMode(scale_mode::Millimetres);
  const double mm = 96 / 25.4;  // pixels per millimetre
  t.PaintPicture("picture_db.pic01", 10 / mm, 20 / mm, 454 / mm, 456 / mm);
  const QImage image = page.image();
  const QColor black(Qt::black), white(Qt::white);
  EXPECT_EQ(image.pixelColor(9, 100), white);  // outside
  EXPECT_EQ(image.pixelColor(10, 100), black);  // left edge
  EXPECT_EQ(image.pixelColor(11, 100), black);
  EXPECT_EQ(image.pixelColor(12, 100), white);
  EXPECT_EQ(image.pixelColor(200, 20), black);  // top edge
  EXPECT_EQ(image.pixelColor(200, 19), white);
  EXPECT_EQ(image.pixelColor(463, 300), black);  // right edge, 10 + 454 - 1
  EXPECT_EQ(image.pixelColor(464, 300), white);
  EXPECT_EQ(image.pixelColor(200, 475), black);  // bottom edge, 20 + 456 - 1
  EXPECT_EQ(image.pixelColor(200, 476), white);
  // The web of the HEA picture, 2.5 pixels left of the sheet's centre line
  // x = 100 and below the web's thickness arrows (y 137): (97, 150) x 2.
  EXPECT_EQ(image.pixelColor(10 + 194, 20 + 300), toQColor(kRolledFill));
  // The drawing state is the page's own still.
  EXPECT_EQ(t.ScaleMode(), scale_mode::Millimetres);
  EXPECT_EQ(t.ForeColor, kBlack);
  EXPECT_EQ(t.CurrentX, 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
