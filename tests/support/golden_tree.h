#pragma once
// Comparison of a folder of written files with the expected files of a case
// (tests/cases/<name>/expected): the same relative file names, each file equal byte for byte.
// With UPDATE_GOLDEN=1 in the environment the expected folder is rewritten from the written one
// instead (the commit that does it says why).

#include <filesystem>
#include <string>
#include <string_view>

namespace quelt::test {

// Returns an empty text when the trees agree, otherwise a description of the first differences.
std::string compareWithGolden(const std::filesystem::path& written, std::string_view caseName);

}  // namespace quelt::test
