// File names as the main window shows them: a drawing whose name is no
// UTF-8 (made on Windows, its name in code page 932) is shown decoded and
// still opened and saved by its bytes; every file dialog shows each filter
// once, as the program gives it, and lists only the files it names.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "document/DrawingLifecycle.h"
#include "model/CJwwDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CStatusBar2.h"
#include "shell/MainWindowFixture.h"
#include "shell/ModalAnswers.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

/// The names of the files (not folders) in `folder`, sorted, as bytes.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (!entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// Answers the next modal dialog, which must be Qt's file dialog.
void WhenFileDialog(std::function<void(QFileDialog&)> answer) {
  shelltest::WhenModal([answer](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files) {
      ADD_FAILURE() << "no file dialog";
      dialog.reject();
      return;
    }
    answer(*files);
  });
}

/// Answers the next modal dialog, which must be a question whose default
/// is No, with `button`, keeping its text; `next` runs before the answer
/// (to answer what the answer opens).
void WhenQuestion(QMessageBox::StandardButton button, QString& text, std::function<void()> next = {}) {
  shelltest::WhenModal([button, &text, next](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box) {
      ADD_FAILURE() << "no question";
      dialog.reject();
      return;
    }
    text = box->text();
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    if (next) next();
    box->button(button)->click();
  });
}

/// A drawing named by its bytes, in a folder below a case's own folder.
struct NamedDrawing {
  const char* name;
  std::string folder, file;            // as bytes ("": the case's folder)
  std::string shownFolder, shownFile;  // as shown
  fs::path Folder(const fs::path& base) const { return folder.empty() ? base : base / folder; }
  /// The drawing's path as shown.
  std::string Shown(const fs::path& base) const {
    return base.string() + (folder.empty() ? "" : "/" + shownFolder) + "/" + shownFile;
  }
};

class FileNamesTest : public shelltest::MainFrameTest {
 protected:
  /// Opens a copy of the sample drawing made as `file` in `folder` (made
  /// with the folders above it); gives its path.
  std::string OpenSampleCopy(const fs::path& folder, const std::string& file) {
    fs::create_directories(folder);
    const std::string drawing = (folder / file).string();
    fs::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
    prompts.openFiles = {drawing};
    MenuItem("開く (&O)...\tCtrl+O")->trigger();
    EXPECT_EQ(frame->Lifecycle().PathName(), drawing);
    return drawing;
  }
  /// Erases the drawing's entities as the user would; gives how many are
  /// left.
  std::size_t EraseAll() {
    EXPECT_TRUE(frame->Actions().Trigger(57642));  // すべて選択
    EXPECT_TRUE(frame->Actions().Trigger(57632));  // 消去
    return Doc().entities.size();
  }
};

/// Records as the fixture's sink does and shows the status texts in the
/// window's status bar, as the program's sink does.
class StatusBarSink : public testsupport::RecordingSink {
 public:
  explicit StatusBarSink(CStatusBar2& bar) : bar_(bar) {}
  void SetStatusText(const std::string& text) override {
    RecordingSink::SetStatusText(text);
    bar_.SetPaneText(0, text);
  }

 private:
  CStatusBar2& bar_;
};

TEST_F(FileNamesTest, ADrawingNamedInTheCodePageIsShownDecodedAndSavedByItsBytes) {
  StatusBarSink shownSink(frame->StatusBar());
  const std::string replacement = "\xEF\xBF\xBD";
  const NamedDrawing cases[] = {
      {"a name in the code page", "", "\x90\x7D\x96\xCA.jww", "", "図面.jww"},
      {"a name that is neither UTF-8 nor the code page", "", "\x90\x7D\xFF.jww", "", "図" + replacement + ".jww"},
      {"a folder and a name in the code page", "\x90\x7D\x96\xCA", "\x94\x7A\x8A\xC7.jww", "図面", "配管.jww"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = dir / ("case" + std::to_string(++number));
    const fs::path folder = c.Folder(base);
    const std::string wiring = c.file.substr(0, c.file.size() - 4) + ".es1";
    const std::string shown = c.Shown(base);
    shownSink.messages.clear();
    const std::string drawing = OpenSampleCopy(folder, c.file);
    ASSERT_EQ(frame->Lifecycle().PathName(), drawing);
    EXPECT_TRUE(shownSink.messages.empty()) << shownSink.messages.front();
    EXPECT_EQ(frame->windowTitle(), QString::fromStdString(c.shownFile + " - VESKAR"));
    EXPECT_NE(frame->StatusBar().PaneText(0).find(shown), std::string::npos) << frame->StatusBar().PaneText(0);
    EXPECT_NE(shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromStdString("&1 " + shown)), nullptr);

    // A refused save names the file; so does the question before a drawing
    // is left.
    const std::size_t left = EraseAll();
    ASSERT_EQ(::chmod(drawing.c_str(), 0444), 0);
    MenuItem("上書き保存 (&S)\tCtrl+S")->trigger();
    ASSERT_EQ(::chmod(drawing.c_str(), 0644), 0);
    ASSERT_EQ(shownSink.messages.size(), 1u);
    EXPECT_NE(shownSink.messages[0].find(shown), std::string::npos) << shownSink.messages[0];
    prompts.questions.clear();
    prompts.answer = PromptAnswer::Cancel;
    MenuItem("新規作成 (&N)\tCtrl+N")->trigger();
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0], c.shownFile + " への変更を保存しますか?");

    // Saved again under its own bytes, and so is its wiring file.
    MenuItem("上書き保存 (&S)\tCtrl+S")->trigger();
    EXPECT_EQ(shownSink.messages.size(), 1u);
    EXPECT_FALSE(Doc().IsModified());
    CJwwDoc saved;
    ASSERT_EQ(saved.ReadJwwFile(drawing), 1);
    EXPECT_EQ(saved.entities.size(), left);
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{wiring, c.file}));
  }
}

TEST_F(FileNamesTest, TheSaveDialogOffersTheNameAsShownAndSavesUnderItsBytes) {
  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directory(elsewhere);
  const NamedDrawing cases[] = {
      {"a name in the code page", "", "\x90\x7D\x96\xCA.jww", "", "図面.jww"},
      {"a folder and a name in the code page", "\x90\x7D\x96\xCA", "\x94\x7A\x8A\xC7.jww", "図面", "配管.jww"},
      {"folders in the code page below one in UTF-8", "\x90\x7D\x96\xCA/x/\x94\x7A", "\x8A\xC7.jww", "図面/x/配",
       "管.jww"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = dir / ("case" + std::to_string(++number));
    const fs::path folder = c.Folder(base);
    const std::string drawing = OpenSampleCopy(folder, c.file);
    ASSERT_EQ(frame->Lifecycle().PathName(), drawing);
    const std::string before = testsupport::ReadFileBytes(drawing);
    const std::size_t left = EraseAll();

    // Qt's dialog, as the program has it, after another dialog showed
    // another folder (where Qt's dialog stays when it cannot enter the one
    // it is given); the user takes the name offered.  The drawing there is
    // not replaced without the user's word: after No the dialog is shown
    // again, as after Qt's own question, and the user cancels it.
    QFileDialog().setDirectory(QString::fromStdString(elsewhere.string()));
    frame->SetDocumentPrompts(nullptr);
    QString offered, offeredAgain, question;
    WhenFileDialog([&](QFileDialog& files) {
      offered = files.selectedFiles().value(0);
      WhenQuestion(QMessageBox::No, question, [&] {
        WhenFileDialog([&](QFileDialog& again) {
          offeredAgain = again.selectedFiles().value(0);
          again.reject();
        });
      });
      static_cast<QDialog&>(files).accept();
    });
    MenuItem("名前を付けて保存 (&A)...")->trigger();
    EXPECT_EQ(offered, QString::fromStdString(c.Shown(base)));
    EXPECT_EQ(question, QString::fromStdString(c.Shown(base) + " は既にあります。置き換えますか？"));
    EXPECT_EQ(offeredAgain, offered);
    EXPECT_TRUE(testsupport::ReadFileBytes(drawing) == before);
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{c.file});

    // Yes saves it under its bytes.
    question.clear();
    WhenFileDialog([&](QFileDialog& files) {
      WhenQuestion(QMessageBox::Yes, question);
      static_cast<QDialog&>(files).accept();
    });
    MenuItem("名前を付けて保存 (&A)...")->trigger();
    frame->SetDocumentPrompts(&prompts);
    EXPECT_FALSE(question.isEmpty());
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    EXPECT_EQ(frame->Lifecycle().PathName(), drawing);
    CJwwDoc saved;
    ASSERT_EQ(saved.ReadJwwFile(drawing), 1);
    EXPECT_EQ(saved.entities.size(), left);
    const std::string wiring = c.file.substr(0, c.file.size() - 4) + ".es1";
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{wiring, c.file}));
    EXPECT_TRUE(FileNames(elsewhere).empty());
    if (!c.folder.empty()) {
      EXPECT_TRUE(FileNames(base).empty());
    }
  }

  // A file of the name as shown that the user picks in another folder is
  // the one replaced, after Qt's own question.
  SCOPED_TRACE("a file of the name as shown picked elsewhere");
  const fs::path base = dir / "picked";
  const std::string drawing = OpenSampleCopy(base / "a", cases[0].file);
  const std::string before = testsupport::ReadFileBytes(drawing);
  const fs::path other = base / "b";
  fs::create_directory(other);
  const std::string picked = (other / cases[0].shownFile).string();
  testsupport::WriteFileBytes(picked, "x");
  const std::size_t left = EraseAll();
  frame->SetDocumentPrompts(nullptr);
  QString question;
  WhenFileDialog([&](QFileDialog& files) {
    files.selectFile(QString::fromStdString(picked));
    WhenQuestion(QMessageBox::Yes, question);
    static_cast<QDialog&>(files).accept();
  });
  MenuItem("名前を付けて保存 (&A)...")->trigger();
  frame->SetDocumentPrompts(&prompts);
  EXPECT_TRUE(question.contains(QString::fromStdString(cases[0].shownFile))) << question.toStdString();
  EXPECT_EQ(frame->Lifecycle().PathName(), picked);
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(picked), 1);
  EXPECT_EQ(saved.entities.size(), left);
  EXPECT_EQ(FileNames(other), (std::vector<std::string>{"図面.es1", "図面.jww"}));
  EXPECT_TRUE(testsupport::ReadFileBytes(drawing) == before);
}

TEST_F(FileNamesTest, EveryFileDialogShowsEachFilterOnceAsGivenAndListsOnlyItsFiles) {
  frame->SetDocumentPrompts(nullptr);
  struct Filter {
    QString shown;
    QStringList patterns;  // what the dialog filters by
    QStringList listed;    // of the folder's files
  };
  const Filter drawings{QStringLiteral("Jwwファイル(*.jww)"), {QStringLiteral("*.jww")}, {QStringLiteral("plan.jww")}};
  struct Case {
    const char* menuItem;
    std::vector<Filter> filters;
  };
  const Case cases[] = {
      {"開く (&O)...\tCtrl+O", {drawings}},
      {"名前を付けて保存 (&A)...", {drawings}},
      {"図形ファイルを読み込み",
       {{QStringLiteral("jww図形ファイル (*.jws)"), {QStringLiteral("*.jws")}, {QStringLiteral("part.jws")}}}},
      {"画像ファイル(TIF,PNG,JPG)をビットマップファイルに変換しJWWファイル貼り付ける (&B)...",
       {{QStringLiteral("画像ファイル(*.bmp;*.tif;*.png;*.jpg)"),
         {QStringLiteral("*.bmp"), QStringLiteral("*.tif"), QStringLiteral("*.png"), QStringLiteral("*.jpg")},
         {QStringLiteral("photo.png")}},
        {QStringLiteral("すべてのファイル(*.*)"),
         {QStringLiteral("*")},
         {QStringLiteral("README"), QStringLiteral("notes.txt"), QStringLiteral("part.jws"), QStringLiteral("photo.png"),
          QStringLiteral("plan.jww")}}}},
      {"画像文字列を相対パス(JWWデータファイルパス)へ変換 (&D)...", {drawings}},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuItem);
    // A folder of its own, which the dialog has not read yet.
    const fs::path folder = dir / std::to_string(++round);
    fs::create_directory(folder);
    for (const char* name : {"plan.jww", "part.jws", "photo.png", "notes.txt", "README"})
      testsupport::WriteFileBytes(folder / name, "x");
    bool shown = false;
    const auto check = [&](QFileDialog& files) {
      shown = true;
      auto* types = files.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* model = files.findChild<QFileSystemModel*>();
      ASSERT_NE(types, nullptr);
      ASSERT_NE(model, nullptr);
      QStringList texts;
      for (int i = 0; i < types->count(); ++i) texts << types->itemText(i);
      QStringList expected;
      for (const Filter& filter : c.filters) expected << filter.shown;
      EXPECT_EQ(texts, expected);
      const QString path = QString::fromStdString(folder.string());
      QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
      files.setDirectory(path);
      ASSERT_TRUE(shelltest::HandleEventsUntil([&] { return loaded.contains({path}); }));
      const QModelIndex root = model->index(path);
      for (const Filter& filter : c.filters) {
        SCOPED_TRACE(filter.shown.toStdString());
        // The next filter chosen in the list, as with the keyboard.
        if (&filter != &c.filters.front()) QTest::keyClick(types, Qt::Key_Down);
        EXPECT_TRUE(files.selectedNameFilter().startsWith(filter.shown)) << files.selectedNameFilter().toStdString();
        EXPECT_EQ(model->nameFilters(), filter.patterns);
        // The model sorts the folder again once the events are in.
        const auto listed = [&] {
          QStringList names;
          for (int row = 0; row < model->rowCount(root); ++row) names << model->fileName(model->index(row, 0, root));
          names.sort();
          return names;
        };
        const bool asListed = shelltest::HandleEventsUntil([&] { return listed() == filter.listed; });
        EXPECT_TRUE(asListed) << listed().join(QLatin1Char(' ')).toStdString();
      }
    };
    WhenFileDialog([&](QFileDialog& files) {
      check(files);
      files.reject();
    });
    MenuItem(c.menuItem)->trigger();
    EXPECT_TRUE(shown);
  }
  frame->SetDocumentPrompts(&prompts);
}

}  // namespace
