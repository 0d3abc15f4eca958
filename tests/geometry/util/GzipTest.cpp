/*
 * Packs and unpacks real files in a temporary folder and compares the bytes, the return value and
 * the GzipStatus. Success returns 0; a failure returns -1, names its cause in the status and must
 * leave an existing target untouched. The tests cause failures by cutting or altering packed
 * bytes, by naming sources that cannot be read, by a size limit from the caller and by a file size
 * limit of the process. Packing also reports a status line, which the fixture's sink collects.
 */
#include "geometry/util/Gzip.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

class Gzip : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (dir / name).string(); }

  // Packs `content` and returns the packed bytes.
  std::string Packed(const std::string& content) {
    WriteFileBytes(Path("in"), content);
    // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in a
    // function that returns a string. Both files stay in the folder, and callers use them again as
    // sources.
    EXPECT_EQ(GzipFile(Path("in"), Path("in.gz")), 0);
    return ReadFileBytes(Path("in.gz"));
  }

  testsupport::TempDir dir;
  // Receives the messages without being passed to GzipFile, so it has to exist before the first
  // call.
  testsupport::RecordingSink sink;
};

TEST_F(Gzip, PackAndUnpackRoundTrip) {
  std::string content;
  for (int i = 0; i < 1040; ++i) content += static_cast<char>('a' + i % 7);
  WriteFileBytes(Path("photo.bmp"), content);
  ASSERT_EQ(GzipFile(Path("photo.bmp"), Path("photo.bmp.gz")), 0);
  const std::string packed = ReadFileBytes(Path("photo.bmp.gz"));
  // A gzip file has at least a 10-byte header and an 8-byte trailer, 18 bytes together.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");
  ASSERT_EQ(sink.status.size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test. The percentage
  // after it is left open, as it depends on the compressor.
  EXPECT_EQ(sink.status[0].rfind("Read 1040 bytes, Wrote " + std::to_string(packed.size()) + " bytes, Compression factor ", 0), 0u)
      << sink.status[0];

  // Starts as a failure so that Ok below proves the call set it.
  GzipStatus status = GzipStatus::WriteFailed;
  ASSERT_EQ(GunzipFile(Path("photo.bmp.gz"), Path("photo2.bmp"), kNoOutputLimit, &status), 0);
  EXPECT_EQ(status, GzipStatus::Ok);
  EXPECT_EQ(ReadFileBytes(Path("photo2.bmp")), content);
}

TEST_F(Gzip, EmptyAndPlainSources) {
  WriteFileBytes(Path("empty"), "");
  ASSERT_EQ(GzipFile(Path("empty"), Path("empty.gz")), 0);
  ASSERT_EQ(sink.status.size(), 1u);
  EXPECT_NE(sink.status[0].find("Read 0 bytes"), std::string::npos);
  // With 0 bytes read there is nothing to divide by; the factor is then given as zero.
  EXPECT_NE(sink.status[0].find("Compression factor 0.00%"), std::string::npos);
  ASSERT_EQ(GunzipFile(Path("empty.gz"), Path("empty.out")), 0);
  EXPECT_EQ(ReadFileBytes(Path("empty.out")), "");

  // Data that is not gzip at all passes through unchanged.
  WriteFileBytes(Path("plain"), "BM plain bytes");
  ASSERT_EQ(GunzipFile(Path("plain"), Path("plain.out")), 0);
  EXPECT_EQ(ReadFileBytes(Path("plain.out")), "BM plain bytes");
  // An empty file has no gzip header either, and unpacking it still succeeds.
  ASSERT_EQ(GunzipFile(Path("empty"), Path("empty2.out")), 0);
}

TEST_F(Gzip, FailuresLeaveTheTargetAsItWas) {
  std::string content;
  // 31 and 251 share no factor, so 251 different bytes come before the pattern repeats. That keeps
  // the packed data well longer than the 60 bytes the damage below reaches into.
  for (int i = 0; i < 50000; ++i) content += static_cast<char>((i * 31) % 251);
  const std::string packed = Packed(content);

  struct Case {
    const char* name;
    std::string source;
    GzipStatus expected;
  };
  std::string damaged = packed;
  // Starts behind the 10-byte header, so the file is still recognized as gzip and the error comes
  // from the compressed data.
  for (std::size_t i = 20; i < 60; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
  std::string badCrc = packed;
  // The trailer is four bytes of checksum, then four of length. The sixth byte from the end lies
  // in the checksum, so the data unpacks fully before the mismatch shows.
  badCrc[badCrc.size() - 6] = static_cast<char>(badCrc[badCrc.size() - 6] ^ 1);
  const Case cases[] = {
      {"truncated in the middle", packed.substr(0, packed.size() / 2), GzipStatus::DataError},
      {"truncated trailer", packed.substr(0, packed.size() - 4), GzipStatus::DataError},
      {"header only", packed.substr(0, 10), GzipStatus::DataError},
      {"damaged body", damaged, GzipStatus::DataError},
      {"wrong checksum", badCrc, GzipStatus::DataError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(Path("bad.gz"), c.source);
    // Written anew for each case, so one case that overwrote the target cannot affect the next.
    WriteFileBytes(Path("target"), "previous");
    GzipStatus status = GzipStatus::Ok;
    EXPECT_EQ(GunzipFile(Path("bad.gz"), Path("target"), kNoOutputLimit, &status), -1);
    EXPECT_EQ(status, c.expected);
    EXPECT_EQ(ReadFileBytes(Path("target")), "previous");
  }
  // The four are in, in.gz, bad.gz and target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);  // no temporary left

  GzipStatus status = GzipStatus::Ok;
  EXPECT_EQ(GunzipFile(Path("missing.gz"), Path("out"), kNoOutputLimit, &status), -1);
  EXPECT_EQ(status, GzipStatus::OpenFailed);
  EXPECT_EQ(GzipFile(Path("missing"), Path("out.gz"), &status), -1);
  EXPECT_EQ(status, GzipStatus::OpenFailed);
  // The source exists here; a target that cannot be created gives the same status as a source that
  // cannot be opened.
  EXPECT_EQ(GzipFile(Path("in"), Path("no/such/folder.gz"), &status), -1);
  EXPECT_EQ(status, GzipStatus::OpenFailed);
  EXPECT_EQ(GzipFile(dir.path().string(), Path("out.gz"), &status), -1);  // a folder is no source
  // A named pipe is no source either, refused without waiting for a writer.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
  EXPECT_EQ(GunzipFile(Path("pipe"), Path("out"), kNoOutputLimit, &status), -1);
  EXPECT_EQ(status, GzipStatus::OpenFailed);
  EXPECT_EQ(GzipFile(Path("pipe"), Path("out.gz"), &status), -1);
  EXPECT_EQ(status, GzipStatus::OpenFailed);
}

TEST_F(Gzip, UnpackedSizeIsBoundedByTheCallersLimit) {
  const std::string packed = Packed(std::string(20u << 20, '\0'));  // 20 MiB of zeros, about 20 KiB packed
  ASSERT_LT(packed.size(), 100000u);
  GzipStatus status = GzipStatus::Ok;
  EXPECT_EQ(GunzipFile(Path("in.gz"), Path("bomb"), 1u << 20, &status), -1);
  EXPECT_EQ(status, GzipStatus::TooLarge);
  // Output written before the limit was hit must not remain under the target's name.
  EXPECT_FALSE(std::filesystem::exists(Path("bomb")));
  // The limit is inclusive: exactly 20 MiB of content passes a limit of 20 MiB.
  EXPECT_EQ(GunzipFile(Path("in.gz"), Path("bomb"), 20u << 20, &status), 0);
}

TEST_F(Gzip, WriteErrorsAreFailures) {
  std::string content;  // incompressible, so both directions write past the limit
  std::uint32_t state = 12345;
  // Unsigned arithmetic wraps, and the fixed start value gives the same bytes on every run. The
  // top eight bits are taken, as the low bits of such a generator repeat soon.
  for (int i = 0; i < 65536; ++i) content += static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
  Packed(content);
  WriteFileBytes(Path("target"), "previous");
  // Let the next writes fail as on a full disk: a file size limit makes
  // write() fail with EFBIG once it is reached.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards. 4096 bytes is
  // far below the 65536 that either direction has to write.
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  GzipStatus unpackStatus = GzipStatus::Ok, packStatus = GzipStatus::Ok;
  const int unpack = GunzipFile(Path("in.gz"), Path("target"), kNoOutputLimit, &unpackStatus);
  const int pack = GzipFile(Path("in"), Path("target"), &packStatus);
  // Restored before the checks, since the limit holds for the whole process, including any report
  // the test run writes to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(unpack, -1);
  EXPECT_EQ(unpackStatus, GzipStatus::WriteFailed);
  EXPECT_EQ(pack, -1);
  EXPECT_EQ(packStatus, GzipStatus::WriteFailed);
  EXPECT_EQ(ReadFileBytes(Path("target")), "previous");
}

}  // namespace
