// Random sessions of the offscreen main window under the sanitizers.  A
// session opens a drawing, then runs a few hundred actions drawn at random
// from what a user can do: the enabled menu items and tool buttons, clicks
// and drags in the view with and without Shift and Ctrl, the keys the
// commands read, the wheel, the option pages' fields and buttons, the
// summary bars' buttons, save and reopen.  Modal dialogs are answered at
// random (OK or Cancel, values from a small table); file dialogs and the
// printer stay inside the session's temporary folder.  Some messages show
// in a real modal box that closes after a few rounds of its loop, and some
// requests to let the waiting events run run them, so that the nested
// event loops run as they do for a user (paints, timers, posted events in
// the middle of a command).
//
// Checked: nothing crashes and the sanitizers stay silent; no message box,
// question or dialog opens, and no event loop runs, while the view renders
// or paints; a saved file reads back and saves again to the same bytes;
// undoing every step gives back the drawing as it was opened (checked
// before the undo history is full, after which the session saves and
// reopens its drawing).
//
// Every action is one line holding all it needs (positions, values, the
// seed of its dialogs' answers), so a session replays from its lines.  A
// failing session prints them, from the sanitizers' death callback when it
// crashes; the files in tests/data/sessions are such replays, each the test
// of a fault that was mended.
//
// Environment:
//   TAKEOFF_SESSION_SEEDS=a-b    the seeds to run instead of the fixed set
//   TAKEOFF_SESSION_ACTIONS=n    actions per session (default 150)
//   TAKEOFF_SESSION_KEEP=folder  each session writes its lines there as it
//                                runs them ("seed-N.txt"), kept when it fails
//   TAKEOFF_SESSION_REPLAY=file  replays that file instead of tests/data/sessions
//   TAKEOFF_SESSION_TIMEOUT=s    an action running longer is a hang (default 120)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define TAKEOFF_DEATH_CALLBACK 1
#endif

#include "app/CommandTable.h"
#include "document/CopyBufferFile.h"
#include "document/DrawingLifecycle.h"
#include "document/PrintDialogModels.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Settings.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "model/EntityBoxes.h"
#include "model/JwwDump.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameIds.h"
#include "shell/ModalAnswers.h"
#include "shell/PrintDialogs.h"
#include "shell/ShellTestSupport.h"
#include "shell/protocol/CommandCatalogue.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Rng = std::mt19937_64;

int Below(Rng& rng, int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<unsigned>(n)); }
bool Chance(Rng& rng, int percent) { return Below(rng, 100) < percent; }

/// FNV-1a: the seed of a line's answers, the same on every platform.
std::uint64_t Hash(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// --- the log of the running session, printed when the process dies ------------------------------

/// The lines run so far, kept ready to be written from a signal handler.
std::string gReplay;
/// The file the running session's lines go to as they run (null: none).
std::FILE* gKeep = nullptr;

void PrintReplay() {
  static const char head[] = "\n=== random session failed; replay these lines (tests/data/sessions/*.txt) ===\n";
  static const char tail[] = "=== end of replay ===\n";
  auto put = [](const char* s, std::size_t n) {
    while (n > 0) {
      const ssize_t w = ::write(2, s, n);
      if (w <= 0) return;
      s += w, n -= static_cast<std::size_t>(w);
    }
  };
  put(head, sizeof head - 1);
  put(gReplay.data(), gReplay.size());
  put(tail, sizeof tail - 1);
}

extern "C" void OnFatalSignal(int signal) {
  PrintReplay();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// The start of the running action in milliseconds (0: none running).
std::atomic<std::int64_t> gActionStart{0};

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// Ends the process with the replay when one action runs too long.
void StartWatchdog() {
  const char* env = std::getenv("TAKEOFF_SESSION_TIMEOUT");
  const std::int64_t limitMs = (env ? std::atoll(env) : 120) * 1000;
  std::thread([limitMs] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const std::int64_t start = gActionStart.load();
      if (start != 0 && NowMs() - start > limitMs) {
        static const char text[] = "\nrandom session: the last action did not finish in time (a hang)\n";
        (void)!::write(2, text, sizeof text - 1);
        PrintReplay();
        std::_Exit(3);
      }
    }
  }).detach();
}

// --- values typed into fields ----------------------------------------------------------------

const char* const kValues[] = {
    "", "0", "1", "-1", "2.5", "100", "-0.001", "1e308", "-1e308", "1e-320", "99999999999999999999", "abc", "1/0",
    "3+4*2", "(", ")", "nan", "inf", "１２３", "ａｂ", "　", "配管", "10.00×3", ",", "\"", "%s%n%d", "-", ".", "1,5",
    "0x10", "#", "1e", "--1", "000000000000000000000000000000000000000001",
};

/// A value from the table, a random number, or a long string.
std::string RandomValue(Rng& rng) {
  const int kind = Below(rng, 10);
  if (kind < 6) return kValues[Below(rng, static_cast<int>(std::size(kValues)))];
  if (kind < 9) {
    const double v = (static_cast<double>(Below(rng, 2000001)) - 1000000.0) / std::pow(10.0, Below(rng, 4));
    std::ostringstream out;
    out << v;
    return out.str();
  }
  return std::string(static_cast<std::size_t>(100 + Below(rng, 300)), "9a あ"[Below(rng, 3)]);
}

/// Types `text` into the widget key by key, as a keyboard would (the test
/// library's own typing takes ASCII only).
void Type(QWidget* widget, const std::string& text) {
  for (const QChar c : QString::fromStdString(text)) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

/// A value as one token of a line: "~" and its percent encoding.
std::string Token(const std::string& value) {
  return "~" + QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}
std::string FromToken(const std::string& token) {
  const QByteArray encoded = QByteArray::fromStdString(token.substr(token.empty() ? 0 : 1));
  return QUrl::fromPercentEncoding(encoded).toStdString();
}

// --- answers to the questions and dialogs ----------------------------------------------------------

/// Fails the session when a box or dialog opens while the view renders or
/// paints: its event loop would paint the view over a half-drawn picture.
void NotWhilePainting(const char* what) {
  if (IsPainting()) ADD_FAILURE() << what << " opened while the view paints";
}

/// The file questions and dialogs, answered at random inside the
/// session's folder.
class SessionPrompts : public DocumentPrompts {
 public:
  SessionPrompts(Rng& rng, fs::path folder) : rng_(rng), folder_(std::move(folder)) {}
  /// The files the next open dialog chooses, and the path the next save
  /// dialog gives (then random answers again).
  std::vector<std::string> openFiles;
  std::string saveAs;

  PromptAnswer AskYesNoCancel(const std::string&) override {
    NotWhilePainting("a question");
    return std::array{PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancel}[Below(rng_, 3)];
  }
  bool AskYesNo(const std::string&) override {
    NotWhilePainting("a question");
    return Chance(rng_, 50);
  }
  std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) override {
    NotWhilePainting("a file dialog");
    if (!openFiles.empty()) return std::exchange(openFiles, {});
    if (Chance(rng_, 30)) return {};
    // Files of the asked kind in the session's folder, the drawings when
    // the kind is not known.
    std::vector<std::string> files;
    const std::string ext = request.defaultExtension.empty() ? "" : "." + request.defaultExtension;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
      if (entry.is_regular_file() && (ext.empty() || entry.path().extension() == ext))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    if (files.empty()) return {};
    std::vector<std::string> chosen;
    const int count = multiple ? 1 + Below(rng_, 3) : 1;
    for (int i = 0; i < count; ++i) chosen.push_back(files[static_cast<std::size_t>(Below(rng_, static_cast<int>(files.size())))]);
    return chosen;
  }
  std::string ChooseFileToSave(const FileDialogRequest& request) override {
    NotWhilePainting("a file dialog");
    if (!saveAs.empty()) return std::exchange(saveAs, {});
    if (Chance(rng_, 25)) return {};
    std::string name = fs::path(request.initialName).filename().string();
    if (name.empty() || Chance(rng_, 30)) name = "out" + std::to_string(Below(rng_, 4));
    if (!request.defaultExtension.empty() && fs::path(name).extension().empty()) name += "." + request.defaultExtension;
    return (folder_ / name).string();
  }
  bool EditFigureFileSettings(FigureFileSettings&) override { return Chance(rng_, 50); }

 private:
  Rng& rng_;
  fs::path folder_;
};

/// The print dialogs as Qt windows, but the printer set-up and the batch
/// list are answered here: no printer of the machine is ever chosen and
/// the batch prints only the session's own drawings.
class SessionPrintDialogs : public QtPrintDialogs {
 public:
  SessionPrintDialogs(QWidget* parent, Rng& rng, fs::path folder)
      : QtPrintDialogs(parent), rng_(rng), folder_(std::move(folder)) {}
  bool SetUpPrinter(QPrinter&) override { return Chance(rng_, 70); }
  bool EditPrintFiles(CFileSelectDlg& dialog) override {
    if (Chance(rng_, 40)) return false;
    dialog.Paths.clear();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
      if (entry.path().extension() == ".jww" && Chance(rng_, 50)) dialog.Paths.push_back(entry.path().string());
    std::sort(dialog.Paths.begin(), dialog.Paths.end());
    return true;
  }

 private:
  Rng& rng_;
  fs::path folder_;
};

/// Answers every modal dialog when it shows: some of its fields take values
/// from the table, then OK or Cancel at random.  A dialog still open after
/// that is rejected, then closed, so nothing waits for a person.  File and
/// printer dialogs are always cancelled; the message boxes of the session's
/// sink close by themselves after a few rounds of their loops.
class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(Rng& rng) : rng_(rng) { qApp->installEventFilter(this); }
  ~ModalAnswerer() override { qApp->removeEventFilter(this); }

  /// The dialogs and popup menus answered.
  int answered = 0;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->isWindow() && dialog->isModal()) {
        NotWhilePainting("a dialog");
        if (dialog->property(shelltest::BoxedMessageSink::kMarker).toBool()) return false;
        ++answered;
        Later(dialog, 0);
      }
      if (auto* menu = qobject_cast<QMenu*>(object); menu && menu->isWindow()) {
        NotWhilePainting("a popup menu");
        ++answered, QTimer::singleShot(0, this, [this, m = QPointer<QMenu>(menu)] { Choose(m); });
      }
    }
    return false;
  }

 private:
  /// A popup menu: one of its enabled items, or none.  A menu still open
  /// a few turns of the event loop later (a submenu left without a choice)
  /// closes.
  void Choose(const QPointer<QMenu>& menu, int attempt = 0) {
    if (!menu || !menu->isVisible()) return;
    if (attempt > 0) {
      if (attempt >= 3) menu->close();
      else QTimer::singleShot(0, this, [this, menu, attempt] { Choose(menu, attempt + 1); });
      return;
    }
    std::vector<QAction*> items;
    for (QAction* action : menu->actions())
      if (action->isEnabled() && action->isVisible() && !action->isSeparator()) items.push_back(action);
    if (items.empty() || Chance(rng_, 20)) {
      menu->close();
      return;
    }
    menu->setActiveAction(items[static_cast<std::size_t>(Below(rng_, static_cast<int>(items.size())))]);
    QTest::keyClick(menu, Qt::Key_Return);
    QTimer::singleShot(0, this, [this, menu] { Choose(menu, 1); });
  }
  void Later(QDialog* dialog, int attempt) {
    QTimer::singleShot(0, this, [this, d = QPointer<QDialog>(dialog), attempt] { Answer(d, attempt); });
  }
  void Answer(const QPointer<QDialog>& dialog, int attempt) {
    if (!dialog || !dialog->isVisible()) return;
    const bool outside = qobject_cast<QFileDialog*>(dialog.data()) || qobject_cast<QPrintDialog*>(dialog.data());
    if (attempt == 0 && !outside) {
      if (Chance(rng_, 60)) Fill(*dialog);
      if (dialog && dialog->isVisible()) Finish(*dialog, Chance(rng_, 60));
    } else if (attempt <= 1) {
      dialog->reject();
    } else if (attempt == 2) {
      dialog->done(QDialog::Rejected);
    } else {
      dialog->hide();
      return;
    }
    if (dialog) Later(dialog, attempt + 1);
  }
  template <class W>
  std::vector<W*> Usable(QDialog& dialog) {
    std::vector<W*> out;
    for (W* w : dialog.findChildren<W*>())
      if (w->isVisible() && w->isEnabled()) out.push_back(w);
    return out;
  }
  void Fill(QDialog& dialog) {
    QPointer<QDialog> alive(&dialog);
    for (int n = 1 + Below(rng_, 3); n > 0 && alive && alive->isVisible(); --n) {
      switch (Below(rng_, 4)) {
        case 0:
        case 1:
          if (auto edits = Usable<QLineEdit>(dialog); !edits.empty()) {
            QLineEdit* edit = edits[static_cast<std::size_t>(Below(rng_, static_cast<int>(edits.size())))];
            if (edit->isReadOnly()) break;
            edit->selectAll();
            Type(edit, RandomValue(rng_));
          }
          break;
        case 2:
          if (auto boxes = Usable<QCheckBox>(dialog); !boxes.empty())
            boxes[static_cast<std::size_t>(Below(rng_, static_cast<int>(boxes.size())))]->click();
          break;
        case 3:
          if (auto combos = Usable<QComboBox>(dialog); !combos.empty())
            QTest::keyClick(combos[static_cast<std::size_t>(Below(rng_, static_cast<int>(combos.size())))],
                            Chance(rng_, 50) ? Qt::Key_Down : Qt::Key_Up);
          break;
      }
    }
  }
  /// Clicks the button box's accepting or rejecting button (any other
  /// push button when the dialog has no box).
  void Finish(QDialog& dialog, bool accept) {
    std::vector<QAbstractButton*> buttons;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
      for (QAbstractButton* button : box->buttons()) {
        const auto role = box->buttonRole(button);
        const bool accepting = role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole ||
                               role == QDialogButtonBox::ApplyRole;
        const bool rejecting = role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::NoRole;
        if ((accept && accepting) || (!accept && rejecting)) buttons.push_back(button);
      }
    if (buttons.empty())
      for (QPushButton* button : Usable<QPushButton>(dialog)) buttons.push_back(button);
    if (buttons.empty()) {
      accept ? dialog.accept() : dialog.reject();
      return;
    }
    QAbstractButton* button = buttons[static_cast<std::size_t>(Below(rng_, static_cast<int>(buttons.size())))];
    if (button->isEnabled()) button->click();
  }

  Rng& rng_;
};

// --- the session -------------------------------------------------------------------------------

struct Key {
  const char* name;
  Qt::Key key;
};
const Key kKeys[] = {{"Esc", Qt::Key_Escape}, {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space},
                     {"Tab", Qt::Key_Tab},     {"A", Qt::Key_A},          {"F2", Qt::Key_F2},
                     {"F3", Qt::Key_F3},       {"F4", Qt::Key_F4},        {"Delete", Qt::Key_Delete},
                     {"Left", Qt::Key_Left},   {"Right", Qt::Key_Right},  {"Up", Qt::Key_Up},
                     {"Down", Qt::Key_Down},   {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
/// With Ctrl: undo, redo, cut, copy, paste and the other shortcuts of the
/// menus.
const Key kControlKeys[] = {{"Z", Qt::Key_Z}, {"Y", Qt::Key_Y}, {"X", Qt::Key_X}, {"C", Qt::Key_C},
                            {"V", Qt::Key_V}, {"A", Qt::Key_A}, {"H", Qt::Key_H}, {"B", Qt::Key_B},
                            {"G", Qt::Key_G}, {"P", Qt::Key_P}, {"S", Qt::Key_S}};

Qt::Key KeyNamed(const std::string& name) {
  for (const Key& k : kKeys)
    if (name == k.name) return k.key;
  for (const Key& k : kControlKeys)
    if (name == k.name) return k.key;
  return Qt::Key_unknown;
}

Qt::KeyboardModifiers Modifiers(const std::string& token) {
  Qt::KeyboardModifiers m;
  if (token.find('S') != std::string::npos) m |= Qt::ShiftModifier;
  if (token.find('C') != std::string::npos) m |= Qt::ControlModifier;
  return m;
}
std::string RandomModifiers(Rng& rng) {
  const int r = Below(rng, 10);
  return r < 6 ? "-" : r < 8 ? "S" : r < 9 ? "C" : "SC";
}

/// "再描画": re-sorts the entities for drawing.
constexpr int kRedraw = 33072;

/// The commands a session never triggers: the window would close.
bool Excluded(int command) { return command == frame_id::kAppExit; }

/// The drawings the sessions make for themselves, from the sample, in the
/// temporary folder of the run.
constexpr const char* kLongNames = "made/long-names.jww";

/// The sample with the names of its write group and write layer 100,000
/// characters long (made once a run).
fs::path LongNamesDrawing() {
  static const fs::path path = [] {
    const fs::path made = fs::temp_directory_path() / "long-names.jww";
    CTORMELINDoc doc;
    EXPECT_EQ(doc.ReadJwwFile((testsupport::SourceDir() / "samples" / "floor-plan.jww").string()), 1);
    const std::size_t g = doc.WriteLayerGroup();
    doc.GroupName[g] = std::string(100000, 'G');
    std::string layer;
    for (int i = 0; i < 100000; ++i) layer += "配";
    doc.LayerName[g][doc.WriteLayer()] = layer;
    EXPECT_EQ(doc.WriteJwwFile(made.string()), 1);
    return made;
  }();
  return path;
}

/// Where the session's drawings are found: "sample/NAME" in the source
/// folder's samples, "fixture/NAME" in the shared fixtures, "made/NAME"
/// made by the sessions.
fs::path DrawingPath(const std::string& name) {
  if (name == kLongNames) return LongNamesDrawing();
  if (name.rfind("sample/", 0) == 0) return testsupport::SourceDir() / "samples" / name.substr(7);
  const fs::path fixtures = testsupport::FixtureDir();
  if (name.rfind("fixture/", 0) == 0 && !fixtures.empty()) return fixtures / name.substr(8);
  return {};
}

/// The drawings sessions open: the sample, the drawings made from it, and
/// the fixtures when present.
std::vector<std::string> SessionDrawings() {
  std::vector<std::string> names = {"sample/floor-plan.jww", kLongNames};
  std::error_code ec;
  std::vector<std::string> fixtures;
  if (const fs::path folder = testsupport::FixtureDir(); !folder.empty())
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.path().extension() == ".jww") fixtures.push_back("fixture/" + entry.path().filename().string());
  std::sort(fixtures.begin(), fixtures.end());
  names.insert(names.end(), fixtures.begin(), fixtures.end());
  return names;
}

/// How a session starts, its first line "drawing NAME": the drawing it
/// opens, and, with the word "unreadable-palette" after the name, a folder
/// where the palette file should be.
struct SessionStart {
  std::string drawing;
  bool unreadablePalette = false;

  static std::optional<SessionStart> Parse(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    SessionStart start;
    if (!(in >> word) || word != "drawing" || !(in >> start.drawing)) return std::nullopt;
    while (in >> word) {
      if (word != "unreadable-palette") return std::nullopt;
      start.unreadablePalette = true;
    }
    return start;
  }
  std::string Line() const { return "drawing " + drawing + (unreadablePalette ? " unreadable-palette" : ""); }
};

/// Where two saved drawings differ: the first differing lines of their
/// listings, or the first differing byte when the listings agree.
std::string Difference(const std::string& expected, const std::string& actual) {
  CJwwDoc a, b;
  if (a.ReadJwwBytes(expected, "expected") != 1 || b.ReadJwwBytes(actual, "actual") != 1) return "unreadable";
  std::istringstream x(DumpJwwDocument(a)), y(DumpJwwDocument(b));
  std::string out;
  int shown = 0;
  while (shown < 6) {
    std::string l1, l2;
    const bool more1 = static_cast<bool>(std::getline(x, l1));
    const bool more2 = static_cast<bool>(std::getline(y, l2));
    if (!more1 && !more2) break;
    if (l1 == l2) continue;
    // From a little before the first differing character.
    std::size_t at = 0;
    while (at < l1.size() && at < l2.size() && l1[at] == l2[at]) ++at;
    const std::size_t from = at > 60 ? at - 60 : 0;
    out += "\n  expected: " + l1.substr(from, 160) + "\n  actual:   " + l2.substr(from, 160);
    ++shown;
  }
  if (!out.empty()) return out;
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  return "\n  listings agree; the bytes differ from offset " + std::to_string(at) + " (sizes " +
         std::to_string(expected.size()) + ", " + std::to_string(actual.size()) + ")";
}

/// A text's end point rounded to a millionth of a millimetre: it is
/// derived from the text's box, and laying the box out again (on a move,
/// a paste, a read) may give the last bit of it otherwise.
void RoundTextEnd(CDataMoji& text) {
  text.keepsFileEnd = false;
  text.endX = std::round(text.endX * 1e6) / 1e6;
  text.endY = std::round(text.endY * 1e6) / 1e6;
}
void RoundTextEnds(EntityList& entities) {
  for (auto& entity : entities) {
    if (auto* text = dynamic_cast<CDataMoji*>(entity.get())) RoundTextEnd(*text);
    if (auto* dimension = dynamic_cast<CDataSunpou*>(entity.get())) RoundTextEnd(dimension->text);
  }
}

/// The drawing's bytes as the undo checks compare them, without what
/// changes by design without an undo step: the drawn flag of the block
/// definitions (it follows the last picture drawn, which insertions were on
/// the screen), the write group and layers (an attribute pick makes the
/// picked entity's layer the write layer), the states of the groups and
/// layers in `writeLayers` (16 × group + layer; a group or layer, hidden or
/// shown only, becomes editable once it was the write layer), the free text
/// size (the pick that starts a cut, a stretch or a text copy takes the
/// picked text's until the edit's step), the memo (a save writes the
/// pen-number table into it), the colours and names of the extended pens
/// (a save takes them from the view's palette), the block definitions that
/// no insertion uses (a save drops them and numbers the rest anew) and the
/// last bits of the texts' end points.
std::string ComparableDrawing(const std::string& bytes, const std::set<int>& writeLayers) {
  CJwwDoc doc;
  if (doc.ReadJwwBytes(bytes, "drawing") != 1) return bytes;
  doc.PurgeUnusedBlocks();
  RoundTextEnds(doc.entities);
  for (const auto& definition : doc.blocks) {
    definition->drawnFlag = 0;
    RoundTextEnds(definition->members);
  }
  doc.Memo.clear();
  // Both sides take the same palette, as a save takes the view's.
  static const TDPalette builtIn(false);
  CopyPaletteToExtendedPens(doc, builtIn);
  doc.TextWidth = doc.TextHeight = doc.TextSpacing = 0;
  doc.TextColor = 0;
  doc.WriteGroup = 0;
  doc.GroupWriteLayer = {};
  for (auto& state : doc.GroupState) state = state == 3 ? 2 : state;
  for (auto& layers : doc.LayerState)
    for (auto& state : layers) state = state == 3 ? 2 : state;
  for (const int code : writeLayers) {
    doc.GroupState[static_cast<std::size_t>(code / 16)] = 2;
    doc.LayerState[static_cast<std::size_t>(code / 16)][static_cast<std::size_t>(code % 16)] = 2;
  }
  return doc.WriteJwwBytes(true);
}

class Session;
using Args = std::istringstream;

/// One kind of action: `pick` draws its arguments (nothing when it cannot
/// be done now), `run` does it from them.
struct Action {
  const char* name;
  int weight;
  std::optional<std::string> (*pick)(Session&, Rng&);
  void (*run)(Session&, Args&);
};
extern const std::vector<Action> kActions;

class Session {
 public:
  /// The undo steps after which a session checks its undo and starts again
  /// from a saved drawing (the history keeps 30).
  static constexpr std::size_t kUndoCheckAt = 25;

  /// The main window with the drawing of `start` (see DrawingPath) opened
  /// from a copy in the session's folder.
  explicit Session(const SessionStart& start)
      : prompts_(answers_, folder_.path()), printDialogs_(nullptr, answers_, folder_.path()), answerer_(answers_) {
    shelltest::ClearSettings();
    // A message opens a real box, and a request to let the waiting events
    // run runs them, half of the time.
    sink_.opensBox = [this](const std::string&) { return Chance(nested_, 50); };
    sink_.onDispatch = [this] {
      if (Chance(nested_, 50)) QApplication::processEvents();
    };
    // The main window reports it once as it starts, and draws with the
    // built-in palette.
    if (start.unreadablePalette) fs::create_directories(TDPalette::PaletteFilePath());
    previousBuffer_ = SetCopyBufferFolderOverride((folder_ / "buffer").string() + "/");
    fs::create_directories(folder_ / "buffer");
    frame_ = std::make_unique<CMainFrame>();
    frame_->SetDocumentPrompts(&prompts_);
    frame_->SetPrintDialogs(&printDialogs_);
    QPrinter& printer = *frame_->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(150);
    // Times the commands read (double clicks, holds) follow the actions.
    View().SetClock([this] { return clock_ += 300; });
    frame_->resize(1200, 800);
    frame_->show();
    frame_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    View().setFocus();
    const fs::path source = DrawingPath(start.drawing);
    const fs::path copy = folder_ / source.filename();
    std::error_code ec;
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << source;
    EXPECT_TRUE(frame_->OpenDrawing(copy.string())) << start.drawing;
    Settle();
    TakeBaseline();
  }
  ~Session() {
    frame_.reset();
    SetCopyBufferFolderOverride(previousBuffer_);
    shelltest::ClearSettings();
  }

  CMainFrame& Frame() { return *frame_; }
  CTORMELINView& View() { return frame_->View(); }
  CTORMELINDoc& Doc() { return frame_->Document(); }
  const fs::path& Folder() const { return folder_.path(); }
  SessionPrompts& Prompts() { return prompts_; }
  int& SaveCount() { return saves_; }
  std::string& LastSaved() { return lastSaved_; }

  /// Runs one line; false when it names no action.
  bool Run(const std::string& line) {
    Args args(line);
    std::string name;
    args >> name;
    answers_.seed(Hash(line));
    // Apart from the answers, so that the dialogs of a line are answered
    // alike with and without the boxes.
    nested_.seed(Hash(line) ^ kNestedSalt);
    for (const Action& action : kActions)
      if (name == action.name) {
        View().setFocus();
        action.run(*this, args);
        Settle();
        NoteHistory();
        return true;
      }
    return false;
  }
  /// A new line: when the history is nearly full, the undo check, then
  /// save and reopen; otherwise an action drawn by weight.
  std::string Pick(Rng& rng) {
    if (!pending_.empty()) {
      std::string line = pending_.front();
      pending_.erase(pending_.begin());
      return line;
    }
    if (Doc().History().UndoCount() > kUndoCheckAt && !undoChecked_) {
      const std::string saved = "s" + std::to_string(++saves_) + ".jww";
      pending_ = {"save " + saved + " #0", "reopen " + saved + " #0"};
      return "undoall #0";
    }
    int total = 0;
    for (const Action& a : kActions) total += a.weight;
    for (;;) {
      int r = Below(rng, total);
      for (const Action& a : kActions) {
        if ((r -= a.weight) >= 0) continue;
        if (a.weight == 0) break;
        if (std::optional<std::string> args = a.pick(*this, rng))
          return std::string(a.name) + (args->empty() ? "" : " " + *args) + " #" + std::to_string(Below(rng, 1000));
        break;
      }
    }
  }

  /// Lets timers and posted events run, as the event loop would between
  /// two user actions.
  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  /// The states the undo check compares with: the drawing as opened.
  void TakeBaseline() {
    baseline_ = Doc().WriteJwwBytes(true);
    writeLayers_.clear();
    NoteWriteLayer();
    baselineSnapshot_ = Doc().History().CurrentSnapshot();
    outsideHistory_ = false;
    undoChecked_ = false;
  }
  /// After each action: a drawing newly opened or made starts a new
  /// baseline; a history that reached its limit cannot go back to it.
  void NoteHistory() {
    NoteWriteLayer();
    const CUndo& history = Doc().History();
    if (const std::uint64_t h = Hash(history.CurrentSnapshot()); h != lastState_) ++changes_, lastState_ = h;
    if (history.UndoCount() == 1 && history.RedoCount() == 0 && history.CurrentSnapshot() != baselineSnapshot_)
      TakeBaseline();
    if (history.UndoCount() > CUndo::kMaxEarlierStates) outsideHistory_ = true;
  }
  /// The write layer is one of those the undo check leaves the states of.
  void NoteWriteLayer() { writeLayers_.insert(16 * Doc().WriteLayerGroup() + Doc().WriteLayer()); }
  /// The drawing's bytes as the undo check compares them.
  std::string Comparable(const std::string& bytes) const { return ComparableDrawing(bytes, writeLayers_); }
  /// Whether the session favours the command: a dozen commands drawn at
  /// its first menu action.
  bool Favours(int command, Rng& rng) {
    if (favoured_.empty()) {
      std::vector<int> all;
      for (const auto& entry : frame_->Actions().All()) all.push_back(entry.first);
      for (int i = 0; i < 12 && !all.empty(); ++i) favoured_.push_back(all[static_cast<std::size_t>(Below(rng, static_cast<int>(all.size())))]);
    }
    return std::find(favoured_.begin(), favoured_.end(), command) != favoured_.end();
  }
  /// The drawing was changed by design outside the undo history (the
  /// redraw command re-sorts the entities and drops unused block
  /// definitions): until the next baseline the undo checks do not compare.
  void ChangedOutsideHistory() { outsideHistory_ = true; }

  /// Undoes every step with the menu item, compares the drawing with the
  /// one opened, then redoes every step and compares with the drawing
  /// before.
  void UndoAll() {
    undoChecked_ = true;
    ++undoChecks_;
    for (int i = 0; i < 3; ++i) QTest::keyClick(&View(), Qt::Key_Escape);
    Settle();
    const std::string before = Comparable(Doc().WriteJwwBytes(true));
    QAction* undo = frame_->Actions().Find(frame_id::kEditUndo);
    QAction* redo = frame_->Actions().Find(frame_id::kEditRedo);
    ASSERT_TRUE(undo && redo);
    int undone = 0;
    for (; Doc().History().CanUndo() && undone <= static_cast<int>(CUndo::kMaxEarlierStates); ++undone) {
      frame_->UpdateCommandStates();
      const std::size_t left = Doc().History().UndoCount();
      ASSERT_TRUE(undo->isEnabled()) << "undo is disabled with " << left - 1 << " steps to undo";
      // A press may first drop what the command holds (a pending point);
      // the next ones undo.
      for (int press = 0; press < 3 && Doc().History().UndoCount() == left; ++press) {
        undo->trigger();
        Settle();
      }
      ASSERT_LT(Doc().History().UndoCount(), left) << "the undo menu item undid nothing in " << CurrentCommand();
    }
    if (!outsideHistory_) {
      const std::string undoneBytes = Comparable(Doc().WriteJwwBytes(true));
      const std::string baseline = Comparable(baseline_);
      EXPECT_TRUE(undoneBytes == baseline) << "undoing all " << undone
                                           << " steps does not give back the drawing as opened:"
                                           << Difference(baseline, undoneBytes);
    }
    for (int i = 0; i < undone; ++i) {
      frame_->UpdateCommandStates();
      ASSERT_TRUE(redo->isEnabled()) << "redo is disabled after " << i << " of " << undone << " steps";
      redo->trigger();
      Settle();
    }
    std::string redone = Comparable(Doc().WriteJwwBytes(true));
    // A press may first make an item that waits for its last click a step
    // of its own: one step more than was counted is then left to redo.
    if (redone != before && Doc().History().CanRedo()) {
      redo->trigger();
      Settle();
      redone = Comparable(Doc().WriteJwwBytes(true));
    }
    if (!outsideHistory_) {
      EXPECT_TRUE(redone == before) << "redoing all " << undone
                                    << " steps does not give back the drawing:" << Difference(before, redone);
    }
  }

  /// The class name of the view's current command.
  std::string CurrentCommand() {
    const std::optional<CommandKind> kind = View().Activation().CurrentKind();
    return kind ? std::string(GetCatalogueEntry(*kind).className) : std::string("no command");
  }

  /// Saves under `name` in the session's folder with "名前を付けて保存";
  /// the file must read back and save again to the same bytes.
  void SaveAs(const std::string& name) {
    const fs::path path = folder_ / name;
    std::error_code ec;
    fs::remove(path, ec);
    prompts_.saveAs = path.string();
    frame_->UpdateCommandStates();
    frame_->Actions().Trigger(frame_id::kFileSaveAs);
    prompts_.saveAs.clear();
    Settle();
    if (!fs::exists(path)) return;  // cancelled or refused (the session's answers)
    lastSaved_ = name;
    const std::string bytes = testsupport::ReadFileBytes(path);
    CTORMELINDoc back;
    std::string error;
    ASSERT_EQ(back.ReadJwwBytes(bytes, path.string(), &error), 1) << "the saved drawing does not read back: " << error;
    const std::string again = back.WriteJwwBytes(true);
    EXPECT_TRUE(again == bytes) << "the saved drawing, read back, saves to other bytes:" << Difference(bytes, again);
  }

  /// A point in the view: near a point of a drawn entity more often than
  /// anywhere.
  QPoint RandomPoint(Rng& rng) {
    const int w = View().width(), h = View().height();
    const auto& entities = Doc().entities;
    if (!entities.empty() && Chance(rng, 65)) {
      const CData& e = *entities[static_cast<std::size_t>(Below(rng, static_cast<int>(entities.size())))];
      if (HasExtent(e.extent)) {
        double x = e.extent.minX + e.extent.width * (Below(rng, 3) / 2.0);
        double y = e.extent.minY + e.extent.height * (Below(rng, 3) / 2.0);
        View().Canvas().WorldToDevice(x, y);
        if (x >= 0 && y >= 0 && x < w && y < h)
          return {std::clamp(static_cast<int>(x) + Below(rng, 7) - 3, 0, w - 1),
                  std::clamp(static_cast<int>(y) + Below(rng, 7) - 3, 0, h - 1)};
      }
    }
    return {Below(rng, w), Below(rng, h)};
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, QPointF(at), View().mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(&View(), &event);
  }

  /// The option bar and the four summary bars, in a fixed order.
  std::vector<QWidget*> Areas() {
    return {frame_->ToolDialogBar, frame_->LengthBar, frame_->QuantityBar, frame_->WiringBar, frame_->DuctBar};
  }
  /// The widgets of kind W in area `area` in their fixed order (the docks'
  /// own title buttons left out).
  template <class W>
  std::vector<W*> Widgets(std::size_t area) {
    std::vector<W*> out;
    const auto areas = Areas();
    if (area >= areas.size() || !areas[area]) return out;
    for (W* w : areas[area]->findChildren<W*>())
      if (w->parentWidget() != areas[area]) out.push_back(w);
    return out;
  }
  /// "area index" of a usable widget of kind W; nothing when none is.
  template <class W>
  std::optional<std::string> PickWidget(Rng& rng, bool editable = false) {
    std::vector<std::string> choices;
    for (std::size_t a = 0; a < Areas().size(); ++a) {
      const auto widgets = Widgets<W>(a);
      for (std::size_t i = 0; i < widgets.size(); ++i)
        if (Usable(widgets[i]) && (!editable || !widgets[i]->property("readOnly").toBool()))
          choices.push_back(std::to_string(a) + " " + std::to_string(i));
    }
    if (choices.empty()) return std::nullopt;
    return choices[static_cast<std::size_t>(Below(rng, static_cast<int>(choices.size())))];
  }
  /// The widget a line names, when it can be used now.
  template <class W>
  W* WidgetOf(Args& args) {
    std::size_t area = 0, index = 0;
    args >> area >> index;
    const auto widgets = Widgets<W>(area);
    if (index >= widgets.size() || !Usable(widgets[index])) return nullptr;
    return widgets[index];
  }
  static bool Usable(QWidget* w) { return w->isVisible() && w->isEnabled(); }

 private:
  /// Seeds the boxes and event loops of a line apart from its answers.
  static constexpr std::uint64_t kNestedSalt = 0x6E65737465644C70ull;

  testsupport::TempDir folder_;
  Rng answers_;
  Rng nested_;
  SessionPrompts prompts_;
  SessionPrintDialogs printDialogs_;
  ModalAnswerer answerer_;
  shelltest::BoxedMessageSink sink_;
  std::string previousBuffer_;
  std::unique_ptr<CMainFrame> frame_;
  std::uint32_t clock_ = 1000;
  /// The drawing as opened, and the write layers since.
  std::string baseline_, baselineSnapshot_;
  std::set<int> writeLayers_;
  /// The history reached its limit, or the drawing changed outside it.
  bool outsideHistory_ = false;
  bool undoChecked_ = false;
  int saves_ = 0;
  std::string lastSaved_;
  std::vector<std::string> pending_;
  std::vector<int> favoured_;
  std::uint64_t lastState_ = 0;
  int changes_ = 0, undoChecks_ = 0;

 public:
  /// What the session did, for the log.
  std::string Summary() const {
    return std::to_string(changes_) + " states of the drawing, " + std::to_string(undoChecks_) + " undo checks, " +
           std::to_string(answerer_.answered) + " dialogs and popups answered, " + std::to_string(sink_.boxes) +
           " message boxes, " + std::to_string(saves_) + " saves";
  }
};

std::optional<std::string> PickClick(Session& s, Rng& rng) {
  const QPoint p = s.RandomPoint(rng);
  return std::string(Chance(rng, 55) ? "L" : "R") + " " + std::to_string(p.x()) + " " + std::to_string(p.y()) + " " +
         RandomModifiers(rng);
}

/// The table of actions.
const std::vector<Action> kActions = {
    {"menu", 20,
     [](Session& s, Rng& rng) -> std::optional<std::string> {
       s.Frame().UpdateCommandStates();
       std::vector<int> enabled, favoured;
       for (const auto& [command, actions] : s.Frame().Actions().All())
         if (!Excluded(command) && !actions.empty() && actions.front()->isEnabled()) {
           enabled.push_back(command);
           if (s.Favours(command, rng)) favoured.push_back(command);
         }
       // Mostly the few commands this session favours, so that it goes
       // deep into them rather than touching each once.
       const std::vector<int>& from = !favoured.empty() && Chance(rng, 70) ? favoured : enabled;
       if (from.empty()) return std::nullopt;
       return std::to_string(from[static_cast<std::size_t>(Below(rng, static_cast<int>(from.size())))]);
     },
     [](Session& s, Args& args) {
       int command = 0;
       args >> command;
       s.Frame().UpdateCommandStates();
       if (Excluded(command) || !s.Frame().Actions().Trigger(command)) return;
       if (command == kRedraw) s.ChangedOutsideHistory();
     }},
    {"click", 24, PickClick,
     [](Session& s, Args& args) {
       std::string button, mods;
       int x = 0, y = 0;
       args >> button >> x >> y >> mods;
       const Qt::MouseButton b = button == "L" ? Qt::LeftButton : Qt::RightButton;
       s.Mouse(QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::NoButton, Modifiers(mods));
       s.Mouse(QEvent::MouseButtonPress, {x, y}, b, b, Modifiers(mods));
       s.Mouse(QEvent::MouseButtonRelease, {x, y}, b, Qt::NoButton, Modifiers(mods));
     }},
    {"drag", 8,
     [](Session& s, Rng& rng) -> std::optional<std::string> {
       const QPoint a = s.RandomPoint(rng), b = s.RandomPoint(rng);
       return std::string(Chance(rng, 75) ? "R" : "L") + " " + std::to_string(a.x()) + " " + std::to_string(a.y()) +
              " " + std::to_string(b.x()) + " " + std::to_string(b.y()) + " " + RandomModifiers(rng);
     },
     [](Session& s, Args& args) {
       std::string button, mods;
       int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
       args >> button >> x1 >> y1 >> x2 >> y2 >> mods;
       const Qt::MouseButton b = button == "L" ? Qt::LeftButton : Qt::RightButton;
       const auto m = Modifiers(mods);
       s.Mouse(QEvent::MouseMove, {x1, y1}, Qt::NoButton, Qt::NoButton, m);
       s.Mouse(QEvent::MouseButtonPress, {x1, y1}, b, b, m);
       for (int i = 1; i <= 4; ++i)
         s.Mouse(QEvent::MouseMove, {x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4}, Qt::NoButton, b, m);
       s.Mouse(QEvent::MouseButtonRelease, {x2, y2}, b, Qt::NoButton, m);
     }},
    {"key", 16,
     [](Session&, Rng& rng) -> std::optional<std::string> {
       return std::string(kKeys[Below(rng, static_cast<int>(std::size(kKeys)))].name) + " " +
              (Chance(rng, 80) ? "-" : RandomModifiers(rng));
     },
     [](Session& s, Args& args) {
       std::string name, mods;
       args >> name >> mods;
       if (const Qt::Key key = KeyNamed(name); key != Qt::Key_unknown) QTest::keyClick(&s.View(), key, Modifiers(mods));
     }},
    {"ctrl", 7,
     [](Session&, Rng& rng) -> std::optional<std::string> {
       // Undo and redo most often.
       const int i = Chance(rng, 50) ? Below(rng, 2) : Below(rng, static_cast<int>(std::size(kControlKeys)));
       return std::string(kControlKeys[i].name);
     },
     [](Session& s, Args& args) {
       std::string name;
       args >> name;
       if (const Qt::Key key = KeyNamed(name); key != Qt::Key_unknown)
         QTest::keyClick(&s.View(), key, Qt::ControlModifier);
     }},
    {"wheel", 3,
     [](Session& s, Rng& rng) -> std::optional<std::string> {
       const QPoint p = s.RandomPoint(rng);
       return std::to_string(p.x()) + " " + std::to_string(p.y()) + " " + (Chance(rng, 50) ? "120" : "-120") + " " +
              RandomModifiers(rng);
     },
     [](Session& s, Args& args) {
       int x = 0, y = 0, delta = 0;
       std::string mods;
       args >> x >> y >> delta >> mods;
       QWheelEvent wheel(QPointF(x, y), s.View().mapToGlobal(QPointF(x, y)), QPoint(), QPoint(0, delta), Qt::NoButton,
                         Modifiers(mods), Qt::NoScrollPhase, false);
       QApplication::sendEvent(&s.View(), &wheel);
     }},
    {"field", 7,
     [](Session& s, Rng& rng) -> std::optional<std::string> {
       std::optional<std::string> at = s.PickWidget<QLineEdit>(rng, true);
       if (!at) return std::nullopt;
       return *at + " " + Token(RandomValue(rng)) + " " + std::array{"Enter", "Tab", "-"}[Below(rng, 3)];
     },
     [](Session& s, Args& args) {
       QLineEdit* edit = s.WidgetOf<QLineEdit>(args);
       std::string value, commit;
       args >> value >> commit;
       if (!edit || edit->isReadOnly()) return;
       edit->setFocus();
       edit->selectAll();
       Type(edit, FromToken(value));
       if (commit == "Enter") QTest::keyClick(edit, Qt::Key_Return);
       if (commit == "Tab") QTest::keyClick(edit, Qt::Key_Tab);
     }},
    {"combo", 3,
     [](Session& s, Rng& rng) -> std::optional<std::string> {
       std::optional<std::string> at = s.PickWidget<QComboBox>(rng);
       if (!at) return std::nullopt;
       return *at + " " + (Chance(rng, 60) ? "Down" : "Up");
     },
     [](Session& s, Args& args) {
       QComboBox* combo = s.WidgetOf<QComboBox>(args);
       std::string way;
       args >> way;
       if (combo) QTest::keyClick(combo, way == "Down" ? Qt::Key_Down : Qt::Key_Up);
     }},
    {"button", 8, [](Session& s, Rng& rng) { return s.PickWidget<QAbstractButton>(rng); },
     [](Session& s, Args& args) {
       if (QAbstractButton* button = s.WidgetOf<QAbstractButton>(args)) button->click();
     }},
    {"save", 2,
     [](Session& s, Rng&) -> std::optional<std::string> { return "s" + std::to_string(++s.SaveCount()) + ".jww"; },
     [](Session& s, Args& args) {
       std::string name;
       args >> name;
       if (!name.empty() && name.find('/') == std::string::npos) s.SaveAs(name);
     }},
    {"reopen", 1,
     [](Session& s, Rng&) -> std::optional<std::string> {
       return s.LastSaved().empty() ? std::string("-") : s.LastSaved();
     },
     [](Session& s, Args& args) {
       // The drawing saved last, or the one the session opened ("-").
       std::string name;
       args >> name;
       fs::path path = s.Folder() / name;
       if (name == "-" || name.find('/') != std::string::npos || !fs::exists(path)) {
         path.clear();
         for (const auto& entry : fs::directory_iterator(s.Folder()))
           if (entry.path().extension() == ".jww" && entry.path().filename().string().rfind("s", 0) != 0 &&
               entry.path().filename().string().rfind("out", 0) != 0)
             path = entry.path();
       }
       if (path.empty()) return;
       s.Prompts().openFiles = {path.string()};
       s.Frame().UpdateCommandStates();
       s.Frame().Actions().Trigger(frame_id::kFileOpen);
       s.Prompts().openFiles.clear();
     }},
    {"undoall", 0, nullptr, [](Session& s, Args&) { s.UndoAll(); }},
};

/// The replay of the running session: its lines, kept for the death
/// callback and written to the keep file as they run.
class SessionRunner {
 public:
  /// `keep`: the file the lines go to as they run (empty: none).
  SessionRunner(std::string header, fs::path keep) : keepPath_(std::move(keep)) {
    gReplay = std::move(header);
    if (!keepPath_.empty()) {
      gKeep = std::fopen(keepPath_.string().c_str(), "w");
      if (gKeep) std::fputs(gReplay.c_str(), gKeep), std::fflush(gKeep);
    }
  }
  ~SessionRunner() {
    if (gKeep) std::fclose(gKeep);
    gKeep = nullptr;
    gReplay.clear();
  }
  /// Records a line before it runs.
  static void Note(const std::string& line) {
    gReplay += line + "\n";
    if (gKeep) std::fputs((line + "\n").c_str(), gKeep), std::fflush(gKeep);
    gActionStart = NowMs();
  }
  /// The session passed: its file goes.
  void Passed() {
    if (gKeep) std::fclose(gKeep);
    gKeep = nullptr;
    std::error_code ec;
    if (!keepPath_.empty()) fs::remove(keepPath_, ec);
  }

 private:
  fs::path keepPath_;
};

/// The failures the running test has reported so far.
int Failures() {
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int i = 0; i < result->total_part_count(); ++i) failures += result->GetTestPartResult(i).failed();
  return failures;
}

/// Runs `lines` (the drawing line first) as one session.
void Replay(const std::vector<std::string>& lines, const std::string& source) {
  ASSERT_FALSE(lines.empty()) << source;
  const std::optional<SessionStart> start = SessionStart::Parse(lines.front());
  ASSERT_TRUE(start && fs::exists(DrawingPath(start->drawing))) << source << ": " << lines.front();
  SessionRunner runner("# replay of " + source + "\n" + lines.front() + "\n", {});
  const int earlier = Failures();
  Session session(*start);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(source + ":" + std::to_string(i + 1) + ": " + lines[i]);
    SessionRunner::Note(lines[i]);
    ASSERT_TRUE(session.Run(lines[i])) << "no such action";
    gActionStart = 0;
    if (Failures() > earlier) return;
  }
  SessionRunner::Note("undoall #0");
  session.Run("undoall #0");
  gActionStart = 0;
}

/// A new session of `actions` actions from `seed` on `drawing`; on failure
/// the lines are printed (and kept in `keep`).
void RunSeed(std::uint64_t seed, const std::string& drawing, int actions, const fs::path& keepFolder) {
  Rng rng(seed);
  if (!fs::exists(DrawingPath(drawing))) {
    std::printf("seed %llu: %s absent, not run\n", static_cast<unsigned long long>(seed), drawing.c_str());
    return;
  }
  // One session in five starts with a palette file that cannot be read,
  // drawn apart from the actions' numbers.
  const SessionStart start{drawing, Hash("unreadable palette " + std::to_string(seed)) % 5 == 0};
  const std::string header = "# seed " + std::to_string(seed) + "\n" + start.Line() + "\n";
  SessionRunner runner(header, keepFolder.empty() ? fs::path() : keepFolder / ("seed-" + std::to_string(seed) + ".txt"));
  const int earlier = Failures();
  Session session(start);
  bool failed = Failures() > earlier;
  for (int i = 0; i < actions && !failed; ++i) {
    const std::string line = session.Pick(rng);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", line " + std::to_string(i + 3) + ": " + line);
    SessionRunner::Note(line);
    session.Run(line);
    gActionStart = 0;
    failed = Failures() > earlier;
  }
  if (!failed) {
    SessionRunner::Note("undoall #0");
    session.Run("undoall #0");
    gActionStart = 0;
    failed = Failures() > earlier;
  }
  if (failed) {
    ADD_FAILURE() << "random session of seed " << seed << " failed; its replay:\n" << gReplay;
    return;
  }
  std::printf("seed %llu (%s): %d actions, %s\n", static_cast<unsigned long long>(seed),
              start.Line().substr(std::string("drawing ").size()).c_str(), actions, session.Summary().c_str());
  runner.Passed();
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  }
  return lines;
}

int EnvInt(const char* name, int fallback) {
  const char* env = std::getenv(name);
  return env && *env ? std::atoi(env) : fallback;
}

/// A session's seed and the drawing it opens.
struct SessionSeed {
  std::uint64_t seed;
  std::string drawing;
};

void PrintTo(const SessionSeed& seed, std::ostream* out) { *out << "seed " << seed.seed << " on " << seed.drawing; }

/// The seeds of TAKEOFF_SESSION_SEEDS, each on one of the drawings in turn;
/// else the fixed set: about a minute under the sanitizers, every drawing
/// more than once (those of the shared fixtures when present).
std::vector<SessionSeed> SessionSeeds() {
  if (const char* env = std::getenv("TAKEOFF_SESSION_SEEDS"); env && *env) {
    const std::string range(env);
    const std::size_t dash = range.find('-');
    const std::uint64_t first = std::stoull(range.substr(0, dash));
    const std::uint64_t last = dash == std::string::npos ? first : std::stoull(range.substr(dash + 1));
    const std::vector<std::string> drawings = SessionDrawings();
    std::vector<SessionSeed> seeds;
    for (std::uint64_t seed = first; seed <= last; ++seed) seeds.push_back({seed, drawings[seed % drawings.size()]});
    return seeds;
  }
  return {
      {6, "fixture/template-v700-cp932.jww"},      {7, "fixture/two-blocks-v700-utf16.jww"},
      {8, "sample/floor-plan.jww"},                {9, "fixture/block-out1-in2-v700-utf16.jww"},
      {10, "fixture/template-v700-cp932.jww"},     {12, "sample/floor-plan.jww"},
      {13, "fixture/block-out1-in2-v700-utf16.jww"}, {15, "fixture/two-blocks-v700-utf16.jww"},
      {16, "sample/floor-plan.jww"},                {17, kLongNames},
  };
}

/// One test per seed, so that ctest can run the seeds in several entries.
class RandomSessionTest : public ::testing::TestWithParam<SessionSeed> {};

TEST_P(RandomSessionTest, SeedsRunWithoutFault) {
  const char* keep = std::getenv("TAKEOFF_SESSION_KEEP");
  RunSeed(GetParam().seed, GetParam().drawing, EnvInt("TAKEOFF_SESSION_ACTIONS", 150),
          keep ? fs::path(keep) : fs::path());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomSessionTest, ::testing::ValuesIn(SessionSeeds()),
                         [](const ::testing::TestParamInfo<SessionSeed>& info) {
                           return std::to_string(info.param.seed);
                         });

TEST(RandomSessionTest, ReplaysOfMendedFaults) {
  std::vector<fs::path> files;
  if (const char* env = std::getenv("TAKEOFF_SESSION_REPLAY"); env && *env) {
    files.push_back(env);
  } else {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(testsupport::DataDir() / "sessions", ec))
      if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
  }
  for (const fs::path& file : files) {
    const std::vector<std::string> lines = ReadLines(file);
    if (lines.empty()) continue;
    if (const std::optional<SessionStart> start = SessionStart::Parse(lines.front());
        start && !fs::exists(DrawingPath(start->drawing)))
      continue;
    Replay(lines, file.filename().string());
  }
}

}  // namespace

QtMessageHandler gMessages = nullptr;

/// Drops the offscreen platform's notes on what it cannot do.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  if (gMessages) gMessages(type, context, text);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Everything the program writes (settings, image folders, temporary
  // files, printouts, relative paths) stays in one temporary folder.
  testsupport::TempDir root;
  qputenv("TMPDIR", QByteArray::fromStdString(root.path().string()));
  std::error_code ec;
  fs::current_path(root.path(), ec);
  gMessages = qInstallMessageHandler(QuietMessages);
  QApplication app(argc, argv);
  InstallProgramCommands();
  ::testing::InitGoogleTest(&argc, argv);
  SetSettingsRootOverride((root / "config").string());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((root / "config").string()));
#ifdef TAKEOFF_DEATH_CALLBACK
  __sanitizer_set_death_callback(PrintReplay);
#endif
  std::signal(SIGABRT, OnFatalSignal);
  std::signal(SIGSEGV, OnFatalSignal);
  StartWatchdog();
  const int result = RUN_ALL_TESTS();
  SetSettingsRootOverride("");
  fs::current_path(root.path().parent_path(), ec);
  return result;
}
