#include "document/CopyBufferFile.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "document/DocumentFilesHost.h"
#include "document/DrawingLifecycle.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "model/CDataList.h"
#include "model/CTORMELINDoc.h"
#include "model/EntityListIo.h"
#include "model/JwwFile.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "platform/ExceptionReason.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

namespace {

/// The records of the buffer: those of the current JWW version, which is
/// 700 whenever the document has taken an undo snapshot.
constexpr std::uint32_t kBufferVersion = 700;
/// Largest buffer read; a copy of a whole large drawing stays far below.
constexpr std::size_t kMaxBufferBytes = std::size_t{512} << 20;

std::mutex overrideMutex;
std::string folderOverride;

/// True when `path` is a real folder (not a link) owned by the user with no
/// access for group and others.  With `narrow`, a folder of the user's with
/// wider access (our own folder, made under another umask) is narrowed.
bool PrivateFolder(const std::string& path, bool narrow, std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (error) *error = FileReason(FileAction::Open, path, errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    if (error) *error = "コピーバッファのフォルダー " + PathForDisplay(path) + " はこのユーザーのフォルダーではありません";
    return false;
  }
  if ((st.st_mode & 077) != 0 && (!narrow || ::chmod(path.c_str(), 0700) != 0)) {
    if (error) *error = "コピーバッファのフォルダー " + PathForDisplay(path) + " は他のユーザーも使えるようになっています";
    return false;
  }
  return true;
}

/// `<parent>/<name>` made private; "" when that fails.
std::string PrivateSubfolder(const std::string& parent, const std::string& name, std::string* error) {
  const std::string folder = parent + "/" + name;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = FileReason(FileAction::MakeFolder, folder, errno);
    return {};
  }
  return PrivateFolder(folder, true, error) ? folder + "/" : std::string();
}

}  // namespace

std::string SetCopyBufferFolderOverride(std::string folder) {
  std::lock_guard lock(overrideMutex);
  std::swap(folderOverride, folder);
  return folder;
}

std::string CopyBufferFolder(std::string* error) {
  {
    std::lock_guard lock(overrideMutex);
    if (!folderOverride.empty()) return folderOverride;
  }
  // The runtime folder is the user's own by definition; it is checked all
  // the same, and passed over (never changed) when it is not.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/' && PrivateFolder(runtime, false, nullptr)) {
    const std::string folder = PrivateSubfolder(runtime, "takeoff", error);
    if (!folder.empty()) return folder;
  }
  const char* tmp = std::getenv("TMPDIR");
  const std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
  return PrivateSubfolder(base, "takeoff-" + std::to_string(::geteuid()), error);
}

std::string CopyBufferPath(std::string* error) {
  const std::string folder = CopyBufferFolder(error);
  return folder.empty() ? std::string() : folder + kCopyBufferFileName;
}

bool CopyBufferExists() {
  const std::string path = CopyBufferPath();
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string CopyBufferBytes(CopyBufferContents& contents) {
  CArchive ar;
  ar.jwwVersion = kBufferVersion;
  ar << contents.documentId;
  WriteEntityList(ar, contents.entities);
  WriteBlockList(ar, contents.blocks);
  return ar.TakeData();
}

bool ReadCopyBufferBytes(std::string_view bytes, CopyBufferContents& out, std::string* error) {
  CopyBufferContents read;
  try {
    CArchive ar(bytes);
    ar.jwwVersion = kBufferVersion;
    ar >> read.documentId;
    ReadEntityList(ar, read.entities);
    ReadBlockList(ar, read.blocks);
    if (!ar.AtEnd()) ar.Fail(CArchiveException::Cause::Refused, "data after the block definitions");
  } catch (const CArchiveException& e) {
    if (error) *error = e.what();
    return false;
  } catch (const std::bad_alloc& e) {
    if (error) *error = ExceptionReason(e);
    return false;
  }
  out = std::move(read);
  return true;
}

int WriteCopyBuffer(const std::string& path, CopyBufferContents& contents, std::string* error) {
  return WriteSerialisedFile(path, [&] { return CopyBufferBytes(contents); }, error);
}

int ReadCopyBuffer(const std::string& path, CopyBufferContents& out, std::string* error) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error, kMaxBufferBytes)) return 0;
  std::string reason;
  if (!ReadCopyBufferBytes(bytes, out, &reason)) {
    if (error) *error = PathForDisplay(path) + ": " + reason;
    return 0;
  }
  return 1;
}

int CopySelection(DrawingLifecycle& life) {
  CTORMELINDoc& doc = life.Document();
  CopyBufferContents& buffer = doc.copyBuffer;
  buffer.Clear();
  buffer.documentId = life.DocumentId();
  for (const auto& entity : doc.entities) {
    if (entity->selected == 0) continue;
    std::unique_ptr<CData> copy = entity->Clone();
    copy->Transform(0.0, 0.0, -doc.editBaseX, -doc.editBaseY, 1.0, 1.0, 0.0);
    buffer.entities.push_back(std::move(copy));
  }
  for (const auto& definition : doc.blocks) buffer.blocks.push_back(std::make_unique<CDataList>(*definition));
  const int copied = static_cast<int>(buffer.entities.size());
  if (copied == 0) return 0;

  std::string error;
  const std::string path = CopyBufferPath(&error);
  if (path.empty() || !WriteCopyBuffer(path, buffer, &error)) {
    ErrorPrintf("コピーバッファに書き込めませんでした。\n%s", error.c_str());
    return 0;
  }
  return copied;
}

int PasteCopyBuffer(DrawingLifecycle& life) {
  CTORMELINDoc& doc = life.Document();
  doc.SelectAll(0);
  if (DocumentFilesHost* host = life.Host()) host->InvalidateView();

  std::string error;
  const std::string path = CopyBufferPath(&error);
  CopyBufferContents read;
  if (path.empty() || !ReadCopyBuffer(path, read, &error)) {
    ErrorPrintf("コピーバッファを読み込めませんでした。\n%s", error.c_str());
    return 0;
  }
  doc.copyBuffer = std::move(read);
  // Pasted into the drawing it was copied from: the insertions show the
  // drawing's own definitions while they are unchanged.
  if (!doc.copyBuffer.documentId.empty() && doc.copyBuffer.documentId == life.DocumentId())
    doc.TakeCopyBufferDefinitionsAsOwn();
  if (DocumentFilesHost* host = life.Host(); host && host->HasActiveView()) host->MakePasteCommandCurrent();
  return static_cast<int>(doc.copyBuffer.entities.size());
}
