// A session of windows as the user meets it: a member of one family, then
// a member of another. The second calculates as it does alone; nothing of
// the first carries over into its run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "model/model.h"
#include "qt_ui.h"
#include "section_window_fixture.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::control;
using test::text;

class MemberHistoryWindows : public test::SectionWindowTest {
 protected:
  std::string errorLabel() { return text(&app_->mainWindow(), "txtError"); }
  bool errorShown() { return control(&app_->mainWindow(), "txtError")->isVisible(); }
  // The end forces N, My at both ends, Vz and Mz typed into their window.
  void typeEndForces(const char* N, const char* My1, const char* My2) {
    QWidget* w = choose("mnuendforces", "endforce");
    ASSERT_NE(w, nullptr);
    type(w, "ine", N, "imy1");
    type(w, "imy1", My1, "imy2");
    type(w, "imy2", My2, "ivz1");
    type(w, "ivz1", "0", "ivz2");
    type(w, "ivz2", "0", "imz1");
    type(w, "imz1", "0", "imz2");
    type(w, "imz2", "0", "ivy1");
  }
  int ubRow() {
    for (int r = 0; r <= 80; ++r)
      if (model().tableUB[r][1] == 457 && model().tableUB[r][2] == 191 &&
          model().tableUB[r][3] == 67)
        return r;
    ADD_FAILURE() << "no UB 457x191x67 in the table";
    return 0;
  }
};

// The plate with a flat bar (h 200, b1 600, tw 10, tf1 10) under My -10
// kNm, then the UB 457x191x67 chosen from its list: the UB calculates (no
// "division by zero" from the plate's Mf,Rd and moment) and, under My 100
// kNm at both ends, shows what it shows alone: Mpl,y,Rd = 1471 cm3 x 355
// MPa = 522.2 kNm, 100 / 522.2 = 0.19 (the hand working beside the
// engine's test, tests/core/run/member_history_test.cpp).
TEST_F(MemberHistoryWindows, TheUBAfterAPlateWithAFlatBarCalculates) {
  typeEndForces("0", "-10", "-10");
  QWidget* p51 = choose("mnuplateFb", "p51");
  ASSERT_NE(p51, nullptr);
  type(p51, "isth", "200", "istb1");
  type(p51, "istb1", "600", "isttw");
  type(p51, "isttw", "10", "isttf1");
  type(p51, "isttf1", "10", "isth");
  ASSERT_EQ(model().sectionType, section::PlateFlatbar);
  ASSERT_FALSE(errorShown()) << errorLabel();

  QWidget* p101 = choose("mnuU", "p101");
  ASSERT_NE(p101, nullptr);
  ASSERT_EQ(model().sectionType, section::UB);
  control<QComboBox>(p101, "cbo")->setCurrentIndex(ubRow());
  QApplication::processEvents();
  EXPECT_FALSE(errorShown()) << errorLabel();
  EXPECT_EQ(model().calcErrorText, "");

  typeEndForces("0", "100", "100");
  EXPECT_FALSE(errorShown()) << errorLabel();
  EXPECT_EQ(model().sectionRow1Text[3], "0.19");
  EXPECT_NE(text(p101, "omyd"), "");
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
