#pragma once
/// Printing a list of drawings one after another ("一括印刷実行"): each
/// drawing is read into the document, printed as the next page of one
/// print job, and the drawing that was open before comes back afterwards
/// with the frame's pen-number table and cable catalogue as they were.

#include <string>
#include <vector>

class DrawingLifecycle;

/// Where the pages of a batch go.
class PrintPageSink {
 public:
  virtual ~PrintPageSink() = default;
  /// Starts the job (the print options, the output file); false when it
  /// was cancelled or could not start.
  virtual bool BeginJob() = 0;
  /// Prints the document as it is now as the next page, `title` for the
  /// header's "&[ファイル名]"; false stops the batch.
  virtual bool PrintPage(const std::string& title) = 0;
  /// Ends the job; `complete` is false when the batch stopped early.
  virtual void EndJob(bool complete) = 0;
};

/// Prints `files` (a non-empty list).  A modified drawing first asks
/// "データが変更されています。保存しないと現在の編集が破棄されます？": Cancel
/// (or a save that was cancelled or failed, also for a drawing without a
/// name) stops before anything is printed.  A file that cannot be read is
/// reported, skipped and named again at the end.  Returns the number of
/// pages printed.
int PrintFileList(DrawingLifecycle& life, const std::vector<std::string>& files, PrintPageSink& sink);
