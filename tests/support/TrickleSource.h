#pragma once
// An archive source that gives the bytes of a buffer at most `piece` at a
// time, as a slow pipe or a short read of a file would.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/Archive.h"

namespace testsupport {

class TrickleSource : public CArchiveSource {
 public:
  TrickleSource(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
  std::size_t ReadSome(char* data, std::size_t size) override {
    const std::size_t n = std::min({size, piece_, bytes_.size() - at_});
    std::memcpy(data, bytes_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  std::string_view bytes_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

}  // namespace testsupport
