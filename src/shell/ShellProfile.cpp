#include "shell/ShellProfile.h"

#include <QFile>
#include <cstdint>
#include <optional>

#include <sys/stat.h>

#include "geometry/util/Settings.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

std::string ProfilePath() {
  const std::string root = GetConfigRoot();
  if (root.empty()) return {};
  return root + "/" + kProfileOrganisation + "/" + kProfileApplication + ".conf";
}

std::unique_ptr<QSettings> OpenProfile() {
  // What was last told of the profile, so that it is told once and not at
  // every reading of the recent files.
  static std::string reported;
  // The profile Qt could not read or parse, as it was then: Qt keeps what
  // it made of a file and parses it again only once the file has changed,
  // so that an unchanged file would pass the next time.
  static std::optional<FileStamp> damaged;
  const std::string path = ProfilePath();
  if (path.empty()) return nullptr;
  const auto refuse = [&](const std::string& why) -> std::unique_ptr<QSettings> {
    if (reported != why) {
      reported = why;
      ReportUnreadableSettingsFile(path, why);
    }
    return nullptr;
  };
  // Looked at before Qt opens it: Qt's open of a named pipe waits for a
  // writer that never comes, and Qt reads a file of any size whole.
  struct stat st {};
  std::optional<FileStamp> stamp;
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return refuse(FileReason(FileAction::Open, path, NotRegularFileWords(st.st_mode)));
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxProfileBytes) return refuse(FileTooLargeReason(path));
    stamp = FileStampOf(st);
  }
  if (damaged && stamp == damaged) return nullptr;
  damaged.reset();
  // The file by its path alone: with the organisation and application
  // names Qt would also read files of the whole organisation and of the
  // system.  On Linux the native format is this one.
  auto profile = std::make_unique<QSettings>(QFile::decodeName(path.c_str()), QSettings::IniFormat);
  // Qt would write what it made of a damaged file over it at the next
  // change.
  switch (profile->status()) {
    case QSettings::NoError:
      break;
    case QSettings::AccessError:
      damaged = stamp;
      return refuse(FileReason(FileAction::Read, path));
    case QSettings::FormatError:
      damaged = stamp;
      return refuse(FileReason(FileAction::Read, path, "設定ファイルの形式ではありません"));
  }
  reported.clear();
  return profile;
}
