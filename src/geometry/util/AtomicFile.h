#pragma once
/// Writing a file so that a failed write never destroys the previous one.

#include <cstddef>
#include <cstdint>
#include <string>

/// Writes to a temporary file beside the target and renames it over the
/// target on Commit.  Until then (and when anything fails) the target is
/// untouched; an uncommitted temporary file is removed by the destructor.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Creates the temporary file; false when it cannot be created (for
  /// example when the folder does not exist or is not writable).
  bool Open();

  /// Appends bytes; false (and the writer failed) on any write error.
  bool Write(const void* data, std::size_t size);

  /// Closes the temporary file and renames it over the target (which takes
  /// over the permissions of the file it replaces).  False when any write,
  /// the close or the rename failed; the target is then as it was.
  bool Commit();

  std::uint64_t BytesWritten() const { return written_; }
  const std::string& TempPath() const { return temp_; }

 private:
  void Discard();

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool failed_ = false;
  std::uint64_t written_ = 0;
};
