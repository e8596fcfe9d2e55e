#include "methods/likel_sim6.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/angles.h"
#include "platform/vector_math.h"

namespace quelt {

namespace {
// Points per block: the scratch arrays of a block live on the stack.
constexpr int kBlock = 128;

// Order of the derivatives the sums keep, whatever the variables of the method.
enum Parameter { kLatitude, kLongitude, kIntensity, kDepth, kLinear, kLogarithmic, kSigma, kParameters };

// A place as a unit vector from the centre of the Earth.
struct UnitVector {
  double x, y, z;
  UnitVector(double cosLat, double sinLat, double cosLon, double sinLon)
      : x(cosLat * cosLon), y(cosLat * sinLon), z(sinLat) {}
  UnitVector(double lat, double lon)
      : UnitVector(std::cos(kRadiansPerDegree * lat), std::sin(kRadiansPerDegree * lat),
                   std::cos(kRadiansPerDegree * lon), std::sin(kRadiansPerDegree * lon)) {}
};

// The trial epicentre, with the derivatives of its unit vector with respect to its latitude and
// longitude in degrees.
struct Epicentre {
  double cosLat, sinLat, cosLon, sinLon;
  UnitVector p;
  double latX, latY, latZ;  // d p / d latitude
  double lonX, lonY;        // d p / d longitude (no z component)
  Epicentre(double lat, double lon)
      : cosLat(std::cos(kRadiansPerDegree * lat)),
        sinLat(std::sin(kRadiansPerDegree * lat)),
        cosLon(std::cos(kRadiansPerDegree * lon)),
        sinLon(std::sin(kRadiansPerDegree * lon)),
        p(cosLat, sinLat, cosLon, sinLon),
        latX(-kRadiansPerDegree * sinLat * cosLon),
        latY(-kRadiansPerDegree * sinLat * sinLon),
        latZ(kRadiansPerDegree * cosLat),
        lonX(-kRadiansPerDegree * cosLat * sinLon),
        lonY(kRadiansPerDegree * cosLat * cosLon) {}
};

// The model parameters of one evaluation.
struct Model {
  double ie, depth, a, b, sigma;
  bool likelihood;      // class-probability likelihood, else weighted least squares
  bool fixedIntensity;  // Ie is referenceIntensity (FEPC_SIMI's form of the residual)
};

// The values of points [begin, begin + n) that do not depend on the trial.
struct PointConstants {
  const double* x;  // unit vector
  const double* y;
  const double* z;
  const double* classA;
  const double* classB;
};

// Unit vectors and the two intensity classes of points [begin, end):
// cA = INT(I + 0.5 + 0.01), cB = INT(I + 0.01) with I = referenceIntensity - decrement.
void computePointConstants(const LocationData& data, int begin, int end, double* x, double* y, double* z,
                           double* classA, double* classB) {
  for (int i = begin; i < end; ++i) {
    const int j = i - begin;
    const UnitVector p(data.mdpLatitude[i], data.mdpLongitude[i]);
    x[j] = p.x;
    y[j] = p.y;
    z[j] = p.z;
    const double intensity = data.referenceIntensity - data.mdpDecrement[i];
    classA[j] = std::trunc(intensity + 0.5 + 0.01);
    classB[j] = std::trunc(intensity + 0.01);
  }
}

// Sum of n values in four interleaved partial sums (the order is fixed, so the value is too).
double sumOf(const double* v, int n) {
  double s[4] = {0.0, 0.0, 0.0, 0.0};
  int i = 0;
  for (; i + 4 <= n; i += 4)
    for (int l = 0; l < 4; ++l) s[l] += v[i + l];
  for (int l = 0; i < n; ++i, ++l) s[l] += v[i];
  return (s[0] + s[1]) + (s[2] + s[3]);
}

// d ln P / dz of a class probability P = Phi(z + 0.5) - Phi(z - 0.5) > 0 with slope dP / dz. Below
// 1e-300 (|z| above about 37) P and its slope lose digits as subnormal numbers, and the ratio is
// taken from the tail's asymptotic form P ~ (1 - Phi(u)), u = |z| - 0.5: -sign(z) (u + 1 / u).
double logSlope(double z, double probability, double slope) {
  if (probability > 1e-300) return slope / probability;
  const double u = std::abs(z) - 0.5;
  const double ratio = u + 1.0 / u;
  return z > 0.0 ? -ratio : ratio;
}

// The running sum over the points (L of the likelihood or S of least squares) and, when asked
// for, its derivatives with respect to the model parameters.
struct Sums {
  double value = 0.0;
  std::array<double, kParameters> derivative{};
};

// Adds the points [begin, begin + n) of a block to the sums.
void addBlock(const LocationData& data, int begin, int n, const PointConstants& p, const Epicentre& e,
              const Model& m, bool withGradient, Sums& sums) {
  double halfChord[kBlock] = {}, theta[kBlock], r[kBlock], logR[kBlock], predicted[kBlock];
  double dcLat[kBlock], dcLon[kBlock];
  // Great-circle distances from the chord between the unit vectors, theta = 2 asin(chord / 2): the
  // differences of the vectors keep the relative accuracy of short distances, which the cosine of
  // the central angle loses (a half chord above 1 by rounding is held to 1). Then R = sqrt(D^2 +
  // h^2) and ln R.
  for (int i = 0; i < n; ++i) {
    const double dx = p.x[i] - e.p.x, dy = p.y[i] - e.p.y, dz = p.z[i] - e.p.z;
    halfChord[i] = std::min(0.5 * std::sqrt(dx * dx + dy * dy + dz * dz), 1.0);
    if (withGradient) {
      // Derivatives of the cosine of the central angle, p . p_i = 1 - chord^2 / 2, with respect to
      // the epicentre's latitude and longitude: (d p) . p_i = (d p) . (p_i - p), as d p is normal
      // to p.
      dcLat[i] = e.latX * dx + e.latY * dy + e.latZ * dz;
      dcLon[i] = e.lonX * dx + e.lonY * dy;
    }
  }
  asinArray(halfChord, theta, n);
  const double h = m.depth;
  for (int i = 0; i < n; ++i) {
    theta[i] *= 2.0;
    const double d = theta[i] * kEarthRadiusKm;
    r[i] = d * d + h * h;
  }
  sqrtArray(r, r, n);
  logArray(r, logR, n);
  const double logH = std::log(h);
  double rMinusH[kBlock], logRatio[kBlock];
  for (int i = 0; i < n; ++i) {
    rMinusH[i] = r[i] - h;
    logRatio[i] = logR[i] - logH;
    predicted[i] = m.ie - (m.a * rMinusH[i] + m.b * logRatio[i]);
  }

  // Per point: its term of the sum and the derivative of that term with respect to the predicted
  // intensity (slopeOfTerm); the points up to `restart` do not count.
  double term[kBlock], slopeOfTerm[kBlock];
  int restart = -1;
  double sigmaSum = 0.0;  // sum over the counted points of d term / d sigma, times sigma
  if (m.likelihood) {
    // The standardised deviates of the classes (first the class A of every point, then the class B
    // of the half degrees), the class probabilities, their slopes and their logarithms.
    double z[2 * kBlock], probability[2 * kBlock], slope[2 * kBlock], logProbability[2 * kBlock];
    int pair[kBlock];  // where the class B of point i is
    int count = n;
    for (int i = 0; i < n; ++i) z[i] = (p.classA[i] - predicted[i]) / m.sigma;
    for (int i = 0; i < n; ++i) {
      pair[i] = i;
      if (p.classB[i] != p.classA[i]) {
        pair[i] = count;
        z[count++] = (p.classB[i] - predicted[i]) / m.sigma;
      }
    }
    if (withGradient)
      normalBandArray(z, probability, slope, count);
    else
      normalBandArray(z, probability, count);
    logArray(probability, logProbability, count);
    // A class probability that is not > 0 subtracts 1e300, which replaces the sum so far by -1e10
    // once the point is done: the sum restarts from -1e10 after the last such point.
    for (int i = 0; i < n; ++i) {
      const int k = pair[i];
      if (!(probability[i] > 0.0) || !(probability[k] > 0.0)) restart = i;
      term[i] = 0.5 * logProbability[i] + 0.5 * logProbability[k];
    }
    if (withGradient) {
      // d (0.5 ln P) / dz = 0.5 slope / P; dz / d predicted = -1 / sigma; dz / d sigma = -z / sigma.
      for (int i = restart + 1; i < n; ++i) {
        const int k = pair[i];
        const double ratioA = 0.5 * logSlope(z[i], probability[i], slope[i]);
        const double ratioB = 0.5 * logSlope(z[k], probability[k], slope[k]);
        slopeOfTerm[i] = -(ratioA + ratioB) / m.sigma;
        sigmaSum += ratioA * z[i] + ratioB * z[k];
      }
    }
  } else {
    for (int i = 0; i < n; ++i) {
      // FEPC_SIMI: DIEX - decrement; FEPC_SIM6: I - (Ie - DIEX6); the same residual I - predicted.
      const int j = begin + i;
      const double decrement = m.a * rMinusH[i] + m.b * logRatio[i];
      const double residual = m.fixedIntensity
                                  ? decrement - data.mdpDecrement[j]
                                  : (data.referenceIntensity - data.mdpDecrement[j]) - predicted[i];
      term[i] = data.mdpWeight[j] * residual * residual;
      slopeOfTerm[i] = -2.0 * data.mdpWeight[j] * residual;
    }
  }
  if (restart >= 0) {
    sums.value = -1e10;
    sums.derivative.fill(0.0);
  }
  sums.value += sumOf(term + restart + 1, n - restart - 1);
  if (!withGradient) return;

  // d predicted / d Ie = 1, / d a = -(R - h), / d b = -(ln R - ln h),
  // / d h = -(a (h / R - 1) + b (h / R^2 - 1 / h)), and through R the epicentre: dR = D dD / R with
  // D dD = -6371^2 (theta / sin theta) dc, whose factor theta / sin theta tends to 1 at the point
  // itself (D = 0), where the contribution vanishes with dc; sin theta = 2 (chord / 2) cos(theta / 2).
  std::array<double, kParameters> d{};
  const double inverseH = 1.0 / h;
  for (int i = restart + 1; i < n; ++i) {
    const double s = slopeOfTerm[i];
    const double sinTheta = 2.0 * halfChord[i] * std::sqrt((1.0 - halfChord[i]) * (1.0 + halfChord[i]));
    const double thetaOverSin = sinTheta > 0.0 ? theta[i] / sinTheta : 1.0;
    const double inverseR = 1.0 / r[i];
    const double dPredicteddR = -(m.a + m.b * inverseR);
    const double epicentral = s * dPredicteddR * inverseR * (-kEarthRadiusKm * kEarthRadiusKm) * thetaOverSin;
    d[kLatitude] += epicentral * dcLat[i];
    d[kLongitude] += epicentral * dcLon[i];
    d[kIntensity] += s;
    d[kDepth] -= s * (m.a * (h * inverseR - 1.0) + m.b * (h * inverseR * inverseR - inverseH));
    d[kLinear] -= s * rMinusH[i];
    d[kLogarithmic] -= s * logRatio[i];
  }
  d[kSigma] = -sigmaSum / m.sigma;
  for (int j = 0; j < kParameters; ++j) sums.derivative[j] += d[j];
}

// The sums over all points of `data` for the trial epicentre (lat, lon), with the point constants
// of `work` when it is given, computed block by block otherwise.
Sums pointSums(const LocationData& data, const LocationFitWork* work, double lat, double lon, const Model& m,
               bool withGradient) {
  const Epicentre e(lat, lon);
  const int count = data.mdpCount;
  Sums sums;
  if (work != nullptr) {
    assert(work->boundTo == &data && work->count == count);
    for (int begin = 0; begin < count; begin += kBlock) {
      const PointConstants p{work->x.data() + begin, work->y.data() + begin, work->z.data() + begin,
                             work->classA.data() + begin, work->classB.data() + begin};
      addBlock(data, begin, std::min(kBlock, count - begin), p, e, m, withGradient, sums);
    }
    return sums;
  }
  double x[kBlock], y[kBlock], z[kBlock], classA[kBlock], classB[kBlock];
  for (int begin = 0; begin < count; begin += kBlock) {
    const int n = std::min(kBlock, count - begin);
    computePointConstants(data, begin, begin + n, x, y, z, classA, classB);
    addBlock(data, begin, n, PointConstants{x, y, z, classA, classB}, e, m, withGradient, sums);
  }
  return sums;
}

// Which objective a call asks for.
enum class Form { SIM6, SIMI, MET6, METI };

// The model of an evaluation of `form` at x (n variables), with the variable index of each
// parameter (-1 for a parameter that is not a variable). Stores a variable depth into
// data.currentDepth.
Model modelOf(LocationData& data, Form form, int n, std::span<const double> x,
              std::array<int, kParameters>& variable) {
  variable.fill(-1);
  variable[kLatitude] = 0;
  variable[kLongitude] = 1;
  const bool likelihood = form == Form::MET6 || form == Form::METI;
  const int k = likelihood ? n - 1 : n;  // model parameters
  if (likelihood) variable[kSigma] = n - 1;
  if (form == Form::SIM6 || form == Form::MET6) {
    variable[kIntensity] = 2;
    if (k >= 4) variable[kDepth] = 3;
    if (k >= 5) variable[kLinear] = 4;
    if (k >= 6) variable[kLogarithmic] = 5;
  } else if (k > 2) {
    variable[kDepth] = 2;
  }
  if (variable[kDepth] >= 0) data.currentDepth = x[variable[kDepth]];
  auto valueOf = [&](Parameter p, double fixed) { return variable[p] >= 0 ? x[variable[p]] : fixed; };
  return Model{valueOf(kIntensity, data.referenceIntensity),
               data.currentDepth,
               valueOf(kLinear, data.attenuationLinear),
               valueOf(kLogarithmic, data.attenuationLog),
               likelihood ? x[n - 1] : 1.0,
               likelihood,
               form == Form::SIMI || form == Form::METI};
}

// The value of `form` at x: S for least squares, the negative log-likelihood otherwise; with
// `gradient`, its derivatives with respect to the n variables. `logOfSum` turns least squares
// into (mdpCount / 2) ln S.
double evaluate(LocationData& data, const LocationFitWork* work, Form form, int n, std::span<const double> x,
                bool logOfSum, std::span<double> gradient) {
  std::array<int, kParameters> variable{};
  const Model m = modelOf(data, form, n, x, variable);
  const bool withGradient = !gradient.empty();
  const Sums sums = pointSums(data, work, x[0], x[1], m, withGradient);
  double value = 0.0;
  double scale = 1.0;  // d value / d sums.value
  if (m.likelihood) {
    value = data.mdpCount * std::log(m.sigma) - sums.value;
    scale = -1.0;
  } else if (logOfSum) {
    value = (data.mdpCount / 2.0) * std::log(sums.value);
    scale = (data.mdpCount / 2.0) / sums.value;
  } else {
    value = sums.value;
  }
  if (withGradient) {
    for (int j = 0; j < kParameters; ++j) {
      const int i = variable[j];
      if (i >= 0 && i < n) gradient[i] = scale * sums.derivative[j];
    }
    if (m.likelihood) gradient[n - 1] += data.mdpCount / m.sigma;
  }
  return value;
}

Form formOf(const LocationData& data, int method) {
  if (method >= 3) return data.likelihoodFlag == 0 ? Form::SIM6 : Form::MET6;
  return data.likelihoodFlag == 0 ? Form::SIMI : Form::METI;
}
}  // namespace

void bindLocationFit(LocationFitWork& work, const LocationData& data) {
  work.boundTo = &data;
  work.count = data.mdpCount;
  computePointConstants(data, 0, data.mdpCount, work.x.data(), work.y.data(), work.z.data(),
                        work.classA.data(), work.classB.data());
}

double classProbability(double c, double predicted, double sigma) {
  const double z = (c - predicted) / sigma;
  double p = 0.0;
  normalBandArray(&z, &p, 1);
  return p;
}

double FEPC_SIM6(LocationData& data, int n, std::span<const double> x) {
  return evaluate(data, nullptr, Form::SIM6, n, x, false, {});
}

double FEPC_SIMI(LocationData& data, int n, std::span<const double> x) {
  return evaluate(data, nullptr, Form::SIMI, n, x, false, {});
}

double FEPC_MET6(LocationData& data, int n, std::span<const double> x) {
  return evaluate(data, nullptr, Form::MET6, n, x, false, {});
}

double FEPC_METI(LocationData& data, int n, std::span<const double> x) {
  return evaluate(data, nullptr, Form::METI, n, x, false, {});
}

double LIKEL_SIM6(LocationData& data, int n, std::span<const double> x) {
  return evaluate(data, nullptr, formOf(data, 3), n, x, true, {});
}

double LIKEL_SIMI(LocationData& data, int n, std::span<const double> x) {
  return evaluate(data, nullptr, formOf(data, 1), n, x, true, {});
}

double locationObjective(LocationData& data, int method, int n, std::span<const double> x) {
  return evaluate(data, nullptr, formOf(data, method), n, x, true, {});
}

double locationObjectiveGradient(LocationData& data, int method, int n, std::span<const double> x,
                                 std::span<double> gradient) {
  return evaluate(data, nullptr, formOf(data, method), n, x, true, gradient.first(n));
}

double locationObjectiveGradient(LocationData& data, const LocationFitWork& work, int method, int n,
                                 std::span<const double> x, std::span<double> gradient) {
  return evaluate(data, &work, formOf(data, method), n, x, true, gradient.first(n));
}

}  // namespace quelt
