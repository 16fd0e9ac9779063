// The property report's blocks of the welded single-symmetric I, the HSQ
// sections and the T on the recording printer's A4 page: 100 columns by
// 64 lines, stops 10 / 18 / 34 (set 1) and 54 / 62 / 76 (set 2). The
// block starts on line 18.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reports/report_fixture.h"
#include "model/model.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::GridText;
using test::kTol;
using test::PrintedPage;


class PropWeldedTest : public test::ReportTest {
 protected:
  // The texts of a line in the first (x < 50) or the second column.
  static std::string left(const PrintedPage& page, double line) { return page.line(line, 0, 50); }
  static std::string right(const PrintedPage& page, double line) { return page.line(line, 50); }
  // Every value of a label-value row below the material block ends at its
  // column's value stop.
  static void expectValuesAtTheirStops(const PrintedPage& page) {
    for (std::size_t i = 0; i + 1 < page.texts.size(); ++i) {
      if (page.texts[i].text != " = " || page.texts[i].y < 18) continue;
      const double stop = page.texts[i].x < 50 ? 34 : 76;
      EXPECT_NEAR(page.texts[i + 1].right, stop, kTol) << page.texts[i + 1].text;
    }
  }
};

TEST_F(PropWeldedTest, TheDefaultSingleSymmetricIAgainstHandValues) {
  calculate(section::ISingleSym);
  const PrintedPage page = printProp();
  // h 600, b1 200 (top), b2 400 (bottom), tw 12, tf1 = tf2 = 20; S355.
  // A = 200 x 20 + 400 x 20 + 560 x 12 = 4000 + 8000 + 6720 = 18720 mm2.
  // Elastic axis from the underside: (8000 x 10 + 6720 x 300 + 4000 x
  //   590) / 18720 = 4456000 / 18720 = 238.034 mm.
  // Plastic axis: half the area, 9360, is the bottom flange (8000) and
  //   1360 / 12 = 113.33 mm of web: 20 + 113.33 = 133.33 mm; the section
  //   finds it by trial heights 2.1, 2.2, ... mm, the first with half the
  //   area below: 133.4 mm.
  // Iy = 200 x 20^3 / 12 + 400 x 20^3 / 12 + 12 x 560^3 / 12
  //   + 4000 x 351.966^2 + 8000 x 228.034^2 + 6720 x 61.966^2
  //   = 133333 + 266667 + 175616000 + 495520352 + 415996521 + 25802785
  //   = 1.11334E+9 mm4.
  // Wel,yt = Iy / (600 - 238.034) = 3.0758E+6 mm3; Wel,yb = Iy / 238.034 =
  //   4.6772E+6 mm3.
  // Shear centre: the flanges' Iz 20 x 200^3 / 12 = 1.3333E+7 (top) and
  //   20 x 400^3 / 12 = 1.0667E+8 (bottom) over hs = 580 between their
  //   mid-planes: 10 + 580 x 1.3333 / 12 = 74.444 mm from the underside,
  //   zs = 74.444 - 238.034 = -163.6 mm (below the centroid).
  const std::pair<double, const char*> lines[] = {
      {18, "I 600x200/400x12x20/20"},
      {19, "End Supports: Non-rigid"},
      {21, "Dimensions and weight:"},
      {22, "h = 600 mm"},
      {23, "b1 = 200 mm"},
      {24, "b2 = 400 mm"},
      {25, "tw = 12 mm"},
      {26, "tf1 = 20 mm"},
      {27, "tf2 = 20 mm"},
      {28, "ez = 238.0 mm (el)"},
      {29, "ez = 133.4 mm (pl)"},
      {30, "zs = -163.6 mm "},
      {34, "Section property:"},
      {35, "A = 18720 mm2"},
      {37, "Iy = 1.113E+9 mm4"},
      {40, "Wel,yt = 3.076E+6 mm3"},
      {41, "Wel,yb = 4.677E+6 mm3"},
  };
  for (const auto& [line, text] : lines) EXPECT_EQ(left(page, line), text) << "line " << line;
  for (const auto& [label, line] : {std::pair{"g", 31}, {"S", 32}, {"Ix", 36}, {"Iz", 38},
                                    {"Iw", 39}, {"Wpl,y", 42}})
    EXPECT_NEAR(page.one(label).y, line, kTol) << label;
  EXPECT_NEAR(page.one("I 600x200/400x12x20/20").x, 10, kTol);

  // The second column from line 30: both cases, the top flange first.
  const std::pair<const char*, double> column2[] = {
      {"Capacity:", 30},      {"Topflange in compression:", 31},
      {"Bottom flange in compression:", 35}, {"Shear capacity:", 39},
      {"Vc,z,Rd", 40},        {"Axial capacity:", 42},
      {"Nt,Rd", 43},          {"Nc,Rd", 44}};
  for (const auto& [text, line] : column2) {
    const GridText t = page.one(text);
    EXPECT_NEAR(t.x, 54, kTol) << text;
    EXPECT_NEAR(t.y, line, kTol) << text;
  }
  EXPECT_EQ(page.all("Cross Section Class: ").size(), 2u);
  EXPECT_EQ(page.all("My,Rd").size(), 2u);
  // Nt,Rd = A fy / gamma M0 = 18720 x 355 / 1000 = 6645.6 kN.
  EXPECT_EQ(right(page, 43), "Nt,Rd = 6645.6 kN");
  EXPECT_FLOAT_EQ(m.reportLine, 44);
  expectValuesAtTheirStops(page);
}

TEST_F(PropWeldedTest, TheDefaultHSQSectionsAndTheirFlangeLoadNotes) {
  // Stored heights include the bottom flange: 300 - 15 = 285 above it.
  for (const int16_t type : {section::HSQSym, section::HSQNonSym}) {
    SCOPED_TRACE(type);
    calculate(type);
    const PrintedPage page = printProp();
    const bool sym = type == section::HSQSym;
    EXPECT_EQ(left(page, 18), sym ? " HSQ 285x300/540x6x25/15"
                                  : "HSQ 285x300/430x6x25/15  (Non symm fl)");
    EXPECT_EQ(left(page, 19), "End Supports: Non-rigid");
    EXPECT_EQ(left(page, 22), "h = 285 mm");
    EXPECT_EQ(left(page, 23), "b1 = 300 mm");
    EXPECT_EQ(left(page, 24), sym ? "b2 = 540 mm" : "b2 = 430 mm");
    EXPECT_NEAR(page.one("ez-pl").y, 29, kTol);
    EXPECT_NEAR(page.one("Section property:").y, 33, kTol);
    EXPECT_NEAR(page.one("Wpl,y M-").y, 39, kTol);
    EXPECT_FALSE(page.has("Iz") || page.has("Axial capacity:"));
    // Vc,z,Rd on 38 without class-4 cases; the notes on 40 and 41.
    const double vcz = page.one("Vc,z,Rd").y;
    // The default load: q = 10 kN/m permanent, gamma G 1.35 (EN 1990
    // 6.10): qEd = 13.5 kN/m; one flange of type 24 carries 50 %, 6.75.
    EXPECT_NEAR(m.qEd, 13.5, 1e-5);
    const std::string note = std::string("My,Rd takes into account flange loading of ") +
                             (sym ? "6.8" : "13.5") + " kN/m flange (incl loadf)";
    EXPECT_EQ(page.line(vcz + 2), note);
    EXPECT_NEAR(page.one("My,Rd takes into account flange loading of ").x, 10, kTol);
    EXPECT_FLOAT_EQ(m.reportLine, static_cast<float>(vcz + 3));
    expectValuesAtTheirStops(page);
  }
}

// The new project's HEA without loads, then the HSQ sections: no
// calculation point carries shear, and both reports print the section's
// own Vc,z,Rd, not the HEA's 764.0 kN. h 300, tf2 15, tw 6: hw = 300 - 15
// - 6 = 279 mm; hw / tw = 46.5 below 72 eps / eta = 72 x 0.81362 / 1.2 =
// 48.8 (S355): Az = eta 2 hw tw = 1.2 x 2 x 279 x 6 = 4017.6 mm2,
// Vc,z,Rd = 4017.6 x 355 / sqrt(3) / 1.0 / 1000 = 823.4 kN (both types).
TEST_F(PropWeldedTest, WithoutShearBothReportsPrintTheHSQSectionsOwnShearResistance) {
  m.loadQValue[1] = 0;
  m.loadNValue[1] = 0;
  calculate(section::HEA);
  ASSERT_NEAR(m.VczRd, 764.0, 0.05) << "the HEA 300's";
  for (const int16_t type : {section::HSQSym, section::HSQNonSym}) {
    SCOPED_TRACE(type);
    calculate(type);
    const PrintedPage prop = printProp();
    EXPECT_EQ(test::valueOf(prop, prop.one("Vc,z,Rd")).substr(0, 5), "823.4");
    const PrintedPage stab = printStabTop();
    EXPECT_EQ(test::valueOf(stab, stab.one("Vc,z,Rd")).substr(0, 5), "823.4");
  }
}

TEST_F(PropWeldedTest, TheDefaultTeeAgainstHandValues) {
  calculate(section::Tee);
  const PrintedPage page = printProp();
  // T 200 x 200 x 10 x 10, S355 (eps = sqrt(235 / 355) = 0.81362):
  // A = 200 x 10 + 190 x 10 = 3900 mm2; centroid from the stem end
  //   (2000 x 195 + 1900 x 95) / 3900 = 146.282, so 53.718 mm below the
  //   flange's top face.
  // Iy = 200 x 10^3 / 12 + 10 x 190^3 / 12 + 2000 x 48.718^2 + 1900 x
  //   51.282^2 = 16667 + 5715833 + 4746877 + 4996713 = 1.5476E+7 mm4.
  // Stem c / t = 190 / 10 = 19 > 14 eps = 11.39: class 4 (the flange
  //   outstand 95 / 10 = 9.5 is class 3). EN 1993-1-5 4.4, k_sigma 0.43:
  //   lambda_p = 19 / (28.4 x 0.81362 x 0.65574) = 1.25395, rho =
  //   (1.25395 - 0.188) / 1.25395^2 = 0.67792; Aeff = 3900 - 0.32208 x
  //   1900 = 3288.0 mm2.
  // Nt,Rd = 3900 x 355 / 1000 = 1384.5 kN; Nc,Rd = 3288.04 x 355 / 1000 =
  //   1167.3 kN.
  const std::pair<double, const char*> lines[] = {
      {18, "T 200x200x10x10"},   {20, "Dimensions and weight:"}, {21, "h = 200 mm"},
      {22, "b = 200 mm"},        {23, "tw = 10 mm"},           {24, "tf = 10 mm"},
      {25, "ez = 53.7 mm (el)"}, {30, "Section property:"},      {31, "A = 3900 mm2"},
      {32, "Aeff = 3288 mm2"},   {34, "Iy = 1.548E+7 mm4"},
  };
  for (const auto& [line, text] : lines) EXPECT_EQ(left(page, line), text) << "line " << line;
  EXPECT_FALSE(page.has("End Supports: "));
  EXPECT_NEAR(page.one("Wpl,y").y, 39, kTol);
  EXPECT_EQ(right(page, 30), "Capacity:");
  EXPECT_EQ(right(page, 31), "Cross Section Class: 4  (N)");
  EXPECT_EQ(right(page, 32), "Nt,Rd = 1384.5 kN");
  EXPECT_EQ(right(page, 33), "Nc,Rd = 1167.3 kN");
  EXPECT_FLOAT_EQ(m.reportLine, 33);
  expectValuesAtTheirStops(page);
}

// --- cases ------------------------------------------------------------------

struct PropCase {
  const char* name;
  int16_t sectionType;
  std::function<void(Model&)> change;  // after the calculation
  std::vector<std::pair<std::string, double>> at;     // a text and its line
  std::vector<std::pair<double, std::string>> lines;  // a line of column 2
  std::vector<std::string> absent;
  float lastLine;

  friend void PrintTo(const PropCase& c, std::ostream* os) { *os << c.name; }
};

class PropWeldedCaseTest : public PropWeldedTest,
                           public ::testing::WithParamInterface<PropCase> {};

TEST_P(PropWeldedCaseTest, RowsAndLines) {
  const PropCase& c = GetParam();
  calculate(c.sectionType);
  c.change(m);
  const PrintedPage page = printProp();
  for (const auto& [text, line] : c.at) {
    const auto found = page.all(text);
    ASSERT_FALSE(found.empty()) << text;
    EXPECT_NEAR(found.front().y, line, kTol) << text;
  }
  for (const auto& [line, text] : c.lines) EXPECT_EQ(right(page, line), text) << line;
  for (const std::string& text : c.absent) EXPECT_FALSE(page.has(text)) << text;
  EXPECT_FLOAT_EQ(m.reportLine, c.lastLine);
}

void topClass4(Model& m) {
  m.sectionClass2 = 4;
  m.Weffyt2 = 1.5e6f;
  m.Weffyb2 = 2.5e6f;
}
void bothClass4(Model& m) {
  topClass4(m);
  m.sectionClass1 = 4;
}
void lowClasses(Model& m) {
  m.sectionClass2 = 2;
  m.sectionClass1 = 3;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PropWeldedCaseTest,
    ::testing::Values(
        // Both effective moduli of the case, between its class and My,Rd;
        // every row below two lines lower.
        PropCase{"ISingleSymTopClass4", section::ISingleSym,
                 [](Model& m) {
                   topClass4(m);
                   m.sectionClass1 = 3;
                 },
                 {{"My,Rd", 35}, {"Bottom flange in compression:", 37}, {"Nc,Rd", 46}},
                 {{32, "Cross Section Class: 4"},
                  {33, "Weff,yt = 1.500E+6 mm3"},
                  {34, "Weff,yb = 2.500E+6 mm3"},
                  {38, "Cross Section Class: 3"}},
                 {},
                 46},
        PropCase{"ISingleSymBothClass4", section::ISingleSym, bothClass4,
                 {{"Bottom flange in compression:", 37}, {"Shear capacity:", 43},
                  {"Nc,Rd", 48}},
                 {{38, "Cross Section Class: 4"}},
                 {},
                 48},
        PropCase{"ISingleSymClasses2And3", section::ISingleSym, lowClasses,
                 {{"Nc,Rd", 44}},
                 {{32, "Cross Section Class: 2"}, {36, "Cross Section Class: 3"}},
                 {"Weff,yt", "Weff,yb"},
                 44},
        // The notes depend on the settings alone.
        PropCase{"ISingleSymEverySetting", section::ISingleSym,
                 [](Model& m) {
                   lowClasses(m);
                   m.elasticDesign = m.ignoreWebBuckling = m.ignoreFlangeBuckling = kTrue;
                 },
                 {{"Topflange in compression:", 33}, {"Nc,Rd", 46}},
                 {{31, "Cross Section Class 1-2: Elastic design"},
                  {32, "Section class 4: Flange/Web buckling not taken into account"}},
                 {},
                 46},
        // Stiffeners add a line to the first column only.
        PropCase{"ISingleSymWebStiffeners", section::ISingleSym,
                 [](Model& m) {
                   lowClasses(m);
                   m.webStiffeners = 1;
                   m.aStiffener = 1500;
                 },
                 {{"Web stiffener: c/c", 20}, {"Dimensions and weight:", 22}, {"zs", 31},
                  {"Wpl,y", 43}, {"Capacity:", 30}, {"Topflange in compression:", 31}},
                 {{20, ""}},
                 {},
                 44},
        // The upgraded class prints "2/3", both effective moduli and the
        // note on the last line.
        PropCase{"HSQUpgradedTop", section::HSQSym,
                 [](Model& m) {
                   m.sectionClass2 = 23;
                   m.sectionClass1 = 2;
                   m.class3WebOption = 0;
                 },
                 {{"Weff,yt", 33}, {"Weff,yb", 34}, {"My,Rd", 35}, {"Vc,z,Rd", 42},
                  {"Section class upgraded according to EN 1993-1-1, ch 6.2.2.4", 45}},
                 {{32, "Cross Section Class: 2/3"}, {38, "Cross Section Class: 2"}},
                 {},
                 45},
        // The upgrade not allowed: no note, the same last line.
        PropCase{"HSQUpgradeNotAllowed", section::HSQNonSym,
                 [](Model& m) {
                   m.sectionClass2 = 23;
                   m.sectionClass1 = 2;
                   m.class3WebOption = 1;
                 },
                 {{"Vc,z,Rd", 42}},
                 {{32, "Cross Section Class: 2/3"}},
                 {"Section class upgraded according to EN 1993-1-1, ch 6.2.2.4"},
                 45},
        // No flange loading: the note's line stays empty, the last line
        // is the same.
        PropCase{"HSQFlangeLoadingOff", section::HSQSym,
                 [](Model& m) {
                   lowClasses(m);
                   m.flangeLoadingOption = 1;
                 },
                 {{"Vc,z,Rd", 40}},
                 {},
                 {"My,Rd takes into account flange loading of "},
                 43},
        PropCase{"HSQNoUniformLoad", section::HSQNonSym,
                 [](Model& m) {
                   lowClasses(m);
                   m.qEd = 0;
                 },
                 {{"Vc,z,Rd", 40}},
                 {},
                 {"My,Rd takes into account flange loading of "},
                 43},
        PropCase{"HSQWebStiffeners", section::HSQSym,
                 [](Model& m) {
                   lowClasses(m);
                   m.webStiffeners = 1;
                   m.aStiffener = 1500;
                 },
                 {{"Dimensions and weight:", 22}, {"Wpl,y M-", 40}, {"Capacity:", 30},
                  {"Vc,z,Rd", 40}},
                 {{20, ""}},
                 {},
                 43},
        // A class not calculated yet prints an empty class text.
        PropCase{"TeeClassNotCalculated", section::Tee,
                 [](Model& m) { m.sectionClassN = 0; },
                 {{"Nc,Rd", 33}},
                 {{31, "Cross Section Class:   (N)"}},
                 {},
                 33}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
