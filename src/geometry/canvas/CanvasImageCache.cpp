#include "geometry/canvas/CanvasImageCache.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/FileIo.h"

const QImage& CanvasImageCache::Get(const std::string& path) {
  for (auto& slot : slots_)
    if (!slot.key.empty() && slot.key == path) return slot.image;
  Slot& slot = slots_[static_cast<std::size_t>(next_)];
  next_ = (next_ + 1) % kSlots;
  slot.key = path;
  // Read by the path's bytes: Qt names files by text, which loses a folder
  // name that is no UTF-8 (a drawing's pictures lie beside the drawing).
  // The reader refuses pictures beyond its allocation limit and damaged
  // files; either leaves a null picture, which draws nothing.
  slot.image = QImage();
  std::string bytes;
  if (ReadWholeFile(path, &bytes, nullptr)) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    slot.image = reader.read();
  }
  ++loads_;
  return slot.image;
}

void CanvasImageCache::Clear() {
  for (auto& slot : slots_) {
    slot.key.clear();
    slot.image = QImage();
  }
}
