#pragma once
// EPILOCNAME: the file-name-safe form of an earthquake's locality.

#include <string>
#include <string_view>

namespace quelt {

// The locality (its first `length` characters) cut before '(', every character other than a digit
// or a letter replaced by '_'; a name beginning with 'n' or 'N' followed by '.' (a bootstrap tag
// or a generated name) loses the text up to and including its first '_'. The result is padded
// with blanks to 40 characters; `resultLength` receives its trimmed length.
std::string EPILOCNAME(std::string_view locality, int length, int& resultLength);

}  // namespace quelt
