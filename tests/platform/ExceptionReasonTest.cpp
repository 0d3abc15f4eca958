// The reasons that messages take from exceptions are the program's words,
// with a library's text at most after them.
#include "platform/ExceptionReason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ios>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Archive.h"

namespace {

TEST(ExceptionReason, NamesWhatWentWrongInTheProgramsWords) {
  // Made outside the table because its what() is also the expected reason; the lambda below takes
  // it by reference, which holds since it lives to the end of the test.
  const CArchiveException damaged(CArchiveException::Cause::EndOfFile, 12, "a length");
  struct Case {
    const char* name;
    std::function<void()> fail;
    std::string reason;
  };
  // Where the text after the opening bracket comes from the system or the C++ library, the
  // expected reason stops short of it, as in "(write: ", because that wording can differ between
  // systems.
  const Case cases[] = {
      {"memory runs out", [] { throw std::bad_alloc(); }, "メモリが足りません"},
      {"an array too long to allocate", [] { throw std::bad_array_new_length(); }, "メモリが足りません"},
      {"a string beyond its largest size",
       [] { std::string().reserve(std::string().max_size() + std::size_t{1}); }, "データが大きすぎて扱えません"},
      {"a full disk in a system call", [] { throw std::system_error(ENOSPC, std::generic_category(), "write"); },
       "ディスクの空きが足りません (write: "},
      {"a folder that cannot be made, its path shown decoded",
       [] {
         // These path bytes are not valid UTF-8, yet the expected reason shows them as 図面, so the
         // path has to be converted before it joins the message.
         throw std::filesystem::filesystem_error("cannot create directory", "/a/\x90\x7D\x96\xCA",
                                                 std::make_error_code(std::errc::permission_denied));
       },
       "アクセスが許可されていません (filesystem error: cannot create directory: Permission denied [/a/図面])"},
      {"a stream that failed", [] { throw std::ios_base::failure("basic_ios::clear"); },
       "ファイルを読み書きできませんでした (basic_ios::clear"},
      {"an unforeseen library error", [] { throw std::out_of_range("vector::_M_range_check"); },
       "予期しないエラーが発生しました (vector::_M_range_check)"},
      {"a damaged archive, in its own words", [&] { throw damaged; }, damaged.what()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.fail();
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::exception& e) {
      const std::string reason = ExceptionReason(e);
      // rfind with position 0 can match only at the start, so this is a prefix test that leaves
      // the text after it open.
      EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
      EXPECT_EQ(reason.find("std::"), std::string::npos) << reason;
    }
  }
}

}  // namespace
