// libFuzzer target over the copy buffer file.  A buffer that reads is
// written and read again, which must give the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/CopyBufferFile.h"
#include "model/CopyBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CopyBufferContents contents;
  std::string error;
  if (!ReadCopyBufferBytes(bytes, contents, &error)) return 0;
  const std::string saved = CopyBufferBytes(contents);
  CopyBufferContents again;
  if (!ReadCopyBufferBytes(saved, again, &error)) std::abort();
  if (CopyBufferBytes(again) != saved) std::abort();
  return 0;
}
