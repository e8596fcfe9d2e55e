// The files an earlier run left that the run looks at: those it opens, or writes afresh under the
// name, stay; a link at a name is never taken in; the rest is handed back once.
#include "platform/left_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

TEST(LeftFiles, WhatTheRunOpensOrWritesAfreshStaysTheRestIsHandedBack) {
  TempFolder folder;
  for (const char* name : {"opened.xls", "afresh.xls", "left.xls", "read.xls"})
    test::writeFile(folder / name, "of an earlier run\n");
  test::writeFile(folder / "user.xls", "the user's\n");
  fs::create_symlink(folder / "user.xls", folder / "link.xls");
  LeftFiles left;
  FileUnits units(folder.path());
  units.watchOpens(&left);
  for (const char* name : {"opened.xls", "afresh.xls", "left.xls", "link.xls", "read.xls", "missing.xls"})
    left.add(folder / name, name);

  ASSERT_EQ(units.open(20, "opened.xls", OpenStatus::Rewrite), 0);
  units.close(20);
  units.replaceFile("afresh.xls", "this run's\n", false);
  // Read only, not through open: not written, so it goes.
  ASSERT_EQ(units.openToRead(21, "read.xls"), 0);
  units.close(21);

  const std::vector<LeftFiles::File> files = left.takeFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].path, "left.xls");
  EXPECT_EQ(files[1].path, "read.xls");
  EXPECT_TRUE(left.takeFiles().empty());
}

}  // namespace
}  // namespace quelt
