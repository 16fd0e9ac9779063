#include "base/number_input.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "model/model.h"

namespace membrix {

int16_t detectDecimalComma(Model& m, std::string_view localeOneDotOne) {
  int c = localeOneDotOne.compare("1.1");
  m.decimalComma = static_cast<int16_t>(c < 0 ? -1 : (c > 0 ? 1 : 0));
  return m.decimalComma;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

float radixNumber(std::string_view s, int base) {
  if (s.empty()) throw InputMismatch();
  long long v = 0;
  for (char c : s) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      throw InputMismatch();
    if (digit >= base) throw InputMismatch();
    // Beyond 32 bits a number all the same, too large for any field.
    if (v > 0xFFFFFFFFLL) continue;
    v = v * base + digit;
  }
  if (v > 0xFFFFFFFFLL) return std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

}  // namespace

float parseNumber(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && isBlank(text[a])) ++a;
  while (b > a && isBlank(text[b - 1])) --b;
  std::string_view s = text.substr(a, b - a);
  if (s.empty()) return 0.0f;

  if (s.size() > 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return radixNumber(s.substr(2), 16);
    if (s[1] == 'O' || s[1] == 'o') return radixNumber(s.substr(2), 8);
  }

  // sign, digits, one separator, digits, optional exponent
  std::string n;
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') n.push_back(s[i++]);
  int mantissaDigits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    n.push_back(s[i++]);
    ++mantissaDigits;
  }
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    n.push_back('.');
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      n.push_back(s[i++]);
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) throw InputMismatch();
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    n.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) n.push_back(s[i++]);
    int expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      n.push_back(s[i++]);
      ++expDigits;
    }
    if (expDigits == 0) throw InputMismatch();
  }
  if (i != s.size()) throw InputMismatch();

  // strtod gives a number beyond double (1e400) as HUGE_VAL of its sign, a
  // number too small for it (1e-400) as 0.
  const double v = std::strtod(n.c_str(), nullptr);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::fabs(v) > std::numeric_limits<float>::max()) return v < 0 ? -kInfinity : kInfinity;
  return static_cast<float>(v);
}

}  // namespace membrix
