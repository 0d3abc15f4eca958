#include "platform/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <string_view>
#include <utility>

#include "platform/FileReasons.h"

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

int OpenRegularFile(const std::string& path, std::string* error, std::uint64_t* size) {
  // What is plainly no regular file is refused before it is opened: even
  // an open that does not wait would let a writer waiting at a named pipe
  // go on.
  struct stat before {};
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
    if (error) *error = FileReason(FileAction::Open, path, NotRegularFileWords(before.st_mode));
    return -1;
  }
  // O_NONBLOCK: a file made a named pipe since the look above must not
  // make the open wait for a writer (it is then refused below as not a
  // regular file); regular files ignore the flag.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = FileReason(FileAction::Open, path, errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    if (error) *error = FileReason(FileAction::Open, path, errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    if (error) *error = FileReason(FileAction::Open, path, NotRegularFileWords(st.st_mode));
    ::close(fd);
    return -1;
  }
  if (size) *size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

bool FileReader::Open(const std::string& path, std::string* error, std::size_t maxBytes) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  path_ = path;
  std::uint64_t size = 0;
  const int fd = OpenRegularFile(path, error, &size);
  if (fd < 0) return false;
  if (size > maxBytes) {
    if (error) *error = FileTooLargeReason(path);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = size;
  return true;
}

long long FileReader::ReadSome(char* data, std::size_t size, std::string* error) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, data, size);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (error) *error = FileReason(FileAction::Read, path_, errno);
    return -1;
  }
}

bool NoFileThere(const std::string& path) {
  // stat follows the links; a folder of the way that is a file holds
  // nothing either.
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool ReadWholeFile(const std::string& path, std::string* out, std::string* error, std::size_t maxBytes) {
  out->clear();
  FileReader file;
  if (!file.Open(path, error, maxBytes)) return false;
  out->reserve(static_cast<std::size_t>(file.Size()));
  char buf[65536];
  for (;;) {
    const long long n = file.ReadSome(buf, sizeof buf, error);
    if (n < 0) {
      out->clear();
      return false;
    }
    if (n == 0) break;
    if (out->size() + static_cast<std::size_t>(n) > maxBytes) {
      if (error) *error = FileTooLargeReason(path);
      out->clear();
      return false;
    }
    out->append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

// --- AtomicFileWriter ------------------------------------------------------------

namespace {

std::mutex g_faultMutex;
// Set only by tests: a write asks the mutex only while a fault is set.
std::atomic<bool> g_faultSet{false};
FileWriteFault g_fault = FileWriteFault::None;
std::string g_faultSuffix;

bool FaultHits(FileWriteFault fault, const std::string& target) {
  if (!g_faultSet.load(std::memory_order_relaxed)) return false;
  std::lock_guard lock(g_faultMutex);
  return g_fault == fault && target.ends_with(g_faultSuffix);
}

/// The temporary files: prefix, a tag naming the target, a unique part.
constexpr std::string_view kTempPrefix = ".~tk";
constexpr std::size_t kTempTagLength = 8;
constexpr std::size_t kTempUniqueLength = 6;
/// The temporary files of earlier versions: "<target>.~tmp<pid>-<n>".
constexpr std::string_view kOldTempMark = ".~tmp";

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// 8 hex digits of the target's file name (FNV-1a).
std::string TempTag(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  char text[kTempTagLength + 1];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

/// 6 letters and digits, different for every call of this process and
/// unlikely to meet those of another.
std::string UniquePart() {
  static std::atomic<std::uint64_t> state{std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
                                          static_cast<std::uint64_t>(std::time(nullptr))};
  // splitmix64 of a counter: distinct values per call.
  std::uint64_t z = state.fetch_add(0x9E3779B97F4A7C15ull) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string text(kTempUniqueLength, '0');
  for (char& c : text) {
    c = kDigits[z % 36];
    z /= 36;
  }
  return text;
}

/// Whether `path` still names the file open at `fd`.
bool StillNamed(const std::string& path, int fd) {
  struct stat named {}, open {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
         named.st_ino == open.st_ino;
}

/// Removes `path` when it is a regular file whose lock nobody holds: its
/// writer has ended.
void RemoveIfUnheld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(path, fd))
    ::unlink(path.c_str());
  ::close(fd);
}

/// "<pid>-<n>" of an earlier version's temporary file, when its process
/// has ended.
bool OldTempOfEndedProcess(std::string_view rest) {
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash == rest.size() - 1 || dash > 9) return false;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
  const pid_t pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
  return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

/// Removes the temporary files of `target` left by writers that ended
/// during a write.
void RemoveLeftoverTemps(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  const std::string own = std::string(kTempPrefix) + TempTag(name);
  const std::string old = name + std::string(kOldTempMark);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (entryName.size() == own.size() + kTempUniqueLength && entryName.starts_with(own)) {
      RemoveIfUnheld(folder + std::string(entryName));
    } else if (entryName.starts_with(old) && OldTempOfEndedProcess(entryName.substr(old.size()))) {
      struct stat st {};
      const std::string path = folder + std::string(entryName);
      if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

}  // namespace

void SetFileWriteFault(FileWriteFault fault, std::string suffix) {
  std::lock_guard lock(g_faultMutex);
  g_fault = fault;
  g_faultSuffix = std::move(suffix);
  g_faultSet = fault != FileWriteFault::None;
}

void MeetFileMemoryFault(const std::string& target) {
  if (FaultHits(FileWriteFault::Memory, target)) throw std::bad_alloc();
}

AtomicFileWriter::AtomicFileWriter(std::string target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Fail(FileAction action) {
  if (!failed_) error_ = FileReason(action, target_, errno);
  failed_ = true;
}

void AtomicFileWriter::Refuse(std::string reason) {
  if (!failed_) error_ = std::move(reason);
  failed_ = true;
}

bool FollowLinks(const std::string& path, std::string* resolved) {
  // As many links as the system itself follows in one path.
  constexpr int kMaxLinks = 40;
  std::filesystem::path current = path;
  bool linked = false;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (links == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    current = target.is_absolute() ? target : current.parent_path() / target;
    linked = true;
  }
  if (!linked) {
    *resolved = path;
    return true;
  }
  // The end is no link: its folders are resolved, whether it exists or not.
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(current, ec);
  *resolved = (ec ? current : canonical).string();
  return true;
}

std::string SameFileKey(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

bool CheckWriteTarget(const std::string& path, std::string* error) {
  // stat follows links; a rename would put a regular file in place of a
  // pipe, a device or a socket.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
  if (error) *error = FileReason(FileAction::Write, path, NotRegularFileWords(st.st_mode));
  return false;
}

bool CheckFileWritable(const std::string& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;  // a new file
  // The write bits as well: the superuser passes every access check.
  if ((st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return true;
  if (error) {
    // On a file system mounted read-only it is the place that refuses,
    // whatever the file's own bits say.
    struct statvfs place {};
    if (::statvfs(path.c_str(), &place) == 0 && (place.f_flag & ST_RDONLY) != 0)
      *error = FileReason(FileAction::Write, path, EROFS);
    else
      *error = FileReason(FileAction::Write, path, "読み取り専用のファイルです");
  }
  return false;
}

bool AtomicFileWriter::TargetWritable() {
  std::string refused;
  if (!CheckWriteTarget(target_, &refused) || !CheckFileWritable(target_, &refused)) {
    Refuse(std::move(refused));
    return false;
  }
  return true;
}

bool AtomicFileWriter::Open() {
  if (fd_ >= 0 || target_.empty()) return false;
  // Checked under the name given, which the message then names.
  if (!TargetWritable()) return false;
  // A target that is a link is written where the link points: replacing the
  // link itself would leave the linked file as it was.
  std::string resolved;
  if (!FollowLinks(target_, &resolved)) {
    Fail(FileAction::Write);
    return false;
  }
  target_ = std::move(resolved);
  RemoveLeftoverTemps(target_);
  const std::string stem = FolderOf(target_) + std::string(kTempPrefix) + TempTag(NameOf(target_));
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_ = stem + UniquePart();
    // O_EXCL: never write into a file (or through a link) that is already there.
    const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    // Held while this writer lives.  Where the file system has no locks,
    // others never remove it (they need the lock to do so).
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Another writer's clean-up may have taken it between the two steps.
    if (!StillNamed(temp_, fd)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    return true;
  }
  // Named after the target: the temporary file's name means nothing to the user.
  const int error = errno;
  // A folder that can be reached but refuses a new file is read-only to
  // this user (a file in it may still be writable itself).
  const std::string folder = FolderOf(target_);
  if ((error == EACCES || error == EPERM) &&
      ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), X_OK, AT_EACCESS) == 0) {
    Refuse(FileReason(FileAction::Write, target_, ReadOnlyFolderReason(error)));
  } else {
    errno = error;
    Fail(FileAction::Write);
  }
  temp_.clear();
  return false;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || failed_) return false;
  if (FaultHits(FileWriteFault::Write, target_)) {
    errno = ENOSPC;
    Fail(FileAction::Write);
    return false;
  }
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(FileAction::Write);
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
    written_ += static_cast<std::uint64_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Prepare(const std::function<bool(const std::string&)>& whole) {
  if (prepared_) return fd_ >= 0 && !failed_;
  if (fd_ < 0 || failed_ || !TargetWritable()) {
    Discard();
    return false;
  }
  struct stat st {};
  if (written_ == 0 && FaultHits(FileWriteFault::Write, target_) && ::fstat(fd_, &st) == 0) {
    // Written by name elsewhere: cut short as a full disk would.
    if (::ftruncate(fd_, st.st_size / 2) != 0) Fail(FileAction::Write);
  }
  if (!failed_ && whole && !whole(temp_)) {
    Refuse(FileReason(FileAction::Write, target_, "ファイルを最後まで書けませんでした"));
  }
  if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
  if (FaultHits(FileWriteFault::Flush, target_)) {
    errno = ENOSPC;
    Fail(FileAction::Write);
  } else if (::fsync(fd_) != 0) {
    Fail(FileAction::Write);
  }
  if (failed_) {
    Discard();
    return false;
  }
  prepared_ = true;
  return true;
}

bool AtomicFileWriter::Commit(const std::function<bool(const std::string&)>& whole) {
  // The target may have become read-only since an earlier Prepare.
  if (!Prepare(whole) || !TargetWritable()) {
    Discard();
    return false;
  }
  if (FaultHits(FileWriteFault::Rename, target_)) {
    errno = EIO;
    Fail(FileAction::Replace);
  }
  // Renamed while still held, so that no other writer's clean-up takes it;
  // after a successful flush the close has nothing left to report.
  if (!failed_ && std::rename(temp_.c_str(), target_.c_str()) != 0) Fail(FileAction::Replace);
  if (failed_) {
    Discard();
    return false;
  }
  temp_.clear();
  ::close(std::exchange(fd_, -1));
  return true;
}

void AtomicFileWriter::Discard() {
  // The file goes before its lock does.
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

bool ReadFileStamp(const std::string& path, FileStamp* stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  *stamp = FileStampOf(st);
  return true;
}

FileStamp FileStampOf(const struct stat& status) {
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(status.st_dev);
  stamp.inode = static_cast<std::uint64_t>(status.st_ino);
  stamp.size = static_cast<std::uint64_t>(status.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  return stamp;
}

void ReportFileSizeLimitAsWriteError() { ::signal(SIGXFSZ, SIG_IGN); }

std::string WriteFailureReason(const AtomicFileWriter& writer, const std::string& path) {
  return writer.Error().empty() ? FileReason(FileAction::Write, path) : writer.Error();
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error) {
  AtomicFileWriter writer(path);
  if (writer.Open() && writer.Write(data.data(), data.size()) && writer.Commit()) return true;
  if (error) *error = WriteFailureReason(writer, path);
  return false;
}

std::unique_ptr<AtomicFileWriter> CopyFileAside(const std::string& source, const std::string& target,
                                                std::string* error) {
  FileReader file;
  if (!file.Open(source, error, std::numeric_limits<std::size_t>::max())) return nullptr;
  auto writer = std::make_unique<AtomicFileWriter>(target);
  if (!writer->Open()) {
    if (error) *error = WriteFailureReason(*writer, target);
    return nullptr;
  }
  char buf[65536];
  for (;;) {
    const long long n = file.ReadSome(buf, sizeof buf, error);
    if (n < 0) return nullptr;
    // A failed write (a full disk) ends the copy: the rest is not read.
    if (n == 0 || !writer->Write(buf, static_cast<std::size_t>(n))) break;
  }
  if (writer->Prepare()) return writer;
  if (error) *error = WriteFailureReason(*writer, target);
  return nullptr;
}

// --- HeldLock --------------------------------------------------------------------

HeldLock::HeldLock(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  int locked;
  while ((locked = ::flock(fd, LOCK_SH)) != 0 && errno == EINTR) {
  }
  if (locked == 0)
    fd_ = fd;
  else
    ::close(fd);
}

HeldLock::~HeldLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool HeldLock::Holds(const std::string& path) const { return fd_ >= 0 && StillNamed(path, fd_); }

bool RemoveEmptyUnheldFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  // rmdir itself refuses a folder that is not empty.
  const bool removed =
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(path, fd) && ::rmdir(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

// --- ScratchFolder ---------------------------------------------------------------

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) return;
  std::string pattern = (temp / (prefix + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data())) path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
