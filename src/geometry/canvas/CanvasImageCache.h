#pragma once
/// The pictures of image texts, kept so that a repaint does not decode
/// their files again.
///
/// Ten slots, filled in turn 0, 1, ..., 9, 0, ...: a new file replaces the
/// slot named by the next-slot index, not the least recently used one.  A
/// slot's key is the exact path it was loaded from.  A file that cannot be
/// read still takes its slot, as a null picture (size 0).

#include <QImage>
#include <array>
#include <string>

class CanvasImageCache {
 public:
  static constexpr int kSlots = 10;

  /// The picture of `path`, loaded into the next slot when no slot holds
  /// it.  The reference stays valid until the slot is reused or cleared.
  const QImage& Get(const std::string& path) { return slots_[static_cast<std::size_t>(Load(path))].image; }
  /// The slot holding the picture of `path`, loaded into the next slot
  /// when no slot holds it.
  int Load(const std::string& path);
  const QImage& Image(int slot) const { return slots_.at(static_cast<std::size_t>(slot)).image; }
  /// The slot's picture as a picture painted without smoothing reads it
  /// (`NearestPixelsOf`), made at its first use and kept with the picture.
  const QImage& NearestPixels(int slot);
  /// Frees every picture and empties every key; the next-slot index stays.
  void Clear();

  int NextSlot() const { return next_; }
  const std::string& Key(int slot) const { return slots_.at(static_cast<std::size_t>(slot)).key; }
  /// Number of files read so far (for checks that a picture is read once).
  int LoadCount() const { return loads_; }

 private:
  struct Slot {
    std::string key;
    QImage image;
    QImage nearest;
    bool nearestMade = false;
  };
  std::array<Slot, kSlots> slots_;
  int next_ = 0;
  int loads_ = 0;
};
