// The section blocks of the plated sections in both reports, on the
// recording printer's A4 page: the box with unequal flanges (27), the plate
// with flat bar (51) and the plates with a stiffener profile (52 to 56).
// Property report: 100 columns by 64 lines, stops 10 / 18 / 34 (set 1) and
// 54 / 62 / 76 (set 2), the block from line 18, its second column from
// line 30. Stability report: 136 columns by 88 lines, stops 45.6 / 51.6 /
// 63.6, 72.6 / 78.6 / 90.6 and 100.6 / 108.6 / 120.6, the block from R = 14.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/report_fixture.h"
#include "core/reports/stab_page.h"
#include "model/model.h"
#include "reports/property_report.h"
#include "reports/report_commands.h"
#include "reports/report_page.h"
#include "reports/section_blocks.h"
#include "reports/stab_report.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::GridText;
using test::kTol;
using test::expectRowsInOrder;
using test::Row;
using test::PrintedPage;

constexpr double kPropValue1 = 34, kPropValue2 = 76;
constexpr double kStabValue2 = 63.6, kStabValue3 = 90.6, kStabValue4 = 120.6;

class PlatedReportTest : public test::ReportTest {
 protected:
  PlatedReportTest() { recalculate(m); }

  // Every value after an equals text ends at the value stop of its column.
  static void expectValuesAtStops(const PrintedPage& page, double fromLine,
                                  std::initializer_list<std::pair<double, double>> stops) {
    for (std::size_t i = 0; i + 1 < page.texts.size(); ++i) {
      const GridText& eq = page.texts[i];
      if ((eq.text != " = " && eq.text != "=") || eq.y < fromLine) continue;
      double stop = 0;
      for (const auto& [fromX, value] : stops)
        if (eq.x >= fromX) stop = value;
      EXPECT_NEAR(page.texts[i + 1].right, stop, kTol) << page.texts[i + 1].text;
    }
  }
};

// --- the box with unequal flanges --------------------------------------------

TEST_F(PlatedReportTest, BothBlocksOfTheDefaultBox) {
  calculate(section::BoxNonSym);
  const PrintedPage page = printProp();
  // Box 600 x 600/600 x 10 x 20/20, webs 25 mm inside the flanges' edges:
  // hw = 600 - 20 - 20 = 560.
  // A = 600 x 20 + 600 x 20 + 2 x 10 x 560 = 24000 + 11200 = 35200 mm2.
  // Iy = 2 (600 x 20^3 / 12 + 12000 x 290^2) + 2 x 10 x 560^3 / 12
  //    = 2 (400000 + 1009200000) + 292693333 = 2.3119E+9 mm4.
  // Symmetric: ez = 300, Wel,yt = Wel,yb = Iy / 300 = 7.706E+6 mm3.
  // Wpl,y = 2 x 12000 x 290 + 4 x (10 x 280) x 140 = 6960000 + 1568000
  //       = 8.528E+6 mm3 (both webs, each half of them 280 high).
  const GridText designation = page.one("Box 600x600/600x10x20/20 (Single sym)");
  EXPECT_NEAR(designation.x, 10, kTol);
  EXPECT_NEAR(designation.y, 18, kTol);
  EXPECT_EQ(page.line(19), "End Supports: Non-rigid");
  EXPECT_TRUE(page.one("Dimensions and weight:").font.underline);
  expectRowsInOrder(page, {{"Dimensions and weight:", 10, 21, ""},
                    {"h", 10, 22, "600 mm"},
                    {"b1", 10, 23, "600 mm"},
                    {"b2", 10, 24, "600 mm"},
                    {"c", 10, 25, "25 mm"},
                    {"tw", 10, 26, "10 mm"},
                    {"tf1", 10, 27, "20 mm"},
                    {"tf2", 10, 28, "20 mm"},
                    {"ez", 10, 29, "300.0 mm (el)"},
                    {"ez", 10, 30, ""},
                    {"g", 10, 31, ""},
                    {"S", 10, 32, ""},
                    {"Section property:", 10, 34, ""},
                    {"A", 10, 35, "35200 mm2"},
                    {"Iy", 10, 36, "2.312E+9 mm4"},
                    {"Wel,yt", 10, 37, "7.706E+6 mm3"},
                    {"Wel,yb", 10, 38, "7.706E+6 mm3"},
                    {"Wpl,y", 10, 39, "8.528E+6 mm3"},
                    {"Capacity:", 54, 30, ""},
                    {"Topflange in compression:", 54, 31, ""},
                    {"My,Rd", 54, 33, ""},
                    {"Bottom flange in compression:", 54, 35, ""},
                    {"My,Rd", 54, 37, ""},
                    {"Shear capacity:", 54, 39, ""},
                    {"Vc,z,Rd", 54, 40, ""}});
  // Both class lines: the class right after the label's blank.
  ASSERT_GT(m.sectionClass2, 0);
  ASSERT_GT(m.sectionClass1, 0);
  EXPECT_EQ(page.line(32, 54), "Cross Section Class: " + std::to_string(m.sectionClass2));
  EXPECT_EQ(page.line(36, 54),
            "Cross Section Class: " + std::to_string(static_cast<int>(m.sectionClass1)));
  EXPECT_FALSE(page.has("mm4 (profile)"));
  expectValuesAtStops(page, 18, {{0, kPropValue1}, {50, kPropValue2}});
  EXPECT_FLOAT_EQ(m.reportLine, 40);

  // The same values on the stability report.
  const PrintedPage stab = printStabTop();
  EXPECT_NEAR(stab.one("  Box 600x600/600x10x20/20").y, 14, kTol);
  expectRowsInOrder(stab, {{"h", 45.6, 15, "600 mm"},
                    {"ez-el", 45.6, 22, "300.0 mm"},
                    {"A", 72.6, 17, "35200 mm2"},
                    {"Iy", 72.6, 18, "2.312E+9 mm4"},
                    {"Wel,yt", 72.6, 19, "7.706E+6 mm3"},
                    {"Wel,yb", 72.6, 20, "7.706E+6 mm3"},
                    {"Wpl,y", 72.6, 21, "8.528E+6 mm3"}});
}

TEST_F(PlatedReportTest, BothBlocksOfABoxWithUnequalFlanges) {
  m.b1BoxNonSym = 400;
  m.tf2BoxNonSym = 12.5;
  calculate(section::BoxNonSym);
  const PrintedPage page = printStabTop();
  // Box 600 x 400/600 x 10 x 20/12.5 (the narrower flange on top), webs 25
  // mm inside its edges: hw = 600 - 20 - 12.5 = 567.5.
  // A = 400 x 20 + 2 x 10 x 567.5 + 600 x 12.5 = 8000 + 11350 + 7500
  //   = 26850 mm2.
  // From the bottom face: ez = (8000 x 590 + 11350 x 296.25 + 7500 x
  //   6.25) / 26850 = 8129312.5 / 26850 = 302.77 mm.
  // Iy = 400 x 20^3 / 12 + 8000 x 287.232^2 + 20 x 567.5^3 / 12 + 11350 x
  //   6.518^2 + 600 x 12.5^3 / 12 + 7500 x 296.518^2
  //   = 266667 + 660019195 + 304611536 + 482151 + 97656 + 659420558
  //   = 1.6249E+9 mm4.
  // Wel,yt = Iy / (600 - 302.77) = 5.467E+6, Wel,yb = Iy / 302.77 =
  //   5.367E+6 mm3.
  // Plastic axis with half the area, 13425, below: 7500 + 20 (y - 12.5) =
  //   13425, y = 308.75 (in the webs). Wpl,y = 8000 x 281.25 + 20 x 271.25
  //   x 135.625 + 20 x 296.25 x 148.125 + 7500 x 302.5 = 2250000 + 735766
  //   + 877641 + 2268750 = 6.132E+6 mm3.
  const GridText profile = page.one("Profile:");
  EXPECT_NEAR(profile.y, 14, kTol);
  const GridText designation = page.one("  Box 600x400/600x10x20/12.5");
  // One point below the body size, and smaller still where that would run
  // into the heading at 45.6 (as these fixed test metrics make it).
  EXPECT_LE(designation.font.size, 7);
  EXPECT_LE(designation.right, 45.6);
  EXPECT_FALSE(designation.font.bold);
  EXPECT_NEAR(designation.y, 14, kTol);
  EXPECT_FALSE(page.has("Box 600x400/600x10x20/12.5 (Single sym)"));
  expectRowsInOrder(page, {{"Dimensions:", 45.6, 14, ""},
                    {"h", 45.6, 15, "600 mm"},
                    {"b1", 45.6, 16, "400 mm"},
                    {"b2", 45.6, 17, "600 mm"},
                    {"c", 45.6, 18, "25 mm"},
                    {"tw", 45.6, 19, "10 mm"},
                    {"tf1", 45.6, 20, "20 mm"},
                    {"tf2", 45.6, 21, "12.5 mm"},
                    {"ez-el", 45.6, 22, "302.8 mm"},
                    {"ez-pl", 45.6, 23, ""},
                    {"Weight and Section property:", 72.6, 14, ""},
                    {"g", 72.6, 15, ""},
                    {"S", 72.6, 16, ""},
                    {"A", 72.6, 17, "26850 mm2"},
                    {"Iy", 72.6, 18, "1.625E+9 mm4"},
                    {"Wel,yt", 72.6, 19, "5.467E+6 mm3"},
                    {"Wel,yb", 72.6, 20, "5.367E+6 mm3"},
                    {"Wpl,y", 72.6, 21, "6.132E+6 mm3"},
                    {"Topflange in compression:", 100.6, 14, ""},
                    {"Bottom flange in compression:", 100.6, 17, ""},
                    {"Shear capacity:", 100.6, 20, ""},
                    {"Vc,z,Rd", 100.6, 21, ""}});
  // The top flange's class inline, the bottom flange's at the value stop.
  ASSERT_LT(m.sectionClass2, 4);
  ASSERT_LT(m.sectionClass1, 4);
  EXPECT_EQ(page.line(15, 100), "Cross Section Class: " + std::to_string(m.sectionClass2));
  EXPECT_NEAR(page.one("Cross Section Class:").y, 18, kTol);
  EXPECT_NEAR(page.after("Cross Section Class:")->right, kStabValue4, kTol);
  // " = " at the equals stops, the moduli's included.
  EXPECT_NEAR(page.after("h")->x, 51.6, kTol);
  EXPECT_NEAR(page.after("Wel,yt")->x, 78.6, kTol);
  EXPECT_NEAR(page.after("My,Rd")->x, 108.6, kTol);
  EXPECT_EQ(page.after("My,Rd")->text, " = ");
  expectValuesAtStops(page, 14, {{0, kStabValue2}, {70, kStabValue3}, {100, kStabValue4}});
  EXPECT_FLOAT_EQ(stabExitLine(), 21);

  // The same values on the property report, its designation with the
  // symmetry note.
  const PrintedPage prop = printProp();
  EXPECT_NEAR(prop.one("Box 600x400/600x10x20/12.5 (Single sym)").y, 18, kTol);
  expectRowsInOrder(prop, {{"b1", 10, 23, "400 mm"},
                    {"tf2", 10, 28, "12.5 mm"},
                    {"ez", 10, 29, "302.8 mm (el)"},
                    {"A", 10, 35, "26850 mm2"},
                    {"Iy", 10, 36, "1.625E+9 mm4"},
                    {"Wel,yt", 10, 37, "5.467E+6 mm3"},
                    {"Wel,yb", 10, 38, "5.367E+6 mm3"},
                    {"Wpl,y", 10, 39, "6.132E+6 mm3"}});
}

// --- the plate with flat bar --------------------------------------------------

TEST_F(PlatedReportTest, BothBlocksOfTheDefaultPlateWithFlatBar) {
  calculate(section::PlateFlatbar);
  // Plate 600 x 10 on a flat bar 200 x 10; heights up from the bar's end:
  // A = 6000 + 2000 = 8000 mm2; e0 = (6000 x 205 + 2000 x 100) / 8000 =
  //   178.75, ez = 210 - 178.75 = 31.25 mm from the plate's face.
  // Iy = 600 x 10^3 / 12 + 6000 x 26.25^2 + 10 x 200^3 / 12 + 2000 x
  //   78.75^2 = 50000 + 4134375 + 6666667 + 12403125 = 2.3254E+7 mm4.
  // Wel,yt = Iy / 31.25 = 7.441E+5, Wel,yb = Iy / 178.75 = 1.301E+5 mm3.
  // The plate holds more than half the area: the plastic axis 4000 / 600
  //   = 6.667 mm below its face; Wpl,y = 4000 x 3.333 + 2000 x 1.667 +
  //   2000 x 103.333 = 13333 + 3333 + 206667 = 2.233E+5 mm3.
  // S355, 14 eps = 11.39: the bar's c / t = (200 - 5) / 10 = 19.5 (weld
  // size 5) and the plate's outstand c / t = (600 - 10 - 2 x 5) / 2 / 10 =
  // 29 are both above it: class 4 in both cases.
  ASSERT_EQ(m.sectionClass2, 4);
  ASSERT_EQ(m.sectionClass1, 4);
  {
    const PrintedPage page = printProp();
    EXPECT_NEAR(page.one("Pl 600x10 + Fb200x10").y, 18, kTol);
    expectRowsInOrder(page, {{"Dimensions and weight:", 10, 21, ""},
                      {"b1", 10, 22, "600 mm"},
                      {"tf1", 10, 23, "10 mm"},
                      {"h", 10, 24, "200 mm"},
                      {"t", 10, 25, "10 mm"},
                      {"ez", 10, 26, "31.3 mm (el)"},
                      {"ez", 10, 27, "6.7 mm (pl)"},
                      {"g", 10, 28, ""},
                      {"S", 10, 29, ""},
                      {"Section property:", 10, 31, ""},
                      {"A", 10, 32, "8000 mm2"},
                      {"Iy", 10, 33, "2.325E+7 mm4 "},
                      {"Wel,yt", 10, 34, "7.441E+5 mm3"},
                      {"Wel,yb", 10, 35, "1.301E+5 mm3"},
                      {"Wpl,y", 10, 36, "2.233E+5 mm3"},
                      {"Capacity:", 54, 30, ""},
                      {"Topflange in compression:", 54, 32, ""},
                      {"Weff,yt", 54, 34, ""},
                      {"Weff,yb", 54, 35, ""},
                      {"My,Rd", 54, 36, ""},
                      {"Bottom flange in compression:", 54, 38, ""},
                      {"Weff,yt", 54, 40, ""},
                      {"Weff,yb", 54, 41, ""},
                      {"My,Rd", 54, 42, ""},
                      {"Shear capacity:", 54, 44, ""},
                      {"Vc,z,Rd", 54, 45, ""}});
    EXPECT_EQ(page.line(31, 54), "") << "the empty line under \"Capacity:\"";
    EXPECT_FALSE(page.has("Iz"));
    // "=" in the first column, " = " in the second.
    for (const GridText& t : page.all("=")) EXPECT_NEAR(t.x, 18, kTol);
    EXPECT_EQ(page.all("=").size(), 13u);
    EXPECT_EQ(page.line(33, 54), "Cross Section Class: 4");
    EXPECT_EQ(page.line(39, 54), "Cross Section Class: 4");
    EXPECT_NEAR(page.after("Vc,z,Rd")->x, 62, kTol);
    EXPECT_EQ(page.after("Vc,z,Rd")->text, " = ");
    expectValuesAtStops(page, 18, {{0, kPropValue1}, {50, kPropValue2}});
    EXPECT_FLOAT_EQ(m.reportLine, 45);
  }
  {
    const PrintedPage page = printStabTop();
    const GridText designation = page.one(" Pl 600x10 + Fb200x10");
    EXPECT_EQ(designation.font.size, 7);
    EXPECT_NEAR(designation.y, 14, kTol);
    expectRowsInOrder(page, {{"Dimensions and weight:", 45.6, 14, ""},
                      {"b1", 45.6, 15, "600 mm"},
                      {"tf1", 45.6, 16, "10 mm"},
                      {"h", 45.6, 17, "200 mm"},
                      {"t", 45.6, 18, "10 mm"},
                      {"ez-el", 45.6, 19, "31.3 mm"},
                      {"ez-pl", 45.6, 20, "6.7 mm"},
                      {"g", 45.6, 21, ""},
                      {"S", 45.6, 22, ""},
                      {"Section property:", 72.6, 14, ""},
                      {"A", 72.6, 15, "8000 mm2"},
                      {"Iy", 72.6, 16, "2.325E+7 mm4"},
                      {"Wel,yt", 72.6, 17, "7.441E+5 mm3"},
                      {"Wel,yb", 72.6, 18, "1.301E+5 mm3"},
                      {"Wpl,y", 72.6, 19, "2.233E+5 mm3"},
                      {"Topflange in compression:", 100.6, 14, ""},
                      {"My,Rd", 100.6, 17, ""},
                      {"Bottom flange in compression:", 100.6, 18, ""},
                      {"My,Rd", 100.6, 21, ""},
                      {"Vc,z,Rd", 100.6, 23, ""}});
    // One modulus row a case, the smaller fibre's.
    EXPECT_EQ(page.line(15, 100), "Cross Section Class: 4");
    EXPECT_EQ(page.line(19, 100), "Cross Section Class:4");
    const char* top = m.Weffyt2 < m.Weffyb2 ? "Weff,yt" : "Weff,yb";
    const char* bottom = m.Weffyt1 < m.Weffyb1 ? "Weff,yt" : "Weff,yb";
    EXPECT_EQ(page.line(16, 100).substr(0, 7), top);
    EXPECT_EQ(page.line(20, 100).substr(0, 7), bottom);
    // "=" at the stop, one column right of it for the moduli; " = " in
    // column 4.
    EXPECT_NEAR(page.after("A")->x, 78.6, kTol);
    EXPECT_NEAR(page.after("Iy")->x, 78.6, kTol);
    EXPECT_NEAR(page.after("Wel,yt")->x, 79.6, kTol);
    EXPECT_NEAR(page.after("Wpl,y")->x, 79.6, kTol);
    EXPECT_EQ(page.after("Vc,z,Rd")->text, " = ");
    EXPECT_NEAR(page.after("Vc,z,Rd")->x, 108.6, kTol);
    expectValuesAtStops(page, 14, {{0, kStabValue2}, {70, kStabValue3}, {100, kStabValue4}});
    EXPECT_FLOAT_EQ(stabExitLine(), 19);
  }
}

// --- the plate with T -----------------------------------------------------------

TEST_F(PlatedReportTest, BothBlocksOfTheDefaultPlateWithT) {
  calculate(section::PlateTee);
  // Plate 300 x 20 on a T 580 high (flange 300 x 20, web 12 x 560); heights
  // up from the T's free end: A = 6000 + 6720 + 6000 = 18720 mm2; e0 =
  //   (6000 x 590 + 6720 x 300 + 6000 x 10) / 18720 = 5616000 / 18720 =
  //   300, ez = 600 - 300 = 300 mm.
  // Iy = 2 (300 x 20^3 / 12 + 6000 x 290^2) + 12 x 560^3 / 12 = 400000 +
  //   1009200000 + 175616000 = 1.1852E+9 mm4; Wel,yt = Wel,yb = Iy / 300 =
  //   3.951E+6 mm3.
  // Wpl,y = 2 x 6000 x 290 + 2 x (12 x 280) x 140 = 3480000 + 940800 =
  //   4.421E+6 mm3. Iz of the T's flange alone: 20 x 300^3 / 12 = 4.500E+7.
  {
    const PrintedPage page = printProp();
    EXPECT_NEAR(page.one("Pl 300x20 + T 580x300x12x20").y, 18, kTol);
    expectRowsInOrder(page, {{"b1", 10, 22, "300 mm"},
                      {"tf1", 10, 23, "20 mm"},
                      {"h", 10, 24, "580 mm"},
                      {"b", 10, 25, "300 mm"},
                      {"tw", 10, 26, "12 mm"},
                      {"tf", 10, 27, "20 mm"},
                      {"ez", 10, 28, "300.0 mm (el)"},
                      {"S", 10, 31, ""},
                      {"Section property:", 10, 33, ""},
                      {"A", 10, 34, "18720 mm2"},
                      {"Iy", 10, 35, "1.185E+9 mm4"},
                      {"Iz", 10, 36, "4.500E+7 mm4 (profile)"},
                      {"Wel,yt", 10, 37, "3.951E+6 mm3"},
                      {"Wel,yb", 10, 38, "3.951E+6 mm3"},
                      {"Wpl,y", 10, 39, "4.421E+6 mm3"},
                      {"Capacity:", 54, 30, ""},
                      {"Topflange in compression:", 54, 32, ""},
                      {"Bottom flange in compression:", 54, 36, ""},
                      {"Vc,z,Rd", 54, 41, ""}});
    // The class lines end at the value stop; "=" before the resistances.
    const auto classes = page.all("Cross Section Class:");
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_NEAR(classes[0].y, 33, kTol);
    EXPECT_NEAR(classes[1].y, 37, kTol);
    EXPECT_EQ(page.after("Cross Section Class:")->text, std::to_string(m.sectionClass2));
    EXPECT_NEAR(page.after("Cross Section Class:")->right, kPropValue2, kTol);
    EXPECT_EQ(page.after("Vc,z,Rd")->text, "=");
    for (const GridText& t : page.all(" = "))
      EXPECT_LT(t.y, 18) << "only the material rows print \" = \"";
    expectValuesAtStops(page, 18, {{0, kPropValue1}, {50, kPropValue2}});
    EXPECT_FLOAT_EQ(m.reportLine, 41);
  }
  {
    const PrintedPage page = printStabTop();
    EXPECT_NEAR(page.one(" Pl 300x20 + T 580x300x12x20").y, 14, kTol);
    expectRowsInOrder(page, {{"b1", 45.6, 15, "300 mm"},
                      {"tf1", 45.6, 16, "20 mm"},
                      {"h", 45.6, 17, "580 mm"},
                      {"b", 45.6, 18, "300 mm"},
                      {"tw", 45.6, 19, "12 mm"},
                      {"tf", 45.6, 20, "20 mm"},
                      {"ez-el", 45.6, 21, "300.0 mm"},
                      {"S", 45.6, 24, ""},
                      {"A", 72.6, 15, "18720 mm2"},
                      {"Iy", 72.6, 16, "1.185E+9 mm4"},
                      {"Iz", 72.6, 17, "4.500E+7 mm4 (prof)"},
                      {"Wel,yt", 72.6, 18, "3.951E+6 mm3"},
                      {"Wel,yb", 72.6, 19, "3.951E+6 mm3"},
                      {"Wpl,y", 72.6, 20, "4.421E+6 mm3"},
                      {"Topflange in compression:", 100.6, 14, ""},
                      {"Cross Section Class:", 100.6, 15, ""},
                      {"Cross Section Class:", 100.6, 18, ""},
                      {"Vc,z,Rd", 100.6, 21, ""}});
    EXPECT_NEAR(page.after("Cross Section Class:")->right, kStabValue4, kTol);
    EXPECT_EQ(page.after("My,Rd")->text, "=");
    expectValuesAtStops(page, 14, {{0, kStabValue2}, {70, kStabValue3}, {100, kStabValue4}});
    EXPECT_FLOAT_EQ(stabExitLine(), 20);
  }
}

// --- the stiffener rows by type -----------------------------------------------

struct StiffenerCase {
  const char* name;
  int16_t sectionType;
  const char* designation;  // the property report's; " " before it on the other
  std::vector<Row> propRows, stabRows;  // from "tf1" to the first neutral axis
  std::vector<const char*> absent;      // stiffener labels the type does not print

  friend void PrintTo(const StiffenerCase& c, std::ostream* os) { *os << c.name; }
};

class PlatedStiffenerTest : public PlatedReportTest,
                            public ::testing::WithParamInterface<StiffenerCase> {};

TEST_P(PlatedStiffenerTest, TheDesignationAndTheStiffenerRows) {
  const StiffenerCase& c = GetParam();
  // The trapezoid has no section routine: the record holds the plate with
  // T calculated before it.
  calculate(c.sectionType == section::PlateTrapez ? section::PlateTee : c.sectionType);
  m.sectionType = c.sectionType;
  {
    const PrintedPage page = printProp();
    EXPECT_NEAR(page.one(c.designation).y, 18, kTol);
    EXPECT_NEAR(page.one(c.designation).x, 10, kTol);
    SCOPED_TRACE("property report");
    for (const Row& r : c.propRows) expectRowsInOrder(page, {r});
    for (const char* label : c.absent) EXPECT_FALSE(page.has(label)) << label;
    // The rows after the stiffener's follow on.
    const double ez = c.propRows.back().line;
    EXPECT_NEAR(page.one("S").y, ez + 3, kTol);
    EXPECT_NEAR(page.one("Wpl,y").y, ez + 11, kTol);
    EXPECT_NEAR(page.one("Capacity:").y, 30, kTol);
  }
  {
    const PrintedPage page = printStabTop();
    // After "Profile:" on 14, at most 7 pt, ending half a column before
    // the heading at 45.6; where even 6 pt is too wide (the trapezoid's,
    // in these wide fixed test metrics), on under it on 15 at 7 pt.
    std::string shown;
    for (const GridText& t : page.texts) {
      if (t.x >= 45.1 || t.text == "Profile:" || (t.y != 14 && t.y != 15)) continue;
      shown += t.text;
      EXPECT_LE(t.font.size, 7) << t.text;
      EXPECT_LE(t.right, 45.1) << t.text;
    }
    const auto withoutBlanks = [](std::string s) {
      std::erase(s, ' ');
      return s;
    };
    EXPECT_EQ(withoutBlanks(shown), withoutBlanks(c.designation));
    SCOPED_TRACE("stability report");
    for (const Row& r : c.stabRows) expectRowsInOrder(page, {r});
    for (const char* label : c.absent) EXPECT_FALSE(page.has(label)) << label;
    EXPECT_NEAR(page.one("S").y, c.stabRows.back().line + 3, kTol);
    EXPECT_NEAR(page.one("Wpl,y").y, 20, kTol);
    EXPECT_FLOAT_EQ(stabExitLine(), 20);
  }
}

// The rolled angle of row 5 of the angle list (150 x 75 x 10 x 10) and the
// bulb flat of row 5 of the bulb-flat list (120 x 8) of a new project; the
// welded angle, the trapezoid and the T of a new project.
INSTANTIATE_TEST_SUITE_P(
    Types, PlatedStiffenerTest,
    ::testing::Values(
        StiffenerCase{"RolledAngle",
                      section::PlateL,
                      "Pl 600x10 + L 150x75x10x10",
                      {{"tf1", 10, 23, "10 mm"}, {"ez", 10, 24, ""}},
                      {{"tf1", 45.6, 16, "10 mm"}, {"ez-el", 45.6, 17, ""}},
                      {"h", "b", "a", "tw", "t", "tf"}},
        StiffenerCase{"WeldedAngle",
                      section::PlateLWeld,
                      "Pl 600x10 + L300x100x11.5x16",
                      {{"tf1", 10, 23, "10 mm"},
                       {"h", 10, 24, "300 mm"},
                       {"b", 10, 25, "100 mm"},
                       {"tw", 10, 26, "11.5 mm"},
                       {"tf", 10, 27, "16 mm"},
                       {"ez", 10, 28, ""}},
                      {{"tf1", 45.6, 16, "10 mm"},
                       {"h", 45.6, 17, "300 mm"},
                       {"b", 45.6, 18, "100 mm"},
                       {"tw", 45.6, 19, "11.5 mm"},
                       {"tf", 45.6, 20, "16 mm"},
                       {"ez-el", 45.6, 21, ""}},
                      {"a", "t"}},
        StiffenerCase{"BulbFlat",
                      section::PlateBulbFlat,
                      "Pl 600x10 + BF 120x8",
                      {{"tf1", 10, 23, "10 mm"}, {"ez", 10, 24, ""}},
                      {{"tf1", 45.6, 16, "10 mm"}, {"ez-el", 45.6, 17, ""}},
                      {"h", "b", "a", "tw", "t", "tf"}},
        StiffenerCase{"Trapezoid",
                      section::PlateTrapez,
                      "Pl 300x20 + Trapez 250x200/50x8",
                      {{"tf1", 10, 23, "20 mm"},
                       {"h", 10, 24, "250 mm"},
                       {"b", 10, 25, "200 mm"},
                       {"a", 10, 26, "50 mm"},
                       {"t", 10, 27, "8 mm"},
                       {"ez", 10, 28, ""}},
                      {{"tf1", 45.6, 16, "20 mm"},
                       {"h", 45.6, 17, "250 mm"},
                       {"b", 45.6, 18, "200 mm"},
                       {"a", 45.6, 19, "50 mm"},
                       {"t", 45.6, 20, "8 mm"},
                       {"ez-el", 45.6, 21, ""}},
                      {"tw", "tf"}},
        StiffenerCase{"Tee",
                      section::PlateTee,
                      "Pl 300x20 + T 580x300x12x20",
                      {{"tf1", 10, 23, "20 mm"},
                       {"h", 10, 24, "580 mm"},
                       {"b", 10, 25, "300 mm"},
                       {"tw", 10, 26, "12 mm"},
                       {"tf", 10, 27, "20 mm"},
                       {"ez", 10, 28, ""}},
                      {{"tf1", 45.6, 16, "20 mm"},
                       {"h", 45.6, 17, "580 mm"},
                       {"b", 45.6, 18, "300 mm"},
                       {"tw", 45.6, 19, "12 mm"},
                       {"tf", 45.6, 20, "20 mm"},
                       {"ez-el", 45.6, 21, ""}},
                      {"a", "t"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the bending cases ------------------------------------------------------------

struct ClassCase {
  const char* name;
  int16_t class2;
  double class1;
  float weffyt2, weffyb2, weffyt1, weffyb1;
  const char* stabTop;     // the stability report's modulus row, "" for none
  const char* stabBottom;

  friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

class PlatedClassTest : public PlatedReportTest,
                        public ::testing::WithParamInterface<ClassCase> {
 protected:
  static std::string shown(double c) {
    return c == 0 ? std::string() : std::to_string(static_cast<int>(c));
  }
};

// The three forms of the bending cases: the box (no empty line under
// "Capacity:", classes inline), the plate with flat bar (the empty line,
// classes inline) and the plates with a profile (the empty line, classes
// at the value stop); on the stability report the top flange's class of
// the box and of the flat bar inline, every other at the value stop.
TEST_P(PlatedClassTest, ModulusRowsAndTheLinesBelowThem) {
  const ClassCase& c = GetParam();
  const int T = c.class2 > 3, B = c.class1 > 3;
  for (int16_t type : {section::BoxNonSym, section::PlateFlatbar, section::PlateTee}) {
    SCOPED_TRACE(type);
    calculate(type);
    m.sectionClass2 = c.class2;
    m.sectionClass1 = c.class1;
    m.Weffyt2 = c.weffyt2;
    m.Weffyb2 = c.weffyb2;
    m.Weffyt1 = c.weffyt1;
    m.Weffyb1 = c.weffyb1;
    const bool box = type == section::BoxNonSym, profile = type == section::PlateTee;
    {
      const PrintedPage page = printProp();
      // The top flange's heading on 31 (box) or 32; each class-4 case adds
      // its two modulus rows.
      const double top = box ? 31 : 32, bottom = top + 4 + 2 * T;
      const std::string label = profile ? "Cross Section Class:" : "Cross Section Class: ";
      EXPECT_NEAR(page.one("Topflange in compression:").y, top, kTol);
      EXPECT_EQ(page.line(top + 1, 54), label + shown(c.class2));
      EXPECT_NEAR(page.one("Bottom flange in compression:").y, bottom, kTol);
      EXPECT_EQ(page.line(bottom + 1, 54), label + shown(c.class1));
      std::vector<double> yt, yb;
      if (T) yt.push_back(top + 2), yb.push_back(top + 3);
      if (B) yt.push_back(bottom + 2), yb.push_back(bottom + 3);
      const auto weffyt = page.all("Weff,yt"), weffyb = page.all("Weff,yb");
      ASSERT_EQ(weffyt.size(), yt.size());
      ASSERT_EQ(weffyb.size(), yb.size());
      for (std::size_t i = 0; i < yt.size(); ++i) {
        EXPECT_NEAR(weffyt[i].y, yt[i], kTol);
        EXPECT_NEAR(weffyb[i].y, yb[i], kTol);
      }
      if (T || B) {
        EXPECT_EQ(page.after("Weff,yt")->text, " = ");
      }
      EXPECT_NEAR(page.one("Vc,z,Rd").y, bottom + 5 + 2 * B, kTol);
      EXPECT_FLOAT_EQ(m.reportLine, static_cast<float>(bottom + 5 + 2 * B));
    }
    {
      const PrintedPage page = printStabTop();
      // Column 4: the smaller fibre's modulus (the bottom's on a tie) one
      // line under the class; one line per class-4 case.
      const std::string topClass = profile ? "Cross Section Class:" : "Cross Section Class: ";
      EXPECT_EQ(page.line(15, 100), topClass + shown(c.class2));
      EXPECT_EQ(page.line(18 + T, 100), "Cross Section Class:" + shown(c.class1));
      const auto rows = {std::pair{c.stabTop, 16.0}, std::pair{c.stabBottom, 19.0 + T}};
      int printed = 0;
      for (const auto& [label, line] : rows) {
        if (!*label) continue;
        ++printed;
        bool found = false;
        for (const GridText& t : page.all(label)) found = found || std::abs(t.y - line) < kTol;
        EXPECT_TRUE(found) << label << " on " << line;
        EXPECT_NEAR(page.after(label)->x, 109.6, kTol);
      }
      EXPECT_EQ(page.all("Weff,yt").size() + page.all("Weff,yb").size(),
                static_cast<std::size_t>(printed));
      EXPECT_NEAR(page.one("Vc,z,Rd").y, 21 + T + B, kTol);
      EXPECT_NEAR(page.one("Shear capacity:").y, 20 + T + B, kTol);
      EXPECT_FLOAT_EQ(stabExitLine(), box ? 21 : profile ? 20 : 19);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatedClassTest,
    ::testing::Values(
        ClassCase{"NoClass4", 3, 2, 1e5f, 2e5f, 1e5f, 2e5f, "", ""},
        ClassCase{"TopClass4", 4, 3, 2.5e5f, 3e5f, 1e5f, 2e5f, "Weff,yt", ""},
        ClassCase{"BottomClass4", 1, 4, 1e5f, 2e5f, 3e5f, 2e5f, "", "Weff,yb"},
        // Equal moduli show the bottom fibre's.
        ClassCase{"BothClass4WithATie", 4, 4, 2.5e5f, 2.5e5f, 2e5f, 3e5f, "Weff,yb", "Weff,yt"},
        // A class not calculated yet: an empty class text and no modulus
        // row.
        ClassCase{"BottomClassNotCalculated", 2, 0, 1e5f, 2e5f, 1e5f, 2e5f, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the setting notes and the web stiffeners -----------------------------------

TEST_F(PlatedReportTest, TheSettingNotesMoveTheSecondColumnOnly) {
  struct Case {
    int16_t elastic, web, flange;
    const char* note;  // the class-4 note, "" for none
    int notes;
  };
  const Case cases[] = {
      {kFalse, kFalse, kFalse, "", 0},
      {kTrue, kTrue, kTrue, "Section class 4: Flange/Web buckling not taken into account", 2},
      {kFalse, kTrue, kFalse, "Section class 4: Web buckling not taken into account", 1},
      {kFalse, kFalse, kTrue, "Section class 4: Flange buckling not taken into account", 1},
      {kTrue, kFalse, kFalse, "", 1},
  };
  for (int16_t type : {section::BoxNonSym, section::PlateFlatbar, section::PlateTee}) {
    calculate(type);
    // "Topflange in compression:" from 31 to 33 on the box, from 32 to 34
    // on the plates (under the empty line).
    const double first = type == section::BoxNonSym ? 31 : 32;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(type) + " " + std::to_string(c.notes) + " " + c.note);
      m.elasticDesign = c.elastic;
      m.ignoreWebBuckling = c.web;
      m.ignoreFlangeBuckling = c.flange;
      const PrintedPage page = printProp();
      if (c.elastic == kTrue) {
        EXPECT_EQ(page.line(first, 54), "Cross Section Class 1-2: Elastic design");
      }
      if (*c.note) {
        EXPECT_NEAR(page.one(c.note).y, first + c.notes - 1, kTol);
        EXPECT_NEAR(page.one(c.note).x, 54, kTol);
      }
      EXPECT_EQ(page.has("Cross Section Class 1-2: "), c.elastic == kTrue);
      EXPECT_NEAR(page.one("Topflange in compression:").y, first + c.notes, kTol);
      EXPECT_NEAR(page.one("Capacity:").y, 30, kTol);
      EXPECT_NEAR(page.one("Wpl,y").y, type == section::PlateFlatbar ? 36 : 39, kTol);
    }
  }
}

TEST_F(PlatedReportTest, WebStiffenersMoveTheFirstColumnOnly) {
  for (int16_t type : {section::BoxNonSym, section::PlateFlatbar, section::PlateTee}) {
    SCOPED_TRACE(type);
    calculate(type);
    const PrintedPage without = printProp();
    m.endPost = 1;
    m.webStiffeners = 1;
    m.aStiffener = 850.4f;
    const PrintedPage with = printProp();
    EXPECT_EQ(with.line(19), "End Supports: Rigid");
    EXPECT_EQ(with.line(20), "Web stiffener: c/c850 mm");
    for (const char* label : {"Dimensions and weight:", "tf1", "S", "A", "Wpl,y"})
      EXPECT_NEAR(with.one(label).y, without.one(label).y + 1, kTol) << label;
    for (const char* label : {"Capacity:", "Topflange in compression:", "Vc,z,Rd"})
      EXPECT_NEAR(with.one(label).y, without.one(label).y, kTol) << label;
    m.endPost = 0;
    m.webStiffeners = 0;
  }
}

// --- the print commands -----------------------------------------------------------

class PlatedPrintTest : public PlatedReportTest {
 protected:
  test::RecordingPrinter printer;
  ReportCommands commands{printer};
};

TEST_F(PlatedPrintTest, TheTrapezoidIsRefusedForItsFailedRecalculation) {
  m.sectionType = section::PlateTrapez;
  recalculate(m);
  ASSERT_FALSE(m.calcErrorText.empty());
  commands.printPropReport(m);
  commands.printStabReport(m);
  EXPECT_TRUE(printer.events.empty()) << "no dialog";
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const auto& message : ui.messages)
    EXPECT_EQ(message.text,
              "The report was not printed: Section type 55 is not supported. Choose another "
              "section");
}

TEST_F(PlatedPrintTest, ATableRowOutsideItsTableFailsThePrint) {
  for (int16_t type : {section::PlateL, section::PlateBulbFlat}) {
    SCOPED_TRACE(type);
    calculate(type);
    // A project file can hold a row the size lists never give.
    (type == section::PlateL ? m.rowL3 : m.rowHP) = 48;
    for (bool stab : {false, true}) {
      printer.events.clear();
      printer.documents.clear();
      ui.messages.clear();
      stab ? commands.printStabReport(m) : commands.printPropReport(m);
      EXPECT_EQ(printer.events, (std::vector<std::string>{"dialog", "begin", "abort"}));
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, "The report was not printed: index 48 outside its table");
      // The stability report stops after its general band, as the section
      // band measures the designation (before the figure and "Profile:").
      const PrintedPage page(*printer.documents.at(0), m);
      EXPECT_FALSE(page.has("Dimensions and weight:"));
      if (stab) {
        EXPECT_TRUE(page.has("gm0/gm1 ="));
        EXPECT_FALSE(page.has("Profile:"));
      }
    }
    (type == section::PlateL ? m.rowL3 : m.rowHP) = 5;
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
