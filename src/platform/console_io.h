#pragma once
// Formatted and list-directed console output through the formatted-record module.

#include <string>

#include "platform/console.h"
#include "platform/fortran_format.h"

namespace quelt {

template <class... T>
void Console::list(const T&... items) {
  line(listDirected(items...));
}

template <class... T>
void Console::write(const Format& f, const T&... items) {
  for (const std::string& record : writeRecords(f, items...)) line(record);
}

}  // namespace quelt
