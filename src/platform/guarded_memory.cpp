/*
 * Zeroes buffers and strings through libsodium, and keeps a text in one guarded allocation that
 * has a single owner and is released on destruction or move assignment.
 */
#include "platform/guarded_memory.h"

#include <sodium.h>

#include <cstring>
#include <utility>

namespace quelt {

void wipeBytes(void* data, std::size_t size) {
  if (data != nullptr && size > 0) sodium_memzero(data, size);
}

void wipeString(WipedString& text) {
  // Growing to the full capacity brings leftovers of a longer earlier text within size() without
  // reallocating.
  text.resize(text.capacity());
  wipeBytes(text.data(), text.size());
  text.clear();
}

GuardedText::GuardedText(std::string_view text) {
  if (text.empty() || sodium_init() < 0) return;
  data_ = static_cast<char*>(sodium_malloc(text.size()));
  if (data_ == nullptr) return;
  std::memcpy(data_, text.data(), text.size());
  // Set only after the copy, so every failure above leaves the object empty.
  size_ = text.size();
  sodium_mprotect_readonly(data_);
}

GuardedText::~GuardedText() { release(); }

// Emptying the source keeps the memory from being freed twice.
GuardedText::GuardedText(GuardedText&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

GuardedText& GuardedText::operator=(GuardedText&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void GuardedText::release() {
  // sodium_free fills the memory with zeros before it frees it.
  if (data_ != nullptr) sodium_free(data_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace quelt
