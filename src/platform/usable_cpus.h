#pragma once
// The number of CPUs this process may run on: those of the calling thread's affinity mask (so a
// run started under `taskset -c 0` counts 1), at least 1.

namespace quelt {

int usableCpuCount();

}  // namespace quelt
