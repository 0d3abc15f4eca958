#pragma once
/// Whole-file reading and safe writing.

#include <cstddef>
#include <string>
#include <string_view>

/// Reads a whole file.  False with a message in `error` when it cannot be
/// read or is larger than `maxBytes`.
bool ReadWholeFile(const std::string& path, std::string* out, std::string* error,
                   std::size_t maxBytes = std::size_t{1} << 31);

/// Writes a file through a temporary file in the same folder that is then
/// renamed over the target, so a failed write never destroys the previous
/// file.  False with a message in `error` on failure (the temporary file is
/// removed).
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error);
