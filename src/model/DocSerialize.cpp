// The JWW drawing file as a whole: signature, version, header, the two
// lists and the image section, and the file-level read and write.

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "geometry/util/Messages.h"
#include "model/CDataList.h"
#include "model/CJwwDoc.h"
#include "model/EntityListIo.h"
#include "model/JwwFile.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "platform/ExceptionReason.h"
#include "platform/FileIo.h"

namespace {

/// The absolute folder of a drawing file ("" when it cannot be made).
std::string FolderOfDrawing(const std::string& path) {
  // A plain absolute path (the usual case) is cut at its last separator,
  // which is what the path functions give, at a fraction of their cost.
  const std::size_t slash = path.rfind('/');
  if (!path.empty() && path.front() == '/' && slash + 1 < path.size() && path.find("//") == std::string::npos)
    return slash == 0 ? std::string("/") : path.substr(0, slash);
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? std::string() : absolute.parent_path().string();
}

// The version every drawing is written as; the first with an image section.
constexpr std::uint32_t kWriteVersion = 700;
constexpr std::uint32_t kImageSectionVersion = 700;

// Sizes for reserving the output buffer: a version 700 header with long
// names, and a line record with its tag (a text or a dimension is longer,
// a point shorter).
constexpr std::size_t kHeaderBytesEstimate = 64 * 1024;
constexpr std::size_t kRecordBytesEstimate = 96;

// Largest drawing file read; a real one is far below it.
constexpr std::size_t kMaxDrawingFileBytes = std::size_t{1} << 31;

std::string ReadFailure(const std::string& sourceName, const std::exception& e) {
  return PathForDisplay(sourceName) + ": " + e.what();
}

/// A damaged header can make the lists read as empty and end far before the
/// file does: bytes after the lists (and the image section of a version that
/// has one) that are not understood fail the read, so such a file never
/// opens as an empty drawing that a save would then write over it.
void CheckNothingLeftOver(CArchive& ar, std::uint32_t version) {
  if (ar.AtEnd()) return;
  std::size_t understood = 0;
  if (version >= kImageSectionVersion) {
    CArchive section(ar.Rest());
    try {
      SkipJwwImages(section);
      understood = section.Offset();
    } catch (const CArchiveException&) {
      understood = 0;
    }
  }
  const std::size_t left = ar.Remaining() - understood;
  if (left == 0) return;
  throw CArchiveException(CArchiveException::Cause::Leftover, ar.Offset() + understood,
                          std::to_string(left) + " bytes at the end of the file were not understood; the file is damaged");
}

}  // namespace

void CJwwDoc::Serialize(CArchive& ar) {
  // The flag asks for one section; it is clear again whatever happens.
  const bool withImages = imageSectionFlag == 1;
  imageSectionFlag = 0;

  if (ar.IsStoring()) {
    ar.Write(kJwwSignature, 8);
    jwwVersion = std::max(jwwVersion, kWriteVersion);
    ar.jwwVersion = kWriteVersion;
    ar << kWriteVersion;
    SerializeHeaderFields(ar);
    WriteEntityList(ar, entities);
    WriteBlockList(ar, blocks);
    if (withImages) {
      std::vector<std::string> problems;
      WriteJwwImages(ar, entities, blocks, imageFolder, &problems);
      imageSectionProblems = std::move(problems);
    }
    return;
  }

  const std::string signature = ReadJwwSignature(ar);
  if (signature != kJwwSignature) throw CJwwSignatureException(signature, kJwwSignature);
  std::uint32_t version = 0;
  ar >> version;
  ar.jwwVersion = version;

  // Everything is read aside and taken over only once the file has been
  // read to the end of its lists.  Settings that an older version lacks take
  // a new drawing's values, never those of the drawing read before.
  CJwwHeader header;
  header.ResetHeaderToDefaults(kWriteVersion);
  header.Version = version;
  header.SerializeHeaderFields(ar);
  EntityList newEntities;
  BlockList newBlocks;
  ReadEntityList(ar, newEntities);
  ReadBlockList(ar, newBlocks);
  CheckNothingLeftOver(ar, version);

  static_cast<CJwwHeader&>(*this) = std::move(header);
  entities = std::move(newEntities);
  blocks = std::move(newBlocks);
  jwwVersion = version;
  // New entities may sit at the addresses of the old ones.
  InvalidatePickIndex();

  if (withImages && version >= kImageSectionVersion) {
    std::vector<std::string> problems;
    ReadJwwImages(ar, imageFolder, &problems);
    imageSectionProblems = std::move(problems);
  }
}

namespace {

// The file as the source of a reading archive.
class FileSource : public CArchiveSource {
 public:
  explicit FileSource(FileReader& file) : file_(file) {}
  std::size_t ReadSome(char* data, std::size_t size) override {
    std::string error;
    const long long n = file_.ReadSome(data, size, &error);
    if (n < 0) throw CArchiveException(CArchiveException::Cause::EndOfFile, 0, error);
    return static_cast<std::size_t>(n);
  }

 private:
  FileReader& file_;
};

}  // namespace

int CJwwDoc::ReadJwwArchive(CArchive& ar, const std::string& sourceName, std::string* error) {
  try {
    Serialize(ar);
    return 1;
  } catch (const CJwwSignatureException& e) {
    ErrorPrintf("JW_CAD のファイルではありません");
    if (error) *error = ReadFailure(sourceName, e);
  } catch (const CArchiveException& e) {
    if (error) *error = ReadFailure(sourceName, e);
  } catch (const std::bad_alloc& e) {
    if (error) *error = PathForDisplay(sourceName) + ": " + ExceptionReason(e);
  }
  imageSectionFlag = 0;
  return 0;
}

int CJwwDoc::ReadJwwBytes(std::string_view bytes, const std::string& sourceName, std::string* error) {
  CArchive ar(bytes);
  return ReadJwwArchive(ar, sourceName, error);
}

int CJwwDoc::ReadJwwFile(const std::string& path, std::string* error) {
  // The file is read through a window while the entities are built, never
  // held whole.
  FileReader file;
  std::string reason;
  if (!file.Open(path, &reason, kMaxDrawingFileBytes)) {
    if (error) *error = reason;
    return 0;
  }
  FileSource source(file);
  CArchive ar(source, file.Size());
  imageSectionFlag = 1;
  if (ReadJwwArchive(ar, path, error) != 1) return 0;
  drawingFolder = FolderOfDrawing(path);
  return 1;
}

std::string CJwwDoc::WriteJwwBytes(bool withImages) {
  CArchive ar;
  // Room for the header and a typical record per entity, so the buffer is
  // not copied again and again while it grows; pages never written cost no
  // memory.
  std::size_t records = entities.size();
  for (const auto& block : blocks) records += 1 + block->members.size();
  ar.Reserve(kHeaderBytesEstimate + records * kRecordBytesEstimate);
  imageSectionFlag = withImages ? 1 : 0;
  Serialize(ar);
  return ar.TakeData();
}

int CJwwDoc::WriteJwwFile(const std::string& path, std::string* error) {
  // The bytes go to the file piece by piece as they are made.
  const int written = WriteArchiveFile(path, [&](CArchive& ar) {
    imageSectionFlag = 1;
    Serialize(ar);
  }, error);
  if (written != 1) return 0;
  drawingFolder = FolderOfDrawing(path);
  return 1;
}
