#include "input/design_settings.h"

#include <gtest/gtest.h>

#include <regex>

#include "model/model.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

struct ClassPair {
  double G;
  float Q;
};

// One national annex: what setAnnexDefaults and setCombinationFactors give.
// lamdaLT,0 = 0.4 and beta = 0.75 for rolled sections under every annex.
struct AnnexRow {
  const char* name;
  int16_t annex;
  const char* code;
  const char* listText;
  bool keepsTypedValues;  // user defined: the partial factors stay as typed
  double gammaM0;
  float gammaM1;
  float eta460, eta470;  // eta at fy = 460 and 470 MPa
  float lamdaLT0Welded;
  double betaWelded;
  float gG610, gQ1610, gQ2610, gG610a, gQ1610a, gQ2610a, gG610b, xi;
  ClassPair class1, class2, class3;  // under rule 1 (Eq 6.10a)
};

void PrintTo(const AnnexRow& c, std::ostream* os) { *os << c.name; }

// Sources of the values:
// EU  EN 1993-1-1 6.1(1): gammaM0 = gammaM1 = 1.00; EN 1993-1-5 5.1(2):
//     eta = 1.20 up to S460, else 1.00; EN 1993-1-1 6.3.2.3(1): lamdaLT,0
//     <= 0.4, beta >= 0.75; EN 1990 Table A1.2(B): 1.35 G, 1.5 Q, xi = 0.85.
// NO  NS-EN 1993-1-1 NA: gammaM0 = gammaM1 = 1.05; NS-EN 1990 NA: xi = 0.89.
// SW  EKS: gammaM0 = gammaM1 = 1.0; gamma_d = 0.83 / 0.91 / 1.0 for safety
//     classes 1 / 2 / 3 on G and Q; 6.10a holds G only; xi = 0.89.
// DK  DS/EN 1993-1-1 NA: gammaM0 = 1.10, gammaM1 = 1.20 (gamma3 = 1.0);
//     DS/EN 1990 NA: 6.10a 1.2 G, 6.10b 1.0 G, K_FI 0.9 / 1.0 / 1.1.
// UK  NA to BS EN 1993-1-1: gammaM0 = gammaM1 = 1.00, welded lamdaLT,0 = 0.2,
//     beta = 1.0; NA to BS EN 1993-1-5: eta = 1.00; NA to BS EN 1990:
//     xi = 0.925.
// FI  SFS-EN 1993-1-1 NA: gammaM0 = gammaM1 = 1.0; SFS-EN 1990 NA: 6.10a
//     1.35 K_FI G, 6.10b 1.15 K_FI G, K_FI 0.9 / 1.0 / 1.1.
// GE  DIN EN 1993-1-1/NA NDP 6.1(1): gammaM0 = 1.00, gammaM1 = 1.10.
// NK  NORSOK N-004: gammaM = 1.15; its combinations are the engineer's own
//     ULS/SLS factors, hence rule 4.
// UD  the engineer's partial factors; EN 1990 recommended values.
// The class factors of NO/NK (Q 0.9 in class 1) and the welded values of FI
// are the program's own table; no published source was at hand for them.
const AnnexRow kAnnexRows[] = {
    {"Recommended", 0, "EU", "EC3", false, 1, 1.0f, 1.2f, 1.0f, 0.4f, 0.75,
     1.35f, 1.5f, 1.5f, 1.35f, 1.5f, 1.5f, 1.35f, 0.85f,
     {1, 1.0f}, {1, 1.0f}, {1, 1.0f}},
    {"Norway", 1, "NO", "EC3 + NA/Norway", false, 1.05, 1.05f, 1.2f, 1.0f, 0.4f,
     0.75, 1.35f, 1.5f, 1.5f, 1.35f, 1.5f, 1.5f, 1.35f, 0.89f,
     {1, 0.9f}, {1, 1.0f}, {1, 1.0f}},
    {"Sweden", 2, "SW", "EC3 + NA/Sweden", false, 1, 1.0f, 1.2f, 1.0f, 0.4f, 0.75,
     1.35f, 1.5f, 1.5f, 1.35f, 0, 0, 1.35f, 0.89f,
     {0.83, 0.83f}, {0.91, 0.91f}, {1, 1.0f}},
    {"Denmark", 3, "DK", "EC3 + NA/Denmark", false, 1.1, 1.2f, 1.2f, 1.0f, 0.4f,
     0.75, 1.1f, 1.5f, 1.5f, 1.2f, 0, 0, 1.0f, 1.0f,
     {0.9, 0.9f}, {1, 1.0f}, {1.1, 1.1f}},
    {"UnitedKingdom", 4, "UK", "EC3 + NA/United Kingdom", false, 1, 1.0f, 1.0f,
     1.0f, 0.2f, 1, 1.35f, 1.5f, 1.5f, 1.35f, 1.5f, 1.5f, 1.35f, 0.925f,
     {1, 1.0f}, {1, 1.0f}, {1, 1.0f}},
    {"Finland", 5, "FI", "EC3 + NA/Finland", false, 1, 1.0f, 1.2f, 1.0f, 0.2f, 1,
     1.1f, 1.5f, 1.5f, 1.35f, 0, 0, 1.15f, 1.0f,
     {0.9, 0.9f}, {1, 1.0f}, {1.1, 1.1f}},
    {"Germany", 6, "GE", "EC3 + NA/German", false, 1, 1.1f, 1.2f, 1.0f, 0.4f,
     0.75, 1.35f, 1.5f, 1.5f, 1.35f, 1.5f, 1.5f, 1.35f, 0.85f,
     {1, 1.0f}, {1, 1.0f}, {1, 1.0f}},
    {"Norsok", 7, "NK", "EC3 + NORSOK", false, 1.15, 1.15f, 1.2f, 1.0f, 0.4f,
     0.75, 1.35f, 1.5f, 1.5f, 1.35f, 1.5f, 1.5f, 1.35f, 0.89f,
     {1, 0.9f}, {1, 1.0f}, {1, 1.0f}},
    {"UserDefined", 8, "UD", "EC3 - User defined", true, 0, 0, 0, 0, 0, 0,
     1.35f, 1.5f, 1.5f, 1.35f, 1.5f, 1.5f, 1.35f, 0.85f,
     {1, 1.0f}, {1, 1.0f}, {1, 1.0f}},
};

class AnnexTableTest : public ::testing::TestWithParam<AnnexRow> {
 protected:
  void SetUp() override {
    m_ = std::make_unique<Model>();
    // Values an engineer typed; only the user-defined annex keeps them.
    m_->gammaM0 = 1.23;
    m_->gammaM1 = 1.24f;
    m_->eta = 1.11f;
    m_->lamdaLT0Rolled = 0.33f;
    m_->betaRolled = 0.66;
    m_->lamdaLT0Welded = 0.22f;
    m_->betaWelded = 0.88;
    m_->combinationRule = rule::Eq610a;
  }
  std::unique_ptr<Model> m_;
};

TEST_P(AnnexTableTest, CodeAndListText) {
  const AnnexRow& r = GetParam();
  EXPECT_EQ(getAnnexCode(r.annex), r.code);
  EXPECT_EQ(getAnnexIndex(r.code), r.annex);
  EXPECT_STREQ(kAnnexNames[static_cast<std::size_t>(r.annex)], r.listText);
}

TEST_P(AnnexTableTest, PartialFactorsAndBucklingParameters) {
  const AnnexRow& r = GetParam();
  for (float fy : {460.0f, 470.0f}) {
    SCOPED_TRACE(fy);
    m_->fy = fy;
    setAnnexDefaults(*m_, r.annex);
    if (r.keepsTypedValues) {
      EXPECT_EQ(m_->gammaM0, 1.23);
      EXPECT_EQ(m_->gammaM1, 1.24f);
      EXPECT_EQ(m_->eta, 1.11f);
      EXPECT_EQ(m_->lamdaLT0Rolled, 0.33f);
      EXPECT_EQ(m_->betaRolled, 0.66);
      EXPECT_EQ(m_->lamdaLT0Welded, 0.22f);
      EXPECT_EQ(m_->betaWelded, 0.88);
      continue;
    }
    EXPECT_EQ(m_->gammaM0, r.gammaM0);
    EXPECT_EQ(m_->gammaM1, r.gammaM1);
    EXPECT_EQ(m_->eta, fy == 460 ? r.eta460 : r.eta470);
    EXPECT_EQ(m_->lamdaLT0Rolled, 0.4f);
    EXPECT_EQ(m_->betaRolled, 0.75);
    EXPECT_EQ(m_->lamdaLT0Welded, r.lamdaLT0Welded);
    EXPECT_EQ(m_->betaWelded, r.betaWelded);
  }
  EXPECT_EQ(m_->combinationRule, r.annex == annex::NK ? rule::UlsSls : rule::Eq610a);
}

TEST_P(AnnexTableTest, En1990FactorsAndClassFactors) {
  const AnnexRow& r = GetParam();
  const ClassPair byClass[] = {r.class3, r.class1, r.class2, r.class3};
  for (int16_t safetyClass : {1, 2, 3, 0}) {
    SCOPED_TRACE(safetyClass);
    m_->safetyClass = safetyClass;
    setCombinationFactors(*m_, r.annex);
    EXPECT_EQ(m_->gammaGEq610, r.gG610);
    EXPECT_EQ(m_->gammaQ1Eq610, r.gQ1610);
    EXPECT_EQ(m_->gammaQ2Eq610, r.gQ2610);
    EXPECT_EQ(m_->gammaGEq610a, r.gG610a);
    EXPECT_EQ(m_->gammaQ1Eq610a, r.gQ1610a);
    EXPECT_EQ(m_->gammaQ2Eq610a, r.gQ2610a);
    EXPECT_EQ(m_->gammaGEq610b, r.gG610b);
    EXPECT_EQ(m_->xi, r.xi);
    const ClassPair& k = byClass[safetyClass];
    EXPECT_EQ(m_->classFactorG, k.G);
    EXPECT_EQ(m_->classFactorQ, k.Q);
  }
}

// The product of the numbers in front of "*G" in a combination text, e.g.
// 0.91 x 0.89 x 1.35 for "LC = 0.91*(0.89*1.35*G + ...".
double factorOnG(const std::string& text) {
  auto start = text.find("LC = ");
  auto end = text.find("*G");
  EXPECT_NE(start, std::string::npos) << text;
  EXPECT_NE(end, std::string::npos) << text;
  std::string head = text.substr(start + 5, end - start - 5);
  static const std::regex number(R"([0-9]+\.[0-9]+|[0-9]+)");
  double product = 1;
  for (std::sregex_iterator it(head.begin(), head.end(), number), stop; it != stop; ++it)
    product *= std::stod(it->str());
  return product;
}

// The texts shown and printed must state the factor on G that the load
// combination applies: classFactorG x gammaG (x xi in Eq 6.10b).
TEST_P(AnnexTableTest, TextsShowTheFactorOnGThatTheCombinationApplies) {
  const AnnexRow& r = GetParam();
  for (int16_t safetyClass : {1, 2, 3}) {
    SCOPED_TRACE(safetyClass);
    m_->safetyClass = safetyClass;
    setCombinationFactors(*m_, r.annex);
    const double cG = m_->classFactorG;
    // The texts round to two or three decimals of exact decimal values.
    EXPECT_NEAR(factorOnG(m_->lcTextEq610), cG * m_->gammaGEq610, 1e-6);
    EXPECT_NEAR(factorOnG(m_->lcTextEq610a), cG * m_->gammaGEq610a, 1e-6);
    EXPECT_NEAR(factorOnG(m_->lcTextEq610b),
                cG * m_->xi * m_->gammaGEq610b, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAnnex, AnnexTableTest, ::testing::ValuesIn(kAnnexRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Annex, EtaFollowsTheS460LimitExactly) {
  auto m = std::make_unique<Model>();
  // EN 1993-1-5 5.1(2): 1.2 up to and including S460.
  m->fy = 460;
  setAnnexDefaults(*m, annex::EU);
  EXPECT_EQ(m->eta, 1.2f);
  m->fy = 460.5f;
  setAnnexDefaults(*m, annex::EU);
  EXPECT_EQ(m->eta, 1.0f);
  m->fy = 235;
  setAnnexDefaults(*m, annex::UK);
  EXPECT_EQ(m->eta, 1.0f);
}

TEST(Annex, CodesAreExactAndOutOfRangeValuesChangeNothing) {
  EXPECT_FALSE(getAnnexIndex("no"));
  EXPECT_FALSE(getAnnexIndex(""));
  EXPECT_FALSE(getAnnexIndex("EU "));
  EXPECT_EQ(getAnnexCode(-1), "");
  EXPECT_EQ(getAnnexCode(9), "");

  auto m = std::make_unique<Model>();
  m->gammaM0 = 1.23;
  m->gammaGEq610 = 9;
  m->lcTextEq610 = "kept";
  for (int bad : {-1, 9, 100}) {
    setAnnexDefaults(*m, bad);
    setCombinationFactors(*m, bad);
  }
  EXPECT_EQ(m->gammaM0, 1.23);
  EXPECT_EQ(m->gammaGEq610, 9);
  EXPECT_EQ(m->lcTextEq610, "kept");
}

TEST(Annex, LeavingNorsokKeepsTheRuleItForced) {
  auto m = std::make_unique<Model>();
  m->combinationRule = rule::Eq610;
  setAnnexDefaults(*m, annex::NK);
  EXPECT_EQ(m->combinationRule, rule::UlsSls);
  setAnnexDefaults(*m, annex::NO);
  EXPECT_EQ(m->combinationRule, rule::UlsSls);
}

TEST(Annex, DenmarkClassOneDependsOnTheRule) {
  auto m = std::make_unique<Model>();
  m->safetyClass = 1;
  m->combinationRule = rule::Eq610;
  setCombinationFactors(*m, annex::DK);
  EXPECT_EQ(m->classFactorG, 1);
  EXPECT_EQ(m->classFactorQ, 1.0f);
  for (int16_t r = 1; r <= 5; ++r) {
    m->combinationRule = r;
    setCombinationFactors(*m, annex::DK);
    EXPECT_EQ(m->classFactorG, 0.9) << r;
    EXPECT_EQ(m->classFactorQ, 0.9f) << r;
  }
}

TEST(Psi, FromTheListPosition) {
  EXPECT_EQ(psiFromIndex(-1), 0.0f);
  EXPECT_EQ(psiFromIndex(0), 0.1f);
  EXPECT_EQ(psiFromIndex(6), 0.7f);
  EXPECT_EQ(psiFromIndex(9), 1.0f);
}

struct TextRow {
  const char* name;
  int16_t annex;
  int16_t safetyClass;
  int16_t rule;
  int16_t psiQ1Index, psiQ2Index;
  const char* eq610;
  const char* eq610a;
  const char* eq610b;
  const char* eq614a;
};

void PrintTo(const TextRow& c, std::ostream* os) { *os << c.name; }

// Worked out by hand from the pieces of each annex's texts.
const TextRow kTextRows[] = {
    {"Recommended", annex::EU, 2, rule::Eq610, 6, 4,
     "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
     "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2",
     "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.5*Q2"},
    {"UnitedKingdom", annex::UK, 2, rule::Eq610, 6, 4,
     "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
     "ULS: Eq 6.10a: LC = 1.35*G + 1.5*0.7*Q1 + 1.5*0.5*Q2",
     "ULS: Eq 6.10b: LC = 0.925*1.35*G + 1.5*Q1 + 1.5*0.5*Q2",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.5*Q2"},
    {"UserDefined", annex::UD, 1, rule::Eq610ab, 9, 6,
     "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*0.7*Q2",
     "ULS: Eq 6.10a: LC = 1.35*G + 1.5*1.0*Q1 + 1.5*0.7*Q2",
     "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.7*Q2",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"},
    {"NorwayClass1", annex::NO, 1, rule::Eq610, 9, 6,
     "ULS: Eq 6.10: LC = 1.35*G + 0.9*1.5*Q1 + 0.9*1.5*0.7*Q2",
     "ULS: Eq 6.10a: LC = 1.35*G +0.9*1.5*1.0*Q1 + 0.9*1.5*0.7*Q2",
     "ULS: Eq 6.10b: LC = 0.89*1.35*G + 0.9*1.5*Q1 + 0.9*1.5*0.7*Q2",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"},
    {"NorsokClass2", annex::NK, 2, rule::UlsSls, 6, 6,
     "ULS: Eq 6.10: LC = 1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.7*Q2",
     "ULS: Eq 6.10a: LC = 1.35*G +1.0*1.5*0.7*Q1 + 1.0*1.5*0.7*Q2",
     "ULS: Eq 6.10b: LC = 0.89*1.35*G + 1.0*1.5*Q1 + 1.0*1.5*0.7*Q2",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"},
    {"SwedenClass2", annex::SW, 2, rule::Eq610, 6, 6,
     "ULS: Eq 6.10: LC = 0.91*(1.35*G + 1.5*Q1 + 1.5*0.7*Q2)",
     "ULS: Eq 6.10a: LC = 0.91*1.35*G",
     "ULS: Eq 6.10b: LC = 0.91*(0.89*1.35*G + 1.5*Q1 + 1.5*0.7*Q2)",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"},
    {"SwedenWithoutClass", annex::SW, 0, rule::Eq610, 6, 6,
     "ULS: Eq 6.10: LC = 1.0*(1.35*G + 1.5*Q1 + 1.5*0.7*Q2)",
     "ULS: Eq 6.10a: LC = 1.0*1.35*G",
     "ULS: Eq 6.10b: LC = 1.0*(0.89*1.35*G + 1.5*Q1 + 1.5*0.7*Q2)",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"},
    {"DenmarkClass1", annex::DK, 1, rule::Eq610a, 6, 6,
     "ULS: Eq 6.10: LC = 0.9(1.1*G + 1.5*Q1 + 1.5*0.7*Q2)",
     "ULS: Eq 6.10a: LC = 0.9*1.2*G",
     "ULS: Eq 6.10b: LC = 0.9*(1.0*1.0*G + 1.5*Q1 + 1.5*0.7*Q2)",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.7*Q2"},
    {"FinlandClass3", annex::FI, 3, rule::Eq610, 6, 2,
     "ULS: Eq 6.10: LC =  1.1 (1.1*G + 1.5*Q1 + 1.5*0.3*Q2)",
     "ULS: Eq 6.10a: LC = 1.1*1.35*G",
     "ULS: Eq 6.10b: LC = 1.1*(1.15*G + 1.5*Q1 +1.5*0.3*Q2)",
     "SLS: Eq 6.14a: LC = G + Q1 + 0.3*Q2"},
    {"GermanyPsiOne", annex::GE, 2, rule::Eq610, 9, 9,
     "ULS: Eq 6.10: LC = 1.35*G + 1.5*Q1 + 1.5*1.0*Q2",
     "ULS: Eq 6.10a: LC = 1.35*G + 1.5*1.0*Q1 + 1.5*1.0*Q2",
     "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*1.0*Q2",
     "SLS: Eq 6.14a: LC = G + Q1 + 1.0*Q2"},
};

class CombinationTextTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(CombinationTextTest, CharacterForCharacter) {
  const TextRow& r = GetParam();
  auto m = std::make_unique<Model>();
  m->safetyClass = r.safetyClass;
  m->combinationRule = r.rule;
  m->psiQ1 = psiFromIndex(r.psiQ1Index);
  m->psiQ2 = psiFromIndex(r.psiQ2Index);
  setCombinationFactors(*m, r.annex);
  EXPECT_EQ(m->lcTextEq610, r.eq610);
  EXPECT_EQ(m->lcTextEq610a, r.eq610a);
  EXPECT_EQ(m->lcTextEq610b, r.eq610b);
  EXPECT_EQ(m->lcTextEq614a, r.eq614a);
}

INSTANTIATE_TEST_SUITE_P(Annexes, CombinationTextTest, ::testing::ValuesIn(kTextRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CombinationText, RuleTextsShowTheUserLoadFactors) {
  auto m = std::make_unique<Model>();
  m->loadFactorULSG = 1.35f;
  m->loadFactorULSQ1 = 1.5f;
  m->loadFactorULSQ2 = 1.05f;
  m->loadFactorSLSG = 1;
  m->loadFactorSLSQ1 = 0;
  m->loadFactorSLSQ2 = 4;
  buildRuleTexts(*m);
  EXPECT_EQ(m->lcTextULS, "ULS: 1.35*G + 1.50*Q1 + 1.05*Q2");
  EXPECT_EQ(m->lcTextSLS, "SLS: 1.00*G + 0.00*Q1 + 4.00*Q2");
  EXPECT_EQ(m->lcTextBasicLoads, "Basic loads: G + Q1 + Q2");
}

TEST(CombinationText, ListedByRule) {
  auto m = std::make_unique<Model>();
  m->lcTextEq610 = "a";
  m->lcTextEq610a = "b";
  m->lcTextEq610b = "c";
  m->lcTextEq614a = "d";
  m->lcTextULS = "u";
  m->lcTextSLS = "s";
  m->lcTextBasicLoads = "g";
  using V = std::vector<std::string>;
  const V expected[] = {{"a", "d"}, {"b", "d"}, {"c", "d"},
                        {"b", "c", "d"}, {"u", "s"}, {"g"}, {}};
  for (int16_t r = 0; r <= 6; ++r) {
    m->combinationRule = r;
    EXPECT_EQ(combinationTexts(*m), expected[r]) << r;
  }
}

TEST(CombinationText, RefreshRebuildsRuleTextsAndFillsTheSettingsWindow) {
  test::RecordingUi ui;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  m->nationalAnnex = annex::NO;
  m->combinationRule = rule::UlsSls;
  m->loadFactorULSG = 1.2f;
  m->loadFactorULSQ1 = 1.5f;
  m->loadFactorULSQ2 = 0;
  m->loadFactorSLSG = 1;
  m->loadFactorSLSQ1 = 1;
  m->loadFactorSLSQ2 = 1;
  m->gammaM0 = 1.05;
  m->gammaM1 = 1.05f;
  m->eta = 1.2f;
  m->lamdaLT0Rolled = 0.4f;
  m->betaRolled = 0.75;
  m->lamdaLT0Welded = 0.2f;
  m->betaWelded = 1;
  m->interactionMethod = 2;
  m->lcTextEq610 = "from the last setCombinationFactors";
  refreshCombinationTexts(*m);

  auto list = ui.last("setup", "lstCombination", Prop::Items);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->items, (std::vector<std::string>{
                             "ULS: 1.20*G + 1.50*Q1 + 0.00*Q2",
                             "SLS: 1.00*G + 1.00*Q1 + 1.00*Q2"}));
  EXPECT_EQ(ui.text("setup", "igammam0"), "1.05");
  EXPECT_EQ(ui.text("setup", "igammam1"), "1.05");
  EXPECT_EQ(ui.text("setup", "ineta"), "1.20");
  EXPECT_EQ(ui.text("setup", "ilamdaLT0"), "0.40");
  EXPECT_EQ(ui.text("setup", "ibeta"), "0.75");
  EXPECT_EQ(ui.text("setup", "ilamdaLT0w"), "0.20");
  EXPECT_EQ(ui.text("setup", "ibetaw"), "1.00");
  auto method2 = ui.last("setup", "rbtnMethod2", Prop::Checked);
  ASSERT_TRUE(method2);
  EXPECT_EQ(method2->number, 1);
  EXPECT_FALSE(ui.last("setup", "rbtnMethod1", Prop::Checked));
  // The texts of Eq 6.10 to 6.14a are not rebuilt here.
  EXPECT_EQ(m->lcTextEq610, "from the last setCombinationFactors");
}

TEST(CombinationText, NumbersFollowTheDecimalCommaOfTheLocale) {
  auto m = std::make_unique<Model>();
  m->decimalComma = -1;
  m->psiQ2 = 0.7f;
  m->loadFactorULSG = 1.35f;
  setCombinationFactors(*m, annex::EU);
  buildRuleTexts(*m);
  EXPECT_EQ(m->lcTextEq614a, "SLS: Eq 6.14a: LC = G + Q1 + 0,7*Q2");
  EXPECT_EQ(m->lcTextULS, "ULS: 1,35*G + 0,00*Q1 + 0,00*Q2");
}

TEST(ProgramTitle, FollowsTheAnnexAndWritesTheCaption) {
  test::RecordingUi ui;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  for (int i = 0; i < kAnnexCount; ++i) m->annexName[static_cast<std::size_t>(i)] = kAnnexNames[static_cast<std::size_t>(i)];
  m->projectPath = "/p/beam.mbx";
  m->nationalAnnex = annex::NO;
  showProgramTitle(*m);
  EXPECT_EQ(m->annexSuffix, " + NA/Norway");
  EXPECT_EQ(m->programTitle, "Membrix EC3 + NA/Norway");
  EXPECT_EQ(ui.text("membrix", "membrix"), "Membrix EC3 + NA/Norway: /p/beam.mbx");
  m->nationalAnnex = annex::EU;
  showProgramTitle(*m);
  EXPECT_EQ(m->annexSuffix, "");
  EXPECT_EQ(ui.text("membrix", "membrix"), "Membrix EC3: /p/beam.mbx");
}

TEST(SettingRangeTest, TypedBoundsAreInsideAndNonFiniteValuesOutside) {
  EXPECT_TRUE(ranges::lamdaLT0.contains(0.8f));
  EXPECT_TRUE(ranges::eta.contains(1.2f));
  EXPECT_TRUE(ranges::loadFactor.contains(4.0));
  EXPECT_FALSE(ranges::lamdaLT0.contains(0.81));
  EXPECT_FALSE(ranges::E.contains(999));
  EXPECT_TRUE(ranges::E.contains(2.1e5));
  EXPECT_FALSE(ranges::E.contains(1e300));  // no single holds it
  EXPECT_FALSE(ranges::gammaM.contains(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
