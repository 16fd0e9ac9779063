// Models for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/model.h"

namespace membrix::test {

// Steel grades of the shipped material table: S235, S275 and S355 (fy 235,
// 275 and 355 MPa up to 40 mm), EN 1993-1-1 Table 3.1.
constexpr int16_t kS235 = 0;
constexpr int16_t kS275 = 2;
constexpr int16_t kS355 = 5;

// The data folder of the build (tables, material table, default settings).
inline std::string testDataFolder() { return MEMBRIX_TEST_DATA_DIR; }

// A model as the program has it after start-up: newProject, then initSetup
// with the build's data folder (tables, material table, shipped settings; no
// per-user folder), the project unchanged from there (keepAsSaved).
// Allocated on the heap: the model is large.
std::unique_ptr<Model> startedModel(Ui* ui = nullptr);

}  // namespace membrix::test
