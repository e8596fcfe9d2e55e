#include "platform/fd_gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelt {

int finiteDifferenceGradient(Objective f, const ParameterVector& x, double fx, FiniteDifferenceBox box,
                             DifferenceRule rule, double relativeNoise, const ParameterVector& typical,
                             ParameterVector& gradient, ParameterVector& probe,
                             FunctionRef<void(const ParameterVector&, double)> onCall) {
  const Eigen::Index n = x.size();
  const double eta = std::max(relativeNoise, std::numeric_limits<double>::epsilon());
  gradient.resize(n);
  probe = x;
  int calls = 0;

  for (Eigen::Index i = 0; i < n; ++i) {
    const double xi = x[i];
    const double lo = box.lower[i];
    const double hi = box.upper[i];
    // Moves probe i to xi + h, kept inside the box, and returns the step actually taken, which is
    // exactly the difference of the two representable numbers.
    auto stepTo = [&](double h) {
      probe[i] = std::clamp(xi + h, lo, hi);
      return probe[i] - xi;
    };
    auto evaluate = [&]() {
      const double value = f(probe);
      ++calls;
      onCall(probe, value);
      return value;
    };

    const double size = std::max(std::abs(xi), typical[i]);
    const double roomUp = hi - xi;    // may be +inf
    const double roomDown = xi - lo;  // may be +inf
    if (!(roomUp > 0.0) && !(roomDown > 0.0)) {
      gradient[i] = 0.0;  // a fixed variable (lower == upper)
      continue;
    }

    bool done = false;
    if (rule == DifferenceRule::Central) {
      const double h = std::cbrt(eta) * size;
      if (h <= roomUp && h <= roomDown) {
        const double hUp = stepTo(h);
        const double fUp = evaluate();
        const double hDown = stepTo(-h);
        const double fDown = evaluate();
        gradient[i] = (fUp - fDown) / (hUp - hDown);
        done = hUp > 0.0 && hDown < 0.0;
      } else {
        // One-sided second-order rule pointing into the box, on the nodes 0, h1, h2.
        const double direction = roomUp >= roomDown ? 1.0 : -1.0;
        if (2.0 * h <= std::max(roomUp, roomDown)) {
          const double h1 = stepTo(direction * h);
          const double f1 = evaluate();
          const double h2 = stepTo(2.0 * h1);
          const double f2 = evaluate();
          if (h1 != 0.0 && h2 != h1 && h2 != 0.0) {
            gradient[i] =
                -(h1 + h2) / (h1 * h2) * fx + h2 / (h1 * (h2 - h1)) * f1 - h1 / (h2 * (h2 - h1)) * f2;
            done = true;
          }
        }
      }
    }
    if (!done) {
      double h = std::sqrt(eta) * size;
      if (h > roomUp) h = (h <= roomDown) ? -h : (roomUp >= roomDown ? roomUp : -roomDown);
      h = stepTo(h);
      const double f1 = evaluate();
      gradient[i] = h != 0.0 ? (f1 - fx) / h : 0.0;
    }
    probe[i] = xi;
  }
  return calls;
}

}  // namespace quelt
