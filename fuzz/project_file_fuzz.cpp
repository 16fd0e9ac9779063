// Fuzzes the project-file reader. Besides crashes and sanitizer findings it
// checks the reader's promises:
// - a file that is refused leaves the model exactly as it was, and the
//   message says why in printable text, whatever bytes the file holds;
// - a file that is taken over holds only valid values, and writing the
//   project again and reading that back gives the same file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/sequential_file.h"
#include "fuzz_model.h"
#include "main/project_checks.h"
#include "main/project_file.h"

using namespace membrix;

namespace {

// libFuzzer reports the input that broke the promise.
[[noreturn]] void broken(const char* promise) {
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<Model> base = fuzz::startedModel();
  static const std::string baseText = projectFileText(*base);
  // Reused, so that a run does not allocate a model of its own.
  static const std::unique_ptr<Model> m = std::make_unique<Model>();
  static const std::unique_ptr<Model> again = std::make_unique<Model>();

  *m = *base;
  std::string_view content(reinterpret_cast<const char*>(data), size);
  ProjectReadResult r = readProjectText(*m, content);
  if (!r.ok()) {
    if (projectFileText(*m) != baseText) broken("a refused file changed the model");
    if (seq::printableExcerpt(r.detail, r.detail.size()) != r.detail)
      broken("a refusal shows bytes that are no text");
    return 0;
  }
  if (projectProblem(*m)) broken("an accepted file holds an invalid value");
  const std::string written = projectFileText(*m);
  *again = *base;
  if (!readProjectText(*again, written).ok()) broken("a written project cannot be read");
  if (projectFileText(*again) != written) broken("a written project reads back different");
  return 0;
}
