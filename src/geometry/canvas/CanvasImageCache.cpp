#include "geometry/canvas/CanvasImageCache.h"

#include <QFile>
#include <QImageReader>

#include "geometry/canvas/CanvasImageNearest.h"
#include "geometry/image/ImageFiles.h"

int CanvasImageCache::Load(const std::string& path) {
  for (int i = 0; i < kSlots; ++i) {
    const Slot& slot = slots_[static_cast<std::size_t>(i)];
    if (!slot.key.empty() && slot.key == path) return i;
  }
  const int taken = next_;
  Slot& slot = slots_[static_cast<std::size_t>(taken)];
  next_ = (next_ + 1) % kSlots;
  slot.key = path;
  slot.nearest = QImage();
  slot.nearestMade = false;
  // Opened by the path's bytes (a drawing's pictures lie beside it, in a
  // folder whose name may be no UTF-8) and read as the reader decodes.
  // The reader refuses pictures beyond its allocation limit and damaged
  // files; either leaves a null picture, which draws nothing.
  slot.image = QImage();
  QFile file;
  if (OpenImageFile(path, file)) slot.image = QImageReader(&file).read();
  ++loads_;
  return taken;
}

const QImage& CanvasImageCache::NearestPixels(int slot) {
  Slot& s = slots_.at(static_cast<std::size_t>(slot));
  if (!s.nearestMade) {
    s.nearest = NearestPixelsOf(s.image);
    s.nearestMade = true;
  }
  return s.nearest;
}

void CanvasImageCache::Clear() {
  for (auto& slot : slots_) {
    slot.key.clear();
    slot.image = QImage();
    slot.nearest = QImage();
    slot.nearestMade = false;
  }
}
