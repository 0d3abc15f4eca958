#include "geometry/canvas/CanvasImageCache.h"

#include <QImageReader>

const QImage& CanvasImageCache::Get(const std::string& path) {
  for (auto& slot : slots_)
    if (!slot.key.empty() && slot.key == path) return slot.image;
  Slot& slot = slots_[static_cast<std::size_t>(next_)];
  next_ = (next_ + 1) % kSlots;
  slot.key = path;
  // The reader refuses pictures beyond its allocation limit and damaged
  // files; either leaves a null picture, which draws nothing.
  QImageReader reader(QString::fromStdString(path));
  slot.image = reader.read();
  ++loads_;
  return slot.image;
}

void CanvasImageCache::Clear() {
  for (auto& slot : slots_) {
    slot.key.clear();
    slot.image = QImage();
  }
}
