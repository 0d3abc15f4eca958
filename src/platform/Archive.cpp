/*
 * Packs values into a byte buffer and unpacks them again, emptying or refilling the buffer when a
 * sink or source is attached. Writes go through PutRaw, which calls MakeRoom when the buffer is
 * full; reads go through Take or Need, which call Refill when the window runs short. Classes and
 * objects share the counter mapCount_, so the reader must meet the object tags in the order they
 * were written, or later references name the wrong class. A storing archive with a sink passes on
 * its last partial piece only when Flush is called.
 */
#include "platform/Archive.h"

#include <algorithm>
#include <cstring>

#include "platform/Cp932.h"

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint32_t kBigClassTag = 0x80000000;
// As a WORD this announces that the index follows in a DWORD, so short indexes end at 0x7FFE.
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
// ReadObjectTag refuses this length too, so names have 1 to 63 characters.
constexpr std::size_t kMaxClassName = 64;

std::string CauseText(CArchiveException::Cause c) {
  switch (c) {
    case CArchiveException::Cause::EndOfFile: return "end of file";
    case CArchiveException::Cause::BadClass: return "bad class";
    case CArchiveException::Cause::BadIndex: return "bad index";
    case CArchiveException::Cause::BadSchema: return "bad schema";
    case CArchiveException::Cause::Refused: return "refused";
    case CArchiveException::Cause::TooLarge: return "too large";
    case CArchiveException::Cause::Leftover: return "data left over";
  }
  return "archive error";
}

// Converts little-endian UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const unsigned char* p, std::size_t chars) {
  std::string out;
  out.reserve(chars * 2);
  for (std::size_t i = 0; i < chars; ++i) {
    char32_t u = static_cast<char32_t>(p[2 * i] | (p[2 * i + 1] << 8));
    // A high surrogate counts only with a low one behind it: D83D DE00 gives 0x10000 + 0xF400 +
    // 0x200 = U+1F600. Otherwise just this unit is replaced, and the next is judged in its own
    // turn.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < chars) {
      char32_t lo = static_cast<char32_t>(p[2 * i + 2] | (p[2 * i + 3] << 8));
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        ++i;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
    AppendUtf8(out, u);
  }
  return out;
}

bool IsAscii(std::string_view s) {
  for (char c : s) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // as ASCII.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

/// A string's stored characters as UTF-8: `chars` UTF-16 units, or bytes
/// of code page 932.
void DecodeStringData(std::string_view data, bool utf16, std::size_t chars, std::string& utf8) {
  if (utf16)
    utf8 = Utf16ToUtf8(reinterpret_cast<const unsigned char*>(data.data()), chars);
  else if (IsAscii(data))
    utf8.assign(data);
  else
    Cp932ToUtf8(data, utf8);
}

}  // namespace

CArchiveException::CArchiveException(Cause cause, std::size_t offset, const std::string& what)
    : std::runtime_error(CauseText(cause) + " at offset " + std::to_string(offset) + ": " + what),
      cause_(cause),
      offset_(offset) {}

CArchive::CArchive() : mode_(store) {}

// The buffer gets its full length at once, so PutRaw first calls MakeRoom when a value no longer
// fits into the piece.
CArchive::CArchive(CArchiveSink& sink) : mode_(store), sink_(&sink) { out_.resize(kPieceBytes); }

CArchive::CArchive(std::string_view bytes) : mode_(load), in_(bytes), size_(bytes.size()) {}

// The window is at least one byte because Skip asks for no more than a window per round; with 0 it
// would never advance.
CArchive::CArchive(CArchiveSource& source, std::uint64_t size, std::size_t windowBytes)
    : mode_(load),
      size_(static_cast<std::size_t>(size)),
      source_(&source),
      windowBytes_(std::max<std::size_t>(windowBytes, 1)) {}

void CArchive::Refill(std::size_t bytes) {
  // Without a source the window is already all of the data, so running short means the end.
  if (!source_ || bytes > Remaining()) Fail(CArchiveException::Cause::EndOfFile, "unexpected end of data");
  // Keep the unread bytes, then read on behind them: at least what is
  // asked for, at most a window (or what is asked for, when that is more).
  const std::size_t kept = in_.size() - pos_;
  const std::size_t wanted = std::min(std::max(bytes, windowBytes_), Remaining());
  if (window_.size() < wanted) {
    std::string larger(wanted, '\0');
    // in_ still views the old buffer here, so the unread bytes are copied out before the swap.
    if (kept > 0) std::memcpy(larger.data(), in_.data() + pos_, kept);
    window_.swap(larger);
  } else if (kept > 0) {
    // Source and target lie in the same buffer and may overlap, which memcpy does not allow.
    std::memmove(window_.data(), in_.data() + pos_, kept);
  }
  // base_ takes over what pos_ loses, so their sum, which Offset reports, stays the same.
  base_ += pos_;
  pos_ = 0;
  std::size_t filled = kept;
  while (filled < wanted) {
    // A source may give fewer bytes than asked for without being at its end; only 0 ends the loop.
    const std::size_t n = source_->ReadSome(window_.data() + filled, wanted - filled);
    if (n == 0) break;
    filled += n;
  }
  in_ = std::string_view(window_.data(), filled);
  if (filled < bytes) {
    // The source ended before the size it announced.
    size_ = base_ + filled;
    Fail(CArchiveException::Cause::EndOfFile, "unexpected end of data");
  }
}

std::string_view CArchive::Rest() {
  // With a source this draws all the remaining data into the window, so memory use grows with what
  // is left.
  Need(Remaining());
  return in_.substr(pos_);
}

void CArchive::Skip(std::size_t bytes) {
  if (bytes > Remaining()) Fail(CArchiveException::Cause::EndOfFile, "unexpected end of data");
  // Step over whole windows without keeping them.
  while (bytes > in_.size() - pos_) {
    bytes -= in_.size() - pos_;
    pos_ = in_.size();
    // The window is used up at this point, so nothing is kept and the next stretch overwrites it.
    // The check at the top ensures that the announced size covers the whole step.
    Refill(std::min(bytes, windowBytes_));
  }
  pos_ += bytes;
}

void CArchive::MakeRoom(std::size_t size) {
  // Emptying the buffer usually makes enough room. Only a value longer than the whole buffer goes
  // on to GrowOutput, which then starts from an empty one.
  if (sink_ && outSize_ > 0) {
    Flush();
    if (size <= out_.size()) return;
  }
  GrowOutput(size);
}

void CArchive::Flush() {
  if (!sink_ || outSize_ == 0) return;
  sink_->WriteAll(out_.data(), outSize_);
  // Offset adds flushed_ and outSize_, so moving the count from one to the other leaves the
  // position unchanged.
  flushed_ += outSize_;
  outSize_ = 0;
}

void CArchive::Fail(CArchiveException::Cause cause, const std::string& what) const {
  throw CArchiveException(cause, Offset(), what);
}

void CArchive::GrowOutput(std::size_t size) {
  // Lengthen the buffer in steps, within the reserved capacity when there
  // is room, so that pages reserved but never needed stay untouched.
  constexpr std::size_t kStep = 64 * 1024;
  const std::size_t needed = outSize_ + size;
  // Four bytes on a full buffer of 100,000 ask for 165,536. If the capacity is only 120,000 the
  // length stops there; if even the four bytes do not fit, the capacity is at least doubled, which
  // keeps repeated small writes cheap.
  std::size_t length = std::max(needed, out_.size() + kStep);
  if (length > out_.capacity()) {
    if (needed <= out_.capacity())
      length = out_.capacity();
    else
      out_.reserve(std::max(needed, 2 * out_.capacity()));
  }
  out_.resize(length);
}

CArchive& CArchive::operator<<(float v) {
  std::uint32_t bits;
  // The bit pattern is copied, not the value converted, so it then shares the byte order of the
  // 32-bit write.
  std::memcpy(&bits, &v, 4);
  return *this << bits;
}

CArchive& CArchive::operator>>(float& v) {
  std::uint32_t bits;
  *this >> bits;
  std::memcpy(&v, &bits, 4);
  return *this;
}

void CArchive::WriteStringLength(std::size_t n) {
  // The WORD form stops at 0xFFFD because 0xFFFE in that place announces a UTF-16 string; a length
  // of 65534 therefore takes the DWORD form. A length of 300 becomes FF 2C 01.
  if (n < 0xFF) {
    *this << static_cast<std::uint8_t>(n);
  } else if (n < 0xFFFE) {
    *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(n);
  } else {
    *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(0xFFFF) << static_cast<std::uint32_t>(n);
  }
}

void CArchive::WriteStringBytes(std::string_view s) {
  WriteStringLength(s.size());
  PutRaw(s.data(), s.size());
}

void CArchive::WriteStringUtf16(std::string_view utf8) {
  std::string units;  // little-endian UTF-16
  units.reserve(utf8.size() * 2);
  auto put = [&units](char32_t u) {
    units.push_back(static_cast<char>(u & 0xFF));
    units.push_back(static_cast<char>((u >> 8) & 0xFF));
  };
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = NextUtf8CodePoint(utf8, pos);
    // Surrogate values and anything beyond U+10FFFF have no valid UTF-16 form of their own, so
    // U+FFFD takes their place.
    if (cp == 0xFFFFFFFF || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits give D83D and whose lower ten give DE00, the
      // reverse of Utf16ToUtf8.
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
  }
  *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(0xFFFE);
  // The length counts 16-bit units, not bytes or characters, so a surrogate pair counts as two.
  WriteStringLength(units.size() / 2);
  PutRaw(units.data(), units.size());
}

CArchive& CArchive::operator<<(const std::string& utf8) {
  // ASCII is the same in both encodings; most strings of a drawing are.
  if (IsAscii(utf8)) {
    WriteStringBytes(utf8);
    return *this;
  }
  // A string goes in the code page only when it reads back as itself;
  // otherwise in the framework's UTF-16 form, which every reader of these
  // files accepts.  So nothing becomes "?", and a character that the
  // encoder would write as a look-alike ("〜" typed on Linux as the code
  // page's "～") keeps its own code.
  bool lossy = false;
  std::string bytes = Utf8ToCp932(utf8, &lossy);
  if (lossy || Cp932ToUtf8(bytes) != utf8)
    WriteStringUtf16(utf8);
  else
    WriteStringBytes(bytes);
  return *this;
}

std::size_t CArchive::ReadStringLength(bool* utf16) {
  *utf16 = false;
  std::uint8_t b;
  *this >> b;
  if (b < 0xFF) return b;
  std::uint16_t w;
  *this >> w;
  // The marker holds no length; the length follows it in the same stepped form, starting again
  // with one byte.
  if (w == 0xFFFE) {
    *utf16 = true;
    *this >> b;
    if (b < 0xFF) return b;
    *this >> w;
  }
  if (w < 0xFFFF) return w;
  std::uint32_t d;
  *this >> d;
  if (d == 0xFFFFFFFF) Fail(CArchiveException::Cause::TooLarge, "64-bit string length");
  return d;
}

std::string_view CArchive::ReadStringData(bool* utf16, std::size_t* chars) {
  // Kept so that an oversized length is reported at the start of the string, not behind its
  // prefix.
  const std::size_t start = Offset();
  std::size_t n = ReadStringLength(utf16);
  std::size_t bytes = *utf16 ? n * 2 : n;
  if (bytes > Remaining())
    throw CArchiveException(CArchiveException::Cause::TooLarge, start,
                            "string length " + std::to_string(n) + " beyond the data");
  // Has the whole string in the window as one piece. The view returned points into it, so callers
  // must use it up before the next read.
  Need(bytes);
  std::string_view data = in_.substr(pos_, bytes);
  pos_ += bytes;
  *chars = n;
  return data;
}

std::string CArchive::ReadStringBytes() {
  bool utf16 = false;
  std::size_t n = 0;
  std::string_view data = ReadStringData(&utf16, &n);
  if (!utf16) return std::string(data);
  return Utf8ToCp932(Utf16ToUtf8(reinterpret_cast<const unsigned char*>(data.data()), n));
}

CArchive& CArchive::operator>>(std::string& utf8) {
  bool utf16 = false;
  std::size_t n = 0;
  const std::string_view data = ReadStringData(&utf16, &n);
  DecodeStringData(data, utf16, n, utf8);
  return *this;
}

bool CArchive::ReadStringIfChanged(std::string& utf8, std::string& previousBytes) {
  bool utf16 = false;
  std::size_t n = 0;
  const std::string_view data = ReadStringData(&utf16, &n);
  // The form goes first in the bytes kept, so that a UTF-16 string never
  // equals an 8-bit one of the same bytes.
  const char form = utf16 ? '\x01' : '\x00';
  // An empty previousBytes never matches, since the kept form has at least its first byte; the
  // first call thus always decodes, even an empty string.
  if (previousBytes.size() == data.size() + 1 && previousBytes[0] == form &&
      std::string_view(previousBytes).substr(1) == data)
    return false;
  DecodeStringData(data, utf16, n, utf8);
  previousBytes.assign(1, form);
  previousBytes.append(data);
  return true;
}

void CArchive::WriteCount(std::uint32_t count) {
  if (count < 0xFFFF) {
    *this << static_cast<std::uint16_t>(count);
  } else {
    *this << static_cast<std::uint16_t>(0xFFFF) << count;
  }
}

std::uint32_t CArchive::ReadCount(std::size_t minBytesEach) {
  const std::size_t start = Offset();
  std::uint16_t w;
  *this >> w;
  std::uint32_t n = w;
  if (w == 0xFFFF) *this >> n;
  // Dividing avoids the overflow that count times size could have. With 9 bytes left and 2 per
  // item, 4 items pass and 5 are refused. A minimum of 0 turns the check off.
  if (minBytesEach && n > Remaining() / minBytesEach)
    throw CArchiveException(CArchiveException::Cause::TooLarge, start, "count " + std::to_string(n) + " beyond the data");
  return n;
}

void CArchive::WriteIndexTag(std::uint32_t index, bool isClass) {
  // Class 5 goes out as the WORD 0x8005, object 5 as 0x0005. From 0x7FFF on, the index moves to a
  // DWORD, whose top bit marks a class.
  if (index < kBigObjectTag) {
    *this << static_cast<std::uint16_t>(isClass ? (kClassTag | index) : index);
  } else {
    *this << kBigObjectTag << static_cast<std::uint32_t>(isClass ? (kBigClassTag | index) : index);
  }
}

void CArchive::WriteObjectTag(const char* className, std::uint16_t schema) {
  for (std::size_t i = 0; i < classCacheSize_; ++i) {
    // Compares addresses, not characters. A name at another address falls through to the map,
    // which finds it by its text, so a miss costs time but never a second description.
    if (classCache_[i].name == className) {
      WriteIndexTag(classCache_[i].index, true);
      ++mapCount_;  // the object itself
      return;
    }
  }
  std::uint32_t index = 0;
  auto it = storedClasses_.find(className);
  if (it != storedClasses_.end()) {
    index = it->second;
    WriteIndexTag(index, true);
  } else {
    std::size_t len = std::strlen(className);
    *this << kNewClassTag << schema << static_cast<std::uint16_t>(len);
    PutRaw(className, len);
    // The class takes a number before its first object: in a new archive the class is 1 and the
    // object 2, and a second object of that class is 3.
    index = mapCount_++;
    storedClasses_.emplace(className, index);
  }
  // The first sixteen entries stay for the archive's life; names met after that go through the map
  // each time.
  if (classCacheSize_ < std::size(classCache_)) classCache_[classCacheSize_++] = CachedClass{className, index};
  ++mapCount_;  // the object itself
}

const std::string& CArchive::ReadObjectTag() {
  const std::size_t start = Offset();
  // Faults in a tag are reported where the tag begins, although more bytes may have been read by
  // then.
  auto fail = [&](CArchiveException::Cause cause, const std::string& what) {
    throw CArchiveException(cause, start, what);
  };
  std::uint16_t tag;
  *this >> tag;
  std::uint32_t obTag;
  if (tag == kBigObjectTag) {
    *this >> obTag;
  } else {
    // Moves the class bit of the short form to the top of the DWORD, so 0x8005 becomes 0x80000005
    // and both forms are tested alike below.
    obTag = (static_cast<std::uint32_t>(tag & kClassTag) << 16) | (tag & ~kClassTag);
  }
  if (!(obTag & kBigClassTag)) {
    if (obTag == kNullTag) fail(CArchiveException::Cause::Refused, "null object in a list");
    // Both cases throw; the comparison only separates a number not given out yet from one already
    // in use.
    if (obTag >= mapCount_) fail(CArchiveException::Cause::BadIndex, "reference to an unknown object");
    fail(CArchiveException::Cause::Refused, "one object referenced twice");
  }
  std::uint32_t classIndex = 0;
  // 0xFFFF has the class bit too and was widened to 0x80007FFF, so it must be caught here before
  // it is taken for a reference to class 0x7FFF.
  if (tag == kNewClassTag) {
    std::uint16_t schema, len;
    *this >> schema >> len;
    if (len == 0 || len >= kMaxClassName) fail(CArchiveException::Cause::BadClass, "class name length " + std::to_string(len));
    Need(len);
    std::string name(in_.data() + pos_, len);
    pos_ += len;
    for (char c : name) {
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
        fail(CArchiveException::Cause::BadClass, "malformed class name");
    }
    // Must number in step with WriteObjectTag: the class first, then its object.
    classIndex = mapCount_++;
    auto [it, fresh] = loadedClasses_.emplace(classIndex, LoadedClass{std::move(name), schema});
    (void)fresh;
    // The pointer stays good as the map grows, because unordered_map does not move its elements
    // when it rehashes; the same holds for the name returned by reference.
    if (firstClassCount_ < std::size(firstClasses_)) firstClasses_[firstClassCount_++] = {classIndex, &it->second};
    objectSchema_ = schema;
    ++mapCount_;  // the object takes the next index
    return it->second.className;
  }
  classIndex = obTag & ~kBigClassTag;
  for (std::size_t i = 0; i < firstClassCount_; ++i) {
    if (firstClasses_[i].index == classIndex) {
      objectSchema_ = firstClasses_[i].loaded->schema;
      ++mapCount_;
      return firstClasses_[i].loaded->className;
    }
  }
  // Reached by classes beyond the first eight. An index that belongs to an object is not in this
  // map either, so it is refused as an unknown class.
  auto it = loadedClasses_.find(classIndex);
  if (it == loadedClasses_.end())
    fail(CArchiveException::Cause::BadIndex, "reference to an unknown class " + std::to_string(classIndex));
  objectSchema_ = it->second.schema;
  ++mapCount_;
  return it->second.className;
}
