// The section property and capacity report on the recording printer's A4
// page (support/recording_printer.h): 100 columns by 64 lines, so
// leftMargin 10 and the stops 10 / 18 / 34 (set 1) and 54 / 62 / 76
// (set 2); one column is 48 dots, one line 106.25 dots.
#include "reports/property_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/canvas.h"
#include "model/model.h"
#include "core/reports/report_fixture.h"
#include "reports/report_page.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"
#include "support/section_outlines.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::GridText;
using test::kTol;
using test::PrintedPage;
using test::valueOf;

constexpr double kValue1 = 34, kValue2 = 76;

class PropertyReportTest : public test::ReportTest {
 protected:
  PropertyReportTest() { recalculate(m); }
};

TEST_F(PropertyReportTest, TheMaterialBlockOfTheDefaultProject) {
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  const PrintedPage page = printProp();
  EXPECT_FLOAT_EQ(m.block1LabelX, 10);
  EXPECT_FLOAT_EQ(m.block1EqualsX, 18);
  EXPECT_FLOAT_EQ(m.block1ValueX, 34);
  EXPECT_FLOAT_EQ(m.block2LabelX, 54);
  EXPECT_FLOAT_EQ(m.block2EqualsX, 62);
  EXPECT_FLOAT_EQ(m.block2ValueX, 76);
  EXPECT_FLOAT_EQ(m.block3LabelX, 70);
  EXPECT_FLOAT_EQ(m.block3EqualsX, 76);
  EXPECT_FLOAT_EQ(m.block3ValueX, 88);

  const auto headings = page.all("Material: ");
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_NEAR(headings[0].x, 10, kTol);
  EXPECT_NEAR(headings[0].y, 8, kTol);
  EXPECT_TRUE(headings[0].font.bold && headings[0].font.italic && headings[0].font.underline);
  EXPECT_EQ(headings[0].font.size, 12);
  EXPECT_NEAR(headings[1].y, 10, kTol);
  EXPECT_EQ(headings[1].font, (Font{"arial", 11, false, false, false}));
  // The grade as the material file names it: 17 characters at 11 pt are
  // 17 x 49.5 / 48 = 17.53 columns, more than the 34 - 20.31 left between
  // the label (10 characters, 10.31 columns from 10) and the value stop, so
  // it starts right after the label rather than over it.
  const GridText grade = page.one("S355 (EN 10025-2)");
  EXPECT_NEAR(grade.x, 10 + 10 * 49.5 / 48, kTol);
  EXPECT_NEAR(grade.y, 10, kTol);

  // fy 355 ("###"), fd = 355 / 1.0 ("##.0"), E 210000 ("0.000E+0"),
  // gamma M0 1.0 ("#.00", no unit).
  EXPECT_EQ(page.line(11), "fy = 355 MPa");
  EXPECT_EQ(page.line(12), "fd = 355.0 MPa");
  EXPECT_EQ(page.line(13), "E = 2.100E+5 MPa");
  EXPECT_EQ(page.line(14), "gm0 = 1.00");
  EXPECT_NEAR(page.one("355").right, kValue1, kTol);
  EXPECT_NEAR(page.one("1.00").right, kValue1, kTol);
  const GridText profile = page.one("Profile: ");
  EXPECT_NEAR(profile.y, 16, kTol);
  EXPECT_TRUE(profile.font.bold && profile.font.italic && profile.font.underline);
}

TEST_F(PropertyReportTest, AGradeNameThatFitsEndsAtTheValueStop) {
  m.materialName[m.steelGrade] = "S355";
  const GridText grade = printProp().one("S355");
  EXPECT_NEAR(grade.right, kValue1, kTol);
  EXPECT_NEAR(grade.y, 10, kTol);
}

TEST_F(PropertyReportTest, TheIBlockOfHEA300AgainstHandValues) {
  const PrintedPage page = printProp();
  // HEA 300 (EN 10365): h 290, b 300, tw 8.5, tf 14, r 27, S355, gamma M0
  // 1.0, fy 355 (tf <= 40).
  // A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 8400 + 2227 + 625.78
  //   = 11252.78 mm2
  // Iy = (b h^3 - (b - tw)(h - 2 tf)^3) / 12 + 4 fillets (area
  //   (1 - pi/4) r^2 = 156.45 at 145 - 14 - 0.2234 r = 124.97 from the
  //   axis, own 0.007543 r^4) = 1.8263E+8 mm4 (table: 18260 cm4)
  // Wel,y = Iy / 145 = 1.2596E+6 mm3; Wpl,y = b tf (h - tf) + tw (h -
  //   2 tf)^2 / 4 + 4 x 156.45 x 124.97 = 1.3833E+6 mm3
  // Classes: flange c/tf = 118.75 / 14 = 8.48 > 10 eps = 8.14 (eps =
  //   0.8136): class 3; web c/tw = 208 / 8.5 = 24.5 < 33 eps: class 1.
  // Nt,Rd = Nc,Rd = A fy / gamma M0 = 3994.74 kN
  // My,Rd = Wel,y fy = 447.14 kNm; Mz,Rd = Wel,z fy = 420637 x 355 =
  //   149.33 kNm (Iz = (2 tf b^3 + (h - 2 tf) tw^3) / 12 + fillets =
  //   6.3096E+7)
  // Vc,z,Rd = Av fy / sqrt 3, Av = A - 2 b tf + (tw + 2 r) tf = 3727.78
  //   (> 1.2 hw tw = 2672.4): 764.04 kN (hw / tw = 30.8 < 72 eps / 1.2:
  //   no shear buckling)
  // Vc,y,Rd = (2 b tf / 1.5) fy / sqrt 3 = 5600 x 204.96 = 1147.77 kN
  struct Row {
    const char* label;
    double line;
    const char* text;
  };
  const Row rows[] = {
      {"h", 22, "290.0 mm"},       {"b", 23, "300.0 mm"},      {"tw", 24, "8.5 mm"},
      {"tf", 25, "14.0 mm"},       {"r", 26, "27.0 mm"},       {"A", 31, "11253 mm2"},
      {"Iy", 34, "1.826E+8 mm4"},  {"Iz", 35, "6.310E+7 mm4"}, {"Wel,y", 37, "1.260E+6 mm3"},
      {"Wpl,y", 39, "1.383E+6 mm3"}, {"Wel,z", 40, "4.206E+5 mm3"},
      {"Nt,Rd", 32, "3994.7 kN"},  {"Nc,Rd", 33, "3994.7 kN"},  {"My,Rd", 34, "447.1 kNm"},
      {"Mz,Rd", 35, "149.3 kNm"},  {"Vc,z,Rd", 36, "764.0 kN"}, {"Vc,y,Rd", 37, "1147.8 kN"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    const GridText label = page.one(r.label);
    EXPECT_NEAR(label.y, r.line, kTol);
    EXPECT_EQ(valueOf(page, r.label), r.text);
  }
  const GridText designation = page.one("HEA300");
  EXPECT_NEAR(designation.x, 10, kTol);
  EXPECT_NEAR(designation.y, 18, kTol);
  EXPECT_EQ(page.line(19), "End Supports: Non-rigid");
  EXPECT_NEAR(page.one("Non-rigid").right, kValue1, kTol);
  EXPECT_TRUE(page.one("Dimensions and weight:").font.underline);
  EXPECT_NEAR(page.one("Dimensions and weight:").y, 21, kTol);
  EXPECT_NEAR(page.one("Section property:").y, 30, kTol);
  EXPECT_NEAR(page.one("Wpl,z").y, 42, kTol);
  const GridText capacity = page.one("Capacity:");
  EXPECT_NEAR(capacity.x, 54, kTol);
  EXPECT_NEAR(capacity.y, 30, kTol);
  EXPECT_EQ(page.line(31, 54), "Cross Section Class: 3/3/3 N/My/Mz");
  EXPECT_FLOAT_EQ(m.reportLine, 37);

  // Every value ends at the value stop of its column, its unit one blank
  // after it.
  int values = 0;
  for (std::size_t i = 0; i + 1 < page.texts.size(); ++i) {
    if (page.texts[i].text != " = ") continue;
    const GridText& value = page.texts[i + 1];
    const double stop = page.texts[i].x < 40 ? kValue1 : kValue2;
    EXPECT_NEAR(value.right, stop, kTol) << value.text;
    ++values;
  }
  EXPECT_EQ(values, 4 + 19 + 6) << "material, column 1 and column 2 rows";
}

struct SettingsCase {
  const char* name;
  int16_t elastic, web, flange;
  const char* note;  // "" for none
  double classLine;

  friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class PropertySettingsTest : public PropertyReportTest,
                             public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(PropertySettingsTest, TheSettingLinesDependOnTheSettingsAlone) {
  const SettingsCase& c = GetParam();
  m.elasticDesign = c.elastic;
  m.ignoreWebBuckling = c.web;
  m.ignoreFlangeBuckling = c.flange;
  const PrintedPage page = printProp();
  EXPECT_EQ(page.has("Cross Section Class 1-2: "), c.elastic == kTrue);
  if (c.elastic == kTrue) {
    EXPECT_EQ(page.line(31, 54), "Cross Section Class 1-2: Elastic design");
  }
  const char* notes[] = {"Section class 4: Flange/Web buckling not taken into account",
                         "Section class 4: Web buckling not taken into account",
                         "Section class 4: Flange buckling not taken into account"};
  for (const char* note : notes) EXPECT_EQ(page.has(note), std::string(note) == c.note) << note;
  EXPECT_NEAR(page.one("Cross Section Class: ").y, c.classLine, kTol);
  EXPECT_NEAR(page.one("Vc,y,Rd").y, c.classLine + 6, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, static_cast<float>(c.classLine + 6));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PropertySettingsTest,
    ::testing::Values(
        SettingsCase{"AllThree", kTrue, kTrue, kTrue,
                     "Section class 4: Flange/Web buckling not taken into account", 33},
        SettingsCase{"WebOnly", kFalse, kTrue, kFalse,
                     "Section class 4: Web buckling not taken into account", 32},
        SettingsCase{"FlangeOnly", kFalse, kFalse, kTrue,
                     "Section class 4: Flange buckling not taken into account", 32},
        SettingsCase{"ElasticOnly", kTrue, kFalse, kFalse, "", 32},
        // Only -1 counts as set.
        SettingsCase{"OneIsNotSet", 1, 1, 1, "", 31}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertyReportTest, WebStiffenersMoveTheFirstColumnOnly) {
  m.endPost = 1;
  m.webStiffeners = 1;
  m.aStiffener = 850.4f;
  m.elasticDesign = m.ignoreWebBuckling = m.ignoreFlangeBuckling = kTrue;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  const PrintedPage page = printProp();
  EXPECT_EQ(page.line(19), "End Supports: Rigid");
  EXPECT_NEAR(page.one("Rigid").right, kValue1, kTol);
  EXPECT_EQ(page.line(20), "Web stiffener: c/c850 mm");
  EXPECT_NEAR(page.one("850").right, kValue1, kTol);
  EXPECT_NEAR(page.one("Dimensions and weight:").y, 22, kTol);
  EXPECT_NEAR(page.one("Wpl,z").y, 43, kTol);
  // Column 2 as without stiffeners: setting line, note, class line.
  EXPECT_NEAR(page.one("Capacity:").y, 30, kTol);
  EXPECT_EQ(page.line(31, 54), "Cross Section Class 1-2: Elastic design");
  EXPECT_NEAR(page.one("Vc,y,Rd").y, 39, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, 39);
}

TEST_F(PropertyReportTest, TheUPEBlockHasOneRadiusAndPlasticBeforeEffective) {
  m.sectionType = section::UPE;  // row 10: UPE 300
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  const PrintedPage page = printProp();
  // UPE 300 (EN 10365): h 300, b 100, tw 9.5, tf 15, r 15;
  // A = 2 b tf + (h - 2 tf) tw + 2 (1 - pi/4) r^2 = 3000 + 2565 + 96.57
  //   = 5661.6 mm2.
  EXPECT_NEAR(page.one("UPE300").y, 18, kTol);
  EXPECT_FALSE(page.has("End Supports: "));
  const struct {
    const char* label;
    double line;
  } lines[] = {{"Dimensions and weight:", 20}, {"h", 21}, {"r", 25}, {"et", 26},
               {"es", 27}, {"g", 28}, {"S", 29}, {"Section property:", 31}, {"A", 32},
               {"Wel,y", 38}, {"Wpl,y", 39}, {"Weff,y", 40}, {"Wpl,z", 42}, {"Weff,z", 43},
               {"Capacity:", 30}, {"Vc,y,Rd", 37}};
  for (const auto& l : lines) EXPECT_NEAR(page.one(l.label).y, l.line, kTol) << l.label;
  EXPECT_FALSE(page.has("r1"));
  EXPECT_EQ(valueOf(page, "r"), "15.0 mm");
  EXPECT_EQ(valueOf(page, "A"), "5662 mm2");
  EXPECT_FLOAT_EQ(m.reportLine, 37);
}

TEST_F(PropertyReportTest, TheUNPBlockHasRootAndToeRadius) {
  m.sectionType = section::UNP;  // row 10: UNP 280
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  const PrintedPage page = printProp();
  // UNP 280 (EN 10365): r1 15, r2 7.5; every row after them one line
  // lower than on a UPE.
  EXPECT_NEAR(page.one("UNP280").y, 18, kTol);
  EXPECT_FALSE(page.has("r"));
  EXPECT_NEAR(page.one("r1").y, 25, kTol);
  EXPECT_EQ(valueOf(page, "r1"), "15.0 mm");
  EXPECT_NEAR(page.one("r2").y, 26, kTol);
  EXPECT_EQ(valueOf(page, "r2"), "7.5 mm");
  EXPECT_NEAR(page.one("et").y, 27, kTol);
  EXPECT_NEAR(page.one("Weff,z").y, 44, kTol);
  EXPECT_NEAR(page.one("Capacity:").y, 30, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, 37);
}

// --- the figure -------------------------------------------------------------

// The frame: x = 203.2 mm x 54 / 100 = 109.728 mm, y = 287.87 mm x 9 / 64,
// side 287.87 mm x 20 / 64: in dots column 54 (2592) and lines 9 to 29
// (956.25 to 3081.25), 2125 dots square.
constexpr DrawPoint kFrameTopLeft{2592, 956.25}, kFrameBottomRight{4717, 3081.25};

std::vector<DrawCall> framesOfWidth6(const test::RecordingSurface& s) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : s.of(DrawCall::Rectangle))
    if (c.pen.width == 6) out.push_back(c);
  return out;
}

struct OutlineCase {
  float width, height;
  double s, sketchX, sketchY;

  friend void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
  }
};

class PropertyOutlineTest : public PropertyReportTest,
                            public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(PropertyOutlineTest, TheOutlineIsCentredInItsOwnScale) {
  const OutlineCase& c = GetParam();
  // An I outline of that extent (h = height, b = width).
  test::publishIOutline(m, {c.height, c.width, 10, 15, 20});
  m.figureNotToScale = 0;
  printProp();
  // s = the larger extent; scale (0, 0)-(4.5 s, 6.39 s); the bounding box
  // centred on (3.17 s, 1.74 s).
  Canvas& canvas = surface->canvas();
  EXPECT_NEAR(canvas.ScaleWidth(), 4.5 * c.s, 1e-6);
  EXPECT_NEAR(canvas.ScaleHeight(), 6.39 * c.s, 1e-6);
  EXPECT_NEAR(m.sketchX, c.sketchX, 1e-3);
  EXPECT_NEAR(m.sketchY, c.sketchY, 1e-3);

  const auto frames = framesOfWidth6(*surface);
  ASSERT_EQ(frames.size(), 2u) << "the title box and the figure's frame";
  EXPECT_NEAR(frames[1].points[0].x, kFrameTopLeft.x, 1e-3);
  EXPECT_NEAR(frames[1].points[0].y, kFrameTopLeft.y, 1e-3);
  EXPECT_NEAR(frames[1].points[1].x, kFrameBottomRight.x, 1e-3);
  EXPECT_NEAR(frames[1].points[1].y, kFrameBottomRight.y, 1e-3);

  // The outline's point 1, the top-left corner of the bounding box, lands
  // on (sketchX, sketchY) of the scale.
  bool found = false;
  for (const DrawCall& l : surface->of(DrawCall::Line))
    found = found || (std::abs(l.points[0].x - c.sketchX * 4800 / (4.5 * c.s)) < 1e-3 &&
                      std::abs(l.points[0].y - c.sketchY * 6800 / (6.39 * c.s)) < 1e-3);
  EXPECT_TRUE(found);
  EXPECT_EQ(canvas.FontSize, 11) << "the outline routine's labels";
}

INSTANTIATE_TEST_SUITE_P(Extents, PropertyOutlineTest,
                         ::testing::Values(
                             // 3.17 x 500 - 150 = 1435, 1.74 x 500 - 250 = 620
                             OutlineCase{300, 500, 500, 1435, 620},
                             // 3.17 x 500 - 250 = 1335, 1.74 x 500 - 150 = 720
                             OutlineCase{500, 300, 500, 1335, 720}));

TEST_F(PropertyReportTest, APictureIsPastedIntoTheFrameWithoutAFrame) {
  ASSERT_EQ(m.figureNotToScale, 1);
  printProp();
  EXPECT_EQ(framesOfWidth6(*surface).size(), 1u) << "the title box only";
  EXPECT_EQ(surface->canvas().ScaleMode(), scale_mode::Millimetres);
  EXPECT_NEAR(m.sketchX, 109.728, 1e-3);
  EXPECT_NEAR(m.sketchY, 287.8667 * 9 / 64, 1e-3);
  EXPECT_NEAR(m.sketchWidth, 287.8667 * 20 / 64, 1e-3);
  EXPECT_EQ(m.sketchHeight, m.sketchWidth);
  // What the picture draws, everything after the report's last text (the
  // unit of Vc,y,Rd), lies in the frame.
  std::size_t picture = 0;
  for (std::size_t i = 0; i < surface->calls.size(); ++i)
    if (surface->calls[i].text == " kN" && surface->calls[i].font.size == 11) picture = i + 1;
  ASSERT_GT(picture, 0u);
  ASSERT_LT(picture, surface->calls.size()) << "a picture follows the block";
  for (std::size_t i = picture; i < surface->calls.size(); ++i)
    for (const DrawPoint& pt : surface->calls[i].points) {
      EXPECT_GE(pt.x, kFrameTopLeft.x - 1e-3);
      EXPECT_LE(pt.x, kFrameBottomRight.x + 1e-3);
      EXPECT_GE(pt.y, kFrameTopLeft.y - 1e-3);
      EXPECT_LE(pt.y, kFrameBottomRight.y + 1e-3);
    }
}

TEST_F(PropertyReportTest, AnOutlineWithoutExtentLeavesTheFrameEmpty) {
  m.sectionType = section::General;  // no outline of its own
  m.outlineWidth = 0;
  m.outlineHeight = 0;
  m.figureNotToScale = 0;
  const PrintedPage page = printProp();
  ASSERT_FALSE(surface->calls.empty());
  const DrawCall& last = surface->calls.back();
  EXPECT_EQ(last.kind, DrawCall::Rectangle) << "the frame is the last thing drawn";
  EXPECT_NEAR(last.points[0].x, kFrameTopLeft.x, 1e-3);
  EXPECT_EQ(surface->canvas().ScaleMode(), scale_mode::Millimetres) << "no outline scale";
  EXPECT_NEAR(page.texts.back().y, 37, 1e-4) << "nothing printed after the block's last row";
}

TEST_F(PropertyReportTest, ATypeWithoutABlockPrintsTheHeadingOnly) {
  m.sectionType = 12;  // no section family: no block and no picture
  const PrintedPage page = printProp();
  EXPECT_TRUE(page.has("fy"));
  EXPECT_EQ(page.texts.back().text, "Profile: ") << "the page prints nothing after it";
  ASSERT_FALSE(surface->calls.empty());
  EXPECT_EQ(surface->calls.back().text, "Profile: ") << "nor draws anything";
  EXPECT_EQ(framesOfWidth6(*surface).size(), 1u);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
