#pragma once
// A folder that the test processes of one build share: a run that many tests start from (an
// interrupted run, the run that went through) is made once, by the first process that asks for it,
// and read or copied by the others. CTest runs each test in a process of its own, so a cache kept
// in memory would be made again by every test.
//
// The folders live under the build folder (tests/shared-runs/), one set per build of the test
// executable and of the program binaries it runs (their file identities make the key), so that a
// rebuilt binary never reuses a folder an earlier build made; the first process of a new build
// removes the folders of the builds before it. A folder is made under a name of its own, then
// renamed into place while a lock on its name is held, so that concurrent processes make it once and
// never see it half made.

#include <filesystem>
#include <functional>
#include <string_view>

namespace quelt::test {

// The shared folder `name` of this build, made by `make` (given an empty folder) when no process
// has made it yet. `name` must say all that makes the folder differ that the code of the test
// executable does not (the code itself is in the key). The folder is read only: a test that
// changes a run copies it first. When `make` adds a failure to the running test, the folder is not
// shared: its path is printed and returned as it is (kept, as the folder of a failing test is).
std::filesystem::path sharedFolder(std::string_view name,
                                   const std::function<void(const std::filesystem::path&)>& make);

}  // namespace quelt::test
