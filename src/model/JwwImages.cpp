// The signature and the image section of JWW files.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "geometry/util/Gzip.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/ImageText.h"
#include "model/JwwFile.h"
#include "platform/Cp932.h"
#include "platform/ExceptionReason.h"
#include "platform/FileIo.h"

namespace {

// An image path in the drawing's own image folder begins with this.
constexpr std::string_view kImageFolderPrefix = "%temp%";
constexpr std::string_view kPackedSuffix = ".gz";
// Both suffixes are compared exactly, so a name ending in ".BMP" does not count as a bitmap.
constexpr std::string_view kBitmapSuffix = ".bmp";

// Makes bytes from a file fit for a quoted message. Quotes, backslashes and everything outside
// printable ASCII become hex escapes, so a line feed shows as \x0A and a quote as \x22. The loop
// variable must be unsigned, or bytes from 0x80 up would be widened to negative numbers and
// printed wrongly.
std::string Printable(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// An empty folder would give a path at the root, "/name", so both users test for that before
// calling.
std::string JoinFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
  return folder + "/" + name;
}

// The error_code form does not throw when the file is missing or cannot be removed; clean-up must
// not hide the failure being reported.
void RemoveQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Writes one entry's bytes into the image folder; false with a line in
// `problems` when the entry is dropped.
bool StoreImageEntry(const std::string& imageFolder, const std::string& name, std::string_view bytes,
                     std::uint64_t maxImageBytes, std::vector<std::string>* problems) {
  // Returns false so that each check can report and leave in one statement.
  auto drop = [&](const std::string& why) {
    if (problems) problems->push_back("embedded picture \"" + Printable(name) + "\" dropped: " + why);
    return false;
  };
  // This has to precede any joining with the folder, since the name comes from the file and could
  // otherwise lead out of it.
  if (!IsPlainImageFileName(name)) return drop("not a plain file name");
  if (bytes.size() > maxImageBytes) return drop("larger than the limit");
  const bool packed = name.ends_with(kPackedSuffix);
  if (!packed && !name.ends_with(kBitmapSuffix)) return drop("neither a packed picture nor a bitmap");
  if (imageFolder.empty()) return drop("the drawing has no image folder");
  std::string unpackedName;
  if (packed) {
    unpackedName = name.substr(0, name.size() - kPackedSuffix.size());
    // The stripped name is a new name and needs its own test: ".gz" passes the first one but
    // leaves an empty string.
    if (!IsPlainImageFileName(unpackedName)) return drop("not a plain file name");
  }
  const std::string target = JoinFolder(imageFolder, name);
  std::string error;
  // Packed entries are written as they are and then unpacked beside themselves: "a.bmp.gz" yields
  // "a.bmp". A plain bitmap is finished here.
  if (!WriteFileAtomic(target, bytes, &error)) return drop(error);
  if (!packed) return true;
  GzipStatus status = GzipStatus::Ok;
  // The limit applies a second time, to the unpacked size, because a small packed entry can expand
  // enormously. On failure the packed file is removed too, so the dropped entry does not leave it
  // behind.
  if (GunzipFile(target, JoinFolder(imageFolder, unpackedName), maxImageBytes, &status) != 0) {
    RemoveQuietly(target);
    return drop(status == GzipStatus::TooLarge ? "unpacks beyond the limit" : "cannot be unpacked");
  }
  return true;
}

}  // namespace

// Offset 0 is given because the signature stands at the very start of the file.
CJwwSignatureException::CJwwSignatureException(std::string_view found, std::string_view expected)
    : CArchiveException(Cause::Refused, 0,
                        "not a \"" + std::string(expected) + "\" file (it begins \"" + Printable(found) + "\")") {}

std::unique_ptr<AtomicFileWriter> WriteSerialisedAside(const std::string& path,
                                                       const std::function<std::string()>& produce,
                                                       std::string* error, const std::function<bool()>& mayReplace) {
  std::string bytes;
  // The bytes are made in full before a temporary file is opened, so a failure in `produce` has
  // nothing on disk to undo. `mayReplace` is called outside this block, and an exception from it
  // reaches the caller.
  try {
    MeetFileMemoryFault(path);
    bytes = produce();
  } catch (const std::exception& e) {
    if (error) *error = PathForDisplay(path) + ": " + ExceptionReason(e);
    return nullptr;
  }
  if (mayReplace && !mayReplace()) {
    // The empty message is how a caller tells a refusal from a failure.
    if (error) error->clear();
    return nullptr;
  }
  auto writer = std::make_unique<AtomicFileWriter>(path);
  // Each step runs only if the one before succeeded. The target is not replaced yet; that waits
  // for the caller's `Commit`.
  if (writer->Open() && writer->Write(bytes.data(), bytes.size()) && writer->Prepare()) return writer;
  if (error) *error = WriteFailureReason(*writer, path);
  return nullptr;
}

int WriteSerialisedFile(const std::string& path, const std::function<std::string()>& produce, std::string* error) {
  // No `mayReplace` is passed, so null here always means a failure with its message already set.
  const std::unique_ptr<AtomicFileWriter> writer = WriteSerialisedAside(path, produce, error);
  if (!writer) return 0;
  if (!writer->Commit()) {
    if (error) *error = WriteFailureReason(*writer, path);
    return 0;
  }
  return 1;
}

namespace {

// The temporary file of a write as the sink of a storing archive.  A write
// error is kept by the writer (its later writes do nothing) and reported by
// its commit.
class WriterSink : public CArchiveSink {
 public:
  // Holds a reference only, so the writer must outlive the sink; `WriteArchiveFile` declares it
  // first for that reason.
  explicit WriterSink(AtomicFileWriter& writer) : writer_(writer) {}
  void WriteAll(const char* data, std::size_t size) override { writer_.Write(data, size); }

 private:
  AtomicFileWriter& writer_;
};

}  // namespace

// Unlike `WriteSerialisedFile`, this never holds the whole output as one string, so the temporary
// file must be open before serialising starts.
int WriteArchiveFile(const std::string& path, const std::function<void(CArchive&)>& serialize, std::string* error) {
  AtomicFileWriter writer(path);
  if (!writer.Open()) {
    if (error) *error = WriteFailureReason(writer, path);
    return 0;
  }
  try {
    MeetFileMemoryFault(path);
    WriterSink sink(writer);
    CArchive ar(sink);
    serialize(ar);
    // Pushes out what the archive still buffers. It must come before `Commit`, or the end of the
    // file could be missing, and inside the try block, so that an exception becomes a message.
    ar.Flush();
  } catch (const std::exception& e) {
    if (error) *error = PathForDisplay(path) + ": " + ExceptionReason(e);
    return 0;  // the writer removes the temporary file
  }
  // Errors from the sink's writes surface here, since `WriteAll` does not look at their result.
  if (!writer.Commit()) {
    if (error) *error = WriteFailureReason(writer, path);
    return 0;
  }
  return 1;
}

std::string ReadJwwSignature(CArchive& ar) {
  // Three bytes of data give a three-character string, and empty data an empty one; neither equals
  // an eight-character signature.
  std::string signature(std::min<std::size_t>(8, ar.Remaining()), '\0');
  ar.Read(signature.data(), signature.size());
  return signature;
}

bool IsPlainImageFileName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  // The unsigned type lets bytes from 0x80 up pass; as negative values they would be taken for
  // control characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

bool PackImageFile(const std::string& source, std::string* packedPath) {
  *packedPath = source + std::string(kPackedSuffix);
  // `GzipFile` reports success as 0. The path is set either way, so it says nothing about the
  // result.
  return GzipFile(source, *packedPath) == 0;
}

void WriteJwwImages(CArchive& ar, const EntityList& entities, const BlockList& blocks,
                    const std::string& imageFolder, std::vector<std::string>* problems) {
  struct Entry {
    std::string name;
    std::string bytes;
  };
  // Entries are collected first because their count is written ahead of them, and pictures that
  // fail on the way must not be counted.
  std::vector<Entry> packedFiles;
  auto leaveOut = [&](const std::string& name, const std::string& why) {
    if (problems) problems->push_back("picture \"" + Printable(name) + "\" not embedded: " + why);
  };
  // `inDefinition`: a picture shown inside a block definition goes in once,
  // however often the drawing shows it.
  auto pack = [&](const CData& entity, bool inDefinition) {
    // Only texts can be image texts (typeid is cheaper than a cast here,
    // which runs for every entity of the drawing).
    if (typeid(entity) != typeid(CDataMoji)) return;
    // The exact type was tested just above, which makes the unchecked cast valid.
    const auto& text = static_cast<const CDataMoji&>(entity);
    std::string folder, path;
    std::array<double, 8> values{};
    if (!ParseImageText(text.text, folder, path, values) || !path.starts_with(kImageFolderPrefix)) return;
    const std::string name = path.substr(kImageFolderPrefix.size());
    // Entries are kept under their packed names, so "a.bmp" is looked up as "a.bmp.gz".
    // Definitions are handled after the top-level entities, so pictures already packed for those
    // are found too.
    if (inDefinition && std::any_of(packedFiles.begin(), packedFiles.end(), [&](const Entry& packed) {
          return packed.name == name + std::string(kPackedSuffix);
        }))
      return;
    if (!IsPlainImageFileName(name)) return leaveOut(name, "not a plain file name");
    if (imageFolder.empty()) return leaveOut(name, "the drawing has no image folder");
    std::string packedPath;
    if (!PackImageFile(JoinFolder(imageFolder, name), &packedPath)) return leaveOut(name, "cannot be packed");
    Entry entry{name + std::string(kPackedSuffix), {}};
    std::string error;
    // The limit of 268,435,456 bytes also keeps the size within the 32-bit field written below.
    if (!ReadWholeFile(packedPath, &entry.bytes, &error, kMaxEmbeddedImageBytes)) return leaveOut(name, error);
    // `ReadJwwImages` passes over entries of size 0, so an empty one would be of no use.
    if (entry.bytes.empty()) return leaveOut(name, "packed file is empty");
    packedFiles.push_back(std::move(entry));
  };
  for (const auto& entity : entities) pack(*entity, false);
  // Pictures shown only through block insertions live in the definitions.
  for (const auto& definition : blocks)
    for (const auto& member : definition->members) pack(*member, true);
  ar << static_cast<std::uint32_t>(packedFiles.size());
  for (const Entry& entry : packedFiles) {
    ar << entry.name << static_cast<std::uint32_t>(entry.bytes.size());
    ar.Write(entry.bytes.data(), entry.bytes.size());
  }
}

// Must mirror the layout `WriteJwwImages` produces. Unlike `ReadJwwImages`, it does not take
// exhausted data for a missing section.
void SkipJwwImages(CArchive& ar) {
  std::uint32_t count = 0;
  ar >> count;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    std::uint32_t size = 0;
    ar >> name >> size;
    ar.Skip(size);
  }
}

void ReadJwwImages(CArchive& ar, const std::string& imageFolder, std::vector<std::string>* problems,
                   std::uint64_t maxImageBytes) {
  // A file that ends with its lists has no section (as written without one).
  if (ar.AtEnd()) return;
  // One try block surrounds the whole loop: after damage the start of the next entry is unknown,
  // so reading stops. Pictures stored before that point remain.
  try {
    std::uint32_t count = 0;
    ar >> count;
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string name;
      std::uint32_t size = 0;
      ar >> name >> size;
      // Checked before the string is allocated, so a damaged size field cannot demand gigabytes
      // that the data does not hold.
      ar.Need(size);
      std::string bytes(size, '\0');
      ar.Read(bytes.data(), size);
      // The entry's bytes have been consumed by now, so the archive already stands at the next
      // entry.
      if (name.empty() || size < 1) continue;  // an entry without a picture
      // The result is not needed: a dropped entry has added its own line to `problems`, and the
      // loop goes on with the next.
      StoreImageEntry(imageFolder, name, bytes, maxImageBytes, problems);
    }
  } catch (const CArchiveException& e) {
    // The drawing itself is complete; the pictures after the damage are lost.
    if (problems) problems->push_back(std::string("image section damaged: ") + e.what());
  }
}
