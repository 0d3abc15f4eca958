#include "shell/ShellProfile.h"

#include <QFile>
#include <cstdint>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

namespace {

constexpr std::int64_t kNsPerMs = 1000000;
constexpr std::int64_t kNsPerSecond = 1000000000;

/// Why the profile could not be written in this session, as told: it is
/// not tried again until the next session.
std::optional<std::string> unwritten;

/// Tells once why the profile at `path` cannot be written, and leaves it
/// alone for the rest of the session.
void GiveUpWriting(const std::string& path, const std::string& why) {
  unwritten = why;
  ReportUnsavedSettingsFile(path.substr(path.rfind('/') + 1), why);
}

/// The profile at `path` with the changes `change` makes, in `bytes` as Qt
/// writes them.  Qt writes settings only into a file it names itself, and
/// keeps a change it could not write for its next use of that file: the
/// profile's bytes are copied into a temporary file beside it (where a full
/// disk or a read-only profile shows), which Qt edits and which is removed
/// afterwards.  False with the reason in `why`.
bool ChangedProfileBytes(const std::string& path, const std::function<void(QSettings&)>& change,
                         std::string* bytes, std::string* why) {
  std::string old;
  if (ReadSettingsFileQuietly(path, old, kMaxProfileBytes, why) == SettingsFileRead::Unreadable) return false;
  AtomicFileWriter copy(path);
  if (!copy.Open() || !copy.Write(old.data(), old.size())) {
    *why = WriteFailureReason(copy, path);
    return false;
  }
  {
    QSettings edited(QFile::decodeName(copy.TempPath().c_str()), QSettings::IniFormat);
    change(edited);
    edited.sync();
    if (edited.status() != QSettings::NoError) {
      *why = FileReason(FileAction::Write, path);
      return false;
    }
  }
  std::string readWhy;
  if (!ReadWholeFile(copy.TempPath(), bytes, &readWhy)) {
    *why = FileReason(FileAction::Write, path);
    return false;
  }
  return true;
}

/// Qt takes a file it has read for unchanged while its size and its
/// modification time in milliseconds are: a profile written at the size of
/// the one before within the same millisecond would be read as that one.
/// Its time is then moved past the old one's.
void StampPast(const std::string& path, const std::optional<FileStamp>& old) {
  FileStamp now;
  if (!old || !ReadFileStamp(path, &now) || now.size != old->size) return;
  const std::int64_t oldMs = old->modifiedNs / kNsPerMs;
  if (now.modifiedNs / kNsPerMs > oldMs) return;
  const std::int64_t later = (oldMs + 1) * kNsPerMs;
  timespec times[2] = {};
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(later / kNsPerSecond);
  times[1].tv_nsec = static_cast<long>(later % kNsPerSecond);
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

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
  // Read as every settings file is before Qt opens it: Qt's open of a
  // named pipe waits for a writer that never comes, Qt reads a file of any
  // size whole, and Qt takes a loop of links for no file, which a write
  // could never make.  A link to a file not there yet is no profile.
  std::string bytes, why;
  if (ReadSettingsFileQuietly(path, bytes, kMaxProfileBytes, &why) == SettingsFileRead::Unreadable) return refuse(why);
  std::optional<FileStamp> stamp;
  if (FileStamp seen; ReadFileStamp(path, &seen)) stamp = seen;
  if (damaged && stamp == damaged) return nullptr;
  damaged.reset();
  // The file by its path alone: with the organisation and application
  // names Qt would also read files of the whole organisation and of the
  // system.  On Linux the native format is this one.
  auto profile = std::make_unique<QSettings>(QFile::decodeName(path.c_str()), QSettings::IniFormat);
  // Qt parses the lines of a section only when a key is first asked for,
  // and only then does the status tell of a damaged one: every section is
  // parsed here.  Qt would write what it made of a damaged file over it at
  // the next change.
  profile->allKeys();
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
  // A profile that may not be written (a read-only file) is read as ever,
  // and told as the start reads it, before any change the window would
  // write.
  if (std::string refused; !unwritten && !CheckFileWritable(path, &refused)) GiveUpWriting(path, refused);
  return profile;
}

void StartProfileSession() { unwritten.reset(); }

bool ChangeProfile(const std::function<void(QSettings&)>& change) {
  // A profile that is not to be touched, or that could not be written in
  // this session, was told of once.
  if (!OpenProfile() || unwritten) return false;
  const std::string path = ProfilePath();
  const std::size_t slash = path.rfind('/');
  const std::string name = path.substr(slash + 1);
  std::optional<FileStamp> before;
  if (FileStamp stamp; ReadFileStamp(path, &stamp)) before = stamp;
  const auto write = [&change](const std::string& target, std::string* why) {
    std::string bytes;
    return ChangedProfileBytes(target, change, &bytes, why) && WriteFileAtomic(target, bytes, why);
  };
  std::string why;
  if (!WriteInFolder(path.substr(0, slash + 1), name, write, &why)) {
    GiveUpWriting(path, why);
    return false;
  }
  StampPast(path, before);
  return true;
}
