#pragma once
// Builds JWW archive bytes by hand, independently of the archive class, so
// tests can state file layouts byte by byte.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/JwwHeader.h"
#include "platform/Archive.h"

namespace jwwtest {

struct Bytes {
  std::string s;

  Bytes& u8(unsigned v) {
    s.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Bytes& f64(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int i = 0; i < 8; ++i) u8(static_cast<unsigned>(bits >> (8 * i)) & 0xFF);
    return *this;
  }
  /// A short archive string of raw code page 932 bytes (below 255 bytes).
  Bytes& str(std::string_view cp932) {
    u8(static_cast<unsigned>(cp932.size()));
    s.append(cp932);
    return *this;
  }
  Bytes& raw(std::string_view bytes) {
    s.append(bytes);
    return *this;
  }
  /// A new-class tag with its description.
  Bytes& newClass(std::string_view name, unsigned schema = 700) {
    u16(0xFFFF).u16(schema).u16(static_cast<unsigned>(name.size()));
    s.append(name);
    return *this;
  }
  /// The entity header; the pen width only from version 351 on.
  Bytes& header(std::uint32_t version, std::uint32_t curve, unsigned style, unsigned colour, unsigned width,
                unsigned layer, unsigned group, unsigned flags) {
    u32(curve).u8(style).u16(colour);
    if (version >= 351) u16(width);
    return u16(layer).u16(group).u16(flags);
  }
};

/// Signature, version and the header settings of a new drawing in the
/// layout of `version`.
inline std::string DrawingHead(std::uint32_t version, const std::string& memo = "") {
  CJwwHeader header;
  header.ResetHeaderToDefaults(700);
  header.Memo = memo;
  header.EntityWidthFlag = 0;
  CArchive ar;
  ar.Write(kJwwSignature, 8);
  ar << version;
  ar.jwwVersion = version;
  header.SerializeHeaderFields(ar);
  return ar.TakeData();
}

/// "AB CD ..." for failure messages.
inline std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace jwwtest
