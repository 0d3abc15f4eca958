// An unchanged drawing opened and saved with Ctrl+S from the offscreen main
// window, again and again: the memo's own text (the drawing author's) is
// kept byte for byte after the pen-number table, and never read as table
// entries; the entities keep their order within each layer (and colour),
// so every save after the first writes the same bytes.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/PenNameWidthNoKikai.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/JwwDump.h"
#include "platform/Cp932.h"
#include "shell/MainWindowFixture.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string kEndLine = "</VESKAR5>PenNameWidthNo\n";

std::unique_ptr<CJwwDoc> Read(const fs::path& path) {
  auto doc = std::make_unique<CJwwDoc>();
  std::string error;
  EXPECT_EQ(doc->ReadJwwFile(path.string(), &error), 1) << error;
  return doc;
}

/// The listing line of each entity, by layer, in the drawing's order.
std::map<int, std::vector<std::string>> EntitiesByLayer(const CJwwDoc& doc) {
  std::map<int, std::vector<std::string>> layers;
  for (const auto& e : doc.entities) {
    CJwwDoc one;
    one.entities.push_back(e->Clone());
    const std::string listing = DumpJwwDocument(one);
    layers[e->layer & 0xFF].push_back(listing.substr(listing.find("entities:\n")));
  }
  return layers;
}

/// The start x of each line, in the drawing's order.
std::vector<double> LineIds(const CJwwDoc& doc) {
  std::vector<double> ids;
  for (const auto& e : doc.entities) ids.push_back(static_cast<const CDataSen&>(*e).startX);
  return ids;
}

class ResaveTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(ShowActive(1000, 700));
  }

  /// Opens the drawing from the menu and saves it with Ctrl+S; the bytes saved.
  std::string OpenAndSave(const fs::path& path) {
    prompts.openFiles = {path.string()};
    MenuItem("開く (&O)...\tCtrl+O")->trigger();
    EXPECT_EQ(frame->Lifecycle().PathName(), path.string());
    EXPECT_FALSE(Doc().IsModified());
    ActivateView();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    sink.messages.clear();
    return testsupport::ReadFileBytes(path);
  }
  /// Opens the drawing from the menu, deletes everything with Ctrl+A and
  /// Delete, brings it back with Ctrl+Z and saves with Ctrl+S; the bytes saved.
  std::string OpenEditAndSave(const fs::path& path, std::size_t entities) {
    prompts.openFiles = {path.string()};
    MenuItem("開く (&O)...\tCtrl+O")->trigger();
    EXPECT_EQ(frame->Lifecycle().PathName(), path.string());
    ActivateView();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(Doc().entities.empty());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().entities.size(), entities);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    sink.messages.clear();
    return testsupport::ReadFileBytes(path);
  }
  /// A copy of the sample drawing with the memo.
  std::size_t WriteSampleWithMemo(const fs::path& path, const std::string& memo) {
    fs::remove(path);
    CJwwDoc sample;
    EXPECT_EQ(sample.ReadJwwFile((testsupport::SourceDir() / "samples" / "floor-plan.jww").string()), 1);
    sample.Memo = memo;
    EXPECT_EQ(sample.WriteJwwFile(path.string()), 1);
    return sample.entities.size();
  }
  /// A writable copy of a shared drawing in the temporary folder.
  fs::path CopyOfFixture(const char* name) {
    const fs::path path = dir / name;
    fs::copy_file(testsupport::FixtureDir() / name, path);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    return path;
  }
  const CPenNameWidthNoKikai& PenTable() { return *frame->PenNumberTable(); }
};

TEST_F(ResaveTest, TheMemosOwnTextFollowsThePenTableByteForByteAtEverySave) {
  const std::string tag = CPenNameWidthNoKikai::kTag;
  const CPenNameWidthNoKikai builtIn;
  struct Case {
    const char* name;
    std::string memo;
    std::string authorText;  // what every save keeps after the table
    const char* penName;     // the name of pen number 1001 after the saves
  };
  const Case cases[] = {
      {"the author's memo, CR LF kept", "日影図　ＴＥＳＴ用データ\r\n（切妻屋根）", "日影図　ＴＥＳＴ用データ\r\n（切妻屋根）",
       "15A"},
      {"lines shaped like table entries are not entries", "1001,\"偽\",1,1\r\n1002,\"偽\",2,2\r\n",
       "1001,\"偽\",1,1\r\n1002,\"偽\",2,2\r\n", "15A"},
      {"the end line inside the author's text", "メモ\n" + tag + "\n" + kEndLine + "1001,\"偽\",1,1\n",
       "メモ\n" + tag + "\n" + kEndLine + "1001,\"偽\",1,1\n", "15A"},
      {"a table as older saves wrote it: no author's text", tag + "\n1001,\"自分の名前\",15,121,0\n", "", "自分の名前"},
      // Older saves wrote no end line; lines the author added later in
      // another program end the table at the first that is no entry.
      {"an older table, then the author's lines",
       tag + "\n1001,\"15A\",15,121,0\n1002,\"20A\",20,122,0\n著者のメモ\r\n二行目 1003,\"X\",1,2,3\r\n",
       "著者のメモ\r\n二行目 1003,\"X\",1,2,3\r\n", "15A"},
      {"an older table, an empty line, then lines shaped like entries",
       tag + "\n1001,\"自分の名前\",15,121,0\n\n1002,\"偽\",1,1,0\n", "\n1002,\"偽\",1,1,0\n", "自分の名前"},
      {"a table and the author's text", tag + "\n1001,\"自分の名前\",15,121,0\n" + kEndLine + "1001,\"偽\",1,1",
       "1001,\"偽\",1,1", "自分の名前"},
      {"no memo", "", "", "15A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "memo.jww";
    CJwwDoc drawing;
    drawing.Memo = c.memo;
    drawing.entities.push_back(std::make_unique<CDataSen>(0.0, 0.0, 100.0, 0.0));
    ASSERT_EQ(drawing.WriteJwwFile(path.string()), 1);

    const std::string first = OpenAndSave(path);
    EXPECT_EQ(Read(path)->Memo, PenTable().ToText() + kEndLine + c.authorText);
    EXPECT_NE(first.find(Utf8ToCp932(kEndLine + c.authorText)), std::string::npos) << "the file's bytes";
    EXPECT_EQ(PenTable().GetName(1001), c.penName);
    // The author's lines made no entry.
    EXPECT_EQ(PenTable().GetCount(), builtIn.GetCount());
    EXPECT_EQ(PenTable().GetName(1002), builtIn.GetName(1002));
    // Opened again, the saved drawing is saved as it was.
    EXPECT_EQ(OpenAndSave(path), first);
    EXPECT_EQ(Read(path)->Memo, PenTable().ToText() + kEndLine + c.authorText);
    EXPECT_EQ(PenTable().GetName(1001), c.penName);
  }
}

// The author's lines of a memo, also those inside the table and those
// shaped like entries that the table would never write, outlast every
// edit and save: they follow the end line byte for byte and make no entry.
TEST_F(ResaveTest, TheAuthorsLinesInAndAfterThePenTableOutlastAnEditAndEverySave) {
  const std::string tag = CPenNameWidthNoKikai::kTag;
  const std::string table = CPenNameWidthNoKikai().ToText() + kEndLine;
  // What the saved memo holds after the table and its end line; the table
  // is the built-in one, the author's lines made no entry.
  auto savedAuthorText = [&](const fs::path& path) {
    const std::string memo = Read(path)->Memo;
    EXPECT_TRUE(memo.starts_with(table)) << "the saved table is not the built-in one";
    const std::size_t end = memo.find(kEndLine);
    return end == std::string::npos ? "(no end line)" : memo.substr(end + kEndLine.size());
  };
  const std::string name1003 = CPenNameWidthNoKikai().GetName(1003);
  struct Case {
    const char* name;
    std::string memo;
    std::string authorText;
  };
  const Case cases[] = {
      {"a line of the author's inside the table",
       tag + "\n1001,\"15A\",15,121,0\n1002,\"20A\",20,122,0\n著者の前の行\n" + kEndLine + "著者の後の行\n",
       "著者の前の行\n著者の後の行\n"},
      {"after an older table, an entry's shape with a link count its links do not match",
       tag + "\n1001,\"15A\",15,121,0\n1002,\"20A\",20,122,0\n1003,\"X\",1,2,3\n", "1003,\"X\",1,2,3\n"},
      // The table writes each number once.
      {"a second line of an entry's number inside the table",
       tag + "\n1001,\"15A\",15,121,0\n1001,\"重複\",1,2,0\n著者\n" + kEndLine + "後\n",
       "1001,\"重複\",1,2,0\n著者\n後\n"},
      {"after an older table, a second line of an entry's number and all after it",
       tag + "\n1001,\"15A\",15,121,0\n1001,\"重複\",1,2,0\n1002,\"20A\",20,122,0\n",
       "1001,\"重複\",1,2,0\n1002,\"20A\",20,122,0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "plan.jww";
    const std::string first = OpenEditAndSave(path, WriteSampleWithMemo(path, c.memo));
    EXPECT_EQ(PenTable().GetName(1003), name1003) << "the author's line made no entry";
    EXPECT_EQ(savedAuthorText(path), c.authorText);
    EXPECT_NE(first.find(Utf8ToCp932(kEndLine + c.authorText)), std::string::npos) << "the file's bytes";

    // Saved again, then opened and saved: the same memo.
    ActivateView();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(savedAuthorText(path), c.authorText);
    EXPECT_EQ(OpenAndSave(path), first);
    EXPECT_EQ(savedAuthorText(path), c.authorText);
    EXPECT_EQ(PenTable().GetName(1003), name1003);
  }
}

// Drawings saved on Windows end their memo's lines in CR LF: the pen table
// there is read, and written back once, in CR LF, before the author's text.
TEST_F(ResaveTest, APenTableInCrLfIsReadAndWrittenBackOnceInCrLf) {
  const std::string tag = CPenNameWidthNoKikai::kTag;
  const std::string end = CPenNameWidthNoKikai::kEndLine;
  const std::string memo =
      tag + "\r\n1009,\"私の管\",15,121,0\r\n1001,\"15A\",15,121,0\r\n" + end + "\r\nメモ\r\n";
  const fs::path path = dir / "plan.jww";
  const std::string first = OpenEditAndSave(path, WriteSampleWithMemo(path, memo));
  EXPECT_EQ(PenTable().GetName(1009), "私の管");
  EXPECT_EQ(PenTable().GetName(1002), CPenNameWidthNoKikai().GetName(1002));

  const std::string saved = Read(path)->Memo;
  EXPECT_TRUE(saved.starts_with(tag + "\r\n1001,\"15A\",15,121,0\r\n1002,")) << saved.substr(0, 80);
  EXPECT_NE(saved.find("\r\n1009,\"私の管\",15,121,0\r\n1010,"), std::string::npos);
  EXPECT_EQ(saved.find(tag, 1), std::string::npos) << "a second table";
  std::string table;  // the table read, each line ending in CR LF
  for (char c : PenTable().ToText()) table += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(saved, table + end + "\r\nメモ\r\n");
  EXPECT_NE(first.find(Utf8ToCp932(end + "\r\nメモ\r\n")), std::string::npos) << "the file's bytes";

  // Opened and saved again: the same bytes.
  EXPECT_EQ(OpenEditAndSave(path, Doc().entities.size()), first);
  EXPECT_EQ(PenTable().GetName(1009), "私の管");
}

TEST_F(ResaveTest, TheMemosOfRealDrawingsAreKeptAfterThePenTable) {
  TAKEOFF_REQUIRE_FIXTURES();
  for (const char* name : {"template-v700-cp932.jww", "two-blocks-v700-utf16.jww", "block-out1-in2-v700-utf16.jww"}) {
    SCOPED_TRACE(name);
    const fs::path path = CopyOfFixture(name);
    const std::string original = Read(path)->Memo;
    OpenAndSave(path);
    const std::string memo = Read(path)->Memo;
    EXPECT_EQ(memo, PenTable().ToText() + kEndLine + original);
    OpenAndSave(path);
    EXPECT_EQ(Read(path)->Memo, memo) << "a second save changes nothing";
  }
}

TEST_F(ResaveTest, EveryOpenAndSaveKeepsTheOrderWithinALayerAndAColour) {
  // Lines named by their start x, with their layer and colour.
  struct Line {
    double id;
    std::uint16_t layer, colour;
  };
  const std::vector<Line> lines = {{1, 0, 2}, {2, 3, 1}, {3, 0, 1}, {4, 3, 2}, {5, 0, 2}, {6, 3, 1}};
  struct Case {
    const char* name;
    std::uint32_t option;  // the tens digit chooses the order
    std::vector<double> saved;
  };
  const Case cases[] = {
      {"by layer: the higher layer first, each in its order", 1, {2, 4, 6, 1, 3, 5}},
      {"by layer then colour: colours ascending within a layer", 12, {2, 6, 4, 3, 1, 5}},
      {"file order", 21, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir / "order.jww";
    CJwwDoc drawing;
    drawing.DrawOptions[2] = c.option;
    for (const Line& l : lines) {
      auto line = std::make_unique<CDataSen>(l.id, 0.0, l.id + 100.0, 50.0);
      line->layer = l.layer;
      line->penColour = l.colour;
      drawing.entities.push_back(std::move(line));
    }
    ASSERT_EQ(drawing.WriteJwwFile(path.string()), 1);

    const std::string first = OpenAndSave(path);
    EXPECT_EQ(LineIds(*Read(path)), c.saved);
    EXPECT_EQ(OpenAndSave(path), first) << "a second open and save writes the same bytes";
    EXPECT_EQ(OpenAndSave(path), first);
  }
}

TEST_F(ResaveTest, RealDrawingsKeepTheirOrderWithinEachLayerAndSaveTheSameBytesAgain) {
  TAKEOFF_REQUIRE_FIXTURES();
  for (const char* name : {"template-v700-cp932.jww", "two-blocks-v700-utf16.jww", "block-out1-in2-v700-utf16.jww"}) {
    SCOPED_TRACE(name);
    const fs::path path = CopyOfFixture(name);
    const auto original = EntitiesByLayer(*Read(path));

    const std::string first = OpenAndSave(path);
    EXPECT_EQ(EntitiesByLayer(*Read(path)), original);
    EXPECT_EQ(OpenAndSave(path), first) << "a second open and save writes the same bytes";
  }
}

}  // namespace
