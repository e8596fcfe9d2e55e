#include "control/correctiondirend.h"

#include <algorithm>

#include "platform/nameni.h"

namespace quelt {

void CORRECTIONDIREND(int n, FixedText<200>& folder, char /*c*/, int& length) {
  n = std::clamp(n, 0, static_cast<int>(folder.size()));
  int last = NAMENI(folder.view(), n, ' ');
  if (last == 0) {
    length = 0;
    return;
  }
  if (folder[static_cast<std::size_t>(last - 1)] != '\\' && last < n) {
    folder[static_cast<std::size_t>(last)] = '\\';
    ++last;
  }
  // One scan from the left; after a removal the scan goes on with the next position.
  for (int i = 0; i + 1 < last; ++i) {
    auto at = [&folder](int p) -> char& { return folder[static_cast<std::size_t>(p)]; };
    if (at(i) == '\\' && at(i + 1) == '\\') {
      for (int k = i; k + 1 < n; ++k) at(k) = at(k + 1);
      at(n - 1) = ' ';
    }
  }
  length = NAMENI(folder.view(), n, ' ');
}

}  // namespace quelt
