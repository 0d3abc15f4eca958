#pragma once
/// The reasons that messages give for a file or folder that could not be
/// used, in the program's own words; the system's own text follows in
/// parentheses only.  Every reason names its file as `PathForDisplay`
/// shows it.

#include <string>
#include <string_view>
#include <sys/types.h>

/// The words for a system call's error number: "ディスクの空きが足りません"
/// for ENOSPC, "アクセスが許可されていません" for EACCES, and so on.
const char* ErrnoWords(int error);

/// The words for `error` followed by the system's own text in parentheses:
/// "ディスクの空きが足りません (No space left on device)".
std::string ErrnoReason(int error);

/// What could not be done to a file or folder.
enum class FileAction {
  Open,        ///< "<path> を開けません"
  Read,        ///< "<path> を読み込めません"
  Write,       ///< "<path> に書き込めません"
  Replace,     ///< "<path> を置き換えられません"
  MakeFolder,  ///< "フォルダー <path> を作成できません"
};

/// What could not be done to `path`, followed by ": <why>" when `why` is
/// given.
std::string FileReason(FileAction action, const std::string& path, std::string_view why = {});

/// `FileReason` with the words for `error` and the system's text.
std::string FileReason(FileAction action, const std::string& path, int error);

/// "<path> は大きすぎます": larger than a file of its kind may be.
std::string FileTooLargeReason(const std::string& path);

/// Why no file can be made in a folder that can be reached but refuses one
/// (`error` being EACCES or EPERM): "フォルダーが読み取り専用です" with the
/// system's text.  A file system mounted read-only is `ErrnoReason(EROFS)`,
/// "読み取り専用の場所です".
std::string ReadOnlyFolderReason(int error);

/// What a file of type `mode` (of a stat) that is no regular file is:
/// "フォルダーです", "名前付きパイプです", "デバイスです", "ソケットです".
const char* NotRegularFileWords(mode_t mode);
