#pragma once
/// Memory for entities, taken from the system in blocks that hold many
/// entities of one size each, so that reading a large drawing costs one
/// system allocation per block rather than one per entity, and no bookkeeping
/// bytes per entity.  The first block of a size holds a few entities and each
/// next one twice as many, up to 32 KiB, so a small drawing takes little
/// memory.  A block goes back to the system when the last entity in it is
/// deleted.  Safe to use from several threads.

#include <cstddef>

/// Memory for one entity of `size` bytes (aligned for 8-byte values);
/// sizes above `kEntityPoolMaxBytes` come from the global allocator.
void* AllocateEntityMemory(std::size_t size);
/// Gives back memory of `AllocateEntityMemory` with the same size.
void FreeEntityMemory(void* p, std::size_t size) noexcept;

/// The largest entity kept in blocks.
inline constexpr std::size_t kEntityPoolMaxBytes = 2048;

/// Bytes of the blocks the pool holds now.
std::size_t EntityPoolBytes();

/// While one lives on a thread, the pool sets fresh slots aside for that
/// thread a run at a time and hands them out without taking its lock for
/// each, as making many entities in a row (reading a drawing) wants; the
/// slots not handed out go back when the outermost one ends, so the blocks
/// are then as if the entities had been made one by one.
class EntityPoolRun {
 public:
  EntityPoolRun();
  ~EntityPoolRun();
  EntityPoolRun(const EntityPoolRun&) = delete;
  EntityPoolRun& operator=(const EntityPoolRun&) = delete;
};
