// A design model for the tests of the plated sections, and the typed
// dimensions of the families with typed dimensions.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "core/sections/rolled/family_rows.h"
#include "model/model.h"
#include "sections/plated/plated_sections.h"
#include "support/recording_ui.h"

namespace membrix::test {

inline void setBoxNonSym(Model& m, double h, double b1, double b2, double tw, double tf1,
                         double tf2, float c) {
  m.hBoxNonSym = h, m.b1BoxNonSym = b1, m.b2BoxNonSym = b2, m.twBoxNonSym = tw;
  m.tf1BoxNonSym = tf1, m.tf2BoxNonSym = tf2, m.cBoxNonSym = c;
}

// hL: the angle's height (web and flange together).
inline void setPlateLWeld(Model& m, double hL, double b1, double b2, double tw, double tf1,
                          float tf2) {
  m.hPlateLWeld = hL, m.b1PlateLWeld = b1, m.b2PlateLWeld = b2, m.twPlateLWeld = tw;
  m.tf1PlateLWeld = tf1, m.tf2PlateLWeld = tf2;
}

// hT: the T's height (web and flange together).
inline void setPlateTee(Model& m, double hT, double b1, double b2, double tw, double tf1,
                        float tf2) {
  m.hPlateTee = hT, m.b1PlateTee = b1, m.b2PlateTee = b2, m.twPlateTee = tw;
  m.tf1PlateTee = tf1, m.tf2PlateTee = tf2;
}

// Outline points 1 to n as listed (x, y in mm).
template <std::size_t n>
void expectOutlinePoints(const Model& m, const float (&points)[n][2]) {
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_FLOAT_EQ(m.outlinePoint[i + 1][0], points[i][0]) << "point " << i + 1;
    EXPECT_FLOAT_EQ(m.outlinePoint[i + 1][1], points[i][1]) << "point " << i + 1;
  }
}

// A started model (a new project's dimensions and the build's tables) in
// S355, recording what the loaders show.
class PlatedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m = designModel(&ui);
    m->steelGrade = kS355;
  }
  RecordingUi ui;
  std::unique_ptr<Model> m;
};

}  // namespace membrix::test
