// The section blocks of the angles, the flat bar and the general profile in
// both printed reports, on the recording printer's A4 page: the property
// report in its measured grid of 100 x 64 (stops 10 / 18 / 34 and 54 / 62 /
// 76), the stability report in its fixed grid of 136 x 88 (stops 45.6 /
// 51.6 / 63.6, 72.6 / 78.6 / 90.6 and 100.6 / 108.6 / 120.6, the band from
// line R = 14).
//
// The default project: S355 (fy 355 up to 40 mm), gamma M0 = 1.0, eta 1.2
// (EN 1993-1-5 5.1(2), up to S460), the axial force 100 kN (G) in
// compression.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reports/report_fixture.h"
#include "core/reports/stab_page.h"
#include "model/model.h"
#include "reports/prop_blocks.h"
#include "reports/property_report.h"
#include "reports/report_page.h"
#include "reports/section_blocks.h"
#include "reports/stab_blocks.h"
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
using test::PrintedPage;


enum class Report { Property, Stability };

// A line of a column: the texts printed on line y that start between the
// column's label stop and the next column's. A text ending in " = " is the
// line's beginning (a label whose value is not checked there).
struct Expected {
  double y, fromX;
  std::string text;
};

// The columns' label stops and where each column ends.
double columnEnd(Report r, double fromX) {
  if (r == Report::Property) return fromX < 54 ? 54 : 1e9;
  return fromX < 45 ? 45 : fromX < 72 ? 72 : fromX < 100 ? 100 : 1e9;
}

class AngleReportsTest : public test::ReportTest {
 protected:
  AngleReportsTest() { recalculate(m); }

  PrintedPage print(Report r) { return r == Report::Property ? printProp() : printStabTop(); }
  // Every line as expected, in the column it starts in.
  static void expectLines(Report r, const PrintedPage& page, const std::vector<Expected>& lines) {
    for (const Expected& e : lines) {
      const std::string line = page.line(e.y, e.fromX, columnEnd(r, e.fromX));
      const bool labelOnly = e.text.ends_with(" = ");
      EXPECT_EQ(labelOnly ? line.substr(0, e.text.size()) : line, e.text)
          << "line " << e.y << " from " << e.fromX;
    }
  }
  // Every value after a " = " ends at the value stop of its column, its
  // unit right after it; returns how many there are.
  static int expectValuesAtTheirStops(Report r, const PrintedPage& page, double fromLine) {
    int values = 0;
    for (std::size_t i = 0; i + 1 < page.texts.size(); ++i) {
      if (page.texts[i].text != " = " || page.texts[i].y < fromLine) continue;
      const GridText& value = page.texts[i + 1];
      const double x = page.texts[i].x;
      const double stop = r == Report::Property ? (x < 54 ? 34 : 76)
                          : x < 72             ? 63.6
                          : x < 100            ? 90.6
                                               : 120.6;
      EXPECT_NEAR(value.right, stop, kTol) << value.text;
      ++values;
    }
    return values;
  }
};

// --- the flat bar ------------------------------------------------------------

// Fb 150 x 12 (t = 12 <= 40: fy 355):
//   A = 150 x 12 = 1800 mm2
//   Ix = h t^3 / 3 = 150 x 1728 / 3 = 86 400 mm4
//   Iy = t h^3 / 12 = 12 x 3 375 000 / 12 = 3.375E+6 mm4
//   Iz = h t^3 / 12 = 150 x 1728 / 12 = 21 600 mm4
//   Wel,y = t h^2 / 6 = 12 x 22 500 / 6 = 45 000 mm3
//   Wpl,y = t h^2 / 4 = 12 x 22 500 / 4 = 67 500 mm3
//   g = 1800e-6 x 7850 = 14.13 kg/m; S = 2 (150 + 12) / 1000 = 0.324 m2/m
//   Nt,Rd = A fy / gamma M0 = 1800 x 355 / 1000 = 639.0 kN
//   My,Rd = Wpl,y fy = 67 500 x 355 / 1e6 = 23.96 kNm
//   Vc,z,Rd = (A / 1.5) fy / sqrt 3 = 1200 x 204.959 / 1000 = 245.95 kN

TEST_F(AngleReportsTest, TheFlatbarPropertyBlockByHand) {
  calculate(section::Flatbar);
  const PrintedPage page = print(Report::Property);
  const GridText designation = page.one("Fb 150x12");
  EXPECT_NEAR(designation.x, 10, kTol);
  EXPECT_NEAR(designation.y, 18, kTol);
  EXPECT_TRUE(page.one("Dimensions and weight:").font.underline);
  expectLines(Report::Property, page,
              {{19, 10, "Dimensions and weight:"}, {20, 10, "h = 150 mm"},
               {21, 10, "tw = 12 mm"},           {22, 10, "g = 14.1 kg/m"},
               {23, 10, "S = 0.324 m2/m"},         {24, 10, ""},
               {25, 10, "Section property:"},      {26, 10, "A = 1800 mm2"},
               {27, 10, "Ix = 8.640E+4 mm4"},      {28, 10, "Iy = 3.375E+6 mm4"},
               {29, 10, "Iz = 2.160E+4 mm4"},      {30, 10, "Wel,y = 4.500E+4 mm3"},
               {31, 10, "Wpl,y = 6.750E+4 mm3"},   {30, 54, "Capacity:"},
               {31, 54, "Nt,Rd = 639.0 kN"},       {32, 54, "My,Rd = 24.0 kNm"},
               {33, 54, "Vc,z,Rd = 246.0 kN"}});
  EXPECT_FALSE(page.has("Cross Section Class: ") || page.has("Cross Section Class:"));
  EXPECT_EQ(expectValuesAtTheirStops(Report::Property, page, 18), 10 + 3);
  EXPECT_FLOAT_EQ(m.reportLine, 33);
}

TEST_F(AngleReportsTest, TheFlatbarStabilityBlockByHand) {
  calculate(section::Flatbar);
  const PrintedPage page = print(Report::Stability);
  const GridText profile = page.one("Profile:");
  EXPECT_NEAR(profile.y, 14, kTol);
  EXPECT_TRUE(profile.font.bold && profile.font.italic && profile.font.underline);
  EXPECT_FALSE(page.one("  Fb 150x12").font.bold);
  expectLines(Report::Stability, page,
              {{14, 13.6, "Profile:  Fb 150x12"},  {14, 45.6, "Dimensions and weight:"},
               {15, 45.6, "h = 150 mm"},         {16, 45.6, "tw = 12 mm"},
               {17, 45.6, "g = 14.1 kg/m"},        {18, 45.6, "S = 0.324 m2/m"},
               {14, 72.6, "Section property:"},    {15.2, 72.6, "A = 1800 mm2"},
               {16.2, 72.6, "Ix = 8.640E+4 mm4"},  {17.2, 72.6, "Iy = 3.375E+6 mm4"},
               {18.2, 72.6, "Iz = 2.160E+4 mm4"},  {19.2, 72.6, "Wel,y = 4.500E+4 mm3"},
               {20.2, 72.6, "Wpl,y = 6.750E+4 mm3"}, {14, 100.6, "Capacity:"},
               {15, 100.6, "Nt,Rd = 639.0 kN"},    {16, 100.6, "My,Rd = 24.0 kNm"},
               {17, 100.6, "Vc,z,Rd = 246.0 kN"}});
  EXPECT_FALSE(page.has("Cross Section Class: "));
  EXPECT_EQ(expectValuesAtTheirStops(Report::Stability, page, 14), 4 + 6 + 3);
  // The block ends on "Wpl,y"; the band goes on below its floor R + 13.5.
  EXPECT_FLOAT_EQ(stabExitLine(stabSectionFlatbarRows()), 20.2f);
  EXPECT_FLOAT_EQ(m.reportLine, 20.2f);
}

// --- the general profile -----------------------------------------------------

// The typed values of a new project and the classes 3/1/1 (N/My/Mz):
//   Nt,Rd = Nc,Rd = Ax fy / gamma M0 = 18 720 x 355 / 1000 = 6645.6 kN
//   My,Rd = Wpl,y fy (class 1) = 4.421e6 x 355 / 1e6 = 1569.455 kNm
//   Mz,Rd = Wpl,z fy (class 1) = 9.202e5 x 355 / 1e6 = 326.671 kNm
//   Vc,z,Rd = eta Az fy / sqrt 3 = 1.2 x 6720 x 204.9593 / 1000
//     = 1652.79 kN (the row "Az" shows the typed 6720, not eta Az)
//   Vc,y,Rd = Ay fy / sqrt 3 = 12 000 x 204.9593 / 1000 = 2459.51 kN
const std::vector<std::string> kGeneralProperties = {
    "Ax = 18720 mm2",        "Ay = 12000 mm2",        "Az = 6720 mm2",
    "Ix = 1.923E+6 mm4",     "Iy = 1.185E+9 mm4",     "Iz = 9.008E+7 mm4",
    "Iw = 7.569E+12 mm6",    "Wel,y = 3.951E+6 mm3",  "Wel,z = 6.005E+5 mm3",
    "Wpl,y = 4.421E+6 mm3",  "Wpl,z = 9.202E+5 mm3"};
const std::vector<std::string> kGeneralResistances = {
    "Nt,Rd = 6645.6 kN",   "Nc,Rd = 6645.6 kN",     "My,Rd = 1569.5 kNm",
    "Mz,Rd = 326.7 kNm",   "Vc,z,Rd = 1652.8 kN",   "Vc,y,Rd = 2459.5 kN"};

TEST_F(AngleReportsTest, TheGeneralProfilePropertyBlockByHand) {
  calculate(section::General);
  const PrintedPage page = print(Report::Property);
  std::vector<Expected> lines = {{18, 10, "Identification:  General"},
                                 {20, 10, "Section property:"},
                                 {30, 54, "Capacity:"},
                                 {31, 54, "Cross Section Class:3/1/1 N/My/Mz"}};
  for (std::size_t i = 0; i < kGeneralProperties.size(); ++i)
    lines.push_back({21.0 + i, 10, kGeneralProperties[i]});
  for (std::size_t i = 0; i < kGeneralResistances.size(); ++i)
    lines.push_back({32.0 + i, 54, kGeneralResistances[i]});
  expectLines(Report::Property, page, lines);
  EXPECT_NEAR(page.one("Identification:  ").x, 10, kTol);
  EXPECT_TRUE(page.one("Section property:").font.underline);
  EXPECT_EQ(expectValuesAtTheirStops(Report::Property, page, 18), 11 + 6);
  EXPECT_FLOAT_EQ(m.reportLine, 37);
}

TEST_F(AngleReportsTest, TheGeneralProfileStabilityBlockByHand) {
  calculate(section::General);
  const PrintedPage page = print(Report::Stability);
  std::vector<Expected> lines = {{14, 13.6, "Profile:"},
                                 {14, 45.6, "Identification: General"},
                                 {14, 72.6, "Section property:"},
                                 {14, 100.6, "Capacity:"},
                                 {15, 100.6, "Cross Section Class: 3/1/1 N/My/Mz"}};
  for (std::size_t i = 0; i < kGeneralProperties.size(); ++i)
    lines.push_back({15.2 + i, 72.6, kGeneralProperties[i]});
  for (std::size_t i = 0; i < kGeneralResistances.size(); ++i)
    lines.push_back({16.0 + i, 100.6, kGeneralResistances[i]});
  expectLines(Report::Stability, page, lines);
  // The header names the project's identification with the same label.
  EXPECT_EQ(page.line(14, 45, 72), "Identification: General");
  EXPECT_EQ(expectValuesAtTheirStops(Report::Stability, page, 14), 11 + 6);
  EXPECT_FLOAT_EQ(stabExitLine(stabSectionGeneralRows()), 25.2f);
}

TEST_F(AngleReportsTest, TheGeneralProfilePrintsWhatWasTypedNotTheRecord) {
  calculate(section::General);
  // Typed after the last recalculation: the section record still holds the
  // old values.
  m.IwGeneral = 4.5e6f;
  m.AxGeneral = 50;
  m.identGeneral.clear();
  for (Report r : {Report::Property, Report::Stability}) {
    const PrintedPage page = print(r);
    EXPECT_TRUE(page.has("4.500E+6")) << "Iw";
    EXPECT_TRUE(page.has("50")) << "Ax";
    EXPECT_FALSE(page.has("6.720E+3") || page.has("8064")) << "the record's eta Az";
  }
  const PrintedPage page = print(Report::Property);
  EXPECT_EQ(page.line(18, 10, 54), "Identification:  ");
}

// --- the angles --------------------------------------------------------------

struct AngleCase {
  const char* name;
  int16_t sectionType;
  const char* designation;
  // Property report: the first column from "alfa" down is one line lower
  // for unequal legs.
  double alfaLine;
  std::vector<Expected> property, stability;
  // The units of the moduli and moments about the principal axes, as
  // "Wel,u Mu,Rd Mv,Rd" units joined by "|".
  const char* propertyUnits;
  const char* stabilityUnits;

  friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }
};

class AngleBlockTest : public AngleReportsTest, public ::testing::WithParamInterface<AngleCase> {
 protected:
  // The units printed after the values of Wel,u, Mu,Rd and Mv,Rd.
  static std::string principalUnits(const PrintedPage& page) {
    std::string out;
    for (const char* label : {"Wel,u", "Mu,Rd", "Mv,Rd"}) {
      const auto unit = page.after(label, 3);
      out += (out.empty() ? "" : "|") + (unit ? unit->text : std::string("<none>"));
    }
    return out;
  }
};

TEST_P(AngleBlockTest, TheDefaultAngleInBothReports) {
  const AngleCase& c = GetParam();
  calculate(c.sectionType);

  const PrintedPage prop = print(Report::Property);
  const GridText designation = prop.one(c.designation);
  EXPECT_NEAR(designation.x, 10, kTol);
  EXPECT_NEAR(designation.y, 18, kTol);
  EXPECT_NEAR(prop.one("Dimension and Weight:").y, 20, kTol);
  EXPECT_TRUE(prop.one("Dimension and Weight:").font.underline);
  EXPECT_NEAR(prop.one("h").y, 21, kTol);
  EXPECT_NEAR(prop.one("v1").y, 29, kTol);
  EXPECT_NEAR(prop.one("alfa").y, c.alfaLine, kTol);
  EXPECT_NEAR(prop.one("Section property:").y, c.alfaLine + 4, kTol);
  EXPECT_NEAR(prop.one("Wel,v").y, c.alfaLine + 14, kTol);
  // The capacity column whatever the first column reached.
  EXPECT_NEAR(prop.one("Capacity:").x, 54, kTol);
  EXPECT_NEAR(prop.one("Capacity:").y, 30, kTol);
  EXPECT_NEAR(prop.one("Vc,y,Rd").y, 38, kTol);
  expectLines(Report::Property, prop, c.property);
  EXPECT_EQ(principalUnits(prop), c.propertyUnits);
  EXPECT_FLOAT_EQ(m.reportLine, 38);

  const PrintedPage stab = print(Report::Stability);
  expectLines(Report::Stability, stab, c.stability);
  EXPECT_EQ(principalUnits(stab), c.stabilityUnits);
  EXPECT_NEAR(stab.one("Dimension and Weight:").x, 45.6, kTol);
  EXPECT_NEAR(stab.one("Vc,y,Rd").y, 22, kTol);
  EXPECT_FLOAT_EQ(stabExitLine(stabSectionAngleRows()), 22);
  // The band's rule 1.2 lines under its lowest row (column 2 reaches 25 or
  // lower: below the figure's half line under its foot, 25.5), the next
  // band half a line lower.
  double lowest = 0;
  for (const auto& t : stab.texts) lowest = std::max(lowest, t.y);
  EXPECT_GE(lowest, 25);
  print(Report::Stability);
  EXPECT_FLOAT_EQ(m.reportLine, static_cast<float>(lowest + 1.2 + 0.5));
}

// L 150x150x18 (row 50, r1 16, r2 8) in S355 (eps = 0.813617): class 3
// ((b + h) / 2t = 8.33 <= 11.5 eps = 9.36, h / t = 8.33 <= 15 eps = 12.2):
//   A = t (2h - t) + (1 - pi/4)(r1^2 - 2 r2^2) = 18 x 282 + 0.214602 x 128
//     = 5103.47 mm2 (EN 10056-1: 51.0 cm2); Aeff = A
//   g = 5103.47e-6 x 7850 = 40.06 kg/m
//   N,Rd = Nc,Rd (compression) = 5103.47 x 355 / 1000 = 1811.73 kN
//   alfa = 45 deg for equal legs.
// L 150x100x12 (row 40, r1 12, r2 6): h / t = 12.5 > 15 eps: class 4; the
// legs take b-bar = h = 150 (EN 1993-1-5 4.4(2)): lamda_p = 12.5 / (28.4 x
// 0.813617 x sqrt 0.43) = 0.824969 > 0.748, rho = 0.935929, each leg keeps
// rho times its length:
//   A = t (h + b - t) + (1 - pi/4)(r1^2 - 2 r2^2) = 12 x 238 + 0.214602 x 72
//     = 2871.45 mm2; g = 22.54 kg/m
//   Aeff = 2871.45 - 0.064071 x (150 + 100) x 12 + 2 x 0.214602 x 6^2 (the
//     toes' spandrels, which the strips the legs lose do not have) =
//     2694.69 mm2 (2679.24 with the square strips)
//   N,Rd = 2694.69 x 355 / 1000 = 956.61 kN
// (Over the flat width c = 126 of the long leg: lamda_p 0.693, no
// reduction, 1019.36 kN.)
INSTANTIATE_TEST_SUITE_P(
    Defaults, AngleBlockTest,
    ::testing::Values(
        AngleCase{"Equal",
                  section::AngleEqual,
                  "L 150x150x18",
                  30,
                  {{21, 10, "h = 150 mm"},
                   {22, 10, "b = 150 mm"},
                   {23, 10, "t = 18.0 mm"},
                   {24, 10, "r = 16.0 mm"},
                   {29, 10, "v1 = "},
                   {30, 10, "alfa = 45.0 deg"},
                   {31, 10, "g = 40.1 kg/m"},
                   {32, 10, "S = "},
                   {35, 10, "A = 5103 mm2"},
                   {36, 10, "Aeff = 5103 mm2"},
                   {43, 10, "Wel,u = "},
                   {31, 54, "Cross Section Class: 3  (N)"},
                   {32, 54, "N,Rd = 1811.7 kN"},
                   {35, 54, "Mu,Rd = "},
                   {36, 54, "Mv,Rd = "}},
                  {{14, 13.6, "Profile:  L 150x150x18"},
                   {14, 45.6, "Dimension and Weight:"},
                   {15, 45.6, "h = 150 mm"},
                   {17, 45.6, "t = 18.0 mm"},
                   {23, 45.6, "v1 = "},
                   {24, 45.6, "g = 40.1 kg/m"},
                   {25, 45.6, "S = "},
                   {15, 72.6, "A = 5103 mm2"},
                   {16, 72.6, "Aeff = 5103 mm2"},
                   {23, 72.6, "Wel,u = "},
                   {24, 72.6, "Wel,v = "},
                   {15, 100.6, "Cross Section Class: 3  (N)"},
                   {16, 100.6, "N,Rd = 1811.7 kN"}},
                  " mm3 (min)| kNm (min)| kNm",
                  " mm3| kNm| kNm (min)"},
        AngleCase{"Unequal",
                  section::AngleUnequal,
                  "L 150x100x12",
                  31,
                  {{21, 10, "h = 150 mm"},
                   {22, 10, "b = 100 mm"},
                   {23, 10, "t = 12.0 mm"},
                   {32, 10, "g = 22.5 kg/m"},
                   {36, 10, "A = 2871 mm2"},
                   {37, 10, "Aeff = 2695 mm2"},
                   {31, 54, "Cross Section Class: 4  (N)"},
                   {32, 54, "N,Rd = 956.6 kN"}},
                  {{14, 13.6, "Profile:  L 150x100x12"},
                   {15, 45.6, "h = 150 mm"},
                   {16, 45.6, "b = 100 mm"},
                   {26, 45.6, "g = 22.5 kg/m"},
                   {16, 72.6, "A = 2871 mm2"},
                   {15, 100.6, "Cross Section Class: 4  (N)"},
                   {16, 100.6, "N,Rd = 956.6 kN"}},
                  " mm3 (min)| kNm (min)| kNm (min)",
                  " mm3 (min)| kNm (min)| kNm (min)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- cases -------------------------------------------------------------------

struct ReportCase {
  const char* name;
  void (*setUp)(Model& m);
  Report report;
  std::vector<Expected> lines;

  friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

class AngleReportCaseTest : public AngleReportsTest,
                            public ::testing::WithParamInterface<ReportCase> {};

TEST_P(AngleReportCaseTest, PrintsItsLines) {
  const ReportCase& c = GetParam();
  c.setUp(m);
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  const PrintedPage page = print(c.report);
  expectLines(c.report, page, c.lines);
}

// L 150x150x10 (row 47, r1 16, r2 8) in S355 (eps = 0.813617): (b + h) /
// 2t = 15 > 11.5 eps = 9.36: class 4. Each leg, b-bar = h = 150 (EN
// 1993-1-5 4.4(2)), has lamda_p = 15 / (28.4 x 0.813617 x sqrt 0.43) =
// 0.989963 > 0.748:
//   rho = (0.989963 - 0.188) / 0.989963^2 = 0.818307 (EN 1993-1-5 (4.3))
//   A = 10 x 290 + 0.214602 x (16^2 - 2 x 8^2) = 2927.47 mm2
//   Aeff = A - 2 ((1 - rho) 150 x 10 - 0.214602 x 8^2) = 2927.47 - 2 x
//     (272.54 - 13.73) = 2409.86 mm2, each leg's strip less its toe's
//     spandrel, which the table's area never had (2382.39 with the square
//     strips)
//   Nc,Rd = Aeff fy = 855.50 kN; Nt,Rd = A fy = 1039.25 kN
// (Over c = 124 mm, as before: 2781.73 mm2 and 987.51 kN.)
void thinEqualAngle(Model& m) {
  m.sectionType = section::AngleEqual;
  m.rowL1 = 47;
}
void thinEqualAngleInTension(Model& m) {
  thinEqualAngle(m);
  m.loadNValue[1] = -100;
}
void useUnequalAngle(Model& m) { m.sectionType = section::AngleUnequal; }
// The I section's moment check leaves its class behind; the general
// profile, loaded by the axial force alone, meets no moment, and its
// classes are its own.
void generalAfterAnI(Model& m) {
  recalculate(m);  // HEA 300: classes 3/3/3
  m.sectionType = section::General;
  m.loadQValue[1] = 0;
  m.classNGeneral = 1;
  m.classMyGeneral = 1;
  m.classMzGeneral = 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleReportCaseTest,
    ::testing::Values(
        // Column 2 adds v3 and alfa and ends with g; S heads column 3 and
        // pushes its rows one line down; Wel,u and Mu,Rd are minima.
        ReportCase{"UnequalAngleStability",
                   useUnequalAngle,
                   Report::Stability,
                   {{23, 45.6, "v1 = "},
                    {24, 45.6, "v3 = "},
                    {25, 45.6, "alfa = "},
                    {26, 45.6, "g = "},
                    {27, 45.6, ""},
                    {15, 72.6, "S = "},
                    {16, 72.6, "A = "},
                    {24, 72.6, "Wel,u = "},
                    {25, 72.6, "Wel,v = "},
                    {19, 100.6, "Mu,Rd = "},
                    {20, 100.6, "Mv,Rd = "}}},
        ReportCase{"UnequalAngleProperty",
                   useUnequalAngle,
                   Report::Property,
                   {{29, 10, "v1 = "},
                    {30, 10, "v3 = "},
                    {31, 10, "alfa = "},
                    {33, 10, "S = "},
                    {35, 10, "Section property:"},
                    {45, 10, "Wel,v = "}}},
        ReportCase{"Class4InCompression",
                   thinEqualAngle,
                   Report::Stability,
                   {{14, 13.6, "Profile:  L 150x150x10"},
                    {15, 72.6, "A = 2927 mm2"},
                    {16, 72.6, "Aeff = 2410 mm2"},
                    {15, 100.6, "Cross Section Class: 4  (N)"},
                    {16, 100.6, "N,Rd = 855.5 kN"}}},
        ReportCase{"NRdInTension",
                   thinEqualAngleInTension,
                   Report::Property,
                   {{18, 10, "L 150x150x10"},
                    {31, 54, "Cross Section Class: 4  (N)"},
                    {32, 54, "N,Rd = 1039.3 kN"}}},
        ReportCase{"GeneralStabilityAfterAnI",
                   generalAfterAnI,
                   Report::Stability,
                   {{15, 100.6, "Cross Section Class: 1/1/1 N/My/Mz"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
