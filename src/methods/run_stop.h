#pragma once
// A STOP of the run from deep inside a routine (for example a sort asked to order no value).
// The main program catches it, ends the run and exits with the code.
#include <stdexcept>
#include <string>

namespace quelt {

class RunStop : public std::runtime_error {
 public:
  RunStop(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace quelt
