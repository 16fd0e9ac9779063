// Reads a printed page of the recording printer back in the grid of the
// page model: the texts with their top-left corner and their right end in
// grid columns and lines, so that a test states positions as the report
// places them (value stops, report lines).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "support/recording_printer.h"

namespace membrix::test {

struct GridText {
  std::string text;
  double x = 0, y = 0;  // top-left corner, grid units
  double right = 0;     // where the text ends, grid units
  Font font;
  Colour colour = 0;
};

class PrintedPage {
 public:
  // The texts that the page prints in its font "arial" (a stored picture
  // of the figure writes its labels in "Arial"), in the grid of m.
  PrintedPage(const RecordingSurface& page, const Model& m) {
    const double cx = m.pageColumns / page.width(), cy = m.pageLines / page.height();
    for (const DrawCall& c : page.calls) {
      if (c.kind != DrawCall::Text || c.font.name != "arial") continue;
      const double w = static_cast<double>(c.text.size()) * kPageMetrics.charWidth * c.font.size;
      texts.push_back({c.text, c.points[0].x * cx, c.points[0].y * cy,
                       (c.points[0].x + w) * cx, c.font, c.colour});
    }
  }

  // Every text that reads so, in the order printed.
  std::vector<GridText> all(const std::string& text) const {
    std::vector<GridText> out;
    for (const auto& t : texts)
      if (t.text == text) out.push_back(t);
    return out;
  }
  // The only text that reads so; fails the test when there is none or more.
  GridText one(const std::string& text) const {
    auto found = all(text);
    EXPECT_EQ(found.size(), 1u) << "texts reading \"" << text << "\"";
    return found.empty() ? GridText{} : found.front();
  }
  bool has(const std::string& text) const { return !all(text).empty(); }
  // The texts on a line that start between fromX and toX, joined in the
  // order printed.
  std::string line(double y, double fromX = -1e9, double toX = 1e9) const {
    std::string out;
    for (const auto& t : texts)
      if (std::abs(t.y - y) < 1e-3 && t.x >= fromX - 1e-3 && t.x < toX) out += t.text;
    return out;
  }
  // The text printed right after `text` (the value of a label).
  std::optional<GridText> after(const std::string& text, int nth = 1) const {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i].text == text && i + static_cast<std::size_t>(nth) < texts.size())
        return texts[i + static_cast<std::size_t>(nth)];
    return std::nullopt;
  }

  std::vector<GridText> texts;
};

}  // namespace membrix::test
