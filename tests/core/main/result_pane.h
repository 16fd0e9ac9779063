// The main window's result pane pic_result on a recording surface, read
// back in the pane's user units (0 to 100 across, 0 to 12 down).
//
// 400 x 144 device units with the fixed test metrics and the Canvas's 8 pt
// font: a character is 4 device units wide, one unit across; a line is 12
// device units high, one unit down.
#pragma once

#include <string>
#include <vector>

#include "graphics/colour.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix::test {

struct PaneText {
  std::string text;
  double x = 0, y = 0;  // top-left corner, user units
  bool bold = false;
  bool underline = false;
  Colour colour = 0;
};

class ResultPane {
 public:
  explicit ResultPane(RecordingUi& ui) { ui.surfaces["membrix.pic_result"] = &surface; }

  std::vector<PaneText> texts() const {
    std::vector<PaneText> out;
    for (const DrawCall& c : surface.of(DrawCall::Text))
      out.push_back({c.text, c.points[0].x / 4, c.points[0].y / 12, c.font.bold,
                     c.font.underline, c.colour});
    return out;
  }
  // The first text drawn that is exactly `text`, or nullptr.
  const PaneText* find(const std::vector<PaneText>& texts, const std::string& text) const {
    for (const PaneText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  bool cleared() const { return !surface.of(DrawCall::Clear).empty(); }

  RecordingSurface surface{400, 144};
};

}  // namespace membrix::test
