/*
 * Turns printf-style calls into finished strings and passes them to the one process-wide sink. The
 * variadic functions share FormatV, so text is complete before the sink sees it. Without a sink
 * the text is dropped, yet return values stay the same for message and error calls. Two atomic
 * counters stand apart from the sink: one for status texts, one for open painting scopes.
 */
#include "geometry/util/Messages.h"

#include <atomic>
#include <cstdarg>
#include <vector>

namespace {

// Borrowed, never deleted here: the installer must keep the sink alive until another one or null
// replaces it.
MessageSink* g_sink = nullptr;
// Read by the sinks, which the parts of a picture drawn on other threads
// may reach too.
std::atomic<int> g_painting{0};
std::atomic<unsigned long long> g_statusTexts{0};

std::string FormatV(const char* format, std::va_list args) {
  std::va_list copy;
  // The measuring pass uses up its argument list, so it runs on a copy and leaves `args` intact
  // for a second pass.
  va_copy(copy, args);
  char small[512];
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return {};
  // `n` excludes the terminator: 511 characters still fit, while 512 would be cut and take the
  // second pass with 513 bytes.
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
  std::vector<char> big(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<std::size_t>(n));
}

const char kErrorPrefix[] = "エラーが発生しました。\n";

}  // namespace

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* old = g_sink;
  g_sink = sink;
  // Another sink shows texts of its own: what the last one showed is no
  // longer in view.
  if (sink != old) ++g_statusTexts;
  return old;
}

MessageSink* GetMessageSink() { return g_sink; }

std::string FormatString(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string s = FormatV(format, args);
  va_end(args);
  return s;
}

int StatusPrintf(const char* format, ...) {
  if (!g_sink || !g_sink->HasStatusPane()) return 0;
  std::va_list args;
  va_start(args, format);
  std::string s = FormatV(format, args);
  va_end(args);
  g_sink->SetStatusText(s);
  // Counted only once shown; a text refused for lack of a pane leaves the count alone.
  ++g_statusTexts;
  return 1;
}

unsigned long long StatusTextCount() { return g_statusTexts; }

int MessagePrintf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string s = FormatV(format, args);
  va_end(args);
  if (g_sink) g_sink->ShowMessage(s);
  return 1;
}

int ErrorPrintf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string s = kErrorPrefix + FormatV(format, args);
  va_end(args);
  if (g_sink) g_sink->ShowMessage(s);
  return 0;
}

int ErrorPrintfCloseFile(std::FILE* file, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string s = kErrorPrefix + FormatV(format, args);
  va_end(args);
  if (g_sink) g_sink->ShowMessage(s);
  // Runs without a sink too, so the caller must not use the stream afterwards.
  if (file) std::fclose(file);
  return 0;
}

int DispatchPendingMessages() {
  if (!g_sink) return 1;
  return g_sink->DispatchPendingEvents() ? 1 : 0;
}

std::unique_ptr<ProgressWindow> OpenProgressWindow(const std::string& caption, const std::string& text, int* runFlag) {
  if (!g_sink) return nullptr;
  return g_sink->OpenProgress(caption, text, runFlag);
}

// A count rather than a flag: leaving an inner scope goes from 2 to 1, and IsPainting stays true.
PaintingScope::PaintingScope() { ++g_painting; }

PaintingScope::~PaintingScope() { --g_painting; }

bool IsPainting() { return g_painting.load() > 0; }
