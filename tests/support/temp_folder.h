#pragma once
// A fresh temporary folder for a test, removed with everything in it at the end, with helpers to
// write small input files and read output files back.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `text` as it is (no line end added) to the file `name` inside the folder; the
  // sub-folders of `name` are made when missing.
  void write(std::string_view name, std::string_view text) const;
  // The whole file, or "" when it does not exist.
  std::string read(std::string_view name) const;
  // The lines of the file without their line ends.
  std::vector<std::string> lines(std::string_view name) const;
  bool exists(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace quelt::testing
