/*
 * Checks the settings object that ERSET and UMACH change, and the constants that machineConstant
 * returns. The calls on one library object build on each other, so their order matters.
 */
#include "platform/numerical_library.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/unit_numbers.h"

namespace quelt {
namespace {

TEST(NumericalLibrary, ErrorHandlingAndUnits) {
  NumericalLibrary library;
  EXPECT_FALSE(library.printErrors);
  EXPECT_FALSE(library.stopOnErrors);
  EXPECT_EQ(library.outputUnit, 0);
  ERSET(library, 0, 1, 1);
  EXPECT_TRUE(library.printErrors && library.stopOnErrors);
  ERSET(library, 0, 0, 0);  // what the program asks for
  EXPECT_FALSE(library.printErrors || library.stopOnErrors);
  ERSET(library, 0, 2, 2);  // 2 leaves the setting as it is
  EXPECT_FALSE(library.printErrors || library.stopOnErrors);
  // Selector 2 sets outputUnit and 3 sets errorUnit; the 99 given to selector 1 must reach
  // neither.
  UMACH(library, 2, kOutfullUnit);
  UMACH(library, 3, kOutfullUnit);
  UMACH(library, 1, 99);  // input unit: not used
  EXPECT_EQ(library.outputUnit, kOutfullUnit);
  EXPECT_EQ(library.errorUnit, kOutfullUnit);
}

TEST(NumericalLibrary, MachineConstants) {
  EXPECT_EQ(machineConstant(4), std::ldexp(1.0, -52));
  EXPECT_EQ(100.0 * machineConstant(4), 2.220446049250313e-14);
  // Half the value of index 4, which is the spacing of doubles just above 1.
  EXPECT_EQ(machineConstant(3), std::ldexp(1.0, -53));
  EXPECT_TRUE(std::isnan(machineConstant(6)));
}

}  // namespace
}  // namespace quelt
