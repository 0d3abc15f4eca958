/*
 * Carries one file's replacement through open, write, close and rename with POSIX calls, while fd_
 * and temp_ record what is still to be closed or removed. A write error sets failed_, after which
 * Write refuses more bytes and Commit only cleans up.
 */
#include "geometry/util/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace {
std::atomic<unsigned> g_tempCounter{0};
}

AtomicFileWriter::AtomicFileWriter(std::string target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open() {
  if (fd_ >= 0 || target_.empty()) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_ = target_ + ".~tmp" + std::to_string(getpid()) + "-" + std::to_string(g_tempCounter++);
    // O_EXCL: never write into a file (or through a link) that is already there.
    fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    // Only a name already taken is worth another try with the next number.
    if (errno != EEXIST) break;
  }
  // Discard unlinks whatever temp_ names, so a name this writer did not create must not stay here.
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
      failed_ = true;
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
  struct stat st;
  if (stat(target_.c_str(), &st) == 0) fchmod(fd_, st.st_mode & 07777);
  // fd_ is cleared before the close, so that Discard after a failure removes the file but cannot
  // close the same descriptor number twice.
  const int fd = std::exchange(fd_, -1);
  if (close(fd) != 0 || std::rename(temp_.c_str(), target_.c_str()) != 0) {
    Discard();
    return false;
  }
  temp_.clear();
  return true;
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}
