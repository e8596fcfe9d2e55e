#pragma once
// FileUnitError: an I/O failure of a file the run needs (a full disk, a write to a read-only file,
// a file that cannot be opened where the run cannot go on). Its message names the file.

#include <stdexcept>

namespace quelt {

class FileUnitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quelt
