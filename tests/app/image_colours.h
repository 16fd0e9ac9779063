// Measures of a pane's image in the offscreen window tests: where a colour
// of the drawings appears, and the test-output folder the pictures go to.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
#include <utility>

#include "graphics/colour.h"

namespace membrix::app {

// A sub-folder of the test-output folder, created when missing.
inline QString outputFolder(const QString& name) {
  const QString dir = QStringLiteral(MEMBRIX_TEST_OUTPUT_DIR) + name + QLatin1Char('/');
  QDir().mkpath(dir);
  return dir;
}

// Pixels of a colour (0x00BBGGRR) within a rectangle of the image (the
// whole image when the rectangle is null).
inline int countColour(const QImage& image, Colour c, QRect r = {}) {
  if (r.isNull()) r = image.rect();
  const QRgb want = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                         static_cast<int>((c >> 16) & 0xFF));
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

// The first and the last column in which a colour appears (width and -1
// when it does not).
inline std::pair<int, int> columnsOf(const QImage& image, Colour c) {
  int first = image.width(), last = -1;
  for (int x = 0; x < image.width(); ++x)
    if (countColour(image, c, QRect(x, 0, 1, image.height())) > 0) {
      first = std::min(first, x);
      last = x;
    }
  return {first, last};
}

}  // namespace membrix::app
