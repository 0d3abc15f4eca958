#pragma once
/// A binary archive compatible with the Windows framework's object
/// serialisation, in which the drawing files, figure files, catalogue files,
/// the copy buffer and the undo snapshots are written.
///
/// Little-endian scalars packed one after another; strings with the
/// framework's length prefix (code page 932 in the file, UTF-8 in memory;
/// the UTF-16 form is read too); object lists with a count and tagged
/// objects.  One archive numbers its classes and objects from 1 in the
/// order they are written.
///
/// A loading archive reads from bytes in memory, or from a source (a file)
/// through a window of its own, and checks every length, count and index
/// against what is left, so a damaged or hostile input ends in a
/// `CArchiveException` naming the byte offset, never in a crash.  A storing
/// archive collects the bytes in memory, or hands them to a sink in pieces.

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

// The reading of a value is forced inline: a call per value would cost
// more than the value's bounds check and load.
#if defined(__GNUC__)
#define CARCHIVE_INLINE [[gnu::always_inline]] inline
#else
#define CARCHIVE_INLINE inline
#endif

class CArchiveException : public std::runtime_error {
 public:
  enum class Cause {
    EndOfFile,    ///< the data ends inside a value
    BadClass,     ///< unknown or malformed class description
    BadIndex,     ///< a tag refers to a class or object that does not exist
    BadSchema,    ///< a schema the reader cannot handle
    Refused,      ///< valid framework data this program never accepts
    TooLarge,     ///< a length or count larger than the data that is left
    Leftover,     ///< data after the end that the reader did not understand
  };
  CArchiveException(Cause cause, std::size_t offset, const std::string& what);
  Cause cause() const { return cause_; }
  /// Byte offset in the archive at which the fault was found.
  std::size_t offset() const { return offset_; }

 private:
  Cause cause_;
  std::size_t offset_;
};

/// Where a loading archive takes its bytes from, piece by piece.
class CArchiveSource {
 public:
  virtual ~CArchiveSource() = default;
  /// Reads up to `size` bytes into `data`; the count read, 0 at the end.
  /// A read error throws.
  virtual std::size_t ReadSome(char* data, std::size_t size) = 0;
};

/// Where a storing archive puts its bytes, piece by piece.
class CArchiveSink {
 public:
  virtual ~CArchiveSink() = default;
  /// Takes the bytes; a write error throws.
  virtual void WriteAll(const char* data, std::size_t size) = 0;
};

class CArchive {
 public:
  enum Mode { store, load };

  /// A storing archive that collects the bytes in memory.
  CArchive();
  /// A storing archive that hands its bytes to `sink` whenever a piece is
  /// full and on `Flush`; `Data` then holds only what is not handed on yet.
  explicit CArchive(CArchiveSink& sink);
  /// A loading archive over bytes that must outlive it.
  explicit CArchive(std::string_view bytes);
  /// Bytes a storing archive with a sink collects before handing them on,
  /// and the window of a loading archive over a source.
  static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
  /// A loading archive over the `size` bytes that `source` gives; it keeps
  /// a window of about `windowBytes` of them, not the whole.  Fewer bytes
  /// than announced end the read as at the end of the data.
  CArchive(CArchiveSource& source, std::uint64_t size, std::size_t windowBytes = kPieceBytes);

  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return mode_ == store; }
  bool IsLoading() const { return mode_ == load; }

  /// The JWW version in force for this archive: set from the file while
  /// reading, at least 700 while writing.  Record readers and writers test it.
  std::uint32_t jwwVersion = 0;

  /// Schema of the object being loaded (from its class description).
  std::uint16_t ObjectSchema() const { return objectSchema_; }

  // --- scalars -----------------------------------------------------------
  CArchive& operator<<(std::uint8_t v) { return PutRaw(&v, 1); }
  CArchive& operator<<(std::int8_t v) { return PutRaw(&v, 1); }
  CArchive& operator<<(std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    return PutRaw(b, 2);
  }
  CArchive& operator<<(std::int16_t v) { return *this << static_cast<std::uint16_t>(v); }
  CArchive& operator<<(std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return PutRaw(b, 4);
  }
  CArchive& operator<<(std::int32_t v) { return *this << static_cast<std::uint32_t>(v); }
  CArchive& operator<<(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
    return PutRaw(b, 8);
  }
  CArchive& operator<<(float v);
  /// A string in the framework's form, encoded in code page 932; a string
  /// with a character the code page lacks is written in the UTF-16 form.
  CArchive& operator<<(const std::string& utf8);
  template <class T>
  CArchive& operator<<(T) = delete;  // every value is written with an explicit width

  // A value read is one bounds check and one load from the window.
  CARCHIVE_INLINE CArchive& operator>>(std::uint8_t& v) {
    v = *Take(1);
    return *this;
  }
  CARCHIVE_INLINE CArchive& operator>>(std::int8_t& v) {
    v = static_cast<std::int8_t>(*Take(1));
    return *this;
  }
  CARCHIVE_INLINE CArchive& operator>>(std::uint16_t& v) {
    v = LoadLittleEndian<std::uint16_t>(Take(2));
    return *this;
  }
  CARCHIVE_INLINE CArchive& operator>>(std::int16_t& v) {
    v = static_cast<std::int16_t>(LoadLittleEndian<std::uint16_t>(Take(2)));
    return *this;
  }
  CARCHIVE_INLINE CArchive& operator>>(std::uint32_t& v) {
    v = LoadLittleEndian<std::uint32_t>(Take(4));
    return *this;
  }
  CARCHIVE_INLINE CArchive& operator>>(std::int32_t& v) {
    v = static_cast<std::int32_t>(LoadLittleEndian<std::uint32_t>(Take(4)));
    return *this;
  }
  CARCHIVE_INLINE CArchive& operator>>(double& v) {
    v = std::bit_cast<double>(LoadLittleEndian<std::uint64_t>(Take(8)));
    return *this;
  }
  CArchive& operator>>(float& v);
  /// A string in the framework's form, 8-bit (code page 932) or UTF-16,
  /// returned as UTF-8.
  CArchive& operator>>(std::string& utf8);
  /// Reads a string as `>>` does, unless its bytes in the data are those
  /// kept in `previousBytes` by the call before: then `utf8` is left alone
  /// and false is returned.  Otherwise `utf8` takes the string and
  /// `previousBytes` its bytes.  Saves decoding a string that many records
  /// repeat, such as a font name.
  bool ReadStringIfChanged(std::string& utf8, std::string& previousBytes);
  template <class T>
  CArchive& operator>>(T&) = delete;

  /// Raw bytes without a length.
  void Write(const void* data, std::size_t size) { PutRaw(data, size); }
  void Read(void* data, std::size_t size) { GetRaw(data, size); }

  /// Writes a string's code page 932 bytes as they are (no conversion).
  void WriteStringBytes(std::string_view cp932);
  /// Writes a string in the framework's UTF-16 form (0xFF, 0xFFFE, the
  /// length in 16-bit units, the units).
  void WriteStringUtf16(std::string_view utf8);
  /// Reads a string and returns its code page 932 bytes (UTF-16 strings
  /// are converted).
  std::string ReadStringBytes();

  // --- counts and objects -------------------------------------------------
  /// An object count: a WORD below 0xFFFF, else 0xFFFF and a DWORD.
  void WriteCount(std::uint32_t count);
  /// Reads a count and checks that `count * minBytesEach` bytes are left.
  std::uint32_t ReadCount(std::size_t minBytesEach = 2);

  /// Starts a new object of a class: writes the class tag (the class
  /// description the first time, then a reference to it) and numbers the
  /// object.  The caller then writes the object's record.
  void WriteObjectTag(const char* className, std::uint16_t schema);

  /// Reads an object tag and returns the class name of the new object that
  /// follows; its schema is `ObjectSchema()`.  A null object, a reference to
  /// an object read earlier (which would own one object twice), an unknown
  /// index or a malformed class description throw.
  const std::string& ReadObjectTag();
  /// Restores the schema of the enclosing object after a nested object.
  void SetObjectSchema(std::uint16_t schema) { objectSchema_ = schema; }

  // --- position and data --------------------------------------------------
  std::size_t Offset() const { return IsStoring() ? flushed_ + outSize_ : base_ + pos_; }
  std::size_t Remaining() const { return size_ - base_ - pos_; }
  bool AtEnd() const { return Remaining() == 0; }
  /// The bytes not read yet (loading); valid until the next read.
  std::string_view Rest();
  /// Steps over bytes (loading); throws when fewer are left.
  void Skip(std::size_t bytes);
  /// The bytes written so far.
  const std::string& Data() const {
    out_.resize(outSize_);
    return out_;
  }
  std::string TakeData() {
    out_.resize(outSize_);
    outSize_ = 0;
    return std::move(out_);
  }
  /// Reserves room for a large write.
  void Reserve(std::size_t bytes) { out_.reserve(bytes); }
  /// Hands the bytes collected so far to the sink (storing with a sink).
  void Flush();

  /// Throws a CArchiveException at the current offset.
  [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& what) const;

  /// Checks that `bytes` are left to read, and has them in the window.
  void Need(std::size_t bytes) {
    if (bytes > in_.size() - pos_) Refill(bytes);
  }

 private:
  void WriteStringLength(std::size_t n);
  // The output buffer is kept longer than the bytes written (`outSize_`),
  // so that a value is one copy into it rather than a call to append.
  // An empty piece is no copy: its pointer (or the window's) may be null.
  CArchive& PutRaw(const void* data, std::size_t size) {
    if (size > out_.size() - outSize_) MakeRoom(size);
    if (size) std::memcpy(out_.data() + outSize_, data, size);
    outSize_ += size;
    return *this;
  }
  CArchive& GetRaw(void* data, std::size_t size) {
    const unsigned char* bytes = Take(size);
    if (size) std::memcpy(data, bytes, size);
    return *this;
  }
  /// The next `size` bytes of the window (loading), stepped over; throws
  /// when fewer are left.  Valid until the next read.
  CARCHIVE_INLINE const unsigned char* Take(std::size_t size) {
    if (size > in_.size() - pos_) [[unlikely]]
      Refill(size);
    const auto* bytes = reinterpret_cast<const unsigned char*>(in_.data()) + pos_;
    pos_ += size;
    return bytes;
  }
  /// An unsigned value stored least significant byte first.
  template <class U>
  static U LoadLittleEndian(const unsigned char* bytes) {
    U v;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, bytes, sizeof v);
    } else {
      v = 0;
      for (std::size_t i = sizeof v; i-- > 0;) v = static_cast<U>((v << 8) | bytes[i]);
    }
    return v;
  }
  void MakeRoom(std::size_t size);
  void GrowOutput(std::size_t size);
  /// Brings at least `bytes` unread bytes into the window, or throws.
  void Refill(std::size_t bytes);
  std::size_t ReadStringLength(bool* utf16);
  /// The bytes of a string (2 per character when `utf16`), bounds-checked.
  std::string_view ReadStringData(bool* utf16, std::size_t* chars);
  void WriteIndexTag(std::uint32_t index, bool isClass);

  Mode mode_;
  mutable std::string out_;
  std::size_t outSize_ = 0;
  CArchiveSink* sink_ = nullptr;
  std::size_t flushed_ = 0;  // bytes handed to the sink
  // Loading: `in_` is the window of the data that starts at `base_`; the
  // data is `size_` bytes long.  Without a source the window is all of it.
  std::string_view in_;
  std::size_t pos_ = 0;
  std::size_t base_ = 0;
  std::size_t size_ = 0;
  CArchiveSource* source_ = nullptr;
  std::size_t windowBytes_ = kPieceBytes;
  std::string window_;
  std::uint32_t mapCount_ = 1;  // next class or object index
  std::uint16_t objectSchema_ = 0xFFFF;
  // Storing: class name -> index.
  std::unordered_map<std::string, std::uint32_t> storedClasses_;
  // Storing: the first class names met, by the address of the caller's
  // name (callers pass the same literal every time), to skip the hashing.
  struct CachedClass {
    const char* name = nullptr;
    std::uint32_t index = 0;
  };
  CachedClass classCache_[16];
  std::size_t classCacheSize_ = 0;
  // Loading: class index -> class name and schema.  Objects only advance
  // the numbering.
  struct LoadedClass {
    std::string className;
    std::uint16_t schema = 0;
  };
  std::unordered_map<std::uint32_t, LoadedClass> loadedClasses_;
  // Loading: the first classes described, looked up without hashing (a
  // drawing has a handful, referred to by every object).
  struct RecentClass {
    std::uint32_t index = 0;
    const LoadedClass* loaded = nullptr;
  };
  RecentClass firstClasses_[8];
  std::size_t firstClassCount_ = 0;
};

/// Stores or loads one value depending on the archive's direction.
template <class T>
inline void ArchiveIo(CArchive& ar, T& value) {
  if (ar.IsStoring())
    ar << value;
  else
    ar >> value;
}

#undef CARCHIVE_INLINE
