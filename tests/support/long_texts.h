// A long text of words, as a user types a long project name or title: the
// words of a title over and over, cut to exactly `n` bytes. The report
// tests and benchmarks print it in the title box.
#pragma once

#include <cstddef>
#include <string>

namespace membrix::test {

inline std::string titleOf(std::size_t n) {
  static const char* const kWords[] = {"Extension ", "of ", "the ", "northern ",
                                       "production ", "hall, ", "phase ", "2: "};
  std::string text;
  for (std::size_t i = 0; text.size() < n; ++i) text += kWords[i % 8];
  text.resize(n);
  return text;
}

}  // namespace membrix::test
