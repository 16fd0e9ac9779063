// The section tables the build generates: their sizes, their dimensions as
// the sources give them, and known sizes against published tables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"
#include "sections/tables/table_files.h"
#include "support/fixtures.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

// The table files the build ships: all 21.
const char* const kShipped[] = {"hea.dat", "heb.dat", "hem.dat", "ipe.dat", "upe.dat",
                                "shs.dat", "rhs.dat", "cfshs.dat", "cfrhs.dat", "l1.dat",
                                "l2.dat", "inp.dat", "unp.dat", "l3.dat", "hp.dat",
                                "ub.dat", "ubp.dat", "uc.dat", "j.dat", "ch.dat", "pfc.dat"};

std::unique_ptr<Model> readShippedTables(std::vector<std::string>* faulty = nullptr) {
  auto m = std::make_unique<Model>();
  m->dataFolder = test::testDataFolder();
  auto f = readAllProfiles(*m);
  if (faulty) *faulty = f;
  return m;
}

TEST(GeneratedTables, HaveExactlyRowsTimesColumnsTimesFourBytes) {
  for (const char* file : kShipped) {
    const TableLayout* l = findTableLayout(file);
    ASSERT_NE(l, nullptr) << file;
    fs::path p = fs::path(test::testDataFolder()) / file;
    ASSERT_TRUE(fs::exists(p)) << file;
    EXPECT_EQ(static_cast<long>(fs::file_size(p)), 4L * l->rows() * l->lastColumn) << file;
  }
}

TEST(GeneratedTables, AreAllReadCompletely) {
  std::vector<std::string> faulty;
  readShippedTables(&faulty);
  EXPECT_TRUE(faulty.empty()) << faulty.front();
}

// "hp.dat": 47 bulb flats of 5 values, 940 bytes.
TEST(GeneratedTables, BulbFlatTableHas47RowsOf5Values) {
  fs::path p = fs::path(test::testDataFolder()) / "hp.dat";
  ASSERT_TRUE(fs::exists(p));
  EXPECT_EQ(fs::file_size(p), 47u * 5u * 4u);
}

// One source file: its dimension fields, and where each lands in the file.
struct SourceMap {
  const char* source;
  const char* file;
  std::vector<std::pair<int, const char*>> columns;  // file column, field
};

const SourceMap kSources[] = {
    {"hea", "hea.dat", {{1, "size"}, {2, "h"}, {3, "b"}, {4, "tf"}, {5, "tw"}, {6, "r"}}},
    {"heb", "heb.dat", {{1, "size"}, {2, "h"}, {3, "b"}, {4, "tf"}, {5, "tw"}, {6, "r"}}},
    {"hem", "hem.dat", {{1, "size"}, {2, "h"}, {3, "b"}, {4, "tf"}, {5, "tw"}, {6, "r"}}},
    {"ipe", "ipe.dat", {{1, "h"}, {2, "b"}, {3, "tf"}, {4, "tw"}, {5, "r"}}},
    {"inp", "inp.dat", {{1, "h"}, {2, "b"}, {3, "tf"}, {4, "tw"}}},
    {"upe", "upe.dat", {{1, "h"}, {2, "b"}, {3, "tw"}, {4, "tf"}, {5, "r"}}},
    {"unp", "unp.dat", {{1, "h"}, {2, "b"}, {3, "tw"}, {4, "tf"}, {5, "r1"}, {6, "r2"}}},
    {"ub", "ub.dat", {{1, "d1"}, {2, "d2"}, {3, "d3"}, {5, "h"}, {6, "b"}, {7, "tw"}, {8, "tf"}, {9, "r"}}},
    {"uc", "uc.dat", {{1, "d1"}, {2, "d2"}, {3, "d3"}, {5, "h"}, {6, "b"}, {7, "tw"}, {8, "tf"}, {9, "r"}}},
    {"ubp", "ubp.dat", {{1, "d1"}, {2, "d2"}, {3, "d3"}, {5, "h"}, {6, "b"}, {7, "tw"}, {8, "tf"}, {9, "r"}}},
    {"j", "j.dat", {{1, "d1"}, {2, "d2"}, {3, "d3"}, {5, "h"}, {6, "b"}, {7, "tw"}, {8, "tf"}, {9, "r1"}}},
    {"pfc", "pfc.dat", {{1, "d1"}, {2, "d2"}, {3, "d3"}, {5, "h"}, {6, "b"}, {7, "tw"}, {8, "tf"}, {9, "r"}}},
    {"ch", "ch.dat",
     {{1, "d1"}, {2, "d2"}, {3, "d3"}, {5, "h"}, {6, "b"}, {7, "tw"}, {8, "tf"}, {9, "r1"}, {10, "r2"}}},
    {"shs", "shs.dat", {{1, "h"}, {2, "t"}}},
    {"rhs", "rhs.dat", {{1, "h"}, {2, "b"}, {3, "t"}}},
    {"cfshs", "cfshs.dat", {{1, "h"}, {2, "b"}, {3, "t"}}},
    {"cfrhs", "cfrhs.dat", {{1, "h"}, {2, "b"}, {3, "t"}}},
    {"l1", "l1.dat", {{1, "h"}, {2, "t"}, {3, "r1"}}},
    {"l2", "l2.dat", {{1, "h"}, {2, "b"}, {3, "t"}, {4, "r1"}}},
    {"l3", "l3.dat", {{1, "h"}, {2, "b2"}, {3, "tw"}, {4, "tf2"}, {5, "r1"}, {6, "r2"}}},
    {"hp", "hp.dat", {{1, "h"}, {2, "t"}, {3, "c"}, {4, "r1"}}},
};

// The dimension fields of each row of a source (the part before "|").
std::vector<std::map<std::string, std::string>> readSource(const std::string& name) {
  std::ifstream in(std::string(MEMBRIX_SOURCE_DIR) + "data/tables/" + name + ".txt");
  std::vector<std::map<std::string, std::string>> rows;
  std::vector<std::string> fields;
  std::string line;
  while (std::getline(in, line)) {
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream words(line.substr(0, line.find('|')));
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    if (w[0] == "fields:") {
      fields.assign(w.begin() + 1, w.end());
      continue;
    }
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < w.size() && i < fields.size(); ++i) row[fields[i]] = w[i];
    rows.push_back(row);
  }
  return rows;
}

TEST(GeneratedTables, ReadBackGiveTheSourcesDimensionsInEveryRow) {
  auto m = readShippedTables();
  for (const auto& s : kSources) {
    const TableLayout* l = findTableLayout(s.file);
    auto rows = readSource(s.source);
    ASSERT_EQ(static_cast<int>(rows.size()), l->rows()) << s.source;
    for (int r = 0; r < l->rows(); ++r)
      for (const auto& [column, field] : s.columns) {
        ASSERT_TRUE(rows[r].count(field)) << s.source << " has no " << field;
        // The float the source's decimal text rounds to, exactly.
        float want = std::stof(rows[r].at(field));
        ASSERT_EQ(l->cell(*m, r, column), want)
            << s.file << " row " << r << " column " << column << " (" << field << ")";
      }
  }
}

// A published value of a known size. `factor` turns the file's unit into
// the published one; `tolerance` is half a unit of the published value's
// last digit unless the comment says otherwise.
struct Known {
  int column;
  double factor;
  double published;
  double tolerance;
};

struct KnownSize {
  const char* file;
  std::vector<std::pair<int, float>> key;  // columns identifying the row
  const char* source;                      // where the published values are from
  std::vector<Known> values;
};

const KnownSize kKnown[] = {
    // ArcelorMittal sales programme (EN 10365) tables.
    {"hea.dat", {{1, 200}}, "HEA 200",
     {{7, 1, 5383, 0.5}, {8, 1e6, 36.92e6, 0.005e6}, {9, 1e6, 13.36e6, 0.005e6}, {11, 1e9, 108.0e9, 0.05e9}}},
    {"heb.dat", {{1, 300}}, "HEB 300",
     {{7, 1, 14910, 5}, {8, 1e6, 251.7e6, 0.05e6}, {9, 1e6, 85.63e6, 0.005e6}, {10, 1e6, 1.850e6, 0.0005e6},
      {11, 1e9, 1688e9, 0.5e9}}},
    {"hem.dat", {{1, 300}}, "HEM 300",
     {{7, 1, 30310, 5}, {8, 1e6, 592.0e6, 0.05e6}, {9, 1e6, 194.0e6, 0.05e6}}},
    {"ipe.dat", {{1, 300}}, "IPE 300",
     {{6, 1, 5381, 0.5}, {7, 1e6, 83.56e6, 0.005e6}, {8, 1e6, 6.038e6, 0.0005e6},
      {9, 1e6, 0.2012e6, 0.00005e6}, {10, 1e9, 125.9e9, 0.05e9}}},
    // INP 200: Iz within 0.6 %: the catalogue's fillet and toe model differs
    // a little from EN 10365's nominal shape.
    {"inp.dat", {{1, 200}}, "INP 200",
     {{5, 1e3, 3340, 5}, {6, 1e6, 2140e4, 5e4}, {8, 1e6, 117e4, 0.006 * 117e4}, {10, 1e3, 13.5e4, 0.05e4}}},
    {"upe.dat", {{1, 200}}, "UPE 200", {{8, 1, 2900, 5}, {9, 1e4, 1910e4, 5e4}, {10, 1e4, 187e4, 0.5e4}}},
    {"unp.dat", {{1, 200}}, "UNP 200",
     {{9, 1, 3220, 5}, {10, 1e4, 1910e4, 5e4}, {11, 1e4, 148e4, 0.5e4}, {14, 1e3, 228e3, 0.5e3},
      {7, 1, 20.1, 0.05}, {8, 1, 39.4, 0.05}}},
    // SCI / BCSA tables for BS 4-1 (A cm2, I cm4, W cm3, It cm4, Iw dm6).
    {"ub.dat", {{1, 457}, {2, 191}, {3, 67}}, "UB 457x191x67",
     {{4, 1, 67.1, 0.05}, {10, 100, 8550, 5}, {12, 1e4, 29400e4, 50e4}, {14, 1e3, 1470e3, 5e3},
      {15, 1e4, 1450e4, 5e4}, {18, 1e4, 37.1e4, 0.05e4}, {19, 1e9, 0.705e12, 0.0005e12}}},
    {"uc.dat", {{1, 203}, {2, 203}, {3, 46}}, "UC 203x203x46",
     {{10, 100, 5870, 5}, {12, 1e4, 4570e4, 5e4}, {13, 1e3, 450e3, 0.5e3}, {14, 1e3, 497e3, 0.5e3},
      {15, 1e4, 1550e4, 5e4}, {18, 1e4, 22.2e4, 0.05e4}, {19, 1e9, 0.143e12, 0.0005e12}}},
    {"ubp.dat", {{1, 305}, {2, 305}, {3, 79}}, "UBP 305x305x79",
     {{10, 100, 10000, 50}, {12, 1e4, 16400e4, 50e4}, {15, 1e4, 5330e4, 5e4}}},
    {"j.dat", {{1, 203}, {2, 152}, {3, 52}}, "J 203x152x52",
     {{10, 100, 6660, 5}, {12, 1e4, 4800e4, 5e4}}},
    {"pfc.dat", {{1, 430}, {2, 100}, {3, 64}}, "PFC 430x100x64",
     {{10, 100, 8210, 5}, {12, 1e4, 21900e4, 50e4}, {13, 1e3, 1020e3, 5e3}, {14, 1e3, 1220e3, 5e3},
      {15, 1e4, 722e4, 0.5e4}, {20, 10, 26.2, 0.05}}},
    // BS 4-1:1980 channel table.
    {"ch.dat", {{1, 432}, {2, 102}}, "CH 432x102x65.54", {{11, 100, 8349, 10}}},
    // The hot-finished SHS of the brief's example (EN 10210-2 tables).
    {"shs.dat", {{1, 100}, {2, 5}}, "SHS 100x100x5",
     {{3, 100, 1870, 5}, {4, 1e4, 2.79e6, 0.005e6}, {6, 1e4, 4.39e6, 0.005e6}}},
    // RHS 200x100x10 hot finished: A = 2 t (b + h - 2 t) - (4 - pi)(ro^2 -
    // ri^2) = 2*10*280 - 0.858407*(15^2 - 10^2) = 5600 - 107.30 = 5492.7.
    {"rhs.dat", {{1, 200}, {2, 100}, {3, 10}}, "RHS 200x100x10", {{4, 100, 5492.7, 0.1}}},
    // CFSHS 100x100x5 (ro = 2 t = 10, ri = 5): A = 2*5*190 - 0.858407*(100 -
    // 25) = 1900 - 64.38 = 1835.6.
    {"cfshs.dat", {{1, 100}, {3, 5}}, "CFSHS 100x100x5", {{4, 100, 1835.6, 0.1}}},
    // EN 10219-2 property table, 60x40x3.
    {"cfrhs.dat", {{1, 60}, {2, 40}, {3, 3}}, "CFRHS 60x40x3",
     {{4, 100, 541, 0.5}, {5, 1e4, 25.38e4, 0.005e4}, {6, 1e4, 13.44e4, 0.005e4},
      {7, 1e3, 10.53e3, 0.005e3}, {9, 1e4, 29.28e4, 0.005e4}}},
    // EN 10056-1 / ArcelorMittal angle tables.
    {"l1.dat", {{1, 100}, {2, 10}}, "L 100x100x10",
     {{4, 1, 1920, 5}, {5, 1, 28.2, 0.05}, {9, 1e4, 177e4, 0.5e4}, {10, 1e4, 2.80e6, 0.005e6},
      {11, 1e4, 0.730e6, 0.0005e6}}},
    {"l2.dat", {{1, 200}, {2, 100}, {3, 10}}, "L 200x100x10",
     {{5, 1, 2920, 5}, {6, 1, 69.3, 0.05}, {7, 1, 20.1, 0.05}, {12, 1, 0.263, 0.0005},
      {13, 1e4, 1220e4, 5e4}, {14, 1e4, 210e4, 0.5e4}, {15, 1e4, 1290e4, 5e4}, {16, 1e4, 135e4, 0.5e4}}},
    // The stiffener angle of the "Plate + L" example: dimensions only.
    {"l3.dat", {{1, 200}, {2, 100}, {3, 10}}, "L 200x100x10x10",
     {{4, 1, 10, 0}, {5, 1, 15, 0}, {6, 1, 7.5, 0}}},
    // Bulb flats, Corus Special Profiles bulb-flat table (EN 10067): c and
    // r1 exact; the area within 0.3 %, the spread between the brochure's
    // three-figure areas and the nominal EN 10067 shape over its sizes.
    {"hp.dat", {{1, 200}, {2, 10}}, "HP 200x10",
     {{3, 1, 28, 0}, {4, 1, 8, 0}, {5, 1, 25.6, 0.003 * 25.6}}},
    {"hp.dat", {{1, 120}, {2, 8}}, "HP 120x8",
     {{3, 1, 17, 0}, {4, 1, 5, 0}, {5, 1, 11.7, 0.003 * 11.7}}},
    // HP 430 x 20: its tabulated mass 90.8 kg/m at 7850 kg/m3 is an area of
    // 90.8 / 0.785 = 115.67 cm2, +-0.064 for half a unit of the mass.
    {"hp.dat", {{1, 430}, {2, 20}}, "HP 430x20",
     {{3, 1, 62.5, 0}, {4, 1, 19.5, 0}, {5, 1, 115.67, 0.064}}},
};

TEST(GeneratedTables, KnownSizesOfEverySeriesAgreeWithPublishedTables) {
  auto m = readShippedTables();
  for (const auto& k : kKnown) {
    const TableLayout* l = findTableLayout(k.file);
    int row = -1;
    for (int r = 0; r < l->rows() && row < 0; ++r) {
      bool match = true;
      for (const auto& [c, v] : k.key) match = match && l->cell(*m, r, c) == v;
      if (match) row = r;
    }
    ASSERT_GE(row, 0) << k.source << " not in " << k.file;
    for (const auto& v : k.values)
      EXPECT_NEAR(l->cell(*m, row, v.column) * v.factor, v.published, v.tolerance)
          << k.source << ", column " << v.column;
  }
}

// The plastic modulus the HE loader derives from the table's dimensions
// matches the published one: HEA 200, Wpl,y = (h - tf) tf b + hw^2 tw / 4
// + F (hw / 2 - 0.2234 r), F = 4 r^2 (1 - pi/4): 360000 + 46962.5 +
// 278.1 * 80.979 = 429485 mm3 (published 429.5e3).
TEST(GeneratedTables, HeaDimensionsGiveThePublishedPlasticModulus) {
  auto m = readShippedTables();
  const auto& t = m->tableHEA[5];
  double h = t[2], b = t[3], tf = t[4], tw = t[5], r = t[6], hw = h - 2 * tf;
  double F = 4 * r * r * (1 - M_PI / 4);
  double wply = (h - tf) * tf * b + hw * hw * tw / 4 + F * (hw / 2 - 0.2234 * r);
  EXPECT_NEAR(wply, 429.5e3, 0.05e3);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The channel columns give the loaders es = the distance from the back of
// the web to the shear centre, as each loader derives it. Hand values for
// parallel flanges, thin-walled theory: e = 3 b'^2 tf / (6 b' tf + h' tw)
// from the web's centre line, b' = b - tw/2, h' = h - tf, es = e - tw/2.
//  UPE 200: b' = 77, h' = 189: e = 195657 / 6216 = 31.476, es = 28.476.
//  PFC 430x100x64: b' = 94.5, h' = 411: e = 509008.5 / 15294 = 33.282,
//  es = 27.782.
// UNP 200: DIN 1026-1 tabulates the shear centre 39.4 mm from the centroid
// and the centroid 20.1 mm from the back: es = 19.3 (+-0.1).
TEST(GeneratedTables, ChannelColumnsGiveTheShearCentreFromTheBackOfTheWeb) {
  auto m = readShippedTables();
  const auto& upe = m->tableUPE[6];
  ASSERT_EQ(upe[1], 200);
  EXPECT_NEAR(upe[7], 28.476, 0.01);
  const auto& pfc = m->tablePFC[0];
  ASSERT_EQ(pfc[1], 430);
  EXPECT_NEAR(10 * pfc[21] - 10 * pfc[20], 27.782, 0.01);
  const auto& unp = m->tableUNP[6];
  ASSERT_EQ(unp[1], 200);
  EXPECT_NEAR(unp[8] - unp[7], 19.3, 0.1);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The bulb-flat areas follow the EN 10067 shape: web h x t, bulb of width c
// beyond the web face with its flank at 30 degrees, tip and root rounded
// with r1. By hand, with tan 30 = 0.577350:
//   A = h t + c (1 + 0.577350) r1 + c^2 0.577350 / 2 - (1 - pi/4) r1^2
//  HP 80 x 5:   400 + 14 * 6.30940 + 196 * 0.288675 - 0.214602 * 16
//             = 400 + 88.332 + 56.580 - 3.434 = 541.478 mm2
//  HP 200 x 10: 2000 + 28 * 12.6188 + 784 * 0.288675 - 0.214602 * 64
//             = 2000 + 353.326 + 226.321 - 13.735 = 2565.912 mm2
//  HP 430 x 20: 8600 + 62.5 * 30.7583 + 3906.25 * 0.288675 - 0.214602 * 380.25
//             = 8600 + 1922.395 + 1127.637 - 81.602 = 11568.43 mm2
// Tolerance 0.001 cm2: the generator follows the arcs with chords.
TEST(GeneratedTables, BulbFlatAreasFollowTheEn10067Shape) {
  auto m = readShippedTables();
  struct Case {
    int row;
    float h, t;
    double area;  // cm2
  };
  const Case cases[] = {{0, 80, 5, 5.41478}, {15, 200, 10, 25.65912}, {46, 430, 20, 115.6843}};
  for (const auto& c : cases) {
    const auto& r = m->tableHP[c.row];
    ASSERT_EQ(r[1], c.h);
    ASSERT_EQ(r[2], c.t);
    EXPECT_NEAR(r[5], c.area, 0.001) << "HP " << c.h << "x" << c.t;
  }
  // Row 47 is a spare row and stays empty.
  for (int col = 0; col <= 5; ++col) EXPECT_EQ(m->tableHP[47][col], 0.0f);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
