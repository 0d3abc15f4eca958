#include "platform/ExceptionReason.h"

#include <cerrno>
#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/Archive.h"

namespace {

/// The words for a system call's error number.
const char* ErrnoWords(int error) {
  switch (error) {
    case ENOMEM:
      return "メモリが足りません";
    case ENOSPC:
      return "ディスクの空きが足りません";
    case EDQUOT:
      return "ディスクの使用量の上限に達しました";
    case EFBIG:
      return "ファイルが大きすぎます";
    case EACCES:
    case EPERM:
      return "アクセスが許可されていません";
    case EROFS:
      return "読み取り専用の場所です";
    case ENOENT:
      return "ファイルまたはフォルダーがありません";
    case EIO:
      return "読み書きの途中でエラーが発生しました";
    default:
      return "システムのエラーが発生しました";
  }
}

}  // namespace

std::string ExceptionReason(const std::exception& e) {
  if (dynamic_cast<const CArchiveException*>(&e)) return e.what();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "メモリが足りません";
  // A size beyond what a string or a list can hold.
  if (dynamic_cast<const std::length_error*>(&e)) return "データが大きすぎて扱えません";
  if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
    const std::error_code code = system->code();
    const bool numbered = code.category() == std::generic_category() || code.category() == std::system_category();
    const char* words = numbered                                    ? ErrnoWords(code.value())
                        : code.category() == std::iostream_category() ? "ファイルを読み書きできませんでした"
                                                                      : "システムのエラーが発生しました";
    return std::string(words) + " (" + e.what() + ")";
  }
  return std::string("予期しないエラーが発生しました (") + e.what() + ")";
}
