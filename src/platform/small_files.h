#pragma once
// The replacement of small files that FileUnits::replaceFile, updateFile, syncFile and removeFile
// do (platform/file_units.h says what each of them guarantees): a temporary file beside the file,
// made afresh and never through a link, whose name is exchanged with the file's in one step; and
// the write of the bytes that changed within one page, in place, into the file that the last
// update left and that is held open since; and the lines added at the end of a file.
//
// Paths are the files on this platform (`host`); `name` is the file as the program holds it, for
// the messages of FileUnitError and for the record hook.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quelt {

class SmallFiles {
 public:
  using RecordHook = std::function<void(std::string_view name)>;
  static constexpr std::size_t kPageBytes = 4096;

  SmallFiles();
  ~SmallFiles();
  SmallFiles(const SmallFiles&) = delete;
  SmallFiles& operator=(const SmallFiles&) = delete;

  void replace(const std::filesystem::path& host, const std::string& name, std::string_view text,
               bool durable, const RecordHook& hook);
  void update(const std::filesystem::path& host, const std::string& name, std::string_view text, bool durable,
              const RecordHook& hook);
  static void append(const std::filesystem::path& host, const std::string& name, std::string_view text,
                     const RecordHook& hook);
  static void sync(const std::filesystem::path& host);
  static std::string replacementObstacle(const std::filesystem::path& host, const std::string& name);
  void remove(const std::filesystem::path& host, bool temporaryOnly);

 private:
  struct HeldFile;  // a file of update(), open for its next call

  bool rewriteHeldFile(HeldFile& held, const std::string& name, std::string_view text,
                       const RecordHook& hook);
  static void holdFile(HeldFile& held, const std::filesystem::path& host, std::string_view text);

  // The files of update(), by host path.
  std::map<std::string, std::unique_ptr<HeldFile>> heldFiles_;
};

}  // namespace quelt
