#pragma once
// Generated files compared with expected files kept under tests/cases/<case>/: one file, one text
// (a console output, a listing) or a whole folder of written files. With the environment variable
// UPDATE_GOLDEN=1 the expected files are rewritten from the generated ones instead (a commit that
// does so says why).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace quelt::test {

// The generated file against tests/cases/<caseName>/<expectedName>, byte for byte; a failure names
// the first line that differs.
::testing::AssertionResult matchesGolden(const std::filesystem::path& generated, std::string_view caseName,
                                         std::string_view expectedName);
// The same for a text held in memory.
::testing::AssertionResult matchesGoldenText(std::string_view actual, std::string_view caseName,
                                             std::string_view expectedName);

// A folder of written files against tests/cases/<caseName>/expected: the same relative file names,
// each file equal byte for byte. Returns an empty text when the trees agree, otherwise a
// description of the first differences.
std::string compareWithGolden(const std::filesystem::path& written, std::string_view caseName);

}  // namespace quelt::test
