// The flexural buckling block of the section and stability control report
// on the recording printer's A4 page, in the fixed grid of 136 x 88 (an
// 8-point character is 1.02 columns wide).
#include "reports/stab_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/printed_page.h"
#include "core/reports/stab_page.h"
#include "graphics/canvas.h"
#include "graphics/member_pictures.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::GridText;
using test::PrintedPage;

constexpr double kTol = 1e-4;
constexpr double kChar = 4.5 * 8 * 136 / 4800.0;  // columns per character
constexpr float kR0 = 65;

class StabBucklingTest : public ::testing::Test {
 protected:
  StabBucklingTest() { recalculate(m); }

  // The page set up to its body grid, then `band` alone from line R0.
  template <class Band>
  PrintedPage printAlone(Band band) {
    surface = test::printStabBand(m, [&](ReportPage& p) {
      p.m.reportLine = kR0;
      static_cast<test::RecordingSurface&>(p.c.surface()).forget();  // the header
      band(p);
    });
    return PrintedPage(*surface, m);
  }
  PrintedPage printBlock() { return printAlone(printStabBuckling); }
  // Whether red strokes (the held axis's cross) were drawn, all inside
  // the columns from..to and the lines top..bottom.
  bool crossIn(double from, double to, double top, double bottom) const {
    bool any = false;
    for (const DrawCall& c : surface->calls) {
      if (c.kind != DrawCall::Line || c.pen.colour != kRed) continue;
      for (const DrawPoint& pt : c.points) {
        const double x = pt.x * 136 / test::kPageDotsW, y = pt.y * 88 / test::kPageDotsH;
        if (x < from - kTol || x > to + kTol || y < top - kTol || y > bottom + kTol) return false;
      }
      any = true;
    }
    return any;
  }

  test::RecordingUi ui;
  std::unique_ptr<Model> model = test::startedModel(&ui);
  Model& m = *model;
  std::unique_ptr<test::RecordingSurface> surface;
};

TEST_F(StabBucklingTest, TheDefaultColumnOfHEA300) {
  m.interactionMethod = 2;
  const PrintedPage page = printBlock();
  for (const auto& [heading, edge] : {std::pair{"Y-axis", 47.6}, {"Z-axis", 57.6}}) {
    const GridText h = page.one(heading);
    EXPECT_NEAR(h.right, edge, kTol) << heading;
    EXPECT_NEAR(h.y, kR0, kTol) << heading;
    EXPECT_TRUE(h.font.underline) << heading;
  }
  for (const auto& [label, x, line] :
       {std::tuple{"Buckling length factor", 13.6, 1.1}, {"Buckling Curve", 13.6, 2.1},
        {"Slenderness", 13.6, 3.1}, {"lamda =", 33.6, 3.1},
        {"Interaction factors kij: ", 13.6, 4.1}, {"Method 2", 33.6, 4.1}}) {
    const GridText t = page.one(label);
    EXPECT_NEAR(t.x, x, kTol) << label;
    EXPECT_NEAR(t.y, kR0 + line, kTol) << label;
    EXPECT_FALSE(t.font.underline) << label;
  }
  // Pinned at both ends, L = 5 m: factors 1.00. HEA 300 (h / b = 0.97 <=
  // 1.2, tf 14 <= 100): curve b about y, c about z. lambda = sqrt(A fy /
  // Ncr), Ncr = pi^2 E I / L^2 with A = 11252.78 mm2, fy 355 MPa:
  //   y: Iy = 1.8263E+8 mm4, Ncr = 15140.9 kN, lambda = 0.514 -> 0.51;
  //   z: Iz = 6.3096E+7 mm4, Ncr = 5231.0 kN, lambda = 0.874 -> 0.87.
  const auto factors = page.all("1.00");
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_NEAR(factors[0].right, 47.6, kTol);
  EXPECT_NEAR(factors[1].right, 57.6, kTol);
  EXPECT_NEAR(factors[0].y, kR0 + 1, kTol);
  // The curve begins where the factor above it begins.
  EXPECT_NEAR(page.one("b").x, 47.6 - 4 * kChar, kTol);
  EXPECT_NEAR(page.one("b").y, kR0 + 2, kTol);
  EXPECT_NEAR(page.one("c").x, 57.6 - 4 * kChar, kTol);
  EXPECT_NEAR(page.one("0.51").right, 47.6, kTol);
  EXPECT_NEAR(page.one("0.51").y, kR0 + 3, kTol);
  EXPECT_NEAR(page.one("0.87").right, 57.6, kTol);
  EXPECT_FALSE(page.has("Force transfer:"));
  EXPECT_FLOAT_EQ(m.reportLine, kR0 + 4.1f);
  EXPECT_FALSE(surface->canvas().FontBold || surface->canvas().FontItalic ||
               surface->canvas().FontUnderline);
}

TEST_F(StabBucklingTest, AHeldAxisShowsTheCrossInPlaceOfItsValues) {
  m.bucklingCaseZ = 5;
  m.bucklingLengthFactorZ = 0.001f;
  m.interactionMethod = 1;
  const PrintedPage page = printBlock();
  // The y column keeps its values; the z column's cross 3 wide and 1.4
  // high from 57.6 - 4 and R0 + 1.2.
  EXPECT_EQ(page.all("1.00").size(), 1u);
  EXPECT_FALSE(page.has("0.00"));
  EXPECT_FALSE(page.has("c"));
  EXPECT_TRUE(crossIn(53.6, 56.6, kR0 + 1.2, kR0 + 2.6));
  EXPECT_TRUE(page.has("lamda ="));
  EXPECT_TRUE(page.has("Method 1"));
  EXPECT_FLOAT_EQ(m.reportLine, kR0 + 4.1f);

  m.bucklingCaseY = 5;
  const PrintedPage both = printBlock();
  EXPECT_FALSE(both.has("1.00"));
  EXPECT_TRUE(crossIn(43.6, 56.6, kR0 + 1.2, kR0 + 2.6));
  EXPECT_TRUE(both.has("Buckling length factor"));
}

TEST_F(StabBucklingTest, AnAngleNamesItsAxesUAndVAndTheBolts) {
  m.sectionType = section::AngleEqual;
  for (const auto& [connection, note] : {std::pair{1, " One bolt (Ref EC3, BB.1.2)"},
                                         {2, " Two bolts (Ref EC3, BB.1.2)"}}) {
    m.angleConnection = static_cast<int16_t>(connection);
    const PrintedPage page = printBlock();
    EXPECT_NEAR(page.one("U-axis").right, 47.6, kTol);
    EXPECT_NEAR(page.one("V-axis").right, 57.6, kTol);
    EXPECT_FALSE(page.has("Y-axis"));
    // At 92.6, or further left so that the note ends at the frame (129.2),
    // as these wide fixed test metrics make it.
    const GridText transfer = page.one("Force transfer:");
    const GridText bolts = page.one(note);
    const double width = bolts.right - transfer.x;
    EXPECT_NEAR(transfer.x, std::min(92.6, 129.2 - width), kTol);
    EXPECT_LE(bolts.right, 129.2 + kTol);
    EXPECT_NEAR(transfer.y, kR0, kTol);
    EXPECT_EQ(transfer.font, (Font{"arial", 8, true, true, true}));
    EXPECT_NEAR(bolts.x, transfer.right, kTol);
    EXPECT_NEAR(bolts.y, kR0, kTol);
    EXPECT_FALSE(bolts.font.bold || bolts.font.italic || bolts.font.underline);
  }
}

// The angle's columns carry the slendernesses about its principal axes,
// which its buckling rows use: L 150x100x12 (h 150, b 100, t 12, r1 12,
// r2 6) in S355, 5 m, pinned, factors 1.00, worked out from the outline
// with its root and toe fillets:
//   A = 12 x 238 + (1 - pi/4)(12^2 - 2 x 6^2) = 2871.45 mm2;
//   Iy = 650.55, Iz = 232.59 cm4, product |Iyz| = 225.3 cm4;
//   Iu,v = 441.57 +- sqrt(208.98^2 + 225.3^2) = 748.88 and 134.25 cm4;
//   Ncr = pi^2 x 210000 x I / 5000^2: u 620.86, v 111.30 kN;
//   h/t = 12.5 > 15 eps = 12.20, class 4, the legs with b-bar = h = 150
//   (EN 1993-1-5 4.4(2)): lamda_p = 12.5 / (28.4 x 0.813616 x 0.655744) =
//   0.824969, rho = 0.935929, Aeff = 2871.45 - 0.064071 x (150 + 100) x 12
//   + 2 x (1 - pi/4) 6^2 (the strips are the outline's, without the toes'
//   spandrels) = 2694.69 mm2;
//   lamda = sqrt(Aeff fy / Ncr) (6.50) = sqrt(956.61 / Ncr): u 1.2413 ->
//   1.24, v 2.9317 -> 2.93 (about y and z, which are not printed, 1.33
//   and 2.23).
// Held by two bolts, EN 1993-1-1 BB.1.2: lamda_eff = 0.35 + 0.7 lamda:
// u 1.2189 -> 1.22, v 2.4022 -> 2.40.
// The v row's resistance (one bolt): curve b, phi = 0.5 (1 + 0.34 x
// 2.7317 + 2.9317^2) = 5.2618, chi = 1 / (5.2618 + sqrt(5.2618^2 -
// 2.9317^2)) = 0.10383: Nb,v,Rd = 0.10383 x 2694.69 x 355 / 1000 = 99.32
// kN (99.29 with the square strips' Aeff 2679.24, 93.0 with the gross
// area in lamda).
TEST_F(StabBucklingTest, AnAnglePrintsItsPrincipalAxisSlendernesses) {
  m.sectionType = section::AngleUnequal;
  for (const auto& [bolts, u, v] : {std::tuple{1, "1.24", "2.93"}, {2, "1.22", "2.40"}}) {
    SCOPED_TRACE(bolts);
    m.angleConnection = static_cast<int16_t>(bolts);
    recalculate(m);
    ASSERT_EQ(m.L, 5);
    ASSERT_NEAR(m.A, 2871.45, 0.05);
    const PrintedPage page = printBlock();
    EXPECT_NEAR(page.one(u).right, 47.6, kTol);
    EXPECT_NEAR(page.one(u).y, kR0 + 3, kTol);
    EXPECT_NEAR(page.one(v).right, 57.6, kTol);
    EXPECT_NEAR(page.one(v).y, kR0 + 3, kTol);
    if (bolts == 1) {
      EXPECT_FALSE(page.has("2.23")) << "the slenderness about z";
      EXPECT_NEAR(m.NbvRd, 99.32, 0.01);
    }
  }
}

TEST_F(StabBucklingTest, FactorsAndSlendernessWithTwoDecimals) {
  m.bucklingLengthFactorY = 0.7f;
  m.bucklingLengthFactorZ = 2;
  m.lamday = 1.234;
  m.lamdaz = 12.345;
  m.bucklingCurveY = "a0";
  const PrintedPage page = printBlock();
  EXPECT_NEAR(page.one("0.70").right, 47.6, kTol);
  EXPECT_NEAR(page.one("2.00").right, 57.6, kTol);
  EXPECT_TRUE(page.has("1.23"));
  EXPECT_NEAR(page.one("12.35").right, 57.6, kTol);
  EXPECT_NEAR(page.one("a0").x, 47.6 - 4 * kChar, kTol);
}

// --- the lateral-torsional buckling block ----------------------------------

struct ViRow {
  double line;  // from S0
  std::string text;
};
struct ViPicture {
  const char* name;
  double line;  // top, from S0
};
struct VippingCase {
  const char* name;
  void (*setUp)(Model&);
  float x0;
  double textX;  // from X0
  std::vector<ViRow> rows;
  std::vector<ViPicture> pictures;
  double end;  // reportLine on return, from S0

  friend void PrintTo(const VippingCase& c, std::ostream* os) { *os << c.name; }
};

class StabVippingFixture : public StabBucklingTest {
 protected:
  // The member's data as the check left them, fixed for the cases.
  void SetUp() override {
    m.sectionType = section::HEA;
    m.vippingLengthCase = 2;
    m.lateralRestraints = 0;
    m.loadLevel = 1;
    m.loadMode = kLoadModeMemberLoads;
    m.XLtmod = 0.8;
    m.MyRdLT = 300;
    m.C1 = 1.1323;
    m.C2 = 0.4591;
    m.C3 = 0.525f;
    m.vippingCurveCase = 3;
    m.alternativeC1 = kFalse;
  }
  PrintedPage printVipping(float x0) {
    return printAlone([x0](ReportPage& p) {
      p.m.block1LabelX = x0;
      printStabVipping(p);
    });
  }
  // Whether the page holds the calls of the picture drawn 5 x 2 grid units
  // from (x, line), to a hundredth of a dot (the lines are singles).
  bool hasPicture(const char* name, double x, double line) const {
    test::RecordingSurface alone(test::kPageDotsW, test::kPageDotsH, test::kPageDpi,
                                 test::kPageMetrics);
    const double w = 5 * test::kPageDotsW / 136, h = 2 * test::kPageDotsH / 88;
    drawMemberPicture(alone, name, {x * test::kPageDotsW / 136, line * test::kPageDotsH / 88}, w,
                      h);
    const auto& all = surface->calls;
    const auto& want = alone.calls;
    if (want.empty()) return false;
    for (std::size_t i = 0; i + want.size() <= all.size(); ++i)
      if (std::equal(want.begin(), want.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                     [](const DrawCall& a, const DrawCall& b) {
                       if (a.kind != b.kind || a.points.size() != b.points.size()) return false;
                       for (std::size_t k = 0; k < a.points.size(); ++k)
                         if (std::abs(a.points[k].x - b.points[k].x) > 1e-2 ||
                             std::abs(a.points[k].y - b.points[k].y) > 1e-2)
                           return false;
                       return true;
                     }))
        return true;
    return false;
  }
  // A rule across the body (13.6 to 129.2) on the line.
  bool hasRuleAt(double line) const {
    for (const DrawCall& c : surface->of(DrawCall::Line)) {
      const double y1 = c.points[0].y * 88 / test::kPageDotsH,
                   y2 = c.points[1].y * 88 / test::kPageDotsH;
      if (std::abs(y1 - line) < 1e-3 && std::abs(y2 - line) < 1e-3 &&
          std::abs(c.points[0].x * 136 / test::kPageDotsW - 13.6) < kTol &&
          std::abs(c.points[1].x * 136 / test::kPageDotsW - 129.2) < kTol)
        return true;
    }
    return false;
  }
  // Every picture drawn: its white ground.
  std::size_t pictureCount() const {
    std::size_t n = 0;
    for (const DrawCall& c : surface->calls)
      n += c.kind == DrawCall::Rectangle && c.brush.colour == kWhite &&
           c.brush.style == fill_style::Solid && c.pen.style == line_style::Transparent;
    return n;
  }
};

class StabVippingTest : public StabVippingFixture,
                        public ::testing::WithParamInterface<VippingCase> {};

TEST_P(StabVippingTest, RowsPicturesAndEnd) {
  const VippingCase& c = GetParam();
  c.setUp(m);
  const PrintedPage page = printVipping(c.x0);
  for (const ViRow& r : c.rows) {
    const GridText t = page.one(r.text);
    EXPECT_NEAR(t.x, c.x0 + c.textX, kTol) << r.text;
    EXPECT_NEAR(t.y, kR0 + r.line, kTol) << r.text;
  }
  EXPECT_EQ(page.texts.size(), c.rows.size());
  for (const ViPicture& pic : c.pictures)
    EXPECT_TRUE(hasPicture(pic.name, c.x0, kR0 + pic.line)) << pic.name;
  EXPECT_EQ(pictureCount(), c.pictures.size());
  EXPECT_NEAR(m.reportLine, kR0 + c.end, 1e-4);
}

constexpr const char* kRolledCurves =
    "Lateral torsional buckling curves: Rolled or welded I-sections (ch 6.3.2.3)";
constexpr const char* kGeneralCurves =
    "Lateral torsional buckling curves: General Case (conservative, ch 6.3.2.2)";

INSTANTIATE_TEST_SUITE_P(
    Cases, StabVippingTest,
    ::testing::Values(
        // Mb,Rd = 0.8 x 300 = 240.0 kNm. The pictures reach S0 + 3.4, below
        // the text.
        VippingCase{"DefaultMemberBesideTheBucklingBlock", [](Model&) {}, 63.6f, 6,
                    {{0, "Mb,Rd = 240.0 kNm  (lateral torsional buckling)   C1/C2 = 1.132/0.459"},
                     {1, kRolledCurves}},
                    {{"latbuckl2", 0}, {"loadl1", 2.2}},
                    3.4},
        // A typed k and restraints under end forces: no picture, the text
        // at X0; no curve row, no C2.
        VippingCase{"TypedKWithRestraints",
                    [](Model& m) {
                      m.loadMode = kLoadModeEndForces;
                      m.vippingLengthCase = 5;
                      m.kLT = 0.7f;
                      m.lateralRestraints = 2;
                      m.governingSegment = 1;
                      m.segmentRangeText[1] = "1L/3 - 2L/3";
                    },
                    13.6f, 0,
                    {{0, "Lateral torsional buckling length factor, k = 0.7"},
                     {1, "Number of lateral restraint of compression flange: 2"},
                     {2, "Mb,Rd = 240.0 kNm  (1L/3 - 2L/3 :Lateral torsional control)   C1 = "
                         "1.132"}},
                    {},
                    2},
        // Restraints under member loads: the segments take the loads'
        // height, so their load level is pictured, C2 follows C1 (the row
        // going on on the next line beside the pictures) and a typed Za has
        // its row; a typed k leaves the text beside the picture.
        VippingCase{"RestraintsUnderMemberLoadsAtZa",
                    [](Model& m) {
                      m.lateralRestraints = 2;
                      m.governingSegment = 1;
                      m.segmentRangeText[1] = "1L/3 - 2L/3";
                      m.loadLevel = 4;
                      m.Za = 150;
                    },
                    63.6f, 6,
                    {{0, "Number of lateral restraint of compression flange: 2"},
                     {1, "Mb,Rd = 240.0 kNm  (1L/3 - 2L/3 :Lateral torsional control)"},
                     {2, "C1/C2 = 1.132/0.459"},
                     {3, "Za = 150 mm  (from CoG)"}},
                    {{"latbuckl2", 0}, {"loadl4", 2.2}},
                    3.4},
        VippingCase{"TypedKWithRestraintsUnderMemberLoads",
                    [](Model& m) {
                      m.vippingLengthCase = 5;
                      m.kLT = 0.7f;
                      m.lateralRestraints = 2;
                      m.governingSegment = 1;
                      m.segmentRangeText[1] = "1L/3 - 2L/3";
                    },
                    13.6f, 6,
                    {{0, "Lateral torsional buckling length factor, k = 0.7"},
                     {1, "Number of lateral restraint of compression flange: 2"},
                     {2, "Mb,Rd = 240.0 kNm  (1L/3 - 2L/3 :Lateral torsional control)   C1/C2 = "
                         "1.132/0.459"}},
                    {{"loadl1", 0}},
                    2},
        // A typed k without restraints: the load level pictured at S0, the
        // text still at X0 + 6.
        VippingCase{"TypedKWithoutRestraints",
                    [](Model& m) {
                      m.vippingLengthCase = 5;
                      m.kLT = 1;
                    },
                    13.6f, 6,
                    {{0, "Lateral torsional buckling length factor, k = 1"},
                     {1, "Mb,Rd = 240.0 kNm  (lateral torsional buckling)   C1/C2 = 1.132/0.459"},
                     {2, kRolledCurves}},
                    {{"loadl1", 0}},
                    3},
        VippingCase{"SingleSymmetricIWithMemberLoads",
                    [](Model& m) {
                      m.sectionType = section::ISingleSym;
                      m.loadLevel = 3;
                    },
                    13.6f, 6,
                    {{0, "Mb,Rd = 240.0 kNm  (lateral torsional buckling)   C1/C2/C3 = "
                         "1.132/0.459/0.525"},
                     {1, kRolledCurves}},
                    {{"latbuckl2", 0}, {"loadl3_22", 2.2}},
                    3.4},
        // End forces: no C2. Load level 4: Za two lines below the curve
        // row; the advanced C1 between them; the general curves.
        VippingCase{"EndForcesAtZa",
                    [](Model& m) {
                      m.loadMode = kLoadModeEndForces;
                      m.loadLevel = 4;
                      m.Za = 150;
                      m.alternativeC1 = kTrue;
                      m.vippingCurveCase = 2;
                      m.vippingLengthCase = 3;
                    },
                    13.6f, 6,
                    {{0, "Mb,Rd = 240.0 kNm  (lateral torsional buckling)   C1 = 1.132"},
                     {1, "Lateral torsional buckling curves: General Case (conservative, ch "
                         "6.3.2.2)"},
                     {2, "Advanced calculation of C1"},
                     {3, "Za = 150 mm  (from CoG)"}},
                    {{"latbuckl3", 0}, {"loadl4", 2.2}},
                    3.4},
        // A plated section (its stiffener's tip in compression) has no
        // load-level picture: the block ends below the end-condition
        // picture, S0 + 2.2. Mb,Rd below 1 kNm without a leading zero. It
        // has no curve of 6.3.2.3: the general case, whatever the member's
        // setting (3) says.
        VippingCase{"PlatedSectionAndASmallResistance",
                    [](Model& m) {
                      m.sectionType = section::PlateFlatbar;
                      m.MyAtMid = -1;
                      m.MyRdLT = 0.5;
                      m.XLtmod = 1;
                      m.vippingLengthCase = 4;
                    },
                    13.6f, 6,
                    {{0, "Mb,Rd = .5 kNm  (lateral torsional buckling)   C1/C2 = 1.132/0.459"},
                     {1, kGeneralCurves}},
                    {{"latbuckl4", 0}},
                    2.2}),
    [](const auto& info) { return std::string(info.param.name); });

// The block's rows stand in one size: as the text column moves right, the
// room left to the frame shrinks, and where the curves row (75 characters)
// needs a narrower font or further lines, Mb,Rd's row (70 characters)
// takes the same size, not its own 9 points beside a smaller row. Some
// positions of the column do shrink them (the test would prove nothing
// otherwise).
TEST_F(StabVippingFixture, TheRowsOfTheTextColumnShareOneSize) {
  bool shrunk = false;
  for (float x0 = 63.6f; x0 <= 110; x0 += 0.5f) {
    SCOPED_TRACE(x0);
    const PrintedPage page = printVipping(x0);
    ASSERT_GE(page.texts.size(), 2u);
    for (const GridText& t : page.texts) EXPECT_EQ(t.font.size, page.texts.front().font.size) << t.text;
    shrunk |= page.texts.front().font.size < m.fontSize;
  }
  EXPECT_TRUE(shrunk);
}

// --- the parameter band and the result summary ------------------------------

struct BandCase {
  const char* name;
  double NEd;
  int16_t useVipping;
  double lateralX;      // "Lateral buckling parameters:" at
  double rule;          // from S
};

class StabParameterBandTest : public StabVippingFixture,
                              public ::testing::WithParamInterface<BandCase> {};

TEST_P(StabParameterBandTest, TheBlocksBesideEachOtherAndTheRule) {
  const BandCase& c = GetParam();
  m.NEd = c.NEd;
  m.useVipping = c.useVipping;
  const PrintedPage page = printAlone(printParameterBand);
  EXPECT_EQ(page.has("Buckling parameters:"), c.NEd > 0);
  if (c.NEd > 0) {
    EXPECT_NEAR(page.one("Buckling parameters:").x, 13.6, kTol);
    EXPECT_NEAR(page.one("Buckling parameters:").y, kR0, kTol);
    EXPECT_NEAR(page.one("Y-axis").y, kR0, kTol);
  }
  const GridText lateral = page.one("Lateral buckling parameters:");
  EXPECT_NEAR(lateral.x, c.lateralX, kTol);
  EXPECT_NEAR(lateral.y, kR0, kTol);
  EXPECT_EQ(lateral.font, (Font{"arial", 8, true, true, true}));
  if (c.useVipping != 0) {
    EXPECT_TRUE(hasPicture("latbuckl2", c.lateralX, kR0 + 1.1));
  } else {
    // The no-buckling cross, 3 x 1.4 from S + 1.1.
    test::RecordingSurface alone(test::kPageDotsW, test::kPageDotsH, test::kPageDpi,
                                 test::kPageMetrics);
    drawMemberPicture(alone, "bucklingz5",
                      {c.lateralX * test::kPageDotsW / 136, (kR0 + 1.1) * test::kPageDotsH / 88},
                      3 * test::kPageDotsW / 136, 1.4 * test::kPageDotsH / 88);
    const DrawCall& ground = alone.calls.front();
    bool found = false;
    for (const DrawCall& d : surface->of(DrawCall::Rectangle))
      found = found || (std::abs(d.points[0].x - ground.points[0].x) < 1e-2 &&
                        std::abs(d.points[0].y - ground.points[0].y) < 1e-2 &&
                        std::abs(d.points[1].y - ground.points[1].y) < 1e-2);
    EXPECT_TRUE(found);
    EXPECT_FALSE(page.has(kRolledCurves));
  }
  EXPECT_TRUE(hasRuleAt(kR0 + c.rule));
  // The summary from half a line below the rule: the governing load case,
  // the section control 1.1 lower.
  EXPECT_NEAR(page.one("Governing Loadcase:").y, kR0 + c.rule + 0.5, 1e-3);
  EXPECT_NEAR(page.one("SECTION CONTROL:").y, kR0 + c.rule + 1.6, 1e-3);
  EXPECT_TRUE(page.has("BUCKLING CONTROL:"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StabParameterBandTest,
    ::testing::Values(
        // The flexural block ends on S + 4.1, the lateral pictures on
        // S + 1.1 + 3.4 = S + 4.5: the rule 1.2 below the lower.
        BandCase{"CompressionWithLateralBuckling", 100, 1, 63.6, 5.7},
        // The flexural block decides: S + 4.1 + 1.2.
        BandCase{"CompressionWithoutLateralBuckling", 100, 0, 63.6, 5.3},
        BandCase{"TensionWithLateralBuckling", -50, 1, 13.6, 5.7},
        // Only the cross's line S + 1.1: the rule at S + 2.3.
        BandCase{"NoAxialForceNoLateralBuckling", 0, 0, 13.6, 2.3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StabVippingFixture, TheDefaultProjectsWholePage) {
  recalculate(m);  // the member's own lateral-torsional values
  surface = test::a4Page();
  ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
  printStabPage(p);
  const PrintedPage page(*surface, m);
  // The diagram band leaves S = 27.4 + 15.84 + 1.5 + 88 x 100 / 777.78 +
  // 1 (its column at nine tenths) + 0.5 + 0.5 = 58.0543 (the geometry
  // band's test).
  const float s = 58.0542857f;
  EXPECT_NEAR(page.one("Buckling parameters:").y, s, 1e-3);
  EXPECT_NEAR(page.one("Y-axis").right, 47.6, kTol);
  EXPECT_NEAR(page.one("Z-axis").y, s, 1e-3);
  // HEA 300, 5 m pinned (see the flexural block's test): 1.00 / b / 0.51
  // about y, 1.00 / c / 0.87 about z.
  EXPECT_EQ(page.all("1.00").size(), 2u);
  // ("b" is also the section block's width.)
  EXPECT_NEAR(page.all("b").back().y, s + 2, 1e-3);
  EXPECT_NEAR(page.one("c").y, s + 2, 1e-3);
  EXPECT_NEAR(page.one("0.51").y, s + 3, 1e-3);
  EXPECT_NEAR(page.one("0.87").y, s + 3, 1e-3);
  // The lateral-torsional block beside it from 63.6: end case 2 and the
  // top-flange load level pictured, Mb,Rd with C1/C2 at 69.6 on S + 1.1.
  EXPECT_NEAR(page.one("Lateral buckling parameters:").x, 63.6, kTol);
  EXPECT_TRUE(hasPicture("latbuckl2", 63.6, s + 1.1));
  EXPECT_TRUE(hasPicture("loadl1", 63.6, s + 3.3));
  bool mbRd = false;
  for (const GridText& t : page.texts)
    if (t.text.rfind("Mb,Rd = ", 0) == 0) {
      mbRd = true;
      EXPECT_NEAR(t.x, 69.6, kTol);
      EXPECT_NEAR(t.y, s + 1.1, 1e-3);
      EXPECT_NE(t.text.find("(lateral torsional buckling)   C1/C2 = "), std::string::npos);
    }
  EXPECT_TRUE(mbRd);
  EXPECT_NEAR(page.one(kRolledCurves).y, s + 2.1, 1e-3);
  // The pictures end on S + 4.5, below the flexural block's S + 4.1: the
  // rule at S + 5.7, the summary from S + 6.2.
  EXPECT_TRUE(hasRuleAt(s + 5.7));
  EXPECT_NEAR(page.one("Governing Loadcase:").y, s + 6.2, 1e-3);
  EXPECT_NEAR(page.one("SECTION CONTROL:").y, s + 7.3, 1e-3);
  EXPECT_TRUE(page.has("BUCKLING CONTROL:"));
}

TEST_F(StabBucklingTest, ASummaryWithoutBucklingControlForTheHSQ) {
  // The HSQ has no buckling control: the deflection control follows the
  // section control without the half line.
  m.deflectionControl = kTrue;
  m.sectionType = section::HSQSym;
  m.NEd = 0;
  m.useVipping = 0;
  const PrintedPage page = printAlone(printParameterBand);
  EXPECT_FALSE(page.has("BUCKLING CONTROL:"));
  EXPECT_TRUE(page.has("DEFLECTION CONTROL:"));

  m.deflectionControl = 1;  // only True (-1) counts
  m.sectionType = section::HEA;
  const PrintedPage again = printAlone(printParameterBand);
  EXPECT_FALSE(again.has("DEFLECTION CONTROL:"));
  EXPECT_TRUE(again.has("BUCKLING CONTROL:"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
