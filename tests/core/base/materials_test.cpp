#include "base/materials.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "model/errors.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

namespace fs = std::filesystem;

class MaterialFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("membrix-mat-" + std::to_string(::getpid()) + "-" +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    m_ = std::make_unique<Model>();
    m_->dataFolder = dir_.string() + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& content) {
    std::ofstream(dir_ / kMaterialFile, std::ios::binary) << content;
  }
  fs::path dir_;
  std::unique_ptr<Model> m_;
};

TEST(ShippedMaterials, HoldTheTableThreeOneGradesWithS355AtIndexFive) {
  auto m = test::startedModel();
  EXPECT_EQ(m->materialLastIndex, 30);
  EXPECT_EQ(m->materialName[5], "S355 (EN 10025-2)");
  EXPECT_FLOAT_EQ(m->materialTable[5][1], 355);  // EN 1993-1-1 Table 3.1
  EXPECT_FLOAT_EQ(m->materialTable[5][2], 335);
  EXPECT_FLOAT_EQ(m->materialTable[0][1], 235);
  EXPECT_FLOAT_EQ(m->materialTable[0][2], 215);
  EXPECT_EQ(m->materialName[30], "User defined");
}

TEST_F(MaterialFileTest, EightLinesMakeGradeSevenTheUserGrade) {
  std::string content;
  for (int i = 0; i < 8; ++i)
    content += "G" + std::to_string(i) + "\t" + std::to_string(200 + i) + "\t" +
               std::to_string(100 + i) + "\r\n";
  write(content);
  ASSERT_EQ(readMaterials(*m_), MaterialFile::Read);
  EXPECT_EQ(m_->materialLastIndex, 7);
  EXPECT_EQ(m_->materialName[6], "G6");
  EXPECT_FLOAT_EQ(m_->materialTable[6][2], 106);
}

TEST_F(MaterialFileTest, ABadFieldKeepsItsOldValueAndTheLineStillCounts) {
  m_->materialTable[1][1] = 999;
  write("A\t235\t215\r\nB\tx\t255\r\nC\r\n");
  ASSERT_EQ(readMaterials(*m_), MaterialFile::Read);
  EXPECT_EQ(m_->materialLastIndex, 2);
  EXPECT_FLOAT_EQ(m_->materialTable[1][1], 999);
  EXPECT_FLOAT_EQ(m_->materialTable[1][2], 255);
  EXPECT_EQ(m_->materialName[2], "C");
}

TEST_F(MaterialFileTest, MoreThanThirtyOneLinesStopAtIndexThirty) {
  std::string content;
  for (int i = 0; i < 40; ++i) content += "G\t300\t280\r\n";
  write(content);
  ASSERT_EQ(readMaterials(*m_), MaterialFile::Read);
  EXPECT_EQ(m_->materialLastIndex, 30);
}

TEST_F(MaterialFileTest, AMissingFileLeavesAUsableUserGrade) {
  m_->steelGrade = 5;
  EXPECT_EQ(readMaterials(*m_), MaterialFile::Missing);
  EXPECT_EQ(m_->materialLastIndex, 0);
  EXPECT_EQ(m_->steelGrade, 0);
  EXPECT_GT(m_->fy, 0);
  m_->gammaM0 = 1.0;
  setMaterial(*m_, m_->steelGrade);  // no division by a zero fy
  EXPECT_TRUE(std::isfinite(m_->epsilon));
}

// An empty file, or one of blank lines only, names no grade: the list keeps
// the user grade (not an empty list with steelGrade -1).
TEST_F(MaterialFileTest, AFileWithoutGradesLeavesTheUserGradeAsAMissingOneDoes) {
  for (const char* content : {"", "\r\n\r\n"}) {
    m_->steelGrade = 5;
    write(content);
    EXPECT_EQ(readMaterials(*m_), MaterialFile::Empty) << content;
    EXPECT_EQ(m_->materialLastIndex, 0);
    EXPECT_EQ(m_->materialName[0], "User defined");
    EXPECT_EQ(m_->steelGrade, 0);
    EXPECT_GT(m_->fy, 0);
  }
}

class SetMaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ = test::startedModel(&ui_);
    m_->gammaM0 = 1.0;
  }
  test::RecordingUi ui_;
  std::unique_ptr<Model> m_;
};

TEST_F(SetMaterialTest, FortyMillimetresTakesTheThinColumn) {
  m_->tmax = 40;
  setMaterial(*m_, 5);
  EXPECT_FLOAT_EQ(m_->fy, 355);
  m_->tmax = 40.5f;
  setMaterial(*m_, 5);
  EXPECT_FLOAT_EQ(m_->fy, 335);
}

TEST_F(SetMaterialTest, DerivesEpsilonDesignStrengthAndTheField) {
  m_->tmax = 10;
  m_->gammaM0 = 1.05;
  setMaterial(*m_, 5);
  EXPECT_NEAR(m_->epsilon, 0.8136, 5e-5);  // sqrt(235/355) = 0.81362
  EXPECT_NEAR(m_->fd, 355 / 1.05, 1e-3);
  EXPECT_EQ(ui_.text("membrix", "ifyk"), "355");
}

TEST_F(SetMaterialTest, TheUserGradeKeepsTheTypedYieldStrength) {
  m_->fy = 95;
  setMaterial(*m_, m_->materialLastIndex);
  EXPECT_FLOAT_EQ(m_->fy, 95);
  EXPECT_EQ(ui_.text("membrix", "ifyk"), "095");
  EXPECT_NEAR(m_->epsilon, std::sqrt(235.0 / 95.0), 1e-6);
}

TEST_F(SetMaterialTest, AGradeOutsideTheTableIsACalculationFailure) {
  EXPECT_THROW(setMaterial(*m_, -1), CalcFailure);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
