// Batch printing of a list of drawings: every readable file becomes a
// page with its own title, unreadable files are skipped and reported, and
// the drawing that was open comes back with the frame's catalogues.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DocumentTestSupport.h"
#include "document/BatchPrint.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::RecordingSink;
using testsupport::TempDir;

namespace {

// Stands in for the printer and notes what each call finds. It looks at the session's own drawing,
// because the batch loads each file into that drawing before asking for its page.
class RecordingPageSink : public PrintPageSink {
 public:
  explicit RecordingPageSink(CTORMELINDoc& doc) : doc_(doc) {}
  bool BeginJob() override {
    ++jobs;
    return begin;
  }
  bool PrintPage(const std::string& title) override {
    titles.push_back(title);
    // Must be read during the call, as the next file replaces the entities.
    entityCounts.push_back(doc_.entities.size());
    // The title is added first, so the size is at least 1 here and a `stopAfter` of 0 never stops.
    // With 1, the first page already returns false.
    return titles.size() != stopAfter;
  }
  void EndJob(bool complete) override { ends.push_back(complete); }

  bool begin = true;
  std::size_t stopAfter = 0;
  int jobs = 0;
  std::vector<std::string> titles;
  std::vector<std::size_t> entityCounts;
  std::vector<bool> ends;

 private:
  CTORMELINDoc& doc_;
};

void WriteLines(const fs::path& path, int lines) {
  CJwwDoc doc;
  // The number of lines serves as the file's mark: the entity counts tell which drawing was loaded
  // for a page.
  for (int i = 0; i < lines; ++i) doc.entities.push_back(MakeLine(0, i, 10, i));
  ASSERT_EQ(doc.WriteJwwFile(path.string()), 1);
}

TEST(BatchPrint, PrintsEveryReadableFileAndRestoresTheOpenDrawingWithItsCatalogues) {
  TempDir dir;
  WriteLines(dir / "a.jww", 1);
  WriteLines(dir / "c.jww", 3);
  {
    // b brings a wiring attribute file of its own.
    DocumentSession other;
    // Leaves exactly one cable in the catalogue, which is saved along with the drawing and comes
    // in when b.jww is read.
    other.frame.cables.RemoveAll();
    other.frame.cables.AddEntry(20100, 0, "VVF2.0-2C", 5, 2, {});
    for (int i = 0; i < 2; ++i) other.doc.entities.push_back(MakeLine(0, i, 10, i));
    ASSERT_TRUE(other.life.OnSaveDocument((dir / "b.jww").string()));
  }
  std::ofstream(dir / "bad.jww") << "not a drawing";
  WriteLines(dir / "own.jww", 5);

  RecordingSink messages;
  DocumentSession s;
  ASSERT_TRUE(s.life.OpenDocument((dir / "own.jww").string()));
  const std::size_t cables = s.frame.cables.GetCount();
  const std::size_t pens = s.frame.penTable.GetCount();
  // With more than one cable of its own, the open drawing can be told from b.jww with its single
  // one. Otherwise the count compared at the end would prove nothing.
  ASSERT_GT(cables, 1u);

  RecordingPageSink sink(s.doc);
  const std::vector<std::string> files = {(dir / "a.jww").string(), (dir / "bad.jww").string(),
                                          (dir / "b.jww").string(), (dir / "c.jww").string()};
  // Three pages from four files: bad.jww is skipped without ending the job, and all pages belong
  // to the same job.
  EXPECT_EQ(PrintFileList(s.life, files, sink), 3);
  EXPECT_EQ(sink.titles, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(sink.entityCounts, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(sink.jobs, 1);
  EXPECT_EQ(sink.ends, std::vector<bool>{true});

  EXPECT_EQ(s.life.PathName(), (dir / "own.jww").string());
  EXPECT_EQ(s.doc.entities.size(), 5u);
  EXPECT_FALSE(s.doc.IsModified());
  EXPECT_EQ(s.frame.cables.GetCount(), cables) << "b's cables do not stay";
  EXPECT_EQ(s.frame.penTable.GetCount(), pens);
  ASSERT_FALSE(messages.messages.empty());
  EXPECT_NE(messages.messages.back().find((dir / "bad.jww").string()), std::string::npos);
  EXPECT_EQ(s.frame.updates.back(), ViewUpdate::FitPaper);
}

TEST(BatchPrint, AModifiedDrawingIsSavedFirstOrTheBatchStops) {
  TempDir dir;
  WriteLines(dir / "a.jww", 1);
  const std::vector<std::string> files = {(dir / "a.jww").string()};
  RecordingSink messages;
  DocumentSession s;
  // An untitled drawing has no path to save to, so saving it has to ask for a name.
  s.life.NewDocument();
  s.doc.entities.push_back(MakeLine(0, 0, 1, 1));
  s.doc.entities.push_back(MakeLine(0, 0, 2, 2));
  s.doc.SetModifiedFlag(true);
  RecordingPageSink sink(s.doc);

  // Cancel, and OK with the name dialog cancelled: nothing is read or
  // printed, the edits stay.
  s.prompts.yesNo = {false, true};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(PrintFileList(s.life, files, sink), 0);
    EXPECT_EQ(sink.jobs, 0);
    EXPECT_EQ(s.doc.entities.size(), 2u);
    EXPECT_TRUE(s.doc.IsModified());
  }
  EXPECT_EQ(s.prompts.questions.front(), "データが変更されています。保存しないと現在の編集が破棄されます？");

  // OK with a name: saved there, printed, and read back afterwards.
  s.prompts.yesNo = {true};
  s.prompts.saveFiles = {(dir / "mine.jww").string()};
  EXPECT_EQ(PrintFileList(s.life, files, sink), 1);
  EXPECT_TRUE(fs::exists(dir / "mine.jww"));
  EXPECT_EQ(s.life.PathName(), (dir / "mine.jww").string());
  // Printing replaced the drawing with a.jww and its one line, so the two lines here were read
  // back from mine.jww.
  EXPECT_EQ(s.doc.entities.size(), 2u);

  // Cancelled print options: nothing is read.
  sink.begin = false;
  EXPECT_EQ(PrintFileList(s.life, files, sink), 0);
  EXPECT_EQ(sink.titles.size(), 1u);
  EXPECT_EQ(s.doc.entities.size(), 2u);
}

TEST(BatchPrint, AStoppedPageEndsTheJobAndAnUntitledDrawingComesBackNew) {
  TempDir dir;
  WriteLines(dir / "a.jww", 1);
  WriteLines(dir / "b.jww", 2);
  DocumentSession s;
  s.life.NewDocument();
  RecordingPageSink sink(s.doc);
  sink.stopAfter = 1;
  // The result is 0 although a page was handed over, because a stopped page doesn't count as
  // printed. The second file is not reached, and EndJob is told that the job is incomplete.
  EXPECT_EQ(PrintFileList(s.life, {(dir / "a.jww").string(), (dir / "b.jww").string()}, sink), 0);
  EXPECT_EQ(sink.titles.size(), 1u);
  EXPECT_EQ(sink.ends, std::vector<bool>{false});
  // There is no file to read back for an untitled drawing, so an empty new one takes the place of
  // the last page.
  EXPECT_EQ(s.life.PathName(), "");
  EXPECT_TRUE(s.doc.entities.empty());
}

}  // namespace
