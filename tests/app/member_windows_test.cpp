// The member input windows on the offscreen platform: the end supports, the
// buckling lengths about both axes, lateral-torsional buckling and the
// calculation points, shown by name as the main window's buttons show them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <set>

#include "analysis/calc_points.h"
#include "application.h"
#include "input/buckling_length.h"
#include "input/calc_points_input.h"
#include "input/end_support.h"
#include "input/vipping_input.h"
#include "layout_check.h"
#include "main/main_refresh.h"
#include "main_window.h"
#include "message_catcher.h"
#include "started_program.h"
#include "qt_ui.h"

namespace membrix::app {
namespace {
namespace MEMBRIX_UNITY_ID {

class MemberWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = test::startProgram(messages_);
  }
  Model& model() { return app_->model(); }
  // Shows the window as the main window's button does and lets it become
  // the active one.
  QWidget& show(const char* name) {
    app_->ui().showWindow(name);
    QApplication::processEvents();
    QWidget* w = app_->ui().window(name, false);
    EXPECT_NE(w, nullptr) << name;
    return *w;
  }
  template <class T = QWidget>
  T* control(QWidget& window, const std::string& name) {
    T* c = window.findChild<T*>(QString::fromStdString(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  void click(QWidget& window, const std::string& name) {
    control<QAbstractButton>(window, name)->click();
    QApplication::processEvents();
  }
  // Types into a field as the user does and leaves it with Enter.
  void type(QWidget& window, const std::string& name, const QString& typed) {
    auto* e = control<QLineEdit>(window, name);
    e->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, typed);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
  }

  test::MessageCatcher messages_;
  std::unique_ptr<Application> app_;
};

TEST_F(MemberWindowsTest, BucklingCaseThreeSetsTheFactor07AndRecalculates) {
  for (const char* name : {"bucklingy", "bucklingz"}) {
    QWidget& w = show(name);
    model().calcError = kTrue;  // a recalculation clears it first
    click(w, std::string(name) + "3");
    const bool y = name[8] == 'y';
    EXPECT_EQ(y ? model().bucklingCaseY : model().bucklingCaseZ, 3) << name;
    EXPECT_EQ(y ? model().bucklingLengthFactorY : model().bucklingLengthFactorZ, 0.7f) << name;
    EXPECT_EQ(model().calcError, 0) << name << ": recalculated";
    EXPECT_TRUE(control<QAbstractButton>(w, std::string(name) + "3")->isChecked());
    click(w, "Command3");
    EXPECT_EQ(app_->ui().window(name, false), nullptr) << "OK closes the window";
  }
  EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(MemberWindowsTest, ATypedBucklingFactorMarksNoCase) {
  model().bucklingCaseY = 6;
  model().bucklingLengthFactorY = 1.35f;
  QWidget& w = show("bucklingy");
  for (int c = 1; c <= 5; ++c)
    EXPECT_FALSE(control<QAbstractButton>(w, "bucklingy" + std::to_string(c))->isChecked()) << c;
  click(w, "bucklingy2");
  EXPECT_EQ(model().bucklingLengthFactorY, 1.0f);
}

// Three points at 0.5 m, 1.5 m and 5 m of the 5 m member: the checks run at
// x/L = 0.1, 0.3 and 1.0 and nowhere else. Under the new project's uniform
// load the largest moment of those points is at 0.3 L (My = q x (L - x) / 2
// is 0.105 q L^2 there against 0.045 at 0.1 L and 0 at the end), so the
// bending row names 0.30L and never the mid-span.
TEST_F(MemberWindowsTest, ThreeCalculationPointsAreWhereTheChecksRun) {
  QWidget& w = show("chpoints");
  EXPECT_FALSE(control(w, "fr_cp")->isVisible()) << "the default points";
  click(w, "cp_1");
  EXPECT_TRUE(control(w, "fr_cp")->isVisible());
  click(w, "no_cp3");
  EXPECT_TRUE(control(w, "icp(3)")->isVisible());
  model().lastCalcPoint = -1;  // none built yet
  model().calcError = kTrue;
  type(w, "icp(1)", QStringLiteral("0.5"));
  EXPECT_TRUE(control(w, "icp(2)")->hasFocus()) << "Enter moves to the next point";
  type(w, "icp(2)", QStringLiteral("1.5"));
  type(w, "icp(3)", QStringLiteral("5"));
  EXPECT_TRUE(messages_.texts.isEmpty()) << messages_.texts.join('|').toStdString();
  EXPECT_EQ(model().calcError, 0) << "recalculated";
  EXPECT_EQ(model().calcPointMode, 1);
  EXPECT_EQ(model().charPointCount, 3);
  EXPECT_EQ(model().charPointX[1], 0.5f);
  EXPECT_EQ(model().charPointX[2], 1.5f);
  EXPECT_EQ(model().charPointX[3], 5.0f);
  EXPECT_EQ(control<QLineEdit>(w, "icp(3)")->text(), QStringLiteral("5.000"));
  ASSERT_EQ(model().lastCalcPoint, 2);
  EXPECT_FLOAT_EQ(model().calcPointX[0], 0.1f);
  EXPECT_FLOAT_EQ(model().calcPointX[1], 0.3f);
  EXPECT_FLOAT_EQ(model().calcPointX[2], 1.0f);
  EXPECT_EQ(model().sectionRow1Text[4], " < 1.0 (0.30L; Ch 6.2.5)");
}

struct Refusal {
  const char* window;
  const char* field;
  const char* typed;
  const char* message;
  const char* shown;  // the stored value, shown again
};

std::ostream& operator<<(std::ostream& os, const Refusal& r) {
  return os << r.window << "." << r.field << " <- \"" << r.typed << "\"";
}

class RefusedValueTest : public MemberWindowsTest,
                         public ::testing::WithParamInterface<Refusal> {};

// A refused value is not stored: the message, the old value shown again, no
// recalculation, the focus back in the field.
TEST_P(RefusedValueTest, IsNotStored) {
  const Refusal r = GetParam();
  model().webStiffeners = 1;  // the spacing field is shown
  model().calcPointMode = 1;
  model().charPointCount = 3;
  QWidget& w = show(r.window);
  if (std::string(r.window) == "vipping") click(w, "Cfactor");  // the fields take input
  const float aStiffener = model().aStiffener;
  const double C1i = model().C1i, C2i = model().C2i;
  const auto charPointX = model().charPointX;
  model().calcError = kTrue;
  type(w, r.field, QString::fromLatin1(r.typed));
  ASSERT_EQ(messages_.texts, QStringList{QString::fromLatin1(r.message)});
  EXPECT_EQ(control<QLineEdit>(w, r.field)->text(), QString::fromLatin1(r.shown));
  EXPECT_EQ(model().calcError, kTrue) << "nothing recalculated";
  EXPECT_EQ(model().aStiffener, aStiffener);
  EXPECT_EQ(model().C1i, C1i);
  EXPECT_EQ(model().C2i, C2i);
  EXPECT_EQ(model().charPointX, charPointX);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(w.focusWidget(), control(w, r.field)) << "the focus returns to the field";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedValueTest,
    ::testing::Values(Refusal{"endstiff", "iweba", "99.9", " 100 mm < a < L ", "5000"},
                      Refusal{"endstiff", "iweba", "5001", " 100 mm < a < L ", "5000"},
                      // The fields show the factors the new project's member was
                      // calculated with (uniform load, pinned, kLT = 1: C1 = 1.12,
                      // C2 = 0.45), which ticking Cfactor takes over.
                      Refusal{"vipping", "ic1", "0.19", " 0.2 <= C1i <= 4 ", "1.120"},
                      Refusal{"vipping", "ic2", "-0.01", " 0 <= C2i <= 4 ", "0.450"},
                      Refusal{"chpoints", "icp(2)", "5.5", " 0 < x <= 5.000 m ", "2.000"},
                      Refusal{"chpoints", "icp(1)", "1 m",
                              "Input string mismatch \nSection Control - calculation points: "
                              "CP1 = \"1 m\" is not a number.",
                              "1.000"}),
    [](const auto& info) {
      std::string n = std::string(info.param.window) + "_" + info.param.field + "_" +
                      std::to_string(info.index);
      std::erase_if(n, [](char c) { return c == '(' || c == ')'; });
      return n;
    });

TEST_F(MemberWindowsTest, StiffenersComeWithARigidEndPost) {
  QWidget& w = show("endstiff");
  EXPECT_TRUE(control<QAbstractButton>(w, "oendstiff0")->isChecked());
  EXPECT_TRUE(control<QAbstractButton>(w, "cwebstiff0")->isChecked());
  EXPECT_FALSE(control(w, "iweba")->isVisible());
  model().calcError = kTrue;
  click(w, "cwebstiff1");
  EXPECT_EQ(model().webStiffeners, 1);
  EXPECT_EQ(model().endPost, 1);
  EXPECT_EQ(model().calcError, 0);
  EXPECT_TRUE(control<QAbstractButton>(w, "oendstiff1")->isChecked());
  EXPECT_TRUE(control(w, "iweba")->isVisible());
  EXPECT_TRUE(control(w, "iweba")->hasFocus());
  type(w, "iweba", QStringLiteral("1500"));
  EXPECT_EQ(model().aStiffener, 1500.0f);
  EXPECT_TRUE(control(w, "cwebstiff1")->hasFocus()) << "Enter moves to the stiffener option";
  click(w, "oendstiff0");
  EXPECT_EQ(model().endPost, 0);
  EXPECT_EQ(model().webStiffeners, 1);
}

TEST_F(MemberWindowsTest, TheLateralTorsionalBucklingWindowShowsAndStoresItsSettings) {
  QWidget& w = show("vipping");
  EXPECT_TRUE(control<QAbstractButton>(w, "latbuckl2")->isChecked());
  EXPECT_FALSE(control(w, "latbuckl1")->isVisible()) << "not a cantilever";
  EXPECT_EQ(control<QComboBox>(w, "cbo")->count(), 7);
  EXPECT_TRUE(control(w, "Frame_loadlevel")->isVisible());
  model().calcError = kTrue;
  click(w, "latbuckl3");
  EXPECT_EQ(model().vippingLengthCase, 3);
  EXPECT_EQ(model().kLT, 0.7f);
  EXPECT_EQ(model().calcError, 0);
  click(w, "loadl4");
  EXPECT_EQ(model().loadLevel, 4);
  EXPECT_TRUE(control(w, "pic_za")->isVisible());
  EXPECT_TRUE(control(w, "iza")->hasFocus());
  type(w, "iza", QStringLiteral("150"));
  EXPECT_EQ(model().Za, 150.0);
  auto* restraints = control<QComboBox>(w, "cbo");
  restraints->setCurrentIndex(2);
  emit restraints->activated(2);
  QApplication::processEvents();
  EXPECT_EQ(model().lateralRestraints, 2);
  // The segments between the restraints take the load's height, not typed
  // factors.
  EXPECT_TRUE(control(w, "Frame_loadlevel")->isVisible());
  EXPECT_FALSE(control(w, "framec")->isVisible());
}

// What a lateral-torsional buckling check of a rolled I beam on the whole
// member leaves: a positive design moment, the resistance, the reduction
// factor, C1 to C3, and the whole member's texts to show.
void setCheckResults(Model& m) {
  m.MyEdLT = 120;
  m.MyRdGammaM1 = 250;
  m.MyRdLT = 250;
  m.XLtmod = 0.8;
  m.C1 = 1.132;
  m.C2 = 0.459;
  m.C3 = 0.525f;
  m.ltbShown = LtbShown::WholeMember;
}

// The results of the check reach the window from the results of the run:
// the check writes no window (nor creates one), and the window fills
// itself from them when it loads. Mb,Rd = XLtmod x MyRdLT = 0.8 x 250 kNm
// = 200.0 kNm on the whole-member road.
TEST_F(MemberWindowsTest, TheWindowShowsTheResultsOfTheCheckWhenItLoads) {
  Model& m = model();
  setCheckResults(m);
  m.Za = 95;
  EXPECT_EQ(app_->ui().window("vipping", false), nullptr) << "not created by the check";
  QWidget& w = show("vipping");
  EXPECT_EQ(control<QLabel>(w, "ombrd")->text(), QStringLiteral("200.0 kNm"));
  EXPECT_EQ(control<QLineEdit>(w, "ic1")->text(), QStringLiteral("1.132"));
  EXPECT_EQ(control<QLineEdit>(w, "ic2")->text(), QStringLiteral("0.459"));
  EXPECT_EQ(control<QLineEdit>(w, "ic3")->text(), QStringLiteral("N/A"));
  EXPECT_EQ(control<QLineEdit>(w, "iza")->text(), QStringLiteral("95"));
}

TEST_F(MemberWindowsTest, AnExplanationPaneWidensTheWindowOnceAndAClickClosesIt) {
  QWidget& w = show("vipping");
  const int base = w.width();
  click(w, "Command1");
  EXPECT_TRUE(control(w, "piclateralrestraint")->isVisible());
  const int widened = w.width();
  EXPECT_GT(widened, base + 300);
  click(w, "Command1");
  EXPECT_EQ(w.width(), widened) << "opening it twice does not widen further";
  click(w, "Command2");
  EXPECT_FALSE(control(w, "piclateralrestraint")->isVisible());
  EXPECT_TRUE(control(w, "picvipping")->isVisible());
  EXPECT_EQ(w.width(), widened);
  QTest::mouseClick(control(w, "picvipping"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(control(w, "picvipping")->isVisible());
  EXPECT_EQ(w.width(), base);
}

// Every control the engine writes into or reads from exists once in its
// window under its name.
TEST_F(MemberWindowsTest, EveryControlTheEngineNamesExistsOnce) {
  Model& m = model();
  std::map<std::string, std::set<std::string>> names;
  auto add = [&](const ControlUpdates& updates) {
    for (const auto& u : updates) names[u.window].insert(u.control);
  };
  auto addForm = [&](const InputForm& f) {
    for (const auto& field : f.fields) {
      names[f.window].insert(field.control);
      if (std::string next = nextField(m, field); !next.empty()) names[f.window].insert(next);
    }
  };
  add(endSupportUpdates(m));
  addForm(endSupportForm());
  for (const char* c : {"ovrzd", "ovbrzd", "oendstiff0", "oendstiff1", "cwebstiff1", "web_a",
                        "webamm", "Picture", "Command1", "Frame1", "Frame2", "Frame3"})
    names["endstiff"].insert(c);
  for (BucklingAxis axis : {BucklingAxis::Y, BucklingAxis::Z}) {
    m.bucklingCaseY = m.bucklingCaseZ = 1;
    add(bucklingWindowUpdates(m, axis));
    names[bucklingWindow(axis)].insert("Command3");
  }
  add(activateVipping(m));
  add(showVippingPane(VippingPane::LateralRestraint));
  addForm(vippingForm());
  for (const char* c : {"ombrd", "beampart", "Curve2", "Curve3", "Command1", "Command2",
                        "Command3", "Cfactor", "C1factor", "Label5", "frLateralCase",
                        "Frame2", "Frame3", "frmbd", "ok"})
    names["vipping"].insert(c);
  m.calcPointMode = 1;
  add(calcPointsUpdates(m));
  addForm(calcPointsForm());
  for (const char* c : {"cp_0", "no_cp1", "no_cp2", "cpabsolute", "cprelative", "Label1",
                        "Label2", "Label3", "Label4", "Label12", "cpx", "Frame2", "pic1", "ok"})
    names["chpoints"].insert(c);
  ASSERT_EQ(names.size(), 5u);
  for (const auto& [window, controls] : names) {
    QWidget* w = app_->ui().window(window);
    ASSERT_NE(w, nullptr) << window;
    for (const auto& c : controls)
      EXPECT_EQ(w->findChildren<QObject*>(QString::fromStdString(c)).size(), 1)
          << window << "." << c;
  }
}

// Each window laid out cleanly, saved as PNG for a look: the end supports
// with stiffeners and the resistances of a calculation, the lateral-
// torsional buckling window with the results of a check and with each
// explanation pane open, the calculation points with three points in x/L.
TEST_F(MemberWindowsTest, Screenshots) {
  Model& m = model();
  m.webStiffeners = 1;
  m.endPost = 1;
  m.aStiffener = 1500;
  m.VplzRd = 613.4;
  m.VczRd = 588.2;
  m.bucklingCaseY = 3;
  m.bucklingCaseZ = 2;
  m.calcPointMode = 1;
  m.charPointCount = 3;
  m.cpRelative = 1;
  m.loadLevel = 4;
  m.Za = 150;
  m.manualCFactors = kTrue;
  setCheckResults(m);
  showMemberData(m);
  for (const char* name : {"endstiff", "bucklingy", "bucklingz", "vipping", "chpoints"})
    checkLayout(show(name), QStringLiteral("window_%1.png").arg(QLatin1String(name)));
  QWidget& vipping = show("vipping");
  click(vipping, "Command1");
  checkLayout(vipping, QStringLiteral("window_vipping_restraints.png"));
  click(vipping, "Command2");
  checkLayout(vipping, QStringLiteral("window_vipping_explained.png"));
  EXPECT_TRUE(messages_.texts.isEmpty());
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix::app
