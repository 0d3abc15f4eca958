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
