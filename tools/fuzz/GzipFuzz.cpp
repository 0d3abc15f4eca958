// libFuzzer target over the packed pictures of drawings (gzip): unpacking
// never writes more than its limit, and a failed unpacking leaves the
// target as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "geometry/util/Gzip.h"
#include "platform/FileIo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint64_t kLimit = std::uint64_t{4} << 20;
  const std::string packed = fuzz::WriteInput(data, size, "picture.bmp.gz");
  const std::string before = "untouched";
  const std::string target = fuzz::WriteInput(reinterpret_cast<const std::uint8_t*>(before.data()), before.size(),
                                              "picture.bmp");
  GzipStatus status = GzipStatus::Ok;
  const int result = GunzipFile(packed, target, kLimit, &status);
  std::string unpacked;
  if (!ReadWholeFile(target, &unpacked, nullptr, kLimit + 1)) std::abort();
  if (result != 0 && unpacked != before) std::abort();
  if (result == 0 && (status != GzipStatus::Ok || unpacked.size() > kLimit)) std::abort();
  return 0;
}
