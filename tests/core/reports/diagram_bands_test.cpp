// Every diagram on the printed stability page keeps to its band: what the
// moment diagram draws (its curve, hatching, values and their leaders, all
// blue) above the shear's end marks, what the shear diagram draws (red)
// between the deflection's end marks and the moment's; in end-force mode
// the moment (its red line, its values) above the shear's box and the
// shear (green) below the moment's. A value stands by its own curve: on
// the page a line of text is an eighth of a diagram, and a shear's peak at
// a support, its own place taken by the curve, was set over the moment's
// "M" with a leader up through the moment's curve.
//
// The whole page is printed on the recording printer's A4 page (600 dpi,
// fixed metrics: 7 pt text 31.5 dots a character, 70 dots a line) and each
// diagram read back in its own units through its frame, (-2, -2) to
// (102, 102) (end forces: to (102, 72)), y upward.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "graphics/colour.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/fullest_page.h"
#include "support/recording_printer.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;

// A band of a diagram, in its units: from `bottom` up to `top`.
struct Band {
  double bottom, top;
};
// The moment's band above the shear's end marks (28..54), the shear's
// between the deflection's end marks (10..20) and the moment's (63..90).
constexpr Band kMomentBand{54, 102}, kShearBand{20, 63};
// End forces: the moment's box 45..65 and the shear's 10..30.
constexpr Band kEndMomentBand{30, 72}, kEndShearBand{-2, 45};

// What a diagram drew, in its units: each call's lowest and highest y
// (a text's box from its top edge down a line), with its colour and text.
struct Drawn {
  double low, high;
  Colour colour;
  std::string text;
};

// The calls of the diagram whose frame is the rectangle `frame` of the
// page's calls, `height` units from its lower to its upper edge less the
// frame's 4: every call after the frame up to the first that reaches
// outside it (the band's closing rule across the page, or the next
// diagram's frame beside it).
std::vector<Drawn> diagramAt(const test::RecordingSurface& page, std::size_t frame,
                             double height) {
  const DrawCall& box = page.calls[frame];
  const double left = std::min(box.points[0].x, box.points[1].x);
  const double right = std::max(box.points[0].x, box.points[1].x);
  const double top = std::min(box.points[0].y, box.points[1].y);
  const double bottom = std::max(box.points[0].y, box.points[1].y);
  const double units = (bottom - top) / (height + 4);  // dots a unit
  auto y = [&](double dots) { return -2 + (bottom - dots) / units; };
  auto inside = [&](double x, double dotsY) {
    constexpr double kDot = 1e-6;
    return x >= left - kDot && x <= right + kDot && dotsY >= top - kDot && dotsY <= bottom + kDot;
  };
  std::vector<Drawn> out;
  for (std::size_t k = frame + 1; k < page.calls.size(); ++k) {
    const DrawCall& c = page.calls[k];
    double high = c.points.empty() ? 0 : c.points[0].y, low = high;
    bool within = true;
    for (const DrawPoint& p : c.points) {
      within = within && inside(p.x, p.y);
      low = std::max(low, p.y);
      high = std::min(high, p.y);
    }
    Colour colour = c.pen.colour;
    if (c.kind == DrawCall::Text) {
      colour = c.colour;
      low = high + test::kPageMetrics.lineHeight * c.font.size;
      const double width =
          static_cast<double>(c.text.size()) * test::kPageMetrics.charWidth * c.font.size;
      within = within && inside(c.points[0].x + width, low);
    }
    if (!within) break;
    out.push_back({y(low), y(high), colour, c.text});
  }
  return out;
}

// The frame drawn last before the text `heading` (member loads: the
// diagram's heading; end forces: the moment's title, drawn before the
// moment's box).
std::optional<std::size_t> frameBefore(const test::RecordingSurface& page,
                                       const std::string& heading) {
  for (std::size_t k = 0; k < page.calls.size(); ++k) {
    if (page.calls[k].kind != DrawCall::Text || page.calls[k].text != heading) continue;
    for (std::size_t j = k; j-- > 0;)
      if (page.calls[j].kind == DrawCall::Rectangle) return j;
  }
  return std::nullopt;
}

::testing::AssertionResult within(const std::vector<Drawn>& drawn, Colour colour, Band band,
                                  const char* what) {
  constexpr double kTolerance = 1e-6;
  int count = 0;
  for (const Drawn& d : drawn) {
    if (d.colour != colour) continue;
    ++count;
    if (d.low < band.bottom - kTolerance || d.high > band.top + kTolerance)
      return ::testing::AssertionFailure()
             << what << (d.text.empty() ? " line" : " \"" + d.text + "\"") << " from "
             << d.low << " to " << d.high << ", outside its band " << band.bottom << " to "
             << band.top;
  }
  if (count == 0) return ::testing::AssertionFailure() << "no " << what << " drawn";
  return ::testing::AssertionSuccess();
}

struct BandCase {
  const char* name;
  std::function<void(Model&)> loads;  // on the new project, HEA 300, 5 m
  bool inY = false;                   // the diagrams of y as well
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

void pointLoad(Model& m, int row, int16_t kind, float value, float x, int16_t category,
               int16_t direction = 1) {
  m.loadPMKind[row] = kind;
  m.loadPMValue[row] = value;
  m.loadPMX[row] = x;
  m.loadPMCategory[row] = category;
  m.loadPMDirection[row] = direction;
  m.loadPMChecked[row] = kTrue;
}

void withoutTheNewProjectsLoads(Model& m) {
  m.loadQValue[1] = 0;
  m.loadNValue[1] = 0;
}

class DiagramBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(DiagramBandTest, EveryDiagramStaysInItsBand) {
  const BandCase& c = GetParam();
  auto m = test::startedModel();
  c.loads(*m);
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  auto page = test::a4Page();
  ReportPage p{*m, page->canvas(), {"24.12.2024", 9, 5}};
  printStabPage(p);

  if (m->loadMode == kLoadModeEndForces) {
    for (const char* title : {"Bending moment (My, kNm)", "Bending moment (Mz, kNm)"}) {
      SCOPED_TRACE(title);
      const std::optional<std::size_t> frame = frameBefore(*page, title);
      ASSERT_TRUE(frame);
      const std::vector<Drawn> drawn = diagramAt(*page, *frame, 70);
      EXPECT_TRUE(within(drawn, kRed, kEndMomentBand, "moment"));
      EXPECT_TRUE(within(drawn, kGreen, kEndShearBand, "shear"));
      // The values, black, by their texts: the moment's ends, the shear's.
      const bool y = std::string(title).find("My") != std::string::npos;
      const EndForces& e = m->analysisEndForces;
      for (const Drawn& d : drawn) {
        if (d.colour != kBlack || d.text.empty()) continue;
        const bool moment = d.text == fmt(*m, y ? m->MyAtStart : m->MzAtStart, "#0.0") ||
                            d.text == fmt(*m, y ? m->MyAtEnd : m->MzAtEnd, "#0.0");
        const bool shear = d.text == fmt(*m, y ? e.VzEndforce[1] : e.VyEndforce[1], "#0.0") ||
                           d.text == fmt(*m, y ? e.VzEndforce[2] : e.VyEndforce[2], "#0.0");
        ASSERT_NE(moment, shear) << "\"" << d.text << "\" names one end value";
        const Band band = moment ? kEndMomentBand : kEndShearBand;
        EXPECT_TRUE(d.low >= band.bottom && d.high <= band.top)
            << "\"" << d.text << "\" from " << d.low << " to " << d.high;
      }
    }
    return;
  }
  std::vector<std::string> headings = {"My/Vz/Deflection (kNm/kN/mm)"};
  if (c.inY) headings.push_back("Mz/Vy/Deflection (kNm/kN/mm)");
  for (const std::string& heading : headings) {
    SCOPED_TRACE(heading);
    const std::optional<std::size_t> frame = frameBefore(*page, heading);
    ASSERT_TRUE(frame);
    const std::vector<Drawn> drawn = diagramAt(*page, *frame, 100);
    EXPECT_TRUE(within(drawn, kBlue, kMomentBand, "moment"));
    EXPECT_TRUE(within(drawn, kRed, kShearBand, "shear"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Members, DiagramBandTest,
    ::testing::Values(
        // Moments 0.15 m apart with a point load among them, alone on the
        // member: V = +16.7 kN from 0 to 0.15 m (EN 1990 6.10: 1.35 x 20 x
        // 4.85 / 5 - (1.35 x 15 + 1.5 x 25 - 1.05 x 10) / 5 = 26.19 - 9.45),
        // -10.3 kN beyond; its peak's own place lies on the curve's drop.
        BandCase{"ShearPeakAtTheSupport",
                 [](Model& m) {
                   withoutTheNewProjectsLoads(m);
                   pointLoad(m, 1, 1, 15, 0.1f, kCategoryG);
                   pointLoad(m, 2, 1, 25, 0.25f, kCategoryQ1);
                   pointLoad(m, 3, 1, -10, 0.4f, kCategoryQ2);
                   pointLoad(m, 4, 0, 20, 0.15f, kCategoryG);
                 }},
        // The same among the new project's loads (q 10 kN/m, N 100 kN).
        BandCase{"ShearPeakAmongTheNewProjectsLoads",
                 [](Model& m) {
                   pointLoad(m, 1, 1, 15, 0.1f, kCategoryG);
                   pointLoad(m, 2, 1, 25, 0.25f, kCategoryQ1);
                   pointLoad(m, 3, 1, -10, 0.4f, kCategoryQ2);
                   pointLoad(m, 4, 0, 20, 0.15f, kCategoryG);
                 }},
        // Point loads at the far end and near the start, both senses.
        BandCase{"PointLoadsAtBothEnds",
                 [](Model& m) {
                   withoutTheNewProjectsLoads(m);
                   pointLoad(m, 1, 0, 30, 0.1f, kCategoryG);
                   pointLoad(m, 2, 0, -25, 4.9f, kCategoryQ1);
                   pointLoad(m, 3, 0, 40, 4.75f, kCategoryG);
                 }},
        // Eight moments from the start, the crowd of the loading frame.
        BandCase{"EightMomentsFromTheStart",
                 [](Model& m) {
                   const float value[] = {20, 35, 50, 15, 80, 25, 60, 30};
                   for (int r = 1; r <= 8; ++r)
                     pointLoad(m, r, 1, value[r - 1], 0.1f * static_cast<float>(r), kCategoryG);
                 }},
        // Fixed ends: hogging ends, two zero points of each moment.
        BandCase{"FixedEndsInBothPlanes",
                 [](Model& m) {
                   m.supportCase = support::FixedFixed;
                   m.loadQValue[2] = 5, m.loadQDirection[2] = kDirectionY;
                   m.loadQCategory[2] = kCategoryQ1, m.loadQChecked[2] = kTrue;
                 },
                 true},
        // A cantilever: the moment and the shear at their largest at the
        // fixed end.
        BandCase{"Cantilever",
                 [](Model& m) {
                   m.supportCase = support::Cantilever;
                   m.L = 3;
                   pointLoad(m, 1, 0, 12, 2.9f, kCategoryQ1);
                 }},
        // Every load row in both planes, the fullest page's.
        BandCase{"EveryLoadRow", [](Model& m) { test::loadEveryRow(m); }, true},
        // End forces in both planes.
        BandCase{"EndForces",
                 [](Model& m) {
                   m.loadMode = kLoadModeEndForces;
                   m.NEndforce = 250;
                   m.MyEndforce = {0, 120, -95.5f};
                   m.VzEndforce = {0, 43.5f, 43.5f};
                   m.MzEndforce = {0, -18, 12.5f};
                   m.VyEndforce = {0, 6.1f, 6.1f};
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
