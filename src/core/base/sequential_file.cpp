#include "base/sequential_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/number_format.h"

namespace membrix::seq {
namespace {

std::string_view trim(std::string_view s) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The shortest digits that read back to the value; an exponent is written
// with a capital E ("1.185E+09"), as the files have always held it.
template <class T>
std::string shortest(T value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

}  // namespace

std::string text(std::string_view value) {
  std::string s;
  s.reserve(value.size() + 2);
  s.push_back('"');
  s.append(value);
  s.push_back('"');
  return s;
}

std::string truth(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

std::string number(int value) { return std::to_string(value); }

std::string number(float value) { return shortest(value); }

std::string number(double value) {
  auto single = static_cast<float>(value);
  if (std::isfinite(value) && static_cast<double>(single) == value)
    return shortest(single);
  return shortest(value);
}

std::optional<double> readNumber(std::string_view field) {
  std::string_view s = trim(field);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Only digits, one point and an exponent make a number here; this keeps
  // "inf", "nan" and hexadecimal forms out.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) ||
                     s.front() == '.'))
    return std::nullopt;
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v,
                           std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return negative ? -v : v;
}

std::optional<int16_t> toInt16(double value) {
  const double r = roundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int16_t> readInt16(std::string_view field) {
  auto v = readNumber(field);
  if (!v) return std::nullopt;
  return toInt16(*v);
}

std::optional<int16_t> readTruth(std::string_view field) {
  std::string_view s = trim(field);
  if (s == "#TRUE#") return int16_t{-1};
  if (s == "#FALSE#") return int16_t{0};
  auto v = readNumber(s);
  if (!v) return std::nullopt;
  return static_cast<int16_t>(*v != 0 ? -1 : 0);
}

std::optional<std::string> readText(std::string_view field) {
  std::string_view s = trim(field);
  if (s.empty() || s.front() != '"') {
    if (s.find('"') != std::string_view::npos) return std::nullopt;
    return std::string(s);
  }
  auto close = s.find('"', 1);
  if (close == std::string_view::npos || !trim(s.substr(close + 1)).empty())
    return std::nullopt;
  return std::string(s.substr(1, close - 1));
}

namespace {

// The length of the well-formed UTF-8 character of two to four bytes that
// begins s (no overlong form, no surrogate, nothing beyond U+10FFFF), or 0.
std::size_t utf8Character(std::string_view s) {
  auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t n = 0;
  unsigned lowest = 0, highest = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, lowest = lead == 0xE0 ? 0xA0 : 0x80, highest = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, lowest = lead == 0xF0 ? 0x90 : 0x80, highest = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (s.size() < n || byte(1) < lowest || byte(1) > highest) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

}  // namespace

std::string printableExcerpt(std::string_view line, std::size_t most) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  std::size_t characters = 0;  // shown so far, an escape's four counted
  while (!line.empty()) {
    const auto c = static_cast<unsigned char>(line.front());
    std::size_t taken = 1;
    std::size_t width = 1;
    std::string next;  // the next character as shown
    if (c >= 0x20 && c < 0x7F) {
      next = static_cast<char>(c);
    } else if (const std::size_t n = c >= 0x80 ? utf8Character(line) : 0; n > 0) {
      next = line.substr(0, n);
      taken = n;
    } else {
      next = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
      width = next.size();
    }
    // Cut after the last whole character or escape that fits.
    if (characters + width > most) {
      shown += "...";
      break;
    }
    shown += next;
    characters += width;
    line.remove_prefix(taken);
  }
  return shown;
}

std::vector<std::string> splitLines(std::string_view content) {
  std::vector<std::string> lines;
  while (!content.empty()) {
    std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return splitLines(content);
}

bool replaceFile(const std::string& path, const std::string& content,
                 std::string& error) {
  namespace fs = std::filesystem;
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "the file cannot be created";
      return false;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    out.close();
    if (!out) {
      error = "the file cannot be written completely";
      std::error_code ignored;
      fs::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    error = ec.message();
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  return true;
}

}  // namespace membrix::seq
