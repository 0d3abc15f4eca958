/*
 * Streams files through zlib in 64 KiB blocks, so memory use does not grow with file size. Both
 * directions open the source, pump it into an AtomicFileWriter, and call Commit only when the pump
 * returned Ok. Packing drives deflate over a plain descriptor, while unpacking reads through a
 * gzFile that owns its descriptor.
 */
#include "geometry/util/Gzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <vector>

#include "platform/FileIo.h"
#include "geometry/util/Messages.h"

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr int kGzipWindowBits = 15 + 16;  // deflate window 2^15, gzip wrapper

int Finish(GzipStatus result, GzipStatus* status) {
  if (status) *status = result;
  return result == GzipStatus::Ok ? 0 : -1;
}

/// Opens a regular file for reading; -1 otherwise (a named pipe is refused
/// without waiting for a writer: regular files ignore O_NONBLOCK).
int OpenRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  // Checks the descriptor already open, not the path, so the file tested is the file read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

/// Closes the descriptor when the scope ends.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) close(fd);
  }
};

// Frees the deflate state on every return from Pack; declared after the stream, it is destroyed
// before it.
struct DeflateEnd {
  z_stream* stream;
  ~DeflateEnd() { deflateEnd(stream); }
};

GzipStatus Pack(int in, AtomicFileWriter& out, std::uint64_t& bytesRead) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return GzipStatus::WriteFailed;
  DeflateEnd end{&z};
  std::vector<unsigned char> input(kBlockBytes), output(kBlockBytes);
  for (;;) {
    const ssize_t n = read(in, input.data(), input.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return GzipStatus::ReadFailed;
    bytesRead += static_cast<std::uint64_t>(n);
    // A read of 0 bytes is the end of the file: deflate then gets Z_FINISH with no input, so even
    // an empty source yields a complete gzip stream.
    const int flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = input.data();
    z.avail_in = static_cast<uInt>(n);
    int rc;
    // A full output block may mean more is pending, so deflate runs until it leaves room; only
    // then is the input used up and its buffer free for the next read. 70,000 pending bytes go out
    // as 65,536 and 4,464.
    do {
      z.next_out = output.data();
      z.avail_out = static_cast<uInt>(output.size());
      rc = deflate(&z, flush);
      // Z_BUF_ERROR is let through: it only means nothing was left after an exactly full block.
      if (rc == Z_STREAM_ERROR) return GzipStatus::WriteFailed;
      if (!out.Write(output.data(), output.size() - z.avail_out)) return GzipStatus::WriteFailed;
    } while (z.avail_out == 0);
    if (flush == Z_FINISH) return rc == Z_STREAM_END ? GzipStatus::Ok : GzipStatus::WriteFailed;
  }
}

GzipStatus Unpack(gzFile in, AtomicFileWriter& out, std::uint64_t maxOutputBytes) {
  std::vector<char> block(kBlockBytes);
  std::uint64_t total = 0;
  for (;;) {
    const int n = gzread(in, block.data(), static_cast<unsigned>(block.size()));
    int error = Z_OK;
    if (n < 0) {
      gzerror(in, &error);
      return error == Z_ERRNO ? GzipStatus::ReadFailed : GzipStatus::DataError;
    }
    if (n == 0) {
      // zlib reports data that ends inside a gzip member as Z_BUF_ERROR.
      gzerror(in, &error);
      return error == Z_OK ? GzipStatus::Ok : GzipStatus::DataError;
    }
    total += static_cast<std::uint64_t>(n);
    // Tested before writing, so the block that crosses the limit is never written; a total equal
    // to the limit passes.
    if (total > maxOutputBytes) return GzipStatus::TooLarge;
    if (!out.Write(block.data(), static_cast<std::size_t>(n))) return GzipStatus::WriteFailed;
  }
}

}  // namespace

int GzipFile(const std::string& source, const std::string& target, GzipStatus* status) {
  FdCloser in{OpenRegularFile(source)};
  if (in.fd < 0) return Finish(GzipStatus::OpenFailed, status);
  AtomicFileWriter out(target);
  if (!out.Open()) return Finish(GzipStatus::OpenFailed, status);
  std::uint64_t bytesRead = 0;
  GzipStatus result = Pack(in.fd, out, bytesRead);
  const std::uint64_t bytesWritten = out.BytesWritten();
  if (result == GzipStatus::Ok && !out.Commit()) result = GzipStatus::WriteFailed;
  if (result != GzipStatus::Ok) return Finish(result, status);

  // The share saved: 1000 bytes packed into 250 give 75%, and a file that grows gives a negative
  // factor.
  const double factor =
      bytesRead == 0 ? 0.0 : (1.0 - static_cast<double>(bytesWritten) / static_cast<double>(bytesRead)) * 100.0;
  StatusPrintf("Read %ld bytes, Wrote %ld bytes, Compression factor %4.2f%%\n", static_cast<long>(bytesRead),
               static_cast<long>(bytesWritten), factor);
  return Finish(GzipStatus::Ok, status);
}

int GunzipFile(const std::string& source, const std::string& target, std::uint64_t maxOutputBytes,
               GzipStatus* status) {
  const int fd = OpenRegularFile(source);
  if (fd < 0) return Finish(GzipStatus::OpenFailed, status);
  // On success the gzFile takes over the descriptor and gzclose closes it; only the failure branch
  // closes it by hand.
  gzFile in = gzdopen(fd, "rb");
  if (!in) {
    close(fd);
    return Finish(GzipStatus::OpenFailed, status);
  }
  // Has to come before the first gzread, as zlib allocates its buffers there.
  gzbuffer(in, static_cast<unsigned>(kBlockBytes));
  AtomicFileWriter out(target);
  if (!out.Open()) {
    gzclose(in);
    return Finish(GzipStatus::OpenFailed, status);
  }
  GzipStatus result = Unpack(in, out, maxOutputBytes);
  // gzclose also reports a stream that ended early.
  if (gzclose(in) != Z_OK && result == GzipStatus::Ok) result = GzipStatus::DataError;
  if (result == GzipStatus::Ok && !out.Commit()) result = GzipStatus::WriteFailed;
  return Finish(result, status);
}
