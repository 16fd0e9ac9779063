#include "base/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/model.h"

namespace membrix {
namespace {

// Every number is built in place: the digits come from std::to_chars into
// a small buffer, are rounded there, and the text is written once into a
// string of its final length.

struct Pattern {
  int intRequired = 0;   // '0' digits before the point
  int intOptional = 0;   // '#' digits before the point
  bool point = false;
  int decRequired = 0;   // '0' digits after the point
  int decOptional = 0;   // '#' digits after the point
  bool exponent = false;
  bool exponentPlus = false;  // "E+": sign always
  char exponentLetter = 'E';
  int expDigits = 0;     // required exponent digits
  std::string_view suffix;  // literal text after the number
};

Pattern parsePattern(std::string_view p) {
  Pattern r;
  std::size_t i = 0;
  for (; i < p.size() && (p[i] == '#' || p[i] == '0'); ++i)
    (p[i] == '0' ? r.intRequired : r.intOptional)++;
  if (i < p.size() && p[i] == '.') {
    r.point = true;
    for (++i; i < p.size() && (p[i] == '#' || p[i] == '0'); ++i)
      (p[i] == '0' ? r.decRequired : r.decOptional)++;
  }
  if (i + 1 < p.size() && (p[i] == 'E' || p[i] == 'e') &&
      (p[i + 1] == '+' || p[i + 1] == '-')) {
    std::size_t j = i + 2;
    int digits = 0;
    while (j < p.size() && (p[j] == '0' || p[j] == '#')) {
      if (p[j] == '0') ++digits;
      ++j;
    }
    if (j > i + 2) {
      r.exponent = true;
      r.exponentLetter = p[i];
      r.exponentPlus = p[i + 1] == '+';
      r.expDigits = digits;
      i = j;
    }
  }
  r.suffix = p.substr(i);
  return r;
}

// A non-negative decimal number: value = 0.d[0]d[1]..d[n-1] x 10^pointPos,
// d[0] not 0; n = 0 is the value 0.
struct Decimal {
  char d[24];
  int n = 0;
  int pointPos = 0;

  char digitAt(int i) const { return i >= 0 && i < n ? d[i] : '0'; }
};

// The 15 significant digits of a value: an integer of 15 digits and the
// decimal exponent of its first digit, value = digits x 10^(exp10 - 14).
struct Digits15 {
  std::uint64_t digits = 0;
  int exp10 = 0;
};

using u128 = unsigned __int128;

constexpr std::array<u128, 25> kPowersOf10 = [] {
  std::array<u128, 25> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();
constexpr std::uint64_t k1e14 = 100000000000000ULL;
constexpr std::uint64_t k1e15 = 1000000000000000ULL;

// The correctly rounded 15 digits by exact integer arithmetic, for the
// normal values from 1e-8 to 2^100 that the program shows; false where a
// value lies outside them or exactly halfway between two 15-digit values
// (the general conversion decides those).
bool exactDigits15(double v, Digits15& out) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const int biased = static_cast<int>(bits >> 52) & 0x7ff;
  if (biased == 0 || biased == 0x7ff) return false;
  const std::uint64_t mant = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
  const int e2 = biased - 1075;  // v = mant x 2^e2
  // 2^(biased - 1023) <= v < 2^(biased - 1022): the decimal exponent is
  // floor((biased - 1023) log10 2) or one more.
  int exp10 = static_cast<int>(
      (static_cast<std::int64_t>(biased - 1023) * 1262611) >> 22);
  for (int attempt = 0; attempt < 2; ++attempt, ++exp10) {
    const int s = 14 - exp10;  // v x 10^s lies in [1e14, 1e15)
    u128 q, rem = 0, half = 0;  // v x 10^s = q + rem / (2 half)
    if (s >= 0) {
      if (s > 22) return false;
      const u128 scaled = static_cast<u128>(mant) * kPowersOf10[static_cast<std::size_t>(s)];
      if (e2 >= 0) {
        if (e2 > 10) return false;
        q = scaled << e2;
      } else {
        const int k = -e2;
        if (k > 120) return false;
        q = scaled >> k;
        rem = scaled - (q << k);
        half = static_cast<u128>(1) << (k - 1);
      }
    } else {
      if (-s > 24 || e2 > 47) return false;
      const u128 divisor = kPowersOf10[static_cast<std::size_t>(-s)] << (e2 < 0 ? -e2 : 0);
      const u128 scaled = static_cast<u128>(mant) << (e2 > 0 ? e2 : 0);
      q = scaled / divisor;
      // Compared in doubled units: rem / divisor against 1/2.
      rem = 2 * (scaled - q * divisor);
      half = divisor;
    }
    if (q >= k1e15) continue;  // the exponent is one more
    if (q < k1e14) return false;
    if (rem == half && half != 0) return false;
    std::uint64_t digits = static_cast<std::uint64_t>(q) + (rem > half ? 1 : 0);
    int e = exp10;
    if (digits == k1e15) {  // 9.99..95 -> 1.00..0 x 10 one up
      digits = k1e14;
      ++e;
    }
    out = {digits, e};
    return true;
  }
  return false;
}

// The value's 15 significant decimal digits, as "%.14e" gives them (not the
// shortest digits that read back: 0.04999999999999999 keeps its 9s).
Decimal toDecimal(double v) {
  Decimal r;
  if (v == 0) return r;
  Digits15 x;
  if (exactDigits15(v, x)) {
    for (int i = 14; i >= 0; --i) {
      r.d[i] = static_cast<char>('0' + x.digits % 10);
      x.digits /= 10;
    }
    r.n = 15;
    r.pointPos = x.exp10 + 1;
  } else {
    // d.dddddddddddddde[+-]xx(x): the digits and the exponent sit at fixed
    // places.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v,
                                   std::chars_format::scientific, 14);
    r.d[0] = buf[0];
    std::memcpy(r.d + 1, buf + 2, 14);
    r.n = 15;
    int exp10 = 0;
    for (const char* q = buf + 18; q < res.ptr; ++q) exp10 = exp10 * 10 + (*q - '0');
    r.pointPos = (buf[17] == '-' ? -exp10 : exp10) + 1;
  }
  // Trailing zeros carry no information.
  while (r.n > 1 && r.d[r.n - 1] == '0') --r.n;
  return r;
}

// Rounds to `decimals` places, halves away from zero on the digits held.
Decimal roundDecimal(Decimal x, int decimals) {
  if (x.n == 0) return x;
  const int keep = x.pointPos + decimals;  // significant digits kept
  if (keep >= x.n) return x;
  if (keep < 0) return Decimal{};  // the first dropped digit is a leading 0
  const bool up = x.d[keep] >= '5';
  x.n = keep;
  if (up) {
    int k = keep - 1;
    while (k >= 0 && x.d[k] == '9') --k;
    if (k >= 0) {
      x.d[k]++;
      x.n = k + 1;
    } else {  // 0.999.. -> 1.000..
      x.d[0] = '1';
      x.n = 1;
      ++x.pointPos;
    }
  }
  return x;
}

// How many of `decimals` fraction digits are shown: the required ones, and
// the optional ones up to the last digit that is not 0.
int shownDecimals(const Decimal& x, int decimals, int required) {
  int shown = decimals;
  while (shown > required && x.digitAt(x.pointPos + shown - 1) == '0') --shown;
  return shown;
}

// The exponent of the scientific forms: letter, sign and at least
// `digits` digits.
struct Exponent {
  bool shown = false;
  char letter = 'E';
  char sign = 0;  // '-', '+' or none
  int value = 0;  // not negative
  int digits = 0;
};

// Writes the text of the rounded number once, into a string of its final
// length: sign, integer digits (at least intDigits of them), the point and
// `decimals` fraction digits, the exponent and the suffix.
std::string compose(bool minus, const Decimal& x, int intDigits, bool point,
                    char sep, int decimals, const Exponent& e,
                    std::string_view suffix) {
  const int significantInt = x.n > 0 && x.pointPos > 0 ? x.pointPos : 0;
  const int intLen = std::max(significantInt, intDigits);
  char expBuf[12];
  const char* expEnd = expBuf;
  if (e.shown) expEnd = std::to_chars(expBuf, expBuf + sizeof expBuf, e.value).ptr;
  const int expLen = static_cast<int>(expEnd - expBuf);
  const int expPad = e.shown ? std::max(0, e.digits - expLen) : 0;
  const std::size_t len =
      static_cast<std::size_t>(minus) + static_cast<std::size_t>(intLen) +
      (point ? 1 + static_cast<std::size_t>(decimals) : 0) +
      (e.shown ? 1 + static_cast<std::size_t>(e.sign != 0) +
                     static_cast<std::size_t>(expPad + expLen)
               : 0) +
      suffix.size();
  std::string out(len, '0');
  char* o = out.data();
  if (minus) *o++ = '-';
  // Integer digits, right-aligned over intLen places.
  for (int i = 0; i < intLen; ++i) *o++ = x.digitAt(x.pointPos - intLen + i);
  if (point) {
    *o++ = sep;
    for (int i = 0; i < decimals; ++i) *o++ = x.digitAt(x.pointPos + i);
  }
  if (e.shown) {
    *o++ = e.letter;
    if (e.sign != 0) *o++ = e.sign;
    o += expPad;  // already '0'
    o = std::copy(static_cast<const char*>(expBuf), expEnd, o);
  }
  std::copy(suffix.begin(), suffix.end(), o);
  return out;
}

std::string fixed(double value, const Pattern& p, char sep) {
  const int decimals = p.decRequired + p.decOptional;
  const Decimal x = roundDecimal(toDecimal(std::fabs(value)), decimals);
  // A value that rounds to zero shows no minus sign.
  const bool minus = value < 0 && x.n > 0;
  return compose(minus, x, p.intRequired, p.point, sep,
                 shownDecimals(x, decimals, p.decRequired), Exponent{},
                 p.suffix);
}

std::string scientific(double value, const Pattern& p, char sep) {
  const int mantDigits = std::max(1, p.intRequired + p.intOptional);
  const int decimals = p.decRequired + p.decOptional;
  int exp10 = 0;
  Decimal x;
  int shown = p.decRequired;
  if (value != 0) {
    x = toDecimal(std::fabs(value));
    exp10 = x.pointPos - mantDigits;
    x.pointPos = mantDigits;
    x = roundDecimal(x, decimals);
    if (x.pointPos > mantDigits) {  // 9.9995 -> 10.000: 1.0000 one up
      x.pointPos = mantDigits;
      ++exp10;
    }
    shown = shownDecimals(x, decimals, p.decRequired);
  }
  const Exponent e{true, p.exponentLetter,
                   exp10 < 0 ? '-' : (p.exponentPlus ? '+' : '\0'),
                   std::abs(exp10), p.expDigits};
  return compose(value < 0, x, mantDigits, p.point, sep, shown, e, p.suffix);
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern,
                         char decimalSeparator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  const Pattern p = parsePattern(pattern);
  return p.exponent ? scientific(value, p, decimalSeparator)
                    : fixed(value, p, decimalSeparator);
}

std::string fmt(const Model& m, double value, std::string_view pattern) {
  return formatNumber(value, pattern, m.decimalComma != 0 ? ',' : '.');
}

std::string formatGeneral(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (value == 0) return "0";
  // Seven significant digits, the precision of a single-precision value.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value,
                         std::chars_format::general, 7);
  std::string s(buf, r.ptr);
  for (char& ch : s) {
    if (ch == '.') ch = decimalSeparator;
    else if (ch == 'e') ch = 'E';
  }
  return s;
}

std::string fmtGeneral(const Model& m, double value) {
  return formatGeneral(value, m.decimalComma != 0 ? ',' : '.');
}

}  // namespace membrix
