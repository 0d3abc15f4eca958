#pragma once
/// The selected flag of an entity.  It reads and writes as an int, and
/// keeps for the whole program how many flags are non-zero and how many
/// times any flag has changed, so that a pick over a large drawing can see
/// in one comparison that nothing is selected, or that nothing changed
/// since it last looked, instead of visiting every entity.

#include <atomic>
#include <cstdint>

class SelectedFlag {
 public:
  SelectedFlag() = default;
  SelectedFlag(std::int32_t value) { Set(value); }  // NOLINT: reads as an int
  SelectedFlag(const SelectedFlag& other) { Set(other.value_); }
  SelectedFlag& operator=(const SelectedFlag& other) {
    Set(other.value_);
    return *this;
  }
  SelectedFlag& operator=(std::int32_t value) {
    Set(value);
    return *this;
  }
  ~SelectedFlag() { Set(0); }
  operator std::int32_t() const { return value_; }

  /// Flags that are non-zero now, in every entity of the program.
  static std::int64_t NonZero() { return nonZero_.load(std::memory_order_relaxed); }
  /// Grows by one at every change of any flag.
  static std::uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

 private:
  void Set(std::int32_t value) {
    if (value == value_) return;
    if ((value != 0) != (value_ != 0)) nonZero_.fetch_add(value != 0 ? 1 : -1, std::memory_order_relaxed);
    changes_.fetch_add(1, std::memory_order_relaxed);
    value_ = value;
  }
  std::int32_t value_ = 0;
  static inline std::atomic<std::int64_t> nonZero_{0};
  static inline std::atomic<std::uint64_t> changes_{0};
};
