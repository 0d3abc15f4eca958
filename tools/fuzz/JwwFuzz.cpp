// libFuzzer target over the drawing and figure readers.  The first byte
// picks the reader (even: JWW drawing, odd: JWS figure); the rest is the
// file.  A drawing that reads is written and read again, which must work.
// A drawing is also read as from a file: through a window of a few bytes
// (the first byte sets its size) from a source that hands them over in
// short pieces; that must end as reading the bytes in memory does, with
// the same fault at the same offset or the same drawing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/CJwsDoc.h"
#include "model/CJwwDoc.h"
#include "platform/Archive.h"
#include "support/TrickleSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  if (data[0] % 2 == 0) {
    CJwwDoc doc;
    // Read the image section too; without an image folder no file is made.
    doc.imageSectionFlag = 1;
    const int read = doc.ReadJwwBytes(bytes, "fuzz.jww", &error);

    const std::size_t window = 1 + data[0] / 2u;
    testsupport::TrickleSource source(bytes, 1 + data[0] % 7u);
    CArchive ar(source, bytes.size(), window);
    CJwwDoc windowed;
    windowed.imageSectionFlag = 1;
    std::string windowedError;
    if (windowed.ReadJwwArchive(ar, "fuzz.jww", &windowedError) != read) std::abort();
    if (!read) {
      if (windowedError != error) std::abort();
      return 0;
    }

    const std::string saved = doc.WriteJwwBytes(false);
    if (windowed.WriteJwwBytes(false) != saved) std::abort();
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
