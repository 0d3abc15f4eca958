#include "shell/CTORMELINApp.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <ctime>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "document/DrawingLifecycle.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/QtTranslations.h"
#include "shell/ShellProfile.h"

CTORMELINApp::CTORMELINApp(bool installSink) : installSink_(installSink) {
  if (installSink_) previousSink_ = SetMessageSink(&sink_);
}

CTORMELINApp::~CTORMELINApp() {
  frame_.reset();
  leftovers_.DeleteAll();
  if (installSink_) SetMessageSink(previousSink_);
}

bool CTORMELINApp::InitInstance(const std::vector<std::string>& arguments, bool show) {
  // The settings files and the profile that the start could not write
  // (the first run's files, the drawing in the recent-file list) are told
  // together, in one message.
  SettingsSaveFailures failures;
  StartProfileSession();
  frame_ = std::make_unique<CMainFrame>();
  sink_.SetStatusBar(&frame_->StatusBar());
  sink_.SetDialogParent(frame_.get());
  frame_->SetLeftoverFolders(&leftovers_);

  const std::string path = DrawingArgument(arguments);
  if (!path.empty()) {
    if (!frame_->OpenDrawing(path)) {
      sink_.SetStatusBar(nullptr);
      sink_.SetDialogParent(nullptr);
      frame_.reset();
      // The path is data: shown as it is, never used as a format.
      MessagePrintf("%s", PathForDisplay(path).c_str());
      return false;
    }
  } else if (!frame_->Lifecycle().NewDocument()) {
    frame_.reset();
    return false;
  }

  if (show) {
    frame_->show();
    // The window has its final size only once it is on the screen: the
    // paper is fitted then.
    CMainFrame* frame = frame_.get();
    QTimer::singleShot(0, frame, [frame] { frame->View().OnInitialUpdate(); });
  } else {
    frame_->View().OnInitialUpdate();
  }
  return true;
}

namespace {

/// The ends of the socket pair through which a termination signal reaches
/// the event loop: a signal handler may only write a byte.
int terminationSignals[2] = {-1, -1};
bool terminationRequested = false;
/// The first termination signal, until the program ends.
volatile sig_atomic_t receivedSignal = 0;
/// A termination signal that no event loop has taken by then ends the
/// program at once if its main thread did not run in the meantime: it is
/// held where no loop runs, as a start-up waiting in a read that never
/// returns.  A main thread that ran is slow (a busy machine), not held: it
/// has another grace.
constexpr unsigned kSignalGraceSeconds = 5;
/// The time the main thread must have run during a grace to be working:
/// a thread held in a system call takes none.
constexpr std::int64_t kWorkingNanoseconds = 10'000'000;
/// The main thread's processor-time clock, and its reading when the grace
/// was last started (-1: none).
clockid_t mainThreadClock{};
std::atomic<std::int64_t> mainThreadTimeAtGrace{-1};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read and written in signal handlers");

/// The processor time the main thread has taken, in nanoseconds; -1 when
/// it cannot be read.  Safe in a signal handler.
std::int64_t MainThreadTime() {
  timespec time{};
  if (::clock_gettime(mainThreadClock, &time) != 0) return -1;
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

/// Starts the grace.  Safe in a signal handler.
void StartSignalGrace() {
  mainThreadTimeAtGrace.store(MainThreadTime());
  ::alarm(kSignalGraceSeconds);
}

void OnTerminationSignal(int signal) {
  const int saved = errno;
  if (receivedSignal == 0) {
    receivedSignal = signal;
    StartSignalGrace();
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(terminationSignals[1], &byte, 1);
  errno = saved;
}

/// The grace has passed: the signal's own end, with its conventional
/// status, unless the main thread ran meanwhile.
void OnSignalNotTaken(int) {
  const int saved = errno;
  const std::int64_t then = mainThreadTimeAtGrace.load(), now = MainThreadTime();
  if (then < 0 || now < 0 || now - then < kWorkingNanoseconds) ::_exit(128 + receivedSignal);
  StartSignalGrace();
  errno = saved;
}

/// The program goes through its shutdown now: the grace is no longer needed.
void CancelSignalGrace() { ::alarm(0); }

}  // namespace

void QuitOnTerminationSignals(QCoreApplication& application) {
  if (terminationSignals[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, terminationSignals) != 0) return;
  auto* notifier = new QSocketNotifier(terminationSignals[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
    char bytes[16];
    while (::read(terminationSignals[0], bytes, sizeof bytes) > 0) {
    }
    // exit, not quit: quit does nothing before the main loop runs, and a
    // signal can come while a message of the start-up waits for its OK.
    // exit ends every loop that runs; the main loop, not yet started, is
    // not entered (see RunTakeoff).
    terminationRequested = true;
    // A loop took it: from now the program has the whole grace to reach
    // its shutdown (the rest of a start-up whose message it ended).
    StartSignalGrace();
    QCoreApplication::exit(0);
  });
  // Called on the main thread.
  if (::pthread_getcpuclockid(::pthread_self(), &mainThreadClock) != 0) mainThreadClock = CLOCK_PROCESS_CPUTIME_ID;
  struct sigaction grace {};
  grace.sa_handler = OnSignalNotTaken;
  sigemptyset(&grace.sa_mask);
  ::sigaction(SIGALRM, &grace, nullptr);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

std::string DrawingArgument(const std::vector<std::string>& arguments) {
  bool filesOnly = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!filesOnly && argument == "--") {
      filesOnly = true;
      continue;
    }
    if (!filesOnly && argument.starts_with('-')) continue;
    if (argument.empty()) continue;
    return argument;
  }
  return {};
}

int RunTakeoff(int argc, char** argv) {
  QApplication application(argc, argv);
  // Numbers in files and texts are written with a decimal point whatever
  // the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::setOrganizationName(QString::fromUtf8(kProfileOrganisation));
  QCoreApplication::setApplicationName(QString::fromUtf8(kProfileApplication));
  QTranslator qtTexts;
  InstallQtJapanese(qtTexts);

  QuitOnTerminationSignals(application);
  ReportFileSizeLimitAsWriteError();
  CTORMELINApp takeoff;
  // QApplication took its own options out of argv; the rest are the bytes
  // the program was given (a file name need not be UTF-8).
  const std::vector<std::string> arguments(argv, argv + argc);
  const bool started = takeoff.InitInstance(arguments);
  // A signal that came during the start-up ends the program here, through
  // its shutdown, whether or not a loop took it.
  if (!started || terminationRequested || receivedSignal != 0) {
    CancelSignalGrace();
    return started ? 0 : 1;
  }
  QtMessageSink* sink = dynamic_cast<QtMessageSink*>(GetMessageSink());
  QObject::connect(&application, &QApplication::lastWindowClosed, [sink] {
    if (sink) sink->RequestQuit();
  });
  const int code = application.exec();
  CancelSignalGrace();
  return code;
}
