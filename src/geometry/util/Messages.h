#pragma once
/// Status line, message boxes and the message pump.
///
/// The program has no log: progress and soft results go to the first pane
/// of the main window's status bar, errors and notices to modal message
/// boxes.  The functions here format the text and hand it to the message
/// sink that the application installs; without a sink (during start-up, in
/// command-line tools and tests that install none) nothing is shown.
///
/// Format strings are always literals of the caller: data goes in through
/// the arguments, never into the format (the compiler checks the format).

#include <cstdio>
#include <memory>
#include <string>

/// A modeless progress window.  The caller writes its text and position
/// while it exists; Cancel clears the caller's run flag.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  virtual void SetText(const std::string& text) = 0;
  /// Position 0 to 100.
  virtual void SetPosition(int percent) = 0;
};

/// What the application provides for messages.  The shell implements it
/// over its status bar, message boxes and event loop; tests record.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  /// False while there is no main window with a status bar.
  virtual bool HasStatusPane() const = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  /// A modal box with an OK button; returns when the user closed it.
  virtual void ShowMessage(const std::string& text) = 0;
  /// Dispatches the waiting events; false when a quit request was met
  /// (the caller then abandons its work; the application still quits).
  virtual bool DispatchPendingEvents() = 0;
  /// Opens a progress window with a caption and a text.  `runFlag` points
  /// at the caller's flag (set to 1 by the caller); Cancel sets it to 0.
  /// Null when the sink shows no progress.
  virtual std::unique_ptr<ProgressWindow> OpenProgress(const std::string& caption, const std::string& text,
                                                       int* runFlag) = 0;
};

/// Installs the process-wide sink (null removes it).  Returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);
MessageSink* GetMessageSink();

#if defined(__GNUC__)
#define TAKEOFF_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define TAKEOFF_PRINTF(fmt, args)
#endif

/// Formats into a string of any length (no fixed buffer).
std::string FormatString(const char* format, ...) TAKEOFF_PRINTF(1, 2);

/// Shows the text in status pane 0.  1 when shown, 0 without a status pane.
int StatusPrintf(const char* format, ...) TAKEOFF_PRINTF(1, 2);

/// How many texts `StatusPrintf` has shown so far, a change of sink
/// counting as one: a caller that keeps the count after its own text can
/// tell later whether that text is still the one shown.
unsigned long long StatusTextCount();

/// A modal OK box with the formatted text.
int MessagePrintf(const char* format, ...) TAKEOFF_PRINTF(1, 2);

/// As MessagePrintf, with the first line "エラーが発生しました。".  Returns 0.
int ErrorPrintf(const char* format, ...) TAKEOFF_PRINTF(1, 2);

/// As ErrorPrintf; afterwards closes the stream when it is not null.  Returns 0.
int ErrorPrintfCloseFile(std::FILE* file, const char* format, ...) TAKEOFF_PRINTF(2, 3);

/// Lets waiting events run.  1 when the queue was emptied, 0 when a quit
/// request was met; 1 without a sink.
int DispatchPendingMessages();

/// Opens a progress window through the sink; null without one.
std::unique_ptr<ProgressWindow> OpenProgressWindow(const std::string& caption, const std::string& text, int* runFlag);

/// Marks the time the view renders or paints its picture.  No modal box
/// may open then: its event loop would paint the view again while the
/// picture is half drawn.  The program's sink keeps a message asked for
/// then until the paint has ended.  Scopes nest.
class PaintingScope {
 public:
  PaintingScope();
  ~PaintingScope();
  PaintingScope(const PaintingScope&) = delete;
  PaintingScope& operator=(const PaintingScope&) = delete;
};

/// True inside a `PaintingScope`.
bool IsPainting();
