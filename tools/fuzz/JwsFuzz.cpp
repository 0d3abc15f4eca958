// libFuzzer target over the figure (".jws") reader.  A figure that reads is
// written and read again, which must give the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/CJwsDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  CJwsDoc figure;
  if (!figure.ReadJwsBytes(bytes, "fuzz.jws", &error)) return 0;
  const std::string saved = figure.WriteJwsBytes();
  CJwsDoc again;
  if (!again.ReadJwsBytes(saved, "saved.jws", &error)) std::abort();
  if (again.WriteJwsBytes() != saved) std::abort();
  return 0;
}
