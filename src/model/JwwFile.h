#pragma once
/// The pieces of the JWW and JWS files around the entity lists: the
/// signature and the embedded images.
///
/// How a read fails: every reader throws a `CArchiveException` (or the
/// `CJwwSignatureException` below, one of them) that names the byte offset;
/// the document readers catch it, keep the document unchanged and return 0
/// with a message naming the file.  Only the file-level readers show a box,
/// and only for a wrong signature.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/EntityTypes.h"
#include "platform/Archive.h"
#include "platform/FileIo.h"

/// The signature of a JWS figure file.
inline constexpr char kJwsSignature[] = "JwsData.";

/// Limit of one embedded picture, packed in the file and unpacked on disk.
/// Larger entries are refused, so a hostile file cannot fill the disk with
/// one small gzip bomb.
inline constexpr std::uint64_t kMaxEmbeddedImageBytes = std::uint64_t{256} << 20;

/// A file that does not begin with the expected signature.
class CJwwSignatureException : public CArchiveException {
 public:
  CJwwSignatureException(std::string_view found, std::string_view expected);
};

/// The bytes that `produce` serialises, written to a temporary file that is
/// ready to replace `path` at its writer's `Commit`; null with a message in
/// `error` when serialising or writing failed (nothing is then left on
/// disk).  When given, `mayReplace` is asked once the bytes are made: false
/// writes nothing and gives null with an empty `error`.
std::unique_ptr<AtomicFileWriter> WriteSerialisedAside(const std::string& path,
                                                       const std::function<std::string()>& produce,
                                                       std::string* error, const std::function<bool()>& mayReplace = {});

/// Writes the bytes that `produce` serialises to `path` through a temporary
/// file; 1, or 0 with a message in `error` when serialising or writing
/// failed (the previous file then stays as it was).
int WriteSerialisedFile(const std::string& path, const std::function<std::string()>& produce, std::string* error);

/// Writes what `serialize` stores in a storing archive to `path` through a
/// temporary file, piece by piece as the bytes are made; 1, or 0 with a
/// message in `error` when serialising or writing failed (the previous file
/// then stays as it was).
int WriteArchiveFile(const std::string& path, const std::function<void(CArchive&)>& serialize, std::string* error);

/// Reads up to 8 bytes (fewer when the data ends) and returns them, so a
/// short file compares unequal to a signature rather than failing.
std::string ReadJwwSignature(CArchive& ar);

/// True for a plain file name: not empty, no folder part ("/", "\", a
/// drive colon), not "." or "..", no ".." anywhere, no control characters.
/// Embedded picture names from a file or a drawing must pass it before
/// they are joined to a folder.
bool IsPlainImageFileName(std::string_view name);

/// Packs `source` into `source` + ".gz" (reported on the status line);
/// true on success with the packed path in `packedPath`.
bool PackImageFile(const std::string& source, std::string* packedPath);

/// Writes the image section: every picture in `imageFolder` shown by an
/// image text of `entities` or of a definition in `blocks` through a
/// "%temp%" path, packed.  A picture that cannot be packed or read is left
/// out (with a line in `problems`); the others are written.
void WriteJwwImages(CArchive& ar, const EntityList& entities, const BlockList& blocks,
                    const std::string& imageFolder, std::vector<std::string>* problems);

/// Reads the image section and unpacks its pictures into `imageFolder`
/// ("" reads the section and drops the pictures).  An entry with an unsafe
/// name, an oversized entry, a damaged or oversized gzip stream, or a file
/// that cannot be written drops that entry only; a section that ends early
/// stops there.  Each dropped entry adds a line to `problems`; nothing is
/// thrown.  `maxImageBytes` limits each entry, packed and unpacked.
void ReadJwwImages(CArchive& ar, const std::string& imageFolder, std::vector<std::string>* problems,
                   std::uint64_t maxImageBytes = kMaxEmbeddedImageBytes);

/// Steps over an image section (count, then name, size and bytes of each
/// entry) without storing anything; throws where it is malformed.
void SkipJwwImages(CArchive& ar);
