// Models for tests.
#pragma once

#include <memory>
#include <string>

#include "model/model.h"

namespace membrix::test {

// The data folder of the build (tables, material table, default settings).
inline std::string testDataFolder() { return MEMBRIX_TEST_DATA_DIR; }

// A model as the program has it after start-up: newProject, then initSetup
// with the build's data folder (tables, material table, shipped settings; no
// per-user folder), the project unchanged from there (keepAsSaved).
// Allocated on the heap: the model is large.
std::unique_ptr<Model> startedModel(Ui* ui = nullptr);

}  // namespace membrix::test
