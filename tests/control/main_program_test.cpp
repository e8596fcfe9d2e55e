#include "control/main_program.h"

#include <gtest/gtest.h>

TEST(MainProgram, Links) { SUCCEED(); }
