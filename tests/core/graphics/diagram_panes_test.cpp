// The main window's four diagram panes: which panes a recalculation shows
// and the flags it leaves (arrangeMainDiagrams, which draws nothing), and
// which routine draws into each pane the window shows
// (drawMainDiagramPane). The panes are recording surfaces handed out by a
// recording Ui; the member is analysed by the member analysis before each
// arrangement, as the recalculation does.
#include "graphics/diagram_panes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/member_forces.h"
#include "core/analysis/beam_model.h"
#include "graphics/canvas.h"
#include "main/main_form.h"
#include "model/model.h"
#include "run/member_checks.h"
#include "support/figure_probe.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

const char* const kPanes[] = {"PicLoadZ", "PicLoadY", "PicMy", "PicMz"};

// What a pane shows after a driver: its visibility and the heading that
// tells which routine drew into it last ("" for nothing drawn).
struct PaneState {
  bool visible;
  std::string drawnBy;
  bool operator==(const PaneState&) const = default;
};
void PrintTo(const PaneState& s, std::ostream* os) {
  *os << (s.visible ? "shown" : "hidden") << " [" << s.drawnBy << "]";
}

class DiagramPanesTest : public ::testing::Test {
 protected:
  DiagramPanesTest() {
    m.ui = &ui;
    m.Iy = m.IzDeflection = 8.356e7f;
    for (const char* name : kPanes) {
      auto& s = surfaces[name];
      s = std::make_unique<test::RecordingSurface>(200, 200);
      ui.surfaces[std::string(kMainWindow) + "." + name] = s.get();
    }
  }
  // The run's step, then the panes it shows drawn as the main window draws
  // them; the step itself draws on none.
  void analyseAndDraw() {
    calcMemberForces(m, runMemberChecks);
    for (auto& [name, s] : surfaces) s->forget();
    ui.clear();
    arrangeMainDiagrams(m);
    for (auto& [name, s] : surfaces) EXPECT_TRUE(s->calls.empty()) << name << " drawn by the run";
    for (const char* pane : kPanes)
      if (visible(pane, false)) drawMainDiagramPane(m, pane);
  }
  // The last visibility written to a pane, or `before` when none was.
  bool visible(const char* pane, bool before = true) const {
    auto u = ui.last(kMainWindow, pane, Prop::Visible);
    return u ? u->number != 0 : before;
  }
  // The heading or title the pane was drawn with since the last drawing.
  std::string drawnBy(const char* pane) const {
    const auto& s = *surfaces.at(pane);
    for (const char* heading :
         {"My/Vz/Deflection (kNm/kN/mm)", "Mz/Vy/Deflection (kNm/kN/mm)",
          "Bending moment (My, kNm)", "Bending moment (Mz, kNm)", " Axial force (kN) ",
          "Lateral Load"})
      for (const auto& c : s.of(test::DrawCall::Text))
        if (c.text == heading) return heading;
    return s.calls.empty() ? "" : "?";
  }
  PaneState state(const char* pane) const { return {visible(pane), drawnBy(pane)}; }
  // The visibility updates in the order they were written.
  std::vector<std::string> visibilityOrder() const {
    std::vector<std::string> out;
    for (const auto& u : ui.updates())
      if (u.prop == Prop::Visible)
        out.push_back(u.control + (u.number != 0 ? "+" : "-"));
    return out;
  }

  std::unique_ptr<Model> model = test::beamModel(support::PinnedPinned, 5);
  Model& m = *model;
  test::RecordingUi ui;
  std::map<std::string, std::unique_ptr<test::RecordingSurface>> surfaces;
};

// --- member loads --------------------------------------------------------------

TEST_F(DiagramPanesTest, MemberLoadsInZOnly) {
  test::setUniform(m, 1, 10, kDirectionZ);
  analyseAndDraw();
  EXPECT_EQ(m.loadsInZ, 1);
  EXPECT_EQ(m.loadsInY, 0);
  EXPECT_EQ(m.noLateralEndforces, 0);
  EXPECT_EQ(state("PicLoadZ"), (PaneState{true, "Lateral Load"}));
  EXPECT_EQ(state("PicMy"), (PaneState{true, "My/Vz/Deflection (kNm/kN/mm)"}));
  EXPECT_EQ(state("PicLoadY"), (PaneState{false, ""})) << "hidden: nothing laid out";
  EXPECT_EQ(state("PicMz"), (PaneState{false, ""}));
  EXPECT_EQ(visibilityOrder(),
            (std::vector<std::string>{"PicLoadY-", "PicMz-", "PicLoadZ+", "PicMy+"}));
}

TEST_F(DiagramPanesTest, MemberLoadsInYOnly) {
  test::setUniform(m, 1, 4, kDirectionY);
  analyseAndDraw();
  EXPECT_EQ(m.loadsInY, 1);
  EXPECT_EQ(m.loadsInZ, 0);
  EXPECT_EQ(state("PicLoadY"), (PaneState{true, "Lateral Load"}));
  EXPECT_EQ(state("PicMz"), (PaneState{true, "Mz/Vy/Deflection (kNm/kN/mm)"}));
  EXPECT_EQ(state("PicMy"), (PaneState{false, ""}));
  // The z loading pane stays shown: it carries the axial loads too.
  EXPECT_EQ(state("PicLoadZ"), (PaneState{true, "Lateral Load"}));
  EXPECT_EQ(visibilityOrder(),
            (std::vector<std::string>{"PicLoadY+", "PicMz+", "PicLoadZ+", "PicMy-"}));
}

TEST_F(DiagramPanesTest, SelfWeightAloneShowsTheZRow) {
  m.g = 42.2f;  // IPE 300, kg/m
  m.includeSelfweight = 1;
  analyseAndDraw();
  EXPECT_EQ(m.loadsInZ, 0) << "the z loading diagram draws no self weight";
  EXPECT_EQ(state("PicMy"), (PaneState{true, "My/Vz/Deflection (kNm/kN/mm)"}));
  EXPECT_FALSE(visible("PicMz"));
  // 0.422 kN/m x 1.35 x 25 / 8 = 1.780 kNm at mid-span, labelled "1.8".
  m.gammaGEq610 = 1.35f;
  m.classFactorG = 1;
  analyseAndDraw();
  bool label = false;
  for (const auto& c : surfaces.at("PicMy")->of(test::DrawCall::Text)) label |= c.text == "1.8";
  EXPECT_TRUE(label);
}

TEST_F(DiagramPanesTest, ZLoadingPaneComesBackAfterEndForceMode) {
  // End forces without an axial force hide the z loading pane; member
  // loads show it again, also without any z load.
  m.loadMode = kLoadModeEndForces;
  analyseAndDraw();
  EXPECT_FALSE(visible("PicLoadZ"));
  m.loadMode = kLoadModeMemberLoads;
  m.loadNValue[1] = 50;  // an axial load only
  analyseAndDraw();
  EXPECT_TRUE(visible("PicLoadZ", false));
  EXPECT_FALSE(visible("PicMy"));
  bool axial = false;
  for (const auto& c : surfaces.at("PicLoadZ")->of(test::DrawCall::Text))
    axial |= c.text == "Axial Load";
  EXPECT_TRUE(axial);
}

TEST_F(DiagramPanesTest, MemberLoadsResetNoLateralEndforces) {
  m.noLateralEndforces = 1;
  analyseAndDraw();
  EXPECT_EQ(m.noLateralEndforces, 0);
}

// --- end forces ------------------------------------------------------------------

struct EndforceCase {
  const char* name;
  float N;
  float My1, My2, Vz1, Vz2;
  float Mz1, Mz2, Vy1, Vy2;
  int16_t loadsInZ, loadsInY, noLateral;
  PaneState loadZ, my, mz;
};
void PrintTo(const EndforceCase& c, std::ostream* os) { *os << c.name; }

class EndforcePanesTest : public DiagramPanesTest,
                          public ::testing::WithParamInterface<EndforceCase> {};

TEST_P(EndforcePanesTest, PanesAndFlags) {
  const auto& c = GetParam();
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = c.N;
  m.MyEndforce = {0, c.My1, c.My2};
  m.VzEndforce = {0, c.Vz1, c.Vz2};
  m.MzEndforce = {0, c.Mz1, c.Mz2};
  m.VyEndforce = {0, c.Vy1, c.Vy2};
  analyseAndDraw();
  EXPECT_EQ(m.loadsInZ, c.loadsInZ);
  EXPECT_EQ(m.loadsInY, c.loadsInY);
  EXPECT_EQ(m.noLateralEndforces, c.noLateral);
  EXPECT_EQ(state("PicLoadZ"), c.loadZ);
  EXPECT_EQ(state("PicMy"), c.my);
  EXPECT_EQ(state("PicMz"), c.mz);
  EXPECT_EQ(state("PicLoadY"), (PaneState{false, ""})) << "never drawn in this mode";
  // Every pane is hidden first, in this order.
  const auto order = visibilityOrder();
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"PicLoadZ-", "PicLoadY-", "PicMy-", "PicMz-"}));
}

const PaneState kHidden{false, ""};
const PaneState kAxial{true, " Axial force (kN) "};
const PaneState kMyVz{true, "Bending moment (My, kNm)"};
const PaneState kMzVy{true, "Bending moment (Mz, kNm)"};

INSTANTIATE_TEST_SUITE_P(
    Cases, EndforcePanesTest,
    ::testing::Values(
        EndforceCase{"Everything", 100, 20, -10, 6, 6, 5, 0, 0, 1, 1, 1, 0, kAxial, kMyVz, kMzVy},
        EndforceCase{"AxialOnly", 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, kAxial, kHidden, kHidden},
        EndforceCase{"Nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, kHidden, kHidden, kHidden},
        EndforceCase{"TensionAndMy", -30, 15, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, kAxial, kMyVz, kHidden},
        // One end shear of the y plane is enough for its pane.
        EndforceCase{"OnlyVyAtTheEnd", 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, kHidden, kHidden, kMzVy},
        // Negative zeros count as zero.
        EndforceCase{"NegativeZeros", 0, -0.0f, -0.0f, -0.0f, 0, 0, -0.0f, -0.0f, -0.0f, 0, 0, 1,
                     kHidden, kHidden, kHidden}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagramPanesTest, EndForcesTheFamilyCannotCarryShowNoPane) {
  // A T section carries no end forces in y and none in z (Mz, Vy: not 24 to
  // 28; My, Vz: not 26): the typed ones do not act and draw nothing.
  m.sectionType = section::Tee;
  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 40;
  m.MyEndforce = {0, 12, 12};
  m.MzEndforce = {0, 3, 0};
  analyseAndDraw();
  EXPECT_EQ(m.loadsInZ, 0);
  EXPECT_EQ(m.loadsInY, 0);
  EXPECT_EQ(m.noLateralEndforces, 1);
  EXPECT_EQ(state("PicLoadZ"), kAxial);
  EXPECT_FALSE(visible("PicMy"));
  EXPECT_FALSE(visible("PicMz"));
}

// --- after a run that failed --------------------------------------------------

// A run that fails leaves the member before's flags in the model: the panes
// are emptied and shown as the member's input alone puts them, which is
// how a run that calculates that input shows them. Each case is drawn by
// the drivers first (the reference), then the flags are set to another
// member's and the panes cleared as a failed run does.
struct FailedRunCase {
  const char* name;
  void (*input)(Model&);
};
void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.name; }

class FailedRunPanesTest : public DiagramPanesTest,
                           public ::testing::WithParamInterface<FailedRunCase> {};

TEST_P(FailedRunPanesTest, ShowThePanesTheInputCallsFor) {
  GetParam().input(m);
  analyseAndDraw();
  std::map<std::string, bool> calculated;
  for (const char* pane : kPanes) calculated[pane] = visible(pane, false);

  // The member before: loads in both planes, shown everywhere.
  m.loadsInY = m.loadsInZ = 1;
  for (auto& [name, s] : surfaces) s->forget();
  ui.clear();
  clearMainDiagrams(m);
  for (const char* pane : kPanes) {
    EXPECT_EQ(visible(pane, !calculated[pane]), calculated[pane]) << pane;
    const auto& calls = surfaces.at(pane)->calls;
    EXPECT_FALSE(calls.empty()) << pane << " is cleared";
    for (const auto& c : calls) EXPECT_EQ(c.kind, test::DrawCall::Clear) << pane << ": nothing drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRunPanesTest,
    ::testing::Values(
        FailedRunCase{"UniformInZ", [](Model& m) { test::setUniform(m, 1, 10, kDirectionZ); }},
        FailedRunCase{"UniformInY", [](Model& m) { test::setUniform(m, 1, 4, kDirectionY); }},
        FailedRunCase{"PointLoadInYMomentInZ",
                      [](Model& m) {
                        test::setPM(m, 1, 0, 10, 2.5f, kDirectionY);
                        test::setPM(m, 2, 1, 5, 1.0f, kDirectionZ);
                      }},
        FailedRunCase{"TrapezoidInY",
                      [](Model& m) { test::setTrapezoid(m, 1, 2, 4, 1, 3, 0.0f); }},
        FailedRunCase{"SelfWeightOnly",
                      [](Model& m) {
                        m.g = 42.2f;
                        m.includeSelfweight = 1;
                      }},
        FailedRunCase{"AxialOnly", [](Model& m) { m.loadNValue[1] = 50; }},
        FailedRunCase{"EndForcesEverything",
                      [](Model& m) {
                        m.loadMode = kLoadModeEndForces;
                        m.NEndforce = 100;
                        m.MyEndforce = {0, 20, -10};
                        m.VyEndforce = {0, 0, 1};
                      }},
        FailedRunCase{"EndForcesTensionOnly",
                      [](Model& m) {
                        m.loadMode = kLoadModeEndForces;
                        m.NEndforce = -30;
                      }},
        FailedRunCase{"EndForcesNothing",
                      [](Model& m) { m.loadMode = kLoadModeEndForces; }},
        FailedRunCase{"TeeEndForcesItCannotCarry",
                      [](Model& m) {
                        m.sectionType = section::Tee;
                        m.loadMode = kLoadModeEndForces;
                        m.NEndforce = 40;
                        m.MyEndforce = {0, 12, 12};
                        m.MzEndforce = {0, 3, 0};
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- without panes, redraws and the span ----------------------------------------

TEST_F(DiagramPanesTest, FlagsComeOutTheSameWithoutPanes) {
  test::setUniform(m, 1, 4, kDirectionY);
  test::setPM(m, 1, 0, 10, 2.5f, kDirectionZ);
  ui.surfaces.clear();  // the Ui has no pane to draw on
  m.loadsInY = m.loadsInZ = 0;
  analyseAndDraw();
  EXPECT_EQ(m.loadsInY, 1);
  EXPECT_EQ(m.loadsInZ, 1);
  EXPECT_TRUE(visible("PicMy", false));
  EXPECT_TRUE(visible("PicMz", false));
  for (auto& [name, s] : surfaces) EXPECT_TRUE(s->calls.empty()) << name;
}

TEST_F(DiagramPanesTest, RedrawDrawsOnePaneAsTheModeDoes) {
  test::setUniform(m, 1, 10, kDirectionZ);
  analyseAndDraw();
  ui.clear();
  for (auto& [name, s] : surfaces) s->forget();

  drawMainDiagramPane(m, "PicMy");
  EXPECT_EQ(drawnBy("PicMy"), "My/Vz/Deflection (kNm/kN/mm)");
  EXPECT_EQ(drawnBy("PicLoadZ"), "") << "only the pane asked for";
  EXPECT_TRUE(ui.updates().empty()) << "visibility stays as it is";

  m.loadMode = kLoadModeEndForces;
  m.NEndforce = 0;
  calcMemberForces(m, runMemberChecks);
  drawMainDiagramPane(m, "PicMz");
  drawMainDiagramPane(m, "PicLoadZ");
  drawMainDiagramPane(m, "PicLoadY");
  EXPECT_EQ(drawnBy("PicMz"), "Bending moment (Mz, kNm)");
  EXPECT_EQ(drawnBy("PicLoadZ"), "") << "no axial force, no sketch";
  EXPECT_EQ(drawnBy("PicLoadY"), "") << "empty in end-force mode";

  // After a failed calculation every pane keeps its drawing.
  surfaces.at("PicMz")->forget();
  m.calcError = -1;
  drawMainDiagramPane(m, "PicMz");
  EXPECT_EQ(drawnBy("PicMz"), "");
}

TEST_F(DiagramPanesTest, SpanIsWhereTheResultPanesDrawTheMember) {
  // The first point of the moment line stands at x = 0 of the member, the
  // last at x = L: read back from the drawing in the pane's user units.
  auto ends = [&](const char* pane) {
    test::FigureProbe probe(*surfaces.at(pane), surfaces.at(pane)->canvas());
    double first = 1e9, last = -1e9;
    for (const auto& l : probe.lines())
      if (l.pen.colour == kBlue || l.pen.colour == kRed) {
        first = std::min({first, l.a.x, l.b.x});
        last = std::max({last, l.a.x, l.b.x});
      }
    return DiagramSpan{first, last};
  };
  test::setUniform(m, 1, 10, kDirectionZ);
  analyseAndDraw();
  DiagramSpan drawn = ends("PicMy"), span = resultDiagramSpan(m);
  EXPECT_NEAR(drawn.start, span.start, 1e-9);
  EXPECT_NEAR(drawn.end, span.end, 1e-9);
  EXPECT_EQ(span.start, 11);
  EXPECT_EQ(span.end, 91);

  m.loadMode = kLoadModeEndForces;
  m.MyEndforce = {0, 10, 20};
  analyseAndDraw();
  drawn = ends("PicMy");
  span = resultDiagramSpan(m);
  EXPECT_NEAR(drawn.start, span.start, 1e-9);
  EXPECT_NEAR(drawn.end, span.end, 1e-9);
  EXPECT_EQ(span.start, 16);
  EXPECT_EQ(span.end, 86);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
