/*
 * Integrates a function over an interval by repeated bisection with extrapolation, after the
 * scheme of QUADPACK. gaussKronrod21 gives the integral and error of one piece, and
 * Intervals::sortErrors ranks the pieces so that a bad one is halved next. Once the error sits in
 * the smallest pieces, EpsilonTable extrapolates the sequence of total areas to its limit.
 * integrateAdaptive holds both tables as locals, so calls share no state, and returns either the
 * extrapolated value or the plain sum over the pieces. The tables count from 1; entry 0 is unused.
 */
#include "platform/quadrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quelt {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kUnderflow = std::numeric_limits<double>::min();
// Also marks an error estimate not yet made: integrateAdaptive compares abserr with it exactly to
// learn whether any extrapolation was accepted.
constexpr double kOverflow = std::numeric_limits<double>::max();

// 21-point Kronrod nodes (xgk), Kronrod weights (wgk) and the 10-point Gauss weights (wg) of the
// Gauss nodes xgk[1], xgk[3], ..., xgk[9].
constexpr std::array<double, 11> kXgk = {
    0.995657163025808080735527280689003, 0.973906528517171720077964012084452,
    0.930157491355708226001207180059508, 0.865063366688984510732096688423493,
    0.780817726586416897063717578345042, 0.679409568299024406234327365114874,
    0.562757134668604683339000099272694, 0.433395394129247190799265943165784,
    0.294392862701460198131126603103866, 0.148874338981631210884826001129720,
    0.000000000000000000000000000000000};
constexpr std::array<double, 11> kWgk = {
    0.011694638867371874278064396062192, 0.032558162307964727478818972459390,
    0.054755896574351996031381300244580, 0.075039674810919952767043140916190,
    0.093125454583697605535065465083366, 0.109387158802297641899210590325805,
    0.123491976262065851077600525478406, 0.134709217311473325928054001771707,
    0.142775938577060080797094273138717, 0.147739104901338491374841515972068,
    0.149445554002916905664936468389821};
constexpr std::array<double, 5> kWg = {
    0.066671344308688137593568809893332, 0.149451349150580593145776339657697,
    0.219086362515982043995534934228163, 0.269266719309996355091226921569469,
    0.295524224714752870173892994651338};

struct RuleResult {
  double value;
  double error;
  double absValue;      // integral of |f|
  double absDeviation;  // integral of |f - mean|
};

// Calls f 21 times: at the centre and at 10 pairs of points around it. The outermost pair stands
// at 0.9957 of the half length, so, rounding aside, f is not asked for its value at a or b.
RuleResult gaussKronrod21(FunctionRef<double(double)> f, double a, double b) {
  const double centre = 0.5 * (a + b);
  const double halfLength = 0.5 * (b - a);
  const double absHalfLength = std::abs(halfLength);
  std::array<double, 10> fv1{}, fv2{};
  double resultGauss = 0.0;
  const double fc = f(centre);
  // The 10-point Gauss rule has no node at the centre, so fc enters the Kronrod sum alone.
  double resultKronrod = kWgk[10] * fc;
  double resultAbs = std::abs(resultKronrod);
  for (int j = 0; j < 5; ++j) {
    // The odd entries 1, 3, 5, 7, 9 are nodes of both rules, so one pair of values serves both
    // sums; the second loop adds the even entries for Kronrod only.
    const int jtw = 2 * j + 1;
    const double abscissa = halfLength * kXgk[jtw];
    const double f1 = f(centre - abscissa);
    const double f2 = f(centre + abscissa);
    fv1[jtw] = f1;
    fv2[jtw] = f2;
    resultGauss += kWg[j] * (f1 + f2);
    resultKronrod += kWgk[jtw] * (f1 + f2);
    resultAbs += kWgk[jtw] * (std::abs(f1) + std::abs(f2));
  }
  for (int j = 0; j < 5; ++j) {
    const int jtwm1 = 2 * j;
    const double abscissa = halfLength * kXgk[jtwm1];
    const double f1 = f(centre - abscissa);
    const double f2 = f(centre + abscissa);
    fv1[jtwm1] = f1;
    fv2[jtwm1] = f2;
    resultKronrod += kWgk[jtwm1] * (f1 + f2);
    resultAbs += kWgk[jtwm1] * (std::abs(f1) + std::abs(f2));
  }
  // The Kronrod weights add up to 2, the length of [-1, 1], so half the sum is the mean of f.
  const double meanKronrod = 0.5 * resultKronrod;
  double resultAsc = kWgk[10] * std::abs(fc - meanKronrod);
  for (int j = 0; j < 10; ++j)
    resultAsc += kWgk[j] * (std::abs(fv1[j] - meanKronrod) + std::abs(fv2[j] - meanKronrod));
  RuleResult r;
  r.value = resultKronrod * halfLength;
  r.absValue = resultAbs * absHalfLength;
  r.absDeviation = resultAsc * absHalfLength;
  r.error = std::abs((resultKronrod - resultGauss) * halfLength);
  // The raw difference of the two rules is too gloomy for a smooth f and is scaled down: with a
  // deviation of 1, a difference of 1e-6 becomes (2e-4)^1.5, about 2.8e-6, and 1e-10 becomes
  // 2.8e-12. From 1/200 of the deviation on, the error is capped at the deviation itself;
  // integrateAdaptive reads that equality as an estimate that says nothing.
  if (r.absDeviation != 0.0 && r.error != 0.0)
    r.error = r.absDeviation * std::min(1.0, std::pow(200.0 * r.error / r.absDeviation, 1.5));
  // No error below rounding level is claimed: an absValue of 1 gives at least 1.1e-14. The test
  // keeps this floor from being computed among underflowing numbers.
  if (r.absValue > kUnderflow / (50.0 * kEpsilon)) r.error = std::max(kEpsilon * 50.0 * r.absValue, r.error);
  return r;
}

// Wynn's epsilon algorithm (QUADPACK dqelg). Arrays are 1-based: epstab[1..52], res3la[1..3].
struct EpsilonTable {
  // At most 50 elements are in use on entry, and extrapolate writes two places beyond the last.
  std::array<double, 53> epstab{};
  std::array<double, 4> res3la{};
  int nres = 0;

  // Expects the newest area in epstab[n]. It may return a smaller n when it shortens the table,
  // and the caller must append its next area after that n.
  void extrapolate(int& n, double& result, double& abserr) {
    ++nres;
    abserr = kOverflow;
    result = epstab[n];
    if (n < 3) {
      abserr = std::max(abserr, 5.0 * kEpsilon * std::abs(result));
      return;
    }
    const int limexp = 50;
    epstab[n + 2] = epstab[n];
    const int newelm = (n - 1) / 2;
    // This stands for the column before the first: in the first round e3 is huge, so 1 / delta1
    // all but vanishes from ss.
    epstab[n] = kOverflow;
    const int num = n;
    int k1 = n;
    for (int i = 1; i <= newelm; ++i) {
      const int k2 = k1 - 1;
      const int k3 = k1 - 2;
      double res = epstab[k1 + 2];
      const double e0 = epstab[k3];
      const double e1 = epstab[k2];
      const double e2 = res;
      const double e1abs = std::abs(e1);
      const double delta2 = e2 - e1;
      const double err2 = std::abs(delta2);
      const double tol2 = std::max(std::abs(e2), e1abs) * kEpsilon;
      const double delta3 = e1 - e0;
      const double err3 = std::abs(delta3);
      const double tol3 = std::max(e1abs, std::abs(e0)) * kEpsilon;
      if (err2 <= tol2 && err3 <= tol3) {
        // e0, e1 and e2 agree to machine accuracy: convergence is assumed.
        result = res;
        abserr = err2 + err3;
        abserr = std::max(abserr, 5.0 * kEpsilon * std::abs(result));
        return;
      }
      const double e3 = epstab[k1];
      epstab[k1] = e1;
      const double delta1 = e1 - e3;
      const double err1 = std::abs(delta1);
      const double tol1 = std::max(e1abs, std::abs(e3)) * kEpsilon;
      // Differences at rounding level would blow up in the divisions below. A cut in round i keeps
      // 2i - 1 elements; in the first round that is 1, at which integrateAdaptive gives up
      // extrapolating.
      bool cut = err1 <= tol1 || err2 <= tol2 || err3 <= tol3;
      double ss = 0.0;
      if (!cut) {
        ss = 1.0 / delta1 + 1.0 / delta2 - 1.0 / delta3;
        // Written as a negation so that a value that is not a number cuts the table too.
        cut = !(std::abs(ss * e1) > 1.0e-4);
      }
      if (cut) {
        // Two elements are very close: the table is cut here.
        n = i + i - 1;
        break;
      }
      // For areas 1, 1.5, 1.75 the first round has delta2 = 0.25 and delta3 = 0.5, so ss = 4 - 2 =
      // 2 and res = 1.5 + 0.5 = 2, the limit of 1 + 1/2 + 1/4 + ...
      res = e1 + 1.0 / ss;
      epstab[k1] = res;
      k1 -= 2;
      const double error = err2 + std::abs(res - e2) + err3;
      if (error > abserr) continue;
      abserr = error;
      result = res;
    }
    // Shift the table.
    if (n == limexp) n = 2 * (limexp / 2) - 1;
    // Every second element moves down by two, from the parity of num: for num = 5, place 1 takes
    // 3, 3 takes 5 and 5 takes 7, where the newest area was put.
    int ib = (num % 2 == 0) ? 2 : 1;
    const int ie = newelm + 1;
    for (int i = 1; i <= ie; ++i) {
      const int ib2 = ib + 2;
      epstab[ib] = epstab[ib2];
      ib = ib2;
    }
    // After a shortening the last n elements are the ones kept, moved to the head: with num = 5
    // and n = 3, places 3 to 5 go to 1 to 3.
    if (num != n) {
      int indx = num - n + 1;
      for (int i = 1; i <= n; ++i) {
        epstab[i] = epstab[indx];
        ++indx;
      }
    }
    // The first three calls only fill res3la, and their overflow error keeps the caller from
    // accepting them. Later the error is the distance to the last three results: 1.121 after 1.0,
    // 1.1 and 1.12 gives 0.001 + 0.021 + 0.121 = 0.143.
    if (nres < 4) {
      res3la[nres] = result;
      abserr = kOverflow;
    } else {
      abserr = std::abs(result - res3la[3]) + std::abs(result - res3la[2]) + std::abs(result - res3la[1]);
      res3la[1] = res3la[2];
      res3la[2] = res3la[3];
      res3la[3] = result;
    }
    abserr = std::max(abserr, 5.0 * kEpsilon * std::abs(result));
  }
};

// Subintervals, 1-based: alist, blist (ends), rlist (integral), elist (error), iord (indices of
// the intervals by decreasing error, maintained by sortErrors as in QUADPACK dqpsrt).
struct Intervals {
  std::array<double, kMaxQuadratureSubintervals + 1> alist{}, blist{}, rlist{}, elist{};
  std::array<int, kMaxQuadratureSubintervals + 1> iord{};

  // Mends the ranking after one bisection instead of sorting anew. The half with the larger error
  // must stand at maxerr and the other at last. nrmax is the rank to be bisected next, and maxerr
  // and ermax come back as that interval and its error.
  void sortErrors(int limit, int last, int& maxerr, double& ermax, int& nrmax) {
    if (last <= 2) {
      iord[1] = 1;
      iord[2] = 2;
    } else {
      const double errmax = elist[maxerr];
      // Beyond rank 1 the new error may exceed those ranked before it, so the interval is first
      // moved up.
      if (nrmax != 1) {
        const int ido = nrmax - 1;
        for (int i = 1; i <= ido; ++i) {
          const int isucc = iord[nrmax - 1];
          if (errmax <= elist[isucc]) break;
          iord[nrmax] = isucc;
          --nrmax;
        }
      }
      int jupbn = last;
      // Past half the limit fewer ranks are kept, as few bisections remain to use them: with limit
      // 100 and last 60, 43 ranks.
      if (last > limit / 2 + 2) jupbn = limit + 3 - last;
      const double errmin = elist[last];
      const int jbnd = jupbn - 1;
      const int ibeg = nrmax + 1;
      int i = ibeg;
      bool inserted = false;
      // The larger error goes in from the top, then the smaller one from the bottom. With errors
      // 5, 3, 1, splitting the first into 4 and 2 gives the order 4, 3, 2, 1.
      for (; i <= jbnd; ++i) {
        const int isucc = iord[i];
        if (errmax >= elist[isucc]) {
          inserted = true;
          break;
        }
        iord[i - 1] = isucc;
      }
      if (!inserted) {
        iord[jbnd] = maxerr;
        iord[jupbn] = last;
      } else {
        iord[i - 1] = maxerr;
        int k = jbnd;
        bool placed = false;
        for (int j = i; j <= jbnd; ++j) {
          const int isucc = iord[k];
          if (errmin < elist[isucc]) {
            iord[k + 1] = last;
            placed = true;
            break;
          }
          iord[k + 1] = isucc;
          --k;
        }
        if (!placed) iord[i] = last;
      }
    }
    maxerr = iord[nrmax];
    ermax = elist[maxerr];
  }
};

}  // namespace

QuadratureResult integrateAdaptive(FunctionRef<double(double)> f, double a, double b,
                                   double absoluteTolerance, double relativeTolerance, int maxSubintervals) {
  QuadratureResult out;
  // The clamp keeps each interval index within the fixed arrays of Intervals.
  const int limit = std::clamp(maxSubintervals, 1, kMaxQuadratureSubintervals);
  int evaluations = 0;
  auto integrand = [&](double x) {
    ++evaluations;
    return f(x);
  };
  auto rule = [&](double lo, double hi) { return gaussKronrod21(integrand, lo, hi); };

  // Without an absolute tolerance, a relative one below about 1.1e-14 is out of reach in double;
  // it is refused before f is called.
  if (absoluteTolerance <= 0.0 && relativeTolerance < std::max(50.0 * kEpsilon, 0.5e-28)) {
    out.status = QuadratureStatus::InvalidInput;
    return out;
  }

  Intervals iv;
  EpsilonTable table;
  int ier = 0;
  int ierro = 0;
  iv.alist[1] = a;
  iv.blist[1] = b;

  // First approximation.
  const RuleResult first = rule(a, b);
  double result = first.value;
  double abserr = first.error;
  const double defabs = first.absValue;
  const double resabsFirst = first.absDeviation;
  const double dres = std::abs(result);
  double errbnd = std::max(absoluteTolerance, relativeTolerance * dres);
  int last = 1;
  iv.rlist[1] = result;
  iv.elist[1] = abserr;
  iv.iord[1] = 1;
  // The error is at rounding level yet above the bound, so halving would not help.
  if (abserr <= 100.0 * kEpsilon * defabs && abserr > errbnd) ier = 2;
  if (limit == 1) ier = 1;
  // An error equal to the deviation is the cap of gaussKronrod21, so it is not accepted even when
  // it is within the bound.
  bool finished = ier != 0 || (abserr <= errbnd && abserr != resabsFirst) || abserr == 0.0;

  double area = result;
  double errsum = abserr;
  double correc = 0.0;
  bool sumIntervals = false;    // final result is the sum over the subintervals
  bool divergenceTest = false;  // final result needs the divergence test
  if (!finished) {
    table.epstab[1] = result;
    double errmax = abserr;
    int maxerr = 1;
    abserr = kOverflow;
    int nrmax = 1;
    int numrl2 = 2;
    int ktmin = 0;
    bool extrap = false;
    bool noext = false;
    int iroff1 = 0, iroff2 = 0, iroff3 = 0;
    // 1 when the integral of f nearly equals that of |f| in size, that is, f hardly changes sign;
    // the divergence test uses it.
    int ksgn = dres >= (1.0 - 50.0 * kEpsilon) * defabs ? 1 : -1;
    double small = 0.0, erlarg = 0.0, ertest = 0.0;
    bool toFinal = false;  // leave the loop for the final result (label 100)

    for (last = 2; last <= limit; ++last) {
      const double a1 = iv.alist[maxerr];
      const double b1 = 0.5 * (iv.alist[maxerr] + iv.blist[maxerr]);
      const double a2 = b1;
      const double b2 = iv.blist[maxerr];
      const double erlast = errmax;
      const RuleResult r1 = rule(a1, b1);
      const RuleResult r2 = rule(a2, b2);
      const double area12 = r1.value + r2.value;
      const double erro12 = r1.error + r2.error;
      errsum = errsum + erro12 - errmax;
      area = area + area12 - iv.rlist[maxerr];
      if (!(r1.absDeviation == r1.error || r2.absDeviation == r2.error)) {
        // Counts a bisection that neither moved the integral (within 1e-5) nor lowered the error
        // (99 % is left), a sign of rounding. Halves with a capped error are left out by the test
        // above.
        if (std::abs(iv.rlist[maxerr] - area12) <= 1.0e-5 * std::abs(area12) && erro12 >= 0.99 * errmax) {
          if (extrap)
            ++iroff2;
          else
            ++iroff1;
        }
        if (last > 10 && erro12 > errmax) ++iroff3;
      }
      iv.rlist[maxerr] = r1.value;
      iv.rlist[last] = r2.value;
      errbnd = std::max(absoluteTolerance, relativeTolerance * std::abs(area));
      if (iroff1 + iroff2 >= 10 || iroff3 >= 20) ier = 2;
      if (iroff2 >= 5) ierro = 3;
      if (last == limit) ier = 1;
      // The piece has become so short that its ends and midpoint can hardly be told apart.
      if (std::max(std::abs(a1), std::abs(b2)) <=
          (1.0 + 100.0 * kEpsilon) * (std::abs(a2) + 1000.0 * kUnderflow))
        ier = 4;
      // The worse half must stay at maxerr for sortErrors, so the halves trade places here;
      // blist[maxerr] still holds b2.
      if (r2.error > r1.error) {
        iv.alist[maxerr] = a2;
        iv.alist[last] = a1;
        iv.blist[last] = b1;
        iv.rlist[maxerr] = r2.value;
        iv.rlist[last] = r1.value;
        iv.elist[maxerr] = r2.error;
        iv.elist[last] = r1.error;
      } else {
        iv.alist[last] = a2;
        iv.blist[maxerr] = b1;
        iv.blist[last] = b2;
        iv.elist[maxerr] = r1.error;
        iv.elist[last] = r2.error;
      }
      iv.sortErrors(limit, last, maxerr, errmax, nrmax);
      if (errsum <= errbnd) {
        sumIntervals = true;
        break;
      }
      if (ier != 0) {
        toFinal = true;
        break;
      }
      if (last == 2) {
        // Lies between a half and a quarter of the length, so that rounding cannot blur the
        // comparison: over a length of 1, pieces of 0.5 are large and those of 0.25 small. Each
        // extrapolation halves it for the next level.
        small = std::abs(b - a) * 0.375;
        erlarg = errsum;
        ertest = errbnd;
        table.epstab[2] = area;
        continue;
      }
      if (noext) continue;
      // erlarg is the error held by the large pieces: the bisected one leaves it, and its halves
      // return only while they are still large.
      erlarg -= erlast;
      if (std::abs(b1 - a1) > small) erlarg += erro12;
      if (!extrap) {
        // Test whether the interval to be bisected next is the smallest interval.
        if (std::abs(iv.blist[maxerr] - iv.alist[maxerr]) > small) continue;
        extrap = true;
        // Rank 1 is a small piece now, so the search for a large one starts at rank 2.
        nrmax = 2;
      }
      bool skipExtrapolation = false;
      if (ierro != 3 && erlarg > ertest) {
        // The smallest interval has the largest error: bisect the large intervals first.
        const int id = nrmax;
        int jupbnd = last;
        if (last > 2 + limit / 2) jupbnd = limit + 3 - last;
        for (int k = id; k <= jupbnd; ++k) {
          maxerr = iv.iord[nrmax];
          errmax = iv.elist[maxerr];
          if (std::abs(iv.blist[maxerr] - iv.alist[maxerr]) > small) {
            skipExtrapolation = true;
            break;
          }
          ++nrmax;
        }
      }
      if (skipExtrapolation) continue;
      // Extrapolation.
      ++numrl2;
      table.epstab[numrl2] = area;
      double reseps = 0.0, abseps = 0.0;
      table.extrapolate(numrl2, reseps, abseps);
      ++ktmin;
      // More than 5 extrapolations since the last better one, although its error is far below that
      // of the sum: the table has stalled.
      if (ktmin > 5 && abserr < 1.0e-3 * errsum) ier = 5;
      if (abseps < abserr) {
        ktmin = 0;
        abserr = abseps;
        result = reseps;
        correc = erlarg;
        ertest = std::max(absoluteTolerance, relativeTolerance * std::abs(reseps));
        if (abserr <= ertest) {
          toFinal = true;
          break;
        }
      }
      // A table cut down to one element has nothing left to extrapolate; the loop goes on with
      // bisection alone.
      if (numrl2 == 1) noext = true;
      if (ier == 5) {
        toFinal = true;
        break;
      }
      // Back to the worst piece of all, with the next smaller size as the measure of small.
      maxerr = iv.iord[1];
      errmax = iv.elist[maxerr];
      nrmax = 1;
      extrap = false;
      small *= 0.5;
      erlarg = errsum;
    }
    if (last > limit) last = limit;
    if (!sumIntervals) toFinal = true;

    if (toFinal && !sumIntervals) {
      // Final result (QUADPACK label 100).
      if (abserr == kOverflow) {
        sumIntervals = true;
      } else if (ier + ierro != 0) {
        // Under rounding trouble the error of the large pieces, kept when this result was
        // accepted, is added to its own.
        if (ierro == 3) abserr += correc;
        if (ier == 0) ier = 3;
        if (result != 0.0 && area != 0.0) {
          // The smaller relative error wins: 1e-3 on an extrapolated 2 loses to 1e-6 on a sum of
          // 2.
          if (abserr / std::abs(result) > errsum / std::abs(area))
            sumIntervals = true;
          else
            divergenceTest = true;
        } else if (abserr > errsum) {
          sumIntervals = true;
        } else if (area != 0.0) {
          divergenceTest = true;
        }
      } else {
        divergenceTest = true;
      }
      if (divergenceTest && !sumIntervals) {
        // Where f changes sign and both values are below 1 % of the integral of |f|, their ratio
        // says nothing and is not tested.
        if (!(ksgn == -1 && std::max(std::abs(result), std::abs(area)) <= defabs * 0.01)) {
          // The two values should agree in sign and rough size: a result of 300 against an area of
          // 2 has the ratio 150 and counts as divergence.
          if (0.01 > result / area || result / area > 100.0 || errsum > std::abs(area)) ier = 6;
        }
      }
    }
    if (sumIntervals) {
      // Summed afresh, because area has gathered rounding from being added to and subtracted from
      // at each bisection.
      result = 0.0;
      for (int k = 1; k <= last; ++k) result += iv.rlist[k];
      abserr = errsum;
    }
    // Code 3 (rounding met while extrapolating) joins 2, and 4, 5 and 6 move down to the 3, 4 and
    // 5 of the switch below.
    if (ier > 2) --ier;
  }

  out.value = result;
  out.errorEstimate = abserr;
  // Equals 21 * (2 * last - 1): 21 for the first estimate and 42 for each bisection, so 105 for 3
  // pieces.
  out.evaluations = evaluations;
  out.subintervals = last;
  switch (ier) {
    case 0:
      out.status = QuadratureStatus::Converged;
      break;
    case 1:
      out.status = QuadratureStatus::SubintervalLimit;
      break;
    case 2:
      out.status = QuadratureStatus::RoundOff;
      break;
    case 3:
      out.status = QuadratureStatus::BadIntegrand;
      break;
    case 4:
      out.status = QuadratureStatus::NoConvergence;
      break;
    case 5:
      out.status = QuadratureStatus::Divergent;
      break;
    default:
      out.status = QuadratureStatus::InvalidInput;
      break;
  }
  return out;
}

}  // namespace quelt
