// The batch commands: work-form conversion with backups, figure files to
// one-block figures, compression.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "DocumentTestSupport.h"
#include "document/BatchCommands.h"
#include "document/DrawingLifecycle.h"
#include "document/PictureCommands.h"
#include "model/CDataSunpou.h"
#include "model/CJwsDoc.h"
#include "model/CTORMELINDoc.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::RecordingSink;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

namespace {

constexpr const char* kPictureBytes = "BM picture bytes";

/// A drawing with one dimension (text code `code`) and, when `picture`, an
/// embedded picture shown by an image text.
void WriteTakeoffDrawing(const TempDir& dir, const std::string& name, const std::string& memo, std::uint32_t code,
                         bool picture) {
  CJwwDoc doc;
  doc.Memo = memo;
  auto dimension = std::make_unique<CDataSunpou>();
  dimension->text.curveNumber = code;
  doc.entities.push_back(std::move(dimension));
  if (picture) {
    fs::create_directories(dir / "pictures");
    WriteFileBytes(dir / "pictures" / "pic.bmp", kPictureBytes);
    // The folder from which the picture is embedded on writing. On reading, the same field names
    // the folder that embedded pictures are unpacked to.
    doc.imageFolder = (dir / "pictures").string() + "/";
    auto text = std::make_unique<CDataMoji>();
    text->text = "^@BM%temp%pic.bmp,10,10";
    doc.entities.push_back(std::move(text));
  }
  // An ASSERT in a helper ends only the helper. The test goes on, and a drawing that couldn't be
  // written shows up in its later checks.
  ASSERT_EQ(doc.WriteJwwFile((dir / name).string()), 1);
}

using Session = DocumentSession;

// Four kinds of file go through one run: an old drawing, a current one, one cut short and a named
// pipe. Only the first may be backed up and rewritten.
TEST(BatchWorkForms, ConvertsOnlyReadableOldDrawingsAfterBackingThemUp) {
  TempDir dir;
  WriteTakeoffDrawing(dir, "old.jww", "<VESKAR4>PenNameWidthNo\n", 233, true);
  WriteTakeoffDrawing(dir, "current.jww", "<VESKAR5>PenNameWidthNo\n", 233, false);
  WriteFileBytes(dir / "broken.jww", "JwwData.\x02");
  // Opening a pipe for reading normally waits for a writer. None comes here, so the command has to
  // refuse it by file type or the test would hang.
  ASSERT_EQ(::mkfifo((dir / "pipe.jww").c_str(), 0600), 0);
  const std::string oldBytes = ReadFileBytes(dir / "old.jww");
  const std::string currentBytes = ReadFileBytes(dir / "current.jww");

  RecordingSink sink;
  Session s;
  // One entry in `openFiles` answers one file dialog, so the four paths are chosen together.
  s.prompts.openFiles.push_back(
      {(dir / "old.jww").string(), (dir / "current.jww").string(), (dir / "broken.jww").string(),
       (dir / "pipe.jww").string()});
  OnBatchConvertWorkForms(s.life);

  EXPECT_EQ(ReadFileBytes(dir / "TMP_FILE" / "old.jww"), oldBytes);
  EXPECT_FALSE(fs::exists(dir / "TMP_FILE" / "current.jww"));
  EXPECT_FALSE(fs::exists(dir / "TMP_FILE" / "broken.jww"));
  EXPECT_EQ(ReadFileBytes(dir / "current.jww"), currentBytes) << "a current drawing is not rewritten";
  EXPECT_EQ(ReadFileBytes(dir / "broken.jww"), "JwwData.\x02") << "an unreadable drawing is never written";

  // A separate empty folder, so that a pic.bmp found there must have come out of the converted
  // drawing and not be the source picture in `dir`.
  TempDir pictures;
  CJwwDoc converted;
  // Must be set before reading, since the picture is unpacked during the read.
  converted.imageFolder = pictures.path().string() + "/";
  ASSERT_EQ(converted.ReadJwwFile((dir / "old.jww").string()), 1);
  EXPECT_TRUE(converted.Memo.starts_with("<VESKAR5>"));
  // The conversion raises the memo tag and also renumbers the text code, here 233 to 237. The
  // dimension was written first, so it is entity 0.
  EXPECT_EQ(static_cast<const CDataSunpou&>(*converted.entities[0]).text.curveNumber, 237u);
  EXPECT_EQ(ReadFileBytes(pictures / "pic.bmp"), kPictureBytes) << "the embedded picture survives";

  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].starts_with(
      "作業形態の属性変更を 1 ファイル変更しました\n元のファイルは [TMP_FILE]フォルダーにコピーしました。"));
  // Each drawing left alone is named with why.
  EXPECT_NE(sink.messages[0].find("\n" + (dir / "broken.jww").string() + ": "), std::string::npos) << sink.messages[0];
  EXPECT_NE(sink.messages[0].find("\n" + (dir / "pipe.jww").string() + " を開けません: 名前付きパイプです"), std::string::npos)
      << sink.messages[0];
  EXPECT_EQ(sink.progressCaptions, std::vector<std::string>{"処理中"});
  // The number of files isn't a divisor of 100 in general, so only the range is checked, not the
  // exact steps.
  for (int position : sink.progressPositions) EXPECT_TRUE(position >= 0 && position <= 100) << position;
  // The batch works on drawings of its own. The one open in the session stays as it was.
  EXPECT_FALSE(s.doc.IsModified());

  // Nothing left to convert: no division by the empty count.
  sink.messages.clear();
  s.prompts.openFiles.push_back({(dir / "current.jww").string()});
  OnBatchConvertWorkForms(s.life);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"ファイルは変更されませんでした。"});
}

TEST(BatchWorkForms, CancelDuringTheBackupEndsTheRunBeforeAnyConversion) {
  TempDir dir;
  WriteTakeoffDrawing(dir, "a.jww", "<VESKAR4>PenNameWidthNo\n", 233, false);
  WriteTakeoffDrawing(dir, "b.jww", "<VESKAR4>PenNameWidthNo\n", 233, false);
  const std::string before = ReadFileBytes(dir / "a.jww");
  RecordingSink sink;
  // Clears the run flag at every dispatch, so Cancel is already in force after the first file. The
  // pointer is tested first because it may be null when no run has set it.
  sink.onDispatch = [&sink] {
    if (sink.lastRunFlag) *sink.lastRunFlag = 0;  // the Cancel button
  };
  Session s;
  s.prompts.openFiles.push_back({(dir / "a.jww").string(), (dir / "b.jww").string()});
  OnBatchConvertWorkForms(s.life);
  // The first copy was finished before the flag was looked at again, the second was never started.
  // Since backups come before all conversions, a.jww itself is still unchanged.
  EXPECT_TRUE(fs::exists(dir / "TMP_FILE" / "a.jww"));
  EXPECT_FALSE(fs::exists(dir / "TMP_FILE" / "b.jww"));
  EXPECT_EQ(ReadFileBytes(dir / "a.jww"), before);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"ファイルは変更されませんでした。"});
}

TEST(BatchWriteBack, ADrawingWhosePicturesCannotBeKeptIsLeftAlone) {
  // Both commands would rewrite this drawing (an old memo tag, an image
  // path with a folder), but with nowhere to unpack its picture the
  // rewritten file would lose it.
  struct Case {
    const char* name;
    // A plain function pointer lets both commands go through the same steps and checks.
    void (*command)(DrawingLifecycle&);
  };
  for (const Case& c : {Case{"work forms", OnBatchConvertWorkForms},
                        Case{"relative paths", OnImageTextsToRelativePaths}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteTakeoffDrawing(dir, "d.jww", "<VESKAR4>PenNameWidthNo\n", 233, true);
    {
      CJwwDoc doc;
      // Reading needs a folder that exists, so that the picture is unpacked and can be embedded
      // again by the write below.
      doc.imageFolder = (dir / "pictures").string() + "/";
      ASSERT_EQ(doc.ReadJwwFile((dir / "d.jww").string()), 1);
      auto text = std::make_unique<CDataMoji>();
      // A path with a folder gives the relative path command something to change. The old memo tag
      // does the same for the work form command.
      text->text = "^@BM/x/pics/p.bmp,10,10";
      doc.entities.push_back(std::move(text));
      ASSERT_EQ(doc.WriteJwwFile((dir / "d.jww").string()), 1);
    }
    // Taken after the second write, because that is the file the command gets to see.
    const std::string before = ReadFileBytes(dir / "d.jww");

    RecordingSink sink;
    Session s;
    s.prompts.openFiles.push_back({(dir / "d.jww").string()});
    {
      // Points the temporary folder at a path that doesn't exist, so unpacking fails. The inner
      // block limits this to the command, as the next round needs a working temporary folder
      // again.
      ScopedEnv noTemp("TMPDIR", (dir / "missing").string());
      c.command(s.life);
    }
    // Comparing inside EXPECT_TRUE prints just the message on a mismatch, not the binary content
    // of both files.
    EXPECT_TRUE(ReadFileBytes(dir / "d.jww") == before) << "the drawing was rewritten without its picture";
  }
}

/// A figure with one used definition and a line.
void WriteFigure(const fs::path& path, const std::string& definitionName) {
  // Definition 0 is used by the insertion and definition 1 by nothing, so a conversion that drops
  // unused definitions can be told from one that keeps them.
  CJwsDoc figure;
  figure.blocks.push_back(MakeDefinition(0, definitionName, 1));
  figure.blocks.push_back(MakeDefinition(1, "unused", 1));
  figure.entities.push_back(MakeInsertion(0));
  figure.entities.push_back(MakeLine(0, 0, 3, 3));
  ASSERT_EQ(figure.WriteJwsFile(path.string()), 1);
}

FigureFileSettings Settings(const std::string& prefix, const std::string& suffix) {
  FigureFileSettings settings;
  settings.prefix = prefix;
  settings.suffix = suffix;
  settings.layerGroup = 2;
  settings.layer = 3;
  settings.scale = 50;
  return settings;
}

TEST(BatchFigureFiles, WrapsEachFigureIntoOneBlockBesideItAndDeletesOnlyOnRequest) {
  TempDir dir;
  WriteFigure(dir / "x.jws", "part");
  RecordingSink sink;
  Session s;
  s.prompts.figureSettings = Settings("BK-", "");
  s.prompts.openFiles.push_back({(dir / "x.jws").string()});
  s.prompts.yesNo.push_back(false);
  OnBatchConvertFigureFiles(s.life);

  ASSERT_EQ(s.prompts.settingsShown.size(), 1u);
  EXPECT_EQ(s.prompts.settingsShown[0].prefix, "BK-");
  // The dialog was opened with scale 1.0, not the 50 of the scripted answer, so this is the
  // command's own starting value.
  EXPECT_EQ(s.prompts.settingsShown[0].scale, 1.0);
  EXPECT_EQ(s.prompts.questions, std::vector<std::string>{"変換前のファイルを削除しますか？"});
  EXPECT_TRUE(fs::exists(dir / "x.jws"));
  CJwsDoc converted;
  ASSERT_EQ(converted.ReadJwsFile((dir / "BK-x.jws").string()), 1);
  // What remains is the used "part" and the new block "x(1)" around the whole figure. The former
  // insertion and line are now inside that block, which leaves a single insertion as the figure's
  // only entity.
  ASSERT_EQ(converted.blocks.size(), 2u) << "the unused definition went";
  EXPECT_EQ(converted.blocks[1]->name, "x(1)");
  ASSERT_EQ(converted.entities.size(), 1u);
  EXPECT_EQ(converted.entities[0]->layerGroup, 2);
  // Group 7 isn't the chosen group 2, so finding 50 there shows that the scale isn't written to
  // the chosen group alone.
  EXPECT_DOUBLE_EQ(converted.FigureGroupDrawScale[7], 50);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"1 個のファイルを変換しました.\n" + dir.path().string() + "\n"});
  EXPECT_EQ(s.life.figureConversion.layerGroup, 2);
  EXPECT_DOUBLE_EQ(s.life.figureConversion.scale, 50);

  // The suffix goes between the base name and the extension: x.jws becomes x-blk.jws. This time
  // the deletion is confirmed and the source file goes.
  s.prompts.figureSettings = Settings("", "-blk");
  s.prompts.openFiles.push_back({(dir / "x.jws").string()});
  s.prompts.yesNo.push_back(true);
  OnBatchConvertFigureFiles(s.life);
  EXPECT_TRUE(fs::exists(dir / "x-blk.jws"));
  EXPECT_FALSE(fs::exists(dir / "x.jws"));
  EXPECT_EQ(s.prompts.settingsShown[1].layerGroup, 2) << "remembered";
}

// A scale whose reciprocal is no finite number leaves the figure's own
// scales and the remembered one, as 0 does.
TEST(BatchFigureFiles, AScaleTooSmallToCarryLeavesTheFiguresScales) {
  TempDir dir;
  WriteFigure(dir / "x.jws", "part");
  RecordingSink sink;
  Session s;
  s.prompts.figureSettings = Settings("BK-", "");
  // Above zero, so a plain test against 0 would let it pass, but 1 / 1e-320 is 1e320, beyond the
  // largest double of about 1.8e308, and becomes infinite.
  s.prompts.figureSettings->scale = 1e-320;
  s.prompts.openFiles.push_back({(dir / "x.jws").string()});
  s.prompts.yesNo.push_back(false);
  OnBatchConvertFigureFiles(s.life);
  CJwsDoc converted;
  ASSERT_EQ(converted.ReadJwsFile((dir / "BK-x.jws").string()), 1);
  EXPECT_EQ(converted.FigureGroupDrawScale[7], 1.0);
  EXPECT_EQ(s.life.figureConversion.scale, 1.0);
}

TEST(BatchFigureFiles, NeverWritesOverAChosenFigureNorRunsWithoutANameChange) {
  TempDir dir;
  WriteFigure(dir / "x.jws", "original");
  WriteFigure(dir / "BK-x.jws", "chosen too");
  const std::string chosen = ReadFileBytes(dir / "BK-x.jws");
  RecordingSink sink;
  Session s;

  // With neither prefix nor suffix the result would have the name of its source, so the command
  // reports this and stops before asking for files.
  s.prompts.figureSettings = Settings("", "");
  OnBatchConvertFigureFiles(s.life);
  EXPECT_TRUE(s.prompts.requests.empty()) << "refused before any file is chosen";
  ASSERT_EQ(sink.messages.size(), 1u);

  sink.messages.clear();
  s.prompts.figureSettings = Settings("BK-", "");
  // The first file would be written to BK-x.jws, which is itself chosen, so it is skipped. The
  // second goes to BK-BK-x.jws, hence a count of 1.
  s.prompts.openFiles.push_back({(dir / "x.jws").string(), (dir / "BK-x.jws").string()});
  s.prompts.yesNo.push_back(false);
  OnBatchConvertFigureFiles(s.life);
  EXPECT_EQ(ReadFileBytes(dir / "BK-x.jws"), chosen);
  CJwsDoc second;
  ASSERT_EQ(second.ReadJwsFile((dir / "BK-BK-x.jws").string()), 1);
  EXPECT_EQ(second.blocks[0]->name, "chosen too");
  EXPECT_TRUE(sink.messages.at(0).starts_with("1 個のファイルを変換しました."));
}

TEST(BatchCompression, PacksBesideTheFileAndLeavesTheDrawingUnmodified) {
  TempDir dir;
  // A long run of one byte packs well, so the size check below doesn't depend on fine points of
  // the compression.
  WriteFileBytes(dir / "a.bmp", std::string(4000, 'a'));
  RecordingSink sink;
  Session s;
  s.prompts.openFiles.push_back({(dir / "a.bmp").string(), (dir / "missing.bmp").string()});
  OnCompressFiles(s.life);
  EXPECT_TRUE(fs::exists(dir / "a.bmp.gz"));
  EXPECT_LT(fs::file_size(dir / "a.bmp.gz"), 4000u);
  EXPECT_EQ(s.life.folders.compressFolder, dir.path().string());
  EXPECT_FALSE(s.doc.IsModified());
  // The missing file is named in the one message and doesn't keep the other file from being
  // packed.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("missing.bmp"), std::string::npos);
}

TEST(BatchPaths, SplitFolderAndBaseName) {
  // The folder part keeps its closing slash, so a file name can be appended directly. The backup
  // folder follows the same form.
  EXPECT_EQ(SplitPathFolder("/a/b/x.jww"), "/a/b/");
  EXPECT_EQ(SplitPathBaseName("/a/b/x.jww"), "x");
  EXPECT_EQ(BackupFolderOf("/a/b/x.jww"), "/a/b/TMP_FILE/");
}

}  // namespace
