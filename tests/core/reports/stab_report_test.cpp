// The section and stability control report on the recording printer's A4
// page (support/recording_printer.h), in its fixed body grid of 136
// columns by 88 lines: stops 13.6 / 19.6 / 31.6 / 37.6 (set 1 and its wide
// value stop), 45.6 / 51.6 / 63.6, 72.6 / 78.6 / 90.6 and 100.6 / 108.6 /
// 120.6; 8-point text is 36 dots = 36 x 136 / 4800 = 1.02 columns per
// character, one line 6800 / 88 = 77.27 dots.
#include "reports/stab_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/reports/report_fixture.h"
#include "checks/result_row.h"
#include "core/reports/stab_page.h"
#include "graphics/canvas.h"
#include "model/model.h"
#include "reports/report_page.h"
#include "reports/section_blocks.h"
#include "reports/stab_blocks.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_printer.h"
#include "support/recording_ui.h"
#include "support/section_outlines.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

using test::DrawCall;
using test::expectRows;
using test::GridText;
using test::kTol;
using test::PrintedPage;
using test::Row;
using test::valueOf;

constexpr double kColumnsPerChar8pt = 4.5 * 8 * 136 / 4800.0;
constexpr double kValue2 = 63.6, kValue3 = 90.6, kValue4 = 120.6;

class StabReportTest : public test::ReportTest {
 protected:
  StabReportTest() { recalculate(m); }

  // The whole page.
  PrintedPage print() {
    surface = test::a4Page();
    ReportPage p{m, surface->canvas(), {"24.12.2024", 9, 5}};
    printStabPage(p);
    return PrintedPage(*surface, m);
  }
  // The page set up to its body grid (reportLine 10), then `band`.
  template <class Band>
  PrintedPage printBand(Band band) {
    surface = test::printStabBand(m, band);
    return PrintedPage(*surface, m);
  }
  // The lines drawn 4 pixels wide (the body's rules and frames) in grid
  // units.
  std::vector<DrawCall> bodyCalls(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (DrawCall c : surface->of(kind))
      if (c.pen.width == 4) {
        for (DrawPoint& pt : c.points) pt = {pt.x * 136 / test::kPageDotsW, pt.y * 88 / test::kPageDotsH};
        out.push_back(c);
      }
    return out;
  }
};

// --- the general data band --------------------------------------------------

TEST_F(StabReportTest, TheGeneralBandOfTheDefaultProject) {
  const PrintedPage page = print();
  const GridText heading = page.one("General: ");
  EXPECT_NEAR(heading.x, 13.6, kTol);
  EXPECT_NEAR(heading.y, 10, kTol);
  EXPECT_EQ(heading.font, (Font{"arial", 8, true, true, true}));

  // Line 11: the grade after its label (17 characters, 17.34 columns, do
  // not fit between the label's end 13.6 + 10.2 and 37.6, so the name
  // starts right after the label), fy 355 ("###") ending at 63.6, E
  // 210000 ("##.0") ending at 90.6, each with one blank and "MPa".
  const GridText material = page.one("Material: ");
  EXPECT_NEAR(material.x, 13.6, kTol);
  EXPECT_NEAR(material.y, 11, kTol);
  EXPECT_FALSE(material.font.bold);
  EXPECT_NEAR(page.one("S355 (EN 10025-2)").x, 13.6 + 10 * kColumnsPerChar8pt, kTol);
  EXPECT_NEAR(page.one("fy").x, 45.6, kTol);
  EXPECT_EQ(page.line(11, 45, 72), "fy = 355 MPa");
  EXPECT_NEAR(page.one("355").right, kValue2, kTol);
  EXPECT_NEAR(page.one("E").x, 72.6, kTol);
  EXPECT_EQ(page.line(11, 72, 100), "E = 210000.0 MPa");
  EXPECT_NEAR(page.one("210000.0").right, kValue3, kTol);
  // The recommended values name no class of EN 1990.
  EXPECT_EQ(page.line(11, 100), "");

  // Line 12: both partial factors ("#.00") as one text ending at 37.6; no
  // note with the default settings.
  EXPECT_NEAR(page.one("gm0/gm1 =").x, 13.6, kTol);
  EXPECT_NEAR(page.one("gm0/gm1 =").y, 12, kTol);
  EXPECT_NEAR(page.one("1.00/1.00").right, 37.6, kTol);
  EXPECT_EQ(page.line(12, 40), "");

  // The rule at line 13.5 from 13.6 to 136 - 6.8 = 129.2, and the section
  // band's first line 14 ("Profile:").
  const auto lines = bodyCalls(DrawCall::Line);
  ASSERT_GE(lines.size(), 1u);
  EXPECT_NEAR(lines[0].points[0].x, 13.6, kTol);
  EXPECT_NEAR(lines[0].points[0].y, 13.5, kTol);
  EXPECT_NEAR(lines[0].points[1].x, 129.2, kTol);
  EXPECT_NEAR(lines[0].points[1].y, 13.5, kTol);
  EXPECT_NEAR(page.one("Profile:").y, 14, kTol);
}

struct GeneralCase {
  const char* name;
  int16_t annex, safetyClass, sectionType, elastic, web, flange;
  const char* classText;  // at block4LabelX on line 11, "" for none
  const char* notes;      // from block2LabelX on line 12, "" for none

  friend void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }
};

class StabGeneralTest : public StabReportTest, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(StabGeneralTest, TheClassAndTheNotes) {
  const GeneralCase& c = GetParam();
  m.nationalAnnex = c.annex;
  m.safetyClass = c.safetyClass;
  m.sectionType = c.sectionType;
  m.elasticDesign = c.elastic;
  m.ignoreWebBuckling = c.web;
  m.ignoreFlangeBuckling = c.flange;
  const PrintedPage page = printBand(printGeneralBand);
  EXPECT_EQ(page.line(11, 100), c.classText);
  EXPECT_EQ(page.line(12, 40), c.notes);
  if (*c.classText) {
    EXPECT_NEAR(page.one(c.classText).x, 100.6, kTol);
  }
  if (*c.notes) {
    EXPECT_NEAR(page.one(c.notes).x, 45.6, kTol);
  }
  EXPECT_FLOAT_EQ(m.reportLine, 14);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StabGeneralTest,
    ::testing::Values(
        GeneralCase{"NorwayClass2", annex::NO, 2, section::HEA, 0, 0, 0,
                    "Reliability Class: 2-4", ""},
        GeneralCase{"NorwayClass1", annex::NO, 1, section::HEA, 0, 0, 0,
                    "Reliability Class: 1", ""},
        GeneralCase{"Sweden", annex::SW, 2, section::HEA, 0, 0, 0, "Safety Class: 2", ""},
        GeneralCase{"Denmark", annex::DK, 3, section::HEA, 0, 0, 0, "Consequences Class: 3", ""},
        GeneralCase{"Finland", annex::FI, 3, section::HEA, 0, 0, 0, "Reliability Class: 3", ""},
        GeneralCase{"UnitedKingdom", annex::UK, 2, section::HEA, 0, 0, 0, "", ""},
        GeneralCase{"UserDefined", annex::UD, 2, section::HEA, 0, 0, 0, "", ""},
        // The T has no elastic note.
        GeneralCase{"TeeWithElasticAndWeb", annex::EU, 0, section::Tee, kTrue, kTrue, 0, "",
                    " Web buckling not taken into account"},
        // Four blanks between "design" and "Flange": three after the
        // elastic note, one before the buckling note.
        GeneralCase{"IWithEveryFlag", annex::EU, 0, section::HEA, kTrue, kTrue, kTrue, "",
                    "Cross Section Class 1-2: Elastic design    Flange/Web buckling not taken "
                    "into account"},
        GeneralCase{"FlangeOnly", annex::EU, 0, section::UPE, 0, 0, kTrue, "",
                    " Flange buckling not taken into account"},
        GeneralCase{"AngleWithEveryFlag", annex::EU, 0, section::AngleEqual, kTrue, kTrue, kTrue,
                    "", ""},
        // The tube has the elastic note but no buckling note.
        GeneralCase{"TubeWithEveryFlag", annex::EU, 0, section::Tube, kTrue, kTrue, kTrue, "",
                    "Cross Section Class 1-2: Elastic design   "},
        // Only -1 counts as set.
        GeneralCase{"OneIsNotSet", annex::EU, 0, section::HEA, 1, 1, 1, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StabReportTest, PartialFactorsWithoutALeadingZero) {
  m.gammaM0 = 0.95;
  m.gammaM1 = 1.0f;
  const PrintedPage page = printBand(printGeneralBand);
  EXPECT_NEAR(page.one(".95/1.00").right, 37.6, kTol);
}

// --- the I block ------------------------------------------------------------

TEST_F(StabReportTest, TheIBlockOfHEA300OnItsLines) {
  const PrintedPage page = printStabTop();
  // The band starts on R = 14: "Profile:" bold, italic and underlined at
  // 8 points, the designation right after it (8 characters) in the plain
  // font after its two blanks.
  const GridText profile = page.one("Profile:");
  EXPECT_NEAR(profile.x, 13.6, kTol);
  EXPECT_NEAR(profile.y, 14, kTol);
  EXPECT_EQ(profile.font, (Font{"arial", 8, true, true, true}));
  const GridText designation = page.one("  HEA300");
  EXPECT_NEAR(designation.x, 13.6 + 8 * kColumnsPerChar8pt, kTol);
  EXPECT_NEAR(designation.y, 14, kTol);
  EXPECT_EQ(designation.font, (Font{"arial", 8, false, false, false}));
  for (const auto& [heading, x] : {std::pair{"Dimensions and weight:", 45.6},
                                   {"Section property:", 72.6}, {"Capacity:", 100.6}}) {
    const GridText h = page.one(heading);
    EXPECT_NEAR(h.x, x, kTol) << heading;
    EXPECT_NEAR(h.y, 14, kTol) << heading;
    EXPECT_EQ(h.font, (Font{"arial", 8, false, false, true})) << heading;
  }

  // HEA 300 (EN 10365): h 290, b 300, tw 8.5, tf 14, r 27, S355 (fy 355,
  // tf <= 40), gamma M0 1.0.
  // g = A x 7850 kg/m3 = 11252.78 x 7.85e-3 = 88.34 kg/m.
  // S = 2 b + 4 tf + 2 (b - tw) + 2 (h - 2 tf) - 8 r + 2 pi r
  //   = 600 + 56 + 583 + 524 - 216 + 169.65 = 1716.65 mm = 1.717 m2/m.
  // A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 11252.78 mm2; Iy =
  //   1.8263E+8, Iz = 6.3096E+7 mm4; Wel,y = Iy / 145 = 1.2596E+6, Wpl,y =
  //   1.3833E+6, Wel,z = Iz / 150 = 4.2064E+5 mm3 (see the property
  //   report's test for the sums).
  // Classes 3/3/3 (flange c/tf = 8.48 > 9 eps = 7.32, < 14 eps): elastic
  //   resistances. Nt,Rd = Nc,Rd = 3994.7 kN; My,Rd = Wel,y fy = 447.1
  //   kNm; Mz,Rd = 149.3 kNm; Vc,z,Rd = 764.0 kN; Vc,y,Rd = 1147.8 kN.
  const std::vector<Row> rows = {
      {"h", 45.6, 15, "290.0 mm"},        {"b", 45.6, 16, "300.0 mm"},
      {"tw", 45.6, 17, "8.5 mm"},         {"tf", 45.6, 18, "14.0 mm"},
      {"r", 45.6, 19, "27.0 mm"},         {"g", 45.6, 20, "88.3 kg/m"},
      {"S", 45.6, 21, "1.717 m2/m"},      {"A", 72.6, 15.2, "11253 mm2"},
      {"Ix", 72.6, 16.2, ""},             {"Iy", 72.6, 17.2, "1.826E+8 mm4"},
      {"Iz", 72.6, 18.2, "6.310E+7 mm4"}, {"Iw", 72.6, 19.2, ""},
      {"Wel,y", 72.6, 20.2, "1.260E+6 mm3"}, {"Weff,y", 72.6, 21.2, "1.260E+6 mm3"},
      {"Wpl,y", 72.6, 22.2, "1.383E+6 mm3"}, {"Wel,z", 72.6, 23.2, "4.206E+5 mm3"},
      {"Weff,z", 72.6, 24.2, ""},         {"Wpl,z", 72.6, 25.2, ""},
      {"Nt,Rd", 100.6, 16, "3994.7 kN"},  {"Nc,Rd", 100.6, 17, "3994.7 kN"},
      {"My,Rd", 100.6, 18, "447.1 kNm"},  {"Mz,Rd", 100.6, 19, "149.3 kNm"},
      {"Vc,z,Rd", 100.6, 20, "764.0 kN"}, {"Vc,y,Rd", 100.6, 21, "1147.8 kN"},
  };
  expectRows(page, rows);
  EXPECT_FALSE(page.has("Aeff"));
  EXPECT_EQ(page.line(15, 100), "Cross Section Class: 3/3/3 N/My/Mz");
  EXPECT_NEAR(page.one("Cross Section Class: ").x, 100.6, kTol);

  // Every value ends at the value stop of its column, its unit one blank
  // after it.
  int values = 0;
  for (std::size_t i = 0; i + 1 < page.texts.size(); ++i) {
    if (page.texts[i].text != " = " || page.texts[i].y < 14) continue;
    const GridText& value = page.texts[i + 1];
    const double x = page.texts[i].x;
    const double stop = x < 60 ? kValue2 : x < 100 ? kValue3 : kValue4;
    EXPECT_NEAR(value.right, stop, kTol) << value.text;
    EXPECT_NEAR(page.texts[i + 2].x, value.right, kTol) << value.text;
    ++values;
  }
  EXPECT_EQ(values, 7 + 11 + 6);

  // The rule 1.2 lines under the lowest row, "Wpl,z" on R + 11.2 = 25.2
  // (below the figure's half line under 25.5): on 26.4, the next band on
  // 26.9.
  const auto lines = bodyCalls(DrawCall::Line);
  ASSERT_EQ(lines.size(), 2u) << "the general band's rule and the section band's";
  EXPECT_NEAR(lines[1].points[0].x, 13.6, kTol);
  EXPECT_NEAR(lines[1].points[0].y, 26.4, kTol);
  EXPECT_NEAR(lines[1].points[1].x, 129.2, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, 26.9f);
  EXPECT_EQ(surface->canvas().FontSize, 8);
  EXPECT_FALSE(surface->canvas().FontBold || surface->canvas().FontItalic ||
               surface->canvas().FontUnderline);
}

// The block alone from line R = 14 leaves reportLine on its last section-
// property row.
float exitLineOf(Model& m, std::span<const ReportRow> block) {
  auto surface = test::a4Page();
  ReportPage p{m, surface->canvas(), {}};
  startPage(p);
  fixedGrid(p, ReportKind::Stability);
  m.reportLine = 14;
  printRows(p, block);
  return m.reportLine;
}

TEST_F(StabReportTest, TheIBlockEndsOnWplz) {
  EXPECT_FLOAT_EQ(exitLineOf(m, stabSectionIRows()), 25.2f);
}

TEST_F(StabReportTest, AClass4WeldedIHasItsAeffRow) {
  // Welded I 1000 x 300 x 6 x 20 in S235 (eps 1): A = 2 x 300 x 20 + 960 x
  // 6 = 17760 mm2. The web between the weld radii r = max(tw / 2, 4) = 4:
  // d = 1000 - 2 (4 + 20) = 952, lambda_p = (952 / 6) / (28.4 x 2) =
  // 2.79343, rho = (2.79343 - 0.22) / 2.79343^2 = 0.32979; the flanges
  // (c / tf = 143 / 20) are not slender: Aeff = 17760 - 0.67021 x 952 x 6
  // = 13931.8 mm2. Web in bending c / tw = 158.7 > 124 eps: class 4/4/1.
  m.hIDoubleSym = 1000;
  m.bIDoubleSym = 300;
  m.twIDoubleSym = 6;
  m.tfIDoubleSym = 20;
  m.steelGrade = 0;  // S235
  calculate(section::IDoubleSym);
  const PrintedPage page = printStabTop();
  EXPECT_NEAR(page.one("  I 1000x300x6x20").y, 14, kTol);
  // No root radius row: g and S move up.
  EXPECT_FALSE(page.has("r"));
  EXPECT_NEAR(page.one("g").y, 19, kTol);
  EXPECT_NEAR(page.one("S").y, 20, kTol);
  EXPECT_NEAR(page.one("A").y, 15.2, kTol);
  EXPECT_EQ(valueOf(page, "A"), "17760 mm2");
  EXPECT_NEAR(page.one("Aeff").y, 16.2, kTol);
  EXPECT_EQ(valueOf(page, "Aeff"), "13932 mm2");
  EXPECT_NEAR(page.one("Ix").y, 17.2, kTol);
  EXPECT_NEAR(page.one("Wpl,z").y, 26.2, kTol);
  EXPECT_EQ(page.line(15, 100), "Cross Section Class: 4/4/1 N/My/Mz");
  EXPECT_NEAR(page.one("Vc,y,Rd").y, 21, kTol);
  EXPECT_FLOAT_EQ(exitLineOf(m, stabSectionIRows()), 26.2f);
  EXPECT_FLOAT_EQ(m.reportLine, 26.2f);
}

// --- the channel block -------------------------------------------------------

struct ChannelCase {
  const char* name;
  int16_t sectionType, series, row;
  const char* designation;
  std::vector<std::pair<const char*, const char*>> radii;  // label, value
  double etLine, sLine;

  friend void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }
};

class StabChannelTest : public StabReportTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(StabChannelTest, DesignationRadiiAndLines) {
  const ChannelCase& c = GetParam();
  m.britishChannelProfileType = c.series;
  m.rowUPE = m.rowUNP = m.rowPFC = m.rowCH = c.row;
  calculate(c.sectionType);
  const PrintedPage page = printStabTop();
  EXPECT_NEAR(page.one(c.designation).y, 14, kTol);
  double line = 19;  // after h, b, tw and tf
  for (const char* label : {"r", "r1", "r2"}) {
    bool printed = false;
    for (const auto& [l, value] : c.radii)
      if (std::string(l) == label) {
        printed = true;
        EXPECT_NEAR(page.one(label).y, line++, kTol) << label;
        EXPECT_EQ(valueOf(page, label), value) << label;
      }
    EXPECT_EQ(page.has(label), printed) << label;
  }
  EXPECT_NEAR(page.one("et").y, c.etLine, kTol);
  EXPECT_NEAR(page.one("es").y, c.etLine + 1, kTol);
  EXPECT_NEAR(page.one("S").y, c.sLine, kTol);
  // Both axes unreduced: the plastic moduli, on the lines of the effective
  // ones; the classes for N and My.
  EXPECT_FALSE(page.has("Weff,y"));
  EXPECT_FALSE(page.has("Weff,z"));
  EXPECT_NEAR(page.one("Wel,y").y, 20.2, kTol);
  EXPECT_NEAR(page.one("Wpl,y").y, 21.2, kTol);
  EXPECT_NEAR(page.one("Wel,z").y, 22.2, kTol);
  EXPECT_NEAR(page.one("Wpl,z").y, 23.2, kTol);
  EXPECT_EQ(page.line(15, 100), "Cross Section Class: " +
                                     std::to_string(static_cast<int>(m.sectionClassN)) + "/" +
                                     std::to_string(static_cast<int>(m.sectionClassMy)) + " N/My");
  EXPECT_NEAR(page.one("Vc,y,Rd").y, 21, kTol);
  // Above the figure's foot (25.5): the rule half a line under it, the
  // next band on 26.5.
  EXPECT_FLOAT_EQ(m.reportLine, 26.5f);
  EXPECT_FLOAT_EQ(exitLineOf(m, stabSectionChannelRows()), 23.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Series, StabChannelTest,
    ::testing::Values(
        // UPE 80 (EN 10365): h 80, b 50, tw 4, tf 7, r 10.
        ChannelCase{"UPE80", section::UPE, 1, 0, "  UPE80", {{"r", "10.0 mm"}}, 20, 23},
        // UNP 280 (EN 10365): root radius r1 15, toe radius r2 7.5.
        ChannelCase{"UNP280", section::UNP, 1, 10, "  UNP280", {{"r1", "15.0 mm"}, {"r2", "7.5 mm"}},
                    21, 24},
        // The CH series prints its root radius r under "r1": BS 4-1 CH
        // 432 x 102 x 65.54, r1 15.2, r2 4.8.
        ChannelCase{"CH", section::PFC, 2, 0, "  CH 432x102x65.54",
                    {{"r1", "15.2 mm"}, {"r2", "4.8 mm"}}, 21, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StabReportTest, UPE80PrintsThePlasticModulusAsNothingIsReduced) {
  m.rowUPE = 0;
  calculate(section::UPE);
  // The unreduced effective modulus is the elastic one itself, not its
  // recomputation a rounding below it.
  EXPECT_EQ(m.Weffy, static_cast<double>(m.Wely));
  EXPECT_EQ(m.Aeff, m.A);
  const PrintedPage page = printStabTop();
  EXPECT_TRUE(page.has("Wpl,y"));
  EXPECT_FALSE(page.has("Weff,y"));
}

TEST_F(StabReportTest, AnEffectiveModulusBelowTheElasticOneTakesThePlasticOnesLine) {
  calculate(section::UPE);
  m.Weffy = 0.9 * m.Wely;
  m.Aeff = 0.8f * m.A;
  const PrintedPage page = printStabTop();
  EXPECT_FALSE(page.has("Wpl,y"));
  // With the "Aeff" row every later row one line lower.
  EXPECT_NEAR(page.one("Aeff").y, 16.2, kTol);
  EXPECT_NEAR(page.one("Weff,y").y, 22.2, kTol);
  EXPECT_NEAR(page.one("Wpl,z").y, 24.2, kTol);
  EXPECT_NEAR(page.after("Weff,y", 2)->right, kValue3, kTol);
  EXPECT_FLOAT_EQ(exitLineOf(m, stabSectionChannelRows()), 24.2f);
}

// --- the frame on a synthetic block -----------------------------------------

std::string teeDesignation(const Model&) { return "  T 300x200x8x12"; }

constexpr ReportRow kSyntheticCase[] = {
    headingRow(kSameLine, 4, "Bottom flange in compression:"),
    classRowRight(add(1), 4, classOf<&Model::sectionClass1>),
    class4ModulusRow<&Model::sectionClass1>(add(1), 4, &Model::Weffyt1, &Model::Weffyb1),
    valueRow(add(1), 4, "My,Rd", &Model::MyRd1, "0.0", "kNm"),
};

constexpr ReportRow kSyntheticBlock[] = {
    bandHeadingRow(kSameLine, 0, "Profile:", teeDesignation).withFontShift(-1),
    headingRow(kSameLine, 2, "Dimensions:"),
    valueRow(add(1), 2, "h", &Model::h, "#0.0", "mm").withEquals("="),
    valueRow(add(1), 2, "Wpl,y", &Model::Wply, "0.000E+0", "mm3").withEquals("=", 1),
    // Group 4 counts on a line of its own, group 3 carries the block's
    // line to its last row 13 lines below the start.
    asideRows(fromEntry(0), kSyntheticCase),
    headingRow(fromEntry(0), 3, "Section property:"),
    valueRow(add(1.2f), 3, "A", &Model::A, "#0", "mm2"),
    valueRow(add(11.8f), 3, "Iy", &Model::Iy, "0.000E+0", "mm4"),
};

class StabFrameTest : public StabReportTest {
 protected:
  StabFrameTest() {
    m.sectionType = 0;  // no family: no picture
    m.h = 300;
    m.Wply = 123456;
    m.A = 5000;
    m.MyRd1 = 98.76f;
  }
  PrintedPage printBlock() {
    return printBand([](ReportPage& p) {
      p.m.reportLine = 14;
      printSectionBand(p, kSyntheticBlock);
    });
  }
};

TEST_F(StabFrameTest, TheDesignationOnePointSmallerAndTheBodyBackAt8Points) {
  m.sectionClass1 = 3;
  const PrintedPage page = printBlock();
  EXPECT_EQ(page.one("Profile:").font.size, 8);
  const GridText designation = page.one("  T 300x200x8x12");
  EXPECT_EQ(designation.font.size, 7);
  EXPECT_NEAR(designation.x, 13.6 + 8 * kColumnsPerChar8pt, kTol);
  EXPECT_EQ(page.one("Dimensions:").font.size, 8);
  EXPECT_EQ(page.one("300.0").font.size, 8);

  // "=" at the equals stop, and one column right of it.
  const auto equals = page.all("=");
  ASSERT_EQ(equals.size(), 2u);
  EXPECT_NEAR(equals[0].x, 51.6, kTol);
  EXPECT_NEAR(equals[1].x, 52.6, kTol);
  EXPECT_NEAR(page.one("1.235E+5").right, kValue2, kTol);

  // The right-aligned class line: no equals text, the class ending at the
  // value stop; a class 3 has no effective-modulus row.
  EXPECT_NEAR(page.one("Cross Section Class:").x, 100.6, kTol);
  EXPECT_NEAR(page.one("3").right, kValue4, kTol);
  EXPECT_NEAR(page.one("3").y, 15, kTol);
  EXPECT_FALSE(page.has("Weff,yt") || page.has("Weff,yb"));
  EXPECT_NEAR(page.one("My,Rd").y, 16, kTol);

  // The last row 13 lines below the start lies under the figure (to 25.5):
  // the rule 1.2 lines under it, on 28.2, and the next band on 28.7.
  const auto lines = bodyCalls(DrawCall::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].points[0].y, 28.2, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, 28.7f);
}

TEST_F(StabFrameTest, TheClass4RowShowsTheSmallerFibreModulus) {
  struct Case {
    float top, bottom;
    const char* label;
    const char* value;
  };
  for (const Case& c : {Case{2.5e5f, 3e5f, "Weff,yt", "2.500E+5"},
                        Case{3e5f, 2.5e5f, "Weff,yb", "2.500E+5"},
                        Case{2.5e5f, 2.5e5f, "Weff,yb", "2.500E+5"}}) {
    SCOPED_TRACE(c.label + std::string(" ") + std::to_string(c.top));
    m.sectionClass1 = 4;
    m.Weffyt1 = c.top;
    m.Weffyb1 = c.bottom;
    const PrintedPage page = printBlock();
    const GridText row = page.one(c.label);
    EXPECT_NEAR(row.x, 100.6, kTol);
    EXPECT_NEAR(row.y, 16, kTol);
    EXPECT_EQ(page.line(16, 100), std::string(c.label) + " = " + c.value + " mm3");
    EXPECT_NEAR(page.after(c.label)->x, 109.6, kTol) << "the equals text 1 column right";
    EXPECT_NEAR(page.one(c.value).right, kValue4, kTol);
    EXPECT_NEAR(page.one("My,Rd").y, 17, kTol) << "the next row one line lower";
    EXPECT_FLOAT_EQ(m.reportLine, 28.7f);
  }
}

TEST_F(StabFrameTest, AClassNotCalculatedPrintsAnEmptyClassText) {
  m.sectionClass1 = 0;
  const PrintedPage page = printBlock();
  EXPECT_EQ(page.line(15, 100), "Cross Section Class:");
}

// --- the picture area --------------------------------------------------------

struct OutlineCase {
  float width, height;
  double scaleWidth, scaleHeight, sketchX, sketchY;

  friend void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
  }
};

class StabOutlineTest : public StabReportTest, public ::testing::WithParamInterface<OutlineCase> {
};

TEST_P(StabOutlineTest, TheOutlineIsScaledByItsLargerExtentAndCentred) {
  const OutlineCase& c = GetParam();
  test::publishIOutline(m, {c.height, c.width, 10, 15, 20});
  m.figureNotToScale = 0;
  const PrintedPage page = printStabTop();
  EXPECT_NEAR(m.sketchX, c.sketchX, 1e-3);
  EXPECT_NEAR(m.sketchY, c.sketchY, 1e-3);
  // The outline's first point, the top-left corner of its bounding box,
  // lands on (sketchX, sketchY) of the scale (0, 0)-(scaleWidth,
  // scaleHeight) over the 4800 x 6800 dots.
  bool found = false;
  for (const DrawCall& l : surface->of(DrawCall::Line))
    found = found || (std::abs(l.points[0].x - c.sketchX * 4800 / c.scaleWidth) < 1e-3 &&
                      std::abs(l.points[0].y - c.sketchY * 6800 / c.scaleHeight) < 1e-3);
  EXPECT_TRUE(found);

  // The frame: 10 lines square from line 15.5 at column 13.6 (32.712 mm,
  // 772.73 dots: 480 to 1252.73 across, 1197.7 to 1970.5 down).
  const auto frames = bodyCalls(DrawCall::Rectangle);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_NEAR(frames[0].points[0].x, 13.6, kTol);
  EXPECT_NEAR(frames[0].points[0].y, 15.5, kTol);
  EXPECT_NEAR(frames[0].points[1].x, 13.6 + 772.7273 * 136 / 4800.0, kTol);
  EXPECT_NEAR(frames[0].points[1].y, 25.5, kTol);
  // The block after it in the grid and the body font.
  EXPECT_EQ(page.one("  HEA300").font, (Font{"arial", 8, false, false, false}));
  EXPECT_NEAR(page.one("Vc,y,Rd").y, 21, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, 26.9f);
}

INSTANTIATE_TEST_SUITE_P(Extents, StabOutlineTest,
                         ::testing::Values(
                             // The scale of the 11-line box for the 10-line
                             // one, (0, 0)-(11 D, 15.631 D), the centre on
                             // the box's: 20.32 + 32.712 / 2 = 36.676 mm of
                             // 203.2 across (0.180492), line 20.5 of 88 down
                             // (0.232955): (1.985417 D, 3.641313 D).
                             // D = 400: scale (0, 0)-(4400, 6252.4);
                             // 794.167 - 90 = 704.167, 1456.525 - 200 =
                             // 1256.525.
                             OutlineCase{180, 400, 4400, 6252.4, 704.1667, 1256.525},
                             // A square takes the width: D = 300; 595.625 -
                             // 150 = 445.625, 1092.394 - 150 = 942.394.
                             OutlineCase{300, 300, 3300, 4689.3, 445.625, 942.3938}));

TEST_F(StabReportTest, APictureFillsTheBoxWithoutAFrame) {
  ASSERT_NE(m.figureNotToScale, 0);
  printStabTop();
  EXPECT_TRUE(bodyCalls(DrawCall::Rectangle).empty());
  // In millimetres of the 203.2 x 287.87 mm printable area: the left
  // margin 13.6 / 136, line 15.5 / 88 down, 10 lines square.
  EXPECT_NEAR(m.sketchX, 20.32, 1e-3);
  EXPECT_NEAR(m.sketchY, 287.8667 * 15.5 / 88, 1e-3);
  EXPECT_NEAR(m.sketchHeight, 287.8667 * 10 / 88, 1e-3);
  EXPECT_EQ(m.sketchWidth, m.sketchHeight);
}

TEST_F(StabReportTest, AnOutlineWithoutExtentLeavesTheBoxEmpty) {
  m.sectionType = section::General;  // no outline of its own
  m.outlineWidth = 0;
  m.outlineHeight = 0;
  m.figureNotToScale = 0;
  const PrintedPage page = printStabTop();
  EXPECT_EQ(bodyCalls(DrawCall::Rectangle).size(), 1u);
  EXPECT_TRUE(page.has("Profile:"));
  // Only the frame between the two rules: after it nothing is drawn but
  // the block's texts and the closing rule.
  std::size_t frame = 0;
  for (std::size_t i = 0; i < surface->calls.size(); ++i)
    if (surface->calls[i].kind == DrawCall::Rectangle && surface->calls[i].pen.width == 4) frame = i;
  ASSERT_GT(frame, 0u);
  for (std::size_t i = frame + 1; i + 1 < surface->calls.size(); ++i)
    EXPECT_EQ(surface->calls[i].kind, DrawCall::Text) << i;
  EXPECT_EQ(surface->calls.back().kind, DrawCall::Line);
  // "Wpl,z" on R + 11.2: the rule on 26.4.
  EXPECT_FLOAT_EQ(m.reportLine, 26.9f);
}

TEST_F(StabReportTest, ATypeWithoutABlockKeepsTheBandsHeight) {
  m.sectionType = 12;  // no section family
  const PrintedPage page = printStabTop();
  EXPECT_FALSE(page.has("Profile:"));
  // No rows: the rule half a line under the figure, on 26.
  const auto lines = bodyCalls(DrawCall::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1].points[0].y, 26, kTol);
  EXPECT_FLOAT_EQ(m.reportLine, 26.5f);
}

// The deflection block under the result rows only with a deflection row:
// the HEA 300 of the new project carries lateral loads and prints heading,
// limits and rows; the T carries none (its analysis leaves lateral loads
// out), has no deflection row and prints no part of the block, not its
// limits line alone.
TEST_F(StabReportTest, TheDeflectionBlockOnlyWithItsRows) {
  auto limitsLines = [](const PrintedPage& page) {
    int n = 0;
    for (const GridText& t : page.texts) n += t.text.find("(z: L/") != std::string::npos ? 1 : 0;
    return n;
  };
  m.deflectionControl = kTrue;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  ASSERT_TRUE(rowShown(m.deflectionZText));
  const PrintedPage hea = print();
  EXPECT_TRUE(hea.has("DEFLECTION CONTROL:"));
  EXPECT_EQ(limitsLines(hea), 1);

  m.sectionType = section::Tee;
  recalculate(m);
  ASSERT_TRUE(m.calcErrorText.empty()) << m.calcErrorText;
  ASSERT_FALSE(rowShown(m.deflectionZText) || rowShown(m.deflectionYText));
  const PrintedPage tee = print();
  EXPECT_TRUE(tee.has("BUCKLING CONTROL:"));
  EXPECT_FALSE(tee.has("DEFLECTION CONTROL:"));
  EXPECT_EQ(limitsLines(tee), 0);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
