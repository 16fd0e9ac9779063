// The loads a section family does not carry: the HSQ sections (24, 25), the
// box with unequal flanges (27) and the plates with a stiffener (51-56)
// take neither axial force nor loads in y, the flat bar (28) no loads in
// y. A member that holds one keeps it in the project, and shows a red row
// without a ratio that says which of them is not checked; the row takes no
// part in the largest ratio of the section control nor in the choice
// between EN 1990 Eq 6.10a and 6.10b, and the stability report's loading
// block says it too.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/main/result_pane.h"
#include "core/reports/printed_page.h"
#include "core/reports/stab_page.h"
#include "graphics/colour.h"
#include "model/model.h"
#include "reports/stab_loading.h"
#include "run/member_checks.h"
#include "run/recalculate.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr const char* kText = "axial force and loads in y are not checked by this section";
constexpr const char* kAxial = "axial force is not checked by this section";
constexpr const char* kInY = "loads in y are not checked by this section";

struct LoadKind {
  const char* name;
  std::function<void(Model&)> add;
  const char* text;  // the row: it names only the loads the member holds
};

// A member of the new project (5 m pinned, q = 10 kN/m in z) without its
// axial load, then one load the family does not carry.
const LoadKind kLoads[] = {
    {"AxialRow", [](Model& m) { m.loadNValue[2] = 50; }, kAxial},
    {"UniformInY",
     [](Model& m) {
       m.loadQValue[2] = 3;
       m.loadQDirection[2] = kDirectionY;
     },
     kInY},
    {"TrapezoidalInY",
     [](Model& m) {
       m.loadQt1[1] = 0, m.loadQt2[1] = 4, m.loadQtX1[1] = 1, m.loadQtX2[1] = 4;
       m.loadQtDirection[1] = 0;
     },
     kInY},
    {"PointLoadInY",
     [](Model& m) {
       m.loadPMKind[1] = 0, m.loadPMValue[1] = 5, m.loadPMX[1] = 2;
       m.loadPMDirection[1] = kDirectionY;
     },
     kInY},
    {"MomentMz",
     [](Model& m) {
       m.loadPMKind[1] = 1, m.loadPMValue[1] = 5, m.loadPMX[1] = 2;
       m.loadPMDirection[1] = 0;
     },
     kInY},
    {"AxialEndForce",
     [](Model& m) {
       m.loadMode = kLoadModeEndForces;
       m.MyEndforce[1] = m.MyEndforce[2] = 20;
       m.NEndforce = 80;
     },
     kAxial},
    {"AxialAndUniformInY",
     [](Model& m) {
       m.loadNValue[3] = 20;
       m.loadQValue[2] = 3;
       m.loadQDirection[2] = kDirectionY;
     },
     kText},
    {"EndMomentMz",
     [](Model& m) {
       m.loadMode = kLoadModeEndForces;
       m.MyEndforce[1] = m.MyEndforce[2] = 20;
       m.MzEndforce[1] = 5;
     },
     kInY},
};

struct Family {
  const char* name;
  int16_t type;
};
const Family kFamilies[] = {
    {"HSQSym", section::HSQSym},           {"HSQNonSym", section::HSQNonSym},
    {"BoxNonSym", section::BoxNonSym},     {"PlateFlatbar", section::PlateFlatbar},
    {"PlateL", section::PlateL},           {"PlateLWeld", section::PlateLWeld},
    {"PlateBulbFlat", section::PlateBulbFlat}, {"PlateTee", section::PlateTee},
};

struct Case {
  Family family;
  const LoadKind* load;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.family.name << c.load->name; }

std::unique_ptr<Model> member(int16_t type, test::RecordingUi* ui) {
  auto m = test::startedModel(ui);
  m->sectionType = type;
  m->loadNValue[1] = 0;
  m->NEndforce = 0;
  return m;
}

// The section rows and the largest ratio, which the row leaves alone.
std::string sectionRows(const Model& m) {
  std::string s;
  for (const ResultRow* r : {&m.sectionRow1Text, &m.sectionRow2Text, &m.sectionRow3Text})
    s += (*r)[1] + (*r)[2] + (*r)[3] + (*r)[4] + "\n";
  return s + std::to_string(m.sectionIRMax);
}

class NotCarried : public ::testing::TestWithParam<Case> {};

TEST_P(NotCarried, ShowsARedRowWithoutARatioAndKeepsTheLoad) {
  const Case& c = GetParam();
  // The same member without the load: the rows it is checked for.
  test::RecordingUi plainUi;
  auto plain = member(c.family.type, &plainUi);
  if (c.load->name == std::string("AxialEndForce") || c.load->name == std::string("EndMomentMz")) {
    plain->loadMode = kLoadModeEndForces;
    plain->MyEndforce[1] = plain->MyEndforce[2] = 20;
  }
  recalculate(*plain);
  ASSERT_EQ(plain->calcErrorText, "");
  EXPECT_EQ(plain->notCheckedText, "");

  test::RecordingUi ui;
  test::ResultPane pane{ui};
  auto m = member(c.family.type, &ui);
  c.load->add(*m);
  const Loads loads = *m;
  const EndForces endForces = *m;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->notCheckedText, c.load->text);
  EXPECT_EQ(sectionRows(*m), sectionRows(*plain)) << "no ratio of its own";
  // The user's loads stay as typed.
  EXPECT_TRUE(static_cast<const Loads&>(*m).loadNValue == loads.loadNValue);
  EXPECT_TRUE(static_cast<const Loads&>(*m).loadQValue == loads.loadQValue);
  EXPECT_TRUE(static_cast<const Loads&>(*m).loadQDirection == loads.loadQDirection);
  EXPECT_TRUE(static_cast<const Loads&>(*m).loadQt2 == loads.loadQt2);
  EXPECT_TRUE(static_cast<const Loads&>(*m).loadPMValue == loads.loadPMValue);
  EXPECT_TRUE(static_cast<const Loads&>(*m).loadPMDirection == loads.loadPMDirection);
  EXPECT_EQ(m->NEndforce, endForces.NEndforce);
  EXPECT_TRUE(m->MzEndforce == endForces.MzEndforce);

  // In the result pane: red, and bold like a failing ratio, after the rows.
  const auto texts = pane.texts();
  const test::PaneText* row = pane.find(texts, c.load->text);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->colour, paletteColour(kColorRed));
  EXPECT_TRUE(row->bold);
  for (const test::PaneText& t : texts) {
    if (t.text.rfind("IR = ", 0) == 0 && t.x < 2) {
      EXPECT_LT(t.y, row->y) << t.text;
    }
  }
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Family& f : kFamilies)
    for (const LoadKind& l : kLoads) out.push_back({f, &l});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Families, NotCarried, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.family.name) + info.param.load->name;
                         });

// Under "Basic loads" only a checked row acts: an unchecked axial row is no
// load of the member.
TEST(NotChecked, UnderBasicLoadsOnlyACheckedRowCounts) {
  auto m = member(section::HSQSym, nullptr);
  m->combinationRule = rule::BasicLoads;
  m->loadNValue[2] = 50;
  m->loadNChecked[2] = 0;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->notCheckedText, "");
  m->loadNChecked[2] = kTrue;
  recalculate(*m);
  EXPECT_EQ(m->notCheckedText, kAxial);
}

// The new project's member as an HSQ section: its 100 kN axial load is
// the only load the family does not carry, and the row names it alone.
TEST(NotChecked, TheNewProjectAsAnHSQSectionNamesItsAxialLoadOnly) {
  auto m = test::startedModel();
  ASSERT_EQ(m->loadNValue[1], 100.0f);
  m->sectionType = section::HSQSym;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->notCheckedText, kAxial);
}

// The flat bar carries axial force but no loads in y: the analysis leaves
// them out, and the row says so (they were dropped without a word).
TEST(NotChecked, TheFlatBarNamesItsLoadsInY) {
  for (const LoadKind& load : kLoads) {
    SCOPED_TRACE(load.name);
    auto m = member(section::Flatbar, nullptr);
    m->loadNValue[1] = 10;  // carried: no row for it
    load.add(*m);
    recalculate(*m);
    ASSERT_EQ(m->calcErrorText, "");
    const bool inY = load.text != kAxial;
    EXPECT_EQ(m->notCheckedText, inY ? kInY : "");
  }
}

// The families that carry axial force and loads in y have no such row.
TEST(NotChecked, AFamilyThatCarriesTheLoadsHasNoRow) {
  auto m = member(section::HEA, nullptr);
  m->loadNValue[1] = 100;
  m->loadQValue[2] = 3;
  m->loadQDirection[2] = kDirectionY;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->notCheckedText, "");
}

// "EN 1990 Eq 6.10a/b" chooses its equation by the largest ratios of the
// checks: the row, which has none, changes neither the choice nor them.
TEST(NotChecked, TheChoiceBetween610aAnd610bLeavesTheRowOut) {
  auto plain = member(section::PlateTee, nullptr);
  plain->combinationRule = rule::Eq610ab;
  plain->loadQCategory[2] = kCategoryQ1;
  plain->loadQValue[2] = 5;  // a variable load in z besides the permanent one
  auto m = std::make_unique<Model>(*plain);
  recalculate(*plain);
  ASSERT_EQ(plain->calcErrorText, "");
  m->loadNValue[2] = 500;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  EXPECT_EQ(m->notCheckedText, kAxial);
  EXPECT_EQ(m->governingEquation, plain->governingEquation);
  EXPECT_EQ(m->IR610a, plain->IR610a);
  EXPECT_EQ(m->IR610b, plain->IR610b);
  EXPECT_EQ(m->sectionIRMax, plain->sectionIRMax);
}

// The stability report's loading block: the same text, in red, below the
// axial lines (none: the family takes no axial load) and above the load
// tables, on as many lines as the column left of the diagrams needs.
TEST(NotChecked, TheLoadingBlockOfTheStabilityReportSaysSo) {
  auto m = member(section::HSQNonSym, nullptr);
  m->loadNValue[2] = 50;
  recalculate(*m);
  ASSERT_EQ(m->calcErrorText, "");
  auto surface = test::printStabBand(*m, [](ReportPage& p) { printStabLoading(p); });
  const test::PrintedPage page(*surface, *m);
  std::vector<test::GridText> lines;
  for (const test::GridText& t : page.texts)
    if (t.colour == paletteColour(kColorRed)) lines.push_back(t);
  ASSERT_FALSE(lines.empty());
  std::string joined;
  for (const test::GridText& t : lines) {
    joined += (joined.empty() ? "" : " ") + t.text;
    EXPECT_NEAR(t.x, m->block1LabelX, 1e-4);
    // The diagrams begin at block2EqualsX + 6.
    EXPECT_LE(t.right, m->block2EqualsX + 5.5 + 1e-4) << t.text;
  }
  EXPECT_EQ(joined, kAxial);
  EXPECT_LT(page.one("G=Permanent; Q1/Q2=Variable, Q1 = Main").y, lines.front().y);
  EXPECT_GT(page.one("Loading in z-direction:").y, lines.back().y);
  EXPECT_FALSE(page.has("N = 67.5 (G)")) << "the analysis takes no axial load";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
