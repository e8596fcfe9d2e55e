/*
 * Looks for the lowest point of a function of one variable within bound of a guess, in two stages.
 * minimizeUnivariate first walks downhill in growing steps until three points enclose a minimum or
 * the range ends, then brent narrows that bracket. Both stages call the function through one
 * Search, which counts the calls and writes the best point straight into the result, so a stop at
 * the evaluation limit still returns the best point reached.
 */
#include "platform/univariate_min.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelt {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kGoldenSection = 0.3819660112501051;  // (3 - sqrt(5)) / 2

struct EvaluationLimit {};

class Search {
 public:
  Search(FunctionRef<double(double)> f, int maxEvaluations, UnivariateResult& result)
      : f_(f), maxEvaluations_(maxEvaluations), result_(result) {}

  // f(x) with NaN taken as +infinity; records the best point; throws EvaluationLimit (caught in
  // minimizeUnivariate) when the limit is used up.
  double operator()(double x) {
    if (result_.evaluations >= maxEvaluations_) throw EvaluationLimit{};
    const double value = f_(x);
    ++result_.evaluations;
    // NaN is the one value unequal to itself, so it is counted but not recorded. The negated >=
    // lets the first real number replace a NaN still held in result_.value; on a tie the earlier
    // point stays.
    if (value == value && (result_.evaluations == 1 || !(value >= result_.value))) {
      result_.x = x;
      result_.value = value;
    }
    return value == value ? value : kInfinity;
  }

 private:
  FunctionRef<double(double)> f_;
  int maxEvaluations_;
  UnivariateResult& result_;
};

// Brent's localmin on [a, b] with x the best point so far (fx its value).
void brent(Search& f, double a, double b, double x, double fx, double accuracy) {
  const double sqrtEps = std::sqrt(std::numeric_limits<double>::epsilon());
  double w = x, v = x, fw = fx, fv = fx;
  double d = 0.0, e = 0.0;
  for (;;) {
    const double m = 0.5 * (a + b);
    const double tol = sqrtEps * std::abs(x) + accuracy / 3.0;
    const double t2 = 2.0 * tol;
    // True once the farther end of [a, b] lies within t2 of x. With accuracy 0.003 and x near 0,
    // tol is about 0.001, so both ends must be within about 0.002.
    if (std::abs(x - m) <= t2 - 0.5 * (b - a)) return;
    double p = 0.0, q = 0.0, r = 0.0;
    if (std::abs(e) > tol) {
      r = (x - w) * (fx - fv);
      q = (x - v) * (fx - fw);
      p = (x - v) * q - (x - w) * r;
      q = 2.0 * (q - r);
      if (q > 0.0)
        p = -p;
      else
        q = -q;
      r = e;
      e = d;
    }
    // The parabola's step p / q is taken only if it is shorter than half of r, the earlier e, and
    // lands strictly inside (a, b). On the first pass e is 0, which leaves p, q and r at 0 and so
    // selects the golden section; a p that infinite values turned into NaN fails these tests too.
    if (std::abs(p) < std::abs(0.5 * q * r) && p > q * (a - x) && p < q * (b - x)) {
      d = p / q;
      const double u = x + d;
      if (u - a < t2 || b - u < t2) d = x < m ? tol : -tol;
    } else {
      e = (x < m ? b : a) - x;
      d = kGoldenSection * e;
    }
    const double u = x + (std::abs(d) >= tol ? d : (d > 0.0 ? tol : -tol));
    const double fu = f(u);
    if (fu <= fx) {
      if (u < x)
        b = x;
      else
        a = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      if (u < x)
        a = u;
      else
        b = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
}

}  // namespace

UnivariateResult minimizeUnivariate(FunctionRef<double(double)> f, double guess, double step, double bound,
                                    double accuracy, int maxEvaluations) {
  UnivariateResult result;
  result.x = guess;
  // Stays NaN, with x at the guess, on invalid input and when f returns nothing but NaN.
  result.value = std::numeric_limits<double>::quiet_NaN();
  if (!std::isfinite(guess) || !(bound > 0.0) || !std::isfinite(bound) || !(accuracy > 0.0) ||
      !std::isfinite(step) || maxEvaluations < 1) {
    result.status = UnivariateStatus::InvalidInput;
    return result;
  }
  const double lo = guess - bound;
  const double hi = guess + bound;
  auto clampToRange = [&](double x) { return std::clamp(x, lo, hi); };
  Search search(f, maxEvaluations, result);
  try {
    double h = step != 0.0 ? step : 0.01 * std::max(std::abs(guess), 1.0);
    if (std::abs(h) > bound) h = std::copysign(bound, h);
    // Bracket: a, b, c with f(b) <= f(a), f(b) <= f(c), moving downhill from the guess.
    double a = guess, fa = search(a);
    double b = clampToRange(guess + h), fb = search(b);
    if (fb > fa) {
      std::swap(a, b);
      std::swap(fa, fb);
    }
    // Unclamped, each step is twice the last: for (x - 5)^2 from guess 0 with step 1 and bound 10,
    // the points 0, 1, 3, 7 give 25, 16, 4, 4, so the walk stops with the bracket [1, 7] around 3.
    // When clamping leaves c on b, the infinity ends the loop without another call of f.
    double c = clampToRange(b + 2.0 * (b - a)), fc = c == b ? kInfinity : search(c);
    while (fc < fb) {
      a = b;
      fa = fb;
      b = c;
      fb = fc;
      c = clampToRange(b + 2.0 * (b - a));
      fc = c == b ? kInfinity : search(c);
    }
    // With c == b the search still went downhill at an end of the range: the minimum lies between
    // a and that end, possibly on the end itself.
    const double far = c == b ? b : c;
    brent(search, std::min(a, far), std::max(a, far), b, fb, accuracy);
    result.status = UnivariateStatus::Converged;
  } catch (const EvaluationLimit&) {
    result.status = UnivariateStatus::EvaluationLimit;
  }
  if (result.status == UnivariateStatus::Converged && (result.x <= lo || result.x >= hi))
    result.status = UnivariateStatus::AtBound;
  return result;
}

}  // namespace quelt
