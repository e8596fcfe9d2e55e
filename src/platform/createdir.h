#pragma once
// CREATEDIR and BASEDIR: create one folder level.
//
// CREATEDIR sets baseLength and subLength to the positions of the last characters of `base` and
// `sub` (first 200 characters each) that differ from `c` (callers pass a blank), whatever `flag`
// says; callers rely on this to set the lengths. When `flag` holds it creates the folder made of
// base (up to baseLength) followed by sub (up to subLength), or sub alone when base is blank.
// BASEDIR is the one-text form: it sets `length` and, with `flag`, creates `folder`.
//
// Only one level is made per call (the parent must exist); a folder that exists already or cannot
// be made is passed over without a message. Relative folders are taken relative to
// `workingFolder`; '\' separators are mapped to the platform's here. The folders of a run are made
// by makeFolderOrStop (run/run_messages.h), which ends the run on one that cannot be made; the
// export keeps CREATEDIR for the lengths it sets.

#include <filesystem>
#include <string_view>

namespace quelt {

void CREATEDIR(const std::filesystem::path& workingFolder, bool flag, char c, std::string_view base,
               int& baseLength, std::string_view sub, int& subLength);

void BASEDIR(const std::filesystem::path& workingFolder, bool flag, char c, std::string_view folder,
             int& length);

}  // namespace quelt
