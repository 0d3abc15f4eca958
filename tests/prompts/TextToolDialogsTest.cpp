// The exceptions list of the character conversion dialog: the characters
// a mode offers, joined by the lines of the user's exceptions file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prompts/TextToolDialogs.h"
#include "support/TestSupport.h"

namespace {

TEST(ExceptionList, FileLinesJoinTheOfferedCharactersInCodePageOrder) {
  testsupport::TempDir dir;
  const std::string path = (dir / "ExText.txt").string();
  testsupport::WriteFileBytes(path, "x\r\n\r\n\x82\x60 comment\r\n");  // "x", "", "Ａ comment"
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadExceptionFile(path, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"x", "Ａ comment"}));
  EXPECT_EQ(ExceptionListItems(0, lines),
            (std::vector<std::string>{"x", "，", "．", "＋", "－", "０", "１", "２", "３", "４", "５", "６", "７", "８",
                                      "９", "Ａ comment"}));
  EXPECT_EQ(ExceptionsOfItems({"Ａ comment", "．"}), (std::vector<std::string>{"Ａ", "．"}));
  EXPECT_FALSE(ReadExceptionFile((dir / "missing.txt").string(), lines));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
