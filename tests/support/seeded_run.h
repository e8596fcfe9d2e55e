#pragma once
// A whole run through the library entry point with the bootstrap's random numbers from a fixed
// seed, so that runs with bootstrap samples can be compared file by file.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "support/test_support.h"

namespace quelt::test {

RunResult runSeeded(const std::filesystem::path& folder, std::string_view stdinText, std::uint32_t seed);

}  // namespace quelt::test
