/*
 * Builds the Japanese sentences that tell the user why a file or folder could not be used. An
 * errno value is turned into fixed words by a switch, and the system's text follows in
 * parentheses. `FileReason` puts that behind a clause made of the displayed path and the action
 * that failed. The functions keep no state and look at nothing on disk: the caller passes the
 * errno value or stat mode it already has.
 */
#include "platform/FileReasons.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/Cp932.h"

// The result points at a string literal, so it stays valid for the whole run and must not be
// freed. Numbers without a case, 0 included, get the general words of the default.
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
    case ELOOP:
      return "リンクが循環しているか、たどるリンクが多すぎます";
    case EISDIR:
      return "フォルダーです";
    case ENOTDIR:
      return "パスの途中にフォルダーでないものがあります";
    case ENAMETOOLONG:
      return "名前が長すぎます";
    case EEXIST:
      return "同じ名前のものが既にあります";
    case EXDEV:
      return "別のファイルシステムへは移せません";
    case EBUSY:
      return "使用中です";
    case ETXTBSY:
      return "実行中のプログラムのファイルです";
    case EMFILE:
      return "開いているファイルが多すぎます";
    case ENFILE:
      return "システム全体で開いているファイルが多すぎます";
    case ENXIO:
      return "デバイスがありません";
    default:
      return "システムのエラーが発生しました";
  }
}

std::string ErrnoReason(int error) { return std::string(ErrnoWords(error)) + " (" + std::strerror(error) + ")"; }

namespace {

/// What could not be done to the file shown as `shown`.
std::string CannotDo(FileAction action, const std::string& shown) {
  switch (action) {
    case FileAction::Open:
      return shown + " を開けません";
    case FileAction::Read:
      return shown + " を読み込めません";
    case FileAction::Write:
      return shown + " に書き込めません";
    case FileAction::Replace:
      return shown + " を置き換えられません";
    case FileAction::MakeFolder:
      return "フォルダー " + shown + " を作成できません";
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above; the text
  // is then the bare path.
  return shown;
}

}  // namespace

std::string FileReason(FileAction action, const std::string& path, std::string_view why) {
  std::string reason = CannotDo(action, PathForDisplay(path));
  // An empty `why` drops the colon too, so the sentence does not end in ": ".
  if (!why.empty()) reason.append(": ").append(why);
  return reason;
}

// The temporary string from `ErrnoReason` lives until the inner call returns, so the string_view
// made from it stays valid while it is appended.
std::string FileReason(FileAction action, const std::string& path, int error) {
  return FileReason(action, path, ErrnoReason(error));
}

std::string ReadOnlyFolderReason(int error) {
  return std::string("フォルダーが読み取り専用です (") + std::strerror(error) + ")";
}

std::string FileTooLargeReason(const std::string& path) { return PathForDisplay(path) + " は大きすぎます"; }

// Meant for a mode already known not to be a regular file: a regular one would also fall through
// to the last line.
const char* NotRegularFileWords(mode_t mode) {
  if (S_ISDIR(mode)) return "フォルダーです";
  if (S_ISFIFO(mode)) return "名前付きパイプです";
  if (S_ISSOCK(mode)) return "ソケットです";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイスです";
  return "通常のファイルではありません";
}
