// The main window: start-up from the command line, the status panes, the
// frame's commands on the document, closing with the save question, the
// window rectangle and the settings files written at close.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QToolBar>
#include <QMenu>
#include <QScreen>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "catalog/CableList.h"
#include "geometry/util/Settings.h"
#include "shell/ShellProfile.h"

#include "document/DrawingLifecycle.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/TextHelpers.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"
#include "shell/CMainFrame.h"
#include "shell/CStatusBar2.h"
#include "shell/CTORMELINApp.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameIds.h"
#include "shell/FrameSummaryBars.h"
#include "shell/StatusPaneTexts.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/ToolDialogbarWidget.h"
#include <QToolButton>
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "shell/ModalAnswers.h"
#include "shell/ShellTestSupport.h"

namespace {

using shelltest::ScriptedDialogs;
using shelltest::ScriptedPrompts;

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { shelltest::ClearSettings(); }
  void TearDown() override { shelltest::ClearSettings(); }

  std::string PaneText(CMainFrame& frame, int indicator) {
    return frame.StatusBar().PaneText(frame.StatusBar().PositionOf(indicator));
  }

  /// A frame with a new drawing, answering through scripted prompts.
  std::unique_ptr<CMainFrame> NewFrame() {
    auto frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    frame->SetFrameDialogs(&dialogs);
    EXPECT_TRUE(frame->Lifecycle().NewDocument());
    return frame;
  }

  /// What a session of the program told at its start, at Ctrl+S and at
  /// its exit, and the recent files it read.
  struct SessionTold {
    std::vector<std::string> start, save, exit;
    std::vector<std::string> recent;
  };
  /// A session that starts with `drawing` and saves it with Ctrl+S, or,
  /// given none, starts with a new drawing; then it exits.
  SessionTold Session(const std::string& drawing) {
    SessionTold told;
    sink.messages.clear();
    {
      CTORMELINApp app(false);
      std::vector<std::string> arguments{"takeoff"};
      if (!drawing.empty()) arguments.push_back(drawing);
      EXPECT_TRUE(app.InitInstance(arguments));
      CMainFrame* frame = app.MainFrame();
      if (!frame) return told;
      frame->SetDocumentPrompts(&prompts);
      told.start = std::exchange(sink.messages, {});
      told.recent = frame->RecentFiles();
      if (!drawing.empty()) {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        frame->View().setFocus();
        QTest::keyClick(&frame->View(), Qt::Key_S, Qt::ControlModifier);
        told.save = std::exchange(sink.messages, {});
      }
      frame->setGeometry(40, 50, 420, 310);
      EXPECT_TRUE(frame->close());
    }
    told.exit = std::exchange(sink.messages, {});
    return told;
  }

  testsupport::RecordingSink sink;
  ScriptedPrompts prompts;
  ScriptedDialogs dialogs;
};

TEST_F(MainFrameTest, CommandLineDrawingOpensAndThePanesShowIt) {
  TAKEOFF_REQUIRE_FIXTURES();
  // A copy, so that the drawing's image folder is made beside the copy.
  testsupport::TempDir dir;
  const auto drawing = dir / "図面 1.jww";
  std::filesystem::copy_file(testsupport::FixtureDir() / "template-v700-cp932.jww", drawing);

  CTORMELINApp app(false);
  ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}, false));
  CMainFrame& frame = *app.MainFrame();
  EXPECT_EQ(PaneText(frame, frame_id::kPanePaper), "A3-420x297 ");
  EXPECT_EQ(PaneText(frame, frame_id::kPaneScale), "S=1/50 ");
  EXPECT_EQ(PaneText(frame, frame_id::kPaneGroup), "G 0- ");
  EXPECT_EQ(PaneText(frame, frame_id::kPaneLayer), "L 0- ");
  EXPECT_EQ(frame.WindowTitle(), "図面 1.jww - VESKAR");
  EXPECT_FALSE(frame.Document().IsModified());
  // The scales of the drawing shown are those the next new drawing takes.
  EXPECT_EQ(frame.Records.ScalesOfGroups[0], 50.0);
  ASSERT_FALSE(frame.RecentFiles().empty());
  EXPECT_EQ(frame.RecentFiles().front(), std::filesystem::absolute(drawing).lexically_normal().string());
}

TEST_F(MainFrameTest, TheShippedSampleDrawingOpens) {
  const auto sample = testsupport::SourceDir() / "samples" / "floor-plan.jww";
  ASSERT_TRUE(std::filesystem::exists(sample));
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  std::filesystem::copy_file(sample, drawing);
  auto frame = NewFrame();
  ASSERT_TRUE(frame->OpenDrawing(drawing.string()));
  EXPECT_EQ(PaneText(*frame, frame_id::kPanePaper), "A3-420x297 ");
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneScale), "S=1/50 ");
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneGroup), "G 0-拾図01-1F平面図 ");
  int takeoffs = 0;
  for (const auto& entity : frame->Document().entities)
    if (std::string_view(entity->ClassName()) == "CDataSunpou") ++takeoffs;
  EXPECT_EQ(takeoffs, 6);
  EXPECT_EQ(frame->Document().blocks.size(), 1u);
  EXPECT_FALSE(frame->Document().IsModified());
}

TEST_F(MainFrameTest, TheSamplesFirstTotalListsItsPipeSizesAndItsLengthsRead) {
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  auto frame = NewFrame();
  frame->resize(1280, 800);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  ASSERT_TRUE(frame->OpenDrawing(drawing.string()));

  // Every length reads from left to right, or upwards.
  int lengths = 0;
  for (const auto& entity : frame->Document().entities) {
    const auto* dimension = dynamic_cast<const CDataSunpou*>(entity.get());
    if (!dimension) continue;
    ++lengths;
    const double angle = dimension->text.angle * 3.14159265358979 / 180.0;
    EXPECT_TRUE(std::cos(angle) > 1e-9 || std::sin(angle) > 1.0 - 1e-9)
        << dimension->text.text << " at " << dimension->text.angle;
    if (dimension->text.text == "2.5") {
      EXPECT_NEAR(std::cos(angle), 1.0, 1e-9);
    }
  }
  EXPECT_EQ(lengths, 6);

  QAction* pipes = shelltest::FindMenuItem(frame->menuBar()->actions(), QStringLiteral("配管 始点・終点指示 (&1)"));
  ASSERT_NE(pipes, nullptr);
  pipes->trigger();
  CAtaiShuukei1Dlgbar* bar = frame->SummaryBars().Length();
  ASSERT_TRUE(bar->isVisible());
  QTest::mouseClick(bar->Button(1710), Qt::LeftButton);
  const SummaryGrid& pickup = bar->Summary().Grid(0);
  std::set<std::string> sizes;
  for (int r = 1; r < pickup.RowCount(); ++r) sizes.insert(pickup.Text(r, 1));
  EXPECT_EQ(sizes, (std::set<std::string>{"15A", "20A", "25A"}));
}

TEST_F(MainFrameTest, StartUpWithAMissingDrawingShowsThePathAndEnds) {
  // A path with a format directive: shown as it is.
  const std::string path = "/nonexistent/%s %d 図面.jww";
  CTORMELINApp app(false);
  EXPECT_FALSE(app.InitInstance({"takeoff", path}, false));
  EXPECT_EQ(app.MainFrame(), nullptr);
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), path);
}

TEST_F(MainFrameTest, StartUpWithoutArgumentsMakesANewDrawing) {
  CTORMELINApp app(false);
  ASSERT_TRUE(app.InitInstance({"takeoff", "-x"}, false));
  CMainFrame& frame = *app.MainFrame();
  EXPECT_EQ(frame.WindowTitle(), "無題 - VESKAR");
  EXPECT_EQ(PaneText(frame, frame_id::kPanePaper), "A4-297x210 ");
  EXPECT_EQ(PaneText(frame, frame_id::kPaneScale), "S=1/1 ");
  EXPECT_TRUE(frame.Document().entities.empty());
  EXPECT_FALSE(frame.Document().IsModified());
}

// The palette file is read once, at the start: one that cannot be read (a
// folder in its place) is reported once, not by every canvas the first
// pictures make in the middle of drawing, and the drawing is drawn and
// saved with the built-in palette.  A file that reads gives its colours to
// the view and to the saved drawing.  Messages open real boxes, whose event
// loops paint the window as a user's would.
TEST_F(MainFrameTest, StartUpReadsThePaletteFileOnceAndReportsAFailureOnce) {
  for (const bool readable : {false, true}) {
    SCOPED_TRACE(readable ? "a palette file" : "a folder in place of the palette file");
    shelltest::ClearSettings();
    const std::filesystem::path palettePath = TDPalette::PaletteFilePath();
    TDPalette expected(false);
    if (readable) {
      expected.SetEntry(150, "配管色", 0x123456u);
      std::filesystem::create_directories(palettePath.parent_path());
      testsupport::WriteFileBytes(palettePath, expected.ToFileText());
    } else {
      std::filesystem::create_directories(palettePath);
    }
    testsupport::TempDir dir;
    const auto drawing = dir / "floor-plan.jww";
    std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
    shelltest::BoxedMessageSink boxes;
    {
      CTORMELINApp app(false);
      ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}));
      CMainFrame& frame = *app.MainFrame();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
      // The first fit and its picture, then a larger window drawn again.
      EXPECT_TRUE(shelltest::HandleEventsUntil([&] { return !frame.View().RenderPending(); }));
      frame.resize(frame.width() + 300, frame.height() + 200);
      shelltest::HandlePostedEvents();  // the layout gives the view its new size
      EXPECT_TRUE(shelltest::HandleEventsUntil([&] { return !frame.View().RenderPending(); }));
      const std::vector<std::string> reported =
          readable ? std::vector<std::string>{}
                   : std::vector<std::string>{"パレットファイルの読み込みに失敗しました\n" + palettePath.string() +
                                              " を開けません: フォルダーです"};
      EXPECT_EQ(boxes.messages, reported);
      EXPECT_EQ(frame.View().Canvas().Palette().ToFileText(), expected.ToFileText());
      frame.SetDocumentPrompts(&prompts);
      prompts.saveAs = (dir / "saved.jww").string();
      ASSERT_TRUE(frame.Lifecycle().SaveAs());
    }
    CJwwDoc saved;
    ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs), 1);
    EXPECT_EQ(saved.PrintPenName[150], expected.GetName(150));
    EXPECT_EQ(saved.ScreenPenColor[150], expected.GetColor(150));
  }
}

// The first start writes the palette file from the built-in list, one
// "%s,%8d" line per entry, for the user to edit by hand; a write that is
// refused is told once and the start goes on.
TEST_F(MainFrameTest, TheFirstStartWritesThePaletteFileAndTellsAFailedWriteOnce) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  const fs::path palette = TDPalette::PaletteFilePath();
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the write refused" : "written");
    shelltest::ClearSettings();
    sink.messages.clear();
    if (refused) SetFileWriteFault(FileWriteFault::Write, "/" + palette.filename().string());
    {
      CTORMELINApp app(false);
      ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}));
      SetFileWriteFault(FileWriteFault::None);
      CMainFrame& frame = *app.MainFrame();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
      EXPECT_EQ(frame.Document().entities.empty(), false);
      if (refused) {
        EXPECT_FALSE(fs::exists(palette));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_TRUE(sink.messages[0].starts_with("パレットファイルの保存に失敗しました\n")) << sink.messages[0];
        EXPECT_NE(sink.messages[0].find(palette.string()), std::string::npos) << sink.messages[0];
      } else {
        EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
        const std::string text = testsupport::ReadFileBytes(palette);
        EXPECT_EQ(text, TDPalette(false).ToFileText());
        EXPECT_TRUE(text.starts_with("black,       0\r\n")) << text.substr(0, 40);
        EXPECT_NE(text.find("\r\nA-0,     128\r\n"), std::string::npos);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 878);
      }
      EXPECT_TRUE(frame.close());
    }
    EXPECT_EQ(sink.messages.size(), refused ? 1u : 0u) << "the exit tells nothing more";
  }
}

/// `size` bytes of noise from `seed`.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A damaged profile (bytes that are no settings, from a hundred bytes to
// 64 KB, the start of a picture, a line of NULs; one line or a million rows
// larger than any profile) is told once; the window takes its defaults and
// the file keeps every byte through opening drawings and the exit.
TEST_F(MainFrameTest, ADamagedProfileIsReportedOnceAndNeverWritten) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* why;
    std::function<std::string()> bytes;
  };
  const char* const noSettings = " を読み込めません: 設定ファイルの形式ではありません";
  const Case cases[] = {
      {"64 KB of random bytes", noSettings, [] { return RandomBytes(64 << 10, 62); }},
      {"64 KB of other random bytes", noSettings, [] { return RandomBytes(64 << 10, 1); }},
      {"4 KB of random bytes", noSettings, [] { return RandomBytes(4096, 1); }},
      {"100 random bytes", noSettings, [] { return RandomBytes(100, 2); }},
      {"the first 50 KB of a picture", noSettings,
       [] {
         QImage noise(200, 200, QImage::Format_RGB32);
         std::mt19937 random(3);
         for (int y = 0; y < noise.height(); ++y)
           for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, static_cast<QRgb>(random()));
         QByteArray png;
         QBuffer buffer(&png);
         buffer.open(QIODevice::WriteOnly);
         noise.save(&buffer, "PNG");
         return png.left(50 << 10).toStdString();
       }},
      {"a line of NULs", noSettings, [] { return std::string(80, '\0') + "\n"; }},
      {"one line of 20 MB", " は大きすぎます",
       [] { return "[Recent File List]\nFile1=/" + std::string(20 << 20, 'a') + ".jww\n"; }},
      {"a million rows", " は大きすぎます",
       [] {
         std::string bytes = "[Window]\n";
         for (int i = 0; i < 1000000; ++i) bytes += "k" + std::to_string(i) + "=1\n";
         return bytes;
       }},
  };
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  const std::string profile = ProfilePath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shelltest::ClearSettings();
    const std::string bytes = c.bytes();
    fs::create_directories(fs::path(profile).parent_path());
    testsupport::WriteFileBytes(profile, bytes);
    sink.messages.clear();
    {
      CTORMELINApp app(false);
      ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}));
      CMainFrame& frame = *app.MainFrame();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
      EXPECT_TRUE(frame.RecentFiles().empty());
      frame.SetDocumentPrompts(&prompts);
      ASSERT_TRUE(frame.OpenDrawing(drawing.string()));
      frame.setGeometry(40, 50, 420, 310);
      EXPECT_TRUE(frame.close());
    }
    ASSERT_EQ(sink.messages.size(), 1u) << (sink.messages.empty() ? "no message" : sink.messages.back());
    EXPECT_EQ(sink.messages[0], "VESKAR.confを読み込めません(" + profile + c.why + ")");
    EXPECT_TRUE(testsupport::ReadFileBytes(profile) == bytes) << "written over";
  }
  // Mended, the profile is read and written again.
  shelltest::ClearSettings();
  {
    CMainFrame frame;
    frame.SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame.OpenDrawing(drawing.string()));
    EXPECT_EQ(frame.RecentFiles().size(), 1u);
  }
  EXPECT_EQ(sink.messages.size(), 1u);
}

/// Sets or clears the flag that makes `folder` immutable: no file is made,
/// replaced or removed in it, not even by the superuser.  False when this
/// file system or this user cannot.
bool SetImmutable(const std::filesystem::path& folder, bool immutable) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// A profile that cannot be written, whatever the reason (the disk full
// while writing or at the flush, the rename over it failing, a file where
// its folder belongs, the profile a link into a folder that is not there,
// its folder read-only or immutable), is told once with its reason, as the
// start puts the drawing in the recent-file list, and not tried again in
// that session: neither Ctrl+S nor the exit writes it or tells it again.
// It stays as it was, is still read and is never called unreadable; the
// next session, once it can be written, writes it.  (A read-only profile
// is told before any write: see below.)
TEST_F(MainFrameTest, AProfileThatCannotBeWrittenIsToldOnceWithItsReasonAndKeptAsItWas) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const auto first = dir / "A.jww";
  const auto second = dir / "B.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", first);
  fs::copy_file(first, second);
  const std::vector<std::string> none;
  ASSERT_EQ(Session(first.string()).exit, none);
  const std::string profile = ProfilePath();
  const fs::path folder = fs::path(profile).parent_path();
  const std::string before = testsupport::ReadFileBytes(profile);
  ASSERT_NE(before.find("[Window]"), std::string::npos) << before;
  ASSERT_NE(before.find(first.string()), std::string::npos) << before;
  const fs::path nowhere = dir / "nowhere" / "VESKAR.conf";
  const bool superuser = ::geteuid() == 0;

  const auto nothing = [] { return true; };
  const auto profileKept = [&] { return testsupport::ReadFileBytes(profile) == before; };
  struct Case {
    const char* name;
    FileWriteFault fault;
    /// Makes the profile one that cannot be written; false when it cannot
    /// be done here.
    std::function<bool()> arrange;
    std::string why;
    /// Whether the profile is there to be read.
    bool read;
    /// Whether the session left the profile (or what stands in its place)
    /// as it was.
    std::function<bool()> kept;
    /// Makes the profile one that can be written, holding `before`.
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"disk full while writing", FileWriteFault::Write, nothing, FileReason(FileAction::Write, profile, ENOSPC), true,
       profileKept, [] {}},
      {"disk full at the flush", FileWriteFault::Flush, nothing, FileReason(FileAction::Write, profile, ENOSPC), true,
       profileKept, [] {}},
      {"rename fails", FileWriteFault::Rename, nothing, FileReason(FileAction::Replace, profile, EIO), true,
       profileKept, [] {}},
      {"a file where its folder belongs", FileWriteFault::None,
       [&] {
         fs::remove_all(folder);
         testsupport::WriteFileBytes(folder, before);
         return true;
       },
       "保存ディレクトリの作成に失敗しました(" + folder.string() + "/): " + ErrnoReason(EEXIST), false,
       [&] { return testsupport::ReadFileBytes(folder) == before; },
       [&] {
         fs::remove(folder);
         fs::create_directories(folder);
         testsupport::WriteFileBytes(profile, before);
       }},
      {"a link into a folder that is not there", FileWriteFault::None,
       [&] {
         fs::remove(profile);
         fs::create_symlink(nowhere, profile);
         return true;
       },
       FileReason(FileAction::Write, nowhere.string(), ENOENT), false,
       [&] { return fs::read_symlink(profile) == nowhere && !fs::exists(nowhere.parent_path()); },
       [&] {
         fs::remove(profile);
         testsupport::WriteFileBytes(profile, before);
       }},
      // The superuser writes into a folder without write permission, but
      // not into an immutable one.
      {superuser ? "its folder immutable" : "its folder read-only", FileWriteFault::None,
       [&] { return superuser ? SetImmutable(folder, true) : ::chmod(folder.c_str(), 0555) == 0; },
       FileReason(FileAction::Write, profile, ReadOnlyFolderReason(superuser ? EPERM : EACCES)), true, profileKept,
       [&] {
         if (superuser)
           SetImmutable(folder, false);
         else
           ::chmod(folder.c_str(), 0755);
       }},
  };
  std::string unarranged;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.arrange()) {
      unarranged += std::string(c.name) + " cannot be arranged here; ";
      continue;
    }
    SetFileWriteFault(c.fault, "VESKAR.conf");
    const SessionTold told = Session(second.string());
    SetFileWriteFault(FileWriteFault::None);
    const bool kept = c.kept();
    c.undo();
    EXPECT_EQ(told.start, std::vector<std::string>{"VESKAR.confの保存に失敗しました\n" + c.why});
    EXPECT_EQ(told.save, none);
    EXPECT_EQ(told.exit, none);
    EXPECT_EQ(told.recent, c.read ? std::vector<std::string>{first.string()} : none);
    EXPECT_TRUE(kept) << "written over";
  }
  // Written again once it can be, and never called unreadable.
  const SessionTold told = Session(second.string());
  EXPECT_EQ(told.start, none);
  EXPECT_EQ(told.save, none);
  EXPECT_EQ(told.exit, none);
  EXPECT_EQ(told.recent, (std::vector<std::string>{second.string(), first.string()}));
  const std::string after = testsupport::ReadFileBytes(profile);
  EXPECT_NE(after.find("File1=" + second.string()), std::string::npos) << after;
  EXPECT_NE(after.find("[Window]"), std::string::npos) << after;
  if (!unarranged.empty()) GTEST_SKIP() << unarranged;
}

// With a settings folder that cannot be made (a file stands where it
// belongs), a first start tells every settings file it could not write in
// one message, each with its reason, and leaves the file in the way as it
// was.
TEST_F(MainFrameTest, AFirstStartThatCannotWriteItsSettingsFilesTellsThemInOneMessage) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  const fs::path inTheWay = fs::path(GetSettingsFolder()).parent_path().parent_path();
  fs::remove_all(inTheWay);
  testsupport::WriteFileBytes(inTheWay, "in the way");
  {
    CTORMELINApp app(false);
    ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}));
    const std::string why =
        "保存ディレクトリの作成に失敗しました(" + GetSettingsFolder() + "): " + ErrnoReason(ENOTDIR);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"pipwidno.txtの保存に失敗しました\n" + why +
                                                      "\n\nパレットファイルの保存に失敗しました\n" + why});
    EXPECT_EQ(app.MainFrame()->RecentFiles(), std::vector<std::string>{drawing.string()});
    sink.messages.clear();
    EXPECT_TRUE(app.MainFrame()->close());
  }
  EXPECT_EQ(sink.messages.size(), 1u) << "the exit tells its files in one message";
  EXPECT_EQ(testsupport::ReadFileBytes(inTheWay), "in the way");
  fs::remove(inTheWay);
}

TEST(DrawingArgumentTest, FirstNonOptionArgument) {
  EXPECT_EQ(DrawingArgument({"takeoff"}), "");
  EXPECT_EQ(DrawingArgument({"takeoff", "a.jww", "b.jww"}), "a.jww");
  EXPECT_EQ(DrawingArgument({"takeoff", "-x", "a.jww"}), "a.jww");
  EXPECT_EQ(DrawingArgument({"takeoff", "--", "-a.jww"}), "-a.jww");
  EXPECT_EQ(DrawingArgument({"takeoff", "/tmp/配管 図.jww"}), "/tmp/配管 図.jww");
}

TEST_F(MainFrameTest, CheckScaleKeepsOrScalesTheWriteGroupsEntities) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  doc.entities.push_back(std::make_unique<CDataSen>(0.0, 0.0, 40.0, 20.0));
  doc.ResetHistory();
  const auto& line = static_cast<const CDataSen&>(*doc.entities.front());

  frame->CheckScale(100, false);
  EXPECT_EQ(doc.GroupDrawScale[0], 100.0);
  EXPECT_EQ(line.endX, 40.0);
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneScale), "S=1/100 ");

  const std::size_t levels = doc.History().UndoCount();
  frame->CheckScale(200, true);
  EXPECT_EQ(doc.GroupDrawScale[0], 200.0);
  EXPECT_DOUBLE_EQ(line.endX, 20.0);
  EXPECT_DOUBLE_EQ(line.endY, 10.0);
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  EXPECT_TRUE(doc.IsModified());

  // The same scale again changes nothing; 0 and below are refused.
  frame->CheckScale(200, true);
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  frame->CheckScale(0, true);
  frame->CheckScale(-5, true);
  EXPECT_EQ(doc.GroupDrawScale[0], 200.0);
  EXPECT_DOUBLE_EQ(line.endX, 20.0);
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0], "縮尺が不正です。元の縮尺に戻します");
}

TEST_F(MainFrameTest, AnInfiniteSavedScaleNeverReachesTheEntities) {
  ASSERT_TRUE(CreateDirectoryTree(GetSettingsFolder()));
  testsupport::WriteFileBytes(GetSettingsFilePath("JwwAttr.txt"), Utf8ToCp932("[用紙]\r\nScale00=1e999\r\n"));
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  EXPECT_EQ(doc.GroupDrawScale[0], 1.0);
  doc.entities.push_back(std::make_unique<CDataSen>(0.0, 0.0, 40.0, 20.0));
  frame->CheckScale(100, true);
  const auto& line = static_cast<const CDataSen&>(*doc.entities.front());
  EXPECT_DOUBLE_EQ(line.endX, 0.4);
}

TEST_F(MainFrameTest, ScaleDialogKeepsAnUntouchedScaleExactlyAndSnapshotsOnce) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  frame->CheckScale(12.5, false);
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneScale), "S=1/12.5 ");

  // Only the name changes; the scale text is confirmed as shown.
  const std::size_t levels = doc.History().UndoCount();
  dialogs.scale = GroupScaleDialogValues{"拾図-配置図", "12.5", true};
  frame->OnCommand(frame_id::kScaleCustom);
  EXPECT_EQ(dialogs.shownScale.scaleText, "12.5");
  EXPECT_TRUE(dialogs.shownScale.keepPaperSize);
  EXPECT_EQ(doc.GroupDrawScale[0], 12.5);
  EXPECT_EQ(doc.GroupName[0], "拾図-配置図");
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);

  // Name and scale change in one undo level; an expression is evaluated.
  dialogs.scale = GroupScaleDialogValues{"拾図01-1F平面図", "100*2", false};
  frame->OnCommand(frame_id::kScaleCustom);
  EXPECT_EQ(doc.GroupDrawScale[0], 200.0);
  EXPECT_EQ(doc.History().UndoCount(), levels + 2);
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneGroup), "G 0-拾図01-1F平面図 ");

  // 0 keeps the scale with the message; the name is still taken.
  dialogs.scale = GroupScaleDialogValues{"B", "0", true};
  frame->OnCommand(frame_id::kScaleCustom);
  EXPECT_EQ(doc.GroupDrawScale[0], 200.0);
  EXPECT_EQ(doc.GroupName[0], "B");
  EXPECT_EQ(sink.messages.back(), "縮尺が不正です。元の縮尺に戻します");
}

TEST_F(MainFrameTest, PaperWriteLayerAndNamesChangeTheDocument) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  frame->OnCommand(frame_id::kPaperA2);
  EXPECT_EQ(doc.PaperSize, 2u);
  EXPECT_EQ(PaneText(*frame, frame_id::kPanePaper), "A2-594x420 ");
  frame->OnCommand(frame_id::kPaper3A);
  EXPECT_EQ(doc.PaperSize, 9u);

  frame->OnCommand(frame_id::kWriteLayerFirst + 5);
  EXPECT_EQ(doc.GroupWriteLayer[0], 5u);
  EXPECT_EQ(doc.LayerState[0][5], 3u);
  EXPECT_EQ(doc.LayerState[0][0], 2u);

  dialogs.text = "給水-屋内-SUS";
  frame->OnLayerNamePane();
  EXPECT_EQ(dialogs.titles.back(), "レイヤ名の入力");
  EXPECT_EQ(doc.LayerName[0][5], "給水-屋内-SUS");
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneLayer), "L 5-給水-屋内-SUS ");
  dialogs.text.reset();  // Cancel
  frame->OnGroupNamePane();
  EXPECT_EQ(dialogs.titles.back(), "グループレイヤ名の入力");
  EXPECT_EQ(doc.GroupName[0], "Group00");
}

TEST_F(MainFrameTest, ProtectedGroupsAndLayersCannotBecomeTheWriteTarget) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  doc.GroupProtect[5] = 1;
  doc.GroupProtect[6] = 2;
  doc.LayerProtect[0][3] = 1;
  frame->UpdateCommandStates();
  EXPECT_FALSE(frame->Actions().Find(frame_id::kWriteGroupFirst + 5)->isEnabled());
  EXPECT_TRUE(frame->Actions().Find(frame_id::kWriteGroupFirst + 4)->isEnabled());
  EXPECT_FALSE(frame->Actions().Find(frame_id::kWriteLayerFirst + 3)->isEnabled());
  frame->SelectWriteGroup(5);
  frame->SelectWriteLayer(3);
  EXPECT_EQ(doc.WriteLayerGroup(), 0);
  EXPECT_EQ(doc.WriteLayer(), 0);

  QMenu groups;
  frame->FillGroupListPopup(groups);
  const QList<QAction*> items = groups.actions();
  ASSERT_GE(items.size(), 16);
  EXPECT_FALSE(items[5]->isEnabled());
  EXPECT_FALSE(items[6]->isEnabled());
  EXPECT_TRUE(items[4]->isEnabled());
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_TRUE(items[5]->text().contains(QStringLiteral(" P(変更可)")));
  EXPECT_TRUE(items[6]->text().contains(QStringLiteral(" P(固定)")));
  EXPECT_TRUE(items[4]->text().contains(QStringLiteral(" P(無)")));

  frame->SelectWriteGroup(4);
  EXPECT_EQ(doc.WriteLayerGroup(), 4);
  EXPECT_EQ(PaneText(*frame, frame_id::kPaneGroup), "G 4-Group04 ");
}

TEST_F(MainFrameTest, PopupsCheckThePaperAndTheScale) {
  auto frame = NewFrame();
  CTORMELINDoc& doc = frame->Document();
  struct Case {
    std::uint32_t paper;
    const char* checked;
  } cases[] = {{4, "A4"}, {14, "100m"}, {8, "2A"}, {99, "A1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checked);
    doc.PaperSize = c.paper;
    QMenu menu;
    frame->FillPaperPopup(menu);
    int checked = 0;
    for (QAction* action : menu.actions())
      if (action->isChecked()) {
        ++checked;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.checked));
      }
    EXPECT_EQ(checked, 1);
  }
  frame->CheckScale(12.5, false);
  QMenu scales;
  frame->FillScalePopup(scales);
  EXPECT_TRUE(scales.actions().back()->isChecked());  // カスタム
  EXPECT_EQ(scales.actions().back()->text(), QStringLiteral("カスタム"));
}

TEST_F(MainFrameTest, PaneClicksFollowTheirFlags) {
  CStatusBar2 bar;
  bar.SetupPanes();
  std::vector<std::pair<int, int>> clicks;
  bar.onPaneCommand = [&](int indicator, int message) { clicks.emplace_back(indicator, message); };
  const int paper = bar.PositionOf(frame_id::kPanePaper);
  const int group = bar.PositionOf(frame_id::kPaneGroup);
  EXPECT_TRUE(bar.OnPaneClick(paper, Qt::LeftButton, false));
  EXPECT_FALSE(bar.OnPaneClick(paper, Qt::LeftButton, true));
  EXPECT_FALSE(bar.OnPaneClick(paper, Qt::RightButton, false));
  EXPECT_TRUE(bar.OnPaneClick(group, Qt::RightButton, false));
  EXPECT_FALSE(bar.OnPaneClick(-1, Qt::LeftButton, false));
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], std::make_pair(frame_id::kPanePaper, frame_id::kLeftPress));
  EXPECT_EQ(clicks[1], std::make_pair(frame_id::kPaneGroup, frame_id::kRightPress));

  // A text with a line feed: the first line in the pane, the rest its tip.
  bar.SetPaneText(0, "一行目\n二行目");
  EXPECT_EQ(bar.PaneText(0), "一行目");
  EXPECT_EQ(bar.PaneTooltip(0), "二行目");
  bar.SetPaneText(0, "三行目");
  EXPECT_EQ(bar.PaneTooltip(0), "二行目");
}

TEST_F(MainFrameTest, ClosingAModifiedDrawingAsksToSaveIt) {
  auto frame = NewFrame();
  frame->Document().SetModifiedFlag(true);
  prompts.answer = PromptAnswer::Cancel;
  EXPECT_FALSE(frame->close());
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0], "無題 への変更を保存しますか?");

  // Saved under a name, the question names the file.
  testsupport::TempDir dir;
  prompts.answer = PromptAnswer::Yes;
  prompts.saveAs = (dir / "plan.jww").string();
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(prompts.questions.back(), "無題 への変更を保存しますか?");
  EXPECT_TRUE(FileExists((dir / "plan.jww").string()));

  auto second = NewFrame();
  ASSERT_TRUE(second->OpenDrawing((dir / "plan.jww").string()));
  second->Document().SetModifiedFlag(true);
  prompts.answer = PromptAnswer::No;
  EXPECT_TRUE(second->close());
  EXPECT_EQ(prompts.questions.back(), "plan.jww への変更を保存しますか?");
}

TEST_F(MainFrameTest, OpeningADrawingRemovesTheEmptyImageFoldersOfProgramsThatEndedBesideIt) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  CJwwDoc empty;
  ASSERT_EQ(empty.WriteJwwFile((dir / "plan.jww").string()), 1);
  ASSERT_EQ(empty.WriteJwwFile((dir / "other.jww").string()), 1);
  // A drawing open in another window holds its folder.
  auto other = NewFrame();
  ASSERT_TRUE(other->OpenDrawing((dir / "other.jww").string()));
  const fs::path otherFolder = other->Lifecycle().ImageFolders().at(0);
  // Left by programs killed with their drawings open: an empty folder, and
  // one with a picture, which is kept.
  fs::create_directory(dir / "TORM20200101000000");
  fs::create_directory(dir / "TORM20200101000001");
  testsupport::WriteFileBytes(dir / "TORM20200101000001" / "pic.bmp", "BM");
  fs::create_directory(dir / "TORM-not-one");

  auto frame = NewFrame();
  prompts.openFiles = {(dir / "plan.jww").string()};
  QAction* open = shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8("開く (&O)...\tCtrl+O"));
  ASSERT_NE(open, nullptr);
  open->trigger();
  ASSERT_EQ(frame->Lifecycle().PathName(), (dir / "plan.jww").string());
  const fs::path ownFolder = frame->Lifecycle().ImageFolders().at(0);
  EXPECT_FALSE(fs::exists(dir / "TORM20200101000000"));
  EXPECT_TRUE(fs::exists(dir / "TORM20200101000001" / "pic.bmp"));
  EXPECT_TRUE(fs::is_directory(dir / "TORM-not-one"));
  EXPECT_TRUE(fs::is_directory(otherFolder));
  EXPECT_TRUE(fs::is_directory(ownFolder));

  ASSERT_TRUE(frame->close());
  EXPECT_FALSE(fs::exists(ownFolder));
  ASSERT_TRUE(other->close());
  EXPECT_FALSE(fs::exists(otherFolder));
}

TEST_F(MainFrameTest, CloseWritesTheSettingsFilesAndTheScales) {
  auto frame = NewFrame();
  frame->CheckScale(30, false);
  ASSERT_TRUE(frame->close());
  for (const char* file : {"saimoku1.txt", "Sunattr.txt", "SunDattr.txt", "SunEattr.txt", "JwwAttr.txt", "pipwidno.txt",
                           "view.txt", "HFText.txt"}) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(FileExists(GetSettingsFilePath(file)));
  }
  frame.reset();
  // The next new drawing starts with the scale last shown.
  auto next = NewFrame();
  EXPECT_EQ(next->Document().GroupDrawScale[0], 30.0);
  EXPECT_EQ(PaneText(*next, frame_id::kPaneScale), "S=1/30 ");
}

// Every settings file read at the start that is there but cannot be read
// (too large, not text, not a regular file) is told once, by its name,
// and keeps every byte when the window closes and writes the others.
TEST_F(MainFrameTest, ASettingsFileThatCannotBeReadIsReportedOnceAndKeptAtClose) {
  namespace fs = std::filesystem;
  struct Case {
    const char* file;
    /// Null: the file is named as too large.
    const char* why;
    std::function<void(const fs::path&)> make;
  };
  // Sparse: larger than any settings file without filling the disk.
  const auto larger = [](std::uintmax_t limit) {
    return [limit](const fs::path& path) {
      testsupport::WriteFileBytes(path, "[寸法変数]\r\n");
      fs::resize_file(path, limit + 1);
    };
  };
  const auto text = [](const std::string& bytes) {
    return [bytes](const fs::path& path) { testsupport::WriteFileBytes(path, bytes); };
  };
  const std::uintmax_t iniLimit = std::uintmax_t{16} << 20, tableLimit = std::uintmax_t{64} << 20;
  const Case cases[] = {
      {"HFText.txt", nullptr, larger(1 << 20)},
      {"view.txt", nullptr, larger(iniLimit)},
      {"JwwAttr.txt", nullptr, larger(iniLimit)},
      {"Sunattr.txt", nullptr, larger(iniLimit)},
      {"SunDattr.txt", nullptr, larger(iniLimit)},
      {"SunEattr.txt", nullptr, larger(iniLimit)},
      {"pipwidno.txt", nullptr, larger(tableLimit)},
      {"pipwidno.txt", "テキストファイルではありません", text(std::string("1001,15A\0,", 10))},
      {"saimoku1.txt", nullptr, larger(tableLimit)},
      {"saimoku1.txt", "テキストファイルではありません", text(std::string("\0\0\0", 3))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + (c.why ? c.why : "too large"));
    shelltest::ClearSettings();
    const fs::path path = GetSettingsFilePath(c.file);
    fs::create_directories(path.parent_path());
    c.make(path);
    const std::string before = testsupport::ReadFileBytes(path.string());
    sink.messages.clear();
    auto frame = NewFrame();
    frame->CheckScale(30, false);
    ASSERT_TRUE(frame->close());
    frame.reset();
    const std::string told = sink.messages.empty() ? "no message" : sink.messages[0];
    EXPECT_EQ(sink.messages.size(), 1u) << (sink.messages.empty() ? "no message" : sink.messages.back());
    EXPECT_EQ(told, std::string(c.file) + "を読み込めません(" + (c.why ? c.why : path.string() + " は大きすぎます") + ")");
    EXPECT_TRUE(testsupport::ReadFileBytes(path.string()) == before) << "written over";
    // The other files are written as ever.
    EXPECT_TRUE(FileExists(GetSettingsFilePath(std::string_view(c.file) == "view.txt" ? "HFText.txt" : "view.txt")));
  }
}

// A "Sunattr.txt" that could not be read at the start is the user's to
// mend: the summary options, which write the file at once, and the close
// leave it byte for byte and tell nothing, also when it was mended while
// the program ran.
TEST_F(MainFrameTest, ASunattrThatCouldNotBeReadIsWrittenNeitherByTheSummaryOptionsNorAtClose) {
  namespace fs = std::filesystem;
  const fs::path path = GetSettingsFilePath("Sunattr.txt");
  struct Case {
    const char* name;
    std::string mended;  // written after the start; "" for none
  };
  const Case cases[] = {{"still too large", ""}, {"mended by hand", "[寸法変数]\r\nXyzWay=0\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shelltest::ClearSettings();
    fs::create_directories(path.parent_path());
    // Sparse: larger than any settings file without filling the disk.
    testsupport::WriteFileBytes(path, "[寸法変数]\r\n");
    fs::resize_file(path, (std::uintmax_t{16} << 20) + 1);
    auto frame = NewFrame();
    frame->resize(1200, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    if (!c.mended.empty()) testsupport::WriteFileBytes(path, c.mended);
    const std::string before = testsupport::ReadFileBytes(path.string());
    sink.messages.clear();

    frame->ShowPipeTools();
    frame->SummaryBars().optionsEditor = [](CSunpouZokusei& options) {
      options.XyzWay = 1;
      return true;
    };
    QTest::mouseClick(frame->SummaryBars().Length()->Button(1715), Qt::LeftButton);
    EXPECT_EQ(frame->Records.PipeAttributes.XyzWay, 1);
    EXPECT_TRUE(testsupport::ReadFileBytes(path.string()) == before) << "written over by the summary options";
    ASSERT_TRUE(frame->close());
    frame.reset();
    EXPECT_TRUE(testsupport::ReadFileBytes(path.string()) == before) << "written over at close";
    EXPECT_EQ(sink.messages, std::vector<std::string>{});
  }
}

// A profile that is not a regular file (a named pipe, whose opening waits
// for a writer) is told once; the window shows with its defaults and the
// profile is left as it is.
TEST_F(MainFrameTest, AProfileThatIsNoRegularFileIsReportedOnceAndLeftAsItIs) {
  namespace fs = std::filesystem;
  const std::string profile = ProfilePath();
  ASSERT_FALSE(profile.empty());
  fs::remove(profile);
  fs::create_directories(fs::path(profile).parent_path());
  ASSERT_EQ(::mkfifo(profile.c_str(), 0600), 0);
  // Every open of the pipe is counted by the kernel's watch on it, a
  // reading open that does not wait as well (it would let a writer
  // waiting at the pipe go on).
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, profile.c_str(), IN_OPEN), 0);
  // A reader that opens the pipe and waits there for a writer is let go:
  // one looks for a reader in the pipe again and again (its open succeeds
  // only then), so the test ends and tells, however long the start takes
  // on a busy machine.
  std::atomic<bool> done{false};
  std::atomic<int> readers{0};
  std::thread writer([&] {
    while (!done) {
      if (const int fd = ::open(profile.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
        ++readers;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  {
    CTORMELINApp app(false);
    EXPECT_TRUE(app.InitInstance({"takeoff", drawing.string()}));
    if (CMainFrame* frame = app.MainFrame()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
      EXPECT_TRUE(frame->RecentFiles().empty());
      EXPECT_TRUE(frame->close());
    }
  }
  done = true;
  writer.join();
  EXPECT_EQ(readers, 0) << "the start-up opened the pipe and waited for a writer";
  int opens = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
    for (ssize_t at = 0; at < n; at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len))
      opens += (reinterpret_cast<inotify_event*>(events + at)->mask & IN_OPEN) != 0;
  ::close(watch);
  EXPECT_EQ(opens, 0) << "the start-up opened the pipe";
  EXPECT_EQ(sink.messages,
            std::vector<std::string>{"VESKAR.confを読み込めません(" + profile + " を開けません: 名前付きパイプです)"});
  struct stat st {};
  EXPECT_EQ(::lstat(profile.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the profile was replaced";
  fs::remove(profile);
}

// The profile and the settings files, each a link: a link to a file not
// there yet is read as no file and written through, which makes the file
// where it leads and keeps the link; a loop of links is told once, at the
// start, as a file that cannot be read, and neither Ctrl+S nor the exit
// touches it.
TEST_F(MainFrameTest, ASettingsLinkIsWrittenThroughAndALoopOfLinksIsToldOnceAndLeftAlone) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const auto drawing = dir / "floor-plan.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  const std::vector<std::string> none;
  struct Case {
    fs::path path;
    /// What the file written through the link holds.
    std::string holds;
    /// The start's message for a loop of links, before the reason.
    std::string unreadable;
  };
  const Case cases[] = {
      {ProfilePath(), "File1=" + drawing.string(), "VESKAR.confを読み込めません("},
      {GetSettingsFilePath("Sunattr.txt"), "SumWay=", "Sunattr.txtを読み込めません("},
      {GetSettingsFilePath("view.txt"), "MouseWheelDelta=", "view.txtを読み込めません("},
      {TDPalette::PaletteFilePath(), "", "パレットファイルの読み込みに失敗しました\n"},
  };
  for (const Case& c : cases) fs::create_directories(c.path.parent_path());

  // Links to files not there yet, in a folder of their own.
  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directories(elsewhere);
  for (const Case& c : cases) fs::create_symlink(elsewhere / c.path.filename(), c.path);
  SessionTold told = Session(drawing.string());
  EXPECT_EQ(told.start, none);
  EXPECT_EQ(told.save, none);
  EXPECT_EQ(told.exit, none);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    const fs::path real = elsewhere / c.path.filename();
    EXPECT_EQ(fs::read_symlink(c.path), real);
    EXPECT_TRUE(fs::is_regular_file(real));
    const std::string written = fs::is_regular_file(real) ? testsupport::ReadFileBytes(real) : "";
    EXPECT_FALSE(written.empty());
    EXPECT_NE(written.find(c.holds), std::string::npos) << written;
  }

  // Loops of links: each file a link to a link back to it.
  shelltest::ClearSettings();
  std::vector<std::string> unreadable;
  for (const Case& c : cases) {
    fs::create_directories(c.path.parent_path());
    const std::string loop = c.path.filename().string() + "-loop";
    fs::create_symlink(loop, c.path);
    fs::create_symlink(c.path.filename(), c.path.parent_path() / loop);
    const std::string why = FileReason(FileAction::Open, c.path.string(), ELOOP);
    unreadable.push_back(c.unreadable + why + (c.unreadable.ends_with("(") ? ")" : ""));
  }
  told = Session(drawing.string());
  std::sort(told.start.begin(), told.start.end());
  std::sort(unreadable.begin(), unreadable.end());
  EXPECT_EQ(told.start, unreadable);
  EXPECT_EQ(told.save, none);
  EXPECT_EQ(told.exit, none);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    const std::string loop = c.path.filename().string() + "-loop";
    EXPECT_EQ(fs::read_symlink(c.path), loop);
    EXPECT_EQ(fs::read_symlink(c.path.parent_path() / loop), c.path.filename());
    fs::remove(c.path.parent_path() / loop);
  }
}

// A profile that may not be written (a read-only file) is read as ever and
// told once, at the start, with its reason; neither Ctrl+S, which puts the
// drawing in the recent-file list, nor the exit, which keeps the window's
// place, writes it or tells it again.
TEST_F(MainFrameTest, AReadOnlyProfileIsToldOnceAtTheStartAndNeverWrittenOver) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const auto first = dir / "A.jww";
  const auto drawing = dir / "B.jww";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", first);
  fs::copy_file(first, drawing);
  {
    CMainFrame frame;
    frame.SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame.OpenDrawing(first.string()));
  }
  const std::string profile = ProfilePath();
  const std::string before = testsupport::ReadFileBytes(profile);
  ASSERT_NE(before.find(first.string()), std::string::npos) << before;
  ASSERT_TRUE(sink.messages.empty()) << sink.messages.front();

  const std::vector<std::string> none;
  const std::vector<std::string> readOnly{"VESKAR.confの保存に失敗しました\n" +
                                          FileReason(FileAction::Write, profile, "読み取り専用のファイルです")};
  for (const bool withDrawing : {true, false}) {
    SCOPED_TRACE(withDrawing ? "started with a drawing" : "started with a new drawing");
    fs::permissions(profile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const SessionTold told = Session(withDrawing ? drawing.string() : std::string());
    fs::permissions(profile, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(told.start, readOnly);
    EXPECT_EQ(told.save, none);
    EXPECT_EQ(told.exit, none);
    EXPECT_EQ(told.recent, std::vector<std::string>{first.string()}) << "the profile was not read";
    EXPECT_TRUE(testsupport::ReadFileBytes(profile) == before) << "written over";
  }

  // Writable again, it is written as ever and nothing is told.
  const SessionTold told = Session(drawing.string());
  EXPECT_EQ(told.start, none);
  EXPECT_EQ(told.save, none);
  EXPECT_EQ(told.exit, none);
  EXPECT_NE(testsupport::ReadFileBytes(profile).find("File1=" + drawing.string()), std::string::npos);
}

// A drawing named on the command line in bytes that are no UTF-8 (the code
// page's "図面.jww", as an archive made on Windows leaves it) is opened by
// those bytes with its wiring file, edited and saved under the same name.
TEST_F(MainFrameTest, ACommandLineDrawingWhoseNameIsNoUtf8OpensAndSavesWithItsWiringFile) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const std::string drawing = dir.path().string() + "/\x90\x7d\x96\xca.jww";
  const std::string wiring = dir.path().string() + "/\x90\x7d\x96\xca.es1";
  fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  CCableList cables;
  CIndexString own = cables.GetAt(0);
  own.number = static_cast<std::uint16_t>(cables.GetMaxNo() + 1);
  own.name = "自作ケーブル";
  cables.AddCopy(own);
  ASSERT_TRUE(cables.SaveToFile(wiring));

  CTORMELINApp app(false);
  ASSERT_TRUE(app.InitInstance({"takeoff", drawing}, false)) << (sink.messages.empty() ? "" : sink.messages.back());
  CMainFrame& frame = *app.MainFrame();
  frame.SetDocumentPrompts(&prompts);
  EXPECT_EQ(frame.Lifecycle().PathName(), drawing);
  ASSERT_EQ(frame.Lifecycle().ImageFolders().size(), 1u);
  EXPECT_TRUE(frame.Lifecycle().ImageFolders()[0].starts_with(dir.path().string() + "/TORM"))
      << frame.Lifecycle().ImageFolders()[0];
  ASSERT_GT(frame.Records.Cables.GetCount(), 0u);
  EXPECT_EQ(frame.Records.Cables.GetAt(frame.Records.Cables.GetCount() - 1).name, "自作ケーブル");

  const std::size_t opened = frame.Document().entities.size();
  ASSERT_TRUE(frame.Actions().Trigger(57642));  // すべて選択
  ASSERT_TRUE(frame.Actions().Trigger(57632));  // 消去
  const std::size_t left = frame.Document().entities.size();
  ASSERT_LT(left, opened);
  ASSERT_TRUE(frame.Actions().Trigger(57603));  // 上書き保存
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_FALSE(frame.Document().IsModified());

  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(drawing), 1);
  EXPECT_EQ(saved.entities.size(), left);
  CCableList reread;
  ASSERT_EQ(reread.LoadFromFile(wiring), 1);
  EXPECT_EQ(reread.GetAt(reread.GetCount() - 1).name, "自作ケーブル");
  // Nothing under another name: the drawing, its wiring file, its image folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (!entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"\x90\x7d\x96\xca.es1", "\x90\x7d\x96\xca.jww"}));

  // The recent-file list keeps the name's bytes, and its first item opens
  // the drawing again.
  ASSERT_FALSE(frame.RecentFiles().empty());
  EXPECT_EQ(frame.RecentFiles().front(), drawing);
  ASSERT_TRUE(frame.Actions().Trigger(57616));
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(frame.Lifecycle().PathName(), drawing);
  EXPECT_EQ(frame.Document().entities.size(), left);
}

TEST_F(MainFrameTest, WindowRectangleRoundTripsAndIsBroughtOntoAScreen) {
  {
    CMainFrame frame;
    frame.setGeometry(40, 50, 420, 310);
    frame.SaveWindowRect();
  }
  {
    CMainFrame frame;
    EXPECT_EQ(frame.geometry(), QRect(40, 50, 420, 310));
  }
  {
    auto profile = OpenProfile();
    profile->setValue("Window/left", 30000);
    profile->setValue("Window/top", 30000);
    profile->setValue("Window/right", 30500);
    profile->setValue("Window/bottom", 30400);
    profile->sync();
  }
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  {
    CMainFrame frame;
    EXPECT_TRUE(screen.contains(frame.geometry())) << frame.geometry().x() << "," << frame.geometry().y();
    EXPECT_EQ(frame.geometry().size(), QSize(500, 400));
  }
  // Saved on a larger screen: partly on this one, past its right and bottom
  // edges, and larger than it.  The window opens whole on the screen.
  struct Case {
    QRect saved;
    QRect opened;
  };
  const QRect area = screen;
  const Case cases[] = {
      {QRect(area.right() - 300, area.bottom() - 200, 500, 400),
       QRect(area.right() + 1 - 500, area.bottom() + 1 - 400, 500, 400)},
      {QRect(area.left() + 40, area.top() + 50, area.width() + 300, area.height() + 200), area},
  };
  for (const Case& c : cases) {
    {
      auto profile = OpenProfile();
      profile->setValue("Window/left", c.saved.left());
      profile->setValue("Window/top", c.saved.top());
      profile->setValue("Window/right", c.saved.left() + c.saved.width());
      profile->setValue("Window/bottom", c.saved.top() + c.saved.height());
      profile->sync();
    }
    CMainFrame frame;
    const QRect g = frame.geometry();
    EXPECT_EQ(g, c.opened) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
  }
}

// The program started on a drawing opens whole on a small screen, at the
// plain font size and at a large one: ctest runs this on 800 × 600 at 96
// and at 144 dots per inch, where Qt's scaling leaves 533 × 400 pixels
// (TAKEOFF_TEST_SCREEN names the screen the run expects).  The status
// panes give way, the widest first (their texts made the window at least
// 557 pixels wide), the tool bars fold what is past their end into their
// extension, and the pipe tool's length bar keeps its buttons on the
// screen.
TEST_F(MainFrameTest, TheWindowOpensWithItsBarsInsideASmallScreen) {
  testsupport::TempDir dir;
  const std::filesystem::path drawing = dir.path() / "plan.jww";
  std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  CTORMELINApp app(false);
  ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}, true));
  CMainFrame& frame = *app.MainFrame();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const QRect area = frame.screen()->availableGeometry();
  if (const QByteArray expected = qgetenv("TAKEOFF_TEST_SCREEN"); !expected.isEmpty()) {
    ASSERT_EQ(std::to_string(area.width()) + "x" + std::to_string(area.height()), expected.toStdString());
  }
  auto text = [](const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
  };
  // What shows of the widget (a bar's scroll area hides the rest), on the
  // screen.
  auto onScreen = [](const QWidget& widget) {
    return widget.visibleRegion().boundingRect().translated(widget.mapToGlobal(QPoint(0, 0)));
  };
  for (const char* tool : {"", "配管 始点・終点指示 (&1)"}) {
    SCOPED_TRACE(tool);
    if (*tool) {
      frame.UpdateCommandStates();
      QAction* item = shelltest::FindMenuItem(frame.menuBar()->actions(), QString::fromUtf8(tool));
      ASSERT_NE(item, nullptr);
      item->trigger();
    }
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(frame.frameGeometry())) << text(frame.frameGeometry()) << " on " << text(area);
    std::vector<const QWidget*> buttons;
    for (const QToolBar* bar : frame.findChildren<QToolBar*>())
      for (const QToolButton* button : bar->findChildren<QToolButton*>()) buttons.push_back(button);
    const QDockWidget* length = frame.findChild<QDockWidget*>(QStringLiteral("LengthBar"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->isVisible(), *tool != 0);
    for (const QAbstractButton* button : length->findChildren<QAbstractButton*>()) buttons.push_back(button);
    for (const QWidget* button : buttons) {
      if (!button->isVisible() || button->visibleRegion().isEmpty()) continue;
      EXPECT_TRUE(area.contains(onScreen(*button)))
          << button->parentWidget()->objectName().toStdString() << " " << button->objectName().toStdString() << " "
          << text(onScreen(*button));
    }
    // The scale is short: it stays whole while the names give way.
    const CStatusBar2& panes = frame.StatusBar();
    const QWidget* scale = panes.PaneWidget(panes.PositionOf(frame_id::kPaneScale));
    EXPECT_GE(scale->width(), scale->sizeHint().width()) << PaneText(frame, frame_id::kPaneScale);
    EXPECT_TRUE(area.contains(onScreen(*scale)));
  }
}

// The program started on a drawing shows its opening message in the
// message line, which takes only the room the other panes leave: at every
// window width where the paper, group, scale, layer and lock-key panes fit,
// they show their texts whole, and a message too long for the rest is cut,
// told whole in its tool tip.  A short message gives way the same.  Where
// the panes do not fit (the 800 × 600 screen at 144 dots per inch), the
// scale still stays whole and the window stays on the screen.
TEST_F(MainFrameTest, TheMessageLineGivesWayToThePanesOnASmallScreenToo) {
  testsupport::TempDir dir;
  const std::filesystem::path drawing = dir.path() / "plan.jww";
  std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
  // The program's own sink: status texts go to the message line.
  CTORMELINApp app(true);
  ASSERT_TRUE(app.InitInstance({"takeoff", drawing.string()}, true));
  CMainFrame& frame = *app.MainFrame();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const QRect area = frame.screen()->availableGeometry();
  CStatusBar2& bar = frame.StatusBar();
  const QLabel& message = *bar.PaneWidget(CStatusBar2::kMessagePosition);
  const std::string opening = bar.PaneText(CStatusBar2::kMessagePosition);
  ASSERT_NE(opening.find("図形ﾃﾞｰﾀ 33 個, ﾌﾞﾛｯｸﾃﾞｰﾀ 1 個を読み込みました"), std::string::npos) << opening;

  auto settle = [] {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };
  auto expectPanesWhereTheyFit = [&] {
    // The panes fit when their texts and the message line's least width
    // take no more than all the panes have together.
    int wanted = std::max(1, message.minimumWidth()), have = message.width();
    for (int p = 1; p < bar.PaneCount(); ++p) {
      wanted += bar.PaneWidget(p)->sizeHint().width();
      have += bar.PaneWidget(p)->width();
    }
    for (int p = 1; p < bar.PaneCount(); ++p) {
      const QLabel& pane = *bar.PaneWidget(p);
      if (wanted <= have || bar.IndicatorAt(p) == frame_id::kPaneScale) {
        EXPECT_GE(pane.width(), pane.sizeHint().width())
            << bar.PaneText(p) << " (the panes want " << wanted << " of " << have << " pixels)";
      }
    }
    const std::string text = bar.PaneText(CStatusBar2::kMessagePosition);
    const std::string tip = bar.PaneTooltip(CStatusBar2::kMessagePosition);
    if (message.fontMetrics().horizontalAdvance(message.text()) > message.contentsRect().width())
      EXPECT_EQ(tip, TipText(text) + "\n情報");
    else
      EXPECT_EQ(tip, "情報");
  };

  settle();
  {
    SCOPED_TRACE("as opened, " + std::to_string(frame.width()) + " pixels wide");
    EXPECT_TRUE(area.contains(frame.frameGeometry()));
    expectPanesWhereTheyFit();
  }
  for (const char* shown : {opening.c_str(), "保存しました", "範囲を指示"}) {
    StatusPrintf("%s", shown);
    for (const int width : {1366, 1024, 640, 560, 480, 400}) {
      SCOPED_TRACE(std::string(shown) + ", " + std::to_string(width) + " pixels wide");
      frame.resize(width, frame.height());
      settle();
      expectPanesWhereTheyFit();
    }
  }
  // A message that fits shows whole, with the pane's own tip alone.
  frame.resize(1366, frame.height());
  settle();
  EXPECT_EQ(bar.PaneText(CStatusBar2::kMessagePosition), "範囲を指示");
  EXPECT_EQ(bar.PaneTooltip(CStatusBar2::kMessagePosition), "情報");
}

TEST_F(MainFrameTest, ADamagedWindowRectangleGivesAWindowOnTheScreen) {
  struct Case {
    const char* name;
    QVariant left, top, right, bottom;
  } cases[] = {
      {"wider than the int range", -2000000000, -2000000000, 2000000000, 2000000000},
      {"a billion pixels", 0, 0, 1000000000, 1000000000},
      {"at the end of the int range", 2147483000, 2147483000, 2147483647, 2147483647},
      {"at the start of the int range", INT_MIN, INT_MIN, INT_MIN + 500, INT_MIN + 400},
      {"size 0", 100, 100, 100, 100},
      {"too large for int", "99999999999999999999", "-2147483649", "99999999999999999999", "1e9"},
      {"no numbers", "nan", "inf", "x", ""},
  };
  const QRect screens = QGuiApplication::primaryScreen()->availableVirtualGeometry();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto profile = OpenProfile();
      profile->setValue("Window/left", c.left);
      profile->setValue("Window/top", c.top);
      profile->setValue("Window/right", c.right);
      profile->setValue("Window/bottom", c.bottom);
      profile->sync();
    }
    CMainFrame frame;
    const QRect shown = frame.geometry();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(screens.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                         << shown.height();
  }
}

TEST_F(MainFrameTest, AnOutdatedSubItemTableIsReported) {
  {
    MainFrameRecords records;
    records.Load();
    EXPECT_EQ(records.SubItemRowCount, 360);
    EXPECT_TRUE(sink.messages.empty());
  }
  std::string rows;
  for (int i = 0; i < 359; ++i) rows += "01,屋内,01,配管," + std::to_string(142 + i) + ",142\r\n";
  ASSERT_TRUE(CreateDirectoryTree(GetSettingsFolder()));
  testsupport::WriteFileBytes(GetSettingsFilePath("saimoku1.txt"), rows);
  MainFrameRecords records;
  records.Load();
  EXPECT_EQ(records.SubItemRowCount, 359);
  EXPECT_EQ(records.SubItemTable.GetRowCount(), 360);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "現在の寸法属性は、最新ではありません。(359) \nデータファイル読み込み時に更新されます");
}

TEST_F(MainFrameTest, SmallTextSizesOfTheGeneralRecordAreRaised) {
  MainFrameRecords records;
  records.PipeAttributes.Mojihaba = 1.5;
  records.PipeAttributes.Mojitaka = 1.5;
  records.Load();
  EXPECT_EQ(records.PipeAttributes.Mojihaba, 2.0);
  EXPECT_EQ(records.PipeAttributes.Mojitaka, 4.0);
  EXPECT_EQ(records.QuantityTextTemplate.sizeX, 2.0);
  EXPECT_EQ(records.QuantityTextTemplate.sizeY, 4.0);
}

TEST_F(MainFrameTest, FactorsAreTakenOnlyInsideTheirRanges) {
  auto frame = NewFrame();
  MainFrameRecords& r = frame->Records;
  dialogs.text = "2.5";
  frame->OnCommand(frame_id::kTableFactor);
  EXPECT_EQ(r.PipeAttributes.HyouBairitsu, 1.0);
  EXPECT_EQ(dialogs.shownText, "1.0");
  dialogs.text = "2.0";
  frame->OnCommand(frame_id::kTableFactor);
  EXPECT_EQ(r.PipeAttributes.HyouBairitsu, 2.0);
  dialogs.text = "1+2";
  frame->OnCommand(frame_id::kWriteTextSize);
  for (const CSunpouZokusei* record : {&r.PipeAttributes, &r.DuctAttributes, &r.WiringAttributes}) {
    EXPECT_EQ(record->Mojihaba, 3.0);
    EXPECT_EQ(record->Mojitaka, 3.0);
    EXPECT_EQ(record->SunpouMojihaba1, 3.0);
    EXPECT_EQ(record->SunpouMojitaka1, 3.0);
  }
}

TEST_F(MainFrameTest, BarTogglesAndPagesShowTheirBars) {
  auto frame = NewFrame();
  EXPECT_TRUE(frame->LengthBar->isHidden());
  EXPECT_EQ(frame->LengthBar->windowTitle(), QStringLiteral("長さ集計"));
  EXPECT_EQ(frame->DuctBar->property("barId").toInt(), 321);
  frame->OnCommand(frame_id::kLengthSummaryBar);
  EXPECT_FALSE(frame->LengthBar->isHidden());
  EXPECT_TRUE(frame->QuantityBar->isHidden());
  EXPECT_TRUE(frame->Actions().Find(frame_id::kLengthSummaryBar)->isChecked());
  frame->OnCommand(frame_id::kQuantitySummaryBar);
  EXPECT_FALSE(frame->QuantityBar->isHidden());
  EXPECT_TRUE(frame->LengthBar->isHidden());
  frame->ShowWiringTools();
  EXPECT_FALSE(frame->WiringBar->isHidden());
  EXPECT_TRUE(frame->QuantityBar->isHidden());
  frame->ShowPrintTools();
  EXPECT_TRUE(frame->WiringBar->isHidden());
  frame->OnCommand(frame_id::kToggleFileEditBar);
  EXPECT_TRUE(frame->FileEditToolBar->isHidden());
  // A command of a later part is shown, disabled.
  ASSERT_NE(frame->Actions().Find(59166), nullptr);
  EXPECT_FALSE(frame->Actions().Find(59166)->isEnabled());
  EXPECT_EQ(frame->Actions().Find(59166)->text(), QStringLiteral("回路番号で選択 (&N)"));
  // The document's own commands in the menus are enabled and handled.
  for (int command : {117, 32933, 40123, 33433}) {
    ASSERT_NE(frame->Actions().Find(command), nullptr) << command;
    EXPECT_TRUE(frame->Actions().Find(command)->isEnabled()) << command;
  }
}

TEST_F(MainFrameTest, TheOptionBarShowsThePagesOfEachToolFamily) {
  auto frame = NewFrame();
  ToolDialogbarWidget* bar = frame->ToolPagesWidget();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(frame->ToolDialogBar->widget(), bar);
  EXPECT_FALSE(frame->ToolDialogBar->isHidden());
  EXPECT_EQ(frame->ToolDialogBar->windowTitle(), QStringLiteral("ツールバー"));
  // The commands reach the same pages through their view.
  EXPECT_EQ(frame->View().Tools(), &frame->Tools());
  auto shown = [&] {
    std::vector<ToolPageId> pages;
    for (const ToolPagePlace& place : frame->Tools().Pages().Shown()) pages.push_back(place.page);
    return pages;
  };
  EXPECT_EQ(shown(), (std::vector<ToolPageId>{ToolPageId::Pen, ToolPageId::Edit}));
  EXPECT_FALSE(bar->Page(ToolPageId::Pen)->isHidden());

  frame->ShowPrintTools();
  EXPECT_EQ(shown(), std::vector<ToolPageId>{ToolPageId::Print});
  EXPECT_FALSE(bar->Page(ToolPageId::Print)->isHidden());
  EXPECT_TRUE(bar->Page(ToolPageId::Pen)->isHidden());
  frame->ShowAreaTools();
  EXPECT_EQ(shown(), (std::vector<ToolPageId>{ToolPageId::Brush, ToolPageId::SunpouMenseki}));
  EXPECT_FALSE(frame->QuantityBar->isHidden());
  frame->ShowPipeTools();
  EXPECT_EQ(shown(), std::vector<ToolPageId>{ToolPageId::Sunpou});
  EXPECT_FALSE(frame->LengthBar->isHidden());
  frame->ShowDrawingTools();
  EXPECT_EQ(shown(), (std::vector<ToolPageId>{ToolPageId::Pen, ToolPageId::Edit}));

  // A selection enables the edit page's "属性選択" after the views update.
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  line->selected = 1;
  frame->Document().entities.push_back(std::move(line));
  frame->UpdateAllViews(ViewUpdate::ShowCached);
  EXPECT_TRUE(frame->Tools().Pages().Edit.SelectByAttributeEnabled);
}

TEST_F(MainFrameTest, APasteButtonOfAQuantityPageChangesTheSavedDrawing) {
  auto frame = NewFrame();
  auto text = std::make_unique<CDataMoji>();
  text->text = "旧名－旧仕様－7";
  text->sizeX = text->sizeY = 4;
  text->flags = 0x4000;
  text->selected = 1;
  frame->Document().AddEntity(std::move(text), 0, 0, 0);
  frame->ShowQuantityLengthTools();
  CToolDlgKosuu2& page = frame->Tools().Pages().Kosuu2;
  page.SetName("配管");
  page.Spec.Type("50A");
  PageWidget* widget = frame->ToolPagesWidget()->Page(ToolPageId::Kosuu2);
  ASSERT_TRUE(widget && !widget->isHidden());
  QToolButton* paste = nullptr;
  for (QToolButton* button : widget->findChildren<QToolButton*>())
    if (button->toolTip() == QStringLiteral("全属性の貼り付け")) paste = button;
  ASSERT_NE(paste, nullptr);
  frame->Document().SetModifiedFlag(false);
  paste->click();
  EXPECT_TRUE(frame->Document().IsModified());
  EXPECT_EQ(frame->WindowTitle(), "無題 - VESKAR*");

  testsupport::TempDir dir;
  prompts.saveAs = (dir / "quantity.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  std::string error;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
  ASSERT_EQ(saved.entities.size(), 1u);
  const auto& read = dynamic_cast<const CDataMoji&>(*saved.entities[0]);
  EXPECT_EQ(read.text, "配管－50A－7");
  EXPECT_EQ(read.textKind, 30000u);
}

}  // namespace
