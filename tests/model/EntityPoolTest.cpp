#include "model/EntityPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

namespace {

std::unique_ptr<CData> MakeOne(int i) {
  switch (i % 4) {
    case 0: return std::make_unique<CDataSen>(i, i, i + 1, i + 1);
    case 1: return std::make_unique<CDataTen>();
    case 2: return std::make_unique<CDataMoji>("t" + std::to_string(i), 0, i, 0, 3, 3, 0, 0, 0);
    default: return std::make_unique<CDataSunpou>();
  }
}

// Entities of several sizes made and deleted in a shuffled order keep their
// values, and the blocks go back once the entities are gone (one block per
// size with room may stay).
TEST(EntityPool, BlocksGoBackWhenTheirEntitiesAreDeleted) {
  const std::size_t before = EntityPoolBytes();
  std::vector<std::unique_ptr<CData>> entities;
  for (int i = 0; i < 20000; ++i) entities.push_back(MakeOne(i));
  EXPECT_GT(EntityPoolBytes(), before + 20000 * sizeof(CDataSen));
  std::shuffle(entities.begin(), entities.end(), std::mt19937(7));
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (auto* line = dynamic_cast<CDataSen*>(entities[i].get())) {
      ASSERT_EQ(line->endX, line->startX + 1);
    }
    if (i % 2) entities[i].reset();
  }
  // Freed slots are used again.
  for (std::size_t i = 1; i < entities.size(); i += 2) entities[i] = MakeOne(static_cast<int>(i));
  entities.clear();
  EXPECT_LE(EntityPoolBytes(), before + 4 * 32 * 1024);
}

// Four threads make and delete entities at once, each round in a run of
// its own when `inRuns`; the pool ends up no larger than a block per
// thread.
void MakeAndDeleteOnFourThreads(bool inRuns) {
  const std::size_t before = EntityPoolBytes();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, inRuns] {
      std::vector<std::unique_ptr<CData>> mine;
      for (int round = 0; round < 5; ++round) {
        std::optional<EntityPoolRun> run;
        if (inRuns) run.emplace();
        for (int i = 0; i < 3000; ++i) mine.push_back(MakeOne(i + t));
        mine.erase(mine.begin(), mine.begin() + 2000);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_LE(EntityPoolBytes(), before + 4 * 32 * 1024);
}

TEST(EntityPool, ThreadsMakeAndDeleteEntitiesTogether) { MakeAndDeleteOnFourThreads(false); }

// A size no entity class has, so its blocks are this test's alone: the
// first block holds a few, the next ones grow up to full size, every slot
// is apart from every other, and freed in any order they all go back but
// the last with room.
TEST(EntityPool, BlocksOfASizeStartSmallAndGrow) {
  constexpr std::size_t kSize = 1000;
  const std::size_t before = EntityPoolBytes();
  std::vector<char*> memory;
  memory.push_back(static_cast<char*>(AllocateEntityMemory(kSize)));
  EXPECT_EQ(EntityPoolBytes(), before + 4096);
  for (int i = 1; i < 200; ++i) memory.push_back(static_cast<char*>(AllocateEntityMemory(kSize)));
  // 4 + 8 + 16 KiB, then blocks of 32 KiB.
  EXPECT_EQ(EntityPoolBytes(), before + (4 + 8 + 16 + 32 * 6) * 1024);
  for (std::size_t i = 0; i < memory.size(); ++i) std::fill(memory[i], memory[i] + kSize, static_cast<char>(i));
  std::shuffle(memory.begin(), memory.end(), std::mt19937(3));
  for (std::size_t i = 0; i < memory.size(); ++i) {
    ASSERT_EQ(std::count(memory[i], memory[i] + kSize, memory[i][0]), static_cast<long>(kSize)) << i;
    if (i % 3 == 0) FreeEntityMemory(memory[i], kSize);
  }
  for (std::size_t i = 0; i < memory.size(); ++i) {
    if (i % 3) FreeEntityMemory(memory[i], kSize);
  }
  EXPECT_LE(EntityPoolBytes(), before + 32 * 1024);
}

// Entities made in a run (as reading makes them) take the slots and blocks
// that making them one by one takes: the slots set aside and not handed
// out go back when the run ends.  Again a size of this test's own.
TEST(EntityPool, ARunLeavesTheBlocksAsMakingOneByOne) {
  constexpr std::size_t kSize = 1080;  // 7, 15, then 30 to a block
  const std::size_t before = EntityPoolBytes();
  std::vector<char*> memory;
  {
    const EntityPoolRun outer;
    const EntityPoolRun inner;  // only the outermost gives back
    for (int i = 0; i < 30; ++i) memory.push_back(static_cast<char*>(AllocateEntityMemory(kSize)));
  }
  for (int i = 0; i < 30; ++i) memory.push_back(static_cast<char*>(AllocateEntityMemory(kSize)));
  EXPECT_EQ(EntityPoolBytes(), before + (8 + 16 + 32 + 32) * 1024);
  // The 31st comes right behind the 30th, in the third block.
  EXPECT_EQ(memory[30], memory[29] + kSize);
  for (std::size_t i = 0; i < memory.size(); ++i) std::fill(memory[i], memory[i] + kSize, static_cast<char>(i));
  for (std::size_t i = 0; i < memory.size(); ++i) {
    ASSERT_EQ(std::count(memory[i], memory[i] + kSize, memory[i][0]), static_cast<long>(kSize)) << i;
  }
  // Freed while another run holds slots of the same blocks.
  {
    const EntityPoolRun run;
    void* more = AllocateEntityMemory(kSize);
    for (char* p : memory) FreeEntityMemory(p, kSize);
    FreeEntityMemory(more, kSize);
  }
  EXPECT_LE(EntityPoolBytes(), before + 32 * 1024);
}

TEST(EntityPool, ThreadsInRunsMakeAndDeleteEntitiesTogether) { MakeAndDeleteOnFourThreads(true); }

TEST(EntityPool, LargeSizesComeFromTheGlobalAllocator) {
  const std::size_t before = EntityPoolBytes();
  void* p = AllocateEntityMemory(kEntityPoolMaxBytes + 8);
  EXPECT_EQ(EntityPoolBytes(), before);
  FreeEntityMemory(p, kEntityPoolMaxBytes + 8);
}

}  // namespace
