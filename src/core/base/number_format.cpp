#include "base/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/typed_number.h"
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
// shortest digits that read back: 0.04999999999999999 keeps its 9s). v > 0.
Digits15 toDigits15(double v) {
  Digits15 x;
  if (exactDigits15(v, x)) return x;
  // d.dddddddddddddde[+-]xx(x): the digits and the exponent sit at fixed
  // places.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v,
                                 std::chars_format::scientific, 14);
  x.digits = static_cast<std::uint64_t>(buf[0] - '0');
  for (int i = 2; i < 16; ++i) x.digits = x.digits * 10 + static_cast<std::uint64_t>(buf[i] - '0');
  int exp10 = 0;
  for (const char* q = buf + 18; q < res.ptr; ++q) exp10 = exp10 * 10 + (*q - '0');
  x.exp10 = buf[17] == '-' ? -exp10 : exp10;
  return x;
}

Decimal toDecimal(const Digits15& x) {
  Decimal r;
  std::uint64_t digits = x.digits;
  for (int i = 14; i >= 0; --i) {
    r.d[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  r.n = 15;
  r.pointPos = x.exp10 + 1;
  // Trailing zeros carry no information.
  while (r.n > 1 && r.d[r.n - 1] == '0') --r.n;
  return r;
}

// ---- the usual case in integers: a rounded value R = value x 10^decimals
// that fits 64 bits.

constexpr std::uint64_t pow10u(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}
constexpr std::array<std::uint64_t, 20> kPow10u = [] {
  std::array<std::uint64_t, 20> p{};
  for (int i = 0; i < 20; ++i) p[static_cast<std::size_t>(i)] = pow10u(i);
  return p;
}();

// digits x 10^shift rounded to a whole number, halves away from zero on the
// 15 digits (the first digit dropped decides); false when it would not fit.
bool roundScaled(std::uint64_t digits, int shift, std::uint64_t& r) {
  if (shift >= 0) {
    if (shift > 4) return false;  // 1e15 x 1e4 still fits
    r = digits * kPow10u[static_cast<std::size_t>(shift)];
  } else if (shift < -15) {
    r = 0;  // the first digit dropped is a leading 0
  } else {
    const std::uint64_t p = kPow10u[static_cast<std::size_t>(-shift)];
    r = (digits + p / 2) / p;
  }
  return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes n (< 10^width) as exactly `width` digits, leading zeros included.
void writeDigits(char* out, std::uint64_t n, int width) {
  int i = width;
  while (i >= 2) {
    const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
    n /= 100;
    out[--i] = kDigitPairs[pair + 1];
    out[--i] = kDigitPairs[pair];
  }
  if (i == 1) out[0] = static_cast<char>('0' + n % 10);
}

int digitCount(std::uint64_t n) {
  int c = 0;
  while (c < 20 && n >= kPow10u[static_cast<std::size_t>(c)]) ++c;
  return c;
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
// What follows the fraction digits: the exponent, if shown, and the suffix.
class Tail {
 public:
  Tail(const Exponent& e, std::string_view suffix) : e_(e), suffix_(suffix) {
    if (e.shown)
      expLen_ = static_cast<int>(std::to_chars(buf_, buf_ + sizeof buf_, e.value).ptr - buf_);
    expPad_ = e.shown ? std::max(0, e.digits - expLen_) : 0;
  }
  std::size_t size() const {
    return (e_.shown ? 1 + static_cast<std::size_t>(e_.sign != 0) +
                           static_cast<std::size_t>(expPad_ + expLen_)
                     : 0) +
           suffix_.size();
  }
  // Writes it at o, in a string filled with '0'.
  void write(char* o) const {
    if (e_.shown) {
      *o++ = e_.letter;
      if (e_.sign != 0) *o++ = e_.sign;
      o += expPad_;  // already '0'
      o = std::copy(buf_, buf_ + expLen_, o);
    }
    std::copy(suffix_.begin(), suffix_.end(), o);
  }

 private:
  Exponent e_;
  std::string_view suffix_;
  char buf_[12];
  int expLen_ = 0, expPad_ = 0;
};

// A string of '0' for sign, intLen integer digits, the point and `decimals`
// fraction digits, then the tail.
std::string zeros(bool minus, int intLen, bool point, int decimals, const Tail& tail) {
  return std::string(static_cast<std::size_t>(minus) + static_cast<std::size_t>(intLen) +
                         (point ? 1 + static_cast<std::size_t>(decimals) : 0) + tail.size(),
                     '0');
}

std::string compose(bool minus, const Decimal& x, int intDigits, bool point,
                    char sep, int decimals, const Exponent& e,
                    std::string_view suffix) {
  const int significantInt = x.n > 0 && x.pointPos > 0 ? x.pointPos : 0;
  const int intLen = std::max(significantInt, intDigits);
  const Tail tail(e, suffix);
  std::string out = zeros(minus, intLen, point, decimals, tail);
  char* o = out.data();
  if (minus) *o++ = '-';
  // Integer digits, right-aligned over intLen places.
  for (int i = 0; i < intLen; ++i) *o++ = x.digitAt(x.pointPos - intLen + i);
  if (point) {
    *o++ = sep;
    for (int i = 0; i < decimals; ++i) *o++ = x.digitAt(x.pointPos + i);
  }
  tail.write(o);
  return out;
}

// The same text from the rounded value R = value x 10^decimals as an
// integer (see roundScaled).
std::string composeScaled(bool minus, std::uint64_t R, int decimals, int intDigits,
                          bool point, char sep, int decRequired, const Exponent& e,
                          std::string_view suffix) {
  const std::uint64_t scale = kPow10u[static_cast<std::size_t>(decimals)];
  const std::uint64_t whole = R / scale;
  std::uint64_t fraction = R % scale;
  int shown = decimals;
  while (shown > decRequired && fraction % 10 == 0) {
    fraction /= 10;
    --shown;
  }
  const int intLen = std::max(digitCount(whole), intDigits);
  const Tail tail(e, suffix);
  std::string out = zeros(minus, intLen, point, shown, tail);
  char* o = out.data();
  if (minus) *o++ = '-';
  writeDigits(o, whole, intLen);
  o += intLen;
  if (point) {
    *o++ = sep;
    writeDigits(o, fraction, shown);
    o += shown;
  }
  tail.write(o);
  return out;
}

// The powers of ten that are exact doubles.
constexpr double kPow10d[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// a x 10^decimals rounded to a whole number R as the 15 digits round
// (a > 0, decimals 0 to 15), without the digits, where a lies far from a
// tie of its last decimal, as most values do: the 15 digits lie within
// 5e-15 of a, the scaled value within 1.1e-16 of a x 10^decimals, so a
// tie further than 1e-14 of it away lies on the same side of both (and
// the fraction of the scaled value is exact). False near a tie, where the
// 15 digits decide.
bool roundedFarFromATie(double a, int decimals, std::uint64_t& R) {
  const double scaled = a * kPow10d[decimals];
  // Past 5e13 the margin is more than half a unit: no value is that far.
  if (!(scaled < 5e13)) return false;
  const auto whole = static_cast<std::uint64_t>(scaled);  // its floor: scaled >= 0
  const double fraction = scaled - static_cast<double>(whole);
  if (!(std::fabs(fraction - 0.5) > 1e-14 * scaled)) return false;
  R = whole + (fraction > 0.5 ? 1 : 0);
  return true;
}

std::string fixed(double value, const Pattern& p, char sep) {
  const int decimals = p.decRequired + p.decOptional;
  const double a = std::fabs(value);
  if (decimals <= 15) {
    std::uint64_t R = 0;
    bool fits = true;
    if (a != 0 && !roundedFarFromATie(a, decimals, R)) {
      const Digits15 x = toDigits15(a);
      fits = roundScaled(x.digits, x.exp10 - 14 + decimals, R);
    }
    // A value that rounds to zero shows no minus sign.
    if (fits)
      return composeScaled(value < 0 && R != 0, R, decimals, p.intRequired, p.point,
                           sep, p.decRequired, Exponent{}, p.suffix);
  }
  const Decimal x = a == 0 ? Decimal{} : roundDecimal(toDecimal(toDigits15(a)), decimals);
  const bool minus = value < 0 && x.n > 0;
  return compose(minus, x, p.intRequired, p.point, sep,
                 shownDecimals(x, decimals, p.decRequired), Exponent{},
                 p.suffix);
}

std::string scientific(double value, const Pattern& p, char sep) {
  const int mantDigits = std::max(1, p.intRequired + p.intOptional);
  const int decimals = p.decRequired + p.decOptional;
  auto exponent = [&](int exp10) {
    return Exponent{true, p.exponentLetter,
                    exp10 < 0 ? '-' : (p.exponentPlus ? '+' : '\0'),
                    std::abs(exp10), p.expDigits};
  };
  if (value == 0) {
    if (mantDigits <= 19 && decimals <= 15)
      return composeScaled(false, 0, decimals, mantDigits, p.point, sep,
                           p.decRequired, exponent(0), p.suffix);
    return compose(false, Decimal{}, mantDigits, p.point, sep, p.decRequired,
                   exponent(0), p.suffix);
  }
  const Digits15 d = toDigits15(std::fabs(value));
  int exp10 = d.exp10 + 1 - mantDigits;
  std::uint64_t R = 0;
  if (decimals <= 15 && roundScaled(d.digits, mantDigits + decimals - 15, R)) {
    // The mantissa holds mantDigits + decimals digits; 9.9995 -> 10.000
    // becomes 1.0000 with the exponent one up.
    if (R == kPow10u[static_cast<std::size_t>(mantDigits + decimals)]) {
      R /= 10;
      ++exp10;
    }
    return composeScaled(value < 0, R, decimals, mantDigits, p.point, sep,
                         p.decRequired, exponent(exp10), p.suffix);
  }
  Decimal x = toDecimal(d);
  x.pointPos = mantDigits;
  x = roundDecimal(x, decimals);
  if (x.pointPos > mantDigits) {  // 9.9995 -> 10.000: 1.0000 one up
    x.pointPos = mantDigits;
    ++exp10;
  }
  return compose(value < 0, x, mantDigits, p.point, sep,
                 shownDecimals(x, decimals, p.decRequired), exponent(exp10),
                 p.suffix);
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern,
                         char decimalSeparator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  if (pattern == std::string_view(kAsTyped)) return formatGeneral(value, decimalSeparator);
  const Pattern p = parsePattern(pattern);
  return p.exponent ? scientific(value, p, decimalSeparator)
                    : fixed(value, p, decimalSeparator);
}

std::string fmt(const Model& m, double value, std::string_view pattern) {
  return formatNumber(value, pattern, m.decimalComma != 0 ? ',' : '.');
}

double printedValue(double value, int decimals) {
  if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();
  decimals = std::clamp(decimals, 0, 15);
  const double a = std::fabs(value);
  if (a == 0) return 0.0;
  // The text is a whole number below 2^53 times a power of ten: R, the
  // value rounded at its decimals as fixed() writes it, over
  // 10^decimals, or the 15 digits themselves where no digit is dropped.
  // Both factors are exact doubles (a power of ten up to 10^22), so their
  // one quotient or product is the double nearest the text, the one a
  // reader of the text gets.
  if (std::uint64_t R = 0; roundedFarFromATie(a, decimals, R)) {
    if (R == 0) return 0.0;  // "0.00", no minus sign
    const double r = static_cast<double>(R) / kPow10d[decimals];
    return value < 0 ? -r : r;
  }
  const Digits15 x = toDigits15(a);
  const int shift = x.exp10 - 14 + decimals;
  double r = 0;
  if (shift < 0) {  // digits dropped: R x 10^-decimals
    std::uint64_t R = 0;
    roundScaled(x.digits, shift, R);
    if (R == 0) return 0.0;  // "0.00", no minus sign
    r = static_cast<double>(R) / kPow10d[decimals];
  } else if (const int e = x.exp10 - 14; e < 0) {  // the 15 digits themselves
    r = static_cast<double>(x.digits) / kPow10d[-e];
  } else if (e <= 22) {
    r = static_cast<double>(x.digits) * kPow10d[e];
  } else {  // past 1e37, where 10^e is no exact double: read the text
    const std::string text = formatNumber(a, "0");
    std::from_chars(text.data(), text.data() + text.size(), r);
  }
  return value < 0 ? -r : r;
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
