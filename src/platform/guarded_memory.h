#pragma once
// Memory for texts that may hold the administrator password: zeroed before it goes back to the
// system, so that no copy of the text stays behind in freed memory.
//
// GuardedText holds one text in memory of its own (libsodium's sodium_malloc: guard pages around
// it, kept out of swap where the system allows), zeroed and freed with the object. WipingAllocator
// zeroes what a container gives back, also the old storage of a container that grows; a container
// of it holds texts in fixed arrays of its own elements (PasswordWord), never in strings whose short
// texts would stay inside them; a WipedString, the line of the card file under way, is zeroed by
// wipeString before the next line takes its place and when it goes.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelt {

// Zeroes `size` bytes at `data` (sodium_memzero: a write the compiler keeps).
void wipeBytes(void* data, std::size_t size);

template <class T>
struct WipingAllocator {
  using value_type = T;
  WipingAllocator() = default;
  template <class U>
  WipingAllocator(const WipingAllocator<U>&) {}
  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) {
    wipeBytes(p, n * sizeof(T));
    std::allocator<T>().deallocate(p, n);
  }
  friend bool operator==(const WipingAllocator&, const WipingAllocator&) { return true; }
};

template <class T>
using WipedVector = std::vector<T, WipingAllocator<T>>;

// A text held in a string whose storage goes back zeroed (WipedString): a short text that the string
// holds inside itself, and what a shorter text left after it, are zeroed by wipeString.
using WipedString = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;
// Zeroes every byte that `text` holds, those after its end included, and leaves it empty.
void wipeString(WipedString& text);

class GuardedText {
 public:
  GuardedText() = default;
  // A copy of `text`; empty when the guarded memory cannot be had.
  explicit GuardedText(std::string_view text);
  ~GuardedText();
  GuardedText(GuardedText&& other) noexcept;
  GuardedText& operator=(GuardedText&& other) noexcept;
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {data_, size_}; }

 private:
  void release();

  char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace quelt
