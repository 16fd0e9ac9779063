// A fixture for the input handlers of the windows: a started model on a
// recording Ui, with calcError set so that a recalculation, which clears
// it first, shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/model.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix::test {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = startedModel(&ui_);
    ui_.clear();
    m_->calcError = kTrue;
  }
  bool recalculated() const { return m_->calcError == 0; }
  // The last number, or text, written to a control's property in a list of
  // updates: -1, or "<none>", when there is none.
  static double number(const ControlUpdates& u, const std::string& control, Prop prop) {
    for (auto it = u.rbegin(); it != u.rend(); ++it)
      if (it->control == control && it->prop == prop) return it->number;
    return -1;
  }
  static std::string text(const ControlUpdates& u, const std::string& control) {
    for (auto it = u.rbegin(); it != u.rend(); ++it)
      if (it->control == control && it->prop == Prop::Text) return it->text;
    return "<none>";
  }

  RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

}  // namespace membrix::test
