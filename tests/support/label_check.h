// The texts of a recording as the boxes its fixed metrics give them, and
// the two checks every label of a diagram passes: no text on another,
// every text inside its pane or frame. A check that finds nothing to check
// fails: a diagram that printed no text would pass it by accident.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/recording_surface.h"

namespace membrix::test {

// A text's line cell in device units, y growing downward.
struct DeviceText {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

inline std::vector<DeviceText> deviceTexts(RecordingSurface& s) {
  std::vector<DeviceText> out;
  for (const DrawCall& c : s.of(DrawCall::Text)) {
    const DrawPoint at = c.points[0];
    out.push_back({c.text, at.x, at.y, at.x + s.textWidth(c.text, c.font),
                   at.y + s.lineHeight(c.font)});
  }
  return out;
}

inline std::string describe(const DeviceText& t) {
  std::ostringstream o;
  o << '"' << t.text << "\" (" << t.left << ", " << t.top << ")-(" << t.right << ", " << t.bottom
    << ")";
  return o.str();
}

// No two texts share any area (touching is allowed).
inline ::testing::AssertionResult noTextOnAnother(RecordingSurface& s) {
  const std::vector<DeviceText> texts = deviceTexts(s);
  if (texts.size() < 2) return ::testing::AssertionFailure() << "fewer than two texts drawn";
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const DeviceText& a = texts[i];
      const DeviceText& b = texts[j];
      constexpr double kTouch = 1e-6;
      if (a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
          b.top < a.bottom - kTouch)
        return ::testing::AssertionFailure() << describe(a) << " on " << describe(b);
    }
  return ::testing::AssertionSuccess() << texts.size() << " texts apart";
}

// Every text inside the device rectangle (left, top)-(right, bottom).
inline ::testing::AssertionResult everyTextInside(RecordingSurface& s, double left, double top,
                                                  double right, double bottom) {
  const std::vector<DeviceText> texts = deviceTexts(s);
  if (texts.empty()) return ::testing::AssertionFailure() << "no text drawn";
  constexpr double kTol = 1e-6;
  for (const DeviceText& t : texts)
    if (t.left < left - kTol || t.right > right + kTol || t.top < top - kTol ||
        t.bottom > bottom + kTol)
      return ::testing::AssertionFailure() << describe(t) << " outside (" << left << ", " << top
                                           << ")-(" << right << ", " << bottom << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace membrix::test
