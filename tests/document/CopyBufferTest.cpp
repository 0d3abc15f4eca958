// The copy buffer file: its private folder, copy relative to the base
// point, damaged buffers, and a paste in another running process.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "DocumentTestSupport.h"
#include "document/CopyBufferFile.h"
#include "document/DrawingLifecycle.h"
#include "model/CTORMELINDoc.h"
#include "platform/Archive.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::RecordingSink;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

namespace {

/// Uses the per-user folder rules instead of the test's folder.
class NoFolderOverride {
 public:
  // The setter returns the folder it replaces, which the destructor puts back, so the tests that
  // follow keep writing to their own folder.
  NoFolderOverride() : previous_(SetCopyBufferFolderOverride("")) {}
  ~NoFolderOverride() { SetCopyBufferFolderOverride(previous_); }

 private:
  std::string previous_;
};

// lstat reports on a link itself rather than on its target. If it fails, the zeroed struct gives
// mode 0, which no expectation here accepts.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode & 0777;
}

TEST(CopyBufferFolder, OnlyAFolderOfTheUsersOwnIsUsed) {
  NoFolderOverride perUser;
  TempDir runtime, temp;
  // With TMPDIR redirected, the fallback folder, which carries the effective user id, is created
  // inside a folder this test owns.
  ScopedEnv tmpdir("TMPDIR", temp.path().string());
  const std::string fallback = temp.path().string() + "/takeoff-" + std::to_string(::geteuid()) + "/";

  ::chmod(runtime.path().c_str(), 0700);
  {
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().string());
    EXPECT_EQ(CopyBufferFolder(), runtime.path().string() + "/takeoff/");
    EXPECT_EQ(ModeOf(runtime.path().string() + "/takeoff"), 0700u);
  }
  ::chmod(runtime.path().c_str(), 0755);
  {
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().string());
    EXPECT_EQ(CopyBufferFolder(), fallback) << "a runtime folder open to others is passed over";
    EXPECT_EQ(ModeOf(runtime.path().string()), 0755u) << "and never changed";
    EXPECT_EQ(ModeOf(fallback), 0700u);
  }
  {
    ScopedEnv env("XDG_RUNTIME_DIR", "");
    // The folder made by the step before must go first, so that a link can take its name.
    fs::remove(fallback);
    // The fallback path ends in a slash; parent_path() drops just that slash and yields the name
    // the link needs.
    fs::create_directory_symlink(runtime.path(), fs::path(fallback).parent_path());
    std::string error;
    EXPECT_EQ(CopyBufferFolder(&error), "") << "a link planted in the temporary folder is refused";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(CopyBufferPath(), "");
  }
}

// The members are built in this order: doc needs the frame, and life needs both. They are
// destroyed in reverse, so nothing outlives what it points to. The null stands where the dialogs
// would be, as these flows ask nothing.
struct Session {
  FakeFrame frame;
  CTORMELINDoc doc{&frame};
  DrawingLifecycle life{doc, &frame, nullptr};
};

TEST(CopyBuffer, CopiesTheSelectionRelativeToTheBasePointAndNothingWithoutOne) {
  RecordingSink sink;
  Session s;
  // Less the base point (100, 50), this line must be stored as (10, 10) to (20, 10). The second
  // line stays unselected and must not be copied.
  auto line = MakeLine(110, 60, 120, 60);
  line->selected = 1;
  s.doc.entities.push_back(std::move(line));
  s.doc.entities.push_back(MakeLine(0, 0, 1, 1));
  s.doc.blocks.push_back(MakeDefinition(0, "unused", 1));
  s.doc.editBaseX = 100;
  s.doc.editBaseY = 50;
  ASSERT_EQ(CopySelection(s.life), 1);

  CopyBufferContents read;
  ASSERT_EQ(ReadCopyBuffer(CopyBufferPath(), read), 1);
  EXPECT_EQ(read.documentId, s.life.DocumentId());
  ASSERT_EQ(read.entities.size(), 1u);
  const auto& copied = static_cast<const CDataSen&>(*read.entities[0]);
  EXPECT_DOUBLE_EQ(copied.startX, 10);
  EXPECT_DOUBLE_EQ(copied.startY, 10);
  EXPECT_DOUBLE_EQ(copied.endX, 20);
  EXPECT_EQ(read.blocks.size(), 1u) << "every definition travels";

  // The bytes are kept so that the copy with an empty selection can be shown to leave the file as
  // it was, without a message.
  const std::string bytes = ReadFileBytes(CopyBufferPath());
  s.doc.SelectAll(0);
  EXPECT_EQ(CopySelection(s.life), 0);
  EXPECT_EQ(ReadFileBytes(CopyBufferPath()), bytes) << "nothing selected: the earlier buffer stays";
  EXPECT_TRUE(sink.messages.empty());
}

TEST(CopyBuffer, ADamagedBufferIsReportedAndChangesNothing) {
  RecordingSink sink;
  Session s;
  auto line = MakeLine(0, 0, 1, 1);
  line->selected = 1;
  s.doc.entities.push_back(std::move(line));
  s.doc.entities.push_back(MakeInsertion(0));
  s.doc.entities.back()->selected = 1;
  s.doc.blocks.push_back(MakeDefinition(0, "door", 2));
  ASSERT_EQ(CopySelection(s.life), 2);
  const std::string good = ReadFileBytes(CopyBufferPath());
  s.doc.copyBuffer.Clear();
  // This mark in the in-memory buffer survives only if a failed read leaves the document's earlier
  // contents alone.
  s.doc.copyBuffer.documentId = "kept";

  // Every cut of the file and a count far beyond the data.
  std::vector<std::string> damaged;
  // The cuts start with the empty file and go up in steps of 7 bytes, always short of the full
  // length.
  for (std::size_t n = 0; n < good.size(); n += 7) damaged.push_back(good.substr(0, n));
  CArchive huge;
  // The count promises over two thousand million objects with no data behind it, so the reader
  // must refuse it instead of trying to make room for them.
  huge << std::string("TORM20240101000000");
  huge.WriteCount(0x7FFFFFFF);
  damaged.push_back(huge.TakeData());
  // A complete buffer followed by extra bytes is damaged as well: the reader has to end exactly at
  // the end of the data.
  damaged.push_back(good + "trailing");
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    WriteFileBytes(CopyBufferPath(), bytes);
    sink.messages.clear();
    EXPECT_EQ(PasteCopyBuffer(s.life), 0);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(s.doc.copyBuffer.documentId, "kept");
    EXPECT_EQ(s.frame.pasteCommands, 0);
  }
  EXPECT_EQ(s.doc.entities.size(), 2u);
}

/// The drawing copied from in the first process: an insertion of "door"
/// (which holds an insertion of "knob") at (110, 60), base point (100, 50).
void FillDrawing(CJwwDoc& doc) {
  // The definition's members are two lines and then the insertion of 1, so the nested insertion is
  // members[2]. The tests below rely on that position.
  doc.blocks.push_back(MakeDefinition(0, "door", 2, 1));
  doc.blocks.push_back(MakeDefinition(1, "knob", 1));
  doc.entities.push_back(MakeInsertion(0, 110, 60));
  doc.entities.back()->selected = 1;
  doc.entities.push_back(MakeLine(0, 0, 5, 5));
}

TEST(CopyBufferBetweenProcesses, ABlockInsertionArrivesWithItsDefinitions) {
  Session s;
  FillDrawing(s.doc);
  // The insertion at (110, 60) is stored relative to this point as (10, 10). The child places the
  // buffer at (500, 500), which gives the (510, 510) checked at the end.
  s.doc.editBaseX = 100;
  s.doc.editBaseY = 50;
  ASSERT_EQ(CopySelection(s.life), 1);

  TempDir out;
  const fs::path pasted = out / "pasted.jww";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child has to read the very buffer this process wrote, so it is told the folder instead of
  // working one out.
  env.insert(kChildCopyFolderVariable, QString::fromStdString(CopyBufferFolder()));
  env.insert(kPasteOutVariable, QString::fromStdString(pasted.string()));
  QProcess child;
  child.setProcessEnvironment(env);
  // With both channels merged, the failure text below also holds what the child wrote to its error
  // output.
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The child is this same test program; the variables set above make it paste instead of running
  // the tests.
  child.start(QCoreApplication::applicationFilePath(), {});
  ASSERT_TRUE(child.waitForFinished(120000));
  ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();

  CJwwDoc result;
  ASSERT_EQ(result.ReadJwwFile(pasted.string()), 1);
  ASSERT_EQ(result.entities.size(), 2u);
  const auto& own = static_cast<const CDataBlock&>(*result.entities[0]);
  EXPECT_EQ(DefinitionOf(result.blocks, own.blockNumber)->name, "own") << "the drawing's own insertion is untouched";
  const auto& placed = static_cast<const CDataBlock&>(*result.entities[1]);
  // Both "own" and the buffer's "door" start as number 0, so the paste must renumber "door".
  // Looking up the placed insertion's number shows whether the insertion was renumbered with it.
  const CDataList* door = DefinitionOf(result.blocks, placed.blockNumber);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->name, "door");
  ASSERT_EQ(door->members.size(), 3u);
  // The insertion inside "door" must follow the new number of "knob" as well, or it would show
  // another definition.
  const CDataList* knob = DefinitionOf(result.blocks, static_cast<const CDataBlock&>(*door->members[2]).blockNumber);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->name, "knob");
  EXPECT_DOUBLE_EQ(placed.insertX, 510);
  EXPECT_DOUBLE_EQ(placed.insertY, 510);
}

TEST(CopyBuffer, ACopyPastedBackAfterASaveStillShowsItsBlock) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  FillDrawing(s.doc);
  // An unused definition in front gives the purge something to remove ahead of "door" and "knob".
  s.doc.blocks.insert(s.doc.blocks.begin(), MakeDefinition(7, "unused", 1));
  ASSERT_EQ(CopySelection(s.life), 1);
  // With the copied insertion deleted, nothing in the drawing uses "door" when it is saved. The
  // numbers held in the buffer can then no longer be taken for the drawing's own.
  s.doc.DeleteSelection();
  ASSERT_TRUE(s.life.OnSaveDocument((dir / "x.jww").string()));  // the purge renumbers the definitions
  ASSERT_EQ(PasteCopyBuffer(s.life), 1);
  ASSERT_EQ(s.doc.PlaceCopyBuffer(0, 0, {}), 1);
  const CDataList* shown = DefinitionOf(s.doc.blocks, static_cast<const CDataBlock&>(*s.doc.entities.back()).blockNumber);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name, "door");
}

TEST(CopyBuffer, APasteIntoTheDrawingCopiedFromAddsNoSecondSetOfDefinitions) {
  RecordingSink sink;
  Session s;
  ASSERT_TRUE(s.life.OnNewDocument());
  FillDrawing(s.doc);
  ASSERT_EQ(CopySelection(s.life), 1);
  ASSERT_EQ(PasteCopyBuffer(s.life), 1);
  // One paste serves several placements, and neither may add definitions: the two already there
  // match the buffer's.
  for (int placement = 0; placement < 2; ++placement) {
    ASSERT_EQ(s.doc.PlaceCopyBuffer(10.0 * placement, 0, {}), 1);
    EXPECT_EQ(s.doc.blocks.size(), 2u);
    EXPECT_EQ(static_cast<const CDataBlock&>(*s.doc.entities.back()).blockNumber, 0u) << "the drawing's own door";
  }

  // Once the drawing's own definition has changed, the buffer brings its own.
  s.doc.blocks[0]->members.pop_back();
  // The drawing's "door" has lost its insertion of "knob" and holds two members against three in
  // the buffer. Both buffer definitions are therefore added, 2 + 2 = 4, and the placed insertion
  // must show the new "door", not number 0.
  ASSERT_EQ(PasteCopyBuffer(s.life), 1);
  ASSERT_EQ(s.doc.PlaceCopyBuffer(0, 0, {}), 1);
  ASSERT_EQ(s.doc.blocks.size(), 4u);
  const CDataList* door =
      DefinitionOf(s.doc.blocks, static_cast<const CDataBlock&>(*s.doc.entities.back()).blockNumber);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->name, "door");
  EXPECT_EQ(door->members.size(), 3u);
  EXPECT_NE(door->blockNumber, 0u);
}

}  // namespace

// This runs outside any test, so it reports by exit code instead of by assertions: 2 for the
// paste, 3 for the placement and 4 for the writing. The parent expects 0.
int PasteInChildProcess(const std::string& out) {
  Session s;
  // Its own definition 0 takes the number the buffer's "door" has.
  s.doc.blocks.push_back(MakeDefinition(0, "own", 1));
  s.doc.entities.push_back(MakeInsertion(0));
  if (PasteCopyBuffer(s.life) != 1 || s.frame.pasteCommands != 1) return 2;
  if (s.doc.PlaceCopyBuffer(500, 500, {}) != 1) return 3;
  return s.doc.WriteJwwFile(out) == 1 ? 0 : 4;
}
