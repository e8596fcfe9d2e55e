/*
 * Stores the error and output settings in the caller's NumericalLibrary and supplies
 * floating-point constants from the standard library, with no state of its own.
 */
#include "platform/numerical_library.h"

#include <cmath>
#include <limits>

namespace quelt {

void ERSET(NumericalLibrary& library, int /*severity*/, int printAction, int stopAction) {
  // There is one switch per action for all severities: the services have no per-severity messages.
  if (printAction == 0 || printAction == 1) library.printErrors = printAction == 1;
  // A value other than 0 or 1, such as 2, leaves its switch unchanged, independently of the other
  // action.
  if (stopAction == 0 || stopAction == 1) library.stopOnErrors = stopAction == 1;
}

void UMACH(NumericalLibrary& library, int selector, int unit) {
  if (selector == 2) library.outputUnit = unit;
  if (selector == 3) library.errorUnit = unit;
}

double machineConstant(int which) {
  switch (which) {
    case 1:
      return std::numeric_limits<double>::min();
    case 2:
      return std::numeric_limits<double>::max();
    case 3:
      // epsilon() is 2^-52, the gap just above 1.0; half of it is the gap just below.
      return std::numeric_limits<double>::epsilon() / 2.0;
    case 4:
      return std::numeric_limits<double>::epsilon();
    case 5:
      return std::log10(2.0);
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

}  // namespace quelt
