/*
 * Gives each object a directory of its own and reads and writes files there in binary mode, so
 * text comes back byte for byte.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace quelt::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quelt-test-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, which afterwards holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code passed in, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view text) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string TempFolder::read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempFolder::lines(std::string_view name) const {
  std::vector<std::string> out;
  std::istringstream in(read(name));
  // A final line end adds no empty line: "a\nb" and "a\nb\n" both give two lines.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

bool TempFolder::exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }

}  // namespace quelt::testing
