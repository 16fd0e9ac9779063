#include "base/stored_text.h"

namespace membrix {

std::optional<std::string> storedTextProblem(std::string_view text,
                                             StoredText kind) {
  if (text.find_first_of("\r\n") != std::string_view::npos)
    return std::string(" The text cannot hold a line break. ");
  if (kind == StoredText::Quoted && text.find('"') != std::string_view::npos)
    return std::string(" The text cannot hold a double quote (\"). ");
  return std::nullopt;
}

}  // namespace membrix
