// The reasons that messages give for a file are the program's words: the
// file as it is shown, what could not be done to it, and why, with the
// system's own text only in parentheses after the words.
#include "platform/FileReasons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

/// "図面.jww" in code page 932, the drawings' own, as a Windows archive
/// leaves it: shown decoded.
constexpr const char* kPath = "/work/\x90\x7d\x96\xca.jww";
constexpr const char* kShown = "/work/図面.jww";

TEST(FileReasons, AnErrorNumberIsGivenInWordsWithTheSystemsTextInParentheses) {
  struct Case {
    int error;
    const char* words;
  };
  const Case cases[] = {
      {ENOSPC, "ディスクの空きが足りません"},
      {EDQUOT, "ディスクの使用量の上限に達しました"},
      {EFBIG, "ファイルが大きすぎます"},
      {EACCES, "アクセスが許可されていません"},
      {EPERM, "アクセスが許可されていません"},
      {EROFS, "読み取り専用の場所です"},
      {ENOENT, "ファイルまたはフォルダーがありません"},
      {EIO, "読み書きの途中でエラーが発生しました"},
      {ENOMEM, "メモリが足りません"},
      {ELOOP, "リンクが循環しているか、たどるリンクが多すぎます"},
      {EISDIR, "フォルダーです"},
      {ENOTDIR, "パスの途中にフォルダーでないものがあります"},
      {ENAMETOOLONG, "名前が長すぎます"},
      {EEXIST, "同じ名前のものが既にあります"},
      {EXDEV, "別のファイルシステムへは移せません"},
      {EBUSY, "使用中です"},
      {ETXTBSY, "実行中のプログラムのファイルです"},
      {EMFILE, "開いているファイルが多すぎます"},
      {ENFILE, "システム全体で開いているファイルが多すぎます"},
      {ENXIO, "デバイスがありません"},
      // A number with no words of its own still gives words, and the
      // system's text says which it was.
      {EDOM, "システムのエラーが発生しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    const std::string reason = std::string(c.words) + " (" + std::strerror(c.error) + ")";
    EXPECT_EQ(ErrnoReason(c.error), reason);
    EXPECT_EQ(FileReason(FileAction::Write, kPath, c.error), std::string(kShown) + " に書き込めません: " + reason);
  }
}

TEST(FileReasons, EachReasonNamesTheFileAsItIsShown) {
  struct Case {
    const char* name;
    std::string reason;
    std::string expected;
  };
  const std::string shown = kShown;
  const Case cases[] = {
      {"open", FileReason(FileAction::Open, kPath, "フォルダーです"), shown + " を開けません: フォルダーです"},
      {"read", FileReason(FileAction::Read, kPath), shown + " を読み込めません"},
      {"write", FileReason(FileAction::Write, kPath, "読み取り専用のファイルです"),
       shown + " に書き込めません: 読み取り専用のファイルです"},
      {"replace", FileReason(FileAction::Replace, kPath, EIO),
       shown + " を置き換えられません: 読み書きの途中でエラーが発生しました (" + std::strerror(EIO) + ")"},
      {"make a folder", FileReason(FileAction::MakeFolder, kPath, ENOTDIR),
       "フォルダー " + shown + " を作成できません: パスの途中にフォルダーでないものがあります (" +
           std::strerror(ENOTDIR) + ")"},
      {"too large", FileTooLargeReason(kPath), shown + " は大きすぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.reason, c.expected);
  }
}

}  // namespace
