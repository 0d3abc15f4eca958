// Pictures wrapped into drawings of their own, and relative image paths.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "DocumentTestSupport.h"
#include "document/DrawingLifecycle.h"
#include "document/PictureCommands.h"
#include "model/CTORMELINDoc.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::RecordingSink;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

namespace {

using Session = DocumentSession;

// ASSERT_TRUE returns from this helper alone, so a failed save marks the test as failed but the
// caller still runs on. The picture is 20 by 10, a ratio that neither paper size nor image text
// repeats.
void WritePicture(const fs::path& path) {
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
}

TEST(PictureDrawings, ARoomPictureOnA3BecomesABitmapAndADrawingWithOneImageText) {
  TempDir dir;
  WritePicture(dir / "room.png");
  RecordingSink sink;
  Session s;
  s.doc.PaperSize = 3;  // A3, 297 x 420
  s.doc.GroupDrawScale[0] = 100;
  s.frame.pen.penColour = 5;
  // Each push_back queues the answer to one file dialog, and that answer is itself a list of
  // paths.
  s.prompts.openFiles.push_back({(dir / "room.png").string()});
  OnImagesToDrawings(s.life);

  EXPECT_TRUE(fs::exists(dir / "room.bmp"));
  CJwwDoc drawing;
  ASSERT_EQ(drawing.ReadJwwFile((dir / "room.jww").string()), 1);
  ASSERT_EQ(drawing.entities.size(), 1u);
  const auto& text = static_cast<const CDataMoji&>(*drawing.entities[0]);
  // The size comes from the paper laid landscape, 420 by 297, not from the picture's own 2:1
  // shape. The name carries no folder because the bitmap lies beside the drawing.
  EXPECT_EQ(text.text, "^@BMroom.bmp,420.000000,297.000000");
  // The start point is minus half the paper size: -420 / 2 = -210 and -297 / 2 = -148.5.
  EXPECT_DOUBLE_EQ(text.startX, -210);
  EXPECT_DOUBLE_EQ(text.startY, -148.5);
  EXPECT_EQ(text.penColour, 5);
  EXPECT_EQ(drawing.PaperSize, 3u);
  EXPECT_DOUBLE_EQ(drawing.GroupDrawScale[0], 100);
  EXPECT_EQ(s.life.folders.imageFolder, dir.path().string());
  EXPECT_EQ(sink.messages,
            std::vector<std::string>{"1 個のファイルを作成しました.\n" + dir.path().string() + "\n\\\nroom.jww"});
  EXPECT_TRUE(s.doc.entities.empty()) << "the open drawing is not changed";
}

TEST(PictureDrawings, AnExistingDrawingIsReplacedOnlyWhenTheUserAgrees) {
  TempDir dir;
  WritePicture(dir / "room.png");
  WritePicture(dir / "a,b.png");
  WriteFileBytes(dir / "room.jww", "the user's drawing");
  RecordingSink sink;
  Session s;
  s.prompts.openFiles.push_back({(dir / "room.png").string(), (dir / "a,b.png").string()});
  // One answer is enough for two pictures: only room.jww exists already, and the name with the
  // comma is dropped without a question.
  s.prompts.yesNo.push_back(false);
  OnImagesToDrawings(s.life);
  EXPECT_EQ(ReadFileBytes(dir / "room.jww"), "the user's drawing");
  ASSERT_EQ(s.prompts.questions.size(), 1u);
  EXPECT_NE(s.prompts.questions[0].find("room.jww"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "a,b.jww")) << "a comma would break the image text";
  EXPECT_TRUE(sink.messages.at(0).starts_with("0 個のファイルを作成しました."));

  s.prompts.openFiles.push_back({(dir / "room.png").string()});
  s.prompts.yesNo.push_back(true);
  OnImagesToDrawings(s.life);
  CJwwDoc drawing;
  // The old bytes were plain text and no drawing, so a successful read shows that the file was
  // replaced.
  EXPECT_EQ(drawing.ReadJwwFile((dir / "room.jww").string()), 1);
}

TEST(RelativeImagePaths, FoldersLeaveTheTextsAndEmbeddedPicturesStay) {
  TempDir dir;
  fs::create_directories(dir / "pictures");
  WriteFileBytes(dir / "pictures" / "pic.bmp", "BM embedded");
  CJwwDoc doc;
  doc.imageFolder = (dir / "pictures").string() + "/";
  // The first text names a picture by its folder, which must go; the second marks an embedded
  // picture, whose prefix must survive.
  for (const char* content : {"^@BM/x/pics/p.bmp,10,10", "^@BM%temp%pic.bmp,10,10"}) {
    auto text = std::make_unique<CDataMoji>();
    text->text = content;
    doc.entities.push_back(std::move(text));
  }
  ASSERT_EQ(doc.WriteJwwFile((dir / "d.jww").string()), 1);
  // This file has the opening bytes of a drawing and nothing after them, so it must come through
  // byte for byte unchanged.
  WriteFileBytes(dir / "broken.jww", "JwwData.");

  RecordingSink sink;
  Session s;
  s.prompts.openFiles.push_back({(dir / "d.jww").string(), (dir / "broken.jww").string()});
  OnImageTextsToRelativePaths(s.life);

  // A fresh, empty folder receives the pictures on reading, so pic.bmp can only have come out of
  // d.jww itself.
  TempDir pictures;
  CJwwDoc after;
  after.imageFolder = pictures.path().string() + "/";
  ASSERT_EQ(after.ReadJwwFile((dir / "d.jww").string()), 1);
  EXPECT_EQ(static_cast<const CDataMoji&>(*after.entities[0]).text, "^@BMp.bmp,10,10");
  EXPECT_EQ(static_cast<const CDataMoji&>(*after.entities[1]).text, "^@BM%temp%pic.bmp,10,10");
  EXPECT_EQ(ReadFileBytes(pictures / "pic.bmp"), "BM embedded");
  EXPECT_EQ(ReadFileBytes(dir / "broken.jww"), "JwwData.");
  // The count of two includes the broken file.
  EXPECT_EQ(sink.messages, std::vector<std::string>{"2 個のファイルを変換しました.\n" + dir.path().string() + "\n"});
}

}  // namespace
