#include "model/EntityPool.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr std::size_t kBlockBytes = 32 * 1024;
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = kEntityPoolMaxBytes / kGrain + 1;

// A block of entities of one size class: this header, then the slots.  A
// block is aligned to its size, so a slot finds its block by masking.
struct Block {
  Block* prev = nullptr;  // in its class's list of blocks with a free slot
  Block* next = nullptr;
  void* freeSlots = nullptr;
  std::size_t slotBytes = 0;
  std::size_t used = 0;  // slots handed out and not given back
  std::size_t fresh = 0;  // offset of the first slot never handed out
  bool listed = false;
};

constexpr std::size_t kFirstSlot = (sizeof(Block) + 15) / 16 * 16;

struct ClassList {
  Block* first = nullptr;
  std::size_t blocks = 0;  // listed blocks
};

ClassList classes[kClasses];
std::size_t blocksHeld = 0;
std::atomic_flag busy = ATOMIC_FLAG_INIT;

class Lock {
 public:
  Lock() {
    while (busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  ~Lock() { busy.clear(std::memory_order_release); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

void Link(ClassList& list, Block* b) {
  b->prev = nullptr;
  b->next = list.first;
  if (list.first) list.first->prev = b;
  list.first = b;
  b->listed = true;
  ++list.blocks;
}

void Unlink(ClassList& list, Block* b) {
  if (b->prev) b->prev->next = b->next;
  else list.first = b->next;
  if (b->next) b->next->prev = b->prev;
  b->prev = b->next = nullptr;
  b->listed = false;
  --list.blocks;
}

bool Full(const Block* b) { return !b->freeSlots && b->fresh + b->slotBytes > kBlockBytes; }

}  // namespace

void* AllocateEntityMemory(std::size_t size) {
  if (size == 0 || size > kEntityPoolMaxBytes) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  Lock lock;
  ClassList& list = classes[c];
  Block* b = list.first;
  if (!b) {
    void* raw = ::operator new(kBlockBytes, std::align_val_t{kBlockBytes});
    b = new (raw) Block;
    b->slotBytes = c * kGrain;
    b->fresh = kFirstSlot;
    POOL_POISON(static_cast<char*>(raw) + kFirstSlot, kBlockBytes - kFirstSlot);
    ++blocksHeld;
    Link(list, b);
  }
  void* p;
  if (b->freeSlots) {
    p = b->freeSlots;
    POOL_UNPOISON(p, b->slotBytes);
    b->freeSlots = *static_cast<void**>(p);
  } else {
    p = reinterpret_cast<char*>(b) + b->fresh;
    POOL_UNPOISON(p, b->slotBytes);
    b->fresh += b->slotBytes;
  }
  ++b->used;
  if (Full(b)) Unlink(list, b);
  return p;
}

void FreeEntityMemory(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0 || size > kEntityPoolMaxBytes) {
    ::operator delete(p);
    return;
  }
  Block* b = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) & ~(kBlockBytes - 1));
  Lock lock;
  ClassList& list = classes[ClassOf(size)];
  *static_cast<void**>(p) = b->freeSlots;
  b->freeSlots = p;
  POOL_POISON(p, b->slotBytes);
  --b->used;
  if (!b->listed) Link(list, b);
  // An empty block goes back, unless it is the only one with room left.
  if (b->used == 0 && list.blocks > 1) {
    Unlink(list, b);
    b->~Block();
    POOL_UNPOISON(b, kBlockBytes);
    ::operator delete(static_cast<void*>(b), std::align_val_t{kBlockBytes});
    --blocksHeld;
  }
}

std::size_t EntityPoolBytes() {
  Lock lock;
  return blocksHeld * kBlockBytes;
}
