// The wiring attribute file (".es1") beside a drawing, saved from the
// offscreen main window: a drawing named as its own wiring file is refused
// with nothing written; a wiring file that could not be read (cut short,
// with bytes after its end, no regular file) is told why and kept by every
// save until it is read again or gone and written afresh, and taken along
// as it is by a save under another name; a drawing opened or saved through
// a link has its wiring file and image folder beside the file the link
// names.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "catalog/CableList.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "platform/FileIo.h"
#include "shell/MainWindowFixture.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::size_t EntitiesIn(const fs::path& path) {
  CJwwDoc saved;
  std::string error;
  EXPECT_EQ(saved.ReadJwwFile(path.string(), &error), 1) << error;
  return saved.entities.size();
}

/// What a folder holds: each file's bytes, where each link points, and
/// each folder's name.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink())
      contents[name] = "link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      contents[name] = "folder";
    else
      contents[name] = testsupport::ReadFileBytes(entry.path());
  }
  return contents;
}

/// A catalogue of one cable.
CCableList OneCable(std::uint16_t number, const char* name) {
  CCableList cables;
  cables.RemoveAll();
  cables.AddEntry(number, 0, name, 5, 2, {});
  return cables;
}

class WiringFileSaveTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(ShowActive(1000, 700));
  }

  /// A drawing of one line and its wiring file of `cables`, as another
  /// session saved them.
  void SaveDrawing(const fs::path& path, const CCableList& cables) {
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    Doc().AddEntity(std::make_unique<CDataSen>(0.0, 0.0, 1000.0, 0.0), 0, 0, 0);
    Cables() = cables;
    prompts.saveAs = path.string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
  }
  /// A folder of its own for round `round` of a table, holding plan.jww
  /// and its plan.es1 of one cable as another session saved them.
  struct Plan {
    fs::path folder, drawing, wiring;
  };
  Plan SavePlan(int round) {
    const fs::path folder = dir / std::to_string(round);
    fs::create_directory(folder);
    SaveDrawing(folder / "plan.jww", OneCable(20100, "VVF2.0-2C"));
    return {folder, folder / "plan.jww", folder / "plan.es1"};
  }
  void Open(const fs::path& path) {
    prompts.openFiles = {path.string()};
    MenuItem("開く (&O)...\tCtrl+O")->trigger();
    ASSERT_EQ(frame->Lifecycle().PathName(), path.string());
  }
  void SaveAs(const fs::path& path) {
    prompts.saveAs = path.string();
    MenuItem("名前を付けて保存 (&A)...")->trigger();
  }
  void CtrlS() {
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    Key(Qt::Key_S, Qt::ControlModifier);
  }
  void AddLine() { Doc().AddEntity(std::make_unique<CDataSen>(0.0, 50.0, 500.0, 50.0), 0, 0, 0); }
  CCableList& Cables() { return *frame->CableCatalogue(); }
  void ExpectNoMessage() {
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    sink.messages.clear();
  }
  /// The one message shown since the last call, containing `text`.
  void ExpectOneMessageWith(const std::string& text) {
    ASSERT_EQ(sink.messages.size(), 1u) << (sink.messages.empty() ? "no message" : sink.messages.back());
    EXPECT_NE(sink.messages[0].find(text), std::string::npos) << sink.messages[0];
    sink.messages.clear();
  }
};

TEST_F(WiringFileSaveTest, ASaveAsItsOwnWiringFileIsRefusedNamingItAndWritesNothing) {
  const fs::path drawing = dir / "A.jww";
  SaveDrawing(drawing, OneCable(20100, "VVF2.0-2C"));
  // Another program's drawing whose wiring file is a link to itself.
  fs::create_directory(dir / "x");
  testsupport::WriteFileBytes(dir / "x" / "X.jww", testsupport::ReadFileBytes(drawing));
  fs::create_symlink("X.jww", dir / "x" / "X.es1");
  fs::create_symlink("M.es1", dir / "x" / "L.jww");
  // A new drawing's wiring file that is a link to it, in a folder reached
  // through a link.
  fs::create_symlink("Y.jww", dir / "x" / "Y.es1");
  fs::create_directory_symlink("x", dir / "lx");
  Open(drawing);
  AddLine();
  frame->UpdateCommandStates();
  struct Case {
    const char* name;
    fs::path target;
  };
  const Case cases[] = {
      {"a new name ending in .es1", dir / "N.es1"},
      {"the same in capitals", dir / "N.ES1"},
      {"the drawing's own wiring file", dir / "A.es1"},
      {"a link to a file of an .es1 name", dir / "x" / "L.jww"},
      {"a drawing whose wiring file is a link to it", dir / "x" / "X.jww"},
      {"a new drawing whose wiring file is a link to it, in a linked folder", dir / "lx" / "Y.jww"},
  };
  sink.messages.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Contents(dir.path());
    const auto beforeX = Contents(dir / "x");
    SaveAs(c.target);
    EXPECT_EQ(Contents(dir.path()), before);
    EXPECT_EQ(Contents(dir / "x"), beforeX);
    ExpectOneMessageWith(c.target.filename().string());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(frame->windowTitle().endsWith(QLatin1Char('*'))) << frame->windowTitle().toStdString();
    EXPECT_EQ(frame->Lifecycle().PathName(), drawing.string());
  }
  // The edit is still saved under the drawing's own name.
  CtrlS();
  EXPECT_EQ(EntitiesIn(drawing), 2u);
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
}

TEST_F(WiringFileSaveTest, AWiringFileThatCouldNotBeReadIsKeptByEverySaveAndTakenAlongToAnotherName) {
  const std::string whole = OneCable(20100, "VVF2.0-2C").ToBytes();
  struct Damage {
    const char* name;
    std::string bytes;
  };
  const Damage damages[] = {
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"40 bytes after its end", whole + std::string(40, 'z')},
  };
  int round = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const auto [folder, drawing, wiring] = SavePlan(++round);
    ASSERT_EQ(testsupport::ReadFileBytes(wiring), whole);
    const std::string& cut = damage.bytes;
    testsupport::WriteFileBytes(wiring, cut);
    // The previous drawing's catalogue stays in memory.
    Cables() = OneCable(20200, "CV5.5-3C");
    sink.messages.clear();
    Open(drawing);
    ExpectOneMessageWith("配線属性ファイルを読み込めませんでした。");
    EXPECT_EQ(Cables().ToBytes(), OneCable(20200, "CV5.5-3C").ToBytes());

    // Ctrl+S: the drawing is saved, the wiring file kept and named.
    AddLine();
    CtrlS();
    EXPECT_EQ(EntitiesIn(drawing), 2u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), cut);
    ExpectOneMessageWith(wiring.string());

    // Under another name, over another drawing's pair, the drawing takes
    // its unread wiring file along as it is, not the catalogue in memory;
    // the copy is kept by the next Ctrl+S; back under the first name the
    // unread one is kept still.
    SaveDrawing(folder / "other.jww", OneCable(20300, "IV1.6"));
    Open(drawing);
    ExpectOneMessageWith("配線属性ファイルを読み込めませんでした。");
    AddLine();
    SaveAs(folder / "other.jww");
    EXPECT_EQ(EntitiesIn(folder / "other.jww"), 3u);
    EXPECT_EQ(testsupport::ReadFileBytes(folder / "other.es1"), cut);
    ExpectOneMessageWith("配線属性ファイルは読み込めなかったため、書き換えずにそのまま写しました。\n" + wiring.string() +
                         " → " + (folder / "other.es1").string());
    AddLine();
    CtrlS();
    EXPECT_EQ(EntitiesIn(folder / "other.jww"), 4u);
    EXPECT_EQ(testsupport::ReadFileBytes(folder / "other.es1"), cut);
    ExpectOneMessageWith((folder / "other.es1").string());
    AddLine();
    SaveAs(drawing);
    EXPECT_EQ(EntitiesIn(drawing), 5u);
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), cut);
    ExpectOneMessageWith(wiring.string());

    // Mended and read again: saved as any wiring file.
    testsupport::WriteFileBytes(wiring, whole);
    Open(drawing);
    EXPECT_EQ(Cables().ToBytes(), whole);
    Cables().AddEntry(20300, 0, "IV1.6", 5, 2, {});
    AddLine();
    CtrlS();
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), Cables().ToBytes());
    EXPECT_NE(testsupport::ReadFileBytes(wiring), whole);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();

    // Damaged again and opened through a link to its folder: saved under
    // its real path, the same file is kept.
    testsupport::WriteFileBytes(wiring, cut);
    fs::create_directory_symlink(".", folder / "here");
    Open(folder / "here" / "plan.jww");
    ExpectOneMessageWith("配線属性ファイルを読み込めませんでした。");
    AddLine();
    SaveAs(drawing);
    EXPECT_EQ(EntitiesIn(drawing), 7u);
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), cut);
    ExpectOneMessageWith(wiring.string());
  }
}

// A wiring file that could not be read and is gone by the next save is
// written afresh from the catalogue; from then on it is the program's own:
// every later save writes the catalogue's edits into it, and a save under
// another name writes the catalogue there rather than copying it.
TEST_F(WiringFileSaveTest, AWiringFileWrittenAfterTheUnreadOneWentTakesEveryLaterSave) {
  const std::string whole = OneCable(20100, "VVF2.0-2C").ToBytes();
  const std::string cut = whole.substr(0, whole.size() / 2);
  struct Way {
    const char* name;
    bool linked;  // plan.es1 a link to the damaged file, which then goes
  };
  const Way ways[] = {{"deleted", false}, {"a link to a file no longer there", true}};
  int round = 0;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const auto [folder, drawing, wiring] = SavePlan(++round);
    fs::path written = wiring;
    if (way.linked) {
      fs::create_directory(folder / "store");
      written = folder / "store" / "plan-wiring.es1";
      fs::remove(wiring);
      fs::create_symlink("store/plan-wiring.es1", wiring);
    }
    testsupport::WriteFileBytes(written, cut);
    Cables() = OneCable(20200, "CV5.5-3C");
    sink.messages.clear();
    Open(drawing);
    ExpectOneMessageWith("配線属性ファイルを読み込めませんでした。");
    fs::remove(written);

    AddLine();
    CtrlS();
    EXPECT_EQ(EntitiesIn(drawing), 2u);
    EXPECT_EQ(testsupport::ReadFileBytes(written), Cables().ToBytes());
    EXPECT_EQ(fs::is_symlink(wiring), way.linked);
    ExpectNoMessage();

    // The catalogue edited, then saved again: the file takes the edit.
    Cables().AddEntry(20300, 0, "IV1.6", 5, 2, {});
    AddLine();
    CtrlS();
    EXPECT_EQ(EntitiesIn(drawing), 3u);
    CCableList back;
    std::string error;
    ASSERT_TRUE(back.LoadFromFile(wiring.string(), &error)) << error;
    EXPECT_EQ(back.ToBytes(), Cables().ToBytes());
    EXPECT_NE(back.ToBytes(), OneCable(20200, "CV5.5-3C").ToBytes());
    EXPECT_EQ(fs::is_symlink(wiring), way.linked);
    ExpectNoMessage();

    // Under another name: the catalogue is written there, nothing copied.
    AddLine();
    SaveAs(folder / "copy.jww");
    EXPECT_EQ(EntitiesIn(folder / "copy.jww"), 4u);
    EXPECT_EQ(testsupport::ReadFileBytes(folder / "copy.es1"), Cables().ToBytes());
    ExpectNoMessage();
  }
}

// Gone is not written: a wiring file that could not be read, went, and is
// back (from a backup, say) before a save could write one in its place is
// still unread, and kept.
TEST_F(WiringFileSaveTest, AnUnreadWiringFileBackBeforeASaveWroteItsPlaceIsKept) {
  const std::string whole = OneCable(20100, "VVF2.0-2C").ToBytes();
  const std::string cut = whole.substr(0, whole.size() / 2);
  const auto [folder, drawing, wiring] = SavePlan(1);
  testsupport::WriteFileBytes(wiring, cut);
  sink.messages.clear();
  Open(drawing);
  ExpectOneMessageWith("配線属性ファイルを読み込めませんでした。");
  fs::remove(wiring);

  AddLine();
  SetFileWriteFault(FileWriteFault::Rename, "/plan.es1");
  CtrlS();
  SetFileWriteFault(FileWriteFault::None);
  EXPECT_EQ(EntitiesIn(drawing), 2u);
  EXPECT_FALSE(fs::exists(wiring));
  ExpectOneMessageWith("配線属性ファイルを保存できませんでした。");

  testsupport::WriteFileBytes(wiring, cut);
  AddLine();
  CtrlS();
  EXPECT_EQ(EntitiesIn(drawing), 3u);
  EXPECT_EQ(testsupport::ReadFileBytes(wiring), cut);
  ExpectOneMessageWith("書き換えずにそのままにしました。\n" + wiring.string());
}

// A wiring file that is no file to read is told by what it is, in the
// words of every other file; Ctrl+S keeps it as it is, and a save under
// another name, which would take it along, writes nothing.
TEST_F(WiringFileSaveTest, AWiringFileThatIsNoFileToReadIsToldWhyAndKeptAsItIs) {
  const fs::path pipes = dir / "pipes";
  fs::create_directory(pipes);
  struct Kind {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
    bool copied;  // a regular file, which another name takes along
  };
  const Kind kinds[] = {
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, " を開けません: 名前付きパイプです",
       false},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, " を開けません: デバイスです",
       false},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, " を開けません: フォルダーです", false},
      {"a link to a named pipe",
       [&](const fs::path& p) {
         ASSERT_EQ(::mkfifo((pipes / "fifo").c_str(), 0600), 0);
         fs::create_symlink(pipes / "fifo", p);
       },
       " を開けません: 名前付きパイプです", false},
      {"larger than any wiring file",
       [](const fs::path& p) {
         testsupport::WriteFileBytes(p, "");
         fs::resize_file(p, CCableList::kMaxFileBytes + 1);
       },
       " は大きすぎます", true},
  };
  // What a path is, links not followed.
  const auto what = [](const fs::path& p) {
    const fs::file_status status = fs::symlink_status(p);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(p).string();
    if (fs::is_regular_file(status)) return "file of " + std::to_string(fs::file_size(p)) + " bytes";
    return std::to_string(static_cast<int>(status.type()));
  };
  int round = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto [folder, drawing, wiring] = SavePlan(++round);
    fs::remove(wiring);
    ASSERT_NO_FATAL_FAILURE(kind.make(wiring));
    const std::string before = what(wiring);
    sink.messages.clear();
    Open(drawing);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"エラーが発生しました。\n配線属性ファイルを読み込めませんでした。\n" +
                                                      wiring.string() + kind.why});
    sink.messages.clear();

    AddLine();
    CtrlS();
    EXPECT_EQ(EntitiesIn(drawing), 2u);
    EXPECT_EQ(what(wiring), before);
    ExpectOneMessageWith("書き換えずにそのままにしました。\n" + wiring.string());

    if (kind.copied) continue;
    AddLine();
    SaveAs(folder / "other.jww");
    EXPECT_EQ(sink.messages, std::vector<std::string>{"エラーが発生しました。\n"
                                                      "図面ファイルを保存できませんでした。元のファイルはそのままです。\n"
                                                      "読み込めなかった配線属性ファイルを新しい名前の図面へ写せません。\n" +
                                                      wiring.string() + kind.why});
    sink.messages.clear();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (!entry.path().filename().string().starts_with("TORM")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"plan.es1", "plan.jww"}));
    EXPECT_EQ(what(wiring), before);
    EXPECT_EQ(frame->Lifecycle().PathName(), drawing.string());
    EXPECT_TRUE(Doc().IsModified());
  }
}

TEST_F(WiringFileSaveTest, ADrawingReachedThroughALinkKeepsItsWiringFileAndImageFolderBesideTheFileItNames) {
  const fs::path project = dir / "project";
  const fs::path desk = dir / "desk";
  fs::create_directory(project);
  fs::create_directory(desk);
  SaveDrawing(project / "X.jww", OneCable(20100, "VVF2.0-2C"));
  fs::create_symlink("../project/X.jww", desk / "L.jww");
  const std::string stale = OneCable(20200, "CV5.5-3C").ToBytes();
  testsupport::WriteFileBytes(desk / "L.es1", stale);
  Cables() = OneCable(20300, "IV1.6");

  // Opened through the link: the linked drawing's wiring file is read and
  // its image folder made beside it.
  Open(desk / "L.jww");
  EXPECT_EQ(Cables().ToBytes(), OneCable(20100, "VVF2.0-2C").ToBytes());
  ASSERT_EQ(frame->Lifecycle().ImageFolders().size(), 1u);
  EXPECT_EQ(fs::path(frame->Lifecycle().ImageFolders()[0]).parent_path().parent_path(), fs::canonical(project));
  EXPECT_EQ(Doc().imageFolder, frame->Lifecycle().ImageFolders()[0]);

  // Ctrl+S writes both beside the linked file; the link and the file
  // beside it stay.
  Cables().AddEntry(20400, 0, "EM-EEF2.0-2C", 5, 2, {});
  AddLine();
  CtrlS();
  EXPECT_TRUE(fs::is_symlink(desk / "L.jww"));
  EXPECT_EQ(EntitiesIn(project / "X.jww"), 2u);
  EXPECT_EQ(testsupport::ReadFileBytes(project / "X.es1"), Cables().ToBytes());
  EXPECT_EQ(testsupport::ReadFileBytes(desk / "L.es1"), stale);

  // Saved as a link whose file is not there yet: that file is made, with
  // its wiring file beside it.
  fs::create_symlink("../project/N.jww", desk / "new.jww");
  SaveAs(desk / "new.jww");
  EXPECT_TRUE(fs::is_symlink(desk / "new.jww"));
  EXPECT_EQ(EntitiesIn(project / "N.jww"), 2u);
  EXPECT_EQ(testsupport::ReadFileBytes(project / "N.es1"), Cables().ToBytes());
  EXPECT_FALSE(fs::exists(desk / "new.es1"));
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
}

}  // namespace
