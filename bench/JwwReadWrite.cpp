// links: model
//
// Reading and writing a drawing of 1,000,000 entities (lines, arcs, texts,
// dimensions, block insertions, points and solids, with block definitions),
// against plain file input and output of the same bytes:
//   - reading into a document takes at most 3 times reading the same bytes
//     from disk and summing them;
//   - writing takes at most 3 times writing the same number of bytes (both
//     through the atomic file writer, with its fsync);
//   - the peak memory while reading is at most 3 times the file's size
//     (`peak_ratio` gives the peak against the memory the read entities
//     occupy).
// BM_Limits measures all three in one run and prints them, with the limits
// missed named in its label; BM_LimitsRealDrawing does the same for the
// largest real drawing among the fixtures (skipped when there is none).
//
// Memory is measured by counting: this program replaces the global
// operator new and delete and keeps the bytes in use (malloc_usable_size of
// every block) and their peak.  The entities' size is the bytes in use
// after the read less those before it; the peak is the highest count during
// the read less the same base.  The process's ru_maxrss is reported beside
// it for information.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "platform/FileIo.h"

// The replaced operators pair malloc with free; GCC cannot see that
// through the inlined calls.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

// The benchmarks run on one thread; plain counters keep the counting cheap.
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void CountAlloc(void* p) {
  if (!p) return;
  liveBytes += malloc_usable_size(p);
  if (liveBytes > peakBytes) peakBytes = liveBytes;
}

void CountFree(void* p) {
  if (p) liveBytes -= malloc_usable_size(p);
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  CountAlloc(p);
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(size ? size : 1);
  CountAlloc(p);
  return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept {
  CountFree(p);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
// Entities live in aligned blocks: those are counted too.
void* operator new(std::size_t size, std::align_val_t align) {
  void* p = std::aligned_alloc(static_cast<std::size_t>(align), (size + static_cast<std::size_t>(align) - 1) /
                                                                     static_cast<std::size_t>(align) *
                                                                     static_cast<std::size_t>(align));
  if (!p) throw std::bad_alloc();
  CountAlloc(p);
  return p;
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::align_val_t) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { operator delete(p); }

namespace {

constexpr int kEntities = 1000000;
constexpr int kBlockDefinitions = 200;

void Style(CData& e, int i) {
  e.penColour = static_cast<std::uint16_t>(1 + i % 9);
  e.penStyle = static_cast<std::uint8_t>(1 + i % 5);
  e.layer = static_cast<std::uint16_t>(i % 16);
  e.layerGroup = static_cast<std::uint16_t>((i / 16) % 16);
  e.curveNumber = static_cast<std::uint32_t>(i % 1000);
}

std::unique_ptr<CData> MakeEntity(int i) {
  const double x = (i % 1000) * 1.5, y = (i / 1000) * 0.75;
  std::unique_ptr<CData> e;
  switch (i % 20) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
      e = std::make_unique<CDataSen>(x, y, x + 10.25, y + 3.5);
      break;
    case 8: case 9: case 10: {
      auto arc = std::make_unique<CDataEnko>(x, y, 2.5);
      if (i % 2) {
        arc->arcAngle = 1.25;
        arc->fullCircle = 0;
      }
      e = std::move(arc);
      break;
    }
    case 11: case 12: case 13: case 14: {
      auto t = std::make_unique<CDataMoji>();
      t->startX = x;
      t->startY = y;
      t->endX = x + 12;
      t->endY = y;
      t->text = (i % 3) ? "配管 20A" : "Room " + std::to_string(i % 500);
      e = std::move(t);
      break;
    }
    case 15: case 16: {
      auto d = std::make_unique<CDataSunpou>();
      d->line = CDataSen(x, y, x + 100, y);
      d->text.startX = x + 50;
      d->text.startY = y;
      d->text.text = "100.0";
      d->points[0].pointCode = 32000;
      e = std::move(d);
      break;
    }
    case 17: case 18: {
      auto b = std::make_unique<CDataBlock>();
      b->insertX = x;
      b->insertY = y;
      b->blockNumber = static_cast<std::uint32_t>(i % kBlockDefinitions + 1);
      e = std::move(b);
      break;
    }
    default: {
      if (i % 2) {
        auto p = std::make_unique<CDataTen>();
        p->x = x;
        p->y = y;
        e = std::move(p);
      } else {
        auto s = std::make_unique<CDataSolid>();
        s->corners = {GeoPoint2{x, y}, GeoPoint2{x + 1, y}, GeoPoint2{x + 1, y + 1}, GeoPoint2{x, y + 1}};
        s->penColour = 10;
        s->rgb = 0x00336699;
        e = std::move(s);
      }
    }
  }
  Style(*e, i);
  return e;
}

struct Files {
  std::string folder, drawing, written, plain;
  std::size_t size = 0;

  Files() {
    folder = (std::filesystem::temp_directory_path() / ("jww-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    drawing = folder + "/big.jww";
    written = folder + "/written.jww";
    plain = folder + "/plain.bin";
    CJwwDoc doc;
    doc.entities.reserve(kEntities);
    for (int i = 0; i < kEntities; ++i) doc.entities.push_back(MakeEntity(i));
    for (int b = 1; b <= kBlockDefinitions; ++b) {
      auto def = std::make_unique<CDataList>();
      def->blockNumber = static_cast<std::uint32_t>(b);
      def->name = "block" + std::to_string(b);
      for (int m = 0; m < 10; ++m) def->members.push_back(MakeEntity(m));
      doc.blocks.push_back(std::move(def));
    }
    std::string error;
    if (!doc.WriteJwwFile(drawing, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    size = std::filesystem::file_size(drawing);
  }
  ~Files() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

const Files& TheFiles() {
  static Files files;
  return files;
}

std::uint64_t ReadAndSum(const std::string& path) {
  std::string bytes;
  std::string error;
  if (!ReadWholeFile(path, &bytes, &error)) std::abort();
  std::uint64_t sum = 0;
  for (unsigned char c : bytes) sum += c;
  return sum;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ReadDocument(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    auto doc = std::make_unique<CJwwDoc>();
    std::string error;
    if (!doc->ReadJwwFile(files.drawing, &error)) state.SkipWithError(error.c_str());
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size));
}

// The drawing order set after every open (by layer, or by colour and layer),
// on the entities in file order.
void BM_ReorderForDrawing(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CJwwDoc>();
    std::string error;
    if (!doc->ReadJwwFile(files.drawing, &error)) state.SkipWithError(error.c_str());
    doc->DrawOptions[2] = static_cast<std::uint32_t>(state.range(0));
    state.ResumeTiming();
    doc->ReorderForDrawing();
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}

void BM_ReadAndSumBytes(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSum(files.drawing));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size));
}

void BM_WriteDocument(benchmark::State& state) {
  const Files& files = TheFiles();
  CJwwDoc doc;
  std::string error;
  if (!doc.ReadJwwFile(files.drawing, &error)) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    if (!doc.WriteJwwFile(files.written, &error)) state.SkipWithError(error.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size));
}

void BM_WriteSameBytes(benchmark::State& state) {
  const Files& files = TheFiles();
  const std::string bytes(files.size, 'x');
  std::string error;
  for (auto _ : state) {
    if (!WriteFileAtomic(files.plain, bytes, &error)) state.SkipWithError(error.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.size));
}

// All three limits in one run: the best of a few rounds of each operation.
void BM_Limits(benchmark::State& state) {
  const Files& files = TheFiles();
  double readDoc = 1e9, readPlain = 1e9, writeDoc = 1e9, writePlain = 1e9;
  double memoryRatio = 0, entityMiB = 0, peakMiB = 0;
  const std::string plainBytes(files.size, 'x');
  std::string error;
  for (auto _ : state) {
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(ReadAndSum(files.drawing));
    readPlain = std::min(readPlain, Seconds(Clock::now() - t0));

    auto doc = std::make_unique<CJwwDoc>();
    const std::size_t base = liveBytes;
    peakBytes = base;
    t0 = Clock::now();
    if (!doc->ReadJwwFile(files.drawing, &error)) state.SkipWithError(error.c_str());
    readDoc = std::min(readDoc, Seconds(Clock::now() - t0));
    const double entities = static_cast<double>(liveBytes - base);
    const double peak = static_cast<double>(peakBytes - base);
    memoryRatio = std::max(memoryRatio, peak / entities);
    entityMiB = entities / (1 << 20);
    peakMiB = std::max(peakMiB, peak / (1 << 20));

    t0 = Clock::now();
    if (!doc->WriteJwwFile(files.written, &error)) state.SkipWithError(error.c_str());
    writeDoc = std::min(writeDoc, Seconds(Clock::now() - t0));
    t0 = Clock::now();
    if (!WriteFileAtomic(files.plain, plainBytes, &error)) state.SkipWithError(error.c_str());
    writePlain = std::min(writePlain, Seconds(Clock::now() - t0));
    doc.reset();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["file_MiB"] = static_cast<double>(files.size) / (1 << 20);
  state.counters["read_doc_ms"] = readDoc * 1e3;
  state.counters["read_plain_ms"] = readPlain * 1e3;
  state.counters["read_ratio"] = readDoc / readPlain;
  state.counters["write_doc_ms"] = writeDoc * 1e3;
  state.counters["write_plain_ms"] = writePlain * 1e3;
  state.counters["write_ratio"] = writeDoc / writePlain;
  state.counters["entities_MiB"] = entityMiB;
  state.counters["read_peak_MiB"] = peakMiB;
  state.counters["peak_ratio"] = memoryRatio;
  state.counters["peak_vs_file"] = peakMiB / (static_cast<double>(files.size) / (1 << 20));
  state.counters["maxrss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  // A missed limit is named in the label; the figures are printed all the
  // same.
  std::string missed;
  if (readDoc > 3 * readPlain) missed += " reading>3x";
  if (writeDoc > 3 * writePlain) missed += " writing>3x";
  if (peakMiB > 3 * static_cast<double>(files.size) / (1 << 20)) missed += " memory>3x";
  if (!missed.empty()) state.SetLabel("LIMIT MISSED:" + missed);
}

// The largest real drawing among the fixtures (TAKEOFF_FIXTURES, else the
// shared fixtures beside the project), measured as BM_Limits measures the
// generated one; skipped when there is none.
std::string LargestRealDrawing() {
  const char* env = std::getenv("TAKEOFF_FIXTURES");
  const std::filesystem::path folder =
      std::filesystem::path(env ? env : TAKEOFF_SOURCE_DIR "/../shared/fixtures") / "jww";
  std::error_code ec;
  std::string best;
  std::uintmax_t bestSize = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".jww") continue;
    const std::uintmax_t size = entry.file_size(ec);
    if (!ec && size > bestSize) {
      bestSize = size;
      best = entry.path().string();
    }
  }
  return best;
}

void BM_LimitsRealDrawing(benchmark::State& state) {
  const std::string path = LargestRealDrawing();
  if (path.empty()) {
    state.SkipWithError("no real drawing among the fixtures");
    return;
  }
  const double fileSize = static_cast<double>(std::filesystem::file_size(path));
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("jww-bench-real-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(folder);
  const std::string written = folder + "/written.jww", plain = folder + "/plain.bin";
  std::string bytes, error;
  if (!ReadWholeFile(path, &bytes, &error)) std::abort();
  const std::string plainBytes(bytes.size(), 'x');
  double readDoc = 1e9, readPlain = 1e9, writeDoc = 1e9, writePlain = 1e9, peak = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    // Small files: the best of many rounds.
    for (int round = 0; round < 200; ++round) {
      auto t0 = Clock::now();
      benchmark::DoNotOptimize(ReadAndSum(path));
      readPlain = std::min(readPlain, Seconds(Clock::now() - t0));
      auto doc = std::make_unique<CJwwDoc>();
      const std::size_t base = liveBytes;
      peakBytes = base;
      t0 = Clock::now();
      if (!doc->ReadJwwFile(path, &error)) state.SkipWithError(error.c_str());
      readDoc = std::min(readDoc, Seconds(Clock::now() - t0));
      peak = std::max(peak, static_cast<double>(peakBytes - base));
      if (round % 20 != 0) continue;
      t0 = Clock::now();
      if (!doc->WriteJwwFile(written, &error)) state.SkipWithError(error.c_str());
      writeDoc = std::min(writeDoc, Seconds(Clock::now() - t0));
      t0 = Clock::now();
      if (!WriteFileAtomic(plain, plainBytes, &error)) state.SkipWithError(error.c_str());
      writePlain = std::min(writePlain, Seconds(Clock::now() - t0));
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  state.counters["file_KiB"] = fileSize / 1024;
  state.counters["read_doc_us"] = readDoc * 1e6;
  state.counters["read_plain_us"] = readPlain * 1e6;
  state.counters["read_ratio"] = readDoc / readPlain;
  state.counters["write_doc_us"] = writeDoc * 1e6;
  state.counters["write_plain_us"] = writePlain * 1e6;
  state.counters["write_ratio"] = writeDoc / writePlain;
  state.counters["peak_vs_file"] = peak / fileSize;
  std::string missed;
  if (readDoc > 3 * readPlain) missed += " reading>3x";
  if (writeDoc > 3 * writePlain) missed += " writing>3x";
  if (peak > 3 * fileSize) missed += " memory>3x";
  state.SetLabel(std::filesystem::path(path).filename().string() + (missed.empty() ? "" : " LIMIT MISSED:" + missed));
}

}  // namespace

BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReorderForDrawing)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAndSumBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Limits)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LimitsRealDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
