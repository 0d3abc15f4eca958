// Ctrl+S over a drawing that another program changed after this one read
// or last wrote it: the save asks first, No being the default, and No
// writes nothing, also for a change made while the save's own question
// about pictures was open and for "名前を付けて保存" onto another name of
// the same file; a drawing as it was, or deleted since, is saved without a
// question.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "platform/FileIo.h"
#include "shell/MainWindowFixture.h"
#include "shell/ModalAnswers.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

FileStamp StampOf(const fs::path& path) {
  FileStamp stamp;
  EXPECT_TRUE(ReadFileStamp(path.string(), &stamp)) << path;
  return stamp;
}

std::size_t EntitiesIn(const fs::path& path) {
  CJwwDoc saved;
  std::string error;
  EXPECT_EQ(saved.ReadJwwFile(path.string(), &error), 1) << error;
  return saved.entities.size();
}

class ChangedDrawingSaveTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    // Three lines, saved, and the drawing opened as the first program has it.
    for (int i = 0; i < 3; ++i)
      Doc().AddEntity(std::make_unique<CDataSen>(0.0, i * 100.0, 1000.0, i * 100.0), 0, 0, 0);
    prompts.saveAs = drawing.string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
    ASSERT_TRUE(frame->OpenDrawing(drawing.string()));
    ASSERT_EQ(Doc().entities.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(ShowActive(1000, 700));
  }

  /// Ctrl+S with the question answered in Qt's box: Enter (its default
  /// button) or a click on Yes.  The question's text is kept.
  void SaveAnswering(bool enter) {
    frame->SetDocumentPrompts(nullptr);
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    shelltest::WhenModal([this, enter](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      if (!box) {
        ADD_FAILURE() << "not a question";
        dialog.reject();
        return;
      }
      question = box->text().toStdString();
      if (enter)
        QTest::keyClick(box, Qt::Key_Return);
      else
        box->button(QMessageBox::Yes)->click();
    });
    Key(Qt::Key_S, Qt::ControlModifier);
    frame->SetDocumentPrompts(&prompts);
  }
  /// Ctrl+S in the active main window (a box closed leaves it inactive).
  void CtrlS() {
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    Key(Qt::Key_S, Qt::ControlModifier);
  }

  /// The names in the drawing's folder, sorted.
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> paths(fs::directory_iterator(dir.path()), fs::directory_iterator());
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  /// The other program's drawing: every entity deleted.
  std::string EmptiedDrawing() {
    CJwwDoc other;
    EXPECT_EQ(other.ReadJwwFile(drawing.string()), 1);
    other.entities.clear();
    return other.WriteJwwBytes(false);
  }

  const fs::path drawing = dir / "plan.jww";
  const fs::path wiring = dir / "plan.es1";
  std::string question;
};

TEST_F(ChangedDrawingSaveTest, CtrlSOverADrawingAnotherProgramChangedAsksAndNoByDefaultWritesNothing) {
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"rewritten in place without its entities", [&] { testsupport::WriteFileBytes(drawing, EmptiedDrawing()); }},
      {"touched: only the modification time is a nanosecond later",
       [&] { fs::last_write_time(drawing, fs::last_write_time(drawing) + std::chrono::nanoseconds(1)); }},
      {"replaced by another file of the same size and time",
       [&] {
         const fs::path copy = dir / "copy.tmp";
         testsupport::WriteFileBytes(copy, testsupport::ReadFileBytes(drawing));
         fs::last_write_time(copy, fs::last_write_time(drawing));
         fs::rename(copy, drawing);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.make();
    testsupport::WriteFileBytes(wiring, "the other program's wiring file");
    const std::string bytes = testsupport::ReadFileBytes(drawing);
    const FileStamp stamp = StampOf(drawing);
    const std::vector<fs::path> before = Entries();

    // Enter: No, and neither file is written.
    question.clear();
    SaveAnswering(true);
    EXPECT_EQ(question, "plan.jww は開いた後に他のプログラムで変更されています。上書きしますか？");
    EXPECT_EQ(testsupport::ReadFileBytes(drawing), bytes);
    EXPECT_EQ(StampOf(drawing), stamp);
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), "the other program's wiring file");
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();

    // Yes: saved, both files.
    question.clear();
    SaveAnswering(false);
    EXPECT_FALSE(question.empty());
    EXPECT_EQ(EntitiesIn(drawing), 3u);
    EXPECT_NE(testsupport::ReadFileBytes(wiring), "the other program's wiring file");
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  }
}

TEST_F(ChangedDrawingSaveTest, ADrawingAsItWasOrDeletedSinceIsSavedWithoutAQuestion) {
  // As read, then as just written (twice within the file system's clock tick).
  for (int i = 0; i < 3; ++i) {
    testsupport::WriteFileBytes(wiring, "old wiring file");
    CtrlS();
    EXPECT_NE(testsupport::ReadFileBytes(wiring), "old wiring file");
  }
  // Deleted: nobody's work is lost by writing it again.
  fs::remove(drawing);
  CtrlS();
  EXPECT_EQ(EntitiesIn(drawing), 3u);
  // Saved as another drawing that exists (the save dialog asked), then
  // that one saved again.
  const fs::path other = dir / "other.jww";
  testsupport::WriteFileBytes(other, EmptiedDrawing());
  prompts.saveAs = other.string();
  MenuItem("名前を付けて保存 (&A)...")->trigger();
  EXPECT_EQ(EntitiesIn(other), 3u);
  testsupport::WriteFileBytes(dir / "other.es1", "old wiring file");
  CtrlS();
  EXPECT_NE(testsupport::ReadFileBytes(dir / "other.es1"), "old wiring file");
  EXPECT_EQ(frame->Lifecycle().PathName(), other.string());
  EXPECT_TRUE(prompts.questions.empty()) << prompts.questions.front();
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
}

TEST_F(ChangedDrawingSaveTest, AChangeMadeWhileTheSaveAsksAboutPicturesIsAskedAboutBeforeItIsReplaced) {
  // Prompts whose picture question stays open while the other program
  // writes the drawing in place; the user then agrees to leave the picture
  // out.
  struct SlowPrompts : shelltest::ScriptedPrompts {
    std::function<void()> meanwhile;
    bool AskYesNo(const std::string& text) override {
      questions.push_back(text);
      if (!text.starts_with("図面の画像")) return false;
      meanwhile();
      return true;
    }
  } slow;
  std::string others;
  slow.meanwhile = [&] {
    others = EmptiedDrawing();
    testsupport::WriteFileBytes(drawing, others);
  };
  // The drawing's own file under other names: a link to it, a second hard
  // link, and its own path when it was opened through a link to its folder.
  fs::create_symlink("plan.jww", dir / "link.jww");
  fs::create_hard_link(drawing, dir / "hard.jww");
  fs::create_directory_symlink(".", dir / "here");
  struct Case {
    const char* name;
    fs::path opened;
    fs::path savedAs;  // none: Ctrl+S
  };
  const Case cases[] = {
      {"Ctrl+S", drawing, {}},
      {"saved as a link to it", drawing, dir / "link.jww"},
      {"saved as another hard link of it", drawing, dir / "hard.jww"},
      {"opened through a link to its folder, saved as its own path", dir / "here" / "plan.jww", drawing},
  };
  const std::string original = testsupport::ReadFileBytes(drawing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::WriteFileBytes(drawing, original);
    fs::remove(wiring);
    ASSERT_TRUE(frame->OpenDrawing(c.opened.string()));
    ASSERT_EQ(Doc().entities.size(), 3u);
    auto picture = std::make_unique<CDataMoji>();
    picture->text = "^@BM%temp%gone.bmp,100,80";
    Doc().AddEntity(std::move(picture), 0, 0, 0);
    testsupport::WriteFileBytes(wiring, "the other program's wiring file");
    const std::vector<fs::path> before = Entries();
    slow.questions.clear();
    frame->SetDocumentPrompts(&slow);
    if (c.savedAs.empty()) {
      CtrlS();
    } else {
      slow.saveAs = c.savedAs.string();
      MenuItem("名前を付けて保存 (&A)...")->trigger();
    }
    frame->SetDocumentPrompts(&prompts);
    EXPECT_EQ(slow.questions.size(), 2u);
    EXPECT_EQ(slow.questions.back(), "plan.jww は開いた後に他のプログラムで変更されています。上書きしますか？");
    // The other program's drawing stays, under every name.
    EXPECT_EQ(testsupport::ReadFileBytes(drawing), others);
    if (!c.savedAs.empty()) {
      EXPECT_EQ(testsupport::ReadFileBytes(c.savedAs), others);
    }
    EXPECT_EQ(testsupport::ReadFileBytes(wiring), "the other program's wiring file");
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(frame->Lifecycle().PathName(), c.opened.string());
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  }
}

}  // namespace
