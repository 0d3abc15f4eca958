#pragma once
/// Whole-file reading, safe writing and scratch folders.
///
/// The messages name files as `PathForDisplay` shows them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

enum class FileAction;

/// Reads a whole file.  False with a message in `error` when it cannot be
/// read or is larger than `maxBytes`.
bool ReadWholeFile(const std::string& path, std::string* out, std::string* error,
                   std::size_t maxBytes = std::size_t{1} << 31);

/// Whether no file is at `path` for a write to replace: nothing is there,
/// or a link (or a chain of them) leads to where nothing is yet, which a
/// write through it makes.  A loop of links, or a path that cannot be
/// looked at, is there: reading it tells why it cannot be read.
bool NoFileThere(const std::string& path);

/// Opens the regular file at `path` for reading and returns its descriptor
/// (closed on exec), with the file's size in `size` when given; -1 with a
/// message in `error` when it cannot be opened or is not a regular file (a
/// named pipe is refused at once, not waited on).
int OpenRegularFile(const std::string& path, std::string* error, std::uint64_t* size = nullptr);

/// A regular file read piece by piece.
class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  /// Opens `path`; false with a message in `error` when it cannot be read,
  /// is not a regular file or is larger than `maxBytes`.
  bool Open(const std::string& path, std::string* error, std::size_t maxBytes = std::size_t{1} << 31);
  /// The size the file had when it was opened.
  std::uint64_t Size() const { return size_; }
  /// Reads up to `size` bytes into `data` and returns the count, 0 at the
  /// end of the file; -1 with a message in `error` when reading failed.
  long long ReadSome(char* data, std::size_t size, std::string* error);

 private:
  std::string path_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

/// Writes to a temporary file beside the target and renames it over the
/// target on Commit, so that a failed write never destroys the previous
/// file.  Until then (and when anything fails) the target is untouched; an
/// uncommitted temporary file is removed by the destructor.
///
/// A target that exists without write permission (no write bit set, or
/// not writable by this user) is refused as a write into it would be,
/// although the folder would let a rename replace it.  The message says
/// what is read-only: the file, the place (a file system mounted
/// read-only) or the folder (one that takes no new file).  So is a target that
/// exists and is not a regular file (a folder, a named pipe, a device or a
/// socket, itself or at the end of a link), which is left as it was: it is
/// only looked at, never opened.  A link is written through: the file at
/// the end of its chain of links is replaced, or made when it is not there
/// yet, and the links stay; a loop of links is refused.
///
/// The temporary file is ".~tk" + 8 hex digits of the target's name + 6
/// letters or digits, a name of fixed length in the target's folder, so
/// that a target of any valid name can be saved.  The writer holds a lock
/// on it while it exists; the next writer of the same target removes the
/// temporary files of its target that nobody holds (left by a process
/// that ended during a write), and never one that is held.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Creates the temporary file; false when it cannot be created (for
  /// example when the folder does not exist or is not writable) or the
  /// target is read-only or not a regular file.
  bool Open();

  /// Appends bytes; false (and the writer failed) on any write error.
  bool Write(const void* data, std::size_t size);

  /// Flushes and closes the temporary file and renames it over the target
  /// (which takes over the permissions of the file it replaces).  False
  /// when any write, the flush, the close or the rename failed, or the
  /// target has become read-only; the target is then as it was.
  /// `whole`, when given, is asked (with the temporary file's path) before
  /// the rename whether a file that another library wrote there by name is
  /// complete; false fails the commit.
  bool Commit(const std::function<bool(const std::string&)>& whole = {});

  /// Everything of `Commit` but the rename: afterwards the temporary file
  /// is complete on disk and a `Commit` only renames it, so that files
  /// that belong together are all written before the first replaces its
  /// target.  False (the writer failed, the temporary file removed) as
  /// `Commit`.
  bool Prepare(const std::function<bool(const std::string&)>& whole = {});

  std::uint64_t BytesWritten() const { return written_; }
  /// The temporary file (to be written by name, for a library that opens
  /// files itself); "" before Open and after Commit.
  const std::string& TempPath() const { return temp_; }
  /// The temporary file's open descriptor (-1 before Open and after
  /// Commit), for a library that can name a file only by text: Linux
  /// names it "/proc/self/fd/<descriptor>" whatever bytes its path holds.
  int TempDescriptor() const { return fd_; }
  /// The target (where a link target leads, once opened).
  const std::string& Target() const { return target_; }
  /// What went wrong, for the user ("<path> に書き込めません: <reason>",
  /// see FileReasons.h).
  const std::string& Error() const { return error_; }

 private:
  /// Fails with the words for errno: the first failure is the one told.
  void Fail(FileAction action);
  void Refuse(std::string reason);
  bool TargetWritable();
  void Discard();

  std::string target_;
  std::string temp_;
  std::string error_;
  int fd_ = -1;
  bool failed_ = false;
  bool prepared_ = false;
  std::uint64_t written_ = 0;
};

/// Faults that `SetFileWriteFault` makes the writers meet.
enum class FileWriteFault {
  None,
  /// A write fails as on a full disk (a file written by name is cut short).
  Write,
  /// The flush before the rename fails as on a full disk.
  Flush,
  /// The rename over the target fails.
  Rename,
  /// Memory runs out while the file's bytes are made, in the writers that
  /// make them before writing (see `MeetFileMemoryFault`).
  Memory,
};
/// For tests: from now on every `AtomicFileWriter` whose target's path
/// ends in `suffix` ("" for every one) meets `fault`; None ends it.
void SetFileWriteFault(FileWriteFault fault, std::string suffix = {});
/// Throws std::bad_alloc when the fault set is Memory and `target` ends in
/// its suffix; the writers that make a file's bytes call it first.
void MeetFileMemoryFault(const std::string& target);

/// What tells whether a file on disk is still the one seen before: its
/// identity (device and inode), size and modification time (nanoseconds).
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
/// The stamp of the file at `path` (a link followed); false when there is
/// no such file or it cannot be asked.
bool ReadFileStamp(const std::string& path, FileStamp* stamp);
/// The stamp of a file from what stat() gave for it.
FileStamp FileStampOf(const struct stat& status);

/// Where a write of `path` lands: `path` itself, or, when it is a symbolic
/// link, the file at the end of its chain of links (a link's relative
/// target taken from the link's own folder, the folders of the end
/// resolved too), also when no file is there yet.  False with errno set
/// when the chain cannot be followed: ELOOP for a loop of links.
bool FollowLinks(const std::string& path, std::string* resolved);

/// The path as the file system knows it, for telling two names of one
/// file apart from two files: "." and ".." resolved and the links among
/// the folders that exist followed (a link at its end too when it leads to
/// something); `path` itself when it cannot be resolved.  Taken of what
/// `FollowLinks` gives for each, two paths that lead to one file, there or
/// not yet, have one key.
std::string SameFileKey(const std::string& path);

/// False with a message in `error` when `path` names something that is not
/// a regular file, itself or at the end of a link (a folder, a named pipe,
/// a device or a socket), which no writer replaces.  It is only looked at,
/// never opened.  True for a regular file and for a path naming nothing.
bool CheckWriteTarget(const std::string& path, std::string* error);

/// False with a message in `error` when `path` names a file, itself or at
/// the end of a link, that may not be written: no write bit set (the
/// superuser passes every other check), not writable by this user, or on a
/// file system mounted read-only.  AtomicFileWriter refuses such a target.
/// It is only looked at, never opened.  True for a file that may be
/// written and for a path naming nothing.
bool CheckFileWritable(const std::string& path, std::string* error);

/// From now on a write beyond the file-size limit (ulimit -f) fails with
/// EFBIG, which the writers report as any other failed write, instead of
/// ending the program with SIGXFSZ.  For the start of a program.
void ReportFileSizeLimitAsWriteError();

/// What went wrong with `writer`, which was to write `path`: its error, or
/// "<path> に書き込めません" when it recorded none.
std::string WriteFailureReason(const AtomicFileWriter& writer, const std::string& path);

/// Writes a whole file through an `AtomicFileWriter`.  False with a message
/// in `error` on failure; the previous file then stays as it was.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error);

/// The bytes of the regular file `source` as they are, written to a
/// temporary file that is ready to replace `target` at its writer's
/// `Commit`; null with a message in `error` when `source` cannot be read
/// (missing, not a regular file) or the copy cannot be written (nothing is
/// then left on disk).
std::unique_ptr<AtomicFileWriter> CopyFileAside(const std::string& source, const std::string& target,
                                                std::string* error);

/// A shared lock on a file or folder, held while the object lives: it
/// tells other processes (and other holders in this one) that the path is
/// in use.  Where the file system has no locks it holds nothing.
class HeldLock {
 public:
  /// Locks `path`; nothing is held when it cannot be opened.
  explicit HeldLock(const std::string& path);
  ~HeldLock();
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  /// Whether `path` still names what is held (false when nothing is held).
  bool Holds(const std::string& path) const;

 private:
  int fd_ = -1;
};

/// Removes the empty folder `path` (not a link) when nobody holds a lock
/// on it; true when it was removed.
bool RemoveEmptyUnheldFolder(const std::string& path);

/// A fresh folder of our own in the temporary directory, removed with
/// everything in it (links removed as links, never followed) when the
/// object goes away.
class ScratchFolder {
 public:
  /// `prefix` names the folder ("<prefix>-XXXXXX").
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  /// Ends in "/"; "" when no folder could be made.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
