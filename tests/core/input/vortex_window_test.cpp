// The vortex-shedding window's texts: loading, the results and verdict, the
// support buttons, the terrain list, the two wind fields, the data grid and
// the window following the member.
#include "input/vortex_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/number_input.h"
#include "dynamics/vortex.h"
#include "model/errors.h"
#include "model/model.h"
#include "reports/print_commands.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr const char* W = kVortexWindow;

// A tube 168.3 x 5 set up by hand on a started model (E = 210000 MPa, wind
// of a new project: category II, vb = 25 m/s, z = 10 m):
//   A = pi/4 (168.3^2 - 158.3^2) = 2565.1 mm2, g = 20.1 kg/m;
//   Iy = pi/64 (168.3^4 - 158.3^4) = 8.56e6 mm4; L = 6 m.
// Fixed at both ends (lambda 4.73):
//   n1 = 4.73^2 / (2 pi 36) x sqrt(210000 x 8.56 / 20.1)
//      = 0.0989099 x 299.0532 = 29.5793 Hz
//   vcrit = 0.1683 x 29.5793 / 0.18 = 27.6567 m/s
// Category III at 10 m: vm = 18.8819 m/s (see the mean-wind cases);
//   1.25 vm = 23.602 < 27.657: " OK ".
// Category 0 at 10 m: vm = 31.6430, 1.25 vm = 39.554 > 27.657: " NOK ".
class VortexWindowTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    m_->sectionType = section::Tube;
    m_->dTube = m_->d = 168.3f;
    m_->tTube = m_->tw = 5;
    m_->g = 20.1f;
    m_->Iy = 8.56e6f;
    m_->L = 6;
    m_->vortexSupportCase = 2;
    m_->terrainCategory = 3;
    // The values above stand for a run that calculated this tube: the
    // window shows no check after a run that failed, as the started
    // model's own run (before the tables were read) did.
    m_->calcErrorText.clear();
    ui_.clear();
    ui_.closed.clear();  // by the start-up's recalculation
  }
  static std::string text(const ControlUpdates& u, const std::string& control,
                          Prop prop = Prop::Text) {
    for (auto it = u.rbegin(); it != u.rend(); ++it)
      if (it->control == control && it->prop == prop) return it->text;
    return "<none>";
  }
  static double number(const ControlUpdates& u, const std::string& control, Prop prop) {
    for (auto it = u.rbegin(); it != u.rend(); ++it)
      if (it->control == control && it->prop == prop) return it->number;
    return -1;
  }
  double verdictColour() const { return ui_.last(W, "lblOK", Prop::ForeColor)->number; }

  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

TEST_F(VortexWindowTexts, LoadingMarksTheSupportAndTerrainAndShowsTheirResults) {
  const ControlUpdates u = loadVortex(*m_);
  for (int n = 0; n < 5; ++n)
    EXPECT_EQ(number(u, "btnVortex" + std::to_string(n), Prop::Checked), n == 2 ? 1 : 0) << n;
  for (const ControlUpdate& c : u) {
    if (c.control == "cboTerrain" && c.prop == Prop::Items) {
      EXPECT_EQ(c.items, (std::vector<std::string>{"0", "I", "II", "III", "IV"}));
    }
  }
  EXPECT_EQ(number(u, "cboTerrain", Prop::Selected), 3);
  EXPECT_EQ(text(u, "ivb"), "25");
  EXPECT_EQ(text(u, "iz"), "10");
  EXPECT_NEAR(m_->vortexFrequency, 29.5793, 1e-3);
  EXPECT_EQ(text(u, "lblfreq"), "29.6 Hz");
  EXPECT_EQ(text(u, "lblvcrit"), "27.7 m/s");
  EXPECT_EQ(text(u, "lblvm"), "18.9 m/s");
  EXPECT_EQ(text(u, "lblOK"), " OK ");
  EXPECT_EQ(number(u, "lblOK", Prop::ForeColor), 32768);
}

TEST_F(VortexWindowTexts, AnotherTerrainChangesTheMeanWindAndVerdictOnly) {
  loadVortex(*m_);
  // A longer member would lower the frequency: the terrain list does not
  // recompute it.
  m_->L = 12;
  chooseTerrainCategory(*m_, 0);
  EXPECT_EQ(m_->terrainCategory, 0);
  EXPECT_NEAR(m_->vortexFrequency, 29.5793, 1e-3);
  EXPECT_EQ(ui_.text(W, "lblvm"), "31.6 m/s");
  EXPECT_EQ(ui_.text(W, "lblvcrit"), "27.7 m/s");
  EXPECT_EQ(ui_.text(W, "lblOK"), " NOK ");
  EXPECT_EQ(verdictColour(), 255);
  chooseTerrainCategory(*m_, 5);
  EXPECT_EQ(m_->terrainCategory, 0) << "no such entry";
}

TEST_F(VortexWindowTexts, AnotherSupportRecomputesTheFrequency) {
  loadVortex(*m_);
  // Cantilever, lambda 1.88: n1 = 1.88^2 / (2 pi 36) x 299.0532 = 4.6728 Hz;
  // vcrit = 0.1683 x 4.6728 / 0.18 = 4.3691 m/s.
  chooseVortexSupport(*m_, 3);
  EXPECT_EQ(m_->vortexSupportCase, 3);
  EXPECT_EQ(ui_.text(W, "lblfreq"), "4.7 Hz");
  EXPECT_EQ(ui_.text(W, "lblvcrit"), "4.4 m/s");
  EXPECT_EQ(ui_.text(W, "lblOK"), " NOK ");
  chooseVortexSupport(*m_, 5);
  EXPECT_EQ(m_->vortexSupportCase, 3) << "no such button";
}

TEST_F(VortexWindowTexts, EqualityIsNotOK) {
  m_->vm = 20;
  m_->vcrit = 25;
  const ControlUpdates u = writeVortex(*m_);
  EXPECT_EQ(text(u, "lblOK"), " NOK ");
  EXPECT_EQ(number(u, "lblOK", Prop::ForeColor), 255);
}

struct WindCase {
  const char* control;
  const char* typed;
  FieldOutcome outcome;
  float stored;
  const char* shown;
  const char* message;  // "" for none
  const char* vm;       // lblvm afterwards, "<none>" when not rewritten
};

// Category III at 10 m: cr = 0.755275; vm = 5 cr = 3.78 and 12.4 cr = 9.37;
// at z = 1 m (below zmin = 5 m): 25 x 0.605979 = 15.15.
class WindField : public VortexWindowTexts, public ::testing::WithParamInterface<WindCase> {};

TEST_P(WindField, FollowsTheInputRuleAndRecomputesOnlyTheWind) {
  const WindCase& c = GetParam();
  loadVortex(*m_);
  const float verdictBefore = m_->vcrit;
  m_->calcError = kTrue;  // a recalculation would clear it
  const InputField* field = vortexForm().find(c.control);
  ASSERT_NE(field, nullptr);
  const FieldResult r = leaveField(*m_, vortexForm(), *field, c.typed);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_FLOAT_EQ(static_cast<float>(field->get(*m_)), c.stored);
  std::string shown = ui_.text(W, c.control);
  for (const auto& u : r.updates)
    if (u.control == c.control && u.prop == Prop::Text) shown = u.text;
  EXPECT_EQ(shown, c.shown);
  if (*c.message) {
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
    EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
  } else {
    EXPECT_TRUE(ui_.messages.empty());
  }
  EXPECT_EQ(ui_.text(W, "lblvm"), c.vm);
  EXPECT_EQ(m_->calcError, kTrue) << "never the whole recalculation";
  EXPECT_FLOAT_EQ(m_->vcrit, verdictBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindField,
    ::testing::Values(
        WindCase{"ivb", "4", FieldOutcome::Refused, 25, "25", " vb >= 5 m/s ", "<none>"},
        WindCase{"ivb", "0", FieldOutcome::Refused, 25, "25", " vb >= 5 m/s ", "<none>"},
        WindCase{"ivb", "5", FieldOutcome::Accepted, 5, "5", "", "3.8 m/s"},
        WindCase{"ivb", "12.4", FieldOutcome::Accepted, 12.4f, "12", "", "9.4 m/s"},
        WindCase{"ivb", "abc", FieldOutcome::Mismatch, 25, "25",
                 "Input string mismatch \nVortex shedding: vb = \"abc\" is not a number.",
                 "<none>"},
        WindCase{"iz", "0.4", FieldOutcome::Refused, 10, "10", " z >= 1 m ", "<none>"},
        WindCase{"iz", "1", FieldOutcome::Accepted, 1, "1", "", "15.1 m/s"}),
    [](const auto& info) {
      std::string name = std::string(info.param.control) + "_" + info.param.typed;
      for (char& ch : name)
        if (ch == '.') ch = 'p';
      return name;
    });

TEST_F(VortexWindowTexts, EnterMovesFromVbToZToTheTerrainList) {
  EXPECT_EQ(nextField(*m_, *vortexForm().find("ivb")), "iz");
  EXPECT_EQ(nextField(*m_, *vortexForm().find("iz")), "cboTerrain");
  EXPECT_STREQ(kTerrainListNext, "ivb");
}

TEST_F(VortexWindowTexts, TheGridShowsTheDataOfTheCheck) {
  loadVortex(*m_);
  const VortexGrid g = vortexGrid(*m_);
  const char* expected[][3] = {
      {" Parameter", "Value", "unit"},
      {" E = ", "2.100E+5", " MPa"},
      {" Profile", "Tube 168.3x5", ""},
      {" Profile height b = ", "168.3", " mm"},
      {" Mass", "20.1 ", " kg/m"},
      {" Iy =", "8.560E+6", " mm4"},
      {" Strouhal number", "0.18 ", ""},
      {" Length L =", "6.000", " m"},
  };
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.at(r, c).text, expected[r][c]) << r << "," << c;
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(g.at(0, c).bold);
  EXPECT_FALSE(g.at(1, 0).bold);
  for (int r = 8; r < VortexGrid::kRows; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.at(r, c).text, "");
  // 0.40, 0.45 and 0.15 of 400 pixels.
  EXPECT_EQ(gridColumnWidths(VortexGrid::kColumnShares, 400), (std::array<int, 3>{160, 180, 60}));
}

// After a run that failed the model's section values are the member
// before's (here the tube of the fixture): the window shows no result and
// none of them, computes nothing on them when loaded or when a support or
// terrain is chosen, and stores what is chosen; E and L stay, and so do
// the typed tube's designation and diameter, which are input (its mass,
// Iy and St are its calculation's).
TEST_F(VortexWindowTexts, AfterAFailedRunItShowsNoCheck) {
  m_->calcErrorText = kAxialLoadErrorText;
  m_->vortexFrequency = 0;
  m_->vcrit = 0;
  const ControlUpdates loaded = loadVortex(*m_);
  EXPECT_EQ(m_->vortexFrequency, 0) << "no frequency of the member before";
  EXPECT_EQ(m_->vcrit, 0);
  for (const char* c : {"lblvm", "lblvcrit", "lblfreq", "lblOK"}) EXPECT_EQ(text(loaded, c), "") << c;
  EXPECT_EQ(text(loaded, "ivb"), "25") << "the input is shown";
  m_->dTube = 200;  // typed after the run before; the run with it failed
  const VortexGrid g = vortexGrid(*m_);
  EXPECT_EQ(g.at(2, 1).text, "Tube 200x5");
  EXPECT_EQ(g.at(3, 1).text, "200.0");
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(g.at(r, 1).text, "") << g.at(r, 0).text;
  for (int r = 2; r <= 6; ++r) EXPECT_NE(g.at(r, 0).text, "") << "the row keeps its name";
  EXPECT_EQ(g.at(1, 1).text, "2.100E+5");
  EXPECT_EQ(g.at(7, 1).text, "6.000");

  ui_.clear();
  chooseVortexSupport(*m_, 0);
  chooseTerrainCategory(*m_, 1);
  EXPECT_EQ(m_->vortexSupportCase, 0);
  EXPECT_EQ(m_->terrainCategory, 1);
  EXPECT_EQ(m_->vortexFrequency, 0);
  EXPECT_EQ(m_->vcrit, 0);
  for (const char* c : {"lblvm", "lblvcrit", "lblfreq", "lblOK"})
    EXPECT_EQ(ui_.text(kVortexWindow, c), "") << c;

  // A run that calculates shows the check again: fixed at both ends,
  // f = 29.58 Hz as in the test above.
  m_->calcErrorText.clear();
  chooseVortexSupport(*m_, 2);
  EXPECT_EQ(ui_.text(kVortexWindow, "lblfreq"), "29.6 Hz");
}

// A tabled size is the engineer's choice, not a result: after a run that
// failed its designation, its crosswind dimension (turned, the RHS 200 x
// 100 x 10 stands 100 mm across the wind) and its mass stay, as the section
// window keeps the size's dimensions and mass, and they are the chosen
// size's, not those of the member calculated before (an SHS). EN 10210-2:
// A = 54.9 cm2, g = 7850 x 54.9e-4 = 43.1 kg/m. They are what a run of
// the same member that calculates shows.
TEST(VortexWindowAfterAFailedRun, KeepsTheTabledSizesValues) {
  test::RecordingUi ui;
  auto m = test::startedModel(&ui);
  int row = -1;
  for (int i = 0; i < static_cast<int>(m->tableRHS.size()) && row < 0; ++i)
    if (m->tableRHS[i][1] == 200 && m->tableRHS[i][2] == 100 && m->tableRHS[i][3] == 10) row = i;
  ASSERT_GE(row, 0) << "RHS 200x100x10 in the table";
  ASSERT_NEAR(m->tableRHS[row][4], 54.9, 0.05) << "A in cm2";
  m->sectionType = section::SHS;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  ASSERT_NE(vortexGrid(*m).at(3, 1).text, "100.0") << "the member before stands otherwise";

  m->sectionType = section::RHS;
  m->rowRHS = static_cast<int16_t>(row);
  m->rhsOrientation = 0;
  m->gammaM0 = 0;  // fd = fy / gamma M0 divides by zero
  recalculate(*m);
  ASSERT_TRUE(lastRunFailed(*m));
  const VortexGrid failed = vortexGrid(*m);
  EXPECT_EQ(failed.at(2, 1).text, "RHS 200x100x10");
  EXPECT_EQ(failed.at(3, 1).text, "100.0");
  EXPECT_EQ(failed.at(4, 1).text, "43.1 ");
  EXPECT_EQ(failed.at(5, 1).text, "") << "Iy is the calculation's";
  EXPECT_EQ(failed.at(6, 1).text, "") << "St is the check's";

  m->gammaM0 = 1;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  loadVortex(*m);  // the window's refill after the run: the crosswind values
  const VortexGrid calculated = vortexGrid(*m);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(failed.at(r, 1).text, calculated.at(r, 1).text) << r;
}

struct DesignationCase {
  const char* name;
  int16_t sectionType;
  void (*setUp)(Model&);
  const char* designation;
};

class Designation : public VortexWindowTexts,
                    public ::testing::WithParamInterface<DesignationCase> {};

TEST_P(Designation, NamesTheSectionFromItsTableOrDimensions) {
  m_->sectionType = GetParam().sectionType;
  GetParam().setUp(*m_);
  EXPECT_EQ(vortexDesignation(*m_), GetParam().designation);
}

INSTANTIATE_TEST_SUITE_P(
    Families, Designation,
    ::testing::Values(
        DesignationCase{"SquareHot", 6,
                        [](Model& m) {
                          m.rowSHS = 3;
                          m.tableSHS[3][1] = 100;
                          m.tableSHS[3][2] = 5;
                        },
                        "RHS 100x100x5"},
        // A turned section keeps its table designation.
        DesignationCase{"RectangularHotTurned", 7,
                        [](Model& m) {
                          m.rowRHS = 4;
                          m.tableRHS[4] = {0, 200, 100, 6.3f};
                          m.h = 100;
                          m.b = 200;
                        },
                        "RHS 200x100x6.3"},
        DesignationCase{"SquareCold", 8,
                        [](Model& m) {
                          m.rowCFSHS = 0;
                          m.tableCFSHS[0] = {0, 120, 120, 4};
                        },
                        "CFRHS 120x120x4"},
        DesignationCase{"RectangularCold", 9,
                        [](Model& m) {
                          m.rowCFRHS = 145;
                          m.tableCFRHS[145] = {0, 400, 200, 12.5f};
                        },
                        "CFRHS 400x200x12.5"},
        DesignationCase{"OutsideItsTable", 9, [](Model& m) { m.rowCFRHS = 146; }, ""},
        // The typed dimensions, whatever the section calculated last.
        DesignationCase{"Box", 23,
                        [](Model& m) {
                          m.hBox = 600;
                          m.bBox = 400;
                          m.twBox = 10;
                          m.tfBox = 20;
                          m.h = 500;
                        },
                        "Box 600x400x10x20"},
        DesignationCase{"Tube", 31, [](Model&) {}, "Tube 168.3x5"},
        DesignationCase{"OtherFamily", 1, [](Model&) {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VortexWindowTexts, TheInformationButtonShowsTheTerrainCategories) {
  showTerrainInfo(*m_);
  EXPECT_EQ(ui_.shown, std::vector<std::string>{"infoVortex"});
}

// --- the window follows the member ------------------------------------------------

TEST_F(VortexWindowTexts, EveryRecalculationRefillsItForABoxOrTube) {
  recalculate(*m_);
  EXPECT_EQ(ui_.refreshed, std::vector<std::string>{"frmVortex"});
  EXPECT_TRUE(ui_.closed.empty());
}

TEST_F(VortexWindowTexts, ARecalculationOfAnotherFamilyClosesIt) {
  m_->sectionType = section::HEA;
  recalculate(*m_);
  ASSERT_EQ(m_->calcErrorText, "");
  EXPECT_TRUE(ui_.refreshed.empty());
  EXPECT_EQ(ui_.closed, std::vector<std::string>{"frmVortex"});
}

TEST(VortexPrintValues, ComeFromTheFrequencyAndTheCriticalVelocity) {
  // The print commands' vortex values on the tube of the window tests,
  // pinned at both ends (lambda 3.14):
  //   n1 = 9.8596 / (2 pi 36) x 299.0532 = 13.0354 Hz
  auto m = std::make_unique<Model>();
  m->sectionType = section::Tube;
  m->d = 168.3f;
  m->g = 20.1f;
  m->Iy = 8.56e6f;
  m->E = 210000;
  m->L = 6;
  m->vortexSupportCase = 0;
  m->terrainCategory = 2;
  m->vb = 25;
  m->zHeight = 10;
  NoPrintCommands::instance().calcVortexValues(*m);
  EXPECT_NEAR(m->vortexFrequency, 13.0354, 1e-3);
  EXPECT_NEAR(m->vcrit, 0.1683 * 13.0354 / 0.18, 2e-3);
  EXPECT_NEAR(m->vm, 25.1670, 1e-3);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
