#pragma once
// Whole generated files compared with expected files kept under tests/cases/<case>/. With the
// environment variable UPDATE_GOLDEN=1 the expected file is rewritten from the generated one
// instead (a commit that does so says why).

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace quelt::test {

::testing::AssertionResult matchesGolden(const std::filesystem::path& generated, std::string_view caseName,
                                         std::string_view expectedName);

}  // namespace quelt::test
