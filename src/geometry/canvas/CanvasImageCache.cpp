#include "geometry/canvas/CanvasImageCache.h"

#include <QFile>
#include <QImageReader>

#include "geometry/image/ImageFiles.h"

const QImage& CanvasImageCache::Get(const std::string& path) {
  for (auto& slot : slots_)
    if (!slot.key.empty() && slot.key == path) return slot.image;
  Slot& slot = slots_[static_cast<std::size_t>(next_)];
  next_ = (next_ + 1) % kSlots;
  slot.key = path;
  // Opened by the path's bytes (a drawing's pictures lie beside it, in a
  // folder whose name may be no UTF-8) and read as the reader decodes.
  // The reader refuses pictures beyond its allocation limit and damaged
  // files; either leaves a null picture, which draws nothing.
  slot.image = QImage();
  QFile file;
  if (OpenImageFile(path, file)) slot.image = QImageReader(&file).read();
  ++loads_;
  return slot.image;
}

void CanvasImageCache::Clear() {
  for (auto& slot : slots_) {
    slot.key.clear();
    slot.image = QImage();
  }
}
