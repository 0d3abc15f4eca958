#include "model/EntityPool.h"

#include <algorithm>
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

// A class's blocks grow: its first holds a few entities, each next one twice
// as many, up to 32 KiB each.  So a small drawing takes little memory and a
// large one few system allocations.
constexpr std::size_t kBlockBytes = 32 * 1024;
constexpr std::size_t kMinBlockBytes = 1024;
constexpr std::size_t kFirstBlockSlots = 4;
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = kEntityPoolMaxBytes / kGrain + 1;
// Bytes of the next fresh slot fetched ahead (see AllocateEntityMemory).
constexpr std::size_t kPrefetchBytes = 256;
// Blocks below full size a class can hold at once: one is made only while
// the class holds fewer blocks than its steps of growth (at most five:
// 1 KiB doubled up to 16 KiB), so this many are never all taken.
constexpr std::size_t kMaxSmallBlocks = 6;

// A block of entities of one size class: this header, then the slots.  A
// block is aligned to its size; a full-sized slot finds its block by
// masking, one of a smaller block through its class's list of them.
struct Block {
  Block* prev = nullptr;  // in its class's list of blocks with a free slot
  Block* next = nullptr;
  void* freeSlots = nullptr;
  std::size_t slotBytes = 0;
  std::size_t bytes = 0;  // of the whole block
  std::size_t used = 0;  // slots handed out and not given back
  std::size_t fresh = 0;  // offset of the first slot never handed out
  bool listed = false;
};

constexpr std::size_t kFirstSlot = (sizeof(Block) + 15) / 16 * 16;

struct ClassList {
  Block* first = nullptr;
  std::size_t blocks = 0;  // listed blocks
  std::size_t held = 0;  // all blocks of the class
  Block* small[kMaxSmallBlocks] = {};
};

ClassList classes[kClasses];
std::size_t bytesHeld = 0;

// Fresh slots of one block set aside for one thread (see EntityPoolRun):
// counted as used in their block, handed out from `next` to `end`.
struct Run {
  Block* block = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};
constexpr std::size_t kRunSlots = 32;
struct ThreadRuns {
  int depth = 0;  // EntityPoolRun scopes alive on the thread
  Run runs[kClasses];
};
thread_local ThreadRuns threadRuns;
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

bool Full(const Block* b) { return !b->freeSlots && b->fresh + b->slotBytes > b->bytes; }

// The size of the next block of a class: the first holds a few slots, and
// each block the class already holds doubles it.
std::size_t NextBlockBytes(const ClassList& list, std::size_t slotBytes) {
  std::size_t bytes = kMinBlockBytes;
  while (bytes < kBlockBytes && bytes < kFirstSlot + kFirstBlockSlots * slotBytes) bytes *= 2;
  for (std::size_t i = 0; i < list.held && bytes < kBlockBytes; ++i) bytes *= 2;
  return bytes;
}

Block* NewBlock(ClassList& list, std::size_t slotBytes) {
  std::size_t bytes = NextBlockBytes(list, slotBytes);
  Block** smallEntry = nullptr;
  if (bytes < kBlockBytes) {
    for (Block*& entry : list.small) {
      if (!entry) {
        smallEntry = &entry;
        break;
      }
    }
    if (!smallEntry) bytes = kBlockBytes;
  }
  void* raw = ::operator new(bytes, std::align_val_t{bytes});
  Block* b = new (raw) Block;
  b->slotBytes = slotBytes;
  b->bytes = bytes;
  b->fresh = kFirstSlot;
  POOL_POISON(static_cast<char*>(raw) + kFirstSlot, bytes - kFirstSlot);
  if (smallEntry) *smallEntry = b;
  bytesHeld += bytes;
  ++list.held;
  Link(list, b);
  return b;
}

// The block that holds slot `p` of a class.
Block* BlockOf(const ClassList& list, void* p) {
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  for (Block* b : list.small) {
    const auto start = reinterpret_cast<std::uintptr_t>(b);
    if (b && at >= start && at - start < b->bytes) return b;
  }
  return reinterpret_cast<Block*>(at & ~(kBlockBytes - 1));
}

void ReleaseBlock(ClassList& list, Block* b) {
  Unlink(list, b);
  for (Block*& entry : list.small) {
    if (entry == b) entry = nullptr;
  }
  const std::size_t bytes = b->bytes;
  b->~Block();
  POOL_UNPOISON(b, bytes);
  ::operator delete(static_cast<void*>(b), std::align_val_t{bytes});
  bytesHeld -= bytes;
  --list.held;
}

void PrefetchSlot(const char* slot, std::size_t slotBytes) {
  for (std::size_t at = 0; at < slotBytes && at < kPrefetchBytes; at += 64) __builtin_prefetch(slot + at, 1);
}

// Gives the slots of a run not handed out back to their block (under the
// lock): the block's fresh part again when nothing was carved behind them,
// else its free slots.
void GiveBack(Run& run) {
  Block* b = run.block;
  ClassList& list = classes[ClassOf(b->slotBytes)];
  const std::size_t left = static_cast<std::size_t>(run.end - run.next) / b->slotBytes;
  if (reinterpret_cast<char*>(b) + b->fresh == run.end) {
    b->fresh -= left * b->slotBytes;
  } else {
    for (char* slot = run.next; slot != run.end; slot += b->slotBytes) {
      POOL_UNPOISON(slot, sizeof(void*));
      *reinterpret_cast<void**>(slot) = b->freeSlots;
      POOL_POISON(slot, b->slotBytes);
      b->freeSlots = slot;
    }
  }
  b->used -= left;
  run = Run{};
  if (!b->listed && !Full(b)) Link(list, b);
  if (b->used == 0 && list.blocks > 1) ReleaseBlock(list, b);
}

}  // namespace

EntityPoolRun::EntityPoolRun() { ++threadRuns.depth; }

EntityPoolRun::~EntityPoolRun() {
  ThreadRuns& mine = threadRuns;
  if (--mine.depth > 0) return;
  Lock lock;
  for (Run& run : mine.runs) {
    if (run.next != run.end) GiveBack(run);
  }
}

namespace {

// The next slot of the thread's run of size class `c`, or null.
void* TakeFromRun(std::size_t c) {
  Run& run = threadRuns.runs[c];
  if (run.next == run.end) return nullptr;
  char* p = run.next;
  const std::size_t slotBytes = run.block->slotBytes;
  run.next += slotBytes;
  POOL_UNPOISON(p, slotBytes);
  if (run.next != run.end) PrefetchSlot(run.next, slotBytes);
  return p;
}

}  // namespace

void* AllocateEntityMemory(std::size_t size) {
  if (size == 0 || size > kEntityPoolMaxBytes) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  const bool inRun = threadRuns.depth > 0;
  if (inRun) {
    if (void* p = TakeFromRun(c)) return p;
  }
  Lock lock;
  ClassList& list = classes[c];
  Block* b = list.first;
  if (!b) b = NewBlock(list, c * kGrain);
  void* p;
  if (b->freeSlots) {
    p = b->freeSlots;
    POOL_UNPOISON(p, b->slotBytes);
    b->freeSlots = *static_cast<void**>(p);
  } else {
    p = reinterpret_cast<char*>(b) + b->fresh;
    POOL_UNPOISON(p, b->slotBytes);
    b->fresh += b->slotBytes;
    // The next entity of this size goes right behind: have its first lines
    // on their way into the cache while this one is filled (reading a
    // drawing writes entities of a few sizes by turns, each into memory not
    // touched for long).
    if (b->fresh + b->slotBytes <= b->bytes) PrefetchSlot(reinterpret_cast<const char*>(b) + b->fresh, b->slotBytes);
    if (inRun) {
      // Set the next fresh slots aside for this thread.
      const std::size_t n = std::min(kRunSlots, (b->bytes - b->fresh) / b->slotBytes);
      if (n > 0) {
        char* first = reinterpret_cast<char*>(b) + b->fresh;
        threadRuns.runs[c] = Run{b, first, first + n * b->slotBytes};
        b->fresh += n * b->slotBytes;
        b->used += n;
      }
    }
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
  Lock lock;
  ClassList& list = classes[ClassOf(size)];
  Block* b = BlockOf(list, p);
  *static_cast<void**>(p) = b->freeSlots;
  b->freeSlots = p;
  POOL_POISON(p, b->slotBytes);
  --b->used;
  if (!b->listed) Link(list, b);
  // An empty block goes back, unless it is the only one with room left.
  if (b->used == 0 && list.blocks > 1) ReleaseBlock(list, b);
}

std::size_t EntityPoolBytes() {
  Lock lock;
  return bytesHeld;
}
