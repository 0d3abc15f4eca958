// Every file a user's data passes through, written from the offscreen main
// window while the disk fills (a write or the flush fails), the rename
// over the old file fails, or the old file is read-only: the old file
// stays as it was, no partial file is left beside it, and a message names
// it; a drawing that is refused or fails leaves its wiring file as it
// was.  A target that is a named pipe or a device (or a link to one) is
// left as it was, and a file-size limit fails a save as a full disk does;
// a save into a read-only folder or file system says which is read-only.
// And a drawing of a long name is saved with its wiring file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeViewFrame.h"
#include "catalog/edit/PaletteRows.h"
#include "document/CopyBufferFile.h"
#include "document/DrawingLifecycle.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Settings.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "platform/FileIo.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainWindowFixture.h"
#include "shell/ScriptedPrintDialogs.h"
#include "shell/ShellProfile.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/CommandAddSunpou.h"
#include "takeoff/ui/CAtaiInputDlg.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kSave = 57603;
constexpr int kSaveAs = 57604;
constexpr int kCopy = 57634;
constexpr int kPrint = 57608;
constexpr int kPaletteEditor = 32954;
constexpr int kExit = 57665;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// A way for a write to fail: a fault met by the writer, the old file made
/// read-only, or (a drawing's save) pictures that would be left out.
struct Fault {
  const char* name;
  FileWriteFault fault;
  bool readOnly;
  bool picturesLeftOut = false;
};

/// A file that an action of the main window writes.
struct Writer {
  const char* name;
  fs::path target;
  std::function<void()> write;
};

class WriteFaultsTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    previousBuffer = SetCopyBufferFolderOverride(bufferDir.path().string() + "/");
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    frame->SetPrintDialogs(&printDialogs);
    frame->SetViewDialogs(&viewDialogs);
    QPrinter& printer = *frame->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(100);
    frame->resize(1000, 700);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    prompts.saveAs = (dir / "plan.jww").string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
  }
  void TearDown() override {
    SetFileWriteFault(FileWriteFault::None);
    MainFrameTest::TearDown();
    SetCopyBufferFolderOverride(previousBuffer);
  }

  /// A pipe run on the write layer "1F" / "配管", selected, as the pipe
  /// takeoff command makes it.
  void AddSelectedPipeRun() {
    CTORMELINDoc& doc = frame->Document();
    doc.GroupName[0] = "1F";
    doc.LayerName[0][0] = "配管";
    frame->Records.PipeAttributes.LGShowWay = 0;
    frame->Records.PipeAttributes.SenHabaGroupNo =
        static_cast<std::int32_t>(frame->Records.PenNumberTable.Entries().lower_bound(1001)->first);
    auto& command = frame->View().Commands().Get<CommandAddSunpou>();
    ASSERT_NE(command.CreatePipeSunpou(CDataSen(0.0, 0.0, 1500.0, 0.0), ""), nullptr);
    for (auto& entity : doc.entities) entity->selected = 1;
    frame->ShowPipeTools();
    frame->UpdateCommandStates();
  }
  /// The print options' output form, asked again for this print.
  void Print(int outputForm, const fs::path& target) {
    frame->View().PrintSettingsConfirmed = 0;
    printDialogs.outputForm = outputForm;
    prompts.saveAs = target.string();
    ASSERT_TRUE(frame->Actions().Trigger(kPrint));
  }

  /// What `body` gives, run in a child process of this one, which must
  /// live to report: the child saves and does not draw (the view's drawing
  /// threads are not there after the fork).  A child that does not end is
  /// ended, and a failure.
  std::string InChildProcess(const std::function<std::string()>& body) {
    int report[2];
    if (::pipe(report) != 0) {
      ADD_FAILURE() << "no pipe: " << std::strerror(errno);
      return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      const std::string text = body();
      [[maybe_unused]] const ssize_t sent = ::write(report[1], text.data(), text.size());
      ::_exit(0);
    }
    ::close(report[1]);
    std::string text;
    if (child < 0) {
      ADD_FAILURE() << "no child process: " << std::strerror(errno);
      ::close(report[0]);
      return text;
    }
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 1200 && (ended = ::waitpid(child, &status, WNOHANG)) == 0; ++i) QTest::qWait(50);
    if (ended == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ADD_FAILURE() << "the child process did not end";
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return text;
  }
  /// The messages shown, each on its own lines.
  std::string Messages() const {
    std::string messages;
    for (const std::string& message : sink.messages) messages += message + "\n";
    return messages;
  }

  testsupport::TempDir bufferDir;
  std::string previousBuffer;
  shelltest::ScriptedPrintDialogs printDialogs;
  shelltest::ScriptedViewDialogs viewDialogs;
};

TEST_F(WriteFaultsTest, AFailedWriteOfAnyFileKeepsTheOldFileLeavesNoPartialFileAndSaysSo) {
  AddSelectedPipeRun();
  PaletteRows palette;
  palette.FromFileText(TDPalette(false).ToFileText());
  viewDialogs.editedPalette = palette;
  const auto settings = [](const char* name) { return fs::path(GetSettingsFilePath(name)); };
  const Writer writers[] = {
      {"drawing", dir / "plan.jww", [&] { ASSERT_TRUE(frame->Actions().Trigger(kSave)); }},
      {"wiring attribute file", dir / "plan.es1", [&] { ASSERT_TRUE(frame->Actions().Trigger(kSave)); }},
      {"summary file", dir / "1F-配管.ss0",
       [&] { QTest::mouseClick(frame->SummaryBars().Length()->Button(1710), Qt::LeftButton); }},
      {"takeoff attribute file", settings("Sunattr.txt"), [&] { frame->SaveSettingsFiles(); }},
      {"pen-number file", settings("pipwidno.txt"), [&] { frame->SaveSettingsFiles(); }},
      {"sub-item file", settings("saimoku1.txt"), [&] { frame->SaveSettingsFiles(); }},
      {"view settings", settings("view.txt"), [&] { frame->SaveSettingsFiles(); }},
      {"page header and footer texts", settings("HFText.txt"), [&] { frame->SaveSettingsFiles(); }},
      {"palette", fs::path(TDPalette::PaletteFilePath()), [&] { ASSERT_TRUE(frame->Actions().Trigger(kPaletteEditor)); }},
      {"riser presets", settings("keisoku.txt"),
       [&] {
         CAtaiInputDlg dialog(QStringLiteral("1.5"));
         dialog.accept();
       }},
      {"copy buffer", bufferDir / kCopyBufferFileName, [&] { ASSERT_TRUE(frame->Actions().Trigger(kCopy)); }},
      {"picture", dir / "plan.jpg", [&] { Print(CSetPrnBefore::kJpeg, dir / "plan.jpg"); }},
      {"vector picture", dir / "plan.svg", [&] { Print(CSetPrnBefore::kMetafile, dir / "plan.svg"); }},
      {"PDF", dir / "plan.pdf", [&] { Print(CSetPrnBefore::kVector, dir / "plan.pdf"); }},
  };
  const Fault faults[] = {
      {"disk full while writing", FileWriteFault::Write, false},
      {"disk full at the flush", FileWriteFault::Flush, false},
      {"rename fails", FileWriteFault::Rename, false},
      {"read-only file", FileWriteFault::None, true},
  };
  // The old drawing written below stands for another program's: saving
  // over it is confirmed.
  prompts.answer = PromptAnswer::Yes;
  // Each file written once, so that every file the actions write is there.
  for (const Writer& writer : writers) writer.write();
  sink.messages.clear();
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    const std::string fileName = writer.target.filename().string();
    ASSERT_TRUE(fs::exists(writer.target)) << writer.target;
    for (const Fault& fault : faults) {
      SCOPED_TRACE(fault.name);
      const std::string old = "old " + fileName;
      testsupport::WriteFileBytes(writer.target, old);
      const std::vector<std::string> before = Entries(writer.target.parent_path());
      if (fault.readOnly) fs::permissions(writer.target, fs::perms::owner_read | fs::perms::group_read);
      SetFileWriteFault(fault.fault, "/" + fileName);
      writer.write();
      SetFileWriteFault(FileWriteFault::None);
      EXPECT_EQ(testsupport::ReadFileBytes(writer.target), old);
      EXPECT_EQ(Entries(writer.target.parent_path()), before);
      const auto told = std::find_if(sink.messages.begin(), sink.messages.end(), [&](const std::string& message) {
        return message.find(fileName) != std::string::npos;
      });
      EXPECT_NE(told, sink.messages.end()) << (sink.messages.empty() ? "no message" : sink.messages.back());
      sink.messages.clear();
      fs::permissions(writer.target, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

/// The settings files "終了" writes.
constexpr const char* kExitFiles[] = {"saimoku1.txt", "Sunattr.txt",  "SunDattr.txt", "SunEattr.txt",
                                      "JwwAttr.txt",  "pipwidno.txt", "view.txt",     "HFText.txt"};

/// The text of one message that tells `file` was not saved: its name,
/// then its reason; "" when the message does not name it.
std::string UnsavedText(const std::string& told, const std::string& file) {
  const std::size_t at = told.find(file + "の保存に失敗しました\n");
  if (at == std::string::npos) return {};
  const std::size_t end = std::min(told.find("\n\n", at), told.size());
  return told.substr(at, end - at);
}

// "終了" on a full disk: every settings file that cannot be written keeps
// what it held and is named in one message, each with its reason, instead
// of one box per file.
TEST_F(WriteFaultsTest, AFullDiskAtExitNamesEverySettingsFileNotSavedInOneMessage) {
  for (const char* file : kExitFiles) testsupport::WriteFileBytes(GetSettingsFilePath(file), std::string("old ") + file);
  sink.messages.clear();
  SetFileWriteFault(FileWriteFault::Write);
  ASSERT_TRUE(frame->Actions().Trigger(kExit));
  SetFileWriteFault(FileWriteFault::None);
  EXPECT_FALSE(frame->isVisible());

  ASSERT_EQ(sink.messages.size(), 1u);
  const std::string full = std::strerror(ENOSPC);
  for (const char* file : kExitFiles) {
    SCOPED_TRACE(file);
    EXPECT_EQ(testsupport::ReadFileBytes(GetSettingsFilePath(file)), std::string("old ") + file);
    // The file's own text: its name, then its reason naming its path.
    const std::string reason = UnsavedText(sink.messages[0], file);
    ASSERT_FALSE(reason.empty()) << sink.messages[0];
    EXPECT_NE(reason.find(GetSettingsFilePath(file)), std::string::npos) << reason;
    EXPECT_NE(reason.find(full), std::string::npos) << reason;
  }
}

// "終了" when the settings folder cannot be made (a file stands where it
// belongs): the one message names every settings file, each with the
// folder that could not be made, and the file in the way keeps its bytes.
TEST_F(WriteFaultsTest, ASettingsFolderThatCannotBeMadeAtExitIsToldInTheOneMessageForEveryFile) {
  const fs::path folder = fs::path(GetSettingsFolder()).parent_path();
  fs::remove_all(folder);
  testsupport::WriteFileBytes(folder, "in the way");
  sink.messages.clear();
  ASSERT_TRUE(frame->Actions().Trigger(kExit));
  EXPECT_FALSE(frame->isVisible());
  const std::string inTheWay = testsupport::ReadFileBytes(folder);
  fs::remove(folder);

  EXPECT_EQ(inTheWay, "in the way");
  ASSERT_EQ(sink.messages.size(), 1u) << ::testing::PrintToString(sink.messages);
  const std::string notMade = "保存ディレクトリの作成に失敗しました(" + GetSettingsFolder() +
                              "): 同じ名前のものが既にあります (" + std::strerror(EEXIST) + ")";
  for (const char* file : kExitFiles) {
    SCOPED_TRACE(file);
    EXPECT_EQ(UnsavedText(sink.messages[0], file), file + std::string("の保存に失敗しました\n") + notMade)
        << sink.messages[0];
  }
}

TEST_F(WriteFaultsTest, ADrawingSaveThatIsRefusedOrFailsLeavesTheWiringFileBesideItAsItWas) {
  AddSelectedPipeRun();
  // A picture of the drawing, in its image folder.
  const fs::path images = frame->Lifecycle().CreateImageTempFolder((dir / "plan.jww").string());
  ASSERT_FALSE(images.empty());
  testsupport::WriteFileBytes(images / "pic.bmp", std::string(64, 'B'));
  auto picture = std::make_unique<CDataMoji>();
  picture->text = "^@BM%temp%pic.bmp,100,80";
  Doc().AddEntity(std::move(picture), 0, 0, 0);
  ActivateView();
  QAction* saveAs = MenuItem("名前を付けて保存 (&A)...");
  ASSERT_NE(saveAs, nullptr);
  // Another drawing with its own wiring file, chosen (and its replacement
  // confirmed) in the save dialog.
  const fs::path other = dir / "other.jww";
  testsupport::WriteFileBytes(other, testsupport::ReadFileBytes(dir / "plan.jww"));
  struct Way {
    const char* name;
    fs::path drawing;
    std::function<void()> save;
  };
  const Way ways[] = {
      {"Ctrl+S", dir / "plan.jww", [&] { Key(Qt::Key_S, Qt::ControlModifier); }},
      {"名前を付けて保存 over another drawing", other,
       [&] {
         prompts.saveAs = other.string();
         saveAs->trigger();
       }},
  };
  const Fault faults[] = {
      {"disk full while writing", FileWriteFault::Write, false, false},
      {"disk full at the flush", FileWriteFault::Flush, false, false},
      {"rename fails", FileWriteFault::Rename, false, false},
      {"read-only drawing", FileWriteFault::None, true, false},
      {"pictures would be left out, answered No", FileWriteFault::None, false, true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string fileName = way.drawing.filename().string();
    const fs::path wiring = fs::path(way.drawing).replace_extension(".es1");
    const std::string drawingBefore = testsupport::ReadFileBytes(way.drawing);
    for (const Fault& fault : faults) {
      SCOPED_TRACE(fault.name);
      for (const bool hasWiring : {true, false}) {
        SCOPED_TRACE(hasWiring ? "with its wiring file" : "without a wiring file");
        const std::string wiringBefore = "old " + wiring.filename().string();
        if (hasWiring)
          testsupport::WriteFileBytes(wiring, wiringBefore);
        else
          fs::remove(wiring);
        const std::vector<std::string> before = Entries(dir.path());
        if (fault.readOnly) fs::permissions(way.drawing, fs::perms::owner_read | fs::perms::group_read);
        // The picture gone from the image folder: the save asks whether to
        // leave it out, answered No.
        if (fault.picturesLeftOut) fs::rename(images / "pic.bmp", images / "away");
        SetFileWriteFault(fault.fault, "/" + fileName);
        way.save();
        SetFileWriteFault(FileWriteFault::None);
        if (fault.picturesLeftOut) fs::rename(images / "away", images / "pic.bmp");
        fs::permissions(way.drawing, fs::perms::owner_read | fs::perms::owner_write);

        EXPECT_EQ(testsupport::ReadFileBytes(way.drawing), drawingBefore);
        EXPECT_EQ(fs::exists(wiring), hasWiring);
        if (hasWiring) {
          EXPECT_EQ(testsupport::ReadFileBytes(wiring), wiringBefore);
        }
        EXPECT_EQ(Entries(dir.path()), before);
        EXPECT_EQ(frame->Lifecycle().PathName(), (dir / "plan.jww").string());
        EXPECT_EQ(prompts.questions.size(), fault.picturesLeftOut ? 1u : 0u);
        prompts.questions.clear();
        if (fault.picturesLeftOut) {
          EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
        } else {
          ASSERT_EQ(sink.messages.size(), 1u);
          EXPECT_NE(sink.messages[0].find("元のファイルはそのままです"), std::string::npos) << sink.messages[0];
          EXPECT_NE(sink.messages[0].find(fileName), std::string::npos) << sink.messages[0];
          // A full disk in the program's words, the system's own text
          // only in parentheses after them.
          if (fault.fault == FileWriteFault::Write || fault.fault == FileWriteFault::Flush) {
            EXPECT_TRUE(sink.messages[0].ends_with("図面ファイルを保存できませんでした。元のファイルはそのままです。\n" +
                                                   way.drawing.string() + " に書き込めません: ディスクの空きが足りません (" +
                                                   std::strerror(ENOSPC) + ")"))
                << sink.messages[0];
          }
        }
        sink.messages.clear();
      }
    }
  }
}

TEST_F(WriteFaultsTest, AWiringFileThatCannotBeWrittenKeepsTheDrawingAsItWasToo) {
  AddSelectedPipeRun();
  ActivateView();
  const fs::path drawing = dir / "plan.jww";
  const fs::path wiring = dir / "plan.es1";
  const std::string drawingBefore = testsupport::ReadFileBytes(drawing);
  const Fault faults[] = {
      {"disk full while writing", FileWriteFault::Write, false},
      {"disk full at the flush", FileWriteFault::Flush, false},
      {"read-only wiring file", FileWriteFault::None, true},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    testsupport::WriteFileBytes(wiring, "old plan.es1");
    const std::vector<std::string> before = Entries(dir.path());
    if (fault.readOnly) fs::permissions(wiring, fs::perms::owner_read | fs::perms::group_read);
    SetFileWriteFault(fault.fault, "/plan.es1");
    Key(Qt::Key_S, Qt::ControlModifier);
    SetFileWriteFault(FileWriteFault::None);
    fs::permissions(wiring, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(testsupport::ReadFileBytes(drawing), drawingBefore);
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), "old plan.es1");
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("元のファイルはそのままです"), std::string::npos) << sink.messages[0];
    EXPECT_NE(sink.messages[0].find("plan.es1"), std::string::npos) << sink.messages[0];
    sink.messages.clear();
  }
}

TEST_F(WriteFaultsTest, AFileThatMemoryRunsOutForKeepsTheOldFileAndSaysSoInTheProgramsWords) {
  AddSelectedPipeRun();
  ActivateView();
  const Writer writers[] = {
      {"drawing", dir / "plan.jww", [&] { Key(Qt::Key_S, Qt::ControlModifier); }},
      {"wiring attribute file", dir / "plan.es1", [&] { Key(Qt::Key_S, Qt::ControlModifier); }},
      {"copy buffer", bufferDir / kCopyBufferFileName, [&] { ASSERT_TRUE(frame->Actions().Trigger(kCopy)); }},
  };
  for (const Writer& writer : writers) writer.write();
  sink.messages.clear();
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    const std::string fileName = writer.target.filename().string();
    const std::string old = "old " + fileName;
    testsupport::WriteFileBytes(writer.target, old);
    const std::vector<std::string> before = Entries(writer.target.parent_path());
    SetFileWriteFault(FileWriteFault::Memory, "/" + fileName);
    writer.write();
    SetFileWriteFault(FileWriteFault::None);
    EXPECT_EQ(testsupport::ReadFileBytes(writer.target), old);
    EXPECT_EQ(Entries(writer.target.parent_path()), before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find(fileName + ": メモリが足りません"), std::string::npos) << sink.messages[0];
    EXPECT_EQ(sink.messages[0].find("bad_alloc"), std::string::npos) << sink.messages[0];
    sink.messages.clear();
  }
}

/// A target that is not a regular file, made at `path`.
struct SpecialTarget {
  const char* name;
  mode_t type;
  bool linked;  ///< `path` is a link to it, beside it.
};

/// Makes `target` at `path`; false when this user may not make it.
bool MakeSpecialTarget(const SpecialTarget& target, const fs::path& path) {
  const fs::path made = target.linked ? path.parent_path() / ("real-" + path.filename().string()) : path;
  const int result = target.type == S_IFIFO ? ::mkfifo(made.c_str(), 0666)
                                            : ::mknod(made.c_str(), S_IFCHR | 0666, makedev(1, 3));
  if (result != 0) return false;
  if (target.linked) fs::create_symlink(made.filename(), path);
  return true;
}

/// The type of what `path` names, links not followed.
mode_t TypeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

TEST_F(WriteFaultsTest, ATargetThatIsNotARegularFileIsRefusedLeftAsItWasAndNamed) {
  // A named pipe, a device node or a link to one is never replaced by a
  // file (nor opened: a pipe would wait for a reader).
  AddSelectedPipeRun();
  struct Writer {
    const char* name;
    fs::path target;
    std::function<void()> write;
    /// Read by Qt before it is written: without the check a named pipe
    /// there would make the test wait for a writer, so only the device
    /// rows are run.
    bool readFirst = false;
  };
  const Writer writers[] = {
      {"drawing", dir / "plan.jww", [&] { ASSERT_TRUE(frame->Actions().Trigger(kSave)); }},
      {"wiring attribute file", dir / "plan.es1", [&] { ASSERT_TRUE(frame->Actions().Trigger(kSave)); }},
      {"pen-number file", fs::path(GetSettingsFilePath("pipwidno.txt")), [&] { frame->SaveSettingsFiles(); }},
      {"copy buffer", bufferDir / kCopyBufferFileName, [&] { ASSERT_TRUE(frame->Actions().Trigger(kCopy)); }},
      {"PDF", dir / "plan.pdf", [&] { Print(CSetPrnBefore::kVector, dir / "plan.pdf"); }},
      {"profile", fs::path(ProfilePath()), [&] { frame->SaveWindowRect(); }, true},
  };
  // The device rows last: only the superuser may make a device node.
  const SpecialTarget targets[] = {
      {"named pipe", S_IFIFO, false},
      {"link to a named pipe", S_IFIFO, true},
      {"device node", S_IFCHR, false},
      {"link to a device node", S_IFCHR, true},
  };
  // The old files written below stand for another program's: saving over
  // them is confirmed.
  prompts.answer = PromptAnswer::Yes;
  // Each file written once, so that every file the actions write is there.
  for (const Writer& writer : writers) writer.write();
  bool profileTold = false;
  for (const SpecialTarget& target : targets) {
    SCOPED_TRACE(target.name);
    for (const Writer& writer : writers) {
      SCOPED_TRACE(writer.name);
      if (writer.readFirst && target.type == S_IFIFO) continue;
      const fs::path real = writer.target.parent_path() / ("real-" + writer.target.filename().string());
      fs::create_directories(writer.target.parent_path());
      fs::remove(writer.target);
      if (!MakeSpecialTarget(target, writer.target)) {
        if (target.type == S_IFCHR) GTEST_SKIP() << "cannot make a device node here";
        FAIL() << "cannot make " << writer.target;
      }
      const std::vector<std::string> before = Entries(writer.target.parent_path());
      sink.messages.clear();
      writer.write();
      EXPECT_EQ(TypeOf(writer.target), target.linked ? S_IFLNK : target.type);
      if (target.linked) {
        EXPECT_EQ(TypeOf(real), target.type);
      }
      EXPECT_EQ(Entries(writer.target.parent_path()), before);
      const std::string fileName = writer.target.filename().string();
      const auto told = std::find_if(sink.messages.begin(), sink.messages.end(), [&](const std::string& message) {
        return message.find(fileName) != std::string::npos;
      });
      // The profile is told of once, until it is a file again and read.
      if (!writer.readFirst || !profileTold) {
        EXPECT_NE(told, sink.messages.end()) << (sink.messages.empty() ? "no message" : sink.messages.back());
      }
      if (writer.readFirst) profileTold = true;
      fs::remove(writer.target);
      fs::remove(real);
      // The next writer may write this file as well (a save writes the
      // drawing and its wiring file).
      testsupport::WriteFileBytes(writer.target, "old");
    }
  }
}

TEST_F(WriteFaultsTest, AFileSizeLimitReachedDuringASaveKeepsTheOldFilesAndSaysSo) {
  // The limit of `ulimit -f` would end the program with SIGXFSZ; the write
  // fails instead, as on a full disk.  Set in a child process.
  AddSelectedPipeRun();
  const fs::path targets[] = {dir / "plan.jww", dir / "plan.es1"};
  for (const fs::path& target : targets) testsupport::WriteFileBytes(target, "old " + target.filename().string());
  // The old files stand for another program's: saving over them is confirmed.
  prompts.answer = PromptAnswer::Yes;
  const std::vector<std::string> before = Entries(dir.path());
  const std::string messages = InChildProcess([&] {
    const rlimit limit{512, 512};
    if (::setrlimit(RLIMIT_FSIZE, &limit) == 0) frame->Actions().Trigger(kSave);
    return Messages();
  });
  // The drawing does not fit, so neither file is replaced.
  for (const fs::path& target : targets) EXPECT_EQ(testsupport::ReadFileBytes(target), "old " + target.filename().string());
  EXPECT_NE(messages.find((dir / "plan.jww").string() + " に書き込めません: ファイルが大きすぎます (" +
                          std::strerror(EFBIG) + ")"),
            std::string::npos)
      << messages;
  EXPECT_EQ(Entries(dir.path()), before);
}

/// Writes `text` to a file of /proc/self; false when it cannot.
bool WriteProcessFile(const char* name, const std::string& text) {
  const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

/// In a child process: `folder` becomes a file system of its own holding
/// `file`, mounted read-only, seen by this process only (its own mount
/// namespace, in a user namespace of its own where the system lets any
/// user make one).  "" when done, else why it could not be done.
std::string MountReadOnly(const fs::path& folder, const fs::path& file) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
    if (!WriteProcessFile("/proc/self/setgroups", "deny") ||
        !WriteProcessFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcessFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "no user namespace of its own";
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return std::string("no mount namespace of its own: ") + std::strerror(errno);
  }
  // Nothing mounted here reaches any other process.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0)
    return std::string("no file system can be mounted: ") + std::strerror(errno);
  testsupport::WriteFileBytes(file, "old");
  if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return std::string("the file system cannot be made read-only: ") + std::strerror(errno);
  return {};
}

/// In a child process: its files are used as an ordinary user's, so that
/// a folder's permissions hold for it.  "" when done, else why not.
std::string GiveUpSuperuserRights() {
  if (::geteuid() != 0) return {};
  constexpr uid_t kNobody = 65534;
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
      ::setresuid(kNobody, kNobody, kNobody) != 0)
    return std::string("the superuser's rights cannot be given up: ") + std::strerror(errno);
  return {};
}

// Save As into a place that takes no file: a read-only folder, or a file
// system mounted read-only, under a new name or over a drawing there that
// could itself be written.  The message says the folder or the place is
// read-only, not the file.
TEST_F(WriteFaultsTest, ASaveAsIntoAReadOnlyFolderOrFileSystemSaysTheFolderOrThePlaceIsReadOnly) {
  AddSelectedPipeRun();
  // Reached by an ordinary user too.
  fs::permissions(dir.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  const fs::path folder = dir / "folder";
  const fs::path disc = dir / "disc";
  fs::create_directory(folder);
  fs::create_directory(disc);
  testsupport::WriteFileBytes(folder / "old.jww", "old");
  ASSERT_EQ(::chmod((folder / "old.jww").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  struct Place {
    const char* name;
    fs::path folder;
    std::function<std::string()> arrange;  // in the child: "" or why not
    std::string why;
  };
  const Place places[] = {
      {"a read-only folder", folder, GiveUpSuperuserRights,
       std::string("フォルダーが読み取り専用です (") + std::strerror(EACCES) + ")"},
      {"a read-only file system", disc, [&] { return MountReadOnly(disc, disc / "old.jww"); },
       std::string("読み取り専用の場所です (") + std::strerror(EROFS) + ")"},
  };
  std::string unarranged;
  for (const Place& place : places) {
    for (const char* name : {"new.jww", "old.jww"}) {
      SCOPED_TRACE(std::string(place.name) + ", " + name);
      const fs::path target = place.folder / name;
      const std::string report = InChildProcess([&] {
        const std::string refused = place.arrange();
        if (!refused.empty()) return "cannot be arranged: " + refused;
        prompts.saveAs = target.string();
        frame->Actions().Trigger(kSaveAs);
        std::string contents = Messages();
        for (const std::string& entry : Entries(place.folder)) contents += entry + " ";
        return contents + (Doc().IsModified() ? "modified" : "saved");
      });
      if (report.starts_with("cannot be arranged: ")) {
        unarranged += std::string(place.name) + ": " + report + "; ";
        continue;
      }
      EXPECT_EQ(report, "エラーが発生しました。\n図面ファイルを保存できませんでした。元のファイルはそのままです。\n" +
                            target.string() + " に書き込めません: " + place.why + "\nold.jww modified");
    }
  }
  ::chmod(folder.c_str(), 0755);
  if (!unarranged.empty()) GTEST_SKIP() << unarranged;
}

TEST_F(WriteFaultsTest, ADrawingOfALongNameIsSavedWithItsWiringFileAndTheLeftoverOfAKilledSaveGoes) {
  // 82 characters of two bytes in the code page: 250 bytes with ".jww",
  // within the 255 of a file name.
  std::string title;
  for (int i = 0; i < 82; ++i) title += "図";
  const fs::path drawing = dir / (title + ".jww");
  // What a save killed during its write left: a temporary file that no
  // running program holds.
  std::string leftover;
  {
    AtomicFileWriter killed(drawing.string());
    ASSERT_TRUE(killed.Open()) << killed.Error();
    leftover = killed.TempPath();
  }
  testsupport::WriteFileBytes(leftover, std::string(4096, 'x'));

  AddSelectedPipeRun();
  prompts.saveAs = drawing.string();
  QAction* saveAs = shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8("名前を付けて保存 (&A)..."));
  ASSERT_NE(saveAs, nullptr);
  saveAs->trigger();
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(frame->Lifecycle().PathName(), drawing.string());
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_TRUE(fs::exists(dir / (title + ".es1")));
  EXPECT_FALSE(fs::exists(leftover));
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(drawing.string()), 1);
  EXPECT_EQ(saved.entities.size(), Doc().entities.size());
}

}  // namespace
