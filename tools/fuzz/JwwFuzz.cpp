// libFuzzer target over the drawing and figure readers.  The first byte
// picks the reader (even: JWW drawing, odd: JWS figure); the rest is the
// file.  A drawing that reads is written and read again, which must work.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/CJwsDoc.h"
#include "model/CJwwDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  if (data[0] % 2 == 0) {
    CJwwDoc doc;
    // Read the image section too; without an image folder no file is made.
    doc.imageSectionFlag = 1;
    if (!doc.ReadJwwBytes(bytes, "fuzz.jww", &error)) return 0;
    const std::string saved = doc.WriteJwwBytes(false);
    CJwwDoc again;
    if (!again.ReadJwwBytes(saved, "saved.jww", &error)) std::abort();
    if (again.WriteJwwBytes(false) != saved) std::abort();
  } else {
    CJwsDoc figure;
    if (!figure.ReadJwsBytes(bytes, "fuzz.jws", &error)) return 0;
    const std::string saved = figure.WriteJwsBytes();
    CJwsDoc again;
    if (!again.ReadJwsBytes(saved, "saved.jws", &error)) std::abort();
    if (again.WriteJwsBytes() != saved) std::abort();
  }
  return 0;
}
