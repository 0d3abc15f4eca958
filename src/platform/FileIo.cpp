#include "platform/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

std::atomic<unsigned> g_tempCounter{0};

std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileReader::Open(const std::string& path, std::string* error, std::size_t maxBytes) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  path_ = path;
  // O_NONBLOCK: opening a named pipe must not wait for a writer (it is then
  // refused below as not a regular file); regular files ignore the flag.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = ErrnoText("cannot open", path);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "not a regular file: " + path;
    ::close(fd);
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    if (error) *error = "file too large: " + path;
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(st.st_size);
  return true;
}

long long FileReader::ReadSome(char* data, std::size_t size, std::string* error) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, data, size);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (error) *error = ErrnoText("cannot read", path_);
    return -1;
  }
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
      if (error) *error = "file too large: " + path;
      out->clear();
      return false;
    }
    out->append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

// --- AtomicFileWriter ------------------------------------------------------------

AtomicFileWriter::AtomicFileWriter(std::string target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Fail(const char* what, const std::string& path) {
  if (!failed_) error_ = ErrnoText(what, path);
  failed_ = true;
}

bool AtomicFileWriter::Open() {
  if (fd_ >= 0 || target_.empty()) return false;
  // A target that is a link is written where the link points: replacing the
  // link itself would leave the linked file as it was.
  std::error_code ec;
  if (std::filesystem::is_symlink(target_, ec)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target_, ec);
    if (!ec) target_ = resolved.string();
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_ = target_ + ".~tmp" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
    // O_EXCL: never write into a file (or through a link) that is already there.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    if (errno != EEXIST) break;
  }
  Fail("cannot create", temp_);
  temp_.clear();
  return false;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || failed_) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", target_);
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
    written_ += static_cast<std::uint64_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0 || failed_) {
    Discard();
    return false;
  }
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
  if (::fsync(fd_) != 0) Fail("cannot write", target_);
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) Fail("cannot write", target_);
  if (!failed_ && std::rename(temp_.c_str(), target_.c_str()) != 0) Fail("cannot replace", target_);
  if (failed_) {
    Discard();
    return false;
  }
  temp_.clear();
  return true;
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error) {
  AtomicFileWriter writer(path);
  if (writer.Open() && writer.Write(data.data(), data.size()) && writer.Commit()) return true;
  if (error) *error = writer.Error().empty() ? "cannot write " + path : writer.Error();
  return false;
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
