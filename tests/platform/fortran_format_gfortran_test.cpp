// Byte-for-byte comparison of formatted output (and internal reads of numbers) with gfortran.
// The test compiles a small Fortran program, feeds it a table of cases and compares its output
// lines with ours. Skipped when gfortran is not on PATH.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/fortran_program.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Checks our formatter against gfortran by sending one table of cases down two paths and demanding
// equal text. Each case is packed into a fixed-column line for the Fortran program below, and is
// also formatted or read directly by our own code. The program answers every input line with one
// output line, so the two results are paired by index. The column layout, the bracketed format and
// the starting value of a read are therefore written twice, here and in the C++ helpers, and must
// be changed together.
const char* const kProgram = R"(program ref
  implicit none
  character(len=200) :: line
  character(len=1) :: kind
  character(len=40) :: fmt
  character(len=60) :: full
  character(len=100) :: text
  integer(8) :: iv
  integer :: ios, n, i4
  real(8) :: x
  do
    read(*,'(a)',iostat=ios) line
    if (ios /= 0) exit
    kind = line(1:1)
    fmt = line(3:42)
    full = '("[",' // trim(fmt) // ',"]")'
    select case (kind)
    case ('R')
      read(line(44:63),'(i20)') iv
      x = transfer(iv, x)
      write(*,full) x
    case ('I')
      read(line(44:63),'(i20)') iv
      i4 = int(iv, 4)
      write(*,full) i4
    case ('L')
      write(*,full) line(44:44) == 'T'
    case ('A')
      read(line(44:46),'(i3)') n
      write(*,full) line(48:47+n)
    case ('X')
      read(line(44:46),'(i3)') n
      text = line(48:47+n)
      x = -7.25d0
      read(text(1:n), fmt, iostat=ios) x
      if (ios > 0) ios = 1
      if (ios < 0) ios = -1
      write(*,'(i2,1x,i20)') ios, transfer(x, iv)
    end select
  end do
end program
)";

// One case for both sides. The kind decides which single value member is used; the others keep
// their defaults, which is why the tables fill them with 0.0, 0 or false to reach a later member.
struct GfortranCase {
  char kind;           // R real, I integer, L logical, A text, X read of a real
  // Must fit in 40 characters, because the program takes it from columns 3 to 42. Reads (kind X)
  // carry their own outer parentheses.
  std::string format;  // the descriptors, without the outer parentheses for writes
  double x = 0.0;
  int i = 0;
  bool b = false;
  std::string text = {};
};

// Lays a case out in the columns the program slices: the kind in 1, the format in 3-42 and the
// value from 44 on, since 1 + 1 + 40 + 1 characters come before it.
std::string inputLine(const GfortranCase& c) {
  std::string line = std::string(1, c.kind) + " " + test::padded(c.format, 40) + " ";
  char buf[32];
  switch (c.kind) {
    case 'R':
      // The bit pattern travels as a decimal integer, so NaN, -0.0 and the last bit of a value
      // arrive unchanged, with no decimal conversion that could differ between the two sides.
      // Twenty columns hold the longest one, -9223372036854775808.
      std::snprintf(buf, sizeof buf, "%20" PRId64, std::bit_cast<std::int64_t>(c.x));
      return line + buf;
    case 'I':
      std::snprintf(buf, sizeof buf, "%20d", c.i);
      return line + buf;
    case 'L':
      return line + (c.b ? "T" : "F");
    default:
      // The length goes ahead of the text because the program's line is padded with blanks: "x y
      // " is sent as "  5 x y  ", and without the 5 its two trailing blanks could not be told from
      // padding.
      std::snprintf(buf, sizeof buf, "%3zu", c.text.size());
      return line + buf + " " + c.text;
  }
}

// Produces the line the program should print for the same case, so each branch mirrors a branch of
// its select.
std::string ourLine(const GfortranCase& c) {
  if (c.kind == 'X') {
    // The same starting value as in the program: when a read leaves the item untouched, both sides
    // print the bits of -7.25.
    double x = -7.25;
    // gfortran reads NaN and infinities; the program's input rejects them (fortran_format_test).
    const ReadStatus s = readRecord(Format(c.format, NonFiniteReads::accept), c.text, x);
    char buf[64];
    // Matches the program's '(i2,1x,i20)'. The status is folded to 0, 1 or -1 just as the program
    // folds iostat, whose positive codes have no counterpart here. Comparing bits also tells 0.0
    // from -0.0.
    std::snprintf(buf, sizeof buf, "%2d %20" PRId64,
                  s == ReadStatus::ok      ? 0
                  : s == ReadStatus::error ? 1
                                           : -1,
                  std::bit_cast<std::int64_t>(x));
    return buf;
  }
  // The same wrapping as the program's full: F5.1 becomes ("[",F5.1,"]"), so the brackets show
  // where the field starts and ends, blanks included.
  const Format f("(\"[\"," + c.format + ",\"]\")");
  switch (c.kind) {
    case 'R':
      return writeText(f, c.x);
    case 'I':
      return writeText(f, c.i);
    case 'L':
      return writeText(f, c.b);
    default:
      return writeText(f, c.text);
  }
}

using test::haveGfortran;

// Runs the reference program over the cases; returns its output lines.
std::vector<std::string> runGfortran(const std::vector<GfortranCase>& cases) {
  std::string input;
  for (const GfortranCase& c : cases) input += inputLine(c) + '\n';
  // A run that yields no result becomes an empty list, which the size check in compare then
  // reports.
  return test::runFortranProgram(kProgram, input).value_or(std::vector<std::string>());
}

// Compares a whole batch, so the reference program is asked once per test and not once per case.
void compare(const std::vector<GfortranCase>& cases) {
  const std::vector<std::string> ref = runGfortran(cases);
  // A missing or extra line would shift the pairing, and ref[k] below relies on equal sizes. The
  // assertion returns from this function alone.
  ASSERT_EQ(ref.size(), cases.size());
  int failures = 0;
  // Stops after 30 differences, so one systematic error does not flood the log; the cases after
  // that are not compared.
  for (std::size_t k = 0; k < cases.size() && failures < 30; ++k) {
    const std::string ours = ourLine(cases[k]);
    if (ours != ref[k]) {
      ++failures;
      ADD_FAILURE() << "case " << inputLine(cases[k]) << "\n  gfortran: '" << ref[k] << "'\n  ours:     '"
                    << ours << "'";
    }
  }
}

using test::kInfinity;
using test::kNotANumber;

TEST(FortranFormatGfortran, TableOfValuesThroughFormats) {
  if (!haveGfortran()) GTEST_SKIP() << "gfortran not on PATH";
  // Chosen for the borders of editing: ties such as 0.125 with two decimals, signed zeros, the
  // smallest subnormal 5e-324, and 0.0999 and 0.09996 around the lower limit of the G form. With
  // three digits 0.09996 rounds up to 0.100 and stays fixed, while 0.0999 takes an exponent.
  const double reals[] = {0.0,
                          0.5,
                          -0.5,
                          0.125,
                          -0.125,
                          1e8,
                          1e-5,
                          4.599999904632568,
                          999.0,
                          -999.0,
                          0.0085,
                          123456.789,
                          0.05,
                          0.95,
                          9.9999,
                          kNotANumber,
                          kInfinity,
                          -kInfinity,
                          -0.0,
                          0.1,
                          0.01,
                          1e15,
                          999999999999999.4,
                          1e100,
                          -1e-100,
                          1e300,
                          5e-324,
                          2.5,
                          99.5,
                          0.09996,
                          0.0999};
  // Several widths are deliberately too small, such as F1.0 and F2.0, so that asterisks and the
  // dropping of the optional leading zero are compared too.
  const char* real_formats[] = {"F5.1",    "F7.2",     "F9.4",    "F10.3",   "E10.3",    "E12.4",
                                "D12.4",   "G10.4",    "G12.5",   "G24.15",  "G24.15E3", "F4.2",
                                "F3.1",    "F0.3",     "E10.3E3", "G10.3E1", "1PE12.4",  "-1PE12.4",
                                "2PF10.3", "-2PF10.1", "1PG12.4", "SP,F8.2", "SP,E11.3", "F2.0",
                                "E8.3",    "G6.1",     "F1.0",    "F25.20"};
  const int ints[] = {0, 3, -3, 999, -999, 12345, -12345, 123456, 2147483647, -2147483647};
  const char* int_formats[] = {"I5", "I5.5", "I7", "I0", "I7.3", "I3.0", "SP,I4", "I1"};
  // Empty, shorter than A5, longer than A5, and ending in blanks. For the empty text the program
  // writes line(48:47), a substring of length zero.
  const char* texts[] = {"", "abc", "abcdefg", "x y  "};
  const char* text_formats[] = {"A5", "A2", "A"};

  std::vector<GfortranCase> cases;
  for (const char* f : real_formats) {
    for (double x : reals) cases.push_back(GfortranCase{'R', f, x});
  }
  for (const char* f : int_formats) {
    for (int i : ints) cases.push_back(GfortranCase{'I', f, 0.0, i});
  }
  for (const char* f : {"L1", "L3"}) {
    for (bool b : {true, false}) cases.push_back(GfortranCase{'L', f, 0.0, 0, b});
  }
  for (const char* f : text_formats) {
    for (const char* t : texts) cases.push_back(GfortranCase{'A', f, 0.0, 0, false, t});
  }
  compare(cases);
}

// Random formats and values, including ties, values near powers of ten (the edges of the G form),
// bit patterns across the whole range and scale factors.
TEST(FortranFormatGfortran, RandomRealEditing) {
  if (!haveGfortran()) GTEST_SKIP() << "gfortran not on PATH";
  // A fixed seed repeats the same engine sequence in each run, so a reported case can be met again
  // with the same standard library.
  std::mt19937_64 rng(20240611);
  // Both bounds are included.
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto value = [&]() -> double {
    switch (uni(0, 3)) {
      case 0: {
        const double v = std::uniform_real_distribution<double>(-1.0, 1.0)(rng);
        return v * std::pow(10.0, uni(-12, 16));
      }
      case 1: {  // decimal ties
        // Half a unit beyond the last kept digit: 12 and one decimal give 12.5 / 10 = 1.25, an
        // exact tie in F5.1. Many other quotients are not exact in binary and fall just beside the
        // tie.
        const double v = (uni(0, 10000000) + 0.5) / std::pow(10.0, uni(0, 6));
        return uni(0, 1) ? v : -v;
      }
      case 2: {  // edges of the G form
        const int d = uni(1, 15);
        const double base = std::pow(10.0, uni(-6, 16));
        // A power of ten, and the points where d digits round up to one. For d = 3 the factors are
        // 1, 0.9995 and 0.09995.
        const double factors[] = {1.0, 1.0 - 0.5 * std::pow(10.0, -d),
                                  0.1 * (1.0 - 0.5 * std::pow(10.0, -d))};
        return base * factors[uni(0, 2)] * (uni(0, 1) ? 1 : -1);
      }
      default: {
        // The shift clears the sign bit, leaving any exponent and fraction, so subnormals,
        // infinities and NaN can occur; the sign is drawn separately.
        const double v = std::bit_cast<double>(rng() >> 1);
        return uni(0, 1) ? v : -v;
      }
    }
  };
  std::vector<GfortranCase> cases;
  for (int n = 0; n < 4000; ++n) {
    // Repeated letters are weights: F and G are drawn twice as often as E and D.
    const char type = "FFEDGG"[uni(0, 5)];
    // Width 0 and zero decimals are drawn for F alone; the other descriptors start at 1.
    int w = uni(type == 'F' ? 0 : 1, 26);
    int d = uni(type == 'F' ? 0 : 1, 14);
    std::string f;
    if (uni(0, 6) == 0) {
      const int k = uni(-3, 3);
      // With an exponent form the scale factor must satisfy -d < k < d + 2, so d = 2 allows -1 to
      // 3. Outside that range the case simply goes without a scale factor.
      if (type == 'F' || (k > -d && k < d + 2)) f = std::to_string(k) + "P,";
    }
    f += type + std::to_string(w) + "." + std::to_string(d);
    // D is left out because it has no form with an exponent width.
    if ((type == 'E' || type == 'G') && uni(0, 3) == 0) f += "E" + std::to_string(uni(1, 4));
    cases.push_back(GfortranCase{'R', f, value()});
  }
  compare(cases);
}

// Internal reads of numbers: implied decimals, exponents, blanks, scale factors, errors.
TEST(FortranFormatGfortran, ReadsOfNumbers) {
  if (!haveGfortran()) GTEST_SKIP() << "gfortran not on PATH";
  const char* fields[] = {"2768",
                          "  2768  ",
                          "27.68",
                          "-460",
                          "2768e1",
                          "1.5d2",
                          "1.5+2",
                          "1.5-2",
                          "1 2 . 5",
                          "",
                          " ",
                          ".",
                          "-",
                          "-0",
                          "+.5",
                          "Inf",
                          "-Infinity",
                          "NaN",
                          "1e400",
                          "1e-400",
                          "abc",
                          "1.2.3",
                          "1.5e",
                          "12,34",
                          "0.1000000000000000055511151231257827",
                          "7",
                          "123456789012345678901234567890",
                          "1e9999",
                          "1e10000",
                          "  -.5e-3"};
  // Parentheses are included because the program hands this text straight to its read. The same
  // field changes meaning with the format: "2768" is 2.768 under F10.3 and 0.02768 under 2PF10.3.
  const char* formats[] = {"(F10.3)",   "(F10.0)",    "(E12.4)", "(D12.2)", "(G12.5)",
                           "(2PF10.3)", "(-1PF10.3)", "(F5.1)",  "(F40.2)"};
  std::vector<GfortranCase> cases;
  for (const char* f : formats) {
    for (const char* t : fields) cases.push_back(GfortranCase{'X', f, 0.0, 0, false, t});
  }
  std::mt19937_64 rng(7);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int n = 0; n < 2000; ++n) {
    const double v = std::uniform_real_distribution<double>(-1.0, 1.0)(rng) * std::pow(10.0, uni(-8, 12));
    char buf[64];
    const char* styles[] = {"%g", "%.3f", "%.6e", "%.0f", "%.10g", "%E"};
    std::snprintf(buf, sizeof buf, styles[uni(0, 5)], v);
    std::string t = std::string(static_cast<std::size_t>(uni(0, 4)), ' ') + buf;
    // A blank inside the digits. (Not after an exponent sign: when the field ends there gfortran
    // looks at the columns after the field, which is not followed here.)
    const std::size_t mantissa = std::min(t.size(), t.find_first_of("eE"));
    if (uni(0, 3) == 0) t.insert(static_cast<std::size_t>(uni(0, static_cast<int>(mantissa))), " ");
    const char type = "FEDG"[uni(0, 3)];
    std::string f = "(";
    if (uni(0, 4) == 0) f += std::to_string(uni(-3, 3)) + "P,";
    // The width is drawn independently of the text, so a field may cut a number short, even inside
    // its exponent, or reach past its end into blanks.
    f += type + std::to_string(uni(1, 20)) + "." + std::to_string(uni(0, 6)) + ")";
    cases.push_back(GfortranCase{'X', f, 0.0, 0, false, t});
  }
  compare(cases);
}

}  // namespace
}  // namespace quelt
