#pragma once
// FixedText<N>: a text field of fixed capacity N, blank-padded, without terminator.
//
// The run configuration and the folder records keep every text this way: the stored value always
// holds exactly N characters, trailing blanks included, and a trimmed length (where one is needed)
// lives in a field of its own beside the text. Assigning a longer value cuts it after N characters;
// a shorter value is padded with blanks. A default-constructed field is all blanks (an empty text).
//
// Indexing is 0-based: the character in column c of a record or card (columns counted from 1) is
// operator[](c - 1).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace quelt {

template <std::size_t N>
class FixedText {
 public:
  static_assert(N > 0, "a text field holds at least one character");
  static constexpr std::size_t kCapacity = N;

  FixedText() : text_(N, ' ') {}
  explicit FixedText(std::string_view value) : text_(N, ' ') { assign(value); }

  FixedText& operator=(std::string_view value) {
    assign(value);
    return *this;
  }

  // Stores value cut or blank-padded to N characters.
  void assign(std::string_view value) {
    const std::size_t kept = std::min(value.size(), N);
    std::copy_n(value.begin(), kept, text_.begin());
    std::fill(text_.begin() + static_cast<std::ptrdiff_t>(kept), text_.end(), ' ');
  }

  // Makes the field all blanks.
  void clear() { std::fill(text_.begin(), text_.end(), ' '); }

  static constexpr std::size_t size() { return N; }

  // All N characters, trailing blanks included.
  std::string_view view() const { return text_; }
  const std::string& str() const { return text_; }

  // The first `length` characters; a length below 0 gives an empty view and one above N all N.
  std::string_view head(int length) const {
    const std::size_t n = length <= 0 ? 0 : std::min(static_cast<std::size_t>(length), N);
    return std::string_view(text_).substr(0, n);
  }

  char& operator[](std::size_t i) { return text_[i]; }
  const char& operator[](std::size_t i) const { return text_[i]; }

  // Iterators allow in-place edits; they can never change the size.
  std::string::iterator begin() { return text_.begin(); }
  std::string::iterator end() { return text_.end(); }
  std::string::const_iterator begin() const { return text_.begin(); }
  std::string::const_iterator end() const { return text_.end(); }

  friend bool operator==(const FixedText&, const FixedText&) = default;

 private:
  std::string text_;
};

}  // namespace quelt
