#include "platform/block_line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {

using namespace std::string_literals;

// A file's text and the lines it holds, as the reader hands them out.
struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
  bool lastEnded;  // the last line ends with its '\n'
};

std::vector<LinesCase> linesCases() {
  const std::string longLine(150000, 'x');  // longer than two blocks of the reads
  return {
      {"empty file", "", {}, true},
      {"one line", "abc\n", {"abc"}, true},
      {"last line without its line end", "abc\nde", {"abc", "de"}, false},
      {"empty lines", "\n\n\nx\n\n", {"", "", "", "x", ""}, true},
      {"CR LF line ends: the CR is a byte of the line", "ab\r\ncd\r\n\r\n", {"ab\r", "cd\r", "\r"}, true},
      {"a CR alone ends nothing", "a\rb\n\r", {"a\rb", "\r"}, false},
      {"NUL bytes", "a\0b\n\0\n"s, {"a\0b"s, "\0"s}, true},
      {"a very long line between short ones", "s\n" + longLine + "\nt", {"s", longLine, "t"}, false},
      {"a very long last line without its line end", longLine, {longLine}, false},
  };
}

// Every line, across the borders of the blocks of its reads however long they are (one byte, a few,
// a page, the blocks of the program), comes whole, with its line end or without it, and is counted with its
// bytes; readToEnd counts the same lines and bytes, also after some were read.
TEST(BlockLineReader, HandsOutEachLineWholeAcrossTheBordersOfItsBlocks) {
  test::TempFolder tmp;
  for (const LinesCase& c : linesCases()) {
    test::writeFile(tmp / "file.dat", c.text);
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                    std::size_t{4096}, BlockLineReader::kBlockBytes}) {
      if (block < 4096 && c.text.size() > 100) continue;  // a read a byte: the short texts
      SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block) + " bytes");
      BlockLineReader reader(tmp / "file.dat", true, block);
      EXPECT_EQ(reader.kind(), RegularFileText::Kind::regular);
      std::vector<std::string> lines;
      for (std::string_view line; reader.next(line);) {
        lines.emplace_back(line);
        EXPECT_EQ(reader.lineEnded(), lines.size() < c.lines.size() || c.lastEnded);
      }
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(reader.lines(), static_cast<long long>(c.lines.size()));
      EXPECT_EQ(reader.bytes(), c.text.size());
      EXPECT_EQ(reader.lineEnded(), c.lastEnded);
      EXPECT_FALSE(reader.failed());
      std::string_view none;
      EXPECT_FALSE(reader.next(none));  // and stays at the end

      BlockLineReader counter(tmp / "file.dat", true, block);
      counter.readToEnd();
      EXPECT_EQ(counter.lines(), static_cast<long long>(c.lines.size()));
      EXPECT_EQ(counter.bytes(), c.text.size());
      EXPECT_EQ(counter.lineEnded(), c.lastEnded);
      if (c.lines.size() > 1) {
        BlockLineReader partly(tmp / "file.dat", true, block);
        std::string_view first;
        ASSERT_TRUE(partly.next(first));
        partly.readToEnd();
        EXPECT_EQ(partly.lines(), static_cast<long long>(c.lines.size()));
        EXPECT_EQ(partly.bytes(), c.text.size());
        EXPECT_EQ(partly.lineEnded(), c.lastEnded);
      }
    }
    // A text held whole gives the same lines, without the CR of a CR LF line end.
    std::vector<std::string> lines;
    for (std::string_view line : textLines(c.text)) lines.emplace_back(line);
    std::vector<std::string> wanted;
    for (const std::string& line : c.lines) wanted.emplace_back(withoutCarriageReturn(line));
    EXPECT_EQ(lines, wanted) << c.name;
  }
}

// Which of the lines read ended with their line end: those before the last read did, the last one
// read as it stands, one past the end of the file did not.
TEST(BlockLineReader, TellsWhetherALineReadEndedWithItsLineEnd) {
  test::TempFolder tmp;
  test::writeFile(tmp / "cut.dat", "one\ntwo\nthr");
  BlockLineReader reader(tmp / "cut.dat", true, 2);
  EXPECT_TRUE(reader.endedLine(0));
  std::string_view line;
  ASSERT_TRUE(reader.next(line));
  EXPECT_TRUE(reader.endedLine(1));
  EXPECT_FALSE(reader.endedLine(2));  // not read yet
  reader.readToEnd();
  EXPECT_TRUE(reader.endedLine(2));
  EXPECT_FALSE(reader.endedLine(3));  // cut within it
  EXPECT_FALSE(reader.endedLine(4));  // past the end
}

// Only a regular file is read: what else stands at the name gives no line, neither followed (when
// links are not) nor waited on.
TEST(BlockLineReader, ReadsOnlyARegularFile) {
  test::TempFolder tmp;
  test::writeFile(tmp / "file.dat", "a\nb\n");
  ASSERT_EQ(::mkfifo((tmp / "pipe.dat").c_str(), 0644), 0);
  std::filesystem::create_symlink(tmp / "file.dat", tmp / "link.dat");
  std::filesystem::create_symlink("/dev/zero", tmp / "zero.dat");
  struct Entry {
    const char* name;
    bool followLink;
    RegularFileText::Kind kind;
    long long lines;
  };
  for (const Entry& e : {Entry{"file.dat", false, RegularFileText::Kind::regular, 2},
                         Entry{"link.dat", true, RegularFileText::Kind::regular, 2},
                         Entry{"link.dat", false, RegularFileText::Kind::link, 0},
                         Entry{"missing.dat", true, RegularFileText::Kind::missing, 0},
                         Entry{".", true, RegularFileText::Kind::folder, 0},
                         Entry{"pipe.dat", true, RegularFileText::Kind::notRegular, 0},
                         Entry{"zero.dat", true, RegularFileText::Kind::notRegular, 0}}) {
    BlockLineReader reader(tmp / e.name, e.followLink);
    EXPECT_EQ(reader.kind(), e.kind) << e.name;
    reader.readToEnd();
    EXPECT_EQ(reader.lines(), e.lines) << e.name;
  }
}

}  // namespace
}  // namespace quelt
