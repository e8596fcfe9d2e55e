// Output editing of numbers: I, F, E, D and G fields as gfortran writes them.
//
// Digits come from std::to_chars with a precision, which is the correctly rounded decimal value of
// the binary double (ties to even), the same digits gfortran takes from the C library. The layout
// rules (optional leading zero, sign of values that round to zero, exponent forms, the choice
// between the F and E forms of G, Inf/NaN in narrow fields) follow gfortran's output byte for byte.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/fortran_format.h"

namespace quelt::fortran_format_detail {

namespace {

// Enough for the integer digits of any double (309) plus kMaxWidth + kMaxScale decimals.
constexpr int kDigitBuffer = 309 + kMaxWidth + kMaxScale + 64;

void stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// round_half_even(m * 10^q) computed exactly in integers, for a finite m >= 0, 0 <= q <= 19 and a
// result below 10^19: m = mantissa * 2^exponent, so the product is mantissa * 10^q (below 2^117)
// shifted by the exponent. False when the value is out of that range.
bool roundedIntegerExact(double m, int q, std::uint64_t& result) {
  if (q < 0 || q >= static_cast<int>(kPowersOfTen.size())) return false;
  if (m == 0.0) {
    result = 0;
    return true;
  }
  int e = 0;
  const double fraction = std::frexp(m, &e);  // m = fraction * 2^e, fraction in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int exponent = e - 53;
  using u128 = unsigned __int128;
  const u128 product = static_cast<u128>(mantissa) * kPowersOfTen[static_cast<std::size_t>(q)];
  u128 rounded = 0;
  if (exponent >= 0) {
    if (exponent >= 11) return false;  // 2^117 * 2^11 would leave 128 bits
    rounded = product << exponent;
  } else {
    const int shift = -exponent;
    if (shift >= 127) return false;
    rounded = product >> shift;
    const u128 rest = product - (rounded << shift);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  }
  if (rounded >= static_cast<u128>(10'000'000'000'000'000'000ULL)) return false;
  result = static_cast<std::uint64_t>(rounded);
  return true;
}

// Digits of round_half_even(m * 10^q) for a finite m >= 0, without leading zeros ("" for zero).
// Returns the number of digits written to `buf`.
int roundedInteger(double m, int q, char* buf) {
  std::uint64_t exact = 0;
  if (roundedIntegerExact(m, q, exact)) {
    if (exact == 0) return 0;
    char reversed[20];
    int n = 0;
    while (exact > 0) {
      reversed[n++] = static_cast<char>('0' + exact % 10);
      exact /= 10;
    }
    for (int i = 0; i < n; ++i) buf[i] = reversed[n - 1 - i];
    return n;
  }
  char tmp[kDigitBuffer];
  if (q >= 0) {
    const auto res = std::to_chars(tmp, tmp + kDigitBuffer, m, std::chars_format::fixed, q);
    int n = 0;
    for (const char* p = tmp; p < res.ptr; ++p) {
      if (*p == '.') continue;
      if (n == 0 && *p == '0') continue;
      buf[n++] = *p;
    }
    return n;
  }
  // Rounding left of the decimal point (a negative scale factor): exact on floor(m) and its
  // fractional part.
  const int p = -q;
  const double fl = std::floor(m);
  const double frac = m - fl;
  const auto res = std::to_chars(tmp, tmp + kDigitBuffer, fl, std::chars_format::fixed, 0);
  const int len = static_cast<int>(res.ptr - tmp);
  // tail: the last p digits (zero-padded on the left when the number is shorter).
  int head_len = len - p;
  int cmp = 0;  // tail compared with 5000...
  for (int i = 0; i < p; ++i) {
    const int idx = head_len + i;
    const char c = idx >= 0 ? tmp[idx] : '0';
    const char half = i == 0 ? '5' : '0';
    if (c != half) {
      cmp = c > half ? 1 : -1;
      break;
    }
  }
  if (cmp == 0 && frac > 0.0) cmp = 1;
  if (head_len < 0) head_len = 0;
  int n = 0;
  for (int i = 0; i < head_len; ++i) {
    if (n == 0 && tmp[i] == '0') continue;
    buf[n++] = tmp[i];
  }
  const bool odd = n > 0 && ((buf[n - 1] - '0') % 2 == 1);
  if (cmp > 0 || (cmp == 0 && odd)) {
    int i = n - 1;
    while (i >= 0 && buf[i] == '9') buf[i--] = '0';
    if (i >= 0) {
      ++buf[i];
    } else {
      std::memmove(buf + 1, buf, static_cast<std::size_t>(n));
      buf[0] = '1';
      ++n;
    }
  }
  return n;
}

void infNan(std::string& out, int w, bool nan, bool negative, bool plus) {
  const bool show_sign = negative || plus;
  const int mark = show_sign ? 8 : 7;
  int nb = w;
  if (nb == 0) nb = nan ? 3 : (show_sign ? 4 : 3);
  if (nb < 3) {
    stars(out, nb);
    return;
  }
  const std::size_t start = out.size();
  out.append(static_cast<std::size_t>(nb), ' ');
  char* p = out.data() + start;
  if (nan) {
    std::memcpy(p + nb - 3, "NaN", 3);
    return;
  }
  if (negative && nb == 3) {
    std::memset(p, '*', 3);
    return;
  }
  if (nb > mark) {
    std::memcpy(p + nb - 8, "Infinity", 8);
  } else {
    std::memcpy(p + nb - 3, "Inf", 3);
  }
  if (show_sign) {
    const char fin = negative ? '-' : '+';
    if (nb < 9 && nb > 3) {
      p[nb - 4] = fin;
    } else if (nb > 8) {
      p[nb - 9] = fin;
    }
  }
}

void editF(std::string& out, double m, bool negative, int w, int d, int scale, bool plus) {
  if (w > 0 && d >= w) {  // not even room for the point and the decimals
    stars(out, w);
    return;
  }
  char digits[kDigitBuffer];
  const int nd = roundedInteger(m, d + scale, digits);
  const int nbefore = nd > d ? nd - d : 0;
  const bool sign = negative || plus;
  const bool mandatory_zero = nbefore == 0 && d == 0;
  const int needed = (sign ? 1 : 0) + nbefore + (mandatory_zero ? 1 : 0) + 1 + d;
  bool lead_zero = mandatory_zero;
  int width = needed;
  if (w > 0) {
    if (needed > w) {
      stars(out, w);
      return;
    }
    if (nbefore == 0 && w > needed) lead_zero = true;
    width = w;
  }
  const int used = needed + (lead_zero && !mandatory_zero ? 1 : 0);
  out.append(static_cast<std::size_t>(width - used), ' ');
  if (sign) out += negative ? '-' : '+';
  if (lead_zero) out += '0';
  out.append(digits, static_cast<std::size_t>(nbefore));
  out += '.';
  if (nd >= d) {
    out.append(digits + nbefore, static_cast<std::size_t>(d));
  } else {
    out.append(static_cast<std::size_t>(d - nd), '0');
    out.append(digits, static_cast<std::size_t>(nd));
  }
}

void editE(std::string& out, double m, bool negative, int w, int d, int e, int scale, bool plus,
           char letter) {
  if (scale <= -d || scale >= d + 2) {
    stars(out, w);
    return;
  }
  const int nsig = scale > 0 ? d + 1 : d + scale;
  char digits[kDigitBuffer];
  int exponent = 0;
  if (m == 0.0) {
    std::memset(digits, '0', static_cast<std::size_t>(nsig));
  } else {
    char tmp[kDigitBuffer];
    const auto res = std::to_chars(tmp, tmp + kDigitBuffer, m, std::chars_format::scientific, nsig - 1);
    int n = 0;
    const char* p = tmp;
    for (; p < res.ptr && *p != 'e'; ++p) {
      if (*p != '.') digits[n++] = *p;
    }
    int s = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, s);
    exponent = s + 1 - scale;
  }
  // Exponent part.
  char expo[16];
  int ne = 0;
  const int ax = std::abs(exponent);
  if (e > 0) {
    int limit = 1;
    for (int i = 0; i < e && limit <= ax; ++i) limit *= 10;
    if (ax >= limit) {
      stars(out, w);
      return;
    }
    expo[ne++] = letter;
  } else if (ax <= 99) {
    expo[ne++] = letter;
    e = 2;
  } else if (ax <= 999) {
    e = 3;
  } else {
    stars(out, w);
    return;
  }
  expo[ne++] = exponent < 0 ? '-' : '+';
  const std::size_t exp_start = out.size();
  // exponent digits, zero-padded to e
  char eb[16];
  const auto er = std::to_chars(eb, eb + sizeof eb, ax);
  const int elen = static_cast<int>(er.ptr - eb);
  const bool sign = negative || plus;
  const int before = scale > 0 ? scale : 0;
  const int after = scale > 0 ? d - scale + 1 : d;
  const int needed = (sign ? 1 : 0) + before + 1 + after + ne + e;
  bool lead_zero = false;
  int width = needed;
  if (w > 0) {
    if (needed > w) {
      stars(out, w);
      return;
    }
    lead_zero = scale <= 0 && w > needed;
    width = w;
  }
  (void)exp_start;
  out.append(static_cast<std::size_t>(width - needed - (lead_zero ? 1 : 0)), ' ');
  if (sign) out += negative ? '-' : '+';
  if (lead_zero) out += '0';
  if (scale > 0) {
    out.append(digits, static_cast<std::size_t>(scale));
    out += '.';
    out.append(digits + scale, static_cast<std::size_t>(after));
  } else {
    out += '.';
    out.append(static_cast<std::size_t>(-scale), '0');
    out.append(digits, static_cast<std::size_t>(nsig));
  }
  out.append(expo, static_cast<std::size_t>(ne));
  out.append(static_cast<std::size_t>(e - elen), '0');
  out.append(eb, static_cast<std::size_t>(elen));
}

// 10^d by repeated multiplication, as gfortran computes it for the G decision.
double powerOfTen(int d) {
  double r = 1.0;
  const int n = d >= 0 ? d : -d;
  for (int i = 0; i < n; ++i) r *= 10;
  return d >= 0 ? r : 1.0 / r;
}

void editG(std::string& out, double m, bool negative, int w, int d, int e, int scale, bool plus) {
  // gfortran decides between the F and E forms in floating point on the unrounded value, with
  // r = 0.5 (rounding mode not specified); this is kept as is so the choice matches at the edges.
  const double r = 0.5;
  const double exp_d = powerOfTen(d);
  const double r_sc = 1 - r / exp_d;
  const double temp = 0.1 * r_sc;
  if ((m > 0.0 && (m < temp || r >= exp_d - m)) || d == 0) {
    editE(out, m, negative, w, d, e, scale, plus, 'E');
    return;
  }
  int low = 0, high = d + 1, mid = 0, lbound = 0, ubound = d + 1;
  while (low <= high) {
    mid = (low + high) / 2;
    const double t = powerOfTen(mid - 1) * r_sc;
    if (m < t) {
      ubound = mid;
      if (ubound == lbound + 1) break;
      high = mid - 1;
    } else if (m > t) {
      lbound = mid;
      if (ubound == lbound + 1) {
        ++mid;
        break;
      }
      low = mid + 1;
    } else {
      ++mid;
      break;
    }
  }
  int npad = e <= 0 ? 4 : e + 2;
  if (npad >= w) npad = w - 1;
  const int df = m == 0.0 ? d - 1 : d + 1 - mid;
  const std::size_t start = out.size();
  editF(out, m, negative, w - npad, df, 0, plus);
  if (out[start] == '*') {  // the whole field is filled with asterisks
    out.resize(start);
    stars(out, w);
    return;
  }
  out.append(static_cast<std::size_t>(npad), ' ');
}

}  // namespace

void editInteger(std::string& out, long long value, int w, int m, bool plus) {
  const bool negative = value < 0;
  const unsigned long long mag =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char digits[32];
  int nd = 0;
  if (!(mag == 0 && m == 0)) {
    const auto res = std::to_chars(digits, digits + sizeof digits, mag);
    nd = static_cast<int>(res.ptr - digits);
  }
  const int ndig = m > nd ? m : nd;
  const bool sign = negative || plus;
  const int needed = (sign ? 1 : 0) + ndig;
  int width = w;
  if (w == 0) {
    width = needed > 0 ? needed : 1;
  } else if (needed > w) {
    stars(out, w);
    return;
  }
  out.append(static_cast<std::size_t>(width - needed), ' ');
  if (sign) out += negative ? '-' : '+';
  out.append(static_cast<std::size_t>(ndig - nd), '0');
  out.append(digits, static_cast<std::size_t>(nd));
}

void editReal(std::string& out, double value, Op kind, int w, int d, int e, int scale, bool plus) {
  const bool negative = std::signbit(value);
  if (!std::isfinite(value)) {
    infNan(out, w, std::isnan(value), negative, plus);
    return;
  }
  const double m = std::fabs(value);
  switch (kind) {
    case Op::F:
      editF(out, m, negative, w, d, scale, plus);
      return;
    case Op::D:
      editE(out, m, negative, w, d, e, scale, plus, 'D');
      return;
    case Op::G:
      editG(out, m, negative, w, d, e, scale, plus);
      return;
    default:
      editE(out, m, negative, w, d, e, scale, plus, 'E');
      return;
  }
}

}  // namespace quelt::fortran_format_detail

namespace quelt {

void editInteger(std::string& out, long long value, int w, int m) {
  fortran_format_detail::editInteger(out, value, w, m, false);
}

void editFixed(std::string& out, double value, int w, int d) {
  fortran_format_detail::editReal(out, value, fortran_format_detail::Op::F, w, d, -1, 0, false);
}

}  // namespace quelt
