#pragma once
/// The application: start-up and shutdown around the main window.
///
/// Start-up installs the message sink, makes the main frame (which reads
/// the settings files and builds the document and the view), opens the
/// drawing named on the command line or makes a new drawing, and shows the
/// window.  A drawing that cannot be opened at start is reported with its
/// path alone and the program ends.  At the end the image folders that
/// could not be deleted while the program ran are deleted.

#include <memory>
#include <string>
#include <vector>

#include "document/LeftoverFolders.h"
#include "shell/QtMessageSink.h"

class CMainFrame;
class QCoreApplication;

class CTORMELINApp {
 public:
  /// Needs a running QApplication.  With `installSink` the Qt message sink
  /// is installed for the application's life (tests install their own).
  explicit CTORMELINApp(bool installSink = true);
  /// Destroys the main frame, then deletes the left-over image folders.
  ~CTORMELINApp();
  CTORMELINApp(const CTORMELINApp&) = delete;
  CTORMELINApp& operator=(const CTORMELINApp&) = delete;

  /// The start-up; `arguments` are the command line's bytes without Qt's
  /// own options (the program first).  False when the program is to end
  /// at once (the drawing named could not be opened; the main window is
  /// gone then).
  /// With `show` the main window is shown and fitted.
  bool InitInstance(const std::vector<std::string>& arguments, bool show = true);

  /// Null before start-up and after a failed one.
  CMainFrame* MainFrame() { return frame_.get(); }
  LeftoverFolders& Leftovers() { return leftovers_; }

 private:
  bool installSink_;
  MessageSink* previousSink_ = nullptr;
  QtMessageSink sink_;
  LeftoverFolders leftovers_;
  std::unique_ptr<CMainFrame> frame_;
};

/// The drawing named on a command line (the program first): the first
/// argument that is not an option (an option starts with "-"; everything
/// after "--" is a file), byte for byte.  "" when there is none.
std::string DrawingArgument(const std::vector<std::string>& arguments);

/// From now on SIGTERM, SIGHUP and SIGINT end the event loop as a quit
/// does, so that the program ends through its shutdown (the main window
/// and the document destroyed, their image folders deleted) instead of
/// leaving its folders behind.  What is not saved is lost, as with the
/// signal's own end.  A signal that no event loop takes within a few
/// seconds in which the main thread did not run (the program is held where
/// no loop runs, as in a read that never returns) ends the program at once
/// with status 128 + the signal; a main thread that runs, however slowly,
/// goes on to its shutdown.
void QuitOnTerminationSignals(QCoreApplication& application);

/// The program: QApplication, start-up, the event loop.  Returns the exit
/// code.
int RunTakeoff(int argc, char** argv);
