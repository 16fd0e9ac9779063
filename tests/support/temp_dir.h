// A fresh folder under the system's temporary folder for one test, named
// after the test process and the test (suite and name), so that two builds
// running the same test at once keep apart, and removed with everything in
// it at the end.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace membrix::test {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised tests
    path_ = std::filesystem::temp_directory_path() /
            ("membrix-" + prefix + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A folder inside, with a trailing '/', as the model keeps folders.
  std::string folder(const std::string& name) const {
    return (path_ / name).string() + "/";
  }

 private:
  std::filesystem::path path_;
};

}  // namespace membrix::test
