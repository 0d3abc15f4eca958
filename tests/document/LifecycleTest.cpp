// New, open and save of the drawing document: fixtures survive a round
// trip, failed opens and saves change nothing, the save question, the pen
// table of the memo, the wiring attribute file, image folders and the
// modified mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <typeinfo>

#include "DocumentTestSupport.h"
#include "document/AttributeTags.h"
#include "document/DrawingLifecycle.h"
#include "document/LeftoverFolders.h"
#include "geometry/util/Settings.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::RecordingSink;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

namespace {

/// One line per entity and per definition that does not depend on block
/// numbers or list order: insertions name the definition they show.
std::vector<std::string> Summary(const CJwwDoc& doc) {
  // Two drawings are compared through these lines, so whatever a save may renumber or reorder has
  // to stay out of them.
  std::vector<std::string> lines;
  auto describe = [&](const CData& e, const std::string& where) {
    std::string line = where + e.ClassName() + " " + std::to_string(e.layerGroup) + "-" + std::to_string(e.layer);
    if (const auto* insertion = dynamic_cast<const CDataBlock*>(&e)) {
      // The number is resolved to a name because a save may renumber the definitions. An insertion
      // whose definition is not found becomes "?", so a lost definition shows up as a difference.
      const CDataList* definition = DefinitionOf(doc.blocks, insertion->blockNumber);
      line += " shows " + (definition ? definition->name : std::string("?"));
    } else if (const auto* text = dynamic_cast<const CDataMoji*>(&e)) {
      line += " " + text->text;
    }
    return line;
  };
  for (const auto& e : doc.entities) lines.push_back(describe(*e, ""));
  for (const auto& definition : doc.blocks)
    for (const auto& member : definition->members) lines.push_back(describe(*member, definition->name + ": "));
  // Sorting makes the comparison independent of order, while duplicates still count: two equal
  // entities give two equal lines.
  std::sort(lines.begin(), lines.end());
  return lines;
}

/// The embedded picture `name` of the drawing at `path`, as a fresh read
/// unpacks it ("" when the file carries none).
std::string EmbeddedPicture(const fs::path& path, const std::string& name) {
  TempDir folder;
  CJwwDoc doc;
  // The image folder has to be set before the read, since reading is what unpacks the pictures
  // into it.
  doc.imageFolder = folder.path().string();
  // A file that cannot be read also gives "", so callers that expect a picture compare with its
  // bytes and not merely with the absence of an error.
  if (doc.ReadJwwFile(path.string()) != 1 || !fs::exists(folder / name)) return {};
  return ReadFileBytes(folder / name);
}

std::unique_ptr<CDataMoji> ImageText(const std::string& path) {
  auto text = std::make_unique<CDataMoji>();
  text->text = "^@BM" + path + ",100,80";
  return text;
}

/// A drawing with one line and the embedded pictures `names` (each shown
/// by an image text); returns the bytes of the pictures.
std::vector<std::string> WriteDrawingWithPictures(const fs::path& path, const std::vector<std::string>& names) {
  // This folder goes away when the function returns. From then on the pictures exist only inside
  // the written drawing, so a test that finds them again has read them from the file.
  TempDir folder;
  CJwwDoc doc;
  doc.imageFolder = folder.path().string();
  doc.entities.push_back(MakeLine(0, 0, 10, 10));
  std::vector<std::string> pictures;
  for (const std::string& name : names) {
    std::string bytes(3000, '\0');
    // The pattern depends on the length of the name: "bad.bmp" has 7 characters and starts 7, 20,
    // 33, while "good.bmp" has 8 and starts 8, 21, 34. Pictures used together need names of
    // different length, or a mix-up between them would go unnoticed.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 13 + name.size()) % 251);
    WriteFileBytes(folder / name, bytes);
    doc.entities.push_back(ImageText("%temp%" + name));
    pictures.push_back(bytes);
  }
  // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only be used in a function
  // returning void.
  EXPECT_EQ(doc.WriteJwwFile(path.string()), 1);
  EXPECT_TRUE(doc.imageSectionProblems.empty());
  return pictures;
}

/// A drawing file written from a document built by the test.
void WriteDrawing(CJwwDoc& doc, const fs::path& path) { ASSERT_EQ(doc.WriteJwwFile(path.string()), 1); }

using Session = DocumentSession;

// Compares a plain read of the fixture with what comes back after opening it in a session, saving
// and opening the result in a second session. The entities and blocks are compared first by
// summary, then the whole drawing as bytes.
TEST(DrawingLifecycle, FixturesKeepEveryEntityAndBlockThroughOpenSaveReopen) {
  TAKEOFF_REQUIRE_FIXTURES();
  for (const char* name : {"template-v700-cp932.jww", "two-blocks-v700-utf16.jww", "block-out1-in2-v700-utf16.jww"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const fs::path original = dir / name;
    // The session works on a copy because opening creates an image folder beside the drawing,
    // which would otherwise land among the fixtures.
    fs::copy_file(testsupport::FixtureDir() / name, original);
    CJwwDoc raw;
    ASSERT_EQ(raw.ReadJwwFile(original.string()), 1);

    RecordingSink sink;
    Session first;
    ASSERT_TRUE(first.life.OpenDocument(original.string()));
    EXPECT_EQ(Summary(first.doc), Summary(raw));
    EXPECT_FALSE(first.doc.IsModified());
    EXPECT_FALSE(first.doc.History().CanUndo()) << "an opened drawing has one snapshot";
    // An edit taken back through undo, redo and undo again changes nothing.
    first.doc.AddEntity(MakeLine(0, 0, 1, 1), 0, 0, 0);
    // Three steps end on the undone side, so the added line is gone again and the summary must
    // match the untouched fixture.
    ASSERT_TRUE(first.doc.Undo());
    ASSERT_TRUE(first.doc.Redo());
    ASSERT_TRUE(first.doc.Undo());
    const fs::path saved = dir / "saved.jww";
    ASSERT_TRUE(first.life.OnSaveDocument(saved.string()));
    EXPECT_TRUE(fs::exists(dir / "saved.es1"));
    EXPECT_EQ(first.life.PathName(), saved.string());

    Session second;
    ASSERT_TRUE(second.life.OpenDocument(saved.string()));
    EXPECT_EQ(Summary(second.doc), Summary(raw));
    EXPECT_TRUE(second.doc.Memo.starts_with("<VESKAR5>PenNameWidthNo\n"));
    CJwwDoc reread;
    ASSERT_EQ(reread.ReadJwwFile(saved.string()), 1);
    // By design the memo carries the pen table and the extended pens the
    // view's palette.
    reread.Memo = raw.Memo;
    // A save also changes the palette pens, the drawing order and the unused blocks. The same
    // steps are applied to the plain read, so that any remaining difference in the bytes is a
    // loss.
    CopyPaletteToExtendedPens(raw, first.frame.palette);
    raw.ReorderForDrawing();
    raw.PurgeUnusedBlocks();
    EXPECT_TRUE(reread.WriteJwwBytes(false) == raw.WriteJwwBytes(false))
        << "every header value, entity and definition survives";
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  }
}

// Opens a good drawing, then tries three bad files in turn. After each one the drawing, its path,
// its folders and the bad file itself must be as they were.
TEST(DrawingLifecycle, AFailedOpenReportsAndLeavesDrawingPathAndFileAlone) {
  TempDir dir;
  CJwwDoc good;
  good.entities.push_back(MakeLine(0, 0, 10, 10));
  WriteDrawing(good, dir / "good.jww");
  const std::string goodBytes = ReadFileBytes(dir / "good.jww");
  // Half of the file keeps a valid beginning, so the failure comes in the middle of reading. The
  // next file has a wrong first 8 bytes with the rest unchanged, so it fails at the start.
  WriteFileBytes(dir / "truncated.jww", goodBytes.substr(0, goodBytes.size() / 2));
  WriteFileBytes(dir / "wrong.jww", "JwsData." + goodBytes.substr(8));

  RecordingSink sink;
  Session s;
  ASSERT_TRUE(s.life.OpenDocument((dir / "good.jww").string()));
  const std::string folder = s.life.ImageFolders().at(0);
  for (const char* bad : {"truncated.jww", "wrong.jww", "missing.jww"}) {
    SCOPED_TRACE(bad);
    const std::string before = fs::exists(dir / bad) ? ReadFileBytes(dir / bad) : "";
    // Cleared for each file so that the count of one belongs to this attempt. After the loop the
    // list therefore holds the message for the last name, missing.jww.
    sink.messages.clear();
    EXPECT_FALSE(s.life.OpenDocument((dir / bad).string()));
    EXPECT_EQ(sink.messages.size(), 1u) << "the failure is reported once";
    EXPECT_EQ(s.doc.entities.size(), 1u);
    EXPECT_EQ(s.life.PathName(), (dir / "good.jww").string());
    EXPECT_EQ(s.doc.drawingFolder, dir.path().string()) << "pictures beside the drawing are still found";
    EXPECT_EQ(s.life.ImageFolders().at(0), folder);
    EXPECT_TRUE(fs::is_directory(folder)) << "the open drawing keeps its pictures";
    if (fs::exists(dir / bad)) {
      EXPECT_EQ(ReadFileBytes(dir / bad), before);
    }
  }
  EXPECT_NE(sink.messages.back().find("missing.jww"), std::string::npos);
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) folders += entry.is_directory() ? 1 : 0;
  // The one folder left is the image folder of the good drawing. A failed open that had made its
  // own and not removed it would raise the count.
  EXPECT_EQ(folders, 1) << "no image folder is left by a failed open";
}

TEST(DrawingLifecycle, TheSaveQuestionBeforeOpeningDecidesOrCancels) {
  // One row per way through the question. chooseName matters only where the answer is Yes and the
  // drawing has no path; without a queued name the save dialog counts as cancelled.
  struct Case {
    const char* name;
    PromptAnswer answer;
    bool named;        // the modified drawing has a path
    bool chooseName;   // the save dialog gives a name
    bool opens;
    bool savedBefore;  // the modified drawing was written first
  };
  const Case cases[] = {
      {"cancel keeps the modified drawing", PromptAnswer::Cancel, true, false, false, false},
      {"no discards the changes", PromptAnswer::No, true, false, true, false},
      {"yes saves first", PromptAnswer::Yes, true, false, true, true},
      {"yes without a name asks for one", PromptAnswer::Yes, false, true, true, true},
      {"a cancelled save dialog cancels the open", PromptAnswer::Yes, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // This drawing is empty and serves both as the file to open and as the starting content of
    // mine.jww. The edit adds one line, so the entity counts tell which drawing is open and
    // whether the edit was saved.
    CJwwDoc other;
    WriteDrawing(other, dir / "other.jww");
    RecordingSink sink;
    Session s;
    const fs::path mine = dir / "mine.jww";
    if (c.named) {
      WriteDrawing(other, mine);
      ASSERT_TRUE(s.life.OpenDocument(mine.string()));
    }
    s.doc.AddEntity(MakeLine(0, 0, 1, 1), 0, 0, 0);
    ASSERT_TRUE(s.doc.IsModified());
    s.prompts.answers.push_back(c.answer);
    if (c.chooseName) s.prompts.saveFiles.push_back(mine.string());

    EXPECT_EQ(s.life.OpenDocument((dir / "other.jww").string()), c.opens);
    ASSERT_EQ(s.prompts.questions.size(), 1u);
    EXPECT_EQ(s.prompts.questions[0], "データが変更されています。保存しますか？");
    EXPECT_EQ(s.doc.entities.size(), c.opens ? 0u : 1u);
    CJwwDoc written;
    // Existence alone proves nothing, since a named drawing is on disk before the edit. Exactly
    // one entity means that the edited version was written; zero is the earlier file.
    const bool saved = fs::exists(mine) && written.ReadJwwFile(mine.string()) == 1 && written.entities.size() == 1;
    EXPECT_EQ(saved, c.savedBefore);
  }
}

// A save that fails at its last step must not leave any trace of success: the path stays empty,
// the drawing stays modified and the status line does not claim that it was saved.
TEST(DrawingLifecycle, AFailedSaveSaysSoAndKeepsTheDrawingModified) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  s.doc.AddEntity(MakeLine(0, 0, 1, 1), 0, 0, 0);
  // A folder in the way of the file: the temporary file cannot replace it.
  fs::create_directory(dir / "x.jww");
  EXPECT_FALSE(s.life.OnSaveDocument((dir / "x.jww").string()));
  EXPECT_TRUE(fs::is_directory(dir / "x.jww"));
  EXPECT_TRUE(s.doc.IsModified());
  EXPECT_EQ(s.life.PathName(), "");
  ASSERT_EQ(sink.messages.size(), 1u);
  for (const std::string& status : sink.status) EXPECT_EQ(status.find("保存しました"), std::string::npos) << status;
}

// Takes one picture through save, save as, undo and redo, and a second open. The document holds
// just the image text, while the bytes come from the image folder, so each step must leave that
// folder usable for the next save.
TEST(DrawingLifecycle, EmbeddedPicturesSurviveEverySaveOfAnOpenedDrawing) {
  // A folder and a file name with Japanese characters and spaces.
  TempDir dir;
  const fs::path folder = dir / "図面 フォルダ";
  fs::create_directories(folder);
  const fs::path plan = folder / "平面 図 1.jww";
  const std::string picture = WriteDrawingWithPictures(plan, {"写真 1.bmp"}).at(0);

  RecordingSink sink;
  Session s;
  ASSERT_TRUE(s.life.OpenDocument(plan.string()));
  // The comparison sits inside EXPECT_TRUE or ASSERT_TRUE so that a failure does not print
  // thousands of picture bytes.
  ASSERT_TRUE(ReadFileBytes(fs::path(s.doc.imageFolder) / "写真 1.bmp") == picture);
  ASSERT_TRUE(s.life.Save());
  EXPECT_TRUE(fs::exists(folder / "平面 図 1.es1"));
  EXPECT_TRUE(EmbeddedPicture(plan, "写真 1.bmp") == picture) << "saved under its own name";

  // Save as into another folder: the pictures still come from the image
  // folder beside the first drawing.
  const fs::path elsewhere = dir / "別の 場所" / "コピー.jww";
  fs::create_directories(elsewhere.parent_path());
  s.prompts.saveFiles.push_back(elsewhere.string());
  ASSERT_TRUE(s.life.SaveAs());
  EXPECT_EQ(s.life.PathName(), elsewhere.string());
  EXPECT_TRUE(EmbeddedPicture(elsewhere, "写真 1.bmp") == picture) << "saved as elsewhere";

  // An edit undone and redone, then saved.
  s.doc.AddEntity(MakeLine(5, 5, 6, 6), 0, 0, 0);
  ASSERT_TRUE(s.doc.Undo());
  ASSERT_TRUE(s.doc.Redo());
  ASSERT_TRUE(s.life.Save());
  CJwwDoc reread;
  ASSERT_EQ(reread.ReadJwwFile(elsewhere.string()), 1);
  // The line and the image text from the helper plus the line added above make three.
  EXPECT_EQ(reread.entities.size(), 3u);
  EXPECT_TRUE(EmbeddedPicture(elsewhere, "写真 1.bmp") == picture) << "after undo and redo";

  // The same file opened again takes a new image folder with the picture.
  const std::string oldFolder = s.doc.imageFolder;
  // The drawing was saved just before, so no save question comes up and no answer is queued for
  // one.
  ASSERT_TRUE(s.life.OpenDocument(elsewhere.string()));
  EXPECT_NE(s.doc.imageFolder, oldFolder);
  EXPECT_FALSE(fs::exists(oldFolder));
  EXPECT_TRUE(ReadFileBytes(fs::path(s.doc.imageFolder) / "写真 1.bmp") == picture);
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
}

// Runs the same loss twice, once refused and once accepted. The question has to come before the
// file is replaced, because by then the old file holds the last copy of the picture.
TEST(DrawingLifecycle, ASaveThatWouldLeavePicturesOutAsksBeforeReplacingThePreviousFile) {
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "saved without the picture" : "previous file kept");
    TempDir dir;
    const fs::path plan = dir / "plan.jww";
    const std::string picture = WriteDrawingWithPictures(plan, {"pic.bmp"}).at(0);
    RecordingSink sink;
    Session s;
    ASSERT_TRUE(s.life.OpenDocument(plan.string()));
    const std::string before = ReadFileBytes(plan);
    s.doc.AddEntity(MakeLine(5, 5, 6, 6), 0, 0, 0);
    // The image folder disappears while the drawing is open.
    fs::remove_all(s.doc.imageFolder);
    // This answer goes into the yesNo queue, which is separate from the answers queue used for the
    // save question with its Cancel choice.
    s.prompts.yesNo.push_back(agree);

    EXPECT_EQ(s.life.Save(), agree);
    ASSERT_EQ(s.prompts.questions.size(), 1u);
    EXPECT_NE(s.prompts.questions[0].find("pic.bmp"), std::string::npos) << s.prompts.questions[0];
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    // A refused save leaves the drawing modified, so the user is still asked about the changes
    // later.
    EXPECT_EQ(s.doc.IsModified(), !agree);
    if (agree) {
      EXPECT_EQ(EmbeddedPicture(plan, "pic.bmp"), "");
      CJwwDoc reread;
      ASSERT_EQ(reread.ReadJwwFile(plan.string()), 1);
      // The image text is kept even though its picture is not: line, image text and added line.
      EXPECT_EQ(reread.entities.size(), 3u);
    } else {
      EXPECT_TRUE(ReadFileBytes(plan) == before) << "the previous file keeps its picture";
      EXPECT_TRUE(EmbeddedPicture(plan, "pic.bmp") == picture);
    }
  }
}

TEST(DrawingLifecycle, ADamagedEmbeddedPictureIsReportedAndTheRestKept) {
  TempDir dir;
  const fs::path plan = dir / "plan.jww";
  const std::vector<std::string> pictures = WriteDrawingWithPictures(plan, {"good.bmp", "bad.bmp"});
  // Spoil the middle of the packed "bad.bmp" (its size stays).
  std::string bytes = ReadFileBytes(plan);
  const std::size_t at = bytes.find("bad.bmp.gz");
  ASSERT_NE(at, std::string::npos);
  // Skips the 10 characters of the name, the 4 bytes after it and 20 more, then inverts 20 bytes.
  // Inverting guarantees that each byte changes, which writing a fixed value would not, and the
  // file keeps its length.
  for (std::size_t i = at + 10 + 4 + 20; i < at + 10 + 4 + 40; ++i) bytes[i] = static_cast<char>(~bytes[i]);
  WriteFileBytes(plan, bytes);

  RecordingSink sink;
  Session s;
  ASSERT_TRUE(s.life.OpenDocument(plan.string()));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("bad.bmp"), std::string::npos) << sink.messages[0];
  EXPECT_EQ(s.doc.entities.size(), 3u) << "the image text of the damaged picture stays";

  const fs::path saved = dir / "saved.jww";
  s.prompts.saveFiles.push_back(saved.string());
  // Queued because the damaged picture was never unpacked, so this save has to ask whether to go
  // on without it.
  s.prompts.yesNo.push_back(true);
  ASSERT_TRUE(s.life.SaveAs());
  ASSERT_EQ(s.prompts.questions.size(), 1u) << "saving without the damaged picture is asked first";
  EXPECT_NE(s.prompts.questions[0].find("bad.bmp"), std::string::npos) << s.prompts.questions[0];
  EXPECT_TRUE(EmbeddedPicture(saved, "good.bmp") == pictures[0]);
  CJwwDoc reread;
  ASSERT_EQ(reread.ReadJwwFile(saved.string()), 1);
  EXPECT_EQ(reread.entities.size(), 3u);
}

TEST(DrawingLifecycle, APictureShownInsideABlockDefinitionIsSavedWithTheDrawing) {
  // As another program writes it: the image text sits in a definition and
  // the picture in the image section.
  TempDir dir;
  const fs::path carrier = dir / "carrier.jww";
  const std::string picture = WriteDrawingWithPictures(carrier, {"logo.bmp"}).at(0);
  CJwwDoc carried;
  ASSERT_EQ(carried.ReadJwwFile(carrier.string()), 1);
  // WriteJwwBytes(false) gives the drawing without its image section, so its size is the offset at
  // which that section starts in the carrier file. The rest is cut out here and appended to
  // another drawing below.
  const std::string section = ReadFileBytes(carrier).substr(carried.WriteJwwBytes(false).size());
  CJwwDoc drawing;
  // The insertion refers to definition 1, which makes that block a used one; a save purges unused
  // blocks, and the image text would go with it.
  drawing.entities.push_back(MakeInsertion(1));
  auto definition = MakeDefinition(1, "logo block", 1);
  definition->members.push_back(ImageText("%temp%logo.bmp"));
  drawing.blocks.push_back(std::move(definition));
  const fs::path plan = dir / "plan.jww";
  WriteFileBytes(plan, drawing.WriteJwwBytes(false) + section);

  RecordingSink sink;
  Session s;
  ASSERT_TRUE(s.life.OpenDocument(plan.string()));
  ASSERT_TRUE(ReadFileBytes(fs::path(s.doc.imageFolder) / "logo.bmp") == picture);
  ASSERT_TRUE(s.life.Save());
  // No question means that the save found the picture through the definition's members. A search
  // of the top-level entities alone would miss it.
  EXPECT_TRUE(s.prompts.questions.empty());
  EXPECT_TRUE(EmbeddedPicture(plan, "logo.bmp") == picture);
}

// Blocks the wiring file and not the drawing, so the failure comes from the second file of the
// pair. The drawing must then not appear on disk either.
TEST(DrawingLifecycle, AWiringFileThatCannotBeWrittenKeepsTheDrawingUnwrittenAndSaysSo) {
  TempDir dir;
  fs::create_directory(dir / "plan.es1");  // a folder in the way of the file
  RecordingSink sink;
  Session s;
  s.doc.AddEntity(MakeLine(0, 0, 1, 1), 0, 0, 0);
  // The drawing and its wiring file change together or not at all.
  EXPECT_FALSE(s.life.OnSaveDocument((dir / "plan.jww").string()));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("元のファイルはそのままです"), std::string::npos) << sink.messages[0];
  EXPECT_NE(sink.messages[0].find("plan.es1"), std::string::npos) << sink.messages[0];
  EXPECT_FALSE(fs::exists(dir / "plan.jww"));
  EXPECT_TRUE(s.doc.IsModified());
}

TEST(DrawingLifecycle, OpeningTakesTheMemoPenTableAsSavedButNotIntoTheSettingsFile) {
  TempDir dir;
  const std::string settingsTable = GetSettingsFilePath(CPenNameWidthNoKikai::kFileName);
  fs::create_directories(fs::path(settingsTable).parent_path());
  // Text that is not a pen table: if opening wrote the table out, the comparison at the end would
  // show it.
  WriteFileBytes(settingsTable, "the user's own table\r\n");

  CPenNameWidthNoKikai memoTable;
  memoTable.Clear();
  // Both entries conflict with the built-in table, one by its name and one by its number. Opening
  // must neither restore the built-in meaning nor renumber the dimensions to fit it.
  memoTable.Insert(1001, "テスト配管", 7, 33, {});  // 1001 is "15A" in the built-in table
  memoTable.Insert(1002, "15A", 3, 3, {});          // a known name whose number is "20A" there
  CJwwDoc drawing;
  drawing.Memo = memoTable.ToText();
  // Makes a dimension whose line refers to the pen table by number, the link that must survive the
  // open.
  auto dimension = [](std::uint32_t lineCode) {
    auto d = std::make_unique<CDataSunpou>();
    d->line.curveNumber = lineCode;
    return d;
  };
  drawing.entities.push_back(dimension(1001));
  drawing.entities.push_back(dimension(1002));
  WriteDrawing(drawing, dir / "memo.jww");

  RecordingSink sink;
  Session s;
  ASSERT_TRUE(s.life.OpenDocument((dir / "memo.jww").string()));
  // The drawing's numbers keep the meaning it gave them; its dimensions
  // stay as they were.
  EXPECT_EQ(s.frame.penTable.GetName(1001), "テスト配管");
  EXPECT_EQ(s.frame.penTable.GetWidth(1001), 7);
  EXPECT_EQ(s.frame.penTable.GetName(1002), "15A");
  // The expected name comes from a freshly built table, so this holds whatever the built-in entry
  // is called.
  EXPECT_EQ(s.frame.penTable.GetName(1003), CPenNameWidthNoKikai().GetName(1003)) << "built-in numbers it lacks";
  EXPECT_EQ(static_cast<const CDataSunpou&>(*s.doc.entities[0]).line.curveNumber, 1001u);
  EXPECT_EQ(static_cast<const CDataSunpou&>(*s.doc.entities[1]).line.curveNumber, 1002u);
  EXPECT_FALSE(s.doc.IsModified());
  EXPECT_EQ(s.frame.penTableChanges, std::vector<bool>{true});
  EXPECT_EQ(ReadFileBytes(settingsTable), "the user's own table\r\n");
}

TEST(DrawingLifecycle, TheWiringAttributeFileTravelsBesideTheDrawing) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  // The built-in catalogue is emptied first, so the saved file holds exactly one cable and the
  // count after opening shows that it replaced the list and was not merged into it.
  s.frame.cables.RemoveAll();
  s.frame.cables.AddEntry(20100, 0, "VVF2.0-2C", 5, 2, {});
  ASSERT_TRUE(s.life.OnSaveDocument((dir / "plan.jww").string()));
  ASSERT_TRUE(fs::exists(dir / "plan.es1"));

  Session other;
  // Counted before any open, as the size the third session must still have when no wiring file
  // exists.
  const std::size_t builtIn = other.frame.cables.GetCount();
  ASSERT_TRUE(other.life.OpenDocument((dir / "plan.jww").string()));
  EXPECT_EQ(other.frame.cables.GetCount(), 1u);
  EXPECT_EQ(other.frame.cableChanges, 1);

  fs::remove(dir / "plan.es1");
  Session third;
  ASSERT_TRUE(third.life.OpenDocument((dir / "plan.jww").string()));
  EXPECT_EQ(third.frame.cables.GetCount(), builtIn) << "no file: the catalogue stays";
}

TEST(DrawingLifecycle, ADamagedWiringFileLeavesTheCablesAndSaysWhyInJapanese) {
  TempDir dir;
  CJwwDoc empty;
  WriteDrawing(empty, dir / "plan.jww");
  CCableList written;
  written.RemoveAll();
  written.AddEntry(20100, 0, "VVF2.0-2C", 5, 2, {});
  const std::string good = written.ToBytes();
  // Three bytes short, so the data ends too early near its end, when most of it has already been
  // read.
  WriteFileBytes(dir / "plan.es1", good.substr(0, good.size() - 3));

  RecordingSink sink;
  Session s;
  // A cable different from the one in the file, so a partly loaded list could not pass for the
  // untouched one.
  s.frame.cables.RemoveAll();
  s.frame.cables.AddEntry(20200, 0, "CV5.5-3C", 3, 1, {});
  ASSERT_TRUE(s.life.OpenDocument((dir / "plan.jww").string()));
  ASSERT_EQ(s.frame.cables.GetCount(), 1u);
  EXPECT_EQ(s.frame.cables.GetAt(0).name, "CV5.5-3C");
  EXPECT_EQ(s.frame.cableChanges, 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  const std::string& message = sink.messages[0];
  EXPECT_NE(message.find("配線属性ファイルを読み込めませんでした。\n"), std::string::npos) << message;
  EXPECT_NE(message.find("plan.es1"), std::string::npos) << message;
  EXPECT_NE(message.find("壊れています"), std::string::npos) << message;
  // The reader's technical English wording must not reach the user.
  EXPECT_EQ(message.find("offset"), std::string::npos) << message;
  EXPECT_EQ(message.find("end of"), std::string::npos) << message;
}

TEST(DrawingLifecycle, EachOpenMakesAnImageFolderAndDropsThePreviousOne) {
  TempDir dir;
  CJwwDoc empty;
  WriteDrawing(empty, dir / "a.jww");
  WriteDrawing(empty, dir / "b.jww");
  // Declared outside the block so that the second path can still be checked after the session is
  // gone.
  std::string first, second;
  {
    // Declared before the session and therefore destroyed after it, so the sink is still there
    // while the session closes.
    RecordingSink sink;
    Session s;
    ASSERT_TRUE(s.life.OpenDocument((dir / "a.jww").string()));
    EXPECT_EQ(sink.status.back(), "【ﾌｧｲﾙ/開く】" + s.life.DocumentId() + " " + (dir / "a.jww").string() +
                                      " 用紙 A4 (210.0×297.0) 図形ﾃﾞｰﾀ 0 個, ﾌﾞﾛｯｸﾃﾞｰﾀ 0 個を読み込みました. ver=700");
    first = s.life.ImageFolders().at(0);
    // The folder is named after the document id and lies beside the drawing. The trailing slash is
    // part of the stored path.
    EXPECT_EQ(first, (dir / s.life.DocumentId()).string() + "/");
    EXPECT_TRUE(s.life.DocumentId().starts_with("TORM"));
    EXPECT_EQ(s.doc.imageFolder, first);
    ASSERT_TRUE(fs::is_directory(first));
    ASSERT_TRUE(s.life.OpenDocument((dir / "b.jww").string()));
    second = s.life.ImageFolders().at(0);
    EXPECT_NE(second, first);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::is_directory(second));
  }
  EXPECT_FALSE(fs::exists(second)) << "closing the document deletes its folders";
}

// The same folder added twice is listed once and an empty path is not listed at all. DeleteAll
// removes the folder with its nested content, then drops it from the list.
TEST(LeftoverFolders, AreDeletedAtTheEndAndStayListedWhileTheyCannotBe) {
  TempDir dir;
  fs::create_directories(dir / "TORM1" / "inner");
  WriteFileBytes(dir / "TORM1" / "inner" / "pic.bmp", "x");
  LeftoverFolders folders;
  folders.Add((dir / "TORM1").string() + "/");
  folders.Add((dir / "TORM1").string() + "/");
  folders.Add("");
  EXPECT_EQ(folders.Folders().size(), 1u);
  folders.DeleteAll();
  EXPECT_FALSE(fs::exists(dir / "TORM1"));
  EXPECT_TRUE(folders.Folders().empty());
}

TEST(DrawingLifecycle, ANewDrawingStartsCleanWithTheFramesScalesAndPens) {
  RecordingSink sink;
  Session s;
  // The scale and the emptied pen table are set to values a new drawing can be told by: the scale
  // must be taken over from the frame, while the table must return to the built-in entries.
  s.frame.scales[3] = 2.5;
  s.frame.penTable.Clear();
  s.doc.AddEntity(MakeLine(0, 0, 1, 1), 0, 0, 0);
  s.prompts.answers.push_back(PromptAnswer::No);
  ASSERT_TRUE(s.life.NewDocument());
  ASSERT_EQ(s.prompts.questions.size(), 1u);
  // Starting a new drawing asks with its own wording, which names the drawing, unlike the question
  // asked before opening a file.
  EXPECT_EQ(s.prompts.questions[0], "無題 への変更を保存しますか?");
  EXPECT_TRUE(s.doc.entities.empty());
  EXPECT_DOUBLE_EQ(s.doc.GroupDrawScale[3], 2.5);
  EXPECT_EQ(s.frame.penTable.GetCount(), CPenNameWidthNoKikai().GetCount());
  EXPECT_FALSE(s.doc.History().CanUndo());
  EXPECT_FALSE(s.doc.IsModified());
  EXPECT_EQ(s.frame.updates.back(), ViewUpdate::FitPaper);
  EXPECT_TRUE(sink.status.back().starts_with("【ﾄﾞｷｭﾒﾝﾄ】 TORM"));
  EXPECT_EQ(s.doc.drawingFolder, "");

  s.doc.AddEntity(MakeLine(0, 0, 1, 1), 0, 0, 0);
  s.prompts.answers.push_back(PromptAnswer::Cancel);
  // The line added after the first new drawing must survive, so cancelling has to stop before
  // anything is cleared.
  EXPECT_FALSE(s.life.NewDocument());
  EXPECT_EQ(s.doc.entities.size(), 1u);
}

// The mark is a state and not something to append: adding it twice gives one star, and removing it
// from a title without one changes nothing.
TEST(DrawingLifecycle, TheTitleCarriesOneMarkWhileModified) {
  EXPECT_EQ(ApplyModifiedMark("a", true), "a*");
  EXPECT_EQ(ApplyModifiedMark("a*", true), "a*");
  EXPECT_EQ(ApplyModifiedMark("a*", false), "a");
  EXPECT_EQ(ApplyModifiedMark("a", false), "a");
  EXPECT_EQ(ApplyModifiedMark("", false), "");

  Session s;
  s.life.SetModifiedFlag(true);
  s.life.SetModifiedFlag(true);
  EXPECT_EQ(s.frame.title, "plan.jww - takeoff*");
  // The second call with true finds the title already marked and must not set it again.
  EXPECT_EQ(s.frame.titleChanges, 1);
  s.life.SetModifiedFlag(false);
  EXPECT_EQ(s.frame.title, "plan.jww - takeoff");
}

// Checks both ends of the copied range, 100 and 356. The neighbours 99 and 357 hold 7 beforehand
// and must still hold it afterwards.
TEST(DrawingLifecycle, SavingTakesTheExtendedPensFromTheViewsPalette) {
  FakeFrame frame;
  frame.palette.SetEntry(100, "赤み", 0x000011);
  frame.palette.SetEntry(356, "青み", 0x330000);
  CJwwDoc doc;
  doc.ScreenPenColor[99] = 7;
  doc.ScreenPenColor[357] = 7;
  doc.PrintPenName[256] = "kept";
  CopyPaletteToExtendedPens(doc, frame.palette);
  EXPECT_EQ(doc.ScreenPenColor[100], 0x000011u);
  EXPECT_EQ(doc.PrintPenColor[356], 0x330000u);
  EXPECT_EQ(doc.PrintPenName[100], "赤み");
  EXPECT_EQ(doc.ScreenPenColor[99], 7u);
  EXPECT_EQ(doc.ScreenPenColor[357], 7u);
  // Pen 256 lies inside the range, but the test gives it no palette entry, so its stored name is
  // not overwritten.
  EXPECT_EQ(doc.PrintPenName[256], "kept");
}

TEST(AttributeTagCommand, ConvertsInOneUndoLevelAndSaysSo) {
  RecordingSink sink;
  Session s;
  MakeOldAttributeDrawing(s);
  // Taken after the old drawing is built, so that the conversion alone accounts for the one extra
  // undo level.
  const std::size_t snapshots = s.doc.History().UndoCount();
  EXPECT_EQ(OnConvertAttributeTags(s.life), 1);
  EXPECT_EQ(static_cast<const CDataSunpou&>(*s.doc.entities[0]).text.curveNumber, 237u);
  EXPECT_EQ(s.doc.History().UndoCount(), snapshots + 1);
  EXPECT_EQ(s.frame.updates.back(), ViewUpdate::ShowCached);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"属性変換をしました。"});

  // A second run finds nothing to convert. It returns 0, adds no undo level and stays silent,
  // which keeps an empty step out of the history.
  EXPECT_EQ(OnConvertAttributeTags(s.life), 0) << "already current";
  EXPECT_EQ(s.doc.History().UndoCount(), snapshots + 1);
  EXPECT_EQ(sink.messages.size(), 1u);
}

}  // namespace
