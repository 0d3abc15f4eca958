#pragma once
/// Packing and unpacking whole files with gzip (the pictures embedded in
/// drawings travel this way).

#include <cstdint>
#include <string>

/// Why a packing or unpacking failed.
enum class GzipStatus {
  Ok,
  OpenFailed,   ///< the source cannot be opened, or the target cannot be created
  ReadFailed,   ///< reading the source failed
  DataError,    ///< the gzip data is damaged or ends early
  WriteFailed,  ///< writing the target failed (for example a full disk)
  TooLarge,     ///< the unpacked data exceeds the caller's limit
};

/// No limit on the unpacked size: the data is streamed to disk in blocks,
/// so memory stays bounded whatever the input.
constexpr std::uint64_t kNoOutputLimit = UINT64_MAX;

/// Writes the gzip-compressed content of `source` to `target`.  Returns 0
/// on success and -1 on any failure (`status`, when given, says which); the
/// target is written through a temporary file, so on failure it is left as
/// it was.  After a success the status line shows
/// "Read %ld bytes, Wrote %ld bytes, Compression factor %4.2f%%" (the
/// factor 0 for an empty source).
int GzipFile(const std::string& source, const std::string& target, GzipStatus* status = nullptr);

/// Writes the decompressed content of the gzip file `source` to `target`.
/// A source that is not gzip data at all is copied unchanged (an empty one
/// gives an empty target).  Returns 0 on success and -1 on any failure:
/// damaged or truncated gzip data, an unpacked size above
/// `maxOutputBytes`, a read or write error.  On failure the target is left
/// as it was (no partial file).
int GunzipFile(const std::string& source, const std::string& target, std::uint64_t maxOutputBytes = kNoOutputLimit,
               GzipStatus* status = nullptr);
